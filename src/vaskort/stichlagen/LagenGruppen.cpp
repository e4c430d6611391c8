// Layer groups: the stretches of the centre line between a begin and an end
// mark and around its kinks get a first and a last layer that enclose them
// without crossing, optionally a middle layer, all balanced; overlapping
// groups are merged or cut.

#include <algorithm>
#include <cmath>

#include "geometry/FloatLine.h"
#include "vaskort/konturen/Kontur.h"

namespace {

// A kink of the centre line turns by more than this (degrees, folded into
// [0, 90]).
constexpr double kKnickWinkel = 20.0;
// Group ends are searched this far outside their interval first ...
constexpr double kGruppenRand = 5.0;
// ... then widened and narrowed in steps from this length down to kEndSchritt.
constexpr double kStartSchritt = 500.0;
constexpr double kEndSchritt = 50.0;

// The test of m_Art is what makes the cast valid; null gives null.
const CGerade* AlsGerade(const CKonturElement* e) {
    return e != nullptr && e->m_Art == ElementArt::Gerade ? static_cast<const CGerade*>(e)
                                                          : nullptr;
}

CFloatVect GeradenNormale(const CGerade& g) {
    const double rad = g.m_Richtung * 3.14159265358979323846 / 180.0;
    return CFloatVect(float(std::cos(rad)), float(std::sin(rad))).GetNormal();
}

}  // namespace

// The order matters: the first call empties the interval list, and the second puts its intervals
// between those already there and skips kinks they cover.
void CKontur::IntervalleUndGruppenBilden() {
    MarkenIntervalleBilden();
    KnickIntervalleBilden();
}

void CKontur::MarkenIntervalleBilden() {
    m_MittelLinienIntervalle.DeleteAll();
    m_IntervalleGebildet = 1;
    MittelLinienMarkenBilden();
    const CMittelLinienIntervall* letztes = nullptr;
    for (POSITION pos = m_MittelLinienMarken.GetHeadPosition(); pos != nullptr;) {
        const CMittelLinienMarke* m = m_MittelLinienMarken.GetNext(pos);
        if (m->m_Art != CMittelLinienMarke::Anfang || !RippeEinfach(*m)) {
            continue;
        }
        // A begin mark counts only strictly behind the end of the last interval, compared by
        // segment and then by t. After an end at segment 3, t 12, a mark at t 12 is skipped and
        // one at t 12.5 may open the next interval.
        if (letztes != nullptr &&
            !(m->m_MittelPos.segment > letztes->m_Bis.segment ||
              (m->m_MittelPos.segment == letztes->m_Bis.segment &&
               m->m_MittelPos.t > letztes->m_Bis.t))) {
            continue;
        }
        CSplinePos ende;
        if (SucheEndMarke(m->m_MittelPos, ende)) {
            auto* intervall = new CMittelLinienIntervall(m->m_MittelPos, ende);
            m_MittelLinienIntervalle.AddTail(intervall);
            letztes = intervall;
        }
    }
}

