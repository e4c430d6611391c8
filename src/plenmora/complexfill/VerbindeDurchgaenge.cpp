// Joining and fitting of consecutive passes: passes that continue each
// other meet at a common point, a pass that turns into the next lane is
// cut or extended so that the turn lies RunAbst from the pair edge, the
// surplus points at junctions are dropped, crossing ends at junction groups
// are exchanged and a run that ends where it began is closed.

#include <algorithm>
#include <vector>

#include "geometry/FloatLine.h"
#include "plenmora/complexfill/Kette.h"
#include "plenmora/complexfill/LaufeAnfahrweg.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/Durchgang.h"
#include "plenmora/records/SubBlockOutl.h"

namespace {

// Whether the junction's straight parts begin (am Anfang) or end at a with
// corner eckeA on one side and at b with eckeB on the other.
bool PasstKnoten(const CSubBlockVerzweigung& v, bool anfang, const CSubBlockOutl* a, int16_t eckeA,
                 const CSubBlockOutl* b, int16_t eckeB) {
    // A junction without straight parts on either side is rejected first, since GetHead and
    // GetTail are read from both lists below.
    if (v.m_GeradeA.IsEmpty() || v.m_GeradeB.IsEmpty()) {
        return false;
    }
    const CSubBlockOutl* g1 = anfang ? v.m_GeradeA.GetHead() : v.m_GeradeA.GetTail();
    const CSubBlockOutl* g2 = anfang ? v.m_GeradeB.GetHead() : v.m_GeradeB.GetTail();
    // The junction stores the corners for its branch side; flipping bit 1 moves to the same side's
    // corner at the opposite pair edge, so a stored 1 is compared as 3.
    const int16_t w1 = int16_t(v.m_EckeA ^ 2);
    const int16_t w2 = int16_t(v.m_EckeB ^ 2);
    // Both assignments of a and b to the sides A and B are tried, so callers may pass the two
    // sub-blocks in either order as long as each keeps its own corner.
    return (g1 == a && w1 == eckeA && g2 == b && w2 == eckeB) ||
           (g1 == b && w1 == eckeB && g2 == a && w2 == eckeA);
}

bool SucheKnoten(const CSubBlockListOutl& bloecke, bool anfang, const CSubBlockOutl* a,
                 int16_t eckeA, const CSubBlockOutl* b, int16_t eckeB, CSubBlockVerzweigung** out) {
    // Cleared before the search so that a caller who ignores the return value still finds null
    // when no junction fits. With several fitting junctions the first in list order wins.
    if (out != nullptr) {
        *out = nullptr;
    }
    for (POSITION pos = bloecke.m_Verzweigungen.GetHeadPosition(); pos != nullptr;) {
        CSubBlockVerzweigung* v = bloecke.m_Verzweigungen.GetNext(pos);
        if (PasstKnoten(*v, anfang, a, eckeA, b, eckeB)) {
            if (out != nullptr) {
                *out = v;
            }
            return true;
        }
    }
    return false;
}

}  // namespace

bool SucheKnotenAmAnfang(const CSubBlockListOutl& bloecke, const CSubBlockOutl* a, int16_t eckeA,
                         const CSubBlockOutl* b, int16_t eckeB, CSubBlockVerzweigung** out) {
    return SucheKnoten(bloecke, true, a, eckeA, b, eckeB, out);
}

bool SucheKnotenAmEnde(const CSubBlockListOutl& bloecke, const CSubBlockOutl* a, int16_t eckeA,
                       const CSubBlockOutl* b, int16_t eckeB, CSubBlockVerzweigung** out) {
    return SucheKnoten(bloecke, false, a, eckeA, b, eckeB, out);
}

