// Pictures of the tool and search dialogs for a person to look at
// (test-output/dialogs), rendered offscreen: 230 with the pin pressed, 218,
// 197 for a standard and a Schiffli design, 249, 807 with either criterion
// and 808. Each also checks what the picture must show.

#include "../../controls/DialogBilder.h"
#include "../../controls/HauptfensterTest.h"

#include "dialogs/suchen/BlockgrenzeDlg.h"
#include "dialogs/suchen/MarkierungenDlg.h"
#include "dialogs/suchen/SuchenDlg.h"
#include "dialogs/verimo/VerimoEinstellungDlg.h"
#include "model/funktionen/FunktionsObjekt.h"
#include "platform/gdi/DeviceCaps.h"
#include "views/werkzeug/LinienVerwendenDlg.h"
#include "views/werkzeug/PinKnopf.h"
#include "views/werkzeug/VektorisierenDlg.h"

#include <QDir>
#include <QImage>

namespace {

// Each test shows a dialog, grabs it into a QImage, saves that under a fixed file name and then
// checks the picture or the controls behind it. Modeless dialogs are created, shown, grabbed and
// destroyed in the test body. The modal ones go through Modal(), which grabs the picture from a
// script step while DoModal() is running. The colour defined here is searched for in the two
// pictures of dialogs that have a pin.
constexpr QColor kPinKopf(200, 0, 0);

// The picture of a modal dialog, its OK or Cancel pressed afterwards.
QImage Modal(CDialog& dlg, const char* caption) {
    // Stays null until the script step has run, so the callers' isNull() checks also notice a step
    // that was never reached.
    QImage bild;
    ui::ModalScript script;
    // The step has to be queued before DoModal(), which does not return until the dialog ends. The
    // grab comes before the Cancel click because the window must still exist for it.
    script.Then(DialogStep(caption, [&](ui::DialogDriver& d) {
        bild = Aufnahme(d.Window());
        d.Click(IDCANCEL);
    }));
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    return bild;
}

class SuchenScreenshotTest : public HauptfensterTest {};

TEST_F(SuchenScreenshotTest, LinienVerwendenWithThePinPressed) {
    CLinienVerwendenDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_LINIEN_VERWENDEN, &main));
    dlg.ShowWindow(SW_SHOW);
    dlg.SetButtonStates(CLinienVerwendenDlg::kKnopfGanz | CLinienVerwendenDlg::kKnopfAbbrechen);
    // Taken after the button states are set, so the pin's pressed state is the one thing changed
    // between this picture and the next.
    const QImage frei = Aufnahme(dlg.m_hWnd);
    ::SendMessage(dlg.GetDlgItem(IDC_PIN)->m_hWnd, BM_SETSTATE, TRUE, 0);
    const QImage bild = Aufnahme(dlg.m_hWnd);
    EXPECT_TRUE(bild.save(Bild("linien_verwenden_230.png")));
    EXPECT_TRUE(Zeigt(bild, kPinKopf));
    EXPECT_NE(bild, frei);  // the pressed picture differs
    dlg.DestroyWindow();
}

TEST_F(SuchenScreenshotTest, Vektorisieren) {
    CVektorisierenDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_VEKTORISIEREN, &main));
    dlg.SetTeilkonturErlaubt(TRUE);
    dlg.ShowWindow(SW_SHOW);
    const QImage bild = Aufnahme(dlg.m_hWnd);
    EXPECT_TRUE(bild.save(Bild("vektorisieren_218.png")));
    EXPECT_TRUE(Zeigt(bild, kPinKopf));
    dlg.DestroyWindow();
}

TEST_F(SuchenScreenshotTest, SuchenForAStandardAndASchiffliDesign) {
    struct Fall {
        const char* datei;
        BYTE schiffli;
        // The expected row count of the function list: 14 when maschinentyp[0] is 0, 19 when it is
        // 1.
        int eintraege;
    };
    for (const Fall& f :
         {Fall{"suchen_197_standard.png", 0, 14}, Fall{"suchen_197_schiffli.png", 1, 19}}) {
        SCOPED_TRACE(f.datei);
        CSuchenDlg dlg;
        ASSERT_TRUE(dlg.Create(&main));
        SuchKriterien k;
        k.funktion = 0x8005;
        k.maschinentyp[0] = f.schiffli;
        dlg.SetKriterien(k);
        dlg.ShowWindow(SW_SHOW);
        const QImage bild = Aufnahme(dlg.m_hWnd);
        EXPECT_TRUE(bild.save(Bild(f.datei)));
        EXPECT_EQ(::SendMessage(dlg.GetDlgItem(IDC_FUNKTIONSLISTE)->m_hWnd, LB_GETCOUNT, 0, 0),
                  f.eintraege);
        // The highlight colour is read at run time, so the check follows the system colours in use
        // instead of a fixed value.
        const COLORREF markiert = GetSysColor(COLOR_HIGHLIGHT);
        EXPECT_TRUE(
            Zeigt(bild, QColor(GetRValue(markiert), GetGValue(markiert), GetBValue(markiert))));
        dlg.DestroyWindow();
    }
}

TEST_F(SuchenScreenshotTest, VerimoEinstellung) {
    CVerimoEinstellungDlg dlg;
    ASSERT_TRUE(dlg.Create(&main));
    dlg.ShowWindow(SW_SHOW);
    const QImage bild = Aufnahme(dlg.m_hWnd);
    EXPECT_TRUE(bild.save(Bild("verimo_einstellung_249.png")));
    EXPECT_FALSE(bild.isNull());
    dlg.DestroyWindow();
}

TEST_F(SuchenScreenshotTest, BlockgrenzeInBothCriteriaAndMarkierungen) {
    for (uint16_t art : {uint16_t(kSucheEinAus), uint16_t(kSucheLaenge)}) {
        CBlockgrenzeDlg dlg;
        SuchKriterien k;
        // Of the criteria, art alone changes between the two passes. The function and the length
        // range from 25 to 120 are filled in both times, and SetKriterien() runs before the modal
        // dialog opens.
        k.art = art;
        k.funktion = 0x5;
        k.minLaenge = 25;
        k.maxLaenge = 120;
        dlg.SetKriterien(k);
        const QImage bild = Modal(dlg, "Blockgrenze bei");
        EXPECT_TRUE(bild.save(Bild(art == kSucheLaenge ? "blockgrenze_807_stichlaenge.png"
                                                       : "blockgrenze_807_funktionen.png")));
        EXPECT_FALSE(bild.isNull());
    }
    CMarkierungenDlg markierungen;
    markierungen.SetMarkierungsMaske(0x2001);
    const QImage bild = Modal(markierungen, "Markierungen bei");
    EXPECT_TRUE(bild.save(Bild("markierungen_808.png")));
    EXPECT_FALSE(bild.isNull());
}

}  // namespace
