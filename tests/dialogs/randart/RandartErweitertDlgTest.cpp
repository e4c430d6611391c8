// Dialog 231 "Randart erweitert": the rows as a prefix of sliders, the
// sequence text in and out, the zigzag of the combo face and the preset
// list in "RandFolgen", which keeps the fill page's standard sequence.

#include "../../controls/ControlTestSupport.h"

#include "dialogs/randart/RandartErweitertDlg.h"
#include "platform/core/Profile.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "plenmora/records/NumberLists.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <string>
#include <vector>

namespace {

// The section holds the presets as RandReihe0, RandReihe1 and so on, next to keys that do not
// belong to the preset list, such as RandReiheStd.
constexpr char kSektion[] = "RandFolgen";
constexpr char kTitel[] = "Randart erweitert";
using Zeilen = CRandartErweitertDlg;

// Gives every test an empty profile in its own temporary directory and two helpers for the preset
// list: Vorlagen fills it before the dialog is created, Gespeichert reads it back straight from
// the profile. The tests thus see what was stored, whatever the dialog holds in memory.
class RandartErweitertDlgTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        SetProgramProfileName((dir.path() + "/Randart.ini").toUtf8().constData());
    }
    void TearDown() override {
        SetProgramProfileName("");
        ControlTest::TearDown();
    }
    // Keys are numbered from 0 without gaps, as Gespeichert needs them. Keys with higher numbers
    // from an earlier call are not removed.
    static void Vorlagen(const std::vector<const char*>& texte) {
        for (size_t k = 0; k < texte.size(); ++k) {
            WriteProfileString(kSektion, ("RandReihe" + std::to_string(k)).c_str(), texte[k]);
        }
    }
    // Reads RandReihe0, RandReihe1 and so on until the first missing or empty entry. A leftover
    // key behind a gap is not seen here, so a test that cares about one has to ask for it by name.
    static std::vector<std::string> Gespeichert() {
        std::vector<std::string> texte;
        for (int k = 0;; ++k) {
            const std::string t =
                GetProfileString(kSektion, ("RandReihe" + std::to_string(k)).c_str(), "");
            if (t.empty()) {
                return texte;
            }
            texte.push_back(t);
        }
    }
    QTemporaryDir dir;
};

// What the rows show: in use, enabled, slider position and edit text.
struct ZeilenBild {
    std::vector<int> inGebrauch;
    std::vector<int> aktiv;
    std::vector<int> position;
    std::vector<std::string> edit;
};

ZeilenBild LiesZeilen(ui::DialogDriver& d) {
    ZeilenBild bild;
    // Reads the live controls, so it must be called from a script step while the dialog is open.
    for (const auto& z : Zeilen::kZeilenIds) {
        bild.inGebrauch.push_back(int(::SendMessage(d.Item(z.check), BM_GETCHECK, 0, 0)));
        // A row counts as active only if both its slider and its edit are enabled; if just one of
        // them is, the result is 0.
        bild.aktiv.push_back(
            ::IsWindowEnabled(d.Item(z.slider)) && ::IsWindowEnabled(d.Item(z.edit)) ? 1 : 0);
        // The slider runs from the top, so its position is 100 minus the height in percent: height
        // 80 stands at 20, height 0 at 100.
        bild.position.push_back(int(::SendMessage(d.Item(z.slider), TBM_GETPOS, 0, 0)));
        bild.edit.push_back(std::string(d.Text(z.edit)));
    }
    return bild;
}

TEST_F(RandartErweitertDlgTest, AnEmptyTextShowsNineUnusedRowsAndOkReturnsItEmpty) {
    CRandartErweitertDlg dlg;
    // With no presets stored, nothing is selected.
    EXPECT_EQ(dlg.m_nAuswahl, -1);
    ZeilenBild bild;
    ui::ModalScript script;
    script.Then(DialogStep(kTitel, [&](ui::DialogDriver& d) {
        bild = LiesZeilen(d);
        d.Click(IDOK);
    }));
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(bild.inGebrauch, std::vector<int>(9, 0));
    EXPECT_EQ(bild.aktiv, std::vector<int>(9, 0));
    // Position 100 is height 0, which agrees with the text "0" in the edits.
    EXPECT_EQ(bild.position, std::vector<int>(9, 100));
    EXPECT_EQ(bild.edit, std::vector<std::string>(9, "0"));
    EXPECT_EQ(dlg.m_strRandfolge, CString(""));
}

