// The design view's input side: mouse routing to the current tool, the
// wheel, scrolling, the timers and the view's own commands.

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "model/gummiband/Gummiband.h"
#include "platform/core/Profile.h"
#include "platform/ui/Input.h"
#include "platform/ui/Messages.h"
#include "platform/ui/app/CmdUI.h"
#include "platform/ui/app/FrameWnd.h"
#include "platform/ui/app/WinApp.h"
#include "platform/ui/clipboard/Clipboard.h"
#include "views/basis/EditRahmen.h"
#include "views/basis/MausWerkzeug.h"
#include "views/basis/VuqView.h"

// Takes the design view's window messages and commands and passes them on: button, move and wheel
// events go to the current mouse tool with the point converted to design coordinates, and
// scrolling goes to the base view after the frame's rulers are invalidated. The tool is looked up
// anew for each event from m_nToolCmd through a function installed from outside, and without a
// tool the event is simply not forwarded. Button-down takes the mouse capture and button-up gives
// it back. The kept timer ids are zero while their timer is stopped, and the start and kill
// methods rely on that.
BEGIN_MESSAGE_MAP(CVuqView, CDIBSectionView)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_LBUTTONUP()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONDBLCLK()
    ON_WM_RBUTTONUP()
    ON_WM_MBUTTONDOWN()
    ON_WM_MBUTTONDBLCLK()
    ON_WM_MBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_SIZE()
    ON_WM_MOUSEWHEEL()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_TIMER()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_MESSAGE(WM_INPUTLANGCHANGE, &CVuqView::OnInputLangChange)
    ON_COMMAND(kCmdNeuZeichnen, &CVuqView::OnNeuZeichnen)
    ON_COMMAND(kCmdZoomGroesser, &CVuqView::OnZoomGroesser)
    ON_COMMAND(kCmdZoomKleiner, &CVuqView::OnZoomKleiner)
    ON_COMMAND(kCmdZoom1zu1, &CVuqView::OnZoom1zu1)
    ON_COMMAND(kCmdZoomMax, &CVuqView::OnZoomMax)
    ON_COMMAND(kCmdZoomfaktor, &CVuqView::OnZoomfaktor)
    ON_UPDATE_COMMAND_UI(kPaneZoom, &CVuqView::OnUpdateZoomStatus)
    ON_COMMAND(kCmdZoomGroesserWerkzeug, &CVuqView::OnZoomBox)
    ON_UPDATE_COMMAND_UI(kCmdZoomKleiner, &CVuqView::OnUpdateZoomKleiner)
    ON_UPDATE_COMMAND_UI(kCmdZoom1zu1, &CVuqView::OnUpdateZoom1zu1)
    ON_UPDATE_COMMAND_UI(kCmdZoomMax, &CVuqView::OnUpdateZoomMax)
    ON_UPDATE_COMMAND_UI(kCmdZoomGroesserWerkzeug, &CVuqView::OnUpdateZoomBox)
    ON_UPDATE_COMMAND_UI(kCmdZoomStandard, &CVuqView::OnUpdateZoomStandard)
    ON_COMMAND(kCmdLinieDick, &CVuqView::OnLinieDick)
    ON_UPDATE_COMMAND_UI(kCmdLinieDick, &CVuqView::OnUpdateLinieDick)
    ON_COMMAND(kCmdBildExport, &CVuqView::OnExportPicture)
    ON_UPDATE_COMMAND_UI(kCmdBildExport, &CVuqView::OnUpdateExportPicture)
    ON_COMMAND(33067, &CVuqView::OnSticheStricheln)
    ON_UPDATE_COMMAND_UI(33067, &CVuqView::OnUpdateSticheStricheln)
    ON_COMMAND(40005, &CVuqView::OnSticheAusblenden)
    ON_UPDATE_COMMAND_UI(40005, &CVuqView::OnUpdateSticheAusblenden)
    ON_COMMAND(40006, &CVuqView::OnFadenschneidenAusblenden)
    ON_UPDATE_COMMAND_UI(40006, &CVuqView::OnUpdateFadenschneidenAusblenden)
