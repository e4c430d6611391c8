/*
 * Shows the blocks of the active edit view as a strip of thumbnails with small status icons, and
 * turns clicks, drags and menu commands on it into changes of the document. Two tabs choose the
 * list behind the strip: the top-level blocks or the stitch order. Refill is the centre: it brings
 * the list box into line with the document, and tab changes, layout, idle updates and finished
 * commands go through it. In the other direction, AuswahlGeaendert and TabGewechselt carry the
 * selection to the view, while Klick, Verschoben and the menu handlers mostly run commands on it.
 * The list items hold plain block pointers that can be out of date until the next Refill, so
 * drawing and clicking look a block up in the current list before using it.
 */
#include "FilmBar.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "bars/film/ZahlDialog.h"
#include "controls/ControlNotices.h"
#include "dialogs/nadeln/NadelAuswahlDlg.h"
#include "document/EditDoc.h"
#include "model/DarstellungsKontext.h"
#include "model/EingabeKontext.h"
#include "model/blocks/Baustein.h"
#include "model/blocks/TransformFrame.h"
#include "model/blocks/buchstabe/Buchstabe.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/liste/BausteinList.h"
#include "model/blocks/rahmen/RahmenBaustein.h"
#include "platform/core/Profile.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceCaps.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Mapping.h"
#include "platform/gdi/Palette.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/Input.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/app/FrameWnd.h"
#include "platform/ui/app/Menu.h"
#include "platform/ui/app/WinApp.h"
#include "platform/ui/bars/ToolTips.h"
#include "platform/ui/controls/ControlStyles.h"
#include "views/undo/ReihenfolgeCommand.h"
#include "views/undo/stichdaten/BloeckeCommands.h"
#include "views/undo/stichdaten/FilmstreifenCommands.h"

// The two range entries take every id between their ends. The ids in each range must stay
// contiguous, and a new id placed inside one is picked up by OnUpdateMehrere as well.
IMPLEMENT_DYNAMIC(CFilmBar, CSizingControlBar)

BEGIN_MESSAGE_MAP(CFilmBar, CSizingControlBar)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_DRAWITEM()
ON_WM_MEASUREITEM()
ON_WM_NCLBUTTONUP()
ON_CONTROL(LBN_SELCHANGE, kFilmListeId, &CFilmBar::OnListeSelChange)
ON_NOTIFY(TCN_SELCHANGE, kFilmTabsId, &CFilmBar::OnTabSelChange)
ON_MESSAGE(UM_DRAGSORT_MOVED, &CFilmBar::OnListeVerschoben)
ON_MESSAGE(UM_RBUTTON_UP, &CFilmBar::OnListeRechts)
ON_MESSAGE(UM_DRAGSORT_LBUTTON, &CFilmBar::OnListeLinks)
ON_MESSAGE(WM_HELPHITTEST, &CFilmBar::OnHelpHitTest)
ON_MESSAGE(WM_INITMENUPOPUP, &CFilmBar::OnInitMenuPopup)
ON_UPDATE_COMMAND_UI(ID_FILM_VERSCHIEBEN, &CFilmBar::OnUpdateImmer)
ON_UPDATE_COMMAND_UI(ID_FILM_NACH_VORN, &CFilmBar::OnUpdateImmer)
ON_UPDATE_COMMAND_UI(ID_FILM_NACH_HINTEN, &CFilmBar::OnUpdateImmer)
ON_UPDATE_COMMAND_UI(ID_FILM_BILDGROESSE, &CFilmBar::OnUpdateImmer)
ON_UPDATE_COMMAND_UI_RANGE(ID_FILM_NACH_NADELN, ID_FILM_VERBINDEN, &CFilmBar::OnUpdateMehrere)
ON_UPDATE_COMMAND_UI_RANGE(ID_FILM_LINKS_RECHTS, ID_FILM_AUS_DER_MITTE, &CFilmBar::OnUpdateMehrere)
END_MESSAGE_MAP()

