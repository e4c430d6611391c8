// The handles of a text on a help line: drawing the start, middle, end and
// letter handles, previewing a drag, the angle a drag would give, and
// joining the letters in the stitch order.

#include <cmath>

#include "model/BitteWartenDlg.h"
#include "model/blocks/DeviceMapping.h"
#include "model/blocks/buchstabe/Buchstabe.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "model/blocks/text/TextBaustein.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"

namespace {

// Draws and previews the grips of a text that lies on a help line. A drag code and an offset
// become a new position on the curve in DraggedPosition, and DragRange turns that into a would-be
// start, middle and end. The preview and the angle query both take the range from there and work
// on local copies, so the stored range stays unchanged. JoinLetters is separate from this and
// hands every letter the stitch order.
constexpr DWORD kRopGriff = 0x00E20746;
constexpr int kGriffGroesse = 20;
constexpr int kBuchstabenGriff = 10;
constexpr int kZeileMitte = 90;
constexpr int kZeileEndeGroesse = 50;
constexpr int kZeileEndeDrehen = 70;
constexpr int kSpalteBuchstabe = 40;
constexpr int kZeileBuchstabe = 30;
constexpr COLORREF kGriffGruen = RGB(0, 192, 0);
constexpr COLORREF kGriffRot = RGB(192, 0, 0);
constexpr double kGradProRad = 180.0 / CHelplineBaustein::kPi;
constexpr int kGriffModusBits = 0x0700;

// The eighth of the circle a direction (degrees) points into; 8 is 0.
int AngleToHandleSector(double degrees) {
    // Sectors are centred on multiples of 45 degrees: 23 gives (23 + 22) / 45 = 1, and 67 still
    // gives 1. From 338 on the quotient reaches 8, which is the first sector again. fmod keeps the
    // sign, so the negative angles that atan2 delivers are lifted by 360 first.
    double a = std::fmod(degrees, 360.0);
    if (a < 0) {
        a += 360.0;
    }
    const int sector = int(std::floor((a + 22.0) / 45.0));
    return sector == 8 ? 0 : sector;
}

}  // namespace

void CTextBaustein::DrawGlyph(CDC& dc, const CFloatVect& point, int column, int row, int size,
                              COLORREF colour) const {
    if (m_pHandleBitmap == nullptr) {
        return;
    }
    // The point must be converted while the caller's mapping is still active. The switch to
    // MM_TEXT below then makes size count in pixels, whatever the zoom.
    const CPoint device = LogicalToDeviceFloat(dc, point);
    const int saved = dc.SaveDC();
    dc.SetMapMode(MM_TEXT);
    dc.SetViewportOrg(0, 0);
    dc.SetWindowOrg(0, 0);
    CBrush brush(colour);
    dc.SelectObject(&brush);
    CDC source;
    source.CreateCompatibleDC(&dc);
    CBitmap* old = source.SelectObject(m_pHandleBitmap);
    dc.BitBlt(device.x - size / 2, device.y - size / 2, size, size, &source, column, row,
              kRopGriff);
    // The member bitmap has to leave the memory DC so that the next glyph can select it. RestoreDC
    // takes the local brush out of dc before the brush is destroyed.
    source.SelectObject(old);
    dc.RestoreDC(saved);
}

void CTextBaustein::DrawHandles(CDC* dc) const {
    if (dc == nullptr) {
        return;
    }
    const short typ = GetTyp();
    if (typ == kTypText && m_nSelection == kAuswahlHuelle) {
        DrawEnvelope(dc, 0, CFloatVect(0, 0));
        return;
    }
    if (typ == kTypTextAufLinie) {
        DrawHelplineHandles(*dc);
        return;
    }
    CGruppe::DrawHandles(dc);
}

void CTextBaustein::DrawHelplineHandles(CDC& dc) const {
    CSpline curve;
    if (m_nSelection == kAuswahlKeine || m_pHandleBitmap == nullptr || !HelplineCurve(curve)) {
        return;
    }
    const int row = m_nSelection == kAuswahlGroesse ? kZeileEndeGroesse : kZeileEndeDrehen;
    struct Griff {
        float position;
        int row;
        bool reverse;
    };
    // The start and end arrows point away from the text. On a curve running at 0 degrees a forward
    // text has its start tangent reversed to 180, sector 4, column 80, while its end stays at
    // sector 0, column 0. A backward text swaps the two.
    const Griff griffe[] = {
        {m_fStart, row, IsForward()},
        {m_fMiddle, kZeileMitte, false},
        {m_fEnd, row, !IsForward()},
    };
    for (const Griff& g : griffe) {
        CFloatVect t = curve.GetTangentWrapped(g.position);
        if (g.reverse) {
            t = t * -1.0;
        }
        const double angle = std::atan2(double(t.y), double(t.x)) * kGradProRad;
        DrawGlyph(dc, curve.GetPointWrapped(g.position), AngleToHandleSector(angle) * kGriffGroesse,
                  g.row, kGriffGroesse, kGriffGruen);
    }
    for (CBaustein* b = GetNextLetterInText(nullptr, true); b != nullptr;
         b = GetNextLetterInText(b, true)) {
        if (const auto* letter = dynamic_cast<const CBuchstabe*>(b)) {
            DrawGlyph(dc,
                      curve.GetPointWrapped(double(letter->m_fPathDistance) +
                                            letter->m_fPathShift),
                      kSpalteBuchstabe, kZeileBuchstabe, kBuchstabenGriff, kGriffRot);
        }
    }
}

