// The dialog-item functions of every window and the default processing of
// the messages controls send their parent.

#include "platform/ui/SystemMetrics.h"
#include "platform/ui/WindowTable.h"
#include "platform/ui/controls/ControlMessages.h"
#include "platform/ui/controls/ControlWindow.h"
#include "platform/ui/controls/OwnerDraw.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// A control can be reached by Tab when it has WS_TABSTOP, is not disabled and its widget exists
// and is not hidden.
bool IsTabCandidate(HWND hwnd) {
    const ui::WindowRecord* r = ui::Lookup(hwnd);
    return r != nullptr && (r->style & WS_TABSTOP) != 0 && (r->style & WS_DISABLED) == 0 &&
           !r->widget.isNull() && !r->widget->isHidden();
}

// The same test without WS_TABSTOP, since the arrow keys also reach group members that Tab passes
// over.
bool IsGroupCandidate(HWND hwnd) {
    const ui::WindowRecord* r = ui::Lookup(hwnd);
    return r != nullptr && (r->style & WS_DISABLED) == 0 && !r->widget.isNull() && !r->widget->isHidden();
}

// The control of the dialog that holds hwnd (itself or an ancestor below it).
HWND DirectChild(HWND dialog, HWND hwnd) {
    // Climbs the parent chain until a window sits directly below the dialog. The dialog itself or
    // a window elsewhere runs off the top and gives nullptr.
    for (ui::WindowRecord* r = ui::Lookup(hwnd); r != nullptr; r = ui::Lookup(r->parent)) {
        if (r->parent == dialog) {
            return r->hwnd;
        }
    }
    return nullptr;
}

// The order the user moves in: the controls in creation order, with the
// controls of child dialogs (property pages, DS_CONTROL templates) in
// place of their dialog.
void CollectControls(HWND parent, std::vector<HWND>& out) {
    for (HWND child : ui::ChildrenOf(parent)) {
        const ui::WindowRecord* r = ui::Lookup(child);
        // A child dialog is never an entry itself: its controls take its place, and while it is
        // hidden, as a property page behind another may be, they are left out altogether.
        if (r != nullptr && r->permanent != nullptr && (r->exStyle & WS_EX_CONTROLPARENT) != 0) {
            if (!r->widget.isNull() && !r->widget->isHidden()) {
                CollectControls(child, out);
            }
            continue;
        }
        out.push_back(child);
    }
}

}  // namespace

namespace ui::msgmap {

UINT CurrentCtlColorKind() {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    // Outside the delivery of a colour message there is no kind to read, so the static kind is the
    // answer.
    if (!CurrentDelivery(hwnd, message, wParam, lParam) || message < WM_CTLCOLORMSGBOX ||
        message > WM_CTLCOLORSTATIC) {
        return CTLCOLOR_STATIC;
    }
    // The colour messages are numbered in the order of the CTLCOLOR_ kinds, so the distance from
    // the first is the kind; WM_CTLCOLORSTATIC gives 6, CTLCOLOR_STATIC.
    return message - WM_CTLCOLORMSGBOX;
}

}  // namespace ui::msgmap

