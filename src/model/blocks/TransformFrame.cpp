/*
 * Turns drags and numeric edits into new corners of a parallelogram. IntersectLines splits a size
 * or slant offset into parts along the frame's own edges, and the corners take those parts, which
 * keeps opposite edges parallel. These drags note the old edge vectors and R's offset before a
 * corner moves, and CarryReferencePoint then puts R back at the same relative place.
 */
#include "model/blocks/TransformFrame.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "geometry/GeoConstants.h"
#include "geometry/GeoMath.h"
#include "geometry/Transform2D.h"

namespace {

// The frame's arithmetic in double precision; stored back as floats.
struct Vec {
    double x = 0.0;
    double y = 0.0;
    Vec() = default;
    Vec(double xIn, double yIn) : x(xIn), y(yIn) {}
    explicit Vec(const CFloatVect& v) : x(v.x), y(v.y) {}
    Vec operator+(const Vec& o) const { return Vec(x + o.x, y + o.y); }
    Vec operator-(const Vec& o) const { return Vec(x - o.x, y - o.y); }
    Vec operator*(double f) const { return Vec(x * f, y * f); }
    double Length() const { return std::sqrt(x * x + y * y); }
    CFloatVect Float() const { return CFloatVect(x, y); }
};

// Below this the old edge vectors span no area; the same bound under which
// CTransform2D::Inverse gives up.
constexpr double kCollapsedFrameArea = 0.00001;

Vec Diff(const CFloatVect& a, const CFloatVect& b) {
    return Vec(a) - Vec(b);
}

void Add(CFloatVect& p, const Vec& d) {
    p = (Vec(p) + d).Float();
}

void Subtract(CFloatVect& p, const Vec& d) {
    p = (Vec(p) - d).Float();
}

Vec Intersect(const Vec& u, const Vec& p, const Vec& w) {
    return Vec(CTransformFrame::IntersectLines(u.Float(), p.Float(), w.Float()));
}

// A vector brought to a length; a zero vector stays zero.
Vec WithLength(const Vec& v, double length) {
    const double old = v.Length();
    return old == 0.0 ? v : v * (length / old);
}

double AngleDegrees(const Vec& v) {
    return std::atan2(v.y, v.x) * kDegreesPerRadian;
}

}  // namespace

CTransformFrame& CTransformFrame::operator=(const CTransformFrame& other) {
    CopyPoints(other);
    return *this;
}

void CTransformFrame::CopyPoints(const CTransformFrame& other) {
    std::copy(std::begin(other.P), std::end(other.P), std::begin(P));
    R = other.R;
}

bool CTransformFrame::operator==(const CTransformFrame& other) const {
    return std::equal(std::begin(P), std::end(P), std::begin(other.P)) && R == other.R;
}

CFloatVect CTransformFrame::IntersectLines(const CFloatVect& uIn, const CFloatVect& pIn,
                                           const CFloatVect& wIn) {
    const double ux = uIn.x, uy = uIn.y, px = pIn.x, py = pIn.y, wx = wIn.x, wy = wIn.y;
    // A vertical u has no slope uy / ux, so this case is split off; a zero u lands here too and
    // counts as vertical.
    if (ux == 0.0) {
        return wx == 0.0 ? CFloatVect(0, 0) : CFloatVect(0, py - wy * px / wx);
    }
    if (wx == 0.0) {
        return CFloatVect(px, uy * px / ux);
    }
    // The lines y = (uy / ux) x and y = py + (wy / wx)(x - px) are set equal. With u = (2, 0), p =
    // (3, 4), w = (1, 1): s = -1 and x = (4 - 3) / -1 = -1, so p splits into (-1, 0) along u and
    // (4, 4) along w.
    const double s = uy / ux - wy / wx;
    if (s == 0.0) {
        return CFloatVect(0, 0);
    }
    const double x = (py - wy * px / wx) / s;
    return CFloatVect(x, uy * x / ux);
}

// The corner opposite C stays put, and each neighbour takes the part of the move that runs along
// the other neighbour's edge. On a square of side 10 at the origin, corner 0 dragged by (2, 3)
// gives P0 = (2, 3), P1 = (10, 3), P3 = (2, 10).
void CTransformFrame::DragCorner(int corner, const CFloatVect& offset, bool proportional) {
    CFloatVect& c = P[corner];
    CFloatVect& n1 = P[(corner + 1) % 4];
    CFloatVect& n2 = P[(corner + 3) % 4];
    const Vec t(offset);
    const Vec toN1 = Diff(n1, c);
    const Vec toN2 = Diff(n2, c);
    const Vec a = Intersect(toN1, t, toN2);  // the part of T along the edge C-N1
    Vec b = Intersect(toN2, t, toN1);        // the part along the edge C-N2
    if (!proportional) {
        Add(c, t);
        Add(n1, b);
        Add(n2, a);
        return;
    }
    // The component along C-N1 comes from the mouse; both edges scale by the
    // same ratio r, and the edge C-N2 keeps its direction v.
    const double n1Length = toN1.Length();
    if (n1Length != 0.0) {
        // The same drag in proportion: r = |(10, 0) - (2, 0)| / 10 = 0.8, v = (0, 10), b = (0, 10)
        // - (0, 8) = (0, 2), so the corner lands on (2, 2). r is never negative; a drag past N2
        // shows in the direction of v.
        const double r = (toN1 - a).Length() / n1Length;
        const Vec v = WithLength(toN2 - b, toN2.Length());
        b = toN2 - v * r;
    }
    Add(c, a + b);
    Add(n1, b);
    Add(n2, a);
}

