/*
 * Stores text as one byte per character in a std::string and builds searching, editing,
 * formatting, comparison and UTF-8 conversion on it. Pointer arguments pass through orEmpty, so a
 * null pointer acts as an empty string, and positions are clamped or tested as int before they
 * become size_t. The case functions share two byte-folding helpers, while FromUtf8 and ToUtf8 work
 * one character at a time through a code point and one shared 32-entry table. Direct writing needs
 * a fixed order: GetBuffer or GetBufferSetLength, then the writes, then ReleaseBuffer to settle
 * the length.
 */
#include "platform/core/String.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/core/Archive.h"

namespace {

// Returns the caller's own pointer, not a copy. It stands in front of std::string and strlen
// calls, for which a null pointer is undefined behaviour.
const char* orEmpty(const char* text) {
    return text ? text : "";
}

// Code page 1252 letters: ASCII, the pairs Š/š, Œ/œ, Ž/ž, Ÿ/ÿ at 0x8A-0x9F and
// the Latin-1 block 0xC0-0xDE / 0xE0-0xFE apart from × and ÷. ß, µ, ª and º
// have no partner in the code page and stay as they are.
unsigned char toUpper1252(unsigned char c) {
    if (c >= 'a' && c <= 'z') {
        return c - 0x20;
    }
    switch (c) {
        case 0x9A:
        case 0x9C:
        case 0x9E:
            return c - 0x10;
        // ÿ breaks the 0x20 distance: 0xFF - 0x20 would be 0xDF, which is ß, so its partner 0x9F
        // is given directly.
        case 0xFF:
            return 0x9F;
        default:
            break;
    }
    // Leaving out 0xF7 keeps ÷ from turning into × (0xD7). ß at 0xDF lies just below the range.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) {
        return c - 0x20;
    }
    return c;
}

// The exact inverse of toUpper1252 on paired letters: 0x8A + 0x10 gives 0x9A, and 0xC4 + 0x20
// gives 0xE4. The two must change together, or a letter would no longer survive a trip through
// both.
unsigned char toLower1252(unsigned char c) {
    if (c >= 'A' && c <= 'Z') {
        return c + 0x20;
    }
    switch (c) {
        case 0x8A:
        case 0x8C:
        case 0x8E:
            return c + 0x10;
        case 0x9F:
            return 0xFF;
        default:
            break;
    }
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) {
        return c + 0x20;
    }
    return c;
}

// Unicode code points of the bytes 0x80-0x9F; the five undefined ones map to
// the C1 control of the same number.
constexpr char32_t kHighControls1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Outside 0x80-0x9F the byte value already is the code point, so the table covers just that block,
// for example 0x80 to 0x20AC.
char32_t codePointOf1252(unsigned char c) {
    if (c >= 0x80 && c <= 0x9F) {
        return kHighControls1252[c - 0x80];
    }
    return c;
}

// The code page 1252 byte of a code point, or '?' when it has none.
char byteOf1252(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        return char(cp);
    }
    // Reverse lookup in the table used by codePointOf1252, so both directions agree by
    // construction. 0x20AC is found at index 0 and gives 0x80; 0xFFFD from a malformed sequence is
    // not in the table and ends as '?'.
    for (int i = 0; i < 32; ++i) {
        if (kHighControls1252[i] == cp) {
            return char(0x80 + i);
        }
    }
    return '?';
}

