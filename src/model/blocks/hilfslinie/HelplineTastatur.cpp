// Freehand strokes and the keyboard moves of the editor's current point.

#include <algorithm>
#include <cmath>

#include "geometry/Spline.h"
#include "model/EingabeView.h"
#include "model/FreihandEinstellungen.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "model/blocks/hilfslinie/HelplineEditorZustand.h"

namespace {

// A stroke starting within this many freehand point distances of the
// current point continues from it.
constexpr double kAnschlussFaktor = 10.0;
constexpr int kPunktQuadrat = 10;  // half side of a point's repaint square, pixels
constexpr int kRandPixel = 10;

double Abstand(const CFloatVect& a, const CFloatVect& b) {
    return std::hypot(double(a.x) - b.x, double(a.y) - b.y);
}

}  // namespace

// Merges a stroke, given in design coordinates, into this polyline at the editor's current point.
// The stroke is taken by value because it is shifted and may lose its first point here. The state
// is saved before the first change, and an existing saved state is kept.
void CHelplineBaustein::AddStroke(CHelplineEditorZustand& editor, CSFloatVectArray stroke) {
    if ((editor.m_wKind & kArtKreis) != 0 || !IsPolyline() || stroke.GetSize() == 0) {
        return;
    }
    if (!HasSavedState()) {
        SaveState();
    }
    // Another line was being input until now, so it is redrawn before this one takes over as the
    // input line.
    if (editor.m_pInput != nullptr && editor.m_pInput != this) {
        editor.m_pInput->DrawInWindow(editor.m_pView, true);
    }
    editor.m_pInput = this;
    if (m_Points.GetSize() == 0) {
        // An empty line has no position yet, so the stroke's first point becomes its origin and
        // turns into (0, 0) after the subtraction below.
        SetOrigin(stroke.GetAt(0));
        m_nAutoClosePoint = -1;
        m_PointRect = CRect(-10, -10, 10, 10);
    }
    // From here on the stroke is relative to the origin like m_Points. The distance test and the
    // insertion below both depend on that.
    stroke -= m_Origin;
    if ((editor.m_wKind & kArtGeschlossen) != 0) {
        stroke.SetClosed(true);
    }
    int& current = editor.m_nCurrentPoint;
    if (m_Points.GetSize() > 0 && current >= 0 && current < GetPointCount() &&
        Abstand(stroke.GetAt(0), m_Points.GetAt(current)) <
            kAnschlussFaktor * GetFreihandPunktabstand()) {
        // The stroke starts practically on the current point, so its first point would be a near
        // duplicate. With a point distance of 3 this applies below 30 units. A stroke of one point
        // becomes empty here, and length is then 0.
        stroke.RemoveAt(0);
    }
    const int length = stroke.GetSize();
    // Inserts behind a current point inside the line; at the last point, or with no valid current
    // point, the stroke is appended instead. With 5 points, current 1 and 3 stroke points, the new
    // ones take indices 2 to 4, the old point 2 becomes 5 and current becomes 4.
    if (m_Points.GetSize() > 0 && current >= 0 && current < GetPointCount() - 1) {
        m_Points.InsertArrayAt(current + 1, stroke);
        // Only an index behind the insertion moves along, so the marker keeps naming the same
        // point; the value -1 is never greater than current and stays.
        if (m_nAutoClosePoint > current) {
            m_nAutoClosePoint += length;
        }
        current += length;
    } else {
        m_Points.Append(stroke);
        current = GetPointCount() - 1;
    }
    if (GetPointCount() == 0) {
        return;
    }
    current = std::clamp(current, 0, GetPointCount() - 1);
    editor.m_wKind = m_Points.GetAt(current).kind;
    if ((editor.m_wKind & kArtGeschlossen) != 0 && GetPointCount() > 2) {
        AutoClose(editor, CFloatVect());
    }
    if (editor.m_nInputMode != 0) {
        m_Selected.RemoveAll();
    }
    ResetTransform();
    SetHelplinesChanged(true);
    CRect unused;
    InvalidateAttachedTexts(unused);
    DrawInWindow(editor.m_pView, false);
}

// Repaints a small square around one point. The point is converted as an empty rectangle, so only
// its left and top are used: a point at client (200, 100) invalidates 190 to 210 by 90 to 110. An
// index that GetPoint rejects is ignored.
void CHelplineBaustein::InvalidatePoint(const CHelplineEditorZustand& editor, int index) {
    CSFloatVect p;
    if (editor.m_pView == nullptr || !GetPoint(p, index)) {
        return;
    }
    const CFloatVect rounded(std::lround(p.x), std::lround(p.y));
    const CRect at = editor.m_pView->LogicalToClient(CFloatRect(rounded, rounded));
    editor.m_pView->InvalidateRect(CRect(at.left - kPunktQuadrat, at.top - kPunktQuadrat,
                                         at.left + kPunktQuadrat, at.top + kPunktQuadrat));
}

// Repaints the part of the curve between two point indices. Callers may pass a range that runs
// over either end, as it is clamped here. Circles, and ranges that cover the whole line, are
// redrawn completely. offScreen selects the view's DIB instead of its window.
void CHelplineBaustein::InvalidatePointRange(CEingabeView* view, int first, int last,
                                             bool offScreen) {
    if (view == nullptr) {
        return;
    }
    first = std::max(first, 0);
    last = std::min(last, GetPointCount());
    if (m_bCircle != 0 || (first == 0 && last >= GetPointCount() - 1)) {
        DrawInWindow(view, offScreen);
        return;
    }
    CSpline spline;
    spline.Create(m_Points, 0, -1, -1);
    const RECT box = spline.GetBoundingRect(first, last);
    // The spline was built from relative points, so its box needs the origin added before the view
    // can convert it.
    CFloatRect area(box.left + m_Origin.x, box.top + m_Origin.y, box.right + m_Origin.x,
                    box.bottom + m_Origin.y);
    CRect pixels = view->LogicalToClient(area);
    // Must come before the inflation: if the view's mapping swaps the edges, InflateRect would
    // shrink the rectangle instead of widening it.
    pixels.NormalizeRect();
    pixels.InflateRect(kRandPixel, kRandPixel);
    if (offScreen) {
        view->InvalidateDIB(pixels);
    } else {
        view->InvalidateRect(pixels);
    }
}

