/*
 * Builds Win32-style scroll bars, trackbars, progress bars and up-down buttons out of Qt widgets.
 * Each creation function makes its widget, hooks up user input where the control takes any, and
 * hands MakeControl a handler that answers the control's own messages. User input travels outwards
 * to the parent as WM_HSCROLL or WM_VSCROLL, with extra notifications for trackbars and up-down
 * buttons. Program calls travel inwards, from the wrapper classes at the end through Send to the
 * handler. State that the widget cannot hold lives behind shared pointers, so input hooks and
 * handler see the same values.
 */
#include "platform/ui/controls/RangeControls.h"

#include "platform/ui/controls/ControlWindow.h"

#include <QHBoxLayout>
#include <QProgressBar>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdio>

// The class and base named here must agree with the DECLARE_DYNAMIC lines and base classes in the
// header, because the run-time type chain is built from them.
IMPLEMENT_DYNAMIC(CSliderCtrl, CWnd)
IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)
IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)

namespace ui {

namespace {

// Reports to the parent in the Win32 layout: code in the low word of wParam, position in the high
// word, control handle in lParam. Nothing is sent for a control without a record or a parent. The
// position is cut to 16 bits, so 70000 arrives as 4464; a parent with larger ranges has to ask the
// control for the position.
void SendScroll(HWND control, bool vertical, UINT code, int pos) {
    WindowRecord* r = Lookup(control);
    if (r == nullptr || r->parent == nullptr) {
        return;
    }
    ::SendMessage(r->parent, vertical ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(int(code), pos & 0xFFFF),
                  reinterpret_cast<LPARAM>(control));
}

// --- scroll-bar controls: the parent moves the thumb ------------------------------------------

struct ScrollState {
    // Starts as the range 0..0 without a page, so the thumb has nowhere to go until a range is
    // set. This struct decides the position, and ShowScroll brings the QScrollBar into line with
    // it.
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
};

// Win32's nMax is the last unit of the content, while Qt's maximum is the last position the thumb
// can take, so the page less one is taken off: 0..99 with a page of 10 becomes 0..90 in Qt. A page
// of 0 or 1 takes nothing off, and a page larger than the range leaves the maximum at nMin.
void ShowScroll(QScrollBar& bar, const SCROLLINFO& info) {
    const QSignalBlocker block(&bar);
    const int page = int(info.nPage);
    // The range goes in before the value, because Qt bounds setValue by the range in force.
    bar.setRange(info.nMin, std::max(info.nMin, info.nMax - std::max(page - 1, 0)));
    bar.setPageStep(std::max(page, 1));
    bar.setValue(info.nPos);
}

// Highest position the thumb may take, by the same formula as in ShowScroll. The outer max keeps
// it from falling below nMin; std::clamp in the message handler needs bounds in that order.
int ScrollLimit(const SCROLLINFO& info) {
    return std::max(info.nMin, info.nMax - std::max(int(info.nPage) - 1, 0));
}

}  // namespace

// Makes a scroll bar that reports what the user asks for and leaves the moving to the parent. An
// arrow click at position 5 sends a step code with position 6, but the bar stays at 5 until the
// parent answers with SBM_SETPOS or SBM_SETSCROLLINFO.
HWND CreateScrollBarControl(const ControlDesc& desc) {
    const bool vertical = (desc.style & SBS_VERT) != 0;
    auto* bar = new QScrollBar(vertical ? Qt::Vertical : Qt::Horizontal);
    auto state = std::make_shared<ScrollState>();
    // The input hooks are connected before MakeControl has returned a handle, so they share this
    // holder, which is filled in at the end. An HWND captured by value would stay null in them.
    auto hwndHolder = std::make_shared<HWND>(nullptr);
    // Goes null when Qt destroys the widget, which lets the lambdas notice that it is gone.
    QPointer<QScrollBar> guard(bar);
    QObject::connect(bar, &QAbstractSlider::actionTriggered, bar, [guard, state, hwndHolder, vertical](int action) {
        if (!guard) {
            return;
        }
        UINT code = SB_ENDSCROLL;
        if (!ScrollCodeOf(action, code)) {
            return;
        }
        // Qt has already moved sliderPosition for this action but has not yet committed it as the
        // value. The wanted position must be read here, because the reset below overwrites it.
        const int tracked = guard->sliderPosition();
        if (code != SB_THUMBTRACK) {
            // The control does not move itself: the parent sets the position.
            guard->setSliderPosition(state->info.nPos);
        }
        // Stored before the send, so that the parent can fetch the full 32-bit position with
        // SIF_TRACKPOS while it handles the message.
        state->info.nTrackPos = tracked;
        SendScroll(*hwndHolder, vertical, code, tracked);
        // A step is complete in itself and ends at once. A drag goes on, and its SB_ENDSCROLL
        // comes from the sliderReleased hook.
        if (code != SB_THUMBTRACK) {
            SendScroll(*hwndHolder, vertical, SB_ENDSCROLL, 0);
        }
    });
    QObject::connect(bar, &QAbstractSlider::sliderReleased, bar, [guard, state, hwndHolder, vertical] {
        if (guard) {
            SendScroll(*hwndHolder, vertical, SB_THUMBPOSITION, guard->sliderPosition());
            SendScroll(*hwndHolder, vertical, SB_ENDSCROLL, 0);
            // The thumb goes to the position the parent settled on. If the parent did not set one
            // during the drag, nPos is unchanged and the thumb returns to where it began.
            ShowScroll(*guard, state->info);
        }
    });
    // Cases that change info break out to the ShowScroll call at the end, while queries return
    // directly. The stored state is updated whether or not the widget still exists; guard matters
    // just for showing it.
    const HWND hwnd = MakeControl(bar, desc, [guard, state](UINT message, WPARAM wParam, LPARAM lParam,
                                                         LRESULT& result) {
        SCROLLINFO& info = state->info;
        switch (message) {
        case SBM_SETPOS:
            // The answer is the position before the change, so it is taken first.
            result = info.nPos;
            info.nPos = std::clamp(int(wParam), info.nMin, ScrollLimit(info));
            break;
        case SBM_GETPOS:
            result = info.nPos;
            return true;
        case SBM_SETRANGE:
        case SBM_SETRANGEREDRAW:
            // Answers with the old position, while the stored one is pulled into the new range: at
            // 80, a new range of 0..50 without a page returns 80 and leaves 50.
            result = info.nPos;
            info.nMin = int(wParam);
            info.nMax = int(lParam);
            info.nPos = std::clamp(info.nPos, info.nMin, ScrollLimit(info));
            break;
        case SBM_GETRANGE:
            *reinterpret_cast<int*>(wParam) = info.nMin;
            *reinterpret_cast<int*>(lParam) = info.nMax;
            return true;
        case SBM_SETSCROLLINFO: {
            const auto* in = reinterpret_cast<const SCROLLINFO*>(lParam);
            // Fields outside fMask keep their stored values. The range is taken first because the
            // page limit and the final clamp are worked out from it.
            if ((in->fMask & SIF_RANGE) != 0) {
                info.nMin = in->nMin;
                info.nMax = in->nMax;
            }
            if ((in->fMask & SIF_PAGE) != 0) {
                // A page covers at most the whole range: for 0..9 a page of 50 is cut to 10, which
                // leaves 0 as the one possible position. The inner max turns an inverted range
                // into a page of 0 instead of a huge unsigned number.
                info.nPage = std::min<UINT>(in->nPage, UINT(std::max(0, info.nMax - info.nMin + 1)));
            }
            if ((in->fMask & SIF_POS) != 0) {
                info.nPos = in->nPos;
            }
            // Runs even without SIF_POS, since a new range or page can put the old position out of
            // bounds. The answer is the position after clamping, unlike SBM_SETPOS, which gives
            // the earlier one.
            info.nPos = std::clamp(info.nPos, info.nMin, ScrollLimit(info));
            result = info.nPos;
            break;
        }
        case SBM_GETSCROLLINFO: {
            auto* out = reinterpret_cast<SCROLLINFO*>(lParam);
            // The caller's mask chooses what is written; the other fields of the caller's struct
            // stay as they were.
            const UINT mask = out->fMask;
            if ((mask & SIF_RANGE) != 0) {
                out->nMin = info.nMin;
                out->nMax = info.nMax;
            }
            if ((mask & SIF_PAGE) != 0) {
                out->nPage = info.nPage;
            }
            if ((mask & SIF_POS) != 0) {
                out->nPos = info.nPos;
            }
            if ((mask & SIF_TRACKPOS) != 0) {
                out->nTrackPos = info.nTrackPos;
            }
            result = TRUE;
            return true;
        }
        case WM_GETDLGCODE:
            // Claims no keys, so a dialog goes on using the arrows and Tab to move the focus.
            result = 0;
            return true;
        default:
            return false;
        }
        if (guard) {
            ShowScroll(*guard, info);
        }
        return true;
    });
    *hwndHolder = hwnd;
    return hwnd;
}

// --- trackbars ----------------------------------------------------------------------------------

HWND CreateTrackbarControl(const ControlDesc& desc) {
    const bool vertical = (desc.style & TBS_VERT) != 0;
    auto* slider = new QSlider(vertical ? Qt::Vertical : Qt::Horizontal);
    // These values hold until messages replace them. The page of 20 is a fifth of this first range
    // and is not rescaled when the range changes later.
    slider->setRange(0, 100);
    slider->setPageStep(20);
    slider->setFocusPolicy(Qt::StrongFocus);
    // Whether ticks show, and on which sides, is settled here; TBM_SETTICFREQ changes just their
    // spacing.
    if ((desc.style & TBS_NOTICKS) == 0 && (desc.style & TBS_AUTOTICKS) != 0) {
        slider->setTickPosition((desc.style & TBS_BOTH) != 0 ? QSlider::TicksBothSides : QSlider::TicksBelow);
    }
    auto hwndHolder = std::make_shared<HWND>(nullptr);
    QPointer<QSlider> guard(slider);
    QObject::connect(slider, &QAbstractSlider::actionTriggered, slider, [guard, hwndHolder, vertical](int action) {
        if (!guard) {
            return;
        }
        // The TB_ codes have the same numbers as the matching SB_ codes, which lets ScrollCodeOf
        // and SendScroll serve trackbars too.
        UINT code = TB_ENDTRACK;
        if (!ScrollCodeOf(action, code)) {
            return;
        }
        // A trackbar moves itself before it tells the parent.
        guard->setValue(guard->sliderPosition());
        // The value is committed by now, so a TBM_GETPOS sent by the parent while it handles this
        // message reads the new position.
        SendScroll(*hwndHolder, vertical, code, guard->value());
        if (code != TB_THUMBTRACK) {
            SendScroll(*hwndHolder, vertical, TB_ENDTRACK, guard->value());
        }
    });
    QObject::connect(slider, &QAbstractSlider::sliderReleased, slider, [guard, hwndHolder, vertical] {
        if (!guard) {
            return;
        }
        SendScroll(*hwndHolder, vertical, TB_THUMBPOSITION, guard->value());
        SendScroll(*hwndHolder, vertical, TB_ENDTRACK, guard->value());
        // Marks the end of a drag for parents that act once the thumb is let go. Keyboard steps do
        // not come through this hook.
        NMHDR header{};
        NotifyParent(*hwndHolder, header, NM_RELEASEDCAPTURE);
    });
    const HWND hwnd = MakeControl(slider, desc, [guard](UINT message, WPARAM wParam, LPARAM lParam,
                                                      LRESULT& result) {
        if (!guard) {
            return false;
        }
        // Changes made through messages raise no Qt signals. The result starts at 0, which is the
        // answer for the messages that have nothing to return.
        const QSignalBlocker block(guard.data());
        result = 0;
        switch (message) {
        case TBM_GETPOS:
            result = guard->value();
            return true;
        case TBM_SETPOS:
            // Qt bounds the value to the current range. The redraw flag in wParam is not read.
            guard->setValue(int(lParam));
            return true;
        case TBM_GETRANGEMIN:
            result = guard->minimum();
            return true;
        case TBM_GETRANGEMAX:
            result = guard->maximum();
            return true;
        case TBM_SETRANGE:
            // The minimum is in the low word and the maximum in the high word. The SHORT casts
            // keep the sign: lParam 0x0064FFF6 means -10..100.
            guard->setRange(SHORT(LOWORD(DWORD(lParam))), SHORT(HIWORD(DWORD(lParam))));
            return true;
        case TBM_SETRANGEMIN:
            // Qt raises the maximum along with a minimum set above it, and lowers the minimum
            // along with a maximum set below it, so the range cannot turn inverted. The value is
            // bounded again at the same time.
            guard->setMinimum(int(lParam));
            return true;
        case TBM_SETRANGEMAX:
            guard->setMaximum(int(lParam));
            return true;
        case TBM_SETPAGESIZE:
            // The page and line size messages answer with the old size, so it is read before it is
            // replaced.
            result = guard->pageStep();
            guard->setPageStep(int(lParam));
            return true;
        case TBM_GETPAGESIZE:
            result = guard->pageStep();
            return true;
        case TBM_SETLINESIZE:
            result = guard->singleStep();
            guard->setSingleStep(int(lParam));
            return true;
        case TBM_GETLINESIZE:
            result = guard->singleStep();
            return true;
        case TBM_SETTICFREQ:
            guard->setTickInterval(int(wParam));
            return true;
        case WM_GETDLGCODE:
            // Asks the dialog to leave the arrow keys to the slider instead of moving the focus
            // with them.
            result = DLGC_WANTARROWS;
            return true;
        default:
            return false;
        }
    });
    *hwndHolder = hwnd;
    return hwnd;
}

// --- progress bars --------------------------------------------------------------------------------

HWND CreateProgressControl(const ControlDesc& desc) {
    auto* bar = new QProgressBar;
    bar->setOrientation((desc.style & PBS_VERTICAL) != 0 ? Qt::Vertical : Qt::Horizontal);
    bar->setTextVisible(false);
    bar->setRange(0, 100);
    // A new QProgressBar stands below its minimum to show that nothing has started. Setting 0
    // makes the first PBM_GETPOS answer 0.
    bar->setValue(0);
    // The handler lambda is not mutable, so the step sits behind a pointer it can write through.
    auto step = std::make_shared<int>(10);
    QPointer<QProgressBar> guard(bar);
    return MakeControl(bar, desc, [guard, step](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
        if (!guard) {
            return false;
        }
        // Messages that move the bar answer with the position as it was, so it is read before the
        // switch. The clamp in set is needed because QProgressBar ignores a value outside its
        // range, and the bar would not move at all.
        const int before = guard->value();
        // Positions outside the range are pulled to the nearer end.
        auto set = [&](int pos) { guard->setValue(std::clamp(pos, guard->minimum(), guard->maximum())); };
        switch (message) {
        case PBM_SETRANGE:
            result = MAKELONG(WORD(guard->minimum()), WORD(guard->maximum()));
            guard->setRange(SHORT(LOWORD(DWORD(lParam))), SHORT(HIWORD(DWORD(lParam))));
            return true;
        case PBM_SETRANGE32:
            // The old range is packed into two 16-bit words here as well, so larger ends are cut
            // in the answer. PBM_GETRANGE gives them whole.
            result = MAKELONG(WORD(guard->minimum()), WORD(guard->maximum()));
            guard->setRange(int(wParam), int(lParam));
            return true;
        case PBM_GETRANGE:
            // lParam may be null; otherwise it points at two ints, low end first. wParam picks the
            // end to return: nonzero for the minimum, zero for the maximum.
            if (lParam != 0) {
                reinterpret_cast<int*>(lParam)[0] = guard->minimum();
                reinterpret_cast<int*>(lParam)[1] = guard->maximum();
            }
            result = wParam != 0 ? guard->minimum() : guard->maximum();
            return true;
        case PBM_SETPOS:
            set(int(wParam));
            result = before;
            return true;
        // Stops at the ends, unlike PBM_STEPIT: 95 plus 20 gives 100.
        case PBM_DELTAPOS:
            set(before + int(wParam));
            result = before;
            return true;
        case PBM_SETSTEP:
            result = *step;
            *step = int(wParam);
            return true;
        case PBM_STEPIT: {
            // Stepping past the end starts over at the beginning.
            int next = before + *step;
            // The overshoot is counted on from the minimum: in 0..100 at 95, a step of 10 reaches
            // 105 and becomes 5. Landing exactly on the maximum does not wrap, and a negative step
            // stops at the minimum through the clamp in set.
            if (next > guard->maximum()) {
                next = guard->minimum() + (next - guard->maximum());
            }
            set(next);
            result = before;
            return true;
        }
        case PBM_GETPOS:
            result = before;
            return true;
        default:
            return false;
        }
    });
}

// --- up-down buttons ----------------------------------------------------------------------------------

namespace {

// Shared by the two arrow buttons and the message handler. Since lower may exceed upper, code that
// needs ordered bounds takes the min and max of the pair.
struct UpDownState {
    // An up-down control starts reversed: up counts towards the lower number.
    int lower = 100;
    int upper = 0;
    int pos = 0;
    // The window whose text mirrors pos under UDS_SETBUDDYINT. Without that style the buddy is
    // remembered but neither read nor written.
    HWND buddy = nullptr;
    // Copied once from the creation style; later changes to the window's style do not reach it.
    DWORD style = 0;
    HWND hwnd = nullptr;
};

// The longest int, -2147483648, takes 12 bytes with its terminator, so the 16-byte buffer holds
// any position.
void ShowInBuddy(const UpDownState& s) {
    if (s.buddy != nullptr && (s.style & UDS_SETBUDDYINT) != 0) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", s.pos);
        ::SendMessage(s.buddy, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
    }
}

// Performs one arrow step: finds the current number, asks the parent, bounds the result, stores
// it, then shows and reports it. With the starting range, where lower is 100 and upper is 0, a
// direction of +1 gives a delta of -1. Storing comes before the messages so that a parent asking
// for the position gets the new one.
void StepUpDown(UpDownState& s, int direction) {
    // "Up" moves towards upper, whichever number is larger.
    const int delta = (s.upper >= s.lower ? 1 : -1) * direction;
    int pos = s.pos;
    // The buddy's text counts as the current number, since the user may have typed there: with pos
    // at 7 and "42" in the buddy, the step starts from 42. Text that does not begin with a number
    // reads as 0.
    if (s.buddy != nullptr && (s.style & UDS_SETBUDDYINT) != 0) {
        CString text;
        if (CWnd* buddy = CWnd::FromHandle(s.buddy)) {
            buddy->GetWindowText(text);
            pos = std::atoi(text.str().c_str());
        }
    }
    NMUPDOWN change{{}, pos, delta};
    if (NotifyParent(s.hwnd, change.hdr, UDN_DELTAPOS) != 0) {
        return;  // the parent refused the change
    }
    const int low = std::min(s.lower, s.upper);
    const int high = std::max(s.lower, s.upper);
    // Takes iDelta from the struct and not delta, so that an amount the parent wrote into the
    // notification takes effect.
    int next = pos + change.iDelta;
    if (next > high || next < low) {
        // With UDS_WRAP a step past one end lands on the other end itself, however large the
        // overshoot: in 0..10, 10 plus 3 gives 0. Without it the step stops at the end.
        next = (s.style & UDS_WRAP) != 0 ? (next > high ? low : high) : std::clamp(next, low, high);
    }
    s.pos = next;
    ShowInBuddy(s);
    // A finished step is reported as a thumb position followed by the end of scrolling, as
    // WM_VSCROLL unless the control is horizontal.
    SendScroll(s.hwnd, (s.style & UDS_HORZ) == 0, SB_THUMBPOSITION, s.pos);
    SendScroll(s.hwnd, (s.style & UDS_HORZ) == 0, SB_ENDSCROLL, s.pos);
}

}  // namespace

// Makes a bare widget that holds two tool buttons side by side or stacked. Clicks on both lead to
// StepUpDown, and the messages work on the same shared state.
HWND CreateUpDownControl(const ControlDesc& desc) {
    auto* box = new QWidget;
    const bool horizontal = (desc.style & UDS_HORZ) != 0;
    QBoxLayout* layout = horizontal ? static_cast<QBoxLayout*>(new QHBoxLayout(box))
                                    : static_cast<QBoxLayout*>(new QVBoxLayout(box));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* up = new QToolButton(box);
    auto* down = new QToolButton(box);
    // The arrow types are more than looks: CSpinButtonCtrl::Step tells the two buttons apart by
    // them.
    up->setArrowType(horizontal ? Qt::RightArrow : Qt::UpArrow);
    down->setArrowType(horizontal ? Qt::LeftArrow : Qt::DownArrow);
    // Holding a button down repeats its click, and each click is a full step with its own
    // notification. The buttons take no focus, so an edit field used as buddy keeps it.
    up->setAutoRepeat(true);
    down->setAutoRepeat(true);
    up->setFocusPolicy(Qt::NoFocus);
    down->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(horizontal ? down : up);
    layout->addWidget(horizontal ? up : down);
    auto state = std::make_shared<UpDownState>();
    state->style = desc.style;
    QObject::connect(up, &QToolButton::clicked, box, [state] { StepUpDown(*state, +1); });
    QObject::connect(down, &QToolButton::clicked, box, [state] { StepUpDown(*state, -1); });
    const HWND hwnd = MakeControl(box, desc, [state](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
        switch (message) {
        case UDM_SETRANGE:
            // Upper travels in the low word and lower in the high word. The position is left alone
            // here; the next UDM_SETPOS or step brings it within the new bounds.
            state->upper = SHORT(LOWORD(DWORD(lParam)));
            state->lower = SHORT(HIWORD(DWORD(lParam)));
            return true;
        case UDM_SETRANGE32:
            state->lower = int(wParam);
            state->upper = int(lParam);
            return true;
        case UDM_GETRANGE:
            result = MAKELONG(WORD(state->upper), WORD(state->lower));
            return true;
        case UDM_GETRANGE32:
            *reinterpret_cast<int*>(wParam) = state->lower;
            *reinterpret_cast<int*>(lParam) = state->upper;
            return true;
        case UDM_SETPOS:
        case UDM_SETPOS32: {
            result = state->pos;
            // UDM_SETPOS carries a signed 16-bit position in the low word, UDM_SETPOS32 uses all
            // of lParam. Either one updates the buddy, but the parent gets no UDN_DELTAPOS or
            // scroll message.
            const int pos = message == UDM_SETPOS ? SHORT(LOWORD(DWORD(lParam))) : int(lParam);
            state->pos = std::clamp(pos, std::min(state->lower, state->upper), std::max(state->lower, state->upper));
            ShowInBuddy(*state);
            return true;
        }
        case UDM_GETPOS:
            // The high word stays 0, which is how Win32 signals success, so a negative position
            // loses its sign: -5 reads as 65531. UDM_GETPOS32 keeps it.
            result = MAKELONG(WORD(state->pos), 0);
            return true;
        case UDM_GETPOS32:
            result = state->pos;
            return true;
        case UDM_SETBUDDY:
            // Answers with the former buddy. The new one's text is not touched until the position
            // is next set or stepped.
            result = reinterpret_cast<LRESULT>(state->buddy);
            state->buddy = reinterpret_cast<HWND>(wParam);
            return true;
        case UDM_GETBUDDY:
            result = reinterpret_cast<LRESULT>(state->buddy);
            return true;
        case WM_GETDLGCODE:
            result = 0;
            return true;
        default:
            return false;
        }
    });
    // StepUpDown sends its notifications from this handle, so it has to be filled in before the
    // user can click.
    state->hwnd = hwnd;
    if (hwnd != nullptr && (desc.style & UDS_AUTOBUDDY) != 0) {
        // The buddy is the control made just before.
        const std::vector<HWND> siblings = ChildrenOf(desc.parent);
        const auto at = std::find(siblings.begin(), siblings.end(), hwnd);
        // A control that is the first child has no sibling before it, and at - 1 would leave the
        // vector; end() means the control was not found in the list.
        if (at != siblings.begin() && at != siblings.end()) {
            state->buddy = *(at - 1);
            ShowInBuddy(*state);
        }
    }
    return hwnd;
}

}  // namespace ui

