/*
 * Carries messages posted from any thread to window code on the user-interface thread. PostToQueue
 * stores a message and posts one Qt event to the pump; when Qt delivers it, Drain takes the
 * messages off one by one and Dispatch hands each to its window, to a timer callback or, for
 * WM_QUIT, to the running loops. A QTimer only queues a WM_TIMER, so a tick keeps its place among
 * the posted messages. SendMessage skips the queue and so can overtake messages already waiting.
 */
#include "platform/ui/MessageQueue.h"

#include "platform/ui/ModalHook.h"
#include "platform/ui/WindowTable.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <unordered_set>

namespace ui {

namespace {

const QEvent::Type kDrainEvent = QEvent::Type(QEvent::User + 0x51);

// Moved to the application's thread by ThePump, so the wake-up event runs Drain there whichever
// thread posted it.
class Pump : public QObject {
public:
    bool event(QEvent* e) override;
};

struct Timer {
    std::unique_ptr<QTimer> timer;
    TIMERPROC proc = nullptr;
    bool pending = false;  // its WM_TIMER waits in the queue
};

// The mutex guards messages, live and wakePending, which posting threads touch. Timers and loops
// are used without it and belong to the user-interface thread.
struct Queue {
    std::mutex mutex;
    std::deque<MSG> messages;
    std::unordered_set<HWND> live;
    bool wakePending = false;
    Pump* pump = nullptr;
    QThread* thread = nullptr;
    std::map<std::pair<HWND, UINT_PTR>, Timer> timers;
    UINT_PTR nextThreadTimer = 0x7F00;
    std::vector<QEventLoop*> loops;
    bool quitPending = false;
    int exitCode = 0;
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

// Makes the pump on the first use from the user-interface thread.
Pump* ThePump() {
    Queue& q = TheQueue();
    // Until the application object exists this returns nullptr and tries again on the next call.
    // Messages posted meanwhile stay queued without a wake-up.
    if (q.pump == nullptr && QCoreApplication::instance() != nullptr) {
        q.pump = new Pump;
        q.pump->moveToThread(QCoreApplication::instance()->thread());
        q.thread = QCoreApplication::instance()->thread();
    }
    return q.pump;
}

// Caller holds the mutex.
void WakeLocked(Queue& q) {
    // One wake-up event serves many messages: ten posts before the next Drain leave ten messages
    // but a single event.
    if (!q.wakePending && q.pump != nullptr) {
        q.wakePending = true;
        QCoreApplication::postEvent(q.pump, new QEvent(kDrainEvent));
    }
}

// Quitting unwinds nested loops too: each is told to exit, and the innermost returns first.
void EndAllLoops() {
    for (QEventLoop* loop : TheQueue().loops) {
        loop->exit(0);
    }
}

void Dispatch(MSG& msg) {
    Queue& q = TheQueue();
    if (msg.hwnd == nullptr) {
        if (msg.message == WM_QUIT) {
            q.quitPending = true;
            q.exitCode = int(msg.wParam);
            EndAllLoops();
        }
        return;
    }
    // The window was live when the message was posted but may have been destroyed while it waited.
    if (Lookup(msg.hwnd) == nullptr) {
        return;
    }
    if (msg.message == WM_TIMER) {
        auto it = q.timers.find({msg.hwnd, UINT_PTR(msg.wParam)});
        if (it == q.timers.end() || !it->second.pending) {
            return;  // killed or replaced while it waited
        }
        // Cleared before the handler runs, so the timer can queue its next tick even while that
        // handler sits in a nested loop. The iterator is not used after this, as handlers may kill
        // the timer.
        it->second.pending = false;
    }
    if (WalkPreTranslate(msg)) {
        return;
    }
    if (msg.message == WM_TIMER && msg.lParam != 0) {
        reinterpret_cast<TIMERPROC>(msg.lParam)(msg.hwnd, WM_TIMER, UINT_PTR(msg.wParam), msg.time);
        return;
    }
    Deliver(msg.hwnd, msg.message, msg.wParam, msg.lParam);
}

// Runs the messages waiting when it starts; later ones wake it again.
void Drain() {
    Queue& q = TheQueue();
    size_t budget;
    {
        std::lock_guard lock(q.mutex);
        q.wakePending = false;
        // Only this many messages run in one pass. With three waiting, a fourth posted by a
        // handler is left for the next wake-up, so handlers that keep posting can't starve other
        // Qt events.
        budget = q.messages.size();
    }
    while (budget-- > 0) {
        MSG msg;
        {
            std::lock_guard lock(q.mutex);
            // A nested loop started by an earlier handler may have emptied the queue, leaving the
            // budget too high.
            if (q.messages.empty()) {
                return;
            }
            msg = q.messages.front();
            q.messages.pop_front();
            // A handler may run a nested loop: that loop must go on with the rest.
            if (!q.messages.empty()) {
                WakeLocked(q);
            }
        }
        // Runs with the mutex released, because handlers post messages themselves and a std::mutex
        // can't be locked twice by one thread.
        Dispatch(msg);
    }
}

bool Pump::event(QEvent* e) {
    if (e->type() == kDrainEvent) {
        Drain();
        return true;
    }
    return QObject::event(e);
}

// Messages without a window, such as WM_QUIT, skip the live check. False means the window is not
// in the live set and nothing was queued.
bool PostToQueue(const MSG& msg) {
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    if (msg.hwnd != nullptr && q.live.count(msg.hwnd) == 0) {
        return false;
    }
    q.messages.push_back(msg);
    WakeLocked(q);
    return true;
}

}  // namespace

void MarkLive(HWND hWnd, bool live) {
    Queue& q = TheQueue();
    ThePump();
    std::lock_guard lock(q.mutex);
    if (live) {
        q.live.insert(hWnd);
    } else {
        q.live.erase(hWnd);
    }
}

bool IsUserInterfaceThread() {
    ThePump();
    QThread* thread = TheQueue().thread;
    return thread == nullptr || thread == QThread::currentThread();
}

size_t QueuedMessageCount() {
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    return q.messages.size();
}

void ResetQueue() {
    Queue& q = TheQueue();
    q.timers.clear();
    std::lock_guard lock(q.mutex);
    q.messages.clear();
    q.quitPending = false;
    q.exitCode = 0;
}

int RunMessageLoop() {
    Queue& q = TheQueue();
    ThePump();
    // WM_QUIT may already have been dispatched, for example by PumpMessages; then no loop starts
    // and its exit code is returned at once.
    if (!q.quitPending) {
        QEventLoop loop;
        q.loops.push_back(&loop);
        loop.exec();
        q.loops.pop_back();
    }
    q.quitPending = false;
    return q.exitCode;
}

void PumpMessages() {
    ThePump();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

int RunWindowModalLoop(CWnd& wnd, DWORD, bool& running, int& result, QEventLoop*& loop) {
    Queue& q = TheQueue();
    const HWND hwnd = wnd.GetSafeHwnd();
    std::optional<ModalGate> gate;
    // A gate already open for this window means the modal hook has its request, so it isn't asked
    // a second time.
    if (!ModalGate::IsOpenFor(hwnd)) {
        ModalRequest request;
        request.kind = ModalKind::ModalLoop;
        request.cancelAnswer = -1;
        gate.emplace(request);
        if (gate->AnsweredAtOnce()) {
            return int(gate->Answer());
        }
    }
    running = true;
    result = -1;
    QEventLoop nested;
    // Published before WindowUp, whose callback ends the modal loop through the window.
    loop = &nested;
    if (gate) {
        CWnd* target = &wnd;
        gate->WindowUp(hwnd, [target](INT_PTR answer) { target->EndModalLoop(int(answer)); });
    }
    // An answer may arrive during WindowUp. It has to be noticed here, since QEventLoop forgets an
    // exit requested before exec().
    if (running && !q.quitPending) {
        q.loops.push_back(&nested);
        nested.exec();
        q.loops.pop_back();
    }
    running = false;
    // The caller's pointer refers to a local object that is about to go out of scope.
    loop = nullptr;
    return gate ? int(gate->Finish(result)) : result;
}

bool IsQueueWakeEvent(const QEvent* event) {
    return event != nullptr && event->type() == kDrainEvent;
}

void KillWindowTimers(HWND hWnd) {
    Queue& q = TheQueue();
    for (auto it = q.timers.begin(); it != q.timers.end();) {
        it = it->first.first == hWnd ? q.timers.erase(it) : std::next(it);
    }
}

}  // namespace ui

using ui::TheQueue;

LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // The direct call is also needed because a blocking queued call to one's own thread would
    // deadlock.
    if (ui::IsUserInterfaceThread()) {
        return ui::Deliver(hWnd, message, wParam, lParam);
    }
    // Another thread waits for the user-interface thread's answer.
    LRESULT result = 0;
    // Blocking keeps the captured references valid and has result written before it is read.
    QMetaObject::invokeMethod(
        ui::ThePump(), [&] { result = ui::Deliver(hWnd, message, wParam, lParam); },
        Qt::BlockingQueuedConnection);
    return result;
}

BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    MSG msg{hWnd, message, wParam, lParam, GetMessageTime(), POINT{0, 0}};
    return ui::PostToQueue(msg) ? TRUE : FALSE;
}