namespace {

constexpr const char* kSektion = "Film";
constexpr const char* kZustand = "Film";
constexpr UINT kTitel = 2106;
constexpr UINT kTipBlockauswahl = 2310;
constexpr UINT kTipStickreihenfolge = 2311;
constexpr UINT kTipSichtbar = 2312;
constexpr UINT kTipFadenschneiden = 2313;
constexpr UINT kTipStop = 2314;
constexpr UINT kTipNadel = 2315;
constexpr UINT kTipGruppe = 2316;
constexpr UINT kHilfeFilm = 0x180BE;
constexpr UINT ID_GRUPPIEREN = 32810;
constexpr UINT ID_GRUPPE_AUFLOESEN = 32811;
constexpr int kTabHoehe = 25;
// The two tabs show an image only; they stay wide enough to hit.
constexpr int kMinTabBreite = 35;
constexpr int kSymbolZeile = 15;    // icons above, thumbnail below and right of this
constexpr int kTabBreite = 23;      // tab image width
constexpr int kSymbolBreite = 12;   // status image width
constexpr int kSymbolBilder = 30;   // 0 to 29
constexpr int kFlagsMiniatur = 0x7020000;
constexpr COLORREF kHellgrau = RGB(192, 192, 192);
constexpr COLORREF kGruen = RGB(0, 192, 0);
constexpr int kMarkenRand = 10;

// The icons' places in the item, by tab.
struct SymbolOrt {
    CFilmBar::Symbol symbol;
    int x;
};
// The x values have to agree with the places in ZeichneSymbole: that method draws by its own table
// and SymbolAt hits by this one. The step of 15 leaves 3 pixels between images 12 wide.
constexpr SymbolOrt kReihenfolgeSymbole[] = {{CFilmBar::kSichtbarkeit, 2},
                                             {CFilmBar::kFadenschneiden, 17},
                                             {CFilmBar::kStop, 32},
                                             {CFilmBar::kNadel, 47}};
constexpr SymbolOrt kBlockSymbole[] = {{CFilmBar::kSichtbarkeit, 2}, {CFilmBar::kGruppierung, 17}};
constexpr int kSymbolY = 2;

// Null tells the caller that the block carries no stitch data. The static_cast is valid only
// because IsDatenBaustein has been asked first.
CDatenBaustein* AlsDaten(CBaustein* block) {
    return IsDatenBaustein(block) ? static_cast<CDatenBaustein*>(block) : nullptr;
}

// The program's own tab and status icons: plain glyphs on white, so that
// the mask colour leaves only the glyph.
QImage SymbolBild(int index) {
    QImage bild(kSymbolBreite, kSymbolBreite, QImage::Format_ARGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setPen(Qt::black);
    // With a one pixel pen, drawRect covers one pixel more than the rectangle's size: 9 wide from
    // x = 1 reaches x = 10, which leaves a white pixel on each side of the 12.
    const QRect r(1, 1, kSymbolBreite - 3, kSymbolBreite - 3);
    switch (index) {
    case 0:  // hidden
        p.drawRect(r);
        break;
    case 1:  // shown
        p.fillRect(r, Qt::black);
        break;
    case 2:  // mixed
        p.drawRect(r);
        p.fillRect(QRect(1, 1, 5, kSymbolBreite - 3), Qt::black);
        break;
    // Off and on form a pair. SymbolBilder adds 1 to the base index when the flag is set, so the
    // "off" image has to stand directly before the "on" image.
    case CFilmBar::kBildStop:
    case CFilmBar::kBildStop + 1:
        p.drawEllipse(r);
        if (index == CFilmBar::kBildStop + 1) {
            p.setBrush(Qt::red);
            p.drawEllipse(r);
        }
        break;
    case CFilmBar::kBildFadenschneiden:
    case CFilmBar::kBildFadenschneiden + 1:
        p.drawLine(1, 1, 10, 10);
        p.drawLine(1, 10, 10, 1);
        if (index == CFilmBar::kBildFadenschneiden + 1) {
            p.fillRect(QRect(4, 4, 4, 4), Qt::blue);
        }
        break;
    case CFilmBar::kBildGruppe:
        p.drawRect(QRect(3, 3, 5, 5));
        break;
    case CFilmBar::kBildGruppe + 1:
        p.drawRect(QRect(1, 1, 5, 5));
        p.drawRect(QRect(5, 5, 5, 5));
        break;
    case CFilmBar::kBildKeinNadelwechsel:
        p.drawLine(2, 10, 9, 1);
        break;
    default:
        // Units are drawn in the right half of the image and tens in the left half, so that two
        // images laid over each other read as one number. There is no image for a tens digit of 0;
        // that index stays blank.
        if (index >= CFilmBar::kBildNadelEiner && index < CFilmBar::kBildNadelEiner + 10) {
            p.drawText(QRect(6, 0, 6, 12), Qt::AlignCenter, QString::number(index - CFilmBar::kBildNadelEiner));
        } else if (index > CFilmBar::kBildNadelZehner && index < CFilmBar::kBildNadelZehner + 10) {
            p.drawText(QRect(0, 0, 6, 12), Qt::AlignCenter, QString::number(index - CFilmBar::kBildNadelZehner));
        }
        break;
    }
    return bild;
}

QImage TabBild(int index) {
    QImage bild(kTabBreite, 16, QImage::Format_ARGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    // Images 0 and 1 are the inactive tabs, 2 and 3 the same tabs when active. The parity selects
    // the glyph: 3 is the active stitch order tab, a blue path.
    const bool aktiv = index >= 2;
    p.setPen(aktiv ? Qt::blue : Qt::darkGray);
    if (index % 2 == 0) {  // blocks: squares
        p.drawRect(2, 3, 8, 8);
        p.drawRect(12, 5, 8, 8);
    } else {  // stitch order: a path
        p.drawLine(2, 12, 8, 3);
        p.drawLine(8, 3, 14, 12);
        p.drawLine(14, 12, 20, 3);
    }
    return bild;
}

// Arial of height -10, for the item numbers and the caption; turned by 90
// degrees when asked.
void ArialKlein(CFont& schrift, bool gedreht) {
    // A negative height asks for the character height without the internal leading. Escapement and
    // orientation count tenths of a degree, so 900 makes the text run upwards.
    LOGFONT lf{};
    lf.lfHeight = -10;
    if (gedreht) {
        lf.lfEscapement = 900;
        lf.lfOrientation = 900;
    }
    std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", "Arial");
    schrift.CreateFontIndirect(&lf);
}

}  // namespace

// Registers German default texts in the program module. Calling it again changes nothing, since a
// text that already exists is kept. It has to run before the first LoadResourceString of these
// ids, as CreateBar does for the title.
void AddFilmBarResources() {
    const HINSTANCE programm = gdi::ModuleHandle(gdi::kProgramModule);
    const std::pair<UINT, const char*> texte[] = {
        {kTitel, "Film"},
        {kTipBlockauswahl, "Blockauswahl"},
        {kTipStickreihenfolge, "Stickreihenfolge"},
        {kTipSichtbar, "Sichtbar/Unsichtbar"},
        {kTipFadenschneiden, "Fadenschneiden"},
        {kTipStop, "Stopfunktion"},
        {kTipNadel, "Nadelwechsel"},
        {kTipGruppe, "Gruppierung"},
        {ID_FILM_BILDGROESSE, "Piktogrammgr\xF6\xDF" "e"},
        // The context menus' items.
        {IDS_FILM_MENUE + 0, "Verschieben nach ..."},
        {IDS_FILM_MENUE + 1, "Nach vorn setzen"},
        {IDS_FILM_MENUE + 2, "Nach hinten setzen"},
        {IDS_FILM_MENUE + 3, "Hintereinanderstellen"},
        {IDS_FILM_MENUE + 4, "Nach Nadeln sortieren"},
        {IDS_FILM_MENUE + 5, "von links nach rechts"},
        {IDS_FILM_MENUE + 6, "von rechts nach links"},
        {IDS_FILM_MENUE + 7, "aus der Mitte"},
        {IDS_FILM_MENUE + 8, "Bl\xF6" "cke verbinden"},
        {IDS_FILM_MENUE + 9, "Nach &vorn setzen"},
        {IDS_FILM_MENUE + 10, "Eins nach v&orn"},
        {IDS_FILM_MENUE + 11, "Nach &hinten setzen"},
        {IDS_FILM_MENUE + 12, "Eins nach h&inten"},
    };
    for (const auto& [id, text] : texte) {
        // The program module's own table, not the current resource handle: a
        // language module in use must not keep the German defaults out.
        char vorhanden[2];
        // Two characters suffice, because just the presence of a text is of interest: LoadString
        // gives 0 when there is none and otherwise the length copied, here at most 1.
        if (::LoadString(programm, id, vorhanden, int(sizeof(vorhanden))) == 0) {
            gdi::SetStringResource(programm, id, text);
        }
    }
}

CFilmBar::CFilmBar() {
    m_nBildgroesse = int(GetProfileInt(kSektion, "Bildgroesse", kBildgroesseVorgabe));
}

CFilmBar::~CFilmBar() {
    // Clears the shared pointer only if it still refers to this bar; a bar registered later must
    // not be lost when an earlier one goes.
    if (CEdit_View::GetFilmStreifen() == this) {
        CEdit_View::SetFilmStreifen(nullptr);
    }
}

// The order matters: the texts are registered before the title is loaded, and the bar is announced
// to CEdit_View after the window exists. After a failed Create the views therefore never learn of
// this bar.
BOOL CFilmBar::CreateBar(CWnd* parent) {
    AddFilmBarResources();
    const CString titel = LoadResourceString(kTitel);
    if (!Create(titel, parent, CSize(80, 80), TRUE, kFilmListeId, WS_CHILD | WS_VISIBLE | CBRS_TOP)) {
        return FALSE;
    }
    SetBarStyle(GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC | CBRS_FLOATING);
    EnableDocking(CBRS_ALIGN_ANY);
    EnableToolTips(TRUE);
    CEdit_View::SetFilmStreifen(this);
    return TRUE;
}

bool CFilmBar::BildSymbolListen() {
    if (!m_TabBilder.Create(kTabBreite, 16, ILC_COLOR32 | ILC_MASK, 4, 0) ||
        !m_Symbole.Create(kSymbolBreite, kSymbolBreite, ILC_COLOR32 | ILC_MASK, kSymbolBilder, 0)) {
        return false;
    }
    for (int i = 0; i < 4; ++i) {
        m_TabBilder.AddImage(TabBild(i));
    }
    // Images are added by ascending index, so their position in the list equals the index that
    // SymbolBilder calculates. Unused indices get a white image to keep the numbering.
    for (int i = 0; i < kSymbolBilder; ++i) {
        m_Symbole.AddImage(SymbolBild(i));
    }
    return true;
}

// Creates the tabs and the list inside the bar; -1 from any step makes the window's creation fail.
// The tabs start with the inactive images and TabBilderSetzen then marks the current one.
int CFilmBar::OnCreate(LPCREATESTRUCT cs) {
    if (CSizingControlBar::OnCreate(cs) == -1) {
        return -1;
    }
    m_szMinHorz = CSize(100, 115);
    if (!m_Tabs.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, kTabHoehe), this, kFilmTabsId) ||
        !BildSymbolListen()) {
        return -1;
    }
    m_Tabs.SetImageList(&m_TabBilder);
    m_Tabs.SetMinTabWidth(kMinTabBreite);
    for (int i = 0; i < 2; ++i) {
        TCITEM item{};
        item.mask = TCIF_IMAGE;
        item.iImage = i;
        m_Tabs.InsertItem(i, &item);
    }
    TabBilderSetzen();
    // The single-column form with a vertical scroll bar. Layout replaces the list box when the bar
    // floats or is docked horizontally.
    const DWORD stil = WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS |
                       LBS_NOINTEGRALHEIGHT | LBS_EXTENDEDSEL | LBS_DISABLENOSCROLL;
    if (!m_List.Create(stil, CRect(0, kTabHoehe, 10, 100), this, kFilmListeId)) {
        return -1;
    }
    m_List.EnableDragging(TRUE);
    EnableToolTips(TRUE);
    return 0;
}

// Has to follow every change of the current tab made from code, as in SetView and SelectTab, or
// the highlighted image stays on the old tab. With tab 1 current, the tabs get images 0 and 3.
void CFilmBar::TabBilderSetzen() {
    if (m_Tabs.GetSafeHwnd() == nullptr) {
        return;
    }
    const int aktiv = m_Tabs.GetCurSel();
    for (int i = 0; i < 2; ++i) {
        TCITEM item{};
        item.mask = TCIF_IMAGE;
        item.iImage = i == aktiv ? i + 2 : i;
        m_Tabs.SetItem(i, &item);
    }
}

// ---- layout -----------------------------------------------------------------------

void CFilmBar::OnSize(UINT type, int cx, int cy) {
    CSizingControlBar::OnSize(type, cx, cy);
    Layout();
}

