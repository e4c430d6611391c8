#pragma once
// A set of needle numbers 1 to 128: bit n - 1 stands for needle n.

#include <cstdint>

class CNeedleSet {
public:
    static constexpr int kNadelAnzahl = 128;

    void Clear() { m_bits[0] = m_bits[1] = 0; }
    void SetAll() { m_bits[0] = m_bits[1] = ~uint64_t(0); }
    // Needles outside 1 to 128 are never in the set and cannot be added.
    bool Contains(int nadel) const {
        return nadel >= 1 && nadel <= kNadelAnzahl &&
               (m_bits[(nadel - 1) / 64] >> ((nadel - 1) % 64) & 1) != 0;
    }
    void Set(int nadel, bool on) {
        if (nadel < 1 || nadel > kNadelAnzahl) {
            return;
        }
        const uint64_t bit = uint64_t(1) << ((nadel - 1) % 64);
        uint64_t& word = m_bits[(nadel - 1) / 64];
        word = on ? (word | bit) : (word & ~bit);
    }

    // ---- sets from a needle count, full and empty tests, intersection
    CNeedleSet() = default;
    // -1: all 128 needles; n >= 0: the needles 1 to n (0: none, above 128:
    // all); any other negative count: none.
    explicit CNeedleSet(int anzahl) {
        for (int nadel = 1; nadel <= kNadelAnzahl && (anzahl == -1 || nadel <= anzahl); ++nadel) {
            Set(nadel, true);
        }
    }
    bool IsFull() const { return m_bits[0] == ~uint64_t(0) && m_bits[1] == ~uint64_t(0); }
    bool IsEmpty() const { return m_bits[0] == 0 && m_bits[1] == 0; }
    CNeedleSet operator&(const CNeedleSet& o) const {
        CNeedleSet both;
        both.m_bits[0] = m_bits[0] & o.m_bits[0];
        both.m_bits[1] = m_bits[1] & o.m_bits[1];
        return both;
    }

private:
    uint64_t m_bits[2] = {0, 0};
};
