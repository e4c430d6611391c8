// The data block in the stitch-data edit mode: its start and end, walking
// its objects and stitches, finding functions and stitch numbers, picking
// stitches. The walk's state lives in the element input context: the
// current block, object and stitch index (the part selection's point index).
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "geometry/Transform2D.h"
#include "model/DarstellungsKontext.h"
#include "model/DataList.h"
#include "model/EingabeKontext.h"
#include "model/StichObject.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/datenbaustein/DatenBausteinWalk.h"
#include "model/funktionen/FunktionsObjekt.h"

namespace {

// What a function search answers besides the objects' own results.
constexpr int kSprungGefunden = 1000;
// Returned when the object being left cannot be calculated; the search does not move on from it.
constexpr int kBerechnungFehlgeschlagen = 2000;

// Hands out a reference, so the same call serves for reading and for setting the stitch index.
int& Index(CEingabeKontext* context) {
    return context->m_EditAuswahl.m_PunktIndex;
}

}  // namespace

// ---- the walk's shared steps ------------------------------------------------

void DatenBausteinWalk::MacheAktuell(CDatenBaustein* block, CEingabeKontext* context,
                                     CDataObject* object) {
    // No stitch index is set in this step. Callers that settle on a new object write the index
    // themselves or go to its first or last stitch afterwards.
    context->SetElement(block);
    context->m_pObject = object;
}

// Calculates the pending stitches of the object the walk is about to leave. True means the walk
// may go on, which includes the cases with nothing to do: no current object or block, calculation
// not wanted or locked, or stitches already calculated.
bool DatenBausteinWalk::Verlasse(CDatenBaustein* block, CEingabeKontext* context, bool berechnen) {
    CDataObject* object = context->m_pObject;
    if (object == nullptr || context->m_pBlock == nullptr || !berechnen || object->IsCalculated() ||
        context->m_bBerechnungGesperrt != 0) {
        return true;
    }
    // A failed calculation has two outcomes. An empty object is deleted and replaced as the
    // current one, and the walk goes on; any other object reports its error and stops the walk.
    // After a true result the caller must therefore not touch its old object pointer.
    if (!object->CalcStiche(block, 0, CFloatVect())) {
        if (block->RemoveEmptyCurrentObject(context) == 0) {
            object->ReportFehler(context);
            return false;
        }
        return true;
    }
    // The object's box is block-relative, so it is moved by the rounded origin before the region
    // is updated.
    CRect rect = object->GetRect();
    const CFloatVect origin = RundeVect(block->GetOrigin());
    rect.OffsetRect(int(origin.x), int(origin.y));
    context->UpdateRegion(rect);
    return true;
}

// The limits apply per axis, not to the length of the diagonal: both axes must stay within the
// maximum and at least one must reach the minimum. With limits 30 and 100, a move of (40, 5)
// matches, while (25, 25) does not although it is about 35 long.
bool DatenBausteinWalk::IsGesuchterSprung(const CFloatVect& d, const SuchKriterien& suche) {
    const double dx = std::fabs(d.x);
    const double dy = std::fabs(d.y);
    const double minimum = uint32_t(suche.minLaenge);
    const double maximum = uint32_t(suche.maxLaenge);
    return dx <= maximum && dy <= maximum && (dx >= minimum || dy >= minimum);
}

// Both limits are inclusive, and a limit below 1 leaves its side open: from 10 to 0 accepts number
// 10 and everything after it.
bool DatenBausteinWalk::ImBereich(const CDatenBaustein& block, int satz) {
    return (block.GetShowFrom() < 1 || satz >= block.GetShowFrom()) &&
           (block.GetShowTo() < 1 || satz <= block.GetShowTo());
}

// ---- start and end ------------------------------------------------------------

void CDatenBaustein::GetStartPoint(CFloatVect& point) const {
    // An empty block has no stitch to start from, so its rounded origin stands in.
    CDataObject* head = m_Objects.GetHead();
    point = head == nullptr ? RundeVect(m_Origin) : head->GetStartStich(m_Origin);
}

