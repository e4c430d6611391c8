#pragma once
// The records the sequin engine shares: the call record that the running
// calculation fills, the context record of one engine call, the kinds of
// output points and the flag word that tells the machine which sequin to
// drop. Lengths are design units (0.1 mm), angles degrees; the engine
// computes in doubles and writes floats.

#include <cstdint>
#include <memory>

#include "plenmora/sequins/EbenenVektor.h"
#include "plenmora/sequins/LinienPfad.h"

namespace Pailletten {

// Capacities of the context's lists; the sequin and output lists are indexed
// from 1, so their arrays hold one entry more.
constexpr int32_t kMaxPositionen = 2000;
constexpr int32_t kMaxAusgabe = 50000;

// The stitch type as the dialog numbers it (1..6).
enum class DialogStichart : int16_t {
    ZweiPunktReihe = 1,
    DreiPunktReihe = 2,
    YStich = 3,
    IStich = 4,
    EStich = 5,
    VStich = 6,
};

// The stitch type as the engine numbers it.
enum class Stichart : int32_t {
    ZweiPunktReihe = 0,
    DreiPunktReihe = 1,
    YStich = 2,
    IStich = 3,
    EStich = 4,
    VStich = 5,
};
// The dialog's 2..6 become 1..5; every other value is the 2-point row.
Stichart StichartAusDialog(int16_t dialogWert);

// Kinds of the engine's output points; the values are the stored kinds.
enum AusgabeArt : int32_t {
    NormalerStich = 1,
    PailletteAbwerfen = 4,    // the chosen strip drops its sequin here
    AnderesBandAbwerfen = 5,  // the other strip drops (2-point row on the way back)
    SchliessWeg = 7,          // travel stitch closing a closed line
};

// The call record, packed in this field order. The running calculation
// never fills winkelTausch: a value-initialised record (PaillettenStruct{})
// keeps it 0, so the angles stay on the side gespiegelt gives.
#pragma pack(push, 1)
struct PaillettenStruct {
    uint8_t winkelTausch = 0;
    uint8_t ohneRest = 0;      // "Ohne Rest"
    uint8_t eckeAnfahren = 0;  // "Ecke anfahren"
    uint8_t verdeckt = 0;      // "Verdeckt"
    uint8_t gespiegelt = 0;    // "Gespiegelt"
    int16_t mehrStiche = 0;    // "Mehr Stiche" 1..8
    int16_t stichart = 0;      // DialogStichart
    int16_t abstand = 0;       // gap between sequins, negative: overlap
    int16_t ueberstechwert = 0;
    int16_t maxSteppstich = 0;
    int16_t minStichlaenge = 0;
    int16_t holstichLaenge = 0;
    int16_t stichwinkel = 0;
    int16_t toleranzwinkel = 0;
    int16_t zugausgleich = 0;
    uint8_t einmalUeberstechen = 0;
    uint8_t anderesBandZurueck = 0;
    uint8_t keinZwischenstich = 0;
    int16_t zwischenstichAnzahl = 0;  // 1..99
    int16_t bohnenstichLagen = 0;
    int16_t bohnenstichBreite = 0;
    uint8_t bohnenstich = 0;
    double startPunkt[2] = {0.0, 0.0};
    double endPunkt[2] = {0.0, 0.0};
    int16_t aussenX = 0;
    int16_t aussenY = 0;
    int16_t innenX = 0;
    int16_t innenY = 0;
    int16_t lochAbstand = 0;
    int16_t form = 0;         // 0..4
    int16_t einrichtung = 0;  // 0: left device "1", 1: right device "2"
    int16_t band = 0;         // 1: strip a, 2: strip b, 3: both
    uint8_t lochZentrisch = 0;
};
#pragma pack(pop)

// The sequin device and strip of an object's sequin mode.
struct EinrichtungBand {
    int16_t einrichtung = 0;
    int16_t band = 1;
};
// 1 -> (1, 1), 2 -> (0, 2), 3 -> (1, 2), 4 -> (0, 3), 5 -> (1, 3); every
// other mode, 0 and negative ones included, -> (0, 1).
EinrichtungBand EinrichtungUndBand(int16_t paillettenModus);

// The flag word that an output point of kind art gives the point after it:
// 0x2000 + 33 e for the 5-bit sequin code e of the strip that drops there,
// 0 for every other kind and for the other strip of a twin device.
uint16_t PaillettenFlagwort(int32_t art, int16_t einrichtung, int16_t band);

// One sequin of the placement: where it lies and how the step reached it.
struct PaillettenPosition {
    EbenenVektor punkt;
    int32_t stueck = 0;           // piece of pfad
    double t = 0.0;               // parameter on that piece
    int32_t schrittArt = 0;       // 1, 2, 3, 4 or 6
    int32_t schrittUnterart = 0;  // 0..3
};

// Value 0 of abbruch: go on; any other value stops the engine and suppresses
// its output.
enum Abbruch : int32_t {
    KeinAbbruch = 0,
    FormUngueltig = 50,  // form outside 0..4
};

// The walk of the placement: step lengths, the position reached, the target
// in front of the next corner and the best attempt of the "Ohne Rest"
// fitting.
struct PlatzierungsZustand {
    double steppLaenge = 0.0;
    double ueberstech = 0.0;
    double ueberlapp = 0.0;
    double schrittPaillette = 0.0;
    double schrittUeberlapp = 0.0;
    double schrittStepp = 0.0;
    double segLaenge = 0.0;
    double schritt = 0.0;
    int32_t schrittZaehler = 0;
    // The kinds that the pending step gives the entry it reaches.
    int32_t schrittArt = 0;
    int32_t schrittUnterart = 0;
    PaillettenPosition aktuell;
    int32_t eckZiel = 0;
    EbenenVektor eckPunkt;
    int32_t eckStueck = 0;
    double eckT = 0.0;
    double besteDistanz = 0.0;
    double besterRest = 0.0;
    int32_t versuchAnfang = 0;
    int32_t besteAnzahl = 0;
    PaillettenPosition besteListe[kMaxPositionen + 1] = {};
};

// The working state of one engine call (about 1.6 MB: allocate it with
// NeuerPaillettenKontext, which zeroes it as the engine's global memory is).
struct PaillettenKontext {
    int32_t winkelTausch = 0;
    EbenenVektor startPunkt;
    EbenenVektor endPunkt;
    LinienPfad pfad;
    LinienPfad pfadKopie;  // pfad as it was before the run

