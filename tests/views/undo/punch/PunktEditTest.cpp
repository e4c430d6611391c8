// The punch editor's point and object edits: each is one step in the
// history; undo gives back the design's bytes and the context's place, redo
// the state after the edit.

#include <gtest/gtest.h>

#include "../../../document/DocumentUmgebung.h"
#include "PunchDesign.h"
#include "model/ObjektTyp.h"
#include "model/StichDaten.h"
#include "model/StichObject.h"
#include "model/funktionen/SonderObject.h"
#include "views/undo/punch/PunchLoeschenCommand.h"
#include "views/undo/punch/PunchNeuberechnenCommand.h"
#include "views/undo/punch/PunktEinfuegenCommand.h"
#include "views/undo/punch/PunktVerschiebenCommand.h"
#include "views/undo/punch/StartEndpunktCommand.h"

namespace {

using punch_test::PunchDesign;

using PunktEditTest = punch_test::PunchMusterTest;

// A command done on an element, undone, redone.
struct Fall {
    const char* name;
    int art;      // the element's object kind
    int punkt;    // its current point
    // Undone by deleting what was inserted, the object's flags may differ
    // from before: its points and the place must not.
    bool genau;
    UndoCommand* (*befehl)();
};

const Fall kFaelle[] = {
    {"PointIntoRunningLine", kObjektRunning, 1, false,
     [] { return static_cast<UndoCommand*>(new PunktEinfuegenCommand(CFloatVect(75, 30))); }},
    {"PointsIntoComplexFill", kObjektOutline, 1, false,
     [] {
         CSFloatVectArray punkte;
         punkte.Add(CSFloatVect(CFloatVect(210, 20), 0));
         punkte.Add(CSFloatVect(CFloatVect(210, 40), 0));
         return static_cast<UndoCommand*>(new PunkteEinfuegenCommand(punkte));
     }},
    {"MovePointByBlockCopy", kObjektSegment, 1, true,
     [] { return static_cast<UndoCommand*>(new PunktVerschiebenBausteinCommand(CFloatVect(105, 62))); }},
    {"MoveObjectByBlockCopy", kObjektRunning, 0, true,
     [] { return static_cast<UndoCommand*>(new ObjektVerschiebenBausteinCommand(CFloatVect(5, 5))); }},
    {"MovePointByObjectCopy", kObjektOutline, 2, true,
     [] { return static_cast<UndoCommand*>(new PunktVerschiebenCommand(CFloatVect(205, 65))); }},
    {"MoveObjectByObjectCopy", kObjektOutline, 0, true,
     [] { return static_cast<UndoCommand*>(new ObjektVerschiebenCommand(CFloatVect(3, -2))); }},
    {"DeleteByBlockCopy", kObjektRunning, 1, true,
     [] { return static_cast<UndoCommand*>(new LoeschenBausteinCommand()); }},
    {"DeleteByObjectCopy", kObjektOutline, 1, true,
     [] { return static_cast<UndoCommand*>(new PunchLoeschenCommand()); }},
    // The block's extent grew with the edit and must shrink back with it.
    {"DeleteReferencePointsGivesBackTheBlockExtent", kObjektOutline, 1, true,
     [] { return static_cast<UndoCommand*>(new ObjektLoeschenCommand()); }},
    {"Recalculate", kObjektOutline, 0, true,
     [] { return static_cast<UndoCommand*>(new PunchNeuberechnenCommand()); }},
    {"EndPoint", kObjektRunning, 0, true,
     [] { return static_cast<UndoCommand*>(new EndpunktCommand(CFloatVect(70, 20))); }},
    // A fill projects its end onto its contour: setting the old end again
    // would not give it back.
    {"EndPointUndoGivesBackTheFillsOwnEnd", kObjektOutline, 0, true,
     [] { return static_cast<UndoCommand*>(new EndpunktCommand(CFloatVect(190, 50))); }},
    // The block's first object re-anchors the block when it moves.
    {"MovingTheFirstObjectUndoesTheReanchoring", kObjektStich, 0, true,
     [] { return static_cast<UndoCommand*>(new ObjektVerschiebenCommand(CFloatVect(4, 3))); }},
    {"StartPoint", kObjektOutline, 0, true,
     [] { return static_cast<UndoCommand*>(new StartpunktCommand(CFloatVect(150, 10))); }},
    {"Cleanup", kObjektOutline, 0, true,
     [] { return static_cast<UndoCommand*>(new KoordinatenSaeubernCommand(0x08, 700, 100)); }},
};

TEST_F(PunktEditTest, UndoRestoresTheDesignAndThePlaceRedoTheEdit) {
    for (const Fall& fall : kFaelle) {
        SCOPED_TRACE(fall.name);
        const int objekt = d->ObjektDerArt(fall.art);
        ASSERT_GT(objekt, 0);
        d->Waehle(objekt, fall.punkt);
        const auto vorher = d->Nimm();
        const auto lageVorher = d->Kontextlage();
        ASSERT_TRUE(d->Fuehre(fall.befehl()));
        const auto nachher = d->Nimm();
        const auto lageNachher = d->Kontextlage();
        EXPECT_NE(nachher, vorher);
        ASSERT_TRUE(d->Undo());
        if (fall.genau) {
            EXPECT_EQ(d->Nimm(), vorher);
        } else {
            ASSERT_EQ(d->Nimm().bytes.size(), vorher.bytes.size());
            EXPECT_EQ(d->Nimm().bytes[0].size(), vorher.bytes[0].size());
        }
        EXPECT_EQ(d->Kontextlage(), lageVorher);
        ASSERT_TRUE(d->Redo());
        EXPECT_EQ(d->Nimm(), nachher);
        EXPECT_EQ(d->Kontextlage(), lageNachher);
        ASSERT_TRUE(d->Undo());
        d->doc.GetUndoManager().Clear();
    }
}

}  // namespace

