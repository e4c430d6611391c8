// The main frame's stored placement and bar layout, its caption and the
// texts of its undo and redo menu items.

#include <cstdlib>
#include <set>

#include "app/MainFrame.h"
#include "app/ProgrammResourcen.h"
#include "document/EditDoc.h"
#include "platform/core/Profile.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/app/Menu.h"
#include "platform/ui/bars/DockState.h"
#include "shell/handshake/QemHandshake.h"
#include "shell/helpers/ScreenHelpers.h"
#include "shell/welcome/VersionTexts.h"

namespace {

constexpr const char* kStandardGroesse = "50 50 590 430";

}  // namespace

RECT LeseFensterRechteck(const std::string& text) {
    // Kept to what a screen can hold, so that the width and height the
    // placement takes from it cannot overflow.
    int values[4] = {0, 0, 0, 0};
    const char* p = text.c_str();
    for (int& value : values) {
        char* end = nullptr;
        const long long v = std::strtoll(p, &end, 10);
        if (end == p) {
            break;
        }
        value = BegrenzteKoordinate(v);
        p = end;
    }
    return RECT{values[0], values[1], values[2], values[3]};
}

namespace {

bool HasBars(const CControlBarInfo& info) {
    for (INT_PTR i = 0; i < info.m_arrBarID.GetSize(); ++i) {
        if (info.m_arrBarID[i] != nullptr) {
            return true;
        }
    }
    return false;
}

}  // namespace

void CMainFrame::LoadWindowState() {
    LoadPlacement();
    if (!LoadDockLayout()) {
        ArrangeDefaultBarRows();  // the user arranged nothing yet
    }
    if (GetProfileInt(kEinstellungen, "GrosseToolbarButtons", 0) != 0) {
        CBasisToolBar::SetLargeButtons(true);
    }
    m_wndToolBar.m_nMRUWidth = kEineZeile;
    if (m_pParaBar != nullptr) {
        m_pParaBar->m_nMRUWidth = kEineZeile;
    }
    ReloadBarBitmaps();
    if (m_pParaBar != nullptr) {
        m_pParaBar->UpdateFromSelection();
    }
    RecalcLayout();
}

void CMainFrame::LoadPlacement() {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof(placement);
    if (QemHandshake()) {
        placement.rcNormalPosition = RECT{0, 0, kEingebettetBreite, kEingebettetHoehe};
        placement.showCmd = SW_SHOWNORMAL;
    } else {
        placement.rcNormalPosition =
            LeseFensterRechteck(GetProfileString(kEinstellungen, "MainWindowSize", kStandardGroesse));
        placement.showCmd = GetProfileInt(kEinstellungen, "MainWindowMaximized", 0) != 0
                                ? SW_SHOWMAXIMIZED
                                : SW_SHOWNORMAL;
    }
    SetWindowPlacement(&placement);
}

bool CMainFrame::LoadDockLayout() {
    CDockState state;
    state.LoadState(kControlbars);
    if (state.m_arrBarInfo.GetSize() == 0) {
        return false;
    }
    CleanDockState(state);
    SetDockState(state);
    return true;
}

// Creation docks each bar in a row of its own, five rows and the film strip
// above the design. Two rows hold them: the main tool bar with the
// parameter bar, which has the rest of that row to grow into whichever
// mode's bar it becomes (the last of its row, it pushes no bar aside), and
// the three palettes with the film strip.
void CMainFrame::ArrangeDefaultBarRows() {
    auto* top = dynamic_cast<CDockBar*>(GetDlgItem(int(AFX_IDW_DOCKBAR_TOP)));
    if (top == nullptr) {
        return;
    }
    auto dockedTop = [top](const CControlBar* bar) { return bar != nullptr && bar->m_pDockBar == top; };
    if (dockedTop(&m_wndToolBar) && dockedTop(m_pParaBar.get())) {
        top->JoinRow(m_pParaBar.get(), &m_wndToolBar);
    }
    CControlBar* previous = &m_wndPalette[0];
    for (CControlBar* bar : {static_cast<CControlBar*>(&m_wndPalette[1]), static_cast<CControlBar*>(&m_wndPalette[2]),
                             static_cast<CControlBar*>(GetFilmBarWindow())}) {
        if (dockedTop(previous) && dockedTop(bar)) {
            top->JoinRow(bar, previous);
            previous = bar;
        }
    }
    RecalcLayout();
}

