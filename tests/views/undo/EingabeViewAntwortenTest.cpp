// What the input context asks of a real design view when input empties a
// block: the design it may change, the selection that must let the block go,
// and the tools' drag state back to idle; the head-selection table goes back
// into the document.

#include <gtest/gtest.h>

#include "../../document/DocumentUmgebung.h"
#include "LayoutDesign.h"
#include "model/WerkzeugZustand.h"

namespace {

using layout_test::LayoutDesign;
using EingabeViewAntworten = DocumentUmgebung;

TEST_F(EingabeViewAntworten, TheViewHandsOutItsDocumentSelectionAndIdleState) {
    LayoutDesign d(3);
    d.Waehle({1});
    CEingabeView& eingabe = d.view;
    EXPECT_EQ(eingabe.GetDesignZumAendern(), static_cast<CDesignInfo*>(&d.doc));
    ASSERT_NE(eingabe.GetMarkierteListe(), nullptr);
    EXPECT_EQ(eingabe.GetMarkierteListe(), d.view.GetMarkierteBausteine());
    EXPECT_EQ(eingabe.GetMarkierteListe()->GetCount(), 1);

    g_nAktion = kAktionGriff;
    eingabe.SetAktionIdle();
    EXPECT_EQ(g_nAktion, kAktionKeine);
    ResetWerkzeugZustand();
}

TEST_F(EingabeViewAntworten, HeadSelectionsGoBackIntoTheDocument) {
    LayoutDesign d(1);
    CKopfSelektionArray tabelle;
    KopfSelektion eintrag{};
    tabelle.Add(eintrag);
    tabelle.Add(eintrag);
    static_cast<CDesignInfo&>(d.doc).SetKopfSelektionen(tabelle);
    EXPECT_EQ(d.doc.GetKopfSelektionen().GetSize(), 2);
}

}  // namespace
