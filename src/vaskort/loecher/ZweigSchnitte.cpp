// Branch cuts: for every branch point one straight cut across the figure
// that separates the arm from the rest, to another concave feature point or
// to the opposite side of the contour, the cheapest permissible one.

#include <cmath>

#include "geometry/FloatLine.h"
#include "geometry/GeoConstants.h"
#include "geometry/TypedArrays.h"
#include "geometry/VectorAngles.h"
#include "vaskort/konturen/Kontur.h"

namespace {

// Start value for every cost minimum in the searches below. It has to exceed any cost that should
// be able to win, since candidates are compared with a strict less-than.
constexpr double kKeinBestes = 10000000000000.0;
// Also an upper limit: an opposite position at this distance or farther is never taken, because
// the search keeps only those nearer than the best so far.
constexpr double kKeinNaechster = 100000000.0;
constexpr double kNaheFaktor = 1.1;
// The corner and an opposite position closer than this along the curve are
// one place; an opposite position with t below it lies at its node.
constexpr double kMindestBogen = 1.0;
// The side-0 opposite position of a corner counts only this far from the
// side-1 one.
constexpr double kSeitenAbstand = 20.0;
// The cut line is tested this much longer at both ends.
constexpr double kVerlaengerung = 0.5;
// A crossing this near a cut end along the curve is the end itself.
constexpr double kEndNaehe = 10.0;
// Share of the cut length: touching tolerance at the line's ends, and the
// least deviation of an arc beside the cut.
constexpr double kAbweichungsAnteil = 0.05;
// An arc beside a permissible cut turns like an arm by more than this ...
constexpr double kArmDrehung = 120.0;
// ... and for the simple test more than a right angle (BogenDrehtSich adds
// 90 degrees to its limit).
constexpr double kArmDrehungEinfach = 0.0;
// Sharp corners and side angles of the smooth-arc test.
constexpr double kGlattWinkel = 35.0;
// The turning a smooth arc may sum with 0, 1, 2 and 3 sharp corners.
constexpr double kGlattDrehung[4] = {200.0, 150.0, 100.0, 50.0};
// Has to stay the last index of kGlattDrehung. An arc with more sharp corners is rejected
// outright, so the table needs no fifth entry.
constexpr int kGlattEckenHoechstens = 3;

bool IstEnde(double s, double h, double laenge) {
    return std::fabs(s - h) < kEndNaehe || (s < kEndNaehe && laenge - h < kEndNaehe) ||
           (h < kEndNaehe && laenge - s < kEndNaehe);
}

CFloatVect Minus(const CFloatVect& v) {
    return v * -1.0;
}

// The cast assigns only the feature point part of the branch point; its array of near positions
// goes across separately through PositionenKopieren. Anyone adding a field to the cut must set it
// here, as SchnittKopieren also runs through this function.
void SchnittSetzen(CZweigSchnitt& s, const CZweigPunkt& p, const CMerkPunkt& gegen,
                   const CSplinePos& pos1, const CSplinePos& pos2, double kosten) {
    static_cast<CMerkPunkt&>(s.m_ZweigPunkt) = p;
    PositionenKopieren(s.m_ZweigPunkt.m_Positionen, p.m_Positionen);
    s.m_GegenPunkt = gegen;
    s.m_Pos1 = pos1;
    s.m_Pos2 = pos2;
    s.m_Kosten = kosten;
}

void SchnittKopieren(CZweigSchnitt& ziel, const CZweigSchnitt& quelle) {
    SchnittSetzen(ziel, quelle.m_ZweigPunkt, quelle.m_GegenPunkt, quelle.m_Pos1, quelle.m_Pos2,
                  quelle.m_Kosten);
}

// Direction angle in [0, 360).
double Richtung(CFloatVect v) {
    // -90 becomes 270 and 360 becomes 0. Because no result is negative, IstGlatterBogen can use -1
    // for "no direction".
    double w = v.GetAngle();
    while (w < 0.0) {
        w += 360.0;
    }
    while (w >= 360.0) {
        w -= 360.0;
    }
    return w;
}

}  // namespace

