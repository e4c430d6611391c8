// The text attribute commands.

#include "views/undo/TextAttributCommands.h"

#include "model/blocks/buchstabe/Buchstabe.h"

// ---- "Parameter" -----------------------------------------------------------------

TextParameterCommand::TextParameterCommand(const CTextVorlage& neu) {
    m_Name = Name(kNameParameter);
    m_Neu.vorlage = neu;
}

bool TextParameterCommand::Do(CVuqView* view) {
    CTextController* c = ControllerVon(view);
    if (c == nullptr) {
        return false;
    }
    // Both records are taken before ApplyParams, since they are all that Undo and Redo have of the
    // letters' earlier values.
    c->SaveState(m_Before);
    c->SnapshotLetterParams(m_Letters);
    c->ApplyParams(m_Neu.vorlage);
    return true;
}

bool TextParameterCommand::Undo(CVuqView* view) {
    CTextController* c = ControllerVon(view);
    if (c == nullptr) {
        return false;
    }
    // The letters get their recorded values back first; the controller's state follows, so the
    // step ends with the state Do started from.
    c->RestoreLetterParams(m_Letters);
    c->RestoreState(m_Before);
    return true;
}

bool TextParameterCommand::Redo(CVuqView* view) {
    CTextController* c = ControllerVon(view);
    if (c == nullptr) {
        return false;
    }
    // The other way round than in Undo: the controller is first put where it was at Do, and the
    // letters get their old values, so ApplyParams meets the same starting point as the first
    // time.
    c->RestoreState(m_Before);
    c->RestoreLetterParams(m_Letters);
    c->ApplyParams(m_Neu.vorlage);
    return true;
}

// ---- stop and thread trim -------------------------------------------------------------

TextStopTrimCommand::TextStopTrimCommand(int kind, int value) : m_nKind(kind), m_nNew(value) {
    // Any other kind leaves the name unset, and Setze answers false for it, so Do fails as well.
    if (kind == kTextFunktionFadenschneiden) {
        m_Name = Name(kNameFadenschneiden);
    } else if (kind == kTextFunktionStop) {
        m_Name = Name(kNameStop);
    }
}

bool TextStopTrimCommand::Setze(CTextController& controller, int value) const {
    // Null in two cases: there is no current letter, or the current one is not a CBuchstabe.
    // Either way nothing is changed.
    auto* letter = dynamic_cast<CBuchstabe*>(controller.GetCurrentLetter());
    if (letter == nullptr) {
        return false;
    }
    switch (m_nKind) {
    case kTextFunktionFadenschneiden:
        // The value counts only as zero or not: 1 and 5 both set the flag, 0 clears it.
        letter->SetEndFlag1(value != 0);
        return true;
    case kTextFunktionStop:
        letter->SetEndFlag0(value != 0);
        return true;
    default:
        return false;
    }
}

bool TextStopTrimCommand::Do(CVuqView* view) {
    CTextController* c = ControllerVon(view);
    if (c == nullptr || c->GetCurrentLetter() == nullptr) {
        return false;
    }
    c->SaveState(m_Before);
    // The old value must be read before Setze overwrites the flag. It is read only here, so
    // repeated undo and redo swap between the same two values.
    if (m_nKind == kTextFunktionFadenschneiden) {
        m_nOld = c->GetTrim();
    } else if (m_nKind == kTextFunktionStop) {
        m_nOld = c->GetStop();
    }
    return Setze(*c, m_nNew);
}

bool TextStopTrimCommand::Undo(CVuqView* view) {
    CTextController* c = ControllerVon(view);
    if (c == nullptr) {
        return false;
    }
    // Setze works on whichever letter is current, so the state from before the change has to be
    // restored first to reach the letter that Do changed.
    c->RestoreState(m_Before);
    return Setze(*c, m_nOld);
}

bool TextStopTrimCommand::Redo(CVuqView* view) {
    CTextController* c = ControllerVon(view);
    if (c == nullptr) {
        return false;
    }
    c->RestoreState(m_Before);
    return Setze(*c, m_nNew);
}

// ---- vertical position and alignment ----------------------------------------------------

TextWertCommand::TextWertCommand(Setter setter, int value, UINT nameId)
    : m_Setter(setter), m_nNew(value) {
    m_Name = Name(nameId);
}

bool TextWertCommand::Do(CVuqView* view) {
    CTextController* c = ControllerVon(view);
    if (c == nullptr || c->GetCurrentText() == nullptr) {
        return false;
    }
    c->SaveState(m_Before);
    // The setter writes the new value and returns the previous one in the same call, so this one
    // call both makes the change and records what Undo needs.
    m_nOld = (c->*m_Setter)(m_nNew);
    return true;
}

// Shared by Undo and Redo. The setter's answer is dropped here, so m_nOld stays as Do found it:
// with old 0 and new 2, Undo sets 0, Redo sets 2, and the next Undo sets 0 again.
bool TextWertCommand::Setze(CVuqView* view, int value) {
    CTextController* c = ControllerVon(view);
    if (c == nullptr) {
        return false;
    }
    c->RestoreState(m_Before);
    // Checked after the restore, because the setter acts on the text that is current then, not on
    // the one that was current when the call came in.
    if (c->GetCurrentText() == nullptr) {
        return false;
    }
    (c->*m_Setter)(value);
    return true;
}

bool TextWertCommand::Undo(CVuqView* view) {
    return Setze(view, m_nOld);
}

bool TextWertCommand::Redo(CVuqView* view) {
    return Setze(view, m_nNew);
}

VertikalePositionCommand::VertikalePositionCommand(int value)
    : TextWertCommand(&CTextController::SetVertikalePosition, value, kNameVertikalePositionierung) {}

TextausrichtungCommand::TextausrichtungCommand(int value)
    : TextWertCommand(&CTextController::SetTextausrichtung, value, kNameTextausrichtung) {}
