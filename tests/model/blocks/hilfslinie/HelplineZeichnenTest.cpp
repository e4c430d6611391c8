// Drawing help lines on small images: colours, fills, the smallest circles,
// hidden blocks, and that drawing leaves the stored line as it is.

#include <QImage>

#include "../../ModelUmgebung.h"
#include "HelplineBild.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "model/blocks/hilfslinie/HelplineEditorZustand.h"
#include "model/blocks/hilfslinie/HelplineFarben.h"
#include "platform/gdi/DC.h"

namespace {

// Draws help lines into a 100 x 100 image and checks single pixels or colour counts. DrawHelpline
// takes the line colour and a mode from the caller, Draw uses the colour set for inactive lines,
// and DrawEditing adds the markers and handles of the editor state. The image keeps what was drawn
// before, so a test that draws again fills it white first wherever old pixels could decide the
// result.
constexpr COLORREF kRot = RGB(255, 0, 0);
constexpr COLORREF kGruen = RGB(0, 255, 0);
constexpr COLORREF kBlau = RGB(0, 0, 255);
constexpr COLORREF kWeiss = RGB(255, 255, 255);

class HelplineZeichnen : public ModelUmgebung {
protected:
    void SetUp() override {
        ModelUmgebung::SetUp();
        // The help line colours are shared by all tests in the process, so they are reset both
        // before and after a test; otherwise the inactive colour set in one test would leak into
        // the next.
        Helpline::ResetFarben();
        image.fill(Qt::white);
        ASSERT_TRUE(dc.AttachImage(&image));
    }
    void TearDown() override {
        Helpline::ResetFarben();
        ModelUmgebung::TearDown();
    }
    int Pixel(int x, int y, COLORREF colour) { return helpline_test::Pixel(dc, x, y, colour); }
    // Counts exact matches over the whole image; a blended shade does not count. The loop bounds
    // must follow the size of the image.
    int Alle(COLORREF colour) {
        int n = 0;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 100; ++x) {
                n += dc.GetPixel(x, y) == colour ? 1 : 0;
            }
        }
        return n;
    }

    // Declared before the device context so that it is destroyed after it: the context draws into
    // this image by pointer.
    QImage image{100, 100, QImage::Format_RGB32};
    CDC dc;
};

// The first corner is repeated as the fifth point to close the outline. The caller owns the line.
CHelplineBaustein* Quadrat(float x0, float y0, float size) {
    auto* line = new CHelplineBaustein;
    CSFloatVectArray points;
    for (const CFloatVect& p :
         {CFloatVect(x0, y0), CFloatVect(x0 + size, y0), CFloatVect(x0 + size, y0 + size),
          CFloatVect(x0, y0 + size), CFloatVect(x0, y0)}) {
        points.Add(CSFloatVect(p, 0x0005));
    }
    line->SetPolyline(points);
    return line;
}

TEST_F(HelplineZeichnen, OwnLineColourWinsUnlessTheModeIgnoresIt) {
    struct Fall {
        const char* name;
        int ownColour;
        int mode;
        COLORREF drawn;
    };
    // An own colour of -1 stands for none, so the colour passed to DrawHelpline is used.
    const Fall faelle[] = {
        {"no own colour", -1, 0, kBlau},
        {"own red", int(kRot), 0, kRot},
        {"own red ignored", int(kRot), kZeichneOhneEigeneFarbe, kBlau},
    };
    for (const Fall& f : faelle) {
        image.fill(Qt::white);
        CHelplineBaustein line;
        line.SetCircle(50, 50, 30);
        line.SetLineColor(COLORREF(f.ownColour));
        line.DrawHelpline(&dc, kBlau, f.mode, nullptr);
        EXPECT_GT(Pixel(80, 50, f.drawn), 0) << f.name;
        EXPECT_GT(Pixel(50, 20, f.drawn), 0) << f.name;
        EXPECT_EQ(dc.GetPixel(50, 50), kWeiss) << f.name << ": a circle is not filled";
    }
}

TEST_F(HelplineZeichnen, FilledPolylineIsAPolygonInTheFillColour) {
    std::unique_ptr<CHelplineBaustein> line(Quadrat(20, 20, 60));
    line->SetFillColor(kGruen);
    line->SetLineColor(kRot);
    line->DrawHelpline(&dc, kBlau, 0, nullptr);
    EXPECT_EQ(dc.GetPixel(50, 50), kGruen);
    EXPECT_GT(Pixel(50, 20, kRot), 0);
    // The line has its own red, so the blue passed in must not appear anywhere.
    EXPECT_EQ(Alle(kBlau), 0);

    image.fill(Qt::white);
    // The value -1 switches the fill off; the red outline stays.
    line->SetFillColor(COLORREF(-1));
    line->DrawHelpline(&dc, kBlau, 0, nullptr);
    EXPECT_EQ(dc.GetPixel(50, 50), kWeiss);
    EXPECT_GT(Pixel(80, 50, kRot), 0);
}

TEST_F(HelplineZeichnen, DashedCurveLeavesGaps) {
    std::unique_ptr<CHelplineBaustein> line(Quadrat(20, 20, 60));
    line->DrawHelpline(&dc, kBlau, kZeichneGestrichelt, nullptr);
    int dark = 0;
    // Samples 51 pixels of the top edge, which runs from x = 20 to 80, and keeps clear of the
    // vertical sides. A solid line would give about 51 and a missing one 0, so the limits 10 and
    // 45 rule out both.
    for (int x = 25; x <= 75; ++x) {
        dark += dc.GetPixel(x, 20) == kBlau ? 1 : 0;
    }
    EXPECT_GT(dark, 10);
    EXPECT_LT(dark, 45);
}