namespace {

// Sub-blocks followed by the start extension before it gives up.
constexpr int kMaxFortsetzungen = 1000;

// Flipping bit 0 of the corner gives the other corner of the same pair edge, for example 2 and 3.
// The callers measure the gap between this edge and the first or last point of a run.
CFloatLine PaarKantenStrecke(const CSubBlockOutl* b, int16_t ecke) {
    return CFloatLine(b->GetEckPunkt(ecke), b->GetEckPunkt(int16_t(ecke ^ 1)));
}

// The points of a run from one pair edge on, with the running length from
// that edge (d0 before the first point).
struct CLaengen {
    std::vector<double> l;
    // Fills l with bis + 1 entries, where l[i] is the length from the pair edge to point i, d0
    // included. With d0 = 1 and points 2, 2 and 4 apart it holds 1, 3, 5, 9. bis must be a valid
    // index of p.
    void Baue(const CDurchgangPunktArray& p, double d0, INT_PTR bis) {
        l.assign(size_t(bis + 1), d0);
        for (INT_PTR i = 1; i <= bis; ++i) {
            l[size_t(i)] = l[size_t(i - 1)] + (p.GetAt(i).m_Punkt - p.GetAt(i - 1).m_Punkt).GetLength();
        }
    }
};

// The cut of a run that turns into the next lane: m the last index before
// half its stretch, k the first index beyond r (-1 none); point k is moved
// back onto the length r when k > 0.
struct CSchnitt {
    INT_PTR m = 0;
    INT_PTR k = -1;
};

// Moves at most one point and removes none; the callers drop or keep points by m and k. Example:
// lengths 1, 3, 5, 9 with gesamt 10 and r 4. Half is 5, the first length above it has index 3, so
// m is 2; the first length above 4 has index 2, so k is 2 and that point moves halfway back
// towards point 1.
CSchnitt BerechneSchnitt(CDurchgangPunktArray& p, const CLaengen& L, double gesamt, double r) {
    CSchnitt s;
    const INT_PTR j = INT_PTR(L.l.size()) - 1;
    const double h = gesamt * 0.5;
    s.m = j;
    for (INT_PTR i = 0; i <= j; ++i) {
        if (L.l[size_t(i)] > h) {
            s.m = i;
            break;
        }
    }
    // Steps back from the first index beyond the half. When point 0 is already beyond it, m stays
    // 0.
    if (s.m > 0) {
        --s.m;
    }
    // The search ends at m, so a cut does not reach past the middle of the stretch and leaves the
    // other half to the turn at the far end.
    for (INT_PTR i = 0; i <= s.m; ++i) {
        if (L.l[size_t(i)] > r) {
            s.k = i;
            break;
        }
    }
    // For k = 0 there is no point before it to interpolate from, so the point stays where it is.
    // For k > 0 the length before it is at most r and its own is above r, so the divisor below is
    // positive.
    if (s.k > 0) {
        const double li = L.l[size_t(s.k)];
        const double lv = L.l[size_t(s.k - 1)];
        const CFloatVect a = p.GetAt(s.k).m_Punkt;
        const CFloatVect b = p.GetAt(s.k - 1).m_Punkt;
        p.ElementAt(s.k).m_Punkt = a + (b - a) * ((li - r) / (li - lv));
    }
    return s;
}

// Only the order of the points changes, in place; an empty or single-point run is left as it is.
void Umkehren(CDurchgangPunktArray& p) {
    for (INT_PTR i = 0, j = p.GetUpperBound(); i < j; ++i, --j) {
        const CDurchgangPunkt t = p.GetAt(i);
        p.SetAt(i, p.GetAt(j));
        p.SetAt(j, t);
    }
}

}  // namespace

