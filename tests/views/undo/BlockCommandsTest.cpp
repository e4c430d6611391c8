// The block commands of the film strip and the block menu: the trim, stop
// and needle switches, the automatic splitting, sorting and joining. Each
// case checks what do changes and that undo and redo give back the design
// on either side (ids, list places, stitch-order numbers, archive bytes)
// with no serial id twice.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../document/DocumentUmgebung.h"
#include "LayoutDesign.h"
#include "UndoRunden.h"
#include "model/StichObject.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/text/TextController.h"
#include "model/funktionen/FunktionsObjekt.h"
#include "model/funktionen/SonderObject.h"
#include "views/undo/stichdaten/AutoBlockCommand.h"
#include "views/undo/stichdaten/BloeckeCommands.h"
#include "views/undo/stichdaten/FilmstreifenCommands.h"
#include "views/undo/stichdaten/StichdatenCommandName.h"

namespace {

using layout_test::Abdruck;
using layout_test::LayoutDesign;

class BlockCommands : public DocumentUmgebung {
protected:
    void SetUp() override {
        DocumentUmgebung::SetUp();
        AddStichdatenCommandTexte();
    }
};

CDatenBaustein* Daten(CBaustein* block) {
    return static_cast<CDatenBaustein*>(block);
}

// The codes of a block's machine-function objects, in list order.
std::vector<int> Funktionen(CBaustein* block) {
    std::vector<int> codes;
    CDataList* objekte = Daten(block)->GetDataList();
    for (POSITION pos = objekte->GetHeadPosition(); pos != nullptr;) {
        if (auto* f = dynamic_cast<CSonderObject*>(objekte->GetNext(pos))) {
            codes.push_back(f->GetFunktion());
        }
    }
    return codes;
}

// ---- trim and stop ------------------------------------------------------------------

struct SchalterFall {
    const char* name;
    int block;               // index in the design
    bool trim;               // else stop
    std::vector<int> davor;  // functions of the block before after do
};

TEST_F(BlockCommands, TrimAndStopSetTheFlagAndTheFunctionBeforeTheBlock) {
    const std::vector<SchalterFall> faelle = {
        {"trim on the third block", 2, true, {5}},
        {"stop on the third block", 2, false, {1}},
        {"trim on the first block", 0, true, {}},
        {"stop on the first block", 0, false, {}},
    };
    for (const SchalterFall& f : faelle) {
        LayoutDesign d;
        const Abdruck vorher = d.Nimm();
        const int id = d.IdAt(f.block);
        UndoCommand* c = f.trim ? static_cast<UndoCommand*>(new BlockFadenschneidenCommand(id, 1))
                                : new BlockStopCommand(id, 1);
        ASSERT_TRUE(d.Fuehre(c)) << f.name;
        CDatenBaustein* block = Daten(d.At(f.block));
        EXPECT_TRUE(f.trim ? block->GetMarkAtEnd() : block->GetStopAtEnd()) << f.name;
        if (f.block > 0) {
            EXPECT_EQ(Funktionen(d.At(f.block - 1)), f.davor) << f.name;
        }
        // The first block changes only its flag, which is not archived.
        const Abdruck nachher = d.Nimm();
        EXPECT_EQ(nachher == vorher, f.block == 0) << f.name;
        ASSERT_TRUE(d.Undo()) << f.name;
        EXPECT_EQ(d.Nimm(), vorher) << f.name;
        EXPECT_FALSE(f.trim ? block->GetMarkAtEnd() : block->GetStopAtEnd()) << f.name;
        ASSERT_TRUE(d.Redo()) << f.name;
        EXPECT_EQ(d.Nimm(), nachher) << f.name;
        EXPECT_TRUE(d.IdsEindeutig()) << f.name;
    }
    std::unique_ptr<UndoCommand> t(new BlockFadenschneidenCommand(1, 1));
    EXPECT_EQ(t->GetName(), "Fadenschneiden");
    std::unique_ptr<UndoCommand> s(new BlockStopCommand(1, 1));
    EXPECT_EQ(s->GetName(), "Stopfunktion");
}

// Setting the end function by hand switches the block's connections off;
// undo left them off.
TEST_F(BlockCommands, UndoOfATrimOrStopGivesTheBlockBeforeItsConnectionsBack) {
    for (bool trim : {true, false}) {
        LayoutDesign d;
        Daten(d.At(1))->SetConnectionsEnabled(true);
        const Abdruck vorher = d.Nimm();
        const int id = d.IdAt(2);
        UndoCommand* c = trim ? static_cast<UndoCommand*>(new BlockFadenschneidenCommand(id, 1))
                              : new BlockStopCommand(id, 1);
        ASSERT_TRUE(d.Fuehre(c));
        const Abdruck nachher = d.Nimm();
        ASSERT_TRUE(d.Undo());
        EXPECT_TRUE(Daten(d.At(1))->IsConnectionEnabled()) << trim;
        EXPECT_EQ(d.Nimm(), vorher) << trim;
        ASSERT_TRUE(d.Redo());
        EXPECT_EQ(d.Nimm(), nachher) << trim;
    }
}

TEST_F(BlockCommands, SwitchesOnAMissingBlockAreRefused) {
    LayoutDesign d;
    EXPECT_FALSE(d.Fuehre(new BlockFadenschneidenCommand(-5, 1)));
    EXPECT_FALSE(d.Fuehre(new BlockStopCommand(-5, 1)));
    EXPECT_FALSE(d.Fuehre(new BlockNadelwechselCommand(-5, 3)));
    EXPECT_FALSE(d.doc.GetUndoManager().CanUndo());
}

TEST_F(BlockCommands, NeedleChangeOfThePlainBlocksGoesToTheStartNeedleOrTheHead) {
    LayoutDesign d;
    const Abdruck vorher = d.Nimm();
    CMaschinenZustand& anfang = d.doc.GetAnfangszustand();
    const int startNadel = anfang.GetNadel();
    ASSERT_TRUE(d.Fuehre(new BlockNadelwechselCommand(d.IdAt(0), 7)));
    EXPECT_EQ(anfang.GetNadel(), 7);
    ASSERT_TRUE(d.Fuehre(new BlockNadelwechselCommand(d.IdAt(3), 4)));
    EXPECT_EQ(Daten(d.At(3))->GetLeadingNeedleChange(), 4);
    const Abdruck nachher = d.Nimm();
    ASSERT_TRUE(d.Undo());
    EXPECT_EQ(Daten(d.At(3))->GetLeadingNeedleChange(), 0);
    ASSERT_TRUE(d.Undo());
    EXPECT_EQ(anfang.GetNadel(), startNadel);
    EXPECT_EQ(d.Nimm(), vorher);
    ASSERT_TRUE(d.Redo());
    ASSERT_TRUE(d.Redo());
    EXPECT_EQ(anfang.GetNadel(), 7);
    EXPECT_EQ(d.Nimm(), nachher);
}

// ---- automatic splitting ------------------------------------------------------------

// A block of raw stitches, a needle change, raw stitches, a trim and raw
// stitches again; `n` stitches in each run, 1 unit apart.
CDatenBaustein* Gegliedert(float x, int n) {
    auto* block = new CDatenBaustein();
    block->SetOrigin(CFloatVect(x, 0));
    float px = 0;
    const auto lauf = [&] {
        auto* stiche = new CStichObject(kObjektStich);
        stiche->SetStartpunkt(CFloatVect(px, 0));
        for (int i = 0; i < n; ++i) {
            stiche->GetStiche().Add(CSFloatVect(float(i), 0, 0));
        }
        stiche->UpdateExtent(0);
        px += float(n - 1);
        block->GetDataList()->AddTail(stiche);
    };
    const auto funktion = [&](BYTE code) {
        auto* f = new CSonderObject();
        f->SetFunktion(code, code == 3 ? 2 : 0, 0);
        f->SetStartpunkt(CFloatVect(px, 0));
        block->GetDataList()->AddTail(f);
    };
    lauf();
    funktion(3);
    lauf();
    funktion(5);
    lauf();
    block->RecalcExtents();
    return block;
}

struct AutoDesign : LayoutDesign {
    explicit AutoDesign(int stiche) : LayoutDesign(0) {
        for (int i = 0; i < 3; ++i) {
            CDatenBaustein* block = Gegliedert(float(200 * i), stiche);
            doc.GetBausteine().AddTail(block);
            doc.GetStichfolgeListe().AddTail(block);
        }
        doc.GetStichfolgeListe().NumberDataBlocks();
        doc.GetStichfolgeListe().CalcStitches(kBerechneMitAnschluss, nullptr, nullptr);
        doc.GetStichfolgeListe().Normalize();
        view.RenumberLists();
    }
};

SuchKriterien Funktionssuche() {
    SuchKriterien s;
    s.art = kSucheFunktionen;
    s.funktion = -1;
    return s;
}

TEST_F(BlockCommands, AutoBlockSplitsBeforeANeedleChangeAndAfterOtherFunctions) {
    AutoDesign d(20);
    const Abdruck vorher = d.Nimm();
    auto* c = new AutoBlockCommand(Funktionssuche());
    ASSERT_TRUE(d.Fuehre(c));
    const Abdruck nachher = d.Nimm();
    // Each of the three blocks in three: before the needle change and after the trim.
    ASSERT_EQ(nachher.ids.size(), 9u);
    EXPECT_EQ(c->GetCreatedIds().GetSize(), 6);
    // The middle part begins with the needle change; the trim ends it.
    for (int i = 0; i < 3; ++i) {
        const std::vector<int> erster = Funktionen(d.At(3 * i));
        EXPECT_EQ(std::count(erster.begin(), erster.end(), 3), 0) << i;
        CDataList* mitte = Daten(d.At(3 * i + 1))->GetDataList();
        auto* kopf = dynamic_cast<CSonderObject*>(mitte->GetHead());
        ASSERT_NE(kopf, nullptr) << i;
        EXPECT_EQ(kopf->GetFunktion(), 3) << i;
        EXPECT_EQ(Funktionen(d.At(3 * i + 1)).back(), 5) << i;
        EXPECT_TRUE(Funktionen(d.At(3 * i + 2)).empty()) << i;
    }
    layout_test::UndoRedoRunden(d, vorher, nachher);
    EXPECT_EQ(c->GetName(), "autoBlock");
}

// Where each block the split made begins, counted in stitches over the
// stitch order.
std::vector<int> Trennstellen(LayoutDesign& d, const CDWordArray& neu) {
    std::vector<int> stellen;
    int n = 0;
    CBausteinList& folge = d.doc.GetStichfolgeListe();
    for (POSITION pos = folge.GetHeadPosition(); pos != nullptr;) {
        CDatenBaustein* block = Daten(folge.GetNextBaustein(pos));
        for (int i = 0; i < neu.GetSize(); ++i) {
            if (int(neu[i]) == block->GetId()) {
                stellen.push_back(n);
            }
        }
        n += block->CountStichdaten(nullptr, nullptr);
    }
    return stellen;
}

TEST_F(BlockCommands, AutoBlockNeverSplitsFewerThanTenStitchesApart) {
    for (int stiche : {4, 6, 9}) {
        AutoDesign d(stiche);
        const Abdruck vorher = d.Nimm();
        auto* c = new AutoBlockCommand(Funktionssuche());
        ASSERT_TRUE(d.Fuehre(c)) << stiche;
        const std::vector<int> stellen = Trennstellen(d, c->GetCreatedIds());
        ASSERT_FALSE(stellen.empty()) << stiche;
        EXPECT_GE(stellen[0], AutoBlockCommand::kMindestStiche) << stiche;
        for (size_t i = 1; i < stellen.size(); ++i) {
            EXPECT_GE(stellen[i] - stellen[i - 1], AutoBlockCommand::kMindestStiche) << stiche;
        }
        ASSERT_TRUE(d.Undo()) << stiche;
        EXPECT_EQ(d.Nimm(), vorher) << stiche;
    }
}

TEST_F(BlockCommands, AutoBlockUndoFailsWhenASplitBlockIsGone) {
    AutoDesign d(20);
    auto* c = new AutoBlockCommand(Funktionssuche());
    ASSERT_TRUE(d.Fuehre(c));
    // The last block the split made leaves the design behind the command's back.
    const int letzter = int(c->GetCreatedIds()[c->GetCreatedIds().GetSize() - 1]);
    CBaustein* block = d.doc.GetBausteine().FindById(letzter, false);
    ASSERT_NE(block, nullptr);
    d.view.Herausnehmen(block);
    delete block;
    EXPECT_FALSE(d.Undo());
    EXPECT_TRUE(d.IdsEindeutig());
}

// Splitting at a long stitch leaves a flat piece of one stitch, whose
// extent is padded to a unit; the join of undo kept that unit in the
// block's box and frame, so the bytes came back one unit taller.
TEST_F(BlockCommands, AutoBlockUndoGivesBackTheFrameOfABlockSplitAtAFlatPiece) {
    LayoutDesign d;
    SuchKriterien lang;
    lang.art = kSucheLaenge;
    lang.minLaenge = 20;
    lang.maxLaenge = 1000;
    const Abdruck vorher = d.Nimm();
    auto* c = new AutoBlockCommand(lang);
    ASSERT_TRUE(d.Fuehre(c));
    ASSERT_GT(c->GetCreatedIds().GetSize(), 0);
    const Abdruck nachher = d.Nimm();
    layout_test::UndoRedoRunden(d, vorher, nachher);
}

TEST_F(BlockCommands, AutoBlockThatSplitsNothingLeavesNoHistory) {
    AutoDesign d(20);
    const Abdruck vorher = d.Nimm();
    SuchKriterien keine = Funktionssuche();
    keine.funktion = 0;
    EXPECT_FALSE(d.Fuehre(new AutoBlockCommand(keine)));
    EXPECT_EQ(d.Nimm(), vorher);
    EXPECT_FALSE(d.doc.GetUndoManager().CanUndo());
}

// ---- sorting and joining the film strip's blocks ----------------------------------

// The ids of the design's blocks at the indexes, as the film strip hands them.
struct FilmIds {
    FilmIds(LayoutDesign& d, std::initializer_list<int> indizes) {
        for (int i : indizes) {
            ids.Add(DWORD(d.IdAt(i)));
        }
    }
    CDWordArray ids;
};

TEST_F(BlockCommands, SortingReordersTheStitchOrderAndUndoRedoSwapTheDesigns) {
    for (int modus : {0, 1, 2, 3}) {
        LayoutDesign d;
        const Abdruck vorher = d.Nimm();
        auto* c = new BloeckeSortierenCommand(FilmIds(d, {4, 3, 1, 2}).ids, modus);
        if (!d.Fuehre(c)) {
            // By needle nothing moves among blocks of one needle.
            EXPECT_EQ(modus, 0);
            EXPECT_EQ(d.Nimm(), vorher);
            continue;
        }
        const Abdruck nachher = d.Nimm();
        EXPECT_EQ(nachher.ids, vorher.ids) << modus;
        EXPECT_EQ(c->GetIdsAfter().GetSize(), 4) << modus;
        layout_test::UndoRedoRunden(d, vorher, nachher, std::to_string(modus));
    }
    LayoutDesign d;
    std::unique_ptr<UndoCommand> c(new BloeckeSortierenCommand(FilmIds(d, {1, 2}).ids, 1));
    EXPECT_EQ(c->GetName(), "verbinden");
}

TEST_F(BlockCommands, SortingTellsTheTextCaretToFindItsBlockAgainOnDoUndoAndRedo) {
    // The blocks are replaced by copies on undo and redo: a caret left on
    // the old ones would point into deleted blocks.
    LayoutDesign d;
    int anzeigen = 0;
    d.view.GetTextController()->SetAnzeige(
        [](CTextController&, void* user) { ++*static_cast<int*>(user); }, &anzeigen);
    ASSERT_TRUE(d.Fuehre(new BloeckeSortierenCommand(FilmIds(d, {4, 3, 1, 2}).ids, 1)));
    EXPECT_EQ(anzeigen, 1);
    ASSERT_TRUE(d.Undo());
    EXPECT_EQ(anzeigen, 2);
    ASSERT_TRUE(d.Redo());
    EXPECT_EQ(anzeigen, 3);
    d.view.GetTextController()->SetAnzeige(nullptr, nullptr);
}

TEST_F(BlockCommands, RightToLeftPutsTheChosenBlocksInReverseStitchOrder) {
    LayoutDesign d;
    const std::vector<int> ids = {d.IdAt(0), d.IdAt(1), d.IdAt(2), d.IdAt(3), d.IdAt(4), d.IdAt(5)};
    ASSERT_TRUE(d.Fuehre(new BloeckeSortierenCommand(FilmIds(d, {1, 2, 3, 4}).ids, 2)));
    const Abdruck nachher = d.Nimm();
    EXPECT_EQ(nachher.stichfolge.front(), ids[0]);
    EXPECT_EQ(nachher.stichfolge.back(), ids[5]);
    EXPECT_EQ(nachher.nummern, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(BlockCommands, JoiningMakesOneBlockOfTheChosenAndUndoBringsThemBack) {
    LayoutDesign d;
    const Abdruck vorher = d.Nimm();
    const int erster = d.IdAt(1);
    auto* c = new BloeckeVerbindenCommand(FilmIds(d, {3, 1, 2}).ids);
    ASSERT_TRUE(d.Fuehre(c));
    const Abdruck nachher = d.Nimm();
    EXPECT_EQ(nachher.ids.size(), 4u);
    ASSERT_EQ(c->GetIdsAfter().GetSize(), 1);
    EXPECT_EQ(int(c->GetIdsAfter()[0]), erster);
    EXPECT_EQ(nachher.nummern, (std::vector<int>{0, 1, 2, 3}));
    layout_test::UndoRedoRunden(d, vorher, nachher);
}

// A block joins the chosen block before it only when it follows that
// block directly in the stitch order; the others are left as they are.
TEST_F(BlockCommands, JoiningSkipsBlocksThatDoNotFollowTheirPredecessor) {
    struct Fall {
        const char* name;
        std::initializer_list<int> gewaehlt;
        size_t bloeckeNachher;  // 0: nothing joined, no history
        std::vector<int> bleiben;  // indices of the chosen blocks still there
    };
    const Fall faelle[] = {
        {"two apart", {1, 3}, 0, {}},
        {"a run and one apart", {1, 2, 4}, 5, {1, 4}},
        {"two runs", {0, 1, 3, 4}, 4, {0, 3}},
        {"a run of three", {2, 3, 4}, 4, {2}},
    };
    for (const Fall& fall : faelle) {
        LayoutDesign d;
        const Abdruck vorher = d.Nimm();
        std::vector<int> bleibIds;
        for (int i : fall.bleiben) {
            bleibIds.push_back(d.IdAt(i));
        }
        auto* c = new BloeckeVerbindenCommand(FilmIds(d, fall.gewaehlt).ids);
        if (fall.bloeckeNachher == 0) {
            EXPECT_FALSE(d.Fuehre(c)) << fall.name;
            EXPECT_EQ(d.Nimm(), vorher) << fall.name;
            EXPECT_FALSE(d.doc.GetUndoManager().CanUndo()) << fall.name;
            continue;
        }
        ASSERT_TRUE(d.Fuehre(c)) << fall.name;
        const Abdruck nachher = d.Nimm();
        EXPECT_EQ(nachher.ids.size(), fall.bloeckeNachher) << fall.name;
        std::vector<int> danach;
        for (int i = 0; i < c->GetIdsAfter().GetSize(); ++i) {
            danach.push_back(int(c->GetIdsAfter()[i]));
        }
        EXPECT_EQ(danach, bleibIds) << fall.name;
        // Undo brings back every block under its id with its bytes.
        layout_test::UndoRedoRunden(d, vorher, nachher);
    }
}

TEST_F(BlockCommands, SortingOrJoiningFewerThanTwoBlocksLeavesNoHistory) {
    LayoutDesign d;
    const Abdruck vorher = d.Nimm();
    EXPECT_FALSE(d.Fuehre(new BloeckeSortierenCommand(FilmIds(d, {2}).ids, 1)));
    EXPECT_FALSE(d.Fuehre(new BloeckeVerbindenCommand(FilmIds(d, {2}).ids)));
    EXPECT_FALSE(d.Fuehre(new BloeckeVerbindenCommand(CDWordArray())));
    EXPECT_EQ(d.Nimm(), vorher);
    EXPECT_FALSE(d.doc.GetUndoManager().CanUndo());
}

}  // namespace
