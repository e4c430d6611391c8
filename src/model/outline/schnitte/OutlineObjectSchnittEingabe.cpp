// Entering a cut line: the user draws a segment over the complex fill; where
// it runs inside the area from an entering to the next leaving place, the cut
// is written into the contours, either dividing a boundary contour (the piece
// cut off becomes a secondary contour) or joining a hole to the boundary by a
// slit (the hole leaves the hole list).

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "geometry/FloatLine.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "geometry/VectorAngles.h"
#include "model/outline/OutlineMarken.h"
#include "model/outline/OutlineObject.h"
#include "model/outline/konturen/KnotenAnPos.h"
#include "model/outline/schnitte/KonturRing.h"

namespace {

// The drawn segment is lengthened at both ends by this share of its length,
// but by at least the minimum, so that ends lying on a contour still cross it.
constexpr double kVerlaengerung = 0.03;
// Applies to segments shorter than about 16.7: 3 percent of 10 is 0.3, so such a segment grows by
// 0.5 at each end instead; one of length 100 grows by 3.
constexpr double kMinVerlaengerung = 0.5;
// Corner nodes this near to the segment (share of its length, at least the
// minimum) count as hits.
constexpr double kEckAnteil = 0.03;
constexpr double kMinEckAbstand = 2.0;
// Handed to GetCornerTurn; nodes for which it reports no turn are left out of the corner search in
// FindeSchnittTreffer.
constexpr double kEckToleranz = 0.1;
// Approaches of the contour are looked for with this valley factor and
// count from this distance on (nearer ones are crossings).
constexpr double kTalFaktor = 1.1;
constexpr double kMinTalAbstand = 0.1;
// A hit farther than this from P1 counts as none.
constexpr double kKeinTreffer = 10000000.0;
// A leaving hit must lie this much farther from P1 than the entering one.
constexpr double kTrefferAbstand = 0.01;
// A dividing cut needs this length along the contour, and this share of its
// straight length.
constexpr double kMinKonturWeg = 3.0;
constexpr double kMinKonturAnteil = 0.01;
// Curved segments next to a cut end get a node 0.3 of their length away
// when that is more than the minimum.
constexpr double kSchaerfAnteil = 0.3;
constexpr double kMinSchaerfWeg = 2.0;
// Tolerance of the test whether a hole touches its boundary contour.
constexpr double kBeruehrToleranz = 2.0;

double Kreuz(CFloatVect a, CFloatVect b) {
    return a.x * b.y - a.y * b.x;
}
double Skalar(CFloatVect a, CFloatVect b) {
    return a.x * b.x + a.y * b.y;
}

// Flipping the sign lets the same crossing tests serve holes, where the fill is on the other side.
// An orientation of 0 stays 0, and the tests below then answer false.
int16_t Seite(int16_t orientation, int side) {
    return side != 0 ? int16_t(-orientation) : orientation;
}

// A hit of the segment with one contour.
struct CSchnittTreffer {
    // Neither pointer is owned. The contour belongs to the outline's lists and the spline to the
    // vector in SchnittZuLoch, so a hit must not outlive that call or the deletion of its hole.
    CSFloatVectArray* kontur;
    CXSplineLine treffer;
    uint8_t istLoch;
    const CSpline* spline;
};

// The crossing tests of a line of direction d with a contour of the given
// orientation (side 1 swaps the sides: the area lies outside the contour).
bool IsEnteringCrossing(CFloatVect d, CFloatVect tangent, int16_t orientation, int side) {
    const int16_t o = Seite(orientation, side);
    const double k = Kreuz(tangent, d);
    // Example with orientation 1 and tangent (1,0): a line going (0,-1) gives the cross product -1
    // and enters, one going (0,1) gives 1 and leaves. A line parallel to the tangent gives 0 and
    // does neither.
    return (o > 0 && k < 0.0) || (o < 0 && k > 0.0);
}

bool IsLeavingCrossing(CFloatVect d, CFloatVect tangent, int16_t orientation, int side) {
    const int16_t o = Seite(orientation, side);
    const double k = Kreuz(tangent, d);
    return (o > 0 && k > 0.0) || (o < 0 && k < 0.0);
}

bool IsDirectionIntoArea(CFloatVect d, CFloatVect incoming, CFloatVect outgoing,
                         int16_t orientation, int side) {
    const int16_t o = Seite(orientation, side);
    // The incoming tangent is reversed so that both vectors point away from the corner. They bound
    // the sector of the area there, and the orientation decides from which of the two the sector
    // is swept.
    const CFloatVect zurueck(-incoming.x, -incoming.y);
    if (o > 0) {
        return IsVectorBetween(d, outgoing, zurueck);
    }
    if (o < 0) {
        return IsVectorBetween(d, zurueck, outgoing);
    }
    return false;
}

}  // namespace

