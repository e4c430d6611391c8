#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "plenmora/parameters/PlenmoraState.h"
#include "plenmora/parameters/RunningParameter.h"
#include "plenmora/rows/BeanStitch.h"
#include "plenmora/running/RunningEmission.h"
#include "plenmora/running/RunningPositions.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTol = 1e-3;

// An open polyline of straight segments; the nodes listed in corners are
// marked as corners.
void MakePolyline(CSpline& spline, const std::vector<CFloatVect>& points,
                  const std::vector<int>& corners = {}) {
    CSFloatVectArray nodes;
    for (const CFloatVect& p : points) {
        nodes.Add(CSFloatVect(p, PointKind::Straight));
    }
    for (const int i : corners) {
        nodes.ElementAt(i).kind |= PointKind::Corner;
    }
    ASSERT_EQ(spline.Create(nodes, 0, -1, -1), 1);
}

void FillPositions(const CSpline& spline, const std::vector<double>& lengths, CSPArray& out) {
    out.RemoveAll();
    for (const double s : lengths) {
        out.Add(spline.GetPos(s));
    }
}

double Distance(const CFloatVect& a, const CFloatVect& b) {
    return std::hypot(double(a.x) - b.x, double(a.y) - b.y);
}

void ExpectPoint(const CFloatVect& actual, double x, double y, const std::string& what) {
    EXPECT_NEAR(actual.x, x, kTol) << what;
    EXPECT_NEAR(actual.y, y, kTol) << what;
}

std::vector<CFloatVect> ToVector(const CSFloatVectArray& points) {
    std::vector<CFloatVect> out;
    for (int i = 0; i < points.GetSize(); ++i) {
        out.push_back(points.GetAt(i));
    }
    return out;
}

// Emits the positions of a piece starting at index 0, whose first point is
// put into the result first as the placement does.
CSFloatVectArray Emit(const CRunningParameter& parameter, const CSpline& spline,
                      CSPArray& positions, int swing, double shift, uint8_t* side, bool plain,
                      const CFloatVect& endVector = CFloatVect()) {
    CSFloatVectArray result;
    result.Add(CSFloatVect(spline.GetPointAtPos(positions.GetAt(0)), 0));
    parameter.EmitStiche(spline, positions, result, 0, CSplinePos(), swing, shift, CFloatVect(),
                         endVector, side, plain ? 1 : 0);
    return result;
}

// Emit over the positions at the given lengths.
CSFloatVectArray EmitAt(const CRunningParameter& parameter, const CSpline& spline,
                        const std::vector<double>& lengths, int swing, double shift, uint8_t* side,
                        bool plain, const CFloatVect& endVector = CFloatVect()) {
    CSPArray positions;
    FillPositions(spline, lengths, positions);
    return Emit(parameter, spline, positions, swing, shift, side, plain, endVector);
}

}  // namespace

// Stitch repeat 1 sets the point once; each further pair of repeats goes back
// over the stitch and forward again.
TEST(RunningEmission, StitchRepeatReturnsOverTheStitch) {
    struct Case {
        const char* name;
        int16_t repeat;
        std::vector<CFloatVect> expected;
    };
    const CFloatVect prev(0.0, 0.0);
    const CFloatVect p(10.0, 0.0);
    const std::vector<Case> cases = {
        {"once", 1, {prev, p}},
        {"two", 2, {prev, p, prev, p}},
        {"three", 3, {prev, p, prev, p}},
        {"four", 4, {prev, p, prev, p, prev, p}},
    };
    for (const Case& c : cases) {
        CRunningParameter parameter;
        parameter.m_StichRepeat = c.repeat;
        CSFloatVectArray result;
        result.Add(CSFloatVect(prev, 0));
        parameter.EmitStich(result, p, CFloatVect(1.0, 0.0), false);
        EXPECT_EQ(ToVector(result), c.expected) << c.name;
    }
}

// The bean stitch is the shared bean-stitch pattern from the previous stitch
// to the new point, with StichRepeat passes and BohnenstichBreite.
TEST(RunningEmission, BeanStitchUsesThePatternFromThePreviousStitch) {
    CRunningParameter parameter;
    parameter.m_Bohnenstich = 1;
    parameter.m_StichRepeat = 5;
    parameter.m_BohnenstichBreite = 4;
    const CFloatVect prev(3.0, 4.0);
    const CFloatVect p(23.0, 4.0);

    CSFloatVectArray result;
    result.Add(CSFloatVect(prev, 0));
    parameter.EmitStich(result, p, CFloatVect(1.0, 0.0), false);

    CSFloatVectArray expected;
    expected.Add(CSFloatVect(prev, 0));
    AddBohnenstich(expected, prev, p, 5, 4);
    EXPECT_EQ(ToVector(result), ToVector(expected));
}

