#pragma once
// The numeric control kit: an edit that takes only the characters of a
// number with a fixed count of decimals (CNumericEdit) and a spin button
// that steps its buddy by a fractional amount inside a range (CNumSpinCtrl).

#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/RangeControls.h"

class CNumericEdit : public CEdit {
    DECLARE_DYNAMIC(CNumericEdit)
    DECLARE_MESSAGE_MAP()
public:
    void SetDecimalPlaces(int nDecimals) { m_decimals = std::max(0, nDecimals); }
    int GetDecimalPlaces() const { return m_decimals; }
    void SetNegativeAllowed(BOOL bAllowed) { m_negative = bAllowed != FALSE; }
    // The value as text with the decimals (trailing zeros kept).
    void SetValue(double value);
    double GetValue() const;

protected:
    // Digits, one point (a comma counts as one) and a leading minus; the
    // count of decimals is kept; other printable characters are refused.
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);

private:
    int m_decimals = 1;
    bool m_negative = false;
};

class CNumSpinCtrl : public CSpinButtonCtrl {
    DECLARE_DYNAMIC(CNumSpinCtrl)
    DECLARE_MESSAGE_MAP()
public:
    void SetRangeAndDelta(double lower, double upper, double delta);
    void GetRangeAndDelta(double& lower, double& upper, double& delta) const;
    // Sets the value, kept in the range, and shows it in the buddy.
    void SetPos(double value);
    // The buddy's value when there is a buddy, else the last one set.
    double GetPos() const;
    void SetDecimalPlaces(int nDecimals) { m_decimals = std::max(0, nDecimals); }
    int GetDecimalPlaces() const { return m_decimals; }
    void SetTrimTrailingZeros(BOOL bTrim) { m_trim = bTrim != FALSE; }

protected:
    // Each arrow step moves by delta instead of the control's own 1.
    void OnDeltaPos(NMHDR* pNMHDR, LRESULT* pResult);

private:
    double m_lower = 0.0;
    double m_upper = 100.0;
    double m_delta = 1.0;
    double m_value = 0.0;
    int m_decimals = 1;
    bool m_trim = false;
    CString Format(double value) const;
};
