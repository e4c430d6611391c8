// The punch editor's point and object edits on a data block: points deleted,
// inserted and moved at the context's position, whole objects moved, and the
// stitch-direction curves and cut lines of a complex fill. Every edit keeps
// the stitch path continuous and the block's origin, box and end point right,
// so that nothing outside the edited object moves in the design.
#include <algorithm>

#include "geometry/SFloatVectArray.h"
#include "model/EingabeKontext.h"
#include "model/StichObject.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/outline/OutlineObject.h"
#include "platform/core/Profile.h"

namespace {

constexpr char kEinstellungen[] = "Einstellungen";
// Whether a new running line or complex fill leaves its first input point
// free (the object is only created there).
constexpr char kKurvenAnfangFreiStepplinie[] = "KurvenAnfangFreiStepplinie";
constexpr char kKurvenAnfangFreiAussenkontur[] = "KurvenAnfangFreiAussenkontur";
// Used when the profile has no entry: the start point is then left free.
constexpr int kAnfangFreiVorgabe = 1;

// Returns a reference, so the edits below also set, save and restore the context's point index
// through it.
int& Index(CEingabeKontext* context) {
    return context->m_EditAuswahl.m_PunktIndex;
}

// Several callers pass the result of GetNextObject without a check, so this helper and the next
// two depend on the static GetTyp accepting null.
bool IsFunktionOderMarke(const CDataObject* object) {
    const int kind = CDataObject::GetTyp(object);
    return kind == kObjektSonder || kind == kObjektDataStruct;
}

// The kinds that hold points of their own. The other two, functions and markers, only stand at a
// place on the path.
bool TraegtStiche(const CDataObject* object) {
    const int kind = CDataObject::GetTyp(object);
    return kind == kObjektStich || kind == kObjektRunning || kind == kObjektOutline ||
           kind == kObjektSegment;
}

// Returns null for every other kind, so a caller tests kind and pointer in one step. The kind
// check is what permits the static_cast.
CStichObject* AlsRohstiche(CDataObject* object) {
    return CDataObject::GetTyp(object) == kObjektStich ? static_cast<CStichObject*>(object)
                                                       : nullptr;
}

}  // namespace

// ---- common steps -------------------------------------------------------------

CDataObject* CDatenBaustein::EditObjekt(const CEingabeKontext* context) const {
    // The context may point to an object of another block or to none. The pointer is only looked
    // up in this block's list, and one not found there counts as no current object, which the
    // callers treat as a case of its own.
    if (context == nullptr || context->m_pObject == nullptr) {
        return nullptr;
    }
    return m_Objects.Find(context->m_pObject) != nullptr ? context->m_pObject : nullptr;
}

// The box only ever grows here: if the right edge is 100, an object reaching 120 moves it to 120,
// and it stays there when the object shrinks to 80 again. The end point is taken over only from
// the last object, since that is where the block's path ends.
void CDatenBaustein::BoxUmObjekt(const CDataObject* object) {
    if (object == nullptr) {
        return;
    }
    const CRect r = object->GetRect();
    m_BoxMin = CFloatVect(std::min<double>(m_BoxMin.x, r.left), std::min<double>(m_BoxMin.y, r.top));
    m_BoxMax =
        CFloatVect(std::max<double>(m_BoxMax.x, r.right), std::max<double>(m_BoxMax.y, r.bottom));
    if (!m_Objects.IsEmpty() && m_Objects.GetTail() == object) {
        m_EndPoint = object->GetEndpunkt();
    }
}

// Moves the origin without moving the design. Object positions count from the origin, so what the
// origin gains, they lose: with an origin at 100 and a shift of 5, an object at 20 goes to 15 and
// still lies at 120. Block-relative positions that a caller noted earlier are out of date by the
// shift afterwards.
void CDatenBaustein::VerankereUm(CFloatVect shift) {
    if (shift == CFloatVect()) {
        return;
    }
    SetOriginRaw(m_Origin + shift);
    m_BoxMin -= shift;
    m_BoxMax -= shift;
    m_EndPoint -= shift;
    for (POSITION pos = m_Objects.GetHeadPosition(); pos != nullptr;) {
        CDataObject* object = m_Objects.GetNext(pos);
        object->SetStartpunkt(object->GetStartpunkt() - shift);
    }
}

