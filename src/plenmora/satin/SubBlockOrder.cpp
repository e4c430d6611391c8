// The stitching order of a satin's sub-blocks: end codes that point every
// sub-block towards the end sub-block, the chain from sub-block to touching
// sub-block, and walks around the outline where the satin cannot go on.

#include <vector>

#include "plenmora/curves/CurveList.h"
#include "plenmora/parameters/SegmentParameter.h"
#include "plenmora/satin/SubBlock.h"

namespace {

using E = CSubBlockElement;

// New walking side (high four bits) and leaving side (low four bits),
// indexed by the neighbour's side code + 4 x (walking side 3) + 8 x leaving
// side.
constexpr uint8_t kSeitenTabelle[32] = {
    0x32, 0x10, 0x10, 0x32, 0x12, 0x12, 0x30, 0x30, 0x32, 0x10, 0x10, 0x32, 0x12, 0x10, 0x30, 0x32,
    0x12, 0x12, 0x30, 0x30, 0x32, 0x10, 0x10, 0x32, 0x32, 0x10, 0x10, 0x32, 0x12, 0x32, 0x30, 0x10};

// Walks, runs and the queue end after this many steps per sub-block: none
// of them has a bound of its own.
constexpr int kSchritteProBlock = 4;

// The exact opposite of Frei: a missing neighbour blocks the way just like one already in the
// chain. Code that goes on to dereference the pointer must still tell the two cases apart.
bool FehltOderFertig(const E* s) {
    return s == nullptr || s->IsFlagBit3();
}
// Present and not in the chain.
bool Frei(const E* s) {
    return s != nullptr && !s->IsFlagBit3();
}
// The mark belongs to one outline walk. IstRingGeschlossen removes its own marks, while
// SucheUeberRand leaves them to its caller.
bool Besucht(const E* s) {
    return (s->m_nFlags & E::FlagBesucht) != 0;
}
bool HatFreieSeite(const E* n) {
    return Frei(n->Nachbar(1)) || Frei(n->Nachbar(3));
}

}  // namespace

// Tests whether S, the neighbour at the given side, may be entered there. End code 2 means leaving
// through side 2, code 3 leaving through side 0. On success walkSide and leaveSide are rewritten
// for S; on refusal both keep their values. S must not be null.
CSubBlockElement* CSubBlockElement::PruefeEndKennung(CSubBlockElement* S, int side, int& walkSide,
                                                     bool& stuck, int& leaveSide) {
    const int c = m_Links[side & 3].m_nSeite;
    // c is the side of S that touches here. Code 3 leaves through side 0, so entering there would
    // run against it; code 2 accepts entry through side 0 alone.
    if ((S->GetEndKennung() == 3 && c == 0) || (S->GetEndKennung() == 2 && c != 0)) {
        stuck = true;
        return nullptr;
    }
    stuck = false;
    // Reads the old leaveSide, so it must come before the next line. With c = 0 and leaveSide = 2
    // just one comparison holds, which gives walkSide 3; S is then left through 0 ^ 2 = 2,
    // opposite its entry.
    walkSide = ((c == 0) != (leaveSide == 0)) ? 3 : 1;
    leaveSide = c ^ 2;
    return S;
}

