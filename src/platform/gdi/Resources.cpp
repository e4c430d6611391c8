/*
 * Keeps the process's resources in one registry behind a mutex and turns ids into strings,
 * bitmaps, icons and cursors. The Add functions check their input and copy it into a module's
 * tables. The Load functions settle on a module, search it and its parents through Find, and build
 * the result from a copy once the lock is released. Icons and cursors go through a second table,
 * where each load issues a handle of its own for a shared image. The current module is an atomic
 * outside the lock, and the program's module fills it on first use.
 */
#include "platform/gdi/Resources.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/DibSection.h"
#include "platform/gdi/GdiObjectData.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// One module's tables, each keyed by resource id. Icons and cursors are held as shared pointers to
// const images, so a replaced resource lives on in the handles already issued for it.
struct Module {
    std::string name;
    HINSTANCE parent = nullptr;
    std::map<UINT, std::string> strings;
    std::map<UINT, std::vector<uint8_t>> bitmaps;  // packed DIBs, checked
    std::map<UINT, std::shared_ptr<const gdi::IconImage>> icons;
    std::map<UINT, std::shared_ptr<const gdi::IconImage>> cursors;
};

// All modules and the live icon handles. Never destroyed, so that static
// objects may still load resources at exit.
struct Registry {
    std::mutex mutex;
    // Modules are only appended, which keeps a handle valid once given out; removing or reordering
    // entries would make existing handles name other modules.
    std::vector<std::unique_ptr<Module>> modules;  // handle: index + 1
    std::unordered_map<HICON, std::shared_ptr<const gdi::IconImage>> icons;
    // Starts above 0xFFFF, so an issued handle can't equal a system cursor's handle, which is its
    // id (32512 to 32651).
    uintptr_t nextIcon = 0x20000;
};

// Built on the first call, so static objects may enter resources during startup whatever their
// order of construction.
Registry& TheRegistry() {
    static Registry* registry = new Registry;
    return *registry;
}

// Null until the first AfxGetResourceHandle or an explicit set; read through that function, which
// fills it in.
std::atomic<HINSTANCE> g_current{nullptr};

// The caller holds the registry mutex. Null and out-of-range handles give nullptr: with two
// modules only the handles 1 and 2 are valid.
Module* ModuleLocked(Registry& r, HINSTANCE handle) {
    const uintptr_t index = reinterpret_cast<uintptr_t>(handle);
    return index >= 1 && index <= r.modules.size() ? r.modules[index - 1].get() : nullptr;
}

// The offset of one keeps the null handle free to mean "no module": index 0 becomes handle 1.
HINSTANCE HandleOf(size_t index) {
    return reinterpret_cast<HINSTANCE>(uintptr_t(index + 1));
}

// Changes a module under the lock; FALSE for an unknown module.
template <class Change>
BOOL ChangeModule(HINSTANCE module, Change&& change) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    Module* m = ModuleLocked(r, module);
    if (m == nullptr) {
        return FALSE;
    }
    // Runs with the mutex held, and the mutex is not recursive: a change must not call anything
    // that locks the registry again, such as ModuleHandle or LookupIcon.
    change(*m);
    return TRUE;
}

// Call this before taking the registry lock, since AfxGetResourceHandle may have to create the
// program's module, which locks it too.
HINSTANCE ModuleOrCurrent(HINSTANCE module) {
    return module != nullptr ? module : AfxGetResourceHandle();
}

// Looks a resource up in a module and its parents.
template <class Map, class Value = typename Map::mapped_type>
bool Find(HINSTANCE module, Map Module::*table, UINT id, Value& out) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    // A parent chain is short; the bound guards against a cycle.
    for (size_t depth = 0; depth <= r.modules.size(); ++depth) {
        Module* m = ModuleLocked(r, module);
        if (m == nullptr) {
            return false;
        }
        auto it = (m->*table).find(id);
        if (it != (m->*table).end()) {
            // Copied while locked, so the caller's value stays good if another thread replaces the
            // entry. For icons this copies only the shared pointer, for strings and bitmaps the
            // whole content.
            out = it->second;
            return true;
        }
        // A miss moves on to the parent; a null parent ends the search at the next ModuleLocked.
        module = m->parent;
    }
    return false;
}

