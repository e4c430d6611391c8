// The design view's typing commands.

#include "views/undo/TextUndoCommand.h"

#include <iterator>

#include "model/blocks/buchstabe/Buchstabe.h"
#include "model/blocks/liste/BausteinList.h"
#include "model/blocks/text/TextBaustein.h"
#include "platform/gdi/Resources.h"
#include "views/basis/VuqView.h"

namespace {

// The umlauts are written as single-byte hex escapes, so these texts do not depend on the encoding
// the source file is saved in.
const StringResource kTextUndoTexte[] = {
    {kNameZeichenEinfuegen, "Zeichen einf\xFC" "gen"},
    {kNameNeueZeile, "neue Zeile"},
    {kNameParameter, "Parameter"},
    {kNameZeichenLoeschen, "Zeichen l\xF6" "schen"},
    {kNameStop, "Stop (S)"},
    {kNameFadenschneiden, "Fadenschneiden (T)"},
    {kNameVertikalePositionierung, "Vertikale Positionierung"},
    {kNameTextausrichtung, "Textausrichtung"},
};

// Null when the controller has no list, when the id is 0, which stands for no text, or when the
// block found is not a text.
CTextBaustein* TextMitId(CTextController& controller, int id) {
    CBausteinList* list = controller.GetBausteinListe();
    return list == nullptr || id == 0 ? nullptr
                                      : dynamic_cast<CTextBaustein*>(list->FindById(id, true));
}

}  // namespace

void AddTextCommandTexte() {
    gdi::AddStringResources(gdi::ModuleHandle(gdi::kProgramModule), kTextUndoTexte, std::size(kTextUndoTexte));
}

CTextController* TextUndoCommand::ControllerVon(CVuqView* view) {
    return view == nullptr ? nullptr : view->GetTextController();
}

CString TextUndoCommand::Name(UINT id) {
    // A bar button's entry puts its status text before a line break.
    const CString text = LoadResourceString(id);
    // Without a line break Find answers -1 and the whole entry is the name. For "abc\nStop" it
    // answers 3, and Mid(4) leaves "Stop".
    const int zeilenende = text.Find('\n');
    return zeilenende < 0 ? text : text.Mid(zeilenende + 1);
}

// outTextId is the id the text carries now, textId and firstLineId are the ones to give back. The
// text has to be looked up before it is renamed; a recorded id of 0 means there is nothing to give
// back, and the present id stays.
void GibTextIds(CTextController& controller, int outTextId, int textId, int firstLineId) {
    CTextBaustein* text = TextMitId(controller, outTextId);
    if (text == nullptr || textId == 0) {
        return;
    }
    text->SetId(textId);
    if (CZeile* first = text->GetFirstLine(); first != nullptr && firstLineId != 0) {
        first->SetId(firstLineId);
    }
    // The controller names the text by id: it must know the new one.
    controller.SetCurrent(controller.GetCurrentText(), controller.GetCurrentLine(),
                          controller.GetCurrentLetter());
}

// ---- "Zeichen einfügen" ----------------------------------------------------------

ZeichenEinfuegenCommand::ZeichenEinfuegenCommand(DWORD code, bool relayout)
    : m_nCode(code), m_nRelayout(relayout ? 1 : 0) {
    m_Name = Name(kNameZeichenEinfuegen);
}

bool ZeichenEinfuegenCommand::Do(CVuqView* view) {
    CTextController* c = ControllerVon(view);
    if (c == nullptr) {
        return false;
    }
    c->SaveState(m_Before);
    // Only the low 16 bits of the code are passed on. m_nTextId receives the id of the text the
    // letter went into, which may be one made by this very call.
    CBuchstabe* letter = c->InsertZeichen(WORD(m_nCode), m_nRelayout != 0, &m_nTextId);
    if (letter == nullptr) {
        return false;
    }
    m_nLetterId = letter->GetId();
    if (CTextBaustein* text = TextMitId(*c, m_nTextId)) {
        m_nLineId = CBaustein::GetId(text->GetFirstLine());
    }
    // This state has the caret as the insertion left it; Undo returns to it so that deleting
    // backwards meets the new letter.
    c->SaveState(m_After);
    return true;
}

bool ZeichenEinfuegenCommand::Undo(CVuqView* view) {
    CTextController* c = ControllerVon(view);
    if (c == nullptr) {
        return false;
    }
    c->RestoreState(m_After);
    // Direction 1 takes the letter before the caret. No records are asked for, because Redo makes
    // the letter again from its code.
    if (!c->LoescheZeichen(1, 0, nullptr)) {
        return false;
    }
    // A text the first letter made goes with it.
    CTextBaustein* text = TextMitId(*c, m_nTextId);
    // A text id of 0 in the earlier state means there was no current text before typing. Only
    // then, and only when no letter is left, is the text removed; a text that was already current
    // stays even if empty.
    if (m_Before.textId == 0 && text != nullptr && text->GetLetterCount() == 0) {
        CBausteinList* list = c->GetBausteinListe();
        if (POSITION at = list->Find(text)) {
            list->RemoveAt(at);
            delete text;
        }
    }
    c->RestoreState(m_Before);
    return true;
}

