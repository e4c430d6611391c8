// The picture block's archive record: golden bytes of versions 2 and 3,
// version 1, and damaged or hostile records.

#include <gtest/gtest.h>

#include "BildBausteinUmgebung.h"

using namespace bild_test;
using test_support::F64;
using test_support::Join;
using test_support::Le16;
using test_support::Text;

namespace {

// The block's own record: version word, five float points, four corners,
// four doubles.
constexpr size_t kBausteinRecord = 2 + 5 * 8 + 4 * 8 + 4 * 8;

// Drops the first 106 bytes (2 + 40 + 32 + 32), so that a comparison covers the picture's own part
// alone. The record has to be at least that long, or the iterators would run the wrong way round.
Bytes Tail(const Bytes& record) {
    return Bytes(record.begin() + kBausteinRecord, record.end());
}

// A length byte, then the characters without a closing zero. The cast keeps the low 8 bits of the
// length, so this suits short names like the test paths.
Bytes StringBytes(const std::string& text) {
    return Join({Bytes{BYTE(text.size())}, Text(text)});
}

// One byte per palette entry, 1 where the entry is invisible. The indices must lie in 0 to 255,
// since nothing checks them against the vector.
Bytes Marks(std::initializer_list<int> invisible) {
    Bytes marks(256, 0);
    for (int i : invisible) {
        marks[size_t(i)] = 1;
    }
    return marks;
}

// A version-2 record of a referenced picture, naming another file.
Bytes WithFileName(const Bytes& record, const std::string& old, const std::string& name) {
    // The head keeps the block's record and the picture's version word, which stand before the
    // name.
    const Bytes head(record.begin(), record.begin() + kBausteinRecord + 2);
    // Skips the old length byte and the old characters. Only the size of the old name is used, so
    // it must be the name the record really holds; the new one may be longer or shorter because
    // the record is put together afresh.
    const Bytes rest(record.begin() + kBausteinRecord + 2 + 1 + old.size(), record.end());
    return Join({head, StringBytes(name), rest});
}

// Marks palette entries invisible through the undo state.
void MarkInvisible(CBildBaustein& block, std::initializer_list<int> entries) {
    // The state is read first and written back whole, so that the colours and the other marks stay
    // as they were.
    BildFarbZustand state;
    block.GetPalette(state);
    for (int i : entries) {
        // The fourth byte of each entry carries the marks; setting the bit with OR keeps those
        // already there.
        state.m_Palette[4 * i + 3] |= kColorInvisible;
    }
    block.SetPalette(state);
}

}  // namespace

class BildBausteinArchiv : public BildBausteinUmgebung {};

TEST_F(BildBausteinArchiv, VersionTwoWithoutFlagByteForAReferencedPicture) {
    const std::string path =
        WriteIndexedFile("v2.bmp", 40, 20, [](int x, int) { return x < 20 ? 1 : 2; });
    auto block = Lade(path);
    block->SetBrightnessSaturation(0.25, 0.5);
    MarkInvisible(*block, {1, 3});
    BildDesign design;
    const Bytes record = Store(design, [&](CArchive& ar) { block->Serialize(ar); });
    // The order after the version word: name, width and height, brightness, saturation, reference
    // width and height, fill colour, one more word, then the 256 marks. A picture read from a file
    // leaves its pixels out.
    const Bytes expected = Join({Le16(2), StringBytes(path), Le16(40), Le16(20), F64(0.25),
                                 F64(0.5), Le16(40), Le16(20), Le16(0), Le16(0), Marks({1, 3})});
    EXPECT_EQ(Tail(record), expected);

    // Read back, it writes the same bytes again.
    CBildBaustein copy;
    EXPECT_EQ(Load(design, record, [&](CArchive& ar) { copy.Serialize(ar); }), 0u);
    EXPECT_FALSE(copy.IsMissing());
    // Comparing the whole second record also catches a field that is read but not kept, which
    // checks of single getters would miss.
    EXPECT_EQ(Store(design, [&](CArchive& ar) { copy.Serialize(ar); }), record);
}

