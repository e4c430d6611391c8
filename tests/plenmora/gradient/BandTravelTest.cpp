// The contour travel of a gradient band: a plain fill, a raster-line or
// underlay travel and a band without records in the way run along the
// curve; a record lying wholly in the way is passed along its border pieces.

#include <gtest/gtest.h>

#include <vector>

#include "GradientFixture.h"
#include "geometry/FloatLine.h"
#include "plenmora/gradient/RouteElements.h"
#include "plenmora/parameters/OutlineParameter.h"

using namespace gradient_fixtures;

namespace {

// The band with a record on the bottom edge of its outer contour from x =
// 300 to 700, whose single kind-1 piece leaves the edge and crosses the
// band at y = 150: a travel along the bottom edge passes the record there.
struct BandMitUmweg : GeladenesBand {
    BandMitUmweg() {
        EXPECT_TRUE(Lade());
        c = Kurve(kAussen).m_pSecondRail;
        const CSpline& rail1 = *Kurve(kAussen).m_pFirstRail;
        // The direction that runs along the bottom edge towards +x.
        const CSplinePos a = PosAuf(*c, CFloatVect(100, 0));
        const CSplinePos b = PosAuf(*c, CFloatVect(900, 0));
        k = c->GetDistanceBetweenPos(a, b, 1) < c->GetDistanceBetweenPos(a, b, -1) ? 1 : -1;
        von = a;
        bis = b;
        // The travel span runs forwards along the curve: from x = 300 to
        // 700 when the edge runs towards +x, else from 700 to 300.
        xs = k == 1 ? 300.0 : 700.0;
        xe = k == 1 ? 700.0 : 300.0;
        rand = new CVerlaufsRand;
        rand->m_nKonturNr = kAussen;
        rand->m_nRichtung = 1;
        rand->m_bAktiv = 1;
        rand->m_bReiseSpanne = 1;
        rand->m_Spanne[0] = PosAuf(rail1, CFloatVect(xs, 0));
        rand->m_Spanne[1] = PosAuf(rail1, CFloatVect(xe, 0));
        rand->m_ReiseSpanne[0] = PosAuf(*c, CFloatVect(xs, 0));
        rand->m_ReiseSpanne[1] = PosAuf(*c, CFloatVect(xe, 0));
        rand->m_Stuecke.AddTail(Umweg(150.0, umweg));
        parameter.m_VerlaufsRaender.AddTail(rand);
        parameter.StartFill(float(c->GetPointAtPos(von).x), float(c->GetPointAtPos(von).y));
    }

    // A kind-1 piece from the span's start up to height y, across and down
    // to its end; curve gets its polyline.
    CVerlaufsRandStueck* Umweg(double y, CSpline& curve) const {
        auto* piece = new CVerlaufsRandStueck;
        piece->m_nArt = CVerlaufsRandStueck::EntlangLinie1;
        piece->m_nKontur1 = kAussen;
        piece->m_nRichtung = 1;
        Linie(piece->m_ZeilenRand, {CFloatVect(xs, 10), CFloatVect(xs, y), CFloatVect(xe, y),
                                    CFloatVect(xe, 10)});
        curve.Create(piece->m_ZeilenRand, 0, -1, -1);
        piece->m_ReisePaar[0] = CSplinePos(0.0, 0);
        piece->m_ReisePaar[1] = PosAuf(curve, CFloatVect(xe, 10));
        return piece;
    }

    CSFloatVectArray Reise() {
        CSFloatVectArray out;
        parameter.AddKonturStiche(c, von.segment, bis.segment, von.t, bis.t, int16_t(k), 30, 10, 0,
                                  &out, nullptr);
        return out;
    }
    CSFloatVectArray Basis() {
        CSFloatVectArray out;
        parameter.CFlaechenParameter::AddKonturStiche(c, von.segment, bis.segment, von.t, bis.t,
                                                      int16_t(k), 30, 10, 0, &out, nullptr);
        return out;
    }

    CSpline* c = nullptr;
    int k = 1;
    CSplinePos von;
    CSplinePos bis;
    CVerlaufsRand* rand = nullptr;
    double xs = 300.0;
    double xe = 700.0;
    CSpline umweg;
};

std::vector<CFloatVect> Punkte(const CSFloatVectArray& a) {
    std::vector<CFloatVect> out;
    for (int i = 0; i < a.GetSize(); ++i) {
        out.emplace_back(a.GetAt(i).x, a.GetAt(i).y);
    }
    return out;
}

}  // namespace

