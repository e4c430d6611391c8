// The macro motifs along one row: the grid shift from row to row, the
// mirroring of alternate rows, whole or clipped motifs, and the joins of the
// cut points along the contour.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "../exports/OutlineShapes.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "plenmora/scanrows/HashList.h"
#include "plenmora/scanrows/HashZeile.h"
#include "plenmora/scanrows/RasterZeile.h"
#include "plenmora/scanrows/RasterZeilenRing.h"

namespace {

using namespace outline_shapes;

constexpr double kAbstand = 40.0;  // the macro distance and width
constexpr double kOben = 400.0;    // the top side of the rectangle

// The 600 x 400 rectangle with a macro of the given points (unit box,
// 40 wide, 20 high, every 40 units) and macro flags.
struct MotivFill {
    MotivFill(std::initializer_list<CFloatVect> motif, uint8_t flags) {
        RechteckFlaeche(record);
        SetzeWinkel(record, 0.0);
        SetzeMakro(record);
        record.m_MakroKurve.RemoveAll();
        for (const CFloatVect& m : motif) {
            record.m_MakroKurve.Add(CSFloatVect(m, 0));
        }
        record.m_MakroFlags = flags;
        p.LoadOutline(record);
        ok = BereiteKonturenVor(p);
    }

    // The stitches the motifs of one straight row from a to b add; the
    // row's reference point (where the motif grid starts) lies at x = gridX.
    std::vector<CFloatVect> Zeile(const CFloatVect& a, const CFloatVect& b, int number,
                                  double gridX = 5.0) {
        CHashZeile scan;
        scan.SetNummer(number);
        scan.SetPunkt(CFloatVect(gridX, a.y));
        CRasterZeile row;
        row.m_Line = CFloatLine(a, b);
        row.m_pRow = &scan;
        return Motive(row, (b - a).GetLength());
    }

    // The stitches the motifs of row, length long, add.
    std::vector<CFloatVect> Motive(const CRasterZeile& row, double length) {
        CRasterZeilenRing ring(10);
        ring.Push(row);
        CRasterZeile taken;
        ring.Pop(taken);
        CFloatArray positions;
        positions.SetAtGrow(0, 0.0f);
        positions.SetAtGrow(1, float(length));
        const int before = p.m_Stiche.GetSize();
        p.PlaceMakroZeile(positions, ring);
        std::vector<CFloatVect> out;
        for (int i = before; i < p.m_Stiche.GetSize(); ++i) {
            out.emplace_back(p.m_Stiche.GetAt(i));
        }
        return out;
    }

