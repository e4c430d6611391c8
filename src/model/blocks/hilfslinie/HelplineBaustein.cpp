// The help line's data, geometry, attached list and record.

#include "model/blocks/hilfslinie/HelplineBaustein.h"

#include <algorithm>
#include <cmath>

#include "geometry/Spline.h"
#include "model/DesignInfo.h"
#include "model/EingabeView.h"
#include "model/blocks/hilfslinie/HelplineAuswahl.h"
#include "model/blocks/hilfslinie/HelplineEditorZustand.h"
#include "model/blocks/text/TextBaustein.h"
#include "platform/core/Archive.h"
#include "platform/gdi/Region.h"
#include "platform/ui/CmdTarget.h"

IMPLEMENT_SERIAL(CHelplineBaustein, CBaustein, 1)

namespace {

// One flag shared by all help lines; MoveBy and Scale set it, and it stays set until
// SetHelplinesChanged(false) is called.
bool s_helplinesChanged = false;

// Record versions of the help line's own part.
constexpr WORD kVersionOhneFarben = 2;
constexpr WORD kVersionMitFarben = 3;
// Versions below this store the radius as a 16-bit integer.
constexpr WORD kVersionRadiusDouble = 2;

// A closed polyline whose end lies this far from its start is closed by a
// copy of the first point in the outline (the input's own closing gap).
constexpr double kSchliessenMin = 10.0;
constexpr double kSchliessenMax = 50.0;

// Circle outline steps.
constexpr double kKreisSchritt = 0.39269908169875;  // pi / 8
constexpr double kViertelPi = 0.7853981633975;

// Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3. Truncate cuts towards zero instead,
// so -2.7 becomes -2.
LONG RoundAway(double v) {
    return LONG(std::lround(v));
}
LONG Truncate(double v) {
    return LONG(v);
}

double Distance(const CFloatVect& a, const CFloatVect& b) {
    return std::hypot(double(a.x) - b.x, double(a.y) - b.y);
}

}  // namespace

bool GetHelplinesChanged() {
    return s_helplinesChanged;
}
void SetHelplinesChanged(bool changed) {
    s_helplinesChanged = changed;
}

CHelplineBaustein::CHelplineBaustein() {
    m_PointRect.SetRectEmpty();
    m_LastInvalid.SetRectEmpty();
}

CHelplineBaustein::~CHelplineBaustein() {
    m_Selected.RemoveAll();
    m_Points.RemoveAll();
    delete m_pSavedPoints;
    // The texts on this line go back to lying straight; a text that refuses
    // (hand edits kept) is let go all the same, so that none keeps a
    // pointer to this line. The list owns nothing.
    CObList texts;
    // The walk runs over a copy of the list, so that entries may leave m_Attached while the texts
    // are being released.
    texts.AddTail(&m_Attached);
    for (POSITION pos = texts.GetHeadPosition(); pos != nullptr;) {
        if (auto* text = dynamic_cast<CTextBaustein*>(texts.GetNext(pos))) {
            text->AttachToHelpline(nullptr, -1, 1.0F, 1.0F, 0.0F, CTextBaustein::kMitteVorgabe);
            text->ReplaceHelpline(this, nullptr);
        }
    }
    m_Attached.RemoveAll();
}

// ---- construction and geometry ---------------------------------------------

void CHelplineBaustein::SetCircle(float x, float y, double radius) {
    SetOrigin(CFloatVect(x, y));
    m_RefPoint = CFloatVect(x, y);
    m_dRadius = radius;
    // Equal start and end angles stand for the full circle: Span turns a difference of zero into
    // two pi.
    m_dStartAngle = kHalbPi;
    m_dEndAngle = kHalbPi;
    m_bCircle = 1;
    m_Points.RemoveAll();
    m_Points.Add(CSFloatVect(0, 0, 0));
    RecalcExtents();
}

