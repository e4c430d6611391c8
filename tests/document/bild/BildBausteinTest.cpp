// The picture block's placement, transform, colours, drawing and tracing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "BildBausteinUmgebung.h"
#include "geometry/Transform2D.h"
#include "model/DarstellungsKontext.h"
#include "model/Progress.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "platform/core/ObList.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/GdiObject.h"
#include "platform/ui/Wnd.h"

using namespace bild_test;

namespace {

// The red disc on white of the tracing cases: 200 x 100 pixels placed at 20
// x 10 mm (one design unit per pixel), centre (100, 50), radius 30 pixels.
constexpr int kBreite = 200;
constexpr int kHoehe = 100;
constexpr double kMitteX = 100.0;
constexpr double kMitteY = 50.0;
constexpr double kRadius = 30.0;

// Measures from the pixel's centre. In row 50 the pixel at x = 129 is about 29.5 away and belongs
// to the disc, the one at x = 130 is about 30.5 away and does not.
bool InDisc(int x, int y) {
    return std::hypot(x + 0.5 - kMitteX, y + 0.5 - kMitteY) < kRadius;
}

void MakeDisc(CDibImage& picture) {
    MakeRgb(picture, kBreite, kHoehe,
            [](int x, int y) { return InDisc(x, y) ? RGB(255, 0, 0) : RGB(255, 255, 255); });
}

// The design point of a pixel centre of a block placed at the origin (the
// picture hangs below its origin).
CFloatVect PixelMitte(double x, double y) {
    // Rows count downwards while the design's y grows upwards, hence the sign: pixel (100, 50) has
    // its centre at (100.5, -50.5).
    return CFloatVect(float(x + 0.5), float(-(y + 0.5)));
}

// Counts the edges that a ray from p to the right crosses; an odd number means inside. An empty
// polygon gives false, and a last point equal to the first adds an edge without length that is
// never crossed.
bool Inside(const CSFloatVectArray& polygon, const CFloatVect& p) {
    bool inside = false;
    const int n = polygon.GetSize();
    for (int i = 0, j = n - 1; i < n; j = i++) {
        const CSFloatVect a = polygon.GetAt(i);
        const CSFloatVect b = polygon.GetAt(j);
        // The first test also keeps the division sound: a horizontal edge has both ends on the
        // same side of p.y and is skipped before b.y - a.y could be 0.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

CSFloatVectArray AbsolutePoints(const CHelplineBaustein& line) {
    CSFloatVectArray points;
    for (int i = 0; i < line.GetPointCount(); ++i) {
        CSFloatVect p;
        line.GetPoint(p, i);
        points.Add(p);
    }
    return points;
}

// The list holds bare pointers and does not delete what they point to, so the caller of AutoTrace
// has to free the help lines.
void DeleteAll(CObList& list) {
    while (!list.IsEmpty()) {
        delete list.RemoveHead();
    }
}

// A progress display that counts the reports and steps of each phase and
// cancels after a number of them (-1: never). Installed as the current
// progress dialog; what the tracing posts to it is taken off the queue
// again.
class TestFortschritt : public CProgressAnzeige {
public:
    // Starts with one counter for reports that come before the first phase, so back() is always
    // valid and the first phase has index 1.
    std::vector<int> meldungenJePhase{0};
    int abbrechenNach = -1;

    ~TestFortschritt() override {
        MSG msg;
        // The null window takes messages of every window of this thread and those posted to the
        // thread itself; the range leaves all other messages in the queue.
        while (::PeekMessage(&msg, nullptr, WM_PROGRESS, WM_PROGRESS, PM_REMOVE)) {
        }
    }
    // Each request for the window counts as one report. The method is const in the interface, so
    // the cast is needed to count and to cancel from here.
    HWND GetProgressWindow() const override {
        auto* self = const_cast<TestFortschritt*>(this);
        ++self->meldungenJePhase.back();
        // The report that goes beyond the limit clears the flag: with a limit of 1 the second
        // report cancels, with 0 the first.
        if (abbrechenNach >= 0 && Meldungen() > abbrechenNach) {
            self->m_bContinue = 0;
        }
        return nullptr;
    }
    void SetBarRange(int lo, int hi) override {
        m_lo = lo;
        m_hi = hi;
    }
    void GetBarRange(int& lo, int& hi) const override {
        lo = m_lo;
        hi = m_hi;
    }
    // A new phase starts the bar at 0.
    void SetBarPos(int pos) override {
        // Other positions are ignored. Setting the bar to 0 twice in a row opens two phases, the
        // first of them with no reports.
        if (pos == 0) {
            meldungenJePhase.push_back(0);
        }
    }
    int Meldungen() const {
        int n = 0;
        for (const int m : meldungenJePhase) {
            n += m;
        }
        return n;
    }

private:
    int m_lo = 0;
    int m_hi = 0;
};

// Puts a display in place for one scope and brings back the former one at its end. Declare it
// after the display: locals are destroyed in reverse order, so the global pointer is reset before
// the display goes.
class FortschrittInstallation {
public:
    explicit FortschrittInstallation(CProgressAnzeige* p) : m_vorher(GetCurrentProgressDlg()) {
        SetCurrentProgressDlg(p);
    }
    ~FortschrittInstallation() { SetCurrentProgressDlg(m_vorher); }

private:
    CProgressAnzeige* m_vorher;
};

}  // namespace

class BildBaustein : public BildBausteinUmgebung {};

TEST_F(BildBaustein, PlacedAtItsOwnSizeBelowTheOrigin) {
    CDibImage picture;
    MakeIndexed(picture, 40, 20, [](int, int) { return 1; });
    auto block = Platziere(picture);
    EXPECT_EQ(block->GetWidth(), 40);
    EXPECT_EQ(block->GetHeight(), 20);
    // The box is relative to the origin, which is the upper left corner: 40 to the right and 20
    // down. The reference point is its middle, (20, -10).
    EXPECT_EQ(block->GetBoxMin(), CFloatVect(0.0f, -20.0f));
    EXPECT_EQ(block->GetBoxMax(), CFloatVect(40.0f, 0.0f));
    EXPECT_EQ(block->GetRefPoint(), CFloatVect(20.0f, -10.0f));
    EXPECT_TRUE(block->IsPicture());
    EXPECT_TRUE(block->IsIndexedColor());
    std::unique_ptr<CBaustein> clone(block->Clone());
    auto* copy = dynamic_cast<CBildBaustein*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetPixelWidth(), 40);
    // The clone has a display image of its own, so changing the colours of one block does not
    // reach the other.
    EXPECT_NE(copy->GetDisplayImage(), block->GetDisplayImage());
}

TEST_F(BildBaustein, DesignSizesBeyondSixteenBitsAreScaledNotWrapped) {
    // 7,000 x 1,000 pixels at 1 pixel per millimetre: 70,000 x 10,000
    // design units, more than the record's fields hold.
    CDibImage picture;
    MakeIndexed(picture, 7000, 1000, [](int, int) { return 0; });
    // The resolution is in pixels per metre; 1,000 is one pixel per millimetre, and a millimetre
    // is 10 design units.
    picture.SetResolution(1000, 1000);
    auto block = Platziere(picture);
    // 70,000 cut to 16 bits would wrap to 4,464. Instead the width stops at 65,535 and the height
    // shrinks by the same factor, from 10,000 to about 9,362.
    EXPECT_EQ(block->GetWidth(), 65535);
    EXPECT_NEAR(block->GetHeight(), 65535.0 / 7.0, 1.0);
    EXPECT_EQ(block->GetRefWidth(), block->GetWidth());
    // Scaling up further keeps the proportion too.
    block->ScaleBy(2.0, 2.0);
    EXPECT_EQ(block->GetWidth(), 65535);
    EXPECT_NEAR(block->GetHeight(), 65535.0 / 7.0, 1.0);
}

TEST_F(BildBaustein, ScaleByOnATransformedPictureChangesNothing) {
    CDibImage picture;
    MakeIndexed(picture, 40, 20, [](int, int) { return 1; });
    auto block = Platziere(picture);
    block->ScaleBy(2.0, 0.5);
    EXPECT_EQ(block->GetWidth(), 80);
    EXPECT_EQ(block->GetHeight(), 10);
    // The size is percent and the angle degrees, so this is a turn alone, which is enough to make
    // the block count as transformed.
    block->SetTransform(100.0, 100.0, 30.0, 0.0);
    ASSERT_TRUE(block->IsTransformed());
    // Taken after the transformation, which may itself change size and origin; only the effect of
    // the second ScaleBy is to be seen.
    const WORD width = block->GetWidth();
    const CFloatVect origin = block->GetOrigin();
    block->ScaleBy(3.0, 3.0);
    EXPECT_EQ(block->GetWidth(), width);
    EXPECT_EQ(block->GetOrigin(), origin);
}

TEST_F(BildBaustein, TransformedDisplayCoversTheTransformedFrame) {
    CDibImage picture;
    MakeIndexed(picture, 40, 20, [](int, int) { return 1; });
    auto block = Platziere(picture);
    // A quarter turn just swaps the sides, 40 x 20 to 20 x 40; the slanted angles need a box wider
    // and higher than the turned frame's own sides.
    for (const double angle : {90.0, 30.0, -45.0}) {
        block->SetTransform(100.0, 100.0, angle, 0.0);
        CTransformFrame frame;
        block->GetFrame(frame, 0);
        // Builds the upright box around the frame's corners, starting from the first corner so
        // that no made-up limit gets in.
        float minX = frame.P[0].x, maxX = minX, minY = frame.P[0].y, maxY = minY;
        for (const CFloatVect& p : frame.P) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
        const CFloatVect left = block->GetOrigin() + block->GetBoxMin();
        const CFloatVect right = block->GetOrigin() + block->GetBoxMax();
        // The display consists of whole pixels, so its edges may lie up to 2 units off the exact
        // frame.
        EXPECT_NEAR(left.x, minX, 2.0) << angle;
        EXPECT_NEAR(left.y, minY, 2.0) << angle;
        EXPECT_NEAR(right.x, maxX, 2.0) << angle;
        EXPECT_NEAR(right.y, maxY, 2.0) << angle;
    }
    // SetTransform replaces the former setting instead of adding to it: after 90, 30 and -45
    // degrees a sum would still leave a turn of 75.
    block->SetTransform(100.0, 100.0, 0.0, 0.0);
    EXPECT_FALSE(block->IsTransformed());
}

TEST_F(BildBaustein, MissingPictureKeepsItsSizesAndOnlyMovesItsFrame) {
    // A record naming a file that is gone: no pixels to divide by.
    CDibImage picture;
    MakeIndexed(picture, 40, 20, [](int, int) { return 1; });
    const std::string path = WriteIndexedFile("gone.bmp", 40, 20, [](int, int) { return 1; });
    auto block = Lade(path);
    BildDesign design;
    const Bytes record = Store(design, [&](CArchive& ar) { block->Serialize(ar); });
    // The file goes after the record was written, and the dialogs are taken away as well, so
    // nobody can name a replacement during loading.
    std::filesystem::remove(path);
    SetBildDialoge(nullptr);
    CBildBaustein missing;
    Load(design, record, [&](CArchive& ar) { missing.Serialize(ar); });
    ASSERT_TRUE(missing.IsMissing());
    missing.SetTransform(200.0, 100.0, 45.0, 0.0);
    EXPECT_EQ(missing.GetWidth(), 40);
    EXPECT_EQ(missing.GetHeight(), 20);
    CTransformFrame frame;
    missing.GetFrame(frame, 0);
    // The upper side is 40 units at 200 percent, so 80, and turning does not change its length.
    // The limit of 79 leaves room for rounding.
    EXPECT_GT(std::hypot(frame.P[1].x - frame.P[0].x, frame.P[1].y - frame.P[0].y), 79.0);
    CObList lines;
    EXPECT_FALSE(missing.AutoTrace(CFloatVect(5.0f, -5.0f), lines));
    EXPECT_TRUE(lines.IsEmpty());
}

TEST_F(BildBaustein, DrawingIntoARotatedViewTransformDrawsNothing) {
    CDibImage picture;
    MakeIndexed(picture, 4, 4, [](int, int) { return 3; });
    auto block = Platziere(picture);
    CDibImage target;
    MakeRgb(target, 8, 8, [](int, int) { return RGB(0, 255, 0); });
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CDarstellungsKontext context;
    CTransform2D rotated;
    rotated.Set(100.0, 100.0, 10.0, 0.0);
    context.m_pTransform = &rotated;
    EXPECT_EQ(block->Draw(&dc, &context), 0);
    CTransform2D zoomed;
    zoomed.Set(150.0, 150.0, 0.0, 0.0);
    // Scaling alone, without any turn, is refused in the same way.
    context.m_pTransform = &zoomed;
    EXPECT_EQ(block->Draw(&dc, &context), 0);
}

TEST_F(BildBaustein, InvisibleColoursLeaveWhatIsUnderThePicture) {
    // Left half entry 1 (made invisible), right half entry 3 (white).
    CDibImage picture;
    MakeIndexed(picture, 8, 4, [](int x, int) { return x < 4 ? 1 : 3; });
    auto block = Platziere(picture);
    BildFarbZustand state;
    block->GetPalette(state);
    state.m_Palette[4 * 1 + 3] |= kColorInvisible;
    block->SetPalette(state);

    BITMAPINFO info{};
    // A positive height stores the rows from the bottom up. The picture is the same in every row,
    // so the checks below need not turn them round.
    info.bmiHeader = {40, 8, 4, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    BYTE* bits = nullptr;
    // A DIB section gives the test a pointer to the very pixels that GDI draws into.
    HBITMAP section = CreateDIBSection(dc.GetSafeHdc(), &info, DIB_RGB_COLORS,
                                       reinterpret_cast<void**>(&bits), nullptr, 0);
    HGDIOBJ old = SelectObject(dc.GetSafeHdc(), section);
    const RECT all{0, 0, 8, 4};
    dc.FillSolidRect(&all, RGB(10, 200, 30));  // the stitches' pixels
    // A view transform that neither turns nor scales draws the picture.
    CDarstellungsKontext context;
    CTransform2D plain(1.0, 0.0, 0.0, 1.0, 0.0, 0.0);
    context.m_pTransform = &plain;
    // The picture hangs below its origin, so at y = 4 it covers 0 to 4, the height of the bitmap;
    // from origin 0 it would reach down to -4.
    block->SetOrigin(CFloatVect(0.0f, 4.0f));
    EXPECT_NE(block->Draw(&dc, &context), 0);
    // GDI may hold back drawing calls in a batch; they have to be carried out before the memory is
    // read directly.
    GdiFlush();
    const size_t stride = size_t(DibStride(8, 24));
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 8; ++x) {
            const BYTE* p = bits + size_t(y) * stride + size_t(x) * 3;
            const Bytes pixel(p, p + 3);
            if (x < 4) {
                // The bytes lie in the order blue, green, red, so RGB(10, 200, 30) reads 30, 200,
                // 10.
                EXPECT_EQ(pixel, (Bytes{30, 200, 10})) << x << "," << y;
            } else {
                EXPECT_EQ(pixel, (Bytes{255, 255, 255})) << x << "," << y;
            }
        }
    }
    // A bitmap must not be deleted while it is selected into a device context, so the old one goes
    // back first.
    SelectObject(dc.GetSafeHdc(), old);
    DeleteObject(section);
}