// A child is centred in client coordinates, another window in screen coordinates. A hidden owner
// does not count, and the work area of the screen is used instead.
void CWnd::CenterWindow(CWnd* pAlternateOwner) {
    CRect area;
    CWnd* owner = pAlternateOwner != nullptr ? pAlternateOwner : GetParent();
    const bool child = (GetStyle() & WS_CHILD) != 0;
    if (child && owner != nullptr) {
        owner->GetClientRect(&area);
    } else if (owner != nullptr && owner->IsWindowVisible()) {
        owner->GetWindowRect(&area);
    } else {
        SystemParametersInfo(SPI_GETWORKAREA, 0, &area, 0);
    }
    CRect rect;
    GetWindowRect(&rect);
    if (child) {
        GetParent()->ScreenToClient(&rect);
    }
    // Half the spare room goes before the window: an area 1000 wide from 0 and a window 300 wide
    // give x = 350.
    const int x = area.left + (area.Width() - rect.Width()) / 2;
    const int y = area.top + (area.Height() - rect.Height()) / 2;
    SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Walks the flattened list of controls in a circle from pWndCtl and returns the first that Tab may
// stop at, or nullptr when there is none.
CWnd* CWnd::GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious) const {
    std::vector<HWND> controls;
    CollectControls(m_hWnd, controls);
    if (controls.empty()) {
        return nullptr;
    }
    const HWND from = SafeHwnd(pWndCtl);
    auto at = std::find(controls.begin(), controls.end(), from);
    if (at == controls.end()) {
        // A window inside a control (an edit of a combo box) stands for it.
        for (auto it = controls.begin(); it != controls.end(); ++it) {
            if (CWnd* c = FromHandle(*it); c != nullptr && c->IsChild(pWndCtl)) {
                at = it;
            }
        }
    }
    const int n = int(controls.size());
    // An unknown start is placed so that the first step lands on an end of the list: forwards from
    // n - 1 to 0, backwards from 0 to n - 1.
    const int start = at == controls.end() ? (bPrevious ? 0 : n - 1) : int(at - controls.begin());
    // Running k up to n tests the start itself last, so the only tab stop of a dialog is its own
    // successor.
    for (int k = 1; k <= n; ++k) {
        // The remainder of a negative number is negative, hence the added n: start 0, one step
        // back, n = 5 gives -1, then 4.
        const int i = ((start + (bPrevious ? -k : k)) % n + n) % n;
        if (IsTabCandidate(controls[size_t(i)])) {
            return FromHandle(controls[size_t(i)]);
        }
    }
    return nullptr;
}

// Circles like the Tab search, but within the group of the direct child that holds pWndCtl. The
// result can be the starting control again, which NavigateByKey() checks for.
CWnd* CWnd::GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious) const {
    const HWND control = DirectChild(m_hWnd, SafeHwnd(pWndCtl));
    const std::vector<HWND> group = ui::GroupOf(control);
    const auto at = std::find(group.begin(), group.end(), control);
    if (at == group.end()) {
        return nullptr;
    }
    const int n = int(group.size());
    const int start = int(at - group.begin());
    for (int k = 1; k <= n; ++k) {
        const int i = ((start + (bPrevious ? -k : k)) % n + n) % n;
        if (IsGroupCandidate(group[size_t(i)])) {
            return FromHandle(group[size_t(i)]);
        }
    }
    return nullptr;
}

void CWnd::SetDlgItemText(int nID, LPCTSTR lpszString) {
    if (CWnd* item = GetDlgItem(nID)) {
        item->SetWindowText(lpszString);
    }
}

int CWnd::GetDlgItemText(int nID, LPTSTR lpStr, int nMaxCount) const {
    CWnd* item = GetDlgItem(nID);
    // When the item is missing the buffer is left untouched, without even a terminator, so callers
    // must look at the returned 0.
    if (item == nullptr || lpStr == nullptr || nMaxCount <= 0) {
        return 0;
    }
    return int(::SendMessage(item->m_hWnd, WM_GETTEXT, WPARAM(nMaxCount), reinterpret_cast<LPARAM>(lpStr)));
}

int CWnd::GetDlgItemText(int nID, CString& rString) const {
    // Cleared first, so a missing item gives an empty text instead of the caller's old one.
    rString = "";
    if (CWnd* item = GetDlgItem(nID)) {
        item->GetWindowText(rString);
    }
    return rString.GetLength();
}

void CWnd::SetDlgItemInt(int nID, UINT nValue, BOOL bSigned) {
    // Sixteen bytes hold the longest results, "-2147483648" and "4294967295", with their
    // terminator.
    char text[16];
    if (bSigned) {
        std::snprintf(text, sizeof text, "%d", int(nValue));
    } else {
        std::snprintf(text, sizeof text, "%u", nValue);
    }
    SetDlgItemText(nID, text);
}

