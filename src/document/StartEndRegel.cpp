/*
 * Turns a mode number into a point and fills the start and end settings from the profile. The low
 * four bits of a mode choose the rule, and higher bits are independent flags, so each use masks
 * the rule out first. The end point builds on the common rule function and then applies the offset
 * flag.
 */
#include "document/StartEndRegel.h"

#include <algorithm>

#include "platform/core/Profile.h"

namespace {

constexpr char kSektion[] = "Einstellungen";
constexpr int kAnkerJeZeile = 3;

// Centre of a span, halves truncated.
int Mitte(int a, int b) {
    // Division truncates toward zero: 3 and 6 give 4, -3 and 0 give -1.
    return (a + b) / 2;
}

}  // namespace

CPoint StartEndRegelPunkt(int modus, const CRect& rechteck, const CPoint& blockPunkt,
                          const CPoint& regel10Punkt) {
    const int regel = modus & StartEndModus::kRegel;
    if (regel == kRegelErsterLetzterStich) {
        return blockPunkt;
    }
    if (regel == kRegelStartpunkt) {
        return regel10Punkt;
    }
    // Rules 0 and 10 have already returned, so this catches 11-15 and leaves 1-9 for the table
    // lookup below.
    if (regel > kRegelRechtsOben) {
        return CPoint(0, 0);
    }
    // Sorting the edges makes the anchors independent of the rectangle's orientation; the smaller
    // y counts as low.
    const int links = std::min(rechteck.left, rechteck.right);
    const int rechts = std::max(rechteck.left, rechteck.right);
    const int unten = std::min(rechteck.top, rechteck.bottom);
    const int oben = std::max(rechteck.top, rechteck.bottom);
    // Rule 6 gives 5 % 3 = 2 and 5 / 3 = 1, which is the right edge at mid height.
    const int spalte = (regel - kRegelLinksUnten) % kAnkerJeZeile;
    const int zeile = (regel - kRegelLinksUnten) / kAnkerJeZeile;
    const int xs[kAnkerJeZeile] = {links, Mitte(links, rechts), rechts};
    const int ys[kAnkerJeZeile] = {unten, Mitte(unten, oben), oben};
    return CPoint(xs[spalte], ys[zeile]);
}

CPoint EndRegelPunkt(int endModus, const CRect& rechteck, const CPoint& letzterBlockPunkt,
                     const CPoint& startPunkt, const CPoint& endOffset) {
    CPoint punkt = StartEndRegelPunkt(endModus, rechteck, letzterBlockPunkt, startPunkt);
    // The offset applies after any rule, so rules 11-15 with this flag give the offset itself.
    if ((endModus & StartEndModus::kEndOffset) != 0) {
        punkt += endOffset;
    }
    return punkt;
}

void LadeStartEndVorgaben(int& startModus, int& endModus, CPoint& startPunkt, CPoint& endOffset) {
    const auto lese = [](const char* key, int vorgabe) {
        return int(GetProfileInt(kSektion, key, vorgabe));
    };
    startModus = lese("Save Startpunkt", 0) & StartEndModus::kRegel;
    // Masked before the flags are added, so stray high bits in the profile value cannot switch one
    // on; masking afterwards would erase the flags.
    endModus = lese("Save Endpunkt", 0) & StartEndModus::kRegel;
    if (lese("Save EndNadel", 0) != 0) {
        endModus |= StartEndModus::kEndNadel;
    }
    if (lese("Save OffsetEnable", 0) != 0) {
        endModus |= StartEndModus::kEndOffset;
    }
    // The only one of these keys that defaults to 1: an empty profile gives an end mode of 0x4000.
    if (lese("Save ShowStartEndStiche", 1) != 0) {
        endModus |= StartEndModus::kZeigeStiche;
    }
    endOffset = CPoint(lese("Save OffsetX", 0), lese("Save OffsetY", 0));
    startPunkt = CPoint(lese("Save StartwegX", 0), lese("Save StartwegY", 0));
}
