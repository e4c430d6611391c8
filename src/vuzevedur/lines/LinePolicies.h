#pragma once
// The two kinds of line the library follows: colour lines in a picture (a
// pixel continues a line when it is near the last pixel and the line's start
// colour) and region lines in a region map (a pixel continues a line when it
// carries the line's region number). Both mark the pixels they take in a map
// of their own, so that a pixel belongs to one line at a time.

#include <cstdint>

#include "vuzevedur/Vuzevedur.h"
#include "vuzevedur/lines/LineFollower.h"
#include "vuzevedur/records/Colour.h"
#include "vuzevedur/records/RegionMap.h"

class CFarbLinie {
public:
    // Lines in `picture` of start colour `start`; taken pixels are those that
    // are not 0 in `marks`, and the line marks its own with `number`.
    CFarbLinie(const DI_IMAGE_VUQ_RGBA& picture, CRegionMap& marks, int tolerance, PIXEL start,
               int32_t number)
        : m_Picture(picture),
          m_Marks(marks),
          m_Toleranz(tolerance),
          m_StartGrenze(2 * int64_t(tolerance)),
          m_Start(start),
          m_Number(number) {}

    // Whether double-width steps continue a line where no thin step does.
    void ErlaubeDoppelschritte(bool allow) { m_Doppelt = allow; }

    bool Frei(CPixelPos q) const { return m_Marks.Inside(q.x, q.y) && m_Marks.At(q.x, q.y) == 0; }
    bool Nah(CPixelPos p, CPixelPos q) const {
        return m_Marks.Inside(q.x, q.y) && FarbAbstand(Farbe(p), Farbe(q)) <= m_Toleranz;
    }
    bool NahStart(CPixelPos p, CPixelPos q) const {
        return Nah(p, q) && FarbAbstand(m_Start, Farbe(q)) <= m_StartGrenze;
    }
    bool Aehnlich(CPixelPos p, CPixelPos q) const { return Frei(q) && NahStart(p, q); }
    // Nah for the eight neighbours of p at once, as bits (NachbarBit).
    unsigned NahMaske(CPixelPos p) const {
        const PIXEL& c = Farbe(p);
        unsigned mask = 0;
        if (p.x >= 1 && p.y >= 1 && p.x + 1 < m_Picture.m_Width && p.y + 1 < m_Picture.m_Height) {
            for (int dy = -1; dy <= 1; ++dy) {
                const PIXEL* row = m_Picture.m_Rows[p.y + dy] + p.x;
                for (int dx = -1; dx <= 1; ++dx) {
                    mask |= unsigned(FarbAbstand(row[dx], c) <= m_Toleranz) << NachbarBit({dx, dy});
                }
            }
            return mask & ~(1u << 4);
        }
        return NahMaskeEinzeln(*this, p);
    }
    void Markiere(CPixelPos q) { m_Marks.At(q.x, q.y) = m_Number; }
    void GibFrei(CPixelPos q) { m_Marks.At(q.x, q.y) = 0; }
    bool Doppelschritt(CPixelPos p, CPixelPos direction, CPixelPos& next) const;

    const PIXEL& Farbe(CPixelPos p) const { return PixelAt(m_Picture, p.x, p.y); }

private:
    // p has a near pixel one step along `side` and the line ends there: two
    // steps along it and one step back are not near (or outside).
    bool HatBreite(CPixelPos p, CPixelPos side) const {
        return NahStart(p, p + side) && !NahStart(p, {p.x + 2 * side.x, p.y + 2 * side.y}) &&
               !NahStart(p, p - side);
    }

    const DI_IMAGE_VUQ_RGBA& m_Picture;
    CRegionMap& m_Marks;
    int m_Toleranz;
    int64_t m_StartGrenze;
    PIXEL m_Start;
    int32_t m_Number;
    bool m_Doppelt = false;
};

