#pragma once
// The Cancel button of dialogs with numeric boxes: a mouse click on it
// switches the range-report mode off while the box loses the focus, so an
// out-of-range value neither warns nor is clamped and the dialog closes.

#include "platform/ui/controls/Button.h"

class CParaCancelButton : public CButton {
protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    BOOL m_bSavedCheck = FALSE;
    BOOL m_bMouseHeld = FALSE;
};
