// The help-line editor: its view, snapshot and selection.

#include "views/hilfslinie/HelplineEditor.h"

#include <cmath>

#include "model/blocks/gruppe/Gruppe.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "model/blocks/liste/BausteinList.h"
#include "platform/core/Profile.h"
#include "views/edit/EditView.h"
#include "views/hilfslinie/ZeichenlinienZustand.h"

namespace {

// Block size handed to both lists: how many nodes they allocate at a time, not a limit on their
// length.
constexpr INT_PTR kListenBlock = 10;
constexpr WORD kArtOhnePunkte = 2;

// lround rounds halves away from zero, so 2.5 becomes 3 and -2.5 becomes -3; a plain cast would
// cut both towards zero.
CPoint Gerundet(const CFloatVect& v) {
    return CPoint(LONG(std::lround(v.x)), LONG(std::lround(v.y)));
}

}  // namespace

// A null block gives null, so the result of a failed lookup can be passed in unchecked.
CHelplineBaustein* AlsHelpline(CBaustein* block) {
    return dynamic_cast<CHelplineBaustein*>(block);
}

const CHelplineBaustein* AlsHelpline(const CBaustein* block) {
    return dynamic_cast<const CHelplineBaustein*>(block);
}

CGruppe* AlsGruppe(CBaustein* block) {
    return dynamic_cast<CGruppe*>(block);
}

// The point index starts at -1, while Clear and MakeCurrent set 0; CanSplit refuses both.
CHelplineEditor::CHelplineEditor() : m_Selection(kListenBlock), m_GroupList(kListenBlock) {
    m_nCurrentPoint = -1;
    m_wKind = kArtOhnePunkte;
    // Any non-zero profile value counts as on and is stored as 1; a missing entry means off.
    m_bDrawPoints = BYTE(GetProfileInt("Helplines", "DrawPoints", 0) != 0 ? 1 : 0);
}

// Only the list nodes go; the blocks belong to the drawing.
CHelplineEditor::~CHelplineEditor() {
    m_Selection.RemoveAll();
    m_GroupList.RemoveAll();
}

// ---- the view -------------------------------------------------------------

void CHelplineEditor::SetView(CEdit_View* view) {
    // Both pointers must name the same view: the methods here work through m_pEditView, while
    // m_pView is inherited.
    m_pEditView = view;
    m_pView = view;
}

void CHelplineEditor::SetModified(bool modified) {
    if (m_pEditView != nullptr) {
        m_pEditView->SetModifiedFlag(modified ? TRUE : FALSE);
    }
}

void CHelplineEditor::UpdateViews(int hint, CObject* object) {
    if (m_pEditView != nullptr) {
        CVuqView::BroadcastUpdate(m_pEditView, hint, object);
    }
}

bool CHelplineEditor::IsRubberBandShown() const {
    return m_pEditView != nullptr && m_pEditView->IsGummibandModus() != FALSE;
}

// Null as long as no view is set; the line operations test for that before they touch the drawing.
CObList* CHelplineEditor::Zeichnung() const {
    return m_pEditView == nullptr ? nullptr : m_pEditView->GetZeichnung();
}

// Null blocks are accepted, so callers pass m_pCurrent and m_pGroup without a test. Help lines
// repaint themselves; other blocks, such as groups, go through their bounding rectangle.
void CHelplineEditor::Repaint(CBaustein* block, bool offScreen) const {
    if (block == nullptr || m_pEditView == nullptr) {
        return;
    }
    if (CHelplineBaustein* line = AlsHelpline(block)) {
        line->DrawInWindow(m_pEditView, offScreen);
        return;
    }
    // The bounds are relative to the block's origin: a left edge of 10 with an origin at x = 100.4
    // lies at 110 in the drawing.
    CRect area;
    block->GetBoundRect(area);
    area.OffsetRect(Gerundet(block->GetOrigin()));
    CRect pixels = m_pEditView->LogicalToClient(
        CFloatRect(float(area.left), float(area.top), float(area.right), float(area.bottom)));
    // Puts the edges in ascending order whichever way the view maps its axes; a rectangle with
    // swapped edges would count as empty.
    pixels.NormalizeRect();
    if (offScreen) {
        m_pEditView->InvalidateDIB(pixels);
    } else {
        static_cast<CEingabeView*>(m_pEditView)->InvalidateRect(pixels);
    }
}