// The result has three meanings: a sub-block with stuck false is the successor, null with stuck
// false ends the chain, and null with stuck true makes OrdneSubBlocks travel along the outline.
// newSide is the side on which this sub-block is left; walkSide and leaveSide become the
// successor's values.
CSubBlockElement* CSubBlockElement::WaehleNachfolger(int& walkSide, int& newSide, bool& stuck,
                                                     int& leaveSide) {
    const int a = leaveSide;
    CSubBlockElement* N = m_Links[a & 3].m_pNachbar;
    const int b = m_Links[a & 3].m_nSeite;
    // Refusal is the default, so a plain return of null further down means "travel". Paths that
    // find a successor or the end of the chain clear it.
    stuck = true;
    newSide = 1;
    if (FehltOderFertig(N)) {
        if (Frei(Nachbar(1))) {
            newSide = 1;
            return PruefeEndKennung(Nachbar(1), 1, walkSide, stuck, leaveSide);
        }
        if (Frei(Nachbar(3))) {
            newSide = 3;
            return PruefeEndKennung(Nachbar(3), 3, walkSide, stuck, leaveSide);
        }
        // A neighbour that is already in the chain falls through, and its own sides 1 and 3 are
        // tried further down. From here on N is not null.
        if (N == nullptr) {
            stuck = false;
            return nullptr;
        }
    }
    // N is met on side 1 or 3, so the satin has to turn into one of the two ends of N.
    if ((b & 1) != 0 && !IsEndBlock() && !N->IsFlagBit3()) {
        const E* n0 = N->Nachbar(0);
        const E* n2 = N->Nachbar(2);
        const int code = N->GetEndKennung();
        // Both ends lead on to free sub-blocks. Turning into one would leave the other behind, so
        // no direct step is taken.
        if (Frei(n0) && Frei(n2)) {
            return nullptr;
        }
        // n0 touches N with its side 2 and code 2 leaves through that side: n0 leads into N and
        // must be stitched before it. The next test is the mirror image for n2.
        if (code != 3 && N->m_Links[0].m_nSeite == 2 && Frei(n0) && n0->GetEndKennung() == 2) {
            return nullptr;
        }
        if (code != 2 && N->m_Links[2].m_nSeite == 0 && Frei(n2) && n2->GetEndKennung() == 3) {
            return nullptr;
        }
        const int opposite = b ^ 2;
        const E* o = N->Nachbar(opposite);
        const int oc = N->m_Links[opposite].m_nSeite;
        // o lies across N and touches it with an end. If its code leaves through that very end, it
        // runs into N, and N has to wait for it.
        if (Frei(o) && (oc & 1) == 0 && o->GetEndKennung() == (oc == 0 ? 3 : 2) &&
            (code == 2 || code == 3)) {
            return nullptr;
        }
        walkSide = b;
        // Entering at b = 3 after leaving through a = 0 makes t false; with code 3, N is then left
        // through side 0 and newSide is 1.
        const bool t = (b == 3) != (a == 0);
        if (code == 3) {
            newSide = t ? 3 : 1;
            leaveSide = 0;
        } else if (code == 2) {
            newSide = t ? 1 : 3;
            leaveSide = 2;
        } else {
            // At least one of n0 and n2 is blocked here. If both are, the second test overrides
            // the first and leaveSide becomes 2.
            if (FehltOderFertig(n2)) {
                newSide = t ? 3 : 1;
            }
            if (FehltOderFertig(n0)) {
                newSide = t ? 1 : 3;
            }
            leaveSide = Frei(n0) ? 0 : 2;
        }
        stuck = false;
        return N;
    }
    // N is stitched already and serves as a bridge to its own neighbours. The check is called on N
    // because the touching side has to be read from the links of N.
    if (N->IsFlagBit3()) {
        if (Frei(N->Nachbar(1))) {
            newSide = 1;
            return N->PruefeEndKennung(N->Nachbar(1), 1, walkSide, stuck, leaveSide);
        }
        if (Frei(N->Nachbar(3))) {
            newSide = 3;
            return N->PruefeEndKennung(N->Nachbar(3), 3, walkSide, stuck, leaveSide);
        }
        stuck = false;
        return nullptr;
    }
    // x is the code that points back against the travel: when leaving through side 2, that is code
    // 3, which leaves through side 0.
    const int x = a == 2 ? 3 : 2;
    if (N->GetEndKennung() == x && (Frei(N->Nachbar(a)) || !HatFreieSeite(N))) {
        return nullptr;
    }
    const E* na = N->Nachbar(a);
    // The sub-block behind N faces it with the near end and is coded to run into N. While N still
    // has a free side 1 or 3, N is refused.
    if (N->m_Links[a & 3].m_nSeite == (a ^ 2) && Frei(na) && na->GetEndKennung() == x &&
        HatFreieSeite(N)) {
        return nullptr;
    }
    for (int side : {1, 3}) {
        E* T = N->Nachbar(side);
        if (!Frei(T)) {
            continue;
        }
        const int c = N->m_Links[side].m_nSeite;
        // T is coded to leave through the end that touches N, so T has to come before N.
        if ((c == 0 && T->GetEndKennung() == 3) || (c == 2 && T->GetEndKennung() == 2)) {
            return nullptr;
        }
        // An uncoded branch gets the code leading away from N: touching with side 0, it is to
        // leave through side 2. The code stays set even if the other side then refuses N.
        if (T->GetEndKennung() == 0 && (c == 0 || c == 2)) {
            T->SetEndKennung(c == 0 ? 2 : 3);
        }
    }
    // Straight on: walkSide and leaveSide hold for N unchanged.
    newSide = walkSide;
    stuck = false;
    return N;
}

