// Seeded random sequences of punch commands on the test design, from
// elements chosen at random or from between two elements, where a point
// starts a new one: after every step the context's snapshot after the
// command finds its block and object; undoing all gives back the design's
// bytes, ids and the context's place step by step, and redoing all the
// states after each step.

#include <filesystem>
#include <random>
#include <string>
#include <typeinfo>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "../../../document/DocumentUmgebung.h"
#include "PunchDesign.h"
#include "common/ProgramFolders.h"
#include "geometry/SFloatVectArray.h"
#include "model/MakroDatei.h"
#include "model/blocks/liste/BausteinList.h"
#include "views/basis/BausteinAblage.h"
#include "views/undo/punch/BlockgrenzeCommand.h"
#include "views/undo/punch/ElementEinstellungCommand.h"
#include "views/undo/punch/MakroEinfuegenCommand.h"
#include "views/undo/punch/MaschinenfunktionCommand.h"
#include "views/undo/punch/PunchEinfuegenCommand.h"
#include "views/undo/punch/PunchLoeschenCommand.h"
#include "views/undo/punch/PunchNeuberechnenCommand.h"
#include "views/undo/punch/PunktEinfuegenCommand.h"
#include "views/undo/punch/PunktVerschiebenCommand.h"
#include "views/undo/punch/StartEndpunktCommand.h"

namespace {

using punch_test::Lage;
using punch_test::PunchDesign;

enum class Mischung;

struct Zustand {
    layout_test::Abdruck design;
    Lage vorher;   // the place the command started from
    Lage nachher;  // the place it left
};

class PunchInvariantTest : public DocumentUmgebung,
                           public ::testing::WithParamInterface<unsigned> {
protected:
    // A macro with a trim for the macro insertion.
    void SetUp() override {
        DocumentUmgebung::SetUp();
        m_ordner = std::filesystem::temp_directory_path() /
                   ("quillet_punchinvariant_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_ordner);
        SetPfad(kPfadMakros, CString(m_ordner.string().c_str()));
        CSFloatVectArray stiche;
        stiche.Add(CSFloatVect(0.5, 0.5, StichFlag::Fadenschneiden));
        stiche.Add(CSFloatVect(1.0, 0.0, 0));
        ASSERT_TRUE(SaveMakroDatei("Bogen", stiche, CFloatVect(0, 0), CFloatVect(1, 0.5), 30.0));
    }
    void TearDown() override {
        LeereBausteinAblage();
        ResetPfade();
        std::filesystem::remove_all(m_ordner);
        DocumentUmgebung::TearDown();
    }
    // The paste's clipboard: a copy of the pattern's block.
    static void FuelleAblage(PunchDesign& d) {
        GetBausteinAblage().AddTail(d.Block()->Clone());
    }
    std::filesystem::path m_ordner;

    // One seeded walk of 40 steps, then all undone and all redone.
    void Wandere(Mischung mischung);

    Zustand Nimm(PunchDesign& d, Lage vorher) { return Zustand{d.Nimm(), vorher, d.Kontextlage()}; }

    // The snapshot names a block of the design and, when it names an
    // object, an object of that block; the context stays where it was.
    static bool Findet(PunchDesign& d, const EingabePosition& p) {
        EingabePosition jetzt;
        d.k().SavePosition(jetzt);
        d.k().RestorePosition(p);
        const bool ok = (p.m_nBlockId == 0 || d.k().GetBlock() != nullptr) &&
                        (p.m_nObjectIndex == 0 || d.k().GetCurrentObject() != nullptr);
        d.k().RestorePosition(jetzt);
        return ok;
    }
};

// Which commands the steps draw from.
enum class Mischung {
    // Every kind of edit alike.
    Alle,
    // Mostly corners, block splits and insertions that start an object or
    // a block, so that they meet each other often.
    Struktur,
};

// The input kinds a new element can start with.
constexpr uint16_t kEingabeArten[] = {kEingabeManuell, kEingabeLinie, kEingabePaarweise,
                                      kEingabeGegliedert};

PunchUndoCommand* Zufallsbefehl(std::mt19937& zufall, Mischung mischung) {
    auto zahl = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(zufall); };
    const CFloatVect punkt(float(zahl(200)), float(zahl(60)));
    const CFloatVect weg(float(zahl(11) - 5), float(zahl(11) - 5));
    const int eingabeArt = kEingabeArten[zahl(4)];
    if (mischung == Mischung::Struktur) {
        switch (zahl(12)) {
        case 0: return new EckeCommand(TRUE);
        case 1: return new EckeCommand(FALSE);
        case 2:
        case 3: return new BlockgrenzeCommand();
        case 4: return new BlockgrenzeEntfernenCommand();
        case 5: return new NeuerBausteinCommand(punkt);
        case 6: return new EingabeArtCommand(eingabeArt);
        case 7: return new PunktVerschiebenBausteinCommand(punkt);
        case 8: return new MakroEinfuegenCommand("Bogen", 100, 50);
        case 9:
            return new PunchEinfuegenCommand(CTransform2D(1, 0, 0, 1, 0, 0), CFloatVect(), punkt);
        default: return new PunktEinfuegenCommand(punkt);
        }
    }
    switch (zahl(20)) {
    case 18: return new NeuerBausteinCommand(punkt);
    case 19: return new EingabeArtCommand(eingabeArt);
    case 15: return new EckeCommand(TRUE);
    case 16: return new EckeCommand(FALSE);
    case 17: return new PunktEinfuegenCommand(punkt);
    case 13: return new BlockgrenzeEntfernenCommand();
    case 14: return new MakroEinfuegenCommand("Bogen", 100, 50);
    case 11: return new BlockgrenzeCommand();
    case 12: return new PunchEinfuegenCommand(CTransform2D(1, 0, 0, 1, 0, 0), CFloatVect(), punkt);
    case 10: return new DoppelstichCommand();
    case 8: return new MaschinenfunktionCommand(2, 0);
    case 9: return new MaschinenfunktionCommand(5, 0);
    case 0: return new PunktVerschiebenBausteinCommand(punkt);
    case 1: return new ObjektVerschiebenBausteinCommand(weg);
    case 2: return new PunktVerschiebenCommand(punkt);
    case 3: return new ObjektVerschiebenCommand(weg);
    case 4: return new LoeschenBausteinCommand();
    case 5: return new PunchNeuberechnenCommand();
    case 6: return new EndpunktCommand(punkt);
    default: return new StartpunktCommand(punkt);
    }
}

// The element a step starts from: an object of a block at one of its
// points, or now and then no object, right after one, where the next point
// starts a new element of the input kind.
void WaehleZufaellig(PunchDesign& d, std::mt19937& zufall) {
    auto zahl = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(zufall); };
    const int b = zahl(int(d.doc.GetStichfolgeListe().GetCount()));
    const int anzahl = int(d.Block(b)->GetDataList()->GetCount());
    d.Waehle(1 + zahl(anzahl), zahl(4), b);
    if (zahl(4) == 0) {
        d.k().m_pGemerktesObject = d.k().m_pObject;
        d.k().m_pObject = nullptr;
        d.k().m_EditAuswahl = EditAuswahl{};
        d.k().m_nEingabeArt = kEingabeArten[zahl(4)];
    }
}

