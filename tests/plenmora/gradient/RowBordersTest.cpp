// Row-following borders of kind-1 border pieces: built from the row marks,
// cut at the contours the piece starts and ends on, and left out where the
// rows or the contours do not allow one.

#include <gtest/gtest.h>

#include <string>

#include "GradientFixture.h"
#include "plenmora/gradient/RowBorders.h"
#include "plenmora/scanrows/HashElement.h"
#include "plenmora/scanrows/HashList.h"
#include "plenmora/scanrows/HashZeile.h"

using namespace gradient_fixtures;

namespace {

// Given to both the record's m_nWert and the marks, so a case can break the match by changing one
// side.
constexpr int32_t kSchluessel = 7;
// A travel position this near a rail lies on it.
constexpr double kAufSchiene = 2.0;

// Horizontal rows, the overlap 5 to the left of each mark.
void HorizontaleZeilen(Outlinestruct& record) {
    outline_fixtures::SetzeLagelinien(
        record, {outline_fixtures::Lagelinie({CFloatVect(0, 0), CFloatVect(100, 0)})});
    // With marks at x = 250 this puts the expected border at 250 - 5 = 245.
    record.m_FVUeberlapp = 5.0;
}

// The band with its rows, a record on the outer contour crossing the band
// from its bottom edge to its top edge along x = x0, one kind-1 piece.
struct Reihenband : GeladenesBand {
    // richtung goes to the record alone; the piece's own direction stays 1. Setup is checked with
    // EXPECT because googletest's fatal ASSERT macros cannot be used in a constructor.
    explicit Reihenband(double x0, int16_t richtung = 1) : GeladenesBand(HorizontaleZeilen) {
        EXPECT_TRUE(Lade());
        EXPECT_EQ(parameter.CalcZeilen(rows, &parameter.m_Kurven), 1);
        // The record goes into the parameter's list and the piece into the record's; rand and
        // piece stay as plain pointers for the tests, and nothing here deletes them.
        rand = new CVerlaufsRand;
        rand->m_nKonturNr = kAussen;
        rand->m_nRichtung = richtung;
        rand->m_nWert = kSchluessel;
        rand->m_bAktiv = 1;
        rand->m_nArbeitswert = 1;
        rand->m_ErsteSpanne[0] = Auf(kAussen, CFloatVect(x0, 0));
        rand->m_ErsteSpanne[1] = Auf(kAussen, CFloatVect(x0, 600));
        piece = new CVerlaufsRandStueck;
        piece->m_nArt = CVerlaufsRandStueck::EntlangLinie1;
        piece->m_nKontur1 = kAussen;
        piece->m_nKontur2 = kAussen;
        piece->m_nRichtung = 1;
        // The line overshoots the 600-high band by 30 at both ends, so it crosses both edges and
        // is 660 long; pair 3 below spans it whole, from 0 to 660.
        Linie(piece->m_Linie[0], {CFloatVect(x0, -30), CFloatVect(x0, 630)});
        piece->Paar(1)[0] = rand->m_ErsteSpanne[0];
        piece->Paar(1)[1] = rand->m_ErsteSpanne[1];
        piece->Paar(3)[0] = CSplinePos(0.0, 0);
        piece->Paar(3)[1] = CSplinePos(660.0, 0);
        rand->m_Stuecke.AddTail(piece);
        parameter.m_VerlaufsRaender.AddTail(rand);
    }
    ~Reihenband() { rows.DeleteAll(); }

    // A mark on every row at x, pointing towards smaller x.
    void Markiere(double x, int32_t key = kSchluessel) {
        // The marks go onto the rows CalcZeilen made in the constructor. For each row the point at
        // x, level with the row, is projected onto it, and the distance along the row is what the
        // mark gets. Bereite has to come afterwards, since the border is built from the marks.
        const CFloatVect richtung = parameter.GetRichtung();
        for (POSITION pos = rows.GetHeadPosition(); pos != nullptr;) {
            CHashZeile* row = rows.GetNext(pos);
            double along = 0.0;
            row->Projiziere(CFloatVect(x, row->GetZeilenpunkt().y), richtung, nullptr, &along,
                            nullptr);
            row->AddMarke(key, along, 1);
        }
    }
    void Bereite() { parameter.BereiteVerlaufsRaenderVor(rows); }

