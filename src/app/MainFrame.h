#pragma once
// The program's main window: a multiple-document frame with the main tool
// bar, the status bar, the parameter bar of the current editing mode, three
// docked tool palettes (2001-2003) and their three popup twins (2004-2006).
// When the machine-control program answers the handshake the frame runs
// embedded: fixed at (0, 0) with 800 x 570 pixels, without sizing border,
// minimise and maximise boxes or system menu.
//
// The film strip (2007) and the stitch-list bar belong to their own
// subsystems; until those exist the frame's operations on them do nothing,
// as they do for a bar that is missing. The frame owns the modeless search
// dialog 197.

#include <memory>
#include <string>

#include "app/AuftragsServer.h"
#include "app/EinzelInstanz.h"
#include "app/ParaBarRegistry.h"
#include "app/QuilletDDEServer.h"
#include "bars/DockToolBar.h"
#include "platform/ui/app/MDIWnd.h"
#include "platform/ui/bars/StatusBar.h"

class CEdit_Doc;

class CDockState;
class CSuchenDlg;
class CRingbufferWnd;
class CFilmBar;
class CStichanzeigeBar;
class CZeichenlisteBar;
class CAlphEditView;
class CBaustein;
class CDWordArray;
class CDC;
struct SuchKriterien;

// Palette ids.
constexpr UINT kPaletteModus1 = 2001;   // the mode's tools, docked
constexpr UINT kPaletteModus2 = 2002;   // editing modes, docked
constexpr UINT kPaletteZoom = 2003;     // zoom, docked
constexpr UINT kPopupModus1 = 2004;
constexpr UINT kPopupModus2 = 2005;
constexpr UINT kPopupZoom = 2006;
constexpr UINT kFilmBarId = 2007;
// The frame's timer and its interval.
constexpr UINT_PTR kRahmenTimer = 2;
constexpr UINT kRahmenTimerMs = 1000;
// The embedded layout.
constexpr int kEingebettetBreite = 800;
constexpr int kEingebettetHoehe = 570;
// Where bars go that must be out of the way for a moment.
constexpr int kAusDemWeg = 15000;
// The width the bars lay themselves out for: one row.
constexpr int kEineZeile = 15000;
// The profile names of the stored layout.
constexpr const char* kControlbars = "Controlbars";
constexpr const char* kEinstellungen = "Einstellungen";

// Commands of the frame.
constexpr UINT ID_DRUCKER = 32773;
constexpr UINT ID_VIEW_TOOLBAR = 32787;
constexpr UINT ID_VIEW_STATUS_BAR = 32788;
constexpr UINT ID_LAYOUT_PARAMETER = 32839;
constexpr UINT ID_GROSSE_BUTTONS = 33094;
constexpr UINT ID_RINGBUFFER = 40020;
// Sending the open design to the machine.
constexpr UINT ID_KESTO_MEMORY = 32927;
constexpr UINT ID_RINGBUFFER_SPEICHERN = 33166;
constexpr UINT ID_STICKEN = 33024;
constexpr UINT ID_EDIT_UNDO = 32779;
constexpr UINT ID_EDIT_REDO = 33146;
// The settings commands and the quick-start bar.
constexpr UINT ID_MONITOR_SKALIERUNG = 32843;
constexpr UINT ID_SCHNELLSTART = 33138;
// The context help of the main tool bar's question-mark button.
constexpr UINT ID_CONTEXT_HELP = 57669;
constexpr UINT ID_TASTATUR = 33139;
constexpr UINT ID_UNDO_SCHRITTE = 40046;
constexpr UINT ID_IMPORTDIALOG_ANZEIGEN = 40077;
// What the quick-start buttons send.
constexpr UINT ID_FILE_NEW = 32768;
constexpr UINT ID_FILE_OPEN = 32769;
constexpr UINT ID_APP_EXIT = 32786;
constexpr UINT ID_NEUE_SCHABLONE = 33163;
constexpr UINT ID_LETZTES_MUSTER = 57616;

