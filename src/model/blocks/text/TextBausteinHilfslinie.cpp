// A text on a help line: attaching and detaching, resolving the stored link
// after loading, and the layout values (positions, angles, direction,
// vertical position, fit mode) with the user's defaults.

#include <cmath>

#include "geometry/GeoMath.h"
#include "model/blocks/buchstabe/Buchstabe.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "model/blocks/text/TextBaustein.h"
#include "platform/core/Profile.h"

namespace {

// Keeps the tie between a text and its help line and the values that place the text on it.
// Positions are lengths along the curve, and the angle functions only convert to and from them
// through the help line. Most setters change the members and then call Relayout, which brings the
// letters to their new places. Direction, vertical position, upright and fit mode share one flag
// word, and changing them also updates the user's defaults, which are cached here for all texts.
constexpr const char* kSektion = "Einstellungen";
constexpr const char* kSchluessel = "Anpassung";
constexpr int kNichtGelesen = -1;
// -1 cannot collide with a read value, since the masked defaults lie between 0 and 0x0F0F.
int g_nVorgaben = kNichtGelesen;
constexpr double kHalbkreis = 180.0;
constexpr double kVollkreis = 360.0;
constexpr int kVertikalUnten = 2;

// Position 3 reads as 0.
int VertikalAus(WORD flags) {
    // Flags 0x0800 give 2, while 0x0C00 gives 3 and so reads as 0.
    const int v = (flags & kTextVertikalMaske) >> kTextVertikalShift;
    return v == 3 ? 0 : v;
}

}  // namespace

int CTextBaustein::GetLayoutDefaults() {
    if (g_nVorgaben == kNichtGelesen) {
        g_nVorgaben = int(GetProfileInt(kSektion, kSchluessel, 0)) & kTextVorgabeMaske;
    }
    return g_nVorgaben;
}

void CTextBaustein::ForgetLayoutDefaults() {
    g_nVorgaben = kNichtGelesen;
}

void CTextBaustein::StoreLayoutDefaults() const {
    // Cache and profile are written together, so no new read is needed. The mask drops the
    // one-shot anchors and the old-angle bit, which belong to a single text.
    g_nVorgaben = m_nLayoutFlags & kTextVorgabeMaske;
    WriteProfileInt(kSektion, kSchluessel, g_nVorgaben);
}

bool CTextBaustein::HelplineCurve(CSpline& curve) const {
    return m_pHelpline != nullptr && m_pHelpline->BuildSpline(curve);
}

bool CTextBaustein::HelplineHasEnds() const {
    return m_pHelpline != nullptr && m_pHelpline->HasEnds();
}

// ---- attaching -------------------------------------------------------------

void CTextBaustein::AttachToHelpline(CHelplineBaustein* helpline, int flags, float sizeFactor,
                                     float widthFactor, float spacing, float middle) {
    if (HasLetterWith(true)) {
        return;
    }
    // Must run before the text is laid out again, because it reads the path values the letter got
    // on the curve.
    if (helpline == nullptr && m_pHelpline != nullptr && GetLetterCount() == 1) {
        DetachCarryingPlacement();
    }
    // Leaving the old list first also keeps the text from being listed twice when it is attached
    // to the same help line again.
    if (m_pHelpline != nullptr) {
        m_pHelpline->Detach(this);
    }
    m_pHelpline = helpline;
    // Stored as index + 1, so that 0 can mean no help line; the first child gets link 1.
    m_nHelplineLink = helpline != nullptr ? WORD(helpline->GetIndexInParent() + 1) : 0;
    if (helpline != nullptr) {
        // Set before the middle is chosen, because IsForward below reads these flags.
        m_nLayoutFlags = WORD(flags == -1 ? GetLayoutDefaults() : flags);
        m_fSizeFactor = sizeFactor;
        m_fWidthFactor = widthFactor;
        m_fSpacing = spacing;
        // From kMitteVorgabe up the caller asks for the default: position 0 for a forward text on
        // a full circle, otherwise half the curve, for example 400 on a length of 800.
        if (middle < kMitteVorgabe) {
            m_fMiddle = middle;
        } else if (helpline->IsFullCircle() && IsForward()) {
            m_fMiddle = 0.0F;
        } else {
            CSpline curve;
            helpline->BuildSpline(curve);
            m_fMiddle = float(curve.GetLength() / 2);
        }
        // Start and end coincide, which counts as no range yet (see kMinSpanne).
        m_fStart = m_fEnd = m_fMiddle;
        helpline->Attach(this);
    }
    CycleSelection(kAuswahlGroesse);
    Relayout();
}

