#pragma once
// A stencil file: the stencil's rectangle (between the design's two vertical
// and two horizontal guide lines) and the points of its drawing lines, all
// in signed 16-bit values through the class library's archive:
//   bounding box of the rectangle and of every point (left, top, right,
//   bottom), the rectangle's two corners, then the points as a CSVectArray
//   record. The last point of every drawing line carries kStencilLinienEnde.

#include "geometry/TypedArrays.h"
#include "platform/core/Rect.h"
#include "platform/core/Types.h"

class CArchive;
class CBausteinList;

// Kind bit of the last point of a drawing line in a stencil file.
constexpr WORD kStencilLinienEnde = 0x0200;

struct StencilDatei {
    // Smallest x and y, largest x and y of the rectangle and of the points;
    // read back but not used.
    CRect box;
    // First corner: the smaller x and y of the guide lines; second: the larger.
    CPoint ecke1;
    CPoint ecke2;
    CSVectArray punkte;

    // The box from the rectangle and every point.
    void BerechneBox();
    void Serialize(CArchive& ar);
    // Appends one polyline help line per end mark (the mark cleared, the
    // transform reset); points after the last mark are dropped. The number
    // of lines appended.
    int BaueLinien(CBausteinList& ziel) const;
};