// The tail's end is block-relative; it is rounded after the origin is added, so the fractions of
// both count together.
void CDatenBaustein::GetEndPoint(CFloatVect& point) const {
    const CDataObject* tail = m_Objects.GetTail();
    point = tail == nullptr ? RundeVect(m_Origin) : RundeVect(tail->GetEndpunkt() + m_Origin);
}

void CDatenBaustein::InitDrawContext(CDarstellungsKontext* context) const {
    CDataObject* head = m_Objects.GetHead();
    if (context == nullptr || head == nullptr) {
        return;
    }
    // The origin is added before the transform, so the start position is transformed as an
    // absolute point.
    context->m_Position =
        RundeVect(CTransform2D::Transform(context->m_pTransform, head->GetStartpunkt() + m_Origin));
    // The first object that carries stitches supplies the machine state, and the loop ends there.
    // Functions ahead of it are passed over, and a block without stitch objects leaves the state
    // as it was.
    for (POSITION pos = m_Objects.GetHeadPosition(); pos != nullptr;) {
        CDataObject* object = m_Objects.GetNext(pos);
        if (object->GetTyp() > kObjektStich - 1) {
            auto* stich = static_cast<CStichObject*>(object);
            CMaschinenZustand& zustand = context->m_Zustand;
            zustand.m_Art = stich->IsFarbcodeModus() ? kZustandMit : kZustandOhne;
            zustand.SetNadel(stich->GetNadelAtStich(-1));
            zustand.m_NadelStatus = uint8_t(stich->GetModeBits());
            zustand.m_Bohren = stich->GetModeBit2() ? 1 : 0;
            break;
        }
    }
}

// ---- walking --------------------------------------------------------------------

int CDatenBaustein::SelectNextObject(CEingabeKontext* context, BOOL recalculate) {
    // Returns 1 when the walk has a place to stop and 0 when there is no current object or the
    // tail has been passed.
    CDataObject* current = context->m_pObject;
    if (current == nullptr) {
        return 0;
    }
    // The walk first moves on inside the object; the list is consulted once the object has no
    // further stitch.
    if (current->GotoNaechsterStich(context)) {
        return 1;
    }
    for (;;) {
        CDataObject* next = m_Objects.GetNextObject(current);
        if (next == nullptr) {
            // Functions passed over on the way have already become current, so the last of them
            // stays selected although the result is 0.
            context->m_bEndeErreicht = 1;
            return 0;
        }
        // End and type are read before leaving, because Verlasse may delete the current object.
        const CFloatVect vorherEnde = current->GetEndpunkt();
        const int32_t vorherTyp = current->GetTyp();
        // A failed calculation counts as a stop: the result is 1 and the faulty object stays
        // current.
        if (!DatenBausteinWalk::Verlasse(this, context, recalculate != 0)) {
            return 1;
        }
        DatenBausteinWalk::MacheAktuell(this, context, next);
        next->GotoErsterStich(context);
        // A function that needs no jump is passed over unless the object before it is of a type
        // above raw stitches. From raw stitches followed by two functions at their end point and
        // then a fill, one step lands on the fill. Both points are block-relative, hence the zero
        // origin.
        if (next->GetTyp() >= kObjektStich || next->NeedsSprung(CFloatVect(), vorherEnde) ||
            vorherTyp > kObjektStich) {
            return 1;
        }
        current = next;
    }
}

// Without a current object this walk begins at the tail, whereas SelectNextObject gives up.
int CDatenBaustein::SelectPreviousObject(CEingabeKontext* context, BOOL recalculate) {
    CDataObject* current = context->m_pObject;
    if (current == nullptr) {
        return SelectLastObject(context);
    }
    if (current->GotoVorherigerStich(context)) {
        return 1;
    }
    for (;;) {
        CDataObject* previous = m_Objects.GetPrevObject(current);
        if (previous == nullptr) {
            context->m_bEndeErreicht = 1;
            return 0;
        }
        const int32_t vorherTyp = current->GetTyp();
        if (!DatenBausteinWalk::Verlasse(this, context, recalculate != 0)) {
            return 1;
        }
        DatenBausteinWalk::MacheAktuell(this, context, previous);
        previous->GotoLetzterStich(context);
        if (previous->GetTyp() >= kObjektStich || vorherTyp > kObjektStich) {
            return 1;
        }
        // Towards the head the jump is the one from the object before.
        CDataObject* davor = m_Objects.GetPrevObject(previous);
        // An object with nothing before it has no such jump; the next round then finds no
        // predecessor and reports the end.
        if (davor != nullptr && previous->NeedsSprung(CFloatVect(), davor->GetEndpunkt())) {
            return 1;
        }
        current = previous;
    }
}

