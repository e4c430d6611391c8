// The laser automatic over a stitch order of data blocks: the beam
// (function 33) is on for every move up to the distance and off for every
// longer one; blocks outside the target stay as they are.

#include <memory>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "../../ModelUmgebung.h"
#include "BausteinObjekte.h"
#include "model/stichdaten/StichdatenCodes.h"
#include "platform/core/ObList.h"

namespace {

using namespace bausteinobjekte;

constexpr int kDistanz = 40;

class DatenBausteinLaser : public ModelUmgebung {
protected:
    void SetUp() override {
        ModelUmgebung::SetUp();
        zustand.m_LaserModus = 1;
    }
    void TearDown() override {
        for (CDatenBaustein* b : folge) {
            b->GetDataList()->DeleteAll();
            delete b;
        }
        ModelUmgebung::TearDown();
    }
    // The pass as the command makes it: every block of the stitch order with
    // one context; the target holds the blocks named.
    void Laeuft(const std::vector<int>& zielIndizes) {
        CObList ziel;
        for (int i : zielIndizes) {
            ziel.AddTail(folge[size_t(i)]);
        }
        CEingabeKontext kontext(&zustand);
        for (CDatenBaustein* b : folge) {
            b->EditWithContext(nullptr, &ziel, &kontext, kDistanz);
        }
    }
    // Every move between two different stitch places, in stitch order, with
    // the beam the functions before it left: the moves that break the rule,
    // and the beam functions whose second value is not the state before.
    int FalscheBewegungen() {
        int falsch = 0;
        BYTE strahl = zustand.m_LaserStrahl;
        bool hatVorher = false;
        CFloatVect vorher;
        // A move to p under the current beam.
        const auto bewege = [&](const CFloatVect& p) {
            const double l = (p - vorher).GetLength();
            if (hatVorher && l > 0.5 && (l <= kDistanz) != (strahl == 1)) {
                ++falsch;
            }
            vorher = p;
            hatVorher = true;
        };
        for (CDatenBaustein* b : folge) {
            for (CDataObject* o : Objekte(*b)) {
                if (auto* f = dynamic_cast<CSonderObject*>(o); f != nullptr && f->GetFunktion() == kFunktionLaserstrahl) {
                    falsch += f->GetWert() == strahl ? 0 : 1;
                    strahl = f->GetParameter();
                    // A function away from the needle is reached by a jump
                    // that its own state governs.
                    if (hatVorher) {
                        bewege(b->GetOrigin() + f->GetStartpunkt());
                    }
                    continue;
                }
                if (o->GetTyp() < kObjektStich) {
                    continue;
                }
                auto* s = static_cast<CStichObject*>(o);
                for (int i = 0; i < s->GetStichAnzahl(); ++i) {
                    bewege(b->GetOrigin() + s->GetStartpunkt() + s->GetStiche().GetAt(i));
                }
            }
        }
        return falsch;
    }
    CMaschinenZustand zustand;
    std::vector<CDatenBaustein*> folge;
};

TEST_F(DatenBausteinLaser, EveryMoveUpToTheDistanceIsCutAndEveryLongerOneIsNot) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::mt19937 zufall(seed);
        TearDown();
        folge.clear();
        SetUp();
        CFloatVect p(0, 0);
        for (int b = 0; b < 3; ++b) {
            auto* block = new CDatenBaustein();
            block->SetOrigin(CFloatVect(float(b * 7), 0));
            for (int o = 0; o < 3; ++o) {
                std::vector<CFloatVect> punkte;
                for (int i = 0; i < 6; ++i) {
                    // Steps of 5 to 100, about half of them beyond the distance.
                    p += CFloatVect(float(5 + zufall() % 96), float(int(zufall() % 21) - 10));
                    punkte.push_back(p - block->GetOrigin());
                }
                auto* s = new CStichObject(kObjektStich);
                s->SetStartpunkt(punkte.front());
                for (const CFloatVect& q : punkte) {
                    s->GetStiche().Add(CSFloatVect(q - punkte.front(), 0));
                }
                s->UpdateExtent(0);
                block->GetDataList()->AddTail(s);
            }
            folge.push_back(block);
        }
        const std::vector<CFloatVect> vorher = [&] {
            std::vector<CFloatVect> alle;
            for (CDatenBaustein* b : folge) {
                for (const CFloatVect& q : AbsoluteStiche(*b)) {
                    alle.push_back(q);
                }
            }
            return alle;
        }();
        Laeuft({0, 1, 2});
        EXPECT_EQ(FalscheBewegungen(), 0) << "seed " << seed;
        // The split keeps every stitch place in order (a part may repeat
        // the stitch it starts from).
        std::vector<CFloatVect> nachher;
        for (CDatenBaustein* b : folge) {
            for (const CFloatVect& q : AbsoluteStiche(*b)) {
                if (nachher.empty() || (q - nachher.back()).GetLength() > 0.01) {
                    nachher.push_back(q);
                }
            }
        }
        ASSERT_EQ(nachher.size(), vorher.size()) << "seed " << seed;
        for (size_t i = 0; i < vorher.size(); ++i) {
            EXPECT_LT((nachher[i] - vorher[i]).GetLength(), 0.01) << "seed " << seed << " stitch " << i;
        }
    }
}

