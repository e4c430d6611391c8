// The design document's stitch order: rebuilding it over groups, removing
// empty blocks, joining neighbours, stepping through it, and the start and
// end points computed on it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/DesignBloecke.h"
#include "document/DocumentUmgebung.h"
#include "document/EditDoc.h"
#include "model/DataList.h"
#include "model/EingabeKontext.h"
#include "model/StichObject.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/gruppe/Gruppe.h"

namespace {

using design_test::Block;

using StichfolgeTest = DocumentUmgebung;

// A letter of the given kind; kind 6 with a blank is a space letter.
class Buchstabe : public CDatenBaustein {
public:
    // Kind and text are passed in directly, so a test can place a letter in the stitch order
    // without building any stitches for it.
    Buchstabe(short typ, const char* text) : m_typ(typ), m_text(text) {}
    short GetTyp() const override { return m_typ; }
    void GetText(CString& text) const override { text = m_text.c_str(); }

private:
    short m_typ;
    std::string m_text;
};

// Copies the list into a vector of pointers. The comparisons are therefore by identity: the same
// objects in the same order, not blocks with equal contents.
std::vector<CBaustein*> Inhalt(const CBausteinList& liste) {
    std::vector<CBaustein*> out;
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        out.push_back(liste.GetNextBaustein(pos));
    }
    return out;
}

// Numbers 0, 1 and 2 form the unbroken run and come first, wherever their blocks lie. Number 3 is
// missing, so the rest follows sorted, 4 before 5, and the block with -1 goes last.
TEST_F(StichfolgeTest, RebuildKeepsTheNumberedRunThenSortsTheRest) {
    CEdit_Doc doc;
    auto* b0 = Block(CFloatVect(0, 0), {{1, 0}}, 0);
    auto* b1 = Block(CFloatVect(0, 0), {{1, 0}}, 1);
    auto* b2 = Block(CFloatVect(0, 0), {{1, 0}}, 2);
    auto* b5 = Block(CFloatVect(0, 0), {{1, 0}}, 5);
    auto* b4 = Block(CFloatVect(0, 0), {{1, 0}}, 4);
    auto* ohne = Block(CFloatVect(0, 0), {{1, 0}}, -1);
    auto* gruppe = new CGruppe();
    auto* innere = new CGruppe();
    // Block 2 lies two groups deep and block 0 behind it in the outer group, so neither depth nor
    // list position may decide the order.
    innere->GetChildren().AddTail(b2);
    gruppe->GetChildren().AddTail(ohne);
    gruppe->GetChildren().AddTail(innere);
    gruppe->GetChildren().AddTail(b0);
    doc.GetBausteine().AddTail(b5);
    doc.GetBausteine().AddTail(gruppe);
    doc.GetBausteine().AddTail(b4);
    doc.GetBausteine().AddTail(b1);
    doc.GetStichfolgeListe().AddTail(b5);  // stale: the rebuild clears it

    doc.BaueStichfolgeNeu();
    EXPECT_EQ(Inhalt(doc.GetStichfolgeListe()),
              (std::vector<CBaustein*>{b0, b1, b2, b4, b5, ohne}));
    // Twice gives the same order.
    doc.BaueStichfolgeNeu();
    EXPECT_EQ(Inhalt(doc.GetStichfolgeListe()),
              (std::vector<CBaustein*>{b0, b1, b2, b4, b5, ohne}));
}

