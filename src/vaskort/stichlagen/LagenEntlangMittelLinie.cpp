// The refinement of the layer run between the start and the end run: its
// order of steps, the layers across the straights and along the arcs of the
// centre line and at its end, and the layer groups put in their place.

#include <cmath>
#include <limits>
#include <memory>

#include "geometry/FloatLine.h"
#include "geometry/GeoConstants.h"
#include "vaskort/konturen/Kontur.h"

namespace {

// Arcs get a layer every this many units of centre line ...
constexpr double kBogenSchritt = 100.0;
// ... where the centre line has turned by more than 30 degrees since the
// last one (the sine of the turn above this).
constexpr double kBogenDrehungSinus = 0.5;
// Nearest-hit searches across a straight start from this bound.
constexpr double kKeinTreffer = 1000000000.0;

bool SegmenteKreuzen(const CSpline& k, const CSplinePos& a1, const CSplinePos& a2,
                     const CSplinePos& b1, const CSplinePos& b2) {
    const CFloatLine a(k.GetPointAtPos(a1), k.GetPointAtPos(a2));
    return a.IntersectsSegment(k.GetPointAtPos(b1), k.GetPointAtPos(b2));
}

}  // namespace

// The guard also covers the steps that use m_MittelLinienKurve unchecked. The order matters:
// GruppenEinsetzen clears layers of the centre line run out of each group's range, so that run
// must be there first, and EckLagenSetzen can add layers, so ordering and thinning follow it once
// more.
void CKontur::StichlagenVerfeinern() {
    if (m_MittelLinie.GetSize() < 2 || !m_MittelLinienKurve) {
        return;
    }
    LagenEntlangMittelLinie();
    GruppenEinsetzen();
    LagenOrdnen();
    SpreizungBegrenzen();
    LagenOrdnen();
    LagenAusduennen();
    DrehungBegrenzen();
    UeberdrehungAmStartEntfernen();
    UeberdrehungAmEndeEntfernen();
    EckLagenSetzen();
    LagenOrdnen();
    LagenAusduennen();
    SeitenVerhaeltnisGlaetten();
}

// Middle layers go in before the first end layer, so they keep the order in which they are made
// and stay ahead of the end run. The list takes the layer over.
POSITION CKontur::MittelLageEinfuegen(CLage* lage) {
    const CLage* ende = ErsteEndLage();
    if (ende == nullptr) {
        return m_Stichlagen.AddTail(lage);
    }
    return m_Stichlagen.InsertBefore(m_Stichlagen.Find(ende), lage);
}

// A straight gets a layer across its start only. Its end is left to the next piece, and the end of
// the whole centre line gets a layer of its own last.
void CKontur::LagenEntlangMittelLinie() {
    const CKonturElement* vorher = nullptr;
    CLagenListe bogenLagen;
    for (POSITION pos = m_MittelLinienStuecke.GetHeadPosition(); pos != nullptr;) {
        const CKonturElement* u = m_MittelLinienStuecke.GetNext(pos);
        if (u->m_Art == ElementArt::Gerade) {
            const auto* g = static_cast<const CGerade*>(u);
            double w = g->m_Richtung;
            if (vorher != nullptr && vorher->m_Art == ElementArt::Gerade) {
                // Where two straights meet, the layer takes the direction halfway through the
                // bend, by the shorter turn. From 300 to 5 degrees, c is -295 and becomes 65, and
                // w is 5 - 32.5 = -27.5 and becomes 332.5.
                double c = g->m_Richtung - static_cast<const CGerade*>(vorher)->m_Richtung;
                if (c > 180.0) {
                    c -= 360.0;
                } else if (c < -180.0) {
                    c += 360.0;
                }
                w = g->m_Richtung - c / 2.0;
                if (w < 0.0) {
                    w += 360.0;
                }
            }
            auto n = std::make_unique<CLage>();
            if (LageQuerZuRichtung(g->GetStartPos(), w, *n)) {
                MittelLageEinfuegen(n.release());
            }
        } else if (u->m_Art == ElementArt::Bogen) {
            LagenLaengsBogen(*static_cast<const CBogen*>(u), bogenLagen);
            while (!bogenLagen.IsEmpty()) {
                MittelLageEinfuegen(bogenLagen.RemoveHead());
            }
        }
        vorher = u;
    }
    auto n = std::make_unique<CLage>();
    if (LageAmMittelLinienEnde(m_MittelLinienKurve->GetEndPos(), *n)) {
        MittelLageEinfuegen(n.release());
    }
}

