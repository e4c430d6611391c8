/*
 * Keeps the list of a satin's sub-blocks, finds them by piece number and segment, estimates and
 * numbers their rows, splits them at a rail position and derives pivot data for each half segment.
 * Numbering, splitting and pivot data rest on the same lookup, so the segment ranges within one
 * piece must not overlap. A split can insert a point pair into the piece itself and then moves the
 * ranges of later sub-blocks along. It does not divide row counts or pivot arrays, so those belong
 * after the last split, and the counts before the numbering.
 */
#include "plenmora/satin/SubBlock.h"

#include <cmath>

#include "geometry/FloatLine.h"
#include "plenmora/curves/CurveList.h"
#include "plenmora/parameters/SegmentParameter.h"

IMPLEMENT_DYNAMIC(CSubBlockElement, CObject)
IMPLEMENT_DYNAMIC(CSubBlockList, CObList)

namespace {

// Beyond this distance from the first points a pivot counts as infinitely far.
constexpr double kFernerDrehpunkt = 1000000.0;
// A split this close to a rail point moves onto the point.
constexpr double kTeilNaehe = 2.0;

}  // namespace

// Compares the whole two-bit code, so flags of 7 answer true for side 0 and false for side 2,
// while codes 0 and 1 answer false for both.
bool CSubBlockElement::HasState(int16_t s) const {
    const uint32_t state = m_nFlags & 3;
    if (s == 0) {
        return state == 3;
    }
    if (s == 2) {
        return state == 2;
    }
    return false;
}

// Entry k belongs to segment m_nErstesSegment + k, an order NumberRows depends on. Without a piece
// or its point values the array stays empty and the block adds no rows to the numbering.
void CSubBlockElement::ComputeSegmentRowCounts() {
    m_ZeilenZahlen.RemoveAll();
    if (m_pKurve == nullptr || m_pKurve->m_pPointValues == nullptr) {
        return;
    }
    const CCurveElement& piece = *m_pKurve;
    const CShortArray& values = *piece.m_pPointValues;
    for (int i = m_nErstesSegment; i <= m_nLetztesSegment; ++i) {
        // The factor takes the mean of the two end densities times 0.005: densities of 80 and 120
        // give 200 * 0.0025 = 0.5. Reading i + 1 needs one more point value than there are
        // segments.
        const double spacing = (CSegmentParameter::SatinDichte(values.GetAt(i)) +
                                CSegmentParameter::SatinDichte(values.GetAt(i + 1))) *
                               0.0025;
        const double l1 = piece.m_pFirstRail->GetSegmentLength(i);
        const double l2 = piece.m_pSecondRail->GetSegmentLength(i);
        // The longer rail goes first into RowsBetween and the flag tells which one it is; equal
        // lengths count as the first rail.
        const bool firstLonger = l1 >= l2;
        const double e = firstLonger ? l1 : l2;
        const double f = firstLonger ? l2 : l1;
        m_ZeilenZahlen.SetAtGrow(m_ZeilenZahlen.GetSize(), float(piece.RowsBetween(0.0, e, 0.0, f, spacing, i, firstLonger, false)));
    }
}

double CSubBlockElement::RestZeilen(double posA, double posB, double spacing, int segment) const {
    if (m_pKurve == nullptr) {
        return -1.0;
    }
    const CCurveElement& piece = *m_pKurve;
    const double l1 = piece.m_pFirstRail->GetSegmentLength(segment);
    const double l2 = piece.m_pSecondRail->GetSegmentLength(segment);
    // posA and posB are tied to their rails, so the first rail goes in first here whatever the
    // lengths are.
    return piece.RowsBetween(posA, l1, posB, l2, spacing, segment, true, false);
}

CSubBlockList::~CSubBlockList() {
    DeleteAll();
}

void CSubBlockList::DeleteAll() {
    while (!IsEmpty()) {
        delete RemoveTail();
    }
}

