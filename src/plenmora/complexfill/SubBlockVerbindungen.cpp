// Neighbour links of the sub-blocks: corners that meet (VerbindeEcken), and
// edges that touch, cutting the longer side where a neighbour's far edge
// meets it and recording the junction (VerbindeKanten).

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "geometry/Spline.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/records/SubBlockOutl.h"

namespace {

// Corners closer than this are tried for a link at all.
constexpr double kEckSuchAbstand = 20.0;
// Direction agreement of two linked edges.
constexpr double kRichtungPaar = 0.98;
// Two cross edges must agree to about 2.6 degrees (the arc cosine of 0.999); as soon as a pair
// edge takes part, kRichtungPaar applies, which allows about 11.5 degrees.
constexpr double kRichtungQuer = 0.999;
// A cross-edge link to a neighbour that is also linked across a pair edge
// stays only when the neighbour is this many tolerances wide there.
constexpr double kBreiteFaktor = 3.0;
// Two pair edges farther apart than the tolerance may still touch when they
// are nearer than this many row spacings.
constexpr double kBeruehrAbstandZeilen = 3.0;
constexpr double kBeruehrSuchFaktor = 1.1;
// Limit for the way along the contour, in multiples of the straight gap between the corners: a gap
// of 5 allows less than 20 of contour.
constexpr double kBeruehrKonturFaktor = 4.0;
constexpr double kKeinAbstand = 1e9;
// Edge touching: the shortest pair edge that can take a neighbour, the
// orientation margins and the parallel test of the far edges.
constexpr double kMinPaarKante = 2.0;
// For unit vectors the side measure has the magnitude 1 + cos of the angle to w, so 2 means
// parallel. A neighbour whose measure is within 0.004 of 2 is rejected, and b's measure must
// exceed a's by kOrientierungAbstand.
constexpr double kOrientierungVoll = 0.004;
constexpr double kOrientierungAbstand = 0.1;
constexpr double kParallel = 0.98;
// Used twice in IstVolleKante: as the largest distance of a far corner from the other far edge
// line, and as the shortest far edge that is taken to define such a line.
constexpr double kAufLinie = 0.1;
// Junction chains: a cross edge turning by more than this ends the straight
// part; branches more than kVerzweigungWinkel degrees apart stay straight.
constexpr double kGeradeDrehung = 0.02;
constexpr double kVerzweigungWinkel = 5.0;
constexpr double kKettenDrehung = 0.02;
// Upper bound of the walk in SammleSeite, on top of its test for sub-blocks already collected.
constexpr int kMaxKettenSchritte = 1000;

// The corner at the other end of an edge. A pair edge joins 0-1 or 2-3 (bit 0 flips), a cross edge
// 0-2 or 1-3 (bit 1 flips): corner 1 gives 0 over its pair edge and 3 over its cross edge.
int16_t AndereEcke(int16_t ecke, int16_t kante) {
    return int16_t(ecke ^ (IsGeradeKante(kante) ? 1 : 2));
}

// The direction of an edge seen from a corner: towards the pair edge's other
// corner, or along the contour side away from the corner.
CFloatVect KantenRichtung(const CSubBlockOutl* b, int16_t ecke, int16_t kante) {
    if (IsGeradeKante(kante)) {
        return Einheit(b->GetEckPunkt(int16_t(ecke ^ 1)) - b->GetEckPunkt(ecke));
    }
    return b->GetSeitenRichtung(ecke);
}

// The row spacing of the chord at a corner.
double AbstandAnEcke(const CSubBlockOutl* b, int16_t ecke) {
    // Corners 0 and 1 lie on the first chord, 2 and 3 on the chord behind the last curve, so
    // curves 3 to 5 use node 3 or node 6.
    const int index = ecke < 2 ? b->m_ErsteKurve : b->m_LetzteKurve + 1;
    return b->m_pKurve->m_Nodes.GetAt(index).GetZeilenAbstand();
}

// Two pair edges whose corners lie between the tolerance and the search
// distance apart touch when b's contour comes back within the tolerance of
// a's corner close by along the contour.
bool PaarKantenBeruehren(const CSubBlockOutl* a, int16_t i, const CSubBlockOutl* b, int16_t j,
                         double d) {
    CFloatVect ua = a->GetEckPunkt(int16_t(i ^ 1)) - a->GetEckPunkt(i);
    CFloatVect ub = b->GetEckPunkt(int16_t(j ^ 1)) - b->GetEckPunkt(j);
    // After the flip at corners 1 and 2 the edge vectors run 0 to 1 and 3 to 2, which is one sense
    // of rotation round the sub-block. That lets a single sign test on the cross product serve for
    // all four corners.
    if (i == 1 || i == 2) {
        ua = ua.Negate();
    }
    if (j == 1 || j == 2) {
        ub = ub.Negate();
    }
    // The step from a's corner to b's corner must lie on the same, negative side of both edges; a
    // zero cross product is refused too.
    const CFloatVect zwischen = b->GetEckPunkt(j) - a->GetEckPunkt(i);
    if (!(ua.Cross(zwischen) < 0.0 && ub.Cross(zwischen) < 0.0)) {
        return false;
    }
    if (!(d < kBeruehrAbstandZeilen * AbstandAnEcke(a, i))) {
        return false;
    }
    const CSpline* kontur = b->GetKurve();
    if (kontur == nullptr || kontur->GetSegmentCount() == 0) {
        return false;
    }
    CSPArray treffer;
    const int letztes = kontur->GetSegmentCount() - 1;
    kontur->FindNearPositions(a->GetEckPunkt(i), treffer, 0, 0.0, letztes,
                              kontur->GetSegmentLength(letztes), kBeruehrSuchFaktor);
    // Of the near positions, the one with the shortest way along the contour to a's corner is
    // kept. besteLaenge stays -1 when there is no hit, which the return statement turns into
    // false.
    double besterAbstand = kKeinAbstand;
    double besteLaenge = -1.0;
    for (INT_PTR k = 0; k < treffer.GetSize(); ++k) {
        const double s = kontur->GetLengthAtPos(treffer[k]);
        const double abstand = kontur->GetShortestDistance(s, a->m_EckLaenge[i]);
        if (abstand < besterAbstand) {
            besterAbstand = abstand;
            besteLaenge = s;
        }
    }
    return besteLaenge >= 0.0 && besterAbstand < kBeruehrKonturFaktor * d &&
           (kontur->GetPoint(besteLaenge, -1) - a->GetEckPunkt(i)).GetLength() < GetCxToleranz();
}

// The side measure of a contour direction against the pair edge direction w.
double SeitenMass(const CFloatVect& d, const CFloatVect& w) {
    // Grades the angle between d and w and notes the side in the sign. For unit vectors the
    // magnitude is 1 + d·w: 0 when opposite, 1 at right angles, 2 when parallel; it is positive
    // when the normal of d does not point along w. Two measures with a negative product therefore
    // lie on different sides of w.
    return d.GetNormal().Dot(w) <= 0.0 ? d.Dot(w) + 1.0 : -d.Dot(w) - 1.0;
}

// No other corner of a lies nearer b's corner j, and none of b nearer a's i.
bool IstNaechstesPaar(const CSubBlockOutl* a, int16_t i, const CSubBlockOutl* b, int16_t j) {
    // Compared with a strict less-than, so another corner at exactly the same distance does not
    // disqualify the pair.
    const double d = (a->GetEckPunkt(i) - b->GetEckPunkt(j)).GetLength();
    for (int16_t k = 0; k < 4; ++k) {
        if (k != i && (a->GetEckPunkt(k) - b->GetEckPunkt(j)).GetLength() < d) {
            return false;
        }
        if (k != j && (b->GetEckPunkt(k) - a->GetEckPunkt(i)).GetLength() < d) {
            return false;
        }
    }
    return true;
}

// The far pair edges of a (i ^ 2 to i ^ 3) and b run along the line through
// their far corners, or one far corner lies on the other's far edge line.
bool IstVolleKante(const CSubBlockOutl* a, int16_t i, const CSubBlockOutl* b, int16_t j) {
    const CFloatVect pa = a->GetEckPunkt(int16_t(i ^ 2));
    const CFloatVect pb = b->GetEckPunkt(int16_t(j ^ 2));
    const CFloatVect fa = a->GetEckPunkt(int16_t(i ^ 3)) - pa;
    const CFloatVect fb = b->GetEckPunkt(int16_t(j ^ 3)) - pb;
    const CFloatVect l = Einheit(pb - pa);
    if (std::abs(Einheit(fa).Dot(l)) >= kParallel && std::abs(Einheit(fb).Dot(l)) >= kParallel) {
        return true;
    }
    // A very short far edge gives no reliable line direction, so the distance test below needs
    // both edges to be at least kAufLinie long.
    if (fa.GetLength() < kAufLinie || fb.GetLength() < kAufLinie) {
        return false;
    }
    return CFloatLine(pa, pa + fa).GetDistanceToLine(pb) < kAufLinie ||
           CFloatLine(pb, pb + fb).GetDistanceToLine(pa) < kAufLinie;
}

// The whole chain and the straight part of one side of a junction, from the
// side's sub-block outwards across the pair edges of continuing sub-blocks.
void SammleSeite(CSubBlockOutl* start, int16_t ecke, CTypedObList<CSubBlockOutl>& ganz,
                 CTypedObList<CSubBlockOutl>& gerade, CSubBlockOutl*& letzter,
                 int16_t& letzteEcke) {
    // The starting sub-block enters both lists before the walk, so each side holds at least one
    // entry.
    ganz.AddTail(start);
    gerade.AddTail(start);
    const CFloatVect d0 = Einheit(start->GetKantenVektor(GetQuerKante(ecke)));
    bool geradeWeiter = true;
    CSubBlockOutl* b = start;
    int16_t c = int16_t(ecke ^ 2);
    for (int schritt = 0; schritt < kMaxKettenSchritte; ++schritt) {
        const int16_t pe = GetGegenKantenPaar(c);
        int16_t nc = -1;
        int16_t ne = -1;
        CSubBlockOutl* n = b->GetEckenData(c, pe, nc, ne);
        // The step is taken when the corner link at c and the neighbour across the whole edge pe
        // are the same sub-block. Looking n up in ganz stops the walk on a closed ring.
        if (n == nullptr || n != b->GetNachbarUeberKante(pe, nullptr) || ganz.Find(n) != nullptr) {
            break;
        }
        ganz.AddTail(n);
        const CFloatVect d = Einheit(n->GetKantenVektor(GetQuerKante(nc)));
        // Each cross edge is compared with the first one, not with its predecessor, so a slow bend
        // adds up; 0.02 is about 1.1 degrees. The absolute value accepts edges running the
        // opposite way. Once the flag drops, gerade takes no more sub-blocks, even if a later one
        // is parallel again.
        geradeWeiter = geradeWeiter && std::abs(d.Cross(d0)) <= kGeradeDrehung;
        if (geradeWeiter) {
            gerade.AddTail(n);
        }
        b = n;
        c = int16_t(nc ^ 2);
    }
    // The end of the whole chain, not of the straight part: ErzeugeVerzweigung compares these ends
    // to decide which of the two lists becomes the branch.
    letzter = b;
    letzteEcke = c;
}

}  // namespace

