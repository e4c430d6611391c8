// The design view's own selection of blocks: select and deselect by block,
// id, list, point and rectangle, the hit tests of the marked blocks, a
// film-strip pick applied to the current tool, and the feedback the block
// tool draws while the marked blocks or a frame handle are dragged.

#include "views/edit/EditView.h"

#include "document/EditDoc.h"
#include "model/EingabeKontext.h"
#include "model/blocks/Baustein.h"
#include "model/blocks/TransformFrame.h"
#include "model/blocks/buchstabe/Buchstabe.h"
#include "model/blocks/gruppe/Gruppe.h"
#include "model/blocks/liste/BausteinList.h"
#include "model/blocks/text/TextBaustein.h"
#include "model/blocks/text/TextController.h"
#include "platform/core/WordArrays.h"
#include "platform/ui/app/CmdUI.h"
#include "platform/ui/app/WinApp.h"

namespace {

// Shared by all design views and not owned here. Whoever destroys the strip must first call
// SetFilmStreifen(nullptr), because the functions below test the pointer only for null.
CEdit_View::FilmStreifen* g_FilmStreifen = nullptr;

// CycleSelection(-2): the size handles.
constexpr int kMitGroessengriffen = -2;
// The film strip's tabs: the design's blocks, the stitch objects of one.
constexpr int kFilmBloecke = 0;
constexpr int kFilmObjekte = 1;
// Draw flags of CTransformFrame::Draw for a letter frame.
constexpr int kBuchstabenRahmen = 4;

// Walks the whole chain and keeps the last line seen; a text without lines gives null, which the
// caller has to handle.
CZeile* LetzteZeile(const CTextBaustein& text) {
    CZeile* letzte = nullptr;
    for (CZeile* z = text.GetFirstLine(); z != nullptr; z = text.GetNextLine(z)) {
        letzte = z;
    }
    return letzte;
}

// Calls f with the frame of every letter of every line of the text.
template <typename F>
void FuerJedenBuchstaben(const CTextBaustein& text, F f) {
    // A line without letters is passed over. The current letter is still needed to find the next
    // one, so f must not remove or delete it.
    for (CZeile* z = text.GetFirstLine(); z != nullptr; z = text.GetNextLine(z)) {
        for (CBaustein* b = z->GetFirstBaustein(); b != nullptr; b = z->GetNextLetter(b, false)) {
            f(*b);
        }
    }
}

}  // namespace

// ---- select and deselect ----------------------------------------------------

void CEdit_View::AuswahlGeaendert() {
    // The common last step after a selection change: it updates the parameter bar, brings the
    // strip's block tab to the front and resets the status line to the idle message. The strip and
    // the main window may both be missing.
    OnParaBarAktualisieren();
    if (g_FilmStreifen != nullptr) {
        g_FilmStreifen->SelectTab(kFilmBloecke);
    }
    if (CWnd* main = AfxGetMainWnd()) {
        main->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    }
}

// Returns the list itself, not a copy. Code that changes it directly has to call AuswahlGeaendert
// where the displays should follow.
CBausteinList* CEdit_View::GetMarkierteBausteine() {
    return &m_Markiert;
}

// Without add the block replaces the selection, so a null block with add false simply empties it.
// A block already marked is not entered twice.
void CEdit_View::SelectBaustein(CBaustein* block, bool add) {
    if (!add) {
        m_Markiert.RemoveAll();
    }
    if (block != nullptr && m_Markiert.Find(block) == nullptr) {
        m_Markiert.AddTail(block);
    }
    AuswahlGeaendert();
}

// Null means deselect everything; a block that is not marked leaves the list as it is.
void CEdit_View::DeselectBaustein(CBaustein* block) {
    if (block == nullptr) {
        m_Markiert.RemoveAll();
    } else if (POSITION pos = m_Markiert.Find(block)) {
        m_Markiert.RemoveAt(pos);
    }
    AuswahlGeaendert();
}

// Returns 1 if a block with this id was found and marked, otherwise 0.
int CEdit_View::SelectBausteinById(int id, bool add) {
    if (!add) {
        GetMarkierteBausteine()->RemoveAll();
    }
    CBaustein* block = FindBaustein(id, false);
    if (block == nullptr) {
        return 0;
    }
    SelectBaustein(block, add);
    return 1;
}

// Without add the selection is emptied before the list is read, so the list passed in must not be
// the selection itself.
int CEdit_View::SelectBausteine(CBausteinList* list, bool add) {
    if (!add) {
        GetMarkierteBausteine()->RemoveAll();
    }
    if (list != nullptr) {
        for (POSITION pos = list->GetHeadPosition(); pos != nullptr;) {
            CBaustein* block = list->GetNextBaustein(pos);
            if (block != nullptr && GetMarkierteBausteine()->Find(block) == nullptr) {
                // Entered directly and not through SelectBaustein, so the displays are refreshed
                // once at the end and not for each block.
                GetMarkierteBausteine()->AddTail(block);
            }
        }
    }
    AuswahlGeaendert();
    return 1;
}

