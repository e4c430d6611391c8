// Opening metafiles: the check at the door, reading back, enumeration.

#include "../../support/MetaFileWriter.h"

#include "platform/core/LastError.h"
#include "platform/gdi/metafile/MetaFile.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace metafile_test;

namespace {

// Stores v little-endian, least significant byte first: 400 is 0x190 and becomes 90 01 00 00. It
// overwrites in place and never grows the vector, so at + 3 must lie inside it. The table below
// uses it to damage single fields of otherwise sound pictures.
void Put32At(std::vector<uint8_t>& bytes, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + size_t(i)] = uint8_t(v >> (8 * i));
    }
}

// A picture of a header, one polyline of three points, a poly-polygon of
// two triangles and EMR_EOF.
std::vector<uint8_t> SmallEmf() {
    // Two handle slots, of which slot 0 belongs to the metafile itself. Nothing here creates an
    // object; the table only has to be consistent with the header.
    EmfWriter w(SIZE{20, 10}, 2);
    w.Poly(EMR_POLYLINE, {{1, 2}, {3, 4}, {5, 6}});
    w.PolyPoly(EMR_POLYPOLYGON, {{0, 0}, {4, 0}, {0, 4}, {9, 9}, {5, 9}, {9, 5}}, {3, 3});
    return w.Finish();
}
// Byte offsets of the records in SmallEmf(), which must follow any change to it. The header takes
// 88 bytes. The polyline has 28 fixed bytes and 3 points of 8, so 52 in all, and the poly-polygon
// starts at 140.
constexpr size_t kPolylineAt = 88;
constexpr size_t kPolyPolygonAt = kPolylineAt + 28 + 3 * 8;
// The poly-polygon has 32 fixed bytes, two 4-byte counts and six 8-byte points, 88 in all, so
// EMR_EOF starts at 140 + 88 = 228.
constexpr size_t kEofAt = kPolyPolygonAt + 32 + 2 * 4 + 6 * 8;

// The first record, the MoveTo, starts at byte 18, right behind the fixed header. Its size field
// is a DWORD counted in 16-bit words, not in bytes as in an enhanced metafile.
std::vector<uint8_t> SmallWmf(WORD objects = 2) {
    WmfWriter w(objects);
    w.MoveTo(1, 2);
    w.LineTo(3, 4);
    return w.Finish();
}

// One row of the refusal table. The bytes come from a function, so each test builds its own
// damaged picture when it runs. The name also becomes part of the test's name, so two rows must
// still differ after everything but letters and digits has been turned into underscores.
struct Refusal {
    const char* name;
    bool windows;  // a Windows metafile, else an enhanced one
    std::function<std::vector<uint8_t>()> bytes;
};