// Shortens C only at its first points. C must hold at least one point, because point 0 is measured
// against the pair edge, and at least one point is left after the cut. The end of a pass is
// handled by reversing the points around the call.
void CCxOutlineParameter::SchneideDurchgangAnfang(CDurchgang& C, CSubBlockOutl* block, int16_t ecke,
                                                  const CDurchgang* anderer, int16_t andereEcke,
                                                  const CSubBlockOutl* anderBlock,
                                                  CSubBlockListOutl& bloecke) {
    // C's points run away from the pair edge at (block, ecke); the pass
    // anderer lies beside it across the cross edge through ecke.
    int16_t k = -1, ke = -1;
    const CSubBlockOutl* K = block->GetEckenData(ecke, GetQuerKante(ecke), k, ke);
    // The cut applies only if the sub-block across the cross edge is exactly the one where the
    // other pass ends or starts, at the same corner. Where the two lanes are the ends of a
    // junction's straight parts, the run stays uncut.
    if (anderer == nullptr || K != anderBlock || k != andereEcke ||
        SucheKnotenAmEnde(bloecke, K, k, block, ecke, nullptr)) {
        return;
    }
    CSubBlockOutl* E = nullptr;
    int16_t e = -1;
    // Written as a negated comparison so that a length that is not a number also leaves the run
    // unchanged.
    if (!(GetStreifenLaenge(block, ecke, GetQuerKante(ecke), &E, &e) > 0.0) || E == nullptr) {
        return;
    }
    CDurchgangPunktArray& p = C.m_Punkte;
    const double d0 = PaarKantenStrecke(block, ecke).GetDistanceToSegment(p.GetAt(0).m_Punkt);
    // The walk ends before the first point past E.
    INT_PTR j = 0;
    // inE remembers that the run has reached E, so j becomes the last point of the first visit to
    // E. Points of a later stretch do not count towards the length. If E does not occur in the
    // run, j is its last point.
    bool inE = false;
    for (INT_PTR i = 0; i <= p.GetUpperBound(); ++i) {
        const bool hier = p.GetAt(i).m_pBlock == E;
        if (inE && !hier) {
            break;
        }
        inE = inE || hier;
        j = i;
    }
    CLaengen L;
    L.Baue(p, d0, j);
    // The full stretch is the gap before the first point, the way along the points and the gap
    // from the last point to the far pair edge; its half limits the cut.
    const double gesamt = L.l[size_t(j)] + PaarKantenStrecke(E, e).GetDistanceToSegment(p.GetAt(j).m_Punkt);
    const CSchnitt s = BerechneSchnitt(p, L, gesamt, double(m_RunAbst));
    // Removing k points makes the moved point k the new first one, at length RunAbst. If no point
    // up to m lies beyond RunAbst, the run starts at m instead. With k = 0 it already starts far
    // enough from the edge and nothing is removed.
    if (s.k > 0) {
        p.RemoveAt(0, s.k);
    } else if (s.k < 0 && s.m > 0) {
        p.RemoveAt(0, s.m);
    }
}

