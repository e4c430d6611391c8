#include "plenmora/records/NumberLists.h"

#include <locale.h>
#include <charconv>
#include <clocale>
#include <cstdlib>

namespace {

// The "C" locale, so that a '.' is the decimal point even when the program
// runs under a locale with a decimal comma (Qt sets the user's locale).
locale_t CLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return locale;
}

// atof of a piece: leading white space, then as much of a number as there is.
double ReadNumber(const char* begin) {
    return strtod_l(begin, nullptr, CLocale());
}

}  // namespace

void ParseDoubleList(const CString& text, CDoubleArray& array) {
    array.RemoveAll();
    CString trimmed(text);
    trimmed.Trim();
    const std::string& pieces = trimmed.str();
    size_t start = 0;
    while (start <= pieces.size()) {
        size_t end = pieces.find(',', start);
        if (end == std::string::npos) {
            end = pieces.size();
        }
        if (end > start) {
            const std::string piece = pieces.substr(start, end - start);
            array.Add(ReadNumber(piece.c_str()));
        }
        start = end + 1;
    }
}

void FormatDoubleList(const CDoubleArray& array, CString& text) {
    text.Empty();
    for (INT_PTR i = 0; i < array.GetSize(); ++i) {
        // Large enough for any double with two decimals ("%.2f" of 1e308 has
        // 309 digits before the point).
        char buffer[400];
        const auto result = std::to_chars(buffer, buffer + sizeof(buffer), array.GetAt(i),
                                          std::chars_format::fixed, 2);
        text += CString(buffer, int(result.ptr - buffer));
        if (i + 1 < array.GetSize()) {
            text += ',';
        }
    }
}
