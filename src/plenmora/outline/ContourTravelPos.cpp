// Where a travel along a contour leaves or enters an area's row end: on the
// travel rail, which runs inside the edge, not on the contour itself.

#include <array>
#include <memory>
#include <utility>

#include "geometry/FloatLine.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "plenmora/areas/AreaList.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/curves/CurveList.h"
#include "plenmora/parameters/OutlineParameter.h"
#include "plenmora/scanrows/HashList.h"
#include "plenmora/scanrows/HashZeile.h"

namespace {

// The nearest of the candidate places on rail to target; the first of equal
// distances wins.
class NaechsteSchienenPos {
public:
    NaechsteSchienenPos(const CSpline& rail, const CSplinePos& target)
        : m_rail(rail), m_target(target) {}

    void Biete(const CSplinePos& candidate) {
        const double d = m_rail.GetShortestDistanceBetweenPos(candidate, m_target);
        if (d < m_best) {
            m_best = d;
            m_pos = candidate;
        }
    }
    const CSplinePos& Pos() const { return m_pos; }

private:
    const CSpline& m_rail;
    CSplinePos m_target;
    CSplinePos m_pos{0.0, -1, -1};
    double m_best = kFarAway;
};

// The line-cut boxes of the rails the searches cut, kept between calls while
// a ReiseSchienenScope is open: the searches of a fill cut the same few rails
// over and over, and with the boxes each cut passes by the segments far from
// its line. An entry keeps a copy of its rail and serves only a rail
// bit-identical to that copy, so a rail changed since, or another curve made
// at a freed one's address, is never cut with boxes of a different curve.
// What the entries hold stays within a budget of segments (some 130 bytes
// each, copy and box).
class ReiseSchienenBoxen {
public:
    // The boxes of rail, made now unless an entry holds them; null for a
    // curve the boxes pass by nothing of (an arc, no segments) and for a
    // rail beyond the whole budget.
    const CSpline::LineCutBoxes* Fuer(const CSpline& rail) {
        const size_t segments = rail.GetSegmentCount();
        if (rail.IsArc() || segments == 0 || segments > kSegmentBudget) {
            return nullptr;
        }
        for (const std::unique_ptr<Eintrag>& entry : m_Eintraege) {
            if (entry != nullptr && entry->m_pSchiene == &rail &&
                entry->m_Kopie.IsBitIdentical(rail)) {
                return &entry->m_Boxen;
            }
        }
        // The oldest entries make room: a rail left behind is cut no more.
        std::unique_ptr<Eintrag>* slot = &m_Eintraege[m_Naechster];
        Raeume(*slot);
        while (m_Segmente + segments > kSegmentBudget) {
            m_Naechster = (m_Naechster + 1) % m_Eintraege.size();
            Raeume(m_Eintraege[m_Naechster]);
        }
        m_Naechster = (m_Naechster + 1) % m_Eintraege.size();
        *slot = std::make_unique<Eintrag>(rail);
        if (!(*slot)->m_Kopie.IsBitIdentical(rail)) {
            slot->reset();
            return nullptr;
        }
        m_Segmente += segments;
        return &(*slot)->m_Boxen;
    }

private:
    static constexpr size_t kSegmentBudget = 65536;

    struct Eintrag {
        explicit Eintrag(const CSpline& rail) : m_pSchiene(&rail), m_Boxen(rail) {
            m_Kopie.CopySegments(rail, 0, -1);
        }
        const CSpline* m_pSchiene;
        CSpline m_Kopie;
        CSpline::LineCutBoxes m_Boxen;
    };

    void Raeume(std::unique_ptr<Eintrag>& entry) {
        if (entry != nullptr) {
            m_Segmente -= entry->m_Kopie.GetSegmentCount();
            entry.reset();
        }
    }

    // More than the contours of a large fill: its searches hit every entry.
    std::array<std::unique_ptr<Eintrag>, 32> m_Eintraege;
    size_t m_Naechster = 0;
    size_t m_Segmente = 0;  // held by the entries
};

// The boxes kept for the open scopes of this thread, and how many are open.
thread_local std::unique_ptr<ReiseSchienenBoxen> t_pReiseSchienenBoxen;
thread_local int t_nReiseSchienenScopes = 0;

// The hits of line with rail in mode 1: IntersectLine's
// over the whole rail, with the rail's boxes where it has them.
void ReiseSchienenSchnitt(const CSpline& rail, const CFloatLine& line, CXSplineLineArray& hits) {
    const CSpline::LineCutBoxes* known =
        t_pReiseSchienenBoxen != nullptr ? t_pReiseSchienenBoxen->Fuer(rail) : nullptr;
    if (known != nullptr) {
        rail.IntersectLine(line, 1, hits, *known);
    } else {
        rail.IntersectLine(line, 1, hits, -1, -1);
    }
}

}  // namespace

