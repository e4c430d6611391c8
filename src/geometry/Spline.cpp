/*
 * Builds the chain of cubics behind a curve, copies and moves it, and keeps its arrays, segment
 * count and length in step. Create resolves a node range and hands it to BuildFromNodes, which
 * stores the chord lengths first, because every slope is divided by them, and then splits the
 * nodes into runs. A run becomes a straight segment, a solve with end conditions in SolveRun, or a
 * solve on a temporary curve across the seam, which calls BuildFromNodes again. A successful build
 * clears the arc radius last, so a failed build on an arc leaves it an arc with its length.
 */
#include "geometry/Spline.h"

#include <cmath>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

#include "geometry/SFloatVectArray.h"
#include "geometry/TypedArrays.h"

namespace {

// Shortest segment: coincident nodes still give a usable parameter range.
constexpr double kMinSegmentLength = 0.0001;
// Ends this close make a list with a closed-contour first node periodic, and
// make the closed option append no closing node.
constexpr double kSeamGap = 5.0;
// The condition word of a periodic solve.
constexpr int kModePeriodic = 2;
// Temporary curves across a seam may exceed the public segment limit by the
// few nodes they add; the count itself is 16 bits.
constexpr int kMaxBuildSegments = 0xFFFF;
// Condition bits: clamped start / end derivative with mode 1.
constexpr int kClampedStart = 0x11;
constexpr int kClampedEnd = 0x21;

// Left uninitialised: every build writes each entry before it is read.
template <class T>
std::unique_ptr<T[]> AllocateArray(size_t n) {
    // The nothrow form yields null when memory runs out, which lets AllocateBlocks test all its
    // arrays and turn a failure into a return value.
    return std::unique_ptr<T[]>(new (std::nothrow) T[n]);
}

// Node distances as the float points give them.
double NodeDistance(const CFloatVect& a, const CFloatVect& b) {
    return (b - a).GetLength();
}

bool HasKind(const CSFloatVect& p, uint16_t bits) {
    // True when at least one of the given bits is set, so a mask of two kinds such as Corner |
    // DetachedStraightEnd asks for either of them.
    return (p.kind & bits) != 0;
}

// The list's points as one contiguous copy; the typed accessors give the
// marked out-of-range point for a list loaded with a foreign element size.
std::vector<CSFloatVect> CopyPoints(const CSFloatVectArray& points, int first, int last) {
    std::vector<CSFloatVect> copy;
    // One place more than the points copied, so that Create can append a closing node without a
    // reallocation: nodes 0 to 9 are ten points and eleven are reserved.
    copy.reserve(size_t(last - first + 2));
    for (int k = first; k <= last; ++k) {
        copy.push_back(points.GetAt(k));
    }
    return copy;
}

}  // namespace

CSpline::CSpline() = default;

// The result of Create is not kept here; after a failed build the segment count is 0.
CSpline::CSpline(const CSFloatVectArray& points, bool closed) {
    Create(points, closed ? OptionClosed : 0, -1, -1);
}

CSpline::~CSpline() = default;

CSpline::CSpline(CSpline&& other) noexcept : CObject() {
    *this = std::move(other);
}

CSpline& CSpline::operator=(CSpline&& other) noexcept {
    if (this != &other) {
        // The count must go to 0 together with the pointers: the loops here trust m_nSegments and
        // would otherwise index null arrays of the moved-from curve. That curve ends up empty,
        // with length 0, and is no arc.
        m_nSegments = std::exchange(other.m_nSegments, 0);
        m_nReserved = std::exchange(other.m_nReserved, 0);
        m_pX = std::move(other.m_pX);
        m_pY = std::move(other.m_pY);
        m_pLengths = std::move(other.m_pLengths);
        m_pKinds = std::move(other.m_pKinds);
        m_pStarts = std::move(other.m_pStarts);
        m_dLength = std::exchange(other.m_dLength, 0.0);
        m_arcCentre = std::exchange(other.m_arcCentre, CFloatVect(0.0, 0.0));
        m_dArcRadius = std::exchange(other.m_dArcRadius, 0.0);
        m_dArcStartAngle = std::exchange(other.m_dArcStartAngle, 0.0);
        m_dArcEndAngle = std::exchange(other.m_dArcEndAngle, 0.0);
    }
    return *this;
}

