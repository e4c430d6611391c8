// The program's entry point: Qt's application object first (every window
// and timer needs it), then the program's own, which lives until the
// message loop has ended and the program has exited.

#include <QApplication>

#include "app/QuilletApp.h"

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    // The program ends when its main frame is destroyed, not when Qt sees
    // its last window close (a nested modal loop would end with it).
    QApplication::setQuitOnLastWindowClosed(false);
    CQuilletApp app;
    return AfxWinMain();
}