    CHashList rows;
    CVerlaufsRand* rand;
    CVerlaufsRandStueck* piece;
};

}  // namespace

TEST(CHashMarke, ANewMarkHasNothingSet) {
    const CHashMarke mark;
    EXPECT_EQ(mark.m_nKey, -1);
    EXPECT_EQ(mark.m_Zone[0].segment, -1);
    EXPECT_EQ(mark.m_Zone[1].segment, -1);
    EXPECT_EQ(mark.m_dErsteKreuzung, 1e9);
    EXPECT_EQ(mark.m_dZweiteKreuzung, 1e9);
    EXPECT_EQ(mark.m_dGrenze, 1e9);
    EXPECT_EQ(mark.m_nRichtung, 0);
    EXPECT_EQ(mark.m_dAbstand, 1e9);
}

TEST(BaueZeilenRand, FollowsTheMarksAndEndsOnTheContourRails) {
    Reihenband band(250.0);
    band.Markiere(250.0);
    band.Bereite();
    ASSERT_EQ(band.Anzahl(), 1);
    const CVerlaufsRandStueck& piece = *band.piece;
    ASSERT_GE(piece.m_ZeilenRand.GetSize(), 2);
    EXPECT_EQ(piece.m_bStartVerschoben, 1);
    EXPECT_EQ(piece.m_bEndeVerschoben, 1);
    // The border runs the overlap beside the marks.
    for (int i = 0; i < piece.m_ZeilenRand.GetSize(); ++i) {
        // The x is checked strictly between the two edges; border points on or beyond them are
        // passed over.
        const CFloatVect p = piece.m_ZeilenRand.GetAt(i);
        if (p.y > 0.0 && p.y < 600.0) {
            EXPECT_NEAR(p.x, 245.0, 0.5) << i;
        }
    }
    // m_ReisePaar holds positions on the row border, not points, so a spline of that border is
    // needed to turn them into coordinates that can be measured against the rail.
    CSpline b;
    ASSERT_EQ(b.Create(piece.m_ZeilenRand, 0, -1, -1), 1);
    const CSpline& rail = *band.Kurve(kAussen).m_pSecondRail;
    for (const CSplinePos& p : {piece.m_ReisePaar[0], piece.m_ReisePaar[1]}) {
        EXPECT_LT(rail.GetNearestPos(b.GetPointAtPos(p), nullptr, nullptr), kAufSchiene);
    }
    // The record's travel span takes the same cuts.
    EXPECT_LT((rail.GetPointAtPos(band.rand->m_ReiseSpanne[0]) - b.GetPointAtPos(piece.m_ReisePaar[0]))
                  .GetLength(),
              kAufSchiene);
    EXPECT_LT((rail.GetPointAtPos(band.rand->m_ReiseSpanne[1]) - b.GetPointAtPos(piece.m_ReisePaar[1]))
                  .GetLength(),
              kAufSchiene);
}

