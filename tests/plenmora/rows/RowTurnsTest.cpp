#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "../exports/OutlineShapes.h"

#include "geometry/GeoConstants.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/exports/OutlineExport.h"
#include "plenmora/parameters/FlaechenParameter.h"
#include "plenmora/parameters/PlenmoraState.h"
#include "plenmora/scanrows/RasterZeilenRing.h"

namespace {

constexpr double kEps = 1e-3;

void ExpectVect(const CFloatVect& actual, double x, double y, double tolerance = kEps) {
    EXPECT_NEAR(actual.x, x, tolerance) << "y " << actual.y;
    EXPECT_NEAR(actual.y, y, tolerance) << "x " << actual.x;
}

CRasterZeile StraightRow(CFloatVect a, CFloatVect b) {
    CRasterZeile row;
    row.m_Line = CFloatLine(a, b);
    return row;
}

CFloatVect At(const CFlaechenParameter& p, int i) {
    const CSFloatVect s = p.m_Stiche.GetAt(i);
    return CFloatVect(s.x, s.y);
}

class RowTurn : public ::testing::Test {
protected:
    void SetUp() override { ResetPlenmoraState(); }
};

// Previous row B at y = 0 from (0, 0) to (100, 0), then M at y = -4 running
// back from (100 + offset, -4), and N at y = -8: parallel rows of a fill.
struct ParallelRows {
    CRasterZeilenRing ring{10};
    CZeilenVerbindung link;  // what B left
    int beforeTurn = 0;      // stitches before M's turn
    CFloatVect c0;           // the current point before M's turn
};

// Runs the turn steps of an edge kind for M in the order the row placement
// runs them, after placing B (its last position held back for the corner
// kinds).
void TurnIntoM(CFlaechenParameter& p, ParallelRows& rows, int kind, double offset) {
    p.m_RandArt = uint8_t(kind);
    const bool corner = kind == 4 || kind == 7 || kind == 8;
    CRasterZeilenRing& ring = rows.ring;
    ring.Push(StraightRow(CFloatVect(100, 4), CFloatVect(0, 4)));
    CRasterZeile taken;
    ring.Pop(taken);
    ring.Push(StraightRow(CFloatVect(0, 0), CFloatVect(100, 0)));
    ring.Push(StraightRow(CFloatVect(100 + offset, -4), CFloatVect(0, -4)));
    ring.Push(StraightRow(CFloatVect(0, -8), CFloatVect(100, -8)));

    if (kind == 5) {
        p.BogenEnden(ring);
    }
    ring.Pop(taken);
    CRasterZeile& B = *ring.GetZeile(-1);
    const CFloatVect bEnd = B.GetEndPoint();
    p.StartFill(0.0f, 0.0f);
    p.AddStich(CFloatVect(40, 0), 0, false);
    p.AddStich(corner ? bEnd - CFloatVect(10, 0) : bEnd, 0, false);
    B.m_Vector = bEnd;
    rows.link.Reset();
    rows.link.Append(p.m_Stiche);
    rows.link.m_Enden = CFloatRect(B.GetStartPoint(), bEnd);
    rows.link.m_EndePos = (bEnd - B.GetStartPoint()).GetLength();
    rows.link.m_MehrAlsZweiPositionen = 1;

    rows.beforeTurn = p.m_Stiche.GetSize();
    rows.c0 = p.GetStartPunkt();
    if (kind == 5) {
        p.BogenEnden(ring);
    }
    ring.Pop(taken);
    CRasterZeile& M = *ring.GetZeile(-1);
    const bool noConnect = false;
    bool connected = false;
    bool endChanged = false;
    if (kind == 3 || corner) {
        CFloatVect a;
        CFloatVect b;
        connected = p.VerbindeZeilen(ring, a, b, noConnect, endChanged);
    }
    if (corner && !connected) {
        p.EckStartStich(ring, M.GetStartPoint(), M.GetEndPoint(), noConnect, rows.link);
    }
    if (kind == 5) {
        p.BogenStart(ring);
    } else if (kind == 6) {
        p.TeileVerbindung(rows.c0, M.GetStartPoint(), p.m_RandStichLaenge);
    }
}

// A contour element of the fill whose first rail is the closed polygon.
void AddContour(CFlaechenParameter& p, int number, const std::vector<CFloatVect>& corners) {
    auto* element = new CCurveElement;
    element->m_nNr = uint16_t(number);
    CSFloatVectArray points;
    for (const CFloatVect& c : corners) {
        points.Add(CSFloatVect(c, PointKind::Straight | PointKind::Closed | PointKind::Corner));
    }
    ASSERT_EQ(element->m_FirstRail.Create(points, CSpline::OptionPolyline | CSpline::OptionClosed,
                                          -1, -1),
              1);
    p.m_Kurven.AddTail(element);
}

CSplinePos ContourPos(const CFlaechenParameter& p, int number, const CFloatVect& point) {
    const CSpline& contour = *p.m_Kurven.FindByNr(number, false)->m_pFirstRail;
    double t = 0.0;
    int16_t segment = -1;
    contour.GetNearestPos(point, &t, &segment);
    return CSplinePos(t, segment, number);
}

// The ring after a previous row at y = 4, holding the row along y = 0 that
// ends on contour 0 at (100, 0), with the next row starting on it at
// (120, -4) waiting behind.
void QueueRowEndingAtTheCorner(const CFlaechenParameter& p, CRasterZeilenRing& ring) {
    CRasterZeile taken;
    ring.Push(StraightRow(CFloatVect(100, 4), CFloatVect(0, 4)));
    ring.Pop(taken);
    CRasterZeile m = StraightRow(CFloatVect(0, 0), CFloatVect(100, 0));
    m.m_EndCurvePos = ContourPos(p, 0, CFloatVect(100, 0));
    CRasterZeile n = StraightRow(CFloatVect(120, -4), CFloatVect(0, -4));
    n.m_StartCurvePos = ContourPos(p, 0, CFloatVect(120, -4));
    ring.Push(m);
    ring.Push(n);
    ring.Pop(taken);
}

}  // namespace

