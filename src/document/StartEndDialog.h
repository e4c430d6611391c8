#pragma once
// The start-and-end-point dialog as the design document asks for it before
// saving: the dialogs layer installs the dialog; until then (and whenever a
// hook answers it at once) the request goes through the modal hook, so that
// nothing ever waits for a user who is not there.

#include "platform/core/Rect.h"
#include "platform/core/Types.h"

// The values the dialog edits, as the document stores them.
struct StartEndWerte {
    int startModus = 0;
    int endModus = 0;  // the rule with the flag bits 12-14
    CPoint startPunkt;
    CPoint endOffset;
    bool operator==(const StartEndWerte&) const = default;
};

// The dialog's template id.
constexpr UINT kStartEndDialogId = 819;

// Shows the dialog on the values; IDOK (the values edited) or IDCANCEL.
using StartEndDialogFn = INT_PTR (*)(StartEndWerte& werte);
// Installs the dialog (null: none); the previous one.
StartEndDialogFn SetStartEndDialog(StartEndDialogFn dialog);
// The installed dialog; without one, the modal hook's answer (IDCANCEL
// when nobody answers).
INT_PTR FuehreStartEndDialog(StartEndWerte& werte);