TEST(BaueZeilenRand, NoBorderWhereTheRowsOrContoursDoNotAllowOne) {
    struct Fall {
        std::string name;
        double x;
        bool markieren;
        // Runs after the marks are set and before the preparation, so a case can spoil one
        // condition of an otherwise valid band.
        void (*aendere)(Reihenband&);
    };
    const Fall faelle[] = {
        {"no marks on the rows", 250.0, false, [](Reihenband&) {}},
        {"marks of another record", 250.0, true,
         [](Reihenband& b) { b.rand->m_nWert = kSchluessel + 1; }},
        {"inactive record", 250.0, true, [](Reihenband& b) { b.rand->m_bAktiv = 0; }},
        {"undecided side", 250.0, true, [](Reihenband& b) { b.rand->m_nArbeitswert = 2; }},
        // Through the hole: the hole's rail crosses the border.
        {"another hole's rail crosses it", 500.0, true, [](Reihenband&) {}},
    };
    for (const Fall& fall : faelle) {
        Reihenband band(fall.x);
        if (fall.markieren) {
            band.Markiere(fall.x);
        }
        fall.aendere(band);
        band.Bereite();
        ASSERT_EQ(band.Anzahl(), 1) << fall.name;
        const CVerlaufsRandStueck& piece = *band.piece;
        // The piece keeps its own line and the cuts of the preparation.
        EXPECT_EQ(piece.m_ZeilenRand.GetSize(), 2) << fall.name;
        // Pair 3 was set to 0 and 660, so the second travel pair still spans the whole
        // overshooting line.
        EXPECT_TRUE(piece.m_ReisePaar2[0].IsEqual(piece.Paar(3)[0])) << fall.name;
        EXPECT_TRUE(piece.m_ReisePaar2[1].IsEqual(piece.Paar(3)[1])) << fall.name;
    }
}

TEST(BaueZeilenRaender, ARecordWithAContourPieceGetsNoRowBorder) {
    Reihenband band(250.0);
    band.Markiere(250.0);
    // The same band and marks get a border in FollowsTheMarksAndEndsOnTheContourRails; this second
    // piece in the record is the one difference.
    auto* kontur = new CVerlaufsRandStueck;
    kontur->m_nKontur1 = kAussen;
    kontur->m_nKontur2 = kAussen;
    kontur->Paar(1)[1] = band.rand->m_ErsteSpanne[1];
    band.rand->m_Stuecke.AddTail(kontur);
    band.Bereite();
    ASSERT_EQ(band.Anzahl(), 1);
    EXPECT_EQ(band.piece->m_ZeilenRand.GetSize(), 2);
}

TEST(SetzeRandAnfang, CapsTheStartWithTheTwoRailPointsOnce) {
    GeladenesBand band;
    ASSERT_TRUE(band.Lade());
    const CCurveElement& curve = band.Kurve(kAussen);
    CSFloatVectArray line;
    Linie(line, {CFloatVect(100, -900), CFloatVect(100, 100), CFloatVect(100, 200)});
    // a lies on the second rail and b on the contour, both at x = 100; the cap puts b's point
    // first and a's second.
    const CSplinePos a = curve.MapToSecondRail(band.Auf(kAussen, CFloatVect(100, 0)));
    const CSplinePos b = band.Auf(kAussen, CFloatVect(100, 0));
    // count goes in as the number of leading points to drop and comes back as the number the cap
    // put there. First call: 3 - 1 + 2 = 4 points, count 2. Second call: 4 - 2 + 2 = 4.
    int count = 1;
    SetzeRandAnfang(line, curve, a, b, count);
    ASSERT_EQ(line.GetSize(), 4);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(line.GetAt(0).kind, 9);
    EXPECT_EQ(line.GetAt(1).kind, 9);
    EXPECT_LT((CFloatVect(line.GetAt(0)) - CFloatVect(100, 0)).GetLength(), 0.5);
    EXPECT_LT((CFloatVect(line.GetAt(1)) - curve.m_pSecondRail->GetPointAtPos(a)).GetLength(),
              0.01);
    EXPECT_NE(line.GetAt(2).kind & 0x8, 0);
    // A second cap replaces the first one's two points.
    SetzeRandAnfang(line, curve, a, b, count);
    EXPECT_EQ(line.GetSize(), 4);

    // The end cap lengthens the line by one point, from 4 to 5. Index 2, the first point after the
    // start cap, now has kind 9, and the last point has kind 0.
    SetzeRandEnde(line, curve, a, b);
    ASSERT_EQ(line.GetSize(), 5);
    EXPECT_EQ(line.GetAt(2).kind, 9);
    EXPECT_EQ(line.GetAt(4).kind, 0);
    CSFloatVectArray kurz;
    Linie(kurz, {CFloatVect(0, 0)});
    SetzeRandEnde(kurz, curve, a, b);
    EXPECT_EQ(kurz.GetSize(), 1);
}

