// The two ends of a figure: given groups of layers go to the end they lie
// at, the other ends get a layer fitted to the cap beyond the centre line's
// end rib, and a start and an end layer that contradict each other are
// resolved.

#include <algorithm>

#include "geometry/ContourPaths.h"
#include "vaskort/konturen/Kontur.h"

namespace {

// The layer fitting may go this far past the given positions.
constexpr double kLagenGrenze = 10.0;
// A rib layer whose side distances to a given layer at the other end differ
// by more than this factor is fitted again beyond the given layer.
constexpr double kSeitenVerhaeltnis = 4.0;

}  // namespace

// Does nothing once the list holds layers, so a second call keeps the first result. The given
// groups have to go first: they raise m_StartLagenVorhanden and m_EndLagenVorhanden, and
// RippenLagenSetzen fits a layer only at an end whose flag is still 0.
void CKontur::StartUndEndLagenSetzen() {
    if (!m_Stichlagen.IsEmpty()) {
        return;
    }
    VorgabeLagenEinordnen();
    RippenLagenSetzen();
}

// Judges the group by its head layer alone: the distances from its two ends to the ends of the
// start rib are added up and compared with the same sum for the end rib. A tie, an empty group or
// a missing rib gives false, which VorgabeLagenEinordnen takes as the end.
bool CKontur::GruppeAmMittelLinienStart(const CTypedObList<CLage>& gruppe) const {
    CSplinePos s1, s2, e1, e2;
    if (gruppe.IsEmpty() || !StartRippe(s2, s1) || !EndRippe(e1, e2)) {
        return false;
    }
    const CLage& l = *gruppe.GetHead();
    // Measured both ways round the contour and the shorter taken, so positions on either side of
    // the contour's start point still count as close.
    auto d = [&](const CSplinePos& a, const CSplinePos& b) {
        return std::min(m_Kurve->GetDistanceBetweenPos(a, b, 0),
                        m_Kurve->GetDistanceBetweenPos(a, b, 1));
    };
    const double amStart = d(l.m_Pos1, s2) + d(l.m_Pos2, s1);
    const double amEnde = d(l.m_Pos1, e1) + d(l.m_Pos2, e2);
    return amStart < amEnde;
}

void CKontur::VorgabeLagenEinordnen() {
    for (CLagenListe* gruppe : {&m_VorgabeLagen1, &m_VorgabeLagen2}) {
        if (gruppe->IsEmpty()) {
            continue;
        }
        const bool amStart = GruppeAmMittelLinienStart(*gruppe);
        // The first group to claim an end keeps it; a second group lying at the same end is not
        // moved to the other one.
        if ((amStart ? m_StartLagenVorhanden : m_EndLagenVorhanden) == 0) {
            GruppeEinordnen(*gruppe, amStart);
        }
    }
}

void CKontur::GruppeEinordnen(const CLagenListe& gruppe, bool amStart) {
    (amStart ? m_StartLagenVorhanden : m_EndLagenVorhanden) = 1;
    int16_t& anzahl = amStart ? m_AnzahlStartLagen : m_AnzahlEndLagen;
    anzahl = 0;
    // Walking from the tail leaves the group's tail innermost at either end: a group A, B, C
    // becomes A, B, C at the head of the list, but C, B, A at its tail. m_Stichlagen owns the
    // copies; the group keeps its own layers.
    for (POSITION pos = gruppe.GetTailPosition(); pos != nullptr;) {
        auto lage = std::make_unique<CLage>(*gruppe.GetPrev(pos));
        if (amStart) {
            lage->m_MittelPos = CSplinePos(0.0, -1);
            lage->Umdrehen();
            lage->m_Art = CLage::Start;
            m_Stichlagen.AddHead(lage.release());
        } else {
            lage->m_Art = CLage::Ende;
            m_Stichlagen.AddTail(lage.release());
        }
        ++anzahl;
    }
}

void CKontur::RandLageSetzen(bool amStart, const CSplinePos& pos1, const CSplinePos& pos2,
                             uint16_t art) {
    auto lage = std::make_unique<CLage>();
    lage->m_Pos1 = pos1;
    lage->m_Pos2 = pos2;
    lage->m_Art = art;
    if (amStart) {
        m_Stichlagen.AddHead(lage.release());
        m_StartLagenVorhanden = 1;
        m_AnzahlStartLagen = 1;
    } else {
        m_Stichlagen.AddTail(lage.release());
        m_EndLagenVorhanden = 1;
        m_AnzahlEndLagen = 1;
    }
}

