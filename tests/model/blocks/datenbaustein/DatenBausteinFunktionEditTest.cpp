// Machine-function edits of the punch editor on a data block: needle
// changes and borer functions at the context's position, functions set,
// replaced, removed and queried, and the list insertion they use.

#include <memory>

#include <gtest/gtest.h>

#include "../../FakeView.h"
#include "../../ModelUmgebung.h"
#include "BausteinObjekte.h"
#include "model/DesignInfo.h"
#include "platform/core/ObList.h"

namespace {

using namespace bausteinobjekte;

// A design whose stitch order starts with the test's block and which keeps
// the needle the editor sets at its start.
class StartDesign : public CDesignInfo {
public:
    WORD GetFileVersion() const override { return 1; }
    BOOL IsSticheGespeichert() const override { return TRUE; }
    const CMaschinenZustand& GetAnfangszustand() const override { return zustand; }
    const CObList* GetStichfolge() const override { return &folge; }
    BOOL SetAnfangsNadel(int needle) override {
        zustand.SetNadel(needle);
        return TRUE;
    }
    CMaschinenZustand zustand;
    CObList folge;
};

StichDaten Satz(int code, int parameter, int wert = 0) {
    StichDaten s(0, 0);
    s.SetFunktion(code, parameter, wert);
    return s;
}

class DatenBausteinFunktionEdit : public ModelUmgebung {
protected:
    void SetUp() override {
        ModelUmgebung::SetUp();
        kontext.SetView(&view);
    }
    void Waehle(CDatenBaustein& block, CDataObject* object, int index) {
        kontext.m_pBlock = &block;
        kontext.m_pObject = object;
        Index(kontext) = index;
    }
    static std::vector<int> Arten(CDatenBaustein& block) {
        std::vector<int> out;
        for (CDataObject* o : Objekte(block)) {
            out.push_back(o->GetTyp());
        }
        return out;
    }

