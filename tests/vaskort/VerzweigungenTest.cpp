// Branch cuts and the split of a contour along them: the pieces cover the
// figure, every cut is a marked straight edge of exactly two pieces, and a
// split loop always ends.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include "VaskortFiguren.h"
#include "vaskort/abbruch/VaskortAbbruch.h"
#include "vaskort/exports/Vaskort.h"
#include "vaskort/exports/VaskortExports.h"
#include "vaskort/konturen/Kontur.h"
#include "vaskort/konturen/Ueberlappung.h"

using namespace vaskort_test;

namespace {

constexpr double kToleranz = 2.0;
constexpr uint16_t kMarkeStart = 0x1000;
constexpr uint16_t kMarkeEnde = 0x2000;

CKontur* Kontur(const CObList& liste, int i) {
    return static_cast<CKontur*>(liste.GetAt(liste.FindIndex(i)));
}

// The area enclosed by a closed curve, from samples 1 unit apart.
double Flaeche(const CSpline& kurve) {
    const double laenge = kurve.GetLength();
    const int n = std::max(16, int(laenge));
    double summe = 0.0;
    CFloatVect vorher = kurve.GetPointWrapped(0.0);
    for (int i = 1; i <= n; ++i) {
        const CFloatVect p = kurve.GetPointWrapped(laenge * i / n);
        summe += double(vorher.x) * p.y - double(p.x) * vorher.y;
        vorher = p;
    }
    return std::fabs(summe) / 2.0;
}

// A Y: three strokes 100 wide meeting at the origin.
CSFloatVectArray Ypsilon() {
    return Punkte({{-50, -600}, {-50, -30}, {-480, 220}, {-430, 310}, {0, 60},
                   {430, 310}, {480, 220}, {50, -30}, {50, -600}, {-50, -600}});
}

// Every marked straight edge (start 0x1000, next point 0x2000) of every
// piece, as its two end points.
struct Kante {
    CFloatVect a;
    CFloatVect b;
};
std::vector<Kante> MarkierteKanten(const CKontur& k) {
    std::vector<Kante> kanten;
    const CSFloatVectArray& p = k.Punkte();
    for (int i = 0; i + 1 < p.GetSize(); ++i) {
        if ((p.GetAt(i).kind & kMarkeStart) != 0 && (p.GetAt(i + 1).kind & kMarkeEnde) != 0) {
            kanten.push_back({CFloatVect(p.GetAt(i)), CFloatVect(p.GetAt(i + 1))});
        }
    }
    return kanten;
}

bool GleicheKante(const Kante& x, const Kante& y) {
    return (x.a == y.a && x.b == y.b) || (x.a == y.b && x.b == y.a);
}

struct Aufgeloest {
    std::unique_ptr<CVaskort> arbeiter;
    double flaecheVorher = 0.0;
    CObList teile;
};

void Aufloesen(const CSFloatVectArray& aussen, Aufgeloest& out) {
    out.arbeiter = std::make_unique<CVaskort>(aussen, nullptr, nullptr, kToleranz, true, 3.0, false,
                                              nullptr, nullptr);
    CKontur* k = Kontur(out.arbeiter->Konturen(), 0);
    out.flaecheVorher = Flaeche(k->Kurve());
    EXPECT_TRUE(k->VerzweigungenAufloesen(out.teile));
}

class VerzweigungenAufloesen : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { ResetVaskortAbbrechen(); }
    void TearDown() override {
        // The pieces after the first belong to the test.
        POSITION pos = r.teile.GetHeadPosition();
        r.teile.GetNext(pos);
        while (pos != nullptr) {
            delete static_cast<CKontur*>(r.teile.GetNext(pos));
        }
    }
    Aufgeloest r;
};

}  // namespace

