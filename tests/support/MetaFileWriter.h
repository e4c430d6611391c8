#pragma once
// Small writers of enhanced and Windows metafiles for tests: each drawing
// call becomes the record of the same meaning, written field by field, so
// that tests can build pictures (and damaged ones) without files.

#include "platform/gdi/TextTypes.h"
#include "platform/gdi/metafile/MetaFileRecords.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace metafile_test {

// The reference device of the pictures: the drawing layer's display.
constexpr SIZE kScreenPixels{1920, 1080};
constexpr SIZE kScreenMillimetres{508, 286};

// The frame edge in 0.01 mm of a pixel edge on the display.
inline LONG HundredthsOfPixels(LONG pixels, LONG device, LONG millimetres) {
    return LONG(std::lround(double(pixels) * millimetres * 100.0 / device));
}

class ByteSink {
public:
    void U8(uint32_t v) { m_bytes.push_back(uint8_t(v)); }
    void U16(uint32_t v) {
        U8(v);
        U8(v >> 8);
    }
    void U32(uint32_t v) {
        U16(v & 0xFFFF);
        U16(v >> 16);
    }
    void S32(int32_t v) { U32(uint32_t(v)); }
    void Bytes(const void* data, size_t size) {
        const auto* p = static_cast<const uint8_t*>(data);
        m_bytes.insert(m_bytes.end(), p, p + size);
    }
    void PadTo4(size_t from) {
        while ((m_bytes.size() - from) % 4 != 0) {
            U8(0);
        }
    }
    void Patch32(size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            m_bytes[at + size_t(i)] = uint8_t(v >> (8 * i));
        }
    }
    size_t Size() const { return m_bytes.size(); }
    std::vector<uint8_t>& Data() { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
};

// A packed bitmap of 24 bits per pixel, bottom-up; pixel (x, y) from the top
// left gets colour(x, y).
template <class ColourOf>
std::vector<uint8_t> PackedDib24(int width, int height, ColourOf colour) {
    ByteSink s;
    const uint32_t stride = uint32_t((width * 3 + 3) & ~3);
    s.U32(40);
    s.S32(width);
    s.S32(height);
    s.U16(1);
    s.U16(24);
    s.U32(0);
    s.U32(stride * uint32_t(height));
    s.U32(0);
    s.U32(0);
    s.U32(0);
    s.U32(0);
    for (int row = height - 1; row >= 0; --row) {
        const size_t start = s.Size();
        for (int x = 0; x < width; ++x) {
            const COLORREF c = colour(x, row);
            s.U8(GetBValue(c));
            s.U8(GetGValue(c));
            s.U8(GetRValue(c));
        }
        s.PadTo4(start);
    }
    return std::move(s.Data());
}

// The header and colour table of a packed bitmap with a 40-byte header.
inline uint32_t InfoBytes(const std::vector<uint8_t>& dib) {
    const uint32_t bitCount = uint32_t(dib[14] | (dib[15] << 8));
    const uint32_t used = uint32_t(dib[32] | (dib[33] << 8) | (dib[34] << 16) | (dib[35] << 24));
    const uint32_t colours = bitCount > 8 ? 0 : used != 0 ? used : (1u << bitCount);
    return 40 + colours * 4;
}

class EmfWriter {
public:
    // A picture of width x height display pixels with a handle table of
    // `handles` entries (entry 0 is the metafile's own).
    explicit EmfWriter(SIZE pixels = {300, 200}, WORD handles = 16) {
        const size_t start = Begin(EMR_HEADER);
        s.S32(0);
        s.S32(0);
        s.S32(pixels.cx - 1);
        s.S32(pixels.cy - 1);
        s.S32(0);
        s.S32(0);
        s.S32(HundredthsOfPixels(pixels.cx, kScreenPixels.cx, kScreenMillimetres.cx));
        s.S32(HundredthsOfPixels(pixels.cy, kScreenPixels.cy, kScreenMillimetres.cy));
        s.U32(ENHMETA_SIGNATURE);
        s.U32(0x10000);
        s.U32(0);  // nBytes, set by Finish
        s.U32(0);  // nRecords, set by Finish
        s.U16(handles);
        s.U16(0);
        s.U32(0);
        s.U32(0);
        s.U32(0);  // nPalEntries, set by Finish
        s.S32(kScreenPixels.cx);
        s.S32(kScreenPixels.cy);
        s.S32(kScreenMillimetres.cx);
        s.S32(kScreenMillimetres.cy);
        End(start);
    }

