#pragma once
// Device contexts: the drawing state (mapping, selected pen, brush and
// bitmap, colours, raster operation, current position, clip region) and the
// drawing operations on the image the context draws on, with the pixel
// conventions the system's drawing code was written for:
// - a line leaves out its last pixel;
// - Rectangle, Ellipse and FillRect cover [left, right) x [top, bottom) in
//   device pixels (with a null pen Rectangle and Ellipse fill one pixel less
//   at the right and bottom);
// - raster operations act on each pixel exactly, so XOR and NOT drawings
//   undo themselves when drawn twice.
// All coordinates are logical unless a name says otherwise.

#include "platform/core/Object.h"
#include "platform/core/Rect.h"
#include "platform/gdi/GdiTypes.h"

#include <cstddef>
#include <memory>

class QImage;
class CGdiObject;
class CPen;
class CBrush;
class CBitmap;

class CDC : public CObject {
    DECLARE_DYNAMIC(CDC)
public:
    CDC();
    ~CDC() override;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // --- creation -------------------------------------------------------
    // A memory context holding a 1 x 1 monochrome bitmap until the program
    // selects one of its own. pDC is only a reference and may be nullptr.
    BOOL CreateCompatibleDC(CDC* pDC);
    // A context that draws on an image the caller owns and keeps alive
    // (window back buffers); Format_RGB32, Format_ARGB32 or Format_RGB888.
    // It cannot select bitmaps.
    BOOL AttachImage(QImage* image);
    BOOL DeleteDC();
    HDC GetSafeHdc() const { return m_hDC; }
    // The image drawn on, or nullptr without one.
    QImage* GetSurfaceImage() const;

    // --- state ------------------------------------------------------------
    // The new depth of the saved-state stack (1 for the first), 0 on failure.
    int SaveDC();
    // A positive level restores the state saved at that depth, a negative
    // one counts back from the last (-1: the last); the restored state and
    // every later one leave the stack. FALSE for a level not on the stack.
    BOOL RestoreDC(int nSavedDC);

    // Each returns the previously selected object of its kind, or nullptr
    // (changing nothing) when the object has no handle or cannot be
    // selected: a bitmap only into a memory context and into one context at
    // a time.
    CPen* SelectObject(CPen* pPen);
    CBrush* SelectObject(CBrush* pBrush);
    CBitmap* SelectObject(CBitmap* pBitmap);
    CGdiObject* SelectObject(CGdiObject* pObject);
    CGdiObject* SelectStockObject(int nIndex);
    CPen* GetCurrentPen() const;
    CBrush* GetCurrentBrush() const;
    CBitmap* GetCurrentBitmap() const;

    COLORREF SetTextColor(COLORREF crColor);
    COLORREF GetTextColor() const;
    COLORREF SetBkColor(COLORREF crColor);
    COLORREF GetBkColor() const;
    int SetBkMode(int nBkMode);  // previous mode; 0 for an invalid one
    int GetBkMode() const;
    int SetROP2(int nDrawMode);  // previous mode; 0 for an invalid one
    int GetROP2() const;
    int SetPolyFillMode(int nPolyFillMode);  // previous mode; 0 for an invalid one
    int GetPolyFillMode() const;

    // --- mapping ----------------------------------------------------------
    int SetMapMode(int nMapMode);  // previous mode; 0 for an invalid one
    int GetMapMode() const;
    // The setters return the previous value. The extent setters change
    // nothing in a mode with fixed extents or for a zero extent.
    CPoint SetWindowOrg(int x, int y);
    CPoint SetWindowOrg(POINT point);
    CPoint GetWindowOrg() const;
    CSize SetWindowExt(int cx, int cy);
    CSize SetWindowExt(SIZE size);
    CSize GetWindowExt() const;
    CPoint SetViewportOrg(int x, int y);
    CPoint SetViewportOrg(POINT point);
    CPoint GetViewportOrg() const;
    CSize SetViewportExt(int cx, int cy);
    CSize SetViewportExt(SIZE size);
    CSize GetViewportExt() const;

    // Points and rectangles convert corner by corner (a rectangle is not
    // normalised); sizes convert by the magnitude of the scale.
    void LPtoDP(LPPOINT lpPoints, int nCount = 1) const;
    void LPtoDP(LPRECT lpRect) const;
    void LPtoDP(LPSIZE lpSize) const;
    void DPtoLP(LPPOINT lpPoints, int nCount = 1) const;
    void DPtoLP(LPRECT lpRect) const;
    void DPtoLP(LPSIZE lpSize) const;

    // --- lines and shapes -------------------------------------------------
    CPoint MoveTo(int x, int y);  // the previous position
    CPoint MoveTo(POINT point);
    CPoint GetCurrentPosition() const;
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT point);
    BOOL Polyline(const POINT* lpPoints, int nCount);
    BOOL PolylineTo(const POINT* lpPoints, int nCount);
    BOOL Polygon(const POINT* lpPoints, int nCount);
    BOOL Rectangle(int x1, int y1, int x2, int y2);
    BOOL Rectangle(LPCRECT lpRect);
    BOOL Ellipse(int x1, int y1, int x2, int y2);
    BOOL Ellipse(LPCRECT lpRect);

    // These ignore the raster operation: they copy the brush.
    void FillRect(LPCRECT lpRect, CBrush* pBrush);
    // A one-pixel frame just inside the rectangle.
    void FrameRect(LPCRECT lpRect, CBrush* pBrush);
    void InvertRect(LPCRECT lpRect);

    // SetPixel returns the colour set, or CLR_INVALID outside the clip
    // region; GetPixel returns CLR_INVALID there.
    COLORREF SetPixel(int x, int y, COLORREF crColor);
    COLORREF SetPixel(POINT point, COLORREF crColor);
    COLORREF GetPixel(int x, int y) const;
    COLORREF GetPixel(POINT point) const;

    // --- block transfers --------------------------------------------------
    // Any ternary raster operation. A monochrome source becomes this
    // context's text colour (0 bits) and background colour (1 bits); a colour
    // source becomes monochrome as white where it has the source context's
    // background colour. Source pixels outside the source image leave the
    // destination alone.
    BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                DWORD dwRop);
    // Scales by picking the nearest source pixel; mirrors where the device
    // extents of source and destination differ in sign.
    BOOL StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                    int nSrcWidth, int nSrcHeight, DWORD dwRop);
    BOOL PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop);

    // --- clipping (region kinds: NULLREGION, SIMPLEREGION, COMPLEXREGION) --
    int IntersectClipRect(int x1, int y1, int x2, int y2);
    int IntersectClipRect(LPCRECT lpRect);
    int ExcludeClipRect(int x1, int y1, int x2, int y2);
    int ExcludeClipRect(LPCRECT lpRect);
    // Removes the clip region (regions of the program's own come later).
    int SelectClipRgn(std::nullptr_t);
    // The bounding box of what can be drawn on, in logical units, normalised.
    int GetClipBox(LPRECT lpRect) const;
    BOOL RectVisible(LPCRECT lpRect) const;
    BOOL PtVisible(int x, int y) const;
    BOOL PtVisible(POINT point) const;

    HDC m_hDC = nullptr;

    struct Impl;

private:
    std::unique_ptr<Impl> m_impl;
};
