#include "dialogs/schnellstart/SchnellstartDlg.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "app/welcome/WelcomeWnd.h"
#include "platform/core/Profile.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DibSection.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/Messages.h"
#include "platform/ui/bars/ToolTips.h"
#include "platform/ui/controls/ControlStyles.h"
#include "platform/ui/dialogs/DialogTemplate.h"

namespace {

constexpr const char* kSektion = "Einstellungen";
constexpr const char* kSchluessel = "ShowAuswahl";
constexpr int kHintergrundBreite = 496;
constexpr int kHintergrundHoehe = 285;
// The colour left out of the button pictures and the grey a disabled
// picture is mixed with.
constexpr uint32_t kTransparent = 0xFFFFFF;
constexpr uint32_t kGrau = 0x909090;
constexpr DWORD kKnopf = BS_OWNERDRAW | WS_TABSTOP;

struct Knopf {
    int id;
    const char* text;
    const char* tip;
    COLORREF farbe;
};
constexpr Knopf kKnoepfe[] = {
    {IDC_SS_NEU, "Neues\nMuster", "Neues Muster", RGB(40, 120, 200)},
    {IDC_SS_OEFFNEN, "Muster\n\xF6" "ffnen", "Muster \xF6" "ffnen", RGB(220, 160, 40)},
    {IDC_SS_LETZTES, "Letztes\nMuster", "Letztes Muster", RGB(60, 160, 80)},
    {IDC_SS_SCHABLONE, "Neue\nSchablone", "Neue Schablone", RGB(150, 70, 160)},
    {IDC_SS_DRUCK, "Druck &&\nStatistik", "Druck&&Statistik", RGB(90, 90, 90)},
    {IDC_SS_MASCHINE, "Maschine", "Muster Sticken", RGB(200, 60, 50)},
    {IDC_SS_BACKUP, "Backup", "Backup&&Restore", RGB(30, 140, 140)},
    {IDC_SS_EXIT, "Exit", "Beenden", RGB(120, 40, 40)},
};

const Knopf* FindeKnopf(int id) {
    for (const Knopf& k : kKnoepfe) {
        if (k.id == id) {
            return &k;
        }
    }
    return nullptr;
}

// The background: a soft diagonal blend.
COLORREF Hintergrund(int x, int y) {
    const int t = (x * 255 / kHintergrundBreite + y * 255 / kHintergrundHoehe) / 2;
    return RGB(200 + t / 6, 210 + t / 8, 235 - t / 10);
}

// A button picture: a rounded coloured tile with a light mark, white
// around it (left out when drawn).
template <int Index>
COLORREF KnopfBild(int x, int y) {
    const int cx = CSchnellstartDlg::kBildBreite / 2;
    const int cy = CSchnellstartDlg::kBildHoehe / 2;
    const int dx = std::abs(x - cx);
    const int dy = std::abs(y - cy);
    if (dx > 30 || dy > 30 || dx * dx + dy * dy > 38 * 38) {
        return RGB(255, 255, 255);
    }
    const bool zeichen = dx < 6 + 2 * Index && dy < 14 - Index;
    return zeichen ? RGB(250, 250, 240) : kKnoepfe[Index].farbe;
}

using BildFunktion = COLORREF (*)(int, int);
constexpr BildFunktion kKnopfBilder[] = {KnopfBild<0>, KnopfBild<1>, KnopfBild<2>, KnopfBild<3>,
                                        KnopfBild<4>, KnopfBild<5>, KnopfBild<6>, KnopfBild<7>};

DialogItemTemplate KnopfZeile(const Knopf& k, short x, short y) {
    return {k.id, "BUTTON", kKnopf, k.text, x, y, 50, 45};
}

}  // namespace

