#pragma once
// The design's palette selected into a device context for one drawing
// pass: the stitch pens name their needles by palette index, so without it
// they would take the standard colours of the same index. The context gets
// its earlier palette back when the pass ends.

#include "document/EditDoc.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Palette.h"

class CDesignPalette {
public:
    CDesignPalette(CDC* dc, const CEdit_Doc& doc) : m_pDC(dc) {
        doc.CreatePalette(m_Palette);
        m_pAltePalette = dc->SelectPalette(&m_Palette, FALSE);
        dc->RealizePalette();
    }
    ~CDesignPalette() { m_pDC->SelectPalette(m_pAltePalette, FALSE); }
    CDesignPalette(const CDesignPalette&) = delete;
    CDesignPalette& operator=(const CDesignPalette&) = delete;

private:
    CDC* m_pDC;
    CPalette m_Palette;
    CPalette* m_pAltePalette = nullptr;
};
