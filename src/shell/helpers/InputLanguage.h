#pragma once
// The direction of the current keyboard input language: the text blocks lay
// out right-to-left input when the input language's character set reorders.

#include "platform/core/Types.h"

// Character set of a primary language identifier (decimal): 178 Arabic,
// 136 Chinese Big5, 238 East European, 161 Greek, 177 Hebrew, 128 Shift-JIS,
// 129 Hangul, 204 Russian, 222 Thai, 162 Turkish, 186 Baltic, 163
// Vietnamese, 0 for the Western languages, 1 (default) for any other.
int CharsetFromLanguage(WORD primaryLanguage);

// Whether text of the character set is reordered when drawn: the
// right-to-left sets Hebrew (177) and Arabic (178).
bool IsReorderedCharset(int charset);

// Takes the primary language (the low 10 bits of the language word in the
// layout's low word), maps it to its character set and keeps whether that
// set reorders. Called with the current layout when the main frame is
// created and by each design view when the input language changes.
void UpdateInputLanguage(DWORD_PTR layout);
// The layout of the current keyboard input language, from the input
// method's locale: its Windows language identifier in the low word.
DWORD_PTR GetInputLanguageLayout();
// The kept flag.
bool IsInputLanguageReordered();
// Clears the flag, as at start (tests).
void ResetInputLanguage();
