#pragma once
// The two record arrays that hold a design in machine form. CDatenArray holds
// the design's stitch data as 4-byte machine records: what the machine files
// contain and what the stitch objects write and read back. CLDatenArray holds
// the 12-byte stitch list of the stitch-list display: moves of any length
// and the function records with their two words.
//
// Both guard every index: stores outside the array are ignored, reads give a
// zero record (a move (0, 0)), and an element address outside the array is
// that of a scratch record which is zeroed on every such access, so a write
// through it reaches no array and no later read.

#include <cstdint>

#include "geometry/FloatVect.h"
#include "geometry/TypedBasisArray.h"
#include "model/StichDaten.h"

// The 12-byte record: a move (dx, dy with both words 0) or a function (the
// two words of its 4-byte record; the position fields 0 or the target of the
// move written just before it).
struct LStichDaten {
    int32_t dx = 0;
    int32_t dy = 0;
    WORD w0 = 0;
    WORD w1 = 0;

    LStichDaten() = default;
    // A move.
    LStichDaten(int32_t x, int32_t y) : dx(x), dy(y) {}

    // A move of the point's whole-number parts.
    void SetBewegung(const CFloatVect& punkt);
    // A function keeps both words with dx = dy = 0; a move takes its two
    // sign-extended 15-bit values with words 0.
    void SetFromStichDaten(const StichDaten& record);
    // The function records: word 1 = 0xE100 | code, word 0 = (b << 8) | a.
    void MakeStopRecord(int a, int b);
    void MakeNadelRecord(int neu, int alt);
    void MakeTrimRecord();
    // Group 2: word 1 = 0xE200 | code, word 0 = (c << 8) | b.
    void MakeFunktionRecord(int code, int b, int c);
    // Group 16: word 1 = 0xF000 | code, word 0 = value.
    void MakeFunktion16Record(int code, int value);
    // The two words as a 4-byte record.
    StichDaten GetStichDaten() const;
    bool IsBewegung() const { return (w1 & 0x8000) == 0; }

    bool operator==(const LStichDaten& o) const {
        return dx == o.dx && dy == o.dy && w0 == o.w0 && w1 == o.w1;
    }
};

static_assert(sizeof(LStichDaten) == 12);

class CDatenArray : public CTypedBasisArray<StichDaten, CZeroOutside<StichDaten>> {
    DECLARE_SERIAL(CDatenArray)

public:
    CDatenArray() = default;

    using CTypedBasisArray::Add;
    using CTypedBasisArray::SetAtGrow;

    // The element's address, or that of the zeroed scratch record.
    StichDaten* ElementAt(int index);
    // A copy of the element, or a zero record.
    StichDaten GetAt(int index) const { return CTypedBasisArray::GetAt(index); }
    // The out-of-line reader the block model uses: the same as GetAt.
    StichDaten StichAt(int index) const;
    // Stores only inside the array.
    void SetAt(int index, const StichDaten& record) { CTypedBasisArray::SetAt(index, record); }
    // Copies of all of other's records at index (other may be this array).
    void InsertAt(int index, const CDatenArray* other);
    // The records, contiguous; null for an empty array.
    StichDaten* GetData() { return GetSize() > 0 ? reinterpret_cast<StichDaten*>(m_pData) : nullptr; }
    const StichDaten* GetData() const { return CTypedBasisArray::GetData(); }
    // Resizes to n and copies the n records in (raises CMemoryException when
    // the block cannot grow).
    void SetData(const StichDaten* records, int n);
};

class CLDatenArray : public CTypedBasisArray<LStichDaten, CZeroOutside<LStichDaten>> {
    DECLARE_SERIAL(CLDatenArray)

public:
    CLDatenArray() = default;

    using CTypedBasisArray::Add;
    using CTypedBasisArray::GetAt;
    using CTypedBasisArray::SetAt;
    using CTypedBasisArray::SetAtGrow;

    // The element's address, or that of the zeroed scratch record.
    LStichDaten* ElementAt(int index);
};
