// The area underlay: a layer of widely spaced straight rows under one block,
// cut against the block's contours inset by underlay area value 2 and
// stitched by the block machinery with the underlay's row settings. The
// layer borrows the parameter's row settings, macro curve, direction lines
// and curve list; its state object gives every one of them back on every
// way out.

#include <cstdint>
#include <memory>
#include <vector>

#include "geometry/FloatVect.h"
#include "geometry/ObjectLists.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "geometry/Transform2D.h"
#include "plenmora/areas/AreaList.h"
#include "plenmora/areawalk/AreaVisit.h"
#include "plenmora/curves/CurveList.h"
#include "plenmora/parameters/OutlineParameter.h"
#include "plenmora/scanrows/HashList.h"

int CFlaechenParameter::SetZeilenDichte(double density) {
    if (density == m_Dichte) {
        return 0;
    }
    m_Dichte = density;
    return 1;
}

namespace {

// The division, rhythm and edge kind of an underlay that does not keep the
// fill's own (underlay bit 0x10 clear): a plain grid of full stitches.
constexpr uint8_t kUnterlegerTeilung = 3;
constexpr int16_t kUnterlegerRhythmus = 2;
constexpr uint8_t kUnterlegerRandArt = 4;

// A copy of curve for the underlay's own curve list, on points of its own.
std::unique_ptr<CCurveElement> KopiereKurve(const CCurveElement& curve, uint8_t kind,
                                            int32_t fillNr,
                                            std::vector<std::unique_ptr<CSFloatVectArray>>& owned) {
    auto points = std::make_unique<CSFloatVectArray>();
    if (curve.m_pSourcePoints != nullptr) {
        points->Copy(*curve.m_pSourcePoints);
    }
    auto copy = std::make_unique<CCurveElement>();
    copy->m_pSourcePoints = points.get();
    copy->m_nNr = curve.m_nNr;
    copy->m_nLastSource = curve.m_nLastSource;
    copy->m_nLinkA = curve.m_nLinkA;
    // The inset curves keep holes clear of their fill curve by this number.
    copy->SetFuellKurveNr(fillNr);
    copy->m_nValueAfterRails = curve.m_nValueAfterRails;
    copy->m_nKind = kind;
    copy->m_FirstRail.Create(*points, 0, -1, -1);
    copy->m_pFirstRail = &copy->m_FirstRail;
    copy->m_nFirstCrossing = 1;
    copy->m_nCrossingCount2 = 0;
    copy->m_nFirstRow2 = -1;
    copy->m_nLastRow2 = -1;
    owned.push_back(std::move(points));
    return copy;
}

}  // namespace

// Everything the layer changes, kept on entry and put back by the
// destructor: the parameter's curves are the layer's own while it runs, so
// that the row and area steps cut and link against the inset contours.
struct COutlineParameter::UnterlegerFlaeche {
    UnterlegerFlaeche(COutlineParameter& p, CAreaList& areas)
        : m_Param(p),
          m_Areas(areas),
          m_pAreaCurves(areas.m_pCurves),
          m_RunAbst(p.m_RunAbst),
          m_DeckstichSwing(p.m_DeckstichSwing),
          m_Dichte(p.GetZeilenDichte()),
          m_Teilung(p.GetTeilungsArt()),
          m_Rhythmus(p.GetRhythmus()),
          m_RandArt(p.m_RandArt),
          m_Stichlaenge(p.m_Stichlaenge),
          m_ReferenzZeile(p.m_ReferenzZeile),
          m_Arbeitswert(p.m_Arbeitswert),
          m_pLinien(p.m_pRichtungslinien) {}

    ~UnterlegerFlaeche() {
        COutlineParameter& p = m_Param;
        if (m_bKurvenGetauscht) {
            while (!p.m_Kurven.IsEmpty()) {
                m_Kurven.AddTail(p.m_Kurven.RemoveHead());
            }
            for (CCurveElement* curve : m_Eigene) {
                p.m_Kurven.AddTail(curve);
            }
        }
        m_Areas.m_pCurves = m_pAreaCurves;
        p.m_RunAbst = m_RunAbst;
        p.m_DeckstichSwing = m_DeckstichSwing;
        p.SetZeilenDichte(m_Dichte);
        p.m_Teilung = m_Teilung;
        p.m_Rhythmus = m_Rhythmus;
        p.m_RandArt = m_RandArt;
        p.m_Stichlaenge = m_Stichlaenge;
        // The layer's entry crossing must not move the block's row parity.
        p.m_ReferenzZeile = m_ReferenzZeile;
        p.m_Arbeitswert = m_Arbeitswert;
        if (m_bMakroGenommen && p.m_pMakroKurve != nullptr) {
            p.m_pMakroKurve->InsertArrayAt(0, m_Makro);
        }
        if (m_bLinienGetauscht) {
            if (m_pLinien != nullptr) {
                m_pLinien->DeleteAll();
                while (!m_Behalten.IsEmpty()) {
                    m_pLinien->AddTail(m_Behalten.RemoveHead());
                }
            }
            p.m_pRichtungslinien = m_pLinien;
            m_EigeneLinien.DeleteAll();
        }
        m_Behalten.DeleteAll();
        p.SetAbschnittRecord(0);
        // The layer's curves go before the points they are built on.
        m_Kurven.DeleteAll();
    }
    UnterlegerFlaeche(const UnterlegerFlaeche&) = delete;
    UnterlegerFlaeche& operator=(const UnterlegerFlaeche&) = delete;

