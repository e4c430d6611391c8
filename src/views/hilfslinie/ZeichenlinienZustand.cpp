/*
 * Holds the drawing-line clipboard and the switch for the whole program; the reset also calls
 * ResetWerkzeugZustand for the tools' shared state.
 */
#include "views/hilfslinie/ZeichenlinienZustand.h"

#include "model/blocks/Baustein.h"
#include "platform/core/ObList.h"

namespace {

bool s_bGleichseitig = false;

}  // namespace

CObList& GetZeichnungsAblage() {
    static CObList ablage;
    return ablage;
}

void LeereZeichnungsAblage() {
    CObList& ablage = GetZeichnungsAblage();
    // Each block leaves the list before it is deleted, so the list holds no dangling pointer.
    while (!ablage.IsEmpty()) {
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
    ResetWerkzeugZustand();
    s_bGleichseitig = false;
    LeereZeichnungsAblage();
}
