// Lead-in and lead-out runs of the passes and turns at junctions: where the
// path reaches or leaves a pass along a pair edge, or the run comes from or
// goes to another pass, the run into the pass's first point and out of its
// last point; a detour through the middle of the lane is preferred where the
// direct line would run close to the contour. Where two passes meet at a
// junction, one turn point is placed between them.

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/FloatLine.h"
#include "geometry/Spline.h"
#include "geometry/SplinePos.h"
#include "plenmora/complexfill/LaufeAnfahrweg.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/Durchgang.h"
#include "plenmora/records/SubBlockOutl.h"

namespace {

// Gaps up to these get the direct run (with and without a neighbouring
// pass); a candidate farther than kSuchGrenze x gap from the direct line
// ends the search, one farther than kUmwegGrenze x gap is taken at once.
constexpr double kDirektMitPass = 10.0;
constexpr double kDirektOhnePass = 15.0;
constexpr double kSuchGrenze = 1.5;
constexpr double kUmwegGrenze = 0.25;
// A lane midpoint within kMaxWinkel degrees of the row's end seen from the
// source leads along the row, not across.
constexpr double kMaxWinkel = 35.0;
// A leg of a detour longer than kLueckenFaktor x RunMax is a connecting run.
constexpr double kLueckenFaktor = 1.1;
// The course end of the neighbour lies on the pair edge within kKantenNaehe.
constexpr double kKantenNaehe = 2.0;
constexpr double kKonturNaehe = 1.0;
// Junction turns: nearly parallel end lines, kZugSchritte pull-in steps.
constexpr double kParallel = 0.02;
constexpr double kLinienNaehe = 1.0;
constexpr int kZugSchritte = 10;
constexpr int kMaxSpuren = 1000;

CFloatVect Letzter(const CDurchgang& d) {
    return d.P(d.m_Punkte.GetUpperBound());
}

CFloatVect ZeilenMitte(const CDurchgangPunkt& p) {
    return (p.m_Ende1 + p.m_Ende2) / 2.0;
}

// A u-turn: both passes in one sub-block, along its two cross edges to the
// same pair edge.
bool IstUmkehr(const CDurchgang& vorn, const CDurchgang& hinten) {
    return vorn.m_pEndBlock != nullptr && vorn.m_pEndBlock == hinten.m_pStartBlock &&
           vorn.m_EndEcke >= 0 && hinten.m_StartEcke >= 0 && IsUngeradeKante(vorn.m_EndKante) &&
           IsUngeradeKante(hinten.m_StartKante) && vorn.m_EndKante == (hinten.m_StartKante ^ 2) &&
           GetGegenKantenPaar(vorn.m_EndEcke) == GetGegenKantenPaar(hinten.m_StartEcke);
}

bool InKette(const CTypedObList<CSubBlockOutl>& kette, const CSubBlockOutl* b) {
    return kette.Find(b) != nullptr;
}

}  // namespace

// The source (lead-in) or target (lead-out) of a pass end's run.
struct CCxOutlineParameter::CLaufQuelle {
    CFloatVect S{0.0, 0.0};
    const CSubBlockOutl* X = nullptr;
    int16_t x = -1;
    bool vomPass = false;   // S is the other pass's end point
    bool markiert = false;  // around a marked corner: the direct run
};

