// The DXF reader: the stated cases on small hand-written files, the mended
// faults (nested insertions, circles under unequal scales, one straight
// line, runaway insertions, non-finite numbers).

#include <chrono>
#include <cmath>
#include <memory>

#include "VektorTestSupport.h"
#include "geometry/Transform2D.h"
#include "vektor/AciFarben.h"

namespace {

// Extents of 1000 units about the origin, entered as 100 mm: scale 1 and no
// shift, so the points come out as the file has them.
const std::string kKopf1zu1 =
    "0\nSECTION\n2\nHEADER\n9\n$EXTMAX\n10\n500\n20\n500\n9\n$EXTMIN\n10\n-500\n20\n-500\n"
    "0\nENDSEC\n";

// In design units, so a thousandth of a millimetre.
constexpr double kToleranz = 0.01;

// The caller keeps the reader, so it can still check afterwards how often the size was asked for
// and what was offered. The group belongs to the returned pointer and is null when the import was
// refused or cancelled.
std::unique_ptr<CGruppe> Lies(CDXF_Import& import, const std::string& pfad) {
    import.Import(pfad.c_str());
    return std::unique_ptr<CGruppe>(import.GetResult());
}

// Tests that check geometry in file coordinates go through Eins; those that need another header,
// another size or the reader's counters build a DxfMitGroesse themselves and call Lies.
class DXF_ImportTest : public VektorTest {
protected:
    // Puts the 1:1 header before the entities and enters 100 by 100 mm. The reader is a local that
    // ends here, while the group lives on in the returned pointer.
    std::unique_ptr<CGruppe> Eins(const std::string& entities) {
        DxfMitGroesse import(100, 100);
        return Lies(import, Datei(DxfEntities(entities, kKopf1zu1), ".dxf"));
    }
};

TEST_F(DXF_ImportTest, RectangleScaledToTheEnteredWidthAndCentred) {
    // 200 mm are 2000 design units for 100 file units, a factor of 20, and the height follows with
    // the same factor. The centre (50, 25) goes to the origin, so the corner (0, 0) lands at (-50
    // * 20, -25 * 20) = (-1000, -500).
    DxfMitGroesse import(200, 0);
    auto g =
        Lies(import, Datei(DxfEntities("0\nLWPOLYLINE\n90\n4\n70\n1\n10\n0\n20\n0\n10\n100\n20\n0\n"
                                       "10\n100\n20\n50\n10\n0\n20\n50\n"),
                           ".dxf"));
    ASSERT_NE(g, nullptr);
    // The size is asked for once, and the offer is the drawing's extent in file units, before any
    // scaling.
    EXPECT_EQ(import.m_nFragen, 1);
    EXPECT_DOUBLE_EQ(import.m_dGefragtB, 100);
    EXPECT_DOUBLE_EQ(import.m_dGefragtH, 50);
    const auto linien = Linien(g.get());
    ASSERT_EQ(linien.size(), 1u);
    // Four vertices in the file give five points, because flag 1 in group 70 closes the outline.
    const std::vector<std::pair<double, double>> soll = {
        {-1000, -500}, {1000, -500}, {1000, 500}, {-1000, 500}, {-1000, -500}};
    ASSERT_EQ(linien[0].size(), soll.size());
    for (size_t i = 0; i < soll.size(); ++i) {
        EXPECT_NEAR(linien[0][i].x, soll[i].first, kToleranz) << i;
        EXPECT_NEAR(linien[0][i].y, soll[i].second, kToleranz) << i;
    }
}

TEST_F(DXF_ImportTest, ClosedPolylineGetsOneClosingPoint) {
    struct Fall {
        const char* name;
        const char* vertices;
        int anzahl;
        size_t punkte;
    };
    // Both cases must end with five points: a file that already repeats its first vertex gets no
    // second closing point, and one that does not gets exactly one.
    const Fall faelle[] = {
        {"first repeated",
         "10\n0\n20\n0\n10\n10\n20\n0\n10\n10\n20\n10\n10\n0\n20\n10\n10\n0\n20\n0\n", 5, 5},
        {"not repeated", "10\n0\n20\n0\n10\n10\n20\n0\n10\n10\n20\n10\n10\n0\n20\n10\n", 4, 5},
    };
    for (const Fall& f : faelle) {
        auto g = Eins("0\nLWPOLYLINE\n90\n" + std::to_string(f.anzahl) + "\n70\n1\n" + f.vertices);
        const auto linien = Linien(g.get());
        ASSERT_EQ(linien.size(), 1u) << f.name;
        EXPECT_EQ(linien[0].size(), f.punkte) << f.name;
        // Exact equality, because the closing point has to match the first to the last bit and not
        // merely lie near it.
        EXPECT_EQ(linien[0].front().x, linien[0].back().x) << f.name;
        EXPECT_EQ(linien[0].front().y, linien[0].back().y) << f.name;
    }
}

TEST_F(DXF_ImportTest, BulgeOneIsAHalfCircleOfEightPoints) {
    // Group 42 holds the bulge, the tangent of a quarter of the arc's angle. 1 gives 4 * atan(1) =
    // 180 degrees, so the chord from 0 to 100 is the diameter: centre (50, 0), radius 50.
    auto g = Eins(
        "0\nPOLYLINE\n70\n0\n0\nVERTEX\n10\n0\n20\n0\n42\n1\n0\nVERTEX\n10\n100\n20\n0\n0\nSEQEND"
        "\n");
    const auto linien = Linien(g.get());
    ASSERT_EQ(linien.size(), 1u);
    const auto& p = linien[0];
    // Eight arc points between the two vertices.
    ASSERT_EQ(p.size(), 10u);
    // The kind describes the piece that follows a point: the first vertex starts the arc and is a
    // curve point, the last has no arc after it and is straight. Both are corners.
    EXPECT_EQ(p.front().kind, kArtKurve | kArtEcke);
    EXPECT_EQ(p.back().kind, kArtGerade | kArtEcke);
    for (int i = 1; i <= 8; ++i) {
        // Steps of 180 / 8 = 22.5 degrees, with each point in the middle of its step, hence the
        // 11.25. The first is at 191.25 degrees, about (0.96, -9.75): a positive bulge runs
        // counter-clockwise, below a chord that goes to the right.
        const double winkel = (180.0 + 11.25 + 22.5 * (i - 1)) * M_PI / 180.0;
        EXPECT_NEAR(p[size_t(i)].x, 50 + 50 * std::cos(winkel), 0.01) << i;
        EXPECT_NEAR(p[size_t(i)].y, 50 * std::sin(winkel), 0.01) << i;
        EXPECT_EQ(p[size_t(i)].kind, kArtKurve);
    }
}

TEST_F(DXF_ImportTest, SmallBulgeGivesTwoArcPoints) {
    CSFloatVectArray punkte;
    // About 0.399 radians or 22.8 degrees, small enough for two points instead of eight.
    const double theta = 4 * std::atan(0.1);
    // Only points between the ends are delivered; the ends of the chord are not among them.
    DxfBogenPunkte(CFloatVect(0, 0), CFloatVect(100, 0), theta, punkte);
    ASSERT_EQ(punkte.GetSize(), 2);
    const CSFloatVect a = punkte[0], b = punkte[1];
    const double px[2] = {a.x, b.x}, py[2] = {a.y, b.y};
    // The chord's centre seen from the arc's centre, at 1/4 and 3/4 of theta.
    const double r = 50 / std::sin(theta / 2);
    // With r = 252.5 the centre is at (50, 247.5), so the arc dips 5 units under the chord at its
    // middle.
    const CFloatVect mitte(50, std::sqrt(r * r - 2500));  // below the chord: counter-clockwise
    // Angle from the centre to the first end of the chord, about -101.4 degrees. Adding all of
    // theta leads to the other end at about -78.6, so the quarter points are measured from here.
    const double start = std::atan2(0 - mitte.y, 0 - mitte.x);
    for (int i = 0; i < 2; ++i) {
        const double w = start + theta * (i == 0 ? 0.25 : 0.75);
        EXPECT_NEAR(px[i], mitte.x + r * std::cos(w), 0.01);
        EXPECT_NEAR(py[i], mitte.y + r * std::sin(w), 0.01);
    }
}

TEST_F(DXF_ImportTest, SolidWithEqualLastCornersIsATriangle) {
    // The corners come out as first, third, second: (0, 0), (50, 80), (100, 0). The fourth equals
    // the third and is dropped, and a closing point makes four.
    auto g = Eins("0\nSOLID\n10\n0\n20\n0\n11\n100\n21\n0\n12\n50\n22\n80\n13\n50\n23\n80\n");
    const auto linien = Linien(g.get());
    ASSERT_EQ(linien.size(), 1u);
    ASSERT_EQ(linien[0].size(), 4u);
    EXPECT_NEAR(linien[0][1].x, 50, kToleranz);
    EXPECT_NEAR(linien[0][2].x, 100, kToleranz);
    EXPECT_EQ(linien[0][3].x, linien[0][0].x);
}

TEST_F(DXF_ImportTest, SplineMessagesAfterReading) {
    struct Fall {
        const char* name;
        std::string entities;
        const char* meldung;
        size_t linien;
    };
    // The two faults end differently. A spline of degree 2 is left out and only the LINE after it
    // remains; a spline that announces three fit points and brings two is reported but still
    // imported.
    const Fall faelle[] = {
        {"degree 2",
         "0\nSPLINE\n71\n2\n11\n0\n21\n0\n11\n10\n21\n10\n0\nLINE\n10\n0\n20\n0\n11\n5\n21\n5\n",
         "Nicht-Kubische", 1},
        {"fit count", "0\nSPLINE\n71\n3\n74\n3\n11\n0\n21\n0\n11\n10\n21\n10\n", "Punkteanzahl", 1},
    };
    for (const Fall& f : faelle) {
        ui::ModalScript script;
        script.AnswerMessageBox(IDOK, f.meldung);
        auto g = Eins(f.entities);
        // The box must have appeared by the time the import returns.
        EXPECT_EQ(script.Remaining(), 0u) << f.name;
        EXPECT_EQ(Linien(g.get()).size(), f.linien) << f.name;
    }
}

TEST_F(DXF_ImportTest, InsertTurnsTheBlockByMinusTheRotation) {
    const std::string bloecke =
        "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nB1\n10\n0\n20\n0\n0\nLINE\n10\n0\n20\n0\n11\n100\n21\n"
        "0\n"
        "0\nENDBLK\n0\nENDSEC\n";
    DxfMitGroesse import(100, 100);
    // The block section has to stand in the file along with the INSERT that names its block, so
    // the file is put together by hand here instead of through Eins.
    auto g = Lies(import, Datei(kKopf1zu1 + bloecke +
                                    DxfEntities("0\nINSERT\n2\nB1\n10\n10\n20\n20\n50\n90\n"),
                                ".dxf"));
    const auto linien = Linien(g.get());
    ASSERT_EQ(linien.size(), 1u);
    CTransform2D drehung;
    drehung.Set(100, 100, -90, 0);
    // The turn comes first and the insertion point is added afterwards. The block's origin
    // therefore lands exactly on (10, 20); turning after the shift would move it as well.
    const CFloatVect ende = drehung.Transform(CFloatVect(100, 0)) + CFloatVect(10, 20);
    EXPECT_NEAR(linien[0][0].x, 10, kToleranz);
    EXPECT_NEAR(linien[0][0].y, 20, kToleranz);
    EXPECT_NEAR(linien[0][1].x, ende.x, kToleranz);
    EXPECT_NEAR(linien[0][1].y, ende.y, kToleranz);
}

TEST_F(DXF_ImportTest, ColourNumbers) {
    auto g = Eins(
        "0\nLINE\n62\n256\n10\n0\n20\n0\n11\n5\n21\n5\n0\nLINE\n62\n0\n10\n0\n20\n0\n11\n5\n21\n5\n"
        "0\nLINE\n62\n1\n10\n0\n20\n0\n11\n5\n21\n5\n");
    ASSERT_EQ(g->GetCount(), 3);
    CObList blaetter;
    g->CollectLeaves(blaetter);
    POSITION pos = blaetter.GetHeadPosition();
    // COLORREF is unsigned, hence the cast before comparing with -1. Colour number 256 means "by
    // layer" and leaves the line without a colour of its own, while 0 gives black and 1 red.
    EXPECT_EQ(int(static_cast<CHelplineBaustein*>(blaetter.GetNext(pos))->GetLineColor()), -1);
    EXPECT_EQ(static_cast<CHelplineBaustein*>(blaetter.GetNext(pos))->GetLineColor(), RGB(0, 0, 0));
    EXPECT_EQ(static_cast<CHelplineBaustein*>(blaetter.GetNext(pos))->GetLineColor(),
              RGB(255, 0, 0));
}

// The line is kept although the section is never closed. The size is not asked for, and the points
// are neither scaled nor centred: centring alone would have put the end at (13.5, 18) instead of
// (30, 40).
TEST_F(DXF_ImportTest, FileWithoutEofKeepsWhatWasReadAtFileScale) {
    ui::ModalScript script;
    script.AnswerMessageBox(IDOK, "Fehler beim Lesen");
    DxfMitGroesse import(1, 1);
    auto g = Lies(
        import, Datei("0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n3\n20\n4\n11\n30\n21\n40\n", ".dxf"));
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(import.m_nFragen, 0);
    const auto linien = Linien(g.get());
    ASSERT_EQ(linien.size(), 1u);
    EXPECT_NEAR(linien[0][1].x, 30, kToleranz);
    EXPECT_NEAR(linien[0][1].y, 40, kToleranz);
}

TEST_F(DXF_ImportTest, MissingFileAndEmptyDrawingAreReported) {
    ui::ModalScript script;
    // The answers are used up in the order of the two imports: first the file that cannot be
    // opened, then the drawing without entities.
    script.AnswerMessageBox(IDOK, "kann nicht");
    script.AnswerMessageBox(IDOK, "Fehler beim Lesen");
    DxfMitGroesse fehlt(1, 1);
    EXPECT_EQ(Lies(fehlt, "/nonexistent/quillet.dxf"), nullptr);
    DxfMitGroesse leer(1, 1);
    EXPECT_EQ(Lies(leer, Datei(DxfEntities(""), ".dxf")), nullptr);
    EXPECT_EQ(script.Remaining(), 0u);
}

TEST_F(DXF_ImportTest, CancelInTheSizeDialogImportsNothing) {
    DxfMitGroesse import(100, 100, false);
    EXPECT_EQ(Lies(import, Datei(DxfEntities("0\nLINE\n10\n0\n20\n0\n11\n5\n21\n5\n"), ".dxf")),
              nullptr);
    // The question was asked once, so the null result comes from the cancelled dialog and not from
    // a failure while reading.
    EXPECT_EQ(import.m_nFragen, 1);
}

// ---- mended faults ---------------------------------------------------------

TEST_F(DXF_ImportTest, InsertInsideABlockBelongsToThatBlock) {
    // INNEN holds one line, and AUSSEN holds nothing but an insertion of INNEN at y = 100.
    const std::string bloecke =
        "0\nSECTION\n2\nBLOCKS\n"
        "0\nBLOCK\n2\nINNEN\n10\n0\n20\n0\n0\nLINE\n10\n0\n20\n0\n11\n10\n21\n0\n0\nENDBLK\n"
        "0\nBLOCK\n2\nAUSSEN\n10\n0\n20\n0\n0\nINSERT\n2\nINNEN\n10\n0\n20\n100\n0\nENDBLK\n"
        "0\nENDSEC\n";
    DxfMitGroesse import(100, 100);
    auto g = Lies(import, Datei(kKopf1zu1 + bloecke +
                                    DxfEntities("0\nINSERT\n2\nAUSSEN\n10\n0\n20\n0\n"
                                                "0\nINSERT\n2\nAUSSEN\n10\n200\n20\n0\n"),
                                ".dxf"));
    const auto linien = Linien(g.get());
    // One line for each insertion of AUSSEN, its start at the sum of both shifts: (0, 0 + 100) and
    // (200, 0 + 100). An inner insertion that was added to the drawing itself would show up as an
    // extra line.
    ASSERT_EQ(linien.size(), 2u);
    EXPECT_NEAR(linien[0][0].x, 0, kToleranz);
    EXPECT_NEAR(linien[0][0].y, 100, kToleranz);
    EXPECT_NEAR(linien[1][0].x, 200, kToleranz);
    EXPECT_NEAR(linien[1][0].y, 100, kToleranz);
}

TEST_F(DXF_ImportTest, CircleUnderUnequalScalesIsSqueezedOnce) {
    // Extents 200 by 200 entered as 40 by 20 mm: scales 2 and 1.
    const std::string kopf =
        "0\nSECTION\n2\nHEADER\n9\n$EXTMAX\n10\n100\n20\n100\n9\n$EXTMIN\n10\n-100\n20\n-"
        "100\n0\nENDSEC\n";
    DxfMitGroesse import(40, 20);
    auto g = Lies(import, Datei(DxfEntities("0\nCIRCLE\n10\n0\n20\n0\n40\n100\n", kopf), ".dxf"));
    CFloatRect rect;
    ASSERT_NE(g, nullptr);
    g->GetStitchRect(rect);
    // Makes width and height positive whichever way the rectangle's y runs, so the ratio has no
    // sign.
    rect.NormalizeRect();
    // Radius 100 becomes 400 by 200, a ratio of 2. Applying the scales a second time would give 4.
    EXPECT_NEAR(rect.Width() / rect.Height(), 2.0, 0.02);
    EXPECT_NEAR(rect.Width(), 400, 4);
}

TEST_F(DXF_ImportTest, OneHorizontalLineAtTheEnteredWidth) {
    // The extents are 50 by 0, so only the width can give a factor: 1000 design units / 50 = 20.
    // The height would lead to a division by zero, and the line must still land on y = 0.
    DxfMitGroesse import(100, 0);
    auto g = Lies(import, Datei(DxfEntities("0\nLINE\n10\n0\n20\n5\n11\n50\n21\n5\n"), ".dxf"));
    const auto linien = Linien(g.get());
    ASSERT_EQ(linien.size(), 1u);
    EXPECT_NEAR(linien[0][0].x, -500, kToleranz);
    EXPECT_NEAR(linien[0][1].x, 500, kToleranz);
    EXPECT_NEAR(linien[0][0].y, 0, kToleranz);
    EXPECT_TRUE(std::isfinite(linien[0][0].y));
}

TEST_F(DXF_ImportTest, RunawayInsertionsEndTheImport) {
    // Each level inserts the one below 50 times: 50^4 lines.
    std::string bloecke =
        "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nL0\n0\nLINE\n10\n0\n20\n0\n11\n1\n21\n1\n0\nENDBLK\n";
    // 200 INSERT entries in a small file stand for 6,250,000 lines, so the file's size says
    // nothing about the work. A limit has to count what the insertions produce.
    for (int stufe = 1; stufe <= 4; ++stufe) {
        bloecke += "0\nBLOCK\n2\nL" + std::to_string(stufe) + "\n";
        for (int i = 0; i < 50; ++i) {
            bloecke += "0\nINSERT\n2\nL" + std::to_string(stufe - 1) + "\n10\n" +
                       std::to_string(i) + "\n20\n0\n";
        }
        bloecke += "0\nENDBLK\n";
    }
    bloecke += "0\nENDSEC\n";
    ui::ModalScript script;
    script.AnswerMessageBox(IDOK, "Fehler beim Lesen");
    DxfMitGroesse import(100, 100);
    // What had been expanded until then is dropped as well: the result is null, not a partial
    // drawing.
    EXPECT_EQ(Lies(import, Datei(bloecke + DxfEntities("0\nINSERT\n2\nL4\n"), ".dxf")), nullptr);
    EXPECT_EQ(script.Remaining(), 0u);
}

TEST_F(DXF_ImportTest, NonFiniteOrHugeNumberRefusesItsEntity) {
    // Two values that are not finite and two that are finite but too large; -3e9 already lies
    // outside a signed 32-bit integer. Only the entity with the bad number is lost, so the good
    // line after it has to remain.
    for (const char* wert : {"nan", "inf", "1e300", "-3e9"}) {
        auto g = Eins(std::string("0\nLINE\n10\n") + wert +
                      "\n20\n0\n11\n5\n21\n5\n0\nLINE\n10\n0\n20\n0\n11\n5\n21\n5\n");
        EXPECT_EQ(Linien(g.get()).size(), 1u) << wert;
    }
}

}  // namespace

