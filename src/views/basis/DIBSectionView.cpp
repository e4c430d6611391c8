#include "views/basis/DIBSectionView.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "model/ProgrammHilfen.h"
#include "platform/core/Profile.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/Resources.h"
#include "platform/gdi/DeviceCaps.h"
#include "platform/gdi/GdiObject.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/SystemMetrics.h"
#include "views/basis/DibDC.h"

IMPLEMENT_DYNCREATE(CDIBSectionView, CScrollView)

BEGIN_MESSAGE_MAP(CDIBSectionView, CScrollView)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

namespace {

constexpr const char* kVirtualScreen = "Virtual Screen";
constexpr int kVorgabeHoehe = 768;
constexpr int kVorgabeBreite = 1024;
// A failed bitmap is retried this much smaller in each direction.
constexpr int kSchrittVerkleinern = 400;
// The drawing layer refuses DIB sections above this many pixels.
constexpr long long kMaxDibPixel = 1LL << 28;
// The error box's title and report when no bitmap can be made, in the
// string table.
constexpr UINT IDS_BITMAP_ANLEGEN = 2575;
constexpr UINT IDS_BITMAP_KEIN_SPEICHER = 1026;
const StringResource kTexte[] = {
    {IDS_BITMAP_ANLEGEN, "Bitmap anlegen"},
    {IDS_BITMAP_KEIN_SPEICHER, "Anlegen der Bitmap nicht m\xF6glich!\nNicht gen\xFCgend Speicher frei!"}};

// The 16 standard colours of the table's first and last eight entries.
constexpr BYTE kStandardFarben[16][3] = {
    {0, 0, 0},     {0, 0, 128},   {0, 128, 0},   {0, 128, 128}, {128, 0, 0},   {128, 0, 128},
    {128, 128, 0}, {128, 128, 128}, {192, 192, 192}, {0, 0, 255}, {0, 255, 0}, {0, 255, 255},
    {255, 0, 0},   {255, 0, 255}, {255, 255, 0}, {255, 255, 255}};

CDIBSectionView::FehlerMelder g_pFehlerMelder = nullptr;

// White text on a dark background, else black.
COLORREF KontrastZu(COLORREF colour) {
    const int helligkeit = 30 * GetRValue(colour) + 59 * GetGValue(colour) + 11 * GetBValue(colour);
    return helligkeit < 11001 ? RGB(255, 255, 255) : RGB(0, 0, 0);
}

}  // namespace

CDIBSectionView::CDIBSectionView() = default;

CDIBSectionView::~CDIBSectionView() {
    delete m_pDibDC;
    if (m_hDIB != nullptr) {
        DeleteObject(m_hDIB);
    }
}

void CDIBSectionView::SetFehlerMelder(FehlerMelder melder) {
    g_pFehlerMelder = melder;
}

void CDIBSectionView::RenderDIB(CDC*, POINT, SIZE, POINT, SIZE) {}

void CDIBSectionView::OnDraw(CDC*) {}

void CDIBSectionView::BuildColorTable(RGBQUAD* table) {
    std::memset(table, 0, 256 * sizeof(RGBQUAD));
    m_bPaletteDevice = FALSE;
    // The display is true colour: no system palette to take entries from.
    for (int i = 0; i < 16; ++i) {
        RGBQUAD& entry = table[i < 8 ? i : 240 + i];
        entry.rgbRed = kStandardFarben[i][0];
        entry.rgbGreen = kStandardFarben[i][1];
        entry.rgbBlue = kStandardFarben[i][2];
        entry.rgbReserved = 1;
    }
}

BOOL CDIBSectionView::IsSameColorTable(const RGBQUAD* table) const {
    for (int i = 0; i < 256; ++i) {
        const RGBQUAD& a = table[i];
        const RGBQUAD& b = m_Info.colours[i];
        if (a.rgbBlue != b.rgbBlue || a.rgbGreen != b.rgbGreen || a.rgbRed != b.rgbRed) {
            return FALSE;
        }
    }
    return TRUE;
}

