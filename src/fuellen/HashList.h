#pragma once
// Scan rows. Every fill cuts its area with rows: straight lines at the fill
// angle, or curves that follow the stitch-direction lines. A row records where
// it crosses the contour curves of the area, sorted along the row; the rows of
// one fill form a row list, which owns them.
//
// Pointer-sized links (the list's start and entry crossings, the crossings'
// link records) hold crossing pointers; a null link means "not linked".

#include <cstdint>
#include <memory>

#include "geometry/FloatVect.h"
#include "geometry/SplinePos.h"
#include "geometry/TypedObList.h"
#include "platform/core/Array.h"
#include "platform/core/Object.h"

class CSpline;
class CXSplineLineArray;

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
    ~CHashElement() override = default;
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
// the row.
class CHashMarke : public CObject {
public:
    int32_t m_nKey = 0;
    double m_dAbstand = 0.0;  // along the row
    int16_t m_nRichtung = 1;  // +1 or -1
};

// One scan row.
class CHashZeile : public CObject {
    DECLARE_DYNAMIC(CHashZeile)

public:
    // Element-list tag of a row whose crossings are read in reverse.
    static constexpr int32_t ListeRueckwaerts = -1;

    CHashZeile();
    // Deletes the crossings, the row curve and the marks.
    ~CHashZeile() override;
    CHashZeile(const CHashZeile&) = delete;
    CHashZeile& operator=(const CHashZeile&) = delete;

    // ---- Crossings (HashZeile.cpp) ----
    // Takes ownership. Inserts before the first crossing whose distance is
    // strictly greater, so equal distances keep their insertion order.
    void InsertSorted(CHashElement* element);
    bool ContainsElement(const CHashElement* element) const;
    CHashElement* GetFirstElement() const { return m_Elemente.GetHead(); }
    CHashElement* GetLastElement() const { return m_Elemente.GetTail(); }
    int GetElementCount() const { return int(m_Elemente.GetCount()); }

    // ---- Inside spans (HashZeile.cpp) ----
    // Deletes the pairs in out, then pairs the crossings of ordinary curves in
    // row order (first with second, third with fourth, ...); an odd last
    // crossing makes no pair. withInner puts the extra-list crossings between
    // the two ends into the pair.
    void BuildPaare(CHashPaarList& out, bool withInner) const;
    // The other end of the pair that starts or ends with element; null when
    // element ends no pair (extra-list crossings, an odd last crossing, a
    // crossing of another row).
    CHashElement* GetPartner(const CHashElement* element) const;
    // True when element is the last entry of a pair.
    bool IsPaarEnde(const CHashElement* element) const;

    // ---- Marks (HashZeile.cpp) ----
    // Appends a mark owned by the row.
    CHashMarke* AddMarke(int32_t key, double distance, int16_t direction);
    // The first mark with that key, or null.
    CHashMarke* FindMarke(int32_t key) const;
    // -1.0 when there is no mark with that key.
    double GetMarkenAbstand(int32_t key) const;
    // GetPunktBeiAbstand at GetMarkenAbstand(key).
    CFloatVect GetMarkenPunkt(int32_t key, const CFloatVect& direction) const;

    // ---- Geometry (HashZeile.cpp) ----
    // A copy of all segments of curve becomes the row curve; a curve without
    // segments removes the row curve, making the row straight.
    void SetKurve(const CSpline& curve);
    CSpline* GetKurve() const { return m_pKurve.get(); }
    // Curved row: the row curve's point at length d from its start. Straight
    // row: the row point moved |d| along direction, backwards for d < 0.
    CFloatVect GetPunktBeiAbstand(double d, const CFloatVect& direction) const;
    // Curved row: the row curve's tangent at length d; straight row: direction.
    CFloatVect GetRichtung(double d, const CFloatVect& direction) const;
    // Distance of p from the row. foot gets the nearest point of the row,
    // along its distance along the row (straight row: signed, from the row
    // point; curved row: from the curve's start), side whether p lies on the
    // right of the row's direction. Outputs may be null. A straight row with
    // a zero direction measures from the row point.
    double Projiziere(const CFloatVect& p, const CFloatVect& direction, CFloatVect* foot,
                      double* along, bool* side) const;
    // Empties out, then lists the intersections of the row with curve: t and
    // segment on curve, distance along the row (as for the crossings), point.
    // A straight row cuts the line through the row point along direction.
    void Schneide(const CSpline& curve, const CFloatVect& direction, CXSplineLineArray& out) const;

