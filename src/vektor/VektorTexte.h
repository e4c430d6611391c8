#pragma once
// The messages of the vector exchange, entered once into the program's
// string table, and the helpers every reader of it shares.

#include <string>

#include "platform/core/String.h"

void AddVektorResources();
// A message box with the string of the id and an OK button.
void ZeigeVektorMeldung(UINT id);
// A vector drawing for embroidery is a few megabytes at most; a file beyond
// this is refused as one that cannot be opened, so that a device or an
// endless file under a drawing's name cannot fill the memory.
constexpr unsigned long long kGroessteVektorDatei = 128ULL << 20;
// The whole file, or false (with `inhalt` empty) when it cannot be opened or
// read, is no regular file, or is longer than kGroessteVektorDatei.
bool LeseVektorDatei(const CString& path, std::string& inhalt);
// A number as atof reads it in the "C" locale: leading blanks, then the
// longest number the text starts with; 0 for none.
double VektorZahl(const std::string& text);
