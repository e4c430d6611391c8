#include "dialogs/schnellstart/SchnellstartDlg.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

#include "controls/SvgBild.h"
#include "platform/core/Profile.h"
#include "platform/gdi/CodePage.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DibSection.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/Messages.h"
#include "platform/ui/bars/ToolTips.h"
#include "platform/ui/controls/ControlStyles.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "shell/welcome/WelcomeWnd.h"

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
    // The picture's SVG source, in a 16 x 15 grid drawn three times as large;
    // never pure white, which is the picture's transparent colour.
    const char* bild;
};
constexpr Knopf kKnoepfe[] = {
    {IDC_SS_NEU, "Neues\nMuster", "Neues Muster",
     "<path d='M3.5 1.5h6l3 3v9h-9z' fill='#fdfdf6' stroke='#222'/><path d='M9.5 1.5v3h3' fill='none' stroke='#222'/>"
     "<path d='M5 7l1.5 3 1.5-3 1.5 3' fill='none' stroke='#c62828' stroke-width='0.8'/>"
     "<path d='M8.5 11h5M11 8.5v5' stroke='#1f8a3b' stroke-width='2'/>"},
    {IDC_SS_OEFFNEN, "Muster\n\xF6" "ffnen", "Muster \xF6" "ffnen",
     "<path d='M1.5 12.5v-9h4l1 1h5v2' fill='#f3cf6b' stroke='#8a6410'/>"
     "<path d='M4.5 6.5v-3h6l1.5 1.5v1.5' fill='#fdfdf6' stroke='#222' stroke-width='0.7'/>"
     "<path d='M1.5 12.5l2.5-6h11l-2.5 6z' fill='#e6a817' stroke='#8a6410' stroke-linejoin='round'/>"},
    {IDC_SS_LETZTES, "Letztes\nMuster", "Letztes Muster",
     "<path d='M2.5 1.5h6l3 3v9h-9z' fill='#fdfdf6' stroke='#222'/><path d='M8.5 1.5v3h3' fill='none' stroke='#222'/>"
     "<circle cx='11' cy='10' r='3.8' fill='#eef6ff' stroke='#2563b0' stroke-width='1.1'/>"
     "<path d='M11 7.8v2.4l1.6 1' fill='none' stroke='#2563b0' stroke-width='0.9'/>"},
    {IDC_SS_SCHABLONE, "Neue\nSchablone", "Neue Schablone",
     "<rect x='1.5' y='1.5' width='5' height='5' fill='#fdfdf6' stroke='#222'/><rect x='7.5' y='1.5' width='5' height='5' fill='#fdfdf6' stroke='#222'/>"
     "<rect x='1.5' y='7.5' width='5' height='5' fill='#fdfdf6' stroke='#222'/><rect x='7.5' y='7.5' width='5' height='5' fill='#9cc3ee' stroke='#2563b0' stroke-dasharray='1 0.6'/>"
     "<path d='M10.5 11.5h5M13 9v5' stroke='#1f8a3b' stroke-width='1.8'/>"},
    {IDC_SS_DRUCK, "Druck &&\nStatistik", "Druck&&Statistik",
     "<rect x='3.5' y='0.5' width='6' height='3.5' fill='#fdfdf6' stroke='#222' stroke-width='0.8'/>"
     "<rect x='1' y='4' width='11' height='5' rx='0.8' fill='#777' stroke='#222' stroke-width='0.8'/>"
     "<rect x='3.5' y='7.5' width='6' height='3.5' fill='#fdfdf6' stroke='#222' stroke-width='0.8'/>"
     "<path d='M11.5 14.5v-4M13.5 14.5v-7M15.2 14.5v-5.5' stroke='#2563b0' stroke-width='1.4'/>"},
    {IDC_SS_MASCHINE, "Maschine", "Muster Sticken",
     "<path d='M1.5 13.5h13v-2h-3v-6h2v-3h-11v3h2v6h-3z' fill='#dfe7f2' stroke='#222' stroke-width='0.9' stroke-linejoin='round'/>"
     "<path d='M6 5.5v4' stroke='#555' stroke-width='0.9'/><path d='M3 11.5l1.5-1.5 1.5 1.5 1.5-1.5 1.5 1.5' fill='none' stroke='#c62828' stroke-width='0.8'/>"
     "<circle cx='11' cy='4' r='0.9' fill='#1f8a3b'/>"},
    {IDC_SS_BACKUP, "Backup", "Backup&&Restore",
     "<path d='M3.5 2.5h8l1.5 1.5v8.5h-9.5z' fill='#2563b0' stroke='#123a70'/><rect x='5.5' y='2.5' width='5' height='3.5' fill='#fdfdf6' stroke='#123a70'/>"
     "<path d='M1.5 8.5a6.5 6.5 0 0 0 11 4.5' fill='none' stroke='#1f8a3b' stroke-width='1.2'/><path d='M13.8 14.5l-0.3-3.3-3 1.2z' fill='#1f8a3b'/>"
     "<path d='M14.5 6.5a6.5 6.5 0 0 0-11-4.5' fill='none' stroke='#1f8a3b' stroke-width='1.2'/><path d='M2.2 0.5l0.3 3.3 3-1.2z' fill='#1f8a3b'/>"},
    {IDC_SS_EXIT, "Exit", "Beenden",
     "<rect x='2.5' y='1.5' width='7' height='12' fill='#c89b5a' stroke='#6b4a1a'/><circle cx='8' cy='7.5' r='0.7' fill='#222'/>"
     "<path d='M9 7.5h5' stroke='#c62828' stroke-width='1.6'/><path d='M15.5 7.5l-3-2.5v5z' fill='#c62828'/>"},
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

// A button picture: its drawing three times the 16 x 15 grid in the upper
// part, the button's caption under it, white around both (left out when
// drawn).
std::vector<uint8_t> KnopfBild(const Knopf& knopf) {
    constexpr int kRaster = 3;
    constexpr int kZeichnungOben = 2;
    const std::string quelle = "<g transform='translate(24 " + std::to_string(kZeichnungOben) + ") scale(" +
                               std::to_string(kRaster) + ")'>" + knopf.bild + "</g>";
    QImage bild = SvgBild(quelle.c_str(), CSchnellstartDlg::kBildBreite, CSchnellstartDlg::kBildHoehe,
                          RGB(255, 255, 255));
    QPainter maler(&bild);
    QFont schrift("Liberation Sans");
    schrift.setPixelSize(12);
    schrift.setBold(true);
    maler.setFont(schrift);
    maler.setPen(QColor(20, 30, 60));
    // "&&" stands for one "&" in the control's text.
    QString text = gdi::FromAnsi(knopf.text);
    text.replace("&&", "&");
    const int textOben = kZeichnungOben + 15 * kRaster + 1;
    maler.drawText(QRect(0, textOben, CSchnellstartDlg::kBildBreite, CSchnellstartDlg::kBildHoehe - textOben),
                   Qt::AlignHCenter | Qt::AlignTop, text);
    maler.end();
    return BildAlsDib24(bild);
}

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
        const std::vector<uint8_t> bild = KnopfBild(kKnoepfe[i]);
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
