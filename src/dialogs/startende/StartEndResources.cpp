#include "dialogs/startende/StartEndpunktDlg.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/dialogs/DialogTemplate.h"

namespace {

constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kKnopf = BS_PUSHBUTTON | WS_TABSTOP;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD kRadio = BS_AUTORADIOBUTTON;
constexpr DWORD kEdit = ES_AUTOHSCROLL | ES_RIGHT | WS_BORDER | WS_TABSTOP;

// One side's group: "original", the nine positions row by row over a
// framed square, and the last choice, in the order of their numbers.
void Seite(std::vector<DialogItemTemplate>& items, short x, const char* titel, int original, int erste,
           int letzte, const char* letzterText) {
    items.push_back({-1, "BUTTON", BS_GROUPBOX, titel, x, 7, 110, 110});
    items.push_back({original, "BUTTON", kRadio | WS_GROUP | WS_TABSTOP, "original", short(x + 6), 18, 60, 10});
    items.push_back({-1, "STATIC", SS_BLACKFRAME, "", short(x + 25), 42, 60, 50});
    for (int i = 0; i < 9; ++i) {
        items.push_back({erste + i, "BUTTON", kRadio, "", short(x + 21 + (i % 3) * 30), short(38 + (i / 3) * 25),
                         10, 10});
    }
    items.push_back({letzte, "BUTTON", kRadio, letzterText, short(x + 6), 100, 80, 10});
}

}  // namespace

void AddStartEndResources() {
    std::vector<DialogItemTemplate> items;
    Seite(items, 7, "Startpunkt", IDC_SE_START_ORIGINAL, IDC_SE_START_ERSTE, IDC_SE_START_FREI, "frei");
    Seite(items, 123, "Endpunkt", IDC_SE_ENDE_ORIGINAL, IDC_SE_ENDE_ERSTE, IDC_SE_ENDE_START, "auf Startpunkt");
    const std::vector<DialogItemTemplate> rest = {
        {1614, "STATIC", SS_LEFT, "X:", 7, 123, 10, 8},
        // The row ends before the end side's column at 123.
        {IDC_SE_START_X, "EDIT", kEdit | WS_GROUP, "", 18, 121, 32, 12},
        {1616, "STATIC", SS_LEFT, "mm", 52, 123, 12, 8},
        {1617, "STATIC", SS_LEFT, "Y:", 64, 123, 10, 8},
        {IDC_SE_START_Y, "EDIT", kEdit, "", 74, 121, 32, 12},
        {1619, "STATIC", SS_LEFT, "mm", 108, 123, 12, 8},
        {IDC_SE_ENDNADEL, "BUTTON", kCheck, "Endnadel = Startnadel", 123, 121, 100, 10},
        {IDC_SE_ZUSATZWEG, "BUTTON", kCheck, "Zusatzweg", 123, 135, 60, 10},
        {1610, "STATIC", SS_LEFT, "X:", 123, 150, 10, 8},
        {IDC_SE_ZUSATZ_X, "EDIT", kEdit, "", 134, 148, 35, 12},
        {1611, "STATIC", SS_LEFT, "mm", 171, 150, 12, 8},
        {1612, "STATIC", SS_LEFT, "Y:", 184, 150, 10, 8},
        {IDC_SE_ZUSATZ_Y, "EDIT", kEdit, "", 195, 148, 35, 12},
        {1613, "STATIC", SS_LEFT, "mm", 232, 150, 12, 8},
        {IDC_SE_ZEIGE_STICHE, "BUTTON", kCheck, "Stiche zum Start- und Endpunkt anzeigen", 7, 168, 160, 10},
        {IDC_SE_BEIM_SPEICHERN, "BUTTON", kCheck, "beim Speichern anzeigen", 7, 182, 110, 10},
        {-1, "BUTTON", BS_GROUPBOX, "Speichern als Standard", 7, 196, 140, 28},
        {IDC_SE_NEUE_MUSTER, "BUTTON", kKnopf, "neue Muster", 13, 206, 60, 14},
        {IDC_SE_GELADENE_MUSTER, "BUTTON", kKnopf, "geladene Muster", 80, 206, 60, 14},
        {IDOK, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, "OK", 160, 210, 45, 14},
        {IDCANCEL, "BUTTON", kKnopf, "Abbrechen", 210, 210, 45, 14},
    };
    items.insert(items.end(), rest.begin(), rest.end());
    ui::AddDialogResource(gdi::ModuleHandle(gdi::kProgramModule), IDD_START_ENDPUNKT,
                          {"Start und Endpunkt setzen", kModal, 0, 0, 262, 231, "MS Sans Serif", 8, items});
}
