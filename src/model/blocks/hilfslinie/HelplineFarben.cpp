/*
 * Keeps six colours in one table that pairs each profile key with a decimal fallback text and a
 * cached value. The getters and setters only pick a row: Lies fills the cache from the profile on
 * demand, and Schreibe updates profile and cache together. A value once read therefore stays in
 * force until it is set again or ResetFarben marks it unread.
 */
#include "model/blocks/hilfslinie/HelplineFarben.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/Profile.h"

namespace Helpline {

namespace {

constexpr const char* kSection = "Helplines";
// A cached value at or above this has not been read yet.
constexpr COLORREF kNichtGelesen = 0xFF000000;
// Colours fill 24 bits, 0xFFFFFF at most, so values from here up are free to mark an unread entry.
constexpr COLORREF kErsterUngueltiger = 0x1000000;

struct Farbe {
    const char* key;
    const char* fallback;
    COLORREF cache;
};

// Indexes s_farben, so both must keep the same order.
enum FarbIndex { kPunktInaktiv, kPunktAktiv, kPunktSelektiert, kLinieInaktiv, kLinieAktiv, kMitte };

Farbe s_farben[] = {
    {"PunktfarbeInaktiv", "0", kNichtGelesen},
    {"PunktfarbeAktiv", "255", kNichtGelesen},
    {"PunktfarbeSelektiert", "65280", kNichtGelesen},
    {"LinienfarbeInaktiv", "16712704", kNichtGelesen},
    {"LinienfarbeAktiv", "255", kNichtGelesen},
    {"Mittelpunktfarbe", "65535", kNichtGelesen},
};

// The text is parsed as decimal: "65280" becomes 0x00FF00, and text that does not start with a
// number gives 0.
COLORREF Lies(FarbIndex index) {
    Farbe& farbe = s_farben[index];
    if (farbe.cache >= kErsterUngueltiger) {
        const std::string text = GetProfileString(kSection, farbe.key, farbe.fallback);
        farbe.cache = COLORREF(std::strtoul(text.c_str(), nullptr, 10));
    }
    return farbe.cache;
}

// Compares with the cache alone, so before the first read even a colour equal to the stored one is
// written and returns 1.
int Schreibe(FarbIndex index, COLORREF colour) {
    Farbe& farbe = s_farben[index];
    if (colour == farbe.cache) {
        return 0;
    }
    char text[16];
    std::snprintf(text, sizeof text, "%lu", static_cast<unsigned long>(colour));
    WriteProfileString(kSection, farbe.key, text);
    farbe.cache = colour;
    return 1;
}

}  // namespace

COLORREF GetPunktfarbeInaktiv() {
    return Lies(kPunktInaktiv);
}
COLORREF GetPunktfarbeAktiv() {
    return Lies(kPunktAktiv);
}
COLORREF GetPunktfarbeSelektiert() {
    return Lies(kPunktSelektiert);
}
COLORREF GetLinienfarbeInaktiv() {
    return Lies(kLinieInaktiv);
}
COLORREF GetLinienfarbeAktiv() {
    return Lies(kLinieAktiv);
}
COLORREF GetMittelpunktfarbe() {
    return Lies(kMitte);
}

int SetPunktfarbeInaktiv(COLORREF colour) {
    return Schreibe(kPunktInaktiv, colour);
}
int SetPunktfarbeAktiv(COLORREF colour) {
    return Schreibe(kPunktAktiv, colour);
}
int SetPunktfarbeSelektiert(COLORREF colour) {
    return Schreibe(kPunktSelektiert, colour);
}
int SetLinienfarbeInaktiv(COLORREF colour) {
    return Schreibe(kLinieInaktiv, colour);
}
int SetLinienfarbeAktiv(COLORREF colour) {
    return Schreibe(kLinieAktiv, colour);
}
int SetMittelpunktfarbe(COLORREF colour) {
    return Schreibe(kMitte, colour);
}

void ResetFarben() {
    for (Farbe& farbe : s_farben) {
        farbe.cache = kNichtGelesen;
    }
}

}  // namespace Helpline
