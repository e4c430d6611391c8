#pragma once
// Thread hooks of the user-interface thread: WH_MOUSE sees every mouse
// message before its window (the record carries the screen point, the
// target window and its hit-test code), WH_KEYBOARD every key message. A
// procedure passes on with CallNextHookEx; a non-zero answer discards the
// message.

#include "platform/ui/UiTypes.h"

// hMod and dwThreadId are accepted as the system passes them (no module, the
// current thread); only WH_MOUSE and WH_KEYBOARD exist. nullptr otherwise.
HHOOK SetWindowsHookEx(int idHook, HOOKPROC lpfn, struct HINSTANCE__* hMod, DWORD dwThreadId);
BOOL UnhookWindowsHookEx(HHOOK hhk);
LRESULT CallNextHookEx(HHOOK hhk, int nCode, WPARAM wParam, LPARAM lParam);
DWORD GetCurrentThreadId();

namespace ui {
// Runs the chain; true when the message is to be discarded.
bool RunMouseHooks(UINT message, MOUSEHOOKSTRUCT& record);
bool RunKeyboardHooks(UINT virtualKey, LPARAM keyFlags);
void ResetHooks();
}  // namespace ui
