/*
 * Lists a folder's stitch fonts as tab-separated text lines and takes such lines apart again. A
 * file counts as a font when its extension stands in a fixed table, and the table's code is what
 * the entry carries as its kind. No list is cached: each listing reads the folder afresh, sorts it
 * and formats it. The one shared state is a process-wide flag that callers set and clear
 * themselves; listing does not touch it.
 */
#include "lettering/katalog/FontKatalog.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "common/ProgramFolders.h"
#include "platform/core/File.h"
#include "platform/core/StringList.h"

namespace fs = std::filesystem;

namespace {

struct FontEndung {
    const char* endung;  // upper case, without the dot
    WORD art;
};

// Entries must be in upper case, because Endung() folds the file's extension before the exact
// comparison. The code 0 must stay unused here, since GetFontArt() returns it for "no font".
constexpr FontEndung kEndungen[] = {
    {"TFONT", 12}, {"RFONT", 13}, {"VFONT", 5},      {"PFONT", 8},
    {"SFONT", 9},  {"TFONTDBCS", 76}, {"RFONTDBCS", 77},
};

std::atomic<bool> g_fontListeGeaendert{false};

// The text after the last dot of the file name, in upper case; empty when the
// name has no extension.
std::string Endung(const char* path) {
    const std::string name = fs::path(path ? path : "").filename().string();
    const std::size_t dot = name.rfind('.');
    // A name that merely starts with its only dot, such as ".VFont", has no extension and so is no
    // font.
    if (dot == std::string::npos || dot == 0) {
        return {};
    }
    std::string endung = name.substr(dot + 1);
    std::transform(endung.begin(), endung.end(), endung.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return endung;
}

// The file name without folder and extension; names may come in either
// separator form.
std::string Titel(const char* path) {
    std::string name = path ? path : "";
    const std::size_t slash = name.find_last_of("\\/");
    if (slash != std::string::npos) {
        name.erase(0, slash + 1);
    }
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot != 0) {
        name.erase(dot);
    }
    return name;
}

CString Datum(const std::string& localPath) {
    struct stat info {};
    // A file that can't be queried yields an empty date; its entry then has two tabs in a row,
    // which SplitFontEntry() still accepts.
    if (::stat(localPath.c_str(), &info) != 0) {
        return CString();
    }
    std::tm local {};
    const time_t when = info.st_mtime;
    localtime_r(&when, &local);
    char text[32] = {};
    std::strftime(text, sizeof text, "%d.%m.%Y", &local);
    return CString(text);
}

}  // namespace

WORD GetFontArt(const char* path) {
    const std::string endung = Endung(path);
    for (const FontEndung& e : kEndungen) {
        if (endung == e.endung) {
            return e.art;
        }
    }
    return 0;
}

bool IsFontFile(const char* path) {
    return GetFontArt(path) != 0;
}

CString GetAlphabetName(const char* path) {
    return CString(Titel(path).c_str());
}

int GetFontList(const CString& folder, CStringList& list) {
    list.RemoveAll();
    if (folder.IsEmpty()) {
        return 0;
    }
    const std::string local = ResolveWindowsPath(std::string(folder));
    struct Eintrag {
        std::string titel;
        std::string pfad;
        WORD art;
    };
    std::vector<Eintrag> fonts;
    std::error_code error;
    // With the error code, a missing or unreadable folder ends the loop instead of throwing, and
    // the list stays empty.
    for (fs::directory_iterator it(local, error), end; !error && it != end; it.increment(error)) {
        // A separate code, so that one entry whose type can't be read is skipped without ending
        // the whole loop.
        std::error_code kindError;
        if (!it->is_regular_file(kindError)) {
            continue;
        }
        const std::string name = it->path().filename().string();
        const WORD art = GetFontArt(name.c_str());
        if (art != 0) {
            fonts.push_back({Titel(name.c_str()), it->path().string(), art});
        }
    }
    // The file system's own order differs from machine to machine.
    std::sort(fonts.begin(), fonts.end(), [](const Eintrag& a, const Eintrag& b) {
        // Titles compare byte by byte, so "Zebra" comes before "anna". Equal titles are ordered by
        // kind, which gives files like "Rom.VFont" (5) and "Rom.TFont" (12) a fixed order.
        return a.titel != b.titel ? a.titel < b.titel : a.art < b.art;
    });
    for (const Eintrag& font : fonts) {
        CString entry;
        entry.Format("%s\t%s\t%.2d", font.titel.c_str(), static_cast<const char*>(Datum(font.pfad)),
                     static_cast<int>(font.art));
        list.AddTail(entry);
    }
    return static_cast<int>(fonts.size());
}

int GetFontList(CStringList& list, int /*kind*/, int /*flags*/) {
    return GetFontList(GetPfad(kPfadSchriften), list);
}

bool SplitFontEntry(const CString& entry, CString& title, CString& date, WORD& kind) {
    const int first = entry.Find('\t');
    // Rejects both a text without a tab (-1) and one with an empty title (0).
    if (first <= 0) {
        return false;
    }
    const int second = entry.Find('\t', first + 1);
    if (second < 0) {
        return false;
    }
    const CString code = entry.Mid(second + 1);
    // At most three digits and nothing else: this keeps std::stoi from throwing and the value, 999
    // at most, within a WORD.
    if (code.IsEmpty() || code.GetLength() > 3 || code.SpanIncluding("0123456789") != code) {
        return false;
    }
    title = entry.Left(first);
    // For "Rom\t01.02.2024\t05" the tabs are at 3 and 14, so the date is the 10 characters from
    // position 4 and the kind is 5. The outputs are written only after all checks have passed.
    date = entry.Mid(first + 1, second - first - 1);
    kind = static_cast<WORD>(std::stoi(std::string(code)));
    return true;
}

bool IsFontListChanged() {
    return g_fontListeGeaendert.load();
}

void SetFontListChanged(bool changed) {
    g_fontListeGeaendert.store(changed);
}