// Points are stored relative to the first one, which becomes the origin: (100, 50) and (130, 90)
// are kept as (0, 0) and (30, 40). The origin must therefore be set before the points are added.
// An empty array leaves origin and reference point as they were.
void CHelplineBaustein::SetPolyline(const CSFloatVectArray& points) {
    m_dRadius = 0;
    m_bCircle = 0;
    m_Points.RemoveAll();
    if (points.GetSize() > 0) {
        SetOrigin(points.GetAt(0));
        m_RefPoint = points.GetAt(0);
    }
    for (int i = 0; i < points.GetSize(); ++i) {
        m_Points.Add(points.GetAt(i) - m_Origin);
    }
    RecalcExtents();
}

// Expects an absolute point and leaves the box as it is; RecalcExtents has to run before the box
// is used again.
void CHelplineBaustein::AppendPoint(const CSFloatVect& point) {
    m_Points.Add(point - m_Origin);
}

// Gives absolute coordinates; -1 asks for the last point. An empty line turns -1 into -1 again and
// fails the range check, leaving the output untouched.
bool CHelplineBaustein::GetPoint(CSFloatVect& point, int index) const {
    const int count = GetPointCount();
    if (index == -1) {
        index = count - 1;
    }
    if (index < 0 || index >= count) {
        return false;
    }
    point = m_Points.GetAt(index) + m_Origin;
    return true;
}

void CHelplineBaustein::SetStartAngle(double angle) {
    m_dStartAngle = angle;
    // Runs after each single angle and may set the end angle equal to the start angle, which makes
    // the arc a full circle.
    NormalizeArc();
    RecalcExtents();
}

void CHelplineBaustein::SetEndAngle(double angle) {
    m_dEndAngle = angle;
    NormalizeArc();
    RecalcExtents();
}

// The angle covered when going from start to end in rising direction. A start of 3/2 pi and an end
// of 1/2 pi give -pi + 2 pi = pi; equal angles give a whole turn, not zero.
double CHelplineBaustein::Span() const {
    double span = m_dEndAngle - m_dStartAngle;
    if (m_dEndAngle <= m_dStartAngle) {
        span += kZweiPi;
    }
    return span;
}

void CHelplineBaustein::NormalizeArc() {
    if (!IsValidCircle() || IsFullCircle()) {
        return;
    }
    // Measured as length along the arc, not as an angle, so the limit has the same size for small
    // and large circles. Both a tiny arc and an arc with a tiny gap become full circles: at radius
    // 100 the circumference is about 628, and a length within kMinBogen of that closes the circle.
    const double length = m_dRadius * Span();
    if (length < kMinBogen || m_dRadius * kZweiPi < length + kMinBogen) {
        m_dEndAngle = m_dStartAngle;
    }
}

// A full circle is measured from its start angle, an arc from its end angle, which is also where
// CircleOutline begins.
double CHelplineBaustein::GetTextReferenceAngle() const {
    return IsFullCircle() ? m_dStartAngle : m_dEndAngle;
}

bool CHelplineBaustein::HasEnds() const {
    if (IsShape()) {
        return false;
    }
    if (m_bCircle != 0) {
        return !IsFullCircle();
    }
    return IsOpenPolyline();
}

// Scales about the line's origin, since the points are relative to it. The origin and the box are
// not touched, so RecalcExtents has to follow.
void CHelplineBaustein::ScalePoints(double sx, double sy) {
    if (m_bCircle != 0) {
        return;
    }
    for (int i = 0; i < m_Points.GetSize(); ++i) {
        CSFloatVect& p = m_Points.ElementAt(i);
        p.x = float(p.x * sx);
        p.y = float(p.y * sy);
    }
}

// A circle goes in as an arc built from radius and angles instead of the sampled outline; a
// polyline needs at least two outline points, or the result is false.
bool CHelplineBaustein::BuildSpline(CSpline& spline) const {
    if (m_bCircle != 0) {
        return spline.CreateArc(m_Origin, m_dRadius, m_dStartAngle, m_dEndAngle) != 0;
    }
    CSFloatVectArray outline;
    if (!GetOutline(outline)) {
        return false;
    }
    return spline.Create(outline, 0, -1, -1) != 0;
}

bool CHelplineBaustein::IsFullCircle() const {
    if (m_bCircle == 0) {
        return false;
    }
    const double span = Span();
    // Two limits are needed because an end angle just above the start gives a span near zero,
    // while equal angles or an end just below the start give one near two pi.
    return span <= kVollkreisMin || span >= kVollkreisMax;
}

