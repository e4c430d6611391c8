// The underlay run between two positions of one stitch-direction curve
// element: along the edge courses of the curve's sub-blocks from the course
// point nearest the first position to the one nearest the second, with the
// two end sub-blocks' courses cut to that stretch for the run and restored
// afterwards.

#include <algorithm>
#include <vector>

#include "geometry/FloatLine.h"
#include "geometry/Spline.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/SubBlockOutl.h"

namespace {

constexpr double kKeinWert = 1000000000.0;
// Course points this near an open pair edge are not chosen (at least
// kMinRand).
constexpr double kMinRand = 2.0;
// A chain of sub-blocks ends after this many.
constexpr int kMaxKette = 1000;


enum class Einrast { Keine, Anfang, Ende };

// A length in a cap of the curve's end nodes snaps to the nearer end of the
// cap (the later end on a tie).
Einrast RasteEin(const CCurveElement& K, const CSpline& S, double& L) {
    if (K.m_Nodes.GetSize() < 2) {
        return Einrast::Keine;
    }
    const CCurveNode& N0 = K.m_Nodes.GetAt(0);
    const CCurveNode& Nl = K.m_Nodes.GetAt(K.m_Nodes.GetUpperBound());
    const auto naeher = [&](double von, double bis) {
        return S.GetShortestDistance(L, von) < S.GetShortestDistance(L, bis) ? von : bis;
    };
    if (S.IsLengthBetween(L, N0.m_dBackward, N0.m_dForward)) {
        L = naeher(N0.m_dForward, N0.m_dBackward);
        return Einrast::Anfang;
    }
    if (S.IsLengthBetween(L, Nl.m_dForward, Nl.m_dBackward)) {
        L = naeher(Nl.m_dForward, Nl.m_dBackward);
        return Einrast::Ende;
    }
    return Einrast::Keine;
}

// The first index (from lo up, or from hi down) whose point lies farther
// than d from the open pair edge; the bound itself when none does.
INT_PTR FensterGrenze(const CULVerlaufPunktArray& v, const CFloatLine& kante, double d, INT_PTR von,
                      INT_PTR bis, INT_PTR schritt) {
    for (INT_PTR i = von; schritt > 0 ? i <= bis : i >= bis; i += schritt) {
        if (kante.GetDistanceToSegment(v.GetAt(i).m_Punkt) > d) {
            return i;
        }
    }
    return bis;
}

bool OffenUeber(const CSubBlockOutl* X, int16_t kante) {
    const CSubBlockOutl* n = X->GetNachbarUeberKante(kante, nullptr);
    return n == nullptr || n->IsGefuellt();
}

}  // namespace

// The nearest course point of one position: sub-block, index, cross edge.
struct CCxOutlineParameter::CVerlaufsTreffer {
    CSubBlockOutl* X = nullptr;
    INT_PTR i = -1;
    int16_t s = -1;
    double d = kKeinWert;
};

