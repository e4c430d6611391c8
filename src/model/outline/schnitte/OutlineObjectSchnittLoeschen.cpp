// Deleting cut lines of the complex fill (undoing their geometry: a slit is
// cut out again, a shared cut merges its two contours) and carrying them out
// (the geometry stays, the marks go).

#include <algorithm>
#include <utility>

#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "model/outline/OutlineMarken.h"
#include "model/outline/OutlineObject.h"

namespace {

// A first deletion that shortens nothing: the loop of LoescheAlleSchnitte
// starts with this count as the last one.
constexpr int kKeinLetzter = 10000000;
// Steps of the reduction of one cut before it counts as stuck.
constexpr int kMaxReduktionsSchritte = 10000;
// Point 2 of a three-point contour this near to point 0 closes it.
constexpr double kNahePunkt = 0.1;

// Clears 0x8000 and 0x4000 on the node and its closed-seam twin.
void LoeseEckMarken(CSFloatVectArray& kontur, int node) {
    ClearSchnittEckMarke(kontur, int16_t(node));
    ClearMarke4000(kontur, int16_t(node));
}

CSpline Neu(const CSFloatVectArray& kontur) {
    CSpline spline;
    spline.Create(kontur, CSpline::OptionClosed, -1, -1);
    return spline;
}

}  // namespace

// ---- one cut line

bool COutlineObject::ReduziereSchnitt(CSchnitt*& cut, bool& changed, bool dropOnFailure,
                                      bool removeInserted, CPunktPosArray* renumbering) {
    if (cut == nullptr || cut->IsEmpty()) {
        return false;
    }
    // The two end points identify the cut from here on. Every step may rebuild the list, so the
    // record is searched again by them and chain references are fetched anew in each round.
    const CFloatVect s = cut->GetStartPoint();
    const CFloatVect e = cut->GetEndPoint();
    for (const bool hinweg : {true, false}) {
        for (int schritt = 0;; ++schritt) {
            const CKantenPosArray& kette = hinweg ? cut->GetHinweg() : cut->GetRueckweg();
            if (kette.GetSize() <= 1) {
                break;
            }
            if (schritt >= kMaxReduktionsSchritte) {
                return false;
            }
            const CKantenPos a = kette.ElementAt(0);
            const CKantenPos b = kette.ElementAt(1);
            CSFloatVectArray* c = a.GetKontur();
            const int k = a.GetIndex();
            SchnittZeiger andere;
            GetSchnitteAmPunkt(c, int16_t(k + 1), andere);
            // The cut itself also meets this joint and must not count as a branching cut, or it
            // would be handed to its own removal.
            std::erase(andere, cut);
            if (!andere.empty()) {
                // A joint with another cut on it cannot simply be removed, so that cut is deleted
                // first, which may recurse through its own joints. The joint is then looked at
                // again in the next round.
                CSchnitt* anderer = andere.front();
                bool geaendert = false;
                const bool ok =
                    EntferneSchnitt(anderer, geaendert, dropOnFailure, removeInserted, renumbering);
                // A failed removal that changed something is tolerated, because the next round may
                // find a different situation; without any change the loop would make no progress.
                if (!ok && !geaendert) {
                    return false;
                }
                changed = changed || geaendert;
            } else {
                if (c != b.GetKontur()) {
                    return false;
                }
                const CSpline alt = Neu(*c);
                CLagenListe* lagen = GetLagenListe(c);
                const int letzter = c->GetSize() - 1;
                // With the edges 3-4 and 4-5, node 4 goes and one edge remains between the outer
                // nodes. The curves are shifted using the spline from before the removal.
                if (b.GetIndex() == k + 1) {
                    c->RemoveAt(k + 1);
                    ShiftLagenForRemovedPoint(lagen, alt, int16_t(k + 1));
                } else if (k + 1 == letzter && b.GetIndex() == 0) {
                    // The chain wraps at the closing point: the joint is point 0
                    // and its copy at the end.
                    c->RemoveAt(letzter);
                    c->RemoveAt(0);
                    c->Add(c->GetAt(0));
                    ShiftLagenForRemovedPoint(lagen, alt, 0);
                } else {
                    return false;
                }
                UpdateSchnittListe();
                changed = true;
            }
            cut = FindSchnitt(s, e);
            if (cut == nullptr) {
                return false;
            }
            // The record can come back the other way round. Turning it keeps the two passes on the
            // sides they started with.
            if (cut->GetStartPoint() == e) {
                cut->SwapSides();
            }
        }
    }
    return cut->GetHinweg().GetSize() <= 1 && cut->GetRueckweg().GetSize() <= 1;
}