TEST(AddKonturStiche, OnlyABandsTravelPassesARecordInTheWayAlongItsBorderPieces) {
    struct Fall {
        const char* name;
        uint8_t band;
        int32_t abschnitt;
        uint8_t aktiv;
        bool umweg;
    };
    const Fall faelle[] = {
        {"plain fill", 0, 0, 1, false},
        {"underlay course or raster-line section", 1, 1, 1, false},
        {"inactive record", 1, 0, 0, false},
        {"band with the record in the way", 1, 0, 1, true},
    };
    for (const Fall& fall : faelle) {
        BandMitUmweg band;
        band.parameter.m_StartAmStartpunkt = fall.band;
        band.parameter.SetAbschnittRecord(fall.abschnitt);
        band.rand->m_bAktiv = fall.aktiv;
        const CSFloatVectArray reise = band.Reise();
        const std::vector<CFloatVect> punkte = Punkte(reise);
        if (!fall.umweg) {
            EXPECT_EQ(punkte, Punkte(band.Basis())) << fall.name;
            continue;
        }
        ASSERT_FALSE(punkte.empty());
        bool oben = false;
        for (const CFloatVect& p : punkte) {
            // Nothing runs along the record's stretch of the edge.
            EXPECT_FALSE(p.x > 310 && p.x < 690 && p.y < 100) << p.x << " " << p.y;
            oben = oben || p.y > 140;
            double t = 0.0;
            int16_t s = 0;
            const double aufKante = band.c->GetNearestPos(p, &t, &s);
            const double aufUmweg = band.umweg.GetNearestPos(p, &t, &s);
            EXPECT_LE(std::min(aufKante, aufUmweg), 1.0) << p.x << " " << p.y;
        }
        EXPECT_TRUE(oben);
        EXPECT_NEAR(punkte.back().x, band.c->GetPointAtPos(band.bis).x, 1.0);
        // The same travel again gives the same stitches.
        EXPECT_EQ(Punkte(band.Reise()), punkte);
    }
}

TEST(AddKonturStiche, ATravelFarFromTheLastStitchOnARecordsStretchStepsOverStraightFirst) {
    BandMitUmweg band;
    // The record holds the travel's start and is inactive: no route, but
    // the start lies on a band border.
    band.rand->m_bAktiv = 0;
    (band.k == 1 ? band.rand->m_Spanne[0] : band.rand->m_Spanne[1]) =
        band.Auf(kAussen, CFloatVect(50, 0));
    const CFloatVect weit(100, 400);
    band.parameter.StartFill(float(weit.x), float(weit.y));
    const std::vector<CFloatVect> basis = Punkte(band.Basis());
    const std::vector<CFloatVect> reise = Punkte(band.Reise());
    ASSERT_GT(reise.size(), basis.size());
    const size_t schritt = reise.size() - basis.size();
    const CFloatLine linie(weit, band.c->GetPointAtPos(band.von));
    for (size_t i = 0; i < schritt; ++i) {
        EXPECT_LE(linie.GetDistanceToSegment(reise[i]), 1.0) << i;
    }
    EXPECT_EQ(std::vector<CFloatVect>(reise.begin() + long(schritt), reise.end()), basis);
    // Near the last stitch there is no step.
    band.parameter.StartFill(float(band.c->GetPointAtPos(band.von).x),
                             float(band.c->GetPointAtPos(band.von).y));
    EXPECT_EQ(Punkte(band.Reise()), basis);
}

TEST(AddKonturStiche, RecordsInTheWayAtTheSameDistanceArePassedInListOrder) {
    for (const bool zweiterVorne : {false, true}) {
        BandMitUmweg band;
        // A second record over the same stretch whose piece crosses at y = 250.
        auto* rand = new CVerlaufsRand;
        rand->m_nKonturNr = kAussen;
        rand->m_nRichtung = band.rand->m_nRichtung;
        rand->m_bAktiv = 1;
        rand->m_bReiseSpanne = 1;
        for (int i = 0; i < 2; ++i) {
            rand->m_Spanne[i] = band.rand->m_Spanne[i];
            rand->m_ReiseSpanne[i] = band.rand->m_ReiseSpanne[i];
        }
        CSpline kurve;
        rand->m_Stuecke.AddTail(band.Umweg(250.0, kurve));
        if (zweiterVorne) {
            band.parameter.m_VerlaufsRaender.AddHead(rand);
        } else {
            band.parameter.m_VerlaufsRaender.AddTail(rand);
        }
        band.parameter.m_StartAmStartpunkt = 1;
        const std::vector<CFloatVect> punkte = Punkte(band.Reise());
        double ersteHoehe = 0.0;
        for (const CFloatVect& p : punkte) {
            if (p.y > 140 && p.x > 310 && p.x < 690) {
                ersteHoehe = p.y;
                break;
            }
        }
        EXPECT_NEAR(ersteHoehe, zweiterVorne ? 250.0 : 150.0, 1.0) << zweiterVorne;
    }
}

