// The application's message loop and its idle processing.

#include "platform/gdi/GdiObject.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/WindowTable.h"
#include "platform/ui/app/CmdUI.h"
#include "platform/ui/app/Menu.h"
#include "platform/ui/app/WinApp.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QThread>
#include <QTimer>

// Watches the main loop: calls OnIdle when the loop is about to wait, with
// a count that rises while OnIdle asks for more and starts from 0 when
// input (a key, the mouse, a posted message) arrives.
class CWinAppIdle : public QObject {
public:
    CWinAppIdle(CWinApp& app, int loopLevel) : m_app(app), m_level(loopLevel) {
        QCoreApplication::instance()->installEventFilter(this);
        if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
            connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] { AboutToBlock(); });
        }
    }
    ~CWinAppIdle() override {
        if (QCoreApplication::instance() != nullptr) {
            QCoreApplication::instance()->removeEventFilter(this);
        }
    }
    CWinAppIdle(const CWinAppIdle&) = delete;
    CWinAppIdle& operator=(const CWinAppIdle&) = delete;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseMove) {
            // Moves that do not move (Qt repeats the position when windows
            // change under the pointer) are no input.
            const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            if (at == m_lastMouse) {
                return false;
            }
            m_lastMouse = at;
        }
        if (IsInput(event)) {
            m_count = 0;
            m_pending = true;
        }
        return false;
    }

private:
    static bool IsInput(const QEvent* event) {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
            return true;
        default:
            return ui::IsQueueWakeEvent(event);
        }
    }

    void AboutToBlock() {
        // Only the main loop idles; nested loops (modal windows) do not.
        if (m_running || !m_pending || QThread::currentThread()->loopLevel() != m_level ||
            ui::QueuedMessageCount() > 0) {
            return;
        }
        m_running = true;
        const BOOL more = m_app.OnIdle(m_count++);
        m_running = false;
        if (more) {
            QTimer::singleShot(0, this, [] {});  // come back after one more pass
        } else {
            m_pending = false;
        }
    }

    CWinApp& m_app;
    int m_level;
    LONG m_count = 0;
    QPoint m_lastMouse{-1, -1};
    bool m_pending = true;
    bool m_running = false;
};

int CWinApp::Run() {
    {
        CWinAppIdle idle(*this, QThread::currentThread()->loopLevel() + 1);
        m_nExitCode = ui::RunMessageLoop();
    }
    return ExitInstance();
}

BOOL CWinApp::OnIdle(LONG lCount) {
    if (lCount <= 0) {
        CWnd* main = m_pMainWnd;
        if (main != nullptr && IsWindow(main->m_hWnd) && main->IsWindowVisible()) {
            main->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
            const HWND owner = main->m_hWnd;
            for (HWND hwnd : ui::AllWindows()) {
                const ui::WindowRecord* r = ui::Lookup(hwnd);
                if (r != nullptr && r->owner == owner && (r->style & WS_VISIBLE) != 0) {
                    ::SendMessage(hwnd, WM_IDLEUPDATECMDUI, TRUE, 0);
                }
            }
        }
        return TRUE;
    }
    if (lCount == 1) {
        CWnd::DeleteTempMap();
        CMenu::DeleteTempMap();
        CGdiObject::DeleteTempMap();
    }
    return FALSE;
}