    FakeView view;
    CEingabeKontext kontext;
};

TEST_F(DatenBausteinFunktionEdit, InsertBeforeOrHeadPutsNullAtTheHead) {
    CDataList list;
    CDataObject* a = Funktion(kFunktionStop, 0, {0, 0});
    CDataObject* b = Funktion(kFunktionStop, 0, {0, 0});
    CDataObject* c = Funktion(kFunktionStop, 0, {0, 0});
    list.InsertBeforeOrHead(nullptr, b);
    list.InsertBeforeOrHead(nullptr, a);
    list.InsertBeforeOrHead(list.Find(b), c);
    EXPECT_EQ(list.GetObjectAt(1), a);
    EXPECT_EQ(list.GetObjectAt(2), c);
    EXPECT_EQ(list.GetObjectAt(3), b);
    list.DeleteAll();
}

TEST_F(DatenBausteinFunktionEdit, NeedleChangeBackToItsValueJoinsTheRawStitches) {
    CStichObject* a = Rohstiche({{0, 0}, {10, 0}}, 1);
    CSonderObject* wechsel = Funktion(kFunktionNadelwechsel, 2, {10, 0}, 1);
    CStichObject* b = Rohstiche({{20, 0}, {30, 0}}, 1);
    std::unique_ptr<CDatenBaustein> block(Block({a, wechsel, b}));
    Waehle(*block, wechsel, 0);
    kontext.m_Zustand.SetNadel(2);
    ASSERT_EQ(block->SetNeedleAtCurrent(&kontext, 1), 1);
    ASSERT_EQ(Objekte(*block), std::vector<CDataObject*>{a});
    EXPECT_EQ(kontext.GetNadel(), 1);
    EXPECT_EQ(AbsoluteStiche(*block),
              (std::vector<CFloatVect>{{0, 0}, {10, 0}, {20, 0}, {30, 0}}));
    EXPECT_EQ(kontext.m_pObject, a);
    EXPECT_EQ(Index(kontext), 1);  // the stitch before the joint
}

TEST_F(DatenBausteinFunktionEdit, NeedleInsideRawStitchesSplitsThem) {
    struct Fall {
        const char* name;
        int einfuegeModus;
        int index;
        CFloatVect wechselLage;
        std::vector<CFloatVect> stiche;  // all stitches afterwards
    } faelle[] = {
        {"at the current stitch", 0, 2, {20, 0}, {{0, 0}, {10, 0}, {30, 0}, {40, 0}}},
        {"after the current stitch", 1, 1, {20, 0}, {{0, 0}, {10, 0}, {30, 0}, {40, 0}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CStichObject* a = Rohstiche({{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}}, 1);
        std::unique_ptr<CDatenBaustein> block(Block({a}));
        Waehle(*block, a, f.index);
        kontext.SetEinfuegeModus(f.einfuegeModus);
        kontext.m_Zustand.SetNadel(1);
        ASSERT_EQ(block->SetNeedleAtCurrent(&kontext, 4), 1);
        ASSERT_EQ(Arten(*block), (std::vector<int>{kObjektStich, kObjektSonder, kObjektStich}));
        auto* wechsel = static_cast<CSonderObject*>(Objekte(*block)[1]);
        EXPECT_EQ(wechsel->GetFunktion(), kFunktionNadelwechsel);
        EXPECT_EQ(wechsel->GetParameter(), 4);
        EXPECT_EQ(wechsel->GetWert(), 1);
        EXPECT_EQ(wechsel->GetStartpunkt(), f.wechselLage);
        EXPECT_EQ(static_cast<CStichObject*>(Objekte(*block)[2])->GetNadel(), 4);
        EXPECT_EQ(AbsoluteStiche(*block), f.stiche);
        EXPECT_EQ(kontext.m_pObject, wechsel);
        EXPECT_EQ(kontext.GetNadel(), 4);
    }
}

TEST_F(DatenBausteinFunktionEdit, NeedleAtTheDesignStartWritesTheInitialState) {
    CStichObject* a = Rohstiche({{0, 0}, {10, 0}}, 1);
    CSonderObject* wechsel = Funktion(kFunktionNadelwechsel, 3, {10, 0}, 1);
    CStichObject* b = Rohstiche({{10, 0}, {20, 0}}, 3);
    std::unique_ptr<CDatenBaustein> block(Block({a, wechsel, b}));
    StartDesign design;
    design.folge.AddTail(block.get());
    view.design = &design;
    view.designZumAendern = &design;
    Waehle(*block, a, 0);
    ASSERT_EQ(block->SetNeedleAtCurrent(&kontext, 5), 1);
    EXPECT_EQ(design.zustand.GetNadelOderFarbcode(), 5);
    EXPECT_EQ(a->GetNadel(), 5);
    EXPECT_EQ(b->GetNadel(), 3);  // behind the first needle change
    EXPECT_EQ(Objekte(*block).size(), 3u);
    EXPECT_EQ(block->IsModified(), FALSE);
}

TEST_F(DatenBausteinFunktionEdit, AViewThatLendsItsDesignOnlyToReadGetsTheNeedleAsAFunction) {
    CStichObject* a = Rohstiche({{0, 0}, {10, 0}, {20, 0}}, 1);
    std::unique_ptr<CDatenBaustein> block(Block({a}));
    StartDesign design;
    design.folge.AddTail(block.get());
    view.design = &design;
    view.designZumAendern = nullptr;
    const int vorher = design.zustand.GetNadelOderFarbcode();
    Waehle(*block, a, 0);
    ASSERT_EQ(block->SetNeedleAtCurrent(&kontext, 5), 1);
    EXPECT_EQ(design.zustand.GetNadelOderFarbcode(), vorher);
    const std::vector<CDataObject*> objekte = Objekte(*block);
    ASSERT_FALSE(objekte.empty());
    EXPECT_EQ(objekte.front()->GetTyp(), kObjektSonder);
}

TEST_F(DatenBausteinFunktionEdit, NeedleAtIndexZeroTakesTheObjectsFirstPoint) {
    struct Fall {
        const char* name;
        std::vector<CFloatVect> punkte;
        std::vector<int> arten;
    } faelle[] = {
        {"the object loses its first point", {{0, 0}, {10, 0}, {20, 0}},
         {kObjektSonder, kObjektStich}},
        {"an object that cannot lose it goes", {{0, 0}}, {kObjektSonder}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto* a = new CStichObject(kObjektStich);
        a->SetStartpunkt(f.punkte.front());
        for (const CFloatVect& p : f.punkte) {
            a->GetStiche().Add(CSFloatVect(p - f.punkte.front(), 0));
        }
        a->UpdateExtent(0);
        std::unique_ptr<CDatenBaustein> block(Block({a}));
        Waehle(*block, a, 0);
        kontext.SetEinfuegeModus(0);
        ASSERT_EQ(block->SetNeedleAtCurrent(&kontext, 2), 1);
        EXPECT_EQ(Arten(*block), f.arten);
        EXPECT_EQ(Objekte(*block).front()->GetStartpunkt(), CFloatVect(0, 0));
        EXPECT_EQ(kontext.m_pObject, Objekte(*block).front());
        if (f.arten.size() == 2) {
            EXPECT_EQ(AbsoluteStiche(*block), (std::vector<CFloatVect>{{10, 0}, {20, 0}}));
        }
    }
}

TEST_F(DatenBausteinFunktionEdit, BorerAtABorerFunctionDeletesIt) {
    CStichObject* a = Rohstiche({{0, 0}, {10, 0}});
    CSonderObject* bohren = Funktion(kFunktionBohren, 1, {10, 0}, 0);
    CStichObject* b = Rohstiche({{10, 0}, {20, 0}});
    std::unique_ptr<CDatenBaustein> block(Block({a, bohren, b}));
    Waehle(*block, bohren, 0);
    ASSERT_EQ(block->SetBorerAtCurrent(&kontext, FALSE), 1);
    EXPECT_EQ(Objekte(*block), std::vector<CDataObject*>{a});
    EXPECT_EQ(kontext.m_Zustand.m_Bohren, 0);
}

TEST_F(DatenBausteinFunktionEdit, SameFunctionGoesOtherValuesReplace) {
    struct Fall {
        const char* name;
        StichDaten satz;
        size_t objekte;
        int wert;
    } faelle[] = {
        {"the same stop: removed, the raw stitches joined", Satz(kFunktionStop, 0), 1, -1},
        {"a trim beside the stop: inserted", Satz(kFunktionFadenschneiden, 0), 4, -1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CStichObject* a = Rohstiche({{0, 0}, {10, 0}});
        CSonderObject* stop = Funktion(kFunktionStop, 0, {10, 0});
        CStichObject* b = Rohstiche({{10, 0}, {20, 0}});
        std::unique_ptr<CDatenBaustein> block(Block({a, stop, b}));
        block->SetConnectionsEnabled(true);
        Waehle(*block, a, 1);
        ASSERT_EQ(block->SetFunctionAtCurrent(&kontext, f.satz), 1);
        EXPECT_EQ(Objekte(*block).size(), f.objekte);
        EXPECT_EQ(block->IsConnectionEnabled(), FALSE);
        EXPECT_EQ(AbsoluteStiche(*block).front(), CFloatVect(0, 0));
        EXPECT_EQ(AbsoluteStiche(*block).back(), CFloatVect(20, 0));
    }
}

// Setting a function twice with one record leaves the block as it was, and
// the query finds every function the setter put in.
TEST_F(DatenBausteinFunktionEdit, SetTwiceIsGoneAndQueryFindsWhatWasSet) {
    const int codes[] = {kFunktionStop, kFunktionFadenschneiden, 7, 8, 9};
    for (const int code : codes) {
        SCOPED_TRACE(code);
        CStichObject* a = Rohstiche({{0, 0}, {10, 0}, {20, 0}});
        CStichObject* b = Rohstiche({{30, 0}, {40, 0}});
        std::unique_ptr<CDatenBaustein> block(Block({a, b}));
        const std::vector<CFloatVect> vorher = AbsoluteStiche(*block);
        Waehle(*block, a, 2);
        ASSERT_EQ(block->SetFunctionAtCurrent(&kontext, Satz(code, 0, 0)), 1);
        ASSERT_EQ(Objekte(*block).size(), 3u);
        CDataObject* neu = kontext.m_pObject;
        ASSERT_EQ(neu->GetTyp(), kObjektSonder);
        int sub = -1;
        int wert = -1;
        EXPECT_EQ(block->QueryFunctionAtCurrent(&kontext, code, &sub, &wert), 1);
        EXPECT_EQ(sub, 0);
        Waehle(*block, a, 2);
        EXPECT_EQ(block->QueryFunctionAtCurrent(&kontext, code, nullptr, nullptr), 1);
        EXPECT_EQ(block->QueryFunctionAtCurrent(&kontext, code + 100, nullptr, nullptr), 0);
        ASSERT_EQ(block->SetFunctionAtCurrent(&kontext, Satz(code, 0, 0)), 1);
        // The raw stitches that became neighbours are joined.
        EXPECT_EQ(Arten(*block), (std::vector<int>{kObjektStich}));
        EXPECT_EQ(AbsoluteStiche(*block), vorher);
    }
}

// At the last stitch, inserting after the position: behind the functions
// standing there. When they end the block, the change waits for the next
// input and the raw stitches keep their last stitch; otherwise the last
// stitch becomes the needle change's place.
TEST_F(DatenBausteinFunktionEdit, NeedleAfterTheLastStitchPendingOrBehindTheFunctions) {
    struct Fall {
        const char* name;
        bool mitFolger;
        int ergebnisObjekte;
        int ausstehend;
        std::vector<CFloatVect> stiche;
    } faelle[] = {
        {"the stop ends the block: pending, the stitch stays", false, 2, 1,
         {{0, 0}, {10, 0}, {20, 0}}},
        {"raw stitches follow: the change after the stop", true, 4, 0,
         {{0, 0}, {10, 0}, {30, 0}, {40, 0}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CStichObject* a = Rohstiche({{0, 0}, {10, 0}, {20, 0}}, 1);
        CSonderObject* stop = Funktion(kFunktionStop, 0, {20, 0});
        std::unique_ptr<CDatenBaustein> block(
            f.mitFolger ? Block({a, stop, Rohstiche({{30, 0}, {40, 0}}, 1)}) : Block({a, stop}));
        Waehle(*block, a, 2);
        kontext.SetEinfuegeModus(1);
        kontext.m_Zustand.SetNadel(1);
        kontext.m_bNadelwechselAusstehend = 0;
        ASSERT_EQ(block->SetNeedleAtCurrent(&kontext, 6), 1);
        EXPECT_EQ(int(Objekte(*block).size()), f.ergebnisObjekte);
        EXPECT_EQ(kontext.m_bNadelwechselAusstehend, f.ausstehend);
        EXPECT_EQ(kontext.GetNadel(), 6);
        EXPECT_EQ(AbsoluteStiche(*block), f.stiche);
        if (f.ausstehend != 0) {
            EXPECT_EQ(kontext.m_pObject, nullptr);
            EXPECT_EQ(kontext.m_pGemerktesObject, stop);
            EXPECT_EQ(kontext.m_nNadelVorWechsel, 1);
        } else {
            auto* wechsel = static_cast<CSonderObject*>(Objekte(*block)[2]);
            EXPECT_EQ(kontext.m_pObject, wechsel);
            EXPECT_EQ(wechsel->GetFunktion(), kFunktionNadelwechsel);
            EXPECT_EQ(wechsel->GetStartpunkt(), CFloatVect(20, 0));
        }
    }
}

TEST_F(DatenBausteinFunktionEdit, FunctionWithOtherValueTakesTheNewValues) {
    CStichObject* a = Rohstiche({{0, 0}, {10, 0}});
    CSonderObject* funktion = Funktion(7, 0, {10, 0});
    std::unique_ptr<CDatenBaustein> block(Block({a, funktion}));
    Waehle(*block, funktion, 0);
    ASSERT_EQ(block->SetFunctionAtCurrent(&kontext, Satz(7, 5)), 1);
    EXPECT_EQ(Objekte(*block), (std::vector<CDataObject*>{a, funktion}));
    EXPECT_EQ(funktion->GetParameter(), 5);
    int sub = 0;
    Waehle(*block, a, 1);
    EXPECT_EQ(block->QueryFunctionAtCurrent(&kontext, 7, &sub, nullptr), 1);
    EXPECT_EQ(sub, 5);
}

// A calculated object answers from the flag word of the stitch after the
// current one.
TEST_F(DatenBausteinFunktionEdit, QueryOnACalculatedObjectReadsTheNextStitchsFlags) {
    struct Fall {
        const char* name;
        WORD flags;
        int code;
        int ergebnis;
        int sub;
        int wert;
    } faelle[] = {
        {"stop", StichFlag::Stop, kFunktionStop, 1, -1, -1},
        {"trim", StichFlag::Fadenschneiden, kFunktionFadenschneiden, 1, -1, -1},
        {"needle change 4 after 2", WORD(StichFlag::Nadelwechsel | 4 | (2 << 5)),
         kFunktionNadelwechsel, 1, 4, 2},
        {"a stop asked for a trim", StichFlag::Stop, kFunktionFadenschneiden, 0, -1, -1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto* linie = new RechenObjekt(CFloatVect(0, 0), TRUE, kObjektRunning);
        linie->GetStiche().ElementAt(1).kind = f.flags;
        std::unique_ptr<CDatenBaustein> block(Block({static_cast<CDataObject*>(linie)}));
        Waehle(*block, linie, 0);
        int sub = -1;
        int wert = -1;
        EXPECT_EQ(block->QueryFunctionAtCurrent(&kontext, f.code, &sub, &wert), f.ergebnis);
        EXPECT_EQ(sub, f.sub);
        EXPECT_EQ(wert, f.wert);
        Index(kontext) = 1;  // the last stitch has no stitch after it
        EXPECT_EQ(block->QueryFunctionAtCurrent(&kontext, f.code, nullptr, nullptr), 0);
    }
}

}  // namespace

namespace {

// A head selection brings its code-16 function at its own position; a
// change of the selection keeps the one companion, and removing the
// selection (the "all heads" value) takes both away.
TEST_F(DatenBausteinFunktionEdit, AHeadSelectionBringsItsCompanionAndTakesItAlong) {
    CStichObject* a = Rohstiche({{0, 0}, {10, 0}, {20, 0}});
    CStichObject* b = Rohstiche({{30, 0}, {40, 0}});
    std::unique_ptr<CDatenBaustein> block(Block({a, b}));
    const std::vector<CFloatVect> vorher = AbsoluteStiche(*block);
    Waehle(*block, a, 2);
    ASSERT_EQ(block->SetFunctionAtCurrent(&kontext, Satz(15, 3)), 1);
    auto* kopf = dynamic_cast<CSonderObject*>(kontext.m_pObject);
    ASSERT_NE(kopf, nullptr);
    EXPECT_EQ(kopf->GetFunktion(), 15);
    const std::vector<CDataObject*> objekte = Objekte(*block);
    ASSERT_EQ(objekte.size(), 4u);
    auto* begleiter = dynamic_cast<CSonderObject*>(objekte[2]);
    ASSERT_NE(begleiter, nullptr);
    EXPECT_EQ(objekte[1], kopf);
    EXPECT_EQ(begleiter->GetFunktion(), 16);
    EXPECT_EQ(begleiter->GetStartpunkt(), kopf->GetStartpunkt());
    // Another selection: still one companion.
    ASSERT_EQ(block->SetFunctionAtCurrent(&kontext, Satz(15, 4)), 1);
    EXPECT_EQ(Objekte(*block).size(), 4u);
    // Removed: both go, the raw stitches join.
    Waehle(*block, kopf, 0);
    ASSERT_EQ(block->SetFunctionAtCurrent(&kontext, Satz(15, 255)), 1);
    EXPECT_EQ(Arten(*block), (std::vector<int>{kObjektStich}));
    EXPECT_EQ(AbsoluteStiche(*block), vorher);
}

}  // namespace
