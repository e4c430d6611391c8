// Geometric operations of the point list: orientation, closing, reversing,
// near-point removal, transforms and the bounding box.

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "geometry/SFloatVectArray.h"

namespace {

// Below this squared distance two points count as one even when both would
// otherwise be kept; the limit never exceeds the caller's own distance.
constexpr double kCoincidentDistance = 0.0001;

// Turn at a point from the incoming to the outgoing direction, in degrees in
// [-180, 180]. A zero-length edge has direction 0 (atan2(0, 0)).
double Turn(const CFloatVect& incoming, const CFloatVect& outgoing) {
    double turn = incoming.GetAngle() - outgoing.GetAngle();
    if (turn > 180.0) {
        turn -= 360.0;
    } else if (turn < -180.0) {
        turn += 360.0;
    }
    return turn;
}

// Truncation toward zero that saturates at the int range and gives 0 for NaN,
// so that no conversion is undefined however long the list is.
int TruncateToInt(double value) {
    if (!(value == value)) {
        return 0;
    }
    constexpr double kMax = double(std::numeric_limits<int>::max());
    constexpr double kMin = double(std::numeric_limits<int>::min());
    return value >= kMax   ? std::numeric_limits<int>::max()
           : value <= kMin ? std::numeric_limits<int>::min()
                           : int(value);
}

double SquaredDistance(const CFloatVect& a, const CFloatVect& b) {
    const double dx = double(a.x) - b.x;
    const double dy = double(a.y) - b.y;
    return dx * dx + dy * dy;
}

constexpr uint16_t kMergeFlagLow = 0x4000;
constexpr uint16_t kMergeFlagHigh = 0x8000;

// The kind of the point that survives when a near pair is merged: the segment
// of the later point, corner and marks of either, 0x4000 only when both have
// it, 0x8000 unless one has it and the other is a corner without it.
uint16_t MergedKind(uint16_t later, uint16_t earlier) {
    const uint16_t either = later | earlier;
    const uint16_t both = later & earlier;
    uint16_t kind = later & PointKind::SegmentBits;
    kind |= either & (PointKind::Corner | PointKind::StartMark | PointKind::EndMark);
    kind |= both & kMergeFlagLow;
    if ((both & kMergeFlagHigh) != 0 ||
        ((later & kMergeFlagHigh) && !(earlier & PointKind::Corner)) ||
        ((earlier & kMergeFlagHigh) && !(later & PointKind::Corner))) {
        kind |= kMergeFlagHigh;
    }
    return kind;
}

}  // namespace

void CSFloatVectArray::SetClosed(bool closed) {
    m_bClosed = closed ? 1 : 0;
    const int n = GetTypedCount();
    if (!closed || n == 0) {
        return;
    }
    // Only kinds change here, so the orientation stays valid.
    if (n >= 2 && !(PointRef(0).kind & PointKind::Closed)) {
        PointRef(0).kind |= PointKind::Corner;
    }
    for (int i = 0; i < n; ++i) {
        PointRef(i).kind |= PointKind::Closed;
    }
}

bool CSFloatVectArray::IsFirstEqualLast() const {
    const int n = GetTypedCount();
    if (n < 2) {
        return false;
    }
    const CSFloatVect first = GetAt(0);
    const CSFloatVect last = GetAt(n - 1);
    return first.x == last.x && first.y == last.y;
}

bool CSFloatVectArray::IsClosedWithin(double tolerance) const {
    const int n = GetTypedCount();
    return n >= 2 && GetAt(n - 1).IsNear(GetAt(0), tolerance);
}

void CSFloatVectArray::CloseContour(double gap) {
    const int n = GetTypedCount();
    if (n < 2 || IsFirstEqualLast()) {
        return;
    }
    const CSFloatVect first = GetAt(0);
    if ((GetAt(n - 1) - first).GetLength() < gap) {
        SetAt(n - 1, first);
    } else {
        Add(first);
    }
}

SHORT CSFloatVectArray::GetOrientation(bool compute) {
    if (m_nOrientation == 0 && compute) {
        ComputeOrientation();
    }
    return m_nOrientation;
}

