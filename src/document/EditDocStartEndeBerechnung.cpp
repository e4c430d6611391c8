// The design's start and end points computed from its rules on the stitch
// order, the moves to and from the first and last stitch, and the cached
// points and design rectangle the views draw from.

#include "document/EditDoc.h"
#include "document/StartEndRegel.h"
#include "model/DataList.h"
#include "model/blocks/Baustein.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"

namespace {

// The conversion cuts fractions towards zero instead of rounding: 2.9 becomes 2 and -2.9 becomes
// -2.
CPoint AlsPunkt(const CFloatVect& v) {
    return CPoint(int(v.x), int(v.y));
}

// A block's start (end) point: a data block's first (last) stitch, another
// block's origin.
CPoint BlockEnde(CBaustein* block, bool ende) {
    if (IsDatenBaustein(block)) {
        CFloatVect punkt;
        auto* daten = static_cast<CDatenBaustein*>(block);
        if (ende) {
            daten->GetEndPoint(punkt);
        } else {
            daten->GetStartPoint(punkt);
        }
        return AlsPunkt(punkt);
    }
    return AlsPunkt(block->GetOrigin());
}

}  // namespace

CDatenBaustein* CEdit_Doc::ErsterStichBlock(bool letzter) const {
    // Walks from the tail for the last block and from the head for the first. Both Get calls move
    // pos on, so skipping a block with continue cannot stall the loop.
    POSITION pos = letzter ? m_Stichfolge.GetTailPosition() : m_Stichfolge.GetHeadPosition();
    while (pos != nullptr) {
        CBaustein* block =
            letzter ? m_Stichfolge.GetPrevBaustein(pos) : m_Stichfolge.GetNextBaustein(pos);
        if (!IsDatenBaustein(block) || IsSpaceLetter(block)) {
            continue;
        }
        auto* daten = static_cast<CDatenBaustein*>(block);
        // A data block without objects has no stitch to start or end at, so the search goes past
        // it.
        if (daten->GetFirstObject() != nullptr) {
            return daten;
        }
    }
    return nullptr;
}

CRect CEdit_Doc::BerechneMusterRechteck() {
    CRect rect(0, 0, 0, 0);
    m_Stichfolge.GetBoundRect(rect, false);
    rect.NormalizeRect();
    return rect;
}

CPoint CEdit_Doc::RegelBlockPunkt(bool ende) const {
    // The flag serves twice: it picks the end of the order to search from and the point of the
    // block found there. Without any stitched block the rules work with (0, 0).
    CDatenBaustein* block = ErsterStichBlock(ende);
    return block != nullptr ? BlockEnde(block, ende) : CPoint(0, 0);
}

CPoint CEdit_Doc::BerechneStartpunkt() {
    int startModus = 0;
    int endModus = 0;
    CPoint startPunkt;
    CPoint endOffset;
    GetStartEndPunkt(startModus, endModus, startPunkt, endOffset);
    return StartEndRegelPunkt(startModus, BerechneMusterRechteck(), RegelBlockPunkt(false),
                              startPunkt);
}

CPoint CEdit_Doc::BerechneEndpunkt() {
    // The end rule takes the start point as input. It is calculated afresh, so the result does not
    // depend on a stale m_StartPunkt.
    const CPoint start = BerechneStartpunkt();
    int startModus = 0;
    int endModus = 0;
    CPoint startPunkt;
    CPoint endOffset;
    GetStartEndPunkt(startModus, endModus, startPunkt, endOffset);
    return EndRegelPunkt(endModus, BerechneMusterRechteck(), RegelBlockPunkt(true), start,
                         endOffset);
}

CPoint CEdit_Doc::GetStartweg() const {
    // Takes the first entry of the order whatever its kind, unlike ErsterStichBlock.
    CBaustein* erster = m_Stichfolge.IsEmpty() ? nullptr : m_Stichfolge.GetAt(int(0));
    if (erster == nullptr) {
        return CPoint(0, 0);
    }
    const CPoint punkt = BlockEnde(erster, false);
    // The move runs from the cached start point to the first block: from (10, 20) to (110, 50) it
    // is (100, 30).
    return CPoint(punkt.x - m_StartPunkt.x, punkt.y - m_StartPunkt.y);
}

CPoint CEdit_Doc::GetEndweg() const {
    CBaustein* letzter =
        m_Stichfolge.IsEmpty() ? nullptr : m_Stichfolge.GetAt(int(m_Stichfolge.GetCount() - 1));
    if (letzter == nullptr) {
        return CPoint(0, 0);
    }
    const CPoint punkt = BlockEnde(letzter, true);
    // Here the move leaves the block: from a last stitch at (300, 80) to an end point at (0, 0) it
    // is (-300, -80).
    return CPoint(m_EndPunkt.x - punkt.x, m_EndPunkt.y - punkt.y);
}

void CEdit_Doc::AktualisiereStartEnde() {
    // With no blocks in the order the cached points and rectangle keep their last values.
    if (m_Stichfolge.IsEmpty()) {
        return;
    }
    const CPoint start = BerechneStartpunkt();
    const CPoint ende = BerechneEndpunkt();
    const CRect rechteck = BerechneMusterRechteck();
    // All three values are calculated before the first is stored, and they are replaced together,
    // so the points and the rectangle belong to the same state of the design.
    if (start != m_StartPunkt || ende != m_EndPunkt || rechteck != m_MusterRechteck) {
        m_StartPunkt = start;
        m_EndPunkt = ende;
        m_MusterRechteck = rechteck;
    }
}

// ---- the design interface's start and end -----------------------------------

int CEdit_Doc::GetStartWahl() const {
    return GetStartEndModus(false);
}

int CEdit_Doc::GetEndWahl() const {
    return GetStartEndModus(true);
}

int CEdit_Doc::GetStartEndModus(bool ende) const {
    int startModus = 0;
    int endModus = 0;
    CPoint startPunkt;
    CPoint endOffset;
    GetStartEndPunkt(startModus, endModus, startPunkt, endOffset);
    return ende ? endModus : startModus;
}

CFloatVect CEdit_Doc::GetStartPunkt() const {
    // Hands out the cached point without calculating it. After a change to the rules or the
    // blocks, AktualisiereStartEnde has to run before the new point shows here.
    return CFloatVect(m_StartPunkt.x, m_StartPunkt.y);
}

CFloatVect CEdit_Doc::GetEndPunkt() const {
    return CFloatVect(m_EndPunkt.x, m_EndPunkt.y);
}