void CDIBSectionView::BuildPalette(CPalette* palette) {
    if (m_hDIB == nullptr) {
        return;
    }
    struct {
        WORD version;
        WORD count;
        PALETTEENTRY entries[256];
    } logisch{};
    logisch.version = 0x300;
    logisch.count = 256;
    for (int i = 0; i < 256; ++i) {
        logisch.entries[i] = {m_Info.colours[i].rgbRed, m_Info.colours[i].rgbGreen,
                              m_Info.colours[i].rgbBlue, 0};
    }
    logisch.entries[0] = {0, 0, 0, 0};
    logisch.entries[255] = {255, 255, 255, 0};
    palette->DeleteObject();
    palette->CreatePalette(reinterpret_cast<const LOGPALETTE*>(&logisch));
}

void CDIBSectionView::SetBackgroundColor(COLORREF colour) {
    m_crBackground = colour;
    m_crContrast = KontrastZu(colour);
}

int CDIBSectionView::BitmapBitsFor(int displayBits) {
    if (displayBits > 24) {
        return 24;
    }
    return displayBits == 8 || displayBits == 16 || displayBits == 24 ? displayBits : 16;
}

int CDIBSectionView::RoundBitmapWidth(int width) {
    return width / 12 * 12;
}

CSize CDIBSectionView::GetDesktopSize() {
    const int cx = GetSystemMetrics(SM_CXVIRTUALSCREEN);
    const int cy = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    if (cx > 0 && cy > 0) {
        return CSize(cx, cy);
    }
    return CSize(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
}

CSize CDIBSectionView::LimitBitmapSize(int width, int height, CSize desktop) {
    // An absurd profile size would otherwise be retried in steps of 400
    // pixels all the way down.
    long long w = std::max<long long>(width, desktop.cx);
    long long h = std::max<long long>(height, desktop.cy);
    if (w * h > kMaxDibPixel) {
        w = std::max<long long>(desktop.cx, std::min(w, kMaxDibPixel / h));
    }
    if (w * h > kMaxDibPixel) {
        h = std::max<long long>(desktop.cy, kMaxDibPixel / w);
    }
    return CSize(int(w), int(h));
}

void AddDibSectionTexte() {
    gdi::AddStringResources(gdi::ModuleHandle(gdi::kProgramModule), kTexte, std::size(kTexte));
}

int CDIBSectionView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CScrollView::OnCreate(lpCreateStruct) == -1) {
        return -1;
    }
    CWaitCursor warten;
    if (!CreateBitmap()) {
        if (g_pFehlerMelder != nullptr) {
            AddDibSectionTexte();
            g_pFehlerMelder(LoadResString(IDS_BITMAP_ANLEGEN), LoadResString(IDS_BITMAP_KEIN_SPEICHER), "DIBSectionView",
                            1369);
        }
        return -1;
    }
    BuildPalette(&m_Palette);
    return 0;
}

BOOL CDIBSectionView::CreateBitmap() {
    int height = int(GetProfileInt(kVirtualScreen, "BitmapHeight", kVorgabeHoehe));
    int width = int(GetProfileInt(kVirtualScreen, "BitmapWidth", kVorgabeBreite));
    CClientDC display(this);
    const int bits = BitmapBitsFor(display.GetDeviceCaps(BITSPIXEL));
    const CSize desktop = GetDesktopSize();
    const CSize start = LimitBitmapSize(RoundBitmapWidth(width), height, desktop);
    width = start.cx;
    height = start.cy;

    std::memset(&m_Info, 0, sizeof(m_Info));
    m_Info.header.biSize = 40;
    m_Info.header.biPlanes = 1;
    m_Info.header.biBitCount = WORD(bits);
    BuildColorTable(m_Info.colours);

    CDibDC dc;
    dc.CreateCompatibleDC(&display);
    for (;;) {
        m_Info.header.biWidth = width;
        m_Info.header.biHeight = height;
        dc.m_Size = CSize(width, height);
        m_hDIB = CreateDIBSection(dc.GetSafeHdc(), reinterpret_cast<const BITMAPINFO*>(&m_Info),
                                  DIB_RGB_COLORS, &m_pBits, nullptr, 0);
        if (m_hDIB != nullptr) {
            break;
        }
        width -= kSchrittVerkleinern;
        height -= kSchrittVerkleinern;
        if (width < desktop.cx) {
            width = desktop.cx;
            if (height < desktop.cy) {
                return FALSE;
            }
        }
    }
    m_nBitmapWidth = width;
    m_nBitmapHeight = height;
    HGDIOBJ alt = ::SelectObject(dc.GetSafeHdc(), m_hDIB);
    dc.FillSolidRect(0, 0, width, height, m_crBackground);
    m_rcImage.SetRect(0, 0, width, height);
    ::SelectObject(dc.GetSafeHdc(), alt);
    return TRUE;
}

