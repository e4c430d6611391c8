// The sub-blocks of a satin cut into pieces: one per piece, split where the
// end of another piece touches it, linked at those contacts; and the
// sub-block in which the satin must end.

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/FloatLine.h"
#include "plenmora/parameters/SegmentParameter.h"
#include "plenmora/satin/SubBlock.h"

namespace {

// What a piece end's corner found on the other piece.
struct EckKontakt {
    // Set for a crossing as well as for a mere near point; durchKreuzung tells the two apart.
    bool gefunden = false;
    bool durchKreuzung = false;
    CSplinePos pos{0.0, -1, 0};  // on the other piece; tag: the spline (0/1)
};

// One crossing of a rail of P with the outline of Q.
struct Kreuzung {
    double aufR = 0.0;  // length along P's rail
    CSplinePos aufQ{0.0, -1, 0};
    CFloatVect T;  // direction of Q's outline there
    bool schiene = false;  // with a rail of Q (not a cross line)
};

// Weight of a contact, 0 to 2: two crossings give 2, two near points give 0.
int KontaktZahl(const EckKontakt& a, const EckKontakt& b) {
    return (a.durchKreuzung ? 1 : 0) + (b.durchKreuzung ? 1 : 0);
}

// The note a piece keeps at one end: partner and the two crossing flags.
int NotizZahl(const CCurveElement& piece, bool startEnd, const CCurveElement** partner) {
    CCurveElement* element = nullptr;
    uint8_t f1 = 0;
    uint8_t f2 = 0;
    // A missing link and a link made from two near points both weigh 0, so callers have to look at
    // partner to tell them apart.
    if (!piece.GetEndLink(startEnd, element, f1, f2)) {
        *partner = nullptr;
        return 0;
    }
    *partner = element;
    return (f1 != 0 ? 1 : 0) + (f2 != 0 ? 1 : 0);
}

}  // namespace

namespace {

// Tests the two ends of P against the outline of Q and links them where they touch. Only Q is
// split, and Q's own ends get their turn when the roles are swapped. The corner results are not
// reset, so one object serves one Run.
class KontaktPruefung {
public:
    KontaktPruefung(CSubBlockList& list, CCurveElement& P, CCurveElement& Q)
        : m_List(list), m_P(P), m_Q(Q) {}

    void Run();

private:
    void SchneideEndlinie(double tolerance);
    void Kreuzungen(const CSpline& R, double tolerance, std::vector<Kreuzung>& out) const;
    void TeileAnBeruehrung(bool startEnd, const EckKontakt& k1, const EckKontakt& k2);
    bool BehalteBeruehrung(bool startEnd, int count);
    void LoeseBeruehrung(CCurveElement& piece, bool startEnd);
    CSubBlockElement* EndBlock(const CCurveElement& piece, bool startEnd) const;

