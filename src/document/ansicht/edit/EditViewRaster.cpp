// The design view's grid settings, section "GRID" of the program profile.

#include "document/ansicht/edit/EditView.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/Profile.h"

namespace {

constexpr const char* kRaster = "GRID";

}  // namespace

int CRasterEinstellung::LiesAbstand(const char* text) {
    if (text == nullptr) {
        return 0;
    }
    const std::string wert = text;
    const std::string::size_type punkt = wert.find('.');
    if (punkt == std::string::npos) {
        return std::atoi(wert.c_str()) * 100;
    }
    // The digits after the point are read as a number of their own: the
    // program always writes two of them, so "5.5" reads as 505.
    return std::atoi(wert.substr(0, punkt).c_str()) * 100 + std::atoi(wert.c_str() + punkt + 1);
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