// Copies the pixels, so the caller's array need not outlive the call. Missing pixels or a side
// outside 1 to 256 give nullptr.
std::shared_ptr<const gdi::IconImage> MakeIcon(const IconResource& icon, bool cursor) {
    if (icon.pixels == nullptr || icon.width <= 0 || icon.height <= 0 || icon.width > 256 ||
        icon.height > 256) {
        return nullptr;
    }
    auto image = std::make_shared<gdi::IconImage>();
    image->image = QImage(icon.width, icon.height, QImage::Format_ARGB32);
    for (int y = 0; y < icon.height; ++y) {
        // The source rows are packed without gaps, while the image is addressed by its own scan
        // lines, hence one copy per row.
        std::memcpy(image->image.scanLine(y), icon.pixels + size_t(y) * size_t(icon.width),
                    size_t(icon.width) * sizeof(uint32_t));
    }
    // An icon's own hotSpot field is ignored: a 32 x 32 icon gets (16, 16).
    image->hotSpot = cursor ? icon.hotSpot : POINT{icon.width / 2, icon.height / 2};
    image->cursor = cursor;
    return image;
}

// Every call makes a new handle, even for an image loaded before, so each load needs its own
// DestroyIcon. The handles run 0x20000, 0x20004 and so on.
HICON IssueIcon(std::shared_ptr<const gdi::IconImage> image) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    HICON handle = reinterpret_cast<HICON>(r.nextIcon);
    r.nextIcon += 4;
    r.icons.emplace(handle, std::move(image));
    return handle;
}

// Shared by LoadIcon, LoadCursor and LoadImage. Only ids are looked up; a name given as text gives
// nullptr.
HICON LoadIconKind(HINSTANCE module, LPCSTR name, bool cursor) {
    if (!IS_INTRESOURCE(name)) {
        return nullptr;
    }
    std::shared_ptr<const gdi::IconImage> image;
    const UINT id = UINT(reinterpret_cast<uintptr_t>(name));
    if (!Find(ModuleOrCurrent(module), cursor ? &Module::cursors : &Module::icons, id, image)) {
        return nullptr;
    }
    return IssueIcon(std::move(image));
}

}  // namespace

