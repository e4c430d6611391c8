#pragma once
// "Skalierung": the template picture scaled through the scale dialog, in
// the design view and in the alphabet editor; undone by the reciprocal
// factors.

#include "views/undo/BausteinUndoCommand.h"

class BildSkalierenCommand : public BausteinUndoCommand {
public:
    BildSkalierenCommand() : BildSkalierenCommand(false) {}
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;
    float GetFaktorX() const { return m_fx; }
    float GetFaktorY() const { return m_fy; }

protected:
    explicit BildSkalierenCommand(bool alphabet);

private:
    bool Skaliere(CVuqView* view, double fx, double fy);

    bool m_bAlphabet;
    float m_fx = 0.0f;
    float m_fy = 0.0f;
};

class AlphBildSkalierenCommand : public BildSkalierenCommand {
public:
    AlphBildSkalierenCommand() : BildSkalierenCommand(true) {}
};
