/*
 * Reduces two questions about a line, where a straight line crosses a piece and which point lies
 * nearest to a given one, to polynomials in the piece parameter. Crossings go from
 * StueckGeradeGleichung to a closed-form solver, and PfadGeradeSchnitt keeps the roots inside the
 * piece. For the nearest point, NullstellenSuchen finds zeros of the distance derivative and
 * NaechsterPunkt weighs them against fixed samples. Piece lengths and coefficients are only read
 * here, so they must be computed beforehand.
 */
#include "plenmora/sequins/PfadSchnitt.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "plenmora/sequins/LinienStuecke.h"

namespace Pailletten {

namespace {

// The samples of a piece in the root search, and the rounds after which the
// search gives up.
constexpr int32_t kAbtastungen = 10;  // at tenths of the piece
constexpr int32_t kMaxRunden = 100;
// A cubic coefficient below this makes the crossing equation a quadratic.
constexpr double kKubikToleranz = 1e-6;

EbenenVektor Normiert(const LinienPfad& pfad, EbenenVektor p) {
    return VektorSkal(pfad.skalaInv, VektorSub(p, pfad.ursprung));
}

// The derivative of the squared distance from q (normalised) to piece s.
Polynom5 AbstandsAbleitung(const Koeffizienten& cx, const Koeffizienten& cy, EbenenVektor q) {
    const double dx = cx[0] - q.x;
    const double dy = cy[0] - q.y;
    return {2.0 * (dx * cx[1] + dy * cy[1]),
            4.0 * (dx * cx[2] + dy * cy[2]) + 2.0 * (cx[1] * cx[1] + cy[1] * cy[1]),
            6.0 * (cx[1] * cx[2] + cy[1] * cy[2] + dx * cx[3] + dy * cy[3]),
            8.0 * (cx[1] * cx[3] + cy[1] * cy[3]) + 4.0 * (cx[2] * cx[2] + cy[2] * cy[2]),
            10.0 * (cx[2] * cx[3] + cy[2] * cy[3]),
            6.0 * (cx[3] * cx[3] + cy[3] * cy[3])};
}

}  // namespace

void SchnittListe::Anhaengen(EbenenVektor punkt, double t, int32_t stueck) {
    if (anzahl >= kMaxEintraege) {
        return;
    }
    // Counting up before the write leaves slot 0 unused and makes anzahl the index of the newest
    // entry.
    ++anzahl;
    punkte[anzahl] = punkt;
    parameter[anzahl] = t;
    stuecke[anzahl] = stueck;
}

// p is used up: roots found by the scan are divided out of it. At most three divisions plus the
// final quadratic give no more than five roots, which fits the list. For a straight piece x = t, y
// = 0 and q = (3, 4) the polynomial is -6 + 2t, so the scan is skipped and t = 3 results.
void NullstellenSuchen(const LinienPfad& pfad, int16_t stueck, SchnittListe& liste, Polynom5& p,
                       int32_t& fehler) {
    fehler = 0;
    liste.anzahl = 0;
    const double laenge = pfad.stueckLaenge[stueck];
    double fVor = Polynom5Wert(0.0, p);
    int32_t k = 1;
    int32_t runden = 0;
    int32_t grad = Polynom5Grad(p);
    while (grad > 2) {
        if (k > kAbtastungen) {
            break;
        }
        if (runden >= kMaxRunden) {
            fehler = 1;
            break;
        }
        double t = k * laenge * 0.1;
        double f = Polynom5Wert(t, p);
        // A product of zero counts too, so a root exactly on a sample is caught.
        if (f * fVor <= 0.0) {
            int32_t newtonFehler = 0;
            NewtonSuchen(t, p, newtonFehler);
            if (newtonFehler != 0) {
                // The failed search has already moved t, so the second try starts afresh from the
                // left sample.
                t = (k - 1) * laenge * 0.1;
                NewtonSuchen(t, p, newtonFehler);
            }
            if (newtonFehler == 0) {
                liste.Anhaengen(PfadPunkt(pfad, stueck, t), t, stueck);
                PolynomAbspalten(p, t);
                // The scan starts again at the beginning of the piece.
                f = Polynom5Wert(0.0, p);
                // The increment below turns this into 1. runden is not reset, so its bound covers
                // all scans together.
                k = 0;
            }
        }
        fVor = f;
        ++k;
        ++runden;
        grad = Polynom5Grad(p);
    }
    if (grad == 1 || grad == 2) {
        WurzelListe wurzeln;
        QuadratLoesen(p[0], p[1], p[2], wurzeln);
        if (wurzeln.anzahl != WurzelListe::kIdentischNull) {
            for (int32_t i = 0; i < wurzeln.anzahl; ++i) {
                const double t = wurzeln.wurzeln[i];
                liste.Anhaengen(PfadPunkt(pfad, stueck, t), t, stueck);
            }
        }
    }
}

// Eliminating the parameter of the straight line leaves (y(t) - ay) / ry - (x(t) - ax) / rx = 0, a
// cubic in t. Directions nearly parallel to an axis are split off first because they would divide
// by almost zero. Example: x = t, y = t^2 against a = (0, 1), r = (1, 1) gives t^2 - t - 1 = 0.
void StueckGeradeGleichung(const Koeffizienten& x, const Koeffizienten& y, EbenenVektor a,
                           EbenenVektor r, WurzelListe& wurzeln) {
    wurzeln.anzahl = 0;
    Koeffizienten c;
    if (std::fabs(r.x) < kNullToleranz) {
        c = {x[0] - a.x, x[1], x[2], x[3]};  // vertical line: x(t) = ax
    } else if (std::fabs(r.y) >= kNullToleranz) {
        for (int j = 1; j < 4; ++j) {
            c[j] = y[j] / r.y - x[j] / r.x;
        }
        c[0] = (a.x - x[0]) / r.x + (y[0] - a.y) / r.y;
    } else {
        c = {y[0] - a.y, y[1], y[2], y[3]};  // horizontal line: y(t) = ay
    }
    if (std::fabs(c[3]) > kKubikToleranz) {
        KubikLoesen(c[0], c[1], c[2], c[3], wurzeln);
    } else {
        QuadratLoesen(c[0], c[1], c[2], wurzeln);
    }
}

void PfadGeradeSchnitt(const LinienPfad& pfad, int16_t stueck, EbenenVektor a, EbenenVektor b,
                       SchnittListe& liste) {
    liste.anzahl = 0;
    if (stueck < 0 || stueck >= pfad.letzterPunkt || pfad.art[stueck] == Bruch) {
        return;
    }
    const EbenenVektor an = Normiert(pfad, a);
    const EbenenVektor richtung = VektorSub(Normiert(pfad, b), an);
    WurzelListe wurzeln;
    StueckGeradeGleichung(pfad.koeffX[stueck], pfad.koeffY[stueck], an, richtung, wurzeln);
    if (wurzeln.anzahl == WurzelListe::kIdentischNull) {
        return;
    }
    for (int32_t i = 0; i < wurzeln.anzahl; ++i) {
        const double t = wurzeln.wurzeln[i];
        // Both ends count, so a crossing at a point shared by two pieces can turn up for each of
        // them.
        if (t >= 0.0 && t <= pfad.stueckLaenge[stueck]) {
            liste.Anhaengen(PfadPunkt(pfad, stueck, t), t, stueck);
        }
    }
}

void NaechsterPunkt(const LinienPfad& pfad, int16_t von, int16_t bis, EbenenVektor q,
                    SchnittListe& liste) {
    if (von > bis) {
        std::swap(von, bis);
    }
    bis = int16_t(std::min<int32_t>(bis, pfad.letzterPunkt - 1));
    liste.anzahl = 1;
    // Starts one above the distance of the first sample, so that sample beats it and entry 1 gets
    // filled.
    double best = PunktAbstand(q, PfadPunkt(pfad, von, 0.0)) + 1.0;
    // The equation needs q in normalised units, while pruefen compares distances in design units.
    const EbenenVektor qNorm = Normiert(pfad, q);
    const auto pruefen = [&](int16_t s, double t) {
        const EbenenVektor p = PfadPunkt(pfad, s, t);
        const double abstand = PunktAbstand(q, p);
        if (abstand < best) {
            liste.punkte[1] = p;
            liste.parameter[1] = t;
            liste.stuecke[1] = s;
            best = abstand;
        }
    };
    for (int32_t s = von; s <= bis; ++s) {
        const int16_t stueck = int16_t(s);
        const double laenge = pfad.stueckLaenge[s];
        // The samples include both ends, where the nearest point can lie without the derivative
        // being zero.
        for (int32_t i = 0; i <= kAbtastungen; ++i) {
            pruefen(stueck, i * laenge * 0.1);
        }
        Polynom5 p = AbstandsAbleitung(pfad.koeffX[s], pfad.koeffY[s], qNorm);
        SchnittListe wurzeln;
        int32_t fehler = 0;
        NullstellenSuchen(pfad, stueck, wurzeln, p, fehler);
        for (int32_t k = 1; k <= wurzeln.anzahl; ++k) {
            const double t = wurzeln.parameter[k];
            // Newton's method and the final quadratic can both land outside the piece.
            if (t >= 0.0 && t <= laenge) {
                pruefen(stueck, t);
            }
        }
    }
}

}  // namespace Pailletten
