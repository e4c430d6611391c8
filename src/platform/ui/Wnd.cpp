/*
 * Implements CWnd as a thin object over the window table: it holds a handle, and the members that
 * need window state look up the record each time. A message for a permanent object enters at
 * WindowProc, goes through OnWndMsg to the command, notify or message map handlers, and falls to
 * DefWindowProc when none took it. The base handlers get there through Default, which repeats the
 * message being delivered. Sending a message can destroy the window, so a record pointer must not
 * be used across a send without a new lookup.
 */
#include "platform/ui/Wnd.h"

#include "platform/ui/MessageQueue.h"
#include "platform/ui/WindowTable.h"
#include "platform/ui/bars/ToolTips.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/Font.h"

#include <QEventLoop>
#include <algorithm>

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)
IMPLEMENT_DYNAMIC(CScrollBar, CWnd)

// The table of CWnd itself: the plain window's messages go straight to
// DefWindowProc, so it lists nothing.
BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

const CWnd CWnd::wndTop;
// All four are default-constructed alike, so only their addresses tell them apart.
const CWnd CWnd::wndBottom;
const CWnd CWnd::wndTopMost;
const CWnd CWnd::wndNoTopMost;

CWnd::CWnd() = default;

// Only the permanent object takes its window along; a temporary wrapper leaves it alone. The
// derived part is already gone here, so virtual calls made during this destruction reach CWnd's
// own versions. A derived class that must handle WM_DESTROY itself has to destroy the window
// earlier.
CWnd::~CWnd() {
    if (m_hWnd != nullptr && ui::Lookup(m_hWnd) != nullptr) {
        ui::WindowRecord* r = ui::Lookup(m_hWnd);
        if (r->permanent == this) {
            // The object is going: the window must not call into it again.
            const HWND hwnd = m_hWnd;
            ::DestroyWindow(hwnd);
            // The record may outlive the call, so its pointer to this object is cleared before the
            // object's memory goes.
            if (ui::WindowRecord* still = ui::Lookup(hwnd); still != nullptr && still->permanent == this) {
                still->permanent = nullptr;
            }
        }
    }
}

// --- handles ----------------------------------------------------------------------

CWnd* CWnd::FromHandle(HWND hWnd) {
    // The permanent object wins; otherwise a wrapper is made on the first call and kept in the
    // record. Such a wrapper lives only until DeleteTempMap or the end of the window, so callers
    // must not store the pointer.
    ui::WindowRecord* r = ui::Lookup(hWnd);
    if (r == nullptr) {
        return nullptr;
    }
    if (r->permanent != nullptr) {
        return r->permanent;
    }
    if (!r->temporary) {
        r->temporary = std::make_unique<CWnd>();
        r->temporary->m_hWnd = hWnd;
    }
    return r->temporary.get();
}

// Never makes a wrapper, so a non-null result is the object that really receives the window's
// messages.
CWnd* CWnd::FromHandlePermanent(HWND hWnd) {
    ui::WindowRecord* r = ui::Lookup(hWnd);
    return r != nullptr ? r->permanent : nullptr;
}

// Invalidates the wrappers FromHandle handed out; the windows themselves stay. Clearing m_hWnd
// first keeps ~CWnd from looking at the window.
void CWnd::DeleteTempMap() {
    for (HWND hwnd : ui::AllWindows()) {
        if (ui::WindowRecord* r = ui::Lookup(hwnd); r != nullptr && r->temporary) {
            r->temporary->m_hWnd = nullptr;
            r->temporary.reset();
        }
    }
}

BOOL CWnd::SubclassWindow(HWND hWnd) {
    ui::WindowRecord* r = ui::Lookup(hWnd);
    // One window has at most one permanent object and one object at most one window, so either
    // side being taken refuses the call. Once both links are set, StandardProcedure sends the
    // window's messages to this object.
    if (r == nullptr || r->permanent != nullptr || m_hWnd != nullptr) {
        return FALSE;
    }
    r->permanent = this;
    m_hWnd = hWnd;
    return TRUE;
}

// The window lives on without this object, and ~CWnd will no longer destroy it. Returns nullptr if
// nothing was attached.
HWND CWnd::UnsubclassWindow() {
    ui::WindowRecord* r = ui::Lookup(m_hWnd);
    const HWND hwnd = m_hWnd;
    if (r != nullptr && r->permanent == this) {
        r->permanent = nullptr;
    }
    m_hWnd = nullptr;
    return hwnd;
}