// --- wrappers ---------------------------------------------------------------------------------------------

using ui::Send;

BOOL CScrollBar::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return ui::CreateControlObject(*this, "SCROLLBAR", nullptr, dwStyle, rect, pParentWnd, nID);
}
// The wrappers keep no values of their own: each call becomes a message, and the handler given to
// MakeControl supplies the answer.
int CScrollBar::GetScrollPos() const { return int(Send(m_hWnd, SBM_GETPOS)); }
int CScrollBar::SetScrollPos(int nPos, BOOL bRedraw) { return int(Send(m_hWnd, SBM_SETPOS, WPARAM(nPos), bRedraw)); }
// Both pointers must be valid, because the handler writes through the two of them.
void CScrollBar::GetScrollRange(LPINT lpMinPos, LPINT lpMaxPos) const {
    Send(m_hWnd, SBM_GETRANGE, reinterpret_cast<WPARAM>(lpMinPos), reinterpret_cast<LPARAM>(lpMaxPos));
}
void CScrollBar::SetScrollRange(int nMinPos, int nMaxPos, BOOL bRedraw) {
    Send(m_hWnd, bRedraw ? SBM_SETRANGEREDRAW : SBM_SETRANGE, WPARAM(nMinPos), LPARAM(nMaxPos));
}
// The position that the message answers with is dropped; GetScrollPos tells where the bar ended
// up.
BOOL CScrollBar::SetScrollInfo(LPSCROLLINFO lpScrollInfo, BOOL bRedraw) {
    Send(m_hWnd, SBM_SETSCROLLINFO, WPARAM(bRedraw), reinterpret_cast<LPARAM>(lpScrollInfo));
    return TRUE;
}
// Overwrites the caller's fMask with nMask, and the handler fills in just the fields it selects.
BOOL CScrollBar::GetScrollInfo(LPSCROLLINFO lpScrollInfo, UINT nMask) {
    lpScrollInfo->fMask = nMask;
    return BOOL(Send(m_hWnd, SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(lpScrollInfo)));
}
// Has to stay in step with ScrollLimit, which bounds the stored position: 0..99 with a page of 10
// gives 90 in both.
int CScrollBar::GetScrollLimit() {
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(&info, SIF_ALL);
    return std::max(info.nMin, info.nMax - std::max(int(info.nPage) - 1, 0));
}

