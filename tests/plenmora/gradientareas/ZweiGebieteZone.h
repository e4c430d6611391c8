#pragma once
// Gradient fills of a W x H rectangle cut into vertical strips by interlock
// zones: each zone is a line pair 6 mm apart (left curve, right curve, both
// running up), and each area's outline reaches over its zones up to their
// far curves. An area's ring has four pieces, along the outer contour
// (segments 0 bottom, 1 right, 2 top, 3 left) and along its interlock
// curves. Horizontal rows 0.25 mm apart, no underlay, empty routes; the
// record's holes become islands of the area that holds their centre.
//
// The two-area fixture: 100 x 60 mm, one zone at x 470..530.

#include <memory>
#include <vector>

#include "../outline/OutlineFixtures.h"
#include "plenmora/records/GradientStructs.h"

namespace zwei_gebiete {

constexpr double kZonenHalbbreite = 30.0;
constexpr double kZoneLinks = 470.0;
constexpr double kZoneRechts = 530.0;

inline CSFloatVectArray* Senkrechte(double x, double h) {
    auto* a = new CSFloatVectArray;
    a->Add(CSFloatVect(x, 0.0, PointKind::Straight));
    a->Add(CSFloatVect(x, h, PointKind::Straight));
    return a;
}

inline CFarbVerlaufsRandstueck* Kontur(OutlineFarbverlaufStruct& r, CSplinePos von,
                                        CSplinePos bis) {
    auto* p = new CFarbVerlaufsRandstueck;
    p->m_nArt = CFarbVerlaufsRandstueck::KonturStueck;
    p->m_pKonturen[0] = &r.m_AussenKontur;
    p->m_KonturNr[0] = 0;
    p->m_KonturVon = von;
    p->m_KonturBis = bis;
    p->m_nRichtung = 1;
    return p;
}

inline CFarbVerlaufsRandstueck* Linie(CSFloatVectArray* curve, int32_t nr, double von,
                                       double bis) {
    auto* p = new CFarbVerlaufsRandstueck;
    p->m_nArt = CFarbVerlaufsRandstueck::VerzahnungsStueck;
    p->m_pVerzahnungen[0] = curve;
    p->m_VerzahnungNr[0] = nr;
    p->m_VerzahnungVon = CSplinePos(von, 0);
    p->m_VerzahnungBis = CSplinePos(bis, 0);
    p->m_nRichtung = bis >= von ? 1 : 0;
    return p;
}

// As the program marks them: a curve piece's end on the outer contour (the
// bottom edge at y 0, the top edge at y h of a w-wide rectangle) names the
// contour and the position there.
inline void AmRand(OutlineFarbverlaufStruct& r, CFarbVerlaufsRandstueck& p, double x, double w,
                   double h) {
    for (int i = 0; i < 2; ++i) {
        const double y = (i == 0 ? p.m_VerzahnungVon : p.m_VerzahnungBis).t;
        if (y != 0.0 && y != h) {
            continue;
        }
        p.m_pKonturen[i] = &r.m_AussenKontur;
        p.m_KonturNr[i] = 0;
        (i == 0 ? p.m_KonturVon : p.m_KonturBis) =
            y == 0.0 ? CSplinePos(x, 0) : CSplinePos(w - x, 2);
    }
}

// The record's outer contour must be set; its holes become islands.
inline void Streifen(OutlineFarbverlaufStruct& r, double w, double h,
                     const std::vector<double>& zones) {
    std::vector<CSFloatVectArray*> links;
    std::vector<CSFloatVectArray*> rechts;
    for (double c : zones) {
        auto* pair = new CSFloatVectArrayList;
        links.push_back(Senkrechte(c - kZonenHalbbreite, h));
        rechts.push_back(Senkrechte(c + kZonenHalbbreite, h));
        pair->AddTail(links.back());
        pair->AddTail(rechts.back());
        r.m_Verzahnungslinien.AddTail(pair);
    }
    const size_t n = zones.size() + 1;
    for (size_t i = 0; i < n; ++i) {
        const double xL = i > 0 ? zones[i - 1] - kZonenHalbbreite : 0.0;
        const double xR = i + 1 < n ? zones[i] + kZonenHalbbreite : w;
        auto* g = new CFarbVerlaufsGebiet;
        g->m_nId = int32_t(i + 1);
        g->m_nGruppe = 0;
        g->m_GruppenKontur.Copy(r.m_AussenKontur);
        g->m_EigeneKontur.Append(
            *std::unique_ptr<CSFloatVectArray>(outline_fixtures::Rechteck(xL, 0, xR, h)));
        CFarbVerlaufsBandListe& ring = g->m_Randstuecke;
        const int32_t rechtsNr = int32_t(2 * i + 1);
        const int32_t linksNr = int32_t(2 * i - 2);
        if (i == 0) {
            ring.AddTail(Kontur(r, CSplinePos(0.0, 0), CSplinePos(xR, 0)));
            ring.AddTail(Linie(rechts[i], rechtsNr, 0, h / 2));
            ring.AddTail(Linie(rechts[i], rechtsNr, h / 2, h));
            ring.AddTail(Kontur(r, CSplinePos(w - xR, 2), CSplinePos(0.0, 0)));
        } else if (i + 1 == n) {
            ring.AddTail(Kontur(r, CSplinePos(xL, 0), CSplinePos(h / 2, 1)));
            ring.AddTail(Kontur(r, CSplinePos(h / 2, 1), CSplinePos(w - xL, 2)));
            ring.AddTail(Linie(links[i - 1], linksNr, h, h / 2));
            ring.AddTail(Linie(links[i - 1], linksNr, h / 2, 0));
        } else {
            ring.AddTail(Kontur(r, CSplinePos(xL, 0), CSplinePos(xR, 0)));
            ring.AddTail(Linie(rechts[i], rechtsNr, 0, h));
            ring.AddTail(Kontur(r, CSplinePos(w - xR, 2), CSplinePos(w - xL, 2)));
            ring.AddTail(Linie(links[i - 1], linksNr, h, 0));
        }
        for (POSITION pos = ring.GetHeadPosition(); pos != nullptr;) {
            CFarbVerlaufsRandstueck* piece = ring.GetNext(pos);
            if (piece->m_nArt == CFarbVerlaufsRandstueck::VerzahnungsStueck) {
                AmRand(r, *piece, piece->m_pVerzahnungen[0]->GetAt(0).x, w, h);
            }
        }
        for (POSITION pos = r.m_Loecher.GetHeadPosition(); pos != nullptr;) {
            const CSFloatVectArray* hole = r.m_Loecher.GetNext(pos);
            double cx = 0.0;
            for (int k = 0; k < hole->GetSize(); ++k) {
                cx += hole->GetAt(k).x / double(hole->GetSize());
            }
            g->m_Inseln.Add(cx >= xL && cx < xR ? 1 : 0);
        }
        g->m_StartPos = CSplinePos((xL + xR) / 2, 0);
        g->m_EndPos = CSplinePos(w - (xL + xR) / 2, 2);
        r.m_Gebiete.AddTail(g);
    }
    r.m_FVReihe.Add(0.25);
    r.m_FVReihe.Add(0.75);
    r.m_FVStichUeberlapp = 15.0;
    r.m_FVStichUeberlappExtra = 25.0;
    r.m_FVMindestRandAbstand = 2.0;
    r.m_FVMindestDiffGraben = 5.0;
}

// Horizontal rows.
inline void Waagerecht(Outlinestruct& r) {
    r.m_Richtungslinien.DeleteAll();
    auto* line = new CSFloatVectArray;
    line->Add(CSFloatVect(0.0, 0.0, PointKind::Straight));
    line->Add(CSFloatVect(100.0, 0.0, PointKind::Straight));
    r.m_Richtungslinien.AddTail(line);
}

struct Zone {
    explicit Zone(int first = 1) {
        outline_fixtures::SetzeKopf(r);
        Waagerecht(r);
        r.m_AussenKontur.Append(
            *std::unique_ptr<CSFloatVectArray>(outline_fixtures::Rechteck(0, 0, 1000, 600)));
        r.m_UnterlegerArt = 0;
        Streifen(r, 1000, 600, {500.0});
        r.m_AktuellesGebiet = first;
    }
    OutlineFarbverlaufStruct r;
};

}  // namespace zwei_gebiete
