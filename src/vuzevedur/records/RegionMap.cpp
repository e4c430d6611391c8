/*
 * Grows inclusive pixel boxes and manages the zeroed cell block behind a region map. Construction
 * takes the block, and the destructor gives it back by one of two routes, depending on whether
 * SetLeer was called. Clearing works on the cells in place.
 */
#include "vuzevedur/records/RegionMap.h"

#include <algorithm>
#include <new>

void CPixelBox::Widen(int x, int y) {
    // Taking min and max against the empty default would keep column 0 and row 0 in the box.
    if (IsEmpty()) {
        m_Left = m_Right = x;
        m_Top = m_Bottom = y;
        return;
    }
    m_Left = std::min(m_Left, x);
    m_Right = std::max(m_Right, x);
    m_Top = std::min(m_Top, y);
    m_Bottom = std::max(m_Bottom, y);
}

CRegionMap::CRegionMap(int width, int height, EBlockNutzung use)
    : m_Width(std::max(width, 0)), m_Height(std::max(height, 0)) {
    // One cell at least, so that an empty map still has storage to point at.
    const size_t count = std::max<size_t>(size_t(m_Width) * size_t(m_Height), 1);
    m_Cells.reset(static_cast<int32_t*>(AllocateZeroedBlock(count * sizeof(int32_t), use)));
    if (!m_Cells) {
        throw std::bad_alloc();
    }
}

// Every cell gets written here, hence Ganz whatever use the source was made for.
CRegionMap::CRegionMap(const CRegionMap& other)
    : CRegionMap(other.m_Width, other.m_Height, EBlockNutzung::Ganz) {
    std::copy_n(other.m_Cells.get(), size_t(m_Width) * size_t(m_Height), m_Cells.get());
}

CRegionMap& CRegionMap::operator=(const CRegionMap& other) {
    if (this != &other) {
        *this = CRegionMap(other);
        m_Leer = false;
    }
    return *this;
}

CRegionMap::~CRegionMap() {
    // release() empties the pointer first, so CFreigabe does not free the block a second time.
    if (m_Leer) {
        ReleaseClearedBlock(m_Cells.release());
    }
}

void CRegionMap::CFreigabe::operator()(int32_t* cells) const { ReleaseZeroedBlock(cells); }

void CRegionMap::Clear() {
    std::fill_n(m_Cells.get(), size_t(m_Width) * size_t(m_Height), 0);
}

void CRegionMap::ClearBox(const CPixelBox& box) {
    // A box off the map ends up with right below left and clears nothing: at width 10, columns 12
    // to 15 become 12 to 9.
    const int left = std::max(box.m_Left, 0);
    const int right = std::min(box.m_Right, m_Width - 1);
    const int top = std::max(box.m_Top, 0);
    const int bottom = std::min(box.m_Bottom, m_Height - 1);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            At(x, y) = 0;
        }
    }
}
