/*
 * Moves the ends of stitch-direction curves from the old spline of a contour to its new one after
 * an edit. VerankereListe walks a list, asks a callback for new ends and stores them;
 * VerankereLage finds ends for one curve through Verankerung. That class picks the neighbouring
 * curves, derives from them a window on the new spline and intersects the curve's old chord with
 * the new contour. Ends stay unset until something is found, and VerankereListe gives an unset end
 * its old length position on the renumbered segment.
 */
#include "model/outline/lagen/LagenAnkerFall.h"

#include "geometry/FloatLine.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "model/outline/konturen/EckpunktFang.h"
#include "model/outline/lagen/LagenGeometrie.h"
#include "model/outline/OutlineObject.h"

namespace lagen {

namespace {

// An end in segment Z beyond this fraction of its length lies on the node
// after it; an end beyond the second fraction lies on its segment's end node.
constexpr double kVorKnoten = 0.998;
constexpr double kAufEndKnoten = 0.999;
// The nearest crossing must lie farther than this from the fixed end; a
// window without a closing neighbour ends this far before the fixed end.
constexpr double kFesterAbstand = 1.0;
// Contours from this segment count give a curve without neighbours a
// window of four nodes on either side of the edited node.
constexpr int kFensterMindestSegmente = 10;
constexpr double kWeit = 100000000.0;

struct Fenster {
    bool gesetzt = false;
    CSplinePos von;
    CSplinePos bis;
};

// The curves next to the edited node in list order: v the last one before it, w the first one
// after it.
struct Nachbarn {
    bool hatV = false;
    bool hatW = false;
    Enden v;
    Enden w;
};

class Verankerung {
public:
    Verankerung(const AnkerFall& fall, const CSpline& alt, const CSpline& neu, int16_t o,
                const CLagenListe& kopien)
        : m_fall(fall), m_alt(alt), m_neu(neu), m_o(o), m_kopien(kopien) {}

    bool Lauf(CSplinePos S, CSplinePos E, CSplinePos& ns, CSplinePos& ne);

private:
    bool ImLauf(const CSplinePos& p) const {
        return m_alt.IsPosBetween(p, m_fall.runVon, m_fall.runBis);
    }
    bool KnotenAllein(const CSplinePos& p) const;
    bool SehneKreuztEinschub(const Enden& e) const;
    void SucheNachbarn(Nachbarn& n) const;
    CSplinePos NeuesFensterEnde(CSplinePos p) const;
    void NachNeu(Fenster& f) const {
        f.von = NeuesFensterEnde(f.von);
        f.bis = NeuesFensterEnde(f.bis);
    }
    // Tests on the new spline, so the window has to pass through NachNeu first.
    bool ImFenster(const Fenster& f, const CSplinePos& p) const {
        return !f.gesetzt || m_neu.IsPosBetween(p, f.von, f.bis);
    }
    void EinEnde(const Nachbarn& n, bool bewegeStart, CSplinePos M, CSplinePos X,
                 CSplinePos& out) const;
    void BeideEnden(const Nachbarn& n, CSplinePos S, CSplinePos E, CSplinePos origS,
                    CSplinePos origE, CSplinePos& ns, CSplinePos& ne) const;