// Stores the two edges as flag bits: KantenPaar says that a mark exists, the other two bits tell
// edge 2 from any other pair edge and edge 3 from any other cross edge. Marking (2, 1) sets
// KantenPaar and KantenPaarGerade.
void CSubBlockOutl::SetMarkierteEcke(int16_t paarKante, int16_t querKante) {
    ClearMarkierteEcke();
    m_Flags |= KantenPaar;
    if (paarKante == 2) {
        m_Flags |= KantenPaarGerade;
    }
    if (querKante == 3) {
        m_Flags |= KantenPaarQuer;
    }
}

// Links corner ca of a with cb of b across the edges that lead to ca2 and cb2. The link is entered
// on both sides or not at all: every refusal comes before the first change, so false leaves the
// existing links as they were.
bool CSubBlockListOutl::VerbindeEckenPaar(CSubBlockOutl* a, CSubBlockOutl* b, int16_t ca,
                                          int16_t ca2, int16_t cb, int16_t cb2) {
    const int16_t ea = GetKanteZwischenEcken(ca, ca2);
    const int16_t eb = GetKanteZwischenEcken(cb, cb2);
    if (a == nullptr || b == nullptr || ea < 0 || eb < 0) {
        return false;
    }
    // One edge has to begin at its corner and the other to end there, so that the two run in
    // opposite directions along the shared line.
    if (IsKantenAnfang(ca, ea) == IsKantenAnfang(cb, eb)) {
        return false;
    }
    // A sub-block may meet itself across its pair edges when the contour between the corners is at
    // least four times the straight gap. With a gap of 2, a contour of 7 is refused and one of 8
    // passes; this keeps the near ends of a short piece apart.
    if (a == b && IsGeradeKante(ea) && IsGeradeKante(eb) && a->GetKurve() != nullptr) {
        const double kontur =
            a->GetKurve()->GetDistanceBetween(a->m_EckLaenge[cb], a->m_EckLaenge[ca], 1);
        if (kontur < 4.0 * (a->GetEckPunkt(ca) - a->GetEckPunkt(cb)).GetLength()) {
            return false;
        }
    }
    const double abstand = (a->GetEckPunkt(ca) - b->GetEckPunkt(cb)).GetLength();
    // An existing link holds against the new one if its partner has the same curve number as the
    // new partner, whatever the distance, or if it is strictly closer. Otherwise it gives way: an
    // old partner of another curve at 0.3 is replaced by a new one at 0.2.
    auto verweigert = [abstand](const CSubBlockOutl* x, int16_t cx, int16_t ex,
                                const CSubBlockOutl* neu) {
        int16_t oc = -1;
        int16_t oe = -1;
        const CSubBlockOutl* alt = x->GetEckenData(cx, ex, oc, oe);
        return alt != nullptr && (alt->GetKurvenNr() == neu->GetKurvenNr() ||
                                  (alt->GetEckPunkt(oc) - x->GetEckPunkt(cx)).GetLength() < abstand);
    };
    if (verweigert(a, ca, ea, b) || verweigert(b, cb, eb, a)) {
        return false;
    }
    // The previous partners lose their back links first; otherwise they would still point at a or
    // b, whose slots are overwritten below.
    for (auto [x, cx, ex] : {std::tuple{a, ca, ea}, std::tuple{b, cb, eb}}) {
        int16_t oc = -1;
        int16_t oe = -1;
        if (CSubBlockOutl* alt = x->GetEckenData(cx, ex, oc, oe)) {
            alt->ClearEckenData(oc, oe);
        }
    }
    a->SetEckenData(ca, ea, b, cb, eb);
    b->SetEckenData(cb, eb, a, ca, ea);
    return true;
}

