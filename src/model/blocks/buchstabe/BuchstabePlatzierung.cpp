// The letter's size and placement: the glyph scale from the lettering
// values, the offsets and frame, the points the text layout asks for, path
// placement, the confirmation before hand edits are overwritten and the
// connection lines of alphabet letters.

#include <cmath>
#include <vector>

#include "geometry/GeoConstants.h"
#include "geometry/GeoMath.h"
#include "geometry/Spline.h"
#include "model/DataObject.h"
#include "model/blocks/buchstabe/Buchstabe.h"
#include "model/blocks/buchstabe/Schrift.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "model/blocks/text/TextBaustein.h"
#include "platform/core/ObList.h"
#include "platform/ui/MessageBox.h"

namespace {

// Size modes: which reference height the glyph range is measured in.
constexpr short kGroessenModus1 = 1;
constexpr short kGroessenModus2 = 2;
constexpr short kGroessenModus3 = 3;
constexpr short kGroessenModus4 = 4;
constexpr double kProzent = 100.0;
// Spacings are hundredths of a percent of size times width.
constexpr double kAbstandFaktor = 0.0001;
constexpr int kLayoutModusZeile = 3;  // modes above take the baseline as line origin
constexpr int kLayoutModus4 = 4;
// Connection modes that put entry and exit on a line across the letter.
constexpr int kVerbindungUnten = 2;
constexpr int kVerbindungOben = 12;
constexpr double kVerbindungSchritt = 0.1;

// The glyph height in size units: the range, measured in the reference
// height of the size mode. A reference height of 0 takes the range itself,
// as the other size modes do.
double Hoehe(double d, short sizeMode, WORD ref1, WORD ref2, WORD ref4) {
    // Size mode 3 and unlisted modes leave ref at 0 and so get the bare range d. For the others
    // ref is the percentage the range stands for: d = 700 with a reference height of 70 gives
    // 1000.
    WORD ref = 0;
    switch (sizeMode) {
        case kGroessenModus1:
            ref = ref1;
            break;
        case kGroessenModus2:
            ref = ref2;
            break;
        case kGroessenModus4:
            ref = ref4;
            break;
        default:
            break;
    }
    return ref == 0 ? d : d * kProzent / ref;
}

// The scale pair of a glyph of height h, range d and second range d2. A
// zero divisor leaves its factor at 1, so that no letter is built or placed
// with NaN.
GlyphSkala Skala(double h, double d, double d2, const CBuchstabe& letter) {
    GlyphSkala s;
    // The factors are percentages. With m_nGroesse 500 and h 1000, sy is 50; a width of 80 then
    // makes sx 40, so width is relative to the scaled height.
    s.sy = h != 0.0 ? letter.m_nGroesse * kProzent / h : kProzent;
    s.sx = letter.m_nBreite * s.sy * 0.01;
    // t is 1 when thickening times font value reaches 10000; then the divisor equals d + d2 and l
    // is 1. With d = 700, d2 = 100 and t = 0.5, l is 800 / 750, about 1.067, and both scales grow
    // by it.
    s.t = letter.m_nVerdickung * double(letter.m_nFontValueB) * kAbstandFaktor;
    const double nenner = d + d2 * s.t;
    s.l = nenner != 0.0 ? (d + d2) / nenner : 1.0;
    // l is 0 when d and d2 cancel out. It would flatten both scales, and UpdatePlacement divides
    // by it.
    if (s.l == 0.0) {
        s.l = 1.0;
    }
    s.sx *= s.l;
    s.sy *= s.l;
    return s;
}

// Takes plain factors, where 1.0 means unchanged, unlike Gesetzt, which takes percentages and
// degrees.
CTransform2D Skalierung(float x, float y) {
    return CTransform2D(x, 0.0, 0.0, y, 0.0, 0.0);
}

CTransform2D Gesetzt(double sx, double sy, double rotation, double slant) {
    CTransform2D t;
    t.Set(sx, sy, rotation, slant);
    return t;
}

CFloatVect Gerundet(const CFloatVect& p) {
    return CFloatVect(RoundToInt(p.x), RoundToInt(p.y));
}

}  // namespace

// ---- glyph size ----------------------------------------------------------------------------

double CBuchstabe::GetGlyphHeight() const {
    return Hoehe(double(m_nGlyphTop) - m_nGlyphBottom, m_nSizeMode, m_nRefHeight1, m_nRefHeight2,
                 m_nRefHeight4);
}

