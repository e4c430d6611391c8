#pragma once
// Where the stitches of a running line end along a curve. Stitches have a
// nominal length, are shortened on bends so that the straight stitch stays
// within half a design unit of the curve (but not below a shortened length),
// always end on the corners of the curve, and are spread evenly between two
// corners. The running placement and the contour stitches of the area fills
// share these routines.
//
// An interval runs from (segment c, t e) to (segment d, t f); a segment below
// 0 or a t below 0 (or not finite) stands for the natural end in the walking
// direction: the curve's start or its end. Direction g is 1 along the curve;
// every other value walks against it. Lengths are distances from the curve's
// start (CSpline::GetLengthAt).

#include <cstdint>

class CSpline;
class CSPArray;

// Appends the stitch positions of the interval to positions (the start
// position first when positions is empty). An interval whose end lies behind
// its start in the walking direction passes the joint of the curve and is
// collected as two pieces. When anything was appended, the last position is
// the exact end. Stitch lengths below one design unit are taken as one. A
// curve without segments appends nothing.
void CalcStichPositionen(const CSpline& spline, int stichLaenge, int verkuerzt, CSPArray& positions,
                         int fromSegment, int toSegment, double fromT, double toT, int direction,
                         bool irregular);

// One interval that does not pass the joint; the arguments as above.
void CalcStichPositionenStueck(const CSpline& spline, int stichLaenge, int verkuerzt,
                               CSPArray& positions, int fromSegment, int toSegment, double fromT,
                               double toT, int direction, bool irregular);

// Whether a running stitch must end on the node where the walk leaves segment
// `segment` (its end for direction 1, its start for -1): the end of an open
// curve, a node marked as corner or break, or a sharp turn between segments
// whose connection kinds make the turn a real corner.
bool IsEckKnoten(const CSpline& spline, int segment, int direction = 1);

// The length at which the stitch from *current ends: the walk in half units
// stops once the chord reaches step (or the curve turns back, or the end
// length is reached), then the chord is pulled back until it stays within 0.5
// of the curve without becoming shorter than verkuerzt. The result is stored
// into *current and returned. pieceStart is not needed by the walk; it keeps
// the argument order of the callers.
double NextStichLaenge(const CSpline& spline, double pieceStart, double endLength, double& current,
                       double step, double verkuerzt, int direction);

// While a scope lives on this thread, NextStichLaenge's answers along the
// walks of CalcStichPositionen are remembered per curve content: a later walk
// that starts where an earlier one started on a curve of the same content,
// bit for bit (the travel along a hole after the contour underlay went round
// it, both from the hole's start), takes the earlier stitch ends instead of
// pulling each back again. The answers are those the walk would find, so the
// stitches stay the same. Scopes nest; the outermost one forgets everything
// when it ends. Meant to span one fill.
class CStichLaengenMemoScope {
public:
    CStichLaengenMemoScope();
    ~CStichLaengenMemoScope();
    CStichLaengenMemoScope(const CStichLaengenMemoScope&) = delete;
    CStichLaengenMemoScope& operator=(const CStichLaengenMemoScope&) = delete;
};

// The running-stitch walker of the contour runs and underlays: the same walk as
// CalcStichPositionen (maximum = stitch length, minimum = shortened length,
// direction 1 forward, otherwise backward; a non-zero flag makes the lengths
// irregular). A null curve appends nothing.
void SammleKurvenStueck(const CSpline* spline, int16_t maxLaenge, int16_t minLaenge,
                        CSPArray& positions, int16_t fromSegment, int16_t toSegment, double fromT,
                        double toT, int16_t direction, int32_t flag);
