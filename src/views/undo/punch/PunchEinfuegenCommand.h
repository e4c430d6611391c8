#pragma once
// The clipboard's objects pasted while punching, as a new block at the
// context's position: by a placement dragged with the mouse, or repeated
// by the values of the block copy dialog. Undone and redone by block
// copies: the blocks before the paste and the blocks after it, by serial id.

#include <vector>

#include "geometry/Transform2D.h"
#include "model/blocks/liste/BausteinList.h"
#include "views/undo/punch/PunchUndoCommand.h"

// The values of the block copy dialog the paste repeats by.
struct PunchKopierSatz {
    double faktorX = 100;  // percent
    double faktorY = 100;
    double drehschritt = 0;  // degrees per repetition
    // The copies turn about it (clipboard coordinates).
    CFloatVect zentrum;
    int wiederholung = 1;
};

class PunchEinfuegenCommand : public PunchUndoCommand {
public:
    // How the copies are placed (stored).
    enum Modus : int16_t {
        kKopierDialog = 0,
        kPlatzierung = 1,
    };

    // A placement: the clipboard's reference point goes to the target
    // point through the transform.
    PunchEinfuegenCommand(const CTransform2D& platzierung, CFloatVect bezugspunkt,
                          CFloatVect zielpunkt);
    explicit PunchEinfuegenCommand(const PunchKopierSatz& satz);
    ~PunchEinfuegenCommand() override;
    // False with an empty clipboard.
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

    const CBausteinList& GetBausteineVorher() const { return m_BausteineVorher; }
    const CBausteinList& GetBausteineNachher() const { return m_BausteineNachher; }

private:
    // The current block split at the context and the new block placed;
    // the new block. The blocks changed or made go into geaendert.
    CDatenBaustein* PlatziereNeuenBlock(CVuqView* view, CEingabeKontext* context,
                                        CFloatVect punkt, std::vector<CDatenBaustein*>& geaendert);
    // The k-th copy's mapping from clipboard coordinates relative to the
    // start of the first block (k from 1; the placement has one copy).
    CTransform2D Abbildung(int k, CFloatVect start) const;
    // The blocks of one side leave, copies of the other come back (undo:
    // those before the paste).
    bool Tausche(CVuqView* view, bool zurueck);
    // Every object of the blocks, once per repetition, into the new block.
    void KopiereObjekte(CEingabeKontext* context, CDatenBaustein* neu, const CObList& bloecke);

    Modus m_nModus;
    CTransform2D m_Platzierung;
    CFloatVect m_Bezugspunkt;
    CFloatVect m_Zielpunkt;
    PunchKopierSatz m_Satz;
    CBausteinList m_BausteineVorher;
    CBausteinList m_BausteineNachher;
};
