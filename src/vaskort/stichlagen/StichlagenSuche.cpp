// The stitch-layer search of a contour: its order of steps, the given layers
// a caller hands in, and the bookkeeping of the start and end runs at the
// head and the tail of Stichlagen.

#include "vaskort/konturen/Kontur.h"

// Runs the whole search for one contour and returns true once the layers are set. The contour must
// not be marked invalid, and its last point must repeat the first exactly; otherwise the search
// ends after StichlagenLoeschen has already run. Without a usable middle line,
// StichlagenOhneMittelLinie does the work and its result is passed on. Start and end layers are
// set before the groups are formed, and m_LagenBerechnet comes last, because
// VorgabeLageHinzufuegen ignores new layers once it is set.
bool CKontur::StichlagenSuchen() {
    StichlagenLoeschen(false);
    if (m_Ungueltig != 0) {
        return false;
    }
    const CSFloatVectArray& punkte = *m_Punkte;
    if (punkte.GetSize() == 0 || punkte.GetAt(0).x != punkte.GetLast().x ||
        punkte.GetAt(0).y != punkte.GetLast().y) {
        return false;
    }
    if ((!MittelLinieVorhanden() && !MittelLinieBerechnen()) || MittelLinieUnbrauchbar()) {
        return StichlagenOhneMittelLinie();
    }
    StartUndEndLagenSetzen();
    IntervalleUndGruppenBilden();
    LagenGruppenBilden();
    StichlagenVerfeinern();
    EndLagenBereinigen();
    m_LagenBerechnet = 1;
    return true;
}

void CKontur::VorgabeLageHinzufuegen(CSplinePos a, CSplinePos b) {
    if (m_LagenBerechnet != 0) {
        return;
    }
    // The closing node n of a closed curve is the same place as node 0. With n = 8, an end at
    // segment 8 becomes segment 0; negative segments pass unchanged.
    const int n = m_Kurve->GetSegmentCount();
    if (a.segment >= n) {
        a.segment = int16_t(a.segment - n);
    }
    if (b.segment >= n) {
        b.segment = int16_t(b.segment - n);
    }
    CLagenListe gruppe;
    auto lage = std::make_unique<CLage>();
    lage->m_Pos1 = a;
    lage->m_Pos2 = b;
    gruppe.AddTail(lage.release());
    // The local list is only a carrier, since VorgabeGruppeSetzen stores copies of its layers.
    VorgabeGruppeSetzen(gruppe);
}

void CKontur::VorgabeLageHinzufuegen(int16_t knotenA, int16_t knotenB) {
    VorgabeLageHinzufuegen(CSplinePos(0.0, knotenA), CSplinePos(0.0, knotenB));
}

// Keeps at most one group for each end of the middle line, in whichever of the two lists is free.
// A new group replaces the one at its own end: with list 1 at the start and list 2 at the end, a
// new end group clears and refills list 2.
void CKontur::VorgabeGruppeSetzen(const CTypedObList<CLage>& gruppe) {
    if (!MittelLinieVorhanden()) {
        MittelLinieBerechnen();
    }
    if (MittelLinieVorhanden()) {
        const bool seite = GruppeAmMittelLinienStart(gruppe);
        if (!m_VorgabeLagen1.IsEmpty() && GruppeAmMittelLinienStart(m_VorgabeLagen1) == seite) {
            m_VorgabeLagen1.DeleteAll();
        }
        // List 2 also goes when both lists lie at the same end, which can happen if they were
        // filled before a middle line existed.
        if (!m_VorgabeLagen2.IsEmpty() &&
            (GruppeAmMittelLinienStart(m_VorgabeLagen2) == seite ||
             (!m_VorgabeLagen1.IsEmpty() && GruppeAmMittelLinienStart(m_VorgabeLagen1) ==
                                                GruppeAmMittelLinienStart(m_VorgabeLagen2)))) {
            m_VorgabeLagen2.DeleteAll();
        }
    } else if (!m_VorgabeLagen1.IsEmpty() && !m_VorgabeLagen2.IsEmpty()) {
        // Without a middle line the ends can't be told apart, so the second group gives way to the
        // new one.
        m_VorgabeLagen2.DeleteAll();
    }
    CLagenListe* ziel = m_VorgabeLagen1.IsEmpty()   ? &m_VorgabeLagen1
                        : m_VorgabeLagen2.IsEmpty() ? &m_VorgabeLagen2
                                                    : nullptr;
    if (ziel == nullptr) {
        return;  // a third group has no place
    }
    for (POSITION pos = gruppe.GetHeadPosition(); pos != nullptr;) {
        ziel->AddTail(new CLage(*gruppe.GetNext(pos)));
    }
}

