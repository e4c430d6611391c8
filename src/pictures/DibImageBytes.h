#pragma once
// Little- and big-endian values of picture files, read from byte buffers
// whose length the caller has checked.

#include <cstddef>
#include <cstdint>

namespace pictures {

inline uint16_t Le16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
inline uint32_t Le32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
inline void PutLe16(uint8_t* p, uint16_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
inline void PutLe32(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v >> 16);
    p[3] = uint8_t(v >> 24);
}

// Reads a byte buffer front to back; every read past the end fails and
// leaves the cursor where it was.
class CByteReader {
public:
    CByteReader(const uint8_t* data, size_t size) : m_pData(data), m_nSize(size) {}
    size_t Position() const { return m_nPos; }
    size_t Remaining() const { return m_nSize - m_nPos; }
    const uint8_t* Here() const { return m_pData + m_nPos; }
    bool Byte(uint8_t& v) {
        if (m_nPos >= m_nSize) {
            return false;
        }
        v = m_pData[m_nPos++];
        return true;
    }
    bool Word(uint16_t& v) {
        if (Remaining() < 2) {
            return false;
        }
        v = Le16(m_pData + m_nPos);
        m_nPos += 2;
        return true;
    }
    bool Skip(size_t n) {
        if (Remaining() < n) {
            return false;
        }
        m_nPos += n;
        return true;
    }

private:
    const uint8_t* m_pData;
    size_t m_nSize;
    size_t m_nPos = 0;
};

}  // namespace pictures

#include <vector>

class CFile;

namespace pictures {
// The rest of the file from its position into `data` (the position moves to
// the end). False when it cannot all be read or passes `limit` bytes.
bool ReadRestOfFile(CFile& file, std::vector<uint8_t>& data, uint64_t limit);
}  // namespace pictures
