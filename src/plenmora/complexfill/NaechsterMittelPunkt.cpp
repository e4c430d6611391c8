// The centre-course point nearest the middle of a sub-block's cross-edge
// side, searched along the strip of sub-blocks that continue that side
// across their pair edges: where a centred run enters or leaves through a
// cross edge, it should do so at the middle of the side, not at a corner.

#include <algorithm>

#include "geometry/Spline.h"
#include "plenmora/complexfill/Kette.h"
#include "plenmora/complexfill/MittelWegRecords.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/parameters/CxOutlineParameter.h"

namespace {

// Bound of the walks along the pair edges: a ring of sub-blocks is left
// after this many steps even when it never comes back to its start.
constexpr int kMaxKettenSchritte = 1000;
// The running minimum before the first point of a scan.
constexpr double kKeinAbstand = 1e9;
// The half row spacing where a point's node is unknown.
constexpr double kOhneKnotenToleranz = 1.0;

// Half the row spacing at a course point: the slack a scan allows before it
// takes a rising distance as the end of the descent.
double GetHalbeZeilenToleranz(const CSubBlockOutl* b, const CULVerlaufPunkt& p) {
    const CCurveElement* kurve = b->m_pKurve;
    if (kurve == nullptr || p.m_KnotenIndex < 0 || p.m_KnotenIndex >= kurve->m_Nodes.GetSize()) {
        return kOhneKnotenToleranz;
    }
    return kurve->m_Nodes.GetAt(p.m_KnotenIndex).GetZeilenAbstand() * 0.5;
}

// The whole-edge neighbour across kante, with the edge to go on across.
CSubBlockOutl* NaechsterUeberKante(const CSubBlockOutl* b, int16_t& kante) {
    int16_t andere = -1;
    CSubBlockOutl* n = b->GetNachbarUeberKante(kante, &andere);
    if (n != nullptr && andere >= 0) {
        kante = int16_t(andere ^ 2);
    }
    return n;
}

// From B across kante: the first sub-block with a neighbour across k at
// corner ziel; null when one other than B has its neighbour at corner
// sperre first, or the neighbours run out.
CSubBlockOutl* LaufeZuQuerNachbar(CSubBlockOutl* B, int16_t kante, int16_t k, int16_t ziel,
                                  int16_t sperre) {
    CSubBlockOutl* cur = B;
    for (int i = 0; i < kMaxKettenSchritte; ++i) {
        cur = NaechsterUeberKante(cur, kante);
        if (cur == nullptr || cur == B) {
            return nullptr;
        }
        if (cur->GetNachbar(ziel, k) != nullptr) {
            return cur;
        }
        if (cur->GetNachbar(sperre, k) != nullptr) {
            return nullptr;
        }
    }
    return nullptr;
}

// The best course point of one sub-block for the side middle: the running
// minimum from index 0 until a point exceeds it by more than half the row
// spacing there.
struct CMittelTreffer {
    double m_Abstand = kKeinAbstand;
    int32_t m_Index = 0;
};

CMittelTreffer ScanneMittelPunkte(const CSubBlockOutl* b, const CSpline* kontur, bool zeilenEnde,
                                  double mitte, const CFloatVect& M) {
    CMittelTreffer t;
    const CULVerlaufPunktArray& v = b->m_MittelVerlauf.m_Punkte;
    // Contour lengths only compare on the curve the middle was taken on.
    const CSpline* eigene = b->GetKurve();
    for (INT_PTR i = 0; i < v.GetSize(); ++i) {
        const CULVerlaufPunkt& p = v.GetAt(i);
        const double d = (kontur != nullptr && eigene == kontur)
                             ? GetMittelPunktAbstand(*kontur, p, zeilenEnde, mitte, M)
                             : double((p.m_Punkt - M).GetLength());
        if (d < t.m_Abstand) {
            t.m_Abstand = d;
            t.m_Index = int32_t(i);
        } else if (d - t.m_Abstand > GetHalbeZeilenToleranz(b, p)) {
            break;
        }
    }
    return t;
}

}  // namespace

