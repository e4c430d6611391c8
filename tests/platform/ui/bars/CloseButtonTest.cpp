// The close button of a gripper band: its place and its three looks.

#include "../UiTestSupport.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceCaps.h"
#include "platform/ui/bars/SizingControlBar.h"

#include <QImage>

namespace {

// Passed channel by channel, because a COLORREF keeps red in its lowest byte and an image pixel
// keeps blue there.
QColor Colour(COLORREF c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

TEST(CloseButtonTest, ItDrawsItsCrossAndAFrameForItsState) {
    struct Case {
        const char* name;
        BOOL pushed;
        BOOL raised;
        COLORREF topLeft;  // the frame's top-left colour
        CPoint crossPixel;  // relative to the button
    };
    // The pushed look moves the cross by one pixel each way: with the button at (6, 4) it is
    // probed at (9, 7), otherwise at (8, 6).
    const Case cases[] = {
        {"flat", FALSE, FALSE, GetSysColor(COLOR_BTNFACE), CPoint(2, 2)},
        {"raised", FALSE, TRUE, GetSysColor(COLOR_BTNHIGHLIGHT), CPoint(2, 2)},
        {"pushed", TRUE, FALSE, GetSysColor(COLOR_BTNSHADOW), CPoint(3, 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage image(30, 30, QImage::Format_RGB32);
        // White stands for pixels Paint left alone; the last check reads one just past the button.
        image.fill(Qt::white);
        CDC dc;
        dc.AttachImage(&image);
        CBarCloseButton button;
        button.m_ptOrg = CPoint(6, 4);
        button.m_bPushed = c.pushed;
        button.m_bRaised = c.raised;
        // 10 by 10 pixels from m_ptOrg; right 16 and bottom 14 are exclusive.
        EXPECT_EQ(button.GetRect(), CRect(6, 4, 16, 14));
        button.Paint(&dc);
        dc.DeleteDC();
        EXPECT_EQ(QColor(image.pixel(6, 4)), Colour(c.topLeft));
        EXPECT_EQ(QColor(image.pixel(6 + c.crossPixel.x, 4 + c.crossPixel.y)), Colour(GetSysColor(COLOR_BTNTEXT)));
        EXPECT_EQ(QColor(image.pixel(16, 14)), QColor(Qt::white));  // nothing outside
    }
}

}  // namespace