// Offsets used on the enhanced header: 4 is nSize, 40 the signature, 48 nBytes. Within a record, +
// 4 is its nSize. The polyline's cptl is at + 24: a count of 4 needs 28 + 4 * 8 = 60 bytes, but
// the record has 52. The poly-polygon's first count is at + 32: changing 3 to 2 makes the counts
// sum to 5 while six points are declared.
const Refusal kRefusals[] = {
    {"truncated header", false, [] { auto b = SmallEmf(); b.resize(60); return b; }},
    {"wrong signature", false, [] { auto b = SmallEmf(); b[40] = 'X'; return b; }},
    {"header shorter than 88", false, [] { auto b = SmallEmf(); Put32At(b, 4, 84); return b; }},
    {"nBytes past the data", false,
     [] { auto b = SmallEmf(); Put32At(b, 48, uint32_t(b.size() + 4)); return b; }},
    {"record size 0", false, [] { auto b = SmallEmf(); Put32At(b, kPolylineAt + 4, 0); return b; }},
    {"record size 6", false, [] { auto b = SmallEmf(); Put32At(b, kPolylineAt + 4, 6); return b; }},
    {"record size not a multiple of 4", false,
     [] { auto b = SmallEmf(); Put32At(b, kPolylineAt + 4, 50); return b; }},
    {"record past the end", false,
     [] { auto b = SmallEmf(); Put32At(b, kEofAt + 4, 24); return b; }},
    {"cptl larger than its record", false,
     [] { auto b = SmallEmf(); Put32At(b, kPolylineAt + 24, 4); return b; }},
    {"poly counts that do not sum", false,
     [] { auto b = SmallEmf(); Put32At(b, kPolyPolygonAt + 32, 2); return b; }},
    {"missing EMR_EOF", false,
     [] {
         auto b = SmallEmf();
         // Cutting at kEofAt leaves whole records only. nBytes is then lowered to match, since
         // otherwise the picture would be refused for its length and the missing end record would
         // not be what is tested.
         b.resize(kEofAt);
         Put32At(b, 48, uint32_t(kEofAt));
         return b;
     }},
    {"second header", false,
     [] {
         EmfWriter w(SIZE{4, 4}, 2);
         // The writer has already put a header at the front, so this record is a second one in the
         // middle of the file.
         w.Record(EMR_HEADER, {0, 0, 0, 0});
         return w.Finish();
     }},
    {"pen index beyond the handle table", false,
     [] {
         EmfWriter w(SIZE{4, 4}, 2);
         // A table of 2 has the indices 0 and 1, and 0 is reserved for the metafile. Index 2 is
         // therefore the first one past the end.
         w.CreatePen(2, PS_SOLID, 1, 0);
         return w.Finish();
     }},
    {"text longer than its record", false,
     [] {
         EmfWriter w(SIZE{4, 4}, 2);
         w.ExtTextOutW(0, 0, 0, nullptr, "abc");
         auto b = w.Finish();
         // The text record is the first after the header, at 88, and its nChars lies 44 bytes in.
         // Forty UTF-16 characters need 80 bytes, while the record was written for three.
         Put32At(b, 88 + 44, 40);  // nChars
         return b;
     }},
    {"bitmap past its record", false,
     [] {
         EmfWriter w(SIZE{4, 4}, 2);
         w.StretchDIBits(0, 0, 2, 2, 0, 0, 2, 2, PackedDib24(2, 2, [](int, int) { return 0; }),
                         SRCCOPY);
         auto b = w.Finish();
         // A 2 x 2 picture of 24 bits has rows of 8 bytes, so 16 bytes of pixels. Claiming 4000
         // takes the bitmap far beyond the record, although the record's own size is still right.
         Put32At(b, 88 + 60, 4000);  // cbBitsSrc
         return b;
     }},
    {"WMF truncated header", true, [] { auto b = SmallWmf(); b.resize(12); return b; }},
    {"WMF version 0x200", true, [] { auto b = SmallWmf(); b[4] = 0; b[5] = 2; return b; }},
    {"WMF record of 2 words", true, [] { auto b = SmallWmf(); Put32At(b, 18, 2); return b; }},
    {"WMF record past the end", true, [] { auto b = SmallWmf(); Put32At(b, 18, 400); return b; }},
    {"WMF missing META_EOF", true, [] { auto b = SmallWmf(); b.erase(b.end() - 6, b.end()); return b; }},
    {"WMF polyline count past its record", true,
     [] {
         WmfWriter w;
         w.Poly(META_POLYLINE, {{0, 0}, {5, 5}});
         auto b = w.Finish();
         // A record has a 4-byte size and a 2-byte function, so its parameters start 6 bytes in.
         // The first parameter of a polyline is the point count; its low byte goes from 2 to 9
         // while only two points follow.
         b[18 + 6] = 9;  // the point count
         return b;
     }},
    {"WMF object index beyond its table", true,
     [] {
         WmfWriter w(2);
         // Windows metafile objects count from 0 with no reserved slot, so a table of 2 ends at
         // index 1.
         w.SelectObject(2);
         return w.Finish();
     }},
    {"WMF creation into a full table", true,
     [] {
         // The pen takes the only slot. Creation records carry no index in this format, they take
         // a free slot, so the brush has nowhere to go.
         WmfWriter w(1);
         w.CreatePenIndirect(PS_SOLID, 1, 0);
         w.CreateBrushIndirect(BS_SOLID, 0);
         return w.Finish();
     }},
};

class MetaFileRefusal : public ::testing::TestWithParam<Refusal> {};