void AddSchnellstartResources() {
    const HINSTANCE program = gdi::ModuleHandle(gdi::kProgramModule);
    const std::vector<uint8_t> grund = MakePackedDib24(kHintergrundBreite, kHintergrundHoehe, Hintergrund);
    gdi::AddBitmapResource(program, IDB_SS_HINTERGRUND, grund.data(), grund.size());
    std::vector<StringResource> tips;
    for (size_t i = 0; i < std::size(kKnoepfe); ++i) {
        const std::vector<uint8_t> bild =
            MakePackedDib24(CSchnellstartDlg::kBildBreite, CSchnellstartDlg::kBildHoehe, kKnopfBilder[i]);
        gdi::AddBitmapResource(program, UINT(kKnoepfe[i].id), bild.data(), bild.size());
        tips.push_back({UINT(kKnoepfe[i].id), kKnoepfe[i].tip});
    }
    gdi::AddStringResources(program, tips.data(), tips.size());
    std::vector<DialogItemTemplate> items;
    for (size_t i = 0; i < std::size(kKnoepfe); ++i) {
        items.push_back(KnopfZeile(kKnoepfe[i], short(12 + 60 * (i % 4)), short(14 + 60 * (i / 4))));
    }
    items.push_back({IDC_SS_NICHT_MEHR, "BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, "", 12, 134, 8, 8});
    items.push_back({IDC_SS_NICHT_MEHR_TEXT, "STATIC", SS_RIGHT | SS_NOTIFY, "nicht mehr anzeigen", 22, 134, 70, 8});
    ui::AddDialogResource(program, IDD_SCHNELLSTART,
                          {"Schnellstart Leiste", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 0, 254,
                           150, "MS Sans Serif", 8, items});
}

bool IsSchnellstartAutomatisch() {
    return GetProfileInt(kSektion, kSchluessel, 1) != 0;
}

BEGIN_MESSAGE_MAP(CSchnellstartDlg, CDialog)
ON_WM_ERASEBKGND()
ON_WM_DESTROY()
ON_COMMAND_RANGE(IDC_SS_OEFFNEN, IDC_SS_BACKUP, &CSchnellstartDlg::OnKnopf)
ON_COMMAND_RANGE(IDC_SS_SCHABLONE, IDC_SS_SCHABLONE, &CSchnellstartDlg::OnKnopf)
ON_COMMAND_RANGE(IDC_SS_EXIT, IDC_SS_EXIT, &CSchnellstartDlg::OnKnopf)
// A click on the text (notification 0) arrives as its command.
ON_COMMAND(IDC_SS_NICHT_MEHR_TEXT, &CSchnellstartDlg::OnNichtMehrText)
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, &CSchnellstartDlg::OnToolTipText)
END_MESSAGE_MAP()

CSchnellstartDlg::CSchnellstartDlg(CWnd* parent)
    : CDialog(IDD_SCHNELLSTART, parent), m_hHohlerPinsel(GetStockObject(NULL_BRUSH)) {
    AddSchnellstartResources();
}

BOOL CSchnellstartDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    for (int id : kSchnellstartKnoepfe) {
        GetDlgItem(id)->EnableWindow(TRUE);
    }
    CheckDlgButton(IDC_SS_NICHT_MEHR, IsSchnellstartAutomatisch() ? BST_UNCHECKED : BST_CHECKED);
    EnableToolTips(TRUE);
    CenterWindow();
    return TRUE;
}

void CSchnellstartDlg::OnKnopf(UINT id) {
    EndDialog(int(id));
}

