// The nearness searches between contours.

#include "model/blocks/datenbaustein/KonturNaehe.h"

#include <algorithm>
#include <cmath>

#include "geometry/FloatLine.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"

namespace {

// Candidates within this of the best distance compete by their height.
constexpr double kGleichWeit = 0.5;
// The closest-point refinement stops when both distances agree this well.
constexpr double kVerfeinerungsGenauigkeit = 0.01;
constexpr int kVerfeinerungsSchritte = 11;
// Start values of the searches.
constexpr double kStartAbstand = 1e6;
constexpr double kStartAbstandEntlang = 1e9;
// Ray hits along a segment are sampled at every whole unit of arc length.
constexpr double kAbtastSchritt = 1.0;
// IntersectLine mode: the hits ahead of the line's first point (a ray).
constexpr int kStrahlModus = 2;

// The spline of a contour moved by the offset.
CSpline VerschobeneSpline(KonturRef kontur, CFloatVect offset) {
    CSFloatVectArray punkte(*kontur.punkte);
    for (int i = 0; i < punkte.GetSize(); ++i) {
        CSFloatVect& p = punkte.ElementAt(i);
        p.x += offset.x;
        p.y += offset.y;
    }
    return CSpline(punkte, kontur.geschlossen);
}

// The best candidate so far: a distance within kGleichWeit of the best one
// wins when it lies lower, a clearly smaller one always.
struct Bester {
    double abstand;
    double y;
    bool Nimmt(double d, double kandidatY) {
        if (!(d <= abstand + kGleichWeit && (kandidatY < y || d < abstand - kGleichWeit))) {
            return false;
        }
        y = kandidatY;
        abstand = std::min(abstand, d);
        return true;
    }
};

// The arc position of the point nearest to p, and its segment.
double ArcPos(const CSpline& spline, CFloatVect p, int16_t* segment = nullptr,
              double* t = nullptr) {
    double lokal = 0.0;
    int16_t seg = 0;
    spline.GetNearestPos(p, &lokal, &seg);
    if (segment != nullptr) {
        *segment = seg;
    }
    if (t != nullptr) {
        *t = lokal;
    }
    return spline.GetLengthAt(lokal, seg);
}

}  // namespace

double ContourClosestPoints(KonturRef a, KonturRef b, CFloatVect offsetA, CFloatVect offsetB,
                            double& posA, double& posB, double& y) {
    const CSpline splineA = VerschobeneSpline(a, offsetA);
    const CSpline splineB = VerschobeneSpline(b, offsetB);
    CFloatVect g = CFloatVect(a.punkte->GetAt(0)) + offsetA;
    Bester bester{kStartAbstand, g.y};
    // The nearest points of every point of one contour on the other
    // contour's spline, in one pass over its coarse samples.
    std::vector<CFloatVect> punkte;
    std::vector<double> abstaende;
    std::vector<double> lagen;
    std::vector<int16_t> segmente;
    const auto naechste = [&](KonturRef von, CFloatVect offset, const CSpline& auf) {
        const int n = von.punkte->GetSize();
        punkte.resize(size_t(n));
        abstaende.assign(size_t(n), 0.0);
        lagen.assign(size_t(n), 0.0);
        segmente.assign(size_t(n), 0);
        for (int i = 0; i < n; ++i) {
            punkte[size_t(i)] = CFloatVect(von.punkte->GetAt(i)) + offset;
        }
        auf.GetNearestPositionsBetweenLengths(punkte.data(), n, abstaende.data(), lagen.data(),
                                              segmente.data(), -1.0, -1.0, false);
    };
    naechste(a, offsetA, splineB);
    for (size_t i = 0; i < punkte.size(); ++i) {
        const CFloatVect q = splineB.GetPoint(lagen[i], segmente[i]);
        if (bester.Nimmt(abstaende[i], q.y)) {
            g = q;
        }
    }
    naechste(b, offsetB, splineA);
    for (size_t i = 0; i < punkte.size(); ++i) {
        if (bester.Nimmt(abstaende[i], punkte[i].y)) {
            g = punkte[i];
        }
    }
    double t = 0.0;
    double h = 0.0;
    for (int schritt = 0; schritt < kVerfeinerungsSchritte; ++schritt) {
        t = splineA.GetNearestPos(g, &posA, nullptr);
        const CFloatVect aufA = splineA.GetPoint(posA, -1);
        h = splineB.GetNearestPos(aufA, &posB, nullptr);
        g = splineB.GetPoint(posB, -1);
        if (std::fabs(t - h) <= kVerfeinerungsGenauigkeit) {
            break;
        }
    }
    y = g.y;
    return (t + h) / 2.0;
}