// Collects the joints of centre-line pieces that turn sharply, then gives those outside the
// existing intervals an interval of their own. Corner pieces count without an angle test; a joint
// of two arcs is not measured. The first piece has no predecessor and so no joint.
void CKontur::KnickIntervalleBilden() {
    if (!m_MittelLinienKurve) {
        return;
    }
    const CSpline& k = *m_Kurve;
    const CSpline& ml = *m_MittelLinienKurve;
    auto rippenRichtung = [&](const CSplinePos& p, CFloatVect& out) {
        CSplinePos p1, p2;
        if (!MittelLinieRippe(ml, p.t, p.segment, p1, p2)) {
            return false;
        }
        out = k.GetPointAtPos(p1) - k.GetPointAtPos(p2);
        return true;
    };
    CSPArray knicke;
    const CKonturElement* v = nullptr;
    for (POSITION pos = m_MittelLinienStuecke.GetHeadPosition(); pos != nullptr;) {
        const CKonturElement* u = m_MittelLinienStuecke.GetNext(pos);
        if (v == nullptr) {
            v = u;
            continue;
        }
        if (u->IstEcke()) {
            knicke.Add(u->GetStartPos());
        } else {
            CFloatVect a, b;
            bool paar = false;
            const bool vGerade = v->m_Art == ElementArt::Gerade;
            const bool uGerade = u->m_Art == ElementArt::Gerade;
            const bool vBogen = v->m_Art == ElementArt::Bogen;
            const bool uBogen = u->m_Art == ElementArt::Bogen;
            // Where an arc meets the joint, the direction comes from the rib there; if that rib
            // cannot be found, the joint is not judged.
            if (vGerade && uBogen) {
                a = GeradenNormale(*AlsGerade(v));
                paar = rippenRichtung(u->GetStartPos(), b);
            } else if (vBogen && uGerade) {
                paar = rippenRichtung(v->GetEndPos(), a);
                b = GeradenNormale(*AlsGerade(u));
            } else if (vGerade && uGerade) {
                a = GeradenNormale(*AlsGerade(v));
                b = GeradenNormale(*AlsGerade(u));
                paar = true;
            }
            if (paar) {
                // The difference is folded twice, because opposite directions count as equal here.
                // Angles 10 and 215 differ by 205, then 155, then 25, which is a kink; 350 and 10
                // end at 20, which is not.
                double d = std::fabs(b.GetAngle() - a.GetAngle());
                if (d > 180.0) {
                    d = 360.0 - d;
                }
                if (d > 90.0) {
                    d = 180.0 - d;
                }
                if (d > kKnickWinkel) {
                    knicke.Add(u->GetStartPos());
                }
            }
        }
        v = u;
    }

    for (int n = 0; n < knicke.GetSize(); ++n) {
        const CSplinePos knick = knicke.GetAt(n);
        const double laenge = MittelLaenge(knick);
        // A kink in the first segment has no segment before it: its interval
        // starts at the centre-line start.
        const CSplinePos von = knick.segment > 0
                                   ? CSplinePos(ml.GetSegmentLength(knick.segment - 1),
                                                knick.segment - 1)
                                   : CSplinePos(0.0, 0);
        auto neu = std::make_unique<CMittelLinienIntervall>(von, knick);
        double m = 0.0;
        bool enthalten = false;
        POSITION einfuegen = nullptr;
        for (POSITION pos = m_MittelLinienIntervalle.GetHeadPosition(); pos != nullptr;) {
            const POSITION hier = pos;
            const CMittelLinienIntervall* j = m_MittelLinienIntervalle.GetNext(pos);
            const double lv = MittelLaenge(j->m_Von);
            const double lb = MittelLaenge(j->m_Bis);
            // m holds the end of the interval before, which is how the gap is found. With
            // intervals 100 to 200 and 400 to 500, a kink at 300 goes before the second; one at
            // 200 touches the first and gets none.
            if (lv <= laenge && laenge <= lb) {
                enthalten = true;
                break;
            }
            if (m < laenge && laenge < lv) {
                einfuegen = hier;
                break;
            }
            m = lb;
        }
        if (enthalten) {
            continue;
        }
        if (einfuegen != nullptr) {
            m_MittelLinienIntervalle.InsertBefore(einfuegen, neu.release());
        } else {
            m_MittelLinienIntervalle.AddTail(neu.release());
        }
    }
}