// The additional glyph has its own range and size mode but is measured against the letter's
// reference heights. Without such a glyph the height is 0.
double CBuchstabe::GetZusatzGlyphHeight() const {
    if (m_pZusatzGlyph == nullptr) {
        return 0.0;
    }
    return Hoehe(double(m_pZusatzGlyph->m_nTop) - m_pZusatzGlyph->m_nBottom,
                 m_pZusatzGlyph->m_nSizeMode, m_nRefHeight1, m_nRefHeight2, m_nRefHeight4);
}

GlyphSkala CBuchstabe::CalcGlyphScale() const {
    const double d = double(m_nGlyphTop) - m_nGlyphBottom;
    return Skala(GetGlyphHeight(), d, double(m_nGlyphValue5) - m_nGlyphValue4, *this);
}

// Size, width and thickening come from the letter, so both glyphs follow the same lettering
// values. Without an additional glyph the letter's own scale is returned.
GlyphSkala CBuchstabe::CalcZusatzGlyphScale() const {
    if (m_pZusatzGlyph == nullptr) {
        return CalcGlyphScale();
    }
    const CZusatzGlyph& z = *m_pZusatzGlyph;
    return Skala(GetZusatzGlyphHeight(), double(z.m_nTop) - z.m_nBottom,
                 double(z.m_nTop2) - z.m_nBottom2, *this);
}

// ---- placement -----------------------------------------------------------------------------

CTransform2D CBuchstabe::OwnerTransform() const {
    CTransform2D t;
    CBaustein::GetTransform(m_pOwner, t);
    return t;
}

// True only if the owner is a text block that supplies fit factors. Both outputs are set to 1
// before the first return, so they are neutral whenever the answer is false. The spacing factor is
// read but not passed on.
bool CBuchstabe::OwnerPlacesOnPath(double& s1, double& s2) const {
    s1 = 1.0;
    s2 = 1.0;
    const auto* text = dynamic_cast<const CTextBaustein*>(m_pOwner);
    if (text == nullptr) {
        return false;
    }
    float size = 1.0F;
    float width = 1.0F;
    float spacing = 0.0F;
    if (!text->GetFitFactors(size, width, spacing)) {
        return false;
    }
    s1 = size;
    s2 = width;
    return true;
}

// Works out the transform for a letter on a path and, in shift, the offset that goes with it. The
// factors of each product are written in the order they act: g is taken out first, then the
// letter's scale and slant are put in, then the path's fit and angle.
CTransform2D CBuchstabe::PathTransform(const CTransform2D& g, double s1, double s2,
                                       CFloatVect& shift) const {
    // The turn put in here is the letter's own m_nDrehwinkel, not the decomposed m_dAngle, which
    // may hold the owner's turn as well.
    const CTransform2D ohneGlyphe =
        CTransform2D::Multiply(g.Inverse(), Gesetzt(m_dScaleX, m_dScaleY, m_nDrehwinkel, m_dSlant));
    // m_fPathAngle is in radians and runs the opposite way to the angle Set expects: kPi / 2
    // becomes -90 degrees.
    const CTransform2D pfad =
        Gesetzt(s1 * s2 * kProzent, s1 * kProzent, -double(m_fPathAngle) * 180.0 / kPi, 0.0);
    const CTransform2D p = CTransform2D::Multiply(ohneGlyphe, pfad);
    const CTransform2D m = CTransform2D::Multiply(
        CTransform2D::Multiply(ohneGlyphe, Gesetzt(kProzent, kProzent, m_nDrehwinkel, m_nKursiv)),
        pfad);
    // v leads from the origin to the start of the advance on the baseline, h covers half the
    // advance. Using h once with and once without the letter's turn makes the letter turn about
    // the middle of its advance, as in CalcPlacementOffset.
    const CFloatVect v(-m_fOffsetLeft, -m_fOffsetBaseline);
    const CFloatVect h((double(m_fOffsetLeft) + m_fOffsetRight) / 2.0, 0.0);
    shift = CFloatVect(m_PathPointX, m_PathPointY) -
            Gerundet(m.Transform(v) + m.Transform(h) - p.Transform(h));
    return p;
}

// The percentage scales of the glyph and the plain factors m_fScaleX and m_fScaleY are kept as
// separate steps; e stretches the height only. The owner's transform is not included,
// UpdatePlacement appends it.
CTransform2D CBuchstabe::BuildPlacementTransform(const GlyphSkala& skala, double e) const {
    return CTransform2D::Multiply(Gesetzt(skala.sx, skala.sy * e, m_nDrehwinkel, m_nKursiv),
                                  Skalierung(m_fScaleX, m_fScaleY));
}