namespace {

// The head (or tail) object becomes current with its first (last) stitch.
int WaehleEnde(CDatenBaustein* block, CEingabeKontext* context, bool kopf) {
    // Returns 0 for an empty block. If the old object cannot be calculated the result is still 1,
    // but the selection stays on that object.
    const CDataList& objects = *block->GetDataList();
    CDataObject* ende = kopf ? objects.GetHead() : objects.GetTail();
    if (ende == nullptr) {
        return 0;
    }
    context->m_bEndeErreicht = 0;
    if (context->m_pObject != ende && !DatenBausteinWalk::Verlasse(block, context, true)) {
        return 1;
    }
    // Leaving may have removed an empty object.
    ende = kopf ? objects.GetHead() : objects.GetTail();
    if (ende == nullptr) {
        return 0;
    }
    DatenBausteinWalk::MacheAktuell(block, context, ende);
    if (kopf) {
        ende->GotoErsterStich(context);
    } else {
        ende->GotoLetzterStich(context);
    }
    return 1;
}

}  // namespace

int CDatenBaustein::SelectFirstObject(CEingabeKontext* context) {
    return WaehleEnde(this, context, true);
}

int CDatenBaustein::SelectLastObject(CEingabeKontext* context) {
    return WaehleEnde(this, context, false);
}

namespace {

// One function search through the block, towards the tail or the head.
int SucheFunktion(CDatenBaustein* block, CEingabeKontext* context, bool vorwaerts) {
    // The result is the object's own nonzero answer, one of the two constants above, or 0 when the
    // list ends without a hit.
    const CDataList& objects = *block->GetDataList();
    while (CDataObject* current = context->m_pObject) {
        const int16_t gefunden = vorwaerts ? current->GotoNaechsteFunktion(context)
                                           : current->GotoVorherigeFunktion(context);
        if (gefunden != 0) {
            return gefunden;
        }
        // The neighbour is fetched before leaving, since Verlasse may delete the current object
        // and its place in the list.
        CDataObject* naechstes =
            vorwaerts ? objects.GetNextObject(current) : objects.GetPrevObject(current);
        if (naechstes == nullptr) {
            return 0;
        }
        // The move between the two objects, in stitch order.
        CDataObject* vorne = vorwaerts ? current : naechstes;
        // Sorting the pair into stitch order makes both search directions measure the same move
        // with the same sign.
        CDataObject* hinten = vorwaerts ? naechstes : current;
        if (context->m_Suche.art == kSucheLaenge &&
            hinten->NeedsSprung(CFloatVect(), vorne->GetEndpunkt()) &&
            DatenBausteinWalk::IsGesuchterSprung(hinten->GetStartpunkt() - vorne->GetEndpunkt(),
                                                 context->m_Suche)) {
            DatenBausteinWalk::MacheAktuell(block, context, naechstes);
            // Forwards the walk stands on the stitch the move leads to, backwards on the one it
            // starts from.
            if (vorwaerts) {
                Index(context) = 0;
            } else {
                naechstes->GotoLetzterStich(context);
            }
            return kSprungGefunden;
        }
        if (!DatenBausteinWalk::Verlasse(block, context, true)) {
            return kBerechnungFehlgeschlagen;
        }
        DatenBausteinWalk::MacheAktuell(block, context, naechstes);
        // The neighbour is entered at the end facing the search, so the next round covers it from
        // there.
        if (vorwaerts) {
            naechstes->GotoErsterStich(context);
        } else {
            naechstes->GotoLetzterStich(context);
        }
    }
    return 0;
}

}  // namespace

int CDatenBaustein::FindNextFunction(CEingabeKontext* context) {
    return SucheFunktion(this, context, true);
}

int CDatenBaustein::FindPreviousFunction(CEingabeKontext* context) {
    return SucheFunktion(this, context, false);
}

