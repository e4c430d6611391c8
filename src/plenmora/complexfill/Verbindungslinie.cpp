// The straight connecting run that the travel of the complex fill lays
// between two points.

#include "plenmora/parameters/CxOutlineParameter.h"

void CFlaechenParameter::AddLaufStiche(const CFloatVect& from, const CFloatVect& to,
                                       uint8_t withStart, CSFloatVectArray* output,
                                       uint8_t keepEnd) {
    if (!(from == to)) {
        AddGeradenLauf(from, to, withStart != 0, output, keepEnd != 0);
        return;
    }
    // Between equal points the start is also the last point, which keep-end 0
    // drops.
    AddGeradenLauf(from, to, withStart != 0 && keepEnd != 0, output, true);
}

void CCxOutlineParameter::Verbindungslinie(const CFloatVect& from, const CFloatVect& to,
                                           uint8_t withStart, CSFloatVectArray* output,
                                           uint8_t keepEnd) {
    AddLaufStiche(from, to, withStart, output, keepEnd);
}