// Works in three steps: find the shift k to the letter's place on the curve, turn frame and origin
// with it, then store the combined scale and angle in the block and its first line.
void CTextBaustein::DetachCarryingPlacement() {
    // A single letter keeps its place and turn: its placement on the curve
    // becomes the block's own transform.
    auto* letter = dynamic_cast<CBuchstabe*>(GetLetterAt(0));
    CZeile* line = GetFirstLine();
    if (letter == nullptr || line == nullptr) {
        return;
    }
    CTransform2D b;
    b.Set(m_dScaleX, m_dScaleY, m_dAngle, m_dSlant);
    CTransform2D t;
    // The fit factors become percentages: size 1.2 and width 0.5 give 60 across and 120 in height.
    // The path angle is in radians and changes its sign.
    t.Set(double(m_fWidthFactor) * m_fSizeFactor * 100.0, double(m_fSizeFactor) * 100.0,
          -letter->m_fPathAngle * 180.0 / CHelplineBaustein::kPi, 0.0);
    CTransform2D r;
    r.Set(100.0, 100.0, m_dAngle, 0.0);
    const CFloatVect g(-std::trunc(double(letter->m_nGlyphValue1)),
                       -std::trunc(double(letter->m_nGlyphValue2)));
    const CFloatVect startOnCurve = letter->GetOrigin() +
                                    CFloatVect(letter->m_PathPointX, letter->m_PathPointY);
    const CFloatVect bg = b.Transform(g);
    const CFloatVect k(RoundToInt(startOnCurve.x - bg.x), RoundToInt(startOnCurve.y - bg.y));
    CTransformFrame frame;
    GetFrame(frame, 0);
    frame.R = letter->GetOrigin() + bg;
    // Taken before the frame is moved and turned, so that the origin can be set again at the same
    // offset, turned by tr, from the new reference point.
    const CFloatVect d = m_Origin - frame.R;
    frame.Apply(k);
    // The inverse of r takes out the block's former angle, so the frame ends up with the letter's
    // turn alone.
    const CTransform2D tr = CTransform2D::Multiply(t, r.Inverse());
    frame.Transform(&tr);
    for (int i = 0; i < 4; ++i) {
        m_Frame[i] = frame.P[i];
    }
    m_Origin = frame.R + tr.Transform(d);
    SetRefPoint(frame.R);
    CTransform2D own;
    // Angle 0 here, since t brings the whole turn; with m_dAngle the old angle would be added to
    // it.
    own.Set(m_dScaleX, m_dScaleY, 0.0, m_dSlant);
    CTransform2D::Multiply(own, t).Decompose(m_dScaleX, m_dScaleY, m_dAngle, m_dSlant);
    // The line takes the same shift, reference point and transform, so that it agrees with the
    // block.
    line->MoveContents(k);
    line->SetRefPoint(m_RefPoint);
    line->SetTransform(m_dScaleX, m_dScaleY, m_dAngle, m_dSlant);
}

void CTextBaustein::RelinkHelpline(const CBausteinList& helplines) {
    if (m_nHelplineLink == 0) {
        m_pHelpline = nullptr;
        return;
    }
    // Link 3 is the entry at index 2.
    auto* line = dynamic_cast<CHelplineBaustein*>(helplines.GetAt(int(m_nHelplineLink) - 1));
    if (line == nullptr) {
        // A link past the list or at another block: the text lies straight.
        m_pHelpline = nullptr;
        m_nHelplineLink = 0;
        Relayout();
        return;
    }
    if (m_pHelpline != nullptr && m_pHelpline != line) {
        m_pHelpline->Detach(this);
    }
    m_pHelpline = line;
    line->Attach(this);
    // Needs m_pHelpline, which is set just above, for the radius and the reference angle.
    if (line->IsCircleLine() && (m_nLayoutFlags & kTextWinkelAlt) != 0) {
        ConvertOldAngles();
    }
    // Cleared on every kind of help line, so that lengths are not taken for angles and multiplied
    // by the radius a second time.
    m_nLayoutFlags &= WORD(~kTextWinkelAlt);
}

