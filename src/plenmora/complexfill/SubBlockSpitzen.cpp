// Pointed corners: a wedge-shaped sub-block whose short pair edge runs into a
// point gets that corner marked; the neighbour chain beside its cross edge is
// split where the wedge's wide edge line crosses it, and the ring of
// sub-blocks around the point is owned by the wedge.

#include <cmath>
#include <vector>

#include "plenmora/records/SubBlockOutl.h"

namespace {

// The wide pair edge must be this many times the short one.
constexpr double kSpitzenVerhaeltnis = 10.0;
// Stands for the ratio when the short edge has no length: it passes the kSpitzenVerhaeltnis test
// without a division by zero.
constexpr double kKeineKante = 1e6;
// The wedge's cross edge and its neighbour's may turn by this much.
constexpr double kSpitzenDrehung = 0.02;
// The straight chain beside a wedge ends where a cross edge turns this much.
constexpr double kKettenDrehung = 0.05;
// Bounds the chain walk in SammleGeradeKette.
constexpr int kMaxKettenSchritte = 10000;

// Wide pair edge over short pair edge p; 0 when the wide edge has no length.
double Verhaeltnis(const CSubBlockOutl* b, int16_t p) {
    // p is the short edge and p ^ 2 the wide one opposite: lengths 0.25 and 5 give 20.
    const double l1 = b->GetKantenVektor(p).GetLength();
    const double l2 = b->GetKantenVektor(int16_t(p ^ 2)).GetLength();
    if (!(l2 > 0.0)) {
        return 0.0;
    }
    return l1 > 0.0 ? l2 / l1 : kKeineKante;
}

}  // namespace

// Each wedge is finished before the next is looked at: mark, split the chain beside it, then claim
// the ring. The split changes links, so the ring has to be collected after it.
void CSubBlockListOutl::MarkiereSpitzen() {
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        CSubBlockOutl* a = GetNext(pos);
        MarkiereSpitze(a);
        if (!a->IsMarkiert()) {
            continue;
        }
        const int16_t k = a->GetMarkierteEcke();
        const int16_t q = a->GetMarkierteQuerKante();
        // An earlier split may have changed the links since the corner was marked; without a
        // neighbour at the point the mark has no ring to own and is dropped.
        if (a->GetNachbar(k, q) == nullptr) {
            a->ClearMarkierteEcke();
            continue;
        }
        // k ^ 2 is the wide end of the cross edge. With no neighbour linked there, the chain has
        // no corner at that place yet and has to be cut.
        if (a->GetNachbar(int16_t(k ^ 2), q) == nullptr) {
            TeileKetteAnSpitze(a);
        }
        CTypedObList<CSubBlockOutl> ring;
        SammleRingUmSpitze(a, ring);
        for (POSITION r = ring.GetHeadPosition(); r != nullptr;) {
            ring.GetNext(r)->m_pPartner = a;
        }
    }
}

// Tries both chords as the short edge and both sides as the cross edge; the first combination that
// passes is marked. A sub-block that already carries a mark is left as it is.
void CSubBlockListOutl::MarkiereSpitze(CSubBlockOutl* a) {
    for (int16_t p : {int16_t(0), int16_t(2)}) {
        for (int16_t q : {int16_t(1), int16_t(3)}) {
            if (a->IsMarkiert()) {
                return;
            }
            // The short chord must be free at both corners, otherwise the strip continues there
            // and does not end in a point.
            if (a->GetNachbar(GetEckeAusKanten(p, 1), p) != nullptr ||
                a->GetNachbar(GetEckeAusKanten(p, 3), p) != nullptr) {
                continue;
            }
            const int16_t k = GetEckeAusKanten(p, q);
            int16_t nc = -1;
            int16_t ne = -1;
            CSubBlockOutl* n = a->GetEckenData(k, q, nc, ne);
            if (n == nullptr || IsGeradeKante(ne)) {
                continue;
            }
            const double v = Verhaeltnis(a, p);
            if (!(v >= kSpitzenVerhaeltnis)) {
                continue;
            }
            const CFloatVect da = Einheit(a->GetKantenVektor(q));
            const CFloatVect dn = Einheit(n->GetKantenVektor(ne));
            // For unit vectors the cross product is the sine of the turn, so 0.02 is a little over
            // one degree. The sign is kept: a turn the other way passes however large it is.
            if (!(da.Cross(dn) <= kSpitzenDrehung)) {
                continue;
            }
            // Of two wedges side by side the more pointed one keeps its mark; on equal ratios the
            // new one wins.
            if (n->IsMarkiert() && Verhaeltnis(n, n->GetMarkiertePaarKante()) > v) {
                continue;
            }
            n->ClearMarkierteEcke();
            // The ring of the displaced wedge still names it as partner. These pointers must go
            // with the mark, or sub-blocks would stay owned by a wedge that no longer is one.
            for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
                CSubBlockOutl* b = GetNext(pos);
                if (b->m_pPartner == n) {
                    b->m_pPartner = nullptr;
                }
            }
            a->SetMarkierteEcke(p, q);
        }
    }
}

