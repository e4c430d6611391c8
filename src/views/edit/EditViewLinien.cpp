// The drawing-line operations of block mode at the drawing-line level: the
// marked lines turned into polylines, and their points cleaned up.

#include "document/EditDoc.h"
#include "model/blocks/Baustein.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "model/blocks/liste/BausteinList.h"
#include "platform/core/WordArrays.h"
#include "views/edit/EditView.h"

namespace {

// Turns marked drawing lines into polylines and cleans up their points, both only in block mode on
// the drawing level. CanConvertToCurve is the gate that WandleInLinien asks first; SaeubereLinien
// makes the same mode and level test itself. Both work on the view's marked list, broadcast each
// block they change, set the document's modified flag and redraw. The optional id arrays are
// emptied before any test, so a caller gets empty arrays when the operation refuses, and nullptr
// means the ids are not wanted.
void LinienLeere(CDWordArray* ids) {
    if (ids != nullptr) {
        ids->RemoveAll();
    }
}

void LinienMerke(CDWordArray* ids, const CBaustein* block) {
    if (ids != nullptr) {
        ids->Add(DWORD(block->GetId()));
    }
}

}  // namespace

// One marked block that is no polyline and has nothing attached is enough for TRUE. Other marked
// blocks may still be unsuitable, so WandleInLinien skips those with attachments itself.
BOOL CEdit_View::CanConvertToCurve() {
    CBausteinList* markiert = GetMarkierteBausteine();
    if (!IsBausteinModus(false) || m_nEditLevel != kEbeneZeichnung || markiert->IsEmpty()) {
        return FALSE;
    }
    for (POSITION pos = markiert->GetHeadPosition(); pos != nullptr;) {
        const CBaustein* block = markiert->GetNextBaustein(pos);
        if (!block->IsPolylineHelpline() && !block->HasAttached()) {
            return TRUE;
        }
    }
    return FALSE;
}

bool CEdit_View::WandleInLinien(CDWordArray* convertedIds, CDWordArray* newIds) {
    LinienLeere(convertedIds);
    LinienLeere(newIds);
    CBausteinList* zeichnung = GetZeichnung();
    if (!CanConvertToCurve() || zeichnung == nullptr) {
        return false;
    }
    // The loop takes blocks out of the marked list and puts copies at its head, so it walks its
    // own list of the pointers gathered beforehand.
    CBausteinList liste;
    liste.AddTail(GetMarkierteBausteine());
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        CBaustein* block = liste.GetNextBaustein(pos);
        if (block->HasAttached()) {
            continue;
        }
        LinienMerke(convertedIds, block);
        if (block->IsFreeHelpline()) {
            block->ConvertToPolyline();
            LinienMerke(newIds, block);
            BroadcastUpdate(this, kHinweisEinBaustein, block);
            continue;
        }
        CBaustein* kopie = block->CreatePolylineCopy();
        if (kopie == nullptr) {
            continue;
        }
        // The update goes out while the block still exists. The block must then leave the drawing,
        // the marked list and the view's other references before the delete, or they would keep a
        // dead pointer.
        BroadcastUpdate(this, kHinweisEinBaustein, block);
        block->RemoveFromList(*zeichnung);
        if (POSITION at = GetMarkierteBausteine()->Find(block)) {
            GetMarkierteBausteine()->RemoveAt(at);
        }
        ForgetBaustein(block);
        delete block;
        zeichnung->AddTail(kopie);
        GetMarkierteBausteine()->AddHead(kopie);
        kopie->CycleSelection(kAuswahlGroesse);
        BroadcastUpdate(this, kHinweisEinBaustein, kopie);
        LinienMerke(newIds, kopie);
    }
    if (CEdit_Doc* doc = GetEditDoc()) {
        doc->SetModifiedFlag(TRUE);
    }
    InvalidateView();
    return true;
}

bool CEdit_View::SaeubereLinien(int options, int distance, CDWordArray* ids) {
    LinienLeere(ids);
    CBausteinList* markiert = GetMarkierteBausteine();
    if (!IsBausteinModus(false) || m_nEditLevel != kEbeneZeichnung || markiert->IsEmpty()) {
        return false;
    }
    bool gesaeubert = false;
    for (POSITION pos = markiert->GetHeadPosition(); pos != nullptr;) {
        CHelplineBaustein* linie = AlsHelpline(markiert->GetNextBaustein(pos));
        if (linie == nullptr || linie->IsShape() || linie->IsCircleLine()) {
            continue;
        }
        // Broadcast before and after the cleanup, so that both the old and the new course of the
        // line are reported.
        BroadcastUpdate(this, kHinweisEinBaustein, linie);
        linie->KoordinatenSaeubern(WORD(options), WORD(distance));
        BroadcastUpdate(this, kHinweisEinBaustein, linie);
        LinienMerke(ids, linie);
        gesaeubert = true;
    }
    if (gesaeubert) {
        if (CEdit_Doc* doc = GetEditDoc()) {
            doc->SetModifiedFlag(TRUE);
        }
        InvalidateView();
    }
    return gesaeubert;
}
