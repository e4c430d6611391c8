// The edge courses of the line underlay: for every row of a sub-block one
// point per cross edge, RunAbst inside the rail of that side; balanced where
// the sub-block is too narrow for two courses, shaped at a marked corner and
// trimmed where the sub-block ends at a boundary chord. Also the rail
// distance, the side spline and the row gap the pass planning reuses.

#include <algorithm>
#include <cmath>

#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "plenmora/complexfill/ULVerlauf.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/SubBlockOutl.h"

namespace {

// The rows the courses are built on lie this far (contour distance) inside a
// row-free end stretch, which must be longer than kMinEndStrecke.
constexpr double kEndStreckenRand = 1.0;
constexpr double kMinEndStrecke = 3.0;
// The search window around a row end: kFensterFaktor row lengths, at most
// kMaxFensterAnteil of the contour once it exceeds kFensterGrenze of it.
constexpr double kFensterFaktor = 2.0;
constexpr double kFensterGrenze = 0.5;
constexpr double kMaxFensterAnteil = 0.49;
// The searches along a row: stop below kFeinSchritt, or below kGrobSchritt
// after kGrobIterationen rounds; at most kMaxHalbierungen halvings (placing)
// or kMaxAusgleichRunden rounds (balancing).
constexpr double kFeinSchritt = 0.01;
constexpr double kGrobSchritt = 0.1;
constexpr int kGrobIterationen = 6;
constexpr int kMaxHalbierungen = 10;
constexpr int kAusgleichGrobRunden = 5;
constexpr int kMaxAusgleichRunden = 10;
// A marked corner's course keeps this share of the row (kRandAnteil of it
// left to the far end, at least kMinRand).
constexpr double kRandAnteil = 0.1;
constexpr double kMinRand = 1.0;
// Trimming at a boundary chord: feet farther than kKuerzAnteil of the chord
// from its near end; the other course only where it comes nearer its rail
// than kKuerzAbstandAnteil x RunAbst.
constexpr double kKuerzAnteil = 0.67;
constexpr double kKuerzAbstandAnteil = 0.8;
// Row gaps above kMaxZeilenLuecke get a row in between, whose end must lie
// kMinNeueZeileAbstand (contour distance) from both old ends.
constexpr double kMaxZeilenLuecke = 2.5;
constexpr double kMinNeueZeileAbstand = 0.1;
// Lines meeting farther than this many times their summed lengths count as
// parallel.
constexpr double kKonvergenzWeite = 10.0;

// A negative segment marks a row end that has no place on the contour; the window in
// GetSeitenAbstand, the trimming and the gap filling all ask this before they turn a position into
// a length.
bool Gesetzt(const CSplinePos& p) {
    return p.segment >= 0;
}

// t is a length along the row, not a fraction, and is not clamped: from (0,0) towards (10,0), t =
// 3 gives (3,0). The callers keep t between 0 and the row length. A row of length 0 yields its
// start, which avoids the division by zero.
CFloatVect AufZeile(const CFloatVect& von, const CFloatVect& nach, double t) {
    CFloatVect r = nach - von;
    const double l = r.GetLength();
    return l > 0.0 ? von + r * (t / l) : von;
}

// The row ends and positions come from v while p is free, so a search can slide p along the row
// and still measure against one and the same rail window.
double Abstand(const CULVerlaufPunkt& v, bool seiteA, const CFloatVect& p, const CCurveElement* k,
               const CSubBlockListOutl* liste) {
    return GetSeitenAbstand(seiteA, p, v.m_Pos1, v.m_Pos2, v.m_Ende1, v.m_Ende2, k, liste);
}

// A bound of the window moved back onto the rail when it left it.
double AufSchiene(const CSpline& kontur, double l, double w, int richtung, double start,
                  double ende) {
    if (kontur.IsLengthBetween(l, start, ende)) {
        // The length left on the rail is tested before the move because the contour is closed.
        // With length 100, a rail from 0 to 90, l = 85 and w = 40, the moved bound would be 25,
        // which lies on the rail again and would pass the later test. The remaining 5 is less than
        // 40, so the bound becomes 90.
        const double bisEnde = richtung > 0 ? kontur.GetDistanceBetween(l, ende, 1)
                                            : kontur.GetDistanceBetween(start, l, 1);
        if (bisEnde < w) {
            return richtung > 0 ? ende : start;
        }
    }
    // Reached with l on the rail and enough room, or with l off the rail. In the second case the
    // moved bound may still land on the rail and is then used as it is; otherwise the rail's end
    // in that direction stands in.
    const double b = kontur.AddLength(l, richtung * w);
    if (!kontur.IsLengthBetween(b, start, ende)) {
        return richtung > 0 ? ende : start;
    }
    return b;
}

}  // namespace

