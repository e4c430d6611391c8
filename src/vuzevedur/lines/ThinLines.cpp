#include "vuzevedur/lines/ThinLines.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "vuzevedur/lines/LinePolicies.h"
#include "vuzevedur/records/RowScan.h"

namespace {

// Longest stretch of a neighbouring line that is measured.
constexpr size_t kNachbarLinieGrenze = 10;
// Lines of this many points or more are accepted as they are.
constexpr size_t kLangeLinie = 6;
// The area beside a short line's ends is counted up to 2 * (this - points).
constexpr int kKurzeLinieBasis = 8;

// The row loops below are built twice where the compiler allows: once for
// processors with AVX2, which take twice as many bytes per step, and once for
// every other; the processor's flags pick one at the first call. The
// arithmetic is whole numbers only, so both give the same answers.
#if defined(__GNUC__) && defined(__x86_64__)
#define VUZ_DUENNE_LINIEN_AVX2 1
#endif

constexpr int kEngRand = 1;  // the square reaches this far from its middle
constexpr size_t kEngKanaele = sizeof(PIXEL);

// One row of the narrow-square test. rows: the three picture rows around the
// row, as bytes (the alpha bytes ride along unused); low and high: scratch of
// width * 4 bytes; spread: scratch of (width - 2) * 4 bytes; narrow[x] for
// x = 1 .. width - 2 receives the answer.
[[gnu::always_inline]] inline void EngeZeileRumpf(const uint8_t* const* rows, size_t width,
                                                  uint8_t* __restrict low, uint8_t* __restrict high,
                                                  uint8_t* __restrict spread,
                                                  uint8_t* __restrict narrow, int tolerance) {
    // Smallest and largest value of each byte over the three rows.
    const size_t bytes = width * kEngKanaele;
    const uint8_t* __restrict r0 = rows[0];
    const uint8_t* __restrict r1 = rows[1];
    const uint8_t* __restrict r2 = rows[2];
    for (size_t i = 0; i < bytes; ++i) {
        low[i] = std::min(std::min(r0[i], r1[i]), r2[i]);
        high[i] = std::max(std::max(r0[i], r1[i]), r2[i]);
    }
    // Then over the three columns: element i belongs to the pixel i / 4 + 1.
    const size_t inner = (width - 2 * kEngRand) * kEngKanaele;
    for (size_t i = 0; i < inner; ++i) {
        const uint8_t a = std::min(std::min(low[i], low[i + 4]), low[i + 8]);
        const uint8_t b = std::max(std::max(high[i], high[i + 4]), high[i + 8]);
        spread[i] = uint8_t(b - a);
    }
    const size_t pixels = width - 2 * kEngRand;
    uint8_t* out = narrow + kEngRand;
    for (size_t x = 0; x < pixels; ++x) {
        const uint8_t* d = spread + x * kEngKanaele;
        const int32_t sum = int32_t(d[0]) * int32_t(d[0]) + int32_t(d[1]) * int32_t(d[1]) +
                            int32_t(d[2]) * int32_t(d[2]);
        out[x] = sum <= tolerance ? 1 : 0;
    }
}

#ifdef VUZ_DUENNE_LINIEN_AVX2
// The loader's own function multi-versioning would export the resolvers from
// the library, so the choice is made here, once, by the processor's flags.
bool DuenneLinienMitAvx2() {
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2;
}
__attribute__((target("avx2"))) void EngeZeileAvx2(const uint8_t* const* rows, size_t width,
                                                   uint8_t* low, uint8_t* high, uint8_t* spread,
                                                   uint8_t* narrow, int tolerance) {
    EngeZeileRumpf(rows, width, low, high, spread, narrow, tolerance);
}
void EngeZeileStandard(const uint8_t* const* rows, size_t width, uint8_t* low, uint8_t* high,
                       uint8_t* spread, uint8_t* narrow, int tolerance) {
    EngeZeileRumpf(rows, width, low, high, spread, narrow, tolerance);
}
#endif

void EngeZeile(const uint8_t* const* rows, size_t width, uint8_t* low, uint8_t* high,
               uint8_t* spread, uint8_t* narrow, int tolerance) {
#ifdef VUZ_DUENNE_LINIEN_AVX2
    if (DuenneLinienMitAvx2()) {
        EngeZeileAvx2(rows, width, low, high, spread, narrow, tolerance);
        return;
    }
    EngeZeileStandard(rows, width, low, high, spread, narrow, tolerance);
#else
    EngeZeileRumpf(rows, width, low, high, spread, narrow, tolerance);
#endif
}

// The first index from `from` on, below `to`, whose flag is 0; `to` when none.
int NaechsteNull(const uint8_t* flags, int from, int to) {
    return from >= to ? to : row_scan::ErsteNull(flags, from, to);
}

// Per row of a picture, which pixels have a 3 x 3 square around them that
// lies inside the picture and is narrow: the sum of the squared spreads of
// red, green and blue stays within the tolerance, so any two of its pixels
// are within the tolerance of each other.
class CEngesFenster {
public:
    CEngesFenster(const DI_IMAGE_VUQ_RGBA& picture, int tolerance)
        : m_Picture(picture),
          m_Toleranz(tolerance),
          m_Width(size_t(std::max(picture.m_Width, 0))),
          m_Eng(m_Width),
          m_Min(m_Width * kEngKanaele),
          m_Max(m_Width * kEngKanaele),
          m_Spanne(m_Width * kEngKanaele) {}

