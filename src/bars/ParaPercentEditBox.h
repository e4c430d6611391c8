#pragma once
// The numeric box of the parameter bars that also takes one trailing "%"
// (a value in percent rather than millimetres). Tab, Enter and leaving the
// box skip the range check, so that the text with its "%" is handed on as
// typed.

#include "controls/ParaEditBox.h"

class CParaPercentEditBox : public CParaEditBox {
protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // The base box's handling with its range check switched off.
    LRESULT WithoutRangeCheck(UINT message, WPARAM wParam, LPARAM lParam);
    bool AcceptsPercent() const;
};