// Places tabs and list and derives the item size from the way the bar is docked. A size message
// can arrive while the children are still being created, hence the test of both windows.
void CFilmBar::Layout() {
    if (m_Tabs.GetSafeHwnd() == nullptr || m_List.GetSafeHwnd() == nullptr) {
        return;
    }
    CRect client;
    GetClientRect(&client);
    m_Tabs.MoveWindow(0, 0, client.Width(), kTabHoehe);
    // At least one pixel high, even when the bar is lower than the tabs; the rectangle would
    // otherwise be empty or inverted.
    const CRect listeRect(0, kTabHoehe, client.Width(), std::max(int(client.bottom), kTabHoehe + 1));
    const bool schwebend = IsFloating() != FALSE;
    const bool waagrecht = !schwebend && IsHorzDocked() != FALSE;
    const bool mehrspaltig = schwebend || waagrecht;
    if (mehrspaltig != m_bMehrspaltig) {
        // The multi-column style is fixed at creation: a new list box.
        m_List.DestroyWindow();
        DWORD stil = WS_CHILD | WS_VISIBLE | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS |
                     LBS_NOINTEGRALHEIGHT | LBS_EXTENDEDSEL | LBS_DISABLENOSCROLL;
        stil |= mehrspaltig ? (LBS_MULTICOLUMN | WS_HSCROLL) : WS_VSCROLL;
        m_List.Create(stil, listeRect, this, kFilmListeId);
        m_List.EnableDragging(TRUE);
        m_bMehrspaltig = mehrspaltig;
        // The new list box is empty and has lost its items' pointers; the Refill at the end of
        // this method fills it again.
        m_bNeuFuellen = 1;
    } else {
        m_List.MoveWindow(listeRect);
    }
    // Floating, the user's thumbnail size decides. Docked, the items follow the free side of the
    // bar, less the scroll bar: a list 100 high with a scroll bar of 17 gives items 83 high in
    // columns of 85.
    if (schwebend) {
        m_List.SetItemHeight(0, UINT(m_nBildgroesse + 2));
        m_List.SetColumnWidth(m_nBildgroesse);
    } else if (waagrecht) {
        const int h = std::max(1, listeRect.Height() - GetSystemMetrics(SM_CYHSCROLL));
        m_List.SetItemHeight(0, UINT(h));
        m_List.SetColumnWidth(h + 2);
    } else {
        const int w = std::max(1, listeRect.Width() - GetSystemMetrics(SM_CXVSCROLL));
        m_List.SetItemHeight(0, UINT(w + 2));
    }
    Refill(TRUE);
}

// ---- view and tabs -------------------------------------------------------------------

BOOL CFilmBar::IsStickreihenfolge() const {
    return m_Tabs.GetSafeHwnd() != nullptr && m_Tabs.GetCurSel() == 1 ? TRUE : FALSE;
}

// Switches the bar to another view, or empties it with null. The same view is skipped only while
// the bar is visible, so a hidden bar is brought up to date when its view is set again.
void CFilmBar::SetView(CEdit_View* view) {
    if (view != nullptr && view == m_pView && IsWindowVisible()) {
        return;
    }
    m_pView = view;
    if (view != nullptr && m_Tabs.GetSafeHwnd() != nullptr) {
        // The tab follows the view's mode: stitch and coordinate mode work on single stitch blocks
        // and open the stitch order, other modes open the block tab.
        const bool reihenfolge = view->IsStichModus(true) || view->IsKoordinatenModus(true);
        m_Tabs.SetCurSel(reihenfolge ? 1 : 0);
        TabBilderSetzen();
    }
    Refill(TRUE);
    if (view != nullptr) {
        // Comes after Refill because SelectBlock searches the list's items, which belonged to the
        // former view until then.
        if (CEingabeKontext* kontext = view->GetEingabeKontext(); kontext != nullptr && kontext->GetBlock()) {
            SelectBlock(kontext->GetBlock());
        }
    }
}

// The bar does not own the view, so a view must be detached before its pointer becomes invalid.
// Only the current view is accepted: a late call for an earlier one gives FALSE and leaves the
// bar's present contents alone.
BOOL CFilmBar::DetachView(CEdit_View* view) {
    if (view == nullptr || view != m_pView) {
        return FALSE;
    }
    m_pView = nullptr;
    Refill(TRUE);
    return TRUE;
}

// Does not refill at once. The flag makes the next OnDrawItem call Refill before it touches a
// block, so several changes in a row cost one refill.
void CFilmBar::Invalidate() {
    m_bNeuFuellen = 1;
    if (m_Tabs.GetSafeHwnd() != nullptr) {
        m_Tabs.Invalidate();
    }
    if (m_List.GetSafeHwnd() != nullptr) {
        m_List.Invalidate();
    }
}

// Does nothing when the tab is already current, which spares the refill and keeps the list's
// selection.
void CFilmBar::SelectTab(int stickreihenfolge) {
    const int tab = stickreihenfolge != 0 ? 1 : 0;
    if (m_Tabs.GetSafeHwnd() == nullptr || m_Tabs.GetCurSel() == tab) {
        return;
    }
    m_Tabs.SetCurSel(tab);
    TabBilderSetzen();
    Refill(TRUE);
}

// Takes over the view's current block, on the stitch order tab only; the block tab gets its
// selection from the marked blocks in Refill. If the block is not in the list, nothing remains
// selected.
void CFilmBar::SelectBlock(CBaustein* block) {
    if (!IsStickreihenfolge() || m_List.GetSafeHwnd() == nullptr) {
        return;
    }
    m_List.SetSel(-1, FALSE);
    for (int i = 0; i < m_List.GetCount(); ++i) {
        if (BlockAt(i) == block) {
            m_List.SetSel(i, TRUE);
            m_List.SetCaretIndex(i);
            break;
        }
    }
    // The selection came from the view, so DrawMarks adds no frames for it until the user selects
    // in the list or MarkiereIds is called.
    m_bMarkenZeigen = 0;
}

// Keeps ids for a single use: the next Refill that runs to its end selects exactly these items and
// then empties the array. Null or an empty array means no request, and Refill leaves the selection
// as it found it.
void CFilmBar::SetGespeicherteAuswahl(const CDWordArray* ids) {
    m_GespeicherteAuswahl.RemoveAll();
    if (ids != nullptr) {
        m_GespeicherteAuswahl.Append(*ids);
    }
}

// Draws a frame around each block selected in the stitch order, into the given view only if it is
// the bar's own.
void CFilmBar::DrawMarks(CEdit_View* view, CDC* dc) {
    if (!m_bMarkenZeigen || !IsStickreihenfolge() || view != m_pView || m_List.GetSafeHwnd() == nullptr) {
        return;
    }
    for (int i = 0; i < m_List.GetCount(); ++i) {
        CBaustein* block = m_List.GetSel(i) > 0 ? BlockAt(i) : nullptr;
        if (block == nullptr) {
            continue;
        }
        CTransformFrame rahmen;
        block->GetFrame(rahmen, 0);
        // Widened by the margin on each side, along the frame's own edges.
        CFloatVect u = rahmen.P[1] - rahmen.P[0];
        CFloatVect v = rahmen.P[3] - rahmen.P[0];
        // The lower limit prevents a division by zero for a frame without width or height. Such an
        // edge stays a zero vector, and the frame is simply not widened in that direction.
        const float lu = std::max(1e-3F, std::hypot(u.x, u.y));
        const float lv = std::max(1e-3F, std::hypot(v.x, v.y));
        u = CFloatVect(u.x / lu * kMarkenRand, u.y / lu * kMarkenRand);
        v = CFloatVect(v.x / lv * kMarkenRand, v.y / lv * kMarkenRand);
        // u and v now have the length of the margin and point along the edges, so this also works
        // for turned frames. With corners (0,0), (100,0), (100,50), (0,50) the result is
        // (-10,-10), (110,-10), (110,60), (-10,60).
        rahmen.P[0] -= u + v;
        rahmen.P[1] += u - v;
        rahmen.P[2] += u + v;
        rahmen.P[3] += v - u;
        rahmen.Draw(dc, kFrameNoRefMarker);
    }
}

// The ids must be stored before Refill, which consumes them. The flag comes last, and the view's
// repaint then shows the frames.
void CFilmBar::MarkiereIds(BOOL rebuild, const CDWordArray* ids) {
    SetGespeicherteAuswahl(ids);
    Refill(rebuild);
    m_bMarkenZeigen = 1;
    if (m_pView != nullptr) {
        m_pView->Invalidate();
    }
}

