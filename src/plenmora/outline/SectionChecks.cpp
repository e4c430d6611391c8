// The checks of the rows' crossings before the fill areas are built: bent
// rows must not fold back over themselves, and the crossing numbers must
// follow their contours.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "geometry/Spline.h"
#include "plenmora/curves/CurveList.h"
#include "plenmora/parameters/OutlineParameter.h"
#include "plenmora/scanrows/HashList.h"
#include "plenmora/scanrows/HashZeile.h"

namespace {

// The contour positions of row's crossings of contour, in row order.
void KonturPositionen(const CHashZeile& row, int16_t contour, std::vector<CSplinePos>& out) {
    out.clear();
    for (POSITION p = row.m_Elemente.GetHeadPosition(); p != nullptr;) {
        const CHashElement* crossing = row.m_Elemente.GetNext(p);
        if (crossing->m_nKurve == contour) {
            out.push_back(crossing->GetContourPos());
        }
    }
}

// Which sides of one row's crossings of a contour the next row's crossings
// of it reach: [pass][parity of the pair of candidates they lie between].
struct Seiten {
    bool m_Marke[2][2] = {};

    // Both sides: the rows fold back.
    bool BeideSeiten() const {
        return (m_Marke[0][0] || m_Marke[1][1]) && (m_Marke[1][0] || m_Marke[0][1]);
    }
};

enum class Befund : uint8_t { Gut, Gefaltet, Unbestimmt };

// The check of one contour between a row (positions here) and the next row
// (positions next). Unbestimmt when the crossings give no pairs to test:
// then the whole check ends without error.
Befund PruefeKontur(const CSpline& rail, const std::vector<CSplinePos>& here,
                    const std::vector<CSplinePos>& next, std::vector<CSplinePos>& candidates) {
    if (here.size() % 2 != 0) {
        return Befund::Unbestimmt;
    }
    Seiten seiten;
    for (int pass = 0; pass < 2; ++pass) {
        const CSplinePos& from = pass == 0 ? here.front() : here.back();
        const CSplinePos& to = pass == 0 ? here.back() : here.front();
        candidates.clear();
        for (const CSplinePos& p : here) {
            if (rail.IsPosBetween(p, from, to)) {
                candidates.push_back(p);
            }
        }
        if (candidates.empty() || candidates.size() % 2 != 0) {
            return Befund::Unbestimmt;
        }
        std::stable_sort(candidates.begin(), candidates.end(),
                         [&rail, &from](const CSplinePos& a, const CSplinePos& b) {
                             return rail.GetDistanceBetweenPos(from, a, 1) <
                                    rail.GetDistanceBetweenPos(from, b, 1);
                         });
        for (size_t i = 0; i + 1 < candidates.size(); ++i) {
            for (const CSplinePos& q : next) {
                if (rail.IsPosBetween(q, candidates[i], candidates[i + 1])) {
                    seiten.m_Marke[pass][i % 2] = true;
                }
            }
        }
    }
    return seiten.BeideSeiten() ? Befund::Gefaltet : Befund::Gut;
}

}  // namespace

bool COutlineParameter::PruefeKreuzungen(CHashList& rows) {
    return PruefeLagekruemmung(rows) && PruefeKonturfolge(rows);
}

bool COutlineParameter::PruefeLagekruemmung(const CHashList& rows) {
    if (m_pRichtungslinien == nullptr || m_pRichtungslinien->GetCount() != 1 || HatGeradeZeilen()) {
        return true;
    }
    std::vector<int16_t> contours;
    std::vector<CSplinePos> here;
    std::vector<CSplinePos> next;
    std::vector<CSplinePos> candidates;
    POSITION pos = rows.GetHeadPosition();
    while (pos != nullptr) {
        const CHashZeile* row = rows.GetNext(pos);
        if (pos == nullptr) {
            break;
        }
        const CHashZeile* following = rows.GetAt(pos);
        contours.clear();
        for (POSITION p = row->m_Elemente.GetHeadPosition(); p != nullptr;) {
            const CHashElement* crossing = row->m_Elemente.GetNext(p);
            if (!crossing->IsExtra() &&
                std::find(contours.begin(), contours.end(), crossing->m_nKurve) == contours.end()) {
                contours.push_back(crossing->m_nKurve);
            }
        }
        for (const int16_t contour : contours) {
            const CCurveElement* curve = m_Kurven.FindByNr(uint16_t(contour), false);
            if (curve == nullptr) {
                continue;
            }
            KonturPositionen(*row, contour, here);
            KonturPositionen(*following, contour, next);
            switch (PruefeKontur(*curve->m_pFirstRail, here, next, candidates)) {
                case Befund::Gut:
                    break;
                case Befund::Unbestimmt:
                    return true;
                case Befund::Gefaltet:
                    SetFehler(-16);
                    return false;
            }
        }
    }
    return true;
}