bool COutlineObject::KannSchnitteEingeben() const {
    return m_Lagelinien.IsEmpty() && m_Inseln.IsEmpty();
}

// Collects hits from three sources: true crossings, corner nodes close to the line, and near
// approaches from inside. The lists are not sorted and one place may turn up from two sources, so
// callers select by distance from P1 and demand a minimum gap between entering and leaving.
void COutlineObject::FindeSchnittTreffer(CSFloatVectArray* contour, CFloatVect p1, CFloatVect p2,
                                         CXSplineLineArray& entering, CXSplineLineArray& leaving,
                                         int side) {
    // Emptied before the early returns, so a contour with fewer than three nodes or a segment of
    // no length yields two empty lists rather than old hits.
    entering.RemoveAll();
    leaving.RemoveAll();
    if (contour == nullptr || contour->GetSize() < 3) {
        return;
    }
    const CSpline s = konturring::Kurve(*contour);
    const int16_t o = GetKonturOrientierung(contour, &s);
    const double laenge = (p2 - p1).GetLength();
    // Must come before the lengthening, which divides by this length.
    if (laenge <= 0.0) {
        return;
    }
    CFloatVect v = (p2 - p1) * kVerlaengerung;
    if (v.GetLength() < kMinVerlaengerung) {
        v = (p2 - p1) * (kMinVerlaengerung / laenge);
    }
    const CFloatVect q1 = p1 - v;
    const CFloatVect q2 = p2 + v;
    const CFloatVect d = q2 - q1;
    CXSplineLineArray kreuzungen;
    s.IntersectLine(CFloatLine(q1, q2), 1, kreuzungen, -1, -1);
    if (kreuzungen.GetSize() > 0) {
        CSPArray orte;
        for (int k = 0; k < kreuzungen.GetSize(); ++k) {
            orte.Add(kreuzungen.GetAt(k).GetPos());
        }
        PruefeKonturSchleifen(contour, &s, true, &orte);
    }
    const int segmente = s.GetSegmentCount();
    for (int k = 0; k < kreuzungen.GetSize(); ++k) {
        const CXSplineLine& x = kreuzungen.GetAt(k);
        // The tangent is asked for on segments the spline has; a crossing reported beyond the last
        // one is dropped.
        if (x.segment >= segmente) {
            continue;
        }
        const CFloatVect t = s.GetTangentAtPos(x.GetPos());
        if (IsEnteringCrossing(d, t, o, side)) {
            entering.Add(x);
        } else if (IsLeavingCrossing(d, t, o, side)) {
            leaving.Add(x);
        }
    }
    // A drawn length of 100 gives a limit of 3; a length of 40 would give 1.2 and is raised to 2.
    const double grenze = std::max(kEckAnteil * laenge, kMinEckAbstand);
    const CFloatLine strecke(q1, q2);
    for (int i = 0; i < segmente; ++i) {
        if (s.GetCornerTurn(i, kEckToleranz) == 0) {
            continue;
        }
        const CFloatVect p = contour->GetAt(i);
        if (strecke.GetDistanceToSegment(p) >= grenze) {
            continue;
        }
        const CFloatVect tin = s.GetSegmentEndTangent(i);
        const CFloatVect tout = s.GetSegmentStartTangent(i);
        // A corner hit sits exactly on node i, hence parameter 0 on segment i. The third value is
        // the node's projection along the lengthened line, counted from q1: with q1 at (0,0), a
        // line along x and a node at (30,1) it is 30.
        const CXSplineLine treffer(0.0, i, Skalar(p - q1, d) / d.GetLength(), p);
        // Entering is tested first, so a corner from which the area lies both ahead and behind
        // counts as entering alone. For leaving, the reversed direction is tested, since the line
        // then arrives out of the area.
        if (IsDirectionIntoArea(d, tin, tout, o, side)) {
            entering.Add(treffer);
        } else if (IsDirectionIntoArea(CFloatVect(-d.x, -d.y), tin, tout, o, side)) {
            leaving.Add(treffer);
        }
    }
    // Where the contour comes near the segment from inside without crossing
    // it: the nearest place of each such approach is a hit too.
    CSPArray taeler;
    s.FindDistanceValleys(taeler, strecke, CSplinePos(0.0, 0), s.GetEndPos(), kTalFaktor, true);
    for (int k = 0; k < taeler.GetSize(); ++k) {
        const CSplinePos pos = taeler.GetAt(k);
        const CFloatVect x = s.GetPointAtPos(pos);
        const double abstand = strecke.GetDistanceToSegment(x);
        // The two scalar products drop places whose projection falls before q1 or after q2. The
        // last test keeps places from which the way to the line leads through the area; an
        // approach from outside is no place to cut.
        if (abstand < kMinTalAbstand || abstand >= grenze || pos.segment >= segmente ||
            Skalar(q1 - x, d) > 0.0 || Skalar(q2 - x, d) < 0.0 ||
            !RichtungInnen(s, pos, strecke.GetNearestPoint(x) - x, o, side != 0)) {
            continue;
        }
        const CXSplineLine treffer(pos.t, pos.segment, Skalar(x - q1, d) / d.GetLength(), x);
        // At a nearest place the contour often runs almost parallel to the line. If the crossing
        // test does not clearly say entering, which includes an exactly parallel tangent, the hit
        // goes to the leaving list.
        if (IsEnteringCrossing(d, s.GetTangentAtPos(pos), o, side)) {
            entering.Add(treffer);
        } else {
            leaving.Add(treffer);
        }
    }
}

