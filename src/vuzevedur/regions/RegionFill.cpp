#include "vuzevedur/regions/RegionFill.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "vuzevedur/records/Colour.h"

namespace {

// Four cells, or four pixels as words, that the compiler takes in one go.
using CVierZellen = int32_t __attribute__((vector_size(4 * sizeof(int32_t))));

// Whether some element of the four is not 0.
inline bool IrgendeineGesetzt(CVierZellen four) {
    uint64_t halves[2];
    std::memcpy(halves, &four, sizeof halves);
    return (halves[0] | halves[1]) != 0;
}

// A pixel joins a region when it touches one of its pixels (four neighbours)
// within the tolerance of that pixel's colour and lies within twice the
// tolerance of the seed. That rule gives the same region whatever order the
// pixels are taken in, so the fill goes by runs of a row: a run grows to the
// left and right, then tests the rows above and below it pixel by pixel.
class CRegionsFuellung {
public:
    CRegionsFuellung(const DI_IMAGE_VUQ_RGBA& picture, CRegionMap& map, int tolerance)
        : m_Picture(picture), m_Map(map), m_Toleranz(tolerance) {}

    void Fuelle(int seedX, int seedY, int number) {
        m_Seed = PixelAt(m_Picture, seedX, seedY);
        m_Number = number;
        m_Map.At(seedX, seedY) = number;
        m_Runs.push_back(Run{seedY, seedX, seedX, -1, 0, -1});
        while (!m_Runs.empty()) {
            Run run = m_Runs.back();
            m_Runs.pop_back();
            Verbreitere(run);
            for (const int y : {run.y - 1, run.y + 1}) {
                if (y < 0 || y >= m_Map.Height()) {
                    continue;
                }
                // The run it was taken from lies wholly in the region: only
                // what the run reaches beyond it is tested there.
                if (y == run.fromY) {
                    Nachbarzeile(run, y, run.left, std::min(run.right, run.fromLeft - 1));
                    Nachbarzeile(run, y, std::max(run.left, run.fromRight + 1), run.right);
                } else {
                    Nachbarzeile(run, y, run.left, run.right);
                }
            }
        }
    }

private:
    // Pixels of one row that have just joined the region, and the run of the
    // row above or below they were taken from (fromY -1 for the seed).
    struct Run {
        int32_t y;
        int32_t left;
        int32_t right;
        int32_t fromY;
        int32_t fromLeft;
        int32_t fromRight;
    };

    // A pixel's red, green and blue as one word: equal words, equal colours.
    static uint32_t Farbwort(const PIXEL& p) {
        uint32_t value;
        std::memcpy(&value, &p, sizeof value);
        return value & kFarbMaske;
    }

    // `from` is a pixel of the region: one of exactly its colour joins at
    // once (unless no tolerance admits even that), since it lies as near the
    // seed as `from` does.
    bool Nimmt(const PIXEL& from, const PIXEL& colour) const {
        if (m_GleicheNimmt && Farbwort(from) == Farbwort(colour)) {
            return true;
        }
        return FarbAbstand(from, colour) <= m_Toleranz &&
               FarbAbstand(m_Seed, colour) <= 2 * int64_t(m_Toleranz);
    }

    // Takes the free pixels beside the run's ends as long as each is near the
    // one before it.
    void Verbreitere(Run& run) {
        const PIXEL* row = m_Picture.m_Rows[run.y];
        int32_t* marks = &m_Map.At(0, run.y);
        while (run.left > 0 && marks[run.left - 1] == 0 &&
               Nimmt(row[run.left], row[run.left - 1])) {
            --run.left;
            marks[run.left] = m_Number;
        }
        const int32_t last = m_Map.Width() - 1;
        while (run.right < last && marks[run.right + 1] == 0 &&
               Nimmt(row[run.right], row[run.right + 1])) {
            ++run.right;
            marks[run.right] = m_Number;
        }
    }

