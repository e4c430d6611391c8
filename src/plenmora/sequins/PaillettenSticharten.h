#pragma once
// The six stitch types that turn the sequin list into stitches: for every
// sequin the stitches that bring the needle into its hole, the drop (kind 4,
// always the stitch into the centre, or into the hole of the E stitch with an
// uncentred hole) and the fastening stitches; between sequins the running
// stitches; after a closed or split line the closing sequin at its end.

#include <cstdint>

#include "plenmora/sequins/PaillettenRecords.h"

namespace Pailletten {

// The points of one sequin.
struct PunktBlock {
    int32_t index = 0;     // entry of the sequin list
    bool erster = false;   // first sequin after a line start
    bool istEcke = false;  // corner sequin
    EbenenVektor vorher;   // where the needle comes from
    EbenenVektor mitte;    // the sequin's centre
    EbenenVektor danach;   // the fastening point beyond its edge
    EbenenVektor seitenPunkt;
    EbenenVektor ecke;
    EbenenVektor arm1;
    EbenenVektor arm2;
    EbenenVektor richtung;  // unit direction of the line at the sequin
    double winkelEin = 0.0;
    double winkelAus = 0.0;
};

// The unit vector at an angle in degrees.
EbenenVektor AusWinkel(double grad);
// The distance of the fastening points from a sequin's centre: the
// overstitch beyond its edge.
double Fassung(const PaillettenKontext& kontext);
// Extra passes of the fastening stitches ("Mehr Stiche" / 2 above 1).
int32_t ExtraPaesse(const PaillettenKontext& kontext);

// The approach travel, then the stitch type of kontext.stichart.
void StichartAusfuehren(PaillettenKontext& kontext);
// The closing sequin at linienEnde after a closed or split line.
void SchlussStiche(PaillettenKontext& kontext);

// The block of sequin list entry i.
PunktBlock BlockBilden(const PaillettenKontext& kontext, int32_t i, EbenenVektor vorher,
                       bool erster);
// The block of the closing sequin: from endGeometrie2 over linienEnde to
// endGeometrie1.
PunktBlock SchlussBlock(const PaillettenKontext& kontext);
// The unit direction of the line at entry k (arriving at a corner with
// vorEcke 1).
EbenenVektor EintragRichtung(const PaillettenKontext& kontext, int32_t k, int32_t vorEcke);

// Per sequin.
using SequinFunktion = void (*)(PaillettenKontext& kontext, PunktBlock& block);
// The walk over the list shared by the 2-point and 3-point rows, the I stitch
// and the covered Y and V stitches: line starts, sequins, running stitches.
void GemeinsamerLauf(PaillettenKontext& kontext, SequinFunktion sequin, bool yLauf);

void ZweiPunktSequin(PaillettenKontext& kontext, PunktBlock& block);
void DreiPunktSequin(PaillettenKontext& kontext, PunktBlock& block);
void ISequin(PaillettenKontext& kontext, PunktBlock& block);
void YSequin(PaillettenKontext& kontext, PunktBlock& block);
void YVerdecktSequin(PaillettenKontext& kontext, PunktBlock& block);
void VVerdecktSequin(PaillettenKontext& kontext, PunktBlock& block);
// The return pass of the 2-point row ("Einmal überstechen").
void EinmalUeberstechen(PaillettenKontext& kontext);
// The limiting angles of the Y stitch's second arm.
void YVorbereitung(PaillettenKontext& kontext);
// The arms, stem and side point of the Y block, turned to the line.
void YPunkte(const PaillettenKontext& kontext, PunktBlock& block, double drehWinkel,
             EbenenVektor& stamm);
// Running stitches on the straight way to ziel (the last one of kind art).
void Steppweg(PaillettenKontext& kontext, EbenenVektor ziel, int32_t art);
void EStich(PaillettenKontext& kontext);
void VStich(PaillettenKontext& kontext);

}  // namespace Pailletten
