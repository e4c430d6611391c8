// "Muster&kopf": the design's header shown, its head distance and minimum
// stitch length changed; a change marks the design modified.

#include <cstdlib>

#include "document/EditDoc.h"
#include "document/MusterkopfDialog.h"
#include "model/EingabeKontext.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalHook.h"

namespace {

// While this is null, FuehreMusterkopfDialog asks through ui::AskUser instead.
MusterkopfDialogFn g_MusterkopfDialog = nullptr;
// Extents are held in tenths of a millimetre: a width of 1234 is shown as 123.4 mm.
constexpr double kMusterkopfEinheitenProMm = 10.0;

}  // namespace

// Hands back the previous function so that a caller can put it back afterwards; null restores the
// standard request.
MusterkopfDialogFn SetMusterkopfDialog(MusterkopfDialogFn dialog) {
    const MusterkopfDialogFn vorher = g_MusterkopfDialog;
    g_MusterkopfDialog = dialog;
    return vorher;
}

INT_PTR FuehreMusterkopfDialog(MusterkopfWerte& werte) {
    if (g_MusterkopfDialog != nullptr) {
        return g_MusterkopfDialog(werte);
    }
    // The request carries no header values, so on this way werte comes back as it went in.
    ui::ModalRequest request;
    request.kind = ui::ModalKind::Dialog;
    request.id = kMusterkopfDialogId;
    request.caption = "Musterkopf";
    request.cancelAnswer = IDCANCEL;
    return ui::AskUser(request, nullptr);
}

void CEdit_Doc::OnMusterkopf() {
    MusterkopfWerte werte;
    werte.name = GetAnzeigeName();
    CRect umriss(0, 0, 0, 0);
    GetBausteine().GetBoundRect(umriss, false);
    // A rectangle whose edges are swapped has a negative width or height, hence the absolute
    // value.
    werte.breiteMm = std::abs(umriss.Width()) / kMusterkopfEinheitenProMm;
    werte.hoeheMm = std::abs(umriss.Height()) / kMusterkopfEinheitenProMm;
    CEingabeKontext zaehler(&GetAnfangszustand());
    werte.stiche = GetStichfolgeListe().WalkToBlock(&zaehler, nullptr, true);
    werte.startNadel = GetAnfangszustand().GetNadel();
    werte.kopfabstand = GetKopfabstand();
    werte.minimalerStich = GetMinimalerStichDesign();
    // Copied before the dialog runs, because the dialog edits werte in place.
    const MusterkopfWerte vorher = werte;
    if (FuehreMusterkopfDialog(werte) != IDOK) {
        return;
    }
    // SetKopfabstand marks the design modified itself when the value changes.
    SetKopfabstand(werte.kopfabstand);
    // The setter runs only for a changed value, and the design is marked modified only if the
    // setter accepts it.
    if (werte.minimalerStich != vorher.minimalerStich && SetMinimalerStichDesign(werte.minimalerStich)) {
        SetModifiedFlag(TRUE);
    }
}
