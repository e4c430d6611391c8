// Where a dragged cut line would lie: the new contour positions of its ends
// for a dragged start handle, end handle or the whole line, or a refusal.
// The preview of the drawing and the commits on release run these same
// computations; they change nothing but the record they fill (and, in the
// commit's final run, the calculation error of a self-intersecting contour).

#include <algorithm>
#include <cmath>

#include "geometry/FloatLine.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "geometry/VectorAngles.h"
#include "model/outline/OutlineObject.h"
#include "model/outline/lagen/LagenGeometrie.h"
#include "model/outline/schnitte/KonturRing.h"

namespace {

// A leaving crossing nearer than this to the fixed end is the fixed end.
constexpr double kMinEndAbstand = 1.0;
// The new end must keep this distance (per coordinate) from both old ends.
constexpr double kEndNaehe = 0.1;
// Crossings within this box of a corner node snap to it.
constexpr double kEckFang = 2.0;
// Turn threshold handed to GetCornerTurn. A node for which that call returns 0 at this threshold
// is no snap target, so an end slides freely over the nodes of a smooth run.
constexpr double kEckDrehung = 0.1;
// A contour stretch nearer than this to the new line (or than this share of
// its length) means the cut would run along the contour.
constexpr double kMinStreckenAbstand = 2.0;
// This share overtakes the fixed 2.0 once the line is longer than 200: at length 300 the contour
// stretch must stand off by 3.0, at length 100 the fixed 2.0 decides.
constexpr double kMinStreckenAnteil = 0.01;
// The whole-line drag: the larger stretch distance must reach this.
constexpr double kMinVerschiebeAbstand = 4.0;
// Cuts meeting at one place must not be collinear (unit cross product).
constexpr double kKollinear = 0.035;
// A drag point this near to the cut's line moves nothing.
constexpr double kMinLinienAbstand = 0.1;
// Crossings of the new line this near to a new end belong to that end.
constexpr double kEndFang = 0.5;
// Starting value for the nearest-crossing searches. Whether something was found is kept in a
// separate flag, so this number is never taken for a real distance.
constexpr double kKeinTreffer = 1e8;

// The sign tells on which side of a the vector b lies, and 0 means parallel or a zero vector:
// (1,0) with (0,1) gives 1, with (0,-1) gives -1. The products are formed in double so that small
// turns between long float vectors keep their sign.
double Kreuz(CFloatVect a, CFloatVect b) {
    return double(a.x) * b.y - double(a.y) * b.x;
}

// The node a side's edge meets the cut end at, and the tangents there: the
// edge running to the end leaves the point on the next segment, the one
// starting there arrives on the previous one.
int Landung(const COutlineObject::SchnittSeite& s) {
    // A chain that arrives with edge 4 lands on node 5, one that starts with edge 4 lands on node
    // 4. The index is not wrapped, so the last edge of a closed contour yields the index behind
    // the last segment, not 0.
    return s.zumEnde ? s.kante + 1 : s.kante;
}

CFloatVect Tangente(const CSpline& spline, const COutlineObject::SchnittSeite& s) {
    return s.zumEnde ? spline.GetSegmentStartTangent(s.kante + 1)
                     : spline.GetSegmentEndTangent(s.kante);
}

// Corner snapping of a crossing that lies inside a segment.
CSplinePos FangeEcke(const CSFloatVectArray& k, const CSpline& spline, CSplinePos pos,
                     int current) {
    // A crossing with t equal to 0 already sits on a node. Without this exit it could be pulled on
    // to a neighbouring corner within the snap box.
    if (pos.t == 0.0) {
        return pos;
    }
    const CFloatVect p = spline.GetPointAtPos(pos);
    const int anzahl = spline.GetSegmentCount();
    // The node behind the crossing is tried before the one in front of it, so it wins when both
    // are in reach. On the last segment the two indices differ: with 5 segments and a crossing in
    // segment 4, the point is read at index 5, while the corner test and the returned position use
    // node 0.
    for (int knoten : {pos.segment + 1, int(pos.segment)}) {
        const int n = knoten >= anzahl ? 0 : knoten;
        if (n != current && knoten < k.GetSize() && p.IsNear(k.GetAt(knoten), kEckFang) &&
            spline.GetCornerTurn(n, kEckDrehung) != 0) {
            return CSplinePos(0.0, n);
        }
    }
    return pos;
}

}  // namespace

