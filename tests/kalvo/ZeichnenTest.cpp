// Design drawing: mapping, jumps, trims, repeats, bands, sequins, the
// special modes, filters and stop modes, stepwise drawing, error texts and
// the realistic drawing in bands. Pictures of 100 x 100 pixels with a
// design rectangle of 100 x 100 units at scale 1: a design point (x, y)
// lands on pixel (x, 99 - y).

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "ZeichnenUmgebung.h"
#include "kalvo/darst/Messen.h"
#include "kalvo/darst/MusterZeichner.h"
#include "platform/gdi/DibSection.h"
#include "platform/gdi/TextTypes.h"

namespace {

using namespace zeichnen_test;
using muster_datei::NadelAus;
using muster_datei::NadelEin;

// Draws small designs into pictures in memory and checks single pixels, colour counts or whole
// images. A test sets header bytes in m_inhalt if it needs them, opens its records with Oeffne,
// sets options on the design and paints with Zeichne; SetDC then sends the same design to a second
// picture for comparison. Stitches are steps relative to the last point, and y grows upward in
// design units but downward in pixels. The realistic tests draw one design whole and in bands, and
// follow progress through two globals that the callback Melde reads and writes.
const CRect kQuadrat(0, 100, 100, 0);  // left, top, right, bottom (design units)
// Top is less than bottom, so y runs downward here, against kQuadrat; drawings into it are
// mirrored to stand upright.
const CRect kZiel(0, 0, 100, 100);

Satz Wechsel(int nadel) {
    return Befehl(3, nadel, false, true);
}

class ZeichnenTest : public ZeichnenUmgebung {};

TEST_F(ZeichnenTest, TargetWithYDownwardDrawsUprightAndYUpwardIsNotFlipped) {
    // The line goes up to (0, 70), then right to (20, 70). Its horizontal part lands on row 99 -
    // 70 = 29, and would be near row 69 if the picture stood on its head.
    const std::vector<Satz> saetze = {Stich(0, 70), Stich(20, 0)};
    Bild unten(100, 100);
    CMusterDarst& m = Oeffne(saetze, unten, kQuadrat);
    ASSERT_EQ(Zeichne(m, kZiel), 1);
    EXPECT_EQ(unten.At(10, 29), F(1));  // design y 70 in the upper part
    EXPECT_EQ(unten.At(10, 69), kWeiss);

    Bild oben(100, 100);
    m.SetDC(&oben.dc);
    // With top and bottom exchanged the target's y already points up, so y = 70 stays on row 70.
    ASSERT_EQ(Zeichne(m, CRect(0, 100, 100, 0)), 1);
    EXPECT_EQ(oben.At(10, 70), F(1));
    EXPECT_EQ(oben.At(10, 29), kWeiss);
}

TEST_F(ZeichnenTest, ScaleZeroFitsOneThousandthShortAndCentres) {
    Bild bild(101, 101);
    CMusterDarst& m = Oeffne({Stich(200, 100)}, bild, CRect(0, 100, 200, 0));
    ASSERT_EQ(Zeichne(m, CRect(0, 0, 101, 101), 0.0), 1);
    const AUSGABE_ABBILDUNG& a = Daten(m).abbildung;
    // n is the scale in thousandths: the smaller of 505 and 1010, less 1. At 504 the design is 50
    // pixels high and takes the full width, so only oy has room to centre.
    EXPECT_EQ(a.n, 504);  // min(101000 / 200, 101000 / 100) - 1
    EXPECT_EQ(a.ox, 0);
    EXPECT_EQ(a.oy, 25);  // (101 - 50) / 2
    EXPECT_TRUE(a.gespiegelt);
}

TEST_F(ZeichnenTest, ShortJumpsAreJoinedAndLongOnesLeaveAGap) {
    struct Fall {
        int sprung;
        bool verbunden;
    };
    for (const Fall& f : {Fall{20, true}, Fall{50, false}}) {
        SCOPED_TRACE(f.sprung);
        Bild bild(100, 100);
        // The last argument, 30, is the longest jump length to be joined here: 20 lies below it,
        // 50 above. The needle is off only for the jump itself, which starts at x = 15.
        CMusterDarst& m = Oeffne({Stich(10, 50), Stich(5, 0), NadelAus(), Stich(f.sprung, 0),
                                  NadelEin(), Stich(5, 0), Stich(5, 0)},
                                 bild, kQuadrat, 1, 0, 30);
        ASSERT_EQ(Zeichne(m, kZiel), 1);
        // This is the middle of the jump, x = 25 or x = 40.
        EXPECT_EQ(bild.At(15 + f.sprung / 2, 49), f.verbunden ? F(1) : kWeiss);
        // A long jump restarts the line at the first stitch after it.
        EXPECT_EQ(bild.At(22 + f.sprung, 49), F(1));
    }
}

TEST_F(ZeichnenTest, WithTheTrimOptionATrimBreaksTheLine) {
    for (int option : {0, 1}) {
        SCOPED_TRACE(option);
        Bild bild(100, 100);
        CMusterDarst& m =
            Oeffne({Stich(0, 50), Stich(10, 0), Befehl(5), Stich(20, 0), Stich(10, 0)}, bild,
                   kQuadrat, 1, option);
        ASSERT_EQ(Zeichne(m, kZiel), 1);
        EXPECT_EQ(bild.At(20, 49), option != 0 ? kWeiss : F(1));
        EXPECT_EQ(bild.At(35, 49), F(1));
    }
}

TEST_F(ZeichnenTest, RepeatJumpWithCountTwoGivesThreeCopiesTheOuterInTheRepeatColour) {
    Bild bild(100, 100);
    // The rectangle starts at x = -50, so the design's own line at x = 0 lands on column 50.
    CMusterDarst& m = Oeffne({Befehl(138, 0), Stich(0, 50)}, bild, CRect(-50, 100, 50, 0));
    m.SetRapportbreite(30);
    // One copy on either side at a distance of 30: columns 20 and 80 beside the original at 50.
    m.SetRapportAnzahl(2);
    m.SetMitRapportFarbe(1);
    m.SetRapportFarbe(RGB(1, 2, 3));
    ASSERT_EQ(Zeichne(m, kZiel), 1);
    EXPECT_EQ(bild.At(20, 70), RGB(1, 2, 3));
    EXPECT_EQ(bild.At(50, 70), F(1));
    EXPECT_EQ(bild.At(80, 70), RGB(1, 2, 3));
    EXPECT_EQ(bild.At(35, 70), kWeiss);
}

TEST_F(ZeichnenTest, PaintGrayDrawsGreyAndRestoresThePalette) {
    Bild bild(100, 100);
    CMusterDarst& m = Oeffne({Stich(0, 50)}, bild, kQuadrat);
    // A value of the test's own, so that putting back a default palette instead of the one in
    // force would show.
    m.SetPalEntry(0, RGB(9, 9, 9));
    std::vector<unsigned long> vorher;
    for (int i = 0; i < 104; ++i) {
        vorher.push_back(m.GetPalEntry(i));
    }
    ASSERT_EQ(m.PaintGray(CRect(0, 0, 100, 100)), 1);
    // Without this check a call that drew nothing would pass, as the palette would be unchanged
    // then too.
    EXPECT_GT(bild.Zaehle(RGB(0x7F, 0x7F, 0x7F)), 10);
    for (int i = 0; i < 104; ++i) {
        EXPECT_EQ(m.GetPalEntry(i), vorher[size_t(i)]) << i;
    }
}

TEST_F(ZeichnenTest, ThicknessMinusOneDrawsBandsTwoUnitsWide) {
    Bild bild(100, 100);
    CMusterDarst& m = Oeffne({Stich(10, 50), Stich(30, 0), Stich(0, -30)}, bild, kQuadrat);
    // A negative thickness counts in design units; at scale 1 the band of two units is two pixels
    // wide.
    m.SetLinienDicke(-1.0);
    ASSERT_EQ(Zeichne(m, kZiel), 1);
    const auto spalte = [&](int x) {
        int n = 0;
        for (int y = 0; y < 100; ++y) {
            n += bild.At(x, y) == F(1) ? 1 : 0;
        }
        return n;
    };
    const auto zeile = [&](int y) {
        int n = 0;
        for (int x = 30; x < 100; ++x) {  // right of the first, slanting segment
            n += bild.At(x, y) == F(1) ? 1 : 0;
        }
        return n;
    };
    // Column 25 meets only the horizontal segment, x 10 to 40 at y = 50. Row 65 is y = 34 and
    // meets the vertical one at x = 40, which runs from y = 50 down to 20.
    EXPECT_EQ(spalte(25), 2);  // across the horizontal segment
    EXPECT_EQ(zeile(65), 2);   // across the vertical one
}

TEST_F(ZeichnenTest, SequinKindFourDrawsTheSequinsOfBothDevices) {
    KopfKl& kl = m_inhalt.kopfKl;
    kl[762] = kl[786] = 10;  // kind 0: hole 10, disc 30
    kl[763] = kl[787] = 30;
    kl[770] = kl[790] = 10;  // kind 2: hole 10, disc 50
    kl[771] = kl[791] = 50;
    Bild bild(100, 100);
    // One record gives two sequins, kind 0 in colour 100 and kind 2 in colour 102. Colour 101 must
    // stay away, as no kind 1 is asked for.
    CMusterDarst& m = Oeffne({Stich(50, 50), Befehl(11, 14)}, bild, kQuadrat);
    ASSERT_EQ(Zeichne(m, kZiel), 1);
    EXPECT_GT(bild.Zaehle(F(100)), 20);
    EXPECT_GT(bild.Zaehle(F(102)), 20);
    EXPECT_EQ(bild.Zaehle(F(101)), 0);
    bild.Speichere("zeichnen_pailletten.png");
    // Without the option bit no sequin is drawn.
    Bild ohne(100, 100);
    m.SetDC(&ohne.dc);
    ASSERT_EQ(Zeichne(m, kZiel, 1.0, 0, 0), 1);
    EXPECT_EQ(ohne.Zaehle(F(100)) + ohne.Zaehle(F(102)), 0);
}

// Special modes: (20, 20) reached with the needle off, then the mode.
struct SonderFall {
    const char* name;
    // The same mode number draws differently below 3 and from 3 on, so the cases come in two
    // groups.
    int datenArt;
    // Only the records of the mode itself; the test puts the way to (20, 20) in front.
    std::vector<Satz> saetze;
    std::vector<CPoint> an;   // design points drawn in needle 1's colour
    std::vector<CPoint> aus;  // design points left white
};

TEST_F(ZeichnenTest, SpecialModesDrawTheirLines) {
    // Offsets count from (20, 20), not from the last point. For A and B in turn, A is (50, 20) and
    // B is (20, 50); the points (35, 20), (20, 35) and (35, 35) are the middles of the lines start
    // to A, start to B and A to B. Drawing to A with (30, 0) and (30, 30) goes on from (50, 20) to
    // (50, 50), so its middle (50, 35) is set and (35, 35), on the direct way from the start,
    // stays white.
    const std::vector<SonderFall> faelle = {
        {"below 3, mode 0 draws nothing",
         1,
         {Sonder(0, 0, true, false), SonderStich(30, 0), Sonder(0, 0, false, true)},
         {},
         {{35, 20}}},
        {"below 3, mode 1 alternates A and B",
         1,
         {Sonder(1, 0, true, false), SonderStich(30, 0), SonderStich(0, 30),
          Sonder(1, 0, false, true)},
         {{35, 20}, {20, 35}, {35, 35}},
         {{50, 35}}},
        {"below 3, mode 2 sets B twice first",
         1,
         {Sonder(2, 0, true, false), SonderStich(0, 30), SonderStich(10, 30), SonderStich(30, 0),
          SonderStich(30, 30), Sonder(2, 0, false, true)},
         {{35, 20}, {50, 35}},
         {{20, 35}, {25, 50}}},
        {"below 3, mode 3 draws to A",
         1,
         {Sonder(3, 0, true, false), SonderStich(30, 0), SonderStich(30, 30),
          Sonder(3, 0, false, true)},
         {{35, 20}, {50, 35}},
         {{35, 35}}},
        {"from 3, mode 0 alternates A and B",
         3,
         {Sonder(1, 0, true, false), SonderStich(30, 0), SonderStich(0, 30),
          Sonder(1, 0, false, true)},
         {{35, 20}, {20, 35}, {35, 35}},
         {{50, 35}}},
        {"from 3, mode 1 draws to A",
         3,
         {Sonder(1, 1, true, false), SonderStich(30, 0), SonderStich(30, 30),
          Sonder(1, 0, false, true)},
         {{35, 20}, {50, 35}},
         {{35, 35}}},
        {"from 3, mode 2 draws to A",
         3,
         {Sonder(1, 2, true, false), SonderStich(30, 0), Sonder(1, 0, false, true)},
         {{35, 20}},
         {{20, 35}}},
        {"from 3, mode 3 with bit 15 only sets B",
         3,
         {Sonder(1, 3, true, false), SonderStich(0, 30, true), SonderStich(30, 0),
          Sonder(1, 0, false, true)},
         {{35, 20}},
         {{20, 35}}},
        {"from 3, suspended draws nothing",
         3,
         {Sonder(1, 1, true, false), Steuerung(12, 1), SonderStich(30, 0),
          Sonder(1, 0, false, true)},
         {},
         {{35, 20}}},
    };
    for (const SonderFall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::vector<Satz> saetze = {NadelAus(), Stich(20, 20), NadelEin()};
        saetze.insert(saetze.end(), f.saetze.begin(), f.saetze.end());
        Bild bild(100, 100);
        CMusterDarst& m = Oeffne(saetze, bild, kQuadrat, f.datenArt, 0, 1000);
        ASSERT_EQ(Zeichne(m, kZiel), 1);
        for (const CPoint& p : f.an) {
            EXPECT_EQ(bild.At(p.x, 99 - p.y), F(1)) << p.x << "," << p.y;
        }
        for (const CPoint& p : f.aus) {
            EXPECT_EQ(bild.At(p.x, 99 - p.y), kWeiss) << p.x << "," << p.y;
        }
        // White sample points alone could miss a stray line elsewhere, so a case that draws
        // nothing must leave the whole picture blank.
        if (f.an.empty()) {
            EXPECT_EQ(bild.Gesetzt(), 0);
        }
    }
}

TEST_F(ZeichnenTest, ANegativeFilterDrawsOnlyTheLaserPathInTheLaserColour) {
    // The first stitch lies between Befehl(32, 1) and Befehl(32, 0) and is the laser path; the 5
    // in Befehl(34, 5) is its colour. The second stitch is an ordinary one.
    const std::vector<Satz> saetze = {Befehl(32, 1), Befehl(33, 1), Befehl(34, 5),
                                      Stich(0, 50),  Befehl(32, 0), Stich(30, 0)};
    Bild laser(100, 100);
    CMusterDarst& m = Oeffne(saetze, laser, kQuadrat);
    ASSERT_EQ(Zeichne(m, kZiel, 1.0, -1), 1);
    // (0, 74) is the middle of the laser stitch, (15, 49) the middle of the ordinary one. Filter
    // -1 shows the first alone, filter 0 below leaves it out.
    EXPECT_EQ(laser.At(0, 74), F(5));
    EXPECT_EQ(laser.At(15, 49), kWeiss);
    Bild alle(100, 100);
    m.SetDC(&alle.dc);
    ASSERT_EQ(Zeichne(m, kZiel, 1.0, 0), 1);
    EXPECT_EQ(alle.At(0, 74), kWeiss);
    EXPECT_GT(alle.Zaehle(F(1)), 10);
}

TEST_F(ZeichnenTest, StopModeOneAdvancesTheNeedleAndStopModeTwoFiltersByColourChange) {
    struct Fall {
        const char* name;
        std::vector<Satz> saetze;
        int optionen;
        int farbe;
    };
    // Both cases filter for 2. In stop mode 1 the stop moves needle 1 on to 2, so the second part
    // shows in colour 2. In stop mode 2 the filter means the second colour change, so needle 3
    // shows although its number isn't 2.
    const std::vector<Fall> faelle = {
        {"stop mode 1", {Stich(0, 50), Befehl(1), Stich(30, 0)}, 3, 2},
        {"stop mode 2", {Wechsel(7), Stich(0, 50), Wechsel(3), Stich(30, 0)}, 6, 3},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Bild bild(100, 100);
        CMusterDarst& m = Oeffne(f.saetze, bild, kQuadrat);
        ASSERT_EQ(Zeichne(m, kZiel, 1.0, 2, f.optionen), 1);
        // The middle of the second stitch, which passes the filter; (0, 74) is the middle of the
        // first, which doesn't.
        EXPECT_EQ(bild.At(15, 49), F(f.farbe));
        EXPECT_EQ(bild.At(0, 74), kWeiss);
    }
}

TEST_F(ZeichnenTest, PaintToThenPaintNextEqualsPaint) {
    std::vector<Satz> saetze;
    for (int i = 0; i < 40; ++i) {
        // Records 9, 19, 29 and 39 change to needles 2, 3, 4 and 5, so the step at 15 falls inside
        // a colour and the rest has to pick up the right needle.
        saetze.push_back(i % 10 == 9 ? Wechsel(i / 10 + 2) : Stich(i % 2 == 0 ? 4 : -2, 2));
    }
    Bild ganz(100, 100);
    CMusterDarst& m = Oeffne(saetze, ganz, kQuadrat);
    ASSERT_EQ(Zeichne(m, kZiel), 1);
    Bild schritte(100, 100);
    m.SetDC(&schritte.dc);
    // PaintTo and PaintNext take no target or scale, so a full Paint has to come first. Its
    // picture is wiped afterwards so that only the stepwise drawing is compared.
    ASSERT_EQ(Zeichne(m, kZiel), 1);
    schritte.image.fill(Qt::white);
    EXPECT_EQ(m.PaintTo(15), 0);
    EXPECT_EQ(Daten(m).gezeichneteSaetze, 15);
    // The number counts from the start of the design, not from the last step: 41 is the 40 records
    // and the one after them. These calls return 0 where Paint returns 1.
    EXPECT_EQ(m.PaintNext(41), 0);
    EXPECT_EQ(Daten(m).gezeichneteSaetze, 41);
    EXPECT_EQ(schritte.image, ganz.image);
    // Two blank pictures would be equal as well.
    EXPECT_GT(ganz.Gesetzt(), 40);
}

TEST_F(ZeichnenTest, MultiHeadCopiesOneLinePerHeadStepByStepBack) {
    Bild bild(100, 100);
    CMusterDarst& m = Oeffne({Stich(0, 50)}, bild, kQuadrat);
    // The repeat width serves as the distance between heads: from column 80 the copies go 30 to
    // the left each time, to 50 and 20.
    m.SetRapportbreite(30);
    m.SetKopfanzahl(3);
    long links = 0, rechts = 0;
    m.BestimmeMaxMustersizeFuerMehrkopfKleinstick(links, rechts);
    // Origin at x 80: heads 1, 2, 3 at 80, 50 and 20.
    const CRect r(-80, 100, 20, 0);
    Bild b(100, 100);
    m.SetDC(&b.dc);
    ASSERT_EQ(m.Paint(kZiel, 1.0, r, 0, 2, 0, nullptr, 0, 1, 1, CPoint(0, 0), CRect(), nullptr), 1);
    for (int x : {80, 50, 20}) {
        EXPECT_EQ(b.At(x, 70), F(1)) << x;
    }
    EXPECT_EQ(b.At(65, 70), kWeiss);
}

TEST_F(ZeichnenTest, BoringSetsOnePixelPerStitchInItsNeedleColour) {
    Bild bild(100, 100);
    CMusterDarst& m =
        Oeffne({Wechsel(21), Befehl(4, 1, false, true), Stich(10, 10), Stich(20, 0), Stich(20, 0)},
               bild, kQuadrat);
    m.SetKopfanzahl(1);
    ASSERT_EQ(Zeichne(m, kZiel), 1);
    // Needle 21 bores in colour ((21 - 1) mod 19) + 1 = 2.
    EXPECT_EQ(bild.Zaehle(F(2)), 3);
    EXPECT_EQ(bild.At(30, 89), F(2));
    EXPECT_EQ(bild.At(20, 89), kWeiss);
}

// A packed 24-bit DIB of w x h red pixels.
std::vector<BYTE> RoteDib(int w, int h) {
    // DIB rows are padded to a multiple of four bytes: 15 pixels take 45 bytes and are stored in
    // 48.
    const int zeile = (w * 3 + 3) / 4 * 4;
    // At 24 bits there is no colour table, so the pixels follow the 40 header bytes directly. With
    // w and h of 0 only the header is left.
    std::vector<BYTE> dib(40 + size_t(zeile) * size_t(std::max(h, 0)), 0);
    BITMAPINFOHEADER k{40, w, h, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    std::memcpy(dib.data(), &k, 40);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The bytes of a pixel stand as blue, green, red, so offset 2 is red.
            dib[40 + size_t(y * zeile + x * 3 + 2)] = 255;
        }
    }
    return dib;
}