bool CKontur::RippenLagenSetzen() {
    if (!MittelLinieVorhanden()) {
        return false;
    }
    // Noted before any rib layer is set, because RandLageSetzen raises the same flags and the
    // steps below must still tell given layers from fitted ones.
    const bool startGegeben = m_StartLagenVorhanden != 0;
    const bool endeGegeben = m_EndLagenVorhanden != 0;
    CSplinePos a, b, ca, cb;
    if (!startGegeben && StartRippe(a, b) &&
        FindContourCut(&ca, &cb, m_Punkte.get(), *m_Kurve, a, b, m_Abstand, kLagenGrenze)) {
        RandLageSetzen(true, cb, ca, CLage::Start);
    }
    if (!endeGegeben && EndRippe(a, b) &&
        FindContourCut(&ca, &cb, m_Punkte.get(), *m_Kurve, a, b, m_Abstand, kLagenGrenze)) {
        RandLageSetzen(false, ca, cb, CLage::Ende);
    }

    const CSpline& k = *m_Kurve;
    const CLage* f = ErsteStartLage();
    const CLage* g = ErsteEndLage();
    if (f != nullptr && g != nullptr) {
        // Unless only the end was given, the start layer wins and an end layer without both ends
        // on its fill side costs the end run a layer. With only the end given the test is turned
        // round, so the fitted start layer goes.
        if (!(endeGegeben && !startGegeben)) {
            if (!k.IsPosBetween(g->m_Pos1, f->m_Pos2, f->m_Pos1) ||
                !k.IsPosBetween(g->m_Pos2, f->m_Pos2, f->m_Pos1)) {
                delete m_Stichlagen.RemoveTail();
                if (--m_AnzahlEndLagen <= 0) {
                    m_AnzahlEndLagen = 0;
                    m_EndLagenVorhanden = 0;
                }
            }
        } else if (!k.IsPosBetween(f->m_Pos1, g->m_Pos1, g->m_Pos2) ||
                   !k.IsPosBetween(f->m_Pos2, g->m_Pos1, g->m_Pos2)) {
            delete m_Stichlagen.RemoveHead();
            if (--m_AnzahlStartLagen <= 0) {
                m_AnzahlStartLagen = 0;
                m_StartLagenVorhanden = 0;
            }
        }
    }

    // Balance a rib layer against a given layer at the other end.
    if (startGegeben != endeGegeben) {
        // Fetched anew, as the layer behind f or g may just have been deleted.
        CLage* e = startGegeben ? ErsteStartLage() : ErsteEndLage();
        CLage* r = startGegeben ? ErsteEndLage() : ErsteStartLage();
        if (e != nullptr && r != nullptr && r != e) {
            const double u = startGegeben ? k.GetDistanceBetweenPos(e->m_Pos2, r->m_Pos2, 1)
                                          : k.GetDistanceBetweenPos(r->m_Pos2, e->m_Pos2, 1);
            const double v = startGegeben ? k.GetDistanceBetweenPos(r->m_Pos1, e->m_Pos1, 1)
                                          : k.GetDistanceBetweenPos(e->m_Pos1, r->m_Pos1, 1);
            // Written as products, so a side of length 0 needs no division. With u = 900 and v =
            // 200 the layer is fitted again (900 > 800); with u = 700 it stays. Only the two
            // positions change, and a failed fit leaves them alone.
            if (u > kSeitenVerhaeltnis * v || kSeitenVerhaeltnis * u < v) {
                if (startGegeben &&
                    FindFallbackCut(k, e->m_Pos1, e->m_Pos2, kLagenGrenze, &ca, &cb)) {
                    r->m_Pos1 = ca;
                    r->m_Pos2 = cb;
                } else if (!startGegeben &&
                           FindFallbackCut(k, e->m_Pos2, e->m_Pos1, kLagenGrenze, &ca, &cb)) {
                    r->m_Pos1 = cb;
                    r->m_Pos2 = ca;
                }
            }
        }
    }
    return true;
}
