// The contour curves of an outline fill: built from the record's contours,
// checked for crossings, nested, pruned and renumbered.

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "geometry/FloatLine.h"
#include "geometry/Spline.h"
#include "geometry/SplineIntersect.h"
#include "geometry/TypedArrays.h"
#include "plenmora/outline/NestingVote.h"
#include "plenmora/parameters/OutlineParameter.h"
#include "plenmora/records/RasterlinienAbschnitt.h"

namespace {

// Contours of fewer points bound no area.
constexpr int kMinKonturPunkte = 3;
// The tolerance of the crossing searches between and within the contours;
// crossings nearer than this to a node, or to the seam, are the curve meeting
// itself where its segments join. (Named apart from the parameter's own
// crossing tolerance of the row ways, which would hide it in its members.)
constexpr double kKonturPruefToleranz = 0.2;
// Normal rays sent out from a curve to find what encloses it.
constexpr int kNestingSonden = 10;
constexpr double kSondenAbstand = 1.0 / kNestingSonden;
// No ray hit lies farther than this.
constexpr double kFern = 1e10;

bool IsFuellArt(uint8_t kind) {
    return kind == 0 || kind == 2;
}

bool IsLochOderInsel(uint8_t kind) {
    return kind == CCurveElement::KindHole || kind == CCurveElement::KindOriented;
}

void AddKonturen(COutlineParameter& parameter, CSFloatVectArrayList* contours, int* nr,
                 uint8_t kind) {
    if (contours == nullptr) {
        return;
    }
    for (POSITION pos = contours->GetHeadPosition(); pos != nullptr;) {
        CSFloatVectArray* points = contours->GetNext(pos);
        if (points != nullptr && points->GetSize() >= kMinKonturPunkte) {
            parameter.AddKonturKurve(points, nr, kind, &parameter.m_Kurven, nullptr);
        }
    }
}

// Whether the crossing x of segment i with a later segment is only the node
// after segment i or the seam where the last segment meets the first.
bool IsKnotenBeruehrung(const CSpline& curve, int i, const CXPoint& x) {
    const int last = curve.GetSegmentCount() - 1;
    if (curve.GetPoint(x.t2, x.segment2).IsNear(curve.GetPoint(0.0, i + 1), kKonturPruefToleranz)) {
        return true;
    }
    return x.segment1 == 0 && x.segment2 == last && std::fabs(x.t1) < kKonturPruefToleranz &&
           std::fabs(x.t2 - curve.GetSegmentLength(last)) < kKonturPruefToleranz;
}

// The box of a curve's control points, to pass by the curves that a probe
// ray's line certainly misses. The line cut solves a segment only where its
// cut polynomial can change sign; for a line this far clear of every control
// point, beyond the cut's sideways moves and its axis snapping, no segment's
// polynomial can, so the cut would find nothing. Nor does the ray's cut count
// a hit behind its start, which every point of a box lying that far behind
// it (beyond the sideways moves again) would be.
class ContourCurvesBox {
public:
    explicit ContourCurvesBox(const CSpline& curve) {
        m_known = !curve.IsArc() && curve.GetHullRange(CFloatVect(1.0, 0.0), &m_xLow, &m_xHigh) &&
                  curve.GetHullRange(CFloatVect(0.0, 1.0), &m_yLow, &m_yHigh) &&
                  std::isfinite(m_xLow) && std::isfinite(m_xHigh) && std::isfinite(m_yLow) &&
                  std::isfinite(m_yHigh);
    }
    // False only when the line through ray.A and ray.B misses the curve as the
    // line cut sees it, or every hit of it lies behind ray.A.
    bool MayMeet(const CFloatLine& ray) const {
        if (!m_known) {
            return true;
        }
        const double ux = double(ray.B.x) - ray.A.x;
        const double uy = double(ray.B.y) - ray.A.y;
        const double length = std::sqrt(ux * ux + uy * uy);
        if (!(length > 0.0) || !std::isfinite(length)) {
            return true;
        }
        const double dx = ux / length;
        const double dy = uy / length;
        double low = std::numeric_limits<double>::infinity();
        double high = -low;
        double reach = 0.0;
        double ahead = -low;
        for (const double x : {m_xLow, m_xHigh}) {
            for (const double y : {m_yLow, m_yHigh}) {
                const double rx = x - ray.A.x;
                const double ry = y - ray.A.y;
                const double across = dx * ry - dy * rx;
                const double along = dx * rx + dy * ry;
                low = std::min(low, across);
                high = std::max(high, across);
                reach = std::max(reach, std::fabs(along));
                ahead = std::max(ahead, along);
            }
        }
        const double margin = kFesterRand + kSchraegRand * reach;
        return low <= margin && high >= -margin && ahead >= -kFesterRand;
    }

private:
    // Every sideways move of the line cut together, with room to spare, and
    // its snapping of a nearly axis-parallel line onto the axis.
    static constexpr double kFesterRand = 1.0 + LineCut::kMaxLineShifts * LineCut::kLineShift;
    static constexpr double kSchraegRand = 2.0 * LineCut::kAxisComponent;
    bool m_known = false;
    double m_xLow = 0.0;
    double m_xHigh = 0.0;
    double m_yLow = 0.0;
    double m_yHigh = 0.0;
};

// The curve whose crossing of the ray from p along normal lies nearest,
// among the curves the ray crosses an odd number of times; null for none.
// boxes[i] is the box of the i-th curve of curves, segmentBoxes[i] those of
// its segments, made when a ray first cuts the curve (a ray from the outer
// contour meets none of its holes, most rays meet few of them).
CCurveElement* NaechsteUmgebende(const CCurveList& curves, const CCurveElement* self,
                                 const CFloatVect& p, const CFloatVect& normal,
                                 const std::vector<ContourCurvesBox>& boxes,
                                 std::vector<std::optional<CSpline::LineCutBoxes>>& segmentBoxes,
                                 CXSplineLineArray& hits) {
    const CFloatLine ray(p, p + normal);
    CCurveElement* nearest = nullptr;
    double nearestDistance = kFern;
    size_t index = 0;
    for (POSITION pos = curves.GetHeadPosition(); pos != nullptr; ++index) {
        CCurveElement* other = curves.GetNext(pos);
        if (other == self || !boxes[index].MayMeet(ray)) {
            continue;
        }
        hits.RemoveAt(0, hits.GetSize());
        std::optional<CSpline::LineCutBoxes>& segments = segmentBoxes[index];
        if (!segments) {
            segments.emplace(*other->m_pFirstRail);
        }
        const int count = other->m_pFirstRail->IntersectLine(ray, 2, hits, *segments);
        if (count <= 0 || count % 2 == 0) {
            continue;
        }
        double first = kFern;
        for (int k = 0; k < hits.GetSize(); ++k) {
            first = std::min(first, hits.GetAt(k).distance);
        }
        if (first < nearestDistance) {
            nearestDistance = first;
            nearest = other;
        }
    }
    return nearest;
}

// The boxes of a curve's segments, to pass by the crossing search of two
// curves that no segment pair brings near: the search marches along one
// curve and only ever records where it comes within the tolerance of the
// other, which no point of a segment does whose box lies farther than the
// tolerance (and the rounding slack) from every segment box of the other.
// The whole-curve box test of the search is this test for one box each.
class ContourCurvesSegmentBoxes {
public:
    // From the curve's segment hull ranges (CSpline::SegmentHullRanges).
    ContourCurvesSegmentBoxes(const CSpline& curve, const CSpline::SegmentHullRanges& ranges) {
        const int n = curve.GetSegmentCount();
        if (curve.IsArc() || n <= 0 || ranges.low[0].size() != size_t(n)) {
            return;
        }
        // The last entry is the box of the whole curve, the union of the
        // others (the hull range of a stretch is that of its segments).
        m_Boxes.resize(size_t(n) + 1);
        Box& whole = m_Boxes.back();
        for (int axis = 0; axis < 2; ++axis) {
            whole.low[axis] = std::numeric_limits<double>::infinity();
            whole.high[axis] = -std::numeric_limits<double>::infinity();
        }
        for (int k = 0; k < n; ++k) {
            Box& box = m_Boxes[size_t(k)];
            for (int axis = 0; axis < 2; ++axis) {
                box.low[axis] = ranges.low[axis][size_t(k)];
                box.high[axis] = ranges.high[axis][size_t(k)];
            }
            if (!std::isfinite(box.low[0]) || !std::isfinite(box.high[0]) ||
                !std::isfinite(box.low[1]) || !std::isfinite(box.high[1])) {
                m_Boxes.clear();
                return;
            }
            for (int axis = 0; axis < 2; ++axis) {
                whole.low[axis] = std::min(whole.low[axis], box.low[axis]);
                whole.high[axis] = std::max(whole.high[axis], box.high[axis]);
            }
        }
    }

