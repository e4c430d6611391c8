// The places where a contour comes back near one of its concave feature
// points from across the figure: the raw material of the branch-point test.

#include <cmath>

#include "geometry/FloatLine.h"
#include "geometry/TypedArrays.h"
#include "vaskort/konturen/Kontur.h"

namespace {

// The feature point's own neighbourhood along the curve.
constexpr double kNachbarschaft = 30.0;
// A candidate this far from both ends of its segment is a plain position;
// nearer, the node there decides.
constexpr double kKnotenBereich = 50.0;
constexpr double kEckenToleranz = 0.1;
// The contour touching itself at the feature point: within this, only the
// directions of the two pieces decide.
constexpr double kBeruehrung = 5.0;
// Cross products of unit tangents below this are parallel.
constexpr double kParallel = 0.1;
// A line hit blocks the view only when it lies at least this far along the
// curve from the feature point, ...
constexpr double kSperrMindestens = 1.0;
// ... the curve reaching it this much longer than the straight line ...
constexpr double kSperrUmweg = 1.03;
// ... and not within this of the candidate itself.
constexpr double kZielNaehe = 1.0;

}  // namespace

bool CKontur::SucheNahePositionen(const CMerkPunkt& m, CSPArray& positionen, double faktor) const {
    positionen.RemoveAll();
    if (m.m_Art != MerkPunktArt::EckeMinus && m.m_Art != MerkPunktArt::KruemmungPositiv) {
        return false;
    }
    const CSpline& kurve = *m_Kurve;
    const int n = kurve.GetSegmentCount();
    if (n == 0) {
        return false;
    }
    const CSplinePos mPos(m.m_T, m.m_Segment);
    const CFloatVect p = kurve.GetPointAtPos(mPos);
    const CFloatVect toutP = kurve.GetTangentAtPos(mPos);
    CFloatVect tinP = toutP;
    if (m.m_Art == MerkPunktArt::EckeMinus) {
        EinlaufTangente(tinP, m.m_Segment);
    }
    CSPArray kandidaten;
    kurve.FindNearPositions(p, kandidaten, 0, 0.0, n - 1, kurve.GetSegmentLength(n - 1), faktor);

    const double u = kurve.GetLengthAtPos(mPos);
    const double gesamt = kurve.GetLength();
    for (int i = 0; i < kandidaten.GetSize(); ++i) {
        CSplinePos& q = kandidaten.ElementAt(i);
        const double w = kurve.GetLengthAtPos(q);
        if ((u - kNachbarschaft < w && w < u + kNachbarschaft) ||
            (m.m_Segment == 0 && u + (gesamt - w) < kNachbarschaft) ||
            (m.m_Segment == n - 1 && (gesamt - u) + w < kNachbarschaft)) {
            q.segment = -1;
            continue;
        }
        // The tangents at q: at a corner node near q its two edges.
        const double laenge = kurve.GetSegmentLength(q.segment);
        CFloatVect toutQ = kurve.GetTangentAtPos(q);
        CFloatVect tinQ = toutQ;
        bool ecke = false;
        if (q.t < kKnotenBereich || laenge - q.t < kKnotenBereich) {
            const int knoten =
                q.t < kKnotenBereich ? q.segment : (q.segment + 1 >= n ? 0 : q.segment + 1);
            if (kurve.GetCornerTurn(knoten, kEckenToleranz) != 0) {
                ecke = true;
                if (q.t < kKnotenBereich) {
                    toutQ = kurve.GetTangent(0.0, q.segment);
                    EinlaufTangente(tinQ, q.segment);
                } else {
                    tinQ = kurve.GetTangentAtPos(q);
                    toutQ = kurve.GetTangent(0.0, knoten);
                }
            }
        }
        const CFloatVect f = kurve.GetPointAtPos(q);
        bool bleibt;
        if (f.IsNear(p, kBeruehrung)) {
            const double c = Einheit(tinP).Cross(Einheit(toutQ));
            if (std::fabs(c) > kParallel) {
                bleibt = c < 0.0;
            } else {
                bleibt = ecke && Einheit(toutP).Cross(Einheit(tinQ)) > kParallel;
            }
        } else {
            const CFloatVect d = f - p;
            const CFloatVect zurueck = d * -1.0;
            if (toutP.Cross(d) > 0.0 && tinP.Cross(d) > 0.0) {
                bleibt = false;
            } else if (!ecke) {
                bleibt = toutQ.Cross(zurueck) <= 0.0;
            } else if (tinQ.Cross(toutQ) > 0.0) {
                bleibt = toutQ.Cross(zurueck) <= 0.0 || tinQ.Cross(zurueck) <= 0.0;
            } else {
                bleibt = toutQ.Cross(zurueck) <= 0.0 && tinQ.Cross(zurueck) <= 0.0;
            }
        }
        if (!bleibt) {
            q.segment = -1;
        }
    }

    bool naheEcke = false;
    CXSplineLineArray treffer;
    for (int i = 0; i < kandidaten.GetSize(); ++i) {
        CSplinePos& q = kandidaten.ElementAt(i);
        if (q.segment < 0) {
            continue;
        }
        const CFloatVect f = kurve.GetPointAtPos(q);
        treffer.RemoveAll();
        kurve.IntersectLine(CFloatLine(p, f), 1, treffer, -1, -1);
        bool gesperrt = false;
        for (int h = 0; h < treffer.GetSize() && !gesperrt; ++h) {
            const CXSplineLine& hit = treffer.GetAt(h);
            const double entlang = kurve.GetShortestDistanceBetweenPos(hit.GetPos(), mPos);
            gesperrt = entlang >= kSperrMindestens &&
                       entlang >= kSperrUmweg * (hit.point - p).GetLength() &&
                       !hit.point.IsNear(f, kZielNaehe);
        }
        if (gesperrt) {
            q.segment = -1;
            continue;
        }
        if (!naheEcke) {
            naheEcke = IstNaheEckeMinus(kurve, q.segment, q.t);
        }
    }
    for (int i = 0; i < kandidaten.GetSize(); ++i) {
        if (kandidaten.GetAt(i).segment >= 0) {
            positionen.Add(kandidaten.GetAt(i));
        }
    }
    return naheEcke;
}
