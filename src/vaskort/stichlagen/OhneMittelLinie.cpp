// The layer search of a figure without a usable centre line: one chord
// across the figure, and a start and an end layer fitted to its two
// orientations. Given groups are used as they are, the first at the start.

#include "geometry/ContourPaths.h"
#include "geometry/FloatLine.h"
#include "vaskort/konturen/Kontur.h"

namespace {

// The centroid is taken over samples this far apart ...
constexpr double kMusterSchritt = 500.0;
// ... or over 50 samples on a contour shorter than 50 steps.
constexpr double kMusterAnzahlAnteil = 0.02;
constexpr double kMusterGrenzeAnteil = 0.002;
constexpr double kMusterMindestSchritt = 10.0;
// Rays far enough to leave any figure of the working size.
constexpr float kStrahlWeite = 100000.0f;
constexpr float kQuerRichtung = 100.0f;
// A hit of the inward normal this close to its start is the start itself.
constexpr double kStartNaehe = 1.0;
constexpr double kLagenGrenze = 10.0;
constexpr double kKeinTreffer = 10000000.0;

}  // namespace

bool CKontur::StichlagenOhneMittelLinie() {
    StichlagenLoeschen(false);
    if (m_Punkte->GetSize() <= 2) {
        return false;
    }
    const CSpline& k = *m_Kurve;
    CSplinePos p1(0.0, -1), p2(0.0, -1);
    if (m_VorgabeLagen1.IsEmpty() && m_VorgabeLagen2.IsEmpty()) {
        const double l = k.GetLength();
        const double schritt =
            kMusterGrenzeAnteil * l < kMusterMindestSchritt ? kMusterAnzahlAnteil * l : kMusterSchritt;
        if (!(schritt > 0.0)) {
            return false;
        }
        float sx = 0.0f, sy = 0.0f;
        int anzahl = 0;
        int segment = -1;
        for (double s = 0.0; s < l; s += schritt) {
            const CFloatVect p = k.GetPointAlong(s, segment);
            sx += p.x;
            sy += p.y;
            ++anzahl;
        }
        CFloatVect c(sx / float(anzahl), sy / float(anzahl));
        CXSplineLineArray treffer;
        k.IntersectLine(CFloatLine(c, c + CFloatVect(kStrahlWeite, 0.0f)), 2, treffer, -1, -1);
        if (treffer.GetSize() % 2 == 0) {
            // The centroid lies outside (a ring or a crescent): the chord
            // runs from the middle of the first segment along its inward
            // normal (the figure lies on the right).
            const double m = k.GetSegmentLength(0) / 2.0;
            const CFloatVect e = k.GetPoint(m, 0);
            const CFloatVect t = k.GetTangent(m, 0);
            CFloatVect normale = t.GetNormal();
            if (t.Cross(normale) > 0.0) {
                normale = CFloatVect(-normale.x, -normale.y);
            }
            treffer.RemoveAll();
            k.IntersectLine(CFloatLine(e, e + normale), 2, treffer, -1, -1);
            double best = kKeinTreffer;
            int gefunden = -1;
            for (int i = 0; i < treffer.GetSize(); ++i) {
                const CXSplineLine& h = treffer.GetAt(i);
                const double d = (h.point - e).GetLength();
                if (!h.point.IsNear(e, kStartNaehe) && d < best) {
                    best = d;
                    gefunden = i;
                }
            }
            if (gefunden < 0) {
                return false;
            }
            p1 = CSplinePos(m, 0);
            p2 = treffer.GetAt(gefunden).GetPos();
            const CFloatVect q = treffer.GetAt(gefunden).point;
            c = CFloatVect((e.x + q.x) / 2.0f, (e.y + q.y) / 2.0f);
        } else {
            CXSplineLine hinter, vor;
            if (!k.FindNearestHitsBothSides(c, CFloatVect(kQuerRichtung, 0.0f), &hinter, &vor, 0,
                                            false) ||
                hinter.segment < 0 || vor.segment < 0) {
                return false;
            }
            p1 = hinter.GetPos();
            p2 = vor.GetPos();
        }
    }

    if (!m_VorgabeLagen1.IsEmpty()) {
        GruppeEinordnen(m_VorgabeLagen1, true);
        if (m_VorgabeLagen2.IsEmpty()) {
            p1 = m_VorgabeLagen1.GetTail()->m_Pos1;
            p2 = m_VorgabeLagen1.GetTail()->m_Pos2;
        }
    }
    if (!m_VorgabeLagen2.IsEmpty()) {
        GruppeEinordnen(m_VorgabeLagen2, false);
        if (m_VorgabeLagen1.IsEmpty()) {
            p1 = m_VorgabeLagen2.GetTail()->m_Pos2;
            p2 = m_VorgabeLagen2.GetTail()->m_Pos1;
        }
    }

    CSplinePos a, b;
    if (m_StartLagenVorhanden == 0 &&
        FindContourCut(&a, &b, m_Punkte.get(), k, p1, p2, m_Abstand, kLagenGrenze)) {
        RandLageSetzen(true, b, a, 0);
    }
    if (m_EndLagenVorhanden == 0 &&
        FindContourCut(&a, &b, m_Punkte.get(), k, p2, p1, m_Abstand, kLagenGrenze)) {
        RandLageSetzen(false, a, b, 0);
    }
    m_LagenBerechnet = 1;
    EndLagenBereinigen();
    return true;
}
