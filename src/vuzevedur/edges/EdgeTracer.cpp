/*
 * Turns regions into chains of border points by walking their border pixels and using up a byte
 * plane of untraced sides. For each region that is not left out, BaueListe marks the pixels in E,
 * VerfolgeRegion picks starts in row order and traces an edge from each, and the marks are cleared
 * again. E is the state these steps share: marking writes 240 plus a count of sides, each appended
 * point takes one off, and both the search for a start and the walk read what is left. Only one
 * region may be marked at a time.
 */
#include "vuzevedur/edges/EdgeTracer.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <new>

#include "vuzevedur/edges/EdgeChain.h"
#include "vuzevedur/records/Colour.h"
#include "vuzevedur/records/RowScan.h"

namespace {

// A chain needs more points than this to become an edge: a single pixel has 4.
constexpr int kMindestPunkte = 5;
// The tracer moves at most this many times per region pixel (plus a few)
// before it gives up an edge; a sound trace passes a pixel a few times at
// most, so the bound only guards against a walk that never ends.
constexpr int64_t kSchritteProPixel = 8;
constexpr int64_t kSchritteZusatz = 16;

constexpr CPixelPos kOben{0, -1};
constexpr CPixelPos kRechts{1, 0};
constexpr CPixelPos kUnten{0, 1};
constexpr CPixelPos kLinks{-1, 0};

// These are not real steps; they only choose the table row a trace begins with. A region's first
// start is the leftmost pixel of its top row, so left, top and right are inspected. Later starts
// begin with the side below, where a hole met from above lies.
constexpr CPixelPos kStartAussen{0, -1};
constexpr CPixelPos kStartLoch{-1, -1};

// Per direction of the last step: the sides of the pixel to inspect, and the
// steps to try, in order. The sides start behind the left hand and the steps
// turn from the left forward, so the region stays on the right of the walk.
struct CRichtung {
    CPixelPos m_Richtung;
    CPixelPos m_Seiten[3];
    // Six candidates after a straight step, seven after a diagonal one. The last is the exact
    // reverse of m_Richtung, so at the tip of a line one pixel wide the walk can turn back on
    // itself.
    int m_Kandidaten;
    CPixelPos m_Schritte[7];
};

constexpr CRichtung kRichtungen[] = {
    {{1, 0}, {kOben, kRechts, kUnten}, 6, {{1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}}},
    {{1, 1},
     {kOben, kRechts, kUnten},
     7,
     {{1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}},
    {{0, 1}, {kRechts, kUnten, kLinks}, 6, {{1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}}},
    {{-1, 1},
     {kRechts, kUnten, kLinks},
     7,
     {{1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}},
    {{-1, 0}, {kUnten, kLinks, kOben}, 6, {{-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}}},
    {{-1, -1},
     {kUnten, kLinks, kOben},
     7,
     {{-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}}},
    {{0, -1}, {kLinks, kOben, kRechts}, 6, {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}}},
    {{1, -1},
     {kLinks, kOben, kRechts},
     7,
     {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}}},
};

const CRichtung& RichtungFuer(CPixelPos direction) {
    for (const CRichtung& r : kRichtungen) {
        if (r.m_Richtung == direction) {
            return r;
        }
    }
    return kRichtungen[6];  // not reached: every step comes from the tables
}

// Caps large values at the int32_t maximum. The lower end needs no cap, as a pixel count is not
// negative.
int32_t AlsI32(int64_t value) {
    return int32_t(std::min<int64_t>(value, std::numeric_limits<int32_t>::max()));
}

}  // namespace

// At least one byte is requested, so a picture without pixels does not ask for an empty block. A
// null result is reported as std::bad_alloc.
CKantenVerfolgung::CKantenVerfolgung(const CRegionMap& regions, const CRegionArray& table)
    : m_Regions(regions),
      m_Table(table),
      m_Width(regions.Width()),
      m_Height(regions.Height()),
      m_E(static_cast<uint8_t*>(AllocateZeroedBlock(
          std::max<size_t>(size_t(regions.Width()) * size_t(regions.Height()), 1),
          EBlockNutzung::Verstreut))) {
    if (!m_E) {
        throw std::bad_alloc();
    }
}

CKantenVerfolgung::~CKantenVerfolgung() {
    // A plane known to be all 0 goes back as cleared. The release() empties m_E, so its own
    // deleter does not free the block a second time.
    if (m_ELeer) {
        ReleaseClearedBlock(m_E.release());
    }
}

