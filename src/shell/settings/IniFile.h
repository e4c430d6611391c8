#pragma once
// An INI file other than the program profile (template parameter files, text
// templates, the envelope file, job files, the data-folder INI), read and
// written through the private-profile functions and bound to one path.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/String.h"

class IniFile : public CObject {
public:
    // The file need not exist; the first write creates it.
    explicit IniFile(const char* path);
    ~IniFile() override;
    IniFile(const IniFile&) = delete;
    IniFile& operator=(const IniFile&) = delete;

    const CString& GetPath() const { return m_path; }

    // The leading number of the value (system rule: "12abc" gives 12); `def`
    // when the key is missing.
    int GetInt(const char* section, const char* key, int def);
    void WriteInt(const char* section, const char* key, int value);
    // The whole value, however long; `def` when the key is missing.
    CString GetString(const char* section, const char* key, const char* def);
    // Write failures are not reported: a caller that must know checks the file.
    void WriteString(const char* section, const char* key, CString value);
    void DeleteSection(const char* section);
    BOOL DeleteKey(const char* section, const char* key);
    // `def` for a missing or empty value, otherwise the C library's
    // text-to-double of the text (0.0 for text that is no number).
    double GetDouble(const char* section, const char* key, double def);
    void WriteDouble(const char* section, const char* key, double value);

    // The section's key names, each NUL-terminated, the list ended by an
    // empty name; null when the section has no keys. Asking again for a
    // section (in any letter case) replaces the cached list, but a list handed
    // out before stays readable until the object dies.
    const char* GetSectionKeys(const char* section);
    // The name at the cursor; the cursor moves past it and becomes null after
    // the last name. A null cursor gives an empty text.
    static const char* NextKey(const char** cursor);

private:
    using KeyList = std::unique_ptr<char[]>;

    CString m_path;
    // Section name in upper case -> its current key list.
    std::map<std::string, KeyList> m_keyLists;
    // Replaced lists, kept because a caller may still walk one.
    std::vector<KeyList> m_replacedKeyLists;
};