void COutlineObject::VerwerfeSchnitt(CSchnitt* cut, bool& changed) {
    // Only a record still in the list: an edit on the way may have rebuilt
    // the list and deleted the one handed in.
    if (cut == nullptr || m_Schnitte.Find(cut) == nullptr) {
        return;
    }
    // The marks are cleared while the record still exists. The pointer is passed by value, so the
    // caller's own copy is stale after the delete and must not be used.
    cut->ClearFlags();
    m_Schnitte.Remove(cut);
    delete cut;
    changed = true;
}

bool COutlineObject::EntferneSchnitt(CSchnitt*& cut, bool& changed, bool dropOnFailure,
                                     bool removeInserted, CPunktPosArray* renumbering) {
    // Reset on entry, so a caller that collects changes over several calls has to combine them
    // itself. It can be true although the result is false.
    changed = false;
    if (cut == nullptr || cut->IsEmpty()) {
        return false;
    }
    if (!ReduziereSchnitt(cut, changed, dropOnFailure, removeInserted, renumbering)) {
        return false;
    }
    // An empty way back means a one-sided cut. Its overlap is first dissolved into a two-sided
    // cut, which then goes through the same steps as any other.
    if (cut->GetRueckweg().IsEmpty()) {
        bool keinSchnitt = false;
        bool aufgeloestGeaendert = false;
        CSchnitt* ergebnis = cut;
        if (!AufloesenUeberlappung(ergebnis, removeInserted, nullptr, nullptr, &keinSchnitt,
                                   &aufgeloestGeaendert)) {
            changed = changed || aufgeloestGeaendert;
            // If the failed attempt has changed something, the old record may be gone, so null is
            // passed and nothing is dropped.
            if (dropOnFailure && keinSchnitt) {
                VerwerfeSchnitt(aufgeloestGeaendert ? nullptr : cut, changed);
            }
            return false;
        }
        cut = ergebnis;
        changed = true;
    }
    if (cut->GetHinweg().GetSize() != 1 || cut->GetRueckweg().GetSize() != 1) {
        return false;
    }
    const CKantenPos a = cut->GetHinweg().ElementAt(0);
    const CKantenPos b = cut->GetRueckweg().ElementAt(0);
    // Both sides must be the same edge in opposite directions. On one contour the slit splits it
    // in two; between two contours the removal joins them into one.
    if (a.IsValid() && b.IsValid() && a.IsReversedEdge(b)) {
        const bool ok = a.GetKontur() == b.GetKontur()
                            ? TrenneKontur(a, b, removeInserted, renumbering)
                            : VereinigeKonturen(a, b, removeInserted, renumbering);
        if (ok) {
            changed = true;
        }
        return ok;
    }
    // Reached only when the two edges do not match. A split or merge that failed has returned
    // above and its record is kept.
    if (dropOnFailure) {
        VerwerfeSchnitt(cut, changed);
    }
    return false;
}

bool COutlineObject::LoescheSchnitt(int16_t& number, bool& changed, bool removeInserted) {
    changed = false;
    CSchnitt* cut = GetSchnitt(number);
    if (cut == nullptr) {
        return false;
    }
    ResetFehler();
    const bool ok = EntferneSchnitt(cut, changed, true, removeInserted, nullptr);
    // A failed deletion may still have changed the contours (nodes removed,
    // a record dropped): the number and the modified state follow whatever
    // was done.
    if (number > GetSchnittAnzahl()) {
        number = int16_t(GetSchnittAnzahl());
    }
    if (changed) {
        Markiere();
    }
    return ok;
}