    // True when every segment box of this curve lies farther than gap from
    // every one of other along x or along y; false also where telling would
    // take more than a few box tests for each segment.
    bool FarFrom(const ContourCurvesSegmentBoxes& other, double gap) const {
        if (m_Boxes.empty() || other.m_Boxes.empty()) {
            return false;
        }
        const Box& whole = other.m_Boxes.back();
        const size_t otherSegments = other.m_Boxes.size() - 1;
        size_t budget = kTestsPerSegment * (m_Boxes.size() + other.m_Boxes.size());
        for (size_t k = 0; k + 1 < m_Boxes.size(); ++k) {
            const Box& box = m_Boxes[k];
            if (Apart(box, whole, gap)) {
                continue;
            }
            if (otherSegments > budget) {
                return false;
            }
            budget -= otherSegments;
            for (size_t j = 0; j < otherSegments; ++j) {
                if (!Apart(box, other.m_Boxes[j], gap)) {
                    return false;
                }
            }
        }
        return true;
    }

private:
    static constexpr size_t kTestsPerSegment = 8;

    struct Box {
        double low[2] = {0.0, 0.0};
        double high[2] = {0.0, 0.0};
    };
    // The separation test of the crossing search's own box test.
    static bool Apart(const Box& a, const Box& b, double gap) {
        for (int axis = 0; axis < 2; ++axis) {
            if (b.low[axis] - a.high[axis] > gap || a.low[axis] - b.high[axis] > gap) {
                return true;
            }
        }
        return false;
    }
    std::vector<Box> m_Boxes;
};

bool Schneiden(const CSpline& a, const CSpline& b, CXPointArray& crossings,
               const ContourCurvesSegmentBoxes& boxesA, const ContourCurvesSegmentBoxes& boxesB) {
    crossings.RemoveAt(0, crossings.GetSize());
    const double gap = std::max(kKonturPruefToleranz, CSpline::MinCrossingTolerance) +
                       CSpline::CrossingHullGapSlack;
    if (boxesA.FarFrom(boxesB, gap)) {
        return false;
    }
    a.Intersect(b, crossings, 0, 0, -1, -1, kKonturPruefToleranz);
    return crossings.GetSize() > 0;
}

// The segment hull ranges of every curve of curves, in list order.
std::vector<CSpline::SegmentHullRanges> SegmentHullRangesOf(const CCurveList& curves) {
    std::vector<CSpline::SegmentHullRanges> ranges;
    ranges.reserve(size_t(curves.GetCount()));
    for (POSITION pos = curves.GetHeadPosition(); pos != nullptr;) {
        const CCurveElement* curve = curves.GetNext(pos);
        if (curve != nullptr) {
            ranges.emplace_back(*curve->m_pFirstRail);
        } else {
            ranges.emplace_back(CSpline());
        }
    }
    return ranges;
}

// The segment boxes of every curve of curves, in list order, from their
// ranges.
std::vector<ContourCurvesSegmentBoxes> SegmentBoxesOf(
    const CCurveList& curves, const std::vector<CSpline::SegmentHullRanges>& ranges) {
    std::vector<ContourCurvesSegmentBoxes> boxes;
    boxes.reserve(size_t(curves.GetCount()));
    size_t index = 0;
    for (POSITION pos = curves.GetHeadPosition(); pos != nullptr; ++index) {
        const CCurveElement* curve = curves.GetNext(pos);
        if (curve != nullptr) {
            boxes.emplace_back(*curve->m_pFirstRail, ranges[index]);
        } else {
            boxes.emplace_back(CSpline(), ranges[index]);
        }
    }
    return boxes;
}

}  // namespace

