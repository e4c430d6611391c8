#pragma once
// The visible menu bar of a top-level window: a Qt menu bar in the window's
// non-client area, above its client area, showing the window's menu handle
// (SetMenu). The menu data stay the one source: the bar is rebuilt when the
// window's menu or its top-level items change, and every popup is filled
// afresh from the data when it opens, after the owner's WM_INITMENUPOPUP has
// enabled, checked and renamed its items. A chosen item posts its
// WM_COMMAND to the owner.

#include "platform/ui/UiTypes.h"

#include <QString>

class QMenuBar;

namespace ui {

struct WindowRecord;

// Shows the window's menu in its bar: made, rebuilt or taken away; the
// client area shrinks or grows by the bar's height.
void RefreshMenuBar(HWND hWnd);
// Rebuilds the bar of every window that shows the menu.
void RefreshMenuBarsShowing(HMENU hMenu);
// The bar's height above the client area at the width (0: no bar).
int MenuBarHeight(const WindowRecord& record, int width);
// Puts the bar into the non-client area right above the client area.
void PlaceMenuBar(WindowRecord& record);

// SC_KEYMENU at the window (or its top-level window): the popup whose
// mnemonic is the character opens; 0 makes the bar wait for the next key
// (F10, Alt alone). False when the window has no bar or no such item.
bool MenuBarKey(HWND hWnd, UINT character);
// While the bar waits for a key: a letter opens the popup of that
// mnemonic, an arrow, Enter or Space the first popup, Escape and Alt end
// the waiting. True when the key was the bar's.
bool MenuBarWaitingKey(UINT vk, const QString& text);
void StopMenuBarWaiting();
bool MenuBarWaiting();

// The minimise, restore and close buttons of a maximised child window at
// the right end of the window's bar (child nullptr: none).
void SetMenuBarChildButtons(HWND hWnd, HWND child);

// The window's bar (nullptr: none), for tests.
QMenuBar* MenuBarOf(HWND hWnd);

}  // namespace ui