namespace {

TEST_F(PunktEditTest, NullStitchOutsideManualInputIsRefusedAndNotInTheHistory) {
    d->Waehle(d->ObjektDerArt(kObjektRunning), 1);
    d->k().m_nEingabeArt = kEingabeLinie;
    const auto vorher = d->Nimm();
    EXPECT_FALSE(d->Fuehre(new NullstichCommand()));
    EXPECT_EQ(d->Nimm(), vorher);
    EXPECT_FALSE(d->Undo());
}

TEST_F(PunktEditTest, NullStitchInManualInputAddsAStitchThatUndoTakesAway) {
    auto* rohe = static_cast<CStichObject*>(d->Waehle(d->ObjektDerArt(kObjektStich), 1));
    d->k().m_nStichModus = 1;
    const int stiche = rohe->GetStichAnzahl();
    ASSERT_TRUE(d->Fuehre(new NullstichCommand()));
    EXPECT_EQ(rohe->GetStichAnzahl(), stiche + 1);
    ASSERT_TRUE(d->Undo());
    EXPECT_EQ(rohe->GetStichAnzahl(), stiche);
}

// Stitch data lie on whole units; reference points need not.
TEST_F(PunktEditTest, MovingAPointRoundsInStitchModeOrManualInputOnly) {
    struct Rundung {
        const char* name;
        int werkzeug;
        uint16_t art;
        CFloatVect erwartet;
    };
    const Rundung faelle[] = {
        {"stitch mode", kWerkzeugStich, kEingabeLinie, CFloatVect(13, -4)},
        {"manual input", kWerkzeugKoordinaten, kEingabeManuell, CFloatVect(13, -4)},
        {"reference points", kWerkzeugKoordinaten, kEingabeLinie, CFloatVect(12.5F, -3.5F)},
    };
    for (const Rundung& fall : faelle) {
        SCOPED_TRACE(fall.name);
        d->view.werkzeug = fall.werkzeug;
        d->Waehle(d->ObjektDerArt(kObjektRunning), 1);
        d->k().m_nEingabeArt = fall.art;
        auto* befehl = new PunktVerschiebenBausteinCommand(CFloatVect(12.5F, -3.5F));
        ASSERT_TRUE(d->Fuehre(befehl));
        EXPECT_EQ(befehl->GetPunkt(), fall.erwartet);
        ASSERT_TRUE(d->Undo());
        d->doc.GetUndoManager().Clear();
    }
}

// Commands find their block by serial id: a later command that put a copy
// of the block in its place does not lose them.
TEST_F(PunktEditTest, UndoFindsTheBlockAfterALaterCommandReplacedItByACopy) {
    const int linie = d->ObjektDerArt(kObjektRunning);
    d->Waehle(linie, 1);
    const auto start = d->Nimm();
    ASSERT_TRUE(d->Fuehre(new PunktVerschiebenCommand(CFloatVect(80, 35))));
    const auto erster = d->Nimm();
    const CDatenBaustein* alt = d->Block();
    d->Waehle(d->ObjektDerArt(kObjektSegment), 1);
    ASSERT_TRUE(d->Fuehre(new PunktVerschiebenBausteinCommand(CFloatVect(104, 63))));
    ASSERT_TRUE(d->Undo());
    ASSERT_NE(d->Block(), alt);  // a copy under the same id
    EXPECT_EQ(d->Nimm(), erster);
    ASSERT_TRUE(d->Undo());
    EXPECT_EQ(d->Nimm(), start);
    ASSERT_TRUE(d->Redo());
    EXPECT_EQ(d->Nimm(), erster);
}

TEST_F(PunktEditTest, EndPointOfRawStitchesIsRefused) {
    d->Waehle(d->ObjektDerArt(kObjektStich), 1);
    const auto vorher = d->Nimm();
    EXPECT_FALSE(d->Fuehre(new EndpunktCommand(CFloatVect(5, 5))));
    EXPECT_EQ(d->Nimm(), vorher);
}

TEST_F(PunktEditTest, UndoOfPointListDeletesTheInsertedPointsAndKeepsTheStateAfter) {
    auto* linie = d->Waehle(d->ObjektDerArt(kObjektRunning), 1);
    const auto vorher = d->Nimm();
    CSFloatVectArray punkte;
    for (int i = 0; i < 5; ++i) {
        punkte.Add(CSFloatVect(CFloatVect(92.0F + float(i), 42), 0));
    }
    auto* befehl = new PunkteEinfuegenCommand(punkte);
    ASSERT_TRUE(d->Fuehre(befehl));
    EXPECT_EQ(befehl->GetEingefuegt(), 5);
    const auto lageNachher = d->Kontextlage();
    ASSERT_TRUE(d->Undo());
    EXPECT_EQ(d->Nimm().bytes[0].size(), vorher.bytes[0].size());
    EXPECT_EQ(d->k().GetCurrentObject(), linie);
    // The state before is not put back.
    EXPECT_EQ(d->Kontextlage().punkt, lageNachher.punkt - 5);
}

// The block's delete treats a count of 0 as "the current point": an
// insertion that put nothing in must not take a point away on undo.
TEST_F(PunktEditTest, PointListUndoDeletesNothingWhenNothingWasInserted) {
    d->Waehle(d->ObjektDerArt(kObjektRunning), 1);
    const auto vorher = d->Nimm();
    auto* befehl = new PunkteEinfuegenCommand(CSFloatVectArray());
    ASSERT_TRUE(d->Fuehre(befehl));
    EXPECT_EQ(befehl->GetEingefuegt(), 0);
    ASSERT_TRUE(d->Undo());
    EXPECT_EQ(d->Nimm(), vorher);
}

// When the edit removed the object, its number names the next object: the
// copy must not overwrite that one.
TEST_F(PunktEditTest, ObjectCopyUndoLeavesTheNeighbourAloneWhenTheObjectIsGone) {
    CDataObject* linie = d->Waehle(d->ObjektDerArt(kObjektRunning), 1);
    ASSERT_TRUE(d->Fuehre(new PunktVerschiebenCommand(CFloatVect(80, 35))));
    d->Block()->DetachObject(linie);
    const auto ohne = d->Nimm();
    EXPECT_FALSE(d->Undo());
    EXPECT_EQ(d->Nimm(), ohne);
    delete linie;
}

// The fixture's raw stitches, lengthened to six stitches.
CStichObject* SechsRohstiche(PunchDesign& d) {
    auto* rohe = static_cast<CStichObject*>(d.Waehle(d.ObjektDerArt(kObjektStich), 2));
    d.k().m_nEingabeArt = kEingabeManuell;
    for (int i = 0; rohe->GetStichAnzahl() < 6 && i < 6; ++i) {
        d.Block()->InsertPointAtCurrent(&d.k(), CFloatVect(25.0F + 2.0F * float(i), 5));
    }
    d.doc.GetUndoManager().Clear();
    return rohe;
}

TEST_F(PunktEditTest, DoubleStitchGoesBackAndForwardOverTheCurrentStitch) {
    CStichObject* rohe = SechsRohstiche(*d);
    ASSERT_EQ(rohe->GetStichAnzahl(), 6);
    d->Waehle(d->ObjektDerArt(kObjektStich), 3);
    const auto vorher = d->Nimm();
    const auto lageVorher = d->Kontextlage();
    const CFloatVect zurueck = rohe->GetStiche()[2];
    const CFloatVect vor = rohe->GetStiche()[3];
    auto* befehl = new DoppelstichCommand();
    EXPECT_EQ(befehl->GetName(), CString("Doppelstich"));
    ASSERT_TRUE(d->Fuehre(befehl));
    ASSERT_EQ(rohe->GetStichAnzahl(), 8);
    EXPECT_EQ(CFloatVect(rohe->GetStiche()[4]), zurueck);
    EXPECT_EQ(CFloatVect(rohe->GetStiche()[5]), vor);
    EXPECT_EQ(d->k().m_EditAuswahl.m_PunktIndex, 5);
    const auto nachher = d->Nimm();
    ASSERT_TRUE(d->Undo());
    EXPECT_EQ(d->Nimm(), vorher);
    EXPECT_EQ(d->Kontextlage(), lageVorher);
    ASSERT_TRUE(d->Redo());
    EXPECT_EQ(d->Nimm(), nachher);
}

// Near either end the way back would cross the tie-off; a calculated
// object's stitches are not edited while its reference points are shown.
TEST_F(PunktEditTest, DoubleStitchIsRefusedNearTheEndsAndOnReferencePoints) {
    struct Verweigert {
        const char* name;
        int art;
        int punkt;
        int werkzeug;
    };
    const int rohAnzahl = SechsRohstiche(*d)->GetStichAnzahl();
    const Verweigert faelle[] = {
        {"first stitch", kObjektStich, 0, kWerkzeugKoordinaten},
        {"second stitch", kObjektStich, 1, kWerkzeugKoordinaten},
        {"last stitch", kObjektStich, rohAnzahl - 1, kWerkzeugKoordinaten},
        {"satin in reference-point mode", kObjektSegment, 3, kWerkzeugKoordinaten},
    };
    for (const Verweigert& fall : faelle) {
        SCOPED_TRACE(fall.name);
        d->view.werkzeug = fall.werkzeug;
        d->Waehle(d->ObjektDerArt(fall.art), fall.punkt);
        const auto vorher = d->Nimm();
        EXPECT_FALSE(d->Fuehre(new DoppelstichCommand()));
        EXPECT_EQ(d->Nimm(), vorher);
        EXPECT_FALSE(d->Undo());
    }
}

TEST_F(PunktEditTest, CommandsRefuseAViewThatIsNoPunchView) {
    EXPECT_FALSE(PunktEinfuegenCommand(CFloatVect()).Do(nullptr));
    EXPECT_FALSE(PunchLoeschenCommand().Undo(nullptr));
    EXPECT_FALSE(PunktVerschiebenBausteinCommand(CFloatVect()).Redo(nullptr));
}

}  // namespace

