// The parameter bar and the tool palettes of the editing modes: switching
// by mode and input tool, replacing the parameter bar in its place, the
// popup palettes at a point, Layout > Parameter, large buttons and the
// start and end marks on the main tool bar.

#include <algorithm>
#include <vector>

#include "app/MainFrame.h"
#include "app/PalettenSaetze.h"
#include "app/ProgrammResourcen.h"
#include "app/QuilletApp.h"
#include "bars/textbar/TextParaBar.h"
#include "document/EditDoc.h"
#include "model/EingabeView.h"
#include "platform/gdi/DC.h"
#include "platform/ui/WindowStyles.h"
#include "views/ActiveView.h"
#include "views/edit/EditView.h"

namespace {

// Input tools of stitch-data editing.
bool IstEingabeWerkzeug(int mode) {
    switch (mode) {
    case 32798: case 32801: case 32820: case 32826: case 32865: case 33077:
        return true;
    default:
        return false;
    }
}

// The mode palettes' columns: three for the long tool sets.
BYTE PopupSpalten(int tool) {
    return tool == 32801 || tool == 33077 ? 3 : 2;
}

// Where the marks of positions 1 to 9 stand inside the start-and-end image.
constexpr POINT kMarkenOrte[9] = {{1, 1}, {6, 1}, {11, 1}, {1, 6}, {6, 6},
                                  {11, 6}, {1, 11}, {6, 11}, {11, 11}};
constexpr int kMarkenGroesse = 3;
constexpr COLORREF kMagenta = RGB(255, 0, 255);
constexpr COLORREF kGruen = RGB(0, 255, 0);
constexpr COLORREF kRot = RGB(255, 0, 0);

void ZeichneMarke(CDC& dc, CPoint origin, int position, COLORREF colour) {
    if (position < 1 || position > 9) {
        return;
    }
    const POINT at = kMarkenOrte[position - 1];
    dc.FillSolidRect(origin.x + at.x, origin.y + at.y, kMarkenGroesse, kMarkenGroesse, colour);
}

bool (*s_modusLookup)(int& mode) = nullptr;

}  // namespace

void SetAktiverModusLookup(bool (*lookup)(int& mode)) {
    s_modusLookup = lookup;
}

void CMainFrame::SwitchParaBar(int mode, int /*editType*/, int x, int y) {
    const CQuilletApp* app = GetQuilletApp();
    if ((app != nullptr && app->IsStartAborted()) || IsIconic() || m_pParaBar == nullptr) {
        return;
    }
    KeepBarsOnScreen();
    if (m_nPalettesShown == 0) {
        HideForPalettesOff();
    } else if (mode != 0 && !m_pParaBar->IsVisible()) {
        ShowParaBarAgain();
    }
    EndPopupWhenClosed();
    const bool popup = x >= 0 && y >= 0;
    auto popUp = [&] {
        if (popup) {
            ShowPopupPalettes(x, y, true);
        }
    };
    ParaBarArt art = m_eParaBarArt;
    if (mode == 0) {
        for (CDockToolBar& palette : m_wndPalette) {
            ShowOrHide(palette, false);
        }
        ShowOrHide(*m_pParaBar, false);
        popUp();
        RecalcTwice();
        return;
    }
    if (IstEingabeWerkzeug(mode)) {
        if (art != ParaBarArt::Prog) {
            ReplaceParaBar(32836);
        }
        popUp();
        SetModeSet(WerkzeugSatz(mode), PopupSpalten(mode), mode != 32865);
    } else if (mode == 32835 || mode == 33265) {
        popUp();
        if (art != ParaBarArt::Baustein) {
            ReplaceParaBar(mode);
        }
        m_pParaBar->SetModeFromSelection();
        const CEdit_View* view = GetActiveEditView();
        if (view != nullptr && view->GetEditLevel() == kEbeneZeichnung) {
            SetModeSet(ZeichenlinienSatz(), 0, false);
        } else {
            SetModeSet(StandardSatz(), 2, false);
        }
    } else if (mode == 32838) {
        popUp();
        if (art != ParaBarArt::Text) {
            ReplaceParaBar(mode);
        }
        // Every switch to the text tool, also from one design to another:
        // a design with an initial machine state takes repeat patterns.
        if (auto* textBar = dynamic_cast<CTextParaBar*>(m_pParaBar.get())) {
            const auto* view = dynamic_cast<const CVuqView*>(GetActiveVuqView());
            CEdit_Doc* doc = view != nullptr ? view->GetEditDoc() : nullptr;
            textBar->SetRapportModus(doc != nullptr && !doc->IsOhneAnfangszustand());
        }
        SetModeSet(StandardSatz(), 0, false);
    } else if (mode == 32989) {
        if (art != ParaBarArt::Helpline) {
            ReplaceParaBar(mode);
        }
        popUp();
        SetModeSet(ZeichenlinienSatz(), 0, false);
    } else if (mode == 33202) {
        if (art != ParaBarArt::AlphEdit) {
            ReplaceParaBar(mode);
        }
        popUp();
        SetModeSet(AlphabetSatz(), 0, false);
    }
    RecalcLayout();
}

