// The questions every cut-line operation of the complex fill asks about its
// contours: which cuts end at a point, where the other occurrences of a cut's
// end point lie, whether a position is on a cut, which contours cuts join and
// whether a position lies in an overlap area. Nothing here changes the object
// (a rebuilt list is a temporary of its own).

#include <algorithm>
#include <memory>
#include <set>

#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "model/outline/OutlineMarken.h"
#include "model/outline/OutlineObject.h"

namespace {

// A position this near to the end of its segment stands for the next node.
constexpr double kKnotenNaehe = 0.1;

bool Enthaelt(const COutlineObject::SchnittZeiger& liste, const CSchnitt* schnitt) {
    return std::find(liste.begin(), liste.end(), schnitt) != liste.end();
}

void AddEinmal(COutlineObject::SchnittZeiger& liste, CSchnitt* schnitt) {
    if (schnitt != nullptr && !Enthaelt(liste, schnitt)) {
        liste.push_back(schnitt);
    }
}

CFloatVect Punkt(const CSFloatVectArray& kontur, int index) { return kontur.GetAt(index); }

bool GueltigerKnoten(const CSFloatVectArray* kontur, int node) {
    return kontur != nullptr && node >= 0 && node < kontur->GetSize();
}

// Whether (kontur, node) is the point `index` of `edgeKontur`, with the seam
// of a closed contour as one node.
bool IstKnoten(const CSFloatVectArray* edgeKontur, int index, const CSFloatVectArray* kontur,
               int node) {
    // Two different contours never match, even where their points have the same position. The cast
    // is there because CPunktPos is built from a non-const pointer.
    return edgeKontur != nullptr && edgeKontur == kontur &&
           CPunktPos(const_cast<CSFloatVectArray*>(edgeKontur), index).Matches(kontur, node);
}

// The first and last edges of a chain.
const CKantenPos* Erste(const CKantenPosArray& kette) {
    return kette.IsEmpty() ? nullptr : &kette.ElementAt(0);
}
const CKantenPos* Letzte(const CKantenPosArray& kette) {
    return kette.IsEmpty() ? nullptr : &kette.ElementAt(kette.GetSize() - 1);
}

// Every occurrence of point p that a cut holds among its chain ends and its
// coincident edge, in a fixed order.
std::vector<CPunktPos> VorkommenImSchnitt(CSchnitt& schnitt, const CFloatVect& p) {
    std::vector<CPunktPos> orte;
    // Keeps the first entry of each node and drops repeats, so the size of the result tells
    // callers how many separate places share the point.
    const auto add = [&orte](CSFloatVectArray* kontur, int index) {
        for (const CPunktPos& ort : orte) {
            if (ort.Matches(kontur, index)) {
                return;
            }
        }
        orte.emplace_back(kontur, index);
    };
    const CKantenPos* ersteHin = Erste(schnitt.GetHinweg());
    const CKantenPos* letzteHin = Letzte(schnitt.GetHinweg());
    const CKantenPos* ersteRueck = Erste(schnitt.GetRueckweg());
    const CKantenPos* letzteRueck = Letzte(schnitt.GetRueckweg());
    // Past this check letzteHin is non-null as well, since both come from the same chain. The
    // Rueckweg pointers can still be null and are tested one by one.
    if (ersteHin == nullptr) {
        return orte;
    }
    const CFloatVect start = schnitt.GetStartPoint();
    const CFloatVect ende = schnitt.GetEndPoint();
    if (schnitt.IsEmpty()) {
        return orte;
    }
    // The Hinweg runs from start to end and the Rueckweg back again, so the start is the first
    // node of one chain and the last node of the other. With Hinweg edges 3, 4 and Rueckweg edges
    // 10, 11, the start is at nodes 3 and 12 and the end at nodes 5 and 10.
    if (start == p) {
        add(ersteHin->GetKontur(), ersteHin->GetIndex());
        if (letzteRueck != nullptr) {
            add(letzteRueck->GetKontur(), letzteRueck->GetIndex() + 1);
        }
    }
    if (ende == p) {
        add(letzteHin->GetKontur(), letzteHin->GetIndex() + 1);
        if (ersteRueck != nullptr) {
            add(ersteRueck->GetKontur(), ersteRueck->GetIndex());
        }
    }
    // The coincident edge may run either way along the cut, so its two ends are matched by
    // position rather than by order. It counts only when p is one of the cut's own ends.
    const CKantenPos& d = schnitt.GetCoincident();
    if (d.IsValid() && (start == p || ende == p)) {
        if (d.GetStart() == p) {
            add(d.GetKontur(), d.GetIndex());
        }
        if (d.GetEnd() == p) {
            add(d.GetKontur(), d.GetIndex() + 1);
        }
    }
    return orte;
}

// A temporary cut list built from the marks, deleted with its owner.
class NeueListe {
public:
    // Cut pointers taken from Liste() are valid only while this object lives; a caller that hands
    // results on must hand on contours and indices instead.
    explicit NeueListe(COutlineObject& fill) { fill.BuildSchnittListe(m_liste); }
    ~NeueListe() { m_liste.DeleteAll(); }
    NeueListe(const NeueListe&) = delete;
    NeueListe& operator=(const NeueListe&) = delete;
    CSchnittListe& Liste() { return m_liste; }

private:
    CSchnittListe m_liste;
};

// Copies the record pointers in list order, so callers can use range loops and stop early. The
// records still belong to the list.
std::vector<CSchnitt*> Eintraege(const CSchnittListe& liste) {
    std::vector<CSchnitt*> alle;
    alle.reserve(size_t(liste.GetCount()));
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        alle.push_back(liste.GetNext(pos));
    }
    return alle;
}