// Functions and markers that stood at the object's old end move to its new end, so that no jump to
// them appears. The object must be in the list, because the walk starts from its position.
void CDatenBaustein::FolgerNachziehen(CDataObject* object, CFloatVect oldEnd) {
    const CFloatVect neu = object->GetEndpunkt();
    if (neu == oldEnd) {
        return;
    }
    // NeedsSprung compares against a rounded absolute position, hence the origin is added before
    // rounding.
    const CFloatVect alt = RundeVect(oldEnd + m_Origin);
    POSITION pos = m_Objects.Find(object);
    m_Objects.GetNext(pos);
    while (pos != nullptr) {
        CDataObject* folger = m_Objects.GetNext(pos);
        // The first follower that carries stitches or stands elsewhere ends the run. The path
        // beyond it is unchanged, and so is the block's end point.
        if (!IsFunktionOderMarke(folger) || folger->NeedsSprung(m_Origin, alt)) {
            return;
        }
        folger->SetStartpunkt(neu);
    }
    // Reached only when nothing but functions and markers pulled along, or nothing at all, follows
    // the object. If a line's end goes from 10 to 12 and a needle change standing at 10 closes the
    // block, the block now ends at 12.
    m_EndPoint = neu;
}

// The counterpart towards the front, for a moved function or marker: those before it that stood at
// the same place come along, and so does the last raw stitch that led there.
void CDatenBaustein::VorgaengerNachziehen(CEingabeKontext* context, CDataObject* object,
                                          CFloatVect oldEnd) {
    if (!IsFunktionOderMarke(object)) {
        return;
    }
    const CFloatVect neu = object->GetEndpunkt();
    const CFloatVect alt = RundeVect(oldEnd + m_Origin);
    for (CDataObject* vor = m_Objects.GetPrevObject(object); vor != nullptr;
         vor = m_Objects.GetPrevObject(vor)) {
        if (IsFunktionOderMarke(vor)) {
            if (vor->NeedsSprung(m_Origin, alt) == FALSE) {
                vor->SetStartpunkt(neu);
            }
            // A function standing elsewhere is stepped over, not taken as the end of the search.
            // The walk stops at the first object that carries stitches.
            continue;
        }
        CStichObject* roh = AlsRohstiche(vor);
        // The raw stitches follow only if they ended exactly at the old place. A calculated object
        // in front is left alone, as its end results from its calculation.
        if (roh != nullptr && roh->GetStichAnzahl() > 0 && roh->GetEndpunkt() == oldEnd) {
            // SetPunkt works on the point the context names. The index is turned to the last
            // stitch for the call and restored, so the user's selection stays where it was.
            const int gemerkt = Index(context);
            Index(context) = roh->GetStichAnzahl() - 1;
            roh->SetPunkt(context, neu);
            Index(context) = gemerkt;
        }
        return;
    }
}

// Makes raw stitches of a single stitch lying on their own start point. The caller takes over the
// object and has to put it into the list.
CStichObject* CDatenBaustein::NeueRohstiche(CEingabeKontext* context, CFloatVect point) const {
    auto* neu = new CStichObject(kObjektStich);
    neu->SetStartpunkt(point);
    neu->GetStiche().Add(CSFloatVect(0.0, 0.0, 0));
    // The needle comes from the context, which must not hold a pointer to a deleted object at this
    // moment.
    neu->SetNadel(int16_t(context->GetNadel()));
    neu->UpdateExtent(0);
    return neu;
}

// Creates whatever element the context's input calls for, which can be a function instead of a
// stitch object, so callers check the kind of the result. If nothing is created, list, context and
// modified mark stay unchanged.
CDataObject* CDatenBaustein::NeuesObjektNach(CEingabeKontext* context, POSITION after,
                                             CFloatVect point) {
    CDataObject* neu = context->CreateElement(point);
    if (neu == nullptr) {
        return nullptr;
    }
    if (after == nullptr) {
        m_Objects.AddTail(neu);
    } else {
        m_Objects.InsertAfter(after, neu);
    }
    context->m_pObject = neu;
    m_bModified = 1;
    return neu;
}

// ---- deleting -----------------------------------------------------------------

int CDatenBaustein::DeleteAtCurrent(CEingabeKontext* context, int flag) {
    if (context == nullptr) {
        return 0;
    }
    CDataObject* current = EditObjekt(context);
    if (current == nullptr) {
        // Back to where input would continue.
        if (context->m_pBlock != this || m_Objects.IsEmpty()) {
            return 0;
        }
        CDataObject* pending = context->m_pGemerktesObject;
        // The remembered object is used only if it is still in this block; otherwise the last
        // object is selected. Nothing is deleted on this call, hence the result 0.
        CDataObject* ziel =
            pending != nullptr && m_Objects.Find(pending) != nullptr ? pending : m_Objects.GetTail();
        context->m_pObject = ziel;
        ziel->GotoLetzterStich(context);
        return 0;
    }
    // Invalidated before and after the edit, because the deletion can change both the object's
    // extent and the object the context points to. After the edit, current may no longer exist and
    // must not be used.
    context->InvalidateElement();
    int result = 0;
    if (IsFunktionOderMarke(current)) {
        result = LoescheFunktionsObjekt(context, current, flag);
    } else if (TraegtStiche(current)) {
        result = LoescheStichPunkt(context, current, flag);
    }
    context->InvalidateElement();
    return result;
}

