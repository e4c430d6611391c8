#include "platform/core/CrtRand.h"

#include <cstdint>

namespace {
// Linear congruential generator; unsigned arithmetic so the wrap is defined.
uint32_t g_crtRandState = 1;
}  // namespace

int CrtRand() {
    g_crtRandState = g_crtRandState * 214013u + 2531011u;
    return int((g_crtRandState >> 16) & 0x7FFFu);
}

void CrtSrand(unsigned int seed) {
    g_crtRandState = uint32_t(seed);
}
