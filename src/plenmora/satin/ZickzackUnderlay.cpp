// The zig-zag course of the satin underlay: a zig-zag between the two inner
// rails, split at sharp corners of a rail into stretches, with a small fan of
// stitches where a corner needs one.

#include <algorithm>
#include <cmath>

#include "platform/core/PtrArray.h"
#include "plenmora/parameters/SegmentParameter.h"
#include "plenmora/satin/SubBlock.h"
#include "plenmora/scanrows/HashList.h"
#include "plenmora/scanrows/RasterZeile.h"
#include "plenmora/scanrows/RasterZeilenRing.h"

namespace {

constexpr double kRadProGrad = 0.017453292519944444;
constexpr uint16_t kGeteilt = 0x0200;  // a stretch was split at this node
constexpr double kEckWinkel = 60.0;
constexpr double kKruemmung = 0.02;
constexpr double kStumpferWinkel = 120.0;
constexpr double kMinFaecherBreite = 5.0;
constexpr double kSinusNull = 0.0001;
constexpr double kEckStich = 5.0;
// A fan needs this much rail before the corner node, and runs up to this
// much before it.
constexpr double kFaecherMinLaenge = 11.0;
constexpr double kFaecherVorlauf = 10.0;
constexpr int16_t kFaecherLaufMax = 40;
constexpr int16_t kFaecherLaufMin = 10;
constexpr int kRingPlaetze = 10;
constexpr double kUnterlegerDichteFaktor = 0.005;

// Brings the difference of two angles back to the range -180 to 180 with one turn: 270 becomes
// -90. One turn is enough only for inputs within -540 to 540.
double Norm(double a) {
    if (a < -180.0) {
        return a + 360.0;
    }
    if (a > 180.0) {
        return a - 360.0;
    }
    return a;
}

double Angle(const CFloatVect& v) {
    return v.GetAngle();
}

// len(X, i): the length from the start to node i + 1; 0 for a negative i.
double Len(const CSpline& X, int i) {
    return i < 0 ? 0.0 : X.GetLengthBetween(0, i);
}

bool SamePoint(const CSFloatVect& a, const CSFloatVect& b) {
    return a.x == b.x && a.y == b.y && a.kind == b.kind;
}

}  // namespace

