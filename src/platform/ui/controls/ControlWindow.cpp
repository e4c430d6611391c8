/*
 * Turns a window class name into a live control and gives the control files their common tools. A
 * request is matched against a table of factories; a factory builds its Qt widget and can hand it
 * to MakeControl, which wraps it in a window, installs the class procedure, sets the text and
 * shows it, in that order. The other helpers notify the parent, convert text, and carry the
 * parent's colours into the widget's palette. State is kept in the WindowRecord found by handle.
 * Because a sent message can run code that destroys the window, creation and subclass painting
 * look the record up again after sending.
 */
#include "platform/ui/controls/ControlWindow.h"

#include "platform/ui/controls/ControlMessages.h"

#include "platform/gdi/Brush.h"
#include "platform/gdi/CodePage.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceCaps.h"

#include <QAbstractSlider>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <cstring>

namespace ui {

namespace {

struct ControlClass {
    const char* name;
    HWND (*create)(const ControlDesc&);
};

// FindClass hands out pointers into this table, which stay valid because it has static storage. A
// new control class needs a row here, or CreateControlWindow and IsControlClass do not know it.
const ControlClass kClasses[] = {
    {"BUTTON", &CreateButtonControl},       {"EDIT", &CreateEditControl},
    {"STATIC", &CreateStaticControl},       {"LISTBOX", &CreateListBoxControl},
    {"COMBOBOX", &CreateComboBoxControl},   {"SCROLLBAR", &CreateScrollBarControl},
    {TRACKBAR_CLASS, &CreateTrackbarControl}, {PROGRESS_CLASS, &CreateProgressControl},
    {UPDOWN_CLASS, &CreateUpDownControl},     {"SysTabControl32", &CreateTabControl},
    {"SysListView32", &CreateListViewControl},  {"SysAnimate32", &CreateAnimateControl},
};

const ControlClass* FindClass(const char* name) {
    if (name == nullptr) {
        return nullptr;
    }
    for (const ControlClass& c : kClasses) {
        // Class names compare without regard to case, so "edit" and "EDIT" find the same row.
        if (CString(name).CompareNoCase(c.name) == 0) {
            return &c;
        }
    }
    return nullptr;
}

}  // namespace

HWND CreateControlWindow(const ControlDesc& desc) {
    const ControlClass* c = FindClass(desc.className);
    const HWND hwnd = c != nullptr ? c->create(desc) : nullptr;
    if (WindowRecord* record = Lookup(hwnd)) {
        // The table's spelling is stored, not the caller's: a control asked for as "edit" is
        // recorded as "EDIT", so later comparisons see one form.
        record->className = c->name;
    }
    return hwnd;
}

// Packs the arguments into a ControlDesc with the object as its permanent owner, so the window is
// tied to wnd while it is being created. The extended style stays 0 on this path.
BOOL CreateControlObject(CWnd& wnd, const char* className, LPCTSTR text, DWORD style, const RECT& rect,
                         CWnd* parent, UINT id) {
    ControlDesc desc;
    desc.className = className;
    desc.text = text != nullptr ? text : "";
    desc.style = style;
    desc.rect = rect;
    desc.parent = SafeHwnd(parent);
    desc.id = id;
    desc.permanent = &wnd;
    return CreateControlWindow(desc) != nullptr;
}

CString ListItemText(HWND control, UINT lengthMessage, UINT textMessage, int index) {
    const int length = int(::SendMessage(control, lengthMessage, WPARAM(index), 0));
    // A negative length is the control's error answer for a bad index. It must be caught before
    // the cast to size_t below, which would make a huge buffer size of it.
    if (length < 0) {
        return CString();
    }
    // One byte more than the length leaves room for the terminating zero: an item of 5 characters
    // gets a buffer of 6.
    std::string buffer(size_t(length) + 1, '\0');
    ::SendMessage(control, textMessage, WPARAM(index), reinterpret_cast<LPARAM>(buffer.data()));
    return CString(buffer.c_str());
}

// An "add" step raises the slider's value, which in scroll codes means down, and a "sub" step
// means up. For an action without a code the function leaves the caller's variable untouched, so
// the result must be tested first.
bool ScrollCodeOf(int sliderAction, UINT& code) {
    switch (sliderAction) {
    case QAbstractSlider::SliderSingleStepAdd: code = SB_LINEDOWN; return true;
    case QAbstractSlider::SliderSingleStepSub: code = SB_LINEUP; return true;
    case QAbstractSlider::SliderPageStepAdd: code = SB_PAGEDOWN; return true;
    case QAbstractSlider::SliderPageStepSub: code = SB_PAGEUP; return true;
    case QAbstractSlider::SliderToMinimum: code = SB_TOP; return true;
    case QAbstractSlider::SliderToMaximum: code = SB_BOTTOM; return true;
    case QAbstractSlider::SliderMove: code = SB_THUMBTRACK; return true;
    default: return false;
    }
}

bool IsControlClass(const char* className) {
    return FindClass(className) != nullptr;
}

// The window is created hidden, even when WS_VISIBLE is asked for, and shown only at the end, so
// that it first appears with its procedure and text in place. WS_CHILD is added whatever the
// caller passed.
HWND MakeControl(QWidget* widget, const ControlDesc& desc, WindowDefault procedure) {
    const DWORD style = desc.style | WS_CHILD;
    const HWND hwnd = CreateWidgetWindow(widget, desc.exStyle, style & ~WS_VISIBLE, desc.rect,
                                         desc.parent, desc.id, desc.permanent);
    if (hwnd == nullptr) {
        return nullptr;
    }
    // This must come before WM_SETTEXT: the procedure is what passes the text on to the widget.
    Lookup(hwnd)->extraDefault = std::move(procedure);
    if (!desc.text.IsEmpty()) {
        ::SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(desc.text.str().c_str()));
    }
    if ((style & WS_VISIBLE) != 0 && Lookup(hwnd) != nullptr) {
        // Shown like CreateRecordWindow shows: the style bit follows.
        ::ShowWindow(hwnd, SW_SHOW);
    }
    // Setting the text or showing the window may have run handlers that destroyed it. The caller
    // then gets nullptr instead of a dead handle.
    return Lookup(hwnd) != nullptr ? hwnd : nullptr;
}

