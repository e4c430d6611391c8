/*
 * Checks the string class byte by byte in code page 1252: case mapping, comparison, UTF-8
 * conversion, formatting, searching, editing, buffer access and archiving. Most tests run a table
 * of named rows, with the row name in the trace, so one failing case can be told from its
 * neighbours. Two helpers supply input: one converts UTF-8 literals to code page bytes, the other
 * builds a string of all 256 byte values. For archiving, storeString captures the written bytes,
 * which are compared with the expected prefix and then loaded again.
 */
#include "platform/core/String.h"

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Archive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/File.h"

namespace {

// Test texts are written in UTF-8 and turned into code page 1252 here.
CString cp1252(const char* utf8) {
    return CString::FromUtf8(utf8);
}

CString allBytes() {
    std::string bytes;
    for (int b = 0; b < 256; ++b) {
        bytes += char(b);
    }
    // The explicit length is needed because the first byte is NUL, which would end a C string at
    // once.
    return CString(bytes.data(), int(bytes.size()));
}

struct CaseRow {
    const char* name;
    const char* lower;
    const char* upper;
};

TEST(StringTest, CaseConversionFollowsCodePage1252) {
    const CaseRow rows[] = {
        {"ascii", "hello world 123", "HELLO WORLD 123"},
        {"umlauts keep sharp s", "äöüß", "ÄÖÜß"},
        {"latin1 block ends", "àéøþ", "ÀÉØÞ"},
        {"pairs in 0x80 range", "šœžÿ", "ŠŒŽŸ"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CString text = cp1252(row.lower);
        // The conversion works in place, so the MakeLower call below starts from the upper-case
        // text, not from the row's original.
        EXPECT_EQ(text.MakeUpper(), cp1252(row.upper));
        EXPECT_EQ(text.MakeLower(), cp1252(row.lower));
    }
    // Signs without a partner in the code page stay as they are.
    const CString signs = cp1252("×÷µªº€");
    // A copy is converted, since MakeUpper would otherwise change the value it is compared with.
    EXPECT_EQ(CString(signs).MakeUpper(), signs);
    EXPECT_EQ(CString(signs).MakeLower(), signs);
}

TEST(StringTest, CaseMappingIsConsistentOverAllBytes) {
    const CString bytes = allBytes();
    CString upper = bytes;
    upper.MakeUpper();
    CString lower = bytes;
    lower.MakeLower();
    // An identity mapping would pass the folding checks in the loop, so the number of changed
    // bytes is checked too. The range 0xE0 to 0xFE has 31 codes; without the division sign 0xF7,
    // 30 remain.
    int changedByUpper = 0;
    for (int b = 1; b < 256; ++b) {  // from 1: CompareNoCase takes a C string
        SCOPED_TRACE(b);
        const char u = upper[b];
        const char l = lower[b];
        // Upper and lower forms of one byte fold back onto each other.
        EXPECT_EQ(CString(u).MakeLower(), CString(l));
        EXPECT_EQ(CString(l).MakeUpper(), CString(u));
        EXPECT_EQ(CString(u).CompareNoCase(CString(l)), 0);
        changedByUpper += u != bytes[b];
    }
    // a-z, š œ ž ÿ, and à-þ without ÷.
    EXPECT_EQ(changedByUpper, 26 + 4 + 30);
}

struct CompareRow {
    const char* name;
    const char* a;
    const char* b;
    int noCase;  // sign of CompareNoCase(a, b)
};

TEST(StringTest, CompareNoCaseFoldsAccentedLetters) {
    const CompareRow rows[] = {
        {"umlaut word", "Äpfel", "äPFEL", 0},
        {"e acute", "é", "É", 0},
        {"o slash", "Øre", "øre", 0},
        {"y diaeresis", "ÿ", "Ÿ", 0},
        {"sharp s is not ss", "ß", "SS", 1},
        {"ascii order", "a", "B", -1},
        {"high bytes after ascii", "ä", "Z", 1},
        {"prefix sorts first", "ab", "ABC", -1},
        {"empty", "", "", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const CString a = cp1252(row.a);
        const CString b = cp1252(row.b);
        // The result is compared for equality, so CompareNoCase must return exactly -1, 0 or 1.
        // Sharp s is the single byte 0xDF, which sorts above S and therefore gives 1 against "SS".
        EXPECT_EQ(a.CompareNoCase(b), row.noCase);
        EXPECT_EQ(b.CompareNoCase(a), -row.noCase);
    }
}

TEST(StringTest, ComparisonOperatorsAgreeWithCompare) {
    // Bytes compare unsigned: ä (0xE4) sorts after every ASCII letter.
    const std::vector<CString> texts = {"", "a", "ab", "b", "B", cp1252("ä"), "a\x01"};
    // Each text also meets itself, which covers the equal case. The text ending in byte 1 sorts
    // after "a", as the longer one, but before "ab".
    for (const CString& a : texts) {
        for (const CString& b : texts) {
            const int order = a.Compare(b);
            EXPECT_EQ(-order, b.Compare(a));
            EXPECT_EQ(a == b, order == 0);
            // A plain C string on one side, here on the right and further down on the left,
            // exercises the mixed operators.
            EXPECT_EQ(a != b.str().c_str(), order != 0);
            EXPECT_EQ(a < b, order < 0);
            EXPECT_EQ(a.str().c_str() > b, order > 0);
            EXPECT_EQ(a <= b, order <= 0);
            EXPECT_EQ(a >= b, order >= 0);
        }
    }
    EXPECT_GT(cp1252("ä").Compare("z"), 0);
}

TEST(StringTest, Utf8RoundTripKeepsEveryByte) {
    const CString bytes = allBytes();
    const std::string utf8 = bytes.ToUtf8();
    const CString back = CString::FromUtf8(utf8);
    // The length is settled first: 256 shows that neither the NUL at the start nor a byte without
    // a glyph was lost or expanded.
    ASSERT_EQ(back.GetLength(), 256);
    EXPECT_EQ(back, bytes);

    // Golden encodings at the edges of the table.
    EXPECT_EQ(CString("\x80").ToUtf8(), "\xE2\x82\xAC");  // euro sign
    // Mapping to U+0081 instead of a question mark is what lets this undefined byte survive the
    // round trip.
    EXPECT_EQ(CString("\x81").ToUtf8(), "\xC2\x81");      // undefined: C1 control
    EXPECT_EQ(CString("\x9F").ToUtf8(), "\xC5\xB8");      // Y diaeresis
    EXPECT_EQ(CString("\xA0").ToUtf8(), "\xC2\xA0");
    EXPECT_EQ(CString("\xFF").ToUtf8(), "\xC3\xBF");
}

TEST(StringTest, FromUtf8ReplacesWhatCodePage1252Lacks) {
    struct Row {
        const char* name;
        std::string utf8;
        CString expected;
    };
    // Invalid input costs one question mark per byte, so the overlong pair gives two and the
    // surrogate three, while a valid four-byte sequence gives just one. U+0080 is refused because
    // byte 0x80 already stands for the euro sign; accepting it would merge two characters.
    const Row rows[] = {
        {"euro", "\xE2\x82\xAC", CString("\x80")},
        {"outside the code page", "a\xC4\x89z", CString("a?z")},
        {"C1 control with a glyph in the code page", "\xC2\x80", CString("?")},
        {"four byte sequence is one character", "\xF0\x9F\x98\x80!", CString("?!")},
        {"truncated sequence", "a\xC3", CString("a?")},
        {"stray continuation", "\x80\xBF", CString("??")},
        {"overlong slash", "\xC0\xAF", CString("??")},
        {"surrogate", "\xED\xA0\x80", CString("???")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CString::FromUtf8(row.utf8), row.expected);
    }
}

TEST(StringTest, Format) {
    CString text;
    // The width 4 pads "ab" on the right, and 3.14159 is rounded to 3.14 and padded on the left to
    // five places.
    text.Format("%d|%-4s|%5.2f|%c", -12, "ab", 3.14159, 'x');
    EXPECT_EQ(text, "-12|ab  | 3.14|x");
    text.AppendFormat("+%03u", 7u);
    EXPECT_EQ(text, "-12|ab  | 3.14|x+007");

    // Output longer than any small fixed buffer, and code page bytes unchanged.
    text.Format("%s%2000d", "\xE4", 5);
    // One byte comes from the text and 2000 from the padded number. The assertion stops the test
    // before the indexing below if the length is wrong.
    ASSERT_EQ(text.GetLength(), 2001);
    EXPECT_EQ(text[0], '\xE4');
    EXPECT_EQ(text.Right(1), "5");
}

TEST(StringTest, MidLeftRightClampRanges) {
    const CString text("abcdef");
    struct Row {
        const char* name;
        CString actual;
        const char* expected;
    };
    // A negative start moves to 0 while the count stays whole, so Mid(-3, 2) gives "ab". With
    // INT_MAX the sum of start and count would overflow an int, so the count has to be limited by
    // the five characters that remain.
    const Row rows[] = {
        {"mid inside", text.Mid(2, 3), "cde"},
        {"mid to end", text.Mid(4), "ef"},
        {"mid count past end", text.Mid(4, 10), "ef"},
        {"mid huge count", text.Mid(1, INT_MAX), "bcdef"},
        {"mid negative first", text.Mid(-3, 2), "ab"},
        {"mid first at end", text.Mid(6), ""},
        {"mid first past end", text.Mid(9, 2), ""},
        {"mid negative count", text.Mid(1, -1), ""},
        {"left", text.Left(2), "ab"},
        {"left too long", text.Left(99), "abcdef"},
        {"left negative", text.Left(-1), ""},
        {"right", text.Right(2), "ef"},
        {"right too long", text.Right(99), "abcdef"},
        {"right negative", text.Right(-5), ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.actual, row.expected);
    }
}

TEST(StringTest, IndexAccessOutsideTheTextIsHarmless) {
    CString text("ab");
    EXPECT_EQ(text.GetAt(-1), '\0');
    // Index 2 equals the length and reads as NUL, just like a negative index.
    EXPECT_EQ(text[2], '\0');
    EXPECT_EQ(text[1], 'b');
    // Writes outside the text are dropped: the string neither grows nor changes, and only the
    // write at index 0 takes effect.
    text.SetAt(2, 'x');
    text.SetAt(-1, 'x');
    text.SetAt(0, 'z');
    EXPECT_EQ(text, "zb");
}

TEST(StringTest, FindEdgeCases) {
    const CString text("abcabc");
    EXPECT_EQ(text.Find('c'), 2);
    EXPECT_EQ(text.Find('c', 3), 5);
    EXPECT_EQ(text.Find('c', 6), -1);
    // A negative start counts as 0.
    EXPECT_EQ(text.Find('a', -4), 0);
    // Starting at 2 skips the match at 1, and the result is still counted from the beginning of
    // the text.
    EXPECT_EQ(text.Find("bc", 2), 4);
    EXPECT_EQ(text.Find("abcabcx"), -1);
    // An empty pattern matches right at the start position, whereas an empty character set in
    // FindOneOf matches nothing.
    EXPECT_EQ(text.Find("", 3), 3);
    EXPECT_EQ(text.Find("a", 99), -1);
    EXPECT_EQ(text.ReverseFind('b'), 4);
    EXPECT_EQ(text.ReverseFind('x'), -1);
    EXPECT_EQ(text.FindOneOf("xc"), 2);
    EXPECT_EQ(text.FindOneOf(""), -1);
    EXPECT_EQ(CString().Find('a'), -1);
}

TEST(StringTest, ReplaceRemoveInsertDelete) {
    struct Row {
        const char* name;
        const char* text;
        const char* from;
        const char* to;
        // Number of replacements that Replace must return.
        int count;
        const char* expected;
    };
    // The scan continues behind each match and never looks at inserted text. In "aaa" the match
    // takes two characters and leaves one, giving "ba"; in "aba" both letters double once, giving
    // "aabaa", instead of matching their own replacement again. An empty pattern replaces nothing.
    const Row rows[] = {
        {"scan does not overlap", "aaa", "aa", "b", 1, "ba"},
        {"replacement holding the pattern", "aba", "a", "aa", 2, "aabaa"},
        {"remove by empty replacement", "a--b--", "--", "", 2, "ab"},
        {"empty pattern", "abc", "", "x", 0, "abc"},
        {"no match", "abc", "x", "y", 0, "abc"},
        {"whole text", "abc", "abc", "", 1, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CString text(row.text);
        EXPECT_EQ(text.Replace(row.from, row.to), row.count);
        EXPECT_EQ(text, row.expected);
    }

    CString path("C:\\a\\b");
    EXPECT_EQ(path.Replace('\\', '/'), 2);
    EXPECT_EQ(path, "C:/a/b");
    EXPECT_EQ(path.Remove('/'), 2);
    EXPECT_EQ(path, "C:ab");

    CString text("ace");
    // Insert returns the new length. Position 99 is moved to the end and -2 to the front, so "ace"
    // grows to 4, 6 and then 7 characters.
    EXPECT_EQ(text.Insert(1, 'b'), 4);
    EXPECT_EQ(text.Insert(99, "fg"), 6);
    EXPECT_EQ(text.Insert(-2, '_'), 7);
    EXPECT_EQ(text, "_abcefg");
    // Delete returns the remaining length. The first call cuts "_abcefg" down to "_abc", the start
    // -1 acts as 0 and removes the underscore, 99 removes nothing, and the last call uses the
    // default count of one.
    EXPECT_EQ(text.Delete(4, 99), 4);
    EXPECT_EQ(text.Delete(-1, 1), 3);
    EXPECT_EQ(text.Delete(99, 1), 3);
    EXPECT_EQ(text.Delete(1), 2);
    EXPECT_EQ(text, "ac");
}

TEST(StringTest, TrimAndSpans) {
    EXPECT_EQ(CString(" \t\r\nab c \v\f").Trim(), "ab c");
    EXPECT_EQ(CString("  ab  ").TrimLeft(), "ab  ");
    EXPECT_EQ(CString("  ab  ").TrimRight(), "  ab");
    EXPECT_EQ(CString("xxabxx").Trim('x'), "ab");
    // The argument is a set of characters, not a sequence: both signs go from the ends in any
    // order, but those between the letters stay.
    EXPECT_EQ(CString("-+a+-b+").Trim("+-"), "a+-b");
    EXPECT_EQ(CString("    ").Trim(), "");
    EXPECT_EQ(CString("xxx").TrimRight('x'), "");
    // The literal is split because a hex escape takes all hex digits that follow, so the letter a
    // would become part of it.
    EXPECT_EQ(CString("\xA0"
                      "a")
                  .TrimLeft(),
              "\xA0"
              "a");  // no-break space is text

    // Both span calls return only the leading run and stop at the first character that breaks the
    // rule.
    EXPECT_EQ(CString("1234ab").SpanIncluding("0123456789"), "1234");
    EXPECT_EQ(CString("abc").SpanIncluding("x"), "");
    EXPECT_EQ(CString("key=value").SpanExcluding("=;"), "key");
    EXPECT_EQ(CString("key").SpanExcluding("="), "key");
    EXPECT_EQ(CString("abc").MakeReverse(), "cba");
}

TEST(StringTest, BufferAccess) {
    CString text("old text");
    char* buffer = text.GetBuffer(20);
    // The text has 19 characters, so with its terminator it fills exactly the 20 bytes requested.
    std::strcpy(buffer, "0123456789012345678");
    text.ReleaseBuffer();
    EXPECT_EQ(text, "0123456789012345678");

    buffer = text.GetBuffer();
    // Without an argument ReleaseBuffer measures up to the first NUL, so this write shortens the
    // text to three characters.
    buffer[3] = '\0';
    text.ReleaseBuffer();
    EXPECT_EQ(text, "012");

    buffer = text.GetBufferSetLength(5);
    std::memcpy(buffer, "abcde", 5);
    // An explicit length needs no terminator in the buffer; here it keeps four of the five bytes
    // copied.
    text.ReleaseBuffer(4);
    EXPECT_EQ(text, "abcd");
    // Asking for less room than the text occupies must not cut it.
    text.GetBuffer(2);
    text.ReleaseBuffer(100);  // beyond the room: clamped
    EXPECT_EQ(text, "abcd");
}

TEST(StringTest, ConstructionAndConcatenation) {
    EXPECT_EQ(CString(nullptr), "");
    EXPECT_EQ(CString("abcdef", 3), "abc");
    // A negative length gives an empty string, as a null pointer does above.
    EXPECT_EQ(CString("abc", -1), "");
    EXPECT_EQ(CString('x', 3), "xxx");
    EXPECT_EQ(CString('x', 0), "");
    // With an explicit length the NUL is ordinary content and counts towards the length.
    const CString embedded("a\0b", 3);
    EXPECT_EQ(embedded.GetLength(), 3);

    CString text = "b";
    // The first sum already yields a CString, so the characters and literals that follow are
    // appended to a string, not added to a pointer.
    text = 'a' + text + 'c' + "d" + CString("e");
    text = "<" + text;
    text += '>';
    EXPECT_EQ(text, "<abcde>");
    EXPECT_STREQ(static_cast<const char*>(text), "<abcde>");

    CString moved = std::move(text);
    EXPECT_EQ(moved, "<abcde>");
    moved.Empty();
    EXPECT_TRUE(moved.IsEmpty());
}

// Returns the exact bytes that one string occupies in an archive. The inner block ends the
// archive's life before the bytes are taken, so none it may still hold back are missing.
std::vector<BYTE> storeString(const CString& text) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << text;
    }
    return file.GetBytes();
}

TEST(StringTest, ArchiveRoundTripWithLengthPrefixes) {
    struct Row {
        int length;
        std::vector<BYTE> prefix;
    };
    // Lengths up to 254 take one byte. From 255 a 0xFF marker and a little-endian word follow, up
    // to 0xFFFD; from 0xFFFE the word is 0xFFFF and four more bytes hold the length. So 70000,
    // which is 0x00011170, ends in 70 11 01 00.
    const Row rows[] = {
        {0, {0x00}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {0xFFFD, {0xFF, 0xFD, 0xFF}},
        {0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.length);
        std::string content;
        for (int i = 0; i < row.length; ++i) {
            // Since 7 is odd, 256 consecutive positions produce 256 different bytes; the first NUL
            // comes at i = 73, where 73 * 7 + 1 = 512.
            content += char(i * 7 + 1);  // every byte value, NUL included
        }
        const CString text(content.data(), row.length);
        const std::vector<BYTE> bytes = storeString(text);
        // This must hold before going on, because the next checks read the prefix and the content
        // behind it.
        ASSERT_EQ(bytes.size(), row.prefix.size() + size_t(row.length));
        EXPECT_EQ(std::vector<BYTE>(bytes.begin(), bytes.begin() + row.prefix.size()), row.prefix);
        EXPECT_EQ(0, std::memcmp(bytes.data() + row.prefix.size(), content.data(), content.size()));

        std::vector<BYTE> input = bytes;
        CMemFile file(input.data(), UINT(input.size()));
        CArchive ar(&file, CArchive::load);
        // The old content must be replaced entirely, which matters most for the row of length 0.
        CString back("previous content");
        ar >> back;
        EXPECT_EQ(back, text);
        EXPECT_EQ(ar.GetRemaining(), 0u);
    }
}

TEST(StringTest, ArchiveRejectsTruncatedString) {
    // The marker 0xFF is followed by the word 0x0100, but only two characters come after it.
    std::vector<BYTE> input = {0xFF, 0x00, 0x01, 'a', 'b'};  // claims 256 bytes
    CMemFile file(input.data(), UINT(input.size()));
    CArchive ar(&file, CArchive::load);
    CString text;
    EXPECT_THROW(ar >> text, CArchiveException);
}

}  // namespace
