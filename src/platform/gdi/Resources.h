#pragma once
// Resources by module and id: string tables, bitmaps, icons and cursor
// images. Several modules ("Quillet", "Kalvo") use the same ids for
// different resources, so every resource belongs to a module, and loading
// without a module handle looks in the current resource module, one
// process-wide setting. A module may have a parent that lookups fall back
// to: a language module holds only the texts it translates.
//
// Each subsystem enters its German resources from its own resource source
// (AddStringResources ...); another language is a language file (see
// LanguageFile.h) with the same ids.

#include "platform/core/String.h"
#include "platform/gdi/GdiTypes.h"

#include <QImage>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

using HINSTANCE = struct HINSTANCE__*;
using HMODULE = HINSTANCE;

// A resource id passed where a name may stand.
inline LPCSTR MAKEINTRESOURCE(UINT id) {
    return reinterpret_cast<LPCSTR>(uintptr_t(WORD(id)));
}
inline bool IS_INTRESOURCE(LPCSTR name) {
    return (reinterpret_cast<uintptr_t>(name) >> 16) == 0;
}

// LoadImage kinds and options.
constexpr UINT IMAGE_BITMAP = 0;
constexpr UINT IMAGE_ICON = 1;
constexpr UINT IMAGE_CURSOR = 2;
constexpr UINT LR_DEFAULTCOLOR = 0x0000;
constexpr UINT LR_CREATEDIBSECTION = 0x2000;
constexpr UINT LR_DEFAULTSIZE = 0x0040;

// What the resource source of a subsystem lists.
struct StringResource {
    UINT id;
    const char* text;  // code page bytes
};
// An icon or cursor image: width x height pixels, top-down, 0xAARRGGBB;
// alpha below 128 is transparent. A cursor's hot spot is the pixel the
// pointer stands on; an icon's is its centre.
struct IconResource {
    UINT id;
    int width;
    int height;
    POINT hotSpot;
    const uint32_t* pixels;
};

struct ICONINFO {
    BOOL fIcon;
    DWORD xHotspot;
    DWORD yHotspot;
    HBITMAP hbmMask;   // 1 bit: 0 where the image is drawn
    HBITMAP hbmColor;  // 32 bit
};

namespace gdi {

// The program's own module, the current resource module at start.
constexpr const char* kProgramModule = "Quillet";

// The module of a name, made on first use (with a parent when given then).
HINSTANCE ModuleHandle(const char* name, HINSTANCE parent = nullptr);
// Makes the program's module the current resource module again, for tests.
void ResetResourceModule();

void AddStringResources(HINSTANCE module, const StringResource* table, size_t count);
// A bitmap as a packed DIB: header, colour table and bits, as DibSection.h
// describes. FALSE, adding nothing, for a damaged one.
BOOL AddBitmapResource(HINSTANCE module, UINT id, const uint8_t* packedDib, size_t size);
BOOL AddIconResource(HINSTANCE module, const IconResource& icon);
BOOL AddCursorResource(HINSTANCE module, const IconResource& cursor);
// Replaces or adds one text.
void SetStringResource(HINSTANCE module, UINT id, const char* text);
// Makes these the module's only texts (a language file's).
void ReplaceStringResources(HINSTANCE module, const std::map<UINT, std::string>& texts);
// The module's own texts (not its parents'), for tools that list them.
std::map<UINT, std::string> StringResourcesOf(HINSTANCE module);

// What an icon or cursor handle stands for.
struct IconImage {
    QImage image;  // Format_ARGB32, top-down
    POINT hotSpot;
    bool cursor;
};
// The image of a live icon or cursor handle, or nullptr.
std::shared_ptr<const IconImage> LookupIcon(HICON icon);

// The ids of the system's cursors (IDC_ARROW ...): LoadCursor without a
// module answers them with a handle equal to the id.
constexpr UINT kFirstSystemCursor = 32512;
constexpr UINT kLastSystemCursor = 32651;
bool IsSystemCursorId(UINT id);

}  // namespace gdi

HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE module);

// Makes a module the current resource module for its lifetime; every
// exported function of a library that has resources starts with one.
class CResourceModuleScope {
public:
    explicit CResourceModuleScope(HINSTANCE module);
    ~CResourceModuleScope();
    CResourceModuleScope(const CResourceModuleScope&) = delete;
    CResourceModuleScope& operator=(const CResourceModuleScope&) = delete;

private:
    HINSTANCE m_previous;
};

// The text of a string id in the current resource module (its parents
// included); empty when missing.
CString LoadResourceString(UINT id);
// Copies the text (cut to cchBufferMax - 1 bytes, NUL-terminated) and
// returns its length; 0 when missing. A null module means the current one.
int LoadString(HINSTANCE hInstance, UINT uID, LPSTR lpBuffer, int cchBufferMax);
// A device-dependent bitmap of a bitmap resource; nullptr when missing.
HBITMAP LoadBitmap(HINSTANCE hInstance, LPCSTR lpBitmapName);
HICON LoadIcon(HINSTANCE hInstance, LPCSTR lpIconName);
HCURSOR LoadCursor(HINSTANCE hInstance, LPCSTR lpCursorName);
// IMAGE_BITMAP (a DIB section of the resource's depth, 24 bits for fewer
// than 8, with LR_CREATEDIBSECTION), IMAGE_ICON or IMAGE_CURSOR; sizes
// other than 0 or the image's own are not scaled to and give nullptr.
HANDLE LoadImage(HINSTANCE hInst, LPCSTR name, UINT type, int cx, int cy, UINT fuLoad);
BOOL DestroyIcon(HICON hIcon);
BOOL DestroyCursor(HCURSOR hCursor);
// Fresh mask and colour bitmaps of the image, for the caller to delete.
BOOL GetIconInfo(HICON hIcon, ICONINFO* piconinfo);
