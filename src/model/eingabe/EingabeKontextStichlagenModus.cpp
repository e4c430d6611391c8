// The edit level of a complex fill: points (0), stitch-direction curves (1)
// or cut lines (2), with the part selection carried between a contour and
// its curves.
#include "model/EingabeKontext.h"
#include "model/outline/OutlineObject.h"

namespace {

// No part of the fill other than a point of an anchored contour is selected.
bool NurVerankerteKontur(const EditAuswahl& a) {
    return a.m_Stichlage == 0 && a.m_Schnitt == 0 && a.m_Teilungslinie == 0 && a.m_Loch == 0 &&
           a.m_Insel == 0 && a.m_Lagelinie == 0 && a.m_Verzahnungslinie == 0;
}

}  // namespace

void CEingabeKontext::SetStichlagenModus(int mode, BOOL convert) {
    if (m_nStichlagenModus == mode) {
        return;
    }
    auto* fill = dynamic_cast<COutlineObject*>(m_pObject);
    if (convert && fill != nullptr) {
        EditAuswahl& a = m_EditAuswahl;
        if (mode == kModusStichlagen && m_nStichlagenModus == kModusPunkte && NurVerankerteKontur(a)) {
            a.m_Stichlage = fill->GetErsteStichlagekurveDerKontur(a.m_Nebenkontur);
            a.m_Nebenkontur = 0;
            a.m_PunktIndex = 0;
            m_bErsterPunktAusstehend = 0;
        } else if (mode == kModusPunkte && a.m_Stichlage > 0) {
            const int kontur = fill->GetKonturIndexDerStichlagekurve(a.m_Stichlage);
            a = EditAuswahl{};
            a.m_Nebenkontur = kontur < 0 ? 0 : kontur;
            m_bErsterPunktAusstehend = 0;
        } else {
            Reset(0);
        }
    }
    m_nStichlagenModus = mode;
    UpdateElementBlock();
}
