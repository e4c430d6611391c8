// The block list's share of text blocks on drawing lines: a text block finds
// its drawing line again by the link it stored, and a replaced drawing line
// hands its texts to its successor. Groups are searched at any depth; a text
// block's own lines hold letters, never further text blocks.

#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "model/blocks/liste/BausteinList.h"
#include "model/blocks/text/TextBaustein.h"

namespace {

template <class Fn>
void JederTextBaustein(const CBausteinList& list, Fn&& fn) {
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        CBaustein* block = list.GetNextBaustein(pos);
        if (auto* text = dynamic_cast<CTextBaustein*>(block)) {
            fn(*text);
        } else if (auto* group = dynamic_cast<CGruppe*>(block)) {
            JederTextBaustein(group->GetChildren(), fn);
        }
    }
}

}  // namespace

void CBausteinList::RelinkTextBlocks(const CBausteinList& helplines) {
    JederTextBaustein(*this, [&](CTextBaustein& text) { text.RelinkHelpline(helplines); });
}

void CBausteinList::ReplaceHelplineLink(CHelplineBaustein* oldLine, CHelplineBaustein* newLine) {
    JederTextBaustein(*this,
                      [&](CTextBaustein& text) { text.ReplaceHelpline(oldLine, newLine); });
}