TEST_F(StichfolgeTest, EmptyDataBlocksGoFromBothListsAndTheOrderIsRenumbered) {
    CEdit_Doc doc;
    auto* voll = Block(CFloatVect(0, 0), {{5, 0}}, 0);
    auto* leerInGruppe = Block(CFloatVect(0, 0), {}, 1);
    auto* leer = Block(CFloatVect(0, 0), {}, 2);
    // A space letter has no stitches either but is content of the design, so it must survive the
    // clean-up.
    auto* leerzeichen = new Buchstabe(kTypLeerzeichen, " ");
    auto* letzter = Block(CFloatVect(0, 0), {{5, 0}}, 4);
    auto* gruppe = new CGruppe();
    gruppe->GetChildren().AddTail(leerInGruppe);
    // The block list holds the group, while the stitch order below holds the group's member
    // directly. Removing an empty block has to take it out of both.
    for (CBaustein* b : std::vector<CBaustein*>{voll, gruppe, leer, leerzeichen, letzter}) {
        doc.GetBausteine().AddTail(b);
    }
    for (CBaustein* b : std::vector<CBaustein*>{voll, leerInGruppe, leer, leerzeichen, letzter}) {
        doc.GetStichfolgeListe().AddTail(b);
    }
    EXPECT_TRUE(doc.RemoveLeereDatenbausteine());
    EXPECT_EQ(Inhalt(doc.GetStichfolgeListe()),
              (std::vector<CBaustein*>{voll, leerzeichen, letzter}));
    // The group emptied on the way went with its member.
    EXPECT_EQ(Inhalt(doc.GetBausteine()), (std::vector<CBaustein*>{voll, leerzeichen, letzter}));
    // Two blocks before it are gone, so its number falls from 4 to 2, its new position in the
    // stitch order.
    EXPECT_EQ(letzter->GetNumber(), 2);
    // FALSE means that nothing was left to remove.
    EXPECT_FALSE(doc.RemoveLeereDatenbausteine());
}

TEST_F(StichfolgeTest, JoinAllMergesPlainNeighboursAndDissolvesSingleGroups) {
    CEdit_Doc doc;
    // The blocks are apart from each other: a ends at 10, b starts at 50 and c at 90. Joining has
    // to bridge these gaps so that the stitches of b and c keep their places.
    auto* a = Block(CFloatVect(0, 0), {{10, 0}}, 0);
    auto* b = Block(CFloatVect(50, 0), {{10, 0}}, 1);
    auto* c = Block(CFloatVect(90, 0), {{10, 0}}, 2);
    auto* buchstabe = new Buchstabe(kTypBuchstabe, "A");
    auto* d = Block(CFloatVect(200, 0), {{10, 0}}, 4);
    // The group holds b and d, which are not neighbours in the stitch order. Neighbours are sought
    // in the stitch order, so b can join a although only one of them is in a group.
    auto* gruppe = new CGruppe();
    gruppe->GetChildren().AddTail(b);
    gruppe->GetChildren().AddTail(d);
    doc.GetBausteine().AddTail(a);
    doc.GetBausteine().AddTail(gruppe);
    doc.GetBausteine().AddTail(c);
    doc.GetBausteine().AddTail(buchstabe);
    for (CBaustein* x : std::vector<CBaustein*>{a, b, c, buchstabe, d}) {
        doc.GetStichfolgeListe().AddTail(x);
    }
    EXPECT_TRUE(doc.JoinAll());
    // b and c went into a; the letter stops the run, d follows a letter.
    EXPECT_EQ(Inhalt(doc.GetStichfolgeListe()), (std::vector<CBaustein*>{a, buchstabe, d}));
    // The group kept only d and gave way to it in place.
    EXPECT_EQ(Inhalt(doc.GetBausteine()), (std::vector<CBaustein*>{a, d, buchstabe}));
    CFloatVect ende;
    // The end of the joined block is the old end of c, 90 + 10 = 100, which shows that nothing was
    // shifted. The pointers b and c must not be used after the join.
    a->GetEndPoint(ende);
    EXPECT_EQ(ende, CFloatVect(100, 0));
    // The stitch order was renumbered.
    EXPECT_EQ(a->GetNumber(), 0);
    EXPECT_EQ(buchstabe->GetNumber(), 1);
    EXPECT_EQ(d->GetNumber(), 2);
    EXPECT_FALSE(doc.JoinAll());
}