    // Parameter block.
    EbenenVektor linienAnfang;
    EbenenVektor linienEnde;
    int32_t geschlossen = 0;
    int32_t endenFrei = 0;
    int32_t ringLauf = 0;
    int32_t geteiltLauf = 0;
    int32_t laufTeil = 0;  // 1, or 2 for the second half of a split run
    int32_t ohneRest = 0;
    int32_t eckeAnfahren = 0;
    int32_t negativAbstand = 0;
    int32_t positivAbstand = 0;
    int32_t stichart = 0;  // Stichart
    int32_t steppAnzahl = 0;
    int32_t maxSteppstich = 0;
    int32_t minStichlaenge = 0;
    int32_t holstichLaenge = 0;
    int32_t ueberstechwert = 0;
    int32_t halberUeberstech = 0;
    int32_t abstand = 0;
    int32_t ueberlappung = 0;
    double ueberlappGrenze = 0.0;
    int32_t einmalUeberstechen = 0;
    int32_t anderesBandZurueck = 0;
    int32_t verdeckt = 0;
    int32_t gespiegelt = 0;
    int32_t mehrStiche = 0;
    int32_t stichwinkel = 0;
    int32_t toleranzwinkel = 0;
    int32_t zugausgleich = 0;
    double seitenAbstand = 0.0;
    int32_t zwischenstichAnzahl = 0;
    int32_t bohnenstichLagen = 0;
    int32_t bohnenstichBreite = 0;
    int32_t bohnenstichAnteil = 0;  // percent
    int32_t bohnenstich = 0;
    int32_t keinZwischenstich = 0;
    double aussenX = 0.0;
    double aussenY = 0.0;
    double halbAussenX = 0.0;
    double halbAussenY = 0.0;
    double innenX = 0.0;
    double innenY = 0.0;
    double halbInnenX = 0.0;
    double halbInnenY = 0.0;
    double lochAbstand = 0.0;
    int32_t lochZentrisch = 0;
    int32_t form = 0;
    int32_t abbruch = KeinAbbruch;
    int32_t seite = 0;  // side sign of the parallel path

    // Corner list of the placement: point indices of pfad, from index 0.
    int32_t eckenAnzahl = 0;
    int32_t ecken[kMaxPfadPunkte] = {};

    PlatzierungsZustand platz;

    // Sequin list, indexed 1..positionenAnzahl.
    int32_t positionenAnzahl = 0;
    PaillettenPosition positionen[kMaxPositionen + 1] = {};

    // Per sequin list entry: how far the second arm of the Y stitch may open
    // (degrees), from the line's turn at the entry.
    double grenzWinkel[kMaxPositionen + 1] = {};

    // Output list, indexed 1..ausgabeAnzahl.
    int32_t ausgabeAnzahl = 0;
    EbenenVektor ausgabePunkte[kMaxAusgabe + 1] = {};
    int32_t ausgabeArten[kMaxAusgabe + 1] = {};

    // First and last sequin of a closed or split run, for its closing stitches.
    EbenenVektor endGeometrie1;
    EbenenVektor endGeometrie2;
};

// A zeroed context on the heap.
std::unique_ptr<PaillettenKontext> NeuerPaillettenKontext();

}  // namespace Pailletten
