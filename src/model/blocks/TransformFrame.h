#pragma once
// The frame through which a block is edited: a parallelogram of four corners
// P0 to P3 (edges P0-P1, P1-P2, P2-P3, P3-P0) and the reference point R, the
// centre of rotation, slant and scaling. A value record: the block base fills
// one from its corners, lets a handle drag it and turns the dragged frame
// back into transform values. Arithmetic runs in double precision on the
// float coordinates and is stored back as floats.

#include "geometry/FloatRect.h"
#include "geometry/FloatVect.h"
#include "platform/core/Rect.h"

class CDC;
class CTransform2D;

// Handle codes of a selected block, as its handle hit test reports them.
enum HandleCode : int {
    kHandleNone = 0,
    kHandleInside = 1,
    kHandleCorner0 = 2,  // to kHandleCorner0 + 3 for corner 3
    kHandleEdge01 = 6,
    kHandleEdge12 = 7,
    kHandleEdge23 = 8,
    kHandleEdge30 = 9,
    kHandleRefPoint = 10,
};

// Mode bits the block-editing mouse tool adds to a handle code.
constexpr int kHandleProportional = 0x100;  // Shift held
constexpr int kHandleCtrl = 0x200;          // Ctrl held; chooses the copy cursor
constexpr int kHandleSymmetric = 0x400;     // Ctrl held: about the centre
constexpr int kHandleModeMask = 0x700;

// Flags of CTransformFrame::Draw.
constexpr int kFrameEdgeCircles = 1;  // circles at the edge midpoints
constexpr int kFrameNoRefMarker = 2;  // no marker at the reference point

class CTransformFrame {
public:
    CFloatVect P[4];  // the corners
    CFloatVect R;     // the reference point

    CTransformFrame() = default;
    // Copies the five points and keeps this record's drawn rectangle.
    CTransformFrame(const CTransformFrame& other) : R(other.R) { CopyPoints(other); }
    CTransformFrame& operator=(const CTransformFrame& other);
    // Exact float equality of the five points; the rectangle is not compared.
    bool operator==(const CTransformFrame& other) const;

    // Size handles (first selection state): corners by the corner rule,
    // edges parallel to themselves; mode bits 0x100 proportional, 0x400
    // symmetric. The reference point keeps its place relative to the frame.
    void DragHandle(int code, const CFloatVect& offset);
    // Rotate handles at the corners, slant handles on the edges (second
    // selection state); only the low byte of the code counts.
    void DragHandle2(int code, const CFloatVect& offset);
    // The intersection of the line through the origin along u with the line
    // through p along w: the part of p along u when p is split into a vector
    // along u and one along w. Parallel directions give (0, 0).
    static CFloatVect IntersectLines(const CFloatVect& u, const CFloatVect& p, const CFloatVect& w);

    // Dotted outline in the context's text colour, with the markers the
    // flags ask for (kFrame...).
    void Draw(CDC* dc, int flags) const;
    // The filled parallelogram; a negative hatch style fills solid. Keeps the
    // device rectangle drawn.
    void DrawFilled(CDC* dc, int hatch);
    CRect GetDrawnRect() const { return m_drawnRect; }

    // Axis-parallel frame of the size at P0; R stays.
    void SetFromSize(double dx, double dy);
    // Moves the frame so that P0 lies on the point.
    void MoveTo(const CFloatVect& point);
    // Slant, then rotation, about R.
    void RotateSlant(double angle, double slant);
    // Every corner p becomes R + M(p - R), with the matrix's translation.
    void Transform(const CTransform2D* matrix);
    // Rotates all five points about (0, 0) as CTransform2D::SetRotation does.
    void Rotate(double angle);
    // Stretches the edges P0-P1 and P3-P2 by the factor.
    void Stretch(double factor);
    // Moves the sides inward: a the side P3-P0, b the side P1-P2, c the edge
    // P2-P3, d the edge P0-P1; negative values move outward.
    void Inset(int a, int b, int c, int d);
    // Adds the offset to all five points.
    void Apply(const CFloatVect& offset);
    void SetReferencePoint(double x, double y) { R = CFloatVect(x, y); }
    CFloatVect GetReferencePoint() const { return R; }

    CFloatVect GetCenter() const;
    CFloatRect GetFloatBoundRect() const;
    CRect GetBoundRect() const;
    // (width, height) of the float bounding rectangle.
    CFloatVect GetBoundSize() const;
    double GetFirstEdgeLength() const;

private:
    void CopyPoints(const CTransformFrame& other);
    // Drags corner `corner` by the corner rule.
    void DragCorner(int corner, const CFloatVect& offset, bool proportional);
    // Moves R with the frame from the old edge vectors e1 = P1 - P0 and
    // e2 = P2 - P0 and the old offset q = R - P0.
    void CarryReferencePoint(const CFloatVect& e1, const CFloatVect& e2, const CFloatVect& q);

    CRect m_drawnRect;
};
