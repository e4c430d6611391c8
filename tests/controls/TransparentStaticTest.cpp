// The transparent picture static and the icon holder.

#include "ControlTestSupport.h"

#include "controls/TransparentStatic.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DibSection.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/controls/ControlMessages.h"

#include <cstring>

namespace {

constexpr UINT kShape = 9401;

// A 4 x 4 picture: a blue 2 x 2 square in the middle on white.
std::vector<uint8_t> ShapeDib() {
    // A 40-byte header and 16 pixels of four bytes, 104 bytes in all.
    std::vector<uint8_t> dib(40 + 4 * 4 * 4, 0);
    const BITMAPINFOHEADER header{40, 4, -4, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    std::memcpy(dib.data(), &header, 40);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            uint8_t* p = dib.data() + 40 + (y * 4 + x) * 4;
            const bool inside = x >= 1 && x <= 2 && y >= 1 && y <= 2;
            // Blue comes first in a pixel and is 255 everywhere. Green and red alone decide
            // between blue (255, 0, 0 in byte order) and white.
            p[0] = 255;
            p[1] = inside ? 0 : 255;
            p[2] = inside ? 0 : 255;
        }
    }
    return dib;
}

// A parent that paints its statics' background green.
class GreenParent : public NoticeWnd {
    DECLARE_MESSAGE_MAP()
public:
    // Kept as a member because OnCtlColor hands out the bare handle, which is still needed for
    // painting after the handler returns.
    CBrush brush{RGB(0, 160, 0)};

protected:
    HBRUSH OnCtlColor(CDC* pDC, CWnd*, UINT) {
        pDC->SetBkColor(RGB(0, 160, 0));
        return static_cast<HBRUSH>(brush.GetSafeHandle());
    }
};
BEGIN_MESSAGE_MAP(GreenParent, NoticeWnd)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

// The colour of a pixel whatever alpha the grab gave it.
QColor Opaque(const QImage& image, int x, int y) {
    // QColor compares alpha as well, so a pixel with the right colour but alpha 0 would otherwise
    // count as different.
    QColor colour = image.pixelColor(x, y);
    colour.setAlpha(255);
    return colour;
}

class TransparentStaticTest : public ControlTest {
protected:
    // The parent has to exist before its child is created. A failed ASSERT in SetUp makes the test
    // framework skip the test body, so the tests need not check the windows again.
    void SetUp() override {
        ControlTest::SetUp();
        const std::vector<uint8_t> dib = ShapeDib();
        ASSERT_TRUE(gdi::AddBitmapResource(gdi::ModuleHandle(gdi::kProgramModule), kShape,
                                           dib.data(), dib.size()));
        ASSERT_TRUE(CreateTopLevel(parent, 50, 50, 200, 100));
        ASSERT_TRUE(picture.Create("", WS_CHILD | WS_VISIBLE | SS_BITMAP, CRect(10, 10, 30, 30),
                                   &parent, 80));
    }
    // Declared before the picture and therefore destroyed after it.
    GreenParent parent;
    CTransparentStatic picture;
};

TEST_F(TransparentStaticTest, TheLeftOutColourShowsTheBackground) {
    ASSERT_TRUE(picture.LoadBitmapResource(kShape));
    struct Case {
        const char* name;
        BYTE transparent;
        QColor corner;
    };
    const Case cases[] = {{"plain", 0, QColor(255, 255, 255)},
                          {"white left out", 1, QColor(0, 160, 0)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The picture is loaded once and white is passed in both cases, so the flag alone makes
        // the difference, and it must take effect on a picture already loaded.
        picture.SetTransparent(c.transparent, RGB(255, 255, 255));
        const QImage image = picture.GetWidget()->grab().toImage();
        EXPECT_EQ(Opaque(image, 0, 0), c.corner);
        // The first blue pixel of the 4 x 4 shape. Stretched over the 20 x 20 control, this point
        // would still fall on the white corner, so the check also shows that the picture is drawn
        // at its own size.
        EXPECT_EQ(Opaque(image, 1, 1), QColor(0, 0, 255));
    }
}

TEST_F(TransparentStaticTest, AMissingBitmapKeepsThePreviousPicture) {
    ASSERT_TRUE(picture.LoadBitmapResource(kShape));
    // STM_GETIMAGE gives the handle of the bitmap in use. The same handle after the failed load
    // means the same bitmap is still set.
    const LRESULT before = picture.SendMessage(STM_GETIMAGE, IMAGE_BITMAP, 0);
    EXPECT_FALSE(picture.LoadBitmapResource(9402));
    EXPECT_EQ(picture.SendMessage(STM_GETIMAGE, IMAGE_BITMAP, 0), before);
    // Without this, two zero handles would pass as "unchanged".
    EXPECT_NE(before, 0);
}

TEST_F(TransparentStaticTest, TheIconHolderOwnsOneIconAtATime) {
    CIconHolder holder;
    EXPECT_EQ(holder.GetHandle(), nullptr);
    // The static form accepts a null holder and answers with a null icon.
    EXPECT_EQ(CIconHolder::GetHandle(nullptr), nullptr);
    ASSERT_TRUE(holder.Load(IDI_CONTROLS_HINWEIS));
    const HICON first = holder.GetHandle();
    ASSERT_NE(first, nullptr);
    // Loading the same number again must still replace the icon: the first handle has to be dead
    // and the current one alive.
    ASSERT_TRUE(holder.Load(IDI_CONTROLS_HINWEIS));
    EXPECT_EQ(gdi::LookupIcon(first), nullptr) << "the first icon was destroyed";
    EXPECT_NE(gdi::LookupIcon(holder.GetHandle()), nullptr);
    // Unlike the picture static, which keeps its old bitmap, the holder is empty after a failed
    // load.
    EXPECT_FALSE(holder.Load(9403));
    EXPECT_EQ(holder.GetHandle(), nullptr);
}

}  // namespace