// Follows the chain away from the point until the line through the wedge's wide edge crosses a
// cross edge, cuts that sub-block there and links both pieces at the new corner. It makes at most
// one cut.
void CSubBlockListOutl::TeileKetteAnSpitze(CSubBlockOutl* a) {
    const int16_t k = a->GetMarkierteEcke();
    const int16_t p = a->GetMarkiertePaarKante();
    const int16_t q = a->GetMarkierteQuerKante();
    int16_t rc = -1;
    int16_t re = -1;
    if (a->GetEckenData(k, q, rc, re) == nullptr) {
        return;
    }
    CTypedObList<CSubBlockOutl> kette;
    if (!SammleGeradeKette(a, kette)) {
        return;
    }
    const CFloatVect mitte = a->GetEckPunkt(int16_t(k ^ 2));
    const CFloatVect v = a->GetKantenVektor(int16_t(p ^ 2));
    const CFloatLine test(mitte - v, mitte + v);
    // f is the chord of the current sub-block nearer the point, g its side along the wedge. Both
    // are edge numbers of that sub-block and must be translated at each step.
    int16_t f = GetGegenKantenPaar(rc);
    int16_t g = re;
    CSubBlockOutl* vorher = nullptr;
    for (POSITION pos = kette.GetHeadPosition(); pos != nullptr;) {
        CSubBlockOutl* s = kette.GetNext(pos);
        if (vorher != nullptr) {
            const int16_t weg = int16_t(f ^ 2);
            int16_t sc = -1;
            int16_t se = -1;
            if (vorher->GetEckenData(GetEckeAusKanten(weg, g), weg, sc, se) != s) {
                return;
            }
            const int16_t fNeu = se;
            // Entering through the chord with the same number as the one left means that the
            // sub-block is turned round, so the side along the wedge changes from 1 to 3 or back.
            g = fNeu == weg ? int16_t(g ^ 2) : g;
            f = fNeu;
        }
        vorher = s;
        const int16_t c1 = GetEckeAusKanten(f, g);
        if (c1 < 0) {
            return;
        }
        const CFloatVect p1 = s->GetEckPunkt(c1);
        const CFloatVect p2 = s->GetEckPunkt(int16_t(c1 ^ 2));
        const double laenge = (p2 - p1).GetLength();
        if (!(laenge > 0.0) || !test.IntersectsSegment(p1, p2)) {
            continue;
        }
        const CFloatVect x = test.IntersectLines(p1, p2);
        // The crossing is found on the straight line between the corners and carried over to the
        // contour as a fraction: 2 of a straight 8 becomes 2.5 of a contour side of 10.
        const double s1 = s->GetPosZwischenEcken(c1, (x - p1).GetLength() / laenge);
        CSubBlockOutl* neu = TeileAnKonturPos(s->m_pKurve, s1, false);
        // No cut is made when the place falls on a corner or an outer chord of the sub-block; the
        // search then goes on along the chain.
        if (neu == nullptr) {
            continue;
        }
        // After a split the old sub-block keeps chord 2 and the new one takes chord 0. Whichever
        // piece holds the near chord f is x1 and touches the wedge; x2 lies beyond the wide edge.
        CSubBlockOutl* x1 = f == 2 ? s : neu;
        CSubBlockOutl* x2 = f == 2 ? neu : s;
        const int16_t k2 = int16_t(k ^ 2);
        x1->SetEckenData(int16_t(c1 ^ 2), g, a, k2, q);
        a->SetEckenData(k2, q, x1, int16_t(c1 ^ 2), g);
        int16_t nbc = -1;
        int16_t nbe = -1;
        // Without a neighbour beyond the wide edge only the first two links
        // are made.
        if (CSubBlockOutl* nb = a->GetEckenData(k2, int16_t(p ^ 2), nbc, nbe)) {
            x2->SetEckenData(c1, g, nb, nbc, GetQuerKante(nbc));
            nb->SetEckenData(nbc, GetQuerKante(nbc), x2, c1, g);
        }
        return;
    }
}