// The outcome depends on the order of the branch points: a point for which HatZweigSchnitt already
// finds a cut in the list built so far is skipped, so an earlier point's cut can make a later
// search unnecessary.
void CKontur::SucheZweigSchnitte(CZweigPunktListe& punkte, CZweigSchnittListe& schnitte) const {
    schnitte.DeleteAll();
    CZweigSchnitt arbeit;
    for (POSITION pos = punkte.GetHeadPosition(); pos != nullptr;) {
        const CZweigPunkt* p = punkte.GetNext(pos);
        if (HatZweigSchnitt(schnitte, *p)) {
            continue;
        }
        if (SucheBestenZweigSchnitt(*p, arbeit)) {
            // The working cut is reset and refilled for the next branch point, so the list gets a
            // heap copy of its own.
            schnitte.AddTail(new CZweigSchnitt(arbeit));
        }
    }
}

// Runs the searches that suit the kind of point, each writing to the working cut w, and keeps the
// cheapest result. The searches' return values are ignored; validity and cost of the cut carry the
// outcome, which is why each search resets its cut first.
bool CKontur::SucheBestenZweigSchnitt(const CZweigPunkt& p, CZweigSchnitt& schnitt) const {
    double best = kKeinBestes;
    schnitt.Zuruecksetzen();
    CZweigSchnitt w;
    // Negative costs are refused even without comparison. On equal costs the earlier search wins.
    auto nehmen = [&](bool ohneVergleich) {
        if (w.m_Kosten >= 0.0 && (ohneVergleich || w.m_Kosten < best)) {
            SchnittKopieren(schnitt, w);
            best = w.m_Kosten;
        }
    };
    const bool ecke = p.m_Art == MerkPunktArt::EckeMinus;
    const bool bogen = p.m_Art == MerkPunktArt::KruemmungPositiv;
    if (ecke) {
        // A corner-to-corner cut needs no comparison with the start value.
        SchnittEckeZuEcke(p, w);
        nehmen(true);
        SchnittEckeZurKontur(p, w);
        nehmen(false);
    }
    if (ecke || bogen) {
        SchnittZuMerkPunkt(p, w);
        nehmen(false);
    }
    // A bend is connected to the plain contour only as a fallback, when no cut to another feature
    // point was found. A corner has already had its contour search above and competes by cost.
    if (!schnitt.IstGueltig(this) && bogen) {
        SchnittBogenZurKontur(p, w);
        nehmen(false);
    }
    // SchnittZuMerkPunkt admits its cuts by the simple test alone, so the winner has to pass the
    // full one here. If it fails, the branch point gets no cut; dearer candidates are not tried in
    // its place.
    if (schnitt.IstGueltig(this) && !IstSchnittZulaessig(schnitt.m_Pos1, schnitt.m_Pos2)) {
        schnitt.Zuruecksetzen();
    }
    return schnitt.IstGueltig(this);
}

// Tries each other concave corner as the far end. Both ends stay fixed on their nodes, so no
// position along the curve has to be searched.
bool CKontur::SchnittEckeZuEcke(const CZweigPunkt& p, CZweigSchnitt& schnitt) const {
    schnitt.Zuruecksetzen();
    if (p.m_Art != MerkPunktArt::EckeMinus) {
        return false;
    }
    const CSpline& kurve = *m_Kurve;
    const CFloatVect a = m_Punkte->GetAt(p.m_Segment);
    CFloatVect tinA;
    EinlaufTangente(tinA, p.m_Segment);
    const CFloatVect toutA = kurve.GetTangent(0.0, p.m_Segment);
    double best = kKeinBestes;
    for (POSITION pos = m_MerkPunkte.GetHeadPosition(); pos != nullptr;) {
        const CMerkPunkt* m = m_MerkPunkte.GetNext(pos);
        if (m->m_Art != MerkPunktArt::EckeMinus || m->m_Segment == p.m_Segment) {
            continue;
        }
        const CFloatVect b = m_Punkte->GetAt(m->m_Segment);
        CFloatVect tinB;
        EinlaufTangente(tinB, m->m_Segment);
        const CFloatVect toutB = kurve.GetTangent(0.0, m->m_Segment);
        const CFloatVect ab = b - a;
        // The cut must leave each corner through the opening between the outgoing tangent and the
        // reversed incoming one. At b the cut is seen from the other end, hence the reversed
        // direction.
        if (!IsVectorBetween(ab, toutA, Minus(tinA)) || !IsVectorBetween(Minus(ab), toutB, Minus(tinB))) {
            continue;
        }
        const double kosten = Verbindungskosten(a, b, tinA, toutA, tinB, toutB);
        const CSplinePos posA(0.0, p.m_Segment);
        const CSplinePos posB(0.0, m->m_Segment);
        // The cost is compared first, so the intersection and arc tests run only for a candidate
        // that would win. An inadmissible cut never lowers the best cost and cannot hide a dearer
        // admissible one.
        if (kosten < best && IstSchnittZulaessig(posA, posB)) {
            best = kosten;
            SchnittSetzen(schnitt, p, *m, posA, posB, kosten);
        }
    }
    return schnitt.IstGueltig(this);
}