QWidget* CWnd::GetWidget() const {
    ui::WindowRecord* r = ui::Lookup(m_hWnd);
    return r != nullptr ? r->widget.data() : nullptr;
}

// --- creation -----------------------------------------------------------------------

BOOL CWnd::PreCreateWindow(CREATESTRUCT&) {
    return TRUE;
}

// WS_CHILD is always added, so without a live parent the creation fails in CreateEx.
BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, void*) {
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                    const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam) {
    // Turns edges into sizes: left 10 and right 110 become x 10 and width 100.
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top, SafeHwnd(pParentWnd), nID,
                    lpParam);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                    int x, int y, int nWidth, int nHeight, HWND hWndParent, UINT nIDorMenu,
                    LPVOID lpParam) {
    if (m_hWnd != nullptr) {
        return FALSE;
    }
    // The fields follow the Win32 order, with height before width and y before x; swapping them
    // compiles but turns the window round.
    CREATESTRUCT cs{lpParam,   nullptr,         reinterpret_cast<HMENU>(uintptr_t(nIDorMenu)),
                    hWndParent, nHeight,         nWidth,
                    y,          x,               LONG(dwStyle),
                    lpszWindowName, lpszClassName, dwExStyle};
    // An override may rewrite cs, so parent and style are read from cs below and not from the
    // arguments. On refusal PostNcDestroy runs, where an override may delete the object; nothing
    // may touch members after it.
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }
    // hwndParent names the owner when the window is not a child, so a missing record is an error
    // only with WS_CHILD.
    ui::WindowRecord* parent = ui::Lookup(cs.hwndParent);
    const bool child = (DWORD(cs.style) & WS_CHILD) != 0;
    if (child && parent == nullptr) {
        return FALSE;
    }
    auto* widget = new ui::WindowWidget(parent != nullptr ? parent->widget.data() : nullptr);
    return ui::CreateRecordWindow(widget, cs, this, false) != nullptr;
}

// Wraps a widget that already exists. PreCreateWindow is not asked on this path before
// CreateWidgetWindow is called.
BOOL CWnd::CreateFromWidget(QWidget* widget, DWORD dwExStyle, DWORD dwStyle, const RECT& rect,
                            CWnd* pParentWnd, UINT nID) {
    if (m_hWnd != nullptr || widget == nullptr) {
        return FALSE;
    }
    return ui::CreateWidgetWindow(widget, dwExStyle, dwStyle, rect, SafeHwnd(pParentWnd), nID,
                                  this) != nullptr;
}

BOOL CWnd::DestroyWindow() {
    if (m_hWnd == nullptr) {
        return FALSE;
    }
    return ::DestroyWindow(m_hWnd);
}

// Empty hook for derived classes, the place where an object made with new can delete itself.
void CWnd::PostNcDestroy() {}

// --- messages -------------------------------------------------------------------------

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PreTranslateMessage(MSG*) {
    return FALSE;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result)) {
        // Replaces whatever OnWndMsg left in result, so an unhandled message answers with the
        // default processing's value.
        result = DefWindowProc(message, wParam, lParam);
    }
    return result;
}

// WM_COMMAND and WM_NOTIFY never reach the Window entries of the message map; they have their own
// routes through OnCommand and OnNotify.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    LRESULT result = 0;
    BOOL handled = FALSE;
    if (message == WM_COMMAND) {
        handled = OnCommand(wParam, lParam);
        result = handled ? 0 : 1;
    } else if (message == WM_NOTIFY) {
        handled = OnNotify(wParam, lParam, &result);
    } else if (const MessageMapEntry* entry =
                   FindMessageEntry(MessageEntryKind::Window, message, 0, 0)) {
        // A matching entry always counts as handled. A handler that also wants the default
        // processing has to call Default itself.
        result = entry->handler(this, wParam, lParam);
        handled = TRUE;
    }
    if (pResult != nullptr) {
        *pResult = result;
    }
    return handled;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return ui::DefaultProcedure(m_hWnd, message, wParam, lParam);
}

