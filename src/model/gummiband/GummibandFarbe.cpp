#include "model/gummiband/GummibandFarbe.h"

namespace {

COLORREF g_crGummiband = RGB(0, 0, 0);

}  // namespace

void SetGummibandFarbe(COLORREF colour) {
    g_crGummiband = colour;
}

COLORREF GetGummibandFarbe() {
    return g_crGummiband;
}
