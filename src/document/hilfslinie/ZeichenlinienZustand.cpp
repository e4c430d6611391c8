/*
 * Defines the shared tool state as plain globals and keeps the clipboard in a function-local list,
 * built on first use.
 */
#include "document/hilfslinie/ZeichenlinienZustand.h"

#include "model/blocks/Baustein.h"
#include "platform/core/ObList.h"

int g_nAktion = kAktionKeine;
CFloatVect g_ptAktuell;
CFloatVect g_ptDown;

namespace {

bool s_bGleichseitig = false;

}  // namespace

CObList& GetZeichnungsAblage() {
    static CObList ablage;
    return ablage;
}

void LeereZeichnungsAblage() {
    CObList& ablage = GetZeichnungsAblage();
    while (!ablage.IsEmpty()) {
        // The list stores untyped objects, so whatever is put in must be a CBaustein made with new
        // and owned by nobody else.
        delete static_cast<CBaustein*>(ablage.RemoveHead());
    }
}

bool GetGleichseitigSchalter() {
    return s_bGleichseitig;
}

void SetGleichseitigSchalter(bool on) {
    s_bGleichseitig = on;
}

void ResetZeichenlinienZustand() {
    g_nAktion = kAktionKeine;
    g_ptAktuell = CFloatVect();
    g_ptDown = CFloatVect();
    s_bGleichseitig = false;
    LeereZeichnungsAblage();
}