// Tries to join a hole first and divides a contour only if that fails. The result is true when a
// cut was written and number holds its place in the cut list; number is -1 until then.
bool COutlineObject::SchnittEingeben(CFloatVect p1, CFloatVect p2, int16_t& number) {
    number = -1;
    // Node coordinates are relative to the start point, so both ends are shifted before any
    // comparison with a contour.
    p1 = p1 - m_Startpunkt;
    p2 = p2 - m_Startpunkt;
    ResetFehler();
    if (!m_Lagelinien.IsEmpty()) {
        return false;
    }
    if (!m_Lochkurven.IsEmpty() && SchnittZuLoch(p1, p2, number)) {
        return true;
    }
    // Done before dividing, because SchnittEinfuegen creates a list for the new contour only when
    // such lists are already in use.
    if (!HasLagenListen()) {
        SwitchToLagenListen();
    }
    if (m_bKonturenGeschlossen == 0) {
        SetKonturenClosed(1);
    }
    // Index 0 is the main contour and the secondary ones follow, hence the extra one. A distance
    // of -1 marks a contour without an entering hit or one already tried.
    const int anzahl = int(m_Nebenkonturen.GetCount()) + 1;
    std::vector<double> abstand(size_t(anzahl), -1.0);
    for (int k = 0; k < anzahl; ++k) {
        CXSplineLineArray rein;
        CXSplineLineArray raus;
        FindeSchnittTreffer(GetKonturByIndex(int16_t(k)), p1, p2, rein, raus, 0);
        for (int n = 0; n < rein.GetSize(); ++n) {
            const double a = (rein.GetAt(n).point - p1).GetLength();
            if (abstand[size_t(k)] < 0.0 || a < abstand[size_t(k)]) {
                abstand[size_t(k)] = a;
            }
        }
        if (abstand[size_t(k)] >= kKeinTreffer) {
            abstand[size_t(k)] = -1.0;
        }
    }
    // Takes the contours by their nearest entering hit: distances 12, -1 and 5 try contour 2, then
    // contour 0. A failed one is set to -1, so the loop ends. After a success it must stop, since
    // the new contour shifts the indices behind these distances.
    for (;;) {
        int beste = -1;
        for (int k = 0; k < anzahl; ++k) {
            if (abstand[size_t(k)] >= 0.0 &&
                (beste < 0 || abstand[size_t(k)] < abstand[size_t(beste)])) {
                beste = k;
            }
        }
        if (beste < 0) {
            break;
        }
        if (SchnittInKontur(int16_t(beste), p1, p2, number)) {
            break;
        }
        abstand[size_t(beste)] = -1.0;
    }
    return number >= 0;
}