bool COutlineObject::PreviewSchnittEdit(int cutIndex, int handle, CFloatVect point,
                                        CSchnittAuswahl& out) {
    // The record is reset before the first check, and the calculations below fill it only after
    // their last one. A refusal therefore leaves it reset, and a result from the previous pointer
    // position can't linger.
    out.Reset();
    if (GetSchnitt(cutIndex) == nullptr) {
        return false;
    }
    switch (handle) {
        case kSchnittGriffStart:
        case kSchnittGriffEnde:
            // The false argument keeps the preview from running the self-intersection check, which
            // could otherwise record an error with each mouse movement.
            return CalcSchnittEndVerschiebung(cutIndex, handle == kSchnittGriffEnde, point, out,
                                              false);
        case kSchnittGriffGanz:
            return CalcSchnittVerschiebung(cutIndex, point, out, false);
        default:
            return false;
    }
}

COutlineObject::SchnittSeite COutlineObject::GetSchnittSeite(CSchnitt* cut, bool second,
                                                             bool returnChain) const {
    SchnittSeite s;
    const CKantenPosArray& kette = returnChain ? cut->GetRueckweg() : cut->GetHinweg();
    // A missing chain yields the default side. A caller must either rule out an empty return run
    // beforehand, as the calculations here do, or test kontur before using it.
    if (kette.IsEmpty()) {
        return s;
    }
    // The forward chain runs from the start to the end, the return chain back.
    const bool erste = returnChain ? second : !second;
    // At the start of the cut this picks the first forward edge or the last return edge, at the
    // end the last forward edge or the first return edge. Of the two sides at one cut end, exactly
    // one therefore has zumEnde set, and the tangent choice at the fixed end relies on that.
    const CKantenPos& k = kette.ElementAt(erste ? 0 : kette.GetSize() - 1);
    s.kontur = k.GetKontur();
    s.kante = k.GetIndex();
    s.zumEnde = !erste;
    return s;
}

// Narrows the loop check to a single place: of the crossings found, only the one nearest to the
// reference, measured along the contour, is handed on. True means the check failed there, and no
// crossings means nothing to check. The callers here drop the result and run it for the error it
// may record.
bool COutlineObject::PruefeSelbstschnittNahe(CSFloatVectArray* contour, const CSpline& spline,
                                             const CXSplineLineArray& crossings,
                                             CSplinePos reference) {
    if (crossings.GetSize() == 0) {
        return false;
    }
    double naechste = 1e9;
    CSplinePos ort;
    for (int i = 0; i < crossings.GetSize(); ++i) {
        const CSplinePos p = crossings.GetAt(i).GetSplinePos();
        const double d = spline.GetShortestDistanceBetweenPos(p, reference);
        if (d < naechste) {
            naechste = d;
            ort = p;
        }
    }
    CSPArray orte;
    orte.Add(ort);
    return !PruefeKonturSchleifen(contour, &spline, true, &orte);
}

