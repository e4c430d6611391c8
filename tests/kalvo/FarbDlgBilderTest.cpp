// Pictures of the colour dialogs for a person to look at
// (test-output/muster): "Standardfarben" with a design preview in German,
// English and Russian, "Farben definieren" with a table and "Farbe
// einstellen". Each also checks what its lists paint: the red check mark
// of a used needle only in the needle list, texts with and without a tab.

#include <QDir>
#include <QImage>
#include <QWidget>

#include <cstring>

#include "FarbDlgUmgebung.h"
#include "kalvo/Kalvo.h"
#include "kalvo/farbdlg/FarbDlgTexte.h"
#include "kalvo/farbdlg/FarbenDefinierenDlg.h"
#include "kalvo/farbdlg/StandardfarbenDlg.h"
#include "kalvo/farben/FarbSatz.h"
#include "kalvo/farben/FarbTabelle.h"
#include "platform/gdi/CodePage.h"
#include "platform/ui/controls/ListBox.h"
#include "support/MusterDateiSchreiber.h"

namespace {

using muster_test::FarbDlgUmgebung;

// Red of the check mark, looked for as an exact pixel value. The table colours made in SetUp
// cannot be mistaken for it: their red is a multiple of 4, and 250 is not.
constexpr QRgb kHaken = qRgb(250, 0, 0);

// Gives the folder for the pictures, without a slash at the end, and creates it if needed.
QString Ausgabe() {
    const QString ordner = QString(QUILLET_TEST_OUTPUT_DIR) + "/muster";
    QDir().mkpath(ordner);
    return ordner;
}

// Goes up to the top-level widget, so the picture shows the whole dialog even when the handle
// belongs to a child.
QImage Bild(HWND fenster) {
    return CWnd::FromHandle(fenster)->GetWidget()->window()->grab().toImage();
}

// Looks for one exactly matching pixel. The rectangle is cut to the picture first, so a generous
// one such as 400 by 400 simply covers a smaller list, and one wholly outside finds nothing.
// QRect's bottom and right are inclusive, hence the <= in both loops.
bool HatFarbe(const QImage& bild, const QRect& teil, QRgb farbe) {
    for (int y = std::max(0, teil.top()); y <= std::min(bild.height() - 1, teil.bottom()); ++y) {
        for (int x = std::max(0, teil.left()); x <= std::min(bild.width() - 1, teil.right()); ++x) {
            if (bild.pixel(x, y) == farbe) {
                return true;
            }
        }
    }
    return false;
}

// The id must be that of a list box, as the static_cast checks nothing.
CListBox* Liste(ui::DialogDriver& d, int id) {
    return static_cast<CListBox*>(CWnd::FromHandlePermanent(d.Item(id)));
}

// Grabs the list's widget alone, so that pixel positions count from the list's own corner, as the
// rectangles of ItemRect do.
QImage ListenBild(ui::DialogDriver& d, int id) {
    return CWnd::FromHandle(d.Item(id))->GetWidget()->grab().toImage();
}

// The rectangle depends on the scroll position: ask for it after SetTopIndex, and use it with a
// picture taken at the same position.
QRect ItemRect(ui::DialogDriver& d, int id, int item) {
    CRect r;
    Liste(d, id)->GetItemRect(item, &r);
    return QRect(r.left, r.top, r.Width(), r.Height());
}

class FarbDlgBilderTest : public FarbDlgUmgebung {
protected:
    // Stores a table of 60 colours, which the dialogs can then list. The base class has to run
    // first, because it creates the folder and points the library at it. The last entry, i = 59,
    // is RGB(236, 19, 135) with 1059.
    void SetUp() override {
        FarbDlgUmgebung::SetUp();
        std::vector<FarbTabEintrag> farben;
        for (int i = 0; i < 60; ++i) {
            farben.push_back({RGB(i * 4, 255 - i * 4, (i * 37) % 256), WORD(1000 + i)});
        }
        CString name("Madeira");
        ASSERT_TRUE(farbtabelle::Speichere(name, farben));
    }
    void TearDown() override {
        // Only the Russian test changes the code page, but resetting it here also covers a test
        // that ends early at an ASSERT.
        gdi::ResetAnsiCodePage();
        FarbDlgUmgebung::TearDown();
    }
    // Writes a small design, rose.nc, into the test's folder and returns its path. It has two
    // needle changes with two stitches after each; the four stitches add up to zero in both
    // directions.
    std::string Muster() {
        muster_datei::Inhalt inhalt;
        inhalt.saetze = {muster_datei::Nadelwechsel(1), muster_datei::Stich(200, 0),
                         muster_datei::Stich(0, 200),   muster_datei::Nadelwechsel(2),
                         muster_datei::Stich(-200, 0),  muster_datei::Stich(0, -200),
                         muster_datei::Ende()};
        inhalt.kopfG[36] = 2;
        inhalt.kopfG[6] = 0;
        inhalt.kopfG[10] = 200;
        inhalt.kopfG[12] = 200;
        CFarbSatz satz;
        satz.Nadel(0, 1) = FarbEintrag{1003, 'M', 200, 0, 0};
        satz.Nadel(0, 2) = FarbEintrag{1010, 'M', 0, 0, 200};
        satz.aFarben[0][0] = FarbEintrag{0, '@', 255, 255, 230};
        // The colours go into both colour header blocks, which must happen before Schreibe turns
        // the contents into a file.
        satz.InKopf(inhalt.kopfFarbe.data(), inhalt.kopfFarbeEx.data());
        inhalt.kopfKl[4] = 0x03;    // needles 1 and 2
        // No record above changes to this needle; the mark in the header alone makes it a used
        // one, which the check mark test relies on.
        inhalt.kopfKl[694] = 0x01;  // needle 17
        const std::string pfad = Pfad("rose.nc");
        muster_datei::SchreibeDatei(pfad, muster_datei::Schreibe(inhalt));
        return pfad;
    }
    // The two texts are copied without a terminator; the zeros the block starts with end them.
    static std::array<BYTE, 76> Block() {
        std::array<BYTE, 76> b{};
        b[0] = 12;
        b[4] = 3;
        std::memcpy(&b[6], "Rose", 4);
        std::memcpy(&b[27], "Probe", 5);
        b[44] = 1;
        return b;
    }
    // Opens the dialog with the design in the given language, checks what its lists paint and
    // saves a picture. The step is queued before Farbauswahl because that call returns only once
    // the dialog is closed; the step therefore has to end with the cancel click.
    void Standardfarben(unsigned sprache, const char* datei) {
        const std::string pfad = Muster();
        const std::array<BYTE, 76> block = Block();
        ui::ModalScript script;
        script.Then(DialogStep("", [&](ui::DialogDriver& d) {
            // Brings items 16 and 17 into view. Items count from 0, so these are needle 17, marked
            // as used, and needle 18, which is not.
            Liste(d, IDC_SF_NADELN)->SetTopIndex(14);
            Pump(50);
            const QImage nadeln = ListenBild(d, IDC_SF_NADELN);
            EXPECT_TRUE(HatFarbe(nadeln, ItemRect(d, IDC_SF_NADELN, 16), kHaken));
            EXPECT_FALSE(HatFarbe(nadeln, ItemRect(d, IDC_SF_NADELN, 17), kHaken));
            EXPECT_FALSE(HatFarbe(ListenBild(d, IDC_SF_PAILLETTEN), QRect(0, 0, 400, 400), kHaken));
            EXPECT_FALSE(
                HatFarbe(ListenBild(d, IDC_SF_HINTERGRUND), QRect(0, 0, 400, 400), kHaken));
            // The colour table's items have no tab: their number stands at
            // the right of the text part, the left part stays white.
            const QImage tabelle = ListenBild(d, IDC_SF_TABELLE);
            // Item 1 is the second line of the list. The strip examined is 6 pixels wide and keeps
            // 2 pixels away from the item's edges.
            const QRect erstes = ItemRect(d, IDC_SF_TABELLE, 1);
            EXPECT_FALSE(HatFarbe(
                tabelle, QRect(erstes.left() + 2, erstes.top() + 2, 6, erstes.height() - 4),
                qRgb(0, 0, 0)));
            // Back to the top and the preview painted anew, so that the saved picture shows the
            // lists from their start.
            Liste(d, IDC_SF_NADELN)->SetTopIndex(0);
            CWnd::FromHandle(d.Item(IDC_SF_VORSCHAU))->Invalidate();
            Pump(50);
            const QImage bild = Bild(d.Window());
            EXPECT_TRUE(bild.save(Ausgabe() + "/" + datei)) << datei;
            d.Click(IDCANCEL);
        }));
        Farbauswahl(pfad.c_str(), block.data(), sprache, nullptr);
        // Zero steps left means that the dialog did open and the checks ran.
        EXPECT_EQ(script.Remaining(), 0u);
    }
};

TEST_F(FarbDlgBilderTest, StandardColoursWithADesignInGerman) {
    Standardfarben(1, "standardfarben_de.png");
}

TEST_F(FarbDlgBilderTest, StandardColoursWithADesignInEnglish) {
    Standardfarben(2, "standardfarben_en.png");
}

TEST_F(FarbDlgBilderTest, StandardColoursWithADesignInRussian) {
    // The code page has to be set before the dialog fetches its texts; 1251 is the Cyrillic one.
    ASSERT_TRUE(gdi::SetAnsiCodePage(1251));
    Standardfarben(10, "standardfarben_ru.png");
}

TEST_F(FarbDlgBilderTest, NeedleItemsDrawTheirTextBeforeTheTabAtTheLeft) {
    ui::ModalScript script;
    script.Then(DialogStep("", [](ui::DialogDriver& d) {
        Pump(50);
        const QImage nadeln = ListenBild(d, IDC_SF_NADELN);
        const QRect item = ItemRect(d, IDC_SF_NADELN, 0);
        // "N 1" starts 17 pixels into the text part: dark pixels there, none
        // in the first 15.
        EXPECT_TRUE(HatFarbe(nadeln, QRect(item.left() + 17, item.top() + 2, 20, item.height() - 4),
                             qRgb(0, 0, 0)));
        // Covers columns 3 to 14 of the item, the 12 columns before the text.
        EXPECT_FALSE(HatFarbe(nadeln, QRect(item.left() + 3, item.top() + 2, 12, item.height() - 4),
                              qRgb(0, 0, 0)));
        d.Click(IDCANCEL);
    }));
    StandardfarbenAuswahl(2, nullptr);
    EXPECT_EQ(script.Remaining(), 0u);
}

TEST_F(FarbDlgBilderTest, DefinitionDialogWithATable) {
    ui::ModalScript script;
    script.Then(DialogStep("", [](ui::DialogDriver& d) {
        // This click opens the second dialog, which the second step handles and closes; the cancel
        // after it then closes the first dialog.
        d.Click(IDC_SF_DEFINIEREN);
        d.Click(IDCANCEL);
    }));
    script.Then(DialogStep("Farben definieren", [](ui::DialogDriver& d) {
        // SetUp stored 60 colours, so more than 50 items show that the table was loaded into the
        // list.
        EXPECT_GT(Liste(d, IDC_FD_TABELLE)->GetCount(), 50);
        Pump(50);
        EXPECT_TRUE(Bild(d.Window()).save(Ausgabe() + "/farben_definieren.png"));
        d.Click(IDCANCEL);
    }));
    StandardfarbenAuswahl(1, nullptr);
    EXPECT_EQ(script.Remaining(), 0u);
}

TEST_F(FarbDlgBilderTest, ColourSettingDialog) {
    ui::ModalScript script;
    script.Then(DialogStep("Farbe einstellen", [](ui::DialogDriver& d) {
        Pump(50);
        const QImage bild = Bild(d.Window());
        // The field's top left block is red at full value.
        EXPECT_TRUE(bild.save(Ausgabe() + "/farbe_einstellen.png"));
        d.Click(IDCANCEL);
    }));
    // A colour with three different parts, so the picture shows the editor away from its corners
    // and from grey.
    COLORREF farbe = RGB(30, 140, 220);
    FarbeDefinieren(nullptr, 1, &farbe);
    EXPECT_EQ(script.Remaining(), 0u);
}

}  // namespace
