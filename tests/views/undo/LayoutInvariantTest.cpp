// Seeded random sequences of layout commands with undos and redos: every
// undo brings back the state before its command (ids, list places,
// stitch-order numbers, archive bytes), every redo the state after it, and
// no serial id is ever in the design twice.

#include <random>
#include <string>
#include <typeinfo>

#include <gtest/gtest.h>

#include "../../document/DocumentUmgebung.h"
#include "LayoutDesign.h"
#include "views/undo/BausteinwerteCommand.h"
#include "views/undo/EinfuegenCommand.h"
#include "views/undo/GruppierenCommand.h"
#include "views/undo/LoeschenCommand.h"
#include "views/undo/NormierenCommand.h"
#include "views/undo/ReihenfolgeCommand.h"
#include "views/undo/VerschiebenCommand.h"
#include "views/undo/ZerrenCommand.h"

namespace {

using layout_test::Abdruck;
using layout_test::LayoutDesign;

class Zufallsfolge {
public:
    Zufallsfolge(LayoutDesign& d, unsigned seed) : m_D(d), m_Zufall(seed) {}

    int Zahl(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_Zufall); }

    // Selects one to three top-level blocks at random.
    void WaehleZufaellig() {
        m_D.view.DeselectBaustein(nullptr);
        const int anzahl = int(m_D.doc.GetBausteine().GetCount());
        const int wahl = 1 + Zahl(3);
        for (int i = 0; i < wahl && anzahl > 0; ++i) {
            m_D.view.SelectBaustein(m_D.At(Zahl(anzahl)), true);
        }
    }

    // A random layout command over the present selection; null when none fits.
    UndoCommand* Befehl() {
        CBausteinList& liste = m_D.doc.GetBausteine();
        const int anzahl = int(liste.GetCount());
        const std::vector<int> auswahl = m_D.view.AuswahlIds();
        const CFloatVect weg(float(10 * (1 + Zahl(5))), float(-10 * Zahl(3)));
        switch (Zahl(11)) {
        case 0:
            return new VerschiebenCommand(CFloatVect(0, 0), weg, 0);
        case 1:
            return new VerschiebenCommand(CFloatVect(0, 0), weg, 1);
        case 2:
            return anzahl > 2 ? new LoeschenCommand(Zahl(2)) : nullptr;
        case 3:
            return new DuplizierenCommand();
        case 4:
            return auswahl.size() > 1 ? new GruppierenCommand() : nullptr;
        case 5: {
            for (int i = 0; i < anzahl; ++i) {
                if (m_D.At(i)->IsGroup()) {
                    m_D.view.SelectBaustein(m_D.At(i), false);
                    return new GruppeAufloesenCommand();
                }
            }
            return nullptr;
        }
        case 6:
            return new StapelCommand(auswahl.front(), Zahl(4) - 1);
        case 7: {
            CDWordArray neu;
            for (int i = anzahl - 1; i >= 0; --i) {
                neu.Add(DWORD(m_D.IdAt(i)));
            }
            return new ReihenfolgeCommand(neu, 0);
        }
        case 8: {
            BausteinWerte werte;
            CBaustein* block = m_D.view.FindBaustein(auswahl.front());
            werte.position = block->GetRefPoint() + weg;
            block->GetTransformValues(werte.skalaX, werte.skalaY, werte.winkel, werte.schraege);
            werte.skalaX += 10.0 * Zahl(3);
            // Without the copy: making one normalises the stitch order, which
            // the fake's pastes and duplicates leave unnormalised (the copy
            // has its own cases on a normalised design).
            return new BausteinwerteCommand(auswahl.front(), werte, 0);
        }
        case 9:
            return new NormierenCommand();
        default:
            return new ZerrenGriffCommand(weg, 2 + Zahl(8));
        }
    }

private:
    LayoutDesign& m_D;
    std::mt19937 m_Zufall;
};

class LayoutInvariantTest : public DocumentUmgebung, public ::testing::WithParamInterface<unsigned> {};

TEST_P(LayoutInvariantTest, UndoAndRedoWalkTheSameStatesBackAndForth) {
    LayoutDesign d(7);
    Zufallsfolge zufall(d, GetParam());
    std::vector<Abdruck> zustaende{d.Nimm()};
    std::vector<std::string> verlauf;  // the commands tried, for failure messages
    std::vector<std::string> geschafft{"start"};  // the commands in the history
    for (int schritt = 0; schritt < 30; ++schritt) {
        zufall.WaehleZufaellig();
        UndoCommand* befehl = zufall.Befehl();
        const std::string art = befehl == nullptr ? "none" : typeid(*befehl).name();
        verlauf.push_back(art);
        if (befehl == nullptr || !d.Fuehre(befehl)) {
            // A refused command leaves the design as it was.
            ASSERT_EQ(d.Nimm(), zustaende.back()) << "step " << schritt << " " << art;
            continue;
        }
        ASSERT_TRUE(d.IdsEindeutig()) << "step " << schritt << " " << art;
        zustaende.push_back(d.Nimm());
        geschafft.push_back(art);
        // Now and then one step back and forth on the way.
        if (zufall.Zahl(3) == 0) {
            ASSERT_TRUE(d.Undo()) << "step " << schritt << " " << art;
            ASSERT_EQ(d.Nimm(), zustaende[zustaende.size() - 2]) << "step " << schritt << " " << art;
            ASSERT_TRUE(d.Redo()) << "step " << schritt << " " << art;
            ASSERT_EQ(d.Nimm(), zustaende.back()) << "step " << schritt << " " << art;
        }
    }
    ASSERT_GT(zustaende.size(), 10u);
    for (size_t i = zustaende.size() - 1; i > 0; --i) {
        ASSERT_TRUE(d.Undo()) << "undo of " << geschafft[i];
        ASSERT_TRUE(d.IdsEindeutig()) << "undo of " << geschafft[i];
        ASSERT_EQ(d.Nimm(), zustaende[i - 1]) << "undo of " << geschafft[i];
    }
    EXPECT_FALSE(d.Undo());
    for (size_t i = 1; i < zustaende.size(); ++i) {
        ASSERT_TRUE(d.Redo()) << "redo of " << geschafft[i];
        ASSERT_TRUE(d.IdsEindeutig()) << "redo of " << geschafft[i];
        ASSERT_EQ(d.Nimm(), zustaende[i]) << "redo of " << geschafft[i];
    }
    EXPECT_FALSE(d.Redo());
}

INSTANTIATE_TEST_SUITE_P(Saaten, LayoutInvariantTest, ::testing::Values(1u, 7u, 42u, 2026u, 9001u));

}  // namespace