// Collects in T the points by which a pass is carried on beyond its pair edge, ordered outwards
// from that edge. T is emptied first, so every early return means no extension.
void CCxOutlineParameter::VerlaengereDurchgangAnfang(CSubBlockOutl* block,
                                                     int16_t ecke, bool anschluss,
                                                     const CSubBlockOutl* anderBlock,
                                                     int16_t andereEcke, CSubBlockListOutl& bloecke,
                                                     CDurchgangPunktArray& T) {
    T.RemoveAll();
    CSubBlockOutl* F = block->GetFortsetzung(GetGegenKantenPaar(ecke));
    // The continuation touches the pair edge with its opposite corner on the same side, so corner
    // 1 of block meets corner 3 of F.
    const int16_t f = int16_t(ecke ^ 2);
    if (F == nullptr) {
        return;
    }
    int16_t k = -1, ke = -1;
    const CSubBlockOutl* K = F->GetEckenData(f, GetQuerKante(f), k, ke);
    const bool nebenAnderem =
        !F->IsGefuellt() && anderBlock != nullptr && K == anderBlock && k == andereEcke;
    // An extension needs either the pass's own connection flag or an unfilled continuation
    // directly beside the neighbouring pass. It is dropped if no sub-block lies beside F, if that
    // one is marked, or if the two are the ends of a junction's straight parts.
    if (!(anschluss || nebenAnderem) || K == nullptr || K->IsMarkiert() ||
        SucheKnotenAmEnde(bloecke, K, k, F, f, nullptr)) {
        return;
    }
    CSubBlockOutl* E = nullptr;
    int16_t e = -1;
    if (!(GetStreifenLaenge(F, f, GetQuerKante(f), &E, &e) > 0.0) || E == nullptr) {
        return;
    }
    // q is the pair edge of F on the side away from f; the walk leaves each sub-block through it.
    const int16_t q = int16_t(GetGegenKantenPaar(f) ^ 2);
    CSubBlockOutl* X = F;
    // The walk ends at the first filled sub-block, at E, at the end of the chain or at the step
    // limit, which also stops a chain that leads back into itself.
    for (int n = 0; n < kMaxFortsetzungen && X != nullptr && !X->IsGefuellt(); ++n) {
        if (X->m_ULVerlauf.m_bBerechnet == 0) {
            BerechneULVerlauf(X, &bloecke);
            X->m_ULVerlauf.m_bBerechnet = 1;  // the pass planning marks what it computed
        }
        // The course along the cross edge of f is read forwards when leaving by edge 0 and
        // backwards otherwise, so that T keeps running away from the pass from one sub-block to
        // the next.
        const CULVerlaufPunktArray& v = X->m_ULVerlauf.GetVerlauf(GetQuerKante(f));
        for (INT_PTR i = 0; i < v.GetSize(); ++i) {
            T.Add(CDurchgangPunkt(v.GetAt(q == 0 ? i : v.GetUpperBound() - i), X));
        }
        if (X == E) {
            break;
        }
        X = X->GetFortsetzung(q);
    }
    if (T.IsEmpty()) {
        return;
    }
    const double d0 = PaarKantenStrecke(block, ecke).GetDistanceToSegment(T.GetAt(0).m_Punkt);
    CLaengen L;
    L.Baue(T, d0, T.GetUpperBound());
    const double gesamt =
        L.l.back() + PaarKantenStrecke(E, e).GetDistanceToSegment(T.GetAt(T.GetUpperBound()).m_Punkt);
    const CSchnitt s = BerechneSchnitt(T, L, gesamt, double(m_RunAbst));
    // Here the near part is kept and the rest dropped, the reverse of the cut at a pass start:
    // with k = 2 three points stay and the third lies at RunAbst. As bis is at least 0, T keeps at
    // least one point.
    const INT_PTR bis = s.k >= 0 ? s.k : s.m;
    T.SetSize(bis + 1);
}

// Cuts both ends first and extends afterwards, because the cut measures from the pass's own first
// point; points added beyond the pair edge would falsify that length. From the neighbours only end
// sub-blocks and corners are read, not their points.
void CCxOutlineParameter::PasseDurchgangAn(CDurchgang& C, const CDurchgang* vorher,
                                           const CDurchgang* nachher, CSubBlockListOutl& bloecke) {
    if (C.m_Punkte.IsEmpty() || C.m_pStartBlock == nullptr || C.m_pEndBlock == nullptr ||
        C.m_StartEcke < 0 || C.m_EndEcke < 0) {
        return;
    }
    if (vorher != nullptr) {
        SchneideDurchgangAnfang(C, C.m_pStartBlock, C.m_StartEcke, vorher, vorher->m_EndEcke,
                                vorher->m_pEndBlock, bloecke);
    }
    if (nachher != nullptr && !C.m_Punkte.IsEmpty()) {
        // The cut works on the front of the run, so the points are turned round for the end and
        // turned back afterwards. Without the second call the pass would run backwards.
        Umkehren(C.m_Punkte);
        SchneideDurchgangAnfang(C, C.m_pEndBlock, C.m_EndEcke, nachher, nachher->m_StartEcke,
                                nachher->m_pStartBlock, bloecke);
        Umkehren(C.m_Punkte);
    }
    CDurchgangPunktArray T;
    VerlaengereDurchgangAnfang(C.m_pStartBlock, C.m_StartEcke, C.m_bStartAnschluss != 0,
                               vorher != nullptr ? vorher->m_pEndBlock : nullptr,
                               vorher != nullptr ? vorher->m_EndEcke : int16_t(-1), bloecke, T);
    // T runs outwards, and inserting each point at the front turns it round: t0, t1 before p0
    // become t1, t0, p0. At the end of the pass the outward order is already right, so T is
    // appended as it is.
    for (INT_PTR i = 0; i < T.GetSize(); ++i) {
        C.m_Punkte.InsertAt(0, T.GetAt(i));
    }
    VerlaengereDurchgangAnfang(C.m_pEndBlock, C.m_EndEcke, C.m_bEndAnschluss != 0,
                               nachher != nullptr ? nachher->m_pStartBlock : nullptr,
                               nachher != nullptr ? nachher->m_StartEcke : int16_t(-1), bloecke, T);
    C.m_Punkte.Append(T);
}

