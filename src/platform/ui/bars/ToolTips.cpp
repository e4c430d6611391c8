/*
 * Answers Qt's tool-tip events with texts asked of the window's tools. EnableToolTips puts a
 * ToolTipFilter under the window's widget, and the presence of that child is the only record that
 * tips are on. On a tip event the filter calls ToolTipTextAt, which gets the tool from
 * OnToolHitTest and then its text from the tool's owner, and ShownToolTip takes out the mnemonic
 * marks. FilterToolTipMessage follows the same path for a mouse-move message, but leaves the
 * result as the widget's own tool tip.
 */
#include "platform/ui/bars/ToolTips.h"

#include "platform/gdi/CodePage.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/WindowTable.h"
#include "platform/ui/Wnd.h"

#include <QEvent>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

#include <cstdlib>
#include <cstring>

QString ui::ShownToolTip(const CString& text) {
    const QString tip = gdi::FromAnsi(text);
    QString shown;
    for (int i = 0; i < tip.size(); ++i) {
        // "&Save && Close" becomes "Save & Close". The second "&" of a pair is stepped over so
        // that it is not read as a mark of its own; a lone "&" at the very end is dropped.
        if (tip[i] == QLatin1Char('&')) {
            if (i + 1 < tip.size() && tip[i + 1] == QLatin1Char('&')) {
                shown += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        shown += tip[i];
    }
    return shown;
}

namespace {

// Answers Qt's tool-tip requests of one window's widget; a child of the
// widget, so it goes with it.
class ToolTipFilter : public QObject {
public:
    ToolTipFilter(QWidget* widget, HWND hWnd) : QObject(widget), m_hWnd(hWnd) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip) {
            return false;
        }
        // Looked up anew for each event, so the filter keeps no CWnd pointer that could outlive
        // its object.
        CWnd* wnd = CWnd::FromHandle(m_hWnd);
        if (wnd == nullptr) {
            return false;
        }
        auto* help = static_cast<QHelpEvent*>(event);
        CPoint point(help->globalPos().x(), help->globalPos().y());
        wnd->ScreenToClient(&point);
        const CString text = ui::ToolTipTextAt(wnd, point);
        if (text.IsEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), ui::ShownToolTip(text), qobject_cast<QWidget*>(watched));
        }
        // Taken as handled even when the text is empty, or the widget would go on to answer with
        // its own tool tip.
        return true;
    }

private:
    HWND m_hWnd;
};

ToolTipFilter* FilterOf(HWND hWnd) {
    CWnd* wnd = CWnd::FromHandle(hWnd);
    QWidget* widget = wnd != nullptr ? wnd->GetWidget() : nullptr;
    if (widget == nullptr) {
        return nullptr;
    }
    // Not findChild: the filter has no meta-object of its own to cast by.
    for (QObject* child : widget->children()) {
        if (auto* filter = dynamic_cast<ToolTipFilter*>(child)) {
            return filter;
        }
    }
    return nullptr;
}

// The text after "\n" of the id's string.
CString TipOfId(UINT id) {
    const CString text = LoadResourceString(id);
    const int split = text.Find('\n');
    return split >= 0 ? text.Mid(split + 1) : CString();
}

}  // namespace

