// Splitting figures at sharp bends: where the centre line turns its ribs by
// much more than a right angle, one run of layers cannot cover the figure.
// The figure is cut from the apex on the inner side of the bend across to
// the outer side; the piece beyond the cut becomes a figure of its own, and
// both sides get given layers on the cut so that their layers meet there.

#include <cmath>
#include <memory>

#include "geometry/ContourPaths.h"
#include "geometry/Transform2D.h"
#include "geometry/TypedArrays.h"
#include "vaskort/konturen/Kontur.h"
#include "vaskort/loecher/KnickTeilung.h"
#include "vaskort/loecher/KonturAenderung.h"

namespace {

// An interval is a sharp bend when its ribs turn by more than this ...
constexpr double kKnickWinkel = 130.0;
// ... or come within this of the smallest bend taken so far, and in any case
// turn by this much more than the largest bend refused so far.
constexpr double kWinkelAbstand = 10.0;
// The two ribs' ends on the inner side nearly meet: a gap of at most this
// share of the narrower rib.
constexpr double kZwischenraumAnteil = 0.2;
constexpr double kLagenGrenze = 10.0;
// The two cut rays leave the apex this far either side of the normal.
constexpr double kStrahlWinkel = 10.0;
// A ray hit this near its start point is the start point itself.
constexpr double kStartNaehe = 0.5;
// Start value of the nearest distance; a hit this far away or farther is not taken.
constexpr double kKeinTreffer = 100000000.0;
// The corner layer end taken as the cut end must lie this nearly on the
// corner layer line (as a sine) ...
constexpr double kFastParallel = 0.1;
// ... and a corner layer end this near a node is moved onto it.
constexpr double kEckenNaehe = 2.0;
// The apex search: the stretch at the layer ends, the least distance along
// the curve of a ray hit, and the nearness of a node.
constexpr double kSpitzeVorlauf = 30.0;
// Also the shortest stretch from la to fa that is still examined when neither ray finds a hit.
constexpr double kSpitzeMindestBogen = 10.0;
constexpr double kSpitzeKeinTreffer = 1000000.0;
constexpr double kKnotenNaehe = 0.1;
constexpr double kEckenToleranz = 0.1;
constexpr double kVollerMassstab = 100.0;

// The curve position at arc length s, wrapped onto the closed curve.
CSplinePos PosBeiLaenge(const CSpline& kurve, double s) {
    // One turn at most is added or taken off, so s may lie no more than one curve length outside
    // the range. With a length of 100, -20 becomes 80 and 115 becomes 15.
    const double gesamt = kurve.GetLength();
    if (s < 0.0) {
        s += gesamt;
    } else if (s > gesamt) {
        s -= gesamt;
    }
    int16_t segment = 0;
    const double t = kurve.SplitLength(s, segment);
    return CSplinePos(t, segment);
}

}  // namespace

using namespace knick;

namespace knick {

CFloatVect Gedreht(CFloatVect v, double winkel) {
    CTransform2D t;
    t.Set(kVollerMassstab, kVollerMassstab, winkel, 0.0);
    return t.Transform(v);
}

// Farther than kStartNaehe in either coordinate.
CSplinePos StrahlTreffer(const CSpline& kurve, CFloatVect a, CFloatVect r) {
    CXSplineLineArray hits;
    // a lies on the contour itself, so the curve can be hit right there; the nearness test below
    // drops that hit.
    kurve.IntersectLine(CFloatLine(a, a + r), 2, hits, -1, -1);
    double best = kKeinTreffer;
    // Segment -1 stays when no hit qualifies, and callers test for it before they use the
    // position.
    CSplinePos ergebnis(0.0, -1);
    for (int i = 0; i < hits.GetSize(); ++i) {
        const CXSplineLine& h = hits.GetAt(i);
        const double d = (h.point - a).GetLength();
        if (h.segment >= 0 && !h.point.IsNear(a, kStartNaehe) && d < best) {
            best = d;
            ergebnis = h.GetPos();
        }
    }
    return ergebnis;
}

// A point that is a corner already is left as it is, without SchnittEnde: the bit is added here
// only together with a new corner.
void EckeMarkieren(CSFloatVect& p) {
    if ((p.kind & PointKind::Corner) == 0) {
        p.kind |= VaskortPunkt::SchnittEnde | PointKind::Corner;
    }
}

void MarkeStartSetzen(CSFloatVect& p) {
    p.kind = uint16_t((p.kind | kMarkeStart) & ~PointKind::Curved);
    EckeMarkieren(p);
}

// n counts the closing point, so the closed contour has n - 1 segments. With n = 11 and start = 7,
// segment 8 becomes 1 and segment 2 becomes 5. The distance t stays, and a position without a
// segment is left alone.
void NachNeuemStart(CSplinePos& p, int start, int n) {
    if (p.segment >= 0) {
        p.segment = int16_t(p.segment >= start ? p.segment - start : p.segment + n - start - 1);
    }
}

// At a corner the contour has no single tangent, so the direction comes from m. Elsewhere the
// tangent is turned by a right angle: (1, 0) gives (0, -1).
CFloatVect SeitenRichtung(const CSpline& kurve, CFloatVect m, const CSplinePos& spitze, bool ecke) {
    if (ecke) {
        return m.GetNormal();
    }
    const CFloatVect tangente = kurve.GetTangentAtPos(spitze);
    return CFloatVect(tangente.y, -tangente.x);
}

// Sorts the ends of the two border layers so that later steps need not ask for the turning sense:
// la and fa are the ends on the inner side of the bend, lb and fb the outer ones. For a negative
// sense both the layers and their ends swap roles. On failure the four positions keep their old
// values.
bool LagenEndenSuchen(const CKontur& kontur, const CMittelLinienIntervall& intervall,
                      bool positiv, CSplinePos& lb, CSplinePos& fb, CSplinePos& la,
                      CSplinePos& fa) {
    CLage erste;
    CLage letzte;
    if (!kontur.GruppenRandLagenSuchen(intervall, erste, letzte)) {
        return false;
    }
    const CLage& f = positiv ? erste : letzte;
    const CLage& l = positiv ? letzte : erste;
    fa = positiv ? f.m_Pos1 : f.m_Pos2;
    fb = positiv ? f.m_Pos2 : f.m_Pos1;
    la = positiv ? l.m_Pos1 : l.m_Pos2;
    lb = positiv ? l.m_Pos2 : l.m_Pos1;
    return true;
}

}  // namespace knick

