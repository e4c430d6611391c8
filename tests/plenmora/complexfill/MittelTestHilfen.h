#pragma once
// Helper of the centre-line tests: the small benchmark shape decomposed,
// its areas numbered and its pass end set at its first sub-block's corner 0,
// ready for a chain.

#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plenmora/complexfill/CxShapes.h"
#include "plenmora/complexfill/CxTestHilfen.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/parameters/FillModes.h"
#include "plenmora/records/FillStructs.h"

namespace cxtest {

// A benchmark shape decomposed and its areas numbered; the record stays
// with the caller as long as the parameter object.
inline std::unique_ptr<CxOutlineStruct> ZerlegeForm(CCxOutlineParameter& p,
                                                    std::unique_ptr<CxOutlineStruct> (*form)()) {
    auto record = form();
    record->m_Teilung = uint8_t(TeilungsArt::RasterRhythmus);
    // Loading adds the contour elements; adding them again would decompose
    // every element twice.
    LadeRecord(p, *record);
    EXPECT_TRUE(p.BereiteSubBlocksVor());
    p.m_SubBlocks.NummeriereGebiete();
    return record;
}

inline std::unique_ptr<CxOutlineStruct> ZerlegeKleineForm(CCxOutlineParameter& p) {
    auto record = ZerlegeForm(p, cxshapes::KleineForm);
    p.m_SubBlocks.m_pDurchgangEnde = p.m_SubBlocks.GetHead();
    p.m_SubBlocks.m_DurchgangEndeEcke = 0;
    return record;
}

// The chains of sub-blocks that follow one another across pair edge 0,
// each from its head (nothing continues it across edge 2), longest first.
inline std::vector<std::vector<CSubBlockOutl*>> PaarKetten(const CSubBlockListOutl& liste) {
    std::vector<std::vector<CSubBlockOutl*>> ketten;
    for (CSubBlockOutl* b : Bloecke(liste)) {
        if (b->GetFortsetzung(2) != nullptr) {
            continue;
        }
        ketten.emplace_back();
        for (CSubBlockOutl* x = b; x != nullptr && ketten.back().size() < 100;
             x = x->GetFortsetzung(0)) {
            ketten.back().push_back(x);
        }
    }
    std::stable_sort(ketten.begin(), ketten.end(),
                     [](const auto& a, const auto& b) { return a.size() > b.size(); });
    return ketten;
}

// Both benchmark shapes with their holes and sizes, for the area tests.
struct FormFall {
    std::unique_ptr<CxOutlineStruct> (*form)();
    std::vector<cxshapes::Loch> loecher;
    double w, h;
};
inline std::vector<FormFall> BeideFormen() {
    return {{cxshapes::KleineForm, cxshapes::KleineLoecher(), 1500, 1000},
            {cxshapes::GrosseForm, cxshapes::GrosseLoecher(), 3000, 3000}};
}

}  // namespace cxtest
