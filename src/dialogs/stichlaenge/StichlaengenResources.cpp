#include "dialogs/stichlaenge/StichlaengenResources.h"

#include <vector>

#include "dialogs/stichlaenge/StichdistanzRampenDlg.h"
#include "dialogs/stichlaenge/StichlaengenDlg.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/dialogs/DialogTemplate.h"

namespace {

constexpr DWORD kOhneTitel = WS_POPUP | DS_MODALFRAME;
constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kKnopf = BS_PUSHBUTTON | WS_TABSTOP;
constexpr DWORD kOk = BS_DEFPUSHBUTTON | WS_TABSTOP;
constexpr DWORD kEdit = ES_AUTOHSCROLL | ES_RIGHT | WS_BORDER | WS_TABSTOP;
constexpr DWORD kProzentEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | ES_NUMBER;

void AddEinWert(HINSTANCE program, UINT idd, const char* label, int edit) {
    ui::AddDialogResource(program, idd,
                          {"",
                           kOhneTitel,
                           0,
                           0,
                           180,
                           44,
                           "MS Sans Serif",
                           8,
                           {{-1, "STATIC", SS_LEFT, label, 7, 9, 80, 8},
                            {edit, "EDIT", kEdit, "", 88, 7, 40, 12},
                            {-1, "STATIC", SS_LEFT, "mm", 131, 9, 14, 8},
                            {IDOK, "BUTTON", kOk, "OK", 36, 25, 50, 14},
                            {IDCANCEL, "BUTTON", kKnopf, "Abbrechen", 94, 25, 50, 14}}});
}

DialogItemTemplate Zeile(int id, const char* klasse, DWORD stil, const char* text, int x, int y, int cx, int cy) {
    return {id, klasse, stil, text, short(x), short(y), short(cx), short(cy)};
}

// Nine group boxes in three rows of three, each with its five edits in the
// rows "Unten ... mm + ... %", "Mitte ... mm" and "Oben ... mm - ... %".
void AddRampen(HINSTANCE program) {
    constexpr int kBreite = 118;
    constexpr int kHoehe = 62;
    std::vector<DialogItemTemplate> items;
    for (int r = 0; r < CStichdistanzRampenDlg::kRampen; ++r) {
        const int x = 7 + (r % 3) * (kBreite + 6);
        const int y = 7 + (r / 3) * (kHoehe + 4);
        static const char* const kTitel[] = {"Rampe 1", "Rampe 2", "Rampe 3", "Rampe 4", "Rampe 5",
                                             "Rampe 6", "Rampe 7", "Rampe 8", "Rampe 9"};
        const int* e = CStichdistanzRampenDlg::kEdits[r];
        items.push_back(Zeile(-1, "BUTTON", BS_GROUPBOX, kTitel[r], x, y, kBreite, kHoehe));
        items.push_back(Zeile(-1, "STATIC", SS_LEFT, "Unten", x + 6, y + 15, 24, 8));
        items.push_back(Zeile(e[0], "EDIT", kEdit, "", x + 32, y + 13, 26, 12));
        items.push_back(Zeile(-1, "STATIC", SS_LEFT, "mm  +", x + 60, y + 15, 22, 8));
        items.push_back(Zeile(e[1], "EDIT", kProzentEdit, "", x + 82, y + 13, 18, 12));
        items.push_back(Zeile(-1, "STATIC", SS_LEFT, "%", x + 102, y + 15, 8, 8));
        items.push_back(Zeile(-1, "STATIC", SS_LEFT, "Mitte", x + 6, y + 31, 24, 8));
        items.push_back(Zeile(e[2], "EDIT", kEdit, "", x + 32, y + 29, 26, 12));
        items.push_back(Zeile(-1, "STATIC", SS_LEFT, "mm", x + 60, y + 31, 22, 8));
        items.push_back(Zeile(-1, "STATIC", SS_LEFT, "Oben", x + 6, y + 47, 24, 8));
        items.push_back(Zeile(e[3], "EDIT", kEdit, "", x + 32, y + 45, 26, 12));
        items.push_back(Zeile(-1, "STATIC", SS_LEFT, "mm  -", x + 60, y + 47, 22, 8));
        items.push_back(Zeile(e[4], "EDIT", kProzentEdit, "", x + 82, y + 45, 18, 12));
        items.push_back(Zeile(-1, "STATIC", SS_LEFT, "%", x + 102, y + 47, 8, 8));
    }
    const int unten = 7 + 3 * (kHoehe + 4);
    items.push_back(Zeile(IDOK, "BUTTON", kOk, "OK", 130, unten, 50, 14));
    items.push_back(Zeile(IDCANCEL, "BUTTON", kKnopf, "Abbrechen", 192, unten, 50, 14));
    ui::AddDialogResource(program, IDD_STICHDISTANZ_RAMPEN,
                          {"Stichdistanzrampen", kModal, 0, 0, short(3 * (kBreite + 6) + 8), short(unten + 21),
                           "MS Sans Serif", 8, items});
}

}  // namespace

void AddStichlaengenResources() {
    const HINSTANCE program = gdi::ModuleHandle(gdi::kProgramModule);
    AddEinWert(program, IDD_MAXIMALER_STICH, "Stiche gestrichelt ab:", IDC_SL_WERT);
    AddEinWert(program, IDD_STICHE_AUSBLENDEN, "Stiche ausblenden ab:", IDC_SL_WERT);
    AddEinWert(program, IDD_MINIMALER_STICH, "Minimale Stichl\xE4nge :", IDC_SL_MINIMAL_WERT);
    AddRampen(program);
}
