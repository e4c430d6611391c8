// The walk along a gradient area's boundary: contour legs from crossing to
// crossing, legs along an interlock curve and legs along a bridge, and the
// areas it traces; the underlay and band boundaries walked on either side
// of a link.

#include <cmath>
#include <memory>

#include "geometry/Spline.h"
#include "geometry/VectorAngles.h"
#include "model/outline/farbverlauf/Farbverlauf.h"

namespace farbverlauf {

namespace {

// Turns a list of crossings into closed areas by running a small state machine that goes from
// crossing to crossing and appends one boundary piece per leg. The current Modus picks the leg
// handler, and the crossing where a leg ends decides the next mode. BaueGebiete starts the walks,
// BaueGebiet claims a direction and wraps a finished loop into an area, and VerfolgeGebietsrand
// runs a single walk. They are coupled through flags on the crossings, which record directions and
// contour legs already used, so the outcome depends on list order and on flags left by earlier
// walks.
enum class Modus { Kontur, Kurve, Bruecke };

// Copies one crossing into slot i of the piece. i must be 0 (start) or 1 (end), because it indexes
// the arrays and also chooses between the Von and Bis fields. Contours, curves and bridges are
// taken over as pointers, so they have to outlive the piece.
void SetzeEnde(CFarbVerlaufsRandstueck& p, int i, const CVerzahnungsSchnittpunkt& x) {
    p.m_pKonturen[i] = x.m_pKontur;
    p.m_KonturNr[i] = x.m_nKonturNr;
    p.m_pVerzahnungen[i] = x.m_pKurve;
    p.m_VerzahnungNr[i] = x.m_nKurvenIndex;
    p.m_bZweiteListe[i] = x.m_bLoch;
    p.m_pLinien[i] = x.m_pBruecke;
    p.m_LinienNr[i] = x.m_nBrueckenZeile;
    (i == 0 ? p.m_KonturVon : p.m_KonturBis) = x.m_KonturPos;
    (i == 0 ? p.m_VerzahnungVon : p.m_VerzahnungBis) = x.m_KurvenPos;
    (i == 0 ? p.m_LinieVon : p.m_LinieBis) = x.m_BrueckenPos;
    (i == 0 ? p.m_nStartFlags : p.m_nEndFlags) = x.m_nRolle;
}

// Returns a heap object that the walk hands to its piece list through Anhaengen. a is where the
// leg begins and b where it ends, in walking order whatever the sign of direction.
CFarbVerlaufsRandstueck* NeuesStueck(int32_t kind, int direction, const CVerzahnungsSchnittpunkt& a,
                                     const CVerzahnungsSchnittpunkt& b) {
    auto* p = new CFarbVerlaufsRandstueck;
    p->m_nArt = kind;
    p->m_nRichtung = int16_t(direction);
    SetzeEnde(*p, 0, a);
    SetzeEnde(*p, 1, b);
    if (kind == CFarbVerlaufsRandstueck::KonturStueck) {
        // A contour leg lies on w's contour at both ends.
        p->m_pKonturen[1] = a.m_pKontur;
        p->m_KonturNr[1] = a.m_nKonturNr;
    }
    return p;
}

// Records that the area on this side of the crossing has been walked, which keeps the first pass
// of BaueGebiete from starting there again.
void MarkiereGelaufen(CVerzahnungsSchnittpunkt& w, bool plus) {
    (plus ? w.m_bGelaufenPlus : w.m_bGelaufenMinus) = 1;
}

// The curve and partner a crossing stands for: its own, or, for a bridge's
// contour end, those of the bridge's curve crossing.
struct KurvenPaar {
    const CSFloatVectArray* kurve = nullptr;
    const CSFloatVectArray* partner = nullptr;
    bool stopp = false;  // a bridge to two curves ends the run here
};

KurvenPaar KurvenVon(const CVerzahnungsSchnittpunkt& x, CBrueckenListe& connectors) {
    KurvenPaar k{x.m_pKurve, x.m_pPartner, false};
    // Only a crossing without a curve of its own looks through the bridge. If no bridge is found,
    // both pointers stay null, and the null partner later ends the contour run unless the walk was
    // told to continue.
    if (x.m_pKurve == nullptr && x.m_pBruecke != nullptr) {
        const CVerzahnungsBruecke* b = FindeBrueckeAnAnfang(connectors, x.m_pKontur, x.m_KonturPos);
        if (b != nullptr && b->m_pKurvenSchnitt != nullptr) {
            k.kurve = b->m_pKurvenSchnitt->m_pKurve;
            k.partner = b->m_pKurvenSchnitt->m_pPartner;
            k.stopp = b->m_pZweiterKurvenSchnitt != nullptr;
        }
    }
    return k;
}

// The crossing on w's curve strictly after (e = +1) or before w, nearest.
CVerzahnungsSchnittpunkt* NaechsterAufKurve(CSchnittpunktListe& crossings,
                                           const CVerzahnungsSchnittpunkt& w, int e) {
    // Positions decide which side of w a crossing lies on, while arc length along the spline
    // decides which is nearest. w must therefore have a curve spline.
    const double s0 = w.m_KurvenSpline->GetLengthAtPos(w.m_KurvenPos);
    CVerzahnungsSchnittpunkt* best = nullptr;
    double bestD = kFern;
    for (POSITION pos = crossings.GetHeadPosition(); pos != nullptr;) {
        CVerzahnungsSchnittpunkt* z = crossings.GetNext(pos);
        // The scan does not wrap round the curve's ends, so the result is null when nothing lies
        // further in direction e. At equal distance the earlier list entry wins, because the test
        // is a strict less-than.
        if (z == &w || z->m_pKurve != w.m_pKurve) {
            continue;
        }
        const bool passt = e > 0 ? w.m_KurvenPos < z->m_KurvenPos : z->m_KurvenPos < w.m_KurvenPos;
        const double d = std::fabs(w.m_KurvenSpline->GetLengthAtPos(z->m_KurvenPos) - s0);
        if (passt && d < bestD) {
            bestD = d;
            best = z;
        }
    }
    return best;
}

// The walk's state and its three kinds of leg.
class Gebietsrand {
public:
    // Keeps references to the caller's lists and writes legs straight into pieces, so those lists
    // must outlive the walker. Either side flag makes this a side walk, which sets none of the
    // flags on the crossings.
    Gebietsrand(CSchnittpunktListe& crossings, CBrueckenListe& connectors,
                CVerzahnungsSchnittpunkt* start, CVerzahnungsSchnittpunkt* end, bool continueFlag,
                bool thisSide, bool otherSide, bool secondCurve, CFarbVerlaufsBandListe& pieces)
        : m_Schnitte(crossings), m_Bruecken(connectors), m_pStart(start), m_pEnde(end),
          m_bWeiter(continueFlag), m_bAndereSeite(otherSide), m_bSeite(thisSide || otherSide),
          m_bZweiteKurve(secondCurve), m_Stuecke(pieces) {}

