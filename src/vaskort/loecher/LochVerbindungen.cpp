// Candidates for the straight cut that joins a hole to the figure enclosing
// it: per feature point the cheapest of corner to corner, corner to the plain
// contour and feature point to feature point, and a substitute search when a
// hole gets none. The crossing test, which walks every contour, always comes
// last.

#include <cmath>

#include "geometry/VectorAngles.h"
#include "vaskort/konturen/Kontur.h"

namespace {

// Ceiling for every search here: KandidatNehmen refuses a cost that is not below best, so a cut
// costing 1e13 or more is never taken, even as the first.
constexpr double kKeinBestes = 1e13;
// A second near position of the target this close along the curve to the
// first adds nothing new.
constexpr double kGegenAbstand = 20.0;
// The factor of the branch test for the substitute search.
constexpr double kZweigFaktor = 1.1;

// The two kinds of point a cut may start from. They differ in use: a corner is a fixed node with
// two tangents, a bend is a stretch with one tangent along which the end may slide.
bool IstKonkav(const CMerkPunkt& m) {
    return m.m_Art == MerkPunktArt::EckeMinus || m.m_Art == MerkPunktArt::KruemmungPositiv;
}

// Whether the cut from an end with tangents (tin, tout) along d enters the
// material there.
bool InsMaterial(const CFloatVect& d, const CFloatVect& tin, const CFloatVect& tout) {
    // The allowed sector runs from the outgoing tangent to the reversed incoming one. At a smooth
    // place tin equals tout, so it is a half plane: with both (1, 0) it is bounded by (1, 0) and
    // (-1, 0). At a corner it is narrower or wider than that.
    return IsVectorBetween(d, tout, tin * -1.0);
}

// BesteVerbindungsPosition into a position (whose packed members take no
// references).
double BestePosition(const CKontur& kontur, const CSpline& kurve, CFloatVect p, CFloatVect tin,
                     CFloatVect tout, CSplinePos start, CSplinePos& out) {
    int16_t segment = -1;
    double t = 0.0;
    // start arrives by value, so a caller may pass the same variable as start and out. On failure
    // the cost is -1 and out becomes segment -1, t 0, so the cost must be tested before out is
    // used.
    const double kosten = kontur.BesteVerbindungsPosition(kurve, p, tin, tout, start, segment, t);
    out = CSplinePos(t, segment);
    return kosten;
}

}  // namespace

// The position is read on this contour's own curve, so m must be one of its own feature points.
// Only a corner gets two different tangents; a bend returns tin equal to tout.
void CKontur::MerkPunktGeometrie(const CMerkPunkt& m, CFloatVect& p, CFloatVect& tin,
                                 CFloatVect& tout) const {
    const CSplinePos pos(m.m_T, m.m_Segment);
    p = m_Kurve->GetPointAtPos(pos);
    tout = m_Kurve->GetTangentAtPos(pos);
    tin = tout;
    if (m.m_Art == MerkPunktArt::EckeMinus) {
        EinlaufTangente(tin, m.m_Segment);
    }
}

// Keeps the cheapest cut over a series of calls that share best and out. A refused candidate
// changes neither: with best at 500, a crossing cut of 480 leaves 500 standing, and a later one of
// 490 can still win. Equal costs keep the earlier cut. A negative cost means that the search
// before found no place, so callers may pass it on unchecked.
bool CKontur::KandidatNehmen(double kosten, double& best, const CMerkPunkt& punkt1,
                             const CSplinePos& pos1, CKontur* ander, const CMerkPunkt& punkt2,
                             const CSplinePos& pos2, CKonturVerbindung& out) const {
    if (kosten < 0.0 || kosten >= best ||
        SchnittKreuztKontur(pos1.segment, pos1.t, ander, pos2.segment, pos2.t)) {
        return false;
    }
    best = kosten;
    // The first end always belongs to the contour the method is called on. Cuts found through
    // VerbindungenZurFigur therefore have the hole as m_Kontur1, the others the figure.
    out.m_Kontur1 = const_cast<CKontur*>(this);
    out.m_Punkt1 = punkt1;
    out.m_Pos1 = pos1;
    out.m_Kontur2 = ander;
    out.m_Punkt2 = punkt2;
    out.m_Pos2 = pos2;
    out.m_Kosten = kosten;
    return true;
}

