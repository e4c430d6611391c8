// The start and entry crossings of an outline fill's rows: where the contour
// travel begins, and the crossing whose row fixes the row parity.

#include <algorithm>
#include <vector>

#include "fuellen/curves/CurveList.h"
#include "fuellen/parameters/OutlineParameter.h"
#include "fuellen/scanrows/HashList.h"

namespace {

// Start value of the nearest-contour search: farther contours lie outside
// any embroidery field.
constexpr double kMaxKonturAbstand = 1e7;

}  // namespace

// Picks the contour nearest to point and asks rows for a crossing on it. If the rows have none
// there, the next nearest contour gets its turn, until one succeeds or none is left. position is
// written only on success, so callers must check the result before using any of the outputs.
bool COutlineParameter::SucheNaechsteKreuzung(const CFloatVect& point, const CHashList& rows,
                                              CHashElement*& crossing, CHashZeile*& row,
                                              CSplinePos& position) const {
    // By element, not by number: containers of plain numbers would be
    // exported from the library.
    std::vector<const CCurveElement*> tried;
    // Contours that share a number count as tried together, since the lookup in the rows goes by
    // number alone.
    auto isTried = [&tried](const CCurveElement* curve) {
        return std::any_of(tried.begin(), tried.end(),
                           [curve](const CCurveElement* t) { return t->m_nNr == curve->m_nNr; });
    };
    for (;;) {
        const CCurveElement* nearest = nullptr;
        CSplinePos nearestPos;
        double best = kMaxKonturAbstand;
        for (POSITION pos = m_Kurven.GetHeadPosition(); pos != nullptr;) {
            const CCurveElement* curve = m_Kurven.GetNext(pos);
            if (curve->IsKind5() || isTried(curve)) {
                continue;
            }
            double t = 0.0;
            int16_t segment = 0;
            const double d = curve->m_pFirstRail->GetNearestPos(point, &t, &segment);
            // The strict comparison lets the earlier contour in the list win a tie.
            if (d < best) {
                best = d;
                nearest = curve;
                nearestPos = CSplinePos(t, segment, 0);
            }
        }
        if (nearest == nullptr) {
            return false;
        }
        // Noted before the lookup, so a contour without a crossing cannot be picked again; this is
        // what ends the outer loop.
        tried.push_back(nearest);
        // Crossings carry the curve number as a 16-bit value.
        if (rows.FindNaechstesElement(int16_t(nearest->m_nNr), *nearest->m_pFirstRail, nearestPos,
                                      false, crossing, row)) {
            position = nearestPos;
            return true;
        }
    }
}

// Searches from the start point if the fill begins there, else from (0, 0). Without a crossing the
// rows keep the start element and position they had.
void COutlineParameter::SetzeStartKreuzung(CHashList& rows) {
    const CFloatVect start = m_StartAmStartpunkt != 0 ? m_StartPunkt : CFloatVect(0.0, 0.0);
    CHashElement* crossing = nullptr;
    CHashZeile* row = nullptr;
    CSplinePos position;
    if (!SucheNaechsteKreuzung(start, rows, crossing, row, position)) {
        return;
    }
    crossing->m_nMarke = kMarkeStart;
    rows.m_pStartElement = crossing;
    rows.m_StartPos = position;
    m_ArbeitsPos = position;
}