TEST_F(ZeichnenTest, BackgroundWithResolutionZeroTakes150DpiAndAnEmptyPictureDrawsNothing) {
    KalvoApp().WriteProfileInt("Druck Einstellung", "ResolutionX", 0);
    KalvoApp().WriteProfileInt("Druck Einstellung", "ResolutionY", 0);
    std::vector<BYTE> dib = RoteDib(15, 15);  // 15 pixels at 150 dpi: 25.4 units
    Bild bild(100, 100);
    CMusterDarst& m = Oeffne({Stich(0, 50)}, bild, kQuadrat);
    CRect ergebnis;
    m.SetBackgroundDIB(dib.data(), nullptr, CRect(), CRect(), CPoint(), &ergebnis, 0, 0, nullptr);
    ASSERT_EQ(Zeichne(m, kZiel), 1);
    // 15 / 150 inch is 2.54 mm, or 25.4 units of a tenth of a millimetre, cut to 25.
    EXPECT_EQ(ergebnis.Width(), 25);
    EXPECT_EQ(bild.Zaehle(RGB(255, 0, 0)), 25 * 25);  // centred, beside the design's line
    std::vector<BYTE> leer = RoteDib(0, 0);
    Bild ohne(100, 100);
    m.SetDC(&ohne.dc);
    // Replaces the first background on the same design, so red pixels in the new picture would
    // mean that the old one was still in use.
    m.SetBackgroundDIB(leer.data(), nullptr, CRect(), CRect(), CPoint(), nullptr, 0, 0, nullptr);
    ASSERT_EQ(Zeichne(m, kZiel), 1);
    EXPECT_EQ(ohne.Zaehle(RGB(255, 0, 0)), 0);
}

