#pragma once
// A macro of the macro library inserted while punching as a block of its
// own: the current block is split at the current stitch and the macro's
// block goes between the two parts. Undone by removing the parts and the
// macro's block and putting the unsplit block back; redone by inserting
// again under the serial ids of the first time.

#include "platform/core/String.h"
#include "views/undo/punch/PunchUndoCommand.h"

class CSFloatVectArray;

class MakroEinfuegenCommand : public PunchUndoCommand {
public:
    // The size factors in percent of the macro's own size.
    MakroEinfuegenCommand(const CString& name, double breite, double hoehe);
    ~MakroEinfuegenCommand() override;
    // False when the macro cannot be loaded or the current block is a
    // letter or frame; nothing is changed then.
    bool Do(CVuqView* view) override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

    int GetUngeteiltId() const { return m_nUngeteiltId; }
    int GetRestId() const { return m_nRestId; }
    int GetNeuId() const { return m_nNeuId; }

private:
    // The current block split at the context; the tail after it.
    CDatenBaustein* Teile(CVuqView* view, CEingabeKontext* context, CDatenBaustein* block);
    // The macro's stitches and functions into the new block, from its start.
    void FuegeSticheEin(CEingabeKontext* context, CDatenBaustein* neu,
                        const CSFloatVectArray& stiche, const CFloatVect& start,
                        const CFloatVect& faktoren);

    CString m_Makro;
    CFloatVect m_Faktoren;
    CBaustein* m_pUngeteilt = nullptr;
    int m_nUngeteiltId = 0;
    int m_nRestId = 0;
    int m_nNeuId = 0;
};
