#pragma once
// A place in one of the class library's lists. It is opaque: only the list
// that handed it out can read it, and nullptr means "no element" (before the
// head, past the tail, or not found).

struct QuilletListPosition;  // never defined
using POSITION = QuilletListPosition*;
