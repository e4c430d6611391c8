// The help-line editor: dragging, point kinds, the insert mode, the end of
// an input, the editing display and the import of vector files.

#include <cmath>

#include "document/EditDoc.h"
#include "document/undo/UndoManager.h"
#include "model/blocks/gruppe/Gruppe.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "model/blocks/hilfslinie/HelplineFarben.h"
#include "model/blocks/liste/BausteinList.h"
#include "model/gummiband/Gummiband.h"
#include "views/edit/EditView.h"
#include "views/hilfslinie/HelplineEditor.h"
#include "views/hilfslinie/VektorLeser.h"
#include "views/hilfslinie/ZeichenlinienZustand.h"

// The drag command is made by the drawing-element commands.
UndoCommand* MakeLinienVerschiebenCommand(const CFloatVect& anchor, const CFloatVect& target,
                                          bool ctrl);

namespace {

bool AllePolylinien(const CObList& lines) {
    for (POSITION pos = lines.GetHeadPosition(); pos != nullptr;) {
        if (!static_cast<CBaustein*>(lines.GetNext(pos))->IsPolylineHelpline()) {
            return false;
        }
    }
    return true;
}

bool KeinePolylinie(const CObList& lines) {
    for (POSITION pos = lines.GetHeadPosition(); pos != nullptr;) {
        if (static_cast<CHelplineBaustein*>(lines.GetNext(pos))->IsPolyline()) {
            return false;
        }
    }
    return true;
}

}  // namespace

// ---- dragging ---------------------------------------------------------------

bool CHelplineEditor::IsWholeMove() const {
    if (m_pCurrent == nullptr && m_pGroup == nullptr) {
        return true;
    }
    if (m_bPointHit != 0) {
        return false;
    }
    return m_pCurrent == nullptr || !m_pCurrent->IsCircleLine() || m_pCurrent->IsWholeMove();
}

bool CHelplineEditor::DragTo(const CFloatVect& point, CDWordArray* ids) {
    if (m_pCurrent == nullptr && m_pGroup == nullptr) {
        return false;
    }
    if (ids != nullptr) {
        ids->RemoveAll();
    }
    if (m_pEditView != nullptr) {
        for (CBausteinList* list : {m_pEditView->GetBausteine(), m_pEditView->GetZeichnung(),
                                    m_pEditView->GetVorlagebilder()}) {
            if (list != nullptr) {
                list->ClearMoved();
            }
        }
    }
    auto merke = [ids](const CBaustein* block) {
        if (ids != nullptr) {
            ids->Add(DWORD(block->GetId()));
        }
    };
    if (m_pCurrent != nullptr) {
        if (m_nInputMode != 0) {
            if (m_pCurrent->DragEdit(*this, point)) {
                merke(m_pCurrent);
            }
        } else if (m_pCurrent->IsCircleLine() && !m_pCurrent->IsWholeMove()) {
            m_pCurrent->DragEdit(*this, point);
            merke(m_pCurrent);
            return true;
        } else {
            for (POSITION pos = m_Selection.GetHeadPosition(); pos != nullptr;) {
                auto* line = static_cast<CHelplineBaustein*>(m_Selection.GetNext(pos));
                if (line != m_pCurrent && !line->IsPolyline()) {
                    if (m_bPointHit != 0) {
                        continue;
                    }
                    line->ClearKreisGriff();
                }
                if (line->DragEdit(*this, point)) {
                    merke(line);
                }
            }
        }
        m_InputRef = m_pCurrent->GetOrigin();
    } else {
        if (m_pGroup->IsStateSaved() != 0) {
            DiscardSavedStates();
        }
        m_pGroup->MoveBy(point - m_LastMouse);
        merke(m_pGroup);
    }
    m_LastMouse = point;
    SetModified(true);
    return true;
}

