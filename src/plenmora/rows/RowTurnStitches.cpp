// The stitches of the turn between two fill rows for the edge kinds that
// stitch it: corner turns, arcs and split travels.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "geometry/FloatLine.h"
#include "geometry/GeoMath.h"
#include "geometry/Spline.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/curves/CurveList.h"
#include "plenmora/parameters/FlaechenParameter.h"
#include "plenmora/rows/RowTurnHelpers.h"
#include "plenmora/scanrows/RasterZeilenRing.h"

namespace {

using namespace row_turn;

// Set by the complex fill: the previous row ends at a fixed point.
constexpr uint32_t kFesterEndpunkt = 0x80;
// Set by the arc ends: the row's start (end) was moved for the arc.
constexpr uint32_t kBogenStart = 0x100;
constexpr uint32_t kBogenEnde = 0x200;
// Set by the arc ends where the arc would have cut across a contour the two
// rows end on (a hole they barely touch): both row ends stay on the contour
// and the turn follows it.
constexpr uint32_t kBogenAmRand = 0x10000;
// Set by the arc ends with kBogenStart where the full arc would reach into a
// hole: how many quarters flatter the arc is made (1 to 3, 0 the full arc).
constexpr uint32_t kBogenFlachBits = 0x60000;
constexpr int kBogenFlachShift = 17;
constexpr int kBogenFlachStufen = 4;

// tan 30 degrees: a row start offset against the previous end by more than
// this part of the row spacing is turned into directly.
constexpr double kTan30 = 0.57735;
// The arc turn is replaced by a plain turn when the previous row did not
// run against the row's start direction within 5 degrees.
constexpr double kBogenWinkel = 0.0872664626;
constexpr double kViertelKreis = 1.570796326795;
// Intermediate points on a curved previous row: search steps and the step
// below which the search ends.
constexpr int kMaxZwischenSchritte = 10;
constexpr double kMinZwischenSchritt = 1.0;

// How far beyond a hole the row ends may take a turn: a needle of the turn
// stays within the first (the row ends' own rounding on the rim), a step
// between two of them within the second, so that a turn along a curved rim
// passes for lying on it.
constexpr double kNadelJenseits = 0.005;
constexpr double kSchrittJenseits = 0.25;
// Beyond a contour that bounds the area, needles and steps of the turn may
// reach as far as this: a regular arc over rows slanting against the
// contour passes it a little.
constexpr double kAussenJenseits = 0.5;
// A step of a turn is checked at this many points between its ends.
constexpr int kSchrittProben = 3;
// A point this near a contour lies on it.
constexpr double kAmRand = 0.25;
// The contour piece a point of a turn is measured against reaches this far
// beyond three times its distance from the row end.
constexpr double kFensterZugabe = 5.0;
// A turn along a contour is split into at most this many stitches.
constexpr int kMaxRandStuecke = 64;

// The half ellipse of an arc turn from p0, left along dir, to q, reached
// against v: the half circle over p0 and q when the turn is regular, and
// never beyond the two rows when their ends are offset. A flatter arc
// bulges the given quarters less (stufe 0 to 3). Hands each arc stitch to
// add.
template <class Add>
void BogenPunkte(const CFloatVect& p0, const CFloatVect& dir, const CFloatVect& q,
                 const CFloatVect& v, double edge, int stufe, Add&& add) {
    const double span = (q - p0).GetLength();
    const CFloatVect centre = (p0 + q) * 0.5;
    const CFloatVect apex = ((p0 + dir * (span / 2.0)) + (q + v * (span / 2.0))) * 0.5;
    const CFloatVect w = (apex - centre) * (double(kBogenFlachStufen - stufe) / kBogenFlachStufen);
    const CFloatVect half = p0 - centre;
    int n = 2;
    if (edge > 0.0) {
        n = std::max(2, RoundToInt(span * kViertelKreis / edge));
    }
    for (int k = 1; k < n; ++k) {
        const double phi = std::numbers::pi * k / n;
        add(centre + half * std::cos(phi) + w * std::sin(phi));
    }
}

// A contour a row ends on, with the side of its direction the area lies on
// and how far a turn may pass it.
struct RandSeite {
    const CSpline* kurve = nullptr;
    int innen = 0;
    double nadel = kNadelJenseits;
    double schritt = kSchrittJenseits;
    // The row end on the contour and its length along it: a point of the
    // turn is measured against the contour piece round it only.
    CFloatVect ende;
    double bei = 0.0;
    // The segment the row end lies on when it is straight, -1 otherwise,
    // and where it starts and ends along the contour: a contour piece
    // within it needs no search for the point nearest to another.
    int gerade = -1;
    double geradeVon = 0.0;
    double geradeBis = 0.0;
    // The other row's end where both rows end on this contour.
    bool mitZweitem = false;
    CFloatVect zweitesEnde;
    double zweitesBei = 0.0;
};

// Tells the first contour of raender the second row's end on it where both
// rows end on one contour.
void TeileEnden(RandSeite (&raender)[2]) {
    if (raender[0].kurve != nullptr && raender[0].kurve == raender[1].kurve) {
        raender[0].mitZweitem = true;
        raender[0].zweitesEnde = raender[1].ende;
        raender[0].zweitesBei = raender[1].bei;
    }
}

// The contour at pos, inward pointing from it into the row; none for an
// island, which the rows sew over, or without a contour.
RandSeite MachRandSeite(CFlaechenParameter& p, const CSplinePos& pos, const CFloatVect& inward) {
    RandSeite out;
    if (pos.segment < 0) {
        return out;
    }
    const CCurveElement* element = p.m_Kurven.FindByNr(pos.tag, false);
    if (element == nullptr || element->IsKind5() || element->m_pFirstRail == nullptr ||
        element->m_pFirstRail->GetSegmentCount() == 0) {
        return out;
    }
    out.innen = Seite(element->m_pFirstRail->GetTangentAtPos(pos).Cross(inward));
    if (out.innen != 0) {
        out.kurve = element->m_pFirstRail;
        out.ende = element->m_pFirstRail->GetPointAtPos(pos);
        out.bei = element->m_pFirstRail->GetLengthAtPos(pos);
        if (element->m_pFirstRail->IsSegmentStraight(pos.segment)) {
            out.gerade = pos.segment;
            out.geradeVon = element->m_pFirstRail->GetLengthAt(0.0, pos.segment);
            out.geradeBis = out.geradeVon + element->m_pFirstRail->GetSegmentLength(pos.segment);
        }
    }
    if (!element->IsHole()) {
        out.nadel = kAussenJenseits;
        out.schritt = kAussenJenseits;
    }
    return out;
}

// How far x lies beyond the contour, out of the area; 0 on the area's side.
double Jenseits(const RandSeite& rand, const CFloatVect& x) {
    if (rand.kurve == nullptr) {
        return 0.0;
    }
    // A point within a hair of the row end lies on the contour: its
    // distance from it is no more than that from the row end.
    const double vomEnde = (x - rand.ende).GetLength();
    if (vomEnde <= 0.5 * kNadelJenseits) {
        return 0.0;
    }
    // The nearest point of a smooth rim to a point r from the row end lies
    // within about r of it along the rim; three times that, and a little
    // more for corners, is searched, the whole contour when that is most of
    // it.
    const CSpline& rim = *rand.kurve;
    const double total = rim.GetLength();
    const double reach = 3.0 * vomEnde + kFensterZugabe;
    // So does one within a hair of the other row's end, when that lies on
    // the piece of the contour searched.
    if (rand.mitZweitem && (x - rand.zweitesEnde).GetLength() <= 0.5 * kNadelJenseits) {
        const double gap = std::fabs(rand.zweitesBei - rand.bei);
        if (!(2.0 * reach < total) || std::min(gap, total - gap) <= reach) {
            return 0.0;
        }
    }
    double t = 0.0;
    int16_t segment = -1;
    double distance = 0.0;
    if (!(2.0 * reach < total)) {
        distance = rim.GetNearestPos(x, &t, &segment);
    } else if (rand.gerade >= 0 && rand.bei - reach >= rand.geradeVon &&
               rand.bei + reach <= rand.geradeBis) {
        // Within one straight segment the nearest point is the foot of x on
        // it, kept to the piece.
        const CFloatVect node = rim.GetPointInSegment(0.0, rand.gerade);
        const CFloatVect along = rim.GetTangent(0.0, rand.gerade);
        const double foot =
            double(along.x) * (double(x.x) - node.x) + double(along.y) * (double(x.y) - node.y);
        t = std::clamp(foot, rand.bei - reach - rand.geradeVon, rand.bei + reach - rand.geradeVon);
        segment = int16_t(rand.gerade);
        distance = (x - rim.GetPointInSegment(t, rand.gerade)).GetLength();
    } else {
        const double from = rand.bei - reach;
        const double to = rand.bei + reach;
        distance = rim.GetNearestPosBetweenLengths(x, &t, &segment, std::max(from, 0.0),
                                                   std::min(to, total), true);
        // A piece across the contour's start is searched in two.
        const double wrapFrom = from < 0.0 ? from + total : 0.0;
        const double wrapTo = to > total ? to - total : 0.0;
        if (from < 0.0 || to > total) {
            double t2 = 0.0;
            int16_t segment2 = -1;
            const double d2 =
                from < 0.0
                    ? rim.GetNearestPosBetweenLengths(x, &t2, &segment2, wrapFrom, total, true)
                    : rim.GetNearestPosBetweenLengths(x, &t2, &segment2, 0.0, wrapTo, true);
            if (segment2 >= 0 && (segment < 0 || d2 < distance)) {
                distance = d2;
                t = t2;
                segment = segment2;
            }
        }
    }
    if (segment < 0 || !(distance > kNadelJenseits)) {
        return 0.0;
    }
    const CSplinePos pos(t, segment);
    const CFloatVect tangent = rand.kurve->GetTangentAtPos(pos);
    const int side = Seite(tangent.Cross(x - rand.kurve->GetPointAtPos(pos)));
    return side != 0 && side != rand.innen ? distance : 0.0;
}

// Calls check for each contour of raender a turn is checked against, until
// one fails; both rows mostly end on one contour, which is checked once.
template <class Check>
bool JederRand(const RandSeite (&raender)[2], Check&& check) {
    for (const RandSeite& rand : raender) {
        if (rand.kurve == nullptr || (&rand == &raender[1] && rand.kurve == raender[0].kurve)) {
            continue;
        }
        if (!check(rand)) {
            return false;
        }
    }
    return true;
}

// Whether a needle at x keeps to the area of the contour.
bool NadelDrin(const RandSeite& rand, const CFloatVect& x) {
    return !(Jenseits(rand, x) > rand.nadel);
}

// Whether the step from a to b does not cut across the contour.
bool SchrittDrin(const RandSeite& rand, const CFloatVect& a, const CFloatVect& b) {
    for (int k = 1; k <= kSchrittProben; ++k) {
        const CFloatVect x = a + (b - a) * (double(k) / (kSchrittProben + 1));
        if (Jenseits(rand, x) > rand.schritt) {
            return false;
        }
    }
    return true;
}

// Whether the turn through the points keeps to the area of both contours:
// no needle beyond a contour, no step cutting across one.
bool WendeBleibtDrin(const RandSeite (&raender)[2], const CFloatVect* points, int count) {
    return JederRand(raender, [&](const RandSeite& rand) {
        for (int i = 0; i < count; ++i) {
            if (!NadelDrin(rand, points[i]) ||
                (i > 0 && !SchrittDrin(rand, points[i - 1], points[i]))) {
                return false;
            }
        }
        return true;
    });
}

// The fewest quarters the arc from p0 to q, after the points before it,
// is made flatter so that it keeps to the area of both contours; -1 when
// even the flattest arc would not.
int BogenStufe(const RandSeite (&raender)[2], const CFloatVect* before, int count,
               const CFloatVect& p0, const CFloatVect& dir, const CFloatVect& q,
               const CFloatVect& v, double edge) {
    CFloatVect turn[kMaxRandStuecke + 4];
    int fest = 0;
    for (int i = 0; i < count; ++i) {
        turn[fest++] = before[i];
    }
    turn[fest++] = p0;
    // The points before the arc, the way into its start and its end are the
    // same however flat the arc: they are checked once, and where they leave
    // the area no arc will do.
    if (!WendeBleibtDrin(raender, turn, fest) ||
        !JederRand(raender, [&](const RandSeite& rand) { return NadelDrin(rand, q); })) {
        return -1;
    }
    for (int stufe = 0; stufe < kBogenFlachStufen; ++stufe) {
        int n = fest;
        BogenPunkte(p0, dir, q, v, edge, stufe, [&](const CFloatVect& x) {
            if (n < kMaxRandStuecke + 3) {
                turn[n++] = x;
            }
        });
        turn[n++] = q;
        // The needles of the arc first: where an arc reaches into a hole,
        // one of them mostly shows it before any step is probed.
        const bool drin = JederRand(raender, [&](const RandSeite& rand) {
            for (int i = fest; i < n - 1; ++i) {
                if (!NadelDrin(rand, turn[i])) {
                    return false;
                }
            }
            for (int i = fest; i < n; ++i) {
                if (!SchrittDrin(rand, turn[i - 1], turn[i])) {
                    return false;
                }
            }
            return true;
        });
        if (drin) {
            return stufe;
        }
    }
    return -1;
}

// Sews the turn from a to b along the contour tag, both lying on it: the
// shorter way round, in pieces of about edge whose steps keep within
// kSchrittJenseits of the contour; b itself is left to the row. False when
// a and b do not both lie on that contour.
bool FolgeRand(CFlaechenParameter& p, int tag, const CFloatVect& a, const CFloatVect& b,
               double edge) {
    const CCurveElement* element = p.m_Kurven.FindByNr(tag, false);
    if (element == nullptr || element->m_pFirstRail == nullptr ||
        element->m_pFirstRail->GetSegmentCount() == 0) {
        return false;
    }
    const CSpline& rim = *element->m_pFirstRail;
    double t = 0.0;
    int16_t segment = -1;
    if (rim.GetNearestPos(a, &t, &segment) > kAmRand || segment < 0) {
        return false;
    }
    const CSplinePos aPos(t, segment, tag);
    if (rim.GetNearestPos(b, &t, &segment) > kAmRand || segment < 0) {
        return false;
    }
    const CSplinePos bPos(t, segment, tag);
    // The pieces are measured forward from the start of the shorter way.
    const double forward = rim.GetDistanceBetweenPos(aPos, bPos, 1);
    const double backward = rim.GetDistanceBetweenPos(aPos, bPos, -1);
    const bool fromA = forward <= backward;
    const CSplinePos& from = fromA ? aPos : bPos;
    const double length = fromA ? forward : backward;
    const auto at = [&](int i, int parts) {
        return rim.GetPointAtPos(rim.MovePos(from, length * (fromA ? i : parts - i) / parts));
    };
    const auto hugs = [&](int parts) {
        for (int i = 0; i < parts; ++i) {
            const CFloatLine chord(at(i, parts), at(i + 1, parts));
            for (int k = 1; k <= kSchrittProben; ++k) {
                const double along = (fromA ? i : parts - i - 1) + double(k) / (kSchrittProben + 1);
                const CFloatVect x = rim.GetPointAtPos(rim.MovePos(from, length * along / parts));
                if (chord.GetDistanceToSegment(x) > kSchrittJenseits) {
                    return false;
                }
            }
        }
        return true;
    };
    int parts = edge > 0.0 ? std::max(1, RoundToInt(length / edge)) : 1;
    while (parts < kMaxRandStuecke && !hugs(parts)) {
        ++parts;
    }
    for (int i = 1; i < parts; ++i) {
        p.AddStich(at(i, parts), 0, true);
    }
    return true;
}

}  // namespace