// Pieces cover the figure, and each cut edge lies in exactly two pieces
// with the same end points.
TEST_P(VerzweigungenAufloesen, PiecesAddUpAndShareEveryCut) {
    if (GetParam() == 0) {
        Figur f;
        Star8(f);
        Aufloesen(f.aussen, r);
    } else {
        Aufloesen(Ypsilon(), r);
    }
    // The Y loses its stem; the V that is left is a bend, not a branch.
    const int erwartet = GetParam() == 0 ? 8 : 2;
    EXPECT_GE(r.teile.GetCount(), erwartet);
    double summe = 0.0;
    std::vector<Kante> alle;
    std::vector<std::vector<Kante>> jeTeil;
    for (POSITION pos = r.teile.GetHeadPosition(); pos != nullptr;) {
        const auto* k = static_cast<const CKontur*>(r.teile.GetNext(pos));
        EXPECT_FALSE(k->IstUngueltig());
        EXPECT_TRUE(k->Punkte().IsFirstEqualLast());
        summe += Flaeche(k->Kurve());
        jeTeil.push_back(MarkierteKanten(*k));
        alle.insert(alle.end(), jeTeil.back().begin(), jeTeil.back().end());
    }
    EXPECT_NEAR(summe, r.flaecheVorher, 0.01 * r.flaecheVorher);
    EXPECT_GE(alle.size(), size_t(2 * (erwartet - 1)));
    for (const Kante& kante : alle) {
        int teile = 0;
        for (const auto& kanten : jeTeil) {
            for (const Kante& k : kanten) {
                if (GleicheKante(k, kante)) {
                    ++teile;
                    break;
                }
            }
        }
        EXPECT_EQ(teile, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Figuren, VerzweigungenAufloesen, ::testing::Values(0, 1));

// ---- Forgotten areas ----

// A change that never stops the walk (an end move that moves nothing) ends
// after the cap, as after a failed change.
TEST(VergesseneGebiete, RestartsAreCapped) {
    int durchgaenge = 0;
    EXPECT_EQ(CKontur::NeustartsBegrenzen(5, [&] {
                  ++durchgaenge;
                  return true;
              }),
              5);
    EXPECT_EQ(durchgaenge, 5);
    // A walk that finds nothing more runs once.
    durchgaenge = 0;
    EXPECT_EQ(CKontur::NeustartsBegrenzen(5, [&] {
                  ++durchgaenge;
                  return false;
              }),
              0);
    EXPECT_EQ(durchgaenge, 1);
}

TEST(VergesseneGebiete, ConvexFigureHasNone) {
    ResetVaskortAbbrechen();
    CVaskort v(RechteckLinks(0, 0, 1000, 300), nullptr, nullptr, kToleranz, true, 3.0, false,
               nullptr, nullptr);
    CKontur* k = Kontur(v.Konturen(), 0);
    k->StichlagenSuchen();
    EXPECT_FALSE(k->HatVergessenesGebiet());
    CObList neue;
    k->VergesseneGebieteAbtrennen(neue);
    EXPECT_TRUE(neue.IsEmpty());
    // Only concave corners are asked.
    bool trennen = true;
    EXPECT_FALSE(k->IstVergessenesGebiet(CMerkPunkt(MerkPunktArt::EckePlus, 1, 0.0), trennen));
    EXPECT_FALSE(trennen);
}

// ---- The whole punching run ----

namespace {

using FigurBauen = void (*)(Figur&);

std::vector<BYTE> Bytes(const CListeKonturenMitLagen& liste) {
    std::vector<BYTE> bytes(liste.GetBufferSize());
    liste.SaveToBuffer(bytes.data());
    return bytes;
}

bool Punchen(const Figur& f, CListeKonturenMitLagen& ergebnis, ErrorVaskort& fehler) {
    const Liste keine;
    return AutomatischPunchen(f.aussen, keine, f.loecher, kToleranz, true, false, 3.0, ergebnis,
                              &fehler);
}

class GanzerLauf : public ::testing::TestWithParam<FigurBauen> {
protected:
    void SetUp() override { ResetVaskortAbbrechen(); }
    void TearDown() override { ResetVaskortAbbrechen(); }
};

}  // namespace

// Every contour closed, every layer end on a segment of its contour, no
// error, and the same bytes on a second run.
TEST_P(GanzerLauf, ClosedContoursLayersOnThemAndTheSameTwice) {
    Figur f;
    GetParam()(f);
    CListeKonturenMitLagen ergebnis;
    ErrorVaskort fehler;
    ASSERT_TRUE(Punchen(f, ergebnis, fehler));
    EXPECT_EQ(fehler.code, 0);
    ASSERT_FALSE(ergebnis.IsEmpty());
    for (POSITION pos = ergebnis.GetHeadPosition(); pos != nullptr;) {
        const CKonturMitLagen* k = ergebnis.GetNext(pos);
        const CSFloatVectArray& p = k->Kontur();
        ASSERT_GE(p.GetSize(), 4);
        EXPECT_TRUE(p.IsFirstEqualLast());
        const int segmente = p.GetSize() - 1;
        for (POSITION l = k->Lagen().GetHeadPosition(); l != nullptr;) {
            const CSPArray* lage = k->Lagen().GetNext(l);
            for (int i = 0; i < lage->GetSize(); ++i) {
                const CSplinePos e = lage->GetAt(i);
                EXPECT_GE(e.segment, 0);
                EXPECT_LT(e.segment, segmente);
                EXPECT_GE(e.t, 0.0);
                EXPECT_LE(e.t, 1.0);
            }
        }
    }
    CListeKonturenMitLagen zweiter;
    ASSERT_TRUE(Punchen(f, zweiter, fehler));
    EXPECT_EQ(Bytes(zweiter), Bytes(ergebnis));
    ergebnis.DeleteAll();
    zweiter.DeleteAll();
}

// square300_16holes in small: four holes, the same pattern (the full one
// takes too long under the sanitizers; the benchmark runs it).
void Square150Holes4(Figur& f) {
    RechteckLinks(0, 0, 1500, 1500).CopyTo(f.aussen);
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            f.loecher.AddTail(
                new CSFloatVectArray(Kreis(500 + 500 * i, 500 + 500 * j, 120, 24, false)));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Figuren, GanzerLauf,
                         ::testing::Values(&Rect150x100Holes3, &Square150Holes4, &Star8, &BendV));

// Eight threads at once give what one run gives; a cancel before the run
// gives false and nothing.
TEST(GanzerLaufParallel, EightThreadsGiveWhatOneGivesAndACancelGivesNothing) {
    ResetVaskortAbbrechen();
    Figur f;
    Star8(f);
    CListeKonturenMitLagen seriell;
    ErrorVaskort fehler;
    ASSERT_TRUE(Punchen(f, seriell, fehler));
    const std::vector<BYTE> erwartet = Bytes(seriell);
    seriell.DeleteAll();
    std::vector<std::vector<BYTE>> ergebnisse(8);
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([&, i] {
            CListeKonturenMitLagen ergebnis;
            ErrorVaskort eigener;
            if (Punchen(f, ergebnis, eigener)) {
                ergebnisse[i] = Bytes(ergebnis);
            }
            ergebnis.DeleteAll();
        });
    }
    for (std::thread& t : threads) {
        t.join();
    }
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(ergebnisse[i], erwartet) << i;
    }

    VaskortAbbrechen();
    CListeKonturenMitLagen abgebrochen;
    EXPECT_FALSE(Punchen(f, abgebrochen, fehler));
    EXPECT_TRUE(abgebrochen.IsEmpty());
    ResetVaskortAbbrechen();
}

