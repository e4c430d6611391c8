/*
 * Builds solid, hatched and null brushes as shared data objects and reads them back. The colour
 * constructors and the solid and hatch creators end in CreateBrushIndirect, which checks the style
 * before it attaches anything.
 */
#include "platform/gdi/Brush.h"

#include "platform/gdi/GdiObjectData.h"

IMPLEMENT_DYNAMIC(CBrush, CGdiObject)

CBrush::CBrush(COLORREF crColor) {
    CreateSolidBrush(crColor);
}

CBrush::CBrush(int nIndex, COLORREF crColor) {
    // The result is dropped, so after a bad index the caller sees only a brush to which nothing
    // was attached.
    CreateHatchBrush(nIndex, crColor);
}

BOOL CBrush::CreateSolidBrush(COLORREF crColor) {
    LOGBRUSH logBrush{BS_SOLID, crColor, 0};
    return CreateBrushIndirect(&logBrush);
}

BOOL CBrush::CreateHatchBrush(int nIndex, COLORREF crColor) {
    if (nIndex < HS_HORIZONTAL || nIndex > HS_DIAGCROSS) {
        return FALSE;
    }
    LOGBRUSH logBrush{BS_HATCHED, crColor, UINT_PTR(nIndex)};
    return CreateBrushIndirect(&logBrush);
}

BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* lpLogBrush) {
    if (lpLogBrush == nullptr) {
        return FALSE;
    }
    auto brush = std::make_shared<BrushData>();
    switch (lpLogBrush->lbStyle) {
        case BS_SOLID:
        case BS_NULL:
            break;
        case BS_HATCHED:
            // lbHatch is unsigned, so this one comparison also rejects a negative index that was
            // cast into it.
            if (lpLogBrush->lbHatch > UINT_PTR(HS_DIAGCROSS)) {
                return FALSE;
            }
            // Only this style reads lbHatch; the others keep the default of BrushData.
            brush->m_hatch = int(lpLogBrush->lbHatch);
            break;
        default:
            return FALSE;
    }
    brush->m_style = lpLogBrush->lbStyle;
    brush->m_color = lpLogBrush->lbColor;
    return AttachNew(std::move(brush));
}

int CBrush::GetLogBrush(LOGBRUSH* pLogBrush) const {
    auto brush = gdi::Lookup<BrushData>(m_hObject);
    if (brush == nullptr || pLogBrush == nullptr) {
        return 0;
    }
    pLogBrush->lbStyle = brush->m_style;
    pLogBrush->lbColor = brush->m_color;
    pLogBrush->lbHatch = UINT_PTR(brush->m_hatch);
    return int(sizeof(LOGBRUSH));
}

CBrush* CBrush::FromHandle(HBRUSH hBrush) {
    return dynamic_cast<CBrush*>(CGdiObject::FromHandle(hBrush));
}