namespace gdi {

// The parent counts only when the name is new; for a known name it is ignored and the existing
// handle returned. An unknown parent is stored as null, which ends the lookup chain there.
HINSTANCE ModuleHandle(const char* name, HINSTANCE parent) {
    if (name == nullptr) {
        return nullptr;
    }
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    for (size_t i = 0; i < r.modules.size(); ++i) {
        if (r.modules[i]->name == name) {
            return HandleOf(i);
        }
    }
    auto module = std::make_unique<Module>();
    module->name = name;
    module->parent = ModuleLocked(r, parent) != nullptr ? parent : nullptr;
    r.modules.push_back(std::move(module));
    return HandleOf(r.modules.size() - 1);
}

void ResetResourceModule() {
    g_current.store(ModuleHandle(kProgramModule));
}

void AddStringResources(HINSTANCE module, const StringResource* table, size_t count) {
    if (table == nullptr) {
        return;
    }
    // The whole table goes in under one lock, so no reader sees half of it. An id listed twice
    // keeps its later text.
    ChangeModule(module, [&](Module& m) {
        for (size_t i = 0; i < count; ++i) {
            // A null text is stored as an empty one. The id then counts as found, and lookups no
            // longer fall back to the parent for it.
            m.strings[table[i].id] = table[i].text != nullptr ? table[i].text : "";
        }
    });
}

void SetStringResource(HINSTANCE module, UINT id, const char* text) {
    const StringResource entry{id, text};
    AddStringResources(module, &entry, 1);
}

void ReplaceStringResources(HINSTANCE module, const std::map<UINT, std::string>& texts) {
    ChangeModule(module, [&](Module& m) { m.strings = texts; });
}

std::map<UINT, std::string> StringResourcesOf(HINSTANCE module) {
    std::map<UINT, std::string> texts;
    // Uses ChangeModule only for its lock and handle check; an unknown module leaves the map
    // empty.
    ChangeModule(module, [&](Module& m) { texts = m.strings; });
    return texts;
}

BOOL AddBitmapResource(HINSTANCE module, UINT id, const uint8_t* packedDib, size_t size) {
    if (packedDib == nullptr) {
        return FALSE;
    }
    // Checked in its own aligned copy, where it is read from later.
    std::vector<uint8_t> copy(packedDib, packedDib + size);
    const BITMAPINFO* info = nullptr;
    const void* bits = nullptr;
    if (!SplitPackedDib(copy.data(), copy.size(), &info, &bits)) {
        return FALSE;
    }
    return ChangeModule(module, [&](Module& m) { m.bitmaps[id] = std::move(copy); });
}

namespace {
BOOL AddIconKind(HINSTANCE module, const IconResource& icon, bool cursor) {
    // Built before the lock is taken, so copying the pixels doesn't hold up other threads.
    auto image = MakeIcon(icon, cursor);
    if (image == nullptr) {
        return FALSE;
    }
    return ChangeModule(
        module, [&](Module& m) { (cursor ? m.cursors : m.icons)[icon.id] = std::move(image); });
}
}  // namespace

BOOL AddIconResource(HINSTANCE module, const IconResource& icon) {
    return AddIconKind(module, icon, false);
}

BOOL AddCursorResource(HINSTANCE module, const IconResource& cursor) {
    return AddIconKind(module, cursor, true);
}

bool IsSystemCursorId(UINT id) {
    return id >= kFirstSystemCursor && id <= kLastSystemCursor;
}

// The shared pointer keeps the image alive for the caller even if the handle is destroyed
// meanwhile. System cursor handles are not in the table and give nullptr.
std::shared_ptr<const IconImage> LookupIcon(HICON icon) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    auto it = r.icons.find(icon);
    return it != r.icons.end() ? it->second : nullptr;
}

}  // namespace gdi

HINSTANCE AfxGetResourceHandle() {
    HINSTANCE current = g_current.load();
    if (current == nullptr) {
        gdi::ResetResourceModule();
        current = g_current.load();
    }
    return current;
}

void AfxSetResourceHandle(HINSTANCE module) {
    // Null is ignored, so a CResourceModuleScope made with a null module leaves the current one in
    // place.
    if (module != nullptr) {
        g_current.store(module);
    }
}

// Scopes must end in the reverse order of their start, because each puts back the module it found.
// The setting is shared by all threads, so a scope on one thread also affects loads on the others.
CResourceModuleScope::CResourceModuleScope(HINSTANCE module) : m_previous(AfxGetResourceHandle()) {
    AfxSetResourceHandle(module);
}

CResourceModuleScope::~CResourceModuleScope() {
    AfxSetResourceHandle(m_previous);
}

CString LoadResourceString(UINT id) {
    std::string text;
    if (!Find(AfxGetResourceHandle(), &Module::strings, id, text)) {
        return CString();
    }
    return CString(text.c_str(), int(text.size()));
}

int LoadString(HINSTANCE hInstance, UINT uID, LPSTR lpBuffer, int cchBufferMax) {
    if (lpBuffer == nullptr || cchBufferMax <= 0) {
        return 0;
    }
    std::string text;
    if (!Find(ModuleOrCurrent(hInstance), &Module::strings, uID, text)) {
        lpBuffer[0] = '\0';
        return 0;
    }
    // One byte is kept for the NUL: a 10-byte text with cchBufferMax 4 copies 3 bytes and returns
    // 3. With cchBufferMax 1 only the NUL is written and 0 returned, as for a missing text.
    const size_t length = std::min(text.size(), size_t(cchBufferMax - 1));
    std::memcpy(lpBuffer, text.data(), length);
    lpBuffer[length] = '\0';
    return int(length);
}

