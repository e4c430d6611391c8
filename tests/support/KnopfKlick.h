#pragma once
// A mouse click on a dialog's button as a hand makes it: the dialog active,
// the focus in one of its boxes, then the press and the release, each
// delivered before the next, so the button takes the focus with the press
// as it does on a screen.

#include <QCoreApplication>
#include <QTest>
#include <QWidget>

#include "platform/ui/Wnd.h"
#include "platform/ui/dialogs/Dialog.h"

inline void KlickeKnopfAusBox(HWND dialog, int box, int knopf) {
    ui::DialogDriver d(dialog);
    CWnd::FromHandle(dialog)->GetWidget()->window()->activateWindow();
    QCoreApplication::processEvents();
    CWnd::FromHandle(d.Item(box))->SetFocus();
    QCoreApplication::processEvents();
    QWidget* widget = CWnd::FromHandle(d.Item(knopf))->GetWidget();
    QTest::mousePress(widget, Qt::LeftButton);
    QCoreApplication::processEvents();
    QTest::mouseRelease(widget, Qt::LeftButton);
    QCoreApplication::processEvents();
}
