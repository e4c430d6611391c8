// Over-rotation at the ends: when the layers after the start run first turn
// away from the start layer's direction and then come back to it, the layers
// before the place where that direction is reached again go; likewise before
// the end run.

#include <memory>

#include "platform/core/Trace.h"
#include "vaskort/konturen/Kontur.h"

namespace {

// A layer beyond this angle to the start or end layer ends the walk.
constexpr double kUmkehrWinkel = 90.0;
// Fractions of the turn this close to its ends take the neighbour itself.
constexpr double kAnteilNah = 0.01;
constexpr double kAnteilFern = 0.99;

// Whether the angle ziel lies within the turn from von to bis in the sense s
// (s = -1: the angle grows, s = +1: it shrinks, ends included), and where.
bool DrehAnteil(double von, double bis, double ziel, int16_t s, double& f) {
    // One added turn is enough as long as both angles come from the same range of 360 degrees.
    auto umlauf = [](double x) { return x < 0.0 ? x + 360.0 : x; };
    // Turning with growing angle from 350 to 20 gives a span of 30; a target of 5 lies 15 along
    // it, so f is 0.5.
    const double spanne = s < 0 ? umlauf(bis - von) : umlauf(von - bis);
    const double weg = s < 0 ? umlauf(ziel - von) : umlauf(von - ziel);
    if (weg > spanne) {
        return false;
    }
    // With a span of zero the target equals both ends, and f = 0 avoids dividing by zero.
    f = spanne > 0.0 ? weg / spanne : 0.0;
    return true;
}

void Melden(const char* text) {
#ifdef VASKORT_TRACE
    TRACE("%s", text);
#else
    (void)text;
#endif
}

}  // namespace

