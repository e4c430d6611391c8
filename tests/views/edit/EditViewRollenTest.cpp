// Scrolling the design view over a design of many stitch blocks: when the
// off-screen bitmap's window moves, only the uncovered strips are drawn, and
// the window shows pixel for pixel what a full pass of the same place shows,
// grid, stitches and design area included.

#include <string>
#include <vector>

#include "../../support/ZickzackBlock.h"
#include "EditViewUmgebung.h"

namespace views_test {
namespace {

// The design view, counting what its passes drew.
class ZaehlView : public TestEditView {
public:
    void OnDraw(CDC* dc) override {
        ++paesse;
        TestEditView::OnDraw(dc);
    }
    int paesse = 0;
};

class EditViewRollenTest : public AnsichtUmgebung {
protected:
    void SetUp() override {
        AnsichtUmgebung::SetUp();
        // The smallest bitmap: its window moves often.
        WriteProfileInt("Virtual Screen", "BitmapWidth", 10);
        WriteProfileInt("Virtual Screen", "BitmapHeight", 10);
        CEdit_View::ResetZeichenWerte();
        CVuqView::SetCalibration(CSize(40, 40));
        doc.m_bAutoDelete = FALSE;
        for (int i = 0; i < 48; ++i) {
            CDatenBaustein* block = ZickzackBlock(i, 8);
            doc.GetBausteine().AddTail(block);
            doc.GetStichfolgeListe().AddTail(block);
        }
    }
    void TearDown() override {
        doc.GetStichfolgeListe().RemoveAll();
        doc.GetBausteine().DeleteAll();
        CVuqView::SetCalibration(CSize(0, 0));
        CEdit_View::ResetZeichenWerte();
        AnsichtUmgebung::TearDown();
    }
    static std::vector<COLORREF> Bild(CWnd& view) {
        CRect client;
        view.GetClientRect(&client);
        std::vector<COLORREF> pixel;
        for (int y = 0; y < client.Height(); ++y) {
            for (int x = 0; x < client.Width(); ++x) {
                pixel.push_back(ClientPixel(view, x, y));
            }
        }
        return pixel;
    }

    CEdit_Doc doc;
};

TEST_F(EditViewRollenTest, ScrolledStripsShowWhatAFullPassShows) {
    struct Fall {
        const char* name;
        int rasterStil;  // 0 no grid, 1 crosses, 2 lines
    };
    for (const Fall f :
         {Fall{"no grid", 0}, Fall{"grid of crosses", 1}, Fall{"grid of lines", 2}}) {
        auto* view = new ZaehlView();
        ASSERT_TRUE(view->Erzeuge(rahmen, &doc));
        EditRaster raster;
        raster.sichtbar = f.rasterStil != 0;
        raster.stil = f.rasterStil;
        raster.abstandX = 300;
        raster.abstandY = 300;
        view->SetRaster(raster);
        view->ZoomIn(nullptr);
        view->ZoomIn(nullptr);
        view->UpdateWindow();
        // From where the design's top-left corner lies near the window's
        // bottom-right corner, in wheel-sized steps down and to the right:
        // the design comes in through the strips.
        CRect client;
        view->GetClientRect(&client);
        const CPoint ecke = view->LogicalToClient(CPoint(0, 320)) + view->GetDeviceScrollPosition();
        CPoint position(ecke.x - client.Width() + 30, ecke.y - client.Height() + 30);
        int umzuege = 0;
        for (int schritt = 0; schritt < 16; ++schritt) {
            const CRect alt = view->GetImageRect();
            position += schritt % 3 == 2 ? CPoint(120, 0) : CPoint(0, 120);
            view->ScrollToPosition(position);
            view->paesse = 0;
            view->UpdateWindow();
            if (view->GetImageRect() != alt) {
                ++umzuege;
                EXPECT_LE(view->paesse, 3) << f.name << ": only the strips are drawn";
            }
            const std::vector<COLORREF> gerollt = Bild(*view);
            view->InvalidateDIB(nullptr);
            view->UpdateWindow();
            const std::vector<COLORREF> voll = Bild(*view);
            ASSERT_EQ(gerollt.size(), voll.size());
            for (size_t i = 0; i < voll.size(); ++i) {
                ASSERT_EQ(gerollt[i], voll[i])
                    << f.name << ", step " << schritt << ": pixel " << i % size_t(client.Width())
                    << "," << i / size_t(client.Width());
            }
        }
        EXPECT_GE(umzuege, 3) << f.name;
        view->DestroyWindow();
    }
}

}  // namespace
}  // namespace views_test
