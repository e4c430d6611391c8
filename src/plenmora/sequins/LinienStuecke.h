#pragma once
// The cubic pieces of a LinienPfad: piece i runs from point i to point i + 1
// over the parameter 0..stueckLaenge[i] (the chord, so the parameter is close
// to arc length); x and y are cubics in it. Straight kinds give straight
// pieces, curve kinds a cubic spline, joined tangent-continuously to straight
// neighbours and periodically around a smooth closed loop. After
// normalisation a point is ursprung + skala * (polynomial values).

#include <cstdint>

#include "plenmora/sequins/LinienPfad.h"

namespace Pailletten {

// A piece's box: x minimum, x maximum, y maximum, y minimum.
struct StueckBox {
    double xMin = 1.0;
    double xMax = -1.0;
    double yMax = -1.0;
    double yMin = 1.0;
};
// The box of a piece that does not exist (it overlaps nothing).
constexpr StueckBox kLeereBox{};

// Computes the pieces over the points von..bis (the engine passes 0 and n),
// marks them valid and normalises them once the module box is set.
void SplineBerechnen(LinienPfad& pfad, int16_t von, int16_t bis);
// Sub-path table, chord lengths and closed-loop smoothness flags.
void SplineVorbereiten(LinienPfad& pfad, int16_t von, int16_t bis);
// Clears a sub-path table that does not match the kinds (R := 0).
void TeilpfadePruefen(LinienPfad& pfad);
bool IstKurvenArt(int32_t art);
// The direction at the joint of a closed sub-path: the mean of the first and
// last unit chords and the unit chord across the joint (not renormalised).
EbenenVektor FugenTangente(const LinienPfad& pfad, int32_t teilpfad);

// One coordinate's coefficients over the run l..u, from the values v and the
// chord lengths h of the pieces.
void SplineLinear(Koeffizienten* koeff, const double* h, const double* v, int32_t l, int32_t u);
// The open cubic spline: with an end direction given (fs, fe) the end is held
// to it; with only one given the other end is held to its own chord; with
// neither the spline is natural.
void SplineOffen(Koeffizienten* koeff, const double* h, const double* v, int32_t l, int32_t u,
                 bool fs, bool fe, double ds, double de);
// The periodic cubic spline over a closed run whose point u equals point l.
void SplinePeriodisch(Koeffizienten* koeff, const double* h, const double* v, int32_t l, int32_t u);

// The point of piece stueck at t; piece n gives point n as stored.
EbenenVektor PfadPunkt(const LinienPfad& pfad, int16_t stueck, double t);
// (dx/dt, dy/dt) on piece stueck: the same in design and normalised units,
// about unit length.
EbenenVektor PfadTangente(const LinienPfad& pfad, int16_t stueck, double t);
double PolynomWert(double t, const Koeffizienten& c);
// The k-th derivative's coefficients (all zero from k = 4).
Koeffizienten PolynomAbleiten(const Koeffizienten& c, int32_t k);
// The exact box of a piece over [tVon, tBis].
void KubikGrenzen(const Koeffizienten& x, const Koeffizienten& y, double tBis, double tVon,
                  StueckBox& box);
// The boxes of the pieces von..bis at their piece index; normiert 0 gives
// design units, else normalised ones. Break pieces and piece n get kLeereBox.
void StueckGrenzenListe(const LinienPfad& pfad, int16_t von, int16_t bis, int32_t normiert,
                        StueckBox* boxen);
// The box of one piece as StueckGrenzenListe gives it.
StueckBox StueckGrenzen(const LinienPfad& pfad, int16_t stueck, int32_t normiert);
bool PositionVor(int16_t stueck1, double t1, int16_t stueck2, double t2);
// Carries a position over piece ends: a surplus on the last piece stays in t,
// a negative t on piece 0 stays negative.
void PositionNormieren(const LinienPfad& pfad, int16_t& stueck, double& t);
// Arc length of one piece by Simpson's rule (schritte clamped to 2..100; an
// odd count drops its last interval).
double StueckBogenlaenge(const Koeffizienten& x, const Koeffizienten& y, double tVon, double tBis,
                         int32_t schritte);
// Arc length between two positions in the pieces' parameter units; negative
// when position 2 lies before position 1.
double PfadBogenlaenge(const LinienPfad& pfad, int16_t stueck1, double t1, int16_t stueck2,
                       double t2, int32_t schritte);

}  // namespace Pailletten
