#pragma once
// Where the sequins go: the walk along the line that fills the context's
// sequin list with sequin centres, their fastening points and the running
// stitches of the gaps, sequin after sequin at a fixed chord distance, with
// a sequin on each corner ("Ecke anfahren") and, with "Ohne Rest", the step
// lengths of each segment fitted so that no remainder is left at its end.

#include <cstdint>

#include "plenmora/sequins/PaillettenRecords.h"

namespace Pailletten {

// Step kinds of the sequin list; the values are the stored kinds.
enum PositionsArt : int32_t {
    StichPosition = 1,     // fastening point or running stitch
    LinienAnfang = 2,      // start of the line (or of a segment without corner sequins)
    KurzesEnde = 3,        // last point of a segment reached by a shortened step
    PaillettenMitte = 4,   // sequin centre
    EckPailletten = 6,     // corner that carries a sequin
};
// How a step reached its entry.
enum PositionsUnterart : int32_t {
    AnfangsSchritt = 0,
    PaillettenSchritt = 1,
    UeberlappSchritt = 2,
    SteppSchritt = 3,
};

// Distances, then the walk over all segments; nothing when abbruch is set.
void PaillettenSetzen(PaillettenKontext& kontext);
void Abstaende(PaillettenKontext& kontext);
void Schrittlaengen(PaillettenKontext& kontext);
void SegmentLaenge(PaillettenKontext& kontext);
void LaufOhneAnpassung(PaillettenKontext& kontext);
void LaufMitAnpassung(PaillettenKontext& kontext);
// The first and last sequin of a closed or split run.
void EndGeometrie(PaillettenKontext& kontext);

// The walk of segment i (from corner i - 1 to corner i).
void EckZiel(PaillettenKontext& kontext, int32_t i, bool mitAnpassung);
void SegmentAnfang(PaillettenKontext& kontext, int32_t i);
void ErsterSchritt(PaillettenKontext& kontext, int32_t i);
void NaechsterSchritt(PaillettenKontext& kontext);
// Steps to the next crossing of the step circle; fertig when there is none.
void NaechstePosition(PaillettenKontext& kontext, int32_t i, bool& fertig);
void PositionAnhaengen(PaillettenKontext& kontext);

// The fitting of "Ohne Rest".
void Bewerten(PaillettenKontext& kontext, int32_t i, int32_t versuch, bool& fertig);
void Anpassen(PaillettenKontext& kontext, int32_t i, double distanz, double rest, double soll);
void SteppNeuTeilen(PaillettenKontext& kontext);
void EndeKuerzen(PaillettenKontext& kontext);
void RestBerechnen(PaillettenKontext& kontext, int32_t i, double& distanz, double& soll,
                   double& rest);

// The line direction in degrees at entry k of the sequin list; at a corner
// sequin with vorEcke 1 the direction the line arrives with.
double TangentenWinkel(const PaillettenKontext& kontext, int32_t k, int32_t vorEcke);

// Sets the module box from pfad's points and computes its pieces in it, so
// that the step circles and the line share one normalisation.
void PfadNeuNormieren(LinienPfad& pfad);

}  // namespace Pailletten
