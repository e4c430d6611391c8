// Corner, connection kind and closed flag of a complex fill's current point
// or contour, and their queries.

#include "PunkteTestHilfen.h"
#include "model/outline/schnitte/SchnittMarken.h"

using namespace punkte_test;
using outline_test::kGerade;
using outline_test::kKurve;

namespace {

// Sets and clears point flags through the editing context and reads them back from the kind bits
// of the contour points. A test first places the current selection with Stelle, then calls a
// setter or query on the fill, which finds its contour and point through that selection. The
// setters return whether they took effect, and the connection kind is also handed on through the
// context's m_wFlaechenForm. The later fixtures repeat this on fills with cut lines, where the
// marks in the same kind bits must survive the edits.
constexpr uint16_t kGeschlossen = 0x0004;
constexpr uint16_t kEcke = 0x0008;

class Flags : public PunkteUmgebung {
protected:
    void SetUp() override {
        PunkteUmgebung::SetUp();
        Setze(fill.GetAussenkurve(), Quadrat(0, 0, 100));
        fill.GetLochkurven().AddTail(Quadrat(20, 20, 20));
        fill.GetLagelinien().AddTail(Kontur({{0, 50, kKurve}, {100, 50, kKurve}}));
    }
    uint16_t Art(const CSFloatVectArray& k, int i) const { return k.GetAt(i).kind; }
};

// The point starts with a generated corner mark. Setting the corner must replace that mark by the
// corner bit, which the exact comparison proves, and clearing it afterwards must leave the bare
// connection kind and not bring the mark back.
TEST_F(Flags, CornerSetAndClearedTakesOverAGeneratedCorner) {
    fill.GetAussenkurve().ElementAt(2).kind = kGerade | SchnittMarke::Ecke;
    Stelle({.punkt = 2});
    EXPECT_TRUE(fill.SetEckpunkt(&context, TRUE));
    EXPECT_EQ(Art(fill.GetAussenkurve(), 2), kGerade | kEcke);
    EXPECT_TRUE(fill.IsEckpunkt(&context));
    EXPECT_TRUE(fill.SetEckpunkt(&context, FALSE));
    EXPECT_EQ(Art(fill.GetAussenkurve(), 2), kGerade);
    EXPECT_FALSE(fill.IsEckpunkt(&context));
    EXPECT_TRUE(fill.IsModified());
    EXPECT_EQ(fill.GetKoordStatus(), 1);
}

// Each row has to fail without side effects. The contours have points 0 to 4 and there is one
// hole, so index 5 and hole number 2 are the first values out of range. The direction line does
// have a point 0, yet it takes neither flag.
TEST_F(Flags, RefusedWhereThereIsNoPointToFlag) {
    struct Fall {
        const char* name;
        Auswahl auswahl;
        int modus;
    } faelle[] = {
        {"point index -1", {.punkt = -1}, kModusPunkte},
        {"index past the last point", {.punkt = 5}, kModusPunkte},
        {"hole number past the list", {.loch = 2, .punkt = 0}, kModusPunkte},
        {"direction line", {.linie = 1, .punkt = 0}, kModusPunkte},
        {"edit level 1", {.punkt = 0}, kModusStichlagen},
        {"edit level 2", {.punkt = 0}, kModusSchnitte},
    };
    for (const Fall& f : faelle) {
        Stelle(f.auswahl);
        // The mode is set after the selection, so the two edit level rows differ from a valid
        // selection in nothing but the mode.
        context.m_nStichlagenModus = f.modus;
        EXPECT_FALSE(fill.SetEckpunkt(&context, TRUE)) << f.name;
        EXPECT_FALSE(fill.SetVerbindungsart(&context, 1)) << f.name;
        EXPECT_FALSE(fill.IsEckpunkt(&context)) << f.name;
    }
    // A refusal must neither mark the fill as modified nor fall back to a point of the outer
    // contour.
    EXPECT_FALSE(fill.IsModified());
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Art(fill.GetAussenkurve(), i), kGerade) << i;
    }
}

// Odd numbers mean a curve and even ones a straight line. The rows alternate, so every call after
// the first has to replace the kind left by the one before.
TEST_F(Flags, ConnectionKindByParityAlsoForTheNextPoint) {
    struct Fall {
        int art;
        uint16_t erwartet;
    } faelle[] = {{1, kKurve}, {2, kGerade}, {3, kKurve}, {0, kGerade}};
    for (const Fall& f : faelle) {
        Stelle({.loch = 1, .punkt = 1});
        // Preloaded with the closed bit and both low bits, so the exact comparison below shows
        // that the old content is replaced and not merged with the new kind.
        context.m_wFlaechenForm = kGeschlossen | 0x0003;
        ASSERT_TRUE(fill.SetVerbindungsart(&context, f.art)) << f.art;
        EXPECT_EQ(Art(*fill.GetLochkurven().GetAt(0), 1), f.erwartet) << f.art;
        EXPECT_EQ(context.m_wFlaechenForm, f.erwartet) << f.art;
        EXPECT_EQ(fill.IsKurvenpunkt(&context), f.erwartet == kKurve) << f.art;
    }
}

