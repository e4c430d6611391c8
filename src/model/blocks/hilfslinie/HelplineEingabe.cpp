// The help line's point selection and point kinds, as the help-line editor
// changes them.

#include <algorithm>
#include <cmath>
#include <utility>

#include "geometry/ContourAnalysis.h"
#include "geometry/Spline.h"
#include "model/EingabeView.h"

#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "model/blocks/hilfslinie/HelplineEditorZustand.h"

namespace {

// The kind of the last point when a polyline is closed: straight, corner.
constexpr WORD kArtSchluss = kArtGerade | kArtEcke;

}  // namespace

void CHelplineBaustein::ClearSelection() {
    m_Selected.RemoveAll();
    // Without its index AutoClose no longer recognises the closing point it added, so that point
    // stays as an ordinary one.
    m_nAutoClosePoint = -1;
}

void CHelplineBaustein::SelectAllPoints() {
    m_Selected.RemoveAll();
    for (int i = 0; i < m_Points.GetSize(); ++i) {
        m_Selected.Add(UINT(i));
    }
    m_nAutoClosePoint = -1;
}

// Negative and duplicate indices are dropped. A duplicate would make DragEdit move the point twice
// and DeletePoints remove a second point. There is no upper check here, so code that uses the
// selection compares each index with the point count.
void CHelplineBaustein::AddToSelection(int index) {
    if (index >= 0 && !IsPointSelected(index)) {
        m_Selected.Add(UINT(index));
    }
}

// A linear search, since the selection keeps the order in which points were picked and is not
// sorted.
bool CHelplineBaustein::IsPointSelected(int index) const {
    for (INT_PTR i = 0; i < m_Selected.GetSize(); ++i) {
        if (int(m_Selected[i]) == index) {
            return true;
        }
    }
    return false;
}

bool CHelplineBaustein::IsWholeMove() const {
    // False just for a circle held at its start or end handle, where a drag changes an angle
    // instead of the position. For a polyline it is true, even while single points are selected.
    return !(m_bCircle != 0 && (m_nKreisGriff == kGriffStart || m_nKreisGriff == kGriffEnde));
}

void CHelplineBaustein::SetCurrentPointKind(const CHelplineEditorZustand& editor, WORD kind) {
    if (!IsPolyline() || editor.m_nCurrentPoint < 0 || editor.m_nCurrentPoint >= GetPointCount()) {
        return;
    }
    // The whole kind word is replaced, so the corner and closed bits must already be contained in
    // kind.
    m_Points.ElementAt(editor.m_nCurrentPoint).kind = kind;
    SetHelplinesChanged(true);
    CRect unused;
    InvalidateAttachedTexts(unused);
}

void CHelplineBaustein::SetCornerPoint(int index, bool corner) {
    if (!IsPolyline()) {
        return;
    }
    // -1 stands for the last point. On an empty line it becomes -1 again and the range check below
    // turns it away.
    if (index == -1) {
        index = GetPointCount() - 1;
    }
    if (index < 0 || index >= GetPointCount()) {
        return;
    }
    WORD& kind = m_Points.ElementAt(index).kind;
    kind = corner ? WORD(kind | kArtEcke) : WORD(kind & ~kArtEcke);
    SetHelplinesChanged(true);
    CRect unused;
    InvalidateAttachedTexts(unused);
}

void CHelplineBaustein::SetClosedFlag(bool closed) {
    if (!IsPolyline()) {
        return;
    }
    // The closed bit is kept on every point, not just on the first, so inserting or deleting
    // points does not lose it.
    for (int i = 0; i < m_Points.GetSize(); ++i) {
        WORD& kind = m_Points.ElementAt(i).kind;
        kind = closed ? WORD(kind | kArtGeschlossen) : WORD(kind & ~kArtGeschlossen);
    }
    RecalcExtents();
    SetHelplinesChanged(true);
    CRect unused;
    InvalidateAttachedTexts(unused);
}

