#pragma once
// Records on the centre line of a contour: a mark where the figure widens or
// narrows abruptly, an interval between two centre-line positions, and the
// layer group the search computes for an interval.

#include <cstdint>

#include "geometry/SplinePos.h"
#include "platform/core/Object.h"
#include "vaskort/konturen/BesitzListe.h"
#include "vaskort/konturen/Lage.h"

class CMittelLinienMarke : public CObject {
public:
    // The stored values of Art.
    enum : uint16_t { Keine = 0, Anfang = 1, Ende = 2 };

    CSplinePos m_MittelPos{0.0, -1};  // on the centre line
    CSplinePos m_Pos1{0.0, -1};       // the rib's first contour position
    CSplinePos m_Pos2{0.0, -1};       // and its second
    uint16_t m_Art = Keine;
};

class CMittelLinienIntervall : public CObject {
public:
    CMittelLinienIntervall() = default;
    CMittelLinienIntervall(const CSplinePos& von, const CSplinePos& bis) : m_Von(von), m_Bis(bis) {}
    CMittelLinienIntervall(const CMittelLinienIntervall&) = default;
    CMittelLinienIntervall& operator=(const CMittelLinienIntervall&) = default;

    CSplinePos m_Von{0.0, 0};
    CSplinePos m_Bis{0.0, 0};
};

// The layers computed for one centre-line interval: first layer, optional
// middle layer, last layer, in centre-line order.
class CLagenGruppe : public CObject {
public:
    CMittelLinienIntervall m_Intervall;  // asked for
    CMittelLinienIntervall m_Bereich;    // covered: from the first to the last layer
    CLagenListe m_Lagen;
    int16_t m_Drehsinn = 0;
};

using CMittelLinienMarkenListe = CBesitzListe<CMittelLinienMarke>;
using CMittelLinienIntervallListe = CBesitzListe<CMittelLinienIntervall>;
using CLagenGruppenListe = CBesitzListe<CLagenGruppe>;
