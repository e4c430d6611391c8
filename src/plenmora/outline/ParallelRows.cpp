// Straight scan rows at the fill direction: the edge rows beyond the fill
// curves and the rows one row step apart between them.

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <vector>

#include "geometry/FloatLine.h"
#include "geometry/Spline.h"
#include "geometry/SplineIntersect.h"
#include "geometry/TypedArrays.h"
#include "plenmora/parameters/OutlineParameter.h"
#include "plenmora/scanrows/HashList.h"

namespace {

// Row numbers travel as 16-bit values in the curves' row words.
constexpr double kMaxZeilen = 32767.0;
// The reference line lies this far inside the end point, so that a row
// through the end point itself is not taken for the edge.
constexpr double kReferenzEinzug = 0.01;
// The lower edge moves this much further, so that a row on it is laid.
constexpr double kUntererRandZugabe = 0.0001;
// When the start is not fixed, the rows together end this much short of the
// end point, so that rounding never adds a row beyond it.
constexpr double kSchrittKuerzung = 0.1;
// FindRandZeile: the reference point lies this far below the end point.
constexpr double kRandReferenzEinzug = 0.1;
// FindRandZeile: backward steps tried from two steps beyond the start point.
constexpr int kRueckwaertsVersuche = 21;
// FindRandZeile: a curve that still crosses the candidate row twice after
// this many climbs has no edge row the search can reach.
constexpr int kMaxNeustarts = 10000;

// How far across the rows a curve reaches, widened so that a row outside
// it cannot meet the curve as the line cut sees the row: the cut moves a row
// sideways after node hits, and takes a row within kAxisComponent of an
// axis as lying on the axis, off by that much per unit along the row.
//
// The rows come one after the other, each a step further down across the
// rows, so the segments a row may meet are found by a sweep: the segments
// sorted by the upper end of their reach come into play as the rows pass
// that end and drop out for good once the rows have passed their lower end.
// Only the few segments in play are tested against each row.
class ParallelRowsHull {
public:
    ParallelRowsHull(const CSpline& curve, const CFloatVect& across, const CFloatVect& along) {
        double alongLow = 0.0;
        double alongHigh = 0.0;
        // Both reaches are known for an arc and for any curve with segments.
        m_known = curve.GetHullRange(along, &alongLow, &alongHigh);
        m_alongReach = std::max(std::fabs(alongLow), std::fabs(alongHigh));
        if (!m_known) {
            return;
        }
        if (curve.IsArc()) {
            curve.GetHullRange(across, &m_low, &m_high);
            return;
        }
        // Each segment's own reach, the same bound segment by segment; the
        // curve's reach along the rows widens every one of them. The whole
        // curve's reach is the fold of theirs, as GetHullRange folds the
        // segments' points in the same order.
        const size_t count = curve.GetSegmentCount();
        m_segmentLow.resize(count);
        m_segmentHigh.resize(count);
        curve.GetSegmentHullRanges(across, m_segmentLow.data(), m_segmentHigh.data());
        m_low = DBL_MAX;
        m_high = -DBL_MAX;
        for (size_t i = 0; i < count; ++i) {
            m_low = std::min(m_low, m_segmentLow[i]);
            m_high = std::max(m_high, m_segmentHigh[i]);
        }
        PrepareSweep();
    }
    // False only when a row at across, with margin Margin(along) (along:
    // its point's place along the rows), certainly misses the curve.
    bool Reaches(double across, double margin) const {
        return !m_known || (across >= m_low - margin && across <= m_high + margin);
    }
    // How far beyond the curve's reach across the rows a row whose point
    // lies at along may still meet it.
    double Margin(double along) const {
        return kFesterRand + kSchraegRand * (m_alongReach + std::fabs(along));
    }
    // The reach across the rows outside which no row served by a sweep over
    // the curves (one lying at most kSweepAlong along the rows) can meet
    // the curve: Reaches is false there. Unbounded when the reach is not
    // known.
    void SweepReach(double* low, double* high) const {
        const double margin = Margin(kSweepAlong);
        *low = m_known ? m_low - margin : -std::numeric_limits<double>::infinity();
        *high = m_known ? m_high + margin : std::numeric_limits<double>::infinity();
    }
    // How far along the rows a row point may lie for such a sweep.
    static constexpr double kSweepAlong = 16.0;
    // Whether the row's cut may be limited to the segments Candidates lists.
    bool KnowsSegments() const { return !m_segmentLow.empty(); }
    // The segments, in order, that a row at across may meet; every other
    // segment lies clear of the row by the same margin as the whole curve.
    // Rows asked in falling order of across are served by the sweep: the
    // segments in play, which hold all those within the row's own margin
    // and those few more within the sweep's, whose cut finds nothing either.
    // Any other order, or a row farther along than the sweep allows for,
    // gets a test of every segment. The list holds until the next row.
    // The row's margin is Margin(along), along its point's place.
    const std::vector<int>& Candidates(double across, double margin, std::vector<int>& segments) {
        const bool falling = across <= m_lastAcross;
        if (!m_sweeping || !falling || !(margin <= m_sweepMargin)) {
            // A row above the last one served (or not a number) could meet
            // segments the sweep has dropped: it ends for this curve.
            m_sweeping = m_sweeping && falling;
            segments.clear();
            for (size_t i = 0; i < m_segmentLow.size(); ++i) {
                if (Holds(i, across, margin)) {
                    segments.push_back(int(i));
                }
            }
            return segments;
        }
        m_lastAcross = across;
        AdvanceSweep(across);
        return m_inPlay;
    }

private:
    bool Holds(size_t i, double across, double margin) const {
        return across >= m_segmentLow[i] - margin && across <= m_segmentHigh[i] + margin;
    }