// Handles the pairs in which at least one end is a bend; two corners are left to
// SchnittEckeZuEcke. A bend is only a starting position, and the cut's end may move along the
// contour from there.
bool CKontur::SchnittZuMerkPunkt(const CZweigPunkt& p, CZweigSchnitt& schnitt) const {
    schnitt.Zuruecksetzen();
    const bool pEcke = p.m_Art == MerkPunktArt::EckeMinus;
    if (!pEcke && p.m_Art != MerkPunktArt::KruemmungPositiv) {
        return false;
    }
    const CSpline& kurve = *m_Kurve;
    CFloatVect a0;
    CFloatVect tinA0;
    CFloatVect toutA0;
    MerkPunktGeometrie(p, a0, tinA0, toutA0);
    double best = kKeinBestes;
    for (POSITION pos = m_MerkPunkte.GetHeadPosition(); pos != nullptr;) {
        const CMerkPunkt* m = m_MerkPunkte.GetNext(pos);
        const bool mEcke = m->m_Art == MerkPunktArt::EckeMinus;
        if (!mEcke && m->m_Art != MerkPunktArt::KruemmungPositiv) {
            continue;
        }
        if ((m->m_Segment == p.m_Segment && m->m_T == p.m_T) || (pEcke && mEcke)) {
            continue;
        }
        // The end at p may be shifted for this candidate, so each round starts again from the
        // unshifted geometry.
        CFloatVect a = a0;
        CFloatVect tinA = tinA0;
        CFloatVect toutA = toutA0;
        CFloatVect b;
        CFloatVect tinB;
        CFloatVect toutB;
        MerkPunktGeometrie(*m, b, tinB, toutB);
        const CFloatVect ab = b - a;
        // The direction is tested between the feature points themselves, before either end is
        // shifted, and is not tested again afterwards.
        if (!IsVectorBetween(ab, toutA, Minus(tinA)) || !IsVectorBetween(Minus(ab), toutB, Minus(tinB))) {
            continue;
        }
        CSplinePos posA = p.GetPos();
        CSplinePos posB = m->GetPos();
        int16_t seg = -1;
        double t = 0.0;
        // The order matters: b is first placed as seen from the original a, then a is placed as
        // seen from the new b. A shifted end takes one tangent for both the incoming and the
        // outgoing direction.
        if (!mEcke) {
            if (BesteVerbindungsPosition(kurve, a, tinA, toutA, posB, seg, t) < 0.0) {
                continue;
            }
            posB = CSplinePos(t, seg);
            b = kurve.GetPointAtPos(posB);
            toutB = kurve.GetTangentAtPos(posB);
            tinB = toutB;
        }
        if (!pEcke) {
            if (BesteVerbindungsPosition(kurve, b, tinB, toutB, posA, seg, t) < 0.0) {
                continue;
            }
            posA = CSplinePos(t, seg);
            a = kurve.GetPointAtPos(posA);
            toutA = kurve.GetTangentAtPos(posA);
            tinA = toutA;
        }
        // Costed afresh from the final ends, because shifting a changes the connection for which b
        // was chosen.
        const double kosten = Verbindungskosten(a, b, tinA, toutA, tinB, toutB);
        if (kosten < best && IstSchnittZulaessigEinfach(posA, posB)) {
            best = kosten;
            SchnittSetzen(schnitt, p, *m, posA, posB, kosten);
        }
    }
    return schnitt.IstGueltig(this);
}