void CCxOutlineParameter::LaufeZwischenPositionen(CCurveElement* K, CSplinePos A, CSplinePos B,
                                                  uint8_t bZweiteKurve) {
    if (K == nullptr || K->m_pFirstRail == nullptr) {
        return;
    }
    const CSpline& S = *K->m_pFirstRail;
    if (bZweiteKurve != 0) {
        A = K->MapToFirstRail(A);
        B = K->MapToFirstRail(B);
    }
    const CFloatVect PB = S.GetPointAtPos(B);
    double LA = S.GetLengthAtPos(A);
    double LB = S.GetLengthAtPos(B);
    RasteEin(*K, S, LA);
    const Einrast rastB = RasteEin(*K, S, LB);

    CVerlaufsTreffer bestA;
    CVerlaufsTreffer bestB;
    SucheNaechsteVerlaufsPunkte(K, LA, LB, bestA, bestB);
    if (bestA.X == nullptr || bestB.X == nullptr) {
        return;
    }
    // The chain from XA to XB across the pair edges.
    std::vector<CSubBlockOutl*> kette;
    int richtung = 1;
    if (bestA.X == bestB.X) {
        kette.push_back(bestA.X);
        richtung = bestA.i > bestB.i ? -1 : 1;
    } else {
        for (int r : {1, -1}) {
            kette.assign(1, bestA.X);
            CSubBlockOutl* X = bestA.X;
            for (int n = 0; n < kMaxKette && X != bestB.X; ++n) {
                X = X->GetFortsetzung(r == 1 ? 0 : 2);
                if (X == nullptr || X == bestA.X) {
                    break;
                }
                kette.push_back(X);
            }
            if (kette.back() == bestB.X) {
                richtung = r;
                break;
            }
            kette.clear();
        }
        if (kette.empty()) {
            return;
        }
    }
    const int16_t sA = bestA.s;
    const int16_t von = richtung == 1 ? 2 : 0;
    const int16_t bis = int16_t(von ^ 2);
    CAnfahrPunktArray weg;
    for (CSubBlockOutl* X : kette) {
        weg.Add(CAnfahrPunkt(X, GetEckeAusKanten(von, sA), von, GetEckeAusKanten(bis, sA), bis));
    }
    bool wende = false;
    if (bestB.s != sA && rastB != Einrast::Keine) {
        const int16_t e = rastB == Einrast::Anfang ? 2 : 0;
        const CAnfahrPunkt letzter = weg.GetAt(weg.GetUpperBound());
        if (letzter.m_pBlock == bestB.X && letzter.m_ZuEcke == GetEckeAusKanten(e, sA)) {
            const int16_t c = letzter.m_ZuEcke;
            weg.Add(CAnfahrPunkt(bestB.X, c, GetGegenKantenPaar(c), int16_t(c ^ 1),
                                 GetGegenKantenPaar(c)));
            wende = true;
        }
    }
    // The two end courses cut to the stretch for the run.
    CULVerlaufPunktArray& vA = bestA.X->m_ULVerlauf.GetVerlauf(sA);
    CULVerlaufPunktArray& vB = bestB.X->m_ULVerlauf.GetVerlauf(sA);
    CULVerlaufPunktArray kopieA;
    CULVerlaufPunktArray kopieB;
    kopieA.Copy(vA);
    kopieB.Copy(vB);
    INT_PTR iB = bestB.i;
    if (richtung == 1) {
        vA.RemoveAt(0, std::min(bestA.i, vA.GetSize()));
        if (bestA.X == bestB.X) {
            iB -= bestA.i;
        }
        if (iB + 1 < vB.GetSize()) {
            vB.RemoveAt(iB + 1, vB.GetSize() - iB - 1);
        }
    } else {
        if (bestA.i + 1 < vA.GetSize()) {
            vA.RemoveAt(bestA.i + 1, vA.GetSize() - bestA.i - 1);
        }
        vB.RemoveAt(0, std::min(iB, vB.GetSize()));
    }
    LaufeAnfahrweg(weg, &m_SubBlocks, true, PB, 0, 0, nullptr);
    if ((bestB.s == sA && rastB != Einrast::Keine) || (bestB.s != sA && !wende)) {
        Verbindungslinie(GetLastStich(), PB, 0, nullptr, 0);
    }
    vA.Copy(kopieA);
    vB.Copy(kopieB);
}

void CCxOutlineParameter::SucheNaechsteVerlaufsPunkte(CCurveElement* K, double LA, double LB,
                                                      CVerlaufsTreffer& bestA, CVerlaufsTreffer& bestB) {
    const CSpline& S = *K->m_pFirstRail;
    const double d = std::max(double(m_ULKonturAbstandEndlage), kMinRand);
    for (POSITION pos = m_SubBlocks.GetHeadPosition(); pos != nullptr;) {
        CSubBlockOutl* X = m_SubBlocks.GetNext(pos);
        if (X->m_pKurve != K) {
            continue;
        }
        const auto auf = [&](double L, int16_t c1, int16_t c2) {
            return S.IsLengthBetween(L, X->m_EckLaenge[c1], X->m_EckLaenge[c2]);
        };
        const bool a1 = auf(LA, 1, 3), a3 = auf(LA, 2, 0), b1 = auf(LB, 1, 3), b3 = auf(LB, 2, 0);
        if (!a1 && !a3 && !b1 && !b3) {
            continue;
        }
        if (X->m_ULVerlauf.m_bBerechnet == 0) {
            BerechneULVerlauf(X, &m_SubBlocks);
            X->m_ULVerlauf.m_bBerechnet = 1;  // the pass planning marks what it computed
        }
        for (int16_t c : {int16_t(1), int16_t(3)}) {
            const bool fuerA = c == 1 ? a1 : a3;
            const bool fuerB = c == 1 ? b1 : b3;
            if (!fuerA && !fuerB) {
                continue;
            }
            const CULVerlaufPunktArray& v = X->m_ULVerlauf.GetVerlauf(c);
            if (v.IsEmpty()) {
                continue;
            }
            INT_PTR lo = 0;
            INT_PTR hi = v.GetUpperBound();
            if (OffenUeber(X, 2)) {
                lo = FensterGrenze(v, X->GetKante(2), d, 0, hi, 1);
            }
            if (OffenUeber(X, 0)) {
                hi = FensterGrenze(v, X->GetKante(0), d, hi, lo, -1);
            }
            for (INT_PTR i = lo; i <= hi; ++i) {
                const CULVerlaufPunkt& p = v.GetAt(i);
                const CSplinePos& rp = c == 1 ? p.m_Pos1 : p.m_Pos2;
                if (rp.segment == -1) {
                    continue;
                }
                const double Li = S.GetLengthAtPos(rp);
                if (fuerA && S.GetShortestDistance(Li, LA) < bestA.d) {
                    bestA = CVerlaufsTreffer{X, i, c, S.GetShortestDistance(Li, LA)};
                }
                if (fuerB && S.GetShortestDistance(Li, LB) < bestB.d) {
                    bestB = CVerlaufsTreffer{X, i, c, S.GetShortestDistance(Li, LB)};
                }
            }
        }
    }
}