TEST_F(BildBausteinArchiv, VersionThreeCarriesTheEmbeddedPictureAsBmp) {
    CDibImage picture;
    MakeIndexed(picture, 8, 4, [](int x, int y) { return (x + y) % 4; });
    auto block = Platziere(picture);
    BildDesign design;
    const Bytes record = Store(design, [&](CArchive& ar) { block->Serialize(ar); });
    // The picture is written once by itself, so the test pins where the BMP sits in the record and
    // that it goes in unchanged, not each byte of the BMP.
    const Bytes bmp =
        Store(design, [&](CArchive& ar) { block->GetOriginalImage()->Serialize(ar); });
    // 54 bytes are the two BMP headers, 14 + 40; more than that means that colours or pixels
    // follow.
    ASSERT_GT(bmp.size(), 54u);
    EXPECT_EQ(bmp[0], 'B');
    // From an image (bits 0-1 = 3), not reduced (bit 2).
    const Bytes expected = Join({Le16(3), StringBytes(""), Le16(8), Le16(4), F64(0.0), F64(1.0),
                                 Bytes{0x07}, bmp, Le16(8), Le16(4), Le16(0), Le16(0), Marks({})});
    EXPECT_EQ(Tail(record), expected);

    CBildBaustein copy;
    EXPECT_EQ(Load(design, record, [&](CArchive& ar) { copy.Serialize(ar); }), 0u);
    EXPECT_TRUE(copy.IsFromImage());
    EXPECT_TRUE(copy.IsEmbedded());
    EXPECT_FALSE(copy.IsReduced());
    EXPECT_EQ(copy.GetPixelWidth(), 8);
    EXPECT_EQ(Store(design, [&](CArchive& ar) { copy.Serialize(ar); }), record);
}

TEST_F(BildBausteinArchiv, VersionOneReadsBothSizePairsEqualAndFillColourZero) {
    const std::string path = WriteIndexedFile("v1.bmp", 30, 10, [](int, int) { return 1; });
    auto block = Lade(path);
    BildDesign design;
    Bytes record = Store(design, [&](CArchive& ar) { block->Serialize(ar); });
    // Version 1 ends after brightness and saturation.
    record[kBausteinRecord] = 1;
    // Keeps the version word (2), the length byte and name, two size words (4) and two doubles
    // (16). A reader that went on to the reference sizes or marks in spite of version 1 would run
    // past the end.
    record.resize(kBausteinRecord + 2 + 1 + path.size() + 4 + 16);
    CBildBaustein copy;
    EXPECT_EQ(Load(design, record, [&](CArchive& ar) { copy.Serialize(ar); }), 0u);
    EXPECT_FALSE(copy.IsMissing());
    // The shortened record has no reference sizes left, so they can only come from the first pair,
    // 30 x 10.
    EXPECT_EQ(copy.GetRefWidth(), copy.GetWidth());
    EXPECT_EQ(copy.GetRefHeight(), copy.GetHeight());
    EXPECT_EQ(copy.GetWidth(), 30);
    EXPECT_EQ(copy.GetFillColor(), 0);
}

TEST_F(BildBausteinArchiv, FillColourOf256OrMoreMarksNothing) {
    const std::string path = WriteIndexedFile("fill.bmp", 8, 8, [](int x, int) { return x % 4; });
    auto block = Lade(path);
    BildDesign design;
    Bytes record = Store(design, [&](CArchive& ar) { block->Serialize(ar); });
    // The fill colour field sits behind the reference sizes.
    const size_t fill = record.size() - 256 - 4;
    // 300 is 0x012C, stored as 2C 01. Cut to one byte it would be 44 and mark that entry as
    // background, which the loop below rules out.
    record[fill] = BYTE(300 & 0xFF);
    record[fill + 1] = BYTE(300 >> 8);
    CBildBaustein copy;
    EXPECT_EQ(Load(design, record, [&](CArchive& ar) { copy.Serialize(ar); }), 0u);
    EXPECT_EQ(copy.GetFillColor(), 300);
    const RGBQUAD* table = copy.GetDisplayImage()->GetColorTable();
    // The whole table is searched, because a wrongly cut index could land on any entry.
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(table[i].rgbReserved & kColorBackground, 0) << "entry " << i;
    }
    // The value is kept for the next save.
    EXPECT_EQ(Store(design, [&](CArchive& ar) { copy.Serialize(ar); }), record);
}