// All five arrays exist or none does, and m_nSegments is set only once they all do. n must fit 16
// bits, which the callers ensure. Kinds and starts belong to nodes, not segments, so they take one
// entry more.
bool CSpline::AllocateBlocks(int n) {
    FreeBlocks();
    m_pX = AllocateArray<Cubic>(size_t(n));
    m_pY = AllocateArray<Cubic>(size_t(n));
    m_pLengths = AllocateArray<double>(size_t(n));
    m_pKinds = AllocateArray<uint16_t>(size_t(n) + 1);
    m_pStarts = AllocateArray<double>(size_t(n) + 1);
    if (!m_pX || !m_pY || !m_pLengths || !m_pKinds || !m_pStarts) {
        FreeBlocks();
        return false;
    }
    m_nSegments = uint16_t(n);
    return true;
}

void CSpline::FreeBlocks() {
    m_pX.reset();
    m_pY.reset();
    m_pLengths.reset();
    m_pKinds.reset();
    m_pStarts.reset();
    m_nSegments = 0;
}

// Turns segment lengths into node distances: lengths 3, 4, 5 give starts 0, 3, 7, 12. The
// additions run in the same order as those for m_dLength, so the last start agrees with the total.
// Call it after the lengths are final.
void CSpline::FillStarts() {
    double sum = 0.0;
    for (int k = 0; k < m_nSegments; ++k) {
        m_pStarts[k] = sum;
        sum += m_pLengths[k];
    }
    m_pStarts[m_nSegments] = sum;
}

int CSpline::Create(const CSFloatVectArray& points, int options, int first, int last) {
    FreeBlocks();
    // An arc keeps its length, because the radius is cleared only by a successful build and the
    // curve remains that arc if this one fails.
    if (!IsArc()) {
        m_dLength = 0.0;
    }
    const int count = points.GetSize();
    if (count <= 0) {
        return 0;
    }
    if (first == -1) {
        first = 0;
    }
    if (first < 0 || first >= count) {
        return 0;
    }
    if (last <= first || last > count - 1) {
        last = count - 1;
    }
    // Checked before any copying. A closing node can still add one segment, so the copied list is
    // tested again below: 32767 segments plus a closing one are refused.
    if (last - first > MaxSegments) {
        return 0;
    }
    const bool closing = (options & OptionClosed) != 0;
    // The closed option is fully dealt with here by the extra node; what goes on to BuildFromNodes
    // is only the condition word and the polyline bit.
    options &= ~OptionClosed;
    const bool addsClosingNode =
        closing && NodeDistance(points.GetAt(first), points.GetAt(last)) > kSeamGap;
    // The list's own points serve as nodes unless a closing node is added.
    const CSFloatVect* own = points.GetData();
    // Points are used in place where possible; a null data pointer or an extra node at the end
    // forces a copy.
    if (own != nullptr && !addsClosingNode) {
        return BuildFromNodes(own + first, last - first + 1, options);
    }
    std::vector<CSFloatVect> nodes = CopyPoints(points, first, last);
    if (addsClosingNode) {
        nodes.push_back(nodes.front());
    }
    if (nodes.size() - 1 > size_t(MaxSegments)) {
        return 0;
    }
    return BuildFromNodes(nodes.data(), int(nodes.size()), options);
}

int CSpline::CreateFromSVect(const CSVectArray& points, int options, int first, int last) {
    CSFloatVectArray converted;
    converted.InsertSVectArrayAt(0, points);
    return Create(converted, options, first, last);
}

