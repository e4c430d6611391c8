#pragma once
// Picture user-interface tests: the layer's dialog fixture with the
// picture resources entered, solid pictures, a parent window that records
// the preview's notices, and the colour of a window pixel.

#include "../../platform/core/ScratchFolder.h"
#include "../../platform/ui/dialogs/DialogTestSupport.h"

#include "controls/bilder/PictureUiResources.h"
#include "pictures/DibImage.h"
#include "platform/core/Profile.h"
#include "platform/gdi/DibSection.h"

#include <QImage>
#include <cstring>
#include <vector>

namespace picture_ui_test {

// A 24-bit picture of one colour (r, g, b).
inline void FillPicture(CDibImage& picture, int width, int height, BYTE r, BYTE g, BYTE b,
                        int xPelsPerMeter = 0, int yPelsPerMeter = 0) {
    BITMAPINFO info{};
    info.bmiHeader = {40, width, height, 1, 24, BI_RGB, 0, xPelsPerMeter, yPelsPerMeter, 0, 0};
    const size_t stride = size_t(((24 * width + 31) / 32) * 4);
    std::vector<BYTE> bits(stride * size_t(height), 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            BYTE* p = bits.data() + size_t(y) * stride + size_t(x) * 3;
            p[0] = b;
            p[1] = g;
            p[2] = r;
        }
    }
    picture.LoadInfoAndBits(&info, bits.data());
}

// The opaque colour of a pixel of a grabbed window.
inline QRgb Pixel(const QImage& image, int x, int y) {
    return image.pixel(x, y) | 0xFF000000u;
}

struct Notice {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool operator==(const Notice&) const = default;
};

// A top-level window that records the private messages of its controls.
class NoticeParent : public CWnd {
public:
    std::vector<Notice> notices;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message >= WM_USER && message < WM_USER + 200) {
            notices.push_back({message, wParam, lParam});
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class PictureUiTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        AddPictureTexte();
        AddPictureUiResources();
    }
};

// The same with a program profile of its own in a scratch folder.
class PictureProfileTest : public PictureUiTest {
protected:
    void SetUp() override {
        PictureUiTest::SetUp();
        SetProgramProfileName((m_folder.Path() / "quillet.ini").c_str());
    }
    void TearDown() override {
        SetProgramProfileName("");
        PictureUiTest::TearDown();
    }
    quillet_test::ScratchFolder m_folder;
};

}  // namespace picture_ui_test