// The setter reports a change, not success: repeating the same state returns FALSE. It works on
// the whole contour, so a point index of -1 is enough, and the closed bit goes to all five points
// including the repeated first one.
TEST_F(Flags, ClosingTwiceAndTheClosedQuery) {
    Stelle({.loch = 1, .punkt = -1});
    EXPECT_FALSE(fill.IsKonturClosed(&context));
    EXPECT_TRUE(fill.SetKonturClosed(&context, TRUE));
    EXPECT_FALSE(fill.SetKonturClosed(&context, TRUE));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Art(*fill.GetLochkurven().GetAt(0), i), kGerade | kGeschlossen) << i;
    }
    EXPECT_TRUE(fill.IsKonturClosed(&context));
    EXPECT_TRUE(fill.SetKonturClosed(&context, FALSE));
    EXPECT_FALSE(fill.SetKonturClosed(&context, FALSE));
    EXPECT_EQ(Art(*fill.GetLochkurven().GetAt(0), 0), kGerade);
    // Direction lines are never closed.
    Stelle({.linie = 1, .punkt = 0});
    EXPECT_FALSE(fill.SetKonturClosed(&context, TRUE));
    EXPECT_FALSE(fill.IsKonturClosed(&context));
}

TEST_F(Flags, DirectionLinePointsAreCurvesAndOutOfRangeAsksTheNextPoint) {
    Stelle({.linie = 1, .punkt = 0});
    EXPECT_TRUE(fill.IsKurvenpunkt(&context));
    // Point 9 lies past the last index 4, so the answer comes from the kind held in the context,
    // and the two queries differ only in that value.
    Stelle({.punkt = 9});
    context.m_wFlaechenForm = kKurve;
    EXPECT_TRUE(fill.IsKurvenpunkt(&context));
    context.m_wFlaechenForm = kGerade;
    EXPECT_FALSE(fill.IsKurvenpunkt(&context));
}

TEST_F(Flags, DivisionLineHandsTheFlagsToTheFillArea) {
    fill.GetTeilungslinien().AddTail(Kontur({{5, 5}, {95, 95}}));
    Stelle({.teilung = 1, .punkt = 1});
    EXPECT_TRUE(fill.SetEckpunkt(&context, TRUE));
    EXPECT_EQ(fill.GetTeilungslinie(1)->GetAt(1).kind & kEcke, kEcke);
    // The outer contour also has a point 1, so this rules out that the flag went to the same index
    // on the wrong contour.
    EXPECT_EQ(Art(fill.GetAussenkurve(), 1), kGerade);
}

// A square with a hole joined to it by a cut line.
class SchnittFlags : public PunkteUmgebung {
protected:
    void SetUp() override {
        PunkteUmgebung::SetUp();
        Setze(fill.GetAussenkurve(), Quadrat(0, 0, 100));
        fill.GetLochkurven().AddTail(Quadrat(30, 30, 40));
        // The contours are closed before the cut is entered. The line at y = 50 crosses the outer
        // edge at x = 0 and the hole's edge at x = 30 and ends inside the hole.
        fill.SetKonturenClosed(1);
        int16_t n = 0;
        ASSERT_TRUE(fill.SchnittEingeben(CFloatVect(-10, 50), CFloatVect(40, 50), n));
        ASSERT_TRUE(fill.IsGegliedert());
    }
    // The first node of contour k with the mark (and the next with the other).
    int Knoten(const CSFloatVectArray& k, uint16_t marke, uint16_t folgeMarke) const {
        // Compares neighbouring points by single bits, so other flags in the kind do not matter.
        // The loop stops one short of the end because it reads i + 1, and -1 means that no such
        // pair exists.
        for (int i = 0; i + 1 < k.GetSize(); ++i) {
            if ((k.GetAt(i).kind & marke) != 0 && (k.GetAt(i + 1).kind & folgeMarke) != 0) {
                return i;
            }
        }
        return -1;
    }
};

