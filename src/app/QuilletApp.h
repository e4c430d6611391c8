#pragma once
// The program's application object. Its start: one copy at a time (the
// start lock is held through the whole start, on every path), the profile
// "VezEzerevu8.ini" in the program folder (copied once from
// "DuzEradevi7.ini"), the checks of the program folder and the profile, the
// language, the three document templates and the main frame with its
// stored layout. It keeps the default colour array of the display.

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "app/AnzeigeEinstellungen.h"
#include "dialogs/farben/StandardFarbenLeser.h"
#include "model/ProgrammHilfen.h"
#include "platform/gdi/Bitmap.h"
#include "shell/shell/BasisApp.h"

class CDocument;
class CDocTemplate;
class CLetterCopyBuffer;
class CFrameWnd;
class CSchablonenPara;
class CEdit_Doc;
class CSchabloneView;
class IniFile;
class CStringList;
struct BITMAPINFO;

constexpr const char* kProfilName = "VezEzerevu8.ini";
constexpr const char* kAlterProfilName = "DuzEradevi7.ini";
// The default colour array: 0 background, 1-99 needles, 101-199 their pale
// forms, 200-203 the sequin colours.
constexpr int kDefaultColourCount = 208;
// Entry 100 + n is the pale form of needle n.
constexpr int kBlassFarbenAnfang = 100;
constexpr int kPaillettenFarbenAnfang = 200;
constexpr int kHilfslinienFarbenAnzahl = kStandardHilfslinienFarben;

// The application's colour commands.
constexpr UINT ID_STANDARDFARBEN = 32792;
constexpr UINT ID_DARSTELLUNGSFARBEN_VERWENDEN = 32941;
constexpr UINT ID_DARSTELLUNGSFARBEN = 32951;
constexpr UINT ID_MUSTERFARBEN_VERWENDEN = 32952;
constexpr UINT ID_APP_ABOUT = 32785;
constexpr UINT ID_AUTOSCROLL = 40045;
constexpr UINT ID_HILFETHEMEN = 57667;
constexpr UINT ID_VELMORA_ENGLISCH = 40018;
constexpr UINT ID_VELMORA_DEUTSCH = 40019;
constexpr UINT ID_RAHMEN_BEARBEITEN = 33211;
constexpr UINT ID_ALPHABETE_VERWALTUNG = 33118;

// The kinds of new document, by the filter extension of their template.
enum NeuesDokument : int {
    kNeuesMuster = 0,      // ".NC"
    kNeueSchablone = 1,    // ".NCS"
    kNeuesAlles = 2,       // ".ALL": no template has it
};

// The application is where the colour dialogs read the stored standard
// colours.
class CQuilletApp : public CBasisApp, public CStandardFarbenLeser {
    DECLARE_MESSAGE_MAP()
public:
    CQuilletApp();
    ~CQuilletApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;
    void ReloadMenus() override;

    // The folder and profile checks; each failure shows one message box
    // (stop icon) and answers false.
    bool CheckFolders();

    // The section names of the INI file (the profile when file is null);
    // with a marker only those that hold it past their first character, cut
    // before it. True.
    bool ListProfileSections(CStringList& list, LPCTSTR marker, LPCTSTR file);
    // Keeps the object, deleting the one held before.
    void SetContourClipboard(CObject* object);
    CObject* GetContourClipboard() const { return m_pKonturKopie.get(); }
    // The alphabet editor's letter copy buffer, made with the application.
    CLetterCopyBuffer& GetLetterCopyBuffer() { return *m_pBuchstabenPuffer; }
    // Called by the main frame's timer: the first queued file name goes to
    // the main window as an open-file message.
    void PostPendingOpenFile();
    // The files named on the command line join the queue (full paths, at
    // most kMaxOpenFileName bytes; false for a longer or empty name). A
    // start that finds a running copy hands them to it instead.
    bool QueueOpenFile(LPCTSTR name);
    std::vector<std::string> GetQueuedOpenFiles() const;
    // Opens the file of an open-file message in a design window.
    void OpenFileByName(LPCTSTR name);

    // ---- the default colours
    COLORREF GetDefaultColour(int n) const;
    COLORREF GetDefaultBackground() const { return m_farben[0]; }
    // count entries from entry first; entries outside the array are 0.
    void CopyDefaultColours(COLORREF* destination, int first, int count) const;
    // All 208 entries as colour-table quads behind the header (pure white
    // as 254, 254, 254 so that it never becomes the transparent colour).
    void FillColourTable(BITMAPINFO* info) const;
    // Views draw with the program's display colours (1) or the design's (0).
    int GetUseDisplayColours() const { return m_nStandardfarben; }
    void SetDefaultColour(int n, COLORREF colour);

