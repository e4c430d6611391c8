/*
 * Turns edits of a fill's structure lines into undoable steps. StichlagenCommand keeps two points
 * and the context snapshots, and undoes by deleting the current line again. The other commands
 * rest on two frames, FuellStrukturBasis::Do and AlphBerechnenBasis::Do, which take the before
 * snapshot, remember the object, run the operation supplied by the derived class and take the
 * after snapshot. An operation that returns false ends the frame there, with no after snapshot and
 * no redraw.
 */
#include "views/undo/punch/FuellStrukturCommand.h"

#include "document/alphabet/AlphEditDoc.h"
#include "model/EingabeKontext.h"
#include "model/ObjektTyp.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/outline/OutlineObject.h"
#include "platform/ui/CmdTarget.h"
#include "views/basis/VuqView.h"
#include "views/undo/punch/PunchCommandName.h"

// ---- stitch-direction line

StichlagenCommand::StichlagenCommand(CFloatVect erster, CFloatVect zweiter, int16_t sonder)
    : m_Erster(erster), m_Zweiter(zweiter), m_nSonder(sonder) {
    m_Name = LoadCommandName(sonder != 0 ? kNameSonderlagen : kNameStichlagen);
}

bool StichlagenCommand::Do(CVuqView* view) {
    CEingabeKontext* context = Kontext(view);
    CDatenBaustein* block = Block(context);
    // Without a current block the step ends before a snapshot is taken.
    if (block == nullptr) {
        return false;
    }
    NimmVorher(context);
    const bool ok = block->AddDirectionCurve(context, m_Erster, m_Zweiter, m_nSonder) != 0;
    if (ok) {
        // Taken only when the line was added, because Undo finds the line to delete through this
        // snapshot.
        NimmNachher(context);
    }
    Gummiband(view);
    return ok;
}

bool StichlagenCommand::Undo(CVuqView* view) {
    CEingabeKontext* context = Kontext(view);
    if (context == nullptr) {
        return false;
    }
    // Must come before Block is asked: the deletion below names no line and works on whatever the
    // context has current.
    SetzeNachher(context);
    CDatenBaustein* block = Block(context);
    if (block == nullptr) {
        return false;
    }
    block->DeleteDirectionCurve(context);
    // Runs while the context still stands on the changed block; SetzeVorher may move it elsewhere.
    BlockUpdate(view, context);
    SetzeVorher(context);
    Gummiband(view);
    return true;
}

bool StichlagenCommand::Redo(CVuqView* view) {
    CEingabeKontext* context = Kontext(view);
    if (context == nullptr) {
        return false;
    }
    SetzeVorher(context);
    CDatenBaustein* block = Block(context);
    if (block == nullptr) {
        return false;
    }
    // The line is drawn anew from the stored points. If that fails, the context stays at the
    // before snapshot.
    if (block->AddDirectionCurve(context, m_Erster, m_Zweiter, m_nSonder) == 0) {
        Gummiband(view);
        return false;
    }
    BlockUpdate(view, context);
    // The snapshot from Do is used again, not taken anew, so the next Undo starts from the same
    // state as the first.
    SetzeNachher(context);
    Gummiband(view);
    return true;
}

// ---- by copies of the fill

COutlineObject* FuellStrukturBasis::Fuellung(const CEingabeKontext* context) {
    // Null both for a missing object and for one of another type, so callers need a single test.
    CDataObject* object = Objekt(context);
    return object != nullptr && object->GetTyp() == kObjektOutline
               ? dynamic_cast<COutlineObject*>(object)
               : nullptr;
}

bool FuellStrukturBasis::Do(CVuqView* view) {
    CEingabeKontext* context = Kontext(view);
    if (context == nullptr) {
        return false;
    }
    NimmVorher(context);
    CDatenBaustein* block = Block(context);
    // The block is tested only if the command asks for it. A command whose BrauchtBlock is false
    // can therefore be handed a null block in Aendere and must not use it.
    if (Objekt(context) == nullptr || (BrauchtBlock() && block == nullptr) ||
        (NurFuellung() && Fuellung(context) == nullptr)) {
        return false;
    }
    // Has to precede Aendere, as the copy must show the object before the change.
    MerkeObjekt(context);
    if (!Aendere(block, context)) {
        return false;
    }
    // Follows Aendere because some operations also move the context's current interlock line.
    NimmNachher(context);
    if (MitBlockUpdate()) {
        BlockUpdate(view, context);
    }
    if (MitGummiband()) {
        Gummiband(view);
    }
    return true;
}

