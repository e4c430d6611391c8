#pragma once
// Whole plain fills: the contour set-up, the travel rails, the rows with
// their start and entry crossings, then the block loop, as the outline
// driver strings them together; and the checks every filled shape must pass.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "../outline/SectionFixture.h"
#include "plenmora/parameters/FillModes.h"
#include "plenmora/parameters/OutlineParameter.h"
#include "plenmora/records/FillStructs.h"
#include "plenmora/scanrows/HashList.h"

namespace block_fixtures {

using outline_fixtures::BereiteKonturenVor;

// A shape of the fill tests: it fills a fresh record.
using Form = void (*)(Outlinestruct&);

// The rectangle with a hole in which a secondary contour lies: two groups,
// the inner one reached through the hole.
inline void NebenkonturImLoch(Outlinestruct& record) {
    outline_fixtures::RechteckFlaeche(record);
    record.m_Loecher.AddTail(outline_fixtures::Rechteck(100, 50, 500, 350));
    record.m_NebenKonturen.AddTail(outline_fixtures::Rechteck(200, 120, 400, 280));
}

// The driver's steps up to the block loop on record (which must outlive the
// fill), then FuelleFlaechen without hook and band; Parameter may record
// what the row placement is handed.
template <class Parameter>
struct GanzeFuellungMit {
    explicit GanzeFuellungMit(Outlinestruct& record) {
        parameter.LoadOutline(record);
        vorbereitet = BereiteKonturenVor(parameter);
        if (!vorbereitet) {
            return;
        }
        parameter.BerechneInnenkonturen(parameter.m_Kurven,
                                        COutlineParameter::InnenkonturModus::Schiene);
        vorbereitet = parameter.CalcZeilen(rows, &parameter.m_Kurven) == 1;
        if (!vorbereitet) {
            return;
        }
        parameter.SetzeStartKreuzung(rows);
        parameter.SetzeEintrittsKreuzung(parameter.m_EndPunkt, rows);
    }
    ~GanzeFuellungMit() { rows.DeleteAll(); }

    int32_t Fuelle() { return parameter.FuelleFlaechen(rows, nullptr, nullptr, nullptr); }

    Parameter parameter;
    CHashList rows;
    bool vorbereitet = false;
};
using GanzeFuellung = GanzeFuellungMit<COutlineParameter>;

// A record of shape with the given underlay bits and overlap.
inline std::unique_ptr<Outlinestruct> Record(Form form, uint16_t underlay, int16_t overlap = 0) {
    auto record = std::make_unique<Outlinestruct>();
    form(*record);
    record->m_UnterlegerArt = underlay;
    record->m_OverlapAbs = overlap;
    // A grid division, so that no row is one long stitch.
    record->m_Teilung = uint8_t(TeilungsArt::RasterRhythmus);
    record->m_PullAbs = 0;
    record->m_PullRel = 0;
    return record;
}

}  // namespace block_fixtures
