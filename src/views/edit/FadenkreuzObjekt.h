#pragma once
// The cross-hair cursor as the design view keeps it: the figure lives with
// the mouse tools above the document, which the program installs as the
// maker of the views' cross-hairs.

#include <memory>

#include "geometry/FloatVect.h"
#include "platform/core/Types.h"

class CDC;
class CWnd;

class CFadenkreuzObjekt {
public:
    virtual ~CFadenkreuzObjekt() = default;
    virtual void SetWindow(CWnd* window) = 0;
    // The tool command whose icon the cross-hair shows (0 none).
    virtual void SetTool(int commandId) = 0;
    // Draws the figure, or takes it away when drawn again.
    virtual void Draw(CDC* dc) = 0;
    // Takes the figure away from its old point and draws it at the new one
    // (design units; null draws on a client context of the window).
    virtual void MoveTo(const CFloatVect& /*position*/, CDC* /*dc*/) {}
    // Whether the pointer is over the view: off takes the figure away, on
    // draws it again where it was last moved.
    virtual void SetShown(BYTE /*shown*/) {}
    // TRUE while the figure stands in the window, so that a paint that
    // covered it draws it again.
    virtual BOOL IsGezeigt() const { return FALSE; }
    virtual CFloatVect GetPosition() const { return CFloatVect(); }
    // The cross-hair option.
    virtual void SetEnabled(BOOL enabled) = 0;
    virtual BOOL IsEnabled() const = 0;
};

using FadenkreuzFabrik = std::unique_ptr<CFadenkreuzObjekt> (*)();