bool CFlaechenParameter::ZwischenPunkt(CFloatVect& out, const CFloatVect& from,
                                       const CFloatVect& to, double length,
                                       const CZeilenVerbindung& link) {
    const double m = m_MinStichlaenge;
    const double span = (to - from).GetLength();
    if (span < 2.0 * m) {
        return false;
    }
    const double l = std::min(length, span - m);
    out = from;

    if (link.m_pKurve == nullptr) {
        if (IsRandArtEinfach() || HasAbschnittRecord()) {
            out = to + Einheit(from - to) * l;
        } else {
            // On the previous row, l from to, towards the previous row's start.
            const CFloatVect first = link.m_Enden.TopLeft();
            const CFloatVect second = link.m_Enden.BottomRight();
            const CFloatLine line(first, second);
            const CFloatVect foot = line.GetFoot(to);
            const double d = (foot - to).GetLength();
            const double along = d < l ? std::sqrt(l * l - d * d) : 0.0;
            out = foot + Einheit(first - foot) * along;
            const CFloatVect row = second - first;
            const double f = row.Dot(row) > 0.0 ? (out - first).Dot(row) / row.Dot(row) : -1.0;
            if (f < 0.0 || f > 1.0) {
                out = second;
            }
        }
    } else {
        const CSpline& curve = *link.m_pKurve;
        const double lo = std::min(link.m_StartPos, link.m_EndePos);
        const double hi = std::max(link.m_StartPos, link.m_EndePos);
        double position = 0.0;
        curve.GetNearestPos(to, &position, nullptr);
        position = std::clamp(position, lo, hi);
        out = curve.GetPoint(position, -1);
        if ((out - to).GetLength() < l) {
            // Walk back along the previous row towards its start until the
            // point lies about l from to.
            const double towardsStart = link.m_StartPos <= link.m_EndePos ? -1.0 : 1.0;
            double best = position;
            double bestMiss = std::fabs((out - to).GetLength() - l);
            double step = l;
            for (int k = 0; k < kMaxZwischenSchritte && step >= kMinZwischenSchritt; ++k) {
                const double trial = std::clamp(position + towardsStart * step, lo, hi);
                const double distance = (curve.GetPoint(trial, -1) - to).GetLength();
                const double miss = std::fabs(distance - l);
                if (miss < bestMiss) {
                    best = trial;
                    bestMiss = miss;
                }
                if (distance > l) {
                    step *= 0.5;
                } else {
                    position = trial;
                }
            }
            out = curve.GetPoint(best, -1);
        }
    }
    return (out - to).GetLength() >= m && (out - from).GetLength() >= m;
}