// Links are mutual, so the inner loop starts behind a and takes each pair of sub-blocks once.
// Double links can be judged when all corners are done, hence the cleanup at the end.
void CSubBlockListOutl::VerbindeEcken() {
    const double t = GetCxToleranz();
    // The larger of the two, so that a tolerance above 20 does not lose corners that count as
    // meeting.
    const double suchAbstand = std::max(kEckSuchAbstand, t);
    for (POSITION pa = GetHeadPosition(); pa != nullptr;) {
        CSubBlockOutl* a = GetNext(pa);
        for (POSITION pb = pa; pb != nullptr;) {
            CSubBlockOutl* b = GetNext(pb);
            for (int16_t i = 0; i < 4; ++i) {
                for (int16_t j = 0; j < 4; ++j) {
                    const double d = (a->GetEckPunkt(i) - b->GetEckPunkt(j)).GetLength();
                    if (d < suchAbstand) {
                        VerbindeEckenKanten(a, i, b, j, d);
                    }
                }
            }
        }
    }
    LoescheDoppelteQuerLinks();
}

// Makes at most one link for the two corners. Pair edges come first in both arrays and so have
// precedence over cross edges; a refusal by VerbindeEckenPaar just moves on to the next
// combination.
bool CSubBlockListOutl::VerbindeEckenKanten(CSubBlockOutl* a, int16_t i, CSubBlockOutl* b,
                                            int16_t j, double d) {
    const double t = GetCxToleranz();
    int16_t kantenA[2];
    int16_t kantenB[2];
    int na = 0;
    int nb = 0;
    // The pair edge is a candidate only while it is open. The cross edge is entered regardless,
    // and VerbindeEckenPaar decides whether an older link there gives way.
    if (a->IsKanteOffen(GetGegenKantenPaar(i))) {
        kantenA[na++] = GetGegenKantenPaar(i);
    }
    kantenA[na++] = GetQuerKante(i);
    if (b->IsKanteOffen(GetGegenKantenPaar(j))) {
        kantenB[nb++] = GetGegenKantenPaar(j);
    }
    kantenB[nb++] = GetQuerKante(j);
    for (int x = 0; x < na; ++x) {
        for (int y = 0; y < nb; ++y) {
            const int16_t ea = kantenA[x];
            const int16_t eb = kantenB[y];
            const bool beidePaar = IsGeradeKante(ea) && IsGeradeKante(eb);
            bool beruehrt = false;
            // Beyond the tolerance nothing but two pair edges can still be linked, and then the
            // contour has to confirm the touch.
            if (d >= t) {
                if (!beidePaar || !PaarKantenBeruehren(a, i, b, j, d)) {
                    continue;
                }
                beruehrt = true;
            }
            const double grenze =
                (IsGeradeKante(ea) || IsGeradeKante(eb) || beruehrt) ? kRichtungPaar : kRichtungQuer;
            // Both directions are taken outwards from the meeting corner, so edges that lie side
            // by side point the same way and their dot product is close to +1, not -1.
            if (!(KantenRichtung(a, i, ea).Dot(KantenRichtung(b, j, eb)) > grenze)) {
                continue;
            }
            if (VerbindeEckenPaar(a, b, i, AndereEcke(i, ea), j, AndereEcke(j, eb))) {
                return true;
            }
        }
    }
    return false;
}

