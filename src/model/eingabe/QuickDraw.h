#pragma once
// How the element under construction is brought to the screen: 1 draws it
// directly into the window, 0 repaints the areas around the changed points,
// 2 repaints the whole objects involved. Read once per run from the program
// profile ("Einstellungen", "QuickDraw", default 0); the menu command
// toggles the held value (SetQuickDraw).

// The setting, read from the profile on first use.
int GetQuickDrawEinstellung();
// The next use reads the profile again (tests).
void ResetQuickDrawEinstellung();
