#pragma once
// Cuts across a closed contour: two positions inside a given stretch of the
// contour that a straight line can join so that the area falls into two
// simpler parts.
//
// The stretch runs along the curve from its start position forward to its end
// position, over the seam when the end lies before the start. A cut is looked
// for between features of the stretch: nodes where the contour turns to one
// side, and bends that turn the same way. Candidate pairs are tested against
// the direction of the stretch's chord, the stretch's width and the angles at
// the features; a cut is then placed along the straight run between them,
// through the bulge between them, or between the features themselves. When no
// pair gives a cut, a cut through the farthest bulge of the stretch beyond its
// chord is tried.
//
// Only corners and bends turning to the right (clockwise) count as features.
// Everything here works on one closed curve; positions are CSplinePos values
// of that curve. No function keeps state between calls.

#include <cstdint>

#include "geometry/CurveSections.h"
#include "geometry/FloatVect.h"
#include "geometry/SplinePos.h"
#include "platform/core/ObList.h"
#include "platform/core/Object.h"

class CSpline;

// A feature of a stretch: a corner node (t = 0).
class CPathFeature : public CObject {
public:
    CPathFeature() = default;
    CPathFeature(int segment, double t) : m_nSegment(int16_t(segment)), m_dT(t) {}
    CPathFeature(const CPathFeature&) = default;
    CPathFeature& operator=(const CPathFeature&) = default;

    virtual bool IsCorner() const { return true; }
    CSplinePos GetPos() const { return CSplinePos(m_dT, m_nSegment, 0); }

    int16_t m_nSegment = 0;
    double m_dT = 0.0;
};

// A bend of the stretch; its position is the bend's curvature peak.
class CSectionFeature : public CPathFeature {
public:
    explicit CSectionFeature(const CCurveSection& section)
        : CPathFeature(section.m_nKeySegment, section.m_dKeyT), m_section(section) {}

    bool IsCorner() const override { return false; }

    CCurveSection m_section;
};

// ---- Feature lists (owning object lists of CPathFeature) ----

// Deletes every feature of the list and empties it.
void DeletePathFeatures(CObList& list);
// Inserts the feature (the list takes it over) before the first feature that
// lies farther forward from `from` along the curve; equal places keep the
// order of insertion.
void InsertFeatureSorted(const CSpline& curve, CObList& list, CPathFeature* feature,
                         const CSplinePos& from);
// Empties the list and appends a corner feature for every node from a to b
// (a > b: a to the last node, then 0 to b) whose corner turns to the right.
// Returns the number appended; 0 for a curve without segments. Node indices
// outside the curve are read as 0.
int CollectCornerFeatures(const CSpline& curve, int a, int b, CObList& list);
// Empties the list and fills it with the corner features and then the bend
// features that lie strictly between from and to, sorted along the curve.
// Nothing is collected when from and to are the same place or either has a
// negative segment. Returns the feature count.
int CollectPathFeatures(const CSpline& curve, const CSplinePos& from, const CSplinePos& to,
                        CObList& list);
// Deletes every feature that does not lie strictly between from and to.
void RemoveFeaturesOutside(const CSpline& curve, CObList& list, const CSplinePos& from,
                           const CSplinePos& to);
// Puts features that are out of order along the curve (counted from `from`)
// back in order, with at most twice as many moves as there are features.
void SortFeaturesAlongPath(const CSpline& curve, CObList& list, const CSplinePos& from);

// ---- Angles and tests ----

// The angle in degrees, 0 to 180, between the directions pt(p1) - pt(p2) and
// pt(p3) - pt(p4).
double GetChordAngle(const CSpline& curve, const CSplinePos& p1, const CSplinePos& p2,
                     const CSplinePos& p3, const CSplinePos& p4);
// Whether the curve from r2 to r1 has a distance peak on the left of the line
// from pt(c2) to pt(c1) that lies farther than tolerance and farther than
// 0.05 |pt(r1) - pt(r2)| from it.
bool BulgesBeyondCut(const CSpline& curve, const CSplinePos& c1, const CSplinePos& c2,
                     const CSplinePos& r1, const CSplinePos& r2, double tolerance);
// Whether the curve from b to a departs from the line through their points by
// more than tolerance and more than 0.05 times their distance.
bool DeviatesFromChord(const CSpline& curve, const CSplinePos& a, const CSplinePos& b,
                       double tolerance);
// Whether a cut (a, b) found for the stretch ends (r1, r2) does not run across
// the stretch: it is more than 20 degrees off the stretch's chord, the two are
// not roughly parallel, or, with a reference direction from the distances e1
// and e2 (both >= 0), it leans to the other side of the chord than that
// direction.
bool IsCutRejected(const CSpline& curve, const CSplinePos& a, const CSplinePos& b,
                   const CSplinePos& r1, const CSplinePos& r2, double e1, double e2);

