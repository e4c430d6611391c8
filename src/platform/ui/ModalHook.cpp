/*
 * Lets an installed hook, or a platform where nobody can answer, settle a modal in the user's
 * place. An entry point builds a ModalGate, which asks the hook or, without one, may cancel at
 * once; otherwise the gate reports the window and later the result to the hook. ModalScript is
 * such a hook: AnswerAtOnce matches the request with the next step, WindowUp queues that step's
 * action and a watchdog, and Finished drops the innermost open entry. The hook, failures and open
 * windows are globals without a lock, so all of this must stay on one thread.
 */
#include "platform/ui/ModalHook.h"

#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wnd.h"

#include <QGuiApplication>
#include <QObject>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace ui {

namespace {

ModalHook* g_hook = nullptr;
std::vector<std::string> g_failures;
std::vector<HWND> g_openWindows;

// Nobody can answer a modal on the offscreen platform.
bool NobodyToAnswer() {
    const QString name = QGuiApplication::platformName();
    return QGuiApplication::instance() == nullptr || name == "offscreen" || name == "minimal";
}

// Wording for the failure records: a dialog with id 12 and text Save? becomes dialog 12 "Save?". A
// zero id or an empty text is left out.
std::string Describe(const ModalRequest& request) {
    std::string text = ModalKindName(request.kind);
    if (request.id != 0) {
        text += " " + std::to_string(request.id);
    }
    if (!request.text.IsEmpty()) {
        text += " \"" + request.text.str() + "\"";
    }
    return text;
}

}  // namespace

const char* ModalKindName(ModalKind kind) {
    switch (kind) {
    case ModalKind::MessageBox:
        return "message box";
    case ModalKind::Dialog:
        return "dialog";
    case ModalKind::PropertySheet:
        return "property sheet";
    case ModalKind::CommonDialog:
        return "common dialog";
    case ModalKind::PopupMenu:
        return "popup menu";
    case ModalKind::ModalLoop:
        return "modal loop";
    case ModalKind::Question:
        return "question";
    }
    return "modal";
}

// The caller gets the old hook so that it can put it back, as ~ModalScript does; nested scripts
// must therefore end in reverse order.
ModalHook* SetModalHook(ModalHook* hook) {
    return std::exchange(g_hook, hook);
}

ModalHook* GetModalHook() {
    return g_hook;
}

std::vector<std::string> TakeModalFailures() {
    return std::exchange(g_failures, {});
}

void RecordModalFailure(std::string text) {
    g_failures.push_back(std::move(text));
}

ModalGate::ModalGate(ModalRequest request) : m_request(std::move(request)) {
    // The hook is asked before the platform is looked at, so a scripted modal works offscreen
    // without being recorded as unscripted.
    if (g_hook != nullptr) {
        m_answered = g_hook->AnswerAtOnce(m_request, m_answer);
    } else if (NobodyToAnswer()) {
        RecordModalFailure("unscripted " + Describe(m_request));
        m_answered = true;
        m_answer = m_request.cancelAnswer;
    }
}

// Takes out one entry only: if two gates hold the same window, IsOpenFor stays true until both are
// gone.
ModalGate::~ModalGate() {
    if (m_window != nullptr) {
        auto it = std::find(g_openWindows.begin(), g_openWindows.end(), m_window);
        if (it != g_openWindows.end()) {
            g_openWindows.erase(it);
        }
    }
}

void ModalGate::WindowUp(HWND window, std::function<void(INT_PTR)> end) {
    m_window = window;
    if (window != nullptr) {
        g_openWindows.push_back(window);
    }
    if (g_hook != nullptr) {
        g_hook->WindowUp(m_request, window, std::move(end));
    }
}

INT_PTR ModalGate::Finish(INT_PTR result) {
    // The hook hears of the end once, however often Finish is called, and not at all for a modal
    // that was answered at once.
    if (!m_finished && !m_answered && g_hook != nullptr) {
        g_hook->Finished(m_request, result);
    }
    m_finished = true;
    return result;
}

bool ModalGate::IsOpenFor(HWND window) {
    return window != nullptr &&
           std::find(g_openWindows.begin(), g_openWindows.end(), window) != g_openWindows.end();
}