// Works in two stages: the direction of the pointer seen from the fixed end decides which side of
// the cut the line swings to, and that side selects the chain whose contour is searched for the
// new end. One-sided cuts branch off early, since they have no return run to choose from.
bool COutlineObject::CalcSchnittEndVerschiebung(int cutIndex, bool endFlag, CFloatVect point,
                                                CSchnittAuswahl& out, bool final) {
    out.Reset();
    CSchnitt* cut = GetSchnitt(cutIndex);
    if (cut == nullptr || cut->IsEmpty()) {
        return false;
    }
    if (IsEinseitigerSchnitt(cut)) {
        return CalcUeberlappungsEndVerschiebung(cut, endFlag, point, out, final);
    }
    // A record without its return run (damaged marks) has no second side.
    if (cut->GetRueckweg().IsEmpty()) {
        return false;
    }
    const CFloatVect start = cut->GetStartPoint();
    const CFloatVect ende = cut->GetEndPoint();
    const CFloatVect f = endFlag ? start : ende;
    const CFloatVect u = (endFlag ? ende : start) - f;
    const CFloatVect v = point - f;
    // Side decision at the fixed end.
    const SchnittSeite festV = GetSchnittSeite(cut, !endFlag, false);
    const SchnittSeite festR = GetSchnittSeite(cut, !endFlag, true);
    const CSpline sv = konturring::Kurve(*festV.kontur);
    const CSpline sr = konturring::Kurve(*festR.kontur);
    // Without an orientation neither the sector test below nor the division into entering and
    // leaving crossings has a meaning, so 0 ends the calculation.
    const int16_t o = GetKonturOrientierung(festV.kontur, &sv);
    if (o == 0) {
        return false;
    }
    const CFloatVect tv = Tangente(sv, festV);
    const CFloatVect tr = Tangente(sr, festR);
    // The arriving tangent is the one of the edge that starts at F.
    const CFloatVect tin = festV.zumEnde ? tr : tv;
    const CFloatVect tout = festV.zumEnde ? tv : tr;
    // Turned round, the arriving tangent points back along the contour. The sector between it and
    // tout is the one the cut runs into, and u divides it into the two halves tested next.
    const CFloatVect minusIn(-tin.x, -tin.y);
    int16_t seite = -1;
    // The opposite orientation swaps the bounds of each half. Dragging the start instead of the
    // end swaps the two values, because u then points against the direction of the cut. A pointer
    // in neither half leaves -1 and is refused.
    if (endFlag) {
        if (o > 0 ? IsVectorBetween(v, u, minusIn) : IsVectorBetween(v, u, tout)) {
            seite = 1;
        } else if (o > 0 ? IsVectorBetween(v, tout, u) : IsVectorBetween(v, minusIn, u)) {
            seite = 0;
        }
    } else {
        if (o > 0 ? IsVectorBetween(v, tout, u) : IsVectorBetween(v, minusIn, u)) {
            seite = 1;
        } else if (o > 0 ? IsVectorBetween(v, u, minusIn) : IsVectorBetween(v, u, tout)) {
            seite = 0;
        }
    }
    if (seite < 0) {
        return false;
    }
    const SchnittSeite bewegtV = GetSchnittSeite(cut, endFlag, false);
    const SchnittSeite bewegtR = GetSchnittSeite(cut, endFlag, true);
    // Both sides of the moving end are tested, although only one of them will slide, because the
    // end belongs to both.
    if (IsPosInUeberlappung(bewegtV.kontur, CSplinePos(0.0, Landung(bewegtV))) ||
        IsPosInUeberlappung(bewegtR.kontur, CSplinePos(0.0, Landung(bewegtR)))) {
        return false;
    }
    const bool rueckweg = IstRueckwegSeite(seite, o);
    const SchnittSeite& bewegt = rueckweg ? bewegtR : bewegtV;
    CSplinePos neu;
    CFloatVect neuerPunkt;
    if (!NeuesSchnittEnde(cut, f, point, bewegt.kontur, Landung(bewegt), o, final, neu,
                          neuerPunkt)) {
        return false;
    }
    if (!PruefeSchnittGelenke(cut, neuerPunkt, endFlag)) {
        return false;
    }
    (endFlag ? out.m_ZweitePos : out.m_ErstePos) = neu;
    (endFlag ? out.m_ZweiterPunkt : out.m_ErsterPunkt) = neuerPunkt;
    // The fixed end is recorded by its node on the same chain as the moved end. The other chain
    // reaches the same point under a different node index, possibly on another contour.
    const SchnittSeite& fest = rueckweg ? festR : festV;
    (endFlag ? out.m_ErstePos : out.m_ZweitePos) = CSplinePos(0.0, Landung(fest));
    (endFlag ? out.m_ErsterPunkt : out.m_ZweiterPunkt) = f;
    out.m_nWert = seite;
    return true;
}

