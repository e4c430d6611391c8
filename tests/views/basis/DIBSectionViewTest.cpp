// The off-screen bitmap view: its size from the profile and the desktop,
// when its window moves, what is rendered again, and that the window always
// shows what a fresh render of the same area would.

#include <algorithm>
#include <random>

#include "../edit/AnsichtUmgebung.h"
#include "platform/gdi/DC.h"
#include "views/basis/DIBSectionView.h"
#include "views/basis/DibDC.h"

namespace views_test {
namespace {

// An 8-pixel chequer of colours that tell every cell of the scroll space
// apart.
COLORREF MusterFarbe(int x, int y) {
    const int cx = x / 8;
    const int cy = y / 8;
    return RGB(BYTE(cx * 37 % 256), BYTE(cy * 53 % 256), BYTE((cx + cy) * 29 % 256));
}

// The same pattern of another edition: what was rendered after the change.
COLORREF MusterFarbe(int x, int y, int ausgabe) {
    const COLORREF c = MusterFarbe(x, y);
    return ausgabe == 0 ? c : RGB(BYTE(~GetRValue(c)), GetGValue(c), GetBValue(c));
}

class MusterView : public CDIBSectionView {
public:
    int renders = 0;
    int ausgabe = 0;
    std::vector<CRect> clips;
    void OnDraw(CDC* dc) override {
        ++renders;
        CRect clip;
        dc->GetClipBox(&clip);
        clips.push_back(clip);
        for (int y = clip.top / 8 * 8; y < clip.bottom; y += 8) {
            for (int x = clip.left / 8 * 8; x < clip.right; x += 8) {
                dc->FillSolidRect(x, y, 8, 8, MusterFarbe(x, y, ausgabe));
            }
        }
    }
};

class DIBSectionViewTest : public AnsichtUmgebung {
protected:
    MusterView* Erzeuge(CSize total, CSize client = CSize(400, 300)) {
        auto* view = new MusterView();
        EXPECT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE,
                                 CRect(CPoint(0, 0), client), rahmen, 1));
        view->SetScrollSizes(MM_TEXT, total);
        view->UpdateWindow();
        return view;
    }
    // Every sampled pixel of the client area is the pattern at its place.
    static void ZeigtMuster(MusterView& view, const char* schritt) {
        CRect client;
        view.GetClientRect(&client);
        const CPoint scroll = view.GetDeviceScrollPosition();
        for (int y = 0; y < client.Height(); y += 5) {
            for (int x = 0; x < client.Width(); x += 7) {
                ASSERT_EQ(ClientPixel(view, x, y), MusterFarbe(scroll.x + x, scroll.y + y))
                    << schritt << " at " << x << "," << y;
            }
        }
    }
};

TEST_F(DIBSectionViewTest, BitmapWidthIsRoundedDownToTwelveThenRaisedToTheDesktop) {
    EXPECT_EQ(CDIBSectionView::RoundBitmapWidth(1000), 996);
    EXPECT_EQ(CDIBSectionView::RoundBitmapWidth(1020), 1020);
    const CSize desktop(1920, 1080);
    EXPECT_EQ(CDIBSectionView::LimitBitmapSize(996, 768, desktop), CSize(1920, 1080));
    EXPECT_EQ(CDIBSectionView::LimitBitmapSize(2400, 1200, desktop), CSize(2400, 1200));

    WriteProfileInt("Virtual Screen", "BitmapWidth", 1000);
    WriteProfileInt("Virtual Screen", "BitmapHeight", 100);
    MusterView* view = Erzeuge(CSize(500, 400));
    const CSize desk = CDIBSectionView::GetDesktopSize();
    EXPECT_EQ(view->GetBitmapWidth(), std::max(996, int(desk.cx)));
    EXPECT_EQ(view->GetBitmapHeight(), desk.cy);
}

TEST_F(DIBSectionViewTest, DisplayDepthsGiveTheBitmapsDepth) {
    struct Fall {
        int display;
        int bitmap;
    };
    for (Fall f : {Fall{32, 24}, Fall{24, 24}, Fall{16, 16}, Fall{8, 8}, Fall{4, 16}, Fall{1, 16}}) {
        EXPECT_EQ(CDIBSectionView::BitmapBitsFor(f.display), f.bitmap) << f.display;
    }
}

TEST_F(DIBSectionViewTest, AnAbsurdProfileSizeStartsFromTheLargestBitmapTheLayerMakes) {
    const CSize desktop(1920, 1080);
    const CSize start = CDIBSectionView::LimitBitmapSize(2000000000 / 12 * 12, 2000000000, desktop);
    EXPECT_LE(double(start.cx) * start.cy, double(1 << 28));
    EXPECT_GE(start.cx, desktop.cx);
    EXPECT_GE(start.cy, desktop.cy);
    // A size the layer makes stays as it is.
    EXPECT_EQ(CDIBSectionView::LimitBitmapSize(4800, 3000, desktop), CSize(4800, 3000));
}