TEST_F(ZeichnenTest, ErrorTextsForAWrongDataKindAndAMissingFile) {
    // Draws the text alone into a blank picture of the same size. Comparing whole images also
    // shows that nothing of the design was drawn beside the message.
    const auto erwartet = [](const char* text) {
        Bild b(100, 100);
        CRect r(0, 20, 100, 100);
        b.dc.DrawText(text, -1, &r, DT_CENTER | DT_WORDBREAK | DT_NOCLIP);
        return b.image;
    };
    Bild art(100, 100);
    CMusterDarst& m = Oeffne({Stich(0, 50)}, art, kQuadrat, 5);
    EXPECT_EQ(Zeichne(m, kZiel), 0);
    // If the text left no pixels, the comparison below would hold for two blank pictures.
    EXPECT_GT(art.Gesetzt(), 0);
    EXPECT_EQ(art.image, erwartet("Unable to draw this design (wrong data type)"));

    Bild datei(100, 100);
    CMusterDarst& n = Oeffne({Stich(0, 50)}, datei, kQuadrat);
    // Removed only after Oeffne, so it is the drawing that finds the file missing.
    std::filesystem::remove(m_pfad);
    EXPECT_EQ(Zeichne(n, kZiel), 0);
    EXPECT_EQ(datei.image, erwartet("Error opening data file"));
}

