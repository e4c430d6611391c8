#pragma once
// Where a circle around the current sequin crosses the line, as positions
// (piece, parameter) sorted along the line. The circle is itself a line: a
// closed periodic spline through 12 points. Two lines are crossed by halving
// piece pairs whose boxes overlap until both boxes are below 0.01 normalised
// units, then refining each small pair by Newton's method in two dimensions.

#include <cstdint>

#include "plenmora/sequins/LinienPfad.h"
#include "plenmora/sequins/LinienStuecke.h"

namespace Pailletten {

// One crossing on a line, a node of a singly linked list sorted by position
// (overlap records first). The list belongs to its caller until
// SchnittListeFreigeben.
struct SchnittKnoten {
    int16_t stueck = 0;
    double t = 0.0;            // normalised parameter; -1 for an overlap
    int32_t ueberlappung = 0;  // 1: the record stands for two identical pieces
    SchnittKnoten* naechster = nullptr;
};

// The crossings of the pieces von..bis of linie with the circle; none for a
// radius of 0 (a circle without extent has no direction anywhere).
void PfadKreisSchnitt(LinienPfad& linie, int16_t von, int16_t bis, EbenenVektor mitte,
                      double radius, SchnittKnoten*& liste);
// The closed smooth line through punkte points of the circle.
void KreisPfad(LinienPfad& kreis, EbenenVektor mitte, double radius, int32_t punkte);
// The crossings of the pieces aVon..aBis of a with the pieces bVon..bBis of b,
// one sorted list per line (modus 0).
void PfadPfadSchnitt(LinienPfad& a, LinienPfad& b, int16_t aVon, int16_t aBis, int16_t bVon,
                     int16_t bBis, SchnittKnoten*& listeA, SchnittKnoten*& listeB, int32_t modus);
void SchnittListeFreigeben(SchnittKnoten*& liste);

// The steps of the crossing search. A Teilung is the state of one search: the
// two lines, the boxes of their pieces from aVon and bVon on, and the two
// lists.
struct Teilung {
    const LinienPfad* a = nullptr;
    const LinienPfad* b = nullptr;
    int16_t aVon = 0;
    int16_t bVon = 0;
    const StueckBox* boxenA = nullptr;  // piece aVon + k at k
    const StueckBox* boxenB = nullptr;
    SchnittKnoten* listeA = nullptr;
    SchnittKnoten* listeB = nullptr;
};
// Every piece pair: identical pieces as overlap records, overlapping boxes
// halved.
void StueckPaareSchneiden(Teilung& teilung, int16_t aVon, int16_t aBis, int16_t bVon, int16_t bBis);
// Halves both intervals and checks the four pairs of halves.
void StueckeTeilen(Teilung& teilung, int16_t i, int16_t j, double a1, double a2, double b1,
                   double b2);
// Stops at separate boxes, halves large ones, enters a small pair with the
// start values (ma, mb).
void TeilstueckPruefen(Teilung& teilung, int16_t i, int16_t j, const StueckBox& boxA,
                       const StueckBox& boxB, double a1, double a2, double b1, double b2, double ma,
                       double mb);
bool BoxenGetrennt(const StueckBox& a, const StueckBox& b);
// Either box is kBoxGrenze or more wide or high.
bool BoxenGross(const StueckBox& a, const StueckBox& b);
// Records a crossing found from the start values (ta, tb) unless Newton fails
// or the line a already has it; ta < 0 records an overlap.
void SchnittEintragen(Teilung& teilung, int16_t i, int16_t j, double ta, double tb);
// Newton's method on Pa(ta) = Pb(tb); true when it converged inside both
// pieces.
bool SchnittNewton(const LinienPfad& a, const LinienPfad& b, int16_t i, int16_t j, double& ta,
                   double& tb);
// The parameter distance between two positions along the line, never
// negative.
double BogenAbstand(const LinienPfad& linie, int16_t stueck1, double t1, int16_t stueck2,
                    double t2);
// Inserts a node at its place: before the first node (after the overlap
// records) that does not lie before it.
void ListeEinfuegen(SchnittKnoten*& liste, int16_t stueck, double t);

}  // namespace Pailletten
