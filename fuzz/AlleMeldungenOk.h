#pragma once
// The fuzz targets' modal hook: every message box and dialog of the reader
// under test is answered with OK at once, so no input can block the run.

#include <functional>

#include "platform/ui/ModalHook.h"

class AlleMeldungenOk : public ui::ModalHook {
public:
    bool AnswerAtOnce(const ui::ModalRequest&, INT_PTR& answer) override {
        answer = IDOK;
        return true;
    }
    void WindowUp(const ui::ModalRequest&, HWND, std::function<void(INT_PTR)> end) override {
        end(IDOK);
    }
    void Finished(const ui::ModalRequest&, INT_PTR) override {}
};
