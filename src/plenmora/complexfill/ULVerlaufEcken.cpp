// The edge courses of a whole sub-block list, and their correction at sharp
// contour corners: a course is built row by row and so cuts a corner of the
// rail; the course point nearest such a corner is pulled onto the point
// RunAbst inside it and marked fixed.

#include <algorithm>
#include <cmath>

#include "geometry/Spline.h"
#include "geometry/SplinePos.h"
#include "geometry/TypedArrays.h"
#include "plenmora/complexfill/ULVerlauf.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/SubBlockOutl.h"

namespace {

// GetCornerTurn tolerances: a corner worth correcting, and a node that is
// not smooth.
constexpr double kEckToleranz = 0.5;
constexpr double kGlattToleranz = 0.1;
// The corner point lies at most kMaxEckFaktor x |d| from the node; the inner
// search window reaches kFensterFaktor x |d| either way, widened at acute
// corners to kSpitzFaktor x |d| / cos(angle - 90 degrees).
constexpr double kMaxEckFaktor = 3.0;
constexpr double kFensterFaktor = 3.0;
constexpr double kSpitzFaktor = 2.0;
constexpr double kRechterWinkel = 90.0;
constexpr double kGradInRad = 0.017453292519944444;
constexpr double kSchnittToleranz = 2.0;
// Decides whether the corner search window wraps past the contour's start or is clamped to its
// ends.
constexpr double kGeschlossenToleranz = 0.01;
// Starting value for the nearest searches, so the first candidate closer than this wins. It also
// stands in as the ratio when a measured rail distance is zero.
constexpr double kKeinAbstand = 1e9;
// A course point is taken only within kZeilenFaktor row lengths (contour
// distance) of the corner.
constexpr double kZeilenFaktor = 2.0;
// The corner walk: first step kSchrittAnteil of the row, stop below
// kFeinSchritt or below kGrobSchritt after kGrobRunden rounds, at most
// kMaxRunden rounds.
constexpr double kSchrittAnteil = 0.1;
constexpr double kFeinSchritt = 0.01;
constexpr double kGrobSchritt = 0.1;
constexpr int kGrobRunden = 5;
constexpr int kMaxRunden = 20;

// The tangent of a side spline at its start or its end.
CFloatVect SplineTangente(const CSpline& s, bool ende) {
    return ende ? s.GetSegmentEndTangent(0) : s.GetSegmentStartTangent(0);
}

// Replaces t1 or t2 by the side spline's tangent at the marked corner.
void TangenteAusSeite(const CSubBlockOutl* b, int16_t ecke, CFloatVect& t1, CFloatVect& t2) {
    // Both tangents stay as they are unless the block is marked at exactly this corner, so the
    // caller can pass both blocks of a corner without testing them first. A null block with corner
    // -1 is valid input.
    if (b == nullptr || !b->IsMarkiert() ||
        GetEckeAusKanten(b->GetMarkiertePaarKante(), b->GetMarkierteQuerKante()) != ecke) {
        return;
    }
    CSpline seite;
    BaueSeitenSpline(b, b->GetMarkierteQuerKante() == 1, seite);
    // Without row ends or corners to run through there is no segment 0 to ask for a tangent.
    if (seite.GetSegmentCount() == 0) {
        return;
    }
    // t1 has to arrive at the corner and t2 has to leave it. A spline's start tangent points away
    // from its start, so it serves as t2 unchanged (corner 1) and as t1 only when negated (corner
    // 0). An end tangent points into the corner, so it is t1 unchanged (corner 3) and t2 negated
    // (corner 2).
    switch (ecke) {
        case 0:
            t1 = SplineTangente(seite, false).Negate();
            break;
        case 3:
            t1 = SplineTangente(seite, true);
            break;
        case 1:
            t2 = SplineTangente(seite, false);
            break;
        case 2:
            t2 = SplineTangente(seite, true).Negate();
            break;
        default:
            break;
    }
}

// The course point of the sub-block chain across pair edge `kante` that
// lies nearest the point, for as long as the best stays at the chain's end.
void SucheWeiter(CCxOutlineParameter& p, CSubBlockOutl* s, int16_t kante, bool seiteB, double L,
                 const CFloatVect& P, CSubBlockListOutl* liste, double& best,
                 CULVerlaufPunkt*& bestPunkt, CSubBlockOutl*& bestBlock, int32_t& bestIndex) {
    // Contour distances are measured on the starting block's contour throughout the walk, because
    // L is a length on it.
    const CSpline& kontur = *s->GetKurve();
    // A ring of sub-blocks must not keep the walk going.
    const INT_PTR maxSchritte = liste != nullptr ? liste->GetCount() : 0;
    CSubBlockOutl* n = s->GetFortsetzung(kante);
    for (INT_PTR schritt = 0; n != nullptr && schritt < maxSchritte; ++schritt) {
        // Courses are built on demand, so a neighbour may not have its course yet when the walk
        // reaches it.
        if (n->m_ULVerlauf.m_bBerechnet == 0) {
            p.BerechneULVerlauf(n, liste);
        }
        CULVerlaufPunktArray& v = n->m_ULVerlauf.GetVerlauf(seiteB ? 3 : 1);
        const INT_PTR anzahl = v.GetSize();
        for (INT_PTR j = 0; j < anzahl; ++j) {
            // The points are visited from the end that adjoins the block just left: last to first
            // across edge 2, first to last across edge 0.
            const INT_PTR i = kante == 2 ? anzahl - 1 - j : j;
            CULVerlaufPunkt& vp = v.ElementAt(i);
            const CSplinePos& pos = seiteB ? vp.m_Pos2 : vp.m_Pos1;
            // A negative segment means the row end has no contour position, so its distance along
            // the contour cannot be checked.
            if (pos.segment < 0 || n->GetKurve() == nullptr) {
                continue;
            }
            const double dk = kontur.GetShortestDistance(n->GetKurve()->GetLengthAtPos(pos), L);
            const double r = vp.GetZeilenLaenge();
            const double d = CFloatLine(vp.m_Ende1, vp.m_Ende2).GetDistanceToSegment(P);
            // Ties go to the later point, unlike in the first search. A row of this block that is
            // exactly as near as the previous best therefore takes over, and the walk can carry on
            // from here.
            if (d <= best && dk < kZeilenFaktor * r) {
                best = d;
                bestPunkt = &vp;
                bestBlock = n;
                bestIndex = int32_t(i);
            }
        }
        // Only when the best point is the last one visited in this block can the next block hold a
        // nearer one. An empty course also ends the walk, since bestBlock cannot be n then.
        const INT_PTR ende = kante == 2 ? 0 : anzahl - 1;
        if (bestBlock != n || bestIndex != ende) {
            break;
        }
        n = n->GetFortsetzung(kante);
    }
}

}  // namespace

