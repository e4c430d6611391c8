#pragma once
// The optional second stitch-data part of a glyph: its records, where the
// placement builds it, its box and its ranges, measured like the main glyph.

#include "model/stichdaten/DatenArray.h"

class CZusatzGlyph {
public:
    CZusatzGlyph() = default;
    ~CZusatzGlyph() { m_StitchData.RemoveAll(); }
    CZusatzGlyph(const CZusatzGlyph&) = delete;
    CZusatzGlyph& operator=(const CZusatzGlyph&) = delete;

    // The array and every value.
    void CopyFrom(const CZusatzGlyph& source);

    CDatenArray m_StitchData;
    short m_nOffsetX = 0;  // where the part is built (set by the placement)
    short m_nOffsetY = 0;
    short m_nMinX = 0;  // the part's box
    short m_nMinY = 0;
    short m_nMaxX = 0;
    short m_nMaxY = 0;
    short m_nBottom = 0;  // vertical range the size refers to
    short m_nTop = 0;
    short m_nSizeMode = 0;
    short m_nWert[3] = {0, 0, 0};
    short m_nBottom2 = 0;  // second vertical range
    short m_nTop2 = 0;
};
