#pragma once
// FNV-1a over the bytes of the values added: the fingerprints that pin a
// calculation's results bit for bit, so that a faster way of computing them
// must give exactly the same.

#include <cstdint>
#include <cstring>

class CFnvHash {
public:
    template <class T>
    void Add(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (const unsigned char b : bytes) {
            m_hash = (m_hash ^ b) * 1099511628211ULL;
        }
    }
    uint64_t Value() const { return m_hash; }

private:
    uint64_t m_hash = 1469598103934665603ULL;
};
