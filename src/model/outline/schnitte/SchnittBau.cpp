/*
 * Derives the list of cut records from the marks on the contour points and answers questions about
 * that list. BuildSchnittListe collects the marked edges into a working set, walks from one edge
 * to both ends of its line, fills a record with the forward and return runs and takes the used
 * edges out of the set. A line that does not turn back at both ends gives one-sided records of a
 * single edge, which stay in the list only if they pair up with another one-sided cut. That
 * pairing, through a shared end and a far point found on the partner's contour, also serves the
 * overlap queries and the marking of overlap points. Between rebuilds, the index changes of points
 * have to be passed on to the records.
 */
#include "model/outline/schnitte/SchnittBau.h"

#include <cmath>
#include <memory>

#include "geometry/SFloatVectArray.h"
#include "model/outline/schnitte/SchnittMarken.h"

namespace SchnittBau {

namespace {

// Unit length makes the cross product of two directions the sine of their angle, so the
// collinearity test does not depend on edge lengths. Zero-length edges, which have no direction,
// are kept out when the set is collected.
CFloatVect Richtung(const CKantenPos& kante) {
    CFloatVect d = kante.GetEnd() - kante.GetStart();
    d.SetLength(1.0);
    return d;
}

// The first edge of the set that meets e at the given end, on e's line,
// running with e (gleicheRichtung) or back against it.
bool FindNachbar(const CKantenPos& e, const CKantenPosArray& kanten, KantenEnde ende,
                 bool gleicheRichtung, CKantenPos& out) {
    // Contour order is respected in both cases: at e's end the neighbour has to start there, at
    // e's start it has to end there. This also holds for an edge that turns back.
    const CFloatVect treffpunkt = ende == AmEnde ? e.GetEnd() : e.GetStart();
    const CFloatVect d1 = Richtung(e);
    for (const CKantenPos& c : kanten) {
        if (!((ende == AmEnde ? c.GetStart() : c.GetEnd()) == treffpunkt)) {
            continue;
        }
        const CFloatVect d2 = Richtung(c);
        if (std::fabs(d1.Cross(d2)) >= kKollinearToleranz) {
            continue;
        }
        const double dot = d1.Dot(d2);
        // After the cross test the two directions are nearly parallel or nearly opposite, and the
        // sign of the dot product tells which. The first match in the order of the set wins.
        if (gleicheRichtung ? dot > 0.0 : dot < 0.0) {
            out = c;
            return true;
        }
    }
    // A failed search leaves no earlier result in out.
    out.Invalidate();
    return false;
}

// The walk along a line from e0 towards one end: continuations lead on, and
// where none is left an edge turning back there ends the line. Continuations
// come first because the return run of a line with inner points starts or
// ends at every inner point too; stopping there would split one cut line
// into one record per edge. A walk never takes more steps than the set has
// edges: nearly collinear edges (a fine polygon of a circle) can continue
// one another all the way round.
struct Wegende {
    CKantenPos letzteKante;  // where the walk stopped
    CKantenPos wende;        // the edge turning back there, when found
    bool gewendet = false;
};

Wegende Gehe(const CKantenPos& e0, const CKantenPosArray& kanten, KantenEnde ende) {
    Wegende weg;
    CKantenPos e = e0;
    CKantenPos folge;
    for (int schritte = 0; schritte < kanten.GetSize() && FindFolgeKante(e, kanten, ende, folge);
         ++schritte) {
        // e advances only after a successful search, so it still holds the last edge of the line
        // when folge has been invalidated.
        e = folge;
    }
    weg.letzteKante = e;
    weg.gewendet = FindUmkehrKante(e, kanten, ende, weg.wende);
    return weg;
}

void NoteCoincident(CSchnitt& schnitt, const CKantenPosArray& kanten, const CKantenPos& kante) {
    CKantenPos deckungsgleich;
    // A record holds one coincident edge, so a later find along the chains replaces an earlier
    // one.
    if (kanten.FindCoincident(kante, deckungsgleich)) {
        schnitt.SetCoincident(deckungsgleich.GetKontur(), deckungsgleich.GetIndex());
    }
}

// One chain from its first to its last edge; false when the continuations
// break off, come back to the first edge or run longer than the set.
bool FillKette(CSchnitt& schnitt, CKantenPosArray& kette, const CKantenPosArray& kanten,
               const CKantenPos& erste, const CKantenPos& letzte) {
    // A line of a single edge has erste equal to letzte and skips the loop below. On failure the
    // edges added so far stay in the chain, and the caller has to discard the record.
    kette.Add(erste);
    NoteCoincident(schnitt, kanten, erste);
    CKantenPos e = erste;
    for (int schritte = 0; e != letzte; ++schritte) {
        CKantenPos folge;
        if (schritte >= kanten.GetSize() || !FindFolgeKante(e, kanten, AmEnde, folge) ||
            folge == erste) {
            return false;
        }
        kette.Add(folge);
        NoteCoincident(schnitt, kanten, folge);
        e = folge;
    }
    return true;
}

void DropInvalid(CSchnittListe& liste) {
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        // GetNext moves pos on before the record is tested, so removing the node at hier does not
        // disturb the walk. Removing the node and deleting the record are separate steps.
        const POSITION hier = pos;
        CSchnitt* schnitt = liste.GetNext(pos);
        if (!IsSchnittGueltig(schnitt, liste)) {
            liste.RemoveAt(hier);
            delete schnitt;
        }
    }
}

// An empty chain passes, which one-sided cuts need for their return chain.
bool AlleKantenGueltig(const CKantenPosArray& kette) {
    for (const CKantenPos& kante : kette) {
        if (!kante.IsValid()) {
            return false;
        }
    }
    return true;
}

// On a contour closed by a repeated point, index 0 and the last index name the same node: with 6
// points, 0 and 5 are equal.
bool IstGleicherKnoten(const CSFloatVectArray* kontur, int a, int b) {
    if (a == b) {
        return true;
    }
    const int ub = kontur->GetSize() - 1;
    return kontur->IsFirstEqualLast() && ((a == 0 && b == ub) || (a == ub && b == 0));
}

}  // namespace

