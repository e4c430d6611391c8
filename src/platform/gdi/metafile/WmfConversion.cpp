// SetWinMetaFileBits: a checked Windows metafile rewritten as an enhanced
// one, record by record.
//
// Converted: colours, modes (background, mapping, raster operation, fill,
// stretch, text alignment), window and viewport origins (the offset
// records become absolute origins) and extents and their scaling, SaveDC and
// RestoreDC, MoveTo and LineTo, clip rectangles and the clip offset, the
// shapes (rectangles, rounded rectangles, ellipses, arcs, chords, pies),
// SetPixel, PatBlt, polygons, polylines, poly-polygons (as the 16-bit
// enhanced records), TextOut and ExtTextOut (as EMR_EXTTEXTOUTA), pens,
// brushes, fonts and palettes (created, selected, deleted, realised, their
// entries set), StretchDIB, DIBBitBlt and DIBStretchBlt. Left out: escapes,
// flood fills, regions and their fills, pattern brushes (their table slots
// are still taken), device-dependent bitmaps, SetDIBitsToDevice, palette
// animation and resizing, mapper flags, character extra and justification.

#include "platform/core/LastError.h"
#include "platform/gdi/CodePage.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceCaps.h"
#include "platform/gdi/DibSection.h"
#include "platform/gdi/metafile/MetaFile.h"
#include "platform/gdi/metafile/MetaFileBytes.h"
#include "platform/gdi/metafile/MetaFileCheck.h"
#include "platform/gdi/metafile/MetaFileStore.h"

#include <QString>
#include <algorithm>
#include <cstdint>
#include <cmath>
#include <cstring>

namespace gdi::meta {

namespace {

constexpr DWORD kEmfVersion = 0x10000;
constexpr DWORD GM_COMPATIBLE = 1;
constexpr size_t kMaxTrackedSaves = 1024;
constexpr uint32_t kIdentityTransform[6] = {0x3F800000, 0, 0, 0x3F800000, 0, 0};  // 1.0f, 0, 0, 1.0f

// Rewrites one Windows metafile in a single pass and can be run once, because Run moves the output
// away. Records are built by Begin, some Put calls and End, all appending to m_out. Besides the
// output it carries what Windows records leave implied: the current origins, the object slots and
// the selected palette.
class WmfConverter {
public:
    // Keeps wmf and pict as plain pointers, so both must outlive Run; pict may be null. The bytes
    // must have passed CheckWinMetaFile, as the record loop tests no bounds itself. Byte 10 is
    // mtNoObjects, after three WORDs and a DWORD.
    WmfConverter(const uint8_t* wmf, size_t size, SIZE device, SIZE millimetres,
                 const METAFILEPICT* pict)
        : m_wmf(wmf), m_size(size), m_device(device), m_millimetres(millimetres), m_pict(pict),
          m_slots(Read16(wmf + 10)) {}

    // The enhanced metafile's bytes, or an empty vector with the last error set.
    std::vector<uint8_t> Run() {
        m_out.reserve(m_size + m_size / 2 + 256);
        WriteHeader();
        size_t offset = kWmfHeaderBytes;
        // A record's size counts its own three fixed words, so 7 words mean 4 words of parameters
        // and a step of 14 bytes. A size of 0 would not advance and one below 3 would wrap the
        // parameter count, which is why the input has to be checked beforehand.
        for (;;) {
            const uint8_t* record = m_wmf + offset;
            const uint32_t words = Read32(record);
            const WORD function = Read16(record + 4);
            if (function == META_EOF) {
                break;
            }
            ConvertRecord(function, record + kWmfRecordFixedBytes, words - 3, words);
            // Tested after each record, so the output can pass the limit by one converted record
            // before the conversion stops.
            if (m_out.size() > kMaxMetaFileBytes) {
                SetLastError(ERROR_NOT_ENOUGH_MEMORY);
                return {};
            }
            offset += size_t(words) * 2;
        }
        WriteEof();
        return std::move(m_out);
    }

private:
    // --- writing -------------------------------------------------------------
    size_t Begin(DWORD type) {
        const size_t start = m_out.size();
        Put32(m_out, type);
        Put32(m_out, 0);  // size, set by End
        return start;
    }
    void End(size_t start) {
        // The padding comes before the patch so that the stored size includes it: 8 fixed bytes
        // and 5 more grow from 13 to 16. Testing the whole of m_out works because the record
        // before also ended on a 4-byte boundary.
        while (m_out.size() % 4 != 0) {
            m_out.push_back(0);
        }
        Patch32(m_out, start + 4, uint32_t(m_out.size() - start));
        ++m_records;
    }
    void PutPoint(LONG x, LONG y) {
        Put32(m_out, uint32_t(x));
        Put32(m_out, uint32_t(y));
    }
    void PutRect(LONG left, LONG top, LONG right, LONG bottom) {
        PutPoint(left, top);
        PutPoint(right, bottom);
    }
    void Simple(DWORD type, std::initializer_list<uint32_t> values) {
        const size_t start = Begin(type);
        for (uint32_t v : values) {
            Put32(m_out, v);
        }
        End(start);
    }