TEST_F(RowTurn, EdgeKind6SplitsTheTravelIntoEdgeStitches) {
    CFlaechenParameter p;
    p.m_RandArt = 6;
    p.StartFill(0.0f, 0.0f);
    p.TeileVerbindung(CFloatVect(0, 0), CFloatVect(14, 0), 10.0);
    EXPECT_EQ(p.m_Stiche.GetSize(), 1) << "1.4 pieces are not split";
    p.TeileVerbindung(CFloatVect(0, 0), CFloatVect(30, 0), 10.0);
    ASSERT_EQ(p.m_Stiche.GetSize(), 3);
    ExpectVect(At(p, 1), 10, 0);
    ExpectVect(At(p, 2), 20, 0);
    p.TeileVerbindung(CFloatVect(0, 0), CFloatVect(30, 0), 0.0);
    EXPECT_EQ(p.m_Stiche.GetSize(), 3) << "no edge stitch length, no split";
}

TEST_F(RowTurn, ArcTurnRunsOnTheHalfCircleBetweenTheRows) {
    struct Case {
        uint8_t edge;
        double spacing;
        int stitches;
    };
    // An arc over 4 with edge stitches of 3 has n = 2 (2.09 rounded): one
    // stitch at the apex; over 12 with stitches of 2 it has n = 9.
    for (const Case c : {Case{3, 4.0, 1}, Case{2, 12.0, 8}}) {
        CFlaechenParameter p;
        p.m_RandStichLaenge = c.edge;
        p.StartFill(0.0f, 0.0f);
        p.AddStich(CFloatVect(100, 0), 0, false);
        CRasterZeilenRing ring(10);
        CRasterZeile taken;
        ring.Push(StraightRow(CFloatVect(100, 4), CFloatVect(0, 4)));
        ring.Push(StraightRow(CFloatVect(0, 0), CFloatVect(100, 0)));
        CRasterZeile m = StraightRow(CFloatVect(100, -c.spacing), CFloatVect(0, -c.spacing));
        m.m_nFlags = 0x100;
        ring.Push(m);
        ring.Pop(taken);
        ring.Pop(taken);
        ring.Pop(taken);
        p.BogenStart(ring);
        ASSERT_EQ(p.m_Stiche.GetSize(), 2 + c.stitches) << int(c.edge);
        const CFloatVect centre(100, -c.spacing / 2);
        for (int i = 2; i < p.m_Stiche.GetSize(); ++i) {
            EXPECT_NEAR((At(p, i) - centre).GetLength(), c.spacing / 2, kEps);
            EXPECT_GE(At(p, i).x, 100.0f);
            if (i > 2) {
                EXPECT_LT(At(p, i).y, At(p, i - 1).y) << "from the previous row to this one";
            }
        }
        if (c.stitches == 1) {
            ExpectVect(At(p, 2), 102, -2);
        }
    }
}