    // The sweep's bounds use the widest margin of any row it serves (the
    // row points lie next to the line across the rows through the origin,
    // far less than kSweepAlong along the rows), so that the segments in
    // play are always at least those Holds accepts: rounding is monotone,
    // and a smaller margin only narrows the reach.
    void PrepareSweep() {
        m_sweepMargin = Margin(kSweepAlong);
        const size_t count = m_segmentLow.size();
        m_sweepHigh.resize(count);
        m_sweepLow.resize(count);
        m_byHigh.resize(count);
        for (size_t i = 0; i < count; ++i) {
            m_sweepHigh[i] = m_segmentHigh[i] + m_sweepMargin;
            m_sweepLow[i] = m_segmentLow[i] - m_sweepMargin;
            m_byHigh[i] = int(i);
            // A reach that is not a number cannot be sorted: every row is
            // then tested against every segment.
            if (std::isnan(m_sweepHigh[i]) || std::isnan(m_sweepLow[i])) {
                return;
            }
        }
        std::sort(m_byHigh.begin(), m_byHigh.end(),
                  [this](int a, int b) { return m_sweepHigh[size_t(a)] > m_sweepHigh[size_t(b)]; });
        m_sweeping = true;
    }
    // Brings into play the segments whose upper end the rows have reached
    // and drops those whose lower end they have passed; no later row,
    // lying lower still, can reach these again.
    // No segment in play drops out while the rows lie at or above the
    // highest lower end among them (m_dropFrom), so most rows do not look.
    void AdvanceSweep(double across) {
        if (across < m_dropFrom) {
            std::erase_if(m_inPlay, [&](int i) { return across < m_sweepLow[size_t(i)]; });
            m_dropFrom = -std::numeric_limits<double>::infinity();
            for (const int i : m_inPlay) {
                m_dropFrom = std::max(m_dropFrom, m_sweepLow[size_t(i)]);
            }
        }
        for (; m_nextEntry < m_byHigh.size(); ++m_nextEntry) {
            const int i = m_byHigh[m_nextEntry];
            if (!(across <= m_sweepHigh[size_t(i)])) {
                break;
            }
            if (across < m_sweepLow[size_t(i)]) {
                continue;  // passed by between two rows
            }
            m_inPlay.insert(std::lower_bound(m_inPlay.begin(), m_inPlay.end(), i), i);
            m_dropFrom = std::max(m_dropFrom, m_sweepLow[size_t(i)]);
        }
    }

