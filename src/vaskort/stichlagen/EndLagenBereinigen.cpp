// End-layer trimming: a start or end layer across a thin tip that is shorter
// than Abstand is replaced by a layer of about that length found between it
// and its neighbour, or dropped when the search runs out.

#include "vaskort/konturen/Kontur.h"

namespace {

// The walk steps ahead in this share of the gap to the neighbour ...
constexpr double kSchrittAnteil = 0.1;
// ... at most this many times before the first halving ...
constexpr int kMaxSchritteVor = 10;
// ... and stops once it has halved its step more often than this.
constexpr int kMaxHalbierungen = 4;
// After dropping an end layer, the next one goes too when it turns less than
// this against the layer two further in (degrees).
constexpr double kFolgeWinkel = 45.0;

}  // namespace

void CKontur::EndLagenBereinigen() {
    for (bool amStart : {true, false}) {
        bool entfernen = false;
        if (!RandLageAnpassen(amStart, entfernen) || !entfernen) {
            continue;
        }
        auto randEntfernen = [&] {
            if (amStart) {
                delete m_Stichlagen.RemoveHead();
            } else {
                delete m_Stichlagen.RemoveTail();
            }
        };
        if (m_Stichlagen.GetCount() < 3) {
            randEntfernen();
            continue;
        }
        POSITION pos = amStart ? m_Stichlagen.GetHeadPosition() : m_Stichlagen.GetTailPosition();
        const CLage* rand = amStart ? m_Stichlagen.GetNext(pos) : m_Stichlagen.GetPrev(pos);
        if (amStart) {
            m_Stichlagen.GetNext(pos);
        } else {
            m_Stichlagen.GetPrev(pos);
        }
        const CLage* dritte = m_Stichlagen.GetAt(pos);
        const double w = amStart ? LagenWinkel(*rand, *dritte) : LagenWinkel(*dritte, *rand);
        randEntfernen();
        if (w < kFolgeWinkel && RandLageAnpassen(amStart, entfernen) && entfernen) {
            randEntfernen();
        }
    }
}

bool CKontur::StartLageAnpassen(bool& entfernen) {
    return RandLageAnpassen(true, entfernen);
}

bool CKontur::EndLageAnpassen(bool& entfernen) {
    return RandLageAnpassen(false, entfernen);
}

bool CKontur::RandLageAnpassen(bool amStart, bool& entfernen) {
    entfernen = false;
    if (m_Stichlagen.GetCount() < 2) {
        return false;
    }
    const CSpline& k = *m_Kurve;
    CLage* e = amStart ? m_Stichlagen.GetHead() : m_Stichlagen.GetTail();
    POSITION npos = amStart ? m_Stichlagen.GetHeadPosition() : m_Stichlagen.GetTailPosition();
    if (amStart) {
        m_Stichlagen.GetNext(npos);
    } else {
        m_Stichlagen.GetPrev(npos);
    }
    const CLage* m = m_Stichlagen.GetAt(npos);
    const double lenE = e->Laenge(k);
    if (lenE >= m_Abstand) {
        return false;
    }
    const double d1 = amStart ? k.GetDistanceBetweenPos(m->m_Pos1, e->m_Pos1, 1)
                              : k.GetDistanceBetweenPos(e->m_Pos1, m->m_Pos1, 1);
    const double d2 = amStart ? k.GetDistanceBetweenPos(e->m_Pos2, m->m_Pos2, 1)
                              : k.GetDistanceBetweenPos(m->m_Pos2, e->m_Pos2, 1);
    const CLage& erste = amStart ? *e : *m;
    const CLage& zweite = amStart ? *m : *e;
    const int16_t sinn = Drehsinn(erste, zweite);

    // On the Pos2 side the start walks forwards and the end backwards; on
    // the Pos1 side the other way round.
    const bool seite2 = d2 < d1;
    const double richtung = (seite2 == amStart) ? 1.0 : -1.0;
    double s = k.GetLengthAtPos(seite2 ? e->m_Pos2 : e->m_Pos1);
    double schritt = (seite2 ? d2 : d1) * kSchrittAnteil;
    const double gesamt = k.GetLength();
    auto bewegen = [&](double ds) {
        s += ds;
        if (s < 0.0) {
            s += gesamt;
        } else if (s > gesamt) {
            s -= gesamt;
        }
    };
    const CFloatVect eRichtung = e->Richtung(k);
    const CFloatVect ePos2 = k.GetPointAtPos(e->m_Pos2);

    CLage best(*e);
    double bestLen = lenE;
    double last = lenE;
    int vor = 0;
    int halbierungen = 0;
    bool ergebnis = false;
    while (true) {
        if (last < m_Abstand) {
            bewegen(richtung * schritt);
            if (++vor >= kMaxSchritteVor && halbierungen == 0) {
                entfernen = true;
                break;
            }
        } else {
            schritt *= 0.5;
            bewegen(-richtung * schritt);
            ++halbierungen;
        }
        const CSplinePos q = k.GetPos(s);
        const bool imBereich = amStart ? k.IsPosBetween(q, m->m_Pos1, m->m_Pos2)
                                       : k.IsPosBetween(q, m->m_Pos2, m->m_Pos1);
        if (!imBereich) {
            entfernen = true;
            break;
        }
        const double seite = eRichtung.Cross(k.GetPointAtPos(q) - ePos2);
        if (amStart ? !(seite > 0.0) : !(seite < 0.0)) {
            last = 0.0;
        } else {
            CLage n;
            if (!LageZwischenLagen(erste, zweite, q, sinn, n)) {
                break;
            }
            last = n.Laenge(k);
            if (bestLen < m_Abstand && last > bestLen) {
                best = n;
                bestLen = last;
                ergebnis = true;
            }
            if (bestLen >= m_Abstand && last >= m_Abstand && last < bestLen) {
                best = n;
                bestLen = last;
                ergebnis = true;
            }
        }
        if (halbierungen > kMaxHalbierungen) {
            break;
        }
    }
    const uint16_t art = e->m_Art;
    *e = best;
    // The new layer keeps the end layer's kind (Start or Ende).
    e->m_Art = art;
    return ergebnis;
}
