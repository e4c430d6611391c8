// The contour underlay of an outline fill block: one running line a little
// inside the edge, round the start contour and, on detours, round every hole,
// laid before the block's rows so that they cover it.

#include <cstdint>

#include "fuellen/curves/CurveList.h"
#include "fuellen/parameters/OutlineParameter.h"
#include "fuellen/parameters/RunningParameter.h"
#include "geometry/ArrayPtrArrays.h"
#include "geometry/FloatLine.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"

namespace {

// The curve whose branch list holds a branch tagged nr: where the curve
// numbered nr hangs off; -1 when it hangs nowhere.
int HaengtAn(const CSPArrayPtrArray& branches, int nr) {
    for (INT_PTR i = 0; i < branches.GetSize(); ++i) {
        const CSPArray* list = branches.GetAt(i);
        if (list == nullptr) {
            continue;
        }
        for (int k = 0; k < list->GetSize(); ++k) {
            if (list->GetAt(k).tag == nr) {
                return int(i);
            }
        }
    }
    return -1;
}

// Whether curve nr hangs off hole, directly or through other curves: hanging
// hole off it would close a circle that no walk from the start reaches.
bool HaengtAnLoch(const CSPArrayPtrArray& branches, int nr, int hole) {
    // Each step goes one list up; more steps than lists run in a circle.
    for (INT_PTR steps = 0; nr >= 0 && steps <= branches.GetSize(); ++steps) {
        if (nr == hole) {
            return true;
        }
        nr = HaengtAn(branches, nr);
    }
    return false;
}

// Stores pos in list ordered along the curve: after the last when it lies
// beyond it, else before the first that lies beyond it; a pos on the last
// one is not stored.
void FuegeAstEin(CSPArray& list, const CSplinePos& pos) {
    const int n = list.GetSize();
    if (n == 0 || pos > list.GetAt(n - 1)) {
        list.Add(pos);
        return;
    }
    if (!(pos < list.GetAt(n - 1))) {
        return;
    }
    for (int i = 0; i < n; ++i) {
        if (list.GetAt(i) > pos) {
            list.InsertAt(i, pos);
            return;
        }
    }
}

CSplinePos NaechstePos(const CSpline& rail, const CFloatVect& point) {
    CSplinePos pos;
    rail.GetNearestPos(point, &pos.t, &pos.segment);
    return pos;
}

// The start stitch leads from the last stitch to start, which moves forward
// along the second rail until the step is no shorter than the minimal stitch
// length; none when the last stitch lies on start already.
void SetzeStartStich(COutlineParameter& fill, const CCurveElement& curve, CCurvePosition& start) {
    const CSpline& rail = *curve.m_pSecondRail;
    CSplinePos pos(start.m_dT, start.m_nSegment);
    CFloatVect point = rail.GetPointAtPos(pos);
    const CFloatVect last(fill.GetLastStich());
    const double distance = (point - last).GetLength();
    if (!(distance > COutlineParameter::kStartStichAbstand)) {
        return;
    }
    const double minimum = double(fill.GetMinStichlaenge());
    if (distance < minimum) {
        double s = rail.GetLengthAtPos(pos);
        rail.FindPosAtDistanceFromPoint(&s, last, minimum, 1);
        pos = rail.GetPos(s);
        start.m_nSegment = pos.segment;
        start.m_dT = pos.t;
        point = rail.GetPointAtPos(pos);
    }
    fill.AddStich(point, 0, false);
}

// The underlay rails lie underlay swing 1 farther inside than the travel
// rails, so that the swung stitches keep clear of the edge.
void BereiteUnterlegerSchienenVor(COutlineParameter& fill, CCurveList& curves) {
    const uint16_t saved = fill.m_RunAbst;
    fill.m_RunAbst = uint16_t(fill.m_RunAbst + fill.m_UnterlegerSwing1);
    fill.BerechneInnenkonturen(curves, COutlineParameter::InnenkonturModus::Unterleger);
    fill.m_RunAbst = saved;
}

// Every hole (odd kind, a 16-bit number that is not negative: islands are
// numbered beyond) and the start curve when it is not the first get their
// place in the tree.
void HaengeLoecherAn(const CCurveList& curves, const CCurveElement& startCurve,
                     CSPArrayPtrArray& branches, CSPArray& holeStarts) {
    POSITION pos = curves.GetHeadPosition();
    curves.GetNext(pos);
    while (pos != nullptr) {
        const CCurveElement* curve = curves.GetNext(pos);
        if (int16_t(curve->m_nNr) < 0 || (curve->GetKind() % 2 == 0 && curve != &startCurve)) {
            continue;
        }
        COutlineParameter::SucheLochAnbindung(curves, *curve, branches, holeStarts,
                                              COutlineParameter::KonturMitte(*curve));
    }
}

}  // namespace

