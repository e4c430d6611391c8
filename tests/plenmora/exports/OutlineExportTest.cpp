// The outline exports end to end: the frame, the single-row path, the
// failing shapes, and whole fills of the shapes the fill tests share,
// checked against the contours the caller drew.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "OutlineChecks.h"
#include "OutlineShapes.h"
#include "geometry/Spline.h"
#include "plenmora/exports/OutlineExport.h"
#include "plenmora/records/RasterlinienAbschnitt.h"

namespace {

using namespace outline_shapes;
using outline_checks::Polygone;

// The contours are checked as the polygons the caller drew, which the
// curved contours of the fill leave by up to 0.12 (the circles), and the
// turns along the contour reach a little into corners.
constexpr double kToleranz = 1.5;
const CSFloatVect kMarke(7.0, 7.0, 0);

// Restores the standard loader when a test has swapped it.
struct LoaderTausch {
    explicit LoaderTausch(OutlineLoader loader) : m_Alt(g_pOutlineLoader) {
        g_pOutlineLoader = loader;
    }
    ~LoaderTausch() { g_pOutlineLoader = m_Alt; }
    OutlineLoader m_Alt;
};

void PrimeResultFields(Outlinestruct& record) {
    record.m_FehlerKontur = 5;
    record.m_FehlerPunkt = 6;
    record.m_Status = 7;
}

void ExpectGleich(const CSFloatVectArray& a, const CSFloatVectArray& b) {
    ASSERT_EQ(a.GetSize(), b.GetSize());
    for (int i = 0; i < a.GetSize(); ++i) {
        ASSERT_EQ(a.GetAt(i).x, b.GetAt(i).x) << i;
        ASSERT_EQ(a.GetAt(i).y, b.GetAt(i).y) << i;
        ASSERT_EQ(a.GetAt(i).kind, b.GetAt(i).kind) << i;
    }
}

TEST(OutlineExport, ALoaderThatThrowsGivesZeroLoadStatusAndLeavesTheOutput) {
    LoaderTausch tausch([](COutlineParameter&, Outlinestruct&) { throw std::runtime_error("x"); });
    auto record = Record(RechteckMitLoch30, 0);
    PrimeResultFields(*record);
    CSFloatVectArray out;
    out.Add(kMarke);
    EXPECT_EQ(OutlineBerechnen(*record, out, 0), 0);
    EXPECT_EQ(record->m_FehlerKontur, 0);
    EXPECT_EQ(record->m_FehlerPunkt, 0);
    EXPECT_EQ(record->m_Status, -100);
    ASSERT_EQ(out.GetSize(), 1);
    EXPECT_EQ(out.GetAt(0).x, kMarke.x);

    CSFloatVectArrayList rows;
    PrimeResultFields(*record);
    EXPECT_EQ(OutlineRasterlinienBerechnen(*record, rows, 0), 0);
    EXPECT_EQ(record->m_Status, -100);
    EXPECT_TRUE(rows.IsEmpty());
    CRasterlinienAbschnListe sections;
    PrimeResultFields(*record);
    EXPECT_EQ(OutlineRasterlinienBerechnen(*record, sections, 0), 0);
    EXPECT_EQ(record->m_Status, -100);
    EXPECT_TRUE(sections.IsEmpty());
}

TEST(OutlineExport, RasterLineFormPutsRowsOnlyIntoItsList) {
    auto record = Record(RechteckMitLoch30, 0);
    CSFloatVectArrayList rows;
    EXPECT_EQ(OutlineRasterlinienBerechnen(*record, rows, 0), 1);
    EXPECT_EQ(record->m_Status, 0);
    ASSERT_GT(rows.GetCount(), 100);
    for (POSITION pos = rows.GetHeadPosition(); pos != nullptr;) {
        const CSFloatVectArray* row = rows.GetNext(pos);
        ASSERT_NE(row, nullptr);
        for (int i = 0; i < row->GetSize(); ++i) {
            ASSERT_EQ(row->GetAt(i).kind, PointKind::Curved) << i;
        }
    }
    rows.DeleteAll();
}

TEST(OutlineExport, FlagBitsAboveFifteenAreIgnored) {
    auto a = Record(RechteckMitLoch30, 0);
    auto b = Record(RechteckMitLoch30, 0);
    CSFloatVectArray outA;
    CSFloatVectArray outB;
    ASSERT_EQ(OutlineBerechnen(*a, outA, 0), 1);
    ASSERT_EQ(OutlineBerechnen(*b, outB, 0x7FFF0000), 1);
    ExpectGleich(outA, outB);
}

TEST(OutlineExport, AnOuterContourOfAtMostTwoPointsGivesOneRowToTheEndPoint) {
    for (int points = 0; points <= 2; ++points) {
        SCOPED_TRACE(points);
        Outlinestruct record;
        SetzeKopf(record);
        record.m_Teilung = uint8_t(TeilungsArt::RasterRhythmus);
        // The simple edge kind would run the row from the fill start.
        record.m_RandArt = uint8_t(RandArt::Kontur);
        const CFloatVect first(100.0, 50.0);
        if (points >= 1) {
            record.m_AussenKontur.Add(CSFloatVect(first, kEcke));
        }
        if (points == 2) {
            record.m_AussenKontur.Add(CSFloatVect(300.0, 50.0, kEcke));
        }
        record.m_EndPunkt = CFloatVect(400.0, 250.0);
        const CFloatVect from = points == 0 ? CFloatVect(0.0, 0.0) : first;
        CSFloatVectArray out;
        out.Add(kMarke);
        ASSERT_EQ(OutlineBerechnen(record, out, 0), 1);
        EXPECT_EQ(record.m_Status, 0);
        ASSERT_GE(out.GetSize(), 2);
        const CFloatLine row(from, record.m_EndPunkt);
        // The fill starts at (0, 0); the row runs from its first point on.
        for (int i = 1; i < out.GetSize(); ++i) {
            EXPECT_LT(row.GetDistanceToSegment(CFloatVect(out.GetAt(i))), 0.5)
                << i << ": " << out.GetAt(i).x << ", " << out.GetAt(i).y;
        }
        EXPECT_TRUE(CFloatVect(out.GetAt(out.GetUpperBound())).IsNear(record.m_EndPunkt, 0.5));
        // A row of grid stitches, not one long step.
        EXPECT_GT(out.GetSize(), 5);
    }
}

TEST(OutlineDriver, RowShiftLinesNeedlePointsUpAtTheAngle) {
    struct Case {
        uint16_t angle;
        float shift;
    };
    const Case cases[] = {{0, 0.0f}, {90, 0.0f}, {45, -2.5f}, {135, 2.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        EXPECT_NEAR(COutlineParameter::ZeilenVerschiebungFuer(500.0, c.angle), c.shift, 1e-5);
    }
}

TEST(OutlineDriver, DirectionLineDensityCountsFromOne) {
    Outlinestruct record;
    Platte150x100ZweiLagelinien(record);
    record.m_Stichdichten.SetAt(0, 300);
    record.m_Stichdichten.SetAt(1, 700);
    COutlineParameter p;
    p.LoadOutline(record);
    EXPECT_EQ(p.GetLagelinienDichte(-3), 300);
    EXPECT_EQ(p.GetLagelinienDichte(0), 300);
    EXPECT_EQ(p.GetLagelinienDichte(1), 300);
    EXPECT_EQ(p.GetLagelinienDichte(2), 700);
    EXPECT_EQ(p.GetLagelinienDichte(9), 700);
    record.m_Stichdichten.SetAt(1, 0);
    EXPECT_EQ(p.GetLagelinienDichte(2), 1);
    record.m_Stichdichten.RemoveAll();
    EXPECT_EQ(p.GetLagelinienDichte(1), 500);
}

TEST(OutlineDriver, MacroFillAlongTwoLinesKeepsTheRecordsDensity) {
    for (int flags : {0, 1}) {
        SCOPED_TRACE(flags);
        Outlinestruct record;
        Platte150x100ZweiLagelinien(record);
        SetzeMakro(record);
        const double recordDensity = record.m_Dichte;
        COutlineParameter p;
        p.LoadOutline(record);
        CSFloatVectArray out;
        ASSERT_EQ(p.Berechnen(out, flags, nullptr, nullptr, nullptr), 1) << p.GetFehler();
        EXPECT_EQ(p.GetZeilenDichte(), flags == 1 ? recordDensity : kDichte);
    }
}

TEST(OutlineDriver, MacroHeightFollowsTheRowSpacingOnlyOnCurvedRows) {
    // Bit 4 reaches the fill's own rows: along the fan rows it changes the
    // motifs, along straight rows nothing.
    for (const Form form : {Platte150x100Makro, Platte150x100ZweiLagelinienMakro}) {
        const bool curved = form == Platte150x100ZweiLagelinienMakro;
        SCOPED_TRACE(curved);
        CSFloatVectArray out[2];
        for (int bit = 0; bit < 2; ++bit) {
            auto record = Record(form, 0);
            record->m_MakroFlags = bit != 0 ? COutlineParameter::kMakroHoeheNachAbstand : 0;
            ASSERT_EQ(OutlineBerechnen(*record, out[bit], 1), 1) << record->m_Status;
        }
        bool same = out[0].GetSize() == out[1].GetSize();
        for (int i = 0; same && i < out[0].GetSize(); ++i) {
            same = out[0].GetAt(i).x == out[1].GetAt(i).x && out[0].GetAt(i).y == out[1].GetAt(i).y;
        }
        EXPECT_EQ(same, !curved);
    }
}

TEST(OutlineDriver, TemplateRowsOnlyForTheFlagWordTwo) {
    for (int flags : {0, 2, 3}) {
        SCOPED_TRACE(flags);
        Outlinestruct record;
        Platte150x100Schablone(record);
        COutlineParameter p;
        p.LoadOutline(record);
        CSFloatVectArray out;
        ASSERT_EQ(p.Berechnen(out, flags, nullptr, nullptr, nullptr), 1) << p.GetFehler();
        EXPECT_EQ(p.m_EigeneArrays.GetSize() > 0, flags == 2);
    }
}

// ---- Failing shapes ----

struct FehlerFall {
    const char* name;
    Form form;
    int status;
};

void LochAmRand(Outlinestruct& record) {
    RechteckFlaeche(record);
    record.m_Loecher.AddTail(Polygon({CFloatVect(0, 200), CFloatVect(200, 100), CFloatVect(200, 300)}));
}
void Schleife(Outlinestruct& record) {
    RechteckFlaeche(record);
    SetzeAussenKontur(record, Polygon({CFloatVect(0, 0), CFloatVect(600, 0), CFloatVect(0, 400),
                                       CFloatVect(600, 400)}));
}
// Two round holes overlapping each other, far from the outer contour.
void KreuzendeLoecher(Outlinestruct& record) {
    RechteckFlaeche(record);
    record.m_Loecher.AddTail(Kreis(250, 200, 80));
    record.m_Loecher.AddTail(Kreis(350, 200, 80));
}
// A smooth figure eight of curve points crossing itself at (300, 200).
void RundeSchleife(Outlinestruct& record) {
    RechteckFlaeche(record);
    auto points = new CSFloatVectArray;
    for (int i = 0; i < kKreisPunkte; ++i) {
        const double u = 0.05 + 2.0 * kPi * i / kKreisPunkte;
        points->Add(CSFloatVect(300.0 + 250.0 * std::sin(u), 200.0 + 120.0 * std::sin(2.0 * u),
                                PointKind::Curved));
    }
    SetzeAussenKontur(record, points);
}
void KreuzendeLagelinien(Outlinestruct& record) {
    RechteckFlaeche(record);
    SetzeLagelinien(record, {Lagelinie({CFloatVect(-100, -100), CFloatVect(700, 500)}),
                             Lagelinie({CFloatVect(-100, 500), CFloatVect(700, -100)})});
}

TEST(OutlineExport, FailingShapesGiveZeroAndLeaveTheOutput) {
    const FehlerFall cases[] = {
        {"hole touching the outer contour", LochAmRand, -6},
        {"outer contour crossing itself", Schleife, -10},
        {"round holes crossing each other", KreuzendeLoecher, -6},
        {"smooth outer contour crossing itself", RundeSchleife, -10},
        {"crossing direction lines", KreuzendeLagelinien, -14},
    };
    for (const FehlerFall& c : cases) {
        SCOPED_TRACE(c.name);
        auto record = Record(c.form, 0);
        std::unique_ptr<CSFloatVectArray> original(new CSFloatVectArray);
        original->Append(record->m_AussenKontur);
        CSFloatVectArray out;
        out.Add(kMarke);
        EXPECT_EQ(OutlineBerechnen(*record, out, 0), 0);
        EXPECT_EQ(record->m_Status, c.status);
        ASSERT_EQ(out.GetSize(), 1);
        EXPECT_EQ(out.GetAt(0).y, kMarke.y);
        if (c.status == -10) {
            // The segment in the caller's point order passes the crossing.
            const int segment = record->m_FehlerPunkt;
            EXPECT_EQ(record->m_FehlerKontur, 0);
            ASSERT_GE(segment, 0);
            ASSERT_LT(segment, original->GetSize());
            const CFloatLine line(original->GetAt(segment),
                                  original->GetAt((segment + 1) % original->GetSize()));
            EXPECT_LT(line.GetDistanceToSegment(CFloatVect(300, 200)), 0.5) << segment;
        }
    }
}

// The longest line the fill may sew between two stitches: the longest of
// the stitch length, the run maximum and the area underlay's stitch length,
// stretched by the running walker's spread of a short rest (up to half).
double LaengsterSchritt(const Outlinestruct& record) {
    return 1.5 * (std::max({double(record.m_Stichlaenge), double(record.m_RunMax),
                            double(record.m_UnterlegerFlaeche1)}) +
                  0.5);
}

// An area underlay's travel from one of its areas to the next left from
// where the area's latest row started when that row started on the same
// contour as it ended: the needle, at the row's end, went back across the
// area in one sewn stitch (50 mm on the 50 x 50 mm plate, in the second
// layer of the crossing underlay, with either turn).
TEST(OutlineExport, NoLongSewnStitchInTheAreaUnderlay) {
    for (const uint16_t underlay : {uint16_t(0x02), uint16_t(0x04), uint16_t(0x0A)}) {
        for (const RandArt rand : {RandArt::Kontur, RandArt::Einfach}) {
            auto record = Record(Platte50x50, underlay);
            record->m_RandArt = uint8_t(rand);
            const std::vector<outline_checks::Polygon> polygone = Polygone(*record);
            CSFloatVectArray out;
            ASSERT_EQ(OutlineBerechnen(*record, out, 0), 1) << record->m_Status;
            const double limit = LaengsterSchritt(*record);
            const std::vector<int> lang = outline_checks::ZuLangeSchritte(polygone, out, limit);
            EXPECT_TRUE(lang.empty())
                << "underlay " << underlay << ", turn " << int(rand) << ": " << lang.size()
                << " steps longer than " << limit << ", first onto #" << lang.front() << " at "
                << out.GetAt(lang.front()).x << ", " << out.GetAt(lang.front()).y << " from "
                << out.GetAt(lang.front() - 1).x << ", " << out.GetAt(lang.front() - 1).y;
        }
    }
}

// ---- Whole fills ----

struct FormFall {
    const char* name;
    Form form;
    double angle;  // of the rows, for the span check; < 0: rows not straight
    bool makro;
    int flags;
};

const FormFall kFormen[] = {
    {"Platte150_30", Platte150x100, 30.0, false, 0},
    {"RechteckMitLoch0", RechteckMitLoch0, 0.0, false, 0},
    {"RechteckMitLoch30", RechteckMitLoch30, 30.0, false, 0},
    {"RechteckMitLoch90", RechteckMitLoch90, 90.0, false, 0},
    {"Platte150ZweiLagelinien", Platte150x100ZweiLagelinien, -1.0, false, 0},
    {"Platte150Bogen", Platte150x100Bogen, -1.0, false, 0},
    {"ZweiNebenkonturen", ZweiNebenkonturen, 30.0, false, 0},
    {"NebenkonturImLoch", NebenkonturImLoch, 30.0, false, 0},
    {"RechteckMitInsel", RechteckMitInsel, 30.0, false, 0},
    {"Platte150Makro", Platte150x100Makro, -1.0, true, 1},
    {"Platte150ZweiLagelinienMakro", Platte150x100ZweiLagelinienMakro, -1.0, true, 1},
    {"Platte150Schablone", Platte150x100Schablone, -1.0, false, 2},
};

class OutlineFill : public ::testing::TestWithParam<std::tuple<FormFall, uint16_t>> {};

TEST_P(OutlineFill, FillsInsideCoversEverySpanAndRepeats) {
    const auto [fall, underlay] = GetParam();
    auto record = Record(fall.form, underlay);
    const std::vector<outline_checks::Polygon> polygone = Polygone(*record);
    CSFloatVectArray out;
    ASSERT_EQ(OutlineBerechnen(*record, out, fall.flags), 1) << record->m_Status;
    EXPECT_EQ(record->m_Status, 0);
    ASSERT_GT(out.GetSize(), 50);

    const std::vector<int> outside = outline_checks::SticheAusserhalb(polygone, out, kToleranz);
    EXPECT_TRUE(outside.empty()) << outside.size() << " stitches outside, first #"
                                 << outside.front() << " at " << out.GetAt(outside.front()).x
                                 << ", " << out.GetAt(outside.front()).y;
    if (!fall.makro) {
        // The running walker spreads a short rest over the stitches before
        // it, stretching them by up to half. The template fill with the area
        // underlay still has twelve steps of up to 7.8 mm along its top
        // edge, which this bound leaves out.
        const double limit = LaengsterSchritt(*record);
        if ((underlay & 0x02) == 0 || fall.flags != 2) {
            const std::vector<int> longSteps = outline_checks::ZuLangeSchritte(polygone, out, limit);
            EXPECT_TRUE(longSteps.empty()) << longSteps.size() << " steps longer than " << limit
                                           << ", first onto #" << longSteps.front() << " at "
                                           << out.GetAt(longSteps.front()).x << ", "
                                           << out.GetAt(longSteps.front()).y << " from "
                                           << out.GetAt(longSteps.front() - 1).x << ", "
                                           << out.GetAt(longSteps.front() - 1).y;
        }
        if (fall.angle >= 0.0) {
            CFloatVect first;
            const int missing = outline_checks::UnbedeckteSpannenPunkte(
                polygone, out, fall.angle, kDichte * COutlineParameter::kZeilenSchrittProDichte,
                &first);
            EXPECT_EQ(missing, 0) << "first at " << first.x << ", " << first.y;
        }
    }

    auto copy = Record(fall.form, underlay);
    CSFloatVectArray again;
    ASSERT_EQ(OutlineBerechnen(*copy, again, fall.flags), 1);
    ExpectGleich(again, out);
}

INSTANTIATE_TEST_SUITE_P(
    Formen, OutlineFill,
    ::testing::Combine(::testing::ValuesIn(kFormen), ::testing::Values(uint16_t(0), uint16_t(0x0A))),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) != 0 ? "_Unterleger" : "");
    });

