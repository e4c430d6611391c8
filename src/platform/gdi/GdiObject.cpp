/*
 * Keeps one process-wide table that gives drawing objects their numeric handles, and ties
 * CGdiObject wrappers to those handles. An object enters through gdi::RegisterObject, is found by
 * gdi::LookupObject and leaves through ::DeleteObject, while shared pointers keep its data alive
 * for whoever still holds one. Wrappers sit in two maps: attached ones, which the table does not
 * own, and temporary ones, which it owns and FromHandle makes on demand. A single non-recursive
 * mutex guards it all, so code holding it must not call a function that locks again.
 */
#include "platform/gdi/GdiObject.h"

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/GdiObjectData.h"
#include "platform/gdi/Palette.h"
#include "platform/gdi/PaletteTable.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/Region.h"

#include <cstring>

#include <cstdint>
#include <mutex>
#include <unordered_map>

IMPLEMENT_DYNAMIC(CGdiObject, CObject)

namespace {

// The object table and the wrapper maps. Never destroyed, so that wrappers
// living in static storage can still let go of their objects at exit.
struct Registry {
    std::mutex mutex;
    // Moves forward with each registration and is never turned back, so a stale handle is looked
    // up as unknown instead of naming a newer object.
    uintptr_t nextHandle = 0x10000;
    std::unordered_map<HGDIOBJ, std::shared_ptr<GdiObjectData>> objects;
    // Not owned: a wrapper takes its own entry out through Detach before it dies, or the pointer
    // here would dangle.
    std::unordered_map<HGDIOBJ, CGdiObject*> permanent;
    std::unordered_map<HGDIOBJ, std::unique_ptr<CGdiObject>> temporary;
};

// Built on first use, so that wrappers made during static initialisation can reach it in whatever
// order the files are initialised.
Registry& TheRegistry() {
    static Registry* registry = new Registry;
    return *registry;
}

// Builds a fresh, unregistered object; nullptr for numbers without a stock object, such as 9 to
// 12, 14 and 16.
std::shared_ptr<GdiObjectData> MakeStockObject(int index) {
    auto brush = [](UINT style, COLORREF color) {
        auto data = std::make_shared<BrushData>();
        data->m_style = style;
        data->m_color = color;
        return std::shared_ptr<GdiObjectData>(data);
    };
    auto pen = [](UINT style, COLORREF color) {
        auto data = std::make_shared<PenData>();
        data->m_style = style;
        data->m_color = color;
        return std::shared_ptr<GdiObjectData>(data);
    };
    auto font = [](LONG height, LONG weight, const char* face) {
        auto data = std::make_shared<FontData>();
        data->m_logFont.lfHeight = height;
        data->m_logFont.lfWeight = weight;
        data->m_logFont.lfCharSet = ANSI_CHARSET;
        data->m_logFont.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
        // The record starts zeroed and the last byte is never written, so the name stays
        // terminated even when it is cut.
        std::strncpy(data->m_logFont.lfFaceName, face, LF_FACESIZE - 1);
        return std::shared_ptr<GdiObjectData>(data);
    };
    switch (index) {
        case SYSTEM_FONT:
            // A positive height is a cell height and a negative one an em height (see DeviceFont):
            // 16 here covers ascent plus descent, while -11 below is an em of 11 units.
            return font(16, FW_BOLD, "System");
        case DEFAULT_GUI_FONT:
            return font(-11, FW_NORMAL, "MS Sans Serif");
        case DEFAULT_PALETTE: {
            auto data = std::make_shared<PaletteData>();
            for (int i = 0; i < STANDARD_PALETTE_SIZE; ++i) {
                const COLORREF c = StandardPaletteColor(i);
                data->m_entries.push_back({GetRValue(c), GetGValue(c), GetBValue(c), 0});
            }
            return std::shared_ptr<GdiObjectData>(data);
        }
        case WHITE_BRUSH:
            return brush(BS_SOLID, RGB(255, 255, 255));
        case LTGRAY_BRUSH:
            return brush(BS_SOLID, RGB(192, 192, 192));
        case GRAY_BRUSH:
            return brush(BS_SOLID, RGB(128, 128, 128));
        case DKGRAY_BRUSH:
            return brush(BS_SOLID, RGB(64, 64, 64));
        case BLACK_BRUSH:
            return brush(BS_SOLID, RGB(0, 0, 0));
        case NULL_BRUSH:
            return brush(BS_NULL, RGB(0, 0, 0));
        case WHITE_PEN:
            return pen(PS_SOLID, RGB(255, 255, 255));
        case BLACK_PEN:
            return pen(PS_SOLID, RGB(0, 0, 0));
        case NULL_PEN:
            return pen(PS_NULL, RGB(0, 0, 0));
        default:
            return nullptr;
    }
}

// One past the highest index, so 18 slots; the unused numbers among them keep a null handle.
constexpr int kStockCount = DEFAULT_GUI_FONT + 1;

// The wrapper class matching an object's type, for temporary wrappers.
std::unique_ptr<CGdiObject> NewWrapperFor(UINT type) {
    // FromHandle calls this with the lock held, so the wrappers' default constructors must not
    // enter the registry.
    switch (type) {
        case OBJ_PEN:
        case OBJ_EXTPEN:
            return std::make_unique<CPen>();
        case OBJ_BRUSH:
            return std::make_unique<CBrush>();
        case OBJ_BITMAP:
            return std::make_unique<CBitmap>();
        case OBJ_FONT:
            return std::make_unique<CFont>();
        case OBJ_REGION:
            return std::make_unique<CRgn>();
        case OBJ_PAL:
            return std::make_unique<CPalette>();
        default:
            return std::make_unique<CGdiObject>();
    }
}

// Removes an object from the table with the temporary wrapper made for it;
// the wrapper is handed back to be destroyed outside the lock.
std::unique_ptr<CGdiObject> RemoveLocked(Registry& r, HGDIOBJ handle) {
    // The caller must hold the mutex, and clears the permanent entry itself. References into the
    // table's entry for this handle are invalid from here on.
    r.objects.erase(handle);
    std::unique_ptr<CGdiObject> wrapper;
    auto it = r.temporary.find(handle);
    if (it != r.temporary.end()) {
        wrapper = std::move(it->second);
        r.temporary.erase(it);
    }
    return wrapper;
}

}  // namespace