void CMainFrame::KeepBarsOnScreen() {
    m_wndToolBar.KeepOnScreen();
    m_pParaBar->KeepOnScreen();
    for (CDockToolBar& palette : m_wndPalette) {
        palette.KeepOnScreen();
    }
}

// Layout > Parameter is off: the palettes and the parameter bar go, each
// remembering where it stood.
void CMainFrame::HideForPalettesOff() {
    for (CDockToolBar& palette : m_wndPalette) {
        if (palette.IsVisible()) {
            palette.SavePlacement();
            palette.ShowBar(SW_HIDE);
        }
    }
    if (m_pParaBar->IsVisible()) {
        m_pParaBar->SaveBarPosition(m_pParaBar.get());
        m_pParaBar->ShowBar(m_pParaBar.get(), SW_HIDE);
    }
}

// The hidden parameter bar comes back in its place; the palettes of its
// dock row come back around it in their order.
void CMainFrame::ShowParaBarAgain() {
    const BarPlacement position = m_pParaBar->GetBarPosition();
    const bool docked = position.bDocked != 0;
    std::vector<CDockToolBar*> row;
    if (docked) {
        for (CDockToolBar& palette : m_wndPalette) {
            if (palette.GetPlacement().bDocked != 0 && palette.GetPlacement().pDockBar == position.pDockBar) {
                row.push_back(&palette);
                palette.FloatAt(kAusDemWeg, kAusDemWeg);
            }
        }
        FloatControlBar(m_pParaBar.get(), CPoint(kAusDemWeg, kAusDemWeg), CBRS_ALIGN_TOP);
    }
    m_pParaBar->ShowBar(m_pParaBar.get(), SW_SHOW);
    for (CDockToolBar& palette : m_wndPalette) {
        if (!m_bPopupShown || !palette.IsFloating()) {
            palette.ShowBar(SW_SHOW);
        }
    }
    if (!docked) {
        if (position.HasPosition()) {
            m_pParaBar->RestoreBarPosition(m_pParaBar.get());
        }
        return;
    }
    for (CDockToolBar* palette : row) {
        if (palette->GetPlacement().y < position.y) {
            palette->RestorePlacement();
        }
    }
    m_pParaBar->RestoreBarPosition(m_pParaBar.get());
    for (CDockToolBar* palette : row) {
        if (palette->GetPlacement().y >= position.y) {
            palette->RestorePlacement();
        }
    }
}

// A popup palette that was closed or put back ends the popup of all three.
void CMainFrame::EndPopupWhenClosed() {
    if (!m_bPopupShown) {
        return;
    }
    for (int i = 0; i < 3; ++i) {
        if (i == 1 && !m_bPopupWithSecond) {
            continue;
        }
        CPopupToolBar& popup = m_wndPopup[i];
        const BarPlacement& remembered = popup.GetPlacement();
        CRect rect;
        if (CFrameWnd* frame = GetFloatingFrameOf(popup)) {
            frame->GetWindowRect(&rect);
        }
        const bool back = remembered.HasPosition() && rect.TopLeft() == CPoint(remembered.x, remembered.y);
        if (!popup.IsVisible() || back) {
            RetractPopupPalettes();
            return;
        }
    }
}