    // A record of 32-bit values.
    void Record(DWORD type, std::initializer_list<uint32_t> values) {
        const size_t start = Begin(type);
        for (uint32_t v : values) {
            s.U32(v);
        }
        End(start);
    }
    // A record of raw bytes after its type and size.
    void RecordBytes(DWORD type, const std::vector<uint8_t>& body) {
        const size_t start = Begin(type);
        s.Bytes(body.data(), body.size());
        End(start);
    }

    // The palette stored in EMR_EOF.
    void SetPalette(std::vector<PALETTEENTRY> entries) { m_palette = std::move(entries); }

    void SetMapMode(int mode) { Record(EMR_SETMAPMODE, {uint32_t(mode)}); }
    void SetWindowOrg(int x, int y) { Record(EMR_SETWINDOWORGEX, {uint32_t(x), uint32_t(y)}); }
    void SetWindowExt(int cx, int cy) { Record(EMR_SETWINDOWEXTEX, {uint32_t(cx), uint32_t(cy)}); }
    void SetViewportOrg(int x, int y) { Record(EMR_SETVIEWPORTORGEX, {uint32_t(x), uint32_t(y)}); }
    void SetViewportExt(int cx, int cy) {
        Record(EMR_SETVIEWPORTEXTEX, {uint32_t(cx), uint32_t(cy)});
    }
    void SaveDC() { Record(EMR_SAVEDC, {}); }
    void RestoreDC(int relative) { Record(EMR_RESTOREDC, {uint32_t(relative)}); }
    void SetTextColor(COLORREF c) { Record(EMR_SETTEXTCOLOR, {c}); }
    void SetBkColor(COLORREF c) { Record(EMR_SETBKCOLOR, {c}); }
    void SetBkMode(int mode) { Record(EMR_SETBKMODE, {uint32_t(mode)}); }
    void SetROP2(int rop) { Record(EMR_SETROP2, {uint32_t(rop)}); }
    void SetPolyFillMode(int mode) { Record(EMR_SETPOLYFILLMODE, {uint32_t(mode)}); }
    void SetTextAlign(UINT align) { Record(EMR_SETTEXTALIGN, {align}); }
    void IntersectClipRect(const RECT& r) {
        Record(EMR_INTERSECTCLIPRECT,
               {uint32_t(r.left), uint32_t(r.top), uint32_t(r.right), uint32_t(r.bottom)});
    }

    void CreatePen(DWORD ih, UINT style, int width, COLORREF color) {
        Record(EMR_CREATEPEN, {ih, style, uint32_t(width), 0, color});
    }
    void CreateBrush(DWORD ih, UINT style, COLORREF color, ULONG hatch = 0) {
        Record(EMR_CREATEBRUSHINDIRECT, {ih, style, color, hatch});
    }
    void CreateFont(DWORD ih, const LOGFONT& lf) {
        const size_t start = Begin(EMR_EXTCREATEFONTINDIRECTW);
        s.U32(ih);
        s.S32(lf.lfHeight);
        s.S32(lf.lfWidth);
        s.S32(lf.lfEscapement);
        s.S32(lf.lfOrientation);
        s.S32(lf.lfWeight);
        s.Bytes(&lf.lfItalic, 8);
        for (int i = 0; i < 32; ++i) {
            s.U16(i < LF_FACESIZE ? uint8_t(lf.lfFaceName[i]) : 0);  // ASCII face names
        }
        End(start);
    }
    void CreatePalette(DWORD ih, const std::vector<PALETTEENTRY>& entries) {
        const size_t start = Begin(EMR_CREATEPALETTE);
        s.U32(ih);
        s.U16(0x300);
        s.U16(uint32_t(entries.size()));
        for (const PALETTEENTRY& e : entries) {
            s.Bytes(&e, 4);
        }
        End(start);
    }
    void SelectObject(DWORD ih) { Record(EMR_SELECTOBJECT, {ih}); }
    void SelectStockObject(int index) {
        Record(EMR_SELECTOBJECT, {ENHMETA_STOCK_OBJECT | uint32_t(index)});
    }
    void SelectPalette(DWORD ih) { Record(EMR_SELECTPALETTE, {ih}); }
    void DeleteObject(DWORD ih) { Record(EMR_DELETEOBJECT, {ih}); }

