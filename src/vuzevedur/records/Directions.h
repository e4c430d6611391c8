#pragma once
// Pixel positions and the direction tables that lines are followed with.
// For a step direction the five candidate offsets (and the gap jumps over one
// pixel) come from the horizontal table when the step has no y part, from the
// vertical one when it has no x part and from the diagonal one otherwise,
// with the signs of the step applied.

#include <array>
#include <cstddef>

struct CPixelPos {
    int x = 0;
    int y = 0;

    friend bool operator==(const CPixelPos&, const CPixelPos&) = default;
    CPixelPos operator+(const CPixelPos& o) const { return {x + o.x, y + o.y}; }
    CPixelPos operator-(const CPixelPos& o) const { return {x - o.x, y - o.y}; }
};

constexpr int kKandidaten = 5;
constexpr int kLueckenSpruenge = 11;

// Candidate k (0 to 4) for a step in direction `direction`.
CPixelPos Kandidat(CPixelPos direction, int k);
// Gap jump j (0 to 10) for a step in direction `direction`.
CPixelPos Lueckensprung(CPixelPos direction, int j);

inline int Sign(int v) {
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}
inline bool IsDiagonal(CPixelPos step) {
    return step.x != 0 && step.y != 0;
}
