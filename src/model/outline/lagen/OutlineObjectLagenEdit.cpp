// Adding stitch-direction curves from a drawn line, deleting them and the
// special-layer values. Every stretch of the line through the fill area
// becomes a curve at its place in the ladder of its contour; a line that
// only passes close to a tip adds a short tip curve there.
#include <algorithm>

#include "geometry/FloatLine.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "model/outline/konturen/EckpunktFang.h"
#include "model/outline/lagen/LagenGeometrie.h"
#include "model/outline/lagen/LagenTexte.h"
#include "model/outline/OutlineObject.h"
#include "platform/ui/MessageBox.h"

using lagen::Enden;
using lagen::Ungesetzt;

namespace {

// The drawn line is lengthened at both ends by this share of its length,
// at least by the minimum.
constexpr double kVerlaengerung = 0.05;
// Takes over for lines shorter than 10: 5 % of a length of 4 would be 0.2, so such a line grows by
// 0.5 at each end instead.
constexpr double kMindestVerlaengerung = 0.5;
// Shortest chord that becomes a curve.
constexpr double kMindestSehne = 3.0;
// A chord runs along a straight edge when the contour bulges less than this
// share of it (at least the minimum) from the line.
constexpr double kKantenAnteil = 0.03;
// Applies to chords up to about 33: a chord of 20 gets a tolerance of 1.0 instead of 0.6, a chord
// of 100 gets 3.0.
constexpr double kKantenMindest = 1.0;
// Reach of a line that crosses no contour: this share of its length, at
// least the minimum.
constexpr double kReichweiteAnteil = 0.025;
// The share wins only for lines longer than 440: a length of 400 would give 10 and so reaches 11,
// a length of 600 reaches 15. The length is that of the already lengthened line.
constexpr double kMindestReichweite = 11.0;
// Gap up to which contours and holes are closed before curves are added.
constexpr double kSchliessLuecke = 1.0;
// Mode of IntersectLine: hits on the segment of the line.
constexpr int kSchnittStrecke = 1;

// Together with GanzBis this gives the range of the whole contour, used while no curve divides it
// yet.
CSplinePos GanzVon() { return CSplinePos(0.0, 0, 0); }
CSplinePos GanzBis(const CSpline& s) {
    return lagen::SegmentEndePos(s, s.GetSegmentCount() - 1);
}

// Compares the chord with the straight line between the two ends of a curve. InsertChordLage uses
// it to keep a new curve from crossing its neighbours in the ladder.
bool Kreuzt(const CFloatVect& a, const CFloatVect& b, const CSpline& spline, const Enden& e) {
    return CFloatLine(a, b).IntersectsSegment(spline.GetPointAtPos(e.start),
                                              spline.GetPointAtPos(e.ende));
}

// Positions of all curves of a list, in order; false when one is invalid.
bool AlleEnden(const CLagenListe& liste, const CSpline& spline, std::vector<Enden>& out) {
    // After a false return `out` holds only the positions read so far, so callers must test the
    // result first. After true, index k in `out` is the k-th curve of the list, which
    // InsertChordLage relies on to find its insertion point.
    out.clear();
    for (CLageOutl* lage : lagen::Kurven(liste)) {
        Enden e;
        if (!lagen::LeseEnden(*lage, spline, e)) {
            return false;
        }
        out.push_back(e);
    }
    return true;
}

// The new curve belongs to no list yet; each caller hands it straight to the list that is to hold
// it.
CLageOutl* NeueLage(const CSpline& spline, CSplinePos start, CSplinePos ende, int16_t dichte,
                    int16_t form) {
    auto* lage = new CLageOutl(dichte, form);
    lage->SetPositionen(spline, start, ende);
    return lage;
}

// A chord from the entering crossing A to the leaving crossing B: along a
// straight edge when the contour between them bulges only a little from the
// drawn line, then both ends snapped onto corners the chord points at.
void RichteSehne(const CSpline& spline, const CFloatLine& linie, int16_t o, CSplinePos& A,
                 CSplinePos& B) {
    // The direction is taken once, before A and B move, so the edge search and both snaps work
    // with the same chord.
    const CFloatVect c = spline.GetPointAtPos(B) - spline.GetPointAtPos(A);
    const double toleranz = std::max(kKantenMindest, kKantenAnteil * c.GetLength());
    // Both distances are measured in the same running direction, and the shorter way round is the
    // side tested for its bulge. With 30 from A to B and 70 from B to A, the stretch from A to B
    // is tested.
    const bool abKuerzer =
        spline.GetDistanceBetweenPos(A, B, 1) < spline.GetDistanceBetweenPos(B, A, 1);
    CSplinePos fern;
    const double bauch = spline.GetMaxDistanceFromLine(linie.A, linie.B, abKuerzer ? A : B,
                                                       abKuerzer ? B : A, &fern);
    int k1 = -1;
    int k2 = -1;
    // The farthest point must sit at the start of a segment (t of 0), so a bulge that peaks inside
    // a segment does not count as an edge. For a chord of 50 the tolerance is 1.5: a bulge of 1.2
    // passes, one of 1.6 leaves A and B at their crossings.
    if (bauch > 0.0 && bauch < toleranz && fern.segment >= 0 && fern.t == 0.0 &&
        COutlineObject::FindLageAlongEdge(fern.segment, c, spline, k1, k2)) {
        A = CSplinePos(0.0, k1, 0);
        B = CSplinePos(0.0, k2, 0);
    }
    // A is snapped first, and the snap of B then aims at the new place of A; swapping the two
    // lines can change the result.
    SnapToEckpunktRichtung(A, spline, o, spline.GetPointAtPos(B), c, Ungesetzt());
    SnapToEckpunktRichtung(B, spline, o, spline.GetPointAtPos(A), c, Ungesetzt());
}

}  // namespace

