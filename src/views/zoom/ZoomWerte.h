#pragma once
// The zoom values all design views share: the screen calibration (screen
// pixels per centimetre) under the 1:1 scale, the maximum zoom, the
// coordinate budget that bounds the largest design extent, the factor last
// typed into the zoom-factor dialog and the select radius of hit tests.
// The calibration and the maximum change only when the calibration is
// applied (at start and after the screen calibration dialog).

#include "platform/core/Rect.h"
#include "platform/core/Types.h"

namespace zoomwerte {

// Screen pixels per centimetre; 30 until the calibration is applied.
int GetKalibrierungX();
int GetKalibrierungY();
// The largest zoom factor; 12 until the calibration is applied.
double GetMaxZoom();
// 99 on the 9x family, else 999.
double GetAbsMaxZoom();
// The device coordinate range in hundredths of a pixel.
double GetKoordinatenBudget();
// The largest design extent (design units) the budget allows at the
// maximum zoom.
void GetMaxExtent(CSize* out);

// Stores calibration and maximum zoom as given, each made usable: a
// calibration below 1 counts as 30, the maximum is kept within 1 and the
// absolute maximum. TRUE when any stored value changed.
BOOL SetKalibrierung(int kalibrierungX, int kalibrierungY, double maxZoom);

// The factor last typed into the zoom-factor dialog (1.0 at start).
double GetLetzterZoomfaktor();
void SetLetzterZoomfaktor(double faktor);

// Section "Einstellungen" key "SelectRadius" (pixels), read once; a missing
// key is written as 5.
int GetSelectRadius();

// Back to the values at program start (tests).
void Reset();

}  // namespace zoomwerte
