// Splitting one letter off a text block: a space is dropped, any other
// letter becomes a text block of its own at the same place, on the same
// help line or in a straight envelope of its own.

#include "model/blocks/buchstabe/Buchstabe.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "model/blocks/text/TextBaustein.h"

// Sets the text's stretch of the help line to the width of one letter without its bearings,
// centred on the letter. Advance 100 with bearings of 10 on each side gives a half width of 40;
// around a middle of 500 the range is 460 to 540.
void CTextBaustein::RangeAroundLetter(const CBuchstabe& letter) {
    m_fMiddle = letter.m_fPathDistance + letter.m_fPathShift;
    const int h = (letter.GetAdvanceWidth() - letter.GetBearingLeftWidth() -
                   letter.GetBearingRightWidth()) /
                  2;
    m_fStart = m_fMiddle - float(h);
    m_fEnd = m_fMiddle + float(h);
    if (letter.m_fScaleX < 1.0F) {
        // Replaces only the bits under the mask; the other layout flags stay.
        m_nLayoutFlags =
            WORD((m_nLayoutFlags & ~kTextAnpassungMaske) | kAnpassungBreite);
    }
}

// Null means that there was no letter to split off or that it was a space, which is deleted along
// with its attached letter. Otherwise the caller receives the new text, which is put in no block
// list here.
CTextBaustein* CTextBaustein::SplitOffLetter(CBausteinList& stitchOrder) {
    CZeile* first = GetFirstLine();
    auto* letter = first != nullptr ? dynamic_cast<CBuchstabe*>(first->GetLetterAt(2)) : nullptr;
    if (letter == nullptr) {
        return nullptr;
    }
    // Asked for while the letter is still in the line, since the answer depends on its place
    // there.
    auto* attached = dynamic_cast<CBuchstabe*>(first->GetAttachedAfter(letter));
    first->RemoveChild(letter);
    if (attached != nullptr) {
        first->RemoveChild(attached);
    }
    // The one letter left in this text, or null for any other count; useful only after the removal
    // above.
    auto einzelner = [this]() -> CBuchstabe* {
        return GetLetterCount() == 1 ? dynamic_cast<CBuchstabe*>(GetLetterAt(0)) : nullptr;
    };
    CString text;
    letter->GetText(text);
    if (text == " ") {
        for (CBuchstabe* gone : {letter, attached}) {
            if (gone != nullptr) {
                // Out of the stitch order before the delete, so that the order keeps no pointer to
                // a deleted letter.
                stitchOrder.RemoveBlock(gone);
                delete gone;
            }
        }
        stitchOrder.NumberDataBlocks();
        if (CBuchstabe* rest = einzelner()) {
            RangeAroundLetter(*rest);
        }
        return nullptr;
    }
    auto* line = new CZeile;
    CFloatVect origin = line->GetOrigin();
    switch (letter->GetLayoutMode()) {
    case kAusrichtungLinks:
        origin = letter->GetPlacementPointAlt(true);
        break;
    case kAusrichtungRechts:
        origin = letter->GetPlacementPoint(false);
        break;
    case kAusrichtungMitte:
    case kAusrichtungVertikal:
        // Centred and vertical text is anchored halfway between the two placement points: (100, 0)
        // and (140, 0) give (120, 0).
        origin = (letter->GetPlacementPointAlt(true) + letter->GetPlacementPoint(false)) * 0.5;
        break;
    default:
        break;
    }
    line->SetOriginRaw(origin);
    auto* split = new CTextBaustein;
    line->GetChildren().AddTail(letter);
    if (attached != nullptr) {
        line->GetChildren().AddTail(attached);
    }
    line->SetRefPoint(origin);
    line->SetOwner(split);
    split->GetChildren().AddTail(line);
    split->SetOriginRaw(line->GetOrigin());
    split->m_RefPoint = line->GetRefPoint();
    split->m_dScaleX = m_dScaleX;
    split->m_dScaleY = m_dScaleY;
    split->m_dAngle = m_dAngle;
    split->m_dSlant = m_dSlant;
    if (m_pHelpline != nullptr) {
        m_pHelpline->Attach(split);
        split->m_pHelpline = m_pHelpline;
        split->m_nHelplineLink = m_nHelplineLink;
        split->m_nLayoutFlags = m_nLayoutFlags;
        // Needs the path shift, so it runs before the shift is cleared below. Distance 500 and
        // shift 20 give a middle of 520; from then on the range carries the shift, and the letter
        // must not add it again.
        split->RangeAroundLetter(*letter);
        split->m_fSizeFactor = m_fSizeFactor;
        split->m_fWidthFactor = m_fWidthFactor;
        split->m_fSpacing = m_fSpacing;
        split->m_fCurveDistance = m_fCurveDistance;
        letter->m_fPathShift = 0.0F;
        split->Relayout();
        // The remaining text gets a new range only when a single letter is left; with more letters
        // it keeps its old one.
        if (CBuchstabe* rest = einzelner()) {
            RangeAroundLetter(*rest);
        }
    }
    line->RecalcLineExtents();
    split->RecalcTextExtents();
    if (!m_sEnvelope.IsEmpty()) {
        split->m_dEnvScaleX = m_dEnvScaleX;
        split->m_dEnvScaleY = m_dEnvScaleY;
        split->m_dEnvAngle = m_dEnvAngle;
        split->m_dEnvSlant = m_dEnvSlant;
        // The new text takes its envelope from the letter's own frame, not from this text's
        // envelope, and does so after the layout has placed the letter.
        split->SetEnvelopeFromFrame(letter->GetLetterFrame());
    }
    return split;
}
