/*
 * Builds, combines and queries pixel regions, each held as a QRegion inside a RegionData object
 * that a CRgn reaches through its handle. The Create functions compute a QRegion and attach fresh
 * data at the end, while SetRectRgn, CombineRgn and OffsetRgn change data that is already
 * attached. Polygons are filled into a mask by the engine that also draws figures, then the mask
 * is turned into rectangles. Callers' rectangles exclude their right and bottom edges but QRect
 * includes them, so UnitRect and GetRgnBox convert in opposite directions.
 */
#include "platform/gdi/Region.h"

#include "platform/gdi/DCImpl.h"
#include "platform/gdi/GdiObjectData.h"
#include "platform/gdi/Raster.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CRgn, CGdiObject)

namespace {

// Larger polygon regions are refused rather than rasterised.
constexpr int64_t kMaxPolygonArea = int64_t(1) << 26;

// Accepts the corners in either order and drops the right and bottom edges: (5, 2, 1, 4) becomes
// columns 1 to 4 and rows 2 to 3. Equal x or equal y values give an empty QRect, and so an empty
// region.
QRect UnitRect(int x1, int y1, int x2, int y2) {
    const int left = std::min(x1, x2);
    const int right = std::max(x1, x2);
    const int top = std::min(y1, y2);
    const int bottom = std::max(y1, y2);
    if (left == right || top == bottom) {
        return QRect();
    }
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// The runs of one mask row as rectangles of height 1.
std::vector<QRect> RowRuns(const gdi::Mask& mask, int y) {
    std::vector<QRect> runs;
    const QRect& bounds = mask.Bounds();
    int x = bounds.left();
    while (x <= bounds.right()) {
        if (mask.At(x, y) == gdi::kNone) {
            ++x;
            continue;
        }
        const int start = x;
        // Each run extends as far as it can, so two runs of a row always have an unlabelled pixel
        // between them. RegionOfMask relies on this, because QRegion::setRects does not allow
        // rectangles that touch side by side.
        while (x <= bounds.right() && mask.At(x, y) != gdi::kNone) {
            ++x;
        }
        runs.emplace_back(start, y, x - start, 1);
    }
    return runs;
}

// The labelled units of a mask as a region; rows with the same runs are
// merged into taller rectangles.
QRegion RegionOfMask(const gdi::Mask& mask) {
    std::vector<QRect> rects;
    std::vector<QRect> band;  // the rectangles of the band being grown
    const QRect& bounds = mask.Bounds();
    for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
        std::vector<QRect> runs = RowRuns(mask, y);
        const bool same =
            runs.size() == band.size() &&
            std::equal(runs.begin(), runs.end(), band.begin(), [](const QRect& a, const QRect& b) {
                return a.left() == b.left() && a.right() == b.right();
            });
        // A row with the same runs only lengthens the band: if rows 4 and 5 both cover columns 2
        // to 6, one rectangle two rows high results. All rectangles of a band grow together, which
        // keeps their heights equal as setRects requires.
        if (same && !band.empty()) {
            for (QRect& rect : band) {
                rect.setBottom(y);
            }
            continue;
        }
        // The finished band goes out before the new one starts, so the list stays sorted by row
        // and then by column, the order setRects expects. A blank row leaves the band empty and
        // thus separates the figures above and below it.
        rects.insert(rects.end(), band.begin(), band.end());
        band = std::move(runs);
    }
    // The last band has no following row to push it out.
    rects.insert(rects.end(), band.begin(), band.end());
    QRegion region;
    if (!rects.empty()) {
        region.setRects(rects.data(), int(rects.size()));
    }
    return region;
}

// Gives null for a null pointer, so callers test one result for both a missing object and missing
// data.
std::shared_ptr<RegionData> DataOf(const CRgn* region) {
    return region != nullptr ? gdi::Lookup<RegionData>(region->m_hObject) : nullptr;
}

}  // namespace

BOOL CRgn::CreateRectRgn(int x1, int y1, int x2, int y2) {
    auto region = std::make_shared<RegionData>();
    region->m_region = QRegion(UnitRect(x1, y1, x2, y2));
    return AttachNew(std::move(region));
}

