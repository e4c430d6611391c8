/*
 * Keeps the installed mouse and keyboard hooks in one list, newest first, and runs them for the ui
 * layer. Only the newest hook of a kind is called directly; older ones run when it passes the
 * event on through CallNextHookEx.
 */
#include "platform/ui/Hooks.h"

#include "platform/ui/Messages.h"

#include <pthread.h>
#include <unistd.h>
#include <sys/syscall.h>

#include <algorithm>
#include <vector>

namespace {

struct Hook {
    HHOOK handle;
    int kind;
    HOOKPROC proc;
};

// Newest first: the last hook installed runs first.
std::vector<Hook> g_hooks;
// Steps by 4 and never goes back, so the handles run 0x30000, 0x30004 and a removed hook's handle
// is not given out again.
uintptr_t g_nextHook = 0x30000;

bool RunChain(int kind, WPARAM wParam, LPARAM lParam) {
    auto first = std::find_if(g_hooks.begin(), g_hooks.end(), [kind](const Hook& h) { return h.kind == kind; });
    if (first == g_hooks.end()) {
        return false;
    }
    // A nonzero result is reported as true. The iterator is not used after the call, since the
    // procedure may itself change the list.
    return first->proc(HC_ACTION, wParam, lParam) != 0;
}

}  // namespace

HHOOK SetWindowsHookEx(int idHook, HOOKPROC lpfn, HINSTANCE__*, DWORD) {
    if ((idHook != WH_MOUSE && idHook != WH_KEYBOARD) || lpfn == nullptr) {
        return nullptr;
    }
    HHOOK handle = reinterpret_cast<HHOOK>(g_nextHook);
    g_nextHook += 4;
    g_hooks.insert(g_hooks.begin(), Hook{handle, idHook, lpfn});
    return handle;
}

BOOL UnhookWindowsHookEx(HHOOK hhk) {
    auto it = std::find_if(g_hooks.begin(), g_hooks.end(), [hhk](const Hook& h) { return h.handle == hhk; });
    if (it == g_hooks.end()) {
        return FALSE;
    }
    g_hooks.erase(it);
    return TRUE;
}

LRESULT CallNextHookEx(HHOOK hhk, int nCode, WPARAM wParam, LPARAM lParam) {
    auto it = std::find_if(g_hooks.begin(), g_hooks.end(), [hhk](const Hook& h) { return h.handle == hhk; });
    if (it == g_hooks.end()) {
        return 0;
    }
    const int kind = it->kind;
    // Hooks of the other kind are skipped: with keyboard, mouse, keyboard in the list, the first
    // passes on to the third.
    auto next = std::find_if(it + 1, g_hooks.end(), [kind](const Hook& h) { return h.kind == kind; });
    return next != g_hooks.end() ? next->proc(nCode, wParam, lParam) : 0;
}

DWORD GetCurrentThreadId() {
    return DWORD(syscall(SYS_gettid));
}

namespace ui {

bool RunMouseHooks(UINT message, MOUSEHOOKSTRUCT& record) {
    // The hook gets a pointer to the caller's record, so changes it makes there are seen by the
    // caller.
    return RunChain(WH_MOUSE, WPARAM(message), reinterpret_cast<LPARAM>(&record));
}

bool RunKeyboardHooks(UINT virtualKey, LPARAM keyFlags) {
    return RunChain(WH_KEYBOARD, WPARAM(virtualKey), keyFlags);
}

void ResetHooks() {
    // The handle counter is left alone, so handles from before the reset match no later hook.
    g_hooks.clear();
}

}  // namespace ui