// Callback that counts into the int whose address travels in data. Answering 1 keeps the
// enumeration going, so the count ends at the number of records.
int CountRecords(HDC, HANDLETABLE*, const ENHMETARECORD*, int, LPARAM data) {
    ++*reinterpret_cast<int*>(data);
    return 1;
}

}  // namespace

// The refusal tests damage these same pictures. If the undamaged ones were refused too, those
// tests would pass without proving anything about the damage.
TEST(MetaFileRead, TheUndamagedPicturesAreAccepted) {
    const std::vector<uint8_t> emf = SmallEmf();
    HENHMETAFILE h = SetEnhMetaFileBits(UINT(emf.size()), emf.data());
    ASSERT_NE(h, nullptr);
    DeleteEnhMetaFile(h);
    const std::vector<uint8_t> wmf = SmallWmf();
    // SetWinMetaFileBits converts to an enhanced metafile, which is why its handle is freed with
    // DeleteEnhMetaFile and not DeleteMetaFile.
    h = SetWinMetaFileBits(UINT(wmf.size()), wmf.data(), nullptr, nullptr);
    ASSERT_NE(h, nullptr);
    DeleteEnhMetaFile(h);
}

TEST_P(MetaFileRefusal, IsRefusedWithTheLastErrorSet) {
    const std::vector<uint8_t> bytes = GetParam().bytes();
    // Cleared after the bytes are built and right before the call, so that an error code left by
    // an earlier test cannot satisfy the check below.
    SetLastError(ERROR_SUCCESS);
    HENHMETAFILE h = GetParam().windows
                         ? SetWinMetaFileBits(UINT(bytes.size()), bytes.data(), nullptr, nullptr)
                         : SetEnhMetaFileBits(UINT(bytes.size()), bytes.data());
    EXPECT_EQ(h, nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_DATA);
}

INSTANTIATE_TEST_SUITE_P(Table, MetaFileRefusal, ::testing::ValuesIn(kRefusals),
                         [](const ::testing::TestParamInfo<Refusal>& info) {
                             // GoogleTest accepts only letters, digits and underscores in the name
                             // of a parameterised test: "record size 0" becomes record_size_0.
                             std::string name;
                             for (const char* c = info.param.name; *c != 0; ++c) {
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             }
                             return name;
                         });

TEST(MetaFileRead, BitsHeaderAndPaletteReadBack) {
    EmfWriter w(SIZE{20, 10}, 3);
    w.SetPalette({{10, 20, 30, 0}, {40, 50, 60, 0}});
    const std::vector<uint8_t> bytes = w.Finish();
    HENHMETAFILE h = SetEnhMetaFileBits(UINT(bytes.size()), bytes.data());
    ASSERT_NE(h, nullptr);

    // With no buffer the call reports the size needed, and the vector below is sized by it. A
    // buffer one byte short must give 0 and an error instead of a partial copy.
    ASSERT_EQ(GetEnhMetaFileBits(h, 0, nullptr), bytes.size());
    std::vector<uint8_t> back(bytes.size());
    EXPECT_EQ(GetEnhMetaFileBits(h, UINT(back.size() - 1), back.data()), 0u);
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    EXPECT_EQ(GetEnhMetaFileBits(h, UINT(back.size()), back.data()), bytes.size());
    EXPECT_EQ(back, bytes);

    ENHMETAHEADER header;
    // Filled with a pattern first, so the zeros expected in the last two checks must have been
    // written by the call. The stored header has 88 bytes; cbPixelFormat and szlMicrometers lie
    // beyond them in the larger structure.
    std::memset(&header, 0xAB, sizeof header);
    EXPECT_EQ(GetEnhMetaFileHeader(h, sizeof header, &header), sizeof header);
    EXPECT_EQ(header.nSize, 88u);
    // Bounds are inclusive, so a picture 20 pixels wide ends at 19. The frame is in hundredths of
    // a millimetre: 20 pixels on a device of 1920 pixels and 508 mm are about 529.
    EXPECT_EQ(header.rclBounds.right, 19);
    EXPECT_EQ(header.rclFrame.right, HundredthsOfPixels(20, 1920, 508));
    EXPECT_EQ(header.nBytes, bytes.size());
    // Header and EMR_EOF only. The palette is no record of its own; its entries are stored inside
    // EMR_EOF.
    EXPECT_EQ(header.nRecords, 2u);
    EXPECT_EQ(header.nHandles, 3);
    EXPECT_EQ(header.nPalEntries, 2u);
    EXPECT_EQ(header.szlDevice.cx, 1920);
    EXPECT_EQ(header.szlMillimeters.cy, 286);
    EXPECT_EQ(header.cbPixelFormat, 0u);  // past a short header
    EXPECT_EQ(header.szlMicrometers.cx, 0);

    ASSERT_EQ(GetEnhMetaFilePaletteEntries(h, 0, nullptr), 2u);
    PALETTEENTRY entries[2] = {};
    // Asking for one of two entries returns the number copied, not the number present. The second
    // element keeps the zero from its initialiser.
    EXPECT_EQ(GetEnhMetaFilePaletteEntries(h, 1, entries), 1u);
    EXPECT_EQ(entries[0].peGreen, 20);
    EXPECT_EQ(entries[1].peGreen, 0);  // not copied

    EXPECT_TRUE(DeleteEnhMetaFile(h));
    // A deleted handle must be recognised as such: the second delete fails with an error code, and
    // a size query on it answers 0.
    EXPECT_FALSE(DeleteEnhMetaFile(h));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    EXPECT_EQ(GetEnhMetaFileBits(h, 0, nullptr), 0u);
}

