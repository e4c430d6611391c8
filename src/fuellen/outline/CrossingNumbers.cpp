// The crossings of every contour numbered in the order of a walk along the
// contour, so that crossings with consecutive numbers are neighbours on it.

#include <algorithm>
#include <vector>

#include "fuellen/parameters/OutlineParameter.h"
#include "fuellen/scanrows/HashList.h"
#include "geometry/FloatLine.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"

namespace {

// A hit within this distance of the tested crossing is the crossing itself.
constexpr double kEigenerPunkt = 0.01;
// The gap test starts this far from the crossing the walk comes from, so that
// the crossing itself is not counted.
constexpr double kLueckenTestAbstand = 1.0;

// The walk along one contour through the rows that cross it.
class KonturWalk {
public:
    KonturWalk(const std::vector<CHashZeile*>& rows, int16_t contour, const CSpline& curve)
        : m_Rows(rows), m_Contour(contour), m_Curve(curve) {}

    // The first crossing of the contour from row first on: the row's first
    // crossing of it for holes and islands, its last for the other kinds.
    bool FindStart(int first, bool fromHead) {
        for (int r = first; r < int(m_Rows.size()); ++r) {
            const auto& elements = m_Rows[size_t(r)]->m_Elemente;
            POSITION pos = fromHead ? elements.GetHeadPosition() : elements.GetTailPosition();
            while (pos != nullptr) {
                CHashElement* e = fromHead ? elements.GetNext(pos) : elements.GetPrev(pos);
                if (e->m_nKurve == m_Contour) {
                    Take(e, r);
                    return true;
                }
            }
        }
        return false;
    }

    void Take(CHashElement* element, int row) {
        m_pCurrent = element;
        m_Row = row;
    }

    // Clears the candidate for a new step.
    void StartStep() {
        m_pBest = nullptr;
        m_BestRow = -1;
        m_BestDistance = m_Curve.GetLength();
    }

    // The unnumbered crossing of the contour in row that lies nearest along
    // the contour to the current one, if nearer than the best so far.
    void Search(int row) {
        if (row < 0 || row >= int(m_Rows.size())) {
            return;
        }
        const CSplinePos from = m_pCurrent->GetContourPos();
        const auto& elements = m_Rows[size_t(row)]->m_Elemente;
        for (POSITION pos = elements.GetHeadPosition(); pos != nullptr;) {
            CHashElement* e = elements.GetNext(pos);
            if (e->m_nKurve != m_Contour || e->m_nWert != 0) {
                continue;
            }
            const double distance = m_Curve.GetShortestDistanceBetweenPos(from, e->GetContourPos());
            if (distance < m_BestDistance) {
                m_BestDistance = distance;
                m_pBest = e;
                m_BestRow = row;
            }
        }
    }

    const std::vector<CHashZeile*>& m_Rows;
    const int16_t m_Contour;
    const CSpline& m_Curve;
    CHashElement* m_pCurrent = nullptr;
    int m_Row = -1;
    CHashElement* m_pBest = nullptr;
    int m_BestRow = -1;
    double m_BestDistance = 0.0;
};

// Whether the straight way from one crossing to the next leaves the area: it
// crosses the contour between them a non-zero even number of times.
bool VerlaesstFlaeche(const CSpline& curve, const CFloatVect& from, const CFloatVect& to,
                      CXSplineLineArray& hits) {
    const CFloatVect start = from + Einheit(to - from) * kLueckenTestAbstand;
    const CFloatLine way(start, to);
    const double length = way.GetLength();
    if (!(length > kEigenerPunkt)) {
        return false;
    }
    hits.RemoveAt(0, hits.GetSize());
    curve.IntersectLine(way, 1, hits, 0, -1);
    int count = 0;
    for (int i = 0; i < hits.GetSize(); ++i) {
        if (hits.GetAt(i).distance < length - kEigenerPunkt) {
            ++count;
        }
    }
    return count > 0 && count % 2 == 0;
}

}  // namespace

void COutlineParameter::NummeriereKreuzungen(CHashList& rows, CCurveList* curves) {
    const double maxGap = std::min(2.0 * GetZeilenSchritt(), kMaxLueckeOhneTest);
    const bool gapTest = m_AbschnittRecord != 0;

    // Rows are addressed by their index in the list, up to the last row built.
    std::vector<CHashZeile*> byIndex;
    const int rowCount = std::min<int>(int(rows.GetCount()), rows.m_nLetzteZeile + 1);
    byIndex.reserve(size_t(std::max(rowCount, 0)));
    for (POSITION pos = rows.GetHeadPosition(); pos != nullptr && int(byIndex.size()) < rowCount;) {
        byIndex.push_back(rows.GetNext(pos));
    }

    CXSplineLineArray hits;
    for (POSITION pos = curves->GetHeadPosition(); pos != nullptr;) {
        CCurveElement* curve = curves->GetNext(pos);
        const int16_t firstRow = ErsteZeileVon(*curve);
        if (firstRow < 0) {
            continue;
        }
        KonturWalk walk(byIndex, int16_t(curve->m_nNr), *curve->m_pFirstRail);
        int number = 0;
        if (walk.FindStart(firstRow, (curve->m_nKind & 1) != 0)) {
            walk.m_pCurrent->m_nWert = number = 1;
            int direction = 1;
            for (bool firstStep = true;; firstStep = false) {
                walk.StartStep();
                if (firstStep) {
                    walk.Search(walk.m_Row + 1);
                } else {
                    walk.Search(walk.m_Row);
                    walk.Search(walk.m_Row + direction);
                }
                if (walk.m_pBest == nullptr && firstStep) {
                    // The contour may leave the first crossing's row downwards.
                    direction = -direction;
                    walk.Search(walk.m_Row);
                    walk.Search(walk.m_Row + direction);
                }
                if (walk.m_pBest == nullptr) {
                    break;
                }
                // A crossing in the same row: the contour turned back there.
                if (walk.m_BestRow == walk.m_Row) {
                    direction = -direction;
                }
                if (gapTest && walk.m_BestDistance > maxGap &&
                    VerlaesstFlaeche(*curve->m_pFirstRail, walk.m_pCurrent->m_Punkt,
                                     walk.m_pBest->m_Punkt, hits)) {
                    walk.m_pBest->m_nMarke = 2;
                }
                walk.m_pBest->m_nWert = ++number;
                walk.Take(walk.m_pBest, walk.m_BestRow);
            }
        }
        KreuzungsZahlVon(*curve) = int16_t(number);
    }
}