void PunchInvariantTest::Wandere(Mischung mischung) {
    PunchDesign d;
    d.BaueMuster();
    FuelleAblage(d);
    // Every other walk leaves the start of a new running line or outer
    // contour free, as the program does by default.
    const int frei = int(GetParam() % 2);
    WriteProfileInt("Einstellungen", "KurvenAnfangFreiStepplinie", frei);
    WriteProfileInt("Einstellungen", "KurvenAnfangFreiAussenkontur", frei);
    std::mt19937 zufall(GetParam());
    std::vector<Zustand> zustaende{Nimm(d, d.Kontextlage())};
    std::vector<PunchUndoCommand*> befehle{nullptr};
    std::vector<std::string> namen{"start"};
    for (int schritt = 0; schritt < 40; ++schritt) {
        if (d.doc.GetStichfolgeListe().IsEmpty()) {
            break;
        }
        WaehleZufaellig(d, zufall);
        // Calculated stitches are edited only in stitch-data mode.
        d.view.werkzeug = std::uniform_int_distribution<int>(0, 2)(zufall) == 0
                              ? kWerkzeugStich
                              : kWerkzeugKoordinaten;
        // Choosing the element is no step of the history.
        const Lage vorher = d.Kontextlage();
        PunchUndoCommand* befehl = Zufallsbefehl(zufall, mischung);
        const std::string art = typeid(*befehl).name();
        // A refused command leaves the design exactly as it found it, in
        // every block.
        const layout_test::Abdruck davor = d.Nimm();
        if (!d.Fuehre(befehl)) {
            ASSERT_EQ(d.Nimm(), davor) << "step " << schritt << " " << art;
            ASSERT_EQ(d.Nimm(), zustaende.back().design) << "step " << schritt << " " << art;
            continue;
        }
        ASSERT_TRUE(Findet(d, befehl->GetNachher())) << "step " << schritt << " " << art;
        zustaende.push_back(Nimm(d, vorher));
        befehle.push_back(befehl);
        namen.push_back(art);
    }
    ASSERT_GT(zustaende.size(), 10u);
    for (size_t i = zustaende.size() - 1; i > 0; --i) {
        ASSERT_TRUE(d.Undo()) << "undo of " << i << " " << namen[i];
        ASSERT_EQ(d.Nimm(), zustaende[i - 1].design) << "undo of " << i << " " << namen[i];
        EXPECT_EQ(d.Kontextlage(), zustaende[i].vorher) << "undo of " << i << " " << namen[i];
        ASSERT_TRUE(Findet(d, befehle[i]->GetVorher())) << "undo of " << i << " " << namen[i];
    }
    EXPECT_FALSE(d.Undo());
    for (size_t i = 1; i < zustaende.size(); ++i) {
        ASSERT_TRUE(d.Redo()) << "redo of " << i << " " << namen[i];
        ASSERT_EQ(d.Nimm(), zustaende[i].design) << "redo of " << i << " " << namen[i];
        EXPECT_EQ(d.Kontextlage(), zustaende[i].nachher) << "redo of " << i << " " << namen[i];
    }
    EXPECT_FALSE(d.Redo());
}

TEST_P(PunchInvariantTest, UndoAndRedoWalkTheSameStatesBackAndForth) {
    Wandere(Mischung::Alle);
}

// Corners set on elements that a split or a new element then moves to
// another block or object.
TEST_P(PunchInvariantTest, CornersSplitsAndNewElementsWalkBackAndForth) {
    Wandere(Mischung::Struktur);
}

INSTANTIATE_TEST_SUITE_P(Saaten, PunchInvariantTest, ::testing::Range(1u, 25u));

}  // namespace