// Searches along the row, from the end on its own side, for a point whose rail distance reaches d,
// and stores the point with its distance. When no tried point reaches d, the one with the largest
// distance wins. Each measure rebuilds the rail window through GetSeitenAbstand, hence the tight
// limits on the rounds.
void PlatziereVerlaufPunkt(CULVerlaufPunkt& v, bool seiteA, double d, const CCurveElement* k,
                           const CSubBlockListOutl* liste) {
    const CFloatVect eigen = seiteA ? v.m_Ende1 : v.m_Ende2;
    const CFloatVect anderes = seiteA ? v.m_Ende2 : v.m_Ende1;
    const double L = (anderes - eigen).GetLength();
    // A run distance beyond the row would leave the row: the search starts
    // at its far end instead.
    double t = std::min(d, L);
    double f = Abstand(v, seiteA, AufZeile(eigen, anderes, t), k, liste);
    double best = f;
    double bestT = t;
    // The shortfall at the start is the first step; a start that measures exactly d gives step 0
    // and ends the search at once. With d = 2, L = 10 and a distance of 0.75 t, the tries are 2,
    // 2.5, 3, 2.75, 2.625, 2.75 and 2.6875. The last measures about 2.016 with the step down to
    // 0.03125, so the search stops there.
    double schritt = std::abs(d - f);
    int halbierungen = 0;
    for (int runde = 0;; ++runde) {
        // The step is halved on the far side of d and kept on the near side, so a step back that
        // went too short is undone by an equal step forward before the next, smaller one is tried.
        if (f >= d) {
            best = f;
            bestT = t;
            schritt *= 0.5;
            ++halbierungen;
            t = std::max(0.0, t - schritt);
        } else {
            // Once a point with f >= d is held, best is at least d, so a point that falls short
            // cannot replace it.
            if (f > best) {
                best = f;
                bestT = t;
            }
            // At the far end there is nothing left to try: the distance is still short of d and a
            // further step would be clamped to the same point.
            if (t == L) {
                break;
            }
            t = std::min(L, t + schritt);
        }
        if (schritt < kFeinSchritt || (runde >= kGrobIterationen && schritt < kGrobSchritt) ||
            halbierungen >= kMaxHalbierungen) {
            break;
        }
        f = Abstand(v, seiteA, AufZeile(eigen, anderes, t), k, liste);
    }
    // The result uses bestT, not t, because t has already been moved on to a place that was not
    // measured when the loop ends.
    v.m_Punkt = AufZeile(eigen, anderes, bestT);
    v.m_Abstand = best;
}

