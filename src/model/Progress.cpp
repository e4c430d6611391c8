/*
 * Passes progress to a registered dialog and to the status bar. Position and step reports are
 * posted as WM_PROGRESS messages to one display, whereas range and phase changes are direct calls
 * on both.
 */
#include "model/Progress.h"

#include "model/StatusProgress.h"
#include "platform/ui/Wnd.h"

namespace {

// Read by the workers, written by the user-interface thread.
std::atomic<CProgressAnzeige*> g_pProgressDlg{nullptr};

// Posting does not wait for the window, so the returned flag is the display's state at this
// moment, not a reply to the message.
bool Post(CProgressAnzeige* display, WPARAM what, LPARAM value) {
    ::PostMessage(display->GetProgressWindow(), WM_PROGRESS, what, value);
    return display->GetContinue();
}

template <typename Action>
void ForEachDisplay(Action action) {
    if (CStatusProgress* bar = GetStatusProgress()) {
        action(static_cast<CProgressAnzeige*>(bar));
    }
    if (CProgressAnzeige* dialog = g_pProgressDlg.load()) {
        action(dialog);
    }
}

}  // namespace

void SetCurrentProgressDlg(CProgressAnzeige* dialog) {
    // Only the pointer is kept: the dialog must stay alive while it is registered, and null
    // unregisters it.
    g_pProgressDlg = dialog;
}

CProgressAnzeige* GetCurrentProgressDlg() {
    return g_pProgressDlg.load();
}

bool ReportProgress(float fraction) {
    // The fraction becomes a whole percentage, cut off rather than rounded: 0.5 gives 50.
    const auto position = LPARAM(int(fraction * 100.0f));
    if (CProgressAnzeige* dialog = g_pProgressDlg.load()) {
        return Post(dialog, kProgressPos, position);
    }
    if (CStatusProgress* bar = GetStatusProgress()) {
        return Post(bar, kProgressPos, position);
    }
    return false;
}

bool StepProgress() {
    // Steps prefer the status bar, the reverse of ReportProgress. False can also mean that no
    // display exists.
    if (CStatusProgress* bar = GetStatusProgress()) {
        return Post(bar, kProgressStep, 0);
    }
    if (CProgressAnzeige* dialog = g_pProgressDlg.load()) {
        return Post(dialog, kProgressStep, 0);
    }
    return false;
}

void SetProgressRange(int lo, int hi) {
    ForEachDisplay([&](CProgressAnzeige* display) { display->SetBarRange(lo, hi); });
}

void StartProgressPhase(int offset) {
    ForEachDisplay([&](CProgressAnzeige* display) {
        int lo = 0;
        int hi = 0;
        display->GetBarRange(lo, hi);
        // Moving the range down puts position 0 part of the way along: 0 to 100 with offset 40
        // becomes -40 to 60, so the bar starts the phase at 40 percent.
        display->SetBarRange(lo - offset, hi - offset);
        display->SetBarPos(0);
    });
}

bool PostProgressStep(CWnd* dialog) {
    dialog->PostMessage(WM_PROGRESS, kProgressStep, 0);
    // True is returned whatever became of the message; these three helpers do not ask whether to
    // continue.
    return true;
}

bool PostProgressChar(CWnd* dialog, WORD character) {
    dialog->PostMessage(WM_PROGRESS, kProgressChar, LPARAM(character));
    return true;
}

bool PostProgressPos(CWnd* dialog, int position) {
    dialog->PostMessage(WM_PROGRESS, kProgressPos, LPARAM(position));
    return true;
}
