// Stitch-direction curves on a changed node list: node insertion and
// removal, thinning and simplification, invalid curves and replaced
// stretches, and the fill's end point after such a change.
#include <algorithm>
#include <cmath>

#include "geometry/FloatLine.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "model/outline/konturen/EckpunktFang.h"
#include "model/outline/lagen/LagenGeometrie.h"
#include "model/outline/OutlineObject.h"

using lagen::Enden;
using lagen::Ungesetzt;

namespace {

// A relative position this near a segment's ends counts as lying on a node.
constexpr double kKnotenNaeheRel = 0.001;
// An end beyond this fraction of its segment lies on the segment's end node.
constexpr double kKnotenEndeRel = 0.999;
// The near limit of a re-found end: this fraction of the chord, at most the
// absolute value.
constexpr double kNahFaktor = 0.1;
constexpr double kNahGrenze = 0.1;
// A stretch shorter than this removes no curve; its ends are drawn in by
// the margin before the curves on it are removed.
constexpr double kMindestStrecke = 2.0;
// Ends lying on the stretch's border nodes, or less than this distance inside them, do not count
// as on the stretch.
constexpr double kStreckenRand = 1.0;

// One end (absolute) in relative form after a node was inserted into
// segment s at distance d.
CSplinePos NachEinfuegen(const CSpline& alt, CSplinePos pos, double d, int s) {
    // With a segment of length 10 and d = 4, t = 7 gives (7 - 4) / (10 - 4) = 0.5 in segment s +
    // 1, and t = 2 gives 2 / 4 = 0.5 in s. An end exactly at d becomes the start of s + 1. Ends in
    // later segments keep their fraction and only move up by one.
    const double laenge = alt.GetSegmentLength(pos.segment);
    if (pos.segment == s && pos.t >= d) {
        return CSplinePos(lagen::RelativT(pos.t - d, laenge - d), s + 1, 0);
    }
    if (pos.segment == s) {
        return CSplinePos(lagen::RelativT(pos.t, d), s, 0);
    }
    return CSplinePos(lagen::RelativT(pos.t, laenge), pos.segment > s ? pos.segment + 1 : pos.segment,
                      0);
}

// One end (absolute) in relative form after node k (merging segments c and
// k) was removed.
CSplinePos NachLoeschen(const CSpline& alt, CSplinePos pos, int k, int c) {
    // With lc = 6 and lk = 4, an end at t = 1 in segment k lies at (6 + 1) / 10 = 0.7 of the
    // merged segment, and one at t = 3 in c lies at 0.3. The merged segment takes the number k -
    // 1, so all numbers from k on drop by one.
    const double lc = alt.GetSegmentLength(c);
    const double lk = alt.GetSegmentLength(k);
    double relT = lagen::RelativT(pos.t, alt.GetSegmentLength(pos.segment));
    if (pos.segment == k) {
        relT = lagen::RelativT(lc + pos.t, lc + lk);
    } else if (pos.segment == c) {
        relT = lagen::RelativT(pos.t, lc + lk);
    }
    return CSplinePos(relT, pos.segment >= k ? pos.segment - 1 : pos.segment, 0);
}

// The new node index of old node i by the kept-node record; -1 when no
// node at or before it survived.
int NeuerKnoten(const CByteArray& behalten, int i) {
    // With the record 1 0 1 1, old node 3 becomes 2, and the dropped node 1 gives 0: the surviving
    // node before it, whose new segment now spans the place.
    int n = -1;
    for (int k = 0; k <= i && k < behalten.GetSize(); ++k) {
        if (behalten.GetAt(k) != 0) {
            ++n;
        }
    }
    return n;
}

bool LiegtAufKnoten(const CSpline& spline, const CSplinePos& pos) {
    // A segment of nearly no length gives 0 from RelativT, so an end on it always counts as lying
    // on a node.
    const double rel = lagen::RelativT(pos.t, spline.GetSegmentLength(pos.segment));
    return rel < kKnotenNaeheRel || rel > kKnotenEndeRel;
}

// pos lies in new segment s, or at the very start of the one after it.
bool InSegmentOderDanach(const CSpline& spline, const CSplinePos& pos, int s) {
    // The start of the next segment is the same place as the end of s; Umlauf makes this hold for
    // the last segment too, where the next one is 0.
    return pos.segment == s ||
           (pos.t == 0.0 && pos.segment == lagen::Umlauf(s + 1, spline.GetSegmentCount()));
}

// The tip part of the contour for a first or last curve whose mapping failed
// (from, to; unset = the whole contour).
void TeilFuerSpitze(const CLagenListe& liste, CLageOutl* lage, bool istErste,
                    const CSpline& neu, const CByteArray& behalten, CSplinePos& von,
                    CSplinePos& bis) {
    von = Ungesetzt();
    bis = Ungesetzt();
    // Without a neighbour there is nothing to bound the tip, so both positions stay unset.
    if (liste.GetCount() < 2) {
        return;
    }
    // The walk in NeuVerankern has not reached the second curve yet. Its segments still carry old
    // numbers, so they are translated through the kept-node record.
    if (istErste) {
        CSplinePos s2;
        CSplinePos e2;
        liste.GetAt(1)->GetRelPositionen(s2, e2);
        const int a = NeuerKnoten(behalten, s2.segment);
        const int b = NeuerKnoten(behalten, e2.segment);
        if (a >= 0) {
            von = lagen::KnotenPos(neu, a);
        }
        if (b >= 0) {
            bis = lagen::SegmentEndePos(neu, b);
        }
        return;
    }
    // The curve before the last one has already been mapped or removed by the walk, so whatever
    // precedes it now is read directly on the new spline. The stretch runs from that curve's end
    // to its start, the opposite way to the first curve's.
    const POSITION pos = liste.Find(lage);
    POSITION vorher = pos;
    liste.GetPrev(vorher);
    if (vorher == nullptr) {
        return;
    }
    Enden v;
    if (lagen::LeseEnden(*liste.GetAt(vorher), neu, v)) {
        von = v.ende;
        bis = v.start;
    }
}

// Steps 2 to 6 of the re-anchoring after thinning: map every curve, place a
// lost first or last curve again across its tip, then restore the order.
void NeuVerankern(CLagenListe& liste, const CSpline& alt, const CSpline& neu,
                  const CByteArray& behalten, int16_t orientierung) {
    // Head and tail are remembered before the walk because removals change them, and only these
    // two curves get the second attempt at a tip. The list must not be empty here;
    // ReanchorLagenListe returns early in that case.
    CLageOutl* erste = liste.GetHead();
    CLageOutl* letzte = liste.GetTail();
    bool ersteNeu = false;
    bool letzteNeu = false;
    for (CLageOutl* lage : lagen::Kurven(liste)) {
        Enden e;
        // The stored ends still refer to the old contour, so they have to be read on alt before
        // SetPositionen puts the curve on neu.
        const bool lesbar = lagen::LeseEnden(*lage, alt, e);
        CSplinePos ns;
        CSplinePos ne;
        if (lesbar && COutlineObject::MapLageToNewKontur(e.start, e.ende, alt, neu, orientierung,
                                                         behalten, ns, ne)) {
            lage->SetPositionen(neu, ns, ne);
            continue;
        }
        const bool istErste = lage == erste;
        // An unreadable curve has no chord to place again, so it goes even when it is the first or
        // last. A single curve is both and is treated as the first.
        if (!lesbar || (!istErste && lage != letzte)) {
            lagen::Entferne(liste, lage);
            continue;
        }
        CSplinePos von;
        CSplinePos bis;
        TeilFuerSpitze(liste, lage, istErste, neu, behalten, von, bis);
        const CFloatLine linie(alt.GetPointAtPos(e.start), alt.GetPointAtPos(e.ende));
        CSplinePos t1;
        CSplinePos t2;
        if (!COutlineObject::PlaceLageAtTip(neu, orientierung, linie, von, bis, t1, t2)) {
            lagen::Entferne(liste, lage);
            continue;
        }
        // The tip stretches of the two cases run in opposite senses, so t1 and t2 swap their roles
        // as start and end.
        if (istErste) {
            lage->SetPositionen(neu, t2, t1);
            ersteNeu = true;
        } else {
            lage->SetPositionen(neu, t1, t2);
            letzteNeu = true;
        }
    }
    // The order check waits until the walk is over, because the second curve has its new place
    // only then. The count test guards GetAt(1), as the other curves may all have been removed.
    if (ersteNeu && liste.GetCount() > 1 && liste.GetHead() == erste &&
        !COutlineObject::IsLageOrderValid(erste, liste.GetAt(1), neu)) {
        lagen::Entferne(liste, erste);
    }
    // The count is read again, since the step above may have removed the first curve.
    if (letzteNeu && liste.GetCount() > 1 && liste.GetTail() == letzte &&
        !COutlineObject::IsLageOrderValid(liste.GetAt(int(liste.GetCount()) - 2), letzte, neu)) {
        lagen::Entferne(liste, letzte);
    }
    COutlineObject::CleanupLagenListe(&liste, neu, true, nullptr, nullptr);
}

}  // namespace