bool COutlineObject::LoescheAlleSchnitte(bool* changed, bool removeInserted,
                                         CShortArray* renumbering, bool clearAllFlags) {
    if (changed != nullptr) {
        *changed = false;
    }
    bool irgendwas = false;
    UpdateSchnittListe();
    ResetFehler();
    const int anfang = GetSchnittAnzahl();
    const int neben = int(m_Nebenkonturen.GetCount());
    // Element k: the contour that now holds what boundary contour k was. The
    // surgery keeps these up to date, so that no pointer of a deleted contour
    // is ever compared.
    CPunktPosArray nummern;
    if (renumbering != nullptr) {
        for (int k = 0; k <= neben; ++k) {
            nummern.Add(CPunktPos(GetKonturByIndex(int16_t(k)), k));
        }
    }
    bool ok = true;
    int letzter = kKeinLetzter;
    while (!m_Schnitte.IsEmpty()) {
        const int anzahl = GetSchnittAnzahl();
        // Each round must leave fewer cuts than the one before, otherwise the loop ends as failed.
        // This guards against a deletion that reports success without shortening the list.
        if (anzahl >= letzter) {
            ok = false;
            break;
        }
        letzter = anzahl;
        CSchnitt* erster = m_Schnitte.GetHead();
        bool geaendert = false;
        // Unlike a single deletion, this one does not drop a record it cannot resolve; the first
        // failure ends the loop.
        const bool geloescht = EntferneSchnitt(erster, geaendert, false, removeInserted,
                                               renumbering != nullptr ? &nummern : nullptr);
        irgendwas = irgendwas || geaendert;
        if (!geloescht) {
            ok = false;
            break;
        }
        irgendwas = true;
        UpdateSchnittListe();
    }
    if (renumbering != nullptr) {
        renumbering->SetSize(neben + 1);
        for (int k = 0; k <= neben; ++k) {
            const CSFloatVectArray* kontur = k < nummern.GetSize() ? nummern.GetAt(k).GetKontur() : nullptr;
            // Sized by the number of boundary contours before the deletion: entry k holds the
            // present index of what was contour k, or -1 if no contour is recorded for it.
            renumbering->SetAt(k, kontur != nullptr ? GetKonturIndex(kontur) : int16_t(-1));
        }
    }
    // An error code set deeper down is more specific and is kept; the general one fills in only
    // when there is none.
    if (!ok && GetFehlerCode() == 0) {
        UpdateSchnittListe();
        SetFehlerCode(kFehlerSchnitteLoeschen);
        FehlerKontur = 1;
        FehlerPunkt = 0;
    }
    if (GetSchnittAnzahl() < anfang || irgendwas) {
        Markiere();
    }
    // This comes after the loop because the deletions still rely on the marks, and it also runs
    // when the loop has failed.
    if (clearAllFlags) {
        for (int k = 0; k <= int(m_Nebenkonturen.GetCount()); ++k) {
            CSFloatVectArray* kontur = GetKonturByIndex(int16_t(k));
            for (int i = 0; kontur != nullptr && i < kontur->GetSize(); ++i) {
                kontur->ElementAt(i).kind = uint16_t(kontur->GetAt(i).kind & ~SchnittMarke::Alle);
            }
        }
    }
    if (changed != nullptr) {
        *changed = irgendwas;
    }
    return ok;
}

// ---- carrying out