UINT CWnd::GetDlgItemInt(int nID, BOOL* lpTrans, BOOL bSigned) const {
    CString text;
    GetDlgItemText(nID, text);
    text.Trim();
    const char* begin = text.str().c_str();
    char* end = nullptr;
    // strtoll() sets errno only on failure, so an old value must be cleared before the test below.
    errno = 0;
    // Parsing in 64 bits lets the range test below see values too large for 32. For an unsigned
    // field a leading minus skips the parse; end then stays null and the text is refused.
    const long long value = bSigned ? std::strtoll(begin, &end, 10) : (*begin == '-' ? -1 : std::strtoll(begin, &end, 10));
    // The whole trimmed text must be the number: "12a" stops at 'a' and fails, and so does an
    // empty text.
    const bool ok = end != nullptr && end != begin && *end == '\0' && errno == 0 &&
                    (bSigned ? value >= INT32_MIN && value <= INT32_MAX : value >= 0 && value <= UINT32_MAX);
    if (lpTrans != nullptr) {
        *lpTrans = ok ? TRUE : FALSE;
    }
    // 0 stands for failure as well as for a real 0; only lpTrans tells them apart. A signed -5
    // comes back as 0xFFFFFFFB and has to be cast to int.
    return ok ? UINT(value) : 0;
}

void CWnd::CheckDlgButton(int nIDButton, UINT nCheck) {
    SendDlgItemMessage(nIDButton, BM_SETCHECK, nCheck, 0);
}

UINT CWnd::IsDlgButtonChecked(int nIDButton) const {
    CWnd* item = GetDlgItem(nIDButton);
    // A missing control reads as 0, the same as BST_UNCHECKED.
    return item != nullptr ? UINT(::SendMessage(item->m_hWnd, BM_GETCHECK, 0, 0)) : 0;
}

void CWnd::CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton) {
    // Goes by id and not by position, so the ids should be consecutive; gaps are skipped. The
    // second condition stops after 65536 ids, however far apart the two ends are.
    for (int id = nIDFirstButton; id <= nIDLastButton && id - nIDFirstButton < 0x10000; ++id) {
        if (GetDlgItem(id) != nullptr) {
            CheckDlgButton(id, id == nIDCheckButton ? BST_CHECKED : BST_UNCHECKED);
        }
    }
}

// The lowest checked id of the range wins; 0 means that none is checked.
int CWnd::GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton) {
    for (int id = nIDFirstButton; id <= nIDLastButton && id - nIDFirstButton < 0x10000; ++id) {
        if (IsDlgButtonChecked(id) == BST_CHECKED) {
            return id;
        }
    }
    return 0;
}

LRESULT CWnd::SendDlgItemMessage(int nID, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* item = GetDlgItem(nID);
    // The 0 for a missing control cannot be told from a control's own answer of 0.
    return item != nullptr ? ::SendMessage(item->m_hWnd, message, wParam, lParam) : 0;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent) {
    CWnd* item = pParent != nullptr ? pParent->GetDlgItem(int(nID)) : nullptr;
    return item != nullptr ? SubclassWindow(item->m_hWnd) : FALSE;
}

HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT) {
    // The arguments are unnamed because Default() takes none; different ones passed up by an
    // override are not handed on. The four handlers below work the same way.
    return reinterpret_cast<HBRUSH>(Default());
}

void CWnd::OnDrawItem(int, DRAWITEMSTRUCT*) {
    Default();
}

void CWnd::OnMeasureItem(int, MEASUREITEMSTRUCT*) {
    Default();
}

int CWnd::OnCompareItem(int, COMPAREITEMSTRUCT*) {
    return int(Default());
}

UINT CWnd::OnGetDlgCode() {
    return UINT(Default());
}