// Fixes the code on this sub-block and on those that follow through the given side, until one is
// coded already, belongs to the end or has an open branch. FlagFest protects the codes from the
// reset in BestimmeEndKennungen. Returns 1 if at least one code was set.
int CSubBlockElement::SetzeEndKennung(int side, int code) {
    int any = 0;
    CSubBlockElement* S = this;
    for (int guard = 0; S != nullptr && guard < 100000; ++guard) {
        if (S->GetEndKennung() >= 2 || (S->m_nFlags & E::FlagEndBlock) != 0) {
            break;
        }
        bool stop = false;
        for (int r : {1, 3}) {
            const E* T = S->Nachbar(r);
            if (T == nullptr) {
                continue;
            }
            const int rc = S->m_Links[r].m_nSeite;
            // A branch at side 1 or 3 does no harm if it is in the chain or runs into S (code 2
            // touching with side 2, code 3 with side 0). Otherwise the direction of S is still
            // undecided, and so is that of the sub-blocks behind it.
            if ((T->m_nFlags & E::FlagEndBlock) == E::FlagEndBlock ||
                (!T->IsFlagBit3() && !((T->GetEndKennung() == 2 && rc == 2) ||
                                       (T->GetEndKennung() == 3 && rc == 0)))) {
                stop = true;
                break;
            }
        }
        if (stop) {
            break;
        }
        S->SetEndKennung(code);
        S->m_nFlags |= E::FlagFest;
        any = 1;
        // Ends where the row meets a side 1 or 3 instead of an end, and where a ring comes back to
        // its start.
        if (S->Nachbar(side) == nullptr || (S->m_Links[side].m_nSeite & 1) != 0 ||
            S->Nachbar(side) == this) {
            break;
        }
        S = S->Nachbar(side);
    }
    return any;
}

// Derives codes that follow from the neighbours alone. It runs before BestimmeEndKennungen at each
// step, because a sub-block newly added to the chain can turn its neighbours into dead ends.
void CSubBlockList::SetzeEndKennungen() {
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        E* r = GetNext(pos);
        if (r->GetEndKennung() >= 2) {
            continue;
        }
        if (FehltOderFertig(r->Nachbar(1)) && FehltOderFertig(r->Nachbar(3)) &&
            (FehltOderFertig(r->Nachbar(0)) || FehltOderFertig(r->Nachbar(2)))) {
            // A dead end can be left through its remaining end only: with side 0 blocked that is
            // side 2, code 2.
            if (FehltOderFertig(r->Nachbar(0))) {
                r->SetzeEndKennung(2, 2);
            } else {
                r->SetzeEndKennung(0, 3);
            }
            continue;
        }
        // If side 0 has already given r a code, a call for side 2 changes nothing, since
        // SetzeEndKennung stops at a code of 2 or more.
        for (int i : {0, 2}) {
            const E* c = r->Nachbar(i);
            if (c == nullptr) {
                continue;
            }
            const int d = r->m_Links[i].m_nSeite;
            if (d == 0 && c->GetEndKennung() == 3) {
                r->SetzeEndKennung(0, 3);
            } else if (d == 2 && c->GetEndKennung() == 2) {
                r->SetzeEndKennung(2, 2);
            } else if ((d & 1) != 0) {
                const E* c0 = c->Nachbar(0);
                const E* c2 = c->Nachbar(2);
                // c is met on its side 1 or 3, and its ends are missing or coded 2 at side 0 and 3
                // at side 2. The way on from c is then through r, so r is pointed away from c.
                if ((c0 == nullptr || c0->GetEndKennung() == 2) &&
                    (c2 == nullptr || c2->GetEndKennung() == 3)) {
                    if (i == 0) {
                        r->SetzeEndKennung(2, 2);
                    } else {
                        r->SetzeEndKennung(0, 3);
                    }
                }
            }
        }
    }
}

