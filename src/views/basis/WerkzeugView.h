#pragma once
// What the mouse tools ask of a design view beyond the view classes: its
// rubber band and point-input marks, its timers, automatic scrolling, the
// status pane and the guide-line display. The design views implement it
// together with their view class; a view without it gets only the
// behaviour that needs none of this.

#include "geometry/FloatVect.h"
#include "model/gummiband/GummibandView.h"
#include "platform/core/Rect.h"
#include "platform/core/Types.h"
#include "views/basis/MausWerkzeug.h"

class CDC;
class CGummiband;

// The view's automatic-scroll timer is kAutoScrollTimerId (MausWerkzeug.h).

class CWerkzeugView : public CGummibandView {
public:
    // ---- the rubber band and the point marks
    virtual CGummiband* GetGummiband() = 0;
    // TRUE when the band must be renewed from the element input before it
    // is drawn.
    virtual BOOL IsGummibandVeraltet() const { return FALSE; }
    // TRUE while the band is put away because the pointer left the view.
    virtual BOOL IsGummibandVersteckt() const { return FALSE; }
    // The view's own point-input marks, drawn after the band.
    virtual void DrawEingabeMarken(CDC* /*dc*/) {}

    // ---- timers
    virtual void StopToolTimer() = 0;
    virtual void StopAutoScrollTimer() = 0;

    // ---- automatic scrolling (device pixels)
    // TRUE when the point (design units) lies outside the client area and
    // automatic scrolling runs (the timer started when it did not run).
    virtual BOOL AutoScrollAt(CPoint /*punkt*/) { return FALSE; }
    virtual CPoint GetScrollPosition() const = 0;
    virtual void ScrollToPosition(CPoint position) = 0;
    // Set while the view scrolls itself rather than the user.
    virtual void SetSelbstScrollen(BOOL on) = 0;
    // The template view: the text field to keep visible for a point,
    // design units; empty elsewhere.
    virtual CRect GetTextfeldRect(CPoint /*punkt*/) const { return CRect(); }

    // ---- status and guide lines
    // The rulers' marks, the cross-hair and a following band go to the point.
    virtual void UpdateStatusPane(const CFloatVect& /*punkt*/) {}
    virtual BOOL IsHilfslinienSichtbar() const { return FALSE; }
    // Device pixels per design unit.
    virtual double GetZoomFaktor() const { return 1.0; }
};
