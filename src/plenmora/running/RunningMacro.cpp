#include "plenmora/running/RunningMacro.h"

#include <algorithm>
#include <cmath>

#include "geometry/SFloatVect.h"
#include "geometry/Spline.h"
#include "geometry/SplineList.h"
#include "geometry/Transform2D.h"
#include "geometry/TypedArrays.h"
#include "plenmora/parameters/RunningParameter.h"
#include "plenmora/running/RunningNetwork.h"
#include "plenmora/running/RunningPositions.h"

namespace {

// Tries of the search for the last copy's start.
constexpr int kMaxEndSearchTries = 101;
// The search for the last copy's start is done once its chord is this close
// to the macro length.
constexpr double kEndSearchTolerance = 0.01;
// A run ending this close to the end of its curve ends the line there.
constexpr double kLineEndZone = 1.0;
// The macro length counts as below the spacing only when it is shorter by
// more than this: the spacing is computed from the length as a percentage,
// so at 100 % the two may differ by float rounding.
constexpr double kSpacingTie = 0.01;
// Copies between positions closer than this would be squeezed to nothing.
constexpr double kMinCopyLength = 0.01;
// The macro spacing is a stitch length of the position walk: at least one
// design unit, and bounded so that it stays an int.
constexpr double kMaxSpacing = 1.0e9;

double Distance(const CFloatVect& a, const CFloatVect& b) {
    return std::hypot(double(a.x) - b.x, double(a.y) - b.y);
}

int LastSegment(const CSpline& spline) {
    return int(spline.GetSegmentCount()) - 1;
}

bool IsClosedContour(const CSpline& spline) {
    return (spline.GetPointKind(0.0, 0) & PointKind::Closed) != 0;
}

}  // namespace

bool FindMakroEnde(const CSpline& spline, double length, CSplinePos& out) {
    if (spline.GetSegmentCount() == 0 || !(length > 0.0)) {
        return false;
    }
    const double total = spline.GetLength();
    const CFloatVect end = spline.GetPoint(total, -1);
    double s = total;
    int16_t segment = int16_t(LastSegment(spline));
    for (int tries = 0; tries < kMaxEndSearchTries; ++tries) {
        const double diff = length - Distance(spline.GetPoint(s, -1), end);
        if (std::fabs(diff) <= kEndSearchTolerance) {
            break;
        }
        const double next = s - diff;
        if (next < 0.0 || next > total) {
            return false;
        }
        int16_t nextSegment;
        spline.SplitLength(next, nextSegment);
        // The last copy must not reach round a corner.
        for (int k = segment; k > nextSegment; --k) {
            if (IsEckKnoten(spline, k - 1, 1)) {
                out = CSplinePos(spline.GetSegmentLength(k - 1), k - 1);
                return true;
            }
        }
        s = next;
        segment = nextSegment;
    }
    out = spline.GetPos(s);
    return true;
}

CSplinePos MirrorSplinePos(const CSpline& spline, const CSplinePos& position) {
    const int segment = int(spline.GetSegmentCount()) - position.segment - 1;
    return CSplinePos(spline.GetSegmentLength(position.segment) - position.t, segment,
                      position.tag);
}

void ReverseSPArray(CSPArray& positions) {
    for (int i = 0, j = positions.GetUpperBound(); i < j; ++i, --j) {
        const CSplinePos a = positions.GetAt(i);
        positions.SetAt(i, positions.GetAt(j));
        positions.SetAt(j, a);
    }
}

bool CRunningParameter::IsMakroActive() const {
    return m_pMakroKurve != nullptr && m_pMakroKurve->GetSize() > 0 && m_MakroSkalierung > 0.0f &&
           m_RunMakroBreite != 0 && m_RunMakroHoehe != 0;
}

namespace {

// The placement of one run of a route list on one curve.
class MakroRun {
public:
    MakroRun(const CRunningParameter& parameter, CSFloatVectArray& result, bool isBranch)
        : m_parameter(parameter), m_result(result), m_isBranch(isBranch) {
        const double spacing = std::min(double(parameter.m_RunMakroAbstand), kMaxSpacing);
        m_spacing = spacing >= 1.0 ? int(spacing) : 1;
    }

    int Spacing() const { return m_spacing; }

    // Copies from prev forward to cur. At the open end of a line a shorter
    // macro ends with a copy of its own length exactly on the end.
    void PlaceForward(const CSpline& spline, const CSplinePos& prev, const CSplinePos& cur) {
        CSPArray positions;
        const int last = LastSegment(spline);
        const bool endsLine =
            cur.segment == last && spline.GetSegmentLength(last) - cur.t <= kLineEndZone;
        // The record's macro length: the figure's base length at
        // RunMakroBreite percent.
        const double length = m_parameter.m_MakroSkalierung;
        if (!m_isBranch && endsLine && IsLengthBelowSpacing() && !IsClosedContour(spline)) {
            CSplinePos lastStart;
            if (FindMakroEnde(spline, length, lastStart) &&
                spline.GetLengthAtPos(lastStart) > spline.GetLengthAtPos(prev)) {
                CalcStichPositionen(spline, m_spacing, m_spacing, positions, prev.segment,
                                    lastStart.segment, prev.t, lastStart.t, 1, false);
            } else {
                positions.Add(prev);
            }
            const CSplinePos lastPos = positions.GetAt(positions.GetUpperBound());
            if (spline.GetLengthAtPos(cur) > spline.GetLengthAtPos(lastPos)) {
                positions.Add(cur);
            } else {
                positions.SetAt(positions.GetUpperBound(), cur);
            }
        } else {
            CalcStichPositionen(spline, m_spacing, m_spacing, positions, prev.segment, cur.segment,
                                prev.t, cur.t, 1, false);
        }
        m_parameter.StampMakro(spline, m_result, positions);
    }

