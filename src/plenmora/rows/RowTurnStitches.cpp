// The stitches of the turn between two fill rows for the edge kinds that
// stitch it: corner turns, arcs and split travels.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "geometry/FloatLine.h"
#include "geometry/GeoMath.h"
#include "geometry/Spline.h"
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

    CFloatVect q = M.GetStartPoint();
    CFloatVect v = M.GetStartDirection().Negate();
    CFloatVect p0;
    CFloatVect dir;
    if (HatFlag(M, kBogenStart) && ring.GetTaken() >= 2) {
        const CRasterZeile& B = *ring.GetZeile(-2);
        p0 = B.GetEndPoint();
        dir = B.GetEndDirection();
    } else {
        const int count = m_Stiche.GetSize();
        if (count <= 3) {
            return;
        }
        p0 = Punkt(m_Stiche.GetAt(count - 1));
        dir = Einheit(p0 - Punkt(m_Stiche.GetAt(count - 3)));
        const double cosine = std::clamp(dir.Dot(v), -1.0, 1.0);
        const bool alongRow = dir.GetLength() > 0.0 && std::acos(cosine) < kBogenWinkel;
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
        p0 = p0 - dir * j;
        RemoveLastStich();
    }

    // Half an ellipse from p0 through the apex to q: the half circle over p0
    // and q when the turn is regular, and never beyond the two rows when
    // their ends are offset.
    const double span = (q - p0).GetLength();
    const CFloatVect centre = (p0 + q) * 0.5;
    const CFloatVect apex = ((p0 + dir * (span / 2.0)) + (q + v * (span / 2.0))) * 0.5;
    const CFloatVect w = apex - centre;
    const CFloatVect half = p0 - centre;
    int n = 2;
    if (edge > 0.0) {
        n = std::max(2, RoundToInt(span * kViertelKreis / edge));
    }
    for (int k = 1; k < n; ++k) {
        const double phi = std::numbers::pi * k / n;
        AddStich(centre + half * std::cos(phi) + w * std::sin(phi), 0, true);
    }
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
