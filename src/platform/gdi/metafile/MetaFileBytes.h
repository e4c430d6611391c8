#pragma once
// Little-endian reading and writing of metafile fields, bounds checked by
// the caller (the checks at the door), and the limits every metafile obeys.

#include "platform/core/Types.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gdi::meta {

// Metafiles larger than this are refused (the files the system imports are
// drawings of a few megabytes at most).
constexpr size_t kMaxMetaFileBytes = size_t(1) << 28;
// Pixels of one bitmap a record may ask the player to decode.
constexpr int64_t kMaxBitmapPixels = int64_t(1) << 24;

inline uint16_t Read16(const uint8_t* p) {
    return uint16_t(p[0] | (p[1] << 8));
}
inline uint32_t Read32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) |
           (uint32_t(p[3]) << 24);
}
inline int16_t ReadS16(const uint8_t* p) {
    return int16_t(Read16(p));
}
inline int32_t ReadS32(const uint8_t* p) {
    return int32_t(Read32(p));
}

inline void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
inline void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}
inline void Patch32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    out[at] = uint8_t(v);
    out[at + 1] = uint8_t(v >> 8);
    out[at + 2] = uint8_t(v >> 16);
    out[at + 3] = uint8_t(v >> 24);
}

}  // namespace gdi::meta