// Straight and curve exclude each other, so setting one clears the other. Corner and closed are
// toggled for each point on its own: a mixed selection is inverted, not made uniform. Other values
// of change leave the kinds as they are.
void CHelplineBaustein::ChangeSelectedPoints(CHelplineEditorZustand& editor, int change) {
    if (!IsPolyline()) {
        return;
    }
    for (INT_PTR i = 0; i < m_Selected.GetSize(); ++i) {
        const int index = int(m_Selected[i]);
        // The selection may hold an index beyond the present points; such entries are passed over.
        if (index >= GetPointCount()) {
            continue;
        }
        WORD& kind = m_Points.ElementAt(index).kind;
        switch (change) {
            case kArtGerade:
                kind = WORD((kind & ~kArtKurve) | kArtGerade);
                break;
            case kArtKurve:
                kind = WORD((kind & ~kArtGerade) | kArtKurve);
                break;
            case kArtEcke:
            case kArtGeschlossen:
                kind ^= WORD(change);
                break;
            default:
                break;
        }
        if (index == editor.m_nCurrentPoint) {
            // The editor's kind follows the current point, so the next point input gets the same
            // kind.
            editor.m_wKind = kind;
        }
    }
    RecalcExtents();
    SetHelplinesChanged(true);
    CRect unused;
    InvalidateAttachedTexts(unused);
}

void CHelplineBaustein::ClosePolyline() {
    if (!IsPolyline() || m_Points.GetSize() == 0) {
        return;
    }
    // This overwrites all bits of the old last point; the loop below gives it the closed bit
    // again.
    m_Points.ElementAt(m_Points.GetSize() - 1).kind = kArtSchluss;
    CSFloatVect first = m_Points.GetAt(0);
    first.kind |= kArtEcke;
    // The line closes by a real extra point at the position of the first: 4 points become 5, and
    // point 4 lies on point 0. It has to be added before the loop so that it gets the closed bit
    // as well.
    m_Points.Add(first);
    for (int i = 0; i < m_Points.GetSize(); ++i) {
        m_Points.ElementAt(i).kind |= kArtGeschlossen;
    }
    SetHelplinesChanged(true);
    CRect unused;
    InvalidateAttachedTexts(unused);
}

// ---- mouse input and editing -------------------------------------------------

