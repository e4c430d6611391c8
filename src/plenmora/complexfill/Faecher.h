#pragma once
// Row fans beside boundary lines: the wedge between a boundary chord (kind 1)
// and the first ordinary row is filled with short rows from the contour at
// the wide end of the boundary line to a guide curve along it.
//
// Positions are contour lengths on the contour of the curve element; P(s) is
// the contour point at s, held at the nearer end outside [0, L].

#include <cstdint>

#include "geometry/FloatLine.h"
#include "geometry/FloatVect.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"

// Every fan walk stops after this many steps, whatever the geometry: a step
// vector of no length or a contour that never reaches the target would
// otherwise keep it turning on the spot.
constexpr int kMaxFaecherSchritte = 1000;

// +1 when x > 0, else -1.
inline int32_t Vorzeichen(double x) {
    return x > 0.0 ? 1 : -1;
}

// The point at s, held at the nearer end outside [0, L].
CFloatVect FaecherPunkt(const CSpline& contour, double s);

// Reduces the crossings (positions on the contour first) to the nearest one
// ahead of s0 and the nearest one behind it, in that order; a crossing at s0
// counts as neither. Returns how many remain.
int32_t SucheNaechsteKreuzungen(const CSpline& contour, CXPointArray& crossings, double s0);

// The guide curve of a fan: a copy of the boundary line from the fan point P0
// to the far point P1 bent so that it follows the contour around the fan end.
class CFaecherLeitkurve {
public:
    CFaecherLeitkurve(const CSpline& contour, double sF, const CFloatVect& p1, double w);

    // Whether the contour leaves the fan end on both sides at an even rate.
    bool IsGleichmaessig();
    // The guide point at distance r from the fan end; false when none.
    bool GetPunktBeiRadius(CFloatVect& punkt, double r);
    // The open guide curve from P0 to P1.
    void BildeKurve(CSpline& kurve);
    double GetRadius() const { return m_R; }
    double GetVerhaeltnis() const { return m_K; }

private:
    // The two crossings of the circle of radius r around P0 with the contour
    // nearest ahead of and behind the fan end; false unless exactly those two.
    bool Ring(double r, CFloatVect& q0, CFloatVect& q1);

    const CSpline* m_pKontur;
    double m_K = 0.0;  // angle ratio; 0.0 for an uneven fan end
    double m_W = 0.0;  // signed sideways offset
    CFloatVect m_P0;
    CFloatVect m_P1;
    double m_sF = 0.0;
    double m_R = 0.0;
    // Work objects of the ring crossings, kept from ring to ring.
    CSpline m_Kreis;
    CXPointArray m_Kreuzungen;
};

// The guide line of the fan row next to the boundary line from sF to sO at
// spacing e, the fan opening in direction richtung along the contour.
CFloatLine BildeFaecherLeitlinie(const CSpline& contour, double sF, double sO, double e,
                                 int32_t richtung);

// Whether the start line and the end line form a fan (meeting point x
// outside both, within the tolerance ratio of equally near) or run the same
// way when parallel.
bool IstFaecher(const CFloatLine& start, const CFloatLine& ende, CFloatVect& x, bool& parallel,
                double toleranz);

// Rows of spacing m of a fan turning about x from position a to b.
int32_t ZaehleFaecherReihen(const CSpline& contour, const CFloatVect& x, double a, double b,
                            double m, int32_t richtung);
// Parallel rows of direction d and spacing m from position a to b.
int32_t ZaehleParallelReihen(const CSpline& contour, const CFloatVect& d, double a, double b,
                             double m);
