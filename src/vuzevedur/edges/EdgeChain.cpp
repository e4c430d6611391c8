/*
 * Keeps an edge's doubly linked point chain in step with its first point, last point and count;
 * deleting the whole chain is cutting it with nothing to keep.
 */
#include "vuzevedur/edges/EdgeChain.h"

CEDGE_POINT* HaengePunktAn(CEDGE_RGBA& edge, float x, float y) {
    auto* point = new CEDGE_POINT;
    point->m_X = x;
    point->m_Y = y;
    point->m_pPrevious = edge.m_pLast;
    if (edge.m_pLast != nullptr) {
        edge.m_pLast->m_pNext = point;
    } else {
        edge.m_pFirst = point;
    }
    edge.m_pLast = point;
    ++edge.m_PointCount;
    return point;
}

void DeleteChain(CEDGE_RGBA& edge) {
    KuerzeKette(edge, nullptr);
}

// `keep` must belong to this edge's chain, since it becomes the last point.
void KuerzeKette(CEDGE_RGBA& edge, CEDGE_POINT* keep) {
    CEDGE_POINT* point = keep != nullptr ? keep->m_pNext : edge.m_pFirst;
    while (point != nullptr) {
        // Read before the delete, which ends the point's life.
        CEDGE_POINT* next = point->m_pNext;
        delete point;
        --edge.m_PointCount;
        point = next;
    }
    if (keep != nullptr) {
        keep->m_pNext = nullptr;
    } else {
        edge.m_pFirst = nullptr;
        edge.m_PointCount = 0;
    }
    edge.m_pLast = keep;
}
