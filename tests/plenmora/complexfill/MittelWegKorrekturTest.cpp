// Route corrections of the centred run: the spike into a marked corner, the
// end and start of steps at the course point nearest a cross edge's middle
// (in the step's own sub-block or, along the pair edges, in a neighbour),
// the descent of the nearest-point search, and on both benchmark shapes a
// corrected route that stays connected and comes out the same twice.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "geometry/Spline.h"
#include "plenmora/complexfill/CxTestHilfen.h"
#include "plenmora/complexfill/MittelDurchgaenge.h"
#include "plenmora/complexfill/MittelTestHilfen.h"
#include "plenmora/complexfill/MittelWegRecords.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/SubBlockOutl.h"

namespace {

// A step reduced to its sub-block (by number) and its four edge words.
struct Schritt {
    int block;
    int16_t vonEcke, vonKante, zuEcke, zuKante;
    bool operator==(const Schritt&) const = default;
};

std::vector<Schritt> Schritte(const CAnfahrPunktArray& weg) {
    std::vector<Schritt> v;
    for (INT_PTR i = 0; i < weg.GetSize(); ++i) {
        const CAnfahrPunkt& r = weg.GetAt(i);
        v.push_back({r.m_pBlock->m_Nummer, r.m_VonEcke, r.m_VonKante, r.m_ZuEcke, r.m_ZuKante});
    }
    return v;
}

void PrintTo(const Schritt& s, std::ostream* os) {
    *os << "(" << s.block << ": " << s.vonEcke << "/" << s.vonKante << " -> " << s.zuEcke << "/"
        << s.zuKante << ")";
}

TEST(KorrigiereMittelWeg, ASpikeIntoAMarkedCornerIsDroppedOnceItsPairEdgeHasPassesToSpare) {
    // Sub-blocks without contour: 0 before the marked one, 1 marked at pair
    // edge 2 and cross edge 3 (corner 0), 2 and 3 elsewhere on the path.
    struct Fall {
        const char* name;
        int16_t n;
        int16_t passesP;  // block 1 at pair edge 2
        int16_t passesM;  // blocks 0 and 2 at pair edge 2
        std::vector<Schritt> weg;
        std::vector<Schritt> erwartet;
    };
    const std::vector<Fall> faelle = {
        {"n 0, one pass: dropped, the step before goes straight to edge 2",
         0,
         1,
         0,
         {{0, 2, 0, 1, 1}, {1, 0, 3, 1, 2}},
         {{0, 2, 0, 1, 2}}},
        {"n 0, no pass: kept",
         0,
         0,
         0,
         {{0, 2, 0, 1, 1}, {1, 0, 3, 1, 2}},
         {{0, 2, 0, 1, 1}, {1, 0, 3, 1, 2}}},
        {"step before enters through m without passes: kept",
         0,
         1,
         0,
         {{0, 1, 2, 1, 1}, {1, 0, 3, 1, 2}},
         {{0, 1, 2, 1, 1}, {1, 0, 3, 1, 2}}},
        {"step before enters through m with a pass: dropped",
         0,
         1,
         1,
         {{0, 1, 2, 1, 1}, {1, 0, 3, 1, 2}},
         {{0, 1, 2, 1, 2}}},
        {"step before leaves through Q: redirected to the far pair edge",
         0,
         1,
         0,
         {{0, 1, 2, 2, 3}, {1, 0, 3, 1, 2}},
         {{0, 1, 2, 2, 0}}},
        {"exit case: the step after enters through edge 2",
         0,
         1,
         0,
         {{1, 1, 2, 0, 3}, {0, 3, 1, 2, 0}},
         {{0, 1, 2, 2, 0}}},
        {"limit reached exactly: a later step of the same sub-block takes over",
         2,
         2,
         2,
         {{0, 2, 0, 1, 1}, {1, 0, 3, 1, 2}, {2, 3, 1, 0, 3}, {1, 0, 3, 2, 0}},
         {{0, 2, 0, 1, 2}, {2, 3, 1, 0, 2}, {1, 0, 2, 2, 0}}},
        {"limit reached exactly: an earlier exit through Q takes over",
         2,
         2,
         2,
         {{0, 2, 0, 1, 1}, {1, 0, 3, 1, 2}, {1, 2, 0, 0, 3}, {3, 1, 1, 1, 2}},
         {{0, 2, 0, 1, 2}, {1, 2, 0, 0, 2}, {3, 1, 2, 1, 2}}},
        {"limit reached exactly, the step after the exit lacks passes: kept",
         2,
         2,
         0,
         {{0, 2, 0, 1, 1}, {1, 0, 3, 1, 2}, {1, 2, 0, 0, 3}, {3, 1, 1, 1, 2}},
         {{0, 2, 0, 1, 1}, {1, 0, 3, 1, 2}, {1, 2, 0, 0, 3}, {3, 1, 1, 1, 2}}},
        {"limit reached exactly, nothing takes over: kept",
         2,
         2,
         2,
         {{0, 2, 0, 1, 1}, {1, 0, 3, 1, 2}},
         {{0, 2, 0, 1, 1}, {1, 0, 3, 1, 2}}},
    };
    for (const Fall& c : faelle) {
        std::vector<std::unique_ptr<CSubBlockOutl>> b;
        for (int i = 0; i < 4; ++i) {
            b.push_back(std::make_unique<CSubBlockOutl>());
            b.back()->m_Nummer = i;
            b.back()->m_MittelVerlauf.m_Durchgaenge2 = c.passesM;
        }
        b[1]->SetMarkierteEcke(2, 3);
        b[1]->m_MittelVerlauf.m_Durchgaenge2 = c.passesP;
        CAnfahrPunktArray weg;
        for (const Schritt& s : c.weg) {
            weg.Add(CAnfahrPunkt(b[std::size_t(s.block)].get(), s.vonEcke, s.vonKante, s.zuEcke,
                                 s.zuKante));
        }
        CCxOutlineParameter p;
        p.KorrigiereMittelWeg(weg, c.n);
        EXPECT_EQ(Schritte(weg), c.erwartet) << c.name;
    }
}

TEST(VermindereMittelDurchgang, TakesBackThePairEdgePassesAndNeverGoesBelowZero) {
    struct Fall {
        int16_t von, zu;
        int16_t p2, p0;  // left of two passes each after one take-back
    };
    for (const Fall c : {Fall{0, 2, 1, 1}, Fall{2, 1, 1, 2}, Fall{3, 0, 2, 1}, Fall{1, 3, 2, 2}}) {
        CSubBlockOutl b;
        b.m_MittelVerlauf.m_Durchgaenge2 = 2;
        b.m_MittelVerlauf.m_Durchgaenge0 = 2;
        b.m_MittelVerlauf.m_EckDurchgaenge[1] = 4;
        const CAnfahrPunkt r(&b, 1, c.von, 1, c.zu);
        VermindereMittelDurchgang(r);
        EXPECT_EQ(GetMittelDurchgaenge(&b, 2), c.p2) << c.von << c.zu;
        EXPECT_EQ(GetMittelDurchgaenge(&b, 0), c.p0) << c.von << c.zu;
        EXPECT_EQ(b.m_MittelVerlauf.m_EckDurchgaenge[1], 4);
        VermindereMittelDurchgang(r);
        VermindereMittelDurchgang(r);
        EXPECT_GE(GetMittelDurchgaenge(&b, 2), 0);
        EXPECT_GE(GetMittelDurchgaenge(&b, 0), 0);
        // Counting and taking back the same step leaves the counters.
        ZaehleMittelDurchgang(r);
        VermindereMittelDurchgang(r);
        EXPECT_EQ(GetMittelDurchgaenge(&b, 2), c.p2 > 1 ? 2 : 0) << c.von << c.zu;
    }
    VermindereMittelDurchgang(CAnfahrPunkt());
}

TEST(KorrigiereMittelWeg, ASetStartIndexKeepsTheSpike) {
    CSubBlockOutl a, m;
    m.SetMarkierteEcke(2, 3);
    m.m_MittelVerlauf.m_Durchgaenge2 = 5;
    CAnfahrPunktArray weg;
    weg.Add(CAnfahrPunkt(&a, 2, 0, 1, 1));
    weg.Add(CAnfahrPunkt(&m, 0, 3, 1, 2));
    weg.ElementAt(1).m_bStartIndexGueltig = 1;
    CCxOutlineParameter p;
    p.KorrigiereMittelWeg(weg, 0);
    ASSERT_EQ(weg.GetSize(), 2);
    EXPECT_EQ(weg.GetAt(0).m_ZuKante, 1);
}

// The band of three sub-blocks (200 x 100, cut at 50 and 150) with their
// centre courses; X is the middle one, N its neighbour across pair edge 2.
struct Streifen {
    Streifen() : band(100, {190, 150, 100, 50, 10}, {150, 50}) {
        b = cxtest::Bloecke(band.p.m_SubBlocks);
        EXPECT_EQ(b.size(), 3u);
        for (CSubBlockOutl* x : b) {
            band.p.BerechneULMittelVerlauf(x);
        }
        X = b[1];
        N = X->GetNachbarUeberKante(2, &nKante);
        EXPECT_NE(N, nullptr);
        EXPECT_EQ(nKante, 0);
    }
    // The oracle: N's point nearest the middle of X's side at corner 3
    // across cross edge 1, by a full search along the contour.
    int32_t NaechsterInN() const {
        const CSpline& k = *X->GetKurve();
        const double mitte = GetSeitenMitte(X, k, 3, 1);
        const CULVerlaufPunktArray& v = N->m_MittelVerlauf.m_Punkte;
        int32_t best = 0;
        const auto d = [&](INT_PTR j) {
            return k.GetShortestDistance(k.GetLengthAtPos(v.GetAt(j).m_Pos1), mitte);
        };
        for (INT_PTR i = 1; i < v.GetSize(); ++i) {
            if (d(i) < d(best)) {
                best = int32_t(i);
            }
        }
        return best;
    }
    cxtest::Band band;
    std::vector<CSubBlockOutl*> b;
    CSubBlockOutl* X = nullptr;
    CSubBlockOutl* N = nullptr;
    int16_t nKante = -1;
};

TEST(KorrigiereMittelWeg, CrossEdgeEndsGetTheIndexOfTheSideMiddleOnlyForCrossEdges) {
    Streifen s;
    const int32_t mitte = SucheMittelPunktIndex(s.X, 3, 1);
    ASSERT_GT(mitte, 0);
    ASSERT_LT(mitte, s.X->m_MittelVerlauf.m_Punkte.GetUpperBound());
    struct Fall {
        int16_t zuEcke, zuKante;
        bool gesetzt;
    };
    for (const Fall c : {Fall{3, 1, true}, Fall{1, 2, false}, Fall{2, 0, false}}) {
        CAnfahrPunktArray weg;
        weg.Add(CAnfahrPunkt(s.X, 0, 2, c.zuEcke, c.zuKante));
        s.band.p.KorrigiereMittelWeg(weg, 0);
        ASSERT_EQ(weg.GetSize(), 1) << c.zuKante;
        EXPECT_EQ(weg.GetAt(0).m_bEndIndexGueltig, c.gesetzt ? 1 : 0) << c.zuKante;
        EXPECT_EQ(weg.GetAt(0).m_EndIndex, c.gesetzt ? mitte : 0) << c.zuKante;
        EXPECT_EQ(weg.GetAt(0).m_bStartIndexGueltig, 0) << c.zuKante;
    }
    // The start through the same side is found alike.
    CAnfahrPunktArray weg;
    weg.Add(CAnfahrPunkt(s.X, 3, 1, 1, 2));
    s.band.p.KorrigiereMittelWeg(weg, 0);
    ASSERT_EQ(weg.GetSize(), 1);
    EXPECT_EQ(weg.GetAt(0).m_bStartIndexGueltig, 1);
    EXPECT_EQ(weg.GetAt(0).m_StartIndex, mitte);
}

TEST(KorrigiereMittelWeg, WhenTheSideMiddleLiesInTheNeighbourThePathReachesIt) {
    // X without course points: its neighbour N across pair edge 2 holds the
    // nearest point. Numbers: X is 1, N is the block across its edge 2.
    struct Fall {
        const char* name;
        int16_t n;
        int16_t passes;                             // X and N at both pair edges
        std::vector<std::pair<bool, Schritt>> weg;  // true: in N, else in X
        std::vector<std::pair<bool, Schritt>> erwartet;
        int endeIn;   // the step that carries the end index, -1 none
        int startIn;  // the step that carries the start index, -1 none
    };
    const std::vector<Fall> faelle = {
        {"end: the path goes on into N",
         0,
         0,
         {{false, {0, 2, 0, 3, 1}}},
         {{false, {0, 2, 0, 1, 2}}, {true, {0, 3, 0, 3, 1}}},
         1,
         -1},
        {"start: the path comes from N",
         0,
         0,
         {{false, {0, 3, 1, 2, 0}}},
         {{true, {0, 3, 1, 3, 0}}, {false, {0, 1, 2, 2, 0}}},
         -1,
         0},
        {"end: the step before in N takes it over",
         0,
         0,
         {{true, {0, 1, 2, 2, 0}}, {false, {0, 1, 2, 3, 1}}},
         {{true, {0, 1, 2, 1, 1}}},
         0,
         -1},
        {"end: too few passes to take it over, so on into N",
         3,
         0,
         {{true, {0, 1, 2, 2, 0}}, {false, {0, 1, 2, 3, 1}}},
         {{true, {0, 1, 2, 2, 0}}, {false, {0, 1, 2, 1, 2}}, {true, {0, 3, 0, 3, 1}}},
         2,
         -1},
        {"start: the step after in N takes it over",
         0,
         0,
         {{false, {0, 3, 1, 0, 2}}, {true, {0, 2, 0, 0, 2}}},
         {{true, {0, 1, 1, 0, 2}}},
         -1,
         0},
    };
    for (const Fall& c : faelle) {
        Streifen s;
        s.X->m_MittelVerlauf.m_Punkte.RemoveAll();
        const int32_t j = s.NaechsterInN();
        for (CSubBlockOutl* b : {s.X, s.N}) {
            b->m_MittelVerlauf.m_Durchgaenge0 = c.passes;
            b->m_MittelVerlauf.m_Durchgaenge2 = c.passes;
        }
        const auto setze = [&](const std::vector<std::pair<bool, Schritt>>& v,
                               CAnfahrPunktArray& weg) {
            for (const auto& [inN, t] : v) {
                weg.Add(CAnfahrPunkt(inN ? s.N : s.X, t.vonEcke, t.vonKante, t.zuEcke, t.zuKante));
            }
        };
        CAnfahrPunktArray weg;
        setze(c.weg, weg);
        s.band.p.KorrigiereMittelWeg(weg, c.n);
        CAnfahrPunktArray erwartet;
        setze(c.erwartet, erwartet);
        ASSERT_EQ(weg.GetSize(), erwartet.GetSize()) << c.name;
        for (INT_PTR i = 0; i < weg.GetSize(); ++i) {
            const CAnfahrPunkt& a = weg.GetAt(i);
            const CAnfahrPunkt& e = erwartet.GetAt(i);
            EXPECT_EQ(a.m_pBlock, e.m_pBlock) << c.name << " " << i;
            EXPECT_EQ(a.m_VonEcke, e.m_VonEcke) << c.name << " " << i;
            EXPECT_EQ(a.m_VonKante, e.m_VonKante) << c.name << " " << i;
            EXPECT_EQ(a.m_ZuEcke, e.m_ZuEcke) << c.name << " " << i;
            EXPECT_EQ(a.m_ZuKante, e.m_ZuKante) << c.name << " " << i;
            EXPECT_EQ(a.m_bEndIndexGueltig, i == c.endeIn ? 1 : 0) << c.name << " " << i;
            EXPECT_EQ(a.m_bStartIndexGueltig, i == c.startIn ? 1 : 0) << c.name << " " << i;
            if (i == c.endeIn) {
                EXPECT_EQ(a.m_EndIndex, j) << c.name;
            }
            if (i == c.startIn) {
                EXPECT_EQ(a.m_StartIndex, j) << c.name;
            }
        }
    }
}

TEST(KorrigiereMittelWeg, TheWayIntoTheNeighbourIsCountedAndAFilledNeighbourStopsIt) {
    Streifen s;
    s.X->m_MittelVerlauf.m_Punkte.RemoveAll();
    CAnfahrPunktArray weg;
    weg.Add(CAnfahrPunkt(s.X, 2, 0, 3, 1));
    ZaehleMittelDurchgaenge(weg);
    ASSERT_EQ(GetMittelDurchgaenge(s.X, 0), 1);
    s.band.p.KorrigiereMittelWeg(weg, 0);
    ASSERT_EQ(weg.GetSize(), 2);
    // X is now crossed straight, N entered at its edge 0.
    EXPECT_EQ(GetMittelDurchgaenge(s.X, 0), 1);
    EXPECT_EQ(GetMittelDurchgaenge(s.X, 2), 1);
    EXPECT_EQ(GetMittelDurchgaenge(s.N, 0), 1);
    EXPECT_EQ(GetMittelDurchgaenge(s.N, 2), 0);

    Streifen t;
    t.X->m_MittelVerlauf.m_Punkte.RemoveAll();
    t.N->m_Flags |= CSubBlockOutl::Gefuellt;
    CAnfahrPunktArray w2;
    w2.Add(CAnfahrPunkt(t.X, 2, 0, 3, 1));
    t.band.p.KorrigiereMittelWeg(w2, 0);
    ASSERT_EQ(w2.GetSize(), 1);
    EXPECT_EQ(w2.GetAt(0).m_ZuKante, 1);
    EXPECT_EQ(w2.GetAt(0).m_bEndIndexGueltig, 0);
}

TEST(SucheNaechstenMittelPunkt, TheDescentStopsAtTheFirstRiseBeyondHalfARowSpacing) {
    // X's points moved off the contour so that their straight distances
    // from the side middle M are as given; without a node the slack is 1.0.
    struct Fall {
        const char* name;
        std::vector<double> abstaende;
        int32_t index;       // the search across the strip
        int32_t indexInnen;  // the search inside X alone
    };
    for (const Fall& c : {Fall{"a rise of 2 stops", {50, 30, 32, 10}, 1, 1},
                          Fall{"a rise of 0.5 is passed", {50, 30, 30.5, 10}, 3, 1},
                          Fall{"steady descent", {50, 30, 20, 10}, 3, 3},
                          Fall{"nearest first", {5, 30, 2, 1}, 0, 0}}) {
        Streifen s;
        const CSpline& k = *s.X->GetKurve();
        const CFloatVect M = k.GetPointWrapped(GetSeitenMitte(s.X, k, 3, 1));
        CULVerlaufPunktArray& v = s.X->m_MittelVerlauf.m_Punkte;
        v.RemoveAll();
        for (double d : c.abstaende) {
            CULVerlaufPunkt p;
            p.m_Punkt = M + CFloatVect(0.0, d);
            p.m_KnotenIndex = -1;
            v.Add(p);
        }
        CSubBlockOutl* S = nullptr;
        int32_t j = -1;
        s.band.p.SucheNaechstenMittelPunkt(s.X, 3, 1, S, j);
        EXPECT_EQ(S, s.X) << c.name;
        EXPECT_EQ(j, c.index) << c.name;
        EXPECT_EQ(SucheMittelPunktIndex(s.X, 3, 1), c.indexInnen) << c.name;
        // The pair edges: the first point for edge 2, the last for edge 0.
        s.band.p.SucheNaechstenMittelPunkt(s.X, 3, 2, S, j);
        EXPECT_EQ(S, s.X);
        EXPECT_EQ(j, 0);
        s.band.p.SucheNaechstenMittelPunkt(s.X, 3, 0, S, j);
        EXPECT_EQ(S, s.X);
        EXPECT_EQ(j, int32_t(c.abstaende.size()) - 1);
    }
}

TEST(SucheNaechstenMittelPunkt, ASideWithoutNeighboursStartsAtItsOwnSubBlock) {
    // A cross-edge neighbour at corner x of a sub-block further along the
    // pair edges makes that one the start of the search.
    Streifen s;
    CSubBlockOutl fremd;
    CSubBlockOutl* S = nullptr;
    int32_t j = -1;
    s.band.p.SucheNaechstenMittelPunkt(nullptr, 3, 1, S, j);
    EXPECT_EQ(S, nullptr);
    EXPECT_EQ(j, 0);
    // Corner 3 across 1 of N links elsewhere; walking from X across edge 0
    // of corner 3 does not meet it (N lies across 2), so X stays the start.
    s.N->SetEckenData(3, 1, &fremd, 1, 1);
    EXPECT_EQ(CCxOutlineParameter::SucheMittelKettenStart(s.X, 3, 1), s.X);
    // At corner 1 (pair edge 2) the walk meets N with its neighbour at 1
    // but there is no backward partner: still X.
    s.N->SetEckenData(1, 1, &fremd, 3, 1);
    EXPECT_EQ(CCxOutlineParameter::SucheMittelKettenStart(s.X, 1, 1), s.X);
    // A partner across the other way at corner 3 that is the same
    // neighbour: the search starts at N.
    CSubBlockOutl* R = s.X->GetNachbarUeberKante(0, nullptr);
    ASSERT_NE(R, nullptr);
    R->SetEckenData(3, 1, &fremd, 3, 1);
    EXPECT_EQ(CCxOutlineParameter::SucheMittelKettenStart(s.X, 1, 1), s.N);
}

// Two consecutive steps that do not meet: the next one is neither in the
// same sub-block nor in the neighbour the first leaves into.
struct Bruch {
    Schritt a, b;
    bool operator==(const Bruch&) const = default;
};

std::vector<Bruch> Brueche(const CAnfahrPunktArray& weg) {
    std::vector<Bruch> v;
    const std::vector<Schritt> s = Schritte(weg);
    for (INT_PTR i = 0; i + 1 < weg.GetSize(); ++i) {
        const CAnfahrPunkt& r = weg.GetAt(i);
        const CAnfahrPunkt& t = weg.GetAt(i + 1);
        int16_t ne = -1, nk = -1;
        if (t.m_pBlock != r.m_pBlock &&
            r.m_pBlock->GetEckenData(r.m_ZuEcke, r.m_ZuKante, ne, nk) != t.m_pBlock &&
            r.m_pBlock->GetNachbarUeberKante(r.m_ZuKante, nullptr) != t.m_pBlock) {
            v.push_back({s[std::size_t(i)], s[std::size_t(i + 1)]});
        }
    }
    return v;
}

void PrintTo(const Bruch& b, std::ostream* os) {
    PrintTo(b.a, os);
    PrintTo(b.b, os);
}

// The benchmark shape decomposed, its first chain planned for three
// underlay passes, and every planned route corrected; the routes (sub-block
// number, corners, edges, index flags and indices) in fill order.
std::vector<int> KorrigiereForm(std::unique_ptr<CxOutlineStruct> (*form)(), int16_t n) {
    CCxOutlineParameter p;
    auto record = form();
    record->m_Teilung = uint8_t(TeilungsArt::RasterRhythmus);
    p.Load(*record, 0);
    cxtest::LadeForm(p, *record);
    EXPECT_TRUE(p.BereiteSubBlocksVor());
    CSubBlockListOutl& l = p.m_SubBlocks;
    l.NummeriereGebiete();
    l.m_pDurchgangEnde = l.GetHead();
    l.m_DurchgangEndeEcke = 0;
    p.m_ULKonturAnzahl = 3;
    l.BildeKette(0);
    p.PlaneULMittelDurchgaenge(&l);
    std::vector<int> v;
    INT_PTR zahl = 0;
    int indizes = 0;
    for (CSubBlockOutl* b = l.m_pNaechsterBlock; b != nullptr && zahl < l.GetCount();
         b = b->m_pNaechster, ++zahl) {
        CAnfahrPunktArray& weg = b->m_AnfahrWeg;
        const std::vector<Bruch> vorher = Brueche(weg);
        p.KorrigiereMittelWeg(weg, n);
        // The corrections join only neighbours: the gaps the planning left
        // (between areas) are all that stay.
        EXPECT_EQ(Brueche(weg), vorher) << b->m_Nummer;
        for (INT_PTR i = 0; i < weg.GetSize(); ++i) {
            const CAnfahrPunkt& r = weg.GetAt(i);
            EXPECT_NE(l.Find(r.m_pBlock), nullptr);
            const INT_PTR punkte = r.m_pBlock->m_MittelVerlauf.m_Punkte.GetSize();
            // An index is set only for a cross edge and lies in the course.
            indizes += r.m_bEndIndexGueltig + r.m_bStartIndexGueltig;
            if (r.m_bEndIndexGueltig != 0) {
                EXPECT_EQ(IsUngeradeKante(r.m_ZuKante), 1);
                EXPECT_GE(r.m_EndIndex, 0);
                EXPECT_LE(r.m_EndIndex, std::max<INT_PTR>(punkte - 1, 0));
            }
            if (r.m_bStartIndexGueltig != 0) {
                EXPECT_EQ(IsUngeradeKante(r.m_VonKante), 1);
                EXPECT_GE(r.m_StartIndex, 0);
                EXPECT_LE(r.m_StartIndex, std::max<INT_PTR>(punkte - 1, 0));
            }
            v.insert(v.end(),
                     {r.m_pBlock->m_Nummer, r.m_VonEcke, r.m_VonKante, r.m_ZuEcke, r.m_ZuKante,
                      r.m_bStartIndexGueltig, r.m_bEndIndexGueltig, r.m_StartIndex, r.m_EndIndex});
        }
    }
    EXPECT_GT(zahl, 0);
    // Cross-edge ends and starts got their course points.
    EXPECT_GT(indizes, 0);
    return v;
}

TEST(KorrigiereMittelWeg, OnBothShapesTheCorrectedRoutesStayConnectedAndRepeat) {
    for (auto form : {cxshapes::KleineForm, cxshapes::GrosseForm}) {
        for (int16_t n : {int16_t(0), int16_t(3)}) {
            const std::vector<int> a = KorrigiereForm(form, n);
            EXPECT_FALSE(a.empty()) << n;
            EXPECT_EQ(a, KorrigiereForm(form, n)) << n;
        }
    }
}

}  // namespace
