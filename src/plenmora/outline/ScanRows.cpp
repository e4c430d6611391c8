// Scan rows of the outline fill: contour points into curve elements, the
// choice between straight and direction-line rows, and the re-cut of rows
// laid against a row outline.

#include <memory>

#include "geometry/FloatLine.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "plenmora/parameters/OutlineParameter.h"
#include "plenmora/scanrows/HashList.h"

namespace {

bool IsUngeradeArt(uint8_t kind) {
    return (kind & 1) != 0;
}

// Merges points closer than the minimal contour point distance into their
// neighbour. The closing point (index n) survives, taking the corner of the
// point before it; any other survivor takes its successor's corner and
// straightness. Returns the new upper bound of the compared range.
int MergeNearPoints(CSFloatVectArray& points, int n) {
    for (int i = 0; i < n;) {
        CSFloatVect& a = points.ElementAt(i);
        const CSFloatVect b = points.GetAt(i + 1);
        if ((b - a).GetLength() >= COutlineParameter::kMinKonturPunktAbstand) {
            ++i;
            continue;
        }
        if (i == n - 1) {
            points.ElementAt(i + 1).kind |= uint16_t(a.kind & PointKind::Corner);
            points.RemoveAt(i);
            break;
        }
        a.kind |= uint16_t(b.kind & PointKind::Corner);
        if ((b.kind & PointKind::Straight) != 0) {
            a.SetStraight();
        }
        points.RemoveAt(i + 1);
        --n;
    }
    return n;
}

}  // namespace

CFloatVect COutlineParameter::GetZeilenRichtung() const {
    CFloatVect d = GetRichtung();
    if (d.x == 0.0f && d.y == 0.0f) {
        d.x = 100.0f;
    }
    return Einheit(d);
}

int16_t& COutlineParameter::ErsteZeileVon(CCurveElement& curve) const {
    return m_AbschnittRecord != 0 ? curve.m_nFirstRow2 : curve.m_nFirstRow;
}

int16_t& COutlineParameter::LetzteZeileVon(CCurveElement& curve) const {
    return m_AbschnittRecord != 0 ? curve.m_nLastRow2 : curve.m_nLastRow;
}

int16_t& COutlineParameter::KreuzungsZahlVon(CCurveElement& curve) const {
    return m_AbschnittRecord != 0 ? curve.m_nCrossingCount2 : curve.m_nCrossingCount;
}

void COutlineParameter::AddKreuzungen(CHashZeile& row, const CCurveElement& curve,
                                      const CXSplineLineArray& hits) {
    for (int i = 0; i < hits.GetSize(); ++i) {
        const CXSplineLine hit = hits.GetAt(i);
        AddKreuzungen(row, curve, &hit, 1);
    }
}

void COutlineParameter::AddKreuzungen(CHashZeile& row, const CCurveElement& curve,
                                      const CXSplineLine* hits, int count) {
    const auto add = [&](const CXSplineLine& hit) {
        row.InsertSorted(new CHashElement(int16_t(curve.m_nNr), curve.m_nKind,
                                          float(hit.distance), float(hit.t), hit.segment,
                                          hit.point));
    };
    // A row's two hits with a curve, the common case, come in the order of
    // the curve's segments, the later one often first along the row: that
    // one goes in first, so that both go to the end of the row. The row is
    // the same either way: sorted insertion keeps equal distances in their
    // order, and these two are not equal.
    if (count == 2 && float(hits[1].distance) < float(hits[0].distance)) {
        add(hits[1]);
        add(hits[0]);
        return;
    }
    for (int i = 0; i < count; ++i) {
        add(hits[i]);
    }
}