// The element is fetched first because pos is no longer valid after RemoveAt. Links and m_pNext of
// other sub-blocks that refer to it are not touched here.
void CSubBlockList::RemoveAndDelete(POSITION pos) {
    if (pos == nullptr) {
        return;
    }
    CSubBlockElement* element = GetAt(pos);
    RemoveAt(pos);
    delete element;
}

void CSubBlockList::ClearMark10() {
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        GetNext(pos)->m_nFlags &= ~CSubBlockElement::FlagBesucht;
    }
}

void CSubBlockList::ClearMark08() {
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        GetNext(pos)->m_nFlags &= ~CSubBlockElement::FlagFertig;
    }
}

// Both ends of the range are inclusive: a block from 2 to 4 answers for segments 2, 3 and 4.
CSubBlockElement* CSubBlockList::GetSubBlock(int pieceNr, int segment) const {
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        CSubBlockElement* s = GetNext(pos);
        if (s->m_nKurvenNr == pieceNr && s->m_nErstesSegment <= segment &&
            segment <= s->m_nLetztesSegment) {
            return s;
        }
    }
    return nullptr;
}

int CSubBlockList::NumberRows(CSegmentParameter& /*parameter*/, CCurveList& curves) {
    for (POSITION pos = curves.GetHeadPosition(); pos != nullptr;) {
        const CCurveElement* curve = curves.GetNext(pos);
        const int n = curve->m_nLastSource;
        const int b = curve->m_nNr;
        CSubBlockElement* S = GetSubBlock(b, 0);
        if (S == nullptr) {
            continue;
        }
        S->m_nErsteZeile = 1;
        // d is the next free row with its fraction, carried across blocks so that rounding does
        // not add up. Counts of 3.6 and 2.6 in two blocks move d from 1 to 4.6 to 7.2, which gives
        // rows 1 to 3 and 4 to 6.
        double d = 1.0;
        for (int i = 0; i < n; ++i) {
            // Pieces numbered before this one keep their new rows when the limit ends the run.
            if (i >= kMaxSegmente) {
                return -1;
            }
            CSubBlockElement* T = GetSubBlock(b, i);
            if (T == nullptr) {
                continue;
            }
            // Blocks are told apart by id, so ids must be distinct within the list. Both row
            // values are cut from the same d, which makes the new block start right after the old
            // one ends.
            if (T->m_nId != S->m_nId) {
                S->m_nLetzteZeile = int16_t(d - 1.0);
                T->m_nErsteZeile = int16_t(d);
                S = T;
            }
            const int k = i - T->m_nErstesSegment;
            if (k >= 0 && k < T->m_ZeilenZahlen.GetSize()) {
                d += T->m_ZeilenZahlen.GetAt(k);
            }
        }
        S->m_nLetzteZeile = int16_t(d - 1.0);
    }
    return 0;
}