    // The macro points move aside for the layer.
    void NimmMakro() {
        if (m_Param.m_pMakroKurve != nullptr) {
            m_Makro.Copy(*m_Param.m_pMakroKurve);
            m_Param.m_pMakroKurve->RemoveAll();
            m_bMakroGenommen = true;
        }
    }

    // The fill curve numbered nr and the holes it fills, copied into the
    // layer's list (the fill curve first, as kind 0, the holes as kind 1).
    void KopiereKurven(const CCurveList& from, const CCurveElement& fill) {
        for (POSITION pos = from.GetHeadPosition(); pos != nullptr;) {
            const CCurveElement* curve = from.GetNext(pos);
            if (curve->m_nNr == fill.m_nNr) {
                m_Kurven.AddTail(KopiereKurve(*curve, 0, fill.m_nNr, m_Punkte).release());
                break;
            }
        }
        for (POSITION pos = from.GetHeadPosition(); pos != nullptr;) {
            const CCurveElement* curve = from.GetNext(pos);
            if (curve->IsHole() && FindeFuellKurve(from, curve->m_nNr) == &fill) {
                m_Kurven.AddTail(KopiereKurve(*curve, CCurveElement::KindHole, fill.m_nNr,
                                              m_Punkte)
                                     .release());
            }
        }
    }

    // The parameter's curves become the layer's for the rest of the call.
    void TauscheKurven() {
        COutlineParameter& p = m_Param;
        while (!p.m_Kurven.IsEmpty()) {
            m_Eigene.push_back(p.m_Kurven.RemoveHead());
        }
        while (!m_Kurven.IsEmpty()) {
            p.m_Kurven.AddTail(m_Kurven.RemoveHead());
        }
        m_bKurvenGetauscht = true;
        m_Areas.m_pCurves = &p.m_Kurven;
    }

    // The direction lines become the single line from (0, 0) to v; the
    // lines of two points or more are kept for afterwards.
    void SetzeUnterlegerLinie(const CFloatVect& v) {
        COutlineParameter& p = m_Param;
        if (m_pLinien != nullptr) {
            for (POSITION pos = m_pLinien->GetHeadPosition(); pos != nullptr;) {
                CSFloatVectArray* line = m_pLinien->GetNext(pos);
                line->FreeExtra();
                if (line->GetSize() >= 2) {
                    auto copy = std::make_unique<CSFloatVectArray>();
                    copy->Copy(*line);
                    m_Behalten.AddTail(copy.release());
                }
            }
        }
        auto line = std::make_unique<CSFloatVectArray>();
        line->Add(CSFloatVect(CFloatVect(0.0, 0.0), 0));
        line->Add(CSFloatVect(v, 0));
        m_EigeneLinien.AddTail(line.release());
        p.m_pRichtungslinien = &m_EigeneLinien;
        m_bLinienGetauscht = true;
    }

    COutlineParameter& m_Param;
    CAreaList& m_Areas;
    CCurveList* m_pAreaCurves;
    uint16_t m_RunAbst;
    int32_t m_DeckstichSwing;
    double m_Dichte;
    uint8_t m_Teilung;
    int16_t m_Rhythmus;
    uint8_t m_RandArt;
    uint16_t m_Stichlaenge;
    int32_t m_ReferenzZeile;
    int32_t m_Arbeitswert;
    CSFloatVectArrayList* m_pLinien;
    CSFloatVectArrayList m_EigeneLinien;
    CSFloatVectArrayList m_Behalten;
    CSFloatVectArray m_Makro;
    bool m_bMakroGenommen = false;
    bool m_bLinienGetauscht = false;
    bool m_bKurvenGetauscht = false;
    // The points the copies are built on, owned here, not by the copies.
    std::vector<std::unique_ptr<CSFloatVectArray>> m_Punkte;
    CCurveList m_Kurven;
    std::vector<CCurveElement*> m_Eigene;
};

