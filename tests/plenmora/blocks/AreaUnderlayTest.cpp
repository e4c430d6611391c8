// One area underlay course: its direction, its row settings, and what it
// gives back afterwards.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../outline/SectionFixture.h"
#include "plenmora/areas/AreaList.h"
#include "plenmora/curves/CurveList.h"
#include "plenmora/parameters/OutlineParameter.h"
#include "plenmora/scanrows/HashElement.h"
#include "plenmora/scanrows/HashList.h"
#include "plenmora/scanrows/RasterZeilenRing.h"

namespace {

using namespace outline_fixtures;

// The row settings the row placement saw while an underlay course ran.
struct Einstellungen {
    // The fields are filled by position from the braced list in PlaceZeilenStiche, so both orders
    // must match; a swap between fields of like type would compile unnoticed.
    uint8_t teilung;
    int16_t rhythmus;
    uint8_t randArt;
    uint16_t stichlaenge;
    double dichte;
    int32_t swing;
};

struct MerkenderParameter : COutlineParameter {
    // The settings are copied before the base class places the row, because the course puts the
    // outline's own values back at its end and they could not be read afterwards. Calls without a
    // section record are passed on unrecorded.
    int32_t PlaceZeilenStiche(CRasterZeilenRing& ring) override {
        if (HasAbschnittRecord()) {
            gesehen.push_back({m_Teilung, m_Rhythmus, m_RandArt, m_Stichlaenge, m_Dichte,
                               m_DeckstichSwing});
        }
        return COutlineParameter::PlaceZeilenStiche(ring);
    }
    // Grows by one entry per recorded call, so equal settings repeat; an empty vector means no row
    // of a course reached the placement.
    std::vector<Einstellungen> gesehen;
};

// A fill of record with its travel rails, ready for an underlay course from
// curve nr.
struct UnterlegerFill {
    // The record must be complete before it comes here, since LoadOutline runs first. ok tells
    // only whether the contour preparation succeeded; the rails are computed either way, so tests
    // assert ok before calling Lege.
    explicit UnterlegerFill(Outlinestruct& record) {
        parameter.LoadOutline(record);
        ok = BereiteKonturenVor(parameter);
        parameter.BerechneInnenkonturen(parameter.m_Kurven,
                                        COutlineParameter::InnenkonturModus::Schiene);
        // areas only borrows these two addresses. It is declared after parameter and rows, so it
        // is destroyed before both.
        areas.m_pRows = &rows;
        areas.m_pCurves = &parameter.m_Kurven;
    }
    ~UnterlegerFill() { rows.DeleteAll(); }
    // Starts the course on segment 0 of the given curve at parameter 20. The tests expect 1 for a
    // course that was laid and 0 for none.
    int32_t Lege(int curve, int32_t angle) {
        CCurvePosition position;
        position.m_nCurve = int16_t(curve);
        position.m_nSegment = 0;
        position.m_dT = 20.0;
        return parameter.FuelleUnterlegerFlaeche(rows, areas, position, angle);
    }
    MerkenderParameter parameter;
    CHashList rows;
    CAreaList areas;
    bool ok = false;
};

// The angle in degrees (0 to 180) along which the rows of the course run:
// that of the two crossings of its first row with any.
double ZeilenWinkel(const CHashList& rows) {
    // Rows with fewer than two crossings have no direction and are skipped.
    for (POSITION pos = rows.GetHeadPosition(); pos != nullptr;) {
        const CHashZeile* row = rows.GetNext(pos);
        if (row->m_Elemente.GetCount() >= 2) {
            const CFloatVect a(row->m_Elemente.GetHead()->m_Punkt);
            const CFloatVect b(row->m_Elemente.GetTail()->m_Punkt);
            double angle = std::atan2(b.y - a.y, b.x - a.x) * 180.0 / M_PI;
            // Folding by 180 makes the result independent of which end of the row comes first: -15
            // and 165 are the same line and both give 165.
            return angle < 0.0 ? angle + 180.0 : angle;
        }
    }
    // Lies outside the range of real angles, so a course without a usable row fails the comparison
    // even where 0 is expected.
    return -1.0;
}

// For the line at 30 turned by 45, the clockwise turn gives 30 - 45 = -15, which ZeilenWinkel
// reports as 165.
TEST(FuelleUnterlegerFlaeche, RowsRunAtTheAngleToTheLinesMeanDirection) {
    struct Case {
        const char* name;
        int lines;  // 0: none, 1: the record's line at 30 degrees, 2: two opposite lines
        int32_t angle;
        double expected;
    };
    const Case cases[] = {
        {"no lines: along x", 0, 0, 0.0},
        {"no lines, turned by 90", 0, 90, 90.0},
        // The geometry library turns clockwise in these y-up coordinates.
        {"the line at 30, turned by 45", 1, 45, 165.0},
        {"opposite lines sum to nothing: along x", 2, 0, 0.0},
    };
    for (const Case& c : cases) {
        Outlinestruct record;
        RechteckFlaeche(record);
        if (c.lines == 0) {
            record.m_Richtungslinien.DeleteAll();
        } else if (c.lines == 2) {
            // The first line runs 700 in +x and the second 700 in -x, so their directions cancel
            // although neither line is empty.
            SetzeLagelinien(record, {Lagelinie({CFloatVect(-50, -50), CFloatVect(650, -50)}),
                                     Lagelinie({CFloatVect(650, 450), CFloatVect(-50, 450)})});
        }
        UnterlegerFill fill(record);
        ASSERT_TRUE(fill.ok) << c.name;
        ASSERT_EQ(fill.Lege(0, c.angle), 1) << c.name;
        EXPECT_NEAR(ZeilenWinkel(fill.rows), c.expected, 0.5) << c.name;
        EXPECT_FALSE(fill.parameter.gesehen.empty()) << c.name;
    }
}

TEST(FuelleUnterlegerFlaeche, RowSettingsOfTheCourseAndBit0x10KeepsTheRhythm) {
    for (const bool keep : {false, true}) {
        Outlinestruct record;
        RechteckFlaeche(record);
        record.m_UnterlegerArt = keep ? 0x10 : 0;
        // Differs from the 2 expected without the bit, so a kept rhythm can be told from a
        // replaced one.
        record.m_Rhythmus = 7;
        record.m_UnterlegerFlaeche1 = 33;
        record.m_UnterlegerSwing2 = 4;
        UnterlegerFill fill(record);
        ASSERT_TRUE(fill.ok);
        ASSERT_EQ(fill.Lege(0, 0), 1);
        // Without this check the loop below would pass on an empty vector.
        ASSERT_FALSE(fill.parameter.gesehen.empty());
        for (const Einstellungen& s : fill.parameter.gesehen) {
            EXPECT_EQ(s.teilung, keep ? 0 : 3);
            EXPECT_EQ(s.rhythmus, keep ? 7 : 2);
            EXPECT_EQ(s.randArt, keep ? 0 : 4);
            EXPECT_EQ(s.stichlaenge, 33);
            // The rows are spread to span the area exactly.
            EXPECT_NEAR(s.dichte, double(record.m_UnterlegerDichte), 0.01 * s.dichte);
            EXPECT_EQ(s.swing, 4);
        }
    }
}

TEST(FuelleUnterlegerFlaeche, GivesEverySettingBackAndDropsLinesOfOnePoint) {
    Outlinestruct record;
    RechteckFlaeche(record);
    // Goes in before the fill loads the record; the count of 1 checked after the course shows that
    // this line was dropped and the two-point one stayed.
    record.m_Richtungslinien.AddTail(Lagelinie({CFloatVect(5, 5)}));
    UnterlegerFill fill(record);
    ASSERT_TRUE(fill.ok);
    COutlineParameter& p = fill.parameter;
    CSFloatVectArray makro;
    makro.Add(CSFloatVect(CFloatVect(1, 2), 0));
    makro.Add(CSFloatVect(CFloatVect(3, 4), 0));
    p.m_pMakroKurve = &makro;
    const double dichte = p.GetZeilenDichte();
    const uint8_t teilung = p.m_Teilung;
    const int16_t rhythmus = p.m_Rhythmus;
    const uint8_t randArt = p.m_RandArt;
    const uint16_t stichlaenge = p.m_Stichlaenge;
    const int32_t swing = p.m_DeckstichSwing;
    const uint16_t runAbst = p.m_RunAbst;
    // The address is kept, not the contents, because the course must put back the same list object
    // rather than an equal copy.
    CSFloatVectArrayList* lines = p.m_pRichtungslinien;
    const CFloatVect direction = p.GetRichtung();
    const int curves = p.m_Kurven.GetCount();
    const CCurveElement* head = p.m_Kurven.GetHead();

    ASSERT_EQ(fill.Lege(0, 0), 1);
    // makro is declared after fill and so destroyed before it; clearing the pointer keeps the
    // parameter from outliving what it points to.
    p.m_pMakroKurve = nullptr;

    // Exact equality on a double is intended: the saved value has to return unchanged, not be
    // computed anew.
    EXPECT_EQ(p.GetZeilenDichte(), dichte);
    EXPECT_EQ(p.m_Teilung, teilung);
    EXPECT_EQ(p.m_Rhythmus, rhythmus);
    EXPECT_EQ(p.m_RandArt, randArt);
    EXPECT_EQ(p.m_Stichlaenge, stichlaenge);
    EXPECT_EQ(p.m_DeckstichSwing, swing);
    EXPECT_EQ(p.m_RunAbst, runAbst);
    EXPECT_EQ(p.GetAbschnittRecord(), 0);
    ASSERT_EQ(makro.GetSize(), 2);
    EXPECT_EQ(makro.GetAt(1).x, 3.0f);
    EXPECT_EQ(p.m_pRichtungslinien, lines);
    ASSERT_EQ(lines->GetCount(), 1);
    EXPECT_EQ(p.GetRichtung().x, direction.x);
    EXPECT_EQ(p.GetRichtung().y, direction.y);
    EXPECT_EQ(p.m_Kurven.GetCount(), curves);
    EXPECT_EQ(p.m_Kurven.GetHead(), head);
    // The head curve must again use its own built-in rail, not one set for the course.
    EXPECT_EQ(head->m_pFirstRail, &head->m_FirstRail);
    EXPECT_EQ(fill.areas.m_pCurves, &p.m_Kurven);
    EXPECT_FALSE(fill.areas.IsEmpty());
}

TEST(FuelleUnterlegerFlaeche, ABlockStartingOnAHoleGetsNone) {
    Outlinestruct record;
    RechteckMitLoch(record);
    UnterlegerFill fill(record);
    ASSERT_TRUE(fill.ok);
    // Counted after the set-up, so that a difference can come only from the course.
    const int stitches = fill.parameter.m_Stiche.GetSize();
    EXPECT_EQ(fill.Lege(1, 0), 0);
    EXPECT_EQ(fill.parameter.GetAbschnittRecord(), 0);
    EXPECT_EQ(fill.parameter.m_Stiche.GetSize(), stitches);
    // The previous test finds areas left after a laid course; here none may remain.
    EXPECT_TRUE(fill.areas.IsEmpty());
}

}  // namespace