namespace {

// Gives indexed access to the previous and next pass. The vector holds pointers to the list's own
// passes, so changes made through it reach the list.
std::vector<CDurchgang*> Liste(CDurchgangListe& liste) {
    std::vector<CDurchgang*> v;
    v.reserve(size_t(liste.GetCount()));
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        v.push_back(liste.GetNext(pos));
    }
    return v;
}

// Returns a reference that callers write to; the pass must have at least one point.
CDurchgangPunkt& Letzter(CDurchgang& d) {
    return d.m_Punkte.ElementAt(d.m_Punkte.GetUpperBound());
}

// C starts where P ends: across P's end pair edge, or through a join mark of
// P's end sub-block or of the neighbour there.
bool TreffenSich(const CDurchgang& P, const CDurchgang& C) {
    if (P.m_pEndBlock == nullptr || P.m_EndEcke < 0) {
        return false;
    }
    const int16_t s = GetGegenKantenPaar(P.m_EndEcke);
    int16_t k = -1;
    if (P.m_pEndBlock->GetNachbarEcke(s, P.m_EndEcke, k) == C.m_pStartBlock && k == C.m_StartEcke) {
        return true;
    }
    int16_t kc = -1, ke = -1;
    const CSubBlockOutl* K = P.m_pEndBlock->GetEckenData(P.m_EndEcke, s, kc, ke);
    if (K == nullptr || K != C.m_pStartBlock || kc != C.m_StartEcke) {
        return false;
    }
    // One mark is enough: either the end sub-block is joined at its edge s, or the neighbour is
    // joined at its own edge ke that faces it.
    const CULKantenVerlauf& eigen = P.m_pEndBlock->m_ULVerlauf;
    const CULKantenVerlauf& dort = K->m_ULVerlauf;
    return (eigen.m_bVerbunden != 0 && eigen.m_VerbundKante == s) ||
           (dort.m_bVerbunden != 0 && dort.m_VerbundKante == ke);
}

// The pass end (start) lies at junction group g.
bool LiegtAnGruppe(const CSubBlockOutl* b, int16_t ecke, int32_t g) {
    if (b == nullptr || ecke < 0) {
        return false;
    }
    // Each sub-block carries one group number per pair edge, and the corner decides which of them
    // applies.
    return GetGegenKantenPaar(ecke) == 2 ? b->m_ULVerlauf.m_Stempel2 == g
                                         : b->m_ULVerlauf.m_Stempel0 == g;
}

bool StartetBei(const CSubBlockOutl* X, int16_t x, const CDurchgang* d) {
    // The null test keeps a missing neighbour from matching a pass that has no start sub-block.
    return X != nullptr && X == d->m_pStartBlock && x == d->m_StartEcke;
}

