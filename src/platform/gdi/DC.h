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
#include "platform/core/String.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/OwnerDrawTypes.h"
#include "platform/gdi/TextTypes.h"

#include <cstddef>
#include <memory>

class QImage;
class CGdiObject;
class CPen;
class CBrush;
class CBitmap;
class CFont;
class CRgn;
class CPalette;

// The drawing routine GrayString calls for the program's own output.
using GRAYSTRINGPROC = BOOL (*)(HDC hDC, LPARAM lpData, int nCount);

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
    // A context on the display that needs no window: it answers
    // GetDeviceCaps, selects objects and measures text, and draws nothing.
    BOOL CreateScreenDC();
    BOOL DeleteDC();
    HDC GetSafeHdc() const { return m_hDC; }
    // The context of a handle, or nullptr for one that is not live.
    static CDC* FromHandle(HDC hDC);
    // The display's properties (HORZRES, BITSPIXEL, RASTERCAPS ...; see
    // DeviceCaps.h): every context answers for the display.
    int GetDeviceCaps(int nIndex) const;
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
    CFont* SelectObject(CFont* pFont);
    // Selects a copy of the region as the clip region: the region kind.
    int SelectObject(CRgn* pRgn);
    CGdiObject* SelectObject(CGdiObject* pObject);
    CGdiObject* SelectStockObject(int nIndex);
    CPen* GetCurrentPen() const;
    CBrush* GetCurrentBrush() const;
    CBitmap* GetCurrentBitmap() const;
    CFont* GetCurrentFont() const;

    // --- palettes -----------------------------------------------------------
    // PALETTEINDEX colours drawn in this context take the selected palette's
    // entries (black beyond its end); with the default palette selected they
    // take the colour table of PaletteTable.h. Returns the previous palette.
    CPalette* SelectPalette(CPalette* pPalette, BOOL bForceBackground);
    // The display is no palette device: nothing to realise, 0.
    UINT RealizePalette();
    CPalette* GetCurrentPalette() const;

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

    // --- shapes of ellipses ------------------------------------------------
    // The arc of the ellipse inscribed in the rectangle from the ray through
    // the first point counter-clockwise (on the screen) to the ray through
    // the second; equal rays give the whole ellipse. Figures stay inside
    // [left, right) x [top, bottom) in device pixels.
    BOOL Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    BOOL Arc(LPCRECT lpRect, POINT ptStart, POINT ptEnd);
    // As Arc, joining the current position to the arc's start by a line;
    // the current position moves to the arc's end.
    BOOL ArcTo(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    BOOL ArcTo(LPCRECT lpRect, POINT ptStart, POINT ptEnd);
    // The arc closed by its chord, filled with the brush.
    BOOL Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    BOOL Chord(LPCRECT lpRect, POINT ptStart, POINT ptEnd);
    // The arc closed through the centre, filled with the brush.
    BOOL Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    BOOL Pie(LPCRECT lpRect, POINT ptStart, POINT ptEnd);
    // A rectangle whose corners are quarters of an x3 by y3 ellipse.
    BOOL RoundRect(int x1, int y1, int x2, int y2, int x3, int y3);
    BOOL RoundRect(LPCRECT lpRect, POINT point);
    // Several polygons filled together under the polygon fill mode, each
    // outlined by itself.
    BOOL PolyPolygon(const POINT* lpPoints, const int* lpPolyCounts, int nCount);
    // Cubic Bezier pieces: a start point and three points per piece.
    BOOL PolyBezier(const POINT* lpPoints, int nCount);
    // As PolyBezier from the current position (three points per piece).
    BOOL PolyBezierTo(const POINT* lpPoints, int nCount);

    // --- paths ----------------------------------------------------------------
    // Between BeginPath and EndPath the line and figure calls (MoveTo,
    // LineTo, Polyline, PolylineTo, Polygon, PolyPolygon, RoundRect, Arc,
    // ArcTo, Chord, Pie, PolyBezier, PolyBezierTo) record figures instead of
    // drawing. The drawing calls draw the path and
    // discard it.
    BOOL BeginPath();
    BOOL EndPath();
    BOOL AbortPath();
    BOOL CloseFigure();
    BOOL StrokePath();
    BOOL FillPath();
    BOOL StrokeAndFillPath();

    // --- owner drawing --------------------------------------------------------
    // Edges of BDR_ and EDGE_ kinds on the BF_ sides, in the system colours;
    // BF_ADJUST shrinks the rectangle by what was drawn.
    BOOL DrawEdge(LPRECT lpRect, UINT nEdge, UINT nFlags);
    // Push buttons (DFC_BUTTON with DFCS_BUTTONPUSH, DFCS_PUSHED) and the
    // other DFC_BUTTON kinds as a push button face.
    BOOL DrawFrameControl(LPRECT lpRect, UINT nType, UINT nState);
    // A dotted frame drawn with XOR: drawing it twice restores the pixels.
    void DrawFocusRect(LPCRECT lpRect);
    // These set the background colour to the fill colour, as their users
    // expect.
    void FillSolidRect(LPCRECT lpRect, COLORREF clr);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF clr);
    void Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight);
    void Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight);
    // The icon's image through its mask, its top-left corner at the point.
    BOOL DrawIcon(int x, int y, HICON hIcon);
    BOOL DrawIcon(POINT point, HICON hIcon);

    // --- text ---------------------------------------------------------------------
    // Text is drawn in the text colour; in OPAQUE mode its extent cell is
    // filled with the background colour first. Heights follow the mapping's
    // y scale and text stays upright under every mapping. The escapement of
    // the font turns TextOut, ExtTextOut and TabbedTextOut around their
    // reference point; DrawText lays out horizontally. Byte strings are in
    // the current ANSI code page (CodePage.h). nCount -1 means up to the NUL.
    UINT SetTextAlign(UINT nFlags);  // the previous alignment
    UINT GetTextAlign() const;
    virtual BOOL TextOut(int x, int y, LPCTSTR lpszString, int nCount);
    BOOL TextOut(int x, int y, const CString& str);
    // ETO_OPAQUE fills lpRect with the background colour, ETO_CLIPPED clips
    // the text to it; lpDxWidths, when given, holds each character's advance
    // in logical units.
    virtual BOOL ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, LPCTSTR lpszString,
                            UINT nCount, const int* lpDxWidths);
    // Tabs go to the given stop positions (logical, from nTabOrigin): none
    // given, every eight average character widths; one, every that many
    // units. Answers the extent.
    virtual CSize TabbedTextOut(int x, int y, LPCTSTR lpszString, int nCount, int nTabPositions,
                                const int* lpnTabStopPositions, int nTabOrigin);
    // Formats into the rectangle: DT_LEFT, DT_CENTER, DT_RIGHT; DT_TOP,
    // DT_VCENTER, DT_BOTTOM (single line); DT_SINGLELINE, DT_WORDBREAK
    // (at blanks; a longer word keeps its own line), DT_NOCLIP; "&" underlines the next character
    // ("&&" is one "&") unless DT_NOPREFIX. DT_CALCRECT draws nothing and sets the rectangle's
    // right and bottom to the text's. Answers the text height (with DT_VCENTER or DT_BOTTOM from
    // the rectangle's top).
    virtual int DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat);
    int DrawText(const CString& str, LPRECT lpRect, UINT nFormat);
    // UTF-16 text, otherwise as DrawText.
    int DrawTextW(LPCWSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat);
    // Without an output routine draws the text (lpData a byte string) at x, y
    // in the brush's colour (the COLOR_GRAYTEXT system colour without a
    // brush), transparent; with one calls it for this context.
    virtual BOOL GrayString(CBrush* pBrush, GRAYSTRINGPROC lpfnOutput, LPARAM lpData, int nCount,
                            int x, int y, int nWidth, int nHeight);
    // No printer escapes exist on this display: 0.
    virtual int Escape(int nEscape, int nCount, LPCSTR lpszInData, LPVOID lpOutData);
    CSize GetTextExtent(LPCTSTR lpszString, int nCount) const;
    CSize GetTextExtent(const CString& str) const;
    BOOL GetTextMetrics(LPTEXTMETRIC lpMetrics) const;

    // --- regions ----------------------------------------------------------------------
    // Fills the region (device pixels) with the brush, raster operation aside.
    BOOL FillRgn(CRgn* pRgn, CBrush* pBrush);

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
    // Moves the pixels of the scroll rectangle (logical; null: the whole
    // image) by dx, dy device pixels. Only pixels inside the clip rectangle
    // (logical; null: the whole image) and the context's clip region are
    // read or written. The part of the scroll rectangle within the clip
    // that received no pixel is the update area: its region and bounding
    // rectangle, both in device pixels, go to the two optional outputs.
    BOOL ScrollDC(int dx, int dy, LPCRECT lpRectScroll, LPCRECT lpRectClip, CRgn* pRgnUpdate,
                  LPRECT lpRectUpdate);

    // --- clipping (region kinds: NULLREGION, SIMPLEREGION, COMPLEXREGION) --
    int IntersectClipRect(int x1, int y1, int x2, int y2);
    int IntersectClipRect(LPCRECT lpRect);
    int ExcludeClipRect(int x1, int y1, int x2, int y2);
    int ExcludeClipRect(LPCRECT lpRect);
    // Removes the clip region.
    int SelectClipRgn(std::nullptr_t);
    // A copy of the region, in device pixels, becomes the clip region;
    // nullptr removes it. The region kind of the new clip region.
    int SelectClipRgn(CRgn* pRgn);
    // Joins the region with the clip region by RGN_AND, RGN_OR, RGN_XOR,
    // RGN_DIFF or RGN_COPY (nullptr with RGN_COPY removes the clip region).
    int SelectClipRgn(CRgn* pRgn, int nMode);
    // The bounding box of what can be drawn on, in logical units, normalised.
    int GetClipBox(LPRECT lpRect) const;
    virtual BOOL RectVisible(LPCRECT lpRect) const;
    virtual BOOL PtVisible(int x, int y) const;
    BOOL PtVisible(POINT point) const;

    HDC m_hDC = nullptr;

    struct Impl;

private:
    std::unique_ptr<Impl> m_impl;
};

// The object of a handle selected into the context: the previous object of
// its kind, or nullptr.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ h);
