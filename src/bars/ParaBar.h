#pragma once
// The base of the parameter bars: tool bars whose separator slots carry
// child controls (numeric boxes, combo boxes, bitmap statics, group
// labels). It routes commands to the bar only while the bar shows, hands
// the boxes' Escape, Enter, focus-loss and Tab notices to the main window
// as commands, places controls and icons into slots, draws group labels
// and keeps the bar's position while the main frame shows another bar.

#include "bars/BarPlacement.h"
#include "bars/BasisToolBar.h"

class CDC;
class CGdiObject;
class CStatic;

// The id of the bitmap statics that label slots.
constexpr UINT kBarIconId = 0xFFFF;

class CParaBar : public CBasisToolBar {
    DECLARE_DYNAMIC(CParaBar)
    DECLARE_MESSAGE_MAP()
public:
    CParaBar() = default;
    ~CParaBar() override = default;

    // Creates the bar window and its controls in the slots.
    virtual BOOL CreateControls(CFrameWnd* pParent) = 0;
    // Shows the values of the current element or selection.
    virtual void UpdateFromSelection() = 0;
    // What the main frame calls when it shows the bar for a tool or the
    // marked blocks changed; a bar whose layout depends on the selection
    // recomputes it here (by default the same as UpdateFromSelection).
    virtual void SetModeFromSelection() { UpdateFromSelection(); }

    // Only while the bar has a visible window; otherwise unhandled, so that
    // a hidden bar neither handles nor updates any command.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;

    // Told of every child control a derived bar makes; the base keeps none.
    virtual void AddControl(CWnd* pChild);
    // False when no slot carries the id; true otherwise, the width stored
    // (scaled in large mode) only when it differs.
    bool SetSlotWidth(UINT nID, int width);
    // FALSE, the child hidden, when no slot carries the id.
    BOOL PlaceControl(UINT nID, CWnd* pChild, int dx, int dy, int extraBottom, int lessRight);
    // Into the slot's rectangle inflated by dx and dy (a combo box also
    // moved down by dy), with the extra bottom and less right; shown, in the
    // bar font of the current size; a combo box's fields one slot height
    // less 6.
    void PlaceControlInSlot(int nIndex, CWnd* pChild, int dx, int dy, int extraBottom,
                            int lessRight);
    // width x height at the right end of the slot, margin pixels from its
    // right edge, centred vertically; shown.
    void PlaceControlRight(CWnd* pChild, int nIndex, int width, int height, short margin);
    // A label in the slot with the bar font on the button face, in a
    // sunken frame when framed, grey when greyed; nothing for a slot
    // without a rectangle.
    void DrawGroupLabel(int nIndex, LPCTSTR text, BOOL framed, int dy, BOOL greyed);
    // Pixels of exactly (192, 192, 192) in the selected bitmap become the
    // button face.
    static void ReplaceGrey(CDC* pMemDC);
    // A 16 x 15 bitmap cut from image n of the strip selected into pStripDC,
    // its grey turned into the face, and a picture static (id kBarIconId,
    // not yet shown) showing it in the slot. The bitmap is left selected
    // into pWorkDC; answers what pWorkDC had selected before, for the
    // caller to select back.
    CGdiObject* CreateBitmapStatic(CStatic* pStatic, CBitmap* pBitmap, int nImage, int nIndex,
                                   CDC* pStripDC, CDC* pWorkDC);
    // FALSE when no button has the id; the image set only when it differs.
    BOOL SetButtonImage(UINT nID, int nImage);
    // Label icons of the images of a bitmap resource (16 x 15 each), one
    // picture static per image, not yet shown; created[i] tells which
    // static exists. FALSE when the bitmap cannot be loaded.
    BOOL CreateIconStatics(UINT nIDBitmap, const int* images, int count, CStatic* statics,
                           CBitmap* bitmaps, bool* created);
    // An icon at the right end of a visible slot, margin pixels from its
    // right edge; hidden otherwise, or when hide is asked.
    void ShowIconInSlot(CStatic& icon, bool created, int nIndex, short margin, bool show);
    // The slot's id, style and image or width, set only when they differ.
    void SetSlotIfChanged(int nIndex, UINT nID, UINT style, int imageOrWidth);
    // Sets or clears the slot's hidden state; whether it changed.
    bool SetSlotHidden(int nIndex, bool hidden);

    // The main frame's switch between bars: save and hide the outgoing
    // bar, restore and show the incoming one.
    void ShowBar(CControlBar* pBar, int nCmdShow);
    void SaveBarPosition(CControlBar* pBar);
    void RestoreBarPosition(CControlBar* pBar);
    const BarPlacement& GetBarPosition() const { return m_position; }

protected:
    LRESULT OnEditEscape(WPARAM wParam, LPARAM lParam);
    LRESULT OnEditEnter(WPARAM wParam, LPARAM lParam);
    LRESULT OnEditFocusLost(WPARAM wParam, LPARAM lParam);
    LRESULT OnEditTabStep(WPARAM wParam, LPARAM lParam);

    BarPlacement m_position;

private:
    void ForwardToMainWindow(UINT message, WPARAM controlId);
    // The image of a button or the width of a separator, stored (through
    // the scaling SetButtonInfo) only when it differs; false without the id.
    bool SetSlotImage(UINT nID, int image);
};