bool CHelplineEditor::OffsetOrScaleTo(const CFloatVect& point) {
    if (m_pCurrent != nullptr && m_pCurrent->IsPolyline()) {
        if (!AllePolylinien(m_Selection)) {
            return false;
        }
        const double d = m_pCurrent->OffsetDistanceTo(point);
        if (std::fabs(d) < kMinVersatz) {
            return false;
        }
        for (POSITION pos = m_Selection.GetHeadPosition(); pos != nullptr;) {
            auto* line = static_cast<CHelplineBaustein*>(m_Selection.GetNext(pos));
            line->OffsetLine(float(d));
            Repaint(line, false);
        }
    } else if (m_pCurrent != nullptr) {
        if (!KeinePolylinie(m_Selection)) {
            return false;
        }
        const double s = m_pCurrent->ScaleFactorTo(point);
        if (s > kSkalaMin && s < kSkalaMax) {
            return false;
        }
        for (POSITION pos = m_Selection.GetHeadPosition(); pos != nullptr;) {
            auto* line = static_cast<CHelplineBaustein*>(m_Selection.GetNext(pos));
            line->Scale(s, nullptr);
            Repaint(line, false);
        }
    } else {
        CHelplineBaustein* hit = AlsHelpline(m_pLastHit);
        if (m_pGroup == nullptr || hit == nullptr) {
            return false;
        }
        if (m_pGroup->IsPolylineHelpline()) {
            const double d = hit->OffsetDistanceTo(point);
            if (std::fabs(d) < kMinVersatz) {
                return false;
            }
            m_pGroup->OffsetLine(float(d));
        } else if (m_pGroup->IsClosedHelpline()) {
            const double s = hit->ScaleFactorTo(point);
            if (s > kSkalaMin && s < kSkalaMax) {
                return false;
            }
            CFloatVect centre;
            hit->GetSavedOrigin(centre);
            m_pGroup->Scale(s, &centre);
        } else {
            return false;
        }
        Repaint(m_pGroup, false);
    }
    m_LastMouse = point;
    if (m_pEditView != nullptr) {
        m_pEditView->UpdateWindow();
    }
    SetModified(true);
    return true;
}

void CHelplineEditor::ContinueDrag() {
    if (m_pEditView == nullptr) {
        return;
    }
    const bool shift = m_pEditView->IsShiftGedrueckt() != FALSE;
    const bool ctrl = m_pEditView->IsCtrlGedrueckt() != FALSE;
    if (m_pEditView->IsLinkeTasteGedrueckt() == FALSE || !(shift || ctrl)) {
        return;
    }
    const DWORD now = m_pEditView->GetTickZeit();
    if (now < m_nLastStep) {
        m_nLastStep = now;
    }
    if (m_nInputMode != 0 || g_nAktion != kZeichenZiehen || now - m_nLastStep <= kSchrittAbstand) {
        return;
    }
    m_nLastStep = now;
    if (m_LastMouse == g_ptAktuell) {
        return;
    }
    m_pEditView->ExecuteCommand(MakeLinienVerschiebenCommand(g_ptDown, g_ptAktuell, ctrl));
}

void CHelplineEditor::DiscardSavedStates() {
    if (m_pCurrent != nullptr && m_pCurrent->IsStateSaved() != 0) {
        for (POSITION pos = m_Selection.GetHeadPosition(); pos != nullptr;) {
            static_cast<CBaustein*>(m_Selection.GetNext(pos))->DiscardState();
        }
    }
    if (m_pGroup != nullptr && m_pGroup->IsStateSaved() != 0) {
        m_pGroup->DiscardState();
    }
}

// ---- point kinds --------------------------------------------------------------

void CHelplineEditor::ToggleCorner() {
    if (m_pCurrent == nullptr) {
        return;
    }
    if ((m_pCurrent->GetPointKind(*this) & kArtEcke) != 0) {
        m_wKind = WORD(m_wKind & ~kArtEcke);
    } else {
        m_wKind = WORD(m_wKind | kArtEcke);
    }
    m_pCurrent->SetCurrentPointKind(*this, m_wKind);
    UpdateViews(5, nullptr);
    m_wKind = WORD(m_wKind & ~kArtEcke);
}

void CHelplineEditor::ApplyPointKind() {
    if (m_pCurrent == nullptr) {
        return;
    }
    if ((m_pCurrent->GetPointKind(*this) & kArtEcke) != 0) {
        m_wKind = WORD(m_wKind | kArtEcke);
    }
    m_pCurrent->SetCurrentPointKind(*this, m_wKind);
    UpdateViews(5, nullptr);
    m_wKind = WORD(m_wKind & ~kArtEcke);
}

