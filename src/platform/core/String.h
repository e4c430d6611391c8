#pragma once
// The class library's string: single-byte text in the Windows code page 1252,
// the form in which the system's files and archives store it. Letter case and
// case-insensitive comparison follow that code page (ä/Ä, é/É, ø/Ø, ÿ/Ÿ ...).
// Text becomes UTF-8 only where it meets Qt or a Linux file name (ToUtf8,
// FromUtf8).
//
// Indices and lengths are int, as the system passes them. Every index is
// checked: reads outside the text give '\0', writes outside it are ignored,
// and ranges (Mid, Left, Right, Delete, Insert) are clamped to the text.

#include <string>

#include "platform/core/Types.h"

class CArchive;

class CString {
public:
    CString() = default;
    CString(const char* text);  // nullptr gives the empty string
    CString(const char* text, int length);
    explicit CString(char ch, int repeat = 1);
    CString(const CString&) = default;
    CString(CString&&) noexcept = default;
    ~CString() = default;

    CString& operator=(const CString&) = default;
    CString& operator=(CString&&) noexcept = default;
    CString& operator=(const char* text);
    CString& operator=(char ch);

    int GetLength() const { return int(m_str.size()); }
    bool IsEmpty() const { return m_str.empty(); }
    void Empty() { m_str.clear(); }

    char GetAt(int index) const;
    void SetAt(int index, char ch);
    char operator[](int index) const { return GetAt(index); }

    operator const char*() const { return m_str.c_str(); }
    const std::string& str() const { return m_str; }

    CString& operator+=(const CString& text);
    CString& operator+=(const char* text);
    CString& operator+=(char ch);

    // Byte-wise comparison (as unsigned bytes): < 0, 0 or > 0.
    int Compare(const char* text) const;
    // The same after folding both sides to lower case in code page 1252.
    int CompareNoCase(const char* text) const;

    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Left(int count) const;
    CString Right(int count) const;
    CString SpanIncluding(const char* charSet) const;
    CString SpanExcluding(const char* charSet) const;

    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();

    // Index of the first match at or after `start`, or -1.
    int Find(char ch, int start = 0) const;
    int Find(const char* sub, int start = 0) const;
    int ReverseFind(char ch) const;
    int FindOneOf(const char* charSet) const;

    // These return the number of characters replaced or removed.
    int Replace(char oldChar, char newChar);
    int Replace(const char* oldText, const char* newText);
    int Remove(char ch);
    // These return the new length.
    int Insert(int index, char ch);
    int Insert(int index, const char* text);
    int Delete(int index, int count = 1);

    // Without argument they trim white space (space, \t, \n, \v, \f, \r).
    CString& TrimLeft();
    CString& TrimLeft(char target);
    CString& TrimLeft(const char* targets);
    CString& TrimRight();
    CString& TrimRight(char target);
    CString& TrimRight(const char* targets);
    CString& Trim();
    CString& Trim(char target);
    CString& Trim(const char* targets);

    // printf formatting. Pass strings as const char*: a CString cannot travel
    // through "...".
    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void AppendFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // Direct access to the characters. GetBuffer gives room for at least
    // `minLength` characters plus the terminating NUL; until ReleaseBuffer the
    // string's length is that room. ReleaseBuffer(-1) takes the text up to the
    // first NUL; a longer `newLength` than the room is clamped to it.
    char* GetBuffer(int minLength = 0);
    char* GetBufferSetLength(int newLength);
    void ReleaseBuffer(int newLength = -1);

    // Characters outside code page 1252 and invalid UTF-8 bytes become '?'.
    static CString FromUtf8(const std::string& utf8);
    // The five bytes code page 1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90,
    // 0x9D) map to the control characters of the same number, so that every
    // byte survives the round trip through FromUtf8.
    std::string ToUtf8() const;

    friend CArchive& operator>>(CArchive& ar, CString& text);

private:
    std::string m_str;
};

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, const char* b);
CString operator+(const char* a, const CString& b);
CString operator+(const CString& a, char b);
CString operator+(char a, const CString& b);

bool operator==(const CString& a, const CString& b);
bool operator==(const CString& a, const char* b);
bool operator==(const char* a, const CString& b);
bool operator!=(const CString& a, const CString& b);
bool operator!=(const CString& a, const char* b);
bool operator!=(const char* a, const CString& b);
bool operator<(const CString& a, const CString& b);
bool operator<(const CString& a, const char* b);
bool operator<(const char* a, const CString& b);
bool operator>(const CString& a, const CString& b);
bool operator>(const CString& a, const char* b);
bool operator>(const char* a, const CString& b);
bool operator<=(const CString& a, const CString& b);
bool operator<=(const CString& a, const char* b);
bool operator<=(const char* a, const CString& b);
bool operator>=(const CString& a, const CString& b);
bool operator>=(const CString& a, const char* b);
bool operator>=(const char* a, const CString& b);

// The archive form: the length-prefixed bytes of CArchive::WriteStringBytes.
CArchive& operator<<(CArchive& ar, const CString& text);
CArchive& operator>>(CArchive& ar, CString& text);