// Shoots a line from the fixed end towards the pointer and takes the nearest place where it leaves
// the contour's area. The pointer gives only the direction, and the new end lies on the contour,
// not under the pointer. out and outPoint are written only once every check has passed.
bool COutlineObject::NeuesSchnittEnde(CSchnitt* cut, CFloatVect from, CFloatVect point,
                                      CSFloatVectArray* k, int currentNode, int16_t o, bool final,
                                      CSplinePos& out, CFloatVect& outPoint) {
    const CSpline spline = konturring::Kurve(*k);
    const CFloatVect d = point - from;
    if (d.GetLength() <= 0.0) {
        return false;
    }
    CXSplineLineArray treffer;
    spline.IntersectLine(CFloatLine(from, point), 2, treffer, -1, -1);
    if (final) {
        PruefeSelbstschnittNahe(k, spline, treffer, CSplinePos(0.0, currentNode));
    }
    const int anzahl = spline.GetSegmentCount();
    double raus = kKeinTreffer;
    double rein = kKeinTreffer;
    CSplinePos rausPos;
    CSplinePos reinPos;
    bool gefunden = false;
    bool eintritt = false;
    for (int i = 0; i < treffer.GetSize(); ++i) {
        const CXSplineLine& x = treffer.GetAt(i);
        if (x.segment >= anzahl) {
            continue;
        }
        const CFloatVect t = spline.GetTangentAtPos(x.GetSplinePos());
        const double a = (x.point - from).GetLength();
        // The minimum distance applies to leaving crossings alone, because the line starts on a
        // contour and would otherwise find its own starting point. With leaving crossings at 0.4,
        // 30 and 80 the result is 30.
        if (lagen::IsLeavingCrossing(d, t, o) && a > kMinEndAbstand && a < raus) {
            raus = a;
            rausPos = x.GetSplinePos();
            gefunden = true;
        } else if (lagen::IsEnteringCrossing(d, t, o) && a < rein) {
            rein = a;
            reinPos = x.GetSplinePos();
            eintritt = true;
        }
    }
    if (!gefunden) {
        return false;
    }
    // An entry behind the chosen exit belongs to a later passage of the line. With the exit at 30
    // an entry at 50 is dropped, while one at 12 is kept for the stretch test.
    eintritt = eintritt && rein <= raus;
    const CSplinePos neu = FangeEcke(*k, spline, rausPos, currentNode);
    const CFloatVect p = spline.GetPointAtPos(neu);
    const CFloatVect start = cut->GetStartPoint();
    const CFloatVect ende = cut->GetEndPoint();
    // Tested after snapping, since the corner itself may be one of the old ends. It rejects both
    // an end that has not moved and one that falls onto the fixed end.
    if (p.IsNear(start, kEndNaehe) || p.IsNear(ende, kEndNaehe)) {
        return false;
    }
    const double laenge = (p - from).GetLength();
    // The contour between the new end and where the line entered must stand
    // off the line, or the cut would run along the contour.
    CSplinePos gegen = reinPos;
    bool streckenTest = eintritt;
    // With no usable entry and a return run of a single edge, the old end's node takes the place
    // of the entry. With a longer return run and no entry, the stretch test is skipped.
    if (!eintritt && cut->GetRueckweg().GetSize() == 1) {
        gegen = CSplinePos(0.0, currentNode);
        streckenTest = true;
    }
    if (streckenTest) {
        // The stretch is the shorter way round, with a tie going forward. The two positions are
        // then passed in contour order, because swapping them would measure the rest of the
        // contour instead.
        const bool vorwaerts = spline.GetDistanceBetweenPos(gegen, neu, 1) <=
                               spline.GetDistanceBetweenPos(neu, gegen, 1);
        const double abstand = vorwaerts
                                   ? spline.GetMaxDistanceFromLine(from, p, gegen, neu, nullptr)
                                   : spline.GetMaxDistanceFromLine(from, p, neu, gegen, nullptr);
        if (abstand < kMinStreckenAbstand || abstand < kMinStreckenAnteil * laenge) {
            return false;
        }
    }
    if (!BleibtAufSeinerSeite(cut, k, spline, currentNode, neu)) {
        return false;
    }
    if (IsPosInUeberlappung(k, neu)) {
        return false;
    }
    SchnittZeiger dort;
    GetSchnitteBeiPos(k, spline, neu, dort);
    const CFloatVect richtung = Einheit(p - from);
    for (CSchnitt* s : dort) {
        if (s == cut || s->IsEmpty()) {
            continue;
        }
        // The absolute value catches cuts running the same way as well as opposite ones. The limit
        // corresponds to about 2 degrees: a cross product of 0.02 is refused, one of 0.05 passes.
        if (std::fabs(Kreuz(richtung, Einheit(s->GetEndPoint() - s->GetStartPoint()))) <
            kKollinear) {
            return false;
        }
    }
    if (!PruefeNeueSchnittLinie(cut, from, p, kMinEndAbstand)) {
        return false;
    }
    out = neu;
    outPoint = p;
    return true;
}