namespace {

// The ratio search of steps B and C: t from `von` along the row within
// [0, grenze], starting at t0, where verhaeltnis(t) crosses 1. The best t.
template <typename F>
double SucheAusgleich(double t0, double grenze, double schritt, F verhaeltnis) {
    // Moves towards 0 while the ratio is 1 or more and towards grenze while it is less, halving
    // the step when the ratio changes sides. This presumes a ratio that grows with t. The best
    // measured t is returned, so the last move, made just before the stop test, has no effect.
    double t = std::clamp(t0, 0.0, grenze);
    double r = verhaeltnis(t);
    double bestT = t;
    double bestR = r;
    // With L = 10, distances 0.8 t and 10 - t, t0 = 5 and step 0.5, the tries are 5.5, 6, 5.75,
    // 5.5 and 5.625. Their ratios are about 0.978, 1.2, 1.082, 0.978 and 1.029. The step is then
    // 0.0625, so round 6 stops and 5.5 is returned; the exact balance is near 5.56.
    for (int runde = 1; runde <= kMaxAusgleichRunden; ++runde) {
        t = r >= 1.0 ? std::max(0.0, t - schritt) : std::min(grenze, t + schritt);
        if (schritt < kFeinSchritt || (runde > kAusgleichGrobRunden && schritt < kGrobSchritt)) {
            break;
        }
        const double vorher = r;
        r = verhaeltnis(t);
        if (std::abs(r - 1.0) < std::abs(bestR - 1.0)) {
            bestT = t;
            bestR = r;
        }
        if ((vorher < 1.0 && r > 1.0) || (vorher > 1.0 && r < 1.0)) {
            schritt *= 0.5;
        }
    }
    return bestT;
}

// da / db with db of 0 counted as a huge ratio, so the search moves away.
double Verhaeltnis(double a, double b) {
    // Two distances of 0 count as balanced, so a point lying on both references is accepted
    // instead of pushing the search on.
    return b > 0.0 ? a / b : (a > 0.0 ? 1e9 : 1.0);
}

// Step B: where the two courses crossed on a row, both points meet where
// the two rail distances are equal.
void GleicheAus(CULVerlaufPunktArray& v1, CULVerlaufPunktArray& v3, const CCurveElement* k,
                const CSubBlockListOutl* liste) {
    // Entry i of both arrays must be the same row, which is why the ends of a serve for b as well.
    // This holds until KuerzeEnde removes points from the arrays separately.
    const INT_PTR n = std::min(v1.GetSize(), v3.GetSize());
    for (INT_PTR i = 0; i < n; ++i) {
        CULVerlaufPunkt& a = v1.ElementAt(i);
        CULVerlaufPunkt& b = v3.ElementAt(i);
        // Both lengths are taken from end 1. On a row of length 6 with each point 4 from its own
        // end, a lies at 4 and b at 2, so the courses have crossed and both move to the balance
        // point. Points that just meet are left alone.
        if ((b.m_Punkt - a.m_Ende1).GetLength() >= (a.m_Punkt - a.m_Ende1).GetLength()) {
            continue;
        }
        const double L = a.GetZeilenLaenge();
        const auto messen = [&](double t, double& da, double& db) {
            const CFloatVect q = AufZeile(a.m_Ende1, a.m_Ende2, t);
            da = Abstand(a, true, q, k, liste);
            db = Abstand(a, false, q, k, liste);
        };
        double da = 0.0;
        double db = 0.0;
        messen(0.5 * L, da, db);
        // The middle is the start, and half the difference is the step because a move along the
        // row shortens one distance while it lengthens the other. With 3 and 7 at the middle, a
        // step of 2 gives 5 and 5 when both change one for one. Equal distances give step 0 and
        // keep the middle.
        const double t = SucheAusgleich(0.5 * L, L, std::abs(da - db) * 0.5, [&](double x) {
            double ea = 0.0;
            double eb = 0.0;
            messen(x, ea, eb);
            return Verhaeltnis(ea, eb);
        });
        const CFloatVect q = AufZeile(a.m_Ende1, a.m_Ende2, t);
        a.m_Punkt = q;
        b.m_Punkt = q;
        const double abstand =
            std::min(Abstand(a, true, a.m_Punkt, k, liste), Abstand(b, false, b.m_Punkt, k, liste));
        a.m_Abstand = abstand;
        b.m_Abstand = abstand;
    }
}

// Step C: the courses of a sub-block with a marked corner on cross edge q.
void FormeMarkierteEcke(CSubBlockOutl* block, const CSubBlockListOutl* liste, double d) {
    // The pair edges are 0 and 2 and the cross edges 1 and 3, so flipping bit 1 gives the opposite
    // edge. U is the course on the unmarked side, already placed by the caller; V is the marked
    // side, still at the row middles, and is derived from the finished U at the end.
    const int16_t p = block->GetMarkiertePaarKante();
    const int16_t q = block->GetMarkierteQuerKante();
    const bool seiteU = q != 1;  // the unmarked side is side a when q is 3
    CULKantenVerlauf& kv = block->m_ULVerlauf;
    CULVerlaufPunktArray& U = kv.GetVerlauf(int16_t(q ^ 2));
    CULVerlaufPunktArray& V = kv.GetVerlauf(q);
    const CCurveElement* k = block->m_pKurve;
    if (U.IsEmpty() || k == nullptr || k->m_pFirstRail == nullptr) {
        return;
    }
    const CSpline& kontur = *k->m_pFirstRail;
    int16_t nc1 = -1;
    int16_t ne1 = -1;
    int16_t nc2 = -1;
    int16_t ne2 = -1;
    const CSubBlockOutl* n1 = block->GetEckenData(GetEckeAusKanten(0, q), q, nc1, ne1);
    const CSubBlockOutl* n2 = block->GetEckenData(GetEckeAusKanten(2, q), q, nc2, ne2);
    // The window is one stretch of one curve, so both neighbours must be there, touch with the
    // same odd edge, which is a cross edge, and belong to the same curve. Otherwise U keeps its
    // normal placing and V stays at the row middles.
    if (n1 == nullptr || n2 == nullptr || (ne1 & 1) == 0 || ne1 != ne2 ||
        n1->GetKurvenNr() != n2->GetKurvenNr()) {
        return;
    }
    // The window on the far sides of the two neighbours.
    const bool vor = nc1 == 1 || nc1 == 2;
    double w1 = kontur.AddLength(n1->GetPosZwischenEcken(int16_t(nc1 ^ 1), 0.0),
                                 (vor ? 1.0 : -1.0) * n1->GetKantenLaenge(GetQuerKante(nc1)));
    double w2 = kontur.AddLength(n2->GetPosZwischenEcken(int16_t(nc2 ^ 1), 0.0),
                                 (vor ? -1.0 : 1.0) * n2->GetKantenLaenge(GetQuerKante(nc2)));
    // On the block's own curve the window must not reach past the rail of the unmarked side; an
    // end that left it is replaced by the rail end in the direction it was moved.
    if (n1->GetKurvenNr() == block->GetKurvenNr()) {
        double rs = 0.0;
        double re = 0.0;
        GetSchienenEnden(k, seiteU, rs, re);
        w1 = kontur.IsLengthBetween(w1, rs, re) ? w1 : (vor ? re : rs);
        w2 = kontur.IsLengthBetween(w2, rs, re) ? w2 : (vor ? rs : re);
    }
    // The shorter way between the two window ends.
    if (kontur.GetDistanceBetween(w1, w2, 1) > kontur.GetDistanceBetween(w2, w1, 1)) {
        std::swap(w1, w2);
    }
    const auto fensterAbstand = [&](const CFloatVect& pt) {
        return kontur.GetNearestPosBetweenLengths(pt, nullptr, nullptr, w1, w2, true);
    };

    // The target distance from the middle of the far pair edge.
    const int16_t pf = int16_t(p ^ 2);
    const CFloatVect e1 = block->GetEckPunkt(GetEckeAusKanten(pf, q));
    const CFloatVect e2 = block->GetEckPunkt(GetEckeAusKanten(pf, int16_t(q ^ 2)));
    const CFloatVect M = (e1 + e2) * 0.5;
    const double w = (e2 - e1).GetLength();
    // The courses run from the lower to the higher node and pair edge 0 is at their upper end,
    // where FuelleZeilenLuecken looks for the following sub-block. So with edge 2 marked the far
    // edge is 0 and its row is the last one; with edge 0 marked it is the first.
    const CULVerlaufPunkt& ref = p != 0 ? U.GetAt(U.GetUpperBound()) : U.GetAt(0);
    const double du = Abstand(ref, seiteU, M, k, liste);
    const double dm = Abstand(ref, !seiteU, M, k, liste);
    // A middle on the rail gives no ratio: half the edge is the target then.
    const double G = du > 0.0 ? ((dm + du) * 0.5 / du) * (w * 0.5) : w * 0.5;

    for (INT_PTR i = 0; i < U.GetSize(); ++i) {
        CULVerlaufPunkt& u = U.ElementAt(i);
        const CFloatVect eigen = seiteU ? u.m_Ende1 : u.m_Ende2;
        const CFloatVect anderes = seiteU ? u.m_Ende2 : u.m_Ende1;
        const double r = u.GetZeilenLaenge();
        // A row of 20 leaves 2 to the far end, so the limit is 18. A row of 8 leaves the minimum
        // of 1, so 7. A row of 1.5 would keep just 0.5, so half the row, 0.75, is used. The two
        // rules agree at a length of 10, where both give 9.
        double grenze = kRandAnteil * r > kMinRand ? (1.0 - kRandAnteil) * r
                                                   : std::max(r - kMinRand, 0.5 * r);
        grenze = std::min(grenze, G);
        // A point with at least d to the neighbours' window keeps its normal placing and is just
        // pulled back to the limit. A nearer one is moved to where its rail and the window are
        // equally far away.
        if (fensterAbstand(u.m_Punkt) >= d) {
            if ((u.m_Punkt - eigen).GetLength() > grenze) {
                u.m_Punkt = AufZeile(eigen, anderes, grenze);
                u.m_Abstand = Abstand(u, seiteU, u.m_Punkt, k, liste);
            }
            continue;
        }
        const auto verhaeltnis = [&](double t) {
            const CFloatVect pt = AufZeile(eigen, anderes, t);
            return Verhaeltnis(Abstand(u, seiteU, pt, k, liste), fensterAbstand(pt));
        };
        // Taken at the same clamped place where SucheAusgleich begins, so that the first step fits
        // the distances found there.
        const CFloatVect start = AufZeile(eigen, anderes, std::min(0.5 * r, grenze));
        const double schritt =
            std::abs(Abstand(u, seiteU, start, k, liste) - fensterAbstand(start)) * 0.5;
        const double t = SucheAusgleich(0.5 * r, grenze, schritt, verhaeltnis);
        u.m_Punkt = AufZeile(eigen, anderes, t);
        u.m_Abstand = Abstand(u, seiteU, u.m_Punkt, k, liste);
    }

    // The marked side follows U where U comes near its side spline.
    CSpline seite;
    BaueSeitenSpline(block, !seiteU, seite);
    const INT_PTR n = std::min(U.GetSize(), V.GetSize());
    for (INT_PTR i = 0; i < n; ++i) {
        const CULVerlaufPunkt& u = U.GetAt(i);
        CULVerlaufPunkt& v = V.ElementAt(i);
        // Where U has less than d to the marked side's spline there is no room for two courses, so
        // V takes over U's point and distance. The same happens when that spline has no segment. U
        // has to be final before this loop.
        if (seite.GetSegmentCount() > 0 &&
            seite.GetNearestPos(u.m_Punkt, nullptr, nullptr) >= d) {
            PlatziereVerlaufPunkt(v, !seiteU, d, k, liste);
        } else {
            v.m_Punkt = u.m_Punkt;
            v.m_Abstand = u.m_Abstand;
        }
    }
}

// End A lies on side a and end B on side b, in step with the rails of GetSchienenEnden. KuerzeEnde
// relies on this when it reads result 1 of GetKonvergenzSeite as side a.
CFloatLine KnotenLinie(const CCurveElement* k, int knoten) {
    const CSpline& kontur = *k->m_pFirstRail;
    const CCurveNode n = k->m_Nodes.GetAt(knoten);
    return CFloatLine(kontur.GetPointWrapped(n.m_dForward), kontur.GetPointWrapped(n.m_dBackward));
}

// Step D at one end: vorne for the block's first chord, else its last.
void KuerzeEnde(CSubBlockOutl* block, const CSubBlockListOutl* liste, double d, bool vorne) {
    const CCurveElement* k = block->m_pKurve;
    // A block over curves 2 to 4 lies between nodes 2 and 5, so the last chord is at m_LetzteKurve
    // + 1. The neighbour is the next node inwards, 3 or 4 here, and shows towards which side the
    // rows converge.
    const int knoten = vorne ? block->m_ErsteKurve : block->m_LetzteKurve + 1;
    const int nachbar = vorne ? block->m_ErsteKurve + 1 : block->m_LetzteKurve;
    if (knoten < 0 || knoten >= k->m_Nodes.GetSize() || nachbar < 0 ||
        nachbar >= k->m_Nodes.GetSize() || k->m_Nodes.GetAt(knoten).m_nArt != 1) {
        return;
    }
    const CFloatLine L1 = KnotenLinie(k, knoten);
    const CFloatLine L2 = KnotenLinie(k, nachbar);
    const bool seiteA = GetKonvergenzSeite(L1, L2) == 1;
    // Feet are measured from the chord's end on the converging side. With a chord of 12 the limit
    // K is 8.04, so a point whose foot lies 9 from that end is picked and one at 8 is kept.
    const CFloatVect E = seiteA ? L1.A : L1.B;
    const double K = kKuerzAnteil * L1.GetLength();
    CULVerlaufPunktArray& gekuerzt = block->m_ULVerlauf.GetVerlauf(seiteA ? 1 : 3);
    CULVerlaufPunktArray& anderer = block->m_ULVerlauf.GetVerlauf(seiteA ? 3 : 1);
    const auto posGesetzt = [&](const CULVerlaufPunkt& v) {
        return Gesetzt(seiteA ? v.m_Pos1 : v.m_Pos2);
    };
    const auto weit = [&](const CFloatVect& p) { return (L1.GetFoot(p) - E).GetLength() > K; };
    // Walks the points from this end while their row end on the trimmed
    // side is off the contour, removing those the test picks.
    const auto kuerze = [&](CULVerlaufPunktArray& v, auto entfernen) {
        // An empty array gives -1 from the back and size 0 from the front, and both end the loop
        // at once. After a removal at the front the next point moves up into place i, so i stays;
        // at the back the next one is at i - 1. The first row end that lies on the contour stops
        // the walk, which protects the rest of the course.
        INT_PTR i = vorne ? 0 : v.GetUpperBound();
        while (i >= 0 && i < v.GetSize() && !posGesetzt(v.GetAt(i))) {
            if (entfernen(v.GetAt(i))) {
                v.RemoveAt(i);
                i = vorne ? i : i - 1;
            } else {
                i = vorne ? i + 1 : i - 1;
            }
        }
    };
    kuerze(gekuerzt, [&](const CULVerlaufPunkt& v) { return weit(v.m_Punkt); });
    kuerze(anderer, [&](const CULVerlaufPunkt& v) {
        return weit(seiteA ? v.m_Ende1 : v.m_Ende2) &&
               Abstand(v, !seiteA, v.m_Punkt, k, liste) < kKuerzAbstandAnteil * d;
    });
}

bool GleicheEnden(const CULVerlaufPunkt& a, const CULVerlaufPunkt& b) {
    return a.m_Ende1 == b.m_Ende1 && a.m_Ende2 == b.m_Ende2;
}

}  // namespace

