/*
 * Turns a dialog template into a window with its controls and runs it, modal or modeless. DoModal
 * and Create both go through CreateFromTemplate, which makes the window, installs the handling of
 * dialog messages, adds the controls and then sends WM_INITDIALOG. The base OnInitDialog fills the
 * controls by UpdateData(FALSE), and OnOK reads them back by UpdateData(TRUE) before it calls
 * EndDialog. EndDialog records the result and stops the loop; DoModal destroys the window
 * afterwards. DialogDriver works a dialog from code, finding controls by id and sending the
 * messages and notifications that a user's actions would cause.
 */
#include "platform/ui/dialogs/Dialog.h"

#include "platform/gdi/DeviceCaps.h"
#include "platform/ui/Input.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalHook.h"
#include "platform/ui/WindowTable.h"
#include "platform/ui/app/WinApp.h"
#include "platform/ui/controls/ControlWindow.h"

#include <QWidget>
#include "platform/ui/dialogs/FileDialog.h"
#include "platform/ui/dialogs/PropertySheet.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_MESSAGE(WM_INITDIALOG, &CDialog::HandleInitDialog)
    ON_COMMAND(IDOK, &CDialog::OnOK)
    ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

namespace {

// A row of a class the layer does not build itself (the program's own
// window classes): a plain window of that class name, without an object,
// for the dialog's code to subclass.
HWND CreatePlainItem(const ui::ControlDesc& desc) {
    CWnd maker;
    if (!maker.CreateEx(desc.exStyle, desc.className, desc.text, desc.style, desc.rect, CWnd::FromHandle(desc.parent),
                        desc.id)) {
        return nullptr;
    }
    // Takes the handle off maker before maker goes out of scope, so the window outlives this local
    // object and another CWnd can take it over.
    return maker.UnsubclassWindow();
}

}  // namespace

CDialog::CDialog() = default;

// The template id doubles as the help id that F1 uses. No window exists until DoModal or Create.
CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDHelp(nIDTemplate), m_nIDTemplate(nIDTemplate),
                                                        m_pParentWnd(pParentWnd) {}

// A derived class can supply its own template here. DoModal and Create work on a copy of it; a
// null makes them answer -1 and FALSE.
const ui::DialogResource* CDialog::GetTemplate() const {
    return ui::FindDialogResource(nullptr, m_nIDTemplate);
}

