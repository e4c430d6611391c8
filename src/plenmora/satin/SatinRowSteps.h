#pragma once
// Steps that the satin rows of a whole piece and of one sub-block share.

#include "geometry/FloatVect.h"

class CSFloatVectArray;
class CSpline;

namespace satin {

// Row spacing per spacing unit.
constexpr double kDichteFaktor = 0.005;
constexpr uint16_t kEndMarke = 0x0200;

// Angles folded into [0, 180] degrees, the two ways the row counts need.
double Fold1(double a);
double Fold2(double a);
// A row count made whole: even when even is set, else odd.
double MakeWhole(double n, bool even);
// The corner code of a segment end whose both rails are corners (3): the
// rail whose corner the zig-zag should arrive on, 1 or 2.
int EckRegel(const CSFloatVectArray& a, const CSFloatVectArray& b, int i);

// The governing rail's lengths for the search: segment lengths, the end
// segment's length given.
struct SuchSchiene {
    const CSpline* rail;
    int endSeg;
    double endLength;
    double SegLen(int seg) const;
};

// The next row's position on the governing rail, counted from segment i's
// start: the position whose distance from the current row line (through
// other, normal v) is d0. step carries the step from row to row. The
// result may lie beyond segment i (never beyond the end segment).
double SucheNaechsteZeile(const SuchSchiene& gov, int i, double t1, double& step, double d0,
                          const CFloatVect& other, const CFloatVect& v);

}  // namespace satin