CSpline GeschlosseneSpline(const CSFloatVectArray& kontur) {
    CSpline spline;
    spline.Create(kontur, CSpline::OptionClosed, -1, -1);
    return spline;
}

}  // namespace

// ---- cuts at a point

bool COutlineObject::IsEndpunktVonSchnitt(const CSFloatVectArray* contour, int16_t node,
                                          CSchnitt* cut) const {
    if (cut == nullptr || cut->IsEmpty() || !GueltigerKnoten(contour, node)) {
        return false;
    }
    // Only the outer nodes of a chain count: the start of its first edge and the end of its last,
    // which is the edge index plus one. For edges 3, 4, 5 nodes 3 and 6 match, while 4 and 5 are
    // inside the cut. If erste is non-null, so is letzte.
    for (const CKantenPosArray* kette : {&cut->GetHinweg(), &cut->GetRueckweg()}) {
        const CKantenPos* erste = Erste(*kette);
        const CKantenPos* letzte = Letzte(*kette);
        if (erste != nullptr && (IstKnoten(erste->GetKontur(), erste->GetIndex(), contour, node) ||
                                 IstKnoten(letzte->GetKontur(), letzte->GetIndex() + 1, contour,
                                           node))) {
            return true;
        }
    }
    const CKantenPos& d = cut->GetCoincident();
    if (!d.IsValid()) {
        return false;
    }
    const CFloatVect start = cut->GetStartPoint();
    const CFloatVect ende = cut->GetEndPoint();
    // A node of the coincident edge is an end of the cut only if it has exactly the position of
    // the cut's start or end; otherwise the edge reaches past the cut there.
    if ((d.GetStart() == start || d.GetStart() == ende) &&
        IstKnoten(d.GetKontur(), d.GetIndex(), contour, node)) {
        return true;
    }
    return (d.GetEnd() == start || d.GetEnd() == ende) &&
           IstKnoten(d.GetKontur(), d.GetIndex() + 1, contour, node);
}

// Reports at most two cuts, in list order, and stops at the second. With one hit second stays
// null, with none both do. Further cuts at the same position are reached by SammleSchnitteAmPunkt,
// which repeats this query at the point's other occurrences.
void COutlineObject::FindSchnittEnden(CSFloatVectArray* contour, int16_t node, CSchnitt*& first,
                                      CSchnitt*& second, const CSchnittListe& list) {
    first = nullptr;
    second = nullptr;
    for (CSchnitt* schnitt : Eintraege(list)) {
        if (!IsEndpunktVonSchnitt(contour, node, schnitt)) {
            continue;
        }
        if (first == nullptr) {
            first = schnitt;
        } else {
            second = schnitt;
            return;
        }
    }
}

// Walks round the point: take a cut, list the places where that cut holds the point, step to the
// next place and look there for a cut not yet collected. This finds cuts that end at the same
// position on other nodes or contours, which a single look at the given node would miss.
void COutlineObject::SammleSchnitteAmPunkt(CSFloatVectArray* contour, int16_t node,
                                           SchnittZeiger& out, const CSchnittListe& list) {
    out.clear();
    if (!GueltigerKnoten(contour, node)) {
        return;
    }
    const CFloatVect p = Punkt(*contour, node);
    CSchnitt* anfang[2] = {nullptr, nullptr};
    FindSchnittEnden(contour, node, anfang[0], anfang[1], list);
    for (CSchnitt* start : anfang) {
        // FindSchnittEnden fills the first slot before the second, so a null here means nothing
        // follows. The second cut starts a walk of its own only if the first walk did not come
        // across it.
        if (start == nullptr || Enthaelt(out, start)) {
            break;
        }
        CSchnitt* schnitt = start;
        CPunktPos ort(contour, node);
        // Every step collects a new cut, so the walk ends after at most as
        // many steps as the list has records.
        while (schnitt != nullptr) {
            out.push_back(schnitt);
            const std::vector<CPunktPos> orte = VorkommenImSchnitt(*schnitt, p);
            // The value orte.size() means that the current place is not among the cut's
            // occurrences; the step below then goes to occurrence 0.
            size_t hier = orte.size();
            for (size_t k = 0; k < orte.size(); ++k) {
                if (orte[k].Matches(ort.GetKontur(), ort.GetIndex())) {
                    hier = k;
                    break;
                }
            }
            // With a single occurrence there is no other place to step to, so this walk is over.
            if (orte.size() < 2) {
                break;
            }
            // Steps on cyclically: with three occurrences and hier = 2 the next place is 0. Moving
            // on matters, because asking again at the same node would find the same two cuts.
            ort = orte[hier == orte.size() ? 0 : (hier + 1) % orte.size()];
            CSchnitt* a = nullptr;
            CSchnitt* b = nullptr;
            FindSchnittEnden(ort.GetKontur(), ort.GetIndex(), a, b, list);
            if (a != nullptr && !Enthaelt(out, a)) {
                schnitt = a;
            } else if (b != nullptr && !Enthaelt(out, b)) {
                schnitt = b;
            } else {
                schnitt = nullptr;
            }
        }
    }
}

