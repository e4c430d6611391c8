// The detour round a junction's end is cut out of a route that steps from
// one branch's head straight into the other's.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/SubBlockOutl.h"

namespace {

TEST(EntferneUmwegAnTeilung, CutsTheWayBetweenTheTurnsAtBothBranchTails) {
    struct Fall {
        const char* name;
        uint8_t listenFlag;  // the junction lies in the main list
        bool nachbar;        // the heads are corner neighbours
        bool wende;          // the route turns at the first branch's tail
        std::vector<int> bleiben;
    };
    for (const Fall& c : {Fall{"cut", 0, true, true, {0, 7, 8}},
                          Fall{"junctions of the work list", 1, true, true, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
                          Fall{"heads not neighbours", 0, false, true, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
                          Fall{"no turn before", 0, true, false, {0, 1, 2, 3, 4, 5, 6, 7, 8}}}) {
        CCxOutlineParameter p;
        // Head and tail of branch A (corner word 1: cross edge 1, tail
        // turn at pair edge 0) and of branch B (corner word 3: cross edge 1,
        // tail turn at pair edge 2), and a sub-block elsewhere.
        auto* H0 = new CSubBlockOutl;
        auto* T0 = new CSubBlockOutl;
        auto* H1 = new CSubBlockOutl;
        auto* T1 = new CSubBlockOutl;
        auto* X = new CSubBlockOutl;
        for (CSubBlockOutl* b : {H0, T0, H1, T1, X}) {
            p.m_SubBlocks.AddTail(b);
        }
        if (c.nachbar) {
            H0->SetEckenData(1, 1, H1, 3, 1);
        }
        auto* J = new CSubBlockVerzweigung;
        J->m_ZweigA.AddTail(H0);
        J->m_ZweigA.AddTail(T0);
        J->m_ZweigB.AddTail(H1);
        J->m_ZweigB.AddTail(T1);
        J->m_EckeA = 1;
        J->m_EckeB = 3;
        p.m_SubBlocks.m_Verzweigungen.AddTail(J);
        CAnfahrPunktArray weg;
        const int16_t wendeKante = c.wende ? 0 : 2;
        for (const CAnfahrPunkt& r :
             {CAnfahrPunkt(T0, 3, 1, 2, wendeKante), CAnfahrPunkt(T0, 2, wendeKante, 3, 1),
              CAnfahrPunkt(X, 0, 2, 2, 0), CAnfahrPunkt(H0, 2, 0, 1, 1), CAnfahrPunkt(H1, 3, 1, 1, 2),
              CAnfahrPunkt(X, 0, 2, 2, 0), CAnfahrPunkt(T1, 3, 1, 1, 2), CAnfahrPunkt(T1, 1, 2, 3, 1),
              CAnfahrPunkt(X, 1, 1, 3, 1)}) {
            weg.Add(r);
        }
        std::vector<CAnfahrPunkt> vorher;
        for (INT_PTR i = 0; i < weg.GetSize(); ++i) {
            vorher.push_back(weg.GetAt(i));
        }
        p.EntferneUmwegAnTeilung(weg, c.listenFlag);
        ASSERT_EQ(weg.GetSize(), INT_PTR(c.bleiben.size())) << c.name;
        for (std::size_t i = 0; i < c.bleiben.size(); ++i) {
            const CAnfahrPunkt& a = vorher[std::size_t(c.bleiben[i])];
            EXPECT_EQ(weg.GetAt(INT_PTR(i)).m_pBlock, a.m_pBlock) << c.name << i;
            EXPECT_EQ(weg.GetAt(INT_PTR(i)).m_VonKante, a.m_VonKante) << c.name << i;
        }
    }
}

}  // namespace
