#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>

#include "SectionFixture.h"
#include "geometry/FloatLine.h"
#include "geometry/Spline.h"
#include "plenmora/curves/CurveList.h"
#include "plenmora/parameters/OutlineParameter.h"
#include "plenmora/scanrows/HashList.h"
#include "plenmora/scanrows/RasterZeile.h"

using namespace outline_fixtures;

namespace {

CSFloatVectArray Linie(std::initializer_list<CFloatVect> points) {
    CSFloatVectArray line;
    for (const CFloatVect& p : points) {
        line.Add(CSFloatVect(p, 0));
    }
    return line;
}

// A prepared fill of two side contours, the contour that holds the end
// position of its block (the block of the entry crossing), the end point, and
// a row record of that contour.
class MerkeNaechsteZeile : public ::testing::Test {
protected:
    void SetUp() override {
        ZweiNebenkonturen(record);
        fill = std::make_unique<AbschnittFill>(record);
        if (!fill->prepared) {
            return;
        }
        endCurve =
            fill->parameter.m_Kurven.FindByNr(fill->rows.m_pEintrittsElement->m_nKurve, false);
        if (endCurve->m_SecondPos.segment >= 0) {
            e = endCurve->m_pFirstRail->GetPointAtPos(endCurve->m_SecondPos);
        }
        row.m_StartCurvePos.tag = int16_t(endCurve->m_nNr);
    }

    Outlinestruct record;
    std::unique_ptr<AbschnittFill> fill;
    const CCurveElement* endCurve = nullptr;
    CFloatVect e;
    CRasterZeile row;
};

}  // namespace