    void Zeile(int y) {
        if (y < kEngRand || y + kEngRand >= m_Picture.m_Height || m_Width <= 2 * kEngRand) {
            std::fill(m_Eng.begin(), m_Eng.end(), uint8_t(0));
            return;
        }
        // The two pixels at each end are never written and stay not narrow.
        const uint8_t* rows[2 * kEngRand + 1];
        for (int v = 0; v <= 2 * kEngRand; ++v) {
            rows[v] = reinterpret_cast<const uint8_t*>(m_Picture.m_Rows[y - kEngRand + v]);
        }
        EngeZeile(rows, m_Width, m_Min.data(), m_Max.data(), m_Spanne.data(), m_Eng.data(),
                  m_Toleranz);
    }

    // The first pixel from x on whose square is not narrow, or the width.
    int NaechsteWeite(int x) const { return NaechsteNull(m_Eng.data(), x, int(m_Width)); }

private:
    const DI_IMAGE_VUQ_RGBA& m_Picture;
    int m_Toleranz;
    size_t m_Width;
    std::vector<uint8_t> m_Eng;
    // Per byte of a row: smallest and largest over the three rows, then the
    // spread over the three columns as well.
    std::vector<uint8_t> m_Min;
    std::vector<uint8_t> m_Max;
    std::vector<uint8_t> m_Spanne;
};

// near[i] for i < count: whether a[i] and b[i] lie within the tolerance of
// each other (red, green and blue; the squared distance of FarbAbstand). The
// pixels are read as words, so that the loop runs on whole vectors.
[[gnu::always_inline]] inline void NaheZeileRumpf(const PIXEL* __restrict a,
                                                  const PIXEL* __restrict b, size_t count,
                                                  int tolerance, uint8_t* __restrict near) {
    static_assert(sizeof(PIXEL) == sizeof(uint32_t) && offsetof(PIXEL, m_A) == 3);
    const bool little = std::endian::native == std::endian::little;
    const int shiftR = little ? 0 : 24;
    const int shiftG = little ? 8 : 16;
    const int shiftB = little ? 16 : 8;
    for (size_t i = 0; i < count; ++i) {
        uint32_t wa;
        uint32_t wb;
        std::memcpy(&wa, a + i, sizeof wa);
        std::memcpy(&wb, b + i, sizeof wb);
        const int32_t r = int32_t((wa >> shiftR) & 0xFFu) - int32_t((wb >> shiftR) & 0xFFu);
        const int32_t g = int32_t((wa >> shiftG) & 0xFFu) - int32_t((wb >> shiftG) & 0xFFu);
        const int32_t bl = int32_t((wa >> shiftB) & 0xFFu) - int32_t((wb >> shiftB) & 0xFFu);
        near[i] = uint8_t(r * r + g * g + bl * bl <= tolerance);
    }
}

#ifdef VUZ_DUENNE_LINIEN_AVX2
__attribute__((target("avx2"))) void NaheZeileAvx2(const PIXEL* a, const PIXEL* b, size_t count,
                                                   int tolerance, uint8_t* near) {
    NaheZeileRumpf(a, b, count, tolerance, near);
}
void NaheZeileStandard(const PIXEL* a, const PIXEL* b, size_t count, int tolerance, uint8_t* near) {
    NaheZeileRumpf(a, b, count, tolerance, near);
}
#endif

void NaheZeile(const PIXEL* a, const PIXEL* b, size_t count, int tolerance, uint8_t* near) {
#ifdef VUZ_DUENNE_LINIEN_AVX2
    if (DuenneLinienMitAvx2()) {
        NaheZeileAvx2(a, b, count, tolerance, near);
        return;
    }
    NaheZeileStandard(a, b, count, tolerance, near);
#else
    NaheZeileRumpf(a, b, count, tolerance, near);
#endif
}

// The rows a first double-width step from a pixel (x, y) straight down reads,
// as near-answers (see CNaheNachbarn) and pixels.
struct CDoppelAnfangsZeilen {
    const uint8_t* r1;       // right 1 of row y
    const uint8_t* r2;       // right 2 of row y
    const uint8_t* r1Below;  // right 1 of row y + 1
    const uint8_t* r2Below;  // right 2 of row y + 1
    const uint8_t* b1Above;  // below 1 of row y - 1
    const uint8_t* b1;       // below 1 of row y
    const uint8_t* b2Above;  // below 2 of row y - 2
    const uint8_t* b2;       // below 2 of row y
    const PIXEL* own;        // row y
    const PIXEL* below;      // row y + 1
};

// may[x] for x in [first, last) (columns 1 to width - 2, rows above the
// last): 0 where no first double-width step can start from (x, y), 1 where
// one may. The same rules as BeginntDoppelt with every mark taken as free
// and every step pixel of another colour as if its side were wide: a step
// pixel's own test is left to BeginntDoppelt there.
[[gnu::always_inline]] inline void DoppelAnfaengeRumpf(const CDoppelAnfangsZeilen& z, int first,
                                                       int last, uint8_t* __restrict may) {
    static_assert(sizeof(PIXEL) == sizeof(uint32_t) && offsetof(PIXEL, m_A) == 3);
    const uint32_t rgbMask = std::endian::native == std::endian::little ? 0x00FFFFFFu : 0xFFFFFF00u;
    const uint8_t* __restrict r1 = z.r1;
    const uint8_t* __restrict r2 = z.r2;
    const uint8_t* __restrict r1B = z.r1Below;
    const uint8_t* __restrict r2B = z.r2Below;
    const uint8_t* __restrict b1A = z.b1Above;
    const uint8_t* __restrict b1 = z.b1;
    const uint8_t* __restrict b2A = z.b2Above;
    const uint8_t* __restrict b2 = z.b2;
    auto word = [](const PIXEL& p) {
        uint32_t value;
        std::memcpy(&value, &p, sizeof value);
        return value;
    };
    for (int x = first; x < last; ++x) {
        const uint32_t c = word(z.own[x]);
        const unsigned otherDown = ((word(z.below[x]) ^ c) & rgbMask) != 0 ? 1u : 0u;
        const unsigned otherRight = ((word(z.own[x + 1]) ^ c) & rgbMask) != 0 ? 1u : 0u;
        const unsigned otherLeft = ((word(z.own[x - 1]) ^ c) & rgbMask) != 0 ? 1u : 0u;
        const unsigned left = r1[x - 1];
        const unsigned right = r1[x];
        const unsigned up = b1A[x];
        const unsigned down = b1[x];
        const unsigned wideLeft = left & (right ^ 1u) & (r2[x - 2] ^ 1u);
        const unsigned wideRight = right & (left ^ 1u) & (r2[x] ^ 1u);
        const unsigned wideUp = up & (down ^ 1u) & (b2A[x] ^ 1u);
        const unsigned wideDown = down & (up ^ 1u) & (b2[x] ^ 1u);
        const unsigned belowLeft = r1B[x - 1] & (r2B[x - 2] ^ 1u) & (r1B[x] ^ 1u);
        const unsigned belowRight = r1B[x] & (r2B[x] ^ 1u) & (r1B[x - 1] ^ 1u);
        auto downAt = [&](int column) {
            return unsigned(b1[column]) & (b2[column] ^ 1u) & (b1A[column] ^ 1u);
        };
        auto upAt = [&](int column) {
            return unsigned(b1A[column]) & (b2A[column] ^ 1u) & (b1[column] ^ 1u);
        };
        const unsigned stepDown =
            down & (wideLeft | wideRight | otherDown | belowLeft | belowRight);
        const unsigned stepRight =
            right & (wideUp | wideDown | otherRight | downAt(x + 1) | upAt(x + 1));
        const unsigned stepLeft =
            left & (wideUp | wideDown | otherLeft | downAt(x - 1) | upAt(x - 1));
        may[x] = uint8_t(stepDown | stepRight | stepLeft);
    }
}

#ifdef VUZ_DUENNE_LINIEN_AVX2
__attribute__((target("avx2"))) void DoppelAnfaengeAvx2(const CDoppelAnfangsZeilen& z, int first,
                                                        int last, uint8_t* may) {
    DoppelAnfaengeRumpf(z, first, last, may);
}
void DoppelAnfaengeStandard(const CDoppelAnfangsZeilen& z, int first, int last, uint8_t* may) {
    DoppelAnfaengeRumpf(z, first, last, may);
}
#endif

void DoppelAnfaenge(const CDoppelAnfangsZeilen& z, int first, int last, uint8_t* may) {
#ifdef VUZ_DUENNE_LINIEN_AVX2
    if (DuenneLinienMitAvx2()) {
        DoppelAnfaengeAvx2(z, first, last, may);
        return;
    }
    DoppelAnfaengeStandard(z, first, last, may);
#else
    DoppelAnfaengeRumpf(z, first, last, may);
#endif
}

// Which pixels of the picture are near the pixel one and two places to the
// right and one and two places below, for the rows a row-order scan is at:
// the answers for rows y - 2 to y + 1 are kept while the scan is in row y.
// A pixel off the picture is near none. The picture must not change while
// they are asked.
class CNaheNachbarn {
public:
    enum EArt { kRechts1, kRechts2, kUnten1, kUnten2, kArten };

