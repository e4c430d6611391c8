/*
 * Looks up languages in a numbered profile list and maps the chosen one to its module and help
 * file. The entries SPRACHE1, SPRACHE2 and so on share a section with the plain keys SPRACHE and
 * HELP, which hold the two choices by name. A choice is therefore turned back into a number by
 * searching the list, and that number forms the key in the product's section. Nothing is cached:
 * each call reads the profile again, so a changed choice takes effect at the next call.
 */
#include "common/language/SprachenGruppe.h"

#include <sys/stat.h>

#include <utility>

#include "common/ProgramFolders.h"
#include "common/language/VersionRecord.h"
#include "platform/core/File.h"
#include "platform/core/Profile.h"
#include "platform/ui/controls/ListBox.h"

namespace {

constexpr const char* kGruppe = "SPRACHEN GRUPPE";
constexpr const char* kVorgabeSprache = "DEUTSCH";
constexpr DWORD kErsterPuffer = 1023;

CString Eintragsschluessel(int n) {
    CString key;
    key.Format("SPRACHE%d", n);
    return key;
}

CString Namensteil(const CString& wert) {
    const int blank = wert.Find(' ');
    return blank < 0 ? wert : wert.Left(blank);
}

}  // namespace

CSprachenGruppe::CSprachenGruppe(SprachenUmgebung umgebung) : m_umgebung(std::move(umgebung)) {}

CString CSprachenGruppe::GetProfileText(const char* section, const char* key,
                                        const char* def) const {
    std::vector<char> puffer(kErsterPuffer);
    DWORD n = 0;
    for (;;) {
        n = GetPrivateProfileString(section, key, def, puffer.data(), DWORD(puffer.size()),
                                    m_umgebung.profil.c_str());
        // A result of size - 1 means the text may have been cut, so the read is repeated with a
        // larger buffer: 1023, 2047, 4095 bytes and so on.
        if (n < puffer.size() - 1) {
            break;
        }
        puffer.assign(2 * puffer.size() + 1, '\0');
    }
    return CString(puffer.data(), int(n));
}

BOOL CSprachenGruppe::WriteProfileText(const char* section, const char* key,
                                       const char* value) const {
    return WritePrivateProfileString(section, key, value, m_umgebung.profil.c_str());
}

// Without a record the text is the placeholder "-.--". Callers compare these texts, not parsed
// numbers, so "1.10" and "1.1" differ.
CString CSprachenGruppe::GetFileVersion(const char* path) {
    const auto record = ReadVersionRecord(path);
    return VersionText(record ? std::optional<std::string>(record->fileVersion) : std::nullopt);
}

CString CSprachenGruppe::GetEntryName(int n) const {
    return Namensteil(GetProfileText(kGruppe, Eintragsschluessel(n), ""));
}

// The list has to be numbered from 1 without a gap: the first empty entry ends the search, and
// entries behind it are not found.
int CSprachenGruppe::FindEntry(const CString& name) const {
    for (int n = 1;; ++n) {
        const CString eintrag = GetEntryName(n);
        if (eintrag.IsEmpty()) {
            return 0;
        }
        if (eintrag.Compare(name) == 0) {
            return n;
        }
    }
}

// Number 2 with suffix "_LIB" reads the key SPRACHE2_LIB; a number of 0 reads the key made of the
// suffix alone, such as "_HLP".
CString CSprachenGruppe::GetProductValue(const char* productKey, int n, const char* suffix) const {
    const CString section = CString(kGruppe) + " " + productKey;
    const CString stamm = n > 0 ? Eintragsschluessel(n) : CString();
    return GetProfileText(section, stamm + suffix, "");
}

CString CSprachenGruppe::FileInFolder(const CString& name) const {
    return JoinPfad(CString(m_umgebung.ordner.c_str()), name);
}

bool CSprachenGruppe::FileExists(const CString& name) const {
    const CString pfad = FileInFolder(name);
    // The empty path is ruled out before stat is called, and a folder of that name does not count
    // as a file.
    struct stat st {};
    return !pfad.IsEmpty() && ::stat(ResolveWindowsPath(std::string(pfad)).c_str(), &st) == 0 &&
           S_ISREG(st.st_mode);
}