void CHelplineEditor::ChangeSelectedPoints(int change) {
    for (POSITION pos = m_Selection.GetHeadPosition(); pos != nullptr;) {
        auto* line = static_cast<CHelplineBaustein*>(m_Selection.GetNext(pos));
        if (!line->IsPolyline()) {
            continue;
        }
        Repaint(line, false);
        line->ChangeSelectedPoints(*this, change);
        Repaint(line, false);
    }
}

void CHelplineEditor::SetClosed(bool closed) {
    if (m_nInputMode != 0 && m_pCurrent != nullptr) {
        m_pCurrent->SetClosedFlag(closed);
        Repaint(m_pCurrent, false);
    }
    for (POSITION pos = m_Selection.GetHeadPosition(); pos != nullptr;) {
        auto* line = static_cast<CHelplineBaustein*>(m_Selection.GetNext(pos));
        if (line->IsPolyline()) {
            line->SetClosedFlag(closed);
            Repaint(line, false);
        }
    }
}

bool CHelplineEditor::IsShapeKind() const {
    return (m_wKind & (kArtKreis | kArtRechteck | kArtPolygon | kArtEllipse)) != 0;
}

// ---- the insert mode and the end of an input ------------------------------------

void CHelplineEditor::OnInsertModeChanged() {
    m_wKind = WORD(m_wKind & ~kArtEcke);
    if (m_pCurrent != nullptr) {
        if (m_nInputMode != 0) {
            for (POSITION pos = m_Selection.GetHeadPosition(); pos != nullptr;) {
                auto* line = static_cast<CBaustein*>(m_Selection.GetNext(pos));
                Repaint(line, line != m_pCurrent);
            }
            m_Selection.RemoveAll();
            m_pLastHit = nullptr;
        } else {
            DiscardSavedStates();
            CHelplineBaustein* line = m_pCurrent;
            if (line->IsPolyline() && line->GetPointCount() < 2) {
                const int id = line->GetId();
                CUndoManager* undo =
                    m_pEditView != nullptr ? m_pEditView->GetUndoManager() : nullptr;
                const bool rolledBack = undo != nullptr && undo->RollBackEdit(m_pEditView) &&
                                        (m_pEditView->FindInZeichnung(id) == nullptr);
                if (!rolledBack) {
                    const bool onePoint = line->GetPointCount() == 1;
                    if (CObList* zeichnung = Zeichnung()) {
                        line->RemoveFromList(*zeichnung);
                    }
                    if (onePoint) {
                        Repaint(line, true);
                    }
                    ForgetBaustein(line);
                    delete line;
                }
                // The undo restored an older state; the line is gone either way.
                if (m_pCurrent == line) {
                    m_pCurrent = nullptr;
                }
                m_pInput = nullptr;
            } else {
                Repaint(line, false);
                if (!IsSelected(line)) {
                    m_Selection.AddTail(line);
                }
            }
        }
        if (m_pCurrent != nullptr && !m_pCurrent->IsPolyline()) {
            Finish(m_nInputMode == 0);
        }
    }
    if (m_nInputMode != 0 && m_pGroup != nullptr) {
        m_pGroup->DiscardState();
        ClearGroup();
    }
    m_LastMouse = g_ptAktuell;
}

void CHelplineEditor::Finish(bool onlyIfDegenerate) {
    if (m_pEditView != nullptr) {
        m_pEditView->ShowGummiband(false);
    }
    bool removed = false;
    CHelplineBaustein* line = m_pCurrent;
    if (line != nullptr && ((line->IsCircleLine() && !line->IsValidCircle()) ||
                            (line->IsPolyline() && line->GetPointCount() <= 1))) {
        const int id = line->GetId();
        CUndoManager* undo = m_pEditView != nullptr ? m_pEditView->GetUndoManager() : nullptr;
        const bool rolledBack = undo != nullptr && undo->RollBackEdit(m_pEditView) &&
                                m_pEditView->FindInZeichnung(id) == nullptr;
        if (!rolledBack) {
            Clear();
            m_pLastHit = nullptr;
            if (CObList* zeichnung = Zeichnung()) {
                line->RemoveFromList(*zeichnung);
            }
            delete line;
        }
        removed = true;
    }
    if (onlyIfDegenerate && !removed) {
        return;
    }
    Clear();
    if (m_pEditView != nullptr) {
        m_pEditView->InvalidateView();
    }
}

