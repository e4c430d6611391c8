#include <iterator>

#include "dialogs/kopfselektion/KopfSelektionDlg.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/controls/ListCtrl.h"
#include "platform/ui/dialogs/DialogTemplate.h"

namespace {

constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kListe = LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP;
constexpr DWORD kKnopf = BS_PUSHBUTTON | WS_TABSTOP;

const StringResource kTexte[] = {
    {IDS_KS_BEZEICHNUNG, "Bezeichnung"},
    {IDS_KS_NUMMER, "Nr."},
    {IDS_KS_KOEPFE, "K\xF6pfe"},
};

}  // namespace

void AddKopfSelektionResources() {
    const HINSTANCE program = gdi::ModuleHandle(gdi::kProgramModule);
    gdi::AddStringResources(program, kTexte, std::size(kTexte));
    ui::AddDialogResource(
        program, IDD_KOPFSELEKTION,
        {"Kopfselektion",
         kModal,
         0,
         0,
         529,
         290,
         "MS Sans Serif",
         8,
         {{-1, "BUTTON", BS_GROUPBOX, "Global", 7, 4, 515, 122},
          {IDC_KS_GLOBAL, WC_LISTVIEW, kListe, "", 14, 15, 501, 88},
          {IDC_KS_IN_LOKAL, "BUTTON", kKnopf, "In lokale Liste \xFC" "bernehmen", 14, 107, 120, 14},
          {IDC_KS_IN_GLOBAL, "BUTTON", kKnopf, "In globale Liste \xFC" "bernehmen", 14, 250, 120, 14},
          {-1, "BUTTON", BS_GROUPBOX, "Lokal", 7, 130, 515, 139},
          {IDC_KS_LOKAL, WC_LISTVIEW, kListe, "", 14, 141, 501, 104},
          {IDC_KS_ALLE_KOEPFE, "BUTTON", kKnopf, "Alle K\xF6pfe einschalten (0)", 7, 273, 100, 14},
          {IDOK, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, "Auswahl verwenden", 192, 273, 80, 14},
          {IDC_KS_ENTFERNEN, "BUTTON", kKnopf, "Kopfschaltung entfernen", 276, 273, 90, 14},
          {IDC_KS_SCHLIESSEN, "BUTTON", kKnopf, "Schliessen", 370, 273, 70, 14},
          {IDCANCEL, "BUTTON", kKnopf, "Abbrechen", 452, 273, 70, 14}}});
}
