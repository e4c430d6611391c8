#pragma once
// The list of the curve elements of one fill. Unlike the geometry library's
// lists it owns its elements: its destructor deletes them.

#include "geometry/TypedObList.h"
#include "plenmora/curves/CurveElement.h"

class CCurveList : public CTypedObList<CCurveElement> {
    DECLARE_DYNAMIC(CCurveList)

public:
    CCurveList() : CTypedObList(10) {}
    ~CCurveList() override;
    CCurveList(const CCurveList&) = delete;
    CCurveList& operator=(const CCurveList&) = delete;

    // Removes and deletes every element, from the tail.
    void DeleteAll();
    // The first element whose number is nr. When none has it: the last
    // element with lastWhenMissing, else null; null for an empty list.
    CCurveElement* FindByNr(int nr, bool lastWhenMissing) const;

    // ---- Route search marks ----
    // Clears the visited byte of every element; with erledigt also the done
    // flag.
    void ResetBesucht(bool erledigt = false);
};