END_MESSAGE_MAP()

namespace {

// Null until SetMausWerkzeugLookup is called; until then there is no current tool, which the
// callers here must tolerate.
CMausWerkzeug* (*g_pWerkzeugLookup)(int) = nullptr;

// One wheel notch; smaller deltas with Ctrl do not zoom.
constexpr int kWheelNotch = 120;
// A notch of 120 changes the zoom factor by 0.2.
constexpr double kWheelZoomDivisor = 600.0;
constexpr UINT kVorgabeUpdateSpeed = 1000;
constexpr UINT kVorgabeAutoScrollZeit = 50;

CFloatVect AlsFloat(CPoint point) {
    return CFloatVect(float(point.x), float(point.y));
}

}  // namespace

CMausWerkzeug* FindMausWerkzeug(int cmdId) {
    return g_pWerkzeugLookup == nullptr ? nullptr : g_pWerkzeugLookup(cmdId);
}

void SetMausWerkzeugLookup(CMausWerkzeug* (*lookup)(int cmdId)) {
    g_pWerkzeugLookup = lookup;
}

CMausWerkzeug* CVuqView::GetCurrentTool() {
    return FindMausWerkzeug(m_nToolCmd);
}

// Without a current tool, id and text stay untouched, so the caller's preset values survive.
void CVuqView::GetIdleMessage(UINT* id, LPCSTR* text) {
    if (CMausWerkzeug* tool = GetCurrentTool()) {
        tool->GetIdleMessage(this, id, text);
    }
}

// Null when the parent frame is of another type; callers check before touching the rulers.
CEditRahmen* CVuqView::GetEditRahmen() const {
    return dynamic_cast<CEditRahmen*>(GetParentFrame());
}

BOOL CVuqView::PreCreateWindow(CREATESTRUCT& cs) {
    if (cs.lpszClass == nullptr) {
        // Double clicks, no cursor, no background: the bitmap paints all.
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, nullptr, nullptr, nullptr);
    }
    return TRUE;
}

// ---- mouse routing

void CVuqView::RouteButtonDown(void (CMausWerkzeug::*op)(CView*, UINT, const CFloatVect*),
                               UINT flags, CPoint point) {
    // The point is converted before the focus moves, so nothing triggered by SetFocus can shift
    // the design position that the tool receives.
    const CFloatVect design = ClientToDesign(AlsFloat(point));
    if (GetFocus() != this) {
        SetFocus();
    }
    // Captured before the tool runs, so that moves and the button-up still arrive when the pointer
    // leaves the window during a drag.
    SetCapture();
    if (CMausWerkzeug* tool = GetCurrentTool()) {
        (tool->*op)(this, flags, &design);
    }
}

// Windows sends a double click in place of the second button-down. No capture is taken here, so
// the button-up that follows releases one only if the tool has set it.
void CVuqView::RouteDblClk(void (CMausWerkzeug::*op)(CView*, UINT, const CFloatVect*), UINT flags,
                           CPoint point) {
    const CFloatVect design = ClientToDesign(AlsFloat(point));
    if (CMausWerkzeug* tool = GetCurrentTool()) {
        (tool->*op)(this, flags, &design);
    }
}

void CVuqView::RouteButtonUp(void (CMausWerkzeug::*op)(CView*, UINT, const CFloatVect*),
                             UINT flags, CPoint point, UINT otherButtons) {
    const CFloatVect design = ClientToDesign(AlsFloat(point));
    if (CMausWerkzeug* tool = GetCurrentTool()) {
        (tool->*op)(this, flags, &design);
    }
    // The capture lasts until the last button is up: releasing the left button while the right is
    // still held leaves MK_RBUTTON in flags, and the drag goes on. It is tested after the tool has
    // run, because the tool may have changed the capture itself.
    if ((flags & otherButtons) == 0 && GetCapture() == this) {
        ReleaseCapture();
    }
}

