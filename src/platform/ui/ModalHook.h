#pragma once
// The one process-wide hook every modal entry point offers itself to first:
// message boxes here, and the dialogs, property sheets, common dialogs,
// popup menus and modal loops of the layers above; and every question an
// operation asks the user in the middle of its work. A test installs a
// ModalScript; without a hook, on the offscreen platform (where nobody can
// answer) the modal returns at once with its cancel answer and a failure is
// recorded; elsewhere it runs.

#include "platform/core/String.h"
#include "platform/ui/UiTypes.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QObject;

namespace ui {

enum class ModalKind : int {
    MessageBox = 1,
    Dialog = 2,
    PropertySheet = 3,
    CommonDialog = 4,
    PopupMenu = 5,
    ModalLoop = 6,
    Question = 7,  // asked without a window of its own
};

const char* ModalKindName(ModalKind kind);

struct ModalRequest {
    ModalKind kind = ModalKind::Dialog;
    UINT id = 0;  // dialog template or prompt string id, where there is one
    CString caption;
    CString text;
    UINT type = 0;               // a message box's MB_ flags
    INT_PTR cancelAnswer = 0;    // what the entry point answers when cancelled
};

class ModalHook {
public:
    virtual ~ModalHook() = default;
    // Before anything shows: true, with the answer, when the entry point
    // must return at once.
    virtual bool AnswerAtOnce(const ModalRequest& request, INT_PTR& answer) = 0;
    // The modal's window is up and its loop is about to run; end(result)
    // ends it. Whatever acts on the window must be queued, not done here.
    virtual void WindowUp(const ModalRequest& request, HWND window,
                          std::function<void(INT_PTR)> end) = 0;
    // The modal returned.
    virtual void Finished(const ModalRequest& request, INT_PTR result) = 0;
};

// Installs the hook (nullptr: none) and returns the previous one.
ModalHook* SetModalHook(ModalHook* hook);
ModalHook* GetModalHook();
// What modals recorded as failures (no hook on the offscreen platform, a
// script's mismatch or watchdog); taking them empties the list.
std::vector<std::string> TakeModalFailures();
void RecordModalFailure(std::string text);

// How a modal entry point talks to the hook:
//   ModalGate gate(request);
//   if (gate.AnsweredAtOnce()) return gate.Answer();
//   ... create and show the window ...
//   gate.WindowUp(hwnd, end);  ... run the loop ...
//   return gate.Finish(result);
class ModalGate {
public:
    explicit ModalGate(ModalRequest request);
    ~ModalGate();
    ModalGate(const ModalGate&) = delete;
    ModalGate& operator=(const ModalGate&) = delete;
    bool AnsweredAtOnce() const { return m_answered; }
    INT_PTR Answer() const { return m_answer; }
    void WindowUp(HWND window, std::function<void(INT_PTR)> end);
    INT_PTR Finish(INT_PTR result);
    // Whether a gate is open for the window (its loop must not offer again).
    static bool IsOpenFor(HWND window);

private:
    ModalRequest m_request;
    bool m_answered = false;
    INT_PTR m_answer = 0;
    HWND m_window = nullptr;
    bool m_finished = false;
};

// Asks the user a question that has no window of its own (the hook
// answers; without a hook on the offscreen platform: the cancel answer).
// `ask` shows the question when nobody scripts it and answers.
INT_PTR AskUser(const ModalRequest& request, const std::function<INT_PTR()>& ask);

// A test's script of the modals it expects, installed for its lifetime.
// Each step is answered through the paths a user takes: its action runs on
// the modal's window once that window's loop runs; a watchdog ends a modal
// that is still open after the step's time with its cancel answer and
// records a failure, so no test can block.
class ModalScript : public ModalHook {
public:
    struct Step {
        ModalKind kind = ModalKind::MessageBox;
        std::string textContains;          // empty: any text
        std::function<void(HWND)> act;     // acts on the window once it runs
        bool answerAtOnce = false;         // answer without showing anything
        INT_PTR answer = 0;
    };

    explicit ModalScript(int watchdogMilliseconds = 3000);
    ~ModalScript() override;
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    ModalScript& Then(Step step);
    // A message box answered by pressing its button `id` (IDYES, IDNO ...).
    ModalScript& AnswerMessageBox(INT_PTR id, std::string textContains = {});
    // A question without window answered directly.
    ModalScript& AnswerQuestion(INT_PTR answer, std::string textContains = {});

    // The steps not yet used.
    size_t Remaining() const { return m_steps.size() - m_next; }
    // The requests seen, in order.
    const std::vector<ModalRequest>& Seen() const { return m_seen; }

    bool AnswerAtOnce(const ModalRequest& request, INT_PTR& answer) override;
    void WindowUp(const ModalRequest& request, HWND window,
                  std::function<void(INT_PTR)> end) override;
    void Finished(const ModalRequest& request, INT_PTR result) override;

private:
    std::vector<Step> m_steps;
    size_t m_next = 0;
    const Step* m_current = nullptr;
    std::vector<ModalRequest> m_seen;
    int m_watchdog;
    ModalHook* m_previous;
    std::vector<int> m_open;  // serials of the modals running now, innermost last
    int m_serial = 0;
    std::unique_ptr<QObject> m_context;  // owns the queued actions and watchdogs
};

}  // namespace ui
