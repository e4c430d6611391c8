// The main frame: its window class, creation and bars, and the thin
// operations through which the views reach the bars of other subsystems.

#include "app/MainFrame.h"

#include "app/PalettenSaetze.h"
#include "app/ProgrammResourcen.h"
#include "app/QuilletApp.h"
#include "platform/core/Profile.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/Atoms.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/app/WinApp.h"
#include "shell/handshake/QemHandshake.h"
#include "shell/helpers/InputLanguage.h"

// Brings the main window up in stages. PreCreateWindow settles position and styles before the
// window exists, then OnCreate makes the tool bar, status bar, parameter bar and palettes in turn
// and gives up with -1 as soon as one of them fails. Setting m_bCreated ends a successful
// creation, and PostNcDestroy reads it to decide about the frame's deletion. The remaining
// functions work on the finished bars: lookup by id, stacking of the popup frames, redrawing and
// rebuilding.
IMPLEMENT_DYNCREATE(CMainFrame, CMDIFrameWnd)

namespace {

constexpr int kMainToolBarSeparator = 8;
// Only the palette of editing modes gets this width; a 0 in the table of CreatePalettes leaves a
// bar's separators as they are.
constexpr short kModusSeparator = 10;
constexpr int kPopupFrameBorder = 2;

// The styles an embedded frame must not have.
constexpr DWORD kNichtEingebettet =
    WS_MAXIMIZE | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

// ID_SEPARATOR has to stay first, because CreateStatusBar stretches the pane at index 0. The value
// panes are found by id and may change places.
const UINT kStatusPanes[] = {ID_SEPARATOR, ID_INDICATOR_OVR, ID_PANE_GROESSE, ID_PANE_ZOOM,
                             ID_PANE_POSITION};

// The popup palettes call this after one of their buttons was used.
void HidePopupsOfMainFrame() {
    // The handler is a plain function without a frame argument, so the frame is looked up at each
    // call and may be null.
    if (CMainFrame* frame = GetMainFrame()) {
        frame->RetractPopupPalettes();
    }
}

}  // namespace

CMainFrame* GetMainFrame() {
    // Null also when the main window is of another class, so callers must test the result.
    return dynamic_cast<CMainFrame*>(AfxGetMainWnd());
}

CMainFrame::CMainFrame() {
    // Any stored number but 0 counts as on; without an entry both bars start switched off.
    m_bStichanzeigeSichtbar = GetProfileInt(kEinstellungen, "StichanzeigeSichtbar", 0) != 0;
    m_bFilmSichtbar = GetProfileInt(kEinstellungen, "FilmSichtbar", 0) != 0;
}

CMainFrame::~CMainFrame() = default;

void CMainFrame::PostNcDestroy() {
    // The base class deletes the frame here. After a failed OnCreate the flag is still false and
    // the maker keeps ownership, so the frame is not deleted twice.
    if (m_bCreated) {
        CMDIFrameWnd::PostNcDestroy();
    }
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
    if (!CMDIFrameWnd::PreCreateWindow(cs)) {
        return FALSE;
    }
    // Asked before the window exists, so that the answer can still shape cs.
    m_bEingebettet = QemHandshake();
    if (m_bEingebettet) {
        cs.x = 0;
        cs.y = 0;
        cs.cx = kEingebettetBreite;
        cs.cy = kEingebettetHoehe;
        // WS_MAXIMIZE has to go as well, or the frame would open maximised instead of at the fixed
        // size.
        cs.style &= ~LONG(kNichtEingebettet);
    }
    // The class the single-instance search asks for.
    cs.lpszClass = kRahmenKlasse;
    return TRUE;
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpcs) {
    if (!RegisterFrameMessages()) {
        return -1;
    }
    if (CFrameWnd::OnCreate(lpcs) == -1) {
        return -1;
    }
    // Must precede CreateMainToolBar, which already docks its bar to the frame.
    EnableDocking(CBRS_ALIGN_ANY);
    if (!CreateMainToolBar() || !CreateStatusBar()) {
        return -1;
    }
    // ReplaceParaBar returns nothing, so the pointer tells whether a bar was made.
    ReplaceParaBar(0);
    if (m_pParaBar == nullptr || !CreatePalettes()) {
        return -1;
    }
    UpdateInputLanguage(GetInputLanguageLayout());
    OrderPopupFrames(true);
    ShowFilmStrip(nullptr);
    ShowStichanzeige(false);
    LoadMenuTextParts();
    SetTimer(kRahmenTimer, kRahmenTimerMs);
    CPopupToolBar::SetHidePopupsHandler(&HidePopupsOfMainFrame);
    // Other copies of the program ask this frame whether it shows.
    m_instanzServer.Oeffne(this);
    StarteAutomation();
    // Stays last: every return of -1 above must leave it false for PostNcDestroy.
    m_bCreated = true;
    return 0;
}

bool CMainFrame::CreateMainToolBar() {
    // The order matters: the bitmap and the buttons need the bar's window, and the first failure
    // skips the rest.
    if (!m_wndToolBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR) ||
        !m_wndToolBar.LoadButtonBitmap(IDR_MAINFRAME) ||
        !m_wndToolBar.SetButtons(MainToolBarButtons(), kMainToolBarCount)) {
        return false;
    }
    m_wndToolBar.SetSeparatorWidths(kMainToolBarSeparator, 0);
    m_wndToolBar.SetBarStyle(m_wndToolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY |
                             CBRS_SIZE_DYNAMIC | CBRS_FLOATING);
    m_wndToolBar.m_nMRUWidth = kEineZeile;
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBar);
    return true;
}

