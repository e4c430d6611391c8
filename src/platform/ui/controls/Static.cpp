/*
 * Provides the static control as a QLabel that shows either text or an image. CreateStaticControl
 * styles the label once from the creation style, then its handler answers text, mouse and image
 * messages. The current image handle is kept in a shared state, and while one is set, new text is
 * not put on the label. CStatic's methods are messages to that handler, and painting first asks
 * the parent for colours.
 */
#include "platform/ui/controls/Static.h"

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/controls/ControlWindow.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>

IMPLEMENT_DYNAMIC(CStatic, CWnd)

namespace ui {

namespace {

// A label that takes its colours from the parent's WM_CTLCOLORSTATIC each
// time it paints, as a static control asks before drawing.
class StaticLabel : public QLabel {
public:
    StaticLabel() = default;

protected:
    // The colours are fetched before any drawing so that this very paint uses them. A subclass
    // then gets the chance to paint the control itself, and QLabel draws just when it declines. A
    // label with no window record paints with the colours it already has.
    void paintEvent(QPaintEvent* event) override {
        if (WindowRecord* r = LookupWidget(this)) {
            ApplyControlColours(r->hwnd, WM_CTLCOLORSTATIC);
        }
        if (!PaintControlBySubclass(this, event->rect())) {
            QLabel::paintEvent(event);
        }
    }
};

// Remembers the caller's handle so that it can be given back when replaced or asked for. The label
// itself shows a pixmap made from it.
struct StaticState {
    HANDLE image = nullptr;
    UINT imageType = IMAGE_BITMAP;
};

// A null image clears the label. Types other than IMAGE_BITMAP are looked up as icons, and when
// the pixels cannot be obtained the label keeps what it showed.
void ShowImage(QLabel& label, HANDLE image, UINT type) {
    if (image == nullptr) {
        label.setPixmap(QPixmap());
        return;
    }
    if (type == IMAGE_BITMAP) {
        // The bitmap's pixels, read through a memory context that selects it.
        CBitmap* bitmap = CBitmap::FromHandle(reinterpret_cast<HBITMAP>(image));
        CDC dc;
        if (bitmap != nullptr && dc.CreateCompatibleDC(nullptr)) {
            CBitmap* old = dc.SelectObject(bitmap);
            if (const QImage* pixels = dc.GetSurfaceImage()) {
                label.setPixmap(QPixmap::fromImage(*pixels));
            }
            // The caller's bitmap is taken out of the context before dc goes away, and the pixels
            // have been turned into a pixmap by then.
            dc.SelectObject(old);
        }
    } else if (auto icon = gdi::LookupIcon(reinterpret_cast<HICON>(image))) {
        label.setPixmap(QPixmap::fromImage(icon->image));
    }
}

// Runs once, before the window exists, so later style changes do not alter alignment or frame.
void Configure(QLabel& label, DWORD style) {
    // The type bits hold a single number and are not separate flags, so they are masked out and
    // compared as a whole. Types other than SS_CENTER and SS_RIGHT fall to the left.
    const DWORD type = style & SS_TYPEMASK;
    const DWORD align = type == SS_CENTER ? Qt::AlignHCenter : type == SS_RIGHT ? Qt::AlignRight : Qt::AlignLeft;
    label.setAlignment(Qt::Alignment(align) | ((style & SS_CENTERIMAGE) != 0 ? Qt::AlignVCenter : Qt::AlignTop));
    // These three types break long lines; the others, such as SS_SIMPLE, stay on one line.
    label.setWordWrap(type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT);
    switch (type) {
    case SS_BLACKFRAME:
    case SS_GRAYFRAME:
    case SS_WHITEFRAME:
        label.setFrameStyle(QFrame::Box | QFrame::Plain);
        break;
    case SS_ETCHEDFRAME:
        label.setFrameStyle(QFrame::Box | QFrame::Sunken);
        break;
    case SS_ETCHEDHORZ:
        label.setFrameStyle(QFrame::HLine | QFrame::Sunken);
        break;
    case SS_ETCHEDVERT:
        label.setFrameStyle(QFrame::VLine | QFrame::Sunken);
        break;
    default:
        // SS_SUNKEN counts just for types without a frame of their own, because setFrameStyle
        // would replace the frame chosen above.
        if ((style & SS_SUNKEN) != 0) {
            label.setFrameStyle(QFrame::Panel | QFrame::Sunken);
        }
        break;
    }
}

}  // namespace

HWND CreateStaticControl(const ControlDesc& desc) {
    auto* label = new StaticLabel;
    Configure(*label, desc.style);
    label->setFocusPolicy(Qt::NoFocus);
    QPointer<QLabel> guard(label);
    auto state = std::make_shared<StaticState>();
    auto hwndHolder = std::make_shared<HWND>(nullptr);
    const HWND hwnd = MakeControl(label, desc, [guard, state, hwndHolder](UINT message, WPARAM wParam,
                                                                       LPARAM lParam, LRESULT& result) {
        result = 0;
        WindowRecord* r = Lookup(*hwndHolder);
        switch (message) {
        case WM_SETTEXT:
            // A QLabel holds text or a pixmap, and setting text would wipe the image. With
            // SS_NOPREFIX an ampersand is ordinary text and is kept.
            if (guard && state->image == nullptr) {
                const CString text = reinterpret_cast<const char*>(lParam);
                guard->setText(r != nullptr && (r->style & SS_NOPREFIX) != 0 ? ToQt(text)
                                                                            : WithoutMnemonics(text));
            }
            // Returns false although the label is updated, so the message is not treated as fully
            // handled here. The mouse cases do the same.
            return false;
        case WM_GETDLGCODE:
            result = DLGC_STATIC;
            return true;
        case WM_LBUTTONUP:
            // The style is read from the record at the time of the click, so SS_NOTIFY can be
            // switched on or off after creation.
            if (r != nullptr && (r->style & SS_NOTIFY) != 0) {
                NotifyParent(*hwndHolder, STN_CLICKED);
            }
            return false;
        case WM_LBUTTONDBLCLK:
            if (r != nullptr && (r->style & SS_NOTIFY) != 0) {
                NotifyParent(*hwndHolder, STN_DBLCLK);
            }
            return false;
        case STM_SETIMAGE:
        case STM_SETICON: {
            // The old handle must be read before it is overwritten, since it is the answer.
            result = reinterpret_cast<LRESULT>(state->image);
            // STM_SETICON has the handle in wParam. STM_SETIMAGE has the image type there and the
            // handle in lParam.
            state->image = reinterpret_cast<HANDLE>(message == STM_SETICON ? WPARAM(wParam) : WPARAM(lParam));
            state->imageType = message == STM_SETICON ? IMAGE_ICON : UINT(wParam);
            if (guard) {
                ShowImage(*guard, state->image, state->imageType);
            }
            return true;
        }
        case STM_GETIMAGE:
        case STM_GETICON:
            result = reinterpret_cast<LRESULT>(state->image);
            return true;
        default:
            return false;
        }
    });
    *hwndHolder = hwnd;
    return hwnd;
}

}  // namespace ui

BOOL CStatic::Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return ui::CreateControlObject(*this, "STATIC", lpszText, dwStyle, rect, pParentWnd, nID);
}

// Returns the image handle that was set before, or null if there was none. Neither handle is
// deleted here, so the caller remains in charge of both.
HBITMAP CStatic::SetBitmap(HBITMAP hBitmap) {
    return reinterpret_cast<HBITMAP>(
        ::SendMessage(m_hWnd, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(hBitmap)));
}
HBITMAP CStatic::GetBitmap() const {
    return reinterpret_cast<HBITMAP>(::SendMessage(m_hWnd, STM_GETIMAGE, IMAGE_BITMAP, 0));
}
HICON CStatic::SetIcon(HICON hIcon) {
    return reinterpret_cast<HICON>(::SendMessage(m_hWnd, STM_SETICON, reinterpret_cast<WPARAM>(hIcon), 0));
}
HICON CStatic::GetIcon() const {
    return reinterpret_cast<HICON>(::SendMessage(m_hWnd, STM_GETICON, 0, 0));
}
