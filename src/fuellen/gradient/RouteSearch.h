#pragma once
// The check of a found route and the join of two routes that meet at one
// border record (COutlineParameter::SucheWeg builds the routes).

#include <cstdint>

#include "fuellen/gradient/RouteElements.h"
#include "geometry/SplinePos.h"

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
// piece after the link starts where the row run began. throughEnd may be
// null.
void PruefeWeg(COutlineParameter& parameter, CWegListe& route, const CVerlaufsRand& rand,
               const CCurveElement& curve, const CSplinePos& p, const CSplinePos& t, bool forward,
               uint8_t pass, uint8_t* throughEnd);

// Joins the route from the travel's start to rand (forward) and the route
// from its end to rand (backward) into out (emptied first): both are taken
// from the record on, the pieces they share there dropped, one clone bridges
// where they part, and out runs from forward's start through the join to
// backward's start. The two routes are not changed.
void VerbindeWege(const CWegListe& forward, const CWegListe& backward, const CVerlaufsRand& rand,
                  const CCurveList& curves, CWegListe& out);