void CVuqView::OnLButtonDown(UINT nFlags, CPoint point) {
    RouteButtonDown(&CMausWerkzeug::OnLButtonDown, nFlags, point);
}
void CVuqView::OnRButtonDown(UINT nFlags, CPoint point) {
    RouteButtonDown(&CMausWerkzeug::OnRButtonDown, nFlags, point);
}
void CVuqView::OnMButtonDown(UINT nFlags, CPoint point) {
    RouteButtonDown(&CMausWerkzeug::OnMButtonDown, nFlags, point);
}
void CVuqView::OnLButtonDblClk(UINT nFlags, CPoint point) {
    RouteDblClk(&CMausWerkzeug::OnLButtonDblClk, nFlags, point);
}
void CVuqView::OnRButtonDblClk(UINT nFlags, CPoint point) {
    RouteDblClk(&CMausWerkzeug::OnRButtonDblClk, nFlags, point);
}
void CVuqView::OnMButtonDblClk(UINT nFlags, CPoint point) {
    RouteDblClk(&CMausWerkzeug::OnMButtonDblClk, nFlags, point);
}
// The last argument names the buttons other than the one released; each button-up handler passes
// its own pair.
void CVuqView::OnLButtonUp(UINT nFlags, CPoint point) {
    RouteButtonUp(&CMausWerkzeug::OnLButtonUp, nFlags, point, MK_RBUTTON | MK_MBUTTON);
}
void CVuqView::OnRButtonUp(UINT nFlags, CPoint point) {
    RouteButtonUp(&CMausWerkzeug::OnRButtonUp, nFlags, point, MK_LBUTTON | MK_MBUTTON);
}
void CVuqView::OnMButtonUp(UINT nFlags, CPoint point) {
    RouteButtonUp(&CMausWerkzeug::OnMButtonUp, nFlags, point, MK_LBUTTON | MK_RBUTTON);
}

// Moves count only while the active window is the main window, a child of it or the current
// modeless window, and this view is the active one in the active frame. GetActiveWindow is null
// while another application is in front, so moves across the view in the background do nothing.
bool CVuqView::IsMouseMoveForView() const {
    CWnd* active = CWnd::GetActiveWindow();
    CWnd* main = AfxGetMainWnd();
    if (active == nullptr || main == nullptr) {
        return false;
    }
    if (active != main && !main->IsChild(active) && active->GetSafeHwnd() != GetCurrentModeless()) {
        return false;
    }
    auto* mainFrame = dynamic_cast<CFrameWnd*>(main);
    CFrameWnd* frame = mainFrame == nullptr ? nullptr : mainFrame->GetActiveFrame();
    return frame != nullptr && frame->GetActiveView() == this;
}

void CVuqView::OnMouseMove(UINT nFlags, CPoint point) {
    if (!IsMouseMoveForView()) {
        return;
    }
    const CFloatVect design = ClientToDesign(AlsFloat(point));
    if (CMausWerkzeug* tool = GetCurrentTool()) {
        tool->OnMouseMove(this, nFlags, &design);
    }
    InstallMouseHook();
}

BOOL CVuqView::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
    // The tools get the wheel's screen point converted as it is.
    const CFloatVect design = ClientToDesign(AlsFloat(pt));
    // Ctrl is tested before Shift, so both together zoom. The event is consumed even when the
    // delta is below a notch: 60 does nothing and is not added up, 120 gives a step of 0.2, and
    // -240 gives -0.4.
    if (nFlags & MK_CONTROL) {
        if (std::abs(int(zDelta)) >= kWheelNotch) {
            ZoomAmZeiger(zDelta / kWheelZoomDivisor, pt);
        }
        return TRUE;
    }
    // Shift turns the wheel sideways: no tool steps with it.
    if (nFlags & MK_SHIFT) {
        CDIBSectionView::OnMouseWheel(nFlags, zDelta, pt);
        return TRUE;
    }
    CMausWerkzeug* tool = GetCurrentTool();
    // The tool has first claim on a plain wheel turn; the base view gets it only when the tool
    // declines.
    if (tool != nullptr && tool->OnMouseWheel(this, nFlags, zDelta, &design)) {
        return TRUE;
    }
    return CDIBSectionView::OnMouseWheel(nFlags, zDelta, pt);
}

