#pragma once
// A growable list of doubles (curve parameters, distances). It is the class
// library's template array and is archived by it: the element count, then the
// doubles.

#include "platform/core/Array.h"

class CDoubleArray : public CArray<double, double> {
public:
    CDoubleArray() = default;
    ~CDoubleArray() override = default;

    // The element at index, which must lie in [0, count); 0.0 outside.
    double GetAt(INT_PTR index) const {
        return index >= 0 && index < m_nSize ? m_pData[index] : 0.0;
    }
};
