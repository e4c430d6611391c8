// Sewing the area underlay: the positions and travels of the course linking,
// the fixed-angle fill of a course, the rows placed along a course curve and
// the finish of a course, and whole groups of both benchmark shapes sewn
// with the fixed and the turning underlay.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "geometry/Spline.h"
#include "plenmora/complexfill/CxShapes.h"
#include "plenmora/complexfill/CxTestHilfen.h"
#include "plenmora/complexfill/ULBahnHilfen.h"
#include "plenmora/complexfill/ULTestHilfen.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/parameters/FillModes.h"
#include "plenmora/records/SubBlockOutl.h"
#include "plenmora/records/ULBahn.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

std::vector<CFloatVect> Stiche(const CCxOutlineParameter& p, int ab = 0) {
    std::vector<CFloatVect> v;
    for (INT_PTR i = ab; i < p.m_Stiche.GetSize(); ++i) {
        v.push_back(p.m_Stiche.GetAt(i));
    }
    return v;
}

// The two lengths of every node of a course curve, and its source points.
std::vector<double> KnotenLaengen(const CCurveElement& K) {
    std::vector<double> v;
    for (int i = 0; i < K.m_Nodes.GetSize(); ++i) {
        v.push_back(K.m_Nodes.GetAt(i).m_dBackward);
        v.push_back(K.m_Nodes.GetAt(i).m_dForward);
    }
    return v;
}

std::vector<CFloatVect> QuellPunkte(const CCurveElement& K) {
    std::vector<CFloatVect> v;
    for (int i = 0; i < K.m_pSourcePoints->GetSize(); ++i) {
        v.push_back(K.m_pSourcePoints->GetAt(i));
    }
    return v;
}

// ---- Whole groups of the benchmark shapes ----

struct GruppenFall {
    const char* name;
    uint16_t art;
    int16_t winkel;
    uint8_t drehend;
};

struct Gruppe {
    std::vector<CFloatVect> stiche;
    int aussen = 0;
    int kurse = 0;
};

// The shape decomposed and its first group copied into the work list with
// its rows, run curves at RunAbst, and the area underlay of that group from
// its first to its last sub-block.
Gruppe NaeheGruppe(const ultest::Form& f, const GruppenFall& fall, uint8_t holRun) {
    auto record = f.form();
    record->m_Teilung = uint8_t(TeilungsArt::RasterRhythmus);
    CCxOutlineParameter p;
    cxtest::LadeRecord(p, *record);
    EXPECT_TRUE(p.BereiteSubBlocksVor());
    p.m_SubBlocks.NummeriereGebiete();
    ultest::SetzeULWerte(p);
    p.m_UnterlegerArt = fall.art;
    p.m_UnterlegerWinkel = uint16_t(fall.winkel);
    p.m_ULFlaecheMitdrehend = fall.drehend;
    p.m_HolRunAufMitte = holRun;
    const int32_t gruppe = p.m_SubBlocks.GetHead()->GetGebiet();
    p.KopiereGruppe(gruppe, 1, 1, 0, p.m_SubBlocks3);
    const std::vector<CSubBlockOutl*> k = cxtest::Bloecke(p.m_SubBlocks3);
    p.BerechneRunKurven();
    const CFloatVect start = k.front()->GetEckPunkt(0);
    p.StartFill(float(start.x), float(start.y));
    p.BerechneFlaechenUnterleger(k.front(), 0, k.back(), 2);
    Gruppe g;
    g.stiche = Stiche(p);
    g.kurse = int(p.m_ULBahnKurven.GetCount());
    for (const CFloatVect& s : g.stiche) {
        if (!cxshapes::ImGebiet(s, f.w, f.h, f.loecher(), 1.0)) {
            ++g.aussen;
        }
    }
    return g;
}

const GruppenFall kGruppenFaelle[] = {
    {"fixed single 45", 0x02, 45, 0},
    {"fixed double 30", 0x04, 30, 0},
    {"fixed by angle 90", 0x02, 90, 1},
    {"turning double 30", 0x04, 30, 1},
    {"turning single 30", 0x02, 30, 1},
};

TEST(BerechneFlaechenUnterleger, BothShapesEveryStitchInsideAndTheSameTwice) {
    for (const ultest::Form& f : ultest::kFormen) {
        for (const GruppenFall& fall : kGruppenFaelle) {
            const Gruppe a = NaeheGruppe(f, fall, 0);
            EXPECT_GT(a.stiche.size(), 20u) << f.name << " " << fall.name;
            EXPECT_EQ(a.aussen, 0) << f.name << " " << fall.name;
            const Gruppe b = NaeheGruppe(f, fall, 0);
            EXPECT_EQ(a.stiche, b.stiche) << f.name << " " << fall.name;
            // The turning underlay makes one course curve per course.
            EXPECT_EQ(a.kurse > 0, fall.drehend != 0 && fall.winkel != 90) << f.name << " " << fall.name;
        }
    }
}

}  // namespace

