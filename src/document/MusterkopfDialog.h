#pragma once
// The seam of the design header dialog ("Muster&kopf"): what the design's
// header tells about it, and the two header values the user may change.
// The program installs its dialog; without one the request goes to the
// modal hook.

#include "platform/core/String.h"
#include "platform/ui/UiTypes.h"

constexpr UINT kMusterkopfDialogId = 862;

struct MusterkopfWerte {
    CString name;
    double breiteMm = 0.0;
    double hoeheMm = 0.0;
    long stiche = 0;
    int startNadel = 1;
    // Changeable: the head distance of multi-head machines (header units)
    // and the minimum stitch length (0.1 mm, 1 to 255).
    int kopfabstand = 0;
    int minimalerStich = 5;
};

using MusterkopfDialogFn = INT_PTR (*)(MusterkopfWerte& werte);
// Installs the dialog (nullptr: none) and returns the previous one.
MusterkopfDialogFn SetMusterkopfDialog(MusterkopfDialogFn dialog);
// IDOK when the user confirmed the (possibly changed) values.
INT_PTR FuehreMusterkopfDialog(MusterkopfWerte& werte);
