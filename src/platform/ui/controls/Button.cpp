/*
 * Builds the BUTTON window class from Qt widgets and wraps it in CButton and CBitmapButton.
 * CreateButtonControl picks a widget by the style's type bits and, except for group boxes, ties it
 * to two lambdas, one for Qt's clicked signal and one for window messages, which share one
 * ButtonState. That state, not the widget, decides type and check mark; ShowCheck copies the mark
 * to the widget. Most CButton methods just send messages to that handler. Owner drawing runs the
 * other way: Qt's paint event raises WM_DRAWITEM, which OnChildNotify hands to the virtual
 * DrawItem.
 */
#include "platform/ui/controls/Button.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceCaps.h"
#include "platform/gdi/GdiObjectData.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/controls/ControlWindow.h"
#include "platform/ui/controls/OwnerDraw.h"

#include <QCheckBox>
#include <QIcon>
#include <QPixmap>
#include <QGroupBox>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyleOptionButton>
#include <QStylePainter>

IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CBitmapButton, CButton)

namespace ui {

namespace {

// A push button that paints through WM_DRAWITEM of its parent.
class OwnerDrawButton : public QPushButton {
public:
    explicit OwnerDrawButton(QWidget* parent) : QPushButton(parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        // Without a window record there is no handle to name in the draw request, so nothing is
        // painted.
        WindowRecord* r = LookupWidget(this);
        if (r == nullptr) {
            return;
        }
        // The item state is gathered afresh from Qt at each paint: a pressed button with the focus
        // gives ODS_SELECTED | ODS_FOCUS, a disabled one without it just ODS_DISABLED.
        UINT state = 0;
        state |= isDown() ? ODS_SELECTED : 0;
        state |= hasFocus() ? ODS_FOCUS : 0;
        state |= isEnabled() ? 0 : ODS_DISABLED;
        const QImage image = DrawOwnerItem(r->hwnd, ODT_BUTTON, 0, ODA_DRAWENTIRE, state, 0,
                                           QRect(QPoint(0, 0), size()), nullptr);
        QPainter painter(this);
        painter.drawImage(0, 0, image);
    }
};

// A push button whose text (BS_MULTILINE) wraps at word boundaries onto as
// many centred lines as the button needs.
class MultiLineButton : public QPushButton {
public:
    MultiLineButton() = default;

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const QString text = option.text;
        // The style draws the frame with an empty label first; were the text left in the option,
        // it would appear a second time, unwrapped, beneath the wrapped one.
        option.text.clear();
        painter.drawControl(QStyle::CE_PushButton, option);
        const QRect inhalt = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        style()->drawItemText(&painter, inhalt,
                              Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                              option.palette, isEnabled(), text, QPalette::ButtonText);
    }
};

// Held by shared_ptr in both lambdas of a button, so it lives as long as either of them. The
// bitmap is a bare handle: it is stored and handed back here, never deleted.
struct ButtonState {
    DWORD type = 0;
    UINT check = BST_UNCHECKED;
    bool pushed = false;
    HBITMAP bitmap = nullptr;
};

bool IsCheckType(DWORD type) {
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE ||
           type == BS_AUTO3STATE;
}
bool IsRadioType(DWORD type) {
    return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

// Sets the visible mark with the widget's signals blocked, so a change made by the program is not
// announced as a toggle. Check boxes are tried first because they are checkable too and need the
// third state; push buttons are not checkable and stay as they are.
void ShowCheck(QAbstractButton* button, UINT check) {
    const QSignalBlocker block(button);
    if (auto* box = qobject_cast<QCheckBox*>(button)) {
        box->setCheckState(check == BST_CHECKED         ? Qt::Checked
                           : check == BST_INDETERMINATE ? Qt::PartiallyChecked
                                                        : Qt::Unchecked);
    } else if (button->isCheckable()) {
        button->setChecked(check == BST_CHECKED);
    }
}

// The state a click leaves: auto buttons change themselves, the others
// keep theirs for the parent to set.
UINT CheckAfterClick(DWORD type, UINT check) {
    switch (type) {
    case BS_AUTOCHECKBOX:
        return check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
    case BS_AUTO3STATE:
        // Three clicks go full circle: unchecked, checked, indeterminate, unchecked.
        return check == BST_UNCHECKED ? BST_CHECKED
               : check == BST_CHECKED ? BST_INDETERMINATE
                                      : BST_UNCHECKED;
    case BS_AUTORADIOBUTTON:
        return BST_CHECKED;
    default:
        return check;
    }
}

// Runs after Qt has already switched the widget's own mark, so ShowCheck is needed for the
// non-automatic types as well. Clicking an unchecked BS_CHECKBOX makes Qt tick it; CheckAfterClick
// still says BST_UNCHECKED, and ShowCheck takes the tick away until the parent sends BM_SETCHECK.
void Clicked(HWND hwnd, QAbstractButton* button, const std::shared_ptr<ButtonState>& state) {
    const UINT after = CheckAfterClick(state->type, state->check);
    if (state->type == BS_AUTORADIOBUTTON) {
        // The other automatic radio buttons of the group go out.
        for (HWND sibling : GroupOf(hwnd)) {
            // Siblings are recognised by their dialog code, so check boxes and push buttons in the
            // same group keep their state. DialogCode gives DLGC_RADIOBUTTON to both radio types.
            if (sibling != hwnd && ::SendMessage(sibling, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) {
                ::SendMessage(sibling, BM_SETCHECK, BST_UNCHECKED, 0);
            }
        }
    }
    // The new state is stored before the parent is told, so a BN_CLICKED handler that asks for
    // BM_GETCHECK gets the mark after the click.
    state->check = after;
    ShowCheck(button, after);
    NotifyParent(hwnd, BN_CLICKED);
}

// Reads the current type, so the answer follows when BM_SETSTYLE moves the default from one push
// button to another.
UINT DialogCode(const ButtonState& s) {
    if (s.type == BS_DEFPUSHBUTTON) {
        return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    }
    if (s.type == BS_PUSHBUTTON || s.type == BS_OWNERDRAW) {
        return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    }
    if (IsRadioType(s.type)) {
        return DLGC_BUTTON | DLGC_RADIOBUTTON;
    }
    return s.type == BS_GROUPBOX ? DLGC_STATIC : DLGC_BUTTON;
}

// A disabled check box or radio button shows its label in the system's
// grey text colour: the style's own disabled colour is about as light as a
// dialog's button face, so the label would vanish on it.
void ButtonGreyedLabel(QAbstractButton* button) {
    const COLORREF grey = GetSysColor(COLOR_GRAYTEXT);
    const QColor colour(GetRValue(grey), GetGValue(grey), GetBValue(grey));
    QPalette palette = button->palette();
    // Three roles are set because a label may be painted with any of them, depending on widget and
    // style. Only the Disabled group changes; enabled labels keep their colours.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        palette.setColor(QPalette::Disabled, role, colour);
    }
    button->setPalette(palette);
}

// Returns a widget without a parent; CreateButtonControl passes it on to MakeControl. The widget's
// class is fixed here for good, which limits the type changes BM_SETSTYLE can accept.
QAbstractButton* MakeButtonWidget(DWORD type, DWORD style) {
    if (IsCheckType(type)) {
        auto* box = new QCheckBox;
        box->setTristate(type == BS_3STATE || type == BS_AUTO3STATE);
        ButtonGreyedLabel(box);
        return box;
    }
    if (IsRadioType(type)) {
        auto* radio = new QRadioButton;
        radio->setAutoExclusive(false);  // groups are the dialog's (WS_GROUP)
        ButtonGreyedLabel(radio);
        return radio;
    }
    if (type == BS_OWNERDRAW) {
        return new OwnerDrawButton(nullptr);
    }
    auto* push = (style & BS_MULTILINE) != 0 ? new MultiLineButton : new QPushButton;
    // In a Qt dialog an auto-default button becomes the default when it gets the focus. That is
    // switched off, so the default moves only by type, here or through BM_SETSTYLE.
    push->setAutoDefault(false);
    push->setDefault(type == BS_DEFPUSHBUTTON);
    return push;
}

}  // namespace

HWND CreateButtonControl(const ControlDesc& desc) {
    auto state = std::make_shared<ButtonState>();
    state->type = desc.style & BS_TYPEMASK;
    // Group boxes leave early: QGroupBox is no QAbstractButton, so clicks, check marks and images
    // do not apply to it.
    if (state->type == BS_GROUPBOX) {
        auto* group = new QGroupBox;
        QPointer<QGroupBox> guard(group);
        return MakeControl(group, desc, [guard, state](UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
            if (message == WM_SETTEXT && guard) {
                // A group box title takes "&" as its own mnemonic mark: the shown
                // ampersand doubled.
                guard->setTitle(WithoutMnemonics(reinterpret_cast<const char*>(lParam)).replace('&', QStringLiteral("&&")));
            } else if (message == WM_GETDLGCODE) {
                result = DLGC_STATIC;
                return true;
            }
            return false;
        });
    }
    QAbstractButton* button = MakeButtonWidget(state->type, desc.style);
    button->setFocusPolicy(Qt::StrongFocus);
    QPointer<QAbstractButton> guard(button);
    // Both lambdas need the window handle, but it exists only once MakeControl has returned. They
    // share this holder, which is null until then, so they look the handle up and test the record
    // before using it.
    auto hwndHolder = std::make_shared<HWND>(nullptr);
    QObject::connect(button, &QAbstractButton::clicked, button, [guard, state, hwndHolder] {
        // A click counts only while the widget lives and its handle still has a window record.
        if (guard && Lookup(*hwndHolder) != nullptr) {
            Clicked(*hwndHolder, guard.data(), state);
        }
    });
    const HWND hwnd = MakeControl(button, desc, [guard, state, hwndHolder](UINT message, WPARAM wParam,
                                                                        LPARAM lParam, LRESULT& result) {
        // Messages that have no answer of their own, such as BM_SETCHECK, return 0.
        result = 0;
        switch (message) {
        case WM_SETTEXT:
            if (guard) {
                QString text = ToQt(reinterpret_cast<const char*>(lParam));
                guard->setText(text);  // Qt buttons show "&x" as a mnemonic
            }
            return false;
        case WM_GETDLGCODE:
            result = DialogCode(*state);
            return true;
        case BM_GETCHECK:
            result = LRESULT(state->check);
            return true;
        case BM_SETCHECK:
            if (IsCheckType(state->type) || IsRadioType(state->type)) {
                // Values above BST_INDETERMINATE count as checked: 5 is stored as BST_CHECKED, and
                // so is -1, which becomes a huge UINT. The next test turns BST_INDETERMINATE into
                // BST_CHECKED for two-state boxes and radio buttons. Other button types ignore the
                // message.
                state->check = UINT(wParam) > BST_INDETERMINATE ? BST_CHECKED : UINT(wParam);
                if (state->check == BST_INDETERMINATE && state->type != BS_3STATE &&
                    state->type != BS_AUTO3STATE) {
                    state->check = BST_CHECKED;
                }
                if (guard) {
                    ShowCheck(guard.data(), state->check);
                }
            }
            return true;
        case BM_GETSTATE:
            // Check value and flags share one number: a checked box that has the focus gives
            // BST_CHECKED | BST_FOCUS. The pushed flag is the one BM_SETSTATE stored last.
            result = LRESULT(state->check | (state->pushed ? BST_PUSHED : 0) |
                             (guard && guard->hasFocus() ? BST_FOCUS : 0));
            return true;
        case BM_SETSTATE:
            state->pushed = wParam != 0;
            if (guard) {
                guard->setDown(state->pushed);
            }
            return true;
        case BM_SETSTYLE:
            // Push and default push trade places as the default moves.
            if ((state->type == BS_PUSHBUTTON || state->type == BS_DEFPUSHBUTTON) &&
                ((wParam & BS_TYPEMASK) == BS_PUSHBUTTON || (wParam & BS_TYPEMASK) == BS_DEFPUSHBUTTON)) {
                // Only exchanges that the existing widget can show are carried out, here push with
                // default push and below among the check box types. A request to turn a push
                // button into a check box changes nothing, yet counts as handled.
                state->type = DWORD(wParam) & BS_TYPEMASK;
                // The type is kept in the window record's style too; both must change together, or
                // style queries and the handler would disagree.
                if (WindowRecord* r = Lookup(*hwndHolder)) {
                    r->style = (r->style & ~BS_TYPEMASK) | state->type;
                }
                if (auto* push = qobject_cast<QPushButton*>(guard.data())) {
                    push->setDefault(state->type == BS_DEFPUSHBUTTON);
                }
            } else if (IsCheckType(state->type) && IsCheckType(DWORD(wParam) & BS_TYPEMASK)) {
                // A check box becomes a three-state button or back.
                state->type = DWORD(wParam) & BS_TYPEMASK;
                if (WindowRecord* r = Lookup(*hwndHolder)) {
                    r->style = (r->style & ~BS_TYPEMASK) | state->type;
                }
                const bool drei = state->type == BS_3STATE || state->type == BS_AUTO3STATE;
                // A two-state box cannot show the third state, so it becomes checked, the same
                // rule as in BM_SETCHECK.
                if (!drei && state->check == BST_INDETERMINATE) {
                    state->check = BST_CHECKED;
                }
                if (auto* box = qobject_cast<QCheckBox*>(guard.data())) {
                    box->setTristate(drei);
                    ShowCheck(box, state->check);
                }
            }
            return true;
        case BM_CLICK:
            if (guard && guard->isEnabled()) {
                // Goes through Qt's clicked signal and so through Clicked, giving the same state
                // change and BN_CLICKED as a click by the user.
                guard->click();
            }
            return true;
        case BM_SETIMAGE: {
            // The previous handle is the answer, so the caller can dispose of it; nothing is freed
            // here. The new handle is stored even without BS_BITMAP, in which case BM_GETIMAGE
            // returns it but the button does not show it.
            result = reinterpret_cast<LRESULT>(state->bitmap);
            state->bitmap = reinterpret_cast<HBITMAP>(lParam);
            // A bitmap button shows its bitmap in place of its text.
            const WindowRecord* r = Lookup(*hwndHolder);
            if (guard && r != nullptr && (r->style & BS_BITMAP) != 0) {
                const auto data = gdi::Lookup<BitmapData>(state->bitmap);
                if (data != nullptr && !data->m_image.isNull()) {
                    // The icon is a copy of the pixels. Drawing into the bitmap later does not
                    // alter the button until BM_SETIMAGE is sent again.
                    guard->setIcon(QIcon(QPixmap::fromImage(data->m_image)));
                    guard->setIconSize(data->m_image.size());
                } else {
                    guard->setIcon(QIcon());
                }
            }
            return true;
        }
        case BM_GETIMAGE:
            result = reinterpret_cast<LRESULT>(state->bitmap);
            return true;
        default:
            return false;
        }
    });
    *hwndHolder = hwnd;
    if (hwnd != nullptr) {
        // Puts the type bits into the record from the start, so that it agrees with the state that
        // BM_SETSTYLE later updates beside it.
        Lookup(hwnd)->style = (Lookup(hwnd)->style & ~BS_TYPEMASK) | state->type;
    }
    return hwnd;
}

}  // namespace ui