BOOL CRgn::CreateRectRgnIndirect(LPCRECT lpRect) {
    return lpRect != nullptr &&
           CreateRectRgn(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

BOOL CRgn::CreatePolygonRgn(const POINT* lpPoints, int nCount, int nMode) {
    // The single count is passed as an array of one element.
    return CreatePolyPolygonRgn(lpPoints, &nCount, 1, nMode);
}

BOOL CRgn::CreatePolyPolygonRgn(const POINT* lpPoints, const int* lpPolyCounts, int nCount,
                                int nMode) {
    if (lpPoints == nullptr || lpPolyCounts == nullptr || nCount <= 0 ||
        (nMode != ALTERNATE && nMode != WINDING)) {
        return FALSE;
    }
    std::vector<QPolygonF> polygons;
    QRectF box;
    // Runs on through all the polygons: the points of each follow directly after those of the one
    // before.
    const POINT* point = lpPoints;
    for (int i = 0; i < nCount; ++i) {
        if (lpPolyCounts[i] < 2) {
            return FALSE;
        }
        QPolygonF polygon;
        for (int j = 0; j < lpPolyCounts[i]; ++j, ++point) {
            polygon.append(QPointF(point->x, point->y));
        }
        box |= polygon.boundingRect();
        polygons.push_back(std::move(polygon));
    }
    // Points from 0 to 10 give columns 0 to 9, which is enough because FillPolygons leaves right
    // and bottom edges outside.
    const QRect bounds = box.toAlignedRect();
    // Multiplied in 64 bits so that a large box cannot wrap past the limit, and tested before the
    // mask is made. A box of 8192 by 8192 is exactly at the limit and still accepted.
    if (int64_t(bounds.width()) * bounds.height() > kMaxPolygonArea) {
        return FALSE;
    }
    gdi::Mask mask(bounds);
    gdi::FillPolygons(mask, polygons, nMode == WINDING, gdi::kBrush);
    auto region = std::make_shared<RegionData>();
    region->m_region = RegionOfMask(mask);
    return AttachNew(std::move(region));
}

// Replaces the contents in place, keeping the handle, and does nothing if no region is attached.
void CRgn::SetRectRgn(int x1, int y1, int x2, int y2) {
    if (auto region = DataOf(this)) {
        region->m_region = QRegion(UnitRect(x1, y1, x2, y2));
    }
}

// The target needs a region attached beforehand, whose contents are replaced. It may also be one
// of the operands, since the result is complete before it is assigned.
int CRgn::CombineRgn(CRgn* pRgn1, CRgn* pRgn2, int nCombineMode) {
    auto target = DataOf(this);
    auto first = DataOf(pRgn1);
    if (target == nullptr || first == nullptr) {
        return RGN_ERROR;
    }
    // Handled before the second operand is looked up, because CopyRgn passes null for it.
    if (nCombineMode == RGN_COPY) {
        target->m_region = first->m_region;
        return RegionKind(target->m_region);
    }
    auto second = DataOf(pRgn2);
    if (second == nullptr) {
        return RGN_ERROR;
    }
    switch (nCombineMode) {
        case RGN_AND:
            target->m_region = first->m_region & second->m_region;
            break;
        case RGN_OR:
            target->m_region = first->m_region | second->m_region;
            break;
        case RGN_XOR:
            target->m_region = first->m_region ^ second->m_region;
            break;
        case RGN_DIFF:
            target->m_region = first->m_region - second->m_region;
            break;
        default:
            // An unknown mode leaves the target as it was.
            return RGN_ERROR;
    }
    return RegionKind(target->m_region);
}

int CRgn::CopyRgn(CRgn* pRgnSrc) {
    return CombineRgn(pRgnSrc, nullptr, RGN_COPY);
}

int CRgn::OffsetRgn(int x, int y) {
    auto region = DataOf(this);
    if (region == nullptr) {
        return RGN_ERROR;
    }
    region->m_region.translate(x, y);
    return RegionKind(region->m_region);
}

int CRgn::OffsetRgn(POINT point) {
    return OffsetRgn(point.x, point.y);
}

int CRgn::GetRgnBox(LPRECT lpRect) const {
    auto region = DataOf(this);
    if (region == nullptr || lpRect == nullptr) {
        return RGN_ERROR;
    }
    if (region->m_region.isEmpty()) {
        *lpRect = {0, 0, 0, 0};
        return NULLREGION;
    }
    // Adding one turns the inclusive edges back into exclusive ones, so a region made from (1, 2,
    // 5, 4) reports those same numbers.
    const QRect box = region->m_region.boundingRect();
    *lpRect = {box.left(), box.top(), box.right() + 1, box.bottom() + 1};
    return RegionKind(region->m_region);
}

BOOL CRgn::PtInRegion(int x, int y) const {
    auto region = DataOf(this);
    return region != nullptr && region->m_region.contains(QPoint(x, y));
}

BOOL CRgn::PtInRegion(POINT point) const {
    return PtInRegion(point.x, point.y);
}

BOOL CRgn::RectInRegion(LPCRECT lpRect) const {
    auto region = DataOf(this);
    if (region == nullptr || lpRect == nullptr) {
        return FALSE;
    }
    const QRect rect = UnitRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
    // One shared pixel is enough, but touching edges are not: a region ending at x = 5 does not
    // meet a rectangle starting there.
    return !rect.isEmpty() && region->m_region.intersects(rect);
}

BOOL CRgn::EqualRgn(CRgn* pRgn) const {
    auto a = DataOf(this);
    auto b = DataOf(pRgn);
    // Two empty regions are equal, whereas a CRgn without data equals nothing, not even itself.
    return a != nullptr && b != nullptr && a->m_region == b->m_region;
}

CRgn* CRgn::FromHandle(HRGN hRgn) {
    // The cast gives null when the handle's object is not a CRgn.
    return dynamic_cast<CRgn*>(CGdiObject::FromHandle(hRgn));
}
