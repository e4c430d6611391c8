#pragma once
// What the cross-hair asks of a design view beyond the view classes: the
// input states its icons show. A view without it shows the plain icons.

#include "platform/core/Types.h"

class CFadenkreuzAnsicht {
public:
    virtual ~CFadenkreuzAnsicht() = default;
    // Points are entered freehand.
    virtual BOOL IsFreihandEingabe() const = 0;
    // The tablet drives the input.
    virtual BOOL IsTablettEingabe() const = 0;
    // The length-measuring tool mode runs.
    virtual BOOL IsLaengeMessen() const = 0;
};