// Rewrites the stored ends for a node inserted into segment s at distance d from its start, so
// that each end stays at its old distance along the contour. oldSpline must be the spline before
// the insertion, because its lengths are what the ends are measured with. A curve that cannot be
// read on it keeps its stored ends.
void COutlineObject::ShiftLagenForInsertedPoint(CLagenListe* list, const CSpline& oldSpline,
                                                double d, int s) {
    if (list == nullptr) {
        return;
    }
    for (CLageOutl* lage : lagen::Kurven(*list)) {
        Enden e;
        if (!lagen::LeseEnden(*lage, oldSpline, e)) {
            continue;
        }
        lage->SetRelPositionen(nullptr, NachEinfuegen(oldSpline, e.start, d, s),
                               NachEinfuegen(oldSpline, e.ende, d, s));
    }
}

void COutlineObject::ShiftLagenForRemovedPoint(CLagenListe* list, const CSpline& oldSpline,
                                               int k) {
    const int count = oldSpline.GetSegmentCount();
    // k may equal count, the index of the repeated closing point, which names the same node as 0.
    if (list == nullptr || count == 0 || k < 0 || k > count) {
        return;
    }
    // Removing node k merges segment k with the one before it. For node 0 that is the last
    // segment: with 6 segments, c is 5.
    const int c = k == 0 ? k + count - 1 : k - 1;
    const bool amRand = k == 0 || k == count;
    for (CLageOutl* lage : lagen::Kurven(*list)) {
        Enden e;
        if (!lagen::LeseEnden(*lage, oldSpline, e)) {
            continue;
        }
        auto amNaht = [&](const CSplinePos& p) { return p.segment == 0 || p.segment == count - 1; };
        // The merged segment would run across the contour's seam, so curves with either end in the
        // first or last segment are deleted rather than converted. For the others neither merging
        // branch in NachLoeschen applies: with k = 0 their numbers drop by one, with k = count
        // they stay.
        if (amRand && (amNaht(e.start) || amNaht(e.ende))) {
            lagen::Entferne(*list, lage);
            continue;
        }
        lage->SetRelPositionen(nullptr, NachLoeschen(oldSpline, e.start, k, c),
                               NachLoeschen(oldSpline, e.ende, k, c));
    }
}