int CSpline::BuildFromNodes(const CSFloatVect* nodes, int count, int options) {
    FreeBlocks();
    const int n = count - 1;
    if (n <= 0 || n > kMaxBuildSegments) {
        return 0;
    }
    // Tested before the blocks are allocated and before m_dLength is touched, so this exit needs
    // no restoring.
    for (int k = 0; k <= n; ++k) {
        if (!std::isfinite(nodes[k].x) || !std::isfinite(nodes[k].y)) {
            return 0;
        }
    }
    const double savedLength = m_dLength;
    if (!AllocateBlocks(n)) {
        return 0;
    }
    // Used once m_dLength has been overwritten: it puts an arc's length back and leaves any other
    // curve at 0. It relies on the arc radius still being untouched.
    auto fail = [&]() {
        FreeBlocks();
        m_dLength = IsArc() ? savedLength : 0.0;
        return 0;
    };

    // Both conditions are needed: a first node marked Closed with ends farther apart than the gap
    // is built as an open curve.
    if (NodeDistance(nodes[0], nodes[n]) <= kSeamGap && HasKind(nodes[0], PointKind::Closed)) {
        options = kModePeriodic;
    }
    const bool polyline = (options & OptionPolyline) != 0;
    options &= ~OptionPolyline;

    m_nReserved = 0;
    m_dLength = 0.0;
    for (int k = 0; k < n; ++k) {
        // The floor keeps later divisions by the length finite. Two coincident nodes get length
        // 0.0001, which also counts in the total.
        double length = NodeDistance(nodes[k], nodes[k + 1]);
        if (length < kMinSegmentLength) {
            length = kMinSegmentLength;
        }
        m_pLengths[k] = length;
        m_pKinds[k] = nodes[k].kind;
        m_dLength += length;
    }
    m_pKinds[n] = nodes[n].kind;
    // Finite nodes do not by themselves guarantee a finite sum, so the total is tested before
    // slopes are derived from the lengths.
    if (!std::isfinite(m_dLength)) {
        return fail();
    }
    FillStarts();

    // The coordinates as the solver reads them, made for the first curved run
    // only: a polyline never needs them.
    std::vector<double> xs;
    std::vector<double> ys;
    const auto coordinates = [&]() {
        if (xs.empty()) {
            xs.resize(size_t(n) + 1);
            ys.resize(size_t(n) + 1);
            for (int k = 0; k <= n; ++k) {
                xs[k] = nodes[k].x;
                ys[k] = nodes[k].y;
            }
        }
    };

    // The seam of a periodic curve is smooth unless a corner sits on it.
    const bool seamSmooth = (options & 0xF) == kModePeriodic &&
                            !HasKind(nodes[0], PointKind::Corner) &&
                            !HasKind(nodes[n], PointKind::Corner);
    // The kind of a segment is that of its start node, so nodes 0 and n - 1 stand for the two
    // segments that meet at the seam.
    const bool seamCurved = HasKind(nodes[0], PointKind::Curved) &&
                            HasKind(nodes[n - 1], PointKind::Curved) && seamSmooth;
    // A run grows while its inner nodes are curved and neither a corner nor next to a detached
    // end. With n = 4, nodes 0 to 2 curved and node 3 not, i stops at 3: segments 0 to 2 are
    // solved together and segment 3 is straight. A corner ends one run and may start the next, as
    // node j itself is not tested for it.
    for (int j = 0; j < n;) {
        int i = j;
        if (!polyline && HasKind(nodes[j], PointKind::Curved)) {
            i = j + 1;
            while (i < n && HasKind(nodes[i], PointKind::Curved) &&
                   !HasKind(nodes[i], PointKind::Corner | PointKind::DetachedStraightEnd) &&
                   !HasKind(nodes[i + 1], PointKind::DetachedStraightEnd)) {
                ++i;
            }
        }
        // Only runs that touch the seam without covering the whole curve come here. A run 0..n
        // falls through to SolveRun, which solves it as periodic.
        if (seamCurved && j == 0 && i < n) {
            SolveSeamAtStart(nodes, n, i);
        } else if (seamCurved && i == n && j > 0) {
            SolveSeamAtEnd(nodes, n, j);
        } else if (i - j <= 1) {
            // A curved run of a single segment has no inner node to bend through, so it is laid as
            // a straight line too.
            SetStraightSegment(j, nodes[j], nodes[j + 1]);
        } else {
            coordinates();
            if (!SolveRun(nodes, xs.data(), ys.data(), n, j, i, options)) {
                return fail();
            }
        }
        // i equals j when the segment was not part of a curved run; it was set straight above, and
        // the walk must still advance by one.
        j = i == j ? j + 1 : i;
    }

    m_arcCentre = CFloatVect(0.0, 0.0);
    m_dArcRadius = 0.0;
    return 1;
}

// The slope is per unit of t, so t = length reaches b: from (0, 0) to (3, 4) the length is 5, the
// slopes are 0.6 and 0.8, and t = 5 gives (3, 4). m_pLengths[k] must be set before.
void CSpline::SetStraightSegment(int k, const CSFloatVect& a, const CSFloatVect& b) {
    const CFloatVect d = b - a;
    const double length = m_pLengths[k];
    m_pX[k] = Cubic{a.x, d.x / length, 0.0, 0.0};
    m_pY[k] = Cubic{a.y, d.y / length, 0.0, 0.0};
}