int32_t COutlineParameter::FuelleUnterlegerFlaeche(CHashList& rows, CAreaList& areas,
                                                   CCurvePosition position, int32_t angle) {
    while (!areas.IsEmpty()) {
        areas.RemoveAndDelete(areas.GetTailPosition());
    }
    while (!areas.m_Visits.IsEmpty()) {
        delete areas.m_Visits.RemoveHead();
    }
    areas.m_pStartArea = nullptr;
    rows.DeleteAll();

    UnterlegerFlaeche layer(*this, areas);
    SetAbschnittRecord(1);
    const CCurveList* source = areas.m_pCurves != nullptr ? areas.m_pCurves : &m_Kurven;
    const CCurveElement* fill = source->FindByNr(position.m_nCurve, true);
    if (fill == nullptr || !fill->IsKind0Or2()) {
        return 0;
    }
    layer.NimmMakro();
    layer.KopiereKurven(*source, *fill);
    if (layer.m_Kurven.IsEmpty()) {
        return 0;
    }
    layer.TauscheKurven();
    CCurveList& curves = m_Kurven;

    // The underlay rail lies underlay area value 2 inside the edge, the
    // travel rail the run distance.
    if (m_UnterlegerFlaeche2 == m_RunAbst) {
        BerechneInnenkonturen(curves, InnenkonturModus::Beide);
    } else {
        BerechneInnenkonturen(curves, InnenkonturModus::Schiene);
        m_RunAbst = m_UnterlegerFlaeche2;
        BerechneInnenkonturen(curves, InnenkonturModus::Unterleger);
        m_RunAbst = layer.m_RunAbst;
    }
    for (POSITION pos = curves.GetHeadPosition(); pos != nullptr;) {
        CCurveElement* curve = curves.GetNext(pos);
        curve->m_pFirstRail = &curve->m_ThirdSpline;
    }

    // The underlay runs at angle to the mean direction of the lines.
    CFloatVect v(kUnterlegerRichtungsLaenge, 0.0);
    if (layer.m_pLinien != nullptr && layer.m_pLinien->GetCount() > 0) {
        v = CFloatVect(0.0, 0.0);
        for (POSITION pos = layer.m_pLinien->GetHeadPosition(); pos != nullptr;) {
            const CSFloatVectArray* line = layer.m_pLinien->GetNext(pos);
            if (line->GetSize() > 1) {
                const CFloatVect d = CFloatVect(line->GetAt(line->GetUpperBound())) -
                                     CFloatVect(line->GetAt(0));
                const double length = d.GetLength();
                if (length > 0.0) {
                    v = v + d * (1.0 / length);
                }
            }
        }
        const double length = v.GetLength();
        if (length > 0.0) {
            v = v * (kUnterlegerRichtungsLaenge / length);
        }
    }
    CTransform2D rotation;
    rotation.SetRotation(double(angle));
    v = rotation.Transform(v);
    layer.SetzeUnterlegerLinie(v);

    SetZeilenDichte(double(m_UnterlegerDichte));
    if (IsUnterlegerBit4Clear()) {
        m_Teilung = kUnterlegerTeilung;
        m_Rhythmus = kUnterlegerRhythmus;
        m_RandArt = kUnterlegerRandArt;
    } else {
        m_Teilung = 0;
        m_RandArt = 0;
    }
    m_Stichlaenge = m_UnterlegerFlaeche1;
    m_DeckstichSwing = m_UnterlegerSwing2;

    if (CalcZeilen(rows, &curves) == 0) {
        return 0;
    }
    const CCurveElement& head = *curves.GetHead();
    const CSplinePos p = position.GetSplinePos();
    if (p.segment < 0 || p.segment >= head.m_pFirstRail->GetSegmentCount()) {
        return 0;
    }
    const CFloatVect entry = head.m_pFirstRail->GetPointAtPos(p);
    SetzeEintrittsKreuzungBeiPunkt(entry.x, entry.y, rows);

    areas.m_nRunDistance = int16_t(m_RunAbst);
    areas.m_nRunMax = int16_t(m_RunMax);
    areas.m_nRunMin = int16_t(m_RunMin);
    areas.m_nUnderlayMode = 1;
    areas.m_pRows = &rows;
    areas.m_nRowsBefore = GetReferenzZeile();
    areas.m_nRowsAfter = rows.m_nLetzteZeile;
    if (!PruefeKreuzungen(rows) || BildeAbschnitte(rows, areas) == 0) {
        return 0;
    }
    areas.m_pCurves = &curves;
    if (VerketteBereiche(areas) == 0) {
        return 0;
    }
    areas.SetSideKinds(curves);

    CAreaElement* start = areas.m_pStartArea;
    if (start == nullptr || (start->m_nFlags & CAreaElement::StartMarked) == 0) {
        return 0;
    }
    for (POSITION pos = curves.GetHeadPosition(); pos != nullptr;) {
        CCurveElement* curve = curves.GetNext(pos);
        curve->m_nSectionStartArea = int16_t(start->m_nId);
        curve->m_nSectionStartCorner = areas.m_nStartSide;
        curve->m_nReferenceRow = int16_t(start->m_nFirstRow);
    }
    if (!MarkiereStartRing(areas, curves)) {
        return 0;
    }

    areas.m_nRunDistance = int16_t(m_UnterlegerFlaeche2);
    areas.m_nRunMax = int16_t(m_UnterlegerFlaeche1);
    areas.m_nRunMin = int16_t(m_RunMin);
    areas.m_nReferenceRow = GetReferenzZeile();
    areas.m_nCurrentStartId = start->m_nId;
    areas.m_nRowsBefore = head.m_nReferenceRow - head.m_nFirstRow2;
    areas.m_nRowsAfter = head.m_nLastRow2 - head.m_nReferenceRow;
    areas.m_nFlipBit = GetZeilenRichtungsWert();
    FuelleBlock(areas, curves, &position, nullptr, nullptr);
    return 1;
}
