#pragma once
// Dialog tests: templates entered per test and dropped afterwards, and the
// focused control's widget for typing keys.

#include "../UiTestSupport.h"
#include "platform/ui/dialogs/Dialog.h"

#include <QTest>

class DialogTest : public UiTest {
protected:
    void TearDown() override {
        UiTest::TearDown();
        ui::ResetDialogResources();
    }

public:
    static HINSTANCE Program() { return gdi::ModuleHandle(gdi::kProgramModule); }
    // Types a key into the control that has the focus.
    static void Type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        CWnd* focus = CWnd::GetFocus();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus->GetWidget(), key, modifiers);
    }
    static int FocusId() {
        CWnd* focus = CWnd::GetFocus();
        return focus != nullptr ? focus->GetDlgCtrlID() : 0;
    }
};

// A dialog step of a script that acts on the dialog through its driver.
inline ui::ModalScript::Step DialogStep(const char* caption, std::function<void(ui::DialogDriver&)> act,
                                       ui::ModalKind kind = ui::ModalKind::Dialog) {
    ui::ModalScript::Step step;
    step.kind = kind;
    step.textContains = caption;
    step.act = [act](HWND dialog) {
        ui::DialogDriver driver(dialog);
        act(driver);
    };
    return step;
}
