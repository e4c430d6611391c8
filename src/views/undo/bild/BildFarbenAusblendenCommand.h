#pragma once
// "unsichtbare Farben": the template picture's invisible colours and fill
// colour through the colour dialog, in the design view and in the alphabet
// editor; undone and redone by the picture's whole colour state.

#include <memory>

#include "document/bild/BildBaustein.h"
#include "views/undo/BausteinUndoCommand.h"

class BildFarbenAusblendenCommand : public BausteinUndoCommand {
public:
    BildFarbenAusblendenCommand() : BildFarbenAusblendenCommand(false) {}
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

protected:
    explicit BildFarbenAusblendenCommand(bool alphabet);

private:
    // The picture for Undo and Redo: the design view reselects and leaves
    // its auxiliary tool mode first.
    CBildBaustein* Bild(CVuqView* view);

    bool m_bAlphabet;
    int m_nId = 0;
    BildFarbZustand m_Alt;                    // zeroed at construction
    std::unique_ptr<BildFarbZustand> m_pNeu;  // while undone
};

class AlphBildFarbenAusblendenCommand : public BildFarbenAusblendenCommand {
public:
    AlphBildFarbenAusblendenCommand() : BildFarbenAusblendenCommand(true) {}
};