void CKontur::LagenGruppenBilden() {
    for (POSITION pos = m_MittelLinienIntervalle.GetHeadPosition(); pos != nullptr;) {
        auto g = std::make_unique<CLagenGruppe>();
        g->m_Intervall = *m_MittelLinienIntervalle.GetNext(pos);
        if (GruppenLagenBerechnen(*g)) {
            m_LagenGruppen.AddTail(g.release());
        }
    }

    // Overlapping groups of one turn sense become one group.
    POSITION dpos = m_LagenGruppen.GetHeadPosition();
    // Each merge or failed merge removes one group, so the loop ends. After a merge the search
    // starts again at the head, because the grown group may now reach its predecessor. If no outer
    // layers are found for the common interval, f is dropped and d is compared with its new
    // successor.
    while (dpos != nullptr) {
        POSITION fpos = dpos;
        CLagenGruppe* d = m_LagenGruppen.GetNext(fpos);
        if (fpos == nullptr) {
            break;
        }
        CLagenGruppe* f = m_LagenGruppen.GetAt(fpos);
        // m_Bereich spans the outer layers, which can reach well beyond the interval they were
        // found for.
        if (MittelLaenge(d->m_Bereich.m_Bis) > MittelLaenge(f->m_Bereich.m_Von) &&
            d->m_Drehsinn == f->m_Drehsinn) {
            f->m_Intervall.m_Von = d->m_Intervall.m_Von;
            if (GruppenLagenBerechnen(*f)) {
                m_LagenGruppen.DeleteAt(dpos);
                dpos = m_LagenGruppen.GetHeadPosition();
            } else {
                m_LagenGruppen.DeleteAt(fpos);
            }
            continue;
        }
        dpos = fpos;
    }

    // Overlapping groups of different senses share one boundary layer.
    const CSpline& k = *m_Kurve;
    POSITION ppos = m_LagenGruppen.GetHeadPosition();
    while (ppos != nullptr) {
        POSITION cpos = ppos;
        CLagenGruppe* p = m_LagenGruppen.GetNext(cpos);
        if (cpos == nullptr) {
            break;
        }
        CLagenGruppe* c = m_LagenGruppen.GetAt(cpos);
        CLage* h = p->m_Lagen.GetTail();
        CLage* g = c->m_Lagen.GetHead();
        ppos = cpos;
        if (h == nullptr || g == nullptr) {
            continue;
        }
        const double lh = MittelLaenge(h->m_MittelPos);
        const double lg = MittelLaenge(g->m_MittelPos);
        if (!(lh > lg) || p->m_Drehsinn == c->m_Drehsinn) {
            continue;
        }
        // The boundary goes halfway between the two layers, moved behind the end of p's interval
        // if needed; the start of c's interval is applied last and wins. Layers at 320 and 280
        // give 300; with p's interval ending at 305 and c's starting at 310 it becomes 305.
        // Without a rib there, h itself is the boundary.
        double x = std::max((lh + lg) / 2.0, MittelLaenge(p->m_Intervall.m_Bis));
        x = std::min(x, MittelLaenge(c->m_Intervall.m_Von));
        CLage n;
        if (!RippenLage(x, n)) {
            x = lh;
            n = *h;
        }
        const uint16_t artH = h->m_Art;
        const uint16_t artG = g->m_Art;
        h->m_MittelPos = n.m_MittelPos;
        h->m_Pos1 = n.m_Pos1;
        h->m_Pos2 = n.m_Pos2;
        h->m_Art = artH;
        // The walk starts one before the tail, since the tail is now the boundary layer itself and
        // would meet the test against x. lpos moves on before hier is deleted.
        POSITION lpos = p->m_Lagen.GetTailPosition();
        p->m_Lagen.GetPrev(lpos);
        while (lpos != nullptr) {
            const POSITION hier = lpos;
            CLage* l = p->m_Lagen.GetPrev(lpos);
            if (MittelLaenge(l->m_MittelPos) >= x || l->Schneidet(n, k)) {
                p->m_Lagen.DeleteAt(hier);
            }
        }
        g->m_MittelPos = n.m_MittelPos;
        g->m_Pos1 = n.m_Pos1;
        g->m_Pos2 = n.m_Pos2;
        g->m_Art = artG;
        lpos = c->m_Lagen.GetHeadPosition();
        c->m_Lagen.GetNext(lpos);
        while (lpos != nullptr) {
            const POSITION hier = lpos;
            CLage* l = c->m_Lagen.GetNext(lpos);
            if (!(MittelLaenge(l->m_MittelPos) > x && !l->Schneidet(n, k))) {
                c->m_Lagen.DeleteAt(hier);
            }
        }
    }
}

// Rebuilds a group from its interval alone, so it can be called again after a merge. The outer
// layers are required, the middle one is optional. They are listed as first, middle, last, and
// LagenGruppenBilden relies on head and tail being the outer two.
bool CKontur::GruppenLagenBerechnen(CLagenGruppe& g) const {
    g.m_Lagen.DeleteAll();
    auto erste = std::make_unique<CLage>();
    auto letzte = std::make_unique<CLage>();
    auto mitte = std::make_unique<CLage>();
    if (!GruppenRandLagenSuchen(g.m_Intervall, *erste, *letzte)) {
        return false;
    }
    // Taken before GruppenLagenFuellen, which may still change the outer layers.
    g.m_Bereich = CMittelLinienIntervall(erste->m_MittelPos, letzte->m_MittelPos);
    const int16_t u = KurvenDrehsinn(*m_MittelLinienKurve, erste->m_MittelPos, letzte->m_MittelPos);
    if (MittlereZwischenLage(*erste, *letzte, *mitte, u)) {
        mitte->m_Art = CLage::Mitte;
    } else {
        mitte.reset();
    }
    GruppenLagenFuellen(g.m_Intervall, mitte.get(), *erste, *letzte);
    g.m_Lagen.AddTail(erste.release());
    if (mitte) {
        g.m_Lagen.AddTail(mitte.release());
    }
    g.m_Lagen.AddTail(letzte.release());

    const CSplinePos& von = g.m_Intervall.m_Von;
    const CSplinePos& bis = g.m_Intervall.m_Bis;
    const CSpline& ml = *m_MittelLinienKurve;
    // An interval of a single point has no course to measure, so the sense comes from the joint
    // there: incoming tangent (1, 0) and outgoing (0, 1) have the cross product 1 and give -1. At
    // segment 0 the incoming tangent is that of the last segment. A point inside a segment gives
    // 0.
    if (von.IsEqual(bis)) {
        g.m_Drehsinn = 0;
        if (von.t == 0.0) {
            const int vorher = von.segment > 0 ? von.segment - 1 : ml.GetSegmentCount() - 1;
            const CFloatVect tin = ml.GetTangent(ml.GetSegmentLength(vorher), vorher);
            const CFloatVect tout = ml.GetTangentAtPos(von);
            const double c = tin.Cross(tout);
            g.m_Drehsinn = c < 0.0 ? 1 : (c > 0.0 ? -1 : 0);
        }
    } else {
        g.m_Drehsinn = KurvenDrehsinn(ml, von, bis);
    }
    return true;
}

