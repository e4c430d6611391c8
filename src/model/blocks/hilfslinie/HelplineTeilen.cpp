// Splitting a help line at a point, with support points that keep the curve
// next to the cut.

#include <vector>

#include "geometry/Spline.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"

namespace {

// A segment up to this long gets one support point, a longer one two.
constexpr double kKurzesSegment = 100.0;
constexpr WORD kStuetzArt = kArtKurve;

float Dot(const CFloatVect& a, const CFloatVect& b) {
    return a.x * b.x + a.y * b.y;
}

// Support points to insert behind one original point.
struct Stuetzen {
    std::vector<CSFloatVect> after;
};

// The points at the given shares of segment k of the curve.
void AufSegment(const CSpline& s, int k, std::initializer_list<double> shares,
                std::vector<CSFloatVect>& out) {
    // Positions are curve lengths from the start of the line: for a segment that begins at 250 and
    // is 200 long, the shares 0.5 and 0.8 give the points at 350 and 410.
    const double start = s.GetLengthAt(0, k);
    const double length = s.GetSegmentLength(k);
    for (double share : shares) {
        out.emplace_back(s.GetPoint(start + share * length, -1), kStuetzArt);
    }
}

}  // namespace

// Cuts the line at an inner point. This object keeps the part up to the cut and the returned new
// object holds the rest; the cut point belongs to both. Nothing here keeps the returned pointer.
// The end points, a line that is no polyline and a failed spline give nullptr.
CHelplineBaustein* CHelplineBaustein::SplitAt(int index) {
    const int last = GetPointCount() - 1;
    if (!IsPolyline() || index <= 0 || index >= last) {
        return nullptr;
    }
    m_Selected.RemoveAll();
    CSpline s;
    if (s.Create(m_Points, 0, -1, -1) == 0) {
        return nullptr;
    }
    const auto pt = [&](int i) { return CFloatVect(m_Points.GetAt(i)); };
    const auto straight = [&](int i) { return (m_Points.GetAt(i).kind & kArtGerade) != 0; };
    const auto corner = [&](int i) { return (m_Points.GetAt(i).kind & kArtEcke) != 0; };
    // Entry i collects what goes between the points i and i + 1, that is, on segment i.
    std::vector<Stuetzen> insert(size_t(last) + 1);
    // The sign tells how sharply the line turns at the cut: zero or more means at most 90 degrees.
    // The directions (10, 0) and (-5, 5) give -50, a sharp turn.
    const float w = Dot(pt(index) - pt(index - 1), pt(index + 1) - pt(index));
    if (!corner(index)) {
        if (!straight(index - 1)) {
            // The segment before the cut. For index 3, a segment of 240 and a sharp turn, the
            // points lie 120 and 192 along it; a gentle turn gives just one at 168. The first
            // segment of the line gets two whenever it is long.
            const bool one =
                s.GetSegmentLength(index - 1) <= kKurzesSegment || (index > 1 && w >= 0);
            AufSegment(
                s, index - 1,
                one ? std::initializer_list<double>{0.7} : std::initializer_list<double>{0.5, 0.8},
                insert[size_t(index - 1)].after);
        }
        if (!straight(index)) {
            // The shares are mirrored because this segment starts at the cut. The second condition
            // means that the segment is not the last one of the line.
            const bool one =
                s.GetSegmentLength(index) <= kKurzesSegment || (last - index + 1 > 2 && w >= 0);
            AufSegment(
                s, index,
                one ? std::initializer_list<double>{0.3} : std::initializer_list<double>{0.2, 0.5},
                insert[size_t(index)].after);
        }
    }
    const bool closed = (m_Points.GetAt(0).kind & kArtGeschlossen) != 0;
    if (closed) {
        // A cut line is no longer closed, so the bit goes from every point. The spline s was built
        // before this and still measures the closed curve.
        for (int i = 0; i <= last; ++i) {
            m_Points.ElementAt(i).kind &= WORD(~kArtGeschlossen);
        }
        if (!corner(0) && !corner(last) && last >= 2) {
            // Point 0 also serves as the end of the last segment here, so the product compares the
            // directions into and out of the seam, which now becomes two open ends.
            const float w0 = Dot(pt(1) - pt(0), pt(0) - pt(last - 1));
            const bool two = w0 < 0;
            if (!straight(0)) {
                const bool one = !(s.GetSegmentLength(0) > kKurzesSegment && two);
                AufSegment(s, 0,
                           one ? std::initializer_list<double>{0.3}
                               : std::initializer_list<double>{0.2, 0.5},
                           insert[0].after);
            }
            if (!straight(last - 1)) {
                const bool one = !(s.GetSegmentLength(last - 1) > kKurzesSegment && two);
                AufSegment(s, last - 1,
                           one ? std::initializer_list<double>{0.7}
                               : std::initializer_list<double>{0.5, 0.8},
                           insert[size_t(last - 1)].after);
            }
        }
    }
    // The new point list with the support points behind their points.
    CSFloatVectArray points;
    int split = index;
    for (int i = 0; i <= last; ++i) {
        if (i == index) {
            // Support points inserted earlier shift the cut: with index 2 and one point behind
            // point 1 it moves to 3.
            split = points.GetSize();
        }
        points.Add(m_Points.GetAt(i));
        for (const CSFloatVect& p : insert[size_t(i)].after) {
            points.Add(p);
        }
    }
    auto* tail = static_cast<CHelplineBaustein*>(Clone());
    tail->m_Points.RemoveAll();
    const CSFloatVect at = points.GetAt(split);
    // The new line starts at its own (0, 0) without moving on the drawing. With origin (100, 50)
    // and a cut at (30, 20), its origin is (130, 70), and a point (45, 20) becomes (15, 0), still
    // at (145, 70).
    tail->SetOrigin(m_Origin + at);
    for (int i = split; i < points.GetSize(); ++i) {
        tail->m_Points.Add(points.GetAt(i) - at);
    }
    // Keeps the cut point as the last one of this line; the tail has already taken its copy.
    points.RemoveFrom(split + 1);
    m_Points.Copy(points);
    m_nAutoClosePoint = -1;
    m_EndPoint = CFloatVect(0, 0);
    ResetTransform();
    tail->ResetTransform();
    return tail;
}