// Looks for neighbours linked to a across a cross edge and across a pair edge at once. The cross
// link survives if the two links reach n at different pair edges and n's side there is at least
// three tolerances long, for example 1.5 at a tolerance of 0.5.
void CSubBlockListOutl::LoescheDoppelteQuerLinks() {
    const double t = GetCxToleranz();
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        CSubBlockOutl* a = GetNext(pos);
        for (int16_t i = 0; i < 4; ++i) {
            int16_t nc = -1;
            int16_t ne = -1;
            CSubBlockOutl* n = a->GetEckenData(i, GetQuerKante(i), nc, ne);
            if (n == nullptr) {
                continue;
            }
            for (int16_t k = 0; k < 4; ++k) {
                int16_t mc = -1;
                int16_t me = -1;
                if (a->GetEckenData(k, GetGegenKantenPaar(k), mc, me) != n) {
                    continue;
                }
                const bool bleibt = GetGegenKantenPaar(nc) != GetGegenKantenPaar(mc) &&
                                    n->GetSeitenLaenge(GetQuerKante(nc)) >= kBreiteFaktor * t;
                if (!bleibt) {
                    // Both directions are cleared together to keep links mutual. The search over k
                    // ends here because the link it was testing is gone.
                    a->ClearEckenData(i, GetQuerKante(i));
                    n->ClearEckenData(nc, ne);
                    break;
                }
            }
        }
    }
}