TEST_F(DIBSectionViewTest, ASmallDesignNeverMovesTheBitmap) {
    MusterView* view = Erzeuge(CSize(500, 400));
    const CRect start = view->GetImageRect();
    EXPECT_EQ(start.TopLeft(), CPoint(0, 0));
    EXPECT_EQ(view->renders, 1);
    view->ScrollToPosition(CPoint(100, 100));
    view->UpdateWindow();
    EXPECT_EQ(view->GetImageRect(), start);
    EXPECT_EQ(view->renders, 1);  // scrolling inside the bitmap only copies
    ZeigtMuster(*view, "scrolled");
}

TEST_F(DIBSectionViewTest, ScrollingPastTheBitmapMovesItByHalfABitmapClampedToTheScrollSize) {
    // A scroll space of three bitmaps, then one just 200 pixels wider.
    for (int extra : {0, 1}) {
        MusterView* view = Erzeuge(CSize(10, 10));
        const int w = view->GetBitmapWidth();
        const int total = extra == 0 ? 3 * w : w + 200;
        view->SetScrollSizes(MM_TEXT, CSize(total, 300));
        view->UpdateWindow();
        view->ScrollToPosition(CPoint(w - 400 + 100, 0));
        view->UpdateWindow();
        const CRect image = view->GetImageRect();
        EXPECT_EQ(image.Width(), w);
        EXPECT_EQ(image.left, extra == 0 ? w / 2 : 200) << "total " << total;
        ZeigtMuster(*view, "moved");
        view->DestroyWindow();
    }
}

TEST_F(DIBSectionViewTest, InvalidateDIBWithARectangleRendersOnlyThatAndWithNullEverything) {
    MusterView* view = Erzeuge(CSize(2000, 2000));
    view->ScrollToPosition(CPoint(30, 40));
    view->UpdateWindow();
    view->clips.clear();
    const CRect rect(10, 20, 50, 60);
    EXPECT_EQ(view->InvalidateDIB(&rect), 1);
    EXPECT_EQ(view->GetDirtyRect(), CRect(40, 60, 80, 100));
    view->UpdateWindow();
    ASSERT_EQ(view->clips.size(), 1u);
    EXPECT_EQ(view->clips[0], CRect(40, 60, 80, 100));
    EXPECT_TRUE(view->GetDirtyRect().IsRectEmpty());

    view->clips.clear();
    EXPECT_EQ(view->InvalidateDIB(nullptr), 1);
    view->UpdateWindow();
    ASSERT_EQ(view->clips.size(), 1u);
    EXPECT_EQ(view->clips[0], view->GetImageRect());
}

TEST_F(DIBSectionViewTest, WithoutABitmapNothingIsMarkedOrPrepared) {
    MusterView view;  // never created
    EXPECT_EQ(view.InvalidateDIB(nullptr), 0);
    EXPECT_EQ(view.PrepareDibDC(), nullptr);
}

TEST_F(DIBSectionViewTest, AfterAnySequenceOfScrollsAndInvalidationsTheWindowShowsAFreshRender) {
    MusterView* view = Erzeuge(CSize(6000, 5000));
    std::mt19937 zufall(90);
    for (int schritt = 0; schritt < 25; ++schritt) {
        if (zufall() % 3 == 0) {
            const CRect rect(int(zufall() % 300), int(zufall() % 200), int(zufall() % 300) + 50,
                             int(zufall() % 200) + 50);
            view->InvalidateDIB(&rect);
        } else {
            view->ScrollToPosition(CPoint(int(zufall() % 5700), int(zufall() % 4800)));
        }
        view->UpdateWindow();
        ZeigtMuster(*view, ("step " + std::to_string(schritt)).c_str());
    }
}

// A window wider and taller than the desktop (the bitmap's smallest size),
// made so and then resized larger again: the bitmap grows with it and the
// whole client area shows the design, with no blank strip at the edges.
TEST_F(DIBSectionViewTest, AClientLargerThanTheBitmapGrowsTheBitmap) {
    MusterView* view = Erzeuge(CSize(6000, 5000));
    const CSize start(view->GetBitmapWidth(), view->GetBitmapHeight());
    for (const CSize zusatz : {CSize(43, 0), CSize(43, 17), CSize(150, 90)}) {
        view->MoveWindow(0, 0, start.cx + zusatz.cx, start.cy + zusatz.cy);
        view->UpdateWindow();
        CRect client;
        view->GetClientRect(&client);
        EXPECT_GE(view->GetBitmapWidth(), client.Width());
        EXPECT_GE(view->GetBitmapHeight(), client.Height());
        EXPECT_EQ(view->GetImageRect().Size(), CSize(view->GetBitmapWidth(), view->GetBitmapHeight()));
        ZeigtMuster(*view, "grown");
        view->ScrollToPosition(CPoint(2500, 1500));
        view->UpdateWindow();
        ZeigtMuster(*view, "grown and scrolled");
        view->ScrollToPosition(CPoint(0, 0));
    }
}

