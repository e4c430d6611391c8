// The design's start and end settings in the template block.

#include "document/EditDoc.h"
#include "document/KopfBytes.h"
#include "document/StartEndRegel.h"

namespace {

// Byte offsets into m_Schablonenblock: the modes take 2 bytes each, the coordinates 4. The end
// offset lies before the start point, the reverse of the argument order below.
constexpr int kStartModus = 8;
constexpr int kEndModus = 10;
constexpr int kEndOffsetX = 12;
constexpr int kEndOffsetY = 16;
constexpr int kStartPunktX = 20;
constexpr int kStartPunktY = 24;

}  // namespace

void CEdit_Doc::GetStartEndPunkt(int& startModus, int& endModus, CPoint& startPunkt,
                                 CPoint& endOffset) const {
    const BYTE* block = m_Schablonenblock.data();
    startModus = LeseKopfU16(block, kStartModus);
    endModus = LeseKopfU16(block, kEndModus);
    startPunkt = CPoint(LeseKopfI32(block, kStartPunktX), LeseKopfI32(block, kStartPunktY));
    endOffset = CPoint(LeseKopfI32(block, kEndOffsetX), LeseKopfI32(block, kEndOffsetY));
}

BOOL CEdit_Doc::SetStartEnde(int startModus, int endModus, const CPoint& startPunkt,
                             const CPoint& endOffset) {
    int alterStart = 0;
    int alterEnde = 0;
    CPoint alterPunkt;
    CPoint alterOffset;
    // The old values must be read before the block is overwritten, as the comparison below has
    // nothing else to go by.
    GetStartEndPunkt(alterStart, alterEnde, alterPunkt, alterOffset);

    BYTE* block = m_Schablonenblock.data();
    SchreibeKopfU16(block, kStartModus, startModus);
    SchreibeKopfU16(block, kEndModus, endModus);
    SchreibeKopfI32(block, kStartPunktX, startPunkt.x);
    SchreibeKopfI32(block, kStartPunktY, startPunkt.y);
    SchreibeKopfI32(block, kEndOffsetX, endOffset.x);
    SchreibeKopfI32(block, kEndOffsetY, endOffset.y);

    // The show flag alone is a view setting: stored, but the design stays unmodified.
    const int ohneZeigen = ~StartEndModus::kZeigeStiche & 0xFFFF;
    // The block holds 16 bits of each mode, so the new start mode is cut to a WORD before
    // comparing: -1 becomes 65535 and equals a stored 65535. The mask does the same for the end
    // modes.
    const bool geaendert = WORD(startModus) != alterStart || startPunkt.x != alterPunkt.x ||
                           startPunkt.y != alterPunkt.y || endOffset.x != alterOffset.x ||
                           endOffset.y != alterOffset.y ||
                           (endModus & ohneZeigen) != (alterEnde & ohneZeigen);
    if (!geaendert) {
        // FALSE reports that the design counts as unmodified, not that nothing was written; a
        // changed show flag is already in the block here.
        return FALSE;
    }
    SetModifiedFlag(TRUE);
    return TRUE;
}