// withRotation drops only the letter's own turn; its slant, its scale factors and the owner's
// transform stay in either way. Advances use the version without the turn, so a tilted letter does
// not tilt the writing direction.
CTransform2D CBuchstabe::RotationTransform(bool withRotation) const {
    const CTransform2D r = Gesetzt(kProzent, kProzent, withRotation ? m_nDrehwinkel : 0, m_nKursiv);
    return CTransform2D::Multiply(CTransform2D::Multiply(r, Skalierung(m_fScaleX, m_fScaleY)),
                                  OwnerTransform());
}

// Recalculates the offsets, the decomposed transform, the frame and the additional glyph's offsets
// from the lettering values. It has to run after a change to size, width, scale factors, bearings
// or origin, and before Rebuild in the methods here that call both.
void CBuchstabe::UpdatePlacement(CBaustein* owner) {
    const GlyphSkala s = CalcGlyphScale();
    // u is the share by which the thickening values shift the glyph's edges. With t = 1 and l = 1
    // it is 0 and the edges stay at the glyph's own bounds.
    const double u = s.t / s.l - 1.0;
    // The extra heights are percentages: 10 below and 20 above give e = 1.3.
    const double e = 1.0 + (m_nExtraBelow + m_nExtraAbove) / kProzent;
    const double d = double(m_nGlyphTop) - m_nGlyphBottom;
    // The value of one bearing unit: size 500 and width 80 give 4, so a bearing of 10 adds 40 to
    // an offset.
    const double einheit = m_nBreite * double(m_nGroesse) * kAbstandFaktor;

    // The right and left offsets already contain the bearings but not m_fScaleX. RotationTransform
    // and GetAdvanceWidth apply that factor later, so multiplying it in here would count it twice.
    m_fOffsetRight =
        float((m_GlyphMaxX - u * m_nGlyphValue3) * s.sx * 0.01 + m_nBearingRight * einheit);
    m_fOffsetLeft =
        float((u * m_nGlyphValue2 - m_GlyphMinX) * s.sx * 0.01 + m_nBearingLeft * einheit);
    m_fOffsetBaseline = float((u * m_nGlyphValue1 - m_nGlyphBottom) * s.sy * e * 0.01 * m_fScaleY -
                              d * (m_nExtraAbove / kProzent) / s.l * s.sy * 0.01);

    // A null owner, or one of another type, leaves m_pOwner as it was. The new owner must be
    // stored before OwnerTransform is asked for, since that reads m_pOwner.
    CTransform2D t = BuildPlacementTransform(s, e);
    if (owner != nullptr &&
        (owner->GetTyp() == kTypTextLeer || owner->GetTyp() == kTypTextAufLinie)) {
        m_pOwner = owner;
    }
    if (m_pOwner != nullptr) {
        t = CTransform2D::Multiply(t, OwnerTransform());
    }
    t.Decompose(m_dScaleX, m_dScaleY, m_dAngle, m_dSlant);

    // The corners are in glyph units and run round the box. Adding m_Origin makes m_Frame
    // absolute, which is why moving the letter must also move the frame.
    const double x0 = m_GlyphMinX - u * m_nGlyphValue2;
    const double x1 = m_GlyphMaxX - u * m_nGlyphValue3;
    const double y0 = m_GlyphMinY - u * m_nGlyphValue5;
    const double y1 = m_GlyphMaxY - u * m_nGlyphValue4;
    const CFloatVect ecken[4] = {CFloatVect(x0, y0), CFloatVect(x1, y0), CFloatVect(x1, y1),
                                 CFloatVect(x0, y1)};
    for (int i = 0; i < 4; ++i) {
        m_Frame[i] = t.Transform(ecken[i]) + m_Origin;
    }
    PlaceZusatzGlyph();
}

void CBuchstabe::PlaceZusatzGlyph() {
    if (m_pZusatzGlyph == nullptr) {
        return;
    }
    CZusatzGlyph& z = *m_pZusatzGlyph;
    // Centres the additional glyph over the letter: bounds 100 to 500 and 0 to 200 give 300 - 100
    // = 200. The offsets are in glyph units and must fit a short.
    z.m_nOffsetX = short((m_GlyphMinX + m_GlyphMaxX) / 2 - (z.m_nMinX + z.m_nMaxX) / 2);
    int y = m_nGlyphBottom - z.m_nBottom;
    // In this mode the glyph is raised from the common bottom by the part of its height that
    // m_nRefHeight2 leaves free: height 200 and reference 70 give 60.
    if (z.m_nSizeMode == kGroessenModus3) {
        y += RoundToInt(GetZusatzGlyphHeight() * (kProzent - m_nRefHeight2) * 0.01);
    }
    z.m_nOffsetY = short(y);
}