void CKantenVerfolgung::BaueListe(CEDGE_RGBA_List& list, int first, int last,
                                  const CHintergrundWahl& background) {
    // Stays false while marks may be left in E. If an exception leaves the loop, the destructor
    // then takes the ordinary release and does not pass the plane on as cleared.
    m_ELeer = false;
    const int upper = std::min<INT_PTR>(last, m_Table.GetSize() - 1);
    // Index 0 is never traced, whatever `first` says, and `last` may lie beyond the end of the
    // table.
    for (int region = std::max(first, 1); region <= upper; ++region) {
        const DI_REGION& record = m_Table[region];
        if (record.BoxIsEmpty()) {
            continue;
        }
        CPixelBox box = record.Box();
        box.m_Left = std::max(box.m_Left, 0);
        box.m_Top = std::max(box.m_Top, 0);
        box.m_Right = std::min(box.m_Right, m_Width - 1);
        box.m_Bottom = std::min(box.m_Bottom, m_Height - 1);
        if (box.IsEmpty()) {
            continue;
        }
        if (IstHintergrund(region, record, box, background)) {
            continue;
        }
        const CMarkierung marks = MarkiereRegion(region, box);
        if (marks.m_Pixels != 0) {
            VerfolgeRegion(list, region, box, marks);
        }
        // Must run before the next region is marked: the tracer takes a nonzero byte for a pixel
        // of the current region, so leftover marks would hide the sides between two neighbouring
        // regions.
        LoescheMarken();
    }
    m_ELeer = true;
}

CKantenVerfolgung::CMarkierung CKantenVerfolgung::MarkiereRegion(int32_t region,
                                                                 const CPixelBox& box) {
    // Each row starts with an empty range, so the first marked pixels set both ends and a row
    // without marks is skipped when clearing.
    m_Markiert.assign(size_t(box.m_Bottom - box.m_Top + 1), CMarkierteSpalten{m_Width, -1});
    m_MarkiertOben = box.m_Top;
    CMarkierung marks;
    for (int y = box.m_Top; y <= box.m_Bottom; ++y) {
        // Off the picture's border all four neighbours exist and no pixel
        // touches the picture's edge: the region's runs in the row's inner
        // part go without branches, and the stretches between them, where E
        // stays 0, are only searched.
        const int from = box.m_Left;
        const int to = box.m_Right;
        const int innerFrom = std::max(from, 1);
        const int innerTo = std::min(to, m_Width - 2);
        if (y > 0 && y < m_Height - 1 && innerFrom <= innerTo) {
            const int32_t* above = m_Regions.Row(y - 1);
            const int32_t* own = m_Regions.Row(y);
            const int32_t* below = m_Regions.Row(y + 1);
            uint8_t* marksRow = &m_E[size_t(y) * size_t(m_Width)];
            CMarkierteSpalten& marked = m_Markiert[size_t(y - box.m_Top)];
            const int end = innerTo + 1;
            for (int x = row_scan::ErsteMit(own, region, innerFrom, end); x < end;
                 x = row_scan::ErsteMit(own, region, x, end)) {
                const int runEnd = row_scan::ErsteOhne(own, region, x + 1, end);
                // Within the run only the rows above and below can add a side;
                // its ends add theirs to the left and to the right.
                for (int k = x; k < runEnd; ++k) {
                    marksRow[k] =
                        uint8_t(kMarke + int(above[k] != region) + int(below[k] != region));
                }
                // x is at least 1 and runEnd at most m_Width - 1, so both reads stay within the
                // row. A run of one pixel gets both additions: with other regions on all four
                // sides it goes from 242 to 243 to 244.
                marksRow[x] = uint8_t(marksRow[x] + int(own[x - 1] != region));
                marksRow[runEnd - 1] = uint8_t(marksRow[runEnd - 1] + int(own[runEnd] != region));
                marks.m_Pixels += runEnd - x;
                marked.m_Von = std::min(marked.m_Von, x);
                marked.m_Bis = runEnd - 1;
                x = runEnd;
            }
            // The two calls take what the inner part left out. In a picture 10 pixels wide, a box
            // from 0 to 9 has the inner part 1 to 8 and leaves columns 0 and 9; a box from 3 to 7
            // leaves two empty ranges.
            MarkiereRandpixel(region, y, from, std::min(to, innerFrom - 1), marks);
            MarkiereRandpixel(region, y, std::max(from, innerTo + 1), to, marks);
            continue;
        }
        MarkiereRandpixel(region, y, from, to, marks);
    }
    return marks;
}