bool COutlineObject::CanAddLagen() const { return m_Lagelinien.IsEmpty() && m_Inseln.IsEmpty(); }

// Finds the stretch of contour around `pos` and the one across from it, where a new curve from
// `pos` has to end. In running direction the contour passes the start and end of the first curve,
// then the ends of the later curves, then the starts back from last to first. With a first curve
// from 10 to 20 and a last one from 70 to 40, position 30 gives 20 to 40 as its own stretch and 70
// to 10 as the opposite one.
void COutlineObject::GetLagenRegion(CLagenListe* list, const CSpline& spline, CSplinePos pos,
                                    CSplinePos& ownFrom, CSplinePos& ownTo,
                                    CSplinePos& oppositeFrom, CSplinePos& oppositeTo) {
    // The whole contour is the answer for a null or empty list, for an invalid curve, and also
    // when none of the tests below matches.
    ownFrom = oppositeFrom = GanzVon();
    ownTo = oppositeTo = GanzBis(spline);
    std::vector<Enden> c;
    if (list == nullptr || !AlleEnden(*list, spline, c) || c.empty()) {
        return;
    }
    auto setze = [&](CSplinePos a, CSplinePos b, CSplinePos x, CSplinePos y) {
        ownFrom = a;
        ownTo = b;
        oppositeFrom = x;
        oppositeTo = y;
    };
    // Before the first curve both ends of a new curve lie on the same stretch, so own and opposite
    // range are equal.
    if (spline.IsPosBetween(pos, c.front().start, c.front().ende)) {
        setze(c.front().start, c.front().ende, c.front().start, c.front().ende);
        return;
    }
    // Behind the last curve the stretch runs from its end to its start, the reverse of the first
    // curve. With a single curve the two stretches together make up the contour.
    if (spline.IsPosBetween(pos, c.back().ende, c.back().start)) {
        setze(c.back().ende, c.back().start, c.back().ende, c.back().start);
        return;
    }
    for (size_t k = 0; k + 1 < c.size(); ++k) {
        // On the side of the ends the ladder runs forward, on the side of the starts backward;
        // that is why k and k + 1 change places in the second test.
        if (spline.IsPosBetween(pos, c[k].ende, c[k + 1].ende)) {
            setze(c[k].ende, c[k + 1].ende, c[k + 1].start, c[k].start);
            return;
        }
        if (spline.IsPosBetween(pos, c[k + 1].start, c[k].start)) {
            setze(c[k + 1].start, c[k].start, c[k].ende, c[k + 1].ende);
            return;
        }
    }
}