int CDatenBaustein::GotoStitchNumber(CEingabeKontext* context, int& number) {
    const int gesamt = m_Objects.CountStichdaten(m_Origin, nullptr, nullptr);
    // A number beyond this block is reduced by the block's count, so the caller can carry the rest
    // to the next block: 120 in a block of 50 leaves 70.
    if (gesamt < number) {
        number -= gesamt;
        return 0;
    }
    for (POSITION pos = m_Objects.GetHeadPosition(); pos != nullptr;) {
        CDataObject* object = m_Objects.GetNext(pos);
        // The count up to the following object marks where this one ends; the last object ends at
        // the total. With ends at 10 and 25, number 18 skips the first object and gets index 8 in
        // the second.
        const int bis = pos == nullptr
                            ? gesamt
                            : m_Objects.CountStichdaten(m_Origin, nullptr, m_Objects.GetAt(pos));
        if (bis < number && pos != nullptr) {
            continue;
        }
        DatenBausteinWalk::MacheAktuell(this, context, object);
        // An object without stitches becomes current, but index and position are not set for it.
        if (object->GetTyp() >= kObjektStich) {
            const int vor = m_Objects.CountStichdaten(m_Origin, nullptr, object);
            // The inner maximum keeps the upper bound from falling below zero, which std::clamp
            // requires.
            Index(context) = std::clamp(number - vor, 0, std::max(0, bis - vor));
            context->m_Position = object->GetAktuellerStich(context) + m_Origin;
        }
        return 1;
    }
    return 0;
}

// Returns 1 when the object was deleted; from then on pointers to it are invalid and the context
// names its replacement. A 0 means nothing was changed.
int CDatenBaustein::RemoveEmptyCurrentObject(CEingabeKontext* context) {
    CDataObject* object = context->m_pObject;
    if (object == nullptr || !object->IsEmpty()) {
        return 0;
    }
    const POSITION pos = m_Objects.Find(object);
    if (pos == nullptr) {
        return 0;
    }
    // The start outlives the object: it is put back as a point below, so the position is not lost
    // with the deletion.
    const CFloatVect start = object->GetStartpunkt();
    CDataObject* previous = m_Objects.GetPrevObject(object);
    m_Objects.RemoveAt(pos);
    delete object;
    CDataObject* neu = previous != nullptr ? previous : m_Objects.GetHead();
    context->m_pObject = neu;
    // The index goes to the side of the neighbour where the gap arose, before the point is
    // inserted there.
    if (previous != nullptr) {
        previous->GotoLetzterStich(context);
    } else if (neu != nullptr) {
        neu->GotoErsterStich(context);
    }
    // Raw stitches take the point in themselves. Any other neighbour, or none, gets a new raw
    // stitch object, so the list does not end up empty.
    if (neu != nullptr && neu->GetTyp() == kObjektStich) {
        neu->InsertPunkt(context, start);
    } else {
        auto* stiche = new CStichObject(kObjektStich);
        stiche->SetStartpunkt(start);
        if (neu != nullptr) {
            m_Objects.InsertAfter(m_Objects.Find(neu), stiche);
        } else {
            m_Objects.AddTail(stiche);
        }
        context->m_pObject = stiche;
        // The new object has no stitch yet, so the index stands before the first one when the
        // point is inserted.
        Index(context) = -1;
        stiche->InsertPunkt(context, start);
    }
    m_bModified = 1;
    return 1;
}

// ---- stitch picking ------------------------------------------------------------

