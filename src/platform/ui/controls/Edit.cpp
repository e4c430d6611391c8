/*
 * Puts the edit control's message interface on top of a Qt text field. The window procedure made
 * at creation translates edit messages into calls on the field, and the CEdit methods do no work
 * of their own but send those messages to their window, so a subclassing object sees them as well.
 * In the other direction the field reports a change through a callback, which refreshes the
 * record's text and then notifies the parent. Procedure and callback share a handle holder that is
 * filled in only when the window has been made.
 */
#include "platform/ui/controls/Edit.h"

#include "platform/ui/MessageBox.h"
#include "platform/ui/controls/ControlWindow.h"
#include "platform/ui/controls/EditFields.h"

#include <algorithm>
#include <cstring>
#include <memory>

IMPLEMENT_DYNAMIC(CEdit, CWnd)

namespace ui {

namespace {

// The default limit of an edit control, and the one EM_LIMITTEXT 0 gives.
constexpr int kDefaultEditLimit = 30000;
// The cap for EM_LIMITTEXT, and what a wParam of 0 selects. It fits an int, so a limit cut down to
// it cannot turn negative in the cast.
constexpr int kLargestEditLimit = 0x7FFFFFFE;

// What a multi-line edit answers WM_GETDLGCODE: all keys, except that in a
// dialog Tab and Escape stay the dialog's, and Enter too unless the edit
// wants returns (then Enter presses the default button).
UINT MultiLineDialogCode(DWORD style, const MSG* msg) {
    const UINT base = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    // Only a key press that the dialog should handle gets the shorter answer. Without a message
    // the question is a general one, and all keys are claimed.
    if (msg != nullptr && msg->message == WM_KEYDOWN &&
        (msg->wParam == VK_TAB || msg->wParam == VK_ESCAPE ||
         (msg->wParam == VK_RETURN && (style & ES_WANTRETURN) == 0))) {
        return base;
    }
    return base | DLGC_WANTALLKEYS;
}

// The line a line message names: -1 is the caret's line.
int LineOrCaretLine(const EditFieldAccess& field, WPARAM wParam) {
    if (int(wParam) != -1) {
        return int(wParam);
    }
    int start = 0;
    int end = 0;
    field.GetSelection(start, end);
    return field.LineOfPosition(start);
}

// EM_GETLINE: the buffer's first word holds its size; the line is copied
// without a terminating zero.
LRESULT CopyLine(const EditFieldAccess& field, int line, char* buffer) {
    if (buffer == nullptr || line < 0 || line >= field.LineCount()) {
        return 0;
    }
    // The size must be taken before the copy overwrites it, and memcpy reads it because a char
    // buffer need not be aligned for a WORD. With a size of 3, the line "Hello" yields "Hel" and
    // 3.
    WORD size = 0;
    std::memcpy(&size, buffer, sizeof size);
    const std::string text = field.WindowText().str();
    const size_t start = size_t(field.LineStart(line));
    const size_t length = std::min<size_t>(size_t(field.LineLength(line)), size);
    // This also refuses a line start of -1, which the cast to size_t has turned into a huge
    // number.
    if (start > text.size()) {
        return 0;
    }
    const size_t copied = std::min(length, text.size() - start);
    std::memcpy(buffer, text.data() + start, copied);
    return LRESULT(copied);
}

// Answers the messages that deal with lines. True means result holds the answer; false leaves the
// message to the procedure's own switch, with result unchanged.
bool AnswerLineMessage(EditFieldAccess& field, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
    case EM_GETLINECOUNT:
        result = field.LineCount();
        return true;
    case EM_LINEINDEX: {
        const int line = LineOrCaretLine(field, wParam);
        // Only -1 stands for the caret's line. Another negative number comes through unchanged and
        // is answered with -1, like a line that does not exist.
        result = line < 0 ? -1 : field.LineStart(line);
        return true;
    }
    case EM_LINELENGTH: {
        // By a character position: the length of the line holding it.
        int position = int(wParam);
        // Here -1 takes the start of the selection, or the caret when nothing is selected. Other
        // negative positions are raised to 0 below and so mean the first line.
        if (position == -1) {
            int end = 0;
            field.GetSelection(position, end);
        }
        result = field.LineLength(field.LineOfPosition(std::max(0, position)));
        return true;
    }
    case EM_LINEFROMCHAR: {
        int position = int(wParam);
        if (position == -1) {
            int end = 0;
            field.GetSelection(position, end);
        }
        result = field.LineOfPosition(std::max(0, position));
        return true;
    }
    case EM_GETLINE:
        result = CopyLine(field, int(wParam), reinterpret_cast<char*>(lParam));
        return true;
    case EM_GETFIRSTVISIBLELINE:
        result = field.FirstVisibleLine();
        return true;
    case EM_LINESCROLL:
        field.ScrollLines(int(lParam));
        result = TRUE;
        return true;
    case EM_SCROLLCARET:
        field.ScrollCaretIntoView();
        result = TRUE;
        return true;
    default:
        return false;
    }
}

}  // namespace

