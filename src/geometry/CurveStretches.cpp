// The search for the stretches between bends along a curve.

#include <cmath>

#include "geometry/CurveSectionWalk.h"
#include "geometry/CurveSections.h"
#include "geometry/GeoConstants.h"
#include "geometry/Spline.h"

using namespace curve_walk;

namespace {

// A span whose tenth is below this (shorter than 0.0001) gets one sample.
constexpr double kShortestStretchStep = 0.00001;

// The walk of FindCurveStretches: A holds the stretch completed before the
// current one and not yet reported, B the current stretch.
class CStretchSearch {
public:
    CStretchSearch(const CSpline& curve, CObList& list, double ratio, double angle)
        : m_curve(curve), m_list(list), m_ratio(ratio), m_angle(angle) {}

    // A corner node ends the current stretch at the end of the segment before
    // it; the next sample starts a new one.
    void RestartAtCorner(const CSplinePos& endBeforeCorner) {
        m_b.m_end = endBeforeCorner;
        Close();
        m_a.Reset();
        m_b.Reset();
        m_fresh = true;
    }
    void Finish(const CSplinePos& to) {
        m_b.m_end = to;
        Close();
    }

    void Process(double k, const CSplinePos& p);

private:
    // The curve fell to below the ratio of the last peak: B ends at that peak.
    void Split(double k, const CSplinePos& p);
    // Reports A and B (merged when they qualify).
    void Close();
    // A into B when they merge; then A is reported if it is still there.
    void MergeAndReportA() {
        if (m_a.m_nKeySegment >= 0) {
            MergeCurveStretches(m_curve, m_a, m_b, m_ratio, m_angle);
            if (m_a.m_nKeySegment >= 0) {
                AddCurveStretchCopy(m_list, m_a);
            }
        }
    }

    const CSpline& m_curve;
    CObList& m_list;
    double m_ratio;
    double m_angle;
    CCurveStretch m_a;
    CCurveStretch m_b;
    bool m_fresh = true;
    bool m_rising = false;
};

void CStretchSearch::Close() {
    m_b.m_dTurn = GetTurnBetween(m_curve, m_b.m_start, m_b.m_end);
    MergeAndReportA();
    if (m_b.m_nKeySegment >= 0) {
        AddCurveStretchCopy(m_list, m_b);
    }
}

void CStretchSearch::Split(double k, const CSplinePos& p) {
    m_b.m_end = m_b.m_exitPeak;
    m_rising = false;
    m_b.m_dTurn = GetTurnBetween(m_curve, m_b.m_start, m_b.m_end);
    MergeAndReportA();
    m_a = m_b;
    // The next stretch begins at the exit peak (after any merge).
    m_b.m_start = m_b.m_exitPeak;
    m_b.m_entryPeak = m_b.m_exitPeak;
    m_b.m_dEntryPeakCurvature = m_b.m_dExitPeakCurvature;
    m_b.m_nKeySegment = p.segment;
    m_b.m_dKeyT = p.t;
    m_b.m_dMinCurvature = k;
    m_b.m_exitPeak = p;
    m_b.m_end = p;
    m_b.m_dExitPeakCurvature = k;
    m_b.m_dTurn = 0.0;
    m_b.m_bSignChange = 0;
}

void CStretchSearch::Process(double k, const CSplinePos& p) {
    if (m_rising && std::fabs(m_b.m_dExitPeakCurvature) / m_ratio > std::fabs(k)) {
        Split(k, p);
    }
    // A new minimum, or a change of sign, which counts as a minimum of 0.
    if (std::fabs(k) < std::fabs(m_b.m_dMinCurvature) || m_b.m_dMinCurvature * k < 0.0) {
        if (m_b.m_dMinCurvature * k >= 0.0 || m_fresh) {
            m_b.m_dMinCurvature = k;
        } else {
            m_b.m_dMinCurvature = 0.0;
            m_b.m_bSignChange = 1;
        }
        m_b.m_nKeySegment = p.segment;
        m_b.m_dKeyT = p.t;
        if (m_fresh) {
            m_b.m_start = p;
            m_b.m_entryPeak = p;
            m_b.m_dEntryPeakCurvature = k;
        }
        // The peak passed on the way down is the stronger entry.
        if (m_rising &&
            std::fabs(m_b.m_dExitPeakCurvature) > std::fabs(m_b.m_dEntryPeakCurvature)) {
            m_b.m_entryPeak = m_b.m_exitPeak;
            m_b.m_dEntryPeakCurvature = m_b.m_dExitPeakCurvature;
        }
        m_b.m_exitPeak = p;
        m_b.m_end = p;
        m_b.m_dExitPeakCurvature = k;
        m_rising = false;
    }
    if (k == 0.0) {
        m_b.m_bSignChange = 0;
    }
    // A new exit peak.
    if (std::fabs(k) > std::fabs(m_b.m_dExitPeakCurvature)) {
        m_b.m_exitPeak = p;
        m_b.m_end = p;
        m_b.m_dExitPeakCurvature = k;
        m_rising = true;
    }
    m_fresh = false;
}

}  // namespace

