#pragma once
// "Gruppieren" and "Gruppe auflösen". Grouping is undone by deleting the
// group and bringing back the grouped blocks' snapshots; its redo groups
// again and gives the new group the old serial id. Dissolving swaps two
// snapshot lists: the group before, the released children after.

#include "model/blocks/liste/BausteinList.h"
#include "platform/core/WordArrays.h"
#include "views/undo/BausteinUndoCommand.h"

class GruppierenCommand : public BausteinUndoCommand {
public:
    GruppierenCommand();
    ~GruppierenCommand() override;

    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

    int GetGruppenId() const { return m_nGruppenId; }

private:
    int m_nGruppenId = 0;
    CBausteinList m_Vorher;
};

class GruppeAufloesenCommand : public BausteinUndoCommand {
public:
    GruppeAufloesenCommand();
    ~GruppeAufloesenCommand() override;

    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

private:
    int m_nGruppenId = 0;
    CDWordArray m_FreieIds;
    CBausteinList m_Vorher;
    CBausteinList m_Nachher;
};
