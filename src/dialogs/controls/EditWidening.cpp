#include "dialogs/controls/EditWidening.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/Font.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/controls/Edit.h"

#include <algorithm>

void WidenEditToText(CEdit& edit) {
    CWnd* parent = edit.GetParent();
    if (parent == nullptr) {
        return;
    }
    CString text;
    edit.GetWindowText(text);
    CSize extent;
    {
        CClientDC dc(&edit);
        CFont* font = edit.GetFont();
        CFont* old = font != nullptr ? dc.SelectObject(font) : nullptr;
        extent = dc.GetTextExtent(text);
        if (old != nullptr) {
            dc.SelectObject(old);
        }
    }
    CRect rect;
    edit.GetWindowRect(&rect);
    parent->ScreenToClient(&rect);
    CRect parentClient;
    parent->GetClientRect(&parentClient);
    const int wanted = extent.cx + kEditTextMargin;
    if (wanted <= rect.Width()) {
        return;
    }
    const int right = std::min(int(parentClient.right), int(rect.left) + wanted);
    if (right > rect.right) {
        edit.SetWindowPos(nullptr, 0, 0, right - rect.left, rect.Height(),
                          SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}
