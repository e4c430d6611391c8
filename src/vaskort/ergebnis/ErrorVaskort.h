#pragma once
// The error report of every punching export: a plain record of four signed
// 16-bit words that the caller owns (usually on its stack) and the library
// zeroes before it fills it.

#include <cstdint>

struct ErrorVaskort {
    // 0: no error; otherwise the (negative) code of the contour that reported one.
    int16_t code = 0;
    // 1: the contour named by contourIndex is a hole; 0: the outer contour or a
    // further figure.
    int16_t isHole = 0;
    // 0-based index of that contour among the holes (isHole 1) or among the
    // outer contour (0) and the further figures (1, 2, ...), counted over the
    // arrays the caller handed in that have at least 2 points.
    int16_t contourIndex = 0;
    // The contour segment (the point that begins it) where the fault was found.
    int16_t segment = 0;
};

static_assert(sizeof(ErrorVaskort) == 8);