    CNaheNachbarn(const DI_IMAGE_VUQ_RGBA& picture, int tolerance)
        : m_Picture(picture),
          m_Toleranz(tolerance),
          m_Width(std::max(picture.m_Width, 0)),
          m_Height(std::max(picture.m_Height, 0)),
          m_Stride(size_t(m_Width) + 2 * kRand),
          m_Bits(m_Stride * kArten * (kZeilen + 1), uint8_t(0)) {}

    // Makes rows up to y + 1 known; rows are asked in ascending order.
    void Zeile(int y) {
        while (m_Bis <= y + 1 && m_Bis < m_Height) {
            Miss(m_Bis++);
        }
    }

    // The answers of kind `art` for row y, indexed by the column from -2 to
    // width + 1: all zero for a row off the picture.
    const uint8_t* Reihe(int y, EArt art) const {
        const size_t slot = y < 0 || y >= m_Height ? kZeilen : size_t(y) % kZeilen;
        return m_Bits.data() + (slot * kArten + size_t(art)) * m_Stride + kRand;
    }

    // The rows a first double-width step from row y reads (after Zeile(y)).
    CDoppelAnfangsZeilen AnfangsZeilen(int y) const {
        CDoppelAnfangsZeilen z;
        z.r1 = Reihe(y, kRechts1);
        z.r2 = Reihe(y, kRechts2);
        z.r1Below = Reihe(y + 1, kRechts1);
        z.r2Below = Reihe(y + 1, kRechts2);
        z.b1Above = Reihe(y - 1, kUnten1);
        z.b1 = Reihe(y, kUnten1);
        z.b2Above = Reihe(y - 2, kUnten2);
        z.b2 = Reihe(y, kUnten2);
        z.own = m_Picture.m_Rows[y];
        z.below = y + 1 < m_Height ? m_Picture.m_Rows[y + 1] : nullptr;
        return z;
    }

    // may[x] for every pixel of row y: 0 where BeginntDoppelt is false
    // whatever the marks, 1 where it may be true.
    void Anfaenge(int y, uint8_t* may) const {
        std::fill(may, may + m_Width, uint8_t(1));
        if (m_Toleranz < 0 || y + 1 >= m_Height || m_Width < 3) {
            return;  // asked pixel by pixel
        }
        DoppelAnfaenge(AnfangsZeilen(y), 1, m_Width - 1, may);
    }

private:
    void Miss(int y) {
        const size_t slot = size_t(y) % kZeilen;
        const PIXEL* own = m_Picture.m_Rows[y];
        for (int d = 1; d <= 2; ++d) {
            uint8_t* right = m_Bits.data() + (slot * kArten + size_t(d - 1)) * m_Stride + kRand;
            std::fill(right - kRand, right - kRand + m_Stride, uint8_t(0));
            if (m_Width > d) {
                NaheZeile(own, own + d, size_t(m_Width - d), m_Toleranz, right);
            }
            uint8_t* below = m_Bits.data() + (slot * kArten + size_t(d + 1)) * m_Stride + kRand;
            std::fill(below - kRand, below - kRand + m_Stride, uint8_t(0));
            if (y + d < m_Height) {
                NaheZeile(own, m_Picture.m_Rows[y + d], size_t(m_Width), m_Toleranz, below);
            }
        }
    }