// Spreads codes breadth first from m_pAktuell, so that sub-blocks lead back towards it. Ten
// sub-blocks give a limit of 4 x 10 + 4 = 44 steps.
void CSubBlockList::VerteileEndKennungen() {
    if (m_pAktuell == nullptr) {
        return;
    }
    const int limit = kSchritteProBlock * int(GetCount()) + kSchritteProBlock;
    const auto frei = [](const E* s) { return Frei(s) && s->GetEndKennung() == 0; };
    std::vector<E*> queue;
    queue.reserve(size_t(limit));
    queue.push_back(m_pAktuell);
    std::vector<E*> run;
    for (size_t head = 0; head < queue.size() && int(head) < limit; ++head) {
        E* X = queue[head];
        for (int i : {0, 2}) {
            // Not joined end to end, so there is no straight row to collect on this side; the
            // neighbour is queued without a code.
            if (X->m_Links[i].m_nSeite != (i ^ 2)) {
                if (frei(X->Nachbar(i))) {
                    queue.push_back(X->Nachbar(i));
                }
                continue;
            }
            if (X->IsFlagBit3()) {
                continue;
            }
            run.clear();
            run.push_back(X);
            E* F = X;
            while (int(run.size()) < limit) {
                E* next = F->Nachbar(i);
                if (next == nullptr || next->IsFlagBit3() || next == X) {
                    break;
                }
                run.push_back(next);
                F = next;
                if (F->m_Links[i].m_nSeite != (i ^ 2)) {
                    break;
                }
            }
            if (frei(F->Nachbar(i))) {
                queue.push_back(F->Nachbar(i));
            }
            // From the far end back to X, so branches furthest out are queued first.
            for (auto it = run.rbegin(); it != run.rend(); ++it) {
                E* s = *it;
                for (int side : {1, 3}) {
                    E* T = s->Nachbar(side);
                    if (!frei(T)) {
                        continue;
                    }
                    // Queued before it gets a code, since frei accepts code 0 only. A T that
                    // touches with side 1 or 3 stays uncoded and may be queued again, which the
                    // limit bounds.
                    queue.push_back(T);
                    const int touch = s->m_Links[side].m_nSeite;
                    if (touch == 0) {
                        T->SetEndKennung(3);
                    } else if (touch == 2) {
                        T->SetEndKennung(2);
                    }
                }
                if (s != X) {
                    const int toward = i == 0 ? 3 : 2;
                    const int code = s->GetEndKennung();
                    // Beyond side 0 of X the way back is through side 2, code 2. A sub-block
                    // already coded the opposite way gets 1, which means contradictory directions,
                    // and a 1 is kept.
                    s->SetEndKennung(code == 1 || code == toward ? 1 : (i == 0 ? 2 : 3));
                }
            }
        }
    }
}

