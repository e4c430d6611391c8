#pragma once
// The class library's template array of integer points, for the bitmap
// vectorising library.

#include "platform/core/Array.h"
#include "platform/core/Rect.h"

class CPointArray : public CArray<CPoint, CPoint> {
public:
    // True when an element has the same x and y.
    bool Contains(const CPoint& point) const {
        for (INT_PTR i = 0; i < m_nSize; ++i) {
            if (m_pData[i].x == point.x && m_pData[i].y == point.y) {
                return true;
            }
        }
        return false;
    }
};
