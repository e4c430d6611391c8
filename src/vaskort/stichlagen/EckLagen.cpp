// Corner layers: the ends of layers next to a corner of the contour are
// moved onto the corner, or a layer through the corner is added.

#include <algorithm>
#include <memory>

#include "geometry/TypedArrays.h"
#include "vaskort/konturen/Kontur.h"

namespace {

// A layer end moves onto a corner within this share of the shorter layer
// ...
constexpr double kEckenAnteil = 0.05;
// ... and a layer is marked as a corner layer within this much, at most.
constexpr double kEckenGrenze = 50.0;

}  // namespace

// Takes neighbouring layers as pairs (a, b) in two passes: the first treats the Pos2 ends, running
// from a to b, the second the Pos1 ends, running from b to a. For each corner in between it tries
// in turn to move the end x, to move the end y, to mark a layer that already ends close by, and
// last to add a layer.
void CKontur::EckLagenSetzen() {
    const CSpline& k = *m_Kurve;
    CSPArray ecken;
    EckenPositionen(ecken, false);
    for (int durchgang = 1; durchgang <= 2; ++durchgang) {
        POSITION pos = m_Stichlagen.GetHeadPosition();
        if (pos == nullptr) {
            return;
        }
        CLage* vorA = nullptr;
        CLage* a = m_Stichlagen.GetNext(pos);
        // Every added layer passes one corner: at most as many as corners.
        int neueLagen = 0;
        while (pos != nullptr) {
            CLage* b = m_Stichlagen.GetNext(pos);
            const CLage* nachB = pos != nullptr ? m_Stichlagen.GetAt(pos) : nullptr;
            int16_t s = 0;
            // Start and end layers may have no centre position (segment below 0), so a pair with
            // one of them is compared by the layers themselves.
            if (a->IstStart() || a->IstEnde() || b->IstStart() || b->IstEnde()) {
                s = Drehsinn(*a, *b);
            } else {
                s = VergleicheDrehungZwischen(a->m_MittelPos, b->m_MittelPos);
            }
            if (s == 0 && BeidseitigeDrehungZwischen(a->m_MittelPos, b->m_MittelPos)) {
                vorA = a;
                a = b;
                continue;
            }
            // Lengths 2000 and 800 give tol 40 and grenze 40; lengths 3000 and 2000 give tol 100
            // but grenze 50. Both stay fixed for the pair, even when a move below changes a
            // length.
            const double tol = kEckenAnteil * std::min(a->Laenge(k), b->Laenge(k));
            const double grenze = std::min(tol, kEckenGrenze);
            CLage* lx = durchgang == 1 ? a : b;
            CLage* ly = durchgang == 1 ? b : a;
            CSplinePos& x = durchgang == 1 ? a->m_Pos2 : b->m_Pos1;
            CSplinePos& y = durchgang == 1 ? b->m_Pos2 : a->m_Pos1;
            auto randLage = [](const CLage* l) { return l->IstStart() || l->IstEnde(); };
            CSPArray zwischen;
            PositionenZwischen(zwischen, k, x, y, ecken);
            CLage* eingefuegt = nullptr;
            for (int i = 0; i < zwischen.GetSize(); ++i) {
                const CSplinePos kp = zwischen.GetAt(i);
                // The chord tests of the two moves.
                auto xSehneFrei = [&] {
                    if (durchgang == 1) {
                        return vorA == nullptr || !SehneAusserhalb(a->m_Pos1, kp, *vorA, *b);
                    }
                    return nachB == nullptr || !SehneAusserhalb(kp, b->m_Pos2, *a, *nachB);
                };
                // Not the mirror of xSehneFrei: without a neighbour beyond ly this move is
                // refused, while x may move without one.
                auto ySehneFrei = [&] {
                    if (durchgang == 1) {
                        return nachB != nullptr && !SehneAusserhalb(b->m_Pos1, kp, *a, *nachB);
                    }
                    return vorA != nullptr && !SehneAusserhalb(kp, a->m_Pos2, *vorA, *b);
                };
                if (!randLage(lx) && k.GetDistanceBetweenPos(x, kp, 1) < tol && xSehneFrei()) {
                    lx->m_Art |= CLage::Ecke;
                    x = kp;
                    continue;
                }
                if (!randLage(ly) && k.GetDistanceBetweenPos(kp, y, 1) < tol && ySehneFrei()) {
                    ly->m_Art |= CLage::Ecke;
                    y = kp;
                    continue;
                }
                const double d1 = k.GetDistanceBetweenPos(x, kp, 1);
                const double d2 = k.GetDistanceBetweenPos(kp, y, 1);
                // Neither end moved. A layer ending within grenze of the corner stays put and only
                // takes the mark, and no layer is added there.
                if (d1 < grenze) {
                    lx->m_Art |= CLage::Ecke;
                }
                if (d2 < grenze) {
                    ly->m_Art |= CLage::Ecke;
                }
                if (d1 < grenze || d2 < grenze) {
                    continue;
                }
                auto n = std::make_unique<CLage>();
                if (neueLagen < ecken.GetSize() && LageZwischenLagen(*a, *b, kp, s, *n)) {
                    ++neueLagen;
                    n->m_Art = CLage::Ecke;
                    // The plain pointer is kept past release(): the list owns the layer once the
                    // insertion succeeds; on null it still belongs here and is deleted.
                    eingefuegt = n.get();
                    if (LageNachEinfuegen(n.release(), a, b) == nullptr) {
                        delete eingefuegt;
                        eingefuegt = nullptr;
                    }
                    break;
                }
            }
            // vorA and a stay as they are, so the pairs (a, n) and (n, b) are both worked through.
            // The cap on neueLagen keeps this from going on without end.
            if (eingefuegt != nullptr) {
                // The pair (a, n) comes next.
                pos = m_Stichlagen.Find(eingefuegt);
                continue;
            }
            vorA = a;
            a = b;
        }
    }
}

// Before a start layer b, or after a start layer a when it has no centre position, n becomes a
// start layer too; the end side mirrors this. Between a start and an end layer it gets neither
// mark. The counters follow the marks.
POSITION CKontur::LageNachEinfuegen(CLage* n, const CLage* a, const CLage* b) {
    if (!(a->IstStart() && b->IstEnde())) {
        if ((a->IstStart() && n->m_MittelPos.segment < 0) || b->IstStart()) {
            n->m_Art |= CLage::Start;
            ++m_AnzahlStartLagen;
        } else if ((b->IstEnde() && n->m_MittelPos.segment < 0) || a->IstEnde()) {
            n->m_Art |= CLage::Ende;
            ++m_AnzahlEndLagen;
        }
    }
    const POSITION aPos = m_Stichlagen.Find(a);
    if (aPos == nullptr) {
        return nullptr;
    }
    return m_Stichlagen.InsertAfter(aPos, n);
}