void COutlineParameter::AddKonturKurven(bool onlyOuterAndHoles) {
    int nr = 0;
    if (m_pAussenKontur != nullptr && m_pAussenKontur->GetSize() >= kMinKonturPunkte) {
        AddKonturKurve(m_pAussenKontur, &nr, 0, &m_Kurven, nullptr);
    }
    AddKonturen(*this, m_pLoecher, &nr, CCurveElement::KindHole);
    if (onlyOuterAndHoles) {
        return;
    }
    AddKonturen(*this, m_pNebenKonturen, &nr, 2);
    nr = kErsteInselNr;
    AddKonturen(*this, m_pInseln, &nr, CCurveElement::KindOriented);
}

bool COutlineParameter::PruefeKurven(CCurveList& curves) {
    CXPointArray crossings;
    // The self-crossing search and the tests between curves read the same
    // hull ranges of the segments.
    const std::vector<CSpline::SegmentHullRanges> ranges = SegmentHullRangesOf(curves);
    const std::vector<ContourCurvesSegmentBoxes> segmentBoxes = SegmentBoxesOf(curves, ranges);
    size_t index = 0;
    for (POSITION pos = curves.GetHeadPosition(); pos != nullptr; ++index) {
        CCurveElement* curve = curves.GetNext(pos);
        if (curve == nullptr) {
            SetFehler(-5);
            return false;
        }
        const CSpline& rail = *curve->m_pFirstRail;
        // Segment indices travel as 16-bit values; the curve builder refuses
        // more segments than they reach and leaves the curve without any.
        const int segments = rail.GetSegmentCount();
        if (segments < 2 || segments > CSpline::MaxSegments) {
            SetFehler(-15);
            return false;
        }

        // Each segment against the rest of the curve after it.
        bool selfCrossing = false;
        rail.ForEachSegmentSelfCrossings(
            kKonturPruefToleranz, crossings, [&](int i, CXPointArray& found) {
                for (int k = 0; k < found.GetSize(); ++k) {
                    const CXPoint x = found.GetAt(k);
                    if (!IsKnotenBeruehrung(rail, i, x)) {
                        SetFehlerKontur(curve->m_nNr);
                        SetFehlerPunkt(curve->ImAufruferSinn(x.segment1));
                        SetFehler(-10);
                        selfCrossing = true;
                        return false;
                    }
                }
                return true;
            },
            ranges[index]);
        if (selfCrossing) {
            return false;
        }

        size_t otherIndex = index + 1;
        for (POSITION later = pos; later != nullptr; ++otherIndex) {
            CCurveElement* other = curves.GetNext(later);
            if (other == nullptr) {
                SetFehler(-5);
                return false;
            }
            if (Schneiden(rail, *other->m_pFirstRail, crossings, segmentBoxes[index],
                          segmentBoxes[otherIndex])) {
                SetFehlerKontur(other->m_nNr);
                SetFehlerPunkt(other->ImAufruferSinn(crossings.GetAt(0).segment2));
                SetFehler(-6);
                return false;
            }
        }
    }
    return true;
}

