// The route pieces of a gradient band's travel and the operations on whole
// routes.

#include "plenmora/gradient/RouteElements.h"

#include <utility>

// Reversal works in place on two levels: each piece swaps its own ends and flips its direction
// where it has one, and UmkehrenWeg also turns the order of the pieces, so no piece is copied and
// the owner of a route stays the same.
void CWegGerade::Umkehren() {
    std::swap(m_Punkt1, m_Punkt2);
}

void CWegKurve::Umkehren() {
    std::swap(m_Von, m_Bis);
    m_nRichtung = int16_t(-m_nRichtung);
}

void CWegRand::Umkehren() {
    std::swap(m_pErstes, m_pLetztes);
    std::swap(m_Von, m_Bis);
    m_bVorwaerts = m_bVorwaerts != 0 ? 0 : 1;
}

void CWegKnoten::Umkehren() {
    std::swap(m_pA, m_pB);
    std::swap(m_nA, m_nB);
}

void KopiereWeg(const CWegListe& from, CWegListe& into) {
    for (POSITION pos = from.GetHeadPosition(); pos != nullptr;) {
        into.AddTail(from.GetNext(pos)->Clone());
    }
}

void UmkehrenWeg(CWegListe& route) {
    CWegListe reversed;
    while (!route.IsEmpty()) {
        CWegElement* piece = route.RemoveHead();
        piece->Umkehren();
        reversed.AddHead(piece);
    }
    // route is empty by now, so this puts the same objects back: A B C returns as C B A.
    HaengeWegAn(reversed, route);
}

void LoescheWeg(CWegListe& route) {
    while (!route.IsEmpty()) {
        delete route.RemoveHead();
    }
}

void HaengeWegAn(CWegListe& from, CWegListe& into) {
    while (!from.IsEmpty()) {
        into.AddTail(from.RemoveHead());
    }
}