void COutlineObject::ReanchorLagenListe(CSFloatVectArray* contour, const CSpline& oldSpline,
                                        const CByteArray* kept, int16_t orientation) {
    if (contour == nullptr) {
        return;
    }
    const CSpline neu(*contour, true);
    CLagenListe* liste = GetLagenListe(contour);
    if (liste == nullptr || liste->IsEmpty()) {
        return;
    }
    // Orientation 0 stands for not known and is determined from the new contour; the crossing
    // tests further down are false for 0.
    if (orientation == 0) {
        orientation = GetKonturOrientierung(contour, &neu);
    }
    CByteArray alleEins;
    // Without a record every node counts as kept, so NeuerKnoten returns each number unchanged.
    if (kept == nullptr) {
        alleEins.SetSize(contour->GetSize());
        for (int i = 0; i < alleEins.GetSize(); ++i) {
            alleEins.SetAt(i, 1);
        }
        kept = &alleEins;
    }
    NeuVerankern(*liste, oldSpline, neu, *kept, orientation);
}

// Ends on surviving nodes are carried over by number, and the others are searched for along the
// old chord. A re-found end is accepted only if it lies where the kept nodes say its old segment
// went, so a curve cannot jump to a distant part of the contour. On false the caller deletes the
// curve or tries the tip placement; the outputs may then be partly set.
bool COutlineObject::MapLageToNewKontur(CSplinePos start, CSplinePos end, const CSpline& oldSpline,
                                        const CSpline& newSpline, int16_t orientation,
                                        const CByteArray& kept, CSplinePos& newStart,
                                        CSplinePos& newEnd) {
    newStart = Ungesetzt();
    newEnd = Ungesetzt();
    const int laenge = kept.GetSize();
    // kept is indexed by old segment numbers, so it has to cover all segments of the old spline as
    // well as both ends.
    if (laenge < oldSpline.GetSegmentCount() || start.segment < 0 || end.segment < 0 ||
        start.segment >= laenge || end.segment >= laenge || start.IsEqual(end)) {
        return false;
    }
    const int knotenS = NeuerKnoten(kept, start.segment);
    const int knotenE = NeuerKnoten(kept, end.segment);
    // -1 means that all nodes up to the end's own were dropped, which leaves no new segment to
    // compare a hit with.
    if (knotenS < 0 || knotenE < 0) {
        return false;
    }
    const bool startBleibt = LiegtAufKnoten(oldSpline, start) && kept.GetAt(start.segment) != 0;
    const bool endeBleibt = LiegtAufKnoten(oldSpline, end) && kept.GetAt(end.segment) != 0;
    if (startBleibt) {
        newStart = CSplinePos(start.t, knotenS, 0);
    }
    if (endeBleibt) {
        newEnd = CSplinePos(end.t, knotenE, 0);
    }
    if (startBleibt && endeBleibt) {
        return true;
    }
    if (startBleibt) {
        return RefindLageEnd(start, end, oldSpline, newSpline, orientation, 0, newEnd, knotenE) &&
               newEnd.segment == knotenE;
    }
    if (endeBleibt) {
        return RefindLageEnd(start, end, oldSpline, newSpline, orientation, 1, newStart,
                             knotenS) &&
               newStart.segment == knotenS;
    }
    // Neither end is fixed, so both come from one search. A hit exactly on the node that closes
    // the expected segment is accepted too.
    return RefindLageEnds(start, end, oldSpline, newSpline, orientation, false, newStart,
                          newEnd) &&
           InSegmentOderDanach(newSpline, newStart, knotenS) &&
           InSegmentOderDanach(newSpline, newEnd, knotenE);
}