// ---- Cut search between features ----

// Over the successive pairs of the feature list (sorted from `to` forward to
// `from`), the cut of the pair whose chord lies nearest the direction
// pt(from) - pt(to) among the pairs CheckFeaturePair accepts and PlaceCut can
// place. With cornersOnly only pairs of two corners count. False, with the
// outputs unchanged, when there is none (always with fewer than 2 features).
// tolA is accepted for the callers' sake; no step reads it.
bool FindBestFeatureCut(const CSpline& curve, double tolA, double tolB, bool cornersOnly,
                        bool refine, const CSplinePos& from, const CSplinePos& to,
                        const CObList& features, CSplinePos* cutStart, CSplinePos* cutEnd);
// Whether the pair (k, p), with their neighbours in the list (null for none)
// and the angle diff of their chord to the stretch's chord in degrees, can
// carry a cut. On acceptance the longest stretch between them is returned:
// its key position and its inner start and end.
bool CheckFeaturePair(const CSpline& curve, const CPathFeature& k, const CPathFeature& p,
                      const CPathFeature* before, const CPathFeature* after, const CSplinePos& from,
                      const CSplinePos& to, double diff, CSplinePos* sectionPos,
                      CSplinePos* sectionStart, CSplinePos* sectionEnd);
// The longest stretch between two bends from k to p (FindCurveStretches with
// parameter and 30 degrees), measured as the polyline length between its
// inner ends, where an end at a strong bend moves to the bend's edge. Returns
// that length with the stretch's key position and inner ends; 0, with all
// three positions (0, -1), when no stretch has a positive length.
double FindLongestSectionStretch(const CSpline& curve, const CSplinePos& k, const CSplinePos& p,
                                 double parameter, CSplinePos* sectionPos, CSplinePos* sectionStart,
                                 CSplinePos* sectionEnd);
// Places the cut for an accepted pair (k, p) with the stretch g (key), h
// (start), l (end): along the straight run at g, through the bulge between k
// and p, or from p to k. False when none of these fits or a position is not
// on the curve.
bool PlaceCut(const CSpline& curve, const CSplinePos& g, const CSplinePos& h, const CSplinePos& l,
              const CSplinePos& k, const CSplinePos& p, const CSplinePos& from,
              const CSplinePos& to, double tolerance, bool refine, CSplinePos* cutStart,
              CSplinePos* cutEnd);
// How far the bulge between k and p reaches past the stretch h..l on the
// left of the direction u (0 when nothing reaches past).
double GetMaxSideBulge(const CSpline& curve, const CSplinePos& g, const CSplinePos& h,
                       const CSplinePos& l, const CSplinePos& k, const CSplinePos& p,
                       const CObList& stretches, CFloatVect u);
// A cut through the farthest peak of the curve from b to a on the left of
// the line through the middle of pt(a) and pt(b) along u (u turned to point
// like pt(a) - pt(b)): (a, b) for a shallow peak along the chord, the
// straight segment of the peak when it runs along u, or else the chord along
// u through a probe just inside the peak, between the nearest hits on both
// sides. A cut with an end strictly inside the part from x forward to y is
// refused. False, with the outputs unchanged, when there is no cut.
bool FindBulgeCut(const CSpline& curve, const CSplinePos& a, const CSplinePos& b,
                  const CSplinePos& x, const CSplinePos& y, CFloatVect u, double margin,
                  CSplinePos* cutStart, CSplinePos* cutEnd);
// FindBulgeCut(from, to, from, to, pt(from) - pt(to), tolB).
bool FindFallbackCut(const CSpline& curve, const CSplinePos& from, const CSplinePos& to,
                     double tolB, CSplinePos* cutStart, CSplinePos* cutEnd);

// ---- Entries ----

// The cut within the stretch from distance d2 forward to d1 (distances from
// the curve's start), corner features only, checked with IsCutRejected
// against the stretch and the optional reference direction from e2 to e1
// (-1: none). Tolerances below 0.001 are raised to it. On success the cut's
// ends as distances from the start; on failure both -1.0. context is not
// read.
bool FindContourCutLengths(double* cutStart, double* cutEnd, const void* context,
                           const CSpline& curve, double d1, double d2, double e1, double e2,
                           double tolA, double tolB);
// The same between the positions p2 and p1 with corner and bend features and
// without the rejection test; on failure both outputs are (0, -1).
bool FindContourCut(CSplinePos* cutStart, CSplinePos* cutEnd, const void* context,
                    const CSpline& curve, const CSplinePos& p1, const CSplinePos& p2, double tolA,
                    double tolB);
