// The tie-off shape of a data block, which the calculated objects also sew
// before the trims inside their stitches.

#include <cmath>

#include "geometry/SFloatVectArray.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"

namespace {

// Runs that differ by more than this (0.1 mm) are not tied off along their
// common line.
constexpr double kVerstichAbweichung = 10.0;
// Longest tie-off stitch back along the run.
constexpr double kVerstichLaenge = 10.0;
// A half run shorter than this takes a single stitch back and forth.
constexpr double kVerstichKurz = 5.0;
// Longest sideways offset of the zigzag.
constexpr double kVerstichSeitlich = 3.0;

// v shortened to the length when longer.
CFloatVect Begrenzt(CFloatVect v, double length) {
    if (v.GetLength() > length) {
        v.SetLength(length);
    }
    return v;
}

}  // namespace

void CDatenBaustein::BuildTieOffStitches(CSFloatVectArray& out, CFloatVect a, CFloatVect b,
                                         CFloatVect c) {
    out.RemoveAll();
    out.Add(CSFloatVect(0.0, 0.0, 0));
    if (b.GetLength() < a.GetLength()) {
        a.SetLength(b.GetLength());
    }
    const double turn = std::fabs(b.GetAngle() - a.GetAngle());
    if ((b - a).GetLength() > kVerstichAbweichung || (turn > 60.0 && turn < 300.0) || turn == 0.0) {
        out.Add(CSFloatVect(Begrenzt(c, kVerstichLaenge).Negate(), 0));
        out.Add(CSFloatVect(0.0, 0.0, 0));
        return;
    }
    CFloatVect d = b * 0.5;
    if (d.GetLength() < kVerstichKurz) {
        out.Add(CSFloatVect(b.Negate(), 0));
        out.Add(CSFloatVect(0.0, 0.0, 0));
        return;
    }
    d = Begrenzt(d, kVerstichLaenge);
    CFloatVect e = Begrenzt(a - b, kVerstichSeitlich);
    if (a.GetLength() < 5.0 * e.GetLength()) {
        e.SetLength(0.2 * a.GetLength());
    }
    const CFloatVect zehntel = d * 0.1;
    out.Add(CSFloatVect(e - d, 0));
    out.Add(CSFloatVect(e - zehntel, 0));
    out.Add(CSFloatVect(d.Negate(), 0));
    out.Add(CSFloatVect(zehntel.Negate(), 0));
    out.Add(CSFloatVect(zehntel.Negate(), 0));
    out.Add(CSFloatVect(0.0, 0.0, 0));
    out.Add(CSFloatVect(0.0, 0.0, 0));
}
