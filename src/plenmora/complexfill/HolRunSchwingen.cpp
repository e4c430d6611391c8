// The swing of the runs of a centred run that share a course: chains of path
// elements are bundled, bundles that cover the same stretch are grouped, the
// elements are split where their routes part, and the runs of a shared course
// get the travel points of one reference element, swung so that they form
// mirrored zigzags. What is left is swung element by element.

#include <algorithm>
#include <vector>

#include "plenmora/complexfill/HolRunBuendel.h"
#include "plenmora/complexfill/HolRunPunkte.h"
#include "plenmora/complexfill/HolRunSchwung.h"
#include "plenmora/complexfill/MittelWegRecords.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/parameters/CxOutlineParameter.h"

namespace {

// Thresholds of the ends taken over from a run's own course: the shortest
// travel stitch, at least kMinEndAbstand, widened by kEndFaktor.
constexpr double kMinEndAbstand = 5.0;
constexpr double kEndFaktor = 1.1;

// Two null blocks with equal edge numbers also count as the same place, so callers compare ends
// that are actually set.
bool GleicheStelle(const CSubBlockOutl* b1, int16_t k1, const CSubBlockOutl* b2, int16_t k2) {
    return b1 == b2 && k1 == k2;
}

// e continues d: e begins where d ends.
bool SetztFort(const CHolRunAbschnitt& e, const CHolRunAbschnitt& d) {
    return GleicheStelle(e.m_pErsterBlock, e.m_EintrittKante, d.m_pLetzterBlock, d.m_AustrittKante);
}

bool GleicherKurs(const CHolRunAbschnitt& a, const CHolRunAbschnitt& b) {
    return a.IsGleicherVerlauf(b) || a.IsGegenVerlauf(b);
}

// The step a ends where the step b begins inside one sub-block at a cross
// edge, passing straight between the pair edges.
bool SchliesstQuerAn(const CAnfahrPunkt& a, const CAnfahrPunkt& b) {
    // The exclusive or with 2 gives the opposite edge: 0 faces 2. Example: a runs from edge 2 to 1
    // and b from 3 to 0. Both inner edges are odd, and 0 ^ 2 is 2, the edge a came in by, so
    // together they cross the sub-block once. If b left by edge 2 instead, the pair would turn
    // back, and the test fails.
    return a.m_pBlock == b.m_pBlock &&
           (a.m_ZuKante == b.m_VonKante ||
            (IsUngeradeKante(a.m_ZuKante) != 0 && IsUngeradeKante(b.m_VonKante) != 0)) &&
           IsGeradeKante(a.m_VonKante) != 0 && IsGeradeKante(b.m_ZuKante) != 0 &&
           a.m_VonKante == (b.m_ZuKante ^ 2);
}

// d leads into e: across d's even exit edge into e's first sub-block at e's
// entry edge (vonVorne: tested from e's entry edge), or by the step rule at
// a cross edge.
bool FuehrtIn(const CHolRunAbschnitt& d, const CHolRunAbschnitt& e, bool vonVorne) {
    // The flag picks the edge whose parity chooses the rule, and the side from which the neighbour
    // is looked up. A negative edge, which has no parity to go by, never connects.
    const int16_t kante = vonVorne ? e.m_EintrittKante : d.m_AustrittKante;
    if (kante < 0) {
        return false;
    }
    if (IsGeradeKante(kante) != 0) {
        int16_t k = -1;
        if (vonVorne) {
            // The neighbour alone is not enough: k must also name the edge by which d leaves,
            // because two sub-blocks may meet at a different edge than the one the path uses.
            return e.m_pErsterBlock != nullptr &&
                   e.m_pErsterBlock->GetNachbarUeberKante(e.m_EintrittKante, &k) ==
                       d.m_pLetzterBlock &&
                   k == d.m_AustrittKante;
        }
        return d.m_pLetzterBlock != nullptr &&
               d.m_pLetzterBlock->GetNachbarUeberKante(d.m_AustrittKante, &k) == e.m_pErsterBlock &&
               k == e.m_EintrittKante;
    }
    if (d.m_Weg.GetSize() == 0 || e.m_Weg.GetSize() == 0) {
        return false;
    }
    return SchliesstQuerAn(d.m_Weg.GetAt(d.m_Weg.GetUpperBound()), e.m_Weg.GetAt(0));
}

int16_t GetRingStempel(const CHolRunAbschnitt& e) {
    // An empty path gives 0, the same as a path without a ring stamp; SchwingeRingGruppen leaves
    // out both.
    return e.m_Weg.GetSize() > 0 ? e.m_Weg.GetAt(0).m_RingStempel : 0;
}

CHolRunBuendel* BuendelAn(CHolRunBuendelListe& liste, INT_PTR i) {
    const POSITION pos = liste.FindIndex(i);
    return pos == nullptr ? nullptr : liste.GetAt(pos);
}

INT_PTR IndexVon(const CHolRunBuendelListe& liste, const CHolRunBuendel* b) {
    INT_PTR i = 0;
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr; ++i) {
        if (liste.GetNext(pos) == b) {
            return i;
        }
    }
    return -1;
}