TEST_F(BildBausteinArchiv, FileNameOfAFolderOrDeviceIsNotOpened) {
    const std::string path = WriteIndexedFile("device.bmp", 4, 4, [](int, int) { return 0; });
    auto block = Lade(path);
    BildDesign design;
    const Bytes good = Store(design, [&](CArchive& ar) { block->Serialize(ar); });
    // A folder can be found but holds no picture, and /dev/zero would deliver bytes without end,
    // so it is not enough for the reader that the path exists. The last name spells a device path
    // with backslashes.
    for (const std::string& name :
         {m_folder.string(), std::string("/dev/zero"), std::string("\\dev\\null")}) {
        // The same record naming the folder or device instead of the file.
        const Bytes record = WithFileName(good, path, name);
        CBildBaustein copy;
        EXPECT_EQ(Load(design, record, [&](CArchive& ar) { copy.Serialize(ar); }), 0u) << name;
        EXPECT_TRUE(copy.IsMissing()) << name;
        // The name survives although nothing was opened, so saving the design again does not lose
        // it.
        EXPECT_EQ(copy.GetFileName(), CString(name.c_str()));
    }
}

TEST_F(BildBausteinArchiv, MissingPictureLoopEndsOnCancelEmptyAndSameName) {
    // This file is never created; the record names it so that each load starts with a missing
    // picture.
    const std::string gone = (m_folder / "gone.bmp").string();
    const std::string path = WriteIndexedFile("found.bmp", 4, 4, [](int, int) { return 1; });
    auto block = Lade(path);
    BildDesign design;
    const Bytes good = Store(design, [&](CArchive& ar) { block->Serialize(ar); });
    const Bytes record = WithFileName(good, path, gone);

    struct Case {
        const char* name;
        // The answers are given in this order, one per question; once they are used up, the next
        // question counts as cancelled. An empty list therefore means cancel at once.
        std::vector<CString> antworten;
        size_t fragen;
        bool missing;
    };
    const std::string other = (m_folder / "other.bmp").string();
    // For example, the fourth case answers with other.bmp, which does not exist either, so a
    // second question follows; no answer is left, and the block stays missing after 2 questions.
    // Repeating the name just tried ends the loop, which would otherwise ask for ever.
    const Case cases[] = {
        {"cancel", {}, 1, true},
        {"empty name", {CString("")}, 1, true},
        {"same name again", {CString(gone.c_str())}, 1, true},
        {"another missing, then cancel", {CString(other.c_str())}, 2, true},
        {"another missing, then its name again",
         {CString(other.c_str()), CString(other.c_str())},
         2,
         true},
        {"the found file", {CString(path.c_str())}, 1, false},
    };
    for (const Case& c : cases) {
        m_dialoge.antworten = c.antworten;
        // The fixture's list of questions grows over all loads, so it is emptied to count those of
        // this case alone.
        m_dialoge.gefragt.clear();
        CBildBaustein copy;
        EXPECT_EQ(Load(design, record, [&](CArchive& ar) { copy.Serialize(ar); }), 0u) << c.name;
        EXPECT_EQ(m_dialoge.gefragt.size(), c.fragen) << c.name;
        EXPECT_EQ(copy.IsMissing() != 0, c.missing) << c.name;
    }
    // Without anyone to ask, the block stays, missing, and saves its name.
    SetBildDialoge(nullptr);
    CBildBaustein copy;
    EXPECT_EQ(Load(design, record, [&](CArchive& ar) { copy.Serialize(ar); }), 0u);
    EXPECT_TRUE(copy.IsMissing());
    EXPECT_EQ(Store(design, [&](CArchive& ar) { copy.Serialize(ar); }), record);
}

