// The design status pane (6): while measuring, the measured vector; in the
// stitch-data and reference-point modes, the current stitch of the total;
// otherwise the size of the design blocks and the stitch count.

#include "views/edit/EditView.h"

#include <cmath>
#include <cstdio>

#include "document/EditDoc.h"
#include "model/EingabeKontext.h"
#include "model/blocks/liste/BausteinList.h"
#include "platform/ui/app/CmdUI.h"

namespace {

// Design units are 0.1 mm.
constexpr double kEinheitenProMmStatus = 10.0;

}  // namespace

void CEdit_View::OnUpdateGroessenStatus(CCmdUI* pCmdUI) {
    pCmdUI->Enable(TRUE);
    CEdit_Doc* doc = GetEditDoc();
    if (doc == nullptr) {
        pCmdUI->SetText("");
        return;
    }
    char text[96];
    CFloatVect strecke;
    if (GetLaengenmessung(&strecke)) {
        const double dx = strecke.x;
        const double dy = strecke.y;
        std::snprintf(text, sizeof text, "D:%.1f   X:%.1f   Y:%.1f ",
                      std::hypot(dx, dy) / kEinheitenProMmStatus, dx / kEinheitenProMmStatus,
                      dy / kEinheitenProMmStatus);
        pCmdUI->SetText(text);
        return;
    }
    CEingabeKontext zaehler(&doc->GetAnfangszustand());
    const long gesamt = doc->GetStichfolgeListe().WalkToBlock(&zaehler, nullptr, true);
    CEingabeKontext* eingabe = GetEingabeKontext();
    if ((IsStichModus(false) || IsKoordinatenModus(false)) && eingabe != nullptr) {
        std::snprintf(text, sizeof text, "%ld - %ld", long(eingabe->GetStichNummer()), gesamt);
        pCmdUI->SetText(text);
        return;
    }
    CRect umriss(0, 0, 0, 0);
    doc->GetBausteine().GetBoundRect(umriss, false);
    std::snprintf(text, sizeof text, "%.1f x %.1f mm #%ld",
                  std::abs(umriss.Width()) / kEinheitenProMmStatus,
                  std::abs(umriss.Height()) / kEinheitenProMmStatus, gesamt);
    pCmdUI->SetText(text);
}
