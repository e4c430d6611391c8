#pragma once
// The check of a found route and the join of two routes that meet at one
// border record (COutlineParameter::SucheWeg builds the routes).

#include <cstdint>

#include "geometry/SplinePos.h"
#include "plenmora/gradient/RouteElements.h"

class CCurveElement;
class CCurveList;
class COutlineParameter;
class CVerlaufsRand;

// Walks route for its flagged contour pieces (runs along a kind-1 side,
// across whose area the route could cut). One that follows a plain contour
// piece sets throughEnd in pass 0 (the route runs through the record's
// end). One followed by a row-end link whose row run reaches the record sets
// throughEnd in pass 0 and ends the walk in pass 1; one whose row run leads
// on to a contour side shortens the route: the earliest plain contour piece
// on curve's contour that reaches that side's place ends there, the pieces
// after it up to the link go, the row run follows reversed and the contour
// piece after the link starts where the row run began. When that place lies
// behind p, pass 0 takes the leading pieces of a pass-1 route the other way
// round instead of the route's pieces before the link (pass 1 leaves the
// route). throughEnd may be null.
void PruefeWeg(COutlineParameter& parameter, CWegListe& route, const CVerlaufsRand& rand,
               CCurveElement& curve, const CSplinePos& p, const CSplinePos& t, bool forward,
               uint8_t pass, uint8_t* throughEnd);

// Shortens route at the row-end link at nPos by the row run from f to np
// (rowRun, reversed into the route and emptied). Without vorweg the first
// plain contour piece on curve before the link that reaches np ends there;
// with it, vorweg's pieces up to its first such piece, cut at np, replace
// the route's pieces before the link (the rest of vorweg is deleted). The
// pieces after the cut up to and including the link are deleted and the
// contour piece after the link starts at f. resume is the last piece put
// in. False, everything unchanged, when no contour piece reaches np.
bool KuerzeWeg(CWegListe& route, POSITION nPos, const CCurveElement& curve, const CSplinePos& np,
               const CSplinePos& f, CWegListe& rowRun, CWegListe* vorweg, POSITION& resume);

// Joins the route from the travel's start to rand (forward) and the route
// from its end to rand (backward) into out (emptied first): both are taken
// from the record on, the pieces they share there dropped, one clone bridges
// where they part, and out runs from forward's start through the join to
// backward's start. The two routes are not changed.
void VerbindeWege(const CWegListe& forward, const CWegListe& backward, const CVerlaufsRand& rand,
                  const CCurveList& curves, CWegListe& out);
