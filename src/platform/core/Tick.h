#pragma once
// Millisecond tick counter for timing and timeouts.

#include "platform/core/Types.h"

// Milliseconds of a monotonic clock, wrapping at 32 bits (about 49.7 days);
// compare two ticks by unsigned difference only.
DWORD GetTickCount();