int CSFloatVectArray::ComputeOrientation() {
    m_nOrientation = 0;
    const int count = GetTypedCount();
    if (count < 3) {
        return 0;
    }
    // The edges of the contour closed through its first point, each turn taken
    // from one edge to the next. Zero-length edges (repeated points, and the
    // closing edge when the last point repeats the first) have no direction
    // and are passed over, so that a repeated point does not add a false turn.
    const int n = count - 1;
    double sum = 0.0;
    bool haveEdge = false;
    CFloatVect firstEdge;
    CFloatVect previousEdge;
    for (int i = 0; i <= n; ++i) {
        const CFloatVect edge = GetAt(i == n ? 0 : i + 1) - GetAt(i);
        if (edge.x == 0.0f && edge.y == 0.0f) {
            continue;
        }
        if (haveEdge) {
            sum += Turn(previousEdge, edge);
        } else {
            firstEdge = edge;
            haveEdge = true;
        }
        previousEdge = edge;
    }
    if (haveEdge) {
        sum += Turn(previousEdge, firstEdge);
    }
    if (sum > 0.5) {
        m_nOrientation = 1;
    } else if (sum < -0.5) {
        m_nOrientation = -1;
    }
    return TruncateToInt(sum);
}

bool CSFloatVectArray::HasStartEndMark(int index) const {
    if (index >= GetTypedCount()) {
        return false;
    }
    return GetAt(index).HasStartEndMark();
}

bool CSFloatVectArray::RemoveNearPoints(double minDistance, CByteArray* keepFlags) {
    const int count = GetTypedCount();
    const int last = count - 1;
    std::vector<BYTE> keep(size_t(std::max(count, 0)), 1);
    const double limit = minDistance * minDistance;
    const double coincident = std::min(kCoincidentDistance * kCoincidentDistance, limit);
    bool removed = false;

    int k = 0;
    for (int c = 1; c < count; ++c) {
        CSFloatVect& later = PointRef(c);
        CSFloatVect& earlier = PointRef(k);
        const double q = SquaredDistance(later, earlier);
        if (!(q < limit)) {
            k = c;
            continue;
        }
        const bool laterMarked = later.HasStartEndMark();
        const bool earlierMarked = earlier.HasStartEndMark();
        bool laterRemovable = c != last && !(later.kind & PointKind::Corner) && !laterMarked;
        bool earlierRemovable = k != 0 && !(earlier.kind & PointKind::Corner) && !earlierMarked;
        if (q < coincident && !laterRemovable && !earlierRemovable) {
            // Practically one point: a corner gives way, a mark or an end does not.
            if (c != last && !laterMarked) {
                laterRemovable = true;
            } else if (k != 0 && !earlierMarked) {
                earlierRemovable = true;
            }
        }

        int victim = -1;
        if (laterRemovable) {
            victim = c;
        } else if (earlierRemovable) {
            victim = k;
        } else if (q == 0.0) {
            // An exact duplicate goes even when both are kept points; the
            // survivor takes over its marks.
            if (c != last) {
                victim = c;
            } else if (k != 0) {
                victim = k;
            }
        }

        if (victim >= 0) {
            keep[size_t(victim)] = 0;
            removed = true;
            CSFloatVect& survivor = victim == c ? earlier : later;
            survivor.kind = MergedKind(later.kind, earlier.kind);
        }
        if (victim != c) {
            k = c;
        }
    }

    if (removed) {
        // Compacting in one pass gives the same list as removing the flagged
        // points one by one from the back.
        int to = 0;
        for (int from = 0; from < count; ++from) {
            if (keep[size_t(from)]) {
                if (to != from) {
                    PointRef(to) = GetAt(from);
                }
                ++to;
            }
        }
        CBasisArray::SetSize(to);
        m_nOrientation = 0;
    }

    if (keepFlags != nullptr) {
        keepFlags->RemoveAll();
        keepFlags->SetSize(INT_PTR(keep.size()));
        std::copy(keep.begin(), keep.end(), keepFlags->GetData());
    }
    return removed;
}

