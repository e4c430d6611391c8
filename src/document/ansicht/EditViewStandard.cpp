// The least of the design view's editing side: the edit mode and level,
// the selection, the input context and the input context's window side.
// The editing view's own operations replace what answers "nothing done"
// here; the program can open and show designs with it already.

#include "document/ansicht/EditView.h"

#include "document/EditDoc.h"
#include "model/EingabeKontext.h"
#include "model/blocks/Baustein.h"
#include "platform/core/WordArrays.h"
#include "document/undo/UndoManager.h"
#include "platform/ui/Input.h"
#include "platform/ui/app/CmdUI.h"

IMPLEMENT_DYNCREATE(CEdit_View, CVuqView)

namespace {

constexpr UINT kCmdStartEndMarke = 32953;
constexpr UINT kCmdAlleBausteine = 32831;
constexpr UINT kCmdGewaehlteObjekte = 32840;
constexpr UINT kCmdRueckgaengig = 32779;
constexpr UINT kCmdWiederherstellen = 33146;

// One receiver for all design views, told the undo and redo names; null while none is set.
CEdit_View::UndoTextFn g_UndoTextMelder = nullptr;

}  // namespace

BEGIN_MESSAGE_MAP(CEdit_View, CVuqView)
    ON_WM_PAINT()
    ON_WM_DESTROY()
    ON_MESSAGE(kMsgMausPosition, &CEdit_View::OnMausPosition)
    ON_MESSAGE(kMsgSticheBerechnen, &CEdit_View::OnRecalcStitches)
    ON_COMMAND(kCmdStartEndMarke, &CEdit_View::OnStartEndMarke)
    ON_UPDATE_COMMAND_UI(kCmdStartEndMarke, &CEdit_View::OnUpdateStartEndMarke)
    ON_COMMAND(kCmdRueckgaengig, &CEdit_View::OnRueckgaengig)
    ON_UPDATE_COMMAND_UI(kCmdRueckgaengig, &CEdit_View::OnUpdateRueckgaengig)
    ON_COMMAND(kCmdWiederherstellen, &CEdit_View::OnWiederherstellen)
    ON_UPDATE_COMMAND_UI(kCmdWiederherstellen, &CEdit_View::OnUpdateWiederherstellen)
    ON_COMMAND(kCmdAlleBausteine, &CEdit_View::OnAlleBausteine)
    ON_UPDATE_COMMAND_UI(kCmdAlleBausteine, &CEdit_View::OnUpdateAlleBausteine)
    ON_COMMAND(kCmdGewaehlteObjekte, &CEdit_View::OnGewaehlteObjekte)
    ON_UPDATE_COMMAND_UI(kCmdGewaehlteObjekte, &CEdit_View::OnUpdateGewaehlteObjekte)
END_MESSAGE_MAP()


CEdit_View::CEdit_View() = default;

CEdit_View::~CEdit_View() {
    // The selection only refers to blocks that the design's lists own, so emptying it deletes none
    // of them.
    m_Markiert.RemoveAll();
}

// Only stores tool and level; neither the selection nor the display changes here. GetEditList
// reads both at its next call.
void CEdit_View::SwitchEditMode(int toolCmd, int level) {
    SetToolCmd(toolCmd);
    m_nEditLevel = level;
}

BOOL CEdit_View::IsStichModus() const {
    return GetToolCmd().toolCmd == kWerkzeugStich;
}

BOOL CEdit_View::IsKoordinatenModus() const {
    return GetToolCmd().toolCmd == kWerkzeugKoordinaten;
}

CBausteinList* CEdit_View::GetEditList(bool stitchOrder) {
    if (stitchOrder) {
        return GetStickreihenfolge();
    }
    // The drawing tool is tested before the level, so tool 32989 at level 1 still gives the
    // drawing and not the template pictures. A level other than 1 or 2 ends at the design blocks.
    if (GetToolCmd().toolCmd == kWerkzeugZeichnung || m_nEditLevel == kEbeneZeichnung) {
        return GetZeichnung();
    }
    return m_nEditLevel == kEbeneVorlagebilder ? GetVorlagebilder() : GetBausteine();
}

CEingabeKontext* CEdit_View::GetEingabeKontext() {
    // Made at the first call and kept for the view's life. It takes the document's initial state
    // as found then; a context made without a document is not rebuilt when one appears later.
    if (!m_pEingabeKontext) {
        CEdit_Doc* doc = GetEditDoc();
        m_pEingabeKontext = std::make_unique<CEingabeKontext>(
            doc == nullptr ? nullptr : &doc->GetAnfangszustand());
        m_pEingabeKontext->SetView(this);
    }
    return m_pEingabeKontext.get();
}

void CEdit_View::ShowZeichnung(bool show) {
    // Redraws only on a real change, so callers may repeat the same state at no cost.
    if (m_bZeichnungAnzeigen != BOOL(show)) {
        m_bZeichnungAnzeigen = show;
        InvalidateDIB(nullptr);
    }
}

void CEdit_View::ShowVorlagebilder(bool show) {
    if (m_bVorlagebilderAnzeigen != BOOL(show)) {
        m_bVorlagebilderAnzeigen = show;
        InvalidateDIB(nullptr);
    }
}

// To be called while the block still exists, since the selection holds a bare pointer to it. Null
// empties the whole selection, as DeselectBaustein reads it that way.
void CEdit_View::ForgetBaustein(CBaustein* block) {
    DeselectBaustein(block);
}