    void WriteHeader() {
        LONG frameRight = 0;
        LONG frameBottom = 0;
        // Both extents must be positive to give a frame; a null pict or an extent of zero or less
        // leaves frame and bounds all zero.
        if (m_pict != nullptr && m_pict->xExt > 0 && m_pict->yExt > 0) {
            frameRight = m_pict->xExt;
            frameBottom = m_pict->yExt;
        }
        const LONG boundsRight = ToPixels(frameRight, m_device.cx, m_millimetres.cx);
        const LONG boundsBottom = ToPixels(frameBottom, m_device.cy, m_millimetres.cy);
        const size_t start = Begin(EMR_HEADER);
        PutRect(0, 0, std::max<LONG>(boundsRight - 1, 0), std::max<LONG>(boundsBottom - 1, 0));
        PutRect(0, 0, frameRight, frameBottom);
        Put32(m_out, ENHMETA_SIGNATURE);
        Put32(m_out, kEmfVersion);
        Put32(m_out, 0);  // nBytes, set by WriteEof
        Put32(m_out, 0);  // nRecords, set by WriteEof
        // Entry 0 of an enhanced handle table is reserved, so 5 Windows slots need 6 entries.
        // SetWinMetaFileBits refuses 0xFFFF slots because the sum would not fit this WORD.
        Put16(m_out, uint32_t(Read16(m_wmf + 10)) + 1);  // the slots after entry 0
        Put16(m_out, 0);
        Put32(m_out, 0);  // no description
        Put32(m_out, 0);
        Put32(m_out, 0);  // no palette
        PutPoint(m_device.cx, m_device.cy);
        PutPoint(m_millimetres.cx, m_millimetres.cy);
        End(start);
    }

    // 5000 hundredths on a device of 1920 pixels and 508 mm give 5000 * 1920 / 50800 = 188.98,
    // rounded to 189. Doubles keep the product from overflowing a LONG, and the test above the
    // formula prevents a division by zero.
    static LONG ToPixels(LONG hundredths, LONG device, LONG millimetres) {
        if (device <= 0 || millimetres <= 0) {
            return 0;
        }
        return LONG(std::lround(double(hundredths) * device / (double(millimetres) * 100.0)));
    }

    void WriteEof() {
        Simple(EMR_EOF, {0, 16, 20});
        // The totals are known only now, with the end record written and counted. The header is
        // the first record, so offsets within it are offsets into m_out as well.
        Patch32(m_out, offsetof(ENHMETAHEADER, nBytes), uint32_t(m_out.size()));
        Patch32(m_out, offsetof(ENHMETAHEADER, nRecords), m_records);
    }

    // --- reading ------------------------------------------------------------
    struct Params {
        const uint8_t* p;
        uint32_t count;
        // U zero-extends and S sign-extends: the word 0xFFF6 is 65526 through U and -10 through S.
        // Coordinates go through S, or negative ones would turn into large positive numbers.
        WORD U(uint32_t i) const { return Read16(p + size_t(i) * 2); }
        LONG S(uint32_t i) const { return ReadS16(p + size_t(i) * 2); }
        // The low word comes first: 0x0021 followed by 0x00F0 gives 0x00F00021.
        DWORD D(uint32_t i) const { return DWORD(U(i)) | (DWORD(U(i + 1)) << 16); }
    };

