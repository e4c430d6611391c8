// Travels between contour curves: from the start point or the end of one
// block to where the next begins, along the curves' second rails and
// straight between them, without crossing a hole of the group.

#include <cstdint>

#include "geometry/FloatLine.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "plenmora/areas/AreaList.h"
#include "plenmora/curves/CurveList.h"
#include "plenmora/outline/KreuzungArray.h"
#include "plenmora/parameters/OutlineParameter.h"

namespace {

// Nothing is nearer than this: the first corner found always replaces it.
constexpr double kKeineEcke = 1000000000.0;

bool GleicheGruppe(const CCurveElement& a, const CCurveElement& b) {
    return a.GetFuellKurveNr() == b.GetFuellKurveNr();
}

// The first hit of the line with the rail (the nearest ahead of line.A in
// mode 4); false when there is none.
bool ErsterTreffer(const CSpline& rail, const CFloatLine& line, CXSplineLine& hit) {
    CXSplineLineArray hits;
    // A negative result is handled like an empty list; in both cases hit keeps its old value.
    if (rail.IntersectLine(line, 4, hits, -1, -1) < 0 || hits.GetSize() == 0) {
        return false;
    }
    hit = hits.GetAt(0);
    return true;
}

}  // namespace

// Selection sort by distance along the line, with at most one swap per place: 5, 2, 9 becomes 2,
// 5, 9 after one swap. FahreGeradeOhneKreuzung collects crossings curve by curve and needs this
// order before it can pair neighbours.
void CKreuzungArray::SortiereNachAbstand() {
    const INT_PTR n = GetSize();
    for (INT_PTR i = 0; i + 1 < n; ++i) {
        INT_PTR nearest = i;
        for (INT_PTR j = i + 1; j < n; ++j) {
            if (GetAt(j).m_Treffer.distance < GetAt(nearest).m_Treffer.distance) {
                nearest = j;
            }
        }
        if (nearest != i) {
            const CKreuzung moved = GetAt(nearest);
            SetAt(nearest, GetAt(i));
            SetAt(i, moved);
        }
    }
}

// A curve list attached to the areas takes precedence over the parameter's own m_Kurven.
const CCurveList& COutlineParameter::ReiseKurven(const CAreaList& areas) const {
    return areas.m_pCurves != nullptr ? *areas.m_pCurves : m_Kurven;
}

// Both positions must lie on the second rail. A curve without one adds no stitches.
void COutlineParameter::FahreEntlangSchiene(const CCurveElement& curve, const CSplinePos& from,
                                            const CSplinePos& to) {
    CSpline* rail = curve.m_pSecondRail;
    if (rail == nullptr) {
        return;
    }
    const CFloatVect last(GetLastStich());
    // The last stitch decides the kind of run: farther than kNebenDerSchiene from the rail, the
    // run is built with that stitch as an extra input, otherwise it simply follows the rail.
    if (rail->GetNearestPos(last, nullptr, nullptr) > kNebenDerSchiene) {
        AddKuerzerenAbgesetztenKonturLaufPos(rail, from, to, last, true);
    } else {
        AddKuerzerenKonturLaufPos(rail, from, to);
    }
}