void COutlineObject::LoeseEndMarkenAm(CSFloatVectArray* contour, int node) {
    CPunktPosArray orte;
    GetDeckungsgleicheKnoten(contour, int16_t(node), orte, false);
    // The landing exists once on each contour or side that passes through it, so the corner marks
    // are cleared on all coinciding nodes, not just the one given.
    for (const CPunktPos& ort : orte) {
        LoeseEckMarken(*ort.GetKontur(), ort.GetIndex());
    }
    CPunktPos rand[2];
    int flag[2] = {0, 0};
    if (!GetRandKnoten(contour, int16_t(node), rand[0], rand[1], flag[0], flag[1])) {
        return;
    }
    for (int k = 0; k < 2; ++k) {
        CSFloatVectArray* kontur = rand[k].GetKontur();
        const int segmente = kontur->GetSize() - 1;
        if (segmente <= 0) {
            continue;
        }
        // Goes one node forward for flag 0 and one back otherwise, wrapping at the segment count.
        // With 9 points there are 8 segments, and one step back from node 0 gives 7.
        const int nachbar = (rand[k].GetIndex() + (flag[k] == 0 ? 1 : -1) + segmente) % segmente;
        // A neighbour that another cut still uses keeps its corner marks.
        if (!IsSchnittAmKnoten(kontur, int16_t(nachbar), false)) {
            LoeseEckMarken(*kontur, nachbar);
        }
    }
}

void COutlineObject::LoeseSchnittMarken(CSchnitt* cut) {
    if (cut == nullptr || cut->IsEmpty()) {
        return;
    }
    // The two outer nodes of the cut are the start of the first edge and the end of the last one
    // on the way there. They are treated after all edges of both sides.
    const CKantenPos erste = cut->GetHinweg().ElementAt(0);
    const CKantenPos letzte = cut->GetHinweg().ElementAt(cut->GetHinweg().GetSize() - 1);
    for (const CKantenPosArray* kette : {&cut->GetHinweg(), &cut->GetRueckweg()}) {
        for (const CKantenPos& kante : *kette) {
            if (!kante.IsValid()) {
                continue;
            }
            CSFloatVectArray& kontur = *kante.GetKontur();
            const int16_t i = kante.GetIndex();
            // A node that belongs to an overlap keeps its mark, because that mark also describes
            // the overlap.
            if (!FindUeberlappungAtPunkt(&kontur, i, nullptr, nullptr)) {
                ClearSchnittStartMarke(kontur, i);
            }
            if (!FindUeberlappungAtPunkt(&kontur, int16_t(i + 1), nullptr, nullptr)) {
                ClearSchnittEndMarke(kontur, int16_t(i + 1));
            }
        }
    }
    if (erste.IsValid()) {
        LoeseEndMarkenAm(erste.GetKontur(), erste.GetIndex());
    }
    if (letzte.IsValid()) {
        LoeseEndMarkenAm(letzte.GetKontur(), letzte.GetIndex() + 1);
    }
}

void COutlineObject::LoeseEinseitigenSchnittMarken(CSchnitt* cut) {
    if (!IsEinseitigerSchnitt(cut)) {
        return;
    }
    const auto nachbarn = [this](CSFloatVectArray& kontur, int a, int b) {
        const int segmente = kontur.GetSize() - 1;
        for (const int n : {a, b}) {
            // The double remainder also handles negative indices: with 8 segments, -1 becomes 7
            // and 9 becomes 1.
            const int w = segmente > 0 ? (n % segmente + segmente) % segmente : n;
            if (!IsSchnittAmKnoten(&kontur, int16_t(w), false)) {
                LoeseEckMarken(kontur, w);
            }
        }
    };
    // The linked cut is looked up while the marks are still complete, before the clearing below
    // changes them.
    CSchnitt* partner = FindVerkettetenSchnitt(cut);
    const CKantenPos kante = cut->GetHinweg().ElementAt(0);
    if (kante.IsValid()) {
        CSFloatVectArray& kontur = *kante.GetKontur();
        const int k = kante.GetIndex();
        ClearSchnittStartMarke(kontur, int16_t(k));
        ClearSchnittEndMarke(kontur, int16_t(k + 1));
        LoeseEckMarken(kontur, k);
        LoeseEckMarken(kontur, k + 1);
        // These are the nodes just outside the edge k to k + 1 on either side.
        nachbarn(kontur, k + 2, k - 1);
    }
    int fern = -1;
    if (partner != nullptr && FindUeberlappungsEndpunkt(partner, cut, fern)) {
        CSFloatVectArray& kontur = *partner->GetHinweg().ElementAt(0).GetKontur();
        // The partner's far point is left alone if another cut ends there.
        if (!IsSchnittEndpunkt(&kontur, int16_t(fern), false)) {
            ClearSchnittStartMarke(kontur, int16_t(fern));
            ClearSchnittEndMarke(kontur, int16_t(fern));
            LoeseEckMarken(kontur, fern);
            nachbarn(kontur, fern + 1, fern - 1);
        }
    }
}

