// The macro and stencil files a design's objects name travel inside the
// design: each as its name, its length and its bytes, the section ended by
// an empty name. Reading puts them back into the program's folders, under a
// new name when a different file already holds the name: only the files the
// design's objects name, each once, so that a file cannot fill the folders
// with entries nothing uses. And the template descriptor's section.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "common/ProgramFolders.h"
#include "document/EditDoc.h"
#include "model/blocks/Baustein.h"
#include "platform/core/Archive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/File.h"
#include "platform/core/ObList.h"
#include "platform/core/StringList.h"

namespace {

constexpr char kSchablonenKennung[] = "SchablonePara";
// How far the search for a free name goes before the file is left out.
constexpr int kNamensVersucheMax = 999;

using Bytes = std::vector<BYTE>;

bool LeseDatei(const CString& pfad, Bytes& inhalt) {
    std::error_code fehler;
    const std::string echt = ResolveWindowsPath(std::string(pfad));
    if (!std::filesystem::is_regular_file(echt, fehler)) {
        return false;
    }
    std::ifstream datei(echt, std::ios::binary);
    if (!datei) {
        return false;
    }
    inhalt.assign(std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>());
    return !datei.bad();
}

// A link counts as present even when it leads nowhere: writing through it
// would put the file outside the folder.
bool IsVorhanden(const CString& pfad) {
    std::error_code fehler;
    return std::filesystem::exists(
        std::filesystem::symlink_status(ResolveWindowsPath(std::string(pfad)), fehler));
}

// Written under a temporary name and put in place whole.
bool SchreibeDatei(const CString& pfad, const Bytes& inhalt) {
    CAtomicFile datei;
    if (!datei.Open(pfad, CFile::modeCreate | CFile::modeWrite)) {
        return false;
    }
    try {
        datei.Write(inhalt.data(), UINT(inhalt.size()));
        datei.Close();
    } catch (const CException&) {
        datei.Abort();
        return false;
    }
    return true;
}

// The names the design's objects use, each once, in the order collected.
void SammleNamen(const CObList* bausteine, bool makros, CStringList& namen) {
    if (bausteine == nullptr) {
        return;
    }
    CStringList alle;
    for (POSITION pos = bausteine->GetHeadPosition(); pos != nullptr;) {
        const auto* baustein = dynamic_cast<const CBaustein*>(bausteine->GetNext(pos));
        if (baustein == nullptr) {
            continue;
        }
        if (makros) {
            baustein->CollectMakroNames(alle);
        } else {
            baustein->CollectSchabloneNames(alle);
        }
    }
    for (POSITION pos = alle.GetHeadPosition(); pos != nullptr;) {
        const CString& name = alle.GetNext(pos);
        if (namen.Find(name) == nullptr) {
            namen.AddTail(name);
        }
    }
}

// Where a file of that name and content goes: the name itself when it is
// free or holds the same bytes, else the first free "name-n". Empty when
// no name is left.
CString FindeZielName(const CString& ordner, const CString& name, const Bytes& inhalt) {
    Bytes vorhanden;
    const CString pfad = JoinPfad(ordner, name);
    if (!IsVorhanden(pfad) || (LeseDatei(pfad, vorhanden) && vorhanden == inhalt)) {
        return name;
    }
    for (int n = 1; n <= kNamensVersucheMax; ++n) {
        CString kandidat;
        kandidat.Format("%s-%d", static_cast<const char*>(name), n);
        const CString kandidatPfad = JoinPfad(ordner, kandidat);
        if (!kandidatPfad.IsEmpty() && !IsVorhanden(kandidatPfad)) {
            return kandidat;
        }
    }
    return CString();
}

}  // namespace