void Entferne(CHolRunBuendelListe& liste, CHolRunBuendel* b) {
    const POSITION pos = liste.Find(b);
    if (pos != nullptr) {
        liste.RemoveAt(pos);
    }
    // The bundle is deleted even if the list did not hold it, so no pointer to it may be used
    // afterwards. Its path elements live on; callers have already hung them into another bundle.
    delete b;
}

// A snapshot of the pointers, in list order. The bundles still belong to whoever held them before.
std::vector<CHolRunBuendel*> AlsVektor(const CHolRunBuendelListe& liste) {
    std::vector<CHolRunBuendel*> v;
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        v.push_back(liste.GetNext(pos));
    }
    return v;
}

// The last element of the bundle that runs f's course (gleicheRichtung: the
// same way only).
CHolRunAbschnitt* LetzterMitKurs(const CHolRunBuendel& b, const CHolRunAbschnitt& f,
                                 bool gleicheRichtung) {
    CHolRunAbschnitt* c = nullptr;
    for (POSITION pos = b.m_Abschnitte.GetHeadPosition(); pos != nullptr;) {
        CHolRunAbschnitt* x = b.m_Abschnitte.GetNext(pos);
        if (gleicheRichtung ? x->IsGleicherVerlauf(f) : GleicherKurs(*x, f)) {
            c = x;
        }
    }
    return c;
}

// The elements of the touching bundles that run f's course either way.
std::vector<CHolRunAbschnitt*> MitKurs(const CHolRunBuendelListe& beruehrend,
                                       const CHolRunAbschnitt& f) {
    std::vector<CHolRunAbschnitt*> g;
    for (POSITION pos = beruehrend.GetHeadPosition(); pos != nullptr;) {
        const CHolRunBuendel* b = beruehrend.GetNext(pos);
        for (POSITION q = b->m_Abschnitte.GetHeadPosition(); q != nullptr;) {
            CHolRunAbschnitt* x = b->m_Abschnitte.GetNext(q);
            if (GleicherKurs(*x, f)) {
                g.push_back(x);
            }
        }
    }
    return g;
}

}  // namespace

// Takes the low byte of the setting, so the amount lies between 0 and 255; a stored 0x0105 gives
// 5.
double CCxOutlineParameter::GetSchwungBetrag() const {
    return double(m_UnterlegerSwing1 & 0xFF);
}

// Works in three stages, each taking what the one before left over: ring groups, then chains that
// share a course, then single elements. The m_bErledigt flag carries the result from stage to
// stage. With a swing amount of 0 it returns before any points are computed and leaves the flags
// untouched.
void CCxOutlineParameter::SchwingeHolRuns(uint8_t, CHolRunAbschnittListe& liste, int16_t,
                                          const CFloatVect& ende) {
    const double betrag = GetSchwungBetrag();
    if (betrag == 0.0) {
        return;
    }
    SchwingeRingGruppen(liste);
    CHolRunBuendelListe B;
    BildeHolRunKetten(liste, B);
    SchneideHolRunBuendel(liste, B);
    CHolRunBuendelGruppenListe gruppen;
    GruppiereHolRunBuendel(B, gruppen);
    for (POSITION pos = gruppen.GetHeadPosition(); pos != nullptr;) {
        SchwingeBuendelGruppe(*gruppen.GetNext(pos), B, liste);
    }
    // The groups merely refer to bundles that B holds, so they go first. Deleting B leaves the
    // path elements alone; the loop below still walks them through liste.
    gruppen.DeleteAll();
    B.DeleteAll();
    // What no shared course took is swung on its own.
    const double abstand = double(m_ULKonturMindestRandAbstand);
    const CFloatVect start = GetLastStich();
    CHolRunAbschnitt* vorher = nullptr;
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        CHolRunAbschnitt* e = liste.GetNext(pos);
        // Elements held back are passed over here as well, so they get no swing of their own in
        // this pass.
        if (e->m_bErledigt != 0 || e->m_bZurueckgehalten != 0) {
            continue;
        }
        // GetNext has already moved pos on, so it names the following element, or is null at the
        // end of the list. In contrast, vorher is the last element swung in this loop, not
        // necessarily the neighbour in the list.
        const CHolRunAbschnitt* nachher = pos != nullptr ? liste.GetAt(pos) : nullptr;
        BerechneAbschnittPunkte(e, 1, vorher, &start, nachher, &ende);
        SchwingeAbschnitt(*e, betrag, abstand, 1, 1);
        e->m_bErledigt = 1;
        vorher = e;
    }
}