// Adds to the walk's result the cuts that touch the point without being found by it: the partner
// chained to a lone one-sided cut, and the cut of an overlap at this node. A null list means the
// object's own m_Schnitte.
void COutlineObject::GetSchnitteAmPunktInListe(CSFloatVectArray* contour, int16_t node,
                                               SchnittZeiger& out, const CSchnittListe* list) {
    const CSchnittListe& liste = list != nullptr ? *list : m_Schnitte;
    SammleSchnitteAmPunkt(contour, node, out, liste);
    if (!GueltigerKnoten(contour, node)) {
        return;
    }
    const CFloatVect p = Punkt(*contour, node);
    if (out.size() == 1 && IsEinseitigerSchnitt(out[0])) {
        CSchnitt* schnitt = out[0];
        CSchnitt* kette = FindVerkettetenSchnittInListe(liste, schnitt);
        if (kette != nullptr) {
            // Chained cuts meet end to start, in either order. The partner is added only if the
            // shared vertex is the queried point; at the far end of the same cut the partner does
            // not belong to the result.
            const bool scheitelAmStart = schnitt->GetStartPoint() == kette->GetEndPoint();
            const bool scheitelAmEnde = schnitt->GetEndPoint() == kette->GetStartPoint();
            const CFloatVect scheitel =
                scheitelAmStart ? schnitt->GetStartPoint() : schnitt->GetEndPoint();
            if ((scheitelAmStart || scheitelAmEnde) && scheitel == p) {
                AddEinmal(out, kette);
            }
        }
    }
    CSchnitt* erster = nullptr;
    // On success erster may repeat a cut that is already in the list, which AddEinmal filters out
    // along with null.
    if (FindUeberlappungAtPunktInListe(contour, node, liste, &erster, nullptr)) {
        AddEinmal(out, erster);
    }
}

void COutlineObject::GetSchnitteAmPunkt(CSFloatVectArray* contour, int16_t node,
                                        SchnittZeiger& out) {
    GetSchnitteAmPunktInListe(contour, node, out, nullptr);
}

// Gathers the nodes that lie on the queried point according to the cuts there. If no cut is found
// the result stays empty; the queried node is not added on its own account.
void COutlineObject::GetDeckungsgleicheKnoten(CSFloatVectArray* contour, int16_t node,
                                              CPunktPosArray& out, bool rebuiltList) {
    out.RemoveAll();
    if (!GueltigerKnoten(contour, node)) {
        return;
    }
    // neu has to stay alive to the end of the method, since liste refers into it. The result holds
    // contour pointers and indices, not cuts, so it outlives the temporary list.
    std::unique_ptr<NeueListe> neu = rebuiltList ? std::make_unique<NeueListe>(*this) : nullptr;
    const CSchnittListe& liste = neu != nullptr ? neu->Liste() : m_Schnitte;
    const CFloatVect p = Punkt(*contour, node);
    SchnittZeiger schnitte;
    GetSchnitteAmPunktInListe(contour, node, schnitte, &liste);
    const auto add = [&out](CSFloatVectArray* kontur, int index) {
        for (const CPunktPos& ort : out) {
            if (ort.Matches(kontur, index)) {
                return;
            }
        }
        out.Add(CPunktPos(kontur, index));
    };
    for (CSchnitt* schnitt : schnitte) {
        for (const CPunktPos& ort : VorkommenImSchnitt(*schnitt, p)) {
            add(ort.GetKontur(), ort.GetIndex());
        }
    }
    // For a lone one-sided cut the overlap's far end can be a further node at the same place. The
    // index fern belongs to the contour of the partner's first Hinweg edge, and the node is added
    // only if its position equals p exactly.
    if (schnitte.size() == 1 && IsEinseitigerSchnitt(schnitte[0])) {
        CSchnitt* kette = FindVerkettetenSchnittInListe(liste, schnitte[0]);
        int fern = -1;
        if (kette != nullptr && FindUeberlappungsEndpunkt(kette, schnitte[0], fern)) {
            CSFloatVectArray* kontur = kette->GetHinweg().ElementAt(0).GetKontur();
            if (Punkt(*kontur, fern) == p) {
                add(kontur, fern);
            }
        }
    }
}

// Picks from the coincident nodes those with a neighbouring edge whose two ends share no cut, that
// is, where the contour leaves the cuts. It returns true once two are found. On false, first may
// still be filled. third and flag3 are not reset, so they keep the caller's values unless a third
// node turns up.
bool COutlineObject::GetRandKnoten(CSFloatVectArray* contour, int16_t node, CPunktPos& first,
                                   CPunktPos& second, int& flag1, int& flag2, CPunktPos* third,
                                   int* flag3) {
    first = CPunktPos();
    second = CPunktPos();
    flag1 = 0;
    flag2 = 0;
    CPunktPosArray orte;
    GetDeckungsgleicheKnoten(contour, node, orte, false);
    int gefunden = 0;
    for (const CPunktPos& ort : orte) {
        CSFloatVectArray* kontur = ort.GetKontur();
        const int i = ort.GetIndex();
        const int letzter = kontur->GetSize() - 1;
        const bool geschlossen = kontur->IsFirstEqualLast();
        // On a closed contour the neighbours skip the closing copy. With 5 stored points (letzter
        // = 4), node 0 gets 3 as its predecessor and node 4, the copy of node 0, gets 1 as its
        // successor. On an open contour the index runs out of range and frei rejects it.
        int davor = i - 1;
        int danach = i + 1;
        if (geschlossen && davor < 0) {
            davor = letzter - 1;
        }
        if (geschlossen && danach > letzter) {
            danach = 1;
        }
        const auto frei = [&](int a, int b) {
            return a >= 0 && a <= letzter && b >= 0 && b <= letzter &&
                   !HabenGemeinsamenSchnitt(kontur, int16_t(a), int16_t(b));
        };
        // 0 means the edge after the node is free, 1 that only the edge before it is. A node with
        // both edges free reports 0; one with neither is skipped.
        int flag = -1;
        if (frei(i, danach)) {
            flag = 0;
        } else if (frei(davor, i)) {
            flag = 1;
        }
        if (flag < 0) {
            continue;
        }
        if (gefunden == 0) {
            first = ort;
            flag1 = flag;
        } else if (gefunden == 1) {
            second = ort;
            flag2 = flag;
        } else if (gefunden == 2 && third != nullptr) {
            *third = ort;
            // Unlike flag1 and flag2 this is no direction: it is 1 if the third node's free edge
            // lies on the same side as the first node's.
            if (flag3 != nullptr) {
                *flag3 = flag == flag1 ? 1 : 0;
            }
        }
        ++gefunden;
    }
    return gefunden >= 2;
}

