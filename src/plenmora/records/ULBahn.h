#pragma once
// The records of the turning area underlay: a course over one contour element
// of a sub-block group (CULBahn) with its two chain ends (CULBahnEnde), the
// list of courses in sewing order, one underlay row (CULReihe) and a kink of
// the rows (CULKnick) with their lists. Object lists here delete nothing in
// their destructors; their DeleteAll removes and deletes.

#include <cstdint>

#include "geometry/FloatVect.h"
#include "geometry/SplinePos.h"
#include "geometry/TypedObList.h"
#include "platform/core/Object.h"
#include "plenmora/records/SubBlockOutl.h"
#include "plenmora/records/SubBlockRecords.h"

// How a course meets a junction of contour elements at one end of its chain.
class CULBahnEnde {
public:
    CSubBlockOutl* m_pKettenEnde = nullptr;   // the chain's last sub-block at this end
    uint8_t m_bKnoten = 0;                    // a junction was found here
    uint8_t m_bQuerKante3 = 0;                // the junction side's corner has cross edge 3
    double m_KnotenLaenge = -1.0;             // contour length of that corner
    CSubBlockOutl* m_pKnotenBlock = nullptr;  // where the two junction sides meet
    int16_t m_KnotenEcke = -1;
    uint8_t m_SeiteA = 0;
    uint8_t m_SeiteB = 0;
    CFloatVect m_KnotenRichtung;
    // 1 when the course curve's end lies on the region's end line.
    uint8_t m_bAnschliessbar = 0;
    uint8_t m_bVerbunden = 0;
};

// One course of the area underlay: where it starts and ends on its element,
// the travel that leads to it and its two chain ends.
class CULBahn : public CObject {
public:
    // Sewing state word.
    enum Zustand : int16_t { Offen = 0, KurveFehlt = 1, MitVorgaenger = 2 };

    CULBahn() = default;

    // The contour length of the start (end) corner; -1.0 without a sub-block.
    double GetStartLaenge() const {
        return m_pStart == nullptr ? -1.0 : m_pStart->GetPosZwischenEcken(m_StartEcke, 0.0);
    }
    double GetEndLaenge() const {
        return m_pEnde == nullptr ? -1.0 : m_pEnde->GetPosZwischenEcken(m_EndEcke, 0.0);
    }

    int32_t m_KurvenNr = -1;
    CSubBlockOutl* m_pStart = nullptr;  // not owned
    int16_t m_StartEcke = -1;
    int16_t m_StartKante = -1;
    CSubBlockOutl* m_pEnde = nullptr;
    int16_t m_EndEcke = -1;
    int16_t m_EndKante = -1;
    CAnfahrPunktArray m_Weg;
    CULBahnEnde m_Ende1;  // the chain end over pair edge 2
    CULBahnEnde m_Ende2;  // the chain end over pair edge 0
    int16_t m_Zustand = Offen;
    int16_t m_KnotenMarke = 0;  // 1 or 2: the meeting course of a junction
    uint8_t m_bSonderBau = 0;   // the junction course built the curve
    uint8_t m_bVerbunden = 0;
    CULBahn* m_pVerbundenBahn = nullptr;
    CSubBlockOutl* m_pVerbundenBlock = nullptr;

    CULBahnEnde& GetEnde(int ende) { return ende == 0 ? m_Ende1 : m_Ende2; }
    const CULBahnEnde& GetEnde(int ende) const { return ende == 0 ? m_Ende1 : m_Ende2; }
};

// An object list of the underlay records: it deletes nothing when it goes;
// DeleteAll removes and deletes every record, from the tail.
template <class T>
class CULObjektListe : public CTypedObList<T> {
public:
    CULObjektListe() : CTypedObList<T>(10) {}
    CULObjektListe(const CULObjektListe&) = delete;
    CULObjektListe& operator=(const CULObjektListe&) = delete;

    void DeleteAll() {
        while (!this->IsEmpty()) {
            delete this->RemoveTail();
        }
    }
};

class CULBahnListe : public CULObjektListe<CULBahn> {
public:
    // The first course on the element with this number, or null.
    CULBahn* FindeNr(uint16_t nr) const {
        for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
            CULBahn* b = GetNext(pos);
            if (uint16_t(b->m_KurvenNr) == nr) {
                return b;
            }
        }
        return nullptr;
    }
};

// One underlay row across a course, from its first to its second end.
class CULReihe : public CObject {
public:
    CULReihe() = default;

    void Kopiere(const CULReihe& o) {
        m_Nr = o.m_Nr;
        m_Punkt1 = o.m_Punkt1;
        m_Punkt2 = o.m_Punkt2;
        m_Pos1 = o.m_Pos1;
        m_Pos2 = o.m_Pos2;
        m_Richtung = o.m_Richtung;
        m_Flag = o.m_Flag;
    }
    void Kopiere(const CSubBlockZeile& z) {
        m_Nr = z.m_ZeilenNr;
        m_Punkt1 = z.m_Punkt1;
        m_Punkt2 = z.m_Punkt2;
        m_Pos1 = z.m_Pos1;
        m_Pos2 = z.m_Pos2;
        m_Richtung = z.m_Richtung;
        m_Flag = z.m_Flag1;
    }

    int32_t m_Nr = -1;
    CFloatVect m_Punkt1;
    CFloatVect m_Punkt2;
    CSplinePos m_Pos1{0.0, -1, 0};
    CSplinePos m_Pos2{0.0, -1, 0};
    int16_t m_Richtung = 0;  // 0: sewn from the first end, 1: from the second
    uint8_t m_Flag = 0;
};

class CULReihenListe : public CULObjektListe<CULReihe> {};

// A kink of the rows: the run of rows that turns round a contour corner.
class CULKnick : public CObject {
public:
    CULKnick() = default;

    POSITION m_ErsteReihe = nullptr;
    POSITION m_LetzteReihe = nullptr;
    CSplinePos m_Ecke{0.0, -1, 0};
    uint8_t m_bZweiteSeite = 0;  // the corner lies on the side of the second ends
};

class CULKnickListe : public CULObjektListe<CULKnick> {};