namespace {

using cxtest::Band;
using cxtest::Bloecke;

// A band of three sub-blocks on one 200 x 100 element, copied into the work
// list, with its run curve RunAbst inside.
struct Streifen : Band {
    explicit Streifen(double h = 100, const std::vector<double>& schnitte = {120, 90})
        : Band(h, {150, 50}, schnitte) {
        D = p.m_LagenKurven.GetHead();
        D->SetGebiet(0);
        p.KopiereGruppe(0, 1, 1, 0, p.m_SubBlocks3);
        kopien = Bloecke(p.m_SubBlocks3);
        p.BerechneRunKurven();
        p.StartFill(0.0f, 0.0f);
    }
    CSplinePos Eck(const CSubBlockOutl* b, int16_t ecke) const {
        return D->PosOnSecondRail(b->GetPosZwischenEcken(ecke, 0.0));
    }
    CCurveElement* D = nullptr;
    std::vector<CSubBlockOutl*> kopien;
};

// The sub-block of the band whose pair edge 0 and pair edge 2 both have
// neighbours.
CSubBlockOutl* Mitte(const std::vector<CSubBlockOutl*>& v) {
    for (CSubBlockOutl* b : v) {
        if (b->GetNachbarUeberKante(0, nullptr) != nullptr &&
            b->GetNachbarUeberKante(2, nullptr) != nullptr) {
            return b;
        }
    }
    return nullptr;
}

// ---- Corner positions ----

TEST(GetEckPos, AnEvenEdgeGivesThePlainRunCurvePositionOfTheCorner) {
    Streifen s;
    for (CSubBlockOutl* b : s.kopien) {
        for (int16_t ecke = 0; ecke < 4; ++ecke) {
            const CSplinePos a = s.p.GetEckPos(b, ecke, GetGegenKantenPaar(ecke));
            const CSplinePos e = s.Eck(b, ecke);
            EXPECT_EQ(a.segment, e.segment) << ecke;
            EXPECT_NEAR(a.t, e.t, 1e-9) << ecke;
        }
    }
}

struct EckFall {
    const char* name;
    double h;         // the band's height: the sub-block's width
    double erwartet;  // how far the position moves
};

// With neighbours across the odd edge that continue the same direction
// curve, corners 0 and 3 move backwards, 1 and 2 forwards, by RunAbst or
// half the width when that is less.
TEST(GetEckPos, AnOddEdgeIntoTheSameCurveMovesCornersZeroAndThreeBackwards) {
    const EckFall faelle[] = {{"wide", 100, 8.0}, {"narrow", 10, 5.0}};
    for (const EckFall& f : faelle) {
        Streifen s(f.h);
        CSubBlockOutl* B = s.kopien[0];
        CSubBlockOutl* N1 = s.kopien[1];
        CSubBlockOutl* N2 = s.kopien[2];
        const CSpline& run = *s.D->m_pSecondRail;
        for (int16_t ecke = 0; ecke < 4; ++ecke) {
            const int16_t kante = GetQuerKante(ecke);
            // N1 across the odd edge at its corner 0 and edge 3, N2 beyond
            // it, and N2 again as N1's neighbour over its pair edge.
            B->SetEckenData(ecke, kante, N1, 0, 3);
            N1->SetEckenData(0, 3, N2, 1, 1);
            N1->SetEckenData(2, GetGegenKantenPaar(2), N2, 3, 0);
            const CSplinePos a = s.p.GetEckPos(B, ecke, kante);
            const CSplinePos e = s.Eck(B, ecke);
            const int richtung = ecke == 0 || ecke == 3 ? -1 : 1;
            EXPECT_NEAR(run.GetDistanceBetweenPos(e, a, richtung), f.erwartet, 1e-6)
                << f.name << " " << ecke;
            B->ClearEckenData(ecke, kante);
        }
        // Without the neighbour beyond N1 the corner stays where it is.
        B->SetEckenData(1, 1, N1, 0, 3);
        N1->ClearEckenData(0, 3);
        const CSplinePos a = s.p.GetEckPos(B, 1, 1);
        EXPECT_NEAR(run.GetShortestDistanceBetweenPos(a, s.Eck(B, 1)), 0.0, 1e-9) << f.name;
    }
}

// ---- Mapping onto the course curve ----

// A course curve of the given closed points as its reference spline.
void SetzeReferenz(CCurveElement& K, const std::vector<CFloatVect>& punkte) {
    CSFloatVectArray q;
    for (const CFloatVect& v : punkte) {
        q.Add(CSFloatVect(v.x, v.y, PointKind::Straight | PointKind::Corner));
    }
    q.Add(CSFloatVect(punkte.front().x, punkte.front().y, PointKind::Straight | PointKind::Corner));
    K.m_ThirdSpline.Create(q, CSpline::OptionPolyline, -1, -1);
}

// The cross-section at x = 100 runs from the bottom (the length 500) to the
// top; a course curve it meets once or three times gives no cross-section
// answer, and without zero hits the end nodes are not asked: the nearest
// point of the course curve decides.
TEST(GetLaengeAufULKurve, OneOrThreeHitsFallBackToTheNearestPoint) {
    Streifen s;
    const CFloatVect P0 = s.D->m_pFirstRail->GetPoint(500.0, -1);
    ASSERT_NEAR(P0.x, 100.0, 1e-6);
    ASSERT_NEAR(P0.y, 0.0, 1e-6);
    const std::vector<std::vector<CFloatVect>> formen = {
        // once: the bottom end lies inside
        {{60, -30}, {60, 40}, {140, 40}, {140, -30}},
        // three times: a comb whose middle tooth holds the bottom end
        {{90, -30}, {90, 30}, {80, 30}, {80, 60}, {120, 60}, {120, 45}, {110, 45}, {110, -30}},
    };
    for (const auto& form : formen) {
        CCurveElement K;
        SetzeReferenz(K, form);
        double t = 0.0;
        int16_t seg = -1;
        K.m_ThirdSpline.GetNearestPos(P0, &t, &seg);
        const double naechste = K.m_ThirdSpline.GetLengthAtPos(CSplinePos(t, seg, 0));
        EXPECT_NEAR(s.p.GetLaengeAufULKurve(500.0, s.D, &K), naechste, 1e-6);
    }
    // Two hits: the one nearer the bottom end, here also the nearest point.
    CCurveElement K;
    SetzeReferenz(K, {{60, 20}, {60, 80}, {140, 80}, {140, 20}});
    const double l = s.p.GetLaengeAufULKurve(500.0, s.D, &K);
    const CFloatVect q = K.m_ThirdSpline.GetPoint(l, -1);
    EXPECT_NEAR(q.x, 100.0, 1e-3);
    EXPECT_NEAR(q.y, 20.0, 1e-3);
}

// ---- Approach path ----

TEST(FahreULAnfahrweg, StitchesAtTheFirstAndLastCornerPositionsOfThePath) {
    Streifen s;
    CSubBlockOutl* B = Mitte(s.kopien);
    ASSERT_NE(B, nullptr);
    CULBahn bahn;
    s.p.FahreULAnfahrweg(bahn);
    EXPECT_EQ(s.p.m_Stiche.GetSize(), 1) << "an empty path travels nowhere";
    bahn.m_Weg.Add(CAnfahrPunkt(B, 1, 2, 3, 0));
    s.p.FahreULAnfahrweg(bahn);
    const CSpline& run = *s.D->m_pSecondRail;
    const std::vector<CFloatVect> v = Stiche(s.p, 1);
    ASSERT_GE(v.size(), 2u);
    EXPECT_LT((v.front() - run.GetPointAtPos(s.p.GetEckPos(B, 1, 2))).GetLength(), 1e-3);
    EXPECT_LT((v.back() - run.GetPointAtPos(s.p.GetEckPos(B, 3, 0))).GetLength(), 1e-3);
}

// ---- Fixed-angle fill of one course ----

// A course of the band from the middle sub-block's corner 1 to an end.
void Kurs(CULBahn& b, CSubBlockOutl* start, int16_t startEcke, CSubBlockOutl* ende,
          int16_t endEcke) {
    b.m_KurvenNr = start->GetKurvenNr();
    b.m_pStart = start;
    b.m_StartEcke = startEcke;
    b.m_StartKante = GetGegenKantenPaar(startEcke);
    b.m_pEnde = ende;
    b.m_EndEcke = endEcke;
    b.m_EndKante = GetGegenKantenPaar(endEcke);
}

TEST(FuelleULBahn, WithoutRowsOnlyTheClosingTravelAndNoneOnTheStartsPairEdge) {
    Streifen s;
    CSubBlockOutl* B = Mitte(s.kopien);
    ASSERT_NE(B, nullptr);
    s.p.m_UnterlegerArt = 0;
    // The fill produces only its start point, which is not appended; the
    // end on the start's own pair edge gets no travel.
    CULBahn gleich;
    Kurs(gleich, B, 1, B, 0);
    s.p.FuelleULBahn(gleich);
    EXPECT_EQ(s.p.m_Stiche.GetSize(), 1);
    // An end on the other pair edge is travelled to.
    CULBahn andere;
    Kurs(andere, B, 1, B, 3);
    s.p.FuelleULBahn(andere);
    EXPECT_GT(s.p.m_Stiche.GetSize(), 1);
}

// The direction of the long stitches of a stretch, as an angle in 0..180.
double Achse(const std::vector<CFloatVect>& v, size_t von, size_t bis) {
    double sx = 0.0;
    double sy = 0.0;
    for (size_t i = von + 1; i < bis; ++i) {
        const CFloatVect d = v[i] - v[i - 1];
        if (d.GetLength() < 15.0) {
            continue;
        }
        const double w = 2.0 * std::atan2(d.y, d.x);
        sx += std::cos(w);
        sy += std::sin(w);
    }
    double a = std::atan2(sy, sx) * 90.0 / kPi;
    return a < 0.0 ? a + 180.0 : a;
}

// The double underlay fills twice: first exactly as the single one at the
// angle, then across it.
TEST(FuelleULBahn, TheDoubleUnderlayFillsAtTheAngleAndThenAcrossIt) {
    for (int16_t winkel : {int16_t(30), int16_t(200)}) {
        std::vector<CFloatVect> einfach;
        std::vector<CFloatVect> doppelt;
        for (uint16_t art : {uint16_t(0x02), uint16_t(0x04)}) {
            Streifen s(300);
            ultest::SetzeULWerte(s.p);
            s.p.m_UnterlegerArt = art;
            s.p.m_UnterlegerWinkel = uint16_t(winkel);
            s.p.m_Outline.m_UnterlegerDichte = 2000;
            CSubBlockOutl* B = Mitte(s.kopien);
            ASSERT_NE(B, nullptr);
            CULBahn bahn;
            Kurs(bahn, B, 1, B, 0);
            s.p.FuelleULBahn(bahn);
            (art == 0x02 ? einfach : doppelt) = Stiche(s.p);
        }
        ASSERT_GT(einfach.size(), 5u) << winkel;
        ASSERT_GT(doppelt.size(), einfach.size()) << winkel;
        for (size_t i = 0; i < einfach.size(); ++i) {
            EXPECT_LT((einfach[i] - doppelt[i]).GetLength(), 1e-3) << winkel << " " << i;
        }
        const double a = Achse(doppelt, 0, einfach.size());
        const double b = Achse(doppelt, einfach.size(), doppelt.size());
        const double quer = std::fabs(std::fmod(std::fabs(a - b), 180.0) - 90.0);
        EXPECT_LT(quer, 10.0) << winkel << " " << a << " " << b;
    }
}

}  // namespace

