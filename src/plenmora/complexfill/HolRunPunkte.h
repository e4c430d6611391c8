#pragma once
// The travel points of a centred run's path element: break points where the
// centre course bends, greedy spacing between them, the tests that keep a
// travel stitch inside the area and off the contour, the sideways correction
// of a travel point along its row and the bend correction.

#include <cstdint>
#include <vector>

#include "geometry/FloatVect.h"

class CCurveElement;
class CHolRunAbschnitt;
struct CHolRunPunkt;
struct CMittelWegPunkt;

// The working list of chosen centre-course indices of one stretch.
using CHolRunIndexListe = std::vector<int32_t>;

// ---- Break points ----
// The relative deviation of every point from the chord over the points within
// half runMax on either side; -1 for every point when the element has fewer
// than two points or its points coincide (no mean spacing to scale by).
void BerechneHolRunAbweichungen(const CHolRunAbschnitt& e, double runMax, std::vector<double>& dev);
// Marks the break points (kBruch) from the deviations; dev is used up.
void MarkiereHolRunBruchPunkte(CHolRunAbschnitt& e, std::vector<double>& dev, double S);

// ---- Spacing ----
// The next travel index after F (at most b); off-centre when the chosen
// chord leaves a row clearly away from its middle.
void SucheNaechstenHolRunPunkt(const CHolRunAbschnitt& e, int32_t F, int32_t b, double q1,
                               double q2, double runMax, double s, double m, int32_t& G,
                               uint8_t& aussermittig);
// A step shorter than half the step before: takes the last index back
// (repeat set) or, at a stretch's start, splits the previous stretch's last
// stitch.
void PruefeKurzenHolRunStich(CHolRunAbschnitt& e, CHolRunIndexListe& liste, int32_t& F, int32_t& G,
                             int32_t b, double d, double& q1, double& q2, uint8_t q2Gesetzt,
                             double s, uint8_t& wiederholen);
// A too short last stitch is balanced or dropped.
void GleicheLetzteHolRunSticheAus(const CHolRunAbschnitt& e, CHolRunIndexListe& liste,
                                  double runMax, double S, double m);

// ---- Area tests ----
// The straight stitch between the two records' points cuts the contour near
// their rows.
bool VerlaesstStreckeFlaeche(const CMittelWegPunkt& A, const CMittelWegPunkt& B,
                             const CCurveElement* kurve);
// The smallest distance of that stitch from the contour near the rows; 1e9
// when nothing was measured.
double GetStreckeRandAbstand(const CMittelWegPunkt& A, const CMittelWegPunkt& B,
                             const CCurveElement* kurve);
// The stitch from point i to point j comes clearly nearer the contour than
// the points between them lie.
bool IsStreckeZuNahAmRand(const CHolRunAbschnitt& e, int32_t i, int32_t j);

// ---- Corrections ----
// Sideways correction of every travel point, kept off the neighbour elements'
// ends (or the start and end points).
void KorrigiereHolRunPunkte(CHolRunAbschnitt& e, double m, const CHolRunAbschnitt* vorher,
                            const CFloatVect* start, const CHolRunAbschnitt* nachher,
                            const CFloatVect* ende);
// Point a moved along its row towards the bulge of the course between the
// neighbours b and c (-1: none); korrektur carries the correction towards the
// next point.
CFloatVect KorrigiereMittelPunkt(const CHolRunAbschnitt& e, int32_t a, int32_t b,
                                 const double* vorherKorrektur, int32_t c, double* korrektur);
// Bend correction of every interior travel point.
void KorrigiereHolRunKnicke(CHolRunAbschnitt& e);
// X moved back along the stitch from point s to point n while it keeps the
// clearance the bend asks for.
CFloatVect VerschiebeKnickPunkt(const CHolRunAbschnitt& e, int32_t s, int32_t p, int32_t n,
                                const CFloatVect& X, double* abstand, double* anteil);
bool IsVerschiebungAusserhalb(const CCurveElement* kurve, const CHolRunPunkt& punkt,
                              const CFloatVect& Y);
CFloatVect GetKorrigiertenPunkt(const CHolRunAbschnitt& e, int32_t a, int32_t p, int32_t n,
                                double* abstand);