void CMainFrame::CleanDockState(CDockState& state) {
    std::set<UINT> floatingBars;
    for (INT_PTR i = 0; i < state.m_arrBarInfo.GetSize();) {
        auto* info = static_cast<CControlBarInfo*>(state.m_arrBarInfo[i]);
        bool drop = info == nullptr || info->m_nBarID == 0;
        if (!drop && info->m_bFloating && info->m_bDockBar) {
            // A bar lives in one floating frame only.
            for (INT_PTR b = 0; b < info->m_arrBarID.GetSize() && !drop; ++b) {
                const UINT id = UINT(reinterpret_cast<UINT_PTR>(info->m_arrBarID[b]));
                drop = id != 0 && floatingBars.count(id) != 0;
            }
            if (!drop) {
                for (INT_PTR b = 0; b < info->m_arrBarID.GetSize(); ++b) {
                    floatingBars.insert(UINT(reinterpret_cast<UINT_PTR>(info->m_arrBarID[b])));
                }
            }
        } else if (!drop && info->m_bDocking) {
            CControlBar* bar = GetControlBar(info->m_nBarID);
            drop = bar == nullptr || (bar->m_pDockContext == nullptr && !bar->IsDockBar());
        } else if (!drop) {
            drop = !HasBars(*info);
        }
        if (drop) {
            delete info;
            state.m_arrBarInfo.RemoveAt(i);
        } else {
            ++i;
        }
    }
}

void CMainFrame::ReloadBarBitmaps() {
    m_wndToolBar.ReloadButtonBitmap();
    if (m_pParaBar != nullptr) {
        m_pParaBar->ReloadButtonBitmap();
    }
    for (int i = 0; i < 3; ++i) {
        m_wndPalette[i].ReloadButtonBitmap();
        m_wndPopup[i].ReloadButtonBitmap();
        m_wndPalette[i].SetColumns(m_wndPalette[i].GetColumns());
        m_wndPopup[i].SetColumns(m_wndPopup[i].GetColumns());
    }
}

void CMainFrame::OnUpdateFrameTitle(BOOL bAddToTitle) {
    if ((m_dwFrameStyle & FWS_ADDTOTITLE) == 0) {
        return;
    }
    // The resource's "V" stands where the version goes.
    if (m_strTitle.GetLength() >= 2 && m_strTitle.Right(1) == "V") {
        m_strTitle = m_strTitle.Left(m_strTitle.GetLength() - 2);
    }
    CString text = m_strTitle;
    const CString version = GetProgramVersionText();
    if (!version.IsEmpty()) {
        text += " ";
        text += version;
    }
    CMDIChildWnd* child = MDIGetActive();
    CDocument* doc = nullptr;
    if (bAddToTitle && child != nullptr) {
        doc = CFrameWnd::GetActiveDocument();
        if (doc == nullptr) {
            doc = child->GetActiveDocument();
        }
    }
    if (doc != nullptr) {
        text += " - ";
        text += doc->GetTitle();
        if (child->m_nWindow > 0) {
            text.AppendFormat(":%d", child->m_nWindow);
        }
        if (auto* design = dynamic_cast<CEdit_Doc*>(doc)) {
            static constexpr UINT kArtNamen[] = {IDS_BAENDCHEN, IDS_BORDUERE, IDS_EINZELMOTIV};
            const int art = design->GetSchablonenArt();
            if (art >= 1 && art <= 3) {
                text.AppendFormat(" [%s:%s]", static_cast<LPCTSTR>(LoadResourceString(kArtNamen[art - 1])),
                                  static_cast<LPCTSTR>(design->GetSchablonenName()));
            }
        }
        if (doc->IsModified()) {
            text += " *";
        }
    }
    CString current;
    GetWindowText(current);
    if (current != text) {
        SetWindowText(text);
    }
}

namespace {

void ReplaceMenuText(HMENU menu, UINT id, const CString& text) {
    if (menu != nullptr) {
        ::ModifyMenu(menu, id, MF_BYCOMMAND | MF_STRING, id, text);
    }
}

}  // namespace

void CMainFrame::SetUndoText(const CString& name) {
    if (name == m_strLastUndo) {
        return;
    }
    m_strLastUndo = name;
    ReplaceMenuText(::GetMenu(m_hWnd), ID_EDIT_UNDO, m_strUndoPrefix + ": " + name + m_strUndoTaste);
}

void CMainFrame::MeldeUndoText(BOOL redo, const CString& name) {
    if (CMainFrame* frame = GetMainFrame()) {
        if (redo) {
            frame->SetRedoText(name);
        } else {
            frame->SetUndoText(name);
        }
    }
}

void CMainFrame::SetRedoText(const CString& name) {
    if (name == m_strLastRedo) {
        return;
    }
    m_strLastRedo = name;
    ReplaceMenuText(::GetMenu(m_hWnd), ID_EDIT_REDO, m_strRedoPrefix + ": " + name + m_strRedoTaste);
}