    static constexpr size_t kZeilen = 4;  // and one more of zeros for rows off the picture
    static constexpr size_t kRand = 2;    // columns of zeros on either side
    const DI_IMAGE_VUQ_RGBA& m_Picture;
    int m_Toleranz;
    int m_Width;
    int m_Height;
    size_t m_Stride;
    std::vector<uint8_t> m_Bits;
    int m_Bis = 0;  // the first row not yet measured
};

// flat[x] for x in [first, last): whether the 3 x 3 pixels around x in the
// three rows have one colour (the bits of `mask` of each pixel's word).
[[gnu::always_inline]] inline void EinfarbigeZeileRumpf(const PIXEL* __restrict above,
                                                        const PIXEL* __restrict row,
                                                        const PIXEL* __restrict below, int first,
                                                        int last, uint32_t mask,
                                                        uint8_t* __restrict flat) {
    auto word = [](const PIXEL& p) {
        uint32_t value;
        std::memcpy(&value, &p, sizeof value);
        return value;
    };
    for (int x = first; x < last; ++x) {
        const uint32_t c = word(row[x]);
        const uint32_t differs = (word(above[x - 1]) ^ c) | (word(above[x]) ^ c) |
                                 (word(above[x + 1]) ^ c) | (word(row[x - 1]) ^ c) |
                                 (word(row[x + 1]) ^ c) | (word(below[x - 1]) ^ c) |
                                 (word(below[x]) ^ c) | (word(below[x + 1]) ^ c);
        flat[x] = (differs & mask) == 0 ? 1 : 0;
    }
}

#ifdef VUZ_DUENNE_LINIEN_AVX2
__attribute__((target("avx2"))) void EinfarbigeZeileAvx2(const PIXEL* above, const PIXEL* row,
                                                         const PIXEL* below, int first, int last,
                                                         uint32_t mask, uint8_t* flat) {
    EinfarbigeZeileRumpf(above, row, below, first, last, mask, flat);
}
void EinfarbigeZeileStandard(const PIXEL* above, const PIXEL* row, const PIXEL* below, int first,
                             int last, uint32_t mask, uint8_t* flat) {
    EinfarbigeZeileRumpf(above, row, below, first, last, mask, flat);
}
#endif

void EinfarbigeZeile(const PIXEL* above, const PIXEL* row, const PIXEL* below, int first, int last,
                     uint32_t mask, uint8_t* flat) {
#ifdef VUZ_DUENNE_LINIEN_AVX2
    if (DuenneLinienMitAvx2()) {
        EinfarbigeZeileAvx2(above, row, below, first, last, mask, flat);
        return;
    }
    EinfarbigeZeileStandard(above, row, below, first, last, mask, flat);
#else
    EinfarbigeZeileRumpf(above, row, below, first, last, mask, flat);
#endif
}

// Pixels of a row measured at once for the one-colour test.
constexpr int kEinfarbigBlock = 256;

// flat[x] for x in [from, to) of row y: whether the 3 x 3 square around (x, y)
// lies inside the picture in one colour (red, green and blue). Then it is near
// throughout for any tolerance that admits equal colours; with a negative
// tolerance no square counts.
void EinfarbigeFenster(const DI_IMAGE_VUQ_RGBA& picture, int tolerance, int y, int from, int to,
                       uint8_t* flat) {
    std::fill(flat + from, flat + to, uint8_t(0));
    if (tolerance < 0 || y < 1 || y + 1 >= picture.m_Height) {
        return;
    }
    const int first = std::max(from, 1);
    const int last = std::min(to, picture.m_Width - 1);
    // A pixel as one word with its alpha byte masked off.
    static_assert(sizeof(PIXEL) == sizeof(uint32_t) && offsetof(PIXEL, m_A) == 3);
    const uint32_t rgbMask = std::endian::native == std::endian::little ? 0x00FFFFFFu : 0xFFFFFF00u;
    EinfarbigeZeile(picture.m_Rows[y - 1], picture.m_Rows[y], picture.m_Rows[y + 1], first, last,
                    rgbMask, flat);
}

class CDuenneLinien {
public:
    CDuenneLinien(DI_IMAGE_VUQ_RGBA& picture, CRegionMap& m, CRegionMap& n, int tolerance)
        : m_B(picture),
          m_M(m),
          m_N(n),
          m_Q(n.Width(), n.Height(), EBlockNutzung::Ganz),
          m_T(tolerance),
          m_Lines(1) {}

    void Run() {
        SucheLinien();
        VerbindeLinien();
        MarkiereDoppelteLinien();
        Verdicke();
        // Only the corner marks stay in the scratch map; clearing just them
        // spares a pass over the whole map.
        for (const CPixelPos& p : m_EckenMarkiert) {
            m_M.At(p.x, p.y) = 0;
        }
        // The fills and walks in Q each remove their marks.
        m_Q.SetLeer();
    }

private:
    struct CLinie {
        CKette points;
        PIXEL colour{};
    };

    // A line with the neighbouring lines' pixels it was joined to at its ends.
    struct CVerbundeneLinie {
        CKette points;
        size_t joinedFront = 0;  // length of the line joined at each end, 0 when none
        size_t joinedBack = 0;
    };

