// The clean-up of trailing empty lines.

#include "views/undo/TextAufraeumenCommand.h"

#include "model/blocks/liste/BausteinList.h"
#include "model/blocks/text/TextBaustein.h"
#include "views/basis/VuqView.h"

// Takes the empty lines off the end of the current text and, when no line is left, takes the text
// out of the design list. Do saves the controller's state on both sides of the removal. Undo
// starts from the later state, puts the text back at its index, makes new empty lines under the
// recorded ids and then restores the earlier state. Redo returns to the earlier state and runs the
// same removal again, filling the records anew. A removed text belongs to the command until Undo
// hands it back to the list.
TextAufraeumenCommand::TextAufraeumenCommand() = default;

TextAufraeumenCommand::~TextAufraeumenCommand() = default;

bool TextAufraeumenCommand::Entferne(CTextController& c) {
    CTextBaustein* text = c.GetCurrentText();
    if (text == nullptr) {
        return false;
    }
    bool removed = false;
    // The last line is fetched anew on each pass, so the loop ends at the first line from the end
    // that has content. Empty lines further up stay.
    for (CZeile* line = text->GetPrevLine(nullptr); line != nullptr && line->IsEmpty();
         line = text->GetPrevLine(nullptr)) {
        text->RemoveLine(line);
        // The controller must let go of the line before it is deleted below, or it would keep a
        // dangling pointer.
        if (c.GetCurrentLine() == line) {
            c.SetCurrent(text, nullptr, nullptr);
        }
        m_RemovedLines.push_back(line->GetId());
        delete line;
        removed = true;
        c.Relayout(text, false);
        c.SetCurrent(text, text->GetPrevLine(nullptr), nullptr);
        if (CZeile* last = c.GetCurrentLine()) {
            c.SetCurrent(text, last, last->GetLastLetter(true));
        }
        c.UpdateCaret();
    }
    if (text->GetFirstLine() == nullptr) {
        CBausteinList* list = c.GetBausteinListe();
        POSITION at = list != nullptr ? list->Find(text) : nullptr;
        if (at != nullptr) {
            m_nTextIndex = 0;
            for (POSITION pos = list->GetHeadPosition(); pos != at; list->GetNext(pos)) {
                ++m_nTextIndex;
            }
            list->RemoveAt(at);
            // Out of the list, the text is owned by the command, which keeps it alive for Undo.
            m_pRemovedText.reset(text);
            c.SetCurrent(nullptr, nullptr, nullptr);
            removed = true;
        }
    }
    return removed;
}

bool TextAufraeumenCommand::Do(CVuqView* view) {
    CTextController* c = ControllerVon(view);
    if (c == nullptr) {
        return false;
    }
    c->SaveState(m_Before);
    const bool removed = Entferne(*c);
    c->SaveState(m_After);
    return removed;
}

bool TextAufraeumenCommand::Undo(CVuqView* view) {
    CTextController* c = ControllerVon(view);
    if (c == nullptr) {
        return false;
    }
    c->RestoreState(m_After);
    if (m_pRemovedText != nullptr) {
        CTextBaustein* text = m_pRemovedText.release();
        if (CBausteinList* lines = view->GetZeichnung()) {
            text->RelinkHelpline(*lines);
        }
        CBausteinList* list = c->GetBausteinListe();
        POSITION at = list->GetHeadPosition();
        // The index may lie past the last remaining block: with index 2 and two blocks left, the
        // walk ends at null and the text is appended.
        for (int i = 0; at != nullptr && i < m_nTextIndex; ++i) {
            list->GetNext(at);
        }
        if (at != nullptr) {
            list->InsertBeforePos(at, text);
        } else {
            list->AddTail(text);
        }
        c->SetCurrent(text, nullptr, nullptr);
    }
    CTextBaustein* text = c->GetCurrentText();
    if (text == nullptr) {
        return false;
    }
    CZeile* current = text->GetPrevLine(nullptr);
    for (auto it = m_RemovedLines.rbegin(); it != m_RemovedLines.rend(); ++it) {
        auto* line = new CZeile;
        line->SetId(*it);
        line->SetOrigin(c->m_CaretPoint);
        text->InsertLineAfter(current, line, CFloatVect(0, 0));
        current = line;
    }
    // Comes last, since the state refers to lines and text by id and these must exist again by
    // now.
    c->RestoreState(m_Before);
    return true;
}

bool TextAufraeumenCommand::Redo(CVuqView* view) {
    CTextController* c = ControllerVon(view);
    if (c == nullptr) {
        return false;
    }
    c->RestoreState(m_Before);
    // Entferne appends to the vector; with the old ids left in, the next Undo would insert those
    // lines twice.
    m_RemovedLines.clear();
    m_pRemovedText.reset();
    Entferne(*c);
    return true;
}
