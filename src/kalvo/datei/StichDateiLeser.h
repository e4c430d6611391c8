#pragma once
// Reading a design's stitch section the way every scan of the library does:
// from byte 0 in blocks of 1024 records, never past the archive section,
// until the block that holds the end record or the end of the section. A
// trailing part of fewer than 4 bytes is ignored.

#include <cstdint>
#include <vector>

#include "kalvo/datei/StichSatz.h"
#include "platform/core/File.h"

class CStichDateiLeser {
public:
    static constexpr int kBlockSaetze = 1024;

    // `stichBytes`: the length of the stitch section.
    CStichDateiLeser(const char* pfad, uint32_t stichBytes);
    bool IsOffen() const { return m_offen; }

    // The records from record `erster` on, at most `n`; fewer at the end of
    // the section. False on a read failure.
    bool Lies(uint32_t erster, int n, std::vector<StichSatz>& saetze);

    // Calls f(satz, nummer) for every record of every block up to the end
    // record's block. False when the file could not be read; `endeGefunden`
    // tells whether an end record was met.
    template <class F>
    bool FuerAlleBloecke(F&& f, bool* endeGefunden = nullptr);

private:
    CFile m_datei;
    bool m_offen = false;
    uint32_t m_saetze = 0;
};

template <class F>
bool CStichDateiLeser::FuerAlleBloecke(F&& f, bool* endeGefunden) {
    std::vector<StichSatz> block;
    block.reserve(kBlockSaetze);
    bool ende = false;
    for (uint32_t erster = 0; !ende; erster += kBlockSaetze) {
        if (!Lies(erster, kBlockSaetze, block)) {
            return false;
        }
        for (size_t i = 0; i < block.size(); ++i) {
            ende = ende || block[i].IsEnde();
            f(block[i], erster + uint32_t(i));
        }
        if (block.size() < size_t(kBlockSaetze)) {
            break;
        }
    }
    if (endeGefunden != nullptr) {
        *endeGefunden = ende;
    }
    return true;
}
