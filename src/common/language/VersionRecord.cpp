/*
 * Finds the version record of a file and turns version values into display text. ReadVersionRecord
 * asks the registered records first and opens the file only when none is registered for the path;
 * the start of the file then goes through ParseVersionHeader. Registering and looking up both
 * resolve the path first, so both use the same form of key.
 */
#include "common/language/VersionRecord.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>

#include "platform/core/File.h"

namespace {

constexpr const char* kKeineVersion = "-.--";
// Values of this length or more are not version texts.
constexpr size_t kMaxVersionLaenge = 20;
constexpr size_t kMinVersionLaenge = 4;
// Only the lines right after the header are looked at.
constexpr size_t kMaxKopfBytes = 4096;

// Guards the map behind Records(), which takes no lock itself; callers hold this mutex for as long
// as they use the reference.
std::mutex s_mutex;
std::map<std::string, VersionRecord>& Records() {
    static std::map<std::string, VersionRecord> records;
    return records;
}

// Removing '\r' as well lets lines that end in CR LF parse like those that end in LF.
std::string OhneRaender(std::string s) {
    const auto anfang = s.find_first_not_of(" \t\r");
    if (anfang == std::string::npos) {
        return {};
    }
    const auto ende = s.find_last_not_of(" \t\r");
    return s.substr(anfang, ende - anfang + 1);
}

std::optional<VersionRecord> LeseSprachdatei(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string kopf(kMaxKopfBytes, '\0');
    in.read(kopf.data(), std::streamsize(kopf.size()));
    // A file shorter than the buffer is normal; cutting to the count read keeps the zero filling
    // out of the parsed text.
    kopf.resize(size_t(in.gcount()));
    return ParseVersionHeader(reinterpret_cast<const uint8_t*>(kopf.data()), kopf.size());
}

}  // namespace

std::optional<VersionRecord> ParseVersionHeader(const uint8_t* data, size_t size) {
    if (data == nullptr) {
        return std::nullopt;
    }
    const std::string text(reinterpret_cast<const char*>(data), std::min(size, kMaxKopfBytes));
    size_t anfang = 0;
    // Hands out one line per call and moves anfang behind its line feed; a last line without a
    // line feed is still delivered.
    auto naechsteZeile = [&](std::string& zeile) {
        if (anfang >= text.size()) {
            return false;
        }
        size_t ende = text.find('\n', anfang);
        if (ende == std::string::npos) {
            ende = text.size();
        }
        zeile = text.substr(anfang, ende - anfang);
        anfang = ende + 1;
        return true;
    };
    std::string zeile;
    // The line is trimmed before the test, so the blank at the end of the prefix demands that
    // something follows it.
    if (!naechsteZeile(zeile) || OhneRaender(zeile).rfind("QUILLET LANGUAGE ", 0) != 0) {
        return std::nullopt;
    }
    VersionRecord record;
    bool gefunden = false;
    while (naechsteZeile(zeile)) {
        const std::string inhalt = OhneRaender(zeile);
        if (inhalt.empty() || inhalt[0] != ';') {
            break;  // the comments right after the header only
        }
        const std::string kommentar = OhneRaender(inhalt.substr(1));
        const auto gleich = kommentar.find('=');
        // A comment without '=' is passed over and does not end the block. "; FileVersion = 2.41"
        // gives the key FileVersion and the value 2.41.
        if (gleich == std::string::npos) {
            continue;
        }
        const std::string key = OhneRaender(kommentar.substr(0, gleich));
        const std::string wert = OhneRaender(kommentar.substr(gleich + 1));
        if (key == "FileVersion") {
            record.fileVersion = wert;
            gefunden = true;
        } else if (key == "ProductVersion") {
            record.productVersion = wert;
            gefunden = true;
        }
    }
    // One of the two keys is enough; if a key is repeated, its last value counts.
    if (!gefunden) {
        return std::nullopt;
    }
    return record;
}

void RegisterVersionRecord(const std::string& path, const VersionRecord& record) {
    std::lock_guard<std::mutex> lock(s_mutex);
    Records()[ResolveWindowsPath(path)] = record;
}

void ClearVersionRecords() {
    std::lock_guard<std::mutex> lock(s_mutex);
    Records().clear();
}

std::optional<VersionRecord> ReadVersionRecord(const char* path) {
    if (path == nullptr || path[0] == '\0') {
        return std::nullopt;
    }
    const std::string resolved = ResolveWindowsPath(path);
    {
        // The block ends the lock before the file is read, so slow disk access does not hold up
        // other threads. The record is copied while the lock is still held.
        std::lock_guard<std::mutex> lock(s_mutex);
        if (auto it = Records().find(resolved); it != Records().end()) {
            return it->second;
        }
    }
    return LeseSprachdatei(resolved);
}

CString VersionText(const std::optional<std::string>& value) {
    if (!value || value->empty() || value->size() >= kMaxVersionLaenge) {
        return kKeineVersion;
    }
    CString text(value->c_str());
    // A short text gets a single blank, so "1.0" becomes "1.0 "; code comparing version texts has
    // to expect it.
    if (value->size() < kMinVersionLaenge) {
        text += ' ';
    }
    return text;
}

std::string GetProgramFilePath() {
    char puffer[4096];
    // readlink writes no terminator, so the string is built from the returned count; a failure
    // gives an empty path.
    const ssize_t n = ::readlink("/proc/self/exe", puffer, sizeof puffer - 1);
    return n > 0 ? std::string(puffer, size_t(n)) : std::string();
}