bool ZeichenEinfuegenCommand::Redo(CVuqView* view) {
    CTextController* c = ControllerVon(view);
    if (c == nullptr) {
        return false;
    }
    c->RestoreState(m_Before);
    int outId = 0;
    CBuchstabe* letter = c->InsertZeichen(WORD(m_nCode), true, &outId);
    if (letter == nullptr) {
        return false;
    }
    // The new letter gets the id of the first one, so later steps in the history that name it by
    // id still find it.
    if (m_nLetterId != 0) {
        letter->SetId(m_nLetterId);
    }
    GibTextIds(*c, outId, m_nTextId, m_nLineId);
    return true;
}

// ---- "Zeichen löschen" -------------------------------------------------------------

ZeichenLoeschenCommand::ZeichenLoeschenCommand(BYTE direction, BYTE mode)
    : m_nDirection(direction), m_nMode(mode) {
    m_Name = Name(kNameZeichenLoeschen);
}

bool ZeichenLoeschenCommand::Do(CVuqView* view) {
    CTextController* c = ControllerVon(view);
    if (c == nullptr) {
        return false;
    }
    c->SaveState(m_Before);
    // A call that removed nothing also ends with false, so Undo can count on at least one record.
    return c->LoescheZeichen(m_nDirection, m_nMode, &m_Removed) && !m_Removed.empty();
}

bool ZeichenLoeschenCommand::Undo(CVuqView* view) {
    CTextController* c = ControllerVon(view);
    if (c == nullptr) {
        return false;
    }
    // Last removed, first restored: if c went before b, b is inserted first and then c, so each
    // record meets the text as it was right after its own removal.
    for (auto it = m_Removed.rbegin(); it != m_Removed.rend(); ++it) {
        const TextEditState& record = **it;
        // Puts the caret where it was when this element was removed, so the insertion lands in the
        // right place.
        c->RestoreState(record);
        int outId = 0;
        // A removed line break comes back as a new line, anything else as a letter: from the
        // record's copy if there is one, otherwise from its character code.
        if (record.art == kElementZeilenumbruch) {
            CZeile* line = c->NeueZeile(false, &outId);
            if (line == nullptr) {
                return false;
            }
            line->SetId(record.removedId);
        } else {
            // The letter itself comes back, with its own values and id.
            CBuchstabe* letter = record.kopie != nullptr
                                     ? c->InsertKopie(*record.kopie, false, &outId)
                                     : c->InsertZeichen(record.code, false, &outId);
            if (letter == nullptr) {
                return false;
            }
            letter->SetId(record.removedId);
        }
        // The ids go back before the state is restored once more, as the state finds its text and
        // lines by id. That second restore is needed because the insertion has changed the
        // controller's current place.
        GibTextIds(*c, outId, record.removedTextId, record.removedFirstLineId);
        c->RestoreState(record);
    }
    c->RestoreState(m_Before);
    // The insertions above ask for no layout of their own; this one call does it for all of them,
    // after the last element is back.
    c->Relayout(c->GetCurrentText(), true);
    return true;
}

bool ZeichenLoeschenCommand::Redo(CVuqView* view) {
    CTextController* c = ControllerVon(view);
    if (c == nullptr) {
        return false;
    }
    c->RestoreState(m_Before);
    // Nothing is recorded this time: the records from Do stay in m_Removed and serve the next Undo
    // as well.
    c->LoescheZeichen(m_nDirection, 0, nullptr);
    return true;
}

// ---- "neue Zeile" --------------------------------------------------------------------

NeueZeileCommand::NeueZeileCommand() {
    m_Name = Name(kNameNeueZeile);
}

bool NeueZeileCommand::Do(CVuqView* view) {
    CTextController* c = ControllerVon(view);
    if (c == nullptr) {
        return false;
    }
    c->SaveState(m_Before);
    CZeile* line = c->NeueZeile(true, &m_nTextId);
    if (line == nullptr) {
        return false;
    }
    m_nLineId = line->GetId();
    // Needed by Undo, which starts from the caret's place behind the new line break.
    c->SaveState(m_After);
    return true;
}

bool NeueZeileCommand::Undo(CVuqView* view) {
    CTextController* c = ControllerVon(view);
    if (c == nullptr) {
        return false;
    }
    c->RestoreState(m_After);
    // Deleting backwards from there takes the line break out again. If that fails, the earlier
    // state is not restored, as it would not match the text.
    const bool ok = c->LoescheZeichen(1, 0, nullptr);
    if (ok) {
        c->RestoreState(m_Before);
    }
    return ok;
}

bool NeueZeileCommand::Redo(CVuqView* view) {
    CTextController* c = ControllerVon(view);
    if (c == nullptr) {
        return false;
    }
    c->RestoreState(m_Before);
    int outId = 0;
    CZeile* line = c->NeueZeile(true, &outId);
    if (line == nullptr) {
        return false;
    }
    // The text is looked up by its present id and then given the one from Do; if Do recorded none,
    // it keeps what it has.
    if (CTextBaustein* text = TextMitId(*c, outId); text != nullptr && m_nTextId != 0) {
        text->SetId(m_nTextId);
    }
    line->SetId(m_nLineId);
    // Sets the same text, line and letter again, so that the controller, which names them by id,
    // takes over the ids just changed.
    c->SetCurrent(c->GetCurrentText(), c->GetCurrentLine(), c->GetCurrentLetter());
    return true;
}
