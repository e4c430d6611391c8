// Pictures of the bars for a person to look at (test-output/bars), in small
// and in large buttons: the frame with a docked bar and a parameter bar
// carrying boxes, a combo, an icon and a group label, a floating
// two-column bar and an open flyout. Each also checks what it must show.

#include "TestParaBar.h"

#include <QDir>
#include <QPainter>
#include <QWidget>

namespace bartest {
namespace {

constexpr UINT kDropDown = kFirstCommand + 2;
const UINT kFlyoutIds[] = {kFirstCommand + 10, kFirstCommand + 11, kFirstCommand + 12,
                           kFirstCommand + 13};
const int kFlyoutImages[] = {24, 26, 41, 37};

QString OutputFolder() {
    const QString folder = QString(QUILLET_TEST_OUTPUT_DIR) + "/bars";
    QDir().mkpath(folder);
    return folder;
}

// The top-level windows drawn where they stand on the screen.
QImage Compose(const std::vector<CWnd*>& windows) {
    CRect all;
    for (CWnd* wnd : windows) {
        all.UnionRect(&all, WindowRectOf(*wnd));
    }
    QImage image(all.Width(), all.Height(), QImage::Format_RGB32);
    image.fill(QColor(0, 128, 128));
    QPainter painter(&image);
    for (CWnd* wnd : windows) {
        const CRect rect = WindowRectOf(*wnd);
        painter.drawImage(rect.left - all.left, rect.top - all.top,
                          wnd->GetWidget()->window()->grab().toImage());
    }
    return image;
}

using ScreenshotTest = ParaBarTest;

TEST_F(ScreenshotTest, BarsInBothButtonSizes) {
    for (const bool large : {false, true}) {
        SCOPED_TRACE(large ? "large" : "small");
        CBasisToolBar::SetLargeButtons(large);
        std::vector<UINT> ids(12);
        for (UINT i = 0; i < 12; ++i) {
            ids[i] = kFirstCommand + i;
        }
        CDockToolBar docked;
        ASSERT_TRUE(docked.CreateDocked(m_frame, 2001));
        ASSERT_TRUE(docked.LoadButtonBitmap(kStrip));
        docked.SetButtons(ids.data(), 8);
        docked.SetButtonInfo(3, 0, TBBS_SEPARATOR, 10);
        CDockToolBar palette;
        ASSERT_TRUE(palette.CreateDocked(m_frame, 2002));
        ASSERT_TRUE(palette.LoadButtonBitmap(kStrip));
        palette.SetButtons(ids.data(), 12);
        palette.SetColumns(2);
        palette.FloatAt(560, 140);
        TestParaBar bar;
        ASSERT_TRUE(bar.CreateControls(m_frame));
        bar.UpdateFromSelection();
        bar.box.SetValue(12.5);
        bar.second.SetValue(40);
        bar.combo.AddString("1:Standard");
        bar.combo.SetCurSel(0);
        bar.label = "mm";
        m_frame->RecalcLayout();
        CFlyoutToolBar* flyout = nullptr;
        ASSERT_NE(
            CFlyoutToolBar::Open(flyout, m_frame, docked, kDropDown, kFlyoutIds, kFlyoutImages, 4),
            nullptr);
        Pump(20);

        const QImage image =
            Compose({m_frame, palette.GetDockingFrame(), flyout->GetFloatingFrame()});
        EXPECT_TRUE(image.save(OutputFolder() + (large ? "/bars_large.png" : "/bars_small.png")));
        const int button = large ? 28 : 22;
        EXPECT_EQ(WindowRectOf(docked).Height(), 3 + button + 3);
        EXPECT_TRUE(bar.icon.IsWindowVisible());
        EXPECT_TRUE(flyout->GetFloatingFrame()->IsWindowVisible());
        std::set<int> lefts;
        for (int i = 0; i < 12; ++i) {
            lefts.insert(ItemRectOf(palette, i).left);
        }
        EXPECT_EQ(lefts.size(), 2u);
        delete flyout;
    }
}

}  // namespace
}  // namespace bartest
