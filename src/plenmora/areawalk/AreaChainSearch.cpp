// The look-ahead of the area walk: where the chain of neighbouring areas
// beyond a corner offers the best continuation.

#include <algorithm>

#include "plenmora/areas/AreaList.h"

namespace {

// The weight of one row of the section: nearer candidates win over farther
// ones by 5 weights per row passed.
constexpr double kSectionWeight = 500.0;
constexpr double kDistancePenalty = -5.0;

int RowParity(int row, int referenceRow) {
    return ((row - referenceRow) % 2 + 2) % 2;
}

}  // namespace

struct CAreaList::ChainSearch {
    const CAreaElement& start;
    int startCorner;
    int mode;
    // One row's weight: 500 / the section's row count (at least one row
    // before or after the reference row counts, so that a one-row section
    // does not divide by zero).
    double rowWeight;
    // Whether the walk leaves start beside it on the same row.
    bool sideExit;
    const CAreaElement* firstNeighbour;
    double sum = 0.0;
    int bestValue = -1;
    CAreaElement* best;
    int bestCorner;
    CAreaElement* at;
    int f;
    int l = 0;
    bool done = false;
    CAreaElement* result = nullptr;
    int resultCorner = 0;

    void Finish(CAreaElement* area, int corner) {
        done = true;
        result = area;
        resultCorner = corner;
    }
    // The best candidate so far; null when there is none.
    void FinishWithBest() {
        if (bestValue >= 0) {
            Finish(best, bestCorner);
        } else {
            Finish(nullptr, 0);
        }
    }
};

bool CAreaList::IsStartEcke(int corner) const {
    return corner == m_nFlipBit || (corner ^ m_nFlipBit) == 3;
}

CAreaElement* CAreaList::SucheInKette(CAreaElement& start, int startCorner, int& corner,
                                      int mode) const {
    const int sectionRows = std::max(1, m_nRowsBefore + m_nRowsAfter);
    const CAreaLink& first = start.m_Links[startCorner];
    ChainSearch s{start,
                  startCorner,
                  mode,
                  kSectionWeight / sectionRows,
                  first.m_nCorner == (startCorner ^ 1),
                  first.m_pArea,
                  0.0,
                  -1,
                  &start,
                  startCorner,
                  &start,
                  startCorner};
    // The chain may run round a ring of areas for ever: give up after a bound
    // with the best candidate met.
    const int bound = kWalkStepsPerArea * int(GetCount());
    for (int step = 0; step < bound && !s.done; ++step) {
        StepIntoNext(s);
        if (s.done) {
            break;
        }
        if (s.at->m_nId == m_nCurrentStartId && IsStartEcke(s.l)) {
            if (s.bestValue < 0) {
                s.Finish(s.at, s.l);
            } else {
                s.FinishWithBest();
            }
            break;
        }
        WeighCandidate(s);
        if (FollowSideChain(s) || ChainEnds(s)) {
            break;
        }
        s.f = s.l;
    }
    if (!s.done) {
        s.FinishWithBest();
    }
    if (s.result != nullptr) {
        corner = s.resultCorner;
    }
    return s.result;
}

void CAreaList::StepIntoNext(ChainSearch& s) const {
    const CAreaLink& link = s.at->m_Links[s.f];
    if (link.m_pArea == nullptr) {
        s.FinishWithBest();
        return;
    }
    // The corner to go on from is read in the area being left, and so is the
    // weight: its rows are the ones passed. Passing beside an area along its
    // row crosses none of its rows.
    s.l = s.f == link.m_nCorner ? s.f ^ 2 : s.f;
    if (s.at->HasNeighbour(s.l) && s.at->m_Links[s.l].m_nCorner == (s.l ^ 1)) {
        s.l ^= 2;
    } else {
        s.sum += s.at->m_nRowCount * s.rowWeight;
    }
    s.at = link.m_pArea;
}

void CAreaList::WeighCandidate(ChainSearch& s) const {
    const CAreaElement& x = *s.at;
    if (x.HasNeighbour(s.l) || (x.m_nFlags & CAreaElement::Entered) != 0 ||
        x.m_nId == m_nCurrentStartId) {
        return;
    }
    int value = EntryCost(s.start, x, s.l, s.startCorner, s.sideExit);
    if (value > 0) {
        value += int(s.sum * kDistancePenalty);
        if (value < 0) {
            value = 1;
        }
    }
    // Only a strictly better value replaces: the nearest of equals wins.
    if (value > s.bestValue) {
        s.bestValue = value;
        s.best = s.at;
        s.bestCorner = s.l;
    }
}

bool CAreaList::FollowSideChain(ChainSearch& s) const {
    CAreaElement& x = *s.at;
    const int l = s.l;
    if (!x.HasNeighbour(l) || !x.HasNeighbour(l ^ 1)) {
        return false;
    }
    CAreaElement* beside = x.m_Links[l].m_pArea;
    if (beside == &x || x.m_Links[l ^ 1].m_pArea != beside) {
        return false;
    }
    if (x.m_Links[l].m_nCorner != (l ^ 1) && x.m_Links[l ^ 1].m_nCorner != l) {
        return false;
    }
    if (l != RowStartCorner(x, l > 1)) {
        s.Finish(beside, x.m_Links[l].m_nCorner);
        return true;
    }
    s.l = l ^ 2;
    s.at = beside;
    return false;
}

bool CAreaList::ChainEnds(ChainSearch& s) const {
    CAreaElement& x = *s.at;
    const int l = s.l;
    const CAreaLink& link = x.m_Links[l];
    const int32_t v = x.m_nId;
    const int32_t w = link.m_pArea != nullptr ? link.m_nId : -1;
    if (s.mode == 2 && v == w) {
        s.Finish(&x, l);
        return true;
    }
    const bool backAtQ =
        s.firstNeighbour != nullptr && w == s.firstNeighbour->m_nId && (s.mode & 1) == 0;
    if (w >= 0 && w != s.start.m_nId && !backAtQ) {
        return false;
    }
    const bool isStart = x.m_nId == m_nCurrentStartId;
    const bool entered = (x.m_nFlags & CAreaElement::Entered) != 0;
    if (isStart || &x == s.firstNeighbour || &x == &s.start || s.bestValue < 0) {
        if (s.bestValue >= 0) {
            s.FinishWithBest();
            return true;
        }
        const bool turnsBack = w < 0 && x.HasNeighbour(l ^ 1) && x.m_Links[l ^ 1].m_nCorner == (l ^ 2);
        if (turnsBack || isStart || entered) {
            s.Finish(nullptr, 0);
        } else {
            s.Finish(&x, l);
        }
        return true;
    }
    if (s.mode != 0) {
        s.Finish(&x, l);
        return true;
    }
    const int entryCount = int((x.m_nFlags & CAreaElement::EntryCountMask) >> 7);
    if (&x != &s.start && entryCount == 0 && !x.HasNeighbour(l ^ 1) &&
        EntryCost(s.start, x, l, s.startCorner, s.sideExit) - int(s.sum) > s.bestValue) {
        // A fresh end area wins when the chain arrives where its row begins.
        const int row = l < 2 ? x.m_nFirstRow : x.m_nLastRow;
        const int parity = m_nFlipBit ^ RowParity(row, m_nReferenceRow);
        const bool atRowStart = parity == 0 ? (l == 1 || l == 2) : (l == 0 || l == 3);
        if (atRowStart) {
            s.Finish(&x, l);
            return true;
        }
    }
    s.FinishWithBest();
    return true;
}
