// The modal hook: scripted message boxes and loops answer through the paths a
// user takes, unscripted ones return at once with their cancel answer, and a
// watchdog ends what stays open.

#include "UiTestSupport.h"

#include "platform/gdi/Resources.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowTable.h"

#include <QElapsedTimer>

namespace {

// Checks the hook that answers modal message boxes, questions and loops in place of a user. A test
// queues steps in a script, makes a modal call, then compares the returned answer with what the
// script saw. Calls that no step covers return a cancel answer and leave a failure text. SetUp
// empties that list and TearDown reports what is still in it, so a test that provokes failures
// must take them before it ends.
class ModalTest : public UiTest {
protected:
    // Failures the test expects are taken here so TearDown does not report them.
    std::vector<std::string> ExpectedFailures() { return ui::TakeModalFailures(); }
};

TEST_F(ModalTest, ScriptedMessageBoxAnswersNo) {
    ui::ModalScript script;
    script.AnswerMessageBox(IDNO, "speichern");
    EXPECT_EQ(AfxMessageBox("Muster speichern?", MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(script.Remaining(), 0u);
    // ASSERT, not EXPECT, because the next lines index element 0 and would read past an empty
    // list.
    ASSERT_EQ(script.Seen().size(), 1u);
    EXPECT_STREQ(script.Seen()[0].caption, "Quillet");
    EXPECT_EQ(script.Seen()[0].type, UINT(MB_YESNO | MB_ICONQUESTION));
    EXPECT_TRUE(ui::AllWindows().empty());  // the box is gone
}

TEST_F(ModalTest, ScriptedBoxesOfAWindowAndOfAStringId) {
    HINSTANCE module = AfxGetResourceHandle();
    gdi::SetStringResource(module, 61234, "Fehler beim Lesen");
    CWnd owner;
    ASSERT_TRUE(CreateTopLevel(owner, 0, 0, 100, 100));
    ui::ModalScript script;
    // Steps are used in order: IDRETRY goes to the owner's box, IDOK to the second one. "Lesen" is
    // part of the string stored under 61234, so that resource has to be set before the box opens.
    script.AnswerMessageBox(IDRETRY).AnswerMessageBox(IDOK, "Lesen");
    EXPECT_EQ(owner.MessageBox("Nochmal?", "Titel", MB_RETRYCANCEL), IDRETRY);
    EXPECT_EQ(AfxMessageBox(61234u), IDOK);
    EXPECT_STREQ(script.Seen()[0].caption, "Titel");
    EXPECT_EQ(script.Seen()[1].id, 61234u);
}

TEST_F(ModalTest, UnscriptedBoxReturnsAtOnceWithItsCancelAnswer) {
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(AfxMessageBox("Beenden?", MB_YESNOCANCEL), IDCANCEL);
    // MB_YESNO has no cancel button, so No stands in for it.
    EXPECT_EQ(AfxMessageBox("Weiter?", MB_YESNO), IDNO);
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_EQ(ExpectedFailures().size(), 2u);
}

TEST_F(ModalTest, UnexpectedModalFailsTheScript) {
    ui::ModalScript script;
    // The step waits for a question, so the message box that comes first doesn't use it up. The
    // later question gets the scripted IDYES, not the IDNO carried in its own request.
    script.AnswerQuestion(IDYES);
    EXPECT_EQ(AfxMessageBox("Nicht erwartet", MB_OKCANCEL), IDCANCEL);
    const auto failures = ExpectedFailures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("unexpected message box"), std::string::npos);
    // The question still comes and is answered without a window.
    EXPECT_EQ(ui::AskUser(ui::ModalRequest{ui::ModalKind::Question, 0, "", "Ersetzen?", 0, IDNO},
                          nullptr),
              IDYES);
}

TEST_F(ModalTest, WatchdogEndsABoxNobodyAnswers) {
    ui::ModalScript script(200);
    // A step with a kind but no answer: the box is expected, yet nothing closes it until the
    // watchdog does.
    ui::ModalScript::Step silent;
    silent.kind = ui::ModalKind::MessageBox;
    script.Then(silent);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(AfxMessageBox("Still", MB_OKCANCEL), IDCANCEL);
    EXPECT_LT(clock.elapsed(), 2000);
    const auto failures = ExpectedFailures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("still open"), std::string::npos);
}

class LoopWnd : public CWnd {
    DECLARE_MESSAGE_MAP()
protected:
    LRESULT OnFinish(WPARAM wParam, LPARAM) {
        // The message's WPARAM becomes the loop's result: posting 5 makes RunModalLoop return 5.
        EndModalLoop(int(wParam));
        return 0;
    }
};
BEGIN_MESSAGE_MAP(LoopWnd, CWnd)
    ON_MESSAGE(WM_USER + 1, &LoopWnd::OnFinish)
END_MESSAGE_MAP()

TEST_F(ModalTest, ScriptedModalLoopEndsThroughItsMessage) {
    LoopWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd, 0, 0, 50, 50));
    ui::ModalScript script;
    ui::ModalScript::Step step;
    step.kind = ui::ModalKind::ModalLoop;
    // Posted, not sent, so the message waits in the queue for the loop to fetch.
    step.act = [](HWND window) { PostMessage(window, WM_USER + 1, 5, 0); };
    script.Then(step);
    EXPECT_EQ(wnd.RunModalLoop(), 5);
}

TEST_F(ModalTest, UnscriptedModalLoopDoesNotRun) {
    LoopWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd, 0, 0, 50, 50));
    EXPECT_EQ(wnd.RunModalLoop(), -1);
    EXPECT_EQ(ExpectedFailures().size(), 1u);
}

TEST_F(ModalTest, CancelAnswersFollowTheButtons) {
    EXPECT_EQ(ui::CancelAnswer(MB_OK), IDOK);
    EXPECT_EQ(ui::CancelAnswer(MB_OKCANCEL), IDCANCEL);
    EXPECT_EQ(ui::CancelAnswer(MB_ABORTRETRYIGNORE), IDABORT);
    // Icon and default button bits share the value with the button set and must not change the
    // answer.
    EXPECT_EQ(ui::CancelAnswer(MB_YESNOCANCEL | MB_ICONSTOP), IDCANCEL);
    EXPECT_EQ(ui::CancelAnswer(MB_YESNO | MB_DEFBUTTON2), IDNO);
    EXPECT_EQ(ui::CancelAnswer(MB_RETRYCANCEL), IDCANCEL);
}

}  // namespace
