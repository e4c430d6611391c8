// Making a contour point or a stitch-direction curve of a complex fill current.
#include "model/outline/punkte/PunktWahl.h"

#include "geometry/Spline.h"

namespace konturwahl {

void NimmPunkt(COutlineObject& fill, CEingabeKontext* context, KonturNr k, int index) {
    EditAuswahl& a = context->m_EditAuswahl;
    Setze(a, k);
    a.m_Teilungslinie = 0;
    a.m_Stichlage = 0;
    a.m_Schnitt = 0;
    a.m_PunktIndex = index;
    const CSFloatVectArray* kontur = Kontur(fill, k);
    // Setze has already run, so IstLagelinie judges the newly chosen contour. An index outside the
    // contour is still stored as current; it only leaves the next point's kind as it was.
    if (index >= 0 && index < kontur->GetSize() && !IstLagelinie(a)) {
        FormVon(context, kontur->GetAt(index));
    }
}

bool GetLagenPunkte(COutlineObject& fill, int n, CFloatVect& start, CFloatVect& ende) {
    CSFloatVectArray* kontur = nullptr;
    CLageOutl* lage = fill.GetStichlagekurve(n, &kontur, nullptr, nullptr);
    // With fewer than two points there is no curve to place the ends on, so start and ende stay
    // unwritten.
    if (lage == nullptr || kontur == nullptr || kontur->GetSize() < 2) {
        return false;
    }
    CSpline spline;
    spline.Create(*kontur, CSpline::OptionClosed, -1, -1);
    return lage->GetPunkte(spline, start, ende);
}

bool WaehleLage(COutlineObject& fill, CEingabeKontext* context, int n) {
    EditAuswahl& a = context->m_EditAuswahl;
    // Compared before m_Stichlage is overwritten, because the old curve's contour decides whether
    // the view must be redrawn.
    const bool andereKontur =
        fill.GetKonturDerStichlagekurve(a.m_Stichlage) != fill.GetKonturDerStichlagekurve(n);
    a.m_Stichlage = n;
    context->m_bErsterPunktAusstehend = 0;
    context->m_bSonderlage = fill.IsSonderlage(n) ? 1 : 0;
    if (andereKontur) {
        context->InvalidateView();
    }
    return true;
}

}  // namespace konturwahl
