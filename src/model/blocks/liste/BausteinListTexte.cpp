// Texts on help lines across the block list: the stored links resolved into
// the design's help-line list, and a replaced help line handed on to the
// texts that run along it. Groups are searched at any depth, since a text
// on a help line may be grouped with other blocks.

#include "model/blocks/gruppe/Gruppe.h"
#include "model/blocks/liste/BausteinList.h"
#include "model/blocks/text/TextBaustein.h"

namespace {

template <typename Fn>
void JederText(const CBausteinList& list, Fn&& fn) {
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        CBaustein* e = list.GetNextBaustein(pos);
        if (auto* text = dynamic_cast<CTextBaustein*>(e)) {
            fn(*text);
        } else if (auto* group = dynamic_cast<CGruppe*>(e)) {
            JederText(group->GetChildren(), fn);
        }
    }
}

}  // namespace

void CBausteinList::RelinkTextBlocks(const CBausteinList& helplines) {
    JederText(*this, [&](CTextBaustein& text) { text.RelinkHelpline(helplines); });
}

void CBausteinList::ReplaceHelplineLink(CHelplineBaustein* oldLine, CHelplineBaustein* newLine) {
    JederText(*this, [&](CTextBaustein& text) { text.ReplaceHelpline(oldLine, newLine); });
}