void CFlaechenParameter::EckStartStich(CRasterZeilenRing& ring, const CFloatVect& start,
                                       const CFloatVect& second, bool noConnect,
                                       const CZeilenVerbindung& link) {
    CRasterZeile* mp = ring.GetZeile(-1);
    if (mp == nullptr) {
        return;
    }
    const CRasterZeile& M = *mp;
    // Without a previous row in the ring the turn starts at the current point.
    const CRasterZeile* B = ring.GetTaken() >= 2 ? ring.GetZeile(-2) : nullptr;
    const bool fromCurrent = noConnect || B == nullptr;

    CFloatVect s = m_AktPunkt;
    CFloatVect t = m_AktPunkt;
    if (!fromCurrent) {
        if (B->m_pCurve != nullptr) {
            s = t = B->GetEndPoint();
        } else {
            s = B->m_Vector;
            t = B->m_Line.B;
        }
    }
    if ((!fromCurrent && HatFlag(*B, kFesterEndpunkt)) || HatFlag(M, kFesterEndpunkt)) {
        AddStich(s, 0, false);
        return;
    }

    CFloatVect q = Einheit(M.GetEndPoint() - M.GetStartPoint());
    if (q.x < 0.0f) {
        q = q.Negate();
    }
    const CFloatVect n = q.GetNormal();
    const double spacing = std::fabs(n.Dot(t) - n.Dot(start));
    const double o = kTan30 * spacing;
    const double a = q.Dot(start) - q.Dot(s);
    const double c = q.Dot(start) - q.Dot(second);

    // A start well off the previous end is turned into directly; one nearly
    // level with it gets a point halfway.
    const CFloatVect x = std::fabs(a) >= o ? start : (s + start) * 0.5;

    const double e = GetNennStichlaenge();
    const double m = m_MinStichlaenge;
    const CFloatVect last = Punkt(GetLastStich());
    if (((a > 0.0 && c > 0.0) || (a < 0.0 && c < 0.0)) && !noConnect &&
        (last - x).GetLength() > e + m && IsLaengenTeilung(GetTeilung())) {
        bool addS = true;
        if ((last - s).GetLength() < m || (x - s).GetLength() < m || HasAbschnittRecord()) {
            CFloatVect y;
            const double l = std::max((x - last).GetLength() - e, m + 1.0);
            if (ZwischenPunkt(y, last, x, l, link)) {
                s = y;
            } else {
                addS = false;
            }
        }
        if (addS && !HasSchablonenKurve()) {
            AddStich(s, 0, false);
        }
    }
    AddStich(x, 0, false);
}

