// Whole fills fed row by row through the ring: scan rows through a rectangle
// and through an annulus, cut into spans, turned into row records and placed
// with every edge kind and division kind. The stitches must stay on their
// rows or in the turn between two neighbouring rows, keep within the lengths
// the division allows, and come out the same on every run.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "geometry/FloatLine.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/parameters/FlaechenParameter.h"
#include "plenmora/parameters/PlenmoraState.h"
#include "plenmora/scanrows/HashList.h"
#include "plenmora/scanrows/RasterZeilenRing.h"

namespace {

// Rows are horizontal, kRowStep apart (density 400).
constexpr double kRowStep = 2.0;
// A stitch point counts as on a row or a travel this near it: the positions
// along the rows are single precision.
constexpr double kOnLine = 0.01;
// The area may be left by this much: contour crossings lie on polygons, and
// a turn between two crossings on a hole cuts the polygon's corner.
constexpr double kAreaSlack = 0.5;
// A turn point lies this near the straight way from one row's end to the
// next row's start (arcs bulge out by half their chord).
constexpr double kTurnBand = 2.0 * kRowStep;

struct Contour {
    int number;
    uint8_t kind;  // 0 outer contour, 1 hole
    std::vector<CFloatVect> corners;
};

std::vector<CFloatVect> RegularPolygon(double radius, int corners) {
    std::vector<CFloatVect> points;
    for (int k = 0; k < corners; ++k) {
        const double angle = 2.0 * std::numbers::pi * k / corners;
        points.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
    }
    return points;
}

CCurveElement* MakeElement(const Contour& contour) {
    auto element = std::make_unique<CCurveElement>();
    element->m_nNr = uint16_t(contour.number);
    element->m_nKind = contour.kind;
    CSFloatVectArray points;
    for (const CFloatVect& c : contour.corners) {
        points.Add(CSFloatVect(c, PointKind::Straight | PointKind::Closed | PointKind::Corner));
    }
    // Closed by hand: the closing option takes ends 5 or less apart as
    // closed already, and a fine polygon's are.
    points.Add(points.GetAt(0));
    element->m_FirstRail.Create(points, CSpline::OptionPolyline, -1, -1);
    return element.release();
}

// One fill: its contours, its scan rows and the row records of its runs in
// stitching order (each run one area, rows alternating in direction).
struct Fill {
    std::string name;
    std::vector<Contour> contours;
    std::function<bool(const CFloatVect&)> inside;  // with kAreaSlack
    CHashList scanRows;
    std::vector<std::vector<CRasterZeile>> runs;
};

// The scan row at height y with its crossings of every contour, sorted along
// the row from a row point left of the area.
CHashZeile* ScanRow(Fill& fill, const CCurveList& curves, int number, double y) {
    auto* row = new CHashZeile;
    fill.scanRows.AddTail(row);
    row->SetNummer(number);
    row->SetPunkt(CFloatVect(-300.0, y));
    for (POSITION pos = curves.GetHeadPosition(); pos != nullptr;) {
        const CCurveElement* element = curves.GetNext(pos);
        CXSplineLineArray hits;
        row->Schneide(*element->m_pFirstRail, CFloatVect(1, 0), hits);
        for (int i = 0; i < hits.GetSize(); ++i) {
            const CXSplineLine hit = hits.GetAt(i);
            auto* crossing = new CHashElement;
            crossing->m_nWert = 0;
            crossing->m_fAbstand = float(hit.distance);
            crossing->m_fT = float(hit.t);
            crossing->m_nSegment = hit.segment;
            crossing->m_Punkt = hit.point;
            crossing->m_nKurve = int16_t(element->m_nNr);
            crossing->m_nKurvenArt = element->m_nKind;
            row->InsertSorted(crossing);
        }
    }
    return row;
}

// The record of span `span` of a scan row, running along the row when
// forward, else against it.
CRasterZeile Record(CHashZeile* row, int span, bool forward) {
    CHashPaarList pairs;
    row->BuildPaare(pairs, false);
    CRasterZeile record;
    const POSITION at = pairs.FindIndex(span);
    if (at == nullptr) {
        ADD_FAILURE() << "row " << row->GetNummer() << " has no span " << span;
        return record;
    }
    const CHashPaar* pair = pairs.GetAt(at);
    const CHashElement* a = forward ? pair->GetErstes() : pair->GetLetztes();
    const CHashElement* b = forward ? pair->GetLetztes() : pair->GetErstes();
    record.m_Line = CFloatLine(a->m_Punkt, b->m_Punkt);
    record.m_dStartPos = a->m_fAbstand;
    record.m_dEndPos = b->m_fAbstand;
    record.m_pRow = row;
    record.m_StartCurvePos = CSplinePos(a->m_fT, a->m_nSegment, a->m_nKurve);
    record.m_EndCurvePos = CSplinePos(b->m_fT, b->m_nSegment, b->m_nKurve);
    return record;
}

// Appends a run of the spans `span` of the given scan rows; its first row
// starts the run without a connection to what was stitched before.
void AddRun(Fill& fill, const std::vector<CHashZeile*>& rows, int span) {
    std::vector<CRasterZeile> run;
    for (size_t k = 0; k < rows.size(); ++k) {
        run.push_back(Record(rows[k], span, k % 2 == 0));
    }
    run.front().m_nFlags |= CRasterZeile::FlagNoConnection;
    fill.runs.push_back(run);
}

// 200 x 100 rectangle, rows at y = 1, 3, ..., 99: one run.
void BuildRectangle(Fill& fill) {
    fill.name = "rectangle";
    fill.contours = {{0, 0, {{0, 0}, {200, 0}, {200, 100}, {0, 100}}}};
    fill.inside = [](const CFloatVect& p) {
        return p.x >= -kAreaSlack && p.x <= 200 + kAreaSlack && p.y >= -kAreaSlack &&
               p.y <= 100 + kAreaSlack;
    };
    CCurveList curves;
    curves.AddTail(MakeElement(fill.contours[0]));
    std::vector<CHashZeile*> rows;
    for (int k = 0; k < 50; ++k) {
        rows.push_back(ScanRow(fill, curves, k, 1.0 + kRowStep * k));
    }
    AddRun(fill, rows, 0);
}

constexpr double kOuterRadius = 100.0;
constexpr double kInnerRadius = 40.0;
constexpr int kOuterCorners = 120;
constexpr int kInnerCorners = 60;

// Ring of radii 100 and 40 (fine polygons), rows at y = -99, -97, ..., 99.
// Its four areas make two runs, as an area walk would visit them: the cap
// below the hole, the spans left of it and the cap above it continue one
// another; the spans right of the hole, downwards, need a travel.
void BuildAnnulus(Fill& fill) {
    fill.name = "annulus";
    fill.contours = {{0, 0, RegularPolygon(kOuterRadius, kOuterCorners)},
                     {1, 1, RegularPolygon(kInnerRadius, kInnerCorners)}};
    // Inside the outer polygon's circle, outside the inner polygon's inner
    // circle.
    const double holeRadius = kInnerRadius * std::cos(std::numbers::pi / kInnerCorners);
    fill.inside = [holeRadius](const CFloatVect& p) {
        const double r = std::hypot(double(p.x), double(p.y));
        return r <= kOuterRadius + kAreaSlack && r >= holeRadius - kAreaSlack;
    };
    CCurveList curves;
    curves.AddTail(MakeElement(fill.contours[0]));
    curves.AddTail(MakeElement(fill.contours[1]));
    std::vector<CHashZeile*> all;
    std::vector<int> spans;
    std::vector<CHashZeile*> middle;
    for (int k = 0; k < 100; ++k) {
        const double y = -99.0 + kRowStep * k;
        CHashZeile* row = ScanRow(fill, curves, k, y);
        all.push_back(row);
        if (std::fabs(y) < kInnerRadius) {
            middle.push_back(row);
        }
    }
    AddRun(fill, all, 0);
    std::reverse(middle.begin(), middle.end());
    AddRun(fill, middle, 1);
}

struct Settings {
    uint8_t edge;
    uint8_t division;
    bool kurzLang;
};

// Records, for every placed row, the line a simple edge kind stitches it on:
// from the point where the previous row left off to the row's end.
class RecordingParameter : public CFlaechenParameter {
public:
    int32_t PlaceZeilenStiche(CRasterZeilenRing& ring) override {
        const CFloatVect entry = m_AktPunkt;
        const int32_t result = CFlaechenParameter::PlaceZeilenStiche(ring);
        if (const CRasterZeile* placed = ring.GetZeile(-1); placed != nullptr) {
            m_Zeilen.emplace_back(entry, placed->GetEndPoint());
        }
        return result;
    }