void SammleSchnittKanten(const KonturFolge& konturen, CKantenPosArray& kanten) {
    kanten.RemoveAll();
    for (CSFloatVectArray* kontur : konturen) {
        if (kontur == nullptr) {
            continue;
        }
        const int n = kontur->GetSize();
        // The last point starts no edge here; a closing edge is found through the repeated last
        // point. Both marks are needed on neighbouring points: Start on 2, Start and Ende on 3 and
        // Ende on 4 give the edges 2 and 3.
        for (int a = 0; a + 1 < n; ++a) {
            const CSFloatVect p = kontur->GetAt(a);
            const CSFloatVect q = kontur->GetAt(a + 1);
            // A zero-length edge has no direction and continues nothing.
            if ((p.kind & SchnittMarke::Start) != 0 && (q.kind & SchnittMarke::Ende) != 0 &&
                !(CFloatVect(p) == CFloatVect(q))) {
                kanten.Add(CKantenPos(kontur, a));
            }
        }
    }
}

// At AmEnde this gives the first edge of the return run, at AmStart its last edge, because the
// return run ends where the forward run starts.
bool FindUmkehrKante(const CKantenPos& e, const CKantenPosArray& kanten, KantenEnde ende,
                     CKantenPos& out) {
    return FindNachbar(e, kanten, ende, false, out);
}

bool FindFolgeKante(const CKantenPos& e, const CKantenPosArray& kanten, KantenEnde ende,
                    CKantenPos& out) {
    return FindNachbar(e, kanten, ende, true, out);
}

bool FillSchnitt(CSchnitt& schnitt, const CKantenPosArray& kanten, const CKantenPos& ersteHin,
                 const CKantenPos& letzteHin, const CKantenPos& ersteRueck,
                 const CKantenPos& letzteRueck) {
    // The edges are appended, so the record has to come in empty. The return chain is not tried
    // when the forward chain fails.
    return FillKette(schnitt, schnitt.GetHinweg(), kanten, ersteHin, letzteHin) &&
           FillKette(schnitt, schnitt.GetRueckweg(), kanten, ersteRueck, letzteRueck);
}

