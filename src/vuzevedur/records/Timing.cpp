/*
 * Formats the time since a start tick for the debugger: 83456 ms prints as 1:23.456.
 */
#include "vuzevedur/records/Timing.h"

#include <cstdio>

#include "platform/core/Tick.h"
#include "platform/core/Trace.h"

void SchreibeZeit(const char* text, DWORD start) {
    // Unsigned subtraction stays right across one wrap of the tick count.
    const DWORD elapsed = GetTickCount() - start;
    char line[256];
    std::snprintf(line, sizeof line, "%s %d:%02d.%03d min\n\r", text, int(elapsed / 60000),
                  int(elapsed / 1000 % 60), int(elapsed % 1000));
    OutputDebugStringA(line);
}
