// Enhanced and Windows metafiles rendered into 24-bit pictures.
#include "pictures/DibImage.h"

#include "pictures/DibImageBytes.h"
#include "platform/core/Exceptions.h"
#include "platform/core/File.h"
#include "platform/core/LastError.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Palette.h"
#include "platform/gdi/metafile/MetaFile.h"
#include "platform/ui/MessageBox.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

using pictures::Le16;
using pictures::PutLe32;

namespace {

constexpr size_t kPlaceableHeader = 22;
constexpr uint16_t kPlaceableKey = 0xCDD7;  // the bytes D7 CD
constexpr LONG kDefaultExtent = 10000;      // 0.01 mm, without a placeable header
constexpr uint64_t kMaxMetafileBytes = uint64_t(256) << 20;
constexpr int MM_HIMETRIC = 3;
// A metafile is drawn at twice its bounds, but on no more pixels than this
// (drawn smaller beyond): its few bytes may declare bounds the size of a
// wall, and every record would then paint across all of them.
constexpr double kMetafileHoechstePixel = 4096.0 * 4096.0;
// Offsets of the bounds and frame rectangles in the enhanced header.
constexpr size_t kBoundsOffset = 8;
constexpr size_t kFrameOffset = 24;

std::string Lower(std::string text) {
    for (char& c : text) {
        c = char(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// The Windows metafile at `path` as an enhanced metafile, converted in
// memory: no temporary copy that other running programs could share.
HENHMETAFILE ConvertWmfToEmf(const char* path) {
    std::vector<uint8_t> bytes;
    try {
        CFile file(path, CFile::modeRead | CFile::typeBinary | CFile::modeRegularFile);
        if (!pictures::ReadRestOfFile(file, bytes, kMaxMetafileBytes)) {
            SetLastError(ERROR_INVALID_DATA);
            return nullptr;
        }
    } catch (const CFileException& e) {
        SetLastError(LastErrorFromErrno(e.m_lOsError));
        return nullptr;
    }
    METAFILEPICT picture{MM_HIMETRIC, kDefaultExtent, kDefaultExtent, nullptr};
    bool placeable = false;
    RECT box{};
    if (bytes.size() >= kPlaceableHeader && Le16(bytes.data()) == kPlaceableKey) {
        const int unitsPerInch = Le16(bytes.data() + 14);
        if (unitsPerInch == 0) {
            SetLastError(ERROR_INVALID_DATA);
            return nullptr;
        }
        const double k = 2540.0 / unitsPerInch;
        const auto coordinate = [&](size_t at) { return double(int16_t(Le16(bytes.data() + at))) * k; };
        const double left = coordinate(6), top = coordinate(8), right = coordinate(10), bottom = coordinate(12);
        box = {LONG(std::lround(std::min(left, right))), LONG(std::lround(std::min(top, bottom))),
               LONG(std::lround(std::max(left, right))), LONG(std::lround(std::max(top, bottom)))};
        picture.xExt = box.right - box.left;
        picture.yExt = box.bottom - box.top;
        bytes.erase(bytes.begin(), bytes.begin() + kPlaceableHeader);
        placeable = true;
    }
    HENHMETAFILE emf = SetWinMetaFileBits(UINT(bytes.size()), bytes.data(), nullptr, &picture);
    if (emf == nullptr || !placeable) {
        return emf;
    }
    // Frame and bounds from the placeable header's box.
    const UINT size = GetEnhMetaFileBits(emf, 0, nullptr);
    std::vector<uint8_t> emfBytes(size);
    ENHMETAHEADER header{};
    GetEnhMetaFileHeader(emf, sizeof header, &header);
    if (size < kFrameOffset + 16 || GetEnhMetaFileBits(emf, size, emfBytes.data()) != size ||
        header.szlDevice.cx <= 0 || header.szlDevice.cy <= 0 || header.szlMillimeters.cx <= 0 ||
        header.szlMillimeters.cy <= 0) {
        return emf;
    }
    const double mmPerPixelX = double(header.szlMillimeters.cx) / header.szlDevice.cx;
    const double mmPerPixelY = double(header.szlMillimeters.cy) / header.szlDevice.cy;
    const LONG frame[4] = {box.left, box.top, box.right, box.bottom};
    const LONG bounds[4] = {LONG(box.left / (100 * mmPerPixelX)), LONG(box.top / (100 * mmPerPixelY)),
                            LONG(box.right / (100 * mmPerPixelX)), LONG(box.bottom / (100 * mmPerPixelY))};
    for (int i = 0; i < 4; ++i) {
        PutLe32(emfBytes.data() + kFrameOffset + 4 * size_t(i), uint32_t(frame[i]));
        PutLe32(emfBytes.data() + kBoundsOffset + 4 * size_t(i), uint32_t(bounds[i]));
    }
    HENHMETAFILE patched = SetEnhMetaFileBits(size, emfBytes.data());
    if (patched == nullptr) {
        return emf;
    }
    DeleteEnhMetaFile(emf);
    return patched;
}

}  // namespace

DWORD CDibImage::LoadMetafile(const char* path) {
    Clear();
    const std::string name = path != nullptr ? path : "";
    const bool enhanced = name.size() >= 3 && Lower(name.substr(name.size() - 3)) == "emf";
    HENHMETAFILE emf = enhanced ? GetEnhMetaFile(path) : ConvertWmfToEmf(path);
    if (emf == nullptr) {
        // As a file that cannot be opened: no message, but no success either.
        m_nStatus = int(std::max<DWORD>(GetLastError(), ERROR_INVALID_DATA) | kPictureOpenErrorFlag);
        return 0;
    }
    struct Release {
        HENHMETAFILE emf;
        ~Release() { DeleteEnhMetaFile(emf); }
    } release{emf};
    ENHMETAHEADER header{};
    GetEnhMetaFileHeader(emf, sizeof header, &header);
    int64_t width = 2 * (int64_t(header.rclBounds.right) - header.rclBounds.left);
    int64_t height = 2 * (int64_t(header.rclBounds.bottom) - header.rclBounds.top);
    double massstab = 1.0;
    if (width > 0 && height > 0 && double(width) * double(height) > kMetafileHoechstePixel) {
        massstab = std::sqrt(kMetafileHoechstePixel / (double(width) * double(height)));
        width = int64_t(double(width) * massstab);
        height = int64_t(double(height) * massstab);
        // Rounded down, both sides stay within the cap. A side that shrank
        // below one pixel belongs to a drawing too thin to draw: lifting it
        // to one would stretch the drawing over the other side's full length.
        if (width < 1 || height < 1) {
            m_nStatus = int(ERROR_INVALID_DATA | kPictureOpenErrorFlag);
            return 0;
        }
    }
    if (!PictureFitsLimit(width, height, 24)) {
        m_nStatus = int(ERROR_NOT_ENOUGH_MEMORY | kPictureOpenErrorFlag);
        return 0;
    }
    CPalette palette;
    const UINT entries = std::min<UINT>(GetEnhMetaFilePaletteEntries(emf, 0, nullptr), 256);
    if (entries > 0) {
        std::vector<BYTE> block(sizeof(LOGPALETTE) + entries * sizeof(PALETTEENTRY));
        auto* log = reinterpret_cast<LOGPALETTE*>(block.data());
        log->palVersion = 0x300;
        log->palNumEntries = WORD(entries);
        GetEnhMetaFilePaletteEntries(emf, entries, log->palPalEntry);
        palette.CreatePalette(log);
    }
    BITMAPINFO info{};
    info.bmiHeader = {40, LONG(width), LONG(height), 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    CDC memDC;
    memDC.CreateCompatibleDC(nullptr);
    void* sectionBits = nullptr;
    HBITMAP section = CreateDIBSection(memDC.GetSafeHdc(), &info, DIB_RGB_COLORS, &sectionBits, nullptr, 0);
    if (section == nullptr || sectionBits == nullptr) {
        m_nStatus = int(ERROR_NOT_ENOUGH_MEMORY | kPictureOpenErrorFlag);
        return 0;
    }
    const HGDIOBJ oldBitmap = SelectObject(memDC.GetSafeHdc(), section);
    CPalette* oldPalette = entries > 0 ? memDC.SelectPalette(&palette, FALSE) : nullptr;
    const RECT area{0, 0, LONG(width), LONG(height)};
    memDC.FillSolidRect(&area, RGB(255, 255, 255));
    const BOOL played = PlayEnhMetaFile(memDC.GetSafeHdc(), emf, &area);
    const DWORD error = played ? 0 : std::max<DWORD>(GetLastError(), ERROR_INVALID_DATA);
    if (oldPalette != nullptr) {
        memDC.SelectPalette(oldPalette, FALSE);
    }
    bool built = false;
    if (played && NewPicture(int(width), int(height), 24, false)) {
        BITMAPINFOHEADER& h = m_pInfo->bmiHeader;
        if (header.szlMillimeters.cx > 0 && header.szlMillimeters.cy > 0) {
            // A header may claim any device size; the field holds at most this.
            const auto aufloesung = [massstab](LONG geraet, LONG mm) {
                return LONG(std::clamp(double(geraet) * 2000 * massstab / mm, double(std::numeric_limits<LONG>::min()),
                                       double(std::numeric_limits<LONG>::max())));
            };
            h.biXPelsPerMeter = aufloesung(header.szlDevice.cx, header.szlMillimeters.cx);
            h.biYPelsPerMeter = aufloesung(header.szlDevice.cy, header.szlMillimeters.cy);
        }
        std::memcpy(m_pBits, sectionBits, h.biSizeImage);
        built = true;
    }
    SelectObject(memDC.GetSafeHdc(), oldBitmap);
    DeleteObject(section);
    if (!played) {
        // A picture that cannot be played is no picture: say why, leave none.
        char text[512] = {};
        FormatMessage(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, error, 0, text, sizeof text, nullptr);
        MessageBox(nullptr, text, "PlayMetaFile", MB_OK | MB_ICONINFORMATION);
        Clear();
        m_nStatus = int(error | kPictureOpenErrorFlag);
        return 0;
    }
    if (!built) {
        m_nStatus = int(ERROR_NOT_ENOUGH_MEMORY | kPictureOpenErrorFlag);
        return 0;
    }
    m_nStatus = kPictureOk;
    return DWORD(m_pInfo->bmiHeader.biSizeImage);
}
