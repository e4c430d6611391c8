// The picture block's transform, rendered into the display, and its drawing
// under the stitches.

#include <algorithm>
#include <cmath>

#include "document/bild/BildBaustein.h"
#include "model/DarstellungsKontext.h"
#include "pictures/DibImage.h"

namespace {

// The context flag that asks for hidden blocks too.
constexpr DWORD kVersteckteZeichnen = 0x2000000;

// The comparison is exact, so a scale of 100.0001 already counts as a transform.
bool IsIdentityValues(double scaleX, double scaleY, double angle, double slant) {
    return scaleX == 100.0 && scaleY == 100.0 && angle == 0.0 && slant == 0.0;
}

}  // namespace

// Renders the source picture under the new absolute values, then moves frame and origin by the
// difference to the old transform. That difference is returned; when the rendering fails, it is
// reduced to its scale part. The values are scales in percent plus angle and slant, not steps
// added to the current ones.
CTransform2D CBildBaustein::SetTransform(double scaleX, double scaleY, double angle, double slant) {
    CTransform2D alt;
    GetTransform(alt);
    CTransform2D neu;
    neu.Set(scaleX, scaleY, angle, slant);
    // Undoes the old transform and then applies the new one: going from a scale of 200 to 50 gives
    // a change that scales by 0.25.
    CTransform2D change = CTransform2D::Multiply(alt.Inverse(), neu);
    m_bTransformed = IsIdentityValues(scaleX, scaleY, angle, slant) ? 0 : 1;

    // A picture without pixels (missing) has no pixel size to divide by: it
    // keeps its sizes and only its frame moves.
    double sx = 0.0;
    double sy = 0.0;
    if (SourceScale(sx, sy)) {
        const CTransform2D pixel = PixelTransform(neu, sx, sy);
        const double w = m_pSource->GetWidth();
        const double h = m_pSource->GetHeight();
        const double cx[4] = {0.0, w, 0.0, w};
        const double cy[4] = {0.0, 0.0, h, h};
        double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
        for (int i = 0; i < 4; ++i) {
            const CFloatVect p = pixel.Transform(CFloatVect(float(cx[i]), float(cy[i])));
            // The first corner sets the bounds. Starting from the zeros would pull the point (0,
            // 0) into a box that may not contain it.
            minX = i == 0 ? p.x : std::min(minX, double(p.x));
            maxX = i == 0 ? p.x : std::max(maxX, double(p.x));
            minY = i == 0 ? p.y : std::min(minY, double(p.y));
            maxY = i == 0 ? p.y : std::max(maxY, double(p.y));
        }
        // Rendering starts from the source and not from the last display, so repeated transforms
        // do not add up their resampling losses.
        if (m_pDisplay->Transform(*m_pSource, pixel)) {
            m_nPixelWidth = m_pDisplay->GetWidth();
            m_nPixelHeight = m_pDisplay->GetHeight();
            double width = m_nPixelWidth * sx;
            double height = m_nPixelHeight * sy;
            // Taken before SetSizes, to compare the rendered width with the width the block ends
            // up with. The lower bound of 1 keeps the division below from dividing by zero.
            const double fullWidth = std::max(width, 1.0);
            // The reference size is kept across SetSizes and put back, so a transform leaves it
            // unchanged.
            const WORD refWidth = m_nRefWidth;
            const WORD refHeight = m_nRefHeight;
            SetSizes(width, height);
            m_nRefWidth = refWidth;
            m_nRefHeight = refHeight;
            // The source's upper-left corner stays at the origin; the
            // display's upper-left is the rendering's corner (min x, max y).
            const double fit = m_nWidth / fullWidth;
            const CFloatVect anchor = pixel.Transform(CFloatVect(0.0f, float(h)));
            m_nTransformPixelX = int(std::floor(minX));
            m_nTransformPixelY = int(std::floor(minY));
            // With scales and fit of 1, a rendering spanning x -50 to 0 and y 0 to 100 whose
            // anchor lands at (-50, 0) gets the offset (0, 100): the display starts 100 units
            // above the origin.
            m_DisplayOffset = CPoint(int(std::lround((minX - anchor.x) * sx * fit)),
                                     int(std::lround((maxY - anchor.y) * sy * fit)));
            if (m_pDisplay->GetBytesPerPixel() != 1) {
                m_pDisplay->AdjustColors(m_dBrightness, m_dSaturation);
            }
            m_pDisplay->UpdateTransparency();
        } else {
            // Not renderable (too large): the sizes stay and only the scale
            // of the change is used.
            double cx2, cy2, unusedAngle, unusedSlant;
            change.Decompose(cx2, cy2, unusedAngle, unusedSlant);
            change.Set(cx2, cy2, 0.0, 0.0);
            double ax, ay, aa, as;
            // The parameters are worked out again from the old transform and the reduced change,
            // so the values stored below match what frame and origin really went through.
            CTransform2D::Multiply(alt, change).Decompose(ax, ay, aa, as);
            scaleX = ax;
            scaleY = ay;
            angle = aa;
            slant = as;
        }
    }
    // Turns and scales about the reference point, which itself stays put: with the reference at x
    // 10 and a change of scale 2, a corner at x 15 moves to 20. It captures the change by
    // reference and so sees the reduced one too.
    const auto umBezug = [&](const CFloatVect& p) {
        return change.Transform(p - m_RefPoint) + m_RefPoint;
    };
    for (CFloatVect& corner : m_Frame) {
        corner = umBezug(corner);
    }
    m_Origin = umBezug(m_Origin);
    m_dScaleX = scaleX;
    m_dScaleY = scaleY;
    m_dAngle = angle;
    m_dSlant = slant;
    // Comes last, when sizes, display offset and origin have their new values.
    SetBoxFromSize();
    return change;
}