TEST_F(BildBaustein, ReduceTo256ColoursOnce) {
    CDibImage picture;
    MakeRgb(picture, 6, 6, [](int x, int y) { return RGB(x * 40, y * 40, 7); });
    auto block = Platziere(picture);
    EXPECT_FALSE(block->IsIndexedColor());
    block->ReduceTo256Colors();
    EXPECT_TRUE(block->IsIndexedColor());
    EXPECT_TRUE(block->IsReduced());
    EXPECT_EQ(block->GetDisplayImage()->GetBitCount(), 8);
}

TEST_F(BildBaustein, EditColorsMovesTheFillMarkAndIgnoresIndicesOutsideThePalette) {
    CDibImage picture;
    MakeIndexed(picture, 4, 4, [](int x, int) { return x; });
    auto block = Platziere(picture);
    int chosen = 2;
    // Stands in for the user: hides entry 1 and picks the fill colour. It holds the variable by
    // reference, so the later 300 reaches the second dialog without a new handler.
    m_dialoge.farben = [&](BYTE* palette, int& fill) {
        palette[4 * 1 + 3] |= kColorInvisible;
        fill = chosen;
        return true;
    };
    ASSERT_TRUE(block->FarbenDialog());
    // The same pointer is read again after the second dialog, which relies on the block changing
    // the marks in this table and not putting in another.
    const RGBQUAD* table = block->GetDisplayImage()->GetColorTable();
    EXPECT_EQ(block->GetFillColor(), 2);
    EXPECT_NE(table[2].rgbReserved & kColorBackground, 0);
    EXPECT_NE(table[1].rgbReserved & kColorInvisible, 0);
    chosen = 300;
    ASSERT_TRUE(block->FarbenDialog());
    // The mark set on entry 2 must be gone and no entry may take its place, not even 44, which is
    // 300 cut to a byte.
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(table[i].rgbReserved & kColorBackground, 0) << i;
    }
    // Cancel changes nothing.
    BildFarbZustand before;
    block->GetFarbZustand(before);
    m_dialoge.farben = [](BYTE*, int&) { return false; };
    EXPECT_FALSE(block->FarbenDialog());
    BildFarbZustand after;
    block->GetFarbZustand(after);
    EXPECT_EQ(std::memcmp(before.m_Palette, after.m_Palette, sizeof before.m_Palette), 0);
}