void CMainFrame::SetModeSet(const ButtonSatz& set, int popupColumns, bool hideDisabled) {
    m_wndPalette[0].SetButtonSet(set.ids, set.images, set.count);
    m_wndPopup[0].SetButtonSet(set.ids, set.images, set.count);
    m_wndPalette[0].SetHideDisabled(hideDisabled);
    m_wndPopup[0].SetHideDisabled(false);
    if (popupColumns > 0) {
        ApplyPopupColumns(BYTE(popupColumns));
    }
}

bool CMainFrame::ApplyPopupColumns(BYTE columns) {
    const bool changed = m_wndPopup[0].SetColumns(columns);
    if (changed && m_bPopupShown) {
        ShowPopupPalettes(m_ptPopup.x, m_ptPopup.y, m_bPopupWithSecond);
    }
    return changed;
}

void CMainFrame::ShowOrHide(CControlBar& bar, bool show) {
    if (bar.IsVisible() != (show ? TRUE : FALSE)) {
        ShowControlBar(&bar, show ? TRUE : FALSE, FALSE);
    }
}

void CMainFrame::RecalcTwice() {
    RecalcLayout();
    RecalcLayout();
}

bool CMainFrame::CreateParaBar(int mode) {
    ParaBarArt art = ParaBarArt::Prog;
    if (!ParaBarArtOfMode(mode, art)) {
        return false;
    }
    std::unique_ptr<CParaBar> bar(NewParaBar(art));
    if (bar == nullptr || !bar->CreateControls(this)) {
        if (bar != nullptr && ::IsWindow(bar->m_hWnd)) {
            bar->DestroyWindow();
        }
        return false;
    }
    bar->m_nMRUWidth = kEineZeile;
    // Not yet docked or floating: it must not take a place in the layout,
    // which would move the dock rows under the remembered rectangles.
    if (bar->m_pDockBar == nullptr) {
        bar->ShowWindow(SW_HIDE);
    }
    m_pVorherigeParaBar = std::move(m_pParaBar);
    m_pParaBar = std::move(bar);
    m_eParaBarArt = art;
    return true;
}

void CMainFrame::DeleteVorherigeParaBar() {
    if (m_pVorherigeParaBar != nullptr && ::IsWindow(m_pVorherigeParaBar->m_hWnd)) {
        m_pVorherigeParaBar->DestroyWindow();
    }
    m_pVorherigeParaBar.reset();
}

void CMainFrame::ReplaceParaBar(int mode) {
    CParaBar* old = m_pParaBar.get();
    if (old == nullptr) {
        if (CreateParaBar(mode)) {
            DockControlBar(m_pParaBar.get());
            ShowOrHide(*m_pParaBar, true);
        }
        return;
    }
    if (old->IsFloating()) {
        CRect corner;
        if (CFrameWnd* frame = GetFloatingFrameOf(*old)) {
            frame->GetWindowRect(&corner);
        }
        if (!CreateParaBar(mode)) {
            return;
        }
        m_pParaBar->ReloadButtonBitmap();
        FloatControlBar(m_pParaBar.get(), corner.TopLeft(), CBRS_ALIGN_TOP);
        ShowOrHide(*m_pParaBar, m_nPalettesShown != 0);
        DeleteVorherigeParaBar();
        return;
    }
    ReplaceDockedParaBar(mode);
}