// Compares up to four cuts from the fixed corner: one by StrahlVerbindung for each side, and one
// starting from the nearest opposite position for each side. All pass through the same lambda, so
// the cheapest admissible one remains.
bool CKontur::SchnittEckeZurKontur(const CZweigPunkt& p, CZweigSchnitt& schnitt) const {
    schnitt.Zuruecksetzen();
    if (p.m_Art != MerkPunktArt::EckeMinus) {
        return false;
    }
    const CSpline& kurve = *m_Kurve;
    const CSplinePos ecke(0.0, p.m_Segment);
    const CFloatVect a = m_Punkte->GetAt(p.m_Segment);
    CFloatVect tinA;
    EinlaufTangente(tinA, p.m_Segment);
    const CFloatVect toutA = kurve.GetTangent(0.0, p.m_Segment);
    double best = kKeinBestes;
    // Segment -1 means that no target has been accepted yet; it is checked before the cut is
    // written.
    CSplinePos ziel(0.0, -1);
    auto nehmen = [&](double kosten, int16_t seg, double t) {
        const CSplinePos q(t, seg);
        if (kosten >= 0.0 && kosten < best && seg >= 0 && IstSchnittZulaessig(ecke, q)) {
            best = kosten;
            ziel = q;
        }
    };
    for (const bool seite : {true, false}) {
        int16_t seg = -1;
        double t = 0.0;
        const double kosten = StrahlVerbindung(seite, a, tinA, toutA, seg, t);
        nehmen(kosten, seg, t);
    }
    double laengeQ1 = kKeineSeiteEins;
    CSplinePos g;
    if (SucheGegenPositionAnEcke(true, ecke, tinA, toutA, g)) {
        // Kept even if the cut to this position is then refused: side 0 is measured against the
        // position found, not against an accepted cut.
        laengeQ1 = kurve.GetLengthAtPos(g);
        int16_t seg = -1;
        double t = 0.0;
        const double kosten = BesteVerbindungsPosition(kurve, a, tinA, toutA, g, seg, t);
        nehmen(kosten, seg, t);
    }
    // With the side-1 position at arc length 140, a side-0 position at 155 is skipped (15 apart)
    // and one at 165 is tried (25 apart). Both searches can return the same place, which would
    // only repeat the work.
    if (SucheGegenPositionAnEcke(false, ecke, tinA, toutA, g) &&
        SeiteNullGetrennt(laengeQ1, kurve.GetLengthAtPos(g))) {
        int16_t seg = -1;
        double t = 0.0;
        const double kosten = BesteVerbindungsPosition(kurve, a, tinA, toutA, g, seg, t);
        nehmen(kosten, seg, t);
    }
    if (ziel.segment < 0) {
        return false;
    }
    // The empty feature point records that the far end is an ordinary contour position.
    SchnittSetzen(schnitt, p, CMerkPunkt(), ecke, ziel, best);
    return true;
}

bool CKontur::SeiteNullGetrennt(double laengeQ1, double laengeQ0) {
    return std::fabs(laengeQ1 - laengeQ0) > kSeitenAbstand;
}

// Starts from the near positions stored with the branch point, so these must belong to the current
// curve. For each one the far end is placed first, then the bend's own end as seen from it; the
// cost of that second step decides.
bool CKontur::SchnittBogenZurKontur(const CZweigPunkt& p, CZweigSchnitt& schnitt) const {
    schnitt.Zuruecksetzen();
    if (p.m_Art != MerkPunktArt::KruemmungPositiv) {
        return false;
    }
    const CSpline& kurve = *m_Kurve;
    const CSplinePos pPos = p.GetPos();
    const CFloatVect punkt = kurve.GetPointAtPos(pPos);
    const CFloatVect tangente = kurve.GetTangentAtPos(pPos);
    double best = kKeinBestes;
    for (int i = 0; i < p.m_Positionen.GetSize(); ++i) {
        int16_t seg = -1;
        double t = 0.0;
        if (BesteVerbindungsPosition(kurve, punkt, tangente, tangente, p.m_Positionen.GetAt(i), seg,
                                     t) < 0.0) {
            continue;
        }
        const CSplinePos posB(t, seg);
        const CFloatVect b = kurve.GetPointAtPos(posB);
        const CFloatVect tb = kurve.GetTangentAtPos(posB);
        const double kosten = BesteVerbindungsPosition(kurve, b, tb, tb, pPos, seg, t);
        const CSplinePos posA(t, seg);
        if (kosten >= 0.0 && kosten < best && IstSchnittZulaessig(posA, posB)) {
            best = kosten;
            SchnittSetzen(schnitt, p, CMerkPunkt(), posA, posB, kosten);
        }
    }
    return schnitt.IstGueltig(this);
}

