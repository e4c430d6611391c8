// The drag of drawing lines, points or circle handles as one command; the
// steps of one mouse drag (same anchor) merge into it.

#include <cmath>

#include "model/blocks/gruppe/Gruppe.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "views/edit/EditView.h"
#include "views/hilfslinie/HelplineUndoCommand.h"
#include "views/undo/BausteinUndoCommand.h"

namespace {

constexpr const char* kNameVerschieben = "Verschieben";

}  // namespace

UndoCommand* MakeLinienVerschiebenCommand(const CFloatVect& anchor, const CFloatVect& target,
                                          bool ctrl) {
    return new LinienVerschiebenCommand(anchor, target, ctrl);
}

LinienVerschiebenCommand::LinienVerschiebenCommand(const CFloatVect& anchor,
                                                   const CFloatVect& target, bool ctrl)
    : m_Anchor(anchor), m_Target(target), m_bCtrl(ctrl) {
    m_Name = kNameVerschieben;
}

LinienVerschiebenCommand::~LinienVerschiebenCommand() {
    m_BeforeCopies.DeleteAll();
    m_AfterCopies.DeleteAll();
}

bool LinienVerschiebenCommand::Do(CVuqView* view) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    CHelplineEditor& editor = edit->GetHelplineEditor();
    editor.GetState(m_Before);
    if (m_bCtrl) {
        m_nMode = kStrg;
    } else if (editor.IsWholeMove()) {
        m_nMode = kGanz;
        const CHelplineBaustein* line = AlsHelpline(editor.GetCurrentOrGroup());
        if (line != nullptr && line->IsCircleLine() && line->GetKreisGriff() == kGriffMitte) {
            m_nMode = kMitte;
        }
    } else {
        m_nMode = kPunkte;
    }
    m_From = editor.GetDragRef();
    if (std::fabs(m_Target.x - m_From.x) < kMinSchritt &&
        std::fabs(m_Target.y - m_From.y) < kMinSchritt) {
        return false;
    }
    CBausteinList edited;
    editor.GetSelection(&edited);
    if (edited.IsEmpty()) {
        return false;
    }
    if (m_nMode != kGanz) {
        CloneListWithIds(edited, m_BeforeCopies);
    }
    edited.RemoveAll();
    bool result = false;
    if (m_bCtrl) {
        result = editor.OffsetOrScaleTo(m_Target);
    } else if (m_nMode == kPunkte || m_nMode == kMitte) {
        CDWordArray changed;
        result = editor.DragTo(m_Target, &changed);
        if (changed.GetSize() == 0) {
            return false;
        }
        for (POSITION pos = m_BeforeCopies.GetHeadPosition(); pos != nullptr;) {
            const POSITION here = pos;
            CBaustein* copy = m_BeforeCopies.GetNextBaustein(pos);
            if (!ContainsId(changed, copy->GetId())) {
                m_BeforeCopies.RemoveAt(here);
                delete copy;
            }
        }
    } else {
        result = editor.DragTo(m_Target, nullptr);
    }
    editor.GetState(m_After);
    return result;
}

bool LinienVerschiebenCommand::Undo(CVuqView* view) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    CHelplineEditor& editor = edit->GetHelplineEditor();
    editor.InvalidateSelection(true);
    editor.SetState(&m_After);
    if (m_nMode != kGanz) {
        m_AfterCopies.DeleteAll();
        for (POSITION pos = m_BeforeCopies.GetHeadPosition(); pos != nullptr;) {
            const CBaustein* copy = m_BeforeCopies.GetNextBaustein(pos);
            if (CBaustein* live = edit->FindInZeichnung(copy->GetId())) {
                m_AfterCopies.AddTail(live->CloneWithId());
            }
            ReplaceBaustein(view, copy);
        }
    } else {
        editor.SetDragRef(m_Target);
        editor.DragTo(m_From, nullptr);
        editor.DiscardSavedStates();
    }
    editor.SetState(&m_Before);
    return true;
}

bool LinienVerschiebenCommand::Redo(CVuqView* view) {
    CEdit_View* edit = AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    CHelplineEditor& editor = edit->GetHelplineEditor();
    editor.InvalidateSelection(true);
    editor.SetState(&m_Before);
    if (m_nMode == kGanz) {
        editor.DragTo(m_Target, nullptr);
        editor.DiscardSavedStates();
    } else {
        // Each line goes back in its place, so the list keeps its order.
        for (POSITION pos = m_AfterCopies.GetHeadPosition(); pos != nullptr;) {
            ReplaceBaustein(view, m_AfterCopies.GetNextBaustein(pos));
        }
        m_AfterCopies.DeleteAll();
    }
    editor.SetState(&m_After);
    return true;
}

bool LinienVerschiebenCommand::CanMerge(UndoCommand* older) {
    return older != nullptr && older->IsMergeable();
}

bool LinienVerschiebenCommand::Merge(UndoCommand* newer) {
    auto* next = dynamic_cast<LinienVerschiebenCommand*>(newer);
    if (next == nullptr || !next->IsMergeable() || !(next->m_Anchor == m_Anchor)) {
        return false;
    }
    if (m_nMode == kGanz && next->m_nMode != kGanz) {
        m_BeforeCopies.DeleteAll();
        const CFloatVect back = m_From - m_Target;
        for (POSITION pos = next->m_BeforeCopies.GetHeadPosition(); pos != nullptr;) {
            CBaustein* copy = next->m_BeforeCopies.GetNextBaustein(pos)->CloneWithId();
            copy->ClearMoved();
            copy->MoveBy(back);
            m_BeforeCopies.AddTail(copy);
        }
    } else if (m_nMode != kGanz && next->m_nMode != kGanz) {
        // Lines first changed by the newer step are copied as it saw them.
        for (POSITION pos = next->m_BeforeCopies.GetHeadPosition(); pos != nullptr;) {
            const CBaustein* copy = next->m_BeforeCopies.GetNextBaustein(pos);
            if (m_BeforeCopies.FindById(copy->GetId(), false) == nullptr) {
                m_BeforeCopies.AddTail(copy->CloneWithId());
            }
        }
    }
    if (m_nMode != next->m_nMode) {
        m_nMode = kGemischt;
    }
    m_Target = next->m_Target;
    // Undo starts from the state after the last step.
    m_After.ClearRecords();
    m_After.m_nCurrentId = next->m_After.m_nCurrentId;
    m_After.m_nGroupId = next->m_After.m_nGroupId;
    for (auto& record : next->m_After.m_aAuswahl) {
        m_After.m_aAuswahl.push_back(std::move(record));
    }
    next->m_After.ClearRecords();
    m_After.m_nPointIndex = next->m_After.m_nPointIndex;
    m_After.m_wKind = next->m_After.m_wKind;
    m_After.m_nInsertMode = next->m_After.m_nInsertMode;
    m_After.m_DragRef = next->m_After.m_DragRef;
    m_After.m_bPointHit = next->m_After.m_bPointHit;
    return true;
}