bool CMainFrame::CreateStatusBar() {
    if (!m_wndStatusBar.Create(this) ||
        !m_wndStatusBar.SetIndicators(kStatusPanes, int(std::size(kStatusPanes)))) {
        return false;
    }
    UINT id = 0;
    UINT style = 0;
    int width = 0;
    // SetPaneInfo writes id, style and width together, so the present values are read first and
    // only the stretch style is added.
    m_wndStatusBar.GetPaneInfo(0, id, style, width);
    m_wndStatusBar.SetPaneInfo(0, id, style | SBPS_STRETCH, width);
    // The value panes' resource texts only size them; until the first idle
    // update they are as empty as without a design.
    for (UINT pane : {ID_PANE_GROESSE, ID_PANE_ZOOM, ID_PANE_POSITION}) {
        m_wndStatusBar.SetPaneText(m_wndStatusBar.CommandToIndex(pane), "");
    }
    return true;
}

// In the order 2001, 2004, 2002, 2005, 2003, 2006: each docked palette
// before its popup twin.
bool CMainFrame::CreatePalettes() {
    struct Palette {
        UINT bitmap;
        ButtonSatz set;
        BYTE columns;
        short separator;
    };
    // The row number also selects the array slots and the ids, so the rows must follow the id
    // order: row 1 gives m_wndPalette[1] with id 2002 and m_wndPopup[1] with id 2005.
    const Palette palettes[3] = {{IDB_WERKZEUGE, StandardSatz(), 2, 0},
                                 {IDB_MODUS, ModusSatz(), 1, kModusSeparator},
                                 {IDB_ZOOM, ZoomSatz(), 1, 0}};
    for (int i = 0; i < 3; ++i) {
        const Palette& p = palettes[i];
        CDockToolBar& docked = m_wndPalette[i];
        CPopupToolBar& popup = m_wndPopup[i];
        if (!docked.CreateDocked(this, kPaletteModus1 + UINT(i)) || !docked.LoadButtonBitmap(p.bitmap) ||
            !popup.CreateFloating(this, kPopupModus1 + UINT(i)) || !popup.LoadButtonBitmap(p.bitmap)) {
            return false;
        }
        // Both twins get the same buttons, separators and columns; only the popup gets a border
        // afterwards.
        for (CDockToolBar* bar : {static_cast<CDockToolBar*>(&docked), static_cast<CDockToolBar*>(&popup)}) {
            bar->SetButtonSet(p.set.ids, p.set.images, p.set.count);
            if (p.separator != 0) {
                bar->SetSeparatorWidths(p.separator, 0);
            }
            bar->SetColumns(p.columns);
        }
        popup.SetBorders(kPopupFrameBorder, kPopupFrameBorder, kPopupFrameBorder, kPopupFrameBorder);
    }
    return true;
}

// Each popup frame directly behind the previous one.
void CMainFrame::OrderPopupFrames(bool withSecond) {
    // A skipped or missing frame leaves previous unchanged, so the chain closes over the gap:
    // without the second popup, the third goes directly behind the first.
    CWnd* previous = nullptr;
    for (int i = 0; i < 3; ++i) {
        if (i == 1 && !withSecond) {
            continue;
        }
        CFrameWnd* frame = GetFloatingFrameOf(m_wndPopup[i]);
        if (frame == nullptr) {
            continue;
        }
        if (previous != nullptr) {
            frame->SetWindowPos(previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
        previous = frame;
    }
}

void CMainFrame::LoadMenuTextParts() {
    m_strUndoPrefix = LoadResourceString(IDS_UNDO_PREFIX);
    m_strUndoTaste = LoadResourceString(IDS_UNDO_TASTE);
    m_strRedoPrefix = LoadResourceString(IDS_REDO_PREFIX);
    m_strRedoTaste = LoadResourceString(IDS_REDO_TASTE);
}

CDockToolBar& CMainFrame::GetPalette(UINT id) {
    // 2003 gives index 2. An id outside 2001 to 2003, even a popup's, gives the first palette, so
    // the index stays within the array.
    return m_wndPalette[id >= kPaletteModus1 && id <= kPaletteZoom ? id - kPaletteModus1 : 0];
}

CPopupToolBar& CMainFrame::GetPopup(UINT id) {
    // Same rule for 2004 to 2006: 2005 gives index 1, any other id outside the range the first
    // popup.
    return m_wndPopup[id >= kPopupModus1 && id <= kPopupZoom ? id - kPopupModus1 : 0];
}

bool CMainFrame::GetParaBarArt(ParaBarArt& art) const {
    // Written even when the result is false; the kind then describes no existing bar.
    art = m_eParaBarArt;
    return m_pParaBar != nullptr;
}

void CMainFrame::RedrawBars() {
    for (CWnd* bar : {static_cast<CWnd*>(&m_wndStatusBar), static_cast<CWnd*>(&m_wndToolBar),
                      static_cast<CWnd*>(m_pParaBar.get())}) {
        // The parameter bar may be null, and a bar may not have its window yet.
        if (bar != nullptr && ::IsWindow(bar->m_hWnd)) {
            bar->Invalidate();
        }
    }
}

void CMainFrame::RebuildBars() {
    // The kind holds a value even without a bar, hence both tests. Parameter bars of other kinds
    // are left alone, while the stitch list and film strip are rebuilt in either case.
    if (m_pParaBar != nullptr && m_eParaBarArt == ParaBarArt::Text) {
        ReplaceParaBar(32835);
        ReplaceParaBar(32838);
    }
    RebuildStichanzeige();
    RebuildFilmStrip();
}