// The lead byte carries the top bits and each later byte six more. 0xE4 takes the two-byte branch:
// 0xC0 | 3 gives 0xC3, and 0x80 | 0x24 gives 0xA4.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else {
        // Every code point of the code page lies in the Basic Multilingual Plane.
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence at `pos`, advancing it. A malformed sequence
// (stray continuation byte, truncation, overlong form, surrogate, beyond
// U+10FFFF) yields U+FFFD and consumes one byte.
char32_t decodeUtf8(const std::string& in, size_t& pos) {
    // `pos` must be less than in.size(). Each path below advances it by at least one, which is
    // what ends the loop in FromUtf8.
    const auto lead = static_cast<unsigned char>(in[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    int extra = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    // 0xC0 and 0xC1 are not accepted as lead bytes because they could only begin overlong forms of
    // ASCII characters.
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        cp = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        cp = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        cp = lead & 0x07;
        minimum = 0x10000;
    } else {
        ++pos;
        return 0xFFFD;
    }
    // The lead byte counts among the remaining bytes, hence `<=`: with one byte left and extra = 1
    // the sequence is cut short. This test must come before the loop, which reads in[pos + extra].
    if (in.size() - pos <= size_t(extra)) {
        ++pos;
        return 0xFFFD;
    }
    for (int i = 1; i <= extra; ++i) {
        const auto next = static_cast<unsigned char>(in[pos + i]);
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        // Each continuation byte adds six bits. For E2 82 AC, cp goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (next & 0x3F);
    }
    // `minimum` catches overlong forms that the lead byte alone does not reveal: E0 80 80 decodes
    // to 0, below 0x800, and is rejected.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return 0xFFFD;
    }
    pos += size_t(extra) + 1;
    return cp;
}

// A fixed set, independent of the locale. The no-break space 0xA0 is not part of it and survives
// trimming.
bool isTrimSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Appends printf output; on an encoding error the text is left unchanged.
void appendFormatted(std::string& out, const char* format, va_list args) {
    va_list measure;
    // The measuring pass uses up a va_list, so it works on a copy and leaves `args` intact for the
    // second pass.
    va_copy(measure, args);
    const int needed = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (needed <= 0) {
        return;
    }
    const size_t oldSize = out.size();
    // The extra byte is for the NUL that vsnprintf writes; the last resize drops it again.
    // Appending "42" to a text of length 3 grows it to 6, then settles at 5.
    out.resize(oldSize + size_t(needed) + 1);
    std::vsnprintf(out.data() + oldSize, size_t(needed) + 1, format, args);
    out.resize(oldSize + size_t(needed));
}

}  // namespace

CString::CString(const char* text) : m_str(orEmpty(text)) {}

// Copies exactly `length` bytes without looking for a terminator, so that many must be readable
// and NUL bytes among them are kept. A null pointer or a length of zero or less leaves the string
// empty.
CString::CString(const char* text, int length) {
    if (text && length > 0) {
        m_str.assign(text, size_t(length));
    }
}

CString::CString(char ch, int repeat) {
    if (repeat > 0) {
        m_str.assign(size_t(repeat), ch);
    }
}

CString& CString::operator=(const char* text) {
    m_str = orEmpty(text);
    return *this;
}

CString& CString::operator=(char ch) {
    m_str.assign(1, ch);
    return *this;
}

char CString::GetAt(int index) const {
    if (index < 0 || index >= GetLength()) {
        return '\0';
    }
    return m_str[size_t(index)];
}

// Writing '\0' here does not shorten the string; GetLength still counts the bytes behind it.
void CString::SetAt(int index, char ch) {
    if (index >= 0 && index < GetLength()) {
        m_str[size_t(index)] = ch;
    }
}

CString& CString::operator+=(const CString& text) {
    m_str += text.m_str;
    return *this;
}

CString& CString::operator+=(const char* text) {
    m_str += orEmpty(text);
    return *this;
}

CString& CString::operator+=(char ch) {
    m_str += ch;
    return *this;
}

