// The scan rows of a macro fill: the edge lines that keep the macro's
// height inside, the common row grid of all contours, and the separation
// of crossings that the overhang pushes together.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../exports/OutlineShapes.h"
#include "plenmora/scanrows/HashList.h"
#include "plenmora/scanrows/HashZeile.h"

namespace {

using namespace outline_shapes;

constexpr double kSchritt = 20.0;  // row step of the macro rows

// A macro of the unit box, height units high, rows kSchritt apart at 0
// degrees.
void SetzeMakroRecord(Outlinestruct& record, double height, double minX = 0.0, double maxX = 1.0) {
    SetzeMakro(record);
    SetzeWinkel(record, 0.0);
    record.m_MakroEcke1 = CFloatVect(minX, 0.0);
    record.m_MakroEcke2 = CFloatVect(maxX, 1.0);
    record.m_MakroHoehe = float(height);
    record.m_Dichte = kSchritt * COutlineParameter::kDichteProZeilenSchritt;
}

struct MakroZeilen {
    explicit MakroZeilen(Outlinestruct& record) {
        p.LoadOutline(record);
        ok = BereiteKonturenVor(p) && p.BildeMakroZeilen(rows, p.m_Kurven) == 1;
    }
    ~MakroZeilen() { rows.DeleteAll(); }
    // The crossings of contour nr in row, in row order.
    static std::vector<const CHashElement*> Kreuzungen(const CHashZeile& row, int nr) {
        std::vector<const CHashElement*> out;
        for (POSITION pos = row.m_Elemente.GetHeadPosition(); pos != nullptr;) {
            const CHashElement* e = row.m_Elemente.GetNext(pos);
            if (e->m_nKurve == nr) {
                out.push_back(e);
            }
        }
        return out;
    }
    COutlineParameter p;
    CHashList rows;
    bool ok = false;
};

// The right side x = 600 - y / 2 of a trapezoid: an edge line e above the
// row pulls the row's exit in by e / 2.
TEST(BildeMakroZeilen, EdgeLinesPullTheRowEndsInByTheMacroHeightAtMost098Rows) {
    struct Case {
        const char* name;
        double height;
        double edge;
    };
    const Case cases[] = {
        {"short macro: half its height", 10.0, 5.0},
        {"tall macro: 0.98 row steps", 80.0, 0.98 * kSchritt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Outlinestruct record;
        SetzeKopf(record);
        SetzeAussenKontur(record, Polygon({CFloatVect(0, 0), CFloatVect(600, 0),
                                           CFloatVect(400, 400), CFloatVect(0, 400)}));
        SetzeMakroRecord(record, c.height);
        MakroZeilen fill(record);
        ASSERT_TRUE(fill.ok) << fill.p.GetFehler();
        int checked = 0;
        for (POSITION pos = fill.rows.GetHeadPosition(); pos != nullptr;) {
            const CHashZeile* row = fill.rows.GetNext(pos);
            const double y = row->GetZeilenpunkt().y;
            const auto crossings = MakroZeilen::Kreuzungen(*row, 0);
            if (y < 50.0 || y > 350.0) {
                continue;
            }
            ASSERT_EQ(crossings.size(), 2u) << y;
            const double exitX = crossings[1]->m_Punkt.x;
            EXPECT_NEAR((600.0 - y / 2.0 - exitX) * 2.0, c.edge, 0.05) << y;
            EXPECT_NEAR(crossings[0]->m_Punkt.x, 0.0, 0.05) << y;
            EXPECT_NEAR(crossings[1]->m_Punkt.y, y, 0.01);
            ++checked;
        }
        EXPECT_GT(checked, 10);
    }
}

TEST(BildeMakroZeilen, HoleRowsLieOnTheOuterContoursGrid) {
    Outlinestruct record;
    RechteckFlaeche(record);
    record.m_Loecher.AddTail(Rechteck(200, 105, 350, 247));
    SetzeMakroRecord(record, 10.0);
    MakroZeilen fill(record);
    ASSERT_TRUE(fill.ok) << fill.p.GetFehler();
    int holeRows = 0;
    double previousY = 1e9;
    for (POSITION pos = fill.rows.GetHeadPosition(); pos != nullptr;) {
        const CHashZeile* row = fill.rows.GetNext(pos);
        const double y = row->GetZeilenpunkt().y;
        // One row step apart, downwards.
        if (previousY < 1e9) {
            EXPECT_NEAR(previousY - y, kSchritt, 1e-3);
        }
        previousY = y;
        const auto hole = MakroZeilen::Kreuzungen(*row, 1);
        // Rows whose band (5 above and below) meets the hole cross it.
        const bool meets = y + 5.0 > 105.0 && y - 5.0 < 247.0;
        EXPECT_EQ(hole.size(), meets ? 2u : 0u) << y;
        if (hole.size() == 2) {
            ++holeRows;
            EXPECT_NEAR(hole[0]->m_Punkt.x, 200.0, 0.05);
            EXPECT_NEAR(hole[1]->m_Punkt.x, 350.0, 0.05);
            EXPECT_EQ(double(hole[0]->m_Punkt.y), double(row->GetZeilenpunkt().y));
        }
    }
    EXPECT_GE(holeRows, 7);
}

TEST(BildeMakroZeilen, OverhangWidensAndCrossingsPushedTogetherStayApart) {
    // A U-shaped hole: a row crosses it at 200, 300, 310 and 400. An
    // overhang of 20 on both sides widens both pieces into each other.
    Outlinestruct record;
    RechteckFlaeche(record);
    record.m_Loecher.AddTail(Polygon({CFloatVect(200, 100), CFloatVect(400, 100),
                                      CFloatVect(400, 300), CFloatVect(310, 300),
                                      CFloatVect(310, 150), CFloatVect(300, 150),
                                      CFloatVect(300, 300), CFloatVect(200, 300)}));
    SetzeMakroRecord(record, 10.0, -0.5, 1.5);
    MakroZeilen fill(record);
    ASSERT_TRUE(fill.ok) << fill.p.GetFehler();
    int checked = 0;
    for (POSITION pos = fill.rows.GetHeadPosition(); pos != nullptr;) {
        const CHashZeile* row = fill.rows.GetNext(pos);
        const double y = row->GetZeilenpunkt().y;
        const auto outer = MakroZeilen::Kreuzungen(*row, 0);
        ASSERT_EQ(outer.size() % 2, 0u);
        if (outer.size() == 2 && y > 20.0 && y < 380.0) {
            // The area's span grows by the overhang, but its edge lines
            // pull it back to the upright sides.
            EXPECT_NEAR(outer[0]->m_Punkt.x, 0.0, 0.05) << y;
            EXPECT_NEAR(outer[1]->m_Punkt.x, 600.0, 0.05) << y;
        }
        const auto hole = MakroZeilen::Kreuzungen(*row, 1);
        if (y < 170.0 || y > 280.0) {
            continue;
        }
        ASSERT_EQ(hole.size(), 4u) << y;
        EXPECT_NEAR(hole[0]->m_fAbstand - hole[0]->m_Punkt.x, row->GetZeilenpunkt().x * -1.0, 0.05);
        const double x[4] = {hole[0]->m_Punkt.x, hole[1]->m_Punkt.x, hole[2]->m_Punkt.x,
                             hole[3]->m_Punkt.x};
        SCOPED_TRACE(y);
        EXPECT_NEAR(x[0], 180.0, 0.05);
        EXPECT_NEAR(x[1], 320.0, 0.05);
        EXPECT_NEAR(x[2], 321.0, 0.05);
        EXPECT_NEAR(x[3], 420.0, 0.05);
        ++checked;
    }
    EXPECT_GT(checked, 3);
}

TEST(BildeMakroZeilen, ZeroRowStepFailsWithMinusSeven) {
    Outlinestruct record;
    RechteckFlaeche(record);
    SetzeMakroRecord(record, 10.0);
    COutlineParameter p;
    p.LoadOutline(record);
    ASSERT_TRUE(BereiteKonturenVor(p));
    p.m_Dichte = 0.0;
    CHashList rows;
    EXPECT_EQ(p.BildeMakroZeilen(rows, p.m_Kurven), 0);
    EXPECT_EQ(p.GetFehler(), -7);
    EXPECT_TRUE(rows.IsEmpty());
}

}  // namespace