void CFlaechenParameter::BogenEnden(CRasterZeilenRing& ring) {
    if (ring.GetCount() < 2) {
        return;
    }
    CRasterZeile& M = *ring.GetZeile(0);
    CRasterZeile& N = *ring.GetZeile(1);
    if (HatFlag(M, CRasterZeile::FlagRunEnd) || (M.m_pCurve != nullptr && N.m_pCurve == nullptr)) {
        return;
    }
    const CFloatVect c = (M.GetEndPoint() + N.GetStartPoint()) * 0.5;
    const CFloatVect end = M.GetEndPoint();
    const CFloatVect endLine = M.m_Line.B;
    const double endPos = M.m_dEndPos;
    const CFloatVect startLine = N.m_Line.A;
    const double startPos = N.m_dStartPos;

    if (M.m_pCurve != nullptr) {
        double p = 0.0;
        const double d = M.m_pCurve->GetNearestPos(c, &p, nullptr);
        M.m_dEndPos = p - Laufrichtung(M) * d;
    } else {
        const CFloatVect f = CFloatLine(M.m_Line.A, M.m_Line.B).GetFoot(c);
        M.m_Line.B = f - M.GetEndDirection() * (f - c).GetLength();
    }
    if (N.m_pCurve != nullptr) {
        double p = 0.0;
        const double d = N.m_pCurve->GetNearestPos(c, &p, nullptr);
        N.m_dStartPos = p + Laufrichtung(N) * d;
    } else {
        const CFloatVect f = CFloatLine(N.m_Line.A, N.m_Line.B).GetFoot(c);
        N.m_Line.A = f + N.GetStartDirection() * (f - c).GetLength();
    }
    M.m_nFlags |= kBogenEnde;

    // Where the rows end on a hole whose rim bulges between them, the arc
    // would poke into it: it is made flatter. Where even the flattest arc,
    // or a row end stretched towards it, would reach in (a hole the rows
    // barely touch, its rim nearly along them), or an arc would leave the
    // area across its outer contour, the row ends stay where the rows meet
    // the contour and the turn follows it instead.
    const RandSeite raender[2] = {
        MachRandSeite(*this, M.m_EndCurvePos, M.GetEndDirection().Negate()),
        MachRandSeite(*this, N.m_StartCurvePos, N.GetStartDirection())};
    if (raender[0].kurve != nullptr || raender[1].kurve != nullptr) {
        const int stufe =
            BogenStufe(raender, &end, 1, M.GetEndPoint(), M.GetEndDirection(), N.GetStartPoint(),
                       N.GetStartDirection().Negate(), m_RandStichLaenge);
        if (stufe < 0) {
            M.m_Line.B = endLine;
            M.m_dEndPos = endPos;
            N.m_Line.A = startLine;
            N.m_dStartPos = startPos;
            N.m_nFlags |= kBogenAmRand;
            return;
        }
        N.m_nFlags |= uint32_t(stufe) << kBogenFlachShift;
    }
    N.m_nFlags |= kBogenStart;
}

