#pragma once
// The centre courses of the complex fill's sub-blocks: the clearance of a
// course point from the contour, the search window cut at a pointed corner,
// the junction marks and the joining of courses at fan nodes.

#include "geometry/FloatVect.h"
#include "geometry/SplinePos.h"

class CCurveElement;
class CSubBlockListOutl;
class CSubBlockOutl;

// The distance of the point from the contour, searched on both sides of the
// direction curve near the row with these contour positions (the whole side
// for a row with neither end on the contour); out1 and out2 get the distance
// of side 1 and side 2 (1e9 for a side that is skipped). 0.0 for a curve with
// fewer than two nodes.
double GetMittelRandAbstand(const CFloatVect& punkt, const CSplinePos& startPos,
                            const CSplinePos& endPos, const CCurveElement* kurve,
                            const CSubBlockOutl* block, double* out1 = nullptr,
                            double* out2 = nullptr);
// At a marked corner the search window of the side of that corner's cross
// edge ends at the far corner of the edge, or the side is skipped when its
// window lies wholly on that edge.
void BegrenzeRandFensterAnSpitze(const CSubBlockOutl* block, double& von1, double& bis1,
                                 double& von2, double& bis2, bool& ohne1, bool& ohne2);
// Marks the sub-block in which both branches of a junction end across the
// same pair edge (all junctions for a negative group).
void MarkiereMittelVerlaufStoss(CSubBlockListOutl& liste, int gruppe);
// Where the courses of two consecutive sub-blocks of one direction curve end
// at a common fan node, both end points move to their middle and the points
// nearer than d to it are dropped.
void VerbindeMittelVerlaeufe(CSubBlockListOutl& liste, double d);