namespace gdi {

// Takes the lock itself and needs a non-null object. Handles step by 4: 0x10000, 0x10004, 0x10008
// and so on.
HGDIOBJ RegisterObject(std::shared_ptr<GdiObjectData> object) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    HGDIOBJ handle = reinterpret_cast<HGDIOBJ>(r.nextHandle);
    r.nextHandle += 4;
    // Set before the pointer is moved into the table, since object is empty afterwards.
    object->m_handle = handle;
    r.objects.emplace(handle, std::move(object));
    return handle;
}

// The returned reference keeps the object usable after the lock is released, even if another
// thread deletes the handle meanwhile.
std::shared_ptr<GdiObjectData> LookupObject(HGDIOBJ handle) {
    if (handle == nullptr) {
        return nullptr;
    }
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    auto it = r.objects.find(handle);
    return it != r.objects.end() ? it->second : nullptr;
}

std::shared_ptr<GdiObjectData> StockObject(int index) {
    if (index < 0 || index >= kStockCount) {
        return nullptr;
    }
    // Made once; the table keeps them for the life of the process.
    static HGDIOBJ handles[kStockCount] = {};
    static std::once_flag once;
    std::call_once(once, [] {
        for (int i = 0; i < kStockCount; ++i) {
            if (auto object = MakeStockObject(i)) {
                // Marked before registration, so that no handle to it is ever in the table while
                // DeleteObject would still remove it.
                object->m_stock = true;
                handles[i] = RegisterObject(std::move(object));
            }
        }
    });
    // An index in a gap, such as 14, has a null handle here and so yields nullptr.
    return LookupObject(handles[index]);
}

std::shared_ptr<BitmapData> DefaultBitmap() {
    static std::once_flag once;
    static HGDIOBJ handle = nullptr;
    std::call_once(once, [] {
        auto bitmap = std::make_shared<BitmapData>();
        bitmap->m_image = QImage(1, 1, QImage::Format_Mono);
        bitmap->m_image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
        // A new QImage has uninitialised pixels; index 0 makes the single one black.
        bitmap->m_image.fill(0);
        bitmap->m_bitsPixel = 1;
        bitmap->m_stock = true;
        handle = RegisterObject(bitmap);
    });
    return Lookup<BitmapData>(handle);
}

}  // namespace gdi

// A temporary wrapper only borrows its object, so destroying it must leave the object in the
// table.
CGdiObject::~CGdiObject() {
    if (!m_temporary) {
        DeleteObject();
    }
}

// Tests the wrapper before registering: if Attach refused afterwards, the object would stay in the
// table with no wrapper to delete it.
BOOL CGdiObject::AttachNew(std::shared_ptr<GdiObjectData> object) {
    if (m_hObject != nullptr || m_temporary) {
        return FALSE;
    }
    return Attach(gdi::RegisterObject(std::move(object)));
}

