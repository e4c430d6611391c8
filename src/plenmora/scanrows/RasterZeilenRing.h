#pragma once
// The ring that row records pass through on their way to the row stitch
// placement, which places a row's stitches only once the next row is known.

#include <cstdint>
#include <memory>

#include "plenmora/scanrows/RasterZeile.h"

// A fixed ring of row records. A ring of n slots holds at most n - 1 records.
class CRasterZeilenRing {
public:
    explicit CRasterZeilenRing(int slots);
    CRasterZeilenRing(const CRasterZeilenRing&) = delete;
    CRasterZeilenRing& operator=(const CRasterZeilenRing&) = delete;

    // False, changing nothing, when the ring is full.
    bool Push(const CRasterZeile& record);
    // The oldest record; false when the ring is empty.
    bool Pop(CRasterZeile& record);
    // The record i places after the oldest stored one; negative i reach back
    // to the records already taken out. Null for a ring without slots.
    // The placement asks for the few records around the oldest one several
    // times per row: those within a turn of the ring need no division.
    CRasterZeile* GetZeile(int i) {
        if (m_pRecords == nullptr) {
            return nullptr;
        }
        const long long slots = static_cast<long long>(m_nLastSlot) + 1;
        long long index = static_cast<long long>(m_nRead) + i;
        if (index >= slots) {
            index -= slots;
        } else if (index < 0) {
            index += slots;
        }
        if (index < 0 || index >= slots) {
            index = WeitEntfernt(i);
        }
        return &m_pRecords[size_t(index)];
    }
    // The record in a slot; null outside the slots.
    CRasterZeile* At(int slot);
    int GetCount() const { return m_nCount; }
    int GetTaken() const { return m_nTaken; }
    // Stores the value in the oldest stored record; nothing when empty.
    void SetLink(intptr_t value);

private:
    // The slot of GetZeile(i) for an i more than a turn of the ring away.
    long long WeitEntfernt(int i) const;
    // The slot after `slot` (a slot of the ring).
    int Naechster(int slot) const { return slot >= m_nLastSlot ? 0 : slot + 1; }

    int m_nWrite = 0;
    int m_nRead = 0;
    int m_nCount = 0;
    int m_nTaken = 0;
    int m_nLastSlot = 0;
    std::unique_ptr<CRasterZeile[]> m_pRecords;
};