BOOL CSliderCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return ui::CreateControlObject(*this, TRACKBAR_CLASS, nullptr, dwStyle, rect, pParentWnd, nID);
}
int CSliderCtrl::GetPos() const { return int(Send(m_hWnd, TBM_GETPOS)); }
void CSliderCtrl::SetPos(int nPos) { Send(m_hWnd, TBM_SETPOS, TRUE, nPos); }
void CSliderCtrl::GetRange(int& nMin, int& nMax) const {
    nMin = GetRangeMin();
    nMax = GetRangeMax();
}
int CSliderCtrl::GetRangeMin() const { return int(Send(m_hWnd, TBM_GETRANGEMIN)); }
int CSliderCtrl::GetRangeMax() const { return int(Send(m_hWnd, TBM_GETRANGEMAX)); }
// Two messages carry full ints, where TBM_SETRANGE has 16 bits for each end. The order holds up
// when the ranges do not overlap: going from 0..100 to 200..300, the minimum first pushes the
// range to 200..200, then the maximum opens it to 200..300.
void CSliderCtrl::SetRange(int nMin, int nMax, BOOL bRedraw) {
    SetRangeMin(nMin, FALSE);
    SetRangeMax(nMax, bRedraw);
}
void CSliderCtrl::SetRangeMin(int nMin, BOOL bRedraw) { Send(m_hWnd, TBM_SETRANGEMIN, bRedraw, nMin); }
void CSliderCtrl::SetRangeMax(int nMax, BOOL bRedraw) { Send(m_hWnd, TBM_SETRANGEMAX, bRedraw, nMax); }
int CSliderCtrl::SetPageSize(int nSize) { return int(Send(m_hWnd, TBM_SETPAGESIZE, 0, nSize)); }
int CSliderCtrl::GetPageSize() const { return int(Send(m_hWnd, TBM_GETPAGESIZE)); }
int CSliderCtrl::SetLineSize(int nSize) { return int(Send(m_hWnd, TBM_SETLINESIZE, 0, nSize)); }
int CSliderCtrl::GetLineSize() const { return int(Send(m_hWnd, TBM_GETLINESIZE)); }
void CSliderCtrl::SetTicFreq(int nFreq) { Send(m_hWnd, TBM_SETTICFREQ, WPARAM(nFreq)); }