// ---- snapshot ---------------------------------------------------------------

void CHelplineEditor::GetState(HelplineEditorState& state) const {
    // The ids are written only when there is a block, so "none" relies on the 0 that a fresh state
    // starts with.
    if (m_pCurrent != nullptr) {
        state.m_nCurrentId = UINT(m_pCurrent->GetId());
    }
    if (m_pGroup != nullptr) {
        state.m_nGroupId = UINT(m_pGroup->GetId());
    }
    // Old records go first, or a state filled twice would hold both selections.
    state.ClearRecords();
    for (POSITION pos = m_Selection.GetHeadPosition(); pos != nullptr;) {
        auto record = std::make_unique<HelplineAuswahl>();
        // The record must carry the line's id, because SetState finds the line again by it.
        static_cast<CHelplineBaustein*>(m_Selection.GetNext(pos))->SaveSelection(*record);
        state.m_aAuswahl.push_back(std::move(record));
    }
    state.m_nPointIndex = m_nCurrentPoint;
    state.m_wKind = m_wKind;
    state.m_nInsertMode = m_nInputMode;
    state.m_DragRef = m_LastMouse;
    state.m_bPointHit = m_bPointHit;
}

// Rebuilds the pointers from ids, since blocks may have been replaced since the snapshot. An id
// that is no longer in the drawing, or belongs to another type of block, gives null. Without a
// view or a state nothing changes.
void CHelplineEditor::SetState(const HelplineEditorState* state) {
    if (m_pEditView == nullptr || state == nullptr) {
        return;
    }
    m_pCurrent = AlsHelpline(m_pEditView->FindInZeichnung(int(state->m_nCurrentId)));
    m_pGroup = AlsGruppe(m_pEditView->FindInZeichnung(int(state->m_nGroupId)));
    m_pInput = m_pCurrent;
    // The last hit is not part of the snapshot and could name a block that is gone.
    m_pLastHit = nullptr;
    m_Selection.RemoveAll();
    for (const auto& record : state->m_aAuswahl) {
        CHelplineBaustein* line = AlsHelpline(m_pEditView->FindInZeichnung(int(record->GetId())));
        // Lines that have left the drawing are skipped, so the restored selection can be shorter
        // than the recorded one.
        if (line != nullptr) {
            m_Selection.AddTail(line);
            line->RestoreSelection(*record);
        }
    }
    m_nCurrentPoint = state->m_nPointIndex;
    m_wKind = state->m_wKind;
    m_LastMouse = state->m_DragRef;
    m_bPointHit = state->m_bPointHit;
    g_nAktion = (m_pCurrent != nullptr || m_pGroup != nullptr) ? kZeichenAusgewaehlt : kZeichenKeine;
    m_pEditView->SetInsertMode(state->m_nInsertMode != 0 ? TRUE : FALSE);
    // Assigned after the view's own switch, so that the snapshot's value stands at the end.
    // InvalidateSelection below reads it to choose between the current line and the whole
    // selection.
    m_nInputMode = state->m_nInsertMode;
    m_pEditView->RefreshGummiband();
    InvalidateSelection(true);
}

// ---- selection ----------------------------------------------------------------

bool CHelplineEditor::IsSelected(const CBaustein* block) const {
    // The const_cast only serves the parameter type of Find, which compares pointers.
    return block != nullptr && m_Selection.Find(const_cast<CBaustein*>(block)) != nullptr;
}

// Takes the line out of the list and nothing more: current line, input line and last hit are left
// to the caller. A block that is not selected is ignored.
void CHelplineEditor::Deselect(CBaustein* block) {
    if (POSITION pos = m_Selection.Find(block)) {
        m_Selection.RemoveAt(pos);
    }
}

// Drops the points selected within the lines; the lines themselves stay selected.
void CHelplineEditor::ClearPointSelections() {
    for (POSITION pos = m_Selection.GetHeadPosition(); pos != nullptr;) {
        static_cast<CHelplineBaustein*>(m_Selection.GetNext(pos))->ClearSelection();
    }
}