void CSubBlockListOutl::VerbindeKanten() {
    for (POSITION pa = GetHeadPosition(); pa != nullptr;) {
        CSubBlockOutl* a = GetNext(pa);
        // Starts at the head, unlike VerbindeEcken: the check treats a and b differently, for
        // instance in the minimum length of a's pair edge, so (a, b) and (b, a) can give different
        // answers.
        for (POSITION pb = GetHeadPosition(); pb != nullptr;) {
            CSubBlockOutl* b = GetNext(pb);
            if (a == b) {
                continue;
            }
            for (int16_t i = 0; i < 4; ++i) {
                for (int16_t j = 0; j < 4; ++j) {
                    PruefeKantenNachbarschaft(a, i, b, j);
                }
            }
        }
    }
}

// Tests whether corner i of a and corner j of b begin a common cross edge, then links it fully or
// cuts the longer sub-block. True means the touch was accepted, even if VerbindeEckenPaar refused
// the links.
bool CSubBlockListOutl::PruefeKantenNachbarschaft(CSubBlockOutl* a, int16_t i, CSubBlockOutl* b,
                                                  int16_t j) {
    const double t = GetCxToleranz();
    // Leaves the combinations where i and j differ in exactly one bit: corner 0 can meet 1 or 2,
    // but not 0 or 3.
    if (i == j || i == (j ^ 3)) {
        return false;
    }
    if (!((a->GetEckPunkt(i) - b->GetEckPunkt(j)).GetLength() < t)) {
        return false;
    }
    const CFloatVect ua = a->GetEckPunkt(int16_t(i ^ 1)) - a->GetEckPunkt(i);
    const CFloatVect ub = b->GetEckPunkt(int16_t(j ^ 1)) - b->GetEckPunkt(j);
    // Seen from the common corner the pair edges must not point the same way; they continue each
    // other instead of overlapping.
    if (ua.Dot(ub) > 0.0 || ua.GetLength() < kMinPaarKante) {
        return false;
    }
    const CFloatVect w = Einheit(ua);
    const double ma = SeitenMass(a->GetSeitenRichtung(i), w);
    const double mb = SeitenMass(b->GetSeitenRichtung(j), w);
    if (ma * mb < 0.0 || std::abs(std::abs(mb) - 2.0) < kOrientierungVoll ||
        std::abs(mb) < std::abs(ma) + kOrientierungAbstand || !IstNaechstesPaar(a, i, b, j)) {
        return false;
    }
    const int16_t i2 = int16_t(i ^ 2);
    const int16_t j2 = int16_t(j ^ 2);
    if (IstVolleKante(a, i, b, j)) {
        // The two calls swap near and far corner and so link the same cross edges at both ends.
        VerbindeEckenPaar(a, b, i, i2, j, j2);
        VerbindeEckenPaar(a, b, i2, i, j2, j);
        ErzeugeVerzweigung(a, i, b, j);
        return true;
    }
    // A T-junction: the sub-block with the longer far edge is cut where the
    // other's far edge line meets it.
    const double la = (a->GetEckPunkt(int16_t(i ^ 3)) - a->GetEckPunkt(i2)).GetLength();
    const double lb = (b->GetEckPunkt(int16_t(j ^ 3)) - b->GetEckPunkt(j2)).GetLength();
    // At equal length b is the one to be cut.
    const bool schneideA = la > lb;
    CSubBlockOutl* x = schneideA ? a : b;
    CSubBlockOutl* y = schneideA ? b : a;
    const int16_t cx = schneideA ? i : j;
    const int16_t cy = schneideA ? j : i;
    const CFloatVect fern = y->GetEckPunkt(int16_t(cy ^ 2));
    const double s = GetAnschlussLaenge(
        x, cx, fern, y->GetEckPunkt(int16_t(cy ^ 3)) - fern);
    // The far edge line does not meet x's side, so there is no place to cut: the near corners are
    // linked and no junction is recorded.
    if (s < 0.0) {
        VerbindeEckenPaar(a, b, i, i2, j, j2);
        return true;
    }
    CSubBlockOutl* neu = TeileAnKonturPos(x->m_pKurve, s, false);
    if (neu == nullptr) {
        VerbindeEckenPaar(a, b, i, i2, j, j2);
        // Without a cut the junction is still recorded if the meeting point on the contour
        // coincides, within the tolerance, with y's far corner.
        if ((x->GetKurve()->GetPoint(s, -1) - fern).GetLength() < t) {
            ErzeugeVerzweigung(a, i, b, j);
        }
        return true;
    }
    // The part of x at corner cx now ends at the cut: its cross edge and y's
    // cross edge are linked at both ends.
    CSubBlockOutl* teil = cx < 2 ? x : neu;
    VerbindeEckenPaar(teil, y, cx, int16_t(cx ^ 2), cy, int16_t(cy ^ 2));
    VerbindeEckenPaar(teil, y, int16_t(cx ^ 2), cx, int16_t(cy ^ 2), cy);
    // The part next to y becomes side A of the junction, whether it came from a or from b.
    if (teil == x) {
        ErzeugeVerzweigung(x, cx, y, cy);
    } else {
        ErzeugeVerzweigung(neu, cx, y, cy);
    }
    return true;
}