// Repeats the message with its raw parameters. The handle check matters when a handler is called
// directly while another window's message is being delivered: the result is then 0 and nothing is
// processed.
LRESULT CWnd::Default() {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    if (!ui::CurrentDelivery(hwnd, message, wParam, lParam) || hwnd != m_hWnd) {
        return 0;
    }
    // Goes to DefWindowProc and not to WindowProc, which would find the same handler again and
    // recurse without end.
    return DefWindowProc(message, wParam, lParam);
}

// The control gets the first chance through its reflected entries, then the command is routed. For
// example, wParam 0x03000064 with a control handle means id 100 and code 0x0300.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(DWORD(wParam));
    const int code = HIWORD(DWORD(wParam));
    const HWND control = reinterpret_cast<HWND>(lParam);
    if (control != nullptr) {
        if (CWnd* child = FromHandlePermanent(control);
            child != nullptr && child->OnChildNotify(WM_COMMAND, wParam, lParam, nullptr)) {
            return TRUE;
        }
    }
    // Without a control the command comes from a menu or an accelerator; the high word is then no
    // notification code, so CN_COMMAND takes its place.
    return OnCmdMsg(id, control != nullptr ? code : CN_COMMAND, nullptr, nullptr);
}

// The id is taken from the header, not from wParam, which is ignored. Order: the sending control
// itself, an exact map entry, then the range entries that may decline.
BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header == nullptr) {
        return FALSE;
    }
    if (CWnd* child = FromHandlePermanent(header->hwndFrom);
        child != nullptr && child->OnChildNotify(WM_NOTIFY, 0, lParam, pResult)) {
        return TRUE;
    }
    // A tool-tip request for a tool known by its window is found in the
    // message map by that window's control id; the header keeps the window.
    UINT id = UINT(header->idFrom);
    // The A and W structures hold text buffers of different size before uFlags, so the flags must
    // be read through the type that matches the code.
    if (header->code == TTN_NEEDTEXTA || header->code == TTN_NEEDTEXTW) {
        const UINT flags = header->code == TTN_NEEDTEXTA ? reinterpret_cast<TOOLTIPTEXTA*>(header)->uFlags
                                                          : reinterpret_cast<TOOLTIPTEXTW*>(header)->uFlags;
        // With TTF_IDISHWND, idFrom carries a window handle. It would match no control id in the
        // map, so the tool's own id replaces it for the search.
        CWnd* tool = (flags & TTF_IDISHWND) != 0 ? CWnd::FromHandle(reinterpret_cast<HWND>(header->idFrom))
                                                 : nullptr;
        if (tool != nullptr) {
            id = UINT(tool->GetDlgCtrlID());
        }
    }
    const MessageMapEntry* entry = FindMessageEntry(MessageEntryKind::Notify, 0, header->code, id);
    if (entry == nullptr) {
        // Range entries that may decline, most derived table first.
        LRESULT result = 0;
        for (const MessageMap* map = GetMessageMap(); map != nullptr;
             map = map->baseMap != nullptr ? map->baseMap() : nullptr) {
            for (const MessageMapEntry* e = map->entries; e->kind != MessageEntryKind::End; ++e) {
                // Both ends of the range match: with 100 to 103, ids 100 and 103 are included. The
                // handler receives the address of result in place of wParam, and returning 0 lets
                // the search go on to later entries and base tables.
                if (e->kind == MessageEntryKind::NotifyExRange && e->code == header->code &&
                    e->id <= id && id <= e->lastId &&
                    e->handler(this, reinterpret_cast<WPARAM>(&result), lParam) != 0) {
                    if (pResult != nullptr) {
                        *pResult = result;
                    }
                    return TRUE;
                }
            }
        }
        return FALSE;
    }
    // Unlike the range entries above, an exact entry cannot decline: its return value is the
    // result, not a handled flag.
    const LRESULT result = entry->handler(this, 0, lParam);
    if (pResult != nullptr) {
        *pResult = result;
    }
    return TRUE;
}

// Runs on the control, called by its parent before the parent looks at its own map. The search
// uses id 0 because the control is the receiver itself; only the notification code selects the
// entry. FALSE hands the message back to the parent.
BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    const MessageMapEntry* entry = nullptr;
    if (message == WM_COMMAND) {
        entry = FindMessageEntry(MessageEntryKind::ControlReflect, 0, HIWORD(DWORD(wParam)), 0);
    } else if (message == WM_NOTIFY) {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        entry = FindMessageEntry(MessageEntryKind::NotifyReflect, 0, header->code, 0);
    }
    if (entry == nullptr) {
        return FALSE;
    }
    const LRESULT result = entry->handler(this, wParam, lParam);
    if (pResult != nullptr) {
        *pResult = result;
    }
    return TRUE;
}