// The sign of d has no effect on the direction. Tangent (1, 0) with d = 2 gives (0, -2), the
// right-hand side of the direction of travel. A zero tangent yields a zero vector, since it has no
// direction to scale.
CFloatVect GetNormale(const CFloatVect& tangente, double d) {
    CFloatVect n(tangente.y, -tangente.x);
    if (n.GetLength() == 0.0) {
        return CFloatVect(0.0, 0.0);
    }
    n.SetLength(std::abs(d));
    return n;
}

// Tries the cases from simplest to most general. A smooth node takes the plain normal, and a
// corner touching a marked sub-block uses that block's side spline. An inner corner is solved on
// the real contour shape, and whatever remains falls back to the meeting point of the two tangent
// lines.
CFloatVect BerechneEckVersatzPunkt(const CCurveElement* kurve, const CSubBlockListOutl* liste,
                                   int16_t knoten, double d, double schieneStart,
                                   double schieneEnde) {
    const CSpline& kontur = *kurve->m_pFirstRail;
    const CFloatVect Q = kontur.GetPoint(0.0, knoten);
    if (kontur.GetCornerTurn(knoten, kGlattToleranz) == 0) {
        return Q + GetNormale(kontur.GetSegmentStartTangent(knoten), d);
    }
    const double L = kontur.GetLengthAt(0.0, knoten);
    const CSubBlockOutl* s = liste != nullptr ? liste->FindKurvenPunkt(kurve, L) : nullptr;
    CFloatVect ergebnis = Q;
    // Without a list, or with no sub-block at this length, the marked case is skipped and the
    // contour alone decides.
    if (s != nullptr) {
        const int16_t c = s->GetNaechsteEcke(L);
        int16_t nc = -1;
        int16_t ne = -1;
        const CSubBlockOutl* n = s->GetEckenData(c, GetGegenKantenPaar(c), nc, ne);
        if (s->IsMarkiert() || (n != nullptr && n->IsMarkiert())) {
            BerechneEckSchnittPunkt(kurve, liste, ergebnis, d, knoten, s, c, n, nc);
            return ergebnis;
        }
    }
    // The sign tells which way the contour turns: tangents (1, 0) then (0, -1), a right turn, give
    // x = -1.
    const double x =
        kontur.GetSegmentEndTangent(knoten).Cross(kontur.GetSegmentStartTangent(knoten));
    // Shifted contour copies are used only where the turn goes towards the offset side, because
    // there the shifted parts before and after the corner cross. If no crossing is found, the
    // result is still the node and the line intersection below sets it.
    if (((d > 0.0 && x < 0.0) || (d < 0.0 && x > 0.0)) &&
        kontur.GetCornerTurn(knoten, kEckToleranz) != 0 &&
        BerechneInnenEckPunkt(kurve, liste, ergebnis, d, knoten, schieneStart, schieneEnde)) {
        return ergebnis;
    }
    BerechneEckSchnittPunkt(kurve, liste, ergebnis, d, knoten);
    return ergebnis;
}

