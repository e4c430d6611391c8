// A text laid along a help line is read back on that line: the stored link
// names the line's place in the drawing-line list, and reading resolves it.

#include <gtest/gtest.h>

#include "document/DocumentUmgebung.h"
#include "document/EditDoc.h"
#include "document/TexteAufLinien.h"

namespace {

using DesignDateiTexte = DocumentUmgebung;
using texte_test::Gerade;
using texte_test::TextAuf;

TEST_F(DesignDateiTexte, ATextOnAHelplineIsOnItsLineAfterReading) {
    CEdit_Doc doc;
    doc.OnNewDocument();
    doc.GetZeichenlinien().AddTail(Gerade(500));
    CHelplineBaustein* line = Gerade(2000);
    doc.GetZeichenlinien().AddTail(line);
    doc.GetZeichenlinien().SetParent(0);
    CTextBaustein* text = TextAuf(line);
    ASSERT_EQ(text->GetHelpline(), line);
    doc.GetBausteine().AddTail(text);
    std::vector<BYTE> bytes;
    ASSERT_EQ(doc.SchreibeDesignBytes(bytes), CEdit_Doc::kDateiOk);

    CEdit_Doc gelesen;
    ASSERT_EQ(gelesen.LeseDesignBytes(bytes), CEdit_Doc::kDateiOk);
    ASSERT_EQ(gelesen.GetBausteine().GetCount(), 1);
    auto* zurueck = dynamic_cast<CTextBaustein*>(gelesen.GetBausteine().GetAt(int(0)));
    ASSERT_NE(zurueck, nullptr);
    EXPECT_EQ(zurueck->GetHelpline(), gelesen.GetZeichenlinien().GetAt(1));
    EXPECT_EQ(zurueck->GetTyp(), kTypTextAufLinie);
    EXPECT_EQ(zurueck->GetMiddlePos(), text->GetMiddlePos());
}

}  // namespace