TEST(PruefeLaufrichtung, TellsWhetherThePolylineRunsFromAToB) {
    const CSFloatVectArray l = Linie({CFloatVect(0, 0), CFloatVect(100, 0), CFloatVect(100, 100)});
    struct Case {
        const char* name;
        CFloatVect a, b;
        bool expected;
    };
    const Case cases[] = {
        {"a on the first segment, b on the second", CFloatVect(10, 5), CFloatVect(95, 60), true},
        {"the other way", CFloatVect(95, 60), CFloatVect(10, 5), false},
        {"one segment, b's foot farther on", CFloatVect(20, -3), CFloatVect(70, 4), true},
        {"one segment, b's foot behind", CFloatVect(70, 4), CFloatVect(20, -3), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(COutlineParameter::PruefeLaufrichtung(l, c.a, c.b), c.expected) << c.name;
    }
    EXPECT_FALSE(COutlineParameter::PruefeLaufrichtung(Linie({CFloatVect(0, 0)}), CFloatVect(),
                                                       CFloatVect(1, 1)));
}

TEST_F(MerkeNaechsteZeile, KeepsTheFirstOfTheRowLinksPassingNearestTheEndPoint) {
    ASSERT_TRUE(fill->prepared);
    COutlineParameter& p = fill->parameter;
    ASSERT_GE(endCurve->m_SecondPos.segment, 0);
    struct Step {
        const char* name;
        int rowIndex;
        double distance;  // of the row link from the end point
        int keptRow;
        bool underlay = false;
    };
    const Step steps[] = {
        {"the first row is kept", 3, 40.0, 3},
        {"an equally near row is not", 4, 40.0, 3},
        {"a farther row is not", 5, 80.0, 3},
        {"a nearer row replaces it", 6, 10.0, 6},
        {"nothing while an underlay course runs", 7, 1.0, 6, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        row.m_pRow = fill->rows.FindZeile(s.rowIndex);
        p.m_Verbindung.RemoveAll();
        p.m_Verbindung.Add(CSFloatVect(e + CFloatVect(-50, s.distance), 0));
        p.m_Verbindung.Add(CSFloatVect(e + CFloatVect(50, s.distance), 0));
        p.m_AbschnittRecord = s.underlay ? 1 : 0;
        p.MerkeNaechsteZeile(row);
        EXPECT_EQ(p.m_BesteZeile.m_ZeilenNr, s.keptRow);
    }
    EXPECT_NEAR(p.m_BesteZeile.m_Abstand, 10.0, 1e-3);
    EXPECT_EQ(p.m_BesteZeile.m_Punkte.GetSize(), 2);

    // A contour outside the end point's block has no end position.
    p.m_AbschnittRecord = 0;
    p.m_BesteZeile.Reset();
    for (POSITION pos = p.m_Kurven.GetHeadPosition(); pos != nullptr;) {
        const CCurveElement* curve = p.m_Kurven.GetNext(pos);
        if (curve->m_SecondPos.segment < 0) {
            row.m_StartCurvePos.tag = int16_t(curve->m_nNr);
        }
    }
    ASSERT_NE(row.m_StartCurvePos.tag, int16_t(endCurve->m_nNr));
    p.MerkeNaechsteZeile(row);
    EXPECT_EQ(p.m_BesteZeile.m_ZeilenNr, -1);
}

namespace {

// What NaechstesSegment is to give: every segment measured, the first one
// nearer than below taken.
int NaechstesSegmentJedesGemessen(const CSFloatVectArray& line, const CFloatVect& p,
                                  double* distance, double below) {
    int nearest = -1;
    double best = below;
    for (int i = 0; i + 1 < line.GetSize(); ++i) {
        const double d = CFloatLine(line[i], line[i + 1]).GetDistanceToSegment(p);
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    *distance = best;
    return nearest;
}

}  // namespace

// The search leaves segments out by their ends' sides of a square around p
// and by their boxes: it must still find what measuring every segment
// finds, for lines of every length (the ends are taken eight at a time, in
// blocks of 32), bounds at, just above and just below the true distance,
// repeated segments (the first wins) and coordinates far from the origin.
TEST(NaechstesSegment, FindsWhatMeasuringEverySegmentFinds) {
    uint32_t state = 12345u;
    auto zufall = [&state](double low, double high) {
        state = state * 1664525u + 1013904223u;
        return low + (high - low) * double(state >> 8) / double(1u << 24);
    };
    int gefunden = 0;
    for (int fall = 0; fall < 3000; ++fall) {
        const double mitte = fall % 3 == 0 ? 0.0 : (fall % 3 == 1 ? 250.0 : -30000.0);
        const double weite = fall % 5 == 0 ? 0.5 : 40.0;
        CSFloatVectArray line;
        // Short lines, and lines about the lengths where the search's
        // blocks of points and groups of eight end.
        constexpr int kLaengen[] = {9, 15, 16, 17, 31, 32, 33, 40, 61, 62, 63, 64, 65, 100};
        const int count = fall % 2 == 0 ? fall % 9 : kLaengen[(fall / 2) % std::size(kLaengen)];
        for (int i = 0; i < count; ++i) {
            line.Add(CSFloatVect(mitte + zufall(-weite, weite), mitte + zufall(-weite, weite), 0));
        }
        if (count >= 4 && fall % 4 == 0) {
            // The first segment again, at the end.
            const CSFloatVect a = line[0];
            const CSFloatVect b = line[1];
            line.Add(a);
            line.Add(b);
        }
        const CFloatVect p(mitte + zufall(-2.0 * weite, 2.0 * weite),
                           mitte + zufall(-2.0 * weite, 2.0 * weite));
        double exakt = 0.0;
        NaechstesSegmentJedesGemessen(line, p, &exakt, kFarAway);
        for (const double below : {kFarAway, exakt, std::nextafter(exakt, kFarAway),
                                   std::nextafter(exakt, 0.0), exakt * 0.5, 0.0}) {
            double erwartet = 0.0;
            const int soll = NaechstesSegmentJedesGemessen(line, p, &erwartet, below);
            double abstand = -1.0;
            EXPECT_EQ(COutlineParameter::NaechstesSegment(line, p, &abstand, below), soll)
                << "case " << fall << ", bound " << below;
            EXPECT_EQ(abstand, erwartet) << "case " << fall << ", bound " << below;
            gefunden += soll >= 0 ? 1 : 0;
        }
    }
    EXPECT_GT(gefunden, 3000) << "most searches must find a segment for the cases to bite";
}

// A row link that ends in the stitches of a straight row, with its line
// noted: where the line lies farther from the end point than the kept link,
// its stitches are passed over, but the segments before them are searched
// as ever; what is kept is what measuring every segment keeps. The note
// serves one search, and a link changed since it was made has none.
TEST_F(MerkeNaechsteZeile, PassesOverARowLineFartherThanTheKeptLink) {
    ASSERT_TRUE(fill->prepared);
    COutlineParameter& p = fill->parameter;
    ASSERT_GE(endCurve->m_SecondPos.segment, 0);
    struct Step {
        const char* name;
        CFloatVect entry;   // from the end point
        double lineAt;      // the row line's distance from the end point
        bool noted = true;  // the line is noted for the link
        bool changed = false;
    };
    const Step steps[] = {
        {"the first link is searched whole", CFloatVect(-300, 200), 30.0},
        {"a farther line: its stitches passed over", CFloatVect(-300, 200), 50.0},
        {"a farther line, but the entry nearer", CFloatVect(-4, 20), 50.0},
        {"a farther line, its first segment nearer", CFloatVect(20, -12), 60.0},
        {"a nearer line is searched", CFloatVect(-300, 200), 11.0},
        {"a line just beyond the kept link", CFloatVect(-300, 200), 11.04},
        {"no line noted", CFloatVect(-300, 200), 9.0, false},
        {"a link changed after the note", CFloatVect(-300, 200), 8.0, true, true},
    };
    const CFloatVect way(0.8f, 0.6f);
    const CFloatVect normal(-0.6f, 0.8f);
    int kept = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        row.m_pRow = fill->rows.FindZeile(3 + kept++);
        const double below = p.m_BesteZeile.m_ZeilenNr < 0 ? kFarAway : p.m_BesteZeile.m_Abstand;
        const CFloatVect base = e + normal * s.lineAt - way * 100.0;
        p.m_Verbindung.RemoveAll();
        p.m_Verbindung.Add(CSFloatVect(e + s.entry, 0));
        for (int k = 0; k <= 40; ++k) {
            p.m_Verbindung.Add(CSFloatVect(base + way * (k * 5.3), 0));
        }
        p.m_VerbindungsGerade.Vergessen();
        if (s.noted) {
            p.m_VerbindungsGerade.m_Erster = 1;
            p.m_VerbindungsGerade.m_Anzahl = p.m_Verbindung.GetSize();
            p.m_VerbindungsGerade.m_Basis = base;
            p.m_VerbindungsGerade.m_Weg = way;
        }
        if (s.changed) {
            // The row's line no longer holds: a point nearer than the line.
            p.m_Verbindung.Add(CSFloatVect(e + CFloatVect(1, 1), 0));
        }
        const int keptBefore = p.m_BesteZeile.m_ZeilenNr;
        double expected = 0.0;
        const int nearest = NaechstesSegmentJedesGemessen(p.m_Verbindung, e, &expected, below);
        p.MerkeNaechsteZeile(row);
        if (nearest >= 0) {
            EXPECT_EQ(p.m_BesteZeile.m_ZeilenNr, row.m_pRow->GetNummer());
            EXPECT_EQ(p.m_BesteZeile.m_Abstand, expected);
            EXPECT_EQ(p.m_BesteZeile.m_Punkte.GetSize(), p.m_Verbindung.GetSize());
        } else {
            EXPECT_EQ(p.m_BesteZeile.m_ZeilenNr, keptBefore);
        }
        EXPECT_LT(p.m_VerbindungsGerade.m_Erster, 0) << "the note serves one search";
    }
    EXPECT_NEAR(p.m_BesteZeile.m_Abstand, std::sqrt(2.0), 1e-4) << "the changed link's point";
}
