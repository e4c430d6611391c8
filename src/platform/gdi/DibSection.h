#pragma once
// Device-independent bitmaps: pictures described by a BITMAPINFO header
// whose bits the program holds, and DIB sections, bitmaps whose bits the
// program reads and writes directly between drawing calls.
//
// Bits are laid out as the header says: rows padded to 4 bytes, bottom-up
// for a positive height and top-down for a negative one; 24- and 32-bit
// pixels blue, green, red (and one more byte), 16-bit pixels 5-5-5 in a
// little-endian word, 1-, 4- and 8-bit pixels indexes into the colour table
// that follows the header. Only uncompressed (BI_RGB) bits with RGB colour
// tables (DIB_RGB_COLORS) are handled; other kinds fail.

#include "platform/gdi/GdiTypes.h"

#include <cstddef>
#include <cstdint>

struct BITMAPINFOHEADER {
    DWORD biSize;  // 40
    LONG biWidth;
    LONG biHeight;  // positive: bottom-up rows
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;  // 0: all the bit count allows
    DWORD biClrImportant;
};

struct RGBQUAD {
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
};

// The header followed by its colour table (the program allocates room for
// all of it).
struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[1];
};

constexpr DWORD BI_RGB = 0;
constexpr UINT DIB_RGB_COLORS = 0;
constexpr UINT DIB_PAL_COLORS = 1;
constexpr DWORD CBM_INIT = 4;

// A DIB section of 8 (with a colour table), 16, 24 or 32 bits per pixel,
// its bits zeroed; *ppvBits receives them. The section is not tied to the
// context. nullptr for another depth, a bad header or a picture over 2^28
// pixels. hSection must be nullptr.
HBITMAP CreateDIBSection(HDC hdc, const BITMAPINFO* pbmi, UINT usage, void** ppvBits,
                         HANDLE hSection, DWORD offset);
// Drawing calls finish before they return, so the bits are always current.
BOOL GdiFlush();

// Draws the source rectangle of a picture (ySrc from the bottom row for a
// bottom-up picture) scaled onto the destination rectangle (logical units)
// with a raster operation, as StretchBlt does. The scan lines drawn, or 0.
int StretchDIBits(HDC hdc, int xDest, int yDest, int DestWidth, int DestHeight, int xSrc, int ySrc,
                  int SrcWidth, int SrcHeight, const void* lpBits, const BITMAPINFO* lpbmi,
                  UINT iUsage, DWORD rop);
// Copies a w x h part of the picture to the destination, unscaled. lpvBits
// holds scan lines StartScan to StartScan + cLines - 1 (counted from the
// bottom for a bottom-up picture); the rest is left alone. The scan lines
// set, or 0.
int SetDIBitsToDevice(HDC hdc, int xDest, int yDest, DWORD w, DWORD h, int xSrc, int ySrc,
                      UINT StartScan, UINT cLines, const void* lpvBits, const BITMAPINFO* lpbmi,
                      UINT ColorUse);
// Without lpvBits fills in the header (size, planes, the bitmap's depth when
// biBitCount is 0, biSizeImage); with it copies cLines scan lines from
// StartScan on into lpvBits at the header's depth (24 or 32 bits) and
// direction. The scan lines copied, or 0.
int GetDIBits(HDC hdc, HBITMAP hbm, UINT StartScan, UINT cLines, LPVOID lpvBits, BITMAPINFO* lpbmi,
              UINT usage);
// A device-dependent (32-bit) bitmap of the header's size, set from the
// picture's bits with CBM_INIT (any depth 1 to 32), black without.
HBITMAP CreateDIBitmap(HDC hdc, const BITMAPINFOHEADER* pbmih, DWORD flInit, const void* pjBits,
                       const BITMAPINFO* pbmi, UINT iUsage);
// The colour table of the 8-bit DIB section selected into the context: the
// number of entries set or read.
UINT SetDIBColorTable(HDC hdc, UINT iStart, UINT cEntries, const RGBQUAD* prgbq);
UINT GetDIBColorTable(HDC hdc, UINT iStart, UINT cEntries, RGBQUAD* prgbq);

namespace gdi {
// Splits a packed DIB (header, colour table, bits) after checking that the
// header is one this layer reads and that the table and every row lie
// within `size` bytes.
BOOL SplitPackedDib(const uint8_t* data, size_t size, const BITMAPINFO** info, const void** bits);
}  // namespace gdi
