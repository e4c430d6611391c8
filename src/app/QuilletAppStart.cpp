// The start of the program: one copy at a time, the profile, the folder
// checks, the language, the document templates and the main frame.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/EinzelInstanz.h"
#include "app/MainFrame.h"
#include "app/MultiExtDocTemplate.h"
#include "app/ProgrammResourcen.h"
#include "app/QuilletApp.h"
#include "shell/helpers/InputLanguage.h"
#include "views/ActiveView.h"
#include "views/frame/EditFrame.h"
#include "views/lineal/LinealFensterbau.h"
#include "views/tools/BSModusZoomBox.h"

#include "common/BenutzerOrdner.h"
#include "common/ProgramFolders.h"
#include "common/language/Sprachkuerzel.h"
#include "controls/BitteWartenFenster.h"
#include "controls/ParaEditCheck.h"
#include "dialogs/maschinenfunktion/MaschinenFunktionsDialoge.h"
#include "dialogs/musterkopf/MusterkopfDlg.h"
#include "dialogs/startende/StartEndpunktDlg.h"
#include "dialogs/stichart/StichartSpeichernDlg.h"
#include "document/EditDoc.h"
#include "document/alphabet/AlphEditDoc.h"
#include "document/maschine/MaschinenSenden.h"
#include "document/maschine/RingbufferPfad.h"
#include "lettering/katalog/FontMru.h"
#include "lettering/standardschrift/StandardSchrift.h"
#include "model/blocks/Baustein.h"
#include "model/blocks/buchstabe/Schrift.h"
#include "model/blocks/text/TextController.h"
#include "platform/core/File.h"
#include "platform/core/Profile.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/app/QtTranslations.h"
#include "shell/welcome/VersionTexts.h"
#include "templates/stencil/StencilAuswahlDlg.h"
#include "views/alphabet/AlphEditView.h"
#include "views/edit/EditView.h"
#include "views/schablone/SchabloneView.h"
#include "views/tablet/Tablett.h"

namespace {

HWND AktuellerModelessDialog() {
    auto* app = dynamic_cast<CBasisApp*>(AfxGetApp());
    return app == nullptr ? nullptr : app->GetCurrentModeless();
}


// The write test's file: a name of our own, made exclusively, so that no
// file of the user's is ever opened, truncated or removed.
constexpr const char* kTestdateiMuster = "Testfile-XXXXXX.txt";
constexpr int kTestdateiEndung = 4;  // ".txt"
// Data folder names are at most this long.
constexpr size_t kMaxOrdnerLaenge = 260;
constexpr const char* kEinstellungenSektion = "Einstellungen";

std::string Unter(const CString& folder, const char* name) {
    return ResolveWindowsPath(std::string(folder) + "\\" + name);
}

bool IstNurLesbar(const struct stat& st) {
    return (st.st_mode & S_IWUSR) == 0;
}

void Stopp(const std::string& text) {
    AfxMessageBox(text.c_str(), MB_OK | MB_ICONSTOP);
}

// The folder takes a new file: one of our own name, removed at once.
bool IstBeschreibbar(const std::string& folder) {
    std::string muster = folder + "/" + kTestdateiMuster;
    const int fd = ::mkstemps(muster.data(), kTestdateiEndung);
    if (fd < 0) {
        return false;
    }
    ::close(fd);
    ::unlink(muster.c_str());
    return true;
}

// The font a fresh text tool writes in: the most recently used one that the
// font folder still holds, else the program's own.
CString QuilletAppStartSchrift() {
    CStringList zuletzt;
    GetMruFonts(zuletzt);
    for (POSITION pos = zuletzt.GetHeadPosition(); pos != nullptr;) {
        const std::string eintrag = zuletzt.GetNext(pos).str();
        // An entry is the title, "^" and the two kind digits.
        const size_t dach = eintrag.rfind('^');
        const CString titel(eintrag.substr(0, dach).c_str());
        if (CSchrift::IsFontRegistered(titel)) {
            return titel;
        }
    }
    return CString(kStandardSchriftTitel);
}

}  // namespace

CString CQuilletApp::GetProgrammdatei() const {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? CString() : CString(program.string().c_str());
}

CString CQuilletApp::GetProgrammOrdner() const {
    const std::string datei(GetProgrammdatei());
    const size_t slash = datei.find_last_of("/\\");
    return CString(slash == std::string::npos ? "" : datei.substr(0, slash).c_str());
}