void CCurveStretch::Reset() {
    m_nKeySegment = -1;
    m_dKeyT = 0.0;
    m_dTurn = 0.0;
    m_dMinCurvature = kNoCurvature;
    m_dEntryPeakCurvature = 0.0;
    m_dExitPeakCurvature = 0.0;
    m_entryPeak = CSplinePos(0.0, -1, 0);
    m_exitPeak = CSplinePos(0.0, -1, 0);
    m_start = CSplinePos(0.0, -1, 0);
    m_end = CSplinePos(0.0, -1, 0);
    m_bSignChange = 0;
}

void FindCurveStretches(const CSpline& curve, CObList& list, double ratio, double angle,
                        const CSplinePos& fromIn, const CSplinePos& toIn) {
    DeleteCurveStretches(list);
    const int n = SegmentCountOf(curve);
    CSplinePos from = fromIn;
    CSplinePos to = toIn;
    if (from.segment < 0) {
        from = CSplinePos(0.0, 0, 0);
    }
    if (from.segment >= n) {
        return;
    }
    if (to.segment < 0 || to.segment >= n) {
        to = CSplinePos(curve.GetSegmentLength(n - 1), n - 1, 0);
    }
    from.t = ClampToSegment(curve, from.t, from.segment);
    to.t = ClampToSegment(curve, to.t, to.segment);
    const SplineInterval interval{from.segment, from.t, to.segment, to.t, to < from};
    CStretchSearch search(curve, list, ratio, angle);
    WalkCurvature(curve, interval, kShortestStretchStep, search);
    search.Finish(to);
}

bool MergeCurveStretches(const CSpline& curve, CCurveStretch& a, CCurveStretch& b, double ratio,
                         double angle) {
    if (a.m_nKeySegment < 0 || b.m_nKeySegment < 0) {
        return false;
    }
    const bool weak = std::fabs(a.m_dExitPeakCurvature) / ratio < std::fabs(a.m_dMinCurvature) ||
                      std::fabs(b.m_dEntryPeakCurvature) / ratio < std::fabs(b.m_dMinCurvature);
    const double turnAcross = std::fabs(GetTurnBetween(curve, a.GetPos(), a.m_end)) +
                              std::fabs(GetTurnBetween(curve, b.m_start, b.GetPos()));
    if (!(turnAcross < angle * kRadiansPerDegree || weak)) {
        return false;
    }
    b.m_dTurn += a.m_dTurn;
    b.m_start = a.m_start;
    if (std::fabs(a.m_dMinCurvature) < std::fabs(b.m_dMinCurvature) ||
        (b.m_bSignChange != 0 && a.m_bSignChange == 0)) {
        b.m_dMinCurvature = a.m_dMinCurvature;
        b.m_nKeySegment = a.m_nKeySegment;
        b.m_dKeyT = a.m_dKeyT;
        b.m_entryPeak = a.m_entryPeak;
        b.m_dEntryPeakCurvature = a.m_dEntryPeakCurvature;
        if (std::fabs(a.m_dExitPeakCurvature) > std::fabs(b.m_dExitPeakCurvature)) {
            b.m_exitPeak = a.m_exitPeak;
            b.m_dExitPeakCurvature = a.m_dExitPeakCurvature;
        }
    } else if (std::fabs(a.m_dEntryPeakCurvature) > std::fabs(b.m_dEntryPeakCurvature)) {
        b.m_entryPeak = a.m_entryPeak;
        b.m_dEntryPeakCurvature = a.m_dEntryPeakCurvature;
    }
    a.Reset();
    return true;
}

void DeleteCurveStretches(CObList& list) {
    DeleteRecords(list);
}

void AddCurveStretchCopy(CObList& list, const CCurveStretch& stretch) {
    if (stretch.m_nKeySegment >= 0 && !stretch.m_start.IsEqual(stretch.m_end)) {
        list.AddTail(new CCurveStretch(stretch));
    }
}