// Goes by the closed bit of the first point, not by where the ends lie; a line without points
// counts as open. IsClosed measures the distance of the ends instead and ignores that bit.
bool CHelplineBaustein::IsOpenPolyline() const {
    if (m_bCircle != 0) {
        return false;
    }
    return m_Points.GetSize() == 0 || (m_Points.GetAt(0).kind & kArtGeschlossen) == 0;
}

bool CHelplineBaustein::IsClosed(double tolerance) const {
    if (m_bCircle != 0) {
        return IsFullCircle();
    }
    // Two points or fewer enclose nothing, so they do not count as closed however near they lie.
    if (m_Points.GetSize() <= 2) {
        return false;
    }
    return Distance(m_Points.GetAt(m_Points.GetSize() - 1), m_Points.GetAt(0)) < tolerance;
}

bool CHelplineBaustein::IsNearStart(const CFloatVect& point) const {
    CSFloatVect first;
    return m_bCircle == 0 && GetPoint(first, 0) && Distance(first, point) < kEndNaehe;
}

bool CHelplineBaustein::IsNearEnd(const CFloatVect& point) const {
    CSFloatVect last;
    return m_bCircle == 0 && GetPoint(last, -1) && Distance(last, point) < kEndNaehe;
}

// Converts a length along the circle, counted back from the end angle, to degrees. With the end
// angle at 1/2 pi, length 0 gives 0 degrees and a quarter of the circumference gives 90. Without a
// valid circle the length is returned unchanged.
double CHelplineBaustein::LengthToTextAngle(double length) const {
    if (m_bCircle == 0 || m_dRadius <= 0) {
        return length;
    }
    if (!IsFullCircle()) {
        // Relies on m_dArcLength, which RecalcCircleExtents sets, so the extents must be current
        // for an arc.
        length = std::clamp(length, 0.0, m_dArcLength);
    }
    double result = 90.0 - (m_dEndAngle - length / m_dRadius) * 180.0 * 0.3183098861837907;
    if (result < 0) {
        result += 360.0;
    }
    return result;
}

double CHelplineBaustein::TextAngleToLength(double degrees) const {
    if (m_bCircle == 0 || m_dRadius <= 0) {
        return degrees;
    }
    // The inverse of LengthToTextAngle: with the end angle at 1/2 pi, 90 degrees give 1/2 pi and
    // so a quarter of the circumference. A negative angle gets one turn added; the result is not
    // limited to the arc's length.
    double a = m_dEndAngle - (90.0 - degrees) * kPi * 0.005555555555555556;
    if (a < 0) {
        a += kZweiPi;
    }
    return m_dRadius * a;
}

// ---- attached blocks -------------------------------------------------------

bool CHelplineBaustein::Attach(CBaustein* block) {
    // Null and blocks already in the list are passed over. The result tells whether anything is
    // attached at all, not whether this block was added; Detach answers the same way after
    // removing.
    if (block != nullptr && m_Attached.Find(block) == nullptr) {
        m_Attached.AddTail(block);
    }
    return !m_Attached.IsEmpty();
}

bool CHelplineBaustein::Detach(CBaustein* block) {
    if (POSITION pos = m_Attached.Find(block); pos != nullptr) {
        m_Attached.RemoveAt(pos);
    }
    return !m_Attached.IsEmpty();
}

// Hands out the united rectangle of the attached blocks, empty when there are none, and has the
// view repaint it. Nothing is moved or laid out again here.
void CHelplineBaustein::InvalidateAttachedTexts(CRect& rect) {
    rect.SetRectEmpty();
    if (m_Attached.IsEmpty()) {
        return;
    }
    CWaitCursor warten;
    GetAttachedTextsRect(rect, nullptr);
    // The active design view repaints where the texts were.
    if (CEingabeView* view = GetActiveVuqView(); view != nullptr && !rect.IsRectEmpty()) {
        CRgn region;
        region.CreateRectRgnIndirect(&rect);
        view->UpdateAllViews(kHintRegion, &region);
    }
}