// Each pass works out the centre line's intervals, splits at the first sharp bend that can be cut
// and starts again, because the split changes the contour the intervals were made for. It ends
// when a pass splits nothing. The two angles belong to the caller and are updated here, so bends
// judged later depend on those judged before.
void CKontur::GemeinsameLageSuchen(double& abgelehnterWinkel, double& angenommenerWinkel,
                                   CObList& neue) {
    // The list holds plain pointers to new figures, which the caller takes over.
    neue.RemoveAll();
    if (m_Ungueltig != 0) {
        return;
    }
    // A split inserts nodes and may give away few: the passes are capped.
    const int hoechstens = m_Punkte->GetSize();
    for (int durchgang = 0; durchgang < hoechstens; ++durchgang) {
        if (!MittelLinieVorhanden() && !MittelLinieBerechnen()) {
            return;
        }
        if (m_MittelLinienKurve == nullptr) {
            return;
        }
        IntervalleUndGruppenBilden();
        bool geteilt = false;
        for (POSITION pos = m_MittelLinienIntervalle.GetHeadPosition(); pos != nullptr;) {
            // A copy, so that the interval does not hang on the list while the contour is being
            // changed.
            const CMittelLinienIntervall intervall = *m_MittelLinienIntervalle.GetNext(pos);
            const CSpline& mitte = *m_MittelLinienKurve;
            CLage von;
            CLage bis;
            von.m_MittelPos = intervall.m_Von;
            bis.m_MittelPos = intervall.m_Bis;
            if (!MittelLinieRippe(mitte, intervall.m_Von.t, intervall.m_Von.segment, von.m_Pos1,
                                  von.m_Pos2) ||
                !MittelLinieRippe(mitte, intervall.m_Bis.t, intervall.m_Bis.segment, bis.m_Pos1,
                                  bis.m_Pos2)) {
                continue;
            }
            const int16_t sinn = KurvenDrehsinn(mitte, intervall.m_Von, intervall.m_Bis);
            // Without a turning sense there is no inner side to look for an apex on.
            if (sinn == 0) {
                continue;
            }
            const double u = LagenDrehwinkel(von, bis, sinn);
            // With 135 the smallest bend taken and 100 the largest refused, 127 is a sharp bend:
            // it is above 125 and above 110. Had 125 been refused before, 127 would have to exceed
            // 135 and would be refused too.
            const bool knick = (u > kKnickWinkel || u > angenommenerWinkel - kWinkelAbstand) &&
                               u > abgelehnterWinkel + kWinkelAbstand;
            if (!knick) {
                // A bend above kKnickWinkel that fails only on the distance to the refused ones
                // does not raise the bound.
                if (u < kKnickWinkel && u > abgelehnterWinkel) {
                    abgelehnterWinkel = u;
                }
                continue;
            }
            if (IstZwischenraumZuGross(von.m_Pos1, von.m_Pos2, bis.m_Pos1, bis.m_Pos2, sinn > 0)) {
                continue;
            }
            // Only bends above kKnickWinkel lower the bound. A 127 let in by the 10 degree margin
            // does not, or the limit could creep down from bend to bend. The bound is lowered even
            // if no cut is found afterwards.
            if (u > kKnickWinkel && u < angenommenerWinkel) {
                angenommenerWinkel = u;
            }
            // Three figures where the cut set allows, else two.
            CObList lokal;
            CDreiFigurenSchnitt drei;
            CZweiFigurenSchnitt zwei;
            bool erfolg = false;
            // The choice hangs on the search alone: when the three-figure cut is found but the
            // division fails, two figures are not tried.
            if (SucheSchnitteFuerEineLageInDreiFiguren(intervall, sinn > 0, drei)) {
                erfolg = InDreiFigurenTeilen(drei, lokal);
            } else if (SucheSchnitteFuerZweiFiguren(intervall, sinn > 0, zwei)) {
                erfolg = InZweiFigurenTeilen(zwei, lokal);
            } else {
                continue;
            }
            // A failed division may already have put nodes into the contour, so the remaining
            // intervals of this pass no longer fit it. Figures from earlier passes stay in neue.
            if (!erfolg) {
                return;
            }
            // The dividing methods empty the list they are given, so their result is gathered in
            // lokal first and then added to the figures of earlier passes.
            for (POSITION l = lokal.GetHeadPosition(); l != nullptr;) {
                neue.AddTail(lokal.GetNext(l));
            }
            // The corner part a three-figure split leaves here has its layers.
            if (m_LagenBerechnet != 0) {
                return;
            }
            geteilt = true;
            break;
        }
        if (!geteilt) {
            return;
        }
    }
}