// Expects the corners already moved, and e1, e2 and q taken before that. e2 is the diagonal, yet
// its cross product with e1 is still the frame's area, because e2 is e1 plus the side P1-P2.
void CTransformFrame::CarryReferencePoint(const CFloatVect& e1, const CFloatVect& e2,
                                          const CFloatVect& q) {
    // A collapsed old frame has no mapping (the matrix inverse would give the
    // identity and throw R off): R then keeps its offset from P0.
    if (std::fabs(e1.Cross(e2)) < kCollapsedFrameArea) {
        R = (Vec(P[0]) + Vec(q)).Float();
        return;
    }
    CTransform2D mapping;
    mapping.SetMapping(e1, e2, P[1] - P[0], P[2] - P[0]);
    R = (Vec(P[0]) + Vec(mapping.Transform(q))).Float();
}

void CTransformFrame::DragHandle(int code, const CFloatVect& offset) {
    // 0x402 splits into mode 0x400 and code 2, corner 0; with the mode bit left in, the switch
    // would fall to its default.
    const int mode = code & kHandleModeMask;
    code &= ~kHandleModeMask;
    const bool proportional = (mode & kHandleProportional) != 0;
    const bool symmetric = (mode & kHandleSymmetric) != 0;
    const CFloatVect e1 = P[1] - P[0];
    const CFloatVect e2 = P[2] - P[0];
    const CFloatVect q = R - P[0];
    const Vec t(offset);

    // An edge moves parallel to itself along the two sides that meet it; the
    // symmetric mode moves the opposite edge the other way.
    auto dragEdge = [&](int first, int second, const Vec& side, const Vec& along) {
        // The share of the offset along the edge itself is dropped. An offset of (3, 4) on edge
        // P1-P2 of an axis-parallel frame gives d = (3, 0); the symmetric mode then changes the
        // width by twice that.
        const Vec d = Intersect(side, t, along);
        Add(P[first], d);
        Add(P[second], d);
        if (symmetric) {
            Subtract(P[(first + 2) % 4], d);
            Subtract(P[(second + 2) % 4], d);
        }
    };
    switch (code) {
    case kHandleCorner0:
    case kHandleCorner0 + 1:
    case kHandleCorner0 + 2:
    case kHandleCorner0 + 3: {
        const int corner = code - kHandleCorner0;
        DragCorner(corner, offset, proportional);
        // The first call left the opposite corner in place; it is now dragged by the reversed
        // offset, split along the edges as already changed.
        if (symmetric) {
            DragCorner((corner + 2) % 4, offset.Negate(), proportional);
        }
        break;
    }
    case kHandleEdge01:
        dragEdge(0, 1, Diff(P[3], P[0]), Diff(P[1], P[0]));
        break;
    case kHandleEdge12:
        dragEdge(1, 2, Diff(P[0], P[1]), Diff(P[2], P[1]));
        break;
    case kHandleEdge23:
        dragEdge(2, 3, Diff(P[0], P[3]), Diff(P[2], P[3]));
        break;
    case kHandleEdge30:
        dragEdge(3, 0, Diff(P[1], P[0]), Diff(P[3], P[0]));
        break;
    case kHandleRefPoint:
        Add(R, t);
        // Going on to CarryReferencePoint would rebuild R from the old q and undo this move.
        return;
    default:
        return;  // nothing is dragged, so R stays too
    }
    CarryReferencePoint(e1, e2, q);
}