// Groups all cut end points into nodes. Each pass takes the first open point, collects everything
// coincident with it and strikes those points from the work list, so that one place yields one
// node rather than one for each cut ending there.
void COutlineObject::BuildKnotenPunkte(CKnotenPunktArray& out) {
    out.RemoveAll();
    CPunktPosArray arbeit;
    GetSchnittEndpunkte(m_Schnitte, arbeit);
    std::vector<CPunktPos> offen(arbeit.begin(), arbeit.end());
    while (!offen.empty()) {
        const CPunktPos ort = offen.front();
        // Removed before the node is built, so each pass shortens the list and the loop ends even
        // if the node does not contain this point.
        offen.erase(offen.begin());
        CSFloatVectArray* kontur = ort.GetKontur();
        const int16_t i = ort.GetIndex();
        CKnotenPunkt knoten;
        GetDeckungsgleicheKnoten(kontur, i, knoten.m_Punkte, false);
        CPunktPos a;
        CPunktPos b;
        int flagA = 0;
        int flagB = 0;
        CSchnitt* innen = nullptr;
        if (GetRandKnoten(kontur, i, a, b, flagA, flagB)) {
            // Puts the node whose preceding edge is free first. With flags 0 and 1 the two swap;
            // with equal flags the order found is kept.
            if (flagA != 1 && flagB == 1) {
                std::swap(a, b);
            }
            knoten.m_ErsteKante.Set(a.GetKontur(), a.GetIndex());
            knoten.m_ZweiteKante.Set(b.GetKontur(), b.GetIndex());
        } else if (GueltigerKnoten(kontur, i) && FindSchnittMitInnenpunkt(kontur, i, innen)) {
            knoten.m_pSchnitt = innen;
            const CFloatVect start = innen->GetStartPoint();
            const CFloatVect ende = innen->GetEndPoint();
            const double laenge = (ende - start).GetLength();
            // Straight distance from the cut's start, as a share of the straight distance between
            // its ends: start (0,0), end (10,0) and a node at (4,0) give 0.4. On a bent cut the
            // value can pass 1. The check avoids dividing by zero when both ends coincide.
            knoten.m_dAnteil =
                laenge > 0.0 ? (Punkt(*kontur, i) - start).GetLength() / laenge : 0.0;
        }
        std::erase_if(offen, [&knoten](const CPunktPos& p) {
            return knoten.FindPoint(p.GetKontur(), p.GetIndex()) >= 0;
        });
        out.Add(knoten);
    }
}

// ---- branches of a cut

void COutlineObject::GetAbzweigendeSchnitte(CSchnitt* cut, SchnittZeiger& out, int side,
                                            int16_t orientation) {
    out.clear();
    if (cut == nullptr || cut->IsEmpty()) {
        return;
    }
    // Zero asks for the orientation to be taken from the contour of the first Hinweg edge; any
    // other value is used as given.
    if (orientation == 0) {
        orientation = GetKonturOrientierung(cut->GetHinweg().ElementAt(0).GetKontur());
    }
    // Side 0 takes both chains. Side 1 is the Hinweg for a positive orientation and the Rueckweg
    // for a negative one, side 2 the reverse; so side 2 with orientation -1 walks the Hinweg.
    const bool hin = side == 0 || (side == 1 && orientation > 0) || (side == 2 && orientation < 0);
    const bool rueck = side == 0 || (side == 2 && orientation > 0) || (side == 1 && orientation < 0);
    SchnittZeiger amKnoten;
    const auto sammle = [&](const CKantenPosArray& kette) {
        // Visits the inner nodes only, by taking the end node of each edge but the last: edges 3,
        // 4, 5 give nodes 4 and 5. Cuts that meet this one at its own ends are not branches, and a
        // chain of one edge has none.
        for (int k = 0; k + 1 < kette.GetSize(); ++k) {
            const CKantenPos& kante = kette.ElementAt(k);
            GetSchnitteAmPunkt(kante.GetKontur(), int16_t(kante.GetIndex() + 1), amKnoten);
            for (CSchnitt* s : amKnoten) {
                // Compares pointers, and GetSchnitteAmPunkt searches m_Schnitte, so cut must be a
                // record of that list; a copy from a rebuilt list would find its own twin as a
                // branch.
                if (s != cut) {
                    AddEinmal(out, s);
                }
            }
        }
    };
    if (hin) {
        sammle(cut->GetHinweg());
    }
    if (rueck) {
        sammle(cut->GetRueckweg());
    }
}

