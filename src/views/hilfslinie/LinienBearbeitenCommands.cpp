// The drawing-line commands of the tool and the view's menu: delete, cut,
// paste, duplicate, group, dissolve, split, connect, reverse and import.

#include <algorithm>
#include <utility>
#include <vector>

#include "model/blocks/gruppe/Gruppe.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "views/edit/EditView.h"
#include "views/hilfslinie/HelplineUndoCommand.h"
#include "views/hilfslinie/ZeichenlinienZustand.h"
#include "views/undo/BausteinUndoCommand.h"
#include "views/undo/CommandName.h"

namespace {

constexpr const char* kNameAuftrennen = "Zeichenlinie auftrennen";
constexpr const char* kNameVerbinden = "Linien verbinden";
// The literal is cut in two because a hex escape takes in every hex digit after it: "\xFCckw"
// would read the c as part of the character. The r after \xE4 is no hex digit, so no second cut is
// needed.
constexpr const char* kNameRueckwaerts =
    "Linie r\xFC"
    "ckw\xE4rts";
constexpr const char* kNameParallel = "Linie duplizieren";
constexpr const char* kNameImport = "Vektordaten importieren";
constexpr const char* kNameVektorisieren = "Vektorisieren";

// Zero-based place of the block in the list, or -1 when it isn't there. In a list A, B, C the
// search for C meets A at 0 and B at 1 and returns 2.
int IndexIn(CObList& list, const CBaustein* block) {
    int i = 0;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr; ++i) {
        if (list.GetNext(pos) == block) {
            return i;
        }
    }
    return -1;
}

// Inserts the block at the index (clamped to the end).
void EinsetzenAn(CBausteinList& list, CBaustein* block, int index) {
    // A negative index, such as the -1 of IndexIn, never reaches FindIndex. An index at or past
    // the count finds no position either, so both cases append: index 3 in a list of three blocks
    // adds at the tail.
    POSITION at = index >= 0 ? list.FindIndex(index) : nullptr;
    if (at == nullptr) {
        list.AddTail(block);
    } else {
        list.InsertBeforePos(at, block);
    }
}

}  // namespace

// ---- Löschen, Ausschneiden ---------------------------------------------------------

LinienLoeschenCommand::LinienLoeschenCommand(bool cut) : m_bCut(cut) {
    m_Name = LoadCommandName(cut ? kNameAusschneiden : kNameLoeschen);
}

// The copies belong to the command; the blocks Undo puts into the drawing are clones of them, so
// freeing them here leaves the drawing alone.
LinienLoeschenCommand::~LinienLoeschenCommand() {
    m_Copies.DeleteAll();
}

// Records the lines and their places before the editor touches them, then cuts or deletes. After a
// delete, the copies of lines that the editor didn't report as changed are thrown away again, so
// that Undo puts back just what this step altered.
bool LinienLoeschenCommand::Do(CVuqView* view) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    CHelplineEditor& editor = edit->GetHelplineEditor();
    if (!editor.CanDelete()) {
        return false;
    }
    editor.GetState(m_Before);
    CBausteinList edited;
    editor.GetSelection(&edited);
    if (edited.IsEmpty()) {
        return false;
    }
    // Copies must be made before the deletion, and under the old ids, because Undo looks for what
    // is left of a line by the id of its copy.
    CloneListWithIds(edited, m_Copies);
    // One index for each copy, in the same order: the filter below and Undo walk both lists in
    // step. The indexes count places in the drawing before anything is removed.
    m_Positions.clear();
    for (POSITION pos = edited.GetHeadPosition(); pos != nullptr;) {
        m_Positions.push_back(IndexIn(*edit->GetZeichnung(), edited.GetNextBaustein(pos)));
    }
    // The local list lets go of its pointers before the editor deletes the blocks behind them.
    edited.RemoveAll();
    // Cut reports no ids, so the filter below is skipped and the copies of the whole selection are
    // kept.
    if (m_bCut) {
        return editor.Cut();
    }
    CDWordArray changed;
    // The editor fills in the ids of the lines it changed. An empty array counts as failure, as
    // there would be nothing to undo.
    if (!editor.DeleteSelection(&changed) || changed.GetSize() == 0) {
        return false;
    }
    size_t i = 0;
    for (POSITION pos = m_Copies.GetHeadPosition(); pos != nullptr; ++i) {
        // The position is kept because GetNextBaustein moves pos on. By the time the element is
        // removed, pos already stands on the next one and the walk can continue.
        const POSITION here = pos;
        CBaustein* copy = m_Copies.GetNextBaustein(pos);
        if (!ContainsId(changed, copy->GetId())) {
            m_Copies.RemoveAt(here);
            delete copy;
            // The entry is only marked here, since erasing it at once would shift the later ones
            // away from i. The mark is -2 because -1 is a possible result of IndexIn. With copies
            // 4, 7, 9 at places 0, 2, 5 and only 4 and 9 changed, the places become 0, -2, 5 and
            // then 0, 5.
            m_Positions[i] = -2;
        }
    }
    std::erase(m_Positions, -2);
    return true;
}