    // A run whose ends lie less than half a spacing apart on a closed list
    // goes once round its closed curve, through the curve's joint.
    void PlaceLoop(const CSpline& spline, const CSplinePos& prev, const CSplinePos& cur) {
        if (!spline.IsClosed(0.1)) {
            return;
        }
        CSPArray positions;
        CalcStichPositionen(spline, m_spacing, m_spacing, positions, prev.segment, -1, prev.t, -1.0,
                            1, false);
        CalcStichPositionen(spline, m_spacing, m_spacing, positions, -1, cur.segment, -1.0, cur.t,
                            1, false);
        m_parameter.StampMakro(spline, m_result, positions);
    }

    // Copies from prev back to cur, laid on the reversed curve so that they
    // face the running direction.
    void PlaceBackward(const CSpline& spline, const CSplinePos& prev, const CSplinePos& cur) {
        CSFloatVectArray nodes;
        spline.GetPoints(nodes);
        nodes.Reverse();
        CSpline reversed;
        if (reversed.Create(nodes, 0, -1, -1) != 1) {
            return;
        }
        PlaceForward(reversed, MirrorSplinePos(spline, prev), MirrorSplinePos(spline, cur));
    }

private:
    bool IsLengthBelowSpacing() const {
        return double(m_parameter.m_MakroSkalierung) <
               double(m_parameter.m_RunMakroAbstand) - kSpacingTie;
    }

    const CRunningParameter& m_parameter;
    CSFloatVectArray& m_result;
    bool m_isBranch;
    int m_spacing = 1;
};

}  // namespace

bool CRunningParameter::PlaceMakroSpan(const CNetzPunktArray& list, int from, int to,
                                       const CSplineList& splines, CSFloatVectArray& result,
                                       bool isBranch, bool closed) const {
    const int count = int(list.GetSize());
    if (!IsMakroActive() || count == 0) {
        return true;
    }
    from = std::clamp(from, 0, count - 1);
    to = std::clamp(to, 0, count - 1);
    const int step = from < to ? 1 : -1;

    MakroRun run(*this, result, isBranch);
    CSplinePos prev = list[from].m_Pos;
    for (int c = from + step; (to - c) * step >= 0; c += step) {
        const CSplinePos cur = list[c].m_Pos;
        if (cur.tag != prev.tag) {
            prev = cur;
            continue;
        }
        // The run goes on along the same curve.
        if (c != to && list[c + step].m_Pos.tag == cur.tag) {
            continue;
        }
        const CSpline* spline = splines.GetAt(cur.tag);
        if (spline != nullptr && spline->GetSegmentCount() > 0) {
            const double prevLength = spline->GetLengthAtPos(prev);
            const double curLength = spline->GetLengthAtPos(cur);
            if (std::fabs(curLength - prevLength) < run.Spacing() * 0.5) {
                if (closed) {
                    run.PlaceLoop(*spline, prev, cur);
                }
            } else if (curLength > prevLength) {
                run.PlaceForward(*spline, prev, cur);
            } else {
                run.PlaceBackward(*spline, prev, cur);
            }
        }
        prev = cur;
    }
    return true;
}

void CRunningParameter::StampMakro(const CSpline& spline, CSFloatVectArray& result,
                                   const CSPArray& positions) const {
    if (m_pMakroKurve == nullptr || m_RunMakroBreite == 0 || positions.GetSize() < 2) {
        return;
    }
    const CSFloatVectArray& shape = *m_pMakroKurve;
    const double length = m_MakroSkalierung;
    // The figure's y unit is its base length, RunMakroHoehe percent of it;
    // the macro length is that base length at RunMakroBreite percent.
    double height = length * m_RunMakroHoehe / m_RunMakroBreite;
    if (m_RunMakroFlag != 0) {
        height = -height;
    }
    // Copies shorter than the spacing keep their own length and stand apart;
    // otherwise each copy fills the room between its two positions.
    const bool ownLength = double(length) < double(m_RunMakroAbstand) - kSpacingTie;

    CFloatVect a = spline.GetPointAtPos(positions.GetAt(0));
    for (int i = 1; i < positions.GetSize(); ++i) {
        const CFloatVect b = spline.GetPointAtPos(positions.GetAt(i));
        const CFloatVect along = b - a;
        const double room = along.GetLength();
        if (room >= kMinCopyLength) {
            CFloatVect baseLine = along;
            baseLine.SetLength(ownLength ? std::min(length, room) : room);
            CFloatVect up = along.GetNormal();
            up.SetLength(std::fabs(height));
            if (height < 0.0) {
                up = up.Negate();
            }
            CTransform2D transform;
            transform.SetMapping(CFloatVect(1.0, 0.0), CFloatVect(0.0, 1.0), baseLine, up);
            if (result.GetSize() == 0 ||
                Distance(result.GetLast(), a) > double(GetMinStichlaenge())) {
                result.Add(CSFloatVect(a, 0));
            }
            for (int k = 0; k < shape.GetSize(); ++k) {
                const CSFloatVect p = shape.GetAt(k);
                result.Add(CSFloatVect(transform.Transform(p) + a, p.kind));
            }
            PruefeStichGrenze(result);
        }
        a = b;
    }
}
