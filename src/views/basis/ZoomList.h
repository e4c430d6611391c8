#pragma once
// The zoom levels a view has visited: each level the factor x 100,
// truncated, in ascending order from head to tail, with a current entry.
// "Grösser" and "Zoom kleiner" step through the recorded levels before
// they compute new ones, so zooming back returns to the same factors.

#include "platform/core/PtrList.h"
#include "platform/core/Types.h"

#include <vector>

class CZoomList : public CPtrList {
public:
    // Level 100 (factor 1.0), current.
    CZoomList();

    // The current level x 0.01; 1.0 without a current entry.
    double GetFactor() const;
    // FALSE at the tail (head); otherwise the next (previous) level becomes
    // current and out its factor.
    BOOL StepLarger(double* out);
    BOOL StepSmaller(double* out);
    // Makes the factor's level current: equal levels are reused, levels
    // between the current one and the new one are dropped, levels beyond it
    // stay. TRUE.
    BOOL Record(double factor);
    // Drops every level above the maximum (at least level 10); the maximum
    // takes the place of a removed current level. FALSE when no level was
    // left and the list starts again with one level.
    BOOL Limit(double maximum);

    // The levels from head to tail, and the current one (0 for none).
    std::vector<int> GetLevels() const;
    int GetCurrentLevel() const;

private:
    static int Level(double factor);
    static int ValueAt(const CPtrList& list, POSITION pos);
    POSITION AddLevel(POSITION pos, int level, bool before);
    BOOL RecordSmaller(int level);
    BOOL RecordLarger(int level);

    POSITION m_posCurrent = nullptr;
};