TEST_F(StichfolgeTest, StartAndEndByRule) {
    struct Fall {
        const char* name;
        int start, ende;
        CPoint startPunkt, offset;
        CPoint erwartetStart, erwartetEnde;
    };
    // Blocks from (0, 0) to (101, 51): first stitch (0, 0)... last (101, 51) via (60, 10).
    const Fall faelle[] = {
        {"first and last stitch", 0, 0, {}, {}, {0, 0}, {101, 51}},
        {"centre mid", 5, 5, {}, {}, {50, 25}, {50, 25}},
        {"corners", 1, 9, {}, {}, {0, 0}, {101, 51}},
        {"end at the start with offset", 3, 10 | 0x2000, {}, {20, -10}, {101, 0}, {121, -10}},
        {"stored start point", 10, 10, {-30, 40}, {5, 5}, {-30, 40}, {-30, 40}},
        {"rules above 10", 12, 15, {-30, 40}, {}, {0, 0}, {0, 0}},
    };
    for (const Fall& f : faelle) {
        CEdit_Doc doc;
        auto* erster = Block(CFloatVect(0, 0), {{60, 10}});
        auto* zweiter = Block(CFloatVect(60, 10), {{41, 41}});
        doc.GetBausteine().AddTail(erster);
        doc.GetBausteine().AddTail(zweiter);
        doc.GetStichfolgeListe().AddTail(erster);
        doc.GetStichfolgeListe().AddTail(zweiter);
        doc.SetStartEnde(f.start, f.ende, f.startPunkt, f.offset);
        // Both points are first computed directly and then compared with the cached ones after the
        // update, so the two ways must agree.
        EXPECT_EQ(doc.BerechneStartpunkt(), f.erwartetStart) << f.name;
        EXPECT_EQ(doc.BerechneEndpunkt(), f.erwartetEnde) << f.name;
        doc.AktualisiereStartEnde();
        EXPECT_EQ(doc.GetStartpunktCache(), f.erwartetStart) << f.name;
        EXPECT_EQ(doc.GetEndpunktCache(), f.erwartetEnde) << f.name;
        EXPECT_EQ(doc.GetMusterRechteck(), CRect(0, 0, 101, 51)) << f.name;
        // The start way leads from the start point to the first stitch; for the stored point (-30,
        // 40) it is (30, -40).
        EXPECT_EQ(doc.GetStartweg(), CPoint(0 - f.erwartetStart.x, 0 - f.erwartetStart.y))
            << f.name;
        // The end way leads from the last stitch (101, 51) to the end point; for the end (121,
        // -10) it is (20, -61).
        EXPECT_EQ(doc.GetEndweg(), CPoint(f.erwartetEnde.x - 101, f.erwartetEnde.y - 51))
            << f.name;
        EXPECT_EQ(doc.GetStartPunkt(), CFloatVect(f.erwartetStart.x, f.erwartetStart.y)) << f.name;
    }
}

// No start or end settings are made here, so the test rests on a new document using rule 0 for
// both. With only a space letter there is no stitch to take, and both points are (0, 0).
TEST_F(StichfolgeTest, RuleZeroSkipsSpaceLettersAndEmptyBlocks) {
    CEdit_Doc doc;
    auto* leerzeichen = new Buchstabe(kTypLeerzeichen, " ");
    doc.GetBausteine().AddTail(leerzeichen);
    doc.GetStichfolgeListe().AddTail(leerzeichen);
    EXPECT_EQ(doc.BerechneStartpunkt(), CPoint(0, 0));
    EXPECT_EQ(doc.BerechneEndpunkt(), CPoint(0, 0));

    auto* leer = Block(CFloatVect(7, 7), {});
    auto* voll = Block(CFloatVect(20, 30), {{5, 5}});
    doc.GetBausteine().AddTail(voll);
    doc.GetBausteine().AddTail(leer);
    // The order is now space letter, full block, empty block. The start has to pass the first and
    // the end the last, so the end is (20, 30) + (5, 5) = (25, 35) and not (7, 7).
    doc.GetStichfolgeListe().AddTail(voll);
    doc.GetStichfolgeListe().AddTail(leer);
    EXPECT_EQ(doc.BerechneStartpunkt(), CPoint(20, 30));
    EXPECT_EQ(doc.BerechneEndpunkt(), CPoint(25, 35));
}

TEST_F(StichfolgeTest, EmptyStitchOrderKeepsTheCache) {
    CEdit_Doc doc;
    // Rule 10 would give (5, 6), so the zeros below show that the update computes nothing while
    // the stitch order is empty.
    doc.SetStartEnde(10, 10, CPoint(5, 6), CPoint());
    doc.AktualisiereStartEnde();
    EXPECT_EQ(doc.GetStartpunktCache(), CPoint(0, 0));
    EXPECT_EQ(doc.GetStartweg(), CPoint(0, 0));
    EXPECT_EQ(doc.GetEndweg(), CPoint(0, 0));
}

