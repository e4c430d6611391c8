#pragma once
// The German texts of the satin's error report (string ids 2206 and 2207 of
// the program's module), entered by the program at start and by the tests; a
// language file replaces them.

#include "platform/core/Types.h"

enum SegmentText : UINT {
    kTextSegmentFehlerTitel = 2206,
    kTextSegmentFehlerHinweis = 2207,
};

// Enters the texts into the program's module.
void AddSegmentTexte();