// Works from the copies alone. After a delete a line may still be in the drawing with fewer
// points, so that remainder is taken out before the full line returns.
bool LinienLoeschenCommand::Undo(CVuqView* view) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr || m_Copies.IsEmpty()) {
        return false;
    }
    CHelplineEditor& editor = edit->GetHelplineEditor();
    editor.InvalidateSelection(true);
    CBausteinList* zeichnung = edit->GetZeichnung();
    // Lines whose points were deleted go first, then every copy returns to
    // its old index, lowest first, so the list keeps its order.
    std::vector<std::pair<int, const CBaustein*>> order;
    size_t i = 0;
    for (POSITION pos = m_Copies.GetHeadPosition(); pos != nullptr; ++i) {
        const CBaustein* copy = m_Copies.GetNextBaustein(pos);
        // A copy without a stored place gets -1, which EinsetzenAn turns into an append.
        order.emplace_back(i < m_Positions.size() ? m_Positions[i] : -1, copy);
        // After a cut no remainder is looked for; the copies are simply put back.
        if (m_bCut) {
            continue;
        }
        if (CBaustein* live = edit->FindInZeichnung(copy->GetId())) {
            // The editor drops its references to the line before the object is deleted.
            editor.ForgetBaustein(live);
            live->RemoveFromList(*zeichnung);
            delete live;
        }
    }
    // Lowest first matters because each index counts the blocks in front of it. If A (0) and B (1)
    // were deleted from A, B, C, then A goes in at 0 and B at 1, giving A, B, C. With B first,
    // index 1 would lie past the end of the list with only C, and the result would be A, C, B.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [index, copy] : order) {
        // The drawing gets a fresh clone and the command keeps its copy, so the step can be undone
        // again after a redo.
        EinsetzenAn(*zeichnung, copy->CloneWithId(), index);
    }
    // The selection and input state come last, when the lines they refer to are back in the
    // drawing.
    editor.SetState(&m_Before);
    return true;
}

// Repeats the edit on the restored state of Do instead of replaying stored results. The copies and
// places of Do stay valid for the next Undo, which is why no ids are collected here.
bool LinienLoeschenCommand::Redo(CVuqView* view) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    CHelplineEditor& editor = edit->GetHelplineEditor();
    editor.InvalidateSelection(true);
    editor.SetState(&m_Before);
    return m_bCut ? editor.Cut() : editor.DeleteSelection(nullptr);
}

// ---- Einfügen ------------------------------------------------------------------------

LinienEinfuegenCommand::LinienEinfuegenCommand() {
    m_Name = LoadCommandName(kNameEinfuegen);
}

LinienEinfuegenCommand::~LinienEinfuegenCommand() {
    m_Copies.DeleteAll();
}

