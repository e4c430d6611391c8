// The letter as the element of the view's input context: picking, the
// rectangle selection, edit modes, stitch layers and cuts, the insert mode
// and the view's rubber band.
#include <cmath>

#include "document/alphabet/AlphEditDoc.h"
#include "model/EingabeKontext.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/gummiband/Gummiband.h"
#include "model/outline/OutlineObject.h"
#include "platform/ui/PaintDC.h"
#include "views/alphabet/AlphEditView.h"
#include "views/undo/punch/FuellStrukturCommand.h"

// Makes the loaded letter's block and its first area the current element of m_pKontext, on which
// the edit modes, cuts and rubber band work. A click and a selection rectangle are both turned
// into design units and end in PickeBereich, which fills or resets the context and then refreshes
// band and window. Cuts and stitch layers are computed by commands handed to ExecuteCommand. Most
// window calls are guarded by m_hWnd, so the state can also change while no window exists.
BOOL CAlphEditView::CanStartElement() const {
    CDatenBaustein* block = GetBuchstabenBlock();
    if (block == nullptr) {
        return FALSE;
    }
    return dynamic_cast<COutlineObject*>(block->GetDataList()->GetObjectAt(1)) != nullptr;
}

void CAlphEditView::SelectLetterElement() {
    CDatenBaustein* block = GetBuchstabenBlock();
    COutlineObject* flaeche = Flaeche(0);
    // Both are checked before the first write, so a missing letter or area leaves the context's
    // present element as it was.
    if (block == nullptr || flaeche == nullptr) {
        return;
    }
    m_pKontext->m_pBlock = block;
    m_pKontext->m_pObject = flaeche;
    m_pKontext->m_BlockOrigin = block->GetOrigin();
    m_pKontext->InvalidateElement();
}

CDatenBaustein* CAlphEditView::PickElement(CPoint pt, BOOL /*bShift*/) {
    const CFloatVect punkt = ClientToDesign(CFloatVect(float(pt.x), float(pt.y)));
    return PickeBereich(GetHitRect(punkt));
}

CDatenBaustein* CAlphEditView::PickElementsInRect(CRect rc, BOOL /*bAdd*/) {
    // A rectangle dragged to the left or upwards arrives with swapped edges.
    rc.NormalizeRect();
    // The rectangle in design units, as the hit test reads it.
    const CFloatVect a = ClientToDesign(CFloatVect(float(rc.left), float(rc.top)));
    const CFloatVect b = ClientToDesign(CFloatVect(float(rc.right), float(rc.bottom)));
    CRect bereich(int(std::floor(a.x)), int(std::floor(a.y)), int(std::ceil(b.x)), int(std::ceil(b.y)));
    // Design y can run against window y, so the corners may come out swapped again: a top of 50
    // and a bottom of 10 become 10 to 50.
    bereich.NormalizeRect();
    return PickeBereich(bereich);
}

CDatenBaustein* CAlphEditView::PickeBereich(const CRect& bereich) {
    CEingabeKontext& k = *m_pKontext;
    // The hit flags of the last pick are cleared first, so they do not outlive a pick that finds
    // nothing.
    k.m_bEndpunktGetroffen = 0;
    k.m_bStartpunktGetroffen = 0;
    k.m_bSegmentGetroffen = 0;
    CDatenBaustein* block = GetBuchstabenBlock();
    if (block == nullptr) {
        return nullptr;
    }
    const BOOL vonAktuellem = k.GetBlock() == block;
    // A context that stands on another block, or on none, is reset and given this letter's origin
    // before the search, which receives the context.
    if (!vonAktuellem) {
        k.Reset(TRUE);
        k.m_BlockOrigin = block->GetOrigin();
    }
    // If the letter is already current, the search runs with TRUE first and, only when that finds
    // nothing, again with FALSE. Otherwise the first call already passes FALSE and a second would
    // only repeat it.
    if (block->FindStitchInRect(&k, bereich, vonAktuellem) == 0 &&
        (!vonAktuellem || block->FindStitchInRect(&k, bereich, FALSE) == 0)) {
        // A miss in both searches drops the current element, and the method then returns what the
        // context holds.
        if (k.GetBlock() != nullptr) {
            k.Reset(TRUE);
        }
    } else {
        k.m_pBlock = block;
        k.m_BlockOrigin = block->GetOrigin();
    }
    RefreshGummiband(TRUE, FALSE);
    if (m_hWnd != nullptr) {
        Invalidate(FALSE);
    }
    return k.GetBlock();
}

