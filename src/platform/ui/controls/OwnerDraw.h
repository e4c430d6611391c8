#pragma once
// Owner drawing: a control asks its parent to draw an item (WM_DRAWITEM)
// on a context over an image of the item; a parent that leaves the message
// to its default processing hands it to the control's own object
// (reflection).

#include "platform/ui/controls/ControlStyles.h"

#include <QImage>
#include <QRect>
#include <functional>

namespace ui {

// Draws one item of the control through WM_DRAWITEM and returns the image;
// `base` (may be nullptr) is what the item showed before (selection and
// focus actions draw over it), else the control's background colour.
QImage DrawOwnerItem(HWND control, UINT type, UINT itemId, UINT action, UINT state,
                     DWORD_PTR itemData, const QRect& itemRect, const QImage* base);

// The default processing of WM_DRAWITEM, WM_MEASUREITEM, WM_COMPAREITEM and
// WM_DELETEITEM at a parent: the control's object handles it (OnChildNotify).
// True when it did.
bool ReflectToControl(HWND parent, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

// The height of one item of a variable-height owner-drawn control
// (WM_MEASUREITEM with the item's index and data); `height` when nobody
// answers or the answer is outside 1 to 255.
int MeasureOwnerItem(HWND control, UINT type, UINT index, DWORD_PTR data, int height);

// Where a new item goes in a sorted owner-drawn control without strings:
// the owner compares it (WM_COMPAREITEM, item 1 = the new one, index -1)
// with the items in order; it goes before the first it does not follow.
// `dataAt` gives an existing item's data.
int SortedOwnerPosition(HWND control, UINT type, DWORD_PTR newData, int count,
                        const std::function<DWORD_PTR(int)>& dataAt);

// Asks the parent for the height of an owner-drawn control's items
// (WM_MEASUREITEM); `height` is kept when nobody answers.
void MeasureOwnerItems(HWND control, UINT type, int& height);

}  // namespace ui