class CRegionsLinie {
public:
    // Lines of region `region` in `regions`; taken pixels are those marked in `marks`.
    CRegionsLinie(const CRegionMap& regions, CRegionMap& marks, int32_t region)
        : m_Regions(regions), m_Marks(marks), m_Region(region) {}

    bool Frei(CPixelPos q) const { return m_Marks.Inside(q.x, q.y) && m_Marks.At(q.x, q.y) == 0; }
    bool Nah(CPixelPos /*p*/, CPixelPos q) const { return m_Regions.Get(q.x, q.y, -1) == m_Region; }
    bool NahStart(CPixelPos p, CPixelPos q) const { return Nah(p, q); }
    bool Aehnlich(CPixelPos p, CPixelPos q) const { return Frei(q) && Nah(p, q); }
    // Nah for the eight neighbours of p at once, as bits (NachbarBit).
    unsigned NahMaske(CPixelPos p) const {
        unsigned mask = 0;
        if (p.x >= 1 && p.y >= 1 && p.x + 1 < m_Regions.Width() && p.y + 1 < m_Regions.Height()) {
            for (int dy = -1; dy <= 1; ++dy) {
                const int32_t* row = m_Regions.Row(p.y + dy) + p.x;
                for (int dx = -1; dx <= 1; ++dx) {
                    mask |= unsigned(row[dx] == m_Region) << NachbarBit({dx, dy});
                }
            }
            return mask & ~(1u << 4);
        }
        return NahMaskeEinzeln(*this, p);
    }
    void Markiere(CPixelPos q) { m_Marks.At(q.x, q.y) = 1; }
    void GibFrei(CPixelPos q) { m_Marks.At(q.x, q.y) = 0; }
    bool Doppelschritt(CPixelPos, CPixelPos, CPixelPos&) const { return false; }

private:
    const CRegionMap& m_Regions;
    CRegionMap& m_Marks;
    int32_t m_Region;
};

// The steps a double-width line may take in `direction`: straight on and both
// sides for an axis direction, the x and the y step for a diagonal one.
// Returns their count (2 or 3).
int DoppelSchritte(CPixelPos direction, CPixelPos (&steps)[3]);

// Follows the region line of region `region` from `start` in `direction`, at
// most `limit` points, and releases its marks again.
CKette FolgeRegionsLinie(const CRegionMap& regions, CRegionMap& marks, int32_t region,
                         CPixelPos start, CPixelPos direction, size_t limit);

// Whether a thin region line of start's region continues from start in `direction`.
bool RegionsLinieGehtWeiter(const CRegionMap& regions, CRegionMap& marks, CPixelPos start,
                            CPixelPos direction);

// Follows the colour line (thin and double-width steps) from `start` in
// `direction` with the start pixel's colour, at most `limit` points, and
// releases its marks in `marks` again.
CKette FolgeFarbLinie(const DI_IMAGE_VUQ_RGBA& picture, CRegionMap& marks, int tolerance,
                      CPixelPos start, CPixelPos direction, size_t limit);

// Counts, from `start`, the pixels a fill over similar pixels reaches (each
// within tolerance of the pixel it is reached from and within twice of the
// start; eight neighbours), never entering pixels marked in `blocked` nor
// `excluded`, and stops at `limit`. `visited` is a scratch map left clear.
struct CFlaechenZaehlung {
    int count = 0;
    PIXEL mean{};
};
CFlaechenZaehlung ZaehleFlaeche(const DI_IMAGE_VUQ_RGBA& picture, const CRegionMap* blocked,
                                CRegionMap& visited, int tolerance, CPixelPos start, int limit,
                                CPixelPos excluded = {-1, -1});

// Whether a fill within the region of `start` (eight neighbours) reaches
// `limit` pixels without entering `excluded`; `visited` is left clear.
bool RegionErreicht(const CRegionMap& regions, CRegionMap& visited, CPixelPos start,
                    CPixelPos excluded, int limit);