    std::vector<CFloatLine> m_Zeilen;
};

// What one fill left: its stitches, the travels between its runs and the
// line of every row from its entry point.
struct Placed {
    CSFloatVectArray stitches;
    std::vector<CFloatLine> travels;
    std::vector<CFloatLine> entries;
};

// Feeds every run as the fills do: a travel to its first row (a running
// stitch of pieces of at most 10), then the rows, then the flush.
void PlaceFill(const Fill& fill, const Settings& s, Placed& out) {
    ResetPlenmoraState();
    RecordingParameter p;
    p.m_RandArt = s.edge;
    p.m_Teilung = s.division;
    p.m_bMitKurzLangRegel = s.kurzLang ? 1 : 0;
    p.m_Rand0Irreg = 80;   // fringe depth 20 % of the row on side 0
    p.m_Rand1Irreg = -30;  // and 3.0 on side 1
    p.m_Dichte = 400;
    for (const Contour& c : fill.contours) {
        p.m_Kurven.AddTail(MakeElement(c));
    }

    CRasterZeilenRing ring(10);
    const CFloatVect start = fill.runs.front().front().GetStartPoint();
    p.StartFill(start.x, start.y);
    for (const std::vector<CRasterZeile>& run : fill.runs) {
        const CFloatVect from = p.GetStartPunkt();
        const CFloatVect to = run.front().GetStartPoint();
        if (!(from == to)) {
            out.travels.emplace_back(from, to);
            const int pieces = int(std::ceil((to - from).GetLength() / 10.0));
            for (int k = 1; k <= pieces; ++k) {
                p.AddStich(from + (to - from) * (double(k) / pieces), 0, true);
            }
        }
        for (const CRasterZeile& record : run) {
            p.PlaceZeilenBisEnde(ring, record);
        }
        p.FlushZeilen(ring);
        EXPECT_EQ(ring.GetCount(), 0) << "a flush places every waiting row";
    }
    p.OutputStiche(p.GetStartPunkt(), out.stitches);
    out.entries = p.m_Zeilen;
}

// A stitch of a row may run diagonally from where the previous row or its
// corner turn left off: a corner point lies half a row step before its row,
// and a corner edge kind whose row is one stitch leaves that stitch to the
// next row, which a fringed end may enter at its start, one row step further.
constexpr double kAcrossRows = 1.5 * kRowStep;

// The widest the fill is along its rows: no row and no entry line is longer.
double ExtentAlongRows(const Fill& fill) {
    double low = 0.0;
    double high = 0.0;
    bool first = true;
    for (const Contour& contour : fill.contours) {
        for (const CFloatVect& c : contour.corners) {
            low = first ? c.x : std::min(low, double(c.x));
            high = first ? c.x : std::max(high, double(c.x));
            first = false;
        }
    }
    return high - low;
}

// The longest stitch a division kind makes: kind 0 leaves each row one stitch
// and kind 1 splits it at its middle (division value 50 %), both entered
// diagonally across at most kAcrossRows; kOnLine covers the single precision
// of the stitch points. The random steps of kind 2 leave no stub shorter than
// the minimal length, so a step may grow by less than it; the grid of kinds 3
// and 4 leaves out points nearer than that to either end of a stretch; kind 5
// keeps its stitch count while the row stays within 15 % of it, and leaves out
// a position within the minimal length of a fringed end. The short-long rule
// may move a row's first stitch on by up to 8.
double LongestStitch(const Fill& fill, const Settings& s, double m) {
    const double rule = s.kurzLang ? 8.0 : 0.0;
    const double extent = ExtentAlongRows(fill);
    switch (s.division) {
        case 0:
            return std::hypot(extent, kAcrossRows) + kOnLine;
        case 1:
            return std::hypot(extent / 2.0, kAcrossRows) + kOnLine;
        case 2:
            return 40.0 + m + rule;  // MaxLaenge
        case 3:
        case 4:
            return 40.0 + 2.0 * m + rule;  // Stichlaenge
        case 5:
            return 1.15 * 40.0 + m + rule;
        default:
            ADD_FAILURE() << "no bound for division kind " << int(s.division);
            return 0.0;
    }
}

std::string Describe(const Fill& fill, const Settings& s) {
    std::ostringstream text;
    text << fill.name << ", edge kind " << int(s.edge) << ", division kind " << int(s.division)
         << (s.kurzLang ? ", short-long rule" : "");
    return text.str();
}

std::string At(const CSFloatVect& p) {
    std::ostringstream text;
    text << "(" << p.x << ", " << p.y << ")";
    return text.str();
}

// Where a stitch point may lie.
class Regions {
public:
    Regions(const Fill& fill, const Placed& placed) : m_Fill(fill), m_Placed(placed) {}

