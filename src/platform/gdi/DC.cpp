// Creation, saved states, selected objects and drawing attributes of CDC.

#include "platform/gdi/DC.h"

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DCImpl.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/PaletteTable.h"
#include "platform/gdi/Pen.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <unordered_map>
#include <utility>

IMPLEMENT_DYNAMIC(CDC, CObject)

namespace {

// Pen, brush and font must be set from the start, because Pen(), Source() and SelectHandle()
// dereference them without a null test. The bitmap is left to CreateCompatibleDC.
DcState DefaultState() {
    DcState state;
    state.pen = std::static_pointer_cast<PenData>(gdi::StockObject(BLACK_PEN));
    state.brush = std::static_pointer_cast<BrushData>(gdi::StockObject(WHITE_BRUSH));
    state.font = std::static_pointer_cast<FontData>(gdi::StockObject(SYSTEM_FONT));
    return state;
}

// The live contexts by handle, for the functions that take an HDC.
struct ContextTable {
    // Guards the map only, not the contexts it points to.
    std::mutex mutex;
    std::unordered_map<HDC, CDC*> contexts;
};

ContextTable& Contexts() {
    // Never deleted, so a context destroyed during static destruction can still remove its entry.
    static ContextTable* table = new ContextTable;
    return *table;
}

void Enter(HDC handle, CDC* dc) {
    ContextTable& table = Contexts();
    std::lock_guard lock(table.mutex);
    table.contexts[handle] = dc;
}

void Leave(HDC handle) {
    // Lets the destructor run for a context that was never created or is already deleted.
    if (handle == nullptr) {
        return;
    }
    ContextTable& table = Contexts();
    std::lock_guard lock(table.mutex);
    table.contexts.erase(handle);
}

// The dash patterns of the predefined styles, in pixels.
std::vector<int> PredefinedRuns(UINT style) {
    // Lengths alternate between drawn and skipped: PS_DASH draws 18 and skips 6. Styles not
    // listed, such as PS_SOLID, have no runs.
    switch (style) {
        case PS_DASH:
            return {18, 6};
        case PS_DOT:
            return {3, 3};
        case PS_DASHDOT:
            return {9, 6, 3, 6};
        case PS_DASHDOTDOT:
            return {9, 3, 3, 3, 3, 3};
        case PS_ALTERNATE:
            return {1, 1};
        default:
            return {};
    }
}

}  // namespace

// --- Impl -------------------------------------------------------------------

QImage* CDC::Impl::Surface() const {
    // A memory context draws on its selected bitmap, any other on the attached image.
    // CreateScreenDC sets neither, so callers must be ready for nullptr.
    if (memory) {
        return state.bitmap != nullptr ? &state.bitmap->m_image : nullptr;
    }
    return external;
}

bool CDC::Impl::SurfaceBottomUp() const {
    return memory && state.bitmap != nullptr && state.bitmap->m_bottomUp;
}

COLORREF CDC::Impl::Resolve(COLORREF color) const {
    // A top byte of 1 marks a palette index in the low 16 bits: 0x01000005 is entry 5 of the
    // selected palette, and an index past its end gives black. Without a palette the value goes to
    // ResolveColor like other colours.
    if ((color >> 24) == 0x01 && state.palette != nullptr) {
        const UINT index = color & 0xFFFF;
        if (index >= state.palette->m_entries.size()) {
            return RGB(0, 0, 0);
        }
        const PALETTEENTRY& entry = state.palette->m_entries[index];
        return RGB(entry.peRed, entry.peGreen, entry.peBlue);
    }
    return ResolveColor(color);
}

QRect CDC::Impl::SurfaceRect() const {
    const QImage* surface = Surface();
    return surface != nullptr ? surface->rect() : QRect();
}

QRegion CDC::Impl::EffectiveClip() const {
    QRegion region(SurfaceRect());
    // No clip and an empty clip differ: the first leaves the whole surface, the second nothing.
    if (state.clip.has_value()) {
        region &= *state.clip;
    }
    return region;
}