    // 1 reached the end, 0 missed it, -1 failed.
    int Laufe();

private:
    // Weiter keeps the loop in Laufe going; the other three end it and become 1, 0 and -1.
    enum Ergebnis { Weiter, Erreicht, Verfehlt, Fehler };
    Ergebnis Kontur();
    Ergebnis Kurve();
    Ergebnis Bruecke();
    // After a leg to x: reached the end, came back to the start, or neither.
    Ergebnis Angekommen(const CVerzahnungsSchnittpunkt* x) const {
        // The end is tested before the start, so a walk given the same crossing for both counts as
        // reached when it closes the loop.
        if (x == m_pEnde) {
            return Erreicht;
        }
        return x == m_pStart ? Verfehlt : Weiter;
    }
    // Bounds the walk, so a cycle that meets neither end nor start finishes as a failure. Legs and
    // mode changes both count, so a curve or bridge leg that does not finish the walk uses two
    // steps.
    bool Zaehle() { return ++m_nSchritte <= kMaxLaufSchritte; }
    // After a contour run: along the curve, else along the bridge.
    Ergebnis WaehleModus() {
        // A curve takes precedence when the crossing has both a curve and a bridge.
        if (m_pW->m_pKurve != nullptr) {
            m_Modus = Modus::Kurve;
        } else if (m_pW->m_pBruecke != nullptr) {
            m_Modus = Modus::Bruecke;
        } else {
            return Fehler;
        }
        return Zaehle() ? Weiter : Fehler;
    }
    void Anhaengen(CFarbVerlaufsRandstueck* p) { m_Stuecke.AddTail(p); }

