#pragma once
// Where along a stitch segment the shade changes: twelve fractions P0..P11
// of its length from the segment's angle to the light and eleven random
// weights. Apart from the renderer so it can be checked with fixed weights.

#include <array>

// Index 0 unused: weights W1..W11 as drawn (W4 is drawn but not used).
using VerimoGewichte = std::array<double, 12>;
using VerimoProfil = std::array<double, 12>;

// x = |sin| of the angle between segment and light (1 with lighting off).
VerimoProfil BerechneStichProfil(double x, VerimoGewichte w);