bool CKontur::IstZwischenraumZuGross(const CSplinePos& a1, const CSplinePos& a2,
                                     const CSplinePos& b1, const CSplinePos& b2,
                                     bool positiv) const {
    const CSpline& kurve = *m_Kurve;
    const CSplinePos& a = positiv ? a1 : a2;
    const CSplinePos& b = positiv ? b1 : b2;
    // The inner end of the second rib lies within the stretch of the first, so the ribs overlap
    // there and no gap has to be measured.
    if (kurve.IsPosBetween(b, a1, a2)) {
        return false;
    }
    // The narrower rib sets the measure: with ribs of 10 and 8 the gap may be up to 1.6.
    const double breite =
        std::min((kurve.GetPointAtPos(a1) - kurve.GetPointAtPos(a2)).GetLength(),
                 (kurve.GetPointAtPos(b1) - kurve.GetPointAtPos(b2)).GetLength());
    const double luecke = (kurve.GetPointAtPos(a) - kurve.GetPointAtPos(b)).GetLength();
    return luecke > kZwischenraumAnteil * breite;
}

// Three ways in falling order of preference: a ray across the inner side, a single feature point
// between la and fa, and at last the middle of that stretch, which does not count as a corner.
void CKontur::SpitzeSuchen(CFloatVect d, const CSplinePos& la, const CSplinePos& fa,
                           CSplinePos& spitze, bool& ecke) const {
    ecke = false;
    if (SpitzeUeberStrahl(d, la, fa, spitze, ecke) || SpitzeAusMerkPunkten(la, fa, spitze, ecke)) {
        return;
    }
    ecke = false;
    spitze = m_Kurve->GetMidPos(la, fa);
}

