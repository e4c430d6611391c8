#pragma once
// What a rubber band asks of the view it belongs to, beyond the element
// input's view interface: the kind of view (which decides whether lines are
// drawn), the contrast colour the band takes, the cursor position for a
// restart and whether the view wants the lines now. The design views
// implement it.

#include "geometry/FloatVect.h"
#include "platform/core/Types.h"

// The kinds of view a band draws differently in.
enum GummibandAnsicht : int {
    kAnsichtAndere = 0,    // template view and others: no lines
    kAnsichtEdit = 1,      // the design view
    kAnsichtAlphabet = 2,  // the alphabet editor's view
};

class CGummibandView {
public:
    virtual ~CGummibandView() = default;

    virtual GummibandAnsicht GetGummibandAnsicht() const = 0;
    // The colour that stands out against the view's background.
    virtual COLORREF GetKontrastFarbe() const = 0;
    // The cursor position in design coordinates.
    virtual CFloatVect GetCursorPoint() const = 0;
    // The design view: not in its element-only input state; the alphabet
    // view: its point input is active.
    virtual BOOL ZeigtGummibandLinien() const = 0;
};