TEST_F(ZeichnenTest, EmptyTargetDrawsNothing) {
    Bild bild(100, 100);
    CMusterDarst& m = Oeffne({Stich(0, 50)}, bild, kQuadrat);
    // Left equals right: the target has no width, though it is 80 high, and scale 0 would have to
    // fit the design into it.
    EXPECT_EQ(Zeichne(m, CRect(10, 10, 10, 90), 0.0), 0);
    EXPECT_EQ(bild.Gesetzt(), 0);
}

TEST_F(ZeichnenTest, ZeroHeightDesignFitsByItsWidthUprightAndCentred) {
    Bild bild(101, 101);
    CMusterDarst& m = Oeffne({Stich(100, 0)}, bild, CRect(0, 0, 100, 0));
    ASSERT_EQ(Zeichne(m, CRect(0, 0, 101, 101), 0.0), 1);
    // The height of 0 can't give a scale, so the width alone decides: 101000 / 100 - 1 = 1009. The
    // line lies on row 50, the middle of 101 rows.
    EXPECT_EQ(Daten(m).abbildung.n, 1009);
    int zeile = 0;
    for (int x = 0; x <= 100; ++x) {
        zeile += bild.At(x, 50) == F(1) ? 1 : 0;
    }
    EXPECT_GE(zeile, 100);
    // A single point: scale 1.
    Bild punkt(101, 101);
    CMusterDarst& p = Oeffne({Stich(0, 0)}, punkt, CRect(0, 0, 0, 0));
    ASSERT_EQ(Zeichne(p, CRect(0, 0, 101, 101), 0.0), 1);
    // With neither width nor height there is nothing to fit, and n stays at 1000 thousandths.
    EXPECT_EQ(Daten(p).abbildung.n, 1000);
}

