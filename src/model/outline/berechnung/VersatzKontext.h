#pragma once
// What the offset's reports about one contour of a complex fill need: the
// fill whose curves, cut lines and cut anchors follow each report, and the
// contour being moved (changed in place by the offset) with its orientation
// from before the move. Lives for one contour's offset.

#include <cstdint>

class COutlineObject;
class CSFloatVectArray;

struct CVersatzKontext {
    COutlineObject* fill = nullptr;
    CSFloatVectArray* kontur = nullptr;
    int16_t orientierung = 0;
};
