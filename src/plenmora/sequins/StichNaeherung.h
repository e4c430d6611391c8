#pragma once
// Stitch points along a line: straight pieces are cut evenly, each run of
// curve pieces into stitches of about the wanted length along the curve, and
// every corner and straight joint of the line is kept as an exact point. The
// sequin engine lays its approach travel with it.

#include <cstdint>
#include <vector>

#include "plenmora/sequins/LinienPfad.h"

namespace Pailletten {

// What the approximation is asked for; AuftragInit gives the defaults.
struct NaeherungsAuftrag {
    int32_t modus = 0;  // 0 or 1: the module box is set from the line first
    double stichLaenge = 0.0;
    int32_t mindestAnteil = 30;  // percent of stichLaenge a last stitch keeps
    double mindestLaenge = 10.0;
    double laengenToleranz = 0.01;
    double abweichungsFaktor = 1.0;
};
void AuftragInit(NaeherungsAuftrag& auftrag);

// Every point goes to this function, in order along the line.
using PunktFunktion = void (*)(EbenenVektor punkt);

// The most candidates one call places; beyond it abbruch becomes 1 and the
// points found so far are still passed on.
constexpr int32_t kMaxKandidaten = 14000;

// A position on a line: piece and parameter.
struct LinienPosition {
    int16_t stueck = 0;
    double t = 0.0;
};

// The stitch points of the first sub-path of pfad (up to its first break
// point), from the one after its first point to its last point; points
// closer than kNullToleranz to the one passed before are left out.
void Naeherung(LinienPfad& pfad, const NaeherungsAuftrag& auftrag, PunktFunktion punktFunktion,
               int32_t& abbruch);

// n for a piece of length laenge and stitch length l: floor(laenge / l),
// one more when the remainder exceeds n l / (2 n + 1) or n is 0.
int32_t GeradeStichZahl(double laenge, double l);

// The parameter distance from position a to position b (pieces in between
// counted at their lengths).
double ParameterAbstand(const LinienPfad& pfad, LinienPosition a, LinienPosition b);
// The position at the fraction f of the parameter distance from a to b,
// carried over piece ends.
LinienPosition PositionBei(const LinienPfad& pfad, LinienPosition a, LinienPosition b, double f);

}  // namespace Pailletten
