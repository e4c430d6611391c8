#pragma once
// The steps of the colour-gradient fill that need no fill object: the
// contour check, the area building along the interlock lines and the parts
// of the area order that work on the areas alone. The driver and the steps
// that read the fill are members of COutlineObject.

#include <cstdint>

#include "geometry/ObjectLists.h"
#include "geometry/TypedArrays.h"
#include "model/outline/OutlineObject.h"
#include "model/outline/farbverlauf/VerzahnungsSchnittpunkt.h"
#include "plenmora/records/GradientArea.h"

class CSpline;

namespace farbverlauf {

// Contour faults of the gradient fill (a loop: kFehlerSchleife).
constexpr int kFehlerKonturenSchneiden = -6;
// The tolerance of the contour check.
constexpr double kPruefToleranz = 0.5;
// The tolerance of the interlock curves' crossings with the contours.
constexpr double kKreuzungsToleranz = 2.0;
// A walk along an area's boundary gives up after this many steps.
constexpr int kMaxLaufSchritte = 100000;
// Distances along a spline start here: anything real is smaller.
constexpr double kFern = 1e9;
// Densities below the floor are raised to the replacement.
constexpr int16_t kDichteMin = 100;
constexpr int16_t kDichteErsatz = 200;

// ---- Contours and densities
// True, with the status (-10 a loop, -6 two contours crossing), the contour
// index (0 the outer contour, k the k-th hole) and the segment of the
// crossing, when the contours are unusable.
bool PruefeKonturen(const CSFloatVectArray& outer, const CSFloatVectArrayList& holes,
                    double tolerance, int& status, int& contour, int& point);
// The 0-based indices of the holes that lie inside the outer contour.
void SucheInnereLoecher(const CSFloatVectArray& outer, const CSFloatVectArrayList& holes,
                        CIntArray& out);
void HebeStichdichtenAn(CShortArray& densities);
// Appends area to stitches; the area's first stitch goes when it lies
// nearer than minDistance to the last stitch.
void HaengeGebietsSticheAn(CSFloatVectArray& stitches, const CSFloatVectArray& area,
                           double minDistance);

// ---- Areas along the interlock lines
// The process-wide area id: incremented before use, from 1.
int32_t NaechsteGebietsId();
void KlassifiziereSchnittpunkte(CSchnittpunktListe& crossings);
// The crossing on s's contour, other than s, nearest to it along the
// contour in direction; null when there is none.
CVerzahnungsSchnittpunkt* NaechsterAufKontur(CSchnittpunktListe& crossings,
                                            const CVerzahnungsSchnittpunkt& s, int direction);
// Empties areas and builds them from the crossings; error is set when a
// walk failed with an error.
void BaueGebiete(CSchnittpunktListe& crossings, CBrueckenListe& connectors,
                 CFarbVerlaufsGebietListe& areas, bool& error);
CFarbVerlaufsGebiet* BaueGebiet(CSchnittpunktListe& crossings, CBrueckenListe& connectors,
                                CVerzahnungsSchnittpunkt& crossing, bool pass, bool& error);
bool PasstLaufrichtung(const CVerzahnungsSchnittpunkt& crossing, int direction);
// The walk along an area's boundary from start to end into pieces; true
// when it reached end. Side mode (thisSide or otherSide) walks the
// boundaries of a link's band.
bool VerfolgeGebietsrand(CSchnittpunktListe& crossings, CBrueckenListe& connectors,
                         CVerzahnungsSchnittpunkt* start, CVerzahnungsSchnittpunkt* end,
                         bool continueFlag, bool thisSide, bool otherSide, bool secondCurve,
                         CFarbVerlaufsBandListe& pieces, bool* error);
CVerzahnungsSchnittpunkt* FindeSchnittpunkt(CSchnittpunktListe& crossings, int32_t contour,
                                            const CSplinePos& contourPos, int32_t curve,
                                            int32_t bridgeRow);
CVerzahnungsBruecke* FindeBrueckeAnLinie(CBrueckenListe& connectors, const CSFloatVectArray* curve,
                                         const CSplinePos& curvePos, int& which);
CVerzahnungsBruecke* FindeBrueckeAnAnfang(CBrueckenListe& connectors,
                                          const CSFloatVectArray* contour,
                                          const CSplinePos& contourPos);
bool LiegtImStueckbereich(const CFarbVerlaufsNachbar& link, const CSplinePos& curvePos);
void ErgaenzeTeilraender(CFarbVerlaufsGebietListe& areas, const CSFloatVectArrayListList& lines,
                         CSchnittpunktListe& crossings, CBrueckenListe& connectors);
void BaueUnterlegerRaender(CFarbVerlaufsGebietListe& areas);

// ---- Narrow places: the workers for links of kind 1, 2 and 3
void EngstelleArt1(COutlineObject& fill, const CFarbVerlaufsNachbar& link, double minBreite,
                   const CSpline& s, int32_t nr, int16_t o, const CRasterlinienAbschnListe& sections,
                   CSchnittpunktListe& crossings, CBrueckenListe& connectors, bool& changed);
void EngstelleArt2(COutlineObject& fill, const CFarbVerlaufsNachbar& link, double minBreite,
                   const CSpline& s, int32_t nr, int16_t o, const CRasterlinienAbschnListe& sections,
                   CSchnittpunktListe& crossings, CBrueckenListe& connectors, bool& changed);
void EngstelleArt3(COutlineObject& fill, const CFarbVerlaufsNachbar& link, double minBreite,
                   const CSpline& s, int32_t nr, int16_t o, const CRasterlinienAbschnListe& sections,
                   CSchnittpunktListe& crossings, CBrueckenListe& connectors, bool& changed);

// ---- Area order
// dist and between of the order on the outer contour's spline.
double Abstand(const CSpline& s, const CSplinePos& from, const CSplinePos& to, int direction);
bool Zwischen(const CSpline& s, const CSplinePos& x, const CSplinePos& from, const CSplinePos& to,
              int direction);
bool FindeEndgebiet(CFarbVerlaufsGebietListe& areas, const CSpline& s, int secondaryCount,
                    const CSFloatVectArrayList& holes, const CIntArray& inside, CFloatVect point,
                    CFarbVerlaufsGebiet*& area, CSplinePos& position);
bool FindeStartgebiet(CFarbVerlaufsGebietListe& areas, const CSpline& s, int secondaryCount,
                      const CSFloatVectArrayList& holes, const CIntArray& inside, CFloatVect point,
                      CFarbVerlaufsGebiet*& area, CSplinePos& p1, CSplinePos& p2);
void MarkiereEndlinks(CFarbVerlaufsGebietListe& areas, const CSpline& s, CFarbVerlaufsGebiet& end,
                      const CSplinePos& endPos);
void SetzeLaufrichtungen(CFarbVerlaufsGebietListe& areas, const CSpline& s,
                         CFarbVerlaufsGebiet& end, CFloatVect endPoint);
int BestimmeLaufrichtung(const CFarbVerlaufsNachbar& link, CFloatVect reference, const CSpline& s);
bool SucheNaechstesGebiet(CFarbVerlaufsGebiet& area, const CSpline& s,
                          const CFarbVerlaufsGebiet* previous, const CFarbVerlaufsNachbar* entry,
                          int16_t chainDirection, CFarbVerlaufsGebiet*& next, CSplinePos& target,
                          int16_t& direction, CSplinePos& start);
void SetzeStartAufLoch(const CSplinePos& p1, CFarbVerlaufsWegListe& travel,
                       CFarbVerlaufsGebiet& first);

}  // namespace farbverlauf
