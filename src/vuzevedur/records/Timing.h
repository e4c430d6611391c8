#pragma once
// Timing lines of the long steps, written to the debugger output.

#include "platform/core/Types.h"

// Writes "<text> m:ss.mmm min" with the time since `start` (GetTickCount).
void SchreibeZeit(const char* text, DWORD start);
