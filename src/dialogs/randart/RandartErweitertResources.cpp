#include "dialogs/randart/RandartErweitertResources.h"

#include <iterator>
#include <vector>

#include "controls/GezeichneteBilder.h"
#include "dialogs/randart/RandartErweitertDlg.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/controls/ControlStyles.h"
#include "platform/ui/dialogs/DialogTemplate.h"

namespace {

constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kKnopf = BS_PUSHBUTTON | WS_TABSTOP;
constexpr DWORD kBildKnopf = BS_PUSHBUTTON | BS_BITMAP | WS_TABSTOP;
constexpr DWORD kOk = BS_DEFPUSHBUTTON | WS_TABSTOP;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD kSlider = TBS_VERT | TBS_NOTICKS | WS_TABSTOP;
constexpr DWORD kEdit = ES_NUMBER | ES_RIGHT | WS_BORDER | WS_TABSTOP;
constexpr DWORD kCombo =
    CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP;
constexpr int kBildSeite = 16;

const StringResource kTexte[] = {
    {IDS_RE_SPEICHERN, "Einstellung in Liste speichern?"},
    {IDS_RE_UEBERSCHREIBEN,
     "Einstellung in Liste \xFC"
     "berschreiben?"},
    {IDS_RE_LOESCHEN, "Einstellung in Liste l\xF6schen?"},
};

// Save: a green plus; overwrite: a blue down arrow onto a bar; delete: a red cross.
bool Rand(int v) {
    return v < 2 || v > kBildSeite - 3;
}
COLORREF Plus(int x, int y) {
    return !Rand(x) && !Rand(y) && (x == 7 || x == 8 || y == 7 || y == 8) ? RGB(0, 128, 0)
                                                                          : RGB(192, 192, 192);
}
COLORREF Pfeil(int x, int y) {
    const bool schaft = (x == 7 || x == 8) && y >= 5 && y < 12;
    const bool spitze = y < 6 && y >= 2 && x >= 4 + y - 2 && x <= 11 - (y - 2);
    const bool balken = y == 13 && x >= 3 && x <= 12;
    return schaft || spitze || balken ? RGB(0, 0, 192) : RGB(192, 192, 192);
}
COLORREF Kreuz(int x, int y) {
    const bool auf = !Rand(x) && !Rand(y) && (x - y >= -1 && x - y <= 1);
    const bool ab = !Rand(x) && !Rand(y) && (x + y >= kBildSeite - 2 && x + y <= kBildSeite);
    return auf || ab ? RGB(192, 0, 0) : RGB(192, 192, 192);
}

DialogItemTemplate Item(int id, const char* klasse, DWORD stil, const char* text, int x, int y,
                        int cx, int cy) {
    return {id, klasse, stil, text, short(x), short(y), short(cx), short(cy)};
}

}  // namespace

void AddRandartErweitertResources() {
    const HINSTANCE program = gdi::ModuleHandle(gdi::kProgramModule);
    gdi::AddStringResources(program, kTexte, std::size(kTexte));
    static const GezeichnetesBild kBilder[] = {
        {IDB_RE_SPEICHERN, Plus}, {IDB_RE_UEBERSCHREIBEN, Pfeil}, {IDB_RE_LOESCHEN, Kreuz}};
    AddGezeichneteBilder(kBilder, std::size(kBilder), kBildSeite);

    std::vector<DialogItemTemplate> items;
    items.push_back(Item(IDC_RE_LABEL, "STATIC", SS_LEFT, "Randfolge:", 7, 7, 80, 8));
    for (int i = 0; i < CRandartErweitertDlg::kZeilen; ++i) {
        const CRandartErweitertDlg::ZeilenIds& z = CRandartErweitertDlg::kZeilenIds[i];
        const int x = 7 + i * 22;
        items.push_back(Item(z.check, "BUTTON", kCheck, "", x + 5, 19, 10, 10));
        items.push_back(Item(z.slider, TRACKBAR_CLASS, kSlider, "", x + 2, 31, 16, 80));
        items.push_back(Item(z.edit, "EDIT", kEdit, "", x, 113, 20, 12));
    }
    // The template height holds the dropped list, about 458 pixels.
    items.push_back(Item(IDC_RE_VORLAGEN, "COMBOBOX", kCombo, "", 210, 19, 120, 229));
    items.push_back(Item(IDC_RE_SPEICHERN, "BUTTON", kBildKnopf, "", 210, 113, 20, 14));
    items.push_back(Item(IDC_RE_UEBERSCHREIBEN, "BUTTON", kBildKnopf, "", 234, 113, 20, 14));
    items.push_back(Item(IDC_RE_LOESCHEN, "BUTTON", kBildKnopf, "", 258, 113, 20, 14));
    items.push_back(Item(IDOK, "BUTTON", kOk, "OK", 226, 134, 50, 14));
    items.push_back(Item(IDCANCEL, "BUTTON", kKnopf, "Abbrechen", 280, 134, 50, 14));
    ui::AddDialogResource(program, IDD_RANDART_ERWEITERT,
                          {"Randart erweitert", kModal, 0, 0, 338, 155, "MS Sans Serif", 8, items});
}