int CEdit_View::SelectBausteineById(const CDWordArray* ids, bool add) {
    if (!add) {
        GetMarkierteBausteine()->RemoveAll();
    }
    if (ids != nullptr) {
        for (INT_PTR i = 0; i < ids->GetSize(); ++i) {
            CBaustein* block = FindBaustein(int(ids->GetAt(i)), false);
            // Ids without a block are skipped silently, and the result is 1 even if none was
            // found.
            if (block != nullptr && GetMarkierteBausteine()->Find(block) == nullptr) {
                GetMarkierteBausteine()->AddTail(block);
            }
        }
    }
    AuswahlGeaendert();
    return 1;
}

CNeedleSet CEdit_View::GetEbenenNadeln() {
    CNeedleSet alle;
    alle.SetAll();
    // The needle filter applies at block level only, where blocks are hit through the needles
    // currently shown in the input context. At other levels, or without a context, all needles
    // count.
    if (m_nEditLevel != kEbeneBausteine) {
        return alle;
    }
    CEingabeKontext* kontext = GetEingabeKontext();
    return kontext != nullptr ? kontext->m_Nadeln : alle;
}

// Returns the block under the point, or null. A miss leaves the selection alone even without add,
// so clearing it on a click into empty space is up to the caller.
CBaustein* CEdit_View::SelectAt(const CFloatVect& point, bool add) {
    CBausteinList* liste = GetBearbeitungsListe(false);
    CBaustein* block = liste == nullptr ? nullptr : liste->HitTest(point, GetEbenenNadeln());
    if (block != nullptr) {
        // The size handles are set before the block is marked, so that the refresh in
        // SelectBaustein already sees them.
        block->CycleSelection(kMitGroessengriffen);
        SelectBaustein(block, add);
    }
    return block;
}

BOOL CEdit_View::DeselectAt(const CFloatVect& point) {
    CBausteinList* liste = GetBearbeitungsListe(false);
    CBaustein* block = liste == nullptr ? nullptr : liste->HitTest(point, GetEbenenNadeln());
    if (block == nullptr) {
        return FALSE;
    }
    // Takes the handles off the block as well as removing it from the list, undoing both steps of
    // SelectAt.
    block->CycleSelection(0);
    DeselectBaustein(block);
    return TRUE;
}

BOOL CEdit_View::SelectInRect(CRect rect, bool add) {
    if (!IsBausteinModus(false)) {
        return FALSE;
    }
    CBausteinList* liste = GetBearbeitungsListe(false);
    if (!add) {
        GetMarkierteBausteine()->RemoveAll();
    }
    // The frame may be dragged in any direction. A drag from x = 100 to x = 20 has its left edge
    // right of its right edge and would contain nothing until the two are swapped; the parameter
    // is a copy, so the caller's rectangle stays as it is.
    rect.NormalizeRect();
    const CNeedleSet nadeln = GetEbenenNadeln();
    BOOL gewaehlt = FALSE;
    for (POSITION pos = liste == nullptr ? nullptr : liste->GetHeadPosition(); pos != nullptr;) {
        CBaustein* block = liste->GetNextBaustein(pos);
        if (block->IsInsideRect(rect, nadeln)) {
            block->CycleSelection(kMitGroessengriffen);
            // Add is always true here: the list was already emptied above if required, and false
            // would leave only the last block found.
            SelectBaustein(block, true);
            gewaehlt = TRUE;
        }
    }
    return gewaehlt;
}

// ---- queries ------------------------------------------------------------------

int CEdit_View::HitTestMarked(const CFloatVect& point) {
    CBausteinList* markiert = GetMarkierteBausteine();
    if (markiert->IsEmpty()) {
        return 0;
    }
    // The meaning of the result depends on the count. A single marked block answers with its own
    // handle code; with several there are no individual handles, so the result is just 1 for a hit
    // and 0 for a miss.
    if (markiert->GetCount() == 1) {
        return markiert->GetBaustein(markiert->GetHeadPosition())->HitTestHandle(point);
    }
    return IsMarkedAt(point) ? 1 : 0;
}

BOOL CEdit_View::IsMarkedAt(const CFloatVect& point) {
    // All needles are used, unlike in SelectAt, so a marked block can still be grabbed when its
    // needles are hidden.
    CNeedleSet alle;
    alle.SetAll();
    return GetMarkierteBausteine()->HitTest(point, alle) != nullptr ? TRUE : FALSE;
}