TEST_F(RowTurn, GapToThePreviousRowIsTreatedBeyondOnePointZeroFiveStitches) {
    struct Case {
        uint8_t division;
        double gap;  // in nominal stitch lengths
        bool stitched;
    };
    const Case cases[] = {
        {4, 1.04, false}, {4, 1.06, true},  {2, 1.06, true},  {3, 1.06, true},
        {5, 1.06, true},  {0, 1.06, false}, {1, 1.06, false},
    };
    for (const Case& c : cases) {
        CFlaechenParameter p;
        p.m_RandArt = 3;
        p.m_Teilung = c.division;
        p.m_Stichlaenge = 40;
        p.m_MaxLaenge = 40;
        p.StartFill(0.0f, 0.0f);
        p.AddStich(CFloatVect(100, 0), 0, false);
        CRasterZeilenRing ring(10);
        CRasterZeile taken;
        ring.Push(StraightRow(CFloatVect(100, 4), CFloatVect(0, 4)));
        CRasterZeile b = StraightRow(CFloatVect(0, 0), CFloatVect(100, 0));
        b.m_Vector = CFloatVect(100, 0);
        ring.Push(b);
        const double along = std::sqrt(std::pow(c.gap * 40.0, 2) - 16.0);
        const CFloatVect start(100 + along, -4);
        ring.Push(StraightRow(start, CFloatVect(0, -4)));
        ring.Pop(taken);
        ring.Pop(taken);
        ring.Pop(taken);
        CFloatVect a;
        CFloatVect e;
        bool endChanged = true;
        const bool connected = p.VerbindeZeilen(ring, a, e, false, endChanged);
        const std::string label =
            "division " + std::to_string(c.division) + " gap " + std::to_string(c.gap);
        EXPECT_EQ(connected, c.stitched) << label;
        EXPECT_FALSE(endChanged) << label;
        if (c.stitched) {
            ASSERT_EQ(p.m_Stiche.GetSize(), 4) << label;
            ExpectVect(At(p, 2), 100 + along / 2, -2);
            ExpectVect(At(p, 3), start.x, start.y);
        } else {
            EXPECT_EQ(p.m_Stiche.GetSize(), 2) << label;
        }
    }
}

TEST_F(RowTurn, TurnsOfEveryEdgeKindStayBetweenTheRows) {
    // Turn stitches per edge kind for M's start level with B's end, 30
    // beyond it and 30 short of it: a stitched gap (4 steps of at most the
    // stitch length 10), a corner point, one arc stitch, split travels.
    const int expected[9][3] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 4, 0}, {1, 4, 1},
                                {1, 1, 1}, {0, 7, 7}, {1, 4, 1}, {1, 4, 1}};
    for (int kind = 0; kind <= 8; ++kind) {
        for (int o = 0; o < 3; ++o) {
            const double offset = o == 0 ? 0.0 : (o == 1 ? 30.0 : -30.0);
            CFlaechenParameter p;
            p.m_Teilung = 4;
            p.m_Stichlaenge = 10;
            p.m_MinStichlaenge = 3;
            p.m_RandStichLaenge = 4;
            p.m_RunAbst = 8;
            ParallelRows rows;
            TurnIntoM(p, rows, kind, offset);
            const std::string label =
                "edge kind " + std::to_string(kind) + " offset " + std::to_string(offset);

            const CRasterZeile& M = *rows.ring.GetZeile(-1);
            EXPECT_NEAR(M.GetStartPoint().y, -4.0, kEps) << label;
            const int count = p.m_Stiche.GetSize();
            for (int i = rows.beforeTurn; i < count; ++i) {
                EXPECT_LE(At(p, i).y, 0.0 + kEps) << label << " stitch " << i;
                EXPECT_GE(At(p, i).y, -4.0 - kEps) << label << " stitch " << i;
            }
            // The turn leads to the row's start.
            if (count > rows.beforeTurn) {
                EXPECT_LE((At(p, count - 1) - M.GetStartPoint()).GetLength(), 10.0 + 4.0 + kEps)
                    << label;
            }
            EXPECT_EQ(count - rows.beforeTurn, expected[kind][o]) << label;
        }
    }
}