void COutlineObject::GetAbhaengigeSchnitte(CSchnitt* cut, SchnittZeiger& out, int16_t orientation) {
    out.clear();
    // The marks come from design files: a damaged design can chain branches
    // into a ring, so every cut is taken once and the walk ends.
    std::set<const CSchnitt*> besucht{cut};
    SchnittZeiger zweige;
    GetAbzweigendeSchnitte(cut, zweige, 0, orientation);
    // The stack is filled in reverse so that the first branch is popped first, which gives
    // depth-first order with each cut ahead of its branches. If cut has branches A and B, and A
    // has C, the result is A, C, B.
    std::vector<CSchnitt*> offen(zweige.rbegin(), zweige.rend());
    while (!offen.empty()) {
        CSchnitt* s = offen.back();
        offen.pop_back();
        // A cut can be stacked more than once before its turn comes; the insert decides which copy
        // is expanded.
        if (!besucht.insert(s).second) {
            continue;
        }
        out.push_back(s);
        GetAbzweigendeSchnitte(s, zweige, 0, orientation);
        for (auto it = zweige.rbegin(); it != zweige.rend(); ++it) {
            if (besucht.count(*it) == 0) {
                offen.push_back(*it);
            }
        }
    }
}

void COutlineObject::GetSchnitteZwischen(CSFloatVectArray* contour, CSplinePos from, CSplinePos to,
                                         SchnittZeiger& out) {
    out.clear();
    if (contour == nullptr || contour->GetSize() < 2) {
        return;
    }
    const CSpline spline = GeschlosseneSpline(*contour);
    for (CSchnitt* schnitt : Eintraege(m_Schnitte)) {
        bool zaehlt = false;
        for (const CKantenPosArray* kette : {&schnitt->GetHinweg(), &schnitt->GetRueckweg()}) {
            for (const CKantenPos& kante : *kette) {
                if (!kante.LiegtIn(contour)) {
                    continue;
                }
                // An edge counts if one of its end nodes lies in the range, so edge 6 is tested at
                // nodes 6 and 7. A range that lies wholly between two neighbouring nodes contains
                // neither and does not pick up that edge.
                const CSplinePos a(0.0, kante.GetIndex());
                const CSplinePos b(0.0, kante.GetIndex() + 1);
                if (spline.IsPosBetween(a, from, to) || spline.IsPosBetween(b, from, to)) {
                    zaehlt = true;
                }
            }
        }
        if (zaehlt) {
            AddEinmal(out, schnitt);
        }
    }
}

// ---- touching tests

bool COutlineObject::SchnittBeruehrtPos(const CSchnitt* cut, const CSFloatVectArray* contour,
                                        CSplinePos pos, int side) const {
    if (cut == nullptr || contour == nullptr) {
        return false;
    }
    const int letzter = contour->GetSize() - 1;
    const int s = pos.segment;
    if (s < 0 || s > letzter) {
        return false;
    }
    // Up to three edges can touch a position: the one it lies on and, exactly on a node, the one
    // before it and the one across the seam. With 5 stored points on a closed contour (letzter =
    // 4), node 0 gives edges 0 and 3, and node 4 gives 3 and 0, so both names of the seam get the
    // same answer.
    int kanten[3] = {-1, -1, -1};
    if (s < letzter) {
        kanten[0] = s;
    }
    if (pos.t == 0.0) {
        if (s > 0) {
            kanten[1] = s - 1;
        }
        if (contour->IsFirstEqualLast()) {
            if (s == 0) {
                kanten[2] = letzter - 1;
            } else if (s == letzter) {
                kanten[2] = 0;
            }
        }
    }
    auto* k = const_cast<CSFloatVectArray*>(contour);
    for (int kante : kanten) {
        if (kante >= 0 && CKantenPos(k, kante).IsValid() &&
            cut->ContainsEdge(contour, kante, CSchnitt::Seite(side))) {
            return true;
        }
    }
    return false;
}

void COutlineObject::GetSchnitteAnPosInListe(CSFloatVectArray* contour, CSplinePos pos,
                                             SchnittZeiger& out, const CSchnittListe& list) {
    out.clear();
    for (CSchnitt* schnitt : Eintraege(list)) {
        if (SchnittBeruehrtPos(schnitt, contour, pos, CSchnitt::BeideSeiten)) {
            out.push_back(schnitt);
        }
    }
}

void COutlineObject::GetSchnitteAnPos(CSFloatVectArray* contour, CSplinePos pos,
                                      SchnittZeiger& out) {
    GetSchnitteAnPosInListe(contour, pos, out, m_Schnitte);
}

bool COutlineObject::IsSchnittAnPosInListe(CSFloatVectArray* contour, CSplinePos pos,
                                           const CSchnittListe& list, bool overlapTest) {
    if (contour == nullptr || contour->GetSize() < 2) {
        return false;
    }
    SchnittZeiger schnitte;
    GetSchnitteAnPosInListe(contour, pos, schnitte, list);
    CSplinePos gegenstueck;
    // The start and the closing point are one place under two positions, so the other one is tried
    // before the answer is no.
    if (schnitte.empty() && SwapKonturEndPos(*contour, pos, gegenstueck)) {
        GetSchnitteAnPosInListe(contour, gegenstueck, schnitte, list);
    }
    if (!schnitte.empty()) {
        return true;
    }
    // Overlaps are looked up by node, so the flag has an effect only for positions with t = 0.
    return overlapTest && pos.t == 0.0 &&
           FindUeberlappungAtPunktInListe(contour, pos.segment, list, nullptr, nullptr);
}