// Follows the outline from this sub-block and returns 1 if the walk comes back to it, 0 if it
// meets a gap, a stitched sub-block or one visited before.
int CSubBlockElement::IstRingGeschlossen(int walkSide, int leaveSide) {
    std::vector<E*> visited;
    // Each return goes through here, since marks left behind would stop the next walk early.
    const auto done = [&visited](int result) {
        for (E* s : visited) {
            s->m_nFlags &= ~E::FlagBesucht;
        }
        return result;
    };
    E* S = this;
    int w = walkSide;
    int x = leaveSide;
    int count = 0;
    for (int guard = 0; guard < 100000; ++guard) {
        S->m_nFlags |= E::FlagBesucht;
        visited.push_back(S);
        int base = 4 * (w == 3 ? 1 : 0) + 8 * x;
        // After an entry through side 1 or 3 count is 0, so the walk first goes on to an end
        // instead of turning off again at once. When it does turn off, the bit with value 4 in
        // base holds the old leaving side, not the walking side.
        if (count > 0) {
            if (w == 1 && S->Nachbar(1) != nullptr) {
                base = x != 0 ? 12 : 8;
                x = 1;
            } else if (w == 3 && S->Nachbar(3) != nullptr) {
                base = x != 0 ? 24 : 28;
                x = 3;
            }
        }
        E* N = S->Nachbar(x);
        const int e = S->m_Links[x & 3].m_nSeite;
        // Must come before the test for visited sub-blocks, because the start carries the mark
        // too.
        if (N == this) {
            return done(1);
        }
        if (N == nullptr || Besucht(N) || N->IsFlagBit3()) {
            return done(0);
        }
        // Walking on side 1 and leaving through side 0 into a side 2 gives index 2 and entry 0x10:
        // side 1 and side 0 again, straight on.
        const uint8_t entry = kSeitenTabelle[(base | (e & 3)) & 31];
        w = entry >> 4;
        x = entry & 0x0F;
        count = (e & 1) != 0 ? 0 : count + 1;
        S = N;
    }
    return done(0);
}

// The order matters: old codes are cleared first because spreading fills in code 0 only, rings are
// opened after that, and the code of m_pAktuell comes last so that no earlier pass can overwrite
// it.
void CSubBlockList::BestimmeEndKennungen() {
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        E* s = GetNext(pos);
        if ((s->m_nFlags & (E::FlagFest | E::FlagFertig)) == 0) {
            s->SetEndKennung(0);
        }
    }
    VerteileEndKennungen();
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        E* s = GetNext(pos);
        // On a closed ring neither direction leads to the end sooner by itself, so a code that is
        // not fixed is withdrawn.
        if ((s->m_nFlags & E::FlagFest) == 0 && !s->IsFlagBit3() &&
            (s->IstRingGeschlossen(1, 0) != 0 || s->IstRingGeschlossen(3, 0) != 0)) {
            s->SetEndKennung(0);
        }
    }
    if (m_pAktuell != nullptr) {
        m_pAktuell->SetEndKennung((m_pAktuell->m_nFlags & E::FlagEndPos40) != 0 ? 2 : 3);
    }
}

