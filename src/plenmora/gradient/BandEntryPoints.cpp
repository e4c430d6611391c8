// The entry points the colour-gradient fill calls for one band: preparing the
// band's contours, and the travels along and between them.

#include "geometry/Spline.h"
#include "platform/core/Array.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/curves/CurveList.h"
#include "plenmora/gradient/VerlaufsBandRecord.h"
#include "plenmora/parameters/OutlineParameter.h"
#include "plenmora/records/FillStructs.h"

namespace {

// The status a band whose struct could not be loaded reports.
constexpr int32_t kLadenFehlgeschlagen = -100;

// Whether pos names a segment of curve's first rail.
bool AufErsterSchiene(const CCurveElement& curve, const CSplinePos& pos) {
    return curve.m_pFirstRail != nullptr && pos.segment >= 0 &&
           pos.segment < curve.m_pFirstRail->GetSegmentCount();
}

}  // namespace

CSplinePos COutlineParameter::InKurvenSinn(const CCurveElement& curve, const CSplinePos& pos) {
    if (!curve.IsUmgekehrt()) {
        return pos;
    }
    const int segment = curve.m_pFirstRail->GetSegmentCount() - pos.segment - 1;
    return CSplinePos(curve.m_pFirstRail->GetSegmentLength(segment) - pos.t, segment, pos.tag);
}

bool COutlineParameter::BereiteVerlaufsBandVor(Outlinestruct& record,
                                               CSFloatVectArray& /*output*/) {
    // Whatever ends the loading, the band reports it instead of passing it
    // on to the gradient fill.
    try {
        LoadOutline(record);
    } catch (...) {
        record.m_FehlerKontur = 0;
        record.m_FehlerPunkt = 0;
        record.m_Status = kLadenFehlgeschlagen;
        return false;
    }
    AddKonturKurven(false);
    if (!PruefeKurven(m_Kurven)) {
        ClearStiche();
        return false;
    }
    SucheUmgebendeKurven(false);
    BereinigeKurven();
    SetzeFuellKurven();
    BerechneInnenkonturen(m_Kurven, InnenkonturModus::Schiene);
    return true;
}

bool COutlineParameter::FahreVerlaufsKontur(int32_t nr, CSplinePos from, CSplinePos to, int32_t k,
                                            const CFloatVect& first, uint8_t firstFlag,
                                            const CFloatVect& second, uint8_t secondFlag) {
    const CCurveElement* curve = FindeKurveGenau(nr);
    // Positions off the curve come from outside and would index no segment.
    if (curve == nullptr || curve->m_pSecondRail == nullptr || !AufErsterSchiene(*curve, from) ||
        !AufErsterSchiene(*curve, to)) {
        return false;
    }
    if (curve->IsUmgekehrt()) {
        from = InKurvenSinn(*curve, from);
        to = InKurvenSinn(*curve, to);
        k = -k;
    }
    AddKonturLaufMitAbstand(curve->m_pSecondRail, curve->MapToSecondRail(from),
                            curve->MapToSecondRail(to), int16_t(k), firstFlag != 0, first,
                            secondFlag != 0, second);
    return true;
}

bool COutlineParameter::FahreZwischenVerlaufsKonturen(int32_t nr1, CSplinePos pos1, int32_t nr2,
                                                      CSplinePos pos2, int32_t valueA,
                                                      int32_t valueB) {
    const CCurveElement* a = FindeKurveGenau(nr1);
    const CCurveElement* b = FindeKurveGenau(nr2);
    if (a == nullptr || b == nullptr || !AufErsterSchiene(*a, pos1) ||
        !AufErsterSchiene(*b, pos2)) {
        return false;
    }
    return FahreGeradeOhneKreuzung(a, a->MapToSecondRail(InKurvenSinn(*a, pos1)), b,
                                   b->MapToSecondRail(InKurvenSinn(*b, pos2)), valueA != 0,
                                   valueB != 0);
}

bool COutlineParameter::FahreVerlaufsWeg(const VerlaufsBandRecord& band) {
    return FahreVerlaufsKontur(band.m_nKonturNr, band.m_Von, band.m_Bis, band.m_nRichtung,
                               band.m_Punkt1, band.m_bPunkt1, band.m_Punkt2, band.m_bPunkt2);
}
