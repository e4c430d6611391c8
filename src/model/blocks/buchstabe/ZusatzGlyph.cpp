/*
 * Copies the second stitch part member by member, since the class deletes copy construction and
 * assignment; a new member needs its own line here.
 */
#include "model/blocks/buchstabe/ZusatzGlyph.h"

void CZusatzGlyph::CopyFrom(const CZusatzGlyph& source) {
    // Without this exit SetData would receive its own array as source.
    if (&source == this) {
        return;
    }
    m_StitchData.SetData(source.m_StitchData.GetData(), source.m_StitchData.GetSize());
    m_nOffsetX = source.m_nOffsetX;
    m_nOffsetY = source.m_nOffsetY;
    m_nMinX = source.m_nMinX;
    m_nMinY = source.m_nMinY;
    m_nMaxX = source.m_nMaxX;
    m_nMaxY = source.m_nMaxY;
    m_nBottom = source.m_nBottom;
    m_nTop = source.m_nTop;
    m_nSizeMode = source.m_nSizeMode;
    for (int i = 0; i < 3; ++i) {
        m_nWert[i] = source.m_nWert[i];
    }
    m_nBottom2 = source.m_nBottom2;
    m_nTop2 = source.m_nTop2;
}
