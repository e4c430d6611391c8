#include "plenmora/running/RunningEmission.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "geometry/GeoConstants.h"
#include "geometry/SFloatVect.h"
#include "geometry/Spline.h"
#include "geometry/Transform2D.h"
#include "geometry/TypedArrays.h"
#include "platform/core/CrtRand.h"
#include "plenmora/parameters/RunningParameter.h"
#include "plenmora/rows/BeanStitch.h"

namespace {

// Shifts up to this fraction keep a corner in the place of the stitch after
// it; from kShiftCornerKept on the corner keeps its own place as well.
constexpr double kShiftCornerLow = 0.2;
constexpr double kShiftCornerKept = 0.8;
// Within this arc length of an open curve's ends the tangent before and after
// a position are not told apart.
constexpr double kEndZone = 1.0;
// A swing at a corner goes along the bisector, lengthened by 1 / cos of the
// half angle so that both stitches keep their distance; below this cosine (a
// hairpin) the lengthening stops growing.
constexpr double kMinCornerCosine = 0.3;
// Below this cosine the cross stitch at a corner keeps a fixed length.
constexpr double kCrossCornerCosine = 0.75;
constexpr double kCrossCornerLength = 1.3333333333333333;

bool HasMark(const CSplinePos& pos) {
    return (uint16_t(pos.tag) & kStichPosOhneSwing) != 0;
}

CSplinePos Marked(CSplinePos pos) {
    pos.tag = int16_t(uint16_t(pos.tag) | kStichPosOhneSwing);
    return pos;
}

bool IsCorner(const CSpline& spline, const CSplinePos& pos) {
    return (spline.GetPointKindAtPos(pos) & PointKind::Corner) != 0;
}

CFloatVect UnitNormal(const CFloatVect& direction) {
    CFloatVect normal = direction.GetNormal();
    normal.SetLength(1.0);
    return normal;
}

// The swing direction g and the cross-stitch direction h at a stitch point,
// from the unit normals before (e) and after (f) it.
struct PointDirections {
    CFloatVect g;
    CFloatVect h;
};

PointDirections CornerDirections(const CFloatVect& e, const CFloatVect& f) {
    PointDirections out;
    const double halfAngle = std::fabs(e.GetAngleTo(f)) * kPi / 360.0;
    const double w = std::max(std::cos(halfAngle), kMinCornerCosine);
    out.g = e + f;
    out.g.SetLength(1.0 / w);
    out.h = out.g.GetNormal();
    out.h.SetLength(w >= kCrossCornerCosine ? 1.0 / w : kCrossCornerLength);
    return out;
}

PointDirections SmoothDirections(const CFloatVect& e, const CFloatVect& f) {
    PointDirections out;
    out.g = e + f;
    out.g.SetLength(1.0);
    out.h = out.g.GetNormal();
    return out;
}

// The directions at an interior point, from the stitch arriving at it and the
// stitch leaving it.
PointDirections InnerDirections(const CSpline& spline, const CSplinePos& pos,
                                const CFloatVect& before, const CFloatVect& point,
                                const CFloatVect& after) {
    const CFloatVect e = UnitNormal(point - before);
    const CFloatVect f = UnitNormal(after - point);
    return IsCorner(spline, pos) ? CornerDirections(e, f) : SmoothDirections(e, f);
}

// The directions at the first or last point of a piece, from the curve's own
// tangents. A shifted piece ends there with a stitch of another length, so
// its end points get no cross stitch.
PointDirections EndDirections(const CSpline& spline, const CSplinePos& pos, double shift) {
    CFloatVect e;
    CFloatVect f;
    const bool open = (spline.GetPointKind(0.0, 0) & PointKind::Closed) == 0;
    const double s = spline.GetLengthAtPos(pos);
    if (open && (s <= kEndZone || spline.GetLength() - s <= kEndZone)) {
        e = UnitNormal(spline.GetTangentAtPos(pos));
        f = e;
    } else {
        e = UnitNormal(spline.GetTangentBeforePos(pos));
        f = UnitNormal(spline.GetTangentAfterPos(pos));
    }
    if (IsCorner(spline, pos)) {
        return CornerDirections(e, f);
    }
    if (shift < kShiftCornerLow || shift > kShiftCornerKept) {
        return SmoothDirections(e, f);
    }
    return PointDirections{};
}

// The swing of one point: the full swing, or a random part of it.
int32_t DrawSwing(int32_t swing, bool irregular) {
    if (!irregular) {
        return swing;
    }
    return int32_t(int64_t(CrtRand()) * swing / CRT_RAND_MAX);
}

}  // namespace