void CCxOutlineParameter::SucheLaufQuelle(const CDurchgang& C, const CDurchgang* anderer,
                                          bool anlauf, CLaufQuelle& q) {
    // Mirrored for the lead-out: C's end, the next pass's start.
    const CAnfahrPunkt& r = anlauf ? C.m_Vorlauf : C.m_Nachlauf;
    const bool umkehr = anderer != nullptr && !anderer->m_Punkte.IsEmpty() &&
                        (anlauf ? IstUmkehr(*anderer, C) : IstUmkehr(C, *anderer));
    const CFloatVect andererPunkt =
        anderer == nullptr || anderer->m_Punkte.IsEmpty() ? q.S
                                                          : (anlauf ? Letzter(*anderer) : anderer->P(0));
    const CSubBlockOutl* andererBlock =
        anderer == nullptr ? nullptr : (anlauf ? anderer->m_pEndBlock : anderer->m_pStartBlock);
    const int16_t andereEcke =
        anderer == nullptr ? -1 : (anlauf ? anderer->m_EndEcke : anderer->m_StartEcke);
    const int16_t andereKante =
        anderer == nullptr ? -1 : (anlauf ? anderer->m_EndKante : anderer->m_StartKante);
    if (umkehr) {
        q.S = andererPunkt;
        q.vomPass = true;
        q.X = anlauf ? C.m_pStartBlock : C.m_pEndBlock;
        q.x = GetGegenKantenPaar(anlauf ? C.m_StartEcke : C.m_EndEcke);
    } else if (anderer != nullptr && !anderer->m_Punkte.IsEmpty()) {
        const int16_t ecke = anlauf ? r.m_VonEcke : r.m_ZuEcke;
        const int16_t kante = anlauf ? r.m_VonKante : r.m_ZuKante;
        int16_t k = -1, j = -1;
        const CSubBlockOutl* K = r.m_pBlock->GetEckenData(ecke, kante, k, j);
        const CAnfahrPunkt& andererLauf = anlauf ? anderer->m_Nachlauf : anderer->m_Vorlauf;
        const bool ueberLauf = andererLauf.m_pBlock != nullptr &&
                               (anlauf ? andererLauf.m_ZuEcke : andererLauf.m_VonEcke) == k;
        if (K != nullptr && K == andererBlock && IsGeradeKante(j) &&
            (k == andereEcke || ueberLauf)) {
            const CFloatLine E1 = r.m_pBlock->GetKante(kante);
            const CFloatVect ende = K->m_ULVerlauf.GetEndPunkt(k).m_Punkt;
            const CFloatVect F = K->GetKante(j).GetFoot(ende);
            if (E1.GetDistanceToSegment(F) <= kKantenNaehe) {
                q.vomPass = k == andereEcke;
                q.S = q.vomPass ? andererPunkt : ende;
                q.X = r.m_pBlock;
                q.x = kante;
            }
        }
    }
    // Around a marked corner of the pass's own sub-block.
    const CSubBlockOutl* B = anlauf ? C.m_pStartBlock : C.m_pEndBlock;
    const int16_t c = anlauf ? C.m_StartEcke : C.m_EndEcke;
    if (anderer == nullptr || anderer->m_Punkte.IsEmpty() || B == nullptr || !B->IsMarkiert()) {
        return;
    }
    const int16_t p = B->GetMarkiertePaarKante();
    const int16_t qk = B->GetMarkierteQuerKante();
    const int16_t markiert = GetEckeAusKanten(p, qk);
    const int16_t aussen = anlauf ? r.m_VonEcke : r.m_ZuEcke;
    const int16_t innen = anlauf ? r.m_ZuEcke : r.m_VonEcke;
    if (c != GetEckeAusKanten(p, int16_t(qk ^ 2)) || r.m_pBlock != B || aussen != markiert ||
        innen != c) {
        return;
    }
    int16_t kk = -1, ke = -1;
    const CSubBlockOutl* K = B->GetEckenData(markiert, GetQuerKante(markiert), kk, ke);
    if (K != nullptr && K == andererBlock && kk == andereEcke && IsUngeradeKante(ke) &&
        ke == andereKante) {
        q.S = andererPunkt;
        q.vomPass = true;
        q.markiert = true;
    }
}

