// Route search between sub-blocks: across the contour elements by a
// breadth-first search over the elements that touch each other, within each
// element along its row of sub-blocks, and against the list's own route.

#include "plenmora/complexfill/KurvenWegKnoten.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/parameters/CxOutlineParameter.h"

namespace {

// A route at or above this length counts as none.
constexpr double kWegGrenze = 1e9;
// The list's route wins only when it is shorter than this share of the
// route across the elements, less kVorsprung.
constexpr double kListenAnteil = 0.99;
// Against 200 across the elements the list's route must be below 200 * 0.99 - 1 = 197. With no
// such route the comparison starts from kWegGrenze, so practically any length wins.
constexpr double kVorsprung = 1.0;

void Anhaengen(CAnfahrPunktArray& weg, const CAnfahrPunktArray& teil) {
    weg.Append(teil);
}

// The visited contour element with this number, null when none.
CCurveElement* Element(const CCurveList& kurven, int32_t nummer) {
    return kurven.FindByNr(nummer, false);
}

// Expands every unfinished leaf of a visited element by the elements its
// sub-blocks touch; true when a node was added. ziel is set when the target
// element's node is made.
bool Erweitere(CKurvenWegKnoten& wurzel, CSubBlockListOutl& liste, const CCurveList& kurven,
               int32_t zielNummer, CKurvenWegKnoten*& ziel) {
    // The leaves are gathered before any node is added, so new nodes wait for the next call. Each
    // call thus adds one level, which makes the search breadth-first.
    CKurvenWegKnotenListe blaetter;
    SammleBlaetter(&wurzel, blaetter);
    bool neu = false;
    for (POSITION lp = blaetter.GetHeadPosition(); lp != nullptr;) {
        CKurvenWegKnoten* blatt = blaetter.GetNext(lp);
        const CCurveElement* element = Element(kurven, blatt->m_Nummer);
        if (blatt->m_bFertig != 0 || element == nullptr || element->m_bBesucht == 0) {
            continue;
        }
        for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
            const CSubBlockOutl* f = liste.GetNext(pos);
            if (f->GetKurvenNr() != blatt->m_Nummer) {
                continue;
            }
            for (int16_t i = 0; i < 4; ++i) {
                // Each corner is tried with both its pair edge and its cross edge, so all four
                // sides of the block are covered.
                for (int16_t d : {GetGegenKantenPaar(i), GetQuerKante(i)}) {
                    const CSubBlockOutl* n = f->GetNachbar(i, d);
                    if (n == nullptr || n->m_pKurve == nullptr || n->m_pKurve->m_bBesucht != 0) {
                        continue;
                    }
                    // Marking at creation gives an element at most one node in the tree. This
                    // rules out cycles and lets the search end once no unvisited neighbour
                    // remains.
                    n->m_pKurve->m_bBesucht = 1;
                    auto* kind = new CKurvenWegKnoten(n->GetKurvenNr(), blatt);
                    blatt->m_Kinder.AddTail(kind);
                    neu = true;
                    if (ziel == nullptr && kind->m_Nummer == zielNummer) {
                        ziel = kind;
                    }
                }
            }
        }
        // A leaf that gained nothing is a dead end; the flag saves later calls from scanning the
        // whole list for it again.
        if (blatt->m_Kinder.IsEmpty()) {
            blatt->m_bFertig = 1;
        }
    }
    return neu;
}

}  // namespace

// A node owns its children, so destroying the root frees the whole tree. Pointers into it, such as
// the target and the chain, hold only while the root lives.
CKurvenWegKnoten::~CKurvenWegKnoten() {
    while (!m_Kinder.IsEmpty()) {
        delete m_Kinder.RemoveTail();
    }
}

// Collects from left to right: a root with a leaf A and a child B that has leaves C and D gives A,
// C, D. The list only refers to the nodes and does not own them.
void SammleBlaetter(CKurvenWegKnoten* knoten, CKurvenWegKnotenListe& liste) {
    liste.RemoveAll();
    if (knoten == nullptr) {
        return;
    }
    if (knoten->m_Kinder.IsEmpty()) {
        liste.AddTail(knoten);
        return;
    }
    // The recursive call clears the list it is given, so the children need one of their own;
    // passing liste would lose the leaves already gathered.
    CKurvenWegKnotenListe teil;
    for (POSITION pos = knoten->m_Kinder.GetHeadPosition(); pos != nullptr;) {
        SammleBlaetter(knoten->m_Kinder.GetNext(pos), teil);
        for (POSITION tp = teil.GetHeadPosition(); tp != nullptr;) {
            liste.AddTail(teil.GetNext(tp));
        }
    }
}

