/*
 * Open checks the help file and keeps just its path and page folder; contents and topics are read
 * from the INI file again on each call. Page references become file names through PageFile, which
 * drops the anchor and accepts only relative names that stay in the folder. Before a successful
 * Open it yields an empty name, as m_folder is empty.
 */
#include "platform/ui/help/HelpFile.h"

#include <cstdio>
#include <filesystem>

#include "platform/core/File.h"
#include "platform/core/Profile.h"

namespace ui {

namespace {

namespace fs = std::filesystem;

constexpr const char* kSection = "Hilfe";
constexpr const char* kThemen = "Themen";
constexpr const char* kStandardInhalt = "index.html";
constexpr DWORD kMaxReference = 260;

// Without a '#' find gives npos, and substr then returns the whole reference.
std::string OhneAnker(const std::string& reference) {
    return reference.substr(0, reference.find('#'));
}

// A relative name in Windows or Linux form, normalised; empty when it is
// absolute or climbs out of its folder with "..".
fs::path Relativ(std::string name) {
    for (char& c : name) {
        if (c == '\\') {
            c = '/';
        }
    }
    // Normalising comes before the test for "..": "a/../b.html" becomes "b.html" and passes, while
    // "a/../../b.html" becomes "../b.html" and is refused.
    const fs::path relativ = fs::path(name).lexically_normal();
    if (relativ.empty() || relativ.is_absolute() || relativ.has_root_name()) {
        return {};
    }
    for (const fs::path& teil : relativ) {
        if (teil == "..") {
            return {};
        }
    }
    return relativ;
}

}  // namespace

bool HelpFile::Open(const std::string& path) {
    // Cleared first, so a failed Open leaves the object closed instead of on the previous file.
    m_path.clear();
    m_folder.clear();
    const fs::path datei = ResolveWindowsPath(path);
    std::error_code fehler;
    if (path.empty() || !fs::is_regular_file(datei, fehler)) {
        return false;
    }
    const std::string pfad = fs::absolute(datei, fehler).lexically_normal().string();
    char ordner[kMaxReference] = {};
    // Without an "Ordner" entry the pages lie beside the help file itself.
    GetPrivateProfileString(kSection, "Ordner", ".", ordner, sizeof ordner, pfad.c_str());
    const fs::path relativ = Relativ(ordner);
    if (relativ.empty()) {
        return false;
    }
    m_path = pfad;
    m_folder = (fs::path(m_path).parent_path() / relativ).lexically_normal().string();
    return true;
}

std::string HelpFile::GetContents() const {
    char wert[kMaxReference] = {};
    GetPrivateProfileString(kSection, "Inhalt", kStandardInhalt, wert, sizeof wert, m_path.c_str());
    return wert;
}

std::string HelpFile::Lookup(DWORD_PTR helpId) const {
    char schluessel[24];
    // The key must match the file's spelling: the id 0x1800A gives "0x1800A", without leading
    // zeros.
    std::snprintf(schluessel, sizeof schluessel, "0x%lX", static_cast<unsigned long>(helpId));
    char wert[kMaxReference] = {};
    GetPrivateProfileString(kThemen, schluessel, "", wert, sizeof wert, m_path.c_str());
    return wert;
}

bool HelpFile::Usable(const std::string& reference) const {
    const std::string datei = PageFile(reference);
    std::error_code fehler;
    // The error_code overload makes a file system error count as a missing page instead of
    // throwing.
    return !datei.empty() && fs::is_regular_file(datei, fehler);
}

bool HelpFile::HasPage(DWORD_PTR helpId) const {
    return IsOpen() && Usable(Lookup(helpId));
}

std::string HelpFile::GetPage(DWORD_PTR helpId) const {
    const std::string page = Lookup(helpId);
    // An empty lookup is not usable either, so unmapped ids and missing pages both end at the
    // contents.
    return Usable(page) ? page : GetContents();
}

std::string HelpFile::PageFile(const std::string& reference) const {
    // The map is data: it names pages of its own folder, never a file elsewhere.
    const fs::path relativ = Relativ(OhneAnker(reference));
    if (m_folder.empty() || relativ.empty()) {
        return {};
    }
    return (fs::path(m_folder) / relativ).string();
}

}  // namespace ui
