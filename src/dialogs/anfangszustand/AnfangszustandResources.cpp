/*
 * Builds the dialog template and the combo strings in code and registers both with the program
 * module under the ids the dialog class uses. Paar and Wert append whole rows, so rows of one
 * column share their geometry. Item order carries meaning, because radio values are positions
 * within a WS_GROUP run. The numeric ids here and the constants in the dialog's source must be
 * changed together.
 */
#include <iterator>
#include <vector>

#include "dialogs/anfangszustand/AnfangszustandDlg.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/dialogs/DialogTemplate.h"

namespace {

constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kKnopf = BS_PUSHBUTTON | WS_TABSTOP;
constexpr DWORD kEdit = ES_AUTOHSCROLL | ES_RIGHT | WS_BORDER | WS_TABSTOP;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD kRadio = BS_AUTORADIOBUTTON;
constexpr DWORD kCombo = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
// Row pitch in dialog units; the 10-unit controls leave a gap of 3.
constexpr short kZeile = 13;

// A row of the left column: its label or check box and the pair of
// "aus"/"ein" radios.
void Paar(std::vector<DialogItemTemplate>& items, int kopf, bool check, const char* text, int radio, short y) {
    items.push_back({kopf, check ? "BUTTON" : "STATIC", check ? kCheck : DWORD(SS_LEFT), text, 7, y, 60, 10});
    // WS_GROUP starts a new group at the first radio and is missing from the second, so each row
    // excludes only within itself and yields 0 or 1. The second radio takes radio + 1, which no
    // other control may use.
    items.push_back({radio, "BUTTON", kRadio | WS_GROUP | WS_TABSTOP, "", 72, y, 10, 10});
    items.push_back({radio + 1, "BUTTON", kRadio, "", 92, y, 10, 10});
}

// A row of the right column: a check box and its edit.
void Wert(std::vector<DialogItemTemplate>& items, int check, const char* text, int edit, short y) {
    // WS_GROUP closes whatever radio group came before, so no earlier pair runs on into this
    // column.
    items.push_back({check, "BUTTON", kCheck | WS_GROUP, text, 125, y, 68, 10});
    // Starts one unit higher and is two units taller than the box, so both share the same centre
    // line.
    items.push_back({edit, "EDIT", kEdit, "", 196, short(y - 1), 30, 12});
}

}  // namespace

