#pragma once
// The module object of the display library: its folder, the colour-table
// folder beside it, its own profile "VezEzerevu8.ini" in that folder and its
// help file. It is no second running application (the program's application
// object stays AfxGetApp); it stands for the library in the class library's
// sense: every export switches the resource module to the library's own
// (KALVO_MODUL) and back on return.
//
// The folders and the module are process-wide; they are set up once, on
// first use, from the library's own file.

#include "platform/core/String.h"
#include "platform/gdi/Resources.h"

class CKalvoApp {
public:
    explicit CKalvoApp(const char* appName);

    // Folders and help path from the library's file: its folder, the
    // profile and colour folders beside it, the help file of "Pelmark".
    BOOL InitInstance();
    // Points the library at another folder (with or without its trailing
    // separator): tests use a temporary one.
    void SetOrdner(const char* ordner);

    const CString& GetAppName() const { return m_strAppName; }
    const CString& GetProfilPfad() const { return m_strProfil; }
    const CString& GetHelpPfad() const { return m_strHelpFilePath; }
    HINSTANCE GetModul() const;

    // The library's own profile, never the program's.
    CString GetProfileString(const char* section, const char* key, const char* def);
    UINT GetProfileInt(const char* section, const char* key, int def);
    BOOL WriteProfileString(const char* section, const char* key, const char* value);
    BOOL WriteProfileInt(const char* section, const char* key, int value);

private:
    CString m_strAppName;
    CString m_strProfil;
    CString m_strHelpFilePath;
};

// The library's module object, initialised on first use.
CKalvoApp& KalvoApp();

// The library's folder with its trailing separator, and the colour-table
// folder "Farbtabellen\" in it.
extern CString g_DllPfad;
extern CString g_FarbPfad;

// The module switch every export starts with.
class CKalvoModulWechsel {
public:
    CKalvoModulWechsel();

private:
    CResourceModuleScope m_scope;
};
#define KALVO_MODUL const CKalvoModulWechsel kalvoModul