TEST_F(BildBausteinArchiv, UnreadableEmbeddedPictureLeavesTheBlockMissing) {
    CDibImage picture;
    MakeIndexed(picture, 8, 4, [](int, int) { return 2; });
    auto block = Platziere(picture);
    BildDesign design;
    Bytes record = Store(design, [&](CArchive& ar) { block->Serialize(ar); });
    // Damage the BMP's info header size: the picture class skips it whole.
    const size_t bmp = kBausteinRecord + 2 + 1 + 4 + 16 + 1;
    // Makes sure the offset added up above (version 2, empty name 1, sizes 4, doubles 16, flag
    // byte 1) really hits the picture before a byte is damaged.
    ASSERT_EQ(record[bmp], 'B');
    // Byte 14 is the first one behind the BMP file header, the low byte of the info header's size:
    // 40 turns into 127.
    record[bmp + 14] = 0x7F;
    // Not reduced (0x07) and reduced (0x03): the record written then names
    // the file only, and reads back to itself.
    const struct {
        BYTE flag;
        // The version expected when the block is saved again. Version 2 has no flag byte, so a
        // block marked as reduced needs version 3 to keep that mark.
        WORD version;
    } faelle[] = {{0x07, 2}, {0x03, 3}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(int(fall.flag));
        // The flag byte stands directly before the BMP.
        record[bmp - 1] = fall.flag;
        CBildBaustein copy;
        EXPECT_EQ(Load(design, record, [&](CArchive& ar) { copy.Serialize(ar); }), 0u);
        EXPECT_TRUE(copy.IsMissing());
        // A missing picture answers 0 before it needs a device context, so null pointers will do
        // here.
        EXPECT_EQ(copy.Draw(nullptr, nullptr), 0);
        const Bytes zurueck = Store(design, [&](CArchive& ar) { copy.Serialize(ar); });
        // Guards the two iterators below, which reach 2 bytes past the block's own record.
        ASSERT_GT(zurueck.size(), kBausteinRecord + 2);
        EXPECT_EQ(Bytes(zurueck.begin() + kBausteinRecord, zurueck.begin() + kBausteinRecord + 2),
                  Le16(fall.version));
        CBildBaustein wieder;
        EXPECT_EQ(Load(design, zurueck, [&](CArchive& ar) { wieder.Serialize(ar); }), 0u);
        // The first save may differ from the damaged record, but from then on reading and saving
        // must change nothing.
        EXPECT_EQ(Store(design, [&](CArchive& ar) { wieder.Serialize(ar); }), zurueck);
    }
}

TEST_F(BildBausteinArchiv, TruncatedRecordsReadWithoutCrash) {
    CDibImage picture;
    MakeIndexed(picture, 6, 3, [](int x, int) { return x % 4; });
    auto block = Platziere(picture);
    BildDesign design;
    const Bytes record = Store(design, [&](CArchive& ar) { block->Serialize(ar); });
    // The odd step cuts at even and odd offsets in turn (0, 7, 14, 21), so records also end in the
    // middle of a word or a double.
    for (size_t length = 0; length < record.size(); length += 7) {
        CBildBaustein copy;
        // Both outcomes are accepted, a normal return or a CException. Any other exception leaves
        // the loop and fails the test.
        try {
            Load(design, Bytes(record.begin(), record.begin() + length),
                 [&](CArchive& ar) { copy.Serialize(ar); });
        } catch (const CException&) {
            // A short record is the archive's error, never a crash.
        }
    }
}

TEST_F(BildBausteinArchiv, DesignsWithoutFormatWordCarryNoVersion) {
    CDibImage picture;
    MakeIndexed(picture, 4, 2, [](int, int) { return 1; });
    auto block = Platziere(picture);
    BildDesign modern;
    const Bytes record = Store(modern, [&](CArchive& ar) { block->Serialize(ar); });
    // Without a format word neither the block nor the picture reads a version
    // (the reader takes 3).
    Bytes old(record.begin() + 2, record.begin() + kBausteinRecord);
    // Version-1 points of the block's own record are shorts: build them.
    Bytes shorts;
    // Five points of two shorts are 20 zero bytes in place of the 40 bytes of floats.
    for (int i = 0; i < 5; ++i) {
        shorts.insert(shorts.end(), {0, 0, 0, 0});
    }
    // Puts the old layout together: the short points, the corners and doubles taken over from
    // offset 42, then the picture's part without its version word.
    old = Join({shorts, Bytes(record.begin() + 2 + 5 * 8, record.begin() + kBausteinRecord),
                Bytes(record.begin() + kBausteinRecord + 2, record.end())});
    BildDesign legacy(0);
    CBildBaustein copy;
    EXPECT_EQ(Load(legacy, old, [&](CArchive& ar) { copy.Serialize(ar); }), 0u);
    EXPECT_FALSE(copy.IsMissing());
    // The flag byte was read, so the reader did take the layout of version 3 although no version
    // stood in the record.
    EXPECT_TRUE(copy.IsFromImage());
}