// Expects the pointer in screen coordinates. Inside the client area, the design point under the
// pointer is handed to ZoomBy along with the step; outside, the zoom runs without a reference
// point.
void CVuqView::ZoomAmZeiger(double step, CPoint bildschirm) {
    CPoint zeiger = bildschirm;
    ScreenToClient(&zeiger);
    CRect client;
    GetClientRect(&client);
    if (!client.PtInRect(zeiger)) {
        ZoomBy(step);
        return;
    }
    const CFloatVect unter = ClientToDesign(AlsFloat(zeiger));
    ZoomBy(step, &unter);
}

void CVuqView::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    if (CEditRahmen* frame = GetEditRahmen()) {
        frame->InvalidateLineale(1);
    }
    // The scroll view reads the 32-bit thumb position itself.
    CDIBSectionView::OnHScroll(nSBCode, nPos, pScrollBar);
}

void CVuqView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    if (CEditRahmen* frame = GetEditRahmen()) {
        frame->InvalidateLineale(2);
    }
    CDIBSectionView::OnVScroll(nSBCode, nPos, pScrollBar);
}

// ---- timers

void CVuqView::StartTimerA(UINT interval) {
    // The interval also serves as the timer's id, so an equal id means that this timer already
    // runs at this speed and its current period is left undisturbed. Such an interval must not
    // equal another timer id of this window, since SetTimer would replace that timer.
    if (m_nTimerA == interval && m_nTimerA != 0) {
        return;
    }
    KillTimerA();
    m_nTimerA = UINT(SetTimer(interval, interval));
}

// Unlike StartTimerA, this begins a full new period even when the interval is unchanged.
void CVuqView::RestartTimerA(UINT interval) {
    KillTimerA();
    m_nTimerA = UINT(SetTimer(interval, interval));
}

void CVuqView::KillTimerA() {
    if (m_nTimerA != 0) {
        KillTimer(m_nTimerA);
        m_nTimerA = 0;
    }
}

void CVuqView::StartAutoScrollTimer() {
    if (m_nAutoScrollTimer != 0) {
        return;
    }
    const UINT zeit = GetProfileInt("AutoScroll", "Zeit", kVorgabeAutoScrollZeit);
    // A profile value of 0 falls back to the default of 50 ms.
    m_nAutoScrollTimer = UINT(SetTimer(kAutoScrollTimerId, zeit == 0 ? kVorgabeAutoScrollZeit : zeit));
}

void CVuqView::KillAutoScrollTimer() {
    if (m_nAutoScrollTimer != 0) {
        KillTimer(m_nAutoScrollTimer);
        m_nAutoScrollTimer = 0;
    }
}

// Each call restarts the wait, so a quick series of calls leads to one flush, UpdateSpeed
// milliseconds after the last of them.
void CVuqView::StartUpdateTimer() {
    KillUpdateTimer();
    const UINT speed = GetProfileInt("Einstellungen", "UpdateSpeed", kVorgabeUpdateSpeed);
    m_nUpdateTimer = UINT(SetTimer(kUpdateTimerId, speed));
}

void CVuqView::KillUpdateTimer() {
    if (m_nUpdateTimer != 0) {
        KillTimer(m_nUpdateTimer);
        m_nUpdateTimer = 0;
    }
}

