// The shapes' frame, outlines, proportions, record and mouse spanning.

#include "model/blocks/hilfslinie/HelplineFormen.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "geometry/FloatLine.h"
#include "geometry/SplinePos.h"
#include "geometry/TypedArrays.h"
#include "model/blocks/hilfslinie/HelplineEditorZustand.h"
#include "platform/core/Archive.h"

IMPLEMENT_SERIAL(CHelplinePrimitivBS, CHelplineBaustein, 1)
IMPLEMENT_SERIAL(CHelplineRectBS, CHelplinePrimitivBS, 1)
IMPLEMENT_SERIAL(CHelplineSymPolygonBS, CHelplinePrimitivBS, 1)
IMPLEMENT_SERIAL(CHelplineEllipseBS, CHelplinePrimitivBS, 1)

short CHelplineSymPolygonBS::DefaultCornerCount = 5;
bool CHelplineSymPolygonBS::KeepProportions = false;

namespace {

constexpr double kGrad = 57.29577951308232;           // degrees per radian
constexpr double kRadProGrad = 0.017453292519944444;  // GetHeight's conversion
constexpr double kWinzig = 1.1754944e-38;             // smaller coordinates become 0
constexpr double kEinheitsRadius = 1000.0;
// The rounded corner's arc points: the first half a step past the tangent
// point, then whole steps, ending short of the other tangent point.
constexpr double kBogenAnfang = 0.26179938779916667;  // 15 degrees
constexpr double kBogenSchritt = 0.5235987755983333;  // 30 degrees
// About 5.7 degrees in radians; it keeps the last arc point from falling on or just before the
// tangent point that ends the arc.
constexpr double kBogenRest = 0.1;
constexpr double kMinHalbwinkel = 0.1;  // degrees
constexpr double kKantenLaenge0 = 2.0;  // a shorter straight edge is dropped
// Proportions closer than this are left as they are.
constexpr double kProportionToleranz = 0.001;

double Richtung(const CFloatVect& v) {
    return std::atan2(double(v.y), double(v.x)) * kGrad;
}
double Laenge(const CFloatVect& v) {
    return std::hypot(double(v.x), double(v.y));
}
CFloatVect MitLaenge(const CFloatVect& v, double length) {
    const double l = Laenge(v);
    return l == 0 ? CFloatVect(0, 0) : CFloatVect(v.x * length / l, v.y * length / l);
}
CFloatVect Mal(const CFloatVect& v, double f) {
    return CFloatVect(v.x * f, v.y * f);
}
double Winzig(double v) {
    return std::abs(v) < kWinzig ? 0.0 : v;
}

}  // namespace

// ---- the shape base ----------------------------------------------------------

CHelplinePrimitivBS::CHelplinePrimitivBS() {
    CSFloatVectArray single;
    single.Add(CSFloatVect(0, 0, 0));
    m_Spline.Create(single, 0, -1, -1);
}

CHelplinePrimitivBS::~CHelplinePrimitivBS() {
    delete m_pSavedOutline;
}

double CHelplinePrimitivBS::GetWidth() const {
    return HasFrame() ? Laenge(FramePoint(1) - FramePoint(0)) : 0.0;
}

// The height is the distance between edge 0-1 and its opposite, not the length of edge 1-2. With
// the edges at 0 and -60 degrees, delta is 60 and beta 30, so an edge 100 long gives about 86.6.
// The abs around the cosine covers directions that wrap: a delta of 270 gives beta 180 and a
// cosine of -1.
double CHelplinePrimitivBS::GetHeight() const {
    if (!HasFrame()) {
        return 0.0;
    }
    const double delta =
        std::abs(Richtung(FramePoint(2) - FramePoint(1)) - Richtung(FramePoint(1) - FramePoint(0)));
    const double beta = delta >= 90 ? delta - 90 : 90 - delta;
    return Laenge(FramePoint(2) - FramePoint(1)) * std::abs(std::cos(beta * kRadProGrad));
}

double CHelplinePrimitivBS::GetAngle() const {
    if (!HasFrame()) {
        return 0.0;
    }
    // In a frame mirrored in x the edge 0-1 runs backwards; taking it from point 1 to point 0
    // keeps the mirroring out of the angle.
    if (m_dScaleX <= 0) {
        return -Richtung(FramePoint(0) - FramePoint(1));
    }
    return -Richtung(FramePoint(1) - FramePoint(0));
}

