#pragma once
// How the sequin engine appends its points: single stitches into the output
// list, running stitches between sequins with their repeats or as a bean
// stitch, and the approach travel from the object's start to the line's
// start, laid on the line itself.

#include <cstdint>

#include "plenmora/sequins/PaillettenRecords.h"

namespace Pailletten {

// Appends the point with its kind; a full list (kMaxAusgabe points) takes
// nothing more. Returns the count.
int32_t PunktAnhaengen(PaillettenKontext& kontext, EbenenVektor punkt, int32_t art);
// A plain stitch (kind 1); the stitch at which the chosen strip drops its
// sequin (kind 4).
void StichAnhaengen(PaillettenKontext& kontext, EbenenVektor punkt);
void AbwurfAnhaengen(PaillettenKontext& kontext, EbenenVektor punkt);
// The last output point; (0, 0) for an empty list.
EbenenVektor LetzterPunkt(const PaillettenKontext& kontext);

// A running stitch to punkt (kind 1): repeated back and forth
// zwischenstichAnzahl / 2 times, or as a bean stitch; nothing with
// keinZwischenstich.
void ZwischenstichSetzen(PaillettenKontext& kontext, EbenenVektor punkt);
// A bean stitch from the last output point to punkt, every point of kind art.
void BohnenstichSetzen(PaillettenKontext& kontext, EbenenVektor punkt, int32_t art);

// Travel from startPunkt to the start of pfadKopie: straight to the nearest
// point of the line, then along the line to its start.
void Anfahrt(PaillettenKontext& kontext);
// Straight travel points from startPunkt to ziel, about holstichLaenge apart.
void GeradeHolstiche(const PaillettenKontext& kontext, EbenenVektor ziel);
// The part of pfadKopie from the point nearest to punkt back to the start
// (forward to the joint of a closed line when that way is not longer), the
// nearest point inserted when it lies more than 1 mm from both ends of its
// piece: 0, or 1 when there is no such part.
int32_t TeilpfadZumAnfang(const PaillettenKontext& kontext, EbenenVektor punkt,
                          LinienPfad& ergebnis);
// Travel points along pfad about holstichLaenge apart.
void HolstichePfad(const PaillettenKontext& kontext, LinienPfad& pfad);

// The module's travel list: the approximation's point callback, and what the
// approach reads back.
void HolpunktMerken(EbenenVektor punkt);
void HolpunkteLeeren();
int32_t HolpunktAnzahl();
EbenenVektor Holpunkt(int32_t index);  // 0-based

}  // namespace Pailletten
