/*
 * Declares thin wrappers that turn method calls into control messages for the window in m_hWnd.
 * They add no data members, so values live in the control and a wrapper is of use once Create has
 * given it a window.
 */
#pragma once
// Controls over a range of positions: scroll-bar controls (CScrollBar in
// Wnd.h), sliders (trackbars), progress bars and up-down (spin) buttons.

#include "platform/ui/Wnd.h"
#include "platform/ui/controls/ControlStyles.h"

class CSliderCtrl : public CWnd {
    DECLARE_DYNAMIC(CSliderCtrl)
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    int GetPos() const;
    void SetPos(int nPos);
    void GetRange(int& nMin, int& nMax) const;
    int GetRangeMin() const;
    int GetRangeMax() const;
    void SetRange(int nMin, int nMax, BOOL bRedraw = FALSE);
    void SetRangeMin(int nMin, BOOL bRedraw = FALSE);
    void SetRangeMax(int nMax, BOOL bRedraw = FALSE);
    // The size setters return the size that was in force before.
    int SetPageSize(int nSize);
    int GetPageSize() const;
    int SetLineSize(int nSize);
    int GetLineSize() const;
    void SetTicFreq(int nFreq);
};

class CProgressCtrl : public CWnd {
    DECLARE_DYNAMIC(CProgressCtrl)
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // Takes 16-bit ends; SetRange32 is for larger ones.
    void SetRange(short nLower, short nUpper);
    void SetRange32(int nLower, int nUpper);
    void GetRange(int& nLower, int& nUpper) const;
    int GetPos() const;
    // SetPos, OffsetPos and StepIt return the position from before the move.
    int SetPos(int nPos);
    int OffsetPos(int nPos);
    int SetStep(int nStep);
    int StepIt();
};

class CSpinButtonCtrl : public CWnd {
    DECLARE_DYNAMIC(CSpinButtonCtrl)
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // nLower may be the larger number, and then stepping up counts downwards.
    void SetRange(short nLower, short nUpper);
    void SetRange32(int nLower, int nUpper);
    void GetRange(int& nLower, int& nUpper) const;
    void GetRange32(int& nLower, int& nUpper) const { GetRange(nLower, nUpper); }
    // Yields the low 16 bits without a sign; GetPos32 keeps negative positions.
    int GetPos() const;
    int SetPos(int nPos);
    int GetPos32() const;
    int SetPos32(int nPos);
    CWnd* SetBuddy(CWnd* pWndBuddy);
    CWnd* GetBuddy() const;
    // One step as the arrows give it: +1 up, -1 down.
    void Step(int direction);
};