// Writes the result flat, with an entering hit at each even index and its leaving hit right after
// it. An entering hit without a leaving hit on its opposite stretch gets no pair.
void COutlineObject::PairLageHits(CLagenListe* list, const CSpline& spline,
                                  const CXSplineLineArray& entering,
                                  const CXSplineLineArray& leaving, CXSplineLineArray& pairs) {
    pairs.RemoveAt(0, pairs.GetSize());
    for (int i = 0; i < entering.GetSize(); ++i) {
        const CXSplineLine ein = entering.GetAt(i);
        CSplinePos ownFrom;
        CSplinePos ownTo;
        CSplinePos oppFrom;
        CSplinePos oppTo;
        GetLagenRegion(list, spline, ein.GetPos(), ownFrom, ownTo, oppFrom, oppTo);
        int wahl = -1;
        double bestes = 0.0;
        for (int k = 0; k < leaving.GetSize(); ++k) {
            const CXSplineLine aus = leaving.GetAt(k);
            const double abstand = (aus.point - ein.point).GetLength();
            // The nearest leaving hit wins, but only among those on the opposite stretch, so a
            // pair does not reach across existing curves. On equal distance the earlier hit stays.
            if (spline.IsPosBetween(aus.GetPos(), oppFrom, oppTo) && (wahl < 0 || abstand < bestes)) {
                wahl = k;
                bestes = abstand;
            }
        }
        if (wahl < 0) {
            continue;
        }
        const CXSplineLine aus = leaving.GetAt(wahl);
        bool verdraengt = false;
        for (int j = 0; j < entering.GetSize() && !verdraengt; ++j) {
            const CXSplineLine andere = entering.GetAt(j);
            // Drops this pair when another entering hit on the same stretch lies nearer to the
            // leaving hit and on the same side of it. With entering hits at 0 and 20 and a leaving
            // hit at 30, the one at 0 gives way and 20 to 30 remains.
            verdraengt = j != i && spline.IsPosBetween(andere.GetPos(), ownFrom, ownTo) &&
                         (andere.point - aus.point).GetLength() < bestes &&
                         (andere.point - aus.point).Dot(ein.point - aus.point) > 0.0;
        }
        if (!verdraengt) {
            pairs.Add(ein);
            pairs.Add(aus);
        }
    }
}

// Tries the place before the first curve, then the one behind the last, then the gaps between
// neighbours. Returns the place in the list counted from 1, or 0 when the chord is too short, fits
// nowhere or would cross a neighbour.
int COutlineObject::InsertChordLage(CLagenListe* list, const CSpline& spline, CSplinePos a,
                                    CSplinePos b, int16_t density, int16_t form) {
    const CFloatVect pa = spline.GetPointAtPos(a);
    const CFloatVect pb = spline.GetPointAtPos(b);
    std::vector<Enden> c;
    // The positions are read anew for each chord, because a chord inserted just before may have
    // changed the ladder.
    if (list == nullptr || (pa - pb).GetLength() < kMindestSehne || !AlleEnden(*list, spline, c)) {
        return 0;
    }
    int platz = 0;
    if (c.empty()) {
        list->AddHead(NeueLage(spline, a, b, density, form));
        platz = 1;
    } else if (spline.IsPosBetween(a, c.front().start, c.front().ende) &&
               spline.IsPosBetween(b, c.front().start, c.front().ende) &&
               !Kreuzt(pa, pb, spline, c.front())) {
        // The end met first after the start of the first curve becomes the new start, so the new
        // curve nests inside the old one. Inside 10 to 20, the positions 18 and 12 give a curve
        // from 12 to 18; the other way round its stretch would cover the rest of the contour.
        const bool aZuerst = spline.GetDistanceBetweenPos(c.front().start, a, 1) <=
                             spline.GetDistanceBetweenPos(c.front().start, b, 1);
        list->AddHead(NeueLage(spline, aZuerst ? a : b, aZuerst ? b : a, density, form));
        platz = 1;
    } else if (spline.IsPosBetween(a, c.back().ende, c.back().start) &&
               spline.IsPosBetween(b, c.back().ende, c.back().start) &&
               !Kreuzt(pa, pb, spline, c.back())) {
        // Behind the last curve the order is reversed: the end met first becomes the new end.
        // Inside the stretch from 40 to 70, the positions 45 and 65 give a curve from 65 to 45.
        const bool aZuerst = spline.GetDistanceBetweenPos(c.back().ende, a, 1) <=
                             spline.GetDistanceBetweenPos(c.back().ende, b, 1);
        list->AddTail(NeueLage(spline, aZuerst ? b : a, aZuerst ? a : b, density, form));
        platz = int(list->GetCount());
    } else {
        POSITION vor = list->GetHeadPosition();
        for (size_t k = 0; k + 1 < c.size(); ++k) {
            // Moves `vor` on to curve k + 1, so that InsertBefore puts the new curve between k and
            // k + 1.
            list->GetNext(vor);
            auto aufEnden = [&](CSplinePos p) {
                return spline.IsPosBetween(p, c[k].ende, c[k + 1].ende);
            };
            auto aufStarts = [&](CSplinePos p) {
                return spline.IsPosBetween(p, c[k + 1].start, c[k].start);
            };
            // One end must lie on the side of the ends and the other on the side of the starts;
            // which is which decides the direction of the new curve.
            const bool abPasst = aufEnden(b) && aufStarts(a);
            const bool baPasst = aufEnden(a) && aufStarts(b);
            if ((abPasst || baPasst) && !Kreuzt(pa, pb, spline, c[k]) &&
                !Kreuzt(pa, pb, spline, c[k + 1])) {
                list->InsertBefore(vor, NeueLage(spline, abPasst ? a : b, abPasst ? b : a, density,
                                                 form));
                // k counts from 0 and the new curve follows curve k: between the first and second
                // curve k is 0 and the place is 2.
                platz = int(k) + 2;
                break;
            }
        }
    }
    if (platz > 0 && UpdateEndpunkt()) {
        m_bEndGeaendert = 1;
    }
    return platz;
}

