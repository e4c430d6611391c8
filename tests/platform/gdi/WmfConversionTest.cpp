// Converting Windows metafiles into enhanced ones: the bytes of the result
// and the record each Windows record becomes.

#include "../../support/MetaFileWriter.h"

#include "platform/core/LastError.h"
#include "platform/gdi/metafile/MetaFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace metafile_test;

namespace {

// Turns the bytes of a Windows metafile into those of the enhanced one, which the tests compare or
// hand to Records. A failed conversion gives an empty vector, so it shows up as a mismatch or a
// failed size check in the calling test.
std::vector<uint8_t> Convert(const std::vector<uint8_t>& wmf, const METAFILEPICT* picture) {
    HENHMETAFILE h = SetWinMetaFileBits(UINT(wmf.size()), wmf.data(), nullptr, picture);
    if (h == nullptr) {
        return {};
    }
    // The first call passes no buffer and returns only the size needed; the second fills the
    // vector. The handle is deleted only after the copy, because the bits are read through it.
    std::vector<uint8_t> bytes(GetEnhMetaFileBits(h, 0, nullptr));
    GetEnhMetaFileBits(h, UINT(bytes.size()), bytes.data());
    DeleteEnhMetaFile(h);
    return bytes;
}

// Lays values out as consecutive 32-bit fields, so an expected record can be written as a list of
// numbers and compared byte for byte.
std::vector<uint8_t> Dwords(std::initializer_list<uint32_t> values) {
    ByteSink s;
    for (uint32_t v : values) {
        s.U32(v);
    }
    return s.Data();
}

// Builds a 16-bit point as one 32-bit value, x in the low half and y in the high half. The mask
// keeps a negative x from spilling its sign bits into y; Pack(3, -4) gives 0xFFFC0003.
uint32_t Pack(int x, int y) {
    return (uint32_t(x) & 0xFFFF) | (uint32_t(y) << 16);
}

// The records of an enhanced metafile, each with its bytes.
std::vector<std::vector<uint8_t>> Records(const std::vector<uint8_t>& emf) {
    // Walks the file by the size field, the second 32-bit value of a record, stored low byte
    // first. That size counts the 8 bytes of type and size too, so adding it to the offset lands
    // on the next record. Fewer than 8 bytes at the end yield no record.
    std::vector<std::vector<uint8_t>> records;
    for (size_t at = 0; at + 8 <= emf.size();) {
        const uint32_t size = uint32_t(emf[at + 4] | (emf[at + 5] << 8) | (emf[at + 6] << 16) |
                                       (emf[at + 7] << 24));
        records.emplace_back(emf.begin() + long(at), emf.begin() + long(at + size));
        at += size;
    }
    return records;
}

// One row of the table below: what to write into the Windows metafile and which enhanced record
// must come out. Since only the last record before the end is compared, a row may first write
// records that set up its state.
struct Conversion {
    const char* name;
    std::function<void(WmfWriter&)> write;
    DWORD type;                   // of the last record before EMR_EOF
    std::vector<uint32_t> body;  // its values after type and size
};

// Four different values, so swapped edges or a width taken for a right edge change the result.
const RECT kBox{1, 2, 30, 40};
const POINT kStart{1, 2};
const POINT kEnd{3, 4};

// Windows records store their parameters last first, so rows that use Record directly list them
// reversed: {40, 30, 2, 1} for ExcludeClipRect is left 1, top 2, right 30, bottom 40. The poly
// records gain bounds computed from their points: (1,2), (3,-4), (5,6) give 1, -4, 5, 6, followed
// by the count 3 and the packed points. PolyPolygon puts the number of polygons and the total of
// points, 2 and 6, before the count of each polygon.
const Conversion kConversions[] = {
    {"MoveTo", [](WmfWriter& w) { w.MoveTo(7, -8); }, EMR_MOVETOEX, {7, uint32_t(-8)}},
    {"LineTo", [](WmfWriter& w) { w.LineTo(-7, 8); }, EMR_LINETO, {uint32_t(-7), 8}},
    {"Polyline", [](WmfWriter& w) { w.Poly(META_POLYLINE, {{1, 2}, {3, -4}, {5, 6}}); },
     EMR_POLYLINE16,
     {1, uint32_t(-4), 5, 6, 3, Pack(1, 2), Pack(3, -4), Pack(5, 6)}},
    {"Polygon", [](WmfWriter& w) { w.Poly(META_POLYGON, {{1, 2}, {3, 4}, {5, 0}}); },
     EMR_POLYGON16,
     {1, 0, 5, 4, 3, Pack(1, 2), Pack(3, 4), Pack(5, 0)}},
    {"PolyPolygon",
     [](WmfWriter& w) { w.PolyPolygon({{0, 0}, {4, 0}, {0, 4}, {9, 9}, {5, 9}, {9, 5}}, {3, 3}); },
     EMR_POLYPOLYGON16,
     {0, 0, 9, 9, 2, 6, 3, 3, Pack(0, 0), Pack(4, 0), Pack(0, 4), Pack(9, 9), Pack(5, 9),
      Pack(9, 5)}},
    {"Rectangle", [](WmfWriter& w) { w.Box(META_RECTANGLE, kBox); }, EMR_RECTANGLE, {1, 2, 30, 40}},
    {"Ellipse", [](WmfWriter& w) { w.Box(META_ELLIPSE, kBox); }, EMR_ELLIPSE, {1, 2, 30, 40}},
    {"RoundRect", [](WmfWriter& w) { w.RoundRect(kBox, 5, 6); }, EMR_ROUNDRECT,
     {1, 2, 30, 40, 5, 6}},
    {"Arc", [](WmfWriter& w) { w.ArcKind(META_ARC, kBox, kStart, kEnd); }, EMR_ARC,
     {1, 2, 30, 40, 1, 2, 3, 4}},
    {"Chord", [](WmfWriter& w) { w.ArcKind(META_CHORD, kBox, kStart, kEnd); }, EMR_CHORD,
     {1, 2, 30, 40, 1, 2, 3, 4}},
    {"Pie", [](WmfWriter& w) { w.ArcKind(META_PIE, kBox, kStart, kEnd); }, EMR_PIE,
     {1, 2, 30, 40, 1, 2, 3, 4}},
    {"SetMapMode", [](WmfWriter& w) { w.SetMapMode(MM_ANISOTROPIC); }, EMR_SETMAPMODE, {8}},
    {"SetWindowExt", [](WmfWriter& w) { w.SetWindowExt(100, -50); }, EMR_SETWINDOWEXTEX,
     {100, uint32_t(-50)}},
    {"SetWindowOrg", [](WmfWriter& w) { w.SetWindowOrg(-3, 9); }, EMR_SETWINDOWORGEX,
     {uint32_t(-3), 9}},
    {"SetViewportExt", [](WmfWriter& w) { w.SetViewportExt(640, 480); }, EMR_SETVIEWPORTEXTEX,
     {640, 480}},
    {"SetViewportOrg", [](WmfWriter& w) { w.SetViewportOrg(11, 12); }, EMR_SETVIEWPORTORGEX,
     {11, 12}},
    {"OffsetWindowOrg",
     [](WmfWriter& w) {
         w.SetWindowOrg(10, 20);
         // The parameters are y first, so this moves the origin by x -3 and y 5. Enhanced
         // metafiles have no record for offsetting an origin, so the conversion must know the
         // current one and write the sum: 10 - 3 = 7 and 20 + 5 = 25.
         w.Record(META_OFFSETWINDOWORG, {5, -3});
     },
     EMR_SETWINDOWORGEX,
     {7, 25}},
    {"OffsetViewportOrgAfterRestore",
     [](WmfWriter& w) {
         w.SetViewportOrg(10, 20);
         w.SaveDC();
         w.SetViewportOrg(100, 200);
         // The restore must also bring back the origin the conversion keeps for itself. With (10,
         // 20) back in force the offset gives (11, 21); if the inner origin stayed it would give
         // (101, 201).
         w.RestoreDC(-1);
         w.Record(META_OFFSETVIEWPORTORG, {1, 1});
     },
     EMR_SETVIEWPORTORGEX,
     {11, 21}},
    {"ScaleViewportExt", [](WmfWriter& w) { w.Record(META_SCALEVIEWPORTEXT, {4, 3, 2, 1}); },
     EMR_SCALEVIEWPORTEXTEX,
     {1, 2, 3, 4}},
    {"ScaleWindowExt", [](WmfWriter& w) { w.Record(META_SCALEWINDOWEXT, {4, 3, 2, 1}); },
     EMR_SCALEWINDOWEXTEX,
     {1, 2, 3, 4}},
    {"SaveDC", [](WmfWriter& w) { w.SaveDC(); }, EMR_SAVEDC, {}},
    {"RestoreDC", [](WmfWriter& w) { w.RestoreDC(-1); }, EMR_RESTOREDC, {uint32_t(-1)}},
    {"CreatePen", [](WmfWriter& w) { w.CreatePenIndirect(PS_DASH, 3, RGB(1, 2, 3)); },
     EMR_CREATEPEN,
     {1, PS_DASH, 3, 0, RGB(1, 2, 3)}},
    {"CreateNullPenInSecondSlot",
     [](WmfWriter& w) {
         // Takes the first object slot, so that the pen lands in the second. Windows metafiles
         // count slots from 0, while handle 0 of an enhanced metafile is the file itself, hence
         // handle 2 for the pen.
         w.CreateBrushIndirect(BS_SOLID, 0);
         w.CreatePenIndirect(PS_NULL, 0, 0);
     },
     EMR_CREATEPEN,
     {2, PS_NULL, 0, 0, 0}},
    {"CreateBrush", [](WmfWriter& w) { w.CreateBrushIndirect(BS_HATCHED, RGB(4, 5, 6), HS_CROSS); },
     EMR_CREATEBRUSHINDIRECT,
     {1, BS_HATCHED, RGB(4, 5, 6), HS_CROSS}},
    {"SelectObject",
     [](WmfWriter& w) { w.SelectObject(w.CreateBrushIndirect(BS_NULL, 0)); },
     EMR_SELECTOBJECT,
     {1}},
    {"DeleteObject",
     [](WmfWriter& w) { w.DeleteObject(w.CreateBrushIndirect(BS_NULL, 0)); },
     EMR_DELETEOBJECT,
     {1}},
    {"IntersectClipRect", [](WmfWriter& w) { w.IntersectClipRect(kBox); }, EMR_INTERSECTCLIPRECT,
     {1, 2, 30, 40}},
    {"ExcludeClipRect", [](WmfWriter& w) { w.Record(META_EXCLUDECLIPRECT, {40, 30, 2, 1}); },
     EMR_EXCLUDECLIPRECT,
     {1, 2, 30, 40}},
    {"OffsetClipRgn", [](WmfWriter& w) { w.Record(META_OFFSETCLIPRGN, {6, 5}); }, EMR_OFFSETCLIPRGN,
     {5, 6}},
    {"SetTextColor", [](WmfWriter& w) { w.SetTextColor(RGB(9, 8, 7)); }, EMR_SETTEXTCOLOR,
     {RGB(9, 8, 7)}},
    {"ExtTextOut", [](WmfWriter& w) { w.ExtTextOut(5, 6, 0, nullptr, "Hi"); }, EMR_EXTTEXTOUTA,
     {0, 0, uint32_t(-1), uint32_t(-1), 1, 0, 0, 5, 6, 2, 76, 0, 0, 0, 0, 0, 0, 0x6948}},
    {"TextOutWithAdvances",
     [](WmfWriter& w) {
         const RECT clip{0, 0, 50, 20};
         // The text starts at byte 76 of the record. Three characters are padded to four bytes,
         // 0x00636261, so the advances start at 80. The row before has no advances, and its offset
         // for them stays 0.
         w.ExtTextOut(5, 6, ETO_CLIPPED, &clip, "abc", {7, 8, 9});
     },
     EMR_EXTTEXTOUTA,
     {0, 0, uint32_t(-1), uint32_t(-1), 1, 0, 0, 5, 6, 3, 76, ETO_CLIPPED, 0, 0, 50, 20, 80,
      0x00636261, 7, 8, 9}},
};

// Runs its one test body once for each row of kConversions.
class WmfConversion : public ::testing::TestWithParam<Conversion> {};

}  // namespace