// Walks the inner nodes of both rails, closes a stretch at each corner that qualifies and stitches
// the rest at the end. l and h are the start lengths on A and B within segment f. Bit 0 of state
// selects the zig-zag's phase, and the higher bits tell how the last stretch ended; both are
// handed back for the next call.
void CSegmentParameter::AddZickzackUnterleger(int32_t& state) {
    CSFloatVectArray& ra = m_InnenSchiene1;
    CSFloatVectArray& rb = m_InnenSchiene2;
    const int n = ra.GetSize();
    if (n < 2 || rb.GetSize() < n) {
        return;
    }
    CSpline A;
    CSpline B;
    if (A.Create(ra, 0, -1, -1) == 0 || B.Create(rb, 0, -1, -1) == 0) {
        return;
    }
    // Bit 0 of e records on which side of rail A rail B lies; it later chooses the sense of the
    // sideways offsets at the stretch ends.
    int32_t e = Norm(Angle(ra[1] - ra[0]) - Angle(rb[1] - ra[0])) > 0.0 ? 1 : 0;
    int32_t g = state;
    int32_t f = 0;
    double l = 0.0;
    double h = 0.0;
    for (int t = 1; t <= n - 2; ++t) {
        const double rho = Angle(rb[t] - ra[t]);
        bool D = Norm(rho - Angle(ra[t - 1] - ra[t])) > 0.0;
        const bool F = Norm(Angle(ra[t + 1] - ra[t]) - rho) > 0.0;
        // D means that the rail folds back over its cross line. For a straight rail at 0 degrees
        // with the cross line at 90, both tests are false and D stays false; if the previous node
        // also lies at 0 degrees, they differ. Coinciding nodes give no cross line, hence no fold.
        D = SamePoint(ra[t], rb[t]) ? false : D != F;
        for (int pass = 0; pass < 2; ++pass) {
            // Rail X is searched for a corner and Y lies opposite. Both rails can split at the
            // same node, A first.
            const bool passA = pass == 0;
            const CSFloatVectArray& xs = passA ? ra : rb;
            const CSpline& X = passA ? A : B;
            const CSFloatVectArray& ys = passA ? rb : ra;
            const CSpline& Y = passA ? B : A;
            // Is the X rail's node t a corner?
            double kappa = 0.0;
            bool G = false;
            if (FoldAngle(Angle(xs[t] - xs[t - 1]) - Angle(xs[t + 1] - xs[t])) > kEckWinkel) {
                const CFloatVect dd = X.GetSecondDerivative(0.0, t);
                kappa = std::fabs(dd.x) + std::fabs(dd.y);
                G = kappa > kKruemmung;
            }
            // A smaller turn or a flat curve still counts as a corner if the node is marked as one
            // or lies between two straight segments.
            if (!G) {
                G = (xs[t].kind & PointKind::Corner) != 0 ||
                    ((xs[t - 1].kind & PointKind::Straight) != 0 &&
                     (xs[t].kind & PointKind::Straight) != 0);
            }
            if (!G && !D) {
                continue;
            }
            const double gamma = Angle(ys[t] - xs[t]);
            const double N = FoldAngle(Angle(X.GetSegmentEndTangent(t).Negate()) - gamma);
            const double M = FoldAngle(Angle(X.GetSegmentStartTangent(t)) - gamma);
            const bool curved = kappa > kKruemmung;
            // A plain corner passes when N + M is above 240: 130 and 120 pass, 100 and 110 do not.
            // A curved corner only needs one angle of at least 120, and a fold needs neither.
            if (!((M + N > 180.0 || curved || D) &&
                  (N >= kStumpferWinkel || M >= kStumpferWinkel || D) &&
                  (360.0 - N - M < kStumpferWinkel || curved || D))) {
                continue;
            }
            // The corner's values.
            const double c = (rb[t] - ra[t]).GetLength();
            double O = Y.GetSegmentLength(t - 1);
            const double pi0 = Angle(rb[t] - ra[t]);
            double U1 = FoldAngle(pi0 - Angle(Y.GetTangent(O - 1.0, t - 1)));
            double U2 = FoldAngle(pi0 - Angle(Y.GetTangent(1.0, t).Negate()));
            if (U1 > 90.0) {
                U1 = 180.0 - U1;
            }
            if (U2 > 90.0) {
                U2 = 180.0 - U2;
            }
            double U = U1;
            if (curved) {
                U = 45.0;
                U2 = 45.0;
            }
            // By the sine rule, S is the side opposite a 45 degree angle in a triangle with side c
            // and angle U. A width of 20 gives about 20 for U = 90 and 14.1 for U = 45.
            const double V = c * 0.707;
            double S = V / std::sin((135.0 - U) * kRadProGrad);
            // S is how far rail Y stops short of the node. The full distance applies when the
            // phase bit fits the corner's rail, otherwise half of it.
            if ((g & 1) != (passA ? 1 : 0)) {
                S *= 0.5;
            }
            O = std::max(O - S, 0.0);
            // The stretch up to the corner.
            int32_t Xc = ((g & ~1) * 4) | (g & 1);
            double r = 0.0;
            if (passA) {
                e |= 2;
                Xc |= (g & 1) != 0 ? 2 : 4;
                rb.ElementAt(t).kind |= kGeteilt;
                // The corner rail runs to its node, while the opposite rail stops at O.
                r = AddZickzackStrecke(A, B, e, Xc, f, t - 1, l, h, A.GetSegmentLength(t - 1), O);
            } else {
                e &= ~2;
                Xc |= (g & 1) != 0 ? 4 : 2;
                ra.ElementAt(t).kind |= kGeteilt;
                r = AddZickzackStrecke(A, B, e, Xc, f, t - 1, l, h, O, B.GetSegmentLength(t - 1));
            }
            // The fan and the next start.
            double W = V / std::sin((135.0 - U2) * kRadProGrad) * 0.5;
            const double cosU2 = std::cos(U2 * kRadProGrad);
            const double reach = cosU2 != 0.0 ? c / cosU2 : c;
            if (passA) {
                // r is a length along B only when the phase bit is set, so the fan is tied to that
                // phase. Once a fan covers the corner, B starts at the node itself; a result of -1
                // keeps the offset W.
                if ((g & 1) != 0 && c > kMinFaecherBreite &&
                    AddEckFaecher(B, t - 1, r, A.GetPoint(Len(A, t - 1), -1), reach) >= 0.0) {
                    W = 0.0;
                }
                l = 0.0;
                h = std::min(W, B.GetSegmentLength(t));
            } else {
                if ((g & 1) == 0 && c > kMinFaecherBreite &&
                    AddEckFaecher(A, t - 1, r, B.GetPoint(Len(B, t - 1), -1), reach) >= 0.0) {
                    W = 0.0;
                }
                h = 0.0;
                l = std::min(W, A.GetSegmentLength(t));
            }
            f = t;
            // Flipping bit 0 makes the next stretch start in the opposite phase.
            g = Xc ^ 1;
            // Bit 1, the rail of the corner just passed, moves to bit 2, where it describes the
            // start of the next stretch.
            e = (e & 1) | (e * 2);
            // A fold is used up by one split. Beyond it the rails have changed sides, so the
            // orientation bit is flipped.
            if (D) {
                D = false;
                e ^= 1;
            }
        }
    }
    ra.ElementAt(n - 1).kind |= kGeteilt;
    rb.ElementAt(n - 1).kind &= uint16_t(~kGeteilt);
    const int32_t Xc = ((g & ~1) * 4) | (g & 1);
    AddZickzackStrecke(A, B, e, Xc, f, std::max(n - 2, 0), l, h, -1.0, -1.0);
    state = Xc;
}