// Matters only for a cut with both ends on one contour, where an end sliding past the other would
// turn the slit inside out. If the edges can't be found on this contour, no limit is applied.
bool COutlineObject::BleibtAufSeinerSeite(CSchnitt* cut, CSFloatVectArray* k, const CSpline& spline,
                                          int currentNode, CSplinePos pos) {
    if (!IsSchnittInEinerKontur(cut)) {
        return true;
    }
    int fv = -1;
    int fr = -1;
    if (!cut->GetEdgeIndices(k, fv, fr)) {
        return true;
    }
    // The end keeps to its own stretch of the contour: past the return edge
    // up to the forward edge at the start, the other way round at the end.
    const bool amStart = currentNode == fv || currentNode == fr + 1;
    // With forward edge 2 and return edge 7, the start is at node 2 or 8 and the end at node 3 or
    // 7. The start may then lie from node 8 through the closing point to node 2, the end from node
    // 3 to node 7.
    const CSplinePos von = amStart ? CSplinePos(0.0, fr + 1) : CSplinePos(0.0, fv + 1);
    const CSplinePos bis = amStart ? CSplinePos(0.0, fv) : CSplinePos(0.0, fr);
    return spline.IsPosBetween(pos, von, bis);
}

// Tests the line against the contours and the hole curves alike. A crossing blocks it unless it
// lies at one of the line's ends or at a place the cut itself already touches, so the old position
// of the cut doesn't obstruct its new one.
bool COutlineObject::PruefeNeueSchnittLinie(CSchnitt* cut, CFloatVect a, CFloatVect b,
                                            double endTolerance) {
    const double laenge = (b - a).GetLength();
    if (laenge <= 0.0) {
        return false;
    }
    bool frei = true;
    const auto pruefe = [&](CSFloatVectArray* kontur) {
        if (!frei || kontur == nullptr || kontur->GetSize() < 3) {
            return;
        }
        const CSpline spline = konturring::Kurve(*kontur);
        CXSplineLineArray treffer;
        spline.IntersectLine(CFloatLine(a, b), 1, treffer, -1, -1);
        for (int i = 0; i < treffer.GetSize() && frei; ++i) {
            const CXSplineLine& x = treffer.GetAt(i);
            // With a length of 50 and a tolerance of 1, only crossings at distances between 1 and
            // 49 count. The box around both ends is tested as well, because a contour meeting the
            // line at a flat angle can cross it again close to the end.
            if (x.segment >= spline.GetSegmentCount() || x.distance <= endTolerance ||
                x.distance >= laenge - endTolerance || x.point.IsNear(a, kEndFang) ||
                x.point.IsNear(b, kEndFang)) {
                continue;
            }
            if (!SchnittBeruehrtPos(cut, kontur, x.GetSplinePos(), 0)) {
                frei = false;
            }
        }
    };
    // The bound is inclusive: with 3 entries in m_Nebenkonturen the indices 0 to 3 are tested,
    // four contours in all. After the first blocking crossing the remaining calls return at once.
    for (int16_t n = 0; n <= int16_t(m_Nebenkonturen.GetCount()); ++n) {
        pruefe(GetKonturByIndex(n));
    }
    for (POSITION pos = m_Lochkurven.GetHeadPosition(); pos != nullptr;) {
        pruefe(m_Lochkurven.GetNext(pos));
    }
    return frei;
}