void AddAnfangszustandResources() {
    // The small and large stitch controls overlap on purpose: "Nadel" and "Rapportmuster" both sit
    // at 7, 35, and the dialog shows one set at a time. The three mode radios must keep this
    // order, since their positions 0, 1, 2 are the mode values, although the ids run 1326, 1328,
    // 1327.
    std::vector<DialogItemTemplate> items = {
        {-1, "BUTTON", BS_GROUPBOX, "Betriebsart", 7, 3, 246, 24},
        {1326, "BUTTON", kRadio | WS_GROUP | WS_TABSTOP, "Kleinstick", 12, 13, 50, 10},
        {1328, "BUTTON", kRadio, "Kleinstick mit Kopfselektion", 65, 13, 110, 10},
        {1327, "BUTTON", kRadio, "Gro\xDF" "stick", 185, 13, 55, 10},
        // Small stitch.
        {1329, "STATIC", SS_LEFT, "Nadel", 7, 35, 45, 8},
        {1330, "EDIT", kEdit | WS_GROUP, "", 60, 33, 30, 12},
        {1331, "STATIC", SS_LEFT, "Kopfabstand", 7, 51, 45, 8},
        {1338, "EDIT", kEdit, "", 60, 49, 40, 12},
        {1332, "STATIC", SS_LEFT, "mm", 103, 51, 12, 8},
        {1605, "BUTTON", kCheck, "Drehzahl", 7, 66, 60, 10},
        {1347, "STATIC", SS_LEFT, "Maschinentyp:", 122, 35, 50, 8},
        {1844, "COMBOBOX", kCombo, "", 175, 33, 75, 60},
        {1348, "STATIC", SS_LEFT, "Startzustand:", 122, 51, 50, 8},
        {1845, "COMBOBOX", kCombo, "", 175, 49, 75, 60},
        {1349, "STATIC", SS_LEFT, "Stickart:", 122, 67, 50, 8},
        {1847, "COMBOBOX", kCombo, "", 175, 65, 75, 60},
        // Large stitch.
        {1333, "STATIC", SS_LEFT, "Rapportmuster", 7, 35, 50, 8},
        {1334, "EDIT", kEdit | ES_NUMBER, "", 60, 33, 40, 12},
        {1335, "BUTTON", kKnopf, "Auswahl", 103, 33, 36, 12},
        {1336, "STATIC", SS_LEFT, "aus", 70, 50, 15, 8},
        {1337, "STATIC", SS_LEFT, "ein", 90, 50, 15, 8},
    };
    Paar(items, 1344, false, "Nadelstatus", 1345, 60);
    Paar(items, 1341, false, "Bohrer", 1342, short(60 + kZeile));
    Paar(items, 1378, false, "Schnellgang", 1379, short(60 + 2 * kZeile));
    Paar(items, 1355, true, "Schnurhebel", 1356, short(60 + 3 * kZeile));
    Paar(items, 1358, true, "Sperrzeug", 1359, short(60 + 4 * kZeile));
    Paar(items, 1361, true, "Bohrrolle", 1362, short(60 + 5 * kZeile));
    // The lowest row, at 60 + 6 * 13 = 138. The dialog measures its bottom edge to find how much
    // to cut in small stitch, so a row added below it needs a change there too.
    Paar(items, 1352, true, "2. Bohrer", 1353, short(60 + 6 * kZeile));
    items.push_back({1376, "STATIC", SS_LEFT, "max. Stichl\xE4nge", 143, 35, 52, 8});
    items.push_back({1377, "EDIT", kEdit | WS_GROUP, "", 196, 33, 30, 12});
    items.push_back({1339, "STATIC", SS_LEFT, "mm", 229, 35, 12, 8});
    Wert(items, 1364, "Bohrtiefe", 1365, 60);
    Wert(items, 1366, "Bremswalze", 1367, short(60 + kZeile));
    Wert(items, 1368, "gr. Fadenleiter", 1369, short(60 + 2 * kZeile));
    Wert(items, 1370, "kl. Fadenleiter", 1371, short(60 + 3 * kZeile));
    Wert(items, 1374, "Touren\xE4nderung", 1375, short(60 + 4 * kZeile));
    Wert(items, 1381, "Bohrerposition", 1340, short(60 + 5 * kZeile));
    // Positions for the full height; the dialog shifts both buttons when it changes its height.
    items.push_back({IDOK, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, "OK", 145, 157, 50, 14});
    items.push_back({IDCANCEL, "BUTTON", kKnopf, "Abbrechen", 203, 157, 50, 14});
    const HINSTANCE programm = gdi::ModuleHandle(gdi::kProgramModule);
    ui::AddDialogResource(programm, IDD_ANFANGSZUSTAND,
                          {"Anfangszustand", kModal, 0, 0, 260, 178, "MS Sans Serif", 8, items});
    // Three entries per combo in the order type, start state, kind. The place within each three is
    // the combo index and thus the stored value, so new wording is harmless but a new order is
    // not.
    static const StringResource kListen[] = {
        {IDS_AZ_LISTEN, "Standard"}, {IDS_AZ_LISTEN + 1, "Cornelly"}, {IDS_AZ_LISTEN + 2, "Sondermaschine"},
        {IDS_AZ_LISTEN + 3, "F-Kopf"}, {IDS_AZ_LISTEN + 4, "K-Kopf"}, {IDS_AZ_LISTEN + 5, "W-Kopf"},
        {IDS_AZ_LISTEN + 6, "Moos"},   {IDS_AZ_LISTEN + 7, "Kettel"}, {IDS_AZ_LISTEN + 8, "Wickel"}};
    gdi::AddStringResources(programm, kListen, std::size(kListen));
}
