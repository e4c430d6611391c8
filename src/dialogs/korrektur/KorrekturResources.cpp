#include "dialogs/korrektur/KorrekturResources.h"

#include <iterator>

#include "controls/GezeichneteBilder.h"
#include "dialogs/korrektur/PlattstichKorrekturDlg.h"
#include "dialogs/korrektur/VerzahnungAutomatikDlg.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/dialogs/DialogTemplate.h"

namespace {

constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kKnopf = BS_PUSHBUTTON | WS_TABSTOP;
constexpr DWORD kOk = BS_DEFPUSHBUTTON | WS_TABSTOP;
constexpr DWORD kEdit = ES_AUTOHSCROLL | ES_RIGHT | WS_BORDER | WS_TABSTOP;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD kBild = SS_BITMAP | SS_CENTERIMAGE;

// Ids of the labels that need no name of their own.
constexpr int kWinkelLabel = 1174;
constexpr int kGradLabel = 1175;

const StringResource kTexte[] = {
    {IDS_VA_GESAMT_ZU_KLEIN, "Der Gesamtverzahnungsbereich muss gr\xF6\xDF" "er als der unverzahnte Bereich sein"},
};

// The diagram of the two widths: a satin band (grey) overlapping the next
// (dark) over the total width, with the middle stripe left unshaded.
constexpr int kBildSeite = 32;
COLORREF BreitenPixel(int x, int y) {
    constexpr COLORREF kHell = RGB(255, 255, 255);
    constexpr COLORREF kOben = RGB(160, 160, 160);
    constexpr COLORREF kUnten = RGB(64, 64, 64);
    constexpr COLORREF kMasse = RGB(200, 0, 0);
    if (y == 1 || y == kBildSeite - 2) {
        return (x >= 4 && x < kBildSeite - 4) || (y == 1 && x >= 13 && x < 19) ? kMasse : kHell;
    }
    if (y < 4 || y >= kBildSeite - 4) {
        return kHell;
    }
    // Alternating teeth over the interlocked parts, nothing over the middle.
    const bool zahn = ((y / 3) % 2) == 0;
    if (x >= 4 && x < 13) {
        return zahn ? kOben : kUnten;
    }
    if (x >= 19 && x < kBildSeite - 4) {
        return zahn ? kUnten : kOben;
    }
    if (x >= 13 && x < 19) {
        return RGB(230, 230, 230);
    }
    return x < 4 ? kOben : kUnten;
}

constexpr GezeichnetesBild kBilder[] = {{IDB_VA_BREITEN, BreitenPixel}};

void AddVerzahnung(HINSTANCE program) {
    ui::AddDialogResource(program, IDD_VERZAHNUNG_AUTOMATIK,
                          {"Verzahnungslinienautomatik",
                           kModal,
                           0,
                           0,
                           236,
                           80,
                           "MS Sans Serif",
                           8,
                           {{IDC_VA_UNVERZAHNT, "EDIT", kEdit, "", 7, 17, 40, 12},
                            {-1, "STATIC", SS_LEFT, "mm", 50, 19, 14, 8},
                            {IDC_VA_BILD, "STATIC", kBild, "", 68, 7, 32, 32},
                            {IDC_VA_GESAMT, "EDIT", kEdit, "", 104, 17, 36, 12},
                            {-1, "STATIC", SS_LEFT, "mm", 143, 19, 14, 8},
                            {IDOK, "BUTTON", kOk, "Verzahnungslinien berechnen", 7, 50, 108, 14},
                            {IDC_VA_BEARBEITEN, "BUTTON", kKnopf, "Verzahnungslinien bearbeiten", 121, 50, 108, 14},
                            {IDC_VA_ENTFERNEN, "BUTTON", kKnopf, "Automatik entfernen", 162, 7, 68, 14},
                            {IDCANCEL, "BUTTON", kKnopf, "Abbrechen", 162, 25, 68, 14}}});
}

void AddPlattstich(HINSTANCE program) {
    // Three pairs of edits share two places: side 1 / both sides / X axis
    // in the first, side 2 / Y axis in the second. The angle label is the
    // window before its edit and the degree sign the one after it.
    ui::AddDialogResource(program, IDD_PLATTSTICH_KORREKTUR,
                          {"Plattstichkorrektur",
                           kModal,
                           0,
                           0,
                           200,
                           100,
                           "MS Sans Serif",
                           8,
                           {{IDC_PK_BEIDSEITIG, "BUTTON", kCheck, "beidseitig", 7, 7, 70, 10},
                            {IDC_PK_ACHSENBEZOGEN, "BUTTON", kCheck, "achsenbezogen", 7, 20, 70, 10},
                            {IDC_PK_SEITE1_LABEL, "STATIC", SS_LEFT, "Seite 1", 7, 39, 50, 8},
                            {IDC_PK_SEITE1, "EDIT", kEdit | ES_NUMBER, "", 60, 37, 35, 12},
                            {IDC_PK_BEIDE_LABEL, "STATIC", SS_LEFT, "beidseitig", 7, 39, 50, 8},
                            {IDC_PK_BEIDE, "EDIT", kEdit | ES_NUMBER, "", 60, 37, 35, 12},
                            {IDC_PK_X_LABEL, "STATIC", SS_LEFT, "X Achse", 7, 39, 50, 8},
                            {IDC_PK_X, "EDIT", kEdit | ES_NUMBER, "", 60, 37, 35, 12},
                            {IDC_PK_PROZENT1, "STATIC", SS_LEFT, "%", 98, 39, 10, 8},
                            {IDC_PK_SEITE2_LABEL, "STATIC", SS_LEFT, "Seite 2", 7, 55, 50, 8},
                            {IDC_PK_SEITE2, "EDIT", kEdit | ES_NUMBER, "", 60, 53, 35, 12},
                            {IDC_PK_Y_LABEL, "STATIC", SS_LEFT, "Y Achse", 7, 55, 50, 8},
                            {IDC_PK_Y, "EDIT", kEdit | ES_NUMBER, "", 60, 53, 35, 12},
                            {IDC_PK_PROZENT2, "STATIC", SS_LEFT, "%", 98, 55, 10, 8},
                            {kWinkelLabel, "STATIC", SS_LEFT, "Plattstichwinkel", 7, 75, 50, 8},
                            {IDC_PK_WINKEL, "EDIT", kEdit | ES_NUMBER, "", 60, 73, 35, 12},
                            {kGradLabel, "STATIC", SS_LEFT, "\xB0", 98, 75, 10, 8},
                            {IDC_PK_VORSCHAU, "BUTTON", kOk, "Vorschau", 143, 7, 50, 14},
                            {IDOK, "BUTTON", kKnopf, "OK", 143, 24, 50, 14},
                            {IDCANCEL, "BUTTON", kKnopf, "Abbrechen", 143, 41, 50, 14}}});
}

}  // namespace

void AddKorrekturResources() {
    const HINSTANCE program = gdi::ModuleHandle(gdi::kProgramModule);
    gdi::AddStringResources(program, kTexte, std::size(kTexte));
    AddGezeichneteBilder(kBilder, std::size(kBilder), kBildSeite);
    AddVerzahnung(program);
    AddPlattstich(program);
}