void CVuqView::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == kUpdateTimerId) {
        // Makes the timer fire once. It is stopped before the flush, because killing it afterwards
        // would also stop a timer newly started during the flush.
        KillUpdateTimer();
        m_bFlushRunning = 1;
        FlushPendingUpdates();
        m_bFlushRunning = 0;
        return;
    }
    CDIBSectionView::OnTimer(nIDEvent);
}

void CVuqView::OnDestroy() {
    KillTimerA();
    KillAutoScrollTimer();
    CDIBSectionView::OnDestroy();
}

// ---- commands

void CVuqView::OnNeuZeichnen() {
    // Takes the same path as an extent change broadcast by the document, but for this view alone.
    OnUpdate(nullptr, kHinweisAusdehnung, nullptr);
}

void CVuqView::OnLinieDick() {
    CGummiband::SetAutomatikDick(!CGummiband::GetAutomatikDick());
    Invalidate(TRUE);
}

void CVuqView::OnUpdateLinieDick(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(CGummiband::GetAutomatikDick() ? 1 : 0);
}

BOOL CVuqView::CopyTextToClipboard(const CString& text) {
    HGLOBAL memory = nullptr;
    if (!text.IsEmpty()) {
        const size_t length = size_t(text.GetLength());
        // The zeroed extra bytes terminate the text: "abc" gets 5 bytes, of which 3 are copied.
        memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, length + 2);
        if (memory != nullptr) {
            std::memcpy(GlobalLock(memory), LPCSTR(text), length);
            GlobalUnlock(memory);
        }
    }
    if (!OpenClipboard(GetSafeHwnd())) {
        // The block still belongs to this method here; once SetClipboardData succeeds, the system
        // owns it and it must not be freed.
        if (memory != nullptr) {
            GlobalFree(memory);
        }
        return FALSE;
    }
    // Also makes this window the clipboard's owner. With an empty text nothing follows, so the
    // clipboard is left empty and the result is still TRUE.
    EmptyClipboard();
    if (memory != nullptr) {
        SetClipboardData(CF_TEXT, memory);
    }
    CloseClipboard();
    return TRUE;
}

// ---- the input context's window side ----------------------------------------

void CVuqView::InvalidateView() {
    if (m_hWnd != nullptr) {
        Invalidate(TRUE);
    }
}

void CVuqView::InvalidateRect(const CRect& rect) {
    if (m_hWnd != nullptr) {
        CWnd::InvalidateRect(&rect, FALSE);
    }
}

// Corners are rounded to whole logical units, halves away from zero (10.5 becomes 11, -2.5 becomes
// -3), before the base view converts them. Without a window the result is an empty rectangle.
CRect CVuqView::LogicalToClient(const CFloatRect& rect) const {
    if (m_hWnd == nullptr) {
        return CRect();
    }
    // The conversion prepares a device context, which is no change of the view.
    auto* self = const_cast<CVuqView*>(this);
    const CPoint a = self->CDIBSectionView::LogicalToClient(
        CPoint(int(std::lround(rect.Left())), int(std::lround(rect.Top()))));
    const CPoint b = self->CDIBSectionView::LogicalToClient(
        CPoint(int(std::lround(rect.Right())), int(std::lround(rect.Bottom()))));
    CRect r(a, b);
    // The conversion may turn an axis round, which would leave top below bottom.
    r.NormalizeRect();
    return r;
}

void CVuqView::StartRefreshTimer() {
    if (m_hWnd != nullptr) {
        // Setting the same id again restarts the period. OnTimer does not handle this id itself
        // and leaves it to the base view.
        SetTimer(kRefreshTimerId, kRefreshTimerMs, nullptr);
    }
}

BOOL CVuqView::IsCtrlGedrueckt() const {
    // The high bit means the key is down; the low bit is only its toggle state and has to be
    // masked out.
    return (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
}

BOOL CVuqView::IsAltGedrueckt() const {
    return (::GetKeyState(VK_MENU) & 0x8000) != 0;
}
