#pragma once
// The German texts of the complex fill's direction-curve editing (string ids
// of the program's module), entered by the program at start and by the
// tests; a language file replaces them.

#include "platform/core/Types.h"

enum LagenText : UINT {
    kTextLochVerbindungFehlt = 33200,
};

void AddLagenTexte();
