/*
 * Builds font objects from a LOGFONT description. Each way of creating one fills in a LOGFONT and
 * ends in CreateFontIndirect, which stores a copy in a new FontData and attaches it. Point sizes
 * are first turned into pixels and then into the context's logical units.
 */
#include "platform/gdi/Font.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/GdiObjectData.h"
#include "platform/gdi/Mapping.h"

#include <cstdlib>
#include <cstring>

IMPLEMENT_DYNAMIC(CFont, CGdiObject)

namespace {

// A display's pixels per inch and a point's share of an inch.
constexpr int kPixelsPerInch = 96;
// 72 points to the inch, in tenths.
constexpr int kTenthPointsPerInch = 720;

}  // namespace

BOOL CFont::CreateFontIndirect(const LOGFONT* lpLogFont) {
    if (lpLogFont == nullptr) {
        return FALSE;
    }
    auto font = std::make_shared<FontData>();
    font->m_logFont = *lpLogFont;
    // The face name is a fixed buffer the program may have filled to the
    // brim: it always ends inside it.
    font->m_logFont.lfFaceName[LF_FACESIZE - 1] = '\0';
    return AttachNew(std::move(font));
}

BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight,
                       BYTE bItalic, BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet,
                       BYTE nOutPrecision, BYTE nClipPrecision, BYTE nQuality, BYTE nPitchAndFamily,
                       LPCTSTR lpszFacename) {
    LOGFONT logFont{};
    logFont.lfHeight = nHeight;
    logFont.lfWidth = nWidth;
    logFont.lfEscapement = nEscapement;
    logFont.lfOrientation = nOrientation;
    logFont.lfWeight = nWeight;
    logFont.lfItalic = bItalic;
    logFont.lfUnderline = bUnderline;
    logFont.lfStrikeOut = cStrikeOut;
    logFont.lfCharSet = nCharSet;
    logFont.lfOutPrecision = nOutPrecision;
    logFont.lfClipPrecision = nClipPrecision;
    logFont.lfQuality = nQuality;
    logFont.lfPitchAndFamily = nPitchAndFamily;
    if (lpszFacename != nullptr) {
        // The zeroed structure supplies the terminator when a long name fills all the bytes
        // copied.
        std::strncpy(logFont.lfFaceName, lpszFacename, LF_FACESIZE - 1);
    }
    return CreateFontIndirect(&logFont);
}

BOOL CFont::CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, CDC* pDC) {
    LOGFONT logFont{};
    logFont.lfCharSet = DEFAULT_CHARSET;
    // Holds tenths of a point until CreatePointFontIndirect converts it.
    logFont.lfHeight = nPointSize;
    if (lpszFaceName != nullptr) {
        std::strncpy(logFont.lfFaceName, lpszFaceName, LF_FACESIZE - 1);
    }
    return CreatePointFontIndirect(&logFont, pDC);
}

BOOL CFont::CreatePointFontIndirect(const LOGFONT* lpLogFont, CDC* pDC) {
    if (lpLogFont == nullptr) {
        return FALSE;
    }
    LOGFONT logFont = *lpLogFont;
    // A size of 120, 12 points, gives 120 * 96 / 720 = 16 pixels.
    POINT size[2] = {{0, 0}, {0, MulDiv(lpLogFont->lfHeight, kPixelsPerInch, kTenthPointsPerInch)}};
    if (pDC != nullptr) {
        // Converting two points and subtracting cancels the context's origin. Without a context
        // the height stays in pixels.
        pDC->DPtoLP(size, 2);
    }
    // A negative height asks for the character height rather than the cell height; abs also covers
    // mapping modes whose y axis points up.
    logFont.lfHeight = -std::abs(size[1].y - size[0].y);
    return CreateFontIndirect(&logFont);
}

int CFont::GetLogFont(LOGFONT* pLogFont) const {
    auto font = gdi::Lookup<FontData>(m_hObject);
    if (font == nullptr || pLogFont == nullptr) {
        return 0;
    }
    *pLogFont = font->m_logFont;
    return int(sizeof(LOGFONT));
}

CFont* CFont::FromHandle(HFONT hFont) {
    // A handle to another kind of object gives nullptr.
    return dynamic_cast<CFont*>(CGdiObject::FromHandle(hFont));
}