bool CKontur::EckeZuEcke(const CMerkPunkt& m, CKontur* ander, CKonturVerbindung& out) const {
    out.Zuruecksetzen();
    if (m.m_Art != MerkPunktArt::EckeMinus) {
        return false;
    }
    CFloatVect p, tinP, toutP;
    MerkPunktGeometrie(m, p, tinP, toutP);
    double best = kKeinBestes;
    for (POSITION pos = ander->MerkPunkte().GetHeadPosition(); pos != nullptr;) {
        const CMerkPunkt& n = *ander->MerkPunkte().GetNext(pos);
        if (n.m_Art != MerkPunktArt::EckeMinus) {
            continue;
        }
        CFloatVect q, tinQ, toutQ;
        ander->MerkPunktGeometrie(n, q, tinQ, toutQ);
        const CFloatVect d = q - p;
        // The cut has to leave both corners into the material. Seen from q it runs the other way,
        // hence the reversed d.
        if (!InsMaterial(d, tinP, toutP) || !InsMaterial(d * -1.0, tinQ, toutQ)) {
            continue;
        }
        // A corner is the start node of its segment, so both ends are stored with t 0.
        KandidatNehmen(Verbindungskosten(p, q, tinP, toutP, tinQ, toutQ), best, m,
                       CSplinePos(0.0, m.m_Segment), ander, n, CSplinePos(0.0, n.m_Segment), out);
    }
    return out.IstGueltig();
}

bool CKontur::MerkPunktZuMerkPunkt(const CMerkPunkt& m, CKontur* ander,
                                   CKonturVerbindung& out) const {
    out.Zuruecksetzen();
    if (!IstKonkav(m)) {
        return false;
    }
    double best = kKeinBestes;
    for (POSITION pos = ander->MerkPunkte().GetHeadPosition(); pos != nullptr;) {
        const CMerkPunkt& n = *ander->MerkPunkte().GetNext(pos);
        // Set up anew for each n, because a bend at m may have been moved for the previous partner
        // and must start from its own place again.
        CSplinePos posP(m.m_T, m.m_Segment);
        CFloatVect p, tinP, toutP;
        MerkPunktGeometrie(m, p, tinP, toutP);
        if (!IstKonkav(n)) {
            continue;
        }
        CSplinePos posQ(n.m_T, n.m_Segment);
        CFloatVect q, tinQ, toutQ;
        ander->MerkPunktGeometrie(n, q, tinQ, toutQ);
        const CFloatVect d = q - p;
        // Tested on the unmoved points. Ends moved below need no second test here, since
        // BesteVerbindungsPosition only accepts places where the cut fits both sectors.
        if (!InsMaterial(d, tinP, toutP) || !InsMaterial(d * -1.0, tinQ, toutQ)) {
            continue;
        }
        // A bend is a stretch: its end moves to the cheapest place on it.
        if (n.m_Art == MerkPunktArt::KruemmungPositiv) {
            // Only the sign of the walk's cost counts here. The partner moves first, seen from the
            // unmoved p; then m moves, seen from the new q. There is one pass, so the pair is not
            // necessarily the cheapest of both stretches.
            if (BestePosition(*this, ander->Kurve(), p, tinP, toutP, posQ, posQ) < 0.0) {
                continue;
            }
            q = ander->Kurve().GetPointAtPos(posQ);
            tinQ = toutQ = ander->Kurve().GetTangentAtPos(posQ);
        }
        if (m.m_Art == MerkPunktArt::KruemmungPositiv) {
            if (BestePosition(*this, *m_Kurve, q, tinQ, toutQ, posP, posP) < 0.0) {
                continue;
            }
            p = m_Kurve->GetPointAtPos(posP);
            tinP = toutP = m_Kurve->GetTangentAtPos(posP);
        }
        // The cost is computed afresh for the final ends. For scale: a cut of length 100 at right
        // angles to two smooth places has an angle term of 2 and costs (8 * 2 + 1) * 100 = 1700,
        // or 3300 when m_WinkelLinear is 0 and the term is squared.
        KandidatNehmen(Verbindungskosten(p, q, tinP, toutP, tinQ, toutQ), best, m, posP, ander, n,
                       posQ, out);
    }
    return out.IstGueltig();
}