// --- styles and relations ------------------------------------------------------------------

DWORD CWnd::GetStyle() const {
    ui::WindowRecord* r = ui::Lookup(m_hWnd);
    return r != nullptr ? r->style : 0;
}

DWORD CWnd::GetExStyle() const {
    ui::WindowRecord* r = ui::Lookup(m_hWnd);
    return r != nullptr ? r->exStyle : 0;
}

namespace {

// Removes first and then adds, so a bit named in both ends up set. For example, 0x50000000 without
// WS_VISIBLE and with WS_DISABLED becomes 0x48000000. FALSE means either no such window or nothing
// to change.
BOOL ChangeStyle(HWND hwnd, int index, DWORD remove, DWORD add, UINT flags) {
    ui::WindowRecord* r = ui::Lookup(hwnd);
    if (r == nullptr) {
        return FALSE;
    }
    DWORD& field = index == GWL_STYLE ? r->style : r->exStyle;
    const DWORD wanted = (field & ~remove) | add;
    if (wanted == field) {
        return FALSE;
    }
    // Both style messages carry its address. A WM_STYLECHANGING handler may edit styleNew, so the
    // code below stores change.styleNew and not wanted.
    struct {
        DWORD styleOld;
        DWORD styleNew;
    } change{field, wanted};
    ::SendMessage(hwnd, WM_STYLECHANGING, WPARAM(index), reinterpret_cast<LPARAM>(&change));
    // The handler may have destroyed the window, which would leave r and field dangling; neither
    // is used after the send.
    if (ui::WindowRecord* again = ui::Lookup(hwnd)) {
        (index == GWL_STYLE ? again->style : again->exStyle) = change.styleNew;
        // The XOR leaves only the bits that changed, so Qt's enabled state is touched only when
        // WS_DISABLED really flipped.
        if (index == GWL_STYLE && ((change.styleOld ^ change.styleNew) & WS_DISABLED) != 0) {
            again->widget->setEnabled((change.styleNew & WS_DISABLED) == 0);
        }
    }
    ::SendMessage(hwnd, WM_STYLECHANGED, WPARAM(index), reinterpret_cast<LPARAM>(&change));
    // The caller's flags only add to a fixed set that keeps size, position and z-order, which is
    // why the zeros passed are ignored. With flags 0 the frame is not recalculated.
    if (flags != 0) {
        ::SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                       flags | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE |
                           SWP_FRAMECHANGED);
    }
    return TRUE;
}

}  // namespace

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
    return ChangeStyle(m_hWnd, GWL_STYLE, dwRemove, dwAdd, nFlags);
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
    return ChangeStyle(m_hWnd, GWL_EXSTYLE, dwRemove, dwAdd, nFlags);
}

int CWnd::GetDlgCtrlID() const {
    ui::WindowRecord* r = ui::Lookup(m_hWnd);
    return r != nullptr ? int(r->id) : 0;
}

int CWnd::SetDlgCtrlID(int nID) {
    ui::WindowRecord* r = ui::Lookup(m_hWnd);
    if (r == nullptr) {
        return 0;
    }
    const int old = int(r->id);
    r->id = UINT(nID);
    return old;
}

// Searches direct children only, from the bottom of the z-order, so with duplicate ids the lowest
// one wins. The result may be a temporary wrapper.
CWnd* CWnd::GetDlgItem(int nID) const {
    for (HWND child : ui::ChildrenOf(m_hWnd)) {
        if (ui::Lookup(child)->id == UINT(nID)) {
            return FromHandle(child);
        }
    }
    return nullptr;
}

// Prefers the parent and falls back to the owner; GetOwner asks in the opposite order. With
// neither set, FromHandle gets nullptr and returns nullptr.
CWnd* CWnd::GetParent() const {
    ui::WindowRecord* r = ui::Lookup(m_hWnd);
    if (r == nullptr) {
        return nullptr;
    }
    return FromHandle(r->parent != nullptr ? r->parent : r->owner);
}

