#pragma once
// Pens. A cosmetic pen is one device pixel wide whatever the mapping; a
// geometric pen has a width in logical units, end caps and joins. Styled
// lines (dots, dashes) and user-defined dash patterns are drawn one pixel
// wide; a wider pen draws solid unless it is geometric.

#include "platform/gdi/GdiObject.h"

class CPen : public CGdiObject {
    DECLARE_DYNAMIC(CPen)
public:
    CPen() = default;
    // These leave the wrapper empty when the arguments are invalid.
    CPen(int nPenStyle, int nWidth, COLORREF crColor);
    CPen(int nPenStyle, int nWidth, const LOGBRUSH* pLogBrush, int nStyleCount = 0,
         const DWORD* lpStyle = nullptr);

    // PS_SOLID ... PS_INSIDEFRAME; width 0 or 1 is a one-pixel pen, a
    // negative width counts as its absolute value.
    BOOL CreatePen(int nPenStyle, int nWidth, COLORREF crColor);
    // The extended form: PS_COSMETIC (width 1, may be PS_ALTERNATE or
    // PS_USERSTYLE with lengths in pixels) or PS_GEOMETRIC (any width, end cap
    // and join, PS_USERSTYLE lengths in logical units); at most 16 lengths.
    // Only solid and null brushes give the pen its colour; a hatched brush
    // draws in its colour, solid.
    BOOL CreatePen(int nPenStyle, int nWidth, const LOGBRUSH* pLogBrush, int nStyleCount = 0,
                   const DWORD* lpStyle = nullptr);

    operator HPEN() const { return static_cast<HPEN>(m_hObject); }
    static CPen* FromHandle(HPEN hPen);
};
