/*
 * Starts and merges a region's inclusive bounding box, leaving its pixel count alone.
 */
#include "vuzevedur/records/Region.h"

#include <algorithm>

void DI_REGION::StartBox(int width, int height) {
    m_Left = width - 1;
    m_Right = 0;
    m_Top = height - 1;
    m_Bottom = 0;
}

void DI_REGION::WidenBox(const CPixelBox& box) {
    // The edges of a default empty box would otherwise pull left and top to 0.
    if (box.IsEmpty()) {
        return;
    }
    m_Left = std::min(m_Left, box.m_Left);
    m_Right = std::max(m_Right, box.m_Right);
    m_Top = std::min(m_Top, box.m_Top);
    m_Bottom = std::max(m_Bottom, box.m_Bottom);
}
