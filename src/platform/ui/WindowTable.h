#pragma once
// The window table: what this layer keeps for every live window handle,
// shared by the files that implement windows. User-interface thread only.

#include "platform/gdi/GdiTypes.h"
#include "platform/ui/Wnd.h"

#include <QImage>
#include <QMargins>
#include <QMenuBar>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ui {

// A layer-made window's own answer to a message (a message box's buttons):
// true when it handled the message, with its result.
using WindowDefault = std::function<bool(UINT message, WPARAM wParam, LPARAM lParam,
                                         LRESULT& result)>;

struct WindowRecord {
    HWND hwnd = nullptr;
    QPointer<QWidget> widget;
    bool ownsWidget = true;      // deletes the widget when destroyed
    bool wrapsControl = false;   // a Qt control: its Qt handling is the default
    CWnd* permanent = nullptr;
    std::unique_ptr<CWnd> temporary;
    DWORD style = 0;
    DWORD exStyle = 0;
    UINT id = 0;
    HWND parent = nullptr;  // child windows
    HWND owner = nullptr;   // top-level windows
    CString text;
    CString className;  // the control class it was made of; empty for plain windows
    UINT classStyle = 0;
    COLORREF background = RGB(255, 255, 255);  // the erase colour
    bool erases = true;                        // WM_ERASEBKGND fills the background
    HCURSOR cursor = nullptr;                  // the class cursor; nullptr: the arrow
    WindowDefault extraDefault;
    HFONT font = nullptr;  // WM_SETFONT; not owned
    HICON icons[2]{};      // WM_SETICON: ICON_SMALL, ICON_BIG; not owned
    WNDPROC procedure = nullptr;  // put in front by SetWindowLongPtr(GWLP_WNDPROC)

    QRect geometry;           // the widget's geometry as last applied or seen
    QMargins frame;           // the non-client area around the client area
    QImage buffer;            // the back buffer of the whole window
    QRegion update;           // client coordinates
    bool erasePending = false;
    bool framePending = false;
    SCROLLINFO scroll[2]{};   // SB_HORZ, SB_VERT
    bool scrollShown[2]{};
    int delivering = 0;       // messages being handled right now
    bool destroying = false;
    bool zoomed = false;
    bool iconic = false;
    QRect normalRect;         // the window rectangle when restored
    QPointer<QMenuBar> menuBar;  // the visible menu bar of a top-level window
    bool inactiveCaption = false;
    // Where the window manager's frame of a top-level window was placed;
    // kept until the window shows with its frame.
    std::optional<QPoint> framePosWanted;  // an own caption drawn as not active (a child frame behind another)

    QRect ClientRect() const;  // in window coordinates
};

// The record of a live handle, or nullptr.
WindowRecord* Lookup(HWND hWnd);
// The record of a widget that is a window itself, or nullptr.
WindowRecord* LookupWidget(const QObject* widget);
// The record of the window the widget belongs to (itself or an ancestor).
WindowRecord* LookupWidgetOrAncestor(const QObject* widget);
// Enters a widget into the table and issues its handle.
WindowRecord& Insert(QWidget* widget);
void Erase(HWND hWnd);
// Handles in the order they were made.
std::vector<HWND> AllWindows();
std::vector<HWND> ChildrenOf(HWND hWnd);

// Makes a window around a Qt control (dialog templates, controls): sends
// the creation messages like CreateEx. nullptr on failure.
HWND CreateWidgetWindow(QWidget* widget, DWORD exStyle, DWORD style, const RECT& rect,
                        HWND parent, UINT id, CWnd* permanent);