float CTextBaustein::DraggedPosition(const CSpline& curve, double position,
                                     const CFloatVect& offset) const {
    // The moved handle may lie off the curve, so it is projected onto the nearest curve point. On
    // an arc t is taken as the position directly; elsewhere it belongs to a segment and is first
    // turned into a length along the curve.
    const CFloatVect target = curve.GetPointWrapped(position) + offset;
    double t = 0.0;
    int16_t segment = 0;
    curve.GetNearestPos(target, &t, &segment);
    return float(curve.IsArc() ? t : curve.GetLengthAt(t, segment));
}

void CTextBaustein::DragRange(int code, const CFloatVect& offset, float& start, float& middle,
                              float& end) const {
    // Preset with the stored range, so that a missing curve or an unknown code returns the present
    // range instead of unset values.
    start = m_fStart;
    middle = m_fMiddle;
    end = m_fEnd;
    CSpline curve;
    if (!HelplineCurve(curve)) {
        return;
    }
    const bool symmetric = (code & kHandleSymmetric) != 0;
    switch (code & ~kGriffModusBits) {
    case kTextGriffStart:
        AdjustStart(DraggedPosition(curve, m_fStart, offset), symmetric, start, middle, end);
        break;
    case kTextGriffEnde:
        AdjustEnd(DraggedPosition(curve, m_fEnd, offset), symmetric, start, middle, end);
        break;
    case kTextGriffMitte:
        AdjustMiddle(DraggedPosition(curve, m_fMiddle, offset), start, middle, end);
        break;
    default:
        break;
    }
}

int CTextBaustein::PreviewHandleDrag(CDC* dc, int code, const CFloatVect& offset) {
    CSpline curve;
    if (dc == nullptr || !HelplineCurve(curve)) {
        return 1;
    }
    const int plain = code & ~kGriffModusBits;
    // Codes from 10 up name a letter, so 12 is the letter with index 2. For letters
    // kHandleSymmetric means that the following letters move along.
    if (plain >= kTextGriffBuchstabe) {
        const auto* letter =
            dynamic_cast<const CBuchstabe*>(GetLetterAt(plain - kTextGriffBuchstabe));
        if (letter != nullptr) {
            MoveLetterOnHelpline(dc, plain - kTextGriffBuchstabe,
                                 DraggedPosition(curve,
                                                 double(letter->m_fPathDistance) +
                                                     letter->m_fPathShift,
                                                 offset),
                                 (code & kHandleSymmetric) != 0);
        }
        return 1;
    }
    float start = 0;
    float middle = 0;
    float end = 0;
    DragRange(code, offset, start, middle, end);
    LayoutOnHelpline(dc, start, end, false);
    return 1;
}

double CTextBaustein::GetDraggedHandleAngle(int code, const CFloatVect& offset,
                                            int which) const {
    // Without a help line the result is the stored start position, not an angle. With one, angles
    // above 180 are not folded to negative values here, unlike in GetStartAngle.
    if (m_pHelpline == nullptr) {
        return m_fStart;
    }
    float start = 0;
    float middle = 0;
    float end = 0;
    DragRange(code, offset, start, middle, end);
    switch (which) {
    case 0:
        return m_pHelpline->LengthToTextAngle(start);
    case 1:
        return m_pHelpline->LengthToTextAngle(middle);
    case 2:
        return m_pHelpline->LengthToTextAngle(end);
    default:
        return start;
    }
}

void CTextBaustein::JoinLetters(CBausteinList& stitchOrder) {
    bool changed = false;
    for (CZeile* line = GetFirstLine(); line != nullptr; line = GetNextLine(line)) {
        for (POSITION pos = line->GetChildren().GetHeadPosition(); pos != nullptr;) {
            // pos already stands on the next child when the letter joins. The result of each join
            // is passed into the next one, also from the last letter of a line to the first of the
            // following line.
            if (auto* letter = dynamic_cast<CBuchstabe*>(line->GetChildren().GetNextBaustein(pos))) {
                changed = letter->JoinWithPrevious(stitchOrder, changed);
                CBitteWartenDlg::Step();
            }
        }
    }
}