// A run 0..i that starts at the seam is computed on an open list that begins
// up to three nodes before the seam, so that the curve passes smoothly
// through it.
void CSpline::SolveSeamAtStart(const CSFloatVect* nodes, int n, int i) {
    // The ends may lie up to the seam gap apart; the shift lays node n exactly on node 0, so the
    // moved nodes join without a jump.
    const CFloatVect shift = nodes[0] - nodes[n];
    std::vector<CSFloatVect> q;
    const int firstMoved = n - 3 > 0 ? n - 3 : 0;
    for (int k = firstMoved; k <= n - 1; ++k) {
        q.push_back(nodes[k] + shift);
    }
    // The index of node 0 in the temporary list, hence the offset between the two segment
    // numberings. With n = 10 and i = 4, nodes 7, 8, 9 go in front, moved is 3, and temporary
    // segments 3 to 6 become segments 0 to 3.
    const int moved = int(q.size());
    for (int k = 0; k <= i + 1; ++k) {
        q.push_back(nodes[k]);
    }
    // Without the Closed bit the temporary list can't turn periodic, so the nested build doesn't
    // come back to the seam functions.
    for (CSFloatVect& p : q) {
        p.kind = uint16_t(p.kind & ~PointKind::Closed);
    }
    // Straight segments stand in should the temporary curve fail to build.
    for (int k = 0; k < i; ++k) {
        SetStraightSegment(k, nodes[k], nodes[k + 1]);
    }
    CSpline temp;
    temp.BuildFromNodes(q.data(), int(q.size()), 0);
    for (int k = 0; k < i && moved + k < temp.m_nSegments; ++k) {
        m_pX[k] = temp.m_pX[moved + k];
        m_pY[k] = temp.m_pY[moved + k];
    }
}

// A run j..n that ends at the seam continues over up to three nodes after it.
void CSpline::SolveSeamAtEnd(const CSFloatVect* nodes, int n, int j) {
    const CFloatVect shift = nodes[n] - nodes[0];
    std::vector<CSFloatVect> q;
    // Starts one node before the run, which exists because the caller ensures j > 0; hence segment
    // k is temporary segment k - j + 1. With n = 10 and j = 7 the list is nodes 6 to 9 and the
    // moved nodes 0 to 3, and temporary segments 1 to 3 become 7 to 9.
    for (int k = j - 1; k <= n - 1; ++k) {
        q.push_back(nodes[k]);
    }
    const int lastMoved = n < 3 ? n : 3;
    for (int k = 0; k <= lastMoved; ++k) {
        q.push_back(nodes[k] + shift);
    }
    for (CSFloatVect& p : q) {
        p.kind = uint16_t(p.kind & ~PointKind::Closed);
    }
    for (int k = j; k < n; ++k) {
        SetStraightSegment(k, nodes[k], nodes[k + 1]);
    }
    CSpline temp;
    temp.BuildFromNodes(q.data(), int(q.size()), 0);
    for (int k = j; k < n && k - j + 1 < temp.m_nSegments; ++k) {
        m_pX[k] = temp.m_pX[k - j + 1];
        m_pY[k] = temp.m_pY[k - j + 1];
    }
}

