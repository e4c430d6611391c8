#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/Profile.h"
#include "platform/ui/SystemMetrics.h"
#include "views/kalibrierung/Kalibrierung.h"
#include "views/zoom/ProfilUmgebung.h"
#include "views/zoom/ZoomWerte.h"

using ZoomWerte = ProfilUmgebung;

TEST_F(ZoomWerte, StartValuesBeforeTheCalibration) {
    EXPECT_EQ(zoomwerte::GetKalibrierungX(), 30);
    EXPECT_EQ(zoomwerte::GetKalibrierungY(), 30);
    EXPECT_DOUBLE_EQ(zoomwerte::GetMaxZoom(), 12.0);
    EXPECT_DOUBLE_EQ(zoomwerte::GetAbsMaxZoom(), 999.0);
    EXPECT_DOUBLE_EQ(zoomwerte::GetLetzterZoomfaktor(), 1.0);
    CSize extent;
    zoomwerte::GetMaxExtent(&extent);
    EXPECT_EQ(extent.cx, int(3.2e8 / (30 * 12.0)));
    EXPECT_EQ(extent.cy, int(3.2e8 / (30 * 12.0)));
}

TEST_F(ZoomWerte, PixelsPerCentimetreFromTheVisibleWidth) {
    EXPECT_EQ(PixelProZentimeter(1024, 260), 39);
    EXPECT_EQ(PixelProZentimeter(1024, 0), 30);
}

TEST_F(ZoomWerte, ApplyCalibrationReadsTheProfileAndReportsChange) {
    WriteProfileInt("Calibration", "Width", 260);
    WriteProfileInt("Calibration", "Height", 200);
    WriteProfileInt("Calibration", "MaxZoom", 100);
    EXPECT_TRUE(ApplyCalibration());
    EXPECT_EQ(zoomwerte::GetKalibrierungX(), GetSystemMetrics(SM_CXSCREEN) * 10 / 260);
    EXPECT_EQ(zoomwerte::GetKalibrierungY(), GetSystemMetrics(SM_CYSCREEN) * 10 / 200);
    EXPECT_DOUBLE_EQ(zoomwerte::GetMaxZoom(), 10.0);
    EXPECT_FALSE(ApplyCalibration());
}

// A width above ten times the screen's pixels once gave 0 pixels per
// centimetre, and every mapping divided by it.
TEST_F(ZoomWerte, HugeWidthGivesNoZeroCalibration) {
    WriteProfileInt("Calibration", "Width", GetSystemMetrics(SM_CXSCREEN) * 10 + 1);
    ApplyCalibration();
    EXPECT_EQ(zoomwerte::GetKalibrierungX(), 30);
    CSize extent;
    zoomwerte::GetMaxExtent(&extent);
    EXPECT_GT(extent.cx, 0);
}

// "MaxZoom" below 10 once gave a maximum below 1, down to 0.
TEST_F(ZoomWerte, SmallMaxZoomIsClampedToOne) {
    WriteProfileInt("Calibration", "MaxZoom", 0);
    ApplyCalibration();
    EXPECT_DOUBLE_EQ(zoomwerte::GetMaxZoom(), 1.0);
    WriteProfileInt("Calibration", "MaxZoom", 50000);
    ApplyCalibration();
    EXPECT_DOUBLE_EQ(zoomwerte::GetMaxZoom(), 999.0);
}

TEST_F(ZoomWerte, MissingSelectRadiusIsWrittenAsFive) {
    EXPECT_EQ(zoomwerte::GetSelectRadius(), 5);
    EXPECT_EQ(GetProfileInt("Einstellungen", "SelectRadius", -1), 5u);
}

TEST_F(ZoomWerte, SelectRadiusIsReadOnce) {
    WriteProfileInt("Einstellungen", "SelectRadius", 8);
    EXPECT_EQ(zoomwerte::GetSelectRadius(), 8);
    WriteProfileInt("Einstellungen", "SelectRadius", 3);
    EXPECT_EQ(zoomwerte::GetSelectRadius(), 8);
}
