#pragma once
// Length measuring (command 33040 "Längenmessung", Ctrl+L), laid over the
// design view's mode: the view's rubber band runs from the start point to
// the cursor, a left drag carries the measured segment along, a double
// click sets a marker point in the design and Entf removes the last one.
// Esc ends the measuring.

#include "views/tools/BSModus.h"

class BSModusLaengeMessen : public BSModus {
public:
    BSModusLaengeMessen();

    void OnLButtonDblClk(CView* view, UINT flags, const CFloatVect* pt) override;
    BOOL OnMouseMove(CView* view, UINT flags, const CFloatVect* pt) override;
    void Cancel(CView* view) override;
    void Delete(CView* view, BOOL cut) override;
    BOOL SetCursor(CView* view) override;
};
