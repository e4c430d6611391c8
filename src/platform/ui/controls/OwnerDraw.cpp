#include "platform/ui/controls/OwnerDraw.h"

#include "platform/gdi/DC.h"
#include "platform/ui/WindowTable.h"

namespace ui {

QImage DrawOwnerItem(HWND control, UINT type, UINT itemId, UINT action, UINT state,
                     DWORD_PTR itemData, const QRect& itemRect, const QImage* base) {
    WindowRecord* r = Lookup(control);
    QImage image = base != nullptr && base->size() == itemRect.size()
                       ? base->copy()
                       : QImage(itemRect.size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    if (base == nullptr || base->size() != itemRect.size()) {
        image.fill(r != nullptr && !r->widget.isNull() ? r->widget->palette().color(QPalette::Base)
                                                       : QColor(Qt::white));
    }
    if (r == nullptr || r->parent == nullptr) {
        return image;
    }
    CDC dc;
    if (!dc.AttachImage(&image)) {
        return image;
    }
    // The context's origin is the item's corner: the item rectangle is
    // handed over in control coordinates, as the parent expects it.
    dc.SetViewportOrg(-itemRect.left(), -itemRect.top());
    DRAWITEMSTRUCT item{type,
                        r->id,
                        itemId,
                        action,
                        state,
                        control,
                        dc.GetSafeHdc(),
                        RECT{itemRect.left(), itemRect.top(), itemRect.right() + 1, itemRect.bottom() + 1},
                        itemData};
    ::SendMessage(r->parent, WM_DRAWITEM, WPARAM(r->id), reinterpret_cast<LPARAM>(&item));
    return image;
}

bool ReflectToControl(HWND parent, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    HWND control = nullptr;
    switch (message) {
    case WM_MEASUREITEM:
        // The record names the control only by its id.
        for (HWND child : ChildrenOf(parent)) {
            if (Lookup(child)->id == reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->CtlID) {
                control = child;
                break;
            }
        }
        break;
    case WM_DRAWITEM:
        control = reinterpret_cast<DRAWITEMSTRUCT*>(lParam)->hwndItem;
        break;
    case WM_COMPAREITEM:
        control = reinterpret_cast<COMPAREITEMSTRUCT*>(lParam)->hwndItem;
        break;
    default:
        return false;
    }
    CWnd* object = CWnd::FromHandlePermanent(control);
    return object != nullptr && object->OnChildNotify(message, wParam, lParam, result);
}

int SortedOwnerPosition(HWND control, UINT type, DWORD_PTR newData, int count,
                        const std::function<DWORD_PTR(int)>& dataAt) {
    // The user's default locale, as the system passes it.
    constexpr DWORD kUserDefaultLocale = 0x0400;
    const WindowRecord* r = Lookup(control);
    if (r == nullptr || r->parent == nullptr) {
        return count;
    }
    const HWND parent = r->parent;
    const UINT id = r->id;
    int index = 0;
    while (index < count) {
        COMPAREITEMSTRUCT compare{type, id, control, UINT(-1), newData, UINT(index), dataAt(index), kUserDefaultLocale};
        if (::SendMessage(parent, WM_COMPAREITEM, WPARAM(id), reinterpret_cast<LPARAM>(&compare)) < 0) {
            break;
        }
        ++index;
    }
    return index;
}

int MeasureOwnerItem(HWND control, UINT type, UINT index, DWORD_PTR data, int height) {
    const WindowRecord* r = Lookup(control);
    if (r == nullptr || r->parent == nullptr) {
        return height;
    }
    MEASUREITEMSTRUCT measure{type, r->id, index, UINT(r->widget.isNull() ? 0 : r->widget->width()), UINT(height),
                              data};
    ::SendMessage(r->parent, WM_MEASUREITEM, WPARAM(r->id), reinterpret_cast<LPARAM>(&measure));
    return measure.itemHeight > 0 && measure.itemHeight < 256 ? int(measure.itemHeight) : height;
}

void MeasureOwnerItems(HWND control, UINT type, int& height) {
    WindowRecord* r = Lookup(control);
    if (r == nullptr || r->parent == nullptr) {
        return;
    }
    MEASUREITEMSTRUCT measure{type, r->id, 0, UINT(r->widget.isNull() ? 0 : r->widget->width()), UINT(height), 0};
    ::SendMessage(r->parent, WM_MEASUREITEM, WPARAM(r->id), reinterpret_cast<LPARAM>(&measure));
    if (measure.itemHeight > 0 && measure.itemHeight < 256) {
        height = int(measure.itemHeight);
    }
}

}  // namespace ui
