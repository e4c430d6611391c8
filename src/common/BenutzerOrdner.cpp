#include "common/BenutzerOrdner.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/core/Profile.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kVorlagenOrdner = "share/quillet";
constexpr const char* kProgrammName = "quillet";
// The shipped profile marks an installation.
constexpr const char* kProfil = "VezEzerevu8.ini";
constexpr const char* kDatenPfadDatei = "vuq_data.ini";

// A data folder the user's files name: the file, section and key it stands
// under and its folder's name under the user's data folder.
struct DatenOrdner {
    const char* datei;
    const char* sektion;
    const char* key;
    const char* name;
};
constexpr DatenOrdner kDatenOrdner[] = {
    {kDatenPfadDatei, "DATEN PFAD", "FONT DATA", "FONTS"},
    {kDatenPfadDatei, "DATEN PFAD", "RAHMEN DATA", "RAHMEN"},
    {kProfil, "Einstellungen", "StencilData", "STENCIL"},
    {kProfil, "Einstellungen", "MakroData", "MAKRO"},
};

// An XDG variable counts only with an absolute folder; else HOME + fallback.
std::string BasisOrdner(const char* variable, const char* unterHome) {
    const char* wert = std::getenv(variable);
    if (wert != nullptr && wert[0] == '/') {
        return wert;
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        return std::string(home) + "/" + unterHome;
    }
    return std::string();
}

// Every missing folder of the path, each made owner-only.
bool MacheOrdner(const fs::path& ordner) {
    std::error_code fehler;
    if (fs::is_directory(ordner, fehler)) {
        return true;
    }
    if (ordner.has_parent_path() && ordner.parent_path() != ordner && !MacheOrdner(ordner.parent_path())) {
        return false;
    }
    return ::mkdir(ordner.c_str(), 0700) == 0 || (errno == EEXIST && fs::is_directory(ordner, fehler));
}

// The shipped files the user's folder lacks, folders and all.
bool KopiereFehlende(const fs::path& quelle, const fs::path& ziel) {
    std::error_code fehler;
    for (const fs::directory_entry& eintrag : fs::directory_iterator(quelle, fehler)) {
        const fs::path nach = ziel / eintrag.path().filename();
        if (eintrag.is_directory(fehler)) {
            if (!MacheOrdner(nach) || !KopiereFehlende(eintrag.path(), nach)) {
                return false;
            }
        } else if (eintrag.is_regular_file(fehler) && !fs::exists(fs::symlink_status(nach, fehler))) {
            fs::copy_file(eintrag.path(), nach, fs::copy_options::skip_existing, fehler);
            // A shipped file is read-only; the user's copy is the user's.
            fs::permissions(nach, fs::perms::owner_read | fs::perms::owner_write,
                            fs::perm_options::add, fehler);
        }
    }
    return !fehler;
}

}  // namespace

std::string InstallierteVorlagen(const std::string& eigenerOrdner) {
    std::string ordner = eigenerOrdner;
    while (ordner.size() > 1 && (ordner.back() == '/' || ordner.back() == '\\')) {
        ordner.pop_back();
    }
    if (ordner.empty()) {
        return std::string();
    }
    const fs::path vorlagen = fs::path(ordner).parent_path() / kVorlagenOrdner;
    std::error_code fehler;
    return fs::is_regular_file(vorlagen / kProfil, fehler) ? vorlagen.lexically_normal().string()
                                                           : std::string();
}

BenutzerOrdner FindeBenutzerOrdner() {
    BenutzerOrdner ordner;
    const std::string config = BasisOrdner("XDG_CONFIG_HOME", ".config");
    const std::string data = BasisOrdner("XDG_DATA_HOME", ".local/share");
    if (!config.empty()) {
        ordner.einstellungen = config + "/" + kProgrammName;
    }
    if (!data.empty()) {
        ordner.daten = data + "/" + kProgrammName;
    }
    return ordner;
}

std::string ProgrammOrdnerFuer(const std::string& eigenerOrdner) {
    if (InstallierteVorlagen(eigenerOrdner).empty()) {
        return eigenerOrdner;
    }
    return FindeBenutzerOrdner().einstellungen;
}

bool RichteBenutzerOrdnerEin(const std::string& vorlagen, const BenutzerOrdner& ordner) {
    if (ordner.einstellungen.empty() || ordner.daten.empty() || !MacheOrdner(ordner.einstellungen) ||
        !MacheOrdner(ordner.daten) || !KopiereFehlende(vorlagen, ordner.einstellungen)) {
        return false;
    }
    for (const DatenOrdner& d : kDatenOrdner) {
        const std::string datei = ordner.einstellungen + "/" + d.datei;
        char wert[8] = {};
        if (GetPrivateProfileString(d.sektion, d.key, "", wert, sizeof(wert), datei.c_str()) > 0) {
            continue;  // the user's own choice
        }
        const std::string folder = ordner.daten + "/" + d.name;
        if (!MacheOrdner(folder) ||
            !WritePrivateProfileString(d.sektion, d.key, folder.c_str(), datei.c_str())) {
            return false;
        }
    }
    return true;
}

std::string BereiteProgrammOrdner(const std::string& programmOrdner) {
    const std::string vorlagen = InstallierteVorlagen(programmOrdner);
    if (vorlagen.empty()) {
        return programmOrdner;
    }
    const BenutzerOrdner ordner = FindeBenutzerOrdner();
    // A folder that cannot be made is reported by the start's folder check.
    RichteBenutzerOrdnerEin(vorlagen, ordner);
    return ordner.einstellungen;
}
