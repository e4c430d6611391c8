#include "platform/ui/UiState.h"

#include "platform/gdi/CodePage.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/Input.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/ModalHook.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/WindowTable.h"

#include <QCoreApplication>
#include <QEvent>

namespace ui {

void ResetForTests() {
    for (HWND hwnd : AllWindows()) {
        if (WindowRecord* r = Lookup(hwnd); r != nullptr && r->parent == nullptr && r->owner == nullptr) {
            ::DestroyWindow(hwnd);
        }
    }
    for (HWND hwnd : AllWindows()) {
        ::DestroyWindow(hwnd);
    }
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ResetQueue();
    ResetHooks();
    SetModalHook(nullptr);
    ResetCursors();
    ResetInputState();
    SetMainWindow(nullptr);
    SetScreensForTests({});
    SetApplicationTitle("Quillet");
    gdi::ResetAnsiCodePage();
}

}  // namespace ui