// Builds chains in two passes. The first takes the elements in list order and hangs each open one
// behind the first chain whose tail leads into it, or starts a new chain. That misses a
// predecessor that comes later in the list, so the second pass joins whole chains at their heads.
void CCxOutlineParameter::BildeHolRunKetten(CHolRunAbschnittListe& liste, CHolRunBuendelListe& B) {
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        CHolRunAbschnitt* e = liste.GetNext(pos);
        if (e->m_bErledigt != 0 || e->m_bAngepasst != 0) {
            continue;
        }
        CHolRunBuendel* ziel = nullptr;
        for (POSITION b = B.GetHeadPosition(); b != nullptr && ziel == nullptr;) {
            CHolRunBuendel* k = B.GetNext(b);
            const CHolRunAbschnitt* d = k->GetLetzter();
            if (d != nullptr && FuehrtIn(*d, *e, false)) {
                ziel = k;
            }
        }
        if (ziel == nullptr) {
            ziel = new CHolRunBuendel;
            B.AddTail(ziel);
        }
        ziel->m_Abschnitte.AddTail(e);
    }
    // Chains that lead into an earlier chain's head go in front of it; every
    // join removes a bundle, so the restarts end.
    bool weiter = true;
    while (weiter) {
        weiter = false;
        for (POSITION pk = B.GetHeadPosition(); pk != nullptr && !weiter;) {
            CHolRunBuendel* K = B.GetNext(pk);
            const CHolRunAbschnitt* h = K->GetErster();
            if (h == nullptr) {
                continue;
            }
            for (POSITION pm = pk; pm != nullptr && !weiter;) {
                CHolRunBuendel* M = B.GetNext(pm);
                const CHolRunAbschnitt* t = M->GetLetzter();
                if (M == K || t == nullptr || !FuehrtIn(*t, *h, true)) {
                    continue;
                }
                // Walking M from its tail while adding at K's head keeps the order: M = (a, b) in
                // front of K = (c) gives first (b, c), then (a, b, c).
                for (POSITION q = M->m_Abschnitte.GetTailPosition(); q != nullptr;) {
                    K->m_Abschnitte.AddHead(M->m_Abschnitte.GetPrev(q));
                }
                // After GetNext, pk may already stand on M's node, which this call frees. Both
                // loops therefore have to stop at once and start again from the head of B.
                Entferne(B, M);
                weiter = true;
            }
        }
    }
}