// Walks the outline from start to the sub-block where the satin can go on. walkSide and leaveSide
// are read as the start state and hold the state for the result on return. Null means the walk ran
// into itself, a negative distance that the result must not be used. The visited marks stay set.
CSubBlockElement* CSubBlockList::SucheUeberRand(CSubBlockElement* start, double& distance,
                                                int& walkSide, int& leaveSide, int& flags) {
    E* S = start;
    S->m_nFlags |= E::FlagBesucht;
    distance = 0.0;
    flags = 0;
    int count = 0;
    int& w = walkSide;
    int& x = leaveSide;
    bool enteredRail = false;
    bool stoppedAtChain = false;
    const int limit = kSchritteProBlock * int(GetCount()) + kSchritteProBlock;
    for (int guard = 0; guard < limit; ++guard) {
        const int oldX = x;
        int base = 4 * (w == 3 ? 1 : 0) + 8 * x;
        // At the start itself the walk turns off only if there is no neighbour ahead; later it
        // follows a free branch on its own side first.
        if (w == 1 && (count > 0 || S->Nachbar(x) == nullptr) && Frei(S->Nachbar(1)) &&
            !Besucht(S->Nachbar(1))) {
            x = 1;
            base = oldX != 0 ? 12 : 8;
        } else if (w == 3 && (count > 0 || S->Nachbar(x) == nullptr) && Frei(S->Nachbar(3)) &&
                   !Besucht(S->Nachbar(3))) {
            x = 3;
            base = oldX != 0 ? 24 : 28;
        } else if ((x & 1) == 0 && FehltOderFertig(S->Nachbar(x))) {
            const int r = w ^ 2;
            const E* T = S->Nachbar(r);
            const int tc = S->m_Links[r & 3].m_nSeite;
            // The end ahead is blocked, so the walk may cross to the branch on the other side,
            // unless that branch is coded to run into S.
            if (Frei(T) && (T->GetEndKennung() < 2 || (T->GetEndKennung() == 3 && tc == 2) ||
                            (T->GetEndKennung() == 2 && tc == 0))) {
                if (w == 3) {
                    x = 1;
                    base = oldX != 0 ? 8 : 12;
                } else {
                    x = 3;
                    base = oldX != 0 ? 28 : 24;
                }
            }
        }
        // Adds the rail length only for sub-blocks passed from end to end: not the start, nor one
        // entered or left through side 1 or 3.
        if ((x & 1) == 0 && !enteredRail && count > 0 && S->m_pKurve != nullptr) {
            const CCurveElement& piece = *S->m_pKurve;
            const CSpline* rail =
                piece.GetSeitenIndex(w) == 0 ? piece.m_pFirstRail : piece.m_pSecondRail;
            distance += rail->GetLengthBetween(S->m_nErstesSegment, S->m_nLetztesSegment);
        }
        E* N = S->Nachbar(x);
        const int e = S->m_Links[x & 3].m_nSeite;
        if (N == nullptr || N->IsFlagBit3()) {
            stoppedAtChain = N != nullptr;
            break;
        }
        if (Besucht(N)) {
            return nullptr;
        }
        const uint8_t entry = kSeitenTabelle[(base | (e & 3)) & 31];
        w = entry >> 4;
        x = entry & 0x0F;
        const int code = N->GetEndKennung();
        // Bit 1: the walk passes N in the direction of its own code, with no free branch on the
        // walked side. Bit 2 below reports an end sub-block in the same way.
        if ((code == 2 || code == 3) && (e & 1) == 0 && code == (x == 0 ? 3 : 2) &&
            !Frei(N->Nachbar(w))) {
            flags |= 1;
        }
        if ((N->m_nFlags & E::FlagEndBlock) != 0 && !Frei(N->Nachbar(w))) {
            flags |= 2;
        }
        N->m_nFlags |= E::FlagBesucht;
        if ((oldX & 1) == 0) {
            ++count;
        }
        enteredRail = (e & 1) != 0;
        S = N;
    }
    // The satin goes back from the point reached, so the leaving side is turned round. If a
    // stitched sub-block stopped the walk and the code of S contradicts the new direction, the way
    // is rejected.
    x ^= 2;
    if (stoppedAtChain && S->GetEndKennung() == (x == 2 ? 3 : 2)) {
        distance = -1.0;
    }
    return S;
}

