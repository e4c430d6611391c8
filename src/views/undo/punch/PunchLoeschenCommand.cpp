/*
 * Deletes at the context's position in three ways that differ in what they keep for undo: a copy
 * of the whole block, a copy of the current object, or the object copy for clearing an automatic
 * object entirely. Each Do takes its before state and copy first, deletes, and then takes the
 * after state.
 */
#include "views/undo/punch/PunchLoeschenCommand.h"

#include "model/DataObject.h"
#include "model/EingabeKontext.h"
#include "model/ObjektTyp.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/liste/BausteinList.h"
#include "platform/core/Rect.h"
#include "views/edit/EditView.h"
#include "views/undo/punch/PunchCommandName.h"

// ---- block copy

LoeschenBausteinCommand::LoeschenBausteinCommand() {
    m_Name = LoadCommandName(kNamePunchLoeschen);
}

bool LoeschenBausteinCommand::Do(CVuqView* view) {
    CEingabeKontext* context = Kontext(view);
    if (Block(context) == nullptr) {
        return false;
    }
    NimmVorher(context);
    // The copy goes back at its sequence number when the delete emptied
    // the block and it left the design.
    if (CBausteinList* folge = view->GetStickreihenfolge()) {
        folge->NumberDataBlocks();
    }
    MerkeBaustein(context);
    // When nothing could be deleted the command reports failure, and no after state is taken.
    if (!context->DeleteAtPosition()) {
        return false;
    }
    NimmNachher(context);
    Gummiband(view);
    return true;
}

bool LoeschenBausteinCommand::Undo(CVuqView* view) {
    return UndoMitKopie(view, false);
}

// Redo keeps no second copy: it restores the before state and runs the same delete again, so the
// context must stand exactly where it did.
bool LoeschenBausteinCommand::Redo(CVuqView* view) {
    CEingabeKontext* context = Kontext(view);
    if (context == nullptr) {
        return false;
    }
    SetzeVorher(context);
    context->InvalidateElement();
    if (Block(context) == nullptr || !context->DeleteAtPosition()) {
        return false;
    }
    NimmNachher(context);
    Gummiband(view);
    return true;
}

// ---- object copy

PunchLoeschenCommand::PunchLoeschenCommand() {
    m_Name = LoadCommandName(kNamePunchLoeschen);
}

bool PunchLoeschenCommand::Do(CVuqView* view) {
    CEingabeKontext* context = Kontext(view);
    if (Objekt(context) == nullptr) {
        return false;
    }
    NimmVorher(context);
    // The object may be changed or gone after the delete, so it is copied beforehand.
    MerkeObjekt(context);
    if (!context->DeleteAtPosition()) {
        return false;
    }
    NimmNachher(context);
    Gummiband(view);
    return true;
}

// ---- all reference points of an automatic object

namespace {

// The redrawn area reaches a fifth of the object's size beyond it: the
// construction drawn around the points is wider than they are.
constexpr int kRandTeil = 5;

}  // namespace

ObjektLoeschenCommand::ObjektLoeschenCommand() {
    m_Name = LoadCommandName(kNameObjektLoeschen);
    m_Ansichten = kNurEntwurf;
}

bool ObjektLoeschenCommand::Do(CVuqView* view) {
    CEingabeKontext* context = Kontext(view, kNurEntwurf);
    CDataObject* object = Objekt(context);
    // Raw stitches and types ordered below them are refused. The cast to the edit view comes last,
    // reached only when the context for kNurEntwurf had an object.
    if (object == nullptr || object->GetTyp() <= kObjektStich ||
        !static_cast<CEdit_View*>(view)->IsKoordinatenModus()) {
        return false;
    }
    NimmVorher(context);
    MerkeObjekt(context);
    // Read before the delete, while the object still has its full extent, and moved from block to
    // design coordinates.
    CRect bereich = object->GetRect();
    const CFloatVect origin = Block(context)->GetOrigin();
    bereich.OffsetRect(int(origin.x), int(origin.y));
    // Each side grows by a fifth: 100 by 50 gains 20 left and right and 10 above and below, giving
    // 140 by 70.
    bereich.InflateRect(bereich.Width() / kRandTeil, bereich.Height() / kRandTeil);
    BereichUpdate(view, bereich);
    Block(context)->DeleteAtCurrent(context, -1);
    NimmNachher(context);
    Gummiband(view);
    context->GetEingabeArt(FALSE);
    return true;
}