void CKantenVerfolgung::LoescheMarken() {
    for (size_t i = 0; i < m_Markiert.size(); ++i) {
        const CMarkierteSpalten& marked = m_Markiert[i];
        if (marked.m_Von <= marked.m_Bis) {
            uint8_t* row = &m_E[size_t(m_MarkiertOben + int(i)) * size_t(m_Width)];
            // The range may span gaps between runs; those bytes are 0 already.
            std::fill(row + marked.m_Von, row + marked.m_Bis + 1, uint8_t(0));
        }
    }
    m_Markiert.clear();
}

// The pixels from..to of row y one by one, with the picture's border in view.
void CKantenVerfolgung::MarkiereRandpixel(int32_t region, int y, int from, int to,
                                          CMarkierung& marks) {
    // Outside the picture Get gives the -1 passed here, which is no traced region's number, so the
    // picture's border counts as a side.
    auto other = [&](int u, int v) { return m_Regions.Get(u, v, -1) != region; };
    for (int x = from; x <= to; ++x) {
        if (m_Regions.At(x, y) != region) {
            continue;
        }
        const bool up = other(x, y - 1);
        const bool down = other(x, y + 1);
        const bool leftSide = other(x - 1, y);
        const bool rightSide = other(x + 1, y);
        E({x, y}) = uint8_t(kMarke + int(up) + int(down) + int(leftSide) + int(rightSide));
        ++marks.m_Pixels;
        CMarkierteSpalten& marked = m_Markiert[size_t(y - m_MarkiertOben)];
        marked.m_Von = std::min(marked.m_Von, x);
        marked.m_Bis = std::max(marked.m_Bis, x);
    }
}

bool CKantenVerfolgung::IstHintergrund(int32_t region, const DI_REGION& record,
                                       const CPixelBox& box,
                                       const CHintergrundWahl& background) const {
    // A distance equal to the tolerance still counts as background. Testing the colour first
    // spares the other regions the walk along the border.
    if (FarbAbstand(record.m_Colour, background.m_Farbe) > background.m_Toleranz) {
        return false;
    }
    switch (background.m_Modus) {
        case EHintergrundModus::Alle:
            return true;
        case EHintergrundModus::Aussen:
            return LaeuftAmRand(region, box);
        case EHintergrundModus::Keiner:
            break;
    }
    return false;
}

bool CKantenVerfolgung::LaeuftAmRand(int32_t region, const CPixelBox& box) const {
    auto own = [&](int x, int y) { return m_Regions.Get(x, y, -1) == region; };
    for (const int x : {0, m_Width - 1}) {
        if (x < box.m_Left || x > box.m_Right) {
            continue;
        }
        for (int y = box.m_Top; y <= box.m_Bottom; ++y) {
            // Two adjoining pixels along the border are needed, so a region that meets it only in
            // single pixels is still traced.
            if (own(x, y) && (own(x, y - 1) || own(x, y + 1))) {
                return true;
            }
        }
    }
    for (const int y : {0, m_Height - 1}) {
        if (y < box.m_Top || y > box.m_Bottom) {
            continue;
        }
        for (int x = box.m_Left; x <= box.m_Right; ++x) {
            if (own(x, y) && (own(x - 1, y) || own(x + 1, y))) {
                return true;
            }
        }
    }
    return false;
}