HBITMAP LoadBitmap(HINSTANCE hInstance, LPCSTR lpBitmapName) {
    return static_cast<HBITMAP>(LoadImage(hInstance, lpBitmapName, IMAGE_BITMAP, 0, 0, 0));
}

HICON LoadIcon(HINSTANCE hInstance, LPCSTR lpIconName) {
    return LoadIconKind(hInstance, lpIconName, false);
}

HCURSOR LoadCursor(HINSTANCE hInstance, LPCSTR lpCursorName) {
    // The system's own cursors need no module: their handle is their id.
    if (hInstance == nullptr && IS_INTRESOURCE(lpCursorName) &&
        gdi::IsSystemCursorId(UINT(reinterpret_cast<uintptr_t>(lpCursorName)))) {
        return reinterpret_cast<HCURSOR>(const_cast<char*>(lpCursorName));
    }
    return LoadIconKind(hInstance, lpCursorName, true);
}

HANDLE LoadImage(HINSTANCE hInst, LPCSTR name, UINT type, int cx, int cy, UINT fuLoad) {
    if (!IS_INTRESOURCE(name)) {
        return nullptr;
    }
    const UINT id = UINT(reinterpret_cast<uintptr_t>(name));
    if (type == IMAGE_ICON || type == IMAGE_CURSOR) {
        HICON icon = LoadIconKind(hInst, name, type == IMAGE_CURSOR);
        const auto image = gdi::LookupIcon(icon);
        // The size is known only once the image is loaded, so a mismatch has to give back the
        // handle just issued. A cx or cy of 0 accepts any size.
        if (image != nullptr &&
            ((cx != 0 && cx != image->image.width()) || (cy != 0 && cy != image->image.height()))) {
            DestroyIcon(icon);
            return nullptr;
        }
        return icon;
    }
    if (type != IMAGE_BITMAP) {
        return nullptr;
    }
    // A private copy of the DIB; info, bits and header below point into it, so it must live until
    // the bitmap is made.
    std::vector<uint8_t> packed;
    if (!Find(ModuleOrCurrent(hInst), &Module::bitmaps, id, packed)) {
        return nullptr;
    }
    const BITMAPINFO* info = nullptr;
    const void* bits = nullptr;
    if (!gdi::SplitPackedDib(packed.data(), packed.size(), &info, &bits)) {
        return nullptr;
    }
    const BITMAPINFOHEADER& header = info->bmiHeader;
    // A negative biHeight marks a top-down DIB; the size test and the row copies need the plain
    // row count.
    const int height = header.biHeight < 0 ? -header.biHeight : header.biHeight;
    if ((cx != 0 && cx != header.biWidth) || (cy != 0 && cy != height)) {
        return nullptr;
    }
    if ((fuLoad & LR_CREATEDIBSECTION) == 0) {
        return CreateDIBitmap(nullptr, &header, CBM_INIT, bits, info, DIB_RGB_COLORS);
    }
    BITMAPINFO sectionInfo{};
    // Takes over the sign of biHeight too, so the section has the resource's row order and the
    // bits can be copied unchanged.
    sectionInfo.bmiHeader = header;
    // The resource's header may be longer than BITMAPINFOHEADER, but only that much is copied
    // here.
    sectionInfo.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    sectionInfo.bmiHeader.biClrUsed = 0;
    if (header.biBitCount < 8) {
        sectionInfo.bmiHeader.biBitCount = 24;
    } else if (header.biBitCount == 8) {
        // An 8-bit section keeps the resource's colour table.
        std::vector<uint8_t> withTable(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));
        std::memcpy(withTable.data(), &sectionInfo.bmiHeader, sizeof(BITMAPINFOHEADER));
        const DWORD colors =
            header.biClrUsed == 0 || header.biClrUsed > 256 ? 256 : header.biClrUsed;
        // The table follows the header at its stated size, not at sizeof(BITMAPINFOHEADER).
        std::memcpy(withTable.data() + sizeof(BITMAPINFOHEADER),
                    reinterpret_cast<const uint8_t*>(info) + header.biSize,
                    colors * sizeof(RGBQUAD));
        void* sectionBits = nullptr;
        HBITMAP section = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(withTable.data()),
                                           DIB_RGB_COLORS, &sectionBits, nullptr, 0);
        if (section != nullptr) {
            // Rows are padded to 4 bytes: a width of 5 at 8 bits is 40 bits, so (40 + 31) / 32 = 2
            // words, 8 bytes.
            const size_t stride = ((size_t(header.biWidth) * 8 + 31) / 32) * 4;
            std::memcpy(sectionBits, bits, stride * size_t(height));
        }
        return section;
    }
    void* sectionBits = nullptr;
    HBITMAP section =
        CreateDIBSection(nullptr, &sectionInfo, DIB_RGB_COLORS, &sectionBits, nullptr, 0);
    if (section == nullptr) {
        return nullptr;
    }
    if (header.biBitCount == sectionInfo.bmiHeader.biBitCount) {
        const size_t stride = ((size_t(header.biWidth) * header.biBitCount + 31) / 32) * 4;
        std::memcpy(sectionBits, bits, stride * size_t(height));
        return section;
    }
    // Fewer bits than 8: drawn into the section.
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc.GetSafeHdc(), section);
    StretchDIBits(dc.GetSafeHdc(), 0, 0, header.biWidth, height, 0, 0, header.biWidth, height, bits,
                  info, DIB_RGB_COLORS, SRCCOPY);
    // Takes the section out of the context before dc is destroyed, so that it is returned
    // unselected.
    SelectObject(dc.GetSafeHdc(), previous);
    return section;
}