bool COutlineObject::IsSchnittAnPos(CSFloatVectArray* contour, CSplinePos pos, bool overlapTest) {
    return IsSchnittAnPosInListe(contour, pos, m_Schnitte, overlapTest);
}

bool COutlineObject::IsSchnittAmKnoten(CSFloatVectArray* contour, int16_t node, bool overlapTest) {
    return IsSchnittAnPos(contour, CSplinePos(0.0, node), overlapTest);
}

bool COutlineObject::IsPosImSchnitt(CSFloatVectArray* contour, CSplinePos pos) {
    if (contour == nullptr || pos.segment < 0 || pos.segment > contour->GetSize() - 1) {
        return false;
    }
    const CSpline spline = GeschlosseneSpline(*contour);
    // t is measured as length along the segment. With a segment length of 12.0 and t = 11.95 only
    // 0.05 remains, so the position becomes the next node, and after the last segment node 0.
    // Without this, a position just short of a node would be judged by its edge alone.
    if (pos.t != 0.0 && pos.segment < spline.GetSegmentCount() &&
        spline.GetSegmentLength(pos.segment) - pos.t < kKnotenNaehe) {
        const int naechster = pos.segment + 1;
        pos = CSplinePos(0.0, naechster >= spline.GetSegmentCount() ? 0 : naechster);
    }
    if (pos.t != 0.0) {
        // Between nodes it is enough that the edge belongs to a cut.
        return IsSchnittAnPos(contour, pos, true);
    }
    SchnittZeiger schnitte;
    GetSchnitteAnPos(contour, pos, schnitte);
    // On a node touching is not enough, because a cut that merely ends here touches it too; one of
    // the touching cuts must also report the node through ContainsPoint.
    return std::any_of(schnitte.begin(), schnitte.end(), [&](const CSchnitt* s) {
        return s->ContainsPoint(contour, pos.segment);
    });
}

bool COutlineObject::IsKnotenImSchnitt(CSFloatVectArray* contour, int16_t node) {
    return IsPosImSchnitt(contour, CSplinePos(0.0, node));
}

// Combines two questions: which cuts meet at the node, and which cuts run along the position. The
// snap to the next node uses the caller's spline, which should therefore be the closed curve of
// contour. Cuts found at the node come first in out.
void COutlineObject::GetSchnitteBeiPos(CSFloatVectArray* contour, const CSpline& spline,
                                       CSplinePos pos, SchnittZeiger& out) {
    out.clear();
    if (contour == nullptr) {
        return;
    }
    if (pos.t != 0.0 && pos.segment >= 0 && pos.segment < spline.GetSegmentCount() &&
        spline.GetSegmentLength(pos.segment) - pos.t < kKnotenNaehe) {
        const int naechster = pos.segment + 1;
        pos = CSplinePos(0.0, naechster >= spline.GetSegmentCount() ? 0 : naechster);
    }
    if (pos.t == 0.0) {
        GetSchnitteAmPunktInListe(contour, pos.segment, out, nullptr);
    }
    if (IsPosImSchnitt(contour, pos)) {
        SchnittZeiger beruehrt;
        GetSchnitteAnPos(contour, pos, beruehrt);
        for (CSchnitt* s : beruehrt) {
            AddEinmal(out, s);
        }
    }
}

// Tests the two nodes, not the edge between them: one cut that touches both is enough, however far
// apart they are. GetRandKnoten relies on this with neighbouring nodes.
bool COutlineObject::HabenGemeinsamenSchnitt(CSFloatVectArray* contour, int16_t a, int16_t b) {
    SchnittZeiger beiA;
    SchnittZeiger beiB;
    GetSchnitteAnPos(contour, CSplinePos(0.0, a), beiA);
    GetSchnitteAnPos(contour, CSplinePos(0.0, b), beiB);
    return std::any_of(beiA.begin(), beiA.end(), [&beiB](const CSchnitt* s) { return Enthaelt(beiB, s); });
}

bool COutlineObject::IsSchnittInEinerKontur(const CSchnitt* cut) const {
    return cut != nullptr && cut->SidesShareContour();
}

// ---- cut ends

bool COutlineObject::IsNaheSchnittEnde(CSchnitt* cut, const CSFloatVectArray* contour,
                                       int16_t node, double tolerance) const {
    if (cut == nullptr || !GueltigerKnoten(contour, node)) {
        return false;
    }
    const CFloatVect p = Punkt(*contour, node);
    for (const CKantenPosArray* kette : {&cut->GetHinweg(), &cut->GetRueckweg()}) {
        const CKantenPos* erste = Erste(*kette);
        const CKantenPos* letzte = Letzte(*kette);
        if (erste == nullptr) {
            continue;
        }
        // The end must lie on the given contour as well as within tolerance; a cut end equally
        // near but on another contour is ignored.
        if ((erste->LiegtIn(contour) && erste->GetStart().IsNear(p, tolerance)) ||
            (letzte->LiegtIn(contour) && letzte->GetEnd().IsNear(p, tolerance))) {
            return true;
        }
    }
    return false;
}

