#pragma once
// What the offset's reports about one contour of a complex fill need: the
// fill whose curves, cut lines and cut anchors follow each report, and the
// contour being moved (changed in place by the offset) with its orientation
// from before the move. Lives for one contour's offset.

#include <cstdint>

class CLagenListe;
class COutlineObject;
class CSFloatVectArray;
class CSchnittListe;

struct CVersatzKontext {
    COutlineObject* fill = nullptr;
    CSFloatVectArray* kontur = nullptr;
    int16_t orientierung = 0;
    // The contour, the cut lines and the contour's curves (numbered like
    // the live ones) as they were before the move; the corners and cut ends
    // place the curves after them.
    CSFloatVectArray* altKontur = nullptr;
    const CSchnittListe* altSchnitte = nullptr;
    CLagenListe* altLagen = nullptr;
};
