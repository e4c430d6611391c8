/*
 * Turns the stored screen size in millimetres into pixels per centimetre and passes them on to
 * zoomwerte. Loading fills the gaps in the profile with defaults, and applying loads the profile
 * afresh, so new values have to be saved before ApplyCalibration sees them.
 */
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
// A key the profile does not hold.
constexpr int kFehlt = -1;

}  // namespace

KalibrierungsProfil LadeKalibrierung() {
    KalibrierungsProfil werte;
    const int breite = int(GetProfileInt(kCalibration, kWidth, kFehlt));
    const int hoehe = int(GetProfileInt(kCalibration, kHeight, kFehlt));
    werte.breite = breite != kFehlt ? breite : kBreiteVorgabe;
    werte.hoehe = hoehe != kFehlt ? hoehe : kHoeheVorgabe;
    if (breite == kFehlt || hoehe == kFehlt) {
        // With both sides missing the flag is true, so the default width of 260 decides and the
        // height is derived from it.
        QuadratischeVorgabe(werte, breite != kFehlt || hoehe == kFehlt,
                            GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    }
    // The profile holds tenths: the default of 100 becomes a maximum zoom of 10.0.
    werte.maxZoom = int(GetProfileInt(kCalibration, kMaxZoom, kMaxZoomVorgabe)) * kMaxZoomEinheit;
    if (werte.maxZoom > zoomwerte::GetAbsMaxZoom()) {
        werte.maxZoom = zoomwerte::GetAbsMaxZoom();
    }
    return werte;
}

void QuadratischeVorgabe(KalibrierungsProfil& werte, bool breiteGilt, int pixelX, int pixelY) {
    // Without a usable screen size the values already in werte stay.
    if (pixelX < 1 || pixelY < 1) {
        return;
    }
    // The millimetres of the missing side are the largest whole number that
    // gives the other side's pixels per centimetre, so that the truncating
    // division of ApplyCalibration lands on the same value.
    if (breiteGilt) {
        const int proZentimeter = PixelProZentimeter(pixelX, werte.breite);
        // On 1920 x 1080 pixels with 260 mm, 19200 / 260 truncates to 73, and 10800 / 73 gives a
        // height of 147. Dividing back, 10800 / 147 is 73 again, so both directions agree.
        werte.hoehe = proZentimeter < 1 ? werte.breite : pixelY * 10 / proZentimeter;
    } else {
        const int proZentimeter = PixelProZentimeter(pixelY, werte.hoehe);
        werte.breite = proZentimeter < 1 ? werte.hoehe : pixelX * 10 / proZentimeter;
    }
}

void SpeichereKalibrierung(const KalibrierungsProfil& werte) {
    WriteProfileInt(kCalibration, kWidth, werte.breite);
    WriteProfileInt(kCalibration, kHeight, werte.hoehe);
    WriteProfileInt(kCalibration, kMaxZoom, int(werte.maxZoom * 10.0));
}

int PixelProZentimeter(int pixel, int millimeter) {
    // The check also keeps a stored 0 from causing a division by zero.
    return millimeter < 1 ? kPixelVorgabe : pixel * 10 / millimeter;
}

BOOL ApplyCalibration() {
    const KalibrierungsProfil werte = LadeKalibrierung();
    const int x = PixelProZentimeter(GetSystemMetrics(SM_CXSCREEN), werte.breite);
    const int y = PixelProZentimeter(GetSystemMetrics(SM_CYSCREEN), werte.hoehe);
    return zoomwerte::SetKalibrierung(x, y, werte.maxZoom);
}
