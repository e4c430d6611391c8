#pragma once
// The digitizer tablet as the design view keeps it: the tablet itself
// belongs to the program shell above the document, which installs the
// maker of the views' tablets. A view without one works with the mouse.

#include <cstdint>
#include <memory>

#include "platform/core/Types.h"

class CWnd;

class CTablettObjekt {
public:
    virtual ~CTablettObjekt() = default;
    // Prepares tablet input (the view's "TablettVerwenden" setting).
    virtual int Init() = 0;
    // Opens the tablet context for the view's window (its first update
    // when the tablet is used).
    virtual int Open(CWnd* owner, BOOL enable) = 0;
    // Stops tablet input for the window that goes.
    virtual int Close() = 0;
    // Switches packet delivery on or off, keeping the state word.
    virtual int Enable(BOOL on) = 0;
    // Tells the tablet context whether its window is the active one.
    virtual int Overlap(BOOL toTop) = 0;
    // The on/off word of the tablet input (0 while no tablet is there).
    virtual int32_t GetState() const = 0;
    virtual int SetScale(double scale) = 0;
};

using TablettFabrik = std::unique_ptr<CTablettObjekt> (*)();