TEST(WmfConversionBytes, HeaderRecordAndEofAreWrittenFieldByField) {
    WmfWriter w(2);
    w.LineTo(3, 4);
    // The extent is in hundredths of a millimetre: 25.4 by 12.7 mm. On the header's device of 1920
    // by 1080 pixels and 508 by 286 mm that is 96 by 48 pixels, and the bounds include their last
    // pixel, hence 95 and 47. The frame keeps 2540 and 1270.
    const METAFILEPICT picture{MM_HIMETRIC, 2540, 1270, nullptr};
    // The total of 124 bytes is the 88 of the header, 16 of the line and 20 of the end record,
    // three records in all. The end record repeats its own size as its last value.
    const std::vector<uint8_t> expected = Dwords({
        EMR_HEADER, 88, 0, 0, 95, 47, 0, 0, 2540, 1270, ENHMETA_SIGNATURE, 0x10000, 124, 3,
        3,  // nHandles and sReserved
        0, 0, 0, 1920, 1080, 508, 286,        //
        EMR_LINETO, 16, 3, 4,                  //
        EMR_EOF, 20, 0, 16, 20,                //
    });
    EXPECT_EQ(Convert(w.Finish(), &picture), expected);
}

TEST(WmfConversionBytes, WithoutAPictureSizeTheFrameIsEmpty) {
    WmfWriter w;
    const std::vector<uint8_t> emf = Convert(w.Finish(), nullptr);
    // Checked before the slice below, whose iterators need at least 40 bytes. An empty metafile
    // becomes just the header and the end record.
    ASSERT_EQ(emf.size(), 88u + 20u);
    // Bytes 8 to 39 hold two rectangles of 16 bytes, the bounds and then the frame.
    const std::vector<uint8_t> frameAndBounds(emf.begin() + 8, emf.begin() + 40);
    EXPECT_EQ(frameAndBounds, std::vector<uint8_t>(32, 0));
}

