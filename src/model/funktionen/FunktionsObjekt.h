#pragma once
// What the machine-function, marker and stitch objects share in the stitch
// editing: the modes of the function search and the small rules of objects
// without geometry of their own.

#include <cmath>

#include "geometry/FloatVect.h"
#include "model/EingabeKontext.h"
#include "platform/core/Rect.h"

// Search modes of the context's search record.
enum SuchModus : int {
    kSucheFunktionen = 1,
    kSucheLaenge = 2,
    kSucheEinAus = 5,
};

inline bool IsFunktionsSuche(int modus) {
    return modus == kSucheFunktionen || modus == kSucheEinAus;
}

// A function object needs a jump when its rounded position lies 1.0 or more
// from the previous position on either axis.
inline bool IsWeitergerueckt(const CFloatVect& p, const CFloatVect& previous) {
    return std::abs(p.x - previous.x) >= 1.0 || std::abs(p.y - previous.y) >= 1.0;
}

// The object becomes the current element at its only stitch.
inline void SetzeAktuell(CEingabeKontext* context) {
    context->m_EditAuswahl.m_PunktIndex = 0;
    context->m_nEingabeArt = kEingabeManuell;
}

// Left and top inside, right and bottom outside.
inline bool IsImRect(const CFloatVect& p, const CRect& rect) {
    return p.x >= rect.left && p.x < rect.right && p.y >= rect.top && p.y < rect.bottom;
}
