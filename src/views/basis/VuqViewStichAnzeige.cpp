// The stitch display settings every design view offers: the length from
// which stitches are drawn dashed, the length from which they are hidden,
// and whether the moves after a thread cut are hidden. They hold for the
// whole program; a change redraws every view of the design.

#include "views/basis/VuqView.h"

#include <cstdio>

#include "model/ProgrammHilfen.h"
#include "model/StichObject.h"
#include "platform/ui/app/CmdUI.h"
#include "views/undo/stichdaten/DialogCommands.h"

namespace {

constexpr UINT kStichAnzeigeDialogStricheln = 814;
constexpr UINT kStichAnzeigeDialogAusblenden = 846;
constexpr UINT kStichAnzeigeTextStricheln = 2118;
constexpr UINT kStichAnzeigeTextAusblenden = 2137;
constexpr double kStichAnzeigeEinheitenProMm = 10.0;

// The menu item with its label and the value in mm.
void StichAnzeigeText(CCmdUI* pCmdUI, UINT label, int wert) {
    char text[96];
    std::snprintf(text, sizeof text, "%s %.1f mm", static_cast<const char*>(LoadResString(label)),
                  wert / kStichAnzeigeEinheitenProMm);
    pCmdUI->SetText(text);
}

}  // namespace

void CVuqView::ZeichneAlleNeu() {
    OnUpdate(nullptr, kHinweisAusdehnung, nullptr);
    BroadcastUpdate(this, kHinweisAusdehnung, nullptr);
}

void CVuqView::OnSticheStricheln() {
    StichdatenDialoge* dialoge = GetStichdatenDialoge();
    int wert = CStichObject::GetMaximalerStich();
    if (dialoge != nullptr && dialoge->Stichlaenge(this, kStichAnzeigeDialogStricheln, wert)) {
        CStichObject::SetMaximalerStich(wert);
        ZeichneAlleNeu();
    }
}

void CVuqView::OnUpdateSticheStricheln(CCmdUI* pCmdUI) {
    pCmdUI->Enable(TRUE);
    StichAnzeigeText(pCmdUI, kStichAnzeigeTextStricheln, CStichObject::GetMaximalerStich());
}

void CVuqView::OnSticheAusblenden() {
    StichdatenDialoge* dialoge = GetStichdatenDialoge();
    int wert = CStichObject::GetSticheAusblendenAb();
    if (dialoge != nullptr && dialoge->Stichlaenge(this, kStichAnzeigeDialogAusblenden, wert)) {
        CStichObject::SetSticheAusblendenAb(wert);
        ZeichneAlleNeu();
    }
}

void CVuqView::OnUpdateSticheAusblenden(CCmdUI* pCmdUI) {
    pCmdUI->Enable(TRUE);
    StichAnzeigeText(pCmdUI, kStichAnzeigeTextAusblenden, CStichObject::GetSticheAusblendenAb());
}

void CVuqView::OnFadenschneidenAusblenden() {
    CStichObject::SetFadenschneidenAusblenden(CStichObject::IsFadenschneidenAusblenden() ? FALSE : TRUE);
    ZeichneAlleNeu();
}

void CVuqView::OnUpdateFadenschneidenAusblenden(CCmdUI* pCmdUI) {
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(CStichObject::IsFadenschneidenAusblenden() ? 1 : 0);
}