// Does not add the line to the selection; outside insert mode the caller has to see that it is
// there. Null is allowed and leaves m_InputRef unchanged.
void CHelplineEditor::MakeCurrent(CHelplineBaustein* line) {
    m_pCurrent = line;
    m_pInput = line;
    m_nCurrentPoint = 0;
    if (line != nullptr) {
        m_InputRef = line->GetOrigin();
    }
}

// With an empty selection m_pInput and m_wKind keep their values, so callers clear a stale
// m_pInput themselves.
void CHelplineEditor::HeadBecomesCurrent() {
    if (m_Selection.IsEmpty()) {
        m_pCurrent = nullptr;
        m_nCurrentPoint = 0;
        return;
    }
    MakeCurrent(static_cast<CHelplineBaustein*>(m_Selection.GetHead()));
    // Asked after MakeCurrent, because the line is handed the editor and must find the new point
    // index in it.
    m_wKind = m_pCurrent->GetPointKind(*this);
}

void CHelplineEditor::Clear() {
    // Has to come first: afterwards the pointers that say what to repaint are gone.
    InvalidateSelection(true);
    m_nCurrentPoint = 0;
    // In insert mode the current line is not in the selection, so ClearPointSelections would miss
    // it.
    if (m_pCurrent != nullptr) {
        m_pCurrent->ClearSelection();
    }
    m_pCurrent = nullptr;
    m_pInput = nullptr;
    m_pGroup = nullptr;
    ClearPointSelections();
    m_Selection.RemoveAll();
    m_InputRef = CFloatVect();
    g_nAktion = kZeichenKeine;
}

// In insert mode the selection is empty and only the current line is repainted; otherwise every
// selected line is. The group is added in both cases, null being harmless to Repaint.
void CHelplineEditor::InvalidateSelection(bool offScreen) {
    if (m_nInputMode != 0) {
        Repaint(m_pCurrent, offScreen);
    } else {
        for (POSITION pos = m_Selection.GetHeadPosition(); pos != nullptr;) {
            Repaint(static_cast<CBaustein*>(m_Selection.GetNext(pos)), offScreen);
        }
    }
    Repaint(m_pGroup, offScreen);
}

// Insert mode looks at the current line only; otherwise selected lines take precedence over the
// group. With nothing to measure the result is the rectangle 0, 0, 0, 0. The out pointer may be
// null.
CRect CHelplineEditor::GetSelectionRect(CRect* out) {
    CRect rect(0, 0, 0, 0);
    if (m_pCurrent != nullptr) {
        m_pCurrent->RecalcExtents();
    }
    if (m_nInputMode != 0) {
        if (m_pCurrent != nullptr) {
            m_pCurrent->GetBoundRect(rect);
            rect.OffsetRect(Gerundet(m_pCurrent->GetOrigin()));
        }
    } else if (!m_Selection.IsEmpty()) {
        // A borrowed list, used for its common bounds. It is emptied before it goes out of scope,
        // so its destructor does not meet the lines.
        CBausteinList lines;
        lines.AddTail(&m_Selection);
        lines.GetBoundRect(rect, false);
        lines.RemoveAll();
    } else if (m_pGroup != nullptr) {
        m_pGroup->GetBoundRect(rect);
        rect.OffsetRect(Gerundet(m_pGroup->GetOrigin()));
    }
    if (out != nullptr) {
        *out = rect;
    }
    return rect;
}

bool CHelplineEditor::IsEdited(const CBaustein* block) const {
    return block != nullptr && (block == m_pCurrent || block == m_pGroup || IsSelected(block));
}

