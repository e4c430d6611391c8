#include "platform/ui/controls/Edit.h"

#include "platform/ui/MessageBox.h"
#include "platform/ui/controls/ControlWindow.h"

#include <QLineEdit>
#include <QSignalBlocker>

IMPLEMENT_DYNAMIC(CEdit, CWnd)

namespace ui {

namespace {

// The default limit of an edit control, and the one EM_LIMITTEXT 0 gives.
constexpr int kDefaultEditLimit = 30000;
constexpr int kLargestEditLimit = 0x7FFFFFFE;

Qt::Alignment AlignmentOf(DWORD style) {
    const DWORD align = style & (ES_CENTER | ES_RIGHT);
    const Qt::Alignment horizontal = align == ES_RIGHT    ? Qt::AlignRight
                                     : align == ES_CENTER ? Qt::AlignHCenter
                                                          : Qt::AlignLeft;
    return horizontal | Qt::AlignVCenter;
}

// An edit takes its colours from the parent before it paints: read-only
// edits ask as statics do.
class EditField : public QLineEdit {
protected:
    void paintEvent(QPaintEvent* event) override {
        if (WindowRecord* r = LookupWidget(this)) {
            ApplyControlColours(r->hwnd, isReadOnly() ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT);
        }
        QLineEdit::paintEvent(event);
    }
};

bool Selection(const QLineEdit& edit, int& start, int& end) {
    if (edit.hasSelectedText()) {
        start = edit.selectionStart();
        end = edit.selectionEnd();
    } else {
        start = end = edit.cursorPosition();
    }
    return true;
}

}  // namespace

HWND CreateEditControl(const ControlDesc& desc) {
    auto* edit = new EditField;
    edit->setFrame((desc.style & WS_BORDER) != 0 || (desc.exStyle & WS_EX_CLIENTEDGE) != 0);
    edit->setAlignment(AlignmentOf(desc.style));
    edit->setReadOnly((desc.style & ES_READONLY) != 0);
    edit->setMaxLength(kDefaultEditLimit);
    if ((desc.style & ES_PASSWORD) != 0) {
        edit->setEchoMode(QLineEdit::Password);
    }
    QPointer<QLineEdit> guard(edit);
    auto hwndHolder = std::make_shared<HWND>(nullptr);
    // Every change of the text, typed or set, is announced; the window text
    // follows the widget.
    QObject::connect(edit, &QLineEdit::textChanged, edit, [hwndHolder](const QString& text) {
        if (WindowRecord* r = Lookup(*hwndHolder)) {
            r->text = FromQt(text);
            NotifyParent(*hwndHolder, EN_UPDATE);
            NotifyParent(*hwndHolder, EN_CHANGE);
        }
    });
    const HWND hwnd = MakeControl(edit, desc, [guard, hwndHolder](UINT message, WPARAM wParam, LPARAM lParam,
                                                              LRESULT& result) {
        result = 0;
        if (!guard) {
            return false;
        }
        WindowRecord* r = Lookup(*hwndHolder);
        switch (message) {
        case WM_SETTEXT:
            // The default procedure keeps the window text; the field shows it.
            guard->setText(ToQt(reinterpret_cast<const char*>(lParam)));
            guard->setModified(false);
            return false;
        case WM_GETDLGCODE:
            result = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
            return true;
        case WM_CHAR:
            // Digits only: other printable characters are refused.
            if (r != nullptr && (r->style & ES_NUMBER) != 0 && wParam >= 0x20 &&
                (wParam < '0' || wParam > '9')) {
                MessageBeep(0);
                return true;
            }
            return false;
        case WM_SETFOCUS:
            NotifyParent(*hwndHolder, EN_SETFOCUS);
            return false;
        case WM_KILLFOCUS:
            NotifyParent(*hwndHolder, EN_KILLFOCUS);
            return false;
        case EM_LIMITTEXT:
            guard->setMaxLength(wParam == 0 ? kLargestEditLimit : int(std::min<WPARAM>(wParam, kLargestEditLimit)));
            return true;
        case EM_GETLIMITTEXT:
            result = guard->maxLength();
            return true;
        case EM_GETSEL: {
            int start = 0;
            int end = 0;
            Selection(*guard, start, end);
            if (wParam != 0) {
                *reinterpret_cast<DWORD*>(wParam) = DWORD(start);
            }
            if (lParam != 0) {
                *reinterpret_cast<DWORD*>(lParam) = DWORD(end);
            }
            result = LRESULT(MAKELONG(WORD(start), WORD(end)));
            return true;
        }
        case EM_SETSEL: {
            const int length = int(guard->text().size());
            int start = int(wParam);
            int end = int(lParam);
            if (start == -1) {
                guard->deselect();
                return true;
            }
            if (end == -1 || end > length) {
                end = length;
            }
            start = std::clamp(start, 0, length);
            if (start > end) {
                std::swap(start, end);
            }
            guard->setSelection(start, end - start);
            return true;
        }
        case EM_REPLACESEL:
            guard->insert(ToQt(reinterpret_cast<const char*>(lParam)));
            return true;
        case EM_GETMODIFY:
            result = guard->isModified() ? TRUE : FALSE;
            return true;
        case EM_SETMODIFY:
            guard->setModified(wParam != 0);
            return true;
        case EM_SETREADONLY:
            guard->setReadOnly(wParam != 0);
            if (r != nullptr) {
                r->style = wParam != 0 ? (r->style | ES_READONLY) : (r->style & ~ES_READONLY);
            }
            result = TRUE;
            return true;
        case EM_CANUNDO:
            result = guard->isUndoAvailable() ? TRUE : FALSE;
            return true;
        case EM_UNDO:
            guard->undo();
            result = TRUE;
            return true;
        case WM_CUT:
            guard->cut();
            return true;
        case WM_COPY:
            guard->copy();
            return true;
        case WM_PASTE:
            guard->paste();
            return true;
        case WM_CLEAR:
            guard->del();
            return true;
        default:
            return false;
        }
    });
    *hwndHolder = hwnd;
    return hwnd;
}

}  // namespace ui

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return ui::CreateControlObject(*this, "EDIT", nullptr, dwStyle, rect, pParentWnd, nID);
}