// Junction groups: two passes arrive and two leave; the crossing ends are
// exchanged so that each arriving pass goes on into the one across its
// pair edge.
void TauscheAnGruppen(const std::vector<CDurchgang*>& v, const CSubBlockListOutl& bloecke) {
    // The highest group number is taken from the stamps of the sub-blocks. If no stamp is 0 or
    // above, G stays -1 and the loop over the groups does not run.
    int32_t G = -1;
    for (POSITION pos = bloecke.GetHeadPosition(); pos != nullptr;) {
        const CSubBlockOutl* b = bloecke.GetNext(pos);
        G = std::max({G, b->m_ULVerlauf.m_Stempel2, b->m_ULVerlauf.m_Stempel0});
    }
    for (int32_t g = 0; g <= G; ++g) {
        CDurchgang* an[2] = {nullptr, nullptr};
        CDurchgang* ab[2] = {nullptr, nullptr};
        int nAn = 0;
        int nAb = 0;
        for (CDurchgang* d : v) {
            // Only the first two arriving and the first two leaving passes in running order are
            // taken; a pass with both ends at the group can appear in both arrays.
            if (nAn < 2 && LiegtAnGruppe(d->m_pEndBlock, d->m_EndEcke, g)) {
                an[nAn++] = d;
            }
            if (nAb < 2 && LiegtAnGruppe(d->m_pStartBlock, d->m_StartEcke, g)) {
                ab[nAb++] = d;
            }
        }
        if (nAn < 2 || nAb < 2) {
            continue;
        }
        int16_t x = -1, y = -1;
        const CSubBlockOutl* X =
            an[0]->m_pEndBlock->GetNachbarEcke(GetGegenKantenPaar(an[0]->m_EndEcke), an[0]->m_EndEcke, x);
        const CSubBlockOutl* Y =
            an[1]->m_pEndBlock->GetNachbarEcke(GetGegenKantenPaar(an[1]->m_EndEcke), an[1]->m_EndEcke, y);
        // Puts the leaving passes in the order of the arriving ones, so that ab[i] starts across
        // the pair edge where an[i] ends. If neither order fits, the group is left unchanged.
        if (StartetBei(X, x, ab[1]) && StartetBei(Y, y, ab[0])) {
            std::swap(ab[0], ab[1]);
        } else if (!(StartetBei(X, x, ab[0]) && StartetBei(Y, y, ab[1]))) {
            continue;
        }
        if (an[0]->m_Punkte.IsEmpty() || an[1]->m_Punkte.IsEmpty() || ab[0]->m_Punkte.IsEmpty() ||
            ab[1]->m_Punkte.IsEmpty()) {
            continue;
        }
        // Only the positions change places; each point keeps its sub-block. If an arriving pass
        // ends at (0, 0) and its successor starts at (2, 0), the first then ends at (2, 0) and the
        // second starts at (0, 0).
        for (int i = 0; i < 2; ++i) {
            std::swap(Letzter(*an[i]).m_Punkt, ab[i]->m_Punkte.ElementAt(0).m_Punkt);
        }
    }
}

}  // namespace

void CCxOutlineParameter::TrimmeAnKnoten(CDurchgang& C, const CDurchgang* P, const CDurchgang* N,
                                         CSubBlockListOutl& bloecke, bool bMitVorbereitung) {
    // At the start: the previous pass ends beside C across the cross edge at
    // a junction's start.
    int16_t k = -1, ke = -1;
    if (P != nullptr && C.m_pStartBlock != nullptr && C.m_StartEcke >= 0) {
        const CSubBlockOutl* K =
            C.m_pStartBlock->GetEckenData(C.m_StartEcke, GetQuerKante(C.m_StartEcke), k, ke);
        if (K != nullptr && K == P->m_pEndBlock && k == P->m_EndEcke &&
            SucheKnotenAmAnfang(bloecke, K, k, C.m_pStartBlock, C.m_StartEcke, nullptr)) {
            CULKantenVerlauf& v = C.m_pStartBlock->m_ULVerlauf;
            // The counter at the corner lets all but the last pass give up their points: with 2,
            // the first pass is trimmed and lowers it to 1, and the next keeps its points. With
            // bMitVorbereitung every pass is trimmed and the counters stay untouched.
            if (v.GetZaehlerAnEcke(C.m_StartEcke) > 1 || bMitVorbereitung) {
                // Drops leading points while the second one still lies in the start sub-block, so
                // one point of it remains: S, S, S, T becomes S, T. The size test keeps the last
                // point of a run that lies wholly in that sub-block.
                while (C.m_Punkte.GetSize() >= 2 && C.m_Punkte.GetAt(1).m_pBlock == C.m_pStartBlock) {
                    C.m_Punkte.RemoveAt(0);
                }
            }
            if (!bMitVorbereitung) {
                v.VermindereZaehlerAnEcke(C.m_StartEcke);
            }
        }
    }
    if (N != nullptr && C.m_pEndBlock != nullptr && C.m_EndEcke >= 0) {
        CSubBlockOutl* K =
            C.m_pEndBlock->GetEckenData(C.m_EndEcke, GetQuerKante(C.m_EndEcke), k, ke);
        // The same rule mirrored: the next pass must start beside the end of C at a junction's
        // start, and points go from the back.
        if (K != nullptr && K == N->m_pStartBlock && k == N->m_StartEcke &&
            SucheKnotenAmAnfang(bloecke, C.m_pEndBlock, C.m_EndEcke, K, k, nullptr)) {
            CULKantenVerlauf& v = C.m_pEndBlock->m_ULVerlauf;
            if (v.GetZaehlerAnEcke(C.m_EndEcke) > 1 || bMitVorbereitung) {
                while (C.m_Punkte.GetSize() >= 2 &&
                       C.m_Punkte.GetAt(C.m_Punkte.GetUpperBound() - 1).m_pBlock == C.m_pEndBlock) {
                    C.m_Punkte.RemoveAt(C.m_Punkte.GetUpperBound());
                }
            }
            if (!bMitVorbereitung) {
                v.VermindereZaehlerAnEcke(C.m_EndEcke);
            }
        }
    }
}