void COutlineParameter::SucheUmgebendeKurven(bool rejectIntersecting) {
    if (m_Kurven.GetCount() < 2) {
        return;
    }
    CXSplineLineArray hits;
    CXPointArray crossings;
    std::vector<CNestingStimme> votes;
    votes.reserve(kNestingSonden);
    std::vector<ContourCurvesBox> boxes;
    std::vector<std::optional<CSpline::LineCutBoxes>> segmentBoxes(size_t(m_Kurven.GetCount()));
    boxes.reserve(size_t(m_Kurven.GetCount()));
    std::vector<const CCurveElement*> order;
    order.reserve(size_t(m_Kurven.GetCount()));
    for (POSITION pos = m_Kurven.GetHeadPosition(); pos != nullptr;) {
        const CCurveElement* curve = m_Kurven.GetNext(pos);
        order.push_back(curve);
        boxes.emplace_back(*curve->m_pFirstRail);
    }
    const std::vector<ContourCurvesSegmentBoxes> crossingBoxes =
        rejectIntersecting ? SegmentBoxesOf(m_Kurven, SegmentHullRangesOf(m_Kurven))
                           : std::vector<ContourCurvesSegmentBoxes>();
    size_t index = 0;
    for (POSITION pos = m_Kurven.GetHeadPosition(); pos != nullptr; ++index) {
        CCurveElement* curve = m_Kurven.GetNext(pos);
        const CSpline& rail = *curve->m_pFirstRail;
        const double length = rail.GetLength();

        // Votes in the order first given, so that a tie goes to the first.
        // Only the leader counts where intersecting curves are not passed
        // over: the probes end once the rest cannot change it.
        votes.clear();
        for (int probe = 0; probe < kNestingSonden; ++probe) {
            if (!rejectIntersecting && IsNestingVoteDecided(votes, kNestingSonden - probe)) {
                break;
            }
            const double s = length * kSondenAbstand * probe;
            const CFloatVect normal = rail.GetTangent(s, -1).GetNormal();
            CCurveElement* voted = NaechsteUmgebende(m_Kurven, curve, rail.GetPoint(s, -1), normal,
                                                     boxes, segmentBoxes, hits);
            if (voted == nullptr) {
                continue;
            }
            auto it = std::find_if(votes.begin(), votes.end(), [voted](const CNestingStimme& v) {
                return v.m_pKurve == voted;
            });
            if (it == votes.end()) {
                votes.push_back({voted, 1});
            } else {
                ++it->m_nStimmen;
            }
        }
        // stable_sort keeps the order of the first vote among equal counts.
        std::stable_sort(votes.begin(), votes.end(),
                         [](const CNestingStimme& a, const CNestingStimme& b) {
                             return a.m_nStimmen > b.m_nStimmen;
                         });
        for (const CNestingStimme& vote : votes) {
            if (rejectIntersecting) {
                const size_t voted =
                    size_t(std::find(order.begin(), order.end(), vote.m_pKurve) - order.begin());
                if (Schneiden(rail, *vote.m_pKurve->m_pFirstRail, crossings, crossingBoxes[index],
                              crossingBoxes[voted])) {
                    continue;
                }
            }
            curve->SetElternNr(vote.m_pKurve->m_nNr);
            break;
        }
    }
}