// Steps the current point forward and returns false, changing nothing, at the last point. With a
// nonzero input mode only the position and the selection change; otherwise Shift toggles the point
// being left and the editor takes over the kind of the new point.
bool CHelplineBaustein::NextPoint(CHelplineEditorZustand& editor) {
    int& current = editor.m_nCurrentPoint;
    if (!IsPolyline() || current >= GetPointCount() - 1) {
        return false;
    }
    if (editor.m_nInputMode != 0) {
        // Selected points can lie anywhere on the line, so clearing them needs a full redraw;
        // without a selection the two points involved are enough.
        if (m_Selected.GetSize() > 0) {
            ClearSelection();
            DrawInWindow(editor.m_pView, false);
        } else {
            InvalidatePoint(editor, current);
            InvalidatePoint(editor, current + 1);
        }
        ++current;
        return true;
    }
    const bool shift = editor.m_pView != nullptr && editor.m_pView->IsShiftGedrueckt();
    if (shift) {
        ToggleSelected(current);
    }
    // Uses the index before the step and reaches one point beyond the old and the new position:
    // from point 5 the range is 4 to 7.
    InvalidatePointRange(editor.m_pView, current - 1, current + 2, false);
    ++current;
    editor.m_wKind = m_Points.GetAt(current).kind;
    return true;
}

// Mirror of NextPoint. It also refuses an index behind the last point, because the new point's
// kind is read after the step.
bool CHelplineBaustein::PreviousPoint(CHelplineEditorZustand& editor) {
    int& current = editor.m_nCurrentPoint;
    if (!IsPolyline() || current <= 0 || current >= GetPointCount()) {
        return false;
    }
    if (editor.m_nInputMode != 0) {
        if (m_Selected.GetSize() > 0) {
            ClearSelection();
            DrawInWindow(editor.m_pView, false);
        } else {
            InvalidatePoint(editor, current);
            InvalidatePoint(editor, current - 1);
        }
        --current;
        return true;
    }
    const bool shift = editor.m_pView != nullptr && editor.m_pView->IsShiftGedrueckt();
    if (shift) {
        ToggleSelected(current);
    }
    // One point beyond both positions again: from 5 the range is 3 to 6.
    InvalidatePointRange(editor.m_pView, current - 2, current + 1, false);
    --current;
    editor.m_wKind = m_Points.GetAt(current).kind;
    return true;
}

// Leaves the loop right after RemoveAt, because the later entries have moved down by then.
void CHelplineBaustein::ToggleSelected(int index) {
    for (INT_PTR k = 0; k < m_Selected.GetSize(); ++k) {
        if (int(m_Selected[k]) == index) {
            m_Selected.RemoveAt(k);
            return;
        }
    }
    m_Selected.Add(UINT(index));
}

// Shift adds the points passed over, Ctrl takes them away.
void CHelplineBaustein::MarkRun(CHelplineEditorZustand& editor, int from, int to) {
    const bool shift = editor.m_pView != nullptr && editor.m_pView->IsShiftGedrueckt();
    const bool ctrl = editor.m_pView != nullptr && editor.m_pView->IsCtrlGedrueckt();
    const int step = to >= from ? 1 : -1;
    // The end test sits at the bottom so that the target itself is included: from 4 to 0 visits 4,
    // 3, 2, 1, 0, and equal ends visit one point.
    for (int i = from;; i += step) {
        if (i >= 0 && i < GetPointCount()) {
            // With both keys held, each point in the run is inverted: an unselected one is added,
            // a selected one removed. With neither key nothing changes.
            if (shift && !IsPointSelected(i)) {
                m_Selected.Add(UINT(i));
            } else if (ctrl && IsPointSelected(i)) {
                ToggleSelected(i);
            }
        }
        if (i == to) {
            break;
        }
    }
}

// MarkRun has to run before m_nCurrentPoint is overwritten, as the run starts at the old position.
// The line is redrawn in full because the selection may have changed along its whole length. The
// result is true even if the first point was already current.
bool CHelplineBaustein::FirstPoint(CHelplineEditorZustand& editor) {
    if (!IsPolyline() || GetPointCount() == 0) {
        return false;
    }
    if (editor.m_nInputMode != 0) {
        ClearSelection();
    } else {
        MarkRun(editor, editor.m_nCurrentPoint, 0);
        editor.m_wKind = m_Points.GetAt(0).kind;
    }
    editor.m_nCurrentPoint = 0;
    DrawInWindow(editor.m_pView, false);
    return true;
}

// Counterpart of FirstPoint towards the end: with 6 points, current 2 and Shift held, points 2 to
// 5 end up selected.
bool CHelplineBaustein::LastPoint(CHelplineEditorZustand& editor) {
    if (!IsPolyline() || GetPointCount() == 0) {
        return false;
    }
    const int last = GetPointCount() - 1;
    if (editor.m_nInputMode != 0) {
        ClearSelection();
    } else {
        MarkRun(editor, editor.m_nCurrentPoint, last);
        editor.m_wKind = m_Points.GetAt(last).kind;
    }
    editor.m_nCurrentPoint = last;
    DrawInWindow(editor.m_pView, false);
    return true;
}