TEST_F(ZeichnenTest, NeedleAbove99TakesItsColourModulo99) {
    Bild bild(100, 100);
    CMusterDarst& m = Oeffne({Wechsel(150), Stich(0, 50)}, bild, kQuadrat);
    ASSERT_EQ(Zeichne(m, kZiel), 1);
    // 150 - 99 = 51.
    EXPECT_EQ(bild.At(0, 74), F(51));
}

TEST_F(ZeichnenTest, RepeatSettingAbove9TakesTheNeedleOfItsRepeatCode) {
    Bild bild(100, 100);
    CMusterDarst& m = Oeffne({Befehl(133, 12, false, true), Stich(0, 50)}, bild, kQuadrat);
    ASSERT_EQ(Zeichne(m, kZiel), 1);
    // This ties the drawing to RapportNadel, whatever that returns for 12; the table below pins
    // the function itself for 0 to 9.
    EXPECT_EQ(bild.At(0, 74), F(RapportNadel(12)));
    // The table of the machines for 0..9.
    const int tabelle[10] = {1, 1, 2, 1, 2, 3, 1, 2, 3, 4};
    for (int p = 0; p < 10; ++p) {
        EXPECT_EQ(RapportNadel(p), tabelle[p]) << p;
    }
}

TEST_F(ZeichnenTest, BandsAreTheHeightOverTheBandHeightRoundedUp) {
    // 1000 x 4000 pixels at 24 bits: three bands of 1336 rows and 1328 left.
    const BAND_AUFTEILUNG b = TeileInBaender(4000, 1000, 3, 4000000);
    // A row takes 3000 bytes, so 4000000 bytes hold 1333 rows, taken up to 1336. Two full bands
    // cover 2672 rows and leave 1328.
    EXPECT_EQ(b.bandHoehe, 1336);
    EXPECT_EQ(b.baender, 3);
    EXPECT_EQ(b.letzteHoehe, 1328);
    const BAND_AUFTEILUNG eins = TeileInBaender(61, 64, 3, 4000000);
    EXPECT_EQ(eins.baender, 1);
    // The band height is taken up to 64 even when the picture has only 61 rows; letzteHoehe keeps
    // the true number.
    EXPECT_EQ(eins.bandHoehe, 64);
    EXPECT_EQ(eins.letzteHoehe, 61);
}