// Pairs an entering hit with the nearest leaving hit that can be reached through the area,
// starting with the entering hit closest to P1, until one pair can be cut.
bool COutlineObject::SchnittInKontur(int16_t contourNumber, CFloatVect p1, CFloatVect p2,
                                     int16_t& number) {
    CSFloatVectArray* c = GetKonturByIndex(contourNumber);
    if (c == nullptr) {
        return false;
    }
    CXSplineLineArray rein;
    CXSplineLineArray raus;
    FindeSchnittTreffer(c, p1, p2, rein, raus, 0);
    const CSpline s = konturring::Kurve(*c);
    const CFloatVect richtung = p2 - p1;
    std::vector<CXSplineLine> offen;
    for (int n = 0; n < rein.GetSize(); ++n) {
        offen.push_back(rein.GetAt(n));
    }
    while (!offen.empty()) {
        auto e = std::min_element(offen.begin(), offen.end(), [&](const auto& a, const auto& b) {
            return (a.point - p1).GetLength() < (b.point - p1).GetLength();
        });
        const double de = (e->point - p1).GetLength();
        CXSplineLine gefunden;
        const CXSplineLine* l = nullptr;
        double dl = 0.0;
        for (int n = 0; n < raus.GetSize(); ++n) {
            const CXSplineLine x = raus.GetAt(n);
            const double dx = (x.point - p1).GetLength();
            // Distances from P1 carry no sign, so the scalar product excludes leaving hits behind
            // P1. With an entering hit at 10, a leaving hit at 10.005 is too close and one at 25
            // is accepted.
            if (dx > de + kTrefferAbstand && Skalar(x.point - p1, richtung) > 0.0 &&
                IstStreckeInnen(c, s, e->GetPos(), x.GetPos()) && (l == nullptr || dx < dl)) {
                gefunden = x;
                l = &gefunden;
                dl = dx;
            }
        }
        // A second entering hit before the leaving one means the first does not belong to it. With
        // entering hits at 10 and 14 and a leaving hit at 25, the one at 10 is dropped and the
        // next round pairs 14 with 25.
        const bool dazwischen =
            l != nullptr && std::any_of(offen.begin(), offen.end(), [&](const CXSplineLine& x) {
                const double dx = (x.point - p1).GetLength();
                return dx > de && dx < dl && Skalar(x.point - p1, richtung) > 0.0;
            });
        if (l == nullptr || dazwischen) {
            offen.erase(e);
            continue;
        }
        // An end in an overlap gives up this contour altogether instead of trying the next pair;
        // the caller then goes on to another contour.
        if (IsPosInUeberlappung(c, e->GetPos()) || IsPosInUeberlappung(c, l->GetPos())) {
            return false;
        }
        if (SchnittEinfuegen(contourNumber, e->GetPos(), l->GetPos(), number)) {
            return true;
        }
        offen.erase(e);
    }
    return false;
}

// Gives a cut end close neighbours on its curved sides. It does nothing for a node that is already
// a corner, so it has to run before the cut ends are made corners. Both indices are kept pointing
// at the same nodes as before the insertions.
void COutlineObject::SchaerfeSchnittKnoten(CSFloatVectArray* contour, CSpline& spline, int& node,
                                           int& other) {
    if ((contour->GetAt(node).kind & PointKind::Corner) != 0) {
        return;
    }
    CLagenListe* lagen = GetLagenListe(contour);
    const auto einfuegen = [&](int segment, double anteil) {
        const double laenge = spline.GetSegmentLength(segment);
        // The new node takes over the segment bits of the node that starts the segment, so both
        // halves keep the kind of the whole.
        const uint16_t kind = uint16_t((contour->GetAt(segment).kind & PointKind::SegmentBits) |
                                       SchnittMarke::Eingefuegt);
        const CFloatVect p = spline.GetPoint(anteil * laenge, segment);
        contour->InsertAt(segment + 1, CSFloatVect(p.x, p.y, kind));
        // The positions are shifted with the spline as it was before the insertion; it is rebuilt
        // at the end of this step, and the next length is measured on the new one.
        if (lagen != nullptr) {
            ShiftLagenForInsertedPoint(lagen, spline, anteil * laenge, int16_t(segment));
        }
        // Example: inserting into segment 3 creates node 4, so a cut end at 4 moves to 5 and the
        // other end at 9 moves to 10.
        for (int* index : {&node, &other}) {
            if (*index >= segment + 1) {
                ++*index;
            }
        }
        spline.Create(*contour, CSpline::OptionClosed, -1, -1);
    };
    // The share must exceed 2, so the segment must be longer than about 6.7: a length of 10 gets a
    // node 3 away, a length of 6 gets none.
    const auto gekruemmt = [&spline](int segment) {
        return segment >= 0 && segment < spline.GetSegmentCount() &&
               !spline.IsSegmentStraight(segment) &&
               kSchaerfAnteil * spline.GetSegmentLength(segment) > kMinSchaerfWeg;
    };
    // The contour is closed, so the segment before node 0 is the last one.
    const int davor = node == 0 ? spline.GetSegmentCount() - 1 : node - 1;
    if (gekruemmt(davor)) {
        // Lengths count from the start of the segment, so 0.7 of the preceding one lies 0.3 of its
        // length before the cut end.
        einfuegen(davor, 1.0 - kSchaerfAnteil);
    }
    if (gekruemmt(node)) {
        einfuegen(node, kSchaerfAnteil);
    }
}

