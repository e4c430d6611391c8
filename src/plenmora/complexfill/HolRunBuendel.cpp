// Operations on the bundles of a centred run's swing: splitting a bundle at a
// sub-block, joining two, the crossing tests of their route steps and the
// split of elements at the sub-blocks where other routes end.

#include "plenmora/complexfill/HolRunBuendel.h"

#include "plenmora/complexfill/MittelWegRecords.h"

namespace {

// A step that enters and leaves through the same edge or runs between the
// two cross edges crosses nothing.
bool IsQuerend(const CAnfahrPunkt& r) {
    return r.m_VonKante != r.m_ZuKante &&
           !(IsUngeradeKante(r.m_VonKante) != 0 && IsUngeradeKante(r.m_ZuKante) != 0);
}

// Every element splits once at most per step, and a split never makes a
// route longer: this many splits cannot be reached by a consistent run.
constexpr int kMaxTeilungen = 100000;

}  // namespace

CHolRunBuendel* CHolRunBuendel::Teile(CSubBlockOutl* X, int16_t a, CHolRunAbschnittListe& liste) {
    POSITION pos = m_Abschnitte.GetHeadPosition();
    POSITION treffer = nullptr;
    while (pos != nullptr) {
        const POSITION hier = pos;
        if (m_Abschnitte.GetNext(pos)->m_Weg.Enthaelt(X)) {
            treffer = hier;
            break;
        }
    }
    if (treffer == nullptr) {
        return nullptr;
    }
    CHolRunAbschnitt* e = m_Abschnitte.GetAt(treffer);
    CHolRunAbschnitt* neu = e->Teile(X, a);
    if (neu != nullptr) {
        const POSITION inListe = liste.Find(e);
        if (inListe != nullptr) {
            liste.InsertAfter(inListe, neu);
        } else {
            liste.AddTail(neu);
        }
    }
    auto* rest = new CHolRunBuendel;
    if (neu != nullptr) {
        rest->m_Abschnitte.AddTail(neu);
    }
    // The elements after the split one move with the new element.
    POSITION weiter = treffer;
    m_Abschnitte.GetNext(weiter);
    while (weiter != nullptr) {
        const POSITION hier = weiter;
        rest->m_Abschnitte.AddTail(m_Abschnitte.GetNext(weiter));
        m_Abschnitte.RemoveAt(hier);
    }
    if (rest->m_Abschnitte.IsEmpty()) {
        delete rest;
        return nullptr;
    }
    return rest;
}

void CHolRunBuendel::Anhaengen(const CHolRunBuendel& anderer) {
    if (anderer.m_Abschnitte.IsEmpty()) {
        return;
    }
    for (POSITION pos = anderer.m_Abschnitte.GetHeadPosition(); pos != nullptr;) {
        m_Abschnitte.AddTail(anderer.m_Abschnitte.GetNext(pos));
    }
    m_bGruppiert = 0;
}

INT_PTR CHolRunBuendel::GetAnzahlWege() const {
    INT_PTR n = 0;
    for (POSITION pos = m_Abschnitte.GetHeadPosition(); pos != nullptr;) {
        n += m_Abschnitte.GetNext(pos)->m_Weg.GetSize();
    }
    return n;
}

bool CHolRunBuendel::Kreuzt(const CAnfahrPunkt& r) const {
    if (!IsQuerend(r)) {
        return false;
    }
    const bool gemischt = IsUngeradeKante(r.m_VonKante) != IsUngeradeKante(r.m_ZuKante);
    const int16_t gerade = IsGeradeKante(r.m_VonKante) != 0 ? r.m_VonKante : r.m_ZuKante;
    for (POSITION pos = m_Abschnitte.GetHeadPosition(); pos != nullptr;) {
        const CAnfahrPunktArray& weg = m_Abschnitte.GetNext(pos)->m_Weg;
        for (INT_PTR i = 0; i < weg.GetSize(); ++i) {
            const CAnfahrPunkt& t = weg.GetAt(i);
            if (t.m_pBlock != r.m_pBlock || !IsQuerend(t)) {
                continue;
            }
            // A straight passage between the pair edges is crossed by any
            // step; a turn into a cross edge by a step through its pair edge.
            if (IsGeradeKante(t.m_VonKante) != 0 && IsGeradeKante(t.m_ZuKante) != 0 &&
                t.m_VonKante == (t.m_ZuKante ^ 2)) {
                return true;
            }
            if (gemischt && (gerade == t.m_VonKante || gerade == t.m_ZuKante)) {
                return true;
            }
        }
    }
    return false;
}

