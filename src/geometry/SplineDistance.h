#pragma once
// Free helpers of the curve distance queries (the members are in Spline.h).

#include <array>
#include <cstdint>

#include "geometry/FloatVect.h"

// Keeps a position that a refinement may have moved past an end of the
// interval from (tA, segA) to (tB, segB) inside it: on segA, t is raised to
// tA; on segB, t is lowered to tB. For an interval that lies within one
// segment but passes the seam (tA > tB) only one of the two applies: the
// raise to tA for a position found before the seam, the lowering to tB for one
// found after it (wrapped).
void ClampPosToInterval(int16_t* segment, double* t, int segA, double tA, int segB, double tB,
                        bool wrapped);

// Einheit(raw), remembered by the bits of raw (per thread, a few recent
// ones): the curve queries meet the same tangent again and again on a
// straight segment, and its unit vector depends on nothing but those bits.
CFloatVect SplineUnitTangent(const CFloatVect& raw);

class CSpline;

// Whether CSpline::GetLargestNearestDistanceBetween(points, count, segA, segB,
// tA, tB, ...) is proven to return no more than limit, without the query: for
// an interval along one straight segment (tA < tB on segA == segB), whose
// points lie so near its line that the refinement from any sample ends on
// their foot at its first step. false where no such proof holds; the answer
// may then be within limit or not.
bool IsLargestNearestDistanceWithin(const CSpline& curve, const CFloatVect* points, int count,
                                    int segA, int segB, double tA, double tB, double limit);

// The box of the Bezier control points of a piece of one segment, per axis,
// with the largest magnitude of the terms it was made from (see
// CSpline::IsPieceFartherThan).
struct CSplinePieceBox {
    std::array<double, 2> low;
    std::array<double, 2> high;
    std::array<double, 2> magnitude;
};

// The unit tangent at one position of a curve (SplineUnitTangent of the
// tangent there), taken when a refinement from that position first needs it:
// the searches of one stitch start from the same samples again and again.
struct CSplineTangentSlot {
    bool known;
    float x;
    float y;
};

// What the deviation queries of one stitch share (see
// CSpline::GetLargestNearestDistanceBetween): the stitch's start stays while
// its end only moves back towards it, so the coarse samples of the segments
// in between stay the same from one query to the next, and so, mostly, does
// the sample nearest to each point of the chord, which a bound on how far the
// point moved then proves again without measuring the others. Lives for one
// stitch; holds no allocation.
class CSplineSampleMemo {
public:
    CSplineSampleMemo() = default;

private:
    friend class CSpline;

    static constexpr int kMaxSamples = 96;
    static constexpr int kMaxPoints = 4;

    // The point as two floats: a CFloatVect would be set to 0 for every
    // entry on construction.
    struct Sample {
        double t;
        int segment;
        float x;
        float y;
        CSplineTangentSlot tangent;
        // The stretch a refinement from the sample walks (CSpline::KeptStretch),
        // once taken: it stays while the memo serves its queries, whose
        // intervals end beyond the fixed stretch's samples on the moving side
        // and at the same fixed end.
        bool stretchKnown;
        bool corner;
        int16_t before;
        int16_t after;

        CFloatVect Point() const { return CFloatVect(x, y); }
    };
    // The sample of the fixed stretch nearest to a point, and a lower bound
    // on the true distance from that point to every other sample there; the
    // runner-up among those (-1: none), and the bound on all but the two.
    struct Nearest {
        bool known = false;
        CFloatVect from;
        int index;
        double othersBound;
        int second;
        double restBound;
    };

    const CSpline* m_curve = nullptr;
    bool m_fixedIsA = true;
    int m_fixedSegment = -1;
    double m_fixedT = 0.0;
    // The moving end's segment when the samples were taken; the end may only
    // come nearer the fixed one.
    int m_movingSegment = -1;
    int m_count = 0;
    // The samples lo .. hi-1 that lay within the last query's interval.
    int m_inLo = 0;
    int m_inHi = 0;
    // The arrays are read only as far as they were filled (the box once its
    // segment is set): left unset, so that a stitch that takes one try pays
    // nothing for them.
    std::array<Sample, kMaxSamples> m_samples;
    std::array<Nearest, kMaxPoints> m_nearest;
    // The control-point box of the moving end's segment, per axis, and the
    // largest coordinate of its corners.
    int m_boxSegment = -1;
    std::array<double, 2> m_boxLow;
    std::array<double, 2> m_boxHigh;
    double m_boxMagnitude = 0.0;
    // The start node of the moving end's segment as its walk samples it, and
    // the unit tangent there once a refinement needed it.
    int m_startNodeSegment = -1;
    CFloatVect m_startNode;
    CSplineTangentSlot m_startNodeTangent{false, 0.0f, 0.0f};
    // The piece of the fixed end's segment beyond the interval, and its box.
    bool m_pieceKnown = false;
    int m_pieceSegment = -1;
    double m_pieceT0 = 0.0;
    double m_pieceT1 = 0.0;
    CSplinePieceBox m_piece;

    // The corner turns of the nodes the queries met, on m_turnCurve.
    static constexpr int kMaxTurns = 16;
    const CSpline* m_turnCurve = nullptr;
    int m_turnCount = 0;
    std::array<int, kMaxTurns> m_turnNode;
    std::array<int16_t, kMaxTurns> m_turn;
};