void CSchnellstartDlg::OnNichtMehrText() {
    CheckDlgButton(IDC_SS_NICHT_MEHR,
                   IsDlgButtonChecked(IDC_SS_NICHT_MEHR) == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
}

// Every way out (a button, Esc, the close box) keeps the check box's state.
void CSchnellstartDlg::OnDestroy() {
    WriteProfileInt(kSektion, kSchluessel, IsDlgButtonChecked(IDC_SS_NICHT_MEHR) == BST_CHECKED ? 0 : 1);
    CDialog::OnDestroy();
}

BOOL CSchnellstartDlg::OnToolTipText(UINT, NMHDR* header, LRESULT* result) {
    auto* tip = reinterpret_cast<TOOLTIPTEXTA*>(header);
    if ((tip->uFlags & TTF_IDISHWND) == 0) {
        return FALSE;
    }
    CWnd* tool = CWnd::FromHandle(reinterpret_cast<HWND>(header->idFrom));
    const int id = tool != nullptr ? tool->GetDlgCtrlID() : 0;
    if (id == 0) {
        return FALSE;
    }
    ::LoadString(AfxGetResourceHandle(), UINT(id), tip->szText, sizeof tip->szText);
    tip->lpszText = nullptr;
    if (result != nullptr) {
        *result = 0;
    }
    return TRUE;
}

void CSchnellstartDlg::ZeichneHintergrund(CDC* dc, const CRect& ziel, CPoint ursprung) {
    CRect client;
    GetClientRect(&client);
    if (client.Width() <= 0 || client.Height() <= 0) {
        return;
    }
    CBitmap bild;
    bild.Attach(::LoadBitmap(gdi::ModuleHandle(gdi::kProgramModule), MAKEINTRESOURCE(IDB_SS_HINTERGRUND)));
    BITMAP bm{};
    bild.GetBitmap(&bm);
    // The part of the picture under the rectangle, the client area standing
    // for the whole picture.
    const int links = bm.bmWidth * ziel.left / client.Width();
    const int oben = bm.bmHeight * ziel.top / client.Height();
    const int rechts = ziel.right * bm.bmWidth / client.Width();
    const int unten = ziel.bottom * bm.bmHeight / client.Height();
    CDC speicher;
    speicher.CreateCompatibleDC(dc);
    CBitmap* alt = speicher.SelectObject(&bild);
    dc->StretchBlt(ziel.left - ursprung.x, ziel.top - ursprung.y, ziel.Width(), ziel.Height(), &speicher, links,
                   oben, rechts - links, unten - oben, SRCCOPY);
    speicher.SelectObject(alt);
}

BOOL CSchnellstartDlg::OnEraseBkgnd(CDC* pDC) {
    CRect client;
    GetClientRect(&client);
    ZeichneHintergrund(pDC, client, CPoint(0, 0));
    return TRUE;
}

void CSchnellstartDlg::ZeichneKnopf(CDC* dc, int id, const CRect& item, UINT state) {
    CBitmap bild;
    if (!bild.Attach(::LoadBitmap(gdi::ModuleHandle(gdi::kProgramModule), MAKEINTRESOURCE(UINT(id))))) {
        return;
    }
    BITMAP bm{};
    bild.GetBitmap(&bm);
    const int w = bm.bmWidth;
    const int h = bm.bmHeight;
    const int versatz = (state & ODS_SELECTED) != 0 ? kVersatz : -kVersatz;
    const int x = item.left + (item.Width() - w) / 2 + versatz;
    const int y = item.top + (item.Height() - h) / 2 + versatz;
    CDC speicher;
    speicher.CreateCompatibleDC(dc);
    if (bm.bmBitsPixel < 8) {
        CBitmap* alt = speicher.SelectObject(&bild);
        dc->BitBlt(x, y, w, h, &speicher, 0, 0, SRCPAINT);
        speicher.SelectObject(alt);
        return;
    }
    // The picture's white becomes a hole: a mask that keeps the
    // background there, the picture black there, then both laid on.
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    std::vector<uint32_t> pixel(size_t(w) * size_t(h));
    GetDIBits(dc->GetSafeHdc(), bild, 0, UINT(h), pixel.data(), &info, DIB_RGB_COLORS);
    const size_t maskZeile = size_t((w + 15) / 16) * 2;
    std::vector<uint8_t> maske(maskZeile * size_t(h), 0);
    const bool grau = (state & ODS_DISABLED) != 0;
    for (int row = 0; row < h; ++row) {
        for (int col = 0; col < w; ++col) {
            uint32_t& p = pixel[size_t(row) * size_t(w) + size_t(col)];
            if ((p & kTransparent) == kTransparent) {
                p = 0;
                maske[size_t(row) * maskZeile + size_t(col / 8)] |= uint8_t(0x80 >> (col % 8));
            } else if (grau) {
                p |= kGrau;
            }
        }
    }
    CBitmap maskBild;
    maskBild.CreateBitmap(w, h, 1, 1, maske.data());
    CBitmap farbBild;
    farbBild.CreateBitmap(w, h, 1, 32, pixel.data());
    const COLORREF text = dc->SetTextColor(RGB(0, 0, 0));
    const COLORREF grund = dc->SetBkColor(RGB(255, 255, 255));
    CBitmap* alt = speicher.SelectObject(&maskBild);
    dc->BitBlt(x, y, w, h, &speicher, 0, 0, SRCAND);
    speicher.SelectObject(&farbBild);
    dc->BitBlt(x, y, w, h, &speicher, 0, 0, SRCPAINT);
    speicher.SelectObject(alt);
    dc->SetTextColor(text);
    dc->SetBkColor(grund);
}

// The button draws into its own context: the background part under its
// place in the dialog, then its picture.
void CSchnellstartDlg::DrawItem(const DRAWITEMSTRUCT& item) {
    CDC* dc = CDC::FromHandle(item.hDC);
    if (dc == nullptr) {
        return;
    }
    const CRect lokal(item.rcItem);
    CRect imDialog = lokal;
    if (CWnd* button = CWnd::FromHandle(item.hwndItem)) {
        button->MapWindowPoints(this, &imDialog);
    }
    if ((item.itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) != 0) {
        ZeichneHintergrund(dc, imDialog, CPoint(imDialog.left - lokal.left, imDialog.top - lokal.top));
        dc->SetBkMode(TRANSPARENT);
        ZeichneKnopf(dc, int(item.CtlID), lokal, item.itemState);
        if ((item.itemState & ODS_FOCUS) != 0) {
            dc->DrawFocusRect(&lokal);
        }
    } else if ((item.itemAction & ODA_FOCUS) != 0) {
        dc->DrawFocusRect(&lokal);
    }
}

LRESULT CSchnellstartDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DRAWITEM) {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (item != nullptr && FindeKnopf(int(item->CtlID)) != nullptr) {
            DrawItem(*item);
            return TRUE;
        }
    }
    if (message == WM_CTLCOLORBTN || message == WM_CTLCOLORSTATIC) {
        // Buttons and texts lie on the picture; the check box keeps the
        // standard brush.
        if (CDC* dc = CDC::FromHandle(reinterpret_cast<HDC>(wParam))) {
            dc->SetBkMode(TRANSPARENT);
        }
        CWnd* control = CWnd::FromHandle(reinterpret_cast<HWND>(lParam));
        if (control == nullptr || control->GetDlgCtrlID() != IDC_SS_NICHT_MEHR) {
            return reinterpret_cast<LRESULT>(m_hHohlerPinsel);
        }
        return CDialog::WindowProc(message, wParam, lParam);
    }
    return CDialog::WindowProc(message, wParam, lParam);
}
