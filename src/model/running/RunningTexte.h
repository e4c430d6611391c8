#pragma once
// The German texts of the running object (string ids of the program's
// module), entered by the program at start and by the tests; a language file
// replaces them.

#include "platform/core/Types.h"

enum RunningText : UINT {
    kTextEndpunktAnpassen = 1624,
};

void AddRunningTexte();