void CHelplineBaustein::GetAttachedTextsRect(CRect& rect, CDC* /*dc*/) const {
    rect.SetRectEmpty();
    for (POSITION pos = m_Attached.GetHeadPosition(); pos != nullptr;) {
        CRect own;
        static_cast<CBaustein*>(m_Attached.GetNext(pos))->GetBoundRectWithRef(own);
        Vereinige(rect, own);
    }
}

// Empty rectangles take no part, so a caller can start from an empty one and add to it without
// drawing the union towards 0,0.
void CHelplineBaustein::Vereinige(CRect& a, const CRect& b) {
    if (b.IsRectEmpty()) {
        return;
    }
    if (a.IsRectEmpty()) {
        a = b;
    } else {
        a.UnionRect(a, b);
    }
}

// ---- selection record --------------------------------------------------------

void CHelplineBaustein::SaveSelection(HelplineAuswahl& record) const {
    record.m_nId = UINT(GetId());
    record.m_nKreisGriff = m_nKreisGriff;
    record.m_aPunkte.RemoveAll();
    if (m_bCircle == 0) {
        record.m_aPunkte.Copy(m_Selected);
    }
}

// The id in the record is not compared, so the caller must pass the record that belongs to this
// line.
void CHelplineBaustein::RestoreSelection(const HelplineAuswahl& record) {
    m_nKreisGriff = record.m_nKreisGriff;
    if (m_bCircle == 0) {
        // The line may have lost points since the snapshot.
        m_Selected.RemoveAll();
        for (INT_PTR i = 0; i < record.m_aPunkte.GetSize(); ++i) {
            // Indices past the end are dropped: with four points left, a recorded 5 is skipped and
            // a 3 is kept.
            if (record.m_aPunkte[i] < UINT(m_Points.GetSize())) {
                m_Selected.Add(record.m_aPunkte[i]);
            }
        }
    }
}

// An index out of range gives 0xFFFF, whereas GetPointKind clamps the editor's current point into
// the range and so answers with the nearest end's kind.
WORD CHelplineBaustein::GetPunktArt(int i) const {
    if (i < 0 || i >= m_Points.GetSize()) {
        return 0xFFFF;
    }
    return m_Points.GetAt(i).kind;
}

// ---- own virtual operations --------------------------------------------------

void CHelplineBaustein::CopyFrom(const CHelplineBaustein& source) {
    CBaustein::CopyFrom(source);
    m_dRadius = source.m_dRadius;
    m_dStartAngle = source.m_dStartAngle;
    m_dEndAngle = source.m_dEndAngle;
    m_dArcLength = source.m_dArcLength;
    m_StartHandle = source.m_StartHandle;
    m_EndHandle = source.m_EndHandle;
    m_bCircle = source.m_bCircle;
    m_nLineColor = source.m_nLineColor;
    m_nFillColor = source.m_nFillColor;
    m_nKreisGriff = source.m_nKreisGriff;
    m_PointRect = source.m_PointRect;
    m_Points.Copy(source.m_Points);
    // Attached blocks are not taken over: they stay with the source, and the copy starts with
    // none. The saved state is dropped as well, since it belongs to the values just overwritten.
    m_Attached.RemoveAll();
    delete m_pSavedPoints;
    m_pSavedPoints = nullptr;
    m_dSavedRadius = 0;
}

WORD CHelplineBaustein::GetPointKind(const CHelplineEditorZustand& editor) const {
    if (m_bCircle != 0) {
        return kArtKreis;
    }
    const int count = m_Points.GetSize();
    if (count == 0) {
        return kArtKurve;
    }
    return m_Points.GetAt(std::clamp(editor.m_nCurrentPoint, 0, count - 1)).kind;
}