// Deviation of the frame's corner from a right angle. Edges at 0 and -90 degrees give f = 90 and
// so 0; a mirrored frame with 0 and 90 gives f = -90 and 0 as well. The loops fold f first, since
// each direction wraps on its own.
double CHelplinePrimitivBS::GetSlant() const {
    if (!HasFrame()) {
        return 0.0;
    }
    double f = Richtung(FramePoint(1) - FramePoint(0)) - Richtung(FramePoint(2) - FramePoint(1));
    while (f > 180) {
        f -= 360;
    }
    while (f <= -180) {
        f += 360;
    }
    return f > 0 ? f - 90 : f + 90;
}

void CHelplinePrimitivBS::SetWidth(double width) {
    Stretch(width, GetWidth(), 0, 1, 2);
}

// Edge 1-2 is scaled by the ratio of the heights, so a slanted frame keeps its slant.
void CHelplinePrimitivBS::SetHeight(double height) {
    Stretch(height, GetHeight(), 1, 2, 3);
}

// Moving both points by the same offset keeps the frame a parallelogram. Widening from 100 to 150
// along (100, 0) moves points 1 and 2 by (50, 0), while 0 and 3 stay.
void CHelplinePrimitivBS::Stretch(double length, double old, int from, int to, int other) {
    // A frame with a zero edge has no direction to stretch along.
    if (!HasFrame() || length == old || old == 0) {
        return;
    }
    const CFloatVect d = FramePoint(to) - FramePoint(from);
    const CFloatVect offset = Mal(d, length / old) - d;
    m_Points.ElementAt(to) += offset;
    m_Points.ElementAt(other) += offset;
    ResetTransform();
}

// GetOutline delivers positions that include the origin, so it is taken off before the spline is
// built. Without an outline the spline is left empty.
void CHelplinePrimitivBS::RebuildSpline() {
    CSFloatVectArray outline;
    if (!GetOutline(outline)) {
        m_Spline = CSpline();
        return;
    }
    outline -= m_Origin;
    m_Spline.Create(outline, 0, -1, -1);
}

// Acts on the number of points already there: none starts a minimum frame at the click, one (the
// placeholder from SizeTo) spans the frame from the origin to the point, and with four the call
// does nothing.
void CHelplinePrimitivBS::AddPoint(CHelplineEditorZustand& editor, const CFloatVect& point) {
    if (m_Points.GetSize() > 3) {
        return;
    }
    if (editor.m_pInput != nullptr && editor.m_pInput != this) {
        editor.m_pInput->DrawInWindow(editor.m_pView, true);
    }
    editor.m_pInput = this;
    if (m_Points.GetSize() == 0) {
        SetOrigin(point);
        for (const CFloatVect& p : {CFloatVect(0, kMinRahmen), CFloatVect(kMinRahmen, kMinRahmen),
                                    CFloatVect(kMinRahmen, 0), CFloatVect(0, 0)}) {
            m_Points.Add(CSFloatVect(p, 0));
        }
    } else if (m_Points.GetSize() == 1) {
        // Keeps the direction of the drag but enforces the minimum size: -10 becomes -40, and 0
        // becomes 40.
        const auto mindestens = [](double v) {
            if (std::abs(v) >= kMinRahmen) {
                return v;
            }
            return v >= 0 ? double(kMinRahmen) : -double(kMinRahmen);
        };
        const double dx = mindestens(double(point.x) - m_Origin.x);
        const double dy = mindestens(double(point.y) - m_Origin.y);
        // Sorting makes point 0 the corner with min x and max y whichever way the mouse went. A
        // drag by (-100, 60) gives x from -100 to 0 and y from 0 to 60, so the origin then
        // coincides with point 2.
        const double minX = std::min(0.0, dx);
        const double maxX = std::max(0.0, dx);
        const double minY = std::min(0.0, dy);
        const double maxY = std::max(0.0, dy);
        CSFloatVect& first = m_Points.ElementAt(0);
        first.x = float(minX);
        first.y = float(maxY);
        m_Points.Add(CSFloatVect(maxX, maxY, 0));
        m_Points.Add(CSFloatVect(maxX, minY, 0));
        m_Points.Add(CSFloatVect(minX, minY, 0));
    }
    ResetTransform();
    SetHelplinesChanged(true);
    CRect unused;
    InvalidateAttachedTexts(unused);
    DrawInWindow(editor.m_pView, false);
}

