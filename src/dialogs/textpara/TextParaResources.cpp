// The templates of the text parameter window and its three pages.

#include <iterator>

#include "dialogs/textpara/TextParaDialog.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/dialogs/DialogTemplate.h"

namespace {

constexpr DWORD kFenster = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kSeite = WS_CHILD | DS_CONTROL;
constexpr DWORD kFeld = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
// Shows "mixed" for letters of different border kinds.
constexpr DWORD kDreifach = BS_AUTO3STATE | WS_TABSTOP;
constexpr DWORD kListe = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;

// A label and a field beside it at row y of column x.
DialogItemTemplate Label(const char* text, int x, int y) {
    return {-1, "STATIC", SS_LEFT, text, short(x), short(y + 2), 62, 8};
}
DialogItemTemplate Feld(int id, int x, int y) {
    return {id, "EDIT", kFeld, "", short(x + 64), short(y), 34, 12};
}

// A page of two or four unnamed fields and its "Erweitert" button.
DialogTemplate Seite(std::initializer_list<int> felder) {
    DialogTemplate page{"", kSeite, 0, 0, 226, 62, "MS Sans Serif", 8, {}};
    int i = 0;
    for (int id : felder) {
        page.items.push_back({id, "EDIT", kFeld, "", short(7 + (i % 2) * 110), short(7 + (i / 2) * 18), 40, 12});
        ++i;
    }
    page.items.push_back({IDC_TP_ERWEITERT, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, "Erweitert", 164, 43, 55, 14});
    return page;
}

}  // namespace

void AddTextParaResources() {
    const HINSTANCE program = gdi::ModuleHandle(gdi::kProgramModule);
    DialogTemplate fenster{"Text Parameter", kFenster, 0, 0, 240, 250, "MS Sans Serif", 8, {}};
    auto& items = fenster.items;
    items.push_back(Label("Breite (%)", 7, 7));
    items.push_back(Feld(IDC_TP_BREITE, 7, 7));
    const struct {
        const char* text;
        int prozent;
        int mm;
    } abstaende[] = {
        {"Zeichenabstand", IDC_TP_ZEICHENABSTAND, IDC_TP_ZEICHENABSTAND_MM},
        {"Wortabstand", IDC_TP_WORTABSTAND, IDC_TP_WORTABSTAND_MM},
        {"Zeilenabstand", IDC_TP_ZEILENABSTAND, IDC_TP_ZEILENABSTAND_MM},
        {"Spaltenabstand", IDC_TP_SPALTENABSTAND, IDC_TP_SPALTENABSTAND_MM},
    };
    int y = 23;
    for (const auto& a : abstaende) {
        items.push_back(Label(a.text, 7, y));
        items.push_back(Feld(a.prozent, 7, y));
        items.push_back({-1, "STATIC", SS_LEFT, "%", 107, short(y + 2), 10, 8});
        items.push_back({a.mm, "EDIT", kFeld, "", 120, short(y), 34, 12});
        items.push_back({-1, "STATIC", SS_LEFT, "mm", 157, short(y + 2), 14, 8});
        y += 16;
    }
    items.push_back(Label("Drehwinkel", 7, y));
    items.push_back(Feld(IDC_TP_DREHWINKEL, 7, y));
    items.push_back({-1, "STATIC", SS_LEFT, "Stichlage", 120, short(y + 2), 40, 8});
    items.push_back({IDC_TP_STICHLAGE, "EDIT", kFeld, "", 162, short(y), 34, 12});
    y += 16;
    items.push_back(Label("Verstechen ab ..", 7, y));
    items.push_back(Feld(IDC_TP_VERSTECHEN_AB, 7, y));
    items.push_back({IDC_TP_VERSTECHTYP, "COMBOBOX", kListe, "", 120, short(y), 34, 80});
    y += 16;
    items.push_back(Label("Fadenschn. ab ..", 7, y));
    items.push_back(Feld(IDC_TP_FADENSCHNEIDEN_AB, 7, y));
    y += 16;
    items.push_back({-1, "STATIC", SS_LEFT, "\xDC" "bergang", 7, short(y + 2), 40, 8});
    items.push_back({IDC_TP_UEBERGANG, "COMBOBOX", kListe, "", 71, short(y), 80, 80});
    items.push_back({IDC_TP_EINSTICH, "BUTTON", BS_AUTO3STATE | WS_TABSTOP, "mit Einstich im \xDC" "bergang", 120, short(y + 16), 110, 10});
    y += 30;
    items.push_back({IDC_TP_FUELLUNG, "BUTTON", kCheck, "F\xFCllung", 7, short(y), 50, 10});
    items.push_back({IDC_TP_RAND, "BUTTON", kDreifach, "Rand", 62, short(y), 50, 10});
    items.push_back({IDC_TP_RUNNING, "BUTTON", kDreifach, "Running", 117, short(y), 50, 10});
    y += 14;
    items.push_back({IDC_TP_SEITEN, WC_TABCONTROL, WS_TABSTOP, "", 4, short(y), 232, short(250 - y - 4)});
    ui::AddDialogResource(program, IDD_TEXT_PARAMETER, fenster);
    ui::AddDialogResource(program, IDD_TEXT_SEITE_FUELLUNG, Seite({1100, 1096, 1105, 1104}));
    ui::AddDialogResource(program, IDD_TEXT_SEITE_RAND, Seite({1113, 1115, 1731}));
    ui::AddDialogResource(program, IDD_TEXT_SEITE_RANDLINIE, Seite({1112, 1114}));
    static const StringResource kUebergaenge[] = {{IDS_TP_UEBERGANG, "automatisch"}, {IDS_TP_UEBERGANG + 1, "Oberl\xE4nge"}};
    gdi::AddStringResources(program, kUebergaenge, std::size(kUebergaenge));
}
