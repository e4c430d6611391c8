#pragma once
// Vectorising (command 33073 "vektorisieren (V)"), laid over the design
// view's drawing or reference-point mode: a left click traces the contour
// of the template picture's colour area under the point into the view's
// result lines; the option window "Vektorisieren" (dialog 218) beside it
// holds the trace settings and takes the contours over. "V" applies the
// contours, "X" offers them to line use; Esc ends vectorising.

#include <memory>

#include "views/tools/BSModus.h"

class CVektorisierenDlg;

class BSModusVektorisieren : public BSModus {
public:
    BSModusVektorisieren();
    ~BSModusVektorisieren() override;

    void OnLButtonUp(CView* view, UINT flags, const CFloatVect* pt) override;
    void OnLButtonDblClk(CView* view, UINT flags, const CFloatVect* pt) override;
    void OnRButtonUp(CView* view, UINT flags, const CFloatVect* pt) override;
    void Cancel(CView* view) override;
    BOOL OnChar(CView* view, UINT ch) override;
    BOOL CanCopy(CView* view) override;
    BOOL CanPaste(CView* view) override;
    BOOL SetCursor(CView* view) override;
    void GetIdleMessage(CView* view, UINT* id, LPCSTR* text) override;
    // 1 shows the option window with the focus; -1 (vectorising begins)
    // shows it without the focus when "ImmerAnzeigen" asks; 0 closes it.
    void OnDialogDone(CView* view, int n) override;

    CVektorisierenDlg* GetDialog() const { return m_pDialog.get(); }

private:
    std::unique_ptr<CVektorisierenDlg> m_pDialog;
};