// Adds a tip curve only at the outer ends of the ladder, before the first or behind the last
// curve. `appended` tells the caller which one, since the running number depends on it; it stays
// false for the head and for an empty list.
bool COutlineObject::AddTipLage(CLagenListe* list, const CSpline& spline, int16_t orientation,
                                const CFloatLine& line, bool& appended, int16_t density,
                                int16_t form) {
    appended = false;
    CSplinePos t1;
    CSplinePos t2;
    std::vector<Enden> c;
    if (list == nullptr || !AlleEnden(*list, spline, c) ||
        !PlaceLageAtTip(spline, orientation, line, Ungesetzt(), Ungesetzt(), t1, t2)) {
        return false;
    }
    // A tip that shares an end with the neighbouring curve is refused.
    auto verschieden = [](const CSplinePos& p, const Enden& e) {
        return !p.IsEqual(e.start) && !p.IsEqual(e.ende);
    };
    if (c.empty()) {
        // Without curves the start of the contour serves as reference: the end met first from
        // there becomes the start.
        const bool t1Zuerst = spline.IsPosBetween(t1, GanzVon(), t2);
        list->AddHead(NeueLage(spline, t1Zuerst ? t1 : t2, t1Zuerst ? t2 : t1, density, form));
    } else if (spline.IsPosBetween(t1, c.front().start, c.front().ende) &&
               spline.IsPosBetween(t2, c.front().start, c.front().ende) &&
               verschieden(t1, c.front()) && verschieden(t2, c.front())) {
        const bool t1Zuerst = spline.IsPosBetween(t1, c.front().start, t2);
        list->AddHead(NeueLage(spline, t1Zuerst ? t1 : t2, t1Zuerst ? t2 : t1, density, form));
    } else if (spline.IsPosBetween(t1, c.back().ende, c.back().start) &&
               spline.IsPosBetween(t2, c.back().ende, c.back().start) &&
               verschieden(t1, c.back()) && verschieden(t2, c.back())) {
        // Here t2 comes first after the end of the last curve, so it becomes the new end and t1
        // the start, as for chords behind the last curve.
        const bool t1Start = spline.IsPosBetween(t2, c.back().ende, t1);
        list->AddTail(NeueLage(spline, t1Start ? t1 : t2, t1Start ? t2 : t1, density, form));
        appended = true;
    } else {
        return false;
    }
    if (UpdateEndpunkt()) {
        m_bEndGeaendert = 1;
    }
    return true;
}