// Divides a contour along the chord between two positions. The run between them goes to a new
// secondary contour, and the old contour is closed by the same chord in the opposite direction.
bool COutlineObject::SchnittEinfuegen(int16_t contourNumber, CSplinePos from, CSplinePos to,
                                      int16_t& number) {
    CSFloatVectArray* c = GetKonturByIndex(contourNumber);
    if (c == nullptr || c->GetSize() < 3) {
        return false;
    }
    CSpline s = konturring::Kurve(*c);
    // Ordered along the contour, so that the piece cut off is one unbroken run of nodes.
    if (to.segment < from.segment || (to.segment == from.segment && to.t < from.t)) {
        std::swap(from, to);
    }
    if (from.IsEqual(to)) {
        return false;
    }
    const CFloatVect pf = s.GetPointAtPos(from);
    const CFloatVect pg = s.GetPointAtPos(to);
    const double sehne = (pf - pg).GetLength();
    const double weg = s.GetShortestDistanceBetweenPos(from, to);
    // Up to a chord of 300 the fixed length of 3 decides; a chord of 500 needs at least 5 along
    // the contour. This keeps slivers from becoming contours.
    if (weg < kMinKonturWeg || weg < kMinKonturAnteil * sehne) {
        return false;
    }
    CLagenListe* lagen = GetLagenListe(c);
    // Setting the first node can renumber the segments behind it, so the second position is passed
    // along and read back afterwards. The first node is tracked in the same way while the second
    // is set.
    CSPArray andere;
    andere.Add(to);
    int w = SetzeSchnittKnoten(from, c, s, -1, &pg, nullptr, &andere, lagen, true, false);
    CPunktPosArray knoten;
    knoten.Add(CPunktPos(c, w));
    CSplinePos zweite = andere.GetAt(0);
    int v = SetzeSchnittKnoten(zweite, c, s, w, &pf, &knoten, nullptr, lagen, true, false);
    w = knoten.GetAt(0).GetIndex();
    if (v < w) {
        std::swap(v, w);
    }
    if (w == v || w < 0) {
        return false;
    }
    // Tested on the nodes actually set, not on the positions asked for: the chord must cross no
    // hole and must run inside the contour.
    if (SegmentKreuztLoch(c->GetAt(w), c->GetAt(v)) ||
        !IstStreckeInnen(c, s, CSplinePos(0.0, w), CSplinePos(0.0, v))) {
        return false;
    }
    SchaerfeSchnittKnoten(c, s, w, v);
    SchaerfeSchnittKnoten(c, s, v, w);
    SetSchnittEcke(*c, int16_t(w));
    SetSchnittEcke(*c, int16_t(v));
    // Copied now, because the removal below changes the indices and the finished cut is looked up
    // by these two points.
    const CSFloatVect punktW = c->GetAt(w);
    const CSFloatVect punktV = c->GetAt(v);

    auto* n = new CSFloatVectArray();
    n->SetClosed(true);
    // The new contour goes directly behind the divided one, and its list below takes the matching
    // place. Contour k and list k must stay paired.
    if (contourNumber == 0) {
        m_Nebenkonturen.AddHead(n);
    } else {
        m_Nebenkonturen.InsertAfter(m_Nebenkonturen.Find(c), n);
    }
    CLagenListe* neueLagen = nullptr;
    if (HasLagenListen()) {
        neueLagen = new CLagenListe();
        const POSITION nach = m_LagenListen.FindIndex(contourNumber);
        if (nach != nullptr) {
            m_LagenListen.InsertAfter(nach, neueLagen);
        } else {
            m_LagenListen.AddTail(neueLagen);
        }
    }
    const int letzter = c->GetSize() - 1;
    if (w == 0 || v == letzter) {
        c->SetClosed(true);
    }
    // Example with nodes 0 to 7, w = 2 and v = 5: the new contour gets 2, 3, 4, 5 and 2 again; the
    // old one loses 3 and 4 and keeps 0, 1, 2, 5, 6, 7.
    for (int i = w; i <= v; ++i) {
        n->Add(c->GetAt(i));
    }
    n->Add(n->GetAt(0));
    c->RemoveAt(w + 1, v - w - 1);

    // In the new contour the cut runs from old node v, now at v - w, back to the repeated first
    // node; in the old one from w to w + 1. The start node carries the segment kind, so it is made
    // straight and loses the curved bit.
    const int nv = v - w;
    n->ElementAt(nv).kind = uint16_t(
        (n->GetAt(nv).kind | SchnittMarke::Start | PointKind::Straight) & ~PointKind::Curved);
    n->ElementAtLast().kind |= SchnittMarke::Ende;
    c->ElementAt(w).kind = uint16_t((c->GetAt(w).kind | SchnittMarke::Start | PointKind::Straight) &
                                    ~PointKind::Curved);
    c->ElementAt(w + 1).kind |= SchnittMarke::Ende;
    if ((n->GetAt(0).kind & PointKind::Closed) == 0) {
        for (int i = 0; i < n->GetSize(); ++i) {
            n->ElementAt(i).kind |= PointKind::Closed;
        }
    }
    // Takes the spline from before the division, which still matches w and v and the stored
    // segment numbers.
    TeileLagenAufKontur(lagen, neueLagen, s, w, v, *c, *n);

    // The list must be rebuilt first, otherwise the new cut could not be found in it.
    UpdateSchnittListe();
    number = int16_t(GetSchnittNummer(FindSchnitt(punktW, punktV)));
    BereinigeSchnittFlags();
    return true;
}

