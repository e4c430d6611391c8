#pragma once
// The re-anchoring of one stitch-direction curve after a contour edit, shared
// by the single-point edits and the edits of runs of points. An edit is
// described by its affected run on the old spline, the node the neighbour
// search starts from, and how segment numbers move to the new spline; the
// method is the same for all of them: ends outside the run stay, an end in
// it is found again where the curve's old chord crosses the new contour
// between the neighbouring curves, and a lost first or last curve is placed
// again across its tip.
#include <cstdint>
#include <functional>

#include "geometry/SplinePos.h"

class CLagenListe;
class CSpline;

namespace lagen {

struct AnkerFall {
    // Node the neighbour search starts from (old numbering).
    int knoten = 0;
    // The affected run on the old spline.
    CSplinePos runVon;
    CSplinePos runBis;
    // Single-point edits: the edited node Z, and the shift of segment
    // numbers above Z (+1 inserted, -1 deleted, 0 moved). Their ends just
    // before the node after Z move onto it, and an end lying on a node
    // other than Z is left alone.
    bool punktEdit = false;
    int z = 0;
    int zVerschiebung = 0;
    // Run edits: an end with t exactly 0.0 whose segment lies outside
    // [lo, hi] is left alone (lo above hi: every node).
    int lo = 1;
    int hi = 0;
    // Window segments at or above this threshold move by delta.
    int fensterSchwelle = 0;
    int fensterDelta = 0;
    // Window of a curve without neighbours on a contour of at least 10
    // segments: from node fensterVon to node fensterBis (old numbering).
    int fensterVon = 0;
    int fensterBis = 0;
    // Inserted runs: the new contour's stretch of the inserted points; a
    // curve whose old chord crosses it always takes the both-ends procedure
    // and is never a neighbour.
    const CSpline* einschub = nullptr;
};

// Outputs unset on entry; false means that the curve is to be deleted.
// newStart / newEnd may be preset by the caller (replaced stretch) and are
// kept unless the re-anchoring finds a place.
bool VerankereLage(const AnkerFall& fall, CSplinePos start, CSplinePos ende,
                   CSplinePos& newStart, CSplinePos& newEnd, const CSpline& alt,
                   const CSpline& neu, int16_t orientierung, const CLagenListe& kopien);

// One curve re-anchored: (start, end on the old spline, out new start, out
// new end, the copies) -> false when the curve is to be deleted.
using EinzelAnker = std::function<bool(CSplinePos, CSplinePos, CSplinePos&, CSplinePos&,
                                       const CLagenListe&)>;

// The entry steps every re-anchoring shares: copies of the curves, each
// curve through `einzeln`, an end left unset keeps its old place with the
// segment moved by `segmentNeu`, a refused curve is deleted, and the ladder
// order is restored on the new spline. With eckKnoten >= 0 (a moved corner
// node) a curve with an end on that node keeps its stored ends and follows
// the node.
void VerankereListe(CLagenListe& liste, const CSpline& alt, const CSpline& neu,
                    const EinzelAnker& einzeln, const std::function<int(int)>& segmentNeu,
                    int eckKnoten);

}  // namespace lagen