// The id goes into the low word of wParam and the code into the high word: id 1001 (0x3E9) with
// EN_CHANGE (0x300) gives 0x030003E9. A control without a record or a parent sends nothing.
void NotifyParent(HWND control, WORD code) {
    WindowRecord* r = Lookup(control);
    if (r == nullptr || r->parent == nullptr) {
        return;
    }
    ::SendMessage(r->parent, WM_COMMAND, MAKEWPARAM(int(r->id), code),
                  reinterpret_cast<LPARAM>(control));
}

// The parent receives a pointer to the caller's own header, so a header that begins a larger
// structure brings the rest along, and what the parent writes there is visible to the caller on
// return. Without a parent the header is left unfilled and the answer is 0.
LRESULT NotifyParent(HWND control, NMHDR& header, UINT code) {
    WindowRecord* r = Lookup(control);
    if (r == nullptr || r->parent == nullptr) {
        return 0;
    }
    header.hwndFrom = control;
    header.idFrom = r->id;
    header.code = code;
    return ::SendMessage(r->parent, WM_NOTIFY, WPARAM(r->id), reinterpret_cast<LPARAM>(&header));
}

QString ToQt(const CString& text) {
    return gdi::FromAnsi(text.str().c_str());
}

CString FromQt(const QString& text) {
    return CString(gdi::ToAnsi(text).c_str());
}

QString WithoutMnemonics(const CString& text) {
    std::string shown;
    const std::string& raw = text.str();
    for (size_t i = 0; i < raw.size(); ++i) {
        // An ampersand is skipped and the character after it taken as it stands, so "&Save &&
        // Exit" becomes "Save & Exit". One at the very end has nothing to mark and is kept.
        if (raw[i] == '&' && i + 1 < raw.size()) {
            ++i;  // "&&" shows one ampersand, "&x" shows x
        }
        shown += raw[i];
    }
    return gdi::FromAnsi(shown.c_str());
}

LRESULT CopyText(const CString& text, WPARAM size, LPARAM buffer) {
    char* out = reinterpret_cast<char*>(buffer);
    if (out == nullptr || size == 0) {
        return 0;
    }
    // One byte is held back for the zero: "Hello" into a size of 4 copies "Hel" and returns 3. A
    // size of 0 has already been turned away, as the subtraction would wrap around.
    const size_t copied = std::min(size_t(text.GetLength()), size_t(size) - 1);
    std::memcpy(out, text.str().c_str(), copied);
    out[copied] = '\0';
    return LRESULT(copied);
}

bool AskControlColours(HWND control, UINT message, ControlColours& colours) {
    WindowRecord* r = Lookup(control);
    if (r == nullptr || r->parent == nullptr) {
        return false;
    }
    // The one-pixel image only gives the DC something to be attached to. The handler's text colour
    // and background mode are read back from the DC; what it draws is dropped.
    QImage surface(1, 1, QImage::Format_RGB32);
    CDC dc;
    if (!dc.AttachImage(&surface)) {
        return false;
    }
    // The control's own object answers first (reflection), else the parent.
    LRESULT answer = 0;
    CWnd* object = CWnd::FromHandlePermanent(control);
    // Reflection wants the control kind, which is the message's distance from WM_CTLCOLORMSGBOX:
    // WM_CTLCOLOREDIT (0x133) gives 1, WM_CTLCOLORSTATIC (0x138) gives 6.
    const UINT kind = message - WM_CTLCOLORMSGBOX;
    if (object == nullptr ||
        !object->OnWndMsg(WM_REFLECT_CTLCOLOR, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), LPARAM(kind), &answer) ||
        answer == 0) {
        answer = ::SendMessage(r->parent, message, reinterpret_cast<WPARAM>(dc.GetSafeHdc()),
                               reinterpret_cast<LPARAM>(control));
    }
    const auto brush = reinterpret_cast<HBRUSH>(answer);
    // Read after the answer, since the handler sets these on the DC. Text colour and transparency
    // are filled in even if no brush came back and the result is false.
    const COLORREF text = dc.GetTextColor();
    colours.text = QColor(GetRValue(text), GetGValue(text), GetBValue(text));
    colours.transparent = dc.GetBkMode() == TRANSPARENT;
    if (brush == nullptr) {
        return false;
    }
    LOGBRUSH log{};
    if (CBrush* b = CBrush::FromHandle(brush); b == nullptr || b->GetLogBrush(&log) == 0) {
        return false;
    }
    colours.background = QColor(GetRValue(log.lbColor), GetGValue(log.lbColor), GetBValue(log.lbColor));
    return true;
}

