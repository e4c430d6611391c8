// A test aid preloaded into the program (LD_PRELOAD) where no window system
// can close its windows from outside, as offscreen: SIGTERM closes the
// program's top-level windows the way a window manager's close does
// (through the platform window's close, so the program sees the same close
// request it sees under X). SIGUSR1 writes the titles of the program's
// visible top-level windows, one a line in UTF-8, to the file that
// QUILLET_FENSTERTITEL names (replaced whole), so that a script can see
// what the program shows. Nothing of the program is linked or called.

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QList>
#include <QPointer>
#include <QSaveFile>
#include <QSocketNotifier>
#include <QWindow>

namespace {

int g_pipe[2] = {-1, -1};
constexpr char kSchliessen = 1;
constexpr char kTitel = 2;

// Only the byte is written here; the windows are handled in the event loop.
void AufSignal(int signal) {
    const char byte = signal == SIGUSR1 ? kTitel : kSchliessen;
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[1], &byte, 1);
}

void SchreibeTitel() {
    const QByteArray ziel = qgetenv("QUILLET_FENSTERTITEL");
    if (ziel.isEmpty()) {
        return;
    }
    QByteArray text;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible() && window->type() == Qt::Window) {
            text += window->title().toUtf8() + '\n';
        }
    }
    QSaveFile datei(QString::fromLocal8Bit(ziel));
    if (datei.open(QIODevice::WriteOnly)) {
        datei.write(text);
        datei.commit();
    }
}

void SchliesseFenster() {
    char byte = 0;
    bool schliessen = false;
    while (::read(g_pipe[0], &byte, 1) > 0) {
        if (byte == kTitel) {
            SchreibeTitel();
        } else {
            schliessen = true;
        }
    }
    if (!schliessen) {
        return;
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
    ::sigaction(SIGUSR1, &action, nullptr);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Installiere)