// Pastes a clone of each clipboard block at the end of the drawing and remembers a copy of each
// pasted block, whose ids serve Undo and whose contents serve Redo.
bool LinienEinfuegenCommand::Do(CVuqView* view) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    CHelplineEditor& editor = edit->GetHelplineEditor();
    // Taken before the running input is finished and the selection cleared, so that Undo leads
    // back to the state the user had when pasting.
    editor.GetState(m_Before);
    // A line being input stays only when it is complete; a degenerate one is
    // rolled back out of the history (re-entering the undo manager).
    editor.Finish(!editor.IsInsertMode());
    editor.Clear();
    CObList& ablage = GetZeichnungsAblage();
    if (ablage.IsEmpty()) {
        return false;
    }
    // Several blocks or a group switch the insert mode off, in the view and in the editor alike; a
    // single plain line leaves it as it is. GetHead may be called because the empty clipboard was
    // turned away above.
    if (ablage.GetCount() > 1 || AlsGruppe(static_cast<CBaustein*>(ablage.GetHead())) != nullptr) {
        edit->SetInsertMode(FALSE);
        editor.SetInsertMode(false);
    }
    // Copies of an earlier run must go, or Undo would search for blocks that this run didn't
    // paste.
    m_Copies.DeleteAll();
    for (POSITION pos = ablage.GetHeadPosition(); pos != nullptr;) {
        CBaustein* copy = static_cast<CBaustein*>(ablage.GetNext(pos))->Clone();
        edit->GetZeichnung()->AddTail(copy);
        editor.SetCurrent(copy);
        // The copy is taken from the pasted block and not from the clipboard block, because it has
        // to carry the id under which Undo finds the block in the drawing.
        m_Copies.AddTail(copy->CloneWithId());
    }
    edit->ShowGummiband(true);
    editor.SetModified(true);
    editor.UpdateViews(5, nullptr);
    return true;
}

bool LinienEinfuegenCommand::Undo(CVuqView* view) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    CHelplineEditor& editor = edit->GetHelplineEditor();
    editor.InvalidateSelection(true);
    for (POSITION pos = m_Copies.GetHeadPosition(); pos != nullptr;) {
        CBaustein* live = edit->FindInZeichnung(m_Copies.GetNextBaustein(pos)->GetId());
        if (live == nullptr) {
            return false;
        }
        // First the editor forgets the block, then it leaves the drawing, so the editor isn't left
        // holding a block that is gone.
        editor.ForgetBaustein(live);
        RemoveBaustein(view, live);
    }
    editor.SetState(&m_Before);
    return true;
}

// Puts the stored copies in instead of reading the clipboard again, whose contents may have
// changed since. The copies are kept, for their ids are needed by the next Undo.
bool LinienEinfuegenCommand::Redo(CVuqView* view) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    CHelplineEditor& editor = edit->GetHelplineEditor();
    editor.Clear();
    InsertCopies(view, m_Copies, true);
    edit->ShowGummiband(true);
    return true;
}

// ---- Duplizieren, Linie duplizieren --------------------------------------------------

LinienKopieBasisCommand::~LinienKopieBasisCommand() {
    m_Copies.DeleteAll();
}

// The common frame of both duplicating commands: Apply does the work and fills m_Ids with the ids
// of the new blocks, by which Undo finds them.
bool LinienKopieBasisCommand::Do(CVuqView* view) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    CHelplineEditor& editor = edit->GetHelplineEditor();
    editor.GetState(m_Before);
    return Apply(editor, m_Ids);
}

bool LinienKopieBasisCommand::Undo(CVuqView* view) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    CHelplineEditor& editor = edit->GetHelplineEditor();
    editor.InvalidateSelection(true);
    // The snapshot has to come before the removal, as it is the only source Redo has. It records
    // the duplicates as they are now, not as Do made them.
    SnapshotByIds(view, m_Ids, m_Copies);
    for (INT_PTR i = 0; i < m_Ids.GetSize(); ++i) {
        if (CBaustein* live = edit->FindInZeichnung(int(m_Ids[i]))) {
            editor.ForgetBaustein(live);
        }
    }
    if (!RemoveByIds(view, m_Ids)) {
        return false;
    }
    editor.SetState(&m_Before);
    return true;
}

bool LinienKopieBasisCommand::Redo(CVuqView* view) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    CHelplineEditor& editor = edit->GetHelplineEditor();
    editor.Clear();
    InsertCopies(view, m_Copies, true);
    // The blocks are in the drawing again, and the next Undo takes a new snapshot, so the copies
    // are no longer needed.
    m_Copies.DeleteAll();
    return true;
}

