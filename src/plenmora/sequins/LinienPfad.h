#pragma once
// The sequin engine's line record: up to 2001 points with a kind per point,
// the cubic pieces between them (LinienStuecke.h), a table of sub-paths and
// the normalisation of the pieces' coefficients. Every line the engine works
// on is one of these: the input line and its copy, the working lines of the
// parallel path and the split, and the circle that finds the next sequin.
//
// A record is about 230 kB: keep it on the heap (NeuerLinienPfad) or inside
// the engine's context, never in a stack frame.

#include <array>
#include <cstdint>
#include <memory>

#include "plenmora/sequins/EbenenVektor.h"

class CSFloatVectArray;

namespace Pailletten {

struct PaillettenKontext;

// Point capacity of a line (indices 0..2000), and how many points of an
// input array a load takes.
constexpr int32_t kMaxPfadPunkte = 2001;
constexpr int32_t kMaxLadePunkte = 2000;
constexpr int32_t kMaxStuecke = kMaxPfadPunkte - 1;
// An auxiliary point of an extraction closer than this (1 mm) to a point of
// the line adds nothing to its shape.
constexpr double kHilfspunktAbstand = 10.0;

// What a point says about the line: whether the direction may turn there and
// whether the piece that starts at it is straight or curved. The values are
// the stored kinds.
enum PunktArt : int32_t {
    KurvenPunkt = 0,   // smooth, curve piece follows
    GeradenPunkt = 1,  // smooth, straight piece follows
    KurvenEcke = 2,    // corner, curve piece follows
    GeradenEcke = 3,   // corner, straight piece follows
    Bruch = 4,         // the sub-path ends here; no piece follows
    GeradenFolge = 5,  // continues a straight run
    KurvenFolge = 6,   // continues a curve run
    KurvenArt7 = 7,    // curve piece follows
    GeradenArt8 = 8,   // straight piece follows
    BruchArt9 = 9,     // handled like Bruch
};

// Cubic coefficients c0..c3 of one coordinate over one piece.
using Koeffizienten = std::array<double, 4>;

// The fields and their order are those of the engine's record. Sub-path
// tables are indexed from 1; entry 0 is unused. The record has no
// initialisers of its own: value-initialisation (NeuerLinienPfad, or the
// engine's context) zeroes it, and a working record that fills only what it
// reads is spared clearing 230 kB.
struct LinienPfad {
    int16_t letzterPunkt;  // n: points 0..n, pieces 0..n-1
    double punktX[kMaxPfadPunkte];
    double punktY[kMaxPfadPunkte];
    int32_t art[kMaxPfadPunkte];
    // Chord length of piece i, divided by skala once normalised; 0 at n.
    double stueckLaenge[kMaxPfadPunkte];
    Koeffizienten koeffX[kMaxStuecke];
    Koeffizienten koeffY[kMaxStuecke];
    int32_t koeffGueltig;  // 1: the pieces belong to the current points
    EbenenVektor ursprung;
    double skala;
    double skalaInv;
    int32_t normGeneration;  // the module box counter at normalisation
    int32_t teilpfadAnzahl;  // R; 0: rebuild the table from the kinds
    int32_t konturGeschlossen[kMaxPfadPunkte];
    int32_t periodisch[kMaxPfadPunkte];  // smooth closed loop
    int32_t teilAnfang[kMaxPfadPunkte];
    int32_t teilEnde[kMaxPfadPunkte];
    int32_t anfangGlatt[kMaxPfadPunkte];  // first piece of a closed loop is curved
    int32_t endeGlatt[kMaxPfadPunkte];    // last piece of a closed loop is curved

    EbenenVektor Punkt(int32_t i) const { return {punktX[i], punktY[i]}; }
    void SetzePunkt(int32_t i, EbenenVektor p) {
        punktX[i] = p.x;
        punktY[i] = p.y;
    }
};

// A zeroed and cleared record on the heap.
std::unique_ptr<LinienPfad> NeuerLinienPfad();

// n := 0, unit normalisation, no pieces, empty sub-path table; the point
// arrays keep their contents.
void PfadLeeren(LinienPfad& pfad);
// Loads the points of linie as a new sub-path (anhaengen 0 clears the record
// first; the engine always does). At most 2000 points are taken; a point
// equal to the one loaded before it is dropped, since a zero chord has no
// direction. linie must hold at least one point.
void PfadLaden(LinienPfad& pfad, const CSFloatVectArray& linie, int32_t anhaengen);
void PfadKopieren(const LinienPfad& quelle, LinienPfad& ziel);
// Copies points, kinds, normalisation and the sub-path table, and computes
// the pieces of ziel.
void PfadPunkteUebernehmen(const LinienPfad& quelle, LinienPfad& ziel);
// Inserts (x, y) after point nach with nach's kind made smooth. Returns false
// without a change when the line is full or the point equals point nach or
// point nach + 1.
bool PfadPunktEinfuegen(LinienPfad& pfad, double x, double y, int16_t nach);
// Appends points von..bis of quelle to ziel (from index 0 when ziel.n is 0);
// the last appended point becomes a curve corner. Points beyond the capacity
// are not appended.
void PfadAnhaengen(int32_t von, int32_t bis, const LinienPfad& quelle, LinienPfad& ziel);
// Reverses the direction of a sub-path, moving the piece attributes and the
// corner marks with the pieces, and computes the pieces.
void TeilpfadUmkehren(int32_t teilpfad, LinienPfad& pfad);
// Extracts points von..bis of quelle into ziel with auxiliary points on the
// smooth pieces at both ends, so that the new corner ends keep the line's
// former shape. Auxiliary points are left out where they would crowd out the
// extracted points beyond the capacity. ziel's pieces are left to compute.
void PfadAusschnitt(LinienPfad& quelle, LinienPfad& ziel, int16_t von, int16_t bis);
// Appends the point at anteil of piece i - 1 of quelle to ziel when it lies
// more than kHilfspunktAbstand from the ends of pieces i - 1 and i.
void HilfspunktSetzen(LinienPfad& quelle, LinienPfad& ziel, double anteil, int16_t i);
// Appends 0, the interior points of kinds 1 to 4 and n of pfad to the
// context's corner list (without clearing it; the list keeps its capacity).
void EckenSuchen(PaillettenKontext& kontext);
// Bounding box of the pieces von..bis in design units: of their points
// (von..bis + 1, a flat box widened by a tenth of its other side) while the
// pieces are not computed, else of the pieces themselves.
void PfadGrenzen(const LinienPfad& pfad, int16_t von, int16_t bis, EbenenVektor& minimum,
                 EbenenVektor& maximum);

// The module's normalisation box: every line's pieces are normalised to it
// (origin at its minimum, a tenth of its larger side as unit) once it has
// been set. It lives as long as the library and is not protected: engine
// calls must not overlap.
struct NormBox {
    EbenenVektor minimum;
    EbenenVektor maximum;
    int32_t generation = 0;  // advanced by every NormBoxSetzen
};
void NormBoxSetzen(double minX, double minY, double maxX, double maxY);
const NormBox& AktuelleNormBox();
// Normalises the coefficients and lengths of the pieces von..bis to the
// module box. A box without extent leaves the pieces in design units.
void PfadNormieren(LinienPfad& pfad, int16_t von, int16_t bis);

}  // namespace Pailletten