bool CCxOutlineParameter::SucheUmweg(const CDurchgang& C, const CLaufQuelle& q, bool anlauf,
                                     bool mitAnderem, const CFloatVect& ziel, CFloatVect& T) {
    const double g = (ziel - q.S).GetLength();
    const double lim =
        mitAnderem ? std::max(double(m_RunMin), double(GetMinStichlaenge())) : double(GetMinStichlaenge());
    const CFloatLine direkt(q.S, ziel);
    const INT_PTR n = C.m_Punkte.GetSize();
    bool gefunden = false;
    for (INT_PTR k = 0; k < n; ++k) {
        const INT_PTR i = anlauf ? k : n - 1 - k;
        const CDurchgangPunkt& p = C.m_Punkte.GetAt(i);
        const CFloatVect mi = ZeilenMitte(p);
        if ((q.S - mi).GetLength() <= lim || (ziel - mi).GetLength() <= lim) {
            continue;
        }
        const double abstand = direkt.GetDistanceToSegment(mi);
        if (abstand > kSuchGrenze * g) {
            break;
        }
        if (anlauf && !q.vomPass && k > 0) {
            const CFloatVect ende = GetQuerKante(C.m_StartEcke) == 1 ? p.m_Ende2 : p.m_Ende1;
            const CFloatVect a = mi - q.S;
            const CFloatVect b = ende - q.S;
            if (a.Dot(b) > 0.0 && std::abs(a.GetAngleTo(b)) < kMaxWinkel) {
                break;
            }
        }
        T = mi;
        gefunden = true;
        if (abstand > kUmwegGrenze * g) {
            break;
        }
    }
    if (!gefunden || q.markiert) {
        return false;
    }
    // The legs must not leave the area.
    const CSpline* G = C.m_pKurve != nullptr ? C.m_pKurve->m_pFirstRail : nullptr;
    if (G == nullptr) {
        return true;
    }
    const CFloatVect A = anlauf ? q.S : ziel;
    const CFloatVect Z = anlauf ? ziel : q.S;
    CXSplineLineArray treffer;
    if (!q.vomPass) {
        // Without the other pass only the leg at the source is tested.
        const CFloatLine bein = anlauf ? CFloatLine(q.S, T) : CFloatLine(T, q.S);
        if (bein.GetLength() > 0.0 && G->IntersectLine(bein, 1, treffer, -1, -1) >= 0) {
            const bool nah = G->GetNearestPos(q.S, nullptr, nullptr) < kKonturNaehe;
            for (INT_PTR i = 0; i < treffer.GetSize(); ++i) {
                if (nah && treffer.GetAt(i).distance > 1.0) {
                    return false;
                }
            }
        }
        return true;
    }
    for (const CFloatLine& bein : {CFloatLine(A, T), CFloatLine(T, Z)}) {
        if (bein.GetLength() <= 0.0) {
            continue;
        }
        treffer.RemoveAll();
        G->IntersectLine(bein, 1, treffer, -1, -1);
        for (INT_PTR i = 0; i < treffer.GetSize(); ++i) {
            const double l = G->GetLengthAtPos(treffer.GetAt(i).GetSplinePos());
            if (q.X == nullptr || q.x < 0 || !q.X->IsLaengeAnKante(l, q.x, 0.0)) {
                return false;
            }
        }
    }
    return true;
}

void CCxOutlineParameter::HaengeLaufAn(const CFloatVect& von, const CFloatVect& bis,
                                       CSFloatVectArray& ziel, bool ohneLetzten) {
    CSFloatVectArray lauf;
    Verbindungslinie(von, bis, 0, &lauf, 1);
    // The running placement hands back the start point too; the run leaves
    // it out.
    if (lauf.GetSize() > 0 && CFloatVect(lauf.GetAt(0)) == von) {
        lauf.RemoveAt(0);
    }
    if (ohneLetzten && lauf.GetSize() > 0) {
        lauf.RemoveAt(lauf.GetUpperBound());
    }
    ziel.Append(lauf);
}