// Stitches the zig-zag from l and h in segment f to endA and endB in segment s. In X, bit 0 is the
// phase. Bits 2 and 8 drop legs near the end or start, bits 4 and 16 switch the treatment there
// off, and with neither the points are moved inward along the cross line. The result is a length
// along B for an odd X, otherwise along A.
double CSegmentParameter::AddZickzackStrecke(CSpline& A, CSpline& B, int32_t e, int32_t X,
                                             int32_t f, int32_t s, double l, double h,
                                             double endA, double endB) {
    if (endA < 0.0) {
        endA = A.GetSegmentLength(s);
    }
    if (endB < 0.0) {
        endB = B.GetSegmentLength(s);
    }
    const bool odd = (X & 1) != 0;
    double LA = 0.0;
    double LB = 0.0;
    if ((X & 4) != 0) {
        LA = Len(A, s);
        LB = Len(B, s);
    } else {
        LA = Len(A, s - 1) + endA;
        LB = Len(B, s - 1) + endB;
    }
    // Within one segment the start can already lie past the end; then nothing is stitched.
    if (f == s && (l > endA || h > endB)) {
        return odd ? LB : LA;
    }
    CHashList rows;
    CPtrArray records;
    SatinZeilen(rows, e | 0x80, &records, nullptr, f, s, l, h, endA, endB);

    // z is 1 when the corners at both ends lie on the same rail, and sets which parity of
    // remaining rows is dropped at the end.
    const int z = ((e & 6) == 0 || (e & 6) == 6) ? 1 : 0;
    const double u = m_UnterlegerFlaeche2;
    double sigma = std::sin(m_UnterlegerWinkel * kRadProGrad);
    // sigma is a divisor below, so zero is replaced by a tiny value.
    if (sigma == 0.0) {
        sigma = kSinusNull;
    }
    const double SA = Len(A, f - 1) + l;
    const double SB = Len(B, f - 1) + h;
    const int k = int(records.GetSize()) - 1;
    int d = 0;
    bool firstLeg = true;
    CRasterZeilenRing ring(kRingPlaetze);
    CRasterZeile leg;
    CFloatVect prevEnd;
    double la = 0.0;
    double lb = 0.0;
    const auto turned = [](const CFloatVect& v, double length, bool reverse) {
        CFloatVect n = v.GetNormal();
        n.SetLength(length);
        return reverse ? n.Negate() : n;
    };
    for (int i = 0; i <= k; ++i) {
        const CRasterZeile rec = *static_cast<const CRasterZeile*>(records.GetAt(i));
        const int q = k - i;
        la = rec.m_dStartPos;
        lb = rec.m_dEndPos;
        CFloatVect PA = A.GetPoint(la, -1);
        CFloatVect PB = B.GetPoint(lb, -1);
        const double w = std::max((PA - PB).GetLength(), 1.0);
        // The two ends of a row are shifted in opposite directions by half the slant: a width of
        // 20 at 30 degrees gives 5 on each rail.
        const double hw = w * sigma * 0.5;
        const double pa = odd ? la + hw : la - hw;
        const double pb = odd ? lb - hw : lb + hw;
        double fa = odd ? 1.0 : -1.0;
        if (pa >= 0.0 && pa <= LA) {
            const double dist = (A.GetPoint(pa, -1) - PA).GetLength();
            // Scales the step by rail length per straight distance, so that a bent rail still
            // gives about the wanted shift. If a step of 5 covers only 4 in a straight line, the
            // factor is 1.25 and the shift 6.25. A probe beyond the rail keeps the factor 1 or -1.
            fa = dist == 0.0 ? 0.0 : (pa - la) / dist;
        }
        double fb = odd ? 1.0 : -1.0;
        if (pb >= 0.0 && pb <= LB) {
            const double dist = (B.GetPoint(pb, -1) - PB).GetLength();
            fb = dist == 0.0 ? 0.0 : (lb - pb) / dist;
        }
        la += fa * hw;
        lb -= fb * hw;

        bool skip = false;
        // The point on A.
        if (la > LA - u && (X & 4) == 0) {
            if ((X & 2) != 0) {
                if (d != 0) {
                    skip = true;
                } else if ((q & 1) != z) {
                    // Near the end, a leg of the wrong parity is dropped, and d then drops the
                    // later ones as well.
                    skip = true;
                    d = 1;
                } else {
                    PA = A.GetPoint(la, -1);
                }
            } else {
                // The overshoot into the end margin turns into a distance along the last cross
                // line: with LA = 100, u = 4, la = 98 and sigma = 0.5 the point moves 4 towards B.
                // A shorter cross line leaves out this move. The offset of u to the side follows
                // in both cases.
                const double mu = (la - LA + u) / sigma;
                PA = A.GetPoint(LA, -1);
                CFloatVect v = B.GetPoint(LB, -1) - PA;
                if (v.GetLength() > mu) {
                    PA = PA + CFloatVect(v).SetLength(mu);
                }
                PA = PA + turned(v, u, (e & 1) != 0);
            }
        } else if (la < SA + u && (X & 0x10) == 0) {
            if ((X & 8) != 0) {
                // Legs in the start margin are dropped, and d keeps dropping until an even row
                // lies outside it, so that the zig-zag resumes in step.
                d = 1;
                skip = true;
            } else {
                const double mu = (u - la) / sigma;
                PA = A.GetPoint(0.0, -1);
                CFloatVect v = B.GetPoint(0.0, -1) - PA;
                if (v.GetLength() > mu) {
                    PA = PA + CFloatVect(v).SetLength(mu);
                }
                PA = PA + turned(v, u, (e & 1) == 0);
            }
        } else if ((d & 1) != 0 && (i & 1) != 0) {
            skip = true;
        } else {
            d &= ~1;
            PA = A.GetPoint(la, -1);
        }
        // The point on B.
        if (!skip) {
            // Mirrors the rules for A, with bit 1 of d and the opposite sense of the sideways
            // offset. It is reached only when A's point was kept, since one dropped end drops the
            // whole leg.
            if (lb > LB - u && (X & 4) == 0) {
                if ((X & 2) != 0) {
                    if ((d & 2) != 0) {
                        skip = true;
                    } else if ((q & 1) != z) {
                        skip = true;
                        d |= 2;
                    } else {
                        PB = B.GetPoint(lb, -1);
                    }
                } else {
                    const double mu = (lb - LB + u) / sigma;
                    PB = B.GetPoint(LB, -1);
                    CFloatVect v = A.GetPoint(LA, -1) - PB;
                    if (v.GetLength() > mu) {
                        PB = PB + CFloatVect(v).SetLength(mu);
                    }
                    PB = PB + turned(v, u, (e & 1) == 0);
                }
            } else if (lb < SB + u && (X & 0x10) == 0) {
                if ((X & 8) != 0) {
                    d |= 2;
                    skip = true;
                } else {
                    const double mu = (u - lb) / sigma;
                    PB = B.GetPoint(0.0, -1);
                    CFloatVect v = A.GetPoint(0.0, -1) - PB;
                    if (v.GetLength() > mu) {
                        PB = PB + CFloatVect(v).SetLength(mu);
                    }
                    PB = PB + turned(v, u, (e & 1) != 0);
                }
            } else if ((d & 2) != 0 && (i & 1) != 0) {
                skip = true;
            } else {
                d &= ~2;
                PB = B.GetPoint(lb, -1);
            }
        }
        if (skip) {
            continue;
        }
        // The leg.
        leg.m_nFlags = firstLeg ? CRasterZeile::FlagNoConnection : 0u;
        leg.m_dStartPos = 0.0;
        leg.m_dEndPos = 0.0;
        leg.m_pRow = rec.m_pRow;
        const bool toB = rec.m_pRow != nullptr && rec.m_pRow->GetListe() == 1;
        // The first leg starts on the opposite rail; later ones start at the last placed end, so
        // dropped legs leave no gap in the thread path.
        const CFloatVect from = firstLeg ? (toB ? PA : PB) : prevEnd;
        leg.m_Line = CFloatLine(from, toB ? PB : PA);
        PlaceZeilenBisEnde(ring, leg);
        prevEnd = leg.m_Line.B;
        firstLeg = false;
    }
    // The ring still holds legs at this point; they have to be placed before the closing stitch.
    while (PlaceZeile(ring) != 0) {
    }
    if (k >= 0 && !firstLeg && (GetStartPunkt() - leg.m_Line.B).GetLength() > kEckStich) {
        AddStich(leg.m_Line.B, 0, false);
    }
    // The records are deleted here, since the pointer array does not delete its objects.
    for (INT_PTR i = 0; i < records.GetSize(); ++i) {
        delete static_cast<CRasterZeile*>(records.GetAt(i));
    }
    records.RemoveAll();
    if (odd) {
        // What is left on A is added to the position on B: LA = 100, la = 96 and lb = 80 give 84.
        // The fan starts from this length.
        return firstLeg ? LB : lb + (LA - la);
    }
    return firstLeg ? LA : la + (LB - lb);
}

