// The envelope selection: the library's envelope sections listed, the
// preselected name shown with both point lists, the chosen one given back,
// Cancel changing nothing.

#include <fstream>

#include "TemplatesUmgebung.h"
#include "platform/core/StringList.h"
#include "templates/huellform/HuellformAuswahlDlg.h"

namespace {

// Tests the envelope selection dialog against a small ini library that is written afresh for each
// test. The fixture points the program path at the test folder, so the library lookup finds that
// file there. One test calls the listing functions directly; the other two run the dialog modally,
// with a scripted step that works its controls. The steps have to be queued before DoModal, and
// the results are checked once it has returned.
class HuellformAuswahlTest : public TemplatesTest {
protected:
    void SetUp() override {
        TemplatesTest::SetUp();
        SetPfad(kPfadProgramm, CString(m_folder.string().c_str()));
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a test body reads it. Of the five sections only Bogen and Welle are
        // expected in the list: the lower-case prefix counts, while "a.b", the bare prefix and the
        // settings section do not.
        std::ofstream(m_folder / "zezeve.ini") << "[ENVELOPEBogen]\n"
                                                  "AnzahlOben=3\nOben0=0,80,1\nOben1=50,100,1\n"
                                                  "Oben2=100,80,1\n"
                                                  "AnzahlUnten=2\nUnten0=0,0,1\nUnten1=100,0,1\n"
                                                  "[Einstellungen]\nx=1\n"
                                                  "[ENVELOPEa.b]\nAnzahlOben=0\n"
                                                  "[envelopeWelle]\n"
                                                  "AnzahlOben=2\nOben0=0,100,1\nOben1=100,90,1\n"
                                                  "AnzahlUnten=2\nUnten0=0,10,1\nUnten1=100,0,1\n"
                                                  "[ENVELOPE]\n";
    }
};

TEST_F(HuellformAuswahlTest, ListsTheEnvelopeSectionsOfTheLibrary) {
    // The library is "zezeve.ini" of the program folder.
    CStringList names;
    EXPECT_EQ(CHuellformAuswahlDlg::GetHuellformen(CHuellformAuswahlDlg::GetBibliothek(), names),
              2);
    EXPECT_EQ(names.GetHead(), CString("Bogen"));
    EXPECT_EQ(names.GetTail(), CString("Welle"));
    // The list still holds names from the call above, yet a missing file must report 0.
    EXPECT_EQ(
        CHuellformAuswahlDlg::GetHuellformen((m_folder / "fehlt.ini").string().c_str(), names), 0);
    EXPECT_EQ(CHuellformAuswahlDlg::GetHuellformen("", names), 0);
}

TEST_F(HuellformAuswahlTest, ThePresetIsShownAndTheChosenOneGivenBack) {
    CHuellformAuswahlDlg dlg;
    dlg.m_strName = "Welle";
    CString listed;
    int selected = -1;
    int obenWelle = -1;
    int untenWelle = -1;
    int obenBogen = -1;
    bool picture = false;
    bool drawn = false;
    ui::ModalScript script;
    script.Then(DialogStep("H\xFCllformauswahl", [&](ui::DialogDriver& d) {
        listed = ListEntries(d.Window(), IDC_HUELLFORM_LISTE);
        selected =
            static_cast<CListBox*>(CWnd::FromHandle(d.Item(IDC_HUELLFORM_LISTE)))->GetCurSel();
        // Read before the selection moves: Welle has 2 upper and 2 lower points, whereas row 0,
        // Bogen, has 3 upper ones, so the counts show which envelope is displayed.
        obenWelle = dlg.GetBild().GetKontur().GetSize();
        untenWelle = dlg.GetBild().GetZweiteKontur().GetSize();
        d.Select(IDC_HUELLFORM_LISTE, 0);
        obenBogen = dlg.GetBild().GetKontur().GetSize();
        const QImage bild =
            CWnd::FromHandle(d.Item(IDC_HUELLFORM_BILD))->GetWidget()->grab().toImage();
        // Both loops stop at the first pixel that is not white, which is enough to prove something
        // was painted.
        for (int y = 0; y < bild.height() && !drawn; ++y) {
            for (int x = 0; x < bild.width() && !drawn; ++x) {
                drawn = bild.pixelColor(x, y) != QColor(Qt::white);
            }
        }
        picture = Picture(d.Window(), "huellformauswahl.png");
        d.Click(IDOK);
    }));
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(listed, CString("Bogen;Welle;"));
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(obenWelle, 2);
    EXPECT_EQ(untenWelle, 2);
    EXPECT_EQ(obenBogen, 3);
    EXPECT_TRUE(drawn);
    EXPECT_TRUE(picture);
    EXPECT_EQ(dlg.m_strName, CString("Bogen"));
}

TEST_F(HuellformAuswahlTest, CancelKeepsTheNameAndAnUnlistedPresetIsNotGivenBack) {
    struct Fall {
        const char* name;
        const char* preset;
        UINT button;
        const char* expected;
    } const faelle[] = {
        {"cancelled", "Welle", IDCANCEL, "Welle"},
        {"unlisted preset confirmed", "a.b", IDOK, ""},
        {"unlisted preset cancelled", "a.b", IDCANCEL, "a.b"},
    };
    // An unlisted preset survives Cancel but comes back empty on OK.
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        CHuellformAuswahlDlg dlg;
        dlg.m_strName = fall.preset;
        ui::ModalScript script;
        const UINT button = fall.button;
        script.Then(DialogStep("H\xFCllformauswahl", [button](ui::DialogDriver& d) {
            if (button == IDCANCEL) {
                // Moves the choice to Bogen first, so a Cancel that wrongly stored the selection
                // would show in the name.
                d.Select(IDC_HUELLFORM_LISTE, 0);
            }
            d.Click(button);
        }));
        EXPECT_EQ(dlg.DoModal(), INT_PTR(fall.button));
        EXPECT_EQ(dlg.m_strName, CString(fall.expected));
    }
}

}  // namespace