    CSubBlockList& m_List;
    CCurveElement& m_P;
    CCurveElement& m_Q;
    // [rail][0 start, 1 end]
    EckKontakt m_Ecke[2][2];
};

// Collects the crossings of one rail of P with both rails and both end cross lines of Q. The
// directions T run round Q's outline in one sense: along the first rail, across the end line to
// the second rail, back along that and across the start line. The sign test in SchneideEndlinie
// needs this common sense of rotation.
void KontaktPruefung::Kreuzungen(const CSpline& R, double tolerance,
                                 std::vector<Kreuzung>& out) const {
    out.clear();
    for (int rail = 0; rail < 2; ++rail) {
        const CSpline& q = rail == 0 ? *m_Q.m_pFirstRail : *m_Q.m_pSecondRail;
        CXPointArray hits;
        R.Intersect(q, hits, 0, 0, -1, -1, tolerance);
        for (int i = 0; i < hits.GetSize(); ++i) {
            const CXPoint x = hits.GetAt(i);
            Kreuzung k;
            k.aufR = R.GetLengthAt(x.t1, x.segment1);
            k.aufQ = CSplinePos(x.t2, x.segment2, rail);
            const CFloatVect tq = q.GetTangent(x.t2, x.segment2);
            k.T = rail == 0 ? tq : tq.Negate();
            k.schiene = true;
            out.push_back(k);
        }
    }
    const CSFloatVectArray& qa = *m_Q.GetSchiene1();
    const CSFloatVectArray& qb = *m_Q.GetSchiene2();
    const int last = m_Q.m_nLastSource;
    for (int end = 0; end < 2; ++end) {
        const CFloatVect a = qa.GetAt(end == 0 ? 0 : last);
        const CFloatVect b = qb.GetAt(end == 0 ? 0 : last);
        CXSplineLineArray hits;
        if (R.IntersectLine(CFloatLine(a, b), 1, hits, -1, -1) < 0) {
            continue;
        }
        for (int i = 0; i < hits.GetSize(); ++i) {
            const CXSplineLine x = hits.GetAt(i);
            Kreuzung k;
            k.aufR = R.GetLengthAt(x.t, x.segment);
            const int lastSeg = std::max(last - 1, 0);
            // A hit on a cross line is noted only as the first rail's corner at that end;
            // SchneideEndlinie later picks the rail it belongs to.
            k.aufQ = end == 0 ? CSplinePos(0.0, 0, 0)
                              : CSplinePos(m_Q.m_pFirstRail->GetSegmentLength(lastSeg), lastSeg, 0);
            k.T = end == 0 ? a - b : b - a;
            k.schiene = false;
            out.push_back(k);
        }
    }
}

// Looks on each rail of P for a crossing that can stand for its start corner and one for its end
// corner, and stores those that pass the direction test. Corners left open here are tried again in
// Run by distance.
void KontaktPruefung::SchneideEndlinie(double tolerance) {
    std::vector<Kreuzung> hits;
    for (int rail = 0; rail < 2; ++rail) {
        const CSpline& R = rail == 0 ? *m_P.m_pFirstRail : *m_P.m_pSecondRail;
        Kreuzungen(R, tolerance, hits);
        // Both pointers refer into hits, which the next call of Kreuzungen empties, so they are
        // used up within this pass.
        const Kreuzung* start = nullptr;
        const Kreuzung* end = nullptr;
        for (const Kreuzung& k : hits) {
            if (start == nullptr || k.aufR < start->aufR) {
                start = &k;
            }
            if (end == nullptr || (k.schiene ? k.aufR > end->aufR : k.aufR < end->aufR)) {
                end = &k;
            }
        }
        for (int which = 0; which < 2; ++which) {
            const Kreuzung* k = which == 0 ? start : end;
            if (k == nullptr) {
                continue;
            }
            const CFloatVect tangent = R.GetTangentAtPos(R.GetPos(k->aufR));
            // V points out of P at either end, which is why the tangent is reversed at the start.
            const CFloatVect V = which == 0 ? tangent.Negate() : tangent;
            const double c = k->T.Cross(V);
            // The sign of the cross product tells from which side P's end meets the outline, and
            // m_bStartCorner tells which sign is wanted for Q. A parallel touch gives 0 and counts
            // in neither case.
            const bool zaehlt = (c > 0.0 && m_Q.m_bStartCorner == 0) ||
                                (c < 0.0 && m_Q.m_bStartCorner != 0);
            if (!zaehlt) {
                continue;
            }
            CSplinePos pos = k->aufQ;
            if (!k->schiene) {
                // A cross-line crossing lies on the rail of Q on its inside.
                const CSFloatVectArray& qa = *m_Q.GetSchiene1();
                const CSFloatVectArray& qb = *m_Q.GetSchiene2();
                // Comparing with exactly 0.0 works because Kreuzungen writes that very value for
                // the start line.
                const int idx = pos.segment == 0 && pos.t == 0.0 ? 0 : m_Q.m_nLastSource;
                const CFloatVect dir = qb.GetAt(idx) - qa.GetAt(idx);
                // The reversed V points back into P. If it leans toward the second rail, the
                // contact goes there: with qa (0,0), qb (10,0) and V (-1,0) the product is 10, so
                // the tag becomes 1.
                pos.tag = V.Negate().Dot(dir) > 0.0 ? 1 : 0;
                // The position still holds the first rail's length, so at the end line it is
                // replaced by that of the second rail. At the start it is 0 on both.
                if (pos.tag == 1 && idx != 0) {
                    pos.t = m_Q.m_pSecondRail->GetSegmentLength(pos.segment);
                }
            }
            m_Ecke[rail][which] = EckKontakt{true, true, pos};
        }
    }
}

// Looked up afresh each time, since a split changes both the sub-blocks and m_nLastSource.
CSubBlockElement* KontaktPruefung::EndBlock(const CCurveElement& piece, bool startEnd) const {
    return m_List.GetSubBlock(piece.m_nNr, startEnd ? 0 : piece.m_nLastSource - 1);
}

// Undoes a contact on both sides: the neighbour's link back, the block's own link and the note at
// the piece's end. The neighbour is cleared first because its side is read from the own link.
// Splits made for the contact stay.
void KontaktPruefung::LoeseBeruehrung(CCurveElement& piece, bool startEnd) {
    CSubBlockElement* block = EndBlock(piece, startEnd);
    if (block != nullptr) {
        CSubBlockLink& link = block->m_Links[startEnd ? 2 : 0];
        if (link.m_pNachbar != nullptr && link.m_nSeite >= 0) {
            link.m_pNachbar->m_Links[link.m_nSeite & 3] = CSubBlockLink{};
        }
        link = CSubBlockLink{};
    }
    piece.ClearEndLink(startEnd);
}

// Decides whether a new contact of weight count may replace what is noted at this end of P or
// between Q's ends and P. Only a greater weight holds its place: an old contact of 1 gives way to
// a new 1 but refuses a 0. The refusals come before the first release, so a false result leaves
// the links and notes unchanged.
bool KontaktPruefung::BehalteBeruehrung(bool startEnd, int count) {
    const CCurveElement* partner = nullptr;
    if (NotizZahl(m_P, startEnd, &partner) > count && partner != nullptr) {
        return false;
    }
    for (bool qEnd : {true, false}) {
        const CCurveElement* qPartner = nullptr;
        // Contacts of Q with other pieces do not matter here; only those with P compete.
        if (NotizZahl(m_Q, qEnd, &qPartner) > count && qPartner == &m_P) {
            return false;
        }
    }
    if (partner != nullptr) {
        LoeseBeruehrung(m_P, startEnd);
    }
    for (bool qEnd : {true, false}) {
        const CCurveElement* qPartner = nullptr;
        NotizZahl(m_Q, qEnd, &qPartner);
        if (qPartner == &m_P) {
            LoeseBeruehrung(m_Q, qEnd);
        }
    }
    return true;
}

// Cuts Q at the two places where the corners of P's end touch it, and links the part between them
// with P's end block. A refused contact leaves Q uncut.
void KontaktPruefung::TeileAnBeruehrung(bool startEnd, const EckKontakt& k1,
                                        const EckKontakt& k2) {
    if (!BehalteBeruehrung(startEnd, KontaktZahl(k1, k2))) {
        return;
    }
    // Both positions on one spline of Q, in order.
    const int spline = k1.pos.tag;
    CSplinePos p1 = k1.pos;
    CSplinePos p2 = k2.pos;
    if (p2.tag != spline) {
        // The two corners may have found different rails of Q; the second position is converted so
        // that both can be compared along one rail.
        p2.t = m_Q.UmrechnenAufSchiene(p2.tag, p2.segment, p2.t);
        p2.tag = int16_t(spline);
    }
    if (p2.segment < p1.segment || (p2.segment == p1.segment && p2.t < p1.t)) {
        std::swap(p1, p2);
    }
    // The later cut comes first, because an inserted point would shift the segment numbers behind
    // it. With Q at 0 to 4 and cuts inside segments 1 and 3, the first leaves 0 to 3 and 4 to 5,
    // the second 0 to 1, 2 to 4 and 5 to 6; X is then 2 to 4.
    m_List.FindeSubBlockAnPos(m_Q, spline, p2.t, p2.segment);
    CSubBlockElement* X = m_List.FindeSubBlockAnPos(m_Q, spline, p1.t, p1.segment);
    // No new block came from the earlier cut, so the block that covers the position takes the
    // contact.
    if (X == nullptr) {
        X = m_List.GetSubBlock(m_Q.m_nNr, p1.segment);
    }
    CSubBlockElement* Y = EndBlock(m_P, startEnd);
    if (X == nullptr || Y == nullptr) {
        return;
    }
    const int s = m_Q.GetStartSeite(spline);
    const int c = startEnd ? 2 : 0;
    // The two links mirror each other, each holding the side code of the other. LoeseBeruehrung
    // relies on this to find the way back.
    Y->m_Links[c] = CSubBlockLink{X, X->m_nId, s};
    X->m_Links[s] = CSubBlockLink{Y, Y->m_nId, c};
    // The flags follow the rails of P, not the order along Q, so the swap above has no effect on
    // them.
    m_P.SetEndLink(startEnd, &m_Q, k1.durchKreuzung ? 1 : 0, k2.durchKreuzung ? 1 : 0);
}

// Tries real crossings first and fills the remaining corners with near points on Q's rails, so a
// crossing is not overwritten by a mere neighbour. An end becomes a contact only if both of its
// corners found something.
void KontaktPruefung::Run() {
    const CSFloatVectArray& pa = *m_P.GetSchiene1();
    const CSFloatVectArray& pb = *m_P.GetSchiene2();
    const int last = m_P.m_nLastSource;
    const double w0 = (pb.GetAt(0) - pa.GetAt(0)).GetLength() * 0.5;
    const double w1 = (pb.GetAt(last) - pa.GetAt(last)).GetLength() * 0.5;
    const double e = std::min(w0, w1);
    // The tolerance stays below half the narrower end and is capped at 1: ends 4 and 1 wide give
    // halves of 2 and 0.5 and a tolerance of 0.45, while two ends 10 wide give 1.
    SchneideEndlinie(std::min(0.9 * e, 1.0));
    for (int rail = 0; rail < 2; ++rail) {
        for (int which = 0; which < 2; ++which) {
            EckKontakt& k = m_Ecke[rail][which];
            if (k.gefunden) {
                continue;
            }
            const int idx = which == 0 ? 0 : last;
            const CFloatVect corner = (rail == 0 ? pa : pb).GetAt(idx);
            CSplinePos pos;
            // Each end goes in with half its own width, so a wide start does not lend its measure
            // to a narrow end.
            if (m_Q.NaechsterSchienenpunkt(corner, which == 0 ? w0 : w1, pos)) {
                k = EckKontakt{true, false, pos};
            }
        }
    }
    for (int which = 0; which < 2; ++which) {
        if (m_Ecke[0][which].gefunden && m_Ecke[1][which].gefunden) {
            TeileAnBeruehrung(which == 0, m_Ecke[0][which], m_Ecke[1][which]);
        }
    }
}

}  // namespace