bool CDIBSectionView::GrowBitmapToClient() {
    // Not while the bitmap is selected into the temporary context: its
    // holder draws into the old pixels.
    if (m_hDIB == nullptr || m_pDibDC != nullptr) {
        return false;
    }
    CRect client;
    GetClientRect(&client);
    const int width = std::max(m_nBitmapWidth, int(client.Width()));
    const int height = std::max(m_nBitmapHeight, int(client.Height()));
    if ((width == m_nBitmapWidth && height == m_nBitmapHeight) ||
        static_cast<long long>(width) * height > kMaxDibPixel) {
        return false;
    }
    CClientDC display(this);
    CDibDC dc;
    dc.CreateCompatibleDC(&display);
    BitmapHeader info = m_Info;
    info.header.biWidth = width;
    info.header.biHeight = height;
    void* bits = nullptr;
    HBITMAP neu = CreateDIBSection(dc.GetSafeHdc(), reinterpret_cast<const BITMAPINFO*>(&info),
                                   DIB_RGB_COLORS, &bits, nullptr, 0);
    if (neu == nullptr) {
        // Without memory for more the view keeps drawing into what it has.
        return false;
    }
    DeleteObject(m_hDIB);
    m_hDIB = neu;
    m_pBits = bits;
    m_Info = info;
    m_nBitmapWidth = width;
    m_nBitmapHeight = height;
    dc.m_Size = CSize(width, height);
    HGDIOBJ alt = ::SelectObject(dc.GetSafeHdc(), m_hDIB);
    dc.FillSolidRect(0, 0, width, height, m_crBackground);
    ::SelectObject(dc.GetSafeHdc(), alt);
    // The image keeps its corner; all of it is rendered again.
    m_rcImage.right = m_rcImage.left + width;
    m_rcImage.bottom = m_rcImage.top + height;
    m_rcDirty = m_rcImage;
    m_bRenderPending = TRUE;
    return true;
}

bool CDIBSectionView::EnsureDibDC() {
    if (m_pDibDC != nullptr) {
        return false;
    }
    CClientDC display(this);
    m_pDibDC = new CDibDC;
    m_pDibDC->CreateCompatibleDC(&display);
    m_pDibDC->m_Size = CSize(m_nBitmapWidth, m_nBitmapHeight);
    m_hOldBitmap = ::SelectObject(m_pDibDC->GetSafeHdc(), m_hDIB);
    return true;
}

CDibDC* CDIBSectionView::PrepareDibDC() {
    if (m_hDIB == nullptr) {
        return nullptr;
    }
    EnsureDibDC();
    return m_pDibDC;
}

void CDIBSectionView::ReleaseDibDC() {
    if (m_pDibDC == nullptr) {
        return;
    }
    ::SelectObject(m_pDibDC->GetSafeHdc(), m_hOldBitmap);
    delete m_pDibDC;
    m_pDibDC = nullptr;
    m_hOldBitmap = nullptr;
}

void CDIBSectionView::OnPrepareDC(CDC* dc, CPrintInfo* info) {
    CScrollView::OnPrepareDC(dc, info);
    if (dc->IsKindOf(RUNTIME_CLASS(CDibDC))) {
        dc->SetViewportOrg(-m_rcImage.left, -m_rcImage.top);
    }
}

CPoint CDIBSectionView::LogicalToClient(CPoint point) {
    CClientDC dc(this);
    OnPrepareDC(&dc);
    dc.LPtoDP(&point);
    return point;
}

CPoint CDIBSectionView::ClientToLogical(CPoint point) {
    CClientDC dc(this);
    OnPrepareDC(&dc);
    dc.DPtoLP(&point);
    return point;
}

void CDIBSectionView::OnPaint() {
    CPaintDC dc(this);
    PaintFromDIB(&dc);
}

void CDIBSectionView::RenderDirty() {
    const int saved = m_pDibDC->SaveDC();
    // The dirty rectangle is in scroll space: clip before the derived
    // view's mapping takes over.
    m_pDibDC->SetMapMode(MM_TEXT);
    m_pDibDC->SetViewportOrg(-m_rcImage.left, -m_rcImage.top);
    m_pDibDC->IntersectClipRect(&m_rcDirty);
    OnPrepareDC(m_pDibDC);
    OnDraw(m_pDibDC);
    m_pDibDC->RestoreDC(saved);
    m_bRenderPending = FALSE;
}

