#pragma once
// Printing a text file on the default printer, as the desktop prints a
// file it is handed with the verb "print". Without a printer nothing is
// printed. Tests put a recorder in its place.

#include "platform/core/Types.h"

// Prints the file; TRUE when it was handed to a printer.
using TextDruckerFunc = BOOL (*)(const char* path);

BOOL DruckeTextdatei(const char* path);
// Replaces the printer (null: the default printer); the previous one.
TextDruckerFunc SetTextDrucker(TextDruckerFunc drucker);