UINT CEdit_View::GetMarkedCursor(int handleCode) {
    CBausteinList* markiert = GetMarkierteBausteine();
    if (markiert->IsEmpty()) {
        return kCursorPfeil;
    }
    // With several blocks marked, the first one decides the cursor.
    return markiert->GetBaustein(markiert->GetHeadPosition())->GetHandleCursor(handleCode);
}

CBausteinList* CEdit_View::GetMarkedList(bool letters) {
    // The returned pointer leads to a member of the view that is refilled at each call in this
    // mode, so callers must not keep it across calls or expect earlier contents to remain.
    if (IsZeichnungsModus(true)) {
        m_EditorAuswahl.RemoveAll();
        GetHelplineEditor().GetSelection(&m_EditorAuswahl);
        return &m_EditorAuswahl;
    }
    if (IsTextModus(true)) {
        if (letters) {
            return &m_BuchstabenAuswahl;
        }
        // In text mode asking for the list also changes it: the marked blocks are replaced by the
        // current text, or by nothing if there is none.
        GetMarkierteBausteine()->RemoveAll();
        if (CTextBaustein* text = GetTextController()->GetCurrentText()) {
            GetMarkierteBausteine()->AddTail(text);
        }
        return GetMarkierteBausteine();
    }
    return GetMarkierteBausteine();
}

// ---- the film strip --------------------------------------------------------------

void CEdit_View::SetFilmStreifen(FilmStreifen* streifen) {
    g_FilmStreifen = streifen;
}

CEdit_View::FilmStreifen* CEdit_View::GetFilmStreifen() {
    return g_FilmStreifen;
}

void CEdit_View::MarkFromFilm(CBaustein* block, bool add) {
    // In the stitch-data and reference-point modes the strip's block tab
    // marks the blocks as block mode does, so that its grouping works there.
    if (IsBausteinModus(false) || (!IsTextModus(false) && !IsZeichnungsModus(false))) {
        // A pick in the strip adds to what is marked; only none empties it.
        if (block == nullptr) {
            GetMarkierteBausteine()->RemoveAll();
        } else if (GetMarkierteBausteine()->Find(block) == nullptr) {
            // Goes straight into the list and not through SelectBaustein, so no SelectTab call
            // goes back to the strip that made the pick.
            GetMarkierteBausteine()->AddTail(block);
        }
    } else if (IsTextModus(false)) {
        CTextController& controller = *GetTextController();
        // In text mode add decides what the pick means: without it a whole text becomes current,
        // with it single letters are collected in their own list.
        if (!add) {
            auto* text = dynamic_cast<CTextBaustein*>(block);
            if (block == nullptr) {
                controller.SetCurrent(nullptr, nullptr, nullptr);
            } else if (text != nullptr &&
                       (text->GetTyp() == kTypTextLeer || text->GetTyp() == kTypTextAufLinie) &&
                       controller.GetCurrentText() != text) {
                // The cursor goes behind the existing text, to the last letter of the last line. A
                // text that is already current is excluded above, so picking it again does not
                // move the cursor.
                CZeile* zeile = LetzteZeile(*text);
                controller.SetCurrent(text, zeile,
                                      zeile == nullptr ? nullptr : zeile->GetLastLetter(true));
            }
        } else if (block == nullptr) {
            m_BuchstabenAuswahl.RemoveAll();
        } else if (dynamic_cast<CBuchstabe*>(block) != nullptr &&
                   m_BuchstabenAuswahl.Find(block) == nullptr) {
            m_BuchstabenAuswahl.AddTail(block);
        }
    } else if (IsZeichnungsModus(false)) {
        GetHelplineEditor().SelectBaustein(block);
    }
}

void CEdit_View::SetFilmAuswahl(int tab, CDWordArray* ids) {
    if (g_FilmStreifen != nullptr) {
        // The saved selection is handed over before the tab is switched, so it is in place when
        // the strip changes tabs.
        g_FilmStreifen->SetGespeicherteAuswahl(ids);
        g_FilmStreifen->SelectTab(tab);
    }
}

void CEdit_View::ShowInFilm(CBaustein* block) {
    if (g_FilmStreifen == nullptr) {
        return;
    }
    // In these two modes the block's stitch objects are shown, so the strip needs to know the
    // block. In the others only the block tab comes forward and the block is not used.
    if (IsStichModus(true) || IsKoordinatenModus(true)) {
        g_FilmStreifen->SelectTab(kFilmObjekte);
        g_FilmStreifen->SelectBlock(block);
    } else {
        g_FilmStreifen->SelectTab(kFilmBloecke);
    }
}

void CEdit_View::DrawFilmMarks(CDC* dc) {
    if (g_FilmStreifen != nullptr) {
        g_FilmStreifen->DrawMarks(this, dc);
    }
}

// ---- drag feedback ----------------------------------------------------------------

