#pragma once
// The answer a test gives to every question at its end: the design is not
// saved (No to a message box, Cancel to anything else).

#include <functional>

#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalHook.h"

namespace progtest {

class NichtSpeichernHook : public ui::ModalHook {
public:
    bool AnswerAtOnce(const ui::ModalRequest& request, INT_PTR& answer) override {
        answer = request.kind == ui::ModalKind::MessageBox ? IDNO : IDCANCEL;
        return true;
    }
    void WindowUp(const ui::ModalRequest&, HWND, std::function<void(INT_PTR)>) override {}
    void Finished(const ui::ModalRequest&, INT_PTR) override {}
};

// Runs `ende` (a close of a design or of the program) with every question
// it asks answered that way.
template <class Ende>
void OhneSpeichern(Ende&& ende) {
    NichtSpeichernHook nein;
    ui::SetModalHook(&nein);
    ende();
    ui::SetModalHook(nullptr);
}

}  // namespace progtest
