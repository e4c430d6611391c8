#pragma once
// Animation controls: they open an animation resource and play, stop and
// close it. The program's animations are video clips the layer does not
// decode, so the control shows an empty frame while it keeps the state a
// caller reads (open, playing).

#include "platform/ui/Wnd.h"
#include "platform/ui/controls/ControlStyles.h"

constexpr const char* ANIMATE_CLASS = "SysAnimate32";
constexpr DWORD ACS_CENTER = 0x0001;
constexpr DWORD ACS_TRANSPARENT = 0x0002;
constexpr DWORD ACS_AUTOPLAY = 0x0004;
constexpr UINT ACM_OPEN = WM_USER + 100;
constexpr UINT ACM_PLAY = WM_USER + 101;
constexpr UINT ACM_STOP = WM_USER + 102;
constexpr UINT ACM_ISPLAYING = WM_USER + 104;

class CAnimateCtrl : public CWnd {
    DECLARE_DYNAMIC(CAnimateCtrl)
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    BOOL Open(UINT nID);
    BOOL Play(UINT nFrom, UINT nTo, UINT nRep);
    BOOL Stop();
    BOOL Close();
    BOOL IsPlaying() const;
};