// A ray from la towards fa, or failing that one from fa back, finds the opposite flank of the
// notch. The apex is then the contour point farthest from the chord between the ray's start and
// its hit.
bool CKontur::SpitzeUeberStrahl(CFloatVect d, const CSplinePos& la, const CSplinePos& fa,
                                CSplinePos& spitze, bool& ecke) const {
    const CSpline& kurve = *m_Kurve;
    spitze = CSplinePos(0.0, -1);
    ecke = false;
    // d is turned to point from la towards fa, since the first ray runs along d and the second
    // against it.
    if (d.Dot(kurve.GetPointAtPos(fa) - kurve.GetPointAtPos(la)) < 0.0) {
        d = d * -1.0;
    }
    const double l = kurve.GetDistanceBetweenPos(la, fa, 1);
    // The nearest hit of the ray from p along r, taken when the contour
    // there turns towards it; a nearer hit that does not cancels it.
    auto suchen = [&](const CSplinePos& p, CFloatVect r, CSplinePos& treffer) {
        const CFloatVect punkt = kurve.GetPointAtPos(p);
        CXSplineLineArray hits;
        kurve.IntersectLine(CFloatLine(punkt, punkt + r), 3, hits, -1, -1);
        double best = kSpitzeKeinTreffer;
        bool gefunden = false;
        for (int i = 0; i < hits.GetSize(); ++i) {
            const CXSplineLine& h = hits.GetAt(i);
            const double abstand = (h.point - punkt).GetLength();
            // The distance is measured both ways round the closed curve, so hits close to p are
            // dropped whether they lie before or behind it.
            if (h.segment < 0 || abstand >= best ||
                kurve.GetDistanceBetweenPos(p, h.GetPos(), 1) <= kSpitzeMindestBogen ||
                kurve.GetDistanceBetweenPos(h.GetPos(), p, 1) <= kSpitzeMindestBogen) {
                continue;
            }
            best = abstand;
            gefunden = kurve.GetTangent(h.t, h.segment).Cross(h.point - punkt) < 0.0;
            // Written even when the hit faces the wrong way and the search reports false. The
            // caller has to reset the position before using it again.
            treffer = h.GetPos();
        }
        return gefunden;
    };
    CSplinePos s = la;
    CSplinePos r = fa;
    // On a short stretch the ray starts farther out: with la at length 50 it leaves from 20.
    if (l < kSpitzeVorlauf) {
        s = PosBeiLaenge(kurve, kurve.GetLengthAtPos(la) - kSpitzeVorlauf);
    }
    if (!suchen(s, d, r)) {
        // The failed search may have overwritten r.
        r = fa;
        if (l < kSpitzeVorlauf) {
            r = PosBeiLaenge(kurve, kurve.GetLengthAtPos(fa) + kSpitzeVorlauf);
        }
        if (!suchen(r, d * -1.0, s)) {
            // With no hit from either side, the stretch from la to fa itself serves as the chord,
            // provided it is long enough. Both ends are put back because the searches may have
            // moved them.
            if (l < kSpitzeMindestBogen) {
                return false;
            }
            s = la;
            r = fa;
        }
    }
    // The way forward from s to r must not be the longer one, or the farthest point would be
    // looked for on the rest of the contour instead of in the notch.
    if (kurve.GetDistanceBetweenPos(s, r, 1) > kurve.GetDistanceBetweenPos(s, r, -1)) {
        return false;
    }
    CSplinePos p(0.0, -1);
    kurve.GetMaxDistanceFromLine(kurve.GetPointAtPos(s), kurve.GetPointAtPos(r), s, r, &p);
    if (p.segment >= 0) {
        // A point just before a node is written as that node with t = 0, since the corner test
        // below looks only at exact nodes. After the last segment comes node 0.
        if (kurve.GetSegmentLength(p.segment) - p.t < kKnotenNaehe) {
            p = CSplinePos(0.0, int16_t(p.segment + 1 >= kurve.GetSegmentCount() ? 0
                                                                                  : p.segment + 1));
        }
        if (p.t == 0.0 && kurve.GetCornerTurn(p.segment, kEckenToleranz) != 0) {
            ecke = true;
        }
    }
    spitze = p;
    return p.segment >= 0;
}

// Takes a feature point as the apex when exactly one of the two accepted kinds lies strictly
// between la and fa. After a false return spitze still names segment 0, so the result has to be
// checked and not the position.
bool CKontur::SpitzeAusMerkPunkten(const CSplinePos& la, const CSplinePos& fa, CSplinePos& spitze,
                                   bool& ecke) const {
    const CSpline& kurve = *m_Kurve;
    spitze = CSplinePos(0.0, 0);
    ecke = false;
    const double l1 = kurve.GetLengthAtPos(la);
    const double l2 = kurve.GetLengthAtPos(fa);
    const CMerkPunkt* einziger = nullptr;
    int anzahl = 0;
    for (POSITION pos = m_MerkPunkte.GetHeadPosition(); pos != nullptr;) {
        const CMerkPunkt* m = m_MerkPunkte.GetNext(pos);
        if (m->m_Art != MerkPunktArt::EckeMinus && m->m_Art != MerkPunktArt::KruemmungPositiv) {
            continue;
        }
        const double x = kurve.GetLengthAtPos(m->GetPos());
        // If the stretch runs over the start of the curve, l2 is not above l1: from 90 to 10, both
        // 95 and 5 lie inside.
        if (l2 > l1 ? (l1 < x && x < l2) : (x < l2 || x > l1)) {
            einziger = m;
            ++anzahl;
        }
    }
    if (anzahl != 1) {
        return false;
    }
    spitze = einziger->GetPos();
    ecke = einziger->m_Art == MerkPunktArt::EckeMinus;
    return true;
}