    CSchnittpunktListe& m_Schnitte;
    CBrueckenListe& m_Bruecken;
    CVerzahnungsSchnittpunkt* m_pStart;
    CVerzahnungsSchnittpunkt* m_pEnde;
    bool m_bWeiter;
    bool m_bAndereSeite;
    bool m_bSeite;
    bool m_bZweiteKurve;
    CFarbVerlaufsBandListe& m_Stuecke;
    CVerzahnungsSchnittpunkt* m_pW = nullptr;
    Modus m_Modus = Modus::Kontur;
    // Kurve and Bruecke read this to know from which side the crossing was reached: after a +1 leg
    // the walk came from its minus side.
    int m_nT = 0;  // direction of the last contour leg
    int m_nSchritte = 0;
};

int Gebietsrand::Laufe() {
    m_pW = m_pStart;
    for (;;) {
        Ergebnis e = Fehler;
        switch (m_Modus) {
        case Modus::Kontur:
            e = Kontur();
            break;
        case Modus::Kurve:
            e = Kurve();
            break;
        case Modus::Bruecke:
            e = Bruecke();
            break;
        }
        if (e == Erreicht) {
            return 1;
        }
        if (e == Verfehlt) {
            return 0;
        }
        if (e == Fehler) {
            return -1;
        }
    }
}

Gebietsrand::Ergebnis Gebietsrand::Kontur() {
    // A side walk begins on the link itself, so its first turn skips the contour and goes straight
    // to the curve or bridge. An empty piece list identifies that first turn.
    if (m_bSeite && m_Stuecke.IsEmpty()) {
        return WaehleModus();
    }
    CVerzahnungsSchnittpunkt* w = m_pW;
    // The sign of the orientation gives the direction, inverted when m_bLoch is set: orientation
    // -1 yields d = -1 normally and d = 1 with m_bLoch. Orientation 0 yields -1 in both cases.
    // PasstLaufrichtung has to agree with this rule.
    const bool positiv = w->m_bLoch ? w->m_nOrientierung < 0 : w->m_nOrientierung > 0;
    const int d = positiv ? 1 : -1;
    if (!m_bSeite) {
        MarkiereGelaufen(*w, d >= 1);
    }
    for (bool ersterSchenkel = true;; ersterSchenkel = false) {
        if (!Zaehle()) {
            return Fehler;
        }
        // d is fixed for the whole run, but this reversal is decided afresh for each leg from the
        // crossing it starts at.
        int e = m_bAndereSeite && w->m_bLoch ? -d : d;
        CVerzahnungsSchnittpunkt* x = NaechsterAufKontur(m_Schnitte, *w, e);
        if (x == nullptr) {
            return Fehler;
        }
        bool umgekehrt = false;
        const CFarbVerlaufsRandstueck* letztes = m_Stuecke.GetTail();
        // Applies only to a side walk that has just come along a curve to a crossing without
        // m_bLoch. The neighbour on the opposite side is taken instead if it has the same curve
        // index and lies further on in the curve direction just walked. For example, after a curve
        // leg of +1 ending at position 3, a neighbour at position 5 qualifies and one at 2 does
        // not.
        if (m_bSeite && w->m_pKurve != nullptr && w->m_bLoch == 0 && letztes != nullptr &&
            letztes->m_nArt == CFarbVerlaufsRandstueck::VerzahnungsStueck) {
            // Back along the contour when the curve goes on behind us.
            CVerzahnungsSchnittpunkt* z = NaechsterAufKontur(m_Schnitte, *w, -e);
            if (z != nullptr && z->m_nKurvenIndex == w->m_nKurvenIndex &&
                (letztes->m_nRichtung > 0 ? w->m_KurvenPos < z->m_KurvenPos
                                          : z->m_KurvenPos < w->m_KurvenPos)) {
                x = z;
                e = -e;
                umgekehrt = true;
            }
        }
        CFarbVerlaufsRandstueck* piece = NeuesStueck(CFarbVerlaufsRandstueck::KonturStueck, e, *w, *x);
        piece->m_nWert = umgekehrt ? 1 : 0;
        Anhaengen(piece);
        // One leg uses up facing sides of its two ends: a +1 leg sets plus on w and minus on x.
        // The later passes of BaueGebiete start only where such a side is still unset, and the
        // marks remain even if this walk fails.
        if (!m_bSeite) {
            (e >= 1 ? w->m_bSchenkelPlus : w->m_bSchenkelMinus) = 1;
            (e >= 1 ? x->m_bSchenkelMinus : x->m_bSchenkelPlus) = 1;
        }
        const KurvenPaar kw = KurvenVon(*w, m_Bruecken);
        const KurvenPaar kx = KurvenVon(*x, m_Bruecken);
        // Decides whether the run passes over x or turns off there. With w on curve A and partner
        // B, the first leg passes over a crossing on B and stops at one on A; later legs do the
        // opposite. A crossing on some third curve is passed in either case.
        bool weiter = !m_bSeite && ((ersterSchenkel && kx.kurve == kw.partner) ||
                                    (kx.kurve != kw.kurve && kx.kurve != kw.partner) ||
                                    (!ersterSchenkel && kx.kurve == kw.kurve));
        // The next three tests override each other in this order: a missing partner stops the run,
        // the continue flag resumes it, and a bridge to two curves stops it regardless.
        if (kx.partner == nullptr) {
            weiter = false;
        }
        if (m_bWeiter) {
            weiter = true;
        }
        if (kx.stopp) {
            weiter = false;
        }
        m_nT = e;
        m_pW = w = x;
        // Arrival is checked before the stop decision, so reaching the end finishes the walk even
        // where the run would have gone on.
        const Ergebnis a = Angekommen(x);
        if (a != Weiter) {
            return a;
        }
        if (!weiter) {
            break;
        }
    }
    return WaehleModus();
}

Gebietsrand::Ergebnis Gebietsrand::Kurve() {
    CVerzahnungsSchnittpunkt* w = m_pW;
    if (w->m_pKurve == nullptr) {
        return Fehler;
    }
    int e = 0;
    if (w->m_pKontur != nullptr) {
        if (!m_bSeite) {
            // The walk arrived by a contour leg in direction m_nT, so the side it came from is
            // marked: minus after +1, plus after -1.
            MarkiereGelaufen(*w, m_nT < 1);
        }
        const CSpline& k = *w->m_KonturSpline;
        // The tangent before the crossing is negated so that both vectors point away from it, one
        // back along the contour and one ahead. Together they bound the sector against which the
        // curve's tangent is tested.
        const CFloatVect vor = k.GetTangentBeforePos(w->m_KonturPos) * -1.0;
        const CFloatVect nach = k.GetTangentAfterPos(w->m_KonturPos);
        const CFloatVect m = w->m_KurvenSpline->GetTangentAtPos(w->m_KurvenPos);
        const bool positiv = w->m_bLoch ? w->m_nOrientierung < 0 : w->m_nOrientierung > 0;
        const bool innen = positiv ? IsVectorBetween(m, vor, nach) : IsVectorBetween(m, nach, vor);
        // A curve tangent inside the sector means walking the curve against its positions,
        // otherwise with them. The sector's bounds are swapped for the opposite contour direction.
        e = innen ? -1 : 1;
    } else {
        // Without a contour there is no sector to test, so the direction comes from the bridge
        // that ends here; which tells whether its first or second curve was matched. A missing
        // bridge or a stored 0 fails the walk.
        int which = 0;
        const CVerzahnungsBruecke* b = FindeBrueckeAnLinie(m_Bruecken, w->m_pKurve, w->m_KurvenPos, which);
        if (b != nullptr) {
            e = which == 1 ? b->m_nZweiteKurvenRichtung : b->m_nKurvenRichtung;
        }
        if (e == 0) {
            return Fehler;
        }
    }
    CVerzahnungsSchnittpunkt* z = NaechsterAufKurve(m_Schnitte, *w, e);
    if (z == nullptr || !Zaehle()) {
        return Fehler;
    }
    Anhaengen(NeuesStueck(CFarbVerlaufsRandstueck::VerzahnungsStueck, e, *w, *z));
    m_pW = z;
    const Ergebnis a = Angekommen(z);
    if (a != Weiter) {
        return a;
    }
    if (z->m_pKontur == nullptr && z->m_pBruecke == nullptr) {
        return Fehler;
    }
    // The contour takes precedence, so a bridge is followed from here only if the curve leg ended
    // off the contour.
    m_Modus = z->m_pKontur != nullptr ? Modus::Kontur : Modus::Bruecke;
    return Zaehle() ? Weiter : Fehler;
}

Gebietsrand::Ergebnis Gebietsrand::Bruecke() {
    CVerzahnungsSchnittpunkt* w = m_pW;
    if (w->m_pBruecke == nullptr) {
        return Fehler;
    }
    CVerzahnungsSchnittpunkt* ziel = nullptr;
    int richtung = 0;
    // At the curve end the bridge is crossed backwards to its contour crossing, hence the negated
    // direction. At the contour end it is crossed forwards and the curve to join has to be chosen.
    if (w->m_pKontur == nullptr) {
        int which = 0;
        const CVerzahnungsBruecke* b =
            w->m_pKurve != nullptr ? FindeBrueckeAnLinie(m_Bruecken, w->m_pKurve, w->m_KurvenPos, which)
                                   : nullptr;
        if (b == nullptr) {
            return Fehler;
        }
        ziel = b->m_pKonturSchnitt;
        richtung = -b->m_nRichtung;
    } else {
        if (!m_bSeite) {
            MarkiereGelaufen(*w, m_nT < 1);
        }
        const CVerzahnungsBruecke* b = FindeBrueckeAnAnfang(m_Bruecken, w->m_pKontur, w->m_KonturPos);
        if (b == nullptr) {
            return Fehler;
        }
        richtung = b->m_nRichtung;
        if (b->m_pZweiterKurvenSchnitt == nullptr) {
            ziel = b->m_pKurvenSchnitt;
        } else if (m_bSeite) {
            ziel = m_bZweiteKurve ? b->m_pKurvenSchnitt : b->m_pZweiterKurvenSchnitt;
        } else if (b->m_nKonturRichtung == -m_nT) {
            ziel = b->m_pKurvenSchnitt;
        } else if (b->m_nKonturRichtung == m_nT) {
            ziel = b->m_pZweiterKurvenSchnitt;
        }
    }
    if (ziel == nullptr || !Zaehle()) {
        return Fehler;
    }
    Anhaengen(NeuesStueck(2, richtung, *w, *ziel));
    m_pW = ziel;
    const Ergebnis a = Angekommen(ziel);
    if (a != Weiter) {
        return a;
    }
    if (ziel->m_pKontur != nullptr) {
        m_Modus = Modus::Kontur;
        return Zaehle() ? Weiter : Fehler;
    }
    if (ziel->m_pKurve != nullptr) {
        m_Modus = Modus::Kurve;
        return Zaehle() ? Weiter : Fehler;
    }
    return Fehler;
}

}  // namespace

// Fills pieces with the legs from start to end and returns true only if end was reached; otherwise
// pieces is empty. error, which may be null, separates a failed walk from one that merely came
// back to start. A null start or end, or a start off the contour, returns false without an error.
bool VerfolgeGebietsrand(CSchnittpunktListe& crossings, CBrueckenListe& connectors,
                         CVerzahnungsSchnittpunkt* start, CVerzahnungsSchnittpunkt* end,
                         bool continueFlag, bool thisSide, bool otherSide, bool secondCurve,
                         CFarbVerlaufsBandListe& pieces, bool* error) {
    pieces.DeleteAll();
    if (error != nullptr) {
        *error = false;
    }
    if (start == nullptr || end == nullptr || start->m_pKontur == nullptr) {
        return false;
    }
    Gebietsrand walk(crossings, connectors, start, end, continueFlag, thisSide, otherSide,
                     secondCurve, pieces);
    const int r = walk.Laufe();
    if (r != 1) {
        pieces.DeleteAll();
        if (r < 0 && error != nullptr) {
            *error = true;
        }
    }
    return r == 1;
}

// True exactly when direction is the one Kontur would derive from this crossing's orientation and
// m_bLoch. For instance, orientation -1 with m_bLoch set fits +1, and orientation 0 fits -1.
bool PasstLaufrichtung(const CVerzahnungsSchnittpunkt& crossing, int direction) {
    if (crossing.m_bLoch == 0) {
        return (direction >= 1 && crossing.m_nOrientierung >= 1) ||
               (direction <= 0 && crossing.m_nOrientierung <= 0);
    }
    return (crossing.m_nOrientierung < 0) != (direction <= 0);
}

// Returns a new area owned by the caller, or null if no direction is left, the direction does not
// fit or no usable loop results. error is only ever raised here, so it accumulates over several
// calls.
CFarbVerlaufsGebiet* BaueGebiet(CSchnittpunktListe& crossings, CBrueckenListe& connectors,
                                CVerzahnungsSchnittpunkt& crossing, bool pass, bool& error) {
    if (crossing.m_pKontur == nullptr) {
        return nullptr;
    }
    int direction = 0;
    // The chosen side is flagged before anything is tried, so a rejected or failed attempt is not
    // repeated. Permitted directions come first; sides without a contour leg are considered only
    // when pass is set.
    if (crossing.m_bDarfPlus != 0 && crossing.m_bGelaufenPlus == 0) {
        direction = 1;
        crossing.m_bGelaufenPlus = 1;
    } else if (crossing.m_bDarfMinus != 0 && crossing.m_bGelaufenMinus == 0) {
        direction = -1;
        crossing.m_bGelaufenMinus = 1;
    } else if (pass && crossing.m_bSchenkelPlus == 0) {
        direction = 1;
        crossing.m_bSchenkelPlus = 1;
    } else if (pass && crossing.m_bSchenkelMinus == 0) {
        direction = -1;
        crossing.m_bSchenkelMinus = 1;
    } else {
        return nullptr;
    }
    // The walk is not told the direction but derives its own, so a claimed direction that
    // disagrees would trace the other side. The flag set above stays set.
    if (!PasstLaufrichtung(crossing, direction)) {
        return nullptr;
    }
    CFarbVerlaufsBandListe pieces;
    bool walkError = false;
    // Start and end are the same crossing, so success means a closed loop. pass also serves as the
    // continue flag, which carries contour runs over crossings where they would otherwise turn
    // off.
    if (!VerfolgeGebietsrand(crossings, connectors, &crossing, &crossing, pass, false, false, false,
                             pieces, &walkError)) {
        error = error || walkError;
        return nullptr;
    }
    const CFarbVerlaufsRandstueck* anchor = nullptr;
    for (POSITION pos = pieces.GetHeadPosition(); pos != nullptr && anchor == nullptr;) {
        const CFarbVerlaufsRandstueck* p = pieces.GetNext(pos);
        // The area takes its group from the first contour leg that starts on a contour without the
        // m_bLoch mark. A loop with no such leg produces no area.
        if (p->m_nArt == CFarbVerlaufsRandstueck::KonturStueck && p->m_bZweiteListe[0] == 0) {
            anchor = p;
        }
    }
    if (anchor == nullptr || anchor->m_KonturNr[0] == -1 || anchor->m_pKonturen[0] == nullptr) {
        pieces.DeleteAll();
        return nullptr;
    }
    auto area = std::make_unique<CFarbVerlaufsGebiet>();
    area->m_nGruppe = anchor->m_KonturNr[0];
    area->m_GruppenKontur.Copy(*anchor->m_pKonturen[0]);
    // Moves the pieces over in walking order, leaving the local list empty so that the area alone
    // holds them.
    while (!pieces.IsEmpty()) {
        area->m_Randstuecke.AddTail(pieces.RemoveHead());
    }
    // The id is drawn only once the area is certain, so rejected loops use none up.
    area->m_nId = NaechsteGebietsId();
    area->KonturAufbauen();
    return area.release();
}

// Replaces the contents of areas and resets error. Areas built before or after a failed walk are
// kept, so error can be true while the list is not empty.
void BaueGebiete(CSchnittpunktListe& crossings, CBrueckenListe& connectors,
                 CFarbVerlaufsGebietListe& areas, bool& error) {
    areas.DeleteAll();
    error = false;
    const auto add = [&areas](CFarbVerlaufsGebiet* a) {
        if (a != nullptr) {
            areas.AddTail(a);
        }
    };
    for (POSITION pos = crossings.GetHeadPosition(); pos != nullptr;) {
        CVerzahnungsSchnittpunkt* s = crossings.GetNext(pos);
        if (s->m_bDarfPlus != 0 && s->m_bGelaufenPlus == 0) {
            add(BaueGebiet(crossings, connectors, *s, false, error));
        }
        // Checked only after the plus attempt, because that walk may have marked this side as
        // well. Plus is by now either claimed or not permitted, so BaueGebiet picks minus.
        if (s->m_bDarfMinus != 0 && s->m_bGelaufenMinus == 0) {
            add(BaueGebiet(crossings, connectors, *s, false, error));
        }
    }
    const auto offen = [](const CVerzahnungsSchnittpunkt& s) {
        return s.m_bSchenkelPlus == 0 || s.m_bSchenkelMinus == 0;
    };
    // The remaining passes pick up contour sides that no leg has touched, first at bridges and
    // then at curves. Each makes at most one attempt per crossing, and areas found at bridges can
    // close sides the curve pass would otherwise try.
    for (POSITION pos = crossings.GetHeadPosition(); pos != nullptr;) {
        CVerzahnungsSchnittpunkt* s = crossings.GetNext(pos);
        if (s->m_pKontur != nullptr && s->m_pBruecke != nullptr && offen(*s)) {
            add(BaueGebiet(crossings, connectors, *s, true, error));
        }
    }
    for (POSITION pos = crossings.GetHeadPosition(); pos != nullptr;) {
        CVerzahnungsSchnittpunkt* s = crossings.GetNext(pos);
        if (s->m_pKontur != nullptr && s->m_pKurve != nullptr && offen(*s)) {
            add(BaueGebiet(crossings, connectors, *s, true, error));
        }
    }
}

}  // namespace farbverlauf
