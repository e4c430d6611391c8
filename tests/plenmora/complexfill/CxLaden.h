#pragma once
// Loading a complex-fill record into its parameter object as the tests and
// the benchmarks need it (no test framework here: the benchmarks use it).

#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/FillStructs.h"

namespace cxtest {

// The shape's contour elements loaded and prepared, with its end point.
inline void LadeForm(CCxOutlineParameter& p, const CxOutlineStruct& record) {
    int32_t counter = 0;
    for (POSITION pos = record.m_LagenKurven.GetHeadPosition(); pos != nullptr;) {
        p.AddLagenKurve(*record.m_LagenKurven.GetNext(pos), counter);
    }
    p.PrepareLagenKurven();
    p.m_EndPunkt = record.m_EndPunkt;
}

// The whole record loaded as the fill loads it (the loading adds the contour
// elements), the elements prepared, and the end point.
inline void LadeRecord(CCxOutlineParameter& p, CxOutlineStruct& record) {
    p.Load(record, 0);
    p.PrepareLagenKurven();
    p.m_EndPunkt = record.m_EndPunkt;
}

}  // namespace cxtest