void CSFloatVectArray::Reverse() {
    const int count = GetTypedCount();
    if (count == 0) {
        return;
    }
    const int n = count - 1;
    for (int i = 0, j = n; i < j; ++i, --j) {
        std::swap(PointRef(i), PointRef(j));
    }

    // The segment bits describe the segment leaving a point; after the
    // reversal that segment leaves the successor.
    for (int i = 0; i < n; ++i) {
        uint16_t& kind = PointRef(i).kind;
        kind = uint16_t((kind & ~PointKind::SegmentBits) |
                        (PointRef(i + 1).kind & PointKind::SegmentBits));
    }

    // A marked one-segment piece now runs from its end mark to its start mark.
    for (int i = 0; i <= n; ++i) {
        uint16_t& kind = PointRef(i).kind;
        const uint16_t before = kind;
        if ((before & PointKind::EndMark) && i < n &&
            (PointRef(i + 1).kind & PointKind::StartMark)) {
            kind |= PointKind::StartMark;
            if (!(before & PointKind::StartMark)) {
                kind &= uint16_t(~PointKind::EndMark);
            }
        }
        if (i > 0 && (before & PointKind::StartMark) &&
            (PointRef(i - 1).kind & PointKind::StartMark)) {
            kind |= PointKind::EndMark;
            if (!(before & PointKind::EndMark)) {
                kind &= uint16_t(~PointKind::StartMark);
            }
        }
    }

    if (PointRef(n).kind & PointKind::Closed) {
        PointRef(0).kind |= PointKind::Closed;
    }
    m_nOrientation = SHORT(-m_nOrientation);
}

void CSFloatVectArray::Transform(double sxPercent, double syPercent, double rotation, double slant,
                                 const CFloatVect& origin) {
    const SHORT orientation = m_nOrientation;
    CTransform2D transform;
    transform.Set(sxPercent, syPercent, rotation, slant);
    const int n = GetTypedCount();
    for (int i = 0; i < n; ++i) {
        CSFloatVect& p = PointRef(i);
        p.AssignVect(transform.Transform(p - origin) + origin);
    }
    // A mirroring transform turns the contour the other way round.
    m_nOrientation = sxPercent * syPercent > 0.0 ? orientation : SHORT(-orientation);
}

CSFloatVectArray CSFloatVectArray::GetTransformed(const CTransform2D& transform) const {
    CSFloatVectArray result;
    const int n = GetTypedCount();
    if (!result.CBasisArray::SetSize(n)) {
        return result;
    }
    for (int i = 0; i < n; ++i) {
        const CSFloatVect p = GetAt(i);
        result.PointRef(i) = CSFloatVect(transform.Transform(p), p.kind);
    }
    return result;
}

CSFloatVectArray CSFloatVectArray::operator+(const CFloatVect& v) const {
    CSFloatVectArray result;
    const int n = GetTypedCount();
    if (!result.CBasisArray::SetSize(n)) {
        return result;
    }
    for (int i = 0; i < n; ++i) {
        result.PointRef(i) = GetAt(i) + v;
    }
    return result;
}

void CSFloatVectArray::Offset(const CFloatVect& v) {
    m_nOrientation = 0;
    const int n = GetTypedCount();
    for (int i = 0; i < n; ++i) {
        PointRef(i) = PointRef(i) + v;
    }
}

CSFloatVectArray& CSFloatVectArray::operator-=(const CFloatVect& v) {
    m_nOrientation = 0;
    const int n = GetTypedCount();
    for (int i = 0; i < n; ++i) {
        PointRef(i) = PointRef(i) - v;
    }
    return *this;
}

CFloatRect CSFloatVectArray::GetBoundingRect() const {
    const int n = GetTypedCount();
    if (n == 0) {
        return CFloatRect();
    }
    const CSFloatVect first = GetAt(0);
    CFloatRect rect(first.x, first.y, first.x, first.y);
    for (int i = 1; i < n; ++i) {
        const CSFloatVect p = GetAt(i);
        rect.IncludePoint(p.x, p.y);
    }
    return rect;
}