// Runs along Y from length x to just before the end node of segment s, then lays a fan between the
// rail around that node and the corner point P. Returns -1 when the rail is too short for a fan,
// otherwise a length along Y of which the caller tests only the sign.
double CSegmentParameter::AddEckFaecher(CSpline& Y, int32_t s, double x, const CFloatVect& P,
                                        double c) {
    x = std::max(x, 0.0);
    CHashZeile row;
    row.SetTyp(0);
    row.SetPunkt(CFloatVect(0, 0));
    row.SetListe(1);
    const double spacing = SatinDichte(m_UnterlegerDichte) * kUnterlegerDichteFaktor;
    const double w2 = m_UnterlegerSwing2;
    const double T = Y.GetSegmentLength(s);
    int16_t sx = 0;
    const double tx = Y.SplitLength(x, sx);
    if (Y.GetLengthBetween(sx, s, tx, T, 1) < kFaecherMinLaenge) {
        AddStich(Y.GetPoint(T, s), 0, false);
        return -1.0;
    }
    AddKonturStiche(&Y, sx, int16_t(s), tx, T - kFaecherVorlauf, 1, kFaecherLaufMax,
                    kFaecherLaufMin, 0, nullptr, nullptr);
    const double beta = Len(Y, s);
    const double D = std::fabs(beta - x);
    // The reach beyond the node is capped by the rail available before it, which also bounds very
    // large values from a steep cross line.
    c = std::min(c, D);
    const CFloatVect N = Y.GetPoint(beta, -1);
    const CFloatVect v = N - P;
    // Rounds to an even number of steps: a length of 20 at spacing 2 gives 10, a length of 3 gives
    // 2. A length below the spacing gives 0, and no legs are laid.
    const int K = int(2.0 * std::trunc((v.GetLength() / spacing + 1.0) * 0.5));
    if (K <= 0) {
        return beta;
    }
    const double dA = D / K;
    const double dB = c / K;
    double a = beta;
    double b = beta;
    double sign = -1.0;
    bool side = true;
    CRasterZeilenRing ring(kRingPlaetze);
    CRasterZeile leg;
    leg.m_pRow = &row;
    int pairs = 0;
    // Each pair goes from one side of the node to Q and out to the other side, while Q moves from
    // the node towards P. With K = 4, D = 40 and c = 20, a lies 10, 20 and 30 before the node and
    // b lies 5, 10 and 15 after it.
    for (int j = K - 1; j >= 1; --j, ++pairs) {
        a -= dA;
        b += dB;
        const CFloatVect Pa = Y.GetPoint(a, -1);
        const CFloatVect Pb = Y.GetPoint(b, -1);
        const CFloatVect Q = P + v * (double(j) / K);
        row.SetNummer(pairs);
        const uint32_t flags = pairs == 0 ? CRasterZeile::FlagNoConnection : 0u;
        const CFloatVect from = side ? Pa : Pb;
        CFloatVect aside = (Q - from).GetNormal();
        aside.SetLength(w2);
        // The inner ends swing alternately to either side of Q, so that they do not pile up on the
        // line to P.
        leg.m_Line = CFloatLine(from, Q + aside * sign);
        leg.m_nFlags = flags;
        sign = -sign;
        PlaceZeilenBisEnde(ring, leg);
        leg.m_Line = CFloatLine(Q, side ? Pb : Pa);
        leg.m_nFlags = flags;
        PlaceZeilenBisEnde(ring, leg);
        side = !side;
    }
    // The legs point to the local row, so the ring is emptied before the method returns.
    while (PlaceZeile(ring) != 0) {
    }
    return b;
}
