#pragma once
// The swing and shift table of dialog 156: one line per repetition line,
// "number \t swing mm \t shift %", drawn in three right-aligned cells. A
// Space or Enter in it asks the dialog to edit the selected line.

#include "platform/ui/controls/ListBox.h"

class CSwingListBox : public CListBox {
public:
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    int CompareItem(LPCOMPAREITEMSTRUCT lpCompareItemStruct) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