BOOL CGdiObject::Attach(HGDIOBJ hObject) {
    if (hObject == nullptr || m_hObject != nullptr || m_temporary) {
        return FALSE;
    }
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    // Checked under the same lock as the insertion, so the object cannot be deleted between the
    // two.
    if (r.objects.count(hObject) == 0) {
        return FALSE;
    }
    // Several wrappers may hold one object (stock objects above all);
    // FromHandle answers with the latest.
    r.permanent[hObject] = this;
    m_hObject = hObject;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
    HGDIOBJ handle = m_hObject;
    if (handle != nullptr && !m_temporary) {
        Registry& r = TheRegistry();
        std::lock_guard lock(r.mutex);
        // Another wrapper may have attached the same handle later. If A and then B hold one stock
        // brush, detaching A must leave B's entry alone.
        if (auto it = r.permanent.find(handle); it != r.permanent.end() && it->second == this) {
            r.permanent.erase(it);
        }
    }
    m_hObject = nullptr;
    return handle;
}

BOOL CGdiObject::DeleteObject() {
    if (m_hObject == nullptr) {
        return FALSE;
    }
    // Detach comes first, as it releases the lock that ::DeleteObject takes again. On a temporary
    // wrapper of an ordinary object this call destroys the wrapper itself, so no member may be
    // touched afterwards.
    return ::DeleteObject(Detach());
}

// Fails for an unused index or when this wrapper already holds an object. Deleting the wrapper
// later leaves the stock object in place.
BOOL CGdiObject::CreateStockObject(int index) {
    auto object = gdi::StockObject(index);
    return object != nullptr && Attach(object->m_handle);
}

UINT CGdiObject::GetObjectType() const {
    return ::GetObjectType(m_hObject);
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ hObject) {
    if (hObject == nullptr) {
        return nullptr;
    }
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    // Attached wrappers are searched first, so one attached after a temporary wrapper was made
    // takes precedence over it.
    if (auto it = r.permanent.find(hObject); it != r.permanent.end()) {
        return it->second;
    }
    if (auto it = r.temporary.find(hObject); it != r.temporary.end()) {
        return it->second.get();
    }
    auto object = r.objects.find(hObject);
    if (object == r.objects.end()) {
        return nullptr;
    }
    std::unique_ptr<CGdiObject> wrapper = NewWrapperFor(object->second->m_type);
    // Must be set before the wrapper can be destroyed; otherwise its destructor would delete an
    // object it only borrows.
    wrapper->m_temporary = true;
    wrapper->m_hObject = hObject;
    // The wrapper lives on the heap, so this pointer stays valid when ownership moves into the map
    // and when the map rehashes.
    CGdiObject* result = wrapper.get();
    r.temporary.emplace(hObject, std::move(wrapper));
    return result;
}

void CGdiObject::DeleteTempMap() {
    // Declared outside the locked block, so the wrappers are destroyed after the mutex is
    // released. Pointers obtained from FromHandle for temporary wrappers are invalid afterwards;
    // the objects themselves remain.
    std::unordered_map<HGDIOBJ, std::unique_ptr<CGdiObject>> doomed;
    Registry& r = TheRegistry();
    {
        std::lock_guard lock(r.mutex);
        doomed.swap(r.temporary);
    }
}

HGDIOBJ GetStockObject(int index) {
    auto object = gdi::StockObject(index);
    return object != nullptr ? object->m_handle : nullptr;
}

BOOL DeleteObject(HGDIOBJ hObject) {
    if (hObject == nullptr) {
        return FALSE;
    }
    Registry& r = TheRegistry();
    std::unique_ptr<CGdiObject> temporaryWrapper;
    std::shared_ptr<GdiObjectData> object;  // released after the lock
    {
        std::lock_guard lock(r.mutex);
        auto it = r.objects.find(hObject);
        if (it == r.objects.end()) {
            return FALSE;
        }
        // Success without any change, so callers can treat stock handles like their own.
        if (it->second->m_stock) {
            return TRUE;
        }
        // Copied before RemoveLocked erases the entry that the iterator points to. If a device
        // context still shares the data, dropping this reference does not free it.
        object = it->second;
        temporaryWrapper = RemoveLocked(r, hObject);
        r.permanent.erase(hObject);
    }
    return TRUE;
}

DWORD GetObjectType(HGDIOBJ hObject) {
    auto object = gdi::LookupObject(hObject);
    return object != nullptr ? object->m_type : 0;
}
