/*
 * Maps a set name to one INI file in the program folder and does the loading, saving, listing,
 * renaming and deleting through that mapping. GetKivoParaFile is the gate: it returns an empty
 * path for a name that cannot be used, and the functions that take a name turn that path into
 * false before they touch the disk. Nothing is cached between calls, so each listing or existence
 * test reads the folder as it is at that moment.
 */
#include "bars/kivo/KivoParaSatz.h"

#include "common/ProgramFolders.h"
#include "platform/core/Exceptions.h"
#include "platform/core/File.h"
#include "shell/helpers/FileNames.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

constexpr const char* kEndung = ".KivoPara";

// The size test is strict, so a file called just ".KivoPara" is no set, as its title would be
// empty. "Rot.KIVOPARA" has 12 characters against 9, its last 9 match without regard to case, and
// the title is "Rot".
bool EndetAufEndung(const std::string& name) {
    const std::string endung = kEndung;
    return name.size() > endung.size() &&
           CString(name.substr(name.size() - endung.size()).c_str()).CompareNoCase(kEndung) == 0;
}

// The empty path of a refused name ends here as false. A directory that bears a set's name does
// not count either.
bool Existiert(const CString& file) {
    if (file.IsEmpty()) {
        return false;
    }
    // With an error code the query reports failure as false instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(ResolveWindowsPath(std::string(file)), error);
}

}  // namespace

CKivoParaSatz::CKivoParaSatz() {
    m_RunPara.SetDefaults(kElementRunning);
    m_PlattPara.SetDefaults(kElementSegment);
    m_SteppPara.SetDefaults(kElementFlaeche);
}

bool CKivoParaSatz::Load(const CString& name) {
    const CString file = GetKivoParaFile(name);
    if (!Existiert(file)) {
        return false;
    }
    // The sections and INI parts must match those in Save: satin and fill use kIniFlaeche, the
    // running part kIniRunning.
    return m_PlattPara.ReadIni(kPlattSektion, file, CParaSatz::kIniFlaeche) &&
           m_SteppPara.ReadIni(kSteppSektion, file, CParaSatz::kIniFlaeche) &&
           m_RunPara.ReadIni(kRunSektion, file, CParaSatz::kIniRunning);
}

bool CKivoParaSatz::Save(const CString& name) const {
    const CString file = GetKivoParaFile(name);
    if (file.IsEmpty()) {
        return false;
    }
    // WriteIni remembers the file it wrote; the record stays as it is.
    CParaSatz platt = m_PlattPara;
    CParaSatz stepp = m_SteppPara;
    CParaSatz run = m_RunPara;
    // The && chain stops at the first failure, and the sections written before it stay in the
    // file.
    return platt.WriteIni(kPlattSektion, file, CParaSatz::kIniFlaeche) &&
           stepp.WriteIni(kSteppSektion, file, CParaSatz::kIniFlaeche) &&
           run.WriteIni(kRunSektion, file, CParaSatz::kIniRunning);
}

bool CKivoParaSatz::operator==(const CKivoParaSatz& other) const {
    return m_RunPara == other.m_RunPara && m_PlattPara == other.m_PlattPara &&
           m_SteppPara == other.m_SteppPara;
}

CString GetKivoParaFolder() {
    return GetPfad(kPfadProgramm);
}

CString GetKivoParaExtension() {
    return kEndung;
}

bool IsKivoParaName(const CString& name) {
    return !name.IsEmpty() && IsValidFileName(name, nullptr, nullptr);
}

CString GetKivoParaFile(const CString& name) {
    const CString folder = GetKivoParaFolder();
    if (folder.IsEmpty() || !IsKivoParaName(name)) {
        return CString();
    }
    return folder + "\\" + name + kEndung;
}

bool ListKivoParaSets(CStringList& names) {
    names.RemoveAll();
    const CString folder = GetKivoParaFolder();
    if (folder.IsEmpty()) {
        return false;
    }
    std::vector<CString> titles;
    std::error_code error;
    // An iteration error ends the loop without an exception; the titles found so far are still
    // listed, and the result is true.
    for (std::filesystem::directory_iterator it(ResolveWindowsPath(std::string(folder)), error),
         end;
         !error && it != end; it.increment(error)) {
        // A separate code for the entry, so that one unreadable entry is skipped and does not end
        // the loop through `error`.
        std::error_code kindError;
        const std::string file = it->path().filename().string();
        if (it->is_regular_file(kindError) && EndetAufEndung(file)) {
            titles.emplace_back(file.substr(0, file.size() - std::string(kEndung).size()).c_str());
        }
    }
    // Titles that differ just in case compare as equal and keep the order in which the folder gave
    // them.
    std::stable_sort(titles.begin(), titles.end(),
                     [](const CString& a, const CString& b) { return a.CompareNoCase(b) < 0; });
    for (const CString& title : titles) {
        names.AddTail(title);
    }
    return true;
}

bool KivoParaSetExists(const CString& name) {
    return Existiert(GetKivoParaFile(name));
}

bool RenameKivoParaSet(const CString& oldName, const CString& newName) {
    const CString from = GetKivoParaFile(oldName);
    const CString to = GetKivoParaFile(newName);
    if (from.IsEmpty() || to.IsEmpty()) {
        return false;
    }
    // CFile reports a refusal by exception; callers of this function get false instead.
    try {
        CFile::Rename(from, to);
    } catch (const CFileException&) {
        return false;
    }
    return true;
}

bool DeleteKivoParaSet(const CString& name) {
    const CString file = GetKivoParaFile(name);
    if (file.IsEmpty()) {
        return false;
    }
    try {
        CFile::Remove(file);
    } catch (const CFileException&) {
        return false;
    }
    return true;
}
