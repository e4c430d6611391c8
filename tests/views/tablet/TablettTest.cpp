/*
 * Checks CTablett's arithmetic and its switched-off device calls without a tablet attached. The
 * mapping tests feed scale, rotation and offsets in and read the resulting matrix back, while the
 * status test splits a 16-bit word into its flags and code. Whether a setter rebuilds the matrix
 * depends on the global g_bTablettAktiv, so a test that expects a rebuild from a setter switches
 * it on first; SetMapping builds the matrix with the switch off too. The fixture resets the
 * globals before and after each test, so no test sees another's switch or library handle.
 */
#include "views/tablet/Tablett.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

constexpr double kToleranz = 1e-6;

void ExpectMatrix(const CTransform2D& m, double m11, double m12, double m21, double m22,
                  double dx, double dy) {
    EXPECT_NEAR(m.m11, m11, kToleranz);
    EXPECT_NEAR(m.m12, m12, kToleranz);
    EXPECT_NEAR(m.m21, m21, kToleranz);
    EXPECT_NEAR(m.m22, m22, kToleranz);
    EXPECT_NEAR(m.dx, dx, kToleranz);
    EXPECT_NEAR(m.dy, dy, kToleranz);
}

class TablettTest : public ::testing::Test {
protected:
    void SetUp() override { ResetTablett(); }
    void TearDown() override { ResetTablett(); }
};

TEST_F(TablettTest, ANewObjectAndTheSwitchedOffDevice) {
    CTablett t;
    EXPECT_EQ(t.GetScale(), 1.0);
    EXPECT_EQ(t.GetRotation(), 0.0);
    EXPECT_TRUE(t.GetInputOffset().IsAt(0, 0));
    EXPECT_TRUE(t.GetOutputOffset().IsAt(0, 0));
    EXPECT_TRUE(t.GetPosition().IsAt(0, 0));
    ExpectMatrix(t.GetMatrix(), 1, 0, 0, 1, 0, 0);
    EXPECT_EQ(t.GetEventCode(), 0);
    EXPECT_EQ(CTablett::GetDefaultResolution(), CSize(500, 500));

    // Set to 1 beforehand, so the 0 read after TablettStartup shows that the call itself clears
    // the switch.
    g_bTablettAktiv = 1;
    EXPECT_EQ(TablettStartup(), 0);
    EXPECT_EQ(g_bTablettAktiv, 0);
    EXPECT_EQ(TablettShutdown(), 1);
    EXPECT_EQ(t.Init(), 0);
    EXPECT_EQ(t.Open(nullptr, TRUE), 0);
    EXPECT_EQ(t.GetPacket(0, 0), 0);
    EXPECT_EQ(WintabOpen(nullptr, nullptr, TRUE), 0);

    // Available only with the switch on and a driver library.
    EXPECT_FALSE(t.IsAvailable());
    g_bTablettAktiv = 1;
    EXPECT_FALSE(t.IsAvailable());
    int library = 0;
    // Any non-null pointer counts as a loaded library here, so the address of a local int will do.
    // TearDown resets the tablet globals after the test has returned.
    g_hWintabDll = &library;
    EXPECT_TRUE(t.IsAvailable());
}

TEST_F(TablettTest, SettersRebuildOnlyWhileTheSwitchIsOn) {
    CTablett t;
    EXPECT_EQ(t.SetScale(2.0), 0);
    EXPECT_EQ(t.GetScale(), 2.0);
    ExpectMatrix(t.GetMatrix(), 1, 0, 0, 1, 0, 0);

    g_bTablettAktiv = 1;
    // The rotation keeps its value; the call is there to trigger a rebuild. The matrix now picks
    // up the scale of 2 stored while the switch was off: 0.1 / 2 = 0.05.
    t.SetRotation(0.0);
    ExpectMatrix(t.GetMatrix(), 0.05, 0, 0, 0.05, 0, 0);
    t.SetOutputOffset(3.0f, 4.0f);
    ExpectMatrix(t.GetMatrix(), 0.05, 0, 0, 0.05, 3, 4);
}

