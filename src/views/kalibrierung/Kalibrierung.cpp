#include "views/kalibrierung/Kalibrierung.h"

#include "platform/core/Profile.h"
#include "platform/ui/SystemMetrics.h"
#include "views/zoom/ZoomWerte.h"

namespace {

constexpr const char* kCalibration = "Calibration";
constexpr const char* kWidth = "Width";
constexpr const char* kHeight = "Height";
constexpr const char* kMaxZoom = "MaxZoom";
constexpr int kBreiteVorgabe = 260;
constexpr int kHoeheVorgabe = 200;
constexpr int kMaxZoomVorgabe = 100;
constexpr double kMaxZoomEinheit = 0.1;
constexpr int kPixelVorgabe = 30;

}  // namespace

KalibrierungsProfil LadeKalibrierung() {
    KalibrierungsProfil werte;
    werte.breite = int(GetProfileInt(kCalibration, kWidth, kBreiteVorgabe));
    werte.hoehe = int(GetProfileInt(kCalibration, kHeight, kHoeheVorgabe));
    werte.maxZoom = int(GetProfileInt(kCalibration, kMaxZoom, kMaxZoomVorgabe)) * kMaxZoomEinheit;
    if (werte.maxZoom > zoomwerte::GetAbsMaxZoom()) {
        werte.maxZoom = zoomwerte::GetAbsMaxZoom();
    }
    return werte;
}

void SpeichereKalibrierung(const KalibrierungsProfil& werte) {
    WriteProfileInt(kCalibration, kWidth, werte.breite);
    WriteProfileInt(kCalibration, kHeight, werte.hoehe);
    WriteProfileInt(kCalibration, kMaxZoom, int(werte.maxZoom * 10.0));
}

int PixelProZentimeter(int pixel, int millimeter) {
    return millimeter < 1 ? kPixelVorgabe : pixel * 10 / millimeter;
}

BOOL ApplyCalibration() {
    const KalibrierungsProfil werte = LadeKalibrierung();
    const int x = PixelProZentimeter(GetSystemMetrics(SM_CXSCREEN), werte.breite);
    const int y = PixelProZentimeter(GetSystemMetrics(SM_CYSCREEN), werte.hoehe);
    return zoomwerte::SetKalibrierung(x, y, werte.maxZoom);
}