// For a bundle H, looks for a bundle c1 that ends where H begins and a bundle c2 that begins where
// H ends. If those two share part of their way, the later one in B gives up elements to the
// earlier one or is cut, so that the order of travel decides how they are joined.
void CCxOutlineParameter::SchneideHolRunBuendel(CHolRunAbschnittListe& liste,
                                                CHolRunBuendelListe& B) {
    // Goes by index, because the body removes and inserts bundles and a kept list position could
    // go stale.
    for (INT_PTR i = 0; i < B.GetCount(); ++i) {
        CHolRunBuendel* H = BuendelAn(B, i);
        const CHolRunAbschnitt* f = H->GetErster();
        const CHolRunAbschnitt* t = H->GetLetzter();
        if (f == nullptr) {
            continue;
        }
        CHolRunBuendel* c1 = nullptr;
        CHolRunBuendel* c2 = nullptr;
        for (POSITION pos = B.GetHeadPosition(); pos != nullptr;) {
            CHolRunBuendel* X = B.GetNext(pos);
            if (X == H || X->m_bGruppiert != 0 || X->m_Abschnitte.IsEmpty()) {
                continue;
            }
            const INT_PTR n = X->GetAnzahlWege();
            // The second test rules out a closed H, whose own end already meets its start. Among
            // several candidates the one with the most ways wins; on a tie the first found stays.
            if (SetztFort(*f, *X->GetLetzter()) && !SetztFort(*f, *t) &&
                (c1 == nullptr || n > c1->GetAnzahlWege())) {
                c1 = X;
            }
            // A bundle that starts at H's end but finishes at H's start is the way back of H. It
            // is left out here, since GruppiereHolRunBuendel pairs it with H.
            if (SetztFort(*X->GetErster(), *t) && !SetztFort(*f, *X->GetLetzter()) &&
                (c2 == nullptr || n > c2->GetAnzahlWege())) {
                c2 = X;
            }
        }
        if (c1 == nullptr || c2 == nullptr || c1 == c2 ||
            !c2->HatGemeinsameWege(*c1->GetErster())) {
            continue;
        }
        const INT_PTR i1 = IndexVon(B, c1);
        const INT_PTR i2 = IndexVon(B, c2);
        // c2 comes first: it is cut where c1 begins, c1 is appended to the front part, and the
        // cut-off rest N becomes a bundle of its own right behind c2. If no cut is possible, both
        // bundles stay as they are.
        if (i2 < i1) {
            const CHolRunAbschnitt* k = c1->GetErster();
            CHolRunBuendel* N = c2->Teile(k->m_pErsterBlock, k->m_EintrittKante, liste);
            if (N != nullptr) {
                c2->Anhaengen(*c1);
                Entferne(B, c1);
                B.InsertAfter(B.Find(c2), N);
                // Example: c2, c1 and H stand at 0, 1 and 2. Removing c1 moves H to 1, and
                // inserting N behind c2 moves it back to 2. The decrement then makes the loop look
                // at H once more with the changed bundles.
                if (i1 < i) {
                    --i;
                }
            }
        } else {
            // c1 is not behind c2 here: it is cut where c2 ends, and the part cut off goes to the
            // end of c2. N never enters B, so it is deleted directly, and the indices stay valid.
            const CHolRunAbschnitt* k = c2->GetLetzter();
            CHolRunBuendel* N = c1->Teile(k->m_pLetzterBlock, k->m_AustrittKante, liste);
            if (N != nullptr) {
                c2->Anhaengen(*N);
                delete N;
            }
        }
    }
}

// Compares later bundles with the first open bundle T, not with one another. A group is created
// when its second member is found, so it holds at least two bundles with T at its head. Bundles
// without a partner stay unmarked and can still be picked up as crossing ones by
// SchwingeBuendelGruppe.
void CCxOutlineParameter::GruppiereHolRunBuendel(CHolRunBuendelListe& B,
                                                 CHolRunBuendelGruppenListe& gruppen) {
    for (POSITION pt = B.GetHeadPosition(); pt != nullptr;) {
        CHolRunBuendel* T = B.GetNext(pt);
        if (T->m_bGruppiert != 0 || T->m_Abschnitte.IsEmpty()) {
            continue;
        }
        const CHolRunAbschnitt& f = *T->GetErster();
        const CHolRunAbschnitt& o = *T->GetLetzter();
        CHolRunBuendelGruppe* gruppe = nullptr;
        for (POSITION pv = pt; pv != nullptr;) {
            CHolRunBuendel* V = B.GetNext(pv);
            if (V->m_bGruppiert != 0 || V->m_Abschnitte.IsEmpty()) {
                continue;
            }
            const CHolRunAbschnitt& c = *V->GetErster();
            const CHolRunAbschnitt& d = *V->GetLetzter();
            // Way back: T begins where V ends and V begins where T ends. The other case, gleich,
            // asks for the same start and the same end.
            const bool gegen = SetztFort(f, d) && SetztFort(c, o);
            const bool gleich = GleicheStelle(f.m_pErsterBlock, f.m_EintrittKante, c.m_pErsterBlock,
                                              c.m_EintrittKante) &&
                                GleicheStelle(o.m_pLetzterBlock, o.m_AustrittKante,
                                              d.m_pLetzterBlock, d.m_AustrittKante);
            if (!gegen && !gleich) {
                continue;
            }
            if (gruppe == nullptr) {
                gruppe = new CHolRunBuendelGruppe;
                gruppen.AddTail(gruppe);
                gruppe->m_Buendel.AddTail(T);
                T->m_bGruppiert = 1;
            }
            gruppe->m_Buendel.AddTail(V);
            V->m_bGruppiert = 1;
        }
    }
}

