/*
 * Carries out the punch editor's moves of the current point or object in two families that differ
 * in what they keep for undo. Both Do methods run the same sequence: take the state before, store
 * the copy, move through Bewege, take the state after, refresh. The concrete commands supply only
 * Bewege and the target point or vector. Which copies exist afterwards steers Undo and Redo, so
 * the copy has to be stored before the object is touched.
 */
#include "views/undo/punch/PunktVerschiebenCommand.h"

#include "model/DataObject.h"
#include "model/EingabeKontext.h"
#include "model/ObjektTyp.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "views/edit/EditView.h"
#include "views/undo/punch/PunchCommandName.h"

// ---- block copy

VerschiebenBausteinBasis::VerschiebenBausteinBasis() {
    m_Name = LoadCommandName(kNamePunktVerschieben);
}

void VerschiebenBausteinBasis::Vorbereiten(CVuqView*, const CEingabeKontext*) {}

bool VerschiebenBausteinBasis::Do(CVuqView* view) {
    CEingabeKontext* context = Kontext(view);
    CDatenBaustein* block = Block(context);
    if (block == nullptr) {
        return false;
    }
    NimmVorher(context);
    MerkeBaustein(context);
    // Comes after the copy and before the move, so that the target is final when Bewege reads it.
    Vorbereiten(view, context);
    Bewege(block, context);
    NimmNachher(context);
    context->InvalidateElement();
    Gummiband(view);
    return true;
}

bool VerschiebenBausteinBasis::Undo(CVuqView* view) {
    // Only a move that began in cut mode asks for the second copy. The mode is read from the state
    // before the move, not from the context's present one.
    return UndoMitKopie(view, m_Vorher.m_nStichlagenModus == kModusSchnitte);
}

bool VerschiebenBausteinBasis::Redo(CVuqView* view) {
    if (m_pBausteinNachher != nullptr) {
        return RedoMitKopie(view);
    }
    CEingabeKontext* context = Kontext(view);
    if (context == nullptr) {
        return false;
    }
    // Bewege acts on whatever the context has current, so the context goes back to the state
    // before the move first; the block is then looked up from it. Vorbereiten is not run again: a
    // point rounded in Do is still rounded here.
    SetzeVorher(context);
    context->InvalidateElement();
    CDatenBaustein* block = Block(context);
    if (block == nullptr) {
        return false;
    }
    Bewege(block, context);
    NimmNachher(context);
    context->InvalidateElement();
    Gummiband(view);
    return true;
}

PunktVerschiebenBausteinCommand::PunktVerschiebenBausteinCommand(CFloatVect punkt)
    : m_Punkt(punkt) {}

void PunktVerschiebenBausteinCommand::Vorbereiten(CVuqView* view,
                                                  const CEingabeKontext* context) {
    auto* edit = dynamic_cast<CEdit_View*>(view);
    if (edit != nullptr &&
        (edit->IsStichModus() || context->GetEingabeArtFeld() == kEingabeManuell)) {
        // Overwrites the member, so Redo and GetPunkt work with the rounded point.
        m_Punkt = RundePunkt(m_Punkt);
    }
}

bool PunktVerschiebenBausteinCommand::Bewege(CDatenBaustein* block, CEingabeKontext* context) {
    return block->SetPointOfCurrent(context, m_Punkt) != 0;
}

ObjektVerschiebenBausteinCommand::ObjektVerschiebenBausteinCommand(CFloatVect vektor)
    : m_Vektor(vektor) {}

bool ObjektVerschiebenBausteinCommand::Bewege(CDatenBaustein* block, CEingabeKontext* context) {
    return block->MoveCurrent(context, m_Vektor) != 0;
}

// ---- object copy

namespace {

bool IstFunktion(const CDataObject* object) {
    // A missing neighbour counts as no function, so the last object of the list needs no special
    // case.
    return object != nullptr && object->GetTyp() < kObjektStich;
}

// Whether moving the object moves other objects of the block too.
bool ReichtWeiter(const CDatenBaustein* block, const CDataObject* object) {
    const CDataList* liste = block->GetDataList();
    return liste->GetHead() == object || IstFunktion(object) ||
           IstFunktion(liste->GetNextObject(object)) || IstFunktion(liste->GetPrevObject(object));
}

}  // namespace

VerschiebenObjektBasis::VerschiebenObjektBasis() {
    m_Name = LoadCommandName(kNamePunktVerschieben);
}

bool VerschiebenObjektBasis::Do(CVuqView* view) {
    CEingabeKontext* context = Kontext(view);
    CDatenBaustein* block = Block(context);
    if (block == nullptr || Objekt(context) == nullptr) {
        return false;
    }
    NimmVorher(context);
    // Decided before the move and never again: Undo and Redo see the choice through IsBlockweise.
    if (ReichtWeiter(block, Objekt(context))) {
        MerkeBaustein(context);
    } else {
        MerkeObjekt(context);
    }
    Bewege(block, context);
    NimmNachher(context);
    context->InvalidateElement();
    Gummiband(view);
    return true;
}

bool VerschiebenObjektBasis::Undo(CVuqView* view) {
    // A block copy always asks for the state after as well, so Redo puts that back and does not
    // move a second time.
    return IsBlockweise() ? UndoMitKopie(view, true) : PunchObjektCommand::Undo(view);
}

bool VerschiebenObjektBasis::Redo(CVuqView* view) {
    return IsBlockweise() ? RedoMitKopie(view) : PunchObjektCommand::Redo(view);
}

PunktVerschiebenCommand::PunktVerschiebenCommand(CFloatVect punkt) : m_Punkt(punkt) {}

bool PunktVerschiebenCommand::Bewege(CDatenBaustein* block, CEingabeKontext* context) {
    return block->SetPointOfCurrent(context, m_Punkt) != 0;
}

ObjektVerschiebenCommand::ObjektVerschiebenCommand(CFloatVect vektor) : m_Vektor(vektor) {}

bool ObjektVerschiebenCommand::Bewege(CDatenBaustein* block, CEingabeKontext* context) {
    return block->MoveCurrent(context, m_Vektor) != 0;
}
