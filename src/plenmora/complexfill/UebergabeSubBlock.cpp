// The hand-over from a pass's end to its chain: the start moved across the
// first sub-block where it lies on the far side, the edge or centre courses
// of the group, the start stitch, the underlay step, then the chain's runs
// one after the other with the travel between them, and the way back along
// the last row to the chain's end position.

#include "geometry/Spline.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/SubBlockOutl.h"

namespace {

// A chain never has more runs than sub-blocks; this bounds a broken link.
constexpr int kMaxLaeufe = 100000;

// Where a sub-block's fill starts: at its entry pair edge (2 when its rows
// run forward), on cross edge 3 when its entry word says so.
int16_t GetEintrittsEcke(const CSubBlockOutl* b) {
    return GetEckeAusKanten(b->m_ZeilenRichtung >= 0 ? 2 : 0, b->m_EintrittEcke3 != 0 ? 3 : 1);
}

}  // namespace

void CCxOutlineParameter::AdjustStartAcrossSubBlock(CSubBlockOutl*& S, int16_t& j, double s,
                                                    CAnfahrPunktArray& A) {
    if (A.GetSize() == 0) {
        return;
    }
    const CAnfahrPunkt F = A[0];
    CSubBlockOutl* G = F.m_pBlock;
    const int16_t g = F.m_VonEcke;
    const int16_t h = F.m_ZuEcke;
    if (G == nullptr || g < 0 || h < 0 || GetGegenKantenPaar(h) == GetGegenKantenPaar(g) ||
        G->GetKurve() == nullptr) {
        return;
    }
    int16_t k = -1;
    int16_t kk = -1;
    const CSubBlockOutl* N = G->GetEckenData(g, GetGegenKantenPaar(g), k, kk);
    if (!((G == S && g == j) || (N != nullptr && N == S && k == j))) {
        return;
    }
    const CSpline& kurve = *G->GetKurve();
    const double t = G->GetPosZwischenEcken(g, 0.0);
    const bool ungerade = GetQuerKante(g) == 1;
    const double von = G->m_EckLaenge[ungerade ? 1 : 2];
    const double bis = G->m_EckLaenge[ungerade ? 3 : 0];
    const bool verschieben =
        kurve.IsLengthBetween(s, von, bis) && kurve.GetShortestDistance(s, t) > GetCxToleranz();
    if (!verschieben) {
        return;
    }
    // With the contour underlay's odd pass count the start keeps its corner.
    if (HasUnterlegerBits0or3() && GetUnterlegerBit5() && (m_ULKonturAnzahl % 2) == 1) {
        return;
    }
    S = G;
    j = int16_t(g ^ 2);
    if (GetQuerKante(h) == GetQuerKante(g)) {
        if (A.GetSize() >= 2) {
            S = A[1].m_pBlock;
            j = A[1].m_VonEcke;
        }
        A.RemoveAt(0);
    }
}

void CCxOutlineParameter::HandOverToNextSubBlock(bool erster) {
    CSubBlockOutl* S = m_SubBlocks.m_pDurchgangEnde;
    int16_t j = m_SubBlocks.m_DurchgangEndeEcke;
    const double s = m_SubBlocks.m_DurchgangEndePos;
    CSubBlockOutl* B = m_SubBlocks.m_pNaechsterBlock;
    if (S == nullptr || j < 0 || B == nullptr) {
        return;
    }
    const int16_t q = GetEintrittsEcke(B);
    AdjustStartAcrossSubBlock(S, j, s, B->m_AnfahrWeg);
    if (S == nullptr || j < 0) {
        return;
    }
    // The courses the travels follow.
    if (IsHolRunAufMitte() != 0) {
        BerechneULMittelVerlaeufe(m_SubBlocks, S->GetGebiet());
    } else {
        BerechneULVerlaeufe(true, S->GetGebiet());
    }
    if (!erster) {
        SetzeSprungstich(S, j, s, true);
    }
    FahreZurEcke(S, j, s, 1, B->HasWegSchritte() ? 1 : 0);
    uint8_t fertig = 0;
    if (HasUnterleger()) {
        BerechneUnterleger(S, j, B, q, fertig);
    }
    CSubBlockOutl* X = S;
    int16_t e = GetGegenKantenPaar(j);
    int16_t f = GetQuerKante(j);
    if (fertig != 0) {
        B->m_AnfahrWeg.RemoveAll();
        X = B;
        e = GetGegenKantenPaar(q);
        f = GetQuerKante(q);
    }
    B = m_SubBlocks.m_pNaechsterBlock;
    for (int n = 0; B != nullptr && n < kMaxLaeufe; ++n) {
        const int16_t r = GetEintrittsEcke(B);
        const int16_t g = GetGegenKantenPaar(r);
        const int16_t h = GetQuerKante(r);
        FahreZuSubBlock(X, e, f, B, g, h, m_SubBlocks, 1, nullptr);
        X = StichleLauf(B);
        if (X == nullptr) {
            break;
        }
        e = int16_t(g ^ 2);
        f = X->m_AustrittEcke3 != 0 ? 3 : 1;
        B = X->m_pNaechster;
    }
    FahreZumKettenEnde();
}
