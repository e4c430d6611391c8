/*
 * Keeps a dockable tool bar's buttons, borders and placement in step with where the bar stands.
 * CreateDocked makes the window and docks it; after that placements are captured from the bar and
 * applied to it, and SetButtonSet refills it and renews the layout. ApplyPlacement and OnPaint
 * share m_bDockedBorders: OnPaint changes the borders only when this flag disagrees with the bar's
 * real state, so a drag by the user is picked up at the next paint.
 */
#include "bars/DockToolBar.h"

BEGIN_MESSAGE_MAP(CDockToolBar, CBasisToolBar)
    ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {

// Bar styles OR-ed in at creation: tool tips, fly-by and dynamic size, and
// the bars' own floating bit.
constexpr DWORD kDockedBarStyle = CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC | CBRS_FLOATING;

// Borders while docked (left and right, top and bottom) and floating.
constexpr int kDockedBorderX = 6;
constexpr int kDockedBorderY = 3;
constexpr int kFloatingBorder = 2;

}  // namespace

BOOL CDockToolBar::CreateDocked(CFrameWnd* pParent, UINT nID) {
    if (pParent == nullptr || !CToolBar::Create(pParent, WS_CHILD | WS_VISIBLE | CBRS_TOP, nID)) {
        return FALSE;
    }
    SetBarStyle(GetBarStyle() | kDockedBarStyle);
    EnableDocking(CBRS_ALIGN_ANY);
    pParent->DockControlBar(this);
    m_bDockedBorders = 1;
    return TRUE;
}

void CDockToolBar::SetButtonSet(const UINT* ids, const int* images, int count) {
    // Only the pointers are compared: new contents in the same arrays, or another count, go
    // unnoticed.
    if (ids == m_pButtonIds && images == m_pButtonImages) {
        return;
    }
    m_pButtonIds = ids;
    m_pButtonImages = images;
    if (!SetButtons(ids, count)) {
        return;
    }
    for (int i = 0; ids != nullptr && images != nullptr && i < count; ++i) {
        SetButtonInfo(i, ids[i], ids[i] == 0 ? TBBS_SEPARATOR : TBBS_BUTTON, images[i]);
    }
    SetColumns(m_nColumns);
    if (IsFloating()) {
        RecalcFloatingFrame();
    } else if (m_pDockSite != nullptr) {
        m_pDockSite->RecalcLayout(TRUE);
    }
}

void CDockToolBar::SavePlacement() {
    m_placement.Reset();
    m_placement = CaptureBarPlacement(*this);
}

void CDockToolBar::RestorePlacement() {
    ApplyPlacement(m_placement);
}

void CDockToolBar::ApplyPlacement(BarPlacement placement) {
    if (placement.bDocked != 0) {
        // The borders are set before the placement, so that docking lays the bar out with them.
        SetBorders(kDockedBorderX, kDockedBorderY, kDockedBorderX, kDockedBorderY);
        ApplyBarPlacement(*this, placement);
        m_bDockedBorders = 1;
        return;
    }
    ApplyBarPlacement(*this, placement);
    m_bDockedBorders = 0;
}

void CDockToolBar::FloatAt(int x, int y) {
    BarPlacement placement;
    placement.x = x;
    placement.y = y;
    ApplyPlacement(placement);
}

void CDockToolBar::ShowBar(int nCmdShow) {
    ShowBarWindow(*this, nCmdShow, true);
}

// The borders follow the bar when the user drags it between docked and
// floating: thin while floating, thicker while docked.
void CDockToolBar::OnPaint() {
    bool relayoutFloating = false;
    if (IsFloating() && m_bDockedBorders != 0) {
        SetBorders(kFloatingBorder, kFloatingBorder, kFloatingBorder, kFloatingBorder);
        m_bDockedBorders = 0;
        // Laying out the floating frame waits until the base class has painted. The flag is
        // already 0 by then, so a paint caused by the layout does not start this again.
        relayoutFloating = true;
    } else if (!IsFloating() && m_pDockBar != nullptr && m_bDockedBorders == 0) {
        SetBorders(kDockedBorderX, kDockedBorderY, kDockedBorderX, kDockedBorderY);
        if (CFrameWnd* frame = GetDockingFrame()) {
            frame->RecalcLayout(TRUE);
        }
        m_bDockedBorders = 1;
    }
    CToolBar::OnPaint();
    if (relayoutFloating) {
        RecalcFloatingFrame();
    }
}