namespace {

// ---- Rows along the course curve and the finish of a course ----

// A row from p1 (position on the band's contour) to p2.
CULReihe* Reihe(const CSpline& ref, double l1, double l2, int16_t richtung, uint8_t flag,
                int32_t nr) {
    auto* r = new CULReihe;
    r->m_Nr = nr;
    r->m_Pos1 = ref.GetPos(l1);
    r->m_Pos2 = ref.GetPos(l2);
    r->m_Punkt1 = ref.GetPointAtPos(r->m_Pos1);
    r->m_Punkt2 = ref.GetPointAtPos(r->m_Pos2);
    r->m_Richtung = richtung;
    r->m_Flag = flag;
    return r;
}

// The band's course curve: a copy of its element, the contour as its
// reference spline.
struct KursKurve {
    explicit KursKurve(Streifen& s) {
        K.CopyFrom(*s.D);
        K.m_ThirdSpline.CopySegments(*s.D->m_pFirstRail, -1, -1);
    }
    CCurveElement K;
};

// Upright rows across the band (bottom at contour length 600 - x, top at
// 100 + x), sewn up and down in turn.
void Reihen(const CSpline& ref, CULReihenListe& liste, uint8_t flag) {
    int16_t richtung = 0;
    int32_t nr = 0;
    for (double x = 20.0; x <= 180.0; x += 10.0) {
        liste.AddTail(Reihe(ref, 100.0 + x, 600.0 - x, richtung, flag, nr++));
        richtung = int16_t(1 - richtung);
    }
}

// A change to a row that begins a new group whose line stays inside the
// direction curve needs no travel: the row's leading end stays.
TEST(PruefeULReihenWechsel, AGroupChangeInsideTheCurveNeedsNoTravel) {
    Streifen s;
    KursKurve k(s);
    const CSpline& ref = k.K.m_ThirdSpline;
    std::unique_ptr<CULReihe> a(Reihe(ref, 120.0, 580.0, 0, 0, 0));
    std::unique_ptr<CULReihe> b(Reihe(ref, 130.0, 570.0, 1, 1, 1));
    const CSplinePos vorher = b->m_Pos2;
    bool fahren = true;
    bool gerade = true;
    CSplinePos von;
    CSplinePos bis;
    s.p.PruefeULReihenWechsel(&k.K, *a, b.get(), fahren, von, bis, gerade);
    EXPECT_FALSE(fahren);
    EXPECT_FALSE(gerade);
    EXPECT_EQ(von.segment, -1);
    EXPECT_TRUE(b->m_Pos2.IsEqual(vorher));
    // No next row: nothing to decide.
    s.p.PruefeULReihenWechsel(&k.K, *a, nullptr, fahren, von, bis, gerade);
    EXPECT_FALSE(fahren);
}

// The rows are placed as scan rows: the stitches run up and down the rows
// inside the band, and a list whose rows all begin a group still places
// every row, each led to from where the last one ended.
TEST(NaeheULReihen, RowsPlacedInsideTheBandWithAndWithoutGroups) {
    for (uint8_t flag : {uint8_t(0), uint8_t(1)}) {
        Streifen s;
        ultest::SetzeULWerte(s.p);
        // The row values the area underlay puts in place.
        s.p.m_RandArt = 0;
        s.p.m_Teilung = 5;
        KursKurve k(s);
        CULReihenListe liste;
        Reihen(k.K.m_ThirdSpline, liste, flag);
        // The needle where the course begins.
        s.p.AddStich(k.K.m_ThirdSpline.GetPoint(120.0, -1), 0, true);
        s.p.NaeheULReihen(&k.K, 120.0, liste);
        const std::vector<CFloatVect> v = Stiche(s.p, 1);
        EXPECT_GT(v.size(), liste.GetCount() * 2) << int(flag);
        for (size_t i = 1; i < v.size(); ++i) {
            EXPECT_LE((v[i] - v[i - 1]).GetLength(), 1.5 * s.p.m_Stichlaenge) << int(flag) << " " << i;
        }
        for (const CFloatVect& q : v) {
            EXPECT_TRUE(q.x > -0.5 && q.x < 200.5 && q.y > -0.5 && q.y < 100.5)
                << int(flag) << " " << q.x << " " << q.y;
        }
        // Both ends of every row are reached.
        for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
            const CULReihe* r = liste.GetNext(pos);
            double d1 = 1e9;
            double d2 = 1e9;
            for (const CFloatVect& q : v) {
                d1 = std::min(d1, (q - r->m_Punkt1).GetLength());
                d2 = std::min(d2, (q - r->m_Punkt2).GetLength());
            }
            EXPECT_LT(d1, 12.0) << int(flag) << " row " << r->m_Nr;
            EXPECT_LT(d2, 12.0) << int(flag) << " row " << r->m_Nr;
        }
        liste.DeleteAll();
    }
}

