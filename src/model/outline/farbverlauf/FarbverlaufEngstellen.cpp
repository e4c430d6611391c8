// Narrow places of the gradient areas: where an interlock curve meets a
// contour at a flat angle, a bridge along a fill row cuts the wedge off.

#include <memory>

#include "fuellen/records/RasterlinienAbschnitt.h"
#include "geometry/Spline.h"
#include "model/outline/OutlineObject.h"
#include "model/outline/farbverlauf/Farbverlauf.h"

using namespace farbverlauf;

void COutlineObject::BerechneEngstellen(int, CSchnittpunktListe&, CBrueckenListe& connectors,
                                        CFarbVerlaufsGebietListe&, bool& error) {
    connectors.DeleteAll();
    error = false;
    if (m_FVMindestBreite == 0.0) {
        return;
    }
    // The bridges themselves are not built yet: the areas stay as the first
    // building made them.
}

CRasterlinienAbschnitt* COutlineObject::FindeNachbarabschnitt(
    const CRasterlinienAbschnitt& section, bool upward,
    const CRasterlinienAbschnListe& sections) const {
    const int32_t row = section.m_ZeilenNr + (upward ? 1 : -1);
    const CSFloatVectArray* a = GetKonturByIndex(section.m_KonturStart.tag);
    const CSFloatVectArray* b = GetKonturByIndex(section.m_KonturEnde.tag);
    if (a == nullptr || b == nullptr) {
        return nullptr;
    }
    const CSpline sa(*a, true);
    const CSpline sb(*b, true);
    CRasterlinienAbschnitt* best = nullptr;
    double bestD = kFern;
    for (POSITION pos = sections.GetHeadPosition(); pos != nullptr;) {
        CRasterlinienAbschnitt* x = sections.GetNext(pos);
        if (x == nullptr || x->m_ZeilenNr != row || x->m_KonturStart.tag != section.m_KonturStart.tag ||
            x->m_KonturEnde.tag != section.m_KonturEnde.tag) {
            continue;
        }
        const double gerade =
            std::min(sa.GetShortestDistanceBetweenPos(section.m_KonturStart, x->m_KonturStart),
                     sb.GetShortestDistanceBetweenPos(section.m_KonturEnde, x->m_KonturEnde));
        const double gekreuzt =
            std::min(sa.GetShortestDistanceBetweenPos(section.m_KonturStart, x->m_KonturEnde),
                     sb.GetShortestDistanceBetweenPos(section.m_KonturEnde, x->m_KonturStart));
        if (gerade < bestD && gerade < gekreuzt) {
            bestD = gerade;
            best = x;
        }
    }
    return best;
}