// ---- Rails and measures ----

void GetSchienenEnden(const CCurveElement* kurve, bool seiteA, double& start, double& ende) {
    start = 0.0;
    ende = 0.0;
    if (kurve == nullptr || kurve->m_Nodes.GetSize() < 1) {
        return;
    }
    const CCurveNode erste = kurve->m_Nodes.GetAt(0);
    const CCurveNode letzte = kurve->m_Nodes.GetAt(kurve->m_Nodes.GetSize() - 1);
    start = seiteA ? erste.m_dForward : letzte.m_dBackward;
    ende = seiteA ? letzte.m_dForward : erste.m_dBackward;
}

// Takes the smallest distance from p to the rail of one side, limited to a window around the row,
// and to the side splines of the marked sub-blocks at the element's two ends. Without row
// positions the whole rail is the window. Fewer than two nodes give 0 with the outputs reset.
double GetSeitenAbstand(bool seiteA, const CFloatVect& p, const CSplinePos& pos1,
                        const CSplinePos& pos2, const CFloatVect& ende1, const CFloatVect& ende2,
                        const CCurveElement* kurve, const CSubBlockListOutl* liste,
                        CSplinePos* naechstePos, bool* nebenNachbar, CSubBlockOutl** nachbar) {
    if (naechstePos != nullptr) {
        *naechstePos = CSplinePos(0.0, -1, 0);
    }
    if (nebenNachbar != nullptr) {
        *nebenNachbar = false;
    }
    if (nachbar != nullptr) {
        *nachbar = nullptr;
    }
    if (kurve == nullptr || kurve->m_pFirstRail == nullptr || kurve->m_Nodes.GetSize() < 2) {
        return 0.0;
    }
    const CSpline& kontur = *kurve->m_pFirstRail;
    double rs = 0.0;
    double re = 0.0;
    GetSchienenEnden(kurve, seiteA, rs, re);
    double start = rs;
    double ende = re;
    if (Gesetzt(pos1) && Gesetzt(pos2)) {
        double w = kFensterFaktor * (ende1 - ende2).GetLength();
        // Each bound lies w from the row end. On a contour of 100 a row of 30 asks for 60 each
        // way, which would overlap on the far side; 49 each way covers 98 and keeps the two bounds
        // apart.
        if (w > kFensterGrenze * kontur.GetLength()) {
            w = kMaxFensterAnteil * kontur.GetLength();
        }
        const double l = kontur.GetLengthAtPos(seiteA ? pos1 : pos2);
        start = AufSchiene(kontur, l, w, -1, rs, re);
        ende = AufSchiene(kontur, l, w, 1, rs, re);
    }

    // The first and the last sub-block of the element may cut the window at
    // a marked corner.
    const CSubBlockOutl* behandelt[2] = {nullptr, nullptr};
    bool jenseits = false;
    if (liste != nullptr) {
        const double la[2] = {kurve->m_Nodes.GetAt(0).m_dForward,
                              kurve->m_Nodes.GetAt(kurve->m_Nodes.GetSize() - 1).m_dForward};
        for (int i = 0; i < 2; ++i) {
            const CSubBlockOutl* b = liste->FindKurvenPunkt(kurve, la[i]);
            // Both ends of the element can lead to the same sub-block. One that is already noted
            // is skipped, so its cut is not applied a second time to the narrowed window and its
            // spline is not measured twice.
            if (b != nullptr && (i == 0 || b != behandelt[0]) &&
                BegrenzeSeitenFenster(b, seiteA, start, ende, &jenseits)) {
                behandelt[i] = b;
            }
        }
    }
    // -1 stands for nothing measured yet. It is kept when the marked edge covers the whole window,
    // so that the first side spline with a segment sets the result whatever its distance; without
    // such a spline -1 is returned.
    double ergebnis = -1.0;
    if (!jenseits) {
        double t = 0.0;
        int16_t seg = -1;
        ergebnis = kontur.GetNearestPosBetweenLengths(p, &t, &seg, start, ende, true);
        if (naechstePos != nullptr) {
            *naechstePos = CSplinePos(t, seg, 0);
        }
    }
    for (const CSubBlockOutl* b : behandelt) {
        if (b == nullptr) {
            continue;
        }
        CSpline seite;
        BaueSeitenSpline(b, seiteA, seite);
        if (seite.GetSegmentCount() == 0) {
            continue;
        }
        double t = 0.0;
        int16_t seg = -1;
        const double d = seite.GetNearestPos(p, &t, &seg);
        // When a side spline wins, the returned position counts along that spline and not along
        // the contour. nebenNachbar tells the caller which one applies, and nachbar names the
        // sub-block to rebuild it from.
        if (ergebnis == -1.0 || d < ergebnis) {
            ergebnis = d;
            if (naechstePos != nullptr) {
                *naechstePos = CSplinePos(t, seg, 0);
            }
            if (nebenNachbar != nullptr) {
                *nebenNachbar = true;
            }
            if (nachbar != nullptr) {
                *nachbar = const_cast<CSubBlockOutl*>(b);
            }
        }
    }
    return ergebnis;
}