    void ConvertRecord(WORD function, const uint8_t* params, uint32_t count, uint32_t words) {
        const Params a{params, count};
        // A converter returns false, with nothing written, when the function is not its own, so
        // the order of the calls does not matter and one converter at most handles a record. True
        // can also mean recognised but dropped, as for palette entries with no palette selected.
        if (ConvertState(function, a) || ConvertShape(function, a) || ConvertObject(function, a) ||
            ConvertText(function, a)) {
            return;
        }
        ConvertBitmap(function, a, words);
    }

    bool ConvertState(WORD function, const Params& a) {
        switch (function) {
            case META_SETBKCOLOR:
                Simple(EMR_SETBKCOLOR, {a.D(0)});
                return true;
            case META_SETTEXTCOLOR:
                Simple(EMR_SETTEXTCOLOR, {a.D(0)});
                return true;
            case META_SETBKMODE:
                Simple(EMR_SETBKMODE, {a.U(0)});
                return true;
            case META_SETMAPMODE:
                Simple(EMR_SETMAPMODE, {a.U(0)});
                return true;
            case META_SETROP2:
                Simple(EMR_SETROP2, {a.U(0)});
                return true;
            case META_SETPOLYFILLMODE:
                Simple(EMR_SETPOLYFILLMODE, {a.U(0)});
                return true;
            case META_SETSTRETCHBLTMODE:
                Simple(EMR_SETSTRETCHBLTMODE, {a.U(0)});
                return true;
            case META_SETTEXTALIGN:
                Simple(EMR_SETTEXTALIGN, {a.U(0)});
                return true;
            case META_SETWINDOWORG:
                // The parameters stand in reverse, y in word 0 and x in word 1, while the enhanced
                // record wants x first; extents, moves, lines and box shapes are turned round the
                // same way. The origin is remembered for the offset records.
                m_windowOrg = POINT{a.S(1), a.S(0)};
                Simple(EMR_SETWINDOWORGEX, {uint32_t(m_windowOrg.x), uint32_t(m_windowOrg.y)});
                return true;
            case META_OFFSETWINDOWORG:
                // With the origin at (100, 50), the words 5 and 10 move it to (110, 55). The sum
                // is stored so that consecutive offsets add up.
                m_windowOrg = POINT{m_windowOrg.x + a.S(1), m_windowOrg.y + a.S(0)};
                Simple(EMR_SETWINDOWORGEX, {uint32_t(m_windowOrg.x), uint32_t(m_windowOrg.y)});
                return true;
            case META_SETVIEWPORTORG:
                m_viewportOrg = POINT{a.S(1), a.S(0)};
                Simple(EMR_SETVIEWPORTORGEX, {uint32_t(m_viewportOrg.x), uint32_t(m_viewportOrg.y)});
                return true;
            case META_OFFSETVIEWPORTORG:
                m_viewportOrg = POINT{m_viewportOrg.x + a.S(1), m_viewportOrg.y + a.S(0)};
                Simple(EMR_SETVIEWPORTORGEX, {uint32_t(m_viewportOrg.x), uint32_t(m_viewportOrg.y)});
                return true;
            case META_SETWINDOWEXT:
                Simple(EMR_SETWINDOWEXTEX, {uint32_t(a.S(1)), uint32_t(a.S(0))});
                return true;
            case META_SETVIEWPORTEXT:
                Simple(EMR_SETVIEWPORTEXTEX, {uint32_t(a.S(1)), uint32_t(a.S(0))});
                return true;
            case META_SCALEWINDOWEXT:
            case META_SCALEVIEWPORTEXT:
                Simple(function == META_SCALEWINDOWEXT ? EMR_SCALEWINDOWEXTEX : EMR_SCALEVIEWPORTEXTEX,
                       {uint32_t(a.S(3)), uint32_t(a.S(2)), uint32_t(a.S(1)), uint32_t(a.S(0))});
                return true;
            case META_SAVEDC:
                // The origins are part of what SaveDC saves, so the tracked pair is pushed too;
                // otherwise an offset after RestoreDC would start from the wrong origin.
                if (m_saved.size() < kMaxTrackedSaves) {
                    m_saved.push_back({m_windowOrg, m_viewportOrg});
                }
                Simple(EMR_SAVEDC, {});
                return true;
            case META_RESTOREDC: {
                const LONG level = a.S(0);
                // A negative level counts back from the latest save: with 3 saves, -2 gives keep =
                // 1, so the origins of the second save return and only the first stays on the
                // stack. The size test keeps the index in range.
                if (level < 0 && size_t(-level) <= m_saved.size()) {
                    const size_t keep = m_saved.size() - size_t(-level);
                    m_windowOrg = m_saved[keep].first;
                    m_viewportOrg = m_saved[keep].second;
                    m_saved.resize(keep);
                }
                Simple(EMR_RESTOREDC, {uint32_t(level)});
                return true;
            }
            case META_EXCLUDECLIPRECT:
            case META_INTERSECTCLIPRECT:
                Simple(function == META_EXCLUDECLIPRECT ? EMR_EXCLUDECLIPRECT : EMR_INTERSECTCLIPRECT,
                       {uint32_t(a.S(3)), uint32_t(a.S(2)), uint32_t(a.S(1)), uint32_t(a.S(0))});
                return true;
            case META_OFFSETCLIPRGN:
                Simple(EMR_OFFSETCLIPRGN, {uint32_t(a.S(1)), uint32_t(a.S(0))});
                return true;
            default:
                return false;
        }
    }

