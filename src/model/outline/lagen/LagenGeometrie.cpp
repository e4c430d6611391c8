/*
 * Keeps positions on a spline well-formed for the curve operations: a length along a segment
 * becomes a fraction of it, and segment numbers are wrapped round the closed contour. Kurven
 * copies the pointers of a list, so that a walk over that copy can call Entferne without losing
 * its place.
 */
#include "model/outline/lagen/LagenGeometrie.h"

#include <cmath>

#include "geometry/Spline.h"

namespace lagen {

namespace {

// Segments shorter than this carry no measurable relative position; the
// spline gives a segment between two equal points a token length.
constexpr double kKeineLaenge = 0.001;

}  // namespace

bool LeseEnden(CLageOutl& lage, const CSpline& spline, Enden& out) {
    return lage.GetPositionen(spline, out.start, out.ende);
}

double RelativT(double t, double laenge) {
    // The negated comparison also catches a NaN length. A t of 3.0 on a length of 2.0 is cut to
    // 1.0.
    if (!(laenge > kKeineLaenge) || !std::isfinite(t)) {
        return 0.0;
    }
    const double r = t / laenge;
    return r < 0.0 ? 0.0 : (r > 1.0 ? 1.0 : r);
}

int Umlauf(int k, int count) {
    if (count <= 0) {
        return 0;
    }
    // % keeps the sign of k: with 5 segments, -1 stays -1 here and becomes 4 below.
    k %= count;
    return k < 0 ? k + count : k;
}

CSplinePos KnotenPos(const CSpline& spline, int k) {
    return CSplinePos(0.0, Umlauf(k, spline.GetSegmentCount()), 0);
}

CSplinePos SegmentEndePos(const CSpline& spline, int k) {
    const int s = Umlauf(k, spline.GetSegmentCount());
    return CSplinePos(spline.GetSegmentLength(s), s, 0);
}

std::vector<CLageOutl*> Kurven(const CLagenListe& liste) {
    std::vector<CLageOutl*> out;
    out.reserve(size_t(liste.GetCount()));
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        out.push_back(liste.GetNext(pos));
    }
    return out;
}

void Entferne(CLagenListe& liste, CLageOutl* lage) {
    const POSITION pos = liste.Find(lage);
    if (pos != nullptr) {
        liste.RemoveAt(pos);
        delete lage;
    }
}

}  // namespace lagen
