// The design's colour table, palette entries, needles for colours and the
// merging of similar colours.

#include <gtest/gtest.h>

#include <vector>

#include "document/DocumentUmgebung.h"
#include "document/EditDoc.h"
#include "document/FarbVorgaben.h"
#include "document/KopfBytes.h"
#include "platform/core/WordArrays.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/Palette.h"

namespace {

using EditDocFarbenTest = DocumentUmgebung;

// The place of an entry of collection c in KopfFarbe.
BYTE* Eintrag(CEdit_Doc& doc, int c, int e) {
    // KopfFarbe starts with a 16-bit mask, followed by collections of 132 bytes, that is 22
    // entries of 6 bytes. Entry 3 of collection 1 lies at 2 + 132 + 18 = 152.
    return doc.GetKopfFarbe() + 2 + c * 132 + e * 6;
}

// Bytes 0 and 1 hold the entry's 16-bit number and are left as they are; the letter and the three
// colour parts follow.
void SetzeEintrag(BYTE* ort, BYTE r, BYTE g, BYTE b) {
    ort[2] = '@';
    ort[3] = r;
    ort[4] = g;
    ort[5] = b;
}

TEST_F(EditDocFarbenTest, TableFromTheActiveCollection) {
    CEdit_Doc doc;
    // The mask 0x0006 leaves bit 0 clear, so the entry written to collection 0 must not show up;
    // needle 3 takes its red from collection 1.
    SchreibeKopfU16(doc.GetKopfFarbe(), 0, 0x0006);
    SetzeEintrag(Eintrag(doc, 0, 3), 1, 2, 3);
    SetzeEintrag(Eintrag(doc, 1, 3), 255, 0, 0);
    SetzeEintrag(Eintrag(doc, 1, 0), 0, 0, 255);
    SetzeEintrag(Eintrag(doc, 1, 20), 10, 20, 30);
    // Needles from 20 up are kept in KopfFarbeEx, 82 places of 6 bytes for each collection.
    // Collection 1 thus begins at 492, and needle 25 has place 25 - 18 = 7, byte 534.
    SetzeEintrag(doc.GetKopfFarbeEx() + 492 + (25 - 18) * 6, 7, 8, 9);
    doc.BaueFarbtabelle();

    struct Fall {
        int index;
        COLORREF farbe;
    };
    // Entry 0 is the background and keeps index 0, while entry 20 of the collection lands at table
    // index 200.
    for (const Fall f : {Fall{0, RGB(0, 0, 255)}, Fall{3, RGB(255, 0, 0)}, Fall{25, RGB(7, 8, 9)},
                         Fall{200, RGB(10, 20, 30)}}) {
        EXPECT_EQ(doc.GetFarbe(f.index), f.farbe) << f.index;
    }
    // The percentage copies and their flag.
    EXPECT_EQ(doc.GetKopfKl()[698 + 2 * 3], 100);
    // The percentages lie in threes: the background at 695, needle n at 695 + 3n, and table colour
    // 200 at 755. Blue 255 becomes 100.
    EXPECT_EQ(doc.GetKopfKl()[695 + 2], 100);
    EXPECT_EQ(doc.GetKopfKl()[755 + 2], 12);  // 30 * 100 / 255 rounded
    EXPECT_EQ(doc.GetKopfKl()[758], 1);
    // The light variant of red: lighter, still reddest in red.
    const COLORREF hell = doc.GetFarbe(103);
    // The light variant of a needle sits 100 places further on, so 103 belongs to needle 3.
    EXPECT_EQ(GetRValue(hell), 223);
    EXPECT_GT(GetGValue(hell), 150);
    EXPECT_EQ(GetGValue(hell), GetBValue(hell));
}

TEST_F(EditDocFarbenTest, TableWithoutCollections) {
    struct Fall {
        const char* name;
        bool prozente;
        int index;
        COLORREF farbe;
    };
    // Byte 758 chooses between the forms. Percentages are scaled to 255 and rounded: 50 gives
    // 127.5 and so 128, 1 gives 3 and 2 gives 5. Higher needles repeat with a period of 19, so 21
    // takes needle 2 and 25 takes needle 6. In the old form needle 13 repeats needle 6 as well,
    // and a needle without bits gets a default colour instead of black.
    for (const Fall f : {Fall{"percent: needle 2", true, 2, RGB(255, 128, 0)},
                         Fall{"percent: needle 21 repeats 2", true, 21, RGB(255, 128, 0)},
                         Fall{"percent: Lb repeats Ra", true, 203, RGB(3, 5, 0)},
                         Fall{"old: background 0 is white", false, 0, RGB(255, 255, 255)},
                         Fall{"old: needle 6 from its bits", false, 6, RGB(128, 64, 192)},
                         Fall{"old: needle 25 repeats needle 6", false, 25, RGB(128, 64, 192)},
                         Fall{"old: needle 13 repeats needle 6", false, 13, RGB(128, 64, 192)},
                         Fall{"old: needle 3 without bits", false, 3, RGB(0, 200, 200)},
                         Fall{"old: Ra grey", false, 200, RGB(172, 172, 172)}}) {
        CEdit_Doc doc;
        BYTE* kl = doc.GetKopfKl();
        if (f.prozente) {
            kl[758] = 1;
            kl[698 + 3] = 100;
            kl[698 + 4] = 50;
            kl[755] = 1;
            kl[756] = 2;
        } else {
            // red 128 (bit 2) + 0, green 64 (bit 4), blue 128 + 64 (bits 0 and 3)
            kl[436 + 5] = 0x04 | 0x10 | 0x01 | 0x08;
        }
        doc.BaueFarbtabelle();
        EXPECT_EQ(doc.GetFarbe(f.index), f.farbe) << f.name;
    }
}

TEST_F(EditDocFarbenTest, WhiteIsReservedInThePaletteOnly) {
    CEdit_Doc doc;
    doc.BaueFarbtabelle();  // old form: white background
    PALETTEENTRY eintraege[CEdit_Doc::kFarbtabelleGroesse];
    // These entries turn 255 into 254 so that white does not occur in them, while the colour table
    // itself keeps 255. Other colours pass unchanged, such as the 200 of needle 4.
    doc.GetPaletteEintraege(eintraege);
    EXPECT_EQ(eintraege[0].peRed, 254);
    EXPECT_EQ(eintraege[0].peBlue, 254);
    EXPECT_EQ(eintraege[0].peFlags, PC_RESERVED);
    EXPECT_EQ(doc.GetHintergrundfarbe(), RGB(255, 255, 255));
    EXPECT_EQ(eintraege[4].peRed, 200);  // needle 4: red
}

TEST_F(EditDocFarbenTest, NeedleForAColour) {
    struct Fall {
        const char* name;
        COLORREF farbe;
        int nadel;
    };
    const COLORREF basis = RGB(100, 100, 100);
    // The distance is the sum of the squared differences. (105, 102, 100) is 25 + 4 = 29 away and
    // shares needle 1; one more step in blue makes 30 and takes a new needle. The value for no
    // colour yields needle 1 and uses up nothing.
    for (const Fall f : {Fall{"same colour", basis, 1}, Fall{"distance 29", RGB(105, 102, 100), 1},
                         Fall{"distance 30", RGB(105, 102, 101), 2},
                         Fall{"no colour", 0xFFFFFFFF, 1}}) {
        CEdit_Doc doc;
        ASSERT_EQ(doc.GetNadelFuerFarbe(basis), 1);
        EXPECT_EQ(doc.GetNadelFuerFarbe(f.farbe), f.nadel) << f.name;
        // Giving out a needle writes an entry but must not mark the design modified, since
        // SetModifiedFlag would at once forget the needles in use.
        EXPECT_FALSE(doc.IsModified());
    }
    CEdit_Doc doc;
    doc.GetNadelFuerFarbe(RGB(1, 2, 3));
    EXPECT_EQ(doc.GetKopfFarbe()[0], 1);  // the collection mask
    CEdit_Doc::Farbeintrag eintrag;
    doc.GetFarbEintrag(1, eintrag);
    EXPECT_EQ(eintrag.buchstabe, '@');
    EXPECT_EQ(eintrag.blau, 3);
    // A change of the design forgets the needles marked.
    EXPECT_EQ(doc.GetAnzahlBenutzterNadeln(), 1);
    doc.SetModifiedFlag(TRUE);
    EXPECT_EQ(doc.GetAnzahlBenutzterNadeln(), 0);
}

TEST_F(EditDocFarbenTest, PaletteOfTheTableColours) {
    CEdit_Doc doc;
    doc.BaueFarbtabelle();
    CPalette palette;
    doc.CreatePalette(palette);
    // One entry for each table index from 0 to 203, so a palette index and a colour index are the
    // same number.
    ASSERT_EQ(palette.GetEntryCount(), 204);
    PALETTEENTRY eintraege[204];
    ASSERT_EQ(palette.GetPaletteEntries(0, 204, eintraege), 204u);
    // Index 0 is white here and stays 255, unlike in GetPaletteEintraege. Index 104 covers the
    // light variants.
    for (int i : {0, 4, 104, 200, 203}) {
        const COLORREF farbe = doc.GetFarbe(i);
        EXPECT_EQ(RGB(eintraege[i].peRed, eintraege[i].peGreen, eintraege[i].peBlue), farbe) << i;
        EXPECT_EQ(eintraege[i].peFlags, PC_NOCOLLAPSE) << i;
    }
}

// The entries of all needles address the first collection: needles 1-19
// in KopfFarbe, 20-99 in KopfFarbeEx.
TEST_F(EditDocFarbenTest, EntriesOfAllNeedles) {
    CEdit_Doc doc;
    std::vector<CEdit_Doc::Farbeintrag> eintraege(99);
    for (int i = 0; i < 99; ++i) {
        eintraege[size_t(i)].nummer = int16_t(1000 + i);
        eintraege[size_t(i)].rot = BYTE(i);
    }
    // Collection 0 has to be active, otherwise the rebuilt colour table checked below would not
    // show the entries.
    SchreibeKopfU16(doc.GetKopfFarbe(), 0, 1);
    // The count of 120 is larger than the array. The call must stop after 99 needles, or it would
    // read past the end; reading back with 200 is limited the same way.
    doc.SetFarbEintraege(eintraege.data(), 120);
    struct Fall {
        int nadel;
        const BYTE* ort;
    };
    for (const Fall f : {Fall{1, doc.GetKopfFarbe() + 2 + 6}, Fall{19, doc.GetKopfFarbe() + 2 + 19 * 6},
                         Fall{20, doc.GetKopfFarbeEx() + 2 * 6}, Fall{99, doc.GetKopfFarbeEx() + 81 * 6}}) {
        // The number is stored low byte first. Element i belongs to needle i + 1, so needle 20
        // carries 1019 and red 19.
        EXPECT_EQ(f.ort[0] | (f.ort[1] << 8), 1000 + f.nadel - 1) << f.nadel;
        EXPECT_EQ(f.ort[3], f.nadel - 1) << f.nadel;
        EXPECT_EQ(GetRValue(doc.GetFarbe(f.nadel)), f.nadel - 1) << f.nadel;  // table rebuilt
    }
    std::vector<CEdit_Doc::Farbeintrag> gelesen(99);
    EXPECT_EQ(doc.GetFarbEintraege(gelesen.data(), 200), 99);
    EXPECT_EQ(gelesen[57].nummer, 1057);
}

// Takes the needles 1 to anzahl in order. Neighbouring colours differ by 13 in red, a distance of
// 169, far above the limit of 30, so none shares a needle. Up to 19 needles red stays within a
// byte: 18 * 13 = 234.
void BenutzeNadeln(CEdit_Doc& doc, int anzahl) {
    for (int i = 0; i < anzahl; ++i) {
        ASSERT_EQ(doc.GetNadelFuerFarbe(RGB(BYTE(i * 13), 0, 255)), i + 1);
    }
}

TEST_F(EditDocFarbenTest, SimilarColoursMergeIntoTheFreeNeedles) {
    CEdit_Doc doc;
    // Of the 19 needles 17 are taken, which leaves two for three colours, so merging is needed.
    BenutzeNadeln(doc, 17);
    CDWordArray farben;
    for (COLORREF c : {RGB(10, 10, 10), RGB(13, 10, 10), RGB(10, 14, 10)}) farben.Add(c);
    doc.ReduziereFarben(farben);
    // The colours are replaced in place by their common mean: red 33 / 3 = 11, green 34 / 3 cut to
    // 11, blue 30 / 3 = 10.
    for (INT_PTR i = 0; i < 3; ++i) EXPECT_EQ(farben[i], RGB(11, 11, 10)) << i;

    // With enough free needles nothing changes.
    CEdit_Doc frei;
    CDWordArray zwei;
    zwei.Add(RGB(0, 0, 0));
    zwei.Add(RGB(1, 0, 0));
    frei.ReduziereFarben(zwei);
    EXPECT_EQ(zwei[1], RGB(1, 0, 0));
}

// Without any free needle the merging ends once every colour is one.
TEST_F(EditDocFarbenTest, NoFreeNeedleEndsWithOneColour) {
    CEdit_Doc doc;
    BenutzeNadeln(doc, 19);
    CDWordArray farben;
    // These colours are far apart, yet they must merge too: with no needle free, no distance keeps
    // them separate. Only their equality is checked, not the mixed colour.
    for (COLORREF c : {RGB(0, 0, 0), RGB(255, 255, 255), RGB(255, 0, 0), RGB(0, 0, 255)}) farben.Add(c);
    doc.ReduziereFarben(farben);
    for (INT_PTR i = 1; i < farben.GetSize(); ++i) EXPECT_EQ(farben[i], farben[0]) << i;
}

}  // namespace