CWnd* CWnd::SetParent(CWnd* pWndNewParent) {
    ui::WindowRecord* r = ui::Lookup(m_hWnd);
    ui::WindowRecord* p = ui::Lookup(SafeHwnd(pWndNewParent));
    if (r == nullptr) {
        return nullptr;
    }
    // Fetched before any link changes, since GetParent reads the same fields. For a window without
    // WS_CHILD only the owner changes, and a null argument clears it.
    CWnd* old = GetParent();
    if ((r->style & WS_CHILD) == 0) {
        r->owner = p != nullptr ? p->hwnd : nullptr;
        return old;
    }
    if (p == nullptr) {
        return nullptr;  // a child window needs a parent
    }
    // The window keeps its place in client coordinates of the new parent.
    const QRect rect = ui::WindowRectInParent(*r);
    // Qt hides a widget when its parent changes, so the state is saved and put back. isHidden
    // reports the widget's own setting, whereas isVisible would also be false under a hidden
    // parent.
    const bool visible = !r->widget->isHidden();
    r->widget->setParent(p->widget.data());
    r->parent = p->hwnd;
    ui::PlaceWidget(*r, rect);
    r->widget->setVisible(visible);
    return old;
}

CWnd* CWnd::GetOwner() const {
    ui::WindowRecord* r = ui::Lookup(m_hWnd);
    if (r == nullptr) {
        return nullptr;
    }
    return FromHandle(r->owner != nullptr ? r->owner : r->parent);
}

// Climbs parents only, not owners: a dialog owned by a main window is its own top-level parent.
CWnd* CWnd::GetTopLevelParent() const {
    ui::WindowRecord* r = ui::Lookup(m_hWnd);
    while (r != nullptr && r->parent != nullptr) {
        r = ui::Lookup(r->parent);
    }
    return r != nullptr ? FromHandle(r->hwnd) : nullptr;
}

CWnd* CWnd::GetWindow(UINT nCmd) const {
    ui::WindowRecord* r = ui::Lookup(m_hWnd);
    if (r == nullptr) {
        return nullptr;
    }
    if (nCmd == GW_CHILD) {
        // The child at the top of the z-order comes first.
        std::vector<HWND> children = ui::ChildrenOf(m_hWnd);
        return children.empty() ? nullptr : FromHandle(children.back());
    }
    if (nCmd == GW_OWNER) {
        return FromHandle(r->owner);
    }
    // Children come in Qt's stacking order, top-level windows in the order their handles were
    // issued. After the reversal below, the newest top-level window therefore stands first.
    std::vector<HWND> siblings = r->parent != nullptr ? ui::ChildrenOf(r->parent) : ui::AllWindows();
    if (r->parent == nullptr) {
        std::erase_if(siblings, [](HWND h) { return ui::Lookup(h)->parent != nullptr; });
    }
    // Top of the z-order first.
    std::reverse(siblings.begin(), siblings.end());
    auto it = std::find(siblings.begin(), siblings.end(), m_hWnd);
    // With children A, B, C from bottom to top the list is now C, B, A: for B, GW_HWNDNEXT gives A
    // and GW_HWNDPREV gives C.
    switch (nCmd) {
    case GW_HWNDFIRST:
        return FromHandle(siblings.front());
    case GW_HWNDLAST:
        return FromHandle(siblings.back());
    case GW_HWNDNEXT:
        return it + 1 < siblings.end() ? FromHandle(*(it + 1)) : nullptr;
    case GW_HWNDPREV:
        return it != siblings.begin() ? FromHandle(*(it - 1)) : nullptr;
    default:
        return nullptr;
    }
}

// Climbs from pWnd, so any depth of descendant counts, but a window is not its own child.
BOOL CWnd::IsChild(const CWnd* pWnd) const {
    ui::WindowRecord* r = ui::Lookup(SafeHwnd(pWnd));
    while (r != nullptr && r->parent != nullptr) {
        if (r->parent == m_hWnd) {
            return TRUE;
        }
        r = ui::Lookup(r->parent);
    }
    return FALSE;
}

void CWnd::SetWindowText(LPCTSTR lpszString) {
    ::SendMessage(m_hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpszString));
}