    bool Inside(CPixelPos p) const { return m_N.Inside(p.x, p.y); }

    // Whether the 3 x 3 square around (x, y) lies inside the picture and each
    // of its pixels is within the tolerance of the middle one. The five
    // candidates from the middle and their thin-step tests read only this
    // square and compare with the middle's colour, so every step would widen
    // into an area and none is accepted.
    // near: the near neighbours of (x, y) as bits (NahMaske); the middle is
    // near itself for any tolerance that admits equal colours.
    bool NahesFenster(int x, int y, unsigned near) const {
        constexpr unsigned kAlleNachbarn = 0x1FFu & ~(1u << 4);
        return x >= 1 && y >= 1 && x + 1 < m_B.m_Width && y + 1 < m_B.m_Height && m_T >= 0 &&
               (near & kAlleNachbarn) == kAlleNachbarn;
    }

    const PIXEL& Farbe(CPixelPos p) const { return PixelAt(m_B, p.x, p.y); }

    // Phase 1: every free pixel with a thin continuation down-right starts a line.
    void SucheLinien() {
        const int width = m_N.Width();
        std::vector<uint8_t> flat(size_t(std::max(width, 0)));
        for (int y = 0; y < m_N.Height(); ++y) {
            // Whether the square around each pixel is one colour, measured a
            // block of the row at a time; a line taken repaints pixels, after
            // which the rest of the row is measured anew.
            int measuredTo = 0;
            for (int x = 0; x < width; ++x) {
                if (x >= measuredTo) {
                    measuredTo = std::min(width, x + kEinfarbigBlock);
                    EinfarbigeFenster(m_B, m_T, y, x, measuredTo, flat.data());
                }
                x = NaechsteNull(flat.data(), x, measuredTo);
                if (x == measuredTo) {
                    --x;  // the block is done; the loop measures the next one
                    continue;
                }
                if (m_N.At(x, y) != 0) {
                    continue;
                }
                const int32_t number = int32_t(m_Lines.size());
                CFarbLinie politik(m_B, m_N, m_T, PixelAt(m_B, x, y), number);
                // The square's near neighbours, read once for both tests.
                const unsigned near = NahMaske(politik, {x, y});
                if (NahesFenster(x, y, near)) {
                    continue;
                }
                CPixelPos accepted[kKandidaten];
                if (AkzeptierteKandidatenMitMaske(politik, {x, y}, {1, 1}, near, accepted) == 0) {
                    continue;
                }
                CLinienVerfolger<CFarbLinie> verfolger(politik);
                CLinie line;
                line.points = verfolger.Verfolge({x, y}, {1, 1});
                if (Akzeptiere(line)) {
                    for (const CPixelPos& p : line.points) {
                        PixelAt(m_B, p.x, p.y) = line.colour;
                    }
                    m_Lines.push_back(std::move(line));
                    measuredTo = x + 1;
                } else {
                    verfolger.GibFrei(line.points);
                }
            }
        }
    }

    PIXEL Mittel(const CKette& points) const {
        CFarbSumme sum;
        for (const CPixelPos& p : points) {
            sum.Add(Farbe(p));
        }
        return sum.Mean();
    }

    // Whether a traced line counts as a line, and its colour.
    bool Akzeptiere(CLinie& line) {
        const CKette& points = line.points;
        const size_t count = points.size();
        if (count < 2) {
            return false;
        }
        line.colour = Mittel(points);
        if (count >= kLangeLinie) {
            return true;
        }
        if (count == 2 && IsDiagonal(points[1] - points[0])) {
            return false;
        }
        const int k = kKurzeLinieBasis - int(count);
        std::vector<CPixelPos> marked = {points[0], points[1], points[count - 2],
                                         points[count - 1]};
        for (const CPixelPos& p : marked) {
            m_M.At(p.x, p.y) = 1;
        }
        const CFlaechenZaehlung front = Ende(points[0], points[0] - points[1], line.colour, k);
        const CFlaechenZaehlung back =
            Ende(points[count - 1], points[count - 1] - points[count - 2], line.colour, k);
        for (const CPixelPos& p : marked) {
            m_M.At(p.x, p.y) = 0;
        }
        const bool accepted = (front.count >= k && back.count >= k) ||
                              (count > 3 && front.count + back.count >= 2 * k);
        if (!accepted) {
            return false;
        }
        CFarbSumme sum;
        sum.Add(line.colour, int64_t(count));
        sum.Add(front.mean, front.count);
        sum.Add(back.mean, back.count);
        line.colour = sum.Mean();
        return true;
    }

    // The area beyond a short line's end: counted from the first candidate near
    // the end and the line's colour, up to 2k pixels.
    CFlaechenZaehlung Ende(CPixelPos end, CPixelPos direction, const PIXEL& colour, int k) {
        for (int c = 0; c < kKandidaten; ++c) {
            const CPixelPos q = end + Kandidat(direction, c);
            if (Inside(q) && FarbAbstand(Farbe(end), Farbe(q)) <= m_T &&
                FarbAbstand(colour, Farbe(q)) <= 2 * int64_t(m_T)) {
                return ZaehleFlaeche(m_B, &m_M, m_Q, m_T, q, 2 * k);
            }
        }
        return {};
    }

    // The points of a line that still carry its number: releasing the stubs of
    // crossing lines can take pixels from a line traced earlier.
    CKette AktuelleLinie(int32_t number) const {
        const CKette& traced = m_Lines[size_t(number)].points;
        CKette points;
        points.reserve(traced.size());
        for (const CPixelPos& p : traced) {
            if (m_N.At(p.x, p.y) == number) {
                points.push_back(p);
            }
        }
        return points;
    }