// Distributes the entries of the divided contour: those with both ends in the cut-off run move to
// the new list, those with one end in it are deleted, and the others stay with adjusted segment
// numbers.
void COutlineObject::TeileLagenAufKontur(CLagenListe* lagen, CLagenListe* neueLagen,
                                         const CSpline& alt, int w, int v,
                                         const CSFloatVectArray& c, const CSFloatVectArray& n) {
    if (lagen == nullptr) {
        return;
    }
    const CSplinePos von(0.0, w);
    const CSplinePos bis(0.0, v);
    // Number of nodes removed from the old contour. With w = 2 and v = 5 it is 2, so segment 6
    // becomes 4 there, while segment 3 becomes 1 in the new contour.
    const int weg = v - w - 1;
    for (POSITION pos = lagen->GetHeadPosition(); pos != nullptr;) {
        // GetNext moves pos on, so the current place is kept for the removal.
        const POSITION hier = pos;
        CLageOutl* lage = lagen->GetNext(pos);
        CSplinePos a;
        CSplinePos b;
        if (!lage->GetPositionen(alt, a, b)) {
            continue;
        }
        const bool aInnen = alt.IsPosBetween(a, von, bis);
        const bool bInnen = alt.IsPosBetween(b, von, bis);
        if (aInnen && bInnen && neueLagen != nullptr) {
            auto* kopie = new CLageOutl(*lage);
            kopie->SetStartSegment(int16_t(lage->GetStartSegment() - w));
            kopie->SetEndSegment(int16_t(lage->GetEndSegment() - w));
            neueLagen->AddTail(kopie);
        }
        // True when at least one end lies in the run. An entry with both ends in it stays in the
        // old list if there is no new list to take it.
        if (aInnen != bInnen || aInnen) {
            if (!(aInnen && bInnen && neueLagen == nullptr)) {
                lagen->RemoveAt(hier);
                delete lage;
                continue;
            }
        }
        if (lage->GetStartSegment() >= v) {
            lage->SetStartSegment(int16_t(lage->GetStartSegment() - weg));
        }
        if (lage->GetEndSegment() >= v) {
            lage->SetEndSegment(int16_t(lage->GetEndSegment() - weg));
        }
    }
    lagen->RemoveInvalid(konturring::Kurve(c));
    if (neueLagen != nullptr) {
        neueLagen->RemoveInvalid(konturring::Kurve(n));
    }
}

