#pragma once
// The small INI access functions of the stitch parameters: a private INI file,
// or the program profile when the file name is null. Values are read whole
// (a long interlock sequence or fringe row is never cut in the middle of a
// number).

#include "platform/core/String.h"
#include "platform/core/StringList.h"

CString GetIniString(const char* section, const char* key, const char* defaultText,
                     const char* fileName);
int GetIniInt(const char* section, const char* key, int defaultValue, const char* fileName);

// A null text deletes the key, a null key the whole section. False when the
// file could not be written or the name or value cannot be stored; callers
// check it, as a lost parameter file must not pass without a word.
bool WriteIniString(const char* section, const char* key, const char* text, const char* fileName);
// Writes the value in decimal ("%d").
bool WriteIniInt(const char* section, const char* key, int value, const char* fileName);

// The section names of the file (the program profile for a null name) in
// file order, at most 32 KB of them. With a word, only the names holding it
// after their first character, each as the text before the word ("Standard"
// of "StandardFlaechen"). Always true; a file that cannot be read has none.
bool GetSectionNames(CStringList& names, const char* word, const char* fileName);

// A settings file that exists without any write permission is read-only:
// the writes above fail on it and leave it as it is, as they fail on a file
// with the read-only attribute where the system comes from.
bool IsSchreibgeschuetzt(const char* fileName);

// The value rules of the stitch parameter INI form. An integer is the decimal
// number at the start of the text (an optional minus sign, then digits),
// wrapped to 32 bits; text that does not begin with one reads as 0.
int ParseIniInt(const char* text);
// A real is the number at the start of the text (C locale), 0.0 when there is
// none; an empty text keeps the default.
double ParseIniReal(const char* text, double defaultValue);
// "%f": six decimals, a point as decimal separator.
CString FormatIniReal(double value);
