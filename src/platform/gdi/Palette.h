#pragma once
// Logical palettes: tables of colours that PALETTEINDEX colours refer to
// while the palette is selected into a context. The display is no palette
// device: realising a palette changes nothing on the screen.

#include "platform/gdi/GdiObject.h"

class CPalette : public CGdiObject {
    DECLARE_DYNAMIC(CPalette)
public:
    CPalette() = default;

    // palNumEntries entries from 1 up (the version is not checked).
    BOOL CreatePalette(const LOGPALETTE* lpLogPalette);
    int GetEntryCount() const;
    // These copy entries from nStartIndex on, as many as exist: the count.
    UINT GetPaletteEntries(UINT nStartIndex, UINT nNumEntries, PALETTEENTRY* lpPaletteColors) const;
    UINT SetPaletteEntries(UINT nStartIndex, UINT nNumEntries, const PALETTEENTRY* lpPaletteColors);
    void AnimatePalette(UINT nStartIndex, UINT nNumEntries, const PALETTEENTRY* lpPaletteColors);
    // The entry nearest the colour (least squared RGB distance, the first of
    // equals); CLR_INVALID without entries.
    UINT GetNearestPaletteIndex(COLORREF crColor) const;
    // New entries are black.
    BOOL ResizePalette(UINT nNumEntries);

    operator HPALETTE() const { return static_cast<HPALETTE>(m_hObject); }
    static CPalette* FromHandle(HPALETTE hPalette);
};
