// Platzhalter: the contour operations of the later punching stages. Each
// leaves the contour as it is, so that the worker's steps already run end to
// end; each is replaced where its stage is built, and this file goes when
// the last one is.

#include "vaskort/konturen/Kontur.h"
#include "vaskort/konturen/Ueberlappung.h"

// Platzhalter: splitting at sharp bends; nothing is split.
void CKontur::GemeinsameLageSuchen(double&, double&, CObList&) {}

