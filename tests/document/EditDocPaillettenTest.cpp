// The design's sequin settings and their profile defaults.

#include <gtest/gtest.h>

#include "document/DocumentUmgebung.h"
#include "document/EditDoc.h"
#include "document/PaillettenVorgaben.h"
#include "model/DarstellungsKontext.h"

namespace {

// KopfKl offsets of kinds 0-3, as the design file holds them.
constexpr int kAussenX[4] = {763, 765, 771, 773};
// The kind is the index in all four tables: 0 is kPaillette1, 1 is kPaillette2, 2 is kPaillette1b
// and 3 is kPaillette2b. An inner size sits one byte before the outer size of the same kind and
// axis.
constexpr int kAussenY[4] = {787, 789, 791, 793};
constexpr int kInnenX[4] = {762, 764, 770, 772};
constexpr int kInnenY[4] = {786, 788, 790, 792};

// Needed because the constructor has already filled the sizes from the profile; a zero byte stands
// for a missing size.
void LoescheGroessen(CEdit_Doc& doc) {
    for (int art = 0; art < 4; ++art) {
        for (int offset : {kAussenX[art], kAussenY[art], kInnenX[art], kInnenY[art]}) {
            doc.GetKopfKl()[offset] = 0;
        }
    }
}

using PaillettenTest = DocumentUmgebung;

// A new design without sizes takes those of a fresh profile: outer 66,
// inner 16, grey colours, and stays unmodified.
TEST_F(PaillettenTest, ConstructionTakesTheProfileSizes) {
    CEdit_Doc doc;
    EXPECT_FALSE(doc.IsModified());
    for (int art = 0; art < 4; ++art) {
        EXPECT_EQ(doc.GetKopfKl()[kAussenX[art]], 66) << art;
        EXPECT_EQ(doc.GetKopfKl()[kAussenY[art]], 66) << art;
        EXPECT_EQ(doc.GetKopfKl()[kInnenX[art]], 16) << art;
        EXPECT_EQ(doc.GetKopfKl()[kInnenY[art]], 16) << art;
    }
    PaillettenDarstellung e;
    doc.GetPaillettenEinstellungen(e);
    for (int art = 0; art < 4; ++art) {
        EXPECT_EQ(PaillettenEintragDerArt(e, art).farbe, COLORREF(0xC0C0C0)) << art;
    }
    // Kind 0's colour entry: number 0, letter "@", grey.
    const BYTE* eintrag = doc.GetKopfFarbe() + 2 + 20 * 6;
    // The offset 2 + 20 * 6 = 122 passes a two-byte start and twenty entries of six bytes. An
    // entry is a two-byte number, a letter and three colour bytes.
    EXPECT_EQ(std::vector<BYTE>(eintrag, eintrag + 6),
              (std::vector<BYTE>{0, 0, '@', 0xC0, 0xC0, 0xC0}));
}

TEST_F(PaillettenTest, ProfileKeysPerKind) {
    SetzeProfil("PaillettenGroesseAussen2", 80);  // y follows x
    SetzeProfil("PaillettenGroesseInnen1bY", 20);
    SetzeProfil("PaillettenGroesseAussen2b", 90);
    SetzeProfil("PaillettenGroesseAussen2bY", 70);
    // Built after the profile is set, because the constructor copies the sizes and a size already
    // in the block is kept.
    CEdit_Doc doc;
    const CSize aussen2 = doc.GetPaillettenGroesseAussen(kPaillette2);
    const CSize innen1b = doc.GetPaillettenGroesseInnen(kPaillette1b);
    const CSize aussen2b = doc.GetPaillettenGroesseAussen(kPaillette2b);
    EXPECT_EQ(aussen2.cx, 80);
    EXPECT_EQ(aussen2.cy, 80);
    // For kind 1b the profile names just the y, so x stays at the default 16. Kind 2b has both
    // values, so its y does not follow x.
    EXPECT_EQ(innen1b.cx, 16);
    EXPECT_EQ(innen1b.cy, 20);
    EXPECT_EQ(aussen2b.cx, 90);
    EXPECT_EQ(aussen2b.cy, 70);
}

// The sizes are filled from the profile at construction; the design is
// marked modified only when its stitch data holds sequin functions.
TEST_F(PaillettenTest, FillingMarksModifiedOnlyWithSequinFunctions) {
    struct Fall {
        const char* name;
        int byte;
        BYTE bit;
        bool geaendert;
    };
    // Byte 1 bit 0x01 and byte 4 bit 0x08 are the flags AktualisiereKopfStatistik sets for code 11
    // with parameters 15 and 16. OtherFlag uses byte 4 as well, so the check must look at the bit
    // and not at the whole byte.
    for (const Fall f : {Fall{"NoSequins", 0, 0x00, false}, Fall{"Device1", 1, 0x01, true},
                         Fall{"Device2", 4, 0x08, true}, Fall{"OtherFlag", 4, 0x10, false}}) {
        CEdit_Doc doc;
        LoescheGroessen(doc);
        doc.GetKopfMa()[f.byte] = f.bit;
        doc.PruefePaillettenGroessen();
        EXPECT_EQ(doc.IsModified() != FALSE, f.geaendert) << f.name;
        // The sizes are filled in all four cases; the flags decide only about the modified mark.
        EXPECT_EQ(doc.GetKopfKl()[kAussenX[0]], 66) << f.name;
    }
}

TEST_F(PaillettenTest, SizesPresentAreKept) {
    CEdit_Doc doc;
    LoescheGroessen(doc);
    doc.GetKopfKl()[kInnenX[1]] = 5;  // any x size of kinds 0 and 1 keeps the design's
    doc.PruefePaillettenGroessen();
    // This must be read before the getters below, because they write what they fill in back into
    // the block.
    EXPECT_EQ(doc.GetKopfKl()[kAussenX[0]], 0);
    // Asking fills a missing x from the profile and a missing y from x.
    EXPECT_EQ(doc.GetPaillettenGroesseInnen(kPaillette2).cy, 5);
    EXPECT_EQ(doc.GetKopfKl()[kInnenY[1]], 5);
    EXPECT_EQ(doc.GetPaillettenGroesseAussen(kPaillette1).cx, 66);
    EXPECT_EQ(doc.GetKopfKl()[kAussenX[0]], 66);
    // The getters have changed the block by now, yet filling in a missing size does not count as
    // an edit.
    EXPECT_FALSE(doc.IsModified());
}

// Combined kinds: the larger by x, the second of the pair on equal x.
TEST_F(PaillettenTest, CombinedKindsTakeTheLarger) {
    struct Fall {
        int art;
        int x0, x1, x2, x3;  // outer x of kinds 0-3 (y is 10 + kind)
        int erwartetesY;
    };
    // Kind 4 chooses between 0 and 2, kind 5 between 1 and 3, kind 6 among all four. As y is 10 +
    // kind, the expected y names the winner: for kind 4 with x 51 against 50 it is 10, kind 0;
    // with 50 against 50 it is 12, kind 2.
    const Fall faelle[] = {
        {4, 50, 1, 50, 1, 12},    {4, 51, 1, 50, 1, 10}, {4, 49, 1, 50, 1, 12},
        {5, 1, 60, 1, 60, 13},    {5, 1, 61, 1, 60, 11}, {6, 50, 40, 50, 50, 13},
        {-1, 70, 40, 50, 50, 10},
    };
    for (const Fall& f : faelle) {
        CEdit_Doc doc;
        const int xs[4] = {f.x0, f.x1, f.x2, f.x3};
        for (int art = 0; art < 4; ++art) {
            doc.GetKopfKl()[kAussenX[art]] = BYTE(xs[art]);
            doc.GetKopfKl()[kAussenY[art]] = BYTE(10 + art);
        }
        EXPECT_EQ(doc.GetPaillettenGroesseAussen(f.art).cy, f.erwartetesY) << f.art << " " << f.x0;
    }
}

TEST_F(PaillettenTest, HoleDistanceAndFormByKind) {
    CEdit_Doc doc;
    for (int art = 0; art < 4; ++art) {
        doc.GetKopfKl()[794 + art] = BYTE(10 + art);
    }
    const int formen[4] = {766, 767, 774, 775};
    for (int art = 0; art < 4; ++art) {
        doc.GetKopfKl()[formen[art]] = BYTE(20 + art);
    }
    // Offset 796 is 794 + 2, the hole distance of kind 2. The distances are now 10, 11, 0 and 13.
    doc.GetKopfKl()[796] = 0;
    struct Fall {
        int art;
        int einzel;
    };
    // Here a combined kind stands for a fixed single kind and no sizes are compared: 4 reads kind
    // 2, 5 reads kind 3, and both 6 and -3 read kind 0.
    for (const Fall f : {Fall{0, 0}, Fall{1, 1}, Fall{2, 2}, Fall{3, 3}, Fall{4, 2}, Fall{5, 3},
                         Fall{6, 0}, Fall{-3, 0}}) {
        EXPECT_EQ(doc.GetPaillettenLochAbstand(f.art), f.einzel == 2 ? 0 : 10 + f.einzel) << f.art;
        EXPECT_EQ(doc.IsPaillettenLochAbstandNull(f.art) != FALSE, f.einzel == 2) << f.art;
        EXPECT_EQ(doc.GetPaillettenForm(f.art), 20 + f.einzel) << f.art;
    }
}

TEST_F(PaillettenTest, SettingsReportOnlyRealChanges) {
    CEdit_Doc doc;
    PaillettenDarstellung e;
    doc.GetPaillettenEinstellungen(e);
    // Writing back what was just read must report no change, or merely confirming the settings
    // would mark a design as edited.
    EXPECT_FALSE(doc.SetPaillettenEinstellungen(e));

    // A colour alone is stored but is no change.
    PaillettenEintragDerArt(e, kPaillette2b).farbe = RGB(1, 2, 3);
    EXPECT_FALSE(doc.SetPaillettenEinstellungen(e));
    // The colour of kind 2b lies in the second six-byte entry of KopfFarbeEx, whereas that of kind
    // 0 is in KopfFarbe.
    const BYTE* eintrag = doc.GetKopfFarbeEx() + 6;
    EXPECT_EQ(std::vector<BYTE>(eintrag, eintrag + 6), (std::vector<BYTE>{0, 0, '@', 1, 2, 3}));

    struct Fall {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*aendere)(PaillettenDarstellung&);
    };
    const Fall faelle[] = {
        {"Form",
         [](PaillettenDarstellung& p) { PaillettenEintragDerArt(p, kPaillette1b).form = 2; }},
        {"HoleDistance",
         [](PaillettenDarstellung& p) { PaillettenEintragDerArt(p, kPaillette2).lochAbstand = 4; }},
        {"InnerY",
         [](PaillettenDarstellung& p) { PaillettenEintragDerArt(p, kPaillette1).lochY = 12; }},
        {"OuterX",
         [](PaillettenDarstellung& p) { PaillettenEintragDerArt(p, kPaillette2b).aussenX = 40; }},
        {"Twin2", [](PaillettenDarstellung& p) { p.twin2 = 1; }},
    };
    for (const Fall& f : faelle) {
        PaillettenDarstellung neu = e;
        f.aendere(neu);
        // Four steps per case: the new value is a change, what is read back is none, setting it
        // again is none, and returning to e is a change once more. The last step also restores the
        // document for the next case.
        EXPECT_TRUE(doc.SetPaillettenEinstellungen(neu)) << f.name;
        PaillettenDarstellung zurueck;
        doc.GetPaillettenEinstellungen(zurueck);
        EXPECT_FALSE(doc.SetPaillettenEinstellungen(zurueck)) << f.name;
        EXPECT_FALSE(doc.SetPaillettenEinstellungen(neu)) << f.name;
        EXPECT_TRUE(doc.SetPaillettenEinstellungen(e)) << f.name;
    }
    EXPECT_FALSE(doc.IsPaillettenTwin1());
    // Any value but 0 or 1 serves here: 3 shows that the stored number is read as a yes or no.
    e.twin1 = 3;
    doc.SetPaillettenEinstellungen(e);
    EXPECT_TRUE(doc.IsPaillettenTwin1());
}

