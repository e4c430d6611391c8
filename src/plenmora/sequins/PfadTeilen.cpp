#include "plenmora/sequins/PfadTeilen.h"

#include "plenmora/sequins/LinienStuecke.h"
#include "plenmora/sequins/PfadSchnitt.h"

namespace Pailletten {

namespace {

// The index of the split point; inserts the foot point into pfad when it is
// not near an end of its piece.
int32_t TeilungsIndex(LinienPfad& pfad, EbenenVektor endPunkt) {
    SchnittListe naechster;
    NaechsterPunkt(pfad, 0, int16_t(pfad.letzterPunkt - 1), endPunkt, naechster);
    const int16_t k = int16_t(naechster.stuecke[1]);
    const EbenenVektor fuss = naechster.punkte[1];
    const EbenenVektor a = PfadPunkt(pfad, k, 0.0);
    const EbenenVektor b = PfadPunkt(pfad, k, pfad.stueckLaenge[k]);
    if (PunktAbstand(fuss, a) < kTeilungsFang) {
        return k;
    }
    if (PunktAbstand(fuss, b) > kTeilungsFang) {
        PfadPunktEinfuegen(pfad, fuss.x, fuss.y, k);
    }
    return k + 1;
}

bool IstGeradeOderEcke(int32_t art) {
    return art == GeradenPunkt || art == KurvenEcke || art == GeradenEcke;
}

}  // namespace

int32_t PfadTeilen(PaillettenKontext& kontext, LinienPfad& teilA, LinienPfad& teilB) {
    LinienPfad& pfad = kontext.pfad;
    const int32_t s = TeilungsIndex(pfad, kontext.endPunkt);
    SplineBerechnen(pfad, 0, pfad.letzterPunkt);
    const int32_t n = pfad.letzterPunkt;
    if (s <= 0 || s >= n) {
        return 1;
    }
    PfadAusschnitt(pfad, teilA, 0, int16_t(s));
    PfadAusschnitt(pfad, teilB, int16_t(s), int16_t(n));
    if (kontext.geschlossen == 0) {
        TeilpfadUmkehren(1, teilB);
        SplineBerechnen(teilA, 0, teilA.letzterPunkt);
        SplineBerechnen(teilB, 0, teilB.letzterPunkt);
        return 0;
    }
    // Once around from the split point: its end part, then its start part.
    teilB.letzterPunkt = int16_t(teilB.letzterPunkt - 1);
    PfadAnhaengen(0, teilA.letzterPunkt, teilA, teilB);
    teilB.konturGeschlossen[1] = 1;
    if (!IstGeradeOderEcke(pfad.art[s])) {
        teilB.periodisch[1] = 1;  // smooth at the split point
    }
    SplineBerechnen(teilB, 0, teilB.letzterPunkt);
    return 0;
}

}  // namespace Pailletten
