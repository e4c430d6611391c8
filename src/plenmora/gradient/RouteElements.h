#pragma once
// The pieces of a travel route inside a gradient band and the route list
// that holds them in travel order: a straight run along a raster row, a run
// along a contour's travel rail, a run along the border pieces of one border
// record, and a link between two border pieces that stitches nothing. A
// route belongs to one travel; its list does not delete its pieces,
// LoescheWeg does.

#include <cstdint>

#include "geometry/FloatVect.h"
#include "geometry/SplinePos.h"
#include "geometry/TypedObList.h"
#include "platform/core/Object.h"
#include "plenmora/records/VerlaufsRandRecord.h"

class CAreaElement;
class CCurveElement;
class CVerlaufsRandStueck;

class CWegElement : public CObject {
public:
    CWegElement() = default;
    CWegElement(const CWegElement&) = default;
    CWegElement& operator=(const CWegElement&) = default;

    virtual bool IsGerade() const { return false; }
    virtual bool IsKurve() const { return false; }
    virtual bool IsRand() const { return false; }
    virtual bool IsKnoten() const { return false; }
    // Reverses the piece in place.
    virtual void Umkehren() = 0;
    // A new piece of the same class with all fields; the caller owns it.
    virtual CWegElement* Clone() const = 0;
};

// A straight run along raster row m_nZeile of area m_pBereich.
class CWegGerade : public CWegElement {
public:
    CWegGerade() = default;
    CWegGerade(int32_t row, CAreaElement* owner, const CFloatVect& first, const CFloatVect& second)
        : m_nZeile(row), m_pBereich(owner), m_Punkt1(first), m_Punkt2(second) {}
    bool IsGerade() const override { return true; }
    void Umkehren() override;
    CWegElement* Clone() const override { return new CWegGerade(*this); }

    int32_t m_nZeile = -1;
    CAreaElement* m_pBereich = nullptr;
    CFloatVect m_Punkt1;
    CFloatVect m_Punkt2;
};

// A run along the travel rail of m_pKurve's contour.
class CWegKurve : public CWegElement {
public:
    CWegKurve() = default;
    CWegKurve(CCurveElement* curve, const CSplinePos& from, const CSplinePos& to,
              int16_t direction, uint8_t flag)
        : m_pKurve(curve), m_Von(from), m_Bis(to), m_nRichtung(direction), m_bFlag(flag) {}
    bool IsKurve() const override { return true; }
    void Umkehren() override;
    CWegElement* Clone() const override { return new CWegKurve(*this); }

    CCurveElement* m_pKurve = nullptr;
    CSplinePos m_Von = kUngesetztePosition;
    CSplinePos m_Bis = kUngesetztePosition;
    int16_t m_nRichtung = 0;
    // Set for a run along an area side of kind 1 (the route crosses an area
    // there); the route check looks for it.
    uint8_t m_bFlag = 0;
};

// A run along the border pieces of the route's record from m_pErstes (from
// m_Von) to m_pLetztes (to m_Bis); null pieces mean the end of the list in
// the run's direction.
class CWegRand : public CWegElement {
public:
    CWegRand() = default;
    CWegRand(CVerlaufsRandStueck* first, CVerlaufsRandStueck* last, const CSplinePos& from,
             const CSplinePos& to, uint8_t forward)
        : m_pErstes(first), m_pLetztes(last), m_Von(from), m_Bis(to), m_bVorwaerts(forward) {}
    bool IsRand() const override { return true; }
    void Umkehren() override;
    CWegElement* Clone() const override { return new CWegRand(*this); }

    CVerlaufsRandStueck* m_pErstes = nullptr;
    CVerlaufsRandStueck* m_pLetztes = nullptr;
    CSplinePos m_Von = kUngesetztePosition;
    CSplinePos m_Bis = kUngesetztePosition;
    // 0: the pieces are visited from the list's tail.
    uint8_t m_bVorwaerts = 0;
};

// Where a route passes a row end between two side neighbours.
class CWegKnoten : public CWegElement {
public:
    CWegKnoten() = default;
    CWegKnoten(CAreaElement* a, CAreaElement* b, int16_t cornerA, int16_t cornerB)
        : m_pA(a), m_pB(b), m_nA(cornerA), m_nB(cornerB) {}
    bool IsKnoten() const override { return true; }
    void Umkehren() override;
    CWegElement* Clone() const override { return new CWegKnoten(*this); }

    CAreaElement* m_pA = nullptr;
    CAreaElement* m_pB = nullptr;
    int16_t m_nA = -1;
    int16_t m_nB = -1;
};

// A route: its pieces in travel order, not owned.
class CWegListe : public CTypedObList<CWegElement> {
public:
    CWegListe() : CTypedObList(10) {}
    CWegListe(const CWegListe&) = delete;
    CWegListe& operator=(const CWegListe&) = delete;
};

// Appends a clone of every piece of from to into.
void KopiereWeg(const CWegListe& from, CWegListe& into);
// Reverses every piece and their order.
void UmkehrenWeg(CWegListe& route);
// Removes every piece from the head and deletes it.
void LoescheWeg(CWegListe& route);
// Moves every piece of from to the tail of into.
void HaengeWegAn(CWegListe& from, CWegListe& into);

// A route list that deletes its pieces when it goes: the working routes of
// one travel, freed on every way out.
class CEigenerWeg : public CWegListe {
public:
    CEigenerWeg() = default;
    ~CEigenerWeg() override { LoescheWeg(*this); }
};