    // The number of the row (counted over all runs) whose line the point is
    // on inside the area; -1 when none.
    int RowOf(const CFloatVect& p) const {
        int index = 0;
        for (const std::vector<CRasterZeile>& run : m_Fill.runs) {
            for (const CRasterZeile& row : run) {
                if (std::fabs(p.y - row.m_Line.A.y) <= kOnLine && m_Fill.inside(p)) {
                    return index;
                }
                ++index;
            }
        }
        return -1;
    }

    // Both points lie on the line of one placed row from its entry point.
    bool OnOneEntryLine(const CFloatVect& p, const CFloatVect& q) const {
        return std::any_of(m_Placed.entries.begin(), m_Placed.entries.end(),
                           [&](const CFloatLine& line) {
                               return line.GetDistanceToSegment(p) <= kOnLine &&
                                      line.GetDistanceToSegment(q) <= kOnLine;
                           });
    }

    // In the strip between two neighbouring rows of a run, near the way from
    // the one's end to the other's start; inside the area unless asked.
    bool InTurn(const CFloatVect& p, bool mayLeave) const {
        if (!mayLeave && !m_Fill.inside(p)) {
            return false;
        }
        for (const std::vector<CRasterZeile>& run : m_Fill.runs) {
            for (size_t k = 0; k + 1 < run.size(); ++k) {
                const double y0 = std::min(run[k].m_Line.A.y, run[k + 1].m_Line.A.y);
                const double y1 = std::max(run[k].m_Line.A.y, run[k + 1].m_Line.A.y);
                const CFloatLine way(run[k].m_Line.B, run[k + 1].m_Line.A);
                if (p.y >= y0 - kOnLine && p.y <= y1 + kOnLine &&
                    way.GetDistanceToSegment(p) <= kTurnBand) {
                    return true;
                }
            }
        }
        return false;
    }

