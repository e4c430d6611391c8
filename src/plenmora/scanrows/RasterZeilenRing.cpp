/*
 * Passes row records from Push to Pop in order, overwriting slots in turn. Without slots or memory
 * m_nLastSlot stays 0, so Push refuses before it touches the null array.
 */
#include "plenmora/scanrows/RasterZeilenRing.h"

#include <new>

CRasterZeilenRing::CRasterZeilenRing(int slots) {
    if (slots > 0) {
        m_pRecords.reset(new (std::nothrow) CRasterZeile[size_t(slots)]);
        if (m_pRecords != nullptr) {
            m_nLastSlot = slots - 1;
        }
    }
}

bool CRasterZeilenRing::Push(const CRasterZeile& record) {
    // One slot stays free: four slots take three records. The free slot keeps the record taken
    // last readable through GetZeile(-1).
    if (m_nCount >= m_nLastSlot) {
        return false;
    }
    m_pRecords[m_nWrite] = record;
    ++m_nCount;
    m_nWrite = Naechster(m_nWrite);
    return true;
}

bool CRasterZeilenRing::Pop(CRasterZeile& record) {
    if (m_nCount <= 0 || m_nRead > m_nLastSlot) {
        return false;
    }
    record = m_pRecords[m_nRead];
    --m_nCount;
    ++m_nTaken;
    m_nRead = Naechster(m_nRead);
    return true;
}

long long CRasterZeilenRing::WeitEntfernt(int i) const {
    const long long slots = static_cast<long long>(m_nLastSlot) + 1;
    // The remainder keeps the sign: with 4 slots, read slot 1 and i = -6 it is -1, which becomes
    // slot 3.
    long long index = (static_cast<long long>(m_nRead) + i) % slots;
    if (index < 0) {
        index += slots;
    }
    return index;
}

CRasterZeile* CRasterZeilenRing::At(int slot) {
    if (m_pRecords == nullptr || slot < 0 || slot > m_nLastSlot) {
        return nullptr;
    }
    return &m_pRecords[size_t(slot)];
}

void CRasterZeilenRing::SetLink(intptr_t value) {
    if (m_nCount > 0) {
        m_pRecords[m_nRead].m_nLink = value;
    }
}
