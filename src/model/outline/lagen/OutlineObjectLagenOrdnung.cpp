// The ladder order of a contour's stitch-direction curves and the placement
// of a curve across a tip or along a straight edge. These use no state of
// the object beyond the lists and splines they are given.
#include "geometry/FloatLine.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "model/outline/konturen/EckpunktFang.h"
#include "model/outline/lagen/LagenGeometrie.h"
#include "model/outline/OutlineObject.h"

using lagen::Enden;
using lagen::Ungesetzt;

namespace {

// Shortest accepted chord across a tip, and the ceiling below which a longer
// one ends the search; above the long-chord limit the probe draws back.
constexpr double kMindestSehne = 3.0;
constexpr double kSehnenDecke = 3.3;
constexpr double kLangeSehne = 6.0;
// First depth of the probe point inside the contour.
constexpr double kSondenTiefe = 1.5;
// Corner tolerances (unit cross products) of the tip search and of an edge.
constexpr double kEckToleranzSpitze = 0.1;
constexpr double kEckToleranzKante = 0.5;
// Largest angle (degrees) between an edge and the indicated direction.
constexpr double kKantenWinkel = 3.0;
// The fallback probe lies between the contour points this far on both sides.
constexpr double kAusweichSchritt = 5.0;
constexpr double kStrahlFaktor = 100000.0;
constexpr int kVersuche = 12;
// No angle: the edge is not a candidate.
constexpr double kKeinWinkel = 1000.0;

CFloatVect MitLaenge(CFloatVect v, double laenge) {
    const double l = v.GetLength();
    return l > 0.0 ? v * (laenge / l) : v;
}

// The ray from q along d meets the contour an odd number of times: q lies
// inside the area.
bool LiegtInnen(const CSpline& spline, CFloatVect q, CFloatVect d) {
    CXSplineLineArray treffer;
    const int n = spline.IntersectLine(CFloatLine(q, q + d * kStrahlFaktor), 2, treffer, -1, -1);
    return n > 0 && n % 2 == 1;
}

}  // namespace

bool COutlineObject::IsLageOrderValid(CLageOutl* a, CLageOutl* b, const CSpline& spline) {
    Enden ea;
    Enden eb;
    if (a == nullptr || b == nullptr || !lagen::LeseEnden(*a, spline, ea) ||
        !lagen::LeseEnden(*b, spline, eb)) {
        return false;
    }
    return spline.IsPosBetween(eb.start, ea.ende, ea.start) &&
           spline.IsPosBetween(eb.ende, ea.ende, ea.start) &&
           !(eb.start.IsEqual(ea.start) && eb.ende.IsEqual(ea.ende)) &&
           spline.IsPosBetween(eb.start, eb.ende, ea.start);
}

void COutlineObject::CleanupLagenListe(CLagenListe* list, const CSpline& spline, bool dropLater,
                                       CLageOutl* from, CLageOutl* to) {
    if (list == nullptr) {
        return;
    }
    bool aktiv = from == nullptr;
    CLageOutl* letzte = nullptr;
    for (CLageOutl* lage : lagen::Kurven(*list)) {
        if (lage == from) {
            aktiv = true;
        }
        if (!lage->CheckPositionen(spline)) {
            lagen::Entferne(*list, lage);
            continue;
        }
        const bool istEnde = lage == to;
        if (aktiv) {
            if (letzte != nullptr && !IsLageOrderValid(letzte, lage, spline)) {
                if (dropLater) {
                    lagen::Entferne(*list, lage);
                } else {
                    lagen::Entferne(*list, letzte);
                    letzte = lage;
                }
            } else {
                letzte = lage;
            }
        }
        if (istEnde) {
            return;
        }
    }
}

