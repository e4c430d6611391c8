// The template view's typing commands.

#include "views/undo/SchabloneTextCommand.h"

#include "model/blocks/buchstabe/Buchstabe.h"
#include "model/blocks/text/TextBaustein.h"
#include "platform/gdi/Resources.h"
#include "views/basis/VuqView.h"
#include "views/undo/TextUndoCommand.h"

CTextController* SchabloneTextCommand::ControllerVon(CVuqView* view) {
    return view == nullptr ? nullptr : view->GetTextController();
}

// ---- "Zeichen einfügen" ----------------------------------------------------------

SchabloneZeichenEinfuegenCommand::SchabloneZeichenEinfuegenCommand(DWORD code, bool relayout)
    : m_nCode(code), m_nRelayout(relayout ? 1 : 0) {
    m_Name = LoadResourceString(kNameZeichenEinfuegen);
}

bool SchabloneZeichenEinfuegenCommand::Do(CVuqView* view) {
    CTextController* c = ControllerVon(view);
    if (c == nullptr) {
        return false;
    }
    m_Before.Capture(*c);
    if (c->InsertBuchstabe(WORD(m_nCode), m_nRelayout != 0) == nullptr) {
        return false;
    }
    m_After.Capture(*c);
    return true;
}

bool SchabloneZeichenEinfuegenCommand::Undo(CVuqView* view) {
    CTextController* c = ControllerVon(view);
    if (c == nullptr) {
        return false;
    }
    m_After.Restore(*c);
    if (!c->DeleteBuchstabe(1, 0, nullptr)) {
        return false;
    }
    m_Before.Restore(*c);
    return true;
}

bool SchabloneZeichenEinfuegenCommand::Redo(CVuqView* view) {
    CTextController* c = ControllerVon(view);
    if (c == nullptr) {
        return false;
    }
    m_Before.Restore(*c);
    return c->InsertBuchstabe(WORD(m_nCode), true) != nullptr;
}

// ---- "Zeichen löschen" -------------------------------------------------------------

SchabloneZeichenLoeschenCommand::SchabloneZeichenLoeschenCommand(BYTE direction, BYTE mode)
    : m_nDirection(direction), m_nMode(mode) {
    m_Name = LoadResourceString(kNameZeichenLoeschen);
}

bool SchabloneZeichenLoeschenCommand::Do(CVuqView* view) {
    CTextController* c = ControllerVon(view);
    if (c == nullptr) {
        return false;
    }
    m_Before.Capture(*c);
    if (!c->DeleteBuchstabe(m_nDirection, m_nMode, &m_Removed) || m_Removed.empty()) {
        return false;
    }
    m_After.Capture(*c);
    return true;
}

bool SchabloneZeichenLoeschenCommand::Undo(CVuqView* view) {
    CTextController* c = ControllerVon(view);
    if (c == nullptr) {
        return false;
    }
    m_After.Restore(*c);
    for (auto it = m_Removed.rbegin(); it != m_Removed.rend(); ++it) {
        const TextCursorState& record = **it;
        record.Restore(*c);
        if (record.art == kElementZeilenumbruch) {
            c->NewLine(0);
        } else if (record.kopie != nullptr) {
            // The letter itself comes back, with its own values.
            c->InsertKopie(*record.kopie, false, nullptr);
        } else {
            c->InsertBuchstabe(record.code, false);
        }
        record.Restore(*c);
    }
    m_Before.Restore(*c);
    c->Relayout(c->GetCurrentText(), true);
    return true;
}

bool SchabloneZeichenLoeschenCommand::Redo(CVuqView* view) {
    CTextController* c = ControllerVon(view);
    if (c == nullptr) {
        return false;
    }
    m_Before.Restore(*c);
    c->DeleteBuchstabe(m_nDirection, 0, nullptr);
    return true;
}

// ---- "neue Zeile" --------------------------------------------------------------------

SchabloneNeueZeileCommand::SchabloneNeueZeileCommand() {
    m_Name = LoadResourceString(kNameNeueZeile);
}

bool SchabloneNeueZeileCommand::Do(CVuqView* view) {
    CTextController* c = ControllerVon(view);
    if (c == nullptr) {
        return false;
    }
    m_Before.Capture(*c);
    if (c->NewLine(0) == nullptr) {
        return false;
    }
    m_After.Capture(*c);
    return true;
}

bool SchabloneNeueZeileCommand::Undo(CVuqView* view) {
    CTextController* c = ControllerVon(view);
    if (c == nullptr) {
        return false;
    }
    m_After.Restore(*c);
    return c->DeleteBuchstabe(1, 0, nullptr);
}

bool SchabloneNeueZeileCommand::Redo(CVuqView* view) {
    CTextController* c = ControllerVon(view);
    if (c == nullptr) {
        return false;
    }
    m_Before.Restore(*c);
    return c->NewLine(0) != nullptr;
}