    // Phase 2: lines that end at another line are joined to it, and short
    // stubs of a line crossing them diagonally are released.
    void VerbindeLinien() {
        for (size_t i = 1; i < m_Lines.size(); ++i) {
            const CVerbundeneLinie joined = VerbindeEnden(int32_t(i), AktuelleLinie(int32_t(i)));
            LoeseKreuzendeStuemmel(int32_t(i), joined);
        }
    }

    // The line with, at each end that does not run into an area, the pixel of
    // the longest other line among the end's candidates whose colour is near.
    CVerbundeneLinie VerbindeEnden(int32_t number, CKette points) {
        CVerbundeneLinie line;
        line.points = std::move(points);
        if (line.points.size() < 2) {
            return line;
        }
        const PIXEL colour = m_Lines[size_t(number)].colour;
        for (int end = 0; end < 2; ++end) {
            CKette& chain = line.points;
            const size_t n = chain.size();
            const CPixelPos e = end == 0 ? chain[0] : chain[n - 1];
            const CPixelPos direction =
                end == 0 ? chain[0] - chain[1] : chain[n - 1] - chain[n - 2];
            CFarbLinie politik(m_B, m_N, m_T, colour, number);
            if (LaeuftInFlaeche(politik, e, direction)) {
                continue;
            }
            CPixelPos best{-1, -1};
            size_t bestLength = 0;
            for (int c = 0; c < kKandidaten; ++c) {
                const CPixelPos q = e + Kandidat(direction, c);
                if (!Inside(q)) {
                    continue;
                }
                const int32_t other = m_N.At(q.x, q.y);
                if (other <= 0 || other == number || FarbAbstand(Farbe(e), Farbe(q)) > m_T) {
                    continue;
                }
                // The other line as it stands in the map now, measured from
                // the meeting pixel onwards.
                const size_t length =
                    FolgeRegionsLinie(m_N, m_Q, other, q, q - e, kNachbarLinieGrenze).size();
                if (best.x < 0 || length > bestLength) {
                    best = q;
                    bestLength = length;
                }
            }
            if (best.x < 0) {
                continue;
            }
            if (end == 0) {
                chain.insert(chain.begin(), best);
                line.joinedFront = bestLength;
            } else {
                chain.push_back(best);
                line.joinedBack = bestLength;
            }
        }
        return line;
    }

    void LoeseKreuzendeStuemmel(int32_t number, const CVerbundeneLinie& line) {
        const CKette& points = line.points;
        const size_t n = points.size();
        for (size_t i = 1; i < n; ++i) {
            const CPixelPos q = points[i];
            const CPixelPos step = q - points[i - 1];
            if (!IsDiagonal(step) || std::abs(step.x) != 1 || std::abs(step.y) != 1) {
                continue;
            }
            if (i + line.joinedFront <= 2 || (n - 1 - i) + line.joinedBack <= 2) {
                continue;
            }
            const CPixelPos c1{q.x - step.x, q.y};
            const CPixelPos c2{q.x, q.y - step.y};
            const int32_t crossing = m_N.At(c1.x, c1.y);
            if (m_N.At(q.x, q.y) == crossing || crossing <= 0 || crossing == number ||
                m_N.At(c2.x, c2.y) != crossing) {
                continue;
            }
            const CKette part1 =
                FolgeRegionsLinie(m_N, m_M, crossing, c1, {-step.x, step.y}, kNachbarLinieGrenze);
            const CKette part2 =
                FolgeRegionsLinie(m_N, m_M, crossing, c2, {step.x, -step.y}, kNachbarLinieGrenze);
            if (part1.size() <= 1) {
                Loese(part1);
                if (part2.size() < 3) {
                    Loese(part2);
                }
            } else if (part2.size() <= 1) {
                Loese(part2);
                if (part1.size() < 3) {
                    Loese(part1);
                }
            }
        }
    }

    void Loese(const CKette& part) {
        for (const CPixelPos& p : part) {
            m_N.At(p.x, p.y) = 0;
        }
    }

    // Phase 3: lines two pixels wide get negative numbers, so that no corner
    // pixel is filled on them.
    void MarkiereDoppelteLinien() {
        int32_t number = -1;
        CEngesFenster narrow(m_B, m_T);
        CNaheNachbarn near(m_B, m_T);
        std::vector<uint8_t> may(size_t(std::max(m_N.Width(), 0)));
        for (int y = 0; y < m_N.Height(); ++y) {
            narrow.Zeile(y);
            near.Zeile(y);
            // A double-width line starts only where its first step finds a
            // side that ends: p's neighbour away from the side, or the
            // neighbour of the step's pixel away from it, is not similar. Both
            // lie in the 3 x 3 square around p, so where that square is
            // narrow (every two of its pixels within the tolerance, which is
            // within twice of the start too) no line starts.
            // Of the others, a row's pixels from which no first step can
            // start whatever the marks are passed over, measured for the
            // whole row at once (the line map's marks change as lines are
            // taken, the picture does not).
            near.Anfaenge(y, may.data());
            const int width = m_N.Width();
            for (int x = narrow.NaechsteWeite(0); x < width; x = narrow.NaechsteWeite(x + 1)) {
                if (may[size_t(x)] == 0) {
                    continue;
                }
                if (m_N.At(x, y) == 0 && FolgeDoppelteLinie({x, y}, number, near)) {
                    --number;
                }
            }
        }
    }

    bool Breit(CPixelPos p, CPixelPos side, const PIXEL& start) const {
        auto similar = [&](CPixelPos q) {
            return Inside(q) && FarbAbstand(Farbe(p), Farbe(q)) <= m_T &&
                   FarbAbstand(start, Farbe(q)) <= 2 * int64_t(m_T);
        };
        return similar(p + side) && !similar({p.x + 2 * side.x, p.y + 2 * side.y}) &&
               !similar(p - side);
    }

