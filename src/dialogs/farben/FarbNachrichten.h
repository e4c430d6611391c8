#pragma once
// The private messages of the colour editor's controls to their dialog.

#include "platform/core/Types.h"

enum FarbNachricht : UINT {
    UM_FARBFELD = 1001,     // lParam: hue in the low word, saturation in the high word
    UM_HELLIGKEIT = 1002,   // wParam 0, lParam: the brightness 0 to 255
};