// Rows along x meeting the left rim of a hole of radius 100 round
// (150, 100): near its bottom, where the rim runs nearly along the rows,
// consecutive row ends lie 8 apart along the rows; level with its centre the
// rim crosses them upright.
constexpr double kLochX = 150.0;
constexpr double kLochY = 100.0;
constexpr double kLochR = 100.0;

double LinkerRand(double y) {
    return kLochX - std::sqrt(kLochR * kLochR - (kLochY - y) * (kLochY - y));
}

double AbstandVomLoch(const CFloatVect& p) {
    return (p - CFloatVect(kLochX, kLochY)).GetLength();
}

TEST_F(RowTurn, ArcAndSplitTurnsKeepOutOfAHoleTheRowsBarelyTouch) {
    struct Case {
        int kind;
        double y;       // of M; N runs back 2 below it
        bool alongRim;  // the turn follows the rim
        int stitches;   // turn stitches; -1: an arc of any number
    };
    const Case cases[] = {
        {5, 4.0, true, 2}, {5, 101.0, false, -1}, {6, 4.0, true, 2}, {6, 101.0, false, 0}};
    for (const Case& c : cases) {
        const std::string label =
            "edge kind " + std::to_string(c.kind) + " at y " + std::to_string(c.y);
        CFlaechenParameter p;
        p.m_RandArt = uint8_t(c.kind);
        p.m_RandStichLaenge = 3;
        p.m_RunAbst = 8;
        std::vector<CFloatVect> rim;
        for (int i = 0; i < 360; ++i) {
            const double a = kPi * i / 180.0;
            rim.emplace_back(kLochX + kLochR * std::cos(a), kLochY + kLochR * std::sin(a));
        }
        AddContour(p, 1, rim);
        p.m_Kurven.FindByNr(1, false)->SetKind(CCurveElement::KindHole);

        CRasterZeilenRing ring(10);
        CRasterZeile taken;
        ring.Push(
            StraightRow(CFloatVect(LinkerRand(c.y + 2.0), c.y + 2.0), CFloatVect(0, c.y + 2.0)));
        ring.Pop(taken);
        const CFloatVect endM(LinkerRand(c.y), c.y);
        const CFloatVect startN(LinkerRand(c.y - 2.0), c.y - 2.0);
        CRasterZeile m = StraightRow(CFloatVect(0, c.y), endM);
        m.m_EndCurvePos = ContourPos(p, 1, endM);
        CRasterZeile n = StraightRow(startN, CFloatVect(0, c.y - 2.0));
        n.m_StartCurvePos = ContourPos(p, 1, startN);
        ring.Push(m);
        ring.Push(n);
        if (c.kind == 5) {
            p.BogenEnden(ring);
        }
        ring.Pop(taken);
        const CFloatVect mEnd = ring.GetZeile(-1)->GetEndPoint();
        p.StartFill(0.0f, 0.0f);
        p.AddStich(CFloatVect(20, c.y), 0, false);
        p.AddStich(mEnd, 0, false);
        ring.Pop(taken);
        const CRasterZeile& N = *ring.GetZeile(-1);
        const int before = p.m_Stiche.GetSize();
        if (c.kind == 5) {
            p.BogenStart(ring);
        } else {
            p.TeileWende(ring, mEnd, N.GetStartPoint(), p.m_RandStichLaenge);
        }
        const int count = p.m_Stiche.GetSize();
        if (c.stitches >= 0) {
            EXPECT_EQ(count - before, c.stitches) << label;
        } else {
            EXPECT_GT(count - before, 0) << label;
        }
        if (c.alongRim) {
            // Both rows keep their ends where they meet the rim.
            ExpectVect(mEnd, endM.x, endM.y);
            ExpectVect(N.GetStartPoint(), startN.x, startN.y);
        }
        // No needle in the hole, no step cutting deeper into it than a
        // piece of the rim's polygon.
        CFloatVect last = mEnd;
        for (int i = before - 1; i <= count; ++i) {
            const CFloatVect x = i < count ? At(p, i) : N.GetStartPoint();
            EXPECT_GE(AbstandVomLoch(x), kLochR - 0.01) << label << " stitch " << i;
            if (c.alongRim && i >= before && i < count) {
                EXPECT_NEAR(AbstandVomLoch(x), kLochR, 0.01) << label << " stitch " << i;
            }
            EXPECT_GE(AbstandVomLoch((last + x) * 0.5), kLochR - 0.3) << label << " step " << i;
            last = x;
        }
    }
}