namespace ui {

bool ToolTipsEnabled(HWND hWnd) {
    return FilterOf(hWnd) != nullptr;
}

CString ToolTipTextAt(CWnd* pWnd, CPoint point) {
    if (pWnd == nullptr || pWnd->m_hWnd == nullptr) {
        return {};
    }
    TOOLINFO info{};
    info.cbSize = sizeof info;
    info.hwnd = pWnd->m_hWnd;
    const INT_PTR hit = pWnd->OnToolHitTest(point, &info);
    // Only a negative result means no tool; 0 is a hit, as CWnd::OnToolHitTest answers for a child
    // without a CWnd.
    if (hit < 0) {
        return {};
    }
    // A text given outright is a malloc block that this function has to free, after the CString
    // has copied it. LPSTR_TEXTCALLBACK is a marker and no memory, so it must be neither read nor
    // freed.
    if (info.lpszText != nullptr && info.lpszText != LPSTR_TEXTCALLBACK) {
        CString text(info.lpszText);
        std::free(info.lpszText);
        return text;
    }
    CWnd* owner = CWnd::FromHandle(info.hwnd != nullptr ? info.hwnd : pWnd->m_hWnd);
    if (owner == nullptr) {
        return {};
    }
    // The result of the message is not looked at. The structure starts zeroed, so an answer shows
    // only in lpszText or szText, and the wide request goes out only when neither gives a text.
    TOOLTIPTEXTA ansi{};
    ansi.hdr.idFrom = info.uId;
    ansi.hdr.code = TTN_NEEDTEXTA;
    ansi.uFlags = info.uFlags;
    ansi.lParam = info.lParam;
    owner->SendMessage(WM_NOTIFY, WPARAM(info.uId), reinterpret_cast<LPARAM>(&ansi));
    if (ansi.lpszText != nullptr && ansi.lpszText != LPSTR_TEXTCALLBACK && ansi.lpszText[0] != '\0') {
        return CString(ansi.lpszText);
    }
    if (ansi.szText[0] != '\0') {
        // A handler may fill all 80 characters without a NUL; the last one is given up to end the
        // string.
        ansi.szText[sizeof ansi.szText - 1] = '\0';
        return CString(ansi.szText);
    }
    TOOLTIPTEXTW wide{};
    wide.hdr.idFrom = info.uId;
    wide.hdr.code = TTN_NEEDTEXTW;
    wide.uFlags = info.uFlags;
    wide.lParam = info.lParam;
    owner->SendMessage(WM_NOTIFY, WPARAM(info.uId), reinterpret_cast<LPARAM>(&wide));
    const WCHAR* units = wide.lpszText != nullptr && wide.lpszText[0] != 0 ? wide.lpszText : wide.szText;
    if (units == wide.szText) {
        wide.szText[std::size(wide.szText) - 1] = 0;
    }
    if (units[0] != 0) {
        return CString(gdi::ToAnsi(QString::fromUtf16(units)).c_str());
    }
    UINT id = UINT(info.uId);
    // Here uId is a window handle and useless as a string id, so the control's own id takes its
    // place. A handle without a CWnd gives 0 and thus no tip.
    if ((info.uFlags & TTF_IDISHWND) != 0) {
        CWnd* tool = CWnd::FromHandle(reinterpret_cast<HWND>(info.uId));
        id = tool != nullptr ? UINT(tool->GetDlgCtrlID()) : 0;
    }
    return id != 0 ? TipOfId(id) : CString();
}

}  // namespace ui

BOOL CWnd::EnableToolTips(BOOL bEnable) {
    QWidget* widget = GetWidget();
    if (widget == nullptr) {
        return FALSE;
    }
    ToolTipFilter* filter = FilterOf(m_hWnd);
    // Enabling twice keeps the one filter, so a request is not answered twice.
    if (bEnable && filter == nullptr) {
        widget->installEventFilter(new ToolTipFilter(widget, m_hWnd));
    } else if (!bEnable && filter != nullptr) {
        // Deleting the filter also takes it off the widget's list of event filters. A text left on
        // the widget by FilterToolTipMessage must go too, or Qt would still show it.
        delete filter;
        widget->setToolTip(QString());
    }
    return TRUE;
}

// Compares in this window's client coordinates. The first visible child in ChildrenOf order that
// holds the point wins, so that order decides between overlapping children.
INT_PTR CWnd::OnToolHitTest(CPoint point, TOOLINFO* pTI) const {
    for (HWND child : ui::ChildrenOf(m_hWnd)) {
        if (!::IsWindowVisible(child)) {
            continue;
        }
        CRect rect;
        ::GetWindowRect(child, &rect);
        ScreenToClient(&rect);
        if (!rect.PtInRect(point)) {
            continue;
        }
        if (pTI != nullptr) {
            pTI->hwnd = m_hWnd;
            pTI->uId = reinterpret_cast<UINT_PTR>(child);
            pTI->uFlags |= TTF_IDISHWND;
            pTI->rect = rect;
            pTI->lpszText = LPSTR_TEXTCALLBACK;
        }
        CWnd* wnd = CWnd::FromHandle(child);
        return wnd != nullptr ? wnd->GetDlgCtrlID() : 0;
    }
    return -1;
}

BOOL CWnd::FilterToolTipMessage(MSG* pMsg) {
    if (pMsg == nullptr || pMsg->message != WM_MOUSEMOVE || !ui::ToolTipsEnabled(m_hWnd)) {
        return FALSE;
    }
    CPoint point(pMsg->pt.x, pMsg->pt.y);
    ScreenToClient(&point);
    // GetWidget needs no test here: ToolTipsEnabled is true only for a window whose widget carries
    // the filter.
    GetWidget()->setToolTip(ui::ShownToolTip(ui::ToolTipTextAt(this, point)));
    return FALSE;
}
