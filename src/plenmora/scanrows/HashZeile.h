#pragma once
// Scan rows. Every fill cuts its area with rows: straight lines at the fill
// angle, or curves that follow the stitch-direction lines. A row records where
// it crosses the contour curves of the area, sorted along the row.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "geometry/FloatVect.h"
#include "geometry/SplinePos.h"
#include "geometry/TypedObList.h"
#include "platform/core/NodeList.h"
#include "platform/core/Object.h"
#include "plenmora/scanrows/HashElement.h"
#include "plenmora/scanrows/ScanBlockPool.h"

class CSpline;
class CXSplineLineArray;

// One scan row.
class CHashZeile : public CObject {
    DECLARE_DYNAMIC(CHashZeile)

public:
    // Element-list tag of a row whose crossings are read in reverse.
    static constexpr int32_t ListeRueckwaerts = -1;
    // Nodes per block of the crossing and mark lists.
    static constexpr INT_PTR kListenBlock = 10;
    // Where the node blocks of the crossing lists, and of the row lists
    // (CHashList) of that block size, come from: blocks of deleted rows'
    // lists serve the next ones, at most kMaxFreieListenBloecke kept a thread.
    static constexpr std::size_t kMaxFreieListenBloecke = 1 << 14;
    static const CNodeBlockSource& ListenBloecke();

    CHashZeile();
    // Deletes the crossings, the row curve and the marks.
    ~CHashZeile() override;
    // Rows are made and deleted by the thousand: their memory is kept for
    // the next ones (ScanBlockPool.h), taken and given back inline.
    static void* operator new(std::size_t size) {
        return CScanBlockPool<sizeof(CHashZeile)>::Allocate(size);
    }
    static void operator delete(void* p, std::size_t size) {
        CScanBlockPool<sizeof(CHashZeile)>::Release(p, size);
    }
    CHashZeile(const CHashZeile&) = delete;
    CHashZeile& operator=(const CHashZeile&) = delete;

    // ---- Crossings (HashZeile.cpp) ----
    // Takes ownership. Inserts before the first crossing whose distance is
    // strictly greater, so equal distances keep their insertion order.
    // Crossings mostly come in row order: no crossing lies beyond one at
    // least as far as the last (the distances that are numbers stay sorted,
    // and one that is not a number is never greater), and such a one goes
    // to the end, as the search would put it, without the call.
    void InsertSorted(CHashElement* element) {
        if (m_Elemente.IsEmpty() || m_Elemente.GetTail()->m_fAbstand <= element->m_fAbstand ||
            std::isnan(element->m_fAbstand)) {
            m_Elemente.AddTail(element);
            return;
        }
        InsertSortedBefore(element);
    }
    // InsertSorted's search: before the first crossing strictly farther
    // along the row, or at the end.
    void InsertSortedBefore(CHashElement* element);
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
    CTypedObList<CHashElement> m_Elemente{kListenBlock};
    // The crossing list's first nodes: most rows cross the contours only a
    // few times, and then their list takes no node block.
    static constexpr INT_PTR kLokaleKreuzungen = 4;
    alignas(CTypedObList<CHashElement>::NodeAlign()) unsigned char m_LokaleKnoten
        [CTypedObList<CHashElement>::NodeBytes(kLokaleKreuzungen)];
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
    CTypedObList<CHashMarke> m_Marken{kListenBlock};
};
