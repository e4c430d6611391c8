#include "kalvo/datei/StichDateiLeser.h"

#include <algorithm>

#include "platform/core/Exceptions.h"

namespace {
constexpr uint32_t kSatzBytes = 4;
}

CStichDateiLeser::CStichDateiLeser(const char* pfad, uint32_t stichBytes)
    : m_saetze(stichBytes / kSatzBytes) {
    m_offen = pfad != nullptr && m_datei.Open(pfad, CFile::modeRead | CFile::typeBinary);
}

bool CStichDateiLeser::Lies(uint32_t erster, int n, std::vector<StichSatz>& saetze) {
    saetze.clear();
    if (!m_offen) {
        return false;
    }
    if (erster >= m_saetze || n <= 0) {
        return true;
    }
    const uint32_t anzahl = std::min<uint32_t>(uint32_t(n), m_saetze - erster);
    std::vector<BYTE> bytes(size_t(anzahl) * kSatzBytes);
    try {
        m_datei.Seek(LONGLONG(erster) * kSatzBytes, CFile::begin);
        size_t gelesen = 0;
        while (gelesen < bytes.size()) {
            const UINT k = m_datei.Read(bytes.data() + gelesen, UINT(bytes.size() - gelesen));
            if (k == 0) {
                break;
            }
            gelesen += k;
        }
        bytes.resize(gelesen - gelesen % kSatzBytes);
    } catch (const CException&) {
        return false;
    }
    saetze.resize(bytes.size() / kSatzBytes);
    for (size_t i = 0; i < saetze.size(); ++i) {
        const BYTE* b = bytes.data() + i * kSatzBytes;
        saetze[i].w0 = uint16_t(b[0] | b[1] << 8);
        saetze[i].w1 = uint16_t(b[2] | b[3] << 8);
    }
    return true;
}