TEST(AddRandStiche, RunsOverTheWholePieceListInEitherDirectionAndNothingForAnEmptyList) {
    BandMitUmweg band;
    const COutlineParameter::ReiseWerte leer{30, 10, 0, nullptr};
    for (const bool vorwaerts : {true, false}) {
        CSFloatVectArray out;
        const COutlineParameter::ReiseWerte werte{30, 10, 0, &out};
        band.parameter.AddRandStiche(band.rand->m_Stuecke, vorwaerts, nullptr, kUngesetztePosition,
                                     nullptr, kUngesetztePosition, werte);
        const std::vector<CFloatVect> punkte = Punkte(out);
        ASSERT_GE(punkte.size(), 2u);
        const CFloatVect anfang(band.xs, 10);
        const CFloatVect ende(band.xe, 10);
        EXPECT_LE((punkte.front() - (vorwaerts ? anfang : ende)).GetLength(), 1.0) << vorwaerts;
        EXPECT_LE((punkte.back() - (vorwaerts ? ende : anfang)).GetLength(), 1.0) << vorwaerts;
        for (const CFloatVect& p : punkte) {
            double t = 0.0;
            int16_t s = 0;
            EXPECT_LE(band.umweg.GetNearestPos(p, &t, &s), 1.0) << p.x << " " << p.y;
        }
    }
    const int vorher = band.parameter.GetStichAnzahl();
    CVerlaufsRandStueckList keine;
    band.parameter.AddRandStiche(keine, true, nullptr, kUngesetztePosition, nullptr,
                                 kUngesetztePosition, leer);
    EXPECT_EQ(band.parameter.GetStichAnzahl(), vorher);
}

TEST(AddWegStiche, ARowPieceWhoseRowIsGoneRunsStraightToItsSecondPoint) {
    BandMitUmweg band;
    const CFloatVect start = band.c->GetPointAtPos(band.von);
    const CSplinePos mitte = PosAuf(*band.c, CFloatVect(500, 0));
    const CFloatVect ziel(500, 300);
    CEigenerWeg weg;
    weg.AddTail(new CWegKurve(band.parameter.m_Kurven.FindByNr(kAussen, false), band.von, mitte,
                              int16_t(band.k), 0));
    weg.AddTail(new CWegGerade(99999, nullptr, CFloatVect(0, 0), ziel));
    weg.AddTail(new CWegKnoten);
    CSFloatVectArray out;
    const COutlineParameter::ReiseWerte werte{30, 10, 0, &out};
    band.parameter.AddWegStiche(weg, *band.rand, werte);
    const std::vector<CFloatVect> punkte = Punkte(out);
    ASSERT_GE(punkte.size(), 3u);
    EXPECT_LE((punkte.front() - start).GetLength(), 1.0);
    EXPECT_EQ(punkte.back(), ziel);
    const CFloatVect knick = band.c->GetPointAtPos(mitte);
    const CFloatLine gerade(knick, ziel);
    for (const CFloatVect& p : punkte) {
        double t = 0.0;
        int16_t s = 0;
        EXPECT_LE(std::min(band.c->GetNearestPos(p, &t, &s), gerade.GetDistanceToSegment(p)), 1.0)
            << p.x << " " << p.y;
    }
}

namespace {

// The band with records on its outer contour whose side chain is a single
// contour side (kind 0): their routes run along the contour to the record's
// travel end. Places are arc lengths along the first rail; the travel runs
// along the second rail forwards.
struct BandMitKonturRaendern : GeladenesBand {
    BandMitKonturRaendern() {
        EXPECT_TRUE(Lade());
        element = parameter.m_Kurven.FindByNr(kAussen, false);
        c = element->m_pSecondRail;
    }