// Finds the nearest position across from the corner that the cut can reach through the corner's
// opening and on the requested side. Without one, gegen keeps segment -1 and the result is false.
bool CKontur::SucheGegenPositionAnEcke(bool seite, const CSplinePos& ecke, CFloatVect tin,
                                       CFloatVect tout, CSplinePos& gegen) const {
    gegen = CSplinePos(0.0, -1);
    const CSpline& kurve = *m_Kurve;
    const int n = kurve.GetSegmentCount();
    if (n == 0) {
        return false;
    }
    double best = kKeinNaechster;
    const CFloatVect p = kurve.GetPointAtPos(ecke);
    const double laengeP = kurve.GetLengthAtPos(ecke);
    const double gesamt = kurve.GetLength();
    CSPArray nahe;
    kurve.FindNearPositions(p, nahe, 0, 0.0, n - 1, kurve.GetSegmentLength(n - 1), kNaheFaktor);
    for (int i = 0; i < nahe.GetSize(); ++i) {
        const CSplinePos q = nahe.GetAt(i);
        const CFloatVect v = kurve.GetPointAtPos(q) - p;
        const double d = v.GetLength();
        const double laengeQ = kurve.GetLengthAtPos(q);
        // Not the corner itself, also across the start of the closed curve.
        if (std::fabs(laengeP - laengeQ) < kMindestBogen ||
            (laengeP < kMindestBogen && gesamt - laengeQ < kMindestBogen) ||
            (laengeQ < kMindestBogen && gesamt - laengeP < kMindestBogen)) {
            continue;
        }
        if (d >= best || !IsVectorBetween(v, tout, Minus(tin))) {
            continue;
        }
        const CFloatVect tq = kurve.GetTangentAtPos(q);
        // At a node the contour has two directions, so the cut must fit into the opening between
        // them, as at the corner itself.
        if (q.t < kMindestBogen) {
            CFloatVect tinQ;
            EinlaufTangente(tinQ, q.segment);
            if (!IsVectorBetween(Minus(v), tq, Minus(tinQ))) {
                continue;
            }
        } else if (tq.Cross(v) < 0.0) {
            // Inside a segment one tangent is enough: the sign of the cross product tells from
            // which side the cut meets the contour. Zero, a cut along the tangent, passes.
            continue;
        }
        // Side 1 is judged by the incoming tangent and side 0 by the outgoing one. A direction
        // with a negative product against both counts for either side.
        if ((seite ? tin : tout).Cross(v) >= 0.0) {
            continue;
        }
        gegen = q;
        best = d;
    }
    return gegen.segment != -1;
}

// The cut splits the closed contour into the arcs a to b and b to a, and both must qualify. Each
// has to bulge away from the cut, and each must either wind like an arm or fail to be smooth.
bool CKontur::IstSchnittZulaessig(const CSplinePos& a, const CSplinePos& b) const {
    if (ZweigSchnittKreuztKontur(a, b) || !BogenWeichtAb(a, b) || !BogenWeichtAb(b, a)) {
        return false;
    }
    if (!BogenDrehtSich(a, b, kArmDrehung) && IstGlatterBogen(a, b)) {
        return false;
    }
    return BogenDrehtSich(b, a, kArmDrehung) || !IstGlatterBogen(b, a);
}

