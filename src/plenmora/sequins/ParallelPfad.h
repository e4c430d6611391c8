#pragma once
// The line parallel to the sequin line, on which the E stitch with a centred
// hole and the uncovered V stitch place their sequins. It is built point by
// point with mitred corners and refined where its distance from the source
// line is off by more than the tolerance at the middle of a long piece.

#include <cstdint>
#include <vector>

#include "plenmora/sequins/LinienPfad.h"
#include "plenmora/sequins/PaillettenRecords.h"

namespace Pailletten {

// Where a point of the working line lies on the source line: on piece stueck
// at the fraction anteil (0..1) of its parameter length.
struct Herkunft {
    int16_t stueck = 0;
    double anteil = 0.0;
};
using HerkunftsListe = std::vector<Herkunft>;

// A point of the working line during refinement, at (key, key2) = (piece,
// parameter) of the working line; neu is 1 for points the refinement adds.
struct VerfeinerungsKnoten {
    int16_t key = 0;
    double key2 = 0.0;
    EbenenVektor punkt;
    int32_t art = KurvenPunkt;
    Herkunft herkunft;
    int32_t neu = 0;
};
// Sorted by position on the working line.
using KnotenFolge = std::vector<VerfeinerungsKnoten>;

// The distance of the parallel line from the line: the overstitch plus the
// hole distance, the overstitch counted twice for the E stitch with a centred
// hole.
double ParallelAbstand(const PaillettenKontext& kontext);
// Replaces pfad by its parallel line built from pfadKopie. The side: towards
// smaller y at the start of the line (for a vertical start, on the side of
// the +90 degree normal), the other with gespiegelt; seite keeps the sign
// between the calls of one engine call.
void ParallelPfadBilden(PaillettenKontext& kontext);
// The parallel line of points von..bis of quelle at the signed distance
// abstand (along the +90 degree normal when positive), refined until the
// middle of every piece longer than 2 * schritt (design units) lies at
// |abstand| within the relative toleranz, or until the line is full. ziel
// gets its pieces computed; status is always 0.
void ParallelAnnaehern(LinienPfad& quelle, LinienPfad& ziel, int16_t von, int16_t bis,
                       double abstand, double toleranz, double schritt, int32_t& status);
// Copies quelle into ziel and moves its points von..bis to the parallel
// position: smooth points along their normal, corners to the mitre point cut
// to three times the distance.
void PfadVersetzen(LinienPfad& quelle, LinienPfad& ziel, int16_t von, int16_t bis, double abstand);
// Recomputes the first (anfang 1) and last (ende 1) point of a partial
// parallel line from the source line.
void EndenVersetzen(LinienPfad& quelle, int16_t von, int16_t bis, LinienPfad& ziel, int32_t anfang,
                    int32_t ende, double abstand);
// The nodes of the points of the working line, in their order.
void KnotenListe(const LinienPfad& arbeit, const HerkunftsListe& herkunft, KnotenFolge& knoten);
// Inserts a new node before the first node that does not lie before it.
// Returns false without inserting when the nodes already fill a line.
bool KnotenEinfuegen(KnotenFolge& knoten, int16_t key, double key2, EbenenVektor punkt, int32_t art,
                     int16_t herkunftStueck, double herkunftAnteil);
// Makes the nodes the points of the working line and its origin list.
void KnotenUebernehmen(LinienPfad& arbeit, HerkunftsListe& herkunft, const KnotenFolge& knoten);

}  // namespace Pailletten