TEST_F(ZeichnenTest, ProgressOfADesignWithoutRecordCountStaysWithin100) {
    // A count of 0 can't be divided by and reports 100. 10 of 100 records in the first of two
    // passes is 5, and more records than announced are held at 100.
    EXPECT_EQ(Fortschritt(50, 0, 1), 100);
    EXPECT_EQ(Fortschritt(10, 100, 2), 5);
    EXPECT_EQ(Fortschritt(500, 100, 1), 100);
}

// The realistic drawing: one picture against bands.
class RealistischTest : public ZeichnenUmgebung {
protected:
    // Gives n + 1 records: from (5, 5) the needle swings 40 to and fro and climbs 1 with each
    // stitch, so n close to the picture's height brings stitches to all bands and across their
    // seams.
    std::vector<Satz> Zickzack(int n) {
        std::vector<Satz> s = {Stich(5, 5)};
        for (int i = 0; i < n; ++i) {
            s.push_back(Stich(i % 2 == 0 ? 40 : -40, 1));
        }
        return s;
    }
    QImage Realistisch(int breite, int hoehe, uint32_t bandBytes, int stiche, CRect rechteck) {
        Bild bild(breite, hoehe);
        CMusterDarst& m = Oeffne(Zickzack(stiche), bild, rechteck);
        m.SetVerimo(1);
        m.SetLinienDicke(3);
        m.SetBeleuchtungEin(1);
        m.SetBeleuchtungsWinkel(90);
        m.SetBeleuchtungsHelligkeit(100);
        // Must be set before Zeichne, as the size of the bands follows from it. Nothing else
        // differs between the pictures compared below.
        Daten(m).bandBytes = bandBytes;
        EXPECT_EQ(Zeichne(m, CRect(0, 0, breite, hoehe)), 1);
        EXPECT_EQ(bild.dc.SaveDC(), 1);  // the drawing left no saved state behind
        // The picture is returned by value and outlives the local Bild it was drawn in.
        return bild.image;
    }
};