int CDatenBaustein::LoescheFunktionsObjekt(CEingabeKontext* context, CDataObject* object,
                                           int flag) {
    CDataObject* vor = m_Objects.GetPrevObject(object);
    const bool letztes = m_Objects.GetTail() == object;
    // A function at the head or at the end of the block skips these cases and is removed itself.
    if (vor != nullptr && !letztes) {
        const bool sprung = object->NeedsSprung(m_Origin, vor->GetRoundedEnd(m_Origin)) != FALSE;
        CStichObject* rohVor = AlsRohstiche(vor);
        if (rohVor != nullptr && sprung) {
            // The move to the function is the point deleted here.
            object->SetStartpunkt(rohVor->GetEndpunkt());
            rohVor->GotoLetzterStich(context);
            rohVor->DeletePunkt(context, 1);
            context->m_pObject = object;
            Index(context) = 0;
            m_bModified = 1;
            return 1;
        }
        if (!sprung && (rohVor != nullptr || IsFunktionOderMarke(vor))) {
            // With no jump in between, the function stands on the last stitch, and it is the
            // stitch point before it that is deleted. The search passes further functions and
            // accepts only an object of this block that carries stitches.
            while (SelectPreviousObject(context, TRUE) != 0) {
                if (TraegtStiche(context->m_pObject) && EditObjekt(context) != nullptr) {
                    return LoescheStichPunkt(context, context->m_pObject, flag);
                }
            }
            // The search has moved the selection. It is put back before the function itself is
            // removed.
            context->m_pObject = object;
        }
    }
    // The function itself goes.
    const bool warKopf = m_Objects.GetHead() == object;
    // Position and head status are noted before the delete because the anchoring at the end needs
    // them.
    const CFloatVect alteLage = object->GetStartpunkt();
    m_Objects.RemoveAt(m_Objects.Find(object));
    delete object;
    m_bModified = 1;
    if (vor != nullptr) {
        context->m_pObject = vor;
        // -1 marks that no stitch has been chosen yet. Joining the neighbours below replaces it;
        // otherwise the last stitch of the predecessor is selected.
        Index(context) = -1;
        CStichObject* rohVor = AlsRohstiche(vor);
        CStichObject* rohNach = AlsRohstiche(m_Objects.GetNextObject(vor));
        // With the function gone, two raw pieces of the same stored needle lie next to each other
        // and become one. Pieces with different needles stay apart, since one object holds one
        // needle.
        if (rohVor != nullptr && rohNach != nullptr &&
            rohVor->GetGespeicherteNadel() == rohNach->GetGespeicherteNadel()) {
            Index(context) = rohVor->AppendStiche(rohNach);
            rohVor->UpdateExtent(0);
            m_Objects.RemoveAt(m_Objects.Find(rohNach));
            delete rohNach;
        }
        if (Index(context) == -1) {
            vor->GotoLetzterStich(context);
        }
        // If the predecessor has become the last object, this also sets the block's end point.
        BoxUmObjekt(vor);
        return 1;
    }
    if (m_Objects.IsEmpty()) {
        context->m_pObject = nullptr;
        return 1;
    }
    CDataObject* kopf = m_Objects.GetHead();
    context->m_pObject = kopf;
    kopf->GotoErsterStich(context);
    if (warKopf && GetTyp() == kTypNormal) {
        // Gives the new head the relative place the old one had. With the function at 0 and the
        // next object at 8, the origin moves by 8, the next object comes to lie at 0 and nothing
        // shifts in the design.
        VerankereUm(kopf->GetStartpunkt() - alteLage);
    }
    return 1;
}