    // Every sideways move of the line cut together, with room to spare.
    static constexpr double kFesterRand =
        1.0 + LineCut::kMaxLineShifts * LineCut::kLineShift;
    static constexpr double kSchraegRand = 2.0 * LineCut::kAxisComponent;
    bool m_known = false;
    double m_low = 0.0;
    double m_high = 0.0;
    double m_alongReach = 0.0;
    std::vector<double> m_segmentLow;
    std::vector<double> m_segmentHigh;
    // The sweep: the reaches widened by its margin, the segments by falling
    // upper end, the next of them to come into play, those in play (in
    // ascending order), the highest lower end among these and the row last
    // served.
    bool m_sweeping = false;
    double m_sweepMargin = 0.0;
    std::vector<double> m_sweepLow;
    std::vector<double> m_sweepHigh;
    std::vector<int> m_byHigh;
    size_t m_nextEntry = 0;
    std::vector<int> m_inPlay;
    double m_dropFrom = -std::numeric_limits<double>::infinity();
    double m_lastAcross = std::numeric_limits<double>::infinity();
};

// A fill curve as the rows meet it: its reach and the row words it records
// the first and the last row meeting it in.
struct ParallelRowsCurve {
    CCurveElement* curve;
    ParallelRowsHull hull;
    CSpline::ParallelLineCut lineCut;
    int16_t* firstRow;
    int16_t* lastRow;
};

// The curves a row has to visit, in list order: those whose reach it may
// lie in, and those still waiting for their last row (the first row after
// their crossings that misses them). Any other curve would leave the row
// and the curve as they are. Like the segments of a curve, the curves come
// into play, by a sweep, as the falling rows reach the upper end of their
// reach and drop out once the rows have passed its lower end and they wait
// for nothing. A row that is not lower than the one before, or farther
// along the rows than the sweep allows for, visits every curve, and so do
// all rows after it. With one or two curves the sweep would save less than
// it costs: every row visits them all.
class ParallelRowsCurveSweep {
public:
    explicit ParallelRowsCurveSweep(const std::vector<ParallelRowsCurve>& curves)
        : m_curves(curves), m_inPlay(curves.size(), false), m_sweeping(curves.size() > 2) {
        if (!m_sweeping) {
            return;
        }
        const size_t count = curves.size();
        m_low.resize(count);
        m_high.resize(count);
        m_byHigh.resize(count);
        for (size_t i = 0; i < count; ++i) {
            curves[i].hull.SweepReach(&m_low[i], &m_high[i]);
            m_byHigh[i] = int(i);
            if (std::isnan(m_low[i]) || std::isnan(m_high[i])) {
                m_low[i] = -std::numeric_limits<double>::infinity();
                m_high[i] = std::numeric_limits<double>::infinity();
            }
            if (Waits(i)) {
                Enter(int(i));
            }
        }
        std::sort(m_byHigh.begin(), m_byHigh.end(),
                  [this](int a, int b) { return m_high[size_t(a)] > m_high[size_t(b)]; });
    }

    // The curves, in list order, that the row at across (along: its point's
    // place along the rows) visits.
    const std::vector<int>& Visit(double across, double along) {
        const bool falling = across < m_lastAcross;
        m_sweeping = m_sweeping && falling && std::fabs(along) <= ParallelRowsHull::kSweepAlong;
        if (!m_sweeping) {
            if (m_all.size() != m_curves.size()) {
                m_all.resize(m_curves.size());
                for (size_t i = 0; i < m_all.size(); ++i) {
                    m_all[i] = int(i);
                }
            }
            return m_all;
        }
        m_lastAcross = across;
        // No curve drops out while the row lies at or above the highest
        // lower end of those in play.
        if (across < m_dropFrom) {
            std::erase_if(m_visit, [&](int i) {
                const bool out = across < m_low[size_t(i)] && !Waits(size_t(i));
                if (out) {
                    m_inPlay[size_t(i)] = false;
                }
                return out;
            });
            m_dropFrom = -std::numeric_limits<double>::infinity();
            for (const int i : m_visit) {
                m_dropFrom = std::max(m_dropFrom, m_low[size_t(i)]);
            }
        }
        for (; m_nextEntry < m_byHigh.size(); ++m_nextEntry) {
            const int i = m_byHigh[m_nextEntry];
            if (!(across <= m_high[size_t(i)])) {
                break;
            }
            if (across < m_low[size_t(i)] || m_inPlay[size_t(i)]) {
                continue;  // passed by between two rows, or in play already
            }
            Enter(i);
        }
        return m_visit;
    }

private:
    // A curve with its first row and without its last (or, as it was
    // handed in, the other way round) takes the next row that misses it.
    bool Waits(size_t i) const {
        return (*m_curves[i].firstRow == -1) != (*m_curves[i].lastRow == -1);
    }
    void Enter(int i) {
        m_inPlay[size_t(i)] = true;
        m_visit.insert(std::lower_bound(m_visit.begin(), m_visit.end(), i), i);
        m_dropFrom = std::max(m_dropFrom, m_low[size_t(i)]);
    }

