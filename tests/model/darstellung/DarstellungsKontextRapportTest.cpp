/*
 * Checks how a drawing is repeated over several heads. The fixture owns head tables and patterns
 * and lends them to a context through SetRapport; the numbers in m_Zustand then choose the record
 * from which GetErsterKopf and IsKopfAktiv answer. Those answers are first tested against fixed
 * lists. The picture comparison then relies on them to predict where each copy must lie, and draws
 * lines, runs, points and sequins both ways.
 */
#include <algorithm>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "../ModelUmgebung.h"
#include "DarstellungsBild.h"
#include "common/KopfSelektion.h"
#include "model/DarstellungsKontext.h"
#include "platform/core/PtrList.h"

namespace {

KopfSelektion Auswahl(int nummer, std::initializer_list<int> koepfe) {
    KopfSelektion k;
    k.nummer = int16_t(nummer);
    for (int kopf : koepfe) {
        k.SetKopf(kopf, true);
    }
    return k;
}

class DarstellungsKontextRapport : public ModelUmgebung {
protected:
    // Record 2 has no heads, pattern 1001 no L and pattern 1002 the length 0: these are the edge
    // cases of the tests below.
    void SetUp() override {
        ModelUmgebung::SetUp();
        m_koepfe.Add(Auswahl(1, {3, 5}));
        m_koepfe.Add(Auswahl(2, {}));
        m_koepfe.Add(Auswahl(3, {2, 4, 6}));
        Muster(1000, "LOO>", 3);
        Muster(1001, "OOO<", 3);
        Muster(1002, "LLOL>", 0);
        Muster(1003, "OOL>", 3);
        Muster(1004, "(LO)>", 2);
    }
    // The pointer list does not delete what it points to, so the patterns are freed through
    // m_besitz.
    void TearDown() override {
        for (RapportMuster* m : m_besitz) {
            delete m;
        }
        ModelUmgebung::TearDown();
    }
    // Adds to the owning vector and the lent list in the same order, so m_besitz[3] is pattern
    // 1003.
    void Muster(WORD nummer, const char* folge, WORD anzahl) {
        auto* m = new RapportMuster;
        m->nummer = nummer;
        m->folge = folge;
        m->anzahl = anzahl;
        m_besitz.push_back(m);
        m_muster.AddTail(m);
    }