    CSplinePos Auf1(double d) const { return element->m_pFirstRail->GetPos(d); }
    CSplinePos Auf2(double d) const { return element->MapToSecondRail(Auf1(d)); }

    CVerlaufsRand* NeuerRand(double d0, double d1) {
        auto* rand = new CVerlaufsRand;
        rand->m_nKonturNr = kAussen;
        rand->m_nRichtung = 1;
        rand->m_bAktiv = 1;
        rand->m_bReiseSpanne = 1;
        for (CSplinePos* paar : {rand->m_Spanne, rand->m_SuchSpanne, rand->m_ErsteSpanne}) {
            paar[0] = Auf1(d0);
            paar[1] = Auf1(d1);
        }
        rand->m_ReiseSpanne[0] = Auf2(d0);
        rand->m_ReiseSpanne[1] = Auf2(d1);
        auto* side = new CRandSeite;
        side->m_nArt = CRandSeite::KonturSeite0;
        side->m_Start = Auf1(d0);
        side->m_Ende = Auf1(d1);
        rand->m_Seiten.AddTail(side);
        parameter.m_VerlaufsRaender.AddTail(rand);
        return rand;
    }

    std::vector<CFloatVect> Reise(double d0, double d1) {
        const CSplinePos von = Auf2(d0);
        const CSplinePos bis = Auf2(d1);
        parameter.StartFill(float(c->GetPointAtPos(von).x), float(c->GetPointAtPos(von).y));
        CSFloatVectArray out;
        parameter.AddKonturStiche(c, von.segment, bis.segment, von.t, bis.t, 1, 30, 10, 0, &out,
                                  nullptr);
        return Punkte(out);
    }
    std::vector<CFloatVect> Basis(double d0, double d1) {
        const CSplinePos von = Auf2(d0);
        const CSplinePos bis = Auf2(d1);
        CSFloatVectArray out;
        parameter.CFlaechenParameter::AddKonturStiche(c, von.segment, bis.segment, von.t, bis.t, 1,
                                                      30, 10, 0, &out, nullptr);
        return Punkte(out);
    }
    // The arc length along the first rail of the place nearest p.
    double Bogen(const CFloatVect& p) const {
        const CSpline& rail = *element->m_pFirstRail;
        return rail.GetDistanceBetweenPos(rail.GetPos(0.0), PosAuf(rail, p), 1);
    }

    CCurveElement* element = nullptr;
    CSpline* c = nullptr;
};

}  // namespace

TEST(AddKonturStiche, FromAndToInOneRecordJoinTheTwoRoutesIntoTheDirectRun) {
    BandMitKonturRaendern band;
    band.NeuerRand(100, 1800);
    // Both routes run to the record's travel end at 1800; joined, only the
    // stretch between the two places is left.
    const std::vector<CFloatVect> reise = band.Reise(500, 1500);
    ASSERT_FALSE(reise.empty());
    EXPECT_EQ(reise, band.Basis(500, 1500));
}

TEST(AddKonturStiche, ARunToTheEndRecordOverNineTenthsOfTheContourIsDropped) {
    struct Fall {
        const char* name;
        double endeAnfang;  // where the end record starts; the start record ends at 900
        bool rueckschritt;  // the end record's route starts behind the start record's end
    };
    const Fall faelle[] = {
        {"a gap after the start record: the run between them is stitched", 1000, false},
        {"the end record begins before the start record ends", 850, true},
    };
    for (const Fall& fall : faelle) {
        BandMitKonturRaendern band;
        band.NeuerRand(100, 900);
        band.NeuerRand(fall.endeAnfang, 1800);
        const std::vector<CFloatVect> reise = band.Reise(500, 1500);
        ASSERT_GE(reise.size(), 2u) << fall.name;
        EXPECT_LE((reise.front() - band.c->GetPointAtPos(band.Auf2(500))).GetLength(), 1.0)
            << fall.name;
        EXPECT_LE((reise.back() - band.c->GetPointAtPos(band.Auf2(1500))).GetLength(), 1.0)
            << fall.name;
        bool zurueck = false;
        double vorher = 0.0;
        for (const CFloatVect& p : reise) {
            // Nothing runs round the rest of the contour.
            const double d = band.Bogen(p);
            EXPECT_TRUE(d > 480 && d < 1520) << fall.name << " " << d;
            zurueck = zurueck || d < vorher - 20.0;
            vorher = d;
        }
        EXPECT_EQ(zurueck, fall.rueckschritt) << fall.name;
    }
}
