// The block-mode stitch-data commands on a design of raw-stitch blocks:
// which refuse an empty selection, which take the whole design, what they
// change, and that undo and redo give back the states before and after
// (ids, list places, stitch-order numbers, archive bytes, selection) with
// no serial id twice.

#include <functional>
#include <memory>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "../../document/DocumentUmgebung.h"
#include "LayoutDesign.h"
#include "UndoRunden.h"
#include "model/blocks/buchstabe/Buchstabe.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/funktionen/FunktionsObjekt.h"
#include "model/funktionen/SonderObject.h"
#include "model/stichdaten/StichdatenCodes.h"
#include "views/undo/stichdaten/AutoBlockCommand.h"
#include "views/undo/stichdaten/StichdatenBlockCommands.h"
#include "views/undo/stichdaten/StichdatenCommandName.h"
#include "views/undo/stichdaten/StichdatenKontextCommands.h"

namespace {

using layout_test::Abdruck;
using layout_test::LayoutDesign;

class StichdatenCommands : public DocumentUmgebung {
protected:
    void SetUp() override {
        DocumentUmgebung::SetUp();
        AddStichdatenCommandTexte();
    }
};

struct Fall {
    const char* name;
    std::function<SelectionUndoCommand*()> neu;
    BYTE allowEmpty;
    int aendert;  // changes the fixture's blocks: 1 always, 0 never, -1 by the selection
};

const std::vector<Fall>& Faelle() {
    static const std::vector<Fall> faelle = {
        {"rueckwaerts", [] { return new RueckwaertsStickenCommand(); }, 0, 1},
        {"in Stiche", [] { return new KoordinatenInSticheCommand(); }, 0, 0},
        {"Text in Koordinaten", [] { return new TextInKoordinatenCommand(); }, 0, 0},
        {"Plattstichkorrektur", [] { return new PlattstichkorrekturCommand(1, 0, 5, 6); }, 1, 0},
        {"Koordinatenprozessor", [] { return new KoordinatenprozessorCommand(); }, 1, 0},
        {"Distanz", [] { return new DistanzAnpassungCommand({1, 2, 3, 4, 5}); }, 1, 0},
        {"optimieren", [] { return new OptimierenCommand(); }, 1, -1},
        {"Stichteilung", [] { return new StichteilungCommand(1, 8, 4); }, 1, -1},
        {"Saeubern", [] { return new SaeubernCommand(0, 5); }, 1, -1},
        {"Mittellinie", [] { return new MittellinieInPaareCommand(); }, 0, 0},
        {"Koordinaten saeubern", [] { return new BlockKoordinatenSaeubernCommand(3, 10, 100); }, 0, 0},
        {"neuberechnen", [] { return new NeuberechnenCommand(); }, 0, 0},
        {"Laserautomatik", [] { return new LaserautomatikCommand(40); }, 1, -1},
    };
    return faelle;
}

TEST_F(StichdatenCommands, NamesAndWhetherAnEmptySelectionIsTaken) {
    for (const Fall& f : Faelle()) {
        std::unique_ptr<SelectionUndoCommand> c(f.neu());
        EXPECT_EQ(c->GetAllowEmpty(), f.allowEmpty) << f.name;
        EXPECT_FALSE(c->GetName().IsEmpty()) << f.name;
    }
    std::unique_ptr<SelectionUndoCommand> r(new RueckwaertsStickenCommand());
    EXPECT_EQ(r->GetName(), "r\xFC" "ckw\xE4rts sticken");
    std::unique_ptr<SelectionUndoCommand> m(new MittellinieInPaareCommand());
    EXPECT_EQ(m->GetName(), "Mittellinie => Paare (F7)");
}

TEST_F(StichdatenCommands, EmptySelectionIsRefusedOrTakesTheWholeDesign) {
    for (const Fall& f : Faelle()) {
        LayoutDesign d;
        const Abdruck vorher = d.Nimm();
        const bool getan = d.Fuehre(f.neu());
        EXPECT_EQ(getan, f.allowEmpty == 1) << f.name;
        if (!getan) {
            EXPECT_EQ(d.Nimm(), vorher) << f.name;
            EXPECT_FALSE(d.doc.GetUndoManager().CanUndo()) << f.name;
            continue;
        }
        ASSERT_TRUE(d.Undo()) << f.name;
        EXPECT_EQ(d.Nimm(), vorher) << f.name;
        EXPECT_TRUE(d.view.AuswahlIds().empty()) << f.name;
    }
}

// A design drawn from the seed: three to six plain blocks at integral
// places, each of one to three runs of raw stitches with integral steps
// (flat runs and long stitches among them), a needle change, trim or stop
// between the runs; calculated and normalised as the editor keeps it.
void FuelleZufaellig(LayoutDesign& d, std::mt19937& zufall) {
    {
        const auto wahl = [&](int von, int bis) {
            return von + int(zufall() % unsigned(bis - von + 1));
        };
        const int bloecke = wahl(3, 6);
        for (int b = 0; b < bloecke; ++b) {
            auto* block = new CDatenBaustein();
            block->SetOrigin(CFloatVect(float(150 * b), float(wahl(0, 40))));
            CFloatVect lauf;
            const int laeufe = wahl(1, 3);
            for (int l = 0; l < laeufe; ++l) {
                if (l > 0) {
                    static constexpr BYTE kCodes[] = {kFunktionNadelwechsel, kFunktionFadenschneiden,
                                                      kFunktionStop};
                    const BYTE code = kCodes[wahl(0, 2)];
                    auto* f = new CSonderObject();
                    f->SetFunktion(code, code == kFunktionNadelwechsel ? BYTE(wahl(1, 6)) : 0, 0);
                    f->SetStartpunkt(lauf);
                    block->GetDataList()->AddTail(f);
                }
                auto* stiche = new CStichObject(kObjektStich);
                stiche->SetStartpunkt(lauf);
                CFloatVect p;
                stiche->GetStiche().Add(CSFloatVect(0, 0, 0));
                const bool flach = wahl(0, 2) == 0;
                for (int i = wahl(3, 25); i > 0; --i) {
                    p += CFloatVect(float(wahl(1, 40)), flach ? 0.0F : float(wahl(-30, 30)));
                    stiche->GetStiche().Add(CSFloatVect(p.x, p.y, 0));
                }
                stiche->UpdateExtent(0);
                block->GetDataList()->AddTail(stiche);
                lauf += p;
            }
            block->RecalcExtents();
            block->ResetTransform();
            d.doc.GetBausteine().AddTail(block);
            d.doc.GetStichfolgeListe().AddTail(block);
        }
        d.doc.GetStichfolgeListe().NumberDataBlocks();
        d.doc.GetStichfolgeListe().CalcStitches(kBerechneMitAnschluss, nullptr, nullptr);
        d.doc.GetStichfolgeListe().Normalize();
        d.view.RenumberLists();
    }
}

// Do, undo, redo, undo over random selections, on the fixture and on
// random designs: each undo gives back the state before, each redo the
// state after, the selections come back, and no serial id is ever in the
// design twice.
TEST_F(StichdatenCommands, UndoAndRedoRestoreTheStatesOnEitherSide) {
    for (unsigned seed = 1; seed <= 10; ++seed) {
        std::mt19937 zufall(seed);
        const bool zufaellig = seed > 5;
        for (const Fall& f : Faelle()) {
            LayoutDesign d(zufaellig ? 0 : 5);
            if (zufaellig) {
                FuelleZufaellig(d, zufall);
            }
            d.view.DeselectBaustein(nullptr);
            for (int i = 0; i < int(d.doc.GetBausteine().GetCount()); ++i) {
                if (zufall() % 2 == 0) {
                    d.view.SelectBaustein(d.At(i), true);
                }
            }
            if (d.view.AuswahlIds().empty() && f.allowEmpty == 0) {
                d.view.SelectBaustein(d.At(1), true);
            }
            const std::string fall = std::string(f.name) + " seed " + std::to_string(seed);
            const Abdruck vorher = d.Nimm();
            const std::vector<int> auswahlVorher = d.view.AuswahlIds();
            ASSERT_TRUE(d.Fuehre(f.neu())) << fall;
            const Abdruck nachher = d.Nimm();
            const std::vector<int> auswahlNachher = d.view.AuswahlIds();
            // What a command changes is known of the fixture only.
            if (f.aendert >= 0 && !zufaellig) {
                EXPECT_EQ(!(nachher == vorher), f.aendert == 1) << fall;
            }
            for (int runde = 0; runde < 2; ++runde) {
                ASSERT_TRUE(d.Undo()) << fall;
                EXPECT_EQ(d.Nimm(), vorher) << fall;
                EXPECT_EQ(d.view.AuswahlIds(), auswahlVorher) << fall;
                EXPECT_TRUE(d.IdsEindeutig()) << fall;
                ASSERT_TRUE(d.Redo()) << fall;
                EXPECT_EQ(d.Nimm(), nachher) << fall;
                EXPECT_EQ(d.view.AuswahlIds(), auswahlNachher) << fall;
                EXPECT_TRUE(d.IdsEindeutig()) << fall;
            }
        }
    }
}

// The commands on the whole design, the automatic blocks among them, over
// random designs: undo gives back the bytes, ids, list places and
// stitch-order numbers before, redo those after, with no serial id twice.
TEST_F(StichdatenCommands, WholeDesignCommandsAndAutoBlockRestoreRandomDesigns) {
    SuchKriterien funktionen;
    funktionen.art = kSucheFunktionen;
    funktionen.funktion = -1;
    SuchKriterien lang;
    lang.art = kSucheLaenge;
    lang.minLaenge = 25;
    lang.maxLaenge = 1000;
    const std::vector<std::pair<const char*, std::function<UndoCommand*()>>> faelle = {
        {"autoBlock at functions", [&] { return new AutoBlockCommand(funktionen); }},
        {"autoBlock at long stitches", [&] { return new AutoBlockCommand(lang); }},
        {"Pailletten", [] { return new PaillettenTauschCommand(1, 1, 0); }},
        {"Alles verbinden", [] { return new AllesVerbindenCommand(); }},
    };
    int getan = 0;
    for (unsigned seed = 1; seed <= 8; ++seed) {
        std::mt19937 zufall(seed);
        for (const auto& [name, neu] : faelle) {
            LayoutDesign d(0);
            FuelleZufaellig(d, zufall);
            const std::string fall = std::string(name) + " seed " + std::to_string(seed);
            const Abdruck vorher = d.Nimm();
            if (!d.Fuehre(neu())) {
                // Only a split that found nowhere to split leaves no entry.
                EXPECT_EQ(d.Nimm(), vorher) << fall;
                continue;
            }
            ++getan;
            const Abdruck nachher = d.Nimm();
            layout_test::UndoRedoRunden(d, vorher, nachher, fall);
        }
    }
    EXPECT_GT(getan, 24);
}

// Reversing a block moves its ends, and normalising the stitch order then
// changes the connections of its neighbours, which are no target: undo and
// redo normalise again, so the neighbours come back as they were.
TEST_F(StichdatenCommands, UndoOfStitchingBackwardsRestoresTheNeighboursConnections) {
    LayoutDesign d;
    const Abdruck vorher = d.Nimm();
    d.Waehle({2});
    ASSERT_TRUE(d.Fuehre(new RueckwaertsStickenCommand()));
    const Abdruck nachher = d.Nimm();
    ASSERT_TRUE(d.Undo());
    EXPECT_EQ(d.Nimm(), vorher);
    ASSERT_TRUE(d.Redo());
    EXPECT_EQ(d.Nimm(), nachher);
}

TEST_F(StichdatenCommands, StitchingBackwardsReversesOnlyTheSelectedBlocks) {
    LayoutDesign d;
    const Abdruck vorher = d.Nimm();
    d.Waehle({1, 3});
    ASSERT_TRUE(d.Fuehre(new RueckwaertsStickenCommand()));
    const Abdruck nachher = d.Nimm();
    for (int i : {1, 3}) {
        EXPECT_NE(nachher.bytes[size_t(i)], vorher.bytes[size_t(i)]) << i;
    }
    // Blocks away from both keep their bytes.
    EXPECT_EQ(nachher.bytes[5], vorher.bytes[5]);
    EXPECT_EQ(nachher.ids, vorher.ids);
    EXPECT_EQ(nachher.stichfolge, vorher.stichfolge);
}

// Optimising deletes the plain data blocks left without objects; undo
// brings them back under their ids at their places.
TEST_F(StichdatenCommands, OptimisingDeletesEmptyPlainBlocksAndUndoBringsThemBack) {
    LayoutDesign d(3);
    // The fixture's stitches run with the needle on, so they stay.
    for (int i = 0; i < 3; ++i) {
        CDataList* objekte = static_cast<CDatenBaustein*>(d.At(i))->GetDataList();
        for (POSITION pos = objekte->GetHeadPosition(); pos != nullptr;) {
            if (auto* stiche = dynamic_cast<CStichObject*>(objekte->GetNext(pos))) {
                stiche->SetModeBits(1);
            }
        }
    }
    CDatenBaustein* leer = design_test::Block(CFloatVect(500, 0), {}, 3);
    d.doc.GetBausteine().InsertBeforePos(d.doc.GetBausteine().FindIndex(1), leer);
    d.doc.GetStichfolgeListe().InsertBeforePos(d.doc.GetStichfolgeListe().FindIndex(1), leer);
    d.doc.GetStichfolgeListe().NumberDataBlocks();
    const int leerId = leer->GetId();
    const Abdruck vorher = d.Nimm();
    ASSERT_TRUE(d.Fuehre(new OptimierenCommand()));
    const Abdruck nachher = d.Nimm();
    EXPECT_EQ(nachher.ids.size(), 3u);
    EXPECT_EQ(std::count(nachher.ids.begin(), nachher.ids.end(), leerId), 0);
    EXPECT_EQ(nachher.nummern, (std::vector<int>{0, 1, 2}));
    ASSERT_TRUE(d.Undo());
    EXPECT_EQ(d.Nimm(), vorher);
    ASSERT_TRUE(d.Redo());
    EXPECT_EQ(d.Nimm(), nachher);
    EXPECT_TRUE(d.IdsEindeutig());
}

// The whole-design commands: undo gives back the design before, redo the
// design after, also when nothing changed (joining blocks that cannot be
// joined still is a history entry).
TEST_F(StichdatenCommands, WholeDesignCommandsUndoAndRedoTheWholeDesign) {
    const std::vector<std::pair<const char*, std::function<UndoCommand*()>>> faelle = {
        {"Pailletten", [] { return new PaillettenTauschCommand(1, 0, 1); }},
        {"Alles verbinden", [] { return new AllesVerbindenCommand(); }},
    };
    for (const auto& [name, neu] : faelle) {
        LayoutDesign d;
        d.Waehle({1});
        const Abdruck vorher = d.Nimm();
        ASSERT_TRUE(d.Fuehre(neu())) << name;
        EXPECT_TRUE(d.view.AuswahlIds().empty()) << name;
        const Abdruck nachher = d.Nimm();
        for (int runde = 0; runde < 2; ++runde) {
            ASSERT_TRUE(d.Undo()) << name;
            EXPECT_EQ(d.Nimm(), vorher) << name;
            EXPECT_TRUE(d.IdsEindeutig()) << name;
            ASSERT_TRUE(d.Redo()) << name;
            EXPECT_EQ(d.Nimm(), nachher) << name;
            EXPECT_TRUE(d.IdsEindeutig()) << name;
        }
    }
}

// A letter becomes a plain data block (a new id) at its places in the
// design list, the stitch order and the selection; undo brings the letter
// back under its id.
TEST_F(StichdatenCommands, LetterBecomesAPlainBlockInItsPlaces) {
    LayoutDesign d(3);
    std::unique_ptr<CDatenBaustein> quelle(design_test::Block(CFloatVect(700, 0), {{10, 0}, {10, 20}}));
    auto* buchstabe = new CBuchstabe;
    buchstabe->AppendBlock(quelle.get());
    buchstabe->RecalcExtents();
    d.doc.GetBausteine().InsertBeforePos(d.doc.GetBausteine().FindIndex(1), buchstabe);
    d.doc.GetStichfolgeListe().InsertBeforePos(d.doc.GetStichfolgeListe().FindIndex(1), buchstabe);
    d.doc.GetStichfolgeListe().NumberDataBlocks();
    const int alteId = buchstabe->GetId();
    d.Waehle({1});
    const Abdruck vorher = d.Nimm();
    ASSERT_TRUE(d.Fuehre(new TextInKoordinatenCommand()));
    CBaustein* neu = d.At(1);
    EXPECT_EQ(dynamic_cast<CBuchstabe*>(neu), nullptr);
    ASSERT_NE(dynamic_cast<CDatenBaustein*>(neu), nullptr);
    EXPECT_NE(neu->GetId(), alteId);
    EXPECT_EQ(d.doc.GetStichfolgeListe().GetAt(d.doc.GetStichfolgeListe().FindIndex(1)), neu);
    EXPECT_EQ(d.view.AuswahlIds(), std::vector<int>{neu->GetId()});
    const Abdruck nachher = d.Nimm();
    ASSERT_TRUE(d.Undo());
    EXPECT_EQ(d.Nimm(), vorher);
    EXPECT_EQ(d.view.AuswahlIds(), std::vector<int>{alteId});
    ASSERT_TRUE(d.Redo());
    EXPECT_EQ(d.Nimm(), nachher);
    EXPECT_TRUE(d.IdsEindeutig());
}

TEST_F(StichdatenCommands, ACommandOutsideADesignViewDoesNothing) {
    for (const Fall& f : Faelle()) {
        std::unique_ptr<SelectionUndoCommand> c(f.neu());
        EXPECT_FALSE(c->Do(nullptr)) << f.name;
        EXPECT_FALSE(c->Undo(nullptr)) << f.name;
        EXPECT_FALSE(c->Redo(nullptr)) << f.name;
    }
}

}  // namespace

