// Layers at marked segments: where a cut edge of the contour leaves the cap
// beyond the start or the end layer, a second start or end layer goes
// through the node where it leaves, turned towards the contour normal there.

#include <algorithm>
#include <cmath>
#include <memory>

#include "geometry/Transform2D.h"
#include "vaskort/konturen/Kontur.h"

namespace {

constexpr uint16_t kMarkeStart = 0x1000;
constexpr uint16_t kMarkeEnde = 0x2000;
// The cap's far end is widened by this share of the layer length, at most 2.
constexpr float kKappenAnteil = 0.05f;
constexpr float kKappenHoechstens = 2.0f;
// The layer turns towards the normal only beyond this angle (degrees), by
// what exceeds it, at most this much.
constexpr double kNormalenToleranz = 20.0;
constexpr double kMaxDrehung = 20.0;
// A new layer nearly parallel to the interpolated one at its far end (sine
// above this) is dropped.
constexpr double kParallelSinus = 0.77;

}  // namespace

void CKontur::MarkenLagenSetzen() {
    MarkenStartLageSetzen();
    MarkenEndLageSetzen();
}

void CKontur::MarkenStartLageSetzen() {
    MarkenLageSetzen(true);
}

void CKontur::MarkenEndLageSetzen() {
    MarkenLageSetzen(false);
}

