#pragma once
// The attribute changes of a text as undo steps: the parameters of the
// selected letters, stop and thread trim after the letter at the caret,
// and the vertical position and alignment of the current text.

#include <vector>

#include "model/blocks/text/TextVorlage.h"
#include "views/undo/TextUndoCommand.h"

class TextParameterCommand : public TextUndoCommand {
public:
    // The values of the attributes' mask are the change.
    explicit TextParameterCommand(const CTextVorlage& neu);
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

private:
    std::vector<TextLetterRecord> m_Letters;
    TextEditState m_Neu;
};

// Kinds of TextStopTrimCommand: the machine functions after the letter.
enum TextFunktion : int {
    kTextFunktionStop = 1,
    kTextFunktionFadenschneiden = 5,
};

class TextStopTrimCommand : public TextUndoCommand {
public:
    TextStopTrimCommand(int kind, int value);
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

private:
    // The value onto the current letter by kind; false without one or for
    // another kind.
    bool Setze(CTextController& controller, int value) const;

    int m_nKind;
    int m_nNew;
    int m_nOld = 0;
};

// A value of the current text set through the controller (which answers
// the previous one); undone by setting that again.
class TextWertCommand : public TextUndoCommand {
public:
    using Setter = int (CTextController::*)(int);
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

protected:
    TextWertCommand(Setter setter, int value, UINT nameId);

private:
    // The value set after `before` is restored; false without a current text.
    bool Setze(CVuqView* view, int value);

    Setter m_Setter;
    int m_nOld = 0;
    int m_nNew;
};

class VertikalePositionCommand : public TextWertCommand {
public:
    explicit VertikalePositionCommand(int value);
};

class TextausrichtungCommand : public TextWertCommand {
public:
    explicit TextausrichtungCommand(int value);
};