BOOL PeekMessage(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg) {
    ui::Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    // Two zero bounds accept every message; otherwise both ends of the range are included.
    const bool anyMessage = wMsgFilterMin == 0 && wMsgFilterMax == 0;
    for (auto it = q.messages.begin(); it != q.messages.end(); ++it) {
        if ((hWnd != nullptr && it->hwnd != hWnd) ||
            (!anyMessage && (it->message < wMsgFilterMin || it->message > wMsgFilterMax))) {
            continue;
        }
        if (lpMsg != nullptr) {
            *lpMsg = *it;
        }
        if ((wRemoveMsg & PM_REMOVE) != 0) {
            q.messages.erase(it);
        }
        return TRUE;
    }
    return FALSE;
}

void PostQuitMessage(int nExitCode) {
    // Takes its turn at the back of the queue, so messages posted earlier are dispatched before
    // the loops end.
    ui::PostToQueue(MSG{nullptr, WM_QUIT, WPARAM(nExitCode), 0, 0, POINT{0, 0}});
}

UINT_PTR SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse, TIMERPROC lpTimerFunc) {
    ui::Queue& q = TheQueue();
    if (hWnd != nullptr && ui::Lookup(hWnd) == nullptr) {
        return 0;
    }
    if (hWnd == nullptr) {
        nIDEvent = ++q.nextThreadTimer;
    }
    ui::Timer& timer = q.timers[{hWnd, nIDEvent}];
    // Setting an existing timer again reuses its QTimer and connection; a second connection would
    // handle each timeout twice.
    if (!timer.timer) {
        timer.timer = std::make_unique<QTimer>();
        QObject::connect(timer.timer.get(), &QTimer::timeout, [hWnd, nIDEvent] {
            ui::Queue& queue = TheQueue();
            auto it = queue.timers.find({hWnd, nIDEvent});
            if (it == queue.timers.end() || it->second.pending) {
                return;  // at most one WM_TIMER of a timer waits
            }
            it->second.pending = true;
            ui::PostToQueue(MSG{hWnd, WM_TIMER, WPARAM(nIDEvent),
                                reinterpret_cast<LPARAM>(it->second.proc), GetMessageTime(),
                                POINT{0, 0}});
        });
    }
    timer.proc = lpTimerFunc;
    timer.pending = false;
    // An interval of 0 becomes 1 millisecond, as a zero QTimer would fire on every pass of the
    // event loop.
    timer.timer->start(int(std::max<UINT>(uElapse, 1)));
    return nIDEvent;
}

BOOL KillTimer(HWND hWnd, UINT_PTR uIDEvent) {
    // Erasing the entry destroys its QTimer, which stops it. A tick still in the queue then finds
    // no entry and is dropped by Dispatch.
    return TheQueue().timers.erase({hWnd, uIDEvent}) > 0 ? TRUE : FALSE;
}

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer) {
    return ::SetTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer);
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent) {
    return ::KillTimer(m_hWnd, nIDEvent);
}
