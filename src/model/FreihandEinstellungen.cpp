/*
 * Serves the settings from one shared struct in which a negative number marks a value still to be
 * fetched from the profile. Getters fill their field through the Lese helpers, and setters
 * overwrite it and write the profile at once through the Schreibe helpers; the minimum duration
 * does the same without them. A profile entry changed elsewhere goes unnoticed once its value is
 * cached, until the reset.
 */
#include "model/FreihandEinstellungen.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/Profile.h"

namespace {

constexpr const char* kEinstellungen = "Einstellungen";
constexpr int kMindestdauerVorgabe = 500;
// What an unusable smoothing or point distance reads as.
constexpr double kReelErsatz = 10.0;

// Negative: not yet read.
struct Caches {
    int freihandmodus = -1;
    int mindestdauer = -1;
    double kurvenglaettung = -1.0;
    double punktabstand = -1.0;
    int anfangStepplinie = -1;
    int anfangAussenkontur = -1;
    // Starts at 0 instead of -1 because its getter never consults the profile.
    int quickDraw = 0;
};
Caches s_caches;

double LeseReellText(const char* key, const char* vorgabe) {
    const std::string text = GetProfileString(kEinstellungen, key, vorgabe);
    char* ende = nullptr;
    const double wert = std::strtod(text.c_str(), &ende);
    // An end pointer still at the start means no digits were found. The negated comparison also
    // rejects NaN, which "wert <= 0.0" would let through. Trailing text is ignored, so "2.5 mm"
    // gives 2.5.
    return ende == text.c_str() || !(wert > 0.0) ? kReelErsatz : wert;
}

// The cached value, read on first use.
double LeseReell(double& cache, const char* key, const char* vorgabe) {
    if (cache < 0.0) {
        cache = LeseReellText(key, vorgabe);
    }
    return cache;
}

void SchreibeReell(double& cache, const char* key, double wert) {
    // The cache keeps full precision while the profile gets one decimal: 2.34 reads back as 2.34
    // until a reset, then as 2.3.
    cache = wert;
    char text[64];
    std::snprintf(text, sizeof text, "%.1f", wert);
    WriteProfileString(kEinstellungen, key, text);
}

int LeseSchalter(int& cache, const char* key, int vorgabe) {
    if (cache < 0) {
        cache = int(GetProfileInt(kEinstellungen, key, vorgabe));
    }
    return cache;
}

void SchreibeSchalter(int& cache, const char* key, bool on) {
    cache = on ? 1 : 0;
    WriteProfileInt(kEinstellungen, key, cache);
}

}  // namespace

bool IsFreihandmodus() {
    return LeseSchalter(s_caches.freihandmodus, "Freihandmodus", 0) != 0;
}

void SetFreihandmodus(bool on) {
    SchreibeSchalter(s_caches.freihandmodus, "Freihandmodus", on);
}

int GetFreihandMindestdauer() {
    if (s_caches.mindestdauer < 0) {
        s_caches.mindestdauer =
            int(GetProfileInt(kEinstellungen, "FreihandMindestdauer", kMindestdauerVorgabe));
    }
    // Stands outside the first test so that it also corrects a cached 0 from the setter. The
    // profile entry itself stays unchanged.
    if (s_caches.mindestdauer <= 0) {
        s_caches.mindestdauer = kMindestdauerVorgabe;
    }
    return s_caches.mindestdauer;
}

void SetFreihandMindestdauer(int ms) {
    s_caches.mindestdauer = ms;
    WriteProfileInt(kEinstellungen, "FreihandMindestdauer", ms);
}

double GetFreihandKurvenglaettung() {
    return LeseReell(s_caches.kurvenglaettung, "FreihandKurvenglaettung", "10.0");
}

void SetFreihandKurvenglaettung(double value) {
    SchreibeReell(s_caches.kurvenglaettung, "FreihandKurvenglaettung", value);
}

double GetFreihandPunktabstand() {
    return LeseReell(s_caches.punktabstand, "FreihandPunktabstand", "1.0");
}

void SetFreihandPunktabstand(double value) {
    SchreibeReell(s_caches.punktabstand, "FreihandPunktabstand", value);
}

bool IsKurvenAnfangFreiStepplinie() {
    // A stored 2 is false here, whereas IsFreihandmodus takes any nonzero value as true.
    return LeseSchalter(s_caches.anfangStepplinie, "KurvenAnfangFreiStepplinie", 1) == 1;
}

void SetKurvenAnfangFreiStepplinie(bool on) {
    SchreibeSchalter(s_caches.anfangStepplinie, "KurvenAnfangFreiStepplinie", on);
}

bool IsKurvenAnfangFreiAussenkontur() {
    return LeseSchalter(s_caches.anfangAussenkontur, "KurvenAnfangFreiAussenkontur", 1) == 1;
}

void SetKurvenAnfangFreiAussenkontur(bool on) {
    SchreibeSchalter(s_caches.anfangAussenkontur, "KurvenAnfangFreiAussenkontur", on);
}

int GetQuickDraw() {
    return s_caches.quickDraw;
}

void SetQuickDraw(int on) {
    s_caches.quickDraw = on;
}

void ResetFreihandEinstellungen() {
    // Restores the negative marks, so the next getters read the profile again; nothing is written
    // to it.
    s_caches = Caches{};
}