// Finds the left end of the advance on the baseline. The middle of the advance is located with the
// letter's turn, then half the advance is taken back without it, so the middle stays put whatever
// the turn. Without turn and slant the two half advances cancel.
CFloatVect CBuchstabe::CalcPlacementOffset(bool withSpacing) const {
    const CTransform2D r = RotationTransform(true);
    const CTransform2D w =
        CTransform2D::Multiply(Skalierung(m_fScaleX, m_fScaleY), OwnerTransform());
    double h = m_fOffsetLeft;
    // The left offset already includes the bearing, so withSpacing takes it out again. The half
    // advance below keeps the full offsets, otherwise the turning centre would move with the flag.
    if (withSpacing) {
        h -= m_nBearingLeft * m_nBreite * double(m_nGroesse) * kAbstandFaktor;
    }
    const double a = (double(m_fOffsetLeft) + m_fOffsetRight) / 2.0;
    return m_Origin + r.Transform(CFloatVect(-h, -m_fOffsetBaseline)) +
           r.Transform(CFloatVect(a, 0)) - w.Transform(CFloatVect(a, 0));
}

// As with the left side, withSpacing removes the right bearing from the advance; it does not add
// one.
CFloatVect CBuchstabe::CalcAdvanceOffset(bool withSpacing) const {
    double e = double(m_fOffsetLeft) + m_fOffsetRight;
    if (withSpacing) {
        e -= m_nBearingRight * m_nBreite * double(m_nGroesse) * kAbstandFaktor;
    }
    return RotationTransform(false).Transform(CFloatVect(e, 0));
}

// Gives the edge where the letter ends in writing direction: the left one for right-to-left text,
// otherwise the right one. GetPlacementPointAlt gives the opposite edge, where the letter starts.
CFloatVect CBuchstabe::GetPlacementPoint(bool withSpacing) const {
    if (IsRechtsNachLinks()) {
        return CalcPlacementOffset(withSpacing);
    }
    return CalcPlacementOffset(false) + CalcAdvanceOffset(withSpacing);
}

CFloatVect CBuchstabe::GetPlacementPointAlt(bool withSpacing) const {
    if (IsRechtsNachLinks()) {
        return CalcPlacementOffset(false) + CalcAdvanceOffset(withSpacing);
    }
    return CalcPlacementOffset(withSpacing);
}

CFloatVect CBuchstabe::GetAdvancePoint() const {
    return RotationTransform(false).Transform(
        CFloatVect(double(m_fOffsetLeft) + m_fOffsetRight, 0));
}

CFloatVect CBuchstabe::GetBaselinePoint() const {
    // On a help line the letter's place is the point of the line's path at
    // its distance along it.
    if (m_pOwner != nullptr && m_pOwner->GetTyp() == kTypTextAufLinie) {
        const auto* text = dynamic_cast<const CTextBaustein*>(m_pOwner);
        CSpline curve;
        if (text != nullptr && text->GetHelpline() != nullptr &&
            text->GetHelpline()->BuildSpline(curve)) {
            return curve.GetPointWrapped(double(m_fPathShift) + m_fPathDistance);
        }
    }
    // Also reached when the help line is absent or yields no curve. The result is then the middle
    // of the advance on the baseline.
    return CalcPlacementOffset(false) + GetAdvancePoint() * 0.5;
}

CFloatVect CBuchstabe::GetLineOrigin(bool withSpacing) const {
    if (m_nLayoutMode > kLayoutModusZeile) {
        return GetLineOriginFor(m_nZeilenAbstand, m_nGroesse);
    }
    return GetPlacementPoint(withSpacing);
}

// Both arguments count only in layout modes above 3; otherwise the letter's end point is returned
// and they are ignored.
CFloatVect CBuchstabe::GetLineOriginFor(int lineSpacing, int size) const {
    if (m_nLayoutMode > kLayoutModusZeile) {
        // Spacing is a percentage on top of the size: 20 with size 500 goes down by 600. Only the
        // owner's transform is applied, so the letter's own turn does not skew the line step.
        const CFloatVect down(0, -(lineSpacing + kProzent) * size * 0.01);
        return GetBaselinePoint() + OwnerTransform().Transform(down);
    }
    return GetPlacementPoint(false);
}

