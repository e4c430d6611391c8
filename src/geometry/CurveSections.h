#pragma once
// Bends and the stretches between them, read from the curvature along a curve.
//
// A bend (CCurveSection) is the stretch around a peak of the absolute
// curvature, bounded on each side by the lowest curvature met before the next
// rise. A stretch (CCurveStretch) runs from one curvature peak through the
// lowest curvature to the next peak. The turn of a record is its length along
// the curve times its mean signed curvature, in radians. A corner node always
// ends a bend or a stretch: no record's turn is measured across a corner.
//
// Curvatures are the signed values of CSpline::GetCurvature. An arc curve is
// read as a single segment 0 of the arc's length. Nothing here keeps state:
// records go into the caller's object list (owned pointers, in curve order)
// and are freed with DeleteCurveSections / DeleteCurveStretches.

#include <cstdint>

#include "geometry/SplinePos.h"
#include "platform/core/ObList.h"
#include "platform/core/Object.h"

class CSpline;

// A bend: the stretch of curve around one peak of the curvature.
class CCurveSection : public CObject {
public:
    CCurveSection() { Reset(); }
    CCurveSection(const CCurveSection&) = default;
    CCurveSection& operator=(const CCurveSection&) = default;

    void Reset();
    // The peak: (key t, key segment, tag 0).
    CSplinePos GetPos() const { return CSplinePos(m_dKeyT, m_nKeySegment, 0); }

    int16_t m_nKeySegment;     // segment of the curvature peak
    double m_dKeyT;            // t of the peak within that segment
    double m_dTurn;            // signed turn over the bend, radians
    double m_dPeakCurvature;   // 0: the record holds no bend
    double m_dStartCurvature;  // at the start, the low before the peak
    double m_dEndCurvature;    // at the end, the low after the peak
    CSplinePos m_start;
    CSplinePos m_end;
};

// A stretch between two bends, around its curvature minimum.
class CCurveStretch : public CObject {
public:
    CCurveStretch() { Reset(); }
    CCurveStretch(const CCurveStretch&) = default;
    CCurveStretch& operator=(const CCurveStretch&) = default;

    void Reset();
    // The minimum: (key t, key segment, tag 0).
    CSplinePos GetPos() const { return CSplinePos(m_dKeyT, m_nKeySegment, 0); }

    int16_t m_nKeySegment;         // segment of the minimum; -1: no stretch
    double m_dKeyT;                // t of the minimum
    double m_dTurn;                // signed turn from start to end, radians
    double m_dMinCurvature;        // least magnitude; 0 where the sign changes
    double m_dEntryPeakCurvature;  // the largest curvature before the minimum
    double m_dExitPeakCurvature;   // the largest curvature after the minimum
    CSplinePos m_entryPeak;
    CSplinePos m_exitPeak;
    CSplinePos m_start;  // a peak, a corner node or the start of the searched range
    CSplinePos m_end;
    // 1 while the minimum is 0 because the curvature changed sign and no
    // sample was exactly 0 since.
    uint8_t m_bSignChange;
};

// Samples the curvature from `from` forward to `to` every `step` (at most a
// tenth of the way; never below 0.1 when shortened) and sums the positive
// values and the magnitudes of the others separately. The last sample is at
// to.t. False, with both sums 0, when a corner node lies between the two
// positions or a position is not on the curve. count (may be null) gets the
// number of samples.
bool SampleCurvature(double& negativeSum, double& positiveSum, const CSpline& curve,
                     const CSplinePos& from, const CSplinePos& to, double step,
                     int16_t* count = nullptr);

// The mean signed curvature from `from` forward to `to`; false, with mean 0,
// when a corner node lies between them.
bool GetMeanCurvature(double& mean, const CSpline& curve, const CSplinePos& from,
                      const CSplinePos& to);
// The same between two distances from the start.
bool GetMeanCurvatureBetweenLengths(double& mean, const CSpline& curve, double fromLength,
                                    double toLength);

// The turn in radians from `from` forward to `to`: the distance times the
// mean curvature. 0 when either position has a negative segment or a corner
// node lies between them.
double GetTurnBetween(const CSpline& curve, const CSplinePos& from, const CSplinePos& to);

// Empties the list and fills it with the bends of segments first..last (a
// negative first means 0; a negative last, or one beyond the curve, the last
// segment; first > last runs over the seam) that turn by more than 0.5
// radians, in curve order. Neighbouring bends that MergeCurveSections accepts
// come out as one. A first beyond the curve leaves the list empty.
void FindCurveSections(const CSpline& curve, CObList& list, double ratio, int first, int last);

// Folds bend a (the earlier) into b (the later) when both turn the same way
// and one hardly turns or the low between them is not ratio times below its
// peak; b keeps its start and end positions, a is reset. False, with nothing
// changed, otherwise.
bool MergeCurveSections(const CSpline& curve, CCurveSection& a, CCurveSection& b, double ratio);

// The extent of the bend around pos: walking forward and backward from pos,
// up to a corner node, a change of the curvature's sign or a fall below
// |curvature at pos| / ratio. A walk that finds none of these stops when it
// has come once around the curve back to pos. start and end are pos itself
// when pos is not on the curve.
void FindSectionExtent(const CSpline& curve, const CSplinePos& pos, double ratio, CSplinePos& start,
                       CSplinePos& end);

// Empties the list and fills it with the stretches between bends from `from`
// to `to` in curve order. A from with a negative segment means the start; a
// to with a negative segment or one beyond the curve the end of the last
// segment; from and to on one segment with to before from walk once around.
// angle is in degrees. A from beyond the curve leaves the list empty.
void FindCurveStretches(const CSpline& curve, CObList& list, double ratio, double angle,
                        const CSplinePos& from, const CSplinePos& to);

// Folds stretch a (the earlier) into b (the later) when a minimum is weak
// (not ratio times below the peak beside it) or the turns on both sides of the
// join add up to less than angle degrees; b takes a's start, a is reset.
bool MergeCurveStretches(const CSpline& curve, CCurveStretch& a, CCurveStretch& b, double ratio,
                         double angle);

// Delete every record of the list and empty it.
void DeleteCurveSections(CObList& list);
void DeleteCurveStretches(CObList& list);

// Appends a copy of the stretch when it holds one (key segment not negative)
// and its start differs from its end.
void AddCurveStretchCopy(CObList& list, const CCurveStretch& stretch);
