// Stitching the chained sub-blocks of a satin: each piece's underlay once,
// the rows of every sub-block, and the travels along the rails, slightly
// inside the satin, where one sub-block ends away from where the next one
// begins.

#include <algorithm>
#include <cmath>

#include "plenmora/curves/CurveList.h"
#include "plenmora/parameters/SegmentParameter.h"
#include "plenmora/satin/SubBlock.h"

namespace {

// Next side (bit 1), corner (high four bits) and whether a stretch starts at
// the beginning of its segment (bit 0), indexed by the transition code.
constexpr uint8_t kUebergang[32] = {
    0x32, 0x10, 0x11, 0x33, 0x12, 0x13, 0x31, 0x30, 0x32, 0x10, 0x11, 0x33, 0x12, 0x10, 0x31, 0x32,
    0x12, 0x13, 0x31, 0x30, 0x32, 0x10, 0x11, 0x33, 0x32, 0x10, 0x11, 0x33, 0x12, 0x33, 0x31, 0x10};

// A travel keeps this far from the sub-block's end cross line.
constexpr double kEndAbstand = 10.0;
// Start and exit on one segment this close make no run.
constexpr double kKurzeFahrt = 11.0;
// Stretches and steps of one travel end after this many per sub-block.
constexpr int kSchritteProBlock = 4;
// Where the rails are narrower than twice the run distance, the travel runs
// this much below the middle.
constexpr double kMitteAbstand = 0.1;

using E = CSubBlockElement;

// The travel rail of a piece: the rail (or the second rail) moved inside by
// the run distance, or just short of the middle where the rails are close.
bool InsetRail(const CCurveElement& K, bool second, double runAbst, CSpline& out) {
    const CSFloatVectArray* r1 = K.GetSchiene1();
    const CSFloatVectArray* r2 = K.GetSchiene2();
    if (r1 == nullptr || r2 == nullptr) {
        return false;
    }
    CSFloatVectArray points;
    // The shorter rail sets the count, because node j of one rail is paired with node j of the
    // other.
    const int n = std::min(r1->GetSize(), r2->GetSize());
    points.SetSize(n);
    for (int j = 0; j < n; ++j) {
        const CSFloatVect a = r1->GetAt(j);
        const CSFloatVect b = r2->GetAt(j);
        CFloatVect d = b - a;
        const double w = d.GetLength();
        // With a run distance of 6, a cross line of 20 moves the point in by 6. One of 10 moves it
        // by 4.9, which leaves a gap of 0.2 between the insets of the two rails.
        d.SetLength(w >= 2.0 * runAbst ? runAbst : w * 0.5 - kMitteAbstand);
        points.SetAt(j, second ? CSFloatVect(b - d, b.kind) : CSFloatVect(a + d, a.kind));
    }
    return out.Create(points, 0, -1, -1) != 0;
}

}  // namespace

// Crosses from P to the inset of the given rail within one piece. The target lies in segment i,
// one run distance after its start with clamp, or before its end without it. For a run distance of
// 6, a segment of 50 gives 6 or 44, and a segment of 3 gives 3 or 0.
void CSegmentParameter::FahreInSubBlock(const CFloatVect& P, bool firstPoint, const CCurveElement& K,
                                        bool secondRail, int i, bool clamp) {
    CSpline C;
    if (!InsetRail(K, secondRail, GetRunAbstand(), C)) {
        return;
    }
    double x = C.GetSegmentLength(i);
    x = clamp ? std::min(x, GetRunAbstand()) : std::max(x - GetRunAbstand(), 0.0);
    AddGeradenLauf(P, C.GetPoint(x, i), firstPoint, nullptr, true);
}