// Circles the point from the neighbour at corner k to the one at the other end of the short edge,
// both included. The wedge itself is not in the list.
void CSubBlockListOutl::SammleRingUmSpitze(CSubBlockOutl* block,
                                           CTypedObList<CSubBlockOutl>& liste) {
    liste.RemoveAll();
    const int16_t k = block->GetMarkierteEcke();
    if (k < 0) {
        return;
    }
    const int16_t q = GetQuerKante(k);
    int16_t c = -1;
    int16_t e = -1;
    CSubBlockOutl* b = block->GetEckenData(k, q, c, e);
    if (b == nullptr) {
        return;
    }
    // May be null; the walk then finds no target and the list shrinks to the first neighbour.
    const CSubBlockOutl* ziel = block->GetNachbar(int16_t(k ^ 1), GetQuerKante(int16_t(k ^ 1)));
    liste.AddTail(b);
    for (int i = 0; i < CSubBlockOutl::kMaxUmlaufSchritte; ++i) {
        if (b == ziel) {
            return;
        }
        // Leaving each sub-block at the same corner over the edge it was not entered by keeps the
        // walk turning about one point.
        const int16_t andere = GetAndereKante(c, e);
        int16_t nc = -1;
        int16_t ne = -1;
        CSubBlockOutl* n = b->GetEckenData(c, andere, nc, ne);
        if (n == nullptr || n == block) {
            break;
        }
        liste.AddTail(n);
        b = n;
        c = nc;
        e = ne;
    }
    // The walk broke off: only the first neighbour stays.
    while (liste.GetCount() > 1) {
        liste.RemoveTail();
    }
}

// Collects the sub-blocks beside the wedge's cross edge, in order from the point outward;
// TeileKetteAnSpitze relies on each being linked to the one before. True with an empty list is
// possible.
bool CSubBlockListOutl::SammleGeradeKette(CSubBlockOutl* block,
                                          CTypedObList<CSubBlockOutl>& liste) {
    liste.RemoveAll();
    if (!block->IsMarkiert()) {
        return false;
    }
    const int16_t k = block->GetMarkierteEcke();
    const int16_t q = block->GetMarkierteQuerKante();
    int16_t b0 = -1;
    int16_t e = -1;
    CSubBlockOutl* r = block->GetEckenData(k, q, b0, e);
    if (r == nullptr || !IsUngeradeKante(e)) {
        return false;
    }
    std::vector<CSubBlockOutl*> offen;
    std::vector<const CSubBlockOutl*> gesehen{block, r};
    CFloatVect d0 = Einheit(r->GetKantenVektor(e));
    int16_t b = int16_t(b0 ^ 2);
    // Tells whether a neighbour along the side has been met since sub-blocks were last taken over
    // into the list. If not, the next one must have a neighbour at its near corner or the chain
    // ends.
    bool erfuellt = r->GetNachbar(b, e) != nullptr;
    if (erfuellt) {
        liste.AddTail(r);
    } else {
        offen.push_back(r);
    }
    int16_t pe = int16_t(GetGegenKantenPaar(b0) ^ 2);
    for (int schritt = 0; schritt < kMaxKettenSchritte; ++schritt) {
        int16_t c2 = -1;
        int16_t f = -1;
        CSubBlockOutl* r2 = r->GetEckenData(b, pe, c2, f);
        if (r2 == nullptr || IsUngeradeKante(f)) {
            break;
        }
        // A ring of sub-blocks (a hole joined by a cut line) leads back to a
        // sub-block met before: the chain ends there.
        bool schonGesehen = false;
        for (const CSubBlockOutl* x : gesehen) {
            schonGesehen = schonGesehen || x == r2;
        }
        if (schonGesehen) {
            break;
        }
        gesehen.push_back(r2);
        const int16_t g = f == pe ? int16_t(e ^ 2) : e;
        const CFloatVect d = Einheit(r2->GetKantenVektor(g));
        // The amount is taken because a turned sub-block's side vector points the other way. Each
        // is compared with the one before it, so a slow bend of 0.04 per step passes.
        if (std::abs(d.Cross(d0)) >= kKettenDrehung) {
            break;
        }
        const int16_t h = GetEckeAusKanten(f, g);
        if (r2->GetNachbar(h, g) != nullptr) {
            erfuellt = true;
        } else if (!erfuellt) {
            break;
        }
        if (r2->GetNachbar(int16_t(h ^ 2), g) != nullptr) {
            // Waiting sub-blocks enter the list once a later one has a neighbour at its far
            // corner. Those still waiting when the walk ends are left out.
            for (CSubBlockOutl* x : offen) {
                liste.AddTail(x);
            }
            liste.AddTail(r2);
            offen.clear();
            erfuellt = false;
        } else {
            offen.push_back(r2);
        }
        r = r2;
        e = g;
        d0 = d;
        pe = int16_t(f ^ 2);
        b = GetEckeAusKanten(pe, g);
    }
    return true;
}
