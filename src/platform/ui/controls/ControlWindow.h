#pragma once
// The layer's control classes: each makes a Qt widget wrapped in a window
// whose class procedure (the record's default procedure) answers the
// control's messages, so a subclassing object reaches them through
// Default(). Shared by the control files and the dialog builder.

#include "platform/core/String.h"
#include "platform/ui/WindowTable.h"
#include "platform/ui/controls/ControlStyles.h"

#include <QColor>
#include <QString>

class CDC;
class QWidget;
class QRect;

namespace ui {

struct ControlDesc {
    CString className;
    CString text;
    DWORD style = 0;
    DWORD exStyle = 0;
    RECT rect{};  // parent client coordinates
    HWND parent = nullptr;
    UINT id = 0;
    CWnd* permanent = nullptr;
};

// Makes a control of a class the layer knows ("BUTTON", "EDIT", "STATIC",
// "LISTBOX", "COMBOBOX", "SCROLLBAR" and the common controls); nullptr for
// an unknown class or a failed creation.
HWND CreateControlWindow(const ControlDesc& desc);
bool IsControlClass(const char* className);

// The control factories of the control files.
HWND CreateButtonControl(const ControlDesc& desc);
HWND CreateEditControl(const ControlDesc& desc);
HWND CreateStaticControl(const ControlDesc& desc);
HWND CreateListBoxControl(const ControlDesc& desc);
HWND CreateComboBoxControl(const ControlDesc& desc);
HWND CreateScrollBarControl(const ControlDesc& desc);
HWND CreateTrackbarControl(const ControlDesc& desc);
HWND CreateProgressControl(const ControlDesc& desc);
HWND CreateUpDownControl(const ControlDesc& desc);
HWND CreateTabControl(const ControlDesc& desc);
HWND CreateListViewControl(const ControlDesc& desc);
HWND CreateAnimateControl(const ControlDesc& desc);

// Creates a control of the class for its object (CButton::Create ...).
BOOL CreateControlObject(CWnd& wnd, const char* className, LPCTSTR text, DWORD style, const RECT& rect,
                         CWnd* parent, UINT id);
// The text of a list item through the control's length and text messages
// (LB_GETTEXTLEN/LB_GETTEXT, CB_GETLBTEXTLEN/CB_GETLBTEXT); empty for a bad index.
CString ListItemText(HWND control, UINT lengthMessage, UINT textMessage, int index);
// The scroll code of a Qt slider action (scroll bars and trackbars share
// the numbers); false for an action without one.
bool ScrollCodeOf(int sliderAction, UINT& code);

// The wrappers' way to their control's messages.
inline LRESULT Send(HWND control, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return ::SendMessage(control, message, wParam, lParam);
}
inline LPARAM TextParam(LPCTSTR text) {
    return reinterpret_cast<LPARAM>(text);
}

// Wraps the widget and installs the class procedure; the window text is
// set through WM_SETTEXT afterwards, so the procedure shows it.
HWND MakeControl(QWidget* widget, const ControlDesc& desc, WindowDefault procedure);

// WM_COMMAND with the notification code to the control's parent.
void NotifyParent(HWND control, WORD code);
// WM_NOTIFY with the header filled in; the parent's answer.
LRESULT NotifyParent(HWND control, NMHDR& header, UINT code);

// Text between the code page and Qt; a label's "&x" shown as "x".
QString ToQt(const CString& text);
CString FromQt(const QString& text);
QString WithoutMnemonics(const CString& text);
// Copies text into a caller's buffer (WM_GETTEXT style); the bytes copied.
LRESULT CopyText(const CString& text, WPARAM size, LPARAM buffer);

// The colours a control's parent gives it through WM_CTLCOLOR: the brush's
// colour, text colour and background mode; false when the parent answered
// no brush.
struct ControlColours {
    QColor background;
    QColor text;
    bool transparent = false;
};
bool AskControlColours(HWND control, UINT message, ControlColours& colours);
// Asks and applies the answer to the widget's palette (only when it changed).
void ApplyControlColours(HWND control, UINT message);
// A control whose object handles WM_PAINT paints itself: the handler draws
// into the window's back buffer (filled with the background first), which
// is shown instead of the Qt painting. Called from the widget's paint
// event; false when the widget should paint as usual, also when the
// handler hands the message on to Default (the standard painting; what it
// drew besides is then not shown).
bool PaintControlBySubclass(QWidget* widget, const QRect& area);

// The siblings of a control's group (from the WS_GROUP control at or before
// it up to the next WS_GROUP control), in order.
std::vector<HWND> GroupOf(HWND control);

}  // namespace ui