TEST_F(RowTurn, RowReachesIntoAContourCornerItsCrossingMissed) {
    // The contour runs from M's crossing at (100, 0) nearly along M to a
    // corner at (117, -0.2) and then down through N's crossing at (120, -4).
    CFlaechenParameter p;
    AddContour(p, 0,
               {CFloatVect(0, -12), CFloatVect(126.3, -12), CFloatVect(123, -7.8),
                CFloatVect(117, -0.2), CFloatVect(100, 0), CFloatVect(100, 8), CFloatVect(0, 8)});
    CRasterZeilenRing ring(10);
    QueueRowEndingAtTheCorner(p, ring);

    CFloatVect a;
    CFloatVect b;
    bool endChanged = false;
    p.VerbindeZeilen(ring, a, b, true, endChanged);
    EXPECT_TRUE(endChanged);
    const CFloatVect end = ring.GetZeile(-1)->m_Line.B;
    // On the cut through N's start along the contour's lower edge, at the
    // corner.
    ExpectVect(end, 120.0 - 4.0 * 6.0 / 7.6, 0.0, 0.01);
}

TEST_F(RowTurn, RowEndStaysWhereTheContourRunsStraightBetweenTheRows) {
    CFlaechenParameter p;
    AddContour(p, 0,
               {CFloatVect(0, -12), CFloatVect(160, -12), CFloatVect(100, 0), CFloatVect(100, 8),
                CFloatVect(0, 8)});
    CRasterZeilenRing ring(10);
    QueueRowEndingAtTheCorner(p, ring);

    CFloatVect a;
    CFloatVect b;
    bool endChanged = true;
    p.VerbindeZeilen(ring, a, b, true, endChanged);
    EXPECT_FALSE(endChanged);
    ExpectVect(ring.GetZeile(-1)->m_Line.B, 100, 0);
}

