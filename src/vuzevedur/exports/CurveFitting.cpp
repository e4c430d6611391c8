#include "vuzevedur/Vuzevedur.h"
#include "vuzevedur/fitting/Corners.h"
#include "vuzevedur/fitting/FitChain.h"
#include "vuzevedur/fitting/Smoothing.h"
#include "vuzevedur/fitting/SplineReduction.h"

namespace {

// Every edge of the list in turn; the work arrays serve all of them.
template <class Step>
void JedeKante(CEDGE_RGBA_List& list, Step step) {
    CFitKette chain;
    POSITION pos = list.GetHeadPosition();
    while (pos != nullptr) {
        auto* edge = static_cast<CEDGE_RGBA*>(list.GetNext(pos));
        if (edge == nullptr || edge->m_pFirst == nullptr) {
            continue;
        }
        LadeKette(*edge, chain);
        step(*edge, chain);
        SchreibeKette(chain, *edge);
    }
}

}  // namespace

// The corner search, the smoothing and the spline reduction work on each edge
// alone, so each edge passes through all three before the next.
CEDGE_RGBA_List* DI_CurveFitting(CEDGE_RGBA_List* list, float /*unused*/, float tolerance,
                                 double /*unusedToo*/, double smoothing) {
    if (list == nullptr) {
        return nullptr;
    }
    try {
        CWhittakerGlaetter smoother;
        CSplineReduktion reduction(tolerance);
        JedeKante(*list, [&](CEDGE_RGBA& edge, CFitKette& chain) {
            CEckenSuche corners(chain);
            if (corners.Suche()) {
                edge.m_Flags = uint16_t(edge.m_Flags | kEdgeHasCorners);
            }
            GlaetteKette(chain, smoothing, smoother);
            reduction.Reduziere(chain, (edge.m_Flags & kEdgeHasCorners) != 0);
        });
    } catch (...) {
        // Out of memory: edges already fitted stay fitted, the others as traced.
    }
    return list;
}

void DI_SmoothEdges(CEDGE_RGBA_List* list, double smoothing) {
    if (list == nullptr) {
        return;
    }
    try {
        CWhittakerGlaetter smoother;
        JedeKante(*list, [&](CEDGE_RGBA&, CFitKette& chain) {
            GlaetteKette(chain, smoothing, smoother);
        });
    } catch (...) {
        // Out of memory: the edges keep what they had.
    }
}