// Joins the row ends of one side with straight pieces, from the lower to the higher node whatever
// direction the rows were laid in. Null gives a spline without points; callers test the segment
// count before they measure.
void BaueSeitenSpline(const CSubBlockOutl* block, bool seiteA, CSpline& ergebnis) {
    CSFloatVectArray punkte;
    if (block == nullptr) {
        ergebnis.Create(punkte, 0, 0, -1);
        return;
    }
    for (POSITION pos = block->m_Zeilen.GetHeadPosition(); pos != nullptr;) {
        const CSubBlockZeile* z = block->m_Zeilen.GetNext(pos);
        const CSFloatVect p(seiteA ? z->m_Punkt1 : z->m_Punkt2, PointKind::Straight);
        if (block->m_ZeilenRichtung < 0) {
            punkte.InsertAt(0, p);
        } else {
            punkte.Add(p);
        }
    }
    // With no row or one row the corners complete the line: 1 and 3 on side a, 0 and 2 on side b.
    // A single row end stays between them.
    if (punkte.GetSize() < 2) {
        punkte.InsertAt(0, CSFloatVect(block->GetEckPunkt(seiteA ? 1 : 0), PointKind::Straight));
        punkte.Add(CSFloatVect(block->GetEckPunkt(seiteA ? 3 : 2), PointKind::Straight));
    }
    ergebnis.Create(punkte, 0, 0, -1);
}

