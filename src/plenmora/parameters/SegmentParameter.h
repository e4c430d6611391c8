#pragma once
// The parameter object of the satin segments: the fill head plus the rails of
// the SegmentStruct. It reports the run-time class of the fill parameter.

#include <cstdint>

#include "geometry/SFloatVectArray.h"
#include "geometry/TypedArrays.h"
#include "plenmora/parameters/FlaechenParameter.h"

struct SegmentStruct;
class CCurveElement;
class CHashList;
class CPtrArray;
class CRasterZeilenRing;
class CSubBlockElement;
class CSubBlockList;

class CSegmentParameter : public CFlaechenParameter {
public:
    CSegmentParameter() = default;
    ~CSegmentParameter() override = default;

    // ---- Loading (SegmentParameter.cpp) ----
    // The head, then the rails (pointed at, not copied) and the segment
    // values; the fill then starts at (0, 0).
    void Load(SegmentStruct& record);

    // Reverses the per-segment values in place, for rails walked backwards.
    static void ReverseShorts(CShortArray& values);

    // ---- The record's rails ----
    CSFloatVectArray* m_pSchiene1 = nullptr;
    CSFloatVectArray* m_pSchiene2 = nullptr;
    CSFloatVectArray* m_pMittellinie = nullptr;
    CShortArray* m_pVerkuerzungProSegment = nullptr;
    CShortArray* m_pDichteProSegment = nullptr;

    // ---- Segment values ----
    int16_t m_StichlageWinkel = 90;
    int16_t m_Breite = 50;
    int32_t m_SegmentOption = 0;


    // ---- Satin calculation (satin/*.cpp) ----
    // The driver: 1 when stitches were produced (possibly none), 0 when no
    // piece or no stitching order results.
    int Berechnen(CSFloatVectArray& out, int flags);
    // The driver's paths: one piece over the whole rails, and the pieces cut
    // at split points (1, or 0 when no piece or no order results).
    void BerechneEinStueck();
    int BerechneStuecke();
    // The satin rows of segments startSeg..endSeg (-1 the last) between the
    // piece's rails (with a ring: rows go to the row placement) or the inner
    // rails (without: new row records appended to rasterRows, owned by the
    // caller). Returns 2 x the rows laid.
    int SatinZeilen(CHashList& rows, int flags, CPtrArray* rasterRows, CRasterZeilenRing* ring,
                    int startSeg, int endSeg, double startA, double startB, double endA,
                    double endB);
    // The inner rails of a piece, inset by the run distance.
    void BildeUnterlegerSchienen(const CCurveElement& piece);
    // The underlay courses of a piece as the underlay bits ask.
    void AddUnterleger(CCurveElement* segment);
    void AddKonturUnterleger(CCurveElement* segment, uint16_t swing, bool single);
    void AddZickzackUnterleger(int32_t& state);
    double AddZickzackStrecke(CSpline& A, CSpline& B, int32_t e, int32_t X, int32_t f,
                              int32_t s, double l, double h, double endA, double endB);
    double AddEckFaecher(CSpline& Y, int32_t s, double x, const CFloatVect& P, double c);
    // Sub-blocks of the pieces in m_Kurven, their order and their rows.
    int BildeSubBlocks(CSubBlockList& list);
    void PruefeBeruehrung(CSubBlockList& list, CCurveElement& P, CCurveElement& Q);
    int OrdneSubBlocks(CSubBlockList& list, CCurveList& reversed);
    int SubBlockZeilen(CCurveElement& piece, CSubBlockElement& S);
    void StitchSubBlocks(CSubBlockList& list, CCurveList& curves);
    void FahreEntlangSubBloecken(CSubBlockList& list, CSubBlockElement* S0, CSubBlockElement* Z,
                                 int a, int b);
    void FahreInSubBlock(const CFloatVect& P, bool firstPoint, const CCurveElement& K,
                         bool secondRail, int i, bool clamp);
    // A spacing word as the main program passes it: below 100 becomes 200.
    static int SatinDichte(int value) { return value < 100 ? 200 : value; }
    // The piece whose rails and values the satin rows read.
    CCurveElement* m_pSatinStueck = nullptr;

    // ---- Working rails of the underlay courses ----
    CSFloatVectArray m_InnenSchiene1;
    CSFloatVectArray m_InnenSchiene2;
};
