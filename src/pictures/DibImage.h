#pragma once
// The program's one raster picture: a device-independent bitmap held as a
// 1064-byte header block (BITMAPINFOHEADER and room for 256 colour-table
// entries) and a separate block of bottom-up rows padded to 4 bytes. It reads
// BMP, PCX, GIF, TIFF, JPEG and PNG files and renders enhanced and Windows
// metafiles, writes BMP and PNG, stores itself in design archives, counts and
// flags its colours, converts to and from the vectorising library's pictures,
// reduces colours, transforms and draws itself.
//
// Every reader takes outside input: counts, offsets and sizes are checked
// against what the input holds, and no picture may exceed kMaxPicturePixels
// pixels or kMaxPictureBytes bytes of bits.

#include "pictures/DibImageStatus.h"
#include "platform/core/Types.h"
#include "platform/gdi/DibSection.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class CArchive;
class CDC;
class CFile;
class CPalette;
class CTransform2D;
class CWnd;
struct DI_IMAGE_VUQ_RGBA;
namespace pictures {
class CByteReader;
}

// Format numbers of SniffFormat and Save.
enum class PictureFormat : int {
    Unknown = 0,
    Gif = 1,
    Tiff = 2,
    Pcx = 3,
    Bmp = 4,
    Jpeg = 5,
    Png = 6,
};

// Flags in the fourth byte of a colour-table entry.
constexpr BYTE kColorInvisible = 0x10;
constexpr BYTE kColorUsed = 0x20;
constexpr BYTE kColorBackground = 0x40;

// The header block's size: the info header and 256 entries, whatever the
// colour count.
constexpr size_t kDibHeaderBlock = 40 + 256 * 4;
// The one limit of every reader and of every picture the class builds.
constexpr uint64_t kMaxPicturePixels = uint64_t(1) << 28;
constexpr uint64_t kMaxPictureBytes = uint64_t(1) << 30;

// What DrawTransparent draws: the context, the picture's source rectangle
// and the destination rectangle (logical units).
struct DrawTransparentParams {
    CDC* m_pDC = nullptr;
    RECT m_rcSource{};
    RECT m_rcDest{};
};

class CDibImage {
public:
    CDibImage();
    CDibImage(const CDibImage& source);
    CDibImage& operator=(const CDibImage&) = delete;
    virtual void Serialize(CArchive& ar);
    virtual ~CDibImage();

    // Content.
    void Assign(const CDibImage& source);
    void Clear();
    void SetOwnerWindow(CWnd* owner) { m_pOwner = owner; }
    void SetStretchMode(BYTE stretch) { m_bStretch = stretch; }
    // A packed DIB (header, colour table, bits) of `size` bytes, as a scanner
    // hands it over; FALSE, with no picture, when it is not one this class
    // reads or is shorter than its header says.
    BOOL LoadPackedDib(const void* packed, size_t size);
    // The same from a header and separate bits of the program's own (the
    // off-screen bitmap of the picture export).
    BOOL LoadInfoAndBits(const BITMAPINFO* info, const void* bits);
    BOOL FromRGBA24(const DI_IMAGE_VUQ_RGBA* image);
    // A new picture of the vectorising library (release with FreeImage_RGBA);
    // null without pixel data.
    DI_IMAGE_VUQ_RGBA* ToRGBA() const;

    // Colour table and palette.
    RGBQUAD* GetColorTable() const;
    void SetColorTable(const RGBQUAD* table, BYTE keepFlags);
    int CountUsed();
    int BuildPalette();
    void UpdateTransparency();
    void SetAlphaFromColor(COLORREF colour);

    // Accessors.
    int GetWidth() const;
    int GetHeight() const;
    int GetBitCount() const;
    int GetStride() const;
    int GetBytesPerPixel() const;
    int GetColorCount() const;
    int GetColorTableSize() const { return GetColorCount() * 4; }
    int GetXPelsPerMeter() const;
    int GetYPelsPerMeter() const;
    int GetUsedColors() const { return m_nUsedColors; }
    int GetStatus() const { return m_nStatus; }
    BOOL IsValid() const { return m_pInfo != nullptr; }
    BITMAPINFO* GetInfo() const { return m_pInfo; }
    BYTE* GetBits() const { return m_pBits; }
    CPalette* GetPalette() const { return m_pPalette; }
    BOOL IsTransparent() const { return m_bTransparent != 0; }
    BOOL IsCompressed() const;
    void SetResolution(int xPelsPerMeter, int yPelsPerMeter);
    void ScaleResolution(double fx, double fy);

