// A test aid preloaded into the program (LD_PRELOAD) where no window system
// can close its windows from outside, as offscreen: SIGTERM closes the
// program's top-level windows the way a window manager's close does
// (through the platform window's close, so the program sees the same close
// request it sees under X). Nothing of the program is linked or called.

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QList>
#include <QPointer>
#include <QSocketNotifier>
#include <QWindow>

namespace {

int g_pipe[2] = {-1, -1};

// Only the byte is written here; the windows are closed in the event loop.
void AufSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[1], &byte, 1);
}

void SchliesseFenster() {
    char byte = 0;
    while (::read(g_pipe[0], &byte, 1) > 0) {
    }
    // Closing the main window destroys the program's other top-level
    // windows: each is looked at only while it still exists.
    QList<QPointer<QWindow>> windows;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        windows.append(window);
    }
    for (const QPointer<QWindow>& window : windows) {
        if (window && window->isVisible() && window->type() == Qt::Window &&
            window->transientParent() == nullptr) {
            window->close();
        }
    }
}

// Runs when the program's Qt application object is made.
void Installiere() {
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    auto* notifier =
        new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, &SchliesseFenster);
    struct sigaction action {};
    action.sa_handler = &AufSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Installiere)
