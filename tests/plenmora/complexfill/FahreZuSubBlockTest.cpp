// The travel between sub-blocks: nothing for the same corner or a corner
// met round the start point, the straight run along a shared pair edge, the
// crossing of the next sub-block (without the run along its pair edge when
// the travels run centred), the prepared path of the next sub-block, the
// forced end stitch of the centred form, and the travel along whole chains
// of both benchmark shapes staying inside the area.

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "plenmora/complexfill/CxShapes.h"
#include "plenmora/complexfill/EckWeg.h"
#include "plenmora/complexfill/FahreZuSubBlock.h"
#include "plenmora/complexfill/MittelTestHilfen.h"

namespace {

using Form = std::unique_ptr<CxOutlineStruct> (*)();

// The shape decomposed with its centre courses; the chains of sub-blocks
// that follow one another across pair edge 0, longest first.
struct Zerlegt {
    explicit Zerlegt(Form form) {
        record = cxtest::ZerlegeForm(p, form);
        p.BerechneULMittelVerlaeufe(p.m_SubBlocks, -1);
        // Travel along the edges unless a test asks for the centre.
        p.m_HolRunAufMitte = 0;
        ketten = cxtest::PaarKetten(p.m_SubBlocks);
    }
    void Start(const CFloatVect& q) { p.StartFill(float(q.x), float(q.y)); }
    CCxOutlineParameter p;
    std::unique_ptr<CxOutlineStruct> record;
    std::vector<std::vector<CSubBlockOutl*>> ketten;
};

TEST(FahreEckeZuEcke, TheSameCornerOrOneMetRoundThePointPlacesNothing) {
    Zerlegt z(cxshapes::KleineForm);
    ASSERT_GE(z.ketten.front().size(), 2u);
    CSubBlockOutl* A = z.ketten.front()[0];
    CSubBlockOutl* B = z.ketten.front()[1];
    z.Start(A->GetEckPunkt(3));
    EXPECT_FALSE(z.p.FahreEckeZuEcke(A, 3, A, 3, z.p.m_SubBlocks, 1));
    // A's corner 3 is B's corner 1.
    EXPECT_FALSE(z.p.FahreEckeZuEcke(A, 3, B, 1, z.p.m_SubBlocks, 1));
    EXPECT_EQ(z.p.m_Stiche.GetSize(), 1);
    EXPECT_FALSE(z.p.FahreEckeZuEcke(nullptr, 3, B, 1, z.p.m_SubBlocks, 1));
    // The remainder stays when nothing was travelled.
    z.p.m_ZugVersatz = 5.0;
    z.p.FahreZuSubBlock(A, 0, 1, B, 2, 1, z.p.m_SubBlocks, 1, nullptr);
    EXPECT_EQ(z.p.m_ZugVersatz, 5.0);
    EXPECT_EQ(z.p.m_Stiche.GetSize(), 1);
}

TEST(FahreEckeZuEcke, ACornerOnTheSamePairEdgeIsReachedAlongThatEdgeOnly) {
    Zerlegt z(cxshapes::KleineForm);
    CSubBlockOutl* A = z.ketten.front()[0];
    CSubBlockOutl* B = z.ketten.front()[1];
    z.Start(A->GetEckPunkt(3));
    z.p.m_ZugVersatz = 5.0;
    z.p.FahreZuSubBlock(A, 0, 1, B, 2, 3, z.p.m_SubBlocks, 1, nullptr);
    EXPECT_EQ(z.p.m_ZugVersatz, 0.0);
    ASSERT_GT(z.p.m_Stiche.GetSize(), 1);
    const CFloatLine kante(B->GetEckPunkt(1), B->GetEckPunkt(0));
    for (INT_PTR i = 0; i < z.p.m_Stiche.GetSize(); ++i) {
        const CFloatVect s = z.p.m_Stiche.GetAt(i);
        EXPECT_LT(kante.GetDistanceToSegment(s), double(z.p.m_RunAbst) + 1.0) << i;
    }
    EXPECT_EQ(CFloatVect(z.p.GetLastStich()), B->GetEckPunkt(0));
}

TEST(FahreEckeZuEcke, CentredTravelLeavesOutTheRunAlongThePairEdgeAfterACrossing) {
    for (uint8_t mitte : {uint8_t(0), uint8_t(1)}) {
        Zerlegt z(cxshapes::KleineForm);
        CSubBlockOutl* A = z.ketten.front()[0];
        CSubBlockOutl* B = z.ketten.front()[1];
        z.p.m_HolRunAufMitte = mitte;
        z.Start(A->GetEckPunkt(3));
        // Corner 2 of B lies across B from A's corner point and on the other
        // cross edge.
        EXPECT_TRUE(z.p.FahreEckeZuEcke(A, 3, B, 2, z.p.m_SubBlocks, 1));
        const CFloatVect letzter = z.p.GetLastStich();
        if (mitte != 0) {
            // Ends at the corner it crossed to, corner 3.
            EXPECT_LT((letzter - B->GetEckPunkt(3)).GetLength(), 1.0);
        } else {
            EXPECT_LT((letzter - B->GetEckPunkt(2)).GetLength(), 1.0);
        }
        for (INT_PTR i = 0; i < z.p.m_Stiche.GetSize(); ++i) {
            EXPECT_TRUE(cxshapes::ImGebiet(z.p.m_Stiche.GetAt(i), 1500, 1000,
                                           cxshapes::KleineLoecher(), 0.5));
        }
    }
}

TEST(FahreZuSubBlock, ANextSubBlockWithAPathIsReachedThroughThePath) {
    Zerlegt z(cxshapes::KleineForm);
    ASSERT_GE(z.ketten.front().size(), 3u);
    CSubBlockOutl* A = z.ketten.front()[0];
    CSubBlockOutl* B = z.ketten.front()[1];
    CSubBlockOutl* C = z.ketten.front()[2];
    // B's path runs through C and back into B, although A's corner point
    // already touches B.
    B->m_AnfahrWeg.Add(CAnfahrPunkt(C, 1, 2, 3, 0));
    B->m_AnfahrWeg.Add(CAnfahrPunkt(C, 3, 0, 2, 0));
    B->m_AnfahrWeg.Add(CAnfahrPunkt(C, 2, 0, 0, 2));
    z.Start(A->GetEckPunkt(3));
    z.p.FahreZuSubBlock(A, 0, 1, B, 2, 1, z.p.m_SubBlocks, 1, nullptr);
    // The run reaches C's far pair edge.
    const CFloatLine fern = C->GetKante(0);
    const double laenge = (C->GetEckPunkt(3) - C->GetEckPunkt(1)).GetLength();
    double naechster = 1e9;
    for (INT_PTR i = 0; i < z.p.m_Stiche.GetSize(); ++i) {
        naechster = std::min(naechster, fern.GetDistanceToSegment(z.p.m_Stiche.GetAt(i)));
    }
    EXPECT_LT(naechster, 0.25 * laenge);
    EXPECT_EQ(CFloatVect(z.p.GetLastStich()), C->GetEckPunkt(0));
    B->m_AnfahrWeg.RemoveAll();
}

TEST(FahreAnfahrweg, TheCentredFormEndsWithAForcedStitchOrARunToTheCorner) {
    for (uint16_t runMax : {uint16_t(40), uint16_t(2000)}) {
        Zerlegt z(cxshapes::KleineForm);
        CSubBlockOutl* B = z.ketten.front()[0];
        z.p.m_HolRunAufMitte = 1;
        z.p.m_RunMax = runMax;
        z.Start(B->GetEckPunkt(1));
        CAnfahrPunktArray weg;
        weg.Add(CAnfahrPunkt(B, 1, 2, 3, 0));
        z.p.FahreAnfahrweg(weg, z.p.m_SubBlocks, 1, nullptr);
        ASSERT_GT(z.p.m_Stiche.GetSize(), 1);
        EXPECT_EQ(CFloatVect(z.p.GetLastStich()), B->GetEckPunkt(3)) << runMax;
        for (INT_PTR i = 1; i < z.p.m_Stiche.GetSize(); ++i) {
            const CFloatVect d = z.p.m_Stiche.GetAt(i) - z.p.m_Stiche.GetAt(i - 1);
            EXPECT_LE(d.GetLength(), 1.5 * runMax) << runMax << " " << i;
        }
        // An empty path travels nothing.
        const INT_PTR n = z.p.m_Stiche.GetSize();
        z.p.FahreAnfahrweg(CAnfahrPunktArray(), z.p.m_SubBlocks, 1, nullptr);
        EXPECT_EQ(z.p.m_Stiche.GetSize(), n);
    }
}

TEST(SucheZwischenPunkt, ABendPointNeedsRoomFromBothCorners) {
    Zerlegt z(cxshapes::KleineForm);
    CSubBlockOutl* L = z.ketten.front()[0];
    ASSERT_GT(L->m_Zeilen.GetCount(), 0);
    CFloatVect P;
    // Along pair edge 2 (corners 1 and 0) the rows run off that line.
    const bool gefunden = SucheZwischenPunkt(P, L, 1, 0, 1.0);
    if (gefunden) {
        const double d = CFloatLine(L->GetEckPunkt(1), L->GetEckPunkt(0)).GetDistanceToLine(P);
        const double l = (L->GetEckPunkt(1) - L->GetEckPunkt(0)).GetLength();
        EXPECT_GT(d, 0.3 * l);
        EXPECT_LT(d, l);
    }
    // Far too large a minimal distance refuses any point.
    EXPECT_FALSE(SucheZwischenPunkt(P, L, 1, 0, 1e6));
    EXPECT_FALSE(SucheZwischenPunkt(P, nullptr, 1, 0, 1.0));
}

// Along every chain of the shape from each sub-block's end corner 3 to the
// next one's corner 0 (round the shared corner point and along the pair
// edge) or its corner 2 (across it): the needle never leaves the area, with
// and without centred travel. (The crossing along the edge courses is the
// pass run's; its turns at the rectangle's corners stand a few tenths of a
// millimetre outside, so that case is left to the pass run's tests.)
TEST(FahreZuSubBlock, AlongEveryChainOfBothShapesTheTravelStaysInside) {
    for (const cxtest::FormFall& f : cxtest::BeideFormen()) {
        for (uint8_t mitte : {uint8_t(0), uint8_t(1)}) {
            for (int16_t paar : {int16_t(2), int16_t(0)}) {
                if (mitte == 0 && paar == 0) {
                    continue;
                }
                Zerlegt z(f.form);
                z.p.m_HolRunAufMitte = mitte;
                int reisen = 0;
                for (const auto& kette : z.ketten) {
                    for (size_t i = 0; i + 1 < kette.size(); ++i) {
                        z.Start(kette[i]->GetEckPunkt(3));
                        z.p.FahreZuSubBlock(kette[i], 0, 1, kette[i + 1], paar, 3, z.p.m_SubBlocks,
                                            1, nullptr);
                        ++reisen;
                        for (INT_PTR k = 1; k < z.p.m_Stiche.GetSize(); ++k) {
                            EXPECT_TRUE(cxshapes::StreckeImGebiet(z.p.m_Stiche.GetAt(k - 1),
                                                                  z.p.m_Stiche.GetAt(k), f.w, f.h,
                                                                  f.loecher, 0.5))
                                << f.w << " " << int(mitte) << " " << paar << " " << i << " " << k;
                        }
                    }
                }
                EXPECT_GT(reisen, 0);
            }
        }
    }
}

}  // namespace

