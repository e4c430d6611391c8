#pragma once
// What the rulers ask of a design view beyond the view classes: the mark
// that tells the view's paint a ruler line is shown over it, and the view's
// guide-line switch. A view without it only gets the lines drawn over it.

#include "platform/core/Types.h"

class CLinealAnsicht {
public:
    virtual ~CLinealAnsicht() = default;
    virtual void SetLinealLinie(BOOL shown) = 0;
    virtual BOOL GetHilfslinienSchalter() const = 0;
    // Switching the guide lines on renders the whole off-screen bitmap anew.
    virtual void SetHilfslinienSchalter(BOOL on) = 0;
};