// At a corner the swing goes along the bisector, 1 / cos(half angle) times
// as far, or 1 / 0.3 times at a hairpin; the side byte picks the side.
TEST(RunningEmission, CornerSwingFollowsTheBisector) {
    struct Case {
        const char* name;
        std::vector<CFloatVect> line;
        uint8_t side;
        double factor;
        CFloatVect direction;  // unit bisector towards the swing, for side 1
    };
    const double r = std::sqrt(0.5);
    const std::vector<Case> cases = {
        {"right angle left", {{0, 0}, {100, 0}, {100, 100}}, 1, std::sqrt(2.0), {-r, r}},
        {"right angle right", {{0, 0}, {100, 0}, {100, 100}}, 0, std::sqrt(2.0), {-r, r}},
        {"hairpin", {{0, 0}, {100, 0}, {0, 4}}, 1, 1.0 / 0.3, {-1, 0}},
    };
    for (const Case& c : cases) {
        CSpline spline;
        MakePolyline(spline, c.line, {1});
        CRunningParameter parameter;
        uint8_t side = c.side;
        const CSFloatVectArray result =
            EmitAt(parameter, spline, {0.0, 100.0, spline.GetLength()}, 10, 1.0, &side, true);
        ASSERT_EQ(result.GetSize(), 3) << c.name;
        const CFloatVect corner(100.0, 0.0);
        const CFloatVect offset = result.GetAt(1) - corner;
        EXPECT_NEAR(offset.GetLength(), 10.0 * c.factor, 0.01) << c.name;
        const double sign = c.side != 0 ? 1.0 : -1.0;
        EXPECT_NEAR(offset.Dot(c.direction) / offset.GetLength(), sign, 0.01) << c.name;
        // The last point is not swung.
        ExpectPoint(result.GetAt(2), c.line.back().x, c.line.back().y, c.name);
    }
}

// On a straight piece the interior points alternate left and right by the
// swing, the end stays on the line, and the side byte goes on into the next
// piece.
TEST(RunningEmission, StraightSwingAlternatesAndCarriesTheSide) {
    CSpline spline;
    MakePolyline(spline, {{0, 0}, {100, 0}});
    CRunningParameter parameter;
    uint8_t side = 1;
    CSFloatVectArray result =
        EmitAt(parameter, spline, {0, 20, 40, 60, 80, 100}, 10, 1.0, &side, true);
    ASSERT_EQ(result.GetSize(), 6);
    const double expectedY[] = {0, 10, -10, 10, -10, 0};
    for (int i = 0; i < 6; ++i) {
        ExpectPoint(result.GetAt(i), 20.0 * i, expectedY[i], "point " + std::to_string(i));
    }
    // Four swung points and the end: the next piece starts on the right.
    EXPECT_EQ(side, 0);
    const CSFloatVectArray next = EmitAt(parameter, spline, {0, 50, 100}, 10, 1.0, &side, true);
    ExpectPoint(next.GetAt(1), 50.0, -10.0, "next piece");
}