TEST_P(WmfConversion, GivesTheEnhancedRecordWithTheSameValues) {
    WmfWriter w;
    GetParam().write(w);
    const std::vector<uint8_t> emf = Convert(w.Finish(), nullptr);
    const auto records = Records(emf);
    // Header, at least one converted record and the end record. With fewer than two, the index
    // below would wrap around.
    ASSERT_GE(records.size(), 3u);
    const std::vector<uint8_t>& last = records[records.size() - 2];
    // The size field covers type and size as well: 8 for SaveDC, which has no values, and 16 for
    // MoveTo with two.
    std::vector<uint8_t> expected = Dwords({GetParam().type, uint32_t(8 + 4 * GetParam().body.size())});
    // The body's length is known only at run time and Dwords takes a braced list, so the values
    // are appended one at a time.
    for (uint32_t v : GetParam().body) {
        ByteSink s;
        s.U32(v);
        expected.insert(expected.end(), s.Data().begin(), s.Data().end());
    }
    EXPECT_EQ(last, expected);
}

INSTANTIATE_TEST_SUITE_P(Records, WmfConversion, ::testing::ValuesIn(kConversions),
                         [](const ::testing::TestParamInfo<Conversion>& info) {
                             // The row's name becomes part of the test's name. GoogleTest wants
                             // such names unique and made of letters and digits, which binds new
                             // rows too.
                             return std::string(info.param.name);
                         });

