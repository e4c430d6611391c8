#include "vuzevedur/fitting/FitChain.h"

#include "vuzevedur/edges/EdgeChain.h"

void LadeKette(const CEDGE_RGBA& edge, CFitKette& chain) {
    chain.clear();
    chain.reserve(size_t(edge.m_PointCount > 0 ? edge.m_PointCount : 0));
    for (const CEDGE_POINT* p = edge.m_pFirst; p != nullptr; p = p->m_pNext) {
        CFitPunkt point;
        point.m_X = p->m_X;
        point.m_Y = p->m_Y;
        point.m_Flags = p->m_Flags;
        chain.push_back(point);
    }
}

void SchreibeKette(const CFitKette& chain, CEDGE_RGBA& edge) {
    CEDGE_POINT* point = edge.m_pFirst;
    CEDGE_POINT* last = nullptr;
    size_t written = 0;
    for (; written < chain.size() && point != nullptr; ++written) {
        point->m_X = chain[written].m_X;
        point->m_Y = chain[written].m_Y;
        point->m_Flags = chain[written].m_Flags;
        last = point;
        point = point->m_pNext;
    }
    // The count covers the kept and the surplus points before the cut.
    size_t surplus = 0;
    for (const CEDGE_POINT* rest = point; rest != nullptr; rest = rest->m_pNext) {
        ++surplus;
    }
    edge.m_PointCount = int32_t(written + surplus);
    KuerzeKette(edge, last);
    for (; written < chain.size(); ++written) {
        HaengePunktAn(edge, chain[written].m_X, chain[written].m_Y)->m_Flags =
            chain[written].m_Flags;
    }
}