namespace {

// The sub-block of the list with a corner at q (within 1.0), and that corner.
std::pair<CSubBlockOutl*, int16_t> EckeBei(CSubBlockListOutl& liste, const CFloatVect& q) {
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        CSubBlockOutl* b = liste.GetNext(pos);
        for (int16_t e = 0; e < 4; ++e) {
            if ((b->GetEckPunkt(e) - q).GetLength() < 1.0) {
                return {b, e};
            }
        }
    }
    return {nullptr, -1};
}

// Every line between consecutive stitches inside the small shape, none
// longer than 1.5 x RunMax, the last stitch at ziel.
void PruefeReise(const Zerlegt& z, const CFloatVect& ziel) {
    const CSFloatVectArray& s = z.p.m_Stiche;
    ASSERT_GT(s.GetSize(), 2);
    for (INT_PTR k = 1; k < s.GetSize(); ++k) {
        const CFloatVect a = s.GetAt(k - 1);
        const CFloatVect b = s.GetAt(k);
        EXPECT_TRUE(cxshapes::StreckeImGebiet(a, b, 1500, 1000, cxshapes::KleineLoecher(), 1.0))
            << k << ": (" << a.x << ", " << a.y << ") to (" << b.x << ", " << b.y << ")";
        EXPECT_LE((b - a).GetLength(), 1.5 * z.p.m_RunMax) << k;
    }
    EXPECT_LT((CFloatVect(z.p.GetLastStich()) - ziel).GetLength(), 1.0);
}

