#pragma once
// Tool tips: a window that enabled them asks OnToolHitTest for the tool
// under the mouse; the tool's text is the one it gives, or asked for with
// WM_NOTIFY TTN_NEEDTEXTA and then TTN_NEEDTEXTW (ON_NOTIFY_EX_RANGE
// handlers), or else the text after "\n" of the string of the tool's id
// (a control's id for TTF_IDISHWND tools).

#include "platform/core/Rect.h"
#include "platform/core/String.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/ui/UiTypes.h"

#include <cstdint>

class CWnd;
class QString;

constexpr UINT TTN_NEEDTEXTA = 0u - 520u;
constexpr UINT TTN_NEEDTEXTW = 0u - 530u;
constexpr UINT TTF_IDISHWND = 0x0001;
constexpr UINT TTF_CENTERTIP = 0x0002;
constexpr UINT TTF_SUBCLASS = 0x0010;
constexpr UINT TTF_NOTBUTTON = 0x80000000;
// The tool's text comes by request (TTN_NEEDTEXT).
inline LPSTR const LPSTR_TEXTCALLBACK = reinterpret_cast<LPSTR>(intptr_t(-1));

struct TOOLINFO {
    UINT cbSize;
    UINT uFlags;
    HWND hwnd;        // the window the requests go to
    UINT_PTR uId;     // the tool's id, or its window with TTF_IDISHWND
    RECT rect;
    struct HINSTANCE__* hinst;
    // LPSTR_TEXTCALLBACK, or a text from malloc that the layer frees.
    LPSTR lpszText;
    LPARAM lParam;
};

struct TOOLTIPTEXTA {
    NMHDR hdr;
    LPSTR lpszText;   // a text of the handler's, or nullptr for szText
    char szText[80];
    struct HINSTANCE__* hinst;
    UINT uFlags;
    LPARAM lParam;
};

struct TOOLTIPTEXTW {
    NMHDR hdr;
    WCHAR* lpszText;
    WCHAR szText[80];
    struct HINSTANCE__* hinst;
    UINT uFlags;
    LPARAM lParam;
};

namespace ui {

// The tip of the tool under a client point of the window, empty when none.
CString ToolTipTextAt(CWnd* pWnd, CPoint point);
// A tip as the tool-tip control shows it: "&&" is one "&", a single "&"
// (a mnemonic mark) is not shown.
QString ShownToolTip(const CString& text);
// Whether the window enabled its tool tips.
bool ToolTipsEnabled(HWND hWnd);

}  // namespace ui