TEST_F(StichfolgeTest, StepWholeBlocksNeverEntersTheFirst) {
    CEdit_Doc doc;
    std::vector<CDatenBaustein*> bloecke;
    for (int i = 0; i < 3; ++i) {
        bloecke.push_back(Block(CFloatVect(100 * i, 0), {{10, 0}, {10, 0}}, short(i)));
        doc.GetBausteine().AddTail(bloecke.back());
        doc.GetStichfolgeListe().AddTail(bloecke.back());
    }
    CEingabeKontext kontext(&doc.GetAnfangszustand());
    // Search kind 4 goes by whole blocks. Direction 1 is forward and 0 is backward.
    kontext.m_Suche.art = 4;
    struct Schritt {
        int richtung;
        int antwort;
        int block;  // index of the current block afterwards
    };
    // The first step forward from a new context already lands on block 1. At the last block, and
    // backward at block 1, the step answers 0 and the current block stays, so block 0 is not
    // reached.
    const Schritt schritte[] = {
        {1, 1, 1}, {1, 1, 2}, {1, 0, 2}, {0, 1, 1}, {0, 0, 1}, {1, 1, 2},
    };
    for (const Schritt& s : schritte) {
        EXPECT_EQ(doc.StepStitches(&kontext, s.richtung), s.antwort);
        EXPECT_EQ(kontext.GetBlock(), bloecke[s.block]);
    }
    // Going backward, a new context begins at the end of the order and reaches the last block with
    // its first step.
    CEingabeKontext rueckwaerts(&doc.GetAnfangszustand());
    rueckwaerts.m_Suche.art = 4;
    EXPECT_EQ(doc.StepStitches(&rueckwaerts, 0), 1);
    EXPECT_EQ(rueckwaerts.GetBlock(), bloecke[2]);
}

TEST_F(StichfolgeTest, StepJumpsPassesZeroAndOverlongJumps) {
    // The jumps between the blocks are 0 from 10 to 10, 19980 from 20 to 20000 and 490 from 20010
    // to 20500. Only the last one counts, and the search stops at the block behind it.
    CEdit_Doc doc;
    std::vector<CDatenBaustein*> bloecke = {
        Block(CFloatVect(0, 0), {{10, 0}}, 0),
        Block(CFloatVect(10, 0), {{10, 0}}, 1),       // zero jump from the first
        Block(CFloatVect(20000, 0), {{10, 0}}, 2),    // longer than the maximum
        Block(CFloatVect(20500, 0), {{10, 0}}, 3),    // 490: searched
    };
    for (CDatenBaustein* b : bloecke) {
        doc.GetBausteine().AddTail(b);
        doc.GetStichfolgeListe().AddTail(b);
    }
    CEingabeKontext kontext(&doc.GetAnfangszustand());
    kontext.m_Suche.art = 2;
    EXPECT_EQ(doc.StepStitches(&kontext, 1), 1);
    EXPECT_EQ(kontext.GetBlock(), bloecke[3]);
    // No further jump follows, so the search fails.
    EXPECT_EQ(doc.StepStitches(&kontext, 1), 0);
}

TEST_F(StichfolgeTest, StepToStitchNumberFindsItsBlock) {
    CEdit_Doc doc;
    std::vector<CDatenBaustein*> bloecke = {
        Block(CFloatVect(0, 0), {{10, 0}, {20, 0}}, 0),
        Block(CFloatVect(100, 0), {{10, 0}, {20, 0}}, 1),
    };
    for (CDatenBaustein* b : bloecke) {
        doc.GetBausteine().AddTail(b);
        doc.GetStichfolgeListe().AddTail(b);
    }
    CEingabeKontext kontext(&doc.GetAnfangszustand());
    kontext.m_Suche.art = 3;
    // Two moves in each block.
    struct Fall {
        int nummer;
        int antwort;
        int block;
    };
    // The number counts from the start of the stitch order, not from the previous hit: after 2,
    // asking for 3 succeeds, though 2 + 3 would be past the four moves. A number that is too large
    // answers 0 and leaves the context on the last block.
    for (const Fall f : {Fall{1, 1, 0}, Fall{2, 1, 0}, Fall{3, 1, 1}, Fall{4, 1, 1}, Fall{5, 0, 1},
                         Fall{1000, 0, 1}}) {
        kontext.m_Suche.stichNummer = f.nummer;
        EXPECT_EQ(doc.StepStitches(&kontext, 1), f.antwort) << f.nummer;
        EXPECT_EQ(kontext.GetBlock(), bloecke[f.block]) << f.nummer;
    }
}

}  // namespace