    bool OnTravel(const CFloatVect& p) const {
        return std::any_of(
            m_Placed.travels.begin(), m_Placed.travels.end(),
            [&](const CFloatLine& travel) { return travel.GetDistanceToSegment(p) <= kOnLine; });
    }

private:
    const Fill& m_Fill;
    const Placed& m_Placed;
};

void CheckFill(const Fill& fill, const Settings& s) {
    const std::string what = Describe(fill, s);
    Placed placed;
    PlaceFill(fill, s, placed);
    const CSFloatVectArray& stitches = placed.stitches;
    ASSERT_GT(stitches.GetSize(), 1) << what;
    const Regions regions(fill, placed);
    const double m = 5.0;  // the minimal stitch length of a new parameter
    const double longest = LongestStitch(fill, s, m);
    // The simple edge kinds stitch a row on the line from where the previous
    // row left off (after its fringe) to the row's own end: no turn.
    const bool simple = s.edge <= 2;
    // The arc turns centre each arc between the two row ends: on a slanted
    // edge the longer row's end reaches past the contour by up to half the
    // offset of the ends, within the turn band.
    const bool arcs = s.edge == 5;
    // Both points on one row: on the row's line, or for the simple edge kinds
    // on its line from the entry point.
    auto onOneRow = [&](const CFloatVect& p, const CFloatVect& q) {
        if (simple) {
            return regions.OnOneEntryLine(p, q);
        }
        const int row = regions.RowOf(p);
        return row >= 0 && row == regions.RowOf(q);
    };

    int failures = 0;
    auto fail = [&](const std::string& message) {
        if (++failures <= 5) {
            ADD_FAILURE() << what << ": " << message;
        }
    };
    for (int i = 0; i < stitches.GetSize(); ++i) {
        const CSFloatVect p = stitches.GetAt(i);
        if (!onOneRow(p, p) && !regions.OnTravel(p) && (simple || !regions.InTurn(p, arcs))) {
            fail("stitch " + std::to_string(i) + " " + At(p) + " off every row and turn");
        }
        if (i == 0) {
            continue;
        }
        const CSFloatVect q = stitches.GetAt(i - 1);
        const std::string stitch = "stitch " + std::to_string(i) + " " + At(q) + "-" + At(p);
        const double length = (CFloatVect(p) - CFloatVect(q)).GetLength();
        const bool travel = regions.OnTravel(p) && regions.OnTravel(q);
        const bool alongRow = !travel && onOneRow(p, q);
        // The rows of the other edge kinds keep to the area between their
        // crossings; a line from an entry point may pass over a hole.
        if (alongRow && !simple && !fill.inside((CFloatVect(p) + CFloatVect(q)) * 0.5)) {
            fail(stitch + " leaves the area");
        }
        if (!travel && length > longest) {
            fail(stitch + " longer than " + std::to_string(longest));
        }
        // Only the turns between rows (and the travels) may be shorter.
        if (alongRow && length < m - 1e-3) {
            fail(stitch + " shorter than the minimal length");
        }
    }
    EXPECT_EQ(failures, 0) << what;

    Placed again;
    PlaceFill(fill, s, again);
    ASSERT_EQ(again.stitches.GetSize(), stitches.GetSize()) << what << ": same output every run";
    for (int i = 0; i < stitches.GetSize(); ++i) {
        const CSFloatVect a = stitches.GetAt(i);
        const CSFloatVect b = again.stitches.GetAt(i);
        if (a.x != b.x || a.y != b.y || a.kind != b.kind) {
            ADD_FAILURE() << what << ": stitch " << i << " differs on the second run";
            break;
        }
    }
}

class RowPlacementInvariants : public ::testing::Test {
protected:
    void SetUp() override { ResetPlenmoraState(); }
};

}  // namespace

TEST_F(RowPlacementInvariants, RectangleEveryEdgeAndDivisionKind) {
    Fill fill;
    BuildRectangle(fill);
    for (uint8_t edge = 0; edge <= 8; ++edge) {
        for (uint8_t division = 0; division <= 5; ++division) {
            CheckFill(fill, {edge, division, false});
        }
    }
}

TEST_F(RowPlacementInvariants, AnnulusEveryEdgeAndDivisionKind) {
    Fill fill;
    BuildAnnulus(fill);
    for (uint8_t edge = 0; edge <= 8; ++edge) {
        for (uint8_t division = 0; division <= 5; ++division) {
            CheckFill(fill, {edge, division, false});
        }
    }
}

TEST_F(RowPlacementInvariants, ShortLongRuleKeepsTheInvariants) {
    Fill rectangle;
    BuildRectangle(rectangle);
    Fill annulus;
    BuildAnnulus(annulus);
    for (uint8_t edge : {0, 4, 5, 8}) {
        for (uint8_t division : {2, 3, 5}) {
            CheckFill(rectangle, {edge, division, true});
            CheckFill(annulus, {edge, division, true});
        }
    }
}
