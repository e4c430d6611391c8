#pragma once
// What the region splitting has already learned about connectivity: sets of
// pixels known to hang together (four neighbours) within the region they were
// found in, so that the next check of two pixels in such a set needs no fill.
//
// A set stays true while its pixels keep their region together: whole regions
// merged into another and whole parts split off keep every set on one side.
// A single pixel that changes its region may cut a set, so it forgets the set
// (and every set joined to it).

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "vuzevedur/lines/LineFollower.h"
#include "vuzevedur/records/RegionMap.h"
#include "vuzevedur/records/RowScan.h"

class CVerbundeneMengen {
public:
    CVerbundeneMengen(int width, int height) : m_Width(width), m_Height(height) {}

    // Forgets every set (the map may have been changed in ways not reported).
    void Vergiss();

    // The live set of pixel p, or 0 when p is in none.
    int32_t Menge(CPixelPos p) {
        if (m_Oben.size() <= 1) {
            return 0;
        }
        const int32_t set = m_Mengen->At(p.x, p.y);
        return set == 0 ? 0 : LebendeWurzel(set);
    }
    // Pixel p is about to change its region: its set is no longer known.
    void PixelWechselt(CPixelPos p);

    // A new set for pixels found connected; Nimm adds a pixel to it (taking it
    // out of any set it was in) and Verbinde joins a live set to it.
    int32_t NeueMenge();
    void Nimm(CPixelPos p, int32_t set);
    // Nimm for the pixels from `from` to before `to` in row y.
    void NimmLauf(int y, int from, int to, int32_t set);
    void Verbinde(int32_t older, int32_t set);

    // reached(set) for the live sets of the pixels from `from` to before `to`
    // in row y: once for each piece of pixels in one set (a set met in two
    // pieces is told twice).
    template <class Reached>
    void JedeMengeImLauf(int y, int from, int to, Reached reached) {
        if (m_Oben.size() <= 1) {
            return;
        }
        const int32_t* row = m_Mengen->Row(y);
        for (int x = row_scan::ErsteOhne(row, 0, from, to); x < to;
             x = row_scan::ErsteOhne(row, 0, x, to)) {
            const int32_t set = row[x];
            x = row_scan::ErsteOhne(row, set, x + 1, to);
            const int32_t root = LebendeWurzel(set);
            if (root != 0) {
                reached(root);
            }
        }
    }

private:
    int32_t Wurzel(int32_t set);
    // The root of `set` while it is still true, else 0.
    int32_t LebendeWurzel(int32_t set);

    int m_Width;
    int m_Height;
    std::unique_ptr<CRegionMap> m_Mengen;  // per pixel its set, 0 = none; made when first needed
    std::vector<int32_t> m_Oben;           // union-find parents; element 0 unused
    std::vector<uint8_t> m_Lebt;           // per root: still true
};
