#include "plenmora/scanrows/HashList.h"

#include <cmath>

#include "geometry/Spline.h"

IMPLEMENT_DYNAMIC(CHashList, CObList)

namespace {

// Start value of the nearest-crossing searches.
constexpr double kFarAway = 1e7;

}  // namespace

CHashList::~CHashList() {
    DeleteAll();
}

void CHashList::DeleteAll() {
    // Tail first, as taking them off one by one would; the nodes need no
    // unlinking when the list lets go of all of them at once.
    for (POSITION pos = GetTailPosition(); pos != nullptr;) {
        delete GetPrev(pos);
    }
    RemoveAll();
}

CHashZeile* CHashList::FindZeile(int number) const {
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        CHashZeile* row = GetNext(pos);
        if (row->GetNummer() == number) {
            return row;
        }
    }
    return nullptr;
}

CHashZeile* CHashList::FindZeileMitElement(const CHashElement* element) const {
    const POSITION pos = FindPosMitElement(element);
    return pos == nullptr ? nullptr : GetAt(pos);
}

POSITION CHashList::FindPosMitElement(const CHashElement* element) const {
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        const POSITION here = pos;
        if (GetNext(pos)->ContainsElement(element)) {
            return here;
        }
    }
    return nullptr;
}

bool CHashList::FindNaechstesElement(int curveNr, const CSpline& curve, const CSplinePos& pos,
                                     bool skipLinked, CHashElement*& outElement,
                                     CHashZeile*& outRow) const {
    // The seed row: the one holding the crossing whose point lies nearest.
    const CFloatVect target = curve.GetPointAtPos(pos);
    POSITION seed = nullptr;
    double nearest = kFarAway;
    for (POSITION rowPos = GetHeadPosition(); rowPos != nullptr;) {
        const POSITION here = rowPos;
        const CHashZeile* row = GetNext(rowPos);
        for (POSITION p = row->m_Elemente.GetHeadPosition(); p != nullptr;) {
            const CHashElement* element = row->m_Elemente.GetNext(p);
            if (element->m_nKurve != curveNr) {
                continue;
            }
            // A length is never below either of its components: a crossing
            // that far off along one axis cannot be nearer, and its length
            // is not needed.
            const CFloatVect offset = element->m_Punkt - target;
            if (std::fabs(double(offset.x)) >= nearest || std::fabs(double(offset.y)) >= nearest) {
                continue;
            }
            const double d = offset.GetLength();
            if (d < nearest) {
                nearest = d;
                seed = here;
            }
        }
    }
    if (seed == nullptr) {
        return false;
    }

    CHashElement* bestElement = nullptr;
    CHashZeile* bestRow = nullptr;
    double best = kFarAway;
    // Offers the row's nearest crossing along the curve; false when the walk
    // is to stop here.
    auto visit = [&](CHashZeile* row) {
        CHashElement* candidate = nullptr;
        double candidateDistance = kFarAway;
        bool skippedNearer = false;
        for (POSITION p = row->m_Elemente.GetHeadPosition(); p != nullptr;) {
            CHashElement* element = row->m_Elemente.GetNext(p);
            if (element->m_nKurve != curveNr) {
                continue;
            }
            const double d = curve.GetShortestDistanceBetweenPos(element->GetContourPos(), pos);
            if (skipLinked && element->IsVerknuepft()) {
                skippedNearer = skippedNearer || d < best;
                continue;
            }
            if (d < candidateDistance) {
                candidateDistance = d;
                candidate = element;
            }
        }
        if (candidate != nullptr && candidateDistance < best) {
            best = candidateDistance;
            bestElement = candidate;
            bestRow = row;
            return true;
        }
        return skippedNearer;
    };

    for (POSITION p = seed; p != nullptr;) {
        if (!visit(GetNext(p))) {
            break;
        }
    }
    // The seed row was seen by the forward walk; going back starts before it.
    POSITION back = seed;
    GetPrev(back);
    while (back != nullptr) {
        if (!visit(GetPrev(back))) {
            break;
        }
    }

    if (bestElement == nullptr) {
        return false;
    }
    outElement = bestElement;
    outRow = bestRow;
    return true;
}