TEST_F(RowTurn, ShortLongRuleSetsTheFirstStitchApartFromTheLastOne) {
    // The previous row ended with a stitch of 10 from (40, 0) to (50, 0); the
    // row's first candidate (52, -4) would make a stitch of nearly that
    // length. A point 4 before the end splits the last stitch, and the
    // candidate moves along the row.
    struct Case {
        uint8_t division;
        int16_t rhythm;
        double candidateX;
    };
    const Case cases[] = {
        {4, 3, 52.0 - (8.0 - (std::sqrt(20.0) - 4.0))},
        {3, 2, 52.0 - (20.0 - (10.0 - 10.0 / 4.0))},
        {3, 0, 52.0 - (20.0 - 10.0)},  // no rhythm: no shift
    };
    for (const Case& c : cases) {
        CFlaechenParameter p;
        p.m_bMitKurzLangRegel = 1;
        p.m_Teilung = c.division;
        p.m_Rhythmus = c.rhythm;
        p.m_Stichlaenge = 10;
        p.m_MinStichlaenge = 3;
        p.m_RandArt = 4;
        p.StartFill(0.0f, 0.0f);
        p.AddStich(CFloatVect(40, 0), 0, false);
        p.AddStich(CFloatVect(50, 0), 0, false);
        CZeilenVerbindung link;
        link.Append(p.m_Stiche);
        link.m_Enden = CFloatRect(CFloatVect(0, 0), CFloatVect(50, 0));
        link.m_MehrAlsZweiPositionen = 1;

        const CRasterZeile row = StraightRow(CFloatVect(52, -4), CFloatVect(12, -4));
        CFloatArray positions;
        positions.SetAtGrow(0, 0.0f);
        positions.SetAtGrow(1, 20.0f);
        positions.SetAtGrow(2, 40.0f);
        CFloatVect candidate(52, -4);
        const bool reject = p.PruefeKurzLang(candidate, positions, 0, link, false, row);
        const std::string label =
            "division " + std::to_string(c.division) + " rhythm " + std::to_string(c.rhythm);
        EXPECT_FALSE(reject) << label;
        ASSERT_EQ(p.m_Stiche.GetSize(), 4) << label;
        ExpectVect(At(p, 2), 46, 0);
        ExpectVect(At(p, 3), 50, 0);
        ExpectVect(candidate, c.candidateX, -4);
    }
}

// A curved row starting far before the previous row's end q, which lies
// beside the row's span: the needle steps onto the row curve within one
// stitch of q and runs back along it to the row start in running stitches,
// which the row then covers.
TEST_F(RowTurn, CurvedRowGapIsRunAlongTheRowCurveBackToTheRowStart) {
    CSpline curve;
    CSFloatVectArray nodes;
    for (const CFloatVect& n : {CFloatVect(0, -4), CFloatVect(150, -2), CFloatVect(300, -4)}) {
        nodes.Add(CSFloatVect(n, PointKind::Curved));
    }
    ASSERT_EQ(curve.Create(nodes, 0, -1, -1), 1);

    CFlaechenParameter p;
    p.m_RandArt = 3;
    p.m_Teilung = 4;
    p.m_Stichlaenge = 40;
    p.m_RunMax = 30;
    p.m_RunMin = 10;
    const CFloatVect q(150, 6);
    p.StartFill(0.0f, 0.0f);
    p.AddStich(q, 0, false);
    const int before = p.m_Stiche.GetSize();

    CRasterZeilenRing ring(10);
    CRasterZeile taken;
    ring.Push(StraightRow(CFloatVect(300, 10), CFloatVect(0, 10)));
    CRasterZeile b = StraightRow(CFloatVect(0, 6), q);
    b.m_Vector = q;
    ring.Push(b);
    CRasterZeile m;
    m.m_pCurve = &curve;
    m.m_dStartPos = 20.0;
    m.m_dEndPos = 280.0;
    m.m_Line = CFloatLine(curve.GetPoint(20.0, -1), curve.GetPoint(280.0, -1));
    ring.Push(m);
    for (int i = 0; i < 3; ++i) {
        ring.Pop(taken);
    }

    CFloatVect a;
    CFloatVect e;
    bool endChanged = true;
    EXPECT_TRUE(p.VerbindeZeilen(ring, a, e, false, endChanged));
    EXPECT_FALSE(endChanged);
    const int count = p.m_Stiche.GetSize();
    ASSERT_GE(count - before, 4);
    EXPECT_LE((At(p, before) - q).GetLength(), 40.0 + kEps);
    for (int i = before; i < count; ++i) {
        EXPECT_LT(curve.GetNearestPos(At(p, i), nullptr, nullptr), 0.01) << "stitch " << i;
        if (i > before) {
            // The run's walker may stretch a stitch by up to half when it
            // shares out a short last one.
            EXPECT_LE((At(p, i) - At(p, i - 1)).GetLength(), 1.5 * 30.5) << "stitch " << i;
            EXPECT_LT(At(p, i).x, At(p, i - 1).x) << "stitch " << i;
        }
    }
    ExpectVect(At(p, count - 1), curve.GetPoint(20.0, -1).x, curve.GetPoint(20.0, -1).y);
}