// Hands a message to the window's procedure: the one put in front, else the
// standard procedure.
LRESULT Deliver(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
// The window's own handling: its permanent object or its default procedure.
LRESULT StandardProcedure(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
// The message being delivered right now (for CWnd::Default); false when none.
bool CurrentDelivery(HWND& hwnd, UINT& message, WPARAM& wParam, LPARAM& lParam);
// Creates a window record around the widget for the creation parameters and
// sends the creation messages. nullptr when creation failed (the window is
// destroyed again then).
HWND CreateRecordWindow(QWidget* widget, CREATESTRUCT& cs, CWnd* permanent, bool control);
// The default processing of a message (DefWindowProc).
LRESULT DefaultProcedure(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

// While a Qt input event is being translated: its messages that reach
// DefWindowProc let the event through to the widget's own Qt handling.
class QtDefaultScope {
public:
    QtDefaultScope(HWND hWnd, UINT message);
    ~QtDefaultScope();
    QtDefaultScope(const QtDefaultScope&) = delete;
    QtDefaultScope& operator=(const QtDefaultScope&) = delete;
    bool Reached() const { return m_reached; }
    // Called by the default procedure: true when this scope took the message.
    static bool Take(HWND hWnd, UINT message);

private:
    HWND m_hwnd;
    UINT m_message;
    bool m_reached = false;
    QtDefaultScope* m_outer;
};

// Non-client layout and scroll bars.
QMargins DefaultFrame(const WindowRecord& record);
int DefaultHitTest(const WindowRecord& record, POINT screen);
void PaintDefaultFrame(WindowRecord& record);
// Applies the frame a WM_NCCALCSIZE answers for the current geometry.
void RecalcFrame(WindowRecord& record);
// Offers a non-client button press to the window scroll bars: sends the
// WM_HSCROLL/WM_VSCROLL codes.
bool ScrollBarClick(WindowRecord& record, int hitTest, POINT screen);
// While the thumb of a window scroll bar is dragged, the mouse moves and the
// release belong to it: SB_THUMBTRACK, then SB_THUMBPOSITION and SB_ENDSCROLL.
bool ScrollThumbTracking();
void ScrollThumbMove(POINT screen);
void ScrollThumbRelease(POINT screen);
void EndScrollThumbTracking();
// A button press on the caption or the sizing border of a child window
// starts moving or sizing it; the mouse moves and the release belong to it.
bool BeginFrameDrag(WindowRecord& record, int hitTest, POINT screen);
bool FrameDragTracking();
void FrameDragMove(POINT screen);
void FrameDragRelease(POINT screen);

// Painting.
void ResizeBuffer(WindowRecord& record);
// Sends WM_NCPAINT, WM_ERASEBKGND and WM_PAINT for what is invalid.
void PaintPending(HWND hWnd);
// Shows the back buffer on the screen (a Qt repaint later).
void Present(WindowRecord& record);

// Screen position of the window's (0, 0) and of its client area's. A
// top-level window's (0, 0) is its window manager frame's corner; what the
// layer draws itself (the menu bar, own borders) starts at the widget's.
QPoint WindowOrigin(const WindowRecord& record);
QPoint WidgetOrigin(const WindowRecord& record);
QPoint ClientOrigin(const WindowRecord& record);
// The client area's top-left in the parent's client coordinates (the
// screen for top-level windows): what WM_MOVE carries.
POINT ClientPositionInParent(const WindowRecord& record);
// Gives the widget the window rectangle (parent client coordinates, or the
// screen for top-level windows) without sending anything.
void PlaceWidget(WindowRecord& record, const QRect& windowRect);
// The window rectangle in the parent's client coordinates (screen for
// top-level windows).
QRect WindowRectInParent(const WindowRecord& record);
// After a top-level window placed while hidden shows: once its window
// manager frame is there, the frame is moved where the window was placed.
void KeepFramePosition(HWND hWnd);
// A top-level window rectangle moved (and cut) onto the nearest screen's
// work area when its caption lies on no screen; a caption above its
// screen's top edge comes down to it.
RECT OntoScreen(const RECT& rect);
// Qt moved or resized the widget (the window manager): the messages follow.
void SyncGeometryFromQt(HWND hWnd);

// The permanent objects from the window up to its top-level window offer
// the message to PreTranslateMessage; true when one consumed it.
bool WalkPreTranslate(MSG& msg);

// The widget class of plain windows: paints its back buffer.
class WindowWidget : public QWidget {
public:
    explicit WindowWidget(QWidget* parent);

protected:
    void paintEvent(class QPaintEvent* event) override;
};

}  // namespace ui

// The layer's way to the protected members of CWnd.
struct WndAccess {
    static void PostNcDestroy(CWnd& wnd) { wnd.PostNcDestroy(); }
};

