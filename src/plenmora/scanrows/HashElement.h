#pragma once
// The crossings of a scan row with the contour curves, the pairs that bound
// the row's inside spans, and the marks the colour-gradient fill puts on a row.
//
// Pointer-sized links (the crossings' link records) hold crossing pointers; a
// null link means "not linked".

#include <cstddef>
#include <cstdint>

#include "geometry/FloatVect.h"
#include "geometry/SplinePos.h"
#include "geometry/TypedObList.h"
#include "platform/core/Array.h"
#include "platform/core/Object.h"
#include "plenmora/scanrows/ScanBlockPool.h"

// One crossing of a row with a contour curve.
class CHashElement : public CObject {
    DECLARE_DYNAMIC(CHashElement)

public:
    // Curve kind (low three bits of m_nKurvenArt) of the curves of the extra
    // list; their crossings lie inside spans and do not bound them.
    static constexpr uint8_t KindExtra = 5;

    // A link to a crossing on another curve. The aux fields of the two
    // positions carry the curve numbers of the two crossings.
    struct CLink {
        CSplinePos m_Pos{0.0, -1, -1};  // on this crossing's curve
        CHashElement* m_pLink = nullptr;
        CSplinePos m_FernPos{0.0, -1, -1};  // on the linked crossing's curve
    };

    CHashElement() = default;
    // A row builder's crossing (working word 0), its fields set once.
    CHashElement(int16_t curve, uint8_t kind, float distance, float t, int16_t segment,
                 const CFloatVect& point)
        : m_nWert(0), m_fAbstand(distance), m_fT(t), m_nSegment(segment), m_Punkt(point),
          m_nKurve(curve), m_nKurvenArt(kind) {}
    ~CHashElement() override = default;
    // Crossings are made and deleted by the thousand: their memory is kept
    // for the next ones (ScanBlockPool.h), taken and given back inline
    // where they are made and deleted.
    static void* operator new(std::size_t size) {
        return CScanBlockPool<sizeof(CHashElement)>::Allocate(size);
    }
    static void operator delete(void* p, std::size_t size) {
        CScanBlockPool<sizeof(CHashElement)>::Release(p, size);
    }
    CHashElement(const CHashElement&) = delete;
    CHashElement& operator=(const CHashElement&) = delete;

    // Swaps working word, distance, t, segment and point with other; curve
    // number, kind, links and mark stay with each crossing.
    void Tausche(CHashElement& other);

    // (t, segment, tag 0) on the contour curve.
    CSplinePos GetContourPos() const { return CSplinePos(m_fT, m_nSegment, 0); }
    uint8_t GetKurvenArt() const { return uint8_t(m_nKurvenArt & 0x07); }
    bool IsExtra() const { return GetKurvenArt() == KindExtra; }
    // Linked on either side.
    bool IsVerknuepft() const {
        return m_Links[0].m_pLink != nullptr || m_Links[1].m_pLink != nullptr;
    }

    // Working word: the row builders set 0, the row chain numbers the
    // crossings of a curve along it (1, 2, 3, ...).
    int32_t m_nWert = -1;
    // Distance along the row from its row point (straight row) or its start
    // (curved row); the sort key of the row's crossing list.
    float m_fAbstand = 0.0f;
    // Position of the crossing on the contour curve.
    float m_fT = 0.0f;
    int16_t m_nSegment = 0;
    CFloatVect m_Punkt;
    // Number and kind byte of the contour curve crossed.
    int16_t m_nKurve = -1;
    uint8_t m_nKurvenArt = 255;
    // [0] and [1]: the first and second link record.
    CLink m_Links[2];
    // 2 marks the fill's start crossing, 1 its entry crossing.
    uint8_t m_nMarke = 0;
};

// The crossings of one inside span of a row: first where the row enters the
// area, last where it leaves, crossings of extra-list curves between them in
// the middle when asked for. It does not own the crossings.
class CHashPaar : public CArray<CHashElement*, CHashElement*> {
public:
    // For an empty pair: a shared empty crossing (curve -1, kind 255) that
    // lives until the module unloads. Not safe for concurrent use.
    CHashElement* GetErstes() const;
    CHashElement* GetLetztes() const;
};

// A list of pairs that owns them: the destructor deletes every pair.
class CHashPaarList : public CTypedObList<CHashPaar> {
public:
    CHashPaarList() : CTypedObList(10) {}
    ~CHashPaarList() override;
    CHashPaarList(const CHashPaarList&) = delete;
    CHashPaarList& operator=(const CHashPaarList&) = delete;

    // Removes the pairs from the tail and deletes each.
    void DeleteAll();
};

// A mark placed on a row by the colour-gradient fill: where a border crosses
// the row. Its distance is the end of the row's interlock: where the band on
// the mark's side stops along the row.
class CHashMarke : public CObject {
public:
    // A distance along the row not yet known.
    static constexpr double kUngesetzt = 1e9;

    int32_t m_nKey = -1;
    // The two places that bound the interlock zone on its curves.
    CSplinePos m_Zone[2] = {CSplinePos(0.0, -1), CSplinePos(0.0, -1)};
    double m_dErsteKreuzung = kUngesetzt;   // along the row
    double m_dZweiteKreuzung = kUngesetzt;  // along the row
    double m_dGrenze = kUngesetzt;          // along the row
    int16_t m_nRichtung = 0;                // +1 or -1: towards the target side
    double m_dAbstand = kUngesetzt;         // the end, along the row
};