// Cuts the stretch of a marked corner's cross edge out of the window, so that GetSeitenAbstand
// measures there against the row ends instead of the contour. True tells it to use the block's
// side spline; a block marked on the other side changes nothing.
bool BegrenzeSeitenFenster(const CSubBlockOutl* block, bool seiteA, double& start, double& ende,
                           bool* jenseits) {
    if (block == nullptr || !block->IsMarkiert() || block->GetKurve() == nullptr) {
        return false;
    }
    const int16_t q = block->GetMarkierteQuerKante();
    if (q != (seiteA ? 1 : 3)) {
        return false;
    }
    const int16_t ecke = GetEckeAusKanten(block->GetMarkiertePaarKante(), q);
    const CSpline& kontur = *block->GetKurve();
    const double c = block->GetPosZwischenEcken(int16_t(ecke ^ 2), 0.0);
    if (kontur.IsLengthBetween(c, start, ende)) {
        // Side a runs forward from corner 1 to 3 and side b from 2 to 0, so corners 1 and 2 begin
        // their edge and the window goes on behind it. With c = 35, a window from 10 to 60 becomes
        // 35 to 60 for these two and 10 to 35 for corners 0 and 3.
        if (ecke == 1 || ecke == 2) {
            start = c;
        } else {
            ende = c;
        }
        return true;
    }
    // Both bounds lie on the marked edge itself, so no rail is left to measure. The window stays
    // unchanged and jenseits makes the caller skip the contour.
    if (block->IsLaengeAnKante(start, q, 0.0) && block->IsLaengeAnKante(ende, q, 0.0)) {
        if (jenseits != nullptr) {
            *jenseits = true;
        }
        return true;
    }
    return false;
}

double GetZeilenAbstand(const CSpline& kontur, double zeile1Ende1, double zeile1Ende2,
                        double zeile2Ende1, double zeile2Ende2) {
    const CFloatLine z1(kontur.GetPointWrapped(zeile1Ende1), kontur.GetPointWrapped(zeile1Ende2));
    const CFloatLine z2(kontur.GetPointWrapped(zeile2Ende1), kontur.GetPointWrapped(zeile2Ende2));
    // Rows that cross count as having no gap, so FuelleZeilenLuecken puts nothing between them.
    if (z1.IntersectsSegment(z2.A, z2.B)) {
        return 0.0;
    }
    bool gefunden = false;
    const CFloatVect X = z1.IntersectLines(z2.A, z2.B, &gefunden);
    if (!gefunden) {
        return z1.GetDistanceToLine(z2.A);
    }
    if ((z2.A - X).GetLength() <= (z1.B - X).GetLength()) {
        return z1.IsFootOnSegment(z2.A) ? z1.GetDistanceToLine(z2.A) : z2.GetDistanceToLine(z1.A);
    }
    return z1.IsFootOnSegment(z2.B) ? z1.GetDistanceToLine(z2.B) : z2.GetDistanceToLine(z1.B);
}

// Tells at which end of linie1 the two lines meet: 1 for A, 2 for B, 0 when they are parallel or
// meet too far away. With lengths 10 and 12 the limit is 220 from the nearer end. Equal distances
// count as A.
int GetKonvergenzSeite(const CFloatLine& linie1, const CFloatLine& linie2) {
    bool gefunden = false;
    const CFloatVect X = linie1.IntersectLines(linie2.A, linie2.B, &gefunden);
    if (!gefunden) {
        return 0;
    }
    const double grenze = kKonvergenzWeite * (linie1.GetLength() + linie2.GetLength());
    const double d1 = (X - linie1.A).GetLength();
    const double d2 = (X - linie1.B).GetLength();
    if (d1 <= d2) {
        return d1 <= grenze ? 1 : 0;
    }
    return d2 <= grenze ? 2 : 0;
}

// ---- The courses of one sub-block ----