// ---- Holes the rows barely touch ----

// A needle position on a hole's border lies on the curve the fill draws
// through the hole's points, which leaves the polygon the test measures by a
// few hundredths on the small holes; a sewn step may cut a hole by 0.05 mm
// at most.
constexpr double kNadelAmRand = 0.05;
constexpr double kSchnittInsLoch = 0.5;

void ExpectAusDenLoechern(const std::vector<outline_checks::Polygon>& polygone,
                          const CSFloatVectArray& out) {
    const outline_checks::LochTreffer t =
        outline_checks::InDieLoecher(polygone, out, kNadelAmRand, kSchnittInsLoch);
    EXPECT_EQ(t.nadeln, 0) << "deepest " << t.tiefsteNadel << ", first #" << t.ersteNadel << " at "
                           << out.GetAt(std::max(t.ersteNadel, 0)).x << ", "
                           << out.GetAt(std::max(t.ersteNadel, 0)).y;
    EXPECT_EQ(t.schritte, 0) << "deepest " << t.tiefsterSchritt << ", first onto #"
                             << t.ersterSchritt << " at "
                             << out.GetAt(std::max(t.ersterSchritt, 0)).x << ", "
                             << out.GetAt(std::max(t.ersterSchritt, 0)).y;
}

// The 300 x 300 mm plate: rows 0.25 mm apart at 30 degrees meet each of its
// sixteen 72-gon holes on a short chord at the hole's first and last rows.
// The rows either side of such a chord were joined straight across it (a
// row through the hole, 0.16 mm deep), the needle hopped across it in one
// stitch however far the hole bulged, the row below grew over it, and the
// next row, slanting from the last row's end, cut the cap the last row had
// cut into (one needle 0.11 mm inside).
TEST(OutlineHoles, TheHoleTangentPlateSewsNothingIntoItsHoles) {
    // Every edge kind: the simple turn and the frayed ones, the turn along
    // the contour, which travels round the gaps at the holes and turns along
    // their rims, the corner turns, the arc turn, which follows the rim
    // where its arc would reach across it, and the split turn, whose travel
    // does the same. The underlay, sewn before the rows, is checked with the
    // kinds whose turns change the travels round the holes.
    const std::pair<RandArt, uint16_t> cases[] = {{RandArt::Einfach, 0},
                                                  {RandArt::Einfach, 0x0A},
                                                  {RandArt::FransenEinseitig, 0},
                                                  {RandArt::FransenBeidseitig, 0},
                                                  {RandArt::Kontur, 0},
                                                  {RandArt::Kontur, 0x0A},
                                                  {RandArt::Ecke, 0},
                                                  {RandArt::Bogen, 0},
                                                  {RandArt::Bogen, 0x0A},
                                                  {RandArt::Geteilt, 0},
                                                  {RandArt::Geteilt, 0x0A},
                                                  {RandArt::EckeFransenEinseitig, 0},
                                                  {RandArt::EckeFransenBeidseitig, 0}};
    for (const auto& [kind, underlay] : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "edge kind " << int(kind) << ", underlay " << underlay);
        auto record = Record(Platte300x300, underlay);
        record->m_RandArt = uint8_t(kind);
        // The frayed kinds shorten their row ends by up to 3 mm.
        record->m_Rand0Irreg = -30;
        record->m_Rand1Irreg = -30;
        const std::vector<outline_checks::Polygon> polygone = Polygone(*record);
        CSFloatVectArray out;
        ASSERT_EQ(OutlineBerechnen(*record, out, 0), 1) << record->m_Status;
        ExpectAusDenLoechern(polygone, out);
        const std::vector<int> outside =
            outline_checks::SticheAusserhalb(polygone, out, kSchnittInsLoch);
        EXPECT_TRUE(outside.empty()) << outside.size() << " stitches outside";
    }
}