// The bars after the parameter bar in its dock row keep their places: the
// ones below it float away for a moment and come back in their order.
void CMainFrame::ReplaceDockedParaBar(int mode) {
    CParaBar* old = m_pParaBar.get();
    CDockBar* dockBar = old->m_pDockBar;
    CRect oldRect;
    old->GetWindowRect(&oldRect);
    CRect toolRect;
    m_wndToolBar.GetWindowRect(&toolRect);
    if (m_nPalettesShown != 0) {
        for (CDockToolBar& palette : m_wndPalette) {
            palette.SavePlacement();
        }
    }
    // Only the bars after it in its own row can be pushed about; the other
    // rows keep their bars and their order without moving.
    const std::vector<CControlBar*> row = dockBar->GetRowOf(old);
    auto after = std::find(row.begin(), row.end(), old);
    auto inRowAfter = [&](const CControlBar* bar) { return std::find(after, row.end(), bar) != row.end(); };
    const bool toolMarked = !m_wndToolBar.IsFloating() && m_wndToolBar.m_pDockBar == dockBar &&
                            toolRect.top > oldRect.top && inRowAfter(&m_wndToolBar);
    std::vector<CDockToolBar*> marked;
    for (CDockToolBar& palette : m_wndPalette) {
        const BarPlacement& p = palette.GetPlacement();
        if (!palette.IsFloating() && p.bDocked != 0 && p.pDockBar == dockBar && p.y > oldRect.top &&
            inRowAfter(&palette)) {
            marked.push_back(&palette);
        }
    }
    if (!CreateParaBar(mode)) {
        return;
    }
    m_pParaBar->ReloadButtonBitmap();
    m_pParaBar->SaveBarPosition(old);
    for (CDockToolBar* palette : marked) {
        palette->FloatAt(kAusDemWeg, kAusDemWeg);
    }
    if (toolMarked) {
        FloatControlBar(&m_wndToolBar, CPoint(kAusDemWeg, kAusDemWeg), CBRS_ALIGN_TOP);
    }
    // Docked in the old bar's place in its row while the old one still holds
    // it (also when it is hidden and its rectangle tells nothing); then the
    // old one goes.
    dockBar->DockInPlaceOf(m_pParaBar.get(), old);
    DeleteVorherigeParaBar();
    RecalcLayout();
    ShowOrHide(*m_pParaBar, m_nPalettesShown != 0);
    if (toolMarked) {
        for (CDockToolBar* palette : marked) {
            if (palette->GetPlacement().y < toolRect.top) {
                palette->RestorePlacement();
            }
        }
        DockControlBar(&m_wndToolBar, dockBar, &toolRect);
    }
    for (CDockToolBar* palette : marked) {
        if (!toolMarked || palette->GetPlacement().y >= toolRect.top) {
            palette->RestorePlacement();
        }
    }
}

void CMainFrame::ShowPopupPalettes(int x, int y, bool withSecond) {
    m_ptPopup = CPoint(x, y);
    for (int i = 0; i < 3; ++i) {
        if ((i != 1 || withSecond) && m_wndPalette[i].IsFloating()) {
            m_wndPalette[i].ShowBar(SW_HIDE);
        }
    }
    m_bPopupShown = true;
    m_bPopupWithSecond = withSecond;
    const DWORD mode = LM_HORZ | LM_MRUWIDTH;
    const CSize first = m_wndPopup[0].CalcDynamicLayout(-1, mode);
    const CSize second = m_wndPopup[1].CalcDynamicLayout(-1, mode);
    // The floating frame's size around a client area of the first palette's.
    CSize frameSize = first;
    if (CFrameWnd* frame = GetFloatingFrameOf(m_wndPopup[2])) {
        CRect window;
        CRect client;
        frame->GetWindowRect(&window);
        frame->GetClientRect(&client);
        frameSize += CSize(window.Width() - client.Width(), window.Height() - client.Height());
    }
    const int e = (frameSize.cx - first.cx) / 2 + first.cx / 2;
    const int top = y + first.cy - frameSize.cy - first.cy / 2 + 2;
    m_wndPopup[0].PopupAt(x - e, top);
    if (withSecond) {
        m_wndPopup[1].PopupAt(x - e + first.cx + 2, top);
        m_wndPopup[2].PopupAt(x - e + first.cx + second.cx + 4, top);
    } else {
        m_wndPopup[2].PopupAt(x - e + first.cx + 2, top);
    }
    OrderPopupFrames(withSecond);
}

void CMainFrame::RetractPopupPalettes() {
    if (!m_bPopupShown) {
        return;
    }
    for (CPopupToolBar& popup : m_wndPopup) {
        popup.HidePopup();
    }
    if (m_nPalettesShown != 0) {
        for (CDockToolBar& palette : m_wndPalette) {
            if (palette.IsFloating()) {
                palette.ShowBar(SW_SHOW);
            }
        }
    }
    m_bPopupShown = false;
}