void COutlineParameter::AddKonturKurve(CSFloatVectArray* points, int* nextNr, uint8_t kind,
                                       CCurveList* curves, int16_t* groupIndex) {
    int n = points->GetUpperBound();
    // Even with a given start an empty list has no point to close on.
    if (n < 0 || (n < 2 && m_bStartGegeben == 0)) {
        return;
    }
    auto element = std::make_unique<CCurveElement>();

    // Close the contour; the appended copy lies beyond the merged range.
    const CSFloatVect first = points->GetAt(0);
    if ((points->GetAt(n) - first).GetLength() > kMaxSchliessAbstand) {
        points->Add(first);
    } else {
        points->ElementAt(n).AssignVect(first);
    }

    if (m_bStartGegeben == 0) {
        n = MergeNearPoints(*points, n);
        if (n < 2) {
            return;
        }
    }

    // Even kinds bound the area on their non-negative side, odd kinds the
    // other way round, so that every row crossing alternates in and out.
    CSpline curve;
    curve.Create(*points, 0, -1, -1);
    const int16_t orientation = curve.GetOrientation(nullptr, nullptr, nullptr, nullptr);
    if ((orientation < 0) != IsUngeradeArt(kind)) {
        points->Reverse();
        element->SetUmgekehrt(true);
        curve.Create(*points, 0, -1, -1);
    }

    element->m_FirstRail = std::move(curve);
    element->m_pSourcePoints = points;
    element->m_nKind = kind;
    element->m_nNr = uint16_t(*nextNr);
    element->m_nFirstCrossing = 1;
    element->m_nLastSource = int16_t(points->GetUpperBound());
    if (groupIndex != nullptr) {
        element->SetGruppenIndex(*groupIndex);
        ++*groupIndex;
    }
    curves->AddTail(element.release());
    ++*nextNr;
}

int COutlineParameter::CalcZeilen(CHashList& rows, CCurveList* curves) {
    // A density of 0 (a macro record, an underlay) gives no row step, and the
    // row loops would never end.
    if (!(GetZeilenSchritt() > 0.0)) {
        SetFehler(-7);
        return 0;
    }

    const bool rowOutlineMode = m_StartAmStartpunkt != 0 && m_FVRasterlinienGesamt != 0 &&
                                m_ZeilenUmriss.GetSize() >= 1 && m_AbschnittRecord == 0;
    CCurveList outlineCurves;
    CCurveList* target = curves;
    if (rowOutlineMode) {
        int nr = 0;
        AddKonturKurve(&m_ZeilenUmriss, &nr, 0, &outlineCurves, nullptr);
        target = &outlineCurves;
    }

    const CSFloatVectArray* firstLine =
        m_pRichtungslinien != nullptr ? m_pRichtungslinien->GetAt(0) : nullptr;
    const bool followLines =
        m_pRichtungslinien != nullptr && (m_pRichtungslinien->GetCount() > 1 ||
                                          (firstLine != nullptr && firstLine->GetUpperBound() > 1));
    int result =
        followLines ? BildeLagelinienZeilen(rows, target) : CalcParallelZeilen(rows, target);

    if (rowOutlineMode && result != 0 && !UpdateZeilenElemente(rows, curves)) {
        result = 0;
    }
    outlineCurves.DeleteAll();
    return result;
}

bool COutlineParameter::UpdateZeilenElemente(CHashList& rows, CCurveList* curves) {
    // Rows that miss the head fill curve miss everything inside it too.
    CCurveElement* head = curves->GetHead();
    const CCurveElement* stopCurve = head != nullptr && head->IsKind0Or2() ? head : nullptr;
    const CFloatVect direction = GetZeilenRichtung();

    for (POSITION pos = rows.GetHeadPosition(); pos != nullptr;) {
        CHashZeile* row = rows.GetNext(pos);
        while (!row->m_Elemente.IsEmpty()) {
            delete row->m_Elemente.RemoveTail();
        }
    }

    CXSplineLineArray hits;
    for (POSITION pos = rows.GetHeadPosition(); pos != nullptr;) {
        CHashZeile* row = rows.GetNext(pos);
        const CFloatLine line(row->GetZeilenpunkt(), row->GetZeilenpunkt() + direction);
        for (POSITION c = curves->GetHeadPosition(); c != nullptr;) {
            CCurveElement* curve = curves->GetNext(c);
            hits.RemoveAt(0, hits.GetSize());
            curve->m_pFirstRail->IntersectLine(line, 0, hits, 0, -1);
            if (hits.GetSize() > 1) {
                if (hits.GetSize() % 2 != 0) {
                    SetFehler(-9);
                    return false;
                }
                if (curve->m_nFirstRow == -1) {
                    curve->m_nFirstRow = int16_t(row->GetNummer());
                }
                curve->m_nLastRow = int16_t(row->GetNummer());
                AddKreuzungen(*row, *curve, hits);
            } else if (curve == stopCurve) {
                break;
            }
        }
    }
    NummeriereKreuzungen(rows, curves);
    return true;
}
