/*
 * Reads and writes 16- and 32-bit integers byte by byte, so neither the host's byte order nor the
 * alignment of the offset matters; callers must keep offset plus field size inside the block.
 */
#pragma once
// Little-endian fields inside the document's fixed-layout header blocks.

#include <cstdint>

#include "platform/core/Types.h"

inline int LeseKopfU16(const BYTE* block, int offset) {
    return int(block[offset]) | (int(block[offset + 1]) << 8);
}

// Keeps only the low 16 bits: 65537 is stored as 1.
inline void SchreibeKopfU16(BYTE* block, int offset, int value) {
    block[offset] = BYTE(value & 0xFF);
    block[offset + 1] = BYTE((value >> 8) & 0xFF);
}

inline int LeseKopfI16(const BYTE* block, int offset) {
    // Bytes FF FF read as 65535 and become -1 through the cast.
    return int16_t(LeseKopfU16(block, offset));
}

inline int32_t LeseKopfI32(const BYTE* block, int offset) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | block[offset + i];
    }
    return int32_t(value);
}

inline void SchreibeKopfI32(BYTE* block, int offset, int32_t value) {
    const auto bits = uint32_t(value);
    for (int i = 0; i < 4; ++i) {
        block[offset + i] = BYTE((bits >> (8 * i)) & 0xFF);
    }
}