// Walks from the first layer behind the start run towards the tail, looking for the step that
// turns back through the direction of the start layer. If it finds one, the layers between the
// head and that place are deleted. If the walk breaks off or runs out, the partial removal at the
// bottom gets its chance.
void CKontur::UeberdrehungAmStartEntfernen() {
    const CSpline& k = *m_Kurve;
    CLage* s = ErsteStartLage();
    CLage* a = nullptr;
    CLage* t = nullptr;
    POSITION aPos = nullptr;
    for (POSITION pos = m_Stichlagen.GetHeadPosition(); pos != nullptr;) {
        const POSITION p = pos;
        CLage* l = m_Stichlagen.GetNext(pos);
        if (l->m_MittelPos.segment < 0) {
            continue;
        }
        // a becomes the first layer behind the start run and t the last one, both counted just
        // among layers with a place on the middle line.
        if (a == nullptr && !l->IstStart()) {
            a = l;
            aPos = p;
        }
        t = l;
    }
    if (s == nullptr || a == nullptr || !m_MittelLinienKurve) {
        return;
    }
    const int16_t d = Drehsinn(*s, *a);
    // If the first layer does not turn away from the start layer, there is nothing to come back
    // from.
    if (d == 0) {
        return;
    }
    const CSplinePos mStart(0.0, 0);
    const CSplinePos mEnde = m_MittelLinienKurve->GetEndPos();
    const int16_t g = VergleicheDrehungZwischen(mStart, mEnde);
    const double wS = s->Winkel(k);

    CLage* prev = a;
    double wp = a->Winkel(k);
    POSITION pos = aPos;
    // This only steps past a, which already serves as the first prev.
    m_Stichlagen.GetNext(pos);
    while (pos != nullptr) {
        const POSITION ePos = pos;
        CLage* e = m_Stichlagen.GetNext(pos);
        const double we = e->Winkel(k);
        const int16_t dt = Drehsinn(*prev, *e);
        int16_t sinn = 0;
        // A layer without a place on the middle line can't be compared along it, so its turn is
        // measured from t. If that runs against the turn g of the whole middle line, the walk
        // ends.
        if (e->m_MittelPos.segment < 0) {
            sinn = t != nullptr ? Drehsinn(*t, *e) : int16_t(0);
            if (sinn * g < 0) {
                break;
            }
        } else {
            // Once the middle line turns both ways, the sense between a and e is no longer clear,
            // so the walk ends here.
            if (BeidseitigeDrehungZwischen(a->m_MittelPos, e->m_MittelPos) ||
                LagenWinkel(*s, *e) > kUmkehrWinkel) {
                break;
            }
            sinn = VergleicheDrehungZwischenLagen(*a, *e);
            // If the middle line shows no turn, the directions of the two layers decide.
            if (sinn == 0) {
                sinn = Drehsinn(*a, *e);
            }
        }
        if (sinn == 0) {
            prev = e;
            wp = we;
            continue;
        }
        double f = 0.0;
        // The step itself must turn like the whole way since a, against the first turn d, and pass
        // the start angle. With the start layer at 90, prev at 85 and e at 95, f is 5 / 10 = 0.5.
        if (dt == sinn && sinn * d < 0 && DrehAnteil(wp, we, wS, sinn, f)) {
            const CLage* ziel = nullptr;
            // Well inside the step a new layer with the start direction is inserted; near its ends
            // an existing layer is close enough, which avoids two layers almost on top of each
            // other.
            if (f > kAnteilNah && f < kAnteilFern) {
                auto neu = std::make_unique<CLage>();
                // Nothing has been deleted yet, so a failure here leaves the layers as they were.
                if (!ZwischenLage(*prev, *e, *neu, f, sinn)) {
                    return;
                }
                // The pointer is taken before release hands the layer to the list, since neu is
                // empty afterwards.
                ziel = neu.get();
                m_Stichlagen.InsertBefore(ePos, neu.release());
            } else if (f < kAnteilNah) {
                ziel = prev;
            } else if (f > kAnteilFern) {
                ziel = e;
            } else {
                return;  // exactly at one of the two fractions
            }
            // The head stays, and its successor is deleted until ziel follows it directly. If ziel
            // is the head itself, nothing is deleted.
            while (m_Stichlagen.GetHead() != ziel) {
                POSITION p = m_Stichlagen.GetHeadPosition();
                m_Stichlagen.GetNext(p);
                if (p == nullptr || m_Stichlagen.GetAt(p) == ziel) {
                    break;
                }
                m_Stichlagen.DeleteAt(p);
            }
            // The literal is split because the b that follows would otherwise be read as part of
            // the hex escape.
            Melden("\xDC" "berdrehung bei Start wird entfernt\n");
            return;
        }
        if (e->IstEnde()) {
            break;
        }
        prev = e;
        wp = we;
    }

    // Partial removal.
    const CLage* kk = nullptr;
    // With little turn in the middle line, its whole length decides how far the removal may reach.
    // kk is the layer at which it stops.
    if (GeringeDrehung(m_MittelLinienStuecke, *m_MittelLinienKurve, mStart, mEnde)) {
        const CLage* l = m_Stichlagen.GetTail();
        const int16_t u = t != nullptr ? Drehsinn(*t, *l) : int16_t(0);
        if (g != 0 && g * d < 0) {
            // The tail is taken only if it turns on from t in the sense of the middle line;
            // otherwise t is the limit.
            kk = u == 0 || u * g <= 0 ? t : l;
        } else if (g == 0 && u != 0 && u * d < 0) {
            kk = l;
        } else {
            return;
        }
    } else {
        // With more turn, only the stretch up to p counts, and it must turn to one side and
        // against d.
        const CSplinePos p = PositionNachDrehungVor(m_MittelLinienStuecke, *m_MittelLinienKurve,
                                                    CMittelLinienIntervall(mStart, mEnde));
        const int16_t h = p.segment >= 0 ? VergleicheDrehungZwischen(mStart, p) : int16_t(0);
        if (h != 0 && EinseitigeDrehungZwischen(mStart, p) && h * d < 0) {
            // kk ends as the last layer in sequence that does not lie beyond p. If there is none
            // it stays null, and the partial removal does nothing.
            for (POSITION q = aPos; q != nullptr;) {
                const CLage* l = m_Stichlagen.GetNext(q);
                if (l->m_MittelPos.segment < 0 || l->m_MittelPos > p) {
                    break;
                }
                kk = l;
            }
        }
    }
    UeberdrehungTeilweiseEntfernen(true, s, kk, d);
}

