// The placement of row ends inside an interlock zone.

#include "plenmora/gradientareas/Verzahnung.h"

#include <initializer_list>

// Row ends are kept here as positions along the row and are limited in the row's own direction. A
// proportional placement writes the ends of both records of a turn, and the other two methods fix
// an end at its limit or push it deeper. A push ends in the clamping setter, so it cannot pass the
// limit.
void CVerzahnungsZeile::SetVerzahnungsEnde(double ende) {
    m_fEnde = ende;
    if (!IstGesetzt(m_fEnde) || !IstGesetzt(m_fGrenze)) {
        return;
    }
    if ((m_nRichtung == 1 && m_fEnde > m_fGrenze) || (m_nRichtung == -1 && m_fEnde < m_fGrenze)) {
        m_fEnde = m_fGrenze;
    }
}

void CVerzahnungsZeile::SchiebeTiefer(double ziel) {
    if (!IstGesetzt(ziel)) {
        return;
    }
    if (IstGesetzt(m_fEnde) && ((m_nRichtung == 1 && ziel <= m_fEnde) ||
                                (m_nRichtung == -1 && ziel >= m_fEnde))) {
        return;
    }
    SetVerzahnungsEnde(ziel);
}

void SetzeAnteil(CVerzahnungsWende& turn, double fraction, double halfOverlap, bool clamp) {
    const double f = !(fraction >= 0.0) ? 0.0 : fraction > 1.0 ? 1.0 : fraction;
    for (CVerzahnungsZeile* r : {turn.m_pRecord1, turn.m_pRecord2}) {
        if (r == nullptr || !CVerzahnungsZeile::IstGesetzt(r->m_fErste) ||
            !CVerzahnungsZeile::IstGesetzt(r->m_fZweite)) {
            continue;
        }
        double ende = r->m_fErste + (r->m_fZweite - r->m_fErste) * f;
        if (halfOverlap != 0.0) {
            ende += r->m_nRichtung == 1 ? halfOverlap : r->m_nRichtung == -1 ? -halfOverlap : 0.0;
        }
        if (clamp) {
            r->SetVerzahnungsEnde(ende);
        } else {
            // Leaves the end past the limit if it falls there, so an overlap can be measured from
            // the unclamped place; SetzeZeilenEnden clamps afterwards.
            r->m_fEnde = ende;
        }
    }
}
