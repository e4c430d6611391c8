/*
 * Builds the line parallel to the sequin line by offsetting a working copy and refining it until
 * it keeps its distance. ParallelAnnaehern drives this: PfadVersetzen moves each point,
 * MittenVerfeinern measures the middle of each long piece against the source, and where the error
 * is too large a source point is added to the working copy before the next round. A list of
 * origins, kept index for index with the working points, tells which source piece and share each
 * one came from. Working line, origins and node list must therefore change together.
 */
#include "plenmora/sequins/ParallelPfad.h"

#include <algorithm>
#include <cmath>

#include "plenmora/sequins/LinienStuecke.h"
#include "plenmora/sequins/PfadSchnitt.h"
#include "plenmora/sequins/PolynomLoeser.h"

namespace Pailletten {

namespace {

// The parallel line is right when the middle of each long piece lies at the
// distance within 1 %; pieces shorter than two steps of a fortieth of the
// line's box are not refined.
constexpr double kParallelToleranz = 0.01;
constexpr double kSchrittAnteil = 0.25;
// A mitre longer than this many distances is cut (sharp corners would send it
// far away).
constexpr double kMaxGehrung = 3.0;

// Where a piece's middle lies on the source line.
struct StueckMitte {
    int16_t stueck = 0;
    double anteil = 0.0;
};

StueckMitte MitteAufQuelle(const HerkunftsListe& herkunft, int32_t k) {
    const Herkunft& von = herkunft[size_t(k)];
    const Herkunft& bis = herkunft[size_t(k) + 1];
    // Source points stay in the working line, so a piece never crosses from one source piece to
    // another; if the next point belongs to the following piece, this one ends at share 1. From 3
    // at 0.5 to 4 at 0 the middle is 3 at 0.75.
    const double anteil2 = bis.stueck == von.stueck ? bis.anteil : 1.0;
    return {von.stueck, (von.anteil + anteil2) / 2.0};
}

// The working line W as the points a..b of P, each with its origin.
void ArbeitslinieAnlegen(const LinienPfad& quelle, int32_t von, int32_t bis, bool voll,
                         LinienPfad& arbeit, HerkunftsListe& herkunft) {
    PfadLeeren(arbeit);
    if (voll) {
        PfadKopieren(quelle, arbeit);
    } else {
        for (int32_t k = von; k <= bis; ++k) {
            arbeit.punktX[k - von] = quelle.punktX[k];
            arbeit.punktY[k - von] = quelle.punktY[k];
            arbeit.art[k - von] = quelle.art[k];
        }
        arbeit.letzterPunkt = int16_t(bis - von);
    }
    for (int32_t k = von; k <= bis; ++k) {
        // The last point gets bis as its piece, one past the last piece in the range.
        // MitteAufQuelle relies on that to end the final piece at share 1, and ArbeitslinieAusZiel
        // to find the end.
        herkunft[size_t(k - von)] = {int16_t(k), 0.0};
    }
}

// Marks the middle of every long piece of W whose parallel piece in Q lies
// off the distance; false when nothing was added.
bool MittenVerfeinern(LinienPfad& quelle, const LinienPfad& arbeit, const LinienPfad& ziel,
                      const HerkunftsListe& herkunft, double abstand, double toleranz, double h,
                      KnotenFolge& knoten) {
    bool verfeinert = false;
    for (int32_t k = 0; k < arbeit.letzterPunkt; ++k) {
        if (0.5 * arbeit.stueckLaenge[k] <= h) {
            continue;
        }
        const StueckMitte mitte = MitteAufQuelle(herkunft, k);
        const double t = mitte.anteil * quelle.stueckLaenge[mitte.stueck];
        const EbenenVektor m = PfadPunkt(quelle, mitte.stueck, t);
        const EbenenVektor tangente = PfadTangente(quelle, mitte.stueck, t);
        SchnittListe schnitt;
        // Searching piece k alone works because the offset keeps the points one to one: piece k of
        // ziel belongs to piece k of the working line.
        PfadGeradeSchnitt(ziel, int16_t(k), m, VektorAdd(m, VektorSenkrecht(tangente)), schnitt);
        if (schnitt.anzahl < 1) {
            continue;  // the normal misses the piece: leave it
        }
        // Relative error of the measured distance: for 20 wanted, 20.5 gives about 0.024 and is
        // refined, while 20.1 gives about 0.005 and is kept.
        const double fehler =
            std::fabs(1.0 - std::fabs(abstand) / PunktAbstand(schnitt.punkte[1], m));
        // A full node list refuses the insertion, and the round then does not count as refined.
        // That is what ends the refinement at the capacity.
        if (fehler > toleranz && KnotenEinfuegen(knoten, int16_t(k), 0.5 * arbeit.stueckLaenge[k],
                                                 m, KurvenPunkt, mitte.stueck, mitte.anteil)) {
            verfeinert = true;
        }
    }
    return verfeinert;
}

// W from the finished parallel points of Q: those whose origin lies in a..b,
// up to the first on piece b.
void ArbeitslinieAusZiel(const LinienPfad& ziel, const HerkunftsListe& herkunft, int32_t von,
                         int32_t bis, LinienPfad& arbeit) {
    int32_t anzahl = 0;
    for (int32_t k = 0; k <= ziel.letzterPunkt; ++k) {
        const int32_t stueck = herkunft[size_t(k)].stueck;
        if (stueck < von || stueck > bis) {
            break;
        }
        arbeit.punktX[anzahl] = ziel.punktX[k];
        arbeit.punktY[anzahl] = ziel.punktY[k];
        arbeit.art[anzahl] = ziel.art[k];
        ++anzahl;
        if (stueck == bis) {
            break;
        }
    }
    arbeit.letzterPunkt = int16_t(std::max(anzahl - 1, 0));
}

// The parallel point of C on the normal of direction T.
EbenenVektor Versetzt(EbenenVektor c, EbenenVektor t, double abstand) {
    return VektorAdd(c, VektorSkal(abstand, Normale(t)));
}

}  // namespace

// EStich adds the same 2 * ueberstechwert + lochAbstand to get from a sequin back to the line.
// With 10 and 5 that is 25, against 15 in the other cases.
double ParallelAbstand(const PaillettenKontext& kontext) {
    if (kontext.stichart == int32_t(Stichart::EStich) && kontext.lochZentrisch == 1) {
        return 2.0 * kontext.ueberstechwert + kontext.lochAbstand;
    }
    return kontext.ueberstechwert + kontext.lochAbstand;
}

void ParallelPfadBilden(PaillettenKontext& kontext) {
    const double abstand = ParallelAbstand(kontext);
    const EbenenVektor normale = Normale(VektorNorm(PfadTangente(kontext.pfad, 0, 0.0)));
    // An upward normal at the start is turned round, so with a side of 1 on entry the parallel
    // line starts towards smaller y; mirroring then takes the opposite side. The normal has to be
    // read before the call below, which overwrites kontext.pfad, while pfadKopie keeps the
    // unshifted line.
    if (normale.y > 0.0) {
        kontext.seite = -1;
    }
    if (kontext.gespiegelt == 1) {
        kontext.seite = -kontext.seite;
    }
    ParallelAnnaehern(kontext.pfadKopie, kontext.pfad, 0, kontext.pfadKopie.letzterPunkt,
                      kontext.seite * abstand, kParallelToleranz,
                      kSchrittAnteil * kontext.pfadKopie.skala, kontext.abbruch);
}

void ParallelAnnaehern(LinienPfad& quelle, LinienPfad& ziel, int16_t von, int16_t bis,
                       double abstand, double toleranz, double schritt, int32_t& status) {
    status = 0;
    if (quelle.koeffGueltig == 0) {
        SplineBerechnen(quelle, 0, quelle.letzterPunkt);
    }
    HerkunftsListe herkunft(static_cast<size_t>(kMaxPfadPunkte));
    const bool voll = von == 0 && bis == quelle.letzterPunkt;
    const std::unique_ptr<LinienPfad> arbeitsPfad = NeuerLinienPfad();
    LinienPfad& arbeit = *arbeitsPfad;
    ArbeitslinieAnlegen(quelle, von, bis, voll, arbeit, herkunft);
    // Brings the step into the path's own units, in which stueckLaenge is measured.
    const double h = schritt / quelle.skala;
    KnotenFolge knoten;
    knoten.reserve(size_t(kMaxPfadPunkte));
    // Each further round has added at least one node and the node list is bounded, so the loop
    // ends. The marks are cleared each time so that PfadVersetzen computes the working line's
    // spline afresh.
    for (;;) {
        arbeit.koeffGueltig = 0;
        arbeit.teilpfadAnzahl = 0;
        PfadVersetzen(arbeit, ziel, 0, arbeit.letzterPunkt, abstand);
        SplineBerechnen(ziel, 0, ziel.letzterPunkt);
        KnotenListe(arbeit, herkunft, knoten);
        if (MittenVerfeinern(quelle, arbeit, ziel, herkunft, abstand, toleranz, h, knoten)) {
            KnotenUebernehmen(arbeit, herkunft, knoten);
            continue;
        }
        ArbeitslinieAusZiel(ziel, herkunft, von, bis, arbeit);
        if (!voll) {
            // The working line of a partial range knows nothing of the pieces beyond its ends, so
            // its end tangents can differ from the source's. Ends inside the source are therefore
            // set again from the source itself.
            EndenVersetzen(quelle, von, bis, arbeit, von != 0, bis != quelle.letzterPunkt, abstand);
        }
        PfadKopieren(arbeit, ziel);
        SplineBerechnen(ziel, 0, ziel.letzterPunkt);
        return;
    }
}

void PfadVersetzen(LinienPfad& quelle, LinienPfad& ziel, int16_t von, int16_t bis, double abstand) {
    if (quelle.koeffGueltig == 0) {
        SplineBerechnen(quelle, von, bis);
    }
    // Copying first brings over kinds and count. The loop then reads only from quelle, so a point
    // already moved does not influence the next.
    PfadKopieren(quelle, ziel);
    for (int32_t i = von; i <= bis; ++i) {
        const int16_t stueck = int16_t(i);
        const bool amEnde = i == bis && i > 0;
        const int16_t vorher = int16_t(i - 1);
        if (quelle.art[i] == KurvenPunkt || i == von || amEnde) {
            // A smooth point, or an end: along the normal of its own piece.
            const double t = amEnde ? quelle.stueckLaenge[vorher] : 0.0;
            const int16_t s = amEnde ? vorher : stueck;
            ziel.SetzePunkt(i,
                            Versetzt(PfadPunkt(quelle, s, t), PfadTangente(quelle, s, t), abstand));
            continue;
        }
        // A corner: where the parallels of its two pieces meet.
        const EbenenVektor ein =
            VektorSkal(quelle.skala, PfadTangente(quelle, vorher, quelle.stueckLaenge[vorher]));
        const EbenenVektor aus = VektorSkal(quelle.skala, PfadTangente(quelle, stueck, 0.0));
        const EbenenVektor c = PfadPunkt(quelle, stueck, 0.0);
        const EbenenVektor a1 = Versetzt(c, ein, abstand);
        const EbenenVektor a2 = Versetzt(c, aus, abstand);
        int32_t ausserhalb = 0;
        int32_t parallel = 0;
        EbenenVektor x =
            GeradenSchnitt(a1, VektorAdd(a1, ein), a2, VektorAdd(a2, aus), ausserhalb, parallel);
        // Parallel directions have no meeting point, so the normal of the leaving piece is used. A
        // right-angled corner at distance 20 keeps its mitre of about 28; one that would reach 200
        // is cut to 60 in the same direction, which happens for corners sharper than about 39
        // degrees.
        if (parallel == 1) {
            x = Versetzt(c, PfadTangente(quelle, stueck, 0.0), abstand);
        } else if (PunktAbstand(x, c) > kMaxGehrung * std::fabs(abstand)) {
            x = VektorAdd(
                c, VektorSkal(kMaxGehrung * std::fabs(abstand), VektorNorm(VektorSub(x, c))));
        }
        ziel.SetzePunkt(i, x);
    }
    ziel.koeffGueltig = 0;  // the points moved
}

void EndenVersetzen(LinienPfad& quelle, int16_t von, int16_t bis, LinienPfad& ziel, int32_t anfang,
                    int32_t ende, double abstand) {
    if (quelle.koeffGueltig == 0) {
        SplineBerechnen(quelle, 0, quelle.letzterPunkt);
    }
    if (anfang == 1) {
        ziel.SetzePunkt(
            0, Versetzt(PfadPunkt(quelle, von, 0.0), PfadTangente(quelle, von, 0.0), abstand));
    }
    if (ende == 1) {
        const int16_t s = int16_t(bis - 1);
        const double t = quelle.stueckLaenge[s];
        ziel.SetzePunkt(ziel.letzterPunkt,
                        Versetzt(PfadPunkt(quelle, s, t), PfadTangente(quelle, s, t), abstand));
    }
}

void KnotenListe(const LinienPfad& arbeit, const HerkunftsListe& herkunft, KnotenFolge& knoten) {
    knoten.clear();
    const int32_t n = arbeit.letzterPunkt;
    for (int32_t k = 0; k <= n; ++k) {
        VerfeinerungsKnoten knot;
        // No piece starts at the last point, so it is keyed as the end of the one before. The
        // nodes are thus ordered by piece and position, as KnotenEinfuegen needs.
        if (k == n && k > 0) {
            knot.key = int16_t(k - 1);
            knot.key2 = arbeit.stueckLaenge[k - 1];
        } else {
            knot.key = int16_t(k);
            knot.key2 = 0.0;
        }
        knot.punkt = PfadPunkt(arbeit, knot.key, knot.key2);
        knot.art = arbeit.art[k];
        knot.herkunft = herkunft[size_t(k)];
        knot.neu = 0;
        knoten.push_back(knot);
    }
}

bool KnotenEinfuegen(KnotenFolge& knoten, int16_t key, double key2, EbenenVektor punkt, int32_t art,
                     int16_t herkunftStueck, double herkunftAnteil) {
    if (knoten.size() >= size_t(kMaxPfadPunkte)) {
        return false;  // the line is full: keep it as it is
    }
    // Finds the first node that does not lie before the new position, which keeps the order: a
    // node on piece 0 at 2.5 goes between (0, 0) and (1, 0).
    const auto stelle = std::find_if(knoten.begin(), knoten.end(), [&](const auto& k) {
        return !PositionVor(k.key, k.key2, key, key2);
    });
    knoten.insert(stelle, {key, key2, punkt, art, {herkunftStueck, herkunftAnteil}, 1});
    return true;
}

void KnotenUebernehmen(LinienPfad& arbeit, HerkunftsListe& herkunft, const KnotenFolge& knoten) {
    arbeit.letzterPunkt = 0;
    arbeit.koeffGueltig = 0;
    int32_t k = 0;
    for (const VerfeinerungsKnoten& knot : knoten) {
        // Point, kind and origin are written under the same index. The nodes' keys refer to the
        // old working line and are not carried over; KnotenListe makes new ones in the next round.
        arbeit.SetzePunkt(k, knot.punkt);
        arbeit.art[k] = knot.art;
        herkunft[size_t(k)] = knot.herkunft;
        ++k;
    }
    arbeit.letzterPunkt = int16_t(std::max(k - 1, 0));
}

}  // namespace Pailletten
