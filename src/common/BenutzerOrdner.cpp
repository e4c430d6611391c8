#include "common/BenutzerOrdner.h"

#include <sys/stat.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <system_error>
#include <vector>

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

// The shipped help: the help files beside the profile and their pages.
constexpr const char* kHilfeEndung = ".hilfe";
constexpr const char* kHilfeOrdner = "Hilfe";
// Beside the user's copy: for each page copied, the installed page's size
// and time then, one "size time name" a line.
constexpr const char* kHilfeStand = "Hilfe.stand";
// A stamp longer than this is not ours: it is read as empty, and every
// page is compared once more.
constexpr std::uintmax_t kHilfeStandGroesse = 1 << 20;

using HilfeStand = std::map<std::string, std::string>;

// The shipped help's files, as names relative to the shipped folder, sorted.
std::vector<std::string> HilfeDateien(const fs::path& vorlagen) {
    std::vector<std::string> dateien;
    std::error_code fehler;
    for (const fs::directory_entry& eintrag : fs::directory_iterator(vorlagen, fehler)) {
        if (eintrag.is_regular_file(fehler) && eintrag.path().extension() == kHilfeEndung) {
            dateien.push_back(eintrag.path().filename().string());
        }
    }
    const fs::path seiten = vorlagen / kHilfeOrdner;
    if (fs::is_directory(seiten, fehler)) {
        for (auto it = fs::recursive_directory_iterator(seiten, fehler); !fehler && it != fs::end(it);
             it.increment(fehler)) {
            if (it->is_regular_file(fehler)) {
                dateien.push_back(it->path().lexically_relative(vorlagen).generic_string());
            }
        }
    }
    // A name that would not fit on one line of the stamp is left out.
    dateien.erase(std::remove_if(dateien.begin(), dateien.end(),
                                 [](const std::string& n) { return n.find_first_of("\n\r") != std::string::npos; }),
                  dateien.end());
    std::sort(dateien.begin(), dateien.end());
    return dateien;
}

// What tells one installed version of a page from the next: its size and
// its time, which an upgrade of the installation sets anew.
std::string Merkmal(const fs::path& datei) {
    std::error_code fehler;
    const std::uintmax_t groesse = fs::file_size(datei, fehler);
    if (fehler) {
        return std::string();
    }
    const auto zeit = fs::last_write_time(datei, fehler);
    if (fehler) {
        return std::string();
    }
    return std::to_string(groesse) + " " + std::to_string(zeit.time_since_epoch().count());
}

HilfeStand LeseHilfeStand(const fs::path& datei) {
    HilfeStand stand;
    std::error_code fehler;
    const std::uintmax_t groesse = fs::file_size(datei, fehler);
    if (fehler || groesse > kHilfeStandGroesse) {
        return stand;
    }
    std::ifstream in(datei);
    std::string zeile;
    while (std::getline(in, zeile)) {
        // "size time name": the name is the rest of the line.
        const size_t erste = zeile.find(' ');
        const size_t zweite = erste == std::string::npos ? erste : zeile.find(' ', erste + 1);
        if (zweite == std::string::npos || zweite + 1 >= zeile.size()) {
            continue;
        }
        stand[zeile.substr(zweite + 1)] = zeile.substr(0, zweite);
    }
    return stand;
}

// Written beside the target and renamed over it: a crash leaves the old
// file or the new one, never half of either.
bool SchreibeGanz(const fs::path& ziel, const std::string& inhalt) {
    const fs::path neu = ziel.string() + ".neu" + std::to_string(::getpid());
    {
        std::ofstream out(neu, std::ios::binary | std::ios::trunc);
        out << inhalt;
        out.flush();
        if (!out) {
            std::error_code fehler;
            fs::remove(neu, fehler);
            return false;
        }
    }
    std::error_code fehler;
    fs::rename(neu, ziel, fehler);
    if (fehler) {
        fs::remove(neu, fehler);
        return false;
    }
    return true;
}

bool SchreibeHilfeStand(const fs::path& datei, const HilfeStand& stand) {
    std::string text;
    for (const auto& [name, merkmal] : stand) {
        text += merkmal + " " + name + "\n";
    }
    return SchreibeGanz(datei, text);
}

bool GleicherInhalt(const fs::path& a, const fs::path& b) {
    std::error_code fehlerA;
    std::error_code fehlerB;
    if (fs::file_size(a, fehlerA) != fs::file_size(b, fehlerB) || fehlerA || fehlerB) {
        return false;
    }
    std::ifstream ea(a, std::ios::binary);
    std::ifstream eb(b, std::ios::binary);
    char pa[4096];
    char pb[4096];
    while (ea && eb) {
        ea.read(pa, sizeof pa);
        eb.read(pb, sizeof pb);
        if (ea.gcount() != eb.gcount() || !std::equal(pa, pa + ea.gcount(), pb)) {
            return false;
        }
    }
    return ea.eof() && eb.eof();
}

// The installed page in place of the user's copy, whole or not at all, and
// the user's to change like every copy.
bool KopiereSeite(const fs::path& quelle, const fs::path& ziel) {
    const fs::path neu = ziel.string() + ".neu" + std::to_string(::getpid());
    std::error_code fehler;
    fs::copy_file(quelle, neu, fs::copy_options::overwrite_existing, fehler);
    if (!fehler) {
        fs::permissions(neu, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, fehler);
    }
    if (!fehler) {
        fs::rename(neu, ziel, fehler);
    }
    if (fehler) {
        std::error_code egal;
        fs::remove(neu, egal);
        return false;
    }
    return true;
}

}  // namespace

int AktualisiereHilfe(const std::string& vorlagen, const std::string& einstellungen) {
    const fs::path quelle(vorlagen);
    const fs::path ziel(einstellungen);
    const fs::path standDatei = ziel / kHilfeStand;
    const HilfeStand alt = LeseHilfeStand(standDatei);
    HilfeStand neu = alt;
    int kopiert = 0;
    bool fehlgeschlagen = false;
    for (const std::string& name : HilfeDateien(quelle)) {
        const fs::path von = quelle / name;
        const fs::path nach = ziel / name;
        const std::string merkmal = Merkmal(von);
        std::error_code fehler;
        const fs::file_status status = fs::symlink_status(nach, fehler);
        const bool vorhanden = fs::exists(status);
        const auto bisher = alt.find(name);
        if (vorhanden && bisher != alt.end() && bisher->second == merkmal) {
            continue;  // the installed page is the one copied last time
        }
        if (vorhanden && !fs::is_regular_file(status)) {
            continue;  // a link or a folder the user put there stays
        }
        // A copy that is the installed page already needs no copying: the
        // copies a start without the stamp left.
        if (!vorhanden || !GleicherInhalt(von, nach)) {
            if (!MacheOrdner(nach.parent_path()) || !KopiereSeite(von, nach)) {
                fehlgeschlagen = true;
                continue;  // its old stamp stays, so the next start tries again
            }
            ++kopiert;
        }
        if (!merkmal.empty()) {
            neu[name] = merkmal;
        }
    }
    if (neu != alt && !SchreibeHilfeStand(standDatei, neu)) {
        fehlgeschlagen = true;
    }
    return fehlgeschlagen ? -1 : kopiert;
}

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
        !MacheOrdner(ordner.daten) || AktualisiereHilfe(vorlagen, ordner.einstellungen) < 0 ||
        !KopiereFehlende(vorlagen, ordner.einstellungen)) {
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