void CTransformFrame::DragHandle2(int code, const CFloatVect& offset) {
    code &= 0xFF;
    const CFloatVect e1 = P[1] - P[0];
    const CFloatVect e2 = P[2] - P[0];
    const CFloatVect q = R - P[0];
    const Vec t(offset);

    // The dragged edge slides along its own direction; the opposite one stays.
    auto slideEdge = [&](int first, int second, const Vec& along, const Vec& side) {
        // Both ends shift by the same d along the edge, so its length and its distance from the
        // opposite edge stay, and with them the area.
        const Vec d = Intersect(along, t, side);
        Add(P[first], d);
        Add(P[second], d);
        CarryReferencePoint(e1, e2, q);
    };
    switch (code) {
    case kHandleCorner0:
    case kHandleCorner0 + 1:
    case kHandleCorner0 + 2:
    case kHandleCorner0 + 3: {
        const Vec v = Diff(P[code - kHandleCorner0], R);
        // Only the change of direction seen from R counts, not the distance dragged. A step from
        // 179 to -179 degrees gives -358, which is the same turn as 2.
        const double delta = AngleDegrees(v + t) - AngleDegrees(v);
        CTransform2D rotation;
        rotation.SetRotation(-delta);
        for (CFloatVect& p : P) {
            p = (Vec(R) + Vec(rotation.Transform(p - R))).Float();
        }
        break;
    }
    case kHandleEdge01:
        slideEdge(0, 1, Diff(P[0], P[1]), Diff(P[2], P[1]));
        break;
    case kHandleEdge12:
        slideEdge(1, 2, Diff(P[1], P[2]), Diff(P[1], P[0]));
        break;
    case kHandleEdge23:
        slideEdge(2, 3, Diff(P[0], P[1]), Diff(P[2], P[1]));
        break;
    case kHandleEdge30:
        slideEdge(0, 3, Diff(P[0], P[3]), Diff(P[2], P[3]));
        break;
    case kHandleRefPoint:
        Add(R, t);
        break;
    default:
        break;
    }
}

void CTransformFrame::SetFromSize(double dx, double dy) {
    const Vec p0(P[0]);
    P[1] = (p0 + Vec(dx, 0)).Float();
    P[2] = (p0 + Vec(dx, dy)).Float();
    P[3] = (p0 + Vec(0, dy)).Float();
}

void CTransformFrame::MoveTo(const CFloatVect& point) {
    Apply((Vec(point) - Vec(P[0])).Float());
    // Adding a rounded difference can miss the target slightly, so P0 is set to the point itself.
    P[0] = point;
}

void CTransformFrame::RotateSlant(double angle, double slant) {
    CTransform2D shear;
    shear.SetSlant(slant);
    CTransform2D rotation;
    rotation.SetRotation(angle);
    // Slant and rotation do not commute, so the order of the factors matters.
    const CTransform2D m = CTransform2D::Multiply(shear, rotation);
    for (CFloatVect& p : P) {
        p = (Vec(R) + Vec(m.Transform(p - R))).Float();
    }
}

void CTransformFrame::Transform(const CTransform2D* matrix) {
    for (CFloatVect& p : P) {
        p = (Vec(R) + Vec(CTransform2D::Transform(matrix, p - R))).Float();
    }
}

void CTransformFrame::Rotate(double angle) {
    CTransform2D rotation;
    rotation.SetRotation(angle);
    for (CFloatVect& p : P) {
        p = rotation.Transform(p);
    }
    R = rotation.Transform(R);
}

void CTransformFrame::Stretch(double factor) {
    // P0 and P3 are the fixed ends; R is not carried along, and a factor of 0 folds the frame onto
    // the side P3-P0.
    P[1] = (Vec(P[0]) + Diff(P[1], P[0]) * factor).Float();
    P[2] = (Vec(P[3]) + Diff(P[2], P[3]) * factor).Float();
}

void CTransformFrame::Inset(int a, int b, int c, int d) {
    // Distances run along the edges, not at right angles to them. A 10 by 10 frame at the origin
    // with a, b, c, d = 1, 2, 3, 4 gets P0 = (1, 4) and P2 = (8, 7). An edge of zero length has no
    // direction and causes no move.
    const Vec u = WithLength(Diff(P[1], P[0]), 1.0);
    Add(P[0], u * a);
    Add(P[3], u * a);
    Subtract(P[1], u * b);
    Subtract(P[2], u * b);
    const Vec v = WithLength(Diff(P[3], P[0]), 1.0);
    Add(P[0], v * d);
    Add(P[1], v * d);
    Subtract(P[2], v * c);
    Subtract(P[3], v * c);
}

void CTransformFrame::Apply(const CFloatVect& offset) {
    for (CFloatVect& p : P) {
        Add(p, Vec(offset));
    }
    Add(R, Vec(offset));
}

CFloatVect CTransformFrame::GetCenter() const {
    // The diagonals of a parallelogram halve each other, so two corners are enough.
    return ((Vec(P[0]) + Vec(P[2])) * 0.5).Float();
}

CFloatRect CTransformFrame::GetFloatBoundRect() const {
    float left = P[0].x, right = P[0].x, top = P[0].y, bottom = P[0].y;
    for (const CFloatVect& p : P) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return CFloatRect(left, top, right, bottom);
}

CRect CTransformFrame::GetBoundRect() const {
    const CFloatRect r = GetFloatBoundRect();
    return CRect(RoundToInt(r.Left()), RoundToInt(r.Top()), RoundToInt(r.Right()),
                 RoundToInt(r.Bottom()));
}

CFloatVect CTransformFrame::GetBoundSize() const {
    const CFloatRect r = GetFloatBoundRect();
    return CFloatVect(std::fabs(r.Width()), std::fabs(r.Height()));
}

double CTransformFrame::GetFirstEdgeLength() const {
    return Diff(P[1], P[0]).Length();
}