// Delivers absolute coordinates. The result is false with fewer than two points, though a single
// point is still left in the array.
bool CHelplineBaustein::GetOutline(CSFloatVectArray& outline) const {
    outline.RemoveAll();
    if (m_bCircle != 0) {
        CircleOutline(outline);
        return outline.GetSize() > 1;
    }
    for (int i = 0; i < m_Points.GetSize(); ++i) {
        outline.Add(m_Points.GetAt(i) + m_Origin);
    }
    const int count = outline.GetSize();
    if (count > 0 && (outline.GetAt(0).kind & kArtGeschlossen) != 0) {
        const double gap = Distance(outline.GetAt(count - 1), outline.GetAt(0));
        // A closed line with a gap of 30 gets its first point again at the end; gaps of 5 or 60
        // stay as they are.
        if (gap > kSchliessenMin && gap < kSchliessenMax) {
            outline.Add(outline.GetAt(0));
        }
    }
    return outline.GetSize() > 1;
}

// Runs from the end angle down to the start angle, with half a step at each end and whole steps
// between. An arc from 0 to 80 degrees at 22.5 a step gives 80, 68.75, 46.25, 23.75, 11.25 and 0.
void CHelplineBaustein::CircleOutline(CSFloatVectArray& outline) const {
    const double a0 = m_dStartAngle;
    double a1 = m_dEndAngle;
    if (a0 >= a1) {
        a1 += kZweiPi;
    }
    const bool full = IsFullCircle();
    const WORD kind = full ? WORD(kArtKurve | kArtGeschlossen) : WORD(kArtKurve);
    double step = kKreisSchritt;
    // Below 45 degrees the step is half the arc, so short arcs still get two inner points: 40
    // degrees give 40, 30, 10 and 0.
    if (!full && a1 - a0 < kViertelPi) {
        step = (a1 - a0) / 2;
    }
    const auto at = [&](double a) {
        outline.Add(CSFloatVect(m_Origin.x + m_dRadius * std::cos(a),
                                m_Origin.y + m_dRadius * std::sin(a), kind));
    };
    at(a1);
    double a = a1 - step / 2;
    while (a > a0) {
        // Holds the last inner point half a step from the start; in the 80 degree case 1.25 is
        // raised to 11.25. The next subtraction then falls below a0 and ends the loop.
        if (a < a0 + step / 2) {
            a = a0 + step / 2;
        }
        at(a);
        a -= step;
    }
    at(a0);
}

double CHelplineBaustein::ScaleFactorTo(const CFloatVect& point) {
    if (m_bCircle == 0) {
        return 1.0;
    }
    // The first call saves the state, so later calls in the same drag measure from the same origin
    // and radius. At a saved radius of 200 a point 300 away gives 1.5.
    if (!HasSavedState()) {
        SaveState();
    }
    if (m_dSavedRadius <= 0) {
        return 1.0;
    }
    CFloatVect saved;
    GetSavedOriginRaw(saved);
    return Distance(point, saved) / m_dSavedRadius;
}

// ---- block overrides ---------------------------------------------------------

void CHelplineBaustein::Serialize(CArchive& ar) {
    CBaustein::Serialize(ar);
    if (ar.IsStoring()) {
        // The newer record is written only when a colour is set; -1 in both means none, and the
        // two colour words are left out. The order of the fields must match the reading half
        // below.
        const WORD version =
            (m_nLineColor == -1 && m_nFillColor == -1) ? kVersionOhneFarben : kVersionMitFarben;
        ar << version << m_dRadius << m_dStartAngle << m_dEndAngle << WORD(m_bCircle == 1 ? 1 : 0);
        if (version >= kVersionMitFarben) {
            ar << uint32_t(m_nLineColor) << uint32_t(m_nFillColor);
        }
        m_Points.Serialize(ar);
        return;
    }
    WORD version = 0;
    ar >> version;
    // Old records hold two bytes here; reading a double instead would shift each field after it.
    if (version < kVersionRadiusDouble) {
        int16_t radius = 0;
        ar >> radius;
        m_dRadius = radius;
    } else {
        ar >> m_dRadius;
    }
    WORD circle = 0;
    ar >> m_dStartAngle >> m_dEndAngle >> circle;
    m_bCircle = circle == 1 ? 1 : 0;
    // Set before the version check, because records without colours must load as uncoloured.
    m_nLineColor = -1;
    m_nFillColor = -1;
    if (version >= kVersionMitFarben) {
        uint32_t line = 0;
        uint32_t fill = 0;
        ar >> line >> fill;
        m_nLineColor = int(line);
        m_nFillColor = int(fill);
    }
    m_Points.Serialize(ar);
    // A stored value that is not a number, or a radius far beyond any
    // design, would poison every later computation (integer boxes, sampling);
    // such a circle loads as an empty one.
    if (!std::isfinite(m_dRadius) || std::abs(m_dRadius) > kMaxRadius ||
        !std::isfinite(m_dStartAngle) || !std::isfinite(m_dEndAngle)) {
        m_dRadius = 0;
        m_dStartAngle = 0;
        m_dEndAngle = 0;
    }
    // The handles, the arc length and the box are not in the record. They are derived here, after
    // the angles have their final values.
    NormalizeArc();
    RecalcExtents();
}