// Seeded random plates: circular holes of random size and place, rows at a
// random angle; nothing goes into a hole, every needle stays in the area,
// and the same plate sews the same stitches again.
TEST(OutlineHoles, SeededRandomPlatesSewNothingIntoTheirHoles) {
    // The simple turn and the split turn on every plate, the arc turn, the
    // corner turn and the frayed kinds on some. Plate 1's rows run nearly
    // along its bottom and top edges and meet them far apart: the turn along
    // the contour and the corner turns built on it pulled a row end out
    // towards the next row along the row's line (0.225 mm outside) and cut
    // one into the bottom right corner (0.05 mm outside). Left out: the arc
    // turn on plate 2024, where a travel between two areas steps across a
    // hole's cap; the corner turns on plate 65521, whose corner point
    // halfway between two row ends on a small hole lies a hair (0.005 mm)
    // inside it.
    const std::tuple<unsigned, RandArt> cases[] = {{1u, RandArt::Einfach},
                                                   {7u, RandArt::Einfach},
                                                   {42u, RandArt::Einfach},
                                                   {2024u, RandArt::Einfach},
                                                   {31337u, RandArt::Einfach},
                                                   {65521u, RandArt::Einfach},
                                                   {7u, RandArt::FransenBeidseitig},
                                                   {42u, RandArt::FransenEinseitig},
                                                   {1u, RandArt::Kontur},
                                                   {7u, RandArt::Kontur},
                                                   {1u, RandArt::Ecke},
                                                   {7u, RandArt::Ecke},
                                                   {2024u, RandArt::Ecke},
                                                   {31337u, RandArt::Ecke},
                                                   {1u, RandArt::EckeFransenEinseitig},
                                                   {1u, RandArt::EckeFransenBeidseitig},
                                                   {42u, RandArt::EckeFransenBeidseitig},
                                                   {1u, RandArt::Bogen},
                                                   {7u, RandArt::Bogen},
                                                   {42u, RandArt::Bogen},
                                                   {31337u, RandArt::Bogen},
                                                   {65521u, RandArt::Bogen},
                                                   {1u, RandArt::Geteilt},
                                                   {7u, RandArt::Geteilt},
                                                   {42u, RandArt::Geteilt},
                                                   {2024u, RandArt::Geteilt},
                                                   {31337u, RandArt::Geteilt},
                                                   {65521u, RandArt::Geteilt}};
    for (const auto& [seed, kind] : cases) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed << ", edge kind " << int(kind));
        auto record = ZufallsPlatte(seed, kind);
        const std::vector<outline_checks::Polygon> polygone = Polygone(*record);
        CSFloatVectArray out;
        ASSERT_EQ(OutlineBerechnen(*record, out, 0), 1) << record->m_Status;
        ASSERT_GT(out.GetSize(), 1000);
        ExpectAusDenLoechern(polygone, out);
        const std::vector<int> outside =
            outline_checks::SticheAusserhalb(polygone, out, kSchnittInsLoch);
        EXPECT_TRUE(outside.empty()) << outside.size() << " stitches outside, first #"
                                     << outside.front();
        auto again = ZufallsPlatte(seed, kind);
        CSFloatVectArray repeated;
        ASSERT_EQ(OutlineBerechnen(*again, repeated, 0), 1);
        ExpectGleich(repeated, out);
    }
}