namespace {

// The standard colour table of a test: one collection with red needle 1,
// or none at all.
class StandardTabelle : public CFarbVorgaben {
public:
    // Stands in for the loaded table and notes each request. The return value tells whether a
    // table was found; on 0 the buffer is left untouched, so the design must supply its own
    // colours.
    int LoadFarbDefaultEx(BYTE* farbe, BYTE*, short art) override {
        arten.push_back(art);
        if (!vorhanden) {
            return 0;
        }
        SchreibeKopfU16(farbe, 0, 0x0001);
        SetzeEintrag(farbe + 2 + 1 * 6, 200, 0, 0);
        return 1;
    }
    bool vorhanden = true;
    std::vector<short> arten;
};

TEST_F(EditDocFarbenTest, ANewDesignBuildsItsColourTableFromTheStandardColours) {
    StandardTabelle tabelle;
    // Only a pointer to the local table is handed over. It is declared before the document, so it
    // outlives it, and the pointer is reset at the end of the test.
    SetFarbVorgaben(&tabelle);
    CEdit_Doc doc;
    doc.m_bAutoDelete = FALSE;
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(tabelle.arten, std::vector<short>{1}) << "the standard colours' table";
    EXPECT_EQ(doc.GetFarbe(1), RGB(200, 0, 0));
    EXPECT_NE(doc.GetFarbe(101), COLORREF(0)) << "the pale form is built too";
    EXPECT_FALSE(doc.IsModified());

    // Without a standard table the colours are the old form's defaults, not black.
    tabelle.vorhanden = false;
    // The same document is used again on purpose: the red of needle 1 from the first round must be
    // gone, not merely left unset.
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.GetFarbe(0), RGB(255, 255, 255));
    int schwarz = 0;
    // A table that was never built would be all zero and count 19 black needles, so a single
    // coloured one is enough to show that the defaults were applied.
    for (int nadel = 1; nadel <= 19; ++nadel) {
        schwarz += doc.GetFarbe(nadel) == RGB(0, 0, 0) ? 1 : 0;
    }
    EXPECT_LT(schwarz, 19);
    EXPECT_NE(doc.GetFarbe(1), RGB(200, 0, 0)) << "nothing left of the design before";
    SetFarbVorgaben(nullptr);
}

}  // namespace