// Contour length at which the line through punkt along richtung crosses the block's side at the
// given corner, or -1 if there is none. Odd corners read the forward lengths of the chords, even
// corners the backward ones.
double CSubBlockListOutl::GetAnschlussLaenge(const CSubBlockOutl* block, int16_t ecke,
                                             const CFloatVect& punkt, const CFloatVect& richtung) {
    const CCurveElement* e = block->m_pKurve;
    if (e == nullptr || e->m_pFirstRail == nullptr || richtung.GetLength() <= 0.0) {
        return -1.0;
    }
    const CSpline& kontur = *e->m_pFirstRail;
    const bool bSeite = (ecke & 1) != 0;
    auto laenge = [&](int k) {
        const CCurveNode& n = e->m_Nodes.GetAt(k);
        return bSeite ? n.m_dForward : n.m_dBackward;
    };
    auto seite = [&](double s) { return richtung.Cross(kontur.GetPoint(s, -1) - punkt); };
    const CFloatLine linie(punkt, punkt + richtung);
    for (int k = block->m_ErsteKurve; k <= block->m_LetzteKurve; ++k) {
        const double s1 = laenge(k);
        const double s2 = laenge(k + 1);
        // Equal signs mean both chord ends lie on the same side of the line. A product of zero,
        // with a chord end on the line, counts as a crossing. The first interval that passes
        // decides the result; later ones are not tried.
        if (seite(s1) * seite(s2) > 0.0) {
            continue;
        }
        CXSplineLineArray treffer;
        if (kontur.IntersectLine(linie, 0, treffer, -1, -1) < 0) {
            return -1.0;
        }
        // The backward side is run through against the order of the chords, so its bounds are
        // swapped. The line can cross the contour elsewhere too, and hits outside this interval
        // are skipped.
        const double von = bSeite ? s1 : s2;
        const double bis = bSeite ? s2 : s1;
        for (INT_PTR h = treffer.GetSize() - 1; h >= 0; --h) {
            const double s = kontur.GetLengthAtPos(treffer[h].GetPos());
            if (kontur.IsLengthBetween(s, von, bis)) {
                return s;
            }
        }
        return -1.0;
    }
    return -1.0;
}