void CCxOutlineParameter::BerechneAnlauf(CDurchgang& C, CDurchgang* P, const CFloatVect& R) {
    const CAnfahrPunkt& v = C.m_Vorlauf;
    if (v.m_pBlock == nullptr || C.m_Anlauf.GetSize() > 0) {
        return;
    }
    if (P != nullptr && P->m_Nachlauf.m_pBlock == v.m_pBlock && P->m_Nachlauf.m_VonKante == v.m_VonKante) {
        return;
    }
    const CFloatVect P0 = C.P(0);
    CLaufQuelle q;
    q.S = R;
    SucheLaufQuelle(C, P, true, q);
    const double g = (P0 - q.S).GetLength();
    if (g <= double(GetMinStichlaenge())) {
        if (q.vomPass) {
            const CFloatVect mitte = (q.S + P0) / 2.0;
            P->m_Punkte.ElementAt(P->m_Punkte.GetUpperBound()).m_Punkt = mitte;
            C.m_Punkte.ElementAt(0).m_Punkt = mitte;
        }
        return;
    }
    const double luecke = kLueckenFaktor * double(m_RunMax);
    CFloatVect T(0.0, 0.0);
    if (g > (P != nullptr ? kDirektMitPass : kDirektOhnePass) &&
        SucheUmweg(C, q, true, P != nullptr, P0, T)) {
        if ((T - q.S).GetLength() > luecke) {
            HaengeLaufAn(q.S, T, C.m_Anlauf, false);
        } else {
            C.m_Anlauf.Add(CSFloatVect(T, 0));
        }
        if ((P0 - T).GetLength() > luecke) {
            HaengeLaufAn(T, P0, C.m_Anlauf, false);
        }
        return;
    }
    HaengeLaufAn(q.S, P0, C.m_Anlauf, false);
}

void CCxOutlineParameter::BerechneAuslauf(CDurchgang& C, CDurchgang* N) {
    const CAnfahrPunkt& w = C.m_Nachlauf;
    if (w.m_pBlock == nullptr || C.m_Uebergang.GetSize() > 0 || w.m_ZuEcke < 0) {
        return;
    }
    const CFloatVect PL = Letzter(C);
    CLaufQuelle q;
    q.S = w.m_pBlock->GetEckPunkt(w.m_ZuEcke);
    SucheLaufQuelle(C, N, false, q);
    const double g = (PL - q.S).GetLength();
    if (g <= double(GetMinStichlaenge())) {
        if (q.vomPass) {
            const CFloatVect mitte = (q.S + PL) / 2.0;
            C.m_Punkte.ElementAt(C.m_Punkte.GetUpperBound()).m_Punkt = mitte;
            N->m_Punkte.ElementAt(0).m_Punkt = mitte;
        }
        return;
    }
    const double luecke = kLueckenFaktor * double(m_RunMax);
    CFloatVect T(0.0, 0.0);
    if (g > (q.vomPass ? kDirektMitPass : kDirektOhnePass) &&
        SucheUmweg(C, q, false, q.vomPass, PL, T)) {
        if ((T - PL).GetLength() > luecke) {
            HaengeLaufAn(PL, T, C.m_Uebergang, false);
        } else {
            C.m_Uebergang.Add(CSFloatVect(T, 0));
        }
        if ((q.S - T).GetLength() > luecke) {
            HaengeLaufAn(T, q.S, C.m_Uebergang, true);
        }
    } else {
        HaengeLaufAn(PL, q.S, C.m_Uebergang, true);
    }
    if (N != nullptr && !q.vomPass) {
        C.m_Uebergang.Add(CSFloatVect(q.S, 0));
    }
}

void CCxOutlineParameter::BerechneAnUndAuslauf(CDurchgangListe& liste) {
    CFloatVect R = GetLastStich();
    CDurchgang* P = nullptr;
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        CDurchgang* C = liste.GetNext(pos);
        CDurchgang* N = pos != nullptr ? liste.GetAt(pos) : nullptr;
        CDurchgang* vorher = P;
        P = C;
        if (C->m_bWendung != 0) {
            if (C->m_pStartBlock != nullptr && C->m_pEndBlock != nullptr) {
                HaengeLaufAn(C->m_pStartBlock->GetEckPunkt(C->m_StartEcke),
                             C->m_pEndBlock->GetEckPunkt(C->m_EndEcke), C->m_Anlauf, false);
            }
            if (C->m_Anlauf.GetSize() > 0) {
                R = C->m_Anlauf.GetLast();
            }
            continue;
        }
        if (C->m_Punkte.IsEmpty()) {
            continue;
        }
        BerechneAnlauf(*C, vorher, R);
        BerechneAuslauf(*C, N);
        R = Letzter(*C);
        if (C->m_Uebergang.GetSize() > 0) {
            R = C->m_Uebergang.GetLast();
        }
    }
}

