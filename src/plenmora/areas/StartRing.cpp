// The ring of areas along the contour where a block starts: the areas whose
// corners lie on the contour must link into a closed ring, which the block's
// area walk goes round.

#include "plenmora/areas/AreaList.h"
#include "plenmora/curves/CurveElement.h"

bool CAreaList::LaufeUmStartKontur(const CCurveElement& contour) {
    const uint32_t n = contour.m_nNr;
    CAreaElement* a = FindById(contour.m_nSectionStartArea);
    if (a == nullptr) {
        return false;
    }
    const int32_t b = a->m_nId;
    int s = contour.m_nSectionStartCorner;
    if (s == 0) {
        s = 3;
    } else if (s == 2) {
        s = 1;
    }
    if (s != 1 && s != 3) {
        return false;
    }
    // Corners whose link names the start area itself are passed.
    int d = s;
    for (int k = 0; k < 4 && a->m_Links[(d + 1) % 4].m_nId == b; ++k) {
        d = (d + 1) % 4;
    }
    int f = d;
    int i = (d + 1) % 4;
    for (int steps = 0; steps < WalkBound() && a->m_nContour[(f + 1) % 4] == n; ++steps) {
        if (a->GetDirection() == CAreaElement::Downwards) {
            a->SetDirection(i < f ? CAreaElement::FixedDown : CAreaElement::FixedUp);
        } else {
            a->SetDirection(CAreaElement::Downwards);
        }
        const CAreaLink& link = a->m_Links[i];
        CAreaElement* next = link.m_nId >= 0 ? link.m_pArea : nullptr;
        if (next == nullptr) {
            return false;
        }
        f = next == a ? (i + 1) % 4 : link.m_nCorner;
        if (next->m_nId == b && f == d) {
            CloseStartRing(contour);
            return true;
        }
        a = next;
        i = (f + 1) % 4;
    }
    return false;
}

void CAreaList::CloseStartRing(const CCurveElement& contour) {
    CAreaElement* r = FindById(contour.m_nSectionStartArea);
    if (r == nullptr) {
        return;
    }
    r->SetDirection(0);
    // Across its contour corners the neighbours continue the way the ring
    // leaves the start area: up beyond its first row, down beyond its last.
    for (int c = 0; c < 4; ++c) {
        const CAreaLink& link = r->m_Links[c];
        if (r->m_nContour[c] != contour.m_nNr || link.m_nId < 0 || link.m_pArea == nullptr) {
            continue;
        }
        if ((c == 0 && link.m_nCorner == 3) || (c == 1 && link.m_nCorner == 2)) {
            link.m_pArea->SetDirection(CAreaElement::FixedUp);
        } else if ((c == 2 && link.m_nCorner == 1) || (c == 3 && link.m_nCorner == 0)) {
            link.m_pArea->SetDirection(CAreaElement::FixedDown);
        }
    }
}