void CWnd::GetWindowText(CString& rString) const {
    const int length = GetWindowTextLength();
    // One more than the length for the terminating zero: "abc" needs 4 characters, and WM_GETTEXT
    // then answers 3.
    std::string buffer(size_t(length) + 1, '\0');
    const LRESULT copied = ::SendMessage(m_hWnd, WM_GETTEXT, WPARAM(length + 1),
                                         reinterpret_cast<LPARAM>(buffer.data()));
    // The answer comes from a handler that may return anything; clamping keeps the copy inside the
    // buffer.
    rString = CString(buffer.data(), int(std::clamp<LRESULT>(copied, 0, length)));
}

int CWnd::GetWindowTextLength() const {
    return int(::SendMessage(m_hWnd, WM_GETTEXTLENGTH, 0, 0));
}

// Only the font's handle travels and the record does not own it, so the CFont must outlive its use
// by the window.
void CWnd::SetFont(CFont* pFont, BOOL bRedraw) {
    ::SendMessage(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(pFont != nullptr ? pFont->m_hObject : nullptr),
                  bRedraw);
}

CFont* CWnd::GetFont() const {
    const auto font = reinterpret_cast<HFONT>(::SendMessage(m_hWnd, WM_GETFONT, 0, 0));
    return font != nullptr ? CFont::FromHandle(font) : nullptr;
}

// --- modal loops ---------------------------------------------------------------------------------

BOOL CWnd::ContinueModal() {
    return m_bModalRunning ? TRUE : FALSE;
}

// The result is stored before the loop is told to stop. It travels in m_nModalResult, not in the 0
// given to exit. A second call finds the flag cleared and only replaces the result.
void CWnd::EndModalLoop(int nResult) {
    m_nModalResult = nResult;
    if (m_bModalRunning) {
        m_bModalRunning = false;
        if (m_pModalLoop != nullptr) {
            m_pModalLoop->exit(0);
        }
    }
}

// Works with the same three members EndModalLoop uses to stop the loop and leave its result.
int CWnd::RunModalLoop(DWORD dwFlags) {
    return ui::RunWindowModalLoop(*this, dwFlags, m_bModalRunning, m_nModalResult, m_pModalLoop);
}

// --- handlers: the default processing ------------------------------------------------------

int CWnd::OnCreate(LPCREATESTRUCT) { return int(Default()); }
// These base handlers drop their decoded arguments, as Default uses the raw ones. An override that
// calls OnSize with 100 in place of a delivered 200 still gets the default processing for 200.
void CWnd::OnDestroy() { Default(); }
void CWnd::OnNcDestroy() { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnMove(int, int) { Default(); }
void CWnd::OnPaint() { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return BOOL(Default()); }
void CWnd::OnClose() { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnMButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnMButtonDblClk(UINT, CPoint) { Default(); }
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return BOOL(Default()); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnActivate(UINT, CWnd*, BOOL) { Default(); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return BOOL(Default()); }
LRESULT CWnd::OnNcHitTest(CPoint) { return Default(); }
void CWnd::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS*) { Default(); }
void CWnd::OnNcPaint() { Default(); }
void CWnd::OnNcMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnNcLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnNcLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnNcLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnNcRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnNcRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnWindowPosChanging(WINDOWPOS*) { Default(); }
void CWnd::OnWindowPosChanged(WINDOWPOS*) { Default(); }
void CWnd::OnGetMinMaxInfo(MINMAXINFO*) { Default(); }
void CWnd::OnCaptureChanged(CWnd*) { Default(); }
void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }
void CWnd::OnEnable(BOOL) { Default(); }
void CWnd::OnCancelMode() { Default(); }

// --- crackers' helpers ---------------------------------------------------------------------------

namespace ui::msgmap {

// May return a temporary wrapper, or nullptr for a handle that is not in this table, so handlers
// must check it and not keep it.
CWnd* WndOf(WPARAM w) {
    return CWnd::FromHandle(reinterpret_cast<HWND>(w));
}

CWnd* WndOf(LPARAM l) {
    return CWnd::FromHandle(reinterpret_cast<HWND>(l));
}

CDC* DcOf(WPARAM w) {
    return CDC::FromHandle(reinterpret_cast<HDC>(w));
}

// Asks for the permanent object because a temporary wrapper is a plain CWnd and would fail the
// cast. A zero lParam, as sent for a window's own scroll bars, gives nullptr.
CScrollBar* ScrollBarOf(LPARAM l) {
    return dynamic_cast<CScrollBar*>(CWnd::FromHandlePermanent(reinterpret_cast<HWND>(l)));
}

}  // namespace ui::msgmap