bool COutlineObject::SchnittDurchfuehrenRekursiv(CSchnitt* cut) {
    // The list is searched by address alone, so a pointer whose record has already been deleted is
    // recognised without being read. This is also what ends the recursion on a ring of cuts.
    if (cut == nullptr || m_Schnitte.Find(cut) == nullptr) {
        return false;
    }
    CSchnitt* partner = nullptr;
    if (IsEinseitigerSchnitt(cut)) {
        partner = FindVerkettetenSchnitt(cut);
        LoeseEinseitigenSchnittMarken(cut);
        if (partner != nullptr) {
            LoeseEinseitigenSchnittMarken(partner);
        }
    } else {
        LoeseSchnittMarken(cut);
    }
    // Both records leave the list before the attached cuts are followed, so a way back to them
    // stops at the check above. They are deleted only at the end because their ends are still
    // needed to find those cuts.
    m_Schnitte.Remove(cut);
    if (partner != nullptr) {
        m_Schnitte.Remove(partner);
    }
    for (CSchnitt* quelle : {cut, partner}) {
        if (quelle == nullptr) {
            continue;
        }
        CSchnitt* amStart = nullptr;
        CSchnitt* amEnde = nullptr;
        GetAnschlussSchnitte(quelle, amStart, amEnde);
        SchnittDurchfuehrenRekursiv(amStart);
        // A cut attached at both ends is carried out once. If amEnde was already reached through
        // amStart, the list check at the top turns the second call away.
        if (amEnde != amStart) {
            SchnittDurchfuehrenRekursiv(amEnde);
        }
    }
    delete cut;
    delete partner;
    return true;
}

bool COutlineObject::SchnittDurchfuehren(int16_t number) {
    return SchnittDurchfuehrenRekursiv(GetSchnitt(number));
}

// ---- spikes

int COutlineObject::IsSpitze(const CKantenPos& a, const CKantenPos& b) const {
    if (a.GetKontur() == nullptr || a.GetKontur() != b.GetKontur() || !a.IsReversedEdge(b)) {
        return 0;
    }
    const int u = a.GetKontur()->GetSize() - 1;
    const auto folgt = [u](int i, int j) {
        // The way back may follow directly or after one segment at the tip, also across the seam:
        // with u = 8, edge 7 is followed by edge 0 or 1.
        return j == i + 2 || j == i + 1 || (i + 1 == u && (j == 1 || j == 0));
    };
    // Bit 1 says that b follows a, bit 2 that a follows b. Both can be set on a very short
    // contour, and 0 means no spike.
    return (folgt(a.GetIndex(), b.GetIndex()) ? 1 : 0) | (folgt(b.GetIndex(), a.GetIndex()) ? 2 : 0);
}