// The record's entries run kind 0, kind 2, kind 1, kind 3.
TEST(PaillettenRecord, EntryOrder) {
    PaillettenDarstellung e;
    // Addresses are compared because callers write through the returned reference; a copy would
    // lose their changes. kPaillette2 is kind 1 but entry 2, so a kind must not be used as an
    // index into eintrag.
    EXPECT_EQ(&PaillettenEintragDerArt(e, kPaillette1), &e.eintrag[0]);
    EXPECT_EQ(&PaillettenEintragDerArt(e, kPaillette1b), &e.eintrag[1]);
    EXPECT_EQ(&PaillettenEintragDerArt(e, kPaillette2), &e.eintrag[2]);
    EXPECT_EQ(&PaillettenEintragDerArt(e, kPaillette2b), &e.eintrag[3]);
}

TEST_F(PaillettenTest, ProfileValuesByKind) {
    SetzeProfil("PaillettenLochAbstand1b", 7);
    SetzeProfil("PaillettenForm2b", 3);
    SetzeProfil("PaillettenLochZentrisch2", 0);
    struct Fall {
        int art;
        int loch;
        int form;
        bool zentrisch;
    };
    for (const Fall f :
         {Fall{0, 0, 0, true}, Fall{1, 0, 0, false}, Fall{2, 7, 0, true}, Fall{3, 0, 3, true},
          Fall{4, 7, 0, true}, Fall{5, 0, 3, true}, Fall{9, 0, 0, false}}) {
        EXPECT_EQ(GetProfilPaillettenLochAbstand(f.art), f.loch) << f.art;
        EXPECT_EQ(GetProfilPaillettenForm(f.art), f.form) << f.art;
        EXPECT_EQ(IsProfilPaillettenLochZentrisch(f.art) != FALSE, f.zentrisch) << f.art;
    }
    SetzeProfil("PaillettenGroesseAussen", 30);
    SetzeProfil("PaillettenGroesseAussen1b", 30);
    SetzeProfil("PaillettenGroesseAussen1bY", 31);
    // Both kinds of the pair have x 30. Kind 0 has no y of its own and would give 30; the tie goes
    // to kind 1b with 31.
    EXPECT_EQ(GetProfilPaillettenGroesseAussen(kPaillette1Groesser).cy, 31);
    EXPECT_EQ(GetProfilPaillettenGroesseAussen(7).cx, 66);  // kinds 1 and 3 keep the default
}

}  // namespace