// Cuts the contour with the line through m at right angles to winkel and keeps the nearest usable
// hit on each side. If one side has none, both ends go back to segment -1, so that no half-set
// layer is left.
bool CKontur::LageQuerZuRichtung(const CSplinePos& m, double winkel, CLage& n) const {
    n.m_MittelPos = m;
    n.m_Pos1 = CSplinePos(0.0, -1);
    n.m_Pos2 = CSplinePos(0.0, -1);
    const CFloatVect r = m_MittelLinienKurve->GetPointAtPos(m);
    // A component smaller than the least normal float, about 1.2e-38, becomes exactly 0 instead of
    // a denormal.
    auto komponente = [](double v) {
        return std::fabs(v) < double(std::numeric_limits<float>::min()) ? 0.0f : float(v);
    };
    const double rad = winkel * kPi / 180.0;
    const CFloatVect d(komponente(std::cos(rad)), komponente(std::sin(rad)));
    const CFloatVect normale = d.GetNormal();
    CXSplineLineArray hits;
    m_Kurve->IntersectLine(CFloatLine(r, r + normale), 0, hits, -1, -1);
    double best1 = kKeinTreffer;
    double best2 = kKeinTreffer;
    for (int i = 0; i < hits.GetSize(); ++i) {
        const CXSplineLine& h = hits.GetAt(i);
        const CFloatVect c = h.point - r;
        // Only hits where the contour passes r in one sense count; those where it runs the other
        // way, and a hit at r itself (cross product 0), drop out.
        if (!(m_Kurve->GetTangentAtPos(h.GetPos()).Cross(c) > 0.0)) {
            continue;
        }
        const double abstand = c.GetLength();
        // With d (1, 0), a hit at c (0, -5) belongs to Pos1 and one at (0, 5) to Pos2.
        if (d.Cross(c) < 0.0) {
            if (abstand < best1) {
                best1 = abstand;
                n.m_Pos1 = h.GetPos();
            }
        } else if (abstand < best2) {
            best2 = abstand;
            n.m_Pos2 = h.GetPos();
        }
    }
    if (n.m_Pos1.segment < 0 || n.m_Pos2.segment < 0) {
        n.m_Pos1 = CSplinePos(0.0, -1);
        n.m_Pos2 = CSplinePos(0.0, -1);
        return false;
    }
    return true;
}

// Samples the arc from its start up to, but not at, its end. The turn is measured from the last
// layer made, not from the last sample, so small turns add up: on a radius of 200 one step turns
// 28.6 degrees (sine 0.48, skipped) and two steps 57.3 (sine 0.84, a layer).
void CKontur::LagenLaengsBogen(const CBogen& b, CLagenListe& lagen) const {
    lagen.DeleteAll();
    const CSpline& mitte = *m_MittelLinienKurve;
    double s = mitte.GetLengthAtPos(b.GetStartPos());
    const double e = mitte.GetLengthAtPos(b.GetEndPos());
    bool gemacht = false;
    CFloatVect tVorher;
    CSplinePos r1Vorher, r2Vorher;
    for (; s < e; s += kBogenSchritt) {
        const CSplinePos m = mitte.GetPos(s);
        CFloatVect t = mitte.GetTangentAtPos(m);
        t.SetLength(1.0);
        if (gemacht && std::fabs(tVorher.Cross(t)) <= kBogenDrehungSinus) {
            continue;
        }
        CSplinePos r1, r2;
        if (!MittelLinieRippe(mitte, m.t, m.segment, r1, r2)) {
            continue;
        }
        // A rib crossing the last layer is left out. The stored tangent stays that of the last
        // layer, so the next sample is tried again.
        if (gemacht && SegmenteKreuzen(*m_Kurve, r1, r2, r1Vorher, r2Vorher)) {
            continue;
        }
        auto n = std::make_unique<CLage>();
        n->m_MittelPos = m;
        n->m_Pos1 = r1;
        n->m_Pos2 = r2;
        lagen.AddTail(n.release());
        gemacht = true;
        tVorher = t;
        r1Vorher = r1;
        r2Vorher = r2;
    }
    const CSplinePos ende = b.GetEndPos();
    CSplinePos e1, e2;
    // The rib at the arc's end is not added; it only clears the way. Layers crossing it go, from
    // the last one backwards, up to the first that does not cross.
    if (!MittelLinieRippe(mitte, ende.t, ende.segment, e1, e2) || ZaehleKreuzungen(e1, e2) != 1) {
        return;
    }
    while (!lagen.IsEmpty()) {
        const CLage* l = lagen.GetTail();
        if (!SegmenteKreuzen(*m_Kurve, l->m_Pos1, l->m_Pos2, e1, e2)) {
            break;
        }
        delete lagen.RemoveTail();
    }
}