COutlineParameter::ReiseSchienenScope::ReiseSchienenScope() {
    if (t_nReiseSchienenScopes++ == 0) {
        t_pReiseSchienenBoxen = std::make_unique<ReiseSchienenBoxen>();
    }
}

COutlineParameter::ReiseSchienenScope::~ReiseSchienenScope() {
    if (--t_nReiseSchienenScopes == 0) {
        t_pReiseSchienenBoxen.reset();
    }
}

bool COutlineParameter::SucheReiseKonturPosZwischen(const CCurveElement& curve,
                                                    const CHashZeile& row,
                                                    const CHashElement& crossing,
                                                    const CHashElement& other, double runDistance,
                                                    CSplinePos& out) {
    out = CSplinePos(0.0, -1, -1);
    if (runDistance == 0.0) {
        out = crossing.GetContourPos();
        return true;
    }
    const CSpline& rail = *curve.m_pSecondRail;
    NaechsteSchienenPos nearest(rail, curve.MapToSecondRail(crossing.GetContourPos()));
    if (const CSpline* rowCurve = row.GetKurve()) {
        CSplinePos from = rowCurve->GetPos(crossing.m_fAbstand);
        CSplinePos to = rowCurve->GetPos(other.m_fAbstand);
        if (to < from) {
            std::swap(from, to);
        }
        CXPointArray hits;
        rail.Intersect(*rowCurve, hits, 0, 0, -1, -1, kReiseSchnittToleranz);
        for (int i = 0; i < hits.GetSize(); ++i) {
            const CXPoint& hit = hits.GetAt(i);
            if (from <= hit.GetPos2() && hit.GetPos2() <= to) {
                nearest.Biete(hit.GetPos1());
            }
        }
    } else {
        // Mode 1 keeps the hits between the two crossings.
        CXSplineLineArray hits;
        ReiseSchienenSchnitt(rail, CFloatLine(crossing.m_Punkt, other.m_Punkt), hits);
        for (int i = 0; i < hits.GetSize(); ++i) {
            nearest.Biete(hits.GetAt(i).GetPos());
        }
    }
    out = nearest.Pos();
    return out.segment >= 0;
}

bool COutlineParameter::SucheReiseKonturPos(const CAreaElement& area, bool lowSide, int row,
                                            const CCurveList& curves, const CAreaList& areas,
                                            double runDistance, CSplinePos& out) {
    // The rows are numbered in list order, so the row at position row that
    // bears number row is the one FindZeile's walk would find; rows numbered
    // otherwise are still walked for.
    const CHashZeile* hashRow = areas.IndexedRow(row);
    if (hashRow == nullptr || hashRow->GetNummer() != row) {
        hashRow = areas.m_pRows != nullptr ? areas.m_pRows->FindZeile(row) : nullptr;
    }
    return SucheReiseKonturPosInZeile(area, lowSide, row, hashRow, curves, areas, runDistance,
                                      out);
}

bool COutlineParameter::SucheReiseKonturPosInZeile(const CAreaElement& area, bool lowSide, int row,
                                                   const CHashZeile* hashRow,
                                                   const CCurveList& curves,
                                                   const CAreaList& areas, double runDistance,
                                                   CSplinePos& out) {
    out = CSplinePos(0.0, -1, -1);
    const CCurveElement* curve = curves.FindByNr(int(area.m_nContour[lowSide ? 0 : 1]), false);
    CHashElement* left = nullptr;
    CHashElement* right = nullptr;
    if (curve == nullptr || hashRow == nullptr || !areas.GetRowCrossings(area, row, left, right)) {
        return false;
    }
    if (!lowSide) {
        std::swap(left, right);
    }
    return SucheReiseKonturPosZwischen(*curve, *hashRow, *left, *right, runDistance, out);
}