// Steps of a wheel's size in all four directions and diagonally: each time
// the bitmap's window moves, what the old window held is kept and only the
// strips it did not hold are rendered, and the window shows the pattern.
TEST_F(DIBSectionViewTest, SmallScrollStepsRenderOnlyTheStripsTheOldWindowDidNotHold) {
    MusterView* view = Erzeuge(CSize(6000, 5000));
    const int flaeche = view->GetBitmapWidth() * view->GetBitmapHeight();
    const CPoint schritte[] = {CPoint(0, 120), CPoint(120, 0), CPoint(90, 90), CPoint(0, -120),
                               CPoint(-120, 0), CPoint(-90, -90), CPoint(-50, 130)};
    int umzuege = 0;
    for (const CPoint& schritt : schritte) {
        for (int n = 0; n < 12; ++n) {
            const CRect alt = view->GetImageRect();
            view->clips.clear();
            const CPoint ziel = view->GetDeviceScrollPosition() + schritt;
            view->ScrollToPosition(CPoint(std::max<LONG>(0, ziel.x), std::max<LONG>(0, ziel.y)));
            view->UpdateWindow();
            const CRect neu = view->GetImageRect();
            if (neu == alt) {
                EXPECT_TRUE(view->clips.empty());
            } else {
                ++umzuege;
                int gerendert = 0;
                for (const CRect& clip : view->clips) {
                    CRect innen;
                    EXPECT_FALSE(innen.IntersectRect(&clip, &alt)) << "rendered again what was kept";
                    EXPECT_TRUE(innen.IntersectRect(&clip, &neu) && innen == clip);
                    gerendert += clip.Width() * clip.Height();
                }
                CRect gemeinsam;
                gemeinsam.IntersectRect(&alt, &neu);
                EXPECT_EQ(gerendert, flaeche - gemeinsam.Width() * gemeinsam.Height());
            }
            ZeigtMuster(*view, "step");
        }
    }
    EXPECT_GE(umzuege, 10);
}

// A change marked but not yet painted when the window moves is still
// rendered where the two windows share it; the rest of the kept part stays.
TEST_F(DIBSectionViewTest, AnInvalidationPendingWhenTheWindowMovesIsStillRendered) {
    MusterView* view = Erzeuge(CSize(6000, 5000));
    const int h = view->GetBitmapHeight();
    view->ScrollToPosition(CPoint(0, 1000));
    view->UpdateWindow();
    // Scroll until the next step moves the window.
    CRect image = view->GetImageRect();
    CRect client;
    view->GetClientRect(&client);
    view->ScrollToPosition(CPoint(0, image.bottom - client.Height()));
    view->UpdateWindow();
    ASSERT_EQ(view->GetImageRect(), image);
    view->ausgabe = 1;
    const CRect geaendert(10, 40, 60, 90);  // client coordinates
    view->InvalidateDIB(&geaendert);
    view->ScrollToPosition(CPoint(0, image.bottom - client.Height() + 30));
    view->UpdateWindow();
    ASSERT_NE(view->GetImageRect(), image);
    const CPoint scroll = view->GetDeviceScrollPosition();
    // The change is in scroll space where it was marked: 30 pixels higher on
    // the screen now.
    const CRect markiert(10, image.bottom - client.Height() + 40, 60, image.bottom - client.Height() + 90);
    for (int y = 0; y < client.Height(); y += 3) {
        for (int x = 0; x < 100; x += 3) {
            const CPoint p(scroll.x + x, scroll.y + y);
            const bool neu = markiert.PtInRect(p) || p.y >= image.bottom;
            ASSERT_EQ(ClientPixel(*view, x, y), MusterFarbe(p.x, p.y, neu ? 1 : 0)) << x << "," << y;
        }
    }
    EXPECT_LT(view->GetImageRect().top - image.top, h);
}

TEST_F(DIBSectionViewTest, TheContrastColourFollowsTheBackground) {
    MusterView view;
    view.SetBackgroundColor(RGB(0, 0, 0));
    EXPECT_EQ(view.GetContrastColor(), RGB(255, 255, 255));
    view.SetBackgroundColor(RGB(255, 255, 200));
    EXPECT_EQ(view.GetContrastColor(), RGB(0, 0, 0));
}

TEST_F(DIBSectionViewTest, TheColourTableHoldsTheSixteenStandardColoursAtBothEnds) {
    MusterView view;
    RGBQUAD table[256];
    view.BuildColorTable(table);
    EXPECT_EQ(table[4].rgbRed, 128);
    EXPECT_EQ(table[4].rgbReserved, 1);
    EXPECT_EQ(table[248].rgbRed, 192);  // standard colour 8
    EXPECT_EQ(table[255].rgbBlue, 255);
    EXPECT_EQ(table[100].rgbReserved, 0);
}

}  // namespace
}  // namespace views_test
