#pragma once
// Animation controls: they open an animation resource and play, stop and
// close it. The system's animations are video clips; ours are frame strips:
// a bitmap resource holding the frames side by side, entered with
// AddAnimationResource under the animation's id.

#include "platform/gdi/Resources.h"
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
// WM_COMMAND notifications of an animation control.
constexpr WORD ACN_START = 1;
constexpr WORD ACN_STOP = 2;

namespace ui {

// Enters animation `id` of the module: bitmap resource `bitmapId` of the
// same module cut into `frames` frames of equal width, shown `frameMillis`
// apart. FALSE for no frames or no time between them.
BOOL AddAnimationResource(HINSTANCE module, UINT id, UINT bitmapId, int frames, UINT frameMillis);
// Drops every animation, for tests.
void ResetAnimationResources();

}  // namespace ui

class CAnimateCtrl : public CWnd {
    DECLARE_DYNAMIC(CAnimateCtrl)
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // Opens the animation of the current resource module (then the
    // program's); FALSE when there is none.
    BOOL Open(UINT nID);
    // Frames nFrom to nTo (0xFFFF: the last), nRep times (-1: for ever).
    BOOL Play(UINT nFrom, UINT nTo, UINT nRep);
    BOOL Stop();
    BOOL Close();
    BOOL IsPlaying() const;
    // Shows one frame without playing.
    BOOL Seek(UINT nTo) { return Play(nTo, nTo, 1); }
};