LinienDuplizierenCommand::LinienDuplizierenCommand() {
    m_Name = LoadCommandName(kNameDuplizieren);
}

bool LinienDuplizierenCommand::Apply(CHelplineEditor& editor, CDWordArray& ids) {
    return editor.Duplicate(&ids);
}

// The sign is turned round once, here: a distance of 5 is kept as -5 and goes to DuplicateOffset
// as -5.
LinieParallelDuplizierenCommand::LinieParallelDuplizierenCommand(float distance)
    : m_fDistance(-distance) {
    m_Name = kNameParallel;
}

bool LinieParallelDuplizierenCommand::Apply(CHelplineEditor& editor, CDWordArray& ids) {
    return editor.DuplicateOffset(m_fDistance, &ids);
}

// ---- Gruppieren, Gruppe auflösen --------------------------------------------------------

LinienGruppierenCommand::LinienGruppierenCommand() {
    m_Name = LoadCommandName(kNameGruppieren);
}

namespace {

// A group becomes current only in overwrite mode, and the step undone or
// redone before may have left the input of a line running.
void Ueberschreibmodus(CEdit_View& edit) {
    edit.SetInsertMode(FALSE);
    edit.GetHelplineEditor().SetInsertMode(false);
}

}  // namespace

// Groups the selected lines. The list order is noted before and after, because grouping takes
// lines out of the drawing's list and puts a group in, and Undo and Redo each have to restore one
// of the two orders.
bool LinienGruppierenCommand::Do(CVuqView* view) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    m_OrderBefore = ListOrder(view);
    CHelplineEditor& editor = edit->GetHelplineEditor();
    editor.GetState(m_Before);
    CObList edited;
    editor.GetSelection(&edited);
    m_Ids.RemoveAll();
    for (POSITION pos = edited.GetHeadPosition(); pos != nullptr;) {
        m_Ids.Add(DWORD(static_cast<CBaustein*>(edited.GetNext(pos))->GetId()));
    }
    CGruppe* group = editor.Group();
    if (group == nullptr) {
        return false;
    }
    // The id ties the steps together: Undo finds the group by it and Redo gives it to the new
    // group.
    m_nGroupId = UINT(group->GetId());
    m_OrderAfter = ListOrder(view);
    return true;
}

// Dissolves the group found by its id, with no stored copy of the members. Overwrite mode has to
// be set before SetCurrent, and the old order is restored only once the members are back in the
// list.
bool LinienGruppierenCommand::Undo(CVuqView* view) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    CHelplineEditor& editor = edit->GetHelplineEditor();
    editor.Clear();
    CBaustein* group = edit->FindInZeichnung(int(m_nGroupId));
    if (group == nullptr) {
        return false;
    }
    Ueberschreibmodus(*edit);
    editor.SetCurrent(group);
    if (!editor.Ungroup(nullptr)) {
        return false;
    }
    editor.SetState(&m_Before);
    RestoreOrder(view, m_OrderBefore);
    return true;
}

bool LinienGruppierenCommand::Redo(CVuqView* view) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    CHelplineEditor& editor = edit->GetHelplineEditor();
    // The selection of Do, current line included: the group takes the
    // current line's reference point.
    editor.SetState(&m_Before);
    CGruppe* group = editor.Group();
    if (group == nullptr) {
        return false;
    }
    // Group has built a new object. It takes over the id of the first one so that the next Undo,
    // which searches by m_nGroupId, finds it.
    group->SetId(int(m_nGroupId));
    RestoreOrder(view, m_OrderAfter);
    return true;
}

LinienGruppeAufloesenCommand::LinienGruppeAufloesenCommand() {
    m_Name = LoadCommandName(kNameGruppeAufloesen);
}

LinienGruppeAufloesenCommand::~LinienGruppeAufloesenCommand() {
    delete m_pGroupCopy;
}