// --- CButton --------------------------------------------------------------------------------

BOOL CButton::Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return ui::CreateControlObject(*this, "BUTTON", lpszCaption, dwStyle, rect, pParentWnd, nID);
}

int CButton::GetCheck() const { return int(::SendMessage(m_hWnd, BM_GETCHECK, 0, 0)); }
void CButton::SetCheck(int nCheck) { ::SendMessage(m_hWnd, BM_SETCHECK, WPARAM(nCheck), 0); }
UINT CButton::GetState() const { return UINT(::SendMessage(m_hWnd, BM_GETSTATE, 0, 0)); }
void CButton::SetState(BOOL bHighlight) { ::SendMessage(m_hWnd, BM_SETSTATE, WPARAM(bHighlight), 0); }
// Button styles lie in the low word and the WS_ window styles in the high one: WS_CHILD |
// BS_AUTOCHECKBOX, 0x40000003, gives 3.
UINT CButton::GetButtonStyle() const { return UINT(GetStyle() & 0xFFFF); }
void CButton::SetButtonStyle(UINT nStyle, BOOL bRedraw) {
    ::SendMessage(m_hWnd, BM_SETSTYLE, WPARAM(nStyle), LPARAM(bRedraw));
}
HBITMAP CButton::SetBitmap(HBITMAP hBitmap) {
    return reinterpret_cast<HBITMAP>(
        ::SendMessage(m_hWnd, BM_SETIMAGE, 0, reinterpret_cast<LPARAM>(hBitmap)));
}
HBITMAP CButton::GetBitmap() const {
    return reinterpret_cast<HBITMAP>(::SendMessage(m_hWnd, BM_GETIMAGE, 0, 0));
}
// Draws nothing by default; classes that paint themselves override it.
void CButton::DrawItem(LPDRAWITEMSTRUCT) {}