// Finds the apex and the two points where rays from it reach the contour; the contour is not
// changed. After a false return s may be partly filled.
bool CKontur::SucheSchnitteFuerZweiFiguren(const CMittelLinienIntervall& intervall, bool positiv,
                                           CZweiFigurenSchnitt& s) {
    s = CZweiFigurenSchnitt();
    if (!LagenEndenSuchen(*this, intervall, positiv, s.lb, s.fb, s.la, s.fa)) {
        return false;
    }
    const CSpline& kurve = *m_Kurve;
    auto punkt = [&](const CSplinePos& p) { return kurve.GetPointAtPos(p); };
    const CFloatVect m = punkt(s.lb) - punkt(s.fb);
    CSplinePos e1;
    CSplinePos e2;
    if (!FindContourCut(&e1, &e2, m_Punkte.get(), kurve, s.lb, s.fb, m_Abstand, kLagenGrenze)) {
        return false;
    }
    bool ecke = false;
    // The chord between the outer layer ends gives the search direction, and at a corner apex also
    // the normal for the rays.
    SpitzeSuchen(m, s.la, s.fa, s.spitze, ecke);
    if (s.spitze.segment < 0) {
        return false;
    }
    const CFloatVect n = SeitenRichtung(kurve, m, s.spitze, ecke);
    const CFloatVect a = punkt(s.spitze);
    s.treffer1 = StrahlTreffer(kurve, a, Gedreht(n, -kStrahlWinkel));
    s.treffer2 = StrahlTreffer(kurve, a, Gedreht(n, kStrahlWinkel));
    // Both rays must reach the contour, as each figure needs its own cut edge.
    if (s.treffer1.segment < 0 || s.treffer2.segment < 0) {
        return false;
    }
    TrefferAnEckenAnpassen(e1, e2, s);
    return true;
}

// Brings the ray hits and the corner layer e1, e2 into agreement. The two figures share the
// stretch from treffer1 forward to treffer2, and the layer ends should lie on it: mostly a hit is
// moved out to the layer end, but a layer that runs nearly through the hit is shortened to it
// instead.
void CKontur::TrefferAnEckenAnpassen(const CSplinePos& e1, const CSplinePos& e2,
                                     CZweiFigurenSchnitt& s) const {
    const CSpline& kurve = *m_Kurve;
    auto punkt = [&](const CSplinePos& p) { return kurve.GetPointAtPos(p); };
    const CFloatVect t = Einheit(punkt(e1) - punkt(e2));
    const double d1 = kurve.GetLengthAtPos(s.treffer1);
    const double d2 = kurve.GetLengthAtPos(s.treffer2);
    auto ausserhalb = [&](const CSplinePos& p) {
        const double x = kurve.GetLengthAtPos(p);
        // When d1 is not below d2, the stretch runs over the start of the curve, and outside is
        // the part between d2 and d1.
        return d1 < d2 ? (x < d1 || x > d2) : (d2 < x && x < d1);
    };
    bool w1 = false;
    bool w2 = false;
    bool w3 = false;
    bool w4 = false;
    // An outside end goes with the nearer hit along the curve: w1 and w4 mean before treffer1, w2
    // and w3 behind treffer2.
    if (ausserhalb(e2)) {
        (kurve.GetDistanceBetweenPos(e2, s.treffer1, 1) <
                 kurve.GetDistanceBetweenPos(s.treffer2, e2, 1)
             ? w1
             : w2) = true;
    }
    if (ausserhalb(e1)) {
        (kurve.GetDistanceBetweenPos(s.treffer2, e1, 1) <
                 kurve.GetDistanceBetweenPos(e1, s.treffer1, 1)
             ? w3
             : w4) = true;
    }
    // Each figure gets its own copy of the layer, ecke1 and ecke2 for the contour that stays,
    // ecke3 and ecke4 for the new one, so that one can be shortened without the other.
    s.ecke1 = s.ecke3 = e1;
    s.ecke2 = s.ecke4 = e2;
    if (w2) {
        s.treffer2 = e2;
    }
    if (w4) {
        s.treffer1 = e1;
    }
    if (w3) {
        const CFloatVect v = Einheit(punkt(s.treffer2) - punkt(e2));
        // A sine of 0.1 is about 6 degrees. If the hit lies farther off the layer's line,
        // shortening would tilt the layer, so the hit moves to e1.
        if (std::fabs(t.Cross(v)) >= kFastParallel) {
            s.treffer2 = e1;
        } else if (!punkt(s.treffer2).IsNear(punkt(s.ecke2), kEckenNaehe)) {
            s.ecke1 = s.treffer2;
        } else {
            // The hit is so close to the other layer end that hardly any layer would be left. This
            // also covers a treffer2 that w2 has just put on e2.
            s.treffer2 = e1;
        }
    }
    if (w1) {
        // The same for the other side, with treffer1 and the new figure's layer.
        const CFloatVect v = Einheit(punkt(e1) - punkt(s.treffer1));
        if (std::fabs(t.Cross(v)) >= kFastParallel) {
            s.treffer1 = e2;
        } else if (!punkt(s.treffer1).IsNear(punkt(s.ecke3), kEckenNaehe)) {
            s.ecke4 = s.treffer1;
        } else {
            s.treffer1 = e2;
        }
    }
}