// Keeps a clone of the whole group and the ids of its members, then dissolves it. The clone must
// be made first, for after Ungroup there is no group left to copy.
bool LinienGruppeAufloesenCommand::Do(CVuqView* view) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    m_OrderBefore = ListOrder(view);
    CHelplineEditor& editor = edit->GetHelplineEditor();
    editor.GetState(m_Before);
    m_nGroupId = UINT(CBaustein::GetId(editor.GetCurrentOrGroup()));
    StoreClone(editor.GetGroup(), m_pGroupCopy);
    // The ids of the released members are collected here; Undo needs them to take those members
    // out of the drawing again.
    if (!editor.Ungroup(&m_Ids)) {
        return false;
    }
    m_OrderAfter = ListOrder(view);
    return true;
}

// The group comes back as Do found it (its reference point and frame
// included), with its members under their ids.
bool LinienGruppeAufloesenCommand::Undo(CVuqView* view) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr || m_pGroupCopy == nullptr) {
        return false;
    }
    CHelplineEditor& editor = edit->GetHelplineEditor();
    editor.Clear();
    for (INT_PTR i = 0; i < m_Ids.GetSize(); ++i) {
        if (CBaustein* member = edit->FindInZeichnung(int(m_Ids[i]))) {
            editor.ForgetBaustein(member);
        }
    }
    // The loose members must go before the group returns, because the copy brings its own members
    // under the same ids and each would otherwise be there twice.
    if (!RemoveByIds(view, m_Ids)) {
        return false;
    }
    // The stored copy remains with the command, so the same group can be brought back after every
    // further redo.
    InsertCopy(view, m_pGroupCopy, false);
    RestoreOrder(view, m_OrderBefore);
    editor.SetState(&m_Before);
    return true;
}

// Dissolves the restored group afresh. The ids gathered by Do still hold, since the group came
// back with its members under their old ids.
bool LinienGruppeAufloesenCommand::Redo(CVuqView* view) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    CHelplineEditor& editor = edit->GetHelplineEditor();
    editor.Clear();
    CBaustein* group = edit->FindInZeichnung(int(m_nGroupId));
    if (group == nullptr) {
        return false;
    }
    Ueberschreibmodus(*edit);
    editor.SetCurrent(group);
    if (!editor.Ungroup(nullptr)) {
        return false;
    }
    RestoreOrder(view, m_OrderAfter);
    return true;
}

// ---- Zeichenlinie auftrennen ---------------------------------------------------------

LinieAuftrennenCommand::LinieAuftrennenCommand() {
    m_Name = kNameAuftrennen;
}

LinieAuftrennenCommand::~LinieAuftrennenCommand() {
    delete m_pCopy;
}

// Splitting leaves one part under the id of the old line and adds the other as a new line. So the
// command keeps a copy of the old line and the id of the new part.
bool LinieAuftrennenCommand::Do(CVuqView* view) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    CHelplineEditor& editor = edit->GetHelplineEditor();
    editor.GetState(m_Before);
    if (editor.GetCurrent() != nullptr) {
        StoreClone(editor.GetCurrent(), m_pCopy);
    }
    CHelplineBaustein* part = editor.Split();
    if (part == nullptr) {
        return false;
    }
    m_nNewId = UINT(part->GetId());
    return true;
}

bool LinieAuftrennenCommand::Undo(CVuqView* view) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr || m_pCopy == nullptr) {
        return false;
    }
    CHelplineEditor& editor = edit->GetHelplineEditor();
    editor.InvalidateSelection(true);
    CBaustein* part = edit->FindInZeichnung(int(m_nNewId));
    CBaustein* old = edit->FindInZeichnung(m_pCopy->GetId());
    // Both parts are looked up before anything is altered, so a missing one ends the undo with the
    // drawing unchanged.
    if (part == nullptr || old == nullptr) {
        return false;
    }
    editor.ForgetBaustein(part);
    RemoveBaustein(view, part);
    // The line that kept its id is exchanged for the full line from before the split, after the
    // new part has been removed.
    ReplaceBaustein(view, m_pCopy);
    editor.SetState(&m_Before);
    return true;
}

bool LinieAuftrennenCommand::Redo(CVuqView* view) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    CHelplineEditor& editor = edit->GetHelplineEditor();
    editor.InvalidateSelection(true);
    editor.SetState(&m_Before);
    CHelplineBaustein* part = editor.Split();
    if (part == nullptr) {
        return false;
    }
    // The second split creates another new line; it gets the id of the first one, by which Undo
    // looks for it.
    part->SetId(int(m_nNewId));
    return true;
}