int CDatenBaustein::FindStitchInRect(CEingabeKontext* context, const CRect& rect,
                                     BOOL fromCurrent) {
    if ((GetVisible() & 1) == 0) {
        return 0;
    }
    // The rectangle is moved into block coordinates once, instead of moving each object out to the
    // design.
    const CFloatVect origin = RundeVect(m_Origin);
    CRect r = rect;
    r.OffsetRect(-int(origin.x), -int(origin.y));
    // The search overwrites the index and may end on another object, so the one to be left is
    // remembered here, provided this block is the current one.
    CDataObject* verlassen = context->m_pBlock == this ? context->m_pObject : nullptr;
    CDataObject* start = fromCurrent && verlassen != nullptr && m_Objects.Find(verlassen) != nullptr
                             ? verlassen
                             : m_Objects.GetHead();
    const bool begrenzt = m_nShowFrom >= 1 || m_nShowTo >= 1;
    // The current object is searched from its current stitch, also when it merely happens to be
    // the head; other objects begin at 0.
    int index = start == verlassen ? Index(context) : 0;
    for (CDataObject* object = start; object != nullptr; object = m_Objects.GetNextObject(object)) {
        Index(context) = index;
        index = 0;
        // Stitches ahead of the object matter only for the shown range, so they are not counted
        // without one.
        const int vor = begrenzt ? m_Objects.CountStichdaten(m_Origin, nullptr, object) : 0;
        int zuletzt = -1;
        while (object->FindStichInRect(context, &r)) {
            const int treffer = Index(context);
            // An object that does not search on after its hit (a function)
            // is done after its first one.
            if (zuletzt >= 0 && treffer <= zuletzt) {
                break;
            }
            zuletzt = treffer;
            // The range counts through the whole block, not per object. With 15 stitches ahead and
            // a range from 20, a hit at index 3 is 18 and passed over, while index 5 is 20 and
            // taken.
            if (!begrenzt || DatenBausteinWalk::ImBereich(*this, vor + treffer)) {
                // The old object is made current again first, because Verlasse calculates whatever
                // the context names. Only then does the hit take over, with its saved index.
                DatenBausteinWalk::MacheAktuell(this, context, verlassen);
                if (!DatenBausteinWalk::Verlasse(this, context, true)) {
                    return 0;
                }
                DatenBausteinWalk::MacheAktuell(this, context, object);
                Index(context) = treffer;
                return 1;
            }
            // Out of the shown range: on after this stitch, without wrapping.
            Index(context) = treffer;
            context->m_bSuchSperre = 1;
        }
        context->m_bSuchSperre = 0;
    }
    return 0;
}

int CDatenBaustein::FindStitchInRectWrapped(CEingabeKontext* context, const CRect& rect, BOOL first,
                                            BOOL last) {
    CDataObject* head = m_Objects.GetHead();
    CDataObject* tail = m_Objects.GetTail();
    // At most the two ends of the block are searched; an end the caller does not allow stays null
    // and is skipped.
    CDataObject* erlaubt[2] = {first ? head : nullptr, last ? tail : nullptr};
    CDataObject* verlassen = context->m_pBlock == this ? context->m_pObject : nullptr;
    CDataObject* reihe[2] = {nullptr, nullptr};
    // If the current object is one of the allowed ends it goes first, so the search continues
    // there before turning to the other end.
    if (verlassen != nullptr && (verlassen == erlaubt[0] || verlassen == erlaubt[1])) {
        reihe[0] = verlassen;
    } else {
        reihe[0] = erlaubt[0] != nullptr ? erlaubt[0] : erlaubt[1];
    }
    reihe[1] = reihe[0] == erlaubt[0] ? erlaubt[1] : erlaubt[0];
    // In a block with a single object, head and tail are the same and must not be searched twice.
    if (reihe[1] == reihe[0]) {
        reihe[1] = nullptr;
    }
    const CFloatVect origin = RundeVect(m_Origin);
    CRect r = rect;
    r.OffsetRect(-int(origin.x), -int(origin.y));
    // Saved before the loop, since the search itself writes the index.
    const int startIndex = Index(context);
    const bool sichtbar = (GetVisible() & 1) != 0;
    for (CDataObject* object : reihe) {
        if (object == nullptr || !sichtbar) {
            continue;
        }
        Index(context) = object == verlassen ? startIndex : 0;
        if (object->FindStichInRect(context, &r)) {
            const int treffer = Index(context);
            // As in FindStitchInRect, the old object must be current while it is left, and the
            // hit's index is written back last.
            DatenBausteinWalk::MacheAktuell(this, context, verlassen);
            if (!DatenBausteinWalk::Verlasse(this, context, true)) {
                return 0;
            }
            DatenBausteinWalk::MacheAktuell(this, context, object);
            Index(context) = treffer;
            return 1;
        }
    }
    // Reached when neither end has a hit, and also for a hidden or empty block. A failed
    // calculation returns 0 above without setting this flag.
    context->m_bEndeErreicht = 1;
    return 0;
}
