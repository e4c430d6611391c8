// Seeded random sequences of input actions on a design of raw stitches,
// running lines, satins and complex fills: after every step the element is
// none or an object of its block, no block of the stitch order is empty and
// no list keeps a deleted block; a step inside one block is undone by
// putting back the block copy and the snapshot taken before it.

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "EingabeUmgebung.h"
#include "model/eingabe/EingabePosition.h"
#include "platform/core/Profile.h"

namespace {

// kAktionen is the number of actions, not an action itself: the test draws from 0 to kAktionen -
// 1. A new action belongs before it and needs its own case in Schritt, or its draws fall into the
// default and do nothing.
enum Aktion : int {
    kPunkt,
    kWechsel,
    kUmschalten,
    kLoeschen,
    kNadel,
    kBohren,
    kStop,
    kSchneiden,
    kPaillette,
    kAktionen,
};

// Schritt draws the index with the fixed bounds 0 to 5, so the bounds there have to follow when an
// entry is added or removed here.
constexpr uint16_t kArten[] = {kEingabePaarweise, kEingabeAussenkontur, kEingabeMittellinie,
                               kEingabeLinie,     kEingabeManuell,      kEingabeGegliedert};

class EingabeFolgenTest : public EingabeUmgebung, public ::testing::WithParamInterface<unsigned> {
protected:
    // Both settings are written before BaueMuster makes its first click, so values left in the
    // profile do not decide how the fixture comes out.
    void SetUp() override {
        EingabeUmgebung::SetUp();
        m_kontext.m_nStichModus = 0;
        WriteProfileInt("Einstellungen", "KurvenAnfangFreiStepplinie", 0);
        WriteProfileInt("Einstellungen", "KurvenAnfangFreiAussenkontur", 0);
    }
    // The fixture: raw stitches, a running line, a satin and a complex fill.
    void BaueMuster() {
        m_kontext.m_nEingabeArt = kEingabeManuell;
        for (int i = 0; i < 4; ++i) {
            Klick(CFloatVect(10.0 * i, 0));
        }
        m_kontext.SwitchEingabeArt(kEingabeLinie);
        Klick(CFloatVect(60, 10));
        Klick(CFloatVect(90, 40));
        // The satin gets its points in pairs at the same x, 100 and 130. The fifth click at (135,
        // 45) has no partner, so the next kind is chosen with an odd number of points entered.
        m_kontext.SwitchEingabeArt(kEingabePaarweise);
        Klick(CFloatVect(100, 40));
        Klick(CFloatVect(100, 60));
        Klick(CFloatVect(130, 40));
        Klick(CFloatVect(130, 60));
        Klick(CFloatVect(135, 45));
        m_kontext.SwitchEingabeArt(kEingabeGegliedert);
        Klick(CFloatVect(140, 0));
        Klick(CFloatVect(200, 0));
        Klick(CFloatVect(200, 60));
        Klick(CFloatVect(140, 60));
        m_kontext.SwitchEingabeArt(kEingabeManuell);
    }
    void Schritt(Aktion aktion, std::mt19937& zufall) {
        std::uniform_int_distribution<int> lage(0, 220);
        switch (aktion) {
        // The division is an integer one: y runs from 0 to 55 while x runs from 0 to 220, which
        // keeps the random points over the area of the fixture. A draw of 219 gives y = 54.
        case kPunkt: Klick(CFloatVect(lage(zufall), lage(zufall) / 4)); break;
        case kWechsel:
            m_kontext.SwitchEingabeArt(kArten[std::uniform_int_distribution<int>(0, 5)(zufall)]);
            break;
        case kUmschalten: m_kontext.SwitchEingabeArt(CEingabeKontext::kEingabeUmschalten); break;
        case kLoeschen: m_kontext.DeleteAtPosition(); break;
        case kNadel: m_kontext.SetNadel(std::uniform_int_distribution<int>(1, 6)(zufall)); break;
        case kBohren: m_kontext.SetBohren(m_kontext.m_Zustand.m_Bohren == 0); break;
        case kStop: m_kontext.InsertStop(); break;
        case kSchneiden: m_kontext.InsertFadenschneiden(); break;
        // Five bits cover device 0 or 1 with sizes and states from 0 to 3.
        case kPaillette: m_kontext.SetPaillette(std::uniform_int_distribution<int>(0, 0x1F)(zufall)); break;
        default: break;
        }
    }
    // What a step may change of the design, object by object.
    std::string Abdruck() const {
        // One line is written for a block, in stitch order, so a changed order shows as well as a
        // changed object. Two designs compare equal when ids, origins, types, end points and raw
        // stitch counts print alike; other properties of an object do not show here.
        std::ostringstream out;
        for (POSITION pos = m_design.m_bausteine.GetHeadPosition(); pos != nullptr;) {
            const auto* block = static_cast<const CDatenBaustein*>(m_design.m_bausteine.GetNext(pos));
            out << "B" << block->GetId() << "@" << block->GetOrigin().x << "," << block->GetOrigin().y
                << ":";
            for (POSITION o = block->GetDataList()->GetHeadPosition(); o != nullptr;) {
                const CDataObject* object = block->GetDataList()->GetNext(o);
                // The space before the type and the bracket after it let the test search for one
                // type exactly: " 9(" does not match inside " 19(".
                out << " " << CDataObject::GetTyp(object) << "(" << object->GetStartpunkt().x << ","
                    << object->GetStartpunkt().y << ">" << object->GetEndpunkt().x << ","
                    << object->GetEndpunkt().y << ")";
                if (const auto* roh = dynamic_cast<const CStichObject*>(object)) {
                    out << "#" << roh->GetStichAnzahl();
                }
            }
            out << "\n";
        }
        return out.str();
    }
    // Block and objects are compared by id and index, not by address, because undo and redo put a
    // different block object in the same place. The cast makes the drilling state print as a
    // number whatever its integer type.
    static std::string Lage(const EingabePosition& p) {
        std::ostringstream out;
        out << p.m_nBlockId << "/" << p.m_nObjectIndex << "/" << p.m_nNachbarBlockId << "/"
            << p.m_nGemerktesObjectIndex << "/" << p.m_nEingabeArt << "/"
            << p.m_bNadelwechselAusstehend << "/" << p.m_bBohrwechselAusstehend << "/"
            << p.m_Zustand.m_Nadel << "/" << int(p.m_Zustand.m_Bohren) << "/"
            << p.m_Parameter.m_EditAuswahl.m_PunktIndex;
        return out.str();
    }
    // A failing ASSERT leaves just this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop the test too. No block and no element is a valid state; an element without a block is
    // not.
    void PruefeListen(const std::string& wo) {
        CDatenBaustein* block = m_kontext.GetBlock();
        if (block != nullptr) {
            ASSERT_NE(m_design.m_bausteine.Find(block), nullptr) << wo;
        }
        CDataObject* element = m_kontext.GetCurrentObject();
        if (element != nullptr) {
            ASSERT_NE(block, nullptr) << wo;
            ASSERT_GT(block->GetDataList()->GetObjectIndex(element), 0) << wo;
        }
        for (POSITION pos = m_design.m_bausteine.GetHeadPosition(); pos != nullptr;) {
            const auto* b = static_cast<const CDatenBaustein*>(m_design.m_bausteine.GetNext(pos));
            ASSERT_NE(b->GetFirstObject(), nullptr) << wo << ": an empty block stays";
        }
        // The test marks all blocks before a step, so an entry that the design no longer holds is
        // a block that was removed but left marked.
        for (POSITION pos = m_view.markiert.GetHeadPosition(); pos != nullptr;) {
            ASSERT_NE(m_design.m_bausteine.Find(m_view.markiert.GetNext(pos)), nullptr) << wo;
        }
    }
};

TEST_P(EingabeFolgenTest, RandomInputKeepsTheDesignAndTheContextSound) {
    AllesAbbrechen antworten;
    BaueMuster();
    ASSERT_NO_FATAL_FAILURE(PruefeListen("fixture"));
    // The first and last hit are also equal when there is none; the loop below adds that the type
    // is present, and both together mean exactly one complex fill.
    ASSERT_EQ(Abdruck().find(" 21("), Abdruck().rfind(" 21("));  // one of each kind
    for (const char* art : {" 9(", " 10(", " 22(", " 21("}) {
        ASSERT_NE(Abdruck().find(art), std::string::npos) << art;
    }
    // A seed repeats its sequence with the same standard library; the distributions may map the
    // generator's numbers differently in another one.
    std::mt19937 zufall(GetParam());
    std::uniform_int_distribution<int> wahl(0, kAktionen - 1);
    int rueckgaengig = 0;
    for (int schritt = 0; schritt < 60; ++schritt) {
        const auto aktion = Aktion(wahl(zufall));
        CDatenBaustein* vorher = m_kontext.GetBlock();
        // Every block is marked, so that a deleted one would stay behind there.
        m_view.markiert.RemoveAll();
        for (POSITION pos = m_design.m_bausteine.GetHeadPosition(); pos != nullptr;) {
            m_view.markiert.AddTail(m_design.m_bausteine.GetNext(pos));
        }
        const INT_PTR anzahl = m_design.m_bausteine.GetCount();
        EingabePosition lage;
        m_kontext.SavePosition(lage);
        const std::string abdruck = Abdruck();
        // The copy must be taken before the step, together with the snapshot, and keep the id,
        // since the snapshot names its block by id.
        CBaustein* kopie = vorher != nullptr ? CBaustein::CloneWithId(vorher) : nullptr;
        Schritt(aktion, zufall);
        const std::string wo = "seed " + std::to_string(GetParam()) + " step " +
                               std::to_string(schritt) + " action " + std::to_string(aktion);
        ASSERT_NO_FATAL_FAILURE(PruefeListen(wo));
        // A step counts as inside one block when the context still stands on the same block and no
        // block was added or removed. One copied block is then enough to undo it; other steps are
        // just checked and their copy is freed.
        const bool innen = vorher != nullptr && m_kontext.GetBlock() == vorher &&
                           m_design.m_bausteine.GetCount() == anzahl;
        if (!innen || kopie == nullptr) {
            delete kopie;
            continue;
        }
        // Undo: the copy takes the block's place, the snapshot comes back.
        EingabePosition nachher;
        m_kontext.SavePosition(nachher);
        const std::string abdruckNachher = Abdruck();
        // This copy is the source for the redo, so it has to be made before vorher is deleted.
        CBaustein* wiederKopie = CBaustein::CloneWithId(vorher);
        const POSITION pos = m_design.m_bausteine.Find(vorher);
        // The marks still hold vorher; they are emptied before it is deleted so that no dangling
        // pointer stays there.
        m_view.markiert.RemoveAll();
        // SetAt replaces the entry in place, which keeps the stitch order and leaves pos valid for
        // the redo. Until RestorePosition runs, the context still refers to the deleted block, so
        // nothing else may be asked of it in between.
        m_design.m_bausteine.SetAt(pos, kopie);
        delete vorher;
        m_kontext.RestorePosition(lage);
        EXPECT_EQ(Abdruck(), abdruck) << wo;
        EingabePosition wieder;
        m_kontext.SavePosition(wieder);
        EXPECT_EQ(Lage(wieder), Lage(lage)) << wo;
        ++rueckgaengig;
        // Redo: the block after the step and its snapshot; input goes on from there.
        m_design.m_bausteine.SetAt(pos, wiederKopie);
        delete kopie;
        m_kontext.RestorePosition(nachher);
        EXPECT_EQ(Abdruck(), abdruckNachher) << wo;
        ASSERT_NO_FATAL_FAILURE(PruefeListen(wo + " redo"));
    }
    // Without this, a run in which no step stayed inside its block would pass with the undo never
    // tried.
    EXPECT_GT(rueckgaengig, 0);
}

INSTANTIATE_TEST_SUITE_P(Saaten, EingabeFolgenTest, ::testing::Values(1U, 7U, 42U, 2026U));

}  // namespace
