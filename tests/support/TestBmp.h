#pragma once
// A small BMP file for the tests that load template pictures: 40 by 20
// pixels of one 8-bit colour index (or 24-bit colour) at 10 pixels per mm.

#include <string>
#include <vector>

#include "pictures/DibImage.h"
#include "platform/core/File.h"

inline std::string SchreibeTestBmp(const std::string& path, int bitCount) {
    const int width = 40;
    const int height = 20;
    std::vector<BYTE> header(kDibHeaderBlock, 0);
    auto* info = reinterpret_cast<BITMAPINFOHEADER*>(header.data());
    info->biSize = 40;
    info->biWidth = width;
    info->biHeight = height;
    info->biPlanes = 1;
    info->biBitCount = WORD(bitCount);
    info->biXPelsPerMeter = 10000;
    info->biYPelsPerMeter = 10000;
    auto* table = reinterpret_cast<RGBQUAD*>(header.data() + 40);
    for (int i = 0; i < 4; ++i) {
        table[i] = RGBQUAD{BYTE(i * 60), BYTE(i * 60), BYTE(i * 60), 0};
    }
    std::vector<BYTE> bits(size_t(DibStride(width, bitCount)) * height, 2);
    CDibImage picture;
    picture.LoadInfoAndBits(reinterpret_cast<const BITMAPINFO*>(header.data()), bits.data());
    CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
    picture.WriteBmp(file);
    file.Close();
    return path;
}