// End conditions of a curved run: tangent to a neighbouring straight segment,
// natural next to a corner or a detached segment, periodic for a whole closed
// curve.
int CSpline::SolveRun(const CSFloatVect* nodes, const double* xs, const double* ys, int n, int j,
                      int i, int options) {
    int word = options;
    double d0x = 0.0;
    double d0y = 0.0;
    double d1x = 0.0;
    double d1y = 0.0;
    // Direction of segment k as a derivative by its chord parameter, the same measure the cubics
    // use. The floored length keeps coincident nodes from dividing by zero; they give (0, 0).
    auto unitChord = [&](int k, double& dx, double& dy) {
        const CFloatVect d = nodes[k + 1] - nodes[k];
        dx = d.x / m_pLengths[k];
        dy = d.y / m_pLengths[k];
    };
    bool periodic = false;
    if ((word & 0xF) == kModePeriodic) {
        // A corner on the seam rules out a periodic solve; the ends are then chosen like those of
        // an open curve.
        if (HasKind(nodes[0], PointKind::Corner) || HasKind(nodes[n], PointKind::Corner)) {
            word = 0;
        } else if (j == 0 && i == n) {
            periodic = true;
        } else {
            // The closing straight segment gives the direction across the seam.
            word = 0;
            if (j == 0 && HasKind(nodes[n - 1], PointKind::Straight)) {
                unitChord(n - 1, d0x, d0y);
                word = kClampedStart;
            }
            if (i == n && HasKind(nodes[0], PointKind::Straight)) {
                unitChord(0, d1x, d1y);
                word = kClampedEnd;
            }
        }
    }
    if (!periodic) {
        if ((word & kClampedStart) != kClampedStart) {
            // The chord before the run is its start tangent, so the curve leaves the previous
            // segment without a kink. At node 0 there is no such chord, and a corner or detached
            // end is meant to break the direction; the clamp bit is then cleared.
            if (j > 0 && !HasKind(nodes[j], PointKind::Corner | PointKind::DetachedStraightEnd)) {
                unitChord(j - 1, d0x, d0y);
                word |= kClampedStart;
            } else {
                d0x = d0y = 0.0;
                word &= ~0x10;
            }
        }
        if ((word & kClampedEnd) != kClampedEnd) {
            // The mirrored rule for the end. The test i < n must come first, since node i + 1 and
            // chord i exist only then.
            if (i < n && !HasKind(nodes[i], PointKind::Corner) &&
                !HasKind(nodes[i + 1], PointKind::DetachedStraightEnd)) {
                unitChord(i, d1x, d1y);
                word |= kClampedEnd;
            } else {
                d1x = d1y = 0.0;
                word &= ~0x20;
            }
        }
    }
    // x and y are solved separately with the same condition word, differing only in values and end
    // derivatives. If x fails, y is not tried and the caller drops the whole build.
    return SolveCoordinate(m_pX.get(), xs, j, i, word, d0x, d1x) &&
           SolveCoordinate(m_pY.get(), ys, j, i, word, d0y, d1y);
}

int CSpline::CreateLine(const CFloatVect& a, const CFloatVect& b) {
    FreeBlocks();
    if (!IsArc()) {
        m_dLength = 0.0;
    }
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y) ||
        !AllocateBlocks(1)) {
        return 0;
    }
    m_nReserved = 0;
    double length = NodeDistance(a, b);
    // Written as a negation so that a NaN length also takes the minimum.
    if (!(length >= kMinSegmentLength)) {
        length = kMinSegmentLength;
    }
    m_pLengths[0] = length;
    m_pKinds[0] = PointKind::Straight;
    m_pKinds[1] = PointKind::Straight;
    m_dLength = length;
    FillStarts();
    SetStraightSegment(0, CSFloatVect(a, 0), CSFloatVect(b, 0));
    m_arcCentre = CFloatVect(0.0, 0.0);
    m_dArcRadius = 0.0;
    return 1;
}

int CSpline::CopySegments(const CSpline& source, int first, int last) {
    const int sourceCount = source.m_nSegments;
    if (sourceCount == 0) {
        return 0;
    }
    if (first < 0) {
        first = 0;
    }
    if (last < 0 || last > sourceCount - 1) {
        last = sourceCount - 1;
    }
    // After the clamps above, first may lie behind last: with 10 segments, first 12 and last 3
    // become first 3, and one segment is copied.
    if (first > last) {
        first = last;
    }
    const int n = last - first + 1;
    // Built aside first: the source may be this curve.
    CSpline copy;
    if (!copy.AllocateBlocks(n)) {
        return 0;
    }
    copy.m_dLength = 0.0;
    // Each cubic counts t from its own node, so it is valid unchanged in the copy; only the starts
    // and the total are summed anew from 0.
    for (int k = 0; k < n; ++k) {
        copy.m_pX[k] = source.m_pX[first + k];
        copy.m_pY[k] = source.m_pY[first + k];
        copy.m_pLengths[k] = source.m_pLengths[first + k];
        copy.m_pKinds[k] = source.m_pKinds[first + k];
        copy.m_dLength += copy.m_pLengths[k];
    }
    copy.m_pKinds[n] = source.m_pKinds[first + n];
    copy.FillStarts();
    const int16_t reserved = source.m_nReserved;
    m_nSegments = copy.m_nSegments;
    m_pX = std::move(copy.m_pX);
    m_pY = std::move(copy.m_pY);
    m_pLengths = std::move(copy.m_pLengths);
    m_pKinds = std::move(copy.m_pKinds);
    m_pStarts = std::move(copy.m_pStarts);
    m_dLength = copy.m_dLength;
    m_nReserved = reserved;
    // The copy is a cubic curve even when this one was an arc before.
    m_arcCentre = CFloatVect(0.0, 0.0);
    m_dArcRadius = 0.0;
    return 1;
}

