// The module's normalisation box, the normalisation of a line's pieces and
// the bounding box of a line.

#include <algorithm>
#include <climits>
#include <cmath>

#include "plenmora/sequins/LinienPfad.h"
#include "plenmora/sequins/LinienStuecke.h"

namespace Pailletten {

namespace {

// Kept between engine calls; every call sets it from its input line.
NormBox g_normBox;

// The normalised unit is a tenth of the box's larger side.
constexpr double kSkalaAnteil = 0.1;
// A flat box of points is widened by a tenth of its other side.
constexpr double kFlachAnteil = 0.1;
// Start values of a box search.
constexpr double kBoxStart = 1e35;

// s to the power j, as the engine forms it through the logarithm.
double Potenz(double s, int32_t j) {
    if (std::fabs(s) < kNullToleranz) {
        return 0.0;
    }
    const double betrag = std::exp(double(j) * std::log(std::fabs(s)));
    return (s < 0.0 && (j % 2) != 0) ? -betrag : betrag;
}

bool IstBruch(int32_t art) {
    return art == Bruch || art == BruchArt9;
}

void Erweitern(EbenenVektor& minimum, EbenenVektor& maximum, EbenenVektor p) {
    minimum.x = std::min(minimum.x, p.x);
    minimum.y = std::min(minimum.y, p.y);
    maximum.x = std::max(maximum.x, p.x);
    maximum.y = std::max(maximum.y, p.y);
}

}  // namespace

void NormBoxSetzen(double minX, double minY, double maxX, double maxY) {
    g_normBox.minimum = {minX, minY};
    g_normBox.maximum = {maxX, maxY};
    g_normBox.generation = int32_t((int64_t(g_normBox.generation) + 1) % INT_MAX);
}

const NormBox& AktuelleNormBox() {
    return g_normBox;
}

void PfadNormieren(LinienPfad& pfad, int16_t von, int16_t bis) {
    if (pfad.koeffGueltig == 0) {
        return;
    }
    const double skala = kSkalaAnteil * std::max(g_normBox.maximum.x - g_normBox.minimum.x,
                                                 g_normBox.maximum.y - g_normBox.minimum.y);
    if (!(skala >= kNullToleranz)) {
        // A box without extent has no unit: the pieces stay in design units.
        pfad.ursprung = {0.0, 0.0};
        pfad.skala = 1.0;
        pfad.skalaInv = 1.0;
        return;
    }
    pfad.ursprung = g_normBox.minimum;
    pfad.skala = skala;
    pfad.skalaInv = 1.0 / skala;
    pfad.normGeneration = g_normBox.generation;
    const int32_t n = pfad.letzterPunkt;
    for (int32_t i = von; i <= bis && i < kMaxStuecke; ++i) {
        if (IstBruch(pfad.art[i]) || i == n) {
            continue;
        }
        pfad.stueckLaenge[i] /= skala;
        pfad.koeffX[i][0] -= pfad.ursprung.x;
        pfad.koeffY[i][0] -= pfad.ursprung.y;
        for (int32_t j = 0; j < 4; ++j) {
            const double faktor = Potenz(skala, j - 1);
            pfad.koeffX[i][j] *= faktor;
            pfad.koeffY[i][j] *= faktor;
        }
    }
}

void PfadGrenzen(const LinienPfad& pfad, int16_t von, int16_t bis, EbenenVektor& minimum,
                 EbenenVektor& maximum) {
    minimum = {kBoxStart, kBoxStart};
    maximum = {-kBoxStart, -kBoxStart};
    const int32_t n = pfad.letzterPunkt;
    if (pfad.koeffGueltig != 1) {
        for (int32_t i = von; i <= bis + 1 && i <= n; ++i) {
            Erweitern(minimum, maximum, pfad.Punkt(i));
        }
        const double breite = maximum.x - minimum.x;
        const double hoehe = maximum.y - minimum.y;
        if (hoehe == 0.0) {
            minimum.y -= kFlachAnteil * breite;
            maximum.y += kFlachAnteil * breite;
        }
        if (breite == 0.0) {
            minimum.x -= kFlachAnteil * hoehe;
            maximum.x += kFlachAnteil * hoehe;
        }
        return;
    }
    // Break pieces join two sub-paths and belong to neither.
    for (int32_t i = von; i <= bis && i < n; ++i) {
        if (IstBruch(pfad.art[i])) {
            continue;
        }
        const StueckBox box = StueckGrenzen(pfad, int16_t(i), 0);
        Erweitern(minimum, maximum, {box.xMin, box.yMin});
        Erweitern(minimum, maximum, {box.xMax, box.yMax});
    }
}

}  // namespace Pailletten