bool CKontur::LageAmMittelLinienEnde(const CSplinePos& m, CLage& n) const {
    n.m_MittelPos = m;
    n.m_Pos1 = CSplinePos(0.0, 0);
    n.m_Pos2 = CSplinePos(0.0, 0);
    return MittelLinieRippe(*m_MittelLinienKurve, m.t, m.segment, n.m_Pos1, n.m_Pos2);
}

// Works in two halves. First each group's layers take the place of the run's layers in
// m_Stichlagen; then m_LagenStuecke is rebuilt from the centre line pieces, with each group's
// stretch cut out for a CBereich. Both halves compare lengths along the centre line, from lO at
// the group's first layer to lE at its last.
void CKontur::GruppenEinsetzen() {
    const CSpline& mitte = *m_MittelLinienKurve;
    for (POSITION gp = m_LagenGruppen.GetHeadPosition(); gp != nullptr;) {
        const CLagenGruppe* g = m_LagenGruppen.GetNext(gp);
        if (g->m_Lagen.IsEmpty()) {
            continue;
        }
        const CLage& o = *g->m_Lagen.GetHead();
        const CLage& e = *g->m_Lagen.GetTail();
        const double lO = mitte.GetLengthAtPos(o.m_MittelPos);
        const double lE = mitte.GetLengthAtPos(e.m_MittelPos);
        bool gefunden = false;
        const CLage* j = nullptr;
        for (POSITION pos = m_Stichlagen.GetHeadPosition(); pos != nullptr;) {
            const POSITION rPos = pos;
            CLage* r = m_Stichlagen.GetNext(pos);
            if (r->m_MittelPos.segment < 0) {
                continue;
            }
            const double l = mitte.GetLengthAtPos(r->m_MittelPos);
            if (l < lO) {
                continue;
            }
            if (!gefunden) {
                gefunden = true;
                // The layer before the first one at or beyond lO becomes the anchor j behind which
                // the group goes in.
                POSITION vor = rPos;
                m_Stichlagen.GetPrev(vor);
                j = vor != nullptr ? m_Stichlagen.GetAt(vor) : nullptr;
            }
            // With a group from 400 to 900, a layer at 650 goes. One at 950 goes only if it
            // crosses the group's last layer; the first beyond 900 that does not cross ends the
            // search.
            if (l > lE && !r->Schneidet(e, *m_Kurve)) {
                break;
            }
            LageEntfernen(rPos, r);
        }
        if (!gefunden) {
            j = ErsteStartLage();
        }
        POSITION jPos = j != nullptr ? m_Stichlagen.Find(j) : nullptr;
        // Without an anchor the group goes to the front, added from its tail so that its order is
        // kept. Copies go in because the group's own layers are read again in the second half.
        if (jPos == nullptr) {
            for (POSITION pos = g->m_Lagen.GetTailPosition(); pos != nullptr;) {
                m_Stichlagen.AddHead(new CLage(*g->m_Lagen.GetPrev(pos)));
            }
            continue;
        }
        POSITION hinter = jPos;
        for (POSITION pos = g->m_Lagen.GetHeadPosition(); pos != nullptr;) {
            hinter = m_Stichlagen.InsertAfter(hinter, new CLage(*g->m_Lagen.GetNext(pos)));
        }
        // Backwards from the anchor, layers crossing the group's first layer go, until one does
        // not cross or has no centre position. vor is fetched before the removal, while jPos is
        // still valid.
        while (jPos != nullptr) {
            CLage* l = m_Stichlagen.GetAt(jPos);
            if (l->m_MittelPos.segment < 0 || !l->Schneidet(o, *m_Kurve)) {
                break;
            }
            POSITION vor = jPos;
            m_Stichlagen.GetPrev(vor);
            const int anzahl = int(m_Stichlagen.GetCount());
            LageEntfernen(jPos, l);
            if (int(m_Stichlagen.GetCount()) == anzahl) {
                break;
            }
            jPos = vor;
        }
    }

    m_LagenStuecke.DeleteAll();
    ElementeKopieren(m_LagenStuecke, m_MittelLinienStuecke);
    for (POSITION gp = m_LagenGruppen.GetHeadPosition(); gp != nullptr;) {
        const CLagenGruppe* g = m_LagenGruppen.GetNext(gp);
        if (g->m_Lagen.IsEmpty()) {
            continue;
        }
        const CSplinePos oPos = g->m_Lagen.GetHead()->m_MittelPos;
        const CSplinePos ePos = g->m_Lagen.GetTail()->m_MittelPos;
        const double lO = mitte.GetLengthAtPos(oPos);
        const double lE = mitte.GetLengthAtPos(ePos);
        for (POSITION pos = m_LagenStuecke.GetHeadPosition(); pos != nullptr;) {
            const POSITION sPos = pos;
            CKonturElement* s = m_LagenStuecke.GetNext(pos);
            if (s->IstEcke()) {
                const double l = mitte.GetLengthAtPos(s->GetStartPos());
                if (l >= lO && l <= lE) {
                    m_LagenStuecke.DeleteAt(sPos);
                }
                continue;
            }
            auto* k = static_cast<CKurvenStueck*>(s);
            const double a = mitte.GetLengthAtPos(k->GetStartPos());
            const double b = mitte.GetLengthAtPos(k->GetEndPos());
            // For a group from 400 to 900: 0-300 stays, 300-600 is cut to 300-400, 500-700 goes,
            // 800-1200 becomes 900-1200, and 100-1200 is split into 100-400 and 900-1200. Pieces
            // that only touch the range stay whole.
            if (b <= lO || a >= lE) {
                continue;
            }
            if (a >= lO && b <= lE) {
                m_LagenStuecke.DeleteAt(sPos);
            } else if (a < lO && b <= lE) {
                k->SetEndPos(oPos);
            } else if (a >= lO) {
                k->SetStartPos(ePos);
            } else {
                std::unique_ptr<CKonturElement> vorn = k->Kopie();
                static_cast<CKurvenStueck*>(vorn.get())->SetEndPos(oPos);
                m_LagenStuecke.InsertBefore(sPos, vorn.release());
                k->SetStartPos(ePos);
            }
        }
        auto bereich = std::make_unique<CBereich>(oPos, ePos);
        if (lO == 0.0) {
            m_LagenStuecke.AddHead(bereich.release());
            continue;
        }
        for (POSITION pos = m_LagenStuecke.GetHeadPosition(); pos != nullptr;) {
            const POSITION sPos = pos;
            const CKonturElement* s = m_LagenStuecke.GetNext(pos);
            // The exact comparison can hold because a piece cut above ends at oPos itself. After
            // the insertion the loop must stop, as bereich is then empty; if no piece ends at lO,
            // no CBereich is added and bereich is freed.
            if (!s->IstEcke() && mitte.GetLengthAtPos(s->GetEndPos()) == lO) {
                m_LagenStuecke.InsertAfter(sPos, bereich.release());
                break;
            }
        }
    }
}