KonturschnittCommand::KonturschnittCommand(CFloatVect erster, CFloatVect zweiter)
    : m_Erster(erster), m_Zweiter(zweiter) {
    m_Name = LoadCommandName(kNameKonturschnitte);
}

bool KonturschnittCommand::Aendere(CDatenBaustein* block, CEingabeKontext* context) {
    // The block needs no null test here: BrauchtBlock keeps its default of true, so Do has already
    // turned a null block away.
    return block->AddCutLine(context, m_Erster, m_Zweiter) != 0;
}

StichlageLoeschenCommand::StichlageLoeschenCommand() {
    m_Name = LoadCommandName(kNamePunchLoeschen);
}

// Do redraws only the rubber band after this step, since MitBlockUpdate is false for it.
bool StichlageLoeschenCommand::Aendere(CDatenBaustein* block, CEingabeKontext* context) {
    return block->DeleteDirectionCurve(context) != 0;
}

SchnittLoeschenCommand::SchnittLoeschenCommand() {
    m_Name = LoadCommandName(kNamePunchLoeschen);
}

bool SchnittLoeschenCommand::Aendere(CDatenBaustein* block, CEingabeKontext* context) {
    // The block reports whether the fill changed, also when the cut itself
    // could not go.
    return block->DeleteCutLine(context) != 0;
}

SchnittDurchfuehrenCommand::SchnittDurchfuehrenCommand() {
    m_Name = LoadCommandName(kNameSchnittDurchfuehren);
}

bool SchnittDurchfuehrenCommand::Aendere(CDatenBaustein*, CEingabeKontext* context) {
    return context->SchnittDurchfuehren() != FALSE;
}

UeberlappungCommand::UeberlappungCommand() {
    m_Name = LoadCommandName(kNameUeberlappung);
}

bool UeberlappungCommand::Aendere(CDatenBaustein*, CEingabeKontext* context) {
    return context->UeberlappungErzeugen() != FALSE;
}

SchnitteBerechnenCommand::SchnitteBerechnenCommand() {
    m_Name = LoadCommandName(kNameSchnitteBerechnen);
}

bool SchnitteBerechnenCommand::Aendere(CDatenBaustein*, CEingabeKontext* context) {
    BOOL geaendert = FALSE;
    const BOOL ok = context->SchnitteBerechnen(geaendert);
    // A calculation that fails halfway still counts if it changed the fill. With ok FALSE and
    // geaendert TRUE the result is true, so Do completes the step and the change can be undone.
    return ok != FALSE || geaendert != FALSE;
}

LagenBerechnenCommand::LagenBerechnenCommand() {
    m_Name = LoadCommandName(kNameLagenBerechnen);
}

bool LagenBerechnenCommand::Aendere(CDatenBaustein*, CEingabeKontext* context) {
    return context->LagenBerechnen() != FALSE;
}

ParalleleVerzahnungCommand::ParalleleVerzahnungCommand(double abstand) : m_Abstand(abstand) {
    m_Name = LoadCommandName(kNameParalleleVerzahnung);
}

bool ParalleleVerzahnungCommand::Aendere(CDatenBaustein*, CEingabeKontext* context) {
    // A reference, so the increment below writes straight into the context's selection.
    int32_t& linie = context->m_EditAuswahl.m_Verzahnungslinie;
    // NurFuellung is true for this command, so Do has made sure that Fuellung is not null.
    if (!Fuellung(context)->AddParalleleVerzahnungslinie(linie, m_Abstand)) {
        return false;
    }
    // The selection moves on by one only after a line was added, for example from 2 to 3.
    ++linie;
    return true;
}

