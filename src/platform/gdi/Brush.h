#pragma once
// Brushes: solid, hatched (an 8 x 8 pattern in the brush colour over the
// background colour, aligned with device pixel 0, 0) and null.

#include "platform/gdi/GdiObject.h"

class CBrush : public CGdiObject {
    DECLARE_DYNAMIC(CBrush)
public:
    CBrush() = default;
    explicit CBrush(COLORREF crColor);
    CBrush(int nIndex, COLORREF crColor);

    BOOL CreateSolidBrush(COLORREF crColor);
    // nIndex HS_HORIZONTAL ... HS_DIAGCROSS.
    BOOL CreateHatchBrush(int nIndex, COLORREF crColor);
    // BS_SOLID, BS_NULL or BS_HATCHED.
    BOOL CreateBrushIndirect(const LOGBRUSH* lpLogBrush);
    // sizeof(LOGBRUSH), or 0 without an object.
    int GetLogBrush(LOGBRUSH* pLogBrush) const;

    operator HBRUSH() const { return static_cast<HBRUSH>(m_hObject); }
    static CBrush* FromHandle(HBRUSH hBrush);
};