INT_PTR ZaehleEndReihen(const CULVerlaufPunktArray& v, const CSpline& kontur, double von,
                        double bis, bool vorne) {
    // The minimum must stay above twice the margin. On a stretch shorter than 2 the margins would
    // pass each other, and the forward range from a to b would cover almost the whole contour
    // instead of almost nothing.
    if (kontur.GetDistanceBetween(von, bis, 1) <= kMinEndStrecke) {
        return 0;
    }
    const double a = kontur.AddLength(von, kEndStreckenRand);
    const double b = kontur.AddLength(bis, -kEndStreckenRand);
    INT_PTR n = 0;
    for (INT_PTR j = 0; j < v.GetSize(); ++j) {
        const CULVerlaufPunkt& p = v.GetAt(vorne ? j : v.GetUpperBound() - j);
        // Counting stops at the first row with an end outside the stretch or off the contour, so
        // the caller can remove the counted rows as one block. On a contour of 100, a stretch from
        // 95 to 5 accepts ends between 96 and 4.
        if (!Gesetzt(p.m_Pos1) || !Gesetzt(p.m_Pos2) ||
            !kontur.IsLengthBetween(kontur.GetLengthAtPos(p.m_Pos1), a, b) ||
            !kontur.IsLengthBetween(kontur.GetLengthAtPos(p.m_Pos2), a, b)) {
            break;
        }
        ++n;
    }
    return n;
}

void CCxOutlineParameter::BerechneULVerlauf(CSubBlockOutl* block, CSubBlockListOutl* liste) {
    if (block == nullptr) {
        return;
    }
    CULKantenVerlauf& kv = block->m_ULVerlauf;
    kv.Leeren();
    const CCurveElement* k = block->m_pKurve;
    const CSpline* kontur = block->GetKurve();
    if (k == nullptr || kontur == nullptr) {
        return;
    }
    const double d = GetRunAbstand();
    LegeEigeneReihen(block);
    CULVerlaufPunktArray& v1 = kv.m_Verlauf1;
    for (POSITION pos = block->m_Zeilen.GetHeadPosition(); pos != nullptr;) {
        const CSubBlockZeile* z = block->m_Zeilen.GetNext(pos);
        CULVerlaufPunkt v;
        // The middle is a provisional place. It stays where no later step moves the point, for
        // example on a curve with fewer than two nodes.
        v.m_Punkt = (z->m_Punkt1 + z->m_Punkt2) * 0.5;
        v.m_Ende1 = z->m_Punkt1;
        v.m_Ende2 = z->m_Punkt2;
        v.m_Pos1 = z->m_Pos1;
        v.m_Pos2 = z->m_Pos2;
        v.m_ZeilenNr = z->m_ZeilenNr;
        // The index is widened without its sign, so a stored -1 arrives as 65535.
        v.m_KnotenIndex = int32_t(uint16_t(z->m_LinienIndex));
        if (block->m_ZeilenRichtung < 0) {
            v1.InsertAt(0, v);
        } else {
            v1.Add(v);
        }
    }
    if (v1.GetSize() >= 2 && GleicheEnden(v1.GetAt(0), v1.GetAt(1))) {
        v1.RemoveAt(0);
    }
    // The size is tested again because the removal at the front may have left a single row, which
    // must stay.
    if (v1.GetSize() >= 2 && GleicheEnden(v1.GetAt(v1.GetUpperBound()), v1.GetAt(v1.GetUpperBound() - 1))) {
        v1.RemoveAt(v1.GetUpperBound());
    }
    const double* c = block->m_EckLaenge;
    v1.RemoveAt(0, ZaehleEndReihen(v1, *kontur, c[0], c[1], true));
    // Counted after the front rows are gone, so a row that fits both end stretches is not removed
    // twice. The stretch at the higher node runs from its forward to its backward length, the
    // reverse of the lower node.
    const INT_PTR hinten = ZaehleEndReihen(v1, *kontur, c[3], c[2], false);
    v1.RemoveAt(v1.GetSize() - hinten, hinten);
    // Copied after the trimming and before the gaps are filled, since FuelleZeilenLuecken inserts
    // at the same index in both courses and needs them equally long.
    kv.m_Verlauf3.Copy(v1);
    FuelleZeilenLuecken(block);

    if (k->m_Nodes.GetSize() >= 2) {
        if (!block->IsMarkiert()) {
            for (INT_PTR i = 0; i < kv.m_Verlauf1.GetSize(); ++i) {
                PlatziereVerlaufPunkt(kv.m_Verlauf1.ElementAt(i), true, d, k, liste);
            }
            for (INT_PTR i = 0; i < kv.m_Verlauf3.GetSize(); ++i) {
                PlatziereVerlaufPunkt(kv.m_Verlauf3.ElementAt(i), false, d, k, liste);
            }
            GleicheAus(kv.m_Verlauf1, kv.m_Verlauf3, k, liste);
        } else {
            // With cross edge 3 marked, side a is the unmarked one. It is placed first because
            // FormeMarkierteEcke starts from its points and places the other side itself.
            const bool seiteA = block->GetMarkierteQuerKante() == 3;
            CULVerlaufPunktArray& u = seiteA ? kv.m_Verlauf1 : kv.m_Verlauf3;
            for (INT_PTR i = 0; i < u.GetSize(); ++i) {
                PlatziereVerlaufPunkt(u.ElementAt(i), seiteA, d, k, liste);
            }
            FormeMarkierteEcke(block, liste, d);
        }
        // Trimming comes last: it may remove different rows from the two courses, after which
        // index i no longer means the same row in both, as the balancing and the corner shaping
        // require.
        KuerzeEnde(block, liste, d, true);
        KuerzeEnde(block, liste, d, false);
    }
    kv.m_bBerechnet = 1;
}

// ---- Rows in wide gaps ----