namespace {

// The laser automatic over a laser design: the selected blocks get beam
// functions at their jumps, the others keep their bytes, and undo gives the
// design back.
TEST_F(StichdatenCommands, TheLaserAutomaticSwitchesTheBeamInTheSelectedBlocksOnly) {
    LayoutDesign d;
    d.doc.GetAnfangszustand().m_LaserModus = 1;
    const Abdruck vorher = d.Nimm();
    d.Waehle({1, 3});
    ASSERT_TRUE(d.Fuehre(new LaserautomatikCommand(15)));
    const Abdruck nachher = d.Nimm();
    for (int i : {1, 3}) {
        EXPECT_NE(nachher.bytes[size_t(i)], vorher.bytes[size_t(i)]) << i;
        int strahl = 0;
        CDataList* objekte = static_cast<CDatenBaustein*>(d.At(i))->GetDataList();
        for (POSITION pos = objekte->GetHeadPosition(); pos != nullptr;) {
            auto* f = dynamic_cast<CSonderObject*>(objekte->GetNext(pos));
            strahl += f != nullptr && f->GetFunktion() == kFunktionLaserstrahl ? 1 : 0;
        }
        EXPECT_GT(strahl, 0) << i;
    }
    for (int i : {0, 2, 4, 5}) {
        EXPECT_EQ(nachher.bytes[size_t(i)], vorher.bytes[size_t(i)]) << i;
    }
    ASSERT_TRUE(d.Undo());
    EXPECT_EQ(d.Nimm(), vorher);
    ASSERT_TRUE(d.Redo());
    EXPECT_EQ(d.Nimm(), nachher);
}

}  // namespace
