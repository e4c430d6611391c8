// The seam of the start-and-end-point dialog.

#include "document/StartEndDialog.h"

#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalHook.h"

namespace {
// Shared by all callers; null sends requests to the modal hook.
StartEndDialogFn g_Dialog = nullptr;
}  // namespace

StartEndDialogFn SetStartEndDialog(StartEndDialogFn dialog) {
    const StartEndDialogFn vorher = g_Dialog;
    g_Dialog = dialog;
    return vorher;
}

INT_PTR FuehreStartEndDialog(StartEndWerte& werte) {
    if (g_Dialog != nullptr) {
        return g_Dialog(werte);
    }
    ui::ModalRequest request;
    request.kind = ui::ModalKind::Dialog;
    // The id tells the hook which dialog is being asked for. The values are not part of the
    // request, so werte stays unchanged on this path.
    request.id = kStartEndDialogId;
    request.cancelAnswer = IDCANCEL;
    return ui::AskUser(request, nullptr);
}
