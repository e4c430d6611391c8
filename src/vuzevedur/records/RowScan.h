#pragma once
// Searches along rows of a region map or a mark plane. The post-processing
// and the edge tracing pass over every pixel of a picture several times, and
// most pixels lie inside a region: these searches compare 16 entries at a
// time (with the SSE2 instructions every x86-64 processor has, else one by
// one) and look at single entries only for the rest of a row.

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace row_scan {

#if defined(__SSE2__)
namespace detail {

constexpr int kBlock = 16;

// One bit per entry of the 16 from `row`: set where the entry equals d.
inline unsigned GleichMaske(const int32_t* row, __m128i d) {
    auto four = [&](int i) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
        return unsigned(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(v, d))));
    };
    return four(0) | four(4) << 4 | four(8) << 8 | four(12) << 12;
}

}  // namespace detail
#endif

// The first column from `from` on (before `to`) whose entry is not d, else `to`.
inline int ErsteOhne(const int32_t* row, int32_t d, int from, int to) {
    int k = from;
#if defined(__SSE2__)
    const __m128i value = _mm_set1_epi32(d);
    for (; k + detail::kBlock <= to; k += detail::kBlock) {
        const unsigned equal = detail::GleichMaske(row + k, value);
        if (equal != 0xFFFFu) {
            return k + std::countr_zero(~equal);
        }
    }
#endif
    while (k < to && row[k] == d) {
        ++k;
    }
    return k;
}

// The first column from `from` on (before `to`) whose entry is d, else `to`.
inline int ErsteMit(const int32_t* row, int32_t d, int from, int to) {
    int k = from;
#if defined(__SSE2__)
    const __m128i value = _mm_set1_epi32(d);
    for (; k + detail::kBlock <= to; k += detail::kBlock) {
        const unsigned equal = detail::GleichMaske(row + k, value);
        if (equal != 0) {
            return k + std::countr_zero(equal);
        }
    }
#endif
    while (k < to && row[k] != d) {
        ++k;
    }
    return k;
}

// The first column from `from` on (before `to`) where one of three rows is not
// d, else `to`.
inline int ErsteOhneInDrei(const int32_t* above, const int32_t* own, const int32_t* below,
                           int32_t d, int from, int to) {
    int k = from;
#if defined(__SSE2__)
    const __m128i value = _mm_set1_epi32(d);
    for (; k + detail::kBlock <= to; k += detail::kBlock) {
        const unsigned equal = detail::GleichMaske(above + k, value) &
                               detail::GleichMaske(own + k, value) &
                               detail::GleichMaske(below + k, value);
        if (equal != 0xFFFFu) {
            return k + std::countr_zero(~equal);
        }
    }
#endif
    while (k < to && above[k] == d && own[k] == d && below[k] == d) {
        ++k;
    }
    return k;
}

// The first column from `from` on (before `to`) whose byte exceeds bound, else `to`.
inline int ErsteUeber(const uint8_t* row, uint8_t bound, int from, int to) {
    int k = from;
#if defined(__SSE2__)
    const __m128i limit = _mm_set1_epi8(char(bound));
    const __m128i zero = _mm_setzero_si128();
    for (; k + 16 <= to; k += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + k));
        // A byte minus the bound (saturating at 0) is 0 exactly where it does
        // not exceed it.
        const auto notAbove =
            unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_subs_epu8(v, limit), zero)));
        if (notAbove != 0xFFFFu) {
            return k + std::countr_zero(~notAbove);
        }
    }
#endif
    while (k < to && row[k] <= bound) {
        ++k;
    }
    return k;
}

// The first index from `from` on (before `to`) whose byte is 0, else `to`:
// eight bytes at a time, inline, since most searches end within a few bytes.
inline int ErsteNull(const uint8_t* bytes, int from, int to) {
    int k = from;
    if constexpr (std::endian::native == std::endian::little) {
        for (; k + 8 <= to; k += 8) {
            uint64_t word;
            std::memcpy(&word, bytes + k, sizeof word);
            // A byte of 0 sets its top bit here, and only a byte of 0 or one
            // after it can: the lowest such bit marks the first 0.
            const uint64_t zero = (word - 0x0101010101010101ull) & ~word & 0x8080808080808080ull;
            if (zero != 0) {
                return k + std::countr_zero(zero) / 8;
            }
        }
    }
    while (k < to && bytes[k] != 0) {
        ++k;
    }
    return k;
}

}  // namespace row_scan