// Looks for a close pair of ribs that do not cross. Crossing ribs are pushed apart by the full
// step; free ones are noted, then the step is halved and they are drawn together, but not inside
// their starting places.
bool CKontur::GruppenRandLagenSuchen(const CMittelLinienIntervall& i, CLage& erste,
                                     CLage& letzte) const {
    erste = CLage();
    letzte = CLage();
    if (!m_MittelLinienKurve) {
        return false;
    }
    const CSpline& k = *m_Kurve;
    const double gesamt = m_MittelLinienKurve->GetLength();
    double von = std::max(0.0, MittelLaenge(i.m_Von) - kGruppenRand);
    double bis = std::min(gesamt, MittelLaenge(i.m_Bis) + kGruppenRand);
    const double von0 = von;
    const double bis0 = bis;
    double schritt = kStartSchritt;
    bool gefunden = false;
    CLage rv, rb;
    if (RippenLage(von, rv)) {
        bool ende = false;
        // For an interval from 1000 to 1100 on a long centre line the ribs start at 995 and 1105.
        // If they cross, they move to 495 and 1605; if free there, the step drops to 250 and the
        // next try is at 745 and 1355.
        do {
            if (!RippenLage(bis, rb)) {
                break;
            }
            const CFloatLine a = rv.Linie(k);
            const CFloatLine b = rb.Linie(k);
            if (a.IntersectsSegment(b.A, b.B)) {
                // Ribs already at both ends of the centre line cannot be moved apart any further.
                if (von == 0.0 && bis == gesamt) {
                    ende = true;
                }
                von = std::max(0.0, von - schritt);
                bis = std::min(gesamt, bis + schritt);
            } else {
                // The last pair that did not cross is kept, so a later crossing or a missing rib
                // does not lose it.
                erste = rv;
                letzte = rb;
                gefunden = true;
                schritt /= 2.0;
                von = std::min(von0, von + schritt);
                bis = std::max(bis0, bis - schritt);
            }
            if (schritt <= kEndSchritt || ende) {
                break;
            }
        } while (RippenLage(von, rv));
    }
    // The same order of ends as in LagenInOrdnung: the last layer must lie behind the first and
    // not be turned round.
    return gefunden && k.IsPosBetween(letzte.m_Pos1, erste.m_Pos2, erste.m_Pos1) &&
           k.IsPosBetween(letzte.m_Pos2, erste.m_Pos2, erste.m_Pos1) &&
           k.IsPosBetween(letzte.m_Pos2, erste.m_Pos2, letzte.m_Pos1);
}

// Changes the layers in place. With a middle layer, each half is balanced only if the centre line
// does not turn both ways within it. Without one, the outer two are balanced as a pair, and only
// when the line turns one way between them.
void CKontur::GruppenLagenFuellen(const CMittelLinienIntervall& i, CLage* mitte, CLage& erste,
                                  CLage& letzte) const {
    const CSpline& ml = *m_MittelLinienKurve;
    const int16_t s = VergleicheDrehungZwischen(erste.m_MittelPos, letzte.m_MittelPos);
    const double le = MittelLaenge(erste.m_MittelPos);
    const double ll = MittelLaenge(letzte.m_MittelPos);
    if (mitte != nullptr) {
        if (!BeidseitigeDrehungZwischen(erste.m_MittelPos, mitte->m_MittelPos)) {
            const CSplinePos p = PositionNachDrehungZurueck(
                m_MittelLinienStuecke, ml,
                CMittelLinienIntervall(erste.m_MittelPos, mitte->m_MittelPos));
            LageRueckwaertsAusgleichen(erste, *mitte, std::min(MittelLaenge(p), le) + 1.0, s);
        }
        if (!BeidseitigeDrehungZwischen(mitte->m_MittelPos, letzte.m_MittelPos)) {
            const CSplinePos q = PositionNachDrehungVor(
                m_MittelLinienStuecke, ml,
                CMittelLinienIntervall(mitte->m_MittelPos, letzte.m_MittelPos));
            LageVorwaertsAusgleichen(*mitte, letzte, std::max(MittelLaenge(q), ll) + 1.0, s);
        }
    } else if (EinseitigeDrehungZwischen(erste.m_MittelPos, letzte.m_MittelPos)) {
        const CSplinePos p = PositionNachDrehungZurueck(m_MittelLinienStuecke, ml, i);
        const CSplinePos q = PositionNachDrehungVor(m_MittelLinienStuecke, ml, i);
        LagenpaarAusgleichen(erste, letzte, std::min(MittelLaenge(p), le) + 1.0,
                             std::max(MittelLaenge(q), ll) + 1.0);
    }
}
