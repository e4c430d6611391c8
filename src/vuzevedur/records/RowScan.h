#pragma once
// Searches along rows of a region map or a mark plane. The post-processing
// and the edge tracing pass over every pixel of a picture several times, and
// most pixels lie inside a region: these searches compare a block of entries
// without branches, so that the compiler compares several at a time, and only
// the block that holds the answer is looked at one by one.

#include <cstdint>

namespace row_scan {

constexpr int kBlock = 16;

// The first column from `from` on (before `to`) whose entry is not d, else `to`.
inline int ErsteOhne(const int32_t* row, int32_t d, int from, int to) {
    int k = from;
    for (; k + kBlock <= to; k += kBlock) {
        uint32_t differs = 0;
        for (int j = 0; j < kBlock; ++j) {
            differs |= uint32_t(row[k + j] ^ d);
        }
        if (differs != 0) {
            break;
        }
    }
    while (k < to && row[k] == d) {
        ++k;
    }
    return k;
}

// The first column from `from` on (before `to`) whose entry is d, else `to`.
inline int ErsteMit(const int32_t* row, int32_t d, int from, int to) {
    int k = from;
    for (; k + kBlock <= to; k += kBlock) {
        uint32_t hits = 0;
        for (int j = 0; j < kBlock; ++j) {
            hits |= uint32_t(row[k + j] == d);
        }
        if (hits != 0) {
            break;
        }
    }
    while (k < to && row[k] != d) {
        ++k;
    }
    return k;
}

// The first column from `from` on (before `to`) where one of three rows is not
// d, else `to`.
inline int ErsteOhneInDrei(const int32_t* above, const int32_t* own, const int32_t* below,
                           int32_t d, int from, int to) {
    int k = from;
    for (; k + kBlock <= to; k += kBlock) {
        uint32_t differs = 0;
        for (int j = 0; j < kBlock; ++j) {
            differs |=
                uint32_t(above[k + j] ^ d) | uint32_t(own[k + j] ^ d) | uint32_t(below[k + j] ^ d);
        }
        if (differs != 0) {
            break;
        }
    }
    while (k < to && above[k] == d && own[k] == d && below[k] == d) {
        ++k;
    }
    return k;
}

// The first column from `from` on (before `to`) whose byte exceeds bound, else `to`.
inline int ErsteUeber(const uint8_t* row, uint8_t bound, int from, int to) {
    int k = from;
    for (; k + kBlock <= to; k += kBlock) {
        uint32_t hits = 0;
        for (int j = 0; j < kBlock; ++j) {
            hits |= uint32_t(row[k + j] > bound);
        }
        if (hits != 0) {
            break;
        }
    }
    while (k < to && row[k] <= bound) {
        ++k;
    }
    return k;
}

}  // namespace row_scan