// Gathers the hits of all contours and holes, then looks for an entering and a leaving hit on two
// different outlines, one a boundary and one a hole, that see each other through the fill.
bool COutlineObject::SchnittZuLoch(CFloatVect p1, CFloatVect p2, int16_t& number) {
    number = -1;
    // Held by pointer, so the addresses stored in the hits stay valid while the vector grows.
    std::vector<std::unique_ptr<CSpline>> splines;
    std::vector<CSchnittTreffer> rein;
    std::vector<CSchnittTreffer> raus;
    const auto sammle = [&](CSFloatVectArray* kontur, uint8_t istLoch) {
        if (kontur == nullptr || kontur->GetSize() < 3) {
            return;
        }
        // The closing node is added before the spline is built, so the positions found fit the
        // node indices used later.
        if (istLoch != 0 && !kontur->IsFirstEqualLast()) {
            kontur->Add(kontur->GetAt(0));
        }
        splines.push_back(std::make_unique<CSpline>(konturring::Kurve(*kontur)));
        CXSplineLineArray e;
        CXSplineLineArray l;
        // The fill lies outside a hole: its entering side is the other one.
        FindeSchnittTreffer(kontur, p1, p2, e, l, istLoch);
        for (int n = 0; n < e.GetSize(); ++n) {
            rein.push_back({kontur, e.GetAt(n), istLoch, splines.back().get()});
        }
        for (int n = 0; n < l.GetSize(); ++n) {
            raus.push_back({kontur, l.GetAt(n), istLoch, splines.back().get()});
        }
    };
    for (int k = 0; k <= int(m_Nebenkonturen.GetCount()); ++k) {
        sammle(GetKonturByIndex(int16_t(k)), 0);
    }
    for (POSITION pos = m_Lochkurven.GetHeadPosition(); pos != nullptr;) {
        sammle(m_Lochkurven.GetNext(pos), 1);
    }
    const CFloatVect richtung = p2 - p1;
    const auto abstand = [&p1](const CSchnittTreffer& t) {
        return (t.treffer.point - p1).GetLength();
    };
    bool eingefuegt = false;
    while (!rein.empty() && !eingefuegt) {
        auto r = std::min_element(rein.begin(), rein.end(), [&](const auto& a, const auto& b) {
            return abstand(a) < abstand(b);
        });
        const double dr = abstand(*r);
        const CSchnittTreffer* p = nullptr;
        double dp = 0.0;
        // Each end is checked against its own contour: the way to the other end must start into
        // the fill on both.
        for (const CSchnittTreffer& x : raus) {
            const double dx = abstand(x);
            if (dx > dr + kTrefferAbstand && Skalar(x.treffer.point - p1, richtung) > 0.0 &&
                x.kontur != r->kontur &&
                IstRichtungInnen(r->kontur, *r->spline, r->treffer.GetPos(), x.treffer.point,
                                 r->istLoch != 0) &&
                IstRichtungInnen(x.kontur, *x.spline, x.treffer.GetPos(), r->treffer.point,
                                 x.istLoch != 0) &&
                (p == nullptr || dx < dp)) {
                p = &x;
                dp = dx;
            }
        }
        const bool dazwischen =
            p != nullptr && std::any_of(rein.begin(), rein.end(), [&](const CSchnittTreffer& x) {
                const double dx = abstand(x);
                return dx > dr && dx < dp && Skalar(x.treffer.point - p1, richtung) > 0.0;
            });
        // Example: boundary entered at 5, hole reached at 20, hole left at 40, boundary at 60. The
        // pair 5 and 20 is tried first, with the boundary as entering side; for 40 and 60 the
        // roles are swapped. Pairs of two holes or two boundaries are passed over.
        if (p != nullptr && !dazwischen && r->istLoch != p->istLoch) {
            const CSchnittTreffer& rand = r->istLoch != 0 ? *p : *r;
            const CSchnittTreffer& loch = r->istLoch != 0 ? *r : *p;
            // On success the hole is deleted and hits still refer to it, so the loop must end
            // without using them again.
            eingefuegt = LochAnbinden(rand.kontur, rand.treffer.GetPos(), loch.kontur,
                                      loch.treffer.GetPos(), number);
        }
        if (!eingefuegt) {
            rein.erase(r);
        }
    }
    if (eingefuegt && !HasLagenListen()) {
        SwitchToLagenListen();
    }
    return eingefuegt;
}