void CTextBaustein::ConvertOldAngles() {
    const double r = m_pHelpline->GetRadius();
    const double bezug = m_pHelpline->GetTextReferenceAngle();
    const float zweiPi = float(kZweiPiFloat);
    float a = float(bezug - m_fStart);
    float m = float(bezug - m_fMiddle);
    float e = float(bezug - m_fEnd);
    // All three move by one turn to keep their distances. With reference 1.5, start 2 and end 0, a
    // is -0.5 and e is 1.5; they become about 5.78 and 7.78, and radius 100 gives the lengths 578
    // and 778.
    if (a < 0) {
        a += zweiPi;
        m += zweiPi;
        e += zweiPi;
    }
    // A forward range must rise from the start and a backward one must fall, so an end or middle
    // on the wrong side goes one turn further.
    if (IsForward()) {
        if (e < a) {
            e += zweiPi;
        }
        if (m < a) {
            m += zweiPi;
        }
    } else {
        if (e > a) {
            e -= zweiPi;
        }
        if (m > a) {
            m -= zweiPi;
        }
    }
    m_fStart = float(a * r);
    m_fMiddle = float(m * r);
    m_fEnd = float(e * r);
    if (!IsForward()) {
        // The values are lengths by now, and SetVerticalPosition lays the text out, so the flag
        // has to go first.
        m_nLayoutFlags &= WORD(~kTextWinkelAlt);
        SetVerticalPosition(kVertikalUnten);
    }
}

// Does nothing unless the text is on oldLine. A null newLine leaves it without a help line. The
// text is not laid out here.
void CTextBaustein::ReplaceHelpline(CHelplineBaustein* oldLine, CHelplineBaustein* newLine) {
    if (m_pHelpline == nullptr || m_pHelpline != oldLine) {
        return;
    }
    m_pHelpline->Detach(this);
    m_pHelpline = newLine;
    m_nHelplineLink = newLine != nullptr ? WORD(newLine->GetIndexInParent() + 1) : 0;
    if (newLine != nullptr) {
        newLine->Attach(this);
    }
}

// ---- angles and positions --------------------------------------------------

namespace {

bool Winkel(const CHelplineBaustein* line, float position, double& degrees) {
    if (line == nullptr) {
        degrees = position;
        return false;
    }
    degrees = line->LengthToTextAngle(position);
    // 270 becomes -90, while exactly 180 stays.
    if (degrees > kHalbkreis) {
        degrees -= kVollkreis;
    }
    return true;
}

}  // namespace

bool CTextBaustein::GetStartAngle(double& degrees) const {
    return Winkel(m_pHelpline, m_fStart, degrees);
}

bool CTextBaustein::GetMiddleAngle(double& degrees) const {
    return Winkel(m_pHelpline, m_fMiddle, degrees);
}

bool CTextBaustein::GetEndAngle(double& degrees) const {
    return Winkel(m_pHelpline, m_fEnd, degrees);
}

// 0 means that nothing changed; that can also come from SetStartPos when it refuses.
int CTextBaustein::SetStartAngle(double degrees, bool symmetric) {
    if (m_pHelpline == nullptr) {
        return 0;
    }
    return SetStartPos(float(m_pHelpline->TextAngleToLength(degrees)), symmetric);
}

int CTextBaustein::SetMiddleAngle(double degrees) {
    if (m_pHelpline == nullptr) {
        return 0;
    }
    return SetMiddlePos(float(m_pHelpline->TextAngleToLength(degrees)));
}

int CTextBaustein::SetEndAngle(double degrees, bool symmetric) {
    if (m_pHelpline == nullptr) {
        return 0;
    }
    return SetEndPos(float(m_pHelpline->TextAngleToLength(degrees)), symmetric);
}

int CTextBaustein::SetStartPos(float length, bool symmetric) {
    if (m_pHelpline == nullptr || HasLetterWith(true)) {
        return 0;
    }
    // The members themselves are the output references here, whereas DragRange passes copies.
    // AdjustStart must therefore cope with its outputs being the values it reads.
    AdjustStart(length, symmetric, m_fStart, m_fMiddle, m_fEnd);
    Relayout();
    return 1;
}

int CTextBaustein::SetEndPos(float length, bool symmetric) {
    if (m_pHelpline == nullptr || HasLetterWith(true)) {
        return 0;
    }
    AdjustEnd(length, symmetric, m_fStart, m_fMiddle, m_fEnd);
    Relayout();
    return 1;
}

