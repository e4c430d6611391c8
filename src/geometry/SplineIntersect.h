#pragma once
// The polynomial roots behind the line cuts of a curve: every segment cut
// with a line is a cubic (or quadratic) in the segment's parameter t.

#include <cstdint>

class CDoubleArray;

// Real roots of a t^2 + b t + c in [0, limit), at most two, into roots; count
// receives their number. a != 0: (sqrt(disc) - b) / 2a first, then
// (-b - sqrt(disc)) / 2a; a discriminant <= 0 gives none (a double root is not
// reported). a = 0: -c / b, none for b = 0. allRoots, when given, is emptied
// and receives every root found before the range test.
void SolveQuadratic(double a, double b, double c, double limit, uint32_t* count, double* roots,
                    CDoubleArray* allRoots);

// Real roots of a t^3 + b t^2 + c t + d in [0, limit) by the closed formula,
// at most three, in the formula's order (not sorted); none for a = 0.
void SolveCubic(double a, double b, double c, double d, double limit, int32_t* count,
                double* roots);