// Uses an existing rail point if one is near, otherwise inserts a pair; then D keeps the part
// before the cut and R gets the part after it. Rail neighbours stay with D, so R begins with sides
// 1 and 3 empty and no flags.
CSubBlockElement* CSubBlockList::FindeSubBlockAnPos(CCurveElement& piece, int spline, double t,
                                                    int m) {
    const CSpline& rail = spline == 0 ? *piece.m_pFirstRail : *piece.m_pSecondRail;
    const CSpline& other = spline == 0 ? *piece.m_pSecondRail : *piece.m_pFirstRail;
    const int lastSeg = piece.m_nLastSource - 1;
    const double L = rail.GetSegmentLength(m);
    if ((m == 0 && t < kTeilNaehe) || (m == lastSeg && L - t < kTeilNaehe)) {
        return nullptr;
    }
    CSubBlockElement* D = GetSubBlock(piece.m_nNr, m);
    if (D == nullptr) {
        return nullptr;
    }
    const CFloatVect p = rail.GetPoint(t, m);
    const CFloatVect a = rail.GetPoint(0.0, m);
    const CFloatVect b = rail.GetPoint(L, m);
    int mode = 0;
    if ((p - a).GetLength() < kTeilNaehe) {
        // The near point already bounds D, so there is nothing to cut.
        if (m == 0 || m == D->m_nErstesSegment) {
            return nullptr;
        }
        mode = 1;
    } else if ((p - b).GetLength() < kTeilNaehe) {
        if (m == lastSeg || m == D->m_nLetztesSegment) {
            return nullptr;
        }
        mode = 2;
    } else {
        // A new point pair after point m.
        CSFloatVectArray& own = spline == 0 ? *piece.GetSchiene1() : *piece.GetSchiene2();
        CSFloatVectArray& oth = spline == 0 ? *piece.GetSchiene2() : *piece.GetSchiene1();
        const double c = L > 0.0 ? t / L : 0.0;
        // The partner point lies at the same share of its own segment: t = 3 on a length of 10
        // becomes 6 on a length of 20. A zero length counts as share 0.
        const CFloatVect q = other.GetPoint(t * (L > 0.0 ? other.GetSegmentLength(m) / L : 0.0), m);
        own.InsertAt(m + 1, CSFloatVect(p, uint16_t(own.GetAt(m).kind & ~0x0008)));
        oth.InsertAt(m + 1, CSFloatVect(q, uint16_t(oth.GetAt(m).kind & ~0x0008)));
        if (piece.m_pPointValues != nullptr) {
            // Interpolated by the same share and cut toward zero: 101 and 200 at c = 0.25 give
            // 125.75, stored as 125.
            const double v = piece.m_pPointValues->GetAt(m) * (1.0 - c) +
                             piece.m_pPointValues->GetAt(m + 1) * c;
            piece.m_pPointValues->InsertAt(m + 1, int16_t(std::trunc(v)));
        }
        if (piece.m_pSourceValues != nullptr) {
            piece.m_pSourceValues->InsertAt(m + 1, piece.m_pSourceValues->GetAt(m));
        }
        // The segment count goes up with the point arrays before BaueSchienen works on the piece.
        // The references rail and other are not read after that call.
        ++piece.m_nLastSource;
        piece.BaueSchienen();
    }
    auto* R = new CSubBlockElement;
    // With ids running from 0, the count is the next free one: three blocks hold 0 to 2 and the
    // new one gets 3.
    R->m_nId = int16_t(GetCount());
    R->m_nKurvenNr = D->m_nKurvenNr;
    R->m_pKurve = D->m_pKurve;
    // R takes over D's end neighbour before D's side 0 is turned to R; the other order would lose
    // that neighbour.
    R->m_Links[0] = D->m_Links[0];
    D->m_Links[0] = CSubBlockLink{R, R->m_nId, 2};
    R->m_Links[2] = CSubBlockLink{D, D->m_nId, 0};
    if (CSubBlockElement* partner = R->m_Links[0].m_pNachbar; partner != nullptr) {
        // Only the target changes in the back link. Its side code stays right because R touches
        // the neighbour with side 0, as D did.
        CSubBlockLink& back = partner->m_Links[R->m_Links[0].m_nSeite & 3];
        back.m_pNachbar = R;
        back.m_nIndex = R->m_nId;
    }
    // R's end is read from D before D is shortened. With D at 0 to 4 and m = 2, mode 0 leaves D 0
    // to 2 and R 3 to 5, mode 1 leaves 0 to 1 and 2 to 4, mode 2 leaves 0 to 2 and 3 to 4.
    R->m_nErstesSegment = int16_t(mode == 1 ? m : m + 1);
    R->m_nLetztesSegment = int16_t(D->m_nLetztesSegment + (mode == 0 ? 1 : 0));
    D->m_nLetztesSegment = int16_t(mode == 1 ? m - 1 : m);
    if (mode == 0) {
        // The later sub-blocks of the piece cover segments one further on.
        int steps = 0;
        // Follows end-to-start links within the piece; the step limit ends the walk if they form a
        // ring.
        for (CSubBlockLink link = R->m_Links[0];
             link.m_pNachbar != nullptr && link.m_nSeite == 2 &&
             link.m_pNachbar->m_nKurvenNr == R->m_nKurvenNr && steps <= int(GetCount());
             link = link.m_pNachbar->m_Links[0], ++steps) {
            ++link.m_pNachbar->m_nErstesSegment;
            ++link.m_pNachbar->m_nLetztesSegment;
        }
    }
    AddTail(R);
    return R;
}

