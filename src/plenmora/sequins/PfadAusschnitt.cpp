// Extraction of a range of a line with auxiliary points, and the engine's
// corner list.

#include <algorithm>

#include "plenmora/sequins/LinienPfad.h"
#include "plenmora/sequins/LinienStuecke.h"
#include "plenmora/sequins/PaillettenRecords.h"

namespace Pailletten {

namespace {

// Where the auxiliary points of a marked piece lie: the middle of every
// marked piece, and besides near the ends of the range.
constexpr double kAnteilAnfang = 0.18;
constexpr double kAnteilMitte = 0.5;
constexpr double kAnteilEnde = 0.82;

bool IstEcke(int32_t art) {
    return art == KurvenEcke || art == GeradenEcke;
}

// The first corner from von on (a curve corner at point 0 does not count:
// every loaded line starts as one), n when there is none.
int32_t ErsteEcke(const LinienPfad& quelle, int32_t von) {
    for (int32_t i = von; i <= quelle.letzterPunkt; ++i) {
        if (quelle.art[i] == GeradenEcke || (quelle.art[i] == KurvenEcke && i != 0)) {
            return i;
        }
    }
    return quelle.letzterPunkt;
}

// The last corner at or before bis, 0 when there is none.
int32_t LetzteEcke(const LinienPfad& quelle, int32_t bis) {
    for (int32_t i = bis; i >= 0; --i) {
        if (IstEcke(quelle.art[i])) {
            return i;
        }
    }
    return 0;
}

void PunktAnhaengen(const LinienPfad& quelle, int32_t i, LinienPfad& ziel) {
    const int32_t z = ++ziel.letzterPunkt;
    ziel.punktX[z] = quelle.punktX[i];
    ziel.punktY[z] = quelle.punktY[i];
    ziel.art[z] = quelle.art[i];
}

}  // namespace

void HilfspunktSetzen(LinienPfad& quelle, LinienPfad& ziel, double anteil, int16_t i) {
    const EbenenVektor x = PfadPunkt(quelle, int16_t(i - 1), anteil * quelle.stueckLaenge[i - 1]);
    const int32_t n = quelle.letzterPunkt;
    const EbenenVektor ende1 =
        i >= n ? quelle.Punkt(n) : PfadPunkt(quelle, int16_t(i - 1), quelle.stueckLaenge[i - 1]);
    const EbenenVektor ende2 =
        i >= n ? quelle.Punkt(n) : PfadPunkt(quelle, i, quelle.stueckLaenge[i]);
    if (PunktAbstand(x, ende1) > kHilfspunktAbstand &&
        PunktAbstand(x, ende2) > kHilfspunktAbstand) {
        const int32_t z = ++ziel.letzterPunkt;
        ziel.SetzePunkt(z, x);
        ziel.art[z] = KurvenPunkt;
    }
}

void PfadAusschnitt(LinienPfad& quelle, LinienPfad& ziel, int16_t von, int16_t bis) {
    if (quelle.koeffGueltig == 0) {
        SplineBerechnen(quelle, 0, quelle.letzterPunkt);
    }
    PfadPunkteUebernehmen(quelle, ziel);
    ziel.teilpfadAnzahl = 0;
    ziel.koeffGueltig = 0;
    if (von == 0 && bis == quelle.letzterPunkt) {
        return;
    }
    // The smooth pieces before the first and after the last corner lose their
    // tangent at the new ends unless auxiliary points hold their shape.
    double marke[kMaxPfadPunkte] = {};
    const int32_t r = ErsteEcke(quelle, von);
    const int32_t g = LetzteEcke(quelle, bis);
    for (int32_t i = von; i < r; ++i) {
        marke[i] = kAnteilMitte;
    }
    for (int32_t i = g; i < bis; ++i) {
        marke[i] = kAnteilMitte;
    }
    ziel.letzterPunkt = 0;
    ziel.punktX[0] = quelle.punktX[von];
    ziel.punktY[0] = quelle.punktY[von];
    ziel.art[0] = quelle.art[von];
    for (int32_t i = von + 1; i <= bis; ++i) {
        if (marke[i - 1] != 0.0) {
            const auto mitPlatz = [&]() {
                // Room for the auxiliary point and every extracted point after it.
                return ziel.letzterPunkt + 2 + (bis - i) < kMaxPfadPunkte;
            };
            if (i == von + 1 && mitPlatz()) {
                HilfspunktSetzen(quelle, ziel, kAnteilAnfang, int16_t(i));
            }
            if (mitPlatz()) {
                HilfspunktSetzen(quelle, ziel, marke[i - 1], int16_t(i));
            }
            if (i == bis && mitPlatz()) {
                HilfspunktSetzen(quelle, ziel, kAnteilEnde, int16_t(i));
            }
        }
        PunktAnhaengen(quelle, i, ziel);
    }
    if (ziel.art[0] == KurvenPunkt) {
        ziel.art[0] = KurvenEcke;
    } else if (ziel.art[0] == GeradenPunkt) {
        ziel.art[0] = GeradenEcke;
    }
    ziel.konturGeschlossen[1] = 0;
    ziel.periodisch[1] = 0;
}

void EckenSuchen(PaillettenKontext& kontext) {
    const LinienPfad& pfad = kontext.pfad;
    const auto eintragen = [&kontext](int32_t index) {
        if (kontext.eckenAnzahl < kMaxPfadPunkte) {
            kontext.ecken[kontext.eckenAnzahl++] = index;
        }
    };
    eintragen(0);
    for (int32_t i = 1; i < pfad.letzterPunkt; ++i) {
        const int32_t art = pfad.art[i];
        if (art == GeradenPunkt || art == KurvenEcke || art == GeradenEcke || art == Bruch) {
            eintragen(i);
        }
    }
    eintragen(pfad.letzterPunkt);
}

}  // namespace Pailletten
