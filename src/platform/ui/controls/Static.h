#pragma once
// Static controls: labels with alignment, frames and rectangles, images,
// and clicks reported with SS_NOTIFY.

#include "platform/ui/Wnd.h"
#include "platform/ui/controls/ControlStyles.h"

class CStatic : public CWnd {
    DECLARE_DYNAMIC(CStatic)
public:
    BOOL Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID = 0xFFFF);
    HBITMAP SetBitmap(HBITMAP hBitmap);
    HBITMAP GetBitmap() const;
    HICON SetIcon(HICON hIcon);
    HICON GetIcon() const;
};