// Fixes the sequence of elements first, then picks the crossing from each to the next. After a
// false return weg and laenge may hold part of a route, so the caller must not use them.
bool CCxOutlineParameter::SucheWegUeberKurven(CSubBlockListOutl& liste, CSubBlockOutl* a,
                                              int16_t ecke, CSubBlockOutl* b, int16_t zielEcke,
                                              CAnfahrPunktArray& weg, double& laenge) {
    weg.RemoveAll();
    laenge = 0.0;
    if (a == nullptr || b == nullptr || a->m_pKurve == nullptr || b->m_pKurve == nullptr) {
        return false;
    }
    // Within one element no crossing is needed and the route along its own row is the result.
    if (a->GetKurvenNr() == b->GetKurvenNr()) {
        return CSubBlockOutl::WegLaenge(a, ecke, GetGegenKantenPaar(ecke), b, zielEcke,
                                        GetGegenKantenPaar(zielEcke), weg, laenge);
    }
    // The visited flags live in the elements themselves and stay set after a search, so they are
    // cleared before each new one.
    m_LagenKurven.ResetBesucht();
    a->m_pKurve->m_bBesucht = 1;
    CKurvenWegKnoten wurzel(a->GetKurvenNr(), nullptr);
    CKurvenWegKnoten* ziel = nullptr;
    // Stops at the first level that holds the target, or when a call adds nothing. The chain found
    // has the fewest crossings, which need not make it the shortest.
    while (ziel == nullptr && Erweitere(wurzel, liste, m_LagenKurven, b->GetKurvenNr(), ziel)) {
    }
    if (ziel == nullptr) {
        return false;
    }
    // The chain from the root down to the target's parent.
    CKurvenWegKnotenListe kette;
    // Going up from the parent and adding at the head turns the order round. For the tree path 3,
    // 7, 5 with target 5 the chain is 3, 7; the stretch inside 5 is added after the loop.
    for (CKurvenWegKnoten* k = ziel->m_pEltern; k != nullptr; k = k->m_pEltern) {
        kette.AddHead(k);
    }
    if (kette.IsEmpty() || kette.GetHead()->m_Nummer != a->GetKurvenNr()) {
        return false;
    }
    CSubBlockOutl* x = a;
    int16_t xc = ecke;
    int16_t xs = GetGegenKantenPaar(ecke);
    CAnfahrPunktArray teil;
    CAnfahrPunktArray bester;
    for (POSITION kp = kette.GetHeadPosition(); kp != nullptr;) {
        const CKurvenWegKnoten* k = kette.GetNext(kp);
        // GetNext has already moved kp on, so it points at the following chain element, or is null
        // at the last one, where the target follows.
        const int32_t naechste = kp != nullptr ? kette.GetAt(kp)->m_Nummer : ziel->m_Nummer;
        if (x == nullptr || x->GetKurvenNr() != k->m_Nummer) {
            break;
        }
        double besteLaenge = -1.0;
        CSubBlockOutl* weiter = nullptr;
        int16_t wc = -1;
        int16_t we = -1;
        // Tries every crossing from this element into the next and keeps the one nearest along the
        // row from x. Only this stretch is compared, not what the choice costs later.
        for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
            CSubBlockOutl* f = liste.GetNext(pos);
            if (f->GetKurvenNr() != k->m_Nummer) {
                continue;
            }
            for (int16_t i = 0; i < 4; ++i) {
                for (int16_t d : {GetGegenKantenPaar(i), GetQuerKante(i)}) {
                    int16_t nc = -1;
                    int16_t ne = -1;
                    CSubBlockOutl* n = f->GetEckenData(i, d, nc, ne);
                    if (n == nullptr || n->GetKurvenNr() != naechste) {
                        continue;
                    }
                    double l = 0.0;
                    CSubBlockOutl::WegLaenge(x, xc, xs, f, i, d, teil, l);
                    if (besteLaenge < 0.0 || l < besteLaenge) {
                        besteLaenge = l;
                        // Copied because teil is filled anew for the next candidate.
                        bester.Kopiere(teil);
                        weiter = n;
                        wc = nc;
                        we = ne;
                    }
                }
            }
        }
        // Clearing x makes the check after the loop report that there is no route.
        if (weiter == nullptr) {
            x = nullptr;
            break;
        }
        Anhaengen(weg, bester);
        laenge += besteLaenge;
        // The next stretch starts in the block across the crossing, at the corner and edge by
        // which it was entered.
        x = weiter;
        xc = wc;
        xs = we;
    }
    if (x == nullptr || x->GetKurvenNr() != ziel->m_Nummer) {
        return false;
    }
    double l = 0.0;
    if (!CSubBlockOutl::WegLaenge(x, xc, xs, b, zielEcke, GetGegenKantenPaar(zielEcke), teil, l)) {
        return false;
    }
    Anhaengen(weg, teil);
    laenge += l;
    return true;
}

