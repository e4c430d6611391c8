// A frame block filled from a frame library: contour, names and rectangle
// come from the library's file, and the frame corners take the outer size.

#include <filesystem>

#include "RahmenHilfen.h"
#include "common/ProgramFolders.h"
#include "parameters/RahmenLib.h"

namespace {

using rahmen_test::Liste;
using rahmen_test::RahmenUmgebung;
using rahmen_test::Rechteck;

// Frame settings that change nothing but ask to be applied.
struct Einstellungen : IRahmenParameter {
    // The name by which the library looks the frame up; the test sets it to the name used when
    // saving.
    CString name;
    CString GetRahmenName() const override { return name; }
    void SetRahmenName(const CString& value) override { name = value; }
    bool DiffersFromBlock(IRahmenBlock&) const override { return true; }
    void ApplyToBlock(IRahmenBlock&) const override {}
};

class RahmenBibliothek : public RahmenUmgebung {
protected:
    // The base set-up comes first, since the path below is built on m_folder. The library folder
    // has to exist before the test saves a frame into it.
    void SetUp() override {
        RahmenUmgebung::SetUp();
        const std::filesystem::path daten = m_folder / "Rahmendaten";
        std::filesystem::create_directories(daten / "Standardrahmen");
        SetPfad(kPfadRahmen, CString(daten.string().c_str()));
    }
    // Resets the frame path before the base is torn down, so that no later test still finds this
    // test's folder there.
    void TearDown() override {
        SetPfad(kPfadRahmen, CString());
        RahmenUmgebung::TearDown();
    }
};

TEST_F(RahmenBibliothek, AFrameFromTheLibraryTakesContourNamesRectangleAndCorners) {
    CRahmenLib lib;
    ASSERT_TRUE(lib.SetRahmenLib("Standardrahmen", ""));
    ASSERT_TRUE(lib.SaveRahmen("Oval", Rechteck(10, 20, 310, 220), CRect(10, 20, 310, 220)));
    CRahmenBaustein frame;
    // An origin away from zero shows that the corners are placed relative to it.
    frame.SetOrigin(CFloatVect(1000, 2000));
    Einstellungen einstellungen;
    einstellungen.name = "Oval";
    ASSERT_TRUE(lib.ApplyToBlock(frame, einstellungen));

    EXPECT_EQ(frame.GetFrameName(), "Oval");
    EXPECT_EQ(frame.GetLibraryName(), "Standardrahmen");
    EXPECT_EQ(frame.GetContour().GetSize(), 5);
    EXPECT_EQ(frame.GetFirstCorner(), CPoint(10, 20));
    EXPECT_EQ(frame.GetSecondCorner(), CPoint(310, 220));
    CTransformFrame ecken;
    frame.GetFrame(ecken, 0);
    EXPECT_EQ(ecken.P[0], CFloatVect(1000, 2000));
    // The rectangle is 300 by 200, and the outer size adds 100 each way, so the far corner is
    // (1400, 2300). The rectangle's own offset (10, 20) does not enter.
    EXPECT_EQ(ecken.P[2], CFloatVect(1000 + 300 + 100, 2000 + 200 + 100));

    frame.BuildFrame();
    // No needle or element was set, so this is what a new frame draws: a satin on needle 1.
    EXPECT_EQ(Liste(frame), "W1/0 satin");
    // The box is measured from the origin: 400 by 300, as between P[0] and P[2], but without the
    // 1000 and 2000.
    EXPECT_EQ(frame.GetBoxMin(), CFloatVect(0, 0));
    EXPECT_EQ(frame.GetBoxMax(), CFloatVect(400, 300));
}

}  // namespace
