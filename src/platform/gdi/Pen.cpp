/*
 * Builds pens from either a simple style or an extended style with a brush, checking the arguments
 * before anything is attached to the wrapper. Both constructors go through the matching CreatePen
 * and drop its result, so a caller learns of bad arguments only from the empty handle.
 */
#include "platform/gdi/Pen.h"

#include "platform/gdi/GdiObjectData.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(CPen, CGdiObject)

namespace {

constexpr int kMaxStyleCount = 16;

}  // namespace

CPen::CPen(int nPenStyle, int nWidth, COLORREF crColor) {
    CreatePen(nPenStyle, nWidth, crColor);
}

CPen::CPen(int nPenStyle, int nWidth, const LOGBRUSH* pLogBrush, int nStyleCount,
           const DWORD* lpStyle) {
    CreatePen(nPenStyle, nWidth, pLogBrush, nStyleCount, lpStyle);
}

BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor) {
    const UINT style = UINT(nPenStyle);
    // A negative style becomes a large unsigned value, so this one test rejects both ends of the
    // range.
    if (style > PS_INSIDEFRAME) {
        return FALSE;
    }
    auto pen = std::make_shared<PenData>();
    pen->m_style = style;
    pen->m_width = std::abs(nWidth);
    pen->m_color = crColor;
    return AttachNew(std::move(pen));
}

BOOL CPen::CreatePen(int nPenStyle, int nWidth, const LOGBRUSH* pLogBrush, int nStyleCount,
                     const DWORD* lpStyle) {
    const UINT style = UINT(nPenStyle);
    const UINT type = style & PS_TYPE_MASK;
    const UINT kind = style & PS_STYLE_MASK;
    if (pLogBrush == nullptr || (type != PS_COSMETIC && type != PS_GEOMETRIC) ||
        (style & ~(PS_TYPE_MASK | PS_STYLE_MASK | PS_ENDCAP_MASK | PS_JOIN_MASK)) != 0 ||
        kind > PS_ALTERNATE) {
        return FALSE;
    }
    if (type == PS_COSMETIC && (nWidth != 1 || pLogBrush->lbStyle != BS_SOLID)) {
        return FALSE;
    }
    if (type == PS_GEOMETRIC && kind == PS_ALTERNATE) {
        return FALSE;
    }
    if (pLogBrush->lbStyle != BS_SOLID && pLogBrush->lbStyle != BS_NULL &&
        pLogBrush->lbStyle != BS_HATCHED) {
        return FALSE;
    }
    auto pen = std::make_shared<PenData>(OBJ_EXTPEN);
    if (kind == PS_USERSTYLE) {
        if (nStyleCount <= 0 || nStyleCount > kMaxStyleCount || lpStyle == nullptr) {
            return FALSE;
        }
        DWORD total = 0;
        for (int i = 0; i < nStyleCount; ++i) {
            // With each length at most 65535 and at most 16 of them, the total stays within a
            // DWORD.
            if (lpStyle[i] > 0xFFFF) {
                return FALSE;
            }
            total += lpStyle[i];
        }
        // Single zero lengths are allowed, but a pattern of zeros alone has no period to step
        // through.
        if (total == 0) {
            return FALSE;
        }
        pen->m_userStyle.assign(lpStyle, lpStyle + nStyleCount);
    } else if (nStyleCount != 0) {
        return FALSE;
    }
    // A null brush makes the pen invisible by swapping only the line style for PS_NULL. The type,
    // end cap and join bits survive.
    pen->m_style = pLogBrush->lbStyle == BS_NULL ? (style & ~PS_STYLE_MASK) | PS_NULL : style;
    pen->m_width = std::abs(nWidth);
    pen->m_color = pLogBrush->lbColor;
    return AttachNew(std::move(pen));
}

CPen* CPen::FromHandle(HPEN hPen) {
    return dynamic_cast<CPen*>(CGdiObject::FromHandle(hPen));
}