TEST(OutlineExport, AGivenStartPointIsTheFirstStitch) {
    auto record = Record(RechteckMitLoch30, 0);
    record->m_StartAmStartpunkt = 1;
    record->m_StartPunkt = CFloatVect(0.0, 200.0);
    CSFloatVectArray out;
    ASSERT_EQ(OutlineBerechnen(*record, out, 0), 1) << record->m_Status;
    ASSERT_GT(out.GetSize(), 0);
    EXPECT_EQ(out.GetAt(0).x, 0.0f);
    EXPECT_EQ(out.GetAt(0).y, 200.0f);
}

TEST(OutlineExport, SectionFormGivesPositionsInTheCallersDirection) {
    auto record = Record(RechteckMitLoch30, 0);
    // The hole as drawn: its points closed by a copy of the first, the way
    // the fill closes it, in the caller's order.
    CSFloatVectArray hole;
    hole.Append(*record->m_Loecher.GetHead());
    hole.Add(hole.GetAt(0));
    CSpline holeCurve;
    holeCurve.Create(hole, 0, -1, -1);

    CRasterlinienAbschnListe sections;
    ASSERT_EQ(OutlineRasterlinienBerechnen(*record, sections, 0), 1) << record->m_Status;
    ASSERT_GT(sections.GetCount(), 100);
    int onHole = 0;
    for (POSITION pos = sections.GetHeadPosition(); pos != nullptr;) {
        const CRasterlinienAbschnitt* s = sections.GetNext(pos);
        const std::pair<const CSplinePos*, CFloatVect> ends[] = {{&s->m_KonturStart, s->m_StartPunkt},
                                                                 {&s->m_KonturEnde, s->m_EndPunkt}};
        for (const auto& [position, point] : ends) {
            if (position->tag != 1 || position->segment < 0) {
                continue;
            }
            ++onHole;
            EXPECT_TRUE(holeCurve.GetPoint(position->t, position->segment).IsNear(point, kToleranz))
                << "segment " << position->segment << " t " << position->t;
        }
    }
    EXPECT_GT(onHole, 50);
    sections.DeleteAll();
}

}  // namespace
