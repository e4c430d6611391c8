// Clipping of CDC. The clip region lives in device pixels, so a later
// change of the mapping does not move it.

#include "platform/gdi/DC.h"

#include "platform/gdi/DCImpl.h"

#include <algorithm>

namespace {

// The whole drawing plane, for excluding from "no clip region".
const QRect kWholePlane(QPoint(-CDC::Impl::kDeviceLimit, -CDC::Impl::kDeviceLimit),
                        QPoint(CDC::Impl::kDeviceLimit, CDC::Impl::kDeviceLimit));

}  // namespace

int CDC::IntersectClipRect(int x1, int y1, int x2, int y2) {
    const QRect rect = m_impl->DeviceRect(x1, y1, x2, y2);
    auto& clip = m_impl->state.clip;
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
    clip = (clip.has_value() ? *clip : QRegion(kWholePlane)) - QRegion(rect);
    return RegionKind(m_impl->EffectiveClip());
}

int CDC::ExcludeClipRect(LPCRECT lpRect) {
    if (lpRect == nullptr) {
        return RGN_ERROR;
    }
    return ExcludeClipRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

int CDC::SelectClipRgn(std::nullptr_t) {
    m_impl->state.clip.reset();
    return RegionKind(m_impl->EffectiveClip());
}

int CDC::GetClipBox(LPRECT lpRect) const {
    if (lpRect == nullptr) {
        return RGN_ERROR;
    }
    const QRegion clip = m_impl->EffectiveClip();
    if (clip.isEmpty()) {
        *lpRect = {0, 0, 0, 0};
        return NULLREGION;
    }
    const QRect box = clip.boundingRect();
    POINT corners[2] = {{box.left(), box.top()}, {box.right() + 1, box.bottom() + 1}};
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
    return !rect.isEmpty() && m_impl->EffectiveClip().intersects(rect);
}

BOOL CDC::PtVisible(int x, int y) const {
    const POINT p = m_impl->ToDevice(x, y);
    return m_impl->EffectiveClip().contains(QPoint(p.x, p.y));
}

BOOL CDC::PtVisible(POINT point) const {
    return PtVisible(point.x, point.y);
}