void CKontur::MarkenLageSetzen(bool amStart) {
    if (m_Stichlagen.GetCount() < 2) {
        return;
    }
    const CSpline& k = *m_Kurve;
    const CSFloatVectArray& punkte = *m_Punkte;
    const int letzter = punkte.GetUpperBound();
    const int segmente = k.GetSegmentCount();
    CLage* c = amStart ? m_Stichlagen.GetHead() : m_Stichlagen.GetTail();

    // The cap: from c.Pos1 forward to c.Pos2 at the start, from c.Pos2
    // forward to c.Pos1 at the end; its far end widened past a node.
    const float tol = std::min(
        kKappenHoechstens,
        kKappenAnteil * float((k.GetPointAtPos(c->m_Pos1) - k.GetPointAtPos(c->m_Pos2)).GetLength()));
    const CSplinePos kappeVon = amStart ? c->m_Pos1 : c->m_Pos2;
    CSplinePos kappeBis = amStart ? c->m_Pos2 : c->m_Pos1;
    if (kappeBis.segment >= 0 && tol > k.GetSegmentLength(kappeBis.segment) - kappeBis.t) {
        kappeBis = CSplinePos(0.0, kappeBis.segment + 1 < segmente ? kappeBis.segment + 1 : 0);
    }
    int startMarken = 0;
    int endMarken = 0;
    int m = -1;
    int e = -1;
    for (int n = 0; n <= letzter; ++n) {
        const CSplinePos knoten(0.0, n < segmente ? n : 0);
        if (!k.IsPosBetween(knoten, kappeVon, kappeBis)) {
            continue;
        }
        const uint16_t art = punkte.GetAt(n).kind;
        if (n < letzter && (art & kMarkeStart) != 0) {
            ++startMarken;
            m = n;
        }
        if (n > 0 && (art & kMarkeEnde) != 0) {
            ++endMarken;
            e = n;
        }
    }
    if (startMarken + endMarken != 1) {
        return;
    }
    int r = 0;
    bool seite2 = false;
    if (startMarken == 1) {
        r = m + 1;
        if ((punkte.GetAt(r).kind & kMarkeEnde) == 0) {
            return;
        }
        if (r == letzter) {
            r = 0;
        }
        seite2 = amStart;
    } else {
        r = e - 1;
        if ((punkte.GetAt(r).kind & kMarkeStart) == 0) {
            return;
        }
        seite2 = !amStart;
    }
    const CSplinePos rPos(0.0, r);

    // The pair of neighbouring layers around R: earlier E, later L.
    POSITION wPos = nullptr;
    const CLage* frueher = nullptr;
    const CLage* spaeter = nullptr;
    {
        POSITION pos = amStart ? m_Stichlagen.GetHeadPosition() : m_Stichlagen.GetTailPosition();
        const CLage* v = amStart ? m_Stichlagen.GetNext(pos) : m_Stichlagen.GetPrev(pos);
        while (pos != nullptr) {
            const POSITION p = pos;
            const CLage* w = amStart ? m_Stichlagen.GetNext(pos) : m_Stichlagen.GetPrev(pos);
            const CLage* ef = amStart ? v : w;
            const CLage* ls = amStart ? w : v;
            if ((seite2 && k.IsPosBetween(rPos, ef->m_Pos2, ls->m_Pos2)) ||
                (!seite2 && k.IsPosBetween(rPos, ls->m_Pos1, ef->m_Pos1))) {
                wPos = p;
                frueher = ef;
                spaeter = ls;
                break;
            }
            v = w;
        }
    }
    if (wPos == nullptr) {
        return;
    }
    int16_t s = VergleicheDrehungZwischenLagen(*frueher, *spaeter);
    if (s == 0) {
        s = Drehsinn(*frueher, *spaeter);
    }
    CLage n;
    if (!LageZwischenLagen(*frueher, *spaeter, rPos, s, n)) {
        return;
    }
    CFloatVect y = n.Richtung(k);
    if (!seite2) {
        y = CFloatVect(-y.x, -y.y);
    }
    // The incoming tangent at node r on side 2 at the start (side 1 at the
    // end), else the tangent at the start of segment r.
    CFloatVect t;
    if (seite2 == amStart) {
        EinlaufTangente(t, int16_t(r));
    } else {
        t = k.GetTangent(0.0, r);
    }
    CFloatVect z = t.GetNormal();
    if (t.Cross(z) > 0.0) {
        z = CFloatVect(-z.x, -z.y);
    }
    double x = std::fabs(y.GetAngle() - z.GetAngle());
    if (x > 180.0) {
        x = 360.0 - x;
    }
    if (x <= kNormalenToleranz) {
        return;
    }
    const double rot = std::min(x - kNormalenToleranz, kMaxDrehung);
    CTransform2D drehung;
    drehung.Set(100.0, 100.0, y.Cross(z) > 0.0 ? -rot : rot, 0.0);
    const CFloatVect d = drehung.Transform(y);
    auto l = std::make_unique<CLage>();
    if (!LageDurchPunkt(*l, !seite2, rPos, d) || ZaehleKreuzungenDerLage(*l) > 1) {
        return;
    }
    CLage i;
    if (LageAnPosition(seite2 ? l->m_Pos1 : l->m_Pos2, i) &&
        std::fabs(Einheit(i.Richtung(k)).Cross(Einheit(l->Richtung(k)))) > kParallelSinus) {
        return;
    }
    if (amStart) {
        const CLage* ende = ErsteEndLage();
        if (ende != nullptr && (!k.IsPosBetween(l->m_Pos1, ende->m_Pos1, ende->m_Pos2) ||
                                !k.IsPosBetween(l->m_Pos2, ende->m_Pos1, ende->m_Pos2))) {
            return;
        }
    } else {
        const CLage* start = ErsteStartLage();
        if (start != nullptr && (!k.IsPosBetween(l->m_Pos1, start->m_Pos2, start->m_Pos1) ||
                                 !k.IsPosBetween(l->m_Pos2, start->m_Pos2, start->m_Pos1))) {
            return;
        }
    }
    const uint16_t art = amStart ? CLage::Start : CLage::Ende;
    l->m_Art |= art;
    c->m_Art |= art;
    if (amStart) {
        m_StartLagenVorhanden = 1;
        m_AnzahlStartLagen = 2;
    } else {
        m_EndLagenVorhanden = 1;
        m_AnzahlEndLagen = 2;
    }
    // The layers strictly between c and W go.
    const CLage* w = amStart ? spaeter : frueher;
    for (;;) {
        POSITION pos = m_Stichlagen.Find(c);
        if (amStart) {
            m_Stichlagen.GetNext(pos);
        } else {
            m_Stichlagen.GetPrev(pos);
        }
        if (pos == nullptr || m_Stichlagen.GetAt(pos) == w) {
            break;
        }
        m_Stichlagen.DeleteAt(pos);
    }
    CLage* neu = l.release();
    const POSITION wp = m_Stichlagen.Find(w);
    if (amStart) {
        m_Stichlagen.InsertBefore(wp, neu);
    } else {
        m_Stichlagen.InsertAfter(wp, neu);
    }
    KreuzendeLagenEntfernen(neu, amStart);
}