// Turns boundary and hole into one contour: along the boundary to the slit, across it, once round
// the hole, back across and onward. On success the hole object no longer exists.
bool COutlineObject::LochAnbinden(CSFloatVectArray* boundary, CSplinePos b, CSFloatVectArray* hole,
                                  CSplinePos h, int16_t& number) {
    number = -1;
    if (boundary == nullptr || hole == nullptr || hole->GetSize() < 3) {
        return false;
    }
    if (!hole->IsFirstEqualLast()) {
        hole->Add(hole->GetAt(0));
    }
    CSpline sb = konturring::Kurve(*boundary);
    CSpline sh = konturring::Kurve(*hole);
    CXPointArray treffen;
    sb.Intersect(sh, treffen, -1, -1, -1, -1, kBeruehrToleranz);
    if (treffen.GetSize() > 0) {
        const int16_t nummer = GetKonturIndex(boundary);
        FehlerCode = kFehlerSchleife;
        // Error numbers count the main contour as 0, then the holes, then the secondary contours:
        // contour 2 with three holes is reported as 5.
        FehlerKontur = nummer > 0 ? nummer + int(m_Lochkurven.GetCount()) : nummer;
        FehlerPunkt = treffen.GetAt(0).segment1;
        return false;
    }
    CLagenListe* lagen = GetLagenListe(boundary);
    const CFloatVect pb = sb.GetPointAtPos(b);
    const CFloatVect ph = sh.GetPointAtPos(h);
    int t = SetzeSchnittKnoten(b, boundary, sb, -1, &ph, nullptr, nullptr, lagen, true, false);
    int u = SetzeSchnittKnoten(h, hole, sh, -1, &pb, nullptr, nullptr, nullptr, false, true);
    const int16_t ob = GetKonturOrientierung(boundary, &sb);
    const int16_t oh = GetKonturOrientierung(hole, &sh);
    // The hole must run against the boundary, so that the fill stays on the same side throughout
    // the joined contour.
    if (ob != 0 && oh != 0 && ob == oh) {
        hole->Reverse();
        const int letzter = hole->GetSize() - 1;
        // Reversing mirrors the index: with last index 6, node 2 becomes 4. Node 0 becomes 6, the
        // repeated closing node, and is set back to 0.
        u = letzter - u;
        if (u == letzter) {
            u = 0;
        }
        sh.Create(*hole, CSpline::OptionClosed, -1, -1);
    }
    // The two cut ends lie in different contours here, so there is no second index to keep in
    // step.
    int dummy = 0;
    SchaerfeSchnittKnoten(boundary, sb, t, dummy);
    SchaerfeSchnittKnoten(hole, sh, u, dummy);

    const CFloatVect knotenB = boundary->GetAt(t);
    const CFloatVect knotenH = hole->GetAt(u);
    const int letzter = hole->GetSize() - 1;
    CSFloatVectArray lauf;
    // Walks once round the hole from u and repeats u at the end. With last index 4 and u = 2 the
    // order is 2, 3, 0, 1, 2; the modulo skips the duplicate closing node.
    for (int n = 0; n <= letzter; ++n) {
        lauf.Add(hole->GetAt((u + n) % letzter));
    }
    lauf.ElementAt(0).kind |= SchnittMarke::Ende;
    CSFloatVect& zurueck = lauf.ElementAtLast();
    zurueck.kind =
        uint16_t((zurueck.kind | SchnittMarke::Start | PointKind::Straight) & ~PointKind::Curved);
    // Both copies of the hole's cut node must agree, so the corner bits are set on the first and
    // the last node of the run.
    if ((lauf.GetAt(0).kind & PointKind::Corner) == 0) {
        lauf.ElementAt(0).kind |= SchnittMarke::Ecke | PointKind::Corner;
        lauf.ElementAtLast().kind |= SchnittMarke::Ecke | PointKind::Corner;
    }
    // Copied before node t gets its start mark, so the copy still carries the kind of the segment
    // that follows it on the boundary. It ends the way back, hence the end mark.
    CSFloatVect kopie = boundary->GetAt(t);
    kopie.kind = uint16_t((kopie.kind & ~SchnittMarke::Start) | SchnittMarke::Ende);
    lauf.Add(kopie);
    SetSchnittStartMarke(*boundary, int16_t(t));
    // Built before the run is inserted; the stored positions refer to this shape and are moved
    // over to the longer contour with it.
    const CSpline alt = konturring::Kurve(*boundary);
    boundary->InsertArrayAt(t + 1, lauf);
    ReanchorLagenForInsertedPoints(boundary, alt, int16_t(t + 1), lauf, 0);

    // The list entry goes before the object. The cut is then looked up by the copied points, not
    // through the hole.
    m_Lochkurven.RemoveAt(m_Lochkurven.Find(hole));
    delete hole;

    UpdateSchnittListe();
    number = int16_t(GetSchnittNummer(FindSchnitt(knotenB, knotenH)));
    BereinigeSchnittFlags();
    return true;
}