void CEdit_View::SelectBaustein(CBaustein* block, bool add) {
    if (!add) {
        m_Markiert.RemoveAll();
    }
    // A block is listed once and keeps its place: adding A to A, B leaves A, B. Null without add
    // simply leaves the selection empty.
    if (block != nullptr && m_Markiert.Find(block) == nullptr) {
        m_Markiert.AddTail(block);
    }
}

void CEdit_View::DeselectBaustein(CBaustein* block) {
    if (block == nullptr) {
        m_Markiert.RemoveAll();
    } else if (POSITION pos = m_Markiert.Find(block)) {
        m_Markiert.RemoveAt(pos);
    }
}

// The identity stands for a cancelled dialog; centre is left as the caller set it.
CTransform2D CEdit_View::ZerrenAlleDialog(CFloatVect& /*centre*/) {
    return CTransform2D();
}

// ---- the input context's window side -----------------------------------

void CEdit_View::InvalidateView() {
    if (m_hWnd != nullptr) {
        Invalidate(TRUE);
    }
}

void CEdit_View::InvalidateRect(const CRect& rect) {
    if (m_hWnd != nullptr) {
        // Qualified, since this class's own InvalidateRect hides the window's. Unlike
        // InvalidateView it does not erase the background.
        CWnd::InvalidateRect(&rect, FALSE);
    }
}

CRect CEdit_View::LogicalToClient(const CFloatRect& rect) const {
    if (m_hWnd == nullptr) {
        return CRect();
    }
    // The conversion prepares a device context, which is no change of the view.
    auto* self = const_cast<CEdit_View*>(this);
    const CPoint a = self->CDIBSectionView::LogicalToClient(
        CPoint(int(std::lround(rect.Left())), int(std::lround(rect.Top()))));
    const CPoint b = self->CDIBSectionView::LogicalToClient(
        CPoint(int(std::lround(rect.Right())), int(std::lround(rect.Bottom()))));
    // The mapping may turn an axis round and swap the corners: (10, 80) and (40, 20) become left
    // 10, top 20, right 40, bottom 80.
    CRect r(a, b);
    r.NormalizeRect();
    return r;
}

void CEdit_View::StartRefreshTimer() {
    if (m_hWnd != nullptr) {
        // The id is fixed, so calling again restarts the running timer instead of adding a second
        // one.
        SetTimer(kRefreshTimerId, kRefreshTimerMs, nullptr);
    }
}

BOOL CEdit_View::IsCtrlGedrueckt() const {
    // The high bit means the key is down; the low bit is the toggle state and is masked out.
    return (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
}

BOOL CEdit_View::IsAltGedrueckt() const {
    return (::GetKeyState(VK_MENU) & 0x8000) != 0;
}

// ---- editing operations the editing view brings: nothing done here ---------

bool CEdit_View::CanNormieren() {
    return false;
}

// The id list stays untouched along with the design, so callers should go by the return value
// before they read it.
bool CEdit_View::MoveSelection(const CFloatVect&, const CFloatVect&, bool, CDWordArray*) {
    return false;
}

// Null reads as a cancelled dialog.
CBaustein* CEdit_View::ZerrenDialog() {
    return nullptr;
}

bool CEdit_View::DragSelectionHandle(const CFloatVect&, int) {
    return false;
}

bool CEdit_View::DeleteSelection(bool) {
    return false;
}

bool CEdit_View::Paste(CDWordArray*) {
    return false;
}

bool CEdit_View::Duplicate(CDWordArray*) {
    return false;
}

CBaustein* CEdit_View::Gruppieren() {
    return nullptr;
}

bool CEdit_View::GruppeAufloesen(CDWordArray*) {
    return false;
}

bool CEdit_View::WandleInLinien(CDWordArray*, CDWordArray*) {
    return false;
}

bool CEdit_View::SaeubereLinien(int, int, CDWordArray*) {
    return false;
}

// No records are added, which agrees with the answer that no block moved.
bool CEdit_View::Zentrieren(int, const std::array<int32_t, 4>&,
                            std::vector<std::unique_ptr<BausteinTransformRecord>>&) {
    return false;
}

CBausteinList* CEdit_View::GetMarkierteBausteine() {
    // The live list, not a copy: changes made through the pointer change the selection itself.
    return &m_Markiert;
}

int CEdit_View::GetEditLevel() const {
    return m_nEditLevel;
}

// ---- undo and redo from the view ---------------------------------------------

void CEdit_View::SetUndoTextMelder(UndoTextFn melder) {
    // Null switches the reporting off.
    g_UndoTextMelder = melder;
}

void CEdit_View::OnRueckgaengig() {
    Undo();
}

void CEdit_View::OnWiederherstellen() {
    Redo();
}

void CEdit_View::OnUpdateRueckgaengig(CCmdUI* pCmdUI) {
    CUndoManager* undo = GetUndoManager();
    // A missing undo manager counts as nothing to undo, and the name is asked for only when there
    // is a step.
    const bool kann = undo != nullptr && undo->CanUndo();
    pCmdUI->Enable(kann);
    if (g_UndoTextMelder != nullptr) {
        // Reported at every update, with an empty text when nothing can be undone, so that an old
        // name does not stay on show. FALSE marks the undo text, TRUE the redo text.
        g_UndoTextMelder(FALSE, kann ? undo->GetUndoName() : CString());
    }
}

void CEdit_View::OnUpdateWiederherstellen(CCmdUI* pCmdUI) {
    CUndoManager* undo = GetUndoManager();
    // Works as for undo, but asks for the redo step and reports with TRUE.
    const bool kann = undo != nullptr && undo->CanRedo();
    pCmdUI->Enable(kann);
    if (g_UndoTextMelder != nullptr) {
        g_UndoTextMelder(TRUE, kann ? undo->GetRedoName() : CString());
    }
}
