#pragma once
// The screen calibration in section "Calibration" of the program profile:
// the visible screen width and height in millimetres and the maximum zoom
// x 10. Applying it recomputes the shared calibration and maximum zoom.

#include "platform/core/Types.h"

struct KalibrierungsProfil {
    int breite = 260;       // "Width", mm
    int hoehe = 200;        // "Height", mm
    double maxZoom = 10.0;  // "MaxZoom" x 0.1, at most the absolute maximum
};

// The values as the profile holds them. A side the profile does not hold
// yet keeps the screen's pixels square: its millimetres follow from the
// other side's (the width's 260 when neither is there).
KalibrierungsProfil LadeKalibrierung();
// The missing side's millimetres for a screen of that many pixels: the
// height from the width when breiteGilt, else the width from the height.
void QuadratischeVorgabe(KalibrierungsProfil& werte, bool breiteGilt, int pixelX, int pixelY);
// Writes the three keys ("MaxZoom" as maximum x 10, truncated).
void SpeichereKalibrierung(const KalibrierungsProfil& werte);

// Screen pixels per centimetre for a screen size in pixels and its visible
// size in millimetres; 30 when the millimetres are below 1.
int PixelProZentimeter(int pixel, int millimeter);

// Computes the calibration from the profile and the screen size and stores
// it with the maximum zoom; TRUE when any of them changed.
BOOL ApplyCalibration();