// With a limit of 0 the left-turn condition of BogenDrehtSich holds from the start, so an arc
// passes as soon as its right turns add up to more than 90 degrees.
bool CKontur::IstSchnittZulaessigEinfach(const CSplinePos& a, const CSplinePos& b) const {
    return !ZweigSchnittKreuztKontur(a, b) && BogenDrehtSich(a, b, kArmDrehungEinfach) &&
           BogenDrehtSich(b, a, kArmDrehungEinfach);
}

bool CKontur::ZweigSchnittKreuztKontur(const CSplinePos& a, const CSplinePos& b) const {
    const CSpline& kurve = *m_Kurve;
    const CFloatVect p1 = kurve.GetPointAtPos(a);
    const CFloatVect p2 = kurve.GetPointAtPos(b);
    const CFloatVect d0 = p2 - p1;
    const double l = d0.GetLength();
    // Coinciding ends count as not crossing; this also keeps the division by l below from dividing
    // by zero.
    if (l <= 0.0) {
        return false;
    }
    // Scaled to the length of the extension: for a cut of (30, 40), l is 50 and d becomes (0.3,
    // 0.4), which is 0.5 long.
    const CFloatVect d(d0.x * kVerlaengerung / l, d0.y * kVerlaengerung / l);
    const CFloatVect anfang = p1 - d;
    const CFloatVect ende = p2 + d;
    const double laenge1 = kurve.GetLengthAtPos(a);
    const double laenge2 = kurve.GetLengthAtPos(b);
    const double gesamt = kurve.GetLength();
    CXSplineLineArray treffer;
    kurve.IntersectLine(CFloatLine(anfang, ende), 1, treffer, -1, -1);
    const double tol = kAbweichungsAnteil * l;
    for (int i = 0; i < treffer.GetSize(); ++i) {
        const CSplinePos x = treffer.GetAt(i).GetPos();
        // A contour that merely touches the line at a node without changing sides is no crossing.
        if (x.segment < 0 || BeruehrtNurAmKnoten(d, x)) {
            continue;
        }
        const double laengeX = kurve.GetLengthAtPos(x);
        if (IstEnde(laenge1, laengeX, gesamt) || IstEnde(laenge2, laengeX, gesamt)) {
            continue;
        }
        const CFloatVect punkt = treffer.GetAt(i).point;
        const double dreh = kurve.GetTangentAtPos(x).Cross(d);
        // Near the line's ends the direction of passage decides: one sense is tolerated at the
        // start and the opposite one at the end. For a cut 100 long, "near" means within 5.
        if ((punkt.IsNear(anfang, tol) && dreh > 0.0) || (punkt.IsNear(ende, tol) && dreh < 0.0)) {
            continue;
        }
        return true;
    }
    return false;
}

// An arc hugging the cut would separate only a sliver. For a cut 40 long, the arc must move more
// than 2 away from the line somewhere.
bool CKontur::BogenWeichtAb(const CSplinePos& a, const CSplinePos& b) const {
    const CFloatVect p1 = m_Kurve->GetPointAtPos(a);
    const CFloatVect p2 = m_Kurve->GetPointAtPos(b);
    return m_Kurve->GetMaxDistanceFromLine(p1, p2, a, b, nullptr) >
           kAbweichungsAnteil * (p2 - p1).GetLength();
}

