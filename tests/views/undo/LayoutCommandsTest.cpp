// The layout commands through the design view: what each records, how undo
// and redo bring the design back and forth, and the refusals that leave no
// history entry.

#include <gtest/gtest.h>

#include "../../document/DocumentUmgebung.h"
#include "LayoutDesign.h"
#include "model/blocks/gruppe/Gruppe.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "views/undo/BausteinwerteCommand.h"
#include "views/undo/EinfuegenCommand.h"
#include "views/undo/GruppierenCommand.h"
#include "views/undo/InLinieCommand.h"
#include "views/undo/LinieSaeubernCommand.h"
#include "views/undo/LoeschenCommand.h"
#include "views/undo/NormierenCommand.h"
#include "views/undo/ReihenfolgeCommand.h"
#include "views/undo/VerschiebenCommand.h"
#include "views/undo/ZentrierenCommand.h"
#include "views/undo/ZerrenCommand.h"

namespace {

using layout_test::Abdruck;
using layout_test::LayoutDesign;

class LayoutCommandsTest : public DocumentUmgebung {
protected:
    std::vector<int> Ids(const CDWordArray& ids) {
        std::vector<int> v;
        for (INT_PTR i = 0; i < ids.GetSize(); ++i) {
            v.push_back(int(ids[i]));
        }
        return v;
    }
};

// The last argument of VerschiebenCommand asks for copies: 1 leaves the originals and moves
// copies, 0 moves the blocks themselves. The default design has six blocks, so two copies make
// eight ids.
TEST_F(LayoutCommandsTest, CopyMoveUndoRemovesExactlyTheCopiesAndRedoRestoresThemSelected) {
    LayoutDesign d;
    const Abdruck vorher = d.Nimm();
    d.Waehle({1, 3});
    ASSERT_TRUE(d.Fuehre(new VerschiebenCommand(CFloatVect(0, 0), CFloatVect(40, 0), 1)));
    const Abdruck nachher = d.Nimm();
    ASSERT_EQ(nachher.ids.size(), 8u);
    const std::vector<int> kopien = d.view.AuswahlIds();
    ASSERT_EQ(kopien.size(), 2u);

    ASSERT_TRUE(d.Undo());
    EXPECT_EQ(d.Nimm(), vorher);
    // After Undo the originals are selected again, and after Redo the copies, under the same ids
    // as the first time.
    EXPECT_EQ(d.view.AuswahlIds(), (std::vector<int>{d.IdAt(1), d.IdAt(3)}));

    ASSERT_TRUE(d.Redo());
    EXPECT_EQ(d.Nimm(), nachher);
    EXPECT_EQ(d.view.AuswahlIds(), kopien);
    EXPECT_TRUE(d.IdsEindeutig());
}

// Only the difference of the two points counts: from (5, 5) to (25, -15) is (20, -20), which takes
// block 2 from (200, 20) to (220, 0).
TEST_F(LayoutCommandsTest, PlainMoveIsUndoneByTheOppositeMove) {
    LayoutDesign d;
    const Abdruck vorher = d.Nimm();
    d.Waehle({2});
    ASSERT_TRUE(d.Fuehre(new VerschiebenCommand(CFloatVect(5, 5), CFloatVect(25, -15), 0)));
    EXPECT_EQ(d.At(2)->GetOrigin(), CFloatVect(220, 0));
    const Abdruck nachher = d.Nimm();
    ASSERT_TRUE(d.Undo());
    EXPECT_EQ(d.Nimm(), vorher);
    ASSERT_TRUE(d.Redo());
    EXPECT_EQ(d.Nimm(), nachher);
}

// Values within 0.5 in position and 0.1 in each transform value are no change.
struct WerteFall {
    const char* name;
    // The scales are given around 100 and the other values around 0: 100.09 means 0.09 more than
    // the block has, and 100.0 means no change.
    BausteinWerte delta;  // added to the block's present values
    BYTE kopie;
    // What running the command must return, and also whether an undo step may exist afterwards.
    bool aenderung;
};

class BausteinwerteTest : public LayoutCommandsTest,
                          public ::testing::WithParamInterface<WerteFall> {};

// The wanted values are built from the block's present ones plus the case's delta, so the
// thresholds are tested as differences, whatever the block starts with.
TEST_P(BausteinwerteTest, HistoryEntryAndCopyOnlyForARealChange) {
    const WerteFall& fall = GetParam();
    LayoutDesign d;
    d.Waehle({2});
    CBaustein* block = d.At(2);
    BausteinWerte werte;
    werte.position = block->GetRefPoint() + fall.delta.position;
    block->GetTransformValues(werte.skalaX, werte.skalaY, werte.winkel, werte.schraege);
    // Taking off 100 turns the case's scale into a difference. A block at 100 with a case value of
    // 100.2 is asked for 100.2, which is 0.2 away and beyond the limit of 0.1.
    werte.skalaX += fall.delta.skalaX - 100.0;
    werte.skalaY += fall.delta.skalaY - 100.0;
    werte.winkel += fall.delta.winkel;
    werte.schraege += fall.delta.schraege;
    const Abdruck vorher = d.Nimm();

    EXPECT_EQ(d.Fuehre(new BausteinwerteCommand(block->GetId(), werte, fall.kopie)),
              fall.aenderung);
    EXPECT_EQ(d.doc.GetUndoManager().CanUndo(), fall.aenderung);
    if (!fall.aenderung) {
        // Neither a change nor a copy left behind without an undo step.
        EXPECT_EQ(d.Nimm(), vorher);
        // There is no step to undo in these cases, so the rest would fail.
        return;
    }
    // Six blocks to begin with; a copy makes seven.
    EXPECT_EQ(d.Nimm().ids.size(), fall.kopie != 0 ? 7u : 6u);
    const Abdruck nachher = d.Nimm();
    ASSERT_TRUE(d.Undo());
    EXPECT_EQ(d.Nimm(), vorher);
    ASSERT_TRUE(d.Redo());
    EXPECT_EQ(d.Nimm(), nachher);
    EXPECT_TRUE(d.IdsEindeutig());
}

// The second case asks for a copy but stays below every threshold: the copy flag alone is no
// change, so no copy may be made. In ScaleBeyond a single value, the vertical scale, passes its
// limit and that is enough.
INSTANTIATE_TEST_SUITE_P(
    Schwellen, BausteinwerteTest,
    ::testing::Values(
        WerteFall{"AllUnderThresholds", {{0.4f, -0.4f}, 100.09, 99.91, 0.09, -0.09}, 0, false},
        WerteFall{"AllUnderThresholdsWithCopy", {{0.4f, 0.4f}, 100.05, 100.0, 0.0, 0.0}, 1, false},
        WerteFall{"PositionBeyond", {{0.6f, 0.0f}, 100.0, 100.0, 0.0, 0.0}, 0, true},
        WerteFall{"ScaleBeyond", {{0.0f, 0.0f}, 100.0, 100.2, 0.0, 0.0}, 0, true},
        WerteFall{"MoveWithCopy", {{30.0f, 0.0f}, 100.0, 100.0, 0.0, 0.0}, 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Two blocks are selected but the command names only the first. Undo must bring back that one
// alone, or the second would stand in the list twice under one id.
TEST_F(LayoutCommandsTest, BlockValuesUndoRestoresOnlyTheTargetAmongSeveralSelected) {
    LayoutDesign d;
    d.Waehle({1, 2});
    BausteinWerte werte;
    werte.position = d.At(1)->GetRefPoint() + CFloatVect(12, 0);
    const Abdruck vorher = d.Nimm();
    ASSERT_TRUE(d.Fuehre(new BausteinwerteCommand(d.IdAt(1), werte, 0)));
    ASSERT_TRUE(d.Undo());
    // The other selected block is not brought back a second time.
    EXPECT_TRUE(d.IdsEindeutig());
    EXPECT_EQ(d.Nimm(), vorher);
}

// Stacking order in a list A B C D E; undo puts the block back.
struct StapelFall {
    const char* name;
    int index;
    // As the cases use it: -1 is one place back, 0 to the head, 1 one place forward and 2 to the
    // end of the list.
    int richtung;
    std::vector<int> ordnung;  // indices of the original list afterwards
};

class StapelTest : public LayoutCommandsTest, public ::testing::WithParamInterface<StapelFall> {};

// The ids are noted before the command runs, so that the expected order can be given in places of
// the original list. A move that cannot go further, such as the first block one place back,
// changes nothing but still succeeds and leaves a step that can be undone.
TEST_P(StapelTest, MovesOneBlockAndUndoPutsItBack) {
    const StapelFall& fall = GetParam();
    LayoutDesign d(5);
    std::vector<int> ids;
    for (int i = 0; i < 5; ++i) {
        ids.push_back(d.IdAt(i));
    }
    const Abdruck vorher = d.Nimm();
    d.Waehle({fall.index});
    ASSERT_TRUE(d.Fuehre(new StapelCommand(ids[size_t(fall.index)], fall.richtung)));
    std::vector<int> erwartet;
    for (int i : fall.ordnung) {
        erwartet.push_back(ids[size_t(i)]);
    }
    const Abdruck nachher = d.Nimm();
    EXPECT_EQ(nachher.ids, erwartet);
    ASSERT_TRUE(d.Undo());
    EXPECT_EQ(d.Nimm(), vorher);
    ASSERT_TRUE(d.Redo());
    EXPECT_EQ(d.Nimm(), nachher);
}

// In ForwardOne, block 1 changes places with block 2, so A B C D E becomes A C B D E. In
// ToTheHead, block 3 goes to the front and the three blocks before it each move up one place,
// giving D A B C E.
INSTANTIATE_TEST_SUITE_P(
    Richtungen, StapelTest,
    ::testing::Values(StapelFall{"BackOneOnFirstStaysFirst", 0, -1, {0, 1, 2, 3, 4}},
                      StapelFall{"BackOneOnSecond", 1, -1, {1, 0, 2, 3, 4}},
                      StapelFall{"BackOneInTheMiddle", 3, -1, {0, 1, 3, 2, 4}},
                      StapelFall{"ToTheHead", 3, 0, {3, 0, 1, 2, 4}},
                      StapelFall{"ForwardOne", 1, 1, {0, 2, 1, 3, 4}},
                      StapelFall{"ForwardOneOnLast", 4, 1, {0, 1, 2, 3, 4}},
                      StapelFall{"ToTheEnd", 0, 2, {1, 2, 3, 4, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// The commands are only asked for their names and never run, so their ids need not exist. The
// texts must be added before the names are read.
TEST_F(LayoutCommandsTest, StackingNamesFollowTheDirection) {
    AddCommandTexte();
    EXPECT_EQ(std::string(StapelCommand(1, 0).GetName()), "Anfang");
    EXPECT_EQ(std::string(StapelCommand(1, 2).GetName()), "Ans Ende");
    EXPECT_EQ(std::string(StapelCommand(1, 7).GetName()), "");
    CDWordArray leer;
    EXPECT_EQ(std::string(ReihenfolgeCommand(leer, 0).GetName()), "");
    EXPECT_EQ(std::string(VerschiebenCommand(CFloatVect(), CFloatVect(), 0).GetName()),
              "Verschieben");
    // The argument 1 makes it a cut; the list cases below use 0 for a plain delete.
    EXPECT_EQ(std::string(LoeschenCommand(1).GetName()), "Ausschneiden");
}

// Reorder with a new order that does not name exactly the list's elements.
struct ReihenfolgeFall {
    const char* name;
    std::vector<int> indizes;  // into the list; -1 a block that is no longer in it
};

class ReihenfolgeTest : public LayoutCommandsTest,
                        public ::testing::WithParamInterface<ReihenfolgeFall> {};

// The refusal must come before anything is moved: the design stays as it was and no history entry
// appears.
TEST_P(ReihenfolgeTest, AWrongIdListIsRefused) {
    LayoutDesign d(4);
    CDWordArray neu;
    for (int i : GetParam().indizes) {
        // A negative index becomes 999999, an id that none of the four blocks has.
        neu.Add(DWORD(i < 0 ? 999999 : d.IdAt(i)));
    }
    const Abdruck vorher = d.Nimm();
    EXPECT_FALSE(d.Fuehre(new ReihenfolgeCommand(neu, 0)));
    EXPECT_FALSE(d.doc.GetUndoManager().CanUndo());
    EXPECT_EQ(d.Nimm(), vorher);
}

// Counting the ids would catch only the first case. The other two have four entries for four
// blocks, yet each leaves one block out, block 0 in the second and block 2 in the third. So every
// id must be checked for being in the list and for being named once.
INSTANTIATE_TEST_SUITE_P(Fehler, ReihenfolgeTest,
                         ::testing::Values(ReihenfolgeFall{"MissesOne", {3, 2, 1}},
                                           ReihenfolgeFall{"NamesAGoneBlock", {3, 2, 1, -1}},
                                           ReihenfolgeFall{"NamesOneTwice", {3, 3, 1, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

// With 1 as its second argument the command reorders the stitch order and not the list: the
// sequence of ids stays the same, block 2 is sewn first, and the numbers again run from 0 to 3
// without a gap.
TEST_F(LayoutCommandsTest, ReorderOfTheStitchOrderRenumbersAndUndoes) {
    LayoutDesign d(4);
    CDWordArray neu;
    for (int i : {2, 0, 3, 1}) {
        neu.Add(DWORD(d.IdAt(i)));
    }
    const Abdruck vorher = d.Nimm();
    ASSERT_TRUE(d.Fuehre(new ReihenfolgeCommand(neu, 1)));
    const Abdruck nachher = d.Nimm();
    EXPECT_EQ(nachher.stichfolge, (std::vector<int>{d.IdAt(2), d.IdAt(0), d.IdAt(3), d.IdAt(1)}));
    EXPECT_EQ(nachher.nummern, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(nachher.ids, vorher.ids);
    ASSERT_TRUE(d.Undo());
    EXPECT_EQ(d.Nimm().stichfolge, vorher.stichfolge);
}

// Grouping replaces the three selected blocks by one. Undo must put them back in their old places
// and select them in the old order, which is why the whole print and the selection are both
// compared.
TEST_F(LayoutCommandsTest, GroupingUndoBringsTheBlocksBackSelectedAndRedoKeepsTheGroupId) {
    LayoutDesign d;
    d.Waehle({1, 2, 4});
    const std::vector<int> gewaehlt = d.view.AuswahlIds();
    const Abdruck vorher = d.Nimm();
    auto* befehl = new GruppierenCommand();
    ASSERT_TRUE(d.Fuehre(befehl));
    // The id is asked for after the command has run, since the group is built by it.
    const int gruppenId = befehl->GetGruppenId();
    ASSERT_NE(d.view.FindBaustein(gruppenId), nullptr);
    const Abdruck nachher = d.Nimm();

    ASSERT_TRUE(d.Undo());
    EXPECT_EQ(d.view.FindBaustein(gruppenId), nullptr);
    EXPECT_EQ(d.Nimm(), vorher);
    EXPECT_EQ(d.view.AuswahlIds(), gewaehlt);

    ASSERT_TRUE(d.Redo());
    // The group must come back under the same id, because other commands name their blocks by id
    // and would not find it otherwise.
    CBaustein* gruppe = d.view.FindBaustein(gruppenId);
    ASSERT_NE(gruppe, nullptr);
    EXPECT_TRUE(gruppe->IsGroup());
    EXPECT_EQ(d.Nimm(), nachher);
    EXPECT_TRUE(d.IdsEindeutig());
}

// The dissolving command takes no argument and works on the group that grouping left selected. One
// group and four other blocks become six blocks again.
TEST_F(LayoutCommandsTest, DissolvingAGroupSwapsItsSnapshotsBackAndForth) {
    LayoutDesign d;
    d.Waehle({1, 2});
    ASSERT_TRUE(d.Fuehre(new GruppierenCommand()));
    const Abdruck gruppiert = d.Nimm();
    ASSERT_TRUE(d.Fuehre(new GruppeAufloesenCommand()));
    const Abdruck aufgeloest = d.Nimm();
    EXPECT_EQ(aufgeloest.ids.size(), 6u);
    // The second round shows that Undo and Redo do not use up what the command recorded; each
    // snapshot must be there again for the next swap.
    for (int runde = 0; runde < 2; ++runde) {
        ASSERT_TRUE(d.Undo());
        EXPECT_EQ(d.Nimm(), gruppiert);
        ASSERT_TRUE(d.Redo());
        EXPECT_EQ(d.Nimm(), aufgeloest);
        EXPECT_TRUE(d.IdsEindeutig());
    }
}

TEST_F(LayoutCommandsTest, NormalisingUndoPutsEachBlockBackWhole) {
    LayoutDesign d;
    // A fractional place and a transform for the normalising to take away.
    CBaustein* block = d.At(3);
    // These changes are made on the block itself, without a command, so the state the test
    // compares with already holds them and the history is still empty.
    block->ClearMoved();
    block->MoveBy(CFloatVect(0.3f, 0.6f));
    block->SetTransform(150.0, 80.0, 30.0, 0.0);
    d.Waehle({3});
    const Abdruck vorher = d.Nimm();
    ASSERT_TRUE(d.Fuehre(new NormierenCommand()));
    double sx = 0, sy = 0, winkel = 0, schraege = 0;
    d.At(3)->GetTransformValues(sx, sy, winkel, schraege);
    EXPECT_EQ(sx, 100.0);
    EXPECT_EQ(winkel, 0.0);
    const Abdruck nachher = d.Nimm();
    ASSERT_TRUE(d.Undo());
    EXPECT_EQ(d.Nimm(), vorher);
    // The block is fetched again, since Undo may have put another object in its place. The scale
    // is compared exactly: restoring a copy brings back 150, with no rounding from calculating
    // backwards.
    d.At(3)->GetTransformValues(sx, sy, winkel, schraege);
    EXPECT_EQ(sx, 150.0);
    ASSERT_TRUE(d.Redo());
    EXPECT_EQ(d.Nimm(), nachher);
}

TEST_F(LayoutCommandsTest, NormalisingIsRefusedWhenTheViewCannot) {
    LayoutDesign d;
    EXPECT_FALSE(d.Fuehre(new NormierenCommand()));  // nothing selected
    EXPECT_FALSE(d.doc.GetUndoManager().CanUndo());
}

// Cut, delete, paste, duplicate and import: undo and redo of each restore
// the design before and after, with ids, places and stitch order.
struct BefehlFall {
    const char* name;
    std::vector<int> auswahl;
    // A plain function pointer, which a lambda without captures converts to. Its return type must
    // then be exactly UndoCommand*, so each lambda below spells it out.
    UndoCommand* (*mache)();
};

class ListenBefehlTest : public LayoutCommandsTest,
                         public ::testing::WithParamInterface<BefehlFall> {};

// All cases share the same preparation, including a filled clipboard and a block ready for import,
// which Paste and Import need.
TEST_P(ListenBefehlTest, UndoAndRedoRestoreBothStates) {
    LayoutDesign d;
    // The clipboard holds a copy of block 5 for the paste.
    d.view.Zwischenablage().AddTail(d.At(5)->Clone());
    d.view.importe.push_back(design_test::Block(CFloatVect(700, 0), {{5, 5}}, 9));
    d.view.DeselectBaustein(nullptr);
    for (int i : GetParam().auswahl) {
        // The blocks are added in the order the case lists them. Delete selects 4 before 1, so the
        // selection does not follow the list order, yet Undo must return each block to its own
        // place.
        d.view.SelectBaustein(d.At(i), true);
    }
    const Abdruck vorher = d.Nimm();
    ASSERT_TRUE(d.Fuehre(GetParam().mache()));
    const Abdruck nachher = d.Nimm();
    // Without this check a command that does nothing would pass all the comparisons below.
    EXPECT_NE(nachher, vorher);
    for (int runde = 0; runde < 2; ++runde) {
        ASSERT_TRUE(d.Undo());
        EXPECT_EQ(d.Nimm(), vorher);
        ASSERT_TRUE(d.Redo());
        EXPECT_EQ(d.Nimm(), nachher);
        EXPECT_TRUE(d.IdsEindeutig());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Befehle, ListenBefehlTest,
    ::testing::Values(
        BefehlFall{"Delete", {4, 1}, []() -> UndoCommand* { return new LoeschenCommand(0); }},
        BefehlFall{"Cut", {0, 5}, []() -> UndoCommand* { return new LoeschenCommand(1); }},
        BefehlFall{"Paste", {2}, []() -> UndoCommand* { return new EinfuegenCommand(); }},
        BefehlFall{"Duplicate", {1, 3}, []() -> UndoCommand* { return new DuplizierenCommand(); }},
        BefehlFall{"Import", {},
                   []() -> UndoCommand* {
                       // Two file names are given while the test prepared only one block for
                       // import. The command must still succeed and be undone as one step.
                       CStringList dateien;
                       dateien.AddTail(CString("a.qlt"));
                       dateien.AddTail(CString("fehlt.qlt"));
                       return new ImportierenCommand(dateien);
                   }},
        BefehlFall{"HandleDrag", {2},
                   []() -> UndoCommand* { return new ZerrenGriffCommand(CFloatVect(30, 10), 4); }},
        BefehlFall{"ConvertIntoLines", {3, 0},
                   []() -> UndoCommand* { return new InLinieCommand(); }},
        BefehlFall{"Centre", {2, 4},
                   []() -> UndoCommand* {
                       return new ZentrierenCommand(1, ZentrierenCommand::Parameter{1, 2, 3, 4});
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// Three upright lines stand at x 0, 10 and 20, each from y 0 to 50. The first and the last are
// selected, the last one first, and the middle one is not.
TEST_F(LayoutCommandsTest, CleaningDrawingLinesKeepsOnlyTheCleanedLinesCopies) {
    LayoutDesign d;
    CBausteinList& linien = d.doc.GetZeichenlinien();
    for (int i = 0; i < 3; ++i) {
        auto* linie = new CHelplineBaustein();
        linie->AppendPoint(CSFloatVect(float(10 * i), 0, 0));
        linie->AppendPoint(CSFloatVect(float(10 * i), 50, 0));
        linie->RecalcExtents();
        linien.AddTail(linie);
    }
    // The lines belong to the drawing level, so the view is switched to it before anything is
    // selected there.
    d.view.ebene = kEbeneZeichnung;
    d.view.DeselectBaustein(nullptr);
    d.view.SelectBaustein(linien.GetAt(2), true);
    d.view.SelectBaustein(static_cast<CBaustein*>(linien.GetHead()), true);
    // The lines live in a list of their own, so the test takes its own print of them. Renumbering
    // first keeps numbers that are merely out of date from showing up as a difference between two
    // states.
    auto abdruck = [&] {
        d.view.RenumberLists();
        std::vector<std::vector<BYTE>> bytes;
        for (POSITION pos = linien.GetHeadPosition(); pos != nullptr;) {
            bytes.push_back(layout_test::ArchivBytes(linien.GetNextBaustein(pos)));
        }
        return bytes;
    };
    const auto vorher = abdruck();
    const Abdruck bausteine = d.Nimm();
    ASSERT_TRUE(d.Fuehre(new LinieSaeubernCommand(0, 5)));
    const auto nachher = abdruck();
    EXPECT_NE(nachher, vorher);
    for (int runde = 0; runde < 2; ++runde) {
        ASSERT_TRUE(d.Undo());
        EXPECT_EQ(abdruck(), vorher);
        ASSERT_TRUE(d.Redo());
        EXPECT_EQ(abdruck(), nachher);
    }
    // The design's blocks must be untouched after all rounds; the command may change drawing lines
    // only.
    EXPECT_EQ(d.Nimm(), bausteine);
    // When the view finds nothing to clean, the command must report failure.
    d.view.saeubereNichts = true;
    EXPECT_FALSE(d.Fuehre(new LinieSaeubernCommand(0, 5)));
}

// The test view stands in for the dialog. Once zerrenAbbruch is set it behaves as if cancelled,
// and the command must then return false.
TEST_F(LayoutCommandsTest, DistortingTheOneSelectedBlockByDialogUndoesAndRedoes) {
    LayoutDesign d;
    d.Waehle({2});
    const Abdruck vorher = d.Nimm();
    ASSERT_TRUE(d.Fuehre(new ZerrenDialogCommand()));
    const Abdruck nachher = d.Nimm();
    EXPECT_NE(nachher, vorher);
    ASSERT_TRUE(d.Undo());
    EXPECT_EQ(d.Nimm(), vorher);
    ASSERT_TRUE(d.Redo());
    EXPECT_EQ(d.Nimm(), nachher);

    d.view.zerrenAbbruch = true;
    EXPECT_FALSE(d.Fuehre(new ZerrenDialogCommand()));
}

// With zerrenNeu set the result becomes a block of its own: the source stays, six blocks become
// seven, and the target id differs from the source's. Redo must bring the new block back under
// that id and select it.
TEST_F(LayoutCommandsTest, DistortingIntoANewBlockIsUndoneByRemovingOnlyThatBlock) {
    LayoutDesign d;
    d.view.zerrenNeu = true;
    d.Waehle({2});
    const Abdruck vorher = d.Nimm();
    auto* befehl = new ZerrenDialogCommand();
    ASSERT_TRUE(d.Fuehre(befehl));
    const int neu = befehl->GetZielId();
    EXPECT_NE(neu, d.IdAt(2));
    const Abdruck nachher = d.Nimm();
    EXPECT_EQ(nachher.ids.size(), 7u);
    ASSERT_TRUE(d.Undo());
    EXPECT_EQ(d.Nimm(), vorher);
    EXPECT_EQ(d.view.FindBaustein(neu), nullptr);
    ASSERT_TRUE(d.Redo());
    EXPECT_EQ(d.Nimm(), nachher);
    EXPECT_EQ(d.view.AuswahlIds(), std::vector<int>{neu});
}

// Each refusal is tested alone. First the transform is a real doubling but a block is selected;
// then nothing is selected but the transform is the identity and would change nothing.
TEST_F(LayoutCommandsTest, DistortingAllNeedsAnEmptySelectionAndATransform) {
    LayoutDesign d;
    d.view.zerrenAlle = CTransform2D(2.0, 0.0, 0.0, 2.0, 0.0, 0.0);
    d.view.zerrenAlleZentrum = CFloatVect(50, 50);
    d.Waehle({1});
    EXPECT_FALSE(d.Fuehre(new ZerrenAllesCommand()));
    d.view.DeselectBaustein(nullptr);
    d.view.zerrenAlle = CTransform2D(1.0, 0.0, 0.0, 1.0, 0.0, 0.0);
    EXPECT_FALSE(d.Fuehre(new ZerrenAllesCommand()));
    EXPECT_FALSE(d.doc.GetUndoManager().CanUndo());
}

TEST_F(LayoutCommandsTest, DistortingAllIsUndoneAboutTheSameCentre) {
    LayoutDesign d;
    // Gives the horizontal scale together with the reference point, the two values this test
    // follows; the others are read only because the call returns them together.
    auto werte = [&](int i) {
        double sx = 0, sy = 0, winkel = 0, schraege = 0;
        d.At(i)->GetTransformValues(sx, sy, winkel, schraege);
        return std::make_pair(sx, d.At(i)->GetRefPoint());
    };
    std::vector<std::pair<double, CFloatVect>> vorher;
    for (int i = 0; i < 6; ++i) {
        vorher.push_back(werte(i));
    }
    d.view.DeselectBaustein(nullptr);
    d.view.zerrenAlle = CTransform2D(2.0, 0.0, 0.0, 2.0, 0.0, 0.0);
    // Doubling about (50, 50) moves a point p to 50 + (p - 50) * 2 in each direction. A reference
    // point at x 200 is 150 away from the centre and would land at 350, while the block's own
    // scale goes from 100 to 200.
    d.view.zerrenAlleZentrum = CFloatVect(50, 50);
    ASSERT_TRUE(d.Fuehre(new ZerrenAllesCommand()));
    // Each reference point went twice as far from the centre.
    const CFloatVect weit = CFloatVect(50, 50) + (vorher[2].second - CFloatVect(50, 50)) * 2.0;
    EXPECT_NEAR(werte(2).second.x, weit.x, 1e-3);
    EXPECT_NEAR(werte(2).first, 200.0, 1e-6);
    ASSERT_TRUE(d.Undo());
    // All six blocks are checked here, since the command works on the whole design. The places are
    // floats, so they need only come back to within 0.001.
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(werte(i).first, 100.0, 1e-6) << i;
        EXPECT_NEAR(werte(i).second.x, vorher[size_t(i)].second.x, 1e-3) << i;
        EXPECT_NEAR(werte(i).second.y, vorher[size_t(i)].second.y, 1e-3) << i;
    }
    ASSERT_TRUE(d.Redo());
    EXPECT_NEAR(werte(2).second.x, weit.x, 1e-3);
    EXPECT_NEAR(werte(2).first, 200.0, 1e-6);
}

// The commands are called directly, without the history, and get no view. Undo and Redo are also
// called without a Do before them, so they have nothing recorded and must return false. The design
// keeps its six blocks.
TEST_F(LayoutCommandsTest, CommandsRefuseAViewThatIsNoDesignView) {
    LayoutDesign d;
    d.Waehle({1});
    VerschiebenCommand verschieben(CFloatVect(0, 0), CFloatVect(10, 0), 0);
    EXPECT_FALSE(verschieben.Do(nullptr));
    LoeschenCommand loeschen(0);
    EXPECT_FALSE(loeschen.Do(nullptr));
    EXPECT_FALSE(loeschen.Undo(nullptr));
    GruppierenCommand gruppieren;
    EXPECT_FALSE(gruppieren.Redo(nullptr));
    EXPECT_EQ(d.Nimm().ids.size(), 6u);
}

// Only block 1 was copied, and after the command the copies are the selection, so the first
// selected id is that of the copy.
TEST_F(LayoutCommandsTest, UndoFailsWhenARecordedBlockIsGone) {
    LayoutDesign d;
    d.Waehle({1});
    ASSERT_TRUE(d.Fuehre(new VerschiebenCommand(CFloatVect(0, 0), CFloatVect(40, 0), 1)));
    // The copy vanishes behind the history's back.
    CBaustein* kopie = d.view.FindBaustein(d.view.AuswahlIds().front());
    // The copy is deselected before it is taken out and deleted, or the selection would keep a
    // pointer to freed memory.
    d.view.DeselectBaustein(nullptr);
    d.view.Herausnehmen(kopie);
    delete kopie;
    EXPECT_FALSE(d.Undo());
    // The step that failed must not stay in the history, where it would fail again at every
    // further Undo.
    EXPECT_FALSE(d.doc.GetUndoManager().CanUndo());
    EXPECT_TRUE(d.IdsEindeutig());
}

}  // namespace
