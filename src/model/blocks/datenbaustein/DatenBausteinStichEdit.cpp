// The data block's stitch edits over all its objects: conversion into raw
// stitches, removal of stitches in a length range, stripping needle-off
// stitches, the stitch processor and reversing.
#include <memory>
#include <vector>

#include "model/BitteWartenDlg.h"
#include "model/DataList.h"
#include "model/StichObject.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/funktionen/SonderObject.h"

namespace {

// StripObjects deletes special objects with this function code together with the needle-off
// stitches.
constexpr BYTE kCodeNadelStatus = 2;
// The needle-status value of a new raw stitch object: needle on.
constexpr int kNadelAn = 1;

// Only the exact type kObjektStich passes; other objects give null, which the callers read as "not
// raw stitches". The type is asked through the static GetTyp because callers also hand in the head
// of a list that may be empty.
CStichObject* AlsRohstiche(CDataObject* object) {
    return CDataObject::GetTyp(object) == kObjektStich ? static_cast<CStichObject*>(object)
                                                       : nullptr;
}

// Whether a length, truncated to whole units, lies in [minimum, maximum].
bool InSpanne(double laenge, int minimum, int maximum) {
    // Truncation widens the upper end: for the range 1 to 2, a length of 2.9 counts as 2 and
    // matches, while 0.9 counts as 0 and does not.
    const int l = int(laenge);
    return minimum <= l && l <= maximum;
}

// The position is dead afterwards, so a loop must have advanced its own position before calling
// this.
void RemoveAndDelete(CDataList& objects, POSITION pos) {
    CDataObject* object = objects.GetAt(pos);
    objects.RemoveAt(pos);
    delete object;
}

}  // namespace

// ---- conversion into raw stitches --------------------------------------------------

int CDatenBaustein::ConvertToStitches() {
    if (m_Objects.IsEmpty()) {
        return 1;
    }
    // Never equal to the first start, so the first object keeps its stitch.
    CFloatVect vorherEnde = m_Objects.GetHead()->GetStartpunkt() + CFloatVect(1, 0);
    for (POSITION pos = m_Objects.GetHeadPosition(); pos != nullptr;) {
        const POSITION hier = pos;
        CDataObject* object = m_Objects.GetNext(pos);
        if (object->GetTyp() < kObjektRunning) {
            vorherEnde = object->GetEndpunkt();
            continue;
        }
        // The object's stitches are built in a separate list first, so that the doubled joint can
        // be removed before they take the object's place.
        CDataList neu;
        static_cast<CStichObject*>(object)->AufloesenInObjekte(&neu);
        if (CStichObject* erstes = AlsRohstiche(neu.GetHead())) {
            // Stitches are offsets from the object's start. With the previous end at (100, 50), a
            // start of (100, 50) and a first offset of (0, 0) would put the needle twice into the
            // same hole, so that stitch goes. If DeleteErsterStich reports failure, the whole
            // object is dropped.
            if (erstes->GetStichAnzahl() > 0 &&
                erstes->GetStartpunkt() + CFloatVect(erstes->GetStiche().GetAt(0)) == vorherEnde &&
                !erstes->DeleteErsterStich()) {
                neu.RemoveHead();
                delete erstes;
            }
        }
        // Read before neu is handed over, so it does not depend on what InsertListAfter leaves in
        // that list.
        CDataObject* letztes = neu.GetTail();
        // The old object is the anchor for the insertion and can be removed only afterwards. pos
        // already points past it, so this loop does not visit the new objects.
        m_Objects.InsertListAfter(hier, &neu);
        m_Objects.RemoveAt(hier);
        delete object;
        // An object that yields no stitches leaves vorherEnde at the end of the object before it.
        if (letztes != nullptr) {
            vorherEnde = letztes->GetEndpunkt();
        }
    }
    // Raw stitches that follow raw stitches become one object.
    for (POSITION pos = m_Objects.GetHeadPosition(); pos != nullptr;) {
        CStichObject* vorne = AlsRohstiche(m_Objects.GetNext(pos));
        // For three raw objects A, B, C in a row, A takes in B and then C. The loop stops at the
        // first other object, where the outer loop goes on.
        while (vorne != nullptr && pos != nullptr) {
            CStichObject* hinten = AlsRohstiche(m_Objects.GetAt(pos));
            if (hinten == nullptr) {
                break;
            }
            const POSITION weg = pos;
            // Advance before RemoveAt, which invalidates the position of the absorbed object.
            m_Objects.GetNext(pos);
            vorne->AppendStiche(hinten);
            vorne->UpdateExtent(0);
            m_Objects.RemoveAt(weg);
            delete hinten;
        }
    }
    m_bModified = 1;
    RecalcExtents();
    return 1;
}

