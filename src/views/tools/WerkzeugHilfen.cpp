/*
 * Helpers that take a plain CView and find out by dynamic_cast what it can do. A null view or one
 * of another class fails the cast, and the call then has no effect or returns FALSE. The parameter
 * bar goes through a callback that has to be installed first, and the needle filter works on a
 * block without any view.
 */
#include "views/tools/WerkzeugHilfen.h"

#include <cmath>

#include "model/blocks/Baustein.h"
#include "views/basis/VuqView.h"
#include "views/basis/WerkzeugView.h"

namespace {

ParaBarAmPunkt g_pParaBarAmPunkt = nullptr;

int HilfenGerundet(double wert) {
    // Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3, where a plain cast would cut
    // both toward zero.
    return int(std::lround(wert));
}

}  // namespace

void StarteWerkzeugTimer(CView* view, UINT intervall) {
    auto* vuq = dynamic_cast<CVuqView*>(view);
    if (vuq != nullptr && vuq->m_hWnd != nullptr) {
        vuq->RestartTimerA(intervall);
    }
}

void StoppeWerkzeugTimer(CView* view) {
    // The two casts are independent: a view that is of both classes has both timers stopped.
    if (auto* werkzeug = dynamic_cast<CWerkzeugView*>(view)) {
        werkzeug->StopToolTimer();
    }
    if (auto* vuq = dynamic_cast<CVuqView*>(view); vuq != nullptr && vuq->m_hWnd != nullptr) {
        vuq->KillTimerA();
    }
}

BOOL WerkzeugAutoScroll(CView* view, const CFloatVect& punkt) {
    auto* werkzeug = dynamic_cast<CWerkzeugView*>(view);
    if (werkzeug == nullptr) {
        return FALSE;
    }
    return werkzeug->AutoScrollAt(CPoint(HilfenGerundet(punkt.x), HilfenGerundet(punkt.y)));
}

void ZentriereAnsichtAuf(CView* view, const CFloatVect& punkt) {
    auto* vuq = dynamic_cast<CVuqView*>(view);
    if (vuq == nullptr || vuq->m_hWnd == nullptr) {
        return;
    }
    CRect client;
    vuq->GetClientRect(&client);
    if (client.IsRectEmpty()) {
        return;
    }
    // Converting both client corners gives the visible size in design units at the current zoom.
    // If 200 by 100 units are visible, centring on (50, 30) sets the origin to (-50, 80).
    const CFloatVect a = vuq->ClientToDesign(CFloatVect(float(client.left), float(client.top)));
    const CFloatVect b = vuq->ClientToDesign(CFloatVect(float(client.right), float(client.bottom)));
    const double breite = std::fabs(double(b.x) - a.x);
    const double hoehe = std::fabs(double(b.y) - a.y);
    // The origin is the client's top-left corner; design y grows upward.
    vuq->SetOrigin(CPoint(HilfenGerundet(punkt.x - breite / 2), HilfenGerundet(punkt.y + hoehe / 2)));
    vuq->OnUpdate(nullptr, kHinweisAusdehnung, nullptr);
}

bool BausteinPasstFilter(const CBaustein* block, const CNeedleSet& filter) {
    if (block == nullptr || (block->GetVisible() & 1) == 0) {
        return false;
    }
    // A full filter also admits a block without needles; with a narrower one, a single shared
    // needle is enough.
    if (filter.IsFull()) {
        return true;
    }
    CNeedleSet eigene;
    block->GetNeedleSet(eigene);
    return !(eigene & filter).IsEmpty();
}

void SetParaBarAmPunkt(ParaBarAmPunkt melder) {
    g_pParaBarAmPunkt = melder;
}

void ZeigeParaBarAm(CView* view, const CFloatVect& punkt, int werkzeug) {
    auto* vuq = dynamic_cast<CVuqView*>(view);
    if (g_pParaBarAmPunkt == nullptr || vuq == nullptr || vuq->m_hWnd == nullptr) {
        return;
    }
    // The qualified name calls the CDIBSectionView conversion even if a derived class overrides
    // it.
    POINT p = vuq->CDIBSectionView::LogicalToClient(
        CPoint(HilfenGerundet(punkt.x), HilfenGerundet(punkt.y)));
    vuq->ClientToScreen(&p);
    g_pParaBarAmPunkt(werkzeug, int(p.x), int(p.y));
}
