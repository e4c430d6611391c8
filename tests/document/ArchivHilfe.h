/*
 * Speichere runs a writer on a memory archive and returns its bytes, and Lade runs a reader on
 * such bytes; the two append helpers build the expected layout to compare with.
 */
#pragma once
// Archive round trips in memory for the document's sections.

#include <functional>
#include <vector>

#include "platform/core/Archive.h"
#include "platform/core/File.h"
#include "platform/core/Types.h"

inline std::vector<BYTE> Speichere(const std::function<void(CArchive&)>& schreibe) {
    CMemFile datei;
    {
        CArchive ar(&datei, CArchive::store);
        schreibe(ar);
        // Closed before GetBytes, so that buffered data has reached the file.
        ar.Close();
    }
    return datei.GetBytes();
}

inline void Lade(std::vector<BYTE> bytes, const std::function<void(CArchive&)>& lese) {
    CMemFile datei(bytes.data(), UINT(bytes.size()));
    CArchive ar(&datei, CArchive::load);
    lese(ar);
}

// Little-endian pieces of expected byte layouts.
inline void HaengeU16An(std::vector<BYTE>& bytes, int wert) {
    bytes.push_back(BYTE(wert & 0xFF));
    bytes.push_back(BYTE((wert >> 8) & 0xFF));
}

inline void HaengeI32An(std::vector<BYTE>& bytes, int32_t wert) {
    for (int i = 0; i < 4; ++i) {
        // Shifted as unsigned, so negative values work: -2 gives FE FF FF FF.
        bytes.push_back(BYTE((uint32_t(wert) >> (8 * i)) & 0xFF));
    }
}
