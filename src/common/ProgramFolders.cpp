/*
 * Keeps the program's folders in one table guarded by a mutex and builds file paths inside them.
 * GetPfad answers two kinds without the table, one with a fixed text and one with the folder of
 * the running executable; the kept kinds give what SetPfad stored and are empty until then.
 * JoinPfad accepts only names that pass IsPlainName, so its callers have to expect an empty
 * result.
 */
#include "common/ProgramFolders.h"

#include <array>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace {

// Longest file name the file systems take.
constexpr size_t kMaxNameBytes = 255;
// The kind itself is the index, so the highest kind, 8, needs nine slots; 0, 5, 6 and 7 stay
// empty.
constexpr unsigned kTabellenGroesse = 9;
const char* const kEditPfad = "C:\\Vuqstart\\Edit";

struct FolderTable {
    std::mutex mutex;
    std::array<CString, kTabellenGroesse> folders;
};

FolderTable& TheTable() {
    static FolderTable table;
    return table;
}

bool IsKeptFolder(unsigned kind) {
    return (kind >= kPfadSchriften && kind <= kPfadMakros) || kind == kPfadProgramm;
}

CString ProgramFileFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return CString();
    }
    return CString(program.parent_path().string().c_str());
}

}  // namespace

CString GetPfad(unsigned kind) {
    if (kind == kPfadEdit) {
        return CString(kEditPfad);
    }
    if (kind == kPfadProgrammdatei) {
        return ProgramFileFolder();
    }
    if (!IsKeptFolder(kind)) {
        return CString();
    }
    FolderTable& table = TheTable();
    std::lock_guard<std::mutex> lock(table.mutex);
    return table.folders[kind];
}

void SetPfad(unsigned kind, const CString& folder) {
    if (!IsKeptFolder(kind)) {
        return;
    }
    CString kept(folder);
    // The last remaining character is never cut, so "/" stays "/", while a folder ending in two
    // backslashes loses both.
    while (kept.GetLength() > 1 && (kept.Right(1) == "\\" || kept.Right(1) == "/")) {
        kept = kept.Left(kept.GetLength() - 1);
    }
    FolderTable& table = TheTable();
    std::lock_guard<std::mutex> lock(table.mutex);
    table.folders[kind] = kept;
}

void ResetPfade() {
    FolderTable& table = TheTable();
    std::lock_guard<std::mutex> lock(table.mutex);
    table.folders = {};
}

bool IsPlainName(const char* name) {
    if (name == nullptr) {
        return false;
    }
    const size_t length = std::strlen(name);
    if (length == 0 || length > kMaxNameBytes || std::strcmp(name, ".") == 0 ||
        std::strcmp(name, "..") == 0) {
        return false;
    }
    for (size_t i = 0; i < length; ++i) {
        // As a signed char, a letter above 0x7F would be negative and be taken for a control
        // character.
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (c < 0x20 || c == 0x7F || c == '\\' || c == '/' || c == ':') {
            return false;
        }
    }
    return true;
}

CString JoinPfad(const CString& folder, const char* name) {
    if (folder.IsEmpty() || !IsPlainName(name)) {
        return CString();
    }
    CString path(folder);
    if (path.Right(1) != "\\") {
        path += '\\';
    }
    path += name;
    return path;
}