int CDatenBaustein::LoescheStichPunkt(CEingabeKontext* context, CDataObject* object, int flag) {
    const CFloatVect altStart = object->GetStartpunkt();
    const CFloatVect altEnde = object->GetEndpunkt();
    // FALSE means the object cannot go on without this point, so it is removed as a whole,
    // together with its connections.
    if (object->DeletePunkt(context, flag) == FALSE) {
        return EntferneStichObjekt(context, object);
    }
    m_bModified = 1;
    // The object's start has moved because its first point was deleted. At the head of a normal
    // block the origin follows; raw stitches further back hand the selection to the object before
    // them.
    if (Index(context) == 0 && !(object->GetStartpunkt() == altStart)) {
        if (m_Objects.GetHead() == object && GetTyp() == kTypNormal) {
            VerankereUm(object->GetStartpunkt() - altStart);
        } else if (object->GetTyp() == kObjektStich) {
            SelectPreviousObject(context, TRUE);
        }
    }
    FolgerNachziehen(object, altEnde);
    BoxUmObjekt(object);
    return 1;
}

int CDatenBaustein::EntferneStichObjekt(CEingabeKontext* context, CDataObject* object) {
    // The area has to be invalidated while the object still exists, since its rectangle is gone
    // afterwards.
    context->InvalidateRect(object->GetRect());
    CDataObject* vor = m_Objects.GetPrevObject(object);
    CDataObject* nach = m_Objects.GetNextObject(object);
    if (object->GetTyp() > kObjektStich) {
        // The connection objects made for a calculated object go with it.
        CStichObject* anstich = AlsRohstiche(vor);
        if (anstich != nullptr && anstich->IsTieInMarked()) {
            // vor is set to the object before the tie-in prior to the delete, because the steps
            // below go on using it. The same holds for nach and the connecting stitches.
            vor = m_Objects.GetPrevObject(anstich);
            m_Objects.RemoveAt(m_Objects.Find(anstich));
            delete anstich;
        }
        CStichObject* verbindung = AlsRohstiche(nach);
        if (verbindung != nullptr &&
            (verbindung->GetFlags() & ObjektFlag::NaechsteVerbindung) != 0) {
            nach = m_Objects.GetNextObject(verbindung);
            m_Objects.RemoveAt(m_Objects.Find(verbindung));
            delete verbindung;
        }
    }
    const bool warKopf = vor == nullptr;
    const CFloatVect start = object->GetStartpunkt();
    m_Objects.RemoveAt(m_Objects.Find(object));
    // The context must not ask the deleted object for its needle below.
    if (context->m_pObject == object) {
        context->m_pObject = nullptr;
    }
    delete object;
    m_bModified = 1;
    if (vor != nullptr && !(vor->GetEndpunkt() == start)) {
        // The path keeps running through the deleted object's start.
        CStichObject* rohVor = AlsRohstiche(vor);
        CStichObject* rohNach = AlsRohstiche(nach);
        if (rohVor != nullptr) {
            // Raw stitches that begin exactly at the start already continue the path there, so no
            // further point is needed. Otherwise, with a predecessor ending at 0 and a deleted
            // object starting at 5, a stitch to 5 is added.
            if (rohNach == nullptr || !(rohNach->GetStartpunkt() == start)) {
                rohVor->GotoLetzterStich(context);
                rohVor->InsertPunkt(context, start);
            }
        } else {
            // A calculated predecessor cannot take a raw stitch, so a piece of its own follows it.
            m_Objects.InsertAfter(m_Objects.Find(vor), NeueRohstiche(context, start));
        }
    }
    if (m_Objects.IsEmpty()) {
        context->m_pObject = nullptr;
        Index(context) = -1;
        return 1;
    }
    if (warKopf && GetTyp() == kTypNormal) {
        // The new head takes the relative place where the deleted object started.
        VerankereUm(m_Objects.GetHead()->GetStartpunkt() - start);
    }
    // The deleted object was the last one. The tail is fetched anew because the step above may
    // have appended raw stitches.
    if (nach == nullptr) {
        CDataObject* letztes = m_Objects.GetTail();
        if (letztes->GetTyp() < kObjektRunning) {
            context->m_pObject = letztes;
            letztes->GotoLetzterStich(context);
            m_EndPoint = letztes->GetEndpunkt();
            return 1;
        }
        // Input goes on after the calculated object.
        context->m_pGemerktesObject = letztes;
        // No object is current now. The next input finds the calculated object through
        // m_pGemerktesObject and creates its new object behind it.
        context->m_pObject = nullptr;
        context->m_nErsterStich = 1;
        Index(context) = -1;
        context->m_nEingabeArt = kEingabeManuell;
        m_EndPoint = letztes->GetEndpunkt();
        // The result is 0 although an object has been removed; m_bModified carries the change.
        return 0;
    }
    context->m_pObject = nach;
    nach->GotoErsterStich(context);
    // Functions and markers that already stand at the predecessor's rounded end take over its
    // exact end, so that no rounding difference remains between them.
    if (IsFunktionOderMarke(nach) && vor != nullptr) {
        const CFloatVect ende = vor->GetEndpunkt();
        const CFloatVect gerundet = vor->GetRoundedEnd(m_Origin);
        POSITION pos = m_Objects.Find(nach);
        bool bisEnde = true;
        while (pos != nullptr) {
            CDataObject* folger = m_Objects.GetNext(pos);
            if (!IsFunktionOderMarke(folger) || folger->NeedsSprung(m_Origin, gerundet)) {
                bisEnde = false;
                break;
            }
            folger->SetStartpunkt(ende);
        }
        // Only if the run of functions reaches the end of the list does the block end there.
        if (bisEnde) {
            m_EndPoint = nach->GetEndpunkt();
        }
    }
    // When raw pieces were joined, the selection steps back by one stitch, but not below the
    // first.
    if (JoinRawStitches(context) != 0 && Index(context) > 0) {
        --Index(context);
    }
    return 1;
}