// Turning a position into a node can insert, delete and renumber nodes. The log of those changes
// is replayed on the given layers, positions and lines so that they keep their places. pos is
// taken by value because callers pass an element of the very array that is adjusted.
int16_t CKontur::SchnittpunktMitPositionenEinfuegen(CSplinePos pos, CFloatVect gegenpunkt,
                                                    bool ohneEckenwahl, CSPArray& positionen,
                                                    CXSplineLineArray& linien) {
    CAenderungsProtokoll protokoll;
    const int16_t knoten = SchnittpunktEinfuegen(pos, gegenpunkt, protokoll, ohneEckenwahl);
    // The entries are applied in the order they were made, since each one refers to the numbering
    // left by the one before.
    for (POSITION p = protokoll.GetHeadPosition(); p != nullptr;) {
        const CKonturAenderung* a = protokoll.GetNext(p);
        switch (a->m_Art) {
            case CKonturAenderung::Einfuegung:
                VorgabeLagenNachEinfuegen(a->m_Pos);
                PositionenNachEinfuegen(positionen, a->m_Pos);
                LinienNachEinfuegen(linien, a->m_Pos);
                break;
            case CKonturAenderung::Loeschung:
                VorgabeLagenNachLoeschen(a->m_Pos.segment, a->m_KurveAlt, a->m_KurveNeu);
                for (int i = 0; i < positionen.GetSize(); ++i) {
                    PositionNachLoeschenAnpassen(positionen.ElementAt(i), a->m_Pos.segment, 1,
                                                 a->m_KurveAlt, a->m_KurveNeu);
                }
                for (int i = 0; i < linien.GetSize(); ++i) {
                    CXSplineLine& l = linien.ElementAt(i);
                    PositionNachLoeschenAnpassen(l.segment, l.t, a->m_Pos.segment, 1,
                                                 a->m_KurveAlt, a->m_KurveNeu);
                }
                break;
            case CKonturAenderung::Rotation:
                VorgabeLagenNachRotation(a->m_Pos.segment, a->m_KurveNeu);
                for (int i = 0; i < positionen.GetSize(); ++i) {
                    PositionNachRotationAnpassen(positionen.ElementAt(i), a->m_Pos.segment,
                                                 a->m_KurveNeu);
                }
                for (int i = 0; i < linien.GetSize(); ++i) {
                    LinieNachRotation(linien.ElementAt(i), a->m_Pos.segment, a->m_KurveNeu);
                }
                break;
            default:
                break;
        }
    }
    return knoten;
}

void PositionenNachEinfuegen(CSPArray& positionen, const CSplinePos& split) {
    for (int i = 0; i < positionen.GetSize(); ++i) {
        ShiftSplinePosAfterSplit(positionen.ElementAt(i), split);
    }
}

void LinienNachEinfuegen(CXSplineLineArray& linien, const CSplinePos& split) {
    for (int i = 0; i < linien.GetSize(); ++i) {
        ShiftRecordPosAfterSplit(linien.ElementAt(i), split);
    }
}

// Only the place on the curve is renumbered; the stored point stays. A line end that is not on the
// contour has segment -1 and is skipped.
void LinieNachRotation(CXSplineLine& linie, int16_t start, const CSpline& neu) {
    if (linie.segment < 0) {
        return;
    }
    CSplinePos p(linie.t, linie.segment);
    PositionNachRotationAnpassen(p, start, neu);
    linie.t = p.t;
    linie.segment = p.segment;
}

// Puts an extra point before and after the node where ExtraPunkt supplies one. knoten is moved
// along, so the caller has to write it back to its own position afterwards.
void CKontur::NachbarnTeilen(int16_t& knoten, CSPArray& positionen, CXSplineLineArray* linien) {
    for (const bool vorher : {true, false}) {
        CSFloatVect punkt;
        CSplinePos split;
        if (!ExtraPunkt(*this, knoten, vorher, punkt, split)) {
            continue;
        }
        // The segment before node 0 is the last one, so there the point goes in front of the
        // closing point. For node 5 it goes in at 5 and the node becomes 6.
        const int index = vorher ? (knoten == 0 ? m_Punkte->GetUpperBound() : knoten)
                                 : (knoten >= m_Punkte->GetUpperBound() ? 1 : knoten + 1);
        PunktEinsetzen(index, punkt);
        VorgabeLagenNachEinfuegen(split);
        PositionenNachEinfuegen(positionen, split);
        if (linien != nullptr) {
            LinienNachEinfuegen(*linien, split);
        }
        if (knoten >= index) {
            ++knoten;
        }
    }
}

