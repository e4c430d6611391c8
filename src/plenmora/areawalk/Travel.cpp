// Travels along a row: the way from the last stitch to a point on a row of
// an area, made of the row's own stitches so that the rows stitched later
// cover it.

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "geometry/GeoConstants.h"
#include "geometry/SFloatVectArray.h"
#include "plenmora/areas/AreaList.h"
#include "plenmora/areawalk/RowSpans.h"
#include "plenmora/parameters/FlaechenParameter.h"

namespace {

using namespace areawalk;

// The edge kind whose rows are placed as plain running stitches: the travel
// row is stitched with it.
constexpr uint8_t kTravelEdgeKind = 3;

// Restores the parameter's edge kind on every way out of the travel.
class EdgeKindScope {
public:
    EdgeKindScope(CFlaechenParameter& parameter, uint8_t kind)
        : m_Parameter(parameter), m_nSaved(uint8_t(parameter.GetRandArt())) {
        m_Parameter.SetRandArt(kind);
    }
    ~EdgeKindScope() { m_Parameter.SetRandArt(m_nSaved); }
    EdgeKindScope(const EdgeKindScope&) = delete;
    EdgeKindScope& operator=(const EdgeKindScope&) = delete;

private:
    CFlaechenParameter& m_Parameter;
    uint8_t m_nSaved;
};

// The index of the point nearest to p; ties keep the earlier one.
int NearestIndex(const std::vector<CFloatVect>& points, const CFloatVect& p) {
    int best = -1;
    double bestDistance = kFarAway;
    for (int i = 0; i < int(points.size()); ++i) {
        const double d = (points[size_t(i)] - p).GetLength();
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

// Moves a clamped foot along the row until it lies minDistance + 0.5 from
// its point, towards the other foot; a foot that would leave the piece
// falls back to the crossing it would pass.
CFloatVect ClearFoot(const CFloatVect& point, const CFloatVect& foot, double footAlong,
                     double otherAlong, double minDistance, const CFloatVect& lo, double loAlong,
                     const CFloatVect& hi, double hiAlong, const CFloatVect& direction) {
    const double off = (point - foot).GetLength();
    if (off >= minDistance) {
        return foot;
    }
    const double reach = minDistance + CFlaechenParameter::kAbsetzZugabe;
    const double shift = std::sqrt(reach * reach - off * off);
    const double along = otherAlong >= footAlong ? footAlong + shift : footAlong - shift;
    if (along > hiAlong) {
        return hi;
    }
    if (along < loAlong) {
        return lo;
    }
    return foot + direction * (along - footAlong);
}

}  // namespace

bool CAreaList::GetRowApproachPoints(const CFloatVect& a, const CFloatVect& b, bool clampA,
                                     bool clampB, const CAreaElement& area, int row,
                                     double minDistance, bool allowBehind, CFloatVect& outA,
                                     CFloatVect& outB) const {
    CHashElement* left = nullptr;
    CHashElement* right = nullptr;
    CHashZeile* hashRow = IndexedRow(row);
    if (row < area.m_nInitialFirstRow || row > area.m_nInitialLastRow || hashRow == nullptr ||
        !GetRowCrossings(area, row, left, right)) {
        return false;
    }
    if (left->m_fAbstand > right->m_fAbstand) {
        std::swap(left, right);
    }
    const CFloatVect direction = RowDirection(*left, *right);
    double alongA = 0.0;
    double alongB = 0.0;
    CFloatVect footA;
    CFloatVect footB;
    hashRow->Projiziere(a, direction, &footA, &alongA, nullptr);
    hashRow->Projiziere(b, direction, &footB, &alongB, nullptr);
    const double lo = left->m_fAbstand;
    const double hi = right->m_fAbstand;
    if (hashRow->GetKurve() != nullptr) {
        // A curved row: the nearest points of the piece.
        outA = hashRow->GetPunktBeiAbstand(std::clamp(alongA, lo, hi), direction);
        outB = hashRow->GetPunktBeiAbstand(std::clamp(alongB, lo, hi), direction);
        return true;
    }
    outA = footA;
    outB = footB;
    if (clampA) {
        outA = ClearFoot(a, footA, alongA, alongB, minDistance, left->m_Punkt, lo, right->m_Punkt,
                         hi, direction);
    }
    if (clampB) {
        outB = ClearFoot(b, footB, alongB, alongA, minDistance, left->m_Punkt, lo, right->m_Punkt,
                         hi, direction);
    }
    // A foot pushed past the other one would make the travel turn back.
    if (!allowBehind) {
        const double movedA = (outA - footA).Dot(direction) + alongA;
        if ((movedA - alongB) * (alongA - alongB) < 0.0) {
            return false;
        }
    }
    return !(clampA && (a - outA).GetLength() < minDistance) &&
           !(clampB && (b - outB).GetLength() < minDistance);
}

bool CAreaList::TravelTo(const CFloatVect& target, CAreaElement& area, int row, bool downward,
                         CFlaechenParameter& parameter, CSFloatVectArray* output) {
    const int before = parameter.GetStichAnzahl();
    const CSFloatVect lastStitch = parameter.GetLastStich();
    const CFloatVect from(lastStitch.x, lastStitch.y);
    const double minLength = double(parameter.GetMinStichlaenge());
    {
        const EdgeKindScope travelKind(parameter, kTravelEdgeKind);
        StitchRowsCaptured(area, row, downward, nullptr, nullptr, parameter);
    }
    // The row's stitches are read back and taken off the working stitches.
    std::vector<CFloatVect> rowStitches;
    rowStitches.reserve(size_t(std::max(parameter.GetStichAnzahl() - before, 0)));
    for (int i = before; i < parameter.GetStichAnzahl(); ++i) {
        const CSFloatVect s = parameter.GetStich(i);
        rowStitches.emplace_back(s.x, s.y);
    }
    while (parameter.GetStichAnzahl() > std::max(before, 1)) {
        parameter.RemoveLastStich();
    }

    const auto place = [&](const CFloatVect& p) {
        if (output != nullptr) {
            output->Add(CSFloatVect(p, 0));
        } else {
            parameter.AddStich(p, 0, false);
        }
    };
    CFloatVect approachA;
    CFloatVect approachB;
    if (rowStitches.size() >= 2 &&
        GetRowApproachPoints(from, target, true, false, area, row, minLength, false, approachA,
                             approachB)) {
        const int ia = NearestIndex(rowStitches, approachA);
        const int ib = NearestIndex(rowStitches, approachB);
        const int step = ia <= ib ? 1 : -1;
        std::vector<CFloatVect> kept{approachA};
        // Both ends nearest to one row stitch: nothing lies between them.
        for (int i = ia + step; ia != ib && i != ib; i += step) {
            kept.push_back(rowStitches[size_t(i)]);
        }
        kept.push_back(approachB);
        // A first point this near the last stitch would be dropped as too short.
        size_t first = 0;
        if ((kept.front() - from).GetLength() < minLength + CFlaechenParameter::kAbsetzZugabe) {
            first = 1;
        }
        for (size_t i = first; i < kept.size(); ++i) {
            place(kept[i]);
        }
        if (kept.size() > first) {
            return true;
        }
    }
    if ((target - from).GetLength() >= minLength) {
        place(target);
    }
    return false;
}
