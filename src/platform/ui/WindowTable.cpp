/*
 * Keeps the map from window handles to their records and passes messages to the windows. Insert
 * issues a handle and Erase retires it; in between, Lookup and LookupWidget find the record from
 * either side. Deliver calls the procedure put in front or StandardProcedure, which picks the
 * permanent object or the default processing. The table, the current message and the innermost
 * scope are globals without a lock, so all of this relies on running on one thread.
 */
#include "platform/ui/WindowTable.h"

#include <QPaintEvent>
#include <QPainter>
#include <map>
#include <unordered_map>

namespace ui {

namespace {

// Handles are multiples of four from here, far from the special values
// (HWND_BOTTOM, HWND_TOPMOST ...) and never reused while the process runs.
constexpr uintptr_t kFirstHandle = 0x10000;

// Each record is a heap object of its own, so a WindowRecord pointer stays valid while other
// windows come and go, until Erase removes its handle.
struct Table {
    std::map<HWND, std::unique_ptr<WindowRecord>> records;  // ordered by issue
    std::unordered_map<const QObject*, HWND> byWidget;
    uintptr_t next = kFirstHandle;
};

Table& TheTable() {
    static Table table;
    return table;
}

QtDefaultScope* g_innermostScope = nullptr;

}  // namespace

// Clamped at zero: a window 10 wide with frame margins of 8 left and 8 right has a client width of
// 0, not -6.
QRect WindowRecord::ClientRect() const {
    const QSize size = geometry.size();
    return QRect(frame.left(), frame.top(), std::max(0, size.width() - frame.left() - frame.right()),
                 std::max(0, size.height() - frame.top() - frame.bottom()));
}

WindowRecord* Lookup(HWND hWnd) {
    if (hWnd == nullptr) {
        return nullptr;
    }
    Table& t = TheTable();
    auto it = t.records.find(hWnd);
    return it != t.records.end() ? it->second.get() : nullptr;
}

WindowRecord* LookupWidget(const QObject* widget) {
    Table& t = TheTable();
    auto it = t.byWidget.find(widget);
    return it != t.byWidget.end() ? Lookup(it->second) : nullptr;
}

WindowRecord* LookupWidgetOrAncestor(const QObject* object) {
    for (const QObject* o = object; o != nullptr; o = o->parent()) {
        if (WindowRecord* r = LookupWidget(o)) {
            return r;
        }
    }
    return nullptr;
}

WindowRecord& Insert(QWidget* widget) {
    Table& t = TheTable();
    HWND hwnd = reinterpret_cast<HWND>(t.next);
    t.next += 4;
    auto record = std::make_unique<WindowRecord>();
    record->hwnd = hwnd;
    record->widget = widget;
    // Taken before the move: moving the unique_ptr leaves the record where it is, so the returned
    // reference stays good.
    WindowRecord& r = *record;
    t.records.emplace(hwnd, std::move(record));
    t.byWidget.emplace(widget, hwnd);
    return r;
}

void Erase(HWND hWnd) {
    Table& t = TheTable();
    auto it = t.records.find(hWnd);
    if (it == t.records.end()) {
        return;
    }
    // Searched by handle because the record's QPointer is already null if the widget was deleted
    // first.
    for (auto w = t.byWidget.begin(); w != t.byWidget.end();) {
        w = w->second == hWnd ? t.byWidget.erase(w) : std::next(w);
    }
    // Moved out first, so the record's members are destroyed on return, when the handle no longer
    // resolves.
    std::unique_ptr<WindowRecord> gone = std::move(it->second);
    t.records.erase(it);
    // The temporary wrapper goes with the record; it must not destroy again.
    if (gone->temporary) {
        gone->temporary->m_hWnd = nullptr;
    }
}

std::vector<HWND> AllWindows() {
    std::vector<HWND> all;
    for (const auto& [hwnd, record] : TheTable().records) {
        all.push_back(hwnd);
    }
    return all;
}

std::vector<HWND> ChildrenOf(HWND hWnd) {
    std::vector<HWND> children;
    WindowRecord* r = Lookup(hWnd);
    if (r == nullptr || r->widget.isNull()) {
        return children;
    }
    // In z-order from the bottom, as Qt keeps its child list.
    for (QObject* o : r->widget->children()) {
        WindowRecord* child = LookupWidget(o);
        if (child != nullptr && child->parent == hWnd) {
            children.push_back(child->hwnd);
        }
    }
    return children;
}

namespace {

struct CurrentMessage {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
CurrentMessage g_current{};

}  // namespace

// Deliveries nest: when the handler of message A sends B, g_current holds B until B returns, then
// A again from the copy on the stack. A dead handle answers 0.
LRESULT Deliver(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowRecord* r = Lookup(hWnd);
    if (r == nullptr) {
        return 0;
    }
    const CurrentMessage outer = g_current;
    g_current = {hWnd, message, wParam, lParam};
    ++r->delivering;
    // The record may be gone when the handler destroyed its window.
    const LRESULT result = r->procedure != nullptr ? r->procedure(hWnd, message, wParam, lParam)
                                                   : StandardProcedure(hWnd, message, wParam, lParam);
    if (WindowRecord* again = Lookup(hWnd)) {
        --again->delivering;
    }
    g_current = outer;
    return result;
}

LRESULT StandardProcedure(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowRecord* r = Lookup(hWnd);
    if (r == nullptr) {
        return 0;
    }
    return r->permanent != nullptr ? r->permanent->WindowProc(message, wParam, lParam)
                                   : DefaultProcedure(hWnd, message, wParam, lParam);
}

// The message CWnd::Default repeats.
bool CurrentDelivery(HWND& hwnd, UINT& message, WPARAM& wParam, LPARAM& lParam) {
    if (g_current.hwnd == nullptr) {
        return false;
    }
    hwnd = g_current.hwnd;
    message = g_current.message;
    wParam = g_current.wParam;
    lParam = g_current.lParam;
    return true;
}

QtDefaultScope::QtDefaultScope(HWND hWnd, UINT message)
    : m_hwnd(hWnd), m_message(message), m_outer(g_innermostScope) {
    g_innermostScope = this;
}

QtDefaultScope::~QtDefaultScope() {
    g_innermostScope = m_outer;
}

// Asks only the innermost scope. A message for another window, or another message sent meanwhile,
// gets false even if an outer scope would match.
bool QtDefaultScope::Take(HWND hWnd, UINT message) {
    QtDefaultScope* scope = g_innermostScope;
    if (scope == nullptr || scope->m_hwnd != hWnd || scope->m_message != message) {
        return false;
    }
    scope->m_reached = true;
    return true;
}

WindowWidget::WindowWidget(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    // The back buffer covers every pixel: Qt need not fill behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void WindowWidget::paintEvent(QPaintEvent* event) {
    WindowRecord* r = LookupWidget(this);
    if (r == nullptr) {
        return;
    }
    const HWND hwnd = r->hwnd;
    // Painting runs message handlers that may destroy the window, so the record is looked up again
    // by the saved handle.
    PaintPending(hwnd);
    r = Lookup(hwnd);
    if (r == nullptr) {
        return;
    }
    QPainter painter(this);
    painter.drawImage(event->rect(), r->buffer, event->rect());
}

}  // namespace ui
