// The block base's frame and transform values, its position and its
// rectangles.

#include <algorithm>
#include <cmath>

#include "geometry/GeoConstants.h"
#include "geometry/GeoMath.h"
#include "model/blocks/Baustein.h"

namespace {

// Rounded coordinates of the block rectangles stay within this bound, so
// that a box moved by the origin cannot overflow an int even for the values
// of a damaged file; real designs lie far inside it.
constexpr int kMaxRectCoordinate = 1000000000;

// The bound leaves room for one addition: a box edge and an origin both at 1,000,000,000 add up to
// 2,000,000,000, still below the int maximum of 2,147,483,647. The callers below that offset a box
// rely on this.
int RoundCoordinate(float value) {
    return std::clamp(RoundToInt(value), -kMaxRectCoordinate, kMaxRectCoordinate);
}

CRect RoundedRect(const CFloatVect& min, const CFloatVect& max) {
    return CRect(RoundCoordinate(min.x), RoundCoordinate(min.y), RoundCoordinate(max.x),
                 RoundCoordinate(max.y));
}

CPoint Rounded(const CFloatVect& p) {
    return CPoint(RoundCoordinate(p.x), RoundCoordinate(p.y));
}

// The result lies between -180 and 180 and follows the coordinate axes: from (0, 0) to (0, 10) it
// is 90. Two equal points give 0.
double AngleDegrees(const CFloatVect& from, const CFloatVect& to) {
    return std::atan2(double(to.y) - from.y, double(to.x) - from.x) * kDegreesPerRadian;
}

}  // namespace

void CBaustein::GetTransformValues(double& scaleX, double& scaleY, double& angle,
                                   double& slant) const {
    scaleX = m_dScaleX;
    scaleY = m_dScaleY;
    angle = m_dAngle;
    slant = m_dSlant;
}

void CBaustein::GetTransform(CTransform2D& matrix) const {
    double scaleX, scaleY, angle, slant;
    GetTransformValues(scaleX, scaleY, angle, slant);
    matrix.Set(scaleX, scaleY, angle, slant);
}

// A missing block counts as an untransformed one: both scales 100 percent, no angle, no slant.
void CBaustein::GetTransform(const CBaustein* block, CTransform2D& matrix) {
    if (block == nullptr) {
        matrix.Set(100.0, 100.0, 0.0, 0.0);
    } else {
        block->GetTransform(matrix);
    }
}

// The caller gets a copy, so CalcDragTransform can drag and rotate it without touching the block.
void CBaustein::GetFrame(CTransformFrame& frame, int /*which*/) const {
    for (int i = 0; i < 4; ++i) {
        frame.P[i] = m_Frame[i];
    }
    frame.R = m_RefPoint;
}

// Takes the given corners as the block's unscaled shape: both scales restart at 100 whatever the
// edge lengths, and only angle and slant are read from the corners. Box and origin stay as they
// are.
void CBaustein::SetFrameFromCorners(const CTransformFrame& frame) {
    for (int i = 0; i < 4; ++i) {
        m_Frame[i] = frame.P[i];
    }
    m_RefPoint = frame.R;
    m_dScaleX = 100.0;
    m_dScaleY = 100.0;
    // The block's angle is the negated direction of edge 0-1, as in CalcDragTransform. With
    // corners (0, 0), (0, 10), (-10, 10) the edges point to 90 and 180, so the angle is -90 and
    // the slant 180 - 90 - 90 = 0.
    m_dAngle = -AngleDegrees(m_Frame[0], m_Frame[1]);
    m_dSlant = AngleDegrees(m_Frame[1], m_Frame[2]) + m_dAngle - 90.0;
}

// Reference point, origin and box are not recorded here, so putting the state back fits only a
// block that has not been moved in between.
CBaustein::RahmenZustand CBaustein::GetRahmenZustand() const {
    RahmenZustand zustand;
    for (int i = 0; i < 4; ++i) {
        zustand.ecken[i] = m_Frame[i];
    }
    zustand.scaleX = m_dScaleX;
    zustand.scaleY = m_dScaleY;
    zustand.angle = m_dAngle;
    zustand.slant = m_dSlant;
    zustand.modified = m_bModified;
    return zustand;
}

