#pragma once
// A static control that shows one picture fitted into its client area. The
// user pans (mode 0) and zooms (mode 1, rubber band and clicks) with the
// mouse or, in mode 2, draws a measuring line whose length the owner reads;
// linked previews follow this one's zoom and offset. While and after the
// line is drawn the parent gets WM_PREVIEW_LINE (wParam the control id,
// lParam 1 while the end follows the mouse, 0 when it is finished).

#include "platform/core/PtrList.h"
#include "platform/core/Rect.h"
#include "platform/core/String.h"
#include "platform/ui/controls/Static.h"

class CDibImage;

class CPicturePreview : public CStatic {
    DECLARE_MESSAGE_MAP()
public:
    enum Mode : int {
        kModePan = 0,
        kModeZoom = 1,
        kModeLine = 2,
        // Measuring again with the line kept (stored as kModeLine).
        kModeLineKeep = 3,
    };
    enum DragState : int {
        kDragIdle = 0,
        kDragBand = 1,       // zoom: rubber band; line: start fixed, end following
        kDragRightHeld = 2,  // zoom: right button down
    };

    CPicturePreview();
    ~CPicturePreview() override;

    // The preview shows the caller's picture (not owned).
    void SetImage(CDibImage* picture);
    // The preview shows its own copy of the picture.
    void SetImageCopy(const CDibImage& picture);
    // The shown picture; an empty owned one is made when there is none.
    CDibImage* GetImage();
    virtual BOOL HasPicture() const;
    virtual int GetImageWidth() const;
    virtual int GetImageHeight() const;

    void SetMode(int mode);
    int GetMode() const { return m_nMode; }
    void SetView(double zoom, CPoint offset);
    void GetView(double& zoom, CPoint& offset) const;
    void AddLinkedPreview(CPicturePreview* preview);
    void PropagateView();
    // Where the picture is drawn, in client pixels.
    CRect GetPictureRect() const;
    // Line length over the picture rectangle's width; 1.0 for a line shorter
    // than kMinLinePixels or an empty rectangle.
    double GetLineFraction() const;
    CPoint GetLineStart() const { return m_ptLineStart; }
    CPoint GetLineEnd() const { return m_ptLineEnd; }
    int GetDragState() const { return m_nDragState; }

    // Shown instead of a picture (why a file cannot be read).
    CString m_strText;

    static constexpr int kMinLinePixels = 10;
    static constexpr double kZoomStep = 1.5;
    static constexpr double kZoomOutFactor = 0.6666666666666666;
    static constexpr int kBandMinPixels = 5;
    static constexpr int kLineRepaintMargin = 10;

protected:
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);

private:
    CPtrList m_linked{10};
    int m_nMode = kModePan;
    int m_nDragState = kDragIdle;
    double m_dZoom = 1.0;
    CPoint m_ptOffset{0, 0};
    CPoint m_ptPress{0, 0};
    CPoint m_ptCurrent{0, 0};
    CPoint m_ptLineStart{0, 0};
    CPoint m_ptLineEnd{0, 0};
    BYTE m_bOwnsPicture = 0;
    CDibImage* m_pPicture = nullptr;

    void DeleteOwnedPicture();
    void Repaint();
    // The picture rectangle for a zoom and offset.
    CRect PictureRectFor(double zoom, CPoint offset) const;
    // New zoom and offset with the line kept on the same picture point.
    void Rescale(double zoom, CPoint offset);
    void ZoomIn();
    void ZoomOut();
    void DrawPicture(CDC& dc, const CRect& client) const;
    void DrawMeasuringLine(CDC& dc) const;
    void DrawEmpty(CDC& dc, const CRect& client) const;
    void RepaintLineArea(CPoint oldStart, CPoint oldEnd);
    void NotifyLine(int following);
    CRect Band() const;
    void DrawBand(const CRect& band);
};