    // ---- the display settings (QuilletAppEinstellungen.cpp)
    // Everything the views start with, from the profile; once at start.
    void LoadSettings();
    // Writes them back at exit; nothing after an aborted start.
    void SaveSettings();
    // The 208 default colours from the display library's display colour
    // set; the library's new-set grey where it has no set to give.
    void LoadDefaultColours();
    // The 14 standard object colours ("Standard ..." keys) into the
    // caller's variables (a null pointer is skipped).
    void ReadStandardObjektFarben(COLORREF* const colours[kObjektFarbenAnzahl]) const override;
    // The six standard help-line colours of section "Helplines": line
    // active and inactive, point active, inactive and selected, centre.
    void ReadHelplineColours(COLORREF* const colours[kHilfslinienFarbenAnzahl]) const override;
    // Every open document but the one given: design documents first, then
    // all their views are redrawn whole (hint 5).
    void RefreshAllDocuments(CDocument* except);
    // Palette screens only (below 16 bits a pixel): the other documents'
    // views are told the palette changed (hint 4).
    void RefreshOtherDocumentsOnPalette(CDocument* document);
    const AnzeigeEinstellungen& GetAnzeigeEinstellungen() const { return m_anzeige; }
    // The views give their last settings back when they close.
    void SetAnzeigeEinstellungen(const AnzeigeEinstellungen& settings) { m_anzeige = settings; }
    void SetUseDisplayColours(int use) { m_nStandardfarben = use != 0 ? 1 : 0; }

    // The four data folders (GetPfad 1 to 4): fonts and frames from
    // "vuq_data.ini" in the program folder, stencils and macros from the
    // profile, each of those two empty when the folder does not exist.
    void LoadDataFolders();

    // What the quick-start bar's machine and print-and-statistics buttons
    // start: the design's "Sticken" and "Drucken" (its page carries the
    // design's size and stitch count) on the active design, after the open
    // dialog when none is open (QuilletAppSchnellstart.cpp). No backup
    // program belongs to this system: the backup button does nothing.
    virtual void StarteMaschine();
    virtual void StarteDruckUndStatistik();
    virtual void StarteBackup() {}
    // The quick-start bar's open: the chooser in the design folder with the
    // example designs ("Muster" in the program folder) while no design was
    // opened yet, else where the open command starts.
    void OeffneAusSchnellstart();
    CString GetSchnellstartOrdner() const;
    // The open command's chooser, starting in the folder when one is given.
    void OeffneMusterDialog(const CString& startOrdner);

    // The program file's full path.
    virtual CString GetProgrammdatei() const;

    // ---- documents (QuilletAppDokumente.cpp)
    // An empty document of the kind's template, after an empty design in
    // the active window was closed; null without such a template.
    CDocument* CreateNewDocument(NeuesDokument art);
    // A file open already is brought forward ("@" paths open once more);
    // otherwise the best template opens it in a new window.
    CDocument* OpenDocumentFile(LPCTSTR lpszFileName) override;
    // Whether an open alphabet document holds the alphabet of the name.
    bool IsAlphabetOpen(LPCTSTR name) const;

    // ---- template designs (QuilletAppSchablonen.cpp)
    // A copy of the descriptor waits for the template view shown next.
    void SetPendingSchablone(const CSchablonenPara& schablone);
    // The waiting descriptor, handed over once (null when none waits).
    std::unique_ptr<CSchablonenPara> TakePendingSchablone();

    // ---- automation (QuilletAppAuftrag.cpp)
    // Computes the template design a job request file names and saves it:
    // 1 saved, 2 template file not loaded, 3 no text line, 4 needle outside
    // 1 to 19, 5 no design, 6 no view, 7 not a template view, 10 + n saving
    // failed with the document's code n. Nothing is shown.
    int RunJobFile(const char* path);
    // The request's text: its lines "Line1", "Line2", ... up to the first
    // empty one, joined by line feeds.
    static CString ReadJobText(IniFile& auftrag);
    // The jobs' common steps. A new template design for the descriptor (it
    // waits for the design's view only while this runs); null when none.
    CEdit_Doc* CreateJobDocument(const CSchablonenPara& schablone);
    // The design's first view as a template view after the layout update:
    // 0, or 6 without a view, 7 when it is no template view.
    static int GetJobView(CEdit_Doc& doc, CSchabloneView*& view);

