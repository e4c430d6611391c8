#pragma once
// Qt input arriving as Win32 messages: one application event filter turns
// the mouse, wheel, key, focus, activation, close and geometry events of
// every window's widget into their messages, runs the thread hooks and the
// PreTranslateMessage chain first, and lets the event go on to a Qt
// control only when its messages reached DefWindowProc.

#include "platform/ui/UiTypes.h"

class QKeyEvent;

namespace ui {

void InstallInputRouter();
// True while a Qt event is being turned into messages.
bool TranslatingInput();
// Forgets capture, focus and click state of a window that is going.
void ForgetInputState(HWND hWnd);
// The virtual key of a Qt key event (0 when it has none).
UINT VirtualKeyOf(const QKeyEvent& event);
// Whether the key now released was the last one pressed, with no other
// key or button between (Alt alone enters the menu bar).
bool KeyReleasedAlone(UINT vk);
// Back to no keys down, no capture, for tests.
void ResetInputState();

}  // namespace ui

SHORT GetKeyState(int nVirtKey);
SHORT GetAsyncKeyState(int vKey);
BOOL GetCursorPos(LPPOINT lpPoint);
BOOL SetCursorPos(int x, int y);

// Asks for WM_MOUSELEAVE once the pointer leaves the window (TME_LEAVE);
// each leave message ends the request, so a window asks again after its
// next mouse move.
constexpr DWORD TME_LEAVE = 0x00000002;
constexpr DWORD TME_CANCEL = 0x80000000;
struct TRACKMOUSEEVENT {
    DWORD cbSize = sizeof(TRACKMOUSEEVENT);
    DWORD dwFlags = 0;
    HWND hwndTrack = nullptr;
    DWORD dwHoverTime = 0;
};
BOOL TrackMouseEvent(TRACKMOUSEEVENT* lpEventTrack);