// Unlike the end drag, this shifts the line parallel to itself through the pointer and searches
// for both ends anew, each on its own contour. The move is refused as a whole if either end finds
// no place.
bool COutlineObject::CalcSchnittVerschiebung(int cutIndex, CFloatVect point, CSchnittAuswahl& out,
                                             bool final) {
    out.Reset();
    CSchnitt* cut = GetSchnitt(cutIndex);
    if (cut == nullptr || cut->IsEmpty() || cut->GetRueckweg().IsEmpty()) {
        return false;
    }
    CSFloatVectArray* erste = cut->GetHinweg().ElementAt(0).GetKontur();
    const int16_t o = GetKonturOrientierung(erste);
    if (o == 0) {
        return false;
    }
    const CFloatVect start = cut->GetStartPoint();
    const CFloatVect ende = cut->GetEndPoint();
    const CFloatVect d = ende - start;
    // A cut of zero length has no direction to shift along, so it is refused before the distance
    // to its line is asked for.
    if (d.GetLength() <= 0.0 ||
        CFloatLine(start, ende).GetDistanceToLine(point) < kMinLinienAbstand) {
        return false;
    }
    // For a cut from (0,0) to (10,0), a pointer at (4,-3) gives a cross product of -30 and side 1,
    // while (4,3) gives 30 and side 0.
    const int16_t seite = Kreuz(d, point - start) < 0.0 ? 1 : 0;
    for (bool zweites : {false, true}) {
        for (bool rueck : {false, true}) {
            const SchnittSeite s = GetSchnittSeite(cut, zweites, rueck);
            if (IsPosInUeberlappung(s.kontur, CSplinePos(0.0, Landung(s)))) {
                return false;
            }
        }
    }
    const bool rueckweg = IstRueckwegSeite(seite, o);
    // The shifted line enters the area at the start side and leaves it at
    // the end side; at each end the crossing nearest along the contour to
    // the old end is taken.
    CSplinePos neu[2];
    CFloatVect punkt[2];
    double streckenAbstand[2] = {0.0, 0.0};
    // The line keeps the direction d of the cut, so the entering and leaving tests at both ends
    // can use the same d.
    const CFloatLine linie(point, point + d);
    for (int e = 0; e < 2; ++e) {
        const SchnittSeite s = GetSchnittSeite(cut, e == 1, rueckweg);
        const CSpline spline = konturring::Kurve(*s.kontur);
        const CSplinePos alt(0.0, Landung(s));
        CXSplineLineArray treffer;
        spline.IntersectLine(linie, 0, treffer, -1, -1);
        if (final) {
            PruefeSelbstschnittNahe(s.kontur, spline, treffer, alt);
        }
        double naechste = kKeinTreffer;
        bool gefunden = false;
        for (int i = 0; i < treffer.GetSize(); ++i) {
            const CXSplineLine& x = treffer.GetAt(i);
            if (x.segment >= spline.GetSegmentCount()) {
                continue;
            }
            const CFloatVect t = spline.GetTangentAtPos(x.GetSplinePos());
            const bool passt =
                e == 0 ? lagen::IsEnteringCrossing(d, t, o) : lagen::IsLeavingCrossing(d, t, o);
            // The distance runs along the contour, not along the line. If the line crosses a
            // winding contour several times, the end thus stays on the stretch next to its old
            // place instead of jumping to a far one.
            const double w = spline.GetShortestDistanceBetweenPos(x.GetSplinePos(), alt);
            if (passt && w < naechste) {
                naechste = w;
                neu[e] = x.GetSplinePos();
                gefunden = true;
            }
        }
        if (!gefunden) {
            return false;
        }
        neu[e] = FangeEcke(*s.kontur, spline, neu[e], Landung(s));
        punkt[e] = spline.GetPointAtPos(neu[e]);
        if (punkt[e] == start || punkt[e] == ende) {
            return false;
        }
        if (IsPosInUeberlappung(s.kontur, neu[e]) ||
            !BleibtAufSeinerSeite(cut, s.kontur, spline, Landung(s), neu[e])) {
            return false;
        }
        const bool vorwaerts = spline.GetDistanceBetweenPos(alt, neu[e], 1) <=
                               spline.GetDistanceBetweenPos(neu[e], alt, 1);
        // Measured against the shifted line through the pointer, even if corner snapping has moved
        // the new end slightly off it.
        streckenAbstand[e] =
            vorwaerts ? spline.GetMaxDistanceFromLine(point, point + d, alt, neu[e], nullptr)
                      : spline.GetMaxDistanceFromLine(point, point + d, neu[e], alt, nullptr);
    }
    const double laenge = (punkt[1] - punkt[0]).GetLength();
    // The new line must keep the cut's direction.
    if (laenge <= 0.0 ||
        double((punkt[1] - punkt[0]).x) * d.x + double((punkt[1] - punkt[0]).y) * d.y <= 0.0) {
        return false;
    }
    // One end may barely move as long as the other clearly does. Stretch distances of 5 and 0.5
    // pass at length 40, where the smaller limit is 0.4, and fail at length 60, where it is 0.6.
    if (std::max(streckenAbstand[0], streckenAbstand[1]) < kMinVerschiebeAbstand ||
        std::min(streckenAbstand[0], streckenAbstand[1]) < kMinStreckenAnteil * laenge) {
        return false;
    }
    if (!PruefeNeueSchnittLinie(cut, punkt[0], punkt[1], kEndFang)) {
        return false;
    }
    if (!PruefeSchnittVerschiebung(cut, punkt[0], punkt[1])) {
        return false;
    }
    out.m_ErstePos = neu[0];
    out.m_ZweitePos = neu[1];
    out.m_ErsterPunkt = punkt[0];
    out.m_ZweiterPunkt = punkt[1];
    out.m_nWert = seite;
    return true;
}