void EntferneSchnittKanten(const CSchnitt& schnitt, CKantenPosArray& kanten) {
    for (const CKantenPosArray* kette : {&schnitt.GetHinweg(), &schnitt.GetRueckweg()}) {
        for (const CKantenPos& kante : *kette) {
            kanten.RemoveFirst(kante.GetKontur(), kante.GetIndex());
        }
    }
    // The noted coincident edge goes too; left in the set, it could start a record of its own in a
    // later round.
    const CKantenPos& deckungsgleich = schnitt.GetCoincident();
    if (deckungsgleich.GetKontur() != nullptr) {
        kanten.RemoveFirst(deckungsgleich.GetKontur(), deckungsgleich.GetIndex());
    }
}

void BuildSchnittListe(const KonturFolge& konturen, CSchnittListe& liste) {
    // Pointers to records taken from the list before a rebuild must not be used afterwards.
    liste.DeleteAll();
    CKantenPosArray kanten;
    SammleSchnittKanten(konturen, kanten);
    while (!kanten.IsEmpty()) {
        // A copy, not a reference: the set shrinks during the round, and e0 is still needed at its
        // end.
        const CKantenPos e0 = kanten.GetAt(0);
        const Wegende anfang = Gehe(e0, kanten, AmStart);
        const Wegende schluss = Gehe(e0, kanten, AmEnde);
        auto schnitt = std::make_unique<CSchnitt>();
        if (anfang.gewendet && schluss.gewendet) {
            // For a line A, B, C with edges AB, BC in one run and CB, BA in the other, starting at
            // AB: the walk to the end stops at BC and finds CB turning back, the walk to the start
            // stays at AB and finds BA. The chains become AB, BC and CB, BA. If filling fails, the
            // record is freed unused.
            if (FillSchnitt(*schnitt, kanten, anfang.letzteKante, schluss.letzteKante, schluss.wende,
                            anfang.wende)) {
                EntferneSchnittKanten(*schnitt, kanten);
                liste.AddTail(schnitt.release());
            }
        } else {
            // The record takes e0 alone, not the edges walked over; these stay in the set and get
            // their own rounds.
            schnitt->GetHinweg().Add(e0);
            liste.AddTail(schnitt.release());
        }
        // e0 leaves the set in every case (a filled record has already taken
        // it with its edges), so that every round shortens the set.
        kanten.RemoveFirst(e0.GetKontur(), e0.GetIndex());
    }
    // This has to wait until the list is complete, because a one-sided cut is judged by its
    // partner in the list.
    DropInvalid(liste);
}

CSchnitt* FindSchnitt(const CSchnittListe& liste, const CFloatVect& a, const CFloatVect& b) {
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        CSchnitt* schnitt = liste.GetNext(pos);
        // Asking for the ends can repair a record whose end edge has become invalid, so even this
        // search may change records and marks.
        const CFloatVect start = schnitt->GetStartPoint();
        const CFloatVect ende = schnitt->GetEndPoint();
        if ((start == a && ende == b) || (start == b && ende == a)) {
            return schnitt;
        }
    }
    return nullptr;
}

void SchnitteOnPointDeleted(const CSchnittListe& liste, int index, const CSFloatVectArray* kontur) {
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        liste.GetNext(pos)->OnPointDeleted(kontur, index);
    }
}

void SchnitteOnPointsDeleted(const CSchnittListe& liste, const CSFloatVectArray* kontur, int erster,
                             int anzahl) {
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        CSchnitt* schnitt = liste.GetNext(pos);
        // Back to front, so that each index still fits the numbering at that moment. Deleting
        // points 4 to 6 takes edge 7 over 6 and 5 to 4; front to back it would stop at 5.
        for (int index = erster + anzahl - 1; index >= erster; --index) {
            schnitt->OnPointDeleted(kontur, index);
        }
    }
}

void SchnitteOnPointInserted(const CSchnittListe& liste, int index, const CSFloatVectArray* kontur) {
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        liste.GetNext(pos)->OnPointInserted(kontur, index);
    }
}