    const std::vector<ParallelRowsCurve>& m_curves;
    std::vector<double> m_low;
    std::vector<double> m_high;
    std::vector<int> m_byHigh;
    size_t m_nextEntry = 0;
    std::vector<bool> m_inPlay;
    // The curves in play, ascending; every curve once the sweep has ended.
    std::vector<int> m_visit;
    // The highest lower end of the reaches of the curves in play.
    double m_dropFrom = -std::numeric_limits<double>::infinity();
    std::vector<int> m_all;
    bool m_sweeping;
    double m_lastAcross = std::numeric_limits<double>::infinity();
};

int Schneide(const CSpline& curve, const CFloatLine& line, CXSplineLineArray& hits) {
    hits.RemoveAt(0, hits.GetSize());
    curve.IntersectLine(line, 0, hits, 0, -1);
    return hits.GetSize();
}

// The edge search's cuts of one curve: its lines run either way along the
// rows or across them, so each family keeps its own cut, whose terms made
// for one direction serve the next lines of it. The same hits as Schneide
// (their distances, which the search does not read, to float precision).
class RandZeilenSchnitt {
public:
    explicit RandZeilenSchnitt(const CSpline& curve)
        : m_along(curve), m_across(curve), m_all(size_t(curve.GetSegmentCount())) {
        for (size_t i = 0; i < m_all.size(); ++i) {
            m_all[i] = int(i);
        }
    }
    int Entlang(const CFloatLine& line, CXSplineLineArray& hits) {
        return Schneide(m_along, line, hits);
    }
    int Quer(const CFloatLine& line, CXSplineLineArray& hits) {
        return Schneide(m_across, line, hits);
    }

private:
    int Schneide(CSpline::ParallelLineCut& cut, const CFloatLine& line, CXSplineLineArray& hits) {
        hits.RemoveAt(0, hits.GetSize());
        int buffered = -1;
        cut.CutInto(line, m_all.data(), int(m_all.size()), nullptr, 0, hits, &buffered,
                    CSpline::ParallelLineCut::Distances::Float);
        return hits.GetSize();
    }

    CSpline::ParallelLineCut m_along;
    CSpline::ParallelLineCut m_across;
    std::vector<int> m_all;
};

}  // namespace

