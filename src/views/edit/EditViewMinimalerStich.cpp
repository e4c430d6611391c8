// The design's minimum stitch of the automatic programs (33023): the
// dialog, preset with the design's value, writes the program setting; the
// design keeps the value in its header, without an undo step.

#include <cstdio>

#include "document/EditDoc.h"
#include "model/ProgrammHilfen.h"
#include "platform/ui/app/CmdUI.h"
#include "views/edit/EditView.h"
#include "views/undo/stichdaten/DialogCommands.h"

namespace {

constexpr UINT kMinimalerStichDialog = 813;
constexpr UINT kMinimalerStichText = 2119;
constexpr double kMinimalerStichEinheitenProMm = 10.0;

}  // namespace

void CEdit_View::OnMinimalerStich() {
    CEdit_Doc* doc = GetEditDoc();
    StichdatenDialoge* dialoge = GetStichdatenDialoge();
    if (doc == nullptr || dialoge == nullptr) {
        return;
    }
    int wert = doc->GetMinimalerStichDesign();
    if (dialoge->Stichlaenge(this, kMinimalerStichDialog, wert) && wert != doc->GetMinimalerStichDesign() &&
        doc->SetMinimalerStichDesign(wert)) {
        doc->SetModifiedFlag(TRUE);
    }
}

void CEdit_View::OnUpdateMinimalerStich(CCmdUI* pCmdUI) {
    CEdit_Doc* doc = GetEditDoc();
    pCmdUI->Enable(doc != nullptr);
    if (doc == nullptr) {
        return;
    }
    char text[96];
    std::snprintf(text, sizeof text, "%s %.1f mm",
                  static_cast<const char*>(LoadResString(kMinimalerStichText)),
                  doc->GetMinimalerStichDesign() / kMinimalerStichEinheitenProMm);
    pCmdUI->SetText(text);
}
