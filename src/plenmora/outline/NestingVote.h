#pragma once
// The vote of a contour's probe rays for the curve it lies in: each ray that
// finds an enclosing curve gives it one vote, and the curve with the most
// votes wins, the first voted for on a tie.

#include <vector>

class CCurveElement;

// The votes one curve's rays give to one curve around it.
struct CNestingStimme {
    CCurveElement* m_pKurve;
    int m_nStimmen;
};

// Whether remaining more votes, each for one curve, can no longer change
// which curve leads votes (given in the order of their first vote): the one
// with the most, the first of them on a tie, as the stable sort of the
// votes ranks them. A curve not voted for yet would rank after all of them.
inline bool IsNestingVoteDecided(const std::vector<CNestingStimme>& votes, int remaining) {
    if (votes.empty()) {
        return false;
    }
    size_t leader = 0;
    for (size_t k = 1; k < votes.size(); ++k) {
        if (votes[k].m_nStimmen > votes[leader].m_nStimmen) {
            leader = k;
        }
    }
    const int lead = votes[leader].m_nStimmen;
    if (lead < remaining) {
        return false;  // a curve not voted for yet could still pass it
    }
    for (size_t k = 0; k < votes.size(); ++k) {
        // One voted for before the leader wins a tie, one after it loses it.
        const int most = votes[k].m_nStimmen + remaining;
        if (k != leader && (k < leader ? lead <= most : lead < most)) {
            return false;
        }
    }
    return true;
}