// Needs the window, so it runs after CreateEx. The function set as extraDefault returns whether it
// handled the message and leaves the answer in result. It holds a bare pointer to this object,
// which therefore has to live as long as the window's record.
void CDialog::InstallDialogProcedure() {
    ui::WindowRecord* r = ui::Lookup(m_hWnd);
    if (r == nullptr) {
        return;
    }
    r->background = GetSysColor(COLOR_BTNFACE);
    const HWND self = m_hWnd;
    CDialog* dialog = this;
    r->extraDefault = [self, dialog](UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
        result = 0;
        switch (message) {
        case DM_GETDEFID:
            // DC_HASDEFID in the high word tells the caller that the low word is a real id; a
            // plain 0 means there is no default button.
            result = dialog->m_nDefId != 0 ? LRESULT(MAKELONG(WORD(dialog->m_nDefId), DC_HASDEFID)) : 0;
            return true;
        case DM_SETDEFID: {
            // The old default button becomes a plain one, the new one the default.
            CWnd* old = dialog->GetDlgItem(int(dialog->m_nDefId));
            // The control is asked for its kind first, so that a default id belonging to something
            // other than a default push button leaves that control's style alone.
            if (old != nullptr && (::SendMessage(old->m_hWnd, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) != 0) {
                old->SendMessage(BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
            }
            // Stored even when no control has the id; then only the old button changes its look.
            dialog->m_nDefId = UINT(wParam);
            CWnd* now = dialog->GetDlgItem(int(wParam));
            if (now != nullptr && (::SendMessage(now->m_hWnd, WM_GETDLGCODE, 0, 0) & DLGC_UNDEFPUSHBUTTON) != 0) {
                now->SendMessage(BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
            }
            result = TRUE;
            return true;
        }
        case WM_CLOSE: {
            // Closing a dialog is its Cancel.
            CWnd* cancel = dialog->GetDlgItem(IDCANCEL);
            // A disabled Cancel button blocks closing; a dialog without one still gets the
            // command, with a null control handle. Sent as WM_COMMAND, it reaches a derived
            // class's own handler for IDCANCEL.
            if (cancel == nullptr || cancel->IsWindowEnabled()) {
                ::SendMessage(self, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                              reinterpret_cast<LPARAM>(SafeHwnd(cancel)));
            }
            return true;
        }
        default:
            return false;
        }
    };
}

// Answers FALSE if the window or one of its controls cannot be made, or if the window is gone
// after WM_INITDIALOG. WS_VISIBLE is held back, so the callers decide when the finished dialog
// appears.
BOOL CDialog::CreateFromTemplate(const ui::DialogResource& dialog, CWnd* pParentWnd, bool asChild,
                                 POINT childOrigin) {
    // Kept in the member because MapDialogRect converts with the same units later.
    m_baseUnits = ui::DialogBaseUnits(dialog.faceName, dialog.pointSize);
    const RECT pixels = ui::MapDialogUnits(dialog.rect, m_baseUnits);
    const int width = pixels.right - pixels.left;
    const int height = pixels.bottom - pixels.top;
    DWORD style = dialog.style & ~WS_VISIBLE;
    DWORD exStyle = dialog.exStyle;
    int x = pixels.left;
    int y = pixels.top;
    if (asChild) {
        // A child dialog sits inside its parent without frame or caption, at childOrigin instead
        // of the template's position.
        style = (style & ~(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_MODALFRAME)) | WS_CHILD;
        // Besides its meaning for the Tab order, this style is how DialogDriver::Item recognises a
        // nested dialog.
        exStyle |= WS_EX_CONTROLPARENT;
        x = childOrigin.x;
        y = childOrigin.y;
    } else {
        style = (style & ~WS_CHILD) | WS_POPUP;
        // With DS_ABSALIGN the position already counts from the screen. Otherwise an owner whose
        // client area starts at (200, 100) moves a dialog placed at (10, 20) to (210, 120).
        if (pParentWnd != nullptr && (dialog.style & DS_ABSALIGN) == 0) {
            // Template positions count from the owner's client area.
            POINT origin{0, 0};
            pParentWnd->ClientToScreen(&origin);
            x += origin.x;
            y += origin.y;
        }
    }
    if (!CreateEx(exStyle, nullptr, dialog.caption, style, x, y, width, height, SafeHwnd(pParentWnd), 0)) {
        return FALSE;
    }
    // The template gives the client area; a frame around it adds to the window.
    CRect client;
    GetClientRect(&client);
    // For a wanted width of 300, a window of 300 whose client area is only 290 wide grows to 300 +
    // 300 - 290 = 310.
    if (client.Width() != width || client.Height() != height) {
        CRect window;
        GetWindowRect(&window);
        SetWindowPos(nullptr, 0, 0, window.Width() + width - client.Width(),
                     window.Height() + height - client.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // Installed ahead of WM_INITDIALOG, so that OnInitDialog can already call SetDefID.
    InstallDialogProcedure();
    // The old font goes first, since the same dialog object may be created again. Without a face
    // name the font stays empty and the controls are sent no WM_SETFONT.
    m_templateFont.DeleteObject();
    if (!dialog.faceName.IsEmpty()) {
        // CreatePointFont counts in tenths of a point: 8 points are passed as 80.
        m_templateFont.CreatePointFont(int(dialog.pointSize) * 10, dialog.faceName);
    }
    SetFont(&m_templateFont, FALSE);
    // IDOK stays the default unless the template has a button with BS_DEFPUSHBUTTON; the first
    // such button wins.
    m_nDefId = IDOK;
    bool defaultFound = false;
    for (const ui::DialogResource::Item& item : dialog.items) {
        ui::ControlDesc desc;
        desc.className = item.className;
        desc.text = item.text;
        // The controls may be visible at once, because they appear only when the dialog itself is
        // shown.
        desc.style = item.style | WS_CHILD | (item.hidden ? 0 : WS_VISIBLE);
        desc.exStyle = item.exStyle;
        desc.rect = ui::MapDialogUnits(item.rect, m_baseUnits);
        desc.parent = m_hWnd;
        desc.id = UINT(item.id);
        const HWND control = ui::IsControlClass(desc.className) ? ui::CreateControlWindow(desc) : CreatePlainItem(desc);
        if (control == nullptr) {
            // One control that cannot be made gives up the whole dialog; the controls made so far
            // go with their parent.
            DestroyWindow();
            return FALSE;
        }
        if (m_templateFont.m_hObject != nullptr) {
            ::SendMessage(control, WM_SETFONT, reinterpret_cast<WPARAM>(m_templateFont.m_hObject), FALSE);
        }
        if (!defaultFound && CString(item.className).CompareNoCase("BUTTON") == 0 &&
            (item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
            m_nDefId = UINT(item.id);
            defaultFound = true;
        }
    }
    // Centred before WM_INITDIALOG, so a position set in OnInitDialog is kept.
    if (!asChild && (dialog.style & DS_CENTER) != 0) {
        CenterWindow();
    }
    CWnd* first = GetNextDlgTabItem(nullptr);
    // FALSE means that the handler has set the focus itself. m_hWnd is tested after the call
    // because the handler may have destroyed the window, and the tab stop is looked up anew
    // because it may have disabled the first one.
    if (SendMessage(WM_INITDIALOG, reinterpret_cast<WPARAM>(SafeHwnd(first)), 0) != 0 && m_hWnd != nullptr) {
        // TRUE: the dialog leaves the focus to the first tab stop.
        if (CWnd* again = GetNextDlgTabItem(nullptr); again != nullptr && !asChild) {
            GotoDlgCtrl(again);
        }
    }
    return m_hWnd != nullptr;
}

// Answers -1 without a template. Otherwise m_nResult, which is still -1 if the window could not be
// made, goes through gate.Finish.
INT_PTR CDialog::DoModal() {
    const ui::DialogResource* dialog = GetTemplate();
    if (dialog == nullptr) {
        return -1;
    }
    ui::ModalRequest request;
    request.kind = m_modalKind;
    request.id = m_nIDTemplate;
    request.caption = dialog->caption;
    request.text = dialog->caption;
    request.cancelAnswer = IDCANCEL;
    ui::ModalGate gate(request);
    // The gate can answer in place of the dialog; then no window is made, OnInitDialog does not
    // run and the owner is left as it was.
    if (gate.AnsweredAtOnce()) {
        return gate.Answer();
    }
    CWnd* owner = m_pParentWnd != nullptr ? m_pParentWnd->GetTopLevelParent() : CWnd::FromHandle(ui::MainWindow());
    // An owner that is already disabled, for example by an outer dialog, is not enabled at the end
    // either; otherwise an inner dialog would free it too early.
    const bool ownerEnabled = owner != nullptr && owner->IsWindowEnabled();
    // The owner may go while the dialog runs (the program is ended): only its handle is kept.
    const HWND ownerHwnd = SafeHwnd(owner);
    if (ownerEnabled) {
        owner->EnableWindow(FALSE);
    }
    // Reset before the window is made, because OnInitDialog may already call EndDialog, and
    // because the object may run more than once.
    m_bEnded = false;
    m_nResult = -1;
    const ui::DialogResource copy = *dialog;  // the template may be replaced meanwhile
    if (CreateFromTemplate(copy, owner, false)) {
        // Qt disables the windows of a disabled parent; a window a dialog
        // owns stays usable, as the dialog itself must.
        if (QWidget* widget = GetWidget(); widget != nullptr && (GetStyle() & WS_DISABLED) == 0) {
            widget->setEnabled(true);
        }
        // A dialog that OnInitDialog has ended is not shown at all.
        if (!m_bEnded) {
            ShowWindow(SW_SHOW);
            gate.WindowUp(m_hWnd, [this](INT_PTR answer) { EndDialog(int(answer)); });
            m_bInModalLoop = true;
            // Asked again, because showing the window or the gate's callback may have ended the
            // dialog. No loop would have been there to stop, and one started now would have missed
            // its end.
            if (!m_bEnded) {
                RunModalLoop();
            }
            m_bInModalLoop = false;
        }
    }
    // The owner is enabled before the dialog goes, so it gets the activation back.
    if (ownerEnabled && ui::Lookup(ownerHwnd) != nullptr) {
        ::EnableWindow(ownerHwnd, TRUE);
    }
    // Destroyed here and not in EndDialog, so that a handler calling EndDialog still has its
    // window and controls until it returns.
    DestroyWindow();
    // As the window system does when a modal dialog goes: its owner window
    // is active again and takes the keyboard, which a frame hands on to its
    // active view (a dialog owner keeps the control it had).
    if (ownerEnabled && ui::Lookup(ownerHwnd) != nullptr) {
        CWnd* wieder = CWnd::FromHandle(ownerHwnd);
        if (dynamic_cast<CDialog*>(wieder) == nullptr) {
            wieder->SetActiveWindow();
            ::SetFocus(ownerHwnd);
        }
    }
    return gate.Finish(m_nResult);
}

// Modeless: returns without waiting, so the object has to outlive the call. The template's
// WS_CHILD decides whether the dialog sits inside pParentWnd, its WS_VISIBLE whether it is shown
// straight away.
BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
    m_nIDTemplate = nIDTemplate;
    // A help id that was set before is kept.
    if (m_nIDHelp == 0) {
        m_nIDHelp = nIDTemplate;
    }
    m_pParentWnd = pParentWnd;
    const ui::DialogResource* dialog = GetTemplate();
    if (dialog == nullptr) {
        return FALSE;
    }
    const ui::DialogResource copy = *dialog;
    const bool child = (copy.style & WS_CHILD) != 0;
    // Worked out here as well, because a child's origin is needed before CreateFromTemplate has
    // set m_baseUnits.
    const RECT pixels = ui::MapDialogUnits(copy.rect, ui::DialogBaseUnits(copy.faceName, copy.pointSize));
    if (!CreateFromTemplate(copy, pParentWnd, child, POINT{pixels.left, pixels.top})) {
        return FALSE;
    }
    if ((copy.style & WS_VISIBLE) != 0) {
        ShowWindow(SW_SHOW);
    }
    return TRUE;
}

// Inside the loop this stops it and DoModal cleans up. Before the loop starts, m_bEnded keeps
// DoModal from entering it. A modeless dialog is only hidden; destroying it is left to its user.
void CDialog::EndDialog(int nResult) {
    m_nResult = nResult;
    m_bEnded = true;
    if (m_bInModalLoop) {
        EndModalLoop(nResult);
    } else if (m_hWnd != nullptr && !IsModalRunning()) {
        ShowWindow(SW_HIDE);
    }
}

// The dynamic_cast gives null for a window that is no CDialog as well as for a handle without a
// permanent object, and both answer FALSE.
BOOL EndDialog(HWND hDlg, INT_PTR nResult) {
    auto* dialog = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(hDlg));
    if (dialog == nullptr) {
        return FALSE;
    }
    dialog->EndDialog(int(nResult));
    return TRUE;
}

// The answer returns to CreateFromTemplate, where TRUE lets the focus go to the first tab stop.
LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) {
    return OnInitDialog();
}

// This first exchange also attaches the DDX_Control members, so a derived class that works with
// them has to call the base version first.
BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    // Nothing is rolled back on failure: variables exchanged before the failing one already hold
    // the new values.
    if (!UpdateData(TRUE)) {
        return;
    }
    EndDialog(IDOK);
}

// Reads no controls, so the variables keep what the last exchange left in them.
void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::DoDataExchange(CDataExchange*) {}

// Each call has its own CDataExchange, so an earlier failure does not carry over.
BOOL CDialog::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange exchange(this, bSaveAndValidate);
    DoDataExchange(&exchange);
    return exchange.Failed() ? FALSE : TRUE;
}

void CDialog::NextDlgCtrl() const {
    // The second argument is the direction, FALSE forwards and TRUE backwards, counted from the
    // control with the focus.
    if (CWnd* next = GetNextDlgTabItem(CWnd::GetFocus(), FALSE)) {
        const_cast<CDialog*>(this)->GotoDlgCtrl(next);
    }
}

void CDialog::PrevDlgCtrl() const {
    if (CWnd* previous = GetNextDlgTabItem(CWnd::GetFocus(), TRUE)) {
        const_cast<CDialog*>(this)->GotoDlgCtrl(previous);
    }
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl) {
    if (pWndCtrl == nullptr) {
        return;
    }
    pWndCtrl->SetFocus();
    // An edit reached by the keyboard shows its whole text selected.
    if ((pWndCtrl->SendMessage(WM_GETDLGCODE) & DLGC_HASSETSEL) != 0) {
        pWndCtrl->SendMessage(EM_SETSEL, 0, LPARAM(-1));
    }
}

// Goes by message so that both buttons change their look; setting m_nDefId alone would leave the
// old one drawn as the default.
void CDialog::SetDefID(UINT nID) {
    SendMessage(DM_SETDEFID, nID);
}

// The id is in the low word, with DC_HASDEFID above it.
DWORD CDialog::GetDefID() const {
    return DWORD(::SendMessage(m_hWnd, DM_GETDEFID, 0, 0));
}

// Uses the units that CreateFromTemplate has set, so the dialog has to be created first.
void CDialog::MapDialogRect(LPRECT lpRect) const {
    if (lpRect != nullptr) {
        *lpRect = ui::MapDialogUnits(*lpRect, m_baseUnits);
    }
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg) {
    // A child dialog leaves the keys to the dialog it sits in.
    if ((GetStyle() & WS_CHILD) != 0) {
        return FALSE;
    }
    // F1 alone: the help of this dialog, by its template's help id.
    auto down = [](int key) { return (GetKeyState(key) & 0x8000) != 0; };
    // F1 counts as used up even when there is no application object to show the help.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_F1 && m_nIDHelp != 0 && !down(int(VK_CONTROL)) &&
        !down(int(VK_SHIFT)) && !down(int(VK_MENU))) {
        if (CWinApp* app = AfxGetApp()) {
            app->WinHelp(HID_BASE_RESOURCE + m_nIDHelp, HELP_CONTEXT);
        }
        return TRUE;
    }
    return IsDialogMessage(pMsg);
}