HWND CreateEditControl(const ControlDesc& desc) {
    // The handle is shared because both lambdas are written before the window exists. It is set
    // after MakeControl returns, so messages sent during creation, such as the first WM_SETTEXT,
    // still find a null handle in it.
    auto hwndHolder = std::make_shared<HWND>(nullptr);
    // Every change of the text, typed or set, is announced; the window text
    // follows the field.
    auto weakField = std::make_shared<std::weak_ptr<EditFieldAccess>>();
    // The callback is stored inside the field's own connections, so it holds the field weakly; a
    // strong pointer would make a cycle that keeps the field alive. The weak pointer is set after
    // the field is made, so a change before that is not reported.
    const std::shared_ptr<EditFieldAccess> field =
        MakeEditField(desc.style, (desc.style & WS_BORDER) != 0 || (desc.exStyle & WS_EX_CLIENTEDGE) != 0,
                      kDefaultEditLimit, [hwndHolder, weakField] {
                          const std::shared_ptr<EditFieldAccess> alive = weakField->lock();
                          if (WindowRecord* r = Lookup(*hwndHolder); r != nullptr && alive) {
                              // The record is updated before the notifications, so that a parent
                              // reading the window text in its EN_UPDATE or EN_CHANGE handler gets
                              // the new text.
                              r->text = alive->WindowText();
                              NotifyParent(*hwndHolder, EN_UPDATE);
                              NotifyParent(*hwndHolder, EN_CHANGE);
                          }
                      });
    *weakField = field;
    // This lambda holds the field strongly, so the field lives at least as long as the installed
    // procedure. Returning true ends the message with result as its answer; false lets the default
    // handling follow.
    const HWND hwnd = MakeControl(field->Widget(), desc, [field, hwndHolder](UINT message, WPARAM wParam,
                                                                             LPARAM lParam, LRESULT& result) {
        result = 0;
        // Qt may have deleted the widget while the window still receives messages. The field's
        // methods would then reach through a null pointer, so this test comes first.
        if (field->Widget() == nullptr) {
            return false;
        }
        WindowRecord* r = Lookup(*hwndHolder);
        const DWORD style = r != nullptr ? r->style : 0;
        if (AnswerLineMessage(*field, message, wParam, lParam, result)) {
            return true;
        }
        switch (message) {
        case WM_SETTEXT:
            // The default procedure keeps the window text; the field shows it.
            field->SetWindowText(CString(reinterpret_cast<const char*>(lParam)));
            return false;
        case WM_GETDLGCODE:
            result = (style & ES_MULTILINE) != 0 ? MultiLineDialogCode(style, reinterpret_cast<const MSG*>(lParam))
                                                 : DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
            return true;
        case WM_CHAR:
            // Digits only: other printable characters are refused.
            if ((style & ES_NUMBER) != 0 && wParam >= 0x20 && (wParam < '0' || wParam > '9')) {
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
            // The minimum is taken while the value is still a WPARAM. A limit of -1 arrives as a
            // very large number and ends at the cap, where casting first would have kept it
            // negative.
            field->SetLimit(wParam == 0 ? kLargestEditLimit : int(std::min<WPARAM>(wParam, kLargestEditLimit)));
            return true;
        case EM_GETLIMITTEXT:
            result = field->Limit();
            return true;
        case EM_GETSEL: {
            int start = 0;
            int end = 0;
            field->GetSelection(start, end);
            // Either pointer may be null, as in the CEdit::GetSel that takes no arguments and uses
            // only the packed answer.
            if (wParam != 0) {
                *reinterpret_cast<DWORD*>(wParam) = DWORD(start);
            }
            if (lParam != 0) {
                *reinterpret_cast<DWORD*>(lParam) = DWORD(end);
            }
            // Start is in the low word and end in the high word: 2 to 5 gives 0x00050002. Each has
            // 16 bits here, so positions above 65535 come out whole only through the pointers.
            result = LRESULT(MAKELONG(WORD(start), WORD(end)));
            return true;
        }
        case EM_SETSEL: {
            const int length = field->TextLength();
            int start = int(wParam);
            int end = int(lParam);
            // A start of -1 drops the selection whatever the end is. Otherwise an end of -1 or
            // past the text means the text's end: 0 and -1 in a text of 12 select 0 to 12. The
            // fields bring the start into range themselves.
            if (start == -1) {
                field->ClearSelection();
                return true;
            }
            if (end == -1 || end > length) {
                end = length;
            }
            field->SetSelection(start, end);
            return true;
        }
        case EM_REPLACESEL:
            field->ReplaceSelection(ToQt(reinterpret_cast<const char*>(lParam)));
            return true;
        case EM_GETMODIFY:
            result = field->Modified() ? TRUE : FALSE;
            return true;
        case EM_SETMODIFY:
            field->SetModified(wParam != 0);
            return true;
        case EM_SETREADONLY:
            field->SetReadOnly(wParam != 0);
            if (r != nullptr) {
                // The style bit in the record is kept in step with the widget, so that code
                // reading the window's style sees the current state and not the one at creation.
                r->style = wParam != 0 ? (r->style | ES_READONLY) : (r->style & ~ES_READONLY);
            }
            result = TRUE;
            return true;
        case EM_CANUNDO:
            result = field->CanUndo() ? TRUE : FALSE;
            return true;
        case EM_UNDO:
            field->Undo();
            result = TRUE;
            return true;
        case WM_CUT:
            field->Cut();
            return true;
        case WM_COPY:
            field->Copy();
            return true;
        case WM_PASTE:
            field->Paste();
            return true;
        case WM_CLEAR:
            field->Delete();
            return true;
        default:
            return false;
        }
    });
    *hwndHolder = hwnd;
    return hwnd;
}

}  // namespace ui

