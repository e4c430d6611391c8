#pragma once
// The data block as the stitch calculation of its objects reaches it: the two
// distance limits of the tie-off at trims, the rebuilding of the connection
// objects the block generated around an object, and the block's object list.
// The data block implements it; a calculation without a block skips every
// step that needs one.

#include "geometry/FloatVect.h"

class CDataList;

class IBerechnungsBaustein {
public:
    virtual ~IBerechnungsBaustein() = default;

    // Moves up to this length (0.1 mm) get no tie-off when their trim goes.
    virtual int GetTieOffLimit() const = 0;
    // Moves longer than this (0.1 mm) keep their trim.
    virtual int GetTrimLimit() const = 0;
    // Makes (wantTieIn) or removes the generated tie-in object at the start of
    // the block: 1 done or nothing to do, 0 refused.
    virtual int UpdateConnectionObjects(bool wantTieIn) = 0;
    // Makes or removes the generated tie-off or connecting-stitch object at
    // the end of the block (mode 0 or 1); trailing function objects travel
    // through functions (may be null). 1 done, 0 refused.
    virtual int ConnectTo(int mode, CFloatVect vec, CDataList* functions) = 0;
    // The block's objects, in design order.
    virtual CDataList* GetDataList() = 0;

protected:
    IBerechnungsBaustein() = default;
    IBerechnungsBaustein(const IBerechnungsBaustein&) = default;
    IBerechnungsBaustein& operator=(const IBerechnungsBaustein&) = default;
};
