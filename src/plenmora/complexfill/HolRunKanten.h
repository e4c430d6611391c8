#pragma once
// Tests of a sub-block's pair edge that the centred run asks before it cuts
// an element back at that edge or turns it there.

#include <cstdint>

class CSubBlockOutl;

// The two corner neighbours across pair edge kante are the same sub-block or
// are joined by a walk through the neighbour table (at most
// kMaxVerbundSchritte sub-blocks; chained or filled ones bar the walk when
// asked).
constexpr int kMaxVerbundSchritte = 1000;
bool SindEckenNachbarnVerbunden(const CSubBlockOutl* B, int16_t kante, bool sperreVerkettet,
                                bool sperreGefuellt);
// Those two neighbours lie on one contour element and the distance between
// their corners there matches the edge's length within GetCxToleranz: the
// strip goes on beyond the edge in the joined neighbours.
bool IsVerbundeneFortsetzung(const CSubBlockOutl* B, int16_t kante);
