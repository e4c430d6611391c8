#pragma once
// Fonts: a logical font (LOGFONT) that text output maps to an installed
// font when it draws (see FontMapping.h).

#include "platform/gdi/GdiObject.h"
#include "platform/gdi/TextTypes.h"

class CDC;

class CFont : public CGdiObject {
    DECLARE_DYNAMIC(CFont)
public:
    CFont() = default;

    BOOL CreateFontIndirect(const LOGFONT* lpLogFont);
    BOOL CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight,
                    BYTE bItalic, BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet,
                    BYTE nOutPrecision, BYTE nClipPrecision, BYTE nQuality, BYTE nPitchAndFamily,
                    LPCTSTR lpszFacename);
    // A font of nPointSize tenths of a point on a 96 dpi display, its height
    // converted to the logical units of pDC (MM_TEXT without one).
    BOOL CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, CDC* pDC = nullptr);
    // As CreatePointFont, lfHeight of the record being tenths of a point.
    BOOL CreatePointFontIndirect(const LOGFONT* lpLogFont, CDC* pDC = nullptr);
    // sizeof(LOGFONT), or 0 without an object.
    int GetLogFont(LOGFONT* pLogFont) const;

    operator HFONT() const { return static_cast<HFONT>(m_hObject); }
    static CFont* FromHandle(HFONT hFont);
};
