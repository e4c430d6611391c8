/*
 * Turns the steady clock into a 32-bit millisecond count that silently wraps.
 */
#include "platform/core/Tick.h"

#include <chrono>

DWORD GetTickCount() {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
    return DWORD(uint64_t(ms));
}