bool SucheKnotenZwischen(const CDurchgang& a, const CDurchgang& b, const CSubBlockListOutl& bloecke,
                         CSubBlockVerzweigung** out) {
    if (out != nullptr) {
        *out = nullptr;
    }
    if (a.m_Elemente.IsEmpty() || b.m_Elemente.IsEmpty()) {
        return false;
    }
    const CAnfahrPunkt& x = a.m_Elemente.GetAt(a.m_Elemente.GetUpperBound());
    const CAnfahrPunkt& y = b.m_Elemente.GetAt(0);
    for (POSITION pos = bloecke.m_Verzweigungen.GetHeadPosition(); pos != nullptr;) {
        CSubBlockVerzweigung* J = bloecke.m_Verzweigungen.GetNext(pos);
        if (J->m_GeradeA.IsEmpty() || J->m_GeradeB.IsEmpty()) {
            continue;
        }
        const auto in1 = [&](const CAnfahrPunkt& r, int16_t ecke) {
            return InKette(J->m_GeradeA, r.m_pBlock) && ecke == J->m_EckeA;
        };
        const auto in2 = [&](const CAnfahrPunkt& r, int16_t ecke) {
            return InKette(J->m_GeradeB, r.m_pBlock) && ecke == J->m_EckeB;
        };
        const bool vorwaerts = in1(x, x.m_VonEcke) && !in2(x, x.m_VonEcke) && !in1(y, y.m_ZuEcke) &&
                               in2(y, y.m_ZuEcke);
        const bool getauscht = in2(x, x.m_VonEcke) && in1(y, y.m_ZuEcke) && !in2(y, y.m_ZuEcke);
        if (vorwaerts || getauscht) {
            if (out != nullptr) {
                *out = J;
            }
            return true;
        }
    }
    return false;
}