// Shift 0 is a whole stitch with the swing on the other side; the positions
// themselves stay where they are.
TEST(RunningEmission, ShiftZeroIsAWholeStitchSwungTheOtherWay) {
    CSpline spline;
    MakePolyline(spline, {{0, 0}, {100, 0}});
    CRunningParameter parameter;
    uint8_t sideA = 1;
    uint8_t sideB = 1;
    const std::vector<double> lengths = {0, 25, 50, 75, 100};
    CSPArray positions;
    FillPositions(spline, lengths, positions);
    const CSFloatVectArray zero = EmitAt(parameter, spline, lengths, 8, 0.0, &sideA, true);
    const CSFloatVectArray whole = EmitAt(parameter, spline, lengths, -8, 1.0, &sideB, true);
    EXPECT_EQ(ToVector(zero), ToVector(whole));

    CSPArray shifted;
    FillPositions(spline, lengths, shifted);
    ShiftPositionen(spline, shifted, 1.0);
    ASSERT_EQ(shifted.GetSize(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(shifted.GetAt(i).segment, positions.GetAt(i).segment);
        EXPECT_EQ(shifted.GetAt(i).t, positions.GetAt(i).t);
        EXPECT_EQ(shifted.GetAt(i).tag, 0);
    }
}

// Shift 0.5 moves every stitch point half way back; a corner keeps its own
// place too, unswung, and the end is appended unswung.
TEST(RunningEmission, HalfShiftKeepsCornersUnswung) {
    CSpline spline;
    MakePolyline(spline, {{0, 0}, {60, 0}, {60, 60}}, {1});
    CSPArray positions;
    FillPositions(spline, {0, 30, 60, 90, 120}, positions);
    ShiftPositionen(spline, positions, 0.5);
    const std::vector<double> expected = {0, 15, 45, 60, 75, 105, 120};
    const std::vector<bool> unswung = {false, false, false, true, false, false, true};
    ASSERT_EQ(positions.GetSize(), int(expected.size()));
    for (int i = 0; i < positions.GetSize(); ++i) {
        EXPECT_NEAR(spline.GetLengthAtPos(positions.GetAt(i)), expected[i], kTol) << i;
        EXPECT_EQ((uint16_t(positions.GetAt(i).tag) & kStichPosOhneSwing) != 0, unswung[i]) << i;
    }

    CRunningParameter parameter;
    uint8_t side = 1;
    const CSFloatVectArray result =
        EmitAt(parameter, spline, {0, 30, 60, 90, 120}, 10, 0.5, &side, true);
    ASSERT_EQ(result.GetSize(), 7);
    ExpectPoint(result.GetAt(1), 15.0, 10.0, "first shifted point, swung left");
    ExpectPoint(result.GetAt(3), 60.0, 0.0, "corner, not swung");
    ExpectPoint(result.GetAt(6), 60.0, 60.0, "end");
}

// A cross stitch goes out QuerstichBreite from each point at QuerstichWinkel
// to the running direction and back; width 0 gives none.
TEST(RunningEmission, CrossStitchAtEachPoint) {
    CSpline spline;
    MakePolyline(spline, {{0, 0}, {100, 0}});
    CRunningParameter parameter;
    parameter.m_QuerstichBreite = 5;
    parameter.m_QuerstichWinkel = 90;
    uint8_t side = 0;
    const CSFloatVectArray result = EmitAt(parameter, spline, {0, 50, 100}, 0, 1.0, &side, false);
    // Start, then (point, cross end, point) for the interior point and the end.
    ASSERT_EQ(result.GetSize(), 7);
    for (const int i : {1, 4}) {
        const CFloatVect p = result.GetAt(i);
        EXPECT_EQ(result.GetAt(i + 2), result.GetAt(i));
        const CFloatVect arm = result.GetAt(i + 1) - p;
        EXPECT_NEAR(arm.GetLength(), 5.0, kTol) << i;
        EXPECT_NEAR(arm.x, 0.0, kTol) << "perpendicular to the line at " << i;
    }

    parameter.m_QuerstichBreite = 0;
    const CSFloatVectArray none = EmitAt(parameter, spline, {0, 50, 100}, 0, 1.0, &side, false);
    EXPECT_EQ(none.GetSize(), 3);
}

// Plain passes carry no decoration, whatever is set.
TEST(RunningEmission, PlainEmitsOnlyThePoints) {
    CSpline spline;
    MakePolyline(spline, {{0, 0}, {100, 0}});
    CRunningParameter parameter;
    parameter.m_QuerstichBreite = 5;
    parameter.m_StichRepeat = 3;
    parameter.m_Bohnenstich = 1;
    uint8_t side = 0;
    const CSFloatVectArray result =
        EmitAt(parameter, spline, {0, 40, 80, 100}, 0, 1.0, &side, true, CFloatVect(0.0, 3.0));
    ASSERT_EQ(result.GetSize(), 4);
    // The end vector moves the last point.
    ExpectPoint(result.GetAt(3), 100.0, 3.0, "end");
}

// The result is the start index of a following piece; a piece without
// stitches after its start emits nothing. LaufeKurve is the same emission.
TEST(RunningEmission, ReturnsTheCarryForTheNextPiece) {
    CSpline spline;
    MakePolyline(spline, {{0, 0}, {100, 0}});
    CRunningParameter parameter;
    CSFloatVectArray result;
    CSPArray positions;
    FillPositions(spline, {0, 30, 60, 100}, positions);
    EXPECT_EQ(parameter.EmitStiche(spline, positions, result, 0, CSplinePos(), 5, 1.0, CFloatVect(),
                                   CFloatVect(), nullptr, 0),
              2);
    EXPECT_EQ(result.GetSize(), 3);

    CSFloatVectArray none;
    EXPECT_EQ(parameter.EmitStiche(spline, positions, none, 3, CSplinePos(), 5, 1.0, CFloatVect(),
                                   CFloatVect(), nullptr, 0),
              0);
    EXPECT_EQ(none.GetSize(), 0);

    CSFloatVectArray viaLaufeKurve;
    CSPArray again;
    FillPositions(spline, {0, 30, 60, 100}, again);
    EXPECT_EQ(parameter.LaufeKurve(spline, again, viaLaufeKurve, 0, CSplinePos(), 5, 1.0,
                                   CFloatVect(), CFloatVect(), nullptr, 0),
              2);
    EXPECT_EQ(ToVector(viaLaufeKurve), ToVector(result));
}

// Distance from p to the curve, measured on a dense sampling of it: an
// oracle independent of the curve's own nearest-point search.
double DistanceToSampledCurve(const std::vector<CFloatVect>& samples, const CFloatVect& p) {
    double best = 1e300;
    for (size_t i = 1; i < samples.size(); ++i) {
        const CFloatVect a = samples[i - 1];
        const CFloatVect ab = samples[i] - a;
        const double len2 = ab.Dot(ab);
        const double u = len2 > 0.0 ? std::clamp((p - a).Dot(ab) / len2, 0.0, 1.0) : 0.0;
        best = std::min(best, Distance(p, a + ab * u));
    }
    return best;
}

// On seeded random curves, every stitch point lies on the curve or within
// the swing's reach of it (1 / 0.3 of the swing at most, at hairpins); with
// whole stitches no stitch is longer than the position walk allows (one and
// a half stitch lengths) plus the two swings; the piece ends on the curve's
// end.
TEST(RunningEmission, StitchesStayWithinTheSwingOfTheCurve) {
    std::mt19937 rng(4711);
    std::uniform_real_distribution<double> coordinate(-300.0, 300.0);
    const int swings[] = {0, 15};
    const double shifts[] = {1.0, 0.5, 0.1};
    constexpr int kStichLaenge = 30;
    constexpr double kSampleStep = 0.5;
    for (int curve = 0; curve < 6; ++curve) {
        CSFloatVectArray nodes;
        for (int i = 0; i < 5; ++i) {
            const uint16_t kind = curve % 2 == 0 ? PointKind::Straight : PointKind::Curved;
            nodes.Add(CSFloatVect(coordinate(rng), coordinate(rng), kind));
        }
        CSpline spline;
        ASSERT_EQ(spline.Create(nodes, 0, -1, -1), 1);
        std::vector<CFloatVect> samples;
        // Segment by segment, so that every node is a sample.
        for (int k = 0; k < spline.GetSegmentCount(); ++k) {
            for (double t = 0.0; t < spline.GetSegmentLength(k); t += kSampleStep) {
                samples.push_back(spline.GetPoint(t, k));
            }
        }
        samples.push_back(spline.GetPoint(spline.GetLength(), -1));

        for (const int swing : swings) {
            for (const double shift : shifts) {
                CSPArray positions;
                CalcStichPositionen(spline, kStichLaenge, 15, positions, -1, -1, -1.0, -1.0, 1,
                                    false);
                CRunningParameter parameter;
                uint8_t side = 0;
                const CSFloatVectArray result =
                    Emit(parameter, spline, positions, swing, shift, &side, true);
                const std::string where = "curve " + std::to_string(curve) + " swing " +
                                          std::to_string(swing) + " shift " + std::to_string(shift);
                const double reach = swing / 0.3 + 0.01;
                for (int i = 1; i < result.GetSize(); ++i) {
                    EXPECT_LE(DistanceToSampledCurve(samples, result.GetAt(i)), reach)
                        << where << " point " << i;
                    if (shift == 1.0) {
                        EXPECT_LE(Distance(result.GetAt(i - 1), result.GetAt(i)),
                                  1.5 * kStichLaenge + 2.0 * swing / 0.3 + kTol)
                            << where << " stitch " << i;
                    }
                }
                EXPECT_LT(Distance(result.GetLast(), samples.back()), kTol) << where;
            }
        }
    }
}

// Irregular swing draws from the run time's generator: the same seed gives
// the same stitches, and every offset is a part of the swing.
TEST(RunningEmission, IrregularSwingIsDeterministicAfterSeeding) {
    CSpline spline;
    MakePolyline(spline, {{0, 0}, {400, 0}});
    CRunningParameter parameter;
    parameter.m_RunSwingIrreg = 1;
    const auto run = [&] {
        ResetPlenmoraState();
        SeedRandFromPoint(CFloatVect(12.0, 34.0));
        uint8_t side = 1;
        std::vector<double> lengths;
        for (int i = 0; i <= 20; ++i) {
            lengths.push_back(20.0 * i);
        }
        return EmitAt(parameter, spline, lengths, 12, 1.0, &side, true);
    };
    const CSFloatVectArray first = run();
    const CSFloatVectArray second = run();
    EXPECT_EQ(ToVector(first), ToVector(second));

    bool varies = false;
    for (int i = 1; i + 1 < first.GetSize(); ++i) {
        const double y = std::fabs(first.GetAt(i).y);
        EXPECT_LE(y, 12.0 + kTol) << i;
        varies = varies || std::fabs(y - std::fabs(first.GetAt(1).y)) > 0.5;
    }
    EXPECT_TRUE(varies);
    ResetPlenmoraState();
}