struct FernFall {
    const char* name;
    CFloatVect von;
    CFloatVect nach;
    bool mitWeg;  // B has a one-record prepared path from its corner
};

// Travel to a corner that no walk round the corner point and no
// intermediate sub-block reaches. A chain's run ends at the top right
// (1100, 992.5) and the next chain head's prepared path starts at the far
// left (0, 331): the needle went straight across the hole at (400, 500).
// Without a prepared path, from (400, 7.5) to (400, 992.5), it stayed where it
// was and the next rows started across the hole. Both now follow the
// sub-block edges, and the remainder is reset.
TEST(FahreZuSubBlock, ATravelThatNoCornerWalkReachesGoesRoundTheHolesNotAcross) {
    const FernFall faelle[] = {
        {"to a far prepared path", CFloatVect(1100, 992.5), CFloatVect(0, 331), true},
        {"across the column without a path", CFloatVect(400, 7.5), CFloatVect(400, 992.5), false},
    };
    for (const FernFall& f : faelle) {
        SCOPED_TRACE(f.name);
        Zerlegt z(cxshapes::KleineForm);
        const auto [A, a] = EckeBei(z.p.m_SubBlocks, f.von);
        const auto [B, b] = EckeBei(z.p.m_SubBlocks, f.nach);
        ASSERT_NE(A, nullptr);
        ASSERT_NE(B, nullptr);
        B->m_AnfahrWeg.RemoveAll();
        if (f.mitWeg) {
            B->m_AnfahrWeg.Add(CAnfahrPunkt(B, b, GetGegenKantenPaar(b), int16_t(b ^ 1),
                                            GetGegenKantenPaar(b)));
        }
        z.Start(A->GetEckPunkt(a));
        z.p.m_ZugVersatz = 5.0;
        z.p.FahreZuSubBlock(A, GetGegenKantenPaar(a), GetQuerKante(a), B, GetGegenKantenPaar(b),
                            GetQuerKante(b), z.p.m_SubBlocks, 1, nullptr);
        PruefeReise(z, B->GetEckPunkt(f.mitWeg ? int16_t(b ^ 1) : b));
        EXPECT_EQ(z.p.m_ZugVersatz, 0.0) << "a travel was made";
    }
}