void ApplyControlColours(HWND control, UINT message) {
    WindowRecord* r = Lookup(control);
    if (r == nullptr || r->widget.isNull()) {
        return;
    }
    ControlColours colours;
    const bool brush = AskControlColours(control, message, colours);
    QWidget* w = r->widget.data();
    QPalette palette = w->palette();
    QPalette wanted = palette;
    // The parent's text colour is for the enabled control; a disabled one
    // draws its text in the system's grey, as the system's controls do, so
    // that it reads as unavailable on the dialog's face.
    const COLORREF grey = GetSysColor(COLOR_GRAYTEXT);
    const QColor disabled(GetRValue(grey), GetGValue(grey), GetBValue(grey));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        wanted.setColor(QPalette::Active, role, colours.text);
        wanted.setColor(QPalette::Inactive, role, colours.text);
        wanted.setColor(QPalette::Disabled, role, disabled);
    }
    // Without a brush, or with a transparent background, the palette's background roles stay as
    // they were and only the text colours follow the answer.
    if (brush && !colours.transparent) {
        wanted.setColor(QPalette::Window, colours.background);
        wanted.setColor(QPalette::Base, colours.background);
        wanted.setColor(QPalette::Button, colours.background);
    }
    // This runs from paint events, and a palette change asks for another paint. Setting it only
    // when it differs lets the painting come to rest.
    if (wanted != palette) {
        // PaintControlBySubclass reads this flag too: when it is off, the back buffer starts with
        // the parent's background colour.
        w->setAutoFillBackground(brush && !colours.transparent);
        w->setPalette(wanted);
    }
}

bool PaintControlBySubclass(QWidget* widget, const QRect& area) {
    WindowRecord* r = LookupWidget(widget);
    if (r == nullptr || !r->wrapsControl || r->permanent == nullptr ||
        r->permanent->FindMessageEntry(MessageEntryKind::Window, WM_PAINT, 0, 0) == nullptr) {
        return false;
    }
    const HWND hwnd = r->hwnd;
    // A widget of zero width or height still gets a one-pixel buffer, because an empty QImage
    // cannot be painted on.
    const QSize size = widget->size().expandedTo(QSize(1, 1));
    if (r->buffer.size() != size) {
        r->buffer = QImage(size, QImage::Format_RGB32);
    }
    // The background the control would show: its own brush, else its parent's.
    QColor background = widget->palette().color(QPalette::Window);
    if (!widget->autoFillBackground()) {
        if (const WindowRecord* parent = Lookup(r->parent)) {
            background = QColor(GetRValue(parent->background), GetGValue(parent->background),
                                GetBValue(parent->background));
        }
    }
    r->buffer.fill(background);
    // The whole window is marked for update, whatever part Qt asked for, because the buffer was
    // just refilled and must be drawn completely. Only the requested area is copied to the screen.
    r->update = QRegion(QRect(QPoint(0, 0), size));
    r->erasePending = false;
    QtDefaultScope standard(hwnd, WM_PAINT);
    ::SendMessage(hwnd, WM_PAINT, 0, 0);
    // The handler may have destroyed the window. True then tells the caller to leave the painting
    // alone.
    r = Lookup(hwnd);
    if (r == nullptr) {
        return true;
    }
    r->update = QRegion();
    if (standard.Reached()) {
        return false;
    }
    QPainter painter(widget);
    painter.drawImage(area, r->buffer, area);
    return true;
}

std::vector<HWND> GroupOf(HWND control) {
    WindowRecord* r = Lookup(control);
    if (r == nullptr || r->parent == nullptr) {
        return {};
    }
    const std::vector<HWND> siblings = ChildrenOf(r->parent);
    const auto at = std::find(siblings.begin(), siblings.end(), control);
    if (at == siblings.end()) {
        return {};
    }
    auto first = at;
    // Walks back to the nearest WS_GROUP control, or to the first sibling if there is none. With
    // siblings A (WS_GROUP), B, C, D (WS_GROUP), asking for C stops at A and gives A, B, C.
    while (first != siblings.begin() && (Lookup(*first)->style & WS_GROUP) == 0) {
        --first;
    }
    // The search for the end starts behind the control itself, so that its own WS_GROUP does not
    // close the group it opens.
    auto last = at + 1;
    while (last != siblings.end() && (Lookup(*last)->style & WS_GROUP) == 0) {
        ++last;
    }
    return std::vector<HWND>(first, last);
}

}  // namespace ui
