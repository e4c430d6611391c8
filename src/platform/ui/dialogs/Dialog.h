#pragma once
// Dialogs from templates: modal (a nested loop offered to the modal hook
// first) and modeless, OnInitDialog once the controls exist, OK and Cancel,
// the default button, data exchange, and the keyboard navigation of a
// dialog (Tab over WS_TABSTOP controls, arrows inside WS_GROUP groups,
// Enter for the default button, Escape for Cancel, mnemonics), each key
// first offered to the focused control through WM_GETDLGCODE.

#include "platform/gdi/Font.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalHook.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/controls/ControlMessages.h"
#include "platform/ui/controls/ControlStyles.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
    DECLARE_MESSAGE_MAP()
public:
    CDialog();
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

    // Runs the dialog modally; the EndDialog result, -1 when the template
    // is missing or the window cannot be made.
    virtual INT_PTR DoModal();
    // A modeless dialog; visible when its template says WS_VISIBLE.
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    // Ends a modal dialog with the result; hides a modeless one.
    void EndDialog(int nResult);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void GotoDlgCtrl(CWnd* pWndCtrl);
    void SetDefID(UINT nID);
    DWORD GetDefID() const;
    // Dialog units to pixels with this dialog's font.
    void MapDialogRect(LPRECT lpRect) const;
    // The dialog's handling of a keyboard message; TRUE when it took it.
    BOOL IsDialogMessage(LPMSG lpMsg);
    BOOL PreTranslateMessage(MSG* pMsg) override;

    UINT m_nIDHelp = 0;
    UINT m_nIDTemplate = 0;
    CWnd* m_pParentWnd = nullptr;

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    // The template to build from (the registry's by default).
    virtual const ui::DialogResource* GetTemplate() const;
    // Builds the window and its controls from the template and sends
    // WM_INITDIALOG. asChild: a child dialog (property page, template
    // inside a common dialog) at (x, y) in the parent's client area.
    BOOL CreateFromTemplate(const ui::DialogResource& dialog, CWnd* pParentWnd, bool asChild,
                            POINT childOrigin = POINT{0, 0});
    bool IsModalRunning() const { return m_bInModalLoop; }
    // What the modal hook is told this dialog is.
    ui::ModalKind m_modalKind = ui::ModalKind::Dialog;

    LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);

private:
    bool m_bInModalLoop = false;
    bool m_bEnded = false;
    int m_nResult = 0;
    UINT m_nDefId = IDOK;
    SIZE m_baseUnits{6, 13};
    CFont m_templateFont;  // the template's face and size, given to every control

    void InstallDialogProcedure();
    bool NavigateByKey(LPMSG lpMsg);
    bool ChooseByMnemonic(char key);
    void PressButton(int id);
};

// Ends the dialog of the handle (a procedure put in front of a dialog's own
// has no object to call); FALSE when the handle is no dialog.
BOOL EndDialog(HWND hDlg, INT_PTR nResult);

// The modal hook drives a dialog by control id as a user would: texts,
// checks, selections and clicks, each with the notifications it causes.
namespace ui {
class DialogDriver {
public:
    explicit DialogDriver(HWND dialog) : m_dialog(dialog) {}
    // The control of the id (in a child dialog too), or nullptr.
    HWND Item(int id) const;
    void SetText(int id, const char* text) const;
    CString Text(int id) const;
    // Clicks a check box or radio button until it shows the state.
    void Check(int id, UINT state) const;
    // Selects an entry of a list or combo box as the user would.
    void Select(int id, int index) const;
    void Click(int id) const;
    // A property sheet's page, as a click on its tab.
    void ShowPage(int index) const;
    // A file chooser's name typed and confirmed.
    void ChooseFile(const char* name) const;
    HWND Window() const { return m_dialog; }

private:
    HWND m_dialog;
};
}  // namespace ui
