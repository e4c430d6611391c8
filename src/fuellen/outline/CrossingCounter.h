#pragma once
// Which crossings of the scan rows bound sections. A plain fill skips the
// crossings nested inside an inner contour that is not filled: it keeps a
// stack of the contours entered along the row.

#include <cstdint>

#include "platform/core/WordArrays.h"

class CHashElement;

class CKreuzungsZaehler {
public:
    // The bit of a crossing's contour number that marks it as ignored.
    static constexpr uint16_t kIgnoriert = 0x8000;

    // everyUnignored: every crossing without the ignore bit counts (the rows
    // of an underlay course or a colour-gradient band, which need no
    // nesting).
    explicit CKreuzungsZaehler(bool everyUnignored) : m_bEveryUnignored(everyUnignored) {}

    // Feeds the next crossing along the row; whether it counts. With an
    // empty stack the crossing is pushed and counts unless its kind byte is
    // 1 (a hole); a crossing of the top entry's contour pops it and counts;
    // one of the top entry's kind parity (bit 0) does not count; any other
    // is pushed and counts.
    bool Zaehlt(const CHashElement& crossing);
    // Called after each row: the stack starts afresh after a row in which a
    // crossing counted, and is kept across a row in which none did.
    void ZeileBeendet();

private:
    static uint32_t Eintrag(const CHashElement& crossing);
    static uint16_t KonturVon(uint32_t entry) { return uint16_t(entry >> 8); }
    static uint8_t ArtVon(uint32_t entry) { return uint8_t(entry & 0xFF); }

    bool m_bEveryUnignored;
    bool m_bCountedInRow = false;
    // Entries of contour number (bits 8-23) and kind byte (bits 0-7).
    CDWordArray m_Stack;
};