    // ---- Values ----
    CFloatVect GetZeilenpunkt() const { return m_Punkt; }
    void SetPunkt(const CFloatVect& point) { m_Punkt = point; }
    int32_t SetNummer(int32_t number) { return m_nNummer = number; }
    int32_t GetNummer() const { return m_nNummer; }
    int16_t SetTyp(int16_t type) { return m_nTyp = type; }
    int16_t GetTyp() const { return m_nTyp; }
    int32_t SetListe(int32_t tag) { return m_nListe = tag; }
    int32_t GetListe() const { return m_nListe; }
    bool IsRueckwaerts() const { return m_nListe == ListeRueckwaerts; }
    void SetLinienIndex(int16_t first, int16_t second) {
        m_nLinienIndex[0] = first;
        m_nLinienIndex[1] = second;
    }
    void GetLinienIndex(int16_t& first, int16_t& second) const {
        first = m_nLinienIndex[0];
        second = m_nLinienIndex[1];
    }
    void SetLagenAnteil(float fraction) { m_fAnteil = fraction; }
    float GetFraction() const { return m_fAnteil; }
    void SetStartOffset(float offset) { m_fStartOffset = offset; }
    float GetStartOffset() const { return m_fStartOffset; }

    // ---- Fields ----
    // Owned; kept sorted by distance along the row (InsertSorted).
    CTypedObList<CHashElement> m_Elemente{10};
    // -1: the crossings are read in reverse.
    int32_t m_nListe = 0;
    // The reference point of a straight row; its distances count from here.
    CFloatVect m_Punkt;
    int32_t m_nWert = 0;
    int32_t m_nNummer = -1;
    // The complex fill's shortening percent; 0 switches row-end shortening off.
    int16_t m_nTyp = 0;
    // The two stitch-direction lines a curved row lies between.
    int16_t m_nLinienIndex[2] = {-1, -1};
    // Position between those lines: 0 at the first, 1 at the second.
    float m_fAnteil = 0.0f;
    // Curved rows: where the row starts relative to the rows before it.
    float m_fStartOffset = 0.0f;
    // Null for a straight row.
    std::unique_ptr<CSpline> m_pKurve;
    // Owned.
    CTypedObList<CHashMarke> m_Marken{10};
};

// The rows of one fill. The list owns its rows.
class CHashList : public CTypedObList<CHashZeile> {
    DECLARE_DYNAMIC(CHashList)

public:
    explicit CHashList(INT_PTR blockSize = 10) : CTypedObList(blockSize) {}
    // Deletes every row.
    ~CHashList() override;
    CHashList(const CHashList&) = delete;
    CHashList& operator=(const CHashList&) = delete;

    // Removes the rows from the tail and deletes each.
    void DeleteAll();

    // The first row with that number, or null.
    CHashZeile* FindZeile(int number) const;
    // The first row whose crossing list holds element, or null.
    CHashZeile* FindZeileMitElement(const CHashElement* element) const;
    // That row's position, or null.
    POSITION FindPosMitElement(const CHashElement* element) const;
    // The crossing of curve number curveNr nearest to the position pos on
    // curve: the row whose crossing lies nearest to the point at pos seeds a
    // walk forward and backward through the rows that goes on while each row
    // offers a crossing nearer along the curve. skipLinked leaves out linked
    // crossings. True with outElement and outRow set when one was found;
    // false leaves both untouched.
    bool FindNaechstesElement(int curveNr, const CSpline& curve, const CSplinePos& pos,
                              bool skipLinked, CHashElement*& outElement,
                              CHashZeile*& outRow) const;

    // The fill's start crossing and its contour position.
    CHashElement* m_pStartElement = nullptr;
    CSplinePos m_StartPos{0.0, -1, -1};
    // The entry crossing, whose row fixes the row parity, and its position.
    CHashElement* m_pEintrittsElement = nullptr;
    CSplinePos m_EintrittsPos{0.0, -1, -1};
    // Number of the last row built.
    int16_t m_nLetzteZeile = 0;
};
