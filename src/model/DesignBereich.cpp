/*
 * Four range tests build on one another, from a single number through point and line to a list of
 * lines, and the last function turns a failed test into a CArchiveException for readers.
 */
#include "model/DesignBereich.h"

#include <cmath>

#include "geometry/ObjectLists.h"
#include "geometry/SFloatVectArray.h"
#include "platform/core/Exceptions.h"

// NaN and infinities fail isfinite; the limit itself passes, so -10000000.0 is accepted and
// 10000000.5 is not.
bool IsDesignKoordinate(double wert) {
    return std::isfinite(wert) && std::fabs(wert) <= kMaxDesignKoordinate;
}

bool IsDesignPunkt(const CFloatVect& punkt) {
    return IsDesignKoordinate(punkt.x) && IsDesignKoordinate(punkt.y);
}

bool IsDesignLinie(const CSFloatVectArray& linie) {
    for (int i = 0; i < linie.GetSize(); ++i) {
        const CSFloatVect p = linie.GetAt(i);
        if (!IsDesignKoordinate(p.x) || !IsDesignKoordinate(p.y)) {
            return false;
        }
    }
    return true;
}

// Null entries are skipped, and an empty list passes.
bool IsDesignLinien(const CSFloatVectArrayList& linien) {
    for (POSITION pos = linien.GetHeadPosition(); pos != nullptr;) {
        const CSFloatVectArray* linie = linien.GetNext(pos);
        if (linie != nullptr && !IsDesignLinie(*linie)) {
            return false;
        }
    }
    return true;
}

void PruefeDesignBereich(bool inBereich) {
    if (!inBereich) {
        throw CArchiveException(CArchiveException::badSchema);
    }
}
