#pragma once
// The dockable main tool bars: they remember where they stood, keep the
// button set they show and use thicker borders while docked. The popup
// twins float far off screen until they pop up at a point.

#include "bars/BarPlacement.h"
#include "bars/BasisToolBar.h"

// Run-time class: that of CBasisToolBar.
class CDockToolBar : public CBasisToolBar {
    DECLARE_MESSAGE_MAP()
public:
    // Docked at the top of the frame, with tool tips, fly-by prompts and
    // dynamic size; FALSE when the window cannot be made.
    BOOL CreateDocked(CFrameWnd* pParent, UINT nID);
    // ids[i] 0 makes a separator of width images[i], else a button with
    // image images[i]. The arrays stay the caller's and must outlive their
    // use: the same arrays again change nothing.
    void SetButtonSet(const UINT* ids, const int* images, int count);
    void SavePlacement();
    void RestorePlacement();
    void ApplyPlacement(BarPlacement placement);
    void FloatAt(int x, int y);
    void ShowBar(int nCmdShow);
    const BarPlacement& GetPlacement() const { return m_placement; }

protected:
    void OnPaint();

    BarPlacement m_placement;
    const UINT* m_pButtonIds = nullptr;
    const int* m_pButtonImages = nullptr;
    BYTE m_bDockedBorders = 0;  // the docked borders are in force
};

class CPopupToolBar : public CDockToolBar {
    DECLARE_MESSAGE_MAP()
public:
    // Floating at (15000, 15000), beyond any screen, with fixed size.
    BOOL CreateFloating(CFrameWnd* pParent, UINT nID);
    void PopupAt(int x, int y);
    void HidePopup();
    // Popped up and since then moved away from the popup point.
    bool IsMovedByUser() const;

    // What a click on a popup ends: the main frame hides its popups there.
    using HidePopupsHandler = void (*)();
    static void SetHidePopupsHandler(HidePopupsHandler handler);

protected:
    void OnLButtonUp(UINT nFlags, CPoint point);

    CPoint m_ptPopup{0, 0};  // (0, 0): not popped up
};

// Tests: no hide-popups handler.
void ResetPopupToolBarForTests();