TEST(MetaFileRead, FilesOpenByPathAndMissingOnesSetTheError) {
    const std::string dir = std::string(QUILLET_TEST_OUTPUT_DIR) + "/metafile";
    std::filesystem::create_directories(dir);
    const std::vector<uint8_t> emf = SmallEmf();
    const std::vector<uint8_t> wmf = SmallWmf();
    for (const auto& [name, bytes] : {std::pair{"/picture.emf", emf}, std::pair{"/picture.wmf", wmf}}) {
        std::FILE* f = std::fopen((dir + name).c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    // The file was written as picture.emf. Opening it in capitals must find it, also on a file
    // system that distinguishes case.
    HENHMETAFILE e = GetEnhMetaFile((dir + "/PICTURE.EMF").c_str());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(GetEnhMetaFileBits(e, 0, nullptr), emf.size());
    DeleteEnhMetaFile(e);

    HMETAFILE m = GetMetaFile((dir + "/picture.wmf").c_str());
    ASSERT_NE(m, nullptr);
    std::vector<uint8_t> back(GetMetaFileBitsEx(m, 0, nullptr));
    EXPECT_EQ(GetMetaFileBitsEx(m, UINT(back.size()), back.data()), wmf.size());
    EXPECT_EQ(back, wmf);
    EXPECT_TRUE(DeleteMetaFile(m));

    // The two failures must stay apart: no such file is one code, a file that opens but fails the
    // content check is another.
    EXPECT_EQ(GetEnhMetaFile((dir + "/absent.emf").c_str()), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    // A Windows metafile is no enhanced one.
    EXPECT_EQ(GetEnhMetaFile((dir + "/picture.wmf").c_str()), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_DATA);
}

TEST(MetaFileRead, EveryFailureCodeHasAText) {
    char text[256];
    for (DWORD code : {ERROR_FILE_NOT_FOUND, ERROR_INVALID_HANDLE, ERROR_NOT_ENOUGH_MEMORY,
                       ERROR_INVALID_DATA, ERROR_INVALID_PARAMETER, ERROR_INSUFFICIENT_BUFFER,
                       ERROR_READ_FAULT}) {
        EXPECT_GT(FormatMessage(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, code, 0, text, sizeof text,
                                nullptr),
                  0u)
            << code;
    }
    // Four bytes cannot hold the message. The answer must be 0 with its own error code, not a cut
    // text.
    EXPECT_EQ(FormatMessage(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, ERROR_INVALID_DATA, 0, text, 4,
                            nullptr),
              0u);
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
}

TEST(MetaFileEnum, RecordsArriveInFileOrderWithTheirBytes) {
    const std::vector<uint8_t> bytes = SmallEmf();
    HENHMETAFILE h = SetEnhMetaFileBits(UINT(bytes.size()), bytes.data());
    ASSERT_NE(h, nullptr);
    struct Seen {
        std::vector<std::vector<uint8_t>> records;
        int handles = 0;
        HGDIOBJ first = nullptr;
    } seen;
    // The lambda captures nothing, so it converts to the plain function pointer the call takes;
    // its state travels through data. Each record is copied by its nSize, so the checks after the
    // enumeration work on bytes the test owns.
    auto collect = [](HDC, HANDLETABLE* table, const ENHMETARECORD* record, int handles,
                      LPARAM data) {
        auto* s = reinterpret_cast<Seen*>(data);
        const auto* p = reinterpret_cast<const uint8_t*>(record);
        s->records.emplace_back(p, p + record->nSize);
        s->handles = handles;
        s->first = table->objectHandle[0];
        return 1;
    };
    const RECT rect{0, 0, 1, 1};
    EXPECT_TRUE(EnumEnhMetaFile(nullptr, h, collect, &seen, &rect));
    // Must be an ASSERT: the loop below indexes types, which has four elements, by the number of
    // records seen.
    ASSERT_EQ(seen.records.size(), 4u);
    const std::vector<DWORD> types = {EMR_HEADER, EMR_POLYLINE, EMR_POLYPOLYGON, EMR_EOF};
    std::vector<uint8_t> joined;
    for (size_t i = 0; i < seen.records.size(); ++i) {
        // Byte 0 is the low byte of iType. It is enough here, since all four record types are
        // below 256.
        EXPECT_EQ(seen.records[i][0], types[i]);
        joined.insert(joined.end(), seen.records[i].begin(), seen.records[i].end());
    }
    // The records joined give back the whole file, 88 + 52 + 88 + 20 = 248 bytes, so none was
    // skipped, repeated or altered and there are no gaps between them.
    EXPECT_EQ(joined, bytes);
    EXPECT_EQ(seen.handles, 2);
    // Slot 0 of the handle table holds the metafile's own handle; objects made by records start at
    // slot 1.
    EXPECT_EQ(seen.first, reinterpret_cast<HGDIOBJ>(h));
    // The record structures read the checked bytes directly.
    const auto* polyline = reinterpret_cast<const EMRPOLYLINE*>(seen.records[1].data());
    EXPECT_EQ(polyline->cptl, 3u);
    EXPECT_EQ(polyline->aptl[2].y, 6);
    DeleteEnhMetaFile(h);
}

TEST(MetaFileEnum, ACallbackAnsweringZeroStopsIt) {
    const std::vector<uint8_t> bytes = SmallEmf();
    HENHMETAFILE h = SetEnhMetaFileBits(UINT(bytes.size()), bytes.data());
    ASSERT_NE(h, nullptr);
    int calls = 0;
    auto stopAtSecond = [](HDC, HANDLETABLE*, const ENHMETARECORD*, int, LPARAM data) {
        // The count goes up first: the first call makes it 1 and answers 1, the second makes it 2
        // and answers 0. Two of the four records are never delivered, and the enumeration itself
        // returns FALSE.
        return ++*reinterpret_cast<int*>(data) < 2 ? 1 : 0;
    };
    EXPECT_FALSE(EnumEnhMetaFile(nullptr, h, stopAtSecond, &calls, nullptr));
    EXPECT_EQ(calls, 2);
    DeleteEnhMetaFile(h);
}

TEST(MetaFileEnum, HeaderAndEofAreTwoRecords) {
    const std::vector<uint8_t> bytes = EmfWriter(SIZE{5, 5}, 1).Finish();
    HENHMETAFILE h = SetEnhMetaFileBits(UINT(bytes.size()), bytes.data());
    ASSERT_NE(h, nullptr);
    int calls = 0;
    EXPECT_TRUE(EnumEnhMetaFile(nullptr, h, CountRecords, &calls, nullptr));
    EXPECT_EQ(calls, 2);
    DeleteEnhMetaFile(h);
}