TEST_F(RandartErweitertDlgTest, RowsInUseStayAPrefixWhenCheckedOrCleared) {
    CRandartErweitertDlg dlg;
    ZeilenBild nachVier, nachZwei;
    ui::ModalScript script;
    script.Then(DialogStep(kTitel, [&](ui::DialogDriver& d) {
        // Checking the fourth row also takes the three before it into use, because the rows in use
        // may have no gap.
        d.Check(Zeilen::kZeilenIds[3].check, BST_CHECKED);
        nachVier = LiesZeilen(d);
        d.SetText(Zeilen::kZeilenIds[0].edit, "80");
        // Clearing the second row drops the third and fourth as well. Row one remains with 80,
        // which gives the text "0.80".
        d.Check(Zeilen::kZeilenIds[1].check, BST_UNCHECKED);
        nachZwei = LiesZeilen(d);
        d.Click(IDOK);
    }));
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(nachVier.inGebrauch, (std::vector<int>{1, 1, 1, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(nachVier.aktiv, nachVier.inGebrauch);
    EXPECT_EQ(nachZwei.inGebrauch, (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(nachZwei.position[0], 20);  // the edit moved its slider
    EXPECT_EQ(dlg.m_strRandfolge, CString("0.80"));
}

TEST_F(RandartErweitertDlgTest, AMovedSliderWritesItsHeightIntoTheEditAndTheText) {
    CRandartErweitertDlg dlg;
    dlg.m_strRandfolge = "0.50,0.50";
    CString edit;
    ui::ModalScript script;
    script.Then(DialogStep(kTitel, [&](ui::DialogDriver& d) {
        // Setting the position by message does not tell the parent, so the scroll message a user's
        // drag would cause is sent by hand. Its high word carries no position, so the dialog has
        // to ask the slider itself: 100 - 30 = 70.
        const HWND slider = d.Item(Zeilen::kZeilenIds[1].slider);
        ::SendMessage(slider, TBM_SETPOS, TRUE, 30);
        ::SendMessage(d.Window(), WM_VSCROLL, TB_THUMBPOSITION, LPARAM(slider));
        edit = d.Text(Zeilen::kZeilenIds[1].edit);
        d.Click(IDOK);
    }));
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(edit, CString("70"));
    EXPECT_EQ(dlg.m_strRandfolge, CString("0.50,0.70"));
}

TEST_F(RandartErweitertDlgTest, TextsFillTheRowsAndOkRebuildsThemFromTheSliders) {
    // Each case gives the text going in, the nine slider positions it must lead to, and the text
    // OK must build from them.
    const struct {
        const char* name;
        const char* ein;
        std::vector<int> position;
        const char* aus;
    } faelle[] = {
        {"two values", "1.00,0.50", {0, 50, 100, 100, 100, 100, 100, 100, 100}, "1.00,0.50"},
        {"clamped and blank",
         " 1.7,,-0.2,0.333 ",
         {0, 100, 67, 100, 100, 100, 100, 100, 100},
         "1.00,0.00,0.33"},
        {"ten values lose the tenth",
         "0.1,0.2,0.3,0.4,0.5,0.6,0.7,0.8,0.9,1.0",
         {90, 80, 70, 60, 50, 40, 30, 20, 10},
         "0.10,0.20,0.30,0.40,0.50,0.60,0.70,0.80,0.90"},
    };
    // Second case: 1.7 is limited to 1.00, the blank field is skipped, -0.2 is raised to 0.00, and
    // 0.333 becomes position 67. Since OK rebuilds the text from whole slider steps, that last
    // value returns as 0.33.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        CRandartErweitertDlg dlg;
        dlg.m_strRandfolge = f.ein;
        ZeilenBild bild;
        ui::ModalScript script;
        script.Then(DialogStep(kTitel, [&](ui::DialogDriver& d) {
            bild = LiesZeilen(d);
            d.Click(IDOK);
        }));
        ASSERT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(bild.position, f.position);
        EXPECT_EQ(dlg.m_strRandfolge, CString(f.aus));
    }
}

TEST_F(RandartErweitertDlgTest, CancelLeavesTheTextAsItWas) {
    CRandartErweitertDlg dlg;
    dlg.m_strRandfolge = "0.50";
    ui::ModalScript script;
    script.Then(DialogStep(kTitel, [&](ui::DialogDriver& d) {
        // The edit changes its row at once, but the text member is replaced only when the dialog
        // is closed with OK.
        d.SetText(Zeilen::kZeilenIds[0].edit, "10");
        d.Click(IDCANCEL);
    }));
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.m_strRandfolge, CString("0.50"));
}

// Highest blue pixel of a column, -1 for none.
int Gipfel(CDC& dc, int x, int hoehe) {
    for (int y = 0; y < hoehe; ++y) {
        // Only pure blue counts; a blended edge pixel would be passed over. Going down from y 0,
        // the first hit is the highest point of the column.
        if (dc.GetPixel(x, y) == RGB(0, 0, 255)) {
            return y;
        }
    }
    return -1;
}

TEST_F(RandartErweitertDlgTest, TheComboFaceOfOneAndAHalfShowsTwoPeaksAtTheStatedHeights) {
    // The face is drawn into a bitmap in memory, so this test needs neither a dialog nor a window.
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CBitmap bild;
    ASSERT_TRUE(bild.CreateCompatibleBitmap(nullptr, 200, 90));
    // The old bitmap is kept and selected again at the end: bild is destroyed before dc, and GDI
    // does not delete a bitmap that is still selected.
    CBitmap* alt = dc.SelectObject(&bild);
    CDoubleArray werte;
    ParseDoubleList("1.00,0.50", werte);
    // Two values share the 192 pixels of width, 96 for each, with the peak in the middle: 4 + 48 =
    // 52 and 52 + 96 = 148. The height counts from the lower line: 66 - 41 = 25 for 1.00 and 66 -
    // 20.5 = 45.5, drawn at 46, for 0.50.
    CRandartErweitertDlg::ZeichneFolge(dc, CRect(0, 0, 200, 90), werte, false);
    // Drawing area 4..196 x 4..86: W 192, h2 41, h4 20; upper line at 25,
    // lower line at 66; peaks at x 52 and 148.
    EXPECT_EQ(dc.GetPixel(10, 25), RGB(128, 0, 0));
    // The columns 10 and 30 are probed where the zigzag does not cover the lines or the
    // background.
    EXPECT_EQ(dc.GetPixel(10, 66), RGB(128, 128, 128));
    EXPECT_EQ(dc.GetPixel(30, 40), RGB(192, 192, 192));
    EXPECT_EQ(Gipfel(dc, 52, 90), 25);   // reaches the upper line
    EXPECT_EQ(Gipfel(dc, 148, 90), 46);  // halfway between the lines (25 + 20.5)
    EXPECT_EQ(Gipfel(dc, 100, 90), 86);  // the valley on the bottom
    dc.SelectObject(alt);
}

TEST_F(RandartErweitertDlgTest, SavingASequenceAlreadyInTheListSelectsItAndAddsNone) {
    Vorlagen({"1.00,0.50", "0.20,0.40", "0.75"});
    CRandartErweitertDlg dlg;
    dlg.m_strRandfolge = "0.20,0.40";
    // Starts at -2 because -1 already means that nothing is selected.
    int nachErstem = -2;
    std::vector<std::string> listeNachErstem;
    ui::ModalScript script;
    script
        .Then(DialogStep(kTitel,
                         [&](ui::DialogDriver& d) {
                             // The sequence equals preset 1, so saving selects that entry and
                             // leaves three in the list.
                             d.Click(IDC_RE_SPEICHERN);
                             nachErstem = dlg.m_nAuswahl;
                             // Read while the dialog is still open, which shows the stored list
                             // right after the save.
                             listeNachErstem = Gespeichert();
                             d.SetText(Zeilen::kZeilenIds[2].edit, "0");
                             // A third row of height 0 makes a different sequence,
                             // "0.20,0.40,0.00", so the second save appends it as entry 3.
                             d.Check(Zeilen::kZeilenIds[2].check, BST_CHECKED);
                             d.Click(IDC_RE_SPEICHERN);
                             d.Click(IDOK);
                         }))
        .AnswerMessageBox(IDYES)
        .AnswerMessageBox(IDYES);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    // Both answers were used, so the dialog also asks when the sequence is already in the list.
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(Gespeichert(),
              (std::vector<std::string>{"1.00,0.50", "0.20,0.40", "0.75", "0.20,0.40,0.00"}));
    EXPECT_EQ(nachErstem, 1);
    EXPECT_EQ(listeNachErstem, (std::vector<std::string>{"1.00,0.50", "0.20,0.40", "0.75"}));
    EXPECT_EQ(dlg.m_nAuswahl, 3);
}

TEST_F(RandartErweitertDlgTest, AnsweringNoChangesNoPreset) {
    Vorlagen({"1.00,0.50"});
    CRandartErweitertDlg dlg;
    dlg.m_strRandfolge = "0.30";
    ui::ModalScript script;
    script
        .Then(DialogStep(kTitel,
                         [&](ui::DialogDriver& d) {
                             // The rows hold 0.30, which is not in the list; without the No it
                             // would be added.
                             d.Click(IDC_RE_SPEICHERN);
                             d.Click(IDCANCEL);
                         }))
        .AnswerMessageBox(IDNO);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(Gespeichert(), (std::vector<std::string>{"1.00,0.50"}));
}

TEST_F(RandartErweitertDlgTest, ChoosingEditingAndOverwritingAPreset) {
    Vorlagen({"1.00,0.50", "0.20,0.40", "0.75"});
    CRandartErweitertDlg dlg;
    ZeilenBild gewaehlt;
    ui::ModalScript script;
    script
        .Then(DialogStep(kTitel,
                         [&](ui::DialogDriver& d) {
                             // Choosing "0.20,0.40" loads it into the rows: positions 80 and 60,
                             // with the third row unused.
                             d.Select(IDC_RE_VORLAGEN, 1);
                             gewaehlt = LiesZeilen(d);
                             d.SetText(Zeilen::kZeilenIds[1].edit, "90");
                             // Editing a row does not drop the selection, so entry 1 is the one
                             // replaced. Its neighbours keep their text and place.
                             d.Click(IDC_RE_UEBERSCHREIBEN);
                             d.Click(IDOK);
                         }))
        .AnswerMessageBox(IDYES);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(gewaehlt.position[0], 80);
    EXPECT_EQ(gewaehlt.position[1], 60);
    EXPECT_EQ(gewaehlt.inGebrauch[2], 0);
    EXPECT_EQ(Gespeichert(), (std::vector<std::string>{"1.00,0.50", "0.20,0.90", "0.75"}));
    EXPECT_EQ(dlg.m_nAuswahl, 1);
    EXPECT_EQ(dlg.m_strRandfolge, CString("0.20,0.90"));
}

// Chooses the preset, deletes it (Yes) and closes with OK.
INT_PTR VorlageLoeschen(CRandartErweitertDlg& dlg, int index) {
    // The message box opens inside the delete click, so its answer has to be in the script before
    // DoModal starts.
    ui::ModalScript script;
    script
        .Then(DialogStep(kTitel,
                         [&](ui::DialogDriver& d) {
                             d.Select(IDC_RE_VORLAGEN, index);
                             d.Click(IDC_RE_LOESCHEN);
                             d.Click(IDOK);
                         }))
        .AnswerMessageBox(IDYES);
    const INT_PTR ergebnis = dlg.DoModal();
    EXPECT_EQ(script.Remaining(), 0u);
    // The result is returned instead of asserted here, so that the calling test can stop itself
    // with ASSERT_EQ.
    return ergebnis;
}

TEST_F(RandartErweitertDlgTest, DeletingAPresetChoosesTheEntryNowAtItsPlaceOrTheNewLast) {
    // Deleting entry 1 moves "0.75" up to place 1, which is then chosen. Deleting entry 2 leaves
    // nothing at that place, so the choice falls back to the new last entry, again 1. The rows
    // load the chosen entry, and OK returns it as the text.
    const struct {
        const char* name;
        int index;
        std::vector<std::string> bleiben;
        int auswahl;
        const char* text;
    } faelle[] = {
        {"second of three", 1, {"1.00,0.50", "0.75"}, 1, "0.75"},
        {"last of three", 2, {"1.00,0.50", "0.20,0.40"}, 1, "0.20,0.40"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Written anew for each case, because the case before has deleted an entry from the same
        // profile.
        Vorlagen({"1.00,0.50", "0.20,0.40", "0.75"});
        CRandartErweitertDlg dlg;
        ASSERT_EQ(VorlageLoeschen(dlg, f.index), IDOK);
        EXPECT_EQ(Gespeichert(), f.bleiben);
        EXPECT_EQ(dlg.m_nAuswahl, f.auswahl);
        EXPECT_EQ(dlg.m_strRandfolge, CString(f.text));
    }
}

TEST_F(RandartErweitertDlgTest, DeletingTheOnlyPresetLeavesNoneChosenAndTheRowsUnchanged) {
    Vorlagen({"0.40"});
    CRandartErweitertDlg dlg;
    dlg.m_strRandfolge = "0.40";
    ASSERT_EQ(VorlageLoeschen(dlg, 0), IDOK);
    EXPECT_TRUE(Gespeichert().empty());
    // With an empty list there is no entry to load, so the selection goes to -1 and the rows keep
    // 0.40.
    EXPECT_EQ(dlg.m_nAuswahl, -1);
    EXPECT_EQ(dlg.m_strRandfolge, CString("0.40"));
}

TEST_F(RandartErweitertDlgTest, SavingTheListKeepsTheFillPagesStandardSequence) {
    Vorlagen({"1.00,0.50", "0.20,0.40"});
    WriteProfileString(kSektion, "RandReiheStd", "0.50,1.00");
    WriteProfileString(kSektion, "Anderes", "7");
    CRandartErweitertDlg dlg;
    ASSERT_EQ(VorlageLoeschen(dlg, 0), IDOK);
    // The second preset moves down to RandReihe0.
    EXPECT_EQ(Gespeichert(), (std::vector<std::string>{"0.20,0.40"}));
    // Gespeichert would stop at a gap, so the old last key is asked for directly. It must be gone,
    // or the deleted list would come back one entry too long.
    EXPECT_EQ(GetProfileString(kSektion, "RandReihe1", "-"), "-");
    EXPECT_EQ(GetProfileString(kSektion, "RandReiheStd", "-"), "0.50,1.00");
    // Keys outside the numbered list must survive, so saving must not clear the whole section.
    EXPECT_EQ(GetProfileString(kSektion, "Anderes", "-"), "7");
}

TEST_F(RandartErweitertDlgTest, Screenshot231WithThreePresetsAndTheRowsOnTheClosedField) {
    const QString ordner = QString(QUILLET_TEST_OUTPUT_DIR) + "/dialogs";
    QDir().mkpath(ordner);
    Vorlagen({"1.00,0.50", "0.20,0.40,0.60,0.80", "0.75,0.25,1.00"});
    CRandartErweitertDlg dlg;
    dlg.m_strRandfolge = "1.00,0.50,0.75";
    QImage bild, feld;
    ui::ModalScript script;
    script.Then(DialogStep(kTitel, [&](ui::DialogDriver& d) {
        Pump(20);
        // Both pictures are copied into images before Cancel, as the widgets belong to the open
        // dialog.
        bild = CWnd::FromHandle(d.Window())->GetWidget()->grab().toImage();
        feld = CWnd::FromHandle(d.Item(IDC_RE_VORLAGEN))->GetWidget()->grab().toImage();
        d.Click(IDCANCEL);
    }));
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(bild.save(ordner + "/231_randart_erweitert.png"));
    // The closed field is the owner-drawn face of the rows, 90 pixels high.
    EXPECT_GE(feld.height(), 90);
    int blau = 0;
    for (int y = 0; y < feld.height(); ++y) {
        for (int x = 0; x < feld.width(); ++x) {
            // The mask removes the alpha byte, so that only red, green and blue are compared.
            blau += (feld.pixel(x, y) & 0xFFFFFF) == 0x0000FF ? 1 : 0;
        }
    }
    // More than a hundred pure blue pixels mean that the zigzag itself was drawn, not just an
    // empty field.
    EXPECT_GT(blau, 100);
}

}  // namespace