void COutlineParameter::BereinigeKurven() {
    // Curves that bound nothing of the area: a hole or island outside every
    // curve, a fill curve inside a fill curve, a hole or island in a hole.
    for (POSITION pos = m_Kurven.GetHeadPosition(); pos != nullptr;) {
        const POSITION at = pos;
        CCurveElement* r = m_Kurven.GetNext(pos);
        const uint8_t kind = r->GetKind();
        bool remove = false;
        if (r->GetElternNr() == CCurveElement::KeinElternteil) {
            remove = IsLochOderInsel(kind);
        } else if (const CCurveElement* parent = m_Kurven.FindByNr(r->GetElternNr(), false)) {
            remove = (IsFuellArt(kind) && IsFuellArt(parent->GetKind())) ||
                     (IsLochOderInsel(kind) && parent->IsHole());
        }
        if (!remove) {
            continue;
        }
        for (POSITION c = m_Kurven.GetHeadPosition(); c != nullptr;) {
            CCurveElement* child = m_Kurven.GetNext(c);
            if (child != r && child->GetElternNr() == int32_t(r->m_nNr)) {
                child->SetElternNr(r->GetElternNr());
            }
        }
        m_Kurven.RemoveAt(at);
        delete r;
    }

    // The outermost fill curve leads the list as the outer contour.
    CCurveElement* head = m_Kurven.GetHead();
    if (head != nullptr &&
        !(IsFuellArt(head->GetKind()) && head->GetElternNr() == CCurveElement::KeinElternteil)) {
        for (POSITION pos = m_Kurven.GetHeadPosition(); pos != nullptr;) {
            const POSITION at = pos;
            CCurveElement* curve = m_Kurven.GetNext(pos);
            if (IsFuellArt(curve->GetKind()) &&
                curve->GetElternNr() == CCurveElement::KeinElternteil) {
                m_Kurven.RemoveAt(at);
                m_Kurven.AddHead(curve);
                curve->SetKind(0);
                if (IsFuellArt(head->GetKind())) {
                    head->SetKind(2);
                }
                break;
            }
        }
    }
    NummeriereKurven();
}