// The way into a row starts where the needle is: when the row before was
// sewn the other way round, the current position lies at its far end, and
// a run too short along the curve stepped straight from the needle to the
// row start (206 to 315 long in the centred turning area underlay).
TEST(FahreZuULReihe, ANeedleAwayFromTheCurrentPositionIsNotOneLongStitchToTheRow) {
    Streifen s;
    ultest::SetzeULWerte(s.p);
    s.p.m_RandArt = 0;
    KursKurve k(s);
    const CSpline& ref = k.K.m_ThirdSpline;
    for (int16_t richtung : {int16_t(0), int16_t(1)}) {
        std::unique_ptr<CULReihe> a(Reihe(ref, 130.0, 570.0, richtung, 1, 0));
        // The needle at the bottom of the band, the current position at
        // the top, straight above it.
        s.p.AddStich(ref.GetPointAtPos(a->m_Pos2), 0, true);
        const INT_PTR ab = s.p.m_Stiche.GetSize() - 1;
        s.p.FahreZuULReihe(&k.K, a->m_Pos1, a->m_Punkt1, *a, false);
        const std::vector<CFloatVect> v = Stiche(s.p, int(ab));
        for (size_t i = 1; i < v.size(); ++i) {
            EXPECT_LE((v[i] - v[i - 1]).GetLength(), s.p.m_RunMax + 0.01) << richtung << " " << i;
        }
        // It ends at the row start, whichever end that is.
        const double amEnde = std::min((v.back() - a->m_Punkt1).GetLength(),
                                       (v.back() - a->m_Punkt2).GetLength());
        EXPECT_LT(amEnde, 1.0) << richtung;
    }
}

// An end point within RunMax of the end corner on an end edge whose two
// corners both have neighbours across it: the course needs no travel.
TEST(BeendeULBahn, AnEndBesideAJoinedEndEdgeSewsNothing) {
    Streifen s;
    KursKurve k(s);
    CSubBlockOutl* B = Mitte(s.kopien);
    ASSERT_NE(B, nullptr);
    CULBahn bahn;
    Kurs(bahn, B, 1, B, 2);
    CULBahnListe liste;
    const double L = B->GetPosZwischenEcken(2, 0.0);
    s.p.BeendeULBahn(&k.K, s.D, L + 3.0, bahn, nullptr, liste);
    EXPECT_EQ(s.p.m_Stiche.GetSize(), 1);
    // Far from the end corner the course is led there.
    s.p.BeendeULBahn(&k.K, s.D, B->GetPosZwischenEcken(1, 0.0), bahn, nullptr, liste);
    EXPECT_GT(s.p.m_Stiche.GetSize(), 1);
}

// ---- One course ----

TEST(NaeheULBahn, StateTwoSewsNothingStateOneRunsAlongTheElement) {
    Streifen s;
    CSubBlockOutl* B = Mitte(s.kopien);
    ASSERT_NE(B, nullptr);
    CULBahnListe liste;
    auto* K = new CCurveElement;
    s.p.m_ULBahnKurven.AddTail(K);
    CULBahn bahn;
    Kurs(bahn, s.kopien[0], 1, s.kopien[0], 3);
    s.p.BerechneULBahnKurve(K, bahn);
    bahn.m_Zustand = CULBahn::MitVorgaenger;
    s.p.NaeheULBahn(bahn, liste, nullptr, nullptr);
    EXPECT_EQ(s.p.m_Stiche.GetSize(), 1);
    // Without a course curve: along the element from corner to corner, no
    // rows (every stitch near the edge, within the travel distance).
    bahn.m_Zustand = CULBahn::KurveFehlt;
    s.p.NaeheULBahn(bahn, liste, nullptr, nullptr);
    const std::vector<CFloatVect> v = Stiche(s.p, 1);
    ASSERT_GT(v.size(), 1u);
    const CSpline& kontur = *s.D->m_pFirstRail;
    for (const CFloatVect& q : v) {
        double t = 0.0;
        int16_t seg = -1;
        EXPECT_LT(kontur.GetNearestPos(q, &t, &seg), 2.0 * s.p.GetRunAbstand());
    }
    const CSpline& run = *s.D->m_pSecondRail;
    EXPECT_LT((v.back() - run.GetPointAtPos(s.p.GetEckPos(s.kopien[0], 3, 0))).GetLength(),
              s.p.GetRunAbstand());
}

}  // namespace

namespace {

// ---- The area underlay of a group ----

struct WinkelFall {
    int16_t winkel;
    bool drehend;
};

// 60 and 120 keep the turning underlay, 61 and 119 fill at the fixed angle;
// the fill's row values are back afterwards, with and without bit 0x10.
TEST(BerechneFlaechenUnterleger, AnglesBetween61And119StayFixedAndTheRowValuesComeBack) {
    const WinkelFall faelle[] = {{60, true}, {61, false}, {119, false}, {120, true}};
    for (const WinkelFall& f : faelle) {
        for (uint16_t bit4 : {uint16_t(0), uint16_t(0x10)}) {
            Streifen s;
            ultest::SetzeULWerte(s.p);
            s.p.m_UnterlegerArt = uint16_t(0x02 | bit4);
            s.p.m_UnterlegerWinkel = uint16_t(f.winkel);
            s.p.m_ULFlaecheMitdrehend = 1;
            s.p.m_RandArt = 3;
            s.p.m_Teilung = 2;
            s.p.m_Stichlaenge = 33;
            s.p.m_DeckstichSwing = 7;
            s.p.m_VerschubAnteil = 0.5f;
            s.p.m_Rhythmus = 4;
            s.p.BerechneFlaechenUnterleger(s.kopien.back(), 1, s.kopien.front(), 2);
            EXPECT_EQ(s.p.m_ULBahnKurven.GetCount() > 0, f.drehend) << f.winkel;
            EXPECT_GT(s.p.m_Stiche.GetSize(), 1) << f.winkel;
            EXPECT_EQ(s.p.m_RandArt, 3);
            EXPECT_EQ(s.p.m_Teilung, 2);
            EXPECT_EQ(s.p.m_Stichlaenge, 33);
            EXPECT_EQ(s.p.m_DeckstichSwing, 7);
            EXPECT_EQ(s.p.m_VerschubAnteil, 0.5f);
            EXPECT_EQ(s.p.m_Rhythmus, 4);
            EXPECT_EQ(s.p.m_RunAbst, 8);
        }
    }
}

// With HolRunAufMitte the run distance becomes the underlay edge distance
// for the underlay and is given back; the run curves follow both changes.
TEST(BerechneFlaechenUnterleger, TheCentredRunDistanceIsTheEdgeDistanceOnlyWhileItRuns) {
    Streifen s;
    ultest::SetzeULWerte(s.p);
    s.p.m_UnterlegerArt = 0x02;
    s.p.m_HolRunAufMitte = 1;
    const double vorher = s.D->m_pSecondRail->GetLength();
    s.p.BerechneFlaechenUnterleger(s.kopien.back(), 1, s.kopien.front(), 2);
    EXPECT_EQ(s.p.m_RunAbst, 8);
    EXPECT_NEAR(s.D->m_pSecondRail->GetLength(), vorher, 1e-9);
}

}  // namespace

