#pragma once
// One contour of a punched figure together with its stitch layers: lines
// across the figure that fix the stitch direction there, each stored as two
// positions on the contour (segment = the point that begins it, t = fraction
// 0..1 along that segment).
//
// The same source is compiled into the punching library and into the main
// program, which keeps these objects in the letters of stitch alphabets
// (archive form and memory-buffer form). Objects cross the library boundary
// both ways, so both deliverables use the one C run-time heap.
//
// Invariants: an element of kind KindOhneLagen holds no layers; bit 0x0800 of
// the first point's kind word belongs to the archive form and is never left
// set in memory.

#include <cstddef>
#include <cstdint>

#include "geometry/ObjectLists.h"
#include "geometry/SFloatVectArray.h"
#include "platform/core/Object.h"

class CKonturMitLagen : public CObject {
    DECLARE_SERIAL(CKonturMitLagen)

public:
    // The stored values of the kind word.
    enum Kind : uint16_t {
        KindMitLagen = 0,   // a contour with stitch layers
        KindOhneLagen = 1,  // a contour without stitch layers (a hole of the figure)
    };

    CKonturMitLagen() = default;
    ~CKonturMitLagen() override;
    CKonturMitLagen(const CKonturMitLagen&) = delete;
    CKonturMitLagen& operator=(const CKonturMitLagen&) = delete;

    // Copies of the contour (points, orientation cache, closed flag).
    void GetKontur(CSFloatVectArray& out) const;
    void SetKontur(const CSFloatVectArray& in);
    const CSFloatVectArray& Kontur() const { return m_contour; }
    const CSPArrayList& Lagen() const { return m_layers; }
    uint16_t GetKind() const { return m_kind; }

    // Deletes the arrays of out, then appends a copy of every layer.
    void GetLagen(CSPArrayList& out) const;
    // Deletes the own layers; a contour without layers takes none of in.
    void SetLagen(const CSPArrayList& in);
    // Makes this a contour without layers (deletes them).
    void SetLoch();
    bool IsLoch() const { return m_kind == KindOhneLagen; }
    // Empties the contour and deletes the layers; the kind stays.
    void Clear();
    // Takes other's kind, points (not its closed flag or orientation cache)
    // and, unless it is a contour without layers, copies of its layers.
    void Copy(const CKonturMitLagen& other);
    // Scales every point (computed in double, stored as float); the layers
    // are fractions of segments and stay.
    void Scale(double sx, double sy);
    // Reverses the contour and maps the layers so that they keep their
    // places on the figure; the two ends of each layer change places.
    void Reverse();
    // Clears every start mark (0x1000) whose next point has no end mark and
    // every end mark (0x2000) whose previous point has no start mark; a point
    // carrying both keeps both.
    void RemoveLoneMarks();

    // Archive form: the contour record (kind 1 travels as bit 0x0800 of the
    // first point), then the layer list.
    void Serialize(CArchive& ar) override;

    // Memory-buffer form (little-endian, no padding): u16 kind, the contour's
    // array record (i32 count, u16 element size 10, raw points), u32 layer
    // count, then per layer an array record of positions (element size 12).
    // The contour's closed flag and orientation cache are not in it.
    size_t GetBufferSize() const;
    // Writes GetBufferSize() bytes; returns that number.
    size_t SaveToBuffer(BYTE* dst) const;
    // Reads one record from at most `available` bytes and returns the bytes
    // consumed. 0 when the record is damaged: it does not fit, a count is
    // negative, an element size is not 10 (points) or 12 (positions), or the
    // kind is neither 0 nor 1; the element is then emptied (Clear, kind 0).
    // The layers of a record of kind 1 are read and dropped.
    size_t LoadFromBuffer(const BYTE* src, size_t available);

private:
    void DeleteLagen() { m_layers.RemoveAll(true); }

    uint16_t m_kind = KindMitLagen;
    CSFloatVectArray m_contour;
    CSPArrayList m_layers;  // owned
};

// An owning list of contours with stitch layers: the result type of the
// punching exports (the outer contour first, then the further contours in
// the order the library worked them). Its destructor deletes the elements.
class CListeKonturenMitLagen : public CTypedObList<CKonturMitLagen> {
    DECLARE_SERIAL(CListeKonturenMitLagen)

public:
    explicit CListeKonturenMitLagen(INT_PTR blockSize = 10) : CTypedObList(blockSize) {}
    ~CListeKonturenMitLagen() override;
    CListeKonturenMitLagen(const CListeKonturenMitLagen&) = delete;
    CListeKonturenMitLagen& operator=(const CListeKonturenMitLagen&) = delete;

    // The element at a 0-based index, or nullptr.
    CKonturMitLagen* GetAt(int index) const { return ElementAtIndex(index); }
    using CTypedObList::GetAt;

    // Deletes every element (null entries skipped) and empties the list.
    void DeleteAll();
    // Inserts a copy of every element of other, in its order, in front of the
    // element `index` steps from the head; at or past the end they are
    // appended.
    void InsertCopy(int index, const CListeKonturenMitLagen& other);
    // DeleteAll, then one element per contour: the outer contour, the figures
    // (with layers, none yet) and the holes (without layers).
    void SetKonturen(const CSFloatVectArray& outer, const CSFloatVectArrayList& figures,
                     const CSFloatVectArrayList& holes);
    void Scale(double sx, double sy);

    // The object list's form: the count, then every element with its class
    // record. Loading appends the elements read.
    void Serialize(CArchive& ar) override;

    // Memory-buffer form: u32 element count, then the element records.
    size_t GetBufferSize() const;
    size_t SaveToBuffer(BYTE* dst) const;
    // Reads the count, runs DeleteAll and appends the elements read. 0, with
    // the list emptied, when the count or any element does not fit into the
    // `available` bytes.
    size_t LoadFromBuffer(const BYTE* src, size_t available);
};