// Treats the arc from a to b and the cut back to a as a closed loop. It counts sharp corners in n
// and sums the gentler right turns in w; the more corners, the less turning is still smooth.
bool CKontur::IstGlatterBogen(const CSplinePos& a, const CSplinePos& b) const {
    const CSpline& kurve = *m_Kurve;
    CKonturElement* e1 = FindeStueckAnPos(m_KurvenElemente, a);
    CKonturElement* e2 = FindeStueckAnPos(m_KurvenElemente, b);
    // An end without a contour element makes the arc count as smooth, so only BogenDrehtSich can
    // then admit the cut.
    if (e1 == nullptr || e2 == nullptr) {
        return true;
    }
    // The cross product of two unit vectors is the sine of the angle between them, so 35 degrees
    // becomes a limit of about 0.574.
    const double s = std::sin(kGlattWinkel * kPi / 180.0);
    int n = 0;
    double w = 0.0;
    // Points from b to a, the way the loop returns along the cut.
    const CFloatVect c = Einheit(kurve.GetPointAtPos(a) - kurve.GetPointAtPos(b));
    auto seite = [&](double kreuz, double skalar, CFloatVect t) {
        // The sine alone cannot tell 20 degrees from 160, so a negative cosine also marks a sharp
        // turn. A right turn of 20 degrees (sine -0.342, cosine positive) adds its angle to w; one
        // of 160 raises n.
        if ((skalar < 0.0 && kreuz < 0.0) || kreuz <= -s) {
            ++n;
        } else if (kreuz < 0.0) {
            w += std::fabs(c.GetAngleTo(t));
        }
    };
    const CFloatVect ta = Einheit(kurve.GetTangentAtPos(a));
    seite(c.Cross(ta), c.Dot(ta), ta);
    CFloatVect tb;
    // The arc ends at b, so at a node the direction in which it arrives counts, not the one in
    // which the contour goes on.
    if (b.t <= 0.0) {
        EinlaufTangente(tb, b.segment);
    } else {
        tb = kurve.GetTangentAtPos(b);
    }
    tb = Einheit(tb);
    // The operands are swapped compared with a: there the loop turns from the cut into the arc,
    // here from the arc into the cut.
    seite(tb.Cross(c), tb.Dot(c), tb);

    // The direction angle at an element's start or end; -1 for an element
    // that has none.
    auto richtung = [&](const CKonturElement* e, bool amEnde) {
        if (e->m_Art == ElementArt::Gerade) {
            return static_cast<const CGerade*>(e)->m_Richtung;
        }
        if (e->m_Art == ElementArt::Bogen) {
            return Richtung(kurve.GetTangentAtPos(amEnde ? e->GetEndPos() : e->GetStartPos()));
        }
        return -1.0;
    };
    POSITION pos = m_KurvenElemente.Find(e1);
    const CKonturElement* vorher = nullptr;
    bool gewickelt = false;
    while (pos != nullptr) {
        const CKonturElement* e = m_KurvenElemente.GetNext(pos);
        if (e->m_Art == ElementArt::Bogen) {
            const auto* bogen = static_cast<const CBogen*>(e);
            if (bogen->m_Seite == 1) {
                w += bogen->m_Drehung;
            }
        } else if (e->m_Art == ElementArt::EckePlus) {
            const double winkel = static_cast<const CEcke*>(e)->m_Winkel;
            // A corner of exactly 35 degrees still adds to the sum; only a larger one counts as
            // sharp.
            if (winkel > kGlattWinkel) {
                ++n;
            } else {
                w += winkel;
            }
        }
        if (n > kGlattEckenHoechstens) {
            return false;
        }
        // Turning at the joint of two neighbouring elements is added only if both have a
        // direction. Corner elements yield -1, so a turn already counted through its corner is not
        // added twice.
        if (vorher != nullptr) {
            const double r1 = richtung(vorher, true);
            const double r2 = richtung(e, false);
            if (r1 >= 0.0 && r2 >= 0.0) {
                // Brought into -180 to 180 so that joints across the zero direction come out
                // right: 10 to 350 gives -340, then 20, a right turn that is added. From 350 to 10
                // gives -20 and adds nothing.
                double dreh = r1 - r2;
                if (dreh > 180.0) {
                    dreh -= 360.0;
                } else if (dreh < -180.0) {
                    dreh += 360.0;
                }
                if (dreh > 0.0) {
                    w += dreh;
                }
            }
        }
        if (e == e2) {
            break;
        }
        vorher = e;
        // The contour is closed but the list is not, so the walk continues once at the head when
        // e2 lies before e1. The flag prevents endless circling.
        if (pos == nullptr && !gewickelt) {
            gewickelt = true;
            pos = m_KurvenElemente.GetHeadPosition();
        }
    }
    if (n > kGlattEckenHoechstens) {
        return false;
    }
    // With w at 120, an arc with one sharp corner is still smooth (limit 150), while one with two
    // is not (limit 100).
    return !(w > kGlattDrehung[0] || (n >= 1 && w > kGlattDrehung[1]) ||
             (n >= 2 && w > kGlattDrehung[2]) || (n >= 3 && w > kGlattDrehung[3]));
}