    void MoveTo(int x, int y) { Record(EMR_MOVETOEX, {uint32_t(x), uint32_t(y)}); }
    void LineTo(int x, int y) { Record(EMR_LINETO, {uint32_t(x), uint32_t(y)}); }
    void SetPixel(int x, int y, COLORREF c) { Record(EMR_SETPIXELV, {uint32_t(x), uint32_t(y), c}); }
    // EMR_POLYLINE, EMR_POLYGON, EMR_POLYBEZIER ... with 32-bit points.
    void Poly(DWORD type, const std::vector<POINT>& points) {
        const size_t start = Begin(type);
        Bounds(points);
        s.U32(uint32_t(points.size()));
        for (const POINT& p : points) {
            s.S32(p.x);
            s.S32(p.y);
        }
        End(start);
    }
    // The 16-bit forms.
    void Poly16(DWORD type, const std::vector<POINT>& points) {
        const size_t start = Begin(type);
        Bounds(points);
        s.U32(uint32_t(points.size()));
        for (const POINT& p : points) {
            s.U16(uint32_t(p.x) & 0xFFFF);
            s.U16(uint32_t(p.y) & 0xFFFF);
        }
        End(start);
    }
    // EMR_POLYPOLYLINE or EMR_POLYPOLYGON (or their 16-bit forms when
    // `pointBytes` is 4).
    void PolyPoly(DWORD type, const std::vector<POINT>& points, const std::vector<int>& counts,
                  int pointBytes = 8) {
        const size_t start = Begin(type);
        Bounds(points);
        s.U32(uint32_t(counts.size()));
        s.U32(uint32_t(points.size()));
        for (int c : counts) {
            s.U32(uint32_t(c));
        }
        for (const POINT& p : points) {
            if (pointBytes == 8) {
                s.S32(p.x);
                s.S32(p.y);
            } else {
                s.U16(uint32_t(p.x) & 0xFFFF);
                s.U16(uint32_t(p.y) & 0xFFFF);
            }
        }
        End(start);
    }
    // EMR_RECTANGLE or EMR_ELLIPSE.
    void Box(DWORD type, const RECT& r) {
        Record(type, {uint32_t(r.left), uint32_t(r.top), uint32_t(r.right), uint32_t(r.bottom)});
    }
    void RoundRect(const RECT& r, int cx, int cy) {
        Record(EMR_ROUNDRECT, {uint32_t(r.left), uint32_t(r.top), uint32_t(r.right),
                               uint32_t(r.bottom), uint32_t(cx), uint32_t(cy)});
    }
    // EMR_ARC, EMR_CHORD, EMR_PIE or EMR_ARCTO.
    void ArcKind(DWORD type, const RECT& r, POINT a, POINT b) {
        Record(type, {uint32_t(r.left), uint32_t(r.top), uint32_t(r.right), uint32_t(r.bottom),
                      uint32_t(a.x), uint32_t(a.y), uint32_t(b.x), uint32_t(b.y)});
    }
    // EMR_EXTTEXTOUTW of code-page-1252 text (each byte one character),
    // without advances when `dx` is empty.
    void ExtTextOutW(int x, int y, UINT options, const RECT* rect, const std::string& text,
                     const std::vector<int>& dx = {}) {
        const size_t start = Begin(EMR_EXTTEXTOUTW);
        s.S32(0);
        s.S32(0);
        s.S32(-1);
        s.S32(-1);
        s.U32(1);  // GM_COMPATIBLE
        s.U32(0);
        s.U32(0);
        s.S32(x);
        s.S32(y);
        s.U32(uint32_t(text.size()));
        const uint32_t stringOffset = 76;
        const uint32_t dxOffset = stringOffset + ((uint32_t(text.size()) * 2 + 3) & ~3u);
        s.U32(stringOffset);
        s.U32(options);
        const RECT r = rect != nullptr ? *rect : RECT{0, 0, 0, 0};
        s.S32(r.left);
        s.S32(r.top);
        s.S32(r.right);
        s.S32(r.bottom);
        s.U32(dx.empty() ? 0 : dxOffset);
        for (char c : text) {
            s.U16(uint8_t(c));
        }
        s.PadTo4(start);
        for (int d : dx) {
            s.S32(d);
        }
        End(start);
    }
    // EMR_STRETCHDIBITS of a packed bitmap.
    void StretchDIBits(int x, int y, int cx, int cy, int xSrc, int ySrc, int cxSrc, int cySrc,
                       const std::vector<uint8_t>& dib, DWORD rop) {
        const size_t start = Begin(EMR_STRETCHDIBITS);
        for (int v : {0, 0, -1, -1, x, y, xSrc, ySrc, cxSrc, cySrc}) {
            s.S32(v);
        }
        const uint32_t info = InfoBytes(dib);
        s.U32(80);
        s.U32(info);
        s.U32(80 + info);
        s.U32(uint32_t(dib.size()) - info);
        s.U32(0);  // DIB_RGB_COLORS
        s.U32(rop);
        s.S32(cx);
        s.S32(cy);
        s.Bytes(dib.data(), dib.size());
        End(start);
    }

