#pragma once
// The design views' base: a window view of a design document (CEdit_Doc or
// a document derived from it) that the element input context can work
// through. It reaches the document's block lists, finds blocks by serial
// id, runs commands through the document's undo manager and passes update
// hints to every view. The design view, the template view and the alphabet
// editor's view derive from it; the commands tell them apart by their
// run-time classes.
//
// Update hints the commands send (BroadcastUpdate): 1 one block changed
// (object: the block), 2 the selection changed (no object), 5 the design's
// extents changed, 6 a region changed (object: a CRgn), 7 a block list
// changed (object: the CBausteinList).

#include "document/undo/UndoCommand.h"
#include "model/EingabeView.h"
#include "platform/ui/docview/View.h"

class CBaustein;
class CBausteinList;
class CEdit_Doc;
class CObList;
class CUndoManager;

enum VuqViewHinweis : int {
    kHinweisEinBaustein = 1,
    kHinweisAuswahl = 2,
    kHinweisAusdehnung = 5,
    kHinweisRechteck = 6,
    kHinweisListe = 7,
};

class CVuqView : public CView, public CEingabeView {
    DECLARE_DYNAMIC(CVuqView)

public:
    ~CVuqView() override;

    // ---- the document and its lists (null without a design document)
    CEdit_Doc* GetEditDoc() const;
    CBausteinList* GetBausteine() const;
    CBausteinList* GetVorlagebilder() const;
    // The design view hands out its temporary list instead while it is
    // not empty.
    virtual CBausteinList* GetZeichnung() const;
    // The non-owning list of data blocks in stitching order.
    CBausteinList* GetStichfolge() const;
    CUndoManager* GetUndoManager() const;

    // The element with the id in the template pictures, else the drawing
    // lines, else the design blocks; groups are searched only with recurse.
    CBaustein* FindBaustein(int id, bool recurse = false) const;
    CBaustein* FindInZeichnung(int id) const;
    bool IsInZeichnung(int id) const;
    // The template pictures when they hold the id, else the drawing lines
    // when they hold it, else the design blocks.
    CBausteinList* GetListOfId(int id) const;
    // Template pictures for a picture, drawing lines for a drawing line,
    // else (and for none) the design blocks.
    CBausteinList* GetListForKind(const CBaustein* block) const;
    // The lists' parent links and indices, and the stitch order's sequence
    // numbers, from the lists as they are now.
    void RenumberBausteine();

    // ---- commands and updates
    // Runs the command through the document's undo manager; on success the
    // document is modified and OnAfterCommand runs. False (the command
    // deleted) when it fails or there is no document.
    bool ExecuteCommand(UndoCommand* command);
    // The view's hook after an executed command.
    virtual void OnAfterCommand() {}
    // Every other view of the view's document runs its after-change hook
    // and takes the hint, then the view itself; nothing for no view.
    static void BroadcastUpdate(CVuqView* view, int hint, CObject* object);
    // Redraws a rectangle (design units) in every view of the document.
    void RedrawRect(const CRect& rect);
    // The deferred redraw of a changed block (of a list's blocks).
    void QueueChangedBlock(CBaustein* block) override = 0;
    virtual void QueueRedraw(CObList* list) = 0;

    // ---- tools
    // The current tool command id and, for the design view, the edit level.
    virtual UndoToolState GetToolCmd() const = 0;
    virtual void SetToolCmd(int commandId) = 0;
    // False for no state or tool id 0; otherwise the state's tool becomes
    // current (with its edit level in the design view).
    bool SetToolFrom(const UndoToolState* state);

    // ---- the element input context's view: the document side
    void UpdateAllViews(int hint, CObject* hintObject) override;
    void UpdateAllViewsBaustein(int hint, CDatenBaustein* block) override;
    void SetModifiedFlag(BOOL modified) override;
    const CDesignInfo* GetDesign() const override;
    // Both bases invalidate rectangles: the window's by device pointer,
    // the input context's by reference.
    using CEingabeView::InvalidateRect;
    using CWnd::InvalidateRect;

protected:
    CVuqView();
};