// The command a quick-start button sends to the frame; 0 for the buttons
// that call the application's hooks and for Cancel.
UINT SchnellstartBefehl(INT_PTR knopf);

class CMainFrame : public CMDIFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
    DECLARE_MESSAGE_MAP()
public:
    CMainFrame();
    ~CMainFrame() override;

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;
    // In context help the next click is taken for the help topic.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL DestroyWindow() override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;

    // Placement and bar layout from the profile; once, after loading.
    void LoadWindowState();
    void RedrawBars();
    void SetUndoText(const CString& name);
    void SetRedoText(const CString& name);
    // The design views' undo and redo step names, into the program's main
    // frame's menu (the views' text hook; nothing without a main frame).
    static void MeldeUndoText(BOOL redo, const CString& name);

    // ---- parameter bar and palettes (MainFrameParaBar.cpp)
    // The views call it whenever the mode or the input tool changes; x, y
    // a screen point for the popup palettes, negative for none. The edit
    // type is passed but not used.
    void SwitchParaBar(int mode, int editType, int x, int y);
    // A bar of the mode's kind becomes the parameter bar; false for a mode
    // without one or when its controls cannot be made (the old one stays).
    bool CreateParaBar(int mode);
    void ReplaceParaBar(int mode);
    void ShowPopupPalettes(int x, int y, bool withSecond);
    void RetractPopupPalettes();
    void SetZoomButton(int index, UINT command, int image);
    // The mode palette's split/join button (33359 or 33360, docked and in
    // the popup) becomes the command with the image.
    void SetTrennButton(UINT command, int image);
    void ShowStartEndMarks(int first, int second);

    // ---- what the views and tests read
    CParaBar* GetParaBar() const { return m_pParaBar.get(); }
    // The kind of the current parameter bar; false without one.
    bool GetParaBarArt(ParaBarArt& art) const;
    CBasisToolBar& GetMainToolBar() { return m_wndToolBar; }
    CStatusBar& GetStatusBar() { return m_wndStatusBar; }
    CDockToolBar& GetPalette(UINT id);
    CPopupToolBar& GetPopup(UINT id);
    bool IsPalettesShown() const { return m_nPalettesShown != 0; }
    bool IsPopupShown() const { return m_bPopupShown; }
    CPoint GetPopupPoint() const { return m_ptPopup; }
    HWND GetMaschinenFenster() const;
    bool IsEingebettet() const { return m_bEingebettet; }
    // Whether the next click asks for help instead (MainFrameKontexthilfe.cpp).
    bool IsKontexthilfe() const { return m_bKontexthilfe; }
    const CInstanzServer& GetInstanzServer() const { return m_instanzServer; }
    // ---- automation (MainFrameAutomation.cpp)
    // The design-computation service, registered after the start under
    // "Pelmark"/"DDEDienst" (empty: not at all); shut down with the window.
    CQuilletDDEServer& GetDDEServer() { return m_ddeServer; }
    // "Pelmark"/"AuftragsModus" 1: the frame takes job requests through
    // "RequestMessage" (instead of "WM_KESTO_BACKHWND").
    bool IsAuftragsModus() const { return m_bAuftragsModus; }
    const CAuftragsServer& GetAuftragsServer() const { return m_auftragsServer; }
    // The job request message's number (0 outside the job request mode).
    static UINT GetRequestMessage();

    // ---- film strip, stitch list: nothing without them
    bool ShowFilmStrip(CView* view);
    bool HideFilmStrip();
    bool IsFilmStripVisible() const;
    bool ShowStichanzeige(bool show);
    bool HideStichanzeige();
    void RebuildBars();
    // ---- the stitch list's share (MainFrameStichanzeige.cpp): its setting
    // and command 32933 ("Alphanum. Stichanzeige"); the bar itself comes
    // with its own subsystem, and without it nothing shows.
    static constexpr UINT kCmdStichanzeige = 32933;
    // The message that shows the alphabet bar for the active alphabet view.
    static constexpr UINT kAlphabetBarZeigen = WM_APP + 3;
    // The bar shows when show and the setting are both on, else it hides.
    void ShowStichanzeigeBySetting(bool show);
    // Nothing after an aborted start or while the frame is minimised; with
    // a view the bar follows show and the setting, without one it hides.
    void UpdateStichanzeige(CView* view, bool show);
    // The bar's window tells the frame when it is shown or closed by the
    // user: shown switches the setting on; closed switches it off only
    // while the active design view edits stitches or coordinates.
    void SetStichanzeigeSichtbar() { m_bStichanzeigeSichtbar = true; }
    void ClearStichanzeigeSichtbar();
    bool IsStichanzeigeSichtbar() const { return m_bStichanzeigeSichtbar; }
    // Toggles the setting in the stitch and coordinate modes of the active
    // design view; elsewhere the bar hides and the command is disabled.
    void OnStichanzeige();
    void OnUpdateStichanzeige(CCmdUI* pCmdUI);
    // The bar (null until made); its state saved at closing while it shows
    // and is wanted; made anew when the frame rebuilds its docking layout.
    CStichanzeigeBar* GetStichanzeigeBar() const { return m_pStichanzeige.get(); }

    // ---- the alphabet editor's character list (MainFrameZeichenliste.cpp):
    // docked at the left and shown while an alphabet view is active (made
    // on first use), hidden when it is deactivated or goes.
    void ZeigeZeichenliste(CAlphEditView* view);
    void VerbergeZeichenliste(CAlphEditView* view);
    void AktualisiereZeichenliste(CAlphEditView* view);
    CZeichenlisteBar* GetZeichenliste() const { return m_pZeichenliste.get(); }
    // The alphabet views report to the program's main frame, and their
    // coordinate clean-up runs the program's dialog.
    static void RichteAlphabetansichtenEin();
    void SaveStichanzeigeState();
    void RebuildStichanzeige();
    bool IsStichanzeigeVisible() const;
    // ---- the film strip's share (MainFrameFilm.cpp)
    bool ReleaseFilmStrip(CView* view, bool hide);
    void InvalidateFilmStrip();
    void SelectFilmStripTab(int stickreihenfolge);
    // -1 without a bar, else 1 in the stitch-order tab, 0 in the block tab.
    int IsFilmStripStickreihenfolge() const;
    void SetFilmStripAuswahl(const CDWordArray* ids);
    void SelectFilmStripBlock(CBaustein* block);
    void DrawFilmStripMarks(CDC* dc);
    // The idle update of the bar: a refill without a change.
    void UpdateFilmStrip();
    // Saves the bar's state when it shows and its setting is on (not after
    // an aborted start).
    void SaveFilmStripState();
    // Destroys the bar without saving its state.
    void DestroyFilmStrip();
    // The bar destroyed without saving and made anew with its stored state,
    // for its view, shown as before (texts of another language).
    void RebuildFilmStrip();
    CFilmBar* GetFilmBar() const { return m_pFilmBar.get(); }

    // ---- the search window (MainFrameSuchen.cpp)
    // Creates the modeless search dialog 197 on first use (with the frame as
    // parent; gone again when that fails) and shows it; false without it.
    bool ShowSuchen();
    // Stores its position while the frame is visible, then hides, destroys
    // and deletes it; true (also without one).
    bool CloseSuchen();
    // Shows or hides it when it exists; 1.
    int ShowSuchenDlg(int nCmdShow);
    // Its criteria into the record; false without the dialog or without a
    // criterion.
    bool GetSuchenKriterien(SuchKriterien& kriterien) const;
    void SetSuchenKriterien(const SuchKriterien& kriterien);
    bool HasSuchenDlg() const { return m_pSuchenDlg != nullptr; }
    // ---- the ring-buffer window (MainFrameRingbuffer.cpp)
    // Opens window 273 while "Pelmark"/"KestoRingbufferAktiv" is 1 and
    // closes it, storing its position, when it is 0.
    void UpdateRingbufferFenster();
    CRingbufferWnd* GetRingbufferWnd() const { return m_pRingbufferWnd; }
    CSuchenDlg* GetSuchenDlg() const { return m_pSuchenDlg; }

    // Cleans a loaded dock state before it is applied: entries of bar id 0,
    // floating-frame entries that name a bar an earlier one named, entries
    // of docking bars the frame does not have (or that cannot dock), and
    // other entries without bars are dropped.
    void CleanDockState(CDockState& state);

