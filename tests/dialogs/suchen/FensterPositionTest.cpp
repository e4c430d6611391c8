// Where the tool and search dialogs open from a stored position on a fake
// screen of two monitors side by side (the primary with a panel at its
// bottom): 197 and 807 inside the primary's work area, 249 inside the union
// of the monitors, 218 inside the desktop window (the primary screen), 230
// inside the main window. Far off, partly off and larger than the main
// window.

#include "../../controls/HauptfensterTest.h"

#include "dialogs/suchen/SuchenDlg.h"
#include "dialogs/verimo/VerimoEinstellungDlg.h"
#include "views/werkzeug/LinienVerwendenDlg.h"
#include "views/werkzeug/VektorisierenDlg.h"

#include <functional>
#include <memory>
#include <string>

namespace {

// Where an edge of the window is expected.
enum class Lage { Gespeichert, AmAnfang, AmEnde };

struct Fall {
    const char* name;
    int dialog;  // IDD
    int x;
    int y;
    Lage lageX;
    Lage lageY;
    CRect bereich;  // the area the window must lie in
};

class FensterPositionTest : public HauptfensterTest {
protected:
    void SetUp() override {
        HauptfensterTest::SetUp();
        ZweiMonitore();
    }
    // Opens the dialog with the stored position; its window rectangle.
    CRect Oeffne(int dialog, int x, int y) {
        const std::string text = std::to_string(x) + " " + std::to_string(y);
        const char* sektion = dialog == IDD_VERIMO_EINSTELLUNG ? "Verimo"
                              : dialog == IDD_VEKTORISIEREN    ? "AutoTrace"
                                                               : "LinienVerwenden";
        WriteProfileString("Suchen", "Position", text.c_str());
        WriteProfileInt(sektion, "PositionX", x);
        WriteProfileInt(sektion, "PositionY", y);
        std::unique_ptr<CDialog> dlg;
        BOOL ok = FALSE;
        if (dialog == IDD_SUCHEN) {
            auto such = std::make_unique<CSuchenDlg>();
            ok = such->Create(&main);
            dlg = std::move(such);
        } else if (dialog == IDD_VERIMO_EINSTELLUNG) {
            auto verimo = std::make_unique<CVerimoEinstellungDlg>();
            ok = verimo->Create(&main);
            dlg = std::move(verimo);
        } else if (dialog == IDD_VEKTORISIEREN) {
            dlg = std::make_unique<CVektorisierenDlg>();
            ok = dlg->Create(IDD_VEKTORISIEREN, &main);
        } else {
            dlg = std::make_unique<CLinienVerwendenDlg>();
            ok = dlg->Create(IDD_LINIEN_VERWENDEN, &main);
        }
        EXPECT_TRUE(ok);
        const CRect r = Fenster(*dlg);
        dlg->DestroyWindow();
        return r;
    }
};

void Pruefe(Lage lage, long anfang, long ende, int gespeichert, long bereichAnfang,
            long bereichEnde) {
    switch (lage) {
        case Lage::Gespeichert:
            EXPECT_EQ(anfang, gespeichert);
            break;
        case Lage::AmAnfang:
            EXPECT_EQ(anfang, bereichAnfang);
            break;
        case Lage::AmEnde:
            EXPECT_EQ(ende, bereichEnde);
            break;
    }
}

TEST_F(FensterPositionTest, AStoredPositionOnlyEverMovesTheWindowOntoItsArea) {
    const CRect arbeit(kArbeit);
    const CRect alle(kPrimaer.left, kPrimaer.top, kZweiter.right, kZweiter.bottom);
    const CRect desktop(kPrimaer);
    const CRect hauptfenster = Fenster(main);
    const Fall faelle[] = {
        {"197 far off to the top left", IDD_SUCHEN, -30000, -30000, Lage::AmAnfang, Lage::AmAnfang,
         arbeit},
        {"197 partly below the panel", IDD_SUCHEN, 200, 950, Lage::Gespeichert, Lage::AmEnde,
         arbeit},
        {"197 on the second monitor: back on the primary's work area", IDD_SUCHEN, 1500, 100,
         Lage::AmEnde, Lage::Gespeichert, arbeit},
        {"249 on the second monitor stays", IDD_VERIMO_EINSTELLUNG, 1500, 100, Lage::Gespeichert,
         Lage::Gespeichert, alle},
        {"249 far off to the right", IDD_VERIMO_EINSTELLUNG, 90000, 500, Lage::AmEnde,
         Lage::Gespeichert, alle},
        {"249 partly above", IDD_VERIMO_EINSTELLUNG, 300, -40, Lage::Gespeichert, Lage::AmAnfang,
         alle},
        {"218 partly off the primary's right edge", IDD_VEKTORISIEREN, 1250, 10, Lage::AmEnde,
         Lage::Gespeichert, desktop},
        {"218 far off below", IDD_VEKTORISIEREN, 20, 70000, Lage::Gespeichert, Lage::AmEnde,
         desktop},
        {"230 far off: into the main window", IDD_LINIEN_VERWENDEN, -9000, -9000, Lage::AmAnfang,
         Lage::AmAnfang, hauptfenster},
        {"230 partly off the main window's right", IDD_LINIEN_VERWENDEN, hauptfenster.right - 10,
         hauptfenster.top + 20, Lage::AmEnde, Lage::Gespeichert, hauptfenster},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const CRect r = Oeffne(f.dialog, f.x, f.y);
        Pruefe(f.lageX, r.left, r.right, f.x, f.bereich.left, f.bereich.right);
        Pruefe(f.lageY, r.top, r.bottom, f.y, f.bereich.top, f.bereich.bottom);
    }
}

// A stored corner at the end of the int range once overflowed when the
// window's size was added to it.
TEST_F(FensterPositionTest, APositionAtTheEndOfTheIntRangeLandsOnTheAreaWithoutOverflow) {
    const CRect arbeit(kArbeit);
    const CRect alle(kPrimaer.left, kPrimaer.top, kZweiter.right, kZweiter.bottom);
    const CRect hauptfenster = Fenster(main);
    const struct {
        int dialog;
        CRect bereich;
    } faelle[] = {{IDD_SUCHEN, arbeit},
                  {IDD_VERIMO_EINSTELLUNG, alle},
                  {IDD_VEKTORISIEREN, CRect(kPrimaer)},
                  {IDD_LINIEN_VERWENDEN, hauptfenster}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.dialog);
        const CRect r = Oeffne(f.dialog, 2147483647, -2147483647);
        EXPECT_EQ(r.right, f.bereich.right);
        EXPECT_EQ(r.top, f.bereich.top);
    }
}

TEST_F(FensterPositionTest, APaletteLargerThanTheMainWindowEndsAtItsRightAndBottomEdges) {
    main.SetWindowPos(nullptr, 300, 200, 40, 40, SWP_NOZORDER);
    const CRect hauptfenster = Fenster(main);
    const CRect r = Oeffne(IDD_LINIEN_VERWENDEN, 0, 0);
    ASSERT_GT(r.Width(), hauptfenster.Width());
    ASSERT_GT(r.Height(), hauptfenster.Height());
    EXPECT_EQ(r.right, hauptfenster.right);
    EXPECT_EQ(r.bottom, hauptfenster.bottom);
}

}  // namespace
