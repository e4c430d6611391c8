// Adding stitch-direction curves from a drawn line, deleting them and the
// special-layer values.
#include "geometry/FloatLine.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "model/outline/OutlineObject.h"

// Accepts no new curve and deletes none: the methods with a result return false or 0, and no list
// is changed. The outputs number and appended are set before the return, whereas the other outputs
// stay as the caller left them.
bool COutlineObject::AddLagenFromLine(CFloatVect, CFloatVect, int16_t, int16_t, int& number) {
    number = 0;
    return false;
}

bool COutlineObject::CanAddLagen() const { return false; }

int COutlineObject::InsertChordLage(CLagenListe*, const CSpline&, CSplinePos, CSplinePos, int16_t,
                                    int16_t) {
    return 0;
}

bool COutlineObject::AddTipLage(CLagenListe*, const CSpline&, int16_t, const CFloatLine&,
                                bool& appended, int16_t, int16_t) {
    appended = false;
    return false;
}

void COutlineObject::PairLageHits(CLagenListe*, const CSpline&, const CXSplineLineArray&,
                                  const CXSplineLineArray&, CXSplineLineArray&) {}

// The four positions passed by reference keep their values, so a caller must initialise them
// before reading them.
void COutlineObject::GetLagenRegion(CLagenListe*, const CSpline&, CSplinePos, CSplinePos&,
                                    CSplinePos&, CSplinePos&, CSplinePos&) {}

bool COutlineObject::DeleteLage(int&) { return false; }

bool COutlineObject::IsSonderlage(int) { return false; }

// On false the three values are not written, so they may be read only after a true result.
bool COutlineObject::GetSonderlage(int, int16_t&, int16_t&, int16_t&) { return false; }

bool COutlineObject::SetSonderlage(int, int16_t, int16_t, int16_t) { return false; }