TEST_F(SchnittFlags, CornerOnACutEndAndCurveBeforeACutSegmentAreRefused) {
    // The cut holds the hole now: the fill is one contour with a slit.
    const CSFloatVectArray& aussen = fill.GetAussenkurve();
    const int vorSegment = Knoten(aussen, SchnittMarke::Start, SchnittMarke::Ende);
    ASSERT_GE(vorSegment, 0);
    // The reference above follows the live contour, so the kinds are kept apart here to show that
    // a refused call changes nothing.
    const CSFloatVectArray vorher(aussen);
    Stelle({.punkt = vorSegment});
    EXPECT_FALSE(fill.SetEckpunkt(&context, TRUE));
    EXPECT_FALSE(fill.SetVerbindungsart(&context, 1));
    for (int i = 0; i < aussen.GetSize(); ++i) {
        EXPECT_EQ(aussen.GetAt(i).kind, vorher.GetAt(i).kind) << i;
    }
    // A plain corner of the square takes both flags.
    Stelle({.punkt = 2});
    ASSERT_EQ(aussen.GetAt(2).kind & SchnittMarke::Alle, 0);
    EXPECT_TRUE(fill.SetEckpunkt(&context, TRUE));
    EXPECT_TRUE(fill.SetVerbindungsart(&context, 1));
    // The second call must keep the corner set by the first, while the context receives the
    // connection kind without the corner bit.
    EXPECT_EQ(aussen.GetAt(2).kind & (kEcke | kKurve), kEcke | kKurve);
    EXPECT_EQ(context.m_wFlaechenForm, kKurve);
}

}  // namespace

#include <random>

#include "../schnitte/SchnittFuellungen.h"

namespace {

// Seeded random flag edits on a fill with three holes joined by cut lines
// and with direction curves: every curve stays valid on its contour, the cut
// list rebuilt from the marks equals the kept one, every contour that was
// closed stays closed, and every cut still joins its points.
class ZufallsFlags : public PunkteUmgebung {
protected:
    void SetUp() override {
        PunkteUmgebung::SetUp();
        outline_test::DreiLoecher(fill, {1400.0f, 1000.0f, 500.0f, 100.0f});
        int16_t n = 0;
        for (float x : {300.0f, 750.0f, 1200.0f}) {
            ASSERT_TRUE(fill.SchnittEingeben({x, -100}, {x, 500}, n)) << x;
        }
    }
    void Pruefe(int schritt) {
        // Curve list k belongs to the contour with index k, so the curves are tested against a
        // closed spline of that same contour.
        for (int k = 0; k < int(fill.GetLagenListen().GetCount()); ++k) {
            const CSFloatVectArray& kontur = *fill.GetKonturByIndex(int16_t(k));
            EXPECT_TRUE(kontur.GetAt(0).x == kontur.GetAt(kontur.GetSize() - 1).x &&
                        kontur.GetAt(0).y == kontur.GetAt(kontur.GetSize() - 1).y)
                << schritt;
            CLagenListe* liste = fill.GetLagenListen().GetAt(k);
            const CSpline s = outline_test::Geschlossen(kontur);
            for (int n = 0; n < int(liste->GetCount()); ++n) {
                EXPECT_TRUE(liste->GetAt(n)->CheckPositionen(s)) << schritt << " curve " << n;
            }
        }
        CSchnittListe neu;
        fill.BuildSchnittListe(neu);
        // The counts must match first, because the loop below asks both lists for the same cut
        // numbers, which start at 1.
        ASSERT_EQ(neu.GetCount(), fill.GetSchnittAnzahl()) << schritt;
        for (int n = 1; n <= fill.GetSchnittAnzahl(); ++n) {
            CFloatVect a;
            CFloatVect b;
            CFloatVect c;
            CFloatVect d;
            ASSERT_TRUE(fill.GetSchnitt(n)->GetEndpoints(a, b)) << schritt;
            ASSERT_TRUE(fill.GetSchnitt(n, &neu)->GetEndpoints(c, d)) << schritt;
            EXPECT_EQ(a, c) << schritt;
            EXPECT_EQ(b, d) << schritt;
        }
        neu.DeleteAll();
    }
};

TEST_F(ZufallsFlags, FlagEditsKeepCurvesAndCutsSound) {
    std::mt19937 zufall(2024);
    const int schnitte = fill.GetSchnittAnzahl();
    ASSERT_GT(schnitte, 0);
    // Checks the fill before the first edit, labelled -1, so that a faulty start is not blamed on
    // step 0.
    Pruefe(-1);
    for (int schritt = 0; schritt < 150; ++schritt) {
        // 0 stands for the outer contour and 1 upwards for the secondary ones, hence the + 1 in
        // the draw.
        const int neben = int(zufall() % (fill.GetNebenkonturen().GetCount() + 1));
        const CSFloatVectArray& kontur = *fill.GetKonturByIndex(int16_t(neben));
        Stelle({.neben = neben, .punkt = int(zufall() % kontur.GetSize())});
        switch (zufall() % 3) {
        case 0:
            // The results are ignored on purpose here: a draw may hit a cut end, where the setter
            // refuses, and the check afterwards must hold either way.
            fill.SetEckpunkt(&context, zufall() % 2 == 0);
            break;
        case 1:
            fill.SetVerbindungsart(&context, int(zufall() % 2));
            break;
        default:
            fill.SetKonturClosed(&context, zufall() % 2 == 0);
            break;
        }
        Pruefe(schritt);
    }
    EXPECT_EQ(fill.GetSchnittAnzahl(), schnitte);
}

}  // namespace
