/*
 * Shows a window sized to its bitmap, paints the version text over it, and generates the bitmap's
 * data in code. AddWelcomeBitmapResource has to run before a window is constructed with that id.
 * Create takes its size from the bitmap header read in the constructor, and painting goes through
 * Zeichne, which also accepts a foreign device context.
 */
#include "shell/welcome/WelcomeWnd.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/WindowStyles.h"
#include "shell/welcome/VersionTexts.h"

namespace {

// How long the start waits at most for the display to show the window.
constexpr int kZeigenWarteMs = 1000;

}  // namespace

BEGIN_MESSAGE_MAP(CWelcomeWnd, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CWelcomeWnd::CWelcomeWnd(UINT bitmapId) : m_nBitmapId(bitmapId) {
    const HBITMAP bitmap =
        LoadBitmap(gdi::ModuleHandle(gdi::kProgramModule), MAKEINTRESOURCE(bitmapId));
    // After a failed load m_bm stays zero and HasBitmap false, so Create refuses and Zeichne draws
    // nothing.
    if (bitmap != nullptr && m_bitmap.Attach(bitmap)) {
        m_bitmap.GetBitmap(&m_bm);
    }
}

BOOL CWelcomeWnd::Create() {
    if (!HasBitmap()) {
        return FALSE;
    }
    if (!CreateEx(0, nullptr, "Quillet Welcome", WS_POPUP | WS_BORDER, 0, 0, m_bm.bmWidth,
                  m_bm.bmHeight, nullptr, kWelcomeWndId)) {
        return FALSE;
    }
    // A top-level window carries no id of its own from its creation.
    SetDlgCtrlID(int(kWelcomeWndId));
    // The border takes its share of the window: grow it by that much.
    CRect window;
    CRect client;
    GetWindowRect(&window);
    GetClientRect(&client);
    // Example: with a border of 1 pixel a window 420 wide has a client width of 418, so the new
    // width is 420 + 420 - 418 = 422 and the client gets its full 420.
    SetWindowPos(nullptr, 0, 0, window.Width() + m_bm.bmWidth - client.Width(),
                 window.Height() + m_bm.bmHeight - client.Height(),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}

void CWelcomeWnd::Zeige() {
    CenterWindow();
    SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ShowWindow(SW_SHOW);
    ui::PresentNow(m_hWnd, kZeigenWarteMs);
}

void CWelcomeWnd::OnPaint() {
    CPaintDC dc(this);
    Zeichne(&dc);
}

void CWelcomeWnd::Zeichne(CDC* dc) {
    const int breite = m_bm.bmWidth;
    const int hoehe = m_bm.bmHeight;
    CDC bild;
    if (!HasBitmap() || !bild.CreateCompatibleDC(dc)) {
        return;
    }
    CBitmap* alt = bild.SelectObject(&m_bitmap);
    dc->BitBlt(0, 0, breite, hoehe, &bild, 0, 0, SRCCOPY);
    // The artwork decides the text colour by its corner.
    const COLORREF farbe = bild.GetPixel(breite - 1, hoehe - 1);
    // The corner pixel had to be read while the bitmap was still selected. Selecting the old one
    // back also frees m_bitmap before the memory context is destroyed.
    bild.SelectObject(alt);

    CString text;
    text.Format("Version %s", static_cast<const char*>(GetProgramVersionText()));
    const CSize ausmass = dc->GetTextExtent(text);
    const COLORREF alteFarbe = dc->SetTextColor(farbe);
    const int alterModus = dc->SetBkMode(TRANSPARENT);
    // Example: on a 420 x 260 bitmap a text of 70 x 13 starts at 420 - 5 - 70 = 345 and 260 - 5 -
    // 13 = 242.
    dc->TextOut(breite - kVersionRand - ausmass.cx, hoehe - kVersionRand - ausmass.cy, text);
    dc->SetBkMode(alterModus);
    dc->SetTextColor(alteFarbe);
}

std::vector<uint8_t> MakePackedDib24(int width, int height, COLORREF (*pixel)(int x, int y)) {
    // The explicit std::function picks the other overload; passing the bare pointer would call
    // this function again without end.
    return MakePackedDib24(width, height, std::function<COLORREF(int, int)>(pixel));
}

std::vector<uint8_t> MakePackedDib24(int width, int height, const std::function<COLORREF(int x, int y)>& pixel) {
    // DIB rows are padded to a multiple of four bytes: width 5 needs 15 bytes and gets 16.
    const size_t zeile = (size_t(width) * 3 + 3) & ~size_t(3);
    std::vector<uint8_t> dib(40 + zeile * size_t(height), 0);
    auto u32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) dib[at + size_t(i)] = uint8_t(v >> (8 * i));
    };
    u32(0, 40);
    u32(4, uint32_t(width));
    u32(8, uint32_t(height));
    dib[12] = 1;   // planes
    dib[14] = 24;  // bits per pixel
    u32(20, uint32_t(zeile * size_t(height)));
    for (int y = 0; y < height; ++y) {
        // A positive height in the header means bottom-up rows, so y = 0 goes into the last one.
        // Within a pixel the order is blue, green, red.
        uint8_t* row = dib.data() + 40 + zeile * size_t(height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const COLORREF c = pixel(x, y);
            row[x * 3] = GetBValue(c);
            row[x * 3 + 1] = GetGValue(c);
            row[x * 3 + 2] = GetRValue(c);
        }
    }
    return dib;
}

namespace {

constexpr int kWelcomeBreite = 420;
constexpr int kWelcomeHoehe = 260;

// Deep blue to teal from top to bottom, with a light corner for the text.
COLORREF WelcomePixel(int x, int y) {
    // Zeichne reads exactly this pixel as its text colour. Without it the text would take the
    // gradient's bottom colour and hardly show.
    if (x == kWelcomeBreite - 1 && y == kWelcomeHoehe - 1) {
        return RGB(240, 240, 240);
    }
    // t runs from 0 to 255, so the colours go from (10, 40, 90) to (10, 125, 217) and no BYTE cast
    // overflows.
    const int t = y * 255 / (kWelcomeHoehe - 1);
    return RGB(10, BYTE(40 + t / 3), BYTE(90 + t / 2));
}

}  // namespace

void AddWelcomeBitmapResource() {
    const auto dib = MakePackedDib24(kWelcomeBreite, kWelcomeHoehe, &WelcomePixel);
    gdi::AddBitmapResource(gdi::ModuleHandle(gdi::kProgramModule), kWelcomeBitmapId, dib.data(),
                      dib.size());
}
