#pragma once
// The C run time's pseudo random generator as the system's original platform
// had it. Stitch fills are seeded with it, so the same seed must give the same
// stitches on every machine; the host's rand() cannot promise that.
//
// Process-wide state, not locked: the stitch calculations run one at a time.

constexpr int CRT_RAND_MAX = 32767;

// Next value in 0..CRT_RAND_MAX.
int CrtRand();

// Restarts the sequence; the sequence before any call equals CrtSrand(1).
void CrtSrand(unsigned int seed);