protected:
    int OnCreate(LPCREATESTRUCT lpcs);
    // A frame whose creation failed is deleted by whoever made it.
    void PostNcDestroy() override;
    void OnWindowPosChanging(WINDOWPOS* lpwndpos);
    // The keyboard given to the frame (its activation, a dialog that went)
    // goes on to the active design view, as a frame hands it to its view.
    void OnSetFocus(CWnd* pOldWnd);
    void OnClose();
    void OnDestroy();
    void OnTimer(UINT_PTR nIDEvent);
    // Ignored, without default processing.
    LRESULT OnSysColorChangeMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);
    LRESULT OnKestoBackHwnd(WPARAM wParam, LPARAM lParam);
    LRESULT OnRequestMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnOpenFileMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnAppHook(WPARAM wParam, LPARAM lParam);
    // Posted when an alphabet view is activated: the alphabet bar takes the
    // parameter bar's place once the activation is done; the window stays
    // active and the view keeps the keyboard focus.
    LRESULT OnAlphabetBarZeigen(WPARAM wParam, LPARAM lParam);
    void OnDrucker() {}
    void OnUpdateAlwaysDisabled(CCmdUI* pCmdUI);
    void OnViewToolBar();
    void OnUpdateViewToolBar(CCmdUI* pCmdUI);
    void OnViewStatusBar();
    void OnUpdateViewStatusBar(CCmdUI* pCmdUI);
    void OnLayoutParameter();
    void OnUpdateLayoutParameter(CCmdUI* pCmdUI);
    void OnGrosseButtons();
    void OnUpdateGrosseButtons(CCmdUI* pCmdUI);
    // ---- settings commands (MainFrameEinstellungen.cpp)
    void OnSchnellstart();
    // Context help: the help cursor until the next click or Escape.
    void OnContextHelp();
    bool BeantworteKontexthilfe(const MSG& msg);
    void BeendeKontexthilfe();
    void OnTastatur();
    void OnMonitorSkalierung();
    void OnUndoSchritte();
    void OnImportdialogAnzeigen();
    void OnUpdateImportdialogAnzeigen(CCmdUI* pCmdUI);
    void OnUpdateAlwaysEnabled(CCmdUI* pCmdUI);
    // The status panes 4 to 6 when no design window fills them: empty, not
    // the widest texts they are sized by.
    void OnUpdateLeererStatus(CCmdUI* pCmdUI);

