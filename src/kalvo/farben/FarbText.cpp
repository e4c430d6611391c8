/*
 * Turns colour entries into the texts of the settings files and back. On the way out KombiText
 * joins RgbText and ReferenzText; on the way in Parse first finds the commas and then reads each
 * number in place with LiesZahl, which stops at the first character that is no digit. Nothing is
 * kept between calls.
 */
#include "kalvo/farben/FarbText.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace farbtext {

namespace {

// Grey of a value that names no colour.
constexpr BYTE kGrauUngueltig = 192;
// The reference under the name key needs the letter and a digit at least.
constexpr size_t kMinNameLaenge = 2;

FarbEintrag Ungueltig() {
    FarbEintrag e;
    e.r = e.g = e.b = kGrauUngueltig;
    return e;
}

}  // namespace

std::string RgbText(const FarbEintrag& e) {
    char text[16];
    std::snprintf(text, sizeof(text), "%03d,%03d,%03d", e.r, e.g, e.b);
    return text;
}

std::string ReferenzText(const FarbEintrag& e) {
    char text[16];
    std::snprintf(text, sizeof(text), "%c%04d", e.cTabelle, int(e.wNummer));
    return text;
}

// Red 255, green 0, blue 16 and number 12 of table 'A' give "255,000,016,A0012".
std::string KombiText(const FarbEintrag& e) {
    return RgbText(e) + "," + ReferenzText(e);
}

long LiesZahl(const char* text, const char** ende) {
    const char* p = text;
    while (*p == ' ' || *p == '\t') {
        ++p;
    }
    bool negativ = false;
    if (*p == '+' || *p == '-') {
        negativ = *p == '-';
        ++p;
    }
    unsigned long wert = 0;
    const char* ziffern = p;
    while (*p >= '0' && *p <= '9') {
        wert = wert * 10 + unsigned(*p - '0');
        // Masked after each digit, so the wrap is the same where unsigned long has 64 bits:
        // "4294967297" gives 1.
        wert &= 0xFFFFFFFFUL;  // wraps like the 32-bit number it stood for
        ++p;
    }
    if (ende != nullptr) {
        *ende = p == ziffern ? text : p;
    }
    if (p == ziffern) {
        return 0;
    }
    const auto zahl = static_cast<long>(static_cast<int32_t>(uint32_t(wert)));
    return negativ ? -zahl : zahl;
}

FarbEintrag Parse(const char* wert, const char* name) {
    if (wert == nullptr) {
        return Ungueltig();
    }
    const char* kommas[3] = {};
    int anzahl = 0;
    // The search ends at the third comma, so whatever follows it belongs to the reference:
    // "1,2,3,A0005" leaves "A0005".
    for (const char* p = wert; *p != '\0' && anzahl < 3; ++p) {
        if (*p == ',') {
            kommas[anzahl++] = p;
        }
    }
    const char* referenz = nullptr;
    if (anzahl == 3) {
        referenz = kommas[2] + 1;
    } else if (anzahl == 2 && name != nullptr && std::strlen(name) >= kMinNameLaenge) {
        referenz = name;
    }
    if (referenz == nullptr) {
        return Ungueltig();
    }
    FarbEintrag e;
    // The cast keeps the low 8 bits, so a stored 300 is read as 44.
    e.r = BYTE(LiesZahl(wert));
    e.g = BYTE(LiesZahl(kommas[0] + 1));
    e.b = BYTE(LiesZahl(kommas[1] + 1));
    if (*referenz == '\0') {
        e.cTabelle = '@';
        e.wNummer = 0;
    } else {
        e.cTabelle = referenz[0];
        e.wNummer = WORD(LiesZahl(referenz + 1));
    }
    return e;
}

}  // namespace farbtext
