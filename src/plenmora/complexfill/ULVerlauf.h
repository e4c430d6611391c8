#pragma once
// Measures and corner points of the line underlay's edge courses: the
// distance of a point from the rail of one side of a stitch-direction curve,
// the spline through the row ends of a sub-block, the gap between two rows,
// and the points a course is pulled to at a sharp contour corner.
//
// Rail a is the B side (cross edge 1, row end 1): from the first chord's B end
// forward to the last chord's B end. Rail b is the A side (cross edge 3, row
// end 2): from the last chord's A end forward to the first chord's A end.

#include <cstdint>

#include "geometry/FloatLine.h"
#include "geometry/SplinePos.h"
#include "platform/core/Types.h"

class CCurveElement;
class CSpline;
class CSubBlockListOutl;
class CSubBlockOutl;
struct CULVerlaufPunkt;
class CULVerlaufPunktArray;

// ---- Rails and row measures (complexfill/ULVerlauf.cpp) ----
// The contour lengths where the rail of a side starts and ends.
void GetSchienenEnden(const CCurveElement* kurve, bool seiteA, double& start, double& ende);
// The distance of p from the rail of a side, searched near the row with
// these ends and contour positions; the nearest position (on the contour or
// on a marked sub-block's side spline), whether that side spline gave it and
// its sub-block. 0.0 for a curve element with fewer than two chords.
double GetSeitenAbstand(bool seiteA, const CFloatVect& p, const CSplinePos& pos1,
                        const CSplinePos& pos2, const CFloatVect& ende1, const CFloatVect& ende2,
                        const CCurveElement* kurve, const CSubBlockListOutl* liste,
                        CSplinePos* naechstePos = nullptr, bool* nebenNachbar = nullptr,
                        CSubBlockOutl** nachbar = nullptr);
// The open spline through the block's row ends on one side (its corners
// when fewer than two rows give points).
void BaueSeitenSpline(const CSubBlockOutl* block, bool seiteA, CSpline& ergebnis);
// Cuts the window at the far corner of a marked corner on the side's cross
// edge, or reports it as beyond that edge; true when it did either.
bool BegrenzeSeitenFenster(const CSubBlockOutl* block, bool seiteA, double& start, double& ende,
                           bool* jenseits);
// Places a course point on its row: the point nearest its own row end whose
// rail distance reaches d, or the point of largest distance when none does.
void PlatziereVerlaufPunkt(CULVerlaufPunkt& punkt, bool seiteA, double d,
                           const CCurveElement* kurve, const CSubBlockListOutl* liste);
// The gap between two rows given by their contour lengths (first end,
// second end); 0.0 when they cross.
double GetZeilenAbstand(const CSpline& kontur, double zeile1Ende1, double zeile1Ende2,
                        double zeile2Ende1, double zeile2Ende2);
// 1 when the lines meet nearer the first line's first point, 2 nearer its
// second point, within ten times their summed lengths; 0 when parallel or
// farther.
int GetKonvergenzSeite(const CFloatLine& linie1, const CFloatLine& linie2);
// How many course points from one end have both row ends inside the end
// stretch of the contour from `von` forward to `bis` (kept 1.0 from its
// ends); 0 when that stretch is no longer than 3.0.
INT_PTR ZaehleEndReihen(const CULVerlaufPunktArray& v, const CSpline& kontur, double von,
                        double bis, bool vorne);

// ---- Corner points of the courses (complexfill/ULVerlaufEcken.cpp) ----
// (t.y, -t.x) at length |d|: towards the area for a contour that has it on
// its right.
CFloatVect GetNormale(const CFloatVect& tangente, double d);
// The point d inside the contour at its node.
CFloatVect BerechneEckVersatzPunkt(const CCurveElement* kurve, const CSubBlockListOutl* liste,
                                   int16_t knoten, double d, double schieneStart,
                                   double schieneEnde);
// Where the lines d inside the two contour tangents at the node meet, at most
// 3 |d| from the node; a marked sub-block's side spline gives the tangent
// at its marked corner.
void BerechneEckSchnittPunkt(const CCurveElement* kurve, const CSubBlockListOutl* liste,
                             CFloatVect& ergebnis, double d, int16_t knoten,
                             const CSubBlockOutl* block = nullptr, int16_t ecke = -1,
                             const CSubBlockOutl* nachbar = nullptr, int16_t nachbarEcke = -1);
// Where two copies of the contour, offset d along the two tangents at the
// node, cross near it; false when they do not.
bool BerechneInnenEckPunkt(const CCurveElement* kurve, const CSubBlockListOutl* liste,
                           CFloatVect& ergebnis, double d, int16_t knoten, double schieneStart,
                           double schieneEnde);
// Moves the corner point towards the corner until its share of the way
// matches its share of d from the rail; true when it moved it.
bool GleicheEckPunktAus(CFloatVect& punkt, const CCurveElement* kurve,
                        const CSubBlockListOutl* liste, double d, const CULVerlaufPunkt* verlauf,
                        const CFloatVect& eckPunkt, bool seiteB);
