// Splitting a help line: both parts meet at the cut, support points lie on
// the old curve, corners need none, and only inner points split.

#include <cmath>
#include <memory>

#include "../../ModelUmgebung.h"
#include "geometry/Spline.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"

namespace {

class HelplineTeilen : public ModelUmgebung {};

CSFloatVectArray Welle(WORD middleKind) {
    CSFloatVectArray points;
    const float ys[] = {0, 150, 0, -150, 0};
    for (int i = 0; i < 5; ++i) {
        points.Add(CSFloatVect(i * 300.0, ys[i], WORD(i == 2 ? middleKind : 0x0002)));
    }
    return points;
}

double AbstandZurKurve(const CSpline& curve, const CFloatVect& p) {
    double t = 0;
    int16_t segment = 0;
    return curve.GetNearestPos(p, &t, &segment);
}

TEST_F(HelplineTeilen, PartsMeetAtTheCutAndFollowTheOldCurve) {
    struct Fall {
        const char* name;
        int index;
        WORD kind;
        int head;  // points kept by the line
        int tail;  // points of the new line
    };
    const Fall faelle[] = {
        // One support point on each side where the line runs on straight.
        {"curved point", 2, 0x0002, 3 + 1, 3 + 1},
        // Two before point 1 (a long first segment), one after it.
        {"curved second point", 1, 0x0002, 2 + 2, 4 + 1},
        {"corner point", 2, 0x000A, 3, 3},
    };
    for (const Fall& f : faelle) {
        CHelplineBaustein line;
        const CSFloatVectArray points = Welle(f.kind);
        line.SetPolyline(points);
        CSpline old(points, false);
        std::unique_ptr<CHelplineBaustein> tail(line.SplitAt(f.index));
        ASSERT_NE(tail, nullptr) << f.name;
        EXPECT_EQ(line.GetPointCount(), f.head) << f.name;
        EXPECT_EQ(tail->GetPointCount(), f.tail) << f.name;
        CSFloatVect end;
        CSFloatVect start;
        line.GetPoint(end, -1);
        tail->GetPoint(start, 0);
        EXPECT_EQ(end.x, 300 * f.index) << f.name;
        EXPECT_EQ(start.x, 300 * f.index) << f.name;
        EXPECT_EQ(start.y, end.y) << f.name;
        for (CHelplineBaustein* part : {&line, tail.get()}) {
            for (int i = 0; i < part->GetPointCount(); ++i) {
                CSFloatVect p;
                part->GetPoint(p, i);
                EXPECT_LT(AbstandZurKurve(old, p), 0.5) << f.name << " point " << i;
            }
        }
    }
}

TEST_F(HelplineTeilen, OnlyInnerPointsOfPolylinesSplit) {
    CHelplineBaustein line;
    line.SetPolyline(Welle(0x0002));
    for (int index : {0, 4, 5, -1}) {
        EXPECT_EQ(line.SplitAt(index), nullptr) << index;
    }
    EXPECT_EQ(line.GetPointCount(), 5);
    CHelplineBaustein circle;
    circle.SetCircle(0, 0, 100);
    EXPECT_EQ(circle.SplitAt(1), nullptr);
}

TEST_F(HelplineTeilen, ClosedLineOpensAtTheCut) {
    CHelplineBaustein line;
    CSFloatVectArray points = Welle(0x0006);
    for (int i = 0; i < points.GetSize(); ++i) {
        points.ElementAt(i).kind |= 0x0004;
    }
    points.ElementAt(4).y = 0;
    points.ElementAt(4).x = 0;  // back at the start
    line.SetPolyline(points);
    std::unique_ptr<CHelplineBaustein> tail(line.SplitAt(2));
    ASSERT_NE(tail, nullptr);
    for (int i = 0; i < line.GetPointCount(); ++i) {
        EXPECT_EQ(line.GetPunktArt(i) & 0x0004, 0) << i;
    }
    EXPECT_TRUE(line.IsOpenPolyline());
    EXPECT_TRUE(tail->IsOpenPolyline());
}

}  // namespace
