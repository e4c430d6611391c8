#pragma once
// The region record and the region table. Pixel counts are 64-bit integers:
// a float count stops counting single pixels above 2^24, and whole pictures
// pass that size.

#include <cstdint>

#include "platform/core/Array.h"
#include "vuzevedur/Vuzevedur.h"
#include "vuzevedur/records/RegionMap.h"

struct DI_REGION {
    int64_t m_PixelCount = 0;
    PIXEL m_Colour{};
    uint16_t m_InnerDistance = 0;  // largest distance of a pixel to the border; 0 until measured
    int32_t m_Left = 0;
    int32_t m_Right = 0;
    int32_t m_Top = 0;
    int32_t m_Bottom = 0;

    bool IsEmpty() const { return m_PixelCount == 0; }
    bool BoxIsEmpty() const { return m_Right < m_Left || m_Bottom < m_Top; }
    CPixelBox Box() const { return CPixelBox{m_Left, m_Right, m_Top, m_Bottom}; }
    // An empty box that the first added pixel replaces, for a picture of
    // width x height (the box the statistics start from).
    void StartBox(int width, int height);
    // One more pixel at (x, y): the count grows and the box widens to it.
    // Inline: the statistics add two pixels for every run of a row.
    void AddPixel(int x, int y) {
        ++m_PixelCount;
        m_Left = x < m_Left ? x : m_Left;
        m_Right = x > m_Right ? x : m_Right;
        m_Top = y < m_Top ? y : m_Top;
        m_Bottom = y > m_Bottom ? y : m_Bottom;
    }
    void WidenBox(const CPixelBox& box);
    void Reset() { *this = DI_REGION{}; }
};

// Element 0 carries no region; region n is element n.
using CRegionArray = CArray<DI_REGION>;