// At a right-angle turn at (0, 0) with t1 = (1, 0), t2 = (0, -1) and d = 2, the lines run through
// (0, -2) and (-2, 0) and meet at (-2, -2). The distance 2.83 is below the limit of 6, so the
// point is kept.
void BerechneEckSchnittPunkt(const CCurveElement* kurve, const CSubBlockListOutl* /*liste*/,
                             CFloatVect& ergebnis, double d, int16_t knoten,
                             const CSubBlockOutl* block, int16_t ecke,
                             const CSubBlockOutl* nachbar, int16_t nachbarEcke) {
    const CSpline& kontur = *kurve->m_pFirstRail;
    CFloatVect t1 = kontur.GetSegmentEndTangent(knoten);
    CFloatVect t2 = kontur.GetSegmentStartTangent(knoten);
    // Has to come before the normals are formed, since both the offsets and the line directions
    // depend on the replaced tangents.
    TangenteAusSeite(block, ecke, t1, t2);
    TangenteAusSeite(nachbar, nachbarEcke, t1, t2);
    const CFloatVect Q = kontur.GetPoint(0.0, knoten);
    const CFloatVect a = Q + GetNormale(t1, d);
    const CFloatVect b = Q + GetNormale(t2, d);
    bool gefunden = false;
    const CFloatVect X = CFloatLine(a, a + t1).IntersectLines(b, b + t2, &gefunden);
    // Lines that do not meet give no offset point, so the node itself is the result.
    if (!gefunden) {
        ergebnis = Q;
        return;
    }
    CFloatVect v = X - Q;
    // The meeting point moves away quickly as a corner gets sharper: at an opening of 30 degrees
    // it lies about 3.9 |d| from the node and is pulled back along the same direction to 3 |d|.
    if (v.GetLength() > kMaxEckFaktor * std::abs(d)) {
        v.SetLength(kMaxEckFaktor * std::abs(d));
    }
    ergebnis = Q + v;
}

