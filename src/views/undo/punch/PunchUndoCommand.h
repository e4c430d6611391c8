#pragma once
// The base of the punch editor's commands: the edits of one element (the
// current stitch object of the view's element input context) in the design
// view's stitch-data and reference-point modes and in the alphabet editor.
//
// Every command takes a snapshot of the input context before and after its
// change. The snapshots name blocks by serial id and objects by their place
// in their block, never by pointer, so Undo and Redo find the element again
// after other commands replaced its block by a copy. A command puts the
// snapshot back first, so the operations it calls see the same block,
// object, point and edit level as when it was done.

#include "document/undo/UndoCommand.h"
#include "geometry/FloatVect.h"
#include <memory>

#include "model/eingabe/EingabePosition.h"

class CBaustein;
class CBausteinList;
class CDataObject;
class CDatenBaustein;
class CEingabeKontext;
class CVuqView;
class CRect;

// What the alphabet editor's view must offer the punch commands: its own
// element input context. The design view has its own accessor.
class PunchKontextQuelle {
public:
    virtual ~PunchKontextQuelle() = default;
    virtual CEingabeKontext* GetPunchKontext() = 0;
};

// The element input context owned by the view: the design view's own, the
// alphabet editor's own; null for other views and none.
CEingabeKontext* GetEingabeKontext(CVuqView* view);

// A target point on whole units, halves away from zero.
CFloatVect RundePunkt(CFloatVect punkt);

class PunchUndoCommand : public UndoCommand {
public:
    PunchUndoCommand();
    ~PunchUndoCommand() override;

    // An edited element's block gets its frame reset to its new extents
    // when the element is left. The reset is made here, at the end of the
    // step, so that it belongs to the step: Undo first puts back the block
    // as the step left it, and leaving the element finds nothing to reset.
    void NachSchritt(CVuqView* view) override;
    void VorUndo(CVuqView* view) override;

    const EingabePosition& GetVorher() const { return m_Vorher; }
    const EingabePosition& GetNachher() const { return m_Nachher; }

    // Puts a copy (with the same serial id) of the kept block back into the
    // design: in place of the block with its id, else at its sequence
    // number in the stitch order. False when neither is possible.
    static bool ReplaceBaustein(CVuqView* view, const CBaustein* stored);
    // Removes the block with the id from the stitch order and the design
    // and deletes it.
    static bool RemoveBausteinById(CVuqView* view, int id);
    // Each block's id in list order; true only when all were removed.
    static bool RemoveBausteine(CVuqView* view, const CBausteinList& blocks);
    // A copy of a kept data block at its old places in the stitch order and
    // the design.
    static bool InsertBausteinCopy(CVuqView* view, const CBaustein* stored);
    static bool InsertBausteinCopies(CVuqView* view, const CBausteinList& blocks);

protected:
    // Which views a command works through.
    enum Ansichten : int {
        kBeide = 0,
        kNurEntwurf = 1,
        kNurAlphabet = 2,
    };
    // The view's context when the view is of an accepted class, else null.
    static CEingabeKontext* Kontext(CVuqView* view, Ansichten ansichten = kBeide);

    void NimmVorher(const CEingabeKontext* context) { Nimm(context, m_Vorher); }
    void NimmNachher(const CEingabeKontext* context) { Nimm(context, m_Nachher); }
    void SetzeVorher(CEingabeKontext* context) const { Setze(context, m_Vorher); }
    void SetzeNachher(CEingabeKontext* context) const { Setze(context, m_Nachher); }
    static void Nimm(const CEingabeKontext* context, EingabePosition& position);
    // The context follows the snapshot; its block origin follows its block.
    static void Setze(CEingabeKontext* context, const EingabePosition& position);

    // The current data block and the current object (when it is an element
    // of that block).
    static CDatenBaustein* Block(const CEingabeKontext* context);
    static CDataObject* Objekt(const CEingabeKontext* context);

    // The refreshes after a change.
    static void Gummiband(CVuqView* view);
    static void BlockUpdate(CVuqView* view, const CEingabeKontext* context);
    static void VollUpdate(CVuqView* view);
    static void BereichUpdate(CVuqView* view, const CRect& rect);

    // Restoring by block copy: the block is replaced by a copy under its id.
    // Keeps a copy with id of the current block as the state before.
    void MerkeBaustein(const CEingabeKontext* context);
    // Undo by block copy: after state, keep the then current block (when
    // asked), the block before back, the state before. False without a
    // context.
    bool UndoMitKopie(CVuqView* view, bool merkeNachher);
    // Redo by the kept copy of the state after. Without one it fails,
    // unless the step may have changed only the context's state (a machine
    // function set while no block was current): then the snapshot alone.
    bool RedoMitKopie(CVuqView* view, bool kopiePflicht = true);

    // The views the command's Undo and Redo accept.
    Ansichten m_Ansichten = kBeide;
    CBaustein* m_pBausteinVorher = nullptr;
    CBaustein* m_pBausteinNachher = nullptr;
    // The step emptied the kept block and the design let it go: Undo brings
    // it back, so Redo must take it out again.
    bool m_bBausteinEntfernt = false;
    EingabePosition m_Vorher;
    EingabePosition m_Nachher;

private:
    // What the frame reset at the end of the step changed.
    struct Abschluss;
    std::unique_ptr<Abschluss> m_pAbschluss;
};

// Restoring by object copy: the current object is overwritten, never
// replaced, so every pointer to it stays valid. A command performs its
// change in Aendere and refreshes in Auffrischen.
class PunchObjektCommand : public PunchUndoCommand {
public:
    ~PunchObjektCommand() override;
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

protected:
    // Keeps a copy of the current object as the state before.
    void MerkeObjekt(const CEingabeKontext* context);
    // The refresh after Undo and Redo (rubber band and block by default).
    virtual void Auffrischen(CVuqView* view, const CEingabeKontext* context);

    CDataObject* m_pObjektVorher = nullptr;
    CDataObject* m_pObjektNachher = nullptr;

private:
    // The block's extent and end follow the object's edits; they go back
    // with the object, or the block would keep the extent of the edit.
    struct BlockMasse {
        CFloatVect boxMin;
        CFloatVect boxMax;
        CFloatVect ende;
    };
    static BlockMasse Masse(const CDatenBaustein* block);
    bool Ueberschreibe(CVuqView* view, const EingabePosition& von, const CDataObject* mit,
                       const BlockMasse& masse, bool merkeNachher);
    BlockMasse m_MasseVorher;
    BlockMasse m_MasseNachher;
};

// The block-copy commands.
class PunchBausteinCommand : public PunchUndoCommand {};
