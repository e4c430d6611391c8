// The block loop of the outline fill: one block is the set of areas reached
// from one start position on a contour. Each pass finds where its block
// begins, lays the block's underlays and fills it; the curve where the block
// ended names where the next one begins.

#include <cstdint>

#include "geometry/TypedObList.h"
#include "plenmora/areas/AreaList.h"
#include "plenmora/curves/CurveList.h"
#include "plenmora/gradient/VerlaufsBandRecord.h"
#include "plenmora/parameters/OutlineParameter.h"
#include "plenmora/scanrows/HashElement.h"
#include "plenmora/scanrows/HashList.h"

namespace {

// Keeps in curves only those that carry the corner of some area whose
// corner run leads to another area: only from there a link goes on.
void BehalteVerbundeneKurven(const CAreaList& areas, CTypedObList<CCurveElement>& curves) {
    for (POSITION pos = curves.GetHeadPosition(); pos != nullptr;) {
        const POSITION here = pos;
        const CCurveElement* curve = curves.GetNext(pos);
        bool linked = false;
        for (POSITION a = areas.GetHeadPosition(); a != nullptr && !linked;) {
            const CAreaElement* area = areas.GetNext(a);
            for (int c = 0; c < 4 && !linked; ++c) {
                linked = area->m_Runs[c].m_nNumber >= 0 && area->m_nContour[c] == curve->m_nNr;
            }
        }
        if (!linked) {
            curves.RemoveAt(here);
        }
    }
}

// The bound of every walk along the links of an area list.
int LinkBound(const CAreaList& areas) {
    return CAreaList::kWalkStepsPerArea * int(areas.GetCount()) + 1;
}

}  // namespace

int32_t COutlineParameter::FuelleFlaechen(CHashList& rows, void* hookContext, FuellBlockHook hook,
                                          const VerlaufsBandRecord* band) {
    CAreaList& areas = m_Bereiche;
    if (!BereiteAbschnitteVor(rows, areas)) {
        return 0;
    }
    areas.m_nRunDistance = int16_t(m_RunAbst);
    areas.m_nRunMax = int16_t(m_RunMax);
    areas.m_nRunMin = int16_t(m_RunMin);
    areas.m_nUnderlayMode = m_AbschnittRecord;
    areas.m_pRows = &rows;
    areas.m_pCurves = &m_Kurven;

    MeldeStart(hookContext, hook, areas);
    BearbeiteVerlaufsRaender(areas);
    if (band != nullptr) {
        // A band's travel is its contour run; the colour gradient fills the band.
        return FahreVerlaufsWeg(*band) ? 1 : 0;
    }

    CSplinePos p = rows.m_StartPos;
    if (rows.m_pStartElement != nullptr) {
        p.tag = rows.m_pStartElement->m_nKurve;
    }
    // Each pass consumes one corner run; more passes than links can only
    // circle.
    for (int pass = 0; pass < LinkBound(areas); ++pass) {
        CSplinePos q;
        SucheStartBereich(areas, p, q);
        const CCurveElement* start = m_Kurven.FindByNr(q.tag, true);
        if (start == nullptr) {
            return 0;
        }
        CCurvePosition position;
        position.SetFromSplinePos(q);

        if (!PruefeStartKontur(areas, *start)) {
            SetFehler(-3);
            return 0;
        }
        SetzeAbschnittWerte(areas, *start);
        m_BesteZeile.Reset();
        if ((m_UnterlegerArt & (kUnterlegerKonturVorher | kUnterlegerKreuz | kUnterlegerFlaeche |
                                kUnterlegerKonturNachher)) != 0) {
            AddUnterleger(position);
        }
        FuelleBlock(areas, m_Kurven, &position, hookContext, hook);

        if (start->m_nNextInSection < 0) {
            return 1;
        }
        p = start->m_SectionStart;
        CAreaElement* next = areas.FindById(start->m_nNextInSection);
        const int corner = start->m_nResetCorner;
        if (next != nullptr && corner >= 0 && corner < 4) {
            next->m_Runs[corner] = CCornerRun{};
        }
    }
    return 1;
}

