#include "plenmora/sequins/StichNaeherung.h"

#include <cmath>

#include "plenmora/sequins/LinienStuecke.h"

namespace Pailletten {

namespace {

// Samples per curve piece when a run is measured along the curve.
constexpr int32_t kProbenJeStueck = 16;

bool IstGeradeArt(int32_t art) {
    return art == GeradenPunkt || art == GeradenEcke || art == GeradenFolge || art == GeradenArt8;
}

bool IstBruchArt(int32_t art) {
    return art == Bruch || art == BruchArt9;
}

// The end of the first sub-path: its first break point, else n.
int32_t AbschnittEnde(const LinienPfad& pfad) {
    for (int32_t i = 0; i < pfad.letzterPunkt; ++i) {
        if (IstBruchArt(pfad.art[i])) {
            return i;
        }
    }
    return pfad.letzterPunkt;
}

struct Kandidaten {
    std::vector<LinienPosition> liste;
    int32_t& abbruch;

    bool Anhaengen(int32_t stueck, double t) {
        if (int32_t(liste.size()) >= kMaxKandidaten) {
            abbruch = 1;
            return false;
        }
        liste.push_back({int16_t(stueck), t});
        return true;
    }
};

void GeradeTeilen(const LinienPfad& pfad, int32_t stueck, double l, Kandidaten& kandidaten) {
    const double laenge = pfad.stueckLaenge[stueck];
    const int32_t n = GeradeStichZahl(laenge, l);
    for (int32_t k = 1; k < n; ++k) {
        if (!kandidaten.Anhaengen(stueck, laenge * k / n)) {
            return;
        }
    }
    kandidaten.Anhaengen(stueck, laenge);
}

// The pieces von..bis - 1 form one smooth curve run: its candidates lie at
// equal arc lengths along it, the run's end exactly at its last point.
void KurveTeilen(const LinienPfad& pfad, int32_t von, int32_t bis, double l,
                 std::vector<double>& bogen, Kandidaten& kandidaten) {
    const int32_t stuecke = bis - von;
    bogen.assign(size_t(stuecke * kProbenJeStueck + 1), 0.0);
    for (int32_t s = 0; s < stuecke; ++s) {
        const int32_t i = von + s;
        const double laenge = pfad.stueckLaenge[i];
        EbenenVektor p = PfadPunkt(pfad, int16_t(i), 0.0);
        for (int32_t k = 1; k <= kProbenJeStueck; ++k) {
            const EbenenVektor q = PfadPunkt(pfad, int16_t(i), laenge * k / kProbenJeStueck);
            const size_t j = size_t(s * kProbenJeStueck + k);
            bogen[j] = bogen[j - 1] + PunktAbstand(p, q) * pfad.skalaInv;
            p = q;
        }
    }
    const double gesamt = bogen.back();
    const int32_t n = GeradeStichZahl(gesamt, l);
    size_t j = 1;
    for (int32_t k = 1; k < n; ++k) {
        const double ziel = gesamt * k / n;
        while (j + 1 < bogen.size() && bogen[j] < ziel) {
            ++j;
        }
        const double breite = bogen[j] - bogen[j - 1];
        const double anteil = breite > 0.0 ? (ziel - bogen[j - 1]) / breite : 1.0;
        const int32_t s = int32_t((j - 1) / kProbenJeStueck);
        const double probe = double((j - 1) % kProbenJeStueck) + anteil;
        const int32_t i = von + s;
        if (!kandidaten.Anhaengen(i, pfad.stueckLaenge[i] * probe / kProbenJeStueck)) {
            return;
        }
    }
    kandidaten.Anhaengen(bis - 1, pfad.stueckLaenge[bis - 1]);
}

// The end of the curve run that starts with piece von: the next point that
// is a corner, straight or a break, at most ende.
int32_t KurvenLaufEnde(const LinienPfad& pfad, int32_t von, int32_t ende) {
    int32_t i = von + 1;
    while (i < ende && (pfad.art[i] == KurvenPunkt || pfad.art[i] == KurvenFolge ||
                        pfad.art[i] == KurvenArt7)) {
        ++i;
    }
    return i;
}

}  // namespace

void AuftragInit(NaeherungsAuftrag& auftrag) {
    auftrag = NaeherungsAuftrag{};
}

int32_t GeradeStichZahl(double laenge, double l) {
    if (!(l > 0.0)) {
        return 1;
    }
    int32_t n = int32_t(std::floor(laenge / l));
    if (n == 0 || n * l / (2 * n + 1) < laenge - n * l) {
        ++n;
    }
    return n;
}

void Naeherung(LinienPfad& pfad, const NaeherungsAuftrag& auftrag, PunktFunktion punktFunktion,
               int32_t& abbruch) {
    if (auftrag.modus == 0 || auftrag.modus == 1) {
        pfad.koeffGueltig = 0;
        EbenenVektor minimum;
        EbenenVektor maximum;
        PfadGrenzen(pfad, 0, int16_t(pfad.letzterPunkt - 1), minimum, maximum);
        NormBoxSetzen(minimum.x, minimum.y, maximum.x, maximum.y);
    }
    if (pfad.koeffGueltig == 0) {
        SplineBerechnen(pfad, 0, pfad.letzterPunkt);
    }
    const int32_t ende = AbschnittEnde(pfad);
    if (ende < 1) {
        return;
    }
    const double l = auftrag.stichLaenge * pfad.skalaInv;
    Kandidaten kandidaten{{}, abbruch};
    kandidaten.liste.reserve(size_t(ende) * 4);
    std::vector<double> bogen;
    bogen.reserve(size_t(kProbenJeStueck * 64 + 1));
    for (int32_t i = 0; i < ende && abbruch == 0;) {
        if (IstGeradeArt(pfad.art[i])) {
            GeradeTeilen(pfad, i, l, kandidaten);
            ++i;
        } else {
            const int32_t bis = KurvenLaufEnde(pfad, i, ende);
            KurveTeilen(pfad, i, bis, l, bogen, kandidaten);
            i = bis;
        }
    }
    EbenenVektor bezug = pfad.Punkt(0);
    for (const LinienPosition& k : kandidaten.liste) {
        // A piece's end is the path point itself, so corners stay exact.
        const EbenenVektor p = k.t == pfad.stueckLaenge[k.stueck] ? pfad.Punkt(k.stueck + 1)
                                                                   : PfadPunkt(pfad, k.stueck, k.t);
        if (PunktAbstand(p, bezug) > kNullToleranz) {
            punktFunktion(p);
            bezug = p;
        }
    }
}

double ParameterAbstand(const LinienPfad& pfad, LinienPosition a, LinienPosition b) {
    if (a.stueck == b.stueck) {
        return b.t - a.t;
    }
    if (b.stueck < a.stueck) {
        return -ParameterAbstand(pfad, b, a);
    }
    double summe = pfad.stueckLaenge[a.stueck] - a.t;
    for (int32_t k = a.stueck + 1; k < b.stueck; ++k) {
        summe += pfad.stueckLaenge[k];
    }
    return summe + b.t;
}

LinienPosition PositionBei(const LinienPfad& pfad, LinienPosition a, LinienPosition b, double f) {
    double rest = f * ParameterAbstand(pfad, a, b);
    LinienPosition p = a;
    if (rest < 0.0) {
        // Backwards: walk the pieces down.
        while (p.t + rest < 0.0 && p.stueck > b.stueck) {
            rest += p.t;
            --p.stueck;
            p.t = pfad.stueckLaenge[p.stueck];
        }
        p.t += rest;
        return p;
    }
    while (p.t + rest > pfad.stueckLaenge[p.stueck] && p.stueck < b.stueck) {
        rest -= pfad.stueckLaenge[p.stueck] - p.t;
        ++p.stueck;
        p.t = 0.0;
    }
    p.t += rest;
    return p;
}

}  // namespace Pailletten
