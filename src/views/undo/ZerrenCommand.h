#pragma once
// "Zerren": the three distortions. The dialog on one selected block (which
// may answer with a new block beside it), a handle drag of the selection,
// and the dialog on every block of the edit list when nothing is selected,
// which is undone by the inverse transform about the same centre.

#include "geometry/FloatVect.h"
#include "geometry/Transform2D.h"
#include "platform/core/WordArrays.h"
#include "views/undo/ErsetzterBausteinCommand.h"

class ZerrenDialogCommand : public ErsetzterBausteinCommand {
public:
    ZerrenDialogCommand();
    bool Do(CVuqView* view) override;
};

class ZerrenGriffCommand : public BausteinUndoCommand {
public:
    ZerrenGriffCommand(const CFloatVect& zug, int griff);
    ~ZerrenGriffCommand() override;

    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

private:
    CFloatVect m_Zug;
    int m_nGriff = 0;
    int m_nErsteId = 0;
    CBausteinList m_Vorher;
};

class ZerrenAllesCommand : public BausteinUndoCommand {
public:
    // Transforms closer than this to the identity count as none.
    static constexpr double kIdentitaetToleranz = 1e-9;

    ZerrenAllesCommand();

    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

private:
    // Every block of the recorded list about the centre.
    bool Wende(CVuqView* view, const CTransform2D& matrix);

    CTransform2D m_Transform{1.0, 0.0, 0.0, 1.0, 0.0, 0.0};
    CFloatVect m_Zentrum;
    CDWordArray m_ListenIds;
};