void CEdit::LimitText(int nChars) { ::SendMessage(m_hWnd, EM_LIMITTEXT, WPARAM(nChars), 0); }
UINT CEdit::GetLimitText() const { return UINT(::SendMessage(m_hWnd, EM_GETLIMITTEXT, 0, 0)); }
void CEdit::GetSel(int& nStartChar, int& nEndChar) const {
    DWORD start = 0;
    DWORD end = 0;
    ::SendMessage(m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    nStartChar = int(start);
    nEndChar = int(end);
}
DWORD CEdit::GetSel() const { return DWORD(::SendMessage(m_hWnd, EM_GETSEL, 0, 0)); }
void CEdit::SetSel(int nStartChar, int nEndChar, BOOL) {
    ::SendMessage(m_hWnd, EM_SETSEL, WPARAM(nStartChar), LPARAM(nEndChar));
}
void CEdit::SetSel(DWORD dwSelection, BOOL bNoScroll) {
    SetSel(int(LOWORD(dwSelection)), int(HIWORD(dwSelection)) == 0xFFFF ? -1 : int(HIWORD(dwSelection)),
           bNoScroll);
}
void CEdit::ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo) {
    ::SendMessage(m_hWnd, EM_REPLACESEL, WPARAM(bCanUndo), reinterpret_cast<LPARAM>(lpszNewText));
}
BOOL CEdit::GetModify() const { return BOOL(::SendMessage(m_hWnd, EM_GETMODIFY, 0, 0)); }
void CEdit::SetModify(BOOL bModified) { ::SendMessage(m_hWnd, EM_SETMODIFY, WPARAM(bModified), 0); }
BOOL CEdit::SetReadOnly(BOOL bReadOnly) { return BOOL(::SendMessage(m_hWnd, EM_SETREADONLY, WPARAM(bReadOnly), 0)); }
BOOL CEdit::CanUndo() const { return BOOL(::SendMessage(m_hWnd, EM_CANUNDO, 0, 0)); }
BOOL CEdit::Undo() { return BOOL(::SendMessage(m_hWnd, EM_UNDO, 0, 0)); }