// Mirrors UeberdrehungAmStartEntfernen from the tail towards the head. Turns are still measured in
// list order, from the layer nearer the head to the one nearer the tail, so the signs mean the
// same in both methods.
void CKontur::UeberdrehungAmEndeEntfernen() {
    const CSpline& k = *m_Kurve;
    CLage* en = ErsteEndLage();
    CLage* b = nullptr;
    CLage* h = nullptr;
    POSITION bPos = nullptr;
    for (POSITION pos = m_Stichlagen.GetTailPosition(); pos != nullptr;) {
        const POSITION p = pos;
        CLage* l = m_Stichlagen.GetPrev(pos);
        if (l->m_MittelPos.segment < 0) {
            continue;
        }
        if (b == nullptr && !l->IstEnde()) {
            b = l;
            bPos = p;
        }
        h = l;
    }
    if (en == nullptr || b == nullptr || !m_MittelLinienKurve) {
        return;
    }
    const int16_t d = Drehsinn(*b, *en);
    if (d == 0) {
        return;
    }
    const CSplinePos mStart(0.0, 0);
    const CSplinePos mEnde = m_MittelLinienKurve->GetEndPos();
    const int16_t g = VergleicheDrehungZwischen(mStart, mEnde);
    const double wE = en->Winkel(k);

    CLage* next = b;
    double wn = b->Winkel(k);
    POSITION pos = bPos;
    m_Stichlagen.GetPrev(pos);
    while (pos != nullptr) {
        const POSITION ePos = pos;
        CLage* e = m_Stichlagen.GetPrev(pos);
        const double we = e->Winkel(k);
        const int16_t dt = Drehsinn(*e, *next);
        int16_t sinn = 0;
        if (e->m_MittelPos.segment < 0) {
            sinn = h != nullptr ? Drehsinn(*e, *h) : int16_t(0);
            if (sinn * g < 0) {
                break;
            }
        } else {
            if (BeidseitigeDrehungZwischen(e->m_MittelPos, b->m_MittelPos) ||
                LagenWinkel(*en, *e) > kUmkehrWinkel) {
                break;
            }
            sinn = VergleicheDrehungZwischenLagen(*e, *b);
            if (sinn == 0) {
                sinn = Drehsinn(*e, *b);
            }
        }
        if (sinn == 0) {
            next = e;
            wn = we;
            continue;
        }
        double f = 0.0;
        // The step runs from e to next, so f = 0 stands for e and f = 1 for next, although the
        // walk goes backwards.
        if (dt == sinn && sinn * d < 0 && DrehAnteil(we, wn, wE, sinn, f)) {
            const CLage* ziel = nullptr;
            if (f > kAnteilNah && f < kAnteilFern) {
                auto neu = std::make_unique<CLage>();
                if (!ZwischenLage(*e, *next, *neu, f, sinn)) {
                    return;
                }
                ziel = neu.get();
                // next follows e in the list, so the new layer goes behind e.
                m_Stichlagen.InsertAfter(ePos, neu.release());
            } else if (f < kAnteilNah) {
                ziel = e;
            } else if (f > kAnteilFern) {
                ziel = next;
            } else {
                return;
            }
            // Here the tail stays, and its predecessor is deleted until ziel stands directly
            // before it.
            while (m_Stichlagen.GetTail() != ziel) {
                POSITION p = m_Stichlagen.GetTailPosition();
                m_Stichlagen.GetPrev(p);
                if (p == nullptr || m_Stichlagen.GetAt(p) == ziel) {
                    break;
                }
                m_Stichlagen.DeleteAt(p);
            }
            Melden("\xDC" "berdrehung bei Ende wird entfernt\n");
            return;
        }
        if (e->IstStart()) {
            break;
        }
        next = e;
        wn = we;
    }

    const CLage* kk = nullptr;
    if (GeringeDrehung(m_MittelLinienStuecke, *m_MittelLinienKurve, mStart, mEnde)) {
        const CLage* l = m_Stichlagen.GetHead();
        const int16_t u = h != nullptr ? Drehsinn(*l, *h) : int16_t(0);
        if (g != 0 && g * d < 0) {
            // h is the layer nearest the head that has a place on the middle line; the head is
            // taken only if the turn from it to h follows g.
            kk = u == 0 || u * g <= 0 ? h : l;
        } else if (g == 0 && u != 0 && u * d < 0) {
            kk = l;
        } else {
            return;
        }
    } else {
        const CSplinePos p = PositionNachDrehungZurueck(m_MittelLinienStuecke, *m_MittelLinienKurve,
                                                        CMittelLinienIntervall(mStart, mEnde));
        const int16_t hs = p.segment >= 0 ? VergleicheDrehungZwischen(p, mEnde) : int16_t(0);
        if (hs != 0 && EinseitigeDrehungZwischen(p, mEnde) && hs * d < 0) {
            // Going backwards from b, kk ends as the last layer reached that does not lie before
            // p.
            for (POSITION q = bPos; q != nullptr;) {
                const CLage* l = m_Stichlagen.GetPrev(q);
                if (l->m_MittelPos.segment < 0 || l->m_MittelPos < p) {
                    break;
                }
                kk = l;
            }
        }
    }
    UeberdrehungTeilweiseEntfernen(false, en, kk, d);
}