// Handles a one-sided cut, which is joined to a second one at an apex. The apex stays, and the new
// far end is searched on the contour of the partner, not on that of the cut itself.
bool COutlineObject::CalcUeberlappungsEndVerschiebung(CSchnitt* cut, bool endFlag, CFloatVect point,
                                                      CSchnittAuswahl& out, bool final) {
    out.Reset();
    if (cut == nullptr || !IsEinseitigerSchnitt(cut) || cut->IsEmpty()) {
        return false;
    }
    const CKantenPos kante = cut->GetHinweg().ElementAt(0);
    CSFloatVectArray* k = kante.GetKontur();
    const CSpline spline = konturring::Kurve(*k);
    const int16_t o = GetKonturOrientierung(k, &spline);
    if (o == 0) {
        return false;
    }
    const CFloatVect start = cut->GetStartPoint();
    const CFloatVect ende = cut->GetEndPoint();
    // The chained half: the apex is where the two meet; only the other end
    // moves.
    CSchnitt* n = FindEinseitigenSchnittAt(start, false);
    const bool scheitelAmStart = n != nullptr;
    if (n == nullptr) {
        n = FindEinseitigenSchnittAt(ende, true);
    }
    // An apex at the start allows only the end to be dragged, and the other way round. From here
    // on f is therefore the apex.
    if (n == nullptr || n->IsEmpty() || scheitelAmStart != endFlag) {
        return false;
    }
    const CFloatVect f = endFlag ? start : ende;
    const CFloatVect v = point - f;
    int fernSchnitt = -1;
    int fernNachbar = -1;
    if (!FindUeberlappungsEndpunkt(cut, n, fernSchnitt) ||
        !FindUeberlappungsEndpunkt(n, cut, fernNachbar)) {
        return false;
    }
    const CKantenPos nKante = n->GetHinweg().ElementAt(0);
    CSFloatVectArray* nk = nKante.GetKontur();
    const CSpline ns = konturring::Kurve(*nk);
    const CFloatVect a = endFlag ? spline.GetSegmentEndTangent(kante.GetIndex())
                                 : ns.GetSegmentEndTangent(nKante.GetIndex());
    const CFloatVect b = endFlag ? ns.GetSegmentStartTangent(nKante.GetIndex() + 1)
                                 : spline.GetSegmentStartTangent(kante.GetIndex() + 1);
    const CFloatVect minusA(-a.x, -a.y);
    // The pointer must lie in the sector between the direction leaving the apex and the reversed
    // arriving one. As with two-sided cuts, the orientation decides the order of the bounds.
    if (!(o > 0 ? IsVectorBetween(v, b, minusA) : IsVectorBetween(v, minusA, b))) {
        return false;
    }
    CXSplineLineArray treffer;
    ns.IntersectLine(CFloatLine(f, point), 2, treffer, -1, -1);
    if (final) {
        PruefeSelbstschnittNahe(nk, ns, treffer, CSplinePos(0.0, fernNachbar));
    }
    double naechste = kKeinTreffer;
    CSplinePos neu;
    bool gefunden = false;
    for (int i = 0; i < treffer.GetSize(); ++i) {
        const CXSplineLine& x = treffer.GetAt(i);
        // The partner's own edge touches the apex the line starts from, so a crossing with it says
        // nothing about a new end.
        if (x.segment >= ns.GetSegmentCount() || x.segment == nKante.GetIndex()) {
            continue;
        }
        const double kreuz = Kreuz(ns.GetTangentAtPos(x.GetSplinePos()), v);
        const double abstand = (x.point - f).GetLength();
        if ((o > 0 ? kreuz > 0.0 : kreuz < 0.0) && abstand > kEndNaehe && abstand < naechste) {
            naechste = abstand;
            neu = x.GetSplinePos();
            gefunden = true;
        }
    }
    if (!gefunden) {
        return false;
    }
    neu = FangeEcke(*nk, ns, neu, fernNachbar);
    // Asked only for a position exactly on a node, whether it was reached by snapping or hit
    // directly. Such a node is refused if it already serves as a cut's endpoint.
    if (neu.t == 0.0 && IsSchnittEndpunkt(nk, neu.segment, false)) {
        return false;
    }
    const CFloatVect p = ns.GetPointAtPos(neu);
    if (!PruefeNeueSchnittLinie(cut, f, p, kMinEndAbstand) ||
        !NurEigeneSchnitteZwischen(cut, endFlag, nk, ns, neu)) {
        return false;
    }
    // Taken from the new end's place relative to the old cut line, with 0 counted as positive. For
    // a cut from (0,0) to (10,0) and a new end at (9,3) the product is 30, giving side 0 when the
    // end was dragged and 1 when the start was.
    const double seite = Kreuz(ende - start, p - start);
    out.m_nWert = int16_t(endFlag ? (seite >= 0.0 ? 0 : 1) : (seite >= 0.0 ? 1 : 0));
    // A cut that starts at the apex has it at its edge's first node, one that ends there at its
    // second: edge 4 gives node 4 or node 5.
    const int scheitel = endFlag ? kante.GetIndex() : kante.GetIndex() + 1;
    (endFlag ? out.m_ErstePos : out.m_ZweitePos) = CSplinePos(0.0, scheitel);
    (endFlag ? out.m_ErsterPunkt : out.m_ZweiterPunkt) = f;
    (endFlag ? out.m_ZweitePos : out.m_ErstePos) = neu;
    (endFlag ? out.m_ZweiterPunkt : out.m_ErsterPunkt) = p;
    return true;
}