    const AnkerFall& m_fall;
    const CSpline& m_alt;
    const CSpline& m_neu;
    int16_t m_o;
    const CLagenListe& m_kopien;
};

// True for an end on a node that the edit leaves alone. With z 5 in a point edit, segment 7 at t
// 0.0 qualifies; segment 5 at 0.0 does not, nor does the very end of segment 4, which is the same
// node.
bool Verankerung::KnotenAllein(const CSplinePos& p) const {
    if (m_fall.punktEdit) {
        const int count = m_alt.GetSegmentCount();
        return (p.t == 0.0 && p.segment != m_fall.z) ||
               (p.t > kAufEndKnoten * m_alt.GetSegmentLength(p.segment) &&
                p.segment != Umlauf(m_fall.z - 1, count));
    }
    return p.t == 0.0 && (p.segment < m_fall.lo || p.segment > m_fall.hi);
}

bool Verankerung::SehneKreuztEinschub(const Enden& e) const {
    if (m_fall.einschub == nullptr) {
        return false;
    }
    CXSplineLineArray treffer;
    const CFloatLine sehne(m_alt.GetPointAtPos(e.start), m_alt.GetPointAtPos(e.ende));
    return m_fall.einschub->IntersectLine(sehne, 1, treffer, -1, -1) > 0 && treffer.GetSize() > 0;
}

// Renumbers a window end for the new spline while t stays as it is: with threshold 6 and delta 1,
// segment 7 becomes 8 and segment 4 stays.
CSplinePos Verankerung::NeuesFensterEnde(CSplinePos p) const {
    if (p.segment >= m_fall.fensterSchwelle) {
        p.segment = int16_t(p.segment + m_fall.fensterDelta);
    }
    p.segment = int16_t(Umlauf(p.segment, m_neu.GetSegmentCount()));
    return p;
}

// Along the contour the ends follow the list order and the starts run against it. Take positions 0
// to 100 and curves (start 90, end 10), (80, 20) and (60, 40): a node at 25 lies past the end of
// the second and before that of the third, so v becomes the second and w the third.
void Verankerung::SucheNachbarn(Nachbarn& n) const {
    CLagenListe& kopien = const_cast<CLagenListe&>(m_kopien);
    Enden f;
    Enden l;
    if (kopien.IsEmpty() || !LeseEnden(*kopien.GetHead(), m_alt, f) ||
        !LeseEnden(*kopien.GetTail(), m_alt, l)) {
        return;
    }
    const CSplinePos N = KnotenPos(m_alt, m_fall.knoten);
    for (CLageOutl* kopie : Kurven(kopien)) {
        Enden c;
        if (!LeseEnden(*kopie, m_alt, c) || ImLauf(c.start) || ImLauf(c.ende) ||
            SehneKreuztEinschub(c)) {
            continue;
        }
        if (m_alt.IsPosBetween(N, f.start, f.ende)) {
            if (!n.hatW) {
                n.hatW = true;
                n.w = c;
            }
            n.hatV = false;
        } else if (m_alt.IsPosBetween(N, l.ende, l.start)) {
            n.hatW = false;
            n.hatV = true;
            n.v = c;
        } else if (m_alt.IsPosBetween(N, f.ende, c.ende) ||
                   m_alt.IsPosBetween(N, c.start, f.start)) {
            if (!n.hatW) {
                n.hatW = true;
                n.w = c;
            }
        } else if (m_alt.IsPosBetween(N, c.ende, l.ende) ||
                   m_alt.IsPosBetween(N, l.start, c.start)) {
            n.hatV = true;
            n.v = c;
        }
    }
}

// Moves one end: M is its old position and X the other end, which stays. The line given by X and M
// is cut with the new contour, and `out` is written only when a fitting exit is found.
void Verankerung::EinEnde(const Nachbarn& n, bool bewegeStart, CSplinePos M, CSplinePos X,
                          CSplinePos& out) const {
    const CSplinePos vorX = m_alt.MovePos(X, -kFesterAbstand);
    Fenster fenster;
    fenster.gesetzt = true;
    // Starts run against the list order, so a start lies between w and v, an end between v and w.
    // A missing neighbour is replaced by the fixed end as lower bound, or by a point 1.0 before it
    // as upper bound.
    if (bewegeStart) {
        fenster.von = n.hatW ? n.w.start : X;
        fenster.bis = n.hatV ? n.v.start : vorX;
    } else {
        fenster.von = n.hatV ? n.v.ende : X;
        fenster.bis = n.hatW ? n.w.ende : vorX;
    }
    NachNeu(fenster);
    const CFloatVect pX = m_alt.GetPointAtPos(X);
    const CFloatVect pM = m_alt.GetPointAtPos(M);
    const CFloatVect d = pM - pX;
    if (!IsEnteringCrossing(d, m_alt.GetTangentAtPos(X), m_o)) {
        return;
    }
    CXSplineLineArray treffer;
    if (m_neu.IntersectLine(CFloatLine(pX, pM), 2, treffer, -1, -1) < 0) {
        return;
    }
    double bestN = kWeit;
    double bestA = kWeit;
    CXSplineLine naechste;
    CXSplineLine austritt;
    bool hatN = false;
    bool hatA = false;
    for (int i = 0; i < treffer.GetSize(); ++i) {
        const CXSplineLine x = treffer.GetAt(i);
        const double dist = (x.point - pX).GetLength();
        const bool drin = ImFenster(fenster, x.GetPos());
        if (dist < bestN && dist > kFesterAbstand && drin) {
            bestN = dist;
            naechste = x;
            hatN = true;
        }
        if (IsLeavingCrossing(d, m_neu.GetTangent(x.t, x.segment), m_o) && drin &&
            dist < bestA) {
            bestA = dist;
            austritt = x;
            hatA = true;
        }
    }
    // With both neighbours the nearest exit in the window is taken. With one missing it has to be
    // the nearest hit as well: given a hit at 40 that is no exit and an exit at 70, the end stays
    // unset.
    if (hatA && (!n.hatV || !n.hatW) &&
        (!hatN || naechste.segment != austritt.segment || naechste.t != austritt.t)) {
        hatA = false;
    }
    if (!hatA) {
        return;
    }
    out = austritt.GetPos();
    // Snapping works on a copy, since a corner outside the window must not replace a valid hit.
    CSplinePos kopie = out;
    if (SnapToEckpunktRichtung(kopie, m_neu, m_o, pX, d, Ungesetzt()) &&
        ImFenster(fenster, kopie)) {
        out = kopie;
    }
}

void Verankerung::BeideEnden(const Nachbarn& n, CSplinePos S, CSplinePos E, CSplinePos origS,
                             CSplinePos origE, CSplinePos& ns, CSplinePos& ne) const {
    Fenster fenster;
    // One neighbour bounds both ends at once: for v the stretch from its end to its start, for w
    // the one from its start to its end. With v as (80, 20) that is 20 to 80.
    if (n.hatV) {
        fenster = {true, n.v.ende, n.v.start};
    } else if (n.hatW) {
        fenster = {true, n.w.start, n.w.ende};
    } else if (m_alt.GetSegmentCount() >= kFensterMindestSegmente) {
        fenster = {true, KnotenPos(m_alt, m_fall.fensterVon), KnotenPos(m_alt, m_fall.fensterBis)};
    }
    if (fenster.gesetzt) {
        NachNeu(fenster);
    }
    const CFloatVect pS = m_alt.GetPointAtPos(S);
    const CFloatVect pE = m_alt.GetPointAtPos(E);
    const CFloatVect d = pE - pS;
    CXSplineLineArray treffer;
    const int anzahl = m_neu.IntersectLine(CFloatLine(pS, pE), 0, treffer, -1, -1);
    // The chord misses the new contour. Only the first and the last curve can be placed at a tip
    // instead; they are recognised by the original ends, as S and E may already have been moved
    // onto a node. A single curve counts as the first.
    if (anzahl < 0 || treffer.GetSize() == 0) {
        Enden f;
        Enden l;
        CLagenListe& kopien = const_cast<CLagenListe&>(m_kopien);
        const bool istErste = LeseEnden(*kopien.GetHead(), m_alt, f) && origS.IsEqual(f.start) &&
                              origE.IsEqual(f.ende);
        const bool istLetzte = !istErste && LeseEnden(*kopien.GetTail(), m_alt, l) &&
                               origS.IsEqual(l.start) && origE.IsEqual(l.ende);
        if (!istErste && !istLetzte) {
            return;
        }
        CSplinePos t1;
        CSplinePos t2;
        const CSplinePos von = fenster.gesetzt ? fenster.von : Ungesetzt();
        const CSplinePos bis = fenster.gesetzt ? fenster.bis : Ungesetzt();
        if (COutlineObject::PlaceLageAtTip(m_neu, m_o, CFloatLine(pS, pE), von, bis, t1, t2)) {
            ns = istErste ? t2 : t1;
            ne = istErste ? t1 : t2;
        }
        return;
    }
    CXSplineLine eintritt;
    CXSplineLine austritt;
    bool hatEin = false;
    bool hatAus = false;
    // The window must hold exactly one entry and one exit; a second of either kind makes the
    // choice ambiguous, and no new ends are written.
    bool mehrdeutig = false;
    for (int i = treffer.GetSize() - 1; i >= 0; --i) {
        const CXSplineLine x = treffer.GetAt(i);
        if (!ImFenster(fenster, x.GetPos())) {
            continue;
        }
        const CFloatVect T = m_neu.GetTangent(x.t, x.segment);
        if (IsEnteringCrossing(d, T, m_o)) {
            mehrdeutig = mehrdeutig || hatEin;
            eintritt = x;
            hatEin = true;
        } else if (IsLeavingCrossing(d, T, m_o)) {
            mehrdeutig = mehrdeutig || hatAus;
            austritt = x;
            hatAus = true;
        }
    }
    if (!hatEin || !hatAus || mehrdeutig || (austritt.point - eintritt.point).Dot(d) < 0.0) {
        return;
    }
    ns = eintritt.GetPos();
    ne = austritt.GetPos();
    const CFloatVect r = austritt.point - eintritt.point;
    CSplinePos kopie = ns;
    if (SnapToEckpunktRichtung(kopie, m_neu, m_o, austritt.point, r, Ungesetzt()) &&
        ImFenster(fenster, kopie)) {
        ns = kopie;
    }
    // The end is snapped second, as seen from the start that may just have moved.
    kopie = ne;
    if (SnapToEckpunktRichtung(kopie, m_neu, m_o, m_neu.GetPointAtPos(ns), r, Ungesetzt()) &&
        ImFenster(fenster, kopie)) {
        ne = kopie;
    }
}

// True with unset outputs means that the curve needs no new position; false means that none was
// found.
bool Verankerung::Lauf(CSplinePos S, CSplinePos E, CSplinePos& ns, CSplinePos& ne) {
    const CSplinePos origS = S;
    const CSplinePos origE = E;
    Nachbarn n;
    SucheNachbarn(n);
    if (m_fall.punktEdit) {
        const int count = m_alt.GetSegmentCount();
        auto aufNaechsten = [&](CSplinePos& p, CSplinePos& out) {
            // An end almost at the end of segment z is put on the following node. With z 5 and
            // zVerschiebung 1 that is node 6 on the old spline and 7 on the new; after the last
            // segment it is node 0, which is not shifted.
            if (p.segment == m_fall.z && p.t > kVorKnoten * m_alt.GetSegmentLength(p.segment)) {
                p = CSplinePos(0.0, Umlauf(m_fall.z + 1, count), 0);
                out = p;
                if (out.segment > m_fall.z) {
                    out.segment = int16_t(out.segment + m_fall.zVerschiebung);
                }
            }
        };
        aufNaechsten(S, ns);
        aufNaechsten(E, ne);
    }
    Enden e{S, E};
    const bool sDrin = ImLauf(S);
    const bool eDrin = ImLauf(E);
    const bool erzwungen = SehneKreuztEinschub(e);
    // One end in the edited run moves alone, none leaves the curve as it is, and two move
    // together. A chord crossing the inserted piece moves both ends wherever they lie.
    if (!erzwungen && sDrin != eDrin) {
        const bool bewegeStart = sDrin;
        const CSplinePos M = bewegeStart ? S : E;
        if (KnotenAllein(M)) {
            return true;
        }
        EinEnde(n, bewegeStart, M, bewegeStart ? E : S, bewegeStart ? ns : ne);
    } else if (!erzwungen && !sDrin) {
        return true;
    } else {
        if (!erzwungen && KnotenAllein(S) && KnotenAllein(E)) {
            return true;
        }
        BeideEnden(n, S, E, origS, origE, ns, ne);
    }
    return IstGesetzt(ns) || IstGesetzt(ne);
}

}  // namespace

// Both outputs have to come in unset: they are written only when a position is found, and the
// result is read from them.
bool VerankereLage(const AnkerFall& fall, CSplinePos start, CSplinePos ende,
                   CSplinePos& newStart, CSplinePos& newEnd, const CSpline& alt,
                   const CSpline& neu, int16_t orientierung, const CLagenListe& kopien) {
    if (kopien.IsEmpty()) {
        return false;
    }
    Verankerung v(fall, alt, neu, orientierung, kopien);
    return v.Lauf(start, ende, newStart, newEnd);
}

void VerankereListe(CLagenListe& liste, const CSpline& alt, const CSpline& neu,
                    const EinzelAnker& einzeln, const std::function<int(int)>& segmentNeu,
                    int eckKnoten) {
    // The pass rewrites the list for the new spline, while the neighbour search reads ends on the
    // old one; hence the copies.
    CLagenListe kopien;
    kopien.CopyFrom(liste);
    const int count = alt.GetSegmentCount();
    for (CLageOutl* lage : Kurven(liste)) {
        Enden e;
        if (!LeseEnden(*lage, alt, e)) {
            Entferne(liste, lage);
            continue;
        }
        if (eckKnoten >= 0) {
            const int vor = Umlauf(eckKnoten - 1, count);
            auto aufEcke = [&](const CSplinePos& p) {
                return (p.segment == eckKnoten && p.t == 0.0) ||
                       (p.segment == vor && p.t > kAufEndKnoten * alt.GetSegmentLength(vor));
            };
            if (aufEcke(e.start) || aufEcke(e.ende)) {
                COutlineObject::CleanupLagenListe(&liste, alt, false, liste.GetHead(), lage);
                continue;
            }
        }
        CSplinePos ns = Ungesetzt();
        CSplinePos ne = Ungesetzt();
        if (!einzeln(e.start, e.ende, ns, ne, kopien)) {
            Entferne(liste, lage);
            continue;
        }
        // An unset end keeps its length along the renumbered segment. SetPositionen turns it into
        // a fraction: 12.5 on a new segment of length 25 is stored as 0.5, on one of length 10 as
        // 1.0.
        if (!IstGesetzt(ns)) {
            ns = CSplinePos(e.start.t, segmentNeu(e.start.segment), 0);
        }
        if (!IstGesetzt(ne)) {
            ne = CSplinePos(e.ende.t, segmentNeu(e.ende.segment), 0);
        }
        lage->SetPositionen(neu, ns, ne);
    }
    // This cleanup works on the new spline, so it has to wait until the remaining curves have been
    // converted.
    COutlineObject::CleanupLagenListe(&liste, neu, true, nullptr, nullptr);
    kopien.DeleteAll();
}

}  // namespace lagen
