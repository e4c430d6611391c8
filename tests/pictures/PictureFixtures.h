#pragma once
// Small pictures and picture files the tests make themselves.

#include "pictures/DibImage.h"
#include "platform/core/File.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace picture_test {

using Bytes = std::vector<uint8_t>;

inline void Put16(Bytes& b, uint16_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
inline void Put32(Bytes& b, uint32_t v) {
    Put16(b, uint16_t(v));
    Put16(b, uint16_t(v >> 16));
}

// A BITMAPINFOHEADER with its table, as a byte block.
inline Bytes InfoHeader(int32_t width, int32_t height, int bitCount, uint32_t compression = 0,
                        uint32_t imageSize = 0, uint32_t colorsUsed = 0) {
    Bytes b;
    Put32(b, 40);
    Put32(b, uint32_t(width));
    Put32(b, uint32_t(height));
    Put16(b, 1);
    Put16(b, uint16_t(bitCount));
    Put32(b, compression);
    Put32(b, imageSize);
    Put32(b, 0);
    Put32(b, 0);
    Put32(b, colorsUsed);
    Put32(b, 0);
    return b;
}

// A BMP file: file header, info header, table (RGBQUADs) and bits.
inline Bytes BmpFile(const Bytes& info, const Bytes& table, const Bytes& bits) {
    Bytes b = {'B', 'M'};
    Put32(b, uint32_t(14 + info.size() + table.size() + bits.size()));
    Put32(b, 0);
    Put32(b, uint32_t(14 + info.size() + table.size()));
    b.insert(b.end(), info.begin(), info.end());
    b.insert(b.end(), table.begin(), table.end());
    b.insert(b.end(), bits.begin(), bits.end());
    return b;
}

// A grey ramp table of n entries (RGBQUAD bytes).
inline Bytes GreyTable(int n, int step = 1) {
    Bytes t;
    for (int i = 0; i < n; ++i) {
        const uint8_t v = uint8_t(i * step);
        t.insert(t.end(), {v, v, v, 0});
    }
    return t;
}

// A picture of the given depth from its header and bits.
inline void MakePicture(CDibImage& picture, int width, int height, int bitCount, const Bytes& bits,
                        const Bytes& table = {}) {
    Bytes block(kDibHeaderBlock, 0);
    const Bytes info = InfoHeader(width, height, bitCount);
    std::memcpy(block.data(), info.data(), info.size());
    if (!table.empty()) {
        std::memcpy(block.data() + 40, table.data(), std::min(table.size(), size_t(1024)));
    }
    picture.LoadInfoAndBits(reinterpret_cast<const BITMAPINFO*>(block.data()), bits.data());
}

// Reads a picture file held in memory.
inline DWORD LoadBytes(CDibImage& picture, const Bytes& bytes) {
    Bytes copy = bytes;
    CMemFile file(copy.empty() ? nullptr : copy.data(), UINT(copy.size()));
    return picture.LoadFromFile(file);
}

// A file in the test output folder holding the bytes; its path.
std::string WriteTestFile(const std::string& name, const Bytes& bytes);
Bytes ReadTestFile(const std::string& path);

// The one application object of the test process (windows need it).
void TestApplication();

// One row of a picture's bits (row 0 is the bottom row).
inline const BYTE* Row(const CDibImage& picture, int y) {
    return picture.GetBits() + size_t(y) * size_t(picture.GetStride());
}

}  // namespace picture_test
