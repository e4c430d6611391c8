/*
 * Draws short rows of stitches into a small picture and reads pixels and pixel counts back to pin
 * down what a stitch object paints. Three fixtures cover plain drawing, the lines around the
 * current stitch and the function symbols. Each pairs a picture with a context and an object:
 * stitches go into the object, limits and flags into the context, and a drawing call can change
 * the picture, the pen position and the machine state. Since that state survives a call, a second
 * drawing need not start like the first.
 */
#include <vector>

#include <gtest/gtest.h>

#include "../ModelUmgebung.h"
#include "DarstellungsBild.h"
#include "model/DarstellungsKontext.h"
#include "model/EingabeKontext.h"
#include "model/StichObject.h"
#include "model/blocks/SymbolGlyph.h"
#include "platform/gdi/GdiTypes.h"

namespace {

// The target needle shares the flag word with the change itself, so this one value both asks for
// the change and names needle 3.
constexpr uint16_t kNadel3 = StichFlag::Nadelwechsel | 3;

// A limit of 30 for a stitch and 50 for hiding lets spacings of 10 or 20 come out as solid lines,
// while a move of 60 leaves no pixels.
class StichObjectZeichnen : public ModelUmgebung {
protected:
    void SetUp() override {
        ModelUmgebung::SetUp();
        k.m_nMaximalerStich = 30;
        k.m_nSticheAusblendenAb = 50;
        k.m_bFadenschneidenAusblenden = 0;
    }
    // Stitches along y = 10 at the given x positions, the first entered
    // from where the pen already is.
    void Linie(const std::vector<int>& xs, const std::vector<uint16_t>& flags = {}) {
        // flags may be shorter than xs, and the missing entries count as 0; xs itself must hold at
        // least one value because xs[0] is read below.
        for (size_t i = 0; i < xs.size(); ++i) {
            objekt.GetStiche().Add(CSFloatVect(xs[i], 10, i < flags.size() ? flags[i] : 0));
        }
        // The pen already stands on the first stitch, so the way into it has no length and adds
        // nothing to the pixel counts.
        k.MoveTo(&bild.dc, CFloatVect(xs[0], 10));
    }
    int Zeichnen() { return objekt.DrawStiche(&bild.dc, CFloatVect(0, 0), &k); }
    // Lit pixels of the row y = 10 in [x0, x1).
    int Reihe(int x0, int x1) const { return bild.Gesetzt(x0, 10, x1, 11); }