int CAlphEditView::GetEditMode() const {
    return m_pKontext->GetStichlagenModus();
}

void CAlphEditView::SetEditMode(int mode) {
    // A mode outside kAlphModusKonturen to kAlphModusSchnitte is ignored, with no change to the
    // context.
    if (mode < kAlphModusKonturen || mode > kAlphModusSchnitte) {
        return;
    }
    // Without a current object the letter is selected first, so that the mode has an element to
    // apply to.
    if (m_pKontext->GetCurrentObject() == nullptr) {
        SelectLetterElement();
    }
    m_pKontext->m_nStichModus = 0;
    m_pKontext->SetStichlagenModus(mode, TRUE);
    m_pKontext->RefreshEditFeedback();
    if (m_hWnd != nullptr) {
        Invalidate(FALSE);
    }
}

void CAlphEditView::SetSonderlagen(BOOL on) {
    m_pKontext->SetSonderlage(on ? 1 : 0);
}

BOOL CAlphEditView::CanSchnittDurchfuehren() const {
    return m_pKontext->KannSchnittDurchfuehren();
}

BOOL CAlphEditView::SchnittDurchfuehren() {
    // The command is created only if the cut is possible, because && stops at the first false.
    return CanSchnittDurchfuehren() && ExecuteCommand(new SchnittDurchfuehrenCommand()) ? TRUE : FALSE;
}

BOOL CAlphEditView::SchnitteBerechnen() {
    if (GetBuchstabenObjekt() == nullptr) {
        return FALSE;
    }
    return ExecuteCommand(new AlphSchnitteBerechnenCommand()) ? TRUE : FALSE;
}

BOOL CAlphEditView::CanLagenBerechnen() const {
    return GetBuchstabenObjekt() != nullptr;
}

BOOL CAlphEditView::LagenBerechnen() {
    if (!CanLagenBerechnen()) {
        return FALSE;
    }
    return ExecuteCommand(new AlphLagenBerechnenCommand()) ? TRUE : FALSE;
}

void CAlphEditView::SetInsertMode(BOOL on) {
    m_pKontext->SetEinfuegeModus(on);
    m_pKontext->RefreshEditFeedback();
    RefreshGummiband(TRUE, FALSE);
    if (m_hWnd != nullptr) {
        Invalidate(FALSE);
    }
}

// ---- the rubber band ---------------------------------------------------------

BOOL CAlphEditView::IsGummibandAktiv() const {
    if (m_pKontext->GetBlock() == nullptr || m_pKontext->GetCurrentObject() == nullptr) {
        return FALSE;
    }
    const bool flaeche = dynamic_cast<COutlineObject*>(m_pKontext->GetCurrentObject()) != nullptr;
    // For an area outside the contour mode m_bLagenband decides; in all other cases the shown flag
    // does.
    if (flaeche && m_pKontext->GetStichlagenModus() != kAlphModusKonturen) {
        return m_bLagenband;
    }
    return m_bGummibandShown != 0 ? TRUE : FALSE;
}

void CAlphEditView::RefreshGummiband(BOOL bShow, BOOL bForce) {
    // This leaves before the pending flag is cleared, so a refresh that was due is still due after
    // measuring.
    if (m_bMessen) {
        return;
    }
    if (bShow) {
        const BYTE gezeigt = m_bGummibandShown;
        // With bForce the shown flag reads 0 while PrepareGummiband runs; afterwards it gets its
        // old value back.
        if (bForce) {
            m_bGummibandShown = 0;
        }
        m_pKontext->PrepareGummiband(m_pGummiband.get());
        m_bGummibandShown = gezeigt;
    } else {
        m_pGummiband->RestartAtCursor();
    }
    m_bGummibandRefreshPending = 0;
}

void CAlphEditView::SetGummibandPunkt(CFloatVect pt, int flag) {
    if (m_pKontext->GetBlock() == nullptr) {
        return;
    }
    // A pending refresh is made up for before the free end moves, so the point is not set on an
    // outdated band.
    if (m_bGummibandRefreshPending != 0) {
        RefreshGummiband(TRUE, FALSE);
        m_pKontext->InvalidateElement();
    }
    if (m_hWnd == nullptr) {
        m_pGummiband->SetFreeEnd(pt, nullptr, flag);
        return;
    }
    CClientDC dc(this);
    // Gives the DC the view's mapping, so that the band is drawn in design units.
    OnPrepareDC(&dc);
    m_pGummiband->SetFreeEnd(pt, &dc, flag);
}