// Returns 0 when nothing is drawn, otherwise the result of DrawTransparent.
int CBildBaustein::Draw(CDC* dc, CDarstellungsKontext* context) {
    if (m_bMissing != 0 || dc == nullptr || !m_pDisplay->IsValid()) {
        return 0;
    }
    if ((GetVisible() & 1) == 0 &&
        (context == nullptr || (context->m_dwFlags & kVersteckteZeichnen) == 0)) {
        return 0;
    }
    const CFloatVect corner =
        m_Origin + CFloatVect(float(m_DisplayOffset.x), float(m_DisplayOffset.y));
    RECT target{};
    if (context != nullptr && context->m_pTransform != nullptr) {
        // A picture cannot be drawn rotated or slanted: only through a
        // transform that neither turns nor scales.
        double scaleX, scaleY, angle, slant;
        context->m_pTransform->Decompose(scaleX, scaleY, angle, slant);
        if (std::fabs(angle) >= kMaxAnsichtWinkel || std::fabs(slant) >= kMaxAnsichtWinkel ||
            std::fabs(scaleX - 100.0) >= kMaxAnsichtSkalaAbweichung ||
            std::fabs(scaleY - 100.0) >= kMaxAnsichtSkalaAbweichung) {
            return 0;
        }
        const CFloatVect a = context->m_pTransform->Transform(corner);
        // Design y grows upwards, so the lower edge is the corner's y minus the height.
        const CFloatVect b = context->m_pTransform->Transform(
            corner + CFloatVect(float(m_nWidth), -float(m_nHeight)));
        target = {LONG(std::lround(a.x)), LONG(std::lround(a.y)), LONG(std::lround(b.x)),
                  LONG(std::lround(b.y))};
    } else {
        const LONG x = LONG(std::lround(m_Origin.x)) + m_DisplayOffset.x;
        const LONG y = LONG(std::lround(m_Origin.y)) + m_DisplayOffset.y;
        // A corner at (100, 50) with a size of 200 by 80 gives left 100, top 50, right 300, bottom
        // -30.
        target = {x, y, x + LONG(m_nWidth), y - LONG(m_nHeight)};
    }
    DrawTransparentParams params;
    params.m_pDC = dc;
    // The source is in pixels and the target in drawing units, so a picture 400 pixels wide and
    // 200 units wide is drawn at half size.
    params.m_rcSource = {0, 0, m_nPixelWidth, m_nPixelHeight};
    params.m_rcDest = target;
    return m_pDisplay->DrawTransparent(params);
}