TEST_F(RealistischTest, ThreeBandsEqualOneBandPixelForPixelAlsoAtTheSeams) {
    const CRect r(0, 60, 64, 0);
    // 64 * 3 * 60 = 11520 bytes fit into one band, which makes this the reference.
    const QImage eins = Realistisch(64, 60, 4000000, 60, r);
    const QImage drei = Realistisch(64, 60, 64 * 3 * 20, 60, r);
    // Shows that the small limit really splits the picture; otherwise the comparison would set one
    // band against one band.
    EXPECT_EQ(TeileInBaender(60, 64, 3, 64 * 3 * 20).baender, 3);
    EXPECT_EQ(drei, eins);
}

TEST_F(RealistischTest, LastBandShorterThanItsHeightDrawsWithinThePicture) {
    // 100 x 400 pixels in bands of 136 rows: 128 rows are left for the last.
    const CRect r(0, 400, 100, 0);
    const QImage eins = Realistisch(100, 400, 4000000, 400, r);
    const QImage baender = Realistisch(100, 400, 40000, 400, r);
    // 40000 / 300 is 133 rows, taken up to 136; two bands cover 272 of the 400 rows. The check
    // makes sure the last band is a short one.
    EXPECT_EQ(TeileInBaender(400, 100, 3, 40000).letzteHoehe, 128);
    EXPECT_EQ(baender, eins);
}

// Melde is a plain function and can carry no state of its own, so it works through these two
// globals. A test has to set g_abbrechen and clear g_fortschritt before it draws, or it sees what
// an earlier one left.
bool g_abbrechen = false;
std::vector<unsigned short> g_fortschritt;

// Returning false asks the drawing to stop. With g_abbrechen set, 49 lets it go on and 50 ends it;
// otherwise it runs to the end.
bool Melde(unsigned short prozent) {
    g_fortschritt.push_back(prozent);
    return !(g_abbrechen && prozent >= 50);
}

