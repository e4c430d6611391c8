#pragma once
// The entries of one INI section, read from the file in one go, so that a
// reader of a hundred keys reads and parses the file once. A value is what
// GetPrivateProfileString gives for its key: trimmed, one pair of enclosing
// quotes removed, the first of several equal keys; never cut.

#include <string>
#include <utility>
#include <vector>

class IniSektionsWerte {
public:
    // Empty when the file or the section is missing.
    static IniSektionsWerte Lese(const char* section, const char* fileName);

    // The value of the key (matched without regard to ASCII case), or null.
    const std::string* Find(const char* key) const;

private:
    std::vector<std::pair<std::string, std::string>> m_entries;
};