// The pass form of a four-step path along the bottom, from (0, 7.5) to
// (1100, 7.5), whose run placed no stitch: one stitch 1100 long went straight
// to the end. The rest of the way now follows the path's corners.
TEST(FahreAnfahrweg, APathWhoseRunPlacesNoStitchIsTravelledAlongItsCorners) {
    Zerlegt z(cxshapes::KleineForm);
    const auto [X0, e0] = EckeBei(z.p.m_SubBlocks, CFloatVect(0, 7.5));
    const auto [X1, e1] = EckeBei(z.p.m_SubBlocks, CFloatVect(900, 200));
    const auto [X2, e2] = EckeBei(z.p.m_SubBlocks, CFloatVect(1100, 205));
    ASSERT_NE(X0, nullptr);
    ASSERT_NE(X1, nullptr);
    ASSERT_NE(X2, nullptr);
    ASSERT_EQ(e0, 1);
    CAnfahrPunktArray weg;
    weg.Add(CAnfahrPunkt(X0, 1, 2, 0, 2));
    weg.Add(CAnfahrPunkt(X0, 0, 2, 0, 3));
    weg.Add(CAnfahrPunkt(X1, 1, 1, 0, 3));
    weg.Add(CAnfahrPunkt(X2, 1, 1, 0, 3));
    z.Start(X0->GetEckPunkt(1));
    z.p.FahreAnfahrweg(weg, z.p.m_SubBlocks, 1, nullptr);
    PruefeReise(z, X2->GetEckPunkt(0));
}

}  // namespace