namespace {

// FNV-1a over every stitch's coordinates and kind, bit for bit: any stitch
// moved by the last bit changes it.
uint64_t StitchHash(const CSFloatVectArray& stitches) {
    uint64_t hash = 14695981039346656037ull;
    const auto add = [&hash](const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            hash = (hash ^ bytes[i]) * 1099511628211ull;
        }
    };
    for (int i = 0; i < stitches.GetSize(); ++i) {
        const CSFloatVect s = stitches.GetAt(i);
        uint32_t bits[2];
        std::memcpy(&bits[0], &s.x, sizeof bits[0]);
        std::memcpy(&bits[1], &s.y, sizeof bits[1]);
        add(bits, sizeof bits);
        add(&s.kind, sizeof s.kind);
    }
    return hash;
}

// A 100 x 80 mm plate with up to five circular holes of random size and
// place, none nearer than 3 mm to another or to the edge, rows at a random
// angle.
void ZufallsPlatte(Outlinestruct& record, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    outline_fixtures::SetzeKopf(record);
    outline_fixtures::SetzeAussenKontur(record,
                                        outline_fixtures::Rechteck(0.0, 0.0, 1000.0, 800.0));
    outline_shapes::SetzeWinkel(record, 180.0 * unit(random));
    std::vector<CFloatVect> centres;
    std::vector<double> radii;
    for (int attempt = 0; attempt < 100 && centres.size() < 5; ++attempt) {
        const double r = 30.0 + 120.0 * unit(random);
        const CFloatVect c(r + 30.0 + (940.0 - 2.0 * r) * unit(random),
                           r + 30.0 + (740.0 - 2.0 * r) * unit(random));
        bool clear = true;
        for (size_t k = 0; k < centres.size(); ++k) {
            clear = clear && (centres[k] - c).GetLength() > radii[k] + r + 30.0;
        }
        if (clear) {
            centres.push_back(c);
            radii.push_back(r);
            record.m_Loecher.AddTail(outline_fixtures::Kreis(c.x, c.y, r));
        }
    }
    record.m_StartPunkt = CFloatVect(0.0, 0.0);
    record.m_EndPunkt = CFloatVect(1000.0, 800.0);
}

void ZufallsPlatte7(Outlinestruct& record) {
    ZufallsPlatte(record, 7u);
}

}  // namespace

// The arc and split turns on the hole-tangent plate and a seeded random
// plate give exactly the stitches they gave when their checks against the
// holes were first made right: a faster check must not move one stitch.
TEST_F(RowTurn, ArcAndSplitFillsOfHoledPlatesKeepTheirStitches) {
    struct Case {
        outline_shapes::Form form;
        const char* name;
        RandArt kind;
        uint16_t underlay;
        int stitches;
        uint64_t hash;
    };
    const Case cases[] = {
        {outline_fixtures::Platte300x300, "300 x 300", RandArt::Bogen, 0, 118529,
         7906923417656704827ull},
        {outline_fixtures::Platte300x300, "300 x 300", RandArt::Bogen, 0x0A, 141231,
         2750205420533717964ull},
        {outline_fixtures::Platte300x300, "300 x 300", RandArt::Geteilt, 0, 116057,
         1454744653965849339ull},
        {outline_fixtures::Platte300x300, "300 x 300", RandArt::Geteilt, 0x0A, 138759,
         5867637446225479688ull},
        {ZufallsPlatte7, "random 7", RandArt::Bogen, 0, 11397, 4155469252872208099ull},
        {ZufallsPlatte7, "random 7", RandArt::Geteilt, 0, 10763, 13081140004707009555ull},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.name << ", edge kind " << int(c.kind) << ", underlay " << c.underlay);
        auto record = outline_shapes::Record(c.form, c.underlay);
        record->m_RandArt = uint8_t(c.kind);
        CSFloatVectArray out;
        ASSERT_EQ(OutlineBerechnen(*record, out, 0), 1) << record->m_Status;
        EXPECT_EQ(out.GetSize(), c.stitches);
        EXPECT_EQ(StitchHash(out), c.hash);
    }
}
