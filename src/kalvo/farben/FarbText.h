#pragma once
// The colour texts of the colour settings files: "%03d,%03d,%03d" (red,
// green, blue), the reference "%c%04d" (table letter, number; "@0000" for a
// colour of its own) and the two combined with a comma.

#include <string>

#include "kalvo/farben/FarbSatz.h"

namespace farbtext {

std::string RgbText(const FarbEintrag& e);
std::string ReferenzText(const FarbEintrag& e);
std::string KombiText(const FarbEintrag& e);

// A value V and the reference under its name key (nullptr: none). Red,
// green, blue and the reference part after a third comma; without a third
// comma the name key's reference when it has at least 2 characters. A value
// without two commas or without a reference is grey 192 of no table; an
// empty reference after the third comma is "@" and 0.
FarbEintrag Parse(const char* wert, const char* name);

// The leading decimal number of the text (blanks, a sign, digits), wrapped
// like the byte or word it becomes; 0 without digits. `ende` (optional)
// receives the position behind it, or the start when there was none.
long LiesZahl(const char* text, const char** ende = nullptr);

}  // namespace farbtext
