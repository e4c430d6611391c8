#pragma once
// The private messages between the kit's controls and the windows they
// report to (wParam the control id unless said otherwise).

#include "platform/core/Types.h"
#include "platform/ui/UiTypes.h"

enum ControlNotice : UINT {
    UM_CTRL_ENTERED = 1125,  // pointer or focus entered
    UM_CTRL_LEFT = 1126,     // pointer or focus left (wParam 0)
    UM_CTRL_PRESS = 1127,    // a button's press or step; a box's validate or step request
    UM_CTRL_ESCAPE = 1128,
    UM_CTRL_ENTER = 1129,       // Enter with a valid value
    UM_CTRL_FOCUS_LOST = 1130,  // focus lost with a valid value
    UM_CTRL_FOCUS_GAINED = 1131,
    UM_NAV_ENTER = 1136,         // Enter in a key-navigation edit
    UM_NAV_FOCUS_LOST = 1137,    // lParam: the window getting the focus
    UM_NAV_FOCUS_GAINED = 1138,  // lParam: the window losing the focus
    UM_RANGE_ERROR = 1139,       // lParam 0 detected, 1 the user has been warned
    UM_CTRL_RELEASED = 1140,     // lParam: the mouse key flags
    UM_NAVIGATE = 1141,          // lParam 1 backwards, 0 forwards
    UM_RBUTTON_DOWN = 1149,
    UM_RBUTTON_UP = 1150,
    UM_TAB_STEP = 1153,  // Tab, Up or Down with a valid value, before the focus moves
    // The rename edit and the drag-sort list box.
    UM_RENAME_ENDED = 0x464,    // wParam the item index, lParam the new text or 0 when cancelled
    UM_DRAGSORT_MOVED = 1148,   // items moved (lParam 0)
    UM_DRAGSORT_LBUTTON = 1152, // left button pressed (lParam the point, list client coordinates)
};

// wParam of a step request to a numeric box: the arrows' control ids.
constexpr WPARAM kStepUp = 0xFFFF;
constexpr WPARAM kStepDown = 0xFFFE;
