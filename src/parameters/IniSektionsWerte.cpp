/*
 * Reads a whole INI section with one call and splits it into name and value pairs kept in file
 * order. Find searches them from the front, so the first of several equal keys wins. The quotes
 * are removed while loading, so Find hands out finished values.
 */
#include "parameters/IniSektionsWerte.h"

#include <cstring>

#include "platform/core/Profile.h"

namespace {

// Covers a full parameter section; a longer one doubles it until it fits.
constexpr DWORD kErsterPuffer = 8192;

// Folds A to Z only; umlauts and other bytes must match exactly.
bool GleichOhneFall(const std::string& a, const char* b) {
    const size_t length = std::strlen(b);
    if (a.size() != length) {
        return false;
    }
    for (size_t i = 0; i < length; ++i) {
        const auto fold = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
        if (fold(a[i]) != fold(b[i])) {
            return false;
        }
    }
    return true;
}

// The section list keeps enclosing quotes, which a single read removes.
std::string OhneQuotes(std::string value) {
    // The size test keeps a single quote character from counting as its own partner. Just one pair
    // goes, and only if both ends match.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

}  // namespace

IniSektionsWerte IniSektionsWerte::Lese(const char* section, const char* fileName) {
    IniSektionsWerte werte;
    if (section == nullptr || fileName == nullptr) {
        return werte;
    }
    std::vector<char> buffer(kErsterPuffer);
    DWORD count = 0;
    for (;;) {
        count = GetPrivateProfileSection(section, buffer.data(), DWORD(buffer.size()), fileName);
        // A list cut to the buffer comes back with size - 2 characters.
        if (count + 2 < buffer.size()) {
            break;
        }
        // A list that exactly fills the buffer is read again as well, since it cannot be told from
        // a cut one.
        buffer.resize(buffer.size() * 2);
    }
    for (size_t start = 0; start < count;) {
        const std::string entry(buffer.data() + start);
        // Steps over the entry and its terminating null to the next one.
        start += entry.size() + 1;
        // Split at the first equals sign: "a=b=c" gives key "a" and value "b=c". A line without
        // one is dropped.
        const size_t equals = entry.find('=');
        if (equals != std::string::npos) {
            werte.m_entries.emplace_back(entry.substr(0, equals),
                                         OhneQuotes(entry.substr(equals + 1)));
        }
    }
    return werte;
}

// The pointer leads into m_entries and is valid only as long as this object. The key must not be
// null.
const std::string* IniSektionsWerte::Find(const char* key) const {
    for (const auto& [name, value] : m_entries) {
        if (GleichOhneFall(name, key)) {
            return &value;
        }
    }
    return nullptr;
}
