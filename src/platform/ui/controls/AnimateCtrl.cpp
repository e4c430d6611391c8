/*
 * Plays a bitmap strip as an animation in a control. AddAnimationResource records which bitmap
 * belongs to an id and into how many frames it divides; opening the control cuts the bitmap into
 * images, and a timer steps AnimationView through them. CreateAnimateControl joins view, timer and
 * message handling through shared state that its stop, play and message lambdas capture. The
 * CAnimateCtrl methods only send messages to that handler. An animation must be registered before
 * it is opened, and opened before it can play.
 */
#include "platform/ui/controls/AnimateCtrl.h"

#include "platform/gdi/GdiObject.h"
#include "platform/gdi/GdiObjectData.h"
#include "platform/ui/controls/ControlWindow.h"

#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <map>
#include <vector>

IMPLEMENT_DYNAMIC(CAnimateCtrl, CWnd)

namespace ui {

namespace {

struct AnimationResource {
    UINT bitmapId = 0;
    int frames = 0;
    UINT frameMillis = 0;
};
std::map<std::pair<HINSTANCE, UINT>, AnimationResource>& Animations() {
    static std::map<std::pair<HINSTANCE, UINT>, AnimationResource> table;
    return table;
}

// The frames of an animation: the module asked for, else the current
// resource module, else the program's. Empty when there is none.
std::vector<QImage> LoadFrames(HINSTANCE module, UINT id, UINT& frameMillis) {
    std::vector<HINSTANCE> modules;
    if (module != nullptr) {
        modules.push_back(module);
    } else {
        modules = {AfxGetResourceHandle(), gdi::ModuleHandle(gdi::kProgramModule)};
    }
    // The first module with an entry for the id decides. If its bitmap cannot be used the result
    // is empty, and the next module is not tried.
    for (HINSTANCE candidate : modules) {
        const auto found = Animations().find({candidate, id});
        if (found == Animations().end()) {
            continue;
        }
        const HBITMAP bitmap = LoadBitmap(candidate, MAKEINTRESOURCE(found->second.bitmapId));
        const auto data = gdi::Lookup<BitmapData>(bitmap);
        std::vector<QImage> frames;
        // At least one pixel per frame, so the frame width is never 0. The division rounds down:
        // 100 pixels for 3 frames make 33 each, and the last column is left out.
        if (data != nullptr && data->m_image.width() >= found->second.frames) {
            const QImage strip = data->m_image.convertToFormat(QImage::Format_RGB32);
            const int width = strip.width() / found->second.frames;
            for (int i = 0; i < found->second.frames; ++i) {
                // copy takes the pixels along, so the frames outlive the bitmap deleted below.
                frames.push_back(strip.copy(i * width, 0, width, strip.height()));
            }
            frameMillis = found->second.frameMillis;
        }
        DeleteObject(bitmap);
        return frames;
    }
    return {};
}

// The control's face: the current frame, centred (ACS_CENTER) or at the
// top-left; with ACS_TRANSPARENT the colour of the frame's first pixel is
// left out, so the background shows through.
class AnimationView : public QWidget {
public:
    std::vector<QImage> frames;
    // -1 while nothing is open; paintEvent then draws nothing.
    int current = -1;
    bool centred = false;
    bool transparent = false;

protected:
    void paintEvent(QPaintEvent*) override {
        if (current < 0 || current >= int(frames.size())) {
            return;
        }
        QImage frame = frames[size_t(current)];
        if (transparent && !frame.isNull()) {
            // The key colour is taken afresh from the frame being drawn. Alpha is masked out of
            // the comparison, and a matching pixel becomes 0, fully transparent. This changes a
            // converted copy; the stored frames keep their pixels.
            const QRgb key = frame.pixel(0, 0);
            frame = frame.convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < frame.height(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(frame.scanLine(y));
                for (int x = 0; x < frame.width(); ++x) {
                    if ((line[x] & 0xFFFFFF) == (key & 0xFFFFFF)) {
                        line[x] = 0;
                    }
                }
            }
        }
        // A frame larger than the control gets a negative offset and is cut on both sides: 60
        // pixels in a control of 40 start at -10.
        const QPoint at = centred ? QPoint((width() - frame.width()) / 2, (height() - frame.height()) / 2)
                                  : QPoint(0, 0);
        QPainter(this).drawImage(at, frame);
    }
};

// The frames from and to are both shown. repeatsLeft counts the passes still to be finished, the
// running one included.
struct PlayState {
    QTimer timer;
    int from = 0;
    int to = 0;
    int repeatsLeft = 0;  // -1: for ever
    bool playing = false;
};

}  // namespace

BOOL AddAnimationResource(HINSTANCE module, UINT id, UINT bitmapId, int frames, UINT frameMillis) {
    // LoadFrames divides by the frame count, and a timer of 0 ms would fire without pause. A valid
    // second call for the same module and id replaces the first entry.
    if (frames < 1 || frameMillis == 0) {
        return FALSE;
    }
    Animations()[{module, id}] = AnimationResource{bitmapId, frames, frameMillis};
    return TRUE;
}

// Controls that are already open play on, since they hold their own frames and interval.
void ResetAnimationResources() {
    Animations().clear();
}

HWND CreateAnimateControl(const ControlDesc& desc) {
    auto* view = new AnimationView;
    view->setFocusPolicy(Qt::NoFocus);
    view->centred = (desc.style & ACS_CENTER) != 0;
    view->transparent = (desc.style & ACS_TRANSPARENT) != 0;
    // Becomes null when the view is destroyed, so that lambdas living longer can tell.
    const QPointer<AnimationView> guard(view);
    auto state = std::make_shared<PlayState>();
    // The handle is known only once MakeControl has returned, but the lambdas are built before
    // that; they read it through this holder when they run.
    auto hwndHolder = std::make_shared<HWND>(nullptr);
    const bool autoPlay = (desc.style & ACS_AUTOPLAY) != 0;

    // playing is cleared before the parent is told, so a parent that queries or stops the control
    // from its ACN_STOP handler finds it stopped and gets no second notice.
    auto stop = [guard, state, hwndHolder] {
        state->timer.stop();
        if (state->playing) {
            state->playing = false;
            NotifyParent(*hwndHolder, ACN_STOP);
        }
    };
    // The view is the context of the connection, so the connection and the state its lambda holds
    // are released with the view.
    QObject::connect(&state->timer, &QTimer::timeout, view, [guard, state, stop] {
        if (!guard) {
            return;
        }
        // Frames 2 to 4 with 2 repeats show 2 3 4 2 3 4: at the first 4 the count falls to 1 and
        // the pass starts over, at the second it falls to 0 and playing stops with frame 4 still
        // showing.
        if (guard->current < state->to) {
            ++guard->current;
        } else if (state->repeatsLeft == -1 || --state->repeatsLeft > 0) {
            guard->current = state->from;
        } else {
            stop();
            return;
        }
        guard->update();
    });
    auto play = [guard, state, hwndHolder](int from, int to, int repeats) -> BOOL {
        const int last = int(guard->frames.size()) - 1;
        if (last < 0) {
            return FALSE;
        }
        // With 10 frames, 3 to 20 becomes 3 to 9, and 3 to 1 becomes 3 to 3, because the end is
        // never put before the start. 0xFFFF stands for the last frame.
        from = std::clamp(from, 0, last);
        to = to == 0xFFFF ? last : std::clamp(to, from, last);
        guard->current = from;
        guard->update();
        state->from = from;
        state->to = to;
        state->repeatsLeft = repeats;
        // Sends no ACN_START. If an animation was running, its timer is still on and ends it at
        // the next tick, with ACN_STOP.
        if (from == to && repeats == 1) {
            return TRUE;  // one frame shown: nothing plays
        }
        state->playing = true;
        state->timer.start();
        NotifyParent(*hwndHolder, ACN_START);
        return TRUE;
    };

    const HWND hwnd = MakeControl(view, desc, [guard, state, autoPlay, stop, play, hwndHolder](UINT message, WPARAM wParam,
                                                                                 LPARAM lParam, LRESULT& result) {
        if (!guard) {
            return false;
        }
        switch (message) {
        case ACM_OPEN: {
            // Comes before the frames are cleared, so the parent gets the ACN_STOP of the old
            // animation and the timer does not step through an empty list.
            stop();
            guard->frames.clear();
            guard->current = -1;
            const auto name = reinterpret_cast<LPCSTR>(lParam);
            UINT millis = 0;
            // Only resource ids are opened. The null name that Close sends leaves the control
            // without frames and answers FALSE, like a failed open.
            if (name != nullptr && IS_INTRESOURCE(name)) {
                guard->frames = LoadFrames(reinterpret_cast<HINSTANCE>(wParam),
                                           UINT(reinterpret_cast<uintptr_t>(name)), millis);
            }
            guard->update();
            if (guard->frames.empty()) {
                result = FALSE;
                return true;
            }
            // Must precede play, which starts the timer with whatever interval it has.
            state->timer.setInterval(int(millis));
            guard->current = 0;
            if (!guard->centred) {
                // Without centring the control takes the size of a frame.
                const QSize size = guard->frames.front().size();
                ::SetWindowPos(*hwndHolder, nullptr, 0, 0, size.width(), size.height(),
                               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            }
            result = autoPlay ? play(0, 0xFFFF, -1) : TRUE;
            return true;
        }
        case ACM_PLAY:
            result = play(int(LOWORD(DWORD(lParam))), int(HIWORD(DWORD(lParam))), int(wParam));
            return true;
        case ACM_STOP:
            stop();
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
    *hwndHolder = hwnd;
    return hwnd;
}

}  // namespace ui

using ui::Send;

BOOL CAnimateCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return ui::CreateControlObject(*this, ANIMATE_CLASS, nullptr, dwStyle, rect, pParentWnd, nID);
}
BOOL CAnimateCtrl::Open(UINT nID) {
    return BOOL(Send(m_hWnd, ACM_OPEN, 0, reinterpret_cast<LPARAM>(MAKEINTRESOURCE(nID))));
}
// The frame numbers are cut to 16 bits, so an nTo of UINT(-1) arrives as 0xFFFF, the last frame.
// An nRep of UINT(-1) is turned back into -1 by the handler and repeats for ever.
BOOL CAnimateCtrl::Play(UINT nFrom, UINT nTo, UINT nRep) {
    return BOOL(Send(m_hWnd, ACM_PLAY, WPARAM(nRep), MAKELPARAM(nFrom, nTo)));
}
BOOL CAnimateCtrl::Stop() { return BOOL(Send(m_hWnd, ACM_STOP)); }
BOOL CAnimateCtrl::Close() { return BOOL(Send(m_hWnd, ACM_OPEN, 0, 0)); }
BOOL CAnimateCtrl::IsPlaying() const { return BOOL(Send(m_hWnd, ACM_ISPLAYING)); }
