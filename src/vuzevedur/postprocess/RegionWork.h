#pragma once
// The region post-processing: after the regions are built, pieces of broken
// thin lines are joined, regions below the minimum size are handed to a
// neighbour, touching regions of nearly equal colour are merged and one-pixel
// gaps in lines are closed; every region is painted in its mean colour.
//
// One object holds what all these steps share (the pictures, the region map
// and table, two scratch maps); each step lives in a source file of its own.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "vuzevedur/Vuzevedur.h"
#include "vuzevedur/lines/LineFollower.h"
#include "vuzevedur/postprocess/ConnectedSets.h"
#include "vuzevedur/records/Region.h"
#include "vuzevedur/records/RegionMap.h"
#include "vuzevedur/records/RowScan.h"
#include "vuzevedur/records/Settings.h"

class CRegionsArbeit {
public:
    // colours: the colour source A; output: B, which receives the region
    // colours; regions: the map of n regions; table: filled by the statistics.
    CRegionsArbeit(const DI_IMAGE_VUQ_RGBA& colours, DI_IMAGE_VUQ_RGBA& output, CRegionMap& regions,
                   CRegionArray& table, const CArbeitsEinstellungen& settings);

    // The whole post-processing; progress (may be null) is told the fractions
    // start + (end - start) * 0.4, 0.5 and 0.6 between the steps.
    void Run(int regionCount, VuzevedurProgress progress, float start, float end);

    // ---- Steps, public for the tests ----
    // Counts, boxes and mean colours (64-bit sums) of the regions; paints B.
    void RegionsStatistik(int regionCount);
    void RegionenAufEinerLinieVerschmelzen();
    void EntferneZuKleineRegionen();
    void VerschmelzeRegionenMitGleicherFarbe();
    void SchliesseLueckenInLinien();

    // Merges region r into region k (nothing when k == r): box union, colour
    // by the size rule, counts added, pixels renumbered and repainted.
    void Verschmelze(int32_t k, int32_t r);

    // Whether regions may be merged across the diagonal contact of pixels p and
    // q (side neighbours always may): a crossing of two thin diagonal lines
    // must not be merged along the other line.
    bool DiagonalErlaubt(int bound, CPixelPos p, CPixelPos q);

    CRegionMap& Scratch1() {
        m_S1Benutzt = true;
        return m_S1;
    }

private:
    bool Inside(CPixelPos p) const { return m_M.Inside(p.x, p.y); }
    int32_t Region(CPixelPos p) const { return m_M.Get(p.x, p.y, -1); }
    // Clears S1 for a step that needs it so. Whatever passes S1 to a writer
    // first sets m_S1Benutzt.
    void LeereS1();
    // step(x, y) for every pixel, in row order, that has a neighbour of
    // another region or lies on the map's border; a step may change the map,
    // after which the next pixel is looked at whole.
    template <class Step>
    void JederPixelAmRand(Step step);
    // step(y, from, to) for every run of region's pixels in the part of box
    // that lies on the map, row by row; a step may change the run it is given.
    template <class Step>
    void JedeStrecke(const CPixelBox& box, int32_t region, Step step);
    int Abstand(int32_t a, int32_t b) const;
    // uniform[x] for x from `from` to the row's end: 1 where (x, y) lies off
    // the map's border with all eight neighbours in its own region, so that
    // no neighbour offers a merge and no region line passes.
    void MissEinheitlich(int y, int from, uint8_t* uniform) const;
    // Moves pixel p into region `region` (count and box, colour in B).
    void UebernehmePixel(CPixelPos p, int32_t region);
    // Gives pixel p the number `region` in the map; every change of a single
    // pixel's region goes through here, so the known connected sets stay true.
    void SetzeRegion(CPixelPos p, int32_t region);
    // Makes the diagonal step onto q (from q - step) 4-connected by moving a
    // usable corner pixel into `region`; returns it, or (-1, -1).
    CPixelPos MacheKontaktVierfach(CPixelPos q, CPixelPos step, int32_t region);
    bool EckeNutzbar(CPixelPos corner, CPixelPos away, int32_t region);
    // Regions that lost one of `taken` may have fallen apart: a part no longer
    // reachable becomes a region of its own.
    void TrenneZerfalleneRegionen(const std::vector<CPixelPos>& taken);
    void TrenneAb(CPixelPos first, CPixelPos second);
    bool KurzVerbunden(CPixelPos first, CPixelPos second, int32_t region) const;