// Deletes layers from the neighbour of the head or tail onwards until it meets k, which stays, or
// a layer on the other side of the direction of s.
void CKontur::UeberdrehungTeilweiseEntfernen(bool amStart, const CLage* s, const CLage* k,
                                             int16_t d) {
    if (k == nullptr || s == nullptr) {
        return;
    }
    // k must still deviate from s in the sense d, as the first layer did; otherwise nothing is
    // removed.
    if ((amStart ? Drehsinn(*s, *k) : Drehsinn(*k, *s)) != d) {
        return;
    }
    // The direction is fetched before the loop because s may be among the layers deleted when its
    // run has several.
    const CFloatVect r = s->Richtung(*m_Kurve);
    double c0 = 0.0;
    POSITION pos = amStart ? m_Stichlagen.GetHeadPosition() : m_Stichlagen.GetTailPosition();
    if (amStart) {
        m_Stichlagen.GetNext(pos);
    } else {
        m_Stichlagen.GetPrev(pos);
    }
    bool entfernt = false;
    while (pos != nullptr) {
        const POSITION xPos = pos;
        CLage* x = amStart ? m_Stichlagen.GetNext(pos) : m_Stichlagen.GetPrev(pos);
        if (x == k) {
            break;
        }
        const double c = r.Cross(x->Richtung(*m_Kurve));
        // A change of sign means that the direction of s was crossed. Values of 0.3, 0.2 and -0.1
        // delete two layers and stop at the third; c0 starts at zero, so the first layer can't
        // stop the walk.
        if (c * c0 < 0.0) {
            break;
        }
        c0 = c;
        m_Stichlagen.DeleteAt(xPos);
        entfernt = true;
    }
    if (entfernt) {
        Melden(amStart ? "\xDC" "berdrehung bei Start wird teilweise entfernt\n"
                       : "\xDC" "berdrehung bei Ende wird teilweise entfernt\n");
    }
}
