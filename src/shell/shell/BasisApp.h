#pragma once
// The base of the program's application object: what does not depend on
// the product. It chooses the language and its language module at start,
// the help file, shows the welcome window during start-up and does the
// work of the first idle passes.

#include <memory>

#include "common/language/SprachenGruppe.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/app/WinApp.h"

class CWelcomeWnd;

// The product key of the program in the language group.
constexpr const char* kProduktQuillet = "Quillet";
// The quick-start bar's command (the main frame shows the bar).
constexpr UINT ID_QUICKSTART = 33138;
constexpr UINT ID_SPRACHE = 32842;
constexpr UINT IDS_SPRACHE_SCHLIESSEN = 2283;
// How long the welcome window stays at least.
constexpr DWORD kWelcomeDauerMs = 1000;
// Help file names of this length or more are not used.
constexpr int kMaxHilfedateiname = 80;

// The alphabet folder check of the lettering: "Das Alphabetverzeichnis ist
// ungültig !" when the font data folder is not set; no delivery of new
// alphabet files exists, so no file is ever accepted: false.
bool CheckNewAlphabetFiles();
// The message of the check above, in the program's string table.
constexpr UINT IDS_ALPHABETVERZEICHNIS_UNGUELTIG = 2502;
void AddBasisAppTexte();

// The language code of the machine program's "Sprachauswahl" value, or 0
// for a value outside 0 to 16 (the code then stays as it is).
int SprachcodeAusMaschinenwahl(int sprachauswahl);

class CBasisApp : public CWinApp {
    DECLARE_MESSAGE_MAP()
public:
    explicit CBasisApp(LPCTSTR appName = nullptr);
    ~CBasisApp() override;

    BOOL InitInstance() override;
    BOOL OnIdle(LONG lCount) override;
    // Exactly 0 or 1.
    BOOL SaveAllModified() override;
    // Called after the program language changed.
    virtual void ReloadMenus() = 0;

    // Posts the quick-start command to the main window when it exists,
    // "Einstellungen"/"ShowAuswahl" (default 1) is not 0 and no design view
    // is active.
    void ShowQuickStart();
    // Destroys the welcome window; false when there is none.
    bool CloseWelcome();
    // Makes the help language current (0: the current one of the profile)
    // and takes its help file when it exists in the program folder.
    void SelectHelpFile(int helpLanguage);
    // Makes the code the current language and keeps its module name; the code.
    int SetProgramLanguage(int code);
    // The language for this start: the machine program's when it answers
    // the handshake, else the program's own, with fallbacks to language 2
    // and then the built-in one; the module file name in `module`.
    int SelectLanguage(CString& module);

    int GetLanguage() const { return m_nLanguage; }
    int GetHelpLanguage() const { return m_nHelpLanguage; }
    const CString& GetLanguageModuleName() const { return m_strLanguageModule; }
    HINSTANCE GetLanguageModule() const { return m_hLanguageModule; }
    bool IsStartAborted() const { return m_bStartAborted; }
    void SetStartAborted(bool aborted) { m_bStartAborted = aborted; }
    HWND GetCurrentModeless() const { return m_hCurrentModeless; }
    // Modeless dialogs name themselves when activated and clear the entry
    // (when it still names them) when deactivated.
    void SetCurrentModeless(HWND window) { m_hCurrentModeless = window; }
    CWelcomeWnd* GetWelcomeWnd() const { return m_pWelcomeWnd.get(); }

    // The language group of the program's profile and folder.
    static CSprachenGruppe ProgramSprachenGruppe();

protected:
    // Milliseconds of a steady clock; tests replace it.
    virtual DWORD GetTicks() const;
    // Whether the machine-control program answers; tests replace it.
    virtual bool IsMachineProgramPresent() const;
    // Whether the active design view's scanner source is enabled, which
    // keeps the activation with the scanner's window. The base knows no
    // design views; the program answers.
    virtual bool IsDesignScanActive() const { return false; }

    // The language choice (32842): all designs closed first, then the
    // dialog; a changed choice loads the language's texts and the menus.
    void OnSprache();

private:
    void ShowWelcome();
    // The program code made current: its module loaded or, below 2, the
    // program's own texts again. The help file follows the help code.
    void WechsleSprache(int sprache, int hilfe);
    void LoadLanguageModule(int code, const CString& module);
    // Gives the activation back to the main window from an owned window that
    // took it, unless the user works in it.
    void ReturnActivation();

    HINSTANCE m_hLanguageModule = nullptr;
    HINSTANCE m_hSavedResource = nullptr;
    CString m_strLanguageModule;
    int m_nLanguage = 1;
    int m_nHelpLanguage = 0;
    int m_bFirstIdle = 1;
    bool m_bStartAborted = false;
    HWND m_hCurrentModeless = nullptr;
    DWORD m_dwWelcomeShownAt = 0;
    std::unique_ptr<CWelcomeWnd> m_pWelcomeWnd;
};
