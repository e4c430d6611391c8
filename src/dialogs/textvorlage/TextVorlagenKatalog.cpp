// The text template catalogue and the templates' saving and loading by name.

#include "dialogs/textvorlage/TextVorlagenKatalog.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "common/ProgramFolders.h"
#include "model/blocks/text/TextController.h"
#include "platform/core/File.h"
#include "platform/core/Profile.h"
#include "shell/helpers/FileNames.h"

namespace {

constexpr const char* kSektionMonogramm = "Monogramm";
constexpr const char* kEndung = ".bpf";
// The text bar's list column widths (pixels).
constexpr int kVorgabeFormatvorlageBreite = 150;
constexpr int kVorgabeSchriftartBreite = 205;

bool g_bGeaendert = false;

CString DateiVon(const CString& name) {
    if (!IsTextVorlagenName(name)) {
        return CString();
    }
    return JoinPfad(GetTextVorlagenPfad(), name + kEndung);
}

std::filesystem::path Lokal(const CString& path) {
    return std::filesystem::path(ResolveWindowsPath(std::string(path)));
}

// Writes the key only when its value differs; whether it wrote.
bool SchreibeWennAnders(const char* key, int value, int defaultValue) {
    if (int(GetProfileInt(kSektionMonogramm, key, defaultValue)) == value) {
        return false;
    }
    return WriteProfileInt(kSektionMonogramm, key, value) != FALSE;
}

bool GleichOhneFall(const CString& a, const CString& b) {
    return a.CompareNoCase(b) == 0;
}

}  // namespace