BOOL CProgressCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return ui::CreateControlObject(*this, PROGRESS_CLASS, nullptr, dwStyle, rect, pParentWnd, nID);
}
void CProgressCtrl::SetRange(short nLower, short nUpper) { Send(m_hWnd, PBM_SETRANGE, 0, MAKELPARAM(nLower, nUpper)); }
void CProgressCtrl::SetRange32(int nLower, int nUpper) { Send(m_hWnd, PBM_SETRANGE32, WPARAM(nLower), nUpper); }
// The message writes two ints in a row, hence the array. Its zeros are the result if nothing
// answers.
void CProgressCtrl::GetRange(int& nLower, int& nUpper) const {
    int range[2] = {0, 0};
    Send(m_hWnd, PBM_GETRANGE, TRUE, reinterpret_cast<LPARAM>(range));
    nLower = range[0];
    nUpper = range[1];
}
int CProgressCtrl::GetPos() const { return int(Send(m_hWnd, PBM_GETPOS)); }
int CProgressCtrl::SetPos(int nPos) { return int(Send(m_hWnd, PBM_SETPOS, WPARAM(nPos))); }
int CProgressCtrl::OffsetPos(int nPos) { return int(Send(m_hWnd, PBM_DELTAPOS, WPARAM(nPos))); }
int CProgressCtrl::SetStep(int nStep) { return int(Send(m_hWnd, PBM_SETSTEP, WPARAM(nStep))); }
int CProgressCtrl::StepIt() { return int(Send(m_hWnd, PBM_STEPIT)); }