// andere must be a different contour, because the own lists are emptied before anything is copied.
void CKontur::VorgabeLagenKopieren(const CKontur& andere) {
    m_VorgabeLagen1.DeleteAll();
    m_VorgabeLagen2.DeleteAll();
    for (auto [ziel, quelle] : {std::pair{&m_VorgabeLagen1, &andere.m_VorgabeLagen1},
                                std::pair{&m_VorgabeLagen2, &andere.m_VorgabeLagen2}}) {
        for (POSITION pos = quelle->GetHeadPosition(); pos != nullptr;) {
            ziel->AddTail(new CLage(*quelle->GetNext(pos)));
        }
    }
}

// Returns the start layer furthest from the head within the unbroken run, not the head itself.
// With a count of 3 and only the first two layers marked as start, the second is returned.
CLage* CKontur::ErsteStartLage() const {
    if (m_StartLagenVorhanden == 0) {
        return nullptr;
    }
    CLage* ergebnis = nullptr;
    int i = 1;
    for (POSITION pos = m_Stichlagen.GetHeadPosition(); pos != nullptr && i <= m_AnzahlStartLagen;
         ++i) {
        CLage* lage = m_Stichlagen.GetNext(pos);
        if (!lage->IstStart()) {
            break;
        }
        ergebnis = lage;
    }
    return ergebnis;
}

// Mirrors ErsteStartLage from the tail: the result is the end layer furthest from the tail.
CLage* CKontur::ErsteEndLage() const {
    if (m_EndLagenVorhanden == 0) {
        return nullptr;
    }
    CLage* ergebnis = nullptr;
    int i = 1;
    for (POSITION pos = m_Stichlagen.GetTailPosition(); pos != nullptr && i <= m_AnzahlEndLagen;
         ++i) {
        CLage* lage = m_Stichlagen.GetPrev(pos);
        if (!lage->IstEnde()) {
            break;
        }
        ergebnis = lage;
    }
    return ergebnis;
}

void CKontur::LageEntfernen(POSITION pos, CLage* lage) {
    // A layer with a place on the middle line is deleted without touching the counts.
    if (lage->m_MittelPos.segment >= 0) {
        m_Stichlagen.DeleteAt(pos);
        return;
    }
    if (m_StartLagenVorhanden != 0) {
        int i = 1;
        for (POSITION p = m_Stichlagen.GetHeadPosition(); p != nullptr; ++i) {
            // The walk also corrects the count: if the run breaks off at layer 3,
            // m_AnzahlStartLagen becomes 2.
            if (i > m_AnzahlStartLagen) {
                break;
            }
            const CLage* l = m_Stichlagen.GetNext(p);
            if (l->m_Art != CLage::Start) {
                m_AnzahlStartLagen = int16_t(i - 1);
                break;
            }
            if (l == lage) {
                if (i == 1) {
                    return;  // the first start layer stays
                }
                --m_AnzahlStartLagen;
                break;
            }
        }
    }
    if (m_EndLagenVorhanden != 0 && m_AnzahlEndLagen >= 1 &&
        m_Stichlagen.GetTail()->m_Art != CLage::Ende) {
        m_AnzahlEndLagen = 0;
    }
    m_Stichlagen.DeleteAt(pos);
}

// The contour is taken to run from the head's m_Pos1 over its m_Pos2 to the tail's m_Pos2 and
// m_Pos1, then back. With fewer than two layers there is no start side to compare, so the answer
// is false.
bool CKontur::LiegtPositionAmStart(const CSplinePos& p) const {
    if (m_Stichlagen.GetCount() < 2) {
        return false;
    }
    const CLage& h = *m_Stichlagen.GetHead();
    const CLage& t = *m_Stichlagen.GetTail();
    const CSpline& k = *m_Kurve;
    if (k.IsPosBetween(p, h.m_Pos1, h.m_Pos2)) {
        return true;
    }
    if (k.IsPosBetween(p, t.m_Pos2, t.m_Pos1)) {
        return false;
    }
    // Between the two layers the nearer one decides. A position 3 after the head and 7 before the
    // tail gives 7 > 3 and belongs to the start; a tie goes to the end.
    if (k.IsPosBetween(p, h.m_Pos2, t.m_Pos2)) {
        return k.GetDistanceBetweenPos(p, t.m_Pos2, 1) > k.GetDistanceBetweenPos(h.m_Pos2, p, 1);
    }
    if (k.IsPosBetween(p, t.m_Pos1, h.m_Pos1)) {
        return k.GetDistanceBetweenPos(t.m_Pos1, p, 1) > k.GetDistanceBetweenPos(p, h.m_Pos1, 1);
    }
    return true;
}
