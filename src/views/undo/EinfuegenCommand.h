#pragma once
// Commands that add blocks to the design: "Einfügen" (paste), "importieren"
// (design files) and "Duplizieren". Do records the ids of the new blocks;
// undo keeps them as snapshots and removes them; redo puts the snapshots
// back under their ids, selected.

#include "model/blocks/liste/BausteinList.h"
#include "platform/core/StringList.h"
#include "platform/core/WordArrays.h"
#include "views/undo/BausteinUndoCommand.h"

// The shared undo and redo of the three.
class ErzeugteBausteineCommand : public BausteinUndoCommand {
public:
    ~ErzeugteBausteineCommand() override;

    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

    const CDWordArray& GetErzeugteIds() const { return m_ErzeugteIds; }

protected:
    CDWordArray m_ErzeugteIds;
    CBausteinList m_Schnappschuesse;
};

class EinfuegenCommand : public ErzeugteBausteineCommand {
public:
    EinfuegenCommand();
    bool Do(CVuqView* view) override;
};

class ImportierenCommand : public ErzeugteBausteineCommand {
public:
    explicit ImportierenCommand(const CStringList& dateien);
    bool Do(CVuqView* view) override;

private:
    CStringList m_Dateien;
};

class DuplizierenCommand : public ErzeugteBausteineCommand {
public:
    DuplizierenCommand();
    bool Do(CVuqView* view) override;
};
