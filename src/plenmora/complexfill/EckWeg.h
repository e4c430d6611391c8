#pragma once
// The shortest way between two sub-block corners along the edges of the
// sub-blocks: the travel of last resort where neither the walk round a
// corner point nor an intermediate sub-block nor a prepared path reaches
// the target. Every leg lies on an edge of one sub-block (a stitch-direction
// chord, or the contour between two corners of one side), so the way never
// crosses a hole or leaves the area.

#include <cstdint>
#include <vector>

#include "geometry/FloatVect.h"

class CCurveList;
class CSubBlockListOutl;
class CSubBlockOutl;

// The points of the leg from corner c to corner d of X, without c's point:
// straight along a pair edge, along the contour for the two corners of one
// side, along the contour and then the pair edge for opposite corners. The
// contour is followed in steps of at most schritt.
void SammleKantenPunkte(const CSubBlockOutl* X, int16_t c, int16_t d, double schritt,
                        std::vector<CFloatVect>& out);

// The points of the shortest way from A's corner a to B's corner b, the
// first being A's corner point; corners of different sub-blocks within
// 1.0 of each other are one point. Empty when no way exists.
std::vector<CFloatVect> SucheEckWeg(const CSubBlockListOutl& liste, const CSubBlockOutl* A,
                                    int16_t a, const CSubBlockOutl* B, int16_t b, double schritt);

// The length of that way; -1 when no way exists.
double EckWegLaenge(const CSubBlockListOutl& liste, const CSubBlockOutl* A, int16_t a,
                    const CSubBlockOutl* B, int16_t b, double schritt);

// A corner through which a way may begin or end, with the length of the
// straight leg between it and the way's own end point.
struct CEckZugang {
    const CSubBlockOutl* m_pBlock = nullptr;
    int16_t m_Ecke = -1;
    double m_Kosten = 0.0;
};

// The shortest way along sub-block edges from one of the start corners to
// one of the target corners, counting each corner's own leg: the points
// from the chosen start corner's point to the chosen target corner's point.
// Empty when no way exists.
std::vector<CFloatVect> SucheEckWeg(const CSubBlockListOutl& liste,
                                    const std::vector<CEckZugang>& von,
                                    const std::vector<CEckZugang>& bis, double schritt);

// True when the segment from a to b crosses the contour of one of the
// elements; touching it within kKonturBeruehrung of either end does not
// count (corner points lie on the contour), nor does a cut edge that two
// elements share (the area goes on across it).
constexpr double kKonturBeruehrung = 0.5;
bool KreuztKontur(const CCurveList& kurven, const CFloatVect& a, const CFloatVect& b);

// The way from a to b inside the area: b alone when the straight segment
// crosses no contour; otherwise through a corner of the given sub-blocks
// seen straight from a, the sub-block edges, and a corner seen straight
// from b, ending with b. Empty when no such way exists.
std::vector<CFloatVect> SucheFreienWeg(const CSubBlockListOutl& liste, const CCurveList& kurven,
                                       const CFloatVect& a, const CFloatVect& b,
                                       const std::vector<const CSubBlockOutl*>& bloecke,
                                       double schritt);
