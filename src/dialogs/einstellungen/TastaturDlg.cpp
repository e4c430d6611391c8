/*
 * Lets the user set the steps of the four arrow keys and the action of the two page keys, with a
 * drawn picture of each key beside its control. The pictures are computed pixel by pixel from
 * small functions instead of being loaded. The constructor registers pictures and template and
 * reads the profile into the members; OnInitDialog fills the lists and sets the pictures before
 * the base moves the members into the controls. On OK, DoDataExchange reads everything back and
 * writes the profile once all steps are in range.
 */
#include "dialogs/einstellungen/TastaturDlg.h"

#include <iterator>

#include "controls/GezeichneteBilder.h"
#include "platform/core/Profile.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/controls/ControlStyles.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"

namespace {

constexpr const char* kSektion = "Einstellungen";
constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
// ES_NUMBER keeps signs and letters from being typed; 0 is still possible and is caught by the
// range check.
constexpr DWORD kSchrittEdit = ES_AUTOHSCROLL | ES_NUMBER | ES_RIGHT | WS_BORDER | WS_TABSTOP;
// Without CBS_SORT the entries stay in the order they are added, which the stored indices rely on.
constexpr DWORD kListe = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kBild = SS_BITMAP | SS_CENTERIMAGE;
constexpr int kTaste = 24;  // pixels of a key picture

// The position is the number kept in the profile and must match PageTastenAktion: "Zoom +" is 0,
// "Zoom -" is 1.
const char* const kAktionen[] = {"Zoom +", "Zoom -"};

// The picture controls (their own ids) and the key each shows.
constexpr int kBildControls[] = {101, 102, 103, 104, 105, 106};
// Paired by index with kBildControls: the third entry, IDB_TA_TASTEN, goes to control 103 beside
// the edit for the down key. Both tables need as many entries as m_Bilder has.
constexpr UINT kBildIds[] = {IDB_TA_PFEIL_OBEN,   IDB_TA_PFEIL_LINKS, IDB_TA_TASTEN,
                             IDB_TA_PFEIL_RECHTS, IDB_TA_PAGE_UP,     IDB_TA_PAGE_DOWN};

// A key cap: light face, dark border, and what the key shows.
COLORREF Kappe(int x, int y, bool zeichen) {
    // The border is tested first and covers pixels 0 and 23 on both axes, so a sign can never
    // break through it.
    if (x == 0 || y == 0 || x == kTaste - 1 || y == kTaste - 1) {
        return RGB(64, 64, 64);
    }
    return zeichen ? RGB(0, 0, 0) : RGB(230, 230, 230);
}
// An arrow pointing in the direction (dx, dy) through the cap's centre.
bool Pfeil(int x, int y, int dx, int dy) {
    const int c = kTaste / 2;
    // Turns the pixel into the arrow's own axes, so one shape serves four directions; (dx, dy)
    // must be a unit step along one axis. For down, (0, 1), along is y - 12 and across is x - 12.
    const int along = (x - c) * dx + (y - c) * dy;     // towards the tip
    const int across = (x - c) * dy - (y - c) * dx;    // sideways
    const int a = across < 0 ? -across : across;
    // A shaft three pixels wide, then a head that narrows by one pixel a side with each step.
    // Pointing down, the shaft covers y 5 to 14 at x 11 to 13; the head starts at y 15 with x 8 to
    // 16 and ends in the tip at (12, 19).
    return (along >= -7 && along <= 2 && a <= 1) || (along > 2 && along <= 7 && a <= 7 - along);
}
// "Pg" with a bar above (up) or below (down).
bool Seite(int x, int y, bool hoch) {
    // The bar lies in row 5 or in row 18, from x 6 to 17. The other strokes are the same for both
    // keys.
    const int balken = hoch ? 5 : kTaste - 6;
    return (y == balken && x >= 6 && x <= kTaste - 7) || (x == 8 && y >= 9 && y <= 15) ||
           (y == 9 && x >= 8 && x <= 11) || (y == 12 && x >= 8 && x <= 11) || (x == 11 && y >= 9 && y <= 12);
}

// y grows downwards, so (0, 1) points down and (0, -1) up.
constexpr GezeichnetesBild kBilder[] = {
    {IDB_TA_TASTEN, [](int x, int y) { return Kappe(x, y, Pfeil(x, y, 0, 1)); }},
    {IDB_TA_PFEIL_LINKS, [](int x, int y) { return Kappe(x, y, Pfeil(x, y, -1, 0)); }},
    {IDB_TA_PFEIL_OBEN, [](int x, int y) { return Kappe(x, y, Pfeil(x, y, 0, -1)); }},
    {IDB_TA_PFEIL_RECHTS, [](int x, int y) { return Kappe(x, y, Pfeil(x, y, 1, 0)); }},
    {IDB_TA_PAGE_UP, [](int x, int y) { return Kappe(x, y, Seite(x, y, true)); }},
    {IDB_TA_PAGE_DOWN, [](int x, int y) { return Kappe(x, y, Seite(x, y, false)); }},
};

}  // namespace