// Finds the corner on curve that is nearest along its first rail, then travels there from p. The
// tag of p must name the curve p lies on. The outputs are reset first, so a false return leaves
// area null, corner -1 and a position with segment -1.
bool COutlineParameter::FahreZurNaechstenEcke(CAreaList& areas, CSplinePos p,
                                              const CCurveElement* curve, CAreaElement*& area,
                                              int16_t& corner, CSplinePos& position) {
    area = nullptr;
    corner = -1;
    position = CSplinePos(0.0, -1, 0);
    const CCurveList& curves = ReiseKurven(areas);
    const CCurveElement* from = curves.FindByNr(p.tag, true);
    if (curve == nullptr || from == nullptr) {
        return false;
    }

    // r on p's curve and s on curve: where the travel crosses over.
    CSplinePos r = p;
    CSplinePos s = p;
    // When p already lies on the target curve, r and s both remain p and no crossing over is
    // needed.
    if (from != curve) {
        from->m_pFirstRail->GetMinDistance(*curve->m_pFirstRail, &r.segment, &s.segment, &r.t,
                                           &s.t);
    }

    double best = kKeineEcke;
    for (POSITION pos = areas.GetHeadPosition(); pos != nullptr;) {
        CAreaElement* candidate = areas.GetNext(pos);
        for (int i = 0; i < 4; ++i) {
            // A corner qualifies only if its run has a number of zero or more and it lies on the
            // target curve.
            if (candidate->m_Runs[i].m_nNumber < 0 ||
                candidate->m_nContour[i] != uint32_t(curve->m_nNr)) {
                continue;
            }
            // Distance is measured from s, where the travel arrives on the curve, and not from p.
            // The strict comparison below keeps the first of equally near corners.
            const double along = curve->m_pFirstRail->GetShortestDistanceBetweenPos(
                s, candidate->GetCornerCurvePos(i));
            if (along < best) {
                best = along;
                area = candidate;
                corner = int16_t(i);
                position = candidate->m_Runs[i].m_Pos;
                position.tag = int16_t(curve->m_nNr);
            }
        }
    }
    if (area == nullptr) {
        return false;
    }

    // Corners are chosen on the first rail but travel is stitched on the second, so every position
    // is mapped before use.
    const CSplinePos s2 = curve->MapToSecondRail(s);
    const bool jump = IsSprungStattReise();
    if (from != curve && !jump) {
        const CSplinePos r2 = from->MapToSecondRail(r);
        // The order matters: along the old curve to r, straight across to s, then along the new
        // curve. Each run along a rail looks at the last stitch, which the step before has to have
        // placed.
        FahreEntlangSchiene(*from, from->MapToSecondRail(p), r2);
        FahreGeradeOhneKreuzung(from, r2, curve, s2, false, false);
    }
    // A run position with a negative segment cannot serve as a target, so the corner's own curve
    // position takes its place. The output position is handed back as it was stored in the run.
    const CSplinePos target = position.segment >= 0 ? position : area->GetCornerCurvePos(corner);
    if (!jump) {
        FahreEntlangSchiene(*curve, s2, curve->MapToSecondRail(target));
    }
    return true;
}

// Leads from a hole to the fill curve around it. If p is not on a hole, or no fitting fill curve
// is found, it returns false and q keeps segment -1.
bool COutlineParameter::FahreZurHauptkurve(CAreaList& areas, CSplinePos p, CSplinePos& q) {
    q = CSplinePos(0.0, -1, 0);
    const CCurveList& curves = ReiseKurven(areas);
    const CCurveElement* hole = curves.FindByNr(p.tag, false);
    const CCurveElement* fill = FindeFuellKurve(curves, p.tag);
    if (hole == nullptr || !hole->IsHole() || fill == nullptr || !fill->IsKind0Or2()) {
        return false;
    }
    CSplinePos out;
    if (!FahreZwischenKurven(hole, hole->MapToSecondRail(p), fill, out)) {
        return false;
    }
    q = fill->MapToFirstRail(out);
    // FahreZwischenKurven fills in only segment and parameter for a new curve, so the number is
    // entered here.
    q.tag = int16_t(fill->m_nNr);
    return true;
}

// Takes and returns positions on the second rails and crosses where these come closest. For one
// and the same curve, out is simply p and no stitch is added.
bool COutlineParameter::FahreZwischenKurven(const CCurveElement* r, CSplinePos p,
                                            const CCurveElement* q, CSplinePos& out) {
    out = CSplinePos(-1.0, -1);
    if (r == nullptr || q == nullptr || !GleicheGruppe(*r, *q)) {
        return false;
    }
    if (r == q) {
        out = p;
        return true;
    }
    CSplinePos a;
    CSplinePos b;
    r->m_pSecondRail->GetMinDistance(*q->m_pSecondRail, &a.segment, &b.segment, &a.t, &b.t);
    // With a jump instead of a travel no stitches are made, yet out still receives the arrival
    // point.
    if (!IsSprungStattReise()) {
        FahreEntlangSchiene(*r, p, a);
        if (!FahreGeradeOhneKreuzung(r, a, q, b, false, false)) {
            return false;
        }
    }
    out = b;
    return true;
}