    std::vector<uint8_t> Finish() {
        const size_t start = Begin(EMR_EOF);
        s.U32(uint32_t(m_palette.size()));
        s.U32(16);
        for (const PALETTEENTRY& e : m_palette) {
            s.Bytes(&e, 4);
        }
        s.U32(uint32_t(s.Size() - start + 4));
        End(start);
        s.Patch32(offsetof(ENHMETAHEADER, nBytes), uint32_t(s.Size()));
        s.Patch32(offsetof(ENHMETAHEADER, nRecords), m_records);
        s.Patch32(offsetof(ENHMETAHEADER, nPalEntries), uint32_t(m_palette.size()));
        return s.Data();
    }

private:
    size_t Begin(DWORD type) {
        const size_t start = s.Size();
        s.U32(type);
        s.U32(0);
        return start;
    }
    void End(size_t start) {
        s.PadTo4(start);
        s.Patch32(start + 4, uint32_t(s.Size() - start));
        ++m_records;
    }
    void Bounds(const std::vector<POINT>& points) {
        LONG l = 0, t = 0, r = -1, b = -1;
        if (!points.empty()) {
            l = r = points[0].x;
            t = b = points[0].y;
            for (const POINT& p : points) {
                l = std::min(l, p.x);
                r = std::max(r, p.x);
                t = std::min(t, p.y);
                b = std::max(b, p.y);
            }
        }
        for (LONG v : {l, t, r, b}) {
            s.S32(v);
        }
    }

    ByteSink s;
    uint32_t m_records = 0;
    std::vector<PALETTEENTRY> m_palette;
};

class WmfWriter {
public:
    explicit WmfWriter(WORD objects = 16) : m_slots(objects, false) {
        s.U16(1);  // in memory
        s.U16(9);
        s.U16(0x300);
        s.U32(0);  // mtSize, set by Finish
        s.U16(objects);
        s.U32(0);  // mtMaxRecord, set by Finish
        s.U16(0);
    }