void CEdit_View::DrawMoveFeedback(CDC* dc, const CFloatVect& offset) {
    CBausteinList* markiert = GetMarkierteBausteine();
    for (POSITION pos = markiert->GetHeadPosition(); pos != nullptr;) {
        CBaustein* block = markiert->GetNextBaustein(pos);
        auto* text = dynamic_cast<CTextBaustein*>(block);
        const short typ = block->GetTyp();
        // Three outlines are possible: a text with its envelope selected shows the moved envelope,
        // a text on a line shows no outline of its own, and everything else shows its frame.
        if (text != nullptr && typ == kTypText && block->GetSelection() == kAuswahlHuelle) {
            text->DrawEnvelope(dc, kHandleInside, offset);
        } else if (text == nullptr || typ != kTypTextAufLinie) {
            CTransformFrame rahmen;
            block->GetFrame(rahmen, 0);
            // The frame is a local copy, so the drag picture moves while the block itself stays
            // where it is.
            rahmen.Apply(offset);
            rahmen.Draw(dc, kFrameEdgeCircles);
        }
        // The letters are drawn as well, except for a kTypTextLeer text with at most one letter,
        // where the frame drawn above is enough. With two letters that type shows its frame and
        // two letter frames.
        if (text != nullptr && !(text->GetLetterCount() <= 1 && typ == kTypTextLeer)) {
            FuerJedenBuchstaben(*text, [&](const CBaustein& letter) {
                CTransformFrame rahmen;
                letter.GetFrame(rahmen, 0);
                rahmen.Apply(offset);
                rahmen.Draw(dc, 0);
            });
        }
    }
}

void CEdit_View::DrawFrameDragFeedback(CDC* dc, const CFloatVect& offset, int handleCode) {
    CBausteinList* markiert = GetMarkierteBausteine();
    if (markiert->IsEmpty()) {
        return;
    }
    // Handles are dragged on one block, so only the first marked block is drawn.
    CBaustein* block = markiert->GetBaustein(markiert->GetHeadPosition());
    auto* text = dynamic_cast<CTextBaustein*>(block);
    const short typ = block->GetTyp();
    if (text != nullptr && typ == kTypTextAufLinie) {
        text->PreviewHandleDrag(dc, handleCode, offset);
        return;
    }
    if (text != nullptr && typ == kTypText && block->GetSelection() == kAuswahlHuelle) {
        // The envelope draws its points dragged from copies; the block keeps its own.
        text->DrawEnvelope(dc, handleCode, offset);
        return;
    }
    CTransformFrame rahmen;
    block->GetFrame(rahmen, 0);
    // The two edges and the reference point are noted before the drag alters the frame; the
    // letters further down need old and new values.
    const CFloatVect breite = rahmen.P[1] - rahmen.P[0];
    const CFloatVect hoehe = rahmen.P[3] - rahmen.P[0];
    const CFloatVect alteReferenz = rahmen.R;
    // The selection state decides how the handle acts, by size or by rotation. In any other state
    // the frame is drawn undragged.
    if (block->GetSelection() == kAuswahlGroesse) {
        rahmen.DragHandle(handleCode, offset);
    } else if (block->GetSelection() == kAuswahlDrehen) {
        rahmen.DragHandle2(handleCode, offset);
    }
    rahmen.Draw(dc, kFrameEdgeCircles);
    if (typ != kTypTextLeer || text == nullptr || block->GetLetterCount() < 2) {
        return;
    }
    // The letters follow the frame: the map of the old edges onto the new.
    CTransform2D abbildung;
    // If the width edge goes from (100, 0) to (150, 0) and the height edge stays, horizontal
    // distances grow by half: a letter 20 units from the left becomes one 30 units away.
    abbildung.SetMapping(breite, hoehe, rahmen.P[1] - rahmen.P[0], rahmen.P[3] - rahmen.P[0]);
    // The low byte of the code holds the handle. Dragging the reference point moves only that
    // point and not the text, so the letters must not be shifted by its change.
    const CFloatVect verschiebung =
        (handleCode & 0xFF) == kHandleRefPoint ? CFloatVect(0, 0) : rahmen.R - alteReferenz;
    FuerJedenBuchstaben(*text, [&](const CBaustein& letter) {
        CTransformFrame buchstabe;
        letter.GetFrame(buchstabe, 0);
        // All letters get the text's old reference point, not their own, so that they turn and
        // stretch together about one centre. The shift that follows then carries them along with
        // the point: if it went from x = 50 to 75 at a stretch of 1.5, a letter edge at 20 lands
        // at 75 - 45 = 30.
        buchstabe.SetReferencePoint(alteReferenz.x, alteReferenz.y);
        buchstabe.Transform(&abbildung);
        buchstabe.Apply(verschiebung);
        buchstabe.Draw(dc, kBuchstabenRahmen);
    });
}
