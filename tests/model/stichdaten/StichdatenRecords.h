#pragma once
// Machine records in the stitch-data tests: a record from its two words, and
// the records of an array as a vector to compare whole.

#include <vector>

#include "model/StichDaten.h"
#include "model/stichdaten/DatenArray.h"

inline StichDaten F(WORD w1, WORD w0) {
    StichDaten r(0, 0);
    r.w1 = w1;
    r.w0 = w0;
    return r;
}

inline std::vector<StichDaten> Records(const CDatenArray& a) {
    std::vector<StichDaten> v;
    for (int i = 0; i < a.GetSize(); ++i) {
        v.push_back(a.GetAt(i));
    }
    return v;
}