void CCxOutlineParameter::SichereMittelVerlauf(CSubBlockOutl* block) {
    // A sub-block without a contour has no rows to take a course from.
    if (block == nullptr || block->m_MittelVerlauf.m_bGueltig != 0 ||
        block->GetKurve() == nullptr) {
        return;
    }
    // Building the course resets it; the passes counted so far stay.
    CULMittelVerlauf& mv = block->m_MittelVerlauf;
    const int16_t d2 = mv.m_Durchgaenge2;
    const int16_t d0 = mv.m_Durchgaenge0;
    int16_t ecken[4];
    for (int c = 0; c < 4; ++c) {
        ecken[c] = mv.m_EckDurchgaenge[c];
    }
    BerechneULMittelVerlauf(block);
    mv.m_bGueltig = 1;
    mv.m_Durchgaenge2 = d2;
    mv.m_Durchgaenge0 = d0;
    for (int c = 0; c < 4; ++c) {
        mv.m_EckDurchgaenge[c] = ecken[c];
    }
}

CSubBlockOutl* CCxOutlineParameter::SucheMittelKettenStart(CSubBlockOutl* B, int16_t x, int16_t k) {
    if (B->GetNachbar(x, k) != nullptr) {
        return B;
    }
    const int16_t g = GetGegenKantenPaar(x);
    const int16_t h = int16_t(x ^ 2);
    CSubBlockOutl* D = LaufeZuQuerNachbar(B, g, k, x, h);
    CSubBlockOutl* R = LaufeZuQuerNachbar(B, int16_t(g ^ 2), k, h, x);
    if (D == nullptr || R == nullptr) {
        return B;
    }
    int16_t dc = -1, de = -1, rc = -1, re = -1;
    CSubBlockOutl* Dn = D->GetEckenData(x, k, dc, de);
    CSubBlockOutl* Rn = R->GetEckenData(h, k, rc, re);
    if (Dn == Rn || (de >= 0 && IsUngeradeKante(de) != 0 &&
                     ErreichtUeberKante(Dn, GetGegenKantenPaar(int16_t(dc ^ 2)), Rn))) {
        return D;
    }
    return B;
}

void CCxOutlineParameter::SucheNaechstenMittelPunkt(CSubBlockOutl* B, int16_t x, int16_t k,
                                                    CSubBlockOutl*& outBlock, int32_t& outIndex) {
    outBlock = B;
    outIndex = 0;
    if (B == nullptr || k == 2 || x < 0 || x > 3 || k < 0 || k > 3) {
        return;
    }
    if (k == 0) {
        SichereMittelVerlauf(B);
        outIndex = int32_t(std::max<INT_PTR>(B->m_MittelVerlauf.m_Punkte.GetUpperBound(), 0));
        return;
    }
    CSubBlockOutl* start = SucheMittelKettenStart(B, x, k);
    SichereMittelVerlauf(start);
    const CSpline* kontur = start->GetKurve();
    double mitte = 0.0;
    CFloatVect M{0.0, 0.0};
    if (kontur != nullptr) {
        mitte = GetSeitenMitte(start, *kontur, x, k);
        M = kontur->GetPointWrapped(mitte);
    }
    const bool zeilenEnde = GetQuerKante(x) == 3;
    int16_t kante = int16_t(GetGegenKantenPaar(x) ^ 2);
    double vorher = 0.0;
    CSubBlockOutl* cur = start;
    for (int i = 0; i < kMaxKettenSchritte && cur != nullptr; ++i) {
        SichereMittelVerlauf(cur);
        const CMittelTreffer t = ScanneMittelPunkte(cur, kontur, zeilenEnde, mitte, M);
        if (i > 0 && vorher <= t.m_Abstand) {
            break;
        }
        outBlock = cur;
        outIndex = t.m_Index;
        vorher = t.m_Abstand;
        cur = NaechsterUeberKante(cur, kante);
        if (cur == start) {
            break;
        }
    }
}