namespace {

// From the first sub-block's corner 0 to every corner of every sub-block of
// both shapes: the way starts and ends at the two corners and no line of it
// crosses a hole or leaves the area; a sub-block outside the list has none.
TEST(SucheEckWeg, EveryCornerOfBothShapesIsReachedInsideTheArea) {
    for (const cxtest::FormFall& f : cxtest::BeideFormen()) {
        Zerlegt z(f.form);
        CSubBlockListOutl& L = z.p.m_SubBlocks;
        CSubBlockOutl* A = L.GetHead();
        for (POSITION pos = L.GetHeadPosition(); pos != nullptr;) {
            CSubBlockOutl* B = L.GetNext(pos);
            for (int16_t b = 0; b < 4; ++b) {
                const std::vector<CFloatVect> weg = SucheEckWeg(L, A, 0, B, b, 40.0);
                ASSERT_GE(weg.size(), 1u) << f.w << " " << B->m_Nummer << " " << b;
                EXPECT_LT((weg.front() - A->GetEckPunkt(0)).GetLength(), 1e-6);
                EXPECT_LT((weg.back() - B->GetEckPunkt(b)).GetLength(), 1.0 + 1e-6);
                for (size_t i = 1; i < weg.size(); ++i) {
                    EXPECT_TRUE(cxshapes::StreckeImGebiet(weg[i - 1], weg[i], f.w, f.h, f.loecher,
                                                          1.0))
                        << f.w << " " << B->m_Nummer << " " << b << " " << i;
                }
            }
        }
        CSubBlockOutl fremd;
        EXPECT_TRUE(SucheEckWeg(L, A, 0, &fremd, 0, 40.0).empty());
    }
}

}  // namespace

namespace {

// Beside every hole of both shapes, from a point left of it to a point right
// of it: the straight line crosses the hole's contour, and the way found
// instead ends at the right point with no line across a hole or out of the
// area; a line between two points of open area, or across a cut edge
// between two pieces, is kept as it is.
TEST(SucheFreienWeg, ALineAcrossAHoleGoesRoundItInsideTheArea) {
    for (const cxtest::FormFall& f : cxtest::BeideFormen()) {
        Zerlegt z(f.form);
        CSubBlockListOutl& L = z.p.m_SubBlocks;
        const std::vector<CSubBlockOutl*> bloecke = cxtest::Bloecke(L);
        EXPECT_FALSE(KreuztKontur(z.p.m_LagenKurven, CFloatVect(f.loecher[0].x - 10.0, 100.0),
                                  CFloatVect(f.loecher[0].x + 10.0, 100.0)));
        for (const cxshapes::Loch& l : f.loecher) {
            const CFloatVect a(l.x - l.r - 20.0, l.y);
            const CFloatVect b(l.x + l.r + 20.0, l.y + 10.0);
            // The sub-blocks with a corner near the hole (they are large).
            std::vector<const CSubBlockOutl*> nahe;
            for (const CSubBlockOutl* x : bloecke) {
                for (int16_t e = 0; e < 4; ++e) {
                    if ((x->GetEckPunkt(e) - CFloatVect(l.x, l.y)).GetLength() < 800.0) {
                        nahe.push_back(x);
                        break;
                    }
                }
            }
            ASSERT_TRUE(KreuztKontur(z.p.m_LagenKurven, a, b)) << f.w << " " << l.x << " " << l.y;
            const std::vector<CFloatVect> weg =
                SucheFreienWeg(L, z.p.m_LagenKurven, a, b, nahe, 40.0);
            ASSERT_GE(weg.size(), 2u) << f.w << " " << l.x << " " << l.y;
            EXPECT_EQ(weg.back(), b);
            CFloatVect von = a;
            for (const CFloatVect& q : weg) {
                EXPECT_TRUE(cxshapes::StreckeImGebiet(von, q, f.w, f.h, f.loecher, 1.0))
                    << f.w << " " << l.x << " " << l.y;
                von = q;
            }
            const CFloatVect c(l.x - l.r - 60.0, l.y + 5.0);
            EXPECT_FALSE(KreuztKontur(z.p.m_LagenKurven, a, c));
            EXPECT_EQ(SucheFreienWeg(L, z.p.m_LagenKurven, a, c, nahe, 40.0),
                      std::vector<CFloatVect>{c});
        }
    }
}

}  // namespace