TEST(FindeNachbarRand, TheNearestRecordOnTheSameContourBeyondTheSpanEnd) {
    GeladenesBand band;
    ASSERT_TRUE(band.Lade());
    const CSpline& rail = *band.Kurve(kAussen).m_pFirstRail;
    const CSplinePos mitte = band.Auf(kAussen, CFloatVect(500, 0));
    // vonMitte is the signed distance along the outer rail from the place of (500, 0) to the
    // span's start; the end lies laenge further on.
    const auto neu = [&](int nr, double vonMitte, double laenge) {
        auto* rand = new CVerlaufsRand;
        rand->m_nKonturNr = nr;
        rand->m_nRichtung = 1;
        rand->m_Spanne[0] = rail.MovePos(mitte, vonMitte);
        rand->m_Spanne[1] = rail.MovePos(mitte, vonMitte + laenge);
        band.parameter.m_VerlaufsRaender.AddTail(rand);
        return rand;
    };
    CVerlaufsRand* eigener = neu(kAussen, 0.0, 20.0);
    // Added before the nearer record, so taking the first match in list order would give the wrong
    // one. From eigener's end at 20 the gaps are 100 here and 40 for nah.
    CVerlaufsRand* fern = neu(kAussen, 120.0, 10.0);
    CVerlaufsRand* nah = neu(kAussen, 60.0, 10.0);
    neu(kLoch, 25.0, 10.0);  // nearer, but on the hole
    CVerlaufsRand* davor = neu(kAussen, -40.0, 10.0);
    const CCurveList& curves = band.parameter.m_Kurven;
    EXPECT_EQ(FindeNachbarRand(curves, band.parameter, *eigener, true), nah);
    EXPECT_EQ(FindeNachbarRand(curves, band.parameter, *eigener, false), davor);
    // Against the record's direction the ends swap.
    eigener->m_nRichtung = -1;
    EXPECT_EQ(FindeNachbarRand(curves, band.parameter, *eigener, false), nah);
    (void)fern;
}

// The whole band through the block loop: the border preparation and the side
// chains run before the blocks, and the band still fills.
TEST(BearbeiteVerlaufsRaender, ABandWithABorderFillsAndOrdersItsSides) {
    Reihenband band(250.0);
    band.Markiere(250.0);
    // Both crossings are set before the fill. Bereite is not called here: FuelleFlaechen runs the
    // preparation itself, which the moved flags below show.
    band.parameter.SetzeStartKreuzung(band.rows);
    band.parameter.SetzeEintrittsKreuzung(band.parameter.m_EndPunkt, band.rows);
    ASSERT_EQ(band.parameter.FuelleFlaechen(band.rows, nullptr, nullptr, nullptr), 1);
    ASSERT_EQ(band.Anzahl(), 1);
    EXPECT_EQ(band.piece->m_bStartVerschoben, 1);
    EXPECT_EQ(band.piece->m_bEndeVerschoben, 1);
    EXPECT_GT(band.parameter.m_Stiche.GetSize(), 100);
    // Without this check an empty chain would skip the loop's comparisons unnoticed.
    EXPECT_FALSE(band.rand->m_Seiten.IsEmpty());
    const CRandSeite* q = nullptr;
    // q trails one side behind s. Neighbouring sides must differ in kind and share an area: the
    // second area of one is the first of the next.
    for (POSITION pos = band.rand->m_Seiten.GetHeadPosition(); pos != nullptr;) {
        const CRandSeite* s = band.rand->m_Seiten.GetNext(pos);
        if (q != nullptr) {
            EXPECT_NE(q->m_nArt, s->m_nArt);
            EXPECT_EQ(q->m_pBereich2, s->m_pBereich1);
        }
        q = s;
    }
}
