/*
 * Reads and writes single INI values, lists section names and converts numbers to and from their
 * INI text. A null file name leads to the program profile, any other name to the private-profile
 * calls. All writes to a named file go through WriteIniString, which first turns away a
 * write-protected one. The number conversions do not depend on the program's locale, so a file
 * reads the same wherever it was written.
 */
#include "parameters/IniAccess.h"

#include <locale.h>
#include <sys/stat.h>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/core/File.h"
#include "platform/core/Profile.h"

namespace {

// The first buffer covers every value of the parameter files; longer ones
// double it until the value fits.
constexpr DWORD kErsterPuffer = 256;
// The section names of a settings file are read up to this many bytes.
constexpr DWORD kAbschnittsnamenPuffer = 32 * 1024;

// Parameter files use a '.' as decimal point whatever locale the program runs
// under.
locale_t CLocale() {
    // Made once, on the first call, and kept until the program ends; it is never freed.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return locale;
}

}  // namespace

CString GetIniString(const char* section, const char* key, const char* defaultText,
                     const char* fileName) {
    if (fileName == nullptr) {
        return CString(GetProfileString(section, key, defaultText).c_str());
    }
    std::vector<char> buffer(kErsterPuffer);
    for (;;) {
        const DWORD count = GetPrivateProfileString(section, key, defaultText, buffer.data(),
                                                    DWORD(buffer.size()), fileName);
        // A value cut to the buffer comes back with size - 1 characters.
        if (count + 1 < buffer.size()) {
            return CString(buffer.data(), int(count));
        }
        // A value of exactly 255 characters looks the same as a cut one, so it is read a second
        // time with 512 and accepted then.
        buffer.resize(buffer.size() * 2);
    }
}

int GetIniInt(const char* section, const char* key, int defaultValue, const char* fileName) {
    if (fileName == nullptr) {
        return int(GetProfileInt(section, key, defaultValue));
    }
    return int(GetPrivateProfileInt(section, key, defaultValue, fileName));
}

bool GetSectionNames(CStringList& names, const char* word, const char* fileName) {
    names.RemoveAll();
    const std::string file = fileName != nullptr ? std::string(fileName) : GetProgramProfileName();
    if (file.empty()) {
        return true;
    }
    std::vector<char> buffer(kAbschnittsnamenPuffer);
    // A null section name asks for the section names: each ends in a null character and an empty
    // one ends the list, which is what stops the loop below.
    GetPrivateProfileString(nullptr, nullptr, "", buffer.data(), DWORD(buffer.size()), file.c_str());
    const bool filtered = word != nullptr && *word != '\0';
    for (const char* name = buffer.data(); *name != '\0'; name += std::strlen(name) + 1) {
        const CString section(name);
        if (!filtered) {
            names.AddTail(section);
            continue;
        }
        const int at = section.Find(word);
        // Find gives -1 for a name without the word and 0 for one that starts with it; both are
        // left out, since the second would give an empty name.
        if (at > 0) {
            names.AddTail(section.Left(at));
        }
    }
    return true;
}

// False for a missing file, so a first write can still create it. One write bit for owner, group
// or others is enough to count as writable: mode 0444 is protected, 0464 is not.
bool IsSchreibgeschuetzt(const char* fileName) {
    if (fileName == nullptr || *fileName == '\0') {
        return false;
    }
    const std::string target = AtomicFileTarget(fileName);
    struct stat status {};
    return !target.empty() && ::stat(target.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
           (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

bool WriteIniString(const char* section, const char* key, const char* text, const char* fileName) {
    if (fileName == nullptr) {
        return WriteProfileString(section, key, text) != FALSE;
    }
    if (IsSchreibgeschuetzt(fileName)) {
        return false;
    }
    return WritePrivateProfileString(section, key, text, fileName) != FALSE;
}

bool WriteIniInt(const char* section, const char* key, int value, const char* fileName) {
    return WriteIniString(section, key, std::to_string(value).c_str(), fileName);
}

// Leading blanks and a plus sign are not skipped: "-12abc" gives -12, but "+5" and " 5" give 0.
int ParseIniInt(const char* text) {
    if (text == nullptr) {
        return 0;
    }
    const bool negative = *text == '-';
    const char* digit = negative ? text + 1 : text;
    // Unsigned arithmetic wraps like the 32-bit value the number becomes.
    uint32_t value = 0;
    for (; *digit >= '0' && *digit <= '9'; ++digit) {
        // Too many digits wrap instead of overflowing: "4294967297" ends as 1.
        value = value * 10u + uint32_t(*digit - '0');
    }
    // Negated while still unsigned, so "-2147483648" reaches the smallest int without signed
    // overflow.
    return int32_t(negative ? 0u - value : value);
}

double ParseIniReal(const char* text, double defaultValue) {
    if (text == nullptr || *text == '\0') {
        return defaultValue;
    }
    // Reading stops at the first character that does not fit: "1,5" gives 1.0, and "abc" gives 0.0
    // rather than the default.
    return strtod_l(text, nullptr, CLocale());
}

CString FormatIniReal(double value) {
    // to_chars with six fixed decimals is "%f" without the locale.
    char text[400];
    // The longest finite double needs 309 digits, a sign, the point and six decimals, 317
    // characters, so the buffer cannot run out.
    const std::to_chars_result end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6);
    // to_chars writes no terminating null, so the length comes from its end pointer.
    return CString(text, int(end.ptr - text));
}