bool CTextVorlage::Speichern(const CString& name) const {
    const CString datei = DateiVon(name);
    if (datei.IsEmpty()) {
        return false;
    }
    std::error_code fehler;
    std::filesystem::create_directories(Lokal(GetTextVorlagenPfad()), fehler);
    // The template is written whole into a fresh scratch file (keys of an
    // older form do not survive) that then replaces the old template in one
    // step: a failed write leaves the old template as it was.
    std::string entwurf = (std::filesystem::temp_directory_path(fehler) / "vorlage-XXXXXX").string();
    const int fd = ::mkstemp(entwurf.data());
    if (fd < 0) {
        return false;
    }
    ::close(fd);
    const bool geschrieben = SpeichereDatei(entwurf.c_str());
    std::string inhalt;
    if (geschrieben) {
        std::ifstream ein(entwurf, std::ios::binary);
        inhalt.assign(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
    }
    std::filesystem::remove(entwurf, fehler);
    if (!geschrieben || inhalt.empty() ||
        !ReplaceFileContents(datei, inhalt.data(), inhalt.size())) {
        return false;
    }
    SetTextVorlagenGeaendert();
    return true;
}

bool CTextVorlage::Laden(const CString& name) {
    const CString datei = DateiVon(name);
    std::error_code fehler;
    if (datei.IsEmpty() || !std::filesystem::is_regular_file(Lokal(datei), fehler)) {
        return false;
    }
    LadeDatei(datei);
    m_sName = name;
    return true;
}

// ---- catalogue ---------------------------------------------------------------

CString GetTextVorlagenPfad() {
    const CString programm = GetPfad(kPfadProgramm);
    return programm.IsEmpty() ? CString() : JoinPfad(programm, "Textvorlagen");
}

bool IsTextVorlagenName(const CString& name) {
    return !name.IsEmpty() && IsValidFileName(name, nullptr, nullptr) && IsPlainName(name);
}

void GetTextVorlagenNamen(CStringList& names) {
    names.RemoveAll();
    const CString ordner = GetTextVorlagenPfad();
    std::error_code fehler;
    if (ordner.IsEmpty() || !std::filesystem::is_directory(Lokal(ordner), fehler)) {
        return;
    }
    std::vector<std::string> gefunden;
    for (const auto& eintrag : std::filesystem::directory_iterator(Lokal(ordner), fehler)) {
        const std::filesystem::path& p = eintrag.path();
        std::string endung = p.extension().string();
        std::transform(endung.begin(), endung.end(), endung.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        if (endung == kEndung && eintrag.is_regular_file(fehler)) {
            gefunden.push_back(p.stem().string());
        }
    }
    std::sort(gefunden.begin(), gefunden.end());
    for (const std::string& n : gefunden) {
        names.AddTail(CString(n.c_str()));
    }
}

CString GetStandardVorlage() {
    CString standard = GetProfileString(kSektionMonogramm, "StandardVorlage", "").c_str();
    if (standard.IsEmpty()) {
        CStringList names;
        GetTextVorlagenNamen(names);
        if (!names.IsEmpty()) {
            standard = names.GetHead();
            SetStandardVorlage(standard);
        }
    }
    return standard;
}

void SetStandardVorlage(const CString& name) {
    if (!name.IsEmpty() && !IsTextVorlagenName(name)) {
        return;
    }
    WriteProfileString(kSektionMonogramm, "StandardVorlage", name);
}

bool TextVorlageExists(const CString& name) {
    if (!IsTextVorlagenName(name)) {
        return false;
    }
    CStringList names;
    GetTextVorlagenNamen(names);
    for (POSITION pos = names.GetHeadPosition(); pos != nullptr;) {
        if (GleichOhneFall(names.GetNext(pos), name)) {
            return true;
        }
    }
    return false;
}

bool DeleteTextVorlage(const CString& name) {
    const CString datei = DateiVon(name);
    std::error_code fehler;
    if (datei.IsEmpty() || !std::filesystem::is_regular_file(Lokal(datei), fehler)) {
        return false;
    }
    if (!std::filesystem::remove(Lokal(datei), fehler)) {
        return false;
    }
    SetTextVorlagenGeaendert();
    return true;
}

bool RenameTextVorlage(const CString& oldName, const CString& newName) {
    const CString von = DateiVon(oldName);
    const CString nach = DateiVon(newName);
    std::error_code fehler;
    if (von.IsEmpty() || nach.IsEmpty() || !std::filesystem::is_regular_file(Lokal(von), fehler)) {
        return false;
    }
    // Another template of the new name (in any case) is never overwritten;
    // the same file in another case may be renamed.
    const std::filesystem::path ziel = Lokal(nach);
    const std::filesystem::path quelle = Lokal(von);
    if (std::filesystem::exists(ziel, fehler) && !std::filesystem::equivalent(ziel, quelle, fehler)) {
        return false;
    }
    std::filesystem::rename(quelle, quelle.parent_path() / (std::string(newName) + kEndung), fehler);
    if (fehler) {
        return false;
    }
    SetTextVorlagenGeaendert();
    return true;
}

int GetFormatvorlageBreite() {
    return int(GetProfileInt(kSektionMonogramm, "FormatvorlageBreite", kVorgabeFormatvorlageBreite));
}

int GetSchriftartBreite() {
    return int(GetProfileInt(kSektionMonogramm, "SchriftartBreite", kVorgabeSchriftartBreite));
}

bool IsFormatvorlageVerwenden() {
    return GetProfileInt(kSektionMonogramm, "FormatvorlageVerwenden", 0) != 0;
}

bool SetFormatvorlageBreite(int width) {
    return SchreibeWennAnders("FormatvorlageBreite", width, kVorgabeFormatvorlageBreite);
}

bool SetSchriftartBreite(int width) {
    return SchreibeWennAnders("SchriftartBreite", width, kVorgabeSchriftartBreite);
}

bool SetFormatvorlageVerwenden(bool show) {
    return SchreibeWennAnders("FormatvorlageVerwenden", show ? 1 : 0, 0);
}

void SetTextVorlagenGeaendert(bool changed) {
    g_bGeaendert = changed;
}

bool IsTextVorlagenGeaendert() {
    return g_bGeaendert;
}

void ResetTextVorlagenGeaendert() {
    g_bGeaendert = false;
}

bool SetTextvorlage(CTextController& controller, const CString& name) {
    CTextVorlage vorlage;
    if (!vorlage.Laden(name)) {
        return false;
    }
    controller.ApplyVorlage(vorlage);
    return true;
}