void CFlaechenParameter::BogenStart(CRasterZeilenRing& ring) {
    CRasterZeile* mp = ring.GetZeile(-1);
    if (mp == nullptr) {
        return;
    }
    CRasterZeile& M = *mp;
    const double r = GetRunAbstand();
    const double edge = m_RandStichLaenge;

    if (HatFlag(M, kBogenAmRand)) {
        // The arc would have cut across the contour both rows end on: the
        // turn follows the contour from the previous row's end, or, off the
        // contour, runs straight into the row start.
        if (ring.GetTaken() >= 2 && m_Stiche.GetSize() > 0) {
            FolgeRand(*this, ring.GetZeile(-2)->m_EndCurvePos.tag, m_AktPunkt, M.GetStartPoint(),
                      edge);
        }
        return;
    }

    CFloatVect q = M.GetStartPoint();
    CFloatVect v = M.GetStartDirection().Negate();
    CFloatVect p0;
    CFloatVect dir;
    int stufe = 0;
    if (HatFlag(M, kBogenStart) && ring.GetTaken() >= 2) {
        const CRasterZeile& B = *ring.GetZeile(-2);
        p0 = B.GetEndPoint();
        dir = B.GetEndDirection();
        stufe = int((M.m_nFlags & kBogenFlachBits) >> kBogenFlachShift);
    } else {
        const int count = m_Stiche.GetSize();
        if (count <= 3) {
            return;
        }
        p0 = Punkt(m_Stiche.GetAt(count - 1));
        dir = Einheit(p0 - Punkt(m_Stiche.GetAt(count - 3)));
        const double cosine = std::clamp(dir.Dot(v), -1.0, 1.0);
        const bool alongRow = dir.GetLength() > 0.0 && std::acos(cosine) < kBogenWinkel;
        // Where the row starts on a hole, the turn made here may not reach
        // into it: the stitches it leaves out shortcut the way the needle
        // came, and the arc bulges beyond the row start. Such a turn is left
        // out, the row starting where it met the hole.
        const RandSeite raender[2] = {
            MachRandSeite(*this, M.m_StartCurvePos, M.GetStartDirection()), RandSeite{}};
        const CFloatVect startLine = M.m_Line.A;
        const double startPos = M.m_dStartPos;
        const uint32_t flags = M.m_nFlags;
        const auto restore = [&] {
            M.m_Line.A = startLine;
            M.m_dStartPos = startPos;
            M.m_nFlags = flags;
        };
        if (!alongRow) {
            // The previous row does not run against this one: no arc, the
            // start is pulled back into the row, as the arc ends are, and the
            // turn is a single stitch. Moved the other way the row would
            // start outside the contour; it never passes the row's end.
            if (!HatFlag(M, kBogenStart)) {
                if (M.m_pCurve != nullptr) {
                    const double back = std::min(r + edge, std::fabs(M.m_dEndPos - M.m_dStartPos));
                    M.m_dStartPos += Laufrichtung(M) * back;
                } else {
                    const double back = std::min(r + edge, (M.m_Line.B - M.m_Line.A).GetLength());
                    M.m_Line.A += M.GetStartDirection() * back;
                }
                M.m_nFlags |= kBogenStart;
            }
            const CFloatVect turn[] = {Punkt(m_Stiche.GetAt(count - 3)), p0 - dir * edge,
                                       M.GetStartPoint()};
            if (raender[0].kurve != nullptr && !WendeBleibtDrin(raender, turn, 3)) {
                restore();
                return;
            }
            RemoveLastStich();
            RemoveLastStich();
            AddStich(p0 - dir * edge, 0, false);
            return;
        }
        double j = r + edge;
        if (!HatFlag(M, kBogenEnde)) {
            const CFloatVect middle = (p0 + q) * 0.5;
            if (M.m_pCurve != nullptr) {
                double position = 0.0;
                j = M.m_pCurve->GetNearestPos(middle, &position, nullptr);
                M.m_dStartPos = position + Laufrichtung(M) * j;
            } else {
                const CFloatVect foot = CFloatLine(M.m_Line.A, M.m_Line.B).GetFoot(middle);
                j = (foot - middle).GetLength();
                M.m_Line.A = foot + M.GetStartDirection() * j;
            }
            q = M.GetStartPoint();
            v = M.GetStartDirection().Negate();
        }
        if (raender[0].kurve != nullptr) {
            const CFloatVect before = Punkt(m_Stiche.GetAt(count - 2));
            stufe = BogenStufe(raender, &before, 1, p0 - dir * j, dir, q, v, edge);
            if (stufe < 0) {
                restore();
                return;
            }
        }
        p0 = p0 - dir * j;
        RemoveLastStich();
    }

    BogenPunkte(p0, dir, q, v, edge, stufe, [this](const CFloatVect& x) { AddStich(x, 0, true); });
}