// ---- stitches in a length range ------------------------------------------------------

int CDatenBaustein::RemoveStitchesInRange(int minimum, int maximum) {
    // The gaps between the objects.
    CDataObject* vorher = nullptr;
    for (POSITION pos = m_Objects.GetHeadPosition(); pos != nullptr;) {
        const POSITION hier = pos;
        CDataObject* object = m_Objects.GetNext(pos);
        if (vorher == nullptr) {
            vorher = object;
            continue;
        }
        const CFloatVect luecke = object->GetStartpunkt() - vorher->GetEndpunkt();
        if (InSpanne(luecke.GetLength(), minimum, maximum)) {
            if (CStichObject* stiche = AlsRohstiche(object)) {
                if (stiche->GetStichAnzahl() == 0 || !stiche->DeleteErsterStich()) {
                    // An object with no stitch left to give up is removed whole. vorher stays as
                    // it is, so the next gap is measured from the same end.
                    RemoveAndDelete(m_Objects, hier);
                    continue;
                }
                stiche->UpdateExtent(0);
            } else if (CStichObject* davor = AlsRohstiche(vorher)) {
                if (davor->GetStichAnzahl() > 0) {
                    // The raw stitches in front are stretched over the gap: a gap of (2, 0) moves
                    // their last stitch by (2, 0). The end offset must follow, because it is
                    // stored apart from the stitches.
                    davor->GetStiche().ElementAtLast() += luecke;
                    davor->SetEndOffset(davor->GetStiche().GetAt(davor->GetStichAnzahl() - 1));
                    davor->UpdateExtent(0);
                }
            } else if (object->GetTyp() < kObjektStich) {
                // Neither side has raw stitches to change, so the object itself moves to the
                // previous end. Types above kObjektStich keep their gap here.
                object->SetStartpunkt(vorher->GetEndpunkt());
            }
        }
        vorher = object;
    }
    // The stitches inside raw stitch objects; the ends stay.
    for (POSITION pos = m_Objects.GetHeadPosition(); pos != nullptr;) {
        CStichObject* stiche = AlsRohstiche(m_Objects.GetNext(pos));
        if (stiche == nullptr || stiche->GetStichAnzahl() < 2) {
            continue;
        }
        CSFloatVectArray& s = stiche->GetStiche();
        // Lengths are measured from the last kept stitch, so short steps add up. With the range 0
        // to 3 and stitches at 0, 2, 4, 6, 20, the one at 2 goes, 4 is kept, 6 goes, and 0, 4, 20
        // remain.
        CFloatVect behalten = s.GetAt(0);
        for (int j = 1; j < s.GetSize() - 1;) {
            if (InSpanne((CFloatVect(s.GetAt(j)) - behalten).GetLength(), minimum, maximum)) {
                // j stays, since the next stitch has moved into this index.
                s.RemoveAt(j);
            } else {
                behalten = s.GetAt(j);
                ++j;
            }
        }
        // The last stitch must stay, so a short final step is removed by deleting the stitch
        // before it: 0, 10, 12 with the range 0 to 3 becomes 0, 12.
        while (
            s.GetSize() > 2 &&
            InSpanne((CFloatVect(s.GetAt(s.GetSize() - 1)) - s.GetAt(s.GetSize() - 2)).GetLength(),
                     minimum, maximum)) {
            s.RemoveAt(s.GetSize() - 2);
        }
        stiche->UpdateExtent(0);
    }
    m_bModified = 1;
    ResetTransform();
    return 0;
}

// ---- needle-off stitches -------------------------------------------------------------------

