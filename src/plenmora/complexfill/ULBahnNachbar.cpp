// A course whose end record points at a neighbouring course built by the
// junction course routine: the course curve's end is rebuilt as one straight
// end edge, so that the end node's zone is the new end edge of the course
// region and the two regions can meet there.

#include <cmath>
#include <utility>
#include <vector>

#include "geometry/Spline.h"
#include "plenmora/complexfill/ULBahnHilfen.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/SubBlockOutl.h"
#include "plenmora/records/ULBahn.h"

namespace {

// Point kinds of the rebuilt stretch: a cut point (straight, corner), a
// curve point on a curved stretch, and the corner bit marking a cut that
// falls onto an existing point.
constexpr uint16_t kSchnittPunkt = 0x09;
constexpr uint16_t kKurvenPunkt = 0x02;
constexpr uint16_t kEckBit = 0x08;
// A cut nearer than this to a segment's end uses that end's point.
constexpr double kSchnittNaehe = 1.0;
// A curved segment longer than this before (after) a cut gets a curve point.
constexpr double kSchnittKurve = 3.0;
// Where that curve point goes: this share of the part before the cut, the
// rest's complement after it.
constexpr double kSchnittKurvenAnteil = 0.7;
// Lengths closer than this to a border of the cut stretch count as on it.
constexpr double kSchnittToleranz = 1e-6;

using ulbahn::KnotenLaenge;

CSFloatVect Punkt(const CSpline& s, int seg, double t, uint16_t kind) {
    return CSFloatVect(s.GetPointAtPos(CSplinePos(t, seg, 0)), kind);
}

// The length strictly inside the forward stretch from a to b.
bool IstInnen(double x, double a, double b, double gesamt) {
    double d = std::fmod(x - a + gesamt, gesamt);
    double w = std::fmod(b - a + gesamt, gesamt);
    return d > kSchnittToleranz && d < w - kSchnittToleranz;
}

}  // namespace

