#pragma once
// The automatic-scrolling values of the program, one set for the process:
// the timer interval ("Zeit", milliseconds), the scroll distance ("Weg")
// and whether hovering over the rulers or scroll bars scrolls during point
// input ("Aktiv"), section "AutoScroll" of the program profile. The
// application object loads them at start and the display settings change
// them; the mouse tools read them here.

#include "platform/core/Types.h"

constexpr const char* kAutoScrollSektion = "AutoScroll";
constexpr UINT kAutoScrollZeitVorgabe = 50;
constexpr UINT kAutoScrollWegVorgabe = 100;
constexpr UINT kAutoScrollAktivVorgabe = 0;

UINT GetAutoScrollZeit();
UINT GetAutoScrollWeg();
UINT GetAutoScrollAktiv();
void SetAutoScrollZeit(UINT zeit);
void SetAutoScrollWeg(UINT weg);
void SetAutoScrollAktiv(UINT aktiv);

// The three values from the program profile, with their defaults.
void LoadAutoScrollWerte();
// Back to the defaults (tests).
void ResetAutoScrollWerte();
