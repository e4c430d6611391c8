/*
 * Maps the Windows calls for run-time libraries onto dlopen, dlsym and dlclose. LoadLibrary turns
 * a name into a path, opens it and notes the handle in one shared LoaderState; GetProcAddress and
 * FreeLibrary accept only handles noted there. One mutex guards the folders and both maps. It is
 * not recursive, so code that holds it must not call another function here that locks.
 */
#include "platform/ui/ModuleLoader.h"

#include <dlfcn.h>
#include <strings.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <vector>

namespace {

struct LoaderState {
    std::mutex lock;
    std::vector<std::string> folders;
    std::map<HMODULE, void*> loaded;  // handle given out -> dlopen handle
    // Loads not yet matched by FreeLibrary. dlopen gives the same handle for a library that is
    // already open, so two loads share one entry with count 2.
    std::map<HMODULE, int> counts;
};

LoaderState& State() {
    static LoaderState state;
    return state;
}

std::string ProgramFolder() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : exe.parent_path().string();
}

// The file of the folder whose name matches in any letter case.
std::string FindInFolder(const std::string& folder, const std::string& name) {
    std::error_code error;
    // An empty folder must stop here: joined with the name it would give a bare relative path,
    // which means the current folder. ProgramFolder returns an empty string when the link cannot
    // be read.
    if (folder.empty() || !std::filesystem::is_directory(folder, error)) {
        return {};
    }
    // The exact spelling wins over a name that differs only in case, and usually saves reading the
    // directory.
    const std::filesystem::path exact = std::filesystem::path(folder) / name;
    if (std::filesystem::is_regular_file(exact, error)) {
        return exact.string();
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error) && ::strcasecmp(entry.path().filename().c_str(), name.c_str()) == 0) {
            return entry.path().string();
        }
    }
    return {};
}

}  // namespace

namespace ui {

void AddModuleSearchFolder(const std::string& folder) {
    std::lock_guard<std::mutex> guard(State().lock);
    State().folders.push_back(folder);
}

void ResetModuleSearchFolders() {
    std::lock_guard<std::mutex> guard(State().lock);
    State().folders.clear();
}

}  // namespace ui

HMODULE LoadLibrary(LPCSTR lpLibFileName) {
    if (lpLibFileName == nullptr || *lpLibFileName == '\0') {
        return nullptr;
    }
    const std::string name(lpLibFileName);
    LoaderState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    std::string path;
    if (name.find('/') != std::string::npos) {
        path = name;
    } else {
        // A copy, so that the program's folder comes last for this search without being added to
        // the shared list.
        std::vector<std::string> folders = state.folders;
        folders.push_back(ProgramFolder());
        for (const std::string& folder : folders) {
            path = FindInFolder(folder, name);
            if (!path.empty()) {
                break;
            }
        }
    }
    if (path.empty()) {
        return nullptr;
    }
    // RTLD_NOW makes unresolved symbols fail here rather than at a later call; RTLD_LOCAL keeps
    // the library's symbols from resolving those of others.
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        return nullptr;
    }
    const auto module = reinterpret_cast<HMODULE>(handle);
    state.loaded[module] = handle;
    ++state.counts[module];
    return module;
}

FARPROC GetProcAddress(HMODULE hModule, LPCSTR lpProcName) {
    LoaderState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    const auto found = state.loaded.find(hModule);
    if (found == state.loaded.end() || lpProcName == nullptr) {
        return nullptr;
    }
    void* handle = found->second;
    const char* symbol = lpProcName;
    // An ordinal is a small number in a pointer's place and must not be read as a string. With
    // entries 3 and 5 in the table, ordinal 5 passes the first, takes the second's name and looks
    // that up below; a library without the table gives nullptr.
    if (IS_INTRESOURCE(lpProcName)) {
        const auto ordinal = uint16_t(reinterpret_cast<uintptr_t>(lpProcName));
        const auto* table = static_cast<const ModuleOrdinalExport*>(::dlsym(handle, "QuilletOrdinalExports"));
        symbol = nullptr;
        for (; table != nullptr && table->ordinal != 0; ++table) {
            if (table->ordinal == ordinal) {
                symbol = table->name;
                break;
            }
        }
        if (symbol == nullptr) {
            return nullptr;
        }
    }
    return reinterpret_cast<FARPROC>(::dlsym(handle, symbol));
}

BOOL FreeLibrary(HMODULE hModule) {
    LoaderState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    const auto found = state.loaded.find(hModule);
    if (found == state.loaded.end()) {
        return FALSE;
    }
    // Saved first because erasing the entry invalidates found. After two loads, the first call
    // leaves count 1 and the handle usable; the second removes it, so a third returns FALSE.
    void* handle = found->second;
    if (--state.counts[hModule] == 0) {
        state.counts.erase(hModule);
        state.loaded.erase(found);
    }
    ::dlclose(handle);
    return TRUE;
}