// Loads once; later calls are ignored, so that a layout the user has changed meanwhile is not
// reset.
void CFilmBar::LoadState(LPCTSTR name) {
    if (m_bZustandGeladen) {
        return;
    }
    CSizingControlBar::LoadState(name != nullptr ? name : kZustand);
    m_bZustandGeladen = 1;
}

void CFilmBar::SaveState(LPCTSTR name) {
    // Without a load before it, saving would overwrite the stored state with the defaults of a bar
    // that was never set up.
    if (m_bZustandGeladen) {
        CSizingControlBar::SaveState(name != nullptr ? name : kZustand);
    }
}

// ---- refill ------------------------------------------------------------------------

CBausteinList* CFilmBar::AktuelleListe() const {
    return m_pView == nullptr ? nullptr : m_pView->GetBearbeitungsListe(IsStickreihenfolge() != FALSE);
}

CBausteinList* CFilmBar::AuswahlQuelle() const {
    // Where the marks that Refill mirrors come from. In text mode the list depends on the tab;
    // otherwise the marked top-level blocks are used on both tabs.
    if (m_pView == nullptr) {
        return nullptr;
    }
    if (m_pView->IsTextModus(false)) {
        return m_pView->GetMarkedList(IsStickreihenfolge() != FALSE);
    }
    return m_pView->GetMarkedList(false);
}

bool CFilmBar::Synchronisiert() const {
    // True when the list's selection and the view's marks are one and the same: on the block tab,
    // and in text mode on both tabs. Otherwise the stitch order keeps a selection of its own,
    // which Refill does not touch.
    return !IsStickreihenfolge() || (m_pView != nullptr && m_pView->IsTextModus(false));
}

// Null for any index outside the list, so a result of "no item" may be passed in. The pointer is
// the one from the last Refill and can belong to a block that no longer exists; look it up in
// AktuelleListe before dereferencing where that may have happened.
CBaustein* CFilmBar::BlockAt(int index) const {
    if (m_List.GetSafeHwnd() == nullptr || index < 0 || index >= m_List.GetCount()) {
        return nullptr;
    }
    return static_cast<CBaustein*>(m_List.GetItemDataPtr(index));
}

// The framework calls this when idle, which is how the strip follows changes of the document that
// nobody reports to it. FALSE lets Refill repaint only if it finds a difference.
void CFilmBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {
    CSizingControlBar::OnUpdateCmdUI(pTarget, bDisableIfNoHndler);
    Refill(FALSE);
}

// Brings the list box into line with the document by changing just what differs, which keeps
// scroll position and selection and avoids flicker. The steps build on each other: items and
// pointers first, then the selection, which looks blocks up through them, then the scroll position
// and stored ids. Pass TRUE to repaint even without a difference.
void CFilmBar::Refill(BOOL changed) {
    m_bNeuFuellen = 0;
    // While the list holds the mouse capture a drag may be going on; its items must not be changed
    // underneath it.
    if (m_List.GetSafeHwnd() == nullptr || ::GetCapture() == m_List.GetSafeHwnd()) {
        return;
    }
    bool geaendert = changed != FALSE;
    CBausteinList* liste = AktuelleListe();
    if (m_pView == nullptr || liste == nullptr) {
        if (m_List.GetCount() > 0) {
            m_List.ResetContent();
            geaendert = true;
        }
    } else {
        m_bKeineGruppe = !IsStickreihenfolge() && m_pView->GetEditLevel() == kEbeneVorlagebilder ? 1 : 0;
        const int anzahl = int(liste->GetCount());
        // Surplus items are removed at the end, whichever block has gone; the loop below then
        // gives the remaining items their new pointers.
        while (m_List.GetCount() > anzahl) {
            m_List.DeleteString(UINT(m_List.GetCount() - 1));
            geaendert = true;
        }
        const bool reihenfolge = IsStickreihenfolge() != FALSE;
        CDatenBaustein* davor = nullptr;
        int i = 0;
        for (POSITION pos = liste->GetHeadPosition(); pos != nullptr; ++i) {
            CBaustein* block = liste->GetNextBaustein(pos);
            if (CDatenBaustein* daten = reihenfolge ? AlsDaten(block) : nullptr) {
                // The end functions of the block before show on this one.
                const BOOL stop = davor != nullptr ? davor->HasTrailingStop() : FALSE;
                const BOOL marke = davor != nullptr ? davor->HasTrailingMark5() : FALSE;
                geaendert |= daten->SetStopAtEnd(stop) != FALSE;
                geaendert |= daten->SetMarkAtEnd(marke) != FALSE;
                davor = daten;
            }
            char text[16];
            std::snprintf(text, sizeof text, "%d", i + 1);
            if (i >= m_List.GetCount()) {
                m_List.AddString(text);
                geaendert = true;
            }
            // The number in an item's text depends on its position alone, so after a reordering it
            // is enough to exchange the pointers.
            if (BlockAt(i) != block) {
                m_List.SetItemDataPtr(i, block);
                geaendert = true;
            }
        }
        // The view's marks win here: whatever the list had selected is set to match them. SetSel
        // is called only for items that differ.
        if (Synchronisiert()) {
            CBausteinList* quelle = AuswahlQuelle();
            int ersterAusgewaehlt = -1;
            bool fokusAusgewaehlt = false;
            const int fokus = m_List.GetCaretIndex();
            for (int k = 0; k < m_List.GetCount(); ++k) {
                const bool an = quelle != nullptr && quelle->Find(BlockAt(k)) != nullptr;
                if ((m_List.GetSel(k) > 0) != an) {
                    m_List.SetSel(k, an ? TRUE : FALSE);
                }
                if (an && ersterAusgewaehlt < 0) {
                    ersterAusgewaehlt = k;
                }
                fokusAusgewaehlt |= an && k == fokus;
            }
            // The caret moves only if it is on no selected item. With items 3 and 5 selected and
            // the caret on 5 it stays there, so keyboard selection goes on from where the user
            // left it.
            if (ersterAusgewaehlt >= 0 && ersterAusgewaehlt != fokus && !fokusAusgewaehlt) {
                m_List.SetCaretIndex(ersterAusgewaehlt);
            }
        }
    }
    if (geaendert) {
        m_List.Invalidate();
    }
    // After blocks went away the list would show empty space below its
    // last item: the last page is shown instead.
    const int sichtbar = SichtbareAnzahl();
    const int oben = m_List.GetTopIndex();
    // For example 20 items, 6 visible and the top at 17: only 3 would be shown, so the top becomes
    // 14.
    if (sichtbar > 0 && oben > 0 && m_List.GetCount() - oben < sichtbar) {
        m_List.SetTopIndex(std::max(0, m_List.GetCount() - sichtbar));
    }
    // Comes last and so overrides the selection taken from the marks above. Emptying the array
    // afterwards keeps the next idle refill from undoing what the user selects.
    if (!m_GespeicherteAuswahl.IsEmpty()) {
        for (int k = 0; k < m_List.GetCount(); ++k) {
            const DWORD id = DWORD(CBaustein::GetId(BlockAt(k)));
            bool drin = false;
            for (INT_PTR j = 0; j < m_GespeicherteAuswahl.GetSize() && !drin; ++j) {
                drin = m_GespeicherteAuswahl[j] == id;
            }
            m_List.SetSel(k, drin ? TRUE : FALSE);
        }
        m_GespeicherteAuswahl.RemoveAll();
    }
}

// Number of whole items that fit. Floating with size 50 and items 52 high, an area of 210 x 110
// holds 2 rows of 4, thus 8. Docked horizontally the items are taken as square, so 500 x 80 gives
// 6.
int CFilmBar::SichtbareAnzahl() {
    if (m_List.GetSafeHwnd() == nullptr) {
        return 0;
    }
    CRect client;
    m_List.GetClientRect(&client);
    const int hoehe = std::max(1, m_List.GetItemHeight(0));
    if (IsFloating()) {
        return (client.Height() / hoehe) * (client.Width() / std::max(1, m_nBildgroesse));
    }
    if (IsHorzDocked()) {
        return client.Height() > 0 ? client.Width() / client.Height() : 0;
    }
    return client.Height() / hoehe;
}

// ---- drawing -----------------------------------------------------------------------

CRect CFilmBar::Bildbereich(const CRect& item) {
    // Leaves a strip at the left and the top for the number and the icons. An item of 80 x 80 at
    // the origin gives a thumbnail from (15,15) to (76,76).
    return CRect(item.left + kSymbolZeile, item.top + kSymbolZeile, item.right - 4, item.bottom - 4);
}