    bool ConvertShape(WORD function, const Params& a) {
        switch (function) {
            case META_MOVETO:
                Simple(EMR_MOVETOEX, {uint32_t(a.S(1)), uint32_t(a.S(0))});
                return true;
            case META_LINETO:
                Simple(EMR_LINETO, {uint32_t(a.S(1)), uint32_t(a.S(0))});
                return true;
            case META_RECTANGLE:
            case META_ELLIPSE:
                Simple(function == META_RECTANGLE ? EMR_RECTANGLE : EMR_ELLIPSE,
                       {uint32_t(a.S(3)), uint32_t(a.S(2)), uint32_t(a.S(1)), uint32_t(a.S(0))});
                return true;
            case META_ROUNDRECT:
                Simple(EMR_ROUNDRECT, {uint32_t(a.S(5)), uint32_t(a.S(4)), uint32_t(a.S(3)),
                                       uint32_t(a.S(2)), uint32_t(a.S(1)), uint32_t(a.S(0))});
                return true;
            case META_ARC:
            case META_PIE:
            case META_CHORD: {
                const DWORD type = function == META_ARC ? EMR_ARC
                                   : function == META_PIE ? EMR_PIE
                                                          : EMR_CHORD;
                // Reversed, the words give the box as left, top, right, bottom, then the start
                // point and the end point, as EMRARC lays them out.
                Simple(type, {uint32_t(a.S(7)), uint32_t(a.S(6)), uint32_t(a.S(5)),
                              uint32_t(a.S(4)), uint32_t(a.S(3)), uint32_t(a.S(2)),
                              uint32_t(a.S(1)), uint32_t(a.S(0))});
                return true;
            }
            case META_SETPIXEL:
                Simple(EMR_SETPIXELV, {uint32_t(a.S(3)), uint32_t(a.S(2)), a.D(0)});
                return true;
            case META_POLYGON:
            case META_POLYLINE:
                WritePoly16(function == META_POLYGON ? EMR_POLYGON16 : EMR_POLYLINE16, a);
                return true;
            case META_POLYPOLYGON:
                WritePolyPolygon16(a);
                return true;
            default:
                return false;
        }
    }