CString CSprachenGruppe::GetLanguageModule(const char* productKey) const {
    const int n = FindEntry(GetLanguageName());
    // A chosen language that is not in the list falls back to entry 1, as in FindLanguage.
    const CString modul = GetProductValue(productKey, n > 0 ? n : 1, "_LIB");
    // A module of another program version is never loaded.
    const CString pfad = FileInFolder(modul);
    if (GetFileVersion(pfad).Compare(GetFileVersion(m_umgebung.programmdatei.c_str())) != 0) {
        return CString();
    }
    return modul;
}

CString CSprachenGruppe::GetLanguageName() const {
    return GetProfileText(kGruppe, "SPRACHE", kVorgabeSprache);
}

int CSprachenGruppe::FindLanguage(const char* name) const {
    const CString gesucht = name != nullptr && name[0] != '\0' ? CString(name) : GetLanguageName();
    const int n = FindEntry(gesucht);
    return n > 0 ? n : 1;
}

// Stores the name, not the number, so the choice survives a renumbering of the list. A number
// without an entry stores DEUTSCH.
void CSprachenGruppe::SetLanguage(int n) const {
    const CString name = GetEntryName(n);
    WriteProfileText(kGruppe, "SPRACHE", name.IsEmpty() ? CString(kVorgabeSprache) : name);
}

CString CSprachenGruppe::GetHelpFile(const char* productKey) const {
    const CString name = GetHelpLanguageName();
    // An empty help language keeps n at 0 and so selects the product's "_HLP" value, which belongs
    // to no entry; an unknown name uses entry 1 instead.
    int n = 0;
    if (!name.IsEmpty()) {
        n = FindEntry(name);
        if (n == 0) {
            n = 1;
        }
    }
    return GetProductValue(productKey, n, "_HLP");
}

CString CSprachenGruppe::GetHelpLanguageName() const {
    return GetProfileText(kGruppe, "HELP", kVorgabeSprache);
}

int CSprachenGruppe::FindHelpLanguage(const char* name) const {
    const CString gesucht =
        name != nullptr && name[0] != '\0' ? CString(name) : GetHelpLanguageName();
    // Here an empty choice gives 1, whereas GetHelpFile treats it as a case of its own.
    if (gesucht.IsEmpty()) {
        return 1;
    }
    const int n = FindEntry(gesucht);
    return n > 0 ? n : 1;
}

void CSprachenGruppe::SetHelpLanguage(int n) const {
    const CString name = GetEntryName(n);
    WriteProfileText(kGruppe, "HELP", name.IsEmpty() ? CString(kVorgabeSprache) : name);
}

// Unusable entries are left out, so a position in the result is not an entry number: if entry 2 of
// three is skipped, entry 3 stands second. FindLanguage turns a name back into the number
// SetLanguage takes.
std::vector<CString> CSprachenGruppe::GetLanguageListNames(const char* productKey) const {
    std::vector<CString> namen;
    const CString programmVersion = GetFileVersion(m_umgebung.programmdatei.c_str());
    for (int n = 1;; ++n) {
        const CString name = GetEntryName(n);
        if (name.IsEmpty()) {
            break;
        }
        const CString modul = GetProductValue(productKey, n, "_LIB");
        // Entry 1 is listed without looking at its module, so the result is empty only when the
        // list itself is.
        if (n == 1 || (!modul.IsEmpty() && FileExists(modul) &&
                       GetFileVersion(FileInFolder(modul)).Compare(programmVersion) == 0)) {
            namen.push_back(name);
        }
    }
    return namen;
}

// Entry 1 has no special standing here, so the result can be empty although languages are listed.
std::vector<CString> CSprachenGruppe::GetHelpListNames(const char* productKey) const {
    std::vector<CString> namen;
    for (int n = 1;; ++n) {
        const CString name = GetEntryName(n);
        if (name.IsEmpty()) {
            break;
        }
        const CString hilfe = GetProductValue(productKey, n, "_HLP");
        if (!hilfe.IsEmpty() && FileExists(hilfe)) {
            namen.push_back(name);
        }
    }
    return namen;
}

// Only adds names; whatever the list box already holds is not cleared here.
void CSprachenGruppe::FillLanguageList(CListBox* list, const char* productKey) const {
    for (const CString& name : GetLanguageListNames(productKey)) {
        list->AddString(name);
    }
}

void CSprachenGruppe::FillHelpList(CListBox* list, const char* productKey) const {
    for (const CString& name : GetHelpListNames(productKey)) {
        list->AddString(name);
    }
}
