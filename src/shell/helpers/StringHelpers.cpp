#include "shell/helpers/StringHelpers.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace {

// The formatted text in a buffer sized to it; false for a refused format.
bool FormatToString(std::string& out, const char* format, va_list args) {
    va_list laenge;
    va_copy(laenge, args);
    const int n = std::vsnprintf(nullptr, 0, format, laenge);
    va_end(laenge);
    if (n < 0) {
        return false;
    }
    out.assign(size_t(n) + 1, '\0');
    std::vsnprintf(out.data(), out.size(), format, args);
    out.resize(size_t(n));
    return true;
}

// Appends to or replaces `s` with the formatted text; its length, -1 for a
// refused format (`s` unchanged).
int FormatInto(CString& s, bool append, const char* format, va_list args) {
    std::string text;
    if (!FormatToString(text, format, args)) {
        return -1;
    }
    const CString ergebnis(text.data(), int(text.size()));
    if (append) {
        s += ergebnis;
    } else {
        s = ergebnis;
    }
    return int(text.size());
}

}  // namespace

int AppendFormat(CString& s, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int n = FormatInto(s, true, format, args);
    va_end(args);
    return n;
}

int FormatString(CString& s, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int n = FormatInto(s, false, format, args);
    va_end(args);
    return n;
}

BOOL InsertChar(CString& s, int index, char c) {
    s.Insert(index, c);
    return TRUE;
}

BOOL InsertText(CString& s, int index, const char* text) {
    s.Insert(index, text);
    return TRUE;
}

CString& TrimRightSpaces(CString& s) {
    return s.TrimRight(' ');
}
