#pragma once
// Which crossings of the scan rows bound sections. A plain fill skips the
// crossings nested inside an inner contour that is not filled: it keeps a
// stack of the contours entered along the row.
//
// Every crossing of every row passes through Zaehlt, so it lives here, inline,
// on a stack that keeps its storage from row to row.

#include <cstdint>
#include <vector>

#include "plenmora/scanrows/HashElement.h"

class CKreuzungsZaehler {
public:
    // The bit of a crossing's contour number that marks it as ignored.
    static constexpr uint16_t kIgnoriert = 0x8000;

    // everyUnignored: every crossing without the ignore bit counts (the rows
    // of an underlay course or a colour-gradient band, which need no
    // nesting).
    explicit CKreuzungsZaehler(bool everyUnignored) : m_bEveryUnignored(everyUnignored) {
        m_Stack.reserve(kStackReserve);
    }

    // Feeds the next crossing along the row; whether it counts. With an
    // empty stack the crossing is pushed and counts unless its kind byte is
    // 1 (a hole); a crossing of the top entry's contour pops it and counts;
    // one of the top entry's kind parity (bit 0) does not count; any other
    // is pushed and counts.
    bool Zaehlt(const CHashElement& crossing) {
        if ((uint16_t(crossing.m_nKurve) & kIgnoriert) != 0) {
            return false;
        }
        bool counts = true;
        if (!m_bEveryUnignored) {
            const uint32_t entry = Eintrag(crossing);
            if (m_Stack.empty()) {
                m_Stack.push_back(entry);
                counts = crossing.m_nKurvenArt != kLochArt;
            } else if (KonturVon(m_Stack.back()) == KonturVon(entry)) {
                m_Stack.pop_back();
            } else if (((ArtVon(m_Stack.back()) ^ ArtVon(entry)) & 1) == 0) {
                counts = false;
            } else {
                m_Stack.push_back(entry);
            }
        }
        m_bCountedInRow = m_bCountedInRow || counts;
        return counts;
    }

    // Zaehlt for both crossings of a row of just two, a then b, and
    // ZeileBeendet, where both count and the stack ends as it began, empty:
    // true then, with nothing changed. False, with nothing changed, for any
    // other pair: it then goes through Zaehlt.
    bool ZaehltPaar(const CHashElement& a, const CHashElement& b) const {
        if (((uint16_t(a.m_nKurve) | uint16_t(b.m_nKurve)) & kIgnoriert) != 0) {
            return false;
        }
        // Of one contour, not a hole, on an empty stack: a is pushed and b
        // pops it.
        return m_Stack.empty() && !m_bCountedInRow &&
               (m_bEveryUnignored || (a.m_nKurve == b.m_nKurve && a.m_nKurvenArt != kLochArt));
    }

    // Called after each row: the stack starts afresh after a row in which a
    // crossing counted, and is kept across a row in which none did.
    void ZeileBeendet() {
        if (m_bCountedInRow) {
            // Emptied, not released: the next row fills it again.
            m_Stack.clear();
        }
        m_bCountedInRow = false;
    }

private:
    // The kind byte of a hole.
    static constexpr uint8_t kLochArt = 1;
    // Contours nest only a few deep along a row.
    static constexpr size_t kStackReserve = 16;

    static uint32_t Eintrag(const CHashElement& crossing) {
        return (uint32_t(uint16_t(crossing.m_nKurve)) << 8) | crossing.m_nKurvenArt;
    }
    static uint16_t KonturVon(uint32_t entry) { return uint16_t(entry >> 8); }
    static uint8_t ArtVon(uint32_t entry) { return uint8_t(entry & 0xFF); }

    bool m_bEveryUnignored;
    bool m_bCountedInRow = false;
    // Entries of contour number (bits 8-23) and kind byte (bits 0-7).
    std::vector<uint32_t> m_Stack;
};