// Works out both routes and keeps the better one. With neither found, weg is empty and laenge is
// 0.
bool CCxOutlineParameter::SucheWeg(CSubBlockListOutl& liste, CSubBlockOutl* a, int16_t ecke,
                                   CSubBlockOutl* b, int16_t zielEcke, bool listenSuche,
                                   CAnfahrPunktArray& weg, double& laenge) {
    weg.RemoveAll();
    laenge = 0.0;
    double best = kWegGrenze;
    bool gefunden = false;
    CAnfahrPunktArray teil;
    double l = 0.0;
    if (SucheWegUeberKurven(liste, a, ecke, b, zielEcke, teil, l) && l < kWegGrenze) {
        laenge = l;
        best = l;
        weg.Kopiere(teil);
        gefunden = true;
    }
    // This search runs even after a hit and reuses teil and l, which is why the first route was
    // copied to weg beforehand.
    if (CSubBlockOutl::WegSuchenMitNachbarecke(liste, a, ecke, b, zielEcke, listenSuche, teil, l) &&
        best * kListenAnteil - kVorsprung > l) {
        laenge = l;
        weg.Kopiere(teil);
        gefunden = true;
    }
    return gefunden;
}

// Takes a start edge in place of a start corner. The search leaves by the pair edge of a corner,
// so a route from an odd edge has its first step adjusted afterwards.
bool CCxOutlineParameter::SucheWegMitKante(CSubBlockListOutl& liste, CSubBlockOutl* a,
                                           int16_t kante, CSubBlockOutl* b, int16_t zielEcke,
                                           bool listenSuche, CAnfahrPunktArray& weg,
                                           double& laenge) {
    // An edge outside 0 to 3 gives the same cleared outputs as a search that finds nothing.
    if (kante < 0 || kante > 3) {
        weg.RemoveAll();
        laenge = 0.0;
        return false;
    }
    // An even edge is paired with cross edge 1 and an odd edge with pair edge 0, just to name a
    // corner that lies on the wanted edge.
    const int16_t ecke = IsGeradeKante(kante) ? GetEckeAusKanten(kante, 1)
                                              : GetEckeAusKanten(0, kante);
    if (!SucheWeg(liste, a, ecke, b, zielEcke, listenSuche, weg, laenge)) {
        return false;
    }
    if (IsGeradeKante(kante)) {
        return true;
    }
    if (weg.GetSize() > 0 && weg[0].m_pBlock == a) {
        weg[0].m_VonKante = kante;
        // The from corner moves to the wanted edge but stays on the pair edge of the step's to
        // corner, so that the step runs straight along it.
        weg[0].m_VonEcke = GetEckeAusKanten(GetGegenKantenPaar(weg[0].m_ZuEcke), kante);
    } else if (weg.GetSize() > 0 && IsGeradeKante(weg[0].m_VonKante)) {
        int16_t nc = -1;
        int16_t ne = -1;
        // Looks back across the edge by which the first step enters its block; only when a lies
        // there does the extra step join on.
        const CSubBlockOutl* n = weg[0].m_pBlock->GetEckenData(weg[0].m_VonEcke,
                                                               weg[0].m_VonKante, nc, ne);
        if (n == a && IsGeradeKante(ne)) {
            // The path runs from a: its step along the edge goes in front.
            const int16_t k = GetEckeAusKanten(ne, kante);
            weg.InsertAt(0, CAnfahrPunkt(a, k, kante, k, ne));
        }
    } else if (weg.GetSize() == 0 && a == b) {
        // Start and target share the block and the route is empty, so a single step from the
        // wanted edge to the target corner's pair edge stands for it.
        weg.Add(CAnfahrPunkt(a, zielEcke, kante, zielEcke, GetGegenKantenPaar(zielEcke)));
    }
    return true;
}
