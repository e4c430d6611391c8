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
    constexpr CPixelPos operator+(const CPixelPos& o) const { return {x + o.x, y + o.y}; }
    constexpr CPixelPos operator-(const CPixelPos& o) const { return {x - o.x, y - o.y}; }
};

constexpr int kKandidaten = 5;
constexpr int kLueckenSpruenge = 11;

constexpr int Sign(int v) {
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

namespace direction_tables {

inline constexpr std::array<CPixelPos, kKandidaten> kH = {
    {{1, 0}, {1, -1}, {1, 1}, {0, -1}, {0, 1}}};
inline constexpr std::array<CPixelPos, kKandidaten> kV = {
    {{0, 1}, {1, 1}, {-1, 1}, {1, 0}, {-1, 0}}};
inline constexpr std::array<CPixelPos, kKandidaten> kD = {
    {{1, 1}, {1, 0}, {0, 1}, {1, -1}, {-1, 1}}};

inline constexpr std::array<CPixelPos, kLueckenSpruenge> kH2 = {{{2, 0},
                                                                 {2, -1},
                                                                 {2, 1},
                                                                 {2, -2},
                                                                 {2, 2},
                                                                 {1, -2},
                                                                 {1, 2},
                                                                 {0, -2},
                                                                 {0, 2},
                                                                 {-1, -2},
                                                                 {-1, 2}}};
inline constexpr std::array<CPixelPos, kLueckenSpruenge> kV2 = {{{0, 2},
                                                                 {1, 2},
                                                                 {-1, 2},
                                                                 {2, 2},
                                                                 {-2, 2},
                                                                 {2, 1},
                                                                 {-2, 1},
                                                                 {2, 0},
                                                                 {-2, 0},
                                                                 {2, -1},
                                                                 {-2, -1}}};
inline constexpr std::array<CPixelPos, kLueckenSpruenge> kD2 = {
    {{2, 2}, {2, 1}, {1, 2}, {2, 0}, {0, 2}, {2, -1}, {-1, 2}, {2, -2}, {-2, 2}, {1, -2}, {-2, 1}}};

// The table's entry with the step's signs applied: x by the sign of dx for the
// horizontal and diagonal tables, y by the sign of dy for the vertical and
// diagonal ones.
constexpr CPixelPos Apply(CPixelPos entry, CPixelPos direction) {
    const int sx = Sign(direction.x);
    const int sy = Sign(direction.y);
    if (direction.y == 0) {
        return {entry.x * sx, entry.y};
    }
    if (direction.x == 0) {
        return {entry.x, entry.y * sy};
    }
    return {entry.x * sx, entry.y * sy};
}

}  // namespace direction_tables

// Candidate k (0 to 4) for a step in direction `direction`. Inline: the line
// walks ask for candidates at every pixel they look at.
constexpr CPixelPos Kandidat(CPixelPos direction, int k) {
    using namespace direction_tables;
    const auto& table = direction.y == 0 ? kH : (direction.x == 0 ? kV : kD);
    return Apply(table[size_t(k)], direction);
}

// Gap jump j (0 to 10) for a step in direction `direction`.
constexpr CPixelPos Lueckensprung(CPixelPos direction, int j) {
    using namespace direction_tables;
    const auto& table = direction.y == 0 ? kH2 : (direction.x == 0 ? kV2 : kD2);
    return Apply(table[size_t(j)], direction);
}
constexpr bool IsDiagonal(CPixelPos step) {
    return step.x != 0 && step.y != 0;
}