void GetSchnittEndpunkte(const CSchnittListe& liste, CPunktPosArray& punkte) {
    punkte.RemoveAll();
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        const CSchnitt* schnitt = liste.GetNext(pos);
        for (const CKantenPosArray* kette : {&schnitt->GetHinweg(), &schnitt->GetRueckweg()}) {
            if (kette->IsEmpty()) {
                continue;
            }
            const CKantenPos& erste = kette->ElementAt(0);
            const CKantenPos& letzte = kette->ElementAt(kette->GetSize() - 1);
            punkte.Add(CPunktPos(erste.GetKontur(), erste.GetIndex()));
            // An edge ends one index behind its start. At the seam of a contour closed by a
            // repeated point this gives the last index, not 0. A two-sided cut adds four entries,
            // two for each chain.
            punkte.Add(CPunktPos(letzte.GetKontur(), letzte.GetIndex() + 1));
        }
    }
}

void BereinigeSchnittFlags(const KonturFolge& randKonturen) {
    for (CSFloatVectArray* kontur : randKonturen) {
        if (kontur == nullptr || kontur->GetSize() == 0) {
            continue;
        }
        CSFloatVect& erster = kontur->ElementAt(0);
        // No edge ends at the first point and none starts at the last, so such marks belong to no
        // edge. On a contour of one point both are cleared from that point.
        erster.kind = uint16_t(erster.kind & ~SchnittMarke::Ende);
        CSFloatVect& letzter = kontur->ElementAtLast();
        letzter.kind = uint16_t(letzter.kind & ~SchnittMarke::Start);
    }
}

bool IsEinseitigerSchnitt(const CSchnitt* schnitt) {
    return schnitt != nullptr && schnitt->GetHinweg().GetSize() == 1 &&
           schnitt->GetRueckweg().IsEmpty();
}

bool IsUeberlappungsSchnitt(const CSchnitt* schnitt) {
    return schnitt != nullptr && !schnitt->IsEmpty() &&
           (IsEinseitigerSchnitt(schnitt) || schnitt->GetCoincident().IsValid());
}

CSchnitt* FindEinseitigenSchnittInListe(const CSchnittListe& liste, const CFloatVect& punkt,
                                        bool amStart) {
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        CSchnitt* schnitt = liste.GetNext(pos);
        // Testing the shape first keeps two-sided and empty records out, and their ends are not
        // asked for.
        if (IsEinseitigerSchnitt(schnitt) &&
            (amStart ? schnitt->GetStartPoint() : schnitt->GetEndPoint()) == punkt) {
            return schnitt;
        }
    }
    return nullptr;
}

CSchnitt* FindVerkettetenSchnittInListe(const CSchnittListe& liste, CSchnitt* schnitt) {
    if (schnitt == nullptr || schnitt->IsEmpty()) {
        return nullptr;
    }
    // A cut that leads into this one is preferred; a cut that continues it is looked for only when
    // there is none.
    CSchnitt* davor = FindEinseitigenSchnittInListe(liste, schnitt->GetStartPoint(), false);
    return davor != nullptr ? davor
                            : FindEinseitigenSchnittInListe(liste, schnitt->GetEndPoint(), true);
}

bool FindUeberlappungsEndpunkt(CSchnitt* erster, CSchnitt* zweiter, int& knoten) {
    knoten = -1;
    if (!IsEinseitigerSchnitt(erster) || !IsEinseitigerSchnitt(zweiter)) {
        return false;
    }
    const CKantenPos& kante = erster->GetHinweg().ElementAt(0);
    // The validity test has to come before the contour pointer and the index are used. The node
    // found is an index in the first cut's contour, and -1 stands for none.
    if (!kante.IsValid()) {
        return false;
    }
    const CSFloatVectArray& kontur = *kante.GetKontur();
    const int i = kante.GetIndex();
    const int anzahl = kontur.GetSize();
    int schritt = 0;
    CFloatVect gesucht;
    if (erster->GetStartPoint() == zweiter->GetEndPoint()) {
        // The second cut leads into the first: the far point lies ahead.
        schritt = 1;
        gesucht = zweiter->GetStartPoint();
    } else if (erster->GetEndPoint() == zweiter->GetStartPoint()) {
        // The first cut leads into the second, so the far point is searched for backwards from the
        // first cut's edge.
        schritt = -1;
        gesucht = zweiter->GetEndPoint();
    } else {
        return false;
    }
    // Adding anzahl keeps the step backwards from going negative: with 10 points, i = 0 leads to
    // 9. Node i itself is not tested, and the search ends after one round.
    for (int n = (i + schritt + anzahl) % anzahl; n != i; n = (n + schritt + anzahl) % anzahl) {
        if (CFloatVect(kontur.GetAt(n)) == gesucht) {
            knoten = n;
            return true;
        }
    }
    return false;
}