void CEdit_Doc::SchreibeDateien(CArchive& ar, unsigned pfadArt, bool makros) {
    const CString ordner = GetPfad(pfadArt);
    CStringList namen;
    if (!ordner.IsEmpty()) {
        SammleNamen(GetStichfolge(), makros, namen);
    }
    for (POSITION pos = namen.GetHeadPosition(); pos != nullptr;) {
        const CString& name = namen.GetNext(pos);
        Bytes inhalt;
        const CString pfad = JoinPfad(ordner, name);
        if (pfad.IsEmpty() || !LeseDatei(pfad, inhalt) || inhalt.size() > UINT32_MAX) {
            continue;
        }
        ar << name << uint32_t(inhalt.size());
        ar.Write(inhalt.data(), UINT(inhalt.size()));
    }
    // Also without a folder the section ends, so that the sections after it
    // stay in their places.
    ar << CString();
}

BOOL CEdit_Doc::LeseDateien(CArchive& ar, unsigned pfadArt, bool makros) {
    const CString ordner = GetPfad(pfadArt);
    // The names still to place; a placed name leaves the set, so a second
    // entry of it is skipped.
    std::set<std::string> offen;
    {
        CStringList namen;
        SammleNamen(GetStichfolge(), makros, namen);
        for (POSITION pos = namen.GetHeadPosition(); pos != nullptr;) {
            offen.insert(std::string(namen.GetNext(pos)));
        }
    }
    CStringList umbenennungen;
    for (;;) {
        CString name;
        ar >> name;
        if (name.IsEmpty()) {
            break;
        }
        uint32_t laenge = 0;
        ar >> laenge;
        ar.EnsureRemaining(laenge);
        Bytes inhalt(laenge);
        ar.ReadExact(inhalt.data(), inhalt.size());
        // A name that is no plain name would lead out of the folder.
        if (ordner.IsEmpty() || !IsPlainName(name) || offen.erase(std::string(name)) == 0) {
            continue;
        }
        const CString ziel = FindeZielName(ordner, name, inhalt);
        if (ziel.IsEmpty()) {
            continue;
        }
        const CString zielPfad = JoinPfad(ordner, ziel);
        if (ziel == name && IsVorhanden(zielPfad)) {
            continue;  // the same file is there already
        }
        if (!SchreibeDatei(zielPfad, inhalt)) {
            continue;
        }
        if (ziel != name) {
            umbenennungen.AddTail(name + "|" + ziel);
        }
    }
    if (umbenennungen.GetCount() == 0) {
        return FALSE;
    }
    if (const CObList* bausteine = GetStichfolge(); bausteine != nullptr) {
        for (POSITION pos = bausteine->GetHeadPosition(); pos != nullptr;) {
            auto* baustein = dynamic_cast<CBaustein*>(bausteine->GetNext(pos));
            if (baustein == nullptr) {
                continue;
            }
            if (makros) {
                baustein->RenameMakros(umbenennungen);
            } else {
                baustein->RenameSchablonen(umbenennungen);
            }
        }
    }
    SetModifiedFlag(TRUE);
    return TRUE;
}

void CEdit_Doc::SchreibeMakros(CArchive& ar) {
    SchreibeDateien(ar, kPfadMakros, true);
}

void CEdit_Doc::SchreibeStencils(CArchive& ar) {
    SchreibeDateien(ar, kPfadSchablonen, false);
}

BOOL CEdit_Doc::LeseMakros(CArchive& ar) {
    return LeseDateien(ar, kPfadMakros, true);
}

BOOL CEdit_Doc::LeseStencils(CArchive& ar) {
    return LeseDateien(ar, kPfadSchablonen, false);
}

void CEdit_Doc::SchreibeSchablone(CArchive& ar) {
    if (m_pSchablone == nullptr) {
        ar << CString();
        return;
    }
    ar << CString(kSchablonenKennung);
    m_pSchablone->Serialize(ar);
}

BOOL CEdit_Doc::LeseSchablone(CArchive& ar) {
    m_pSchablone.reset();
    CString kennung;
    ar >> kennung;
    if (kennung == kSchablonenKennung) {
        auto schablone = std::make_unique<CSchablonenPara>();
        schablone->Serialize(ar);
        m_pSchablone = std::move(schablone);
    }
    return FALSE;
}