// The owner's scale is a percentage and stays at 100 without an owner. Offsets 10 and 30,
// m_fScaleX 1.5 and an owner scale of 200 give 40 * 1.5 * 2 = 120.
int CBuchstabe::GetAdvanceWidth() const {
    double ownerScale = kProzent;
    if (m_pOwner != nullptr) {
        double sy = 0;
        double angle = 0;
        double slant = 0;
        m_pOwner->GetTransformValues(ownerScale, sy, angle, slant);
    }
    return RoundToInt((double(m_fOffsetLeft) + m_fOffsetRight) * m_fScaleX * ownerScale / kProzent);
}

// Spacing 10, width 80 and size 500 give 40 at a scale factor of 1. Unlike GetAdvanceWidth, this
// and the two bearing widths leave out the owner's scale.
int CBuchstabe::GetSpacingWidth() const {
    return RoundToInt(m_fScaleX * m_nZeichenAbstand * m_nBreite * double(m_nGroesse) *
                      kAbstandFaktor);
}

int CBuchstabe::GetBearingLeftWidth() const {
    return RoundToInt(m_fScaleX * m_nBearingLeft * m_nBreite * double(m_nGroesse) * kAbstandFaktor);
}

int CBuchstabe::GetBearingRightWidth() const {
    return RoundToInt(m_fScaleX * m_nBearingRight * m_nBreite * double(m_nGroesse) *
                      kAbstandFaktor);
}

CRect CBuchstabe::GetOwnerRect() const {
    // The distance from reference point to origin is brought into the owner's coordinates.
    // Rounding comes before the int casts, which would otherwise cut 9.99 down to 9.
    const CFloatVect q = Gerundet(OwnerTransform().Inverse().Transform(m_Origin - m_RefPoint));
    CRect rect = m_LetterRect;
    rect.OffsetRect(int(q.x), int(q.y));
    return rect;
}

CRect CBuchstabe::GetLineRect() const {
    const CFloatVect q = Gerundet(OwnerTransform().Inverse().Transform(m_Origin - m_RefPoint));
    // The height comes from the size and not from the letter's rectangle: a baseline offset of 20
    // and size 500 span -20 to 480 before the shift. Letters of one size thus get equally tall
    // rectangles.
    const int top = int(std::trunc(-m_fOffsetBaseline));
    CRect rect(m_LetterRect.left, top, m_LetterRect.right, top + m_nGroesse);
    rect.OffsetRect(int(q.x), int(q.y));
    return rect;
}

// Moves the letter so that its start edge, or in layout mode 4 its baseline point, lands on point.
// Only the difference is applied: a start of (100, 0) and a target of (150, 20) move the origin by
// (50, 20).
void CBuchstabe::PlaceAt(const CFloatVect& point, bool withSpacing) {
    const CFloatVect start =
        m_nLayoutMode == kLayoutModus4 ? GetBaselinePoint() : GetPlacementPointAlt(withSpacing);
    // Saved before SetOrigin and set again afterwards, so that the move ends with the reference
    // point the letter had before.
    const CFloatVect ref = m_RefPoint;
    SetOrigin(m_Origin + (point - start));
    SetRefPoint(ref);
}

// Corners and origin are both absolute and must move by the same offset. The reference point and
// the letter's objects are not touched.
void CBuchstabe::MoveFrameBy(const CFloatVect& offset) {
    for (CFloatVect& corner : m_Frame) {
        corner += offset;
    }
    m_Origin += offset;
}

void CBuchstabe::PlaceInLine(const CTransform2D& line, const CFloatVect& target,
                             const CFloatVect& base, bool withObjects) {
    if (!IsSpace() && withObjects) {
        for (POSITION pos = m_Objects.GetHeadPosition(); pos != nullptr;) {
            CDataObject* object = m_Objects.GetNext(pos);
            object->TransformRelativ(this, &line, m_Origin - base);
            object->MoveBy(target - base);
        }
        // Read only after the objects have been moved, so that the end point matches their new
        // place.
        if (!m_Objects.IsEmpty()) {
            m_EndPoint = m_Objects.GetTail()->GetEndpunkt();
        }
    }
    // m_LetterFrame is worked out afresh from m_Frame, which stays unchanged, so repeating the
    // call with the same arguments gives the same frame. GetFrame returns it for letters of a
    // plain text block.
    for (int i = 0; i < 4; ++i) {
        m_LetterFrame.P[i] = line.Transform(m_Frame[i] - base) + target;
    }
    m_LetterFrame.R = m_LetterFrame.P[0];
    // The partner gets the same target and base, which keeps the two in their relative position.
    // The recursion ends at a letter without a partner.
    if (CBuchstabe* partner = GetPartner()) {
        partner->PlaceInLine(line, target, base, withObjects);
    }
}