BOOL CSpinButtonCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return ui::CreateControlObject(*this, UPDOWN_CLASS, nullptr, dwStyle, rect, pParentWnd, nID);
}
// The upper end goes first because UDM_SETRANGE expects it in the low word: SetRange(0, 10) sends
// 10 low and 0 high.
void CSpinButtonCtrl::SetRange(short nLower, short nUpper) { Send(m_hWnd, UDM_SETRANGE, 0, MAKELPARAM(nUpper, nLower)); }
void CSpinButtonCtrl::SetRange32(int nLower, int nUpper) { Send(m_hWnd, UDM_SETRANGE32, WPARAM(nLower), nUpper); }
// Uses the 32-bit message whichever setter was used, so that ends beyond 16 bits come back whole.
void CSpinButtonCtrl::GetRange(int& nLower, int& nUpper) const {
    Send(m_hWnd, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&nLower), reinterpret_cast<LPARAM>(&nUpper));
}
int CSpinButtonCtrl::GetPos() const { return int(Send(m_hWnd, UDM_GETPOS)); }
int CSpinButtonCtrl::SetPos(int nPos) { return int(Send(m_hWnd, UDM_SETPOS, 0, MAKELPARAM(nPos, 0))); }
int CSpinButtonCtrl::GetPos32() const { return int(Send(m_hWnd, UDM_GETPOS32)); }
int CSpinButtonCtrl::SetPos32(int nPos) { return int(Send(m_hWnd, UDM_SETPOS32, 0, nPos)); }
CWnd* CSpinButtonCtrl::SetBuddy(CWnd* pWndBuddy) {
    return CWnd::FromHandle(reinterpret_cast<HWND>(
        Send(m_hWnd, UDM_SETBUDDY, reinterpret_cast<WPARAM>(SafeHwnd(pWndBuddy)))));
}
CWnd* CSpinButtonCtrl::GetBuddy() const {
    return CWnd::FromHandle(reinterpret_cast<HWND>(Send(m_hWnd, UDM_GETBUDDY)));
}
// Clicks the matching button, so the parent's veto, wrapping, the buddy's text and the scroll
// messages all work as for a user. The sign alone counts: a positive direction is up, zero or less
// is down. Without a live widget nothing happens.
void CSpinButtonCtrl::Step(int direction) {
    // The arrows are the control's own children; a click there reaches
    // the same code.
    if (ui::WindowRecord* r = ui::Lookup(m_hWnd); r != nullptr && !r->widget.isNull()) {
        const QList<QToolButton*> arrows = r->widget->findChildren<QToolButton*>();
        for (QToolButton* arrow : arrows) {
            // The up button points up in a vertical control and right in a horizontal one, as
            // CreateUpDownControl set it.
            const bool isUp = arrow->arrowType() == Qt::UpArrow || arrow->arrowType() == Qt::RightArrow;
            if (isUp == (direction > 0)) {
                arrow->click();
                return;
            }
        }
    }
}