    // A record of 16-bit parameters, in the order they are stored.
    void Record(WORD function, std::initializer_list<int> params) {
        const size_t start = Begin(function);
        for (int p : params) {
            s.U16(uint32_t(p) & 0xFFFF);
        }
        End(start);
    }
    void RecordBytes(WORD function, const std::vector<uint8_t>& body) {
        const size_t start = Begin(function);
        s.Bytes(body.data(), body.size());
        if (body.size() % 2 != 0) {
            s.U8(0);
        }
        End(start);
    }

    void SetMapMode(int mode) { Record(META_SETMAPMODE, {mode}); }
    void SetWindowOrg(int x, int y) { Record(META_SETWINDOWORG, {y, x}); }
    void SetWindowExt(int cx, int cy) { Record(META_SETWINDOWEXT, {cy, cx}); }
    void SetViewportOrg(int x, int y) { Record(META_SETVIEWPORTORG, {y, x}); }
    void SetViewportExt(int cx, int cy) { Record(META_SETVIEWPORTEXT, {cy, cx}); }
    void SaveDC() { Record(META_SAVEDC, {}); }
    void RestoreDC(int level) { Record(META_RESTOREDC, {level}); }
    void SetTextColor(COLORREF c) { Record(META_SETTEXTCOLOR, {int(c & 0xFFFF), int(c >> 16)}); }
    void SetBkColor(COLORREF c) { Record(META_SETBKCOLOR, {int(c & 0xFFFF), int(c >> 16)}); }
    void SetBkMode(int mode) { Record(META_SETBKMODE, {mode}); }
    void SetROP2(int rop) { Record(META_SETROP2, {rop}); }
    void SetPolyFillMode(int mode) { Record(META_SETPOLYFILLMODE, {mode}); }
    void SetTextAlign(UINT align) { Record(META_SETTEXTALIGN, {int(align)}); }
    void IntersectClipRect(const RECT& r) {
        Record(META_INTERSECTCLIPRECT, {r.bottom, r.right, r.top, r.left});
    }

    // The creations answer the object-table slot taken.
    int CreatePenIndirect(UINT style, int width, COLORREF color) {
        Record(META_CREATEPENINDIRECT, {int(style), width, 0, int(color & 0xFFFF), int(color >> 16)});
        return TakeSlot();
    }
    int CreateBrushIndirect(UINT style, COLORREF color, int hatch = 0) {
        Record(META_CREATEBRUSHINDIRECT, {int(style), int(color & 0xFFFF), int(color >> 16), hatch});
        return TakeSlot();
    }
    int CreateFontIndirect(const LOGFONT& lf) {
        const size_t start = Begin(META_CREATEFONTINDIRECT);
        for (LONG v : {lf.lfHeight, lf.lfWidth, lf.lfEscapement, lf.lfOrientation, lf.lfWeight}) {
            s.U16(uint32_t(v) & 0xFFFF);
        }
        s.Bytes(&lf.lfItalic, 8);
        s.Bytes(lf.lfFaceName, LF_FACESIZE);
        End(start);
        return TakeSlot();
    }
    void SelectObject(int slot) { Record(META_SELECTOBJECT, {slot}); }
    void DeleteObject(int slot) {
        Record(META_DELETEOBJECT, {slot});
        m_slots[size_t(slot)] = false;
    }