    DarstellungsBild bild{200, 40};
    CDarstellungsKontext k;
    CStichObject objekt;
};

TEST_F(StichObjectZeichnen, StitchesAreDrawnInTheNeedleColourAndThePenEndsAtTheEnd) {
    Linie({5, 15, 25});
    EXPECT_EQ(Zeichnen(), 1);
    // The window spans 21 pixels, 5 to 25; the lines light 5 to 14 and 15 to 24, which makes 20.
    EXPECT_EQ(Reihe(5, 26), 20);  // the end pixel of a line stays clear
    EXPECT_EQ(bild.At(20, 10), NadelRGB(1));
    EXPECT_EQ(k.m_Position, CFloatVect(25, 10));
    EXPECT_EQ(objekt.GetNadel(), 1);  // taken from the machine state
}

TEST_F(StichObjectZeichnen, AHiddenStitchIsPassedAndTheNextRunStartsAtItsEnd) {
    Linie({5, 15, 75, 85});  // 60 reaches the hide limit of 50
    Zeichnen();
    EXPECT_EQ(Reihe(5, 16), 10);
    EXPECT_EQ(Reihe(17, 75), 0);
    EXPECT_EQ(Reihe(75, 86), 10);
}

TEST_F(StichObjectZeichnen, MaximalerStichDecidesBetweenStitchAndJump) {
    k.m_nMaximalerStich = 127;
    k.m_nSticheAusblendenAb = 9999;
    struct Fall {
        const char* name;
        int laenge;
        bool durchgehend;
    } faelle[] = {{"a move of 126 is a stitch", 126, true}, {"a move of 127 is a jump", 127, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        bild.Leeren();
        objekt.GetStiche().RemoveAll();
        Linie({10, 10 + f.laenge});
        Zeichnen();
        // For 126 the window is 11 to 135, 125 pixels and all lit; for 127 it must be broken, with
        // 1 to 94 lit (127 * 3 / 4 is 95).
        const int lit = Reihe(11, 10 + f.laenge);
        if (f.durchgehend) {
            EXPECT_EQ(lit, f.laenge - 1);
        } else {
            EXPECT_GT(lit, 0);
            EXPECT_LT(lit, f.laenge * 3 / 4);
        }
    }
}

TEST_F(StichObjectZeichnen, TrimsAreHiddenOnlyWhileAsked) {
    for (BYTE ausblenden : {0, 1}) {
        SCOPED_TRACE(int(ausblenden));
        bild.Leeren();
        objekt.GetStiche().RemoveAll();
        k.m_bFadenschneidenAusblenden = ausblenden;
        Linie({5, 15, 40, 45}, {0, 0, StichFlag::Fadenschneiden, 0});
        Zeichnen();
        // The gap is empty exactly in the pass that hides trims; the move is 25 long, below both
        // limits, so length plays no part.
        EXPECT_EQ(Reihe(17, 39) == 0, ausblenden == 1);
        EXPECT_EQ(Reihe(41, 45), 4);
    }
}

TEST_F(StichObjectZeichnen, ANeedleChangeEndsTheRunAndSwitchesTheColour) {
    // The flag sits on stitch 5 at x = 50: the line from 40 to 50 still belongs to needle 1, the
    // one from 50 on to needle 3.
    Linie({0, 10, 20, 30, 40, 50, 60, 70}, {0, 0, 0, 0, 0, kNadel3, 0, 0});
    Zeichnen();
    EXPECT_EQ(bild.At(45, 10), NadelRGB(1));  // into stitch 5: still needle 1
    EXPECT_EQ(bild.At(55, 10), NadelRGB(3));
    EXPECT_EQ(bild.At(65, 10), NadelRGB(3));
    EXPECT_EQ(k.m_Zustand.GetNadel(), 3);
}

TEST_F(StichObjectZeichnen, TheObjectsNeedleGoesIntoTheStateWhenAsked) {
    objekt.SetNadel(5);
    objekt.SetModeBits(1);
    // Turns the flow round: in the first test the object takes its needle from the state, here the
    // object's 5 overrides the state.
    k.m_dwFlags |= DarstellungsFlag::ObjektNadel;
    Linie({5, 25});
    Zeichnen();
    EXPECT_EQ(k.m_Zustand.GetNadel(), 5);
    EXPECT_EQ(bild.At(15, 10), NadelRGB(5));
}

TEST_F(StichObjectZeichnen, ABorerDrawsMarkersAndNoLines) {
    k.m_Zustand.m_Bohren = 1;
    k.m_dwFlags |= DarstellungsFlag::GrossePunkte;
    Linie({20, 40, 60});
    Zeichnen();
    EXPECT_TRUE(objekt.GetModeBit2());
    EXPECT_EQ(bild.At(30, 10), kWeiss);
    EXPECT_EQ(bild.At(50, 10), kWeiss);
    for (int x : {20, 40, 60}) {
        EXPECT_EQ(bild.At(x, 10), RGB(0, 0, 0)) << x;
        EXPECT_EQ(bild.At(x, 8), RGB(0, 0, 0)) << x;  // a cross
    }
}

TEST_F(StichObjectZeichnen, ARangeOfMinusOneOnlyMovesToTheEnd) {
    Linie({5, 15, 25});
    k.m_nStichVon = -1;
    // The end, 4, lies beyond the last index, 2, and the pen still stops on the last stitch at 25.
    k.m_nStichBis = 4;
    EXPECT_EQ(Zeichnen(), 1);
    EXPECT_EQ(bild.Gesetzt(), 0);
    EXPECT_EQ(k.m_Position, CFloatVect(25, 10));
}

TEST_F(StichObjectZeichnen, ARangeDrawsItsStitchesAndTheOneIntoIt) {
    Linie({0, 20, 40, 60, 80, 100});
    k.m_nStichVon = 2;
    k.m_nStichBis = 3;
    Zeichnen();
    EXPECT_EQ(Reihe(1, 20), 0);
    EXPECT_EQ(Reihe(21, 40), 19);  // into stitch 2
    EXPECT_EQ(Reihe(41, 60), 19);
    EXPECT_EQ(Reihe(61, 100), 0);
}

TEST_F(StichObjectZeichnen, DrawingSwitchedOffDrawsNothing) {
    Linie({5, 15});
    k.m_dwFlags &= ~DarstellungsFlag::Zeichnen;
    EXPECT_EQ(Zeichnen(), 0);
    EXPECT_EQ(bild.Gesetzt(), 0);
    // The pen position advances even though no pixel changes.
    EXPECT_EQ(k.m_Position, CFloatVect(15, 10));
}

TEST_F(StichObjectZeichnen, ASequinStitchShowsItsSequinAtTheStitchBefore) {
    k.m_Pailletten.eintrag[0] = PaillettenEintrag{2, 2, 16, 16, 0, 0, RGB(0, 0, 90)};
    // Sub-code 1: right device, size a, on.
    Linie({10, 20, 30, 50, 60}, {0, 0, 0, StichFlag::Paillette | 1, 0});
    Zeichnen();
    // The flagged stitch is at x = 50, but the sequin is looked for around x = 30, the stitch
    // before it.
    EXPECT_GT(bild.Gesetzt(23, 0, 38, 40), 0);
    int blau = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 20; x < 41; ++x) {
            blau += bild.At(x, y) == RGB(0, 0, 90) ? 1 : 0;
        }
    }
    EXPECT_GT(blau, 10);
    EXPECT_EQ(Reihe(31, 50), 19);  // the stitch from the sequin on is drawn
}