// ---- Linien verbinden -------------------------------------------------------------------

LinienVerbindenCommand::LinienVerbindenCommand() {
    m_Name = kNameVerbinden;
}

LinienVerbindenCommand::~LinienVerbindenCommand() {
    delete m_pFirst;
    delete m_pSecond;
}

// Connects two lines, or works on a single selected one. CanConnect is asked first, and the code
// below counts on at least one line being selected, because GetHead needs a list that isn't empty.
bool LinienVerbindenCommand::Do(CVuqView* view) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    CHelplineEditor& editor = edit->GetHelplineEditor();
    if (!editor.CanConnect()) {
        return false;
    }
    editor.GetState(m_Before);
    CObList edited;
    editor.GetSelection(&edited);
    auto* first = static_cast<CBaustein*>(edited.GetHead());
    StoreClone(first, m_pFirst);
    m_nFirstPos = IndexIn(*edit->GetZeichnung(), first);
    if (edited.GetCount() == 2) {
        auto* second = static_cast<CBaustein*>(edited.GetTail());
        StoreClone(second, m_pSecond);
        m_nSecondPos = IndexIn(*edit->GetZeichnung(), second);
    } else {
        // With one line there is no second copy, and Undo reads the null pointer as "nothing to
        // put back".
        StoreClone(nullptr, m_pSecond);
    }
    return editor.Connect();
}

// The joined line is found under the id of the first line, so it is replaced by the copy of that
// line, and the second is inserted anew.
bool LinienVerbindenCommand::Undo(CVuqView* view) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr || m_pFirst == nullptr) {
        return false;
    }
    CHelplineEditor& editor = edit->GetHelplineEditor();
    editor.InvalidateSelection(true);
    CBaustein* joined = edit->FindInZeichnung(m_pFirst->GetId());
    if (joined == nullptr) {
        return false;
    }
    ReplaceBaustein(view, m_pFirst);
    if (m_pSecond != nullptr) {
        // The first line is back in its place, so the old index of the second fits again: with the
        // second at 0 and the first at 1, inserting at 0 restores both.
        EinsetzenAn(*edit->GetZeichnung(), m_pSecond->CloneWithId(), m_nSecondPos);
    }
    editor.SetState(&m_Before);
    return true;
}

bool LinienVerbindenCommand::Redo(CVuqView* view) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    CHelplineEditor& editor = edit->GetHelplineEditor();
    editor.InvalidateSelection(true);
    editor.SetState(&m_Before);
    return editor.Connect();
}

// ---- Linie rückwärts ---------------------------------------------------------------------

LinieRueckwaertsCommand::LinieRueckwaertsCommand() {
    m_Name = kNameRueckwaerts;
}

bool LinieRueckwaertsCommand::Do(CVuqView* view) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    CHelplineEditor& editor = edit->GetHelplineEditor();
    editor.GetState(m_Before);
    CHelplineBaustein* line = AlsHelpline(editor.GetCurrentOrGroup());
    // Only a single selected polyline can be turned round; groups, circles and shapes end here
    // before anything has changed.
    if (editor.HasSelection() != 1 || line == nullptr || !line->IsPolyline() || line->IsShape()) {
        return false;
    }
    line->Reverse();
    line->DrawInWindow(edit, false);
    m_nId = UINT(line->GetId());
    return true;
}

// Reversing twice gives the line its old direction, so no copy is needed. For the same reason Redo
// can simply call this method.
bool LinieRueckwaertsCommand::Undo(CVuqView* view) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    edit->GetHelplineEditor().SetState(&m_Before);
    CHelplineBaustein* line = AlsHelpline(edit->FindInZeichnung(int(m_nId)));
    if (line == nullptr) {
        return false;
    }
    line->Reverse();
    line->DrawInWindow(edit, true);
    return true;
}

bool LinieRueckwaertsCommand::Redo(CVuqView* view) {
    return Undo(view);
}

// ---- Vektordaten importieren -------------------------------------------------------------

VektordatenImportierenCommand::VektordatenImportierenCommand(const CString& path) : m_Path(path) {
    m_Name = kNameImport;
}

