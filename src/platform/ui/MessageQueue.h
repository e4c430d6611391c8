#pragma once
// The message queue of the user-interface thread: posted messages and timer
// messages, run first in, first out from Qt's event loop, so they keep
// flowing in every nested loop (modal dialogs, message boxes).

#include "platform/ui/UiTypes.h"

#include <cstddef>

class CWnd;
class QEvent;
class QEventLoop;

namespace ui {

// Runs the main loop until WM_QUIT arrives; its exit code.
int RunMessageLoop();
// Runs what is waiting now (posted messages, timers, Qt events) and returns.
void PumpMessages();
// How many posted messages wait.
size_t QueuedMessageCount();
// The thread the first window was made on.
bool IsUserInterfaceThread();
// The loop of CWnd::RunModalLoop.
int RunWindowModalLoop(CWnd& wnd, DWORD flags, bool& running, int& result, QEventLoop*& loop);

// The handle set PostMessage checks from any thread.
void MarkLive(HWND hWnd, bool live);
// Drops every posted message and timer, for tests.
void ResetQueue();
// Drops the timers of a window that is being destroyed.
void KillWindowTimers(HWND hWnd);

// Idle processing: whether a Qt event is the queue's wake-up that runs
// posted messages (new input for the application's idle count).
bool IsQueueWakeEvent(const QEvent* event);

}  // namespace ui