TEST_F(TablettTest, MappingsOfPoints) {
    // The input offset is added first, then the sum is scaled by 0.1 / scale, turned, and moved by
    // the output offset. For "offsets", (10, 0) + (10, 20) = (20, 20), times 0.05 is (1, 1), plus
    // (5, 5) gives (6, 6). "quarter turn" fixes the direction: (10, 0) becomes (1, 0) and then (0,
    // -1).
    const struct {
        const char* name;
        double scale, rotation;
        CFloatVect eingabe, ausgabe, punkt, erwartet;
    } faelle[] = {
        {"tenth", 1.0, 0.0, {0, 0}, {0, 0}, {100, -20}, {10, -2}},
        {"quarter turn", 1.0, 90.0, {10, 0}, {0, 0}, {0, 0}, {0, -1}},
        {"offsets", 2.0, 0.0, {10, 20}, {5, 5}, {10, 0}, {6, 6}},
        {"half turn", 0.5, 180.0, {0, 0}, {1, 1}, {1, 2}, {0.8, 0.6}},
    };
    for (const auto& fall : faelle) {
        CTablett t;
        EXPECT_EQ(t.SetMapping(&fall.scale, &fall.rotation, &fall.eingabe, &fall.ausgabe), 0);
        const CFloatVect p = t.GetMatrix().Transform(fall.punkt);
        EXPECT_NEAR(p.x, fall.erwartet.x, 1e-5) << fall.name;
        EXPECT_NEAR(p.y, fall.erwartet.y, 1e-5) << fall.name;
    }
    CTablett t;
    const double eins = 1.0, null = 0.0;
    const CFloatVect o(0, 0);
    t.SetMapping(&eins, &null, &o, &o);
    ExpectMatrix(t.GetMatrix(), 0.1, 0, 0, 0.1, 0, 0);
    // The start values differ from the expected 1 and 0, so a GetMapping that wrote nothing would
    // fail.
    double scale = 0, rotation = 7;
    CFloatVect ein, aus;
    g_bTablettAktiv = 1;
    EXPECT_EQ(t.GetMapping(&scale, &rotation, &ein, &aus), 1);
    EXPECT_EQ(scale, 1.0);
    EXPECT_EQ(rotation, 0.0);
}

TEST_F(TablettTest, AScaleOfZeroOrNotFiniteKeepsTheMatrix) {
    g_bTablettAktiv = 1;
    for (double scale : {0.0, std::numeric_limits<double>::infinity(),
                         std::numeric_limits<double>::quiet_NaN()}) {
        CTablett t;
        t.SetScale(4.0);
        const CTransform2D vorher = t.GetMatrix();
        t.SetScale(scale);
        ExpectMatrix(t.GetMatrix(), vorher.m11, vorher.m12, vorher.m21, vorher.m22, vorher.dx,
                     vorher.dy);
        const double r = 30.0;
        // The rejected scale holds back the rotation as well: m11 stays 0.1 / 4 = 0.025, where a
        // turn by 30 degrees would have made it about 0.0217. Null offsets are accepted.
        t.SetMapping(&scale, &r, nullptr, nullptr);
        EXPECT_TRUE(std::isfinite(t.GetMatrix().m11)) << scale;
        EXPECT_NEAR(t.GetMatrix().m11, 0.025, kToleranz) << scale;
    }
}

TEST_F(TablettTest, StatusWords) {
    // Bit 15 is the button flag, bit 14 the command flag, and the low 14 bits are the code. 0xC005
    // therefore gives both flags and code 5, while 0x2001 has neither flag and keeps bit 13 in its
    // code, 8193.
    const struct {
        uint16_t status;
        int taste, befehl, code;
    } faelle[] = {{0xC005, 1, 1, 5}, {0x2001, 0, 0, 8193}, {0x8000, 1, 0, 0}, {0x4000, 0, 1, 0}};
    for (const auto& fall : faelle) {
        CTablett t;
        t.SetStatus(fall.status);
        EXPECT_EQ(t.IsButtonEvent(), fall.taste) << fall.status;
        EXPECT_EQ(t.IsCommandEvent(), fall.befehl) << fall.status;
        EXPECT_EQ(t.GetEventCode(), fall.code) << fall.status;
    }
}

}  // namespace