// ---- inserting ----------------------------------------------------------------

namespace {

// Input after the last stitch of raw stitches: past the functions and
// markers standing at their end, into the next raw stitches or a new object
// (made by neu after the position, null: appended); back into the raw
// stitches themselves when a function needs a jump from their end.
template <class Neu>
CDataObject* NachRohstichen(CDatenBaustein& block, CEingabeKontext* context, CStichObject* roh,
                            Neu neu) {
    CDataList& objects = *block.GetDataList();
    const CFloatVect origin = block.GetOrigin();
    const CFloatVect ende = roh->GetRoundedEnd(origin);
    // Cleared first and set again only when a calculated object follows, so that no older
    // remembered object survives.
    context->m_pGemerktesObject = nullptr;
    CDataObject* erstes = objects.GetNextObject(roh);
    if (!IsFunktionOderMarke(erstes) || erstes->NeedsSprung(origin, ende) != FALSE) {
        return roh;
    }
    // Kept because walking past the functions changes the context, and a later function may still
    // send the input back to the raw stitches.
    const int index = Index(context);
    context->m_pObject = erstes;
    erstes->GotoNaechsterStich(context);
    CDataObject* vor = erstes;
    for (CDataObject* o = objects.GetNextObject(erstes);; o = objects.GetNextObject(o)) {
        // The loop has no condition of its own; running out of objects is one of its exits. In
        // that case only functions followed, and the new object goes to the end of the block.
        if (o == nullptr) {
            return neu(nullptr);
        }
        if (o->GetTyp() == kObjektStich) {
            context->m_pObject = o;
            o->GotoErsterStich(context);
            // Puts the input position ahead of stitch 0. For raw stitches, needle change, marker,
            // raw stitches, the input thus continues at the front of the second piece.
            Index(context) = -1;
            return o;
        }
        if (IsFunktionOderMarke(o)) {
            // A function further along stands elsewhere, so the path leaves the end of the raw
            // stitches before it. Selection and index go back to where they were.
            if (o->NeedsSprung(origin, ende) != FALSE) {
                context->m_pObject = roh;
                Index(context) = index;
                return roh;
            }
            context->m_pObject = o;
            o->GotoNaechsterStich(context);
            vor = o;
            continue;
        }
        // A calculated object: input goes on behind the functions.
        context->m_pGemerktesObject = vor;
        return neu(objects.Find(vor));
    }
}

}  // namespace

// Finds the object that takes input made on a function: the next raw stitches if they follow
// directly, otherwise a new object behind the last function passed.
CDataObject* CDatenBaustein::VerlasseFunktion(CEingabeKontext* context, CDataObject* object,
                                              CFloatVect point) {
    if (m_Objects.GetTail() == object) {
        object->GotoNaechsterStich(context);
        return NeuesObjektNach(context, nullptr, point);
    }
    const CFloatVect ende = object->GetRoundedEnd(m_Origin);
    object->GotoNaechsterStich(context);
    POSITION pos = m_Objects.Find(object);
    m_Objects.GetNext(pos);
    // The position is valid because the case of the last object has been dealt with above.
    CDataObject* naechstes = m_Objects.GetAt(pos);
    // Functions and markers standing where the function is are passed.
    while (IsFunktionOderMarke(naechstes) && naechstes->NeedsSprung(m_Origin, ende) == FALSE) {
        context->m_pObject = naechstes;
        naechstes->GotoNaechsterStich(context);
        m_Objects.GetNext(pos);
        if (pos == nullptr) {
            return NeuesObjektNach(context, nullptr, point);
        }
        naechstes = m_Objects.GetAt(pos);
    }
    if (naechstes->GetTyp() == kObjektStich) {
        context->m_pObject = naechstes;
        naechstes->GotoErsterStich(context);
        Index(context) = -1;
        return naechstes;
    }
    POSITION davor = m_Objects.Find(naechstes);
    // Steps back to the last function passed, so the new object lands directly in front of
    // naechstes. That is a calculated object or a function that needs a jump.
    m_Objects.GetPrev(davor);
    return NeuesObjektNach(context, davor, point);
}