bool CCxOutlineParameter::SchneideULBahnEnde(CCurveElement* K, int ende, const CSplinePos& von,
                                             const CSplinePos& bis) {
    CSFloatVectArray* q = K->m_pSourcePoints;
    CSpline& ref = K->m_ThirdSpline;
    const int L = K->m_nLastSource;
    if (q == nullptr || L < 3 || int(ref.GetSegmentCount()) != L || q->GetSize() <= L ||
        K->m_Nodes.GetSize() == 0) {
        return false;
    }
    const int s1 = von.segment;
    const int s2 = bis.segment;
    if (s1 < 0 || s1 >= L || s2 < 0 || s2 >= L) {
        return false;
    }
    const bool rund = s2 < s1 || (s2 == s1 && bis.t < von.t);
    const double l1 = ref.GetLengthAtPos(von);
    const double l2 = ref.GetLengthAtPos(bis);
    const double gesamt = ref.GetLength();
    if (!(gesamt > 0.0)) {
        return false;
    }

    // Where the kept part after the second cut begins on the old curve.
    const double l2Rest = ref.GetSegmentLength(s2) - bis.t >= kSchnittNaehe
                              ? l2
                              : std::fmod(KnotenLaenge(ref, s2 + 1), gesamt);

    // The points the first cut leaves at the end of the kept part before it:
    // its segment's start point, then the cut point itself when it lies far
    // enough from it (after a curve point on a long curved stretch).
    std::vector<CSFloatVect> schnitt1;
    CSFloatVect start1 = q->GetAt(s1);
    if (von.t >= kSchnittNaehe) {
        schnitt1.push_back(start1);
        if (!ref.IsSegmentStraight(s1) && von.t > kSchnittKurve) {
            schnitt1.push_back(Punkt(ref, s1, kSchnittKurvenAnteil * von.t, kKurvenPunkt));
        }
        schnitt1.push_back(Punkt(ref, s1, von.t, kSchnittPunkt));
    } else {
        // The cut falls on the start point: marked, with a curve point in
        // the curved segment before it unless that point is a corner.
        const int vor = s1 == 0 ? L - 1 : s1 - 1;
        if (s1 > 0 && !ref.IsSegmentStraight(vor) && ref.GetCornerTurn(s1, 0.5) == 0) {
            schnitt1.push_back(Punkt(ref, vor, kSchnittKurvenAnteil * ref.GetSegmentLength(vor), kKurvenPunkt));
        }
        start1.kind = uint16_t(start1.kind | kEckBit);
        schnitt1.push_back(start1);
    }
    // The points the second cut puts at the start of the kept part after it.
    std::vector<CSFloatVect> schnitt2;
    const double rest2 = ref.GetSegmentLength(s2) - bis.t;
    if (rest2 >= kSchnittNaehe) {
        schnitt2.push_back(Punkt(ref, s2, bis.t, kSchnittPunkt));
        if (!ref.IsSegmentStraight(s2) && rest2 > kSchnittKurve) {
            schnitt2.push_back(Punkt(ref, s2, bis.t + (1.0 - kSchnittKurvenAnteil) * rest2, kKurvenPunkt));
        }
    } else {
        CSFloatVect ende2 = q->GetAt(s2 + 1);
        ende2.kind = uint16_t(ende2.kind | kEckBit);
        schnitt2.push_back(ende2);
        const int nach = s2 + 1;
        if (nach < L && !ref.IsSegmentStraight(nach) && ref.GetCornerTurn(nach, 0.5) == 0) {
            schnitt2.push_back(
                Punkt(ref, nach, (1.0 - kSchnittKurvenAnteil) * ref.GetSegmentLength(nach), kKurvenPunkt));
        }
    }
    // The source index that follows the second cut's extra points.
    const int weiter = rest2 >= kSchnittNaehe ? s2 + 1 : s2 + 2;

    std::vector<CSFloatVect> neu;
    neu.reserve(size_t(L + 6));
    int i1 = -1;
    int i2 = -1;
    if (!rund) {
        for (int k = 0; k < s1; ++k) {
            neu.push_back(q->GetAt(k));
        }
        neu.insert(neu.end(), schnitt1.begin(), schnitt1.end());
        i1 = int(neu.size()) - 1;
        i2 = int(neu.size());
        neu.insert(neu.end(), schnitt2.begin(), schnitt2.end());
        for (int k = weiter; k <= L; ++k) {
            neu.push_back(q->GetAt(k));
        }
        if (rest2 < kSchnittNaehe && s2 + 1 == L) {
            // The marked cut is the closing point: the first point is it too.
            neu.front() = neu[size_t(i2)];
        }
    } else {
        // The stretch crosses the closing point: the contour is reopened at
        // the second cut and closed again behind the first.
        i2 = 0;
        neu.insert(neu.end(), schnitt2.begin(), schnitt2.end());
        if (weiter <= L) {
            for (int k = weiter;; k = k >= L ? 1 : k + 1) {
                if ((k == L ? 0 : k) == s1) {
                    break;
                }
                neu.push_back(q->GetAt(k));
            }
        } else {
            for (int k = 1; k < s1; ++k) {
                neu.push_back(q->GetAt(k));
            }
        }
        neu.insert(neu.end(), schnitt1.begin(), schnitt1.end());
        i1 = int(neu.size()) - 1;
        neu.push_back(neu.front());
    }
    if (neu.size() < 4 || i1 == i2) {
        return false;
    }

    q->RemoveAll();
    for (const CSFloatVect& v : neu) {
        q->Add(v);
    }
    K->m_nLastSource = int16_t(neu.size() - 1);
    ref.Create(*q, 0, -1, K->m_nLastSource);
    if (K->m_pFirstRail != nullptr) {
        K->m_pFirstRail->CopySegments(ref, -1, -1);
    }

    // The kept lengths keep their distance from the second cut; a node
    // inside the removed stretch has no place on the new end edge.
    const double neuGesamt = ref.GetLength();
    const double n1 = std::fmod(KnotenLaenge(ref, i1), neuGesamt);
    const double n2 = std::fmod(KnotenLaenge(ref, i2), neuGesamt);
    auto neueLaenge = [&](double x) {
        return std::fmod(n2 + std::fmod(x - l2Rest + gesamt, gesamt), neuGesamt);
    };
    const int endKnoten = ende == 0 ? 0 : K->m_Nodes.GetSize() - 1;
    CCurveNode endNeu = K->m_Nodes.GetAt(endKnoten);
    if (ende == 0) {
        endNeu.m_dBackward = n1;
        endNeu.m_dForward = n2;
    } else {
        endNeu.m_dForward = n1;
        endNeu.m_dBackward = n2;
    }
    for (int i = K->m_Nodes.GetSize() - 1; i >= 0; --i) {
        if (i == endKnoten) {
            K->m_Nodes.SetAt(i, endNeu);
            continue;
        }
        CCurveNode k = K->m_Nodes.GetAt(i);
        if (IstInnen(k.m_dForward, l1, l2, gesamt) || IstInnen(k.m_dBackward, l1, l2, gesamt)) {
            K->m_Nodes.RemoveAt(i);
            continue;
        }
        k.m_dForward = neueLaenge(k.m_dForward);
        k.m_dBackward = neueLaenge(k.m_dBackward);
        K->m_Nodes.SetAt(i, k);
    }
    return true;
}