double ContourClosestPointsAlong(KonturRef a, KonturRef b, CFloatVect offsetA, CFloatVect offsetB,
                                 CFloatVect direction, double& posA, double& posB, double& y) {
    const CSpline splineA = VerschobeneSpline(a, offsetA);
    const CSpline splineB = VerschobeneSpline(b, offsetB);
    const CFloatVect g = CFloatVect(a.punkte->GetAt(0)) + offsetA;
    Bester bester{kStartAbstandEntlang, g.y};
    bool getroffen = false;
    // Where the best ray started: on a (true) or b, and at which point.
    bool vonA = true;
    CFloatVect startpunkt;
    // A ray from p on its own side; on acceptance the outs take both ends.
    const auto strahl = [&](bool ausA, CFloatVect p) {
        const CSpline& ziel = ausA ? splineB : splineA;
        CFloatVect treffer;
        double zielPos = 0.0;
        const double d =
            SplineRayHit(ziel, p, ausA ? direction : direction.Negate(), treffer, zielPos);
        if (d < 0.0 || !bester.Nimmt(d, treffer.y)) {
            return;
        }
        getroffen = true;
        vonA = ausA;
        startpunkt = p;
        const double eigenePos = ArcPos(ausA ? splineA : splineB, p);
        posA = ausA ? eigenePos : zielPos;
        posB = ausA ? zielPos : eigenePos;
        y = treffer.y;
    };
    for (int i = 0; i < a.punkte->GetSize(); ++i) {
        strahl(true, CFloatVect(a.punkte->GetAt(i)) + offsetA);
    }
    for (int i = 0; i < b.punkte->GetSize(); ++i) {
        strahl(false, CFloatVect(b.punkte->GetAt(i)) + offsetB);
    }
    if (!getroffen) {
        return -1.0;
    }
    // Between the points: the two segments next to the best point, sampled
    // at every whole unit.
    const CSpline& eigene = vonA ? splineA : splineB;
    int16_t segment = 0;
    double lokal = 0.0;
    ArcPos(eigene, startpunkt, &segment, &lokal);
    int beginnend = segment;
    int davor = -1;
    if (lokal > eigene.GetSegmentLength(segment) / 2.0) {
        davor = segment;
        beginnend = segment + 1 < eigene.GetSegmentCount() ? segment + 1 : -1;
    } else if (segment > 0) {
        davor = segment - 1;
    }
    for (const int k : {beginnend, davor}) {
        if (k < 0) {
            continue;
        }
        const double laenge = eigene.GetSegmentLength(k);
        for (double u = 0.0; u < laenge; u += kAbtastSchritt) {
            strahl(vonA, eigene.GetPoint(u, k));
        }
    }
    return bester.abstand;
}

double SplineRayHit(const CSpline& spline, CFloatVect point, CFloatVect direction, CFloatVect& hit,
                    double& splinePos) {
    if (direction.GetLength() <= 0.0) {
        return -1.0;
    }
    CXSplineLineArray treffer;
    spline.IntersectLine(CFloatLine(point, point + direction), kStrahlModus, treffer, -1, -1);
    int erster = -1;
    for (int i = 0; i < treffer.GetSize(); ++i) {
        if (erster < 0 || treffer.GetAt(i).distance < treffer.GetAt(erster).distance) {
            erster = i;
        }
    }
    if (erster < 0) {
        return -1.0;
    }
    const CXSplineLine h = treffer.GetAt(erster);
    hit = h.point;
    splinePos = spline.GetLengthAt(h.t, h.segment);
    return std::fabs(h.distance);
}

void ContourSortHits(std::vector<KonturTreffer>& hits) {
    std::stable_sort(hits.begin(), hits.end(), [](const KonturTreffer& a, const KonturTreffer& b) {
        return a.lineParam < b.lineParam;
    });
}