int CDatenBaustein::InsertPointAtCurrent(CEingabeKontext* context, CFloatVect point) {
    if (context == nullptr) {
        return 0;
    }
    // The point arrives in design coordinates, while objects count from the block's origin: with
    // an origin at 100, a point at 130 is stored as 30.
    const CFloatVect punkt = point - m_Origin;
    CDataObject* current = EditObjekt(context);
    int result = 0;
    context->InvalidateElement();
    if (current == nullptr) {
        CDataObject* pending = context->m_pGemerktesObject;
        // A remembered object no longer in the list yields null and the new object is appended.
        // Its kind is read only after this lookup has found it.
        POSITION nach = pending != nullptr ? m_Objects.Find(pending) : nullptr;
        if (nach != nullptr && pending->GetTyp() < kObjektStich) {
            pending->GotoNaechsterStich(context);
        }
        current = NeuesObjektNach(context, nach, punkt);
        const int kind = CDataObject::GetTyp(current);
        // With the start left free, the first input only creates the line or fill at this place,
        // and the following input adds points.
        const bool frei =
            (kind == kObjektRunning &&
             GetProfileInt(kEinstellungen, kKurvenAnfangFreiStepplinie, kAnfangFreiVorgabe) == 1) ||
            (kind == kObjektOutline &&
             GetProfileInt(kEinstellungen, kKurvenAnfangFreiAussenkontur, kAnfangFreiVorgabe) == 1);
        // Nothing was created, a function came instead, or the start stays free: in all three
        // cases no point is inserted and the result is 0.
        if (current == nullptr || kind < kObjektStich || frei) {
            BoxUmObjekt(current);
            context->InvalidateElement();
            return 0;
        }
    } else if (IsFunktionOderMarke(current)) {
        current = VerlasseFunktion(context, current, punkt);
    } else if (AlsRohstiche(current) != nullptr &&
               Index(context) == AlsRohstiche(current)->GetStichAnzahl() - 1) {
        current = NachRohstichen(
            *this, context, static_cast<CStichObject*>(current),
            [&](POSITION nach) { return NeuesObjektNach(context, nach, punkt); });
    } else if (!TraegtStiche(current)) {
        current = nullptr;
    }
    if (current != nullptr && TraegtStiche(current)) {
        result = current->InsertPunkt(context, punkt) != FALSE ? 1 : 0;
        // Set as soon as an insertion was tried, because the steps before may already have created
        // an object even if the point itself is refused.
        m_bModified = 1;
    }
    BoxUmObjekt(context->m_pObject);
    context->InvalidateElement();
    return result;
}

int CDatenBaustein::InsertPointsAtCurrent(CEingabeKontext* context,
                                          const CSFloatVectArray* points) {
    if (context == nullptr || points == nullptr || points->GetSize() == 0) {
        return 0;
    }
    // The points are converted to block coordinates in a copy, so the caller's array stays as it
    // was. The kind of each point is kept.
    CSFloatVectArray punkte;
    punkte.SetSize(points->GetSize());
    for (int k = 0; k < points->GetSize(); ++k) {
        const CSFloatVect p = points->GetAt(k);
        punkte.SetAt(k, CSFloatVect(CFloatVect(p) - m_Origin, p.kind));
    }
    const CFloatVect erster = punkte.GetAt(0);
    CDataObject* current = EditObjekt(context);
    context->InvalidateElement();
    if (current == nullptr) {
        CDataObject* pending = context->m_pGemerktesObject;
        POSITION nach = pending != nullptr ? m_Objects.Find(pending) : nullptr;
        if (nach != nullptr && pending->GetTyp() < kObjektStich) {
            pending->GotoNaechsterStich(context);
        }
        // The first point only gives the place of the new object; it is still part of the array
        // handed to InsertPunkte. The settings for a free start are not asked here.
        current = NeuesObjektNach(context, nach, erster);
    } else if (IsFunktionOderMarke(current)) {
        current = VerlasseFunktion(context, current, erster);
    } else if (AlsRohstiche(current) != nullptr &&
               Index(context) == AlsRohstiche(current)->GetStichAnzahl() - 1) {
        current = NachRohstichen(
            *this, context, static_cast<CStichObject*>(current),
            [&](POSITION nach) { return NeuesObjektNach(context, nach, erster); });
    }
    int result = 0;
    if (current != nullptr && TraegtStiche(current)) {
        result = current->InsertPunkte(context, &punkte) != FALSE ? 1 : 0;
        m_bModified = 1;
    }
    BoxUmObjekt(context->m_pObject);
    context->InvalidateElement();
    return result;
}

