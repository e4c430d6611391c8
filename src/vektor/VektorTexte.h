#pragma once
// The messages of the vector exchange, entered once into the program's
// string table, and the helpers every reader of it shares.

#include <string>

#include "platform/core/String.h"

void AddVektorResources();
// A message box with the string of the id and an OK button.
void ZeigeVektorMeldung(UINT id);
// The whole file, or false when it cannot be opened or read.
bool LeseVektorDatei(const CString& path, std::string& inhalt);
// A number as atof reads it in the "C" locale: leading blanks, then the
// longest number the text starts with; 0 for none.
double VektorZahl(const std::string& text);