// Collects the chains on both sides of the junction and picks the branches: the whole chains if
// their outer ends line up, otherwise the straight parts. The node goes to m_Verzweigungen or is
// deleted here.
void CSubBlockListOutl::ErzeugeVerzweigung(CSubBlockOutl* a, int16_t i, CSubBlockOutl* b,
                                           int16_t j) {
    auto* knoten = new CSubBlockVerzweigung;
    CTypedObList<CSubBlockOutl> ganzA;
    CTypedObList<CSubBlockOutl> ganzB;
    CSubBlockOutl* la = nullptr;
    CSubBlockOutl* lb = nullptr;
    int16_t ca = -1;
    int16_t cb = -1;
    SammleSeite(a, i, ganzA, knoten->m_GeradeA, la, ca);
    SammleSeite(b, j, ganzB, knoten->m_GeradeB, lb, cb);
    const CFloatVect va = la->GetKantenVektor(GetGegenKantenPaar(ca));
    CFloatVect vb = lb->GetKantenVektor(GetGegenKantenPaar(cb));
    // Ends that lie at different pair edges have edge vectors of opposite sense; turning one round
    // makes the angle comparable.
    if (GetGegenKantenPaar(ca) != GetGegenKantenPaar(cb)) {
        vb = vb.Negate();
    }
    const CFloatVect pa = la->GetEckPunkt(ca);
    // The order matters: the zero length test comes before a line is built from va. Ends that are
    // nearly parallel but offset by the tolerance or more also fall back to the straight parts.
    const bool gerade = std::abs(va.GetAngleTo(vb)) >= kVerzweigungWinkel ||
                        va.GetLength() <= 0.0 ||
                        CFloatLine(pa, pa + va).GetDistanceToLine(lb->GetEckPunkt(cb)) >=
                            GetCxToleranz();
    const CTypedObList<CSubBlockOutl>& zweigA = gerade ? knoten->m_GeradeA : ganzA;
    const CTypedObList<CSubBlockOutl>& zweigB = gerade ? knoten->m_GeradeB : ganzB;
    for (POSITION pos = zweigA.GetHeadPosition(); pos != nullptr;) {
        knoten->m_ZweigA.AddTail(zweigA.GetNext(pos));
    }
    for (POSITION pos = zweigB.GetHeadPosition(); pos != nullptr;) {
        knoten->m_ZweigB.AddTail(zweigB.GetNext(pos));
    }
    knoten->m_EckeA = i;
    knoten->m_EckeB = j;
    if (knoten->m_GeradeA.IsEmpty() || knoten->m_GeradeB.IsEmpty()) {
        delete knoten;
        return;
    }
    m_Verzweigungen.AddTail(knoten);
    // Differing tails mean that a branch reaches beyond its straight part; only then is the link
    // at its outer end examined.
    if (knoten->m_ZweigA.GetTail() != knoten->m_GeradeA.GetTail() ||
        knoten->m_ZweigB.GetTail() != knoten->m_GeradeB.GetTail()) {
        VerschiebeFernenLink(*knoten);
    }
}

