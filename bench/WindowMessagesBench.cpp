// Message dispatch: posted messages through the queue and the class tables,
// and mouse moves from Qt events through hit test, cursor and the tables.

#include "platform/ui/MessageQueue.h"
#include "platform/ui/UiState.h"
#include "platform/ui/Wnd.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr UINT kPrivate = 1129;

class CountingBase : public CWnd {
    DECLARE_MESSAGE_MAP()
public:
    long long sum = 0;

protected:
    LRESULT OnOther(WPARAM, LPARAM) { return 0; }
    void OnSize(UINT, int, int) {}
};
BEGIN_MESSAGE_MAP(CountingBase, CWnd)
    ON_MESSAGE(WM_USER + 7, &CountingBase::OnOther)
    ON_WM_SIZE()
END_MESSAGE_MAP()

// The handlers sit in the derived table behind a few other entries, as in
// a view.
class CountingWnd : public CountingBase {
    DECLARE_MESSAGE_MAP()
protected:
    LRESULT OnPrivate(WPARAM w, LPARAM) {
        sum += LONG(w);
        return 0;
    }
    void OnMouseMove(UINT, CPoint point) { sum += point.x; }
    void OnPaint() { Default(); }
    void OnTimer(UINT_PTR) {}
};
BEGIN_MESSAGE_MAP(CountingWnd, CountingBase)
    ON_WM_PAINT()
    ON_WM_TIMER()
    ON_MESSAGE(kPrivate, &CountingWnd::OnPrivate)
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

void PostedMessages(benchmark::State& state) {
    CountingWnd wnd;
    wnd.CreateEx(0, nullptr, "bench", WS_POPUP, 0, 0, 100, 100, nullptr, 0);
    for (auto _ : state) {
        for (int i = 0; i < 100000; ++i) {
            wnd.PostMessage(kPrivate, WPARAM(i & 7));
        }
        while (ui::QueuedMessageCount() > 0) {
            ui::PumpMessages();
        }
    }
    benchmark::DoNotOptimize(wnd.sum);
    ui::ResetForTests();
}
BENCHMARK(PostedMessages)->Unit(benchmark::kMillisecond);

void MouseMoves(benchmark::State& state) {
    CountingWnd wnd;
    wnd.CreateEx(0, nullptr, "bench", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200, nullptr, 0);
    QWidget* widget = wnd.GetWidget();
    for (auto _ : state) {
        for (int i = 0; i < 100000; ++i) {
            const QPointF at(i % 200, (i / 200) % 200);
            QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(widget, &move);
        }
    }
    benchmark::DoNotOptimize(wnd.sum);
    ui::ResetForTests();
}
BENCHMARK(MouseMoves)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Windows need Qt's widgets; without a display they run off-screen.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