// Unlike the tangent lines, the shifted copies follow curved segments, so the crossing is right
// even where the contour bends close to the corner. The result is written only when a crossing
// qualifies; otherwise the caller's value stays untouched.
bool BerechneInnenEckPunkt(const CCurveElement* kurve, const CSubBlockListOutl* /*liste*/,
                           CFloatVect& ergebnis, double d, int16_t knoten, double schieneStart,
                           double schieneEnde) {
    const CSpline& kontur = *kurve->m_pFirstRail;
    const double gesamt = kontur.GetLength();
    const double ad = std::abs(d);
    const CFloatVect t1 = kontur.GetSegmentEndTangent(knoten);
    const CFloatVect t2 = kontur.GetSegmentStartTangent(knoten);
    CSpline kopie1;
    CSpline kopie2;
    kopie1.CopySegments(kontur, -1, -1);
    kopie2.CopySegments(kontur, -1, -1);
    kopie1.Offset(GetNormale(t1, d));
    kopie2.Offset(GetNormale(t2, d));

    // A negative rail start or end switches off every limit to the rail.
    const bool mitSchiene = schieneStart >= 0.0 && schieneEnde >= 0.0;
    const double L = kontur.GetLengthAt(0.0, knoten);
    // These two positions serve only to measure how wide the corner opens. The search window
    // itself is set from L and w further down.
    double vorher = kontur.AddLength(L, -kFensterFaktor * ad);
    double nachher = kontur.AddLength(L, kFensterFaktor * ad);
    if (mitSchiene && !kontur.IsLengthBetween(vorher, schieneStart, schieneEnde)) {
        vorher = schieneStart;
    }
    if (mitSchiene && !kontur.IsLengthBetween(nachher, schieneStart, schieneEnde)) {
        nachher = schieneEnde;
    }
    const CFloatVect Q = kontur.GetPoint(0.0, knoten);
    const double winkel =
        std::abs((kontur.GetPointWrapped(vorher) - Q).GetAngleTo(kontur.GetPointWrapped(nachher) - Q));
    double w = kFensterFaktor * ad;
    // Up to 90 degrees the window stays at 3 |d|. Above that the offset parts cross at a flatter
    // angle and the crossing can lie farther along: 150 degrees gives cos(60) = 0.5 and w = 4 |d|,
    // while 120 degrees gives about 2.3 |d|.
    if (winkel > kRechterWinkel) {
        const double c = std::cos((winkel - kRechterWinkel) * kGradInRad);
        w = c > 0.0 ? kSpitzFaktor * ad / c : kFensterFaktor * ad;
    }
    double start = L - w;
    double ende = L + w;
    // On a closed contour the window may run across the start point: with L = 1, w = 3 and a total
    // length of 100, start becomes 98. An open contour has nothing beyond its ends, so the window
    // is cut there.
    if (kontur.IsClosed(kGeschlossenToleranz)) {
        start = start < 0.0 ? start + gesamt : start;
        ende = ende > gesamt ? ende - gesamt : ende;
    } else {
        start = std::clamp(start, 0.0, gesamt);
        ende = std::clamp(ende, 0.0, gesamt);
    }
    // Keeps the window on the rail the corner belongs to, so that a crossing beyond the rail's
    // ends is not taken.
    if (mitSchiene && !kontur.IsLengthBetween(start, schieneStart, schieneEnde)) {
        start = schieneStart;
    }
    if (mitSchiene && !kontur.IsLengthBetween(ende, schieneStart, schieneEnde)) {
        ende = schieneEnde;
    }

    CXPointArray schnitte;
    kopie1.Intersect(kopie2, schnitte, 0, 0, -1, -1, kSchnittToleranz);
    double best = kKeinAbstand;
    bool gefunden = false;
    for (int i = 0; i < schnitte.GetSize(); ++i) {
        const CXPoint x = schnitte.GetAt(i);
        // Shifting a copy does not change its lengths, so l1 and l2 can be compared directly with
        // lengths on the contour.
        const double l1 = kopie1.GetLengthAt(x.t1, x.segment1);
        const double l2 = kopie2.GetLengthAt(x.t2, x.segment2);
        // Whole contours can cross in several places. Only a crossing before the corner on the
        // first copy and after it on the second belongs to this corner.
        if (!kontur.IsLengthBetween(l1, start, L) || !kontur.IsLengthBetween(l2, L, ende)) {
            continue;
        }
        // The crossing nearest the corner along the contour wins. For a right angle with straight
        // sides and d = 2, l1 = L - 2 and l2 = L + 2 give a sum of 4.
        const double summe =
            kontur.GetDistanceBetween(l1, L, 1) + kontur.GetDistanceBetween(L, l2, 1);
        if (summe < best) {
            best = summe;
            ergebnis = kopie1.GetPoint(x.t1, x.segment1);
            gefunden = true;
        }
    }
    return gefunden;
}

