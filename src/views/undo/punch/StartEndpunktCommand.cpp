/*
 * Sets the end or start point of the current object to a point given in design coordinates. Each
 * Do stores an object copy first and then lets Setze convert the point and change the object
 * according to its kind. Setze refuses kinds it has no rule for and updates the block itself when
 * it succeeds. Undo relies on the copy taken before Setze.
 */
#include "views/undo/punch/StartEndpunktCommand.h"

#include "model/EingabeKontext.h"
#include "model/ObjektTyp.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/outline/OutlineObject.h"
#include "model/running/RunningObject.h"
#include "model/segment/SegmentObject.h"
#include "views/undo/punch/PunchCommandName.h"

namespace {

// Coordinates set by the user, not derived from the stitches.
constexpr int16_t kVonHand = 1;

void MarkiereVonHand(CDataObject* object) {
    if (auto* fill = dynamic_cast<CFlaechenObject*>(object)) {
        fill->SetCoordEditState(kVonHand);
    } else if (auto* linie = dynamic_cast<CRunningObject*>(object)) {
        linie->SetCoordEditState(kVonHand);
    }
    object->SetModified(1);
}

}  // namespace

// ---- end point

EndpunktCommand::EndpunktCommand(CFloatVect punkt) : m_Neu(punkt) {
    m_Name = LoadCommandName(kNameEndpunkt);
}

void EndpunktCommand::Auffrischen(CVuqView* view, const CEingabeKontext* context) {
    BlockUpdate(view, context);
}

bool EndpunktCommand::Setze(CVuqView* view, CEingabeKontext* context, CFloatVect punkt) {
    CDataObject* object = Objekt(context);
    const int kind = CDataObject::GetTyp(object);
    // The kinds above kObjektFlaeche pass, and of those up to it only the running line.
    if (object == nullptr || (kind <= kObjektFlaeche && kind != kObjektRunning)) {
        return false;
    }
    // The object stores its end relative to the block's origin: with the origin at (100, 50), a
    // target of (130, 70) is stored as (30, 20).
    object->SetEndpunkt(punkt - Block(context)->GetOrigin());
    MarkiereVonHand(object);
    BlockUpdate(view, context);
    return true;
}

bool EndpunktCommand::Do(CVuqView* view) {
    CEingabeKontext* context = Kontext(view);
    if (context == nullptr) {
        return false;
    }
    NimmVorher(context);
    MerkeObjekt(context);
    if (!Setze(view, context, m_Neu)) {
        return false;
    }
    NimmNachher(context);
    Gummiband(view);
    return true;
}

// ---- start point

StartpunktCommand::StartpunktCommand(CFloatVect punkt) : m_Neu(punkt) {
    m_Name = LoadCommandName(kNameStartpunkt);
}

bool StartpunktCommand::Setze(CVuqView* view, CEingabeKontext* context, CFloatVect punkt) {
    CDataObject* object = Objekt(context);
    if (object == nullptr || object->GetTyp() <= kObjektStich) {
        return false;
    }
    // The way from the present start to the target, both in design coordinates: start (10, 0) with
    // origin (100, 50) lies at (110, 50), so a target of (130, 70) gives (20, 20).
    const CFloatVect weg = punkt - (object->GetStartpunkt() + Block(context)->GetOrigin());
    if (auto* linie = dynamic_cast<CRunningObject*>(object);
        linie != nullptr && object->GetTyp() == kObjektRunning) {
        // MoveBy shifts the start; the calls after it keep curves and stitches in place against
        // that shift, so all of them need the same vector.
        linie->MoveBy(weg);
        linie->MoveKurven(weg, FALSE);
        linie->MoveStiche(weg, TRUE);
    } else if (auto* fill = dynamic_cast<COutlineObject*>(object);
               fill != nullptr && object->GetTyp() == kObjektOutline) {
        fill->MoveBy(weg);
        fill->MoveKonturen(weg, false);
        fill->MoveTeilungslinien(weg);
        fill->MoveStiche(weg, TRUE);
    } else if (auto* satin = dynamic_cast<CSegmentObject*>(object);
               satin != nullptr && object->GetTyp() == kObjektSegment) {
        // A satin starts on a rail or its centre line: its start goes to
        // the first point nearest the target, and the satin marks itself.
        satin->SetStartpunkt(weg);
        BlockUpdate(view, context);
        // Returns early to pass over MarkiereVonHand.
        return true;
    } else {
        return false;
    }
    MarkiereVonHand(object);
    BlockUpdate(view, context);
    return true;
}

bool StartpunktCommand::Do(CVuqView* view) {
    CEingabeKontext* context = Kontext(view);
    if (context == nullptr) {
        return false;
    }
    NimmVorher(context);
    MerkeObjekt(context);
    // The result is held back so that the state after is taken and Gummiband runs for a refused
    // kind too; EndpunktCommand::Do leaves at once in that case.
    const bool ok = Setze(view, context, m_Neu);
    NimmNachher(context);
    Gummiband(view);
    return ok;
}