int CDatenBaustein::InsertNullStitch(CEingabeKontext* context) {
    if (context == nullptr || context->m_nEingabeArt != kEingabeManuell) {
        return 0;
    }
    CDataObject* current = EditObjekt(context);
    CFloatVect lage;
    context->InvalidateElement();
    if (current == nullptr) {
        if (m_Objects.IsEmpty()) {
            return 0;
        }
        CDataObject* pending = context->m_pGemerktesObject;
        POSITION nach = pending != nullptr ? m_Objects.Find(pending) : nullptr;
        // The new stitch lies where the path stands: at the end of the remembered object if it is
        // still in the block, otherwise at the end of the last object.
        lage = nach != nullptr ? pending->GetEndpunkt() : m_Objects.GetTail()->GetEndpunkt();
        current = NeuesObjektNach(context, nach, lage);
        if (!TraegtStiche(current)) {
            return 0;  // a pending needle change or borer function came instead
        }
    } else {
        lage = current->GetAktuellerStich(context);  // block-relative already
        if (IsFunktionOderMarke(current)) {
            current = VerlasseFunktion(context, current, lage);
        } else if (AlsRohstiche(current) != nullptr &&
                   Index(context) == AlsRohstiche(current)->GetStichAnzahl() - 1) {
            // At the last raw stitch, a function standing at the same place is passed first, and
            // the stitch goes behind it. If the function needs a jump, the stitch stays in the raw
            // stitches.
            CDataObject* naechstes = m_Objects.GetNextObject(current);
            if (IsFunktionOderMarke(naechstes) &&
                naechstes->NeedsSprung(m_Origin, current->GetRoundedEnd(m_Origin)) == FALSE) {
                current = VerlasseFunktion(context, naechstes, lage);
            }
        } else if (current->GetTyp() > kObjektStich && context->m_nStichModus == 0) {
            return 0;
        }
    }
    int result = 0;
    if (current != nullptr && TraegtStiche(current)) {
        // Inserting at the place the path is already at is what makes the stitch one of zero
        // length.
        result = current->InsertPunkt(context, lage) != FALSE ? 1 : 0;
        m_bModified = 1;
    }
    BoxUmObjekt(context->m_pObject);
    context->InvalidateElement();
    return result;
}

// ---- moving -------------------------------------------------------------------

namespace {

bool IsVerschiebbar(const CDataObject* object) {
    return IsFunktionOderMarke(object) || TraegtStiche(object);
}

}  // namespace

int CDatenBaustein::SetPointOfCurrent(CEingabeKontext* context, CFloatVect point) {
    CDataObject* current = EditObjekt(context);
    if (current == nullptr) {
        return 0;
    }
    context->InvalidateElement();
    if (IsVerschiebbar(current)) {
        // The old end must be read before the point moves, since functions standing there are
        // recognised by it afterwards.
        const CFloatVect altEnde = current->GetEndpunkt();
        const CFloatVect shift = current->SetPunkt(context, point - m_Origin);
        const bool verankern = m_Objects.GetHead() == current && GetTyp() == kTypNormal;
        if (verankern) {
            VerankereUm(shift);
        }
        // Anchoring has lowered all relative positions by the shift, so the noted end is lowered
        // too. An old end at 20 with a shift of 5 is looked for at 15, the same place in the
        // design.
        FolgerNachziehen(current, altEnde - (verankern ? shift : CFloatVect()));
        VorgaengerNachziehen(context, current, altEnde - (verankern ? shift : CFloatVect()));
    }
    BoxUmObjekt(current);
    m_bModified = 1;
    context->InvalidateElement();
    return 1;
}