TEST_F(BildBaustein, CollectPaletteColorsAddsOnlyNewColours) {
    CDibImage picture;
    MakeIndexed(picture, 4, 1, [](int x, int) { return x; });
    auto block = Platziere(picture);
    BYTE colours[256 * 4] = {};
    // Grey 0 is there already (upper four bits compared).
    colours[0] = 0x03;
    // The first three bytes are a colour and the fourth says that the entry is in use. 3, 5 and 1
    // all have upper four bits of 0, so this counts as the picture's black.
    colours[1] = 0x05;
    colours[2] = 0x01;
    colours[3] = 1;
    block->CollectPaletteColors(colours);
    int used = 0;
    for (int i = 0; i < 256; ++i) {
        used += colours[4 * i + 3] != 0;
    }
    // One entry was there, and of the picture's four colours three are new: 1 + 3 = 4.
    EXPECT_EQ(used, 4);
    EXPECT_EQ(colours[0], 0x03);
}

// ---- tracing ----

TEST_F(BildBaustein, TracingARedDiscGivesOneClosedOutlineMovedOutByTheOverlap) {
    CDibImage picture;
    MakeDisc(picture);
    auto block = Platziere(picture);
    ASSERT_EQ(block->GetWidth(), 200);
    ASSERT_EQ(block->GetHeight(), 100);
    CObList lines;
    ASSERT_TRUE(block->AutoTrace(PixelMitte(kMitteX, kMitteY), lines));
    ASSERT_EQ(lines.GetCount(), 1);
    auto* line = dynamic_cast<CHelplineBaustein*>(lines.GetHead());
    ASSERT_NE(line, nullptr);
    CSFloatVectArray points = AbsolutePoints(*line);
    ASSERT_GT(points.GetSize(), 8);
    EXPECT_TRUE(points.IsFirstEqualLast());
    EXPECT_GT(points.ComputeOrientation(), 0);
    for (int y = 0; y < kHoehe; ++y) {
        for (int x = 0; x < kBreite; ++x) {
            if (InDisc(x, y)) {
                // Each pixel centre of the disc must lie within the outline, so that no part of
                // the traced area stays uncovered.
                ASSERT_TRUE(Inside(points, PixelMitte(x, y))) << x << "," << y;
            }
        }
    }
    // "Ueberlappung" 10: half of it outward; one pixel is one design unit.
    const double overlap = 5.0;
    const double pixel = 1.0;
    for (int i = 0; i < points.GetSize(); ++i) {
        const CSFloatVect p = points.GetAt(i);
        // The disc's centre is (100, -50) in the design, hence the plus sign. The distance should
        // be 30 + 5 = 35, within 2 on either side.
        const double distance = std::hypot(p.x - kMitteX, p.y + kMitteY);
        EXPECT_NEAR(distance, kRadius + overlap, 2.0 * pixel) << i;
    }
    DeleteAll(lines);
}

