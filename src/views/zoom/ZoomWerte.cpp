#include "views/zoom/ZoomWerte.h"

#include <algorithm>

#include "platform/core/Profile.h"
#include "shell/helpers/WindowsVersion.h"

namespace zoomwerte {
namespace {

constexpr int kKalibrierungVorgabe = 30;
constexpr double kMaxZoomVorgabe = 12.0;
constexpr double kAbsMaxZoom9x = 99.0;
constexpr double kAbsMaxZoom = 999.0;
constexpr double kBudget9x = 3.2e6;
constexpr double kBudget = 3.2e8;
// The 9x codes of GetWindowsVersion.
constexpr int kLetzteVersion9x = 4;
constexpr int kErsteVersion9x = 2;
constexpr const char* kEinstellungen = "Einstellungen";
constexpr const char* kSelectRadius = "SelectRadius";
constexpr int kSelectRadiusVorgabe = 5;
constexpr int kSelectRadiusFehlt = -0x7FFFFFFF;

struct Werte {
    int kalibrierungX = kKalibrierungVorgabe;
    int kalibrierungY = kKalibrierungVorgabe;
    double maxZoom = kMaxZoomVorgabe;
    double letzterFaktor = 1.0;
    int selectRadius = 0;
    bool selectRadiusGelesen = false;
};

Werte& Aktuell() {
    static Werte werte;
    return werte;
}

bool IstWindows9x() {
    const int code = GetWindowsVersion();
    return code >= kErsteVersion9x && code <= kLetzteVersion9x;
}

}  // namespace

int GetKalibrierungX() {
    return Aktuell().kalibrierungX;
}

int GetKalibrierungY() {
    return Aktuell().kalibrierungY;
}

double GetMaxZoom() {
    return Aktuell().maxZoom;
}

double GetAbsMaxZoom() {
    return IstWindows9x() ? kAbsMaxZoom9x : kAbsMaxZoom;
}

double GetKoordinatenBudget() {
    return IstWindows9x() ? kBudget9x : kBudget;
}

void GetMaxExtent(CSize* out) {
    const Werte& w = Aktuell();
    const double c = GetKoordinatenBudget();
    out->cx = int(c / (w.kalibrierungX * w.maxZoom));
    out->cy = int(c / (w.maxZoom * w.kalibrierungY));
}

BOOL SetKalibrierung(int kalibrierungX, int kalibrierungY, double maxZoom) {
    // A calibration of 0 would divide the mapping and the extent by zero.
    const int x = kalibrierungX < 1 ? kKalibrierungVorgabe : kalibrierungX;
    const int y = kalibrierungY < 1 ? kKalibrierungVorgabe : kalibrierungY;
    const double z = std::clamp(maxZoom, 1.0, GetAbsMaxZoom());
    Werte& w = Aktuell();
    if (x == w.kalibrierungX && y == w.kalibrierungY && z == w.maxZoom) {
        return FALSE;
    }
    w.kalibrierungX = x;
    w.kalibrierungY = y;
    w.maxZoom = z;
    return TRUE;
}

double GetLetzterZoomfaktor() {
    return Aktuell().letzterFaktor;
}

void SetLetzterZoomfaktor(double faktor) {
    Aktuell().letzterFaktor = faktor;
}

int GetSelectRadius() {
    Werte& w = Aktuell();
    if (!w.selectRadiusGelesen) {
        const int gelesen = int(GetProfileInt(kEinstellungen, kSelectRadius, kSelectRadiusFehlt));
        if (gelesen == kSelectRadiusFehlt) {
            WriteProfileInt(kEinstellungen, kSelectRadius, kSelectRadiusVorgabe);
            w.selectRadius = kSelectRadiusVorgabe;
        } else {
            w.selectRadius = gelesen;
        }
        w.selectRadiusGelesen = true;
    }
    return w.selectRadius;
}

void Reset() {
    Aktuell() = Werte();
}

}  // namespace zoomwerte
