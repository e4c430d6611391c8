#pragma once
// Small helpers shared by the sewing of the area underlay's courses.

#include <cstdint>

#include "fuellen/records/SubBlockOutl.h"

// The corner an edge leads to from a corner: across the cross edge (corner
// xor 2) for an odd edge, the corner itself for an even one.
inline int16_t GetZielEcke(int16_t ecke, int16_t kante) {
    return IsUngeradeKante(kante) != 0 ? int16_t(ecke ^ 2) : ecke;
}