// The contour keeps the way from the apex forward to treffer2, and the new figure gets the way
// from treffer1 forward to the apex. With treffer1 before treffer2 both hold the stretch between
// the hits and overlap there. Even when the result is false, the contour may have new nodes.
bool CKontur::InZweiFigurenTeilen(const CZweiFigurenSchnitt& schnitt, CObList& neue) {
    neue.RemoveAll();
    // All positions share one array so that each insertion renumbers them together.
    enum { Spitze, Treffer1, Treffer2, Lb, Fb, La, Fa, Ecke1, Ecke2, Ecke3, Ecke4, Anzahl };
    CSPArray pos;
    pos.SetSize(Anzahl);
    pos.SetAt(Spitze, schnitt.spitze);
    pos.SetAt(Treffer1, schnitt.treffer1);
    pos.SetAt(Treffer2, schnitt.treffer2);
    pos.SetAt(Lb, schnitt.lb);
    pos.SetAt(Fb, schnitt.fb);
    pos.SetAt(La, schnitt.la);
    pos.SetAt(Fa, schnitt.fa);
    pos.SetAt(Ecke1, schnitt.ecke1);
    pos.SetAt(Ecke2, schnitt.ecke2);
    pos.SetAt(Ecke3, schnitt.ecke3);
    pos.SetAt(Ecke4, schnitt.ecke4);
    CXSplineLineArray keine;
    auto punkt = [&](int i) { return m_Kurve->GetPointAtPos(pos.GetAt(i)); };
    auto knotenMachen = [&](int i, int gegen, bool nachbarn) {
        int16_t k = SchnittpunktMitPositionenEinfuegen(pos.GetAt(i), punkt(gegen), false, pos,
                                                       keine);
        pos.SetAt(i, CSplinePos(0.0, k));
        if (nachbarn) {
            NachbarnTeilen(k, pos);
            // The extra points can have shifted the node once more.
            pos.SetAt(i, CSplinePos(0.0, k));
        }
    };
    knotenMachen(Spitze, Treffer2, false);
    knotenMachen(Treffer1, Spitze, true);
    knotenMachen(Treffer2, Spitze, true);

    // Fetched after the last insertion, so that segment count, nodes and positions belong to the
    // same numbering.
    const CSpline& kurve = *m_Kurve;
    const int segmente = kurve.GetSegmentCount();
    auto fangen = [&](int i, bool zumNaechsten) {
        CSplinePos p = pos.GetAt(i);
        if (p.segment < 0 || p.t == 0.0) {
            return;
        }
        // Ends 2 and 4 are tried on the next node, 1 and 3 on the node before, which moves the two
        // ends of a layer towards each other.
        const int k = zumNaechsten ? p.segment + 1 : p.segment;
        if (kurve.GetPointAtPos(p).IsNear(m_Punkte->GetAt(k), kEckenNaehe)) {
            pos.SetAt(i, CSplinePos(0.0, int16_t(k >= segmente ? 0 : k)));
        }
    };
    fangen(Ecke2, true);
    fangen(Ecke1, false);
    fangen(Ecke4, true);
    fangen(Ecke3, false);
    auto zwischen = [&](int i, int von, int bis) {
        return kurve.IsPosBetween(pos.GetAt(i), pos.GetAt(von), pos.GetAt(bis));
    };
    // Each layer end has to lie on the stretch its figure keeps. The order matters: Ecke2 is
    // tested against the corrected Ecke1, and Ecke3 below against the corrected Ecke4.
    if (!zwischen(Ecke1, Spitze, Treffer2)) {
        pos.SetAt(Ecke1, pos.GetAt(Treffer2));
    }
    if (!zwischen(Ecke2, Spitze, Ecke1)) {
        pos.SetAt(Ecke2, kurve.MovePos(pos.GetAt(Ecke1), -kEckenNaehe));
    }
    if (!zwischen(Ecke4, Treffer1, Spitze)) {
        pos.SetAt(Ecke4, pos.GetAt(Treffer1));
    }
    if (!zwischen(Ecke3, Ecke4, Spitze)) {
        pos.SetAt(Ecke3, kurve.MovePos(pos.GetAt(Ecke4), kEckenNaehe));
    }

    CSFloatVectArray& punkte = *m_Punkte;
    const int n = punkte.GetSize();
    const int s = pos.GetAt(Spitze).segment;
    const int t1 = pos.GetAt(Treffer1).segment;
    const int t2 = pos.GetAt(Treffer2).segment;
    if (s == t1 || s == t2 || t1 == t2) {
        return false;
    }
    CSFloatVectArray teil;
    // The way from t1 to s passes the closing point, so the new figure receives the old start
    // point.
    const bool gewickelt = t1 >= s;
    // The closing point n - 1 repeats point 0 and is stepped over: with n = 11, t1 = 8 and s = 2
    // the loop takes 8, 9, 0 and 1, and s follows after it.
    for (int i = t1; i != s; i = (i + 1 == n - 1) ? 0 : i + 1) {
        teil.Add(punkte.GetAt(i));
    }
    teil.Add(punkte.GetAt(s));
    if (teil.GetSize() < 3) {
        return false;
    }
    // The cut edge runs from the last point, the apex, to the first. The marks are set before the
    // first point is repeated, so the closing point carries them too.
    teil.ElementAt(0).kind |= kMarkeEnde;
    EckeMarkieren(teil.ElementAt(0));
    MarkeStartSetzen(teil.ElementAt(teil.GetUpperBound()));
    teil.Add(teil.GetAt(0));
    // Index of treffer2 within the piece: with n = 11, t1 = 8 and t2 = 1 it is 3.
    const int beiT2 = t2 - t1 < 0 ? t2 - t1 + n - 1 : t2 - t1;
    if (beiT2 < teil.GetSize()) {
        teil.ElementAt(beiT2).kind |= kMarkeEnde;
    }

    // The points the other side needs, before this contour shrinks.
    CSpline alteKurve;
    // The layers are trimmed by positions on the undivided curve, and the points below are read
    // now because their positions lose their meaning once nodes are removed.
    alteKurve.CopySegments(kurve, 0, -1);
    const CFloatVect punktLb = punkt(Lb);
    const CFloatVect punktLa = punkt(La);
    const CFloatVect punktFb = punkt(Fb);
    const CFloatVect punktFa = punkt(Fa);

    // The closing point must repeat the kind of point 0, which may be one of the nodes just
    // marked. This has to happen while it still has index n - 1.
    auto spiegeln = [&]() { punkte.ElementAt(n - 1).kind = punkte.GetAt(0).kind; };
    // Here the cut edge runs from t2 to the apex. The piece has already copied its points, so
    // these marks touch only the contour that stays.
    MarkeStartSetzen(punkte.ElementAt(t2));
    punkte.ElementAt(s).kind |= kMarkeEnde;
    EckeMarkieren(punkte.ElementAt(s));
    punkte.ElementAt(t1).kind |= 0x1000;
    spiegeln();

    CSplinePos eigene[4] = {pos.GetAt(Ecke1), pos.GetAt(Ecke2), pos.GetAt(Fb), pos.GetAt(Fa)};
    int16_t spitzeNeu = 0;
    if (t2 < s) {
        // With t2 = 3 and s = 7 the nodes 4 to 6 go, and the apex becomes node 4.
        const int weg = s - t2 - 1;
        punkte.RemoveAt(t2 + 1, weg);
        for (CSplinePos& p : eigene) {
            if (p.segment >= s) {
                p.segment = int16_t(p.segment - weg);
            }
        }
        spitzeNeu = int16_t(t2 + 1);
    } else {
        // The tail goes first so that s still counts from the old start. It includes the old
        // closing point, so a new one is added once the apex has become node 0.
        punkte.RemoveAt(t2 + 1, n - 1 - t2);
        punkte.RemoveAt(0, s);
        punkte.Add(punkte.GetAt(0));
        for (CSplinePos& p : eigene) {
            if (p.segment >= 0) {
                p.segment = int16_t(p.segment - s);
            }
        }
    }
    KurveNeuBauen();
    Zuruecksetzen(false);
    ElementeBilden();

    auto stueck = std::make_unique<CKontur>(teil, Figur, m_Toleranz, m_WinkelLinear != 0, false,
                                            m_Abstand, m_AlleKonturen, m_Orientierung);
    stueck->SetHerkunft(m_HerkunftLoch, m_HerkunftIndex);
    // Copied before this contour trims its own given layers, which would drop those on the other
    // side.
    stueck->VorgabeLagenKopieren(*this);
    stueck->VorgabeLagenBeschneiden(int16_t(t1), int16_t(s), int16_t(t1), int16_t(n), alteKurve);
    VorgabeLagenBeschneiden(int16_t(t2 < s ? 0 : s), int16_t(t2), int16_t(s), int16_t(n),
                            alteKurve);

    CLagenListe gruppe;
    // The layer ends of the other figure are passed as plain points, because they need not lie on
    // this contour any more.
    BildeVorgabeLagen(gruppe, eigene[0], eigene[1], spitzeNeu, eigene[2], eigene[3], punktLb,
                      punktLa, false);
    VorgabeGruppeSetzen(gruppe);
    // The same list is filled again for the new figure.
    gruppe.DeleteAll();

    CSplinePos fremde[4] = {pos.GetAt(Ecke3), pos.GetAt(Ecke4), pos.GetAt(Lb), pos.GetAt(La)};
    for (CSplinePos& p : fremde) {
        // The piece starts at the old node t1, so its positions are counted from there; its apex
        // is the last node before the closing point.
        NachNeuemStart(p, t1, n);
    }
    stueck->BildeVorgabeLagen(gruppe, fremde[0], fremde[1],
                              int16_t(stueck->Punkte().GetUpperBound() - 1), fremde[2], fremde[3],
                              punktFb, punktFa, true);
    stueck->VorgabeGruppeSetzen(gruppe);
    gruppe.DeleteAll();

    // The outer contour's role goes with its old start point. If the piece took it over, the piece
    // is rebuilt as the outer contour and this one becomes an ordinary figure.
    if (IstAussenkontur() && gewickelt) {
        stueck->m_Art = AussenKontur;
        stueck->Zuruecksetzen(false);
        stueck->StartpunktWiederherstellen();
        stueck->ElementeBilden();
        m_Art = Figur;
    }
    neue.AddTail(stueck.release());
    return true;
}