TEST_F(StichObjectZeichnen, TheSameObjectDrawsTheSamePicture) {
    Linie({3, 17, 90, 95, 140}, {0, 0, StichFlag::Fadenschneiden, kNadel3, 0});
    Zeichnen();
    const auto erstes = bild.Pixel();
    bild.Leeren();
    // A fresh context, because the first drawing left needle 3 in k and would start the second one
    // in another colour.
    CDarstellungsKontext zweiter;
    zweiter.m_nMaximalerStich = 30;
    zweiter.m_nSticheAusblendenAb = 50;
    zweiter.MoveTo(&bild.dc, CFloatVect(3, 10));
    objekt.DrawStiche(&bild.dc, CFloatVect(0, 0), &zweiter);
    EXPECT_EQ(bild.Pixel(), erstes);
}

class StichKonstruktion : public ModelUmgebung {
protected:
    void SetUp() override {
        ModelUmgebung::SetUp();
        for (int x : {0, 20, 40, 60, 80}) {
            objekt.GetStiche().Add(CSFloatVect(x + 10, 10, 0));
        }
        ctx.m_Position = CFloatVect(0, 0);
        ctx.m_nMaximalerStich = 127;
        ctx.m_nSticheAusblendenAb = 9999;
    }
    // Which of the four segments (into stitches 1 to 4) are drawn.
    std::vector<bool> Segmente() const {
        std::vector<bool> s;
        for (int i = 0; i < 4; ++i) {
            s.push_back(bild.At(20 + 20 * i, 10) != kWeiss);
        }
        return s;
    }
    DarstellungsBild bild{120, 20};
    CEingabeKontext ctx;
    CStichObject objekt;
};

TEST_F(StichKonstruktion, TheStitchesAroundTheCurrentOneByMode) {
    struct Fall {
        // ergebnis works as two bits in these rows: 1 if the line into the current stitch is
        // wanted but missing, 2 if the line out of it is. Index -1 in mode 1 lacks both and gives
        // 3.
        int index, mode, ergebnis;
        std::vector<bool> segmente;
    } faelle[] = {
        {-1, 2, 2, {false, false, false, false}}, {-1, 1, 3, {false, false, false, false}},
        {0, 2, 0, {true, false, false, false}},   {0, 1, 1, {true, false, false, false}},
        {2, 2, 0, {false, false, true, false}},   {2, 3, 0, {true, true, true, true}},
        {1, 3, 0, {true, true, true, false}},     {2, 1, 0, {false, true, true, false}},
        {4, 2, 2, {false, false, false, false}},  {4, 3, 2, {false, false, false, true}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "index " << f.index << " mode " << f.mode);
        bild.Leeren();
        ctx.m_EditAuswahl.m_PunktIndex = f.index;
        EXPECT_EQ(objekt.DrawKonstruktion(&bild.dc, &ctx, f.mode, CFloatVect()), f.ergebnis);
        EXPECT_EQ(Segmente(), f.segmente);
    }
}

class FunktionsSymbole : public ModelUmgebung {
protected:
    void SetUp() override {
        ModelUmgebung::SetUp();
        AddSymbolBitmap();
        objekt.GetStiche().Add(CSFloatVect(0, 0, 0));
        objekt.GetStiche().Add(CSFloatVect(30, 40, 0));
        objekt.GetStiche().Add(CSFloatVect(60, 40, StichFlag::Stop));
        objekt.GetStiche().Add(CSFloatVect(90, 40, kNadel3));
        objekt.GetStiche().Add(CSFloatVect(120, 40, 0));
    }
    // The symbol cell drawn with its lower left corner at (x, 40).
    int Zelle(int x) const { return bild.Gesetzt(x, 40 - kSymbolZelleHoehe, x + 20, 40); }
    DarstellungsBild bild{160, 60};
    CEingabeKontext ctx;
    CStichObject objekt;
};

TEST_F(FunktionsSymbole, SymbolsSitWhereTheMachinePerformsTheFunction) {
    EXPECT_EQ(objekt.DrawFunktionsSymbole(&bild.dc, &ctx, CNeedleSet(-1), 0x7), 5);
    EXPECT_GT(Zelle(30), 0);  // the stop before stitch 2, at stitch 1
    EXPECT_EQ(bild.At(30 + 12, 40 - 20), RGB(200, 0, 0));
    EXPECT_GT(Zelle(60), 0);  // needle 3 at stitch 2
    EXPECT_EQ(ctx.m_Zustand.GetNadel(), 3);
}

TEST_F(FunktionsSymbole, KindsAndNeedlesFilterTheSymbols) {
    objekt.DrawFunktionsSymbole(&bild.dc, &ctx, CNeedleSet(-1), 0x2);
    EXPECT_EQ(Zelle(30), 0);
    EXPECT_GT(Zelle(60), 0);
    bild.Leeren();
    // Puts the walk back on needle 1, which nurEins contains, so the stop passes the filter.
    ctx.m_Zustand.SetNadel(1);
    CNeedleSet nurEins;
    nurEins.Set(1, true);
    objekt.DrawFunktionsSymbole(&bild.dc, &ctx, nurEins, 0x7);
    EXPECT_GT(Zelle(30), 0);
    EXPECT_EQ(Zelle(60), 0);  // the change to needle 3 is not shown
}

}  // namespace
