// The needle and stop assignment list: reading, reassigning and writing the
// assignments back into the blocks of a design.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "EingabeUmgebung.h"
#include "model/StichDaten.h"
#include "model/blocks/buchstabe/Buchstabe.h"
#include "model/blocks/liste/BausteinList.h"
#include "model/blocks/rahmen/RahmenBaustein.h"
#include "model/funktionen/NadelStopListe.h"
#include "model/funktionen/SonderObject.h"

namespace {

CSonderObject* Funktion(CDatenBaustein* block, int code, int nadel) {
    auto* funktion = new CSonderObject();
    funktion->SetFunktion(BYTE(code), BYTE(nadel), 0);
    block->GetDataList()->AddTail(funktion);
    return funktion;
}

CStichObject* Stiche(CDatenBaustein* block, int nadel) {
    CStichObject* stiche = RoheStiche(block, 3);
    stiche->SetNadel(int16_t(nadel));
    return stiche;
}

// The codes of the block's needle changes and stops in order.
std::vector<int> Codes(CDatenBaustein* block) {
    std::vector<int> codes;
    for (POSITION pos = block->GetDataList()->GetHeadPosition(); pos != nullptr;) {
        auto* f = dynamic_cast<CSonderObject*>(block->GetDataList()->GetNext(pos));
        if (f != nullptr &&
            (f->GetFunktion() == kFunktionStop || f->GetFunktion() == kFunktionNadelwechsel)) {
            codes.push_back(f->GetFunktion());
        }
    }
    return codes;
}

class NadelStopListeTest : public EingabeUmgebung {
protected:
    // Fills a list from the design as the design's block list does.
    void Fuelle(CNadelStopListe& liste) {
        CBausteinList bloecke;
        for (POSITION pos = m_design.m_bausteine.GetHeadPosition(); pos != nullptr;) {
            bloecke.AddTail(m_design.m_bausteine.GetNext(pos));
        }
        ASSERT_TRUE(bloecke.FillNadelStopListe(&m_design, liste));
        bloecke.RemoveAll();
    }
    // The old needles of every needle change and stop, walked afresh.
    std::vector<int> Nadeln() {
        CNadelStopListe liste;
        Fuelle(liste);
        std::vector<int> nadeln;
        int nummer = 0;
        int alt = 0;
        int neu = 0;
        for (BOOL ok = liste.Begin(); ok && liste.GetNext(&nummer, &alt, &neu);) {
            nadeln.push_back(alt);
        }
        return nadeln;
    }
    // Assigns the needles by entry and applies them.
    void Zuordnen(const std::vector<int>& nadeln) {
        CNadelStopListe liste;
        Fuelle(liste);
        ASSERT_EQ(liste.GetCount(), INT_PTR(nadeln.size()));
        for (int i = 0; i < int(nadeln.size()); ++i) {
            ASSERT_TRUE(liste.SetNeedle(i, nadeln[size_t(i)]));
        }
        EXPECT_TRUE(liste.Apply());
    }
};

TEST_F(NadelStopListeTest, ReadingAndAssigningEntries) {
    CNadelStopListe liste;
    EXPECT_FALSE(liste.Begin());
    EXPECT_FALSE(liste.GetNext(nullptr, nullptr, nullptr));
    EXPECT_FALSE(liste.SetNeedle(0, 3));

    CDatenBaustein* block = m_design.NeuerBlock();
    Stiche(block, 1);
    CSonderObject* wechsel = Funktion(block, kFunktionNadelwechsel, 2);
    Stiche(block, 2);
    Funktion(block, kFunktionStop, 0);
    Fuelle(liste);
    ASSERT_EQ(liste.GetCount(), 3);
    EXPECT_FALSE(liste.SetNeedle(3, 4));
    EXPECT_FALSE(liste.SetNeedle(-1, 4));

    liste.ReplaceNeedle(1, 7);  // the starting needle
    liste.ReplaceNeedle(0, 5);  // the stop
    wechsel->SetFunktion(kFunktionNadelwechsel, 6, 0);  // read live
    std::vector<std::pair<int, int>> gelesen;
    int nummer = 0;
    int alt = 0;
    int neu = 0;
    ASSERT_TRUE(liste.Begin());
    while (liste.GetNext(&nummer, &alt, &neu)) {
        gelesen.emplace_back(alt, neu);
    }
    const std::vector<std::pair<int, int>> erwartet{{1, 7}, {6, 2}, {0, 5}};
    EXPECT_EQ(gelesen, erwartet);
}

struct ApplyFall {
    const char* name;
    // Per block: stitch needles before and after its function, the function
    // (0 none, 1 stop, 3 needle change at the end, -3 needle change at the
    // head) and its needle.
    std::vector<std::array<int, 4>> bloecke;
    std::vector<int> zuordnung;
    std::vector<int> nadelnDanach;
    std::vector<std::vector<int>> codesDanach;
};

class NadelStopApplyTest : public NadelStopListeTest,
                           public ::testing::WithParamInterface<ApplyFall> {};

TEST_P(NadelStopApplyTest, WritesTheAssignmentsBack) {
    const ApplyFall& fall = GetParam();
    std::vector<CDatenBaustein*> bloecke;
    for (const auto& b : fall.bloecke) {
        CDatenBaustein* block = m_design.NeuerBlock();
        bloecke.push_back(block);
        if (b[2] == -3) {
            Funktion(block, kFunktionNadelwechsel, b[3]);
        }
        Stiche(block, b[0]);
        if (b[2] == 1 || b[2] == 3) {
            Funktion(block, b[2], b[3]);
        }
        if (b[1] != 0) {
            Stiche(block, b[1]);
        }
    }
    Zuordnen(fall.zuordnung);
    EXPECT_EQ(Nadeln(), fall.nadelnDanach);
    for (size_t i = 0; i < bloecke.size(); ++i) {
        EXPECT_EQ(Codes(bloecke[i]), fall.codesDanach[i]) << "block " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, NadelStopApplyTest,
    ::testing::Values(
        ApplyFall{"StopBecomesNeedleChange", {{1, 3, 1, 0}}, {1, 3}, {1, 3}, {{3}}},
        ApplyFall{"NeedleChangeBecomesStop", {{1, 1, 3, 2}}, {1, 0}, {1, 0}, {{1}}},
        ApplyFall{"StartingNeedle", {{4, 0, 0, 0}}, {4}, {4}, {{}}},
        // One block: no block after or before to hand the function to.
        ApplyFall{"OnlyBlockStopAtEndBecomesNeedle", {{1, 0, 1, 0}}, {1, 5}, {1, 5}, {{3}}},
        ApplyFall{"OnlyBlockHeadChangeBecomesStop", {{1, 0, -3, 2}}, {1, 0}, {1, 0}, {{1}}},
        ApplyFall{"StopAtEndMovesToNextBlock",
                  {{1, 0, 1, 0}, {2, 0, 0, 0}},
                  {1, 2},
                  {1, 2},
                  {{}, {3}}},
        ApplyFall{"HeadChangeBecomesStopOfBlockBefore",
                  {{1, 0, 0, 0}, {1, 0, -3, 2}},
                  {1, 0},
                  {1, 0},
                  {{1}, {}}}),
    [](const ::testing::TestParamInfo<ApplyFall>& info) { return std::string(info.param.name); });

// The regression: a new starting needle put a needle change back to the
// old needle at the head of the first block, which moved the stop behind
// it by the change's records; only a second assignment then replaced it.
TEST_F(NadelStopListeTest, ANewStartingNeedleReplacesItAndMovesNothing) {
    CDatenBaustein* block = m_design.NeuerBlock();
    CStichObject* vorStop = Stiche(block, 1);
    Funktion(block, kFunktionStop, 0);
    CStichObject* nachStop = Stiche(block, 1);
    CNadelStopListe vorher;
    Fuelle(vorher);
    ASSERT_EQ(vorher.GetCount(), 2);
    const int stopStich = vorher.GetEintrag(1)->stichNummer;

    for (int nadel : {3, 5}) {
        Zuordnen({nadel, 0});
        EXPECT_EQ(Nadeln(), (std::vector<int>{nadel, 0})) << "needle " << nadel;
        EXPECT_EQ(Codes(block), (std::vector<int>{kFunktionStop})) << "needle " << nadel;
        CNadelStopListe danach;
        Fuelle(danach);
        ASSERT_EQ(danach.GetCount(), 2);
        EXPECT_EQ(danach.GetEintrag(1)->stichNummer, stopStich) << "needle " << nadel;
        EXPECT_EQ(m_design.m_zustand.GetNadel(), nadel);
        // The stitches sewn with the starting needle carry the new one.
        EXPECT_EQ(vorStop->GetNadelAtStich(-1), nadel);
        EXPECT_EQ(nachStop->GetNadelAtStich(-1), nadel);
    }
}

TEST_F(NadelStopListeTest, LettersWithTheOldNeedleFollowTheStartingNeedle) {
    std::vector<CBuchstabe*> buchstaben;
    for (int nadel : {1, 1, 2, 1}) {
        auto* b = new CBuchstabe();
        b->SetNeedle(nadel);
        m_design.m_bausteine.AddTail(b);
        buchstaben.push_back(b);
    }
    CNadelStopListe liste;
    liste.SetDocument(&m_design);
    liste.AddStartNadel(1, buchstaben[0], 1);
    ASSERT_TRUE(liste.SetNeedle(0, 5));
    EXPECT_TRUE(liste.Apply());
    EXPECT_EQ(m_design.m_zustand.GetNadel(), 5);
    std::vector<int> nadeln;
    for (CBuchstabe* b : buchstaben) {
        nadeln.push_back(b->GetNeedle());
    }
    EXPECT_EQ(nadeln, (std::vector<int>{5, 5, 2, 1}));
}

TEST_F(NadelStopListeTest, FrameBlocksFollowAsLettersDo) {
    auto* buchstabe = new CBuchstabe();
    buchstabe->SetNeedle(1);
    auto* rahmen = new CRahmenBaustein();
    auto* anderer = new CRahmenBaustein();
    anderer->SetNeedle(3);
    auto* letzter = new CBuchstabe();
    letzter->SetNeedle(1);
    for (CBaustein* b : std::initializer_list<CBaustein*>{buchstabe, rahmen, anderer, letzter}) {
        m_design.m_bausteine.AddTail(b);
    }
    ASSERT_EQ(rahmen->GetNeedle(), 1);
    CNadelStopListe liste;
    liste.SetDocument(&m_design);
    liste.AddStartNadel(1, buchstabe, 1);
    ASSERT_TRUE(liste.SetNeedle(0, 6));
    EXPECT_TRUE(liste.Apply());
    EXPECT_EQ(buchstabe->GetNeedle(), 6);
    EXPECT_EQ(rahmen->GetNeedle(), 6);
    EXPECT_EQ(anderer->GetNeedle(), 3);  // another needle ends the run
    EXPECT_EQ(letzter->GetNeedle(), 1);
}

}  // namespace
