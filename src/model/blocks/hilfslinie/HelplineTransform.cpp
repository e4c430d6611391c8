// The help line's transform and its parallel line: both change the points
// and keep the line's kind words.

#include <cmath>

#include "geometry/OffsetContour.h"
#include "geometry/Spline.h"
#include "geometry/SplinePos.h"
#include "geometry/TypedArrays.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"

namespace {

// A line whose ends meet within this share of its length is offset as a
// closed contour.
constexpr double kGeschlossenAnteil = 0.05;
// A crossing that encloses more than this share of the length is a real
// loop, whose offset would be cut apart; such lines are offset plainly.
constexpr double kSchleifenAnteil = 0.01;
constexpr double kKreuzungsToleranz = 0.5;
constexpr int kOptionOffen = OffsetFlags::RemoveLoops;
constexpr int kOptionGeschlossen = OffsetFlags::RemoveLoops | OffsetFlags::RebuildJoints;
// Distances below this do not move a line.
constexpr float kMinVersatz = 1.0F;
// An end of the line within this of the nearest position.
constexpr double kEndToleranz = 0.1;
constexpr double kGradZuRad = 0.017453292519943295;

// Three points that are not on one line determine an affine map, so testing these is enough. The
// long distance of 1000 exposes small factors: a scale of 1.001 moves b by 1 and is not an
// identity.
bool IsIdentity(const CTransform2D& m) {
    const CFloatVect a = m.Transform(CFloatVect(0, 0));
    const CFloatVect b = m.Transform(CFloatVect(1000, 0));
    const CFloatVect c = m.Transform(CFloatVect(0, 1000));
    constexpr double kEps = 1e-3;
    return std::abs(a.x) < kEps && std::abs(a.y) < kEps && std::abs(b.x - 1000) < kEps &&
           std::abs(b.y) < kEps && std::abs(c.x) < kEps && std::abs(c.y - 1000) < kEps;
}

}  // namespace

// The arguments are the new absolute values, not increments. The old transform is undone and the
// new one applied in a single step, so going from scale 2 to 3 stretches the points by 1.5. That
// change is returned.
CTransform2D CHelplineBaustein::SetTransform(double scaleX, double scaleY, double angle,
                                             double slant) {
    CTransform2D alt;
    GetTransform(alt);
    CTransform2D neu;
    neu.Set(scaleX, scaleY, angle, slant);
    const CTransform2D change = CTransform2D::Multiply(alt.Inverse(), neu);
    // Must happen before the points are mapped, so that the loop below works on the converted
    // line. An unchanged transform leaves the circle a circle.
    if (m_bCircle != 0 && !IsIdentity(change)) {
        ConvertToPolyline();
    }
    // Works in absolute coordinates about m_RefPoint, which itself stays in place.
    const auto map = [&](const CFloatVect& p) {
        return change.Transform(p - m_RefPoint) + m_RefPoint;
    };
    for (CFloatVect& corner : m_Frame) {
        corner = map(corner);
    }
    // Kept in a local until the loop is done, because the points are still relative to the old
    // m_Origin. With the reference at 0, origin 10, point 5 and a scale of 2, the origin becomes
    // 20 and the point 30 - 20 = 10.
    const CFloatVect origin = map(m_Origin);
    for (int i = 0; i < m_Points.GetSize(); ++i) {
        CSFloatVect& p = m_Points.ElementAt(i);
        const CFloatVect moved = map(p + m_Origin) - origin;
        // Writing only the coordinates leaves the point's kind untouched.
        p.x = moved.x;
        p.y = moved.y;
    }
    m_Origin = origin;
    m_dScaleX = scaleX;
    m_dScaleY = scaleY;
    m_dAngle = angle;
    m_dSlant = slant;
    RecalcExtents();
    CRect unused;
    InvalidateAttachedTexts(unused);
    return change;
}

