#pragma once
// Measuring helpers of the design display object that the delivery, the
// statistics and the drawing share: the point transform, the reference
// points of a rectangle, the repeat-code decoding and the head rules.

#include <cstdint>

#include "kalvo/darst/MusterDarstDaten.h"

// (x, y) under the object's transform mode.
CPoint TransformierePunkt(const MusterDarstDaten& d, int64_t x, int64_t y);
// The rectangle (left, top, right, bottom) under the transform mode.
CRect TransformiereRechteck(const MusterDarstDaten& d, const CRect& r);
// The point of the rectangle that a start or end code 1..9 names; (0, 0) otherwise.
CPoint Referenzpunkt(const CRect& r, int code);
// The header's rectangle (KopfG x min, y max, x max, y min), untransformed.
CRect KopfRechteck(const MusterDarstDaten& d);
// The design rectangle as GetMusterRect gives it.
CRect MusterRechteck(const MusterDarstDaten& d);

// Repeat code p (0..999): copies per row times rows; 1 from 1000 on.
int RapportFaktor(int p);
// The needle a repeat code names (1..19); 1 from 1000 on.
int RapportNadel(int p);

// The first head of head selection k: 1 for k = 0, 0 when the design has no
// such selection or it names no head.
int ErsterKopf(const MusterDarstDaten& d, int k);
// Whether head n belongs to selection k. Heads above 64 (the head count is a
// byte) have no bit in the 8-byte mask: they belong to selection 0 only.
bool IsKopfInSelektion(const MusterDarstDaten& d, int n, int k);

// The largest repeat factor of the design's repeat records (the drawing's
// first scan); 1 when none.
int BestimmeGroesstenRapportFaktor(const MusterDarstDaten& d);
