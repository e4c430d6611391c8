#pragma once
// The dialog pictures of the screenshot tests: where they are written
// (test-output/dialogs) and how a window is grabbed, offscreen.

#include "../platform/ui/UiTestSupport.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QString>
#include <QWidget>

inline QString Bild(const char* name) {
    const QString folder = QString(QUILLET_TEST_OUTPUT_DIR) + "/dialogs";
    QDir().mkpath(folder);
    return folder + "/" + name;
}

inline QImage Aufnahme(HWND fenster) {
    Pump(20);
    return CWnd::FromHandle(fenster)->GetWidget()->grab().toImage();
}

// Whether the picture holds a pixel of the colour.
inline bool Zeigt(const QImage& bild, QColor farbe) {
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            if (bild.pixelColor(x, y) == farbe) {
                return true;
            }
        }
    }
    return false;
}