    // Tests every free pixel of row y beside the run's columns first to last
    // against the run's pixel next to it; the pixels taken become runs of
    // their own.
    void Nachbarzeile(const Run& run, int y, int32_t first, int32_t last) {
        const PIXEL* from = m_Picture.m_Rows[run.y];
        const PIXEL* row = m_Picture.m_Rows[y];
        int32_t* marks = &m_Map.At(0, y);
        const int32_t end = last + 1;
        int32_t x = first;
        while (x < end) {
            x += BelegteZellen(marks + x, end - x);
            if (x == end) {
                break;
            }
            if (marks[x] != 0 || !Nimmt(from[x], row[x])) {
                ++x;
                continue;
            }
            const int32_t start = x;
            do {
                marks[x] = m_Number;
                ++x;
                if (m_GleicheNimmt) {
                    const int32_t same = GleicheFreieStrecke(from + x, row + x, marks + x, end - x);
                    std::fill_n(marks + x, same, m_Number);
                    x += same;
                }
            } while (x < end && marks[x] == 0 && Nimmt(from[x], row[x]));
            m_Runs.push_back(Run{y, start, x - 1, run.y, run.left, run.right});
            ++x;  // not taken, or past the run
        }
    }

    // How many of the `count` pixels from `row` on are free and of exactly the
    // colour of the pixel beside them in `from`, in whole blocks: each of
    // them joins the region.
    static int32_t GleicheFreieStrecke(const PIXEL* from, const PIXEL* row, const int32_t* marks,
                                       int32_t count) {
        int32_t n = 0;
        while (n + kZellenBlock <= count) {
            CVierZellen refused{};
            for (int32_t k = 0; k < kZellenBlock; k += 4) {
                CVierZellen cells;
                CVierZellen above;
                CVierZellen own;
                std::memcpy(&cells, marks + n + k, sizeof cells);
                std::memcpy(&above, from + n + k, sizeof above);
                std::memcpy(&own, row + n + k, sizeof own);
                refused |= cells | ((above ^ own) & int32_t(kFarbMaske));
            }
            if (IrgendeineGesetzt(refused)) {
                break;
            }
            n += kZellenBlock;
        }
        return n;
    }

    // The alpha byte is the fourth of a pixel.
    static_assert(sizeof(PIXEL) == sizeof(uint32_t) && offsetof(PIXEL, m_A) == 3);
    static constexpr uint32_t kFarbMaske =
        std::endian::native == std::endian::little ? 0x00FFFFFFu : 0xFFFFFF00u;

    const DI_IMAGE_VUQ_RGBA& m_Picture;
    CRegionMap& m_Map;
    int m_Toleranz;
    bool m_GleicheNimmt = m_Toleranz >= 0;
    PIXEL m_Seed{};
    int32_t m_Number = 0;
    std::vector<Run> m_Runs;  // reused for every region
};

}  // namespace

int32_t BelegteZellen(const int32_t* cells, int32_t count) {
    int32_t n = 0;
    while (n + kZellenBlock <= count) {
        CVierZellen free{};
        for (int32_t k = 0; k < kZellenBlock; k += 4) {
            CVierZellen block;
            std::memcpy(&block, cells + n + k, sizeof block);
            free |= block == 0;
        }
        if (IrgendeineGesetzt(free)) {
            break;
        }
        n += kZellenBlock;
    }
    return n;
}

int MakeRegions(const DI_IMAGE_VUQ_RGBA& picture, CRegionMap& map, int tolerance) {
    CRegionsFuellung fill(picture, map, tolerance);
    int number = 1;
    const int width = map.Width();
    for (int y = 0; y < map.Height(); ++y) {
        const int32_t* row = map.Row(y);
        for (int x = 0; x < width; ++x) {
            x += BelegteZellen(row + x, width - x);
            if (x < width && row[x] == 0) {
                fill.Fuelle(x, y, number);
                ++number;
            }
        }
    }
    return number - 1;
}

int PunktRegion(const DI_IMAGE_VUQ_RGBA& picture, CRegionMap& map, int x, int y, int tolerance) {
    constexpr int kPunktRegion = 2;
    constexpr int kUebrige = 1;
    if (map.Inside(x, y)) {
        CRegionsFuellung(picture, map, tolerance).Fuelle(x, y, kPunktRegion);
    }
    for (int row = 0; row < map.Height(); ++row) {
        for (int column = 0; column < map.Width(); ++column) {
            if (map.At(column, row) == 0) {
                map.At(column, row) = kUebrige;
            }
        }
    }
    return kPunktRegion;
}
