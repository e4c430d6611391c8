/*
 * Shows the undo limit in a single number field and hands a changed value straight to the undo
 * manager. The constructor registers the template and fetches the current limit, the base's
 * OnInitDialog puts it into the edit, and reading the control on OK checks and stores it.
 */
#include "dialogs/einstellungen/UndoSchritteDlg.h"

#include "document/undo/UndoManager.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/controls/ControlStyles.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"

namespace {

constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

}  // namespace

void AddUndoSchritteResources() {
    // The literals are split because a hex escape takes every hex digit that follows: unsplit, the
    // c after \xFC would become part of the character code.
    ui::AddDialogResource(gdi::ModuleHandle(gdi::kProgramModule), IDD_UNDO_SCHRITTE,
                          {"R\xFC" "ckg\xE4" "ngig Schritte",
                           kModal,
                           0,
                           0,
                           186,
                           48,
                           "MS Sans Serif",
                           8,
                           {{-1, "STATIC", SS_LEFT, "R\xFC" "ckg\xE4" "ngig Schritte", 8, 12, 70, 8},
                            {IDC_US_ANZAHL, "EDIT", ES_AUTOHSCROLL | ES_NUMBER | ES_RIGHT | WS_BORDER | WS_TABSTOP,
                             "", 80, 10, 36, 12},
                            {IDOK, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, "OK", 128, 6, 50, 14},
                            {IDCANCEL, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, "Abbrechen", 128, 24, 50, 14}}});
}

CUndoSchritteDlg::CUndoSchritteDlg(CWnd* parent) : CDialog(IDD_UNDO_SCHRITTE, parent) {
    AddUndoSchritteResources();
    m_nSchritte = GetMaxUndoCount();
}

BOOL CUndoSchritteDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    return TRUE;
}

void CUndoSchritteDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_US_ANZAHL, m_nSchritte);
    DDV_MinMaxInt(pDX, m_nSchritte, kMinSchritte, kMaxSchritte);
    // A number outside 10 to 999 fails the exchange, and the limit in use stays unchanged.
    if (pDX->m_bSaveAndValidate && !pDX->Failed()) {
        SetMaxUndoCount(m_nSchritte);
    }
}
