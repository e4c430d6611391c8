// The help-line editor: picking by click and by rubber band.

#include "model/NeedleSet.h"
#include "model/blocks/gruppe/Gruppe.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "views/edit/EditView.h"
#include "views/hilfslinie/HelplineEditor.h"
#include "views/hilfslinie/ZeichenlinienZustand.h"

namespace {

bool LiegtInnen(const CBaustein* block, const CRect& rect) {
    CNeedleSet alle;
    alle.SetAll();
    return block->IsInsideRect(rect, alle);
}

// The first member (descending into nested groups) under the rectangle.
CBaustein* ErsterTreffer(CGruppe* group, const CRect& rect) {
    for (POSITION pos = group->GetChildren().GetHeadPosition(); pos != nullptr;) {
        CBaustein* child = group->GetChildren().GetNextBaustein(pos);
        if (child->IsInRect(rect) == 0) {
            continue;
        }
        CGruppe* inner = AlsGruppe(child);
        return inner != nullptr ? ErsterTreffer(inner, rect) : child;
    }
    return nullptr;
}

}  // namespace

CBaustein* CHelplineEditor::Pick(const CRect& rect) {
    m_bPointHit = 0;
    CBaustein* picked = m_bKeepSelection != 0 ? PickInRect(rect) : PickAt(rect);
    if (m_pCurrent != nullptr) {
        m_wKind = m_pCurrent->GetPointKind(*this);
    }
    return picked;
}

CHelplineBaustein* CHelplineEditor::PickLine(const CRect& rect) {
    CObList* zeichnung = Zeichnung();
    if (zeichnung == nullptr || zeichnung->IsEmpty()) {
        return nullptr;
    }
    for (POSITION pos = zeichnung->GetHeadPosition(); pos != nullptr;) {
        CHelplineBaustein* line = AlsHelpline(static_cast<CBaustein*>(zeichnung->GetNext(pos)));
        if (line != nullptr && LiegtInnen(line, rect) && line->PickForEditing(*this, rect, true)) {
            return line;
        }
    }
    if (m_pCurrent != nullptr && m_pCurrent->PickForEditing(*this, rect, false)) {
        return m_pCurrent;
    }
    for (POSITION pos = m_Selection.GetHeadPosition(); pos != nullptr;) {
        auto* line = static_cast<CHelplineBaustein*>(m_Selection.GetNext(pos));
        if (line != m_pCurrent && line->PickForEditing(*this, rect, false)) {
            return line;
        }
    }
    for (POSITION pos = zeichnung->GetHeadPosition(); pos != nullptr;) {
        CHelplineBaustein* line = AlsHelpline(static_cast<CBaustein*>(zeichnung->GetNext(pos)));
        if (line != nullptr && !IsSelected(line) && line->PickForEditing(*this, rect, false)) {
            return line;
        }
    }
    return nullptr;
}

CGruppe* CHelplineEditor::PickGroup(const CRect& rect, CBaustein** hit) {
    CBaustein* member = nullptr;
    CGruppe* found = nullptr;
    if (m_pGroup != nullptr && (member = ErsterTreffer(m_pGroup, rect)) != nullptr) {
        found = m_pGroup;
    }
    if (CObList* zeichnung = Zeichnung(); found == nullptr && zeichnung != nullptr) {
        for (POSITION pos = zeichnung->GetHeadPosition(); pos != nullptr && found == nullptr;) {
            CGruppe* group = AlsGruppe(static_cast<CBaustein*>(zeichnung->GetNext(pos)));
            if (group != nullptr && (member = ErsterTreffer(group, rect)) != nullptr) {
                found = group;
            }
        }
    }
    if (hit != nullptr) {
        *hit = member;
    }
    return found;
}

CBaustein* CHelplineEditor::PickAt(const CRect& rect) {
    const bool shift = m_pEditView != nullptr && m_pEditView->IsShiftGedrueckt() != FALSE;
    m_pLastHit = nullptr;
    CBaustein* picked = nullptr;
    if (!shift) {
        CHelplineBaustein* line = PickLine(rect);
        m_pLastHit = line;
        if (line != nullptr) {
            if (IsSelected(line)) {
                if (line != m_pCurrent) {
                    Repaint(m_pCurrent, false);
                    Repaint(line, false);
                }
            } else {
                InvalidateSelection(true);
                m_pGroup = nullptr;
                ClearPointSelections();
                m_Selection.RemoveAll();
                m_Selection.AddTail(line);
                Repaint(line, true);
            }
            m_pCurrent = line;
            m_pInput = line;
            m_InputRef = line->GetOrigin();
            if (m_bNewlySelected != 0) {
                for (POSITION pos = m_Selection.GetHeadPosition(); pos != nullptr;) {
                    auto* other = static_cast<CHelplineBaustein*>(m_Selection.GetNext(pos));
                    if (other != line) {
                        other->ClearSelection();
                        Repaint(other, false);
                    }
                }
            }
            picked = line;
        } else {
            m_bPointHit = 0;
            if (CGruppe* group = PickGroup(rect, &m_pLastHit)) {
                Clear();
                m_pGroup = group;
                Repaint(group, true);
                picked = group;
            }
        }
    } else {
        PickAtShift(rect, picked);
    }
    if (m_pCurrent == nullptr && !m_Selection.IsEmpty()) {
        MakeCurrent(static_cast<CHelplineBaustein*>(m_Selection.GetHead()));
    }
    if (m_pCurrent == nullptr && m_pGroup == nullptr) {
        g_nAktion = kZeichenKeine;
    }
    return picked;
}