TEST(WmfConversionBytes, StretchDibKeepsItsBitmap) {
    const std::vector<uint8_t> dib =
        PackedDib24(3, 2, [](int x, int y) { return RGB(BYTE(x), BYTE(y), 7); });
    WmfWriter w;
    w.StretchDIB(10, 11, 12, 13, 1, 0, 2, 2, dib, SRCCOPY);
    const auto records = Records(Convert(w.Finish(), nullptr));
    ASSERT_EQ(records.size(), 3u);
    // Points into records[1], so the vector must stay alive and unchanged while the fields are
    // read.
    const auto* record = reinterpret_cast<const EMRSTRETCHDIBITS*>(records[1].data());
    EXPECT_EQ(record->emr.iType, EMR_STRETCHDIBITS);
    EXPECT_EQ(record->xDest, 10);
    EXPECT_EQ(record->yDest, 11);
    EXPECT_EQ(record->cxDest, 12);
    EXPECT_EQ(record->cyDest, 13);
    EXPECT_EQ(record->xSrc, 1);
    EXPECT_EQ(record->cxSrc, 2);
    EXPECT_EQ(record->dwRop, SRCCOPY);
    // A 24-bit bitmap has no colour table, so its header of 40 bytes and its pixels make up the
    // whole packed DIB. The offsets used below count from the start of the record.
    ASSERT_EQ(record->cbBmiSrc + record->cbBitsSrc, dib.size());
    const std::vector<uint8_t> info(records[1].begin() + record->offBmiSrc,
                                    records[1].begin() + record->offBmiSrc + record->cbBmiSrc);
    const std::vector<uint8_t> bits(records[1].begin() + record->offBitsSrc,
                                    records[1].begin() + record->offBitsSrc + record->cbBitsSrc);
    EXPECT_EQ(info, std::vector<uint8_t>(dib.begin(), dib.begin() + 40));
    EXPECT_EQ(bits, std::vector<uint8_t>(dib.begin() + 40, dib.end()));
}