void COutlineObject::GetSchnitteMitEndeNahe(CSFloatVectArray* contour, int16_t node,
                                            float tolerance, SchnittZeiger& out) {
    out.clear();
    for (CSchnitt* schnitt : Eintraege(m_Schnitte)) {
        if (IsNaheSchnittEnde(schnitt, contour, node, tolerance)) {
            out.push_back(schnitt);
        }
    }
}

bool COutlineObject::FindSchnittMitInnenpunkt(CSFloatVectArray* contour, int16_t node,
                                              CSchnitt*& out) {
    out = nullptr;
    for (CSchnitt* schnitt : Eintraege(m_Schnitte)) {
        if (schnitt->ContainsPoint(contour, node)) {
            out = schnitt;
            return true;
        }
    }
    return false;
}

// Finds the cuts that this one runs into: those that contain its start or its end as one of their
// points. For each end the first match in list order wins, and the same cut may be reported for
// both.
void COutlineObject::GetAnschlussSchnitte(CSchnitt* cut, CSchnitt*& atStart, CSchnitt*& atEnd) {
    atStart = nullptr;
    atEnd = nullptr;
    if (cut == nullptr || cut->IsEmpty()) {
        return;
    }
    const CKantenPos* ersteHin = Erste(cut->GetHinweg());
    const CKantenPos* letzteHin = Letzte(cut->GetHinweg());
    const CKantenPos* ersteRueck = Erste(cut->GetRueckweg());
    const CKantenPos* letzteRueck = Letzte(cut->GetRueckweg());
    const auto haelt = [](const CSchnitt* s, const CKantenPos* kante, int plus) {
        return kante != nullptr && s->ContainsPoint(kante->GetKontur(), kante->GetIndex() + plus);
    };
    for (CSchnitt* s : Eintraege(m_Schnitte)) {
        if (s == cut) {
            continue;
        }
        // The start is known under two nodes, the first of the Hinweg and the last of the
        // Rueckweg, and either may be the one the other cut contains. A missing Rueckweg is
        // handled inside haelt.
        if (atStart == nullptr && (haelt(s, ersteHin, 0) || haelt(s, letzteRueck, 1))) {
            atStart = s;
        }
        if (atEnd == nullptr && (haelt(s, letzteHin, 1) || haelt(s, ersteRueck, 0))) {
            atEnd = s;
        }
    }
}

bool COutlineObject::IsSchnittEndpunkt(CSFloatVectArray* contour, int16_t node, bool rebuiltList) {
    if (contour == nullptr) {
        return false;
    }
    std::unique_ptr<NeueListe> neu = rebuiltList ? std::make_unique<NeueListe>(*this) : nullptr;
    const CSchnittListe& liste = neu != nullptr ? neu->Liste() : m_Schnitte;
    const std::vector<CSchnitt*> alle = Eintraege(liste);
    return std::any_of(alle.begin(), alle.end(),
                       [&](CSchnitt* s) { return IsEndpunktVonSchnitt(contour, node, s); });
}

bool COutlineObject::IsKnotenBelegt(CSFloatVectArray* contour, const CSpline* /*spline*/,
                                    int16_t node) {
    if (contour == nullptr) {
        return false;
    }
    // Works on a list freshly built from the marks, so the answer follows the marks rather than
    // m_Schnitte. Besides cut ends, an overlap at the node also makes it occupied, which
    // IsSchnittEndpunkt does not consider.
    NeueListe neu(*this);
    for (CSchnitt* s : Eintraege(neu.Liste())) {
        if (IsEndpunktVonSchnitt(contour, node, s)) {
            return true;
        }
    }
    return FindUeberlappungAtPunktInListe(contour, node, neu.Liste(), nullptr, nullptr);
}

// ---- joined contours

void COutlineObject::GetVerbundeneKonturen(CSFloatVectArray* contour, KonturZeiger& out) {
    out.clear();
    out.push_back(contour);
    const auto drin = [&out](const CSFloatVectArray* k) {
        return std::find(out.begin(), out.end(), k) != out.end();
    };
    const std::vector<CSchnitt*> alle = Eintraege(m_Schnitte);
    std::vector<bool> genommen(alle.size(), false);
    bool weiter = true;
    // Passes repeat until none adds a contour, since a cut can become reachable only through a
    // later one. Starting at A with cuts B-C and A-B in that order, the first pass adds B, the
    // second C, and the third finds nothing new. contour itself is the first entry of out.
    while (weiter) {
        weiter = false;
        for (size_t n = 0; n < alle.size(); ++n) {
            if (genommen[n]) {
                continue;
            }
            const CSchnitt& s = *alle[n];
            std::vector<CSFloatVectArray*> kurven;
            for (const CKantenPos& k : s.GetHinweg()) {
                kurven.push_back(k.GetKontur());
            }
            for (const CKantenPos& k : s.GetRueckweg()) {
                kurven.push_back(k.GetKontur());
            }
            if (s.GetCoincident().IsValid()) {
                kurven.push_back(s.GetCoincident().GetKontur());
            }
            if (std::none_of(kurven.begin(), kurven.end(), drin)) {
                continue;
            }
            genommen[n] = true;
            for (CSFloatVectArray* k : kurven) {
                if (k != nullptr && !drin(k)) {
                    out.push_back(k);
                    weiter = true;
                }
            }
        }
    }
}

// ---- overlap areas