BOOL CButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    // WM_DRAWITEM is reported as handled for every CButton, whether or not its class overrides
    // DrawItem.
    if (message == WM_DRAWITEM) {
        DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        if (pResult != nullptr) {
            *pResult = TRUE;
        }
        return TRUE;
    }
    return CWnd::OnChildNotify(message, wParam, lParam, pResult);
}

// --- CBitmapButton ---------------------------------------------------------------------------------

BOOL CBitmapButton::LoadBitmaps(UINT nIDBitmapResource, UINT nIDBitmapResourceSel, UINT nIDBitmapResourceFocus,
                                UINT nIDBitmapResourceDisabled) {
    CBitmap* targets[] = {&m_bitmap, &m_bitmapSel, &m_bitmapFocus, &m_bitmapDisabled};
    const UINT ids[] = {nIDBitmapResource, nIDBitmapResourceSel, nIDBitmapResourceFocus, nIDBitmapResourceDisabled};
    BOOL all = TRUE;
    for (size_t i = 0; i < 4; ++i) {
        // The old bitmap goes first, so the method can be called again, and an id of 0 leaves the
        // slot empty for DrawItem to fall back on.
        targets[i]->DeleteObject();
        if (ids[i] == 0) {
            continue;
        }
        const HBITMAP loaded = ::LoadBitmap(nullptr, MAKEINTRESOURCE(ids[i]));
        if (loaded == nullptr || !targets[i]->Attach(loaded)) {
            all = FALSE;
        }
    }
    // An optional bitmap that was asked for but failed to load also gives FALSE, though the others
    // are loaded all the same.
    return m_bitmap.GetSafeHandle() != nullptr && all;
}