// Looks for a sub-block zb that is linked to both corners of one branch's outer pair edge although
// the other branch ends at one of them, and hands that corner over. Both role assignments are
// tried, and the first that fits ends the search.
void CSubBlockListOutl::VerschiebeFernenLink(CSubBlockVerzweigung& knoten) {
    const double t = GetCxToleranz();
    for (int seite = 0; seite < 2; ++seite) {
        CSubBlockOutl* x = seite == 0 ? knoten.m_ZweigA.GetTail() : knoten.m_ZweigB.GetTail();
        CSubBlockOutl* y = seite == 0 ? knoten.m_ZweigB.GetTail() : knoten.m_ZweigA.GetTail();
        // The xor with 3 gives the corner diagonally opposite the junction corner: corner 0 gives
        // 3, and cs ^ 1 is then 2, the other end of the same pair edge.
        const int16_t cs = int16_t((seite == 0 ? knoten.m_EckeA : knoten.m_EckeB) ^ 3);
        const int16_t co = int16_t((seite == 0 ? knoten.m_EckeB : knoten.m_EckeA) ^ 3);
        const int16_t pes = GetGegenKantenPaar(cs);
        const int16_t peo = GetGegenKantenPaar(co);
        int16_t z1 = -1;
        int16_t e1 = -1;
        int16_t z = -1;
        int16_t e2 = -1;
        CSubBlockOutl* zb = x->GetEckenData(cs, pes, z1, e1);
        CSubBlockOutl* zb2 = x->GetEckenData(int16_t(cs ^ 1), pes, z, e2);
        if (zb == nullptr || zb != zb2 || e1 != e2 || !IsGeradeKante(e1)) {
            continue;
        }
        // y's outer edge must be free at both corners, so the new link displaces nothing on y.
        if (y->GetNachbar(co, peo) != nullptr || y->GetNachbar(int16_t(co ^ 1), peo) != nullptr) {
            continue;
        }
        if (!zb->GetEckPunkt(z).IsNear(y->GetEckPunkt(co), t)) {
            continue;
        }
        if (!(std::abs(y->GetKantenVektor(peo).Cross(zb->GetKantenVektor(e1))) < kKettenDrehung)) {
            continue;
        }
        const CFloatVect dz = zb->GetEckPunkt(int16_t(z ^ 1)) - zb->GetEckPunkt(z);
        const CFloatVect dy = y->GetEckPunkt(int16_t(co ^ 1)) - y->GetEckPunkt(co);
        if (!(dz.Dot(dy) > 0.0)) {
            continue;
        }
        // x keeps its link at cs and gives up the one at cs ^ 1. The slot of zb at z needs no
        // clearing, as it is overwritten with y, and the link is mutual again.
        x->ClearEckenData(int16_t(cs ^ 1), pes);
        y->SetEckenData(co, peo, zb, z, e1);
        zb->SetEckenData(z, e1, y, co, peo);
        return;
    }
}
