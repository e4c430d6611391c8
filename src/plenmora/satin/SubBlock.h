#pragma once
// The sub-blocks of a satin: stretches of a satin piece between two cross
// lines, with their neighbours at the four sides, their place in the stitching
// order and the per-segment data of their rows.
//
// Sides of a sub-block: 2 its start cross line (before its first segment), 0
// its end cross line (after its last segment), 1 and 3 its rails (which rail
// lies on which side follows the piece's orientation byte, see
// CCurveElement::GetStartSeite).

#include <cstdint>

#include "geometry/TypedArrays.h"
#include "geometry/TypedObList.h"
#include "platform/core/Object.h"

class CCurveElement;
class CCurveList;
class CSegmentParameter;

// The neighbour at one side: the sub-block, its index and the side of it that
// touches (the side code). Empty: {null, -1, -1}.
struct CSubBlockLink {
    class CSubBlockElement* m_pNachbar = nullptr;
    int32_t m_nIndex = -1;
    int32_t m_nSeite = -1;
};

class CSubBlockElement : public CObject {
    DECLARE_DYNAMIC(CSubBlockElement)

public:
    // Bits of m_nFlags.
    static constexpr uint32_t FlagEndKennung = 0x0003;  // 0/1 free, 3 leave by side 0, 2 by side 2
    static constexpr uint32_t FlagFest = 0x0004;        // the end code is fixed
    static constexpr uint32_t FlagFertig = 0x0008;      // in the chain / stitched
    static constexpr uint32_t FlagBesucht = 0x0010;     // passed by the current walk or travel
    static constexpr uint32_t FlagEndPos20 = 0x0020;    // where the end point lies in it
    static constexpr uint32_t FlagEndPos40 = 0x0040;
    static constexpr uint32_t FlagEnde80 = 0x0080;  // the end sub-block (both bits)
    static constexpr uint32_t FlagEnde100 = 0x0100;
    static constexpr uint32_t FlagEndBlock = 0x0180;

    CSubBlockElement() = default;
    ~CSubBlockElement() override = default;
    CSubBlockElement(const CSubBlockElement&) = delete;
    CSubBlockElement& operator=(const CSubBlockElement&) = delete;

    // s = 0: both state bits set; s = 2: the state bits are 2; false otherwise.
    bool HasState(int16_t s) const;
    int GetEndKennung() const { return int(m_nFlags & FlagEndKennung); }
    void SetEndKennung(int code) { m_nFlags = (m_nFlags & ~FlagEndKennung) | (uint32_t(code) & 3); }
    // Stitched (in the chain).
    bool IsFlagBit3() const { return (m_nFlags & FlagFertig) != 0; }
    bool IsEndBlock() const { return (m_nFlags & FlagEndBlock) != 0; }
    CSubBlockElement* Nachbar(int side) const { return m_Links[side & 3].m_pNachbar; }

    // The estimated rows of every covered segment, from the piece's point
    // values (the row counts are emptied first).
    void ComputeSegmentRowCounts();
    // The rows that fit from the rail positions (lengths within segment
    // `segment`: posA on the first rail, posB on the second) to the end of
    // that segment at spacing; negative when no estimate can be made.
    double RestZeilen(double posA, double posB, double spacing, int segment) const;

    // The ordering's helpers (SubBlockOrder.cpp).
    CSubBlockElement* WaehleNachfolger(int& walkSide, int& newSide, bool& stuck, int& leaveSide);
    CSubBlockElement* PruefeEndKennung(CSubBlockElement* neighbour, int side, int& walkSide,
                                       bool& stuck, int& leaveSide);
    int SetzeEndKennung(int side, int code);
    int IstRingGeschlossen(int walkSide, int leaveSide);

    int16_t m_nId = -1;
    int16_t m_nKurvenNr = 0;            // number of the piece
    CCurveElement* m_pKurve = nullptr;  // the piece (not owned)
    int32_t m_nFahrt = 0;               // the way to the next one leads along the rails
    CSubBlockElement* m_pNext = nullptr;
    int16_t m_nEintritt = 0;  // entry code: rail (spline) the rows start on
    int16_t m_nAustritt = 0;  // exit code, the corner value of the travel
    int16_t m_nRichtung = 0;  // +1 forward along the piece, -1 backward (the side value)
    int16_t m_nErstesSegment = 0;
    int16_t m_nLetztesSegment = 0;
    int16_t m_nErsteZeile = 1;
    int16_t m_nLetzteZeile = 1;
    CFloatArray m_ZeilenZahlen;  // rows per covered segment
    CFloatVectArray m_StartDrehpunkte;
    CFloatVectArray m_EndDrehpunkte;
    CFloatArray m_StartRadien;
    CFloatArray m_EndRadien;
    CFloatArray m_StartSummen;
    CFloatArray m_EndSummen;
    uint32_t m_nFlags = 0;
    CSubBlockLink m_Links[4];
};

// The sub-blocks of one satin calculation; it owns them.
class CSubBlockList : public CTypedObList<CSubBlockElement> {
    DECLARE_DYNAMIC(CSubBlockList)

public:
    explicit CSubBlockList(INT_PTR blockSize = 10) : CTypedObList(blockSize) {}
    ~CSubBlockList() override;
    CSubBlockList(const CSubBlockList&) = delete;
    CSubBlockList& operator=(const CSubBlockList&) = delete;

    void DeleteAll();
    void RemoveAndDelete(POSITION pos);
    void ClearMark10();
    void ClearMark08();
    // Numbers the rows of every piece of curves consecutively over its
    // sub-blocks; 0, or -1 when a piece has more than kMaxSegmente segments.
    int NumberRows(CSegmentParameter& parameter, CCurveList& curves);
    static constexpr int kMaxSegmente = 1000;

    // The first sub-block of that piece that covers the segment, or null.
    CSubBlockElement* GetSubBlock(int pieceNr, int segment) const;
    // Splits the sub-block of piece at the rail position (spline 0/1, t within
    // segment m); the new sub-block, or null when no split is needed.
    CSubBlockElement* FindeSubBlockAnPos(CCurveElement& piece, int spline, double t, int m);
    // The pivot data of every segment of every piece.
    void BerechneDrehpunkte(CCurveList& pieces);

    // End codes and the outline walk of the ordering (SubBlockOrder.cpp).
    void SetzeEndKennungen();
    void VerteileEndKennungen();
    void BestimmeEndKennungen();
    CSubBlockElement* SucheUeberRand(CSubBlockElement* start, double& distance, int& walkSide,
                                     int& leaveSide, int& flags);

    CSubBlockElement* m_pErster = nullptr;  // first of the stitching order
    CSubBlockElement* m_pAktuell = nullptr;  // the end sub-block
    int16_t m_nStartMarke = 0;               // the end spline
    double m_dStartLaenge = 0.0;             // the end position within its segment
    int16_t m_nStartSegment = 0;             // the end segment
};

// 1 when bit 0 of b is clear; bit 0 of b.
inline int IsEvenByte(uint8_t b) {
    return (b & 1) == 0 ? 1 : 0;
}
inline int IsOddByte(uint8_t b) {
    return b & 1;
}
// |a| folded into [0, 180] degrees.
double FoldAngle(double a);
// The pivot of two lines: where they meet, or a far point along the first.
CFloatVect Drehpunkt(const CFloatVect& p0, const CFloatVect& p1, const CFloatVect& q0,
                     const CFloatVect& q1);