bool COutlineObject::IsPosInUeberlappung(CSFloatVectArray* contour, CSplinePos pos,
                                         CSchnitt** atPos, CSchnitt** first, CSchnitt** second) {
    // Three tests in turn: a one-sided cut directly at the position, then a walk forward to the
    // next wall, then one backward. The first test reports through atPos, the walks through first
    // and second. Pointers that do not apply are left unwritten, so callers must initialise them
    // to tell the cases apart.
    if (contour == nullptr || contour->GetSize() < 2) {
        return false;
    }
    const CSpline spline = GeschlosseneSpline(*contour);
    SchnittZeiger schnitte;
    GetSchnitteAnPos(contour, pos, schnitte);
    for (CSchnitt* s : schnitte) {
        if (IsEinseitigerSchnitt(s)) {
            if (atPos != nullptr) {
                *atPos = s;
            }
            return true;
        }
    }
    const int ub = contour->GetSize() - 1;
    const auto melde = [&](CSchnitt* a, CSchnitt* b) {
        // The pair is reported only if both pointers were passed; the result is true either way.
        if (first != nullptr && second != nullptr) {
            *first = a;
            *second = b;
        }
        return true;
    };
    // The first cut at the node that is no plain two-sided cut ends a walk.
    const auto wand = [&](int node, CSchnitt*& w) {
        GetSchnitteAnPos(contour, CSplinePos(0.0, node), schnitte);
        for (CSchnitt* s : schnitte) {
            if (!IsEinseitigerSchnitt(s) && s->GetCoincident().IsValid()) {
                continue;
            }
            w = s;
            return true;
        }
        return false;
    };
    // Forward: node ub is the closing point and is never looked at; one lap
    // at most, since the walk need not meet the start node again.
    int o = pos.segment + 1;
    for (int schritt = 0; schritt <= ub; ++schritt, ++o) {
        // Wraps before the closing point: with ub = 4 and a start in segment 2 the walk visits 3,
        // 0 and 1, then stops at 2.
        if (o >= ub) {
            o = 0;
        }
        if (o == pos.segment) {
            break;
        }
        CSchnitt* w = nullptr;
        // The mark test is the cheap one and goes first; wand searches the cut list. A start mark
        // without a wall is passed over.
        if ((contour->GetAt(o).kind & SchnittMarke::Start) == 0 || !wand(o, w)) {
            continue;
        }
        int fern = -1;
        // The wall bounds an overlap only if it is one-sided and its first edge begins at o on
        // this contour. Its partner is sought at the far end of that edge, node o + 1, which
        // exists because o is below ub. The position must then lie between the overlap's far end
        // and o.
        if (IsEinseitigerSchnitt(w) && w->GetHinweg().ElementAt(0).LiegtIn(contour) &&
            w->GetHinweg().ElementAt(0).GetIndex() == o) {
            CSchnitt* c = FindEinseitigenSchnittAt(Punkt(*contour, o + 1), true);
            if (c != nullptr && FindUeberlappungsEndpunkt(w, c, fern) &&
                spline.IsPosBetween(pos, CSplinePos(0.0, fern), CSplinePos(0.0, o))) {
                return melde(w, c);
            }
        }
        // The first wall decides: if it does not close an overlap round the position, the walk
        // does not look past it.
        break;
    }
    int m = pos.segment;
    // Starts at the segment's own node, which lies at or before the position, hence the schritt >
    // 0 in the stop test. Node 0 is visited as ub, where the edge ending there is ub - 1: with ub
    // = 4 and segment 2 the order is 2, 1, 4, 3. This also keeps m - 1 from going negative.
    for (int schritt = 0; schritt <= ub; ++schritt, --m) {
        if (m <= 0) {
            m = ub;
        }
        if (schritt > 0 && m == pos.segment) {
            break;
        }
        CSchnitt* v = nullptr;
        if ((contour->GetAt(m).kind & SchnittMarke::Ende) == 0 || !wand(m, v)) {
            continue;
        }
        int fern = -1;
        // Mirror of the forward case: the wall's first edge must end at m, the partner is sought
        // at the edge's start m - 1, and the overlap reaches from m on to fern.
        if (IsEinseitigerSchnitt(v) && v->GetHinweg().ElementAt(0).LiegtIn(contour) &&
            v->GetHinweg().ElementAt(0).GetIndex() + 1 == m) {
            CSchnitt* c = FindEinseitigenSchnittAt(Punkt(*contour, m - 1), false);
            if (c != nullptr && FindUeberlappungsEndpunkt(v, c, fern) &&
                spline.IsPosBetween(pos, CSplinePos(0.0, m), CSplinePos(0.0, fern))) {
                return melde(v, c);
            }
        }
        break;
    }
    return false;
}

bool COutlineObject::IsBereichInUeberlappung(CSFloatVectArray* contour, int16_t first,
                                             int16_t last) {
    if (contour == nullptr) {
        return false;
    }
    const int ub = contour->GetSize() - 1;
    if (first < 0 || last < 0 || first > ub || last > ub) {
        return false;
    }
    // Goes forward from first to last, both included, and across the seam if last is smaller: with
    // ub = 6, first = 5 and last = 1 the nodes are 5, 6, 0, 1. Only the nodes themselves are
    // tested, and the first hit ends the search.
    int n = first;
    for (int schritt = 0; schritt <= ub; ++schritt) {
        if (IsPosInUeberlappung(contour, CSplinePos(0.0, n))) {
            return true;
        }
        if (n == last) {
            break;
        }
        n = n >= ub ? 0 : n + 1;
    }
    return false;
}