bool CHelplinePrimitivBS::PickForEditing(CHelplineEditorZustand& editor, const CRect& pick,
                                         bool inside) {
    if (!inside && IsInRect(pick) == 0) {
        return false;
    }
    DrawInWindow(editor.m_pView, true);
    return true;
}

bool CHelplinePrimitivBS::DragEdit(CHelplineEditorZustand& editor, const CFloatVect& point) {
    if (editor.m_bPointHit != 0) {
        return true;
    }
    ClearMoved();
    // m_LastMouse is read but not advanced here; the caller has to keep it up to date, or the same
    // distance is added again.
    MoveBy(point - editor.m_LastMouse);
    DrawInWindow(editor.m_pView, false);
    return true;
}

// Each drag step builds the frame anew. The single dummy point makes AddPoint take its spanning
// branch, which overwrites the coordinates.
void CHelplinePrimitivBS::SizeTo(CHelplineEditorZustand& editor, const CFloatVect& point) {
    m_Points.RemoveAll();
    m_Points.Add(CSFloatVect(0, 0, 0));
    AddPoint(editor, point);
}

void CHelplinePrimitivBS::SizeToConstrained(CHelplineEditorZustand& editor,
                                            const CFloatVect& point) {
    const CFloatVect a = point - m_Origin;
    const double m = std::abs(a.y) >= std::abs(a.x) ? std::abs(a.y) : std::abs(a.x);
    const CFloatVect square(a.x > 0 ? m : -m, a.y > 0 ? m : -m);
    SizeTo(editor, m_Origin + square);
}

// The saved outline belongs to this shape's former state, so it is dropped. Subclasses that take
// over further values afterwards must rebuild the spline again, as CopyFromRect and
// CopyFromPolygon do.
void CHelplinePrimitivBS::CopyShape(const CHelplinePrimitivBS& source) {
    CopyFrom(source);
    delete m_pSavedOutline;
    m_pSavedOutline = nullptr;
    RebuildSpline();
}

WORD CHelplinePrimitivBS::GetPointKind(const CHelplineEditorZustand&) const {
    return 0;
}

bool CHelplinePrimitivBS::GetOutline(CSFloatVectArray& outline) const {
    outline.RemoveAll();
    return false;
}

double CHelplinePrimitivBS::OffsetDistanceTo(const CFloatVect&) {
    return 0;
}

// Without a saved state the current shape becomes one, with mirroring folded in first. If the ray
// from the saved centre meets the outline at 50 and the point lies at 75, the factor is 1.5.
// Without a usable ray or hit it is 1, which leaves the size alone.
double CHelplinePrimitivBS::ScaleFactorTo(const CFloatVect& point) {
    if (!HasSavedState()) {
        ResetTransform();
        SaveState();
    }
    CFloatVect c;
    GetSavedOrigin(c);
    if (m_pSavedOutline == nullptr || m_pSavedOutline->GetSize() < 2 || Laenge(point - c) == 0) {
        return 1.0;
    }
    CSpline saved;
    saved.Create(*m_pSavedOutline, 0, -1, -1);
    CXSplineLineArray hits;
    constexpr int kStrahl = 2;  // hits ahead of the centre
    if (saved.IntersectLine(CFloatLine(c, point), kStrahl, hits, -1, -1) <= 0 ||
        hits.GetSize() == 0) {
        return 1.0;
    }
    const double toHit = Laenge(hits.GetAt(0).point - c);
    return toHit == 0 ? 1.0 : Laenge(point - c) / toHit;
}

// Storing and loading must keep the same order, base record first. The extents come last because
// the outline depends on values SerializeShape has just read, such as the corner count.
void CHelplinePrimitivBS::Serialize(CArchive& ar) {
    CHelplineBaustein::Serialize(ar);
    SerializeShape(ar);
    if (ar.IsLoading()) {
        RecalcExtents();
    }
}

void CHelplinePrimitivBS::SerializeShape(CArchive&) {}