BOOL CQuilletApp::InitInstance() {
    // Copies started together run their start one after the other.
    const CStartSperre sperre;
    EnterProgramResources();
    FindProfile();
    if (ActivateRunningCopy()) {
        SetStartAborted(true);
        return FALSE;
    }
    if (!CheckFolders()) {
        SetStartAborted(true);
        PostQuitMessage(0);
        return FALSE;
    }
    // Saves killed in an earlier run left their temporary files here.
    RemoveStaleTempFilesIn(GetPfad(kPfadProgramm));
    LoadSettings();
    LoadDefaultColours();
    // The model and the shell find the active design view through this.
    InstallActiveViewLookup();
    CBasisApp::InitInstance();
    GetProgramVersionText();
    SetProgramLanguageOfComponents();
    TablettStartup();
    CBitteWartenAnzeige::Install();
    InstallStencilAuswahl();
    InstallMaschinenFunktionsDialoge();
    InstallStartEndDialog();
    InstallMusterkopfDialog();
    InstallStichartSpeichernDialog();
    RegisterTemplates();
    CEdit_Doc::SetRingpufferOrdner([] { return CRingbufferPfad(0, true).m_strFolder; });
    CEdit_Doc::SetMaschinenSender(&SendeMaschinenDatei);
    if (!CreateMainFrame()) {
        AfxMessageBox("Quillet could not be loaded (2)");
        return FALSE;
    }
    if (m_bausteinBitmap.Attach(::LoadBitmap(AfxGetResourceHandle(), MAKEINTRESOURCE(IDB_GRIFFE)))) {
        SetAppHandleBitmap(&m_bausteinBitmap);
    }
    m_pMainWnd->UpdateWindow();
    if (CMainFrame* frame = GetMainFrame()) {
        frame->UpdateRingbufferFenster();
    }
    WriteProfileString("Version", "PathName", GetProgrammdatei());
    // Qt's application object took the number format from the environment;
    // every number the program writes or reads has a decimal point.
    std::setlocale(LC_NUMERIC, "C");
    return TRUE;
}

void CQuilletApp::LoadDataFolders() {
    const std::string datenIni = Unter(GetPfad(kPfadProgramm), "vuq_data.ini");
    char buffer[kMaxOrdnerLaenge + 1] = {};
    GetPrivateProfileString("DATEN PFAD", "FONT DATA", "C:\\VUQ\\VUQ_DATA\\FONTS", buffer,
                            sizeof(buffer), datenIni.c_str());
    SetPfad(kPfadSchriften, buffer);
    // A font folder without any font gets the program's own, so that texts
    // can be written from the first start on.
    InstalliereStandardSchrift(GetPfad(kPfadSchriften));
    CTextController::SetStartSchriftQuelle(&QuilletAppStartSchrift);
    GetPrivateProfileString("DATEN PFAD", "RAHMEN DATA", "C:\\VUQ\\VUQ_DATA\\RAHMEN", buffer,
                            sizeof(buffer), datenIni.c_str());
    // Short folder names do not exist here: a folder that exists is taken as
    // it is, one that does not gives an empty text.
    const auto setzeOrdner = [](unsigned kind, const std::string& value) {
        // A drive letter names no folder here (it would resolve against
        // the working folder).
        const bool laufwerk = value.size() >= 2 && value[1] == ':';
        std::error_code error;
        const bool exists = !laufwerk && value.size() <= kMaxOrdnerLaenge &&
                            std::filesystem::is_directory(ResolveWindowsPath(value), error);
        SetPfad(kind, exists ? CString(value.c_str()) : CString());
    };
    setzeOrdner(kPfadRahmen, buffer);
    const struct {
        unsigned kind;
        const char* key;
        const char* fallback;
    } kurz[] = {{kPfadSchablonen, "StencilData", "C:\\VUQ\\VUQ_DATA\\STENCIL"},
                {kPfadMakros, "MakroData", "C:\\VUQ\\VUQ_DATA\\MAKRO"}};
    for (const auto& folder : kurz) {
        setzeOrdner(folder.kind, std::string(GetProfileString(kEinstellungenSektion, folder.key, folder.fallback)));
    }
}

// The profile lives beside the program file (an installed program's in
// the user's program folder, made on first start); an installation that
// still has the old name gets a copy under the new one.
void CQuilletApp::FindProfile() {
    const CString folder(BereiteProgrammOrdner(std::string(GetProgrammOrdner())).c_str());
    SetPfad(kPfadProgramm, folder);
    const std::string profil = Unter(folder, kProfilName);
    const std::string alt = Unter(folder, kAlterProfilName);
    std::error_code error;
    if (!std::filesystem::exists(profil, error) && std::filesystem::is_regular_file(alt, error)) {
        std::filesystem::copy_file(alt, profil, std::filesystem::copy_options::skip_existing, error);
    }
    SetProfileName(profil.c_str());
}

