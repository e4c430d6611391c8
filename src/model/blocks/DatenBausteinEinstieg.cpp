// The join of entry and exit points between consecutive data blocks.

#include "model/blocks/DatenBaustein.h"

bool CDatenBaustein::JoinWithPrevious(CDatenBaustein*, CFloatVect, bool) {
    return false;
}

bool CDatenBaustein::SetEntryExitOnLine(CFloatVect, CFloatVect) {
    return false;
}
