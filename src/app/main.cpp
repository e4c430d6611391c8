// The program's entry point: Qt's application object first (every window
// and timer needs it), then the program's own, which lives until the
// message loop has ended and the program has exited.

#include <QApplication>
#include <QFileInfo>
#include <QStringList>

#include "app/QuilletApp.h"
#include "platform/gdi/CodePage.h"

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    // The program ends when its main frame is destroyed, not when Qt sees
    // its last window close (a nested modal loop would end with it).
    QApplication::setQuitOnLastWindowClosed(false);
    CQuilletApp app;
    // The files named on the command line (a file manager's double click
    // through the desktop entry) open in design windows once the main frame
    // stands; Qt has taken its own options out of the list.
    const QStringList argumente = QCoreApplication::arguments();
    for (qsizetype i = 1; i < argumente.size(); ++i) {
        app.QueueOpenFile(gdi::ToAnsi(QFileInfo(argumente[i]).absoluteFilePath()).c_str());
    }
    return AfxWinMain();
}