// Makes up to four attempts that compete for one best: two rays along the corner's edges and two
// walks along the target from near positions. A failed attempt delivers a negative cost and drops
// out in KandidatNehmen.
bool CKontur::EckeZuKontur(const CMerkPunkt& m, CKontur* ander, CKonturVerbindung& out) const {
    out.Zuruecksetzen();
    if (m.m_Art != MerkPunktArt::EckeMinus) {
        return false;
    }
    CFloatVect p, tinP, toutP;
    MerkPunktGeometrie(m, p, tinP, toutP);
    const CSplinePos eigene(0.0, m.m_Segment);
    // Stands for the far end, which is a plain place on the contour and no feature point.
    const CMerkPunkt keiner;
    double best = kKeinBestes;
    auto versuchen = [&](double kosten, int16_t segment, double t) {
        KandidatNehmen(kosten, best, m, eigene, ander, keiner, CSplinePos(t, segment), out);
    };
    int16_t segment;
    double t;
    // The first ray carries the incoming edge straight on past the corner, the second extends the
    // outgoing edge backwards. With tin (1, 0) and tout (0, 1) they run towards (1, 0) and (0,
    // -1).
    double kosten = ander->StrahlVerbindung(true, p, tinP, toutP, segment, t);
    versuchen(kosten, segment, t);
    kosten = ander->StrahlVerbindung(false, p, tinP, toutP, segment, t);
    versuchen(kosten, segment, t);
    double ersteLaenge = -1.0;
    CSplinePos gegen;
    if (ander->SucheGegenPosition(true, p, tinP, toutP, gegen)) {
        // Called on this contour but walking the other one's curve; from this contour the walk
        // takes only the angle weighting m_WinkelLinear.
        kosten = BesteVerbindungsPosition(ander->Kurve(), p, tinP, toutP, gegen, segment, t);
        versuchen(kosten, segment, t);
        ersteLaenge = ander->Kurve().GetLengthAtPos(gegen);
    }
    if (ander->SucheGegenPosition(false, p, tinP, toutP, gegen) &&
        std::fabs(ersteLaenge - ander->Kurve().GetLengthAtPos(gegen)) > kGegenAbstand) {
        kosten = BesteVerbindungsPosition(ander->Kurve(), p, tinP, toutP, gegen, segment, t);
        versuchen(kosten, segment, t);
    }
    return out.IstGueltig();
}

// Yields at most one cut per point. The points must belong to this contour, as their positions are
// read on its curve, but they may be a selection of them.
void CKontur::VerbindungenVonPunkten(CKontur* loch, const CTypedObList<CMerkPunkt>& punkte,
                                     CVerbindungsListe& out) const {
    out.DeleteAll();
    for (POSITION pos = punkte.GetHeadPosition(); pos != nullptr;) {
        const CMerkPunkt& m = *punkte.GetNext(pos);
        CKonturVerbindung v;
        CKonturVerbindung versuch;
        double a = kKeinBestes;
        if (m.m_Art == MerkPunktArt::EckeMinus) {
            EckeZuEcke(m, loch, versuch);
            // The return value is ignored and the cost decides, so Zuruecksetzen has to leave a
            // negative cost when nothing is found.
            if (versuch.m_Kosten >= 0.0) {
                v = versuch;
                a = versuch.m_Kosten;
            }
            EckeZuKontur(m, loch, versuch);
            if (versuch.m_Kosten >= 0.0 && versuch.m_Kosten < a) {
                v = versuch;
                a = versuch.m_Kosten;
            }
        }
        if (IstKonkav(m)) {
            MerkPunktZuMerkPunkt(m, loch, versuch);
            // Strictly cheaper, so a tie keeps the earlier kind: with 300, 240 and 240 the cut to
            // the plain contour stays. This is the last attempt, so a is not updated; a further
            // one after it would need that.
            if (versuch.m_Kosten >= 0.0 && versuch.m_Kosten < a) {
                v = versuch;
            }
        }
        if (v.IstGueltig()) {
            // The list stores pointers and v ends with this pass, so it gets a copy on the heap.
            out.AddTail(new CKonturVerbindung(v));
        }
    }
}

