#pragma once
// The drawing routines every design object shares: point markers, lines and
// contours drawn as splines. Markers keep their size whatever the zoom, so
// each routine maps its design points to device pixels itself (the device
// context's window and viewport origins and extents, in floating point,
// rounded) and draws in device units; the context's mapping is read anew on
// every call and restored afterwards.

#include "geometry/FloatVect.h"
#include "geometry/SFloatVectArray.h"
#include "platform/core/Rect.h"
#include "platform/core/Types.h"

class CDC;
class CDarstellungsKontext;

// Mode bits of DrawKontur; the rest of the mode is the edit mode.
namespace KonturModus {
constexpr int OhnePfeil = 0x0020;      // the current range without direction arrow
constexpr int Markiert = 0x0100;       // draw the stretches of marked points
constexpr int Schliessen = 0x0200;     // close the contour
constexpr int SplineOption = 0x0400;   // splines with option 0x100
constexpr int AlleSegmente = 0x0800;   // draw every segment, whatever the point kinds
constexpr int OhneRechteck = 0x1000;   // only the current range goes into the rectangle
constexpr int Bits = OhnePfeil | Markiert | Schliessen | SplineOption | AlleSegmente | OhneRechteck;
// Edit modes: the element being edited, inserting, moving a point.
constexpr int Bearbeiten = 5;
constexpr int Einfuegen = 6;
constexpr int Verschieben = 7;
}  // namespace KonturModus

// Point kind bits that steer DrawKontur.
namespace KonturPunkt {
constexpr uint16_t Markiert = 0x0100;     // point of a marked stretch
constexpr uint16_t Gezeichnet = 0x0400;   // point of a drawn stretch
constexpr uint16_t NeuerTeil = 0x0800;    // the point starts a new part
}  // namespace KonturPunkt

// The square of side 1 + 2 size pixels at the point, with the current pen;
// filled with a solid brush of the colour, else with the current brush.
void DrawPunktMarke(CDC* dc, CFloatVect punkt, int size, BOOL filled, COLORREF colour);
// A line from a to b with the current pen.
void DrawLinie(CDC* dc, CFloatVect a, CFloatVect b);
// DrawLinie from the current position (logical units) to the point; the
// current position then becomes the rounded point.
void LineToPunkt(CDC* dc, CFloatVect punkt);
// Draws a contour of points relative to origin as its spline, stretch by
// stretch as the point kinds and the mode bits say, with an edit preview of
// the replacement point at index (index -1: none) and the current range in
// the rubber-band colour. The caller's list is not changed. Returns the
// touched rectangle in the contour's own whole design units (without the
// origin).
CRect DrawKontur(CDC* dc, CFloatVect origin, const CSFloatVectArray* punkte, int index, int mode,
                 CSFloatVect ersatz);
// The drawing context's update rectangle grows by a contour rectangle (in the
// contour's own coordinates, moved by origin); an empty one adds nothing.
void AddUpdateRect(CDarstellungsKontext& drawing, const CRect& rect, CFloatVect origin);
