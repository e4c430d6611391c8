#pragma once
// What dialog tests take from a window for a person or an assertion: a
// picture of it under test-output, and the entries of a list box.

#include <QDir>
#include <QImage>
#include <QString>
#include <QWidget>

#include "platform/core/String.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/dialogs/Dialog.h"

// Saves a picture of the window as test-output/<folder>/<name>; whether it
// was written.
inline bool SpeichereFensterBild(HWND window, const char* folder, const char* name) {
    const QString ordner = QString(QUILLET_TEST_OUTPUT_DIR) + "/" + folder;
    QDir().mkpath(ordner);
    const QImage image = CWnd::FromHandle(window)->GetWidget()->grab().toImage();
    return !image.isNull() && image.save(ordner + "/" + name);
}

// The entries of a dialog's list box, each followed by ";".
inline CString ListBoxEintraege(HWND dialog, int id) {
    auto* list = static_cast<CListBox*>(CWnd::FromHandle(ui::DialogDriver(dialog).Item(id)));
    CString all;
    for (int i = 0; i < list->GetCount(); ++i) {
        CString entry;
        list->GetText(i, entry);
        all += entry + ";";
    }
    return all;
}
