// Clipping of CDC. The clip region lives in device pixels, so a later
// change of the mapping does not move it.

#include "platform/gdi/DC.h"

#include "platform/gdi/DCImpl.h"
#include "platform/gdi/Region.h"

#include <algorithm>

namespace {

// The whole drawing plane, for excluding from "no clip region".
const QRect kWholePlane(QPoint(-CDC::Impl::kDeviceLimit, -CDC::Impl::kDeviceLimit),
                        QPoint(CDC::Impl::kDeviceLimit, CDC::Impl::kDeviceLimit));

}  // namespace

// The corners go through DeviceRect, so they may come in either order. The returned kind describes
// EffectiveClip, the clip cut to the image, not the stored region: a rectangle wholly off the
// image is still stored as the clip.
int CDC::IntersectClipRect(int x1, int y1, int x2, int y2) {
    const QRect rect = m_impl->DeviceRect(x1, y1, x2, y2);
    auto& clip = m_impl->state.clip;
    // An unset clip means no limit, so the rectangle itself becomes the clip.
    clip = clip.has_value() ? *clip & rect : QRegion(rect);
    return RegionKind(m_impl->EffectiveClip());
}

int CDC::IntersectClipRect(LPCRECT lpRect) {
    if (lpRect == nullptr) {
        return RGN_ERROR;
    }
    return IntersectClipRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

int CDC::ExcludeClipRect(int x1, int y1, int x2, int y2) {
    const QRect rect = m_impl->DeviceRect(x1, y1, x2, y2);
    auto& clip = m_impl->state.clip;
    // Subtraction needs a region to start from, so an unset clip is replaced by the whole plane.
    // The clip is set afterwards even if the rectangle was empty.
    clip = (clip.has_value() ? *clip : QRegion(kWholePlane)) - QRegion(rect);
    return RegionKind(m_impl->EffectiveClip());
}

int CDC::ExcludeClipRect(LPCRECT lpRect) {
    if (lpRect == nullptr) {
        return RGN_ERROR;
    }
    return ExcludeClipRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

// Resets the optional instead of storing an empty region, which would hide all drawing.
int CDC::SelectClipRgn(std::nullptr_t) {
    m_impl->state.clip.reset();
    return RegionKind(m_impl->EffectiveClip());
}

int CDC::GetClipBox(LPRECT lpRect) const {
    if (lpRect == nullptr) {
        return RGN_ERROR;
    }
    const QRegion clip = m_impl->EffectiveClip();
    // The zeros are written as they are, without conversion, whatever the origins are.
    if (clip.isEmpty()) {
        *lpRect = {0, 0, 0, 0};
        return NULLREGION;
    }
    const QRect box = clip.boundingRect();
    // QRect::right() and bottom() name the last pixel inside, while a RECT ends one past it. A box
    // at 10 with width 5 has right() 14, so the corner is 15.
    POINT corners[2] = {{box.left(), box.top()}, {box.right() + 1, box.bottom() + 1}};
    // Under a mapping that flips an axis the converted corners change places, hence the min and
    // max below.
    DPtoLP(corners, 2);
    *lpRect = {std::min(corners[0].x, corners[1].x), std::min(corners[0].y, corners[1].y),
               std::max(corners[0].x, corners[1].x), std::max(corners[0].y, corners[1].y)};
    return RegionKind(clip);
}

BOOL CDC::RectVisible(LPCRECT lpRect) const {
    if (lpRect == nullptr) {
        return FALSE;
    }
    const QRect rect = m_impl->DeviceRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
    // Partial overlap is enough to count as visible.
    return !rect.isEmpty() && m_impl->EffectiveClip().intersects(rect);
}

BOOL CDC::PtVisible(int x, int y) const {
    const POINT p = m_impl->ToDevice(x, y);
    return m_impl->EffectiveClip().contains(QPoint(p.x, p.y));
}

BOOL CDC::PtVisible(POINT point) const {
    return PtVisible(point.x, point.y);
}

int CDC::SelectClipRgn(CRgn* pRgn) {
    return SelectClipRgn(pRgn, RGN_COPY);
}

int CDC::SelectClipRgn(CRgn* pRgn, int nMode) {
    auto& clip = m_impl->state.clip;
    // Only RGN_COPY has a meaning without a region: it removes the clip. The other modes leave the
    // clip alone and report an error.
    if (pRgn == nullptr) {
        if (nMode != RGN_COPY) {
            return RGN_ERROR;
        }
        clip.reset();
        return RegionKind(m_impl->EffectiveClip());
    }
    const auto region = gdi::Lookup<RegionData>(pRgn->m_hObject);
    if (region == nullptr) {
        return RGN_ERROR;
    }
    // The region's coordinates are taken as device pixels, with no mapping applied. With no clip
    // set, RGN_DIFF thus cuts a hole in the whole plane.
    const QRegion current = clip.has_value() ? *clip : QRegion(kWholePlane);
    switch (nMode) {
        case RGN_COPY:
            clip = region->m_region;
            break;
        case RGN_AND:
            clip = current & region->m_region;
            break;
        case RGN_OR:
            clip = current | region->m_region;
            break;
        case RGN_XOR:
            clip = current ^ region->m_region;
            break;
        case RGN_DIFF:
            clip = current - region->m_region;
            break;
        default:
            return RGN_ERROR;
    }
    return RegionKind(m_impl->EffectiveClip());
}

// Returns a region kind, not the previous object. Null is an error here, whereas SelectClipRgn
// takes it as a request to remove the clip.
int CDC::SelectObject(CRgn* pRgn) {
    return pRgn != nullptr ? SelectClipRgn(pRgn, RGN_COPY) : RGN_ERROR;
}
