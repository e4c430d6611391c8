// The Illustrator reader: the stated cases on small hand-written files.

#include "VektorTestSupport.h"
#include "vektor/AI_KonturImport.h"

namespace {

// Ends with the marker after which drawing operators count; tests append their operators here. It
// has no bounding box, so points are scaled but not shifted.
const std::string kKopf = "%!PS-Adobe-3.0\n%%EndComments\n%%EndProlog\n";
// Design units (0.1 mm) per file unit: 100 file units come out as 352.77777, which is 100/72 inch.
constexpr double kK = CAI_Import::kEinheit;

class AI_KonturImportTest : public VektorTest {
protected:
    // Gives the group to the caller, who owns it. Null means that nothing was imported, so a test
    // that uses the group needs content that yields a path.
    std::unique_ptr<CGruppe> Lies(const std::string& inhalt) {
        CAI_KonturImport import(Datei(inhalt, ".ai").c_str());
        import.Import();
        return std::unique_ptr<CGruppe>(import.GetResult());
    }
    // Looks at the first leaf only. The group must be non-null and hold at least one leaf, and the
    // cast relies on that leaf being a CHelplineBaustein.
    static COLORREF Farbe(CGruppe* g) {
        CObList blaetter;
        g->CollectLeaves(blaetter);
        return static_cast<CHelplineBaustein*>(blaetter.GetHead())->GetLineColor();
    }
};

TEST_F(AI_KonturImportTest, StrokedAndFilledPathsKeepTheirColours) {
    struct Fall {
        const char* op;
        COLORREF farbe;
    };
    for (const Fall& f : {Fall{"S", RGB(0, 0, 255)}, Fall{"F", RGB(0, 255, 0)},
                          Fall{"N", RGB(0, 0, 255)}, Fall{"n", RGB(0, 0, 255)}}) {
        // XA sets the stroke to blue and Xa the fill to green. Of the four operators only F takes
        // the fill colour, and none of them adds a closing point.
        auto g = Lies(kKopf + "0 0 1 XA\n0 1 0 Xa\n0 0 m\n100 0 L\n100 100 L\n" + f.op + "\n");
        const auto linien = Linien(g.get());
        ASSERT_EQ(linien.size(), 1u) << f.op;
        ASSERT_EQ(linien[0].size(), 3u) << f.op;
        const double soll[3][2] = {{0, 0}, {100 * kK, 0}, {100 * kK, 100 * kK}};
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_NEAR(linien[0][i].x, soll[i][0], 0.01) << f.op;
            EXPECT_NEAR(linien[0][i].y, soll[i][1], 0.01) << f.op;
            EXPECT_EQ(linien[0][i].kind, kArtGerade) << f.op;
        }
        // A fixed number, because the expected points above use kEinheit themselves and would
        // follow a wrong factor.
        EXPECT_NEAR(linien[0][1].x, 352.77777, 0.001);
        EXPECT_EQ(Farbe(g.get()), f.farbe) << f.op;
    }
}

TEST_F(AI_KonturImportTest, BoundingBoxCentreLandsOnTheOrigin) {
    struct Fall {
        const char* box;
        double x, y;  // where the file point (50, 100) lands
    };
    // The box 0 0 100 200 has its centre at (50, 100), so that point moves to the origin. A
    // deferred or absent box gives no shift.
    for (const Fall& f :
         {Fall{"%%BoundingBox: 0 0 100 200\n", 0, 0},
          Fall{"%%BoundingBox: (atend)\n", 50 * kK, 100 * kK}, Fall{"", 50 * kK, 100 * kK}}) {
        auto g = Lies("%!PS-Adobe-3.0\n" + std::string(f.box) +
                      "%%EndComments\n%%EndProlog\n50 100 m\n60 100 L\nS\n");
        const auto linien = Linien(g.get());
        ASSERT_EQ(linien.size(), 1u) << f.box;
        EXPECT_NEAR(linien[0][0].x, f.x, 1.0) << f.box;
        EXPECT_NEAR(linien[0][0].y, f.y, 1.0) << f.box;
    }
}

TEST_F(AI_KonturImportTest, CurveGivesFiveCurvePoints) {
    auto g = Lies(kKopf + "0 0 m\n10 20 30 20 40 0 c\nS\n");
    const auto linien = Linien(g.get());
    ASSERT_EQ(linien.size(), 1u);
    ASSERT_EQ(linien[0].size(), 5u);
    for (const Pt& p : linien[0]) {
        EXPECT_EQ(p.kind, kArtKurve);
    }
    // B(0.5) of the segment.
    EXPECT_NEAR(linien[0][2].x, 20 * kK, 0.01);
    // The control points weigh 1, 3, 3, 1 over 8: x = (30 + 90 + 40) / 8 = 20 and y = (60 + 60) /
    // 8 = 15.
    EXPECT_NEAR(linien[0][2].y, 15 * kK, 0.01);
}

TEST_F(AI_KonturImportTest, ColourOperators) {
    struct Fall {
        const char* zeile;
        COLORREF farbe;
    };
    for (const Fall& f :
         {Fall{"1 0 0 Xa", RGB(255, 0, 0)}, Fall{"0 0 0 1 (Black) 0 x", RGB(0, 0, 0)},
          Fall{"0.5 g", RGB(128, 128, 128)}, Fall{"0 1 0 0 k", RGB(255, 0, 255)}}) {
        // White is set first, so an operator that had no effect would show as white. 0.5 g gives
        // 127.5, rounded up to 128.
        auto g = Lies(kKopf + "1 1 1 Xa\n" + f.zeile + "\n0 0 m\n10 0 L\nF\n");
        ASSERT_NE(g, nullptr) << f.zeile;
        EXPECT_EQ(Farbe(g.get()), f.farbe) << f.zeile;
    }
}

TEST_F(AI_KonturImportTest, LastLineWithoutLineBreakCounts) {
    // S is the last byte of the file; the path is painted only if the reader also handles an
    // unterminated line.
    auto g = Lies(kKopf + "0 0 m\n10 0 L\nS");
    EXPECT_EQ(Linien(g.get()).size(), 1u);
}

TEST_F(AI_KonturImportTest, NothingToImport) {
    struct Fall {
        const char* name;
        std::string inhalt;
    };
    // In the image case a complete path comes before the image, yet the result is still null: the
    // whole file is given up, not just the image.
    const Fall faelle[] = {
        {"no prolog end", "%!PS-Adobe-3.0\n%%EndComments\n0 0 m\n10 0 L\nS\n"},
        {"empty paths", kKopf + "S\nF\n"},
        {"image in an EPSF file",
         "%!PS-Adobe-3.0 EPSF-3.0\n%%Creator: x EPSF\n%%EndComments\n%%EndProlog\n"
         "0 0 m\n10 0 L\nS\n1 1 8 [1 0 0 1 0 0] {} image Q\n"},
        {"bad operands", kKopf + "0 0 m\n1e999 0 L\nx y L\n"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Lies(f.inhalt), nullptr) << f.name;
    }
}

TEST_F(AI_KonturImportTest, NewerFileIsReported) {
    ui::ModalScript script;
    script.AnswerMessageBox(IDOK, "Version 7");
    EXPECT_EQ(Lies("%PDF-1.4\nbinary\n"), nullptr);
    // Zero remaining proves that the message was shown; a null group alone would not.
    EXPECT_EQ(script.Remaining(), 0u);
}

}  // namespace