TEST_F(BildBausteinArchiv, NonFiniteBrightnessFromADamagedRecordAdjustsNothing) {
    CDibImage picture;
    MakeRgb(picture, 4, 2, [](int, int) { return RGB(10, 20, 30); });
    auto block = Platziere(picture);
    BildDesign design;
    Bytes record = Store(design, [&](CArchive& ar) { block->Serialize(ar); });
    // Brightness sits behind the version, the empty name and the sizes.
    const Bytes nan = F64(std::nan(""));
    // The offset 2 + 1 + 4 skips the version word, the length byte of the empty name and the two
    // size words.
    std::copy(nan.begin(), nan.end(), record.begin() + kBausteinRecord + 2 + 1 + 4);
    CBildBaustein copy;
    EXPECT_EQ(Load(design, record, [&](CArchive& ar) { copy.Serialize(ar); }), 0u);
    // Comparisons with NaN are false, so a plain range check written as "too small or too large"
    // would let it through. The expected pair 0 and 1 is the neutral setting an unadjusted picture
    // is saved with.
    EXPECT_EQ(copy.GetBrightness(), 0.0);
    EXPECT_EQ(copy.GetSaturation(), 1.0);
}

TEST_F(BildBausteinArchiv, TransformedPictureIsRenderedAgainWhenRead) {
    CDibImage picture;
    MakeIndexed(picture, 40, 20, [](int x, int) { return x < 20 ? 1 : 2; });
    auto block = Platziere(picture);
    block->SetTransform(150.0, 100.0, 30.0, 0.0);
    // Without this the comparisons below would also hold for a picture that was never transformed.
    ASSERT_TRUE(block->IsTransformed());
    BildDesign design;
    const Bytes record = Store(design, [&](CArchive& ar) { block->Serialize(ar); });
    CBildBaustein copy;
    EXPECT_EQ(Load(design, record, [&](CArchive& ar) { copy.Serialize(ar); }), 0u);
    EXPECT_TRUE(copy.IsTransformed());
    // Sizes and offset are compared with the live block, so the rendering after reading must round
    // exactly as the one after SetTransform did.
    EXPECT_EQ(copy.GetWidth(), block->GetWidth());
    EXPECT_EQ(copy.GetHeight(), block->GetHeight());
    EXPECT_EQ(copy.GetPixelWidth(), block->GetPixelWidth());
    EXPECT_EQ(copy.GetDisplayOffset().x, block->GetDisplayOffset().x);
    EXPECT_EQ(copy.GetDisplayOffset().y, block->GetDisplayOffset().y);
    EXPECT_EQ(Store(design, [&](CArchive& ar) { copy.Serialize(ar); }), record);
}

// A transformed picture read back renders again without moving: the
// record it writes then is the record it read, for transformations whose
// rendering rounds and for one too large to render.
TEST_F(BildBausteinArchiv, TransformedPictureWritesBackTheRecordItRead) {
    const struct {
        // Scales are percentages and angles degrees, so 100, 100, 0, 0 changes nothing. The last
        // case asks for 4,000 and 3,000 times the size: 40 x 20 pixels would become 160,000 x
        // 60,000 even before the turn.
        double scaleX, scaleY, angle, slant;
    } faelle[] = {{150.0, 100.0, 30.0, 0.0}, {87.5, 133.0, 211.7, 13.0}, {400000.0, 300000.0, 45.0, 0.0}};
    CDibImage picture;
    MakeIndexed(picture, 40, 20, [](int x, int) { return x < 20 ? 1 : 2; });
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.scaleX);
        auto block = Platziere(picture);
        block->SetTransform(fall.scaleX, fall.scaleY, fall.angle, fall.slant);
        BildDesign design;
        const Bytes record = Store(design, [&](CArchive& ar) { block->Serialize(ar); });
        CBildBaustein copy;
        EXPECT_EQ(Load(design, record, [&](CArchive& ar) { copy.Serialize(ar); }), 0u);
        const Bytes zurueck = Store(design, [&](CArchive& ar) { copy.Serialize(ar); });
        EXPECT_EQ(zurueck, record);
        // A second round trip starts from the rewritten record, where a shift by rounding would
        // add up and show.
        CBildBaustein wieder;
        EXPECT_EQ(Load(design, zurueck, [&](CArchive& ar) { wieder.Serialize(ar); }), 0u);
        EXPECT_EQ(Store(design, [&](CArchive& ar) { wieder.Serialize(ar); }), zurueck);
    }
}
