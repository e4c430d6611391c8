#include "shell/settings/IniFile.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/core/Profile.h"

namespace {

// The first read buffer; a value that fills it is read again with 2n + 1.
constexpr DWORD kErsterPuffer = 1023;

}  // namespace

IniFile::IniFile(const char* path) : m_path(path) {}

IniFile::~IniFile() = default;

int IniFile::GetInt(const char* section, const char* key, int def) {
    return int(GetPrivateProfileInt(section, key, def, m_path));
}

void IniFile::WriteInt(const char* section, const char* key, int value) {
    CString text;
    text.Format("%d", value);
    WriteString(section, key, text);
}

CString IniFile::GetString(const char* section, const char* key, const char* def) {
    std::vector<char> buffer(kErsterPuffer);
    DWORD n = GetPrivateProfileString(section, key, def, buffer.data(), DWORD(buffer.size()),
                                      m_path);
    // A filled buffer may have cut the value: read again with a larger one.
    while (n >= buffer.size() - 1) {
        buffer.assign(2 * buffer.size() + 1, '\0');
        n = GetPrivateProfileString(section, key, def, buffer.data(), DWORD(buffer.size()),
                                    m_path);
    }
    return CString(buffer.data(), int(n));
}

void IniFile::WriteString(const char* section, const char* key, CString value) {
    WritePrivateProfileString(section, key, value, m_path);
}

void IniFile::DeleteSection(const char* section) {
    WritePrivateProfileString(section, nullptr, nullptr, m_path);
}

BOOL IniFile::DeleteKey(const char* section, const char* key) {
    return WritePrivateProfileString(section, key, nullptr, m_path);
}

double IniFile::GetDouble(const char* section, const char* key, double def) {
    const CString text = GetString(section, key, "");
    if (text.IsEmpty()) {
        return def;
    }
    return std::strtod(text, nullptr);
}

void IniFile::WriteDouble(const char* section, const char* key, double value) {
    CString text;
    text.Format("%f", value);
    WriteString(section, key, text);
}

const char* IniFile::GetSectionKeys(const char* section) {
    CString upper(section);
    upper.MakeUpper();
    const std::string name(upper);
    if (auto alt = m_keyLists.find(name); alt != m_keyLists.end()) {
        m_replacedKeyLists.push_back(std::move(alt->second));
        m_keyLists.erase(alt);
    }

    DWORD size = kErsterPuffer;
    KeyList buffer(new char[size]());
    DWORD n = GetPrivateProfileString(section, nullptr, "", buffer.get(), size, m_path);
    while (n >= size - 2) {
        size = 2 * size + 1;
        buffer.reset(new char[size]());
        n = GetPrivateProfileString(section, nullptr, "", buffer.get(), size, m_path);
    }
    if (n == 0) {
        return nullptr;
    }
    // Shrink to the names and their two closing NULs.
    KeyList list(new char[n + 2]());
    std::memcpy(list.get(), buffer.get(), n);
    const char* result = list.get();
    m_keyLists.emplace(name, std::move(list));
    return result;
}

const char* IniFile::NextKey(const char** cursor) {
    if (cursor == nullptr || *cursor == nullptr) {
        return "";
    }
    const char* name = *cursor;
    const char* next = name + std::strlen(name) + 1;
    *cursor = *next == '\0' ? nullptr : next;
    return name;
}