    Outlinestruct record;
    COutlineParameter p;
    bool ok = false;
};

// Where the motif points of a row lie on the grid: x mod the distance of
// the stitches away from the row's ends.
std::vector<int> Phasen(const std::vector<CFloatVect>& stitches) {
    std::vector<int> out;
    for (const CFloatVect& s : stitches) {
        if (s.x > 50.0 && s.x < 550.0) {
            const int phase = int(std::lround(std::fmod(s.x - 5.0, kAbstand)));
            if (std::find(out.begin(), out.end(), phase) == out.end()) {
                out.push_back(phase);
            }
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

TEST(PlaceMakroZeile, TheGridShiftsByMakroVerschubPercentFromRowToRow) {
    struct Case {
        int32_t verschub;
        std::vector<int> secondRow;
    };
    const Case cases[] = {{0, {4, 12}}, {50, {24, 32}}, {150, {24, 32}}, {25, {14, 22}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.verschub);
        MotivFill fill({CFloatVect(0.1, 0.5), CFloatVect(0.3, 0.5)}, 0);
        ASSERT_TRUE(fill.ok);
        fill.p.m_MakroVerschub = c.verschub;
        EXPECT_EQ(Phasen(fill.Zeile(CFloatVect(5, 200), CFloatVect(595, 200), 0)),
                  (std::vector<int>{4, 12}));
        EXPECT_EQ(Phasen(fill.Zeile(CFloatVect(5, 220), CFloatVect(595, 220), 1)), c.secondRow);
    }
}

TEST(PlaceMakroZeile, AlternateRowsAreMirroredUnlessFlagBitZero) {
    for (uint8_t flags : {uint8_t(0), COutlineParameter::kMakroNieSpiegeln}) {
        SCOPED_TRACE(int(flags));
        MotivFill fill({CFloatVect(0.2, 0.2), CFloatVect(0.6, 0.8)}, flags);
        ASSERT_TRUE(fill.ok);
        // The sign of the motif's first point against its row, per row.
        auto firstPointSide = [&](double y, int number) {
            int side = 0;
            for (const CFloatVect& s : fill.Zeile(CFloatVect(5, y), CFloatVect(595, y), number)) {
                if (s.x > 50.0 && s.x < 550.0 &&
                    std::lround(std::fmod(s.x - 5.0, kAbstand)) == 8) {
                    const int here = s.y > y ? 1 : -1;
                    EXPECT_TRUE(side == 0 || side == here);
                    side = here;
                }
            }
            return side;
        };
        const int row0 = firstPointSide(200.0, 0);
        const int row1 = firstPointSide(220.0, 1);
        EXPECT_EQ(row1, -1);
        EXPECT_EQ(row0, flags == 0 ? 1 : -1);
    }
}

bool HatSchnittBei600(const std::vector<CFloatVect>& stitches) {
    return std::any_of(stitches.begin(), stitches.end(),
                       [](const CFloatVect& s) { return std::fabs(s.x - 600.0) < 0.01; });
}

TEST(PlaceMakroZeile, FlagBitTwoPlacesMotifsWholeOrNotAtAll) {
    // The motif on the grid 15 + 40 k reaches beyond the side x = 600 at
    // 575 + 34.
    const std::initializer_list<CFloatVect> motif = {CFloatVect(0.2, 0.5), CFloatVect(0.5, 0.5),
                                                     CFloatVect(0.85, 0.5)};
    MotivFill clipped(motif, 0);
    ASSERT_TRUE(clipped.ok);
    const auto cut = clipped.Zeile(CFloatVect(5, 200), CFloatVect(595, 200), 0, 15.0);
    EXPECT_TRUE(HatSchnittBei600(cut));
    for (const CFloatVect& s : cut) {
        EXPECT_LE(s.x, 600.01);
        EXPECT_GE(s.x, -0.01);
    }

    MotivFill whole(motif, COutlineParameter::kMakroGanzOderNicht);
    ASSERT_TRUE(whole.ok);
    const auto placed = whole.Zeile(CFloatVect(5, 200), CFloatVect(595, 200), 0, 15.0);
    EXPECT_FALSE(HatSchnittBei600(placed));
    // Each motif that is placed brings its base point and its three points;
    // the one across the side is placed whole.
    for (const CFloatVect& s : placed) {
        const long phase = std::lround(std::fmod(s.x - 15.0 + 400.0, kAbstand));
        EXPECT_TRUE(phase == 0 || phase == 8 || phase == 20 || phase == 34) << s.x;
    }
    EXPECT_EQ(placed.size() % 4, 0u);
    EXPECT_TRUE(std::any_of(placed.begin(), placed.end(),
                            [](const CFloatVect& s) { return std::fabs(s.x - 609.0) < 0.01; }));
}

// The groups of consecutive stitches on the top side y = 400: each motif
// leaves the area there and comes back.
std::vector<std::vector<CFloatVect>> SchnittGruppen(const std::vector<CFloatVect>& stitches) {
    std::vector<std::vector<CFloatVect>> groups;
    bool open = false;
    for (const CFloatVect& s : stitches) {
        const bool onTop = std::fabs(s.y - kOben) < 0.01;
        if (onTop && !open) {
            groups.emplace_back();
        }
        if (onTop) {
            groups.back().push_back(s);
        }
        open = onTop;
    }
    return groups;
}

TEST(PlaceMakroZeile, CutPointsAreJoinedAlongTheContourOnlyWhenFarApart) {
    // The motif rises 10 above its row at y = 395 for 32 of its 40 units:
    // it leaves the area at x + 2 and comes back at x + 38, 36 apart.
    struct Case {
        const char* name;
        uint16_t runMax;
        uint16_t runMin;
        uint8_t flags;
        double step;  // 0: exit and entry joined directly, else the run's longest step
    };
    const Case cases[] = {
        {"closer than RunMax: joined directly", 40, 10, 0, 0.0},
        {"RunMax 10: a run along the contour", 10, 3, 0, 10.0},
        {"flag bit 3: never a run", 10, 3, COutlineParameter::kMakroOhneKonturLauf, 0.0},
        {"RunMax and RunMin 0 act as 20 and 5", 0, 0, 0, 20.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MotivFill fill({CFloatVect(0.0, 0.5), CFloatVect(0.1, 1.0), CFloatVect(0.9, 1.0),
                        CFloatVect(1.0, 0.5)},
                       uint8_t(c.flags | COutlineParameter::kMakroNieSpiegeln));
        ASSERT_TRUE(fill.ok);
        fill.p.m_RunMax = c.runMax;
        fill.p.m_RunMin = c.runMin;
        const auto stitches = fill.Zeile(CFloatVect(5, 395), CFloatVect(595, 395), 0);
        for (const CFloatVect& s : stitches) {
            ASSERT_LE(s.y, kOben + 0.01) << s.x;
        }
        const auto groups = SchnittGruppen(stitches);
        ASSERT_GE(groups.size(), 10u);
        for (size_t g = 1; g + 1 < groups.size(); ++g) {
            const std::vector<CFloatVect>& group = groups[g];
            if (c.step == 0.0) {
                EXPECT_EQ(group.size(), 2u) << "group " << g << " at " << group[0].x;
            } else {
                // At least two steps of at most the run length between the cuts.
                double longest = 0.0;
                int steps = 0;
                for (size_t i = 1; i < group.size(); ++i) {
                    const double length = (group[i] - group[i - 1]).GetLength();
                    longest = std::max(longest, length);
                    steps += length > 0.01 ? 1 : 0;
                }
                EXPECT_GE(steps, int(std::ceil(36.0 / c.step))) << "group " << g;
                EXPECT_LE(longest, c.step + 0.01) << "group " << g;
            }
            EXPECT_NEAR(groups[g].back().x - groups[g].front().x, 36.0, 0.05);
        }
    }
}


// A row curve along the straight line from a to b.
void SetzeGeradeKurve(CHashZeile& row, const CFloatVect& a, const CFloatVect& b) {
    CSFloatVectArray points;
    points.Add(CSFloatVect(a, PointKind::Straight));
    points.Add(CSFloatVect(b, PointKind::Straight));
    row.SetKurve(CSpline(points, false));
}

// The spike of each motif (its stitches at one x): its length from the
// lowest to the highest stitch, by x.
std::vector<std::pair<double, double>> Spitzen(const std::vector<CFloatVect>& stitches) {
    std::vector<std::pair<double, double>> out;
    for (const CFloatVect& s : stitches) {
        auto same = std::find_if(out.begin(), out.end(),
                                 [&](const auto& e) { return std::fabs(e.first - s.x) < 0.01; });
        if (same == out.end()) {
            out.emplace_back(s.x, 0.0);
        }
    }
    for (auto& [x, length] : out) {
        double lo = 1e9;
        double hi = -1e9;
        for (const CFloatVect& s : stitches) {
            if (std::fabs(s.x - x) < 0.01) {
                lo = std::min(lo, double(s.y));
                hi = std::max(hi, double(s.y));
            }
        }
        length = hi - lo;
    }
    return out;
}

TEST(PlaceMakroZeile, FlagBitFourScalesTheHeightOnCurvedRowsByTheSpacingToTheNeighbourRow) {
    // A vertical spike through the middle of the unit box, 20 high at the
    // row step of 20. Row 1 runs along y = 200; its neighbour, row 0, falls
    // away from it: the spacing grows from 10 at x = 0 by 1 every 30.
    const double slope = 1.0 / 30.0;
    const auto neighbourY = [slope](double x) { return 190.0 - slope * x; };
    const double cosine = 1.0 / std::sqrt(1.0 + slope * slope);
    struct Case {
        const char* name;
        uint8_t flags;
        bool curved;
        bool inList;
        bool scaled;
    };
    const Case cases[] = {
        {"bit 4 on a curved row", COutlineParameter::kMakroHoeheNachAbstand, true, true, true},
        {"without bit 4", 0, true, true, false},
        {"bit 4 on a straight row", COutlineParameter::kMakroHoeheNachAbstand, false, true, false},
        {"bit 4 on a row of another list", COutlineParameter::kMakroHoeheNachAbstand, true, false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MotivFill fill({CFloatVect(0.5, 0.0), CFloatVect(0.5, 1.0), CFloatVect(0.5, 0.0)},
                       uint8_t(c.flags | COutlineParameter::kMakroNieSpiegeln));
        ASSERT_TRUE(fill.ok);
        ASSERT_DOUBLE_EQ(fill.p.GetZeilenSchritt(), 20.0);
        CHashList rows;
        auto* neighbour = new CHashZeile;
        neighbour->SetNummer(0);
        SetzeGeradeKurve(*neighbour, CFloatVect(-100.0, neighbourY(-100.0)),
                         CFloatVect(700.0, neighbourY(700.0)));
        rows.AddTail(neighbour);
        auto* scan = new CHashZeile;
        scan->SetNummer(1);
        scan->m_nWert = 1;
        SetzeGeradeKurve(*scan, CFloatVect(0.0, 200.0), CFloatVect(600.0, 200.0));
        CHashZeile stranger;
        stranger.SetNummer(1);
        stranger.m_nWert = 1;
        SetzeGeradeKurve(stranger, CFloatVect(0.0, 200.0), CFloatVect(600.0, 200.0));
        rows.AddTail(scan);
        fill.p.m_Bereiche.m_pRows = &rows;

        CRasterZeile row;
        CHashZeile& own = c.inList ? *scan : stranger;
        row.m_pRow = &own;
        row.m_Line = CFloatLine(CFloatVect(0.0, 200.0), CFloatVect(600.0, 200.0));
        if (c.curved) {
            row.m_pCurve = const_cast<CSpline*>(own.GetKurve());
            row.m_dStartPos = 0.0;
            row.m_dEndPos = 600.0;
        }
        const std::vector<CFloatVect> stitches = fill.Motive(row, 600.0);
        fill.p.m_Bereiche.m_pRows = nullptr;

        int measured = 0;
        for (const auto& [x, length] : Spitzen(stitches)) {
            if (x < 60.0 || x > 540.0) {
                continue;  // motifs cut at the sides
            }
            ++measured;
            // The spacing where the spike stands, square to the neighbour.
            const double spacing = (200.0 - neighbourY(x)) * cosine;
            EXPECT_NEAR(length, c.scaled ? spacing : 20.0, 0.05) << "spike at x " << x;
        }
        EXPECT_GE(measured, 10);
        rows.DeleteAll();
    }
}

}  // namespace
