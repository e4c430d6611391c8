/*
 * Exercises how an input context holds on to its current element while the design changes beneath
 * it. The context keeps plain pointers to a block, an object and a saved neighbour pair;
 * CheckElement tests them against the design's lists and drops them when the element has vanished.
 * Snapshots carry block ids and object indices counted from 1, with 0 for none, so a restore still
 * works after a block was deleted. Other tests replace or select the element, hand it parameters
 * and count the stitches sewn before it. RoheStiche appends its object to the given block.
 */
#include <random>

#include <gtest/gtest.h>

#include "EingabeUmgebung.h"
#include "model/blocks/gruppe/Gruppe.h"
#include "model/eingabe/EingabePosition.h"
#include "model/outline/OutlineObject.h"
#include "model/running/RunningObject.h"
#include "model/segment/SegmentObject.h"

namespace {

class EingabeElementTest : public EingabeUmgebung {};

TEST_F(EingabeElementTest, CheckElementInTheAlphabetEditorIsAlwaysTrue) {
    CEingabeKontext k;
    FakeView fenster;
    fenster.alphabet = TRUE;
    k.SetFenster(&fenster);
    k.m_pBlock = m_design.NeuerBlock();  // not looked at
    EXPECT_TRUE(k.CheckElement(TRUE));
    EXPECT_NE(k.GetBlock(), nullptr);
}

TEST_F(EingabeElementTest, CheckElementKeepsAnExistingElement) {
    CDatenBaustein* block = m_design.NeuerBlock();
    CStichObject* stiche = RoheStiche(block, 4);
    Waehle(block, stiche);
    EXPECT_TRUE(m_kontext.CheckElement(FALSE));
    EXPECT_EQ(m_kontext.GetCurrentObject(), stiche);

    // Without a current object the saved object of the block counts.
    m_kontext.m_pObject = nullptr;
    m_kontext.m_pGemerktesObject = stiche;
    EXPECT_TRUE(m_kontext.CheckElement(FALSE));
    // Without a block, the saved object of the neighbour block.
    m_kontext.m_pBlock = nullptr;
    // m_pGemerktesObject still holds stiche from the step above, and this time it is looked up in
    // the neighbour block.
    m_kontext.m_pNachbarBlock = block;
    EXPECT_TRUE(m_kontext.CheckElement(FALSE));
}

// Every case builds its own design, view and context, takes one thing away and expects
// CheckElement to answer FALSE and to clear the block, the object and the saved pair.
TEST_F(EingabeElementTest, CheckElementForgetsAVanishedElement) {
    struct Fall {
        const char* name;
        int schritt;
    };
    const Fall faelle[] = {
        {"object no longer in its block", 0},
        {"block no longer in the design", 1},
        {"a new block at the old block's address", 2},
        {"saved object gone from the neighbour block", 3},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ListenDesign design;
        FakeView view;
        view.design = &design;
        CEingabeKontext k;
        k.SetView(&view);
        CDatenBaustein* block = design.NeuerBlock();
        CStichObject* stiche = RoheStiche(block, 3);
        CDatenBaustein* nachbar = design.NeuerBlock();
        CStichObject* gemerkt = RoheStiche(nachbar, 3);
        // Case 2 depends on this call: the context can notice a changed serial id only if it knows
        // the old one.
        k.SetElement(block);
        k.m_pObject = stiche;
        // Holds the removed block until the end of the pass, so its memory stays valid while
        // CheckElement runs and is freed afterwards.
        std::unique_ptr<CDatenBaustein> entfernt;
        switch (f.schritt) {
        case 0:
            // Detached before it is deleted, so the list keeps no dangling entry; the context's
            // own pointer does dangle now, and CheckElement has to compare it with the list
            // without reading through it.
            block->DetachObject(stiche);
            delete stiche;
            break;
        case 1:
            design.m_bausteine.RemoveAt(design.m_bausteine.Find(block));
            entfernt.reset(block);
            break;
        case 2:
            // What a deleted block whose memory went to a new block looks
            // like: the same address under another serial id.
            block->SetId(block->GetId() + 1000);
            break;
        case 3:
            k.m_pBlock = nullptr;
            k.m_pObject = nullptr;
            k.m_pNachbarBlock = nachbar;
            k.m_pGemerktesObject = gemerkt;
            // The saved pair is accepted while gemerkt is still in its block, so the FALSE further
            // down comes from its removal.
            EXPECT_TRUE(k.CheckElement(FALSE));
            nachbar->DetachObject(gemerkt);
            delete gemerkt;
            break;
        }
        EXPECT_FALSE(k.CheckElement(FALSE));
        EXPECT_EQ(k.GetBlock(), nullptr);
        EXPECT_EQ(k.GetCurrentObject(), nullptr);
        // In case 3 the neighbour block itself is still in the design; it is dropped together with
        // its saved object.
        EXPECT_EQ(k.m_pNachbarBlock, nullptr);
        EXPECT_EQ(k.m_pGemerktesObject, nullptr);
    }
}

TEST_F(EingabeElementTest, IdsAndIndices) {
    CDatenBaustein* a = m_design.NeuerBlock();
    RoheStiche(a, 2);
    CStichObject* zweites = RoheStiche(a, 2);
    CDatenBaustein* b = m_design.NeuerBlock();
    CStichObject* imNachbarn = RoheStiche(b, 2);
    EXPECT_EQ(m_kontext.GetBlockId(), 0u);
    EXPECT_EQ(m_kontext.GetObjectIndex(), 0);
    Waehle(a, zweites);
    m_kontext.m_pNachbarBlock = b;
    m_kontext.m_pGemerktesObject = imNachbarn;
    EXPECT_EQ(m_kontext.GetBlockId(), uint32_t(a->GetId()));
    EXPECT_EQ(m_kontext.GetObjectIndex(), 2);
    EXPECT_EQ(m_kontext.GetNeighbourBlockId(), uint32_t(b->GetId()));
    EXPECT_EQ(m_kontext.GetSavedObjectIndex(), 1);  // not in the current block: the neighbour's
    // zweites lies in the current block, so its index there, 2, is returned and the neighbour
    // block plays no part.
    m_kontext.m_pGemerktesObject = zweites;
    EXPECT_EQ(m_kontext.GetSavedObjectIndex(), 2);
}

TEST_F(EingabeElementTest, SnapshotWithoutElementRestoresNoElement) {
    EingabePosition leer;
    m_kontext.SavePosition(leer);
    EXPECT_EQ(leer.m_nBlockId, 0u);
    EXPECT_EQ(leer.m_nObjectIndex, 0);

    CDatenBaustein* block = m_design.NeuerBlock();
    Waehle(block, RoheStiche(block, 2));
    m_kontext.RestorePosition(leer);
    EXPECT_EQ(m_kontext.GetBlock(), nullptr);
    EXPECT_EQ(m_kontext.GetCurrentObject(), nullptr);
}

TEST_F(EingabeElementTest, SnapshotOfADeletedBlockRestoresWithoutBlock) {
    CDatenBaustein* block = m_design.NeuerBlock();
    Waehle(block, RoheStiche(block, 2));
    EingabePosition position;
    m_kontext.SavePosition(position);
    // Reset(1) lets go of the block before Loesche deletes it; afterwards the snapshot still names
    // it, but the id no longer leads to a block.
    m_kontext.Reset(1);
    m_design.Loesche(block);
    m_kontext.RestorePosition(position);
    EXPECT_EQ(m_kontext.GetBlock(), nullptr);
    EXPECT_EQ(m_kontext.GetCurrentObject(), nullptr);
}

// Every field of two snapshots.
void ErwarteGleich(const EingabePosition& a, const EingabePosition& b) {
    EXPECT_EQ(a.m_nBlockId, b.m_nBlockId);
    EXPECT_EQ(a.m_nObjectIndex, b.m_nObjectIndex);
    EXPECT_EQ(a.m_nNachbarBlockId, b.m_nNachbarBlockId);
    EXPECT_EQ(a.m_nGemerktesObjectIndex, b.m_nGemerktesObjectIndex);
    EXPECT_EQ(a.m_nStichlagenModus, b.m_nStichlagenModus);
    EXPECT_EQ(a.m_nEingabeArt, b.m_nEingabeArt);
    EXPECT_EQ(a.m_bNadelwechselAusstehend, b.m_bNadelwechselAusstehend);
    EXPECT_EQ(a.m_bBohrwechselAusstehend, b.m_bBohrwechselAusstehend);
    EXPECT_TRUE(a.m_Parameter == b.m_Parameter);
    // The selection belongs to m_Parameter as well; its fields are checked one by one so that a
    // failure names the field, which the comparison above cannot do.
    const EditAuswahl& x = a.m_Parameter.m_EditAuswahl;
    const EditAuswahl& y = b.m_Parameter.m_EditAuswahl;
    EXPECT_EQ(x.m_PunktIndex, y.m_PunktIndex);
    EXPECT_EQ(x.m_Loch, y.m_Loch);
    EXPECT_EQ(x.m_Insel, y.m_Insel);
    EXPECT_EQ(x.m_Schnitt, y.m_Schnitt);
    EXPECT_FALSE(a.m_Zustand.IsDifferent(b.m_Zustand));
}

TEST_F(EingabeElementTest, SnapshotRoundTripOnAMixedDesign) {
    // Raw stitches, a running line, a satin and a complex fill in two blocks.
    CDatenBaustein* erster = m_design.NeuerBlock(CFloatVect(10, 20));
    RoheStiche(erster, 5);
    erster->GetDataList()->AddTail(new CRunningObject());
    CDatenBaustein* zweiter = m_design.NeuerBlock(CFloatVect(-5, 7));
    zweiter->GetDataList()->AddTail(new CSegmentObject());
    zweiter->GetDataList()->AddTail(new COutlineObject());
    CDatenBaustein* bloecke[] = {erster, zweiter};
    const uint16_t arten[] = {kEingabePaarweise, kEingabeAussenkontur, kEingabeLinie,
                              kEingabeManuell, kEingabeGegliedert};

    // The seed is fixed and the values are taken with %, not through a distribution, so the 40
    // rounds repeat identically with any standard library.
    std::mt19937 zufall(4711);
    for (int runde = 0; runde < 40; ++runde) {
        SCOPED_TRACE(runde);
        CDatenBaustein* block = bloecke[zufall() % 2];
        const int anzahl = int(block->GetDataList()->GetCount());
        // Both blocks hold two objects, so index is 0, 1 or 2; GetObjectAt counts from 1.
        const int index = int(zufall() % (anzahl + 1));  // 0: no object
        m_kontext.Reset(1);
        // About three rounds in four have a current element; the others leave it empty and fill
        // the saved neighbour pair, so both halves of the snapshot get used.
        if (zufall() % 4 != 0) {
            Waehle(block, block->GetDataList()->GetObjectAt(index));
        } else {
            m_kontext.m_pNachbarBlock = block;
            m_kontext.m_pGemerktesObject = block->GetDataList()->GetObjectAt(index);
        }
        m_kontext.m_nStichModus = int(zufall() % 2);
        m_kontext.m_nStichlagenModus = int(zufall() % 3);
        m_kontext.m_nEingabeArt = arten[zufall() % 5];
        m_kontext.m_bNadelwechselAusstehend = int(zufall() % 2);
        m_kontext.m_EditAuswahl.m_PunktIndex = int(zufall() % 7) - 1;
        m_kontext.m_EditAuswahl.m_Insel = int(zufall() % 3);
        m_kontext.m_Stichdichte.Set(int16_t(2000 + zufall() % 500));
        m_kontext.m_Zustand.m_Nadel = 1 + zufall() % 9;
        m_kontext.m_Zustand.m_Bohren = BYTE(zufall() % 2);
        EingabePosition vorher;
        m_kontext.SavePosition(vorher);

        // Arbitrary changes of everything the snapshot holds.
        m_kontext.Reset(1);
        Waehle(bloecke[zufall() % 2], nullptr);
        // Several of the values set here cannot occur above: point 33 against at most 5, needle 77
        // against at most 9, density 500 against at least 2000. Such a field, if RestorePosition
        // left it alone, would differ in the second snapshot.
        m_kontext.m_nStichlagenModus = 2;
        m_kontext.m_nEingabeArt = kEingabeLinie;
        m_kontext.m_bNadelwechselAusstehend = 7;
        m_kontext.m_bBohrwechselAusstehend = 1;
        m_kontext.m_EditAuswahl.m_Loch = 9;
        m_kontext.m_EditAuswahl.m_PunktIndex = 33;
        m_kontext.m_Stichdichte.Set(int16_t(500));
        m_kontext.m_Zustand.m_Nadel = 77;
        m_kontext.m_Zustand.m_Moos = 0;
        m_kontext.m_bErsterPunktAusstehend = 1;

        m_kontext.RestorePosition(vorher);
        EingabePosition nachher;
        m_kontext.SavePosition(nachher);
        ErwarteGleich(vorher, nachher);
        // This flag is not compared by ErwarteGleich; the restore clears it, here from the 1 set
        // above.
        EXPECT_EQ(m_kontext.m_bErsterPunktAusstehend, 0);
    }
}

// The machine state travels in a snapshot by its values: the presence
// flag words stay with the context on both ways.
TEST_F(EingabeElementTest, SnapshotsCarryTheMachineValuesButNotItsFlagWords) {
    const uint16_t flags1 = m_kontext.m_Zustand.m_Praesenz1;
    const uint16_t flags2 = m_kontext.m_Zustand.m_Praesenz2;
    m_kontext.m_Zustand.m_Nadel = 4;
    m_kontext.m_Zustand.m_Praesenz1 = uint16_t(flags1 | Praesenz1::Kopfselektion);
    m_kontext.m_Zustand.m_Praesenz2 = uint16_t(flags2 | 0x0001);
    EingabePosition position;
    m_kontext.SavePosition(position);
    EXPECT_EQ(position.m_Zustand.m_Nadel, 4u);
    // The snapshot's words are those of a newly built state, whatever the context held.
    EXPECT_EQ(position.m_Zustand.m_Praesenz1, CMaschinenZustand().m_Praesenz1);
    EXPECT_EQ(position.m_Zustand.m_Praesenz2, CMaschinenZustand().m_Praesenz2);

    position.m_Zustand.m_Nadel = 6;
    // These words are planted in the snapshot alone; after the restore the needle 6 has arrived
    // while the context's words are as before.
    position.m_Zustand.m_Praesenz1 = 0;
    position.m_Zustand.m_Praesenz2 = 0x0400;
    m_kontext.RestorePosition(position);
    EXPECT_EQ(m_kontext.m_Zustand.m_Nadel, 6u);
    EXPECT_EQ(m_kontext.m_Zustand.m_Praesenz1, uint16_t(flags1 | Praesenz1::Kopfselektion));
    EXPECT_EQ(m_kontext.m_Zustand.m_Praesenz2, uint16_t(flags2 | 0x0001));
}

TEST_F(EingabeElementTest, ApplyParameterGivesTheElementOnlyTheDefinedValues) {
    CDatenBaustein* block = m_design.NeuerBlock();
    auto* running = new CRunningObject();
    block->GetDataList()->AddTail(running);
    Waehle(block, running);
    CParaSatz vorherObjekt;
    running->GetParameter(&vorherObjekt);
    // Copies just the parameter part of the context, sliced down to its base class.
    const CParaSatz vorherKontext = m_kontext;

    CParaSatz teil;
    // With every value marked undefined, the Set below defines the run length alone, so that is
    // all ApplyParameter may pass on.
    teil.SetAllDefined(FALSE);
    teil.m_RunLaenge.Set(uint16_t(vorherObjekt.m_RunLaenge.Get() + 11));
    m_kontext.ApplyParameter(teil);

    CParaSatz nachherObjekt;
    running->GetParameter(&nachherObjekt);
    EXPECT_EQ(nachherObjekt.m_RunLaenge.Get(), vorherObjekt.m_RunLaenge.Get() + 11);
    EXPECT_EQ(m_kontext.m_RunLaenge.Get(), vorherObjekt.m_RunLaenge.Get() + 11);
    // Everything not defined in the partial set stays.
    EXPECT_EQ(m_kontext.m_Stichdichte.Get(), vorherKontext.m_Stichdichte.Get());
    EXPECT_EQ(nachherObjekt.m_RunVerkuerzung.Get(), vorherObjekt.m_RunVerkuerzung.Get());
}

TEST_F(EingabeElementTest, ReplaceObjectTakesTheOldOnesPlace) {
    CDatenBaustein* block = m_design.NeuerBlock();
    RoheStiche(block, 2);
    CStichObject* alt = RoheStiche(block, 3);
    RoheStiche(block, 2);
    CRunningObject ohneElement;
    // Without a current element there is no place to take, so the call fails and ohneElement
    // remains a local of this test.
    EXPECT_FALSE(m_kontext.ReplaceObject(&ohneElement));
    Waehle(block, alt);
    auto* neu = new CRunningObject();
    // The block's list takes neu over; index 2 (counting from 1) and a count of 3 show that it
    // replaced alt and was not appended.
    EXPECT_TRUE(m_kontext.ReplaceObject(neu));
    EXPECT_EQ(m_kontext.GetCurrentObject(), neu);
    EXPECT_EQ(block->GetDataList()->GetObjectIndex(neu), 2);
    EXPECT_EQ(block->GetDataList()->GetCount(), 3);
}

TEST_F(EingabeElementTest, InitAlphabet) {
    CDatenBaustein* block = m_design.NeuerBlock();
    Waehle(block, RoheStiche(block, 2));
    m_kontext.m_nStichlagenModus = 2;
    m_kontext.m_bSonderlage = 1;
    m_kontext.m_SchabloneName.Set(CString("Muster"));
    // Clears the element, the template name and the layer mode, and also drops the view, without
    // which GetStichNummer returns 0.
    m_kontext.InitAlphabet();
    EXPECT_EQ(m_kontext.GetBlock(), nullptr);
    EXPECT_EQ(m_kontext.GetCurrentObject(), nullptr);
    EXPECT_EQ(m_kontext.m_nStichlagenModus, 0);
    EXPECT_EQ(m_kontext.m_bSonderlage, 0);
    EXPECT_EQ(m_kontext.m_nEingabeArt, kEingabeGegliedert);
    EXPECT_EQ(m_kontext.GetView(), nullptr);
    EXPECT_EQ(m_kontext.m_nStichModus, 0);
    EXPECT_TRUE(m_kontext.m_SchabloneName.Get().IsEmpty());
    EXPECT_TRUE(m_kontext.m_RunningMakro.Get().IsEmpty());
}

TEST_F(EingabeElementTest, SnapshotInTheAlphabetEditor) {
    // A window that offers the edited letter itself. The letter is a local block outside m_design,
    // so RestorePosition can only get it through GetBuchstabenBlock, not by id from the design.
    struct Buchstabenfenster : FakeView {
        CDatenBaustein* GetBuchstabenBlock() const override { return block; }
        CDatenBaustein* block = nullptr;
    } fenster;
    CDatenBaustein buchstabe;
    RoheStiche(&buchstabe, 2);
    CStichObject* zweites = RoheStiche(&buchstabe, 2);
    fenster.block = &buchstabe;
    CEingabeKontext k;
    k.SetFenster(&fenster);
    k.m_pBlock = &buchstabe;
    k.m_pObject = zweites;
    CDatenBaustein* nachbar = m_design.NeuerBlock();
    k.m_pNachbarBlock = nachbar;
    EingabePosition position;
    k.SavePosition(position);
    k.m_pBlock = nullptr;
    k.m_pObject = nullptr;
    k.RestorePosition(position);
    EXPECT_EQ(k.GetBlock(), &buchstabe);
    EXPECT_EQ(k.GetCurrentObject(), zweites);
    EXPECT_EQ(k.m_pNachbarBlock, nachbar);  // stays as it is there
    // A snapshot without a block clears the element here too, although the window still offers the
    // letter.
    EingabePosition ohneBlock;
    k.RestorePosition(ohneBlock);
    EXPECT_EQ(k.GetBlock(), nullptr);
    EXPECT_EQ(k.GetCurrentObject(), nullptr);
}

TEST_F(EingabeElementTest, SelectForEditTakesOnlyAFillWithPoints) {
    CDatenBaustein* block = m_design.NeuerBlock(CFloatVect(20, 30));
    auto* leer = new COutlineObject();
    block->GetDataList()->AddTail(leer);
    CStichObject* stiche = RoheStiche(block, 3);
    COutlineObject fremd;
    m_kontext.m_nStichlagenModus = kModusStichlagen;
    // An empty fill, raw stitches and a fill from outside the block are all turned down; the casts
    // give the braced list one common type.
    for (CDataObject* abgelehnt : {static_cast<CDataObject*>(leer),
                                   static_cast<CDataObject*>(stiche),
                                   static_cast<CDataObject*>(&fremd)}) {
        m_kontext.SelectForEdit(block, abgelehnt);
        EXPECT_EQ(m_kontext.GetCurrentObject(), nullptr);
    }
    auto* fill = new COutlineObject();
    CSFloatVectArray* aussen = fill->GetKonturByIndex(0);
    for (CFloatVect p : {CFloatVect(0, 0), CFloatVect(40, 0), CFloatVect(40, 30), CFloatVect(0, 30)}) {
        aussen->Add(CSFloatVect(p, 2));
    }
    block->GetDataList()->AddTail(fill);
    ASSERT_FALSE(fill->IsEmpty());
    m_view.rechtecke.clear();
    // Island 3 does not exist in this fill; a selection left over from another element has to be
    // reset to 0.
    m_kontext.m_EditAuswahl.m_Insel = 3;
    m_kontext.SelectForEdit(block, fill);
    EXPECT_EQ(m_kontext.GetBlock(), block);
    EXPECT_EQ(m_kontext.GetCurrentObject(), fill);
    EXPECT_EQ(m_kontext.m_EditAuswahl.m_Insel, 0);
    // No stitch-direction curves to select: back to point editing.
    EXPECT_EQ(m_kontext.m_nStichlagenModus, kModusPunkte);
    EXPECT_FALSE(m_view.rechtecke.empty());
}

// ---- the stitch number

TEST_F(EingabeElementTest, StichNummerOfRawStitchesCountsUpToThePoint) {
    CDatenBaustein* a = m_design.NeuerBlock();
    RoheStiche(a, 10);  // 9 moves
    CDatenBaustein* b = m_design.NeuerBlock();
    RoheStiche(b, 4);  // 3 moves
    CStichObject* roh = RoheStiche(b, 6, CFloatVect(50, 0));
    Waehle(b, roh);
    // A context of its own does the counting, starting from the design's machine state, so
    // m_kontext is left untouched. With nullptr a whole block is counted, with roh the part before
    // it: at least 9 + 3 moves.
    const int davor = [&] {
        CEingabeKontext lokal(&m_design.m_zustand);
        return a->CountStichdaten(&lokal, nullptr) + b->CountStichdaten(&lokal, roh);
    }();
    EXPECT_GE(davor, 12);
    // The jump to the object's start comes on top of the stitches before it.
    for (int punkt : {0, 1, 3, 5}) {
        m_kontext.m_EditAuswahl.m_PunktIndex = punkt;
        EXPECT_EQ(m_kontext.GetStichNummer(), davor + 1 + punkt) << punkt;
    }
    // Beyond the last stitch the count stops at the object's end.
    m_kontext.m_EditAuswahl.m_PunktIndex = 40;
    EXPECT_EQ(m_kontext.GetStichNummer(), davor + 1 + 5);
}

// The number counts what is stitched before the element, in stitching
// order: a block inside a group is never met at the block list's top level,
// where its group stands for it and for the blocks after it.
TEST_F(EingabeElementTest, StichNummerInAGroupCountsTheStitchOrderUpToTheBlock) {
    CDatenBaustein* a = m_design.NeuerBlock();
    RoheStiche(a, 10);
    CDatenBaustein* b = m_design.NeuerBlock();
    RoheStiche(b, 4);
    CDatenBaustein* c = m_design.NeuerBlock();
    CStichObject* roh = RoheStiche(c, 6, CFloatVect(50, 0));
    CDatenBaustein* d = m_design.NeuerBlock();
    RoheStiche(d, 7);
    CGruppe gruppe;
    for (CDatenBaustein* kind : {b, c, d}) {
        gruppe.GetChildren().AddTail(kind);
    }
    CBausteinList bloecke;
    bloecke.AddTail(a);
    bloecke.AddTail(&gruppe);
    // This list shows a and the group at its top level, while b, c and d are found below the
    // group.
    m_design.m_blockListe = &bloecke;
    Waehle(c, roh);
    m_kontext.m_EditAuswahl.m_PunktIndex = 2;
    CEingabeKontext lokal(&m_design.m_zustand);
    const int davor = a->CountStichdaten(&lokal, nullptr) + b->CountStichdaten(&lokal, nullptr) +
                      c->CountStichdaten(&lokal, roh);
    const int nummer = m_kontext.GetStichNummer();
    EXPECT_EQ(nummer, davor + 1 + 2);
    // Within the design's total, which the stitch order gives.
    EXPECT_LT(nummer, m_design.m_bausteine.WalkToBlock(nullptr, nullptr, true));
    // The blocks belong to m_design and the group and list are locals, so both are emptied and
    // unhooked from the design before they go out of scope.
    gruppe.GetChildren().RemoveAll();
    bloecke.RemoveAll();
    m_design.m_blockListe = nullptr;
}

TEST_F(EingabeElementTest, StichNummerCountsACalculatedObjectWhole) {
    CDatenBaustein* block = m_design.NeuerBlock();
    RoheStiche(block, 3);
    auto* running = new CRunningObject();
    running->GetStiche().Add(CSFloatVect(0, 0, 0));
    running->GetStiche().Add(CSFloatVect(4, 0, 0));
    running->GetStiche().Add(CSFloatVect(8, 0, 0));
    running->GetStiche().Add(CSFloatVect(12, 0, 0));
    block->GetDataList()->AddTail(running);
    Waehle(block, running);
    m_kontext.m_nStichModus = 0;
    m_kontext.m_EditAuswahl.m_PunktIndex = 1;
    CEingabeKontext lokal(&m_design.m_zustand);
    // The count takes in all four stitches of the line: the point index 1 refers to input points
    // here and does not cut it short.
    const int erwartet = block->CountStichdaten(&lokal, nullptr);
    EXPECT_EQ(m_kontext.GetStichNummer(), erwartet);
}

TEST_F(EingabeElementTest, StichNummerWithoutViewOrBlockIsZero) {
    CDatenBaustein* block = m_design.NeuerBlock();
    RoheStiche(block, 5);
    EXPECT_EQ(m_kontext.GetStichNummer(), 0);  // no block
    CEingabeKontext ohneView;
    // This context has a block but no view, and so no way to the design it would count in.
    ohneView.SetElement(block);
    EXPECT_EQ(ohneView.GetStichNummer(), 0);
}

TEST_F(EingabeElementTest, StichNummerOfAVanishedObjectCountsTheWholeBlock) {
    CDatenBaustein* block = m_design.NeuerBlock();
    RoheStiche(block, 5);
    // Never added to block, so the search for it runs through to the end and counts all of it.
    CStichObject fremd;
    Waehle(block, &fremd);
    m_kontext.m_pGemerktesObject = &fremd;
    CEingabeKontext lokal(&m_design.m_zustand);
    EXPECT_EQ(m_kontext.GetStichNummer(), block->CountStichdaten(&lokal, nullptr));
    // GetStichNummer has dropped both pointers on the way, so neither outlives the local object.
    EXPECT_EQ(m_kontext.GetCurrentObject(), nullptr);
    EXPECT_EQ(m_kontext.m_pGemerktesObject, nullptr);
}

}  // namespace