    // The bounds of 16-bit points, inclusive.
    void PutBounds(const uint8_t* points, uint32_t count) {
        if (count == 0) {
            // Inclusive bounds of 0, 0, 0, 0 would still cover one point, so an empty area needs
            // right and bottom below left and top. The text and bitmap records write the same
            // rectangle in place of computed bounds.
            PutRect(0, 0, -1, -1);
            return;
        }
        LONG left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
        for (uint32_t i = 0; i < count; ++i) {
            const LONG x = ReadS16(points + size_t(i) * 4);
            const LONG y = ReadS16(points + size_t(i) * 4 + 2);
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
        PutRect(left, top, right, bottom);
    }

    void WritePoly16(DWORD type, const Params& a) {
        // Word 0 is the count and the points follow at byte 2, as signed 16-bit x, y pairs like
        // POINTS, so they are copied unchanged. Three points make a record of 28 + 12 = 40 bytes.
        const uint32_t count = a.U(0);
        const uint8_t* points = a.p + 2;
        const size_t start = Begin(type);
        PutBounds(points, count);
        Put32(m_out, count);
        m_out.insert(m_out.end(), points, points + size_t(count) * 4);
        End(start);
    }

    void WritePolyPolygon16(const Params& a) {
        const uint32_t polys = a.U(0);
        // Cannot overflow: 65535 polygons of 65535 points each make 4294836225, which still fits
        // 32 bits.
        uint32_t total = 0;
        for (uint32_t i = 0; i < polys; ++i) {
            total += a.U(1 + i);
        }
        // The points start after the counts: for two polygons of 4 and 3 points that is byte 2 + 4
        // = 6, and 7 points are copied. The counts widen to DWORDs, so the record takes 32 + 8 +
        // 28 = 68 bytes.
        const uint8_t* points = a.p + 2 + size_t(polys) * 2;
        const size_t start = Begin(EMR_POLYPOLYGON16);
        PutBounds(points, total);
        Put32(m_out, polys);
        Put32(m_out, total);
        for (uint32_t i = 0; i < polys; ++i) {
            Put32(m_out, a.U(1 + i));
        }
        m_out.insert(m_out.end(), points, points + size_t(total) * 4);
        End(start);
    }

    bool ConvertObject(WORD function, const Params& a) {
        switch (function) {
            case META_SELECTOBJECT:
                // Windows slots are numbered from 0 and usable enhanced entries from 1, so slot 3
                // becomes index 4. Each object index written by this class gets the same + 1.
                Simple(EMR_SELECTOBJECT, {uint32_t(a.U(0)) + 1});
                return true;
            case META_DELETEOBJECT:
                m_slots.Delete(a.U(0));
                Simple(EMR_DELETEOBJECT, {uint32_t(a.U(0)) + 1});
                return true;
            case META_SELECTPALETTE:
                // Remembered because META_SETPALENTRIES names no palette while the enhanced record
                // has to. The + 1 leaves 0 free to mean that none was selected.
                m_palette = uint32_t(a.U(0)) + 1;
                Simple(EMR_SELECTPALETTE, {m_palette});
                return true;
            case META_REALIZEPALETTE:
                Simple(EMR_REALIZEPALETTE, {});
                return true;
            case META_SETPALENTRIES: {
                if (m_palette == 0) {
                    return true;
                }
                const size_t start = Begin(EMR_SETPALETTEENTRIES);
                Put32(m_out, m_palette);
                Put32(m_out, a.U(0));
                Put32(m_out, a.U(1));
                // Words 0 and 1 are the first entry and the count; the entries, 4 bytes each,
                // follow at byte 4. META_CREATEPALETTE has the same shape with the version in word
                // 0.
                m_out.insert(m_out.end(), a.p + 4, a.p + 4 + size_t(a.U(1)) * 4);
                End(start);
                return true;
            }
            case META_CREATEPALETTE: {
                const size_t start = Begin(EMR_CREATEPALETTE);
                // A creating record in a Windows metafile carries no slot number; it follows from
                // the order of creations and deletions. Create therefore has to run exactly once
                // for each such record, in file order.
                Put32(m_out, uint32_t(m_slots.Create()) + 1);
                Put16(m_out, a.U(0));
                Put16(m_out, a.U(1));
                m_out.insert(m_out.end(), a.p + 4, a.p + 4 + size_t(a.U(1)) * 4);
                End(start);
                return true;
            }
            case META_CREATEPENINDIRECT:
                Simple(EMR_CREATEPEN, {uint32_t(m_slots.Create()) + 1, a.U(0), uint32_t(a.S(1)),
                                       uint32_t(a.S(2)), a.D(3)});
                return true;
            case META_CREATEBRUSHINDIRECT:
                Simple(EMR_CREATEBRUSHINDIRECT,
                       {uint32_t(m_slots.Create()) + 1, a.U(0), a.D(1), a.U(3)});
                return true;
            case META_CREATEFONTINDIRECT:
                WriteFont(a);
                return true;
            case META_CREATEPATTERNBRUSH:
            case META_DIBCREATEPATTERNBRUSH:
            case META_CREATEREGION:
                // If a pattern brush belonged in slot 2 but took none, a pen created next would
                // get slot 2 instead of 3, and later select and delete records would name the
                // wrong objects.
                m_slots.Create();  // takes its slot; the object itself is left out
                return true;
            default:
                return false;
        }
    }

    void WriteFont(const Params& a) {
        const size_t start = Begin(EMR_EXTCREATEFONTINDIRECTW);
        Put32(m_out, uint32_t(m_slots.Create()) + 1);
        for (uint32_t i = 0; i < 5; ++i) {
            Put32(m_out, uint32_t(a.S(i)));
        }
        m_out.insert(m_out.end(), a.p + 10, a.p + 18);  // italic ... pitch and family
        // The face name: bytes up to a NUL, at most 32, within the record.
        const size_t available = std::min<size_t>((size_t(a.count) - 9) * 2, LF_FACESIZE);
        const char* face = reinterpret_cast<const char*>(a.p + 18);
        // A name that fills its space has no NUL; find then returns the end and the length is all
        // that is available.
        const size_t length = size_t(std::find(face, face + available, '\0') - face);
        const std::u16string wide = FromAnsi(face, int(length)).toStdU16String();
        // Writes 32 units whatever the name's length, which gives the record its fixed 104 bytes.
        // The last unit is always 0, so a longer name is cut to 31.
        for (size_t i = 0; i < size_t(LF_FACESIZE); ++i) {
            Put16(m_out, i < wide.size() && i + 1 < size_t(LF_FACESIZE) ? wide[i] : 0);
        }
        End(start);
    }

    bool ConvertText(WORD function, const Params& a) {
        if (function == META_TEXTOUT) {
            const uint32_t chars = a.U(0);
            // The string is padded to whole words: 5 characters take words 1 to 3, so `after` is
            // 4, with y in word 4 and x in word 5.
            const uint32_t after = 1 + (chars + 1) / 2;
            WriteText(a.S(after + 1), a.S(after), 0, nullptr, a.p + 2, chars, nullptr);
            return true;
        }
        if (function != META_EXTTEXTOUT) {
            return false;
        }
        const uint32_t chars = a.U(2);
        const UINT options = a.U(3);
        // The rectangle is present only with one of these flags, and it moves the text from word 4
        // to word 8. Unlike most parameters it is stored in the order left, top, right, bottom.
        const bool withRect = (options & (ETO_OPAQUE | ETO_CLIPPED)) != 0;
        const RECT rect = withRect ? RECT{a.S(4), a.S(5), a.S(6), a.S(7)} : RECT{0, 0, 0, 0};
        const uint32_t text = withRect ? 8 : 4;
        const uint32_t dx = text + (chars + 1) / 2;
        // The advances are optional, and only the record's length shows whether they are there.
        // For 5 characters without a rectangle, dx is 4 + 3 = 7, so they are read when the record
        // has at least 12 parameter words.
        const bool withDx = chars != 0 && a.count >= dx + chars;
        WriteText(a.S(1), a.S(0), options, &rect, a.p + size_t(text) * 2, chars,
                  withDx ? a.p + size_t(dx) * 2 : nullptr);
        return true;
    }

    void WriteText(LONG x, LONG y, UINT options, const RECT* rect, const uint8_t* bytes,
                   uint32_t chars, const uint8_t* advances16) {
        const size_t start = Begin(EMR_EXTTEXTOUTA);
        PutRect(0, 0, -1, -1);
        Put32(m_out, GM_COMPATIBLE);
        Put32(m_out, 0);  // exScale
        Put32(m_out, 0);  // eyScale
        PutPoint(x, y);
        Put32(m_out, chars);
        const uint32_t stringOffset = uint32_t(sizeof(EMREXTTEXTOUTW));
        // Has to agree with the padding loop below: 5 characters round up to 8, the advances start
        // at 76 + 8 = 84, and the record ends at 84 + 5 * 4 = 104 bytes.
        const uint32_t dxOffset = stringOffset + ((chars + 3) & ~3u);
        Put32(m_out, stringOffset);
        // Only the two rectangle flags pass. ETO_PDY in particular must not, since the loop below
        // writes one advance for each character and no pairs.
        Put32(m_out, options & (ETO_OPAQUE | ETO_CLIPPED));
        const RECT box = rect != nullptr ? *rect : RECT{0, 0, 0, 0};
        PutRect(box.left, box.top, box.right, box.bottom);
        Put32(m_out, advances16 != nullptr ? dxOffset : 0);
        m_out.insert(m_out.end(), bytes, bytes + chars);
        while ((m_out.size() - start) % 4 != 0) {
            m_out.push_back(0);
        }
        if (advances16 != nullptr) {
            for (uint32_t i = 0; i < chars; ++i) {
                Put32(m_out, uint32_t(LONG(ReadS16(advances16 + size_t(i) * 2))));
            }
        }
        End(start);
    }

    void ConvertBitmap(WORD function, const Params& a, uint32_t words) {
        switch (function) {
            case META_PATBLT:
                WriteBlt(EMR_BITBLT, a.D(0), a.S(5), a.S(4), a.S(3), a.S(2), 0, 0, 0, 0, nullptr, 0);
                return;
            case META_STRETCHDIB:
                WriteStretchDib(a);
                return;
            case META_DIBBITBLT:
                // The form without a bitmap has one more word before the destination, so its
                // indices move up by one: the height is in word 5 instead of 4. Reading one form
                // as the other would shift the whole rectangle.
                if (WmfRecordHasBitmap(function, words)) {
                    WriteBlt(EMR_BITBLT, a.D(0), a.S(7), a.S(6), a.S(5), a.S(4), a.S(3), a.S(2), 0,
                             0, a.p + 16, (size_t(a.count) - 8) * 2);
                } else {
                    WriteBlt(EMR_BITBLT, a.D(0), a.S(8), a.S(7), a.S(6), a.S(5), 0, 0, 0, 0,
                             nullptr, 0);
                }
                return;
            case META_DIBSTRETCHBLT:
                if (WmfRecordHasBitmap(function, words)) {
                    WriteBlt(EMR_STRETCHBLT, a.D(0), a.S(9), a.S(8), a.S(7), a.S(6), a.S(5), a.S(4),
                             a.S(3), a.S(2), a.p + 20, (size_t(a.count) - 10) * 2);
                } else {
                    // With no source there is nothing to scale, so the plain EMR_BITBLT is enough.
                    WriteBlt(EMR_BITBLT, a.D(0), a.S(10), a.S(9), a.S(8), a.S(7), 0, 0, 0, 0,
                             nullptr, 0);
                }
                return;
            default:
                return;  // left out (see the list at the top)
        }
    }

    // Appends the bitmap's header and colour table, then its bits, each on
    // a 4-byte boundary of the record; the offsets and sizes go to `at`.
    void PutBitmap(size_t start, size_t at, const uint8_t* dib, size_t dibBytes) {
        // A packed bitmap holds its header, colour table and bits back to back; it is split here
        // because the enhanced record gives each part its own offset and size.
        const size_t info = PackedDibInfoSize(dib, dibBytes);
        // With a 40-byte header and no colour table in an EMR_BITBLT, infoAt is 100 and bitsAt
        // 140. No padding is needed before the header because the fixed parts, 100, 108 and 80
        // bytes, are multiples of 4.
        const size_t infoAt = m_out.size() - start;
        m_out.insert(m_out.end(), dib, dib + info);
        while ((m_out.size() - start) % 4 != 0) {
            m_out.push_back(0);
        }
        const size_t bitsAt = m_out.size() - start;
        m_out.insert(m_out.end(), dib + info, dib + dibBytes);
        Patch32(m_out, start + at, uint32_t(infoAt));
        Patch32(m_out, start + at + 4, uint32_t(info));
        Patch32(m_out, start + at + 8, uint32_t(bitsAt));
        Patch32(m_out, start + at + 12, uint32_t(dibBytes - info));
    }

    void WriteBlt(DWORD type, DWORD rop, LONG x, LONG y, LONG cx, LONG cy, LONG xSrc, LONG ySrc,
                  LONG cxSrc, LONG cySrc, const uint8_t* dib, size_t dibBytes) {
        const size_t start = Begin(type);
        PutRect(0, 0, -1, -1);
        // PutRect serves here only to write four numbers: the fields are xDest, yDest, cxDest and
        // cyDest, so the last two are a size and not an edge.
        PutRect(x, y, cx, cy);
        Put32(m_out, rop);
        PutPoint(xSrc, ySrc);
        for (uint32_t v : kIdentityTransform) {
            Put32(m_out, v);
        }
        Put32(m_out, 0);               // crBkColorSrc
        Put32(m_out, DIB_RGB_COLORS);  // iUsageSrc
        for (int i = 0; i < 4; ++i) {
            Put32(m_out, 0);  // bitmap offsets and sizes, set by PutBitmap
        }
        // Belongs to the fixed part, so it has to precede the bitmap. EMRSTRETCHBLT starts with an
        // EMRBITBLT, which is why the one offset given to PutBitmap holds for both types.
        if (type == EMR_STRETCHBLT) {
            PutPoint(cxSrc, cySrc);
        }
        if (dib != nullptr) {
            PutBitmap(start, offsetof(EMRBITBLT, offBmiSrc), dib, dibBytes);
        }
        End(start);
    }

    void WriteStretchDib(const Params& a) {
        const size_t start = Begin(EMR_STRETCHDIBITS);
        PutRect(0, 0, -1, -1);
        PutPoint(a.S(10), a.S(9));  // destination
        PutPoint(a.S(6), a.S(5));   // source
        PutPoint(a.S(4), a.S(3));   // source size
        for (int i = 0; i < 4; ++i) {
            Put32(m_out, 0);  // bitmap offsets and sizes, set by PutBitmap
        }
        Put32(m_out, a.U(2));
        Put32(m_out, a.D(0));
        PutPoint(a.S(8), a.S(7));  // destination size
        // Eleven parameter words, 22 bytes, come before the bitmap. The four zeros written above
        // are filled in now that the fixed part is complete.
        PutBitmap(start, offsetof(EMRSTRETCHDIBITS, offBmiSrc), a.p + 22,
                  (size_t(a.count) - 11) * 2);
        End(start);
    }

    const uint8_t* m_wmf;
    size_t m_size;
    SIZE m_device;
    SIZE m_millimetres;
    const METAFILEPICT* m_pict;
    WmfObjectSlots m_slots;
    std::vector<uint8_t> m_out;
    DWORD m_records = 0;
    POINT m_windowOrg{0, 0};
    POINT m_viewportOrg{0, 0};
    std::vector<std::pair<POINT, POINT>> m_saved;
    uint32_t m_palette = 0;  // the enhanced index of the selected palette
};

}  // namespace

}  // namespace gdi::meta

HENHMETAFILE SetWinMetaFileBits(UINT nSize, const BYTE* lpMeta16Data, HDC hdcRef,
                                const METAFILEPICT* lpMFP) {
    using namespace gdi::meta;
    if (lpMeta16Data == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    size_t length = 0;
    const DWORD error = CheckWinMetaFile(lpMeta16Data, nSize, &length);
    if (error != ERROR_SUCCESS) {
        SetLastError(error);
        return nullptr;
    }
    // The enhanced handle table has one entry before the Windows slots.
    if (Read16(lpMeta16Data + 10) == 0xFFFF) {
        SetLastError(ERROR_INVALID_DATA);
        return nullptr;
    }
    // Every context, a bare one included, answers for the display.
    CDC display;
    CDC* reference = CDC::FromHandle(hdcRef);
    // When hdcRef yields no context, `display` supplies the sizes, so that the header still
    // describes a device.
    if (reference == nullptr) {
        reference = &display;
    }
    const SIZE device{reference->GetDeviceCaps(HORZRES), reference->GetDeviceCaps(VERTRES)};
    const SIZE millimetres{reference->GetDeviceCaps(HORZSIZE), reference->GetDeviceCaps(VERTSIZE)};
    std::vector<uint8_t> bytes =
        WmfConverter(lpMeta16Data, length, device, millimetres, lpMFP).Run();
    size_t emfLength = 0;
    // The converter's output goes through the enhanced check as well, because readers of a stored
    // metafile rely on it to read record structures directly.
    if (bytes.empty() || CheckEnhMetaFile(bytes.data(), bytes.size(), &emfLength) != ERROR_SUCCESS) {
        // An empty vector means that Run has already set the last error, which must not be
        // overwritten.
        if (!bytes.empty()) {
            SetLastError(ERROR_INVALID_DATA);
        }
        return nullptr;
    }
    return AddEnhMetaFile(std::move(bytes));
}
