#pragma once
// The language group: which program and help language is chosen, which
// language module and help file belong to it, and which languages can be
// offered. All its state lives in a profile (section "SPRACHEN GRUPPE" and
// the product's section "SPRACHEN GRUPPE <product>"). One source serves the
// program and the display library, so it takes the profile, the program
// folder and the program file from its caller instead of from either one.

#include <string>
#include <vector>

#include "platform/core/String.h"

class CListBox;

struct SprachenUmgebung {
    std::string profil;        // the INI file of the settings
    std::string ordner;        // the program folder, the modules' and help files' folder
    std::string programmdatei; // the program file whose version a module must have
};

class CSprachenGruppe {
public:
    explicit CSprachenGruppe(SprachenUmgebung umgebung);

    CString GetProfileText(const char* section, const char* key, const char* def) const;
    BOOL WriteProfileText(const char* section, const char* key, const char* value) const;

    // The file version text of a program file ("-.--" without one).
    static CString GetFileVersion(const char* path);
    // The module file of the current language when its file version equals
    // the program file's, else an empty text.
    CString GetLanguageModule(const char* productKey) const;

    CString GetLanguageName() const;
    // The number of the list entry of the name (exact letter case); an empty
    // name stands for the current language; 1 when none matches.
    int FindLanguage(const char* name) const;
    void SetLanguage(int n) const;

    CString GetHelpFile(const char* productKey) const;
    CString GetHelpLanguageName() const;
    int FindHelpLanguage(const char* name) const;
    void SetHelpLanguage(int n) const;

    // The names of the languages whose module can be used: entry 1 always,
    // others with a module file of the program's version.
    std::vector<CString> GetLanguageListNames(const char* productKey) const;
    // The names of the languages whose help file exists.
    std::vector<CString> GetHelpListNames(const char* productKey) const;
    void FillLanguageList(CListBox* list, const char* productKey) const;
    void FillHelpList(CListBox* list, const char* productKey) const;

    // The name part of list entry n (up to the first blank); empty when the
    // entry is missing or empty.
    CString GetEntryName(int n) const;

private:
    // The number of the entry whose name is `name`, or 0.
    int FindEntry(const CString& name) const;
    // Value of "SPRACHE<n><suffix>" in the product's section.
    CString GetProductValue(const char* productKey, int n, const char* suffix) const;
    // The folder's file of a plain name, empty for any other name.
    CString FileInFolder(const CString& name) const;
    bool FileExists(const CString& name) const;

    SprachenUmgebung m_umgebung;
};
