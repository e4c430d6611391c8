/*
 * Measures the segments on both sides of a contour point and uses the lengths to lend a short
 * segment some of its longer neighbour, or to carry a chord end over a removed point. The point
 * lists are closed: point n repeats point 0, so an index at either end wraps round and both copies
 * must stay equal. GetVerschiebeRichtung picks the direction that VerschiebePunkt expects. The
 * comparison of two lines stands apart and uses no point list.
 */
#include "plenmora/complexfill/KonturPunkte.h"

#include "geometry/Spline.h"

bool IsPunktEntfernbar(const CSFloatVect& point) {
    return (point.kind & (PointKind::Corner | PointKind::StartMark | PointKind::EndMark)) == 0;
}

// For k = 0 the segment ending there is the last one, from n - 1 to n. At least two points are
// needed.
double SegmentVor(const CSFloatVectArray& points, int k) {
    const int n = points.GetUpperBound();
    if (k <= 0 || k > n) {
        return (points.GetAt(n) - points.GetAt(n - 1)).GetLength();
    }
    return (points.GetAt(k) - points.GetAt(k - 1)).GetLength();
}

double SegmentNach(const CSFloatVectArray& points, int k) {
    const int n = points.GetUpperBound();
    if (k < 0 || k >= n) {
        return (points.GetAt(1) - points.GetAt(0)).GetLength();
    }
    return (points.GetAt(k + 1) - points.GetAt(k)).GetLength();
}

int GetVerschiebeRichtung(const CSFloatVectArray& points, int k) {
    const int n = points.GetUpperBound();
    if (k < 0 || k > n || n < 2) {
        return 0;
    }
    if ((points.GetAt(k == n ? 0 : k).kind & PointKind::Straight) != 0) {
        return 0;
    }
    const double vor = SegmentVor(points, k);
    const double nach = SegmentNach(points, k);
    // With 1.5 before and 8 after, 8 exceeds 5 x 1.5 = 7.5 and the result is +1; with 7 after it
    // is 0.
    if (nach > kVerschiebeVerhaeltnis * vor) {
        return 1;
    }
    if (vor > kVerschiebeVerhaeltnis * nach) {
        return -1;
    }
    return 0;
}

double VerschiebePunkt(CSFloatVectArray& points, int k, int richtung) {
    const int n = points.GetUpperBound();
    if (n < 2 || k < 0 || k > n) {
        return 0.0;
    }
    if (k == n) {
        k = 0;
    }
    CSpline kontur;
    if (kontur.Create(points, 0, -1, -1) == 0) {
        return 0.0;
    }
    double shift = 0.0;
    CFloatVect ziel;
    if (richtung > 0) {
        const double vor = SegmentVor(points, k);
        if (!(vor < kKurzesSegment)) {
            return 0.0;
        }
        // A segment of 1.5 gives a shift of 1.0 along the curve, forward from k.
        shift = 2.0 * (kKurzesSegment - vor);
        ziel = kontur.GetPoint(shift, k);
    } else {
        const double nach = SegmentNach(points, k);
        if (!(nach < kKurzesSegment)) {
            return 0.0;
        }
        const int vorher = k == 0 ? n - 1 : k - 1;
        shift = -2.0 * (kKurzesSegment - nach);
        // Backward positions are measured from the start of the previous segment: length 20 and a
        // following segment of 1.2 give 20 - 1.6 = 18.4.
        ziel = kontur.GetPoint(kontur.GetSegmentLength(vorher) + shift, vorher);
    }
    points.ElementAt(k).x = ziel.x;
    points.ElementAt(k).y = ziel.y;
    if (k == 0) {
        points.ElementAt(n).x = ziel.x;
        points.ElementAt(n).y = ziel.y;
    }
    return shift;
}

void PasseLagenPosAn(CSplinePos& pos, int k, int n, double c, double d) {
    const double summe = c + d;
    int e = pos.segment;
    // The chord end lies before k in the merged segment: c = 3, d = 1 and t = 0.5 give 0.375.
    // Behind k the same values give 0.875.
    if (summe > 0.0 && (e == k - 1 || (k == 0 && e == n - 1))) {
        pos.t = c * pos.t / summe;
    }
    if (k <= e) {
        if (e == k && summe > 0.0) {
            pos.t = (d * pos.t + c) / summe;
        }
        // Removing point 0 merges segment 0 into the last one, which has index n - 2 after the
        // decrement.
        if (k == 0 && e == 0) {
            e = n - 1;
        }
        e -= 1;
    }
    pos.segment = int16_t(e);
}

int VergleicheLinien(const CFloatLine& erste, const CFloatLine& zweite, CFloatVect* schnitt) {
    bool found = false;
    const CFloatVect x = erste.IntersectLines(zweite.A, zweite.B, &found);
    if (schnitt != nullptr) {
        *schnitt = x;
    }
    if (!found) {
        return 0;
    }
    const double zuA = (x - erste.A).GetLength();
    const double zuB = (x - erste.B).GetLength();
    const double naeher = zuA < zuB ? zuA : zuB;
    // Nearly parallel lines meet far away; such a point counts as no meeting.
    if (naeher > 10.0 * (erste.GetLength() + zweite.GetLength())) {
        return 0;
    }
    return zuA < zuB ? 1 : 2;
}