void CSegmentParameter::PruefeBeruehrung(CSubBlockList& list, CCurveElement& P, CCurveElement& Q) {
    KontaktPruefung(list, P, Q).Run();
}

// Starts with one block over each whole piece, lets the contacts split and link them, then finds
// the block for the end point and sets end codes around it. Ids start at 0, which fits later
// splits only if list was empty. Each way out returns 0, also when no end block was found.
int CSegmentParameter::BildeSubBlocks(CSubBlockList& list) {
    int16_t index = 0;
    for (POSITION pos = m_Kurven.GetHeadPosition(); pos != nullptr;) {
        CCurveElement* piece = m_Kurven.GetNext(pos);
        auto* s = new CSubBlockElement;
        s->m_nId = index++;
        s->m_nKurvenNr = int16_t(piece->m_nNr);
        s->m_pKurve = piece;
        s->m_nErstesSegment = 0;
        s->m_nLetztesSegment = int16_t(piece->m_nLastSource - 1);
        list.AddTail(s);
    }
    for (POSITION p = m_Kurven.GetHeadPosition(); p != nullptr;) {
        CCurveElement* P = m_Kurven.GetNext(p);
        for (POSITION q = m_Kurven.GetHeadPosition(); q != nullptr;) {
            CCurveElement* Q = m_Kurven.GetNext(q);
            // Both orders of a pair are needed, as a call tests only the ends of its first piece:
            // three pieces make six calls.
            if (P != Q) {
                PruefeBeruehrung(list, *P, *Q);
            }
        }
    }
    // The sub-block nearest to the end point.
    CCurveElement* best = nullptr;
    double bestDistance = 1e30;
    int spline = 0;
    int16_t segment = 0;
    double t = 0.0;
    for (POSITION pos = m_Kurven.GetHeadPosition(); pos != nullptr;) {
        CCurveElement* piece = m_Kurven.GetNext(pos);
        for (int n = 0; n < 2; ++n) {
            double tt = 0.0;
            int16_t ss = 0;
            const CSpline& rail = n == 0 ? *piece->m_pFirstRail : *piece->m_pSecondRail;
            const double d = rail.GetNearestPos(m_EndPunkt, &tt, &ss);
            // A tie keeps the earlier find, so the first rail wins over the second and an earlier
            // piece over a later one.
            if (d < bestDistance) {
                bestDistance = d;
                best = piece;
                spline = n;
                segment = ss;
                t = tt;
            }
        }
    }
    if (best == nullptr) {
        return 0;
    }
    const bool sameSide = best->GetRichtungsWert() == spline;
    // The end point is searched after the contacts since their cuts renumber segments. A block
    // made here begins at the end point, so bit 0x40, the mark for the start side, is set in both
    // cases.
    CSubBlockElement* S = list.FindeSubBlockAnPos(*best, spline, t, segment);
    if (S != nullptr) {
        S->m_nFlags = sameSide ? S->m_nFlags | 0x60 : (S->m_nFlags & ~0x20u) | 0x40;
    } else {
        S = list.GetSubBlock(best->m_nNr, segment);
        if (S == nullptr) {
            return 0;
        }
        const double L = (spline == 0 ? *best->m_pFirstRail : *best->m_pSecondRail)
                             .GetSegmentLength(segment);
        // No cut was made, so the nearer end of the segment decides: t = 1 on a length of 10
        // counts as the start, and the exact middle counts as the end. Bit 0x20 differs from 0x40
        // exactly when the found rail is the one named by GetRichtungsWert.
        if (L - t > t) {
            S->m_nFlags = sameSide ? S->m_nFlags | 0x60 : (S->m_nFlags & ~0x20u) | 0x40;
        } else {
            S->m_nFlags = sameSide ? S->m_nFlags & ~0x60u : (S->m_nFlags & ~0x40u) | 0x20;
        }
    }
    list.m_dStartLaenge = t;
    list.m_nStartSegment = segment;
    list.m_nStartMarke = int16_t(spline);
    list.m_pAktuell = S;
    S->m_nFlags |= CSubBlockElement::FlagEndBlock;

    // The end moves across a neighbour at the end it lies nearer to.
    const int side = (S->m_nFlags & 0x40) != 0 ? 2 : 0;
    CSubBlockElement* N = S->m_Links[side].m_pNachbar;
    // Without a neighbour on that side S stays the end sub-block and gets no end code here.
    if (N == nullptr) {
        return 0;
    }
    const int c = S->m_Links[side].m_nSeite;
    const int b = ((S->m_nFlags & 0x20) != 0 ? 1 : 0) + ((S->m_nFlags & 0x40) != 0 ? 2 : 0);
    // Packs N's touching side and the two position bits into one number: side 1 with only 0x40 set
    // gives 1 + 4 * 2 = 9.
    const int fall = c + 4 * b;
    switch (fall) {
        case 0: case 4: case 8: case 12:
            // N touches S with its end line and leaves by it; the next group does the same with
            // N's start line. In both S remains the end sub-block.
            N->SetEndKennung(3);
            break;
        case 2: case 6: case 10: case 14:
            N->SetEndKennung(2);
            break;
        case 1: case 7: case 9: case 15: {
            if (CSubBlockElement* n0 = N->m_Links[0].m_pNachbar; n0 != nullptr) {
                // N touches S with a rail, so the end moves to N's last cross line. The block
                // beyond that line has to leave by its start, toward N.
                n0->SetEndKennung(2);
                n0->m_nFlags |= CSubBlockElement::FlagFest;
            }
            S->m_nFlags &= ~CSubBlockElement::FlagEndBlock;
            // Sets both end-block bits and end code 3 in one step.
            N->m_nFlags |= 0x183;
            list.m_pAktuell = N;
            list.m_nStartSegment = N->m_nLetztesSegment;
            // The rail chosen here agrees with the bits set below. For case 1 and a direction
            // value of 0, 0 ^ 1 = 1 picks the first rail; that is the rail the value names, so
            // both position bits are cleared.
            const bool first = ((N->m_pKurve->GetRichtungsWert() ^ ((fall == 1 || fall == 9) ? 1 : 0)) & 1) == 1;
            list.m_dStartLaenge = (first ? *N->m_pKurve->m_pFirstRail : *N->m_pKurve->m_pSecondRail)
                                      .GetSegmentLength(N->m_nLetztesSegment);
            if (fall == 1 || fall == 9) {
                N->m_nFlags &= ~0x60u;
            } else {
                N->m_nFlags = (N->m_nFlags & ~0x40u) | 0x20;
            }
            break;
        }
        default: {  // 3, 5, 11, 13
            if (CSubBlockElement* n2 = N->m_Links[2].m_pNachbar; n2 != nullptr) {
                // The mirror of the group above: the end moves to N's start line, and the block
                // before it gets code 3 and the fixed bit together, leaving toward N.
                n2->m_nFlags |= 0x7;
            }
            S->m_nFlags &= ~CSubBlockElement::FlagEndBlock;
            N->SetEndKennung(2);
            N->m_nFlags |= CSubBlockElement::FlagEndBlock;
            list.m_pAktuell = N;
            // Length 0 is the start on either rail, so no rail has to be chosen.
            list.m_dStartLaenge = 0.0;
            list.m_nStartSegment = N->m_nErstesSegment;
            if (fall == 3 || fall == 11) {
                N->m_nFlags = (N->m_nFlags & ~0x20u) | 0x40;
            } else {
                N->m_nFlags |= 0x60;
            }
            break;
        }
    }
    // The switch moves the end mark but leaves S's bit 0x40 alone, so S gets the code for the side
    // on which N was found. Fixing both codes comes last and covers all cases.
    S->SetEndKennung((S->m_nFlags & 0x40) != 0 ? 2 : 3);
    S->m_nFlags |= CSubBlockElement::FlagFest;
    N->m_nFlags |= CSubBlockElement::FlagFest;
    return 0;
}
