// Rebuilding a letter from its glyph. The replay of glyph stitch data and
// the objects of alphabet contours go through the element input context;
// until that context can build elements for a letter the builders append
// nothing, and the rebuild places the glyph box alone.

#include <algorithm>

#include "geometry/GeoMath.h"
#include "model/DataObject.h"
#include "model/blocks/buchstabe/Buchstabe.h"
#include "model/blocks/buchstabe/LagenBuchstabe.h"

namespace {

constexpr double kProzent = 100.0;

// The rectangle's four corners through the transform, and their bounds.
void Umgebend(const CTransform2D& t, double x0, double y0, double x1, double y1,
              CFloatVect& minimum, CFloatVect& maximum) {
    const CFloatVect ecken[4] = {t.Transform(CFloatVect(x0, y0)), t.Transform(CFloatVect(x1, y0)),
                                 t.Transform(CFloatVect(x1, y1)), t.Transform(CFloatVect(x0, y1))};
    minimum = maximum = ecken[0];
    for (const CFloatVect& p : ecken) {
        minimum = CFloatVect(std::min(minimum.x, p.x), std::min(minimum.y, p.y));
        maximum = CFloatVect(std::max(maximum.x, p.x), std::max(maximum.y, p.y));
    }
}

}  // namespace

int CBuchstabe::Rebuild() {
    m_Objects.DeleteAll();
    m_bCalculated = 0;
    m_bTiedOff = 0;
    m_bTieIn = 0;
    m_bConnectStitch = 0;
    if (IsAlphabetKind()) {
        BuildFromAlphabet();
    } else {
        BuildFromStitchData(m_StitchData, CFloatVect(0, 0));
    }

    // The glyph transform G and the placement P (G undone, then the block's
    // transform that UpdatePlacement set).
    const GlyphSkala s = CalcGlyphScale();
    CTransform2D g;
    g.Set(s.sx, s.sy * (1.0 + m_nExtraAbove / kProzent + m_nExtraBelow / kProzent), m_nDrehwinkel,
          m_nKursiv);
    g = CTransform2D::Multiply(g, CTransform2D(m_fScaleX, 0.0, 0.0, m_fScaleY, 0.0, 0.0));
    CTransform2D block;
    GetTransform(block);
    const CTransform2D p = CTransform2D::Multiply(g.Inverse(), block);

    CFloatVect letterMin;
    CFloatVect letterMax;
    CFloatVect designMin;
    CFloatVect designMax;
    if (IsSpace() || m_Objects.IsEmpty()) {
        Umgebend(g, m_GlyphMinX, m_GlyphMinY, m_GlyphMaxX, m_GlyphMaxY, letterMin, letterMax);
        Umgebend(p, letterMin.x, letterMin.y, letterMax.x, letterMax.y, designMin, designMax);
        m_EndPoint = CFloatVect(0, 0);
    }
    m_LetterRect = CRect(RoundToInt(letterMin.x), RoundToInt(letterMin.y), RoundToInt(letterMax.x),
                         RoundToInt(letterMax.y));
    SetBox(designMin, designMax);
    m_bLoaded = 0;
    return 1;
}

void CBuchstabe::BuildFromStitchData(const CDatenArray& /*data*/, CFloatVect /*start*/) {
    // Replayed through the element input context once it builds letters.
}

void CBuchstabe::BuildFromAlphabet() {
    // Complex fills and running outlines of the contour lists are built
    // through the element input context once it builds letters.
}
