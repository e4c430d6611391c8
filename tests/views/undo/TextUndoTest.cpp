// Texts on help lines through undo: a deleted text, alone or in a group,
// comes back on its help line, since the copies the commands keep hold only
// the line's place in the drawing-line list.

#include <gtest/gtest.h>

#include "../../document/DocumentUmgebung.h"
#include "LayoutDesign.h"
#include "document/TexteAufLinien.h"
#include "model/blocks/gruppe/Gruppe.h"
#include "views/undo/LoeschenCommand.h"

namespace {

using layout_test::LayoutDesign;
using texte_test::Gerade;
using texte_test::TextAuf;

using TextUndoTest = DocumentUmgebung;

// Finds the text inside a group as well as at the top level, which the grouped case depends on.
// Null when the id is gone or belongs to a block that is not a text.
CTextBaustein* TextMitId(CBausteinList& list, int id) {
    return dynamic_cast<CTextBaustein*>(list.FindById(id, true));
}

// After the deletion the text is looked up by its id each time, never through the old pointer,
// because undo may bring it back as another object.
TEST_F(TextUndoTest, ADeletedTextAloneOrInAGroupComesBackOnItsHelpline) {
    struct Fall {
        const char* name;
        bool gruppiert;
    } const faelle[] = {{"alone", false}, {"in a group", true}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        LayoutDesign d(2);
        // The text's line comes second in the list, at place 1. A restore that fell back to the
        // first line would therefore end on the wrong one and fail the comparison.
        d.doc.GetZeichenlinien().AddTail(Gerade(500));
        CHelplineBaustein* line = Gerade(2000);
        d.doc.GetZeichenlinien().AddTail(line);
        d.doc.GetZeichenlinien().SetParent(0);
        CTextBaustein* text = TextAuf(line);
        const int textId = text->GetId();
        CBaustein* block = text;
        if (fall.gruppiert) {
            // The group becomes the block that is selected and deleted, so the text goes and
            // returns only as its child.
            auto* group = new CGruppe;
            group->GetChildren().AddTail(text);
            block = group;
        }
        d.doc.GetBausteine().AddTail(block);
        d.view.RenumberLists();
        d.view.DeselectBaustein(nullptr);
        d.view.SelectBaustein(block, true);
        ASSERT_TRUE(d.Fuehre(new LoeschenCommand(0)));
        EXPECT_EQ(TextMitId(d.doc.GetBausteine(), textId), nullptr);

        ASSERT_TRUE(d.Undo());
        CTextBaustein* zurueck = TextMitId(d.doc.GetBausteine(), textId);
        ASSERT_NE(zurueck, nullptr);
        EXPECT_EQ(zurueck->GetHelpline(), line);
        EXPECT_EQ(zurueck->GetTyp(), kTypTextAufLinie);
        // The second round shows that redo leaves the command able to restore the help line once
        // more, not just after its first run.
        ASSERT_TRUE(d.Redo());
        ASSERT_TRUE(d.Undo());
        EXPECT_EQ(TextMitId(d.doc.GetBausteine(), textId)->GetHelpline(), line);
    }
}

}  // namespace
