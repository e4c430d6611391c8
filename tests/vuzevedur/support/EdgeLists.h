#pragma once
// Reading edge lists in the vectoriser tests: the edges of a list, the points
// of a chain, the enclosed area and an owning handle.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "vuzevedur/Vuzevedur.h"

namespace vuz_test {

struct CListeFreigabe {
    void operator()(CEDGE_RGBA_List* list) const { FreeEdgeList(list); }
};
using CListePtr = std::unique_ptr<CEDGE_RGBA_List, CListeFreigabe>;

struct CKartenFreigabe {
    void operator()(AbstaendeZuGrenzen* map) const { FreeAbstaendeMap(map); }
};
using CKartePtr = std::unique_ptr<AbstaendeZuGrenzen, CKartenFreigabe>;

struct CPunkt {
    float x = 0;
    float y = 0;
    uint16_t flags = 0;
    friend bool operator==(const CPunkt&, const CPunkt&) = default;
};

inline std::vector<CEDGE_RGBA*> Kanten(const CEDGE_RGBA_List& list) {
    std::vector<CEDGE_RGBA*> edges;
    POSITION pos = list.GetHeadPosition();
    while (pos != nullptr) {
        edges.push_back(static_cast<CEDGE_RGBA*>(list.GetNext(pos)));
    }
    return edges;
}

// The chain's points; checks the links, the last point and the count on the way.
inline std::vector<CPunkt> Punkte(const CEDGE_RGBA& edge) {
    std::vector<CPunkt> points;
    const CEDGE_POINT* previous = nullptr;
    for (const CEDGE_POINT* p = edge.m_pFirst; p != nullptr; p = p->m_pNext) {
        EXPECT_EQ(p->m_pPrevious, previous);
        points.push_back({p->m_X, p->m_Y, p->m_Flags});
        previous = p;
    }
    EXPECT_EQ(edge.m_pLast, previous);
    EXPECT_EQ(edge.m_PointCount, int(points.size()));
    return points;
}

// Signed area of the closed chain (positive when it turns clockwise on the
// screen, y growing downward).
inline double Flaeche(const CEDGE_RGBA& edge) {
    const std::vector<CPunkt> points = Punkte(edge);
    double twice = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const CPunkt& a = points[i];
        const CPunkt& b = points[(i + 1) % points.size()];
        twice += double(a.x) * double(b.y) - double(b.x) * double(a.y);
    }
    return twice / 2;
}

// Every edge's fields and points, to compare two lists.
struct CKantenAbbild {
    int32_t region;
    PIXEL colour;
    uint8_t hole;
    int32_t pixels;
    int32_t inner;
    uint16_t flags;
    std::vector<CPunkt> points;
    friend bool operator==(const CKantenAbbild&, const CKantenAbbild&) = default;
};

inline std::vector<CKantenAbbild> Abbild(const CEDGE_RGBA_List& list) {
    std::vector<CKantenAbbild> copy;
    for (const CEDGE_RGBA* e : Kanten(list)) {
        copy.push_back({e->m_Region, e->m_Colour, e->m_Hole, e->m_RegionPixels,
                        e->m_InnerDistance, e->m_Flags, Punkte(*e)});
    }
    return copy;
}

}  // namespace vuz_test