bool COutlineObject::EntferneSpitze(CKantenPos a, CKantenPos b, bool removeInserted,
                                    CPunktPosArray* /*renumbering*/) {
    const int art = IsSpitze(a, b);
    if (art == 0) {
        return false;
    }
    // After this a is the way out and b the way back. If both orders fit, the given one is kept.
    if (art == 2) {
        std::swap(a, b);
    }
    CSFloatVectArray* c = a.GetKontur();
    const int i = a.GetIndex();
    const int j = b.GetIndex();
    const CSpline alt = Neu(*c);
    CLagenListe* lagen = GetLagenListe(c);
    // Node i stays and node j + 1, at the same place, goes. Marks and curves within the spike are
    // settled first, while the old indices are still valid.
    if (!HasSchnittEndMarke(*c, int16_t(i))) {
        ClearSchnittEndMarke(*c, int16_t(j + 1));
    }
    RemoveLagenInKonturRange(lagen, alt, int16_t(i), int16_t(j + 1));
    const int u = c->GetSize() - 1;
    // Node i leads on to what followed the spike, so it starts a cut edge
    // exactly when the spike's last node did.
    const bool startetKante = HasSchnittStartMarke(*c, int16_t(j + 1));
    int erster = i + 1;
    // With i = 3 and j = 4, nodes 4 and 5 go and node 3 leads straight on to the old node 6.
    int anzahl = j - i + 1;
    int neuI = i;
    if (j < i) {
        // The spike wraps over the closing point: nodes i + 1 .. u and 0 ..
        // j + 1 go, and a copy of the new first point closes the contour.
        c->RemoveAt(i + 1, u - i);
        c->RemoveAt(0, j + 2);
        c->Add(c->GetAt(0));
        anzahl = u - i + j + 1;
        neuI = i - (j + 2);
    } else {
        c->RemoveAt(i + 1, anzahl);
    }
    if (startetKante) {
        SetSchnittStartMarke(*c, int16_t(neuI));
    } else {
        ClearSchnittStartMarke(*c, int16_t(neuI));
    }
    ReanchorLagenForRemovedPoints(c, alt, 0, int16_t(erster), int16_t(anzahl));
    if (removeInserted && c->GetSize() > 1) {
        // The node after the joined place is tidied first, then the one before it, so that
        // removing the first does not shift the second. In the wrapped case the second is the last
        // node before the closing point, taken from the size at that moment.
        const int an = j < i ? 0 : std::min(i + 1, c->GetSize() - 1);
        RaeumeKnotenAuf(c, an, true, false);
        RaeumeKnotenAuf(c, an - 1 < 0 ? c->GetSize() - 2 : an - 1, true, false);
    }
    UpdateSchnittListe();
    BereinigeSchnittFlags();
    return true;
}

bool COutlineObject::FindSpitzenSchnitt(CSFloatVectArray* contour, int16_t node,
                                        int16_t segment, CSchnitt*& out) {
    out = nullptr;
    if (contour == nullptr || contour->GetSize() < 2) {
        return false;
    }
    const CSpline spline = Neu(*contour);
    SchnittZeiger schnitte;
    GetSchnitteBeiPos(contour, spline, CSplinePos(0.0, node), schnitte);
    (void)segment;
    // The answer is given only where exactly one cut passes; with several the spike would not be
    // clear. The output stays null unless the result is true.
    if (schnitte.size() != 1) {
        return false;
    }
    CSchnitt* s = schnitte.front();
    if (s->GetHinweg().GetSize() != 1 || s->GetRueckweg().GetSize() != 1) {
        return false;
    }
    const CKantenPos a = s->GetHinweg().ElementAt(0);
    const CKantenPos b = s->GetRueckweg().ElementAt(0);
    if (!a.IsValid() || !b.IsValid()) {
        return false;
    }
    bool ja = false;
    if (a.GetKontur() == b.GetKontur()) {
        ja = IsSpitze(a, b) != 0;
    } else {
        const int n = contour->GetSize();
        // Between two contours the cut counts as a spike if the given contour is no more than a
        // line there and back: two points, or three with the last practically on the first.
        ja = n == 2 ||
             (n == 3 && CFloatVect(contour->GetAt(2)).IsNear(contour->GetAt(0), kNahePunkt));
    }
    if (ja) {
        out = s;
    }
    return ja;
}