namespace {

// ---- Courses sewn together at a junction ----

// The band (this course's element) and a second region V beside it, where
// the course curve's end point lies.
struct Knoten : Streifen {
    Knoten() {
        int32_t counter = 1;
        cxtest::AddRechteck(p, 300, 0, 200, 100, {350, 450}, counter);
        V = cxtest::ErzeugeEinfach(p, p.m_LagenKurven.GetTail());
        SetzeReferenz(K, {{320, 20}, {320, 80}, {380, 80}, {380, 20}});
        E0 = kopien[0];
        Sb = kopien[1];
    }
    // The course's end record at pair edge 0 (rec 2) or 2 (rec 1) names V
    // at corner 1 and the sub-block's neighbour there is V.
    static void Verweise(CULBahn& b, CSubBlockOutl* block, int16_t ecke, int16_t kante,
                         CSubBlockOutl* V) {
        CULBahnEnde& rec = b.GetEnde(GetGegenKantenPaar(ecke) == 2 ? 0 : 1);
        rec.m_pKettenEnde = block;
        rec.m_bKnoten = 1;
        rec.m_pKnotenBlock = V;
        rec.m_KnotenEcke = 1;
        block->SetEckenData(ecke, kante, V, 1, 3);
    }
    CSubBlockOutl* V = nullptr;
    CSubBlockOutl* E0 = nullptr;
    CSubBlockOutl* Sb = nullptr;
    CCurveElement K;
};

// This course ends at V, the course after the junction course starts there:
// the junction course is skipped (state 2) and the course after it gets the
// link record; nothing is sewn.
TEST(BeendeULBahn, TheJunctionCourseBetweenTwoCoursesMeetingAtOneCornerIsSkipped) {
    Knoten k;
    CULBahnListe liste;
    auto* bahn = new CULBahn;
    auto* knoten = new CULBahn;
    auto* danach = new CULBahn;
    liste.AddTail(bahn);
    liste.AddTail(knoten);
    liste.AddTail(danach);
    Kurs(*bahn, k.E0, 1, k.E0, 2);
    Knoten::Verweise(*bahn, k.E0, 2, 0, k.V);
    knoten->m_KnotenMarke = 1;
    knoten->m_bSonderBau = 1;
    Kurs(*danach, k.Sb, 0, k.Sb, 3);
    Knoten::Verweise(*danach, k.Sb, 0, 2, k.V);
    k.p.BeendeULBahn(&k.K, k.D, 0.0, *bahn, knoten, liste);
    EXPECT_EQ(knoten->m_Zustand, CULBahn::MitVorgaenger);
    EXPECT_EQ(danach->m_bVerbunden, 1);
    EXPECT_EQ(danach->m_pVerbundenBahn, bahn);
    EXPECT_EQ(danach->m_pVerbundenBlock, k.V);
    EXPECT_EQ(k.p.m_Stiche.GetSize(), 1);
    // Without the junction course's special flag nothing of it happens.
    knoten->m_Zustand = CULBahn::Offen;
    danach->m_bVerbunden = 0;
    knoten->m_bSonderBau = 0;
    k.p.BeendeULBahn(&k.K, k.D, 0.0, *bahn, knoten, liste);
    EXPECT_EQ(knoten->m_Zustand, CULBahn::Offen);
    EXPECT_EQ(danach->m_bVerbunden, 0);
    liste.DeleteAll();
}

// The next course starts across this course's odd end edge at the matching
// corner: it gets the link record alone, its state stays.
TEST(BeendeULBahn, ANextCourseAcrossTheOddEndEdgeGetsTheLinkRecordAlone) {
    Knoten k;
    CULBahnListe liste;
    auto* bahn = new CULBahn;
    auto* naechste = new CULBahn;
    liste.AddTail(bahn);
    liste.AddTail(naechste);
    Kurs(*bahn, k.E0, 1, k.E0, 3);
    bahn->m_EndKante = 1;
    Kurs(*naechste, k.Sb, 1, k.Sb, 3);
    naechste->m_StartKante = 1;
    k.E0->SetEckenData(3, 1, k.Sb, 1, 1);
    Knoten::Verweise(*bahn, k.E0, 2, 0, k.V);
    Knoten::Verweise(*naechste, k.Sb, 0, 2, k.V);
    k.p.BeendeULBahn(&k.K, k.D, 0.0, *bahn, naechste, liste);
    EXPECT_EQ(naechste->m_bVerbunden, 1);
    EXPECT_EQ(naechste->m_pVerbundenBahn, bahn);
    EXPECT_EQ(naechste->m_pVerbundenBlock, k.V);
    EXPECT_EQ(naechste->m_Zustand, CULBahn::Offen);
    EXPECT_EQ(k.p.m_Stiche.GetSize(), 1);
    liste.DeleteAll();
}

}  // namespace