void CFlaechenParameter::TeileVerbindung(const CFloatVect& from, const CFloatVect& to,
                                         double length) {
    if (!(length > 0.0)) {
        return;
    }
    const double d = (to - from).GetLength();
    if (!(d / length >= 1.5) || !std::isfinite(d)) {
        return;
    }
    const int n = RoundToInt(d / length);
    for (int k = 1; k < n; ++k) {
        AddStich(from + (to - from) * (double(k) / n), 0, true);
    }
}

void CFlaechenParameter::TeileWende(CRasterZeilenRing& ring, const CFloatVect& from,
                                    const CFloatVect& to, double length) {
    const CRasterZeile* M = ring.GetZeile(-1);
    const CRasterZeile* B = ring.GetTaken() >= 2 ? ring.GetZeile(-2) : nullptr;
    if (M != nullptr && B != nullptr && length > 0.0 &&
        B->m_EndCurvePos.tag == M->m_StartCurvePos.tag) {
        RandSeite raender[2] = {
            MachRandSeite(*this, B->m_EndCurvePos, B->GetEndDirection().Negate()),
            MachRandSeite(*this, M->m_StartCurvePos, M->GetStartDirection())};
        TeileEnden(raender);
        if (raender[0].kurve != nullptr || raender[1].kurve != nullptr) {
            // The travel as TeileVerbindung splits it.
            CFloatVect travel[kMaxRandStuecke + 2];
            int count = 0;
            travel[count++] = from;
            const double d = (to - from).GetLength();
            if (d / length >= 1.5 && std::isfinite(d)) {
                const int n = std::min(RoundToInt(d / length), kMaxRandStuecke);
                for (int k = 1; k < n; ++k) {
                    travel[count++] = from + (to - from) * (double(k) / n);
                }
            }
            travel[count++] = to;
            if (!WendeBleibtDrin(raender, travel, count) &&
                FolgeRand(*this, M->m_StartCurvePos.tag, from, to, length)) {
                return;
            }
        }
    }
    TeileVerbindung(from, to, length);
}
