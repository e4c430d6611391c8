#pragma once
// What the machine-function, marker and stitch objects share in the stitch
// editing: the modes of the function search and the small rules of objects
// without geometry of their own.

#include <cmath>

#include "geometry/FloatVect.h"
#include "model/EingabeKontext.h"
#include "model/gummiband/Gummiband.h"
#include "platform/core/Rect.h"

// Search modes of the context's search record.
enum SuchModus : int {
    kSucheFunktionen = 1,
    kSucheLaenge = 2,
    kSucheStichnummer = 3,
    kSucheBlockgrenzen = 4,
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

// The rubber band shows the current stitch itself: the all-layers setting
// (the insert mode, inverted while Ctrl is held) is on, the band does not
// insert and the view's rubber-band mode is on.
inline bool IsGummibandAmStich(const CEingabeKontext* context) {
    return context->IsEinfuegen() && context->m_bGummibandEinfuegen == 0 &&
           context->IsGummibandModus();
}

// The rubber-band cursor of an object without stitches of its own at p:
// kind 1 puts it in front, kind 2 appends it, kind 0 restarts there (and
// puts it in front too while the band shows the stitch: result 2, else 3).
inline int FunktionsCursor(const CEingabeKontext* context, int kind, CGummiband* band,
                           const CFloatVect& p) {
    if (band == nullptr) {
        return 0;
    }
    switch (kind) {
    case 0:
        band->RestartAt(p);
        if (IsGummibandAmStich(context)) {
            band->InsertPoint(p, FALSE);
            return 2;
        }
        return 3;
    case 1:
        band->InsertPoint(p, FALSE);
        return 0;
    case 2:
        band->AddPoint(p, FALSE);
        return 0;
    default:
        return 0;
    }
}
