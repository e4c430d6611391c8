#pragma once
// The pieces a gradient band's route search is built from: where a border
// side of a border record starts and ends on the contour, which side holds a
// contour position, the target of a search pass, and the row runs by which a
// route crosses an area along a raster row. Contour positions lie on the
// second rail (the travel rail) of their curve unless said otherwise. The
// parameter gives the curves, the areas and their rows.

#include <cstdint>

#include "geometry/FloatVect.h"
#include "geometry/SplinePos.h"
#include "plenmora/gradient/RouteElements.h"
#include "plenmora/gradient/VerlaufsRand.h"

class CAreaElement;
class CAreaList;
class CCurveElement;
class CCurveList;
class CHashElement;
class CHashList;
class CHashZeile;
class COutlineParameter;
class CSpline;

// The curves a travel looks contours up in: the area list's, else the
// parameter's.
const CCurveList& WegKurven(const COutlineParameter& parameter);

// The target of a search pass in direction: the start of the first contour
// side (kind 0) of a whole-contour record (cleared without one), else the
// travel span's end (direction 1) or start.
CSplinePos VerlaufsRandZiel(const CVerlaufsRand& rand, int16_t direction);
// Where side starts (ends) on the contour: the travel span's start (end) for
// the chain's first (last) side of a record that is not whole-contour, the
// search span's when the record has no travel span; otherwise the side's
// own position, (t 0, segment 0) without travel span.
CSplinePos RandSeiteStart(const CRandSeite& side, const CVerlaufsRand& rand);
CSplinePos RandSeiteEnde(const CRandSeite& side, const CVerlaufsRand& rand);
// The side of rand that holds pos (on curve's first rail), contour sides of
// kind 0 first, then kind 1, then any; null when pos is not on the record's
// stretch or no side holds it.
CRandSeite* SucheRandSeite(const CSplinePos& pos, const CVerlaufsRand& rand,
                           const CCurveElement& curve);

// The curve a border piece's positions lie on: the row-border polyline of a
// kind-1 piece (built into own), else the travel rail of the piece's first
// contour; null when neither can be had.
const CSpline* RandStueckKurve(const CVerlaufsRandStueck& piece, const CCurveList& curves,
                               CSpline& own);

// The row and area across which a route leaves the kind-1 side: of the rows
// of the side's areas (from its first to its second area), the one nearest
// to the point at q; when rows on both sides of the point are comparably
// near (the farther side's nearest within five times the nearest), the side
// the travel direction k leads to. False (row -1, area null) when the side
// lacks an area, q lies outside it or no row has a span.
bool SucheZeilenWeg(const COutlineParameter& parameter, const CSplinePos& q,
                    const CVerlaufsRand& rand, const CCurveElement* curve, int16_t k,
                    const CRandSeite& side, const CFloatVect& rowDirection, int32_t& outRow,
                    CAreaElement*& outArea);

// The results of a row run.
struct ZeilenStueckErgebnis {
    uint8_t erreicht = 0;  // the run ends on a border piece of the record
    CRandSeite* naechsteSeite = nullptr;
    CSplinePos naechstePos = kUngesetztePosition;
};

// The route pieces from p along row of area towards its left (corner-0) or
// right crossing: onto a border piece of the record (a row piece and a
// border-piece run from the hit; reached), or to the contour at the row end
// when both of the area's side contours are that contour and the place there
// lies on a contour side of kind 0 (a row piece; that side and place come
// next). route is emptied first. False, outputs cleared, otherwise.
bool BaueZeilenStueck(COutlineParameter& parameter, int32_t row, CAreaElement& area,
                      const CFloatVect& p, bool towardLeft, bool forward, const CVerlaufsRand& rand,
                      CWegListe& route, ZeilenStueckErgebnis& out);

// The border piece that row meets between its crossings from and to,
// nearest to p: a hit within a piece's travel pair wins at once; a hit of
// the list's first (last) kind-1 piece within its travel pair widened to its
// second travel pair is taken when no piece has one within. False, piece
// null, when none.
bool SucheRandStueck(const COutlineParameter& parameter, const CHashZeile& row,
                     const CFloatVect& p, const CHashElement& from, const CHashElement& to,
                     const CVerlaufsRandStueckList& pieces, CVerlaufsRandStueck*& outPiece,
                     CSplinePos& outPos, CFloatVect& outPoint);

// The row of the bridge area's column nearest to g: the rows are walked
// from the bridge's first row (corner below 2) or its last, on into the end
// neighbour beyond while both its corners there name the same area; the
// walk stops at the first row that does not come nearer once one was found,
// and rows without both crossings never count. False (row -1, area null)
// when no row was found.
bool SucheBrueckenZeile(const CAreaList& areas, const CFloatVect& g, CAreaElement* bridge,
                        int corner, const CFloatVect& direction, int32_t& outRow,
                        CAreaElement*& outArea);

// The row run across the row end between side neighbours a (corner ca) and b
// (corner cb): from where the border crosses the row end (crossing) along
// the nearest row of the bridge area beyond (and the areas that continue it
// alone), as BaueZeilenStueck. False, outputs cleared, when the crossing,
// its curve, the bridge area or a row is missing or the run fails.
bool SucheZeilenWegZwischen(COutlineParameter& parameter, CAreaElement* a, CAreaElement* b,
                            int16_t ca, int16_t cb, const CVerlaufsRand& rand, bool towardLeft,
                            int16_t direction, bool forward, CSplinePos& crossing,
                            CWegListe& route, ZeilenStueckErgebnis& out);