TEST_F(BildBaustein, TracingCancelledThroughTheProgressLeavesNoHelpLine) {
    CDibImage picture;
    MakeDisc(picture);
    auto block = Platziere(picture);
    // Cancelled in the vectoriser and in the contour building: in both the
    // images and edge lists go back (the sanitizer checks for leaks).
    for (const int after : {1, 6}) {
        // A new display for each round, because the counters and the cleared continue flag would
        // carry over.
        TestFortschritt progress;
        progress.abbrechenNach = after;
        FortschrittInstallation installed(&progress);
        CObList lines;
        EXPECT_FALSE(block->AutoTrace(PixelMitte(kMitteX, kMitteY), lines)) << after;
        EXPECT_TRUE(lines.IsEmpty()) << after;
    }
}

TEST_F(BildBaustein, RegionSmallerThanFiftySquareUnitsGivesNoHelpLines) {
    // A 4 x 4 pixel square: 16 pixels of area 2 each (the pixel's diagonal
    // squared) is below 50.
    CDibImage picture;
    MakeRgb(picture, 40, 40, [](int x, int y) {
        return x >= 10 && x < 14 && y >= 10 && y < 14 ? RGB(0, 0, 255) : RGB(255, 255, 255);
    });
    auto block = Platziere(picture);
    // Switches the pre-processing off, so the square comes to the area check as it was drawn: 16 x
    // 2 = 32, less than 50.
    WriteProfileInt("AutoTrace", "Undither", 0);
    CObList lines;
    EXPECT_FALSE(block->AutoTrace(PixelMitte(11, 11), lines));
    EXPECT_TRUE(lines.IsEmpty());
}