CFloatVect Drehpunkt(const CFloatVect& p0, const CFloatVect& p1, const CFloatVect& q0,
                     const CFloatVect& q1) {
    const CFloatVect mid = (p0 + q0) * 0.5;
    bool found = false;
    const CFloatVect x = CFloatLine(p0, p1).IntersectLines(q0, q1, &found);
    if (!found || !IsFinite(x) || (x - mid).GetLength() > kFernerDrehpunkt) {
        // Parallel lines thus still get a finite pivot and radius. Lines along x through (0,0) and
        // (0,4) give (1000000, 2).
        return mid + Einheit(p1 - p0) * kFernerDrehpunkt;
    }
    return x;
}

// Each segment is halved by the line between its rail middles, and each half gets a pivot from its
// two cross lines. The arrays are appended to, so entry k matches the block's k-th segment only if
// they were empty before.
void CSubBlockList::BerechneDrehpunkte(CCurveList& pieces) {
    for (POSITION pos = pieces.GetHeadPosition(); pos != nullptr;) {
        const CCurveElement* piece = pieces.GetNext(pos);
        const CSFloatVectArray* A = piece->GetSchiene1();
        const CSFloatVectArray* B = piece->GetSchiene2();
        if (A == nullptr || B == nullptr) {
            continue;
        }
        CFloatVect C = (A->GetAt(0) + B->GetAt(0)) * 0.5;
        double l = 0.0;
        CFloatVect P(0, 0);
        for (int k = 0; k < piece->m_nLastSource; ++k) {
            CSubBlockElement* G = GetSubBlock(piece->m_nNr, k);
            const CSpline& r1 = *piece->m_pFirstRail;
            const CSpline& r2 = *piece->m_pSecondRail;
            const CFloatVect m1 = r1.GetPoint(r1.GetSegmentLength(k) * 0.5, k);
            const CFloatVect m2 = r2.GetPoint(r2.GetSegmentLength(k) * 0.5, k);
            const CFloatVect Cm = (m1 + m2) * 0.5;
            // The first half of the segment.
            CFloatVect prev = P;
            P = Drehpunkt(A->GetAt(k), B->GetAt(k), m1, m2);
            // C lies between the old and the new pivot when the dot product is negative: the bend
            // has changed sides, so the running sum changes its sign. The very first half has no
            // earlier pivot and skips the test.
            if (k > 0 && (C - P).Dot(C - prev) < 0.0) {
                l = -l;
            }
            double r = (C - P).GetLength();
            if (G != nullptr) {
                G->m_StartDrehpunkte.Add(P);
                G->m_StartRadien.SetAtGrow(G->m_StartRadien.GetSize(), float(r));
                G->m_StartSummen.SetAtGrow(G->m_StartSummen.GetSize(), float(l));
            }
            // The sum stored above is the one at the start of the half; this adds the change in
            // radius across it. A radius of 100 shrinking to 95 adds 5. It runs without a block
            // too, so later blocks get the full sum.
            l = l + r - (Cm - P).GetLength();
            C = Cm;
            // The second half.
            prev = P;
            P = Drehpunkt(A->GetAt(k + 1), B->GetAt(k + 1), m1, m2);
            if ((C - P).Dot(C - prev) < 0.0) {
                l = -l;
            }
            r = (C - P).GetLength();
            if (G != nullptr) {
                G->m_EndDrehpunkte.Add(P);
                G->m_EndRadien.SetAtGrow(G->m_EndRadien.GetSize(), float(r));
                G->m_EndSummen.SetAtGrow(G->m_EndSummen.GetSize(), float(l));
            }
            C = (A->GetAt(k + 1) + B->GetAt(k + 1)) * 0.5;
            l = l + r - (C - P).GetLength();
        }
    }
}
