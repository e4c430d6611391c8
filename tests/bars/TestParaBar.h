/*
 * Builds a working parameter bar from a table of slots, so that tests can drive real controls in
 * it. CreateControls makes the bar, turns the slots with a width into separators, docks the bar
 * and only then creates the controls at a provisional size. UpdateFromSelection has to run
 * afterwards, as it moves them to their slots. The bar's own button records its command in a list,
 * and painting adds a label when a test has set one.
 */
#pragma once
// A parameter bar for the tests: a numeric box slot, a button of its own,
// a combo slot, a label slot, an icon slot and a second box slot; its
// controls are placed by UpdateFromSelection and its label drawn after
// every paint.

#include "ParaBarTestSupport.h"

#include "bars/ParaBar.h"
#include "controls/ParaComboBox.h"
#include "controls/ParaEditBox.h"
#include "platform/ui/controls/Static.h"

namespace bartest {

constexpr UINT kBoxSlot = 41060;
constexpr UINT kComboSlot = 41061;
constexpr UINT kLabelSlot = 41062;
// Lies within the frame's command range too, but the bar has its own handlers for it.
constexpr UINT kOwnCommand = 41070;
constexpr UINT kBarId = 2010;

constexpr UINT kIconSlot = 41063;
constexpr UINT kSecondBoxSlot = 41064;
inline const UINT kSlotIds[] = {kBoxSlot,   kOwnCommand, kComboSlot,
                                kLabelSlot, kIconSlot,   kSecondBoxSlot};
// Runs parallel to kSlotIds. Width 0 marks the slot that stays a real button; the others become
// separators.
inline const int kSlotWidths[] = {60, 0, 90, 50, 40, 60};
constexpr int kSlotCount = 6;

class TestParaBar : public CParaBar {
    DECLARE_MESSAGE_MAP()
public:
    std::vector<UINT> ran;
    CParaEditBox box;
    CParaComboBox combo;
    CParaEditBox second;
    CStatic icon;
    // A member and not a local of MakeIcon, because the static control goes on showing it.
    CBitmap iconBitmap;
    // Only the pointer is kept, so the text must live as long as the bar paints it.
    const char* label = nullptr;  // drawn after every paint when set
    BOOL labelFramed = TRUE;
    BOOL labelGreyed = FALSE;

    BOOL CreateControls(CFrameWnd* pParent) override {
        // The order counts: each step needs the bar made by the first, and the first failure ends
        // the chain.
        if (!CToolBar::Create(pParent, WS_CHILD | WS_VISIBLE | CBRS_TOP, kBarId) ||
            !LoadButtonBitmap(ParaBarTest::kStripId) || !SetButtons(kSlotIds, kSlotCount)) {
            return FALSE;
        }
        for (int i = 0; i < kSlotCount; ++i) {
            if (kSlotWidths[i] != 0) {
                SetButtonInfo(i, kSlotIds[i], TBBS_SEPARATOR, kSlotWidths[i]);
            }
        }
        EnableDocking(CBRS_ALIGN_ANY);
        pParent->DockControlBar(this);
        pParent->RecalcLayout();
        if (!box.Create(CRect(0, 0, 10, 10), this, kBoxSlot, 2) ||
            !combo.Create(WS_CHILD | WS_TABSTOP | CBS_DROPDOWNLIST | CBS_HASSTRINGS,
                          CRect(0, 0, 10, 100), this, kComboSlot)) {
            return FALSE;
        }
        box.SetParams(3, 1, 0.0, 100.0, FALSE, FALSE);
        if (!second.Create(CRect(0, 0, 10, 10), this, kSecondBoxSlot, 2)) {
            return FALSE;
        }
        AddControl(&box);
        AddControl(&combo);
        AddControl(&second);
        return MakeIcon();
    }
    void UpdateFromSelection() override {
        PlaceControl(kBoxSlot, &box, 0, 0, 0, 0);
        PlaceControl(kComboSlot, &combo, 0, 0, 0, 0);
        // Given offsets of -1 and -2, unlike the other two, so that non-zero values are used as
        // well.
        PlaceControl(kSecondBoxSlot, &second, -1, -2, 0, 0);
        PlaceControlRight(&icon, 4, 16, 15, 2);
    }

protected:
    // Image 5 of the strip.
    BOOL MakeIcon() {
        CDC strip;
        CDC work;
        CBitmap stripBitmap;
        if (!strip.CreateCompatibleDC(nullptr) || !work.CreateCompatibleDC(nullptr) ||
            !stripBitmap.Attach(
                ::LoadBitmap(AfxGetResourceHandle(), MAKEINTRESOURCE(ParaBarTest::kStripId)))) {
            return FALSE;
        }
        CBitmap* oldStrip = strip.SelectObject(&stripBitmap);
        CGdiObject* previous = CreateBitmapStatic(&icon, &iconBitmap, 5, 4, &strip, &work);
        // Both contexts get their old bitmaps back before the locals go. stripBitmap is destroyed
        // ahead of strip, and GDI does not delete a bitmap that is still selected.
        work.SelectObject(previous);
        strip.SelectObject(oldStrip);
        AddControl(&icon);
        return TRUE;
    }
    void OnOwn() { ran.push_back(kOwnCommand); }
    // The check mark makes it visible that an update pass reached this handler.
    void OnUpdateOwn(CCmdUI* pCmdUI) { pCmdUI->SetCheck(1); }
    void OnPaint() {
        // The base class paints first; otherwise it would draw over the label. Index 3 is the
        // label slot in kSlotIds.
        CToolBar::OnPaint();
        if (label != nullptr) {
            DrawGroupLabel(3, label, labelFramed, 0, labelGreyed);
        }
    }
};

}  // namespace bartest
