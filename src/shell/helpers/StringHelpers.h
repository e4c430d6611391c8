#pragma once
// printf-style string helpers and small edits of texts that the dialogs and
// commands of the program use.

#include "platform/core/String.h"
#include "platform/core/Types.h"

// Formats with printf rules and appends the result to `s`, however long
// (paths and names flow in: nothing is cut); the number of characters
// formatted, -1 for a format the C library refuses (`s` unchanged).
int AppendFormat(CString& s, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The same, but the result replaces `s`.
int FormatString(CString& s, const char* format, ...) __attribute__((format(printf, 2, 3)));

// `s` becomes its first `index` characters (clamped to the text), then `c`,
// then the rest. TRUE.
BOOL InsertChar(CString& s, int index, char c);
// The same with a text.
BOOL InsertText(CString& s, int index, const char* text);
// Removes trailing blanks (' ' only; tabs stay).
CString& TrimRightSpaces(CString& s);