namespace {

// ---- A course end against a specially built neighbour ----

// A course curve 20..180 x 20..80 whose start zone runs from 3 past the
// top-left corner down the bent left edge to 0.5 before the closing point;
// a middle node across x = 100 and an end node on the right edge.
struct NachbarEnde : Streifen {
    NachbarEnde() {
        K = new CCurveElement;
        p.m_ULBahnKurven.AddTail(K);
        K->CreateSourceArrays();
        const std::vector<CFloatVect> ecken = {{20, 20}, {180, 20}, {180, 80},
                                               {20, 80}, {26, 60}, {26, 40}, {20, 20}};
        for (const CFloatVect& v : ecken) {
            K->m_pSourcePoints->Add(CSFloatVect(v, PointKind::Straight | PointKind::Corner));
        }
        K->m_nLastSource = int16_t(ecken.size() - 1);
        K->m_ThirdSpline.Create(*K->m_pSourcePoints, 0, -1, K->m_nLastSource);
        K->m_pFirstRail->CopySegments(K->m_ThirdSpline, -1, -1);
        const double gesamt = K->m_ThirdSpline.GetLength();
        Knoten(380.0 + 3.0, gesamt - 0.5);
        Knoten(300.0, 80.0);
        Knoten(215.0, 165.0);
        bahn.m_KurvenNr = kopien[0]->GetKurvenNr();
        nachbar.m_KurvenNr = bahn.m_KurvenNr;
        nachbar.m_bSonderBau = 1;
        nachbar.m_KnotenMarke = 2;
        liste.AddTail(&nachbar);
        liste.AddTail(&bahn);
        CULBahnEnde& e = bahn.m_Ende1;
        e.m_bKnoten = 1;
        e.m_bAnschliessbar = 1;
        e.m_pKettenEnde = kopien[0];
        e.m_pKnotenBlock = kopien[1];
        e.m_KnotenEcke = 0;
        e.m_SeiteA = 1;  // no cross-section variant
    }
    ~NachbarEnde() { liste.RemoveAll(); }
    void Knoten(double rueck, double vor) {
        CCurveNode n;
        n.m_dBackward = rueck;
        n.m_dForward = vor;
        K->m_Nodes.Add(n);
    }
    std::vector<double> Laengen() const { return KnotenLaengen(*K); }
    std::vector<CFloatVect> Punkte() const { return QuellPunkte(*K); }
    CCurveElement* K = nullptr;
    CULBahn bahn;
    CULBahn nachbar;
    CULBahnListe liste;
};

struct NachbarFall {
    const char* name;
    uint8_t sonderBau;
    int16_t marke;
    int16_t ecke;
    uint8_t guard;
};

// A neighbour without the special construction, a junction mark that does
// not match the corner word (1 needs 2, 2 needs 0) and a set guard byte
// leave the course curve as it was.
TEST(SetzeULBahnEndeAnNachbar, AnUnfitNeighbourOrASetGuardLeavesTheEndUntouched) {
    const NachbarFall faelle[] = {
        {"no special construction", 0, 2, 0, 0},
        {"mark 1 with corner word 0", 1, 1, 0, 0},
        {"mark 2 with corner word 2", 1, 2, 2, 0},
        {"guard byte set", 1, 2, 0, 1},
        {"guard byte set, cross-section missing the curve", 1, 2, 0, 2},
    };
    for (const NachbarFall& f : faelle) {
        NachbarEnde s;
        s.nachbar.m_bSonderBau = f.sonderBau;
        s.nachbar.m_KnotenMarke = f.marke;
        s.bahn.m_Ende1.m_KnotenEcke = f.ecke;
        s.bahn.m_Ende1.m_SeiteB = uint8_t(f.guard != 0);
        if (f.guard == 2) {
            s.bahn.m_Ende1.m_SeiteA = 0;
            s.bahn.m_Ende1.m_KnotenLaenge = 590.0;
        }
        const std::vector<double> laengen = s.Laengen();
        const std::vector<CFloatVect> punkte = s.Punkte();
        s.p.SetzeULBahnEndeAnNachbar(s.bahn, s.liste);
        EXPECT_EQ(s.Laengen(), laengen) << f.name;
        ASSERT_EQ(s.Punkte().size(), punkte.size()) << f.name;
        for (size_t i = 0; i < punkte.size(); ++i) {
            EXPECT_EQ((s.Punkte()[i] - punkte[i]).GetLength(), 0.0) << f.name << i;
        }
    }
}

// The end-zone variant makes the bent start zone one straight edge: the
// two points between the cuts go, the cut 3 past the corner is put in, the
// cut 0.5 before the closing point adds no point and only marks it; the
// other nodes keep their place; every point stays on the old region; the
// same call twice gives the same curve, also when a cross-section at x = 10
// that misses the course curve is tried first.
TEST(SetzeULBahnEndeAnNachbar, TheEndZoneBecomesOneStraightEdge) {
    std::vector<CFloatVect> erste;
    for (int lauf = 0; lauf < 2; ++lauf) {
        NachbarEnde s;
        if (lauf == 1) {
            s.bahn.m_Ende1.m_SeiteA = 0;
            s.bahn.m_Ende1.m_KnotenLaenge = 590.0;
        }
        s.p.SetzeULBahnEndeAnNachbar(s.bahn, s.liste);
        const std::vector<CFloatVect> v = s.Punkte();
        ASSERT_EQ(v.size(), 6u);
        const double schraeg = std::hypot(6.0, 20.0);
        EXPECT_NEAR(v[4].x, 20.0 + 3.0 * 6.0 / schraeg, 1e-4);
        EXPECT_NEAR(v[4].y, 80.0 - 3.0 * 20.0 / schraeg, 1e-4);
        EXPECT_NE(s.K->m_pSourcePoints->GetAt(5).kind & 0x08, 0);
        for (const CFloatVect& q : v) {
            EXPECT_GE(q.x, 20.0 - 1e-6);
            EXPECT_LE(q.x, 180.0 + 1e-6);
            EXPECT_GE(q.y, 20.0 - 1e-6);
            EXPECT_LE(q.y, 80.0 + 1e-6);
        }
        const CSpline& ref = s.K->m_ThirdSpline;
        ASSERT_EQ(s.K->m_Nodes.GetSize(), 3);
        const CCurveNode n0 = s.K->m_Nodes.GetAt(0);
        const double zone = ref.GetDistanceBetween(n0.m_dBackward, n0.m_dForward, 1);
        const CFloatVect a = ref.GetPoint(n0.m_dBackward, -1);
        const CFloatVect b = ref.GetPoint(n0.m_dForward, -1);
        EXPECT_NEAR(zone, (b - a).GetLength(), 1e-6);
        EXPECT_NEAR(b.x, 20.0, 1e-6);
        EXPECT_NEAR(b.y, 20.0, 1e-6);
        EXPECT_NEAR(s.K->m_Nodes.GetAt(1).m_dBackward, 300.0, 1e-6);
        EXPECT_NEAR(s.K->m_Nodes.GetAt(1).m_dForward, 80.0, 1e-6);
        EXPECT_NEAR(s.K->m_Nodes.GetAt(2).m_dBackward, 215.0, 1e-6);
        if (lauf == 0) {
            erste = v;
        } else {
            for (size_t i = 0; i < v.size(); ++i) {
                EXPECT_EQ((v[i] - erste[i]).GetLength(), 0.0) << i;
            }
        }
    }
}

}  // namespace

namespace {

// An end zone across the closing point (from 10 before it on the bent edge
// to 30 along the bottom) reopens the contour at the second cut and closes
// it behind the first; the kept lengths keep their distance from that cut
// and a node inside the removed stretch goes.
TEST(SetzeULBahnEndeAnNachbar, AZoneAcrossTheClosingPointReopensTheContour) {
    NachbarEnde s;
    const double gesamt = s.K->m_ThirdSpline.GetLength();
    CCurveNode letzter = s.K->m_Nodes.GetAt(2);
    letzter.m_dForward = gesamt - 10.0;
    letzter.m_dBackward = 30.0;
    s.K->m_Nodes.SetAt(2, letzter);
    s.bahn.m_Ende2 = s.bahn.m_Ende1;
    s.bahn.m_Ende1.m_bKnoten = 0;
    s.p.SetzeULBahnEndeAnNachbar(s.bahn, s.liste);
    const std::vector<CFloatVect> v = s.Punkte();
    ASSERT_EQ(v.size(), 8u);
    EXPECT_NEAR(v.front().x, 50.0, 1e-4);
    EXPECT_NEAR(v.front().y, 20.0, 1e-4);
    EXPECT_EQ((v.back() - v.front()).GetLength(), 0.0);
    EXPECT_NEAR((v[6] - CFloatVect(20, 20)).GetLength(), 10.0, 1e-4);
    // The start node lay in the removed stretch and goes.
    ASSERT_EQ(s.K->m_Nodes.GetSize(), 2);
    const CCurveNode n = s.K->m_Nodes.GetAt(1);
    const CSpline& ref = s.K->m_ThirdSpline;
    EXPECT_NEAR(n.m_dBackward, 0.0, 1e-6);
    EXPECT_NEAR(ref.GetDistanceBetween(n.m_dForward, n.m_dBackward, 1),
                (ref.GetPoint(n.m_dForward, -1) - v.front()).GetLength(), 1e-6);
    EXPECT_NEAR(ref.GetPoint(n.m_dForward, -1).x, v[6].x, 1e-4);
    EXPECT_NEAR(s.K->m_Nodes.GetAt(0).m_dBackward, 270.0, 1e-6);
    EXPECT_NEAR(s.K->m_Nodes.GetAt(0).m_dForward, 50.0, 1e-6);
}

}  // namespace