// Prepares lists and contours, refuses a line through a hole, then adds chords on each contour it
// crosses; tip curves are tried only when no contour was hit. `number` returns the running number
// of the curve added last, or 0 with a false result.
bool COutlineObject::AddLagenFromLine(CFloatVect first, CFloatVect second, int16_t density,
                                      int16_t form, int& number) {
    number = 0;
    ResetFehler();
    if (!CanAddLagen()) {
        return false;
    }
    // Has to come before the loops over the lists below, which would otherwise find none to fill.
    if (m_LagenListen.IsEmpty()) {
        SwitchToLagenListen();
    }
    if (m_bKonturenGeschlossen == 0) {
        SetKonturenClosed(1);
    }
    m_Aussenkurve.CloseContour(kSchliessLuecke);
    for (CSFloatVectArrayList* liste : {&m_Nebenkonturen, &m_Lochkurven}) {
        for (int i = 0; i < liste->GetCount(); ++i) {
            liste->GetAt(i)->CloseContour(kSchliessLuecke);
        }
    }
    // From here on the line is relative to m_Startpunkt, like the contour points it is compared
    // with.
    first = first - m_Startpunkt;
    second = second - m_Startpunkt;
    // The extension for one end: a line from (0, 0) to (100, 0) becomes one from (-5, 0) to (105,
    // 0).
    CFloatVect e = (second - first) * kVerlaengerung;
    if (e.GetLength() < kMindestVerlaengerung) {
        e.SetLength(kMindestVerlaengerung);
    }
    const CFloatLine linie(first - e, second + e);
    const CFloatVect d = linie.GetDirection();
    CXSplineLineArray treffer;
    for (int i = 0; i < m_Lochkurven.GetCount(); ++i) {
        const CSpline loch(*m_Lochkurven.GetAt(i), true);
        // Tested before any curve is added, so a refusal leaves the lists without new curves; the
        // closing of the contours above stays in effect.
        if (loch.IntersectLine(linie, kSchnittStrecke, treffer, -1, -1) > 0 && treffer.GetSize() > 0) {
            AfxMessageBox(kTextLochVerbindungFehlt, MB_OK);
            return false;
        }
    }
    // Visits every contour with its list; `vorher` is the number of curves
    // in the lists before it (the base of the running numbers).
    auto fuerJedeListe = [&](auto besuche) {
        int basis = 0;
        for (int i = 0; i < m_LagenListen.GetCount(); ++i) {
            CLagenListe& liste = *m_LagenListen.GetAt(i);
            CSFloatVectArray* kontur = GetKonturByIndex(int16_t(i));
            const int vorher = basis;
            if (kontur != nullptr) {
                const CSpline spline(*kontur, true);
                besuche(liste, kontur, spline, vorher);
            }
            // The count is read after the visit, so curves just added already shift the numbers of
            // the later lists. With 3 curves in the first list, place 1 in the second is number 4.
            // A list without a contour is not visited but still counts.
            basis = vorher + int(liste.GetCount());
        }
    };
    bool getroffen = false;
    CXSplineLineArray ein;
    CXSplineLineArray aus;
    CXSplineLineArray paare;
    fuerJedeListe([&](CLagenListe& liste, CSFloatVectArray* kontur, const CSpline& spline,
                      int vorher) {
        const int16_t o = GetKonturOrientierung(kontur, &spline);
        // The hit arrays are shared by all visits, so the hits of the previous contour must go
        // first.
        treffer.RemoveAt(0, treffer.GetSize());
        spline.IntersectLine(linie, kSchnittStrecke, treffer, -1, -1);
        if (treffer.GetSize() > 1) {
            PruefeKonturSchleifen(kontur, &spline, false, nullptr);
        }
        // A single hit is enough to rule out tip curves, even when it leads to no pair and no
        // curve.
        getroffen = getroffen || treffer.GetSize() > 0;
        ein.RemoveAt(0, ein.GetSize());
        aus.RemoveAt(0, aus.GetSize());
        for (int k = 0; k < treffer.GetSize(); ++k) {
            const CXSplineLine x = treffer.GetAt(k);
            const CFloatVect T = spline.GetTangent(x.t, x.segment);
            // The direction of the line against the tangent, read with the orientation of the
            // contour, sorts the hits; a hit that is neither entering nor leaving is dropped.
            if (lagen::IsEnteringCrossing(d, T, o)) {
                ein.Add(x);
            } else if (lagen::IsLeavingCrossing(d, T, o)) {
                aus.Add(x);
            }
        }
        // All pairs are formed against the ladder as it stands before the first chord of this line
        // goes in.
        PairLageHits(&liste, spline, ein, aus, paare);
        for (int k = 0; k + 1 < paare.GetSize(); k += 2) {
            CSplinePos A = paare.GetAt(k).GetPos();
            CSplinePos B = paare.GetAt(k + 1).GetPos();
            // Must run before the insertion, since the place in the ladder follows from the final
            // ends.
            RichteSehne(spline, linie, o, A, B);
            const int platz = InsertChordLage(&liste, spline, A, B, density, form);
            if (platz > 0) {
                number = vorher + platz;
            }
        }
    });
    if (!getroffen) {
        const double reichweite = std::max(kMindestReichweite, kReichweiteAnteil * linie.GetLength());
        fuerJedeListe([&](CLagenListe& liste, CSFloatVectArray* kontur, const CSpline& spline,
                          int vorher) {
            CSplinePos naechste;
            const double abstand = spline.GetMinDistanceFromLine(
                linie.A, linie.B, GanzVon(), GanzBis(spline), &naechste, true);
            const CFloatVect p = spline.GetPointAtPos(naechste);
            bool angehaengt = false;
            // Besides the reach, the nearest contour point must lie alongside the line, not beyond
            // its ends. For a line from (0, 0) to (100, 0) and a reach of 11, the point (50, 8)
            // qualifies and (-3, 2) does not.
            if (abstand >= 0.0 && abstand < reichweite && (p - linie.A).Dot(d) > 0.0 &&
                (p - linie.B).Dot(d) < 0.0 &&
                AddTipLage(&liste, spline, GetKonturOrientierung(kontur, &spline), linie,
                           angehaengt, density, form)) {
                // A tip curve is either the last of its list or the first, so its place is the new
                // count or 1.
                number = vorher + (angehaengt ? int(liste.GetCount()) : 1);
            }
        });
    }
    if (number > 0) {
        Markiere();
    }
    return number > 0;
}