TEST_F(DatenBausteinLaser, WithoutLaserModeNothingChanges) {
    zustand.m_LaserModus = 0;
    folge.push_back(Block({Rohstiche({{0, 0}, {10, 0}, {100, 0}}), Rohstiche({{300, 0}, {310, 0}})}));
    Laeuft({0});
    EXPECT_EQ(Objekte(*folge[0]).size(), 2u);
}

// The block outside the target switches the beam on itself; the target
// block after it, a short move away, needs no switch of its own.
TEST_F(DatenBausteinLaser, BlocksOutsideTheTargetStayAsTheyAreButCarryTheStateOn) {
    folge.push_back(Block({Funktion(kFunktionLaserstrahl, 1, {0, 0}), Rohstiche({{0, 0}, {10, 0}, {200, 0}})}));
    folge.push_back(Block({Rohstiche({{210, 0}, {220, 0}})}));
    Laeuft({1});
    EXPECT_EQ(Objekte(*folge[0]).size(), 2u);
    EXPECT_EQ(Objekte(*folge[1]).size(), 1u);
}

// A long jump onto a block's first object switches the beam off at the end
// of the block before, where the jump begins.
TEST_F(DatenBausteinLaser, ALongJumpOntoTheFirstObjectSwitchesAtThePreviousBlocksEnd) {
    zustand.m_LaserStrahl = 1;
    folge.push_back(Block({Rohstiche({{0, 0}, {10, 0}, {20, 0}})}));
    folge.push_back(Block({Rohstiche({{0, 0}, {10, 0}})}, CFloatVect(200, 0)));
    Laeuft({0, 1});
    const std::vector<CDataObject*> erster = Objekte(*folge[0]);
    ASSERT_EQ(erster.size(), 2u);
    auto* aus = dynamic_cast<CSonderObject*>(erster[1]);
    ASSERT_NE(aus, nullptr);
    EXPECT_EQ(aus->GetFunktion(), kFunktionLaserstrahl);
    EXPECT_EQ(aus->GetParameter(), 0);
    EXPECT_EQ(aus->GetWert(), 1);
    EXPECT_EQ(aus->GetStartpunkt(), CFloatVect(20, 0));
    // The second block starts with a short move: it switches on before it.
    const std::vector<CDataObject*> zweiter = Objekte(*folge[1]);
    ASSERT_GE(zweiter.size(), 2u);
    EXPECT_EQ(dynamic_cast<CStichObject*>(zweiter[0]), zweiter[0]);
    EXPECT_EQ(FalscheBewegungen(), 0);
}

// The block before is no target: the switch goes in front of the object.
TEST_F(DatenBausteinLaser, WhenTheBlockBeforeIsNoTargetTheSwitchGoesBeforeTheObject) {
    zustand.m_LaserStrahl = 1;
    folge.push_back(Block({Rohstiche({{0, 0}, {10, 0}, {20, 0}})}));
    folge.push_back(Block({Rohstiche({{0, 0}, {100, 0}})}, CFloatVect(200, 0)));
    Laeuft({1});
    EXPECT_EQ(Objekte(*folge[0]).size(), 1u);
    const std::vector<CDataObject*> zweiter = Objekte(*folge[1]);
    ASSERT_EQ(zweiter.size(), 2u);
    auto* aus = dynamic_cast<CSonderObject*>(zweiter[0]);
    ASSERT_NE(aus, nullptr);
    EXPECT_EQ(aus->GetParameter(), 0);
    EXPECT_EQ(FalscheBewegungen(), 0);
}

// A beam function standing at the jump takes the state the jump needs
// (and the state before it) instead of getting a second one beside it.
TEST_F(DatenBausteinLaser, AnExistingBeamFunctionAtTheJumpIsUpdatedNotDoubled) {
    zustand.m_LaserStrahl = 1;
    folge.push_back(Block({Rohstiche({{0, 0}, {10, 0}}), Funktion(kFunktionLaserstrahl, 1, {200, 0}, 0),
                           Rohstiche({{200, 0}, {300, 0}})}));
    Laeuft({0});
    // The function after the first object is still the one that was there.
    const std::vector<CDataObject*> objekte = Objekte(*folge[0]);
    auto* f = dynamic_cast<CSonderObject*>(objekte[1]);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->GetStartpunkt(), CFloatVect(200, 0));
    EXPECT_EQ(f->GetParameter(), 0);
    EXPECT_EQ(f->GetWert(), 1);
    EXPECT_EQ(FalscheBewegungen(), 0);
}

// A running line after a long jump: off for the jump, then on before the
// line, which is cut as a whole.
TEST_F(DatenBausteinLaser, ARunningLineIsCutWithTheBeamOn) {
    folge.push_back(Block({Rohstiche({{0, 0}, {10, 0}}), new RechenObjekt({300, 0}, TRUE, kObjektRunning)}));
    Laeuft({0});
    const std::vector<CDataObject*> objekte = Objekte(*folge[0]);
    ASSERT_GE(objekte.size(), 3u);
    auto* vorLinie = dynamic_cast<CSonderObject*>(objekte[objekte.size() - 2]);
    ASSERT_NE(vorLinie, nullptr);
    EXPECT_EQ(vorLinie->GetFunktion(), kFunktionLaserstrahl);
    EXPECT_EQ(vorLinie->GetParameter(), 1);
    EXPECT_EQ(objekte.back()->GetTyp(), kObjektRunning);
}

}  // namespace