namespace {

// ---- Course curve ends at junctions ----

// A band split at x = 100, where the chord halves the contour (the junction
// test compares the contour lengths on both sides of the edge). A course
// starts in the second sub-block (x 50..100) and comes back round to end in
// the first (x 100..150): its course curve is a U whose left arm ends on
// the junction line x = 100 and whose right arm ends 2 beyond it, both arms
// joined underneath. The course meets itself across the pair edge.
struct SelbstTreffen : Streifen {
    explicit SelbstTreffen(int drehung = 0) : Streifen(100, {100}) {
        K = new CCurveElement;
        K->m_nNr = D->m_nNr;
        p.m_ULBahnKurven.AddTail(K);
        K->CreateSourceArrays();
        std::vector<CFloatVect> ecken = {{40, -40}, {40, 90},  {100, 90}, {100, 10},
                                         {102, 10}, {102, 90}, {130, 90}, {130, -40}};
        std::rotate(ecken.begin(), ecken.begin() + drehung, ecken.end());
        ecken.push_back(ecken.front());
        for (const CFloatVect& v : ecken) {
            K->m_pSourcePoints->Add(CSFloatVect(v, PointKind::Straight | PointKind::Corner));
        }
        K->m_nLastSource = int16_t(ecken.size() - 1);
        K->m_ThirdSpline.Create(*K->m_pSourcePoints, 0, -1, K->m_nLastSource);
        K->m_pFirstRail->CopySegments(K->m_ThirdSpline, -1, -1);
        // Lengths of the unrotated U: the start zone (100,90)-(100,10) from
        // 190 to 270, the end zone (102,10)-(102,90) from 272 to 352.
        const double verschub = drehung == 0 ? 0.0 : Laenge0(drehung);
        auto l = [&](double x) { return std::fmod(x - verschub + 600.0, 600.0); };
        Knoten(l(190), l(270));
        Knoten(l(160), l(540));  // straddles the start zone's middle
        Knoten(l(352), l(272));
        bahn.m_KurvenNr = D->m_nNr;
        liste.AddTail(&bahn);
        for (CSubBlockOutl* b : kopien) {
            const double x = b->GetEckPunkt(0).x;
            if (std::fabs(x - 100.0) < 1e-6) {
                bahn.m_Ende1.m_pKettenEnde = b;
            } else if (std::fabs(x - 150.0) < 1e-6) {
                bahn.m_Ende2.m_pKettenEnde = b;
            }
        }
        bahn.m_Ende1.m_bAnschliessbar = 1;
        bahn.m_Ende2.m_bAnschliessbar = 1;
        p.m_OverlapAbs = 2;
    }
    ~SelbstTreffen() { liste.RemoveAll(); }
    // The length of the unrotated U at its point k.
    static double Laenge0(int k) {
        const double seg[] = {130, 60, 80, 2, 80, 28, 130, 90};
        double s = 0.0;
        for (int i = 0; i < k; ++i) {
            s += seg[i];
        }
        return s;
    }
    void Knoten(double rueck, double vor) {
        CCurveNode n;
        n.m_dBackward = rueck;
        n.m_dForward = vor;
        n.m_nRowDistance = 7;
        K->m_Nodes.Add(n);
    }
    std::vector<double> Laengen() const { return KnotenLaengen(*K); }
    std::vector<CFloatVect> Punkte() const { return QuellPunkte(*K); }
    CCurveElement* K = nullptr;
    CULBahn bahn;
    CULBahnListe liste;
};

struct UeberlappFall {
    const char* name;
    int drehung;
    uint16_t zeilen;      // OverlapAbs
    bool verschoben;      // the start end overlaps
    double kante;         // x of the new end edge
    std::vector<double> laengen;
};

// The start end overlaps into the course's own far arm. With two rows the
// strip would reach the arm's far side, so it keeps to 0.9 of the room
// there (x = 125.2); with one row it is one row spacing deep. The old nodes
// stay, lengths beyond the middle of the old end edge grow by the strip's
// two sides, so the node straddling it keeps one length and moves the
// other. Across the closing point the strip goes in before the closing
// point and no node moves. An overlap depth below 1.0 (no overlap rows)
// or an end zone of two segments leaves the curve and the joined flag.
TEST(ErweitereULBahnEnden, ACourseMeetingItselfAcrossAPairEdgeOverlapsItsFarArm) {
    const double k = SelbstTreffen().p.GetULZeilenAbstand();
    const double g2 = 2.0 * 25.2;
    const double g1 = 2.0 * k;
    const UeberlappFall faelle[] = {
        {"room measured", 0, 2, true, 125.2,
         {190 + 25.2, 270 + 25.2, 190, 270 + g2, 160, 540 + g2, 352 + g2, 272 + g2}},
        {"one row deep", 0, 1, true, 100 + k,
         {190 + k, 270 + k, 190, 270 + g1, 160, 540 + g1, 352 + g1, 272 + g1}},
        {"across the closing point", 3, 2, true, 125.2,
         {520 + 25.2, 600 + 25.2, 520, 0, 490, 270, 82, 2}},
        {"no overlap rows", 0, 0, false, 0, {}},
        {"zone of two segments", 0, 2, false, 0, {}},
    };
    for (const UeberlappFall& f : faelle) {
        SelbstTreffen s(f.drehung);
        s.p.m_OverlapAbs = f.zeilen;
        if (std::string(f.name) == "zone of two segments") {
            CCurveNode n = s.K->m_Nodes.GetAt(0);
            n.m_dBackward = 140.0;
            s.K->m_Nodes.SetAt(0, n);
        }
        const std::vector<CFloatVect> vorher = s.Punkte();
        const std::vector<double> laengenVorher = s.Laengen();
        const bool ok = s.p.VerschiebeULBahnEnde(s.bahn, s.liste, s.K, s.D, 0);
        EXPECT_EQ(ok, f.verschoben) << f.name;
        const std::vector<CFloatVect> v = s.Punkte();
        if (!f.verschoben) {
            EXPECT_EQ(v, vorher) << f.name;
            EXPECT_EQ(s.Laengen(), laengenVorher) << f.name;
            continue;
        }
        // The two new points follow the end zone's first point (100, 90).
        const size_t b = f.drehung == 0 ? 2 : 7;
        ASSERT_EQ(v.size(), vorher.size() + 2) << f.name;
        EXPECT_NEAR(v[b + 1].x, f.kante, 1e-3) << f.name;
        EXPECT_NEAR(v[b + 1].y, 90.0, 1e-3) << f.name;
        EXPECT_NEAR(v[b + 2].x, f.kante, 1e-3) << f.name;
        EXPECT_NEAR(v[b + 2].y, 10.0, 1e-3) << f.name;
        EXPECT_EQ((v.back() - v.front()).GetLength(), 0.0) << f.name;
        const std::vector<double> l = s.Laengen();
        ASSERT_EQ(l.size(), f.laengen.size()) << f.name;
        for (size_t i = 0; i < l.size(); ++i) {
            EXPECT_NEAR(l[i], f.laengen[i], 1e-3) << f.name << " " << i;
        }
        EXPECT_EQ(s.K->m_Nodes.GetAt(0).m_nRowDistance, 7) << f.name;
        // The end point after the strip carries the corner bit.
        const size_t a2 = f.drehung == 0 ? b + 3 : 0;
        EXPECT_NE(s.K->m_pSourcePoints->GetAt(int(a2)).kind & 0x08, 0) << f.name;
    }
}

// Both ends meet: the start overlaps first, then the end works from where
// the junction line crosses the already widened start. Both ends get their
// joined flag, and the same call twice gives the same curve.
TEST(ErweitereULBahnEnden, BothEndsOfACourseMeetingItselfAreJoinedTheSameEveryTime) {
    std::vector<CFloatVect> erste;
    std::vector<double> ersteLaengen;
    for (int lauf = 0; lauf < 2; ++lauf) {
        SelbstTreffen s;
        s.p.ErweitereULBahnEnden(s.bahn, s.liste);
        EXPECT_EQ(s.bahn.m_Ende1.m_bVerbunden, 1);
        EXPECT_EQ(s.bahn.m_Ende2.m_bVerbunden, 1);
        EXPECT_EQ(s.K->m_Nodes.GetSize(), 5);
        if (lauf == 0) {
            erste = s.Punkte();
            ersteLaengen = s.Laengen();
        } else {
            EXPECT_EQ(s.Punkte(), erste);
            EXPECT_EQ(s.Laengen(), ersteLaengen);
        }
    }
}

}  // namespace