    // ---- help and the tutorial (QuilletAppHilfe.cpp)
    // With [VERSION] "HelpCmd" 1, every help request is shown first and
    // Cancel drops it.
    void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT) override;
    // The tutorial player is started directly, never through a shell: its
    // program file and the database path as its one argument, in its folder.
    using ProgrammStarter = bool (*)(const CString& programm, const CString& argument,
                                     const CString& ordner);
    static void SetProgrammStarter(ProgrammStarter starter);
    // The player's file name inside the tutorial folder.
    static constexpr const char* kVelmoraPlayer = "VelmoraPlayer";

protected:
    // Open (32769): a design file chosen in the file dialog opens in a
    // design window.
    void OnDateiOeffnen();
    // The file chooser for saving a design under a name ("Speichern unter",
    // and "Speichern" of a design that has none yet): FALSE when cancelled.
    BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                          CDocTemplate* pTemplate) override;
    bool IsDesignScanActive() const override;

    // The program folder: the program file's folder.
    CString GetProgrammOrdner() const;

private:
    // Start steps.
    void FindProfile();
    bool ActivateRunningCopy();
    void SetProgramLanguageOfComponents();
    // The language change's menus (QuilletAppSprache.cpp): every template's
    // menu again, answering the new one of the menu the frame showed (or
    // null); the frame's own menu again, showing the template's when given.
    HMENU LadeVorlagenMenues(HMENU gezeigt);
    void LadeRahmenMenue(CFrameWnd& main, HMENU vorlagenMenue);
    void RegisterTemplates();
    bool CreateMainFrame();
    void LoadObjektFarben();
    void SaveObjektFarben() const;
    // Colour commands: switching between display and design colours.
    void OnDarstellungsfarbenVerwenden();
    void OnMusterfarbenVerwenden();
    void OnUpdateDarstellungsfarbenVerwenden(CCmdUI* pCmdUI);
    void OnUpdateMusterfarbenVerwenden(CCmdUI* pCmdUI);
    // Colour commands: the library's dialog for the standard colours and
    // for the display colours.
    void OnStandardfarben();
    void OnDarstellungsfarben();
    // The library's standard-colour dialog for set kind 1 or 2, owned by the
    // main window: TRUE unless cancelled.
    int StandardfarbenDialog(bool darstellung);
    // The about box and the AutoScroll settings.
    void OnAppAbout();
    void OnAutoScroll();
    void OnUpdateAutoScroll(CCmdUI* pCmdUI);
    void NachFarbwechsel();
    // New design (32768).
    void OnDateiNeu();
    // "Hilfethemen" (57667): the help system's contents and index.
    void OnHilfethemen();
    // The tutorial in English (40018) or German (40019).
    void OnVelmoraEnglisch();
    void OnVelmoraDeutsch();
    void OnUpdateVelmoraEnglisch(CCmdUI* pCmdUI);
    void OnUpdateVelmoraDeutsch(CCmdUI* pCmdUI);
    void StarteVelmora(bool deutsch);
    BOOL IsKindMaximiert() const;
    void SchliesseLeeresMuster();
    // Maximises or restores the new document's window and centres its design.
    void ZeigeNeuesMuster(CDocument* doc, BOOL maximiert);
    void ZeigeOffenesDokument(CDocument* doc);
    // New template design (33163).
    void OnNeueSchablone();
    // Frame editing (33211) and the alphabet manager (33118)
    // (QuilletAppBibliotheken.cpp).
    void OnRahmenBearbeiten();
    void OnAlphabeteVerwaltung();
    // The template of the filter extension, or null.
    CDocTemplate* FindeVorlage(const char* endung);
    // A template design opened in a design window moves into a template
    // view of its own; the design windows of it close.
    void InDieSchablonenAnsicht(CDocument* doc);

    CBitmap m_bausteinBitmap;
    std::array<COLORREF, kDefaultColourCount> m_farben{};
    int m_nStandardfarben = 0;
    AnzeigeEinstellungen m_anzeige;
    std::deque<ATOM> m_openFileQueue;
    std::unique_ptr<CObject> m_pKonturKopie;
    std::unique_ptr<CLetterCopyBuffer> m_pBuchstabenPuffer;
    std::unique_ptr<CSchablonenPara> m_pWartendeSchablone;
};

CQuilletApp* GetQuilletApp();

// The longest name the open-file message carries.
constexpr size_t kMaxOpenFileName = 259;
// The registered message that names a file to open, registered on first use.
UINT GetOpenFileMessage();
// A global atom of the name, posted to the window with the open-file
// message (the atom in the low word of the second parameter).
bool PostOpenFileMessage(CWnd* window, LPCTSTR fileName);