bool COutlineParameter::FahreGeradeOhneKreuzung(const CCurveElement* a, CSplinePos pA,
                                                const CCurveElement* b, CSplinePos pB, bool checkA,
                                                bool checkB) {
    if (a == nullptr || b == nullptr || !GleicheGruppe(*a, *b)) {
        return false;
    }
    CSpline* railA = a->m_pSecondRail;
    CSpline* railB = b->m_pSecondRail;
    if (railA == nullptr || railB == nullptr) {
        return false;
    }
    CFloatVect gA = railA->GetPointAtPos(pA);
    CFloatVect gB = railB->GetPointAtPos(pB);

    // An end whose own rail lies in the way is left along that rail first.
    CXSplineLine hit;
    // The line is cast from B towards A, so the first hit is the point of rail A nearest to B.
    // With B at 0 and rail A crossed at 6 and 10, where 10 is A itself, the run follows the rail
    // to 6 and goes straight from there. A hit within kReiseTreffer of A changes nothing.
    if (checkA && ErsterTreffer(*railA, CFloatLine(gB, gA), hit) &&
        !hit.point.IsNear(gA, kReiseTreffer)) {
        AddKuerzerenKonturLaufPos(railA, pA, hit.GetPos());
        gA = hit.point;
    }
    bool endRun = false;
    CSplinePos qB;
    if (checkB && ErsterTreffer(*railB, CFloatLine(gA, gB), hit) &&
        !hit.point.IsNear(gB, kReiseTreffer)) {
        // The run along rail B is only noted here, since its stitches must come after the straight
        // part.
        endRun = true;
        qB = hit.GetPos();
        gB = hit.point;
    }

    // The crossings of the line with the group's other contours, in order
    // along it.
    CKreuzungArray crossings;
    CXSplineLineArray hits;
    const CFloatLine line(gA, gB);
    for (POSITION pos = m_Kurven.GetHeadPosition(); pos != nullptr;) {
        const CCurveElement* other = m_Kurven.GetNext(pos);
        // Both end curves are left out because the line starts and ends on their rails, and those
        // contacts would upset the pairing below.
        if (other->m_nNr == a->m_nNr || other->m_nNr == b->m_nNr || other->IsKind5() ||
            !GleicheGruppe(*other, *a) || other->m_pSecondRail == nullptr) {
            continue;
        }
        hits.RemoveAll();
        if (other->m_pSecondRail->IntersectLine(line, 1, hits, -1, -1) < 0) {
            continue;
        }
        for (int i = 0; i < hits.GetSize(); ++i) {
            crossings.Add(CKreuzung{hits.GetAt(i), int16_t(other->m_nNr)});
        }
    }
    crossings.SortiereNachAbstand();

    // Two crossings of one curve in a row enclose its hole: go round it.
    for (INT_PTR i = 0; i + 1 < crossings.GetSize(); i += 2) {
        const CKreuzung& in = crossings.GetAt(i);
        const CKreuzung& out = crossings.GetAt(i + 1);
        if (in.m_nKurve != out.m_nKurve) {
            break;
        }
        CSpline* rail = m_Kurven.FindByNr(in.m_nKurve, true)->m_pSecondRail;
        AddGeradenLauf(gA, in.m_Treffer.point, false, nullptr, false);
        // This run takes lengths along the rail, so both crossings are converted from segment and
        // parameter.
        AddKuerzerenKonturLauf(rail, rail->GetLengthAt(in.m_Treffer.t, in.m_Treffer.segment),
                               rail->GetLengthAt(out.m_Treffer.t, out.m_Treffer.segment));
        gA = out.m_Treffer.point;
    }
    // Covers the whole way when there was no detour, otherwise the rest from the last exit point.
    AddGeradenLauf(gA, gB, false, nullptr, false);
    if (endRun) {
        AddKuerzerenKonturLaufPos(railB, qB, pB);
    }
    return true;
}
