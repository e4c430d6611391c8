#pragma once
// A map of one i32 per pixel: the region number of every pixel (0 = none yet,
// regions from 1) or scratch marks of a step. A new map is all zero.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "vuzevedur/records/ZeroedBlocks.h"

struct CPixelBox {
    int32_t m_Left = 0;
    int32_t m_Right = -1;
    int32_t m_Top = 0;
    int32_t m_Bottom = -1;

    bool IsEmpty() const { return m_Right < m_Left || m_Bottom < m_Top; }
    void Widen(int x, int y);
};

class CRegionMap {
public:
    // A map that every pixel's region number will fill is made `Ganz`; a
    // scratch map written here and there `Verstreut`.
    CRegionMap(int width, int height, EBlockNutzung use = EBlockNutzung::Verstreut);
    CRegionMap(const CRegionMap& other);
    CRegionMap& operator=(const CRegionMap& other);
    CRegionMap(CRegionMap&&) noexcept = default;
    CRegionMap& operator=(CRegionMap&&) noexcept = default;
    ~CRegionMap();

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < m_Width && y < m_Height; }
    int32_t& At(int x, int y) { return m_Cells[size_t(y) * size_t(m_Width) + size_t(x)]; }
    int32_t At(int x, int y) const { return m_Cells[size_t(y) * size_t(m_Width) + size_t(x)]; }
    // The values of row y, left to right.
    const int32_t* Row(int y) const { return m_Cells.get() + size_t(y) * size_t(m_Width); }
    // The value at (x, y), or `outside` for a position off the map.
    int32_t Get(int x, int y, int32_t outside) const { return Inside(x, y) ? At(x, y) : outside; }

    void Clear();
    // Clears the part of the box that lies on the map.
    void ClearBox(const CPixelBox& box);
    // Tells the map that every cell is 0 again (its steps removed their
    // marks): its block then serves the next scratch map of its size without
    // a page made or cleared anew.
    void SetLeer() { m_Leer = true; }

private:
    struct CFreigabe {
        void operator()(int32_t* cells) const;
    };

    int m_Width;
    int m_Height;
    // Taken zeroed from the system: a map's pages are only made when a step
    // first writes them, and scratch maps are written sparsely.
    std::unique_ptr<int32_t[], CFreigabe> m_Cells;
    bool m_Leer = false;
};
