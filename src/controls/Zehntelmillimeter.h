#pragma once
// Lengths kept in 0.1 mm and typed in millimetres: the entered value × 10,
// truncated toward zero. A value typed with one decimal must not lose its
// last tenth to the binary fraction (2.3 × 10 = 22.999...).

#include <cmath>

#include "platform/ui/dialogs/DataExchange.h"

inline int ZehntelAusMm(double mm) {
    constexpr double kRundung = 1e-9;
    return int(std::trunc(mm * 10 + (mm >= 0 ? kRundung : -kRundung)));
}

// A length in 0.1 mm exchanged with its edit as millimetres and checked
// against the millimetre range, both directions.
inline void DDX_Zehntel(CDataExchange* pDX, int id, int& wert, double minimum, double maximum) {
    double mm = wert / 10.0;
    DDX_Text(pDX, id, mm);
    DDV_MinMaxDouble(pDX, mm, minimum, maximum);
    if (!pDX->Failed()) {
        wert = ZehntelAusMm(mm);
    }
}
