#include "model/blocks/DehnenDrehenDialog.h"

#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalHook.h"

namespace {

DehnenDrehenWerte* s_offeneWerte = nullptr;

}  // namespace

DehnenDrehenWerte* GetOffeneDehnenDrehenWerte() {
    return s_offeneWerte;
}

INT_PTR RunDehnenDrehenDialog(CWnd* /*parent*/, DehnenDrehenWerte& werte) {
    DehnenDrehenWerte* outer = s_offeneWerte;
    DehnenDrehenWerte entered = werte;
    s_offeneWerte = &entered;
    ui::ModalRequest request;
    request.kind = ui::ModalKind::Dialog;
    request.id = kDehnenDrehenDialogId;
    request.caption = "Dehnen und Drehen";
    request.cancelAnswer = IDCANCEL;
    INT_PTR result = IDCANCEL;
    {
        ui::ModalGate gate(request);
        // The dialog's window comes with the dialog templates; until then
        // only an answer of the hook can end it with OK.
        result = gate.AnsweredAtOnce() ? gate.Answer() : gate.Finish(IDCANCEL);
    }
    s_offeneWerte = outer;
    if (result == IDOK) {
        werte = entered;
    }
    return result;
}
