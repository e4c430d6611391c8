// A macro inserted while punching: a block of its own between the two
// parts of the current block, its machine functions from the stitches'
// flag words, undone back to the unsplit block and redone under the same
// serial ids.

#include <filesystem>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "PunchDesign.h"
#include "common/ProgramFolders.h"
#include "geometry/SFloatVectArray.h"
#include "model/DataList.h"
#include "model/MakroDatei.h"
#include "model/ObjektTyp.h"
#include "model/funktionen/SonderObject.h"
#include "model/stichdaten/StichdatenCodes.h"
#include "views/undo/punch/BlockgrenzeCommand.h"
#include "views/undo/punch/MakroEinfuegenCommand.h"

namespace {

namespace fs = std::filesystem;
using punch_test::PunchDesign;

// The macro's base length: a unit of the normalised macro is 4 mm.
constexpr double kLaenge = 40.0;

// Inserts a small macro of three stitches into the sample pattern and checks the resulting blocks,
// functions, position and undo. SetUp points the macro path at a temporary folder and saves the
// macro there under the name the commands later ask for, so the path has to be set before the
// save. The path is shared by the whole process, which is why TearDown resets it before removing
// the folder. The parameterised fixture reuses this setup for names that must fail.
class MakroEinfuegenTest : public punch_test::PunchMusterTest {
protected:
    void SetUp() override {
        PunchMusterTest::SetUp();
        // The process id keeps test processes running side by side from deleting each other's
        // folder.
        m_ordner = fs::temp_directory_path() / ("quillet_punchmakro_" + std::to_string(::getpid()));
        fs::create_directories(m_ordner);
        SetPfad(kPfadMakros, CString(m_ordner.string().c_str()));
        // A stop and a needle change to needle 5 (from needle 2) before
        // the middle stitch.
        CSFloatVectArray stiche;
        stiche.Add(CSFloatVect(0.0, 0.0, 0));
        // The word is 0x1400 for the two functions, 2 << 5 = 0x40 for the old needle and 5 for the
        // new one, together 0x1445.
        stiche.Add(CSFloatVect(0.5, 0.25, 0x1400 | (2 << 5) | 5));
        stiche.Add(CSFloatVect(1.0, 0.0, 0));
        // The two corner points enclose the three stitches: x runs from 0 to 1, y from 0 to 0.25.
        ASSERT_TRUE(SaveMakroDatei("Zacke", stiche, CFloatVect(0, 0), CFloatVect(1, 0.25), kLaenge));
    }
    void TearDown() override {
        ResetPfade();
        fs::remove_all(m_ordner);
        PunchMusterTest::TearDown();
    }
    fs::path m_ordner;
};

TEST_F(MakroEinfuegenTest, InTheMiddleOfABlockGivesThreeBlocksAndRedoTheSameIds) {
    d->Waehle(d->ObjektDerArt(kObjektSegment), 0);
    const auto vorher = d->Nimm();
    const auto lageVorher = d->Kontextlage();
    auto* befehl = new MakroEinfuegenCommand("Zacke", 100, 100);
    ASSERT_TRUE(d->Fuehre(befehl));
    const auto eingefuegt = d->Nimm();
    ASSERT_EQ(eingefuegt.stichfolge.size(), 3u);
    // The order in the stitch sequence is the first part, the macro, then the tail. The first part
    // keeps the id of the unsplit block, as the next check shows.
    EXPECT_EQ(eingefuegt.stichfolge,
              (std::vector<int>{befehl->GetUngeteiltId(), befehl->GetNeuId(), befehl->GetRestId()}));
    EXPECT_EQ(eingefuegt.stichfolge[0], vorher.stichfolge[0]);
    ASSERT_TRUE(d->Undo());
    EXPECT_EQ(d->Nimm(), vorher);
    EXPECT_EQ(d->Kontextlage(), lageVorher);
    ASSERT_TRUE(d->Redo());
    EXPECT_EQ(d->Nimm(), eingefuegt);
    // A second undo after the redo shows that the redo left the command ready to be undone again,
    // with the same ids.
    ASSERT_TRUE(d->Undo());
    EXPECT_EQ(d->Nimm(), vorher);
}

TEST_F(MakroEinfuegenTest, AStitchWithFlags1400InsertsAStopAndANeedleChangeBeforeIt) {
    d->Waehle(d->ObjektDerArt(kObjektSegment), 0);
    ASSERT_TRUE(d->Fuehre(new MakroEinfuegenCommand("Zacke", 100, 100)));
    const CDataList* liste = d->Block(1)->GetDataList();
    std::vector<int> codes;
    int nadel = 0;
    int alteNadel = 0;
    // Positions in the data list count from 1, so the loop runs up to and including the count.
    for (int i = 1; i <= int(liste->GetCount()); ++i) {
        if (const auto* f = dynamic_cast<const CSonderObject*>(liste->GetObjectAt(i))) {
            codes.push_back(f->GetFunktion());
            if (f->GetFunktion() == kFunktionNadelwechsel) {
                nadel = f->GetStichDaten().GetParameter();
                alteNadel = f->GetStichDaten().GetZweitesByte();
            }
        }
    }
    // The codes are gathered in list order, so this checks the sequence, stop before needle
    // change, and also that no further function was inserted.
    EXPECT_EQ(codes, (std::vector<int>{kFunktionStop, kFunktionNadelwechsel}));
    EXPECT_EQ(nadel, 5);
    EXPECT_EQ(alteNadel, 2);
}

TEST_F(MakroEinfuegenTest, TheMacroStartsAtTheStitchAndKeepsItsShapeAtTheSizeFactors) {
    CDataObject* segment = d->Waehle(d->ObjektDerArt(kObjektSegment), 0);
    // The stitch is relative to its block, so the origin is added to get design coordinates. It is
    // read before the command runs, because the insertion splits the block.
    const CFloatVect p = segment->GetAktuellerStich(&d->k()) + d->Block()->GetOrigin();
    ASSERT_TRUE(d->Fuehre(new MakroEinfuegenCommand("Zacke", 50, 200)));
    CDatenBaustein* neu = d->Block(1);
    EXPECT_EQ(neu->GetOrigin(), p);
    CSFloatVectArray stiche;
    neu->AppendStitches(stiche);
    ASSERT_GE(stiche.GetSize(), 2);
    // The last stitch: (1, 0) at half the width.
    const CFloatVect ende = stiche.GetAt(stiche.GetSize() - 1);
    // Width 50 percent gives 1.0 * 40 * 0.5 = 20, so the macro ends 20 to the right of p. The last
    // stitch has y = 0 and stays at the height of p whatever the height factor.
    EXPECT_NEAR(ende.x, p.x + 0.5 * kLaenge, 0.5);
    EXPECT_NEAR(ende.y, p.y, 0.5);
}

TEST_F(MakroEinfuegenTest, AtTheEndOfTheDesignTheMacroIsAppendedWithoutATail) {
    // With the context reset no element is current, so the macro goes to the end: nothing is
    // split, the tail's id stays 0 and the sequence has two blocks.
    d->k().Reset(TRUE);
    auto* befehl = new MakroEinfuegenCommand("Zacke", 100, 100);
    const auto vorher = d->Nimm();
    ASSERT_TRUE(d->Fuehre(befehl));
    EXPECT_EQ(befehl->GetRestId(), 0);
    EXPECT_EQ(d->Nimm().stichfolge.size(), 2u);
    ASSERT_TRUE(d->Undo());
    EXPECT_EQ(d->Nimm(), vorher);
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores; makro is what the command is given.
struct Fehlfall {
    const char* name;
    const char* makro;
};

class MakroEinfuegenFehlerTest : public MakroEinfuegenTest,
                                 public ::testing::WithParamInterface<Fehlfall> {};

// A failed insertion must leave neither a half-split block nor a history entry.
TEST_P(MakroEinfuegenFehlerTest, FailsAndLeavesTheDesignAndRecordsNothing) {
    d->Waehle(d->ObjektDerArt(kObjektSegment), 0);
    const auto vorher = d->Nimm();
    EXPECT_FALSE(d->Fuehre(new MakroEinfuegenCommand(GetParam().makro, 100, 100)));
    EXPECT_EQ(d->Nimm(), vorher);
    EXPECT_FALSE(d->doc.GetUndoManager().CanUndo());
}

INSTANTIATE_TEST_SUITE_P(Faelle, MakroEinfuegenFehlerTest,
                         ::testing::Values(Fehlfall{"MissingFile", "Fehlt"},
                                           Fehlfall{"NameLeavingTheFolder", "../Zacke"},
                                           Fehlfall{"EmptyName", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The block boundary first makes two blocks, and the macro then goes into the first of them. That
// gives first part, macro, tail and the old second block, four in all, so the last one moves from
// second to fourth place and must return. The history is cleared in between so that it holds the
// insertion alone.
TEST_F(MakroEinfuegenTest, UndoGivesTheBlocksAfterTheMacroTheirPlacesBack) {
    d->Waehle(d->ObjektDerArt(kObjektSegment), 0);
    ASSERT_TRUE(d->Fuehre(new BlockgrenzeCommand()));
    d->doc.GetUndoManager().Clear();
    d->Waehle(1, 1, 0);
    const auto vorher = d->Nimm();
    ASSERT_TRUE(d->Fuehre(new MakroEinfuegenCommand("Zacke", 100, 100)));
    ASSERT_EQ(d->Nimm().stichfolge.size(), 4u);
    ASSERT_TRUE(d->Undo());
    EXPECT_EQ(d->Nimm(), vorher);
}

}  // namespace