// Keeps the moved end from sliding past other cuts. The contour between its old and new place may
// hold only the cut itself and the one attached at the moved end.
bool COutlineObject::NurEigeneSchnitteZwischen(CSchnitt* cut, bool endFlag, CSFloatVectArray* k,
                                               const CSpline& spline, CSplinePos pos) {
    const CFloatVect alt = endFlag ? cut->GetEndPoint() : cut->GetStartPoint();
    int knoten = -1;
    for (int i = 0; i < k->GetSize() && knoten < 0; ++i) {
        if (CFloatVect(k->GetAt(i)) == alt) {
            knoten = i;
        }
    }
    // The old end is looked up by exact coordinates. If this contour has no such node, there is no
    // stretch to examine and the move is allowed.
    if (knoten < 0) {
        return true;
    }
    // The shorter stretch between the old and the new end.
    const CSplinePos a(0.0, knoten);
    const bool vorwaerts =
        spline.GetDistanceBetweenPos(a, pos, 1) <= spline.GetDistanceBetweenPos(pos, a, 1);
    SchnittZeiger dazwischen;
    GetSchnitteZwischen(k, vorwaerts ? a : pos, vorwaerts ? pos : a, dazwischen);
    CSchnitt* amStart = nullptr;
    CSchnitt* amEnde = nullptr;
    GetAnschlussSchnitte(cut, amStart, amEnde);
    // The cut attached at the moved end necessarily touches the stretch, so it is excepted. One
    // attached at the fixed end is not.
    CSchnitt* halter = endFlag ? amEnde : amStart;
    for (CSchnitt* d : dazwischen) {
        if (d != cut && d != halter) {
            return false;
        }
    }
    return true;
}