namespace {

// Deleting the point again left the object's extent as wide as the point
// had made it.
TEST_F(PunktEditTest, PointInsertionUndoneGivesTheObjectsExtentBack) {
    d->Waehle(d->ObjektDerArt(kObjektRunning), 0);
    const auto vorher = d->Nimm();
    ASSERT_TRUE(d->Fuehre(new PunktEinfuegenCommand(CFloatVect(75, -80))));
    const auto nachher = d->Nimm();
    ASSERT_TRUE(d->Undo());
    EXPECT_EQ(d->Nimm(), vorher);
    ASSERT_TRUE(d->Redo());
    EXPECT_EQ(d->Nimm(), nachher);
}

}  // namespace

namespace {

// A point put in at a function goes into another object than the current
// one (a raw-stitch object, new or next to it); deleting the point again
// left that object's and the block's changes behind.
TEST_F(PunktEditTest, PointPutInAtAFunctionIsUndoneWithEverythingItChanged) {
    d->TrimVorne();
    d->Waehle(1);
    d->k().m_nStichModus = 1;
    const auto vorher = d->Nimm();
    const CDataObject* funktion = d->k().GetCurrentObject();
    ASSERT_TRUE(d->Fuehre(new PunktEinfuegenCommand(CFloatVect(-40, -30))));
    ASSERT_NE(d->k().GetCurrentObject(), funktion);
    punch_test::UndoRedoRunden(*d, vorher, d->Nimm());
}

}  // namespace