// Works along the line from the corner (share 0) to the given point (share 1). It looks for the
// position whose share of the way equals its rail distance divided by d, so the rail distance
// grows evenly from the corner outwards.
bool GleicheEckPunktAus(CFloatVect& punkt, const CCurveElement* kurve,
                        const CSubBlockListOutl* liste, double d, const CULVerlaufPunkt* verlauf,
                        const CFloatVect& eckPunkt, bool seiteB) {
    if (verlauf == nullptr) {
        return false;
    }
    // GetSeitenAbstand expects the flag for side a, hence the negation.
    const auto abstand = [&](const CFloatVect& p) {
        return GetSeitenAbstand(!seiteB, p, verlauf->m_Pos1, verlauf->m_Pos2, verlauf->m_Ende1,
                                verlauf->m_Ende2, kurve, liste);
    };
    const double d0 = abstand(punkt);
    const double r = verlauf->GetZeilenLaenge();
    const CFloatVect eigen = seiteB ? verlauf->m_Ende2 : verlauf->m_Ende1;
    // A point already farther than d from the rail and less than one row length from its own row
    // end is left alone, provided d is also shorter than the row.
    if (d0 > d && d < r && (punkt - eigen).GetLength() < r) {
        return false;
    }
    const CFloatVect richtung = punkt - eckPunkt;
    const double laenge = richtung.GetLength();
    // Both values are divisors below.
    if (laenge == 0.0 || d == 0.0) {
        return false;
    }
    const CFloatVect mitte = (verlauf->m_Ende1 + verlauf->m_Ende2) * 0.5;
    // The search starts where the row's midpoint projects onto the line, clamped to the stretch
    // between the corner and the point.
    double k = std::clamp(richtung.Dot(mitte - eckPunkt) / laenge, 0.0, laenge);
    double eckAnteil = 0.0;
    double schienenAnteil = 0.0;
    // Besides returning the ratio, this updates both shares, which the loop reads to choose its
    // direction. They must belong to the current k, so each step is measured before the next one.
    // With laenge = 10, d = 4, x = 5 and a rail distance of 2, both shares are 0.5 and the ratio
    // is 1.
    const auto messen = [&](double x) {
        eckAnteil = x / laenge;
        schienenAnteil = abstand(eckPunkt + richtung * (x / laenge)) / d;
        return schienenAnteil > 0.0 ? eckAnteil / schienenAnteil : kKeinAbstand;
    };
    double q = messen(k);
    double bestK = k;
    double bestQ = q;
    double s = kSchrittAnteil * r;
    for (int runde = 1; runde <= kMaxRunden; ++runde) {
        // Steps towards the corner while the rail share is not above the corner share, and
        // otherwise towards the point. k may be one step past the last measurement when the loop
        // ends, which is why the result uses bestK.
        k = schienenAnteil <= eckAnteil ? std::max(0.0, k - s) : std::min(laenge, k + s);
        // For a row of length 5 the step starts at 0.5 and falls below 0.1 after three halvings,
        // which ends the loop once five rounds are done. A row shorter than 0.1 starts below the
        // fine limit, so the starting position is the result.
        if (s < kFeinSchritt || (runde > kGrobRunden && s < kGrobSchritt)) {
            break;
        }
        const double vorher = q;
        q = messen(k);
        if (std::abs(q - 1.0) < std::abs(bestQ - 1.0)) {
            bestK = k;
            bestQ = q;
        }
        // The ratio passing 1 means the wanted position was stepped over, so the step is halved
        // and the search turns back in smaller steps.
        if ((vorher < 1.0 && q > 1.0) || (vorher > 1.0 && q < 1.0)) {
            s *= 0.5;
        }
    }
    punkt = eckPunkt + richtung * (bestK / laenge);
    return true;
}