CBaustein* CHelplinePrimitivBS::Clone() const {
    auto* copy = new CHelplinePrimitivBS;
    copy->CopyShape(*this);
    return copy;
}

void CHelplinePrimitivBS::SwapPoints(int a, int b) {
    const CSFloatVect pa = m_Points.GetAt(a);
    m_Points.SetAt(a, m_Points.GetAt(b));
    m_Points.SetAt(b, pa);
}

// Swapping the pairs brings point 0 of an upright mirrored frame back to min x and max y.
void CHelplinePrimitivBS::FoldMirroring() {
    if (m_dScaleX < 0) {
        SwapPoints(0, 1);
        SwapPoints(2, 3);
    }
    if (m_dScaleY < 0) {
        SwapPoints(0, 3);
        SwapPoints(1, 2);
    }
}

// The points must be exchanged while the scales still carry their signs; afterwards the mirroring
// lives in the points alone. RecalcExtents has to precede m_RefPoint, the middle of the corners it
// sets.
void CHelplinePrimitivBS::ResetTransform() {
    if (HasFrame()) {
        FoldMirroring();
    }
    m_dScaleX = 100.0;
    m_dScaleY = 100.0;
    RecalcExtents();
    m_RefPoint = CFloatVect((double(m_Frame[0].x) + m_Frame[2].x) / 2,
                            (double(m_Frame[0].y) + m_Frame[2].y) / 2);
}

void CHelplinePrimitivBS::GetStitchRect(CFloatRect& rect) const {
    if (m_Spline.GetSegmentCount() == 0) {
        rect = CFloatRect(0, 0, 1, 1);
        return;
    }
    rect = m_Spline.GetFloatBoundingRect(0, -1);
    rect.OffsetRect(m_Origin.x, m_Origin.y);
}

// The block frame counts from the other end: its corner 0 is frame point 3, and its corner 3 is
// frame point 0.
void CHelplinePrimitivBS::SetFrameCorners() {
    for (int i = 0; i < 4; ++i) {
        m_Frame[i] = m_Origin + FramePoint(3 - i);
    }
}

// The spline is rebuilt first since the box is taken from it. The corners follow SetBox, so the
// parallelogram's corners are what remains in m_Frame.
void CHelplinePrimitivBS::RecalcExtents() {
    RebuildSpline();
    const RECT box = m_Spline.GetBoundingRect(0, -1);
    CRect rect(box.left, box.top, box.right, box.bottom);
    SetBox(CFloatVect(rect.left, rect.top), CFloatVect(rect.right, rect.bottom));
    rect.NormalizeRect();
    rect.InflateRect(kRandPunktRect, kRandPunktRect);
    m_PointRect = rect;
    if (HasFrame()) {
        SetFrameCorners();
    }
}

void CHelplinePrimitivBS::GetCenter(CFloatVect& point) const {
    if (!HasFrame()) {
        point = m_Origin;
        return;
    }
    point = m_Origin + FramePoint(0) + Mal(FramePoint(2) - FramePoint(0), 0.5);
}

int CHelplinePrimitivBS::IsInRect(CRect rect) const {
    // The spline is relative to the origin, so the rectangle is moved into its coordinates,
    // rounded to whole units.
    rect.OffsetRect(-LONG(std::lround(m_Origin.x)), -LONG(std::lround(m_Origin.y)));
    return m_Spline.IntersectsRect(rect.left, rect.top, rect.right, rect.bottom) == 1 ? 1 : 0;
}

CBaustein* CHelplinePrimitivBS::CreatePolylineCopy() const {
    auto* copy = new CHelplineBaustein;
    copy->SetLineColor(GetLineColor());
    copy->SetFillColor(GetFillColor());
    CSFloatVectArray outline;
    GetOutline(outline);
    copy->SetPolyline(outline);
    copy->ResetTransform();
    return copy;
}

