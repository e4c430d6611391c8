#pragma once
// A scroll view that never renders to the screen directly. It owns a DIB
// section covering a window of its scroll space at least as large as the
// desktop; the derived view renders into it through a CDibDC, and every
// paint copies the visible part to the screen. When the visible part
// leaves the bitmap's window, the window moves by half a bitmap and the
// bitmap is rendered again; a change marks only its rectangle for the next
// paint. Rectangles named "scroll space" are device pixels from the
// top-left of the whole scroll area.

#include "platform/gdi/DibSection.h"
#include "platform/gdi/Palette.h"
#include "platform/ui/docview/ScrollView.h"

class CDibDC;

class CDIBSectionView : public CScrollView {
    DECLARE_DYNCREATE(CDIBSectionView)
    DECLARE_MESSAGE_MAP()
public:
    CDIBSectionView();
    ~CDIBSectionView() override;

    // Renders the design into any context with the given mapping (the
    // picture export). Nothing here.
    virtual void RenderDIB(CDC* dc, POINT viewportOrg, SIZE viewportExt, POINT windowOrg,
                           SIZE windowExt);
    // The off-screen bitmap's 256 colour entries; derived views call this
    // and then put their design colours into the middle entries.
    virtual void BuildColorTable(RGBQUAD* table);

    // The scroll view's preparation; a CDibDC's viewport origin then puts
    // scroll-space coordinates on the bitmap's pixels.
    void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr) override;
    void OnDraw(CDC* dc) override;

    CPoint LogicalToClient(CPoint point);
    CPoint ClientToLogical(CPoint point);
    void PaintFromDIB(CDC* paintDC);
    // Marks the client rectangle (null: everything) for rendering at the
    // next paint and invalidates it; 0 without a bitmap.
    int InvalidateDIB(const RECT* clientRect);
    // The temporary context with the bitmap selected, for drawing outside a
    // paint; null without a bitmap. Given back with ReleaseDibDC.
    CDibDC* PrepareDibDC();
    void ReleaseDibDC();
    void SetBackgroundColor(COLORREF colour);
    COLORREF GetBackgroundColor() const { return m_crBackground; }
    COLORREF GetContrastColor() const { return m_crContrast; }
    BOOL IsSameColorTable(const RGBQUAD* table) const;
    void BuildPalette(CPalette* palette);

    // ---- what creation and painting decide, for the tests
    // The display's bits per pixel as the bitmap takes them.
    static int BitmapBitsFor(int displayBits);
    // The profile width rounded down to whole groups of 12 pixels.
    static int RoundBitmapWidth(int width);
    // The largest size at most (width, height) that the drawing layer can
    // make a DIB section of, never below the desktop.
    static CSize LimitBitmapSize(int width, int height, CSize desktop);
    // The union of all monitors.
    static CSize GetDesktopSize();
    // The creation failure's message goes through the program's error box;
    // the shell installs it (none: no message).
    using FehlerMelder = void (*)(const char* caption, const char* text, const char* source,
                                  int line);
    static void SetFehlerMelder(FehlerMelder melder);

    HBITMAP GetDibSection() const { return m_hDIB; }
    const void* GetDibBits() const { return m_pBits; }
    int GetBitmapWidth() const { return m_nBitmapWidth; }
    int GetBitmapHeight() const { return m_nBitmapHeight; }
    const CRect& GetImageRect() const { return m_rcImage; }
    const CRect& GetDirtyRect() const { return m_rcDirty; }
    BOOL IsRenderPending() const { return m_bRenderPending; }

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnPaint();
    void OnSetFocus(CWnd* pOldWnd);

    CPalette m_Palette;
    int m_nBitmapHeight = 0;
    int m_nBitmapWidth = 0;
    struct BitmapHeader {
        BITMAPINFOHEADER header;
        RGBQUAD colours[256];
    } m_Info{};
    HBITMAP m_hDIB = nullptr;
    void* m_pBits = nullptr;
    CDibDC* m_pDibDC = nullptr;
    CRect m_rcVisible;
    CRect m_rcImage;
    int m_nMinX = 0;
    int m_nMinY = 0;
    int m_nMaxX = 2048;
    int m_nMaxY = 2048;
    COLORREF m_crBackground = RGB(255, 255, 255);
    COLORREF m_crContrast = RGB(0, 0, 0);
    BOOL m_bRenderPending = FALSE;
    CRect m_rcDirty;
    HGDIOBJ m_hOldBitmap = nullptr;
    BOOL m_bFirstPaint = TRUE;
    BOOL m_bPaletteDevice = FALSE;

private:
    // Creates the bitmap of at least the desktop's size; FALSE when no size
    // down to the desktop's can be made.
    BOOL CreateBitmap();
    // Makes the bitmap at least as large as the client area; whether it grew.
    bool GrowBitmapToClient();
    // Moves the bitmap's window until it holds the visible rectangle.
    void MoveImageWindow();
    // After the window moved from `alt`: keeps the pixels both windows
    // share and renders the rest.
    void KeepSharedPart(const CRect& alt);
    // OnDraw into the bitmap, clipped to the dirty rectangle.
    void RenderDirty();
    // The temporary context, made when none exists; whether it was made.
    bool EnsureDibDC();
};

// Enters the error box's texts of a bitmap that cannot be made.
void AddDibSectionTexte();
