// Pair-edge tests of the centred run: whether the neighbours at the two ends
// of a pair edge belong together, and whether the strip continues in them.

#include "plenmora/complexfill/HolRunKanten.h"

#include <cmath>
#include <set>
#include <vector>

#include "geometry/Spline.h"
#include "plenmora/records/SubBlockOutl.h"

// Answers whether the strip parts at the two ends of a pair edge hang together. The first test
// takes the neighbours Q and Z at the edge's two corners and walks breadth first from Q until it
// meets Z; the second compares lengths on the contour instead of walking. Both return false for a
// null block, an edge outside 0 to 3 or a missing neighbour.
bool SindEckenNachbarnVerbunden(const CSubBlockOutl* B, int16_t kante, bool sperreVerkettet,
                                bool sperreGefuellt) {
    if (B == nullptr || kante < 0 || kante > 3) {
        return false;
    }
    const CSubBlockOutl* Q = B->GetNachbar(GetEckeAusKanten(kante, 1), kante);
    const CSubBlockOutl* Z = B->GetNachbar(GetEckeAusKanten(kante, 3), kante);
    if (Q == nullptr || Z == nullptr) {
        return false;
    }
    if (Q == Z) {
        return true;
    }
    // B counts as visited from the start, so a connection that leads back through B itself does
    // not join Q and Z.
    std::set<const CSubBlockOutl*> besucht{B, Q};
    std::vector<const CSubBlockOutl*> front{Q};
    int schritte = 0;
    while (!front.empty() && schritte < kMaxVerbundSchritte) {
        std::vector<const CSubBlockOutl*> naechste;
        for (const CSubBlockOutl* x : front) {
            ++schritte;
            for (int16_t c = 0; c < 4; ++c) {
                for (int16_t k : {GetQuerKante(c), GetGegenKantenPaar(c)}) {
                    const CSubBlockOutl* n = x->GetNachbar(c, k);
                    if (n == nullptr) {
                        continue;
                    }
                    // Z is tested before the bars, so the target is accepted even when it is
                    // chained or filled itself.
                    if (n == Z) {
                        return true;
                    }
                    if ((sperreVerkettet && n->IsVerkettet()) ||
                        (sperreGefuellt && n->IsGefuellt()) || !besucht.insert(n).second) {
                        continue;
                    }
                    naechste.push_back(n);
                }
            }
        }
        front.swap(naechste);
    }
    return false;
}

bool IsVerbundeneFortsetzung(const CSubBlockOutl* B, int16_t kante) {
    if (B == nullptr || kante < 0 || kante > 3) {
        return false;
    }
    int16_t e1 = -1, k1 = -1, e3 = -1, k3 = -1;
    const CSubBlockOutl* n1 = B->GetEckenData(GetEckeAusKanten(kante, 1), kante, e1, k1);
    const CSubBlockOutl* n3 = B->GetEckenData(GetEckeAusKanten(kante, 3), kante, e3, k3);
    // A null curve is ruled out before the comparison, otherwise two neighbours without a curve
    // would count as lying on the same one.
    if (n1 == nullptr || n3 == nullptr || n1->m_pKurve == nullptr || n1->m_pKurve != n3->m_pKurve ||
        n1->GetKurve() == nullptr) {
        return false;
    }
    const double abstand =
        n1->GetKurve()->GetShortestDistance(n1->GetEckLaenge(e1), n3->GetEckLaenge(e3));
    return std::abs(B->GetKantenLaenge(kante) - abstand) < GetCxToleranz();
}