// Starts from the saved points on each call, so repeated calls during a drag do not multiply up.
// With c at (20, 20) and factor 2, the saved point (40, 40) goes to (60, 60). The centre argument
// is unused; the saved centre counts.
void CHelplinePrimitivBS::Scale(double factor, const CFloatVect*) {
    if (!HasFrame()) {
        return;
    }
    if (!HasSavedState()) {
        ResetTransform();
        SaveState();
    }
    CFloatVect savedCentre;
    GetSavedOrigin(savedCentre);
    CFloatVect savedOrigin;
    GetSavedOriginRaw(savedOrigin);
    const CFloatVect c = savedCentre - savedOrigin;
    for (int i = 0; i < 4; ++i) {
        const CFloatVect v = CFloatVect(m_pSavedPoints->GetAt(i)) - c;
        const CFloatVect p = c + Mal(v, factor);
        CSFloatVect& point = m_Points.ElementAt(i);
        point.x = p.x;
        point.y = p.y;
    }
    ResetTransform();
    SetHelplinesChanged(true);
}

// The outline is kept with the base state because ScaleFactorTo measures against it and the
// polygon derives its saved centre from it.
void CHelplinePrimitivBS::SaveState() {
    CHelplineBaustein::SaveState();
    if (m_pSavedOutline == nullptr) {
        m_pSavedOutline = new CSFloatVectArray;
    }
    GetOutline(*m_pSavedOutline);
}

void CHelplinePrimitivBS::DiscardState() {
    CHelplineBaustein::DiscardState();
    delete m_pSavedOutline;
    m_pSavedOutline = nullptr;
}

void CHelplinePrimitivBS::GetSavedOrigin(CFloatVect& point) const {
    GetSavedOriginRaw(point);
    if (m_pSavedPoints == nullptr || m_pSavedPoints->GetSize() < 4) {
        return;
    }
    const CFloatVect p0 = m_pSavedPoints->GetAt(0);
    const CFloatVect p2 = m_pSavedPoints->GetAt(2);
    point = point + p0 + Mal(p2 - p0, 0.5);
}

// ---- rectangle -----------------------------------------------------------------

void CHelplineRectBS::SetCornerRadius(double radius) {
    if (radius > GetHeight() / 2) {
        radius = std::min(GetHeight() / 2, GetWidth() / 2);
    }
    m_dCornerRadius = radius;
    RecalcExtents();
}

// The ring is closed on a local copy by repeating the first point. Saved points, when present, are
// used in place of the current ones; no points give 0.
int CHelplineRectBS::GetOrientation() const {
    CSFloatVectArray closed(m_pSavedPoints != nullptr ? *m_pSavedPoints : m_Points);
    if (closed.GetSize() == 0) {
        return 0;
    }
    closed.Add(closed.GetAt(0));
    return closed.ComputeOrientation();
}

void CHelplineRectBS::CopyFromRect(const CHelplineRectBS& source) {
    CopyShape(source);
    m_dCornerRadius = source.m_dCornerRadius;
    RebuildSpline();
}

WORD CHelplineRectBS::GetPointKind(const CHelplineEditorZustand&) const {
    return kArtRechteck;
}

CBaustein* CHelplineRectBS::Clone() const {
    auto* copy = new CHelplineRectBS;
    copy->CopyFromRect(*this);
    return copy;
}

// GetOutline walks its corner arcs with falling angles, which fits one winding only, so points of
// negative orientation are reversed before the outline is built.
void CHelplineRectBS::RecalcExtents() {
    if (HasFrame() && GetOrientation() < 0) {
        m_Points.Reverse();
    }
    CHelplinePrimitivBS::RecalcExtents();
}

// Reversing restores the winding after a single mirroring; exchanging opposite points turns the
// numbering by half a turn and keeps the winding. Mirrored in x, the points are (max, max), (min,
// max), (min, min), (max, min); reversed and exchanged, they are (min, max), (max, max), (max,
// min), (min, min) again. Mirrored in y, the reversal alone is enough.
void CHelplineRectBS::FoldMirroring() {
    if (GetOrientation() < 0) {
        m_Points.Reverse();
    }
    if (m_dScaleX < 0) {
        SwapPoints(0, 2);
        SwapPoints(1, 3);
    }
}

void CHelplineRectBS::SetFrameCorners() {
    // With just one scale negative the winding is opposite and RecalcExtents has reversed the
    // points, so reading them forwards gives the order the base gets by reading backwards.
    if ((m_dScaleX < 0) != (m_dScaleY < 0)) {
        for (int i = 0; i < 4; ++i) {
            m_Frame[i] = m_Origin + FramePoint(i);
        }
        return;
    }
    CHelplinePrimitivBS::SetFrameCorners();
}