// Chooses a partner V for the group's first bundle A, collects the bundles that cross V, splits
// them all at one another's ends and then swings the elements with equal courses together. The
// splitting has to come first, because a long element would not match two short ones covering the
// same stretch.
void CCxOutlineParameter::SchwingeBuendelGruppe(CHolRunBuendelGruppe& gruppe,
                                                CHolRunBuendelListe& B,
                                                CHolRunAbschnittListe& liste) {
    const std::vector<CHolRunBuendel*> bund = AlsVektor(gruppe.m_Buendel);
    if (bund.size() < 2) {
        return;
    }
    CHolRunBuendel* A = bund.front();
    const CHolRunAbschnitt& a = *A->GetErster();
    const CHolRunAbschnitt& z = *A->GetLetzter();
    // The bundle that runs A's stretch back (or along it) to share with,
    // from the last down to A itself. Beginning before the last would leave
    // a group of two (a way out and back) always with A alone, and the way
    // back, held back, would never share A's points.
    CHolRunBuendel* V = nullptr;
    for (size_t k = bund.size(); k-- > 0 && V == nullptr;) {
        CHolRunBuendel* X = bund[k];
        const CHolRunAbschnitt* erster = X->GetErster();
        const CHolRunAbschnitt* letzter = X->GetLetzter();
        if (erster == nullptr) {
            continue;
        }
        // The first alternative is the way back. In the second, first and last element are the
        // same for a bundle of one element, so it asks for the same start and end; A itself passes
        // it in that case.
        if ((SetztFort(a, *letzter) && SetztFort(*erster, z)) ||
            (GleicheStelle(a.m_pErsterBlock, a.m_EintrittKante, letzter->m_pErsterBlock,
                           letzter->m_EintrittKante) &&
             GleicheStelle(z.m_pLetzterBlock, z.m_AustrittKante, erster->m_pLetzterBlock,
                           erster->m_AustrittKante))) {
            V = X;
        }
    }
    if (V == nullptr) {
        return;
    }
    for (CHolRunBuendel* X : bund) {
        if (X != A && X != V) {
            X->HaltZurueck();
        }
    }
    const INT_PTR iA = IndexVon(B, A);
    INT_PTR i = 0;
    for (POSITION pos = B.GetHeadPosition(); pos != nullptr; ++i) {
        CHolRunBuendel* X = B.GetNext(pos);
        // Bundles that belong to a group are already marked and stay out. Marking X below keeps a
        // later group from claiming it too.
        if (X == A || X->m_bGruppiert != 0 || X->m_Abschnitte.IsEmpty() || !X->KreuztBuendel(*V)) {
            continue;
        }
        X->m_bGruppiert = 1;
        // The position in B decides: a crossing bundle behind A may share its points, one ahead of
        // A is held back.
        if (i > iA) {
            gruppe.m_Beruehrend.AddTail(X);
        } else {
            X->HaltZurueck();
        }
    }
    // The ends of the runs split the others, except where V and A end.
    std::vector<CHolRunBuendel*> teilen{V};
    // V may be A itself; it must not be listed twice.
    if (A != V) {
        teilen.push_back(A);
    }
    for (CHolRunBuendel* X : AlsVektor(gruppe.m_Beruehrend)) {
        teilen.push_back(X);
    }
    CAnfahrPunktArray enden;
    const CHolRunAbschnitt* ohne1 = V->GetLetzter();
    const CHolRunAbschnitt* ohne2 = A->GetLetzter();
    for (CHolRunBuendel* X : teilen) {
        for (POSITION pos = X->m_Abschnitte.GetHeadPosition(); pos != nullptr;) {
            const CHolRunAbschnitt* e = X->m_Abschnitte.GetNext(pos);
            if (e != ohne1 && e != ohne2 && e->m_Weg.GetSize() > 0) {
                // The end steps are copied before any splitting, since the splitting changes the
                // very elements they come from.
                enden.Add(e->m_Weg.GetAt(e->m_Weg.GetUpperBound()));
            }
        }
    }
    TeileHolRunsAnEnden(teilen, enden, liste);
    for (POSITION pos = V->m_Abschnitte.GetHeadPosition(); pos != nullptr;) {
        CHolRunAbschnitt* f = V->m_Abschnitte.GetNext(pos);
        CHolRunAbschnitt* c = LetzterMitKurs(*A, *f, false);
        if (c != nullptr) {
            SchwingeGemeinsamenVerlauf(f, c, MitKurs(gruppe.m_Beruehrend, *f), liste);
        }
    }
}

