// Sewing the area underlay: the positions and travels of the course linking,
// the fixed-angle fill of a course, the rows placed along a course curve and
// the finish of a course, and whole groups of both benchmark shapes sewn
// with the fixed and the turning underlay.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "fuellen/complexfill/CxShapes.h"
#include "fuellen/complexfill/CxTestHilfen.h"
#include "fuellen/complexfill/ULTestHilfen.h"
#include "fuellen/curves/CurveElement.h"
#include "fuellen/parameters/CxOutlineParameter.h"
#include "fuellen/parameters/FillModes.h"
#include "fuellen/records/SubBlockOutl.h"
#include "fuellen/records/ULBahn.h"
#include "geometry/Spline.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

std::vector<CFloatVect> Stiche(const CCxOutlineParameter& p, int ab = 0) {
    std::vector<CFloatVect> v;
    for (INT_PTR i = ab; i < p.m_Stiche.GetSize(); ++i) {
        v.push_back(p.m_Stiche.GetAt(i));
    }
    return v;
}

// ---- Whole groups of the benchmark shapes ----

struct GruppenFall {
    const char* name;
    uint16_t art;
    int16_t winkel;
    uint8_t drehend;
};

struct Gruppe {
    std::vector<CFloatVect> stiche;
    int aussen = 0;
    int kurse = 0;
};

// The shape decomposed and its first group copied into the work list with
// its rows, run curves at RunAbst, and the area underlay of that group from
// its first to its last sub-block.
Gruppe NaeheGruppe(const ultest::Form& f, const GruppenFall& fall, uint8_t holRun) {
    auto record = f.form();
    record->m_Teilung = uint8_t(TeilungsArt::RasterRhythmus);
    CCxOutlineParameter p;
    cxtest::LadeRecord(p, *record);
    EXPECT_TRUE(p.BereiteSubBlocksVor());
    p.m_SubBlocks.NummeriereGebiete();
    ultest::SetzeULWerte(p);
    p.m_UnterlegerArt = fall.art;
    p.m_UnterlegerWinkel = uint16_t(fall.winkel);
    p.m_ULFlaecheMitdrehend = fall.drehend;
    p.m_HolRunAufMitte = holRun;
    const int32_t gruppe = p.m_SubBlocks.GetHead()->GetGebiet();
    p.KopiereGruppe(gruppe, 1, 1, 0, p.m_SubBlocks3);
    const std::vector<CSubBlockOutl*> k = cxtest::Bloecke(p.m_SubBlocks3);
    p.BerechneRunKurven();
    const CFloatVect start = k.front()->GetEckPunkt(0);
    p.StartFill(float(start.x), float(start.y));
    p.BerechneFlaechenUnterleger(k.front(), 0, k.back(), 2);
    Gruppe g;
    g.stiche = Stiche(p);
    g.kurse = int(p.m_ULBahnKurven.GetCount());
    for (const CFloatVect& s : g.stiche) {
        if (!cxshapes::ImGebiet(s, f.w, f.h, f.loecher(), 1.0)) {
            ++g.aussen;
        }
    }
    return g;
}

const GruppenFall kGruppenFaelle[] = {
    {"fixed single 45", 0x02, 45, 0},
    {"fixed double 30", 0x04, 30, 0},
    {"fixed by angle 90", 0x02, 90, 1},
    {"turning double 30", 0x04, 30, 1},
    {"turning single 30", 0x02, 30, 1},
};

TEST(BerechneFlaechenUnterleger, BothShapesEveryStitchInsideAndTheSameTwice) {
    for (const ultest::Form& f : ultest::kFormen) {
        for (const GruppenFall& fall : kGruppenFaelle) {
            const Gruppe a = NaeheGruppe(f, fall, 0);
            EXPECT_GT(a.stiche.size(), 20u) << f.name << " " << fall.name;
            EXPECT_EQ(a.aussen, 0) << f.name << " " << fall.name;
            const Gruppe b = NaeheGruppe(f, fall, 0);
            EXPECT_EQ(a.stiche, b.stiche) << f.name << " " << fall.name;
            // The turning underlay makes one course curve per course.
            EXPECT_EQ(a.kurse > 0, fall.drehend != 0 && fall.winkel != 90) << f.name << " " << fall.name;
        }
    }
}

}  // namespace
