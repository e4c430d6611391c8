#pragma once
// The passes of the complex fill's line underlay: a pass follows the edge
// course of one cross edge through one or more sub-blocks; its pass points
// are taken from the course, its index points are the ones that become
// stitches.

#include <cstdint>

#include "geometry/SFloatVectArray.h"
#include "geometry/TypedObList.h"
#include "platform/core/Array.h"
#include "platform/core/Object.h"
#include "plenmora/records/SubBlockRecords.h"
#include "plenmora/records/ULKantenVerlauf.h"

class CCurveElement;
class CSubBlockOutl;

// One pass point: the course point's fields up to its edge distance, the
// sub-block it came from and a flag word.
struct CDurchgangPunkt {
    // Flag word bits.
    enum Flag : int16_t {
        Knick = 1,         // a break point of the pass
        ErsterKnoten = 2,  // at the first node of the curve element
        LetzterKnoten = 4, // at the last node
    };

    CDurchgangPunkt() = default;
    CDurchgangPunkt(const CULVerlaufPunkt& p, CSubBlockOutl* block);

    bool IsKnick() const { return (m_Flags & Knick) != 0; }

    CFloatVect m_Punkt{0.0, 0.0};
    CFloatVect m_Ende1{0.0, 0.0};
    CFloatVect m_Ende2{0.0, 0.0};
    CSplinePos m_Pos1{0.0, -1, 0};
    CSplinePos m_Pos2{0.0, -1, 0};
    int32_t m_ZeilenNr = -1;
    int32_t m_KnotenIndex = -1;
    double m_Abstand = 0.0;  // the edge distance
    CSubBlockOutl* m_pBlock = nullptr;  // not owned
    int16_t m_Flags = 0;
};

class CDurchgangPunktArray : public CArray<CDurchgangPunkt, const CDurchgangPunkt&> {};

// A pass point chosen as a stitch, with its index among the pass points, the
// point it had when it was chosen and its edge distance then.
struct CDurchgangIndexPunkt {
    CDurchgangIndexPunkt() = default;
    CDurchgangIndexPunkt(const CDurchgangPunkt& p, int32_t index)
        : m_Punkt(p), m_Index(index), m_Gespeichert(p.m_Punkt), m_Abstand(p.m_Abstand) {}

    CDurchgangPunkt m_Punkt;
    int32_t m_Index = -1;
    CFloatVect m_Gespeichert{0.0, 0.0};
    double m_Abstand = -1.0;
};

class CDurchgangIndexPunktArray
    : public CArray<CDurchgangIndexPunkt, const CDurchgangIndexPunkt&> {};

class CDurchgang : public CObject {
public:
    CDurchgang() = default;
    CDurchgang(const CDurchgang&) = delete;
    CDurchgang& operator=(const CDurchgang&) = delete;

    // The polyline length of pass points a .. b (a < 0: 0, b < 0: the last);
    // 0.0 when b < a or b lies beyond the last point.
    double GetLaenge(int32_t a, int32_t b) const;
    // This pass becomes a copy of source.
    void Kopiere(const CDurchgang& source);
    CFloatVect P(INT_PTR i) const { return m_Punkte.GetAt(i).m_Punkt; }

    CDurchgangPunktArray m_Punkte;
    int16_t m_Querkante = -1;
    int16_t m_Richtung = 0;
    CDurchgangIndexPunktArray m_IndexPunkte;
    CSFloatVectArray m_Anlauf;
    CSFloatVectArray m_Uebergang;
    CCurveElement* m_pKurve = nullptr;     // not owned
    CSubBlockOutl* m_pStartBlock = nullptr;  // not owned
    int16_t m_StartKante = -1;
    int16_t m_StartEcke = -1;
    CSubBlockOutl* m_pEndBlock = nullptr;  // not owned
    int16_t m_EndKante = -1;
    int16_t m_EndEcke = -1;
    CAnfahrPunktArray m_Elemente;
    CAnfahrPunkt m_Vorlauf;
    CAnfahrPunkt m_Nachlauf;
    uint8_t m_bStartAnschluss = 0;
    uint8_t m_bEndAnschluss = 0;
    uint8_t m_bWendung = 0;
    uint8_t m_bFlag4 = 0;
    uint8_t m_bFlag5 = 0;
};

// Does not delete its passes in its destructor; DeleteAll does.
class CDurchgangListe : public CTypedObList<CDurchgang> {
public:
    CDurchgangListe() : CTypedObList(10) {}
    CDurchgangListe(const CDurchgangListe&) = delete;
    CDurchgangListe& operator=(const CDurchgangListe&) = delete;
    // Removes and deletes every pass, from the tail.
    void DeleteAll();
};