bool CSpline::IsBitIdentical(const CSpline& other) const {
    const size_t n = m_nSegments;
    if (n != other.m_nSegments) {
        return false;
    }
    // Compares bytes, not values: 0.0 and -0.0 differ, while NaNs with equal bits match.
    const auto same = [](const void* a, const void* b, size_t bytes) {
        return bytes == 0 || std::memcmp(a, b, bytes) == 0;
    };
    const auto sameValue = [&same](const double& a, const double& b) {
        return same(&a, &b, sizeof(double));
    };
    if (!sameValue(m_dLength, other.m_dLength) || !sameValue(m_dArcRadius, other.m_dArcRadius)) {
        return false;
    }
    // Centre and angles count only for arcs, since a build clears the radius but may leave old
    // angles behind.
    if (IsArc() &&
        (!same(&m_arcCentre, &other.m_arcCentre, sizeof(CFloatVect)) ||
         !sameValue(m_dArcStartAngle, other.m_dArcStartAngle) ||
         !sameValue(m_dArcEndAngle, other.m_dArcEndAngle))) {
        return false;
    }
    if (n == 0) {
        return true;
    }
    return same(m_pX.get(), other.m_pX.get(), n * sizeof(Cubic)) &&
           same(m_pY.get(), other.m_pY.get(), n * sizeof(Cubic)) &&
           same(m_pLengths.get(), other.m_pLengths.get(), n * sizeof(double)) &&
           same(m_pKinds.get(), other.m_pKinds.get(), (n + 1) * sizeof(uint16_t)) &&
           same(m_pStarts.get(), other.m_pStarts.get(), (n + 1) * sizeof(double));
}

void CSpline::GetPoints(CSFloatVectArray& out) const {
    const int n = m_nSegments;
    if (n == 0) {
        if (out.SetSize(1)) {
            out.SetAt(0, CSFloatVect(0.0, 0.0, 0));
        }
        return;
    }
    if (!out.SetSize(n + 1)) {
        return;
    }
    for (int k = 0; k < n; ++k) {
        out.SetAt(k, CSFloatVect(NodePoint(k), m_pKinds[k]));
    }
    // The last node starts no segment, so it has no c0 of its own and is evaluated at the end of
    // the last cubic.
    out.SetAt(n, CSFloatVect(EvalPoint(n - 1, m_pLengths[n - 1]), m_pKinds[n]));
}

void CSpline::Move(const CFloatVect& d) {
    if (IsArc()) {
        m_arcCentre += d;
        return;
    }
    // Only the constant terms move; the other coefficients describe the shape, so lengths, starts
    // and tangents stay valid.
    for (int k = 0; k < m_nSegments; ++k) {
        m_pX[k].c0 += d.x;
        m_pY[k].c0 += d.y;
    }
}

void CSpline::Offset(const CFloatVect& d) {
    Move(d);
}

double CSpline::GetSegmentLength(int i) const {
    if (IsArc()) {
        return m_dLength;
    }
    if (m_nSegments == 0 || i < 0) {
        return 0.0;
    }
    return m_pLengths[i < m_nSegments ? i : m_nSegments - 1];
}

CSplinePos CSpline::GetEndPos() const {
    if (IsArc()) {
        return CSplinePos(m_dLength, 0, 0);
    }
    if (m_nSegments == 0) {
        return CSplinePos(0.0, 0, 0);
    }
    return CSplinePos(m_pLengths[m_nSegments - 1], m_nSegments - 1, 0);
}

// Wraps by one step round a closed curve: with 5 segments, the one before 0 is 4 and the one after
// 4 is 0.
int CSpline::PrevSegment(int i) const {
    return i - 1 < 0 ? m_nSegments - 1 : i - 1;
}

int CSpline::NextSegment(int i) const {
    return i + 1 >= m_nSegments ? i + 1 - m_nSegments : i + 1;
}