// Bundles elements whose first and last step carry the same nonzero ring stamp, then groups the
// rings whose first elements cover the same stretch in the same direction. Runs before the chains
// are built, so that BildeHolRunKetten skips what is finished here.
void CCxOutlineParameter::SchwingeRingGruppen(CHolRunAbschnittListe& liste) {
    CHolRunBuendelListe B;
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        CHolRunAbschnitt* e = liste.GetNext(pos);
        // Cleared for elements that are skipped below too, because the search for crossing
        // elements relies on 0 meaning still free.
        e->m_bGruppiert = 0;
        const INT_PTR n = e->m_Weg.GetSize();
        const int16_t stempel = GetRingStempel(*e);
        if (n == 0 || e->m_bAngepasst != 0 || stempel == 0 ||
            e->m_Weg.GetAt(n - 1).m_RingStempel != stempel) {
            continue;
        }
        CHolRunBuendel* ziel = nullptr;
        for (POSITION b = B.GetHeadPosition(); b != nullptr && ziel == nullptr;) {
            CHolRunBuendel* k = B.GetNext(b);
            if (GetRingStempel(*k->GetErster()) == stempel) {
                ziel = k;
            }
        }
        if (ziel == nullptr) {
            ziel = new CHolRunBuendel;
            B.AddTail(ziel);
        }
        ziel->m_Abschnitte.AddTail(e);
        e->m_bGruppiert = 1;
    }
    // Rings whose heads run the same stretch.
    CHolRunBuendelGruppenListe gruppen;
    for (POSITION pp = B.GetHeadPosition(); pp != nullptr;) {
        CHolRunBuendel* P = B.GetNext(pp);
        if (P->m_bGruppiert != 0 || P->m_Abschnitte.IsEmpty()) {
            continue;
        }
        const CHolRunAbschnitt& h = *P->GetErster();
        CHolRunBuendelGruppe* gruppe = nullptr;
        for (POSITION pq = pp; pq != nullptr;) {
            CHolRunBuendel* Q = B.GetNext(pq);
            if (Q->m_bGruppiert != 0 || Q->m_Abschnitte.IsEmpty()) {
                continue;
            }
            const CHolRunAbschnitt& k = *Q->GetErster();
            if (!GleicheStelle(h.m_pErsterBlock, h.m_EintrittKante, k.m_pErsterBlock,
                               k.m_EintrittKante) ||
                !GleicheStelle(h.m_pLetzterBlock, h.m_AustrittKante, k.m_pLetzterBlock,
                               k.m_AustrittKante)) {
                continue;
            }
            if (gruppe == nullptr) {
                gruppe = new CHolRunBuendelGruppe;
                gruppen.AddTail(gruppe);
                gruppe->m_Buendel.AddTail(P);
                P->m_bGruppiert = 1;
            }
            gruppe->m_Buendel.AddTail(Q);
            Q->m_bGruppiert = 1;
        }
    }
    for (POSITION pg = gruppen.GetHeadPosition(); pg != nullptr;) {
        CHolRunBuendelGruppe& g = *gruppen.GetNext(pg);
        if (g.m_Buendel.GetCount() < 2) {
            continue;
        }
        // GetPrev returns the last bundle and steps pv back, so V is the last and U the one before
        // it: of three rings, the third and the second. The count test above guarantees that pv is
        // still valid.
        POSITION pv = g.m_Buendel.GetTailPosition();
        CHolRunBuendel* V = g.m_Buendel.GetPrev(pv);
        CHolRunBuendel* U = g.m_Buendel.GetAt(pv);
        for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
            CHolRunAbschnitt* e = liste.GetNext(pos);
            if (e->m_bGruppiert == 0 && V->KreuztAlle(*e)) {
                // A crossing element gets a bundle of its own, so that the splitting and MitKurs
                // can treat it like the others. These bundles are not in B and have to be deleted
                // through m_Beruehrend after the group.
                auto* einzeln = new CHolRunBuendel;
                einzeln->m_Abschnitte.AddTail(e);
                g.m_Beruehrend.AddTail(einzeln);
                e->m_bGruppiert = 1;
            }
        }
        std::vector<CHolRunBuendel*> teilen{U, V};
        for (CHolRunBuendel* X : AlsVektor(g.m_Beruehrend)) {
            teilen.push_back(X);
        }
        TeileAnGemeinsamenBloecken(teilen, liste);
        for (POSITION pos = U->m_Abschnitte.GetHeadPosition(); pos != nullptr;) {
            CHolRunAbschnitt* f = U->m_Abschnitte.GetNext(pos);
            CHolRunAbschnitt* c = LetzterMitKurs(*V, *f, true);
            if (c != nullptr) {
                SchwingeGemeinsamenVerlauf(f, c, MitKurs(g.m_Beruehrend, *f), liste);
            }
        }
        g.m_Beruehrend.DeleteAll();
    }
    gruppen.DeleteAll();
    B.DeleteAll();
}