    // The next pixel of a double-width line from p (and its partner beside it).
    // ownPartner: the pixel beside p that makes p's side two pixels wide.
    bool DoppelSchritt(CPixelPos p, CPixelPos direction, const PIXEL& start, CPixelPos& next,
                       CPixelPos& partner, CPixelPos& ownPartner) const {
        CPixelPos steps[3];
        const int count = DoppelSchritte(direction, steps);
        for (int i = 0; i < count; ++i) {
            const CPixelPos q = p + steps[i];
            if (!Inside(q) || m_N.At(q.x, q.y) != 0 || FarbAbstand(Farbe(p), Farbe(q)) > m_T ||
                FarbAbstand(start, Farbe(q)) > 2 * int64_t(m_T)) {
                continue;
            }
            const CPixelPos sides[2] = {{-steps[i].y, steps[i].x}, {steps[i].y, -steps[i].x}};
            for (const CPixelPos& side : sides) {
                const CPixelPos beside = q + side;
                const bool fromQ =
                    Inside(beside) && m_N.At(beside.x, beside.y) == 0 && Breit(q, side, start);
                const bool fromP = Breit(p, side, start);
                if (fromP || fromQ) {
                    next = q;
                    partner = fromQ ? beside : CPixelPos{-1, -1};
                    ownPartner = fromP ? p + side : CPixelPos{-1, -1};
                    return true;
                }
            }
        }
        return false;
    }

    // Whether DoppelSchritt finds a first step from p straight down, with p's
    // own colour as the line's: the same answer, asked more cheaply, since
    // nearly every pixel beside an edge is asked and nearly none starts a
    // line. With the start colour p's own, a pixel is similar to p exactly
    // when it is near it, and so is a pixel near a step pixel of p's very
    // colour: those sides are read from the measured rows. Only a step
    // pixel of another colour is measured as DoppelSchritt measures it.
    bool BeginntDoppelt(CPixelPos p, const CNaheNachbarn& near) const {
        const int x = p.x;
        const int y = p.y;
        // right1/right2 of rows y and y + 1, below1 of rows y - 1 and y,
        // below2 of rows y - 2 and y.
        const CDoppelAnfangsZeilen z = near.AnfangsZeilen(y);
        const uint8_t* r1 = z.r1;
        const uint8_t* r2 = z.r2;
        const uint8_t* r1Below = z.r1Below;
        const uint8_t* r2Below = z.r2Below;
        const uint8_t* b1Above = z.b1Above;
        const uint8_t* b1 = z.b1;
        const uint8_t* b2Above = z.b2Above;
        const uint8_t* b2 = z.b2;
        const bool left = r1[x - 1] != 0;
        const bool right = r1[x] != 0;
        const bool up = b1Above[x] != 0;
        const bool down = b1[x] != 0;
        // Breit(p, side) for the four sides.
        const bool wideLeft = left && !right && r2[x - 2] == 0;
        const bool wideRight = right && !left && r2[x] == 0;
        const bool wideUp = up && !down && b2Above[x] == 0;
        const bool wideDown = down && !up && b2[x] == 0;
        // Breit(q, side) from the measured rows, for a step pixel q of p's
        // colour: q near its neighbour on the side, not the one two further
        // and not the one on the other side.
        auto wideBelowLeft = [&] {
            return r1Below[x - 1] != 0 && r2Below[x - 2] == 0 && r1Below[x] == 0;
        };
        auto wideBelowRight = [&] {
            return r1Below[x] != 0 && r2Below[x] == 0 && r1Below[x - 1] == 0;
        };
        auto wideDownAt = [&](int column) {
            return b1[column] != 0 && b2[column] == 0 && b1Above[column] == 0;
        };
        auto wideUpAt = [&](int column) {
            return b1Above[column] != 0 && b2Above[column] == 0 && b1[column] == 0;
        };
        const PIXEL& c = Farbe(p);
        // The steps in DoppelSchritte's order for (0, 1): down, right, left;
        // each with its two sides (in either order: any one decides).
        for (int i = 0; i < 3; ++i) {
            const CPixelPos step =
                i == 0 ? CPixelPos{0, 1} : (i == 1 ? CPixelPos{1, 0} : CPixelPos{-1, 0});
            const bool stepNear = i == 0 ? down : (i == 1 ? right : left);
            const CPixelPos q = p + step;
            // near implies inside, and within twice the tolerance of p.
            if (!stepNear || m_N.At(q.x, q.y) != 0) {
                continue;
            }
            if (i == 0 ? (wideLeft || wideRight) : (wideUp || wideDown)) {
                return true;
            }
            const PIXEL& qc = Farbe(q);
            const bool sameColour = qc.m_R == c.m_R && qc.m_G == c.m_G && qc.m_B == c.m_B;
            const CPixelPos sides[2] = {{-step.y, step.x}, {step.y, -step.x}};
            for (const CPixelPos& side : sides) {
                const CPixelPos beside = q + side;
                if (!Inside(beside) || m_N.At(beside.x, beside.y) != 0) {
                    continue;
                }
                bool wide;
                if (!sameColour) {
                    wide = Breit(q, side, c);
                } else if (i == 0) {
                    wide = side.x < 0 ? wideBelowLeft() : wideBelowRight();
                } else {
                    wide = side.y > 0 ? wideDownAt(q.x) : wideUpAt(q.x);
                }
                if (wide) {
                    return true;
                }
            }
        }
        return false;
    }

