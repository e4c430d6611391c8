#include "plenmora/complexfill/EndLagen.h"

#include <algorithm>

#include "geometry/FloatLine.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "plenmora/curves/CurveElement.h"

namespace {

// The smallest extra-chord tolerance, and its share of the row spacing.
constexpr double kMinKappenToleranz = 0.5;
constexpr double kKappenToleranzAnteil = 0.1;
// The extra chord lies this many row spacings short of the cap's depth.
constexpr double kKappenRestZeilen = 3.0;

// The crossing of the line with the contour stretch from von forward to bis
// that lies nearest (along the contour) to ziel; -1.0 when none does.
double NaechsteKreuzung(const CSpline& contour, const CXSplineLineArray& hits, double von,
                        double bis, double ziel) {
    double best = -1.0;
    double bestAbstand = 0.0;
    for (int i = 0; i < hits.GetSize(); ++i) {
        const double s = contour.GetLengthAtPos(hits.GetAt(i).GetPos());
        if (!contour.IsLengthBetween(s, von, bis)) {
            continue;
        }
        const double abstand = contour.GetShortestDistance(s, ziel);
        if (best < 0.0 || abstand < bestAbstand) {
            best = s;
            bestAbstand = abstand;
        }
    }
    return best;
}

}  // namespace

bool BestimmeEndLagen(const CSFloatVectArray& /*points*/, const CSpline& contour, double von,
                      double bis, double tolerance, double zeilenAbstand, int minStichlaenge,
                      double& ersteLaenge, double& zweiteLaenge) {
    ersteLaenge = -1.0;
    zweiteLaenge = -1.0;
    const CFloatVect a = contour.GetPoint(von, -1);
    const CFloatVect b = contour.GetPoint(bis, -1);
    if ((b - a).GetLength() <= 0.0) {
        return false;
    }
    CSplinePos tiefste;
    const double tiefe =
        contour.GetMaxDistanceFromLine(a, b, contour.GetPos(von), contour.GetPos(bis), &tiefste);
    if (!(tiefe > tolerance) || tiefste.segment < 0) {
        return false;
    }
    const double tiefsteLaenge = contour.GetLengthAtPos(tiefste);
    const CFloatLine sehne(a, b);
    const CFloatVect tiefPunkt = contour.GetPointAtPos(tiefste);
    const CFloatVect richtung = tiefPunkt - sehne.GetFoot(tiefPunkt);
    // The rows end on the new chord and nothing fills the cap beyond it, so
    // the chord lies as near the cap's deepest point as the sub-blocks and
    // the underlay courses along them allow: three row spacings short of it
    // (at one, the chord's ends come so near the corners of a square cap
    // that its sub-block falls in two), backing off towards half the depth while its ends
    // are not found or lie closer than the minimal stitch length (a round
    // cap narrows towards its tip).
    for (double abstand = std::max(kKappenRestZeilen * zeilenAbstand, tolerance);;
         abstand *= 2.0) {
        const double lage = std::max(tiefe - abstand, tiefe / 2.0);
        CFloatVect versatz = richtung;
        versatz.SetLength(lage);
        const CFloatLine linie(a + versatz, b + versatz);
        CXSplineLineArray hits;
        if (contour.IntersectLine(linie, 0, hits, -1, -1) >= 0) {
            const double erste = NaechsteKreuzung(contour, hits, von, tiefsteLaenge, tiefsteLaenge);
            const double zweite = NaechsteKreuzung(contour, hits, tiefsteLaenge, bis, tiefsteLaenge);
            if (erste >= 0.0 && zweite >= 0.0 &&
                (contour.GetPoint(zweite, -1) - contour.GetPoint(erste, -1)).GetLength() >=
                    double(minStichlaenge)) {
                ersteLaenge = erste;
                zweiteLaenge = zweite;
                return true;
            }
        }
        if (!(lage > tiefe / 2.0)) {
            return false;
        }
    }
}

bool CCurveElement::HasLageTyp1() const {
    for (int i = 0; i < m_Nodes.GetSize(); ++i) {
        if (m_Nodes.GetAt(i).m_nArt == 1) {
            return true;
        }
    }
    return false;
}

void CCurveElement::AddEndLagen(int minStichlaenge) {
    if (m_Nodes.GetSize() == 0 || m_pFirstRail == nullptr || m_pSourcePoints == nullptr) {
        return;
    }
    const CSpline& contour = *m_pFirstRail;
    auto toleranz = [](const CCurveNode& node) {
        return std::max(kMinKappenToleranz, node.GetZeilenAbstand() * kKappenToleranzAnteil);
    };

    // A new chord with the density of the chord it lies beyond.
    auto neu = [](double a, double b, const CCurveNode& neben) {
        CCurveNode node;
        node.m_dBackward = a;
        node.m_dForward = b;
        node.m_nRowDistance = neben.m_nRowDistance;
        return node;
    };
    double x = -1.0;
    double y = -1.0;
    // The cap before the first chord runs forward from its A end to its B end.
    const CCurveNode erste = m_Nodes.GetAt(0);
    if (BestimmeEndLagen(*m_pSourcePoints, contour, erste.m_dBackward, erste.m_dForward,
                         toleranz(erste), erste.GetZeilenAbstand(), minStichlaenge, x, y)) {
        m_Nodes.InsertAt(0, neu(x, y, erste));
    }
    // The cap after the last chord runs forward from its B end to its A end.
    const CCurveNode letzte = m_Nodes.GetAt(m_Nodes.GetUpperBound());
    if (BestimmeEndLagen(*m_pSourcePoints, contour, letzte.m_dForward, letzte.m_dBackward,
                         toleranz(letzte), letzte.GetZeilenAbstand(), minStichlaenge, x, y)) {
        m_Nodes.Add(neu(y, x, letzte));
    }
}