void CMainFrame::SetZoomButton(int index, UINT command, int image) {
    SetZoomSatzButton(index, command, image);
    for (CDockToolBar* bar : {static_cast<CDockToolBar*>(&m_wndPalette[2]),
                              static_cast<CDockToolBar*>(&m_wndPopup[2])}) {
        if (index >= 0 && index < bar->GetCount()) {
            bar->SetButtonInfo(index, command, TBBS_BUTTON, image);
        }
    }
    m_wndPopup[2].SetColumns(1);
}

void CMainFrame::SetTrennButton(UINT command, int image) {
    for (CDockToolBar* bar : {static_cast<CDockToolBar*>(&m_wndPalette[0]),
                              static_cast<CDockToolBar*>(&m_wndPopup[0])}) {
        int index = bar->CommandToIndex(kCmdObjektAuftrennen);
        if (index < 0) {
            index = bar->CommandToIndex(kCmdObjektVerbinden);
        }
        if (index >= 0 && bar->GetItemID(index) != command) {
            bar->SetButtonInfo(index, command, TBBS_BUTTON, image);
        }
    }
}

void CMainFrame::ShowStartEndMarks(int first, int second) {
    first &= 0xF;
    second &= 0xF;
    if (WORD(first) == m_nStartMark && WORD(second) == m_nEndMark) {
        return;
    }
    CBitmap bitmap;
    CPoint offset;
    if (!m_wndToolBar.BuildButtonBitmap(bitmap, &offset)) {
        return;
    }
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* old = dc.SelectObject(&bitmap);
    const CPoint origin(kStartEndImage * CBasisToolBar::kImageWidth + offset.x, offset.y);
    if (first == second) {
        ZeichneMarke(dc, origin, first, kMagenta);
    } else {
        ZeichneMarke(dc, origin, first, kGruen);
        ZeichneMarke(dc, origin, second, kRot);
    }
    dc.SelectObject(old);
    if (m_wndToolBar.SetBitmap(static_cast<HBITMAP>(bitmap.GetSafeHandle()))) {
        bitmap.Detach();
    }
    m_wndToolBar.Invalidate();
    m_nStartMark = WORD(first);
    m_nEndMark = WORD(second);
}

// ---- Layout > Parameter and large buttons

bool CMainFrame::ActiveViewMode(int& mode) const {
    if (GetActiveVuqView() == nullptr) {
        mode = 0;
        return true;
    }
    return s_modusLookup != nullptr && s_modusLookup(mode);
}

void CMainFrame::OnLayoutParameter() {
    m_nPalettesShown = m_nPalettesShown != 0 ? 0 : 1;
    int mode = 0;
    if (ActiveViewMode(mode)) {
        SwitchParaBar(mode, 0, -1, -1);
    }
    RecalcLayout();
}

void CMainFrame::OnUpdateLayoutParameter(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_nPalettesShown != 0 ? 1 : 0);
}

void CMainFrame::OnGrosseButtons() {
    CBasisToolBar::SetLargeButtons(!CBasisToolBar::IsLargeButtons());
    m_wndToolBar.ReloadButtonBitmap();
    m_pParaBar->ReloadButtonBitmap();
    for (CDockToolBar& palette : m_wndPalette) {
        palette.ReloadButtonBitmap();
        palette.SetColumns(palette.GetColumns());
    }
    m_pParaBar->UpdateFromSelection();
    if (m_bPopupShown) {
        for (CPopupToolBar& popup : m_wndPopup) {
            popup.FloatAt(kAusDemWeg, kAusDemWeg);
            popup.ReloadButtonBitmap();
        }
        ShowPopupPalettes(m_ptPopup.x, m_ptPopup.y, m_bPopupWithSecond);
    } else {
        for (CPopupToolBar& popup : m_wndPopup) {
            popup.ReloadButtonBitmap();
        }
    }
    RecalcLayout();
}

void CMainFrame::OnUpdateGrosseButtons(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(CBasisToolBar::IsLargeButtons() ? 1 : 0);
}