// Returns the point kind of a line, and 0 for null, groups and other blocks. A group is taken only
// outside insert mode.
WORD CHelplineEditor::SetCurrent(CBaustein* block) {
    if (block == nullptr) {
        return 0;
    }
    if (CHelplineBaustein* line = AlsHelpline(block)) {
        // The old current line is repainted too, since it loses its role; this must happen before
        // MakeCurrent overwrites the pointer.
        if (m_pCurrent != nullptr && m_pCurrent != line) {
            Repaint(m_pCurrent, m_nInputMode != 0);
        }
        MakeCurrent(line);
        if (m_nInputMode != 0) {
            Repaint(line, true);
        } else if (!IsSelected(line)) {
            // Keeps the rule that a non-empty selection holds the current line, without entering a
            // line twice.
            m_Selection.AddTail(line);
            Repaint(line, true);
        } else {
            Repaint(line, false);
        }
        m_wKind = line->GetPointKind(*this);
        g_nAktion = kZeichenAusgewaehlt;
        m_pLastHit = nullptr;
        return m_wKind;
    }
    if (CGruppe* group = AlsGruppe(block)) {
        if (m_nInputMode == 0) {
            // Lines and a group exclude each other, so the lines are dropped before the group is
            // set.
            Clear();
            SetGroup(group);
        }
    }
    m_pLastHit = nullptr;
    return 0;
}

// The last help line in the list ends up current: A, B, C makes C current. With add false the list
// must not be m_Selection itself, because Clear would empty it before it is read.
void CHelplineEditor::SelectList(CObList* list, bool add) {
    if (!add) {
        Clear();
    }
    if (list == nullptr || list->IsEmpty()) {
        return;
    }
    for (POSITION pos = list->GetHeadPosition(); pos != nullptr;) {
        CHelplineBaustein* line = AlsHelpline(static_cast<CBaustein*>(list->GetNext(pos)));
        if (line == nullptr) {
            continue;
        }
        m_pCurrent = line;
        Repaint(line, true);
        if (m_nInputMode == 0 && !(add && IsSelected(line))) {
            m_Selection.AddTail(line);
        }
    }
    if (m_pCurrent != nullptr) {
        MakeCurrent(m_pCurrent);
        m_wKind = m_pCurrent->GetPointKind(*this);
    }
    // A group counts only when it is the sole entry; in a longer list it is passed over.
    CGruppe* group =
        list->GetCount() == 1 ? AlsGruppe(static_cast<CBaustein*>(list->GetHead())) : nullptr;
    if (m_nInputMode != 0 || m_pCurrent != nullptr || group == nullptr) {
        ClearGroup();
    } else if (group != m_pGroup) {
        Repaint(m_pGroup, true);
        Repaint(group, true);
        m_pGroup = group;
    }
    m_pLastHit = nullptr;
    // Needed after ClearGroup, which sets the action to none even when lines are selected.
    if (m_pCurrent != nullptr || m_pGroup != nullptr) {
        g_nAktion = kZeichenAusgewaehlt;
    }
}

// Leaves m_pInput, the point index and m_wKind alone, unlike SetCurrent. Null drops the selection
// without a repaint.
void CHelplineEditor::SelectBaustein(CBaustein* block) {
    if (block == nullptr) {
        m_pGroup = nullptr;
        m_pCurrent = nullptr;
        m_Selection.RemoveAll();
        g_nAktion = kZeichenKeine;
        return;
    }
    Repaint(block, true);
    if (CGruppe* group = AlsGruppe(block)) {
        // A group and lines are never selected together.
        ClearPointSelections();
        m_Selection.RemoveAll();
        m_pCurrent = nullptr;
        m_pGroup = group;
        g_nAktion = kZeichenAusgewaehlt;
    } else if (CHelplineBaustein* line = AlsHelpline(block)) {
        m_pCurrent = line;
        if (!IsSelected(line)) {
            m_Selection.AddTail(line);
        }
        g_nAktion = kZeichenAusgewaehlt;
    }
}

CBaustein* CHelplineEditor::GetCurrentOrGroup() const {
    if (m_pCurrent != nullptr) {
        return m_pCurrent;
    }
    return m_pGroup;
}

// Fills the list with borrowed pointers. It is emptied first, so it must not be the editor's own
// selection.
void CHelplineEditor::GetSelection(CObList* out) const {
    if (out == nullptr) {
        return;
    }
    out->RemoveAll();
    if (m_nInputMode != 0) {
        if (m_pCurrent != nullptr) {
            out->AddTail(m_pCurrent);
        }
        return;
    }
    for (POSITION pos = m_Selection.GetHeadPosition(); pos != nullptr;) {
        out->AddTail(m_Selection.GetNext(pos));
    }
    if (m_pGroup != nullptr) {
        out->AddTail(m_pGroup);
    }
}