int COutlineParameter::FindRandZeile(CCurveElement* curve, CFloatVect direction, CFloatLine* line) {
    const CSpline& rail = *curve->m_pFirstRail;
    const double h = GetZeilenSchritt();
    direction = Einheit(direction);
    const CFloatVect n = direction.GetNormal();
    const CFloatVect s = n * h;

    CFloatVect p = rail.GetPoint(0.0, -1);
    CFloatVect reference = m_StartAmStartpunkt != 0 && m_FesteReferenz != 0
                               ? m_ReferenzPunkt
                               : m_EndPunkt - m_StartPunkt;
    reference -= n * kRandReferenzEinzug;

    auto failed = [&]() {
        if (curve->m_nNr == 0) {
            SetFehler(-7);
        }
        return 0;
    };

    RandZeilenSchnitt cut(rail);
    CXSplineLineArray hits;
    CXSplineLineArray crossHits;
    for (int restart = 0; restart < kMaxNeustarts; ++restart) {
        // Snap the start onto the row grid through the reference point, then
        // look two steps beyond it.
        const double a = std::fabs(n.Dot(reference - p));
        const double k = std::round(a / h);
        p += n * (k * h - a);
        p += s * 2.0;

        CFloatLine candidate(p, p + direction);
        *line = candidate;
        const int count = cut.Entlang(candidate, hits);
        if (count == 1) {
            return 1;
        }
        if (count == 0) {
            // Step back towards the curve: the last clear line is the edge,
            // unless the first line met touches the curve once.
            for (int attempt = 0; attempt < kRueckwaertsVersuche; ++attempt) {
                const CFloatLine saved = candidate;
                p -= s;
                candidate = CFloatLine(p, p + direction);
                const int backCount = cut.Entlang(candidate, hits);
                if (backCount == 1) {
                    *line = candidate;
                    return 1;
                }
                if (backCount >= 2) {
                    *line = saved;
                    return 1;
                }
            }
            return failed();
        }

        // The candidate still crosses the curve: climb to where the curve
        // reaches beyond the middle of the first two crossings.
        const CFloatVect m = (hits.GetAt(0).point + hits.GetAt(1).point) * 0.5;
        const CFloatLine across(m, m + n);
        const int crossCount = cut.Quer(across, crossHits);
        int beyond = -1;
        for (int i = 0; i < crossCount && beyond < 0; ++i) {
            if (n.Dot(crossHits.GetAt(i).point - m) > 0.0) {
                beyond = i;
            }
        }
        if (beyond >= 0) {
            if (crossCount == 1) {
                *line = across;
                return 1;
            }
            p = crossHits.GetAt(beyond).point;
            continue;
        }
        p += s;
        candidate = CFloatLine(p, p + direction);
        const int forwardCount = cut.Entlang(candidate, hits);
        if (forwardCount == 0) {
            SetFehler(-7);
            return 0;
        }
        if (forwardCount == 1) {
            *line = across;
            return 1;
        }
    }
    return failed();
}