void CBaustein::SetRahmenZustand(const RahmenZustand& zustand) {
    for (int i = 0; i < 4; ++i) {
        m_Frame[i] = zustand.ecken[i];
    }
    m_dScaleX = zustand.scaleX;
    m_dScaleY = zustand.scaleY;
    m_dAngle = zustand.angle;
    m_dSlant = zustand.slant;
    m_bModified = zustand.modified;
}

// Rebuilds the upright frame from the box, which is relative to the origin. Origin (100, 50) and
// box (-10, -5) to (10, 5) give the corners (90, 45), (110, 45), (110, 55), (90, 55). This corner
// order makes edge 0-1 the width and edge 0-3 the height. The reference point is kept.
void CBaustein::ResetTransform() {
    m_dScaleX = 100.0;
    m_dScaleY = 100.0;
    m_dAngle = 0.0;
    m_dSlant = 0.0;
    m_Frame[0] = m_Origin + m_BoxMin;
    m_Frame[1] = m_Origin + CFloatVect(m_BoxMax.x, m_BoxMin.y);
    m_Frame[2] = m_Origin + m_BoxMax;
    m_Frame[3] = m_Origin + CFloatVect(m_BoxMin.x, m_BoxMax.y);
    m_bModified = 0;
}

// The combined matrix is split up again because SetTransform takes scales, angle and slant; a
// translation in the matrix is therefore not passed on.
void CBaustein::ApplyTransform(const CTransform2D& matrix) {
    CTransform2D own;
    GetTransform(own);
    double scaleX, scaleY, angle, slant;
    CTransform2D::Multiply(own, matrix).Decompose(scaleX, scaleY, angle, slant);
    SetTransform(scaleX, scaleY, angle, slant);
}

// Ignores the values and reports an identity change. With it, DragHandle's ApplyLinear keeps the
// vector to the reference point as it was, and the stored values stay unchanged.
CTransform2D CBaustein::SetTransform(double, double, double, double) {
    return CTransform2D(1.0, 0.0, 0.0, 1.0, 0.0, 0.0);
}

// Does not touch the frame corners; ResetTransform derives them from the new box.
void CBaustein::SetBox(const CFloatVect& boxMin, const CFloatVect& boxMax) {
    m_BoxMin = boxMin;
    m_BoxMax = boxMax;
}

CFloatVect CBaustein::GetOrigin() const {
    return m_Origin;
}

// Carries the frame and the reference point along and works on each call, since it neither tests
// nor sets the moved mark that limits MoveBy.
CFloatVect CBaustein::SetOrigin(const CFloatVect& origin) {
    const CFloatVect old = m_Origin;
    const CFloatVect offset = origin - old;
    for (CFloatVect& corner : m_Frame) {
        corner += offset;
    }
    m_RefPoint += offset;
    m_Origin = origin;
    return old;
}

// Frame and reference point stay where they are; only what is computed from box plus origin
// shifts.
CFloatVect CBaustein::SetOriginRaw(const CFloatVect& origin) {
    const CFloatVect old = m_Origin;
    m_Origin = origin;
    return old;
}

// Moves once until ClearMoved is called, so a block reached twice in one pass shifts only once. A
// refused call returns false and changes nothing. The box needs no change, being relative to the
// origin.
bool CBaustein::MoveBy(const CFloatVect& offset) {
    if (m_bMoved != 0) {
        return false;
    }
    m_bMoved = 1;
    for (CFloatVect& corner : m_Frame) {
        corner += offset;
    }
    m_RefPoint += offset;
    m_Origin += offset;
    return true;
}

bool CBaustein::ClearMoved() {
    const bool wasMoved = m_bMoved != 0;
    m_bMoved = 0;
    return wasMoved;
}

CFloatVect CBaustein::GetRefPoint() const {
    return m_RefPoint;
}