// Finds both ends by running the old chord's direction through the new contour and taking the
// nearest hits behind and ahead. The hits may then snap to corner nodes. A result whose ends
// coincide or whose chord has turned round is refused.
bool COutlineObject::RefindLageEnds(CSplinePos start, CSplinePos end, const CSpline& oldSpline,
                                    const CSpline& newSpline, int16_t orientation,
                                    bool keepNodeEnds, CSplinePos& newStart, CSplinePos& newEnd) {
    newStart = Ungesetzt();
    newEnd = Ungesetzt();
    auto aufKnoten = [&](const CSplinePos& p) {
        // The start of a segment has to be met exactly, its end only within 0.1 percent: on a
        // segment of length 10, any t above 9.99 counts as the node.
        return p.t == 0.0 || p.t > kKnotenEndeRel * oldSpline.GetSegmentLength(p.segment);
    };
    if (keepNodeEnds) {
        if (aufKnoten(start)) {
            // The position is taken over with its old segment number and distance, so keepNodeEnds
            // fits only splines on which these still name the same place.
            newStart = start;
        }
        if (aufKnoten(end)) {
            newEnd = end;
        }
        if (lagen::IstGesetzt(newStart) && lagen::IstGesetzt(newEnd)) {
            return true;
        }
    }
    const CFloatVect a = oldSpline.GetPointAtPos(start);
    const CFloatVect b = oldSpline.GetPointAtPos(end);
    const CFloatVect dir = b - a;
    const CFloatVect mitte = a + dir * 0.5;
    CXSplineLine hinten;
    CXSplineLine vorn;
    bool paar = false;
    // The middle of the old chord is tried first, since the ends lay on the old contour and may be
    // outside the new one. The first point with hits on both sides decides.
    for (const CFloatVect& p : {mitte, a, b}) {
        if (newSpline.FindNearestHitsBothSides(p, dir, &hinten, &vorn, orientation, true)) {
            paar = true;
            break;
        }
    }
    if (!paar) {
        return false;
    }
    // Noted before the hits are assigned, because afterwards both positions are set and a kept end
    // could no longer be told from a found one.
    const bool startFest = lagen::IstGesetzt(newStart);
    const bool endeFest = lagen::IstGesetzt(newEnd);
    if (!startFest) {
        newStart = hinten.GetPos();
    }
    if (!endeFest) {
        newEnd = vorn.GetPos();
    }
    // The start snaps against the raw end, then the end snaps against the start as already
    // snapped; swapping the two steps can change the result.
    if (!startFest) {
        SnapToEckpunktRichtung(newStart, newSpline, orientation,
                               newSpline.GetPointAtPos(newEnd), dir, Ungesetzt());
    }
    if (!endeFest) {
        SnapToEckpunktRichtung(newEnd, newSpline, orientation,
                               newSpline.GetPointAtPos(newStart), dir, Ungesetzt());
    }
    if (newStart.IsEqual(newEnd)) {
        return false;
    }
    const CFloatVect sehne = newSpline.GetPointAtPos(newEnd) - newSpline.GetPointAtPos(newStart);
    // A negative product means that the new chord runs against the old one, which would swap the
    // curve's start and end. A right angle still passes.
    return sehne.Dot(dir) >= 0.0;
}