// Starts from the saved points each time, not from the current ones, so repeated calls do not add
// up: 5 followed by 8 gives an offset of 8, not 13. Circles are left alone.
void CHelplineBaustein::OffsetLine(float distance) {
    if (m_bCircle != 0) {
        return;
    }
    if (!HasSavedState()) {
        SaveState();
    }
    if (m_pSavedPoints == nullptr || std::abs(distance) < kMinVersatz) {
        return;
    }
    CSFloatVectArray points(*m_pSavedPoints);
    CSpline spline;
    spline.Create(points, 0, -1, -1);
    const double length = spline.GetLength();
    // The tolerance grows with the line: at a length of 2000, ends up to 100 apart count as
    // closed.
    int option =
        points.IsClosedWithin(kGeschlossenAnteil * length) ? kOptionGeschlossen : kOptionOffen;
    CXPointArray crossings;
    if (spline.FindSelfIntersections(kKreuzungsToleranz, crossings)) {
        for (int i = 0; i < crossings.GetSize(); ++i) {
            const CXPoint& x = crossings.GetAt(i);
            const double a = spline.GetLengthAt(x.t1, x.segment1);
            const double b = spline.GetLengthAt(x.t2, x.segment2);
            // b - a is the stretch of curve between the two passes through the crossing. At a
            // length of 2000, one such stretch above 20 is enough to switch the options off.
            if (b - a > kSchleifenAnteil * length) {
                option = 0;
                break;
            }
        }
    }
    OffsetContour(points, distance, option, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                  nullptr);
    m_Points.Copy(points);
    ResetTransform();
    SetHelplinesChanged(true);
}

// Signed distance of a design point from the saved line, the same line that OffsetLine starts
// from. It may save the state first, so it is not a pure query. Circles, fewer than two points and
// a failed spline give 0.
double CHelplineBaustein::OffsetDistanceTo(const CFloatVect& point) {
    if (m_bCircle != 0) {
        return 0;
    }
    if (!HasSavedState()) {
        SaveState();
    }
    CFloatVect savedOrigin;
    GetSavedOriginRaw(savedOrigin);
    // The saved points belong to the saved origin, which can differ from m_Origin.
    const CFloatVect p = point - savedOrigin;
    if (m_pSavedPoints == nullptr || m_pSavedPoints->GetSize() <= 1) {
        return 0;
    }
    CSpline spline;
    if (spline.Create(*m_pSavedPoints, 0, -1, -1) == 0) {
        return 0;
    }
    const double length = spline.GetLength();
    double t = 0;
    int16_t segment = 0;
    double d = spline.GetNearestPos(p, &t, &segment);
    const CSplinePos pos(t, segment, 0);
    const double s = spline.GetLengthAtPos(pos);
    const CFloatVect tangent = spline.GetTangentAtPos(pos);
    const bool atStart = s == 0;
    // At an end the point may lie beyond the line, so its distance is measured square to the
    // tangent there. With the end at (0, 0), tangent (1, 0) and p at (3, 4), d shrinks from 5 to
    // 4.
    if (atStart || (s > length - kEndToleranz && s < length + kEndToleranz)) {
        const CFloatVect end = atStart ? m_pSavedPoints->GetAt(0)
                                       : m_pSavedPoints->GetAt(m_pSavedPoints->GetSize() - 1);
        const CFloatVect v = p - end;
        const double alpha = (std::atan2(v.y, v.x) - std::atan2(tangent.y, tangent.x)) / kGradZuRad;
        d = std::abs(d * std::sin(alpha * kGradZuRad));
    }
    const CFloatVect m = p - spline.GetPointAtPos(pos);
    const double cross = double(tangent.x) * m.y - double(tangent.y) * m.x;
    // The sign tells the side: for the tangent (1, 0), a point offset by (0, 5) gives -5 and one
    // offset by (0, -5) gives 5.
    return cross > 0 ? -d : d;
}