// p is the reference: its points are computed once, copied to q and the elements of g, and swung
// to the opposite side there. p may occur among them and is skipped.
void CCxOutlineParameter::SchwingeGemeinsamenVerlauf(CHolRunAbschnitt* q, CHolRunAbschnitt* p,
                                                     const std::vector<CHolRunAbschnitt*>& g,
                                                     CHolRunAbschnittListe& liste) {
    if (q == nullptr || p == nullptr || !GleicherKurs(*q, *p)) {
        return;
    }
    std::vector<CHolRunAbschnitt*> W{q};
    W.insert(W.end(), g.begin(), g.end());
    // Has to come first: GetAnschlussSchwung needs p's point count, and the copies are made from
    // these points.
    BerechneAbschnittPunkte(p, 0, nullptr, nullptr, nullptr, nullptr);
    const int16_t s = GetAnschlussSchwung(*p, liste);
    const double betrag = GetSchwungBetrag();
    const double abstand = double(m_ULKonturMindestRandAbstand);
    for (CHolRunAbschnitt* r : W) {
        // The reference itself is swung once, below.
        if (r == p || !GleicherKurs(*r, *p)) {
            continue;
        }
        const bool gegen = r->IsGegenVerlauf(*p);
        UebernimmHolRunPunkte(*r, *p, gegen);
        // Sides count in the direction of travel. The same way needs -s to mirror p; the way back
        // already turns the side. With five points, p swings +, -, +, and the way back also starts
        // with +. With four, p swings +, -, so the way back starts with -, which the cleared hold
        // flag brings about. This assumes equal point counts.
        SchwingeAbschnitt(*r, betrag, abstand, gegen ? s : int16_t(-s), gegen ? 0 : 1);
        r->m_bErledigt = 1;
    }
    KorrigiereHolRunKnicke(*p);
    // Swung last, because the copies above have to start from the points before the swing.
    SchwingeAbschnitt(*p, betrag, abstand, s, 1);
    p->m_bErledigt = 1;
}

// Finds the sign with which p's swing fits a neighbour already swung: at the join, p's nearest
// interior point gets the neighbour's sign there. The first match in list order wins; a sign of 0
// means nothing to join on to, and without a match it is 1.
int16_t CCxOutlineParameter::GetAnschlussSchwung(const CHolRunAbschnitt& p,
                                                 const CHolRunAbschnittListe& liste) const {
    const bool gerade = p.m_HolRunPunkte.GetSize() % 2 == 0;
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        const CHolRunAbschnitt& x = *liste.GetNext(pos);
        if (GleicherKurs(x, p)) {
            continue;
        }
        int16_t k = -1;
        if (x.m_EndSchwung != 0 && p.m_pErsterBlock == x.m_pLetzterBlock &&
            IsUngeradeKante(p.m_EintrittKante) != 0 && p.m_EintrittKante == x.m_AustrittKante) {
            return x.m_EndSchwung;
        }
        if (x.m_StartSchwung != 0 && p.m_pLetzterBlock == x.m_pErsterBlock &&
            IsUngeradeKante(p.m_AustrittKante) != 0 && p.m_AustrittKante == x.m_EintrittKante) {
            // The signs alternate over the interior points. With six points they run s, -s, s, -s,
            // so to end on x's start sign p has to begin with its opposite; with five they run s,
            // -s, s and it is taken as it is.
            return gerade ? int16_t(-x.m_StartSchwung) : x.m_StartSchwung;
        }
        if (x.m_EndSchwung != 0 && p.m_EintrittKante >= 0 &&
            IsGeradeKante(p.m_EintrittKante) != 0 && x.m_AustrittKante >= 0 &&
            IsGeradeKante(x.m_AustrittKante) != 0 && x.m_pLetzterBlock != nullptr &&
            x.m_pLetzterBlock->GetNachbarUeberKante(x.m_AustrittKante, &k) == p.m_pErsterBlock &&
            k == p.m_EintrittKante) {
            return x.m_EndSchwung;
        }
        if (x.m_StartSchwung != 0 && p.m_AustrittKante >= 0 &&
            IsGeradeKante(p.m_AustrittKante) != 0 && x.m_EintrittKante >= 0 &&
            IsGeradeKante(x.m_EintrittKante) != 0 && x.m_pErsterBlock != nullptr &&
            x.m_pErsterBlock->GetNachbarUeberKante(x.m_EintrittKante, &k) == p.m_pLetzterBlock &&
            k == p.m_AustrittKante) {
            return gerade ? int16_t(-x.m_StartSchwung) : x.m_StartSchwung;
        }
    }
    return 1;
}