int COutlineParameter::CalcParallelZeilen(CHashList& rows, CCurveList* curves) {
    double h = GetZeilenSchritt();
    if (!(h > 0.0)) {
        SetFehler(-7);
        return 0;
    }
    const CFloatVect d = GetZeilenRichtung();
    const CFloatVect n = d.GetNormal();
    CFloatVect s = n * h;

    // Without a fixed start the step is stretched so that whole steps span
    // start and end.
    const CFloatVect endOffset = m_EndPunkt - m_StartPunkt;
    const double steps = std::fabs(n.Dot(endOffset)) / h;
    const double wholeSteps = std::round(steps);
    const bool stretch = m_StartAmStartpunkt == 0;
    if (stretch && 2.0 * h < steps && wholeSteps > 0.0) {
        h = h * steps / wholeSteps;
        m_Dichte = h * kDichteProZeilenSchritt;
        s = n * h;
    }

    // The edge rows: the farthest beyond any fill curve on the +n side, the
    // nearest on the other.
    const CFloatVect reference = endOffset - n * kReferenzEinzug;
    CFloatLine upper(reference, reference + d);
    double upperValue = n.Dot(reference);
    bool upperFound = false;
    CFloatLine edge;
    for (POSITION pos = curves->GetHeadPosition(); pos != nullptr;) {
        CCurveElement* curve = curves->GetNext(pos);
        if ((curve->m_nKind & 1) != 0 || FindRandZeile(curve, d, &edge) == 0) {
            continue;
        }
        upperFound = true;
        if (n.Dot(edge.A) > upperValue) {
            upper = edge;
            upperValue = n.Dot(edge.A);
        }
    }
    double lowerValue = upperValue;
    bool lowerFound = false;
    for (POSITION pos = curves->GetHeadPosition(); pos != nullptr;) {
        CCurveElement* curve = curves->GetNext(pos);
        if ((curve->m_nKind & 1) != 0 || FindRandZeile(curve, d.Negate(), &edge) == 0) {
            continue;
        }
        lowerFound = true;
        lowerValue = std::min(lowerValue, n.Dot(edge.A));
    }
    lowerValue -= kUntererRandZugabe;
    if (!upperFound || !lowerFound) {
        SetFehler(-7);
        return 0;
    }

    double current = n.Dot(upper.A);
    if (stretch && wholeSteps > 0.0) {
        const double e = kSchrittKuerzung / wholeSteps;
        h -= e;
        m_Dichte = h * kDichteProZeilenSchritt;
        s = n * h;
        upper.Offset(n * -e);
    }
    // The shortening can eat a tiny step whole; rows would then climb away
    // from the lower edge for ever.
    if (!(h > 0.0) || (current - lowerValue) / h > kMaxZeilen) {
        SetFehler(-7);
        return 0;
    }

    // Most rows pass most curves (the holes) by: a row that lies clear of a
    // curve's hull is not cut with it, which leaves the same empty hits.
    const CFloatVect along = Einheit(d);
    const CFloatVect acrossAxis = along.GetNormal();
    std::vector<ParallelRowsCurve> cut;
    cut.reserve(size_t(curves->GetCount()));
    for (POSITION pos = curves->GetHeadPosition(); pos != nullptr;) {
        CCurveElement* curve = curves->GetNext(pos);
        cut.push_back({curve, ParallelRowsHull(*curve->m_pFirstRail, acrossAxis, along),
                       CSpline::ParallelLineCut(*curve->m_pFirstRail), &ErsteZeileVon(*curve),
                       &LetzteZeileVon(*curve)});
    }

    ParallelRowsCurveSweep curveSweep(cut);
    // A row's hits with a curve go from the cut to the crossings without an
    // array in between while they fit here, as they nearly always do; more
    // of them, and those of the general cut, come in hits. The crossings
    // keep the hits' distances in float, so the cut makes them only that
    // exactly.
    static constexpr int kZeilenTreffer = 16;
    CXSplineLine rowHits[kZeilenTreffer];
    CXSplineLineArray hits;
    std::vector<int> candidates;
    int number = 0;
    // Each row one step down from the one before: CFloatLine::Offset's sums,
    // without the call.
    const CFloatVect down = s.Negate();
    while (current > lowerValue) {
        upper.A.x += down.x;
        upper.A.y += down.y;
        upper.B.x += down.x;
        upper.B.y += down.y;
        current = n.Dot(upper.A);
        CFloatVect q = (upper.A + upper.B) * 0.5;
        q = q - d * d.Dot(q);
        auto row = new CHashZeile;
        row->SetNummer(number);
        row->SetPunkt(q);
        rows.AddTail(row);
        const CFloatLine line(q, q + d);
        const double across = acrossAxis.Dot(q);
        const double alongQ = along.Dot(q);
        for (const int visited : curveSweep.Visit(across, alongQ)) {
            ParallelRowsCurve& entry = cut[size_t(visited)];
            CCurveElement* curve = entry.curve;
            ParallelRowsHull& hull = entry.hull;
            int count = 0;
            int buffered = -1;
            if (hits.GetSize() > 0) {
                hits.RemoveAt(0, hits.GetSize());
            }
            // The row's margin for this curve, made once for both tests.
            const double margin = hull.Margin(alongQ);
            const bool reaches = hull.Reaches(across, margin);
            if (reaches && hull.KnowsSegments()) {
                const std::vector<int>& segments = hull.Candidates(across, margin, candidates);
                // No segment in reach: the cut would find nothing.
                if (!segments.empty()) {
                    entry.lineCut.CutInto(line, segments.data(), int(segments.size()), rowHits,
                                          kZeilenTreffer, hits, &buffered,
                                          CSpline::ParallelLineCut::Distances::Float);
                }
                count = buffered >= 0 ? buffered : hits.GetSize();
            } else if (reaches) {
                count = Schneide(*curve->m_pFirstRail, line, hits);
            }
            if (count == 1) {
                // A tangent row touches the curve without entering it.
                count = 0;
                if (buffered < 0) {
                    hits.RemoveAt(0, 1);
                }
            }
            if (count % 2 != 0) {
                rows.m_nLetzteZeile = int16_t(number);
                SetFehler(-9);
                return 0;
            }
            int16_t& firstRow = *entry.firstRow;
            int16_t& lastRow = *entry.lastRow;
            if (count > 0) {
                if (firstRow == -1) {
                    firstRow = int16_t(number);
                }
                if (buffered >= 0) {
                    AddKreuzungen(*row, *curve, rowHits, count);
                } else {
                    AddKreuzungen(*row, *curve, hits);
                }
            } else if ((firstRow == -1) != (lastRow == -1)) {
                lastRow = int16_t(number);
            }
        }
        ++number;
    }
    rows.m_nLetzteZeile = int16_t(number - 1);
    NummeriereKreuzungen(rows, curves);
    return 1;
}
