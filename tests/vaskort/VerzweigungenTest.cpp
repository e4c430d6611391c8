// Branch cuts and the split of a contour along them: the pieces cover the
// figure, every cut is a marked straight edge of exactly two pieces, and a
// split loop always ends.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "VaskortFiguren.h"
#include "vaskort/abbruch/VaskortAbbruch.h"
#include "vaskort/exports/Vaskort.h"
#include "vaskort/exports/VaskortExports.h"
#include "vaskort/konturen/Kontur.h"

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
