/*
 * Computes a table of 256 colours once and answers two questions from it: the colour of an index,
 * and the index nearest to a colour. BaueTabelle fills the hue series from Farbton and kStufen,
 * Tabelle keeps the result, and both public functions read it there.
 */
#include "vektor/AciFarben.h"

#include <array>
#include <cstddef>

namespace {

// Brightness of the five shade pairs of the hue series, as the published
// values give them (255, 165, 127, 76 and 38 of 255).
constexpr std::array<int, 5> kStufen = {255, 165, 127, 76, 38};

// Red sits in the lowest byte, then green, then blue; Kanal takes them out again with the shifts
// 0, 8 and 16.
constexpr COLORREF Rgb(int r, int g, int b) {
    return COLORREF(r) | (COLORREF(g) << 8) | (COLORREF(b) << 16);
}

// One hue of the series at full saturation, components 0 ... 255 as doubles.
std::array<double, 3> Farbton(int stufe) {
    const double h = stufe * 15.0 / 60.0;  // 24 hues 15 degrees apart
    const int sektor = int(h);
    const double f = 255.0 * (h - sektor);
    switch (sektor) {
        case 0:
            return {255.0, f, 0.0};
        case 1:
            return {255.0 - f, 255.0, 0.0};
        case 2:
            return {0.0, 255.0, f};
        case 3:
            return {0.0, 255.0 - f, 255.0};
        case 4:
            return {f, 0.0, 255.0};
        default:
            return {255.0, 0.0, 255.0 - f};
    }
}

std::array<COLORREF, kAciAnzahl> BaueTabelle() {
    std::array<COLORREF, kAciAnzahl> t{};
    t[0] = Rgb(0, 0, 0);
    t[1] = Rgb(255, 0, 0);
    t[2] = Rgb(255, 255, 0);
    t[3] = Rgb(0, 255, 0);
    t[4] = Rgb(0, 255, 255);
    t[5] = Rgb(0, 0, 255);
    t[6] = Rgb(255, 0, 255);
    t[7] = Rgb(255, 255, 255);
    t[8] = Rgb(128, 128, 128);
    t[9] = Rgb(192, 192, 192);
    for (int i = 10; i < 250; ++i) {
        std::array<double, 3> c = Farbton(i / 10 - 1);
        // Index 13 has hue 0, so green is 0 and becomes 127.5 here; times 165/255 that is 82.5,
        // cut to 82 below.
        if (i % 2 == 1) {
            // The odd numbers are the pale form: half way to white.
            for (double& v : c) {
                v = 127.5 + v / 2.0;
            }
        }
        const double stufe = kStufen[size_t((i % 10) / 2)] / 255.0;
        t[size_t(i)] = Rgb(int(c[0] * stufe), int(c[1] * stufe), int(c[2] * stufe));
    }
    constexpr std::array<int, 6> kGrau = {51, 91, 132, 173, 214, 255};
    for (size_t i = 0; i < kGrau.size(); ++i) {
        t[250 + i] = Rgb(kGrau[i], kGrau[i], kGrau[i]);
    }
    return t;
}

const std::array<COLORREF, kAciAnzahl>& Tabelle() {
    // Built on the first call, so no other static object can see it unfilled.
    static const std::array<COLORREF, kAciAnzahl> tabelle = BaueTabelle();
    return tabelle;
}

int Kanal(COLORREF c, int shift) {
    return int((c >> shift) & 0xFF);
}

}  // namespace

COLORREF AciFarbe(int index) {
    // An index outside the table gives black, like index 0.
    return index >= 0 && index < kAciAnzahl ? Tabelle()[size_t(index)] : Rgb(0, 0, 0);
}

int NaechsteAciFarbe(COLORREF farbe) {
    int best = 0;
    long bestSumme = -1;
    // Index 255 can be left out: it is the same white as index 7, which would win the tie.
    for (int i = 0; i < 255; ++i) {
        long summe = 0;
        for (int shift : {0, 8, 16}) {
            const long d = Kanal(farbe, shift) - Kanal(Tabelle()[size_t(i)], shift);
            summe += d * d;
        }
        // The strict comparison keeps the lower index on equal sums; -1 means nothing has been
        // compared yet.
        if (bestSumme < 0 || summe < bestSumme) {
            bestSumme = summe;
            best = i;
        }
    }
    return best;
}