    CKopfSelektionArray m_koepfe;
    CPtrList m_muster;
    std::vector<RapportMuster*> m_besitz;
};

// A negative count means copies on both sides: -3 is stored as 3 with the two-sided flag. The
// offset is reset to 0, so it has to be set after this call. A count of 0 also drops the spacing,
// the colour and both tables.
TEST_F(DarstellungsKontextRapport, SetRapport) {
    CDarstellungsKontext k;
    k.m_nRapportOffset = 70;
    k.SetRapport(-3, 250, RGB(1, 2, 3), &m_muster, &m_koepfe);
    EXPECT_EQ(k.m_nRapportAnzahl, 3);
    EXPECT_EQ(k.m_bRapportBeidseitig, 1);
    EXPECT_EQ(k.m_nRapportAbstand, 250);
    EXPECT_EQ(k.m_crRapportFarbe, RGB(1, 2, 3));
    EXPECT_EQ(k.m_nRapportOffset, 0);
    k.SetRapport(0, 250, RGB(1, 2, 3), &m_muster, &m_koepfe);
    EXPECT_EQ(k.m_bRapportBeidseitig, 0);
    EXPECT_EQ(k.m_nRapportAbstand, 0);
    EXPECT_EQ(k.m_crRapportFarbe, kKeineFarbe);
    EXPECT_EQ(k.m_pRapportMuster, nullptr);
    EXPECT_EQ(k.m_pKopfSelektionen, nullptr);
}

// A pattern runs on in both directions with its length as period: LOO with length 3 makes 1, 4, 7
// active and also -2 and -5. A missing pattern record leaves all heads active, but a missing head
// selection leaves none, though both report 1 as first head.
TEST_F(DarstellungsKontextRapport, FirstAndActiveHeads) {
    struct Fall {
        const char* name;
        bool koepfe, muster;
        int kopfselektion, rapport;
        int erster;
        // An empty list stands for every head being active; {-99} stands for none, as -99 lies
        // outside the range tried.
        std::vector<int> aktiv;  // among -6 ... 70
    } faelle[] = {
        {"no tables", false, false, 1, 1000, 1, {}},
        {"head selection 0", true, false, 0, 0, 1, {}},
        {"head selection 1", true, false, 1, 0, 3, {3, 5}},
        {"head selection without heads", true, false, 2, 0, 0, {-99}},
        {"head selection without record", true, false, 9, 0, 1, {-99}},
        {"pattern LOO, length 3", false, true, 0, 1000, 1, {-5, -2, 1, 4, 7, 10, 13, 16, 19, 22, 25, 28, 31, 34, 37, 40, 43, 46, 49, 52, 55, 58, 61, 64, 67, 70}},
        {"pattern without L", false, true, 0, 1001, 0, {-99}},
        {"pattern of length 0", false, true, 0, 1002, 1, {}},
        {"pattern without record", false, true, 0, 1099, 1, {}},
        {"pattern (LO)>", false, true, 0, 1004, 1, {-5, -3, -1, 1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39, 41, 43, 45, 47, 49, 51, 53, 55, 57, 59, 61, 63, 65, 67, 69}},
        // Built in: 2 is the pair (2 of 2) with (1 of 1): every second head from 2.
        {"built-in 2", false, true, 0, 2, 2, {-6, -4, -2, 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40, 42, 44, 46, 48, 50, 52, 54, 56, 58, 60, 62, 64, 66, 68, 70}},
        {"built-in 0", false, true, 0, 0, 1, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CDarstellungsKontext k;
        k.SetRapport(2, 100, kKeineFarbe, f.muster ? &m_muster : nullptr, f.koepfe ? &m_koepfe : nullptr);
        k.m_Zustand.m_Kopfselektion = int16_t(f.kopfselektion);
        k.m_Zustand.m_Rapport = int16_t(f.rapport);
        EXPECT_EQ(k.GetErsterKopf(), f.erster);
        for (int kopf = -6; kopf <= 70; ++kopf) {
            const bool soll = f.aktiv.empty() ||
                              std::find(f.aktiv.begin(), f.aktiv.end(), kopf) != f.aktiv.end();
            EXPECT_EQ(k.IsKopfAktiv(kopf) == TRUE, soll) << "head " << kopf;
        }
    }
}

// The pattern changes in place, with the same number and no new SetRapport. The first L moves from
// position 3 to 2, so an expansion kept by number alone would still answer 3.
TEST_F(DarstellungsKontextRapport, AnEditedPatternIsExpandedAgain) {
    CDarstellungsKontext k;
    k.SetRapport(2, 100, kKeineFarbe, &m_muster, nullptr);
    k.m_Zustand.m_Rapport = 1003;
    EXPECT_EQ(k.GetErsterKopf(), 3);
    m_besitz[3]->folge = "OL>";
    EXPECT_EQ(k.GetErsterKopf(), 2);
}

// Draws with the repeat settings, then draws the same once per head that
// IsKopfAktiv reports, shifted, with repeats off: both pictures must agree.
class RapportOrakel : public DarstellungsKontextRapport {
protected:
    using Zeichnen = std::function<void(CDarstellungsKontext&, CDC*, int dx)>;

    // Spacing and offset are in tenths of a drawing unit, hence the divisions by 10. Each fully
    // drawn copy must land on whole pixels, so the caller's function gets the shift as an integer.
    void Vergleichen(int anzahl, int abstand, int offset, bool muster, int kopfselektion, int rapport,
                     const Zeichnen& zeichnen, bool farben = true) {
        DarstellungsBild mit(240, 40);
        CDarstellungsKontext k;
        k.SetRapport(anzahl, abstand, RGB(200, 0, 0), muster ? &m_muster : nullptr,
                     muster ? nullptr : &m_koepfe);
        // Must follow SetRapport, which sets the offset to 0.
        k.m_nRapportOffset = offset;
        k.m_Zustand.m_Kopfselektion = int16_t(kopfselektion);
        k.m_Zustand.m_Rapport = int16_t(rapport);
        zeichnen(k, &mit.dc, 0);
        EXPECT_EQ(k.m_bKopie, 0);

        DarstellungsBild einzeln(240, 40);
        CDarstellungsKontext e;
        // Takes over the state but no repeat settings, so each call draws a single image.
        e.m_Zustand = k.m_Zustand;
        const int b = k.GetErsterKopf();
        // Two-sided, the loop below starts at 1 - |count|: for -3 and first head 1, links is 3 and
        // heads -2 to 4 are tried. With pattern 1000, heads -2 and 4 get copies; at spacing 230
        // and offset 900 they are shifted by 21 and 159.
        const int links = anzahl < 0 ? b - anzahl - 1 : 0;
        const int betrag = anzahl < 0 ? -anzahl : anzahl;
        int kopien = 0;
        // The main image belongs to the first head and is left out when that head lies beyond the
        // count, as with count -2 and first head 3.
        if (b <= betrag) {
            zeichnen(e, &einzeln.dc, offset / 10);
        }
        for (int kopf = b - links; kopf <= betrag + 1; ++kopf) {
            if (kopf != b && k.IsKopfAktiv(kopf)) {
                zeichnen(e, &einzeln.dc, (offset + (kopf - b) * abstand) / 10);
                ++kopien;
            }
        }
        // Without a copy the comparison would show nothing about repeats.
        EXPECT_GT(kopien, 0);
        // Compares positions, not colours, since the single images are not drawn in the repeat
        // colour.
        EXPECT_EQ(mit.Pixel(), einzeln.Pixel());
        if (!farben) {
            return;
        }
        // Copies in the repeat colour, the main image in the needle colour.
        const auto pixel = mit.Pixel();
        const int rot = int(std::count_if(pixel.begin(), pixel.end(), [&](auto p) {
            return mit.At(p.first, p.second) == RGB(200, 0, 0);
        }));
        EXPECT_GT(rot, 0);
        // Pixels in another colour can come only from the main image, so all are red exactly when
        // it was left out.
        EXPECT_EQ(rot < int(pixel.size()), b <= betrag);
    }
};

// The offset 55 covers truncation: the main image moves by 55 / 10 = 5, and the copy for head 5,
// two heads after head 3, by (55 + 500) / 10 = 55.
TEST_F(RapportOrakel, LineCopiesAreTheShiftedLinesOfTheActiveHeads) {
    const Zeichnen linie = [](CDarstellungsKontext& k, CDC* dc, int dx) {
        k.MoveTo(dc, CFloatVect(20 + dx, 10));
        k.LineTo(dc, CFloatVect(26 + dx, 14), TRUE);
    };
    struct Fall {
        const char* name;
        int anzahl, abstand, offset;
        bool muster;
        int kopfselektion, rapport;
    } faelle[] = {
        {"head table", 6, 250, 0, false, 3, 0},
        {"head table, offset", 4, 250, 55, false, 1, 0},
        {"pattern", 7, 200, 0, true, 0, 1004},
        {"built-in number", 5, 200, 0, true, 0, 2},
        {"both ways", -3, 230, 900, true, 0, 1000},
        {"first head beyond the count", -2, 210, 500, true, 0, 1003},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Vergleichen(f.anzahl, f.abstand, f.offset, f.muster, f.kopfselektion, f.rapport, linie);
    }
}

TEST_F(RapportOrakel, RunsPointsAndSequinsAreCopiedAlike) {
    const Zeichnen lauf = [](CDarstellungsKontext& k, CDC* dc, int dx) {
        const POINT p[] = {{10 + dx, 5}, {16 + dx, 5}, {16 + dx, 12}, {12 + dx, 20}};
        k.DrawPolyline(dc, p, 4);
    };
    // Heads 1, 3, 5 and 7 are active here, giving shifts of 0, 50, 100 and 150: the range reaches
    // one head past the count of 6.
    Vergleichen(6, 250, 0, true, 0, 1004, lauf);
    // Points and sequins keep their own colours: only the pictures count.
    const Zeichnen punkte = [](CDarstellungsKontext& k, CDC* dc, int dx) {
        const POINT p[] = {{10 + dx, 5}, {16 + dx, 9}};
        k.m_dwFlags |= 0x20;
        k.DrawPunkte(dc, p, 2, TRUE);
    };
    Vergleichen(-3, 300, 600, false, 3, 0, punkte, false);
    const Zeichnen paillette = [](CDarstellungsKontext& k, CDC* dc, int dx) {
        // Set inside the function because it runs with two contexts, and each has its own sequin
        // table.
        k.m_Pailletten.eintrag[0] = PaillettenEintrag{4, 4, 16, 16, 0, 0, RGB(0, 0, 90)};
        k.DrawPaillette(dc, CPoint(20 + dx, 20), 0, kKeineFarbe);
    };
    Vergleichen(5, 250, 0, true, 0, 1004, paillette, false);
}

// With count 0 the offset of 120 must not move the line by 12. The end point is not lit, so 20 to
// 30 gives 10 pixels; finding the same 10 inside the rectangle rules out any elsewhere.
TEST_F(RapportOrakel, RepeatCountZeroDrawsOnceUnshifted) {
    DarstellungsBild mit(240, 40);
    CDarstellungsKontext k;
    k.SetRapport(0, 250, RGB(200, 0, 0), &m_muster, &m_koepfe);
    k.m_nRapportOffset = 120;
    k.MoveTo(&mit.dc, CFloatVect(20, 10));
    k.LineTo(&mit.dc, CFloatVect(30, 10), TRUE);
    EXPECT_EQ(mit.Gesetzt(), 10);
    EXPECT_EQ(mit.Gesetzt(20, 10, 30, 11), 10);
}

}  // namespace