// No text is passed, so the edit starts out empty. This object becomes the window's permanent
// object.
BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return ui::CreateControlObject(*this, "EDIT", nullptr, dwStyle, rect, pParentWnd, nID);
}

void CEdit::LimitText(int nChars) { ::SendMessage(m_hWnd, EM_LIMITTEXT, WPARAM(nChars), 0); }
UINT CEdit::GetLimitText() const { return UINT(::SendMessage(m_hWnd, EM_GETLIMITTEXT, 0, 0)); }
// The message writes DWORDs, so it gets locals of that type. These carry the full positions,
// unlike the packed form below.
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
    // The packed form has no room for -1, so 0xFFFF in the high word stands for it: MAKELONG(0,
    // 0xFFFF) becomes SetSel(0, -1) and selects everything.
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
int CEdit::GetLineCount() const { return int(::SendMessage(m_hWnd, EM_GETLINECOUNT, 0, 0)); }
int CEdit::LineIndex(int nLine) const { return int(::SendMessage(m_hWnd, EM_LINEINDEX, WPARAM(nLine), 0)); }
int CEdit::LineLength(int nLine) const { return int(::SendMessage(m_hWnd, EM_LINELENGTH, WPARAM(nLine), 0)); }
int CEdit::LineFromChar(int nIndex) const { return int(::SendMessage(m_hWnd, EM_LINEFROMCHAR, WPARAM(nIndex), 0)); }
int CEdit::GetLine(int nIndex, LPTSTR lpszBuffer, int nMaxLength) const {
    // The buffer's first word carries its size to the control, so a buffer too small for a WORD
    // cannot be used at all.
    if (lpszBuffer == nullptr || nMaxLength < int(sizeof(WORD))) {
        return 0;
    }
    // Without the cap a length of 70000 would wrap to 4464 in a WORD. The text comes back without
    // a terminating zero, so the caller must go by the returned count.
    const WORD size = WORD(std::min(nMaxLength, 0xFFFF));
    std::memcpy(lpszBuffer, &size, sizeof size);
    return int(::SendMessage(m_hWnd, EM_GETLINE, WPARAM(nIndex), reinterpret_cast<LPARAM>(lpszBuffer)));
}
int CEdit::GetFirstVisibleLine() const { return int(::SendMessage(m_hWnd, EM_GETFIRSTVISIBLELINE, 0, 0)); }
// The message takes the two in the opposite order: characters in wParam, lines in lParam.
void CEdit::LineScroll(int nLines, int nChars) {
    ::SendMessage(m_hWnd, EM_LINESCROLL, WPARAM(nChars), LPARAM(nLines));
}