namespace {

struct ZonenFall {
    const char* name;
    double s;
    double erwartet;
};

// A course end inside an end zone (here the zone from 380 forward across
// the closing point to 10 of a 400 long square) moves to the nearer border
// of the zone, to the second border at equal distances; outside the zone
// it stays.
TEST(NaeheULBahn, ACourseEndInsideAnEndZoneMovesToItsNearerBorder) {
    CSFloatVectArray q;
    for (const CFloatVect& v : {CFloatVect(0, 0), CFloatVect(0, 100), CFloatVect(100, 100),
                                CFloatVect(100, 0), CFloatVect(0, 0)}) {
        q.Add(CSFloatVect(v, PointKind::Straight | PointKind::Corner));
    }
    CSpline ref;
    ASSERT_NE(ref.Create(q, 0, -1, 4), 0);
    ASSERT_NEAR(ref.GetLength(), 400.0, 1e-9);
    const ZonenFall faelle[] = {
        {"nearer the first border", 390.0, 380.0},
        {"nearer the second border, past the closing point", 5.0, 10.0},
        {"in the middle", 395.0, 10.0},
        {"outside", 100.0, 100.0},
    };
    for (const ZonenFall& f : faelle) {
        EXPECT_NEAR(ulbahn::AusEndZone(ref, f.s, 380.0, 10.0), f.erwartet, 1e-9) << f.name;
    }
}

}  // namespace

namespace {

// ---- A course curve end at a marked corner ----

// The band's first sub-block (x 150..120) as the course's start, its
// corner 1 (bottom right) marked with cross edge 1, and a course curve
// 55..145 x 10..90 with three nodes. The corner chain is linked by hand:
// the copies carry no chain links of their own.
struct MarkierteEcke : Streifen {
    MarkierteEcke() {
        K = new CCurveElement;
        K->m_nNr = D->m_nNr;
        p.m_ULBahnKurven.AddTail(K);
        K->CreateSourceArrays();
        for (const CFloatVect& v : {CFloatVect(55, 10), CFloatVect(55, 90), CFloatVect(145, 90),
                                    CFloatVect(145, 10), CFloatVect(55, 10)}) {
            K->m_pSourcePoints->Add(CSFloatVect(v, PointKind::Straight | PointKind::Corner));
        }
        K->m_nLastSource = 4;
        K->m_ThirdSpline.Create(*K->m_pSourcePoints, 0, -1, K->m_nLastSource);
        K->m_pFirstRail->CopySegments(K->m_ThirdSpline, -1, -1);
        for (double x : {140.0, 100.0, 60.0}) {
            CCurveNode n;
            n.m_dBackward = x - 55.0 + 80.0;          // on the top
            n.m_dForward = 170.0 + 80.0 + 145.0 - x;  // on the bottom
            K->m_Nodes.Add(n);
        }
        for (CSubBlockOutl* b : kopien) {
            const double x = b->GetEckPunkt(0).x;
            (std::fabs(x - 150.0) < 1e-6 ? S : std::fabs(x - 120.0) < 1e-6 ? N : N2) = b;
        }
        bahn.m_KurvenNr = D->m_nNr;
        bahn.m_Ende1.m_pKettenEnde = S;
        S->SetMarkierteEcke(2, 1);
    }
    std::vector<CFloatVect> Punkte() const { return QuellPunkte(*K); }
    std::vector<double> Laengen() const { return KnotenLaengen(*K); }
    CCurveElement* K = nullptr;
    CSubBlockOutl* S = nullptr;
    CSubBlockOutl* N = nullptr;
    CSubBlockOutl* N2 = nullptr;
    CULBahn bahn;
};

struct MarkenFall {
    const char* name;
    bool markiert;
    bool nachbar;     // a neighbour across the cross edge at the corner
    bool verkettet;   // chained to the end sub-block
    int16_t e2;       // the chain's far edge (-1: none)
};

// An end sub-block without a marked corner, or whose corner chain does not
// lead back to it (no neighbour across the cross edge, a neighbour not
// chained to it, a chain whose far end meets it across another edge), or a
// corner without a cross-section at its far node leaves the course curve
// as it was.
TEST(PasseULBahnAnEckeAn, WithoutAMarkedCornerOrAChainLeadingBackTheCurveStays) {
    const MarkenFall faelle[] = {
        {"no marked corner", false, true, true, 1},
        {"no neighbour across the cross edge", true, false, true, 1},
        {"neighbour not chained to the end", true, true, false, 1},
        {"chain ends across another edge", true, true, true, 3},
        {"chain ends nowhere", true, true, true, -1},
        // The whole chain leads back and the contour turns behind the
        // corner, but the far side of the turn lies beyond the direction
        // lines, so no cross-section is found there.
        {"no cross-section at the corner's far node", true, true, true, 1},
    };
    for (const MarkenFall& f : faelle) {
        MarkierteEcke s;
        if (!f.markiert) {
            s.S->ClearMarkierteEcke();
        }
        if (f.nachbar) {
            s.S->SetEckenData(1, 1, s.N, 3, 3);
        }
        if (f.verkettet) {
            s.N->m_pNaechster = s.S;
        }
        if (f.e2 >= 0) {
            s.N->SetEckenData(1, 3, s.N2, 3, f.e2);
        }
        const std::vector<CFloatVect> punkte = s.Punkte();
        const std::vector<double> laengen = s.Laengen();
        EXPECT_FALSE(s.p.PasseULBahnEndeAnEckeAn(s.bahn, s.K, 0, false)) << f.name;
        s.p.PasseULBahnAnEckeAn(s.bahn);
        EXPECT_EQ(s.Punkte(), punkte) << f.name;
        EXPECT_EQ(s.Laengen(), laengen) << f.name;
    }
}

}  // namespace