// Hands out one of the editor's own lists, so its content changes with the next selection.
// m_GroupList is refilled at each call that finds a group.
CObList* CHelplineEditor::GetSelectionList() {
    if (m_pGroup == nullptr) {
        return &m_Selection;
    }
    m_GroupList.RemoveAll();
    m_GroupList.AddTail(m_pGroup);
    return &m_GroupList;
}

// The number of selected lines, or 1 for a group or for the current line in insert mode.
int CHelplineEditor::HasSelection() const {
    if (m_nInputMode != 0) {
        return m_pCurrent != nullptr ? 1 : 0;
    }
    if (m_pGroup != nullptr) {
        return 1;
    }
    return int(m_Selection.GetCount());
}

void CHelplineEditor::SetGroup(CGruppe* group) {
    if (group != m_pGroup) {
        Repaint(group, true);
        Repaint(m_pGroup, true);
        m_pGroup = group;
    }
    g_nAktion = kZeichenAusgewaehlt;
}

// Sets the action to none without looking at the lines; a caller that keeps a line selected must
// set it again.
void CHelplineEditor::ClearGroup() {
    if (m_pGroup == nullptr) {
        return;
    }
    Repaint(m_pGroup, true);
    m_pGroup = nullptr;
    g_nAktion = kZeichenKeine;
}

// Must run while the block still exists: its type is tested and it is repainted at the end. Clean
// calls it just before deleting.
void CHelplineEditor::ForgetBaustein(CBaustein* block) {
    if (block == nullptr) {
        return;
    }
    if (CHelplineBaustein* line = AlsHelpline(block)) {
        // Deselected first, so that the head which then becomes current cannot be this same line.
        Deselect(line);
        if (line == m_pCurrent) {
            if (!m_Selection.IsEmpty()) {
                HeadBecomesCurrent();
            } else {
                m_pCurrent = nullptr;
                m_nCurrentPoint = 0;
                g_nAktion = kZeichenKeine;
            }
        }
        if (m_pInput == line) {
            m_pInput = nullptr;
        }
        m_pLastHit = nullptr;
    } else {
        if (block == m_pGroup) {
            m_pGroup = nullptr;
            g_nAktion = kZeichenKeine;
        }
        // The last hit may be a member of the group, and is then forgotten along with it.
        if (m_pLastHit != nullptr && (block == m_pLastHit || block->FindContaining(m_pLastHit))) {
            m_pLastHit = nullptr;
        }
    }
    Repaint(block, true);
}

// Drops each reference to a block that is no longer in the drawing and returns what is still
// current. Without a view all of them are dropped.
CBaustein* CHelplineEditor::Validate() {
    CObList* zeichnung = Zeichnung();
    // A line that left the drawing may be deleted already: compared by
    // address only, never looked into.
    auto drin = [zeichnung](CObject* block) {
        return zeichnung != nullptr && zeichnung->Find(block) != nullptr;
    };
    for (POSITION pos = m_Selection.GetHeadPosition(); pos != nullptr;) {
        // GetNext has already moved pos on, so removing the node at the saved position does not
        // disturb the walk.
        const POSITION here = pos;
        if (!drin(m_Selection.GetNext(pos))) {
            m_Selection.RemoveAt(here);
        }
    }
    // Runs after the selection has been sifted, so the head that takes over is known to be in the
    // drawing.
    if (m_pCurrent != nullptr && !drin(m_pCurrent)) {
        HeadBecomesCurrent();
    }
    if (m_pInput != nullptr && !drin(m_pInput)) {
        m_pInput = nullptr;
    }
    if (m_pGroup != nullptr && !drin(m_pGroup)) {
        m_pGroup = nullptr;
    }
    if (m_pCurrent == nullptr && m_pGroup == nullptr) {
        g_nAktion = kZeichenKeine;
    }
    return GetCurrentOrGroup();
}

// The block must not be null, and the editor's own pointers to it have to be cleared by the
// caller. It leaves the drawing list before the delete, so the list never holds a dead pointer.
void CHelplineEditor::RemoveAndDelete(CBaustein* block) {
    if (CObList* zeichnung = Zeichnung()) {
        block->RemoveFromList(*zeichnung);
    }
    delete block;
}