void CBuchstabe::PlaceOnPath(const CFloatVect& point, float distance, float shift, float angle) {
    m_bOnPath = 1;
    // The path point is kept relative to the origin, in whole units that must fit a short.
    const CFloatVect relative = Gerundet(point - m_Origin);
    m_PathPointX = short(relative.x);
    m_PathPointY = short(relative.y);
    m_fPathDistance = distance;
    m_fPathShift = shift;
    m_fPathAngle = angle;
    UpdatePlacement();
    Rebuild();
}

// f scales both directions, g the width alone. c moves length from distance to shift and leaves
// their sum, the position GetBaselinePoint looks up, unchanged: 5 + 20 with c = 3 becomes 8 + 17.
// Placement is not recalculated here; that is left to the caller.
void CBuchstabe::ScaleBy(double f, double g, double c) {
    m_fScaleX = float(m_fScaleX * f * g);
    m_fScaleY = float(m_fScaleY * f);
    m_fPathShift = float(m_fPathShift + c);
    m_fPathDistance = float(m_fPathDistance - c);
}

// Returns 1 only if the factors were changed. With confirm unset, no question is asked and the
// letter is neither placed nor rebuilt, so the caller has to see to both.
int CBuchstabe::SetScale(float x, float y, bool confirm) {
    if (x == m_fScaleX && y == m_fScaleY) {
        return 0;
    }
    if (confirm && ConfirmOverwriteEdits(true)) {
        return 0;
    }
    m_fScaleX = x;
    m_fScaleY = y;
    if (confirm) {
        UpdatePlacement();
        Rebuild();
    }
    return 1;
}

// Copies the path values, size, width and scale factors to the partner and returns it, or null if
// there is none. All values must be in place before UpdatePlacement, which calculates from them.
CBuchstabe* CBuchstabe::SyncPartner() {
    CBuchstabe* partner = GetPartner();
    if (partner == nullptr) {
        return nullptr;
    }
    partner->m_PathPointX = m_PathPointX;
    partner->m_PathPointY = m_PathPointY;
    partner->m_fPathDistance = m_fPathDistance;
    partner->m_fPathShift = m_fPathShift;
    partner->m_fPathAngle = m_fPathAngle;
    partner->m_nGroesse = m_nGroesse;
    partner->m_nBreite = m_nBreite;
    partner->m_fScaleX = m_fScaleX;
    partner->m_fScaleY = m_fScaleY;
    partner->UpdatePlacement();
    partner->Rebuild();
    return partner;
}

// ---- frame and transform -------------------------------------------------------------------

void CBuchstabe::GetFrame(CTransformFrame& frame, int which) const {
    double s1 = 1.0;
    double s2 = 1.0;
    // The path case comes first because it also needs the two fit factors. For a plain text block
    // the stored frame is returned whatever which asks for.
    if (OwnerPlacesOnPath(s1, s2)) {
        PathFrame(frame, which, s1, s2);
        return;
    }
    if (m_pOwner != nullptr && m_pOwner->GetTyp() == kTypText) {
        frame = m_LetterFrame;
        return;
    }
    if (which == 0) {
        CBaustein::GetFrame(frame, which);
        return;
    }
    SizeFrame(frame);
}

// Builds the frame from the full advance and the size instead of the glyph's outline. P[0] and
// P[1] lie on the baseline, P[2] and P[3] are the same points moved by the size; GetConnectLine
// interpolates between these pairs.
void CBuchstabe::SizeFrame(CTransformFrame& frame) const {
    const CFloatVect c0 = GetPlacementPointAlt(false);
    const CFloatVect c1 = GetPlacementPoint(false);
    // For right-to-left text c0 is the right edge and the direction points left, which is why the
    // fallback below uses -1.
    CFloatVect richtung = c1 - c0;
    if (richtung.GetLength() == 0.0) {
        // A letter without advance still has a height: its writing
        // direction is that of its advance transform.
        richtung = RotationTransform(false).Transform(CFloatVect(IsRechtsNachLinks() ? -1 : 1, 0));
    }
    CFloatVect v = richtung.GetNormal();
    v.SetLength(m_nGroesse);
    frame.P[0] = c0;
    frame.P[1] = c1;
    frame.P[2] = c0 + v;
    frame.P[3] = c1 + v;
    frame.R = m_RefPoint;
}

