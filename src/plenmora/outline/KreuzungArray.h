#pragma once
// The crossings of a straight travel with the contours in its way, each with
// the number of the curve crossed (local to
// COutlineParameter::FahreGeradeOhneKreuzung).

#include <cstdint>

#include "geometry/SplinePos.h"
#include "platform/core/Array.h"

struct CKreuzung {
    CXSplineLine m_Treffer;  // on the crossed curve's second rail
    int16_t m_nKurve = -1;
};

class CKreuzungArray : public CArray<CKreuzung, const CKreuzung&> {
public:
    // Selection sort by ascending distance along the line: the first
    // strictly nearest of [i, count) is swapped to i.
    void SortiereNachAbstand();
};