POINT CDC::Impl::ToDevice(POINT logical) const {
    POINT device = state.mapping.ToDevice(logical);
    // Extreme coordinates are pinned after mapping, so later arithmetic such as the right - 1 in
    // DeviceRect works on bounded values.
    device.x = std::clamp(device.x, -kDeviceLimit, kDeviceLimit);
    device.y = std::clamp(device.y, -kDeviceLimit, kDeviceLimit);
    return device;
}

QRect CDC::Impl::DeviceRect(int x1, int y1, int x2, int y2) const {
    const POINT a = ToDevice(x1, y1);
    const POINT b = ToDevice(x2, y2);
    // A mapping may flip an axis, so the corners are sorted first. The right and bottom edges are
    // exclusive but this QRect constructor takes inclusive corners, hence the - 1: device x of 10
    // and 20 covers pixels 10 to 19. Equal corners give an empty rectangle.
    const int left = std::min(a.x, b.x);
    const int right = std::max(a.x, b.x);
    const int top = std::min(a.y, b.y);
    const int bottom = std::max(a.y, b.y);
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// Translates the selected pen into device terms. A null pen returns the untouched defaults, a thin
// pen sets only its dash runs, and a wide pen sets its width and, if geometric, also caps, joins
// and runs.
PenGeometry CDC::Impl::Pen() const {
    PenGeometry geometry;
    const PenData& pen = *state.pen;
    const UINT style = pen.Style();
    if (style == PS_NULL) {
        return geometry;
    }
    geometry.visible = true;
    // The horizontal scale alone sets the width, and its sign is dropped because a mirrored
    // mapping makes it negative.
    const double scale = std::fabs(state.mapping.ScaleX());
    const double width = pen.IsCosmetic() ? 1.0 : pen.m_width * scale;
    // A width of 1.4 rounds to 1 and is thin; 1.5 rounds to 2 and is wide. Width 0 is thin too.
    geometry.thin = std::lround(width) <= 1;
    if (geometry.thin) {
        if (style == PS_USERSTYLE) {
            // Cosmetic lengths are pixels, geometric ones logical units.
            const double unit = pen.IsGeometric() ? scale : 1.0;
            for (DWORD length : pen.m_userStyle) {
                geometry.runs.push_back(int(std::lround(length * unit)));
            }
        } else {
            geometry.runs = PredefinedRuns(style);
        }
        return geometry;
    }
    geometry.width = width;
    if (!pen.IsGeometric()) {
        // A wide pen of the simple kind is solid, with round ends and joins.
        return geometry;
    }
    geometry.endCap = pen.m_style & PS_ENDCAP_MASK;
    geometry.join = pen.m_style & PS_JOIN_MASK;
    if (style == PS_USERSTYLE) {
        for (DWORD length : pen.m_userStyle) {
            // User lengths are logical units here: a length of 5 at scale 2 becomes 10 pixels.
            geometry.runs.push_back(int(std::lround(length * scale)));
        }
    } else {
        // The predefined dashes of a wide pen grow with its width.
        for (int run : PredefinedRuns(style)) {
            // At a width of 3 pixels, PS_DASH becomes 54 drawn and 18 skipped.
            geometry.runs.push_back(int(std::lround(run * width)));
        }
    }
    return geometry;
}

// Colours are resolved on each call, not when they are set, so a palette-indexed colour follows
// the palette selected at that moment.
gdi::PaintSource CDC::Impl::Source() const {
    gdi::PaintSource source;
    source.pen = gdi::RgbFromColorRef(Resolve(state.pen->m_color));
    source.background = gdi::RgbFromColorRef(Resolve(state.bkColor));
    source.opaque = state.bkMode == OPAQUE;
    source.rop2 = state.rop2;
    source.brushStyle = state.brush->m_style;
    source.brush = gdi::RgbFromColorRef(Resolve(state.brush->m_color));
    source.hatch = state.brush->m_hatch;
    return source;
}

// Moves this context's claim from the old bitmap to the new one. m_selectedIn names the single
// context holding a bitmap; stock bitmaps are never claimed, so several contexts can hold one at
// once.
void CDC::Impl::TakeBitmap(const std::shared_ptr<BitmapData>& bitmap) {
    // Reselecting the held bitmap must leave its claim in place.
    if (bitmap == state.bitmap) {
        return;
    }
    ReleaseBitmap();
    if (bitmap != nullptr && !bitmap->m_stock) {
        bitmap->m_selectedIn.store(this);
    }
    state.bitmap = bitmap;
}

void CDC::Impl::ReleaseBitmap() {
    if (state.bitmap != nullptr) {
        const void* self = this;
        // Clears the claim only if it still names this context, so a bitmap claimed elsewhere is
        // left alone. state.bitmap stays set; the callers replace it or discard the state.
        state.bitmap->m_selectedIn.compare_exchange_strong(self, nullptr);
    }
}

int RegionKind(const QRegion& region) {
    // Tested first because an empty region has no rectangles and would otherwise count as complex.
    if (region.isEmpty()) {
        return NULLREGION;
    }
    return region.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

// --- creation -----------------------------------------------------------------

CDC::CDC() : m_impl(std::make_unique<Impl>()) {
    m_impl->state = DefaultState();
}

CDC::~CDC() {
    // Unregistering comes first, so FromHandle no longer finds a context that is being taken down.
    // Releasing the claim then lets another context select the bitmap.
    Leave(m_hDC);
    m_impl->ReleaseBitmap();
}

CDC* CDC::FromHandle(HDC hDC) {
    if (hDC == nullptr) {
        return nullptr;
    }
    ContextTable& table = Contexts();
    std::lock_guard lock(table.mutex);
    auto it = table.contexts.find(hDC);
    // The lock ends with this return and the pointer keeps nothing alive, so the caller must
    // ensure that the context outlives its use.
    return it != table.contexts.end() ? it->second : nullptr;
}

BOOL CDC::CreateScreenDC() {
    if (m_hDC != nullptr) {
        return FALSE;
    }
    m_impl->information = true;
    // The handle is the address of the Impl, which makes it unique among live contexts. The Impl
    // must therefore stay in place while the handle is registered.
    m_hDC = reinterpret_cast<HDC>(m_impl.get());
    Enter(m_hDC, this);
    return TRUE;
}

BOOL CDC::CreateCompatibleDC(CDC* /*pDC*/) {
    if (m_hDC != nullptr) {
        return FALSE;
    }
    m_impl->memory = true;
    // A memory context needs a bitmap at once, since SelectHandle reads the previous bitmap's
    // handle without a null test.
    m_impl->state.bitmap = gdi::DefaultBitmap();
    m_hDC = reinterpret_cast<HDC>(m_impl.get());
    Enter(m_hDC, this);
    return TRUE;
}

BOOL CDC::AttachImage(QImage* image) {
    // Monochrome images are refused here; that depth is drawn on only through a selected bitmap.
    if (m_hDC != nullptr || image == nullptr || image->isNull() ||
        !gdi::IsSupportedFormat(image->format()) || image->format() == QImage::Format_Mono) {
        return FALSE;
    }
    m_impl->memory = false;
    // Only the pointer is kept, so the image must outlive its use by this context.
    m_impl->external = image;
    m_hDC = reinterpret_cast<HDC>(m_impl.get());
    Enter(m_hDC, this);
    return TRUE;
}

BOOL CDC::DeleteDC() {
    if (m_hDC == nullptr) {
        return FALSE;
    }
    // The handle and the bitmap claim both use the address of the Impl, so both are withdrawn
    // before it is destroyed. The fresh Impl drops saved states and attributes and lets this
    // object be created again.
    Leave(m_hDC);
    m_impl->ReleaseBitmap();
    m_impl = std::make_unique<Impl>();
    m_impl->state = DefaultState();
    m_hDC = nullptr;
    return TRUE;
}

QImage* CDC::GetSurfaceImage() const {
    return m_impl->Surface();
}

// --- saved states ---------------------------------------------------------------

int CDC::SaveDC() {
    // The copy shares pens, brushes, fonts and bitmaps by pointer, which keeps their data alive
    // while saved. The depth returned is the 1-based number RestoreDC accepts.
    m_impl->saved.push_back(m_impl->state);
    return int(m_impl->saved.size());
}

BOOL CDC::RestoreDC(int nSavedDC) {
    const int depth = int(m_impl->saved.size());
    // Negative numbers count back from the latest: with 3 states saved, -1 gives index 2, while 1
    // gives index 0.
    const int index = nSavedDC < 0 ? depth + nSavedDC : nSavedDC - 1;
    if (nSavedDC == 0 || index < 0 || index >= depth) {
        return FALSE;
    }
    // Moved out before the resize destroys its slot. The resize also drops the states saved later:
    // with 3 saved, restoring number 2 leaves 1.
    DcState restored = std::move(m_impl->saved[size_t(index)]);
    m_impl->saved.resize(size_t(index));
    const std::shared_ptr<BitmapData> bitmap = restored.bitmap;
    m_impl->ReleaseBitmap();
    m_impl->state = std::move(restored);
    // The restored state names a bitmap it may no longer have a claim on. Clearing the field first
    // keeps TakeBitmap from seeing the same bitmap and returning before it sets the claim.
    m_impl->state.bitmap = nullptr;
    m_impl->TakeBitmap(bitmap);
    return TRUE;
}

// --- selected objects --------------------------------------------------------------

namespace {

// Selects an object into a state; the previous handle of its kind, or
// nullptr when it cannot be selected.
HGDIOBJ SelectHandle(CDC::Impl& impl, HGDIOBJ handle) {
    const std::shared_ptr<GdiObjectData> object = gdi::LookupObject(handle);
    if (object == nullptr) {
        return nullptr;
    }
    DcState& state = impl.state;
    switch (object->m_type) {
        case OBJ_PEN:
        case OBJ_EXTPEN: {
            // Read before the assignment, which may release the last reference to the old pen.
            HGDIOBJ previous = state.pen->m_handle;
            state.pen = std::static_pointer_cast<PenData>(object);
            return previous;
        }
        case OBJ_BRUSH: {
            HGDIOBJ previous = state.brush->m_handle;
            state.brush = std::static_pointer_cast<BrushData>(object);
            return previous;
        }
        case OBJ_FONT: {
            HGDIOBJ previous = state.font->m_handle;
            state.font = std::static_pointer_cast<FontData>(object);
            return previous;
        }
        case OBJ_BITMAP: {
            auto bitmap = std::static_pointer_cast<BitmapData>(object);
            const void* owner = bitmap->m_selectedIn.load();
            // Bitmaps go only into memory contexts, and not while another context holds them. One
            // already held here passes and its own handle comes back as the previous one.
            if (!impl.memory || (owner != nullptr && owner != &impl)) {
                return nullptr;
            }
            HGDIOBJ previous = state.bitmap->m_handle;
            impl.TakeBitmap(bitmap);
            return previous;
        }
        default:
            return nullptr;
    }
}

}  // namespace

CPen* CDC::SelectObject(CPen* pPen) {
    if (pPen == nullptr) {
        return nullptr;
    }
    return CPen::FromHandle(static_cast<HPEN>(SelectHandle(*m_impl, pPen->m_hObject)));
}

CBrush* CDC::SelectObject(CBrush* pBrush) {
    if (pBrush == nullptr) {
        return nullptr;
    }
    return CBrush::FromHandle(static_cast<HBRUSH>(SelectHandle(*m_impl, pBrush->m_hObject)));
}

CBitmap* CDC::SelectObject(CBitmap* pBitmap) {
    if (pBitmap == nullptr) {
        return nullptr;
    }
    return CBitmap::FromHandle(static_cast<HBITMAP>(SelectHandle(*m_impl, pBitmap->m_hObject)));
}

CGdiObject* CDC::SelectObject(CGdiObject* pObject) {
    if (pObject == nullptr) {
        return nullptr;
    }
    // SelectHandle goes by the type stored in the object, so this overload takes whichever kinds
    // its switch handles.
    return CGdiObject::FromHandle(SelectHandle(*m_impl, pObject->m_hObject));
}

CGdiObject* CDC::SelectStockObject(int nIndex) {
    return CGdiObject::FromHandle(SelectHandle(*m_impl, ::GetStockObject(nIndex)));
}

CFont* CDC::SelectObject(CFont* pFont) {
    if (pFont == nullptr) {
        return nullptr;
    }
    return CFont::FromHandle(static_cast<HFONT>(SelectHandle(*m_impl, pFont->m_hObject)));
}

CFont* CDC::GetCurrentFont() const {
    return CFont::FromHandle(static_cast<HFONT>(m_impl->state.font->m_handle));
}

CPen* CDC::GetCurrentPen() const {
    return CPen::FromHandle(static_cast<HPEN>(m_impl->state.pen->m_handle));
}

CBrush* CDC::GetCurrentBrush() const {
    return CBrush::FromHandle(static_cast<HBRUSH>(m_impl->state.brush->m_handle));
}

CBitmap* CDC::GetCurrentBitmap() const {
    const auto& bitmap = m_impl->state.bitmap;
    // Only the bitmap needs a null test, as contexts other than memory ones have none; pen, brush
    // and font are set from construction.
    return bitmap != nullptr ? CBitmap::FromHandle(static_cast<HBITMAP>(bitmap->m_handle))
                             : nullptr;
}

// --- attributes ----------------------------------------------------------------------

COLORREF CDC::SetTextColor(COLORREF crColor) {
    return std::exchange(m_impl->state.textColor, crColor);
}

COLORREF CDC::GetTextColor() const {
    return m_impl->state.textColor;
}

COLORREF CDC::SetBkColor(COLORREF crColor) {
    // Stored as given; a palette index in it is looked up later by Resolve().
    return std::exchange(m_impl->state.bkColor, crColor);
}

COLORREF CDC::GetBkColor() const {
    return m_impl->state.bkColor;
}

int CDC::SetBkMode(int nBkMode) {
    if (nBkMode != OPAQUE && nBkMode != TRANSPARENT) {
        // 0 is neither mode, so it tells a refusal apart from a previous mode.
        return 0;
    }
    return std::exchange(m_impl->state.bkMode, nBkMode);
}

int CDC::GetBkMode() const {
    return m_impl->state.bkMode;
}

int CDC::SetROP2(int nDrawMode) {
    // The modes are contiguous from 1 to 16, so a range test is enough and 0 is free to mean
    // refusal.
    if (nDrawMode < R2_BLACK || nDrawMode > R2_WHITE) {
        return 0;
    }
    return std::exchange(m_impl->state.rop2, nDrawMode);
}

int CDC::GetROP2() const {
    return m_impl->state.rop2;
}

int CDC::SetPolyFillMode(int nPolyFillMode) {
    // A refused value leaves the current fill mode as it was.
    if (nPolyFillMode != ALTERNATE && nPolyFillMode != WINDING) {
        return 0;
    }
    return std::exchange(m_impl->state.polyFillMode, nPolyFillMode);
}

int CDC::GetPolyFillMode() const {
    return m_impl->state.polyFillMode;
}