// Marks the entry crossing and derives the row and side values from it. The reset comes first, so
// a failed search leaves no entry element. In a gradient the first band stores its entry as the
// reference, and later calls take their side from that.
void COutlineParameter::SetzeEintrittsKreuzung(const CFloatVect& point, CHashList& rows) {
    rows.m_pEintrittsElement = nullptr;
    rows.m_EintrittsPos = CSplinePos(0.0, -1, -1);
    m_ReferenzZeile = 0;
    m_Arbeitswert = 0;
    m_BandZeile = -1;

    const bool band = m_StartAmStartpunkt != 0;
    const bool folgeBand = band && m_FesteReferenz != 0;
    if (folgeBand) {
        // The row of this band nearest to the stored reference point; -1 if there is none, and the
        // side is then read from the crossing itself.
        m_BandZeile = FindeNaechsteZeile(rows, GetRichtung(), m_ReferenzPunkt);
    }

    CHashElement* crossing = nullptr;
    CHashZeile* row = nullptr;
    CSplinePos position;
    if (!SucheNaechsteKreuzung(point, rows, crossing, row, position)) {
        return;
    }

    int32_t richtung = 0;
    if (folgeBand && m_BandZeile != -1 && m_ReferenzWert != -1) {
        // The rows alternate: the previous band's side, flipped every row.
        const int64_t abstand = int64_t(row->GetNummer()) - m_BandZeile;
        // With reference side 1, band row 4 and entry row 7 the distance is 3, so the wanted side
        // is 1 ^ 1 = 0, and a crossing that ends its pair gives way to its partner. Testing for !=
        // 0 also covers negative distances, where % 2 yields -1. Without a partner the crossing
        // found stays.
        const int32_t gewollt = m_ReferenzWert ^ (abstand % 2 != 0 ? 1 : 0);
        if (gewollt != (row->IsPaarEnde(crossing) ? 1 : 0)) {
            if (CHashElement* partner = row->GetPartner(crossing)) {
                crossing = partner;
            }
        }
    } else {
        richtung = row->IsPaarEnde(crossing) ? 1 : 0;
    }

    crossing->m_nMarke = kMarkeEintritt;
    rows.m_pEintrittsElement = crossing;
    rows.m_EintrittsPos = position;
    m_ReferenzZeile = row->GetNummer();
    m_Arbeitswert = richtung;

    if (band && !folgeBand) {
        // The first band leaves its entry for the next one to continue from.
        m_ReferenzPunkt = crossing->m_Punkt;
        m_BandZeile = row->GetNummer();
        m_ReferenzWert = richtung;
        // From now on a call on this object takes the path of a following band.
        m_FesteReferenz = 1;
    }
}

// Returns the row's own number, not its place in the list, or -1 if no row projects closer than
// kFarAway. On a tie the earlier row stays.
int32_t COutlineParameter::FindeNaechsteZeile(const CHashList& rows, const CFloatVect& direction,
                                              const CFloatVect& point) {
    int32_t nearest = -1;
    double best = kFarAway;
    for (POSITION pos = rows.GetHeadPosition(); pos != nullptr;) {
        const CHashZeile* row = rows.GetNext(pos);
        const double d = row->Projiziere(point, direction, nullptr, nullptr, nullptr);
        if (d < best) {
            best = d;
            nearest = row->GetNummer();
        }
    }
    return nearest;
}

// Unlike the search by contour, this compares the straight distance to each crossing and accepts
// only those closer than kMaxEintrittsAbstand. If none qualifies, the entry is cleared while
// m_Arbeitswert and m_ReferenzZeile keep their values.
void COutlineParameter::SetzeEintrittsKreuzungBeiPunkt(double x, double y, CHashList& rows) {
    const CFloatVect point(x, y);
    CHashElement* nearest = nullptr;
    int rowIndex = 0;
    int indexInRow = 0;
    double best = kMaxEintrittsAbstand;
    int r = 0;
    for (POSITION pos = rows.GetHeadPosition(); pos != nullptr; ++r) {
        const CHashZeile* row = rows.GetNext(pos);
        int i = 0;
        for (POSITION p = row->m_Elemente.GetHeadPosition(); p != nullptr; ++i) {
            CHashElement* crossing = row->m_Elemente.GetNext(p);
            // Skipped crossings still advance i, so indexInRow remains the place among all
            // crossings of the row.
            if (crossing->m_nKurve < 0) {
                continue;
            }
            const double d = (crossing->m_Punkt - point).GetLength();
            if (d < best) {
                best = d;
                nearest = crossing;
                rowIndex = r;
                indexInRow = i;
            }
        }
    }
    rows.m_pEintrittsElement = nearest;
    if (nearest == nullptr) {
        rows.m_EintrittsPos = CSplinePos(0.0, -1, -1);
        return;
    }
    nearest->m_nMarke = kMarkeEintritt;
    rows.m_EintrittsPos = nearest->GetContourPos();
    // Crossings 0 and 2 of a row give 0, crossings 1 and 3 give 1.
    m_Arbeitswert = indexInRow & 1;
    m_ReferenzZeile = rowIndex;
}

// True without direction lines or with exactly one line of two points. One line of three points,
// or two lines, gives false.
bool COutlineParameter::HatGeradeZeilen() const {
    if (m_pRichtungslinien == nullptr || m_pRichtungslinien->IsEmpty()) {
        return true;
    }
    return m_pRichtungslinien->GetCount() == 1 && m_pRichtungslinien->GetHead()->GetSize() == 2;
}