CBaustein* CHelplineBaustein::Clone() const {
    auto* copy = new CHelplineBaustein;
    copy->CopyFrom(*this);
    return copy;
}

int CHelplineBaustein::HitTestHandle(const CFloatVect& point) const {
    const int code = CBaustein::HitTestHandle(point);
    // A circle does not tell its handles apart: any hit reported by the base becomes 1.
    return (m_bCircle != 0 && code != 0) ? 1 : code;
}

void CHelplineBaustein::GetBoundRect(CRect& rect) const {
    // An arc answers with the square of its whole circle about the origin, not with the tighter
    // box from RecalcCircleExtents. The minimum of 1 keeps the rectangle from being empty at
    // radius 0.
    if (m_bCircle != 0 && !IsFullCircle()) {
        const double r = std::max(m_dRadius, 1.0);
        rect = CRect(RoundAway(-r), RoundAway(-r), RoundAway(r), RoundAway(r));
        return;
    }
    CBaustein::GetBoundRect(rect);
}

bool CHelplineBaustein::ClearMoved() {
    const bool wasMoved = CBaustein::ClearMoved();
    // Passed on only when this line was marked as moved, so a second call in a row does not go
    // through the attached blocks again.
    if (wasMoved) {
        POSITION pos = m_Attached.GetHeadPosition();
        while (pos != nullptr) {
            static_cast<CBaustein*>(m_Attached.GetNext(pos))->ClearMoved();
        }
    }
    return wasMoved;
}

// Attached blocks are sent the offset whatever the base call answered, and the change flag is set
// in either case.
bool CHelplineBaustein::MoveBy(const CFloatVect& offset) {
    const bool moved = CBaustein::MoveBy(offset);
    POSITION pos = m_Attached.GetHeadPosition();
    while (pos != nullptr) {
        static_cast<CBaustein*>(m_Attached.GetNext(pos))->MoveBy(offset);
    }
    SetHelplinesChanged(true);
    return moved;
}

void CHelplineBaustein::ResetTransform() {
    RecalcExtents();
    CBaustein::ResetTransform();
    // The middle between frame corners 0 and 2, read only after the base call has run: (0, 0) and
    // (40, 20) give (20, 10).
    m_RefPoint = CFloatVect((double(m_Frame[0].x) + m_Frame[2].x) / 2,
                            (double(m_Frame[0].y) + m_Frame[2].y) / 2);
}

void CHelplineBaustein::GetStitchRect(CFloatRect& rect) const {
    if (m_bCircle != 0) {
        if (IsFullCircle()) {
            rect = CFloatRect(-m_dRadius, -m_dRadius, m_dRadius, m_dRadius);
        } else {
            // The quadrant points the arc passes widen the handles' box; the
            // integer box holds exactly that.
            rect = CFloatRect(m_BoxMin.x, m_BoxMin.y, m_BoxMax.x, m_BoxMax.y);
        }
    } else if (m_Points.GetSize() > 0) {
        CSpline spline;
        spline.Create(m_Points, 0, -1, -1);
        rect = spline.GetFloatBoundingRect(0, -1);
    } else {
        rect = CFloatRect(0, 0, 0, 0);
        return;
    }
    rect.NormalizeRect();
    // Box, radius and points are relative to the origin, so the shift makes the result absolute. A
    // line without points has returned before this with a zero rectangle.
    rect.OffsetRect(m_Origin.x, m_Origin.y);
}

