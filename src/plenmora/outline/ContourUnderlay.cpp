// The contour underlay of an outline fill block: one running line a little
// inside the edge, round the start contour and, on detours, round every hole,
// laid before the block's rows so that they cover it.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "geometry/ArrayPtrArrays.h"
#include "geometry/FloatLine.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "geometry/SplineIntersect.h"
#include "geometry/TypedArrays.h"
#include "plenmora/curves/CurveList.h"
#include "plenmora/parameters/OutlineParameter.h"
#include "plenmora/parameters/RunningParameter.h"

// The box of each curve's second rail, taken from its segments' control
// points over the whole reach of the line cut, so never narrower than the
// rail. A link is cut with a rail only where its box, widened by all the
// cut may add, meets the rail's: elsewhere the cut could append no hit.
class COutlineParameter::SchienenHuellen {
public:
    explicit SchienenHuellen(const CCurveList& curves) {
        m_boxes.reserve(size_t(curves.GetCount()));
        for (POSITION pos = curves.GetHeadPosition(); pos != nullptr;) {
            const CCurveElement* curve = curves.GetNext(pos);
            Box box;
            if (curve->m_pSecondRail != nullptr) {
                const CSpline& rail = *curve->m_pSecondRail;
                box.known = rail.GetHullRange(CFloatVect(1.0, 0.0), &box.xLow, &box.xHigh) &&
                            rail.GetHullRange(CFloatVect(0.0, 1.0), &box.yLow, &box.yHigh) &&
                            std::isfinite(box.xLow) && std::isfinite(box.xHigh) &&
                            std::isfinite(box.yLow) && std::isfinite(box.yHigh);
            }
            m_boxes.push_back(box);
        }
    }

    // False only when the cut of the index-th curve's second rail with link
    // (mode 1: the hits from link.A up to link.B) can append no hit. Such a
    // hit lies on the rail, at most the link's length ahead of its start on
    // the line as the cut moves it sideways and snaps it onto an axis.
    bool KannTreffen(int index, const CFloatLine& link) const {
        if (index < 0 || size_t(index) >= m_boxes.size() || !m_boxes[size_t(index)].known) {
            return true;
        }
        const Box& box = m_boxes[size_t(index)];
        const double ax = link.A.x;
        const double ay = link.A.y;
        const double bx = link.B.x;
        const double by = link.B.y;
        const double length = std::hypot(bx - ax, by - ay);
        const double reach = std::max({std::fabs(ax), std::fabs(ay), std::fabs(bx), std::fabs(by),
                                       std::fabs(box.xLow), std::fabs(box.xHigh),
                                       std::fabs(box.yLow), std::fabs(box.yHigh)});
        const double margin = kFesterRand + kSchraegRand * length + kRundungsAnteil * reach;
        if (!std::isfinite(margin)) {
            return true;
        }
        return std::min(ax, bx) - margin <= box.xHigh && std::max(ax, bx) + margin >= box.xLow &&
               std::min(ay, by) - margin <= box.yHigh && std::max(ay, by) + margin >= box.yLow;
    }

private:
    struct Box {
        bool known = false;
        double xLow = 0.0;
        double xHigh = 0.0;
        double yLow = 0.0;
        double yHigh = 0.0;
    };
    // Every sideways move of the line cut together, with room to spare for
    // the roots' rounding.
    static constexpr double kFesterRand = 1.0 + LineCut::kMaxLineShifts * LineCut::kLineShift;
    // How far the cut's line, snapped onto an axis, strays from the link
    // along its length, twice over.
    static constexpr double kSchraegRand = 2.0 * LineCut::kAxisComponent;
    // The rounding of float points far from the origin, many times over.
    static constexpr double kRundungsAnteil = 1e-5;
    std::vector<Box> m_boxes;
};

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
    const COutlineParameter::SchienenHuellen hulls(curves);
    POSITION pos = curves.GetHeadPosition();
    curves.GetNext(pos);
    while (pos != nullptr) {
        const CCurveElement* curve = curves.GetNext(pos);
        if (int16_t(curve->m_nNr) < 0 || (curve->GetKind() % 2 == 0 && curve != &startCurve)) {
            continue;
        }
        COutlineParameter::SucheLochAnbindung(curves, *curve, branches, holeStarts,
                                              COutlineParameter::KonturMitte(*curve), hulls);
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
    SucheLochAnbindung(curves, hole, branches, holeStarts, centre, SchienenHuellen(curves));
}

void COutlineParameter::SucheLochAnbindung(const CCurveList& curves, const CCurveElement& hole,
                                           CSPArrayPtrArray& branches, CSPArray& holeStarts,
                                           const CFloatVect& centre, const SchienenHuellen& hulls) {
    const CCurveElement* outer = curves.GetHead();
    if (outer == nullptr) {
        return;
    }
    const CSpline& outerRail = *outer->m_pFirstRail;
    const CSpline& holeRail = *hole.m_pFirstRail;
    const int holeNr = int(hole.m_nNr);

    // The closest pair of outer contour and hole, from the hole's centre.
    const CFloatVect first = outerRail.GetPointAtPos(NaechstePos(outerRail, centre));
    const CSplinePos nearFirst = NaechstePos(holeRail, first);
    const CFloatVect s = holeRail.GetPointAtPos(nearFirst);
    CSplinePos branch = NaechstePos(outerRail, s);
    const CFloatVect w = outerRail.GetPointAtPos(branch);
    double u = (w - s).GetLength();
    int branchNr = int(outer->m_nNr);

    // A curve the link meets before the outer contour takes the hole.
    const CFloatLine link(s, w);
    CXSplineLineArray hits;
    POSITION pos = curves.GetHeadPosition();
    curves.GetNext(pos);
    for (int index = 1; pos != nullptr; ++index) {
        const CCurveElement* other = curves.GetNext(pos);
        if (other == &hole || other->IsKind5() || other->m_pSecondRail == nullptr ||
            !hulls.KannTreffen(index, link) || HaengtAnLoch(branches, int(other->m_nNr), holeNr)) {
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

    // The outer point nearest S is mostly the one S was found from: the
    // hole's point nearest it is known then.
    const bool sameW = std::bit_cast<uint64_t>(w) == std::bit_cast<uint64_t>(first);
    CSplinePos holeStart = sameW ? nearFirst : NaechstePos(holeRail, w);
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