void COutlineParameter::SetzeAbschnittWerte(CAreaList& areas, const CCurveElement& start) const {
    areas.m_nCurrentStartId = start.m_nSectionStartArea;
    areas.m_nFlipBit = start.m_nSectionStartCorner == 1 || start.m_nSectionStartCorner == 2 ? 1 : 0;
    areas.m_nReferenceRow = start.m_nReferenceRow;
    areas.m_nRowsBefore = start.m_nReferenceRow - start.m_nFirstRow;
    areas.m_nRowsAfter = start.m_nLastRow - start.m_nReferenceRow;
}

void COutlineParameter::SucheStartBereich(CAreaList& areas, CSplinePos p, CSplinePos& q) {
    q = p;
    CTypedObList<CCurveElement> group;
    GetKurvenGruppe(p.tag, group);
    CCurveElement* curve = m_Kurven.FindByNr(p.tag, false);
    POSITION inGroup = curve != nullptr ? group.Find(curve) : nullptr;

    bool stopped = false;
    for (int step = 0; !group.IsEmpty() && inGroup != nullptr; ++step) {
        if (step >= LinkBound(areas)) {
            return;
        }
        // The start curve is tried first.
        group.RemoveAt(inGroup);
        group.AddHead(curve);
        CTypedObList<CCurveElement> linked;
        for (POSITION pos = group.GetHeadPosition(); pos != nullptr;) {
            linked.AddTail(group.GetNext(pos));
        }
        BehalteVerbundeneKurven(areas, linked);

        CAreaElement* area = nullptr;
        int16_t corner = -1;
        CSplinePos leaving;
        bool found = false;
        for (POSITION pos = linked.GetHeadPosition(); pos != nullptr && !found;) {
            found = FahreZurNaechstenEcke(areas, p, linked.GetNext(pos), area, corner, leaving);
        }
        if (!found) {
            stopped = true;
            break;
        }
        const CCornerRun& run = area->m_Runs[corner];
        const CAreaElement* target = areas.FindById(run.m_nCount);
        q = run.m_SecondPos;
        if (target == nullptr || run.m_nNumber < 0 || run.m_nNumber > 3) {
            stopped = true;
            break;
        }
        q.tag = int16_t(target->m_nContour[run.m_nNumber]);
        if (m_Kurven.FindByNr(q.tag, false) == nullptr) {
            stopped = true;
            break;
        }
        p = q;
        GetKurvenGruppe(p.tag, group);
        curve = m_Kurven.FindByNr(p.tag, false);
        inGroup = curve != nullptr ? group.Find(curve) : nullptr;
    }
    if (!stopped) {
        return;
    }
    const CCurveElement* at = m_Kurven.FindByNr(q.tag, false);
    CSplinePos main;
    if (at != nullptr && at->GetKind() == CCurveElement::KindHole &&
        FahreZurHauptkurve(areas, q, main)) {
        q = main;
    }
}

void COutlineParameter::AddUnterleger(CCurvePosition position) {
    CHashList rows(10);
    CAreaList areas(10);
    areas.m_pRows = &rows;
    areas.m_pCurves = &m_Kurven;

    if ((m_UnterlegerArt & kUnterlegerKonturVorher) != 0) {
        AddKonturUnterleger(m_Kurven, position);
    }
    int32_t angle = m_UnterlegerWinkel;
    if ((m_UnterlegerArt & kUnterlegerKreuz) != 0) {
        FuelleUnterlegerFlaeche(rows, areas, position, angle);
        FuelleUnterlegerFlaeche(rows, areas, position, angle + 90);
        angle += 45;
    }
    if ((m_UnterlegerArt & kUnterlegerFlaeche) != 0) {
        FuelleUnterlegerFlaeche(rows, areas, position, angle);
    }
    if ((m_UnterlegerArt & kUnterlegerKonturNachher) != 0) {
        AddKonturUnterleger(m_Kurven, position);
    }
}

void COutlineParameter::MeldeStart(void* hookContext, FuellBlockHook hook, CAreaList& areas) {
    if (hook != nullptr && hookContext != nullptr && m_StartByte == 0) {
        hook(hookContext, 1, 0, &areas, this, CFloatVect(0.0, 0.0), -1, 0, GetRichtung());
    }
}

void COutlineParameter::BearbeiteVerlaufsRaender(CAreaList& areas) {
    // Both steps do nothing in a plain fill, which has no border records.
    if (areas.m_pRows != nullptr) {
        BereiteVerlaufsRaenderVor(*areas.m_pRows);
    }
    OrdneVerlaufsRaender(areas);
}