void CHelplineBaustein::SetBoxFromRect(const CRect& rect) {
    SetBox(CFloatVect(rect.left, rect.top), CFloatVect(rect.right, rect.bottom));
}

void CHelplineBaustein::RecalcExtents() {
    if (m_bCircle != 0) {
        RecalcCircleExtents();
    } else {
        RecalcPolylineExtents();
    }
}

void CHelplineBaustein::RecalcCircleExtents() {
    if (!IsValidCircle()) {
        // During three-point input the first two points span the box.
        if (m_Points.GetSize() == 2) {
            const CSFloatVect a = m_Points.GetAt(0);
            const CSFloatVect b = m_Points.GetAt(1);
            CRect rect(RoundAway(a.x), RoundAway(a.y), RoundAway(b.x), RoundAway(b.y));
            rect.NormalizeRect();
            SetBoxFromRect(rect);
            rect.InflateRect(kRandPunktRect, kRandPunktRect);
            m_PointRect = rect;
        }
        // With any other number of points the box and the handles keep their former values.
        return;
    }
    const double r = m_dRadius;
    const double s = m_dStartAngle;
    const double e = m_dEndAngle;
    m_StartHandle = CFloatVect(r * std::cos(s), r * std::sin(s));
    m_EndHandle = CFloatVect(r * std::cos(e), r * std::sin(e));
    m_dArcLength = r * Span();
    CRect rect;
    if (IsFullCircle()) {
        rect = CRect(RoundAway(-r), RoundAway(-r), RoundAway(r), RoundAway(r));
    } else {
        // True when the arc runs through the given angle; the second half covers arcs that cross
        // zero, where the start is greater than the end. At radius 100 from 7/4 pi to 1/4 pi just
        // zero is passed: right is 100, while left, top and bottom come from the handles as 70,
        // -70 and 70.
        const auto passes = [&](double theta) {
            return (s < theta && e > theta) || (s > e && (s < theta || e > theta));
        };
        const bool passesZero = s > e;
        const CFloatVect& a = m_StartHandle;
        const CFloatVect& b = m_EndHandle;
        rect.bottom = passes(kHalbPi) ? RoundAway(r) : Truncate(std::max(a.y, b.y));
        rect.top = passes(kDreiHalbePi) ? RoundAway(-r) : Truncate(std::min(a.y, b.y));
        rect.right = passesZero ? RoundAway(r) : Truncate(std::max(a.x, b.x));
        rect.left = passes(kPi) ? RoundAway(-r) : Truncate(std::min(a.x, b.x));
        rect.NormalizeRect();
    }
    SetBoxFromRect(rect);
    rect.InflateRect(kRandPunktRect, kRandPunktRect);
    m_PointRect = rect;
}

void CHelplineBaustein::RecalcPolylineExtents() {
    if (m_Points.GetSize() == 0) {
        SetBox(CFloatVect(0, 0), CFloatVect(0, 0));
        return;
    }
    CSpline spline;
    // Measured on the spline and not on the points, because a curve can bulge beyond them.
    spline.Create(m_Points, 0, -1, -1);
    const RECT box = spline.GetBoundingRect(0, -1);
    CRect rect(box.left, box.top, box.right, box.bottom);
    SetBoxFromRect(rect);
    rect.InflateRect(kRandPunktRect, kRandPunktRect);
    rect.NormalizeRect();
    m_PointRect = rect;
}

void CHelplineBaustein::GetHelplineRect(CRect& rect) const {
    rect = CRect(LONG(m_BoxMin.x), LONG(m_BoxMin.y), LONG(m_BoxMax.x), LONG(m_BoxMax.y));
    // A level or upright line has no height or width, and uniting rectangles ignores empty ones.
    // One unit is added, so (0, 5, 80, 5) becomes (0, 5, 80, 6).
    if (rect.left == rect.right) {
        ++rect.right;
    }
    if (rect.top == rect.bottom) {
        ++rect.bottom;
    }
}