// `text` ends at its first NUL, while this string takes part with its full length. Reducing the
// result to -1, 0 or 1 gives the same values as CompareNoCase.
int CString::Compare(const char* text) const {
    const int result = m_str.compare(orEmpty(text));
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

int CString::CompareNoCase(const char* text) const {
    const char* other = orEmpty(text);
    const size_t otherLength = std::strlen(other);
    const size_t common = std::min(m_str.size(), otherLength);
    // Folding to lower case decides where the characters between 'Z' and 'a' sort: "Z" against "_"
    // compares 0x7A with 0x5F and gives 1, whereas Compare sees 0x5A and gives -1.
    for (size_t i = 0; i < common; ++i) {
        const unsigned char a = toLower1252(static_cast<unsigned char>(m_str[i]));
        const unsigned char b = toLower1252(static_cast<unsigned char>(other[i]));
        if (a != b) {
            return a < b ? -1 : 1;
        }
    }
    if (m_str.size() == otherLength) {
        return 0;
    }
    // With equal common parts the shorter text sorts first.
    return m_str.size() < otherLength ? -1 : 1;
}

CString CString::Mid(int first) const {
    // The full length is more than enough as a count; the two-argument form cuts it to what
    // remains after `first`.
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const {
    const int length = GetLength();
    first = std::clamp(first, 0, length);
    // Must follow the clamping of `first`, since length - first is then never negative. On
    // "hello", Mid(3, 10) becomes first 3, count 2 and gives "lo".
    count = std::clamp(count, 0, length - first);
    return CString(m_str.data() + first, count);
}

CString CString::Left(int count) const {
    return Mid(0, count);
}

CString CString::Right(int count) const {
    // The count is clamped before the subtraction, so asking for more than the text holds starts
    // at 0 and returns all of it.
    count = std::clamp(count, 0, GetLength());
    return Mid(GetLength() - count, count);
}

// Returns the leading run made up of characters from the set: "12ab" with "0123456789" stops at
// index 2 and gives "12". An empty set gives an empty result, while in SpanExcluding it gives the
// whole text.
CString CString::SpanIncluding(const char* charSet) const {
    const size_t end = m_str.find_first_not_of(orEmpty(charSet));
    return Left(end == std::string::npos ? GetLength() : int(end));
}

CString CString::SpanExcluding(const char* charSet) const {
    const size_t end = m_str.find_first_of(orEmpty(charSet));
    return Left(end == std::string::npos ? GetLength() : int(end));
}

CString& CString::MakeUpper() {
    for (char& c : m_str) {
        c = char(toUpper1252(static_cast<unsigned char>(c)));
    }
    return *this;
}

CString& CString::MakeLower() {
    for (char& c : m_str) {
        c = char(toLower1252(static_cast<unsigned char>(c)));
    }
    return *this;
}

CString& CString::MakeReverse() {
    std::reverse(m_str.begin(), m_str.end());
    return *this;
}

int CString::Find(char ch, int start) const {
    if (start >= GetLength()) {
        return -1;
    }
    // A negative start has to become 0 before the cast, as it would otherwise turn into a huge
    // size_t and find nothing.
    const size_t found = m_str.find(ch, size_t(std::max(start, 0)));
    return found == std::string::npos ? -1 : int(found);
}

int CString::Find(const char* sub, int start) const {
    // `>` rather than `>=` lets an empty `sub` match at the very end: on "abc" a start of 3
    // returns 3, and 4 returns -1.
    if (start > GetLength()) {
        return -1;
    }
    const size_t found = m_str.find(orEmpty(sub), size_t(std::max(start, 0)));
    return found == std::string::npos ? -1 : int(found);
}

int CString::ReverseFind(char ch) const {
    const size_t found = m_str.rfind(ch);
    return found == std::string::npos ? -1 : int(found);
}

int CString::FindOneOf(const char* charSet) const {
    const size_t found = m_str.find_first_of(orEmpty(charSet));
    return found == std::string::npos ? -1 : int(found);
}

int CString::Replace(char oldChar, char newChar) {
    if (oldChar == newChar) {
        return 0;
    }
    int count = 0;
    for (char& c : m_str) {
        if (c == oldChar) {
            c = newChar;
            ++count;
        }
    }
    return count;
}

int CString::Replace(const char* oldText, const char* newText) {
    // Both arguments are copied first. An empty search text must be refused, because it would
    // match at `pos` again and again without moving on.
    const std::string from = orEmpty(oldText);
    if (from.empty()) {
        return 0;
    }
    const std::string to = orEmpty(newText);
    std::string result;
    int count = 0;
    size_t pos = 0;
    for (size_t found = m_str.find(from); found != std::string::npos;
         found = m_str.find(from, pos)) {
        result.append(m_str, pos, found - pos);
        result += to;
        // The search goes on behind the match in the old text, so matches do not overlap and
        // inserted text is not searched again. Replacing "aa" by "b" in "aaa" gives "ba" and a
        // count of 1.
        pos = found + from.size();
        ++count;
    }
    if (count > 0) {
        result.append(m_str, pos, std::string::npos);
        m_str = std::move(result);
    }
    return count;
}

int CString::Remove(char ch) {
    const size_t before = m_str.size();
    std::erase(m_str, ch);
    return int(before - m_str.size());
}

int CString::Insert(int index, char ch) {
    m_str.insert(size_t(std::clamp(index, 0, GetLength())), 1, ch);
    return GetLength();
}

int CString::Insert(int index, const char* text) {
    m_str.insert(size_t(std::clamp(index, 0, GetLength())), orEmpty(text));
    return GetLength();
}

int CString::Delete(int index, int count) {
    const int length = GetLength();
    index = std::clamp(index, 0, length);
    // The count is limited to what follows the clamped index. A negative index counts as 0 without
    // reducing the count, so Delete(-2, 3) removes the first three characters.
    count = std::clamp(count, 0, length - index);
    m_str.erase(size_t(index), size_t(count));
    return GetLength();
}

CString& CString::TrimLeft() {
    const auto first = std::find_if_not(m_str.begin(), m_str.end(), isTrimSpace);
    m_str.erase(m_str.begin(), first);
    return *this;
}

CString& CString::TrimLeft(char target) {
    // If every character matches, the search gives npos, and erase(0, npos) empties the string.
    m_str.erase(0, m_str.find_first_not_of(target));
    return *this;
}

CString& CString::TrimLeft(const char* targets) {
    m_str.erase(0, m_str.find_first_not_of(orEmpty(targets)));
    return *this;
}

CString& CString::TrimRight() {
    const auto last = std::find_if_not(m_str.rbegin(), m_str.rend(), isTrimSpace);
    // base() of the reverse iterator points just behind the last character to keep. For text of
    // nothing but white space it equals begin(), and everything goes.
    m_str.erase(last.base(), m_str.end());
    return *this;
}

CString& CString::TrimRight(char target) {
    const size_t last = m_str.find_last_not_of(target);
    m_str.erase(last == std::string::npos ? 0 : last + 1);
    return *this;
}

CString& CString::TrimRight(const char* targets) {
    const size_t last = m_str.find_last_not_of(orEmpty(targets));
    m_str.erase(last == std::string::npos ? 0 : last + 1);
    return *this;
}

CString& CString::Trim() {
    // Trimming the end first leaves fewer characters to move down when the front is erased.
    return TrimRight().TrimLeft();
}
CString& CString::Trim(char target) {
    return TrimRight(target).TrimLeft(target);
}
CString& CString::Trim(const char* targets) {
    return TrimRight(targets).TrimLeft(targets);
}

void CString::Format(const char* format, ...) {
    std::string result;
    va_list args;
    va_start(args, format);
    appendFormatted(result, orEmpty(format), args);
    va_end(args);
    // The result is built apart from m_str, so arguments may point into this string's own text. If
    // formatting fails the string becomes empty, whereas AppendFormat keeps its old text.
    m_str = std::move(result);
}

void CString::AppendFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    appendFormatted(m_str, orEmpty(format), args);
    va_end(args);
}

// Grows with NUL bytes but never shrinks. The pointer holds only until the string is next resized
// or reassigned. With "abc", GetBuffer(10) makes the length 10; after "hello" and its NUL are
// written, ReleaseBuffer() brings it to 5.
char* CString::GetBuffer(int minLength) {
    if (minLength > GetLength()) {
        m_str.resize(size_t(minLength));
    }
    return m_str.data();
}

char* CString::GetBufferSetLength(int newLength) {
    m_str.resize(size_t(std::max(newLength, 0)));
    return m_str.data();
}

void CString::ReleaseBuffer(int newLength) {
    if (newLength < 0) {
        // The search for the NUL is bounded by the current size, so a buffer filled to the last
        // character keeps its full length.
        m_str.resize(::strnlen(m_str.data(), m_str.size()));
    } else if (newLength < GetLength()) {
        m_str.resize(size_t(newLength));
    }
}

CString CString::FromUtf8(const std::string& utf8) {
    CString result;
    // Each decoding step uses at least one input byte and adds exactly one output byte, so this
    // reservation is always enough.
    result.m_str.reserve(utf8.size());
    for (size_t pos = 0; pos < utf8.size();) {
        result.m_str += byteOf1252(decodeUtf8(utf8, pos));
    }
    return result;
}

std::string CString::ToUtf8() const {
    std::string result;
    // A lower bound only: bytes from 0x80 upwards take two or three bytes in UTF-8, and the string
    // grows as needed.
    result.reserve(m_str.size());
    for (const char c : m_str) {
        appendUtf8(result, codePointOf1252(static_cast<unsigned char>(c)));
    }
    return result;
}

CString operator+(const CString& a, const CString& b) {
    return CString(a) += b;
}
CString operator+(const CString& a, const char* b) {
    return CString(a) += b;
}
CString operator+(const char* a, const CString& b) {
    return CString(a) += b;
}
CString operator+(const CString& a, char b) {
    return CString(a) += b;
}
CString operator+(char a, const CString& b) {
    return CString(a) += b;
}

// Compares full lengths, including NUL bytes inside the text. The overloads for const char* are
// needed because CString converts to and from that type, which would otherwise leave a mixed
// comparison ambiguous.
bool operator==(const CString& a, const CString& b) {
    return a.str() == b.str();
}
bool operator==(const CString& a, const char* b) {
    return a.Compare(b) == 0;
}
bool operator==(const char* a, const CString& b) {
    return b.Compare(a) == 0;
}
bool operator!=(const CString& a, const CString& b) {
    return !(a == b);
}
bool operator!=(const CString& a, const char* b) {
    return !(a == b);
}
bool operator!=(const char* a, const CString& b) {
    return !(a == b);
}
bool operator<(const CString& a, const CString& b) {
    return a.str() < b.str();
}
bool operator<(const CString& a, const char* b) {
    return a.Compare(b) < 0;
}
// With the pointer on the left the operands are swapped, so the test is mirrored: a < b holds when
// b.Compare(a) is positive.
bool operator<(const char* a, const CString& b) {
    return b.Compare(a) > 0;
}
bool operator>(const CString& a, const CString& b) {
    return b < a;
}
bool operator>(const CString& a, const char* b) {
    return a.Compare(b) > 0;
}
bool operator>(const char* a, const CString& b) {
    return b.Compare(a) < 0;
}
bool operator<=(const CString& a, const CString& b) {
    return !(b < a);
}
bool operator<=(const CString& a, const char* b) {
    return a.Compare(b) <= 0;
}
bool operator<=(const char* a, const CString& b) {
    return b.Compare(a) >= 0;
}
bool operator>=(const CString& a, const CString& b) {
    return !(a < b);
}
bool operator>=(const CString& a, const char* b) {
    return a.Compare(b) >= 0;
}
bool operator>=(const char* a, const CString& b) {
    return b.Compare(a) <= 0;
}

// Passes the length along with the pointer, so NUL bytes inside the text do not cut it short.
CArchive& operator<<(CArchive& ar, const CString& text) {
    ar.WriteStringBytes(text.str().data(), text.str().size());
    return ar;
}

CArchive& operator>>(CArchive& ar, CString& text) {
    text.m_str = ar.ReadStringBytes();
    return ar;
}