    // Crossing arms of the diagonal check.
    struct CArm {
        int length = 0;
        int code = 0;
    };
    CArm Arm(CPixelPos start, CPixelPos away, size_t limit);

    // Steps of the line merge.
    bool IstLinienStueck(int32_t region);
    void LoescheLinienMarken(const CPixelBox& box);
    bool VerschmelzeLinie(int32_t region);
    bool SucheFortsetzung(int32_t region, const CKette& line, CKette& continuation);
    bool Verbinde(int32_t region, const CKette& line, const CKette& continuation);

    // Steps of the gap closing.
    void SchliesseEnden(CKette& line);
    bool SchliesseEnde(CKette& line);
    void VerlaengereEnden(CKette& line);

    const DI_IMAGE_VUQ_RGBA& m_A;
    DI_IMAGE_VUQ_RGBA& m_B;
    CRegionMap& m_M;
    CRegionArray& m_Table;
    const CArbeitsEinstellungen& m_Settings;
    int m_T;
    // S1 holds the lines a step has taken. Whether it may hold marks: a new
    // map is clear, and a clear map is not cleared again, since at 4,000 x
    // 4,000 a map is 64 MB and clearing a sparse map that no step has written
    // would make every one of its pages.
    CRegionMap m_S1;
    bool m_S1Benutzt = false;
    // S2 is the scratch map of the short walks and fills (crossing arms, line
    // ends, neighbouring lines, the splitting fills): every one of them leaves
    // it clear again (the line followers and fills release what they mark,
    // TrenneAb clears its two fills), so it is clear between any two steps
    // and never cleared whole.
    CRegionMap m_S2;
    // Counts the changes of the map, so that a pass over it knows when what
    // it measured ahead may no longer hold.
    uint64_t m_Aenderungen = 0;
    std::vector<uint8_t> m_Einheitlich;           // a row's pixels with one region around them
    mutable std::vector<uint8_t> m_SpalteGleich;  // scratch rows of MissEinheitlich
    mutable std::vector<uint8_t> m_RechtsGleich;
    std::vector<CPixelPos> m_LinienMarken;  // lines marked in S1 by the line merge
    std::vector<CPixelPos> m_Randpixel;     // the thickness test of a line piece
    std::vector<CPixelPos> m_ZweiterRing;
    // The two fills of TrenneAb, as whole runs of the region's pixels in a row.
    struct CFuellLauf {
        int y = 0;
        int from = 0;
        int to = 0;  // one past the run's last pixel
    };
    std::vector<CFuellLauf> m_VomErsten;
    std::vector<CFuellLauf> m_VomZweiten;
    // Sets found connected by earlier fills, and those each fill has reached.
    CVerbundeneMengen m_Verbunden;
    std::vector<int32_t> m_MengenVomErsten;
    std::vector<int32_t> m_MengenVomZweiten;
};

template <class Step>
void CRegionsArbeit::JedeStrecke(const CPixelBox& box, int32_t region, Step step) {
    const int left = std::max(box.m_Left, 0);
    const int end = std::min(box.m_Right, m_M.Width() - 1) + 1;
    for (int y = std::max(box.m_Top, 0); y <= std::min(box.m_Bottom, m_M.Height() - 1); ++y) {
        const int32_t* row = m_M.Row(y);
        for (int x = row_scan::ErsteMit(row, region, left, end); x < end;
             x = row_scan::ErsteMit(row, region, x, end)) {
            const int runEnd = row_scan::ErsteOhne(row, region, x + 1, end);
            step(y, x, runEnd);
            x = runEnd;
        }
    }
}

template <class Step>
void CRegionsArbeit::JederPixelAmRand(Step step) {
    const int width = m_M.Width();
    std::vector<uint8_t>& uniform = m_Einheitlich;
    uniform.resize(size_t(std::max(width, 0)));
    for (int y = 0; y < m_M.Height(); ++y) {
        // Which pixels of the row have one region around them, measured for
        // the whole rest of the row at once; a step that changes the map
        // has the rest measured anew, so every pixel is judged by the map as
        // the steps before it left it.
        MissEinheitlich(y, 0, uniform.data());
        uint64_t measured = m_Aenderungen;
        for (int x = 0; x < width; ++x) {
            x = row_scan::ErsteNull(uniform.data(), x, width);
            if (x == width) {
                break;
            }
            step(x, y);
            if (m_Aenderungen != measured && x + 1 < width) {
                MissEinheitlich(y, x + 1, uniform.data());
                measured = m_Aenderungen;
            }
        }
    }
}