void AddTastaturResources() {
    const HINSTANCE program = gdi::ModuleHandle(gdi::kProgramModule);
    AddGezeichneteBilder(kBilder, std::size(kBilder), kTaste);
    // The arrow keys as on a keyboard: up above, left, down and right
    // below, each edit beside its key; the page keys beside their lists.
    ui::AddDialogResource(program, IDD_TASTATUR,
                          {"Tastatur",
                           kModal,
                           0,
                           0,
                           236,
                           122,
                           "MS Sans Serif",
                           8,
                           {{101, "STATIC", kBild, "", 72, 10, 16, 16},
                            {IDC_TA_OBEN, "EDIT", kSchrittEdit, "", 70, 28, 20, 12},
                            {102, "STATIC", kBild, "", 28, 48, 16, 16},
                            {IDC_TA_LINKS, "EDIT", kSchrittEdit, "", 6, 50, 20, 12},
                            {103, "STATIC", kBild, "", 72, 48, 16, 16},
                            {IDC_TA_UNTEN, "EDIT", kSchrittEdit, "", 70, 66, 20, 12},
                            {104, "STATIC", kBild, "", 116, 48, 16, 16},
                            {IDC_TA_RECHTS, "EDIT", kSchrittEdit, "", 134, 50, 20, 12},
                            {105, "STATIC", kBild, "", 6, 88, 16, 16},
                            {IDC_TA_PAGE_UP, "COMBOBOX", kListe, "", 26, 90, 50, 40},
                            {106, "STATIC", kBild, "", 90, 88, 16, 16},
                            {IDC_TA_PAGE_DOWN, "COMBOBOX", kListe, "", 110, 90, 50, 40},
                            {IDOK, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, "OK", 178, 8, 50, 14},
                            {IDCANCEL, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, "Abbrechen", 178, 26, 50, 14}}});
}

CTastaturDlg::CTastaturDlg(CWnd* parent) : CDialog(IDD_TASTATUR, parent) {
    AddTastaturResources();
    // The fallbacks repeat the initial values in the header; change them together. The numbers are
    // taken as stored, without a range check.
    m_nLinks = int(GetProfileInt(kSektion, "PfeilLinks", 1));
    m_nOben = int(GetProfileInt(kSektion, "PfeilOben", 10));
    m_nRechts = int(GetProfileInt(kSektion, "PfeilRechts", 1));
    m_nUnten = int(GetProfileInt(kSektion, "PfeilUnten", 10));
    m_nPageUp = int(GetProfileInt(kSektion, "PageUp", kPageZoomMinus));
    m_nPageDown = int(GetProfileInt(kSektion, "PageDown", kPageZoomPlus));
}

BOOL CTastaturDlg::OnInitDialog() {
    // The lists get their entries before the data goes into the controls.
    for (int id : {IDC_TA_PAGE_UP, IDC_TA_PAGE_DOWN}) {
        // Selecting an index in a list that is still empty would fail and leave no entry chosen.
        for (const char* aktion : kAktionen) {
            SendDlgItemMessage(id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(aktion));
        }
    }
    // The bitmaps are held in a member so that they last as long as the dialog whose controls show
    // them.
    ZeigeBilder(this, kBildControls, kBildIds, m_Bilder.data(), m_Bilder.size(), STM_SETIMAGE);
    CDialog::OnInitDialog();
    CenterWindow();
    return TRUE;
}

void CTastaturDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    const struct {
        int id;
        int* wert;
    } schritte[] = {{IDC_TA_LINKS, &m_nLinks}, {IDC_TA_OBEN, &m_nOben},
                    {IDC_TA_RECHTS, &m_nRechts}, {IDC_TA_UNTEN, &m_nUnten}};
    for (const auto& s : schritte) {
        DDX_Text(pDX, s.id, *s.wert);
        // The limits are checked for each step right after its transfer, before the next edit is
        // read.
        DDV_MinMaxInt(pDX, *s.wert, kMinSchritt, kMaxSchritt);
    }
    DDX_CBIndex(pDX, IDC_TA_PAGE_UP, m_nPageUp);
    DDX_CBIndex(pDX, IDC_TA_PAGE_DOWN, m_nPageDown);
    // All six values are written or none: a step of 100 in one edit leaves the whole profile
    // section as it was.
    if (pDX->m_bSaveAndValidate && !pDX->Failed()) {
        WriteProfileInt(kSektion, "PfeilLinks", m_nLinks);
        WriteProfileInt(kSektion, "PfeilOben", m_nOben);
        WriteProfileInt(kSektion, "PfeilRechts", m_nRechts);
        WriteProfileInt(kSektion, "PfeilUnten", m_nUnten);
        WriteProfileInt(kSektion, "PageUp", m_nPageUp);
        WriteProfileInt(kSektion, "PageDown", m_nPageDown);
    }
}
