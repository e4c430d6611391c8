/*
 * Checks the colour conversions in both directions, with named colours whose values can be worked
 * out by hand and with random ones for which only a property is asserted. CHSL and AdjustFarbeHSL
 * work on three bytes in the order b, g, r, while CHSV takes and returns a COLORREF. HSL results
 * may be off by one per byte; HSV keeps its parts in bytes and loses more, so its round trip gets
 * a wider tolerance.
 */
#include "common/Farbmodell.h"

#include <cstdlib>
#include <random>

#include <gtest/gtest.h>

namespace {

struct Bgr {
    BYTE b, g, r;
};

// Each byte within one of the expected one.
::testing::AssertionResult NaheBei(const BYTE* ist, Bgr soll) {
    // The bytes are promoted to int before the subtraction, so 0 - 255 does not wrap.
    const int d = std::max({std::abs(ist[0] - soll.b), std::abs(ist[1] - soll.g), std::abs(ist[2] - soll.r)});
    if (d <= 1) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got b,g,r " << int(ist[0]) << "," << int(ist[1]) << ","
                                         << int(ist[2]) << " expected " << int(soll.b) << "," << int(soll.g)
                                         << "," << int(soll.r) << " within 1";
}

TEST(CHSL, NamedColours) {
    // Colours are listed b, g, r, so {0, 0, 255} is red. Lightness is the mean of the largest and
    // smallest channel, and light pink still has saturation 1: its spread of 55 is the largest
    // possible at that lightness. Magenta comes out at -60 degrees first and is moved to 300.
    struct Fall {
        const char* name;
        Bgr bgr;
        double hue, saturation, lightness;
    } faelle[] = {
        {"grey", {90, 90, 90}, 0, 0, 90 / 255.0},
        {"red", {0, 0, 255}, 0, 1, 0.5},
        {"green", {0, 255, 0}, 120, 1, 0.5},
        {"blue", {255, 0, 0}, 240, 1, 0.5},
        {"magenta wraps below 0", {255, 0, 255}, 300, 1, 0.5},
        {"light pink", {200, 200, 255}, 0, 1, (255 + 200) / 510.0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CHSL hsl;
        const BYTE in[3] = {f.bgr.b, f.bgr.g, f.bgr.r};
        hsl.FromRGB(in);
        EXPECT_NEAR(hsl.GetHue(), f.hue, 1e-9);
        EXPECT_NEAR(hsl.GetSaturation(), f.saturation, 1e-9);
        EXPECT_NEAR(hsl.GetLightness(), f.lightness, 1e-9);
        BYTE out[3];
        hsl.ToRGB(out);
        EXPECT_TRUE(NaheBei(out, f.bgr));
    }
}

TEST(CHSL, RandomColoursComeBackWithinOne) {
    // A fixed seed makes a failure repeatable, and the index in the message names the colour.
    std::mt19937 zufall(53);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int i = 0; i < 100000; ++i) {
        const Bgr c{BYTE(byte(zufall)), BYTE(byte(zufall)), BYTE(byte(zufall))};
        const BYTE in[3] = {c.b, c.g, c.r};
        CHSL hsl;
        hsl.FromRGB(in);
        ASSERT_GE(hsl.GetHue(), 0.0);
        // 360 itself is excluded; it would be a second value for red.
        ASSERT_LT(hsl.GetHue(), 360.0);
        BYTE out[3];
        hsl.ToRGB(out);
        ASSERT_TRUE(NaheBei(out, c)) << "colour " << i;
        BYTE adjusted[3] = {c.b, c.g, c.r};
        // Shift 0 and factor 1 are the neutral arguments, so this is one more round trip through
        // HSL.
        AdjustFarbeHSL(adjusted, 0.0, 1.0);
        ASSERT_TRUE(NaheBei(adjusted, c)) << "colour " << i;
    }
}

TEST(AdjustFarbeHSL, LimitsAndGrey) {
    std::mt19937 zufall(7);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int i = 0; i < 1000; ++i) {
        const Bgr c{BYTE(byte(zufall)), BYTE(byte(zufall)), BYTE(byte(zufall))};
        BYTE weiss[3] = {c.b, c.g, c.r};
        // A shift of 1 ends at white and one of -1 at black, whatever the colour and the
        // saturation factor, even a negative one.
        AdjustFarbeHSL(weiss, 1.0, 1.0);
        ASSERT_TRUE(NaheBei(weiss, {255, 255, 255}));
        BYTE schwarz[3] = {c.b, c.g, c.r};
        AdjustFarbeHSL(schwarz, -1.0, -1.0);
        ASSERT_TRUE(NaheBei(schwarz, {0, 0, 0}));
        // Saturation 0: the grey of the same lightness.
        BYTE grau[3] = {c.b, c.g, c.r};
        AdjustFarbeHSL(grau, 0.0, 0.0);
        // The sum is computed in int and reaches 510, hence the divisor below. For channels 10, 20
        // and 200 it is 210, which gives grey 105.
        const int l = (std::max({c.b, c.g, c.r}) + std::min({c.b, c.g, c.r}));
        const BYTE soll = BYTE(l / 510.0 * 255.0 + 0.5);
        ASSERT_TRUE(NaheBei(grau, {soll, soll, soll}));
    }
    // Half way to white, and a saturation factor capped at 1.
    BYTE rot[3] = {0, 0, 255};
    // Red has lightness 0.5, and half of the way to 1 is 0.75. At saturation 1 that leaves blue
    // and green at 0.5, rounded to 128, and red at 255.
    AdjustFarbeHSL(rot, 0.5, 4.0);
    EXPECT_TRUE(NaheBei(rot, {128, 128, 255}));
}