namespace {

// A pass step whose entry no route reaches (an empty step list) travelled
// from the pass's corner straight to the entry corner, across whatever hole
// lay between; it follows the sub-block edges now and ends at the entry
// corner.
TEST(FuelleUndVerbinde, WithoutARouteTheTravelGoesRoundTheHolesNotAcross) {
    for (const cxtest::FormFall& f : cxtest::BeideFormen()) {
        Zerlegt z(f.form);
        CSubBlockListOutl& L = z.p.m_SubBlocks;
        CSubBlockOutl* A = L.GetHead();
        CSubBlockOutl* T = nullptr;
        int16_t e = -1;
        for (CSubBlockOutl* B : cxtest::Bloecke(L)) {
            for (int16_t b = 0; b < 4 && T == nullptr; ++b) {
                if (!cxshapes::StreckeImGebiet(GetEckPunktAufKurve(A, 0), GetEckPunktAufKurve(B, b),
                                               f.w, f.h, f.loecher, 1.0)) {
                    T = B;
                    e = b;
                }
            }
        }
        ASSERT_NE(T, nullptr) << f.w;
        z.Start(A->GetEckPunkt(0));
        CAnfahrPunktArray keine;
        z.p.FuelleUndVerbinde(A, 0, A->GetPosZwischenEcken(0, 0.0), 1, T, e,
                              T->GetPosZwischenEcken(e, 0.0), keine);
        const CSFloatVectArray& s = z.p.m_Stiche;
        ASSERT_GE(s.GetSize(), 3) << f.w;
        for (INT_PTR i = 1; i < s.GetSize(); ++i) {
            EXPECT_TRUE(cxshapes::StreckeImGebiet(s.GetAt(i - 1), s.GetAt(i), f.w, f.h, f.loecher,
                                                  1.0))
                << f.w << " " << i;
        }
        EXPECT_LT((CFloatVect(s.GetAt(s.GetUpperBound())) - T->GetEckPunkt(e)).GetLength(), 1e-3)
            << f.w;
    }
}

}  // namespace

namespace {

// Of two entry candidates that no route reaches, the first in list order
// used to win even when the other lay nearer; the nearer one along the
// sub-block edges is taken now (the travel there follows those edges).
TEST(SucheNaechstenEinstieg, OfTwoCandidatesWithoutARouteTheNearerAlongTheEdgesWins) {
    // A record that holds every contour element twice: the route search
    // then misses many corners that the corner walk still reaches.
    CCxOutlineParameter p;
    auto record = cxshapes::GrosseForm();
    record->m_Teilung = uint8_t(TeilungsArt::RasterRhythmus);
    p.Load(*record, 0);
    cxtest::LadeForm(p, *record);
    ASSERT_TRUE(p.BereiteSubBlocksVor());
    p.m_SubBlocks.NummeriereGebiete();
    CSubBlockListOutl& L = p.m_SubBlocks;
    CSubBlockOutl* von = L.GetHead();
    struct Ziel {
        CSubBlockOutl* block;
        int16_t ecke;
        double laenge;
    };
    std::vector<Ziel> ohneWeg;
    for (CSubBlockOutl* B : cxtest::Bloecke(L)) {
        B->m_Einstiege.RemoveAll();
        if (B == von || B->GetGebiet() != von->GetGebiet()) {
            continue;
        }
        for (int16_t b = 0; b < 4; ++b) {
            CAnfahrPunktArray weg;
            double laenge = 0.0;
            if (!p.SucheWeg(L, von, 0, B, b, true, weg, laenge)) {
                ohneWeg.push_back({B, b, EckWegLaenge(L, von, 0, B, b, 40.0)});
                break;
            }
        }
    }
    // A farther one before a nearer one in list order.
    const Ziel* fern = nullptr;
    const Ziel* nah = nullptr;
    for (size_t i = 0; i < ohneWeg.size() && nah == nullptr; ++i) {
        for (size_t j = i + 1; j < ohneWeg.size() && nah == nullptr; ++j) {
            if (ohneWeg[j].laenge >= 0.0 && ohneWeg[j].laenge + 100.0 < ohneWeg[i].laenge) {
                fern = &ohneWeg[i];
                nah = &ohneWeg[j];
            }
        }
    }
    ASSERT_NE(nah, nullptr) << ohneWeg.size();
    for (const Ziel* zz : {fern, nah}) {
        CSubBlockEinstieg k;
        k.m_Ecke = zz->ecke;
        k.m_Laenge = zz->block->GetPosZwischenEcken(zz->ecke, 0.0);
        zz->block->AddEinstieg(k);
    }
    CSubBlockOutl* ziel = nullptr;
    int16_t index = -1;
    CAnfahrPunktArray schritte;
    ASSERT_TRUE(p.SucheNaechstenEinstieg(von, 0, ziel, index, schritte));
    EXPECT_EQ(ziel, nah->block);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(schritte.GetSize(), 0);
}

}  // namespace