INT_PTR AskUser(const ModalRequest& request, const std::function<INT_PTR()>& ask) {
    ModalGate gate(request);
    if (gate.AnsweredAtOnce()) {
        return gate.Answer();
    }
    return gate.Finish(ask ? ask() : request.cancelAnswer);
}

// --- the test script ---------------------------------------------------------------------------

ModalScript::ModalScript(int watchdogMilliseconds)
    : m_watchdog(watchdogMilliseconds), m_previous(SetModalHook(this)),
      m_context(std::make_unique<QObject>()) {}

// Timers still pending capture this script. m_context is the last member and so is destroyed
// first, which cancels them before m_open goes away.
ModalScript::~ModalScript() {
    SetModalHook(m_previous);
    if (Remaining() > 0) {
        RecordModalFailure(std::to_string(Remaining()) + " scripted modal(s) never came");
    }
}

ModalScript& ModalScript::Then(Step step) {
    m_steps.push_back(std::move(step));
    return *this;
}

ModalScript& ModalScript::AnswerMessageBox(INT_PTR id, std::string textContains) {
    Step step;
    step.kind = ModalKind::MessageBox;
    step.textContains = std::move(textContains);
    // The user's way: the button's command reaches the box.
    step.act = [id](HWND box) { PostMessage(box, WM_COMMAND, WPARAM(id), 0); };
    return Then(std::move(step));
}

ModalScript& ModalScript::AnswerQuestion(INT_PTR answer, std::string textContains) {
    Step step;
    step.kind = ModalKind::Question;
    step.textContains = std::move(textContains);
    step.answerAtOnce = true;
    step.answer = answer;
    return Then(std::move(step));
}

// Steps are used strictly in order. If a message box is expected and a dialog comes, the dialog is
// recorded as unexpected and cancelled, while m_next stays put, so the message box step still
// waits for its turn.
bool ModalScript::AnswerAtOnce(const ModalRequest& request, INT_PTR& answer) {
    m_seen.push_back(request);
    m_current = nullptr;
    const Step* step = m_next < m_steps.size() ? &m_steps[m_next] : nullptr;
    const bool matches = step != nullptr && step->kind == request.kind &&
                         (step->textContains.empty() ||
                          request.text.str().find(step->textContains) != std::string::npos);
    if (!matches) {
        RecordModalFailure("unexpected " + Describe(request));
        answer = request.cancelAnswer;
        return true;
    }
    ++m_next;
    if (step->answerAtOnce) {
        answer = step->answer;
        return true;
    }
    // Points into m_steps and is kept for WindowUp; adding a step in between could move the
    // vector's storage.
    m_current = step;
    return false;
}

void ModalScript::WindowUp(const ModalRequest& request, HWND window,
                           std::function<void(INT_PTR)> end) {
    // The serial tells this modal from later ones: once modal 1 has finished, its timers no longer
    // find 1 in m_open and do nothing, even if modal 2 is open by then.
    const int serial = ++m_serial;
    m_open.push_back(serial);
    auto stillOpen = [this, serial] {
        return std::find(m_open.begin(), m_open.end(), serial) != m_open.end();
    };
    if (m_current != nullptr && m_current->act) {
        auto act = m_current->act;
        // Queued: the loop must be running before anyone acts on the window.
        QTimer::singleShot(0, m_context.get(), [act, window, stillOpen] {
            if (stillOpen()) {
                act(window);
            }
        });
    }
    // The step belongs to this window alone; a window that comes up inside its loop must not
    // inherit the action.
    m_current = nullptr;
    // Copied out because the watchdog fires later and must not depend on the caller's request
    // still existing.
    const std::string what = Describe(request);
    const INT_PTR cancel = request.cancelAnswer;
    const int limit = m_watchdog;
    QTimer::singleShot(m_watchdog, m_context.get(), [end, stillOpen, what, cancel, limit] {
        if (stillOpen()) {
            RecordModalFailure(what + " still open after " + std::to_string(limit) + " ms");
            end(cancel);
        }
    });
}

void ModalScript::Finished(const ModalRequest&, INT_PTR) {
    if (!m_open.empty()) {
        m_open.pop_back();
    }
}

}  // namespace ui