void CKantenVerfolgung::VerfolgeRegion(CEDGE_RGBA_List& list, int32_t region, const CPixelBox& box,
                                       const CMarkierung& marks) {
    const DI_REGION& record = m_Table[region];
    // A region of two pixels gets 8 * 2 + 16 = 32 moves.
    const int64_t moveLimit = kSchritteProPixel * marks.m_Pixels + kSchritteZusatz;
    CPixelPos cursor{box.m_Left, box.m_Top};
    bool hole = false;
    auto edge = std::make_unique<CEDGE_RGBA>();
    while (SucheStart(box, cursor)) {
        VerfolgeKante(cursor, hole, *edge, moveLimit);
        if (edge->m_PointCount > kMindestPunkte) {
            edge->m_Region = region;
            edge->m_Colour =
                MakePixel(record.m_Colour.m_R, record.m_Colour.m_G, record.m_Colour.m_B);
            edge->m_Hole = hole ? 1 : 0;
            edge->m_RegionPixels = AlsI32(marks.m_Pixels);
            edge->m_InnerDistance = record.m_InnerDistance;
            // The unique_ptr lets go only after AddTail has returned, so an exception there still
            // frees the edge. From then on the list owns it and deletes it in DeleteEdges.
            list.AddTail(edge.get());
            edge.release();
            edge = std::make_unique<CEDGE_RGBA>();
        } else if (edge->m_PointCount == 0) {
            // Nothing traced and nothing changed: the search would find the
            // same start again for ever. Its sides stay untraced.
            ++cursor.x;
        } else {
            // The points go, but the sides they used stay subtracted in E, so this chain is not
            // traced again. The emptied edge serves the next trace.
            DeleteChain(*edge);
        }
        // Set after the first trace even if its chain was dropped.
        hole = true;
    }
}

bool CKantenVerfolgung::SucheStart(const CPixelBox& box, CPixelPos& cursor) const {
    for (int y = cursor.y; y <= box.m_Bottom; ++y) {
        // Only the cursor's own row begins at its column; the rows below begin at the box's left
        // side. A cursor moved past the right side therefore just leads on to the next row.
        const int from = y == cursor.y ? cursor.x : box.m_Left;
        const uint8_t* row = &m_E[size_t(y) * size_t(m_Width)];
        const int x = row_scan::ErsteUeber(row, kMarke, from, box.m_Right + 1);
        if (x <= box.m_Right) {
            cursor = {x, y};
            return true;
        }
    }
    return false;
}

// Takes the open sides of a pixel, then steps on, in turn. Example: a region of two pixels side by
// side, A and B, each marked 243. A gives its left and top sides (241 left), B its top, right and
// bottom (240). Back at A one side remains, so the trace goes on and takes the bottom. The next
// step finds B used up and ends the edge with 6 points, just enough to be kept.
void CKantenVerfolgung::VerfolgeKante(CPixelPos start, bool hole, CEDGE_RGBA& edge,
                                      int64_t moveLimit) {
    CPixelPos p = start;
    CPixelPos direction = hole ? kStartLoch : kStartAussen;
    int returns = 0;
    for (int64_t moves = 0; moves < moveLimit; ++moves) {
        PruefeSeiten(p, direction, edge);
        if (!Schritt(p, direction)) {
            return;
        }
        // Back at the start: once more only while it has sides left.
        if (p == start && (++returns == 2 || E(start) <= kMarke)) {
            return;
        }
    }
}

void CKantenVerfolgung::PruefeSeiten(CPixelPos p, CPixelPos direction, CEDGE_RGBA& edge) {
    for (const CPixelPos side : RichtungFuer(direction).m_Seiten) {
        const CPixelPos q = p + side;
        if (Inside(q) && E(q) != 0) {
            // The side faces a pixel of the region. Once the chain has points, this ends the run
            // of open sides, and the walk must step on before more are added. Before the first
            // point it is only skipped, so that a start can reach its first open side.
            if (edge.m_PointCount > 0) {
                return;
            }
            continue;
        }
        // Tested before the subtraction below, so a pixel of the region never falls under 240 and
        // stays distinct from the 0 outside.
        if (E(p) == kMarke) {
            return;
        }
        // Whole coordinates are pixel centres: pixel (3, 2) with its right side gives the point
        // (3.5, 2.0).
        HaengePunktAn(edge, float(p.x) + 0.5f * float(side.x), float(p.y) + 0.5f * float(side.y));
        --E(p);
    }
}

bool CKantenVerfolgung::Schritt(CPixelPos& p, CPixelPos& direction) const {
    const CRichtung& r = RichtungFuer(direction);
    for (int k = 0; k < r.m_Kandidaten; ++k) {
        const CPixelPos target = p + r.m_Schritte[k];
        if (!Inside(target) || E(target) < kMarke) {
            continue;
        }
        // The first region pixel in turning order decides. If its sides are used up the edge ends,
        // and the remaining candidates are not tried.
        if (E(target) == kMarke) {
            return false;
        }
        // The direction must change together with p, as it selects the table row for the next side
        // check and the next step.
        direction = r.m_Schritte[k];
        p = target;
        return true;
    }
    // No candidate belongs to the region, as with a region of a single pixel.
    return false;
}
