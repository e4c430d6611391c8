// Feeding the fill rows to the row placement: shortening, pull compensation
// and the fringe ends of the rows.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "geometry/FloatLine.h"
#include "geometry/Spline.h"
#include "platform/core/CrtRand.h"
#include "plenmora/parameters/FlaechenParameter.h"
#include "plenmora/parameters/PlenmoraState.h"
#include "plenmora/scanrows/HashList.h"
#include "plenmora/scanrows/RasterZeilenRing.h"

namespace {

// Link values of a row record: how its end is shortened.
constexpr intptr_t kNichtKuerzen = 0;
constexpr intptr_t kKuerzenZwei = 1;  // towards the row two places ahead
constexpr intptr_t kKuerzenVier = 2;  // more, towards the row four places ahead

// Set by the complex fill: no shortening at this row nor two rows later.
constexpr uint32_t kNieKuerzen = 0x40;

// Thresholds of the shortening decision, per unit of the row's shortening
// percent and of the current scale.
constexpr double kSchwelleEinzeln = 0.0045;
constexpr double kSchwelleZwei = 0.009;
constexpr double kSchwelleVier = 0.0055;
// The scale while shortening is under way: it widens the thresholds.
constexpr float kSkalaAktiv = 1.4f;

// Consecutive random fringe draws differ at least this much, so that the
// fringe of neighbouring rows is clearly irregular.
constexpr int kFransenAbstand = 3000;
// The draws are bounded; the generator leaves the forbidden bands long
// before this.
constexpr int kMaxFransenZuege = 10000;

// The rows ring[-2], ring[0], ring[2], ring[4] run the same way; how strongly
// the ends of y converge towards those of x: the distance of y's end from x's
// line over that of y's start.
double Konvergenz(const CRasterZeile& x, const CRasterZeile& y) {
    const CFloatLine line(x.m_Line.A, x.m_Line.B);
    const double start = std::max(line.GetDistanceToLine(y.m_Line.A), 0.001);
    return line.GetDistanceToLine(y.m_Line.B) / start;
}

// Points whose coordinates all lie below this size have a finite foot on
// the line through two of them, and a finite offset from it: the foot lies
// no farther from the point than the line's points do, and the rounding of
// its computation stays far below the float range.
constexpr float kRowFeedingEndlicheGroesse = 1e15f;

// False also for a coordinate that is not a number.
bool RowFeedingKlein(const CFloatVect& v) {
    return std::fabs(v.x) < kRowFeedingEndlicheGroesse &&
           std::fabs(v.y) < kRowFeedingEndlicheGroesse;
}

bool RowFeedingEndlich(const CFloatVect& v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Whether Konvergenz(x, y) is surely above 0, told without the two lengths:
// with every coordinate of the offsets from the two feet finite, the start
// distance is finite, and the ratio is above 0 exactly when y's end lies off
// x's line. False also where this does not tell (an offset not finite). For
// rows of ordinary size the start offset is finite without computing it.
bool RowFeedingKonvergenzPositiv(const CRasterZeile& x, const CRasterZeile& y) {
    const CFloatLine line(x.m_Line.A, x.m_Line.B);
    const bool klein = RowFeedingKlein(x.m_Line.A) && RowFeedingKlein(x.m_Line.B) &&
                       RowFeedingKlein(y.m_Line.A) && RowFeedingKlein(y.m_Line.B);
    if (!klein && !RowFeedingEndlich(line.GetFoot(y.m_Line.A) - y.m_Line.A)) {
        return false;
    }
    const CFloatVect end = line.GetFoot(y.m_Line.B) - y.m_Line.B;
    if (!RowFeedingEndlich(end)) {
        return false;
    }
    return end.x != 0.0f || end.y != 0.0f;
}

bool HatFlag(const CRasterZeile& row, uint32_t flag) {
    return (row.m_nFlags & flag) != 0;
}

}  // namespace

int32_t CFlaechenParameter::PlaceZeile(CRasterZeilenRing& ring) {
    const int held = ring.GetCount();
    if (held > 0) {
        PlaceZeilenStiche(ring);
    }
    return held;
}

void CFlaechenParameter::PlaceZeilenBisEnde(CRasterZeilenRing& ring, const CRasterZeile& row) {
    if (!ring.Push(row)) {
        PlaceZeile(ring);
        if (!ring.Push(row)) {
            return;  // a ring without room: the row cannot wait anywhere
        }
    }

    PlenmoraState& state = GetPlenmoraState();
    // Every pass places one row or returns, so the count bounds the loop; a
    // placement that takes no row ends it as well.
    while (true) {
        const int waiting = ring.GetCount();
        if (waiting < 2 || ring.GetTaken() < 2) {
            return;
        }
        const CRasterZeile& a = *ring.GetZeile(-2);
        const CRasterZeile& b = *ring.GetZeile(0);
        // The shortening percent of the complex fill's rows; 0 switches it off.
        const double h = a.m_pRow != nullptr ? double(uint16_t(a.m_pRow->GetTyp())) : 0.0;
        intptr_t link = kNichtKuerzen;
        const bool nie = HatFlag(a, kNieKuerzen) || HatFlag(b, kNieKuerzen);
        // Without a shortening percent and with no shortening under way, any
        // convergence above 0 only resets the scale, as one of 1 does: then
        // whether it is above 0 is all that counts, and 1 stands in for it.
        // Where the rows never shorten, it is not needed at all.
        const bool nurVorzeichen = !nie && h == 0.0 && state.m_VerkuerzZustand == 0 &&
                                   std::isfinite(state.m_VerkuerzSkala);
        const double g = nie || (nurVorzeichen && RowFeedingKonvergenzPositiv(a, b))
                             ? 1.0
                             : Konvergenz(a, b);

        if (nie || g >= 1.0) {
            state.m_VerkuerzSkala = 1.0f;
        } else if (g > h * state.m_VerkuerzSkala * kSchwelleEinzeln ||
                   state.m_VerkuerzZustand == 1) {
            if (g > h * state.m_VerkuerzSkala * kSchwelleEinzeln) {
                state.m_VerkuerzSkala = 1.0f;
            }
            state.m_VerkuerzZustand = 0;
        } else {
            state.m_VerkuerzSkala = kSkalaAktiv;
            if (waiting < 3) {
                return;
            }
            const double d = Konvergenz(b, *ring.GetZeile(2)) + g;
            if (h * state.m_VerkuerzSkala * kSchwelleZwei < d) {
                state.m_VerkuerzZustand = 0;
            } else {
                ring.SetLink(kKuerzenZwei);
                if (waiting < 5) {
                    return;
                }
                const double e = Konvergenz(*ring.GetZeile(2), *ring.GetZeile(4)) + d;
                if (h * state.m_VerkuerzSkala * kSchwelleVier < e || state.m_VerkuerzZustand == 2) {
                    state.m_VerkuerzZustand = 1;
                    link = kKuerzenZwei;
                } else {
                    state.m_VerkuerzZustand = 2;
                    link = kKuerzenVier;
                }
            }
        }
        ring.SetLink(link);
        PlaceZeile(ring);
        if (ring.GetCount() >= waiting) {
            return;
        }
    }
}

int32_t CFlaechenParameter::FlushZeilen(CRasterZeilenRing& ring) {
    const int waiting = ring.GetCount();
    if (waiting > 0) {
        ring.GetZeile(waiting - 1)->m_nFlags |= CRasterZeile::FlagRunEnd;
    }
    // Each placement takes one row; one that takes none ends the flush.
    int before = ring.GetCount();
    while (PlaceZeile(ring) != 0) {
        const int after = ring.GetCount();
        if (after >= before) {
            break;
        }
        before = after;
    }
    return 0;
}

double CFlaechenParameter::GetPullWert(double length) const {
    const double relative = m_PullRel;
    double cap = m_PullAbs;
    if (relative == 0.0) {
        return 0.0;
    }
    if (relative < 0.0) {
        // A shortening never takes more than half the row.
        cap = std::min(cap, (length - 1.0) / 2.0);
        if (cap < 0.0) {
            cap = 0.0;
        }
    }
    const double x = relative * length * 0.01;
    if (std::fabs(x) <= cap) {
        return x;
    }
    return cap == 0.0 ? 0.0 : std::copysign(cap, x);
}

void CFlaechenParameter::PullBeideEnden(CFloatVect& p, CFloatVect& q) const {
    const double x = GetPullWert((q - p).GetLength());
    if (x == 0.0) {
        return;
    }
    CFloatVect w = q - p;
    w.SetLength(1.0);
    p -= w * x;
    q += w * x;
}

void CFlaechenParameter::PullKompensation(CRasterZeilenRing& ring) {
    if (m_PullRel == 0 || m_PullAbs == 0 || ring.GetCount() <= 0) {
        return;
    }
    CRasterZeile& row = *ring.GetZeile(0);
    const double carried = m_ZugVersatz;

    if (row.m_pCurve != nullptr) {
        const double forward = row.m_dEndPos >= row.m_dStartPos ? 1.0 : -1.0;
        const double length = std::fabs(row.m_dEndPos - row.m_dStartPos);
        if (carried != 0.0) {
            row.m_dStartPos -= forward * carried;
        }
        m_ZugVersatz = GetPullWert(length);
        row.m_dEndPos += forward * m_ZugVersatz;
        return;
    }

    CFloatVect u = row.m_Line.B - row.m_Line.A;
    const double length = u.GetLength();
    u.SetLength(1.0);
    if (carried != 0.0) {
        row.m_Line.A -= u * carried;
    }
    m_ZugVersatz = GetPullWert(length);
    row.m_Line.B += u * m_ZugVersatz;
    if (carried == 0.0 && m_Stiche.GetSize() > 0) {
        // The row begins where the last stitch is: that stitch moves instead.
        const CSFloatVect last = GetLastStich();
        const CFloatVect moved = CFloatVect(last.x, last.y) - u * m_ZugVersatz;
        SetStich(m_Stiche.GetUpperBound(), moved, last.kind, true);
    }
}

void CFlaechenParameter::VerkuerzeZeile(CRasterZeile& row, CRasterZeilenRing& ring) {
    int later = 0;
    double fraction = 0.0;
    if (row.m_nLink == kKuerzenZwei) {
        later = 1;
        fraction = m_VerkuerzAnteil;
    } else if (row.m_nLink == kKuerzenVier) {
        later = 3;
        fraction = m_VerkuerzAnteil2;
    } else {
        return;
    }
    // Only rows still waiting in the ring are read.
    if (later >= ring.GetCount()) {
        return;
    }
    const CRasterZeile& target = *ring.GetZeile(later);
    CFloatVect p = target.m_Line.A;
    CFloatVect q = target.m_Line.B;
    if (m_PullRel < 0) {
        // The later row will be shortened that way when its turn comes.
        PullBeideEnden(p, q);
    }
    const CFloatVect start = row.m_Line.A;
    const CFloatVect end = row.m_Line.B;
    row.m_Line.B = start + (end - start) * fraction + (q - end) * double(m_VerschubAnteil);
}

void CFlaechenParameter::FransenEnde(CFloatArray& positions, CRasterZeilenRing& ring,
                                     const CRasterZeile& row) {
    const int n = positions.GetUpperBound();
    if (n < 0) {
        return;
    }
    const CRasterZeile* stored = ring.GetZeile(-1);
    if (stored == nullptr) {
        return;
    }
    const double m = m_MinStichlaenge;

    int16_t irregular0 = 0;
    int16_t irregular1 = 0;
    GetRandIrreg(irregular0, irregular1);
    const int64_t rowNumber = stored->m_pRow != nullptr ? stored->m_pRow->GetNummer() : -1;
    const int side = (int64_t(m_ReferenzZeile) - rowNumber) % 2 != 0 ? 0 : 1;
    const int k = side == 0 ? irregular0 : irregular1;
    if (k == 0) {
        return;
    }

    const double working = std::fabs(row.m_dEndPos - row.m_dStartPos);
    if (working < m) {
        return;
    }
    const bool curved = stored->m_pCurve != nullptr;
    const double length = curved ? std::fabs(stored->m_dEndPos - stored->m_dStartPos)
                                 : (stored->m_Line.B - stored->m_Line.A).GetLength();
    const double room = std::max(0.0, length - working + m);

    double depth = k > 0 ? length * (100 - k) * 0.01 : -double(k);
    if (length - depth < room) {
        depth = length - room;
    }
    const double e = length - GetFransenAnteil(side) * depth;

    PlenmoraState& state = GetPlenmoraState();
    const double last = positions.GetAt(n);
    // The depth is measured from the row's start point, but a row whose start
    // was projected from the current point begins at its first position: the
    // end stays the minimal length beyond that, or the row would be stitched
    // backwards.
    const double first = positions.GetAt(0);
    bool shortened = false;
    if (!curved || stored->m_dEndPos > stored->m_dStartPos) {
        const double end = std::max(curved ? e + stored->m_dStartPos : e, first + m);
        if (last >= end) {
            positions.SetAt(n, float(end));
            shortened = true;
        }
    } else {
        const double end = std::min(stored->m_dStartPos - e, first - m);
        if (last <= end) {
            positions.SetAt(n, float(end));
            shortened = true;
        }
    }
    if (!shortened) {
        // A draw that would lengthen the row is dropped.
        state.m_FransenLetzter1 = 0;
        state.m_FransenLetzter2 = 0;
    }
}

double CFlaechenParameter::GetFransenAnteil(int side) {
    PlenmoraState& state = GetPlenmoraState();
    const int s = side == 0 ? 0 : 1;
    const int count = int(m_RandFransenReihe.GetSize());
    if (count > 0) {
        int cursor = state.m_FransenCursor[s] + 1;
        if (cursor >= count || cursor < 0) {
            cursor = 0;
        }
        state.m_FransenCursor[s] = cursor;
        return 1.0 - m_RandFransenReihe.GetAt(cursor);
    }

    int r = CrtRand();
    for (int draw = 1; draw < kMaxFransenZuege; ++draw) {
        if (std::abs(r - state.m_FransenLetzter1) >= kFransenAbstand &&
            std::abs(r - state.m_FransenLetzter2) >= kFransenAbstand) {
            break;
        }
        r = CrtRand();
    }
    state.m_FransenLetzter2 = state.m_FransenLetzter1;
    state.m_FransenLetzter1 = r;
    return double(r) / CRT_RAND_MAX;
}

void CFlaechenParameter::ResetFransen() {
    PlenmoraState& state = GetPlenmoraState();
    state.m_FransenLetzter1 = 0;
    state.m_FransenLetzter2 = 0;
    state.m_FransenCursor[0] = -1;
    state.m_FransenCursor[1] = -1;
}
