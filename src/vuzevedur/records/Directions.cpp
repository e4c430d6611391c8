/*
 * Turns a step direction and an index into the offset to look at, either a neighbouring pixel or a
 * jump of two pixels. Both lookups pick one of three tables by which part of the direction is
 * zero, then Apply gives the entry the direction's signs. The tables are written for steps towards
 * positive x and y, so the straight ones each serve two opposite directions and the diagonal one
 * serves four.
 */
#include "vuzevedur/records/Directions.h"

namespace {

// Entries run from straight ahead over slight turns to right angles, so counting k upwards tries
// the straightest continuation first; reordering them changes which pixel is met first.
constexpr std::array<CPixelPos, kKandidaten> kH = {{{1, 0}, {1, -1}, {1, 1}, {0, -1}, {0, 1}}};
constexpr std::array<CPixelPos, kKandidaten> kV = {{{0, 1}, {1, 1}, {-1, 1}, {1, 0}, {-1, 0}}};
constexpr std::array<CPixelPos, kKandidaten> kD = {{{1, 1}, {1, 0}, {0, 1}, {1, -1}, {-1, 1}}};

// In each entry the larger of |x| and |y| is 2, so a jump passes over the ring of direct
// neighbours.
constexpr std::array<CPixelPos, kLueckenSpruenge> kH2 = {{{2, 0},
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
constexpr std::array<CPixelPos, kLueckenSpruenge> kV2 = {{{0, 2},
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
constexpr std::array<CPixelPos, kLueckenSpruenge> kD2 = {
    {{2, 2}, {2, 1}, {1, 2}, {2, 0}, {0, 2}, {2, -1}, {-1, 2}, {2, -2}, {-2, 2}, {1, -2}, {-2, 1}}};

// The table's entry with the step's signs applied: x by the sign of dx for the
// horizontal and diagonal tables, y by the sign of dy for the vertical and
// diagonal ones.
CPixelPos Apply(CPixelPos entry, CPixelPos direction) {
    const int sx = Sign(direction.x);
    const int sy = Sign(direction.y);
    // The zero part has sign 0 and would wipe out the entry's sideways offset, so it is not
    // multiplied in: direction (-1, 0) turns {1, -1} into {-1, -1}, not {-1, 0}.
    if (direction.y == 0) {
        return {entry.x * sx, entry.y};
    }
    if (direction.x == 0) {
        return {entry.x, entry.y * sy};
    }
    return {entry.x * sx, entry.y * sy};
}

}  // namespace

CPixelPos Kandidat(CPixelPos direction, int k) {
    const auto& table = direction.y == 0 ? kH : (direction.x == 0 ? kV : kD);
    return Apply(table[size_t(k)], direction);
}

CPixelPos Lueckensprung(CPixelPos direction, int j) {
    const auto& table = direction.y == 0 ? kH2 : (direction.x == 0 ? kV2 : kD2);
    return Apply(table[size_t(j)], direction);
}