// The block belongs to the command only while the import is undone; otherwise m_pKept is null and
// this frees nothing.
VektordatenImportierenCommand::~VektordatenImportierenCommand() {
    delete m_pKept;
}

bool VektordatenImportierenCommand::Do(CVuqView* view) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    CHelplineEditor& editor = edit->GetHelplineEditor();
    editor.GetState(m_Before);
    CBaustein* block = editor.ImportVectorFile(m_Path);
    if (block == nullptr) {
        return false;
    }
    m_nId = UINT(block->GetId());
    return true;
}

// Takes the imported block itself out of the drawing and keeps it, without making a clone.
// Ownership passes to the command until Redo hands the block back.
bool VektordatenImportierenCommand::Undo(CVuqView* view) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    // The user may have changed to another tool since the import, so the drawing tool is made
    // active before the editor's state is touched.
    if (edit->GetAnsichtZustand().toolCmd != kWerkzeugZeichnung) {
        edit->SwitchEditMode(kWerkzeugZeichnung, kEbeneZeichnung);
    }
    CHelplineEditor& editor = edit->GetHelplineEditor();
    CBaustein* block = edit->FindInZeichnung(int(m_nId));
    if (block == nullptr) {
        return false;
    }
    editor.ForgetBaustein(block);
    block->RemoveFromList(*edit->GetZeichnung());
    delete m_pKept;
    m_pKept = block;
    editor.SetState(&m_Before);
    return true;
}

bool VektordatenImportierenCommand::Redo(CVuqView* view) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr || m_pKept == nullptr) {
        return false;
    }
    if (edit->GetAnsichtZustand().toolCmd != kWerkzeugZeichnung) {
        edit->SwitchEditMode(kWerkzeugZeichnung, kEbeneZeichnung);
    }
    CHelplineEditor& editor = edit->GetHelplineEditor();
    editor.InvalidateSelection(true);
    editor.SetState(&m_Before);
    // The restored state may include a selection or a running input. Both are put aside so that
    // the imported block alone becomes current, in overwrite mode.
    editor.Clear();
    edit->SetInsertMode(FALSE);
    editor.SetInsertMode(false);
    edit->GetZeichnung()->AddTail(m_pKept);
    editor.SetCurrent(m_pKept);
    // The drawing owns the block again; without this line the destructor would delete a block that
    // is still in use.
    m_pKept = nullptr;
    return true;
}

// ---- Vektorisieren -------------------------------------------------------------------

LinieVektorisierenCommand::LinieVektorisierenCommand() {
    m_Name = kNameVektorisieren;
}

LinieVektorisierenCommand::~LinieVektorisierenCommand() {
    delete m_pCopy;
}

// The state is read before the traced outlines are taken over as a block. Without outlines there
// is no block and no step.
bool LinieVektorisierenCommand::Do(CVuqView* view) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    edit->GetHelplineEditor().GetState(m_Before);
    CBaustein* block = edit->TakeTracedOutlines();
    if (block == nullptr) {
        return false;
    }
    m_nId = UINT(block->GetId());
    return true;
}

bool LinieVektorisierenCommand::Undo(CVuqView* view) {
    CEdit_View* edit = AlsEditView(view);
    CBaustein* block = edit != nullptr ? edit->FindInZeichnung(int(m_nId)) : nullptr;
    if (block == nullptr) {
        return false;
    }
    CHelplineEditor& editor = edit->GetHelplineEditor();
    // Cloned before the removal, because Redo inserts this copy instead of tracing again.
    StoreClone(block, m_pCopy);
    editor.ForgetBaustein(block);
    RemoveBaustein(view, block);
    editor.SetState(&m_Before);
    return true;
}

bool LinieVektorisierenCommand::Redo(CVuqView* view) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr || m_pCopy == nullptr) {
        return false;
    }
    edit->GetHelplineEditor().SetState(&m_Before);
    InsertCopy(view, m_pCopy, true);
    // The copy has served its purpose, and the next Undo makes a new one. The null pointer also
    // makes Redo refuse to run twice in a row.
    delete m_pCopy;
    m_pCopy = nullptr;
    return true;
}
