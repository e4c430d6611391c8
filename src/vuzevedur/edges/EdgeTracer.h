#pragma once
// Tracing the borders of the regions of a region map into closed edges: per
// region the outer border first, then its holes, each a chain of points on the
// midpoints of the pixel sides.

#include <cstdint>
#include <memory>
#include <vector>

#include "vuzevedur/Vuzevedur.h"
#include "vuzevedur/edges/Background.h"
#include "vuzevedur/records/Directions.h"
#include "vuzevedur/records/Region.h"
#include "vuzevedur/records/RegionMap.h"
#include "vuzevedur/records/ZeroedBlocks.h"

// The background regions the edge list leaves out: those whose colour lies
// within `m_Toleranz` of `m_Farbe`, as `m_Modus` says.
struct CHintergrundWahl {
    EHintergrundModus m_Modus = EHintergrundModus::Keiner;
    PIXEL m_Farbe{};
    int m_Toleranz = 0;
};

class CKantenVerfolgung {
public:
    // regions and table: the finished region map and its table.
    CKantenVerfolgung(const CRegionMap& regions, const CRegionArray& table);
    ~CKantenVerfolgung();

    // Appends the edges of the regions first to last (those the table holds)
    // to list, leaving out the background regions. Chains of 5 points or fewer
    // are dropped.
    void BaueListe(CEDGE_RGBA_List& list, int first, int last, const CHintergrundWahl& background);

    // One pixel of E: 240 plus the sides still to trace; 0 outside the region.
    static constexpr uint8_t kMarke = 240;

private:
    struct CMarkierung {
        int64_t m_Pixels = 0;
    };

    // Marks the region's pixels in the box with 240 plus their sides that face
    // the border or another region. E is 0 everywhere else: LoescheMarken
    // clears what a region marked once its edges are traced, so a region's box
    // (a thin diagonal line's spans the picture) is never cleared whole.
    CMarkierung MarkiereRegion(int32_t region, const CPixelBox& box);
    void LoescheMarken();
    void MarkiereRandpixel(int32_t region, int y, int from, int to, CMarkierung& marks);
    // Decided before the marking, which a background region (often most of
    // the picture) is spared: only the picture's border rows and columns
    // within the box are looked at.
    bool IstHintergrund(int32_t region, const DI_REGION& record, const CPixelBox& box,
                        const CHintergrundWahl& background) const;
    // Whether a pixel of the region within the box runs along the picture's
    // border: one on a side column with a neighbour of its region above or
    // below, or on the top or bottom row with one to the left or right.
    bool LaeuftAmRand(int32_t region, const CPixelBox& box) const;
    // The edges of the marked region, appended to list.
    void VerfolgeRegion(CEDGE_RGBA_List& list, int32_t region, const CPixelBox& box,
                        const CMarkierung& marks);
    // The next pixel with sides to trace, from `cursor` on in row order. Values
    // only ever fall, so the search never has to look behind the last start.
    bool SucheStart(const CPixelBox& box, CPixelPos& cursor) const;
    // Traces one edge from start into edge's chain.
    void VerfolgeKante(CPixelPos start, bool hole, CEDGE_RGBA& edge, int64_t moveLimit);
    // Appends the points of the sides of p that face outside.
    void PruefeSeiten(CPixelPos p, CPixelPos direction, CEDGE_RGBA& edge);
    // Moves p to the next border pixel; false when the edge ends there.
    bool Schritt(CPixelPos& p, CPixelPos& direction) const;

    bool Inside(CPixelPos p) const { return m_Regions.Inside(p.x, p.y); }
    uint8_t& E(CPixelPos p) { return m_E[size_t(p.y) * size_t(m_Width) + size_t(p.x)]; }
    uint8_t E(CPixelPos p) const { return m_E[size_t(p.y) * size_t(m_Width) + size_t(p.x)]; }

    const CRegionMap& m_Regions;
    const CRegionArray& m_Table;
    int m_Width;
    int m_Height;
    // One byte per pixel, taken zeroed from the system: only the pages under
    // the regions traced are ever made.
    struct CFreigabe {
        void operator()(uint8_t* marks) const { ReleaseZeroedBlock(marks); }
    };
    std::unique_ptr<uint8_t[], CFreigabe> m_E;
    // Whether every mark has been cleared again, as after a whole list: the
    // plane then serves the next tracing without a page made anew.
    bool m_ELeer = false;
    // Per row of the box being marked, the first and the last marked column
    // (none while m_Von > m_Bis).
    struct CMarkierteSpalten {
        int m_Von;
        int m_Bis;
    };
    std::vector<CMarkierteSpalten> m_Markiert;
    int m_MarkiertOben = 0;  // the box's top row
};
