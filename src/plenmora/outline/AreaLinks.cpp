// The links between area corners along the contours: every contour is walked
// once along its crossing ordinals, and each corner met is linked both ways
// to the corner before it.

#include "plenmora/areas/AreaList.h"
#include "plenmora/parameters/FlaechenParameter.h"

namespace {

// Island contours are numbered from this bit up; their areas link no corners.
constexpr uint16_t kIslandBit = 0x8000;

struct CornerRef {
    CAreaElement* m_pArea = nullptr;
    int m_nCorner = -1;
};

void LinkBothWays(const CornerRef& a, const CornerRef& b) {
    if (a.m_pArea != nullptr) {
        a.m_pArea->SetLink(a.m_nCorner, b.m_pArea, b.m_nCorner);
    }
    b.m_pArea->SetLink(b.m_nCorner, a.m_pArea, a.m_nCorner);
}

// The corner of area on contour with that ordinal at which the walk enters;
// corner 0 only after a corner 1 or 3, where the contour turns round.
int EntryCorner(const CAreaElement& area, uint32_t contour, int ordinal, int previousCorner) {
    for (int corner : {1, 2, 3}) {
        if (area.m_nContour[corner] == contour && area.m_nOrdinal[corner] == ordinal) {
            return corner;
        }
    }
    if ((previousCorner == 1 || previousCorner == 3) && area.m_nContour[0] == contour &&
        area.m_nOrdinal[0] == ordinal) {
        return 0;
    }
    return -1;
}

// The corner at which the walk leaves area after entering it: the next one
// along the contour, or the entry itself when the area has no further one.
int ExitCorner(const CAreaElement& area, uint32_t contour, int entry) {
    int exit = entry;
    for (int corner = 0; corner < 4; ++corner) {
        if (corner == entry || area.m_nContour[corner] != contour ||
            area.m_nOrdinal[corner] < area.m_nOrdinal[entry]) {
            continue;
        }
        if (exit == entry || area.m_nOrdinal[corner] < area.m_nOrdinal[exit]) {
            exit = corner;
        }
    }
    return exit;
}

}  // namespace

int CFlaechenParameter::KreuzungsAnzahl(const CCurveElement& curve) const {
    return m_AbschnittRecord != 0 ? curve.m_nCrossingCount2 : curve.m_nCrossingCount;
}

int32_t CFlaechenParameter::VerketteBereiche(CAreaList& areas) {
    if (areas.m_pCurves == nullptr) {
        return 1;
    }
    POSITION pos = areas.m_pCurves->GetHeadPosition();
    while (pos != nullptr) {
        const CCurveElement* curve = areas.m_pCurves->GetNext(pos);
        if ((curve->m_nNr & kIslandBit) != 0 || KreuzungsAnzahl(*curve) == 0) {
            continue;
        }
        if (!VerketteKontur(areas, *curve)) {
            SetFehler(-2);
            return 0;
        }
    }
    return 1;
}

bool CFlaechenParameter::VerketteKontur(CAreaList& areas, const CCurveElement& curve) {
    const uint32_t contour = curve.m_nNr;
    const int count = KreuzungsAnzahl(curve);
    const int firstOrdinal = curve.m_nFirstCrossing;
    // The walk starts behind the last crossing and closes back to the first.
    CornerRef previous;
    CornerRef first;
    POSITION pos = areas.GetHeadPosition();
    while (pos != nullptr) {
        CAreaElement* area = areas.GetNext(pos);
        for (int corner = 0; corner < 4; ++corner) {
            if (area->m_nContour[corner] != contour) {
                continue;
            }
            if (previous.m_pArea == nullptr && corner != 3 && area->m_nOrdinal[corner] == count) {
                previous = {area, corner};
            }
            if (first.m_pArea == nullptr && corner != 2 &&
                area->m_nOrdinal[corner] == firstOrdinal) {
                first = {area, corner};
            }
        }
    }
    int target = firstOrdinal;
    for (int step = 0; target <= count; ++step) {
        if (step >= kMaxVerkettungsSchritte) {
            return target == 1;
        }
        pos = areas.GetHeadPosition();
        while (pos != nullptr && target <= count) {
            CAreaElement* area = areas.GetNext(pos);
            const int entry = EntryCorner(*area, contour, target, previous.m_nCorner);
            if (entry < 0) {
                continue;
            }
            LinkBothWays(previous, {area, entry});
            previous = {area, ExitCorner(*area, contour, entry)};
            target = area->m_nOrdinal[previous.m_nCorner] + 1;
        }
    }
    if (target != 1 && previous.m_pArea != nullptr && first.m_pArea != nullptr) {
        previous.m_pArea->SetLink(previous.m_nCorner, first.m_pArea, first.m_nCorner);
    }
    return true;
}