TEST_F(BildBaustein, UnditherZeroSkipsThePreprocessing) {
    CDibImage picture;
    MakeDisc(picture);
    auto block = Platziere(picture);
    // The reports of the first phase (the pre-processing), before the edge
    // phase starts.
    const auto inFirstStage = [](const TestFortschritt& progress) {
        // Index 0 holds what was reported before the first phase. Without any phase there is no
        // index 1, and the answer is 0.
        return progress.meldungenJePhase.size() > 1 ? progress.meldungenJePhase[1] : 0;
    };
    TestFortschritt with;
    {
        // The inner scope takes this display out again before the second run installs its own.
        FortschrittInstallation installed(&with);
        CObList lines;
        EXPECT_TRUE(block->AutoTrace(PixelMitte(kMitteX, kMitteY), lines));
        DeleteAll(lines);
    }
    WriteProfileInt("AutoTrace", "Undither", 0);
    TestFortschritt without;
    {
        FortschrittInstallation installed(&without);
        CObList lines;
        EXPECT_TRUE(block->AutoTrace(PixelMitte(kMitteX, kMitteY), lines));
        DeleteAll(lines);
    }
    // This check gives the next one its weight: it proves that reports of the first phase do
    // arrive when the step is on.
    EXPECT_GT(inFirstStage(with), 0);
    EXPECT_EQ(inFirstStage(without), 0);
}