namespace {

// Leaving an edited element reset its block's frame to the new extents
// outside the history: undo then gave back a design that had never been.
TEST_F(PunktEditTest, LeavingAnEditedElementChangesNothingOutsideTheHistory) {
    d->Waehle(d->ObjektDerArt(kObjektRunning), 1);
    const auto vorher = d->Nimm();
    ASSERT_TRUE(d->Fuehre(new PunktVerschiebenCommand(CFloatVect(75, -80))));
    // The step itself puts the frame on the block's new extents.
    EXPECT_FALSE(d->Block()->IsModified());
    const auto nachher = d->Nimm();
    d->k().SetElement(nullptr);
    EXPECT_EQ(d->Nimm(), nachher);
    d->Waehle(d->ObjektDerArt(kObjektRunning), 1);
    ASSERT_TRUE(d->Undo());
    EXPECT_EQ(d->Nimm(), vorher);
    d->k().SetElement(nullptr);
    EXPECT_EQ(d->Nimm(), vorher);
    ASSERT_TRUE(d->Redo());
    EXPECT_EQ(d->Nimm(), nachher);
    d->k().SetElement(nullptr);
    EXPECT_EQ(d->Nimm(), nachher);
}

}  // namespace

namespace {

// With the start of a new running line or outer contour left free (the
// program's default) the first point makes the element without adding a
// point; the command reported that as refused, so the new element stayed
// in the design outside the history.
TEST_F(PunktEditTest, AFreeCurveStartIsOneStepOfTheHistory) {
    struct Frei {
        const char* name;
        const char* schluessel;
        uint16_t art;
        int typ;
    };
    const Frei faelle[] = {
        {"running line", "KurvenAnfangFreiStepplinie", kEingabeLinie, kObjektRunning},
        {"outer contour", "KurvenAnfangFreiAussenkontur", kEingabeGegliedert, kObjektOutline},
    };
    for (const Frei& fall : faelle) {
        SCOPED_TRACE(fall.name);
        PunchDesign e;
        e.BaueMuster();
        WriteProfileInt("Einstellungen", fall.schluessel, 1);
        // Right after the satin, no element current: the next point starts one.
        e.Waehle(e.ObjektDerArt(kObjektSegment), 0);
        e.k().m_pGemerktesObject = e.k().m_pObject;
        e.k().m_pObject = nullptr;
        e.k().m_EditAuswahl = EditAuswahl{};
        e.k().m_nEingabeArt = fall.art;
        const auto vorher = e.Nimm();
        const int objekte = int(e.Block()->GetDataList()->GetCount());
        ASSERT_TRUE(e.Fuehre(new PunktEinfuegenCommand(CFloatVect(120, 80))));
        ASSERT_EQ(int(e.Block()->GetDataList()->GetCount()), objekte + 1);
        EXPECT_EQ(CDataObject::GetTyp(e.k().GetCurrentObject()), fall.typ);
        punch_test::UndoRedoRunden(e, vorher, e.Nimm());
        WriteProfileInt("Einstellungen", fall.schluessel, 0);
    }
}

}  // namespace
