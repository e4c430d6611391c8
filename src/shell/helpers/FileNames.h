#pragma once
// The check of a file name that the user types (without folder and
// extension) before the program makes a file of it.

// True for a usable name. A control character (0 to 31) or one of
// " ' . / : < > \ | makes it invalid: `pos` gets its index and `next` the
// index after it. A reserved device name (PRN, AUX, CLOCK$, NUL, COM1 to
// COM9, LPT1 to LPT9, in any letter case; CON is not among them) makes it
// invalid with `pos` 0 and `next` the name's length. Either output may be
// null; neither is written for a valid name. An empty name is valid.
bool IsValidFileName(const char* name, unsigned* pos, int* next);
