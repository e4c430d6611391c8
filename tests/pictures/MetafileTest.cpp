// Metafiles rendered into pictures, and the box a picture that cannot be
// played shows.
#include "pictures/DibImage.h"

#include "PictureFixtures.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalHook.h"
#include "platform/ui/UiState.h"
#include "support/MetaFileWriter.h"

#include <gtest/gtest.h>

using namespace picture_test;
using namespace metafile_test;

namespace {

class Metafiles : public ::testing::Test {
protected:
    void SetUp() override {
        TestApplication();
        ui::ResetForTests();
        ui::TakeModalFailures();
    }
    void TearDown() override {
        for (const std::string& failure : ui::TakeModalFailures()) {
            ADD_FAILURE() << "modal: " << failure;
        }
        ui::ResetForTests();
    }
};

}  // namespace

TEST_F(Metafiles, EnhancedMetafileIsRenderedAtTwiceItsBounds) {
    EmfWriter w(SIZE{30, 20});
    w.MoveTo(0, 0);
    w.LineTo(29, 19);
    const std::string path = WriteTestFile("drawing.EMF", w.Finish());
    CDibImage picture;
    EXPECT_EQ(LoadPictureFile(path.c_str(), picture), 0);
    ASSERT_TRUE(picture.IsValid());
    EXPECT_EQ(picture.GetBitCount(), 24);
    EXPECT_EQ(picture.GetWidth(), 58);
    EXPECT_EQ(picture.GetHeight(), 38);
    // White background, the line drawn across it.
    EXPECT_EQ(Row(picture, 0)[0], 255);
    bool dark = false;
    for (int y = 0; y < picture.GetHeight(); ++y) {
        for (int x = 0; x < picture.GetWidth() * 3; ++x) {
            dark = dark || Row(picture, y)[x] < 128;
        }
    }
    EXPECT_TRUE(dark);
}

TEST_F(Metafiles, WindowsMetafileIsConvertedInMemory) {
    WmfWriter w;
    w.MoveTo(0, 0);
    w.LineTo(100, 100);
    const std::string path = WriteTestFile("drawing.wmf", w.Finish());
    CDibImage picture;
    EXPECT_EQ(LoadPictureFile(path.c_str(), picture), 0);
    EXPECT_TRUE(picture.IsValid());
}

// A metafile that cannot be played used to leave a white picture.
TEST_F(Metafiles, UnplayableMetafileShowsTheBoxAndGivesNoPicture) {
    EmfWriter w(SIZE{10, 10});
    for (int i = 0; i < 1100; ++i) {
        w.SaveDC();
    }
    const std::string path = WriteTestFile("broken.emf", w.Finish());
    ui::ModalScript script;
    script.AnswerMessageBox(IDOK);
    CDibImage picture;
    const int status = LoadPictureFile(path.c_str(), picture);
    EXPECT_FALSE(picture.IsValid());
    EXPECT_NE(status & 0x1000, 0);
    EXPECT_EQ(GetPictureErrorId(status), 0u);
    ASSERT_EQ(script.Seen().size(), 1u);
    EXPECT_EQ(std::string(script.Seen()[0].caption), "PlayMetaFile");
}

TEST_F(Metafiles, MissingMetafileGivesNoPicture) {
    CDibImage picture;
    EXPECT_NE(LoadPictureFile("/nonexistent/x.emf", picture), 0);
    EXPECT_FALSE(picture.IsValid());
}

// Bounds the size of a wall cost no minutes: the picture is drawn smaller,
// on at most 4096 x 4096 pixels, in the bounds' proportions.
TEST_F(Metafiles, HugeBoundsAreDrawnOnAtMostSixteenMillionPixels) {
    EmfWriter w(SIZE{400000, 100000});
    w.MoveTo(0, 0);
    w.LineTo(399999, 99999);
    const std::string path = WriteTestFile("wall.emf", w.Finish());
    CDibImage picture;
    EXPECT_EQ(LoadPictureFile(path.c_str(), picture), 0);
    ASSERT_TRUE(picture.IsValid());
    EXPECT_NEAR(picture.GetWidth(), 8192, 2);
    EXPECT_NEAR(picture.GetHeight(), 2048, 2);
    EXPECT_LE(int64_t(picture.GetWidth()) * picture.GetHeight(), int64_t(4096) * 4096);
}

// Two 640-byte metafiles whose frame is 1 by 2^31 units: scaled to the
// cap, the thin side fell below one pixel and was lifted back to one, and
// the other side kept some 130 million pixels. Each is now refused or drawn
// within the cap on both sides.
TEST_F(Metafiles, AnExtremelyThinFrameStaysWithinTheCapAfterRounding) {
    for (const char* name : {"duenn_hoch.emf", "duenn_breit.emf"}) {
        const std::string path = std::string(QUILLET_TEST_DATA_DIR) + "/metafile/" + name;
        CDibImage picture;
        const int status = LoadPictureFile(path.c_str(), picture);
        if (picture.IsValid()) {
            EXPECT_EQ(status, 0) << name;
            EXPECT_LE(int64_t(picture.GetWidth()) * picture.GetHeight(), int64_t(4096) * 4096) << name;
        } else {
            EXPECT_NE(status & 0x1000, 0) << name << ": refused as a file that cannot be opened";
        }
    }
}

// A thin drawing that still has a pixel on its short side after scaling is
// drawn in its proportions, within the cap.
TEST_F(Metafiles, AThinDrawingIsDrawnInItsProportionsWithinTheCap) {
    EmfWriter w(SIZE{2000, 2000000});
    w.MoveTo(0, 0);
    w.LineTo(1999, 1999999);
    const std::string path = WriteTestFile("strip.emf", w.Finish());
    CDibImage picture;
    EXPECT_EQ(LoadPictureFile(path.c_str(), picture), 0);
    ASSERT_TRUE(picture.IsValid());
    EXPECT_LE(int64_t(picture.GetWidth()) * picture.GetHeight(), int64_t(4096) * 4096);
    EXPECT_NEAR(double(picture.GetHeight()) / picture.GetWidth(), 1000.0, 10.0);
}