void CDIBSectionView::MoveImageWindow() {
    const int stepX = std::min(m_nBitmapWidth / 2, m_rcImage.Width() - m_rcVisible.Width());
    const int stepY = std::min(m_nBitmapHeight / 2, m_rcImage.Height() - m_rcVisible.Height());
    const CRect alt = m_rcImage;
    // Each loop stops when a clamp leaves it no room to move.
    while (m_rcVisible.top < m_rcImage.top && stepY > 0) {
        m_rcImage.top = std::max(m_rcImage.top - stepY, m_nMinY);
        m_rcImage.bottom = m_rcImage.top + m_nBitmapHeight;
        if (m_rcImage.top == m_nMinY) break;
    }
    while (m_rcVisible.left < m_rcImage.left && stepX > 0) {
        m_rcImage.left = std::max(m_rcImage.left - stepX, m_nMinX);
        m_rcImage.right = m_rcImage.left + m_nBitmapWidth;
        if (m_rcImage.left == m_nMinX) break;
    }
    while (m_rcVisible.bottom > m_rcImage.bottom && stepY > 0) {
        const int alt = m_rcImage.bottom;
        m_rcImage.bottom = std::min(m_rcImage.bottom + stepY, m_nMaxY);
        m_rcImage.top = m_rcImage.bottom - m_nBitmapHeight;
        if (m_rcImage.bottom <= alt) break;
    }
    while (m_rcVisible.right > m_rcImage.right && stepX > 0) {
        const int alt = m_rcImage.right;
        m_rcImage.right = std::min(m_rcImage.right + stepX, m_nMaxX);
        m_rcImage.left = m_rcImage.right - m_nBitmapWidth;
        if (m_rcImage.right <= alt) break;
    }
    // A client wider or taller than the bitmap leaves the steps no room:
    // the image then starts where the visible part starts, so that the
    // window shows its own part of the design and not the scroll area's
    // beginning.
    if (stepX <= 0 && m_rcImage.left != m_rcVisible.left) {
        m_rcImage.left = std::clamp(m_rcVisible.left, m_nMinX, std::max(m_nMinX, m_nMaxX - m_nBitmapWidth));
        m_rcImage.right = m_rcImage.left + m_nBitmapWidth;
    }
    if (stepY <= 0 && m_rcImage.top != m_rcVisible.top) {
        m_rcImage.top = std::clamp(m_rcVisible.top, m_nMinY, std::max(m_nMinY, m_nMaxY - m_nBitmapHeight));
        m_rcImage.bottom = m_rcImage.top + m_nBitmapHeight;
    }
    KeepSharedPart(alt);
}

void CDIBSectionView::KeepSharedPart(const CRect& alt) {
    // Scroll space and bitmap pixels coincide at viewport origin (0, 0).
    m_pDibDC->SetViewportOrg(0, 0);
    const CRect bitmap(0, 0, m_nBitmapWidth, m_nBitmapHeight);
    CRect gemeinsam;
    gemeinsam.IntersectRect(&alt, &m_rcImage);
    CRect schonFaellig;
    schonFaellig.IntersectRect(&m_rcDirty, &gemeinsam);
    const bool faellig = m_bRenderPending && !m_rcDirty.IsRectEmpty();
    if (gemeinsam.IsRectEmpty() || (faellig && schonFaellig.EqualRect(&gemeinsam))) {
        // Nothing of the old window stays valid: all of it is rendered.
        m_pDibDC->FillSolidRect(&bitmap, m_crBackground);
        m_rcDirty = m_rcImage;
        RenderDirty();
        return;
    }
    // What both windows show moves to its new place in the bitmap; only the
    // strips that the old window did not cover are rendered, each clipped
    // to itself. Drawing is the same pixel for pixel whatever the clip, so
    // the bitmap ends as a full render would leave it.
    m_pDibDC->ScrollDC(alt.left - m_rcImage.left, alt.top - m_rcImage.top, &bitmap, &bitmap,
                       nullptr, nullptr);
    const CRect& neu = m_rcImage;
    const CRect streifen[4] = {
        CRect(neu.left, neu.top, neu.right, gemeinsam.top),
        CRect(neu.left, gemeinsam.bottom, neu.right, neu.bottom),
        CRect(neu.left, gemeinsam.top, gemeinsam.left, gemeinsam.bottom),
        CRect(gemeinsam.right, gemeinsam.top, neu.right, gemeinsam.bottom),
    };
    for (const CRect& s : streifen) {
        if (s.IsRectEmpty()) {
            continue;
        }
        CRect pixel = s;
        pixel.OffsetRect(-neu.left, -neu.top);
        m_pDibDC->SetViewportOrg(0, 0);
        m_pDibDC->FillSolidRect(&pixel, m_crBackground);
        m_rcDirty = s;
        RenderDirty();
    }
    // A pending invalidation still holds for what the windows share.
    m_rcDirty = schonFaellig;
    m_bRenderPending = faellig && !schonFaellig.IsRectEmpty();
}

