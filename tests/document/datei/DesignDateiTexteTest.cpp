// A text laid along a help line is read back on that line: the stored link
// names the line's place in the drawing-line list, and reading resolves it.

#include <gtest/gtest.h>

#include "document/DocumentUmgebung.h"
#include "document/EditDoc.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "model/blocks/text/TextBaustein.h"

namespace {

using DesignDateiTexte = DocumentUmgebung;

CHelplineBaustein* Gerade(float laenge) {
    auto* line = new CHelplineBaustein;
    CSFloatVectArray punkte;
    punkte.Add(CSFloatVect(CFloatVect(0, 0), kArtGerade));
    punkte.Add(CSFloatVect(CFloatVect(laenge, 0), kArtGerade));
    line->SetPolyline(punkte);
    return line;
}

TEST_F(DesignDateiTexte, ATextOnAHelplineIsOnItsLineAfterReading) {
    CEdit_Doc doc;
    doc.OnNewDocument();
    doc.GetZeichenlinien().AddTail(Gerade(500));
    CHelplineBaustein* line = Gerade(2000);
    doc.GetZeichenlinien().AddTail(line);
    doc.GetZeichenlinien().SetParent(0);
    auto* text = new CTextBaustein;
    text->GetChildren().AddTail(new CZeile);
    text->AttachToHelpline(line, 0, 1.0F, 1.0F, 0.0F, 700.0F);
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
