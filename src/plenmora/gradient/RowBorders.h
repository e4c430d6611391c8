#pragma once
// The row-following borders of a gradient band's kind-1 border pieces: the
// hit of one row and the helpers of COutlineParameter::BaueZeilenRand.

#include <cstdint>

#include "geometry/SplinePos.h"
#include "plenmora/gradient/VerlaufsRand.h"

class CCurveElement;
class CCurveList;
class CHashZeile;
class CIntArray;
class COutlineParameter;
class CSFloatVectArray;
class CSpline;

// The outputs of FindeZeilenTreffer.
struct ZeilenTrefferErgebnis {
    uint8_t gefunden = 0;  // the row meets the piece curve within its source pair
    uint8_t innen = 0;     // ... within its working pair
    double markenAbstand = -1.0;
    CSplinePos aufKurve = kUngesetztePosition;
    uint8_t band = 0;      // the target lies in the band's own part of the row
    double zielAbstand = -1.0;
    uint8_t schnitt = 0;   // the contour cuts the row before the target
    uint8_t jenseits = 0;  // the target lies beyond the contour: moved onto it
    uint8_t andereSeite = 0;
    CSplinePos konturPos = kUngesetztePosition;
};

// The hit of row on the piece curve and its target along the row; true when
// the row belongs to the border (band, cut, other side or beyond).
bool FindeZeilenTreffer(const CHashZeile& row, const CSpline& pieceCurve, bool firstPass,
                        const CCurveList& curves, const CVerlaufsRand& rand,
                        const CVerlaufsRandStueck& piece, const COutlineParameter& parameter,
                        const CIntArray& active, ZeilenTrefferErgebnis& out);
// The record on rand's contour whose span start (atEnd) or end lies nearest
// beyond rand's span end (start), along the first rail in rand's direction
// (against it for the start); null when there is none.
CVerlaufsRand* FindeNachbarRand(const CCurveList& curves, const COutlineParameter& parameter,
                                const CVerlaufsRand& rand, bool atEnd);
// Caps a row border at its start (end) with the contour crossing: the points
// of curve's second rail at a and first rail at b. count is the number of
// points in front of the border proper; SetzeRandAnfang sets it to 2.
void SetzeRandAnfang(CSFloatVectArray& line, const CCurveElement& curve, const CSplinePos& a,
                     const CSplinePos& b, int& count);
void SetzeRandEnde(CSFloatVectArray& line, const CCurveElement& curve, const CSplinePos& a,
                   const CSplinePos& b);
