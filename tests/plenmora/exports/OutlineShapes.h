#pragma once
// The fill records the outline export tests and the benchmark share: the
// plain shapes of the outline fixtures at a chosen fill angle, an island, a
// curved stitch-direction line, a macro and a template.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "../outline/SectionFixture.h"
#include "plenmora/parameters/FillModes.h"
#include "plenmora/records/FillStructs.h"

namespace outline_shapes {

using namespace outline_fixtures;

using Form = void (*)(Outlinestruct&);

// The one stitch-direction line of the record turned to angle degrees.
inline void SetzeWinkel(Outlinestruct& record, double angle) {
    const double a = angle * kRadiansPerDegree;
    SetzeLagelinien(record, {Lagelinie({CFloatVect(0.0, 0.0),
                                        CFloatVect(100.0 * std::cos(a), 100.0 * std::sin(a))})});
}

inline void RechteckMitLoch0(Outlinestruct& record) {
    RechteckMitLoch(record);
    SetzeWinkel(record, 0.0);
}
inline void RechteckMitLoch30(Outlinestruct& record) {
    RechteckMitLoch(record);
    SetzeWinkel(record, 30.0);
}
// At 90 degrees the hole's sides lie on the row grid.
inline void RechteckMitLoch90(Outlinestruct& record) {
    RechteckMitLoch(record);
    SetzeWinkel(record, 90.0);
}

// The rectangle with a hole in which a secondary contour lies.
inline void NebenkonturImLoch(Outlinestruct& record) {
    RechteckFlaeche(record);
    record.m_Loecher.AddTail(Rechteck(100, 50, 500, 350));
    record.m_NebenKonturen.AddTail(Rechteck(200, 120, 400, 280));
}

// The rectangle with an island in its middle.
inline void RechteckMitInsel(Outlinestruct& record) {
    RechteckFlaeche(record);
    record.m_Inseln.AddTail(Rechteck(250, 150, 350, 250));
    // Division kind 3 (the grid) inside the island.
    record.m_InselWerte.Add(3 | (30 << 4) | (3 << 16));
}

// The 3-hole plate along one gently curved stitch-direction line.
inline void Platte150x100Bogen(Outlinestruct& record) {
    Platte150x100(record);
    SetzeLagelinien(record, {Lagelinie({CFloatVect(-100.0, -100.0), CFloatVect(750.0, -40.0),
                                        CFloatVect(1600.0, -100.0)})});
}

// A macro of one unit square (a zigzag through it) repeated every 40 units,
// 20 high: the rows lie one macro height apart.
inline void SetzeMakro(Outlinestruct& record) {
    record.m_MakroKurve.RemoveAll();
    const CFloatVect zig[] = {CFloatVect(0.0, 0.0), CFloatVect(0.25, 1.0), CFloatVect(0.5, 0.0),
                              CFloatVect(0.75, 1.0), CFloatVect(1.0, 0.0)};
    for (const CFloatVect& p : zig) {
        record.m_MakroKurve.Add(CSFloatVect(p, PointKind::Straight));
    }
    record.m_MakroEcke1 = CFloatVect(0.0, 0.0);
    record.m_MakroEcke2 = CFloatVect(1.0, 1.0);
    record.m_MakroBreite = 40.0f;
    record.m_MakroHoehe = 20.0f;
    record.m_MakroAbstandBreite = 40.0f;
    record.m_Dichte = 20.0 * COutlineParameter::kDichteProZeilenSchritt;
}
inline void Platte150x100Makro(Outlinestruct& record) {
    Platte150x100(record);
    SetzeMakro(record);
}

// The macro along the fan rows between the two direction lines, its height
// following the spacing to the neighbour row.
inline void Platte150x100ZweiLagelinienMakro(Outlinestruct& record) {
    Platte150x100ZweiLagelinien(record);
    SetzeMakro(record);
    record.m_MakroFlags = COutlineParameter::kMakroHoeheNachAbstand;
}

// A template of diamonds, one per 50 units.
inline void SetzeSchablone(Outlinestruct& record) {
    record.m_SchabloneKurve.RemoveAll();
    const CFloatVect diamond[] = {CFloatVect(25.0, -20.0), CFloatVect(45.0, 0.0),
                                  CFloatVect(25.0, 20.0), CFloatVect(5.0, 0.0),
                                  CFloatVect(25.0, -20.0)};
    for (const CFloatVect& p : diamond) {
        record.m_SchabloneKurve.Add(CSFloatVect(p, kEcke));
    }
    record.m_SchablonePunkt1 = CFloatVect(0.0, 0.0);
    record.m_SchablonePunkt2 = CFloatVect(50.0, 0.0);
    record.m_SchabloneBreite = 50;
    record.m_SchabloneName = "Raute";
}
inline void Platte150x100Schablone(Outlinestruct& record) {
    Platte150x100(record);
    SetzeSchablone(record);
}

// A record of shape with the given underlay bits, a grid division (no row
// is one long stitch), no pull compensation and turns along the contour
// (the simple turn runs each row from the last row's end, aslant).
inline std::unique_ptr<Outlinestruct> Record(Form form, uint16_t underlay) {
    auto record = std::make_unique<Outlinestruct>();
    form(*record);
    record->m_UnterlegerArt = underlay;
    record->m_RandArt = uint8_t(RandArt::Kontur);
    record->m_Teilung = uint8_t(TeilungsArt::RasterRhythmus);
    record->m_PullAbs = 0;
    record->m_PullRel = 0;
    return record;
}

// A seeded random plate: a 120 x 90 mm rectangle with up to six circular
// holes of random size and place, 3 mm clear of each other and of the
// border, rows at a random angle, the edge kind given (the fringes' lengths
// varied by -30).
inline std::unique_ptr<Outlinestruct> ZufallsPlatte(unsigned seed,
                                                    RandArt kind = RandArt::Einfach) {
    constexpr double kBreite = 1200.0;
    constexpr double kHoehe = 900.0;
    constexpr double kAbstand = 30.0;
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> radius(30.0, 150.0);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    auto record = std::make_unique<Outlinestruct>();
    SetzeKopf(*record);
    SetzeAussenKontur(*record, Rechteck(0.0, 0.0, kBreite, kHoehe));
    SetzeWinkel(*record, 180.0 * unit(random));
    std::vector<std::array<double, 3>> holes;
    for (int attempt = 0; attempt < 200 && holes.size() < 6; ++attempt) {
        const double r = radius(random);
        const double x = r + kAbstand + (kBreite - 2.0 * (r + kAbstand)) * unit(random);
        const double y = r + kAbstand + (kHoehe - 2.0 * (r + kAbstand)) * unit(random);
        const bool clear = std::all_of(holes.begin(), holes.end(), [&](const auto& h) {
            return std::hypot(h[0] - x, h[1] - y) > h[2] + r + kAbstand;
        });
        if (clear) {
            holes.push_back({x, y, r});
            record->m_Loecher.AddTail(Kreis(x, y, r));
        }
    }
    record->m_StartPunkt = CFloatVect(0.0, 0.0);
    record->m_EndPunkt = CFloatVect(kBreite, kHoehe);
    record->m_RandArt = uint8_t(kind);
    record->m_Rand0Irreg = -30;
    record->m_Rand1Irreg = -30;
    record->m_Teilung = uint8_t(TeilungsArt::RasterRhythmus);
    record->m_PullAbs = 0;
    record->m_PullRel = 0;
    return record;
}

}  // namespace outline_shapes
