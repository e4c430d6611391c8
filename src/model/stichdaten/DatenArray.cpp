/*
 * Builds and converts the 12-byte records and gives the two record arrays their guarded element
 * access and bulk copying. Each Make method resets the whole record before setting its words, so
 * one variable can serve for several records in a row.
 */
#include "model/stichdaten/DatenArray.h"

#include <algorithm>
#include <cstring>

#include "geometry/GeoMath.h"
#include "platform/core/Archive.h"

IMPLEMENT_SERIAL(CDatenArray, CBasisArray, 1)
IMPLEMENT_SERIAL(CLDatenArray, CBasisArray, 1)

namespace {

// The function groups of the 12-byte records.
constexpr WORD kGruppe1 = 0xE100;
// All three groups have bit 0x8000 set, the bit by which IsBewegung tells a function from a move.
constexpr WORD kGruppe2 = 0xE200;
constexpr WORD kGruppe16 = 0xF000;

// Both bytes are masked, so neither value can spill into the other: Wort(5, 3) gives 0x0305.
WORD Wort(int low, int high) {
    return WORD(((high & 0xFF) << 8) | (low & 0xFF));
}

}  // namespace

void LStichDaten::SetBewegung(const CFloatVect& punkt) {
    dx = RoundToInt(punkt.x);
    dy = RoundToInt(punkt.y);
    // Cleared so that a record which held a function before reads as a move.
    w0 = 0;
    w1 = 0;
}

void LStichDaten::SetFromStichDaten(const StichDaten& record) {
    if (record.IsStich()) {
        const StichVektor v(record);
        *this = LStichDaten(v.dx, v.dy);
        return;
    }
    dx = 0;
    dy = 0;
    w0 = record.w0;
    w1 = record.w1;
}

void LStichDaten::MakeStopRecord(int a, int b) {
    *this = LStichDaten();
    w1 = WORD(kGruppe1 | kFunktionStop);
    w0 = Wort(a, b);
}

void LStichDaten::MakeNadelRecord(int neu, int alt) {
    *this = LStichDaten();
    w1 = WORD(kGruppe1 | kFunktionNadelwechsel);
    w0 = Wort(neu, alt);
}

void LStichDaten::MakeTrimRecord() {
    *this = LStichDaten();
    w1 = WORD(kGruppe1 | kFunktionFadenschneiden);
}

void LStichDaten::MakeFunktionRecord(int code, int b, int c) {
    *this = LStichDaten();
    // The mask keeps a code above 0xFF from altering the group bits.
    w1 = WORD(kGruppe2 | (code & 0xFF));
    w0 = Wort(b, c);
}

void LStichDaten::MakeFunktion16Record(int code, int value) {
    *this = LStichDaten();
    w1 = WORD(kGruppe16 | (code & 0xFF));
    w0 = WORD(value);
}

StichDaten LStichDaten::GetStichDaten() const {
    StichDaten record(0, 0);
    // Only the words go across; a move such as (5, 7) has both at 0 and gives a zero record.
    record.w0 = w0;
    record.w1 = w1;
    return record;
}

StichDaten* CDatenArray::ElementAt(int index) {
    StichDaten& element = CTypedBasisArray::ElementAt(index);
    if (!IsInRange(index)) {
        element = CZeroOutside<StichDaten>::Value();
    }
    return &element;
}

StichDaten CDatenArray::StichAt(int index) const {
    return GetAt(index);
}

void CDatenArray::InsertAt(int index, const CDatenArray* other) {
    if (other != nullptr) {
        InsertArrayAt(index, *other);
    }
}

void CDatenArray::SetData(const StichDaten* records, int n) {
    // A negative n counts as 0 and empties the array. With null records the array is still
    // resized, but nothing is copied.
    GrowOrThrow(SetSize(std::max(n, 0)));
    if (n > 0 && records != nullptr) {
        std::memcpy(m_pData, records, size_t(n) * sizeof(StichDaten));
    }
}

LStichDaten* CLDatenArray::ElementAt(int index) {
    LStichDaten& element = CTypedBasisArray::ElementAt(index);
    // An index inside the array keeps its contents; only the scratch record is reset.
    if (!IsInRange(index)) {
        element = LStichDaten();
    }
    return &element;
}