// Returns the nearest row by distance to the whole row, not just to its end. Each output may be
// null. The returned point is the element inside the sub-block's course, so writing through it
// changes the course.
bool CCxOutlineParameter::SucheNaechstenVerlaufPunkt(const CCurveElement* kurve,
                                                     CSubBlockListOutl* liste, double laenge,
                                                     const CFloatVect& punkt,
                                                     CULVerlaufPunkt** verlaufPunkt,
                                                     CSubBlockOutl** block, int32_t* index) {
    // The outputs are cleared first, so after a false result they hold null and -1 rather than old
    // values.
    if (verlaufPunkt != nullptr) {
        *verlaufPunkt = nullptr;
    }
    if (block != nullptr) {
        *block = nullptr;
    }
    if (index != nullptr) {
        *index = -1;
    }
    if (liste == nullptr || kurve == nullptr) {
        return false;
    }
    uint8_t seite = 0;
    uint8_t aufKurve = 0;
    CSubBlockOutl* s = liste->FindKurvenPunkt(kurve, laenge, &seite, &aufKurve);
    if (s == nullptr || aufKurve != 0 || s->GetKurve() == nullptr) {
        return false;
    }
    if (s->m_ULVerlauf.m_bBerechnet == 0) {
        BerechneULVerlauf(s, liste);
    }
    // Side b keeps its points in course 3 and its contour positions in the second row end; side a
    // uses course 1 and the first.
    const bool seiteB = seite == 1;
    const CSpline& kontur = *s->GetKurve();
    CULVerlaufPunktArray& v = s->m_ULVerlauf.GetVerlauf(seiteB ? 3 : 1);
    double best = kKeinAbstand;
    CULVerlaufPunkt* bestPunkt = nullptr;
    CSubBlockOutl* bestBlock = nullptr;
    int32_t bestIndex = -1;
    for (INT_PTR i = 0; i < v.GetSize(); ++i) {
        CULVerlaufPunkt& vp = v.ElementAt(i);
        const CSplinePos& pos = seiteB ? vp.m_Pos2 : vp.m_Pos1;
        if (pos.segment < 0) {
            continue;
        }
        const double dk = kontur.GetShortestDistance(kontur.GetLengthAtPos(pos), laenge);
        const double r = vp.GetZeilenLaenge();
        const double d = CFloatLine(vp.m_Ende1, vp.m_Ende2).GetDistanceToSegment(punkt);
        // The contour distance must also be under two row lengths: for a row of length 4 the row
        // end has to lie less than 8 along the contour from the corner. This rejects rows that are
        // near in space but belong to a distant part of the contour.
        if (d < best && dk < kZeilenFaktor * r) {
            best = d;
            bestPunkt = &vp;
            bestBlock = s;
            bestIndex = int32_t(i);
        }
    }
    if (bestPunkt == nullptr) {
        return false;
    }
    // Only a best point at the end of the course can have a nearer neighbour in the next
    // sub-block. The first point continues across edge 2, the last one across edge 0.
    if (bestIndex == 0) {
        SucheWeiter(*this, s, 2, seiteB, laenge, punkt, liste, best, bestPunkt, bestBlock,
                    bestIndex);
    } else if (bestIndex == v.GetUpperBound()) {
        SucheWeiter(*this, s, 0, seiteB, laenge, punkt, liste, best, bestPunkt, bestBlock,
                    bestIndex);
    }
    if (verlaufPunkt != nullptr) {
        *verlaufPunkt = bestPunkt;
    }
    if (block != nullptr) {
        *block = bestBlock;
    }
    if (index != nullptr) {
        *index = bestIndex;
    }
    return true;
}

