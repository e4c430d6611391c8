/*
 * Recalculates the stitches of the current object, or cleans up its contours, as steps that can be
 * undone. Both Do methods save the position, keep a copy of the old state, change the object and
 * save the position again. The recalculation goes back and forth by block copy through
 * UndoMitKopie and RedoMitKopie; the cleanup leaves Undo and Redo to its base class, which copies
 * the object.
 */
#include "views/undo/punch/PunchNeuberechnenCommand.h"

#include <cmath>

#include "geometry/FloatRect.h"
#include "model/DataObject.h"
#include "model/EingabeKontext.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "platform/core/Rect.h"
#include "views/undo/punch/PunchCommandName.h"

namespace {

// Stitches generated from the coordinates, not edited by hand.
constexpr int16_t kSticheErzeugt = 0;

// Rounds outwards so that the whole float area is covered: 1.2 to 7.1 becomes 1 to 8, and a left
// edge of -0.5 becomes -1.
CRect Umfassend(const CFloatRect& r) {
    return CRect(int(std::floor(r.Left())), int(std::floor(r.Top())), int(std::ceil(r.Right())),
                 int(std::ceil(r.Bottom())));
}

}  // namespace

// ---- recalculation

PunchNeuberechnenCommand::PunchNeuberechnenCommand() {
    m_Name = LoadCommandName(kNamePunchNeuberechnen);
}

bool PunchNeuberechnenCommand::Do(CVuqView* view) {
    CEingabeKontext* context = Kontext(view);
    if (context == nullptr) {
        return false;
    }
    NimmVorher(context);
    CDataObject* object = Objekt(context);
    if (object == nullptr) {
        return false;
    }
    CDatenBaustein* block = Block(context);
    // The copy has to be taken before Calculate changes the block; Undo puts it back.
    MerkeBaustein(context);
    CFloatRect vorher;
    block->GetStitchRect(vorher);
    object->SetCalculated(FALSE);
    object->SetStichStatus(kSticheErzeugt);
    block->Calculate(context);
    CFloatRect nachher;
    block->GetStitchRect(nachher);
    // The union of both areas, because places the old stitches have left need repainting as well
    // as the new ones.
    BereichUpdate(view, Umfassend(vorher.Union(nachher)));
    NimmNachher(context);
    return true;
}

bool PunchNeuberechnenCommand::Undo(CVuqView* view) {
    CEingabeKontext* context = Kontext(view);
    if (context == nullptr) {
        return false;
    }
    SetzeNachher(context);
    if (Objekt(context) == nullptr) {
        return false;
    }
    return UndoMitKopie(view, true);
}

bool PunchNeuberechnenCommand::Redo(CVuqView* view) {
    CEingabeKontext* context = Kontext(view);
    if (context == nullptr) {
        return false;
    }
    SetzeVorher(context);
    if (Block(context) == nullptr) {
        return false;
    }
    // Undo takes this copy and RedoMitKopie uses it up; without one, just the position is set.
    if (m_pBausteinNachher == nullptr) {
        return true;
    }
    return RedoMitKopie(view);
}

// ---- contour cleanup

KoordinatenSaeubernCommand::KoordinatenSaeubernCommand(uint16_t flags, uint16_t abstand,
                                                       uint16_t wert)
    : m_nFlags(flags), m_nAbstand(abstand), m_nWert(wert) {
    m_Name = LoadCommandName(kNameKoordinatenSaeubern);
}

bool KoordinatenSaeubernCommand::Do(CVuqView* view) {
    CEingabeKontext* context = Kontext(view);
    if (context == nullptr) {
        return false;
    }
    NimmVorher(context);
    CDataObject* object = Objekt(context);
    if (object == nullptr) {
        return false;
    }
    // Also keeps the block's extents and end point, so it has to come before the cleanup.
    MerkeObjekt(context);
    object->CleanupKonturen(Block(context), m_nFlags, m_nAbstand, m_nWert);
    object->SetModified(1);
    object->SetCalculated(FALSE);
    // The needle state follows the object's current stitch.
    object->GetAktuellerStich(context);
    NimmNachher(context);
    Gummiband(view);
    BlockUpdate(view, context);
    return true;
}