private:
    // Creation steps.
    bool RegisterFrameMessages();
    void StarteAutomation();
    void BeendeAutomation();
    bool CreateMainToolBar();
    bool CreateStatusBar();
    bool CreatePalettes();
    void OrderPopupFrames(bool withSecond);
    void LoadMenuTextParts();
    // Closing and layout steps.
    void StoreWindowState();
    void SaveDockLayout();
    void LoadPlacement();
    // False without a stored layout.
    bool LoadDockLayout();
    void ArrangeDefaultBarRows();
    CControlBar* GetFilmBarWindow() const;
    void ReloadBarBitmaps();
    // Parameter-bar steps.
    void KeepBarsOnScreen();
    void HideForPalettesOff();
    void ShowParaBarAgain();
    void EndPopupWhenClosed();
    void SetModeSet(const struct ButtonSatz& set, int popupColumns, bool hideDisabled);
    bool ApplyPopupColumns(BYTE columns);
    void ReplaceDockedParaBar(int mode);
    void DeleteVorherigeParaBar();
    void ShowOrHide(CControlBar& bar, bool show);
    void RecalcTwice();
    // The current mode of the active design view for Layout > Parameter.
    bool ActiveViewMode(int& mode) const;

    bool m_bJobRequestMode = false;
    CStatusBar m_wndStatusBar;
    CBasisToolBar m_wndToolBar;
    std::unique_ptr<CParaBar> m_pParaBar;
    std::unique_ptr<CParaBar> m_pVorherigeParaBar;  // while it is being replaced
    ParaBarArt m_eParaBarArt = ParaBarArt::Prog;
    CDockToolBar m_wndPalette[3];
    CPopupToolBar m_wndPopup[3];
    WORD m_nStartMark = 0;
    WORD m_nEndMark = 0;
    bool m_bStichanzeigeSichtbar = false;
    bool m_bFilmSichtbar = false;
    // Deleted where the bar's class is known (MainFrameFilm.cpp).
    struct FilmBarLoeschen {
        void operator()(CFilmBar* bar) const;
    };
    std::unique_ptr<CFilmBar, FilmBarLoeschen> m_pFilmBar;
    // A new bar docked at the top (MainFrameFilm.cpp).
    bool ErzeugeFilmStrip();
    // Deleted where the bar's class is known (MainFrameStichanzeige.cpp).
    struct StichanzeigeLoeschen {
        void operator()(CStichanzeigeBar* bar) const;
    };
    std::unique_ptr<CStichanzeigeBar, StichanzeigeLoeschen> m_pStichanzeige;
    // A new bar docked at the right, hidden, its state loaded.
    bool ErzeugeStichanzeige();
    // Deleted where the bar's class is known (MainFrameZeichenliste.cpp).
    struct ZeichenlisteLoeschen {
        void operator()(CZeichenlisteBar* bar) const;
    };
    std::unique_ptr<CZeichenlisteBar, ZeichenlisteLoeschen> m_pZeichenliste;
    int m_nPalettesShown = 1;
    bool m_bPopupShown = false;
    bool m_bKontexthilfe = false;
    bool m_bPopupWithSecond = false;
    CPoint m_ptPopup{0, 0};
    CString m_strUndoPrefix;
    CString m_strRedoPrefix;
    CString m_strUndoTaste;
    CString m_strRedoTaste;
    CString m_strLastUndo;
    CString m_strLastRedo;
    bool m_bEingebettet = false;
    bool m_bCreated = false;
    CInstanzServer m_instanzServer;
    CQuilletDDEServer m_ddeServer;
    CAuftragsServer m_auftragsServer;
    bool m_bAuftragsModus = false;
    CSuchenDlg* m_pSuchenDlg = nullptr;  // owned; null until first use
    CRingbufferWnd* m_pRingbufferWnd = nullptr;  // owned; null while the ring buffer is off
    void OnRingbufferEinstellung();
    LRESULT OnRingbufferGeaendert(WPARAM, LPARAM);
    // The design of the active window that can go to the machine, or null.
    CEdit_Doc* GetSendbaresMuster();
    // Sends it to the current target; a refusal is told in a message box.
    void SendeAnMaschine();
    void OnRingbufferSpeichern();
    void OnSticken();
    void OnUpdateAnMaschine(CCmdUI* pCmdUI);
    void SchliesseRingbufferFenster();
};

// Left, top, right and bottom from up to four decimal numbers of the text
// ("MainWindowSize"); missing ones are 0.
RECT LeseFensterRechteck(const std::string& text);

// The main window of the program; null when there is none (or it is no
// main frame).
CMainFrame* GetMainFrame();
// The registered message numbers the frame answers.
UINT GetKestoBackHwndMessage();
// How Layout > Parameter learns the active design view's mode (its tool
// mode for the stitch and coordinate modes of the design editing view):
// the design views install it; false ignores the view's mode.
void SetAktiverModusLookup(bool (*lookup)(int& mode));
// Tests: the machine-control program's window forgotten.
void ResetMaschinenFenster();