// Called on the hole, with the figure as target. Bends of the hole drop out in EckeZuKontur, and
// pairs of feature points are tried from the figure's side in VerbindungenVonPunkten.
void CKontur::VerbindungenZurFigur(CKontur* figur, CVerbindungsListe& out) const {
    out.DeleteAll();
    for (POSITION pos = m_MerkPunkte.GetHeadPosition(); pos != nullptr;) {
        CKonturVerbindung v;
        if (EckeZuKontur(*m_MerkPunkte.GetNext(pos), figur, v)) {
            out.AddTail(new CKonturVerbindung(v));
        }
    }
}

// The selection in punkte limits only the figure's end. The hole's corners all take part, and the
// substitute search goes through all feature points of both contours.
void CKontur::VerbindungenZuLoch(CKontur* loch, const CTypedObList<CMerkPunkt>& punkte,
                                 CVerbindungsListe& out) const {
    out.DeleteAll();
    if (loch->IstUngueltig()) {
        return;
    }
    CVerbindungsListe temp;
    VerbindungenVonPunkten(loch, punkte, temp);
    // Must happen before temp is used again, because VerbindungenZurFigur empties its list first.
    VerbindungenKopieren(out, temp);
    loch->VerbindungenZurFigur(const_cast<CKontur*>(this), temp);
    VerbindungenKopieren(out, temp);
    // The substitute adds one cut at most, and only when neither direction gave any.
    if (out.IsEmpty()) {
        CKonturVerbindung v;
        ErsatzVerbindung(loch, v);
        if (v.m_Kosten >= 0.0) {
            out.AddTail(new CKonturVerbindung(v));
        }
    }
}

// Each hole is treated by itself and joined only to this contour, so cuts from hole to hole do not
// arise here.
void CKontur::VerbindungenZuLoechern(const CTypedObList<CKontur>& loecher,
                                     const CTypedObList<CMerkPunkt>& punkte,
                                     CVerbindungsListe& verbindungen) const {
    verbindungen.DeleteAll();
    CVerbindungsListe temp;
    for (POSITION pos = loecher.GetHeadPosition(); pos != nullptr;) {
        VerbindungenZuLoch(loecher.GetNext(pos), punkte, temp);
        VerbindungenKopieren(verbindungen, temp);
    }
}

void CKontur::VerbindungenSuchen(const CTypedObList<CKontur>& loecher,
                                 CVerbindungsListe& verbindungen) const {
    // Returns before the list is touched: an invalid contour leaves earlier entries in
    // verbindungen, whereas VerbindungenZuLoechern empties it first.
    if (m_Ungueltig != 0) {
        return;
    }
    VerbindungenZuLoechern(loecher, m_MerkPunkte, verbindungen);
}

