// Pictures of the colour, needle and picture-colour dialogs for a person to
// look at (test-output/dialogs/farben), each taken while the dialog runs,
// after the step that puts it in the state worth seeing.
#include <QDir>
#include <QImage>

#include <functional>
#include <memory>

#include "../../controls/ControlTestSupport.h"
#include "dialogs/bilder/UnsichtbareFarbenDlg.h"
#include "dialogs/farben/LinienfarbenDlg.h"
#include "dialogs/farben/StandardfarbenDlg.h"
#include "dialogs/farben/ZeichnungsfarbenDlg.h"
#include "dialogs/nadeln/NadelAuswahlDlg.h"
#include "dialogs/nadeln/NadelStopDlg.h"
#include "dialogs/nadeln/NadelnAusblendenDlg.h"
#include "platform/ui/ModalHook.h"

namespace {

// Safe to call for every picture, as mkpath accepts an existing folder. A folder that could not be
// created makes the later save return false.
QString Ordner() {
    const QString folder = QString(QUILLET_TEST_OUTPUT_DIR) + "/dialogs/farben";
    QDir().mkpath(folder);
    return folder;
}

// Looks at every third pixel in both directions and returns at the first that differs from the top
// left one, so a full scan happens only for a picture that seems to be of one colour. An empty
// picture is not allowed, since (0, 0) is read first.
bool MehrfarbigBild(const QImage& bild) {
    const QRgb erste = bild.pixel(0, 0);
    for (int y = 0; y < bild.height(); y += 3) {
        for (int x = 0; x < bild.width(); x += 3) {
            if (bild.pixel(x, y) != erste) {
                return true;
            }
        }
    }
    return false;
}

// Gives a repeatable colour per index: 0 becomes (0, 40, 90) and 1 becomes (53, 137, 241). As 53
// is odd, the red part takes 256 different values before it repeats, so indexes 0 to 255 never
// share a colour. The index must not be negative, or the remainders could be too.
COLORREF Bunt(int i) { return RGB((i * 53) % 256, (i * 97 + 40) % 256, (i * 151 + 90) % 256); }

int Tabelle(KopfFarbe* basis, KopfFarbeEx* erweitert, const char*) {
    for (int k = 1; k <= 40; ++k) {
        // Six bytes per entry: number with the low byte first, table letter, red, green, blue.
        // Entries 1 to 19 lie in the basic block from offset 8 (2 + 6 * 1) to 116; entry 20 starts
        // the extended block at offset 12, and entry 40 is at 132.
        BYTE* d = k <= 19 ? basis->data() + 2 + 6 * k : erweitert->data() + 12 + 6 * (k - 20);
        d[0] = BYTE(k);
        d[1] = 0;
        d[2] = 'S';
        const COLORREF c = Bunt(k);
        d[3] = GetRValue(c);
        d[4] = GetGValue(c);
        d[5] = GetBValue(c);
    }
    // The return value is the number of entries the dialog may take from the two blocks.
    return 40;
}

class FarbScreenshotTest : public DialogTest {
protected:
    void TearDown() override {
        // The reader is set on the class, not on one dialog, so it would stay in force for later
        // tests if it were not removed here.
        CStandardfarbenDlg::SetTabellenLeser(nullptr);
        DialogTest::TearDown();
    }
};

// make builds and fills the dialog before it runs; zeigen works on the running dialog, where
// controls can be clicked. Settings that must be there when the dialog opens belong in make.
struct Bild {
    const char* name;
    std::function<std::unique_ptr<CDialog>()> make;
    std::function<void(CDialog&, ui::DialogDriver&)> zeigen;
};

void Nichts(CDialog&, ui::DialogDriver&) {}

TEST_F(FarbScreenshotTest, EveryDialogIsPictured) {
    CStandardfarbenDlg::SetTabellenLeser(&Tabelle);
    COLORREF nadelFarben[100];
    for (int i = 0; i < 100; ++i) {
        nadelFarben[i] = Bunt(i);
    }
    // Four bytes per colour in the order blue, green, red, flags. Only the first 40 of the 256
    // entries are filled; the rest stay zero and so lack the flag for a used colour.
    std::vector<BYTE> palette(256 * 4, 0);
    for (int i = 0; i < 40; ++i) {
        const COLORREF c = Bunt(i);
        palette[size_t(i * 4)] = GetBValue(c);
        palette[size_t(i * 4 + 1)] = GetGValue(c);
        palette[size_t(i * 4 + 2)] = GetRValue(c);
        // Every seventh colour is also marked invisible: 0, 7, 14, 21, 28 and 35, so the picture
        // shows both kinds.
        palette[size_t(i * 4 + 3)] = CUnsichtbareFarbenDlg::kBenutzt | (i % 7 == 0 ? CUnsichtbareFarbenDlg::kUnsichtbar : 0);
    }
    // The factories capture the colour array and the palette by reference. Both are locals of this
    // test declared above, so they outlive the dialogs that are made from them in the loop.
    const Bild bilder[] = {
        {"145_linienfarben",
         [&] {
             auto dlg = std::make_unique<CLinienfarbenDlg>();
             for (int i = 0; i < kObjektFarbenAnzahl; ++i) {
                 dlg->m_Farben[i] = Bunt(i);
             }
             return dlg;
         },
         [](CDialog&, ui::DialogDriver& d) {
             // Checking a row does not bring its colour into the editor; the click on load does,
             // so the picture shows row 4 there instead of the mid grey the dialog opens with.
             d.Check(CLinienfarbenDlg::kRadios[4], BST_CHECKED);
             d.Click(IDC_FE_LADEN);
         }},
        {"811_zeichnungsfarben",
         [&] {
             auto dlg = std::make_unique<CZeichnungsfarbenDlg>();
             for (int i = 0; i < kZeichnungsfarben; ++i) {
                 dlg->m_Farben[i] = Bunt(i + 3);
             }
             return dlg;
         },
         [](CDialog&, ui::DialogDriver& d) {
             d.Check(CZeichnungsfarbenDlg::kRadios[2], BST_CHECKED);
             d.Click(IDC_FE_LADEN);
         }},
        {"201_nadeln_ausblenden",
         [&] {
             auto dlg = std::make_unique<CNadelnAusblendenDlg>(IDD_NADELN_AUSBLENDEN);
             CNeedleSet used;
             for (int n : {1, 2, 3, 5, 8, 13}) {
                 used.Set(n, true);
             }
             dlg->SetUsedNeedles(used);
             dlg->SetNeedleColors(nadelFarben);
             return dlg;
         },
         Nichts},
        {"872_nadeln_ausblenden_99",
         [&] {
             auto dlg = std::make_unique<CNadelnAusblendenDlg>(IDD_NADELN_AUSBLENDEN_99);
             CNeedleSet used(40);
             dlg->SetUsedNeedles(used);
             dlg->SetNeedleColors(nadelFarben);
             return dlg;
         },
         Nichts},
        {"845_nadelauswahl",
         [&] {
             auto dlg = std::make_unique<CNadelAuswahlDlg>();
             // Copies all 100 entries, so m_Farben must have room for at least that many.
             std::copy(nadelFarben, nadelFarben + 100, dlg->m_Farben);
             dlg->m_nSelected = 4;
             dlg->m_Position = CPoint(40, 40);
             return dlg;
         },
         Nichts},
        {"845_nadelauswahl_erweitert",
         [&] {
             auto dlg = std::make_unique<CNadelAuswahlDlg>();
             std::copy(nadelFarben, nadelFarben + 100, dlg->m_Farben);
             dlg->m_nSelected = 42;
             dlg->m_Position = CPoint(40, 40);
             return dlg;
         },
         Nichts},
        {"253_nadel_stop",
         [&] {
             auto dlg = std::make_unique<CNadelStopDlg>();
             // Skips entry 0, so the first colour handed over is Bunt(1) and 99 colours remain
             // behind the pointer.
             dlg->SetNadelFarben(nadelFarben + 1);
             // The seven entries get rising positions 1, 1235, 2469 and so on up to 7405. The
             // value 0 occurs twice among them, so the picture also shows how the list presents
             // it.
             int stich = 1;
             for (int n : {1, 4, 0, 7, 2, 0, 9}) {
                 dlg->GetListe().AddStartNadel(stich, nullptr, n);
                 stich += 1234;
             }
             return dlg;
         },
         [](CDialog& dlg, ui::DialogDriver&) { static_cast<CNadelStopDlg&>(dlg).PopupOeffnen(4); }},
        {"812_unsichtbare_farben",
         [&] {
             auto dlg = std::make_unique<CUnsichtbareFarbenDlg>();
             dlg->SetFarbtabelle(palette.data());
             dlg->SetFuellfarbe(3);
             return dlg;
         },
         Nichts},
        {"812_unsichtbare_farben_fuellfarbe",
         [&] {
             auto dlg = std::make_unique<CUnsichtbareFarbenDlg>();
             dlg->SetFarbtabelle(palette.data());
             dlg->SetFuellfarbe(3);
             dlg->SetFuellfarbenModus();
             return dlg;
         },
         Nichts},
        {"245_standardfarben",
         [&] {
             auto dlg = std::make_unique<CStandardfarbenDlg>();
             NadelFarbe farben[CStandardfarbenDlg::kEintraege];
             for (int k = 0; k < CStandardfarbenDlg::kEintraege; ++k) {
                 // The offset of 50 keeps the design's colours apart from those Tabelle gives the
                 // same entries, so the two can be told apart in the picture.
                 const COLORREF c = Bunt(k + 50);
                 farben[k] = NadelFarbe{uint16_t(k + 1), 'M', GetRValue(c), GetGValue(c), GetBValue(c)};
             }
             dlg->SetMusterFarben(farben);
             // Each number is assigned to the standard entry of the same number.
             for (int n : {1, 3, 7, 12}) {
                 dlg->GetZuordnung().AddStartNadel(n, nullptr, n);
             }
             return dlg;
         },
         Nichts},
    };
    for (const Bild& b : bilder) {
        std::unique_ptr<CDialog> dlg = b.make();
        // Set only by the step; if it does not run, the expectations after DoModal fail.
        bool gespeichert = false;
        bool farbig = false;
        ui::ModalScript script;
        script.Then(DialogStep("", [&](ui::DialogDriver& driver) {
            // The order matters: first the state worth seeing, then Pump so that the resulting
            // messages are handled, then the grab. Without the pumping the picture could show the
            // dialog before its repaint.
            b.zeigen(*dlg, driver);
            Pump(20);
            CWnd* fenster = CWnd::FromHandle(driver.Window());
            const QImage bild = fenster->GetWidget()->grab().toImage();
            farbig = MehrfarbigBild(bild);
            gespeichert = bild.save(Ordner() + "/" + b.name + ".png");
            ::PostMessage(driver.Window(), WM_COMMAND, IDCANCEL, 0);
        }));
        dlg->DoModal();
        EXPECT_TRUE(gespeichert) << b.name;
        EXPECT_TRUE(farbig) << b.name;
        EXPECT_EQ(script.Remaining(), 0u) << b.name;
    }
}

}  // namespace
