#pragma once
// The stencil-name and frame-name dialogs as the design document asks for
// them when it saves a stencil or a frame. The dialogs layer installs the
// real dialogs; until then (and whenever a hook answers at once) the request
// goes through the modal hook, so nothing ever waits for a user who is not
// there. The preset name comes back unchanged then.

#include "platform/core/String.h"
#include "platform/core/Types.h"

// What the frame-name dialog edits: the frame's name and the library it goes
// into (the current library when the dialog opens).
struct RahmenNameWerte {
    CString name;
    CString bibliothek;
};

// Each shows its dialog on the values: IDOK (the values edited) or IDCANCEL.
using StencilNameDialogFn = INT_PTR (*)(CString& name);
using RahmenNameDialogFn = INT_PTR (*)(RahmenNameWerte& werte);
// Install a dialog (null: none); the previous one.
StencilNameDialogFn SetStencilNameDialog(StencilNameDialogFn dialog);
RahmenNameDialogFn SetRahmenNameDialog(RahmenNameDialogFn dialog);
// The installed dialog; without one, the modal hook's answer (IDCANCEL when
// nobody answers).
INT_PTR FuehreStencilNameDialog(CString& name);
INT_PTR FuehreRahmenNameDialog(RahmenNameWerte& werte);