    void MoveTo(int x, int y) { Record(META_MOVETO, {y, x}); }
    void LineTo(int x, int y) { Record(META_LINETO, {y, x}); }
    void SetPixel(int x, int y, COLORREF c) {
        Record(META_SETPIXEL, {int(c & 0xFFFF), int(c >> 16), y, x});
    }
    // META_POLYLINE or META_POLYGON.
    void Poly(WORD function, const std::vector<POINT>& points) {
        const size_t start = Begin(function);
        s.U16(uint32_t(points.size()));
        for (const POINT& p : points) {
            s.U16(uint32_t(p.x) & 0xFFFF);
            s.U16(uint32_t(p.y) & 0xFFFF);
        }
        End(start);
    }
    void PolyPolygon(const std::vector<POINT>& points, const std::vector<int>& counts) {
        const size_t start = Begin(META_POLYPOLYGON);
        s.U16(uint32_t(counts.size()));
        for (int c : counts) {
            s.U16(uint32_t(c));
        }
        for (const POINT& p : points) {
            s.U16(uint32_t(p.x) & 0xFFFF);
            s.U16(uint32_t(p.y) & 0xFFFF);
        }
        End(start);
    }
    // META_RECTANGLE or META_ELLIPSE.
    void Box(WORD function, const RECT& r) { Record(function, {r.bottom, r.right, r.top, r.left}); }
    void RoundRect(const RECT& r, int cx, int cy) {
        Record(META_ROUNDRECT, {cy, cx, r.bottom, r.right, r.top, r.left});
    }
    // META_ARC, META_CHORD or META_PIE.
    void ArcKind(WORD function, const RECT& r, POINT a, POINT b) {
        Record(function, {b.y, b.x, a.y, a.x, r.bottom, r.right, r.top, r.left});
    }
    void TextOut(int x, int y, const std::string& text) {
        const size_t start = Begin(META_TEXTOUT);
        s.U16(uint32_t(text.size()));
        s.Bytes(text.data(), text.size());
        if (text.size() % 2 != 0) {
            s.U8(0);
        }
        s.U16(uint32_t(y) & 0xFFFF);
        s.U16(uint32_t(x) & 0xFFFF);
        End(start);
    }
    void ExtTextOut(int x, int y, UINT options, const RECT* rect, const std::string& text,
                    const std::vector<int>& dx = {}) {
        const size_t start = Begin(META_EXTTEXTOUT);
        s.U16(uint32_t(y) & 0xFFFF);
        s.U16(uint32_t(x) & 0xFFFF);
        s.U16(uint32_t(text.size()));
        s.U16(options);
        // The rectangle is stored exactly when the options use it.
        if ((options & (ETO_OPAQUE | ETO_CLIPPED)) != 0) {
            const RECT r = rect != nullptr ? *rect : RECT{0, 0, 0, 0};
            for (LONG v : {r.left, r.top, r.right, r.bottom}) {
                s.U16(uint32_t(v) & 0xFFFF);
            }
        }
        s.Bytes(text.data(), text.size());
        if (text.size() % 2 != 0) {
            s.U8(0);
        }
        for (int d : dx) {
            s.U16(uint32_t(d) & 0xFFFF);
        }
        End(start);
    }
    void StretchDIB(int x, int y, int cx, int cy, int xSrc, int ySrc, int cxSrc, int cySrc,
                    const std::vector<uint8_t>& dib, DWORD rop) {
        const size_t start = Begin(META_STRETCHDIB);
        for (int v : {int(rop & 0xFFFF), int(rop >> 16), 0, cySrc, cxSrc, ySrc, xSrc, cy, cx, y, x}) {
            s.U16(uint32_t(v) & 0xFFFF);
        }
        s.Bytes(dib.data(), dib.size());
        End(start);
    }

    std::vector<uint8_t> Finish() {
        Record(META_EOF, {});
        s.Patch32(6, uint32_t(s.Size() / 2));
        s.Patch32(12, m_maxRecord);
        return s.Data();
    }

private:
    size_t Begin(WORD function) {
        const size_t start = s.Size();
        s.U32(0);
        s.U16(function);
        return start;
    }
    void End(size_t start) {
        const uint32_t words = uint32_t((s.Size() - start) / 2);
        s.Patch32(start, words);
        m_maxRecord = std::max(m_maxRecord, words);
    }
    int TakeSlot() {
        for (size_t i = 0; i < m_slots.size(); ++i) {
            if (!m_slots[i]) {
                m_slots[i] = true;
                return int(i);
            }
        }
        return -1;
    }

    ByteSink s;
    uint32_t m_maxRecord = 0;
    std::vector<bool> m_slots;
};

}  // namespace metafile_test
