#pragma once
// The crossings of the interlock curves with the contours (and with the
// bridges of narrow places) and the connectors that tie a bridge into the
// walk along an area's boundary. They live for one gradient calculation.

#include <cstdint>
#include <memory>

#include "geometry/Spline.h"
#include "geometry/SplinePos.h"
#include "geometry/TypedObList.h"
#include "platform/core/Object.h"

class CSFloatVectArray;

class CVerzahnungsSchnittpunkt : public CObject {
public:
    // Roles of a crossing made for a bridge.
    enum Rolle : int32_t {
        RolleBrueckeEinfach = 0x01,   // contour end of a bridge with one curve crossing
        RolleBrueckeDoppelt = 0x02,   // contour end of a bridge with two
        RolleZweiteKurve = 0x10,      // the bridge's crossing with the second curve
        RolleErsteKurve = 0x20,       // the bridge's crossing with the first curve
    };

    CVerzahnungsSchnittpunkt() = default;
    CVerzahnungsSchnittpunkt(const CVerzahnungsSchnittpunkt&) = default;
    CVerzahnungsSchnittpunkt& operator=(const CVerzahnungsSchnittpunkt&) = default;

    // Clears the walk marks (walked and leg, both senses).
    void LoescheLaufMarken();

    CSFloatVectArray* m_pKontur = nullptr;
    int32_t m_nKonturNr = -1;
    // The splines never change during a calculation: crossings on one curve
    // share one.
    std::shared_ptr<const CSpline> m_KonturSpline;
    CSFloatVectArray* m_pKurve = nullptr;
    int32_t m_nKurvenIndex = -1;
    std::shared_ptr<const CSpline> m_KurvenSpline;
    CSFloatVectArray* m_pBruecke = nullptr;
    int32_t m_nBrueckenZeile = -1;
    std::shared_ptr<const CSpline> m_BrueckenSpline;
    CSplinePos m_KonturPos{0.0, -1, 0};
    CSplinePos m_KurvenPos{0.0, -1, 0};
    CSplinePos m_BrueckenPos{0.0, -1, 0};
    uint8_t m_bLoch = 0;
    int16_t m_nOrientierung = 0;
    CSFloatVectArray* m_pPartner = nullptr;
    int32_t m_nRolle = 0;
    uint8_t m_bDarfPlus = 0;
    uint8_t m_bDarfMinus = 0;
    uint8_t m_bGelaufenPlus = 0;
    uint8_t m_bGelaufenMinus = 0;
    uint8_t m_bSchenkelPlus = 0;
    uint8_t m_bSchenkelMinus = 0;
};

class CSchnittpunktListe : public CTypedObList<CVerzahnungsSchnittpunkt> {
public:
    CSchnittpunktListe() : CTypedObList(10) {}
    // Removes the crossings from the tail and deletes each.
    void DeleteAll();
};

class CVerzahnungsBruecke : public CObject {
public:
    CVerzahnungsBruecke() = default;
    // Deletes the replaced crossing.
    ~CVerzahnungsBruecke() override;
    CVerzahnungsBruecke(const CVerzahnungsBruecke&) = delete;
    CVerzahnungsBruecke& operator=(const CVerzahnungsBruecke&) = delete;

    int32_t m_nRichtung = 0;  // from the contour end to the curve end
    CVerzahnungsSchnittpunkt* m_pKonturSchnitt = nullptr;
    CVerzahnungsSchnittpunkt* m_pZweiterKurvenSchnitt = nullptr;
    CVerzahnungsSchnittpunkt* m_pKurvenSchnitt = nullptr;
    CVerzahnungsSchnittpunkt* m_pWeiterer = nullptr;  // stays null
    CVerzahnungsSchnittpunkt* m_pErsetzt = nullptr;   // owned
    int32_t m_nKonturRichtung = 0;
    int32_t m_nZweiteKurvenRichtung = 0;
    int32_t m_nKurvenRichtung = 0;
};

class CBrueckenListe : public CTypedObList<CVerzahnungsBruecke> {
public:
    CBrueckenListe() : CTypedObList(10) {}
    // Removes the connectors from the tail and deletes each.
    void DeleteAll();
};