int CDatenBaustein::MoveCurrent(CEingabeKontext* context, CFloatVect offset) {
    CDataObject* current = EditObjekt(context);
    if (current == nullptr) {
        return 0;
    }
    context->InvalidateElement();
    if (IsVerschiebbar(current)) {
        const CFloatVect altEnde = current->GetEndpunkt();
        const bool kopf = m_Objects.GetHead() == current;
        const CFloatVect shift = current->MoveAll(context, offset);
        // The correction for the old end: zero unless the head moved and the origin was shifted
        // with it.
        const CFloatVect zurueck = kopf ? shift : CFloatVect();
        if (kopf) {
            VerankereUm(shift);
        }
        FolgerNachziehen(current, altEnde - zurueck);
        // Acts only if the moved object is a function or marker; for stitch objects it returns at
        // once.
        VorgaengerNachziehen(context, current, altEnde - zurueck);
    }
    BoxUmObjekt(current);
    m_bModified = 1;
    context->InvalidateElement();
    return 1;
}

// ---- stitch-direction curves and cut lines ------------------------------------

namespace {

// Common gate of the four edits below: they need a complex fill of this block as current object
// and the matching edit mode. Otherwise they return 0 and change nothing.
COutlineObject* KomplexImModus(CEingabeKontext* context, CDataObject* current, int mode) {
    if (context == nullptr || current == nullptr || current->GetTyp() != kObjektOutline ||
        context->m_nStichlagenModus != mode) {
        return nullptr;
    }
    return static_cast<COutlineObject*>(current);
}

}  // namespace

int CDatenBaustein::AddDirectionCurve(CEingabeKontext* context, CFloatVect first,
                                      CFloatVect second, int16_t form) {
    COutlineObject* fill = KomplexImModus(context, EditObjekt(context), kModusStichlagen);
    if (fill == nullptr) {
        return 0;
    }
    int number = -1;
    const bool ok = fill->AddLagenFromLine(first - m_Origin, second - m_Origin,
                                           context->m_Stichdichte.Get(), form, number);
    if (ok) {
        context->m_EditAuswahl.m_Stichlage = number;
        // A form of 0 is a plain curve. Any other form is set on this one curve, together with the
        // overlap and corner rounding from the context.
        if (form != 0) {
            fill->SetSonderlage(number, form, context->GetGehrungUeberlappung(),
                                context->GetGehrungEckenrundung());
        }
        m_bModified = 1;
    }
    // Called on success as well as on failure.
    fill->ReportFehler(context);
    return ok ? 1 : 0;
}

int CDatenBaustein::DeleteDirectionCurve(CEingabeKontext* context) {
    COutlineObject* fill = KomplexImModus(context, EditObjekt(context), kModusStichlagen);
    if (fill == nullptr) {
        return 0;
    }
    // Names the curve to delete and is written back afterwards as the new selection, but only if
    // something was deleted.
    int number = context->m_EditAuswahl.m_Stichlage;
    const bool changed = fill->DeleteLage(number);
    if (changed) {
        context->m_EditAuswahl.m_Stichlage = number;
        m_bModified = 1;
    }
    fill->ReportFehler(context);
    return changed ? 1 : 0;
}

int CDatenBaustein::AddCutLine(CEingabeKontext* context, CFloatVect first, CFloatVect second) {
    COutlineObject* fill = KomplexImModus(context, EditObjekt(context), kModusSchnitte);
    if (fill == nullptr) {
        return 0;
    }
    int16_t number = -1;
    const bool ok = fill->SchnittEingeben(first - m_Origin, second - m_Origin, number);
    if (ok) {
        // Makes the new cut line the selected one, so that a DeleteCutLine right after it applies
        // to this line.
        context->m_EditAuswahl.m_Schnitt = number;
        m_bModified = 1;
    }
    fill->ReportFehler(context);
    return ok ? 1 : 0;
}

int CDatenBaustein::DeleteCutLine(CEingabeKontext* context) {
    COutlineObject* fill = KomplexImModus(context, EditObjekt(context), kModusSchnitte);
    if (fill == nullptr) {
        return 0;
    }
    int16_t number = context->m_EditAuswahl.m_Schnitt;
    bool changed = false;
    // A failed deletion may still have changed the contours: the command
    // must keep its undo step then.
    const bool ok = fill->LoescheSchnitt(number, changed, true);
    // ok decides about the selection, changed about the modified mark and the result. A deletion
    // that fails halfway thus returns 1 and keeps the old selection.
    if (ok) {
        context->m_EditAuswahl.m_Schnitt = number;
    }
    if (changed) {
        m_bModified = 1;
    }
    fill->ReportFehler(context);
    return changed ? 1 : 0;
}
