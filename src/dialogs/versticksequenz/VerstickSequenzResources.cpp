/*
 * Enters the template of the sequence editor, whose drawing area is only reserved here by a push
 * button that the dialog later hides behind its pane. The dialog's constructor calls this before
 * the window is created.
 */
#include "dialogs/versticksequenz/VerstickSequenzResources.h"

#include "dialogs/versticksequenz/VerstickSequenzDlg.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/controls/ControlStyles.h"
#include "platform/ui/dialogs/DialogTemplate.h"

namespace {

constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kKnopf = BS_PUSHBUTTON | WS_TABSTOP;
constexpr DWORD kOk = BS_DEFPUSHBUTTON | WS_TABSTOP;
constexpr DWORD kTabs = WS_TABSTOP;  // tabs of fixed width: this layer's tabs fit their text
// Report view is needed for the columns. A single selectable row matches the one selected point of
// the pane, and LVS_SHOWSELALWAYS keeps it visible while the focus is in the drawing.
constexpr DWORD kListe = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP;
// ES_NUMBER admits only digits from the keyboard, which suits a whole percentage.
constexpr DWORD kEdit = ES_NUMBER | ES_RIGHT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

}  // namespace

void AddVerstickSequenzResources() {
    const HINSTANCE program = gdi::ModuleHandle(gdi::kProgramModule);
    // "ansticken" opens the radio group and "versticken" follows it, which gives them the indices
    // 0 and 1 that DDX_Radio exchanges with m_nArt; swapping them would swap the two kinds. The
    // size of the placeholder, 250 by 216 units, becomes the size of the drawing. BS_PUSHLIKE
    // makes the insert check box look like a button that stays pressed while the mode is on.
    ui::AddDialogResource(
        program, IDD_VERSTICK_SEQUENZ,
        {"Versticksequenz Editor",
         kModal,
         0,
         0,
         370,
         250,
         "MS Sans Serif",
         8,
         {{IDC_VS_TABS, "SysTabControl32", kTabs, "", 4, 4, 362, 242},
          {IDC_ZEICHNEN_VIEW, "BUTTON", kKnopf, "x", 14, 24, 250, 216},
          {IDC_VS_ANSTICKEN, "BUTTON", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, "ansticken", 272,
           24, 60, 10},
          {IDC_VS_VERSTICKEN, "BUTTON", BS_AUTORADIOBUTTON, "versticken", 272, 36, 60, 10},
          {-1, "BUTTON", BS_GROUPBOX, "Max. Ausdehnung", 270, 50, 90, 40},
          {IDC_VS_AUSDEHNUNG, "EDIT", kEdit, "", 276, 62, 26, 12},
          {-1, "STATIC", SS_LEFT, "%", 305, 64, 10, 8},
          {-1, "STATIC", SS_LEFT, "von Deckstichbreite", 276, 77, 80, 8},
          {IDC_VS_LISTE, "SysListView32", kListe, "", 270, 94, 90, 100},
          {IDC_VS_EINFUEGEN, "BUTTON", BS_AUTOCHECKBOX | BS_PUSHLIKE | WS_TABSTOP, "Einf\xFCgen",
           270, 198, 43, 14},
          {IDC_VS_LOESCHEN, "BUTTON", kKnopf, "L\xF6schen", 317, 198, 43, 14},
          {IDOK, "BUTTON", kOk, "OK", 270, 226, 43, 14},
          {IDCANCEL, "BUTTON", kKnopf, "Abbrechen", 317, 226, 43, 14}}});
}