// ---- the editing display ----------------------------------------------------

void CHelplineEditor::DrawEditing(CDC* dc) {
    if (m_pCurrent != nullptr) {
        CRect unused;
        if (m_nInputMode != 0) {
            if (!m_pCurrent->IsPolyline()) {
                m_pCurrent->DrawEditing(unused, dc, *this, false, CFloatVect());
            }
            return;
        }
        for (POSITION pos = m_Selection.GetHeadPosition(); pos != nullptr;) {
            static_cast<CHelplineBaustein*>(m_Selection.GetNext(pos))
                ->DrawEditing(unused, dc, *this, false, CFloatVect());
        }
        return;
    }
    if (m_pGroup != nullptr) {
        // A group in work shows in the active colour over its lines' own.
        m_pGroup->DrawHelpline(dc, Helpline::GetLinienfarbeAktiv(), kZeichneOhneEigeneFarbe, 0);
    }
}

void CHelplineEditor::UpdateGummiband(CGummiband& band) const {
    if (m_pCurrent == nullptr || m_pCurrent->IsEmpty() || m_pCurrent->IsShape() ||
        m_pCurrent->IsValidCircle() || m_nInputMode == 0) {
        band.Reset();
        return;
    }
    CSFloatVect p;
    if (!m_pCurrent->GetPoint(p, m_nCurrentPoint)) {
        band.Reset();
        return;
    }
    band.RestartAt(CFloatVect(p.x, p.y));
    if (m_nCurrentPoint < m_pCurrent->GetPointCount() - 1 &&
        m_pCurrent->GetPoint(p, m_nCurrentPoint + 1)) {
        band.AddPoint(CFloatVect(p.x, p.y), FALSE);
    }
}

// ---- vector files -------------------------------------------------------------

bool CHelplineEditor::IsVectorFileExtension(const CString& extension) {
    CString ext = extension;
    ext.MakeLower();
    return ext == "dxf" || ext == "wmf" || ext == "emf" || ext == "ai";
}

CBaustein* CHelplineEditor::ImportVectorFile(const CString& path) {
    const int dot = path.ReverseFind('.');
    if (dot < 0 || m_pEditView == nullptr) {
        return nullptr;
    }
    CString ext = path.Mid(dot + 1);
    ext.MakeLower();
    CVektorLeser* leser = nullptr;
    if (ext == "dxf") {
        leser = GetVektorLeser(kVektorDxf);
    } else if (ext == "emf" || ext == "wmf") {
        leser = GetVektorLeser(kVektorMetafile);
    } else if (ext == "ai") {
        leser = GetVektorLeser(kVektorIllustrator);
    }
    CBaustein* result = leser != nullptr ? leser->Lese(path, m_pEditView) : nullptr;
    if (result == nullptr) {
        return nullptr;
    }
    if (m_pEditView->GetAnsichtZustand().toolCmd != kWerkzeugZeichnung) {
        m_pEditView->SwitchEditMode(kWerkzeugZeichnung, kEbeneZeichnung);
    }
    Clear();
    m_pEditView->SetInsertMode(FALSE);
    m_nInputMode = 0;
    if (CGruppe* group = AlsGruppe(result);
        group != nullptr && group->GetChildren().GetCount() == 1) {
        result = group->GetChildren().GetHead() != nullptr
                     ? static_cast<CBaustein*>(group->GetChildren().GetHead())->Clone()
                     : nullptr;
        delete group;
    }
    if (result == nullptr) {
        return nullptr;
    }
    m_pEditView->GetZeichnung()->AddTail(result);
    SetCurrent(result);
    g_nAktion = kZeichenAusgewaehlt;
    SetModified(true);
    return result;
}
