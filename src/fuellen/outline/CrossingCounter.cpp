/*
 * Judges each crossing against the top of a stack that earlier calls left behind, so crossings
 * must arrive in row order with the row-end call between rows.
 */
#include "fuellen/outline/CrossingCounter.h"

#include "fuellen/scanrows/HashElement.h"

namespace {

// The kind byte of a hole.
constexpr uint8_t kLochArt = 1;

}  // namespace

// The 16-bit cast keeps a negative contour number out of bits 24-31; contour 3 with kind 1 gives
// 0x301.
uint32_t CKreuzungsZaehler::Eintrag(const CHashElement& crossing) {
    return (uint32_t(uint16_t(crossing.m_nKurve)) << 8) | crossing.m_nKurvenArt;
}

bool CKreuzungsZaehler::Zaehlt(const CHashElement& crossing) {
    if ((uint16_t(crossing.m_nKurve) & kIgnoriert) != 0) {
        return false;
    }
    bool counts = true;
    if (!m_bEveryUnignored) {
        const uint32_t entry = Eintrag(crossing);
        const INT_PTR top = m_Stack.GetSize() - 1;
        if (top < 0) {
            m_Stack.Add(entry);
            counts = crossing.m_nKurvenArt != kLochArt;
        } else if (KonturVon(m_Stack[top]) == KonturVon(entry)) {
            m_Stack.RemoveAt(top);
        } else if (((ArtVon(m_Stack[top]) ^ ArtVon(entry)) & 1) == 0) {
            // Nothing is pushed, so this contour's next crossing meets the same top and is skipped
            // too.
            counts = false;
        } else {
            m_Stack.Add(entry);
        }
    }
    // Ignored crossings returned earlier, so a row holding only those keeps the stack.
    m_bCountedInRow = m_bCountedInRow || counts;
    return counts;
}

void CKreuzungsZaehler::ZeileBeendet() {
    if (m_bCountedInRow) {
        // Emptied, not released: the next row fills it again.
        m_Stack.RemoveAt(0, m_Stack.GetSize());
    }
    m_bCountedInRow = false;
}