bool COutlineObject::PlaceLageAtTip(const CSpline& spline, int16_t orientation,
                                    const CFloatLine& line, CSplinePos from, CSplinePos to,
                                    CSplinePos& first, CSplinePos& second) {
    first = CSplinePos(0.0, 0, 0);
    second = CSplinePos(0.0, 0, 0);
    const int count = spline.GetSegmentCount();
    if (count == 0) {
        return false;
    }
    if (from.segment < 0) {
        from = CSplinePos(0.0, 0, 0);
    }
    if (to.segment < 0) {
        to = lagen::SegmentEndePos(spline, count - 1);
    }
    if (orientation == 0) {
        orientation = spline.GetOrientation(nullptr, nullptr, nullptr, nullptr);
    }
    const CFloatVect d = line.GetDirection();
    CSplinePos p0;
    if (spline.GetMinDistanceFromLine(line.A, line.B, from, to, &p0, true) < 0.0 ||
        p0.segment < 0) {
        return false;
    }
    const bool aufKnoten = p0.t == 0.0;
    if (aufKnoten) {
        int k1 = -1;
        int k2 = -1;
        if (FindLageAlongEdge(p0.segment, d, spline, k1, k2)) {
            first = CSplinePos(0.0, k1, 0);
            second = CSplinePos(0.0, k2, 0);
            return true;
        }
    }
    const CFloatVect P = spline.GetPointAtPos(p0);
    CFloatVect n = MitLaenge(CFloatVect(-d.y, d.x), kSondenTiefe);
    if (n.Dot(P - line.GetFoot(P)) < 0.0) {
        n = n * -1.0;
    }
    bool eckSuche = false;
    if (aufKnoten && spline.GetCornerTurn(p0.segment, kEckToleranzSpitze) != 0) {
        const CFloatVect hinein = Einheit(spline.GetSegmentEndTangent(p0.segment));
        const CFloatVect hinaus = Einheit(spline.GetSegmentStartTangent(p0.segment));
        n = MitLaenge((hinaus - hinein) * 0.5, kSondenTiefe);
        eckSuche = true;
    }
    CFloatVect Q = P + n;
    if (!LiegtInnen(spline, Q, d)) {
        const double s = spline.GetLengthAtPos(p0);
        const CFloatVect vor = spline.GetPointWrapped(spline.AddLength(s, -kAusweichSchritt));
        const CFloatVect nach = spline.GetPointWrapped(spline.AddLength(s, kAusweichSchritt));
        Q = (vor + nach) * 0.5;
        eckSuche = false;
        if (!LiegtInnen(spline, Q, d)) {
            return false;
        }
    }
    double schritt = n.GetLength();
    bool angenommen = false;
    for (int versuch = 0; versuch < kVersuche; ++versuch) {
        CXSplineLine hinten;
        CXSplineLine vorn;
        if (!spline.FindNearestHitsBothSides(Q, d, &hinten, &vorn, orientation, true)) {
            break;
        }
        CSplinePos A = hinten.GetPos();
        CSplinePos B = vorn.GetPos();
        SnapToEckpunktRichtung(A, spline, orientation, vorn.point, d, Ungesetzt());
        SnapToEckpunktRichtung(B, spline, orientation, spline.GetPointAtPos(A), d, Ungesetzt());
        if (A.IsEqual(B) || !spline.IsPosBetween(A, from, to) || !spline.IsPosBetween(B, from, to)) {
            break;
        }
        const double c = (spline.GetPointAtPos(A) - spline.GetPointAtPos(B)).GetLength();
        if (c >= kMindestSehne) {
            const double ab = spline.GetDistanceBetweenPos(A, B, 1);
            const double ba = spline.GetDistanceBetweenPos(B, A, 1);
            first = ba > ab ? B : A;
            second = ba > ab ? A : B;
            angenommen = true;
        }
        const bool beideKnoten = A.t == 0.0 && B.t == 0.0;
        if (c > kMindestSehne && (c < kSehnenDecke || beideKnoten)) {
            break;
        }
        if (eckSuche && !beideKnoten) {
            if (c <= 0.0) {
                break;
            }
            n = n * (kSehnenDecke / c);
        } else if (c < kMindestSehne) {
            n = MitLaenge(n, n.GetLength() + schritt);
        } else if (c > kLangeSehne) {
            schritt *= 0.5;
            n = MitLaenge(n, n.GetLength() - schritt);
        } else {
            break;
        }
        Q = P + n;
    }
    return angenommen;
}

bool COutlineObject::FindLageAlongEdge(int node, CFloatVect direction, const CSpline& spline,
                                       int& first, int& second) {
    first = -1;
    second = -1;
    const int count = spline.GetSegmentCount();
    if (count == 0 || node < 0 || node >= count ||
        spline.GetCornerTurn(node, kEckToleranzKante) == 0) {
        return false;
    }
    const int prev = lagen::Umlauf(node - 1, count);
    const int next = lagen::Umlauf(node + 1, count);
    const CFloatVect pNode = spline.GetPoint(0.0, node);
    const CFloatVect e1 = pNode - spline.GetPoint(0.0, prev);
    const CFloatVect e2 = spline.GetPoint(0.0, next) - pNode;
    double a1 = kKeinWinkel;
    double a2 = kKeinWinkel;
    if (spline.IsSegmentStraight(prev) && spline.GetCornerTurn(prev, kEckToleranzKante) != 0 &&
        e1.GetLength() >= kMindestSehne) {
        a1 = direction.GetLineAngleTo(e1);
    }
    if (spline.IsSegmentStraight(node) && spline.GetCornerTurn(next, kEckToleranzKante) != 0 &&
        e2.GetLength() >= kMindestSehne) {
        a2 = direction.GetLineAngleTo(e2);
    }
    if (a1 < kKantenWinkel && a1 < a2) {
        first = node;
        second = prev;
        return true;
    }
    if (a2 < kKantenWinkel && a2 < a1) {
        first = next;
        second = node;
        return true;
    }
    return false;
}