bool CHelplineEditor::PickAtShift(const CRect& rect, CBaustein*& picked) {
    ClearGroup();
    CObList* zeichnung = Zeichnung();
    if (zeichnung == nullptr) {
        return false;
    }
    for (POSITION pos = zeichnung->GetHeadPosition(); pos != nullptr;) {
        CHelplineBaustein* line = AlsHelpline(static_cast<CBaustein*>(zeichnung->GetNext(pos)));
        if (line == nullptr || !line->PickForEditing(*this, rect, LiegtInnen(line, rect))) {
            continue;
        }
        m_pLastHit = line;
        picked = line;
        const bool selected = IsSelected(line);
        if (!selected || m_bPointHit != 0) {
            if (!selected) {
                m_Selection.AddTail(line);
                Repaint(line, true);
            }
            Repaint(m_pCurrent, false);
            m_pCurrent = line;
            m_pInput = line;
        } else {
            line->ClearSelection();
            Deselect(line);
            Repaint(line, true);
            if (m_pCurrent != nullptr) {
                Repaint(m_pCurrent, false);
            }
            if (line == m_pCurrent) {
                m_pCurrent = nullptr;
            }
            m_nCurrentPoint = 0;
        }
        return true;
    }
    return false;
}

CBaustein* CHelplineEditor::PickInRect(const CRect& rect) {
    const bool shift = m_pEditView != nullptr && m_pEditView->IsShiftGedrueckt() != FALSE;
    const bool ctrl = m_pEditView != nullptr && m_pEditView->IsCtrlGedrueckt() != FALSE;
    ClearGroup();
    CBaustein* picked = ctrl ? PickInRectCtrl(rect, shift) : PickInRectPlain(rect, shift);
    CHelplineBaustein* line = AlsHelpline(picked);
    if (line != nullptr && IsSelected(line) && line != m_pCurrent) {
        Repaint(m_pCurrent, false);
        MakeCurrent(line);
    }
    if (m_pCurrent == nullptr && !m_Selection.IsEmpty()) {
        MakeCurrent(static_cast<CHelplineBaustein*>(m_Selection.GetHead()));
    }
    if (m_pCurrent == nullptr && m_pGroup == nullptr) {
        g_nAktion = kZeichenKeine;
    }
    m_pLastHit = nullptr;
    return picked;
}

CBaustein* CHelplineEditor::PickInRectCtrl(const CRect& rect, bool shift) {
    CBaustein* picked = nullptr;
    for (POSITION pos = m_Selection.GetHeadPosition(); pos != nullptr;) {
        auto* line = static_cast<CHelplineBaustein*>(m_Selection.GetNext(pos));
        if (!shift) {
            line->ClearSelection();
            Repaint(line, false);
        }
        if (line->PickForEditing(*this, rect, LiegtInnen(line, rect))) {
            picked = line;
            if (shift) {
                Repaint(line, false);
            }
        }
    }
    if (picked != nullptr) {
        return picked;
    }
    if (!shift) {
        Clear();
    }
    if (CObList* zeichnung = Zeichnung()) {
        for (POSITION pos = zeichnung->GetHeadPosition(); pos != nullptr;) {
            CHelplineBaustein* line = AlsHelpline(static_cast<CBaustein*>(zeichnung->GetNext(pos)));
            if (line != nullptr && LiegtInnen(line, rect)) {
                if (!IsSelected(line)) {
                    m_Selection.AddTail(line);
                }
                line->SelectAllPoints();
                Repaint(line, true);
                picked = line;
            }
        }
    }
    if (picked == nullptr && !shift) {
        Clear();
    }
    return picked;
}

CBaustein* CHelplineEditor::PickInRectPlain(const CRect& rect, bool shift) {
    if (!shift) {
        Clear();
    }
    CBaustein* picked = nullptr;
    CObList* zeichnung = Zeichnung();
    if (zeichnung == nullptr) {
        return nullptr;
    }
    for (POSITION pos = zeichnung->GetHeadPosition(); pos != nullptr;) {
        CHelplineBaustein* line = AlsHelpline(static_cast<CBaustein*>(zeichnung->GetNext(pos)));
        if (line == nullptr || !LiegtInnen(line, rect)) {
            continue;
        }
        Repaint(line, true);
        picked = line;
        if (shift && IsSelected(line)) {
            line->ClearSelection();
            Deselect(line);
            if (line == m_pCurrent) {
                m_pCurrent = nullptr;
            }
        } else if (!IsSelected(line)) {
            m_Selection.AddTail(line);
        }
    }
    if (!shift && picked == nullptr) {
        for (POSITION pos = zeichnung->GetHeadPosition(); pos != nullptr;) {
            CGruppe* group = AlsGruppe(static_cast<CBaustein*>(zeichnung->GetNext(pos)));
            if (group != nullptr && LiegtInnen(group, rect)) {
                Clear();
                m_pGroup = group;
                Repaint(group, true);
                g_nAktion = kZeichenAusgewaehlt;
                return group;
            }
        }
        Clear();
    }
    return picked;
}