// Changes the size only, not position or stacking order; without a normal bitmap the button stays
// as it is.
void CBitmapButton::SizeToContent() {
    BITMAP info{};
    if (m_bitmap.GetSafeHandle() != nullptr && m_bitmap.GetBitmap(&info) != 0) {
        SetWindowPos(nullptr, 0, 0, info.bmWidth, info.bmHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void CBitmapButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
    CBitmap* shown = &m_bitmap;
    const UINT state = lpDrawItemStruct->itemState;
    // Pressed wins over focused and focused over disabled, but only if that bitmap is loaded. A
    // pressed button with the focus and no pressed bitmap shows the focused one.
    if ((state & ODS_SELECTED) != 0 && m_bitmapSel.GetSafeHandle() != nullptr) {
        shown = &m_bitmapSel;
    } else if ((state & ODS_FOCUS) != 0 && m_bitmapFocus.GetSafeHandle() != nullptr) {
        shown = &m_bitmapFocus;
    } else if ((state & ODS_DISABLED) != 0 && m_bitmapDisabled.GetSafeHandle() != nullptr) {
        shown = &m_bitmapDisabled;
    }
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    CDC memory;
    if (dc == nullptr || shown->GetSafeHandle() == nullptr || !memory.CreateCompatibleDC(dc)) {
        return;
    }
    CBitmap* old = memory.SelectObject(shown);
    const RECT& r = lpDrawItemStruct->rcItem;
    // Copies pixel for pixel without stretching, so the button should have the bitmap's size,
    // which SizeToContent provides.
    dc->BitBlt(r.left, r.top, r.right - r.left, r.bottom - r.top, &memory, 0, 0, SRCCOPY);
    // The bitmap must leave the memory DC before that is destroyed, since a bitmap can be selected
    // into only one DC at a time and is drawn again at the next paint.
    memory.SelectObject(old);
}