void CCxOutlineParameter::UebernimmHolRunPunkte(CHolRunAbschnitt& r, const CHolRunAbschnitt& p,
                                                bool gegen) {
    // The run's own ends have to be saved here, before the arrays are emptied; they are compared
    // with the shared ends further down.
    const bool hattePunkte = r.m_Punkte.GetSize() > 0;
    const CMittelWegPunkt eigenerErster = hattePunkte ? r.m_Punkte.GetAt(0) : CMittelWegPunkt();
    const CMittelWegPunkt eigenerLetzter =
        hattePunkte ? r.m_Punkte.GetAt(r.m_Punkte.GetUpperBound()) : CMittelWegPunkt();
    r.m_Punkte.RemoveAll();
    r.m_HolRunPunkte.RemoveAll();
    const INT_PTR n = p.m_Punkte.GetSize();
    const INT_PTR m = p.m_HolRunPunkte.GetSize();
    r.m_Punkte.SetSize(0, n);
    r.m_HolRunPunkte.SetSize(0, m);
    for (INT_PTR i = 0; i < n; ++i) {
        r.m_Punkte.Add(p.m_Punkte.GetAt(gegen ? n - 1 - i : i));
    }
    r.m_Punkte.m_Richtung = int16_t(gegen ? -p.m_Punkte.m_Richtung : p.m_Punkte.m_Richtung);
    for (INT_PTR i = 0; i < m; ++i) {
        CHolRunPunkt t = p.m_HolRunPunkte.GetAt(gegen ? m - 1 - i : i);
        // The index into m_Punkte turns with the order: of five points, index 1 becomes 3.
        // Negative values refer to no point and stay.
        if (gegen && t.m_QuellIndex >= 0) {
            t.m_QuellIndex = int32_t(n - 1) - t.m_QuellIndex;
        }
        r.m_HolRunPunkte.Add(t);
    }
    r.m_HolRunPunkte.m_Richtung =
        int16_t(gegen ? -p.m_HolRunPunkte.m_Richtung : p.m_HolRunPunkte.m_Richtung);
    CHolRunPunktArray& T = r.m_HolRunPunkte;
    if (T.GetSize() == 0) {
        return;
    }
    KorrigiereHolRunKnicke(r);
    if (!hattePunkte) {
        return;
    }
    // A travel step of 4 is raised to 5 and gives 5.5; a step of 8 gives 8.8.
    const double t = std::max(GetDurchgangSchritt(), kMinEndAbstand) * kEndFaktor;
    const double m0 = double(GetMinStichlaenge());
    auto schwelle = [&](const CHolRunPunkt& h) {
        if (r.m_pKurve != nullptr && h.m_KnotenIndex >= 0 &&
            h.m_KnotenIndex < r.m_pKurve->m_Nodes.GetSize()) {
            return t + r.m_pKurve->m_Nodes.GetAt(h.m_KnotenIndex).GetZeilenAbstand();
        }
        return t;
    };
    // The run's own ends where they lie apart from the shared points.
    const double t0 = schwelle(T.GetAt(0));
    const double d0 = (T.GetAt(0).m_Punkt - eigenerErster.m_Punkt).GetLength();
    // A near own end replaces the shared one if the stitch to the next point stays inside the
    // area. Otherwise it is put in front, provided it is more than the minimum stitch length away;
    // if neither holds, the shared point stays.
    if (d0 <= t0 && T.GetSize() >= 2 &&
        !VerlaesstStreckeFlaeche(eigenerErster, T.GetAt(1), r.m_pKurve)) {
        T.SetAt(0, CHolRunPunkt(eigenerErster, -1));
    } else if (d0 > m0) {
        T.InsertAt(0, CHolRunPunkt(eigenerErster, -1));
    }
    // Taken anew, since the start may just have gained a point.
    const INT_PTR l = T.GetUpperBound();
    const double tL = schwelle(T.GetAt(l));
    const double dL = (T.GetAt(l).m_Punkt - eigenerLetzter.m_Punkt).GetLength();
    if (dL <= tL && T.GetSize() >= 2 &&
        !VerlaesstStreckeFlaeche(T.GetAt(l - 1), eigenerLetzter, r.m_pKurve)) {
        T.SetAt(l, CHolRunPunkt(eigenerLetzter, -1));
    } else if (dL > m0) {
        T.Add(CHolRunPunkt(eigenerLetzter, -1));
    }
}