namespace {

// Input points of a circle before the third completes it.
constexpr int kKreisPunkte = 3;
// Collinear circle input: a second point this close gives no radius.
constexpr double kMinKreisAbstand = 50.0;
// Nearly collinear points give a radius that grows without limit; CircleThroughPoints caps it
// here.
constexpr double kMaxKreisRadius = 32767.0;
// An end within this of the start (in x and y) is closed automatically...
constexpr float kSchliessNaehe = 200.0F;
// ... and within this distance snapped onto the start.
constexpr double kSchnappAbstand = 20.0;
// The margin of a new line's point rectangle and of the pick test.
constexpr int kRand = 10;
// The repaint margin in device pixels.
constexpr int kRandPixel = 10;

double Abstand(const CFloatVect& a, const CFloatVect& b) {
    return std::hypot(double(a.x) - b.x, double(a.y) - b.y);
}

// The point is rounded to whole units first, and right and bottom do not belong to the rectangle.
// For 0 to 10, x = 9.4 rounds to 9 and is inside, while 9.5 rounds to 10 and is outside.
bool InRect(const CRect& rect, const CFloatVect& p) {
    const LONG x = LONG(std::lround(p.x));
    const LONG y = LONG(std::lround(p.y));
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

// The angle of a point about the centre, in [0, 2 pi).
double WinkelUm(const CFloatVect& p, const CFloatVect& c, double r) {
    // Rounding can push the quotient slightly past 1 or -1, where acos would return NaN, hence the
    // clamp.
    const double cosine = std::clamp((double(p.x) - c.x) / r, -1.0, 1.0);
    const double a = std::acos(cosine);
    // acos covers half a turn, so the side of the centre decides the rest: about (0, 0) with r =
    // 10, the point (0, 10) gives pi / 2 and (0, -10) gives 3 pi / 2.
    return p.y > c.y ? a : CHelplineBaustein::kZweiPi - a;
}

}  // namespace

// Requests the repaint of the area the line covers now together with the one remembered from last
// time, so the old picture is erased when the line has moved or shrunk. Callers therefore change
// the geometry first and call this last. offScreen selects InvalidateDIB instead of
// InvalidateRect.
void CHelplineBaustein::DrawInWindow(CEingabeView* view, bool offScreen) {
    if (view == nullptr) {
        return;
    }
    CRect area;
    if (m_bCircle != 0) {
        GetBoundRect(area);
    } else {
        area = m_PointRect;
    }
    area.OffsetRect(LONG(std::lround(m_Origin.x)), LONG(std::lround(m_Origin.y)));
    CRect both = area;
    if (!m_LastInvalid.IsRectEmpty()) {
        both.UnionRect(&area, &m_LastInvalid);
    }
    // Just the new area is remembered, not the union; otherwise the repaint area would grow with
    // each step of a drag.
    m_LastInvalid = area;
    CRect pixels = view->LogicalToClient(CFloatRect(both.left, both.top, both.right, both.bottom));
    pixels.NormalizeRect();
    // The margin is added after the conversion, so it stays 10 pixels at any zoom. The rectangle
    // must be normalised before, since inflating one with swapped edges would shrink it.
    pixels.InflateRect(kRandPixel, kRandPixel);
    if (offScreen) {
        view->InvalidateDIB(pixels);
    } else {
        view->InvalidateRect(pixels);
    }
}

// Needs three points in m_Points and turns them into centre, radius and angles. It leaves m_Points
// alone; AddPoint replaces them afterwards.
void CHelplineBaustein::CircleThroughPoints() {
    CFloatVect p[kKreisPunkte];
    for (int i = 0; i < kKreisPunkte; ++i) {
        // Absolute copies are taken because SetOrigin below changes the reference of the stored
        // points.
        p[i] = m_Points.GetAt(i) + m_Origin;
    }
    const double x0 = p[0].x, y0 = p[0].y, x1 = p[1].x, y1 = p[1].y, x2 = p[2].x, y2 = p[2].y;
    // g is eight times the signed area of the triangle, so 0 means that the points lie on one line
    // or coincide and no circle passes through them.
    const double g = 4 * ((y2 - y0) * x1 + (y0 - y1) * x2 + (y1 - y2) * x0);
    if (g == 0) {
        // The first point then becomes the centre and the second gives the radius, or the third if
        // the second is too close: distances of 30 and 80 give a radius of 80. Equal angles stand
        // for the full circle.
        double r = Abstand(p[1], p[0]);
        if (r < kMinKreisAbstand) {
            r = Abstand(p[2], p[0]);
        }
        m_dRadius = std::max(r, kMinRadius);
        m_dStartAngle = kHalbPi;
        m_dEndAngle = kHalbPi;
        SetOrigin(p[0]);
        return;
    }
    const double l0 = -(x0 * x0 + y0 * y0);
    const double l1 = -(x1 * x1 + y1 * y1);
    const double l2 = -(x2 * x2 + y2 * y2);
    // For (20, 0), (10, 10) and (0, 0), g is 800, l0 is -400, l1 is -200 and l2 is 0, which gives
    // the centre (10, 0), r2 = 100 and a radius of 10.
    const double cy = -2 * (l1 * (x0 - x2) + l0 * (x2 - x1) + l2 * (x1 - x0)) / g;
    const double cx = -2 * ((y2 - y0) * l1 + (y1 - y2) * l0 + (y0 - y1) * l2) / g;
    const double r2 =
        cx * cx + cy * cy -
        4 * (l0 * (x1 * y2 - y1 * x2) + l1 * (y0 * x2 - x0 * y2) + l2 * (y1 * x0 - y0 * x1)) / g;
    // Rounding can make r2 slightly negative, which sqrt must not see.
    const double r = std::clamp(std::sqrt(std::max(r2, 0.0)), kMinRadius, kMaxKreisRadius);
    const CFloatVect c(cx, cy);
    SetOrigin(c);
    m_dRadius = r;
    double start = WinkelUm(p[0], c, r);
    double end = WinkelUm(p[2], c, r);
    const double middle = WinkelUm(p[1], c, r);
    const auto wrap = [](double a) { return a < 0 ? a + kZweiPi : a; };
    // The arc runs to increasing angles; it must pass the middle point.
    if (wrap(middle - start) > wrap(end - start)) {
        // Both differences are measured forward from start. With start 2.0, middle 1.0 and end 0.5
        // they are about 5.28 and 4.78, so the middle would lie outside; after the swap the arc
        // runs from 0.5 to 2.0 through 1.0.
        std::swap(start, end);
    }
    m_dStartAngle = start;
    m_dEndAngle = end;
}

void CHelplineBaustein::AddPoint(CHelplineEditorZustand& editor, const CFloatVect& point) {
    // The state is saved before the first change and then kept, so a series of inputs can be taken
    // back to its beginning.
    if (!HasSavedState()) {
        SaveState();
    }
    if (editor.m_pInput != nullptr && editor.m_pInput != this) {
        // The line that took the previous input is repainted before this one takes its place.
        editor.m_pInput->DrawInWindow(editor.m_pView, true);
    }
    editor.m_pInput = this;
    if ((editor.m_wKind & kArtKreis) != 0) {
        // A click on a circle that is already complete starts a new one in the same object. The
        // first input point becomes the provisional origin.
        if (m_Points.GetSize() == 0 || IsValidCircle()) {
            SetOrigin(point);
            m_dRadius = 0;
            m_dStartAngle = kHalbPi;
            m_dEndAngle = kHalbPi;
            m_bCircle = 1;
            m_PointRect = CRect(-kRand, -kRand, kRand, kRand);
            m_Points.RemoveAll();
        }
        m_Points.Add(CSFloatVect(point - m_Origin, editor.m_wKind));
        editor.m_nCurrentPoint = GetPointCount() - 1;
        if (m_Points.GetSize() == kKreisPunkte) {
            CircleThroughPoints();
            // After the third point the circle is described by centre, radius and angles. The
            // input points give way to a single one at the origin, so the point count is 1 again.
            NormalizeArc();
            m_Points.RemoveAll();
            m_Points.Add(CSFloatVect(0, 0, editor.m_wKind));
            editor.m_nCurrentPoint = 0;
            RecalcExtents();
            editor.m_InputRef = m_Origin;
        }
    } else if (IsPolyline()) {
        // Relative to the present origin, so it serves the two branches for a line that already
        // has points. The first point moves the origin to itself and is stored as (0, 0).
        const CSFloatVect added(point - m_Origin, editor.m_wKind);
        if (m_Points.GetSize() == 0) {
            SetOrigin(point);
            m_nAutoClosePoint = -1;
            m_PointRect = CRect(-kRand, -kRand, kRand, kRand);
            m_Points.Add(CSFloatVect(0, 0, editor.m_wKind));
            editor.m_nCurrentPoint = 0;
        } else if (editor.m_nCurrentPoint >= 0 && editor.m_nCurrentPoint < GetPointCount() - 1) {
            m_Points.InsertAt(editor.m_nCurrentPoint + 1, added);
            // An insertion before the automatic closing point shifts it. With 5 points, current
            // point 1 and closing point 4, the new point gets index 2, the closing point becomes 5
            // and the current point 2.
            if (m_nAutoClosePoint > editor.m_nCurrentPoint) {
                ++m_nAutoClosePoint;
            }
            ++editor.m_nCurrentPoint;
        } else {
            m_Points.Add(added);
            editor.m_nCurrentPoint = GetPointCount() - 1;
        }
        // Closing needs at least three points.
        if ((editor.m_wKind & kArtGeschlossen) != 0 && GetPointCount() > 2) {
            AutoClose(editor, point);
        }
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

// Keeps at most one automatically added closing point, whose index is m_nAutoClosePoint, at the
// end of the line. With the start at (0, 0), an end at (250, 0) stays open, one at (150, 0) gets
// an extra point on the start, and one at (15, 0) is moved onto the start itself.
void CHelplineBaustein::AutoClose(CHelplineEditorZustand& editor, const CFloatVect&) {
    int last = GetPointCount() - 1;
    const CSFloatVect first = m_Points.GetAt(0);
    const CSFloatVect end = m_Points.GetAt(last);
    if (std::abs(first.x - end.x) >= kSchliessNaehe ||
        std::abs(first.y - end.y) >= kSchliessNaehe) {
        if (m_nAutoClosePoint >= 0 && m_nAutoClosePoint < GetPointCount()) {
            // The new end is far from the start, so the old closing point, now in the middle of
            // the line, is taken out again. Points 0 to 3 with closing point 3 and a far point 4
            // become points 0 to 3, with the new point as 3.
            m_Points.RemoveAt(m_nAutoClosePoint);
            if (editor.m_nCurrentPoint != 0) {
                editor.m_nCurrentPoint = GetPointCount() - 1;
            }
        }
        m_nAutoClosePoint = -1;
        return;
    }
    // The point was inserted in the middle and the closing point is still the last one, so nothing
    // has to change.
    if (last == m_nAutoClosePoint) {
        return;
    }
    if (m_nAutoClosePoint >= 0 && m_nAutoClosePoint < GetPointCount()) {
        // An outdated closing point goes first. It lies before the last point, so last and
        // possibly the current point move down by one.
        m_Points.RemoveAt(m_nAutoClosePoint);
        --last;
        if (editor.m_nCurrentPoint > last) {
            editor.m_nCurrentPoint = last;
        }
    }
    if (Abstand(m_Points.GetAt(last), first) > kSchnappAbstand) {
        m_Points.Add(first);
        m_nAutoClosePoint = GetPointCount() - 1;
        if (editor.m_nCurrentPoint == 0 || editor.m_nCurrentPoint == last) {
            // Making the closing point current lets the next input be appended behind it; the next
            // call then removes it.
            editor.m_nCurrentPoint = m_nAutoClosePoint;
        }
    } else {
        CSFloatVect& snapped = m_Points.ElementAt(last);
        // Just the position is taken over; the end point keeps its own kind.
        snapped.x = first.x;
        snapped.y = first.y;
        m_nAutoClosePoint = -1;
    }
}

void CHelplineBaustein::SizeTo(CHelplineEditorZustand& editor, const CFloatVect& point) {
    if (m_bCircle == 0) {
        return;
    }
    const double r = Abstand(point, m_Origin);
    // Below kMinRadius the radius becomes 0, which DrawEditingCircle treats as a circle still
    // being input.
    m_dRadius = r < kMinRadius ? 0.0 : r;
    ResetTransform();
    SetHelplinesChanged(true);
    CRect unused;
    InvalidateAttachedTexts(unused);
    DrawInWindow(editor.m_pView, false);
}

void CHelplineBaustein::SizeToConstrained(CHelplineEditorZustand& editor, const CFloatVect& point) {
    SizeTo(editor, point);
}

// Moves the whole line, the selected points or one circle handle, depending on what PickForEditing
// stored. False means that nothing was moved and no repaint was requested.
bool CHelplineBaustein::DragEdit(CHelplineEditorZustand& editor, const CFloatVect& point) {
    if (!HasSavedState()) {
        SaveState();
    }
    // The step counts from editor.m_LastMouse, which this method reads but does not advance.
    const CFloatVect step = point - editor.m_LastMouse;
    if (m_bCircle != 0) {
        switch (m_nKreisGriff) {
            case kGriffKreis:
                ClearMoved();
                MoveBy(step);
                break;
            case kGriffMitte:
                ClearMoved();
                // The centre goes straight to the mouse, independent of the previous step.
                MoveBy(point - m_Origin);
                break;
            case kGriffStart:
            case kGriffEnde:
                if (m_dRadius <= 0) {
                    return false;
                }
                if (m_nKreisGriff == kGriffStart) {
                    // Just the direction from the centre to the mouse counts, so the handle
                    // follows the angle while the radius stays.
                    SetStartAngle(WinkelUm(point, m_Origin, Abstand(point, m_Origin)));
                } else {
                    SetEndAngle(WinkelUm(point, m_Origin, Abstand(point, m_Origin)));
                }
                ResetTransform();
                break;
            default:
                return false;
        }
    } else if (editor.m_bPointHit == 0) {
        ClearMoved();
        MoveBy(step);
    } else {
        if (m_Selected.GetSize() == 0) {
            // PickForEditing can report a hit and still leave the selection empty, when Shift has
            // deselected the last selected point.
            return false;
        }
        for (INT_PTR i = 0; i < m_Selected.GetSize(); ++i) {
            if (int(m_Selected[i]) < GetPointCount()) {
                m_Points.ElementAt(int(m_Selected[i])) += step;
            }
        }
        ResetTransform();
    }
    SetHelplinesChanged(true);
    DrawInWindow(editor.m_pView, false);
    return true;
}

// Decides what the following DragEdit will move. The enlarged bounding box rejects distant lines
// before the exact test, and a false result leaves selection, handle and editor unchanged. With
// inside set, the exact test against the curve is skipped.
bool CHelplineBaustein::PickForEditing(CHelplineEditorZustand& editor, const CRect& pick,
                                       bool inside) {
    const bool shift = editor.m_pView != nullptr && editor.m_pView->IsShiftGedrueckt();
    const bool keep = editor.m_bKeepSelection != 0;
    CRect bound;
    GetBoundRect(bound);
    bound.OffsetRect(LONG(std::lround(m_Origin.x)), LONG(std::lround(m_Origin.y)));
    bound.InflateRect(kRand, kRand);
    CRect common;
    if (!common.IntersectRect(&bound, &pick)) {
        return false;
    }
    if (m_bCircle != 0) {
        if (inside) {
            m_nKreisGriff = kGriffKreis;
        } else {
            if (!ArcTouchesRect(pick)) {
                return false;
            }
            // The order matters where handles overlap: the centre wins over the end, and the end
            // over the start.
            if (InRect(pick, m_Origin)) {
                m_nKreisGriff = kGriffMitte;
            } else if (InRect(pick, m_Origin + m_EndHandle)) {
                m_nKreisGriff = kGriffEnde;
            } else if (InRect(pick, m_Origin + m_StartHandle)) {
                m_nKreisGriff = kGriffStart;
            } else {
                m_nKreisGriff = kGriffKreis;
            }
            editor.m_bPointHit = 0;
        }
        editor.m_nCurrentPoint = 0;
    } else {
        const int n = GetPointCount();
        CRect local = pick;
        local.OffsetRect(-LONG(std::lround(m_Origin.x)), -LONG(std::lround(m_Origin.y)));
        CSpline spline;
        spline.Create(m_Points, 0, -1, -1);
        // A single point has no segment to intersect, so it skips this test.
        if (!inside && n != 1 &&
            spline.IntersectsRect(local.left, local.top, local.right, local.bottom) != 1) {
            return false;
        }
        editor.m_bNewlySelected = 0;
        editor.m_nCurrentPoint = 0;
        editor.m_bPointHit = 0;
        for (int i = 0; i < n; ++i) {
            if (!InRect(local, m_Points.GetAt(i))) {
                continue;
            }
            // The loop does not stop at the first hit, so the last point hit becomes the current
            // one. If points 2 and 5 are both hit, unselected and without Shift or keep, 5 alone
            // stays selected.
            editor.m_nCurrentPoint = i;
            editor.m_bPointHit = 1;
            if (!IsPointSelected(i)) {
                if (!shift && !keep) {
                    m_Selected.RemoveAll();
                }
                m_Selected.Add(UINT(i));
                editor.m_bNewlySelected = 1;
            } else {
                // A hit on an already selected point without Shift keeps the selection, so that a
                // group can be dragged by any of its points.
                if (shift) {
                    for (INT_PTR k = 0; k < m_Selected.GetSize(); ++k) {
                        if (int(m_Selected[k]) == i) {
                            m_Selected.RemoveAt(k);
                            break;
                        }
                    }
                }
                editor.m_bNewlySelected = 0;
            }
        }
        // With nothing selected, the current point is the end of the nearest segment that lies
        // closer along the curve. On segment 3 of length 100, t = 30 gives point 3 and t = 70
        // gives point 4.
        if (m_Selected.GetSize() == 0 && !keep && n > 1) {
            const CFloatVect centre((local.left + local.right) / 2.0,
                                    (local.top + local.bottom) / 2.0);
            double t = 0;
            int16_t segment = 0;
            spline.GetNearestPos(centre, &t, &segment);
            const double segmentLength = spline.GetSegmentLength(segment);
            editor.m_nCurrentPoint = segment;
            if (t > segmentLength / 2) {
                editor.m_nCurrentPoint = segment + 1;
            }
        }
    }
    DrawInWindow(editor.m_pView, true);
    return true;
}

// ---- deleting and cleaning points ----------------------------------------------

namespace {

// A line that carries texts keeps at least this many points.
constexpr int kMinPunkteMitText = 2;
// The repaint square around a deleted circle input point (design units).
constexpr int kKreisPunktRand = 20;
// The simplification's lengths as shares of the box's smaller side, with
// their lower limits, and its tolerance.
constexpr double kVereinfachenAbstand = 0.005, kVereinfachenAbstandMin = 2;
constexpr double kVereinfachenAbweichung = 0.003, kVereinfachenAbweichungMin = 1;
constexpr double kVereinfachenGerade = 0.02, kVereinfachenGeradeMin = 30;
constexpr double kVereinfachenToleranz = 0.5;

}  // namespace

// Keeps the index of the automatic closing point in step: with closing point 4, removing 2 makes
// it 3 and removing 4 itself clears it. The selection is not adjusted here; DeletePoints does that
// itself.
void CHelplineBaustein::RemovePointAt(int index) {
    m_Points.RemoveAt(index);
    if (m_nAutoClosePoint > index) {
        --m_nAutoClosePoint;
    } else if (m_nAutoClosePoint == index) {
        m_nAutoClosePoint = -1;
    }
}

bool CHelplineBaustein::HasDeletablePoints() const {
    return GetPointCount() > 1 && (IsPolyline() || (m_bCircle != 0 && !IsValidCircle()));
}

// Deletes the current point during input or when the edited line has no selection, otherwise the
// selected points. A circle loses one input point while it is incomplete during input, otherwise
// all its points.
void CHelplineBaustein::DeletePoints(CHelplineEditorZustand& editor) {
    if (IsShape() || (editor.m_nInputMode != 0 && editor.m_pCurrent == nullptr)) {
        return;
    }
    if (!HasSavedState()) {
        SaveState();
    }
    const CRect before = m_PointRect;
    const bool attached = HasAttached();
    // A reference, so each change to current goes directly into the editor.
    int& current = editor.m_nCurrentPoint;
    if (m_bCircle != 0) {
        // A circle that carries texts cannot be deleted at all.
        if (attached) {
            return;
        }
        if (editor.m_nInputMode != 0 && !IsValidCircle()) {
            if (current < 0 || current >= GetPointCount()) {
                return;
            }
            const CFloatVect p = m_Points.GetAt(current) + m_Origin;
            m_Points.RemoveAt(current);
            if (editor.m_pView != nullptr) {
                editor.m_pView->InvalidateRect(editor.m_pView->LogicalToClient(
                    CFloatRect(p.x - kKreisPunktRand, p.y - kKreisPunktRand, p.x + kKreisPunktRand,
                               p.y + kKreisPunktRand)));
            }
            if (current != 0) {
                --current;
            }
        } else {
            m_Points.RemoveAll();
        }
    } else if (editor.m_nInputMode != 0 ||
               (editor.m_pCurrent == this && m_Selected.GetSize() == 0)) {
        if ((attached && GetPointCount() <= kMinPunkteMitText) || current < 0 ||
            current >= GetPointCount()) {
            return;
        }
        RemovePointAt(current);
        // The current point steps back to its predecessor, so repeated deleting works towards the
        // start; index 0 stays.
        if (current != 0) {
            --current;
        }
    } else {
        const int count = int(m_Selected.GetSize());
        // The whole deletion is refused, not cut short, when fewer than two points would remain
        // for the texts.
        if (attached && GetPointCount() - count < kMinPunkteMitText) {
            return;
        }
        int lastRemoved = -1;
        for (int k = 0; k < count; ++k) {
            const int removed = int(m_Selected[k]);
            if (removed >= GetPointCount()) {
                continue;
            }
            RemovePointAt(removed);
            lastRemoved = removed;
            // The selection is in no fixed order, so each removal lowers the later entries above
            // it. Selected 1, 4, 2: removing 1 leaves 3 and 1, which are the former points 4 and
            // 2.
            for (int j = k + 1; j < count; ++j) {
                if (int(m_Selected[j]) > removed) {
                    --m_Selected[j];
                }
            }
        }
        m_Selected.RemoveAll();
        if (editor.m_pCurrent == this) {
            // The point that moved into the last gap becomes current, or the new last point if the
            // gap was at the end. Without any points left it is -1.
            current = std::min(lastRemoved, GetPointCount() - 1);
        }
    }
    RecalcExtents();
    // before was taken ahead of the removal, so the transformation is reset just when the deletion
    // changed the point rectangle.
    if (m_PointRect != before) {
        ResetTransform();
    }
    SetHelplinesChanged(true);
    CRect unused;
    InvalidateAttachedTexts(unused);
    DrawInWindow(editor.m_pView, false);
}

// The steps build on each other: simplify, set the kinds of the remaining points, drop near
// points, then discard a line of fewer than two points. Unlike DeletePoints it neither saves the
// state nor repaints.
void CHelplineBaustein::KoordinatenSaeubern(WORD flags, WORD minimumDistance) {
    if (m_bCircle != 0) {
        return;
    }
    // The following steps remove points, so stored indices would no longer fit.
    ClearSelection();
    if ((flags & kSaeubernVereinfachen) != 0) {
        const double m = std::min(std::abs(double(m_BoxMax.x) - m_BoxMin.x),
                                  std::abs(double(m_BoxMax.y) - m_BoxMin.y));
        // The lengths scale with the smaller side of the box but keep their lower limits. A side
        // of 1000 gives 5 for the distance, 3 for the deviation and 30 for the straight length,
        // because 0.02 * 1000 = 20 is below its limit.
        SimplifyContour(m_Points, std::max(kVereinfachenAbstand * m, kVereinfachenAbstandMin),
                        std::max(kVereinfachenAbweichung * m, kVereinfachenAbweichungMin),
                        std::max(kVereinfachenGerade * m, kVereinfachenGeradeMin),
                        kVereinfachenToleranz, nullptr);
    }
    for (int i = 0; i < m_Points.GetSize(); ++i) {
        WORD& kind = m_Points.ElementAt(i).kind;
        if ((flags & kSaeubernEckenLoeschen) != 0) {
            kind &= WORD(~kArtEcke);
        }
        if ((flags & (kSaeubernGerade | kSaeubernKurve)) != 0) {
            // If both flags are set, straight wins. The old segment bits are cleared first, so a
            // point never ends up with both.
            const WORD segment = (flags & kSaeubernGerade) != 0 ? kArtGerade : kArtKurve;
            kind = WORD((kind & ~(kArtGerade | kArtKurve)) | segment);
        }
    }
    if ((flags & kSaeubernNahePunkte) != 0) {
        m_Points.RemoveNearPoints(minimumDistance);
    }
    if (m_Points.GetSize() < 2) {
        m_Points.RemoveAll();
    }
    RecalcExtents();
    CRect unused;
    InvalidateAttachedTexts(unused);
}