void CHelplineRectBS::SerializeShape(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_dCornerRadius;
        return;
    }
    ar >> m_dCornerRadius;
    if (!std::isfinite(m_dCornerRadius) || m_dCornerRadius < 0) {
        m_dCornerRadius = 0;
    }
}

bool CHelplineRectBS::GetOutline(CSFloatVectArray& outline) const {
    outline.RemoveAll();
    if (!HasFrame()) {
        return false;
    }
    double r = m_dCornerRadius;
    if (r > GetHeight() / 2) {
        r = GetHeight() / 2;
    }
    const double delta =
        Richtung(FramePoint(2) - FramePoint(1)) - Richtung(FramePoint(1) - FramePoint(0));
    // Distance between the two slanted sides: GetWidth measures along the edge, and the sine of
    // the corner angle makes it perpendicular.
    const double w = std::abs(GetWidth() * std::sin(std::abs(delta) / kGrad));
    if (r > w / 2) {
        r = w / 2;
    }
    static constexpr int kReihenfolge[] = {1, 2, 3, 0};
    if (r <= kScharf) {
        for (int k : kReihenfolge) {
            outline.Add(CSFloatVect(FramePoint(k) + m_Origin, kArtGerade | kArtGeschlossen));
        }
        outline.Add(outline.GetAt(0));
        return true;
    }
    CFloatVect previousT2;
    for (int n = 0; n < 4; ++n) {
        const int k = kReihenfolge[n];
        const CFloatVect p = FramePoint(k);
        const CFloatVect a = FramePoint((k + 3) % 4) - p;
        const CFloatVect b = FramePoint((k + 1) % 4) - p;
        // Both summands have the same length, so d halves the corner angle; phi is that half, 45
        // degrees for a right angle.
        const CFloatVect d = a + MitLaenge(b, Laenge(a));
        double phi = std::abs(Richtung(d) - Richtung(a));
        if (phi > 180) {
            phi = 360 - phi;
        }
        if (phi < kMinHalbwinkel) {
            outline.RemoveAll();
            return false;
        }
        // The tangent points lie t from the corner, the arc centre m lies r / sin(phi) along the
        // bisector. For r = 10 and phi = 45, t is 10 and m about 14.1 away.
        const double t = r / std::tan(phi / kGrad);
        const CFloatVect t1 = p + MitLaenge(a, t) + m_Origin;
        const CFloatVect t2 = p + MitLaenge(b, t) + m_Origin;
        const CFloatVect m = p + MitLaenge(d, r / std::sin(phi / kGrad)) + m_Origin;
        // The first corner has no predecessor; the edge leading to it is added after the loop.
        if (n > 0 && Laenge(previousT2 - t1) > kKantenLaenge0) {
            outline.Add(CSFloatVect(previousT2, kArtGerade | kArtGeschlossen));
        }
        outline.Add(CSFloatVect(t1, kArtKurve | kArtGeschlossen));
        const double a1 = std::atan2(double(t1.y) - m.y, double(t1.x) - m.x);
        const double a2 = std::atan2(double(t2.y) - m.y, double(t2.x) - m.x);
        // Angles fall from a1 to a2, so an a2 above a1 is taken one turn lower. From 90 to 0
        // degrees the points are 75, 45 and 15; from -90 to 180 the limit is about -174.3 and they
        // are -105, -135 and -165.
        const double limit = a1 < a2 ? a2 - kZweiPi + kBogenRest : a2 + kBogenRest;
        for (double angle = a1 - kBogenAnfang; angle > limit; angle -= kBogenSchritt) {
            outline.Add(CSFloatVect(m.x + r * std::cos(angle), m.y + r * std::sin(angle),
                                    kArtKurve | kArtGeschlossen));
        }
        previousT2 = t2;
    }
    if (Laenge(previousT2 - outline.GetAt(0)) > kKantenLaenge0) {
        outline.Add(CSFloatVect(previousT2, kArtGerade | kArtGeschlossen));
    }
    outline.Add(outline.GetAt(0));
    return true;
}

// ---- regular polygon -------------------------------------------------------------

CHelplineSymPolygonBS::CHelplineSymPolygonBS() : m_nCorners(DefaultCornerCount) {}

