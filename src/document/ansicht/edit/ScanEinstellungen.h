#pragma once
// What the scanner's completion hands to the "Scannen" commands: the
// scanner's settings record, kept whole and passed back to the scanner as
// it is (its fields belong to the scanning interface).

#include <vector>

#include "platform/core/Types.h"

struct ScanEinstellungen {
    std::vector<BYTE> m_Daten;
};