BOOL DestroyIcon(HICON hIcon) {
    Registry& r = TheRegistry();
    // Declared before the lock so that it is destroyed after it: if this was the last reference,
    // the image is freed with the mutex already released.
    std::shared_ptr<const gdi::IconImage> doomed;
    std::lock_guard lock(r.mutex);
    auto it = r.icons.find(hIcon);
    if (it == r.icons.end()) {
        return FALSE;
    }
    doomed = std::move(it->second);
    r.icons.erase(it);
    return TRUE;
}

BOOL DestroyCursor(HCURSOR hCursor) {
    return DestroyIcon(hCursor);
}

BOOL GetIconInfo(HICON hIcon, ICONINFO* piconinfo) {
    const auto icon = gdi::LookupIcon(hIcon);
    if (icon == nullptr || piconinfo == nullptr) {
        return FALSE;
    }
    const QImage& image = icon->image;
    auto color = std::make_shared<BitmapData>();
    color->m_image = QImage(image.size(), QImage::Format_RGB32);
    auto mask = std::make_shared<BitmapData>();
    mask->m_image = QImage(image.size(), QImage::Format_Mono);
    mask->m_image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    mask->m_bitsPixel = 1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(color->m_image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Alpha 127 gives mask 1 and black, alpha 128 gives mask 0 and the opaque colour.
            // Black under a mask of 1 leaves the background as it is when the pair is drawn with
            // AND and then XOR.
            const bool drawn = qAlpha(in[x]) >= 128;
            out[x] = drawn ? (in[x] | 0xFF000000u) : 0xFF000000u;
            mask->m_image.setPixel(x, y, drawn ? 0 : 1);
        }
    }
    piconinfo->fIcon = icon->cursor ? FALSE : TRUE;
    piconinfo->xHotspot = DWORD(icon->hotSpot.x);
    piconinfo->yHotspot = DWORD(icon->hotSpot.y);
    piconinfo->hbmColor = static_cast<HBITMAP>(gdi::RegisterObject(std::move(color)));
    piconinfo->hbmMask = static_cast<HBITMAP>(gdi::RegisterObject(std::move(mask)));
    return TRUE;
}