// A visible frame of another copy is brought forward and opens the files
// of this start's command line; this copy ends.
bool CQuilletApp::ActivateRunningCopy() {
    return FindeLaufendeInstanz(true, GetQueuedOpenFiles());
}

bool CQuilletApp::CheckFolders() {
    const std::string f = std::string(GetPfad(kPfadProgramm));
    const std::string ordner = ResolveWindowsPath(f);
    struct stat st {};
    if (ordner.empty() || ::stat(ordner.c_str(), &st) != 0) {
        Stopp("Ordner <" + f + "> nicht gefunden.\nBitte neu installieren!\n\nFolder <" + f +
              "> not found.\nPlease reinstall application!");
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        Stopp("<" + f + "> ist kein Ordner.\nBitte neu installieren!\n\n<" + f +
              "> is not a folder.\nPlease reinstall application");
        return false;
    }
    if (IstNurLesbar(st) || !IstBeschreibbar(ordner)) {
        Stopp("Vollzugriff auf <" + f +
              "> Ordner nicht vorhanden.\nBitte Schreibschutz und Benutzerberechtigungen "
              "pr\xFC" "fen!\n\nFull Access to <" + f +
              "> folder not possible.\nPlease check write protection and user autorization");
        return false;
    }
    const std::string p = f + "\\" + kProfilName;
    const std::string profil = GetProgramProfileName();
    struct stat ps {};
    if (profil.empty() || ::stat(profil.c_str(), &ps) != 0 || !S_ISREG(ps.st_mode)) {
        Stopp("<" + p + "> nicht gefunden.\nBitte neu installieren!\n\n<" + p +
              "> not found.\nPlease reinstall application!");
        return false;
    }
    // Opened for reading and writing as it is: never truncated.
    const int fd = IstNurLesbar(ps) ? -1 : ::open(profil.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        Stopp("Vollzugriff auf <" + p +
              "> nicht vorhanden.\nBitte Schreibschutz und Benutzerberechtigungen pr\xFC" "fen!\n\n"
              "Full Access to <" + p +
              "> not possible.\nPlease check write protection and user autorization");
        return false;
    }
    ::close(fd);
    return true;
}

// The numeric boxes of the parameter bars carry texts in several languages.
// The error box and the wait window name no language of their own: they
// read the program language where it is kept, CBasisApp::GetLanguage.
// Qt's own dialogs and buttons follow too; the built-in language is German.
void CQuilletApp::SetProgramLanguageOfComponents() {
    SetParaEditLanguage(WORD(GetLanguage()));
    const int code = GetLanguage();
    ui::UseQtTranslations(code <= 1 ? "de" : Sprachkuerzel(ProgramSprachenGruppe().GetEntryName(code)));
}

// The three templates: designs, template designs and alphabets, each in
// a design child frame.
void CQuilletApp::RegisterTemplates() {
    // Design windows get their rulers and the corner window, and the zoom
    // box among their tools (a slot already taken stays as it is).
    CEditFrame::SetFensterbau(&BaueLinealFenster);
    // The views follow the input language and let the mouse move the tools
    // while the application's current modeless dialog is active.
    CVuqView::SetInputLangHook(&UpdateInputLanguage);
    CVuqView::SetModelessLookup(&AktuellerModelessDialog);
    static BSModusZoomBox s_zoomBox;
    BSModus::RegisterTool(&s_zoomBox);
    AddDocTemplate(new CMultiDocTemplate(IDR_MUSTER, RUNTIME_CLASS(CEdit_Doc),
                                         RUNTIME_CLASS(CEditFrame), RUNTIME_CLASS(CEdit_View)));
    // Template and alphabet windows are design windows too, rulers and all.
    AddDocTemplate(new CMultiDocTemplate(IDR_SCHABLONE, RUNTIME_CLASS(CEdit_Doc),
                                         RUNTIME_CLASS(CEditFrame),
                                         RUNTIME_CLASS(CSchabloneView)));
    // Alphabet views show the character list and clean up through the frame.
    CMainFrame::RichteAlphabetansichtenEin();
    AddDocTemplate(new CMultiExtDocTemplate(IDR_ALPHABETEDIT, RUNTIME_CLASS(CAlphEditDoc),
                                            RUNTIME_CLASS(CEditFrame),
                                            RUNTIME_CLASS(CAlphEditView)));
}

bool CQuilletApp::CreateMainFrame() {
    auto* frame = new CMainFrame;
    if (!frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE)) {
        delete frame;
        return false;
    }
    m_pMainWnd = frame;
    frame->LoadWindowState();
    CEdit_View::SetUndoTextMelder(&CMainFrame::MeldeUndoText);
    return true;
}

bool CQuilletApp::IsDesignScanActive() const {
    return IsScanActive();
}