void CHelplineBaustein::ConvertToPolyline() {
    if (m_bCircle == 0) {
        return;
    }
    CSFloatVectArray outline;
    // Must come before the radius and the circle mark are cleared, since the outline is computed
    // from them. The origin stays at the centre, so the new points are relative to it and not to
    // the first point as in SetPolyline.
    GetOutline(outline);
    m_RefPoint = m_Origin;
    m_dRadius = 0;
    m_bCircle = 0;
    ClearSelection();
    m_Points.RemoveAll();
    for (int i = 0; i < outline.GetSize(); ++i) {
        m_Points.Add(outline.GetAt(i) - m_Origin);
    }
    CRect unused;
    InvalidateAttachedTexts(unused);
    RecalcExtents();
}

// The line itself is unchanged, and the caller owns the new block. From a circle just the colours
// and the outline are carried over; a polyline is cloned.
CBaustein* CHelplineBaustein::CreatePolylineCopy() const {
    CHelplineBaustein* copy = nullptr;
    if (m_bCircle != 0) {
        copy = new CHelplineBaustein;
        copy->SetLineColor(GetLineColor());
        copy->SetFillColor(GetFillColor());
        CSFloatVectArray outline;
        GetOutline(outline);
        copy->SetPolyline(outline);
    } else {
        copy = static_cast<CHelplineBaustein*>(Clone());
    }
    copy->ResetTransform();
    return copy;
}

void CHelplineBaustein::Scale(double factor, const CFloatVect* /*centre*/) {
    if (m_bCircle == 0) {
        return;
    }
    if (!HasSavedState()) {
        SaveState();
    }
    // Counts from the saved radius, so repeated calls do not add up: at a saved 100, factors 1.2
    // and then 1.5 end at 150, not 180. kMinRadius is the lower bound.
    m_dRadius = std::max(factor * m_dSavedRadius, kMinRadius);
    ResetTransform();
    SetHelplinesChanged(true);
}

// A circle needs just its radius, a polyline a copy of its points; a later call overwrites the
// copy instead of allocating again.
void CHelplineBaustein::SaveState() {
    CBaustein::SaveState();
    if (m_bCircle != 0) {
        m_dSavedRadius = m_dRadius;
        return;
    }
    if (m_pSavedPoints == nullptr) {
        m_pSavedPoints = new CSFloatVectArray;
    }
    m_pSavedPoints->Copy(m_Points);
}

void CHelplineBaustein::DiscardState() {
    m_dSavedRadius = 0;
    delete m_pSavedPoints;
    m_pSavedPoints = nullptr;
    CRect unused;
    InvalidateAttachedTexts(unused);
    CBaustein::DiscardState();
}

int CHelplineBaustein::Reverse() {
    if (!IsPolyline() || m_Points.GetSize() == 0) {
        return 0;
    }
    const int last = m_Points.GetSize() - 1;
    // Copied by value, because the loop changes the last point too. Points (0, 0), (30, 0), (30,
    // 40) become (0, 0), (0, -40), (-30, -40), and the origin moves by (30, 40), so the line stays
    // where it was.
    const CFloatVect lastPoint = m_Points.GetAt(last);
    for (int i = 0; i <= last; ++i) {
        CSFloatVect& p = m_Points.ElementAt(i);
        p.x -= lastPoint.x;
        p.y -= lastPoint.y;
    }
    m_Points.Reverse();
    CSFloatVect& first = m_Points.ElementAt(0);
    first.x = 0;
    first.y = 0;
    m_Origin += lastPoint;
    m_EndPoint = CFloatVect(0, 0);
    if (m_nAutoClosePoint != -1) {
        m_nAutoClosePoint = last - m_nAutoClosePoint;
    }
    const INT_PTR n = m_Selected.GetSize();
    CUIntArray reversed;
    reversed.SetSize(n);
    for (INT_PTR k = 0; k < n; ++k) {
        // Mirrors the indices and reads them backwards, which keeps a rising list rising: with
        // last = 4, the selection 0, 1, 3 becomes 1, 3, 4.
        reversed[k] = UINT(last) - m_Selected[n - 1 - k];
    }
    m_Selected.Copy(reversed);
    RecalcExtents();
    CRect unused;
    InvalidateAttachedTexts(unused);
    return 0;
}