int CTextBaustein::SetMiddlePos(float length) {
    if (m_pHelpline == nullptr || HasLetterWith(true)) {
        return 0;
    }
    AdjustMiddle(length, m_fStart, m_fMiddle, m_fEnd);
    Relayout();
    return 1;
}

bool CTextBaustein::GetCurveDistance(double& mm) const {
    if (m_pHelpline == nullptr) {
        return false;
    }
    mm = m_fCurveDistance;
    return true;
}

int CTextBaustein::SetCurveDistance(double mm) {
    if (m_pHelpline == nullptr) {
        return 0;
    }
    m_fCurveDistance = float(mm);
    Relayout();
    return 1;
}

// Stores the mode even without a help line and does not lay the text out; the result only says
// whether the text is on one.
bool CTextBaustein::SetFitMode(int mode) {
    m_nLayoutFlags = WORD((m_nLayoutFlags & ~kTextAnpassungMaske) | (mode & kTextAnpassungMaske));
    StoreLayoutDefaults();
    return m_pHelpline != nullptr;
}

int CTextBaustein::GetVerticalPosition() const {
    return VertikalAus(m_nLayoutFlags);
}

void CTextBaustein::SetVerticalPosition(int position) {
    const int before = GetVerticalPosition();
    const int raw = position & 3;
    const int after = raw == 3 ? 0 : raw;
    // Positions 0 and 1 share one sign of the curve distance and 2 has the other: going from 1 to
    // 2 turns 3 mm into -3 mm, going from 0 to 1 keeps it.
    if ((before < kVertikalUnten) != (after < kVertikalUnten)) {
        m_fCurveDistance = -m_fCurveDistance;
    }
    m_nLayoutFlags =
        WORD((m_nLayoutFlags & ~kTextVertikalMaske) | (raw << kTextVertikalShift));
    StoreLayoutDefaults();
    Relayout();
}

void CTextBaustein::SetUpright(bool upright) {
    m_nLayoutFlags = WORD(upright ? (m_nLayoutFlags | kTextAufrecht)
                                  : (m_nLayoutFlags & ~kTextAufrecht));
    StoreLayoutDefaults();
    Relayout();
}

void CTextBaustein::SetForward(bool forward) {
    if (HasLetterWith(true)) {
        return;
    }
    // IsForward still gives the old direction, so this has to come before the flags are written.
    // The text keeps its stretch of the curve: start 100 and end 300 become 300 and 100, with the
    // middle at 200.
    if (forward != IsForward()) {
        std::swap(m_fStart, m_fEnd);
        m_fMiddle = (m_fStart + m_fEnd) / 2;
        for (CZeile* line = GetFirstLine(); line != nullptr; line = GetNextLine(line)) {
            for (CBaustein* c = line->GetNextLetter(nullptr, true); c != nullptr;
                 c = line->GetNextLetter(c, true)) {
                if (auto* letter = dynamic_cast<CBuchstabe*>(c)) {
                    // The shift is measured along the curve, so it changes its sign to keep its
                    // sense relative to the reading direction.
                    letter->m_fPathShift = -letter->m_fPathShift;
                }
            }
        }
    }
    m_nLayoutFlags = WORD(forward ? (m_nLayoutFlags & ~kTextRueckwaerts)
                                  : (m_nLayoutFlags | kTextRueckwaerts));
    StoreLayoutDefaults();
    Relayout();
}

bool CTextBaustein::GetFitFactors(float& size, float& width, float& spacing) const {
    // Callers get neutral factors along with false, so the values are usable either way.
    if (m_pHelpline == nullptr) {
        size = 1.0F;
        width = 1.0F;
        spacing = 0.0F;
        return false;
    }
    size = m_fSizeFactor;
    width = m_fWidthFactor;
    spacing = m_fSpacing;
    return true;
}

bool CTextBaustein::GetFieldWidth(int& width) const {
    // 0 means no width is set; the caller's variable is then left untouched.
    if (m_nFieldWidth == 0) {
        return false;
    }
    width = m_nFieldWidth;
    return true;
}

bool CTextBaustein::GetFieldHeight(int& height) const {
    if (m_nFieldHeight == 0) {
        return false;
    }
    height = m_nFieldHeight;
    return true;
}
