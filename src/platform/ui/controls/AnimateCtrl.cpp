#include "platform/ui/controls/AnimateCtrl.h"

#include "platform/gdi/Resources.h"
#include "platform/ui/controls/ControlWindow.h"

#include <QFrame>

IMPLEMENT_DYNAMIC(CAnimateCtrl, CWnd)

namespace ui {

HWND CreateAnimateControl(const ControlDesc& desc) {
    auto* frame = new QFrame;
    frame->setFocusPolicy(Qt::NoFocus);
    struct State {
        UINT clip = 0;
        bool playing = false;
    };
    auto state = std::make_shared<State>();
    const bool autoPlay = (desc.style & ACS_AUTOPLAY) != 0;
    return MakeControl(frame, desc, [state, autoPlay](UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
        switch (message) {
        case ACM_OPEN:
            // A null name closes; an id opens (and plays with ACS_AUTOPLAY).
            state->clip = UINT(reinterpret_cast<uintptr_t>(reinterpret_cast<const void*>(lParam)) & 0xFFFF);
            state->playing = state->clip != 0 && autoPlay;
            result = state->clip != 0 ? TRUE : FALSE;
            return true;
        case ACM_PLAY:
            state->playing = state->clip != 0;
            result = state->playing ? TRUE : FALSE;
            return true;
        case ACM_STOP:
            state->playing = false;
            result = TRUE;
            return true;
        case ACM_ISPLAYING:
            result = state->playing ? TRUE : FALSE;
            return true;
        case WM_GETDLGCODE:
            result = DLGC_STATIC;
            return true;
        default:
            return false;
        }
    });
}

}  // namespace ui

using ui::Send;

BOOL CAnimateCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return ui::CreateControlObject(*this, ANIMATE_CLASS, nullptr, dwStyle, rect, pParentWnd, nID);
}
BOOL CAnimateCtrl::Open(UINT nID) {
    return BOOL(Send(m_hWnd, ACM_OPEN, 0, reinterpret_cast<LPARAM>(MAKEINTRESOURCE(nID))));
}
BOOL CAnimateCtrl::Play(UINT nFrom, UINT nTo, UINT nRep) {
    return BOOL(Send(m_hWnd, ACM_PLAY, WPARAM(nRep), MAKELPARAM(nFrom, nTo)));
}
BOOL CAnimateCtrl::Stop() { return BOOL(Send(m_hWnd, ACM_STOP)); }
BOOL CAnimateCtrl::Close() { return BOOL(Send(m_hWnd, ACM_OPEN, 0, 0)); }
BOOL CAnimateCtrl::IsPlaying() const { return BOOL(Send(m_hWnd, ACM_ISPLAYING)); }