// ---- Where cut figures meet ----

namespace {

// A closed list of straight corners with kind bits added at given indices.
CSFloatVectArray MitMarken(std::initializer_list<CFloatVect> punkte, int start, int ende) {
    CSFloatVectArray p = Punkte(punkte);
    p.ElementAt(start).kind |= kMarkeStart;
    p.ElementAt(ende).kind |= kMarkeEnde;
    return p;
}

}  // namespace

TEST(Ueberlappung, TwoFiguresMeetingAtACutEndGiveATwoFigureRecord) {
    CObList alle;
    // P's cut edge runs up from (0, 0); H's ends at (0, 0), coming from the left.
    CKontur p(MitMarken({{0, 0}, {0, 200}, {200, 200}, {200, 0}, {0, 0}}, 0, 1),
              CKontur::Figur, 1.0, true, true, 3.0, &alle, 0);
    CKontur h(MitMarken({{-200, 0}, {0, 0}, {0, -200}, {-200, -200}, {-200, 0}}, 0, 1),
              CKontur::Figur, 1.0, true, true, 3.0, &alle, 0);
    alle.AddTail(&p);
    alle.AddTail(&h);
    CUeberlappung u;
    ASSERT_TRUE(p.UeberlappungSuchen(0, u, alle));
    EXPECT_EQ(u.m_Figur1, &p);
    EXPECT_EQ(u.m_Figur2, &h);
    EXPECT_EQ(u.m_Figur3, nullptr);
    EXPECT_EQ(u.m_KnotenA[0], 0);
    EXPECT_EQ(u.m_KnotenB[0], 1);
    EXPECT_EQ(u.m_KnotenA[1], 0);
    EXPECT_EQ(u.m_KnotenB[1], 1);
    EXPECT_EQ(u.m_KnotenA[2], -1);

    // H's edge has no partner ending at its start point: no record.
    EXPECT_FALSE(h.UeberlappungSuchen(0, u, alle));
    EXPECT_EQ(u.m_Figur1, nullptr);
    EXPECT_EQ(u.m_KnotenA[0], -1);
    alle.RemoveAll();
}

TEST(Ueberlappung, AParallelPartnerGivesNoRecord) {
    CObList alle;
    // The two sides of one cut: the same edge both ways.
    CKontur links(MitMarken({{0, 0}, {0, 200}, {500, 200}, {500, 0}, {0, 0}}, 2, 3),
                  CKontur::Figur, 1.0, true, true, 3.0, &alle, 0);
    CKontur rechts(MitMarken({{500, 0}, {500, 200}, {1000, 200}, {1000, 0}, {500, 0}}, 0, 1),
                   CKontur::Figur, 1.0, true, true, 3.0, &alle, 0);
    alle.AddTail(&links);
    alle.AddTail(&rechts);
    CUeberlappung u;
    EXPECT_FALSE(rechts.UeberlappungSuchen(0, u, alle));
    EXPECT_FALSE(links.UeberlappungSuchen(2, u, alle));
    alle.RemoveAll();
}