int CDatenBaustein::StripObjects() {
    for (POSITION pos = m_Objects.GetHeadPosition(); pos != nullptr;) {
        const POSITION hier = pos;
        CDataObject* object = m_Objects.GetNext(pos);
        CStichObject* stiche = AlsRohstiche(object);
        if (stiche != nullptr) {
            CBitteWartenDlg::Step();
        }
        // On raw stitches, mode bits of 0 mean needle off.
        const bool nadelAus = stiche != nullptr && stiche->GetModeBits() == 0;
        const bool statusFunktion =
            object->GetTyp() == kObjektSonder &&
            static_cast<CSonderObject*>(object)->GetFunktion() == kCodeNadelStatus;
        if (!nadelAus && !statusFunktion) {
            continue;
        }
        // Both values must be read before the object is deleted. Only the loss of the head needs a
        // correction below, because the head fixes where the block begins.
        const bool warKopf = hier == m_Objects.GetHeadPosition();
        const CFloatVect start = object->GetStartpunkt();
        RemoveAndDelete(m_Objects, hier);
        m_bModified = 1;
        if (!warKopf) {
            continue;
        }
        CDataObject* kopf = m_Objects.GetHead();
        if (m_nNumber != 0) {
            if (kopf == nullptr) {
                break;
            }
            // The block moves onto its new head, the objects stay in place.
            const CFloatVect d = kopf->GetStartpunkt();
            ClearMoved();
            MoveBy(d);
            // Starts are relative to the origin, so the block's shift is taken back from each
            // object: a head at (30, 0) ends at (0, 0).
            for (POSITION p = m_Objects.GetHeadPosition(); p != nullptr;) {
                CDataObject* o = m_Objects.GetNext(p);
                o->SetStartpunkt(o->GetStartpunkt() - d);
            }
            continue;
        }
        // Block 0 keeps the design's first point.
        CStichObject* naechstes = AlsRohstiche(kopf);
        if (naechstes != nullptr && naechstes->GetModeBits() != 0) {
            naechstes->InsertErsterStich(start);
        } else if (kopf != nullptr) {
            // The new head bridges from the removed start to the next object: from (5, 5) to (25,
            // 5) it holds the offsets (0, 0) and (20, 0). If that next object is itself needle
            // off, it is no longer the head when its turn comes and goes without a second bridge.
            auto* neu = new CStichObject(kObjektStich);
            neu->SetModeBits(kNadelAn);
            neu->SetNadel(int16_t(GetFirstNeedle()));
            neu->SetStartpunkt(start);
            neu->GetStiche().Add(CSFloatVect(0, 0, 0));
            neu->GetStiche().Add(CSFloatVect(kopf->GetStartpunkt() - start, 0));
            neu->UpdateExtent(0);
            m_Objects.AddHead(neu);
        }
    }
    RecalcExtents();
    CBaustein::ResetTransform();
    const short typ = GetTyp();
    // These types report 1 even when nothing is left; for others, 0 says that the block is now
    // empty.
    if (typ == kTypBuchstabe || typ == kTypRahmen || typ == kTypLeerzeichen) {
        return 1;
    }
    return m_Objects.IsEmpty() ? 0 : 1;
}

// ---- the stitch processor ---------------------------------------------------------------

int CDatenBaustein::ProcessRawStitches(int mode, int maximumLength, int minimumLength) {
    if (mode <= 0) {
        return 0;
    }
    for (POSITION pos = m_Objects.GetHeadPosition(); pos != nullptr;) {
        CStichObject* stiche = AlsRohstiche(m_Objects.GetNext(pos));
        if (stiche == nullptr) {
            continue;
        }
        const int vorher = stiche->GetStichAnzahl();
        // In the dividing mode the count kept by the processor carries on from one object to the
        // next, as nothing resets it here.
        ProcessStitchList(stiche->GetStiche(), mode, maximumLength, minimumLength);
        // The processor writes back only when it has inserted stitches, so an equal count means an
        // untouched list.
        if (stiche->GetStichAnzahl() != vorher) {
            stiche->UpdateExtent(0);
            m_bModified = 1;
        }
        CBitteWartenDlg::Step();
    }
    return 0;
}

// ---- reversing -----------------------------------------------------------------------------

int CDatenBaustein::Reverse() {
    if (m_Objects.IsEmpty()) {
        return 0;
    }
    // The objects are collected outside the list first: one put back at the tail at once would be
    // the next to be removed, and the loop would not end.
    std::vector<CDataObject*> umgekehrt;
    umgekehrt.reserve(size_t(m_Objects.GetCount()));
    while (CDataObject* object = m_Objects.RemoveTail()) {
        // Order and direction must both turn: A from 0 to 10 and B from 10 to 30 become B from 30
        // to 10 and A from 10 to 0.
        object->Reverse();
        umgekehrt.push_back(object);
    }
    for (CDataObject* object : umgekehrt) {
        m_Objects.AddTail(object);
    }
    // The origin moves to the new head's start, and all starts give up the same amount. With the
    // origin at 100 and d at 30, a start of 10 becomes -20 from 130, which is still 110. d is read
    // before the loop sets the head's start to zero.
    const CFloatVect d = m_Objects.GetHead()->GetStartpunkt();
    SetOriginRaw(m_Origin + d);
    for (CDataObject* object : umgekehrt) {
        object->SetStartpunkt(object->GetStartpunkt() - d);
    }
    m_bModified = 1;
    ResetTransform();
    return 0;
}