TEST_F(HelplineZeichnen, CirclesOfRadiusOneOrLessDrawNothing) {
    // Radius 1.0 is the boundary value and still draws nothing.
    for (double radius : {0.5, 1.0}) {
        CHelplineBaustein line;
        line.SetCircle(50, 50, radius);
        line.DrawHelpline(&dc, kBlau, 0, nullptr);
        EXPECT_EQ(Alle(kBlau), 0) << radius;
    }
}

TEST_F(HelplineZeichnen, DrawUsesTheInactiveColourAndSkipsHiddenLines) {
    Helpline::SetLinienfarbeInaktiv(kGruen);
    std::unique_ptr<CHelplineBaustein> line(Quadrat(20, 20, 60));
    line->SetVisible(0);
    // A hidden line reports 1 as well, so the return value does not tell whether anything was
    // drawn.
    EXPECT_EQ(line->Draw(&dc, nullptr), 1);
    EXPECT_EQ(Alle(kGruen), 0);
    line->SetVisible(1);
    line->Draw(&dc, nullptr);
    EXPECT_GT(Pixel(50, 80, kGruen), 0);
}

TEST_F(HelplineZeichnen, DrawingLeavesTheStoredLineUnchanged) {
    FakeDesign design{1, FALSE};
    CHelplineBaustein line;
    line.SetCircle(50, 50, 30);
    // The angles are in radians: (2.1 - 0.1) * 30 gives the length of 60.
    line.SetStartAngle(0.1);
    line.SetEndAngle(2.1);  // an arc of length 60
    // Serializes the line anew at each call, so comparing two results covers every value the line
    // stores.
    const auto bytes = [&] { return Store(design, [&](CArchive& ar) { line.Serialize(ar); }); };
    const test_support::Bytes before = bytes();
    line.DrawHelpline(&dc, kBlau, 0, nullptr);
    // Proves that something was drawn; without it the comparison below could pass for a call that
    // does nothing.
    EXPECT_GT(Alle(kBlau), 0);
    line.Draw(&dc, nullptr);
    EXPECT_EQ(bytes(), before);
}

}  // namespace

namespace {

constexpr COLORREF kSchwarz = RGB(0, 0, 0);
constexpr COLORREF kGelb = RGB(255, 255, 0);
// "LinienfarbeInaktiv" by default: 16712704.
constexpr COLORREF kRahmen = 16712704;

TEST_F(HelplineZeichnen, EditedCircleShowsCentreAndHandles) {
    CHelplineBaustein line;
    line.SetCircle(50, 50, 30);
    CHelplineEditorZustand editor;
    // Starts out non-empty so that the check after the call shows that DrawEditing itself emptied
    // it.
    CRect rect(1, 2, 3, 4);
    line.DrawEditing(rect, &dc, editor, false, CFloatVect());
    EXPECT_TRUE(rect.IsRectEmpty());
    EXPECT_EQ(dc.GetPixel(52, 52), kGelb) << "centre marker";
    EXPECT_EQ(dc.GetPixel(50, 47), kRot) << "centre cross";
    // The start handle sits one radius from the centre in y: 50 + 30 = 80.
    EXPECT_EQ(dc.GetPixel(50, 80), kSchwarz) << "start handle";
    EXPECT_GT(Pixel(80, 50, kRot), 0) << "the circle";
}

TEST_F(HelplineZeichnen, CircleBeingInputShowsItsPoints) {
    CHelplineBaustein line;
    CHelplineEditorZustand editor;
    editor.m_wKind = 0x1002;
    // Only two points are entered, and at this stage the drawing shows their markers but no
    // circle.
    line.AddPoint(editor, CFloatVect(20, 20));
    line.AddPoint(editor, CFloatVect(70, 30));
    CRect rect;
    line.DrawEditing(rect, &dc, editor, false, CFloatVect());
    EXPECT_EQ(dc.GetPixel(20, 20), kSchwarz);
    EXPECT_EQ(dc.GetPixel(70, 30), kSchwarz);
    EXPECT_EQ(Pixel(45, 50, kRot), 0) << "no circle yet";
    EXPECT_GT(Pixel(20, 20, kRot), 0) << "the marker outline";
}

TEST_F(HelplineZeichnen, PointMarkersShowSelectionCornersAndTheCurrentPoint) {
    CHelplineBaustein line;
    CSFloatVectArray points;
    points.Add(CSFloatVect(20, 50, 0x0001));
    points.Add(CSFloatVect(50, 50, 0x0009));
    points.Add(CSFloatVect(80, 50, 0x0001));
    line.SetPolyline(points);
    line.AddToSelection(0);
    CHelplineEditorZustand editor;
    editor.m_pCurrent = &line;
    editor.m_nCurrentPoint = 2;
    CRect rect;
    line.DrawEditing(rect, &dc, editor, false, CFloatVect());
    EXPECT_EQ(dc.GetPixel(20, 50), kGruen) << "selected";
    EXPECT_EQ(dc.GetPixel(50, 50), kSchwarz) << "corner inside";
    EXPECT_EQ(dc.GetPixel(47, 47), kRahmen) << "corner frame";
    // The ring is found 4 pixels from the point, 80 + 4 = 84. The inside stays black because the
    // point is current but not selected.
    EXPECT_EQ(dc.GetPixel(84, 50), kRot) << "ring of the current point";
    EXPECT_EQ(dc.GetPixel(80, 50), kSchwarz);

    image.fill(Qt::white);
    editor.m_nInputMode = 1;
    line.DrawEditing(rect, &dc, editor, false, CFloatVect());
    // Probes two pixels off y = 50, so that the curve running along that row does not decide the
    // result.
    EXPECT_NE(dc.GetPixel(20, 48), kGruen) << "no markers while input goes on";
    EXPECT_GT(Pixel(35, 50, kRot), 0) << "the curve";
}

}  // namespace