// Extends the block's rectangle about its centre to the thumbnail's proportions, so that the block
// is neither distorted nor cut off. For a thumbnail of 60 x 40, a block of 100 x 400 becomes 600 x
// 400, and one of 400 x 100 becomes 400 x 267. Both sides are at least 1, as a zero extent cannot
// serve as a mapping.
CRect CFilmBar::Abbildung(const CRect& block, const CRect& bild) {
    CRect r = block;
    r.NormalizeRect();
    const int w = r.Width();
    const int h = r.Height();
    const int tw = std::max(1, bild.Width());
    const int th = std::max(1, bild.Height());
    const CPoint mitte((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    int breite = w;
    int hoehe = h;
    if (w == 0 && h == 0) {
        // A point: unscaled, the thumbnail's own size around it.
        breite = tw;
        hoehe = th;
    } else if (double(w) * th < double(h) * tw) {
        // Narrower than the thumbnail (a vertical line too): by the height.
        breite = MulDiv(h, tw, th);
    } else {
        // Wider (a horizontal line too): by the width.
        hoehe = MulDiv(w, th, tw);
    }
    breite = std::max(1, breite);
    hoehe = std::max(1, hoehe);
    const int links = mitte.x - breite / 2;
    const int oben = mitte.y - hoehe / 2;
    return CRect(links, oben, links + breite, oben + hoehe);
}

// Draws one block scaled into its thumbnail with the view's own display settings. m_pView must be
// set, which OnDrawItem has tested. The device context's mapping is changed here and restored at
// the end.
void CFilmBar::ZeichneBlock(CDC* dc, CBaustein* block, const CRect& bild) {
    CRect rechteck;
    block->GetBoundRect(rechteck);
    const CFloatVect ursprung = block->GetOrigin();
    rechteck.OffsetRect(int(ursprung.x), int(ursprung.y));
    const CRect fenster = Abbildung(rechteck, bild);
    const int gespeichert = dc->SaveDC();
    dc->SetMapMode(MM_ANISOTROPIC);
    // The negative height turns the y axis: block coordinates grow upwards, pixels downwards. Both
    // origins lie on the centres, so the block's middle meets the middle of the thumbnail.
    dc->SetWindowExt(fenster.Width(), -fenster.Height());
    dc->SetViewportExt(bild.Width(), bild.Height());
    dc->SetWindowOrg(fenster.CenterPoint());
    dc->SetViewportOrg(bild.CenterPoint());
    CDarstellungsKontext kontext;
    kontext.m_dwFlags = m_pView->GetDisplayFlags() + kFlagsMiniatur;
    m_pView->GetPaillettenInfo(&kontext.m_Pailletten);
    // The needles and stitch kinds the view shows, as its own drawing takes them.
    if (CEingabeKontext* eingabe = m_pView->GetEingabeKontext()) {
        kontext.m_Nadeln = eingabe->m_Nadeln;
        kontext.m_bNormaleSticheSichtbar = eingabe->m_bNormaleSticheSichtbar;
        kontext.m_bKoordinatenAlleNadeln = eingabe->m_bKoordinatenAlleNadeln;
        kontext.m_bLaserSticheSichtbar = eingabe->m_bLaserSticheSichtbar;
    }
    CRect clip;
    // Read after the mapping is set, so the clip box comes in block coordinates; the turned axis
    // can swap top and bottom, hence the normalizing.
    dc->GetClipBox(&clip);
    clip.NormalizeRect();
    kontext.m_ClipRect = clip;
    if (CEdit_Doc* doc = m_pView->GetEditDoc()) {
        kontext.m_Zustand = doc->GetAnfangszustand();
    }
    block->Draw(dc, &kontext);
    dc->RestoreDC(gespeichert);
}

void CFilmBar::SymbolBilder(CBaustein* block, int bilder[6]) const {
    // The slots are visibility, thread cut, stop, needle units, needle tens and group; -1 means
    // nothing to draw and nothing to hit. ZeichneSymbole and SymbolAt both use this table, so an
    // icon that is not shown cannot be clicked.
    std::fill(bilder, bilder + 6, -1);
    if (block == nullptr) {
        return;
    }
    bilder[0] = std::clamp(block->GetVisible(), 0, 2);
    if (IsStickreihenfolge()) {
        CDatenBaustein* daten = AlsDaten(block);
        if (daten == nullptr) {
            return;
        }
        bilder[1] = kBildFadenschneiden + (daten->GetMarkAtEnd() ? 1 : 0);
        bilder[2] = kBildStop + (daten->GetStopAtEnd() ? 1 : 0);
        if (m_pView != nullptr && m_pView->IsOhneAnfangszustand()) {
            const int nadel = daten->GetLeadingNeedleChange();
            if (nadel <= 0) {
                bilder[3] = kBildKeinNadelwechsel;
            } else {
                // Needle 12 gives digit 2 here and 1 in the tens slot. Needle 7 leaves the tens
                // slot at -1.
                bilder[3] = kBildNadelEiner + nadel % 10;
                if (nadel >= 10) {
                    // Limited to 9 because there is no tens image beyond that; a larger value
                    // would address an image of another kind.
                    bilder[4] = kBildNadelZehner + std::min(nadel / 10, 9);
                }
            }
        }
    } else if (!m_bKeineGruppe) {
        bilder[5] = block->IsGroup() ? kBildGruppe + 1 : kBildGruppe;
    }
}

void CFilmBar::ZeichneSymbole(CDC* dc, CBaustein* block, const CRect& item) {
    int bilder[6];
    SymbolBilder(block, bilder);
    // Units and tens share x = 47, since each image fills only its own half. Thread cut and group
    // share x = 17, as they belong to different tabs and are never set together.
    const int orte[6] = {2, 17, 32, 47, 47, 17};
    for (int k = 0; k < 6; ++k) {
        if (bilder[k] >= 0) {
            m_Symbole.Draw(dc, bilder[k], CPoint(item.left + orte[k], item.top + kSymbolY), ILD_TRANSPARENT);
        }
    }
}

void CFilmBar::OnMeasureItem(int id, LPMEASUREITEMSTRUCT mis) {
    if (id == int(kFilmListeId)) {
        return;  // the list boxes keep their fixed height
    }
    CSizingControlBar::OnMeasureItem(id, mis);
}

void CFilmBar::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
    if (id != int(kFilmListeId) || dis == nullptr) {
        CSizingControlBar::OnDrawItem(id, dis);
        return;
    }
    // A pending Invalidate is settled before any block pointer is read. Refill clears the flag
    // first, so the remaining items of the same paint do not refill again.
    if (m_bNeuFuellen) {
        Refill(FALSE);
    }
    CDC* dc = CDC::FromHandle(dis->hDC);
    const CRect item(dis->rcItem);
    CRect bild = Bildbereich(item);
    const int index = int(dis->itemID);
    CBaustein* block = BlockAt(index);
    CBausteinList* liste = AktuelleListe();
    // The item's pointer may outlive its block, so it is searched in the current list before
    // anything is drawn from it. An item that is not found gets its frame and number but no icons
    // or thumbnail.
    const bool inListe = block != nullptr && liste != nullptr && liste->Find(block) != nullptr;
    CPalette palette;
    CPalette* altePalette = nullptr;
    if (m_pView != nullptr && m_pView->GetEditDoc() != nullptr) {
        m_pView->GetEditDoc()->CreatePalette(palette);
        altePalette = dc->SelectPalette(&palette, FALSE);
        dc->RealizePalette();
    }
    // A mere change of selection skips the costly drawing of the block and renews only the borders
    // and the number below.
    const bool ganz = (dis->itemAction & ODA_DRAWENTIRE) != 0;
    if (ganz && m_pView != nullptr) {
        dc->FillSolidRect(&item, kHellgrau);
        CRect grund = bild;
        grund.DeflateRect(4, 4);
        dc->FillSolidRect(&grund, m_pView->GetEditDoc() != nullptr
                                      ? m_pView->GetEditDoc()->GetHintergrundfarbe()
                                      : RGB(255, 255, 255));
        if (inListe) {
            ZeichneSymbole(dc, block, item);
            ZeichneBlock(dc, block, bild);
        }
    }
    if (ganz || (dis->itemAction & ODA_SELECT) != 0) {
        bild.DeflateRect(2, 2);
        const bool ausgewaehlt = (dis->itemState & ODS_SELECTED) != 0;
        CRect rahmen = item;
        // The narrow strip under the icons and left of the thumbnail. It is filled again for each
        // state, which also erases the number drawn before.
        CRect nummer(item.left + 4, item.top + 16, item.left + 13, item.bottom - 4);
        if (ausgewaehlt) {
            dc->DrawEdge(&rahmen, EDGE_SUNKEN, BF_RECT);
            dc->DrawEdge(&bild, EDGE_SUNKEN, BF_RECT);
            dc->FillSolidRect(&nummer, kGruen);
        } else {
            dc->DrawEdge(&rahmen, EDGE_RAISED, BF_RECT);
            dc->DrawEdge(&bild, EDGE_ETCHED, BF_RECT);
            dc->FillSolidRect(&nummer, kHellgrau);
        }
        CFont schrift;
        ArialKlein(schrift, true);
        CFont* alteSchrift = dc->SelectObject(&schrift);
        const int modus = dc->SetBkMode(TRANSPARENT);
        char text[16];
        std::snprintf(text, sizeof text, "%d", index + 1);
        // The text is turned by 90 degrees, so it starts at the bottom of the strip and runs
        // upwards.
        dc->TextOut(nummer.left - 1, nummer.bottom - 3, text);
        dc->SetBkMode(modus);
        dc->SelectObject(alteSchrift);
    }
    if ((dis->itemState & ODS_FOCUS) != 0) {
        dc->DrawFocusRect(&bild);
    }
    // The local palette must not stay selected when it is destroyed at the end of this method.
    if (altePalette != nullptr) {
        dc->SelectPalette(altePalette, FALSE);
    }
}

// ---- clicks ------------------------------------------------------------------------

void CFilmBar::AktiviereView() {
    // Makes the view active and gives it the keyboard, so that the next keys go to the drawing and
    // not to the strip. m_pView must not be null; the callers test it first.
    if (CFrameWnd* rahmen = m_pView->GetParentFrame()) {
        rahmen->SetActiveView(m_pView);
    }
    m_pView->SetFocus();
}

// Finds the icon under a point given relative to the item's top left corner. Only the tab's own
// icons are searched, and only those that SymbolBilder reports as shown.
CFilmBar::Symbol CFilmBar::SymbolAt(CPoint p, CBaustein* block) const {
    if (p.y < kSymbolY || p.y >= kSymbolY + kSymbolGroesse) {
        return kKeinSymbol;
    }
    int bilder[6];
    SymbolBilder(block, bilder);
    const auto treffer = [&](int x) { return p.x >= x && p.x < x + kSymbolGroesse; };
    if (IsStickreihenfolge()) {
        for (const SymbolOrt& ort : kReihenfolgeSymbole) {
            // Translates the icon into its slot in the table of SymbolBilder. For the needle it is
            // the units slot, which is filled whenever a needle icon is shown; the tens slot may
            // be empty.
            const int bildIndex = ort.symbol == kNadel ? 3 : ort.symbol == kStop ? 2 : ort.symbol == kFadenschneiden ? 1 : 0;
            if (treffer(ort.x) && bilder[bildIndex] >= 0) {
                return ort.symbol;
            }
        }
    } else {
        for (const SymbolOrt& ort : kBlockSymbole) {
            const int bildIndex = ort.symbol == kGruppierung ? 5 : 0;
            if (treffer(ort.x) && bilder[bildIndex] >= 0) {
                return ort.symbol;
            }
        }
    }
    return kKeinSymbol;
}

LRESULT CFilmBar::OnListeLinks(WPARAM wParam, LPARAM lParam) {
    (void)wParam;
    return Klick(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
}

// Carries out a click on an icon; TRUE means the click was used up. Clicks on the number or the
// thumbnail, below the icon row, give FALSE, but the view has been activated by then.
BOOL CFilmBar::Klick(CPoint point) {
    if (m_pView == nullptr || m_List.GetSafeHwnd() == nullptr) {
        return FALSE;
    }
    AktiviereView();
    BOOL aussen = FALSE;
    const int index = int(m_List.ItemFromPoint(point, aussen));
    CRect item;
    if (aussen || m_List.GetItemRect(index, &item) == LB_ERR || point.y > item.top + kSymbolZeile) {
        return FALSE;
    }
    CBaustein* block = BlockAt(index);
    CBausteinList* liste = AktuelleListe();
    if (block == nullptr || liste == nullptr || liste->Find(block) == nullptr) {
        return FALSE;
    }
    const Symbol symbol = SymbolAt(CPoint(point.x - item.left, point.y - item.top), block);
    // Several blocks are meant only if the clicked item is itself among them. With items 2 and 3
    // selected, a click on the icon of item 5 concerns item 5 alone.
    const bool mehrere = m_List.GetSel(index) > 0 && m_List.GetSelCount() > 1;
    CEdit_Doc* doc = m_pView->GetEditDoc();
    switch (symbol) {
    case kSichtbarkeit: {
        // Only a fully shown block is hidden; a hidden or a mixed one (0 or 2) becomes shown. The
        // clicked block decides for the whole selection, so that it ends up uniform.
        const int neu = block->GetVisible() == 1 ? 0 : 1;
        if (mehrere) {
            for (int k = 0; k < m_List.GetCount(); ++k) {
                if (CBaustein* b = m_List.GetSel(k) > 0 ? BlockAt(k) : nullptr) {
                    b->SetVisible(neu);
                    if (doc != nullptr) {
                        doc->UpdateAllViews(nullptr, 1, b);
                    }
                }
            }
        } else {
            block->SetVisible(neu);
            if (doc != nullptr) {
                doc->UpdateAllViews(nullptr, 1, block);
            }
        }
        m_List.Invalidate();
        return TRUE;
    }
    case kGruppierung:
        if (mehrere) {
            m_pView->SendMessage(WM_COMMAND, ID_GRUPPIEREN, 0);
        } else if (block->IsGroup()) {
            // The command sent next works on the view's selection, so the clicked group has to be
            // selected first.
            m_pView->SelectBaustein(block, true);
            m_pView->SendMessage(WM_COMMAND, ID_GRUPPE_AUFLOESEN, 0);
        }
        break;
    case kFadenschneiden:
    case kStop: {
        CDatenBaustein* daten = AlsDaten(block);
        if (daten != nullptr) {
            // Both commands get the opposite of the state the icon shows, which Refill took from
            // the block before this one.
            if (symbol == kFadenschneiden) {
                m_pView->ExecuteCommand(
                    new BlockFadenschneidenCommand(daten->GetId(), daten->GetMarkAtEnd() ? 0 : 1));
            } else {
                m_pView->ExecuteCommand(new BlockStopCommand(daten->GetId(), daten->GetStopAtEnd() ? 0 : 1));
            }
        }
        break;
    }
    case kNadel: {
        CDatenBaustein* daten = AlsDaten(block);
        if (daten == nullptr || !m_pView->IsOhneAnfangszustand()) {
            break;
        }
        CNadelAuswahlDlg auswahl(this);
        // Preselects the needle in use. The two kinds that know a needle of their own are asked
        // for it; other data blocks answer with the first needle they use.
        if (auto* buchstabe = dynamic_cast<CBuchstabe*>(block)) {
            auswahl.m_nSelected = buchstabe->GetNeedle();
        } else if (auto* rahmen = dynamic_cast<CRahmenBaustein*>(block)) {
            auswahl.m_nSelected = rahmen->GetNeedle();
        } else {
            auswahl.m_nSelected = daten->GetFirstNeedle();
        }
        CPoint bildschirm = point;
        m_List.ClientToScreen(&bildschirm);
        auswahl.m_Position = bildschirm;
        m_pView->GetNadelFarben(auswahl.m_Farben, 0, CNadelAuswahlDlg::kNadeln + 1);
        if (auswahl.DoModal() == IDOK) {
            m_pView->ExecuteCommand(new BlockNadelwechselCommand(daten->GetId(), auswahl.m_nSelected));
        }
        break;
    }
    default:
        return FALSE;
    }
    Refill(FALSE);
    m_List.Invalidate();
    return TRUE;
}

// ---- reordering --------------------------------------------------------------------

LRESULT CFilmBar::OnListeVerschoben(WPARAM wParam, LPARAM lParam) {
    (void)wParam;
    // Only a message with lParam 0 leads to a new order; with any other value the document stays
    // unchanged.
    if (lParam == 0) {
        Verschoben();
    }
    return 0;
}

void CFilmBar::Verschoben() {
    // Hands the order now in the list box to the document as one command. It must run before any
    // Refill, which would write the document's old order back over the items. The count is
    // compared because a list that no longer matches would give an order with blocks missing or
    // too many.
    CBausteinList* liste = AktuelleListe();
    if (m_pView == nullptr || liste == nullptr || m_List.GetCount() != int(liste->GetCount())) {
        return;
    }
    CDWordArray ids;
    for (int k = 0; k < m_List.GetCount(); ++k) {
        ids.Add(DWORD(CBaustein::GetId(BlockAt(k))));
    }
    m_pView->ExecuteCommand(new ReihenfolgeCommand(ids, IsStickreihenfolge() ? 1 : 0));
    Refill(TRUE);
    AktiviereView();
}

void CFilmBar::AusgewaehlteIds(CDWordArray& ids) const {
    // Appends without clearing the array first, so callers pass an empty one.
    for (int k : m_List.GetSelection()) {
        ids.Add(DWORD(CBaustein::GetId(BlockAt(k))));
    }
}

void CFilmBar::OnVerschiebenNach() {
    const std::vector<int> auswahl = m_List.GetSelection();
    if (auswahl.empty()) {
        return;
    }
    // The dialog counts from 1, the list from 0: with item index 1 selected first, the dialog
    // opens with 2.
    const int position = auswahl.front() + 1;
    CZahlDialog dlg(position, 1, m_List.GetCount(), this);
    if (dlg.DoModal() != IDOK) {
        return;
    }
    int n = dlg.m_nWert;
    if (n > position) {
        // Behind the first selected item: the moved items start at n.
        n = n + 1;
    }
    m_List.MoveSelection(std::clamp(n - 1, 0, m_List.GetCount()));
}

void CFilmBar::OnNachVorn() {
    m_List.MoveSelection(0);
}

void CFilmBar::OnNachHinten() {
    m_List.MoveSelection(m_List.GetCount());
}

void CFilmBar::OnHintereinander() {
    const std::vector<int> auswahl = m_List.GetSelection();
    if (auswahl.size() > 1 && auswahl.front() > 0) {
        m_List.MoveSelection(auswahl.front() - 1);
        if (m_pView != nullptr) {
            m_pView->Invalidate();
        }
    }
}

void CFilmBar::OnSortieren(UINT id) {
    if (m_pView == nullptr || m_List.GetSelCount() < 2) {
        return;
    }
    // Translates the menu id into the command's rule: 0 by needles, 1 left to right, 2 right to
    // left, and 3, from the middle, for whatever remains. A new sort command therefore needs its
    // own branch here.
    const int regel = id == ID_FILM_NACH_NADELN ? 0 : id == ID_FILM_LINKS_RECHTS ? 1 : id == ID_FILM_RECHTS_LINKS ? 2 : 3;
    CDWordArray ids;
    AusgewaehlteIds(ids);
    if (m_pView->ExecuteCommand(new BloeckeSortierenCommand(ids, regel))) {
        Refill(TRUE);
        m_pView->Invalidate();
    }
}

void CFilmBar::OnVerbinden() {
    if (m_pView == nullptr || m_List.GetSelCount() < 2) {
        return;
    }
    CDWordArray ids;
    AusgewaehlteIds(ids);
    // The list is renewed only if the command succeeded; blocks may have gone then, and their
    // items must not keep the old pointers.
    if (m_pView->ExecuteCommand(new BloeckeVerbindenCommand(ids))) {
        Refill(TRUE);
        m_pView->Invalidate();
    }
}

void CFilmBar::OnBildgroesse() {
    CZahlDialog dlg(m_nBildgroesse, kBildgroesseMin, kBildgroesseMax, this);
    dlg.m_Titel = LoadResourceString(ID_FILM_BILDGROESSE);
    if (dlg.DoModal() != IDOK) {
        return;
    }
    // Stored in the profile, where the next bar's constructor reads it. Layout applies it at once,
    // although it has an effect on the item size only while the bar floats.
    m_nBildgroesse = dlg.m_nWert;
    WriteProfileInt(kSektion, "Bildgroesse", m_nBildgroesse);
    Layout();
}

BOOL CFilmBar::OnCmdMsg(UINT id, int code, void* extra, void* info) {
    // With extra or info set, the framework only asks who would handle the id; running the command
    // then would carry it out without a click. Such calls go on to the base class.
    if (code == CN_COMMAND && extra == nullptr && info == nullptr) {
        switch (id) {
        case ID_FILM_VERSCHIEBEN:
            OnVerschiebenNach();
            return TRUE;
        case ID_FILM_NACH_VORN:
            OnNachVorn();
            return TRUE;
        case ID_FILM_NACH_HINTEN:
            OnNachHinten();
            return TRUE;
        case ID_FILM_HINTEREINANDER:
            OnHintereinander();
            return TRUE;
        case ID_FILM_NACH_NADELN:
        case ID_FILM_LINKS_RECHTS:
        case ID_FILM_RECHTS_LINKS:
        case ID_FILM_AUS_DER_MITTE:
            OnSortieren(id);
            return TRUE;
        case ID_FILM_VERBINDEN:
            OnVerbinden();
            return TRUE;
        case ID_FILM_BILDGROESSE:
            OnBildgroesse();
            return TRUE;
        case ID_NACH_VORN_SETZEN:
        case ID_NACH_HINTEN_SETZEN:
        case ID_EINS_NACH_VORN:
        case ID_EINS_NACH_HINTEN:
            // The block tab's menu: the view's own commands.
            if (m_pView != nullptr) {
                m_pView->SendMessage(WM_COMMAND, id, 0);
                return TRUE;
            }
            break;
        default:
            break;
        }
    }
    // The comparison relies on the four ids of the block tab's menu lying next to each other in
    // this order.
    if (code == CN_UPDATE_COMMAND_UI && m_pView != nullptr && id >= ID_NACH_VORN_SETZEN &&
        id <= ID_EINS_NACH_HINTEN) {
        // The view that carries these commands out says when they apply.
        return m_pView->OnCmdMsg(id, code, extra, info);
    }
    return CSizingControlBar::OnCmdMsg(id, code, extra, info);
}

LRESULT CFilmBar::OnListeRechts(WPARAM wParam, LPARAM lParam) {
    (void)wParam;
    CPoint p(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    m_List.ClientToScreen(&p);
    Kontextmenue(p);
    return 0;
}

// ---- selection ---------------------------------------------------------------------

void CFilmBar::OnListeSelChange() {
    AuswahlGeaendert();
}

// Carries the list's selection to the view. Where both are one selection, the view's marks are
// changed to match; otherwise, in stitch or coordinate mode, a single selected block becomes the
// element being edited. The view is repainted and activated in either case.
void CFilmBar::AuswahlGeaendert() {
    if (m_pView == nullptr) {
        return;
    }
    CBausteinList* liste = AktuelleListe();
    const std::vector<int> auswahl = m_List.GetSelection();
    if (Synchronisiert()) {
        // One item replaces the view's selection as a whole. Several items, or none, are compared
        // one by one: selected blocks are marked and the others taken out of the marks, so an
        // empty selection removes the marks of all listed blocks.
        if (auswahl.size() == 1) {
            m_pView->SelectBaustein(BlockAt(auswahl.front()), false);
        } else {
            for (int k = 0; k < m_List.GetCount(); ++k) {
                CBaustein* block = BlockAt(k);
                if (block == nullptr) {
                    continue;
                }
                if (m_List.GetSel(k) > 0) {
                    m_pView->MarkFromFilm(block, true);
                } else if (CBausteinList* markiert = m_pView->GetMarkierteBausteine()) {
                    // An item that was never marked has nothing to take back.
                    if (POSITION pos = markiert->Find(block)) {
                        markiert->RemoveAt(pos);
                    }
                }
            }
        }
        for (int k = 0; k < m_List.GetCount(); ++k) {
            CBaustein* block = BlockAt(k);
            if (block == nullptr) {
                continue;
            }
            if (m_List.GetSel(k) <= 0) {
                block->CycleSelection(0);
            } else if (!IsStickreihenfolge() && !m_pView->IsTextModus(false)) {
                block->CycleSelection(1);
            }
        }
    } else if (m_pView->IsStichModus(true) || m_pView->IsKoordinatenModus(true)) {
        CEingabeKontext* kontext = m_pView->GetEingabeKontext();
        CBaustein* block = auswahl.size() == 1 ? BlockAt(auswahl.front()) : nullptr;
        CDatenBaustein* daten = liste != nullptr && block != nullptr && liste->Find(block) != nullptr
                                    ? AlsDaten(block)
                                    : nullptr;
        if (kontext != nullptr) {
            // The context is emptied first, so with no or several items selected no former element
            // remains in it.
            kontext->Reset(FALSE);
            if (daten != nullptr) {
                kontext->SetElement(daten);
                daten->SelectFirstObject(kontext);
                // The list needs no null test of its own: daten is set only if the block was found
                // in it.
                liste->BeginContextWalk(kontext);
            }
        }
        m_bMarkenZeigen = 1;
    }
    m_pView->Invalidate();
    AktiviereView();
}

void CFilmBar::OnTabSelChange(NMHDR* nm, LRESULT* result) {
    (void)nm;
    TabGewechselt();
    if (result != nullptr) {
        *result = 0;
    }
}

void CFilmBar::TabGewechselt() {
    // When this runs, the tab is already the new one while the list still holds the items of the
    // old one. The selection has to be translated between the tabs before the Refill at the end
    // replaces those items.
    TabBilderSetzen();
    const std::vector<int> auswahl = m_List.GetSelection();
    if (m_pView != nullptr) {
        if (IsStickreihenfolge()) {
            // A selected top-level block is turned into the ids of its parts, which Refill then
            // selects in the stitch order. With several blocks selected nothing is carried over.
            if (auswahl.size() == 1) {
                CDWordArray ids;
                if (CBaustein* block = BlockAt(auswahl.front())) {
                    block->CollectIds(ids);
                }
                SetGespeicherteAuswahl(&ids);
            }
            m_pView->GetMarkierteBausteine()->RemoveAll();
        } else {
            CDWordArray ids;
            CBausteinList* bloecke = m_pView->GetBearbeitungsListe(false);
            CBaustein* erster = auswahl.empty() ? nullptr : BlockAt(auswahl.front());
            // The way back: the selected parts become one block again only if they are exactly the
            // parts of the top-level block that the first of them belongs to.
            CBaustein* oben = erster != nullptr && bloecke != nullptr ? bloecke->FindTopLevelById(erster->GetId())
                                                                     : nullptr;
            if (oben != nullptr) {
                CDWordArray teile;
                oben->CollectIds(teile);
                // Exactly the parts of that top-level block are selected.
                CDWordArray gewaehlt;
                AusgewaehlteIds(gewaehlt);
                bool gleich = true;
                for (INT_PTR j = 0; j < gewaehlt.GetSize() && gleich; ++j) {
                    bool drin = false;
                    for (INT_PTR t = 0; t < teile.GetSize() && !drin; ++t) {
                        drin = teile[t] == gewaehlt[j];
                    }
                    gleich = drin;
                }
                // Counts only those parts that have an item, since the collected ids can include
                // some the stitch order does not list. For a group of parts A, B and C with A and
                // B selected, this gives 3 against 2, and the group is not selected.
                int datenTeile = 0;
                for (INT_PTR t = 0; t < teile.GetSize(); ++t) {
                    for (int k = 0; k < m_List.GetCount(); ++k) {
                        datenTeile += DWORD(CBaustein::GetId(BlockAt(k))) == teile[t] ? 1 : 0;
                    }
                }
                if (gleich && datenTeile == int(gewaehlt.GetSize())) {
                    ids.Add(DWORD(oben->GetId()));
                }
            }
            // Called with an empty array as well, when the parts do not make up a whole block.
            m_pView->SelectBausteineById(&ids, false);
        }
        m_pView->Invalidate();
    }
    // The old tab's selected positions mean nothing for the new items, so they are cleared before
    // Refill sets the new selection.
    m_List.SetSel(-1, FALSE);
    Refill(TRUE);
}

// ---- tips, help and the frame -------------------------------------------------------

UINT CFilmBar::TipAt(CPoint point) const {
    CRect tabs;
    m_Tabs.GetWindowRect(&tabs);
    ScreenToClient(&tabs);
    if (tabs.PtInRect(point)) {
        const CPoint imTab(point.x - tabs.left, point.y - tabs.top);
        for (int tab = 0; tab < 2; ++tab) {
            CRect reiter;
            if (m_Tabs.GetItemRect(tab, &reiter) && reiter.PtInRect(imTab)) {
                return tab == 0 ? kTipBlockauswahl : kTipStickreihenfolge;
            }
        }
        return 0;
    }
    CRect liste;
    m_List.GetWindowRect(&liste);
    ScreenToClient(&liste);
    if (!liste.PtInRect(point)) {
        return 0;
    }
    const CPoint imListe(point.x - liste.left, point.y - liste.top);
    BOOL aussen = FALSE;
    const int index = int(m_List.ItemFromPoint(imListe, aussen));
    CRect item;
    if (aussen || m_List.GetItemRect(index, &item) == LB_ERR) {
        return 0;
    }
    const CPoint imItem(imListe.x - item.left, imListe.y - item.top);
    // Only a point past the strip in both directions is in the thumbnail; the icon row and the
    // number column go on to SymbolAt, which finds nothing in the latter.
    if (imItem.x > kSymbolZeile && imItem.y > kSymbolZeile) {
        return 0;  // the thumbnail has no tip
    }
    switch (SymbolAt(imItem, BlockAt(index))) {
    case kSichtbarkeit:
        return kTipSichtbar;
    case kFadenschneiden:
        return kTipFadenschneiden;
    case kStop:
        return kTipStop;
    case kNadel:
        return kTipNadel;
    case kGruppierung:
        return m_bKeineGruppe ? 0 : kTipGruppe;
    default:
        return 0;
    }
}

INT_PTR CFilmBar::OnToolHitTest(CPoint point, TOOLINFO* ti) const {
    const UINT tip = TipAt(point);
    // -1 tells the framework that there is no tool here; 0 could be taken for a valid one.
    if (tip == 0) {
        return -1;
    }
    if (ti != nullptr) {
        ti->hwnd = m_hWnd;
        ti->uId = tip;
        // A small area around the pointer instead of the whole icon, so that moving on by more
        // than two pixels leads to a new test.
        ti->rect = CRect(point.x - 2, point.y - 2, point.x + 2, point.y + 2);
        const CString text = LoadResourceString(tip).Left(80);
        // The text has to be a copy on the heap, because the CString ends with this block; the
        // copy passes to the caller.
        ti->lpszText = strdup(text);
    }
    return INT_PTR(tip);
}

LRESULT CFilmBar::OnHelpHitTest(WPARAM, LPARAM) {
    return LRESULT(kHilfeFilm);
}

void CFilmBar::OnNcLButtonUp(UINT hitTest, CPoint point) {
    // The close button runs the main window's own command for the strip and skips the base class,
    // so that the frame, which owns that command, does the switching.
    if (hitTest == HTCLOSE) {
        if (CWnd* rahmen = AfxGetMainWnd()) {
            rahmen->SendMessage(WM_COMMAND, ID_FILM, 0);
        }
        return;
    }
    CSizingControlBar::OnNcLButtonUp(hitTest, point);
}

// Draws the title where the grip would be while the bar is docked: upright text above a vertical
// strip, text turned by 90 degrees beside a horizontal one. A floating bar, or one without a grip,
// is left to the base class.
void CFilmBar::NcPaintGripper(CDC* dc, const CRect& client) {
    if (m_bHasGripper && !IsFloating()) {
        CString titel;
        GetWindowText(titel);
        CFont schrift;
        const bool waagrecht = IsHorzDocked() != FALSE;
        ArialKlein(schrift, waagrecht);
        CFont* alt = dc->SelectObject(&schrift);
        const int modus = dc->SetBkMode(TRANSPARENT);
        const COLORREF farbe = dc->SetTextColor(GetSysColor(COLOR_BTNTEXT));
        const UINT ausrichtung = dc->SetTextAlign(TA_BOTTOM);
        if (waagrecht) {
            dc->TextOut(client.left - m_cyGripper + 2 + 10, client.bottom, titel);
        } else {
            dc->TextOut(client.left + 2, client.top - 1, titel);
        }
        // All settings are put back because the device context belongs to the caller, and the font
        // is deselected before it is destroyed at the end of the block.
        dc->SetTextAlign(ausrichtung);
        dc->SetTextColor(farbe);
        dc->SetBkMode(modus);
        dc->SelectObject(alt);
        return;  // the title in place of the grip lines, which would strike it through
    }
    CSizingControlBar::NcPaintGripper(dc, client);
}
