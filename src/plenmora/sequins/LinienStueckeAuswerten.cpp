// Evaluating the cubic pieces of a line: points, tangents, boxes, positions
// and arc lengths.

#include <algorithm>
#include <cmath>
#include <utility>

#include "plenmora/sequins/LinienStuecke.h"
#include "plenmora/sequins/PolynomLoeser.h"

namespace Pailletten {

namespace {

constexpr double kSimpsonDrittel = 0.3333333333333333;
constexpr int32_t kMinBogenSchritte = 2;
constexpr int32_t kMaxBogenSchritte = 100;

bool GibtStueck(int32_t stueck) {
    return stueck >= 0 && stueck < kMaxStuecke;
}

// Lowers the minimum or raises the maximum of one coordinate over [von, bis]
// by the extremes of its cubic inside the interval.
void KoordinatenGrenzen(const Koeffizienten& c, double von, double bis, double& minimum,
                        double& maximum) {
    const double a = PolynomWert(von, c);
    const double b = PolynomWert(bis, c);
    minimum = std::min(a, b);
    maximum = std::max(a, b);
    WurzelListe wurzeln;
    QuadratLoesen(c[1], 2.0 * c[2], 3.0 * c[3], wurzeln);
    if (wurzeln.anzahl == WurzelListe::kIdentischNull) {
        return;
    }
    int32_t anzahl = wurzeln.anzahl;
    if (anzahl == 2 && std::fabs(wurzeln.wurzeln[0] - wurzeln.wurzeln[1]) < kNullToleranz) {
        anzahl = 1;
    }
    const double unten = std::min(von, bis);
    const double oben = std::max(von, bis);
    for (int32_t k = 0; k < anzahl; ++k) {
        const double t = wurzeln.wurzeln[k];
        if (t <= unten || t >= oben) {
            continue;
        }
        const double wert = PolynomWert(t, c);
        if (wert < minimum) {
            minimum = wert;
        } else if (wert > maximum) {
            maximum = wert;
        }
    }
}

}  // namespace

double PolynomWert(double t, const Koeffizienten& c) {
    return ((c[3] * t + c[2]) * t + c[1]) * t + c[0];
}

Koeffizienten PolynomAbleiten(const Koeffizienten& c, int32_t k) {
    Koeffizienten ergebnis = c;
    for (int32_t schritt = 0; schritt < std::min(k, 4); ++schritt) {
        ergebnis = {ergebnis[1], 2.0 * ergebnis[2], 3.0 * ergebnis[3], 0.0};
    }
    return ergebnis;
}

EbenenVektor PfadPunkt(const LinienPfad& pfad, int16_t stueck, double t) {
    if (stueck == pfad.letzterPunkt || !GibtStueck(stueck)) {
        return pfad.Punkt(std::clamp<int32_t>(stueck, 0, pfad.letzterPunkt));
    }
    return {pfad.ursprung.x + pfad.skala * PolynomWert(t, pfad.koeffX[stueck]),
            pfad.ursprung.y + pfad.skala * PolynomWert(t, pfad.koeffY[stueck])};
}

EbenenVektor PfadTangente(const LinienPfad& pfad, int16_t stueck, double t) {
    if (!GibtStueck(stueck)) {
        return {0.0, 0.0};
    }
    return {PolynomWert(t, PolynomAbleiten(pfad.koeffX[stueck], 1)),
            PolynomWert(t, PolynomAbleiten(pfad.koeffY[stueck], 1))};
}

void KubikGrenzen(const Koeffizienten& x, const Koeffizienten& y, double tBis, double tVon,
                  StueckBox& box) {
    KoordinatenGrenzen(x, tVon, tBis, box.xMin, box.xMax);
    KoordinatenGrenzen(y, tVon, tBis, box.yMin, box.yMax);
}

StueckBox StueckGrenzen(const LinienPfad& pfad, int16_t stueck, int32_t normiert) {
    const int32_t art = pfad.art[stueck];
    if (art == Bruch || art == BruchArt9 || stueck >= pfad.letzterPunkt || !GibtStueck(stueck)) {
        return kLeereBox;
    }
    StueckBox box;
    KubikGrenzen(pfad.koeffX[stueck], pfad.koeffY[stueck], pfad.stueckLaenge[stueck], 0.0, box);
    if (normiert == 0) {
        box.xMin = box.xMin * pfad.skala + pfad.ursprung.x;
        box.xMax = box.xMax * pfad.skala + pfad.ursprung.x;
        box.yMax = box.yMax * pfad.skala + pfad.ursprung.y;
        box.yMin = box.yMin * pfad.skala + pfad.ursprung.y;
    }
    return box;
}

void StueckGrenzenListe(const LinienPfad& pfad, int16_t von, int16_t bis, int32_t normiert,
                        StueckBox* boxen) {
    for (int32_t i = von; i <= bis; ++i) {
        boxen[i] = StueckGrenzen(pfad, int16_t(i), normiert);
    }
}

bool PositionVor(int16_t stueck1, double t1, int16_t stueck2, double t2) {
    return stueck1 < stueck2 || (stueck1 == stueck2 && t1 < t2);
}

void PositionNormieren(const LinienPfad& pfad, int16_t& stueck, double& t) {
    const int32_t n = pfad.letzterPunkt;
    if (t > 0.0 && t > pfad.stueckLaenge[stueck]) {
        while (stueck < n - 1 && t > pfad.stueckLaenge[stueck]) {
            t -= pfad.stueckLaenge[stueck];
            ++stueck;
        }
    } else if (t < 0.0) {
        while (stueck > 0) {
            --stueck;
            t += pfad.stueckLaenge[stueck];
            if (t >= 0.0) {
                break;
            }
        }
    }
}

double StueckBogenlaenge(const Koeffizienten& x, const Koeffizienten& y, double tVon, double tBis,
                         int32_t schritte) {
    if (schritte < 1) {
        schritte = kMinBogenSchritte;
    }
    schritte = std::min(schritte, kMaxBogenSchritte);
    const double h = (tBis - tVon) / schritte;
    const Koeffizienten dx = PolynomAbleiten(x, 1);
    const Koeffizienten dy = PolynomAbleiten(y, 1);
    const auto f = [&](int32_t k) {
        const double t = tVon + k * h;
        const double ax = PolynomWert(t, dx);
        const double ay = PolynomWert(t, dy);
        return std::sqrt(ax * ax + ay * ay);
    };
    double summe = 0.0;
    for (int32_t j = 0; j < schritte / 2; ++j) {
        summe += (f(2 * j) + 4.0 * f(2 * j + 1) + f(2 * j + 2)) * h * kSimpsonDrittel;
    }
    return summe;
}

double PfadBogenlaenge(const LinienPfad& pfad, int16_t stueck1, double t1, int16_t stueck2,
                       double t2, int32_t schritte) {
    if (PositionVor(stueck2, t2, stueck1, t1)) {
        return -PfadBogenlaenge(pfad, stueck2, t2, stueck1, t1, schritte);
    }
    const int32_t gerade = schritte + (schritte % 2);
    double summe = 0.0;
    for (int32_t i = stueck1; i <= stueck2 && GibtStueck(i); ++i) {
        const double von = i == stueck1 ? t1 : 0.0;
        const double bis = i == stueck2 ? t2 : pfad.stueckLaenge[i];
        summe += StueckBogenlaenge(pfad.koeffX[i], pfad.koeffY[i], von, bis, gerade);
    }
    return summe;
}

}  // namespace Pailletten
