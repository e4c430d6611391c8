#include "vuzevedur/regions/RegionFill.h"

#include <cstdint>
#include <vector>

#include "vuzevedur/records/Colour.h"

namespace {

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
        m_Runs.push_back(Run{seedY, seedX, seedX});
        while (!m_Runs.empty()) {
            Run run = m_Runs.back();
            m_Runs.pop_back();
            Verbreitere(run);
            if (run.y > 0) {
                Nachbarzeile(run, run.y - 1);
            }
            if (run.y + 1 < m_Map.Height()) {
                Nachbarzeile(run, run.y + 1);
            }
        }
    }

private:
    // Pixels of one row that have just joined the region.
    struct Run {
        int32_t y;
        int32_t left;
        int32_t right;
    };

    // `from` is a pixel of the region: one of exactly its colour joins at
    // once (unless no tolerance admits even that), since it lies as near the
    // seed as `from` does.
    bool Nimmt(const PIXEL& from, const PIXEL& colour) const {
        if (m_Toleranz >= 0 && from.m_R == colour.m_R && from.m_G == colour.m_G &&
            from.m_B == colour.m_B) {
            return true;
        }
        return FarbAbstand(from, colour) <= m_Toleranz &&
               FarbAbstand(m_Seed, colour) <= 2 * int64_t(m_Toleranz);
    }

    // Takes the free pixels beside the run's ends as long as each is near the
    // one before it.
    void Verbreitere(Run& run) {
        const PIXEL* row = m_Picture.m_Rows[run.y];
        while (run.left > 0 && m_Map.At(run.left - 1, run.y) == 0 &&
               Nimmt(row[run.left], row[run.left - 1])) {
            --run.left;
            m_Map.At(run.left, run.y) = m_Number;
        }
        while (run.right + 1 < m_Map.Width() && m_Map.At(run.right + 1, run.y) == 0 &&
               Nimmt(row[run.right], row[run.right + 1])) {
            ++run.right;
            m_Map.At(run.right, run.y) = m_Number;
        }
    }

    // Tests every free pixel of row y beside the run against the run's pixel
    // next to it; the pixels taken become runs of their own.
    void Nachbarzeile(const Run& run, int y) {
        const PIXEL* from = m_Picture.m_Rows[run.y];
        const PIXEL* row = m_Picture.m_Rows[y];
        int32_t* marks = &m_Map.At(0, y);
        int32_t start = -1;
        for (int32_t x = run.left; x <= run.right; ++x) {
            const bool taken = marks[x] == 0 && Nimmt(from[x], row[x]);
            if (taken) {
                marks[x] = m_Number;
                if (start < 0) {
                    start = x;
                }
            } else if (start >= 0) {
                m_Runs.push_back(Run{y, start, x - 1});
                start = -1;
            }
        }
        if (start >= 0) {
            m_Runs.push_back(Run{y, start, run.right});
        }
    }

    const DI_IMAGE_VUQ_RGBA& m_Picture;
    CRegionMap& m_Map;
    int m_Toleranz;
    PIXEL m_Seed{};
    int32_t m_Number = 0;
    std::vector<Run> m_Runs;  // reused for every region
};

}  // namespace

int MakeRegions(const DI_IMAGE_VUQ_RGBA& picture, CRegionMap& map, int tolerance) {
    CRegionsFuellung fill(picture, map, tolerance);
    int number = 1;
    for (int y = 0; y < map.Height(); ++y) {
        for (int x = 0; x < map.Width(); ++x) {
            if (map.At(x, y) == 0) {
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
