/*
 * Sets up the library's module object and the paths that hang on its folder. The first KalvoApp()
 * call builds the object; InitInstance finds the folder, and SetOrdner derives the colour folder,
 * the profile and the help file from it. The profile methods then work on that one profile path.
 */
#include "kalvo/frame/KalvoApp.h"

#include <dlfcn.h>

#include <string>

#include "common/BenutzerOrdner.h"
#include "common/language/SprachenGruppe.h"
#include "platform/core/Profile.h"

// Both stay empty until SetOrdner has run, so code that reads them directly, as farbtabelle::Pfad
// does, needs a KalvoApp() call before it.
CString g_DllPfad;
CString g_FarbPfad;

namespace {

constexpr const char* kModulName = "Kalvo";
constexpr const char* kProfilName = "VezEzerevu8.ini";
constexpr const char* kFarbOrdner = "Farbtabellen\\";
constexpr const char* kHilfeName = "Pelmark";
constexpr int kMaxModulPfad = 260;

// The folder part of the library's own file, up to and including the last
// separator (the static form in a test: the test program's).
CString EigenerOrdner() {
    Dl_info info{};
    // Looking up the address of this very function finds the file it was loaded from, not the
    // program that loaded it. A failed lookup gives an empty folder.
    if (dladdr(reinterpret_cast<const void*>(&EigenerOrdner), &info) == 0 ||
        info.dli_fname == nullptr) {
        return CString();
    }
    std::string pfad(info.dli_fname);
    if (pfad.size() > size_t(kMaxModulPfad)) {
        pfad.resize(size_t(kMaxModulPfad));
    }
    const size_t trenner = pfad.find_last_of("/\\");
    return trenner == std::string::npos ? CString() : CString(pfad.substr(0, trenner + 1).c_str());
}

}  // namespace

CKalvoApp::CKalvoApp(const char* appName) : m_strAppName(appName) {}

BOOL CKalvoApp::InitInstance() {
    // Installed, the library's own folder is read-only and shared: its
    // files go where the program keeps the user's.
    const std::string ordner = ProgrammOrdnerFuer(std::string(EigenerOrdner()));
    SetOrdner(ordner.c_str());
    return TRUE;
}

void CKalvoApp::SetOrdner(const char* ordner) {
    CString pfad(ordner != nullptr ? ordner : "");
    // An empty folder gets no separator, as a lone "/" would move the paths to the root.
    if (!pfad.IsEmpty() && pfad.Right(1) != "/" && pfad.Right(1) != "\\") {
        pfad += '/';
    }
    g_DllPfad = pfad;
    g_FarbPfad = g_DllPfad + kFarbOrdner;
    m_strProfil = g_DllPfad + kProfilName;
    // Built from the profile path and the folder, so both must be set before this line.
    const CSprachenGruppe sprachen(
        SprachenUmgebung{std::string(m_strProfil), std::string(g_DllPfad), std::string()});
    m_strHelpFilePath = sprachen.GetHelpFile(kHilfeName);
}

HINSTANCE CKalvoApp::GetModul() const {
    return gdi::ModuleHandle(kModulName);
}

CString CKalvoApp::GetProfileString(const char* section, const char* key, const char* def) {
    char puffer[1024] = {};
    const DWORD n =
        GetPrivateProfileString(section, key, def, puffer, DWORD(sizeof(puffer)), m_strProfil);
    return CString(puffer, int(n));
}

UINT CKalvoApp::GetProfileInt(const char* section, const char* key, int def) {
    return GetPrivateProfileInt(section, key, def, m_strProfil);
}

BOOL CKalvoApp::WriteProfileString(const char* section, const char* key, const char* value) {
    return WritePrivateProfileString(section, key, value, m_strProfil);
}

BOOL CKalvoApp::WriteProfileInt(const char* section, const char* key, int value) {
    CString text;
    text.Format("%d", value);
    return WriteProfileString(section, key, text);
}

CKalvoApp& KalvoApp() {
    // The language runs this initialiser once, with other threads waiting for it. Nothing called
    // from InitInstance may call KalvoApp() again, because re-entering the initialisation is
    // undefined.
    static CKalvoApp app = [] {
        CKalvoApp a("Kalvo.dll");
        a.InitInstance();
        return a;
    }();
    return app;
}

// Asking KalvoApp() for the module also makes sure that the folders are set before the export does
// its work.
CKalvoModulWechsel::CKalvoModulWechsel() : m_scope(KalvoApp().GetModul()) {}
