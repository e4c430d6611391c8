/*
 * Keeps a palette's colours in a PaletteData object that CPalette reaches through its handle, and
 * selects such objects into a CDC. Each operation looks the handle up first and reports failure or
 * does nothing when no palette is found. A context's state holds the looked-up object itself, with
 * null standing for the default palette.
 */
#include "platform/gdi/Palette.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/DCImpl.h"
#include "platform/gdi/GdiObjectData.h"

#include <algorithm>
#include <cstdint>

IMPLEMENT_DYNAMIC(CPalette, CGdiObject)

BOOL CPalette::CreatePalette(const LOGPALETTE* lpLogPalette) {
    if (lpLogPalette == nullptr || lpLogPalette->palNumEntries == 0) {
        return FALSE;
    }
    auto palette = std::make_shared<PaletteData>();
    // The entries are copied, so the caller may free its LOGPALETTE afterwards.
    palette->m_entries.assign(lpLogPalette->palPalEntry,
                              lpLogPalette->palPalEntry + lpLogPalette->palNumEntries);
    return AttachNew(std::move(palette));
}

int CPalette::GetEntryCount() const {
    auto palette = gdi::Lookup<PaletteData>(m_hObject);
    return palette != nullptr ? int(palette->m_entries.size()) : 0;
}

UINT CPalette::GetPaletteEntries(UINT nStartIndex, UINT nNumEntries,
                                 PALETTEENTRY* lpPaletteColors) const {
    auto palette = gdi::Lookup<PaletteData>(m_hObject);
    if (palette == nullptr || lpPaletteColors == nullptr ||
        nStartIndex >= palette->m_entries.size()) {
        return 0;
    }
    // The start index was checked to be below the size, so this unsigned subtraction cannot wrap.
    // With 16 entries, start 10 and a request for 20, 6 are copied.
    const UINT count = std::min<UINT>(nNumEntries, UINT(palette->m_entries.size()) - nStartIndex);
    std::copy_n(palette->m_entries.begin() + nStartIndex, count, lpPaletteColors);
    return count;
}

UINT CPalette::SetPaletteEntries(UINT nStartIndex, UINT nNumEntries,
                                 const PALETTEENTRY* lpPaletteColors) {
    auto palette = gdi::Lookup<PaletteData>(m_hObject);
    if (palette == nullptr || lpPaletteColors == nullptr ||
        nStartIndex >= palette->m_entries.size()) {
        return 0;
    }
    // The palette never grows here: entries past its end are ignored, and the returned count tells
    // the caller how many were taken.
    const UINT count = std::min<UINT>(nNumEntries, UINT(palette->m_entries.size()) - nStartIndex);
    std::copy_n(lpPaletteColors, count, palette->m_entries.begin() + nStartIndex);
    return count;
}

void CPalette::AnimatePalette(UINT nStartIndex, UINT nNumEntries,
                              const PALETTEENTRY* lpPaletteColors) {
    // With no hardware palette to animate, this is a plain replacement of entries whose count is
    // dropped.
    SetPaletteEntries(nStartIndex, nNumEntries, lpPaletteColors);
}

UINT CPalette::GetNearestPaletteIndex(COLORREF crColor) const {
    auto palette = gdi::Lookup<PaletteData>(m_hObject);
    if (palette == nullptr || palette->m_entries.empty()) {
        return CLR_INVALID;
    }
    UINT best = 0;
    int64_t bestDistance = INT64_MAX;
    for (size_t i = 0; i < palette->m_entries.size(); ++i) {
        const PALETTEENTRY& e = palette->m_entries[i];
        const int64_t dr = int64_t(e.peRed) - GetRValue(crColor);
        const int64_t dg = int64_t(e.peGreen) - GetGValue(crColor);
        const int64_t db = int64_t(e.peBlue) - GetBValue(crColor);
        const int64_t distance = dr * dr + dg * dg + db * db;
        // The strict comparison keeps the lowest index among equally near entries. An exact match
        // has distance 0, which no later entry can beat.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = UINT(i);
        }
    }
    return best;
}

BOOL CPalette::ResizePalette(UINT nNumEntries) {
    auto palette = gdi::Lookup<PaletteData>(m_hObject);
    if (palette == nullptr || nNumEntries == 0) {
        return FALSE;
    }
    // Growing keeps the old entries and shrinking drops those at the end. The object is changed in
    // place under the same handle, so a context that has it selected works with the new size.
    palette->m_entries.resize(nNumEntries, PALETTEENTRY{0, 0, 0, 0});
    return TRUE;
}

CPalette* CPalette::FromHandle(HPALETTE hPalette) {
    // The cast gives nullptr when the handle belongs to another kind of object.
    return dynamic_cast<CPalette*>(CGdiObject::FromHandle(hPalette));
}

// --- the palette of a context ---------------------------------------------------

CPalette* CDC::SelectPalette(CPalette* pPalette, BOOL /*bForceBackground*/) {
    // A null or empty palette leaves the context's selection as it was, and nullptr tells the
    // caller so.
    if (pPalette == nullptr) {
        return nullptr;
    }
    auto palette = gdi::Lookup<PaletteData>(pPalette->m_hObject);
    if (palette == nullptr) {
        return nullptr;
    }
    // Read before the state is overwritten, since it is derived from that state. The caller can
    // pass the result back to SelectPalette to restore the earlier palette.
    CPalette* previous = GetCurrentPalette();
    // The default palette selects the colour table.
    m_impl->state.palette = palette->m_stock ? nullptr : palette;
    return previous;
}

UINT CDC::RealizePalette() {
    // The result is the number of entries remapped, which is none here.
    return 0;
}

CPalette* CDC::GetCurrentPalette() const {
    const auto& palette = m_impl->state.palette;
    // The null state is turned back into the stock object, so callers get a palette they can
    // select again.
    HGDIOBJ handle = palette != nullptr ? palette->m_handle : ::GetStockObject(DEFAULT_PALETTE);
    return CPalette::FromHandle(static_cast<HPALETTE>(handle));
}