// Works in stages. The bends of figure and hole compete for one best; the nearest points are tried
// only if no bend gave a cut, even where they would be cheaper.
bool CKontur::ErsatzVerbindung(CKontur* loch, CKonturVerbindung& out) const {
    out.Zuruecksetzen();
    double best = kKeinBestes;
    const CMerkPunkt keiner;
    // Branch-like bends of the figure, then of the hole: from the bend to the
    // hole's nearest fitting place and back to the cheapest place of the bend.
    for (POSITION pos = m_MerkPunkte.GetHeadPosition(); pos != nullptr;) {
        const CMerkPunkt& m = *m_MerkPunkte.GetNext(pos);
        if (m.m_Art != MerkPunktArt::KruemmungPositiv) {
            continue;
        }
        const CSplinePos mPos(m.m_T, m.m_Segment);
        const CFloatVect p = m_Kurve->GetPointAtPos(mPos);
        const CFloatVect t = m_Kurve->GetTangentAtPos(mPos);
        CSplinePos g;
        // With the same tangent passed twice, the side flag of SucheGegenPosition makes no
        // difference, so one call is enough.
        if (!PruefeVerzweigung(m, nullptr, kZweigFaktor) ||
            !loch->SucheGegenPosition(true, p, t, t, g)) {
            continue;
        }
        CSplinePos h;
        if (BestePosition(*this, loch->Kurve(), p, t, t, g, h) < 0.0) {
            continue;
        }
        const CFloatVect q = loch->Kurve().GetPointAtPos(h);
        const CFloatVect tq = loch->Kurve().GetTangentAtPos(h);
        CSplinePos f;
        // The walk back starts at the bend itself and looks from the hole's place q. The cut then
        // runs from f to h, which is why its cost is taken from pf and not from p.
        if (BestePosition(*this, *m_Kurve, q, tq, tq, mPos, f) < 0.0) {
            continue;
        }
        const CFloatVect pf = m_Kurve->GetPointAtPos(f);
        const CFloatVect tf = m_Kurve->GetTangentAtPos(f);
        KandidatNehmen(Verbindungskosten(pf, q, tf, tf, tq, tq), best, m, f, loch, keiner, h, out);
    }
    for (POSITION pos = loch->MerkPunkte().GetHeadPosition(); pos != nullptr;) {
        const CMerkPunkt& n = *loch->MerkPunkte().GetNext(pos);
        if (n.m_Art != MerkPunktArt::KruemmungPositiv) {
            continue;
        }
        const CSplinePos nPos(n.m_T, n.m_Segment);
        const CFloatVect q = loch->Kurve().GetPointAtPos(nPos);
        const CFloatVect t = loch->Kurve().GetTangentAtPos(nPos);
        CSplinePos g;
        if (!loch->PruefeVerzweigung(n, nullptr, kZweigFaktor) ||
            !SucheGegenPosition(true, q, t, t, g)) {
            continue;
        }
        CSplinePos f;
        if (BestePosition(*this, *m_Kurve, q, t, t, g, f) < 0.0) {
            continue;
        }
        const CFloatVect p = m_Kurve->GetPointAtPos(f);
        const CFloatVect tp = m_Kurve->GetTangentAtPos(f);
        CSplinePos h;
        if (BestePosition(*this, loch->Kurve(), p, tp, tp, nPos, h) < 0.0) {
            continue;
        }
        const CFloatVect qh = loch->Kurve().GetPointAtPos(h);
        const CFloatVect th = loch->Kurve().GetTangentAtPos(h);
        // The ends enter the cost with the hole first, but the record with the figure first.
        // Swapping the ends only exchanges the two sides that Verbindungskosten compares, so the
        // minimum stays the same.
        KandidatNehmen(Verbindungskosten(qh, p, th, th, tp, tp), best, keiner, f, loch, n, h, out);
    }
    if (out.IstGueltig()) {
        return true;
    }
    // The nearest points of both curves.
    int16_t segA = -1;
    int16_t segB = -1;
    double tA = 0.0;
    double tB = 0.0;
    m_Kurve->GetMinDistance(loch->Kurve(), &segA, &segB, &tA, &tB);
    const CSplinePos a(tA, segA);
    const CSplinePos b(tB, segB);
    auto geometrie = [](const CSpline& kurve, const CSplinePos& x, CFloatVect& punkt,
                        CFloatVect& tin, CFloatVect& tout) {
        punkt = kurve.GetPointAtPos(x);
        tout = kurve.GetTangentAtPos(x);
        // Exactly 0 means a node, where the incoming and outgoing directions can differ. Inside a
        // segment one tangent serves for both.
        tin = x.t == 0.0 ? kurve.GetSegmentEndTangent(x.segment) : tout;
    };
    CFloatVect p, tinP, toutP, q, tinQ, toutQ;
    geometrie(*m_Kurve, a, p, tinP, toutP);
    geometrie(loch->Kurve(), b, q, tinQ, toutQ);
    const CFloatVect d = q - p;
    // The shortest join can still leave the material at one end. Then no cut is offered, and
    // VerbindungenZuLoch returns an empty list for this hole.
    if (InsMaterial(d, tinP, toutP) && InsMaterial(d * -1.0, tinQ, toutQ)) {
        KandidatNehmen(Verbindungskosten(p, q, tinP, toutP, tinQ, toutQ), best, keiner, a, loch,
                       keiner, b, out);
    }
    return out.IstGueltig();
}