#include "views/hilfslinie/VektorLeser.h"

namespace {

// A plain lookup by kind that opens no file and needs no fixture.
TEST(VektorLeserRegistrierung, DxfAndIllustratorReadersAreRegistered) {
    EXPECT_NE(GetVektorLeser(kVektorDxf), nullptr);
    EXPECT_NE(GetVektorLeser(kVektorIllustrator), nullptr);
}

}  // namespace

namespace {

TEST_F(DXF_ImportTest, DrawingScaledBeyondDesignValuesIsRefused) {
    // Header extents of 1 entered as 100 mm (scale 1000): a line reaching a
    // million units to the left passes the reading, but not the centring.
    const std::string kopf =
        "0\nSECTION\n2\nHEADER\n9\n$EXTMAX\n10\n1\n20\n1\n9\n$EXTMIN\n10\n0\n20\n0\n0\nENDSEC\n";
    // The line's left end lies at -1,000,000 * 1000 = -1e9 design units. The import ends with the
    // reading message and without a group.
    ui::ModalScript script;
    script.AnswerMessageBox(IDOK, "Fehler beim Lesen");
    DxfMitGroesse import(100, 100);
    EXPECT_EQ(Lies(import, Datei(DxfEntities("0\nLINE\n10\n-1000000\n20\n0\n11\n0\n21\n0\n", kopf), ".dxf")),
              nullptr);
    EXPECT_EQ(script.Remaining(), 0u);
}

}  // namespace