// Each outer turn stitches one stretch: the inner loop collects sub-blocks on one curve, then one
// run covers them. Links 0 and 2 (a) lead along the satin, 1 and 3 to its sides; b holds the side
// the walk keeps to. The travel ends at Z, where no neighbour is left, where no inset rail can be
// built, or at the step limit.
void CSegmentParameter::FahreEntlangSubBloecken(CSubBlockList& list, CSubBlockElement* S0,
                                                CSubBlockElement* Z, int a, int b) {
    if (S0 == nullptr || S0->m_pKurve == nullptr) {
        return;
    }
    bool first = S0 == list.m_pAktuell;
    int steps = 0;
    E* S = S0;
    bool rail = S->m_pKurve->IsRailZweite(int16_t(b));
    int code = ((a * 8) & 31) | (b < 3 ? 2 : 6);
    a &= 3;
    int l = a == 0 ? 1 : -1;
    int m = a == 0 ? S->m_nErstesSegment : S->m_nLetztesSegment;
    const int limit = kSchritteProBlock * int(list.GetCount()) + kSchritteProBlock;
    for (int stretch = 0; stretch < limit; ++stretch) {
        const CCurveElement* K = S->m_pKurve;
        S->m_nFlags |= E::FlagBesucht;
        bool switched = false;
        int sigma = 0;
        bool firstOfStretch = true;
        int curveNr = S->m_nKurvenNr;
        E* L = S;
        int lambda = a;
        int u = b;
        int t = 0;
        E* further = nullptr;  // the sub-block at which the collection stopped
        for (int guard = 0; guard < limit; ++guard) {
            t = ((b > 2 ? 1 : 0) + 2 * a) * 4;
            // From the second step on, or when the way along is closed, a neighbour on the walk's
            // own side comes first, provided it is neither finished nor visited.
            if (steps > 0 || S->Nachbar(a) == nullptr) {
                const int side = b == 1 ? 1 : 3;
                const E* n = S->Nachbar(side);
                if (n != nullptr && (n->m_nFlags & (E::FlagFertig | E::FlagBesucht)) == 0) {
                    a = side;
                    t = side == 1 ? (l == 1 ? 8 : 12) : (l == 1 ? 28 : 24);
                }
            }
            const int us = b ^ 2;
            const E* N = S->Nachbar(us);
            // When the way along is closed or blocked, the walk may leave through the opposite
            // side instead. sigma keeps the old direction, because the exit position and the
            // crossing to the other rail still depend on it.
            if ((a & 1) == 0 && (S->Nachbar(a) == nullptr || S->Nachbar(a)->IsFlagBit3()) &&
                N != nullptr && !N->IsFlagBit3() && N->HasState(int16_t(S->m_Links[us].m_nSeite))) {
                sigma = a;
                a = us == 1 ? 1 : 3;
                t = us == 1 ? (l == 1 ? 12 : 8) : (l == 1 ? 24 : 28);
                switched = true;
            }
            // L, lambda and u remember the sub-block being left, the link taken and the side, so
            // that the next stretch can repeat this step.
            L = S;
            lambda = a;
            u = b;
            // The row of the table comes from direction and side, the column from the side on
            // which the link arrives. Direction 0, side 1 and arrival 2 give code 2, entry 0x11:
            // direction 0, side 1, start at the segment's beginning.
            t += S->m_Links[a & 3].m_nSeite;
            S = S->Nachbar(a);
            if (S == nullptr) {
                break;
            }
            S->m_nFlags |= E::FlagBesucht;
            ++steps;
            const uint8_t e = kUebergang[t & 31];
            a = e & 2;
            b = e >> 4;
            // A sideways step after the first one closes the stretch, since the run has to turn
            // there.
            if ((lambda & 1) != 0 && !firstOfStretch) {
                further = S;
                break;
            }
            if (firstOfStretch) {
                firstOfStretch = false;
                // The first stretch of a travel from the current sub-block takes its step back, so
                // that the run begins in that sub-block and not in its neighbour.
                if (first) {
                    S = L;
                    a = lambda;
                    b = u;
                    t = 2;
                }
                curveNr = S->m_nKurvenNr;
                K = S->m_pKurve;
                rail = K->IsRailZweite(int16_t(b));
                code = t;
                l = a == 0 ? 1 : -1;
                m = a == 0 ? S->m_nErstesSegment : S->m_nLetztesSegment;
            }
            // The inset rail is built from a single curve, so a change of curve closes the
            // stretch.
            if (S->m_nKurvenNr != curveNr) {
                further = S;
                break;
            }
            L = S;
            lambda = a;
            if (S == Z) {
                // Code 0 lies outside the sideways ranges tested below, so the run goes on to the
                // far segment of Z.
                t = 0;
                break;
            }
        }
        // Where the stretch leaves its last sub-block.
        int J = 0;
        // A turn to the walk's own side (8 to 11 and 28 to 31 going forward, 12 to 15 and 24 to 27
        // going back) leaves at the segment where the sub-block was entered. Other codes leave at
        // the opposite one.
        if (l == 1) {
            J = (t >= 8 && t <= 11) || (t >= 28 && t <= 31) ? L->m_nErstesSegment : L->m_nLetztesSegment;
        } else {
            J = (t >= 12 && t <= 15) || (t >= 24 && t <= 27) ? L->m_nLetztesSegment : L->m_nErstesSegment;
        }
        CSpline C;
        if (K == nullptr || !InsetRail(*K, rail, GetRunAbstand(), C)) {
            return;
        }
        double G = 0.0;
        if (first) {
            first = false;
            m = list.m_nStartSegment;
            G = list.m_dStartLaenge;
        } else {
            G = (kUebergang[code & 31] & 1) != 0 ? 0.0 : C.GetSegmentLength(m);
        }
        // Going forward leaves at the segment's end and going back at its start; a turn to the
        // walk's own side reverses this.
        const bool atEnd = switched ? sigma == 0 : ((l == 1) != ((lambda & 1) != 0));
        const double lenJ = C.GetSegmentLength(J);
        const CSFloatVectArray* chosen = rail ? K->GetSchiene2() : K->GetSchiene1();
        double I = 0.0;
        CFloatVect q;
        if (atEnd) {
            // A last segment of 50 puts the exit at 40, or at 10 in the other case; one of 8 puts
            // it at 0 or 8. q is the node on the rail itself, not on its inset.
            I = lenJ > kEndAbstand ? lenJ - kEndAbstand : 0.0;
            q = chosen->GetAt(J + 1);
        } else {
            I = lenJ < kEndAbstand ? lenJ : kEndAbstand;
            q = chosen->GetAt(J);
        }
        bool ran = false;
        // No run fits here, so at most one stitch goes midway between start and exit, and only if
        // it lies more than the minimum stitch length from q.
        if (J == m && std::fabs(G - I) <= kKurzeFahrt) {
            const CSplinePos exitPos(atEnd ? lenJ : 0.0, J);
            const CSplinePos startPos(G, m);
            const CSplinePos M = C.GetMidPos(exitPos, startPos);
            const CFloatVect p = C.GetPointAtPos(M);
            if (C.GetShortestDistanceBetweenPos(exitPos, startPos) > 1.0 &&
                (p - q).GetLength() > GetMinStichlaenge()) {
                AddStich(p, 0, false);
            }
        } else {
            // Codes 8 to 15 and 24 to 31 are sideways steps. The start gets its own stitch if
            // exactly one of "sideways" and "odd arrival side" holds: code 8 gets one, codes 2 and
            // 9 do not.
            if (((code & 1) != 0) != ((code >= 8 && code <= 15) || code > 23)) {
                AddStich(C.GetPoint(G, m), 0, false);
            }
            AddKonturStiche(&C, int16_t(m), int16_t(J), G, I, int16_t(l), int16_t(m_RunMax),
                            int16_t(m_RunMin), 0, nullptr, nullptr);
            ran = true;
        }
        if (switched) {
            // The crossing starts where the run ended. Side and direction are flipped afterwards,
            // because the next stretch follows the other rail.
            FahreInSubBlock(C.GetPoint(I, J), !ran, *K, !rail, J, sigma != 0);
            u ^= 2;
            l = -l;
        }
        if (L == Z) {
            AddStich(q, 0, false);
            return;
        }
        if (further == nullptr) {
            return;
        }
        // The next stretch starts again from L and steps into this sub-block once more; with the
        // visited mark still set, the side test would refuse it.
        further->m_nFlags &= ~E::FlagBesucht;
        S = L;
        a = lambda;
        b = u;
    }
}

