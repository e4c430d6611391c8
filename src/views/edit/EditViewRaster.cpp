// The design view's grid settings, section "GRID" of the program profile.

#include "views/edit/EditView.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/Profile.h"

namespace {

constexpr const char* kRaster = "GRID";
// Each part of a spacing text at most this, so that the spacing stays
// computable.
constexpr long long kGroessteZahl = 1LL << 40;

}  // namespace

int CRasterEinstellung::LiesAbstand(const char* text) {
    if (text == nullptr) {
        return 0;
    }
    const std::string wert = text;
    const std::string::size_type punkt = wert.find('.');
    // Kept inside int whatever the profile holds.
    auto zahl = [](const char* t) { return std::clamp(std::strtoll(t, nullptr, 10), -kGroessteZahl, kGroessteZahl); };
    long long abstand = 0;
    if (punkt == std::string::npos) {
        abstand = zahl(wert.c_str()) * 100;
    } else {
        // The digits after the point are read as a number of their own: the
        // program always writes two of them, so "5.5" reads as 505.
        abstand = zahl(wert.substr(0, punkt).c_str()) * 100 + zahl(wert.c_str() + punkt + 1);
    }
    return int(std::clamp<long long>(abstand, INT_MIN, INT_MAX));
}

void CRasterEinstellung::Laden() {
    abstandX = LiesAbstand(GetProfileString(kRaster, "Horizontal", "5.00").c_str());
    abstandY = LiesAbstand(GetProfileString(kRaster, "Vertical", "5.00").c_str());
    sichtbar = GetProfileInt(kRaster, "Show", 0) != 0 ? TRUE : FALSE;
    maschinenRaster = GetProfileInt(kRaster, "Rapport", 0) != 0 ? TRUE : FALSE;
    stil = int(GetProfileInt(kRaster, "Cross", 0));
}

void CRasterEinstellung::Speichern() const {
    char text[32];
    std::snprintf(text, sizeof(text), "%d.%02d", abstandX / 100, abstandX % 100);
    WriteProfileString(kRaster, "Horizontal", text);
    std::snprintf(text, sizeof(text), "%d.%02d", abstandY / 100, abstandY % 100);
    WriteProfileString(kRaster, "Vertical", text);
    WriteProfileInt(kRaster, "Show", sichtbar ? 1 : 0);
    WriteProfileInt(kRaster, "Rapport", maschinenRaster ? 1 : 0);
    WriteProfileInt(kRaster, "Cross", stil);
}

void CRasterEinstellung::ToggleShow() {
    sichtbar = sichtbar ? FALSE : TRUE;
    Speichern();
}