void COutlineParameter::NummeriereKurven() {
    // New number of every curve that is not an island: its index among them.
    auto newNumber = [this](int32_t nr) {
        int index = 0;
        for (POSITION pos = m_Kurven.GetHeadPosition(); pos != nullptr;) {
            const CCurveElement* curve = m_Kurven.GetNext(pos);
            if (curve->IsKind5()) {
                continue;
            }
            if (int32_t(curve->m_nNr) == nr) {
                return index;
            }
            ++index;
        }
        return -1;
    };
    for (POSITION pos = m_Kurven.GetHeadPosition(); pos != nullptr;) {
        CCurveElement* curve = m_Kurven.GetNext(pos);
        const int index = newNumber(curve->GetElternNr());
        if (index >= 0) {
            curve->SetElternNr(index);
        }
    }
    uint16_t nr = 0;
    for (POSITION pos = m_Kurven.GetHeadPosition(); pos != nullptr;) {
        CCurveElement* curve = m_Kurven.GetNext(pos);
        if (!curve->IsKind5()) {
            curve->m_nNr = nr++;
        }
    }
}

CCurveElement* COutlineParameter::FindeFuellKurve(const CCurveList& curves, int nr) {
    CCurveElement* curve = curves.FindByNr(nr, false);
    if (curve == nullptr || curve->IsKind0Or2()) {
        return curve;
    }
    if (!IsLochOderInsel(curve->GetKind())) {
        return nullptr;
    }
    for (INT_PTR step = 0; step < curves.GetCount(); ++step) {
        curve = curves.FindByNr(curve->GetElternNr(), false);
        if (curve == nullptr || curve->IsKind0Or2()) {
            return curve;
        }
    }
    return nullptr;
}

void COutlineParameter::SetzeFuellKurven() {
    for (POSITION pos = m_Kurven.GetHeadPosition(); pos != nullptr;) {
        CCurveElement* curve = m_Kurven.GetNext(pos);
        if (curve->IsKind0Or2()) {
            curve->SetFuellKurveNr(curve->m_nNr);
        } else if (const CCurveElement* fill = FindeFuellKurve(m_Kurven, curve->m_nNr)) {
            curve->SetFuellKurveNr(fill->m_nNr);
        }
    }
}

void COutlineParameter::SpiegleAbschnitte() {
    if (m_pAbschnitte == nullptr) {
        return;
    }
    auto mirror = [this](CSplinePos& pos) {
        const CCurveElement* curve = m_Kurven.FindByNr(pos.tag, false);
        if (curve == nullptr || !curve->IsUmgekehrt()) {
            return;
        }
        const CSpline& rail = *curve->m_pFirstRail;
        pos.t = rail.GetSegmentLength(pos.segment) - pos.t;
        pos.segment = int16_t(rail.GetSegmentCount() - pos.segment - 1);
    };
    for (POSITION pos = m_pAbschnitte->GetHeadPosition(); pos != nullptr;) {
        CRasterlinienAbschnitt* section = m_pAbschnitte->GetNext(pos);
        mirror(section->m_KonturStart);
        mirror(section->m_KonturEnde);
    }
}