// Must be called only with an owner set, as m_pOwner is used unchecked; OwnerPlacesOnPath ensures
// this for GetFrame.
void CBuchstabe::PathFrame(CTransformFrame& frame, int which, double s1, double s2) const {
    // The owner's placement is taken out of the frame and its scales and
    // slant put back without its turn: along a path the path angle turns
    // the letter instead.
    double scaleX = kProzent;
    double scaleY = kProzent;
    double angle = 0.0;
    double slant = 0.0;
    m_pOwner->GetTransformValues(scaleX, scaleY, angle, slant);
    const CTransform2D tp = CTransform2D::Multiply(
        Gesetzt(scaleX, scaleY, 0.0, slant),
        Gesetzt(s1 * s2 * kProzent, s1 * kProzent, -double(m_fPathAngle) * 180.0 / kPi, 0.0));
    const CTransform2D rp =
        CTransform2D::Multiply(Gesetzt(kProzent, kProzent, m_nDrehwinkel, m_nKursiv), tp);
    const CFloatVect v(-m_fOffsetLeft, -m_fOffsetBaseline);
    const CFloatVect g((double(m_fOffsetLeft) + m_fOffsetRight) / 2.0, 0.0);
    // q brings the letter to its path point. As in PathTransform, the half advance enters once
    // with the letter's own turn and once without, so the letter turns about its middle.
    const CFloatVect q = CFloatVect(m_PathPointX, m_PathPointY) -
                         Gerundet(rp.Transform(v) + rp.Transform(g) - tp.Transform(g));
    if (which != 0) {
        SizeFrame(frame);
    } else {
        CBaustein::GetFrame(frame, which);
    }
    // The corners turn about the origin, which then moves with them.
    frame.R = m_Origin;
    const CTransform2D m = CTransform2D::Multiply(OwnerTransform().Inverse(), tp);
    frame.Transform(&m);
    for (CFloatVect& corner : frame.P) {
        corner += q;
    }
    frame.R += q;
}

// If the hand edits are to be kept, the base class handles the call alone. Otherwise the return
// value is the change from the old transform to the new one, not the new transform itself.
CTransform2D CBuchstabe::SetTransform(double scaleX, double scaleY, double angle, double slant) {
    if (ConfirmOverwriteEdits(false)) {
        return CDatenBaustein::SetTransform(scaleX, scaleY, angle, slant);
    }
    CTransform2D alt;
    GetTransform(alt);
    // Undoes the current transform and then applies the new one: going from 50 to 100 percent
    // gives a change that doubles. Applied about m_RefPoint, it leaves that point where it is.
    const CTransform2D aenderung =
        CTransform2D::Multiply(alt.Inverse(), Gesetzt(scaleX, scaleY, angle, slant));
    const auto umBezug = [&](const CFloatVect& p) {
        return aenderung.Transform(p - m_RefPoint) + m_RefPoint;
    };
    for (CFloatVect& corner : m_Frame) {
        corner = umBezug(corner);
    }
    m_Origin = umBezug(m_Origin);
    if (m_pOwner != nullptr && m_pOwner->GetTyp() == kTypTextAufLinie) {
        // The path point is kept from the origin: it turns with the letter.
        const CFloatVect pfad =
            Gerundet(aenderung.Transform(CFloatVect(m_PathPointX, m_PathPointY)));
        m_PathPointX = short(pfad.x);
        m_PathPointY = short(pfad.y);
    }
    m_dScaleX = scaleX;
    m_dScaleY = scaleY;
    m_dAngle = angle;
    m_dSlant = slant;
    UpdatePlacement();
    Rebuild();
    return aenderung;
}

// ---- confirmation --------------------------------------------------------------------------

bool CBuchstabe::ConfirmOverwriteEdits(bool flag) {
    // The answer true means the edits stay and the caller must not overwrite them; false lets it
    // go on. A letter not yet calculated has nothing to lose, so no question is asked.
    if (m_bCalculated == 0) {
        return false;
    }
    const short stiche = GetStitchEditState(nullptr);
    // An earlier No is remembered in this state, so the question is not put again.
    if (stiche == kEditBehalten) {
        return true;
    }
    // With flag set, every other state except 0 leads to the question, not just changed stitches.
    if (stiche == kEditVeraendert || (stiche != 0 && flag)) {
        if (AfxMessageBox(kTextSticheUeberschreiben, MB_YESNO | MB_ICONQUESTION) == IDNO) {
            SetStitchEditState(kEditBehalten);
            return true;
        }
        SetStitchEditState(kEditUnveraendert);
    }
    const short koordinaten = GetCoordEditState(nullptr);
    if (koordinaten == kEditBehalten) {
        return true;
    }
    if (koordinaten == kEditVeraendert || (koordinaten != 0 && flag)) {
        if (AfxMessageBox(kTextKoordinatenUeberschreiben, MB_YESNO | MB_ICONQUESTION) == IDNO) {
            SetCoordEditState(kEditBehalten);
            return true;
        }
        SetCoordEditState(kEditUnveraendert);
    }
    return false;
}

