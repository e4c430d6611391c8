#pragma once
// The current ANSI code page: how the program's single-byte and double-byte
// text (CString bytes) becomes characters where it meets Qt. One
// process-wide setting, code page 1252 until the language selection sets
// another (1251 for Russian, 936 and 950 for Chinese ...).

#include "platform/core/Types.h"

#include <QString>
#include <string>

// The current ANSI code page.
UINT GetACP();

namespace gdi {

// Sets the current code page; FALSE, changing nothing, for a code page this
// system cannot convert.
BOOL SetAnsiCodePage(UINT codePage);
// Back to 1252, for tests.
void ResetAnsiCodePage();
// Text in the current code page as characters; nCount -1 reads up to the
// terminating NUL. A byte sequence the code page does not define becomes
// U+FFFD, one per byte, and conversion goes on after it.
QString FromAnsi(const char* text, int nCount = -1);

// Characters as bytes of the current code page (typed text on its way to
// the program); a character the code page lacks becomes '?'.
std::string ToAnsi(const QString& text);

}  // namespace gdi