bool CCxOutlineParameter::SchneideULBahnQuerschnitt(CCurveElement* K, const CCurveElement* D,
                                                    const CULBahnEnde& rec, int ende) {
    if (D->m_pFirstRail == nullptr || K->m_Nodes.GetSize() == 0) {
        return false;
    }
    double a = -1.0;
    double b = -1.0;
    int index = 0;
    uint8_t seite = 0;
    if (!D->GetLageAmPunkt(rec.m_KnotenLaenge, false, GetULZeilenAbstand(), a, b, index, seite) ||
        a < 0.0 || b < 0.0) {
        return false;
    }
    const CSpline& kontur = *D->m_pFirstRail;
    CFloatVect von = kontur.GetPoint(b, -1);
    CFloatVect bis = kontur.GetPoint(a, -1);
    if (rec.m_bQuerKante3 == 0) {
        std::swap(von, bis);
    }
    if ((bis - von).GetLength() <= 0.0) {
        return false;
    }
    const CSpline& ref = K->m_ThirdSpline;
    CXSplineLineArray hits;
    if (ref.IntersectLine(CFloatLine(von, bis), 1, hits, -1, -1) < 0 || hits.GetSize() != 2) {
        return false;
    }
    // H: the hit nearest the line's start; HZ: the last hit of the ray from
    // H along the junction direction that lies on the end zone, else the
    // zone border nearer to H.
    const CXSplineLine H =
        hits.GetAt(0).distance <= hits.GetAt(1).distance ? hits.GetAt(0) : hits.GetAt(1);
    const CCurveNode n = K->m_Nodes.GetAt(ende == 0 ? 0 : K->m_Nodes.GetSize() - 1);
    const CSplinePos Z1 = ref.GetPos(ende == 0 ? n.m_dBackward : n.m_dForward);
    const CSplinePos Z2 = ref.GetPos(ende == 0 ? n.m_dForward : n.m_dBackward);
    CSplinePos HZ = ref.GetShortestDistanceBetweenPos(H.GetPos(), Z1) <=
                            ref.GetShortestDistanceBetweenPos(H.GetPos(), Z2)
                        ? Z1
                        : Z2;
    if (rec.m_KnotenRichtung.GetLength() > 0.0) {
        CXSplineLineArray strahl;
        ref.IntersectLine(CFloatLine(H.point, H.point + rec.m_KnotenRichtung), 2, strahl, -1, -1);
        for (int i = 0; i < strahl.GetSize(); ++i) {
            if (ref.IsPosBetween(strahl.GetAt(i).GetPos(), Z1, Z2)) {
                HZ = strahl.GetAt(i).GetPos();
            }
        }
    }
    return rec.m_bQuerKante3 != 0 ? SchneideULBahnEnde(K, ende, H.GetPos(), HZ)
                                  : SchneideULBahnEnde(K, ende, HZ, H.GetPos());
}

void CCxOutlineParameter::SetzeULBahnEndeAnNachbar(CULBahn& bahn, CULBahnListe& liste) {
    CCurveElement* K = m_ULBahnKurven.FindByNr(bahn.m_KurvenNr, true);
    CCurveElement* D = m_LagenKurven.FindByNr(bahn.m_KurvenNr, true);
    if (K == nullptr || D == nullptr || K->m_Nodes.GetSize() == 0) {
        return;
    }
    for (int ende = 0; ende < 2; ++ende) {
        // The end must meet a neighbour the junction course routine built,
        // on the side its junction mark names.
        const CULBahnEnde& rec = bahn.GetEnde(ende);
        if (rec.m_bKnoten == 0 || rec.m_bAnschliessbar == 0 || rec.m_pKettenEnde == nullptr ||
            rec.m_pKnotenBlock == nullptr || rec.m_KnotenEcke < 0 || K->m_Nodes.GetSize() == 0) {
            continue;
        }
        const int nr = rec.m_pKnotenBlock->GetKurvenNr();
        const CCurveElement* NK = m_ULBahnKurven.FindByNr(nr, true);
        const CULBahn* C = liste.FindeNr(uint16_t(nr));
        if (NK == nullptr || C == nullptr || C->m_bSonderBau == 0 ||
            (C->m_KnotenMarke == 1 && rec.m_KnotenEcke != 2) ||
            (C->m_KnotenMarke == 2 && rec.m_KnotenEcke != 0)) {
            continue;
        }
        // The cross-section variant: cut where the direction curve's
        // cross-section at the junction length meets the course curve.
        if (rec.m_SeiteA == 0) {
            SchneideULBahnQuerschnitt(K, D, rec, ende);
        }
        // The end-zone variant: the zone's two borders joined by one
        // straight end edge.
        if (rec.m_SeiteB == 0) {
            const CCurveNode n = K->m_Nodes.GetAt(ende == 0 ? 0 : K->m_Nodes.GetSize() - 1);
            const double z1 = ende == 0 ? n.m_dBackward : n.m_dForward;
            const double z2 = ende == 0 ? n.m_dForward : n.m_dBackward;
            SchneideULBahnEnde(K, ende, K->m_ThirdSpline.GetPos(z1), K->m_ThirdSpline.GetPos(z2));
        }
    }
}
