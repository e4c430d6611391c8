#include "shell/shell/BasisApp.h"

#include <sys/stat.h>

#include <iterator>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

#include "common/ProgramFolders.h"
#include "common/language/VersionRecord.h"
#include "model/EingabeView.h"
#include "platform/core/File.h"
#include "platform/core/Profile.h"
#include "platform/core/Tick.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/WindowTable.h"
#include "platform/ui/app/FrameWnd.h"
#include "platform/ui/app/LanguageModule.h"
#include "shell/handshake/QemHandshake.h"
#include "shell/welcome/VersionTexts.h"
#include "shell/welcome/WelcomeWnd.h"

namespace {

// The resource module a loaded language file becomes.
constexpr const char* kSprachmodul = "Quillet.Sprache";
constexpr int kMaxZuletztGeoeffnet = 10;

bool DateiExistiert(const CString& pfad) {
    struct stat st {};
    return !pfad.IsEmpty() && ::stat(ResolveWindowsPath(std::string(pfad)).c_str(), &st) == 0 &&
           S_ISREG(st.st_mode);
}

// A Windows drive path ("C:\...") names no file here; reading it would
// resolve against the working folder.
bool IstLaufwerkspfad(const std::string& pfad) {
    return pfad.size() >= 2 && pfad[1] == ':' &&
           ((pfad[0] >= 'A' && pfad[0] <= 'Z') || (pfad[0] >= 'a' && pfad[0] <= 'z'));
}

// The machine program's language number from its settings file.
int LeseSprachauswahl() {
    const std::string ini = GetProfileString("Pelmark", "KestoIniPath", "C:\\Kesto\\Kesto.INI");
    if (ini.empty() || IstLaufwerkspfad(ini)) {
        return 0;
    }
    return int(GetPrivateProfileInt("LETZTE EINSTELLUNGEN", "Sprachauswahl", 0, ini.c_str()));
}

// The keyboard focus lies in a text field or a combo box.
bool FokusInEingabefeld() {
    CWnd* fokus = CWnd::GetFocus();
    const QWidget* widget = fokus != nullptr ? fokus->GetWidget() : nullptr;
    for (int tiefe = 0; widget != nullptr && tiefe < 2; ++tiefe) {
        if (widget->inherits("QLineEdit") || widget->inherits("QTextEdit") ||
            widget->inherits("QPlainTextEdit") || widget->inherits("QComboBox")) {
            return true;
        }
        widget = widget->parentWidget();  // a combo box's own line edit
    }
    return false;
}

}  // namespace

void AddBasisAppTexte() {
    static const StringResource kTexte[] = {{IDS_ALPHABETVERZEICHNIS_UNGUELTIG, "Das Alphabetverzeichnis ist ung\xFCltig !"}};
    gdi::AddStringResources(gdi::ModuleHandle(gdi::kProgramModule), kTexte, std::size(kTexte));
}

bool CheckNewAlphabetFiles() {
    if (GetPfad(kPfadSchriften).IsEmpty()) {
        AddBasisAppTexte();
        AfxMessageBox(IDS_ALPHABETVERZEICHNIS_UNGUELTIG);
    }
    return false;
}

int SprachcodeAusMaschinenwahl(int sprachauswahl) {
    static constexpr int kCodes[17] = {1, 2, 2, 7, 4, 2, 3, 2, 8, 2, 2, 2, 5, 6, 2, 2, 9};
    return sprachauswahl >= 0 && sprachauswahl <= 16 ? kCodes[sprachauswahl] : 0;
}

CBasisApp::CBasisApp(LPCTSTR appName) : CWinApp(appName) {}

CBasisApp::~CBasisApp() {
    if (m_hLanguageModule != nullptr) {
        AfxSetResourceHandle(m_hSavedResource);
    }
    CloseWelcome();
}

CSprachenGruppe CBasisApp::ProgramSprachenGruppe() {
    return CSprachenGruppe(SprachenUmgebung{GetProgramProfileName(),
                                            std::string(GetPfad(kPfadProgramm)),
                                            GetProgramFilePath()});
}

DWORD CBasisApp::GetTicks() const {
    return GetTickCount();
}

bool CBasisApp::IsMachineProgramPresent() const {
    return QemHandshake();
}

BOOL CBasisApp::InitInstance() {
    LoadStdProfileSettings(kMaxZuletztGeoeffnet);
    RegisterProgramVersionRecord();
    ShowWelcome();
    m_hSavedResource = AfxGetResourceHandle();
    CString module;
    m_nLanguage = SelectLanguage(module);
    m_strLanguageModule = module;
    LoadLanguageModule(m_nLanguage, module);
    SelectHelpFile(m_nHelpLanguage);
    return TRUE;
}

void CBasisApp::ShowWelcome() {
    m_pWelcomeWnd = std::make_unique<CWelcomeWnd>(kWelcomeBitmapId);
    if (!m_pWelcomeWnd->Create()) {
        m_pWelcomeWnd.reset();
        return;
    }
    m_pWelcomeWnd->Zeige();
}