void CDIBSectionView::PaintFromDIB(CDC* paintDC) {
    if (m_hDIB == nullptr) {
        return;
    }
    // A window larger than the desktop (or than the bitmap that could be
    // made) would otherwise show a blank strip beyond the bitmap's edge.
    GrowBitmapToClient();
    const bool eigener = EnsureDibDC();
    m_pDibDC->SetMapMode(MM_TEXT);
    if (m_bFirstPaint) {
        m_bFirstPaint = FALSE;
        m_bRenderPending = TRUE;
        m_rcDirty = m_rcImage;
    }
    m_nMinX = 0;
    m_nMinY = 0;
    m_nMaxX = GetTotalSize().cx;
    m_nMaxY = GetTotalSize().cy;
    GetClientRect(&m_rcVisible);
    m_rcVisible.OffsetRect(GetDeviceScrollPosition());

    CRect innen;
    innen.IntersectRect(&m_rcVisible, &m_rcImage);
    if (!innen.EqualRect(&m_rcVisible)) {
        MoveImageWindow();
    }
    if (m_bRenderPending) {
        // The dirty rectangle in bitmap pixels.
        m_pDibDC->SetViewportOrg(-m_rcImage.left, -m_rcImage.top);
        m_pDibDC->FillSolidRect(&m_rcDirty, m_crBackground);
        RenderDirty();
    }

    CRect paint;
    paintDC->GetClipBox(&paint);
    CRect quelle = paint;
    quelle.OffsetRect(m_rcVisible.left - m_rcImage.left, m_rcVisible.top - m_rcImage.top);
    CPalette* altePalette = paintDC->SelectPalette(&m_Palette, GetFocus() != this);
    paintDC->RealizePalette();
    const int saved = paintDC->SaveDC();
    paintDC->SetMapMode(MM_TEXT);
    paintDC->SetWindowOrg(0, 0);
    paintDC->SetViewportOrg(0, 0);
    m_pDibDC->SetViewportOrg(0, 0);
    paintDC->BitBlt(paint.left, paint.top, paint.Width(), paint.Height(), m_pDibDC, quelle.left,
                    quelle.top, SRCCOPY);
    paintDC->RestoreDC(saved);
    if (altePalette != nullptr) {
        paintDC->SelectPalette(altePalette, TRUE);
    }
    if (eigener) {
        ReleaseDibDC();
    }
    m_rcDirty.SetRectEmpty();
}

int CDIBSectionView::InvalidateDIB(const RECT* clientRect) {
    if (m_hDIB == nullptr) {
        return 0;
    }
    m_bRenderPending = TRUE;
    RGBQUAD neu[256];
    BuildColorTable(neu);
    const bool gleich = IsSameColorTable(neu);
    if (!gleich) {
        // A true-colour bitmap keeps its pixels; only the palette follows.
        for (RGBQUAD& entry : neu) {
            entry.rgbReserved = 0;
        }
        std::memcpy(m_Info.colours, neu, sizeof(neu));
        BuildPalette(&m_Palette);
    }
    if (clientRect != nullptr && gleich) {
        CRect rect(*clientRect);
        rect.OffsetRect(m_rcVisible.left, m_rcVisible.top);
        if (m_rcDirty.IsRectEmpty()) {
            m_rcDirty = rect;
        } else {
            m_rcDirty.UnionRect(&m_rcDirty, &rect);
        }
        InvalidateRect(clientRect, TRUE);
    } else {
        m_rcDirty = m_rcImage;
        Invalidate(TRUE);
    }
    return 1;
}

void CDIBSectionView::OnSetFocus(CWnd* pOldWnd) {
    // A true-colour display needs no palette realised again in other views.
    CScrollView::OnSetFocus(pOldWnd);
}
