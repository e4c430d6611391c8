#pragma once
// The rules by which a design chooses its start and end points, and the
// profile defaults of new designs (section "Einstellungen").

#include "platform/core/Rect.h"

// Bits of the start and end modes.
namespace StartEndModus {
constexpr int kRegel = 0x000F;
constexpr int kEndNadel = 0x1000;     // end with a needle change
constexpr int kEndOffset = 0x2000;    // the end point moves by the end offset
constexpr int kZeigeStiche = 0x4000;  // show the start and end stitches
}  // namespace StartEndModus

// Rules 0-10 (bits 0-3 of a mode); 11-15 give (0, 0).
enum StartEndRegel : int {
    kRegelErsterLetzterStich = 0,  // the first (last) data block's start (end) point
    kRegelLinksUnten = 1,          // 1-9: anchors of the design rectangle,
    kRegelRechtsOben = 9,          // left/centre/right by low/mid/high
    kRegelStartpunkt = 10,         // the stored start point; for the end the start point
};

// The point of a mode's rule on the (normalised) design rectangle; rule 0
// takes `blockPunkt`, rule 10 takes `regel10Punkt`.
CPoint StartEndRegelPunkt(int modus, const CRect& rechteck, const CPoint& blockPunkt,
                          const CPoint& regel10Punkt);
// The end point of an end mode: its rule's point (rule 10 the start point),
// moved by the end offset when the mode asks for it.
CPoint EndRegelPunkt(int endModus, const CRect& rechteck, const CPoint& letzterBlockPunkt,
                     const CPoint& startPunkt, const CPoint& endOffset);

// The defaults of a new design from the program profile.
void LadeStartEndVorgaben(int& startModus, int& endModus, CPoint& startPunkt, CPoint& endOffset);