VerzahnungBerechnenCommand::VerzahnungBerechnenCommand(double verzahnt, double unverzahnt)
    : m_Verzahnt(verzahnt), m_Unverzahnt(unverzahnt) {
    m_Name = LoadCommandName(kNameVerzahnungBerechnen);
}

bool VerzahnungBerechnenCommand::Aendere(CDatenBaustein*, CEingabeKontext* context) {
    COutlineObject* fill = Fuellung(context);
    int32_t& linie = context->m_EditAuswahl.m_Verzahnungslinie;
    // The fill is given the selection number less one: a current number of 3 passes 2.
    if (!fill->SetVerzahnungsAutomatik(linie - 1, m_Verzahnt, m_Unverzahnt)) {
        return false;
    }
    // Read after the calculation, which can alter the number of lines. With 4 lines the selection
    // becomes 5.
    linie = fill->GetVerzahnungslinienAnzahl() + 1;
    return true;
}

VerzahnungAutomatikCommand::VerzahnungAutomatikCommand(BOOL entfernen)
    : m_bEntfernen(entfernen != FALSE ? 1 : 0) {
    m_Name = LoadCommandName(entfernen != FALSE ? kNameVerzahnungAutomatikEntfernen
                                                : kNameVerzahnungBearbeiten);
}

bool VerzahnungAutomatikCommand::Aendere(CDatenBaustein*, CEingabeKontext* context) {
    COutlineObject* fill = Fuellung(context);
    // Lines drawn by hand are no automatic to end.
    return fill->IsVerzahnungsAutomatik() && fill->BeendeVerzahnungsAutomatik(m_bEntfernen != 0);
}

// ---- the alphabet editor's calculations

bool AlphBerechnenBasis::Do(CVuqView* view) {
    CEingabeKontext* context = Kontext(view, kNurAlphabet);
    // A null view gives a null doc, so the test below also covers the later uses of view.
    auto* doc = view != nullptr ? dynamic_cast<CAlphEditDoc*>(view->GetEditDoc()) : nullptr;
    if (context == nullptr || doc == nullptr) {
        return false;
    }
    // Shows the hourglass until the function returns, on the early returns too.
    CWaitCursor warten;
    CDataObject* object = view->GetBuchstabenObjekt();
    if (object == nullptr) {
        return false;
    }
    // The copies and the snapshots name the letter object as the element.
    context->m_pObject = object;
    NimmVorher(context);
    MerkeObjekt(context);
    int fehler = 0;
    // There are three outcomes. False drops the step; true with fehler 0 keeps it and switches the
    // level; true with another fehler keeps the step but leaves the level alone.
    if (!Berechne(doc, object, &fehler)) {
        return false;
    }
    // A calculation that failed has shown its error already; the level
    // stays, or the user would look at layers or cuts that are not there.
    if (fehler == 0) {
        // Comes before NimmNachher, so that the after snapshot is taken on the new level.
        context->SetStichlagenModus(Ebene(), FALSE);
    }
    NimmNachher(context);
    BlockUpdate(view, context);
    return true;
}

AlphLagenBerechnenCommand::AlphLagenBerechnenCommand() {
    m_Name = LoadCommandName(kNameLagenBerechnen);
}

bool AlphLagenBerechnenCommand::Berechne(CAlphEditDoc* doc, CDataObject* object, int* fehler) {
    return doc->LagenBerechnen(object, fehler) != FALSE;
}

AlphSchnitteBerechnenCommand::AlphSchnitteBerechnenCommand() {
    m_Name = LoadCommandName(kNameSchnitteBerechnen);
}

bool AlphSchnitteBerechnenCommand::Berechne(CAlphEditDoc* doc, CDataObject* object, int* fehler) {
    BOOL geaendert = FALSE;
    const BOOL ok = doc->SchnitteBerechnen(object, geaendert, fehler);
    // As in the fill's own cut calculation, a change alone is enough. If fehler is set as well, Do
    // keeps the step without switching to the cuts.
    return ok != FALSE || geaendert != FALSE;
}