void CHelplineSymPolygonBS::ResetDefaults() {
    DefaultCornerCount = 5;
    KeepProportions = false;
}

// The count is set before fitting, which computes its corners from it. A count of 60 becomes 50,
// and the clamped value is the default for later polygons.
void CHelplineSymPolygonBS::SetCornerCount(int count, bool fit) {
    m_nCorners = short(std::clamp(count, int(kMinEcken), int(kMaxEcken)));
    if (fit) {
        FitProportions();
    }
    DefaultCornerCount = m_nCorners;
    RecalcExtents();
}

void CHelplineSymPolygonBS::Corners(CSFloatVectArray& corners) const {
    corners.RemoveAll();
    corners.Add(CSFloatVect(0, kEinheitsRadius, kArtGerade | kArtGeschlossen));
    for (int i = 1; i < m_nCorners; ++i) {
        // Starts at 90 degrees and falls by 360 / n per corner; with n = 4, corner 1 is at 0
        // degrees, (1000, 0).
        const double a = kHalbPi - i * kZweiPi / m_nCorners;
        corners.Add(CSFloatVect(Winzig(kEinheitsRadius * std::cos(a)),
                                Winzig(kEinheitsRadius * std::sin(a)),
                                kArtGerade | kArtGeschlossen));
    }
    corners.Add(corners.GetAt(0));
}

// The side with the smaller scale grows to match the other, so fitting does not shrink the frame.
// Four corners have a natural box of 2000 by 2000; a frame of 100 by 300 gives c = 0.05 and e =
// 0.15, and the width becomes 300.
void CHelplineSymPolygonBS::FitProportions() {
    if (!HasFrame()) {
        return;
    }
    CSFloatVectArray corners;
    Corners(corners);
    corners.RemoveAt(corners.GetSize() - 1);
    const CFloatRect own = corners.GetBoundingRect();
    const double pw = std::abs(own.Width());
    const double ph = std::abs(own.Height());
    const double c = GetWidth() / pw;
    const double e = GetHeight() / ph;
    // A frame without width or height has no proportions to keep.
    if (c == 0 || e == 0) {
        return;
    }
    if (e - kProportionToleranz > c) {
        SetWidth(e * GetWidth() / c);
    } else if (e < c - kProportionToleranz) {
        SetHeight(c * GetHeight() / e);
    }
}

void CHelplineSymPolygonBS::CopyFromPolygon(const CHelplineSymPolygonBS& source) {
    CopyShape(source);
    m_nCorners = source.m_nCorners;
    RebuildSpline();
}

void CHelplineSymPolygonBS::SizeTo(CHelplineEditorZustand& editor, const CFloatVect& point) {
    CHelplinePrimitivBS::SizeTo(editor, point);
    if (KeepProportions) {
        FitProportions();
    }
}

void CHelplineSymPolygonBS::SizeToConstrained(CHelplineEditorZustand& editor,
                                              const CFloatVect& point) {
    // Calls the base version directly, so the proportions are fitted once, whatever
    // KeepProportions says.
    CHelplinePrimitivBS::SizeTo(editor, point);
    FitProportions();
}

WORD CHelplineSymPolygonBS::GetPointKind(const CHelplineEditorZustand&) const {
    return kArtPolygon;
}

CBaustein* CHelplineSymPolygonBS::Clone() const {
    auto* copy = new CHelplineSymPolygonBS;
    copy->CopyFromPolygon(*this);
    return copy;
}

void CHelplineSymPolygonBS::SerializeShape(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << WORD(m_nCorners);
        return;
    }
    WORD count = 0;
    ar >> count;
    // Only counts the editor can make are kept.
    m_nCorners = short(std::clamp(int(count), int(kMinEcken), int(kMaxEcken)));
}