// Builds the chain through m_pNext and returns 1 only if it reaches all sub-blocks. w is the side
// walked on, r the side through which q is left; r = 2 means q is stitched backwards.
int CSegmentParameter::OrdneSubBlocks(CSubBlockList& list, CCurveList& reversed) {
    E* q = list.GetHead();
    if (q == nullptr) {
        return 0;
    }
    list.m_pErster = q;
    int r = 0;
    int w = q->m_pKurve != nullptr && q->m_pKurve->m_bStartCorner != 0 ? 3 : 1;
    bool firstStep = true;
    const int limit = kSchritteProBlock * int(list.GetCount()) + kSchritteProBlock;
    // The chain covers every sub-block, or the satin has pieces that no way
    // reaches: then nothing is stitched.
    const auto complete = [&list]() {
        for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
            if (!list.GetNext(pos)->IsFlagBit3()) {
                return 0;
            }
        }
        return 1;
    };
    for (int guard = 0; guard < limit; ++guard) {
        q->m_nRichtung = int16_t(r == 2 ? -1 : 1);
        // Worked out afresh at each step, because the codes depend on which sub-blocks are already
        // in the chain.
        list.SetzeEndKennungen();
        list.BestimmeEndKennungen();
        CCurveElement* piece = q->m_pKurve;
        if (q->m_nRichtung < 0) {
            if (CCurveElement* copy = reversed.FindByNr(q->m_nKurvenNr, false)) {
                piece = copy;
            }
        }
        if (piece == nullptr) {
            return 0;
        }
        q->m_nEintritt = piece->GetSeitenIndex(w);
        bool travel = false;
        if ((q->m_nFlags & E::FlagEndBlock) == E::FlagEndBlock) {
            q->m_nFlags = (q->m_nFlags & ~E::FlagEnde100) | 0x88;
            // The end sub-block closes the chain only if it is left towards its end position and
            // nothing free adjoins it. Otherwise it is left by travelling.
            if (((q->m_nFlags & E::FlagEndPos40) == 0) == (r == 0)) {
                firstStep = false;
                const E* n = q->Nachbar(r);
                const bool endFree = n == nullptr || n->IsFlagBit3() ||
                                     (n->m_nFlags & E::FlagEndBlock) == E::FlagEnde80;
                if (endFree && FehltOderFertig(q->Nachbar(1)) && FehltOderFertig(q->Nachbar(3))) {
                    q->m_nAustritt = list.m_nStartMarke;
                    q->ComputeSegmentRowCounts();
                    return complete();
                }
            }
            travel = true;
        } else {
            // Set before the successor is chosen, so that q counts as stitched in the tests on its
            // neighbours.
            q->m_nFlags |= E::FlagFertig;
            firstStep = false;
            int newSide = 1;
            bool stuck = false;
            E* p = q->WaehleNachfolger(w, newSide, stuck, r);
            if (!stuck) {
                q->m_nAustritt = piece->GetSeitenIndex(newSide);
                q->ComputeSegmentRowCounts();
                if (p == nullptr) {
                    return complete();
                }
                q->m_pNext = p;
                q = p;
                continue;
            }
            travel = true;
        }
        if (!travel) {
            continue;
        }
        q->m_nFahrt = 1;
        int w1 = 1;
        int x1 = r;
        int f1 = 0;
        double d1 = 0.0;
        E* R1 = list.SucheUeberRand(q, d1, w1, x1, f1);
        // Without this the second walk would take the sub-blocks of the first for visited and give
        // up.
        list.ClearMark10();
        int w3 = 3;
        int x3 = r;
        int f3 = 0;
        double d3 = 0.0;
        E* R3 = list.SucheUeberRand(q, d3, w3, x3, f3);
        list.ClearMark10();
        if (R1 == nullptr) {
            d1 = -1.0;
        }
        if (R3 == nullptr) {
            d3 = -1.0;
        }
        // Still true only if the chain starts in the end sub-block facing away from its end
        // position; the travel must then stay on side w.
        if (firstStep) {
            (w == 1 ? d3 : d1) = -1.0;
        }
        if (d1 < 0.0 && d3 < 0.0) {
            return 0;
        }
        if (CCurveElement* own = q->m_pKurve; own != nullptr) {
            const int node = q->m_nLetztesSegment + 1;
            own->GetSchiene1()->ElementAt(node).kind &= uint16_t(~0x0200);
            own->GetSchiene2()->ElementAt(node).kind &= uint16_t(~0x0200);
        }
        bool side1 = false;
        if (d1 < 0.0) {
            side1 = false;
        } else if (d3 <= 0.0) {
            side1 = true;
        } else if (q->IsEndBlock()) {
            side1 = d1 <= d3;
        } else {
            // A way without flags beats one with flags; otherwise the shorter wins. With d1 = 10,
            // d3 = 4, f1 = 0 and f3 = 2 the mask is 14 and its bit 2 is set, so side 1 is taken
            // although it is longer.
            const uint32_t mask = d3 < d1 ? 14u : 0xEEEFu;
            side1 = ((mask >> (4 * f1 + f3)) & 1) != 0;
        }
        E* successor = side1 ? R1 : R3;
        w = side1 ? w1 : w3;
        r = side1 ? x1 : x3;
        q->m_nAustritt = piece->GetSeitenIndex(side1 ? 1 : 3);
        q->m_pNext = successor;
        // Also at the first step: a sub-block without row counts would be
        // passed over by the stitching and its rows lost.
        q->ComputeSegmentRowCounts();
        if (successor == nullptr) {
            return complete();
        }
        q = successor;
    }
    return 0;
}
