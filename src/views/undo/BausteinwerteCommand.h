#pragma once
// "Bausteinwerte ändern": the block parameter bar's values (position of the
// reference point, scales, angle, slant) applied to one block, or to a copy
// of it made beside it. Values within the change tolerances make no history
// entry and no copy.

#include "geometry/FloatVect.h"
#include "views/undo/ErsetzterBausteinCommand.h"

// The bar's values for a block.
struct BausteinWerte {
    CFloatVect position;  // where the reference point is to go
    double skalaX = 100.0;
    double skalaY = 100.0;
    double winkel = 0.0;
    double schraege = 0.0;
};

class BausteinwerteCommand : public ErsetzterBausteinCommand {
public:
    // Changes below these count as no change.
    static constexpr double kPositionToleranz = 0.5;
    static constexpr double kWertToleranz = 0.1;

    BausteinwerteCommand(int bausteinId, const BausteinWerte& werte, BYTE kopie);

    bool Do(CVuqView* view) override;

private:
    bool IstUnveraendert() const;
    // The copy beside the block, added to the list of the view's edit level
    // (and its data blocks to the stitch order); it becomes the selection.
    CBaustein* ErzeugeKopie(CVuqView* view, CBaustein* block);
    void Wende(CVuqView* view, CBaustein* block);

    int m_nBausteinId = 0;
    BausteinWerte m_Neu;
    BausteinWerte m_Alt;
};