// `number` is also an output: it stays at a curve that exists afterwards. Deleting 5 of 5 gives 4,
// deleting 2 of 5 keeps 2, which is now the following curve, and deleting the only one gives 0.
bool COutlineObject::DeleteLage(int& number) {
    CLagenListe* liste = nullptr;
    CLageOutl* lage = number > 0 ? GetStichlagekurve(number, nullptr, &liste, nullptr) : nullptr;
    if (lage == nullptr || liste == nullptr) {
        return false;
    }
    lagen::Entferne(*liste, lage);
    const int anzahl = GetStichlagekurvenAnzahl();
    if (number > anzahl) {
        number = anzahl;
    }
    if (UpdateEndpunkt()) {
        m_bEndGeaendert = 1;
    }
    Markiere();
    return true;
}

bool COutlineObject::IsSonderlage(int number) {
    const CLageOutl* lage = GetStichlagekurve(number, nullptr, nullptr, nullptr);
    return lage != nullptr && lage->GetSonderlageTyp() > SonderlageKeine;
}

// When no curve has this number, the three outputs keep their old values.
bool COutlineObject::GetSonderlage(int number, int16_t& form, int16_t& overlap,
                                   int16_t& rounding) {
    const CLageOutl* lage = GetStichlagekurve(number, nullptr, nullptr, nullptr);
    if (lage == nullptr) {
        return false;
    }
    form = lage->GetSonderlageTyp();
    overlap = lage->GetGehrungUeberlappung();
    rounding = lage->GetGehrungEckenrundung();
    return true;
}

// A value of -1 leaves that property unchanged. The number -1 addresses all curves that already
// are special layers, and the result is then true even if there are none.
bool COutlineObject::SetSonderlage(int number, int16_t form, int16_t overlap, int16_t rounding) {
    auto setze = [&](CLageOutl& lage) {
        if (form != -1) {
            lage.SetSonderlageTyp(form);
        }
        if (overlap != -1) {
            lage.SetGehrungUeberlappung(overlap);
        }
        if (rounding != -1) {
            lage.SetGehrungEckenrundung(rounding);
        }
    };
    if (number == -1) {
        for (int i = 0; i < m_LagenListen.GetCount(); ++i) {
            for (CLageOutl* lage : lagen::Kurven(*m_LagenListen.GetAt(i))) {
                // Plain curves are skipped here, so a change for all does not turn them into
                // special layers; only a call with a single number can do that.
                if (lage->GetSonderlageTyp() > SonderlageKeine) {
                    setze(*lage);
                }
            }
        }
    } else {
        CLageOutl* lage = GetStichlagekurve(number, nullptr, nullptr, nullptr);
        if (lage == nullptr) {
            return false;
        }
        setze(*lage);
    }
    if (UpdateEndpunkt()) {
        m_bEndGeaendert = 1;
    }
    return true;
}
