#pragma once
// A mouse tool for the view tests that does nothing with the mouse; a test
// derives from it to record what the view asks of the tool.

#include "views/basis/MausWerkzeug.h"

namespace views_test {

class StillesWerkzeug : public CMausWerkzeug {
public:
    void OnLButtonDown(CView*, UINT, const CFloatVect*) override {}
    void OnLButtonDblClk(CView*, UINT, const CFloatVect*) override {}
    void OnLButtonUp(CView*, UINT, const CFloatVect*) override {}
    void OnRButtonDown(CView*, UINT, const CFloatVect*) override {}
    void OnRButtonDblClk(CView*, UINT, const CFloatVect*) override {}
    void OnRButtonUp(CView*, UINT, const CFloatVect*) override {}
    void OnMButtonDown(CView*, UINT, const CFloatVect*) override {}
    void OnMButtonDblClk(CView*, UINT, const CFloatVect*) override {}
    void OnMButtonUp(CView*, UINT, const CFloatVect*) override {}
    BOOL OnMouseMove(CView*, UINT, const CFloatVect*) override { return FALSE; }
    BOOL OnMouseWheel(CView*, UINT, short, const CFloatVect*) override { return FALSE; }
    void GetIdleMessage(CView*, UINT*, LPCSTR*) override {}
};

}  // namespace views_test
