// The outline parameter embedded in a complex fill: it holds the contours of
// the complex fill's record as checked curves with their inset curves, which
// the complex fill's underlay and contour travel follow.

#include "plenmora/parameters/OutlineParameter.h"
#include "plenmora/records/FillStructs.h"

void COutlineParameter::LoadFromCx(CxOutlineStruct& record) {
    CFlaechenParameter::Load(record);
    m_pAussenKontur = &record.m_AussenKontur;
    m_pNebenKonturen = &record.m_NebenKonturen;
    m_pLoecher = &record.m_Loecher;

    AddKonturKurven(false);
    if (!PruefeKurven(m_Kurven)) {
        return;
    }
    // A candidate that crosses a curve does not count as enclosing it.
    SucheUmgebendeKurven(true);
    BereinigeKurven();
    SetzeFuellKurven();
    BerechneInnenkonturen(m_Kurven, InnenkonturModus::Schiene);
}
