/*
 * Keeps one process-wide table of construction colours, which starts from built-in values and can
 * be changed singly, filled from the profile or reset.
 */
#include "model/ObjektFarben.h"

#include <array>

namespace {

constexpr std::array<COLORREF, kObjektFarbenAnzahl> kAnfangsFarben = {
    RGB(0, 0, 0),     RGB(0, 0, 0),     RGB(0, 0, 0),   RGB(0, 0, 0),   RGB(0, 0, 0),
    RGB(0, 0, 0),     RGB(0, 0, 0),     RGB(0, 0, 0),   RGB(255, 0, 0), RGB(255, 0, 0),
    RGB(255, 0, 255), RGB(255, 0, 255), RGB(0, 0, 255), RGB(0, 0, 255),
};

std::array<COLORREF, kObjektFarbenAnzahl> s_objektFarben = kAnfangsFarben;

}  // namespace

BOOL SetObjektFarbe(COLORREF colour, unsigned index) {
    if (index >= unsigned(kObjektFarbenAnzahl)) {
        return FALSE;
    }
    // The comparison must come before the store, or a change could never be reported.
    const BOOL changed = s_objektFarben[index] != colour ? TRUE : FALSE;
    s_objektFarben[index] = colour;
    return changed;
}

COLORREF GetObjektFarbe(unsigned index) {
    return index < unsigned(kObjektFarbenAnzahl) ? s_objektFarben[index] : s_objektFarben[0];
}

void LoadStandardObjektFarben() {
    // ReadStandardFarben writes through pointers, so each one is aimed straight at its table entry
    // and the load replaces the whole table.
    COLORREF* ziele[kObjektFarbenAnzahl];
    for (int i = 0; i < kObjektFarbenAnzahl; ++i) {
        ziele[i] = &s_objektFarben[size_t(i)];
    }
    ReadStandardFarben(ziele);
}

void ResetObjektFarben() {
    s_objektFarben = kAnfangsFarben;
}