// Expects usable courses but does not need all of them, since the nearest-point search computes a
// missing one. A negative group takes in every curve.
void CCxOutlineParameter::KorrigiereULVerlaufAnKurvenEcken(CSubBlockListOutl* liste,
                                                           int32_t gruppe) {
    if (liste == nullptr) {
        return;
    }
    const double d = GetRunAbstand();
    for (POSITION pos = m_LagenKurven.GetHeadPosition(); pos != nullptr;) {
        const CCurveElement* kurve = m_LagenKurven.GetNext(pos);
        if (kurve->m_Nodes.GetSize() < 2 || kurve->m_pFirstRail == nullptr) {
            continue;
        }
        // The sub-block at the contour's start decides the group of the whole curve, and a curve
        // without one there is skipped.
        const CSubBlockOutl* erster = liste->FindKurvenPunkt(kurve, 0.0);
        if (erster == nullptr || (gruppe >= 0 && erster->GetGebiet() != gruppe)) {
            continue;
        }
        const CSpline& kontur = *kurve->m_pFirstRail;
        double aStart = 0.0;
        double aEnde = 0.0;
        double bStart = 0.0;
        double bEnde = 0.0;
        GetSchienenEnden(kurve, true, aStart, aEnde);
        GetSchienenEnden(kurve, false, bStart, bEnde);
        for (int16_t i = 0; i < int16_t(kontur.GetSegmentCount()); ++i) {
            if (kontur.GetCornerTurn(i, kEckToleranz) == 0) {
                continue;
            }
            const double L = kontur.GetLengthAt(0.0, i);
            bool seiteB = false;
            double rs = aStart;
            double re = aEnde;
            // Rail a is tested first, so a corner on both rails counts for a. Corners on neither
            // rail lie on the cross edges and get no correction.
            if (!kontur.IsLengthBetween(L, aStart, aEnde)) {
                if (!kontur.IsLengthBetween(L, bStart, bEnde)) {
                    continue;
                }
                seiteB = true;
                rs = bStart;
                re = bEnde;
            }
            // Closer than d to a rail end there is no room for the offset point: with d = 1.5, a
            // corner 1.2 after the rail's start is skipped.
            if (kontur.GetDistanceBetween(rs, L, 1) < d || kontur.GetDistanceBetween(L, re, 1) < d) {
                continue;
            }
            CFloatVect P = BerechneEckVersatzPunkt(kurve, liste, i, d, rs, re);
            CULVerlaufPunkt* vp = nullptr;
            if (!SucheNaechstenVerlaufPunkt(kurve, liste, L, P, &vp, nullptr, nullptr)) {
                continue;
            }
            const CFloatVect C = kontur.GetPoint(0.0, i);
            // Evening out moves P, so a different row may now be the nearest and the search is
            // repeated. If it finds none, the first point stays in use.
            if (GleicheEckPunktAus(P, kurve, liste, d, vp, C, seiteB)) {
                CULVerlaufPunkt* neu = nullptr;
                if (SucheNaechstenVerlaufPunkt(kurve, liste, L, P, &neu, nullptr, nullptr)) {
                    vp = neu;
                }
            }
            // Replaces the position the row-by-row build had given. When two corners pick the same
            // course point, the later corner in node order sets it.
            vp->m_Punkt = P;
            vp->SetFest();
        }
    }
}

// Fills the courses of the chosen list and sets its flag. The first list has to be done first for
// the second to take anything over; otherwise the second is computed in full like the first.
void CCxOutlineParameter::BerechneULVerlaeufe(bool ersteListe, int32_t gruppe) {
    CSubBlockListOutl& liste = ersteListe ? m_SubBlocks : m_SubBlocks2;
    if (!ersteListe && m_SubBlocks.m_bULVerlaeufeBerechnet != 0) {
        // The second list holds copies of the first list's sub-blocks: their
        // courses are taken over where they exist.
        for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
            CSubBlockOutl* b = liste.GetNext(pos);
            const CSubBlockOutl* a = m_SubBlocks.FindNummer(b->m_Nummer);
            // The list flag alone is not enough, because the first list may have been computed for
            // a single group. Each block's own flag tells whether it has courses to copy.
            if (a != nullptr && a->m_ULVerlauf.m_bBerechnet != 0) {
                b->m_ULVerlauf.m_Verlauf1.Copy(a->m_ULVerlauf.m_Verlauf1);
                b->m_ULVerlauf.m_Verlauf3.Copy(a->m_ULVerlauf.m_Verlauf3);
                b->m_ULVerlauf.m_bBerechnet = 1;
            } else {
                BerechneULVerlauf(b, &liste);
            }
        }
        liste.m_bULVerlaeufeBerechnet = 1;
        // Copied courses already contain the corner points fixed in the first list, so no corner
        // correction runs on this path. The group is not considered here either.
        return;
    }
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        CSubBlockOutl* b = liste.GetNext(pos);
        if (gruppe < 0 || b->GetGebiet() == gruppe) {
            BerechneULVerlauf(b, &liste);
        }
    }
    // Has to follow the loop: the correction overwrites single points of finished courses, and
    // building a course afterwards would put its own points there.
    KorrigiereULVerlaufAnKurvenEcken(&liste, gruppe);
    liste.m_bULVerlaeufeBerechnet = 1;
}
