// Computing the cubic pieces of a line from its points and kinds.

#include "plenmora/sequins/LinienStuecke.h"

#include <cmath>

namespace Pailletten {

namespace {

// The mean of three unit vectors, written as the engine writes a third.
constexpr double kDrittel = 0.3333333333;
constexpr double kSechstel = 0.16666666666666666;

bool IstBruchArt(int32_t art) {
    return art == Bruch || art == BruchArt9;
}

EbenenVektor Sehne(const LinienPfad& pfad, int32_t i) {
    return VektorSkal(1.0 / pfad.stueckLaenge[i], VektorSub(pfad.Punkt(i + 1), pfad.Punkt(i)));
}

// The table from the kinds: a new sub-path after every break point.
void TeilpfadeAusArten(LinienPfad& pfad) {
    int32_t r = 1;
    pfad.teilAnfang[1] = 0;
    for (int32_t i = 0; i < pfad.letzterPunkt; ++i) {
        if (IstBruchArt(pfad.art[i]) && r + 1 < kMaxPfadPunkte) {
            pfad.teilEnde[r] = i;
            ++r;
            pfad.teilAnfang[r] = i + 1;
        }
    }
    pfad.teilEnde[r] = pfad.letzterPunkt;
    pfad.teilpfadAnzahl = r;
}

// Coefficients of piece i from the second derivatives at its ends.
void KubikAusMomenten(Koeffizienten& c, double v, double s, double h, double mi, double mj) {
    c[0] = v;
    c[1] = s - h * (2.0 * mi + mj) * kSechstel;
    c[2] = mi / 2.0;
    c[3] = (mj - mi) / (6.0 * h);
}

// One curve run l..u of sub-path k with its end directions.
void KurvenLauf(LinienPfad& pfad, int32_t k, int32_t l, int32_t u) {
    const int32_t s = pfad.teilAnfang[k];
    const int32_t e = pfad.teilEnde[k];
    bool fs = false;
    bool fe = false;
    EbenenVektor ds;
    EbenenVektor de;
    const bool periodisch = pfad.periodisch[k] == 1;
    if (periodisch && (l != s || u != e)) {
        // A run that meets the joint of a smooth loop continues across it.
        if (l == s) {
            ds = pfad.endeGlatt[k] == 1 ? FugenTangente(pfad, k) : Sehne(pfad, e - 1);
            fs = true;
        }
        if (u == e) {
            de = pfad.anfangGlatt[k] == 1 ? FugenTangente(pfad, k) : Sehne(pfad, s);
            fe = true;
        }
    }
    if (!fs && pfad.art[l] == KurvenPunkt && l > 0) {
        ds = Sehne(pfad, l - 1);  // the run starts where a straight piece ends
        fs = true;
    }
    if (u < pfad.letzterPunkt &&
        (pfad.art[u] == GeradenPunkt || (!fe && pfad.art[u] == GeradenFolge))) {
        de = Sehne(pfad, u);  // the run flows into a straight piece
        fe = true;
    }
    if (periodisch && l == s && u == e) {
        SplinePeriodisch(pfad.koeffX, pfad.stueckLaenge, pfad.punktX, l, u);
        SplinePeriodisch(pfad.koeffY, pfad.stueckLaenge, pfad.punktY, l, u);
    } else {
        SplineOffen(pfad.koeffX, pfad.stueckLaenge, pfad.punktX, l, u, fs, fe, ds.x, de.x);
        SplineOffen(pfad.koeffY, pfad.stueckLaenge, pfad.punktY, l, u, fs, fe, ds.y, de.y);
    }
}

// The runs of sub-path k within von..bis.
void TeilpfadBerechnen(LinienPfad& pfad, int32_t k, int32_t von, int32_t bis) {
    const int32_t s = pfad.teilAnfang[k];
    const int32_t e = pfad.teilEnde[k];
    const int32_t artS = pfad.art[s];
    const int32_t artE = pfad.art[e];
    // The ends of a sub-path behave as corners.
    if (pfad.art[s] == KurvenPunkt || pfad.art[s] == GeradenPunkt) {
        pfad.art[s] += 2;
    }
    if (pfad.art[e] == KurvenPunkt || pfad.art[e] == GeradenPunkt) {
        pfad.art[e] += 2;
    }
    int32_t l = von <= s ? s : von;
    while (l < e && l < bis) {
        const int32_t art = pfad.art[l];
        if (IstKurvenArt(art)) {
            int32_t u = l + 1;
            while (u < bis && (pfad.art[u] == KurvenPunkt || pfad.art[u] == KurvenFolge)) {
                ++u;
            }
            KurvenLauf(pfad, k, l, u);
            l = u;
        } else if (IstBruchArt(art)) {
            ++l;
        } else {
            int32_t u = l + 1;
            while (u < bis && (pfad.art[u] == GeradenFolge || pfad.art[u] == GeradenPunkt)) {
                ++u;
            }
            SplineLinear(pfad.koeffX, pfad.stueckLaenge, pfad.punktX, l, u);
            SplineLinear(pfad.koeffY, pfad.stueckLaenge, pfad.punktY, l, u);
            l = u;
        }
    }
    pfad.art[s] = artS;
    pfad.art[e] = artE;
}

}  // namespace

bool IstKurvenArt(int32_t art) {
    return art == KurvenPunkt || art == KurvenEcke || art == KurvenFolge || art == KurvenArt7;
}

void TeilpfadePruefen(LinienPfad& pfad) {
    const int32_t r = pfad.teilpfadAnzahl;
    const int32_t n = pfad.letzterPunkt;
    if (r < 1) {
        return;
    }
    bool gueltig = r < kMaxPfadPunkte;
    if (gueltig && r == 1) {
        gueltig = pfad.teilAnfang[1] == 0 && pfad.teilEnde[1] == n;
    } else if (gueltig) {
        for (int32_t k = 1; k <= r && gueltig; ++k) {
            const int32_t ende = pfad.teilEnde[k];
            const int32_t anfang = pfad.teilAnfang[k];
            if (ende < 0 || ende > n || anfang < 0 || anfang > n) {
                gueltig = false;
            } else if (!IstBruchArt(pfad.art[ende])) {
                gueltig = false;
            } else if (k > 1 && anfang != pfad.teilEnde[k - 1] + 1) {
                gueltig = false;
            }
        }
        gueltig = gueltig && pfad.teilEnde[r] == n;
    }
    if (!gueltig) {
        pfad.teilpfadAnzahl = 0;
    }
}

void SplineVorbereiten(LinienPfad& pfad, int16_t von, int16_t bis) {
    TeilpfadePruefen(pfad);
    if (pfad.teilpfadAnzahl == 0 && pfad.letzterPunkt > 0) {
        TeilpfadeAusArten(pfad);
    }
    pfad.stueckLaenge[bis] = 0.0;
    pfad.koeffGueltig = 1;
    for (int32_t i = von; i < bis; ++i) {
        pfad.stueckLaenge[i] = PunktAbstand(pfad.Punkt(i), pfad.Punkt(i + 1));
    }
    for (int32_t k = 1; k <= pfad.teilpfadAnzahl; ++k) {
        if (pfad.periodisch[k] != 1) {
            continue;
        }
        const int32_t s = pfad.teilAnfang[k];
        const int32_t e = pfad.teilEnde[k];
        if (e - s < 1) {
            continue;
        }
        if (IstKurvenArt(pfad.art[s]) && IstKurvenArt(pfad.art[s + 1])) {
            pfad.anfangGlatt[k] = 1;
        }
        if (IstKurvenArt(pfad.art[e - 1]) && IstKurvenArt(pfad.art[e])) {
            pfad.endeGlatt[k] = 1;
        }
    }
}

void SplineBerechnen(LinienPfad& pfad, int16_t von, int16_t bis) {
    SplineVorbereiten(pfad, von, bis);
    for (int32_t k = 1; k <= pfad.teilpfadAnzahl; ++k) {
        const int32_t s = pfad.teilAnfang[k];
        const int32_t e = pfad.teilEnde[k];
        if ((s >= von && s <= bis) || (e >= von && e <= bis)) {
            TeilpfadBerechnen(pfad, k, von, bis);
        }
    }
    if (AktuelleNormBox().generation > 0) {
        PfadNormieren(pfad, von, bis);
    }
}

EbenenVektor FugenTangente(const LinienPfad& pfad, int32_t teilpfad) {
    const int32_t s = pfad.teilAnfang[teilpfad];
    const int32_t e = pfad.teilEnde[teilpfad];
    const EbenenVektor a = Sehne(pfad, s);
    const EbenenVektor b = Sehne(pfad, e - 1);
    const EbenenVektor c = VektorNorm(VektorSub(pfad.Punkt(s + 1), pfad.Punkt(e - 1)));
    return VektorSkal(kDrittel, VektorAdd(VektorAdd(a, b), c));
}

void SplineLinear(Koeffizienten* koeff, const double* h, const double* v, int32_t l, int32_t u) {
    for (int32_t i = l; i < u; ++i) {
        koeff[i] = {v[i], (v[i + 1] - v[i]) / h[i], 0.0, 0.0};
    }
    if (u < kMaxStuecke) {
        koeff[u] = {0.0, 0.0, 0.0, 0.0};
    }
}

void SplineOffen(Koeffizienten* koeff, const double* h, const double* v, int32_t l, int32_t u,
                 bool fs, bool fe, double ds, double de) {
    // Slopes, elimination factors and second derivatives of the run.
    double steigung[kMaxPfadPunkte];
    double alpha[kMaxPfadPunkte];
    double beta[kMaxPfadPunkte];
    double moment[kMaxPfadPunkte];
    for (int32_t i = l; i < u; ++i) {
        steigung[i] = (v[i + 1] - v[i]) / h[i];
    }
    const double m = (fs || fe) ? 1.0 : 0.0;
    const double a = fs ? (steigung[l] - ds) * 6.0 / h[l] : 0.0;
    const double b = fe ? (de - steigung[u - 1]) * 6.0 / h[u - 1] : 0.0;
    alpha[l] = -m / 2.0;
    beta[l] = a / 2.0;
    for (int32_t i = l + 1; i < u; ++i) {
        const double w = 1.0 / (2.0 * (h[i - 1] + h[i]) + h[i - 1] * alpha[i - 1]);
        alpha[i] = -h[i] * w;
        beta[i] = w * (6.0 * (steigung[i] - steigung[i - 1]) - h[i - 1] * beta[i - 1]);
    }
    moment[u] = (b - m * beta[u - 1]) / (m * alpha[u - 1] + 2.0);
    for (int32_t i = u - 1; i >= l; --i) {
        moment[i] = alpha[i] * moment[i + 1] + beta[i];
        KubikAusMomenten(koeff[i], v[i], steigung[i], h[i], moment[i], moment[i + 1]);
    }
}

void SplinePeriodisch(Koeffizienten* koeff, const double* h, const double* v, int32_t l,
                      int32_t u) {
    const int32_t anzahl = u - l;  // unknowns M(l)..M(u-1); M(u) = M(l)
    if (anzahl <= 1) {
        SplineLinear(koeff, h, v, l, u);
        return;
    }
    double steigung[kMaxPfadPunkte];
    for (int32_t i = l; i < u; ++i) {
        steigung[i] = (v[i + 1] - v[i]) / h[i];
    }
    // Row r (point l + r): unter * M(prev) + 2 * M(r) + ueber * M(next) = rechts,
    // solved as a cyclic tridiagonal system with a correction column.
    double unter[kMaxPfadPunkte];
    double ueber[kMaxPfadPunkte];
    double rechts[kMaxPfadPunkte];
    for (int32_t r = 0; r < anzahl; ++r) {
        const int32_t i = l + r;
        const int32_t vor = r == 0 ? u - 1 : i - 1;
        const double summe = h[vor] + h[i];
        const double lambda = h[i] / summe;
        unter[r] = 1.0 - lambda;
        ueber[r] = lambda;
        rechts[r] = 6.0 * (steigung[i] - steigung[vor]) / summe;
    }
    double moment[kMaxPfadPunkte];
    if (anzahl == 2) {
        // Both neighbours of each point are the other point.
        const double k0 = unter[0] + ueber[0];
        const double k1 = unter[1] + ueber[1];
        const double det = 4.0 - k0 * k1;
        moment[0] = (2.0 * rechts[0] - k0 * rechts[1]) / det;
        moment[1] = (2.0 * rechts[1] - k1 * rechts[0]) / det;
    } else {
        // Sherman-Morrison: solve the plain tridiagonal system with a changed
        // diagonal for the right side and for the correction column.
        double diag[kMaxPfadPunkte];
        double korrektur[kMaxPfadPunkte];
        const double gamma = -2.0;
        const double ecke1 = unter[0];           // M(last) in row 0
        const double ecke2 = ueber[anzahl - 1];  // M(0) in the last row
        for (int32_t r = 0; r < anzahl; ++r) {
            diag[r] = 2.0;
            korrektur[r] = 0.0;
        }
        diag[0] -= gamma;
        diag[anzahl - 1] -= ecke1 * ecke2 / gamma;
        korrektur[0] = gamma;
        korrektur[anzahl - 1] = ecke2;
        // Forward elimination shared by both right sides.
        double faktor[kMaxPfadPunkte];
        faktor[0] = ueber[0] / diag[0];
        rechts[0] /= diag[0];
        korrektur[0] /= diag[0];
        for (int32_t r = 1; r < anzahl; ++r) {
            const double nenner = diag[r] - unter[r] * faktor[r - 1];
            faktor[r] = ueber[r] / nenner;
            rechts[r] = (rechts[r] - unter[r] * rechts[r - 1]) / nenner;
            korrektur[r] = (korrektur[r] - unter[r] * korrektur[r - 1]) / nenner;
        }
        for (int32_t r = anzahl - 2; r >= 0; --r) {
            rechts[r] -= faktor[r] * rechts[r + 1];
            korrektur[r] -= faktor[r] * korrektur[r + 1];
        }
        const double anteil = (rechts[0] + ecke1 * rechts[anzahl - 1] / gamma) /
                              (1.0 + korrektur[0] + ecke1 * korrektur[anzahl - 1] / gamma);
        for (int32_t r = 0; r < anzahl; ++r) {
            moment[r] = rechts[r] - anteil * korrektur[r];
        }
    }
    moment[anzahl] = moment[0];
    for (int32_t r = 0; r < anzahl; ++r) {
        const int32_t i = l + r;
        KubikAusMomenten(koeff[i], v[i], steigung[i], h[i], moment[r], moment[r + 1]);
    }
}

}  // namespace Pailletten