    // Files.
    DWORD Load(const char* path);
    DWORD LoadFromFile(CFile& file);
    DWORD Save(const char* path, int format);
    DWORD WriteBmp(CFile& file);
    DWORD WritePng(CFile& file);
    int SniffFormat(CFile& file);
    DWORD ReadBmp(CFile& file);
    DWORD ReadPcx(CFile& file);
    DWORD ReadGif(CFile& file);
    DWORD ReadTiff(CFile& file);
    DWORD ReadJpeg(CFile& file);
    DWORD ReadPng(CFile& file);
    DWORD LoadMetafile(const char* path);

    // Depth and colour reduction.
    BOOL DecompressRle();
    BOOL ConvertTo8Bit();
    BOOL Widen1To4();
    BOOL Widen4To8();
    BOOL Quantize(int bits, int mode);
    // The colour of a histogram cell component (0 to 31).
    static BYTE ColorFromCell(int v);

    // Transform, colour intensity, drawing.
    bool Transform(const CDibImage& source, const CTransform2D& transform);
    bool AdjustColors(double brightness, double saturation);
    int Draw(CDC* pDC, const RECT& dest, const RECT* source);
    int DrawTransparent(const DrawTransparentParams& params);

private:
    friend class CDibImageReaders;

    // A zeroed header block with size 40, planes 1 and the given depth; the
    // image size is stride x height. False when the picture would pass the
    // limit or memory runs out; the object is cleared either way first.
    bool NewPicture(int width, int height, int bitCount, bool zeroBits = true);
    // The picture's bits as rows of bytes of the given depth (no compression).
    size_t BitsSize() const;
    // Releases the bits and header (not the palette) and sets the status.
    DWORD Fail(int status);
    DWORD ReadBmpBody(CFile& file, uint32_t infoBytes, uint32_t fileSize, uint32_t bitsOffset);
    bool ConvertCoreHeader(size_t infoBytes);
    void FlipRows();
    void RgbaFromPicture(DI_IMAGE_VUQ_RGBA& image) const;
    // GIF steps: one image onto the canvas, an extension skipped, the LZW
    // data of `pixels` values decoded, one row packed at the canvas depth.
    bool ReadGifImage(pictures::CByteReader& in);
    static bool SkipGifExtension(pictures::CByteReader& in);
    static bool DecodeGifLzw(pictures::CByteReader& in, std::vector<uint8_t>& out, size_t pixels);
    static void PackGifRow(BYTE* row, const uint8_t* values, int count, int depth);
    // TIFF: the checks and the strips of the first directory.
    DWORD ReadTiffImage(const std::vector<uint8_t>& data);

    BYTE* m_pBits = nullptr;
    BITMAPINFO* m_pInfo = nullptr;
    int32_t m_nUsedColors = 0;
    BYTE m_bStretch = 0;
    BYTE m_bTransparent = 0;
    int32_t m_nStatus = 0;
    CWnd* m_pOwner = nullptr;
    CPalette* m_pPalette = nullptr;
    BYTE m_bLittleEndian = 1;
};

// Row stride of a depth and width: rows padded to 4 bytes.
inline uint64_t DibStride(uint64_t width, int bitCount) {
    return ((uint64_t(bitCount) * width + 31) / 32) * 4;
}

// Whether a picture of this size and depth stays within the readers' limit.
bool PictureFitsLimit(int64_t width, int64_t height, int bitCount);

// The most pixels a byte of run-length data may stand for: an encoded run
// gives at most 255 pixels for 2 bytes; the rest leaves room for rows ended
// early. A few hundred bytes that claim a picture of hundreds of megabytes
// are damage, refused before the expansion allocates it.
constexpr uint64_t kMaxRlePixelsPerByte = 1024;

// Whether `compressedBytes` of RLE data can hold a picture of this size.
bool RleFitsItsBytes(int64_t width, int64_t height, uint64_t compressedBytes);

// The mask (1 bit per pixel, rows padded to 16 bits, top row first) and the
// masked copy of a 24- or 32-bit picture's bits: white (24 bits) or alpha 0
// (32 bits) is transparent, mask bit 0 and white in the copy.
void BuildDrawStencil(BYTE* mask, BYTE* copy, const BYTE* bits, int width, int height, int bitCount);

// The German messages of the picture status codes in the program's strings.
void AddPictureTexte();

// Loads a picture for the dialogs and picture blocks: 0 on success, else the
// status (the picture cleared).
int LoadPictureFile(const char* path, CDibImage& picture);
// The string id of the message for a status, 0 without one.
UINT GetPictureErrorId(int status);