// --- the driver ---------------------------------------------------------------------------------

namespace ui {

// The dialog's own controls come first and nested dialogs after them, to any depth, so an id used
// in both finds the outer control.
HWND DialogDriver::Item(int id) const {
    CWnd* dialog = CWnd::FromHandle(m_dialog);
    if (dialog == nullptr) {
        return nullptr;
    }
    if (CWnd* item = dialog->GetDlgItem(id)) {
        return item->m_hWnd;
    }
    // The controls of child dialogs (pages, templates inside a common dialog).
    for (HWND child : ChildrenOf(m_dialog)) {
        const WindowRecord* r = Lookup(child);
        if (r != nullptr && (r->exStyle & WS_EX_CONTROLPARENT) != 0) {
            if (HWND found = DialogDriver(child).Item(id)) {
                return found;
            }
        }
    }
    return nullptr;
}

// WM_SETTEXT clears an edit's modify mark; setting it again makes the text look typed by the user.
void DialogDriver::SetText(int id, const char* text) const {
    if (HWND item = Item(id)) {
        ::SendMessage(item, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
        ::SendMessage(item, EM_SETMODIFY, TRUE, 0);
    }
}

CString DialogDriver::Text(int id) const {
    CString text;
    if (CWnd* item = CWnd::FromHandle(Item(id))) {
        item->GetWindowText(text);
    }
    return text;
}

// Clicks instead of setting the state, so that the dialog's click handlers run. The limit also
// ends the loop for a state the box cannot take.
void DialogDriver::Check(int id, UINT state) const {
    const HWND item = Item(id);
    // At most three clicks reach any state of a three-state box.
    for (int i = 0; i < 3 && item != nullptr && UINT(::SendMessage(item, BM_GETCHECK, 0, 0)) != state; ++i) {
        ::SendMessage(item, BM_CLICK, 0, 0);
    }
}

// Selecting by message does not notify the parent, so the notifications are sent here by hand;
// without them the dialog's handlers would miss the change.
void DialogDriver::Select(int id, int index) const {
    const HWND item = Item(id);
    if (item == nullptr) {
        return;
    }
    const WindowRecord* r = Lookup(item);
    const bool combo = r != nullptr && !r->widget.isNull() && r->widget->inherits("QComboBox");
    if (combo) {
        ::SendMessage(item, CB_SETCURSEL, WPARAM(index), 0);
        NotifyParent(item, CBN_SELENDOK);
        NotifyParent(item, CBN_SELCHANGE);
        return;
    }
    ::SendMessage(item, LB_SETCURSEL, WPARAM(index), 0);
    // A list box without LBS_NOTIFY does not report selections to its parent, so none is sent for
    // it.
    if (r != nullptr && (r->style & LBS_NOTIFY) != 0) {
        NotifyParent(item, LBN_SELCHANGE);
    }
}

void DialogDriver::Click(int id) const {
    if (HWND item = Item(id)) {
        ::SendMessage(item, BM_CLICK, 0, 0);
    }
}

// Meant for a driver on a property sheet; index counts from 0.
void DialogDriver::ShowPage(int index) const {
    ::SendMessage(m_dialog, PSM_SETCURSEL, WPARAM(index), 0);
}

void DialogDriver::ChooseFile(const char* name) const {
    // edt1 is the file name field; it has to be filled before the click on OK reads it.
    SetText(edt1, name);
    Click(IDOK);
}

}  // namespace ui
