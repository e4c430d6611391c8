// The stated cases of the block commands around letters and frames: a
// needle change on a letter carries on to the letters after it, a switch
// on the block after a letter sets the letter's own end setting, the
// automatic splitting leaves letters and frames whole, optimising keeps
// empty letters and frames (and its undo brings back what it deleted), a
// text of one letter becomes that plain block, and recalculating with a
// letter among the targets takes the stitch order's letters.

#include <memory>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "../../document/DocumentUmgebung.h"
#include "LayoutDesign.h"
#include "UndoRunden.h"
#include "model/blocks/buchstabe/Buchstabe.h"
#include "model/blocks/gruppe/Gruppe.h"
#include "model/blocks/rahmen/RahmenBaustein.h"
#include "model/funktionen/FunktionsObjekt.h"
#include "model/funktionen/SonderObject.h"
#include "views/undo/stichdaten/AutoBlockCommand.h"
#include "views/undo/stichdaten/FilmstreifenCommands.h"
#include "views/undo/stichdaten/StichdatenBlockCommands.h"
#include "views/undo/stichdaten/StichdatenCommandName.h"

namespace {

using layout_test::Abdruck;
using layout_test::LayoutDesign;

class BlockFaelle : public DocumentUmgebung {
protected:
    void SetUp() override {
        DocumentUmgebung::SetUp();
        AddStichdatenCommandTexte();
    }
};

// A letter (or frame) of raw stitches with the needle, put into the design
// at the index of the design list and the stitch order.
template <class Block>
Block* Setze(LayoutDesign& d, int index, int nadel, int stiche = 3) {
    std::vector<CFloatVect> punkte;
    for (int i = 1; i <= stiche; ++i) {
        punkte.push_back(CFloatVect(float(i), float(20 * (i % 2))));
    }
    auto* block = new Block;
    std::unique_ptr<CDatenBaustein> quelle(
        design_test::Block(CFloatVect(float(100 * index), 0), {}));
    auto* objekt = new CStichObject(kObjektStich);
    for (const CFloatVect& p : punkte) {
        objekt->GetStiche().Add(CSFloatVect(p, 0));
    }
    objekt->UpdateExtent(0);
    quelle->GetDataList()->AddTail(objekt);
    block->AppendBlock(quelle.get());
    block->RecalcExtents();
    if constexpr (std::is_same_v<Block, CBuchstabe>) {
        block->SetNeedle(nadel);
    } else {
        block->SetBorderNeedle(nadel);
    }
    CBausteinList& liste = d.doc.GetBausteine();
    CBausteinList& folge = d.doc.GetStichfolgeListe();
    if (POSITION an = liste.FindIndex(index)) {
        liste.InsertBeforePos(an, block);
    } else {
        liste.AddTail(block);
    }
    if (POSITION an = folge.FindIndex(index)) {
        folge.InsertBeforePos(an, block);
    } else {
        folge.AddTail(block);
    }
    folge.NumberDataBlocks();
    d.view.RenumberLists();
    return block;
}

TEST_F(BlockFaelle, ANeedleChangeOnALetterCarriesOnToTheLettersWithItsNeedle) {
    LayoutDesign d(2);
    CBuchstabe* a = Setze<CBuchstabe>(d, 1, 2);
    CBuchstabe* b = Setze<CBuchstabe>(d, 2, 2);
    CBuchstabe* c = Setze<CBuchstabe>(d, 3, 3);
    CBuchstabe* e = Setze<CBuchstabe>(d, 4, 2);
    const Abdruck vorher = d.Nimm();
    auto* befehl = new BlockNadelwechselCommand(a->GetId(), 5);
    ASSERT_TRUE(d.Fuehre(befehl));
    // The run ends at the letter with another needle; the one after it stays.
    EXPECT_EQ(a->GetNeedle(), 5);
    EXPECT_EQ(b->GetNeedle(), 5);
    EXPECT_EQ(c->GetNeedle(), 3);
    EXPECT_EQ(e->GetNeedle(), 2);
    ASSERT_EQ(befehl->GetFollowers().GetSize(), 1);
    EXPECT_EQ(int(befehl->GetFollowers()[0]), b->GetId());
    EXPECT_EQ(befehl->GetPrevious(), 2);
    const Abdruck nachher = d.Nimm();
    ASSERT_TRUE(d.Undo());
    EXPECT_EQ(a->GetNeedle(), 2);
    EXPECT_EQ(b->GetNeedle(), 2);
    EXPECT_EQ(d.Nimm(), vorher);
    ASSERT_TRUE(d.Redo());
    EXPECT_EQ(d.Nimm(), nachher);
}

TEST_F(BlockFaelle, ALetterTakesOverTheNeedleBeforeItWhenNoneIsChosen) {
    LayoutDesign d(2);
    Setze<CBuchstabe>(d, 1, 7);
    CBuchstabe* b = Setze<CBuchstabe>(d, 2, 3);
    auto* befehl = new BlockNadelwechselCommand(b->GetId(), 0);
    ASSERT_TRUE(d.Fuehre(befehl));
    EXPECT_EQ(befehl->GetApplied(), 7);
    EXPECT_EQ(b->GetNeedle(), 7);
}

TEST_F(BlockFaelle, ASwitchAfterALetterSetsTheLettersOwnEndSetting) {
    LayoutDesign d(3);
    CBuchstabe* a = Setze<CBuchstabe>(d, 1, 2);
    const int nach = d.IdAt(2);
    ASSERT_TRUE(d.Fuehre(new BlockStopCommand(nach, 1)));
    ASSERT_TRUE(d.Fuehre(new BlockFadenschneidenCommand(nach, 1)));
    EXPECT_TRUE(a->GetStop());
    EXPECT_TRUE(a->GetTrim());
    ASSERT_TRUE(d.Undo());
    EXPECT_FALSE(a->GetTrim());
    EXPECT_TRUE(a->GetStop());
    ASSERT_TRUE(d.Undo());
    EXPECT_FALSE(a->GetStop());
}

TEST_F(BlockFaelle, AutoBlockLeavesLettersAndFramesWhole) {
    LayoutDesign d(0);
    CBuchstabe* a = Setze<CBuchstabe>(d, 0, 2, 40);
    CRahmenBaustein* r = Setze<CRahmenBaustein>(d, 1, 3, 40);
    // Functions inside both, where a plain block would be split.
    for (CDatenBaustein* block :
         {static_cast<CDatenBaustein*>(a), static_cast<CDatenBaustein*>(r)}) {
        auto* f = new CSonderObject();
        f->SetFunktion(5, 0, 0);
        block->GetDataList()->AddTail(f);
        auto* stiche = new CStichObject(kObjektStich);
        for (int i = 0; i < 30; ++i) {
            stiche->GetStiche().Add(CSFloatVect(float(i), 0, 0));
        }
        stiche->UpdateExtent(0);
        block->GetDataList()->AddTail(stiche);
    }
    const Abdruck vorher = d.Nimm();
    SuchKriterien s;
    s.art = kSucheFunktionen;
    s.funktion = -1;
    EXPECT_FALSE(d.Fuehre(new AutoBlockCommand(s)));
    EXPECT_EQ(d.Nimm().ids, vorher.ids);
}

// Optimising also deletes the empty plain blocks outside the selection,
// which the snapshots of the selection did not cover: undo lost them.
TEST_F(BlockFaelle, UndoOfOptimisingBringsBackTheEmptyBlocksOutsideTheSelection) {
    LayoutDesign d(2);
    auto* buchstabe = new CBuchstabe;
    auto* rahmen = new CRahmenBaustein;
    CDatenBaustein* leer = design_test::Block(CFloatVect(900, 0), {});
    for (CBaustein* b : {static_cast<CBaustein*>(buchstabe), static_cast<CBaustein*>(rahmen),
                         static_cast<CBaustein*>(leer)}) {
        d.doc.GetBausteine().AddTail(b);
        d.doc.GetStichfolgeListe().AddTail(b);
    }
    d.doc.GetStichfolgeListe().NumberDataBlocks();
    d.view.RenumberLists();
    const int leerId = leer->GetId();
    d.Waehle({0});
    const Abdruck vorher = d.Nimm();
    ASSERT_TRUE(d.Fuehre(new OptimierenCommand()));
    const Abdruck nachher = d.Nimm();
    EXPECT_EQ(d.doc.GetBausteine().FindById(leerId, false), nullptr);
    EXPECT_NE(d.doc.GetBausteine().FindById(buchstabe->GetId(), false), nullptr);
    EXPECT_NE(d.doc.GetBausteine().FindById(rahmen->GetId(), false), nullptr);
    layout_test::UndoRedoRunden(d, vorher, nachher);
}

TEST_F(BlockFaelle, TextOfOneLetterBecomesThatPlainBlockNotAGroup) {
    LayoutDesign d(2);
    CBuchstabe* buchstabe = Setze<CBuchstabe>(d, 1, 2);
    // The letter inside a group of its own, in the letter's place.
    CBausteinList& liste = d.doc.GetBausteine();
    auto* gruppe = new CGruppe();
    liste.SetAt(liste.Find(buchstabe), gruppe);
    gruppe->GetChildren().AddTail(buchstabe);
    gruppe->RecalcExtents();
    d.view.RenumberLists();
    ASSERT_NE(gruppe->GetTyp(), kTypNormal);
    d.Waehle({1});
    const Abdruck vorher = d.Nimm();
    ASSERT_TRUE(d.Fuehre(new TextInKoordinatenCommand()));
    CBaustein* neu = d.At(1);
    EXPECT_EQ(dynamic_cast<CGruppe*>(neu), nullptr);
    ASSERT_NE(dynamic_cast<CDatenBaustein*>(neu), nullptr);
    EXPECT_EQ(dynamic_cast<CBuchstabe*>(neu), nullptr);
    EXPECT_EQ(neu->GetTyp(), kTypNormal);
    EXPECT_EQ(d.view.AuswahlIds(), std::vector<int>{neu->GetId()});
    const Abdruck nachher = d.Nimm();
    layout_test::UndoRedoRunden(d, vorher, nachher);
}

TEST_F(BlockFaelle, RecalculatingWithALetterTakesTheWholeStitchOrder) {
    struct Fall {
        const char* name;
        bool mitBuchstabe;
        bool andererBerechnet;  // the letter outside the targets afterwards
    };
    for (const Fall& f : {Fall{"a letter among the targets", true, true},
                          Fall{"plain targets alone", false, false}}) {
        LayoutDesign d(3);
        CBuchstabe* buchstabe = Setze<CBuchstabe>(d, 1, 2);
        // The stitch order's letters are recalculated; a plain target alone
        // recalculates itself.
        CBuchstabe* anderer = Setze<CBuchstabe>(d, 3, 2);
        anderer->SetBlockCalculated(FALSE);
        d.view.DeselectBaustein(nullptr);
        d.view.SelectBaustein(d.At(0), true);
        if (f.mitBuchstabe) {
            d.view.SelectBaustein(buchstabe, true);
        }
        ASSERT_TRUE(d.Fuehre(new NeuberechnenCommand())) << f.name;
        EXPECT_EQ(anderer->IsBlockCalculated() != 0, f.andererBerechnet) << f.name;
    }
}

}  // namespace
