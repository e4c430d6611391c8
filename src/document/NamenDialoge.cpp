// The seams of the stencil-name and frame-name dialogs.

#include "document/NamenDialoge.h"

#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalHook.h"

namespace {

// Null means that no dialog is installed, which is the state at program start.
StencilNameDialogFn g_StencilName = nullptr;
RahmenNameDialogFn g_RahmenName = nullptr;

INT_PTR FrageDenHook(const char* caption, const CString& name) {
    ui::ModalRequest request;
    request.kind = ui::ModalKind::Dialog;
    request.caption = caption;
    request.text = name;
    // The answer that stands for cancelling, so callers can treat it like a dialog the user
    // cancelled.
    request.cancelAnswer = IDCANCEL;
    return ui::AskUser(request, nullptr);
}

}  // namespace

StencilNameDialogFn SetStencilNameDialog(StencilNameDialogFn dialog) {
    // The previous pointer is handed back so that a caller can reinstall it later, nullptr
    // included.
    const StencilNameDialogFn vorher = g_StencilName;
    g_StencilName = dialog;
    return vorher;
}

RahmenNameDialogFn SetRahmenNameDialog(RahmenNameDialogFn dialog) {
    const RahmenNameDialogFn vorher = g_RahmenName;
    g_RahmenName = dialog;
    return vorher;
}

INT_PTR FuehreStencilNameDialog(CString& name) {
    if (g_StencilName != nullptr) {
        return g_StencilName(name);
    }
    // The name goes along as the request's text and is taken by const reference, so this path
    // cannot edit it.
    return FrageDenHook("Stencil speichern", name);
}

INT_PTR FuehreRahmenNameDialog(RahmenNameWerte& werte) {
    if (g_RahmenName != nullptr) {
        return g_RahmenName(werte);
    }
    // Only the name travels in the request; the library in werte is not passed on and stays as the
    // caller set it.
    return FrageDenHook("Rahmen speichern", werte.name);
}