// The steps build on each other: meeting points are set while the runs still have their own ends,
// then the ends are cut or extended, then trimmed at junctions, and only then are the ends at
// groups exchanged. Trimming must follow the order of the passes because it counts the corner
// counters down.
void CCxOutlineParameter::VerbindeDurchgaenge(CDurchgangListe& liste, CSubBlockListOutl& bloecke,
                                              bool bMitVorbereitung) {
    const std::vector<CDurchgang*> v = Liste(liste);
    if (v.empty()) {
        return;
    }
    for (size_t i = 1; i < v.size(); ++i) {
        CDurchgang& P = *v[i - 1];
        CDurchgang& C = *v[i];
        if (TreffenSich(P, C) && !P.m_Punkte.IsEmpty() && !C.m_Punkte.IsEmpty()) {
            // Both ends move to the middle, for example (0, 0) and (4, 2) to (2, 1), so the two
            // passes join without a gap.
            const CFloatVect M = (Letzter(P).m_Punkt + C.P(0)) / 2.0;
            Letzter(P).m_Punkt = M;
            C.m_Punkte.ElementAt(0).m_Punkt = M;
        }
    }
    for (size_t i = 0; i < v.size(); ++i) {
        PasseDurchgangAn(*v[i], i > 0 ? v[i - 1] : nullptr, i + 1 < v.size() ? v[i + 1] : nullptr,
                         bloecke);
    }
    for (size_t i = 0; i < v.size(); ++i) {
        TrimmeAnKnoten(*v[i], i > 0 ? v[i - 1] : nullptr, i + 1 < v.size() ? v[i + 1] : nullptr,
                       bloecke, bMitVorbereitung);
    }
    TauscheAnGruppen(v, bloecke);
    CDurchgang& F = *v.front();
    CDurchgang& L = *v.back();
    int16_t k = -1;
    // Closes the ring if the last pass ends across the pair edge where the first one starts. Only
    // the last point moves, onto the start as it stands after all other steps. With a single pass,
    // F and L are the same and it closes on itself.
    if (!bMitVorbereitung && F.m_pStartBlock != nullptr && F.m_StartEcke >= 0 &&
        !F.m_Punkte.IsEmpty() && !L.m_Punkte.IsEmpty() &&
        F.m_pStartBlock->GetNachbarEcke(GetGegenKantenPaar(F.m_StartEcke), F.m_StartEcke, k) ==
            L.m_pEndBlock &&
        k == L.m_EndEcke) {
        Letzter(L).m_Punkt = F.P(0);
    }
}