TEST(CHSV, NamedColours) {
    // The hue circle is scaled to 255: green is 120 * 255 / 360 = 85, blue 170, and magenta 212.5
    // is rounded up to 213. Black and grey have no hue and get 0.
    struct Fall {
        const char* name;
        COLORREF rgb;
        BYTE h, s, v;
    } faelle[] = {
        {"red", RGB(255, 0, 0), 0, 255, 255},
        {"green", RGB(0, 255, 0), 85, 255, 255},
        {"blue", RGB(0, 0, 255), 170, 255, 255},
        {"black", RGB(0, 0, 0), 0, 0, 0},
        {"grey", RGB(77, 77, 77), 0, 0, 77},
        {"magenta", RGB(255, 0, 255), 213, 255, 255},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CHSV hsv;
        hsv.FromRGB(f.rgb);
        EXPECT_EQ(hsv.m_Hue, f.h);
        EXPECT_EQ(hsv.m_Saturation, f.s);
        EXPECT_EQ(hsv.m_Value, f.v);
    }
    // The mixing runs on 256: t = 255 * 1 / 256 truncates to 0.
    EXPECT_EQ(CHSV(0, 255, 255).ToRGB(), RGB(255, 0, 0));
    EXPECT_EQ(CHSV(0, 0, 200).ToRGB(), RGB(200, 200, 200));
    // On the way back the circle has 256 steps, so 128 is exactly half of it, 180 degrees: pure
    // cyan.
    EXPECT_EQ(CHSV(128, 255, 255).ToRGB(), RGB(0, 255, 255));
}

TEST(CHSV, RoundTripKeepsTheValueAndTheLargestChannel) {
    std::mt19937 zufall(11);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int i = 0; i < 10000; ++i) {
        const COLORREF c = RGB(BYTE(byte(zufall)), BYTE(byte(zufall)), BYTE(byte(zufall)));
        CHSV hsv;
        hsv.FromRGB(c);
        const COLORREF back = hsv.ToRGB();
        // The value is the largest channel and is stored as a byte without loss, so it must come
        // back exactly; only the other channels may drift.
        const int maxIn = std::max({GetRValue(c), GetGValue(c), GetBValue(c)});
        const int maxOut = std::max({GetRValue(back), GetGValue(back), GetBValue(back)});
        ASSERT_EQ(maxIn, maxOut) << i;
        // Byte hue and the 256 scale lose a little; never a whole shade.
        ASSERT_LE(std::abs(GetRValue(back) - GetRValue(c)), 12) << i;
        ASSERT_LE(std::abs(GetGValue(back) - GetGValue(c)), 12) << i;
        ASSERT_LE(std::abs(GetBValue(back) - GetBValue(c)), 12) << i;
    }
}

}  // namespace