namespace {

TEST_F(DXF_ImportTest, AlmostVerticalLineAtAHugeScaleIsRefused) {
    // A millionth of a unit wide entered as 100 mm: the frames would leave
    // design values (the fuzzer's find).
    ui::ModalScript script;
    // The width factor is 1000 / 0.000001 = 1e9, although both numbers in the file are harmless by
    // themselves.
    script.AnswerMessageBox(IDOK, "Fehler beim Lesen");
    DxfMitGroesse import(100, 100);
    EXPECT_EQ(Lies(import, Datei(DxfEntities("0\nLINE\n10\n0\n20\n0\n11\n0.000001\n21\n10\n"), ".dxf")),
              nullptr);
    EXPECT_EQ(script.Remaining(), 0u);
}

}  // namespace

namespace {

// An arc of a kilometre's radius in a few bytes: its outline's box is
// sampled a bounded number of times per segment, so the import takes no
// minutes (it took over a minute under the sanitizers).
TEST_F(DXF_ImportTest, AnArcOfAKilometresRadiusImportsAtOnce) {
    // A steady clock, so a change of the system time cannot distort the measurement.
    const auto anfang = std::chrono::steady_clock::now();
    // The end angle of 9050 degrees is 25 full turns plus 50, so the sweep is far more than one
    // circle. Only the time is checked; whether a group comes back is left open.
    auto g = Eins("0\nARC\n10\n0\n20\n0\n40\n999999910\n50\n0\n51\n9050\n");
    EXPECT_LT(std::chrono::steady_clock::now() - anfang, std::chrono::seconds(10));
    (void)g;
}

}  // namespace
