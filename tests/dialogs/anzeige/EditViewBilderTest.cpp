// Pictures of a design window: the same small design in each of the five
// edit modes and in the realistic view, rendered offscreen into
// test-output/views/ansicht for a look (the checks are that each mode took
// and that the picture holds the design area and its stitches).

#include "../../views/edit/BlockAnsicht.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>

#include <string>

#include "dialogs/anzeige/AnzeigeDialoge.h"
#include "platform/core/Profile.h"
#include "views/verimo/VerimoAusgabe.h"

namespace views_test {
namespace {

constexpr QRgb kFlaeche = 0xC0C0C0;

class EditViewBilderTest : public BlockAnsichtTest {
protected:
    void SetUp() override {
        BlockAnsichtTest::SetUp();
        InstallAnzeigeDialoge();
        CEdit_View::SetRealistischerRendererFabrik(&ErzeugeVerimoAusgabe);
        CEdit_View::ResetZeichenWerte();
        for (CDatenBaustein* b : {Quadrat(0, 0, 500, 1), Quadrat(700, 100, 300, 2), Quadrat(200, 700, 400, 3)}) {
            static_cast<CStichObject*>(b->GetFirstObject())->SetModeBits(ObjektFlag::NadelStatus);
            Dazu(b);
        }
        view->OnUpdate(nullptr, 5, nullptr);
        view->SendMessage(WM_COMMAND, 32831, 0);  // every block in the window
    }
    void TearDown() override {
        CEdit_View::SetRealistischerRendererFabrik(nullptr);
        RemoveAnzeigeDialoge();
        CEdit_View::ResetZeichenWerte();
        BlockAnsichtTest::TearDown();
    }
    QImage Bild(const char* name) {
        view->OnUpdate(nullptr, 5, nullptr);
        view->Invalidate(FALSE);
        view->UpdateWindow();
        QCoreApplication::processEvents();
        const QImage bild = ui::BackBuffer(view->m_hWnd)->copy();
        const QString ordner = QString(QUILLET_TEST_OUTPUT_DIR) + "/views/ansicht";
        QDir().mkpath(ordner);
        EXPECT_TRUE(bild.save(ordner + "/" + name + ".png")) << name;
        return bild;
    }
    static int Zaehle(const QImage& bild, QRgb farbe) {
        int n = 0;
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                n += (bild.pixel(x, y) & 0xFFFFFF) == farbe ? 1 : 0;
            }
        }
        return n;
    }
    // Pixels that are neither the design area nor the black around it.
    static int Gezeichnet(const QImage& bild) {
        return bild.width() * bild.height() - Zaehle(bild, kFlaeche) - Zaehle(bild, 0);
    }
};

TEST_F(EditViewBilderTest, PicturesOfTheFiveEditModes) {
    struct Modus {
        int werkzeug;
        int ebene;
        const char* name;
    };
    const Modus modi[] = {{kWerkzeugBaustein, kEbeneBausteine, "modus_bausteine"},
                          {kWerkzeugStich, kEbeneBausteine, "modus_stichdaten"},
                          {kWerkzeugKoordinaten, kEbeneBausteine, "modus_referenzpunkte"},
                          {kWerkzeugText, kEbeneBausteine, "modus_text"},
                          {kWerkzeugZeichnung, kEbeneZeichnung, "modus_zeichnung"}};
    for (const Modus& m : modi) {
        view->SwitchEditMode(m.werkzeug, m.ebene);
        // Without a font folder the text mode stays in block mode.
        if (m.werkzeug != kWerkzeugText) {
            EXPECT_EQ(view->GetAnsichtZustand().toolCmd, m.werkzeug) << m.name;
        }
        const QImage bild = Bild(m.name);
        EXPECT_GT(Zaehle(bild, kFlaeche), 0) << m.name;
        EXPECT_GT(Gezeichnet(bild), 0) << m.name << ": the stitches are drawn";
    }
}

TEST_F(EditViewBilderTest, PictureOfTheRealisticView) {
    const QImage flach = Bild("realistisch_aus");
    // The design's stitches are long: none is hidden for its length.
    WriteProfileInt("Verimo", "AublendenAktiv", 0);
    WriteProfileInt("Verimo", "Strichdicke", 400);
    view->SendMessage(WM_COMMAND, 33141, 0);
    ASSERT_NE(view->GetVerimoFenster(), nullptr);
    EXPECT_NE(view->GetVerimoFenster()->m_hWnd, nullptr) << "the settings window is open";
    const QImage bild = Bild("realistisch");
    EXPECT_NE(bild, flach);
    EXPECT_GT(Gezeichnet(bild), Gezeichnet(flach)) << "threads are wider than lines";
    view->SendMessage(WM_COMMAND, 33141, 0);
    EXPECT_EQ(view->GetVerimoFenster(), nullptr);
}

}  // namespace
}  // namespace views_test
