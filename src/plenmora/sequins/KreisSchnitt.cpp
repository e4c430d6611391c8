/*
 * Finds where two spline lines cross and lists the crossings as positions on both; a circle is
 * first turned into such a line. PfadPfadSchnitt limits the piece ranges, takes a box for each
 * piece and passes all of it on in a Teilung. From there StueckeTeilen and TeilstueckPruefen call
 * each other on ever shorter intervals until the boxes are apart or small. SchnittEintragen then
 * has SchnittNewton refine the midpoints and drops a crossing already listed. The spline
 * coefficients and piece lengths of both lines must be computed before the search, and the list
 * nodes are allocated here for the caller to free.
 */
#include "plenmora/sequins/KreisSchnitt.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "geometry/GeoConstants.h"

namespace Pailletten {

namespace {

// The circle's points; 12 keep it within a small fraction of the radius.
constexpr int32_t kKreisPunkte = 12;
// Boxes below this (normalised units: a thousandth of the line box's larger
// side) are refined by Newton instead of halved.
constexpr double kBoxGrenze = 0.01;
// Two pieces whose coefficients all agree this closely are the same piece.
constexpr double kGleicheKoeffizienten = 0.001;
// The steps one start value gets. A pair that has not converged by then is dropped without a
// record.
constexpr int32_t kMaxNewtonSchritte = 8;
// Largest difference in x and in y, taken separately, at which the two points count as met.
constexpr double kNewtonGenauigkeit = 1e-6;
// A crossing this close (parameter units) to a known one is the same; it
// also lets a Newton result sit a hair beyond its piece.
constexpr double kGleicherSchnitt = 0.00001;

Koeffizienten Ableitung(const Koeffizienten& c) {
    return PolynomAbleiten(c, 1);
}

// Compares the cubics alone, not the piece lengths. All eight coefficients must agree, so the loop
// leaves at the first that does not.
bool GleicheStuecke(const LinienPfad& a, int16_t i, const LinienPfad& b, int16_t j) {
    for (int k = 0; k < 4; ++k) {
        if (std::fabs(a.koeffX[i][k] - b.koeffX[j][k]) >= kGleicheKoeffizienten ||
            std::fabs(a.koeffY[i][k] - b.koeffY[j][k]) >= kGleicheKoeffizienten) {
            return false;
        }
    }
    return true;
}

SchnittKnoten* NeuerKnoten(int16_t stueck, double t, int32_t ueberlappung, SchnittKnoten* weiter) {
    return new SchnittKnoten{stueck, t, ueberlappung, weiter};
}

// The link that points at the first node (after the overlap records) not
// lying before (stueck, t), and the node before it.
SchnittKnoten** EinfuegeStelle(SchnittKnoten*& liste, int16_t stueck, double t,
                               SchnittKnoten** vorher) {
    // The walk holds the address of a link, not a node, so that a caller can insert at the head,
    // in the middle or at the end with the same assignment. For an empty list it returns the
    // address of the list head itself.
    SchnittKnoten** stelle = &liste;
    *vorher = nullptr;
    while (*stelle != nullptr && ((*stelle)->ueberlappung == 1 ||
                                  PositionVor((*stelle)->stueck, (*stelle)->t, stueck, t))) {
        // Overlap records are passed over but never reported as the node before: their parameter
        // is -1, and a distance to them would mean nothing.
        if ((*stelle)->ueberlappung == 0) {
            *vorher = *stelle;
        }
        stelle = &(*stelle)->naechster;
    }
    return stelle;
}

StueckBox TeilBox(const LinienPfad& linie, int16_t stueck, double von, double bis) {
    StueckBox box;
    KubikGrenzen(linie.koeffX[stueck], linie.koeffY[stueck], bis, von, box);
    return box;
}

}  // namespace

void SchnittListeFreigeben(SchnittKnoten*& liste) {
    while (liste != nullptr) {
        // The link is read before its node is deleted. The list ends up null, so a second call
        // does nothing.
        SchnittKnoten* weiter = liste->naechster;
        delete liste;
        liste = weiter;
    }
}

// Fills points, kinds and the closed marks of subpath 1 only; the caller clears the record before
// and computes the spline after. With 12 points the step is 30 degrees, so point 3 lies at
// (mitte.x, mitte.y + radius).
void KreisPfad(LinienPfad& kreis, EbenenVektor mitte, double radius, int32_t punkte) {
    const double w = kTwoPiRounded / punkte;
    kreis.letzterPunkt = int16_t(punkte);
    for (int32_t i = 0; i < punkte; ++i) {
        kreis.punktX[i] = mitte.x + radius * std::cos(i * w);
        kreis.punktY[i] = mitte.y + radius * std::sin(i * w);
        kreis.art[i] = i == 0 ? KurvenEcke : KurvenPunkt;
    }
    // The first point is repeated at index punkte, so that the last piece leads back to the start:
    // 12 points give 13 entries and the pieces 0..11.
    kreis.punktX[punkte] = kreis.punktX[0];
    kreis.punktY[punkte] = kreis.punktY[0];
    kreis.art[punkte] = Bruch;
    kreis.konturGeschlossen[1] = 1;
    kreis.periodisch[1] = 1;
}

void PfadKreisSchnitt(LinienPfad& linie, int16_t von, int16_t bis, EbenenVektor mitte,
                      double radius, SchnittKnoten*& liste) {
    // The list is overwritten, not freed: a caller reusing its variable must have called
    // SchnittListeFreigeben before. With a radius of 0 it stays empty.
    liste = nullptr;
    if (radius == 0.0) {
        return;
    }
    // The circle fills and reads only its first 13 points. One record for
    // the module, like the engine's box (engine calls do not overlap): the
    // walk asks for a circle at every step, and a fresh 230 kB record each
    // time cost more than the crossing itself.
    static LinienPfad kreis;
    // The record still holds the circle of the call before, so it is reset first. The spline comes
    // after the points, since the search reads its coefficients and piece lengths.
    PfadLeeren(kreis);
    KreisPfad(kreis, mitte, radius, kKreisPunkte);
    SplineBerechnen(kreis, 0, kreis.letzterPunkt);
    SchnittKnoten* kreisListe = nullptr;
    PfadPfadSchnitt(linie, kreis, von, bis, 0, kKreisPunkte - 1, liste, kreisListe, 0);
    // Only the positions on the line are wanted; the matching nodes on the circle were allocated
    // all the same and are freed here.
    SchnittListeFreigeben(kreisListe);
}

void PfadPfadSchnitt(LinienPfad& a, LinienPfad& b, int16_t aVon, int16_t aBis, int16_t bVon,
                     int16_t bBis, SchnittKnoten*& listeA, SchnittKnoten*& listeB,
                     int32_t /*modus*/) {
    // Piece n does not exist: its coefficients are left over from earlier.
    aVon = std::max<int16_t>(aVon, 0);
    bVon = std::max<int16_t>(bVon, 0);
    // Piece k runs from point k to point k + 1, so the last one is letzterPunkt - 1: a line whose
    // last point is 5 has the pieces 0..4.
    aBis = int16_t(std::min<int32_t>(aBis, a.letzterPunkt - 1));
    bBis = int16_t(std::min<int32_t>(bBis, b.letzterPunkt - 1));
    listeA = nullptr;
    listeB = nullptr;
    // Also catches a line with a single point, whose last piece would be -1.
    if (aBis < aVon || bBis < bVon) {
        return;
    }
    std::vector<StueckBox> boxenA;
    std::vector<StueckBox> boxenB;
    boxenA.reserve(size_t(aBis - aVon + 1));
    boxenB.reserve(size_t(bBis - bVon + 1));
    for (int32_t i = aVon; i <= aBis; ++i) {
        boxenA.push_back(StueckGrenzen(a, int16_t(i), 1));
    }
    for (int32_t j = bVon; j <= bBis; ++j) {
        boxenB.push_back(StueckGrenzen(b, int16_t(j), 1));
    }
    // The Teilung only borrows the boxes of the two vectors, so it must not outlive this call. The
    // lists are taken over from it at the end.
    Teilung teilung{&a, &b, aVon, bVon, boxenA.data(), boxenB.data(), nullptr, nullptr};
    StueckPaareSchneiden(teilung, aVon, aBis, bVon, bBis);
    listeA = teilung.listeA;
    listeB = teilung.listeB;
}

void StueckPaareSchneiden(Teilung& teilung, int16_t aVon, int16_t aBis, int16_t bVon,
                          int16_t bBis) {
    teilung.listeA = nullptr;
    teilung.listeB = nullptr;
    // The counters are wider than the piece numbers, so that ++i cannot overflow when the last
    // piece is the largest int16_t.
    for (int32_t i = aVon; i <= aBis; ++i) {
        for (int32_t j = bVon; j <= bBis; ++j) {
            const int16_t si = int16_t(i);
            const int16_t sj = int16_t(j);
            if (GleicheStuecke(*teilung.a, si, *teilung.b, sj)) {
                // The test for identical pieces comes before the boxes: two equal curves meet
                // everywhere, and halving them would enter small pairs all along the piece. The -1
                // tells SchnittEintragen to record an overlap instead.
                SchnittEintragen(teilung, si, sj, -1.0, -1.0);
            } else if (!BoxenGetrennt(teilung.boxenA[i - teilung.aVon],
                                      teilung.boxenB[j - teilung.bVon])) {
                StueckeTeilen(teilung, si, sj, 0.0, teilung.a->stueckLaenge[i], 0.0,
                              teilung.b->stueckLaenge[j]);
            }
        }
    }
}

void StueckeTeilen(Teilung& teilung, int16_t i, int16_t j, double a1, double a2, double b1,
                   double b2) {
    // The midpoints serve twice, as the border between the halves and as the start values for
    // Newton. For two pieces of length 1 the first call tests 0..0.5 and 0.5..1 of each against
    // the other, all with the start (0.5, 0.5).
    const double ma = (a1 + a2) / 2.0;
    const double mb = (b1 + b2) / 2.0;
    const StueckBox a1Box = TeilBox(*teilung.a, i, a1, ma);
    const StueckBox a2Box = TeilBox(*teilung.a, i, ma, a2);
    const StueckBox b1Box = TeilBox(*teilung.b, j, b1, mb);
    const StueckBox b2Box = TeilBox(*teilung.b, j, mb, b2);
    // All four pairs are followed, since the lines may cross more than once. A crossing on the
    // border of two halves can arrive from several pairs; SchnittEintragen keeps it once.
    TeilstueckPruefen(teilung, i, j, a1Box, b1Box, a1, ma, b1, mb, ma, mb);
    TeilstueckPruefen(teilung, i, j, a1Box, b2Box, a1, ma, mb, b2, ma, mb);
    TeilstueckPruefen(teilung, i, j, a2Box, b1Box, ma, a2, b1, mb, ma, mb);
    TeilstueckPruefen(teilung, i, j, a2Box, b2Box, ma, a2, mb, b2, ma, mb);
}

void TeilstueckPruefen(Teilung& teilung, int16_t i, int16_t j, const StueckBox& boxA,
                       const StueckBox& boxB, double a1, double a2, double b1, double b2, double ma,
                       double mb) {
    if (BoxenGetrennt(boxA, boxB)) {
        return;
    }
    // This is where the recursion goes on: a1..b2 are the limits of the halves being tested, while
    // ma and mb belong to the interval above and are used only when the halving stops.
    if (BoxenGross(boxA, boxB)) {
        StueckeTeilen(teilung, i, j, a1, a2, b1, b2);
        return;
    }
    SchnittEintragen(teilung, i, j, ma, mb);
}

bool BoxenGetrennt(const StueckBox& a, const StueckBox& b) {
    // Boxes that merely touch do not count as separate, so a crossing right on an edge is not
    // lost.
    return a.xMin > b.xMax || b.xMin > a.xMax || a.yMin > b.yMax || b.yMin > a.yMax;
}

bool BoxenGross(const StueckBox& a, const StueckBox& b) {
    const auto gross = [](const StueckBox& box) {
        return box.xMax - box.xMin >= kBoxGrenze || box.yMax - box.yMin >= kBoxGrenze;
    };
    // One large box is enough to halve both intervals again: with sides of 0.004 and 0.02 the pair
    // is still divided.
    return gross(a) || gross(b);
}

// Works on ta and tb in place, and they stay changed when it fails, so the values are of use only
// after true.
bool SchnittNewton(const LinienPfad& a, const LinienPfad& b, int16_t i, int16_t j, double& ta,
                   double& tb) {
    const Koeffizienten dxa = Ableitung(a.koeffX[i]);
    const Koeffizienten dya = Ableitung(a.koeffY[i]);
    const Koeffizienten dxb = Ableitung(b.koeffX[j]);
    const Koeffizienten dyb = Ableitung(b.koeffY[j]);
    bool konvergiert = false;
    for (int32_t schritt = 0; schritt < kMaxNewtonSchritte && !konvergiert; ++schritt) {
        const double dx = PolynomWert(ta, a.koeffX[i]) - PolynomWert(tb, b.koeffX[j]);
        const double dy = PolynomWert(ta, a.koeffY[i]) - PolynomWert(tb, b.koeffY[j]);
        const double xa = PolynomWert(ta, dxa);
        const double ya = PolynomWert(ta, dya);
        const double xb = PolynomWert(tb, dxb);
        const double yb = PolynomWert(tb, dyb);
        // The determinant of the two tangents. For Pa = (ta, 0) and Pb = (0.5, tb) from (0.25,
        // 0.25), dx = dy = -0.25 and d = -1; the step gives ta = 0.5 and tb = 0, which is the
        // crossing.
        const double d = ya * xb - yb * xa;
        if (d == 0.0) {
            return false;  // parallel tangents: no step
        }
        ta += (dx * yb - dy * xb) / d;
        tb += (dx * ya - dy * xa) / d;
        const double neuDx = PolynomWert(ta, a.koeffX[i]) - PolynomWert(tb, b.koeffX[j]);
        const double neuDy = PolynomWert(ta, a.koeffY[i]) - PolynomWert(tb, b.koeffY[j]);
        konvergiert =
            std::fabs(neuDx) < kNewtonGenauigkeit && std::fabs(neuDy) < kNewtonGenauigkeit;
    }
    // The limits are tested only at the end, so single steps may leave the piece and come back.
    // They are those of the whole piece, not of the small interval the start came from.
    return konvergiert && ta >= -kGleicherSchnitt && ta <= a.stueckLaenge[i] + kGleicherSchnitt &&
           tb >= -kGleicherSchnitt && tb <= b.stueckLaenge[j] + kGleicherSchnitt;
}

double BogenAbstand(const LinienPfad& linie, int16_t stueck1, double t1, int16_t stueck2,
                    double t2) {
    // Puts the earlier position first, which keeps the result from being negative.
    if (PositionVor(stueck2, t2, stueck1, t1)) {
        std::swap(stueck1, stueck2);
        std::swap(t1, t2);
    }
    // t2 - t1 may be negative until the pieces between are added: from (2, 0.3) to (3, 0.1), with
    // piece 2 of length 0.4, it is -0.2 + 0.4 = 0.2.
    double summe = t2 - t1;
    for (int32_t s = stueck1; s < stueck2; ++s) {
        summe += linie.stueckLaenge[s];
    }
    return summe;
}

// Does not look for duplicates; SchnittEintragen has decided that on the list of line a before it
// calls this.
void ListeEinfuegen(SchnittKnoten*& liste, int16_t stueck, double t) {
    SchnittKnoten* vorher = nullptr;
    SchnittKnoten** stelle = EinfuegeStelle(liste, stueck, t, &vorher);
    *stelle = NeuerKnoten(stueck, t, 0, *stelle);
}

void SchnittEintragen(Teilung& teilung, int16_t i, int16_t j, double ta, double tb) {
    // Midpoints of real intervals are not negative, so the sign is free to mark an overlap. Its
    // records go to the head of both lists, which keeps them ahead of the sorted crossings.
    if (ta < 0.0) {
        teilung.listeA = NeuerKnoten(i, ta, 1, teilung.listeA);
        teilung.listeB = NeuerKnoten(j, tb, 1, teilung.listeB);
        return;
    }
    if (!SchnittNewton(*teilung.a, *teilung.b, i, j, ta, tb)) {
        return;
    }
    SchnittKnoten* vorher = nullptr;
    SchnittKnoten** stelle = EinfuegeStelle(teilung.listeA, i, ta, &vorher);
    const auto bekannt = [&](const SchnittKnoten* knoten) {
        return knoten != nullptr &&
               BogenAbstand(*teilung.a, knoten->stueck, knoten->t, i, ta) < kGleicherSchnitt;
    };
    // The list is sorted, so a known crossing this close can only be the node at the insertion
    // place or the one before it. Both lists get their node or neither does, so they stay equally
    // long, though each is sorted along its own line.
    if (bekannt(*stelle) || bekannt(vorher)) {
        return;  // the same crossing, met from the neighbouring piece
    }
    *stelle = NeuerKnoten(i, ta, 0, *stelle);
    ListeEinfuegen(teilung.listeB, j, tb);
}

}  // namespace Pailletten