// ---- connection modes ----------------------------------------------------------------------

bool CBuchstabe::GetConnectLine(int mode, CFloatVect& a, CFloatVect& b) const {
    if (mode < kVerbindungUnten || mode > kVerbindungOben) {
        return false;
    }
    CTransformFrame frame;
    GetFrame(frame, 1);
    // The mode selects a height in tenths of the frame: mode 2 lies on P[0] and P[1], mode 7
    // halfway up, mode 12 on P[2] and P[3]. For other modes a and b are left untouched.
    const double k = (mode - kVerbindungUnten) * kVerbindungSchritt;
    a = frame.P[0] + (frame.P[2] - frame.P[0]) * k;
    b = frame.P[1] + (frame.P[3] - frame.P[1]) * k;
    return true;
}

// Runs once per letter unless force is set. The result tells whether m_bLoaded was 0 before, not
// whether entry or exit changed; a forced repeat returns false even though it does the work.
bool CBuchstabe::ApplyConnectMode(CObList* ownerList, bool force) {
    if (!IsAlphabetKind() || (m_bLoaded != 0 && !force)) {
        return false;
    }
    const bool warFrei = m_bLoaded == 0;
    m_bLoaded = 1;
    // The entries before this one in the owner's list, nearest first.
    std::vector<CBaustein*> davor;
    if (ownerList != nullptr) {
        POSITION pos = ownerList->Find(this);
        if (pos != nullptr) {
            // GetPrev returns the current entry and steps back, so this first call skips the
            // letter itself. If the letter is not in the list, davor stays empty.
            ownerList->GetPrev(pos);
        }
        while (pos != nullptr) {
            davor.push_back(static_cast<CBaustein*>(ownerList->GetPrev(pos)));
        }
    }
    // Asking can bring up message boxes. The loop stops at the first letter whose edits are kept,
    // and those further back are not asked.
    const auto einerGeschuetzt = [&] {
        for (CBaustein* block : davor) {
            auto* letter = dynamic_cast<CBuchstabe*>(block);
            if (letter != nullptr && letter->ConfirmOverwriteEdits(false)) {
                return true;
            }
        }
        return false;
    };
    const int mode = m_nConnectMode;
    // Mode 0 adjusts the exit of each earlier letter that is not a space and whose edits may be
    // overwritten, then this letter's entry. A protected letter is skipped without stopping the
    // others.
    if (mode == 0) {
        for (CBaustein* block : davor) {
            auto* letter = dynamic_cast<CBuchstabe*>(block);
            if (letter != nullptr && !letter->IsSpace() && !letter->ConfirmOverwriteEdits(false)) {
                letter->AdjustExit();
            }
        }
        if (!ConfirmOverwriteEdits(false)) {
            AdjustEntry();
        }
    } else if (mode >= 1 && mode <= kVerbindungOben) {
        // Mode 1 uses the same bottom line as mode 2, but gives up if an earlier letter is
        // protected. Modes 2 to 12 depend on this letter's edits alone.
        if (mode == 1 && einerGeschuetzt()) {
            return warFrei;
        }
        CFloatVect a;
        CFloatVect b;
        if (GetConnectLine(mode == 1 ? kVerbindungUnten : mode, a, b) &&
            !ConfirmOverwriteEdits(false)) {
            SetEntryExitOnLine(a, b);
        }
    } else if (mode == 13 || mode == 14) {
        // The test for an empty list must come before davor.front(), which needs at least one
        // entry.
        if (einerGeschuetzt() || ConfirmOverwriteEdits(false) || davor.empty()) {
            return warFrei;
        }
        auto* previous = dynamic_cast<CDatenBaustein*>(davor.front());
        const auto* previousLetter = dynamic_cast<CBuchstabe*>(davor.front());
        // Leads from this letter's baseline point to the previous one's. A previous block that is
        // not a letter has no such point, so the direction is zero.
        const CFloatVect direction = previousLetter != nullptr
                                         ? previousLetter->GetBaselinePoint() - GetBaselinePoint()
                                         : CFloatVect(0, 0);
        JoinWithPrevious(previous, direction, mode == 14);
    }
    return warFrei;
}