CFloatVect COutlineParameter::KonturMitte(const CCurveElement& curve) {
    const CSpline& rail = *curve.m_pFirstRail;
    CSFloatVectArray points;
    rail.GetPoints(points);
    if (!(rail.GetLength() > 0.0)) {
        return CFloatVect(points.GetAt(0));
    }
    double x = 0.0;
    double y = 0.0;
    for (int i = 0; i + 1 < points.GetSize() && i < rail.GetSegmentCount(); ++i) {
        const CFloatVect a(points.GetAt(i));
        const CFloatVect b(points.GetAt(i + 1));
        const double length = rail.GetSegmentLength(i);
        x += 0.5 * (double(a.x) + b.x) * length;
        y += 0.5 * (double(a.y) + b.y) * length;
    }
    return CFloatVect(x / rail.GetLength(), y / rail.GetLength());
}

void COutlineParameter::SucheLochAnbindung(const CCurveList& curves, const CCurveElement& hole,
                                           CSPArrayPtrArray& branches, CSPArray& holeStarts,
                                           const CFloatVect& centre) {
    const CCurveElement* outer = curves.GetHead();
    if (outer == nullptr) {
        return;
    }
    const CSpline& outerRail = *outer->m_pFirstRail;
    const CSpline& holeRail = *hole.m_pFirstRail;
    const int holeNr = int(hole.m_nNr);

    // The closest pair of outer contour and hole, from the hole's centre.
    CFloatVect w = outerRail.GetPointAtPos(NaechstePos(outerRail, centre));
    const CFloatVect s = holeRail.GetPointAtPos(NaechstePos(holeRail, w));
    CSplinePos branch = NaechstePos(outerRail, s);
    w = outerRail.GetPointAtPos(branch);
    double u = (w - s).GetLength();
    int branchNr = int(outer->m_nNr);

    // A curve the link meets before the outer contour takes the hole.
    const CFloatLine link(s, w);
    CXSplineLineArray hits;
    POSITION pos = curves.GetHeadPosition();
    curves.GetNext(pos);
    while (pos != nullptr) {
        const CCurveElement* other = curves.GetNext(pos);
        if (other == &hole || other->IsKind5() || other->m_pSecondRail == nullptr ||
            HaengtAnLoch(branches, int(other->m_nNr), holeNr)) {
            continue;
        }
        hits.RemoveAll();
        if (other->m_pSecondRail->IntersectLine(link, 1, hits, -1, -1) < 0) {
            continue;
        }
        for (int i = 0; i < hits.GetSize(); ++i) {
            const CXSplineLine& hit = hits.ElementAt(i);
            if (hit.distance < u) {
                u = hit.distance;
                branch = hit.GetPos();
                branchNr = int(other->m_nNr);
            }
        }
    }

    branch.tag = int16_t(holeNr);
    if (branchNr >= branches.GetSize() || branches.GetAt(branchNr) == nullptr) {
        branches.SetAtGrow(branchNr, CSPArray());
    }
    FuegeAstEin(*branches.GetAt(branchNr), branch);

    CSplinePos holeStart = NaechstePos(holeRail, w);
    holeStart.tag = int16_t(holeNr);
    if (holeNr >= 1) {
        holeStarts.SetAtGrow(holeNr - 1, holeStart);
    }
}

int32_t COutlineParameter::AddKonturUnterleger(CCurveList& curves, const CCurvePosition& start) {
    CRunningParameter lauf;
    CSPArrayPtrArray branches;
    CSPArray holeStarts;
    CSFloatVectArray out;
    CCurvePosition position(start);
    SetAbschnittRecord(1);

    CCurveElement* startCurve = curves.FindByNr(position.m_nCurve, false);
    if (startCurve != nullptr) {
        SetzeStartStich(*this, *startCurve, position);
        lauf.SetRunLaenge(m_RunMax);
        BereiteUnterlegerSchienenVor(*this, curves);
        lauf.SetSwingShift(0, int16_t(m_UnterlegerSwing1), 0);
        HaengeLoecherAn(curves, *startCurve, branches, holeStarts);
        lauf.LaufeKonturBaum(out, curves, branches, holeStarts, position, m_RunMin);
        for (int i = 0; i < out.GetSize(); ++i) {
            const CSFloatVect point = out.GetAt(i);
            AddStich(CFloatVect(point.x, point.y), point.kind, false);
        }
    }

    branches.DeleteAll();
    SetAbschnittRecord(0);
    return 1;
}