void CBasisApp::LoadLanguageModule(int code, const CString& module) {
    if (code < 2) {
        return;
    }
    const CString pfad = JoinPfad(GetPfad(kPfadProgramm), module);
    if (pfad.IsEmpty()) {
        return;
    }
    const HINSTANCE geladen = ui::LoadLanguageModule(ResolveWindowsPath(std::string(pfad)).c_str(),
                                                    kSprachmodul, m_hSavedResource);
    if (geladen != nullptr) {
        m_hLanguageModule = geladen;
        AfxSetResourceHandle(geladen);
    }
}

void CBasisApp::SelectHelpFile(int helpLanguage) {
    const CSprachenGruppe gruppe = ProgramSprachenGruppe();
    if (helpLanguage == 0) {
        helpLanguage = gruppe.FindHelpLanguage("");
    }
    gruppe.SetHelpLanguage(helpLanguage);
    m_nHelpLanguage = helpLanguage;
    const CString name = gruppe.GetHelpFile(kProduktQuillet);
    if (name.IsEmpty() || name.GetLength() >= kMaxHilfedateiname) {
        return;
    }
    const CString pfad = JoinPfad(GetPfad(kPfadProgramm), name);
    if (DateiExistiert(pfad)) {
        m_strHelpFilePath = pfad;
    }
}

int CBasisApp::SetProgramLanguage(int code) {
    const CSprachenGruppe gruppe = ProgramSprachenGruppe();
    gruppe.SetLanguage(code);
    m_strLanguageModule = gruppe.GetLanguageModule(kProduktQuillet);
    return code;
}

int CBasisApp::SelectLanguage(CString& module) {
    const CSprachenGruppe gruppe = ProgramSprachenGruppe();
    if (!IsMachineProgramPresent()) {
        module = gruppe.GetLanguageModule(kProduktQuillet);
        return gruppe.FindLanguage("");
    }
    int code = m_nLanguage;
    if (const int gewaehlt = SprachcodeAusMaschinenwahl(LeseSprachauswahl())) {
        code = gewaehlt;
    }
    auto waehle = [&](int neu) {
        code = neu;
        gruppe.SetLanguage(code);
        module = gruppe.GetLanguageModule(kProduktQuillet);
    };
    waehle(code);
    // No module of the program's version: language 2, then the built-in one.
    if (code == 2 && module.IsEmpty()) {
        waehle(1);
    } else if (code != 1 && module.IsEmpty()) {
        waehle(2);
        if (module.IsEmpty()) {
            waehle(1);
        }
    }
    if (code != 1 && !DateiExistiert(JoinPfad(GetPfad(kPfadProgramm), module))) {
        if (code != 2) {
            waehle(2);
            if (!module.IsEmpty() && DateiExistiert(JoinPfad(GetPfad(kPfadProgramm), module))) {
                return code;
            }
        }
        waehle(1);
    }
    return code;
}

BOOL CBasisApp::OnIdle(LONG lCount) {
    const BOOL ergebnis = CWinApp::OnIdle(lCount);
    CWnd* main = m_pMainWnd;
    if (main == nullptr || !IsWindow(main->m_hWnd)) {
        return ergebnis;
    }
    if (m_pWelcomeWnd) {
        if (m_dwWelcomeShownAt == 0) {
            m_dwWelcomeShownAt = GetTicks();
        }
        if (GetTicks() - m_dwWelcomeShownAt <= kWelcomeDauerMs) {
            return TRUE;  // keep the idle passes coming until it closes
        }
        CloseWelcome();
        main->UpdateWindow();
        if (!CheckNewAlphabetFiles()) {
            ShowQuickStart();
        }
    }
    if (m_bFirstIdle != 0) {
        m_bFirstIdle = 0;
        if (auto* frame = dynamic_cast<CFrameWnd*>(main)) {
            frame->OnUpdateFrameTitle(TRUE);
        }
        return ergebnis;
    }
    if (lCount == 0) {
        ReturnActivation();
    }
    return ergebnis;
}

void CBasisApp::ReturnActivation() {
    CWnd* main = m_pMainWnd;
    CWnd* aktiv = CWnd::GetActiveWindow();
    if (aktiv == nullptr || aktiv == main || aktiv->m_hWnd == m_hCurrentModeless) {
        return;
    }
    const ui::WindowRecord* record = ui::Lookup(aktiv->m_hWnd);
    if (record == nullptr || record->owner != main->m_hWnd || CWnd::GetCapture() != nullptr) {
        return;
    }
    if (!FokusInEingabefeld() && !IsDesignScanActive()) {
        main->SetActiveWindow();
    }
}

BOOL CBasisApp::SaveAllModified() {
    return CWinApp::SaveAllModified() ? TRUE : FALSE;
}

void CBasisApp::ShowQuickStart() {
    CWnd* main = m_pMainWnd;
    if (main == nullptr || !IsWindow(main->m_hWnd)) {
        return;
    }
    if (GetProfileInt("Einstellungen", "ShowAuswahl", 1) != 0 && GetActiveVuqView() == nullptr) {
        main->PostMessage(WM_COMMAND, ID_QUICKSTART, 0);
    }
}

bool CBasisApp::CloseWelcome() {
    if (!m_pWelcomeWnd) {
        return false;
    }
    m_pWelcomeWnd->DestroyWindow();
    m_pWelcomeWnd.reset();
    m_dwWelcomeShownAt = 0;
    return true;
}
