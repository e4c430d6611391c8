#pragma once
// The objects behind GDI handles, shared by the wrappers (CPen, CBrush,
// CBitmap) and the device contexts that select them. A device context holds
// its selected objects by reference, so that an object deleted while selected
// stays usable until it is deselected.

#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/TextTypes.h"

#include <QImage>
#include <QRegion>
#include <atomic>
#include <memory>
#include <vector>

struct GdiObjectData {
    explicit GdiObjectData(UINT type) : m_type(type) {}
    virtual ~GdiObjectData() = default;
    GdiObjectData(const GdiObjectData&) = delete;
    GdiObjectData& operator=(const GdiObjectData&) = delete;

    UINT m_type;                 // OBJ_PEN, OBJ_BRUSH, ...
    bool m_stock = false;        // stock objects cannot be deleted
    HGDIOBJ m_handle = nullptr;  // issued by the object table
};

struct PenData : GdiObjectData {
    // OBJ_PEN for CreatePen's pens, OBJ_EXTPEN for the extended form.
    explicit PenData(UINT type = OBJ_PEN) : GdiObjectData(type) {}
    UINT m_style = PS_SOLID;  // style | end cap | join | type
    int m_width = 0;          // logical units; 0 always one device pixel
    COLORREF m_color = 0;
    std::vector<DWORD> m_userStyle;  // PS_USERSTYLE: on, off, on, ... lengths

    UINT Style() const { return m_style & PS_STYLE_MASK; }
    bool IsGeometric() const { return (m_style & PS_TYPE_MASK) == PS_GEOMETRIC; }
    // An extended cosmetic pen: one pixel wide under every mapping.
    bool IsCosmetic() const { return m_type == OBJ_EXTPEN && !IsGeometric(); }
};

struct BrushData : GdiObjectData {
    BrushData() : GdiObjectData(OBJ_BRUSH) {}
    UINT m_style = BS_SOLID;
    COLORREF m_color = 0;
    int m_hatch = 0;
};

struct BitmapData : GdiObjectData {
    BitmapData() : GdiObjectData(OBJ_BITMAP) {}
    // Format_RGB32 (32 bit), Format_RGB888 (24 bit) or Format_Mono (1 bit);
    // a DIB section's image is its memory as the program sees it:
    // Format_RGB32, Format_BGR888, Format_RGB555 or Format_Indexed8, rows
    // in memory order. The image is never copied shallowly, so that its
    // bits stay where the program was told they are.
    QImage m_image;
    WORD m_bitsPixel = 32;
    // A DIB section with a positive height: the image's first row is the
    // bottom row of the picture.
    bool m_bottomUp = false;
    bool m_dibSection = false;
    // The device context the bitmap is selected into, if any: a bitmap can
    // be selected into one memory context at a time.
    std::atomic<const void*> m_selectedIn{nullptr};
};

struct FontData : GdiObjectData {
    FontData() : GdiObjectData(OBJ_FONT) {}
    LOGFONT m_logFont{};
};

// A region in the units of whoever made it (device pixels when it clips).
struct RegionData : GdiObjectData {
    RegionData() : GdiObjectData(OBJ_REGION) {}
    QRegion m_region;
};

struct PaletteData : GdiObjectData {
    PaletteData() : GdiObjectData(OBJ_PAL) {}
    std::vector<PALETTEENTRY> m_entries;
};

namespace gdi {

// Enters an object into the table and returns its new handle.
HGDIOBJ RegisterObject(std::shared_ptr<GdiObjectData> object);
// The object of a handle, or nullptr for an unknown or deleted handle.
std::shared_ptr<GdiObjectData> LookupObject(HGDIOBJ handle);
template <class T>
std::shared_ptr<T> Lookup(HGDIOBJ handle) {
    return std::dynamic_pointer_cast<T>(LookupObject(handle));
}
// The stock object of an index (WHITE_BRUSH ...), or nullptr.
std::shared_ptr<GdiObjectData> StockObject(int index);
// The 1 x 1 monochrome bitmap a new memory context starts with.
std::shared_ptr<BitmapData> DefaultBitmap();

}  // namespace gdi
