#pragma once
// Helper of the centre-line tests: the small benchmark shape decomposed,
// its areas numbered and its pass end set at its first sub-block's corner 0,
// ready for a chain.

#include <memory>

#include <gtest/gtest.h>

#include "fuellen/complexfill/CxShapes.h"
#include "fuellen/complexfill/CxTestHilfen.h"
#include "fuellen/parameters/CxOutlineParameter.h"
#include "fuellen/parameters/FillModes.h"
#include "fuellen/records/FillStructs.h"

namespace cxtest {

// The record stays with the caller as long as the parameter object.
inline std::unique_ptr<CxOutlineStruct> ZerlegeKleineForm(CCxOutlineParameter& p) {
    auto record = cxshapes::KleineForm();
    record->m_Teilung = uint8_t(TeilungsArt::RasterRhythmus);
    p.Load(*record, 0);
    LadeForm(p, *record);
    EXPECT_TRUE(p.BereiteSubBlocksVor());
    p.m_SubBlocks.NummeriereGebiete();
    p.m_SubBlocks.m_pDurchgangEnde = p.m_SubBlocks.GetHead();
    p.m_SubBlocks.m_DurchgangEndeEcke = 0;
    return record;
}

}  // namespace cxtest
