#pragma once
// The machine functions of the stitch-programming bar and the stitch-data
// tool as undoable steps: one function by its code, a needle change from
// the current stitch on, the sequin setting. The stitch data come back by
// whole-block copies; a setting that went only into the context's machine
// state comes back with the snapshots.

#include <cstdint>

#include "views/undo/punch/PunchUndoCommand.h"

class MaschinenfunktionCommand : public PunchUndoCommand {
public:
    // Value -1 lets the context ask for the value of codes 15, 4097, 4098.
    MaschinenfunktionCommand(int code, int wert);

    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

    // The command's name for the code and value; empty for a code that no
    // command sets.
    static CString NameFuer(int code, int wert);
    int GetAlterWert() const { return m_nAlterWert; }

private:
    void Setze(CEingabeKontext* context);

    int32_t m_nCode;
    int32_t m_nWert;
    int32_t m_nAlterWert;
};

class NadelwechselCommand : public PunchUndoCommand {
public:
    explicit NadelwechselCommand(int nadel);

    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

private:
    int32_t m_nAlteNadel;
    int32_t m_nNeueNadel;
    // In a design without blocks the needle goes into the document's
    // initial machine state too; undo gives that its own needle back.
    int32_t m_nAnfangsNadel = 0;
    bool m_bAnfangGeaendert = false;
};

class PailletteCommand : public PunchUndoCommand {
public:
    explicit PailletteCommand(int wert);

    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

private:
    int32_t m_nWert;
};

// A sequin function object at the current position (only while sequins are
// on), undone by taking the function out again.
class PaillettenObjektCommand : public PunchUndoCommand {
public:
    PaillettenObjektCommand();

    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

    bool IsEingefuegt() const { return m_bEingefuegt; }

private:
    // Whether the function went in: when it did not, the after state's
    // current object is the user's own and undo must not take it out.
    bool m_bEingefuegt = false;
};
