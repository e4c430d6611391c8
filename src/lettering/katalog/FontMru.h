#pragma once
// The recently used fonts: keys "MRUFontList1" to "MRUFontList10" of section
// "Monogramm" in the program's settings, number 1 the most recent.

#include "platform/core/String.h"

class CStringList;

constexpr int kFontMruAnzahl = 10;

// Every non-empty entry, most recent first.
void GetMruFonts(CStringList& fonts);
// The font becomes number 1; the others move down, an earlier entry of the
// same title (letter case ignored) is removed, at most ten are kept. An
// empty title changes nothing.
void AddMruFont(const CString& font);
// Removes the font (letter case ignored); the following ones move up and
// number 10 is emptied.
void RemoveMruFont(const CString& font);