bool CCxOutlineParameter::SucheKnotenWendung(const CSubBlockVerzweigung& J, const CFloatVect& PL,
                                             const CFloatVect& CF, CSubBlockListOutl& bloecke,
                                             CFloatVect& wendung, CFloatVect& letzter) {
    const double m = double(GetMinStichlaenge());
    const double r2 = 2.0 * double(m_RunAbst);
    const CFloatVect Z = J.m_GeradeA.GetHead()->GetEckPunkt(J.m_EckeA);
    const int16_t a = int16_t(J.m_EckeA ^ 2);
    const int16_t b = int16_t(J.m_EckeB ^ 2);
    const CSubBlockOutl* A = J.m_GeradeA.GetTail();
    const CSubBlockOutl* B = J.m_GeradeB.GetTail();
    const CFloatLine La(A->GetEckPunkt(a), A->GetEckPunkt(int16_t(a ^ 1)));
    const CFloatLine Lb(B->GetEckPunkt(b), B->GetEckPunkt(int16_t(b ^ 1)));
    CFloatVect ra = La.GetDirection();
    CFloatVect rb = Lb.GetDirection();
    CFloatVect W = (La.A + La.B) / 2.0;
    if (ra.GetLength() > 0.0 && rb.GetLength() > 0.0) {
        ra.SetLength(1.0);
        rb.SetLength(1.0);
        if (std::abs(ra.Cross(rb)) < kParallel && Lb.GetDistanceToLine(La.A) < kLinienNaehe &&
            Lb.GetDistanceToLine(La.B) < kLinienNaehe) {
            W = (B->GetEckPunkt(b) + A->GetEckPunkt(a)) / 2.0;
        } else if (Lb.GetDistanceToLine(Z) < La.GetDistanceToLine(Z)) {
            W = (La.A + La.B) / 2.0;
        } else {
            W = (Lb.A + Lb.B) / 2.0;
        }
    }
    const auto frei = [&](const CFloatVect& w) {
        return (w - PL).GetLength() > m && (w - CF).GetLength() > m;
    };
    if (!frei(W) && !J.m_ZweigA.IsEmpty() && J.m_ZweigA.GetTail() != A) {
        const CSubBlockOutl* t = J.m_ZweigA.GetTail();
        W = (t->GetEckPunkt(J.m_EckeA) + t->GetEckPunkt(int16_t(J.m_EckeA ^ 1))) / 2.0;
    }
    letzter = W;
    if (frei(W) && (W - Z).GetLength() > r2) {
        wendung = W;
        for (int i = 1; i <= kZugSchritte; ++i) {
            const CFloatVect Wi = Z + (W - Z) * (0.1 * i);
            if (frei(Wi) && (Wi - Z).GetLength() > r2) {
                wendung = Wi;
                break;
            }
        }
        return true;
    }
    // The lane of the sub-blocks beyond the junction.
    if (J.m_ZweigA.IsEmpty()) {
        return false;
    }
    int16_t k = -1, e = -1;
    CSubBlockOutl* X =
        J.m_ZweigA.GetTail()->GetEckenData(int16_t(a ^ 1), GetGegenKantenPaar(a), k, e);
    if (X == nullptr || X->m_ULVerlauf.m_bVerbunden == 0 || X->m_ULVerlauf.m_VerbundKante != e) {
        return false;
    }
    bool gefunden = false;
    std::vector<CFloatVect> spuren;
    for (int n = 0; n < kMaxSpuren && X != nullptr; ++n) {
        if (X->m_ULVerlauf.m_bBerechnet == 0) {
            BerechneULVerlauf(X, &bloecke);
            X->m_ULVerlauf.m_bBerechnet = 1;  // the pass planning marks what it computed
        }
        SammleSpurPunkte(X, e, spuren);
        for (const CFloatVect& spur : spuren) {
            letzter = spur;
            if (frei(spur)) {
                wendung = spur;
                gefunden = true;
                if ((spur - Z).GetLength() > r2) {
                    return true;
                }
            }
        }
        int16_t neu = -1;
        X = X->GetNachbarUeberKante(int16_t(e ^ 2), &neu);
        e = neu;
    }
    return gefunden;
}

void CCxOutlineParameter::BerechneKnotenWendungen(CDurchgangListe& liste, CSubBlockListOutl& bloecke) {
    const double m = double(GetMinStichlaenge());
    const double r2 = 2.0 * double(m_RunAbst);
    CDurchgang* P = nullptr;
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        CDurchgang* C = liste.GetNext(pos);
        CDurchgang* vorher = P;
        P = C;
        CSubBlockVerzweigung* J = nullptr;
        if (vorher == nullptr || C->m_Punkte.GetSize() < 2 || vorher->m_Punkte.IsEmpty() ||
            !SucheKnotenZwischen(*vorher, *C, bloecke, &J)) {
            continue;
        }
        const CFloatVect PL = Letzter(*vorher);
        const CFloatVect CF = C->P(0);
        const CFloatVect Z = J->m_GeradeA.GetHead()->GetEckPunkt(J->m_EckeA);
        if ((CF - PL).GetLength() > m && CFloatLine(PL, CF).GetDistanceToLine(Z) > r2) {
            return;  // the junction lies off the way: no turn for this or any later pass
        }
        CFloatVect wendung(0.0, 0.0);
        CFloatVect letzter(0.0, 0.0);
        if (SucheKnotenWendung(*J, PL, CF, bloecke, wendung, letzter)) {
            C->m_Anlauf.Add(CSFloatVect(wendung, 0));
        } else {
            vorher->m_Punkte.ElementAt(vorher->m_Punkte.GetUpperBound()).m_Punkt = letzter;
            C->m_Punkte.ElementAt(0).m_Punkt = letzter;
        }
    }
}