void ShiftPositionen(const CSpline& spline, CSPArray& positions, double shift) {
    const int n = positions.GetSize();
    double d = shift;
    if (!(d > 0.0)) {
        d = 0.0;
    }
    // A shift of a whole stitch lands every point on its own place again.
    if (n == 0 || d >= 1.0) {
        return;
    }

    CSPArray shifted;
    CSplinePos previous = positions.GetAt(0);
    bool previousCorner = IsCorner(spline, previous);
    double previousLength = spline.GetLengthAtPos(previous);
    // Whether the last position added is the list's last one, unchanged.
    bool endsUnchanged = false;

    if ((!previousCorner || d > kShiftCornerLow) && d != 0.0) {
        shifted.Add(previous);
        endsUnchanged = n == 1;
    }
    for (int i = 1; i < n; ++i) {
        const CSplinePos current = positions.GetAt(i);
        const bool corner = IsCorner(spline, current);
        const double length = spline.GetLengthAtPos(current);
        if (corner && d >= kShiftCornerKept) {
            shifted.Add(current);
            endsUnchanged = i == n - 1;
        } else if (!previousCorner || d > kShiftCornerLow) {
            shifted.Add(spline.GetPos(previousLength + d * (length - previousLength)));
            if (corner && d >= kShiftCornerLow) {
                shifted.Add(Marked(current));
            }
            endsUnchanged = false;
        } else {
            shifted.Add(previous);
            endsUnchanged = false;
        }
        previous = current;
        previousCorner = corner;
        previousLength = length;
    }
    if (!endsUnchanged) {
        shifted.Add(Marked(positions.GetAt(n - 1)));
    }

    positions.RemoveAll();
    positions.InsertArrayAt(0, shifted);
}

int32_t CRunningParameter::EmitStiche(const CSpline& spline, CSPArray& positions,
                                      CSFloatVectArray& result, int32_t startIndex,
                                      const CSplinePos& /*endPos*/, int32_t swing, double shift,
                                      const CFloatVect& /*startVector*/,
                                      const CFloatVect& endVector, uint8_t* swingSide,
                                      uint8_t plain) const {
    if (shift == 0.0) {
        shift = 1.0;
        swing = -swing;
    }
    startIndex = std::max(startIndex, 0);
    if (startIndex >= positions.GetUpperBound()) {
        return 0;
    }
    uint8_t localSide = 0;
    uint8_t& side = swingSide != nullptr ? *swingSide : localSide;

    ShiftPositionen(spline, positions, shift);
    const int last = positions.GetUpperBound();
    if (startIndex >= last) {
        return 0;
    }
    const bool ascending = positions.GetAt(0) < positions.GetAt(last);
    const bool irregular = m_RunSwingIrreg != 0;

    CSplinePos pos = positions.GetAt(startIndex);
    CFloatVect before = spline.GetPointAtPos(pos);
    if (!ascending && plain == 0) {
        AddQuerstich(result, before, EndDirections(spline, pos, shift).h.Negate());
    }

    pos = positions.GetAt(startIndex + 1);
    CFloatVect point = spline.GetPointAtPos(pos);
    for (int i = startIndex + 1; i < last; ++i) {
        const CSplinePos nextPos = positions.GetAt(i + 1);
        const CFloatVect after = spline.GetPointAtPos(nextPos);
        const PointDirections dirs = InnerDirections(spline, pos, before, point, after);
        CFloatVect stitch = point;
        if (!HasMark(pos)) {
            const CFloatVect offset = dirs.g * double(DrawSwing(swing, irregular));
            stitch = side != 0 ? stitch + offset : stitch - offset;
            side = side != 0 ? 0 : 1;
        }
        EmitStich(result, stitch, ascending ? dirs.h.Negate() : dirs.h, plain != 0);
        before = point;
        point = after;
        pos = nextPos;
    }

    const PointDirections dirs = EndDirections(spline, pos, shift);
    EmitStich(result, point + endVector, dirs.h.Negate(), plain != 0);
    if (!HasMark(pos)) {
        side = side != 0 ? 0 : 1;
    }
    return last - 1;
}

int32_t CRunningParameter::LaufeKurve(const CSpline& spline, CSPArray& positions,
                                      CSFloatVectArray& result, int32_t startIndex,
                                      const CSplinePos& endPos, int32_t swing, double shift,
                                      const CFloatVect& startVector, const CFloatVect& endVector,
                                      uint8_t* swingSide, uint8_t plain) const {
    return EmitStiche(spline, positions, result, startIndex, endPos, swing, shift, startVector,
                      endVector, swingSide, plain);
}

void CRunningParameter::EmitStich(CSFloatVectArray& result, const CFloatVect& point,
                                  const CFloatVect& direction, bool plain) const {
    if (plain) {
        result.Add(CSFloatVect(point, 0));
        PruefeStichGrenze(result);
        return;
    }
    // Without a stitch before it the point stitches onto itself.
    const CFloatVect previous = result.GetSize() > 0 ? CFloatVect(result.GetLast()) : point;
    if (m_Bohnenstich != 0) {
        AddBohnenstich(result, previous, point, m_StichRepeat, m_BohnenstichBreite);
    } else {
        result.Add(CSFloatVect(point, 0));
        for (int i = 0; i < m_StichRepeat / 2; ++i) {
            result.Add(CSFloatVect(previous, 0));
            result.Add(CSFloatVect(point, 0));
        }
    }
    AddQuerstich(result, point, direction);
    PruefeStichGrenze(result);
}

bool CRunningParameter::AddQuerstich(CSFloatVectArray& result, const CFloatVect& point,
                                     const CFloatVect& direction) const {
    const double scale = m_QuerstichBreite * 100.0;
    if (scale == 0.0 || (direction.x == 0.0f && direction.y == 0.0f)) {
        return false;
    }
    CTransform2D transform;
    transform.Set(scale, scale, m_QuerstichWinkel, 0.0);
    result.Add(CSFloatVect(point + transform.Transform(direction), 0));
    result.Add(CSFloatVect(point, 0));
    return true;
}