TEST_F(RealistischTest, AbortAtHalfReturns0AndRestoresTheContext) {
    Bild bild(64, 64);
    std::vector<Satz> saetze = Zickzack(3000);
    CMusterDarst& m = Oeffne(saetze, bild, CRect(0, 64, 64, 0));
    // One more than the records listed, for the one that closes the file.
    const uint32_t anzahl = uint32_t(saetze.size() + 1);
    for (int i = 0; i < 4; ++i) {
        // Bytes 2 to 5 hold the record count, low byte first: 3002 is 0x0BBA, stored as BA, 0B, 0,
        // 0. With a count of 0 progress would be reported as 100 and the abort could not be placed
        // at half.
        m.GetKopfG()->at(size_t(2 + i)) = BYTE(anzahl >> (8 * i));
    }
    m.SetVerimo(1);
    m.SetLinienDicke(3);
    // Noted before the drawing; an abort must leave palette, origin and saved states as they were,
    // just as a finished drawing does.
    CPalette* palette = bild.dc.GetCurrentPalette();
    const CPoint org = bild.dc.GetViewportOrg();
    g_abbrechen = true;
    g_fortschritt.clear();
    EXPECT_EQ(Zeichne(m, CRect(0, 0, 64, 64), 1.0, 0, 2, 0, Melde), 0);
    ASSERT_FALSE(g_fortschritt.empty());
    // The last value reported is the one that was answered with false, so no further report came
    // after the abort.
    EXPECT_GE(g_fortschritt.back(), 50);
    EXPECT_LT(g_fortschritt.back(), 100);
    EXPECT_EQ(bild.dc.GetCurrentPalette(), palette);
    EXPECT_EQ(bild.dc.GetViewportOrg(), org);
    // SaveDC returns the depth of the saved states: 1 means that none was left open.
    EXPECT_EQ(bild.dc.SaveDC(), 1);
}

TEST_F(RealistischTest, RecordCountZeroReportsAtMost100) {
    Bild bild(64, 64);
    // The header's record count is left as Oeffne makes it, unlike in the abort test.
    CMusterDarst& m = Oeffne(Zickzack(1500), bild, CRect(0, 64, 64, 0));
    m.SetVerimo(1);
    g_abbrechen = false;
    g_fortschritt.clear();
    // A drawing that runs to its end returns 1 and closes with 100.
    EXPECT_EQ(Zeichne(m, CRect(0, 0, 64, 64), 1.0, 0, 2, 0, Melde), 1);
    ASSERT_FALSE(g_fortschritt.empty());
    for (unsigned short p : g_fortschritt) {
        EXPECT_LE(p, 100);
    }
    EXPECT_EQ(g_fortschritt.back(), 100);
}

TEST_F(RealistischTest, PicturesForAPersonToLookAt) {
    KopfKl& kl = m_inhalt.kopfKl;
    kl[762] = kl[786] = 20;
    kl[763] = kl[787] = 60;
    std::vector<Satz> saetze = Zickzack(40);
    saetze.push_back(Wechsel(2));
    saetze.push_back(Stich(-20, 30));
    saetze.push_back(Befehl(11, 6));
    saetze.push_back(Stich(60, 10));
    Bild schlicht(200, 200);
    CMusterDarst& m = Oeffne(saetze, schlicht, CRect(0, 100, 100, 0));
    m.SetFaktoren(100, 100, 0, 0x0105);
    ASSERT_EQ(m.Paint(CRect(0, 0, 200, 200), 0.0, m.GetMusterRect(), 0, 2, 1, nullptr, 0, 1, 1,
                      CPoint(0, 0), CRect(), nullptr),
              1);
    // The thresholds here only rule out an empty picture; the two saved files are for judging the
    // look.
    EXPECT_GT(schlicht.Zaehle(RGB(0, 0, 0)), 100);  // the markers
    schlicht.Speichere("zeichnen_schlicht_marken.png");
    Bild real(200, 200);
    // The same open design goes on to the second picture, so both show the same records, once
    // plain and once realistic.
    m.SetDC(&real.dc);
    m.SetVerimo(1);
    m.SetLinienDicke(4);
    m.SetBeleuchtungEin(1);
    m.SetBeleuchtungsWinkel(90);
    ASSERT_EQ(m.Paint(CRect(0, 0, 200, 200), 0.0, m.GetMusterRect(), 0, 2, 1, nullptr, 0, 1, 1,
                      CPoint(0, 0), CRect(), nullptr),
              1);
    EXPECT_GT(real.Gesetzt(), 500);
    real.Speichere("zeichnen_realistisch.png");
}

}  // namespace