bool FindUeberlappungAtPunktInListe(const CSFloatVectArray* kontur, int knoten,
                                    const CSchnittListe& liste, CSchnitt** erster,
                                    CSchnitt** zweiter) {
    if (kontur == nullptr || knoten < 0 || knoten >= kontur->GetSize()) {
        return false;
    }
    const CFloatVect p = kontur->GetAt(knoten);
    bool vorwaerts = true;
    CSchnitt* q = FindEinseitigenSchnittInListe(liste, p, true);
    CSchnitt* r = q != nullptr ? FindEinseitigenSchnittInListe(liste, q->GetEndPoint(), true) : nullptr;
    // A first cut without a second is not enough; the pair is then looked for as a whole in the
    // other direction, with cuts that end at the point.
    if (q == nullptr || r == nullptr) {
        vorwaerts = false;
        q = FindEinseitigenSchnittInListe(liste, p, false);
        r = q != nullptr ? FindEinseitigenSchnittInListe(liste, q->GetStartPoint(), false) : nullptr;
    }
    if (q == nullptr || r == nullptr || !r->GetHinweg().ElementAt(0).LiegtIn(kontur)) {
        return false;
    }
    const CKantenPos& qKante = q->GetHinweg().ElementAt(0);
    if (qKante.LiegtIn(kontur)) {
        // The node of the first cut that lies at the point: the start of its edge when going
        // forward, otherwise the end, one index further. If that is the asked node itself, the cut
        // already belongs to this contour there and does not count as an overlap seen from
        // outside.
        const int getroffen = vorwaerts ? qKante.GetIndex() : qKante.GetIndex() + 1;
        if (IstGleicherKnoten(kontur, getroffen, knoten)) {
            return false;
        }
    }
    // Both outputs are optional and stay untouched when the result is false.
    if (erster != nullptr) {
        *erster = q;
    }
    if (zweiter != nullptr) {
        *zweiter = r;
    }
    return true;
}

void MarkUeberlappungsPunkte(const CSchnittListe& liste) {
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        CSchnitt* schnitt = liste.GetNext(pos);
        if (!schnitt->GetRueckweg().IsEmpty()) {
            continue;
        }
        CSchnitt* verkettet = FindVerkettetenSchnittInListe(liste, schnitt);
        int knoten = -1;
        // The partner is passed first because the node index refers to the contour of the first
        // argument, and the mark is set in that contour.
        if (verkettet != nullptr && FindUeberlappungsEndpunkt(verkettet, schnitt, knoten)) {
            CSFloatVect& punkt = verkettet->GetHinweg().ElementAt(0).GetKontur()->ElementAt(knoten);
            punkt.kind = uint16_t(punkt.kind | SchnittMarke::Kante);
        }
    }
}

bool IsSchnittGueltig(CSchnitt* schnitt, const CSchnittListe& liste) {
    if (schnitt == nullptr || schnitt->IsEmpty() || !AlleKantenGueltig(schnitt->GetHinweg()) ||
        !AlleKantenGueltig(schnitt->GetRueckweg())) {
        return false;
    }
    // With a return run and valid edges a cut stands on its own; the checks below concern
    // one-sided cuts.
    if (!schnitt->GetRueckweg().IsEmpty()) {
        return true;
    }
    CSchnitt* verkettet = FindVerkettetenSchnittInListe(liste, schnitt);
    int knoten = -1;
    // The search has to succeed in both directions: each cut's contour must contain the far end of
    // the other. The node indices themselves are not used here.
    return verkettet != nullptr && FindUeberlappungsEndpunkt(schnitt, verkettet, knoten) &&
           FindUeberlappungsEndpunkt(verkettet, schnitt, knoten);
}

}  // namespace SchnittBau
