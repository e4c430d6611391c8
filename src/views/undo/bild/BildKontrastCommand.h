#pragma once
// "Kontrast ändern": the template picture's brightness and saturation
// through the brightness dialog, in the design view and in the alphabet
// editor. A dialog that leaves both values (closer than kMinAenderung)
// makes no history entry.

#include "views/undo/BausteinUndoCommand.h"

class BildKontrastCommand : public BausteinUndoCommand {
public:
    static constexpr double kMinAenderung = 0.001;

    BildKontrastCommand() : BildKontrastCommand(false) {}
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

protected:
    explicit BildKontrastCommand(bool alphabet);

private:
    bool Setze(CVuqView* view, double helligkeit, double saettigung);

    bool m_bAlphabet;
    int m_nId = 0;
    double m_dAlteHelligkeit = 0.0;
    double m_dNeueHelligkeit = 0.0;
    double m_dAlteSaettigung = 1.0;
    double m_dNeueSaettigung = 1.0;
};

class AlphBildKontrastCommand : public BildKontrastCommand {
public:
    AlphBildKontrastCommand() : BildKontrastCommand(true) {}
};