bool CHelplineSymPolygonBS::GetOutline(CSFloatVectArray& outline) const {
    outline.RemoveAll();
    if (!HasFrame()) {
        return false;
    }
    Corners(outline);
    CSpline spline;
    spline.Create(outline, 0, -1, -1);
    const RECT box = spline.GetBoundingRect(0, -1);
    const double bw = double(box.right) - box.left;
    const double bh = double(box.bottom) - box.top;
    // Transform takes percentages: a box 2000 wide and a frame 100 wide give 5. The signs of
    // mirrored scales are added below because GetWidth and GetHeight are not negative.
    double sx = bw == 0 ? 0 : GetWidth() / bw * 100;
    double sy = bh == 0 ? 0 : GetHeight() / bh * 100;
    if (m_dScaleX < 0) {
        sx = -sx;
    }
    if (m_dScaleY < 0) {
        sy = -sy;
    }
    const CFloatVect top(0, kEinheitsRadius);
    outline.Transform(sx, sy, GetAngle(), GetSlant(), top);
    // Corner 0 is the anchor: the outline is moved so that it lies on the middle of edge 0-1.
    const CFloatVect target = m_Origin + Mal(FramePoint(0) + FramePoint(1), 0.5);
    outline.Offset(target - outline.GetAt(0));
    return true;
}

// Mean of the corners, which for a triangle differs from the middle of the frame. The closing copy
// is skipped, otherwise corner 0 would count twice.
void CHelplineSymPolygonBS::GetCenter(CFloatVect& point) const {
    CSFloatVectArray outline;
    if (!GetOutline(outline)) {
        point = m_Origin;
        return;
    }
    double x = 0;
    double y = 0;
    for (int i = 0; i < m_nCorners; ++i) {
        x += outline.GetAt(i).x;
        y += outline.GetAt(i).y;
    }
    point = CFloatVect(x / m_nCorners, y / m_nCorners);
}

void CHelplineSymPolygonBS::GetSavedOrigin(CFloatVect& point) const {
    if (m_pSavedOutline == nullptr || m_pSavedOutline->GetSize() < 2) {
        CHelplinePrimitivBS::GetSavedOrigin(point);
        return;
    }
    const int n = m_pSavedOutline->GetSize() - 1;
    double x = 0;
    double y = 0;
    for (int i = 0; i < n; ++i) {
        x += m_pSavedOutline->GetAt(i).x;
        y += m_pSavedOutline->GetAt(i).y;
    }
    point = CFloatVect(x / n, y / n);
}

// ---- ellipse ------------------------------------------------------------------------

WORD CHelplineEllipseBS::GetPointKind(const CHelplineEditorZustand&) const {
    return kArtEllipse;
}

CBaustein* CHelplineEllipseBS::Clone() const {
    auto* copy = new CHelplineEllipseBS;
    copy->CopyShape(*this);
    return copy;
}

bool CHelplineEllipseBS::GetOutline(CSFloatVectArray& outline) const {
    outline.RemoveAll();
    if (!HasFrame()) {
        return false;
    }
    constexpr WORD kind = kArtKurve | kArtGeschlossen;
    const bool wide = GetWidth() / GetHeight() > 1;
    constexpr double kStep = 0.3490658503988889;  // 20 degrees
    // The start point, at 90 or 180 degrees, lies on the flat side of the ellipse. The next point
    // follows half a step on, and 18 points in steps of 20 degrees end 10 degrees before the
    // start, so the spacing is symmetrical about it.
    double angle = wide ? 1.3962634015955555 : 2.9670597283905558;
    const double end = wide ? -kDreiHalbePi : -kPi;
    outline.Add(wide ? CSFloatVect(0, kEinheitsRadius, kind)
                     : CSFloatVect(-kEinheitsRadius, 0, kind));
    for (; angle > end; angle -= kStep) {
        outline.Add(CSFloatVect(Winzig(kEinheitsRadius * std::cos(angle)),
                                Winzig(kEinheitsRadius * std::sin(angle)), kind));
    }
    outline.Add(outline.GetAt(0));
    double sx = GetWidth() / (2 * kEinheitsRadius) * 100;
    double sy = GetHeight() / (2 * kEinheitsRadius) * 100;
    if (m_dScaleX < 0) {
        sx = -sx;
    }
    if (m_dScaleY < 0) {
        sy = -sy;
    }
    outline.Transform(sx, sy, GetAngle(), GetSlant(), outline.GetAt(0));
    // The start point goes to the middle of edge 0-1 for a wide ellipse and of side 0-3 otherwise;
    // this choice must match the start chosen above.
    const CFloatVect target = m_Origin + Mal(FramePoint(0) + FramePoint(wide ? 1 : 3), 0.5);
    outline.Offset(target - outline.GetAt(0));
    return true;
}