void CCxOutlineParameter::FuelleZeilenLuecken(CSubBlockOutl* block) {
    if (block == nullptr || block->m_pKurve == nullptr || block->GetKurve() == nullptr) {
        return;
    }
    const CCurveElement* k = block->m_pKurve;
    const CSpline& kontur = *block->GetKurve();
    CULKantenVerlauf& kv = block->m_ULVerlauf;
    // The row after point i: the next point, or the first row of the
    // sub-block that follows across pair edge 0.
    const auto nachfolger = [&](INT_PTR i, CULVerlaufPunkt& n) {
        if (i + 1 < kv.m_Verlauf1.GetSize()) {
            n = kv.m_Verlauf1.GetAt(i + 1);
            return true;
        }
        const CSubBlockOutl* f = block->GetFortsetzung(0);
        if (f == nullptr || f->m_Zeilen.IsEmpty()) {
            return false;
        }
        const CSubBlockZeile* z =
            f->m_ZeilenRichtung >= 0 ? f->m_Zeilen.GetHead() : f->m_Zeilen.GetTail();
        n.m_Ende1 = z->m_Punkt1;
        n.m_Ende2 = z->m_Punkt2;
        n.m_Pos1 = z->m_Pos1;
        n.m_Pos2 = z->m_Pos2;
        return true;
    };
    const auto luecke = [&](const CULVerlaufPunkt& a, const CULVerlaufPunkt& b) {
        return ::GetZeilenAbstand(kontur, kontur.GetLengthAtPos(a.m_Pos1),
                                  kontur.GetLengthAtPos(a.m_Pos2), kontur.GetLengthAtPos(b.m_Pos1),
                                  kontur.GetLengthAtPos(b.m_Pos2));
    };
    const auto mitte = [&](double a, double b) {
        // Halves the shorter way round the contour. With length 100, both a = 95, b = 5 and a = 5,
        // b = 95 give 0 and not 50.
        const double vor = kontur.GetDistanceBetween(a, b, 1);
        return vor <= 0.5 * kontur.GetLength() ? kontur.AddLength(a, 0.5 * vor)
                                               : kontur.AddLength(b, 0.5 * (kontur.GetLength() - vor));
    };
    for (INT_PTR i = 0; i < kv.m_Verlauf1.GetSize(); ++i) {
        CULVerlaufPunkt n;
        if (!nachfolger(i, n)) {
            continue;
        }
        const CULVerlaufPunkt& a0 = kv.m_Verlauf1.GetAt(i);
        if (!Gesetzt(a0.m_Pos1) || !Gesetzt(a0.m_Pos2) || !Gesetzt(n.m_Pos1) || !Gesetzt(n.m_Pos2)) {
            continue;
        }
        double g = luecke(a0, n);
        while (g > kMaxZeilenLuecke) {
            // Read anew in each round because i has moved on to the row just inserted, and copied
            // because the insertion below may move the array's storage.
            const CULVerlaufPunkt a = kv.m_Verlauf1.GetAt(i);
            const double a1 = kontur.GetLengthAtPos(a.m_Pos1);
            const double a2 = kontur.GetLengthAtPos(a.m_Pos2);
            const double n1 = kontur.GetLengthAtPos(n.m_Pos1);
            const double n2 = kontur.GetLengthAtPos(n.m_Pos2);
            // The side where the row ends lie farther apart is halved, and GetLageAmPunkt supplies
            // the row through that middle. On the other side the ends may almost coincide where
            // the rows fan out.
            const bool seiteA = kontur.GetShortestDistance(a1, n1) >= kontur.GetShortestDistance(a2, n2);
            const double s = seiteA ? mitte(a1, n1) : mitte(n2, a2);
            double aEnde = -1.0;
            double bEnde = -1.0;
            int index = -1;
            uint8_t seite = 0;
            // A middle row that does not exist or lies on an old row end
            // leaves the gap as it is: the loop ends for this gap.
            if (!k->GetLageAmPunkt(s, false, 0.0, aEnde, bEnde, index, seite) || aEnde < 0.0 ||
                bEnde < 0.0) {
                break;
            }
            const double neu = seiteA ? bEnde : aEnde;
            // The new end on the halved side must keep clear of both old ends. Without this a
            // middle row falling on an old one could leave the gap unchanged and the loop would go
            // on inserting it.
            if (kontur.GetShortestDistance(neu, seiteA ? a1 : a2) < kMinNeueZeileAbstand ||
                kontur.GetShortestDistance(neu, seiteA ? n1 : n2) < kMinNeueZeileAbstand) {
                break;
            }
            // The row number, node index and distance are taken over from the row before the gap;
            // ends, positions and point are replaced below.
            CULVerlaufPunkt z = a;
            z.m_Ende1 = kontur.GetPointWrapped(bEnde);
            z.m_Ende2 = kontur.GetPointWrapped(aEnde);
            z.m_Pos1 = kontur.GetPos(bEnde);
            z.m_Pos2 = kontur.GetPos(aEnde);
            // On the marked side the end is set midway between the neighbouring row ends instead
            // of on the contour, while the position keeps its contour place. The point below has
            // to be computed after this.
            if (block->IsMarkiert()) {
                if (block->GetMarkierteQuerKante() == 1) {
                    z.m_Ende1 = (a.m_Ende1 + n.m_Ende1) * 0.5;
                } else {
                    z.m_Ende2 = (a.m_Ende2 + n.m_Ende2) * 0.5;
                }
            }
            z.m_Punkt = (z.m_Ende1 + z.m_Ende2) * 0.5;
            kv.m_Verlauf1.InsertAt(i + 1, z);
            kv.m_Verlauf3.InsertAt(i + 1, z);
            // Steps onto the inserted row, so the next gap is measured from it to n and the outer
            // loop goes on behind it.
            ++i;
            g = luecke(z, n);
        }
    }
}
