#pragma once
// Helpers of the area-underlay tests: the two benchmark shapes with their
// areas, and the underlay values of a turning area underlay.

#include <memory>
#include <vector>

#include "plenmora/complexfill/CxShapes.h"
#include "plenmora/parameters/CxOutlineParameter.h"

namespace ultest {

struct Form {
    const char* name;
    std::unique_ptr<CxOutlineStruct> (*form)();
    std::vector<cxshapes::Loch> (*loecher)();
    double w;
    double h;
};

inline const Form kFormen[] = {
    {"small", &cxshapes::KleineForm, &cxshapes::KleineLoecher, 1500, 1000},
    {"large", &cxshapes::GrosseForm, &cxshapes::GrosseLoecher, 3000, 3000},
};

// Density 2000 at 30 degrees, edge distance 10, end distance 4.
inline void SetzeULWerte(CCxOutlineParameter& p) {
    p.m_UnterlegerDichte = 2000;
    p.m_UnterlegerWinkel = 30;
    p.m_UnterlegerFlaeche2 = 10;
    p.m_ULFlaecheAbstandEndlage = 4;
}

}  // namespace ultest