CFloatVect CBaustein::SetRefPoint(const CFloatVect& point) {
    const CFloatVect old = m_RefPoint;
    m_RefPoint = point;
    return old;
}

// The rectangle is relative to the origin; callers that need design coordinates offset it by the
// rounded origin.
void CBaustein::GetBoundRect(CRect& rect) const {
    rect = RoundedRect(m_BoxMin, m_BoxMax);
    // An empty box still covers one unit, so that it can be hit and drawn.
    if (rect.left == rect.right) {
        ++rect.right;
    }
    if (rect.top == rect.bottom) {
        ++rect.bottom;
    }
}

void CBaustein::GetBoundRectWithRef(CRect& rect) const {
    GetBoundRect(rect);
    rect.OffsetRect(Rounded(m_Origin));
    // The reference point is already in design coordinates, so it joins only after the box has
    // been offset.
    const CPoint ref = Rounded(m_RefPoint);
    rect.left = std::min<LONG>(rect.left, ref.x);
    rect.top = std::min<LONG>(rect.top, ref.y);
    rect.right = std::max<LONG>(rect.right, ref.x);
    rect.bottom = std::max<LONG>(rect.bottom, ref.y);
}

void CBaustein::GetBoundRectWithRef(const CBaustein* block, CRect& rect) {
    if (block == nullptr) {
        rect.SetRectEmpty();
    } else {
        block->GetBoundRectWithRef(rect);
    }
}

void CBaustein::GetFrameRect(CRect& rect) const {
    CTransformFrame frame;
    GetFrame(frame, 0);
    rect = frame.GetBoundRect();
}

void CBaustein::GetHelplineRect(CRect& rect) const {
    GetBoundRect(rect);
}

void CBaustein::GetStitchRect(CFloatRect& rect) const {
    rect = CFloatRect(0, 0, 1, 1);
}

void CBaustein::GetCenter(CFloatVect& point) const {
    point = m_Origin + (m_BoxMin + m_BoxMax) * 0.5;
}

void CBaustein::GetMinCorner(CFloatVect& point) const {
    point = m_Origin + m_BoxMin;
}

void CBaustein::GetMaxCorner(CFloatVect& point) const {
    point = m_Origin + m_BoxMax;
}

// Shifts corners 1 and 2 along x only, which gives the width just for an upright frame. The stored
// scale does not follow.
void CBaustein::SetFrameWidth(double width) {
    m_Frame[1].x = float(m_Frame[0].x + width);
    m_Frame[2].x = float(m_Frame[3].x + width);
}

bool CBaustein::IntersectsRect(const CRect& rect) const {
    CRect own;
    GetBoundRect(own);
    own.OffsetRect(Rounded(m_Origin));
    // IntersectRect needs left <= right and top <= bottom, so both rectangles are put in order
    // first.
    own.NormalizeRect();
    CRect other = rect;
    other.NormalizeRect();
    CRect both;
    return both.IntersectRect(&own, &other);
}

// Only the lowest bit of m_bVisible decides whether the block takes part.
bool CBaustein::IsInsideRect(const CRect& rect, CNeedleSet needles) const {
    if ((m_bVisible & 1) == 0 || !PassesNeedleFilter(needles)) {
        return false;
    }
    CRect own;
    if (IsCircle()) {
        GetHelplineRect(own);
    } else {
        GetBoundRect(own);
    }
    own.OffsetRect(Rounded(m_Origin));
    own.NormalizeRect();
    CRect other = rect;
    other.NormalizeRect();
    CRect both;
    both.IntersectRect(&own, &other);
    // The block lies inside when the overlap is the whole block: 10 to 20 against 0 to 30 leaves
    // 10 to 20, while against 0 to 15 it leaves 10 to 15 and fails.
    return both.EqualRect(&own);
}

// A full filter passes even a block without needles; a narrower one needs at least one needle in
// common.
bool CBaustein::PassesNeedleFilter(const CNeedleSet& needles) const {
    if (needles.IsFull()) {
        return true;
    }
    CNeedleSet own;
    GetNeedleSet(own);
    return !(own & needles).IsEmpty();
}