TEST_F(BildBaustein, TracingAPictureWithoutPixelDataRefuses) {
    // A placed block whose display went empty (null RGBA image).
    CDibImage picture;
    MakeDisc(picture);
    auto block = Platziere(picture);
    // The null call must pass without a crash; the tracing is then tried on the empty image given
    // afterwards.
    block->RestoreDisplay(nullptr);
    CDibImage empty;
    block->RestoreDisplay(&empty);
    CObList lines;
    EXPECT_FALSE(block->AutoTrace(PixelMitte(kMitteX, kMitteY), lines));
    EXPECT_TRUE(lines.IsEmpty());
}

TEST_F(BildBaustein, NullRgbaImageEndsTracingWithFalse) {
    CDibImage picture;
    MakeDisc(picture);
    auto block = Platziere(picture);
    // A depth the conversion does not take: the vectoriser gets no image.
    BITMAPINFOHEADER& header = block->GetDisplayImage()->GetInfo()->bmiHeader;
    const WORD depth = header.biBitCount;
    header.biBitCount = 2;
    // Confirms that the conversion refuses this depth, so the refusal below comes from the missing
    // image.
    ASSERT_EQ(block->GetDisplayImage()->ToRGBA(), nullptr);
    TestFortschritt progress;
    FortschrittInstallation installed(&progress);
    CObList lines;
    EXPECT_FALSE(block->AutoTrace(PixelMitte(kMitteX, kMitteY), lines));
    EXPECT_TRUE(lines.IsEmpty());
    // Tracing ended before its first report, so no phase was begun in vain.
    EXPECT_EQ(progress.Meldungen(), 0);
    // The header belongs to the block's live image; the true depth is put back so that it fits the
    // pixels again when the block is destroyed.
    header.biBitCount = depth;
}