bool CHolRunBuendel::KreuztAlle(const CHolRunAbschnitt& e) const {
    if (e.m_Weg.GetSize() == 0) {
        return false;
    }
    for (INT_PTR i = 0; i < e.m_Weg.GetSize(); ++i) {
        if (!Kreuzt(e.m_Weg.GetAt(i))) {
            return false;
        }
    }
    return true;
}

bool CHolRunBuendel::KreuztBuendel(const CHolRunBuendel& anderer) const {
    if (m_Abschnitte.IsEmpty()) {
        return false;
    }
    for (POSITION pos = m_Abschnitte.GetHeadPosition(); pos != nullptr;) {
        const CAnfahrPunktArray& weg = m_Abschnitte.GetNext(pos)->m_Weg;
        for (INT_PTR i = 0; i < weg.GetSize(); ++i) {
            if (!anderer.Kreuzt(weg.GetAt(i))) {
                return false;
            }
        }
    }
    return true;
}

void CHolRunBuendel::HaltZurueck() {
    for (POSITION pos = m_Abschnitte.GetHeadPosition(); pos != nullptr;) {
        m_Abschnitte.GetNext(pos)->m_bZurueckgehalten = 1;
    }
}

bool CHolRunBuendel::HatGemeinsameWege(const CHolRunAbschnitt& e) const {
    for (POSITION pos = m_Abschnitte.GetHeadPosition(); pos != nullptr;) {
        if (CAnfahrPunktArray::HatGemeinsameKante(m_Abschnitte.GetNext(pos)->m_Weg, e.m_Weg)) {
            return true;
        }
    }
    return false;
}

void TeileAnGemeinsamenBloecken(const std::vector<CHolRunBuendel*>& buendel,
                                CHolRunAbschnittListe& liste) {
    CAnfahrPunktArray enden;
    for (CHolRunBuendel* b : buendel) {
        for (POSITION pos = b->m_Abschnitte.GetHeadPosition(); pos != nullptr;) {
            const CAnfahrPunktArray& weg = b->m_Abschnitte.GetNext(pos)->m_Weg;
            if (weg.GetSize() > 0) {
                enden.Add(weg.GetAt(weg.GetUpperBound()));
            }
        }
    }
    TeileHolRunsAnEnden(buendel, enden, liste);
}

void TeileHolRunsAnEnden(const std::vector<CHolRunBuendel*>& buendel,
                         const CAnfahrPunktArray& enden, CHolRunAbschnittListe& liste) {
    int teilungen = 0;
    for (CHolRunBuendel* b : buendel) {
        for (POSITION pos = b->m_Abschnitte.GetHeadPosition(); pos != nullptr;) {
            const POSITION hier = pos;
            CHolRunAbschnitt* F = b->m_Abschnitte.GetNext(pos);
            for (INT_PTR i = 0; i < F->m_Weg.GetSize() && teilungen < kMaxTeilungen; ++i) {
                const CAnfahrPunkt r = F->m_Weg.GetAt(i);
                const bool letzter = i == F->m_Weg.GetUpperBound();
                for (INT_PTR k = 0; k < enden.GetSize(); ++k) {
                    const CAnfahrPunkt& w = enden.GetAt(k);
                    if (w.m_pBlock != r.m_pBlock) {
                        continue;
                    }
                    // The element's own end where the other ends as well
                    // stays whole.
                    const bool bleibt = IsUngeradeKante(w.m_ZuKante) != 0
                                            ? letzter && IsUngeradeKante(r.m_ZuKante) != 0
                                            : letzter && r.m_ZuKante == w.m_ZuKante;
                    if (bleibt) {
                        continue;
                    }
                    CHolRunAbschnitt* neu = F->Teile(w.m_pBlock, w.m_ZuKante);
                    if (neu == nullptr) {
                        continue;
                    }
                    ++teilungen;
                    b->m_Abschnitte.InsertAfter(hier, neu);
                    const POSITION inListe = liste.Find(F);
                    if (inListe != nullptr) {
                        liste.InsertAfter(inListe, neu);
                    } else {
                        liste.AddTail(neu);
                    }
                    // The scan goes on behind i in what is left of F, then
                    // in the new element.
                    pos = b->m_Abschnitte.Find(neu, hier);
                    break;
                }
            }
        }
    }
}
