/*
 * Keeps a view's zoom history as a sorted list of whole percentages, with one position marking the
 * level in use. Stepping only moves that position, while recording a factor searches from it
 * towards head or tail and removes the levels it passes. Both directions rely on ascending order
 * and on m_posCurrent naming a live node or being null. Limiting trims from the tail and gives the
 * position a new node if its own was removed.
 */
#include "views/basis/ZoomList.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int kLevel1zu1 = 100;
constexpr int kKleinsteGrenze = 10;
constexpr double kProzent = 0.01;

// The level itself is the pointer value, so removing a node leaves no memory to free.
void* AlsZeiger(int level) {
    return reinterpret_cast<void*>(intptr_t(level));
}

}  // namespace

CZoomList::CZoomList() : CPtrList(10) {
    m_posCurrent = AddTail(AlsZeiger(kLevel1zu1));
}

// Truncates: 1.4142 becomes 141, so GetFactor then returns 1.41 rather than the recorded factor.
int CZoomList::Level(double factor) {
    return int(factor * 100.0);
}

int CZoomList::ValueAt(const CPtrList& list, POSITION pos) {
    return int(reinterpret_cast<intptr_t>(list.GetAt(pos)));
}

POSITION CZoomList::AddLevel(POSITION pos, int level, bool before) {
    return before ? InsertBefore(pos, AlsZeiger(level)) : InsertAfter(pos, AlsZeiger(level));
}

double CZoomList::GetFactor() const {
    return m_posCurrent == nullptr ? 1.0 : ValueAt(*this, m_posCurrent) * kProzent;
}

// At the tail out is left untouched, so its value counts only after TRUE.
BOOL CZoomList::StepLarger(double* out) {
    if (m_posCurrent == nullptr || m_posCurrent == GetTailPosition()) {
        return FALSE;
    }
    POSITION pos = m_posCurrent;
    GetNext(pos);
    m_posCurrent = pos;
    *out = ValueAt(*this, pos) * kProzent;
    return TRUE;
}

BOOL CZoomList::StepSmaller(double* out) {
    if (m_posCurrent == nullptr || m_posCurrent == GetHeadPosition()) {
        return FALSE;
    }
    POSITION pos = m_posCurrent;
    GetPrev(pos);
    m_posCurrent = pos;
    *out = ValueAt(*this, pos) * kProzent;
    return TRUE;
}

BOOL CZoomList::Record(double factor) {
    const int d = Level(factor);
    if (IsEmpty() || m_posCurrent == nullptr) {
        m_posCurrent = AddTail(AlsZeiger(d));
        return TRUE;
    }
    const int c = ValueAt(*this, m_posCurrent);
    if (c == d) {
        return TRUE;
    }
    return c > d ? RecordSmaller(d) : RecordLarger(d);
}

// Zooming out walks towards the head, dropping the levels that lie between.
BOOL CZoomList::RecordSmaller(int level) {
    POSITION pos = m_posCurrent;
    GetPrev(pos);
    while (pos != nullptr) {
        POSITION here = pos;
        const int v = ValueAt(*this, here);
        // Step on first, as RemoveAt below invalidates here.
        GetPrev(pos);
        if (v == level) {
            m_posCurrent = here;
            return TRUE;
        }
        // From 100, 141, 200 at 200, level 120 drops 141 and goes in after 100; 200 stays for
        // zooming in again.
        if (v < level) {
            m_posCurrent = AddLevel(here, level, false);
            return TRUE;
        }
        RemoveAt(here);
    }
    m_posCurrent = AddHead(AlsZeiger(level));
    return TRUE;
}

// Zooming in walks towards the tail in the same way.
BOOL CZoomList::RecordLarger(int level) {
    POSITION pos = m_posCurrent;
    GetNext(pos);
    while (pos != nullptr) {
        POSITION here = pos;
        const int v = ValueAt(*this, here);
        GetNext(pos);
        if (v == level) {
            m_posCurrent = here;
            return TRUE;
        }
        if (v > level) {
            m_posCurrent = AddLevel(here, level, true);
            return TRUE;
        }
        RemoveAt(here);
    }
    m_posCurrent = AddTail(AlsZeiger(level));
    return TRUE;
}

BOOL CZoomList::Limit(double maximum) {
    const int a = std::max(Level(maximum), kKleinsteGrenze);
    bool aktuellEntfernt = false;
    while (!IsEmpty()) {
        const int b = ValueAt(*this, GetTailPosition());
        if (b <= a) {
            // With 100, 141, 200 at 200 and a maximum of 1.5, 200 goes and 150 is appended as
            // current; at 100 the position would stay.
            if (aktuellEntfernt) {
                m_posCurrent = b == a ? GetTailPosition() : AddTail(AlsZeiger(a));
            }
            return TRUE;
        }
        if (GetTailPosition() == m_posCurrent) {
            aktuellEntfernt = true;
            m_posCurrent = nullptr;
        }
        RemoveTail();
    }
    // Reached once no level fits: a lone 100 limited to 0.5 restarts at 50.
    m_posCurrent = AddTail(AlsZeiger(std::min(a, kLevel1zu1)));
    return FALSE;
}

std::vector<int> CZoomList::GetLevels() const {
    std::vector<int> levels;
    levels.reserve(size_t(GetCount()));
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        POSITION here = pos;
        GetNext(pos);
        levels.push_back(ValueAt(*this, here));
    }
    return levels;
}

int CZoomList::GetCurrentLevel() const {
    return m_posCurrent == nullptr ? 0 : ValueAt(*this, m_posCurrent);
}