void CSegmentParameter::StitchSubBlocks(CSubBlockList& list, CCurveList& curves) {
    list.ClearMark08();
    E* S = list.m_pErster;
    if (S != nullptr && (S->m_nFlags & E::FlagEndBlock) != 0 && (S->m_nFlags & E::FlagEndPos40) != 0) {
        E* N = S->m_pNext != nullptr ? S->m_pNext : S;
        list.ClearMark10();
        FahreEntlangSubBloecken(list, S, N, 0,
                                S->m_pKurve != nullptr && S->m_pKurve->m_bStartCorner != 0 ? 3 : 1);
        S->m_nFahrt = 0;
        // The first sub-block has been left by a travel before its rows. With its link cut, a
        // chain that leads back to it ends there.
        S->m_pNext = nullptr;
        S = N;
    }
    const int limit = int(list.GetCount()) + 1;
    for (int guard = 0; S != nullptr && !S->IsFlagBit3() && guard < limit; ++guard) {
        CCurveElement* Ecurve = S->m_pKurve;
        if (S->m_nRichtung < 0) {
            // A sub-block stitched backwards takes its rows from the curve found by number, and
            // falls back to its own curve if there is none.
            if (CCurveElement* copy = curves.FindByNr(S->m_nKurvenNr, false)) {
                Ecurve = copy;
            }
        }
        if (Ecurve == nullptr) {
            break;
        }
        if (HasUnterleger() && S->m_pKurve != nullptr) {
            // The mark sits on the sub-block's own curve even when another one supplies the rows,
            // so sub-blocks sharing a piece get a single underlay.
            if ((S->m_pKurve->m_nKind & CCurveElement::KindPreparedMark) == 0) {
                AddUnterleger(Ecurve);
            }
            S->m_pKurve->m_nKind |= CCurveElement::KindPreparedMark;
        }
        SubBlockZeilen(*Ecurve, *S);
        // Set before the travel, whose side test passes over finished sub-blocks.
        S->m_nFlags |= E::FlagFertig;
        if (S->m_nFahrt == 0) {
            S = S->m_pNext;
            continue;
        }
        if (S->m_pNext == nullptr) {
            break;
        }
        const int a = S->m_nRichtung < 0 ? 2 : 0;
        const int b = Ecurve->GetStartSeite(S->m_nAustritt);
        list.ClearMark10();
        FahreEntlangSubBloecken(list, S, S->m_pNext, a, b);
        m_ZugVersatz = 0.0;
        S = S->m_pNext;
    }
}
