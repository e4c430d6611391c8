#pragma once
// Regions: sets of whole units made of rectangles and polygons, used as
// update hints (in design units) and, in device pixels, as clip regions and
// fill areas. Every operation answers the region kind: NULLREGION,
// SIMPLEREGION (one rectangle), COMPLEXREGION, or RGN_ERROR.

#include "platform/gdi/GdiObject.h"

class CRgn : public CGdiObject {
    DECLARE_DYNAMIC(CRgn)
public:
    CRgn() = default;

    // [left, right) x [top, bottom) of the two corners, in either order.
    BOOL CreateRectRgn(int x1, int y1, int x2, int y2);
    BOOL CreateRectRgnIndirect(LPCRECT lpRect);
    // The units inside the polygon by the fill mode (ALTERNATE or WINDING),
    // by the pixel rule of CDC::Polygon without its outline. Polygons whose
    // box covers more than 2^26 units are refused.
    BOOL CreatePolygonRgn(const POINT* lpPoints, int nCount, int nMode);
    BOOL CreatePolyPolygonRgn(const POINT* lpPoints, const int* lpPolyCounts, int nCount,
                              int nMode);
    // Makes this region the rectangle.
    void SetRectRgn(int x1, int y1, int x2, int y2);

    // This region := pRgn1 combined with pRgn2 (RGN_AND, RGN_OR, RGN_XOR,
    // RGN_DIFF; RGN_COPY takes pRgn1). This region must exist already.
    int CombineRgn(CRgn* pRgn1, CRgn* pRgn2, int nCombineMode);
    int CopyRgn(CRgn* pRgnSrc);
    int OffsetRgn(int x, int y);
    int OffsetRgn(POINT point);
    // The bounding box (empty for an empty region) and the region kind.
    int GetRgnBox(LPRECT lpRect) const;
    BOOL PtInRegion(int x, int y) const;
    BOOL PtInRegion(POINT point) const;
    BOOL RectInRegion(LPCRECT lpRect) const;
    BOOL EqualRgn(CRgn* pRgn) const;

    operator HRGN() const { return static_cast<HRGN>(m_hObject); }
    static CRgn* FromHandle(HRGN hRgn);
};