    bool FolgeDoppelteLinie(CPixelPos start, int32_t number, const CNaheNachbarn& near) {
        const PIXEL colour = Farbe(start);
        CPixelPos direction{0, 1};
        CPixelPos next, nextPartner, ownPartner;
        // The first step's tests read the start's neighbours, never its own
        // mark, so the start is marked only once a step is found: most starts
        // find none.
        if ((m_T >= 0 && !BeginntDoppelt(start, near)) ||
            !DoppelSchritt(start, direction, colour, next, nextPartner, ownPartner)) {
            return false;
        }
        std::vector<CPixelPos>& marked = m_DoppeltMarkiert;  // reused: one call per pixel
        marked.assign(1, start);
        m_N.At(start.x, start.y) = number;
        CPixelPos from = start;
        size_t points = 1;
        while (true) {
            direction = next - from;
            if (ownPartner.x >= 0 && m_N.At(ownPartner.x, ownPartner.y) == 0) {
                m_N.At(ownPartner.x, ownPartner.y) = number;
                marked.push_back(ownPartner);
            }
            m_N.At(next.x, next.y) = number;
            marked.push_back(next);
            if (nextPartner.x >= 0) {
                m_N.At(nextPartner.x, nextPartner.y) = number;
                marked.push_back(nextPartner);
            }
            ++points;
            const CPixelPos p = next;
            const CPixelPos partner = nextPartner;
            from = p;
            bool found = DoppelSchritt(p, direction, colour, next, nextPartner, ownPartner);
            if (!found && partner.x >= 0) {
                from = partner;
                found = DoppelSchritt(partner, direction, colour, next, nextPartner, ownPartner);
            }
            if (!found) {
                break;
            }
        }
        if (points < 3) {
            for (const CPixelPos& q : marked) {
                m_N.At(q.x, q.y) = 0;
            }
            return false;
        }
        return true;
    }

    // Phase 4: jumps of the lines are closed and every diagonal step gets one
    // corner pixel in the line's colour, so the line is 4-connected.
    void Verdicke() {
        for (size_t i = 1; i < m_Lines.size(); ++i) {
            const int32_t number = int32_t(i);
            CKette points = AktuelleLinie(number);
            SchliesseSpruenge(points);
            FuelleEcken(number, VerbindeEnden(number, std::move(points)).points);
        }
    }

    void SchliesseSpruenge(CKette& points) {
        for (size_t i = 1; i < points.size(); ++i) {
            const CPixelPos a = points[i - 1];
            const CPixelPos b = points[i];
            const CPixelPos jump = b - a;
            if (std::max(std::abs(jump.x), std::abs(jump.y)) != 2) {
                continue;
            }
            // Halfway along the long axis, in the later point's row or column.
            CPixelPos gap = b;
            if (std::abs(jump.x) == 2) {
                gap.x = a.x + jump.x / 2;
            }
            if (std::abs(jump.y) == 2) {
                gap.y = a.y + jump.y / 2;
            }
            if (m_N.At(gap.x, gap.y) == 0) {
                m_N.At(gap.x, gap.y) = m_N.At(b.x, b.y);
                PixelAt(m_B, gap.x, gap.y) = Farbe(b);
            }
            points.insert(points.begin() + ptrdiff_t(i), gap);
        }
    }

    bool Nutzbar(CPixelPos c, int32_t number) const {
        if (!Inside(c)) {
            return false;
        }
        const int32_t n = m_N.At(c.x, c.y);
        return (n == 0 && m_M.At(c.x, c.y) == 0) || n == number;
    }

    int NahZaehlen(CPixelPos q, CPixelPos a, CPixelPos b) const {
        const int half = m_T / 2;
        int count = 0;
        for (const CPixelPos& p : {a, b}) {
            if (Inside(p) && FarbAbstand(Farbe(q), Farbe(p)) <= half) {
                ++count;
            }
        }
        return count;
    }

    void FuelleEcken(int32_t number, const CKette& points) {
        for (size_t i = 1; i < points.size(); ++i) {
            const CPixelPos q = points[i];
            const CPixelPos step = q - points[i - 1];
            if (std::abs(step.x) != 1 || std::abs(step.y) != 1) {
                continue;
            }
            const int dx = step.x;
            const int dy = step.y;
            const CPixelPos c1{q.x - dx, q.y};
            const CPixelPos c2{q.x, q.y - dy};
            const bool use1 = Nutzbar(c1, number);
            const bool use2 = Nutzbar(c2, number);
            if ((use1 && m_N.At(c1.x, c1.y) == number) || (use2 && m_N.At(c2.x, c2.y) == number)) {
                continue;
            }
            CPixelPos chosen;
            if (use1 && use2) {
                const int a = NahZaehlen(q, {q.x, q.y + dy}, {q.x - 2 * dx, q.y - dy});
                const int b = NahZaehlen(q, {q.x - dx, q.y - 2 * dy}, {q.x + dx, q.y});
                chosen = a < b ? c2 : c1;
            } else if (use1) {
                chosen = c1;
            } else if (use2) {
                chosen = c2;
            } else {
                continue;
            }
            PixelAt(m_B, chosen.x, chosen.y) = Farbe(q);
            if (m_N.At(chosen.x, chosen.y) == 0) {
                m_M.At(chosen.x, chosen.y) = 2;
                m_EckenMarkiert.push_back(chosen);
            }
            m_N.At(chosen.x, chosen.y) = number;
        }
    }

    DI_IMAGE_VUQ_RGBA& m_B;
    CRegionMap& m_M;
    CRegionMap& m_N;
    CRegionMap m_Q;
    int m_T;
    std::vector<CLinie> m_Lines;  // index = line number; entry 0 unused
    std::vector<CPixelPos> m_DoppeltMarkiert;
    std::vector<CPixelPos> m_EckenMarkiert;  // the corner marks in the scratch map
};

}  // namespace

void DuenneLinienSuchenUndVerdicken(DI_IMAGE_VUQ_RGBA& picture, CRegionMap& scratch,
                                    CRegionMap& lines, int tolerance) {
    CDuenneLinien(picture, scratch, lines, tolerance).Run();
}
