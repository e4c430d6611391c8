#pragma once
// The zoom box (command 32828 "Zoom größer"): a drag draws a box like the
// marquee and its release zooms the view to it; a click (a box narrower or
// lower than 5 design units) zooms one step in around the point. With Ctrl
// held the box moves instead of growing.

#include "views/tools/BSModus.h"

class BSModusZoomBox : public BSModus {
public:
    BSModusZoomBox();

    void Draw(CView* view, CDC* dc) override;
    BOOL OnMouseMove(CView* view, UINT flags, const CFloatVect* pt) override;
    void OnLButtonUp(CView* view, UINT flags, const CFloatVect* pt) override;
    // The wheel does not scroll while the box is the tool.
    BOOL OnMouseWheel(CView* view, UINT flags, short delta, const CFloatVect* pt) override;
    void Cancel(CView* view) override;
    BOOL OnChar(CView* view, UINT ch) override;
    BOOL CanCopy(CView* view) override;
    BOOL CanPaste(CView* view) override;
    BOOL SetCursor(CView* view) override;
};
