#pragma once
// The exported functions of the punching library. Each runs on the caller's
// thread with a worker of its own; the only state shared between calls are
// the cancel flags. In arrays and lists are not changed; what the library
// puts into the caller's result lists (elements, arrays) belongs to the
// caller. No exception leaves an export: a failure is the result false (or
// nothing handed out) with the error record as far as it was filled.
//
// The error record (may be null) is zeroed and then holds the first contour
// error: -10 a contour intersects itself or has no orientation, -6 a hole
// crosses a contour.

#include "vaskort_export.h"

#include "geometry/ObjectLists.h"
#include "geometry/SFloatVectArray.h"
#include "vaskort/ergebnis/ErrorVaskort.h"
#include "vaskort/ergebnis/KonturMitLagen.h"

// Punches a figure: holes cut in, branches and sharp bends split, stitch
// layers searched. result is emptied without deleting its elements (callers
// pass an empty list) and receives the contours with their layers, the outer
// contour first. toleranz: closing and self-intersection tolerance;
// winkelLinear: linear angle term in the cut costs; massstabBehalten: work in
// the caller's coordinates instead of normalising; abstand: placement of the
// layers at the figure's ends. An empty outer contour gives true and an
// empty result.
VASKORT_API bool AutomatischPunchen(const CSFloatVectArray& aussen,
                                    const CSFloatVectArrayList& figuren,
                                    const CSFloatVectArrayList& loecher, double toleranz,
                                    bool winkelLinear, bool massstabBehalten, double abstand,
                                    CListeKonturenMitLagen& ergebnis, ErrorVaskort* fehler);

// Cuts the holes into the figure and splits it at its branches; the first
// result contour goes to ergebnisAussen, every further one into a new array
// of ergebnisKonturen (whose arrays are deleted first). False when holes
// remain.
VASKORT_API bool SchnitteBerechnen(const CSFloatVectArray& aussen,
                                   const CSFloatVectArrayList& figuren,
                                   const CSFloatVectArrayList& loecher, double toleranz,
                                   bool winkelLinear, bool massstabBehalten,
                                   CSFloatVectArray& ergebnisAussen,
                                   CSFloatVectArrayList& ergebnisKonturen, ErrorVaskort* fehler);

// Cuts the holes into the figure, with the results as SchnitteBerechnen. It
// runs whatever the cancel flags say and leaves them alone (they may be
// meant for other threads).
VASKORT_API bool LoecherEntfernen(const CSFloatVectArray& aussen,
                                  const CSFloatVectArrayList& figuren,
                                  const CSFloatVectArrayList& loecher, double toleranz,
                                  bool winkelLinear, bool massstabBehalten,
                                  CSFloatVectArray& ergebnisAussen,
                                  CSFloatVectArrayList& ergebnisKonturen, ErrorVaskort* fehler);

// The stitch layers of the outer contour and the figures; mittelLinien, when
// given with one line per contour (outer first), are their centre lines.
// mittelLinienAus receives the centre line of every contour (appended) unless
// a contour reported an error. A cancelled call hands out nothing.
VASKORT_API void StichlagenBerechnen(const CSFloatVectArray& aussen,
                                     const CSFloatVectArrayList& figuren,
                                     CSFloatVectArrayList* mittelLinien, bool massstabBehalten,
                                     double abstand, CListeKonturenMitLagen& ergebnis,
                                     CSFloatVectArrayList& mittelLinienAus, ErrorVaskort* fehler);

// The stitch layers of one contour (two positions each, t a fraction of the
// segment) into lagen (whose arrays are deleted first); the object's other
// contours take part as neighbours only. Nothing when the contour reports an
// error or the call is cancelled.
VASKORT_API void StichlagenBerechnen(const CSFloatVectArray& kontur, bool massstabBehalten,
                                     double abstand, CSPArrayList& lagen,
                                     CSFloatVectArrayList* andereKonturen, ErrorVaskort* fehler);

// Punches a tube, the band between aussen and innen, along mittelLinie (null:
// none). innenVerbinden joins the inner contour into the outer one instead of
// cutting it in like a hole; then self-intersections of the contours are
// accepted (true, contours without layers, the code kept in fehler).
VASKORT_API bool SchlauchVaskorten(const CSFloatVectArray& aussen, const CSFloatVectArray& innen,
                                   CSFloatVectArray* mittelLinie, bool innenVerbinden,
                                   double toleranz, bool winkelLinear, bool massstabBehalten,
                                   double abstand, CListeKonturenMitLagen& ergebnis,
                                   ErrorVaskort* fehler);

// Sets the cancel flags: every running computation stops at its next test,
// and every later one at its first, until ResetVaskortAbbrechen.
VASKORT_API void VaskortAbbrechen();
// The worker's cancel flag.
VASKORT_API bool IsVaskortAbbrechen();
VASKORT_API void ResetVaskortAbbrechen();