// Searches for one end while the other stays: whichEnd 1 looks for the start, any other value for
// the end. Among the places where the old chord leaves the area of the new contour, the nearest
// one beyond the limit h wins.
bool COutlineObject::RefindLageEnd(CSplinePos start, CSplinePos end, const CSpline& oldSpline,
                                   const CSpline& newSpline, int16_t orientation, int whichEnd,
                                   CSplinePos& out, int newNode) {
    out = Ungesetzt();
    const bool findeStart = whichEnd == 1;
    // f is the fixed end and g the old place of the wanted one, so the chord is always followed
    // from the fixed end outwards and the leaving test serves both cases.
    const CFloatVect f = oldSpline.GetPointAtPos(findeStart ? end : start);
    const CFloatVect g = oldSpline.GetPointAtPos(findeStart ? start : end);
    const CFloatVect dir = g - f;
    // A chord of length 0.5 gives a limit of 0.05, one of length 3 gives 0.1 instead of 0.3.
    const double h = std::min(kNahFaktor * dir.GetLength(), kNahGrenze);
    CXSplineLineArray treffer;
    if (newSpline.IntersectLine(CFloatLine(f, g), 2, treffer, -1, -1) < 0) {
        return false;
    }
    const CSplinePos knoten =
        newNode >= 0 ? lagen::KnotenPos(newSpline, newNode) : Ungesetzt();
    double bestes = 0.0;
    bool gefunden = false;
    for (int i = 0; i < treffer.GetSize(); ++i) {
        const CXSplineLine x = treffer.GetAt(i);
        const CFloatVect T = newSpline.GetTangent(x.t, x.segment);
        if (!lagen::IsLeavingCrossing(dir, T, orientation)) {
            continue;
        }
        // With a node given, hits are measured on the spline from that node, otherwise straight
        // from f. In the second case the limit keeps the fixed end itself from being taken as the
        // hit.
        const double mass = newNode >= 0
                                ? newSpline.GetShortestDistanceBetweenPos(x.GetPos(), knoten)
                                : (x.point - f).GetLength();
        if (mass <= h) {
            continue;
        }
        // gefunden is needed because bestes starts at 0.0, which no distance could undercut.
        if (!gefunden || mass < bestes) {
            gefunden = true;
            bestes = mass;
            out = x.GetPos();
        }
    }
    return gefunden;
}

void COutlineObject::RemoveInvalidLagen() {
    for (int i = 0; i < m_LagenListen.GetCount(); ++i) {
        // List i belongs to contour i, so the two must stay in the same order. A list without a
        // contour is left as it is.
        const CSFloatVectArray* kontur = GetKonturByIndex(int16_t(i));
        if (kontur == nullptr) {
            continue;
        }
        const CSpline spline(*kontur, true);
        m_LagenListen.GetAt(i)->RemoveInvalid(spline);
    }
}

void COutlineObject::RemoveLagenInKonturRange(CLagenListe* list, const CSpline& spline, int a,
                                              int b) {
    const int count = spline.GetSegmentCount();
    if (list == nullptr || count == 0 || a < 0 || b < 0) {
        return;
    }
    // An index at or past the segment count, such as the repeated closing point, means node 0.
    CSplinePos von(0.0, a >= count ? 0 : a, 0);
    CSplinePos bis(0.0, b >= count ? 0 : b, 0);
    // Drawing in a shorter stretch by 1.0 at both ends would make von and bis pass each other, and
    // the range between them would no longer lie on the stretch. A length of 5 leaves the part
    // from 1 to 4.
    if (spline.GetDistanceBetweenPos(von, bis, 1) < kMindestStrecke) {
        return;
    }
    spline.MovePosBy(von, kStreckenRand);
    spline.MovePosBy(bis, -kStreckenRand);
    for (CLageOutl* lage : lagen::Kurven(*list)) {
        Enden e;
        // One end on the stretch is enough to remove a curve; unreadable curves stay in the list.
        if (lagen::LeseEnden(*lage, spline, e) &&
            (spline.IsPosBetween(e.start, von, bis) || spline.IsPosBetween(e.ende, von, bis))) {
            lagen::Entferne(*list, lage);
        }
    }
}

bool COutlineObject::UpdateEndpunkt() {
    // Held by value, because SetEndpunktNearest replaces the stored point. The result is true only
    // when the point moved by more than the tolerance.
    const CFloatVect vorher = GetEndpunkt();
    SetEndpunktNearest(vorher);
    return !GetEndpunkt().IsNear(vorher, kBewegungsToleranz);
}
